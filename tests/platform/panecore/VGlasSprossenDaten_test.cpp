// What the glazing-bar controller reads from PaneCore: the inner bar's thickness entries with their
// colour prices (GSPS version 2, version 1 still read), the bar base's width and the bar position's
// clearance and cavity codes (GKBS version 2 for these kinds, version 1 still read), each against the
// documented layout; and the bar request's exchange form, read back field for field or refused whole.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "PaneCoreTestSupport.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasRequestInSprosse.h"

namespace {

// Appends the parts in the order given, so an expected archive can be written field by field.
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Four zero bytes serve as an empty count or an empty length, depending on where they stand in the
// layout.
const Bytes kNone = {0x00, 0x00, 0x00, 0x00};
const Bytes kOne = {0x01, 0x00, 0x00, 0x00};
// Doubles are stored as eight IEEE 754 bytes, lowest first. Here the top bytes 40 24 give exponent
// 3 and fraction 1.25, so 8 * 1.25 = 10.0.
const Bytes kTen = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x40};
const Bytes kFourteen = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x40};
const Bytes kTwenty = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x34, 0x40};

// The checks are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value. After a failed read the object still comes back, and the caller's own checks run on it.
template <class T>
T ReadOk(const Bytes& bytes) {
  T object;
  ErrorCapture errors;
  EXPECT_TRUE(object.SetDataFromArchive(ArchiveOf(bytes)));
  EXPECT_EQ(errors.Count(), 0u) << errors.LastText().ToUtf8();
  return object;
}

}  // namespace

// Writing and reading are each held against the same fixed bytes. A plain round trip would still
// pass if both sides made the same layout mistake.
TEST(SprossenDaten, InSprosseVersion2ThicknessWithAColourPrice) {
  // Position "M", no colours, thickness 10.0 for cavities 14.0 to 20.0, colour 11 ordered as "S10".
  const Bytes golden = Join({{0x47, 0x53, 0x50, 0x53, 0x02}, kNone, {0x01, 0x00, 0x00, 0x00, 0x4D}, kNone, kOne, kTen,
                             kFourteen, kTwenty, kOne, {0x0B, 0, 0, 0, 0, 0, 0, 0},
                             {0x03, 0x00, 0x00, 0x00, 0x53, 0x31, 0x30}, kNone, kNone});
  V_GlasInSprosse bar;
  bar.SetSprossenParamKurzBez(L"M");
  // The entry joins the list first and is filled through the returned pointer, as is its price
  // list below.
  auto* dicke = bar.GetInSprossenDickeListe().AddTail(new V_GlasInSprossenDicke());
  dicke->SetDicke(10.0);
  dicke->SetMinSZR(14.0);
  dicke->SetMaxSZR(20.0);
  dicke->GetInSprossenFarbPreisListe().AddTail(new V_GlasInSprossenFarbPreis(V_ID(11), L"S10"));
  EXPECT_EQ(StoredBytes(bar), golden);

  const V_GlasInSprosse back = ReadOk<V_GlasInSprosse>(golden);
  const V_GlasInSprossenDicke* gelesen = back.GetInSprossenDickeListe().GetElementByDicke(10.0);
  // ASSERT stops the test here, since the next lines dereference the pointer.
  ASSERT_NE(gelesen, nullptr);
  EXPECT_EQ(gelesen->GetMinSZR(), 14.0);
  EXPECT_EQ(gelesen->GetMaxSZR(), 20.0);
  const V_GlasInSprossenFarbPreis* preis = gelesen->GetInSprossenFarbPreisListe().GetElementByKid(V_ID(11));
  ASSERT_NE(preis, nullptr);
  EXPECT_EQ(preis->GetBestellcode(), L"S10");
  EXPECT_EQ(gelesen->GetInSprossenFarbPreisListe().GetElementByKid(V_ID(12)), nullptr);
  // Both lookups must give the same object, not just equal values. With one entry only index 0 is
  // valid, and both 1 and -1 yield null.
  EXPECT_EQ(back.GetInSprossenDickeListe().GetElementByIdx(0), gelesen);
  EXPECT_EQ(back.GetInSprossenDickeListe().GetElementByIdx(1), nullptr);
  EXPECT_EQ(back.GetInSprossenDickeListe().GetElementByIdx(-1), nullptr);
}

// In version 1 a length-prefixed block follows the three doubles, where version 2 has the price
// count. The bytes 02 00 00 00 therefore mean two bytes of data here, but would mean two prices in
// version 2, so the reader must choose by version.
TEST(SprossenDaten, InSprosseVersion1PriceBlockBecomesTheOtherPriceData) {
  const Bytes version1 = Join({{0x47, 0x53, 0x50, 0x53, 0x01}, kNone, {0x01, 0x00, 0x00, 0x00, 0x4D}, kNone, kOne,
                               kTen, kFourteen, kTwenty, {0x02, 0x00, 0x00, 0x00, 0xAB, 0xCD}, kNone});
  const V_GlasInSprosse back = ReadOk<V_GlasInSprosse>(version1);
  const V_GlasInSprossenDicke* dicke = back.GetInSprossenDickeListe().GetElementByIdx(0);
  ASSERT_NE(dicke, nullptr);
  EXPECT_TRUE(dicke->GetInSprossenFarbPreisListe().IsEmpty());
  EXPECT_EQ(dicke->GetPreisDaten(), (Bytes{0xAB, 0xCD}));
  // Written again, it is version 2 with an empty price list before the kept block.
  const Bytes version2 = StoredBytes(back);
  // Bytes 0 to 3 are the tag, so index 4 is the version.
  EXPECT_EQ(version2[4], 2);
  EXPECT_EQ(ReadOk<V_GlasInSprosse>(version2).GetInSprossenDickeListe().GetElementByIdx(0)->GetPreisDaten(),
            (Bytes{0xAB, 0xCD}));
}

TEST(SprossenDaten, InSprossePriceCountOverTheCapIsRefused) {
  Bytes bytes = Join({{0x47, 0x53, 0x50, 0x53, 0x02}, kNone, kNone, kNone, kOne, kTen, kFourteen, kTwenty,
                      {0x01, 0x10, 0x00, 0x00}});  // 4097 prices, none there
  V_GlasInSprosse bar;
  // The text is set beforehand so that finding it empty afterwards shows the failed read cleared
  // the object. Without it, an untouched default would look the same.
  bar.SetSprossenParamKurzBez(L"kept until refused");
  ErrorCapture errors;
  EXPECT_FALSE(bar.SetDataFromArchive(ArchiveOf(bytes)));
  EXPECT_EQ(errors.Count(), 1u);
  EXPECT_TRUE(bar.GetInSprossenDickeListe().IsEmpty());
  EXPECT_TRUE(bar.GetSprossenParamKurzBez().IsEmpty());
}

TEST(SprossenDaten, BarBasesVersion2AndVersion1) {
  // Both kinds in this test share the tag and version and differ only after the texts, so the
  // bytes do not tell which class wrote them. The reading type decides.
  const Bytes basis = Join({{0x47, 0x4B, 0x42, 0x53, 0x02}, kNone, {0, 0, 0, 0, 0, 0, 0x32, 0x40}, kNone});
  V_GlasSprossenBasis b;
  b.SetBreite(18.0);
  EXPECT_EQ(StoredBytes(b), basis);
  EXPECT_EQ(ReadOk<V_GlasSprossenBasis>(basis).GetBreite(), 18.0);

  const Bytes lage =
      Join({{0x47, 0x4B, 0x42, 0x53, 0x02}, kNone, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, {4, 0, 0, 0}, {7, 0, 0, 0}, kNone});
  V_GlasSprossenParamBasis p;
  p.SetFreimass(1.5);
  p.SetSZRCode2(4);
  p.SetSZRCode3(7);
  EXPECT_EQ(StoredBytes(p), lage);
  const V_GlasSprossenParamBasis back = ReadOk<V_GlasSprossenParamBasis>(lage);
  EXPECT_EQ(back.GetFreimass(), 1.5);
  EXPECT_EQ(back.GetSZRCode2(), 4);
  EXPECT_EQ(back.GetSZRCode3(), 7);

  // Version 1 (texts, further data) still reads, with the defaults.
  const Bytes version1 = Join({{0x47, 0x4B, 0x42, 0x53, 0x01}, kNone, {0x01, 0x00, 0x00, 0x00, 0xEE}});
  // The same version 1 bytes go into both classes, because they hold nothing specific to either.
  EXPECT_EQ(ReadOk<V_GlasSprossenBasis>(version1).GetBreite(), 0.0);
  const V_GlasSprossenParamBasis alt = ReadOk<V_GlasSprossenParamBasis>(version1);
  EXPECT_EQ(alt.GetSZRCode3(), 0);
  EXPECT_EQ(alt.GetWeitereDaten().bytes, (Bytes{0xEE}));
  // A version-2 archive cut inside the cavity codes is refused and leaves the defaults.
  V_GlasSprossenParamBasis kurz;
  kurz.SetSZRCode2(5);
  ErrorCapture errors;
  // The full archive has 29 bytes: 5 for tag and version, 4 texts, 8 clearance, 4 and 4 for the
  // codes, 4 further data. Cutting 6 leaves 23, so the first code is complete and the second has
  // two bytes. The result 0 below is thus neither the old 5 nor the 4 already present in the
  // archive.
  EXPECT_FALSE(kurz.SetDataFromArchive(ArchiveOf(Bytes(lage.begin(), lage.end() - 6))));
  EXPECT_EQ(errors.Count(), 1u);
  EXPECT_EQ(kurz.GetSZRCode2(), 0);
}

namespace {

// A request with every field away from its default.
V_GlasRequestInSprosse VolleAnfrage() {
  // A new request field needs a value here too. Left at its default, it would compare equal after
  // the trip even if the exchange form dropped it.
  V_GlasRequestInSprosse r;
  r.SetLieferantKey(L"LIEF");
  r.SetSprossenBasisKey(L"SP18");
  r.SetSprossenFarbeKey(L"WEISS");
  r.SetSprossenFarbeInput(L"ROT");
  r.SetSprossenParamBasisKey(L"MITTE");
  r.SetSystemFarbeKeyAussen(L"BRAUN");
  // This character lies outside the 16-bit range and takes two units where wchar_t is 16 bits
  // wide.
  r.SetSystemFarbeKeyInnen(L"\U0001F600 innen");
  r.SetRAL_Farbe(L"9016");
  r.SetRAL_FarbeInnen(L"9010");
  r.SetFarbBezeichnung(L"Wei\u00DF / Schwarz");
  r.SetBemerkung(L"\"%1\" *");
  r.SetDrucktextSprache1(L"de");
  r.SetDrucktextSprache2(L"en");
  // The three widths differ from each other, so a mix-up between them would show.
  r.SZRDicke1 = 16.0;
  r.SZRDicke2 = 12.5;
  r.SZRDicke3 = 8.0;
  r.SprossenFarbeFixed = true;
  r.SprossenFarbeChanged = true;
  r.FarbeInnenGesetzt = true;
  r.FarbeAusEinzelfarben = true;
  r.TakeAbsthFarbe = true;
  r.AussenFarbeFailed = true;
  r.InnenFarbeFailed = true;
  r.FarbeRGB = V_RGBA_Value(250, 1, 2, 255);
  r.FarbeRGBInnen = V_RGBA_Value(3, 4, 255, 128);
  return r;
}

}  // namespace

TEST(SprossenDaten, RequestTravelsWhole) {
  const V_GlasRequestInSprosse voll = VolleAnfrage();
  V_ExchangeItemClass item(L"sprosse");
  ASSERT_TRUE(voll.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(item.GetVersion(), 1);
  V_GlasRequestInSprosse back;
  ASSERT_TRUE(back.FromExchangeItem(&item, nullptr));
  EXPECT_TRUE(back.Equals(voll));
  // This guards the check above, which an Equals that accepted everything would also pass.
  EXPECT_FALSE(V_GlasRequestInSprosse().Equals(voll));
  // Each field on its own: a request differing in one field only is not equal.
  V_GlasRequestInSprosse eins = voll;
  // Only the alpha changes, from 128 to 127, so Equals has to compare that channel as well.
  eins.FarbeRGBInnen = V_RGBA_Value(3, 4, 255, 127);
  EXPECT_FALSE(eins.Equals(voll));
}

TEST(SprossenDaten, RequestRefusesAnItemItCannotReadAndStaysAsItWas) {
  V_ExchangeItemClass gut(L"sprosse");
  ASSERT_TRUE(VolleAnfrage().ToExchangeItem(&gut, nullptr));
  struct Case {
    const char* name;
    std::function<void(V_ExchangeItemClass&)> change;
  };
  // The old value is removed first, so the key is not present when the new one is added. The
  // returned lambda keeps a reference to the value and runs later, in the loop, so the argument
  // must be a named object that outlives the cases. A temporary would dangle.
  const auto replace = [](const wchar_t* key, const X_DataType& value) {
    return [key, &value](V_ExchangeItemClass& item) {
      item.RemoveItem(key);
      item.AddValue(key, value);
    };
  };
  const X_String fremd(L"V_GlasRequestProdukt");
  const X_Double text(1.0);
  // The text would make a plausible width, but the wrong type alone must lead to refusal, without
  // conversion.
  const X_String zahl(L"16");
  const X_Bool leer;
  const X_Double unendlich(std::numeric_limits<double>::infinity());
  const X_Double negativ(-1.0);
  const X_Double zuBreit(1.0e4 + 1.0);
  const X_String lang(V_LStringW(std::wstring(4097, L'x')));
  const X_Double farbe(1.0);
  // Each case spoils one thing in an otherwise valid item, so a refusal can be traced to that
  // change.
  const Case cases[] = {
      {"another kind", replace(L"rqs_klasse", fremd)},
      {"version 2", [](V_ExchangeItemClass& item) { item.AddVersionEntry(2); }},
      {"a key missing", [](V_ExchangeItemClass& item) { item.RemoveItem(L"rqs_bemerkung"); }},
      {"the kind missing", [](V_ExchangeItemClass& item) { item.RemoveItem(L"rqs_klasse"); }},
      {"a text of another type", replace(L"rqs_likey", text)},
      {"a width as text", replace(L"rqs_szrdicke1", zahl)},
      {"a null flag", replace(L"rqs_aussenfailed", leer)},
      {"a width not finite", replace(L"rqs_szrdicke2", unendlich)},
      {"a negative width", replace(L"rqs_szrdicke3", negativ)},
      {"a width too large", replace(L"rqs_szrdicke3", zuBreit)},
      {"a text too long", replace(L"rqs_farbbez", lang)},
      {"a colour of another type", replace(L"rqs_rgba", farbe)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case works on its own clone, so damage from one does not reach the next.
    std::unique_ptr<V_ExchangeItemClass> item(static_cast<V_ExchangeItemClass*>(gut.Clone()));
    c.change(*item);
    V_GlasRequestInSprosse r;
    // Unlike a failed archive read, which resets the object, a refused item must leave the request
    // as it was. The kept remark and the still empty supplier key, which would be LIEF after a
    // partial read, show that nothing was taken over before the refusal.
    r.SetBemerkung(L"unchanged");
    ErrorCapture errors;
    EXPECT_FALSE(r.FromExchangeItem(item.get(), nullptr));
    EXPECT_EQ(errors.Count(), 1u);
    EXPECT_EQ(r.GetBemerkung(), L"unchanged");
    EXPECT_EQ(r.GetLieferantKey(), L"");
  }
  V_GlasRequestInSprosse r;
  ErrorCapture errors;
  // A null item is refused like a bad one, with a single error.
  EXPECT_FALSE(r.FromExchangeItem(nullptr, nullptr));
  EXPECT_EQ(errors.Count(), 1u);
}
