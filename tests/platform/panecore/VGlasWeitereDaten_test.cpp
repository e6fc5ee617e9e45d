// The further data of products, glasses and components: each archive against the layout documented
// for it (golden bytes written from that description), the older versions still read, and the new
// version's limits. Round trips, truncations, random bytes and the refusals every archive shares run
// for these classes in VGlasArchive_test.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "PaneCoreTestSupport.h"
#include "fnd/VArchive.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasSekundaerDichtung.h"

namespace {

// Stands for whatever is stored as zero bytes in the expected archives: Zeros(4) for an empty
// count, text or block, Zeros(8) for 0.0 or an id that is not set.
Bytes Zeros(std::size_t n) { return Bytes(n, 0); }

// Joins the parts in the order given and adds no lengths or separators, so each part can hold one
// field and the counts stay visible in the expected bytes.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Reads bytes into a fresh T; answers the object, expecting success without a report.
template <class T>
T ReadOk(const Bytes& bytes) {
  // The checks are EXPECT and not ASSERT because ASSERT returns without a value, which a function
  // answering a T cannot do. After a failed read the object is still returned, and the caller's
  // own checks run on it.
  T object;
  ErrorCapture errors;
  EXPECT_TRUE(object.SetDataFromArchive(ArchiveOf(bytes)));
  EXPECT_EQ(errors.Count(), 0u) << errors.LastText().ToUtf8();
  return object;
}

// The parts follow the stored order: tag and version, the print texts (one pair, "de" and "ISO",
// each with its length), one rule id 41 in eight bytes, the flag, the mode 2, then the size limits
// and the further data. The limits take 65 bytes: one flag byte and eight groups of eight, where
// 6.0, 300.0 and 2500.0 are doubles with the low byte first and the ratio 1 to 6 is two 32-bit
// numbers in one group. The last part is a block of length 1.
const Bytes kProduktGolden = Join({
    {0x47, 0x50, 0x52, 0x44, 0x02},
    {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x64, 0x65},
    {0x03, 0x00, 0x00, 0x00, 0x49, 0x53, 0x4F},
    {0x01, 0x00, 0x00, 0x00, 0x29, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x01},
    {0x02, 0x00, 0x00, 0x00},
    {0x01},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18, 0x40},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x72, 0x40},
    Zeros(8),
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xA3, 0x40},
    Zeros(8),
    {0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00},
    Zeros(8),
    Zeros(8),
    {0x01, 0x00, 0x00, 0x00, 0xAB},
});

}  // namespace

// Sets a different value in each part of the product, so that fields written in the wrong order
// change the bytes. The limits left unset must appear as zeros between the set ones.
TEST(WeitereDatenLayout, ProduktVersion2) {
  V_GlasProduktVariante produkt;
  produkt.GetDruckTexte().SetAt(L"de", L"ISO");
  produkt.GetProduktRegeln().Add(V_ID(41));
  produkt.SetFolgeGlasInaktiv(true);
  produkt.SetRandAustauschModus(2);
  V_GlasMassgrenzen& grenzen = produkt.GetMassgrenzen();
  grenzen.SetAktiv(true);
  grenzen.SetMaxFlaeche(6.0);
  grenzen.SetMinBreite(300.0);
  grenzen.SetMaxBreite(2500.0);
  grenzen.SetSeitenVerhaeltnis1(1, 6);
  produkt.SetArchivDaten({0xAB});
  EXPECT_EQ(StoredBytes(produkt), kProduktGolden);

  // Every kind reads the one form.
  const V_SandwichProdukt back = ReadOk<V_SandwichProdukt>(kProduktGolden);
  V_LStringW text;
  EXPECT_TRUE(back.GetDruckTexte().Lookup(L"de", text));
  EXPECT_EQ(text, L"ISO");
  ASSERT_EQ(back.GetProduktRegeln().GetCount(), 1);
  EXPECT_EQ(back.GetProduktRegeln()[0], V_ID(41));
  EXPECT_TRUE(back.IsFolgeGlasInaktiv());
  EXPECT_EQ(back.GetRandAustauschModus(), 2);
  // Compares the limits as a whole, which also covers those that were never set and are stored as
  // zeros.
  EXPECT_TRUE(back.GetMassgrenzen().Equals(grenzen));
  // The archive holds the two numbers 1 and 6, not the quotient; the division happens on the
  // object, so no rounded value is stored.
  EXPECT_DOUBLE_EQ(back.GetMassgrenzen().GetSeitenVerhaeltnis1(), 1.0 / 6.0);
  EXPECT_EQ(back.GetMassgrenzen().GetSeitenVerhaeltnis2(), 0.0);  // denominator 0
  EXPECT_EQ(back.GetArchivDaten(), Bytes{0xAB});
}

TEST(WeitereDatenLayout, ProduktVersion1BlockBecomesTheFurtherData) {
  // Version 1 has only the header and one block with its length: 2, then AB CD. No print texts,
  // rules or limits stand in front of it.
  const Bytes version1 = {0x47, 0x50, 0x52, 0x44, 0x01, 0x02, 0x00, 0x00, 0x00, 0xAB, 0xCD};
  V_GlasProduktVorlage produkt;
  // The mode has no place in version 1, so only a reset during the read can bring it back to 0.
  // Without this line a reader that left old values standing would pass.
  produkt.SetRandAustauschModus(1);  // content from before is replaced
  ErrorCapture errors;
  ASSERT_TRUE(produkt.SetDataFromArchive(ArchiveOf(version1)));
  EXPECT_EQ(produkt.GetArchivDaten(), (Bytes{0xAB, 0xCD}));
  EXPECT_EQ(produkt.GetRandAustauschModus(), 0);
  EXPECT_TRUE(produkt.GetProduktRegeln().IsEmpty());
  // Stored again: version 2 with defaults and the block as its further data.
  const Bytes expected = Join({{0x47, 0x50, 0x52, 0x44, 0x02},
                               Zeros(4),
                               Zeros(4),
                               {0x00},
                               Zeros(4),
                               Zeros(65),
                               {0x02, 0x00, 0x00, 0x00, 0xAB, 0xCD}});
  // Reading version 1 and storing again upgrades the archive. In the expected bytes the zeros are
  // the empty print texts, the empty rule list, the flag, the mode and the 65 bytes of unset size
  // limits; the old block follows with its length unchanged.
  EXPECT_EQ(StoredBytes(produkt), expected);
}

namespace {

// One laminate layer takes 32 bytes: its own id 1, the id 7, the thickness 4.0 as a double, and an
// interlayer id of zero, which reads back as not valid.
const Bytes kLayer1 = Join({{0x01}, Zeros(7), {0x07}, Zeros(7), {0, 0, 0, 0, 0, 0, 0x10, 0x40}, Zeros(8)});
// Differs from the first layer in its own id and in the last field, where the interlayer id 9 is
// set.
const Bytes kLayer2 = Join({{0x02}, Zeros(7), {0x07}, Zeros(7), {0, 0, 0, 0, 0, 0, 0x10, 0x40}, {0x09}, Zeros(7)});
// Must stay below the two layers: constants in one source file are initialised in the order they
// are written, and this one copies their bytes. The text "VSG9" is followed by the layer count 2
// and the layers, and the archive ends there; unlike the product, the glass has no block of
// further data at its end.
const Bytes kGlasGolden = Join({
    {0x47, 0x47, 0x4C, 0x53, 0x02},
    Zeros(4),
    {0x01, 0x00},
    {0xFF, 0xFF, 0xC0, 0x80},
    Zeros(4),
    {0x01, 0x00, 0x00, 0x00},
    {0x02},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x22, 0x40},
    Zeros(65),
    {0x04, 0x00, 0x00, 0x00, 0x56, 0x53, 0x47, 0x39},
    {0x02, 0x00, 0x00, 0x00},
    kLayer1,
    kLayer2,
});

}  // namespace

TEST(WeitereDatenLayout, GlasVersion2WithALaminatedThickness) {
  V_GlasVerbundGlas glas;
  glas.SetZwischenschichten(true);
  // The colour is stored as one 32-bit number with the low byte first, so 0x80C0FFFF appears as FF
  // FF C0 80. Read back, red is 0x80, green 0xC0 and blue 0xFF; the lowest byte is the alpha
  // value.
  glas.SetAnzeigeFarbe(V_RGBA_Value::FromUInt32(0x80C0FFFFu));
  auto* neun = new V_GlasDicke_Verbund(9.0);
  neun->SetBestellcode(L"VSG9");
  neun->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(1), V_ID(7), 4.0));
  neun->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(2), V_ID(7), 4.0, V_ID(9)));
  glas.GetDickeListe().AddTail(neun);
  EXPECT_EQ(StoredBytes(glas), kGlasGolden);

  // Reads into another glass class than the one that wrote the bytes: the tag and the form are
  // shared between them.
  const V_GlasOrnamentVerbundGlas back = ReadOk<V_GlasOrnamentVerbundGlas>(kGlasGolden);
  EXPECT_TRUE(back.HasZwischenschichten());
  EXPECT_FALSE(back.IsTransparent());
  EXPECT_EQ(back.GetAnzeigeFarbe(), V_RGBA_Value(0x80, 0xC0, 0xFF));
  ASSERT_EQ(back.GetDickeListe().GetCount(), 1);
  const V_GlasDicke* dicke = back.GetDickeListe().GetElementByDicke(9.0);
  ASSERT_NE(dicke, nullptr);
  ASSERT_TRUE(dicke->IsVerbund());
  EXPECT_EQ(dicke->GetBestellcode(), L"VSG9");
  // The cast is only valid because IsVerbund was asserted just above; a plain thickness has no
  // layer list.
  const auto& layers = static_cast<const V_GlasDicke_Verbund*>(dicke)->GetVerbundElementListe();
  ASSERT_EQ(layers.GetCount(), 2);
  EXPECT_FALSE(layers.GetElementByIdx(0)->GetIDVerbundstoff().IsValid());
  EXPECT_EQ(layers.GetElementByIdx(1)->GetIDVerbundstoff(), V_ID(9));
  // The lookup takes the nominal thickness 9.0 but answers the sum of the glass layers, 4.0 + 4.0
  // = 8.0.
  EXPECT_EQ(back.GetDickeListe().GetPureGlasDicke(9.0), 8.0);
}

TEST(WeitereDatenLayout, GlasThicknessKindsOtherThanOneAndTwoAreRefused) {
  // The values just outside the two known kinds on either side, and the largest a byte can hold.
  for (std::uint8_t art : {0, 3, 255}) {
    SCOPED_TRACE(art);
    Bytes bytes = kGlasGolden;
    // The offset is 23: header 5, print text count 4, two flags, colour 4, empty RAL text 4,
    // thickness count 4. A field added before the thickness list in the archive moves this byte,
    // and the sum must then be changed with it.
    bytes[5 + 4 + 2 + 4 + 4 + 4] = art;  // the kind byte of the first thickness
    V_GlasVerbundGlas glas;
    // A text set before the read shows that a refusal late in the archive clears the simple fields
    // too, not just the list in which the bad byte stands.
    glas.SetRALFarbe(L"kept until refused");
    ErrorCapture errors;
    EXPECT_FALSE(glas.SetDataFromArchive(ArchiveOf(bytes)));
    EXPECT_EQ(errors.Count(), 1u);
    EXPECT_TRUE(glas.GetDickeListe().IsEmpty());
    EXPECT_TRUE(glas.GetRALFarbe().IsEmpty());
  }
}

TEST(WeitereDatenLayout, GlasLayerCountOverTheCapIsRefused) {
  // Cuts off both layers and their 4-byte count, 2 * 32 + 4 = 68 bytes, so the archive now ends
  // right after the order code and a new count can be appended.
  Bytes bytes(kGlasGolden.begin(), kGlasGolden.end() - static_cast<long>(kLayer1.size() + kLayer2.size() + 4));
  const std::uint32_t layers = V_GlasVerbundElementListe::kMaxCount + 1;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(layers >> (8 * i)));
  // Writes as many layers as the count claims, so the bytes suffice and only the cap can cause the
  // refusal.
  for (std::uint32_t i = 0; i < layers; ++i) bytes.insert(bytes.end(), kLayer1.begin(), kLayer1.end());
  V_GlasVerbundGlas glas;
  ErrorCapture errors;
  EXPECT_FALSE(glas.SetDataFromArchive(ArchiveOf(bytes)));
  EXPECT_EQ(errors.Count(), 1u);
  EXPECT_TRUE(glas.GetDickeListe().IsEmpty());
}

TEST(WeitereDatenLayout, AbstandshalterVersion2WithAColourPrice) {
  const Bytes golden = Join({{0x47, 0x41, 0x48, 0x53, 0x02},
                             Zeros(4),
                             Zeros(4),
                             Zeros(4),
                             {0x01, 0x00, 0x00, 0x00},
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x40},
                             {0x01, 0x00, 0x00, 0x00},
                             {0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                             {0x03, 0x00, 0x00, 0x00, 0x41, 0x31, 0x36},
                             Zeros(4),
                             {0x01},
                             Zeros(4)});
  V_GlasAbstandshalter bar;
  // AddTail answers the object that has just joined the list, so the width and its colour prices
  // can be filled in afterwards and still reach the archive.
  auto* breite = bar.GetSZRDickeListe().AddTail(new V_GlasSZRDicke());
  breite->SetDicke(16.0);
  breite->GetSZRFarbPreisListe().AddTail(new V_GlasSZRFarbPreis(V_ID(7), L"A16"));
  bar.SetDruckVarErlaubt(true);
  EXPECT_EQ(StoredBytes(bar), golden);

  const V_GlasAbstandshalter back = ReadOk<V_GlasAbstandshalter>(golden);
  EXPECT_TRUE(back.IsDruckVarErlaubt());
  EXPECT_FALSE(back.IsDruckausgleichAktiv());  // the row's flag, not archived
  const V_GlasSZRDicke* dicke = back.GetSZRDickeListe().GetElementByDicke(16.0);
  ASSERT_NE(dicke, nullptr);
  const V_GlasSZRFarbPreis* preis = dicke->GetSZRFarbPreisListe().GetElementByKid(V_ID(7));
  ASSERT_NE(preis, nullptr);
  EXPECT_EQ(preis->GetBestellcode(), L"A16");
}

// In version 1 a width carries a block with its length where version 2 has the list of colour
// prices. The block C1 C2 is kept as bytes and not interpreted, so the colour price list stays
// empty.
TEST(WeitereDatenLayout, AbstandshalterVersion1PricesBecomeTheOtherPrices) {
  const Bytes version1 = Join({{0x47, 0x41, 0x48, 0x53, 0x01},
                               Zeros(4),
                               Zeros(4),
                               Zeros(4),
                               {0x01, 0x00, 0x00, 0x00},
                               {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x40},
                               {0x02, 0x00, 0x00, 0x00, 0xC1, 0xC2},
                               {0x01, 0x00, 0x00, 0x00, 0x99}});
  const V_GlasAbstandshalter bar = ReadOk<V_GlasAbstandshalter>(version1);
  ASSERT_EQ(bar.GetSZRDickeListe().GetCount(), 1);
  EXPECT_TRUE(bar.GetSZRDickeListe().GetElementByIdx(0)->GetSZRFarbPreisListe().IsEmpty());
  EXPECT_EQ(bar.GetSZRDickeListe().GetElementByIdx(0)->GetPreisDaten(), (Bytes{0xC1, 0xC2}));
  // Version 1 has no byte for this flag, so it reads as false; the block after the widths is the
  // further data.
  EXPECT_FALSE(bar.IsDruckVarErlaubt());
  EXPECT_EQ(bar.GetWeitereDaten().bytes, Bytes{0x99});
}

TEST(WeitereDatenLayout, StufenVerbundVersion2AndVersion1) {
  const Bytes golden = Join({{0x47, 0x53, 0x46, 0x53, 0x02},
                             Zeros(4),
                             {0x01, 0x00, 0x00, 0x00},
                             {0x03, 0x00, 0x00, 0x00},
                             {0x03, 0x00, 0x00, 0x00, 0x33, 0x2F, 0x31},
                             Zeros(4),
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40},
                             Zeros(8),
                             Zeros(8),
                             Zeros(4)});
  V_GlasGlasStufenVerbund verbund;
  auto* stufe = verbund.GetStufenZuschlagListe().AddTail(new V_GlasStufenZuschlag());
  stufe->SetStufenform(3);
  stufe->SetBezeichnung(L"3/1");
  // The index counts from 1: this width lands in the first of the three doubles of the record, and
  // the other two stay 0.0.
  stufe->SetStufenBreite(1, 10.0);
  EXPECT_EQ(StoredBytes(verbund), golden);
  const V_GlasGlasStufenVerbund back = ReadOk<V_GlasGlasStufenVerbund>(golden);
  ASSERT_NE(back.GetStufenZuschlagListe().GetElementByStufenform(3), nullptr);
  EXPECT_EQ(back.GetStufenZuschlagListe().GetElementByStufenform(3)->GetStufenBreite(1), 10.0);

  // Version 1 holds the print text count and one block. The byte 5A must arrive in the further
  // data and must not be taken for a step.
  const V_GlasGlasStufenVerbund alt =
      ReadOk<V_GlasGlasStufenVerbund>({0x47, 0x53, 0x46, 0x53, 0x01, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x5A});
  EXPECT_TRUE(alt.GetStufenZuschlagListe().IsEmpty());
  EXPECT_EQ(alt.GetWeitereDaten().bytes, Bytes{0x5A});
}

TEST(WeitereDatenLayout, RandeinfaerbungenVersion2AndVersion1) {
  // After the header and the empty print texts comes the count 2, then two records of five bytes:
  // a 32-bit kind and one byte for allowed. The line break falls inside the first record, whose
  // flag 01 stands just before the 05 of the second. The last four bytes are the empty further
  // data.
  const Bytes golden = {0x47, 0x52, 0x45, 0x53, 0x02, 0, 0, 0, 0,    0x02, 0, 0, 0, 0x01,
                        0,    0,    0,    0x01, 0x05, 0, 0, 0, 0x00, 0,    0, 0, 0};
  V_GlasRandeinfaerbungen rand;
  rand.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(1, true));
  rand.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(5, false));
  EXPECT_EQ(StoredBytes(rand), golden);
  const V_GlasRandeinfaerbungen back = ReadOk<V_GlasRandeinfaerbungen>(golden);
  ASSERT_EQ(back.GetBasisGlasArtListe().GetCount(), 2);
  // The second entry is the one that is not allowed; a reader that ignored the flag byte or set it
  // to true would fail here.
  EXPECT_FALSE(back.GetBasisGlasArtListe().GetElementByIdx(1)->IsErlaubt());

  const V_GlasRandeinfaerbungen alt =
      ReadOk<V_GlasRandeinfaerbungen>({0x47, 0x52, 0x45, 0x53, 0x01, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(alt.GetBasisGlasArtListe().IsEmpty());
  // The edge work keeps its version 1.
  EXPECT_EQ(StoredBytes(V_GlasKantenbearbeitungen())[4], 1);
}

TEST(WeitereDatenLayout, LieferantenEinstellungenVersion3OnlyWithModelSurcharges) {
  // No print texts here: the count of surcharges follows the header directly. Each record is the
  // 32-bit form, 10 here, and three rates as doubles, 5.5, 2.0 and 0.0. After the list stand the
  // empty block and one byte 0 for a product group tree that is not there.
  const Bytes golden = Join({{0x47, 0x4C, 0x45, 0x53, 0x03},
                             {0x01, 0x00, 0x00, 0x00},
                             {0x0A, 0x00, 0x00, 0x00},
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x16, 0x40},
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40},
                             Zeros(8),
                             Zeros(4),
                             {0x00}});
  V_GlasLieferantenEinstellungen settings;
  settings.GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(10, 5.5, 2.0, 0.0));
  EXPECT_EQ(StoredBytes(settings), golden);
  const V_GlasLieferantenEinstellungen back = ReadOk<V_GlasLieferantenEinstellungen>(golden);
  ASSERT_EQ(back.GetModellZuschlagListe().GetCount(), 1);
  const V_GlasModellZuschlag* z = back.GetModellZuschlagListe().GetElementByIdx(0);
  EXPECT_EQ(z->GetForm(), 10);
  EXPECT_EQ(z->GetGlasZuschlagSatz(), 5.5);
  EXPECT_EQ(z->GetSprossenZuschlagSatz(), 2.0);
  EXPECT_EQ(z->GetSandwichZuschlagSatz(), 0.0);
  // The 0 in the last byte leaves the tree null, so callers have to check the pointer before using
  // it.
  EXPECT_EQ(back.GetProduktgruppenTree(), nullptr);

  // Without surcharges the settings keep writing version 1 (and read it).
  const Bytes version1 = {0x47, 0x4C, 0x45, 0x53, 0x01, 0x01, 0x00, 0x00, 0x00, 0x77};
  const V_GlasLieferantenEinstellungen alt = ReadOk<V_GlasLieferantenEinstellungen>(version1);
  EXPECT_TRUE(alt.GetModellZuschlagListe().IsEmpty());
  // The version follows from the content: an empty surcharge list gives version 1 again, so
  // storing old settings unchanged does not alter their bytes.
  EXPECT_EQ(StoredBytes(alt), version1);
}

TEST(WeitereDatenLayout, SekundaerDichtungVersion2AndVersion1) {
  const Bytes golden = Join({{0x47, 0x53, 0x44, 0x53, 0x02},
                             Zeros(4),
                             {0x01, 0x00, 0x00, 0x00},
                             {0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                             {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                             {0x02, 0x00, 0x00, 0x00, 0x50, 0x55},
                             Zeros(4),
                             {0x01, 0x00, 0x00, 0x00, 0x42},
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F},
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x40},
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x38, 0x40},
                             Zeros(4),
                             {0x01, 0x00, 0x00, 0x00},
                             {0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                             Zeros(4)});
  V_GlasSekundaerDichtung dichtung;
  auto* pu = dichtung.GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
  pu->SetKid(V_ID(4));
  pu->SetIDDichtungZuschlagBasis(V_ID(5));
  pu->SetKeyDichtungsAusf(L"PU");
  pu->SetBestellcode(L"B");
  pu->SetMass(0.5);
  pu->SetMinSZR(8.0);
  pu->SetMaxSZR(24.0);
  // The gas kinds stand after the list of seals in the archive, which the version-1 check further
  // down relies on.
  dichtung.GetGasarten().Add(V_ID(6));
  EXPECT_EQ(StoredBytes(dichtung), golden);
  const V_GlasSekundaerDichtung back = ReadOk<V_GlasSekundaerDichtung>(golden);
  const V_GlasDichtungZuschlag* z = back.GetDichtungZuschlagListe().GetElementByKey(L"PU");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->GetMass(), 0.5);
  EXPECT_EQ(z->GetMaxSZR(), 24.0);

  // Version 1: the record without the three dimensions.
  Bytes version1 = golden;
  // The fifth byte is the version. The rest of the bytes still have the version-2 form until the
  // dimensions are cut out below.
  version1[4] = 0x01;
  // Start of the three doubles, 44: header 5, print text count 4, record count 4, two ids of 8,
  // the key "PU" with its length 6, an empty field 4, the order code "B" with its length 5. The
  // cut removes bytes 44 to 67, which are 0.5, 8.0 and 24.0. A longer key or order code in the
  // expected bytes changes the sum.
  const std::size_t dimensions = 5 + 4 + 4 + 8 + 8 + 6 + 4 + 5;
  version1.erase(version1.begin() + static_cast<long>(dimensions), version1.begin() + static_cast<long>(dimensions + 24));
  const V_GlasSekundaerDichtung alt = ReadOk<V_GlasSekundaerDichtung>(version1);
  ASSERT_EQ(alt.GetDichtungZuschlagListe().GetCount(), 1);
  // A dimension missing from version 1 reads as 0.0.
  EXPECT_EQ(alt.GetDichtungZuschlagListe().GetElementByIdx(0)->GetMass(), 0.0);
  EXPECT_EQ(alt.GetDichtungZuschlagListe().GetElementByIdx(0)->GetBestellcode(), L"B");
  // This id stands after the shortened record, so it only comes out right if the reader skipped no
  // bytes for the missing dimensions.
  EXPECT_EQ(alt.GetGasarten().GetAt(0), V_ID(6));
}

namespace {

// An archive of tag, version with no print texts, then one list of count records as record writes
// them, then the given tail.
Bytes OneList(const char* tag, std::uint8_t version, std::uint32_t count, const std::function<void(V_Archive&)>& record,
              const std::function<void(V_Archive&)>& tail, bool texteFirst = true) {
  V_Archive a;
  a.StoreHeader(MakeGlasArchiveTag(tag[0], tag[1], tag[2], tag[3]), version);
  // The supplier settings pass false for texteFirst, since their archive has no print texts before
  // the list.
  if (texteFirst) a.StoreUInt32(0);
  // The count is written as given, without a check against a cap, which is what lets the test
  // build an archive that is one record too long.
  a.StoreUInt32(count);
  for (std::uint32_t i = 0; i < count; ++i) record(a);
  tail(a);
  return a.Bytes();
}

}  // namespace

// Each new list at its cap reads; one more is refused with one report and nothing kept.
TEST(WeitereDatenLayout, CapsOfTheNewLists) {
  auto further = [](V_Archive& a) { a.StoreUInt32(0); };
  // Repeats what follows the rule list in a product: the flag, the mode, the size limits and the
  // further data. It must keep the order of the product's own archive, or the list at its cap
  // would be refused for the wrong reason.
  auto produktTail = [&](V_Archive& a) {
    a.StoreBool(false);
    a.StoreInt32(0);
    V_GlasMassgrenzen().Store(a);
    further(a);
  };
  // Each list is filled with copies of one record, so a list at its cap also shows that repeated
  // kinds, ids or thicknesses are not refused.
  auto glasart = [](V_Archive& a) { V_GlasBasisGlasArt(1, true).Store(a); };
  auto zuschlag = [](V_Archive& a) { V_GlasModellZuschlag(1, 1.0, 1.0, 1.0).Store(a); };
  auto stufe = [](V_Archive& a) { V_GlasStufenZuschlag().Store(a); };
  auto regel = [](V_Archive& a) { a.StoreID(V_ID(1)); };
  auto dicke = [](V_Archive& a) { V_GlasDicke(4.0).Store(a); };
  // These are the same 10 bytes as in the expected glass archive: two flags, the colour and an
  // empty RAL text.
  auto glasHead = [](V_Archive& a) {  // what stands between the print texts and the thickness list
    a.StoreBool(false);
    a.StoreBool(false);
    a.StoreUInt32(0);
    a.StoreString(L"");
  };
  struct Case {
    const char* what;
    std::uint32_t cap;
    std::function<Bytes(std::uint32_t)> bytes;
    // Answers true when the read succeeded or when anything is left in the list. False therefore
    // means two things at once, refused and emptied. A refusal that left entries behind would
    // answer true at the cap as well, so the count of reports is checked beside it.
    std::function<bool(const Bytes&)> read;
  };
  // The functions in the table refer to the lambdas above by reference, so the table must not
  // outlive this test body.
  const Case cases[] = {
      {"product rules", V_GlasProdukt::kMaxProduktRegeln,
       [&](std::uint32_t n) { return OneList("GPRD", 2, n, regel, produktTail); },
       [](const Bytes& b) {
         V_GlasProduktVorlage p;
         return p.SetDataFromArchive(ArchiveOf(b)) || !p.GetProduktRegeln().IsEmpty();
       }},
      {"edge colouring glass kinds", V_GlasBasisGlasArtListe::kMaxCount,
       [&](std::uint32_t n) { return OneList("GRES", 2, n, glasart, further); },
       [](const Bytes& b) {
         V_GlasRandeinfaerbungen r;
         return r.SetDataFromArchive(ArchiveOf(b)) || !r.GetBasisGlasArtListe().IsEmpty();
       }},
      {"steps", V_GlasStufenZuschlagListe::kMaxCount,
       [&](std::uint32_t n) { return OneList("GSFS", 2, n, stufe, further); },
       [](const Bytes& b) {
         V_GlasGlasStufenVerbund v;
         return v.SetDataFromArchive(ArchiveOf(b)) || !v.GetStufenZuschlagListe().IsEmpty();
       }},
      {"model surcharges", V_GlasModellZuschlagListe::kMaxCount,
       [&](std::uint32_t n) {
         // The tail is the empty block and a byte 0 for no tree, as in the expected version-3
         // archive.
         return OneList("GLES", 3, n, zuschlag, [&](V_Archive& a) {
           further(a);
           a.StoreUByte(0);
         }, false);
       },
       [](const Bytes& b) {
         V_GlasLieferantenEinstellungen l;
         return l.SetDataFromArchive(ArchiveOf(b)) || !l.GetModellZuschlagListe().IsEmpty();
       }},
      {"thicknesses", V_GlasDickeListe::kMaxCount,
       [&](std::uint32_t n) {
         // Written out by hand because further fields stand between the print texts and the count,
         // where OneList has no place for them. Nothing follows the thicknesses, so there is no
         // tail.
         V_Archive a;
         a.StoreHeader(MakeGlasArchiveTag('G', 'G', 'L', 'S'), 2);
         a.StoreUInt32(0);
         glasHead(a);
         a.StoreUInt32(n);
         for (std::uint32_t i = 0; i < n; ++i) dicke(a);
         return a.Bytes();
       },
       [](const Bytes& b) {
         V_GlasSandwich g;
         return g.SetDataFromArchive(ArchiveOf(b)) || !g.GetDickeListe().IsEmpty();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The capture ends with this block, before the next one starts, so the reports of the two
      // reads are counted apart.
      ErrorCapture errors;
      EXPECT_TRUE(c.read(c.bytes(c.cap)));
      EXPECT_EQ(errors.Count(), 0u);
    }
    ErrorCapture errors;
    // The archive is complete and differs from the accepted one only in its count and the one
    // extra record, so the cap alone decides.
    EXPECT_FALSE(c.read(c.bytes(c.cap + 1))) << "refused, and nothing kept";
    EXPECT_EQ(errors.Count(), 1u);
  }
}
