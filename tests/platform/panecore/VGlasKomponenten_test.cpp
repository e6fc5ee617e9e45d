// The component data objects of spacer bars, secondary seals, gas fillings and inner glazing bars:
// their documented archive bytes, the caps of their lists, the look-ups of their lists, and the
// exchange writers that must produce the business objects' items.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "../../bo/BoGoldenComponents2Keys.h"
#include "KomponentenTestSupport.h"
#include "PaneCoreTestSupport.h"
#include "fnd/VArchive.h"
#include "fnd/VExchange.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace komponenten_test;

}  // namespace

// The examples of platform/panecore/README.md, byte by byte.
TEST(KomponentenArchiveLayout, GasFillingExample) {
  // The bytes run: tag "GGFS", version 1, one print text, key length 2 with "de", text length 5
  // with "Argon", and a length of 0 for the further data. That makes 5 + 4 + 4 + 2 + 4 + 5 + 4 =
  // 28 bytes. Every count and length takes four bytes, lowest byte first.
  const Bytes golden = {0x47, 0x47, 0x46, 0x53, 0x01, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x64, 0x65,
                        0x05, 0x00, 0x00, 0x00, 0x41, 0x72, 0x67, 0x6F, 0x6E, 0x00, 0x00, 0x00, 0x00};
  V_GlasGasFuellung gas;
  ASSERT_TRUE(gas.SetDataFromArchive(ArchiveOf(golden)));
  V_LStringW text;
  EXPECT_TRUE(gas.GetTexte().Lookup(L"de", text));
  EXPECT_EQ(text, L"Argon");
  EXPECT_EQ(gas.GetTexte().GetCount(), 1);
  EXPECT_TRUE(gas.GetWeitereDaten().bytes.empty());
  // The gas filling is written back in the version it was read in, so the input itself is the
  // expected output. The spacer bar below differs, because it reads version 1 but stores version
  // 2.
  EXPECT_EQ(StoredBytes(gas), golden);
}

// Reads a version 1 archive into a fresh bar, checks each decoded value, then derives the expected
// version 2 bytes from the same input by patching it. A change to either layout must keep the
// version 1 bytes readable.
TEST(KomponentenArchiveLayout, SpacerBarExample) {
  const Bytes golden = {0x47, 0x41, 0x48, 0x53, 0x01,                          // "GAHS", version 1
                        0x00, 0x00, 0x00, 0x00,                                // no print texts
                        0x01, 0x00, 0x00, 0x00,                                // one colour
                        0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,        // kid 7
                        0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,        // colour base 9
                        0x02, 0x00, 0x00, 0x00, 0x53, 0x57,                    // "SW"
                        0x00, 0x00, 0x00, 0x00,                                // ""
                        0x04, 0x00, 0x00, 0x00, 0x39, 0x30, 0x30, 0x35,        // "9005"
                        0xFF, 0x00, 0x00, 0x00,                                // colour value
                        0x01, 0x00, 0x00, 0x00,                                // one psi value
                        0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,        // kinds 2 and 2
                        0x7B, 0x14, 0xAE, 0x47, 0xE1, 0x7A, 0xA4, 0x3F,        // 0.04
                        0x00, 0x00, 0x00, 0x00,                                // no cavity widths
                        0x00, 0x00, 0x00, 0x00};                               // no further data
  V_GlasAbstandshalter bar;
  ASSERT_TRUE(bar.SetDataFromArchive(ArchiveOf(golden)));
  // The count is asserted, not just expected, because the next line takes element 0 and the checks
  // after it dereference that pointer.
  ASSERT_EQ(bar.GetSZRFarbeListe().GetCount(), 1);
  const V_GlasSZRFarbe* farbe = bar.GetSZRFarbeListe().GetElementByIdx(0);
  EXPECT_EQ(farbe->GetKid(), V_ID(7));
  EXPECT_EQ(farbe->GetIDAbstHalterFarbBasis(), V_ID(9));
  EXPECT_EQ(farbe->GetFarbText(), L"SW");
  EXPECT_TRUE(farbe->GetBezeichnung().IsEmpty());
  EXPECT_EQ(farbe->GetRALFarbe(), L"9005");
  // The four stored bytes FF 00 00 00 read lowest byte first give 0x000000FF. In the opposite byte
  // order the value would be 0xFF000000.
  EXPECT_EQ(farbe->GetFarbWert(), 0xFFu);
  ASSERT_EQ(bar.GetPSIWertListe().GetCount(), 1);
  const V_GlasPSIWert* psi = bar.GetPSIWertListe().GetElementByIdx(0);
  EXPECT_EQ(psi->GetMaterialArt(), AT_MaterialArt_2);
  EXPECT_EQ(psi->GetProduktAufbauArt(), AT_ProduktAufbauArt_Zweifach);
  EXPECT_DOUBLE_EQ(psi->GetPSIWert(), 0.04);
  EXPECT_TRUE(bar.GetSZRDickeListe().IsEmpty());
  EXPECT_FALSE(bar.IsDruckVarErlaubt());
  // Stored again, it is the same bar in version 2: the colour with no print texts and no price
  // group, the mark of the pressure variant before the further data.
  Bytes version2 = golden;
  // Byte 4 follows the four tag characters and holds the version.
  version2[4] = 0x02;
  // The last four bytes are the empty further data's length, so inserting at end minus 4 puts the
  // one-byte pressure mark directly in front of it, after the count of cavity widths.
  version2.insert(version2.end() - 4, 0x00);
  // Offset just past the only colour: header 5, print text count 4, colour count 4, two kids of 8,
  // "SW" 6, the empty text 4, "9005" 8 and the colour value 4, together 51. It counts from the
  // front, so the byte already inserted near the end does not move it.
  const std::size_t afterColour = 5 + 4 + 4 + 8 + 8 + 6 + 4 + 8 + 4;
  // The twelve zero bytes are two fields: a four-byte count of print texts and an eight-byte price
  // group kid. With the pressure mark the archive grows by 13 bytes, from 79 to 92.
  version2.insert(version2.begin() + static_cast<long>(afterColour), 12, 0x00);
  EXPECT_EQ(StoredBytes(bar), version2);
}

namespace {

// An archive of the given tag (at the class's current version) whose print texts are empty, followed by
// the fields that fill writes.
Bytes ArchiveWith(char a, char b, char c, char d, const std::function<void(V_Archive&)>& fill) {
  // The header must carry the version whose fields the callback writes. The callbacks use the
  // classes' own Store methods, which write the current form, so a spacer or seal archive headed
  // as version 1 would be read with the wrong field widths.
  V_Archive archive;
  const std::uint32_t tag = MakeGlasArchiveTag(a, b, c, d);
  const bool version2 =
      tag == V_GlasAbstandshalter::kArchiveFormat.tag || tag == V_GlasSekundaerDichtung::kArchiveFormat.tag;
  // Spacer and seal archives get version 2, all other tags version 1. A class whose format moves
  // on has to be added to the condition above, or its cases would build archives of the old
  // version.
  archive.StoreHeader(tag, version2 ? 2 : 1);
  // This is the count of print texts, which comes straight after the header, so the callbacks
  // start with the fields behind it.
  archive.StoreUInt32(0);
  fill(archive);
  return archive.Bytes();
}

// Writes the count and then exactly that many default colours. Because the records really are
// there, a refusal at 4097 comes from the cap and not from an archive that ends too early.
void StoreSZRFarben(V_Archive& archive, std::uint32_t count) {
  archive.StoreUInt32(count);
  for (std::uint32_t i = 0; i < count; ++i) V_GlasSZRFarbe().Store(archive);
}

// Stores a default colour into an archive of its own, overwrites its two mark bytes and appends
// the result byte by byte. The detour allows mark values such as 2 or 0xFF, which a bool in the
// object could not hold.
void StoreInSprossenFarbe(V_Archive& archive, std::uint8_t zweifarbig, std::uint8_t standard) {
  V_GlasInSprossenFarbe farbe;
  V_Archive record;
  farbe.Store(record);
  Bytes bytes = record.Bytes();
  // The offset comes to 8 + 8 + 16 + 4 + 4 = 40, so bytes 40 and 41 are replaced. It holds only
  // while the four texts are empty, each being just a four-byte length, and while the fields
  // before the marks keep their order. A new field in front of them must be added here.
  const std::size_t marks = 8 + 8 + 4 * 4 + 4 + 4;  // kids, four empty texts, two colour values
  bytes[marks] = zweifarbig;
  bytes[marks + 1] = standard;
  for (std::uint8_t byte : bytes) archive.StoreUByte(byte);
}

}  // namespace

// Counts, caps and marks beyond what the generic archive suite covers.
TEST(KomponentenArchiveLayout, ListCapsAndMarks) {
  // Closes an archive with a zero length for the further data, the last field of these layouts.
  // Without it an otherwise correct archive would end too early.
  auto further = [](V_Archive& archive) { archive.StoreUInt32(0); };
  struct Case {
    const char* what;
    Bytes bytes;
    std::function<bool(const V_ArchiveRef&)> read;
    bool accepted;
  };
  // Each reader fills a fresh temporary object, so no case can see data left by another one.
  auto spacer = [](const V_ArchiveRef& a) { return V_GlasAbstandshalter().SetDataFromArchive(a); };
  auto seal = [](const V_ArchiveRef& a) { return V_GlasSekundaerDichtung().SetDataFromArchive(a); };
  auto bar = [](const V_ArchiveRef& a) { return V_GlasInSprosse().SetDataFromArchive(a); };
  auto gas = [](const V_ArchiveRef& a) { return V_GlasGasFuellung().SetDataFromArchive(a); };
  // Writes the fields of a version 2 spacer bar in their fixed order; only the number of colours
  // varies. Everything else is empty but present, which leaves that number as the only possible
  // ground for refusal.
  auto spacerWith = [&](V_Archive& a, std::uint32_t farben) {
    StoreSZRFarben(a, farben);
    a.StoreUInt32(0);  // no psi values
    a.StoreUInt32(0);  // no cavity widths
    a.StoreBool(false);  // no pressure variant
    further(a);
  };
  // Builds a glazing bar archive with one colour whose two marks are given as raw bytes. The list
  // after the colour is empty.
  auto barWithMarks = [&](std::uint8_t zweifarbig, std::uint8_t standard) {
    return ArchiveWith('G', 'S', 'P', 'S', [&](V_Archive& a) {
      a.StoreString(L"");
      a.StoreUInt32(1);
      StoreInSprossenFarbe(a, zweifarbig, standard);
      a.StoreUInt32(0);
      further(a);
    });
  };
  // Builds a seal archive with one surcharge entry and a chosen number of gas kinds, so the two
  // limits can be tried one at a time while the other value stays at 0.
  auto sealWith = [&](std::uint32_t gasarten, std::size_t zuschlagBytes) {
    return ArchiveWith('G', 'S', 'D', 'S', [&](V_Archive& a) {
      a.StoreUInt32(1);
      V_GlasDichtungZuschlag zuschlag;
      // A block filled with 0x5A does not begin with the surcharge tag "GSDZ", so it counts as a
      // block of another form and is kept unread. That leaves its size as the only thing the
      // archive reader can object to.
      zuschlag.SetZuschlagDaten(Bytes(zuschlagBytes, 0x5A));
      zuschlag.Store(a);
      a.StoreUInt32(gasarten);
      // The IDs run from 1 upwards and no two are alike, so the number of gas kinds is the same
      // whether or not repeats are counted.
      for (std::uint32_t i = 0; i < gasarten; ++i) a.StoreID(V_ID(i + 1));
      further(a);
    });
  };
  // The limits come in pairs, the largest accepted size and the first refused one: 4096 and 4097
  // list entries, kMaxZuschlagBytes and one byte more. Accepting the lower case shows that the
  // archive built here is otherwise well formed.
  const Case cases[] = {
      {"4096 spacer colours",
       ArchiveWith('G', 'A', 'H', 'S', [&](V_Archive& a) { spacerWith(a, 4096); }),
       spacer, true},
      {"4097 spacer colours",
       ArchiveWith('G', 'A', 'H', 'S', [&](V_Archive& a) { spacerWith(a, 4097); }),
       spacer, false},
      {"marks 0 and 1", barWithMarks(0, 1), bar, true},
      {"two-colour mark 2", barWithMarks(2, 0), bar, false},
      {"default mark 0xFF", barWithMarks(0, 0xFF), bar, false},
      {"4096 gas kinds", sealWith(4096, 0), seal, true},
      {"4097 gas kinds", sealWith(4097, 0), seal, false},
      {"surcharge of 1 MiB", sealWith(0, V_GlasDichtungZuschlag::kMaxZuschlagBytes), seal, true},
      {"surcharge over 1 MiB", sealWith(0, V_GlasDichtungZuschlag::kMaxZuschlagBytes + 1), seal, false},
      {"further data over 8 MiB",
       ArchiveWith('G', 'G', 'F', 'S',
                   [&](V_Archive& a) {
                     // One byte more than kMaxBytes. Gas fillings have no other field between the
                     // print texts and the further data, so nothing else is written.
                     const Bytes big(V_GlasWeitereDaten::kMaxBytes + 1, 1);
                     a.StoreBytes(big.data(), big.size());
                   }),
       gas, false},
      {"a spacer archive read as a seal", ArchiveWith('G', 'A', 'H', 'S', [&](V_Archive& a) {
         // This is a complete spacer archive without colours. Both classes are at version 2, so
         // the version cannot cause the refusal and the tag has to.
         spacerWith(a, 0);
       }),
       seal, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ErrorCapture errors;
    EXPECT_EQ(c.read(ArchiveOf(c.bytes)), c.accepted);
    // A refusal must report once, not once per nested reader, and an accepted archive must report
    // nothing. The capture is created anew in each pass, so the counts do not add up over the
    // cases.
    EXPECT_EQ(errors.Count(), c.accepted ? 0u : 1u);
  }
}

// The look-ups are compared by address with GetElementByIdx, which shows that they hand out the
// list's own entry and not merely one with equal values. The filled bar has colour 301 with base
// 901 and colour 302 with base 902.
TEST(KomponentenListen, SpacerColoursAndPsiValues) {
  V_GlasAbstandshalter bar = MakeAbstandshalter();
  FillContent(bar);
  const V_GlasSZRFarbeListe& farben = bar.GetSZRFarbeListe();
  EXPECT_EQ(farben.GetElementByKid(V_ID(302)), farben.GetElementByIdx(1));
  EXPECT_EQ(farben.GetElementByAbstHalterFarbeKid(V_ID(901)), farben.GetElementByIdx(0));
  EXPECT_EQ(farben.GetElementByKey(L"WS"), farben.GetElementByIdx(1));
  // Kids and colour bases are different keys: a colour base is not found as a kid, nor the reverse.
  EXPECT_EQ(farben.GetElementByKid(V_ID(901)), nullptr);
  EXPECT_EQ(farben.GetElementByAbstHalterFarbeKid(V_ID(301)), nullptr);
  EXPECT_EQ(farben.GetElementByKey(L"sw"), nullptr);  // exact
  // An empty key finds nothing. It does not stand for the first or the standard colour, unlike the
  // invalid kid further down.
  EXPECT_EQ(farben.GetElementByKey(L""), nullptr);
  EXPECT_EQ(V_GlasSZRFarbeListe().GetElementByKid(V_ID(301)), nullptr);

  // The colour base of a colour kid; an invalid kid stands for the standard colour (kid 301).
  EXPECT_EQ(bar.GetIDAbstHalterFarbBasis(V_ID(302)), V_ID(902));
  // Traced: the invalid kid is replaced by the standard colour's kid 301, whose entry at index 0
  // has the colour base 901.
  EXPECT_EQ(bar.GetIDAbstHalterFarbBasis(V_ID()), V_ID(901));
  // Only an invalid kid falls back to the standard colour. A valid kid that is not in the list,
  // such as 999, gives an invalid answer.
  EXPECT_FALSE(bar.GetIDAbstHalterFarbBasis(V_ID(999)).IsValid());
  // The setter and the getter of this name are no pair. The setter takes the kid of the standard
  // colour, while the getter used here maps a colour kid to that colour's base.
  bar.SetIDAbstHalterFarbBasis(V_ID(777));  // a standard colour the list lacks
  // The fallback now leads to kid 777, which no entry has, and the search ends there without
  // trying the first colour.
  EXPECT_FALSE(bar.GetIDAbstHalterFarbBasis(V_ID()).IsValid());

  const V_GlasPSIWertListe& psi = bar.GetPSIWertListe();
  EXPECT_EQ(psi.GetElementByMuster(AT_MaterialArt_5, AT_ProduktAufbauArt_Dreifach), psi.GetElementByIdx(1));
  EXPECT_EQ(psi.GetElementByMuster(AT_MaterialArt_2, AT_ProduktAufbauArt_Zweifach), psi.GetElementByIdx(0));
  // Material 2 and the triple build-up each occur in the list, but in different entries. An entry
  // matches only when both of its kinds do, so the crossed pairs find nothing.
  EXPECT_EQ(psi.GetElementByMuster(AT_MaterialArt_2, AT_ProduktAufbauArt_Dreifach), nullptr);
  EXPECT_EQ(psi.GetElementByMuster(AT_MaterialArt_5, AT_ProduktAufbauArt_Zweifach), nullptr);

  // Widths 12, 16, 14: exact look-up, and the width to use instead of one that is not listed.
  const V_GlasSZRDickeListe& dicken = bar.GetSZRDickeListe();
  // The list is kept in the order of entry and not sorted: width 14 is found at index 2, behind
  // 16.
  EXPECT_EQ(dicken.GetElementByDicke(14.0), dicken.GetElementByIdx(2));
  EXPECT_EQ(dicken.GetElementByDicke(15.0), nullptr);
  // One look-up with its expected answer: the width asked for and the listed width to be used in
  // its place.
  struct Save {
    double requested;
    double used;
  };
  // The nearest listed width wins, and a tie goes to the larger one. For 12.9 the distances are
  // 0.9 to 12 and 1.1 to 14, so 12 is used; 13 lies midway and gives 14, and 15 gives 16. List
  // order does not decide ties, as 14 comes after 12 while 16 comes before 14. Requests outside
  // the range get the end nearest to them, so 4 and -1 give 12 and 40 gives 16.
  for (const Save& c : {Save{16.0, 16.0}, Save{13.0, 14.0}, Save{12.9, 12.0}, Save{15.0, 16.0}, Save{4.0, 12.0},
                        Save{40.0, 16.0}, Save{-1.0, 12.0}}) {
    SCOPED_TRACE(c.requested);
    const V_GlasSZRDicke* entry = dicken.GetElementBySaveDicke(c.requested);
    ASSERT_NE(entry, nullptr);
    EXPECT_DOUBLE_EQ(entry->GetDicke(), c.used);
  }
  // NaN has no distance to compare, since every ordered comparison with it is false. It must yield
  // null and not whichever entry the search happened to start with.
  EXPECT_EQ(dicken.GetElementBySaveDicke(std::nan("")), nullptr);
  EXPECT_EQ(V_GlasSZRDickeListe().GetElementBySaveDicke(16.0), nullptr);
}

TEST(KomponentenListen, SealSurcharges) {
  V_GlasSekundaerDichtung seal = MakeSekundaerDichtung();
  FillContent(seal);
  const V_GlasDichtungZuschlagListe& liste = seal.GetDichtungZuschlagListe();
  // The standard surcharge is held as a kid of the seal's own list, here 402, and leads to the
  // entry with the key "PU".
  EXPECT_EQ(liste.GetElementByKid(seal.GetIDStandardDichtungZuschlag())->GetKeyDichtungsAusf(), L"PU");
  EXPECT_EQ(liste.GetElementByDichtungsAusfKid(V_ID(703)), liste.GetElementByIdx(1));
  EXPECT_EQ(liste.GetElementByKey(L"SI"), liste.GetElementByIdx(1));
  // 702 is the execution base of the standard entry and 402 is its kid. Each look-up searches its
  // own key only, so the swapped values find nothing.
  EXPECT_EQ(liste.GetElementByKid(V_ID(702)), nullptr);
  EXPECT_EQ(liste.GetElementByDichtungsAusfKid(V_ID(402)), nullptr);
  EXPECT_EQ(liste.GetElementByKey(L"pu"), nullptr);
  EXPECT_TRUE(seal.GetGasarten().Contains(V_ID(802)));
  // The execution base of a surcharge kid; an invalid kid stands for the standard surcharge (402).
  EXPECT_EQ(seal.GetIDDichtungZuschlagBasis(V_ID(403)), V_ID(703));
  // Traced: the invalid kid becomes the standard surcharge 402, whose entry has the execution base
  // 702.
  EXPECT_EQ(seal.GetIDDichtungZuschlagBasis(V_ID()), V_ID(702));
  // 703 is an execution base handed in as if it were a surcharge kid. It is valid but not listed
  // as a kid, so the answer is invalid and not the standard's base.
  EXPECT_FALSE(seal.GetIDDichtungZuschlagBasis(V_ID(703)).IsValid());
}

TEST(KomponentenListen, BarColoursAndThicknesses) {
  V_GlasInSprosse bar = MakeInSprosse();
  FillContent(bar);
  const V_GlasInSprossenFarbeListe& farben = bar.GetInSprossenFarbeListe();
  // The standard colour's key comes from the colour of the bar's system colour.
  const V_GlasInSprossenFarbe* standard = farben.GetElementBySprossenFarbeKid(bar.GetIDSprossenFarbe());
  // Everything below reads through this pointer, so a failed look-up has to end the test here.
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->GetFarbText(), L"WEISS");
  EXPECT_EQ(farben.GetElementBySprossenFarbeKid(V_ID(1604)), nullptr);  // an own kid is no system colour
  EXPECT_EQ(farben.GetElementByKid(V_ID(1605)), farben.GetElementByIdx(1));
  EXPECT_EQ(farben.GetElementByKey(L"GOLD"), farben.GetElementByIdx(1));
  EXPECT_EQ(farben.GetElementByKey(L"Gold"), nullptr);

  const V_GlasInSprossenDickeListe& dicken = bar.GetInSprossenDickeListe();
  EXPECT_EQ(dicken.GetElementByDicke(10.0), dicken.GetElementByIdx(1));
  EXPECT_DOUBLE_EQ(dicken.GetElementByDicke(8.0)->GetMaxSZR(), 16.0);
  EXPECT_EQ(dicken.GetElementByDicke(9.0), nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Exchange writers: the business object's keys, types and version, and values it reads back.

namespace {

// Ties a writer to what it must produce: the expected keys with their types, in order, and the
// version of the entry. The write function hides which data object is behind it, so the tests can
// loop over all three.
struct WriterCase {
  const char* what;
  std::function<bool(V_ExchangeItemClass*)> write;
  // This is a reference, not a copy, so the key vector has to outlive the case.
  const std::vector<ComponentKey>& keys;
  int version;
};

// The objects are static because the returned functions use them after this function has ended.
// Being static they need no capture, and they are built and filled only on the first call.
std::vector<WriterCase> WriterCases() {
  static const V_GlasAbstandshalter spacer = [] {
    auto o = MakeAbstandshalter();
    FillContent(o);
    return o;
  }();
  static const V_GlasSekundaerDichtung seal = [] {
    auto o = MakeSekundaerDichtung();
    FillContent(o);
    return o;
  }();
  static const V_GlasInSprosse bar = [] {
    auto o = MakeInSprosse();
    FillContent(o);
    return o;
  }();
  return {
      {"spacer bar", [](V_ExchangeItemClass* i) { return spacer.ToExchangeItem(i, nullptr); }, AbstandshalterKeys(), 3},
      {"secondary seal", [](V_ExchangeItemClass* i) { return seal.ToExchangeItem(i, nullptr); },
       SekundaerDichtungKeys(), 2},
      {"inner glazing bar", [](V_ExchangeItemClass* i) { return bar.ToExchangeItem(i, nullptr); }, InSprosseKeys(), 1},
  };
}

// Looks a value up by key and records a failure when it is missing. It returns a reference, so an
// ASSERT, which needs a void function, cannot be used. A static null value stands in, letting the
// calling check go on without dereferencing a null pointer.
const V_ExchangeValue& ValueOf(const V_ExchangeItemClass& item, const wchar_t* key) {
  const V_ExchangeValue* value = item.GetItemValue(key);
  EXPECT_NE(value, nullptr) << V_LStringW(key).ToUtf8();
  static const V_ExchangeValue none(L"none", X_String());
  return value != nullptr ? *value : none;
}

}  // namespace

TEST(KomponentenExchange, WritersUseTheBusinessObjectsKeysTypesAndVersion) {
  for (const WriterCase& c : WriterCases()) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass item(L"bo");
    ErrorCapture errors;
    ASSERT_TRUE(c.write(&item));
    EXPECT_EQ(errors.Count(), 0u);
    EXPECT_TRUE(item.HasVersionEntry());
    EXPECT_EQ(item.GetVersionEntry(), c.version);
    // Equal counts are asserted first, because the loop uses one index for both the item and the
    // key list.
    ASSERT_EQ(item.GetCount(), static_cast<int>(c.keys.size()));
    for (int i = 0; i < item.GetCount(); ++i) {
      SCOPED_TRACE(i);
      const V_ExchangeValue* value = item.GetAt(i)->GetExchangeValue();
      ASSERT_NE(value, nullptr);  // values only, no sub-items
      // Keys are compared by position, so a writer that puts out the right keys in another order
      // fails as well.
      EXPECT_EQ(value->GetName(), c.keys[static_cast<std::size_t>(i)].key);
      EXPECT_EQ(value->GetDataType(), c.keys[static_cast<std::size_t>(i)].type);
      EXPECT_FALSE(value->IsNull());  // every value of a filled object is there
    }
  }
}

// With no item to fill, a writer must return false and report exactly once, without touching the
// null pointer.
TEST(KomponentenExchange, WritersRefuseAMissingItem) {
  for (const WriterCase& c : WriterCases()) {
    SCOPED_TRACE(c.what);
    ErrorCapture errors;
    EXPECT_FALSE(c.write(nullptr));
    EXPECT_EQ(errors.Count(), 1u);
  }
}

TEST(KomponentenExchange, WritersIgnoreTheShortExportFlag) {
  // The upgrade's round trip needs the archive whatever context it passes.
  V_ExchangeContainerInfo kurz(true);
  V_GlasAbstandshalter spacer = MakeAbstandshalter();
  V_GlasSekundaerDichtung seal = MakeSekundaerDichtung();
  V_GlasInSprosse bar = MakeInSprosse();
  V_ExchangeItemClass a(L"bo");
  V_ExchangeItemClass b(L"bo");
  V_ExchangeItemClass c(L"bo");
  ASSERT_TRUE(spacer.ToExchangeItem(&a, &kurz));
  ASSERT_TRUE(seal.ToExchangeItem(&b, &kurz));
  ASSERT_TRUE(bar.ToExchangeItem(&c, &kurz));
  // The objects were not given any list content, yet the archive value has to be there too.
  for (const V_ExchangeItemClass* item : {&a, &b, &c}) EXPECT_NE(item->GetItemValue(L"archiv"), nullptr);
}

// Checks the single values, then reads the archive value into a fresh bar and compares the
// contents. The lists travel only in the archive; the other keys carry plain values.
TEST(KomponentenExchange, SpacerBarValuesAndArchive) {
  V_GlasAbstandshalter spacer = MakeAbstandshalter();
  FillContent(spacer);
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(spacer.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(ValueOf(item, L"kid").GetKidValue(), V_ID(101));
  EXPECT_EQ(ValueOf(item, L"id_lieferant").GetKidValue(), V_ID(5));
  EXPECT_EQ(ValueOf(item, L"kurzbez").GetStringValue(), L"KURZ\u00C4");
  EXPECT_EQ(ValueOf(item, L"langbez").GetStringValue(), L"Lange Bezeichnung");
  EXPECT_TRUE(ValueOf(item, L"aktiv").GetBoolValue());
  EXPECT_EQ(ValueOf(item, L"id_absthalterbasis").GetKidValue(), V_ID(201));
  // This is the standard colour's own kid 301, not its colour base 901, although the key's name
  // suggests the base. The key text "SW" in the next check belongs to the same colour.
  EXPECT_EQ(ValueOf(item, L"id_absthalterfarbbasis").GetKidValue(), V_ID(301));
  EXPECT_EQ(ValueOf(item, L"key_absthalterfarbbasis").GetStringValue(), L"SW");
  EXPECT_DOUBLE_EQ(ValueOf(item, L"hoehe").GetDoubleValue(), 6.5);
  EXPECT_TRUE(ValueOf(item, L"druckausgleichaktiv").GetBoolValue());
  EXPECT_EQ(ValueOf(item, L"lieferzeit").GetInt32Value(), 14);
  EXPECT_EQ(ValueOf(item, L"dickentext").GetStringValue(), L"/12/14/16/");
  EXPECT_EQ(ValueOf(item, L"preisbezug").GetInt32Value(), 2);
  EXPECT_EQ(ValueOf(item, L"bezeichnungt").GetStringValue(), L"Text");

  V_GlasAbstandshalter back;
  ASSERT_TRUE(back.SetDataFromArchive(ValueOf(item, L"archiv").GetBlobValue()));
  EXPECT_TRUE(SameContent(back, spacer));
}

TEST(KomponentenExchange, SealValuesAndArchive) {
  V_GlasSekundaerDichtung seal = MakeSekundaerDichtung();
  FillContent(seal);
  // Setting the flag to false makes it possible to tell a stored false from a value left out:
  // below it must read as false and still not be null.
  seal.SetAktiv(false);
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(seal.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(ValueOf(item, L"kid").GetKidValue(), V_ID(102));
  EXPECT_FALSE(ValueOf(item, L"aktiv").GetBoolValue());
  EXPECT_FALSE(ValueOf(item, L"aktiv").IsNull());
  EXPECT_EQ(ValueOf(item, L"id_dichtungbasis").GetKidValue(), V_ID(202));
  EXPECT_EQ(ValueOf(item, L"lieferzeit").GetInt32Value(), 14);
  EXPECT_EQ(ValueOf(item, L"id_standardzuschlag").GetKidValue(), V_ID(402));
  EXPECT_EQ(ValueOf(item, L"key_standardzuschlag").GetStringValue(), L"PU");
  EXPECT_EQ(ValueOf(item, L"bezeichnungt").GetStringValue(), L"Text");
  EXPECT_TRUE(ValueOf(item, L"uvschutz").GetBoolValue());
  EXPECT_EQ(ValueOf(item, L"id_preisgruppe").GetKidValue(), V_ID(502));

  V_GlasSekundaerDichtung back;
  ASSERT_TRUE(back.SetDataFromArchive(ValueOf(item, L"archiv").GetBlobValue()));
  EXPECT_TRUE(SameContent(back, seal));
}

TEST(KomponentenExchange, BarValuesAndArchive) {
  V_GlasInSprosse bar = MakeInSprosse();
  FillContent(bar);
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(bar.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(ValueOf(item, L"kid").GetKidValue(), V_ID(104));
  EXPECT_EQ(ValueOf(item, L"id_sprbasis").GetKidValue(), V_ID(204));
  EXPECT_EQ(ValueOf(item, L"id_sprparam").GetKidValue(), V_ID(304));
  // Here the value is the kid of the system colour, 604, which GetElementBySprossenFarbeKid
  // resolves within the bar's list. The spacer bar differs, as its standard colour is given by the
  // entry's own kid.
  EXPECT_EQ(ValueOf(item, L"id_sprfarbe").GetKidValue(), V_ID(604));
  EXPECT_EQ(ValueOf(item, L"key_sprfarbe").GetStringValue(), L"WEISS");
  EXPECT_DOUBLE_EQ(ValueOf(item, L"breite").GetDoubleValue(), 18.0);
  EXPECT_EQ(ValueOf(item, L"lieferzeit").GetInt32Value(), 14);
  EXPECT_EQ(ValueOf(item, L"dickentext").GetStringValue(), L"/8/10/");

  V_GlasInSprosse back;
  ASSERT_TRUE(back.SetDataFromArchive(ValueOf(item, L"archiv").GetBlobValue()));
  EXPECT_TRUE(SameContent(back, bar));
}

// What a NULL column became in the data object goes back as null where the plain value tells:
// an invalid kid, and an empty text of a column that allows NULL. Texts of NOT NULL columns stay
// empty texts, so the row is not refused for a missing value it had.
TEST(KomponentenExchange, EmptyValuesOfNullableColumnsGoBackAsNull) {
  // Names a key and whether an object left at its defaults must write null for it.
  struct Expect {
    const wchar_t* key;
    bool null;
  };
  struct Case {
    const char* what;
    std::function<bool(V_ExchangeItemClass*)> write;
    std::vector<Expect> expect;
  };
  // Numbers and flags are expected as values even at their defaults, because a plain 0 or false
  // does not tell whether the column was NULL. For texts the column decides: kurzbez and langbez
  // stay empty texts, while bezeichnungt and dickentext become null. The archive is always
  // written, even for an empty object.
  const Case cases[] = {
      {"spacer bar",
       [](V_ExchangeItemClass* i) { return V_GlasAbstandshalter().ToExchangeItem(i, nullptr); },
       {{L"kid", true},
        {L"id_lieferant", true},
        {L"kurzbez", false},
        {L"langbez", false},
        {L"aktiv", false},
        {L"id_absthalterbasis", true},
        {L"id_absthalterfarbbasis", true},
        {L"key_absthalterfarbbasis", true},
        {L"hoehe", false},
        {L"druckausgleichaktiv", false},
        {L"lieferzeit", false},
        {L"dickentext", true},
        {L"preisbezug", false},
        {L"bezeichnungt", true},
        {L"archiv", false}}},
      {"secondary seal",
       [](V_ExchangeItemClass* i) { return V_GlasSekundaerDichtung().ToExchangeItem(i, nullptr); },
       {{L"kid", true},
        {L"kurzbez", false},
        {L"langbez", false},
        {L"id_dichtungbasis", true},
        {L"id_standardzuschlag", true},
        {L"key_standardzuschlag", true},
        {L"bezeichnungt", true},
        {L"uvschutz", false},
        {L"id_preisgruppe", true}}},
      {"inner glazing bar",
       [](V_ExchangeItemClass* i) { return V_GlasInSprosse().ToExchangeItem(i, nullptr); },
       {{L"kurzbez", false},
        {L"bezeichnungt", true},
        {L"id_sprbasis", true},
        {L"id_sprparam", true},
        {L"id_sprfarbe", true},
        {L"key_sprfarbe", true},
        {L"breite", false},
        {L"dickentext", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass item(L"bo");
    ASSERT_TRUE(c.write(&item));
    for (const Expect& e : c.expect) {
      SCOPED_TRACE(V_LStringW(e.key).ToUtf8());
      EXPECT_EQ(ValueOf(item, e.key).IsNull(), e.null);
    }
    // Not being null is not enough for this column; the value has to be the empty text itself.
    EXPECT_EQ(ValueOf(item, L"kurzbez").GetStringValue(), L"");
  }
}

// ---------------------------------------------------------------------------------------------------
// The class-name registries of the colour bases and the component bases.

namespace {

// Checks the dynamic type of a created colour. The assertion leaves only this helper, so after a
// null result the calling test still runs its remaining checks.
template <class Kind>
void ExpectKind(const std::unique_ptr<V_GlasFarbBasis>& made) {
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<Kind*>(made.get()), nullptr);
}

}  // namespace

TEST(KlassenBasis, ColourKindsByClassName) {
  // The stored names, written from the kinds' documentation.
  EXPECT_EQ(V_GlasGlasFarbe::GetClassNameDef(), L"V_GlasGlasFarbe");
  EXPECT_EQ(V_GlasProfilFarbe::GetClassNameDef(), L"V_GlasProfilFarbe");
  // The comparison is by position, so the registry's order is fixed here along with its content.
  EXPECT_EQ(V_GlasFarbBasisListe::GetClassNames(), Names({L"V_GlasGlasFarbe", L"V_GlasProfilFarbe"}));
  ExpectKind<V_GlasGlasFarbe>(V_GlasFarbBasisListe::CreateItemByClassName(L"V_GlasGlasFarbe"));
  ExpectKind<V_GlasProfilFarbe>(V_GlasFarbBasisListe::CreateItemByClassName(L"V_GlasProfilFarbe"));
  auto profil = V_GlasFarbBasisListe::CreateItemByClassName(V_GlasProfilFarbe::GetClassNameDef());
  ASSERT_NE(profil, nullptr);
  EXPECT_EQ(profil->ClassName(), L"V_GlasProfilFarbe");
  // A copy keeps its kind and values.
  profil->SetKurzBez(L"RAL9016");
  // CreateCopy hands over a new object that the caller must delete, hence the unique_ptr around
  // it. The copy is made through the base class and still has to come out as the derived kind.
  std::unique_ptr<V_GlasFarbBasis> copy(profil->CreateCopy());
  EXPECT_NE(dynamic_cast<V_GlasProfilFarbe*>(copy.get()), nullptr);
  EXPECT_EQ(copy->GetKurzBez(), L"RAL9016");
}

TEST(KlassenBasis, ComponentKindsByClassName) {
  // Pairs a stored name with a test for the class it must create. The pointer is checked with a
  // dynamic_cast, since ClassName alone would not prove which class was built.
  struct Case {
    V_LStringW stored;
    std::function<bool(const V_GlasKomponentenBasis*)> isKind;
  };
  // The stored names, written from the kinds' documentation: at most 20 characters each.
  const Case cases[] = {
      {L"V_GlasDichtungAusfBa", [](auto* b) { return dynamic_cast<const V_GlasDichtungAusfBasis*>(b) != nullptr; }},
      {L"V_GlasGasartBasis", [](auto* b) { return dynamic_cast<const V_GlasGasartBasis*>(b) != nullptr; }},
      {L"V_GlasOrnamentBasis", [](auto* b) { return dynamic_cast<const V_GlasOrnamentBasis*>(b) != nullptr; }},
      {L"V_GlasDichtungBasis", [](auto* b) { return dynamic_cast<const V_GlasDichtungBasis*>(b) != nullptr; }},
      {L"V_GlasSprossenBasis", [](auto* b) { return dynamic_cast<const V_GlasSprossenBasis*>(b) != nullptr; }},
      {L"V_GlasSprossenParamB", [](auto* b) { return dynamic_cast<const V_GlasSprossenParamBasis*>(b) != nullptr; }},
      {L"V_GlasAbstHalterBas", [](auto* b) { return dynamic_cast<const V_GlasAbstandshalterBasis*>(b) != nullptr; }},
  };
  std::vector<V_LStringW> names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.ToUtf8());
    EXPECT_LE(c.stored.GetLength(), 20);
    auto made = V_GlasKomponentenBasisListe::CreateItemByClassName(c.stored);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(c.isKind(made.get()));
    // The object answers with the stored name, which may be shorter than its C++ class name, so
    // writing it out and creating from it again reaches the same kind.
    EXPECT_EQ(made->ClassName(), c.stored);
    names.push_back(c.stored);
  }
  // The names were collected in the order of the table, so this checks order and completeness at
  // once. A newly registered kind fails here until the table has it too.
  EXPECT_EQ(V_GlasKomponentenBasisListe::GetClassNames(), names);
  EXPECT_EQ(V_GlasSprossenBasis::GetClassNameDef(), L"V_GlasSprossenBasis");
  // The stored name is a shortened spelling and not the class name cut off. Cut to 20 characters,
  // V_GlasAbstandshalterBasis would read V_GlasAbstandshalter, which is the class of the spacer
  // bar.
  EXPECT_EQ(V_GlasAbstandshalterBasis::GetClassNameDef(), L"V_GlasAbstHalterBas");
}

TEST(KlassenBasis, NamesOutsideTheRegistryMakeNothing) {
  const V_LStringW names[] = {
      L"",
      L"V_GlasFarbBasis",            // the family itself
      L"v_glasprofilfarbe",          // another case
      L"V_GlasProfilFarbe ",         // a trailing blank
      L"V_GlasAbstandshalterBasis",  // the class's own name, longer than the column
      L"V_GlasSprossenParamBasis",
      L"V_GlasAbstandshalter",       // the spacer bar, no base
      V_LStringW(std::wstring(200, L'X')),
  };
  // Every name goes to both registries, because neither may create an object for a name it does
  // not hold exactly. A refusal is a plain null result.
  for (const V_LStringW& name : names) {
    SCOPED_TRACE(name.ToUtf8());
    EXPECT_EQ(V_GlasFarbBasisListe::CreateItemByClassName(name), nullptr);
    EXPECT_EQ(V_GlasKomponentenBasisListe::CreateItemByClassName(name), nullptr);
    EXPECT_FALSE(V_GlasKomponentenBasisListe::IsKnownClassName(name));
  }
  // The two families are apart: a colour's name makes no base, a base's name no colour.
  EXPECT_EQ(V_GlasKomponentenBasisListe::CreateItemByClassName(L"V_GlasGlasFarbe"), nullptr);
  EXPECT_EQ(V_GlasFarbBasisListe::CreateItemByClassName(L"V_GlasGasartBasis"), nullptr);
}

TEST(KlassenBasis, ArchivesOfTheFamiliesAreApartAndReportsNameTheKind) {
  auto colour = V_GlasFarbBasisListe::CreateItemByClassName(L"V_GlasGlasFarbe");
  auto base = V_GlasKomponentenBasisListe::CreateItemByClassName(L"V_GlasDichtungBasis");
  ASSERT_NE(colour, nullptr);
  ASSERT_NE(base, nullptr);
  colour->GetTexte().SetAt(L"de", L"gr\u00FCn");
  V_Archive archive;
  colour->StoreToArchive(archive);
  // The first five bytes are the colour family's tag "GFBS" and version 1. The component bases use
  // "GKBS", and this difference is what keeps the two families apart.
  EXPECT_EQ(Bytes(archive.Bytes().begin(), archive.Bytes().begin() + 5), (Bytes{'G', 'F', 'B', 'S', 1}));
  // Kinds of one family read each other's archives; the other family refuses them.
  auto profil = V_GlasFarbBasisListe::CreateItemByClassName(L"V_GlasProfilFarbe");
  // The tag names the family and not the kind, so a profile colour can read what a glass colour
  // wrote, including its texts.
  EXPECT_TRUE(profil->SetDataFromArchive(ArchiveOf(archive.Bytes())));
  EXPECT_EQ(profil->GetTexte(), colour->GetTexte());
  ErrorCapture errors;
  EXPECT_FALSE(base->SetDataFromArchive(ArchiveOf(archive.Bytes())));
  // The report has to name the concrete class that was asked to read, which helps when many kinds
  // share one reader. Find answers -1 when the text does not occur.
  EXPECT_NE(errors.LastText().Find(L"V_GlasDichtungBasis"), -1) << errors.LastText().ToUtf8();
}

// The spacer base and the seal base keep whether their components' edge seal may be exchanged in
// their archive (version 2: texts, the flag, further data); version 1 reads as not allowed.
TEST(KlassenBasis, SpacerAndSealBasesKeepTheEdgeExchangeFlagInTheirArchive) {
  // Builds a base archive from a version and the raw flag bytes. Passing the flag as a byte list
  // makes it possible to leave it out or to give it a value that is not 0 or 1, whatever the
  // version says.
  const auto archiveOf = [](std::uint8_t version, const Bytes& flag) {
    Bytes bytes = {'G', 'K', 'B', 'S', version, 0x01, 0x00, 0x00, 0x00,  // one text
                   0x02, 0x00, 0x00, 0x00, 'd', 'e',                      // key "de" (UTF-8)
                   0x02, 0x00, 0x00, 0x00, 'R', 'V'};                     // text "RV"
    for (std::uint8_t b : flag) bytes.push_back(b);
    // The further data is a length of 1 followed by the byte 0x7F. It is there so that the
    // comparison after storing also shows that unknown trailing data is carried along.
    for (std::uint8_t b : {0x01, 0x00, 0x00, 0x00, 0x7F}) bytes.push_back(b);  // one further byte
    return bytes;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    bool accepted;
    bool allowed;
  };
  // In the case without a flag, the reader takes the first length byte, 1, as the flag. The next
  // four bytes 00 00 00 7F then read as a length of 0x7F000000 with nothing behind it, so the
  // archive is refused. An empty archive is accepted and means no data.
  const Case cases[] = {
      {"version 2, allowed", archiveOf(2, {1}), true, true},
      {"version 2, not allowed", archiveOf(2, {0}), true, false},
      {"version 1 has no flag", archiveOf(1, {}), true, false},
      {"a flag byte other than 0 or 1", archiveOf(2, {2}), false, false},
      {"version 2 without the flag", archiveOf(2, {}), false, false},
      {"version 3", archiveOf(3, {1}), false, false},
      {"no archive", {}, true, false},
  };
  // Seven cases run for two kinds each. Both kinds must behave alike, so a change to the format
  // has to be made for both.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const wchar_t* kind : {L"V_GlasAbstHalterBas", L"V_GlasDichtungBasis"}) {
      auto made = V_GlasKomponentenBasisListe::CreateItemByClassName(kind);
      // The flag's accessors are called on the two derived classes, so the object is cast to both.
      // One of the pointers is null in each pass, and the code below picks the other.
      auto* spacer = dynamic_cast<V_GlasAbstandshalterBasis*>(made.get());
      auto* seal = dynamic_cast<V_GlasDichtungBasis*>(made.get());
      ASSERT_TRUE(spacer != nullptr || seal != nullptr);
      // Starting from true gives the expected false its meaning: the flag must have been cleared
      // by the read, whether the archive was refused, empty or of version 1.
      if (spacer) spacer->SetRandAustauschErlaubt(true);  // a refused archive resets it
      if (seal) seal->SetRandAustauschErlaubt(true);
      ErrorCapture errors;
      EXPECT_EQ(made->SetDataFromArchive(ArchiveOf(c.bytes)), c.accepted);
      EXPECT_EQ(spacer ? spacer->IsRandAustauschErlaubt() : seal->IsRandAustauschErlaubt(), c.allowed);
      // One text is expected only after a successful read of a non-empty archive. A refused one
      // must leave no texts behind, even if they were decoded before the damage was met.
      EXPECT_EQ(made->GetTexte().GetCount(), c.accepted && !c.bytes.empty() ? 1 : 0);
      // The length check leaves out the empty archive, which is accepted but has no bytes to
      // compare with.
      if (c.accepted && c.bytes.size() > 5) {
        // Stored back: version 2 with the flag as read.
        V_Archive stored;
        made->StoreToArchive(stored);
        // A version 1 archive comes back as version 2 with the flag byte 0 added; its text and the
        // further byte stay the same.
        EXPECT_EQ(stored.Bytes(), archiveOf(2, Bytes{static_cast<std::uint8_t>(c.allowed ? 1 : 0)}));
      }
    }
  }
  // A copy keeps the flag; the other kinds of the family refuse the version 2 archive.
  V_GlasAbstandshalterBasis base;
  base.SetRandAustauschErlaubt(true);
  std::unique_ptr<V_GlasKomponentenBasis> copy(base.CreateCopy());
  // The cast to a reference throws if the copy is of another kind, so no separate null check is
  // needed.
  EXPECT_TRUE(dynamic_cast<V_GlasAbstandshalterBasis&>(*copy).IsRandAustauschErlaubt());
  ErrorCapture errors;
  // The same bytes are accepted by the spacer and seal bases above. The tag is shared by the
  // family, so it is the version that this kind refuses.
  EXPECT_FALSE(V_GlasGasartBasis().SetDataFromArchive(ArchiveOf(archiveOf(2, {1}))));
}
