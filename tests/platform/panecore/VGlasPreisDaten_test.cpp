// The price data in the further data: the base price determination's two lists (version 2), the
// supplier settings' evaluation surcharges (version 4), a glass's shape additions and thickness
// prices (version 3); golden bytes from the documented layouts, older versions still read, every
// truncation refused with one report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PaneCoreTestSupport.h"
#include "panecore/VGlasDickeSandwich.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProdukt.h"

namespace {

// Appends the parts in order, so a golden archive can be written one field per row.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Every shorter prefix of good is refused by read with exactly one report.
void EachTruncationRefused(const Bytes& good, const std::function<bool(const V_ArchiveRef&)>& read) {
  // Starts at 5 because the four tag bytes and the version byte come first, so the cuts fall into
  // the content behind the header. Each prefix gets its own ErrorCapture, which makes the expected
  // count one per attempt. The callback has to build a fresh target each time, or state from one
  // prefix would leak into the next.
  for (std::size_t n = 5; n < good.size(); ++n) {
    ErrorCapture errors;
    EXPECT_FALSE(read(ArchiveOf(Bytes(good.begin(), good.begin() + static_cast<long>(n))))) << n;
    EXPECT_EQ(errors.Count(), 1u) << n;
  }
}

// Four tag bytes and the version, then a 32-bit little-endian count and the entries. Currency is a
// 64-bit integer with four decimals: 100.00 is 1000000, or 0x0F4240, stored as 40 42 0F. The byte
// in front of it is the kind of price object, 1 for a single price.
const Bytes kPreisermittlungen = Join({
    {0x47, 0x50, 0x45, 0x4C, 0x02},
    {0x01, 0x00, 0x00, 0x00},
    {0x01, 0x00, 0x00, 0x00},                          // unit 1: per m2
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40},  // up to 2.0 m2
    {0x01},                                            // with size surcharge
    {0x01, 0x00, 0x00, 0x00},                          // a single price
    {0x01, 0x40, 0x42, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00},  // 100.00
});

// The limit of the second dimension is stored before that of the first, so the order matters when
// fields are added or read. The 01 after the limits says that a surcharge follows, and the closing
// 00 is the price kind for no price. The minimum of 15.00 is 150000, or 0x0249F0.
const Bytes kGroessenZuschlaege = Join({
    {0x47, 0x47, 0x5A, 0x4C, 0x02},
    {0x01, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x9F, 0x40},  // second dimension up to 2000
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x70, 0xA7, 0x40},  // first dimension up to 3000
    {0x01},
    {0x06, 0x00, 0x00, 0x00},                          // a percentage
    {0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40},  // 10 %
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // no price group
    {0xF0, 0x49, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00},  // at least 15.00
    {0x00},                                            // no price
});

TEST(PreisDatenLayout, GrundPreisErmittlungListsVersion2) {
  V_GlasGrundPreisErmittlung gpe;
  {
    ErrorCapture errors;
    // The two lists come from separate archives. An empty reference in the first place is accepted
    // without a report.
    ASSERT_TRUE(gpe.SetDataFromArchive(V_ArchiveRef(), ArchiveOf(kPreisermittlungen), ArchiveOf(kGroessenZuschlaege)));
    EXPECT_EQ(errors.Count(), 0u);
  }
  ASSERT_EQ(gpe.GetPreisermittlungen().GetCount(), 1);
  const V_GlasPreisermittlung& p = *gpe.GetPreisermittlungen().GetElementByIdx(0);
  EXPECT_EQ(p.Einheit, 1);
  EXPECT_EQ(p.FlaechenGrenze, 2.0);
  EXPECT_TRUE(p.MitGroessenZuschlag);
  EXPECT_TRUE(p.IstEinzelPreis());
  // The cast to a reference throws if the stored kind byte had produced another price class, so it
  // checks the type as well as the value.
  EXPECT_EQ(dynamic_cast<const V_GlasPreis_EinzelPreis&>(*p.Preis).GetPreisValue(), V_Currency::FromUnits(1000000));
  ASSERT_EQ(gpe.GetGroessenZuschlaege().GetCount(), 1);
  const V_GlasGroessenZuschlag& g = *gpe.GetGroessenZuschlaege().GetElementByIdx(0);
  EXPECT_EQ(g.GrenzeMass2, 2000.0);
  EXPECT_EQ(g.GrenzeMass1, 3000.0);
  ASSERT_NE(g.Zuschlag, nullptr);
  EXPECT_TRUE(g.Zuschlag->IsProzentsatz());
  EXPECT_EQ(g.Zuschlag->GetMindestZuschlagPreis(), V_Currency::FromUnits(150000));
  // Storing what was read must give the same bytes, which catches a field that is read but dropped
  // on the way out.
  V_Archive a, b;
  gpe.StorePreisermittlungListe(a);
  gpe.StoreGroessenZuschlagListe(b);
  EXPECT_EQ(a.Bytes(), kPreisermittlungen);
  EXPECT_EQ(b.Bytes(), kGroessenZuschlaege);

  // Only the list under test is passed, so the single report can come from nowhere else. A failed
  // read must not leave the entries read before the cut.
  EachTruncationRefused(kPreisermittlungen, [](const V_ArchiveRef& archive) {
    V_GlasGrundPreisErmittlung target;
    const bool ok = target.SetDataFromArchive(V_ArchiveRef(), archive, V_ArchiveRef());
    EXPECT_TRUE(target.GetPreisermittlungen().IsEmpty());
    return ok;
  });
  EachTruncationRefused(kGroessenZuschlaege, [](const V_ArchiveRef& archive) {
    V_GlasGrundPreisErmittlung target;
    return target.SetDataFromArchive(V_ArchiveRef(), V_ArchiveRef(), archive);
  });
  // Version 1 still reads: no entries, the block kept and stored back unchanged.
  const Bytes v1 = {'G', 'P', 'E', 'L', 1, 2, 0, 0, 0, 0xB1, 0xB2};
  // gpe still holds the entry read above, so the empty list also shows that a read replaces the
  // former content. The count of 2 in this block does not produce entries.
  ASSERT_TRUE(gpe.SetDataFromArchive(V_ArchiveRef(), ArchiveOf(v1), V_ArchiveRef()));
  EXPECT_TRUE(gpe.GetPreisermittlungen().IsEmpty());
  V_Archive again;
  gpe.StorePreisermittlungListe(again);
  EXPECT_EQ(again.Bytes(), v1);
  // Version 3 is refused.
  Bytes v3 = kPreisermittlungen;
  // Index 4 is the version byte, directly behind the four tag bytes.
  v3[4] = 3;
  ErrorCapture errors;
  EXPECT_FALSE(gpe.SetDataFromArchive(V_ArchiveRef(), ArchiveOf(v3), V_ArchiveRef()));
  EXPECT_EQ(errors.Count(), 1u);
}

// Area and ratio surcharges share one entry form of 24 bytes: threshold as a double, numerator and
// denominator as 32-bit integers, percentage as a double. An area entry leaves the fraction at 0/0
// and a ratio entry leaves the threshold at 0.0. A bar entry is a 32-bit number of bars and a
// currency value: 125.00 is 1250000, or 0x1312D0.
const Bytes kEinstellungen = Join({
    {0x47, 0x4C, 0x45, 0x53, 0x04},
    {0x00, 0x00, 0x00, 0x00},  // no model surcharges
    {0x00, 0x00, 0x00, 0x00},  // the empty block
    {0x00},                    // no tree
    {0x02, 0x00, 0x00, 0x00},  // area surcharge at stage 2
    {0x04, 0x00, 0x00, 0x00},  // ratio surcharge at stage 4
    {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x40},  // from 0.5 m2: 5 %
    {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18, 0x40},  // up to 1/4: 6 %
    {0x01, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0xD0, 0x12, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00},  // 24 bars: 125.00
});

TEST(PreisDatenLayout, LieferantenEinstellungenVersion4) {
  V_GlasLieferantenEinstellungen le;
  le.SetFlaechenZuschlagStufe(2);
  le.SetVerhaeltnisZuschlagStufe(4);
  // The arguments are threshold, numerator, denominator and percentage, in the order in which they
  // are stored.
  le.GetFlaechenZuschlagListe().AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0.5, 0, 0, 5.0));
  le.GetVerhaeltnisZuschlagListe().AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0.0, 1, 4, 6.0));
  le.GetSprFlaechenZuschlagListe().AddTail(new V_GlasSprFlaechenZuschlag(24, V_Currency::FromUnits(1250000)));
  EXPECT_EQ(StoredBytes(le), kEinstellungen);
  V_GlasLieferantenEinstellungen back;
  {
    ErrorCapture errors;
    ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(kEinstellungen)));
    EXPECT_EQ(errors.Count(), 0u);
  }
  EXPECT_TRUE(back.Equals(le));
  EXPECT_EQ(back.GetVerhaeltnisZuschlagStufe(), 4);
  EXPECT_EQ(back.GetSprFlaechenZuschlagListe().GetElementByIdx(0)->GetZuschlag(), V_Currency::FromUnits(1250000));
  // Even when the cut lies in the last list, the area and ratio lists already read must not show
  // up in the target.
  EachTruncationRefused(kEinstellungen, [](const V_ArchiveRef& archive) {
    V_GlasLieferantenEinstellungen target;
    const bool ok = target.SetDataFromArchive(archive);
    EXPECT_FALSE(target.HasAuswertungsZuschlaege());
    return ok;
  });
  // Without evaluation surcharges the settings keep their older versions (1 here).
  V_GlasLieferantenEinstellungen plain;
  // The version written follows from the content: version 4 only appears when there is something
  // that needs it. Default settings are just the header and an empty count.
  EXPECT_EQ(StoredBytes(plain), (Bytes{0x47, 0x4C, 0x45, 0x53, 0x01, 0, 0, 0, 0}));
}

TEST(PreisDatenLayout, GlasVersion3WithShapeAdditionsAndThicknessPrices) {
  V_GlasEinfachGlas glas;
  glas.GetDickeListe().AddTail(new V_GlasDicke(4.0));
  // Taken before any price data is set, these bytes serve as the base of the expected version 3
  // archive below.
  const Bytes v2 = StoredBytes(glas);
  ASSERT_EQ(v2[4], 2);  // without price data the glass stays in version 2

  glas.SetFormZuschlag(2, 7);
  auto z = std::make_unique<V_GlasZuschlag>();
  z->Art = 2;
  z->Einheit = 1;
  z->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(V_Currency::FromUnits(30000));
  glas.GetDickeListe().GetElementByIdx(0)->GetZuschlagWert().Set(std::move(z));
  glas.GetDickeListe().GetElementByIdx(0)->SetMindestFlaeche(0.5);
  // Version 3 keeps the version 2 bytes as they are, changes only the version byte and appends the
  // price block at the end.
  Bytes expected = v2;
  expected[4] = 3;
  expected = Join({expected,
                   {0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // shape additions
                   {0x01, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},                    // single price, unit 1
                   Bytes(24, 0),                                                              // 0 %, no group, no minimum
                   {0x01, 0x30, 0x75, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},                    // 3.00
                   {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F}});                        // at least 0.5 m2
  EXPECT_EQ(StoredBytes(glas), expected);
  V_GlasEinfachGlas back;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(expected)));
  EXPECT_TRUE(back.Equals(glas));
  EXPECT_EQ(back.GetFormZuschlag(2), 7);
  EXPECT_EQ(back.GetFormZuschlag(4), 0);
  EXPECT_EQ(back.GetDickeListe().GetElementByIdx(0)->GetMindestFlaeche(), 0.5);
  // Prefixes that end in the appended block contain the complete thickness list, and the target
  // still has to stay empty. The glass must therefore take over nothing until the whole archive
  // has been read.
  EachTruncationRefused(expected, [](const V_ArchiveRef& archive) {
    V_GlasEinfachGlas target;
    const bool ok = target.SetDataFromArchive(archive);
    EXPECT_TRUE(target.GetDickeListe().IsEmpty());
    EXPECT_EQ(target.GetFormZuschlag(2), 0);
    return ok;
  });
}

TEST(PreisDatenLayout, SandwichThicknessOnlyFromVersion3) {
  V_GlasSandwich glas;
  auto* d = new V_GlasDicke_Sandwich(24.0);
  auto* a = new V_GlasSandwichArtikel;
  a->ArtikelKurzBez = L"FOLIE";
  a->Aufteilen = true;
  a->Streifenbreite = 1250.0;
  a->Ausrichtung = 2;
  a->ZugabeMass1 = 10.0;
  d->GetSandwichArtikelListe().AddTail(a);
  glas.GetDickeListe().AddTail(d);
  const Bytes stored = StoredBytes(glas);
  // No surcharge or shape addition is set here; the sandwich thickness alone is enough to raise
  // the version to 3.
  ASSERT_EQ(stored[4], 3);
  V_GlasSandwich back;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(stored)));
  EXPECT_TRUE(back.Equals(glas));
  // The lookup returns the general thickness type. The pointer cast gives null if reading had
  // rebuilt a plain thickness, and the assertion then stops before it is used.
  const auto* sd = dynamic_cast<const V_GlasDicke_Sandwich*>(back.GetDickeListe().GetElementByDicke(24.0));
  ASSERT_NE(sd, nullptr);
  EXPECT_EQ(sd->GetSandwichArtikelListe().GetElementByIdx(0)->GetArtikelKurzBez(), V_LStringW(L"FOLIE"));
  // The same list under version 2 (without the price block) is refused.
  Bytes v2(stored.begin(), stored.end() - (12 + 1 + 8));
  // The 21 bytes cut off are the price block for one thickness without surcharge: 12 for the shape
  // additions, 1 for the missing surcharge and 8 for the minimum area. What remains has the form
  // of a version 2 archive, except that its thickness is a sandwich.
  v2[4] = 2;
  ErrorCapture errors;
  V_GlasSandwich refused;
  EXPECT_FALSE(refused.SetDataFromArchive(ArchiveOf(v2)));
  EXPECT_EQ(errors.Count(), 1u);
}

}  // namespace

namespace {

// A bar's thickness with one field and profile price of 5.00 / 12.00 per metre (colour 1, discount
// group 9, delivery time 4, shortest length 300 mm).
V_GlasInSprosse PricedBar() {
  // A second entry, a surcharge rate of 2.5 for colour 2, joins the price for colour 1, so the
  // list holds two classes that have to be told apart when read.
  V_GlasInSprosse bar;
  auto* dicke = new V_GlasInSprossenDicke;
  dicke->SetDicke(18.0);
  V_GlasInSprossenPreisListe liste;
  auto p = std::make_unique<V_GlasInSprossenFeldProfilPreis>();
  p->IDFarbe = V_ID(1);
  p->IDRabattgruppe = V_ID(9);
  p->Lieferzeit = 4;
  p->Feldpreis = V_Currency::FromUnits(50000);
  p->Profilpreis = V_Currency::FromUnits(120000);
  p->MinLaenge = 300.0;
  liste.AddTail(std::move(p));
  auto z = std::make_unique<V_GlasInSprossenZuschlagSatz>();
  z->IDFarbe = V_ID(2);
  z->Saetze[0] = 2.5;
  liste.AddTail(std::move(z));
  dicke->SetPreisListe(liste);
  bar.GetInSprossenDickeListe().AddTail(dicke);
  return bar;
}

TEST(PreisDatenLayout, GlazingBarColourPricesInTheirBlock) {
  const V_GlasInSprosse bar = PricedBar();
  // The thickness encodes its price list into a byte block of its own, which the bar's archive
  // then carries.
  const Bytes block = bar.GetInSprossenDickeListe().GetElementByIdx(0)->GetPreisDaten();
  const Bytes head = {0x47, 0x53, 0x46, 0x50, 0x01, 0x02, 0x00, 0x00, 0x00,        // "GSFP" 1, two prices
                      0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x09, 0, 0, 0, 0, 0, 0, 0,  // field and profile, colour 1, group 9
                      0x04, 0, 0, 0, 0x50, 0xC3, 0, 0, 0, 0, 0, 0};               // 4 days, 5.00
  ASSERT_GE(block.size(), head.size());
  // Only the first 38 bytes are fixed here, up to the field price of 50000, or 0xC350. The rest of
  // the block is covered by the round trip below.
  EXPECT_EQ(Bytes(block.begin(), block.begin() + static_cast<long>(head.size())), head);
  V_GlasInSprosse back;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(StoredBytes(bar))));
  EXPECT_EQ(StoredBytes(back), StoredBytes(bar));
  const V_GlasInSprossenPreisListe& preise = back.GetInSprossenDickeListe().GetElementByIdx(0)->GetPreisListe();
  ASSERT_EQ(preise.GetCount(), 2);
  // The lookup goes by colour, and the casts check that each colour came back as its own class.
  // Colour 3 has no entry and gives null.
  EXPECT_EQ(dynamic_cast<const V_GlasInSprossenFeldProfilPreis&>(*preise.GetElementByKid(V_ID(1))).Profilpreis,
            V_Currency::FromUnits(120000));
  EXPECT_EQ(dynamic_cast<const V_GlasInSprossenZuschlagSatz&>(*preise.GetElementByKid(V_ID(2))).Saetze[0], 2.5);
  EXPECT_EQ(preise.GetElementByKid(V_ID(3)), nullptr);

  // A tagged block cut short refuses the bar with one report; a block without the tag is kept.
  for (std::size_t n = 4; n < block.size(); ++n) {
    // From 4 bytes on the tag is whole, so the piece counts as a price block and has to be
    // complete. Bytes without the tag are treated differently, as shown below.
    V_GlasInSprossenDicke d;
    EXPECT_FALSE(d.SetPreisDaten(Bytes(block.begin(), block.begin() + static_cast<long>(n)))) << n;
    EXPECT_TRUE(d.GetPreisListe().IsEmpty());
  }
  V_GlasInSprosse cut = PricedBar();
  Bytes archive = StoredBytes(cut);
  V_GlasInSprossenDicke d;
  // Untagged bytes are accepted and returned unchanged, but they yield no prices.
  EXPECT_TRUE(d.SetPreisDaten({1, 2, 3}));
  EXPECT_TRUE(d.GetPreisListe().IsEmpty());
  EXPECT_EQ(d.GetPreisDaten(), (Bytes{1, 2, 3}));
  Bytes kind9 = block;
  // Index 9 is the kind byte of the first entry: 4 for the tag, 1 for the version and 4 for the
  // count come before it. Kind 9 does not exist.
  kind9[9] = 9;
  EXPECT_FALSE(d.SetPreisDaten(kind9));
  // The same damage inside a stored bar refuses its archive.
  const auto at = std::search(archive.begin(), archive.end(), block.begin(), block.end());
  // The assertion must stay in front of the write: if the block were not found, the iterator would
  // be the end and the next line would write outside the archive.
  ASSERT_NE(at, archive.end());
  at[9] = 9;
  V_GlasInSprosse refused;
  ErrorCapture errors;
  EXPECT_FALSE(refused.SetDataFromArchive(ArchiveOf(archive)));
  // The damage sits in a nested block, and still only one report may reach the caller.
  EXPECT_EQ(errors.Count(), 1u);
}

}  // namespace

namespace {

// The two minimums are appended as doubles behind the version 2 content, edge length first and
// area second.
TEST(PreisDatenLayout, ProduktVersion3WithTheEvaluationMinimums) {
  V_GlasProduktVorlage p;
  const Bytes v2 = StoredBytes(p);
  ASSERT_EQ(v2[4], 2);  // without minimums the product stays in version 2
  p.SetMindestKantenlaenge(500.0);
  p.SetMindestFlaeche(0.5);
  Bytes expected = v2;
  expected[4] = 3;
  expected = Join({expected, {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x7F, 0x40}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F}});
  EXPECT_EQ(StoredBytes(p), expected);
  V_GlasProduktVorlage back;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(expected)));
  EXPECT_EQ(back.GetMindestKantenlaenge(), 500.0);
  EXPECT_EQ(back.GetMindestFlaeche(), 0.5);
  EXPECT_TRUE(back.HasArchivInhalt());
  // In the last prefixes the edge length is complete and only the area is cut; the read is refused
  // all the same and the area keeps its default of 0.0.
  EachTruncationRefused(expected, [](const V_ArchiveRef& archive) {
    V_GlasProduktVorlage target;
    const bool ok = target.SetDataFromArchive(archive);
    EXPECT_EQ(target.GetMindestFlaeche(), 0.0);
    return ok;
  });
  // A version-2 archive still reads, with no minimums.
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(v2)));
  // back held 500.0 from the read before, so a zero here shows that a version without minimums
  // resets them instead of leaving old values.
  EXPECT_EQ(back.GetMindestKantenlaenge(), 0.0);
}

}  // namespace

namespace {

// A gas filling priced per volume with a single price of 3.00 per unit, and an edge work with the same
// surcharge: version 2 of their archives; without price data version 1.
TEST(PreisDatenLayout, GasFillingAndEdgeWorkVersion2) {
  // The surcharge starts with a presence byte, its kind 2 and its unit 1. The 24 zero bytes are
  // percentage, price group and minimum, 8 bytes each. 3.00 is 30000, or 0x7530, and the further
  // data follow with their length in front.
  const Bytes v2 = Join({{0x47, 0x47, 0x46, 0x53, 0x02}, {0, 0, 0, 0},      // "GGFS" 2, no print texts
                         {0x04, 0, 0, 0},                                  // price unit 4
                         {0x01, 0x02, 0, 0, 0, 0x01, 0, 0, 0}, Bytes(24, 0),  // single price, unit 1
                         {0x01, 0x30, 0x75, 0, 0, 0, 0, 0, 0},             // 3.00
                         {0x01, 0, 0, 0, 0xAB}});                          // further data AB
  V_GlasGasFuellung gas;
  // Version 1 has 13 bytes: the header of 5, the count of print texts and the length of the
  // further data. Price unit and surcharge are left out entirely, not written as zeros.
  EXPECT_EQ(StoredBytes(gas), (Bytes{0x47, 0x47, 0x46, 0x53, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}));
  gas.SetPreisEinheit(4);
  auto z = std::make_unique<V_GlasZuschlag>();
  z->Art = 2;
  z->Einheit = 1;
  z->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(V_Currency::FromUnits(30000));
  gas.GetZuschlagWert().Set(std::move(z));
  gas.GetWeitereDaten().bytes = {0xAB};
  EXPECT_EQ(StoredBytes(gas), v2);
  V_GlasGasFuellung back;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(v2)));
  EXPECT_EQ(back.GetPreisEinheit(), 4);
  ASSERT_NE(back.GetZuschlag(), nullptr);
  EXPECT_TRUE(back.GetZuschlag()->IsEinzelPreis());
  EXPECT_EQ(back.GetWeitereDaten().bytes, Bytes{0xAB});
  // The surcharge comes before the further data, so in the longest prefixes it has been read in
  // full. It must still be absent from the refused target.
  EachTruncationRefused(v2, [](const V_ArchiveRef& archive) {
    V_GlasGasFuellung target;
    const bool ok = target.SetDataFromArchive(archive);
    EXPECT_EQ(target.GetZuschlag(), nullptr);
    return ok;
  });

  // The layouts differ only in the tag: changing its second and third letter turns the gas
  // filling's archive into one for edge work.
  Bytes kanten = v2;
  kanten[1] = 'K';
  kanten[2] = 'A';
  V_GlasKantenbearbeitungen kb;
  ASSERT_TRUE(kb.SetDataFromArchive(ArchiveOf(kanten)));
  EXPECT_EQ(StoredBytes(kb), kanten);
  // Once both the surcharge and the price unit are gone, the version falls back to 1. The further
  // data byte is still held and does not need version 2.
  kb.GetZuschlagWert().Reset();
  kb.SetPreisEinheit(0);
  EXPECT_EQ(StoredBytes(kb)[4], 1);
}

}  // namespace
