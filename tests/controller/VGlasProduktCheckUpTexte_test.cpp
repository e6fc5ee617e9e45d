// The check-up controller's template filling: placeholders found and missing, each kind of value, the
// U-value's number form, guillemets unmatched, nested and inside values, a value holding its own
// placeholder, the sections a layout list gives, and the caps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../supply/SupplyTestSupport.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "supply/VGlasResource.h"

namespace {

using C = V_GlasProduktCheckUpControler;
using E = V_CheckupEntry;

// The controller has no data supplier. Filling templates needs only the item list and the resource
// texts.
class CheckUpTexte : public ::testing::Test {
 protected:
  void SetUp() override {
    // Released before and after each test, so that singletons left by another test are not reused
    // here and none are left behind.
    supply_test::ReleaseSupplySingletons();
    // Must come first, as the helpers append to this list. It is the controller's own list, so an
    // item added later in a test is seen by the next fill.
    items = controller.CreateItemListe();
    String(L"GLAS_PRO\\GLAS_BEZ", L"Iso 4-16-4");
    // One value under three paths: the different results expected for them can only come from the
    // path, and its upper and lower case counts.
    Double(L"GLAS_TEW\\GLAS_TUG", 1.1);
    Double(L"GLAS_TEW\\GLAS_TGS", 1.1);
    Double(L"GLAS_TEW\\glas_tug", 1.1);
    Double(L"GLAS_SC1\\GLAS_GLD", 4.0);
    Double(L"GLAS_SC2\\GLAS_GLD", 3.14159);
    auto* anzahl = new V_CheckupItem();
    anzahl->SetInt32Value(L"GLAS_PRO\\GLAS_ANZ", 3);
    items->AddTail(anzahl);
    auto* negativ = new V_CheckupItem();
    negativ->SetInt32Value(L"GLAS_PRO\\GLAS_NEG", -12);
    items->AddTail(negativ);
    auto* ja = new V_CheckupItem();
    ja->SetBoolValue(L"GLAS_PRO\\GLAS_JA", true);
    items->AddTail(ja);
    auto* nein = new V_CheckupItem();
    nein->SetBoolValue(L"GLAS_PRO\\GLAS_NEIN", false);
    items->AddTail(nein);
    // The value is the item's own placeholder. If filled text were scanned again, it would be
    // replaced over and over.
    String(L"GLAS_SELF", L"«GLAS_SELF»");
    String(L"GLAS_GUI", L"a«b»c");
    // An item with an empty value is still found, so its placeholder vanishes and does not turn
    // into the path in angle brackets.
    String(L"GLAS_LEER", L"");
  }
  void TearDown() override { supply_test::ReleaseSupplySingletons(); }

  void String(const wchar_t* path, const wchar_t* value) {
    auto* item = new V_CheckupItem();
    item->SetStringValue(path, value);
    items->AddTail(item);
  }
  void Double(const wchar_t* path, double value) {
    auto* item = new V_CheckupItem();
    item->SetDoubleValue(path, value);
    items->AddTail(item);
  }
  // Makes a section without a condition, which applies whatever the items are, until a test sets
  // one.
  static V_GlasTextAbschnitt* Abschnitt(const V_LStringW& language, const V_LStringW& text) {
    auto* abschnitt = new V_GlasTextAbschnitt();
    abschnitt->GetTexte().SetAt(language, text);
    return abschnitt;
  }
  // The one template filled, in language "de".
  std::wstring Fill(const V_LStringW& vorlage) {
    V_GlasTextAbschnittListe liste;
    liste.AddTail(Abschnitt(L"de", vorlage));
    // Has to start empty, because filling appends to the text it is given.
    V_LStringW text;
    V_Error error;
    EXPECT_TRUE(controller.FillTextTemplate(liste, L"de", text, error));
    EXPECT_TRUE(error.IsEmpty());
    return std::wstring(text.view());
  }

  C controller{nullptr};
  V_CheckupItemListe* items = nullptr;
};

TEST_F(CheckUpTexte, EachPlaceholderBecomesItsValueOrItsPathInAngleBrackets) {
  const std::wstring ja(V_GlasResource::Instance()->GetText(L"VALUE_TRUE").view());
  const std::wstring nein(V_GlasResource::Instance()->GetText(L"VALUE_FALSE").view());
  // Makes sure the table really has these texts. If the lookup gave back the key, the cases below
  // would only compare a key with itself.
  ASSERT_NE(ja, L"VALUE_TRUE");
  ASSERT_NE(nein, L"VALUE_FALSE");
  struct Case {
    const wchar_t* vorlage;
    std::wstring text;
  };
  // A placeholder runs from a « to the next », so the nested case takes "A«GLAS_PRO\GLAS_BEZ" as
  // its path and leaves the last » as text. When a » comes before the next «, filling stops there
  // and the rest is copied unchanged, even a well-formed placeholder further on.
  const std::vector<Case> cases = {
      {L"Glas «GLAS_PRO\\GLAS_BEZ».", L"Glas Iso 4-16-4."},
      {L"ohne Platzhalter", L"ohne Platzhalter"},
      {L"«GLAS_XYZ» und «GLAS_PRO\\GLAS_BEZ»", L"<GLAS_XYZ> und Iso 4-16-4"},
      {L"«»", L"<>"},
      {L"«GLAS_PRO\\GLAS_ANZ» «GLAS_PRO\\GLAS_NEG»", L"3 -12"},
      {L"«GLAS_PRO\\GLAS_JA»/«GLAS_PRO\\GLAS_NEIN»", ja + L"/" + nein},
      {L"[«GLAS_LEER»]", L"[]"},
      // Two decimals asked for every number; only the U-value keeps its trailing zeros.
      {L"Ug «GLAS_TEW\\GLAS_TUG»", L"Ug 1.10"},
      {L"g «GLAS_TEW\\GLAS_TGS»", L"g 1.1"},
      {L"«GLAS_TEW\\glas_tug»", L"1.1"},
      {L"«GLAS_SC1\\GLAS_GLD» «GLAS_SC2\\GLAS_GLD»", L"4 3.14"},
      {L"«GLAS_PRO\\GLAS_BEZ»-«GLAS_PRO\\GLAS_BEZ»", L"Iso 4-16-4-Iso 4-16-4"},
      {L"«GLAS_XYZ»«GLAS_XYZ»", L"<GLAS_XYZ><GLAS_XYZ>"},
      // Guillemets that make no placeholder stay as they are.
      {L"» «GLAS_PRO\\GLAS_BEZ»", L"» «GLAS_PRO\\GLAS_BEZ»"},
      {L"«GLAS_PRO\\GLAS_BEZ", L"«GLAS_PRO\\GLAS_BEZ"},
      {L"«GLAS_PRO\\GLAS_BEZ» «offen", L"Iso 4-16-4 «offen"},
      {L"«GLAS_PRO\\GLAS_BEZ» » «GLAS_PRO\\GLAS_ANZ»", L"Iso 4-16-4 » «GLAS_PRO\\GLAS_ANZ»"},
      {L"«A«GLAS_PRO\\GLAS_BEZ»»", L"<A«GLAS_PRO\\GLAS_BEZ>»"},
      // Values are written as they are, guillemets and their own placeholder included.
      {L"x «GLAS_SELF» y «GLAS_PRO\\GLAS_ANZ»", L"x «GLAS_SELF» y 3"},
      {L"«GLAS_GUI»«GLAS_PRO\\GLAS_BEZ»", L"a«b»cIso 4-16-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.vorlage).ToUtf8());
    EXPECT_EQ(Fill(c.vorlage), c.text);
  }
}

TEST_F(CheckUpTexte, TheSectionsThatApplyAreJoinedWithoutSeparator) {
  V_CheckupObject passt;
  // The number is given as a 32-bit integer, the type with which the item was stored.
  ASSERT_TRUE(passt.Add(E::Vergleich(L"GLAS_PRO\\GLAS_ANZ", E::AT_Gleich, std::int32_t{3})));
  V_CheckupObject passtNicht;
  ASSERT_TRUE(passtNicht.Add(E::Vergleich(L"GLAS_PRO\\GLAS_ANZ", E::AT_Gleich, std::int32_t{4})));
  V_GlasTextAbschnittListe liste;
  liste.AddTail(Abschnitt(L"de", L"A«GLAS_PRO\\GLAS_ANZ»"));  // no condition: always
  // AddTail returns the new section, so its condition can be set in the same statement.
  liste.AddTail(Abschnitt(L"de", L"B"))->SetBedingung(passt);
  liste.AddTail(Abschnitt(L"de", L"C"))->SetBedingung(passtNicht);
  liste.AddTail(Abschnitt(L"en", L"D"));  // no text in the language
  liste.AddTail(Abschnitt(L"de", L""));
  liste.AddTail(Abschnitt(L"de", L"«E»"));
  V_LStringW text(L"vorher:");
  V_Error error;
  EXPECT_TRUE(controller.FillTextTemplate(liste, L"de", text, error));
  // The prefix stays, then "A3", "B", nothing for the failed condition, the missing language and
  // the empty text, and "<E>" for the unknown path.
  EXPECT_EQ(text, L"vorher:A3B<E>");
  V_LStringW english;
  EXPECT_TRUE(controller.FillTextTemplate(liste, L"en", english, error));
  EXPECT_EQ(english, L"D");
  EXPECT_TRUE(error.IsEmpty());

  // Without an item list a condition finds no items, and every placeholder its path.
  C ohneListe(nullptr);
  V_LStringW leer;
  EXPECT_TRUE(ohneListe.FillTextTemplate(liste, L"de", leer, error));
  // "B" drops out here although its condition held before, because without items there is no value
  // to compare with 3.
  EXPECT_EQ(leer, L"A<GLAS_PRO\\GLAS_ANZ><E>");
}

TEST_F(CheckUpTexte, ATemplateFillsAtMostTheCapOfPlaceholdersAndTheTextGrowsToItsCapOnly) {
  std::wstring vorlage;
  // Two more than the cap, so the result shows both the last placeholder filled and the first ones
  // left alone.
  for (int i = 0; i < C::kMaxPlatzhalter + 2; ++i) vorlage += L"«GLAS_PRO\\GLAS_ANZ»";
  const std::wstring text = Fill(vorlage);
  std::wstring expected(static_cast<std::size_t>(C::kMaxPlatzhalter), L'3');
  EXPECT_EQ(text, expected + L"«GLAS_PRO\\GLAS_ANZ»«GLAS_PRO\\GLAS_ANZ»");

  // A long value many times over: the text ends at its cap, and later sections add nothing.
  String(L"GLAS_LANG", std::wstring(1000, L'x').c_str());
  std::wstring lang;
  // 2000 values of 1000 characters would make 2,000,000, far more text than may be kept.
  for (int i = 0; i < 2000; ++i) lang += L"«GLAS_LANG»";
  V_GlasTextAbschnittListe liste;
  liste.AddTail(Abschnitt(L"de", lang));
  liste.AddTail(Abschnitt(L"de", L"danach"));
  V_LStringW out;
  V_Error error;
  EXPECT_TRUE(controller.FillTextTemplate(liste, L"de", out, error));
  EXPECT_EQ(out.GetLength(), C::kMaxTextLaenge);
  EXPECT_EQ(out.Find(L"danach"), -1);
  // No « is left, so the text was cut inside the filled values. Had the placeholder cap been
  // reached first, unfilled placeholders would show up here.
  EXPECT_EQ(out.Find(L'«'), -1);
  // Starting from a text already at its cap, filling still succeeds and adds nothing.
  V_LStringW voll = out;
  EXPECT_TRUE(controller.FillTextTemplate(liste, L"de", voll, error));
  EXPECT_EQ(voll, out);
}

}  // namespace
