// The prices a spacer's cavity width and a seal's surcharge entry keep in their byte blocks: golden
// block bytes from the documented layouts, the decoded values, a block of another form kept unread,
// every truncated or damaged tagged block refused (inside a stored component with one report).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "PaneCoreTestSupport.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasSekundaerDichtung.h"

namespace {

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A single-price surcharge of amount (ten-thousandths) with the given percentage.
std::unique_ptr<V_GlasZuschlag> Einzelpreis(std::int64_t units, double prozent = 0.0) {
  auto z = std::make_unique<V_GlasZuschlag>();
  z->Art = 2;
  z->Prozentsatz = prozent;
  z->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(V_Currency::FromUnits(units));
  return z;
}

const Bytes kZuschlag400 = Join({
    {0x01},                                            // a surcharge follows
    {0x02, 0x00, 0x00, 0x00},                          // kind 2: single price
    {0x00, 0x00, 0x00, 0x00},                          // unit 0
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 0 %
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // no price group
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // no minimum
    {0x01, 0x40, 0x9C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 4.00
});

const Bytes kSZRPreise = Join({
    {0x47, 0x53, 0x5A, 0x50, 0x01},                    // "GSZP", version 1
    {0x48, 0xE8, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00},  // pressure equalisation 12.50
    {0x01, 0x00, 0x00, 0x00},                          // one colour
    {0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // colour 7
    {0x03, 0x00, 0x00, 0x00},                          // 3 days
    kZuschlag400,
});

const Bytes kDichtungZuschlag = Join({{0x47, 0x53, 0x44, 0x5A, 0x01}, kZuschlag400});  // "GSDZ", version 1

V_GlasAbstandshalter PricedSpacer() {
  V_GlasAbstandshalter a;
  auto* d = a.GetSZRDickeListe().AddTail(new V_GlasSZRDicke());
  d->SetDicke(16.0);
  d->GetSZRFarbPreisListe().AddTail(new V_GlasSZRFarbPreis(V_ID(7), L"A16"));
  V_GlasSZRPreise preise;
  preise.Druckausgleich = V_Currency::FromUnits(125000);
  auto* z = preise.FarbZuschlaege.AddTail(new V_GlasSZRZuschlagPreis());
  z->IDFarbe = V_ID(7);
  z->Lieferzeit = 3;
  z->Zuschlag.Set(Einzelpreis(40000));
  d->SetPreise(preise);
  return a;
}

V_GlasSekundaerDichtung PricedSeal() {
  V_GlasSekundaerDichtung s;
  auto* z = s.GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
  z->SetKid(V_ID(4));
  z->SetKeyDichtungsAusf(L"PU");
  V_GlasZuschlagWert wert;
  wert.Set(Einzelpreis(40000));
  z->SetZuschlag(wert);
  return s;
}

struct BlockCase {
  const char* name;
  Bytes golden;
  std::function<Bytes()> block;                        // the block the priced component writes
  std::function<bool(const Bytes&)> set;               // sets a block on a fresh entry
  std::function<Bytes()> stored;                       // the priced component's archive
  std::function<bool(const V_ArchiveRef&)> read;       // reads a component's archive
};

const BlockCase kBlockCases[] = {
    {"spacer width", kSZRPreise,
     [] { return PricedSpacer().GetSZRDickeListe().GetElementByIdx(0)->GetPreisDaten(); },
     [](const Bytes& b) { return V_GlasSZRDicke().SetPreisDaten(b); },
     [] { return StoredBytes(PricedSpacer()); },
     [](const V_ArchiveRef& a) { return V_GlasAbstandshalter().SetDataFromArchive(a); }},
    {"seal surcharge", kDichtungZuschlag,
     [] { return PricedSeal().GetDichtungZuschlagListe().GetElementByIdx(0)->GetZuschlagDaten(); },
     [](const Bytes& b) { return V_GlasDichtungZuschlag().SetZuschlagDaten(b); },
     [] { return StoredBytes(PricedSeal()); },
     [](const V_ArchiveRef& a) { return V_GlasSekundaerDichtung().SetDataFromArchive(a); }},
};

TEST(KomponentenPreise, BlocksInTheirDocumentedForm) {
  for (const BlockCase& c : kBlockCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.block(), c.golden);
    EXPECT_TRUE(c.set(c.golden));
    // Another form is kept unread; an empty block is none.
    EXPECT_TRUE(c.set({1, 2, 3}));
    EXPECT_TRUE(c.set({}));
    // Every tagged block cut short, a block with bytes after its end, a bad surcharge flag refuse.
    for (std::size_t n = 4; n < c.golden.size(); ++n) EXPECT_FALSE(c.set(Bytes(c.golden.begin(), c.golden.begin() + static_cast<long>(n)))) << n;
    Bytes longer = c.golden;
    longer.push_back(0);
    EXPECT_FALSE(c.set(longer));
    Bytes version2 = c.golden;
    version2[4] = 2;
    EXPECT_FALSE(c.set(version2));
    // The same damage inside a stored component refuses its archive with one report.
    Bytes archive = c.stored();
    const auto at = std::search(archive.begin(), archive.end(), c.golden.begin(), c.golden.end());
    ASSERT_NE(at, archive.end());
    EXPECT_TRUE(c.read(ArchiveOf(archive)));
    *(at + static_cast<long>(c.golden.size() - kZuschlag400.size())) = 2;  // the surcharge flag
    ErrorCapture errors;
    EXPECT_FALSE(c.read(ArchiveOf(archive)));
    EXPECT_EQ(errors.Count(), 1u);
  }
}

TEST(KomponentenPreise, SpacerWidthPricesReadBack) {
  const V_GlasAbstandshalter stored = PricedSpacer();
  V_GlasAbstandshalter back;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(StoredBytes(stored))));
  EXPECT_EQ(StoredBytes(back), StoredBytes(stored));
  const V_GlasSZRDicke* d = back.GetSZRDickeListe().GetElementByDicke(16.0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetDruckausgleichPreis(), V_Currency::FromUnits(125000));
  EXPECT_EQ(d->GetSZRFarbPreisListe().GetElementByKid(V_ID(7))->GetBestellcode(), L"A16");
  const V_GlasSZRZuschlagPreis* p = d->GetFarbZuschlag(V_ID(7));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetLieferzeit(), 3);
  ASSERT_NE(p->GetZuschlag(), nullptr);
  EXPECT_EQ(p->GetZuschlag()->Art, 2);
  EXPECT_EQ(d->GetFarbZuschlag(V_ID(8)), nullptr);
  // A width whose block is of another form prices nothing and keeps its bytes.
  V_GlasSZRDicke old;
  ASSERT_TRUE(old.SetPreisDaten({9, 9}));
  EXPECT_EQ(old.GetDruckausgleichPreis(), V_Currency());
  EXPECT_EQ(old.GetFarbZuschlag(V_ID(7)), nullptr);
  EXPECT_EQ(old.GetPreisDaten(), (Bytes{9, 9}));
}

TEST(KomponentenPreise, SealSurchargeReadBack) {
  const V_GlasSekundaerDichtung stored = PricedSeal();
  V_GlasSekundaerDichtung back;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(StoredBytes(stored))));
  EXPECT_EQ(StoredBytes(back), StoredBytes(stored));
  const V_GlasDichtungZuschlag* z = back.GetDichtungZuschlagListe().GetElementByKey(L"PU");
  ASSERT_NE(z, nullptr);
  ASSERT_NE(z->GetZuschlag(), nullptr);
  EXPECT_EQ(z->GetZuschlag()->Art, 2);
  V_GlasDichtungZuschlag old;
  ASSERT_TRUE(old.SetZuschlagDaten({1, 2, 3, 4}));
  EXPECT_EQ(old.GetZuschlag(), nullptr);
  EXPECT_EQ(old.GetZuschlagDaten(), (Bytes{1, 2, 3, 4}));
  // Clearing the surcharge clears the block.
  old.SetZuschlag(V_GlasZuschlagWert());
  EXPECT_TRUE(old.GetZuschlagDaten().empty());
}

// Stepped glass and edge colouring in version 3: golden bytes, read back, every truncation refused
// with one report; without price data they stay in version 2.
const Bytes kStufenVerbundV3 = Join({
    {0x47, 0x53, 0x46, 0x53, 0x03},                    // "GSFS", version 3
    {0x00, 0x00, 0x00, 0x00},                          // no print texts
    {0x01, 0x00, 0x00, 0x00},                          // one step
    {0x03, 0x00, 0x00, 0x00},                          // form 3
    {0x03, 0x00, 0x00, 0x00, 0x33, 0x2F, 0x31},        // "3/1"
    {0x00, 0x00, 0x00, 0x00},                          // no print texts
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40},  // width 1: 10.0
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    kZuschlag400,                                      // the step's surcharge
    {0x06, 0x00, 0x00, 0x00},                          // 6 days
    {0x02, 0x00, 0x00, 0x00},                          // quantity mode 2
    {0x00, 0x00, 0x00, 0x00},                          // no further data
});

const Bytes kRandeinfaerbungenV3 = Join({
    {0x47, 0x52, 0x45, 0x53, 0x03},                    // "GRES", version 3
    {0x00, 0x00, 0x00, 0x00},                          // no print texts
    {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01},  // single glass allowed
    {0x01, 0x00, 0x00, 0x00},                          // quantity mode 1
    kZuschlag400,
    {0x00, 0x00, 0x00, 0x00},
});

V_GlasGlasStufenVerbund PricedVerbund() {
  V_GlasGlasStufenVerbund v;
  auto* z = v.GetStufenZuschlagListe().AddTail(new V_GlasStufenZuschlag());
  z->SetStufenform(3);
  z->SetBezeichnung(L"3/1");
  z->SetStufenBreite(1, 10.0);
  z->GetZuschlagWert().Set(Einzelpreis(40000));
  z->SetLieferzeit(6);
  v.SetMengenModus(2);
  return v;
}

V_GlasRandeinfaerbungen PricedRand() {
  V_GlasRandeinfaerbungen r;
  r.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(1, true));
  r.SetMengenModus(1);
  r.GetZuschlagWert().Set(Einzelpreis(40000));
  return r;
}

TEST(KomponentenPreise, StepsAndEdgeColouringInVersion3) {
  EXPECT_EQ(StoredBytes(PricedVerbund()), kStufenVerbundV3);
  EXPECT_EQ(StoredBytes(PricedRand()), kRandeinfaerbungenV3);
  V_GlasGlasStufenVerbund v;
  ASSERT_TRUE(v.SetDataFromArchive(ArchiveOf(kStufenVerbundV3)));
  EXPECT_EQ(v.GetMengenModus(), 2);
  const V_GlasStufenZuschlag* z = v.GetStufenZuschlagListe().GetElementByStufenform(3);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->GetLieferzeit(), 6);
  ASSERT_NE(z->GetZuschlag(), nullptr);
  EXPECT_EQ(StoredBytes(v), kStufenVerbundV3);
  V_GlasRandeinfaerbungen r;
  ASSERT_TRUE(r.SetDataFromArchive(ArchiveOf(kRandeinfaerbungenV3)));
  EXPECT_EQ(r.GetMengenModus(), 1);
  ASSERT_NE(r.GetZuschlag(), nullptr);
  EXPECT_EQ(StoredBytes(r), kRandeinfaerbungenV3);

  for (const Bytes* good : {&kStufenVerbundV3, &kRandeinfaerbungenV3}) {
    for (std::size_t n = 5; n < good->size(); ++n) {
      ErrorCapture errors;
      const V_ArchiveRef cut = ArchiveOf(Bytes(good->begin(), good->begin() + static_cast<long>(n)));
      const bool read = good == &kStufenVerbundV3 ? V_GlasGlasStufenVerbund().SetDataFromArchive(cut)
                                                  : V_GlasRandeinfaerbungen().SetDataFromArchive(cut);
      EXPECT_FALSE(read) << n;
      EXPECT_EQ(errors.Count(), 1u) << n;
    }
  }
  // Without price data both stay in version 2; a version-2 archive reads with none.
  V_GlasGlasStufenVerbund ohne = PricedVerbund();
  ohne.SetMengenModus(0);
  ohne.GetStufenZuschlagListe().GetElementByIdx(0)->GetZuschlagWert().Reset();
  ohne.GetStufenZuschlagListe().GetElementByIdx(0)->SetLieferzeit(0);
  const Bytes v2 = StoredBytes(ohne);
  EXPECT_EQ(v2[4], 2);
  V_GlasGlasStufenVerbund alt = PricedVerbund();
  ASSERT_TRUE(alt.SetDataFromArchive(ArchiveOf(v2)));
  EXPECT_EQ(alt.GetMengenModus(), 0);
  EXPECT_EQ(alt.GetStufenZuschlagListe().GetElementByIdx(0)->GetZuschlag(), nullptr);
  V_GlasRandeinfaerbungen randOhne;
  randOhne.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(1, true));
  EXPECT_EQ(StoredBytes(randOhne)[4], 2);
}

}  // namespace
