// The glazing-bar controller (services 44, 47 to 50) on master data stored through the generic
// services: a supplier with settings, two system bars, three positions, five system colours, an
// inner bar with four colours and three thicknesses, a spacer with two colours, two mappings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "controller/VGlasSprossenDataControler.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;


// A null item gives an empty list, so a missing reply fails the comparison with the expected keys
// instead of crashing the test. The keys keep the item's own order, so comparing two lists checks
// order, count and spelling at once.
std::vector<std::wstring> KeysOf(const V_ExchangeItemClass* item) {
  std::vector<std::wstring> keys;
  for (int i = 0; item != nullptr && i < item->GetCount(); ++i) keys.emplace_back(item->GetAt(i)->GetName().view());
  return keys;
}

std::wstring Text(const V_ExchangeItemClass* item, const wchar_t* key) {
  const V_ExchangeValue* v = item != nullptr ? item->GetItemValue(key) : nullptr;
  return v != nullptr ? std::wstring(v->GetStringValue().view()) : std::wstring(L"<none>");
}
// The fallback of -1.0 for a missing value lies outside the widths and thicknesses expected here,
// so an absent key cannot pass as a real number, not even as 0.0.
double Real(const V_ExchangeItemClass* item, const wchar_t* key) {
  const V_ExchangeValue* v = item != nullptr ? item->GetItemValue(key) : nullptr;
  return v != nullptr ? v->GetDoubleValue() : -1.0;
}
// A missing value reads as -1 and not as 0, because 0 is a real answer for "sprresultflag": the
// flag cases need to tell "flag 0" from "no flag in the reply".
int Int(const V_ExchangeItemClass* item, const wchar_t* key) {
  const V_ExchangeValue* v = item != nullptr ? item->GetItemValue(key) : nullptr;
  return v != nullptr ? v->GetInt32Value() : -1;
}
// A missing key and a stored false look alike here. EXPECT_FALSE on this helper also passes when
// the key is absent, so a test that must prove absence looks at GetCount() or at the item pointer
// instead.
bool IsTrue(const V_ExchangeItemClass* item, const wchar_t* key) {
  const V_ExchangeValue* v = item != nullptr ? item->GetItemValue(key) : nullptr;
  return v != nullptr && v->GetBoolValue();
}
// The errors' displays ("KEY(p1, p2)" or the text), in order.
std::vector<std::wstring> Displays(const V_Error& error) {
  // The result is compared as a whole list, so a test fixes the number and the order of the
  // messages too, and an extra message fails it.
  std::vector<std::wstring> out;
  for (const V_ErrorEntry& e : error.Entries()) out.emplace_back(e.Display().view());
  return out;
}
// The colours of "sprossenfarben" as "r,g,b,ral".
std::vector<std::wstring> Farben(const V_ExchangeItemClass* sprosse) {
  std::vector<std::wstring> out;
  const V_ExchangeItemSequence* seq = sprosse != nullptr ? sprosse->GetItemSequence(L"sprossenfarben") : nullptr;
  for (int i = 0; seq != nullptr && i < seq->GetCount(); ++i) {
    const V_ExchangeItemClass* f = seq->GetItemClassByIdx(i);
    out.push_back(std::to_wstring(Int(f, L"sprossefarbe_rgbrot")) + L"," + std::to_wstring(Int(f, L"sprossefarbe_rgbgruen")) +
                  L"," + std::to_wstring(Int(f, L"sprossefarbe_rgbblau")) + L"," + Text(f, L"sprossefarbe_ral"));
  }
  return out;
}

// Appends a colour and returns it so that the caller can add texts, a price group or an inner
// colour. Two keys are involved: `system` is the id of the stored system colour (requested as
// "WEISS"), while `key` is the bar's own name for it ("WS"). `kid` is the number by which the
// order codes of a thickness refer to the colour. `rgba` is packed as red, green, blue, alpha from
// the highest byte down.
V_GlasInSprossenFarbe* Farbe(V_GlasInSprosse& bar, std::int64_t kid, const V_ID& system, const wchar_t* key,
                             const wchar_t* bez, const wchar_t* ral, std::uint32_t rgba, bool standard) {
  auto* f = bar.GetInSprossenFarbeListe().AddTail(new V_GlasInSprossenFarbe());
  f->SetKid(V_ID(kid));
  f->SetIDSprossenFarbe(system);
  f->SetFarbText(key);
  f->SetBezeichnung(bez);
  f->SetRALFarbe(ral);
  f->SetFarbWert(rgba);
  f->SetStandard(standard);
  return f;
}

// Stores the master data anew for each test and keeps the ids that Insert returns, since the
// objects refer to each other by id. Tests may add objects of their own, but those that compare
// keys and texts depend on the exact values set here.
class Sprossen : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    // A skip or a fatal failure in GoogleTest only leaves the function in which it happens, so the
    // base SetUp returns normally to this one. Without the check the inserts below would run on a
    // fixture that was not set up.
    if (IsSkipped() || HasFatalFailure()) return;
    // Reading a request without "lang1" falls back on the current language, and
    // ReadRequestFillsTheRequest expects "de" there. Setting it here keeps that result independent
    // of the environment.
    VGetLanguageSettings()->SetCurrentLanguage(L"de");
    lieferant = Insert(kLieferant, SupplierBo(L"LIEF"));
    // This supplier gets a bar further down but no settings object, so it has no separator: its
    // joined colour names come out as "BraunSchwarz" and not as "Braun / Schwarz".
    ohneEinstellungen = Insert(kLieferant, SupplierBo(L"NOSET"));
    Insert(kEinstellungen, Einstellungen(lieferant, L" / "));
    preisgruppe = Insert(kPreisgruppe, Preisgruppe(L"PG1"));

    // The system bars, positions and colours have to be stored before the supplier's bars, because
    // Bar() and InSprosse() read `farben`, `mitte` and `preisgruppe`. Moving the bars up would
    // index an empty vector.
    sp18 = Insert(kKomponentenBasis, SprossenBasis(L"SP18", 18.0));
    // No supplier has a bar for SP26. It serves as a system bar that exists while the supplier's
    // bar is missing, and service 44 can still answer its name and width.
    sp26 = Insert(kKomponentenBasis, SprossenBasis(L"SP26", 26.0));
    mitte = Insert(kKomponentenBasis, Lage(L"MITTE", 1.0, 4, 7));
    aussen = Insert(kKomponentenBasis, Lage(L"AUSSEN", 0.0, 1, 3));
    innen = Insert(kKomponentenBasis, Lage(L"INNEN", 0.0, 5, 0));
    // The order gives the indices used later: 0 WEISS, 1 GOLD, 2 BRAUN, 3 SCHWARZ, 4 ROT. ROT is
    // stored as a system colour but Bar() does not use it, which makes it the test value for
    // "known colour, but not one of this bar". New colours belong at the end.
    for (const wchar_t* key : {L"WEISS", L"GOLD", L"BRAUN", L"SCHWARZ", L"ROT"}) {
      farben.push_back(Insert(kFarbBasis, ProfilFarbe(key)));
    }
    sprosse = Insert(kInSprosse, InSprosse(lieferant, L"WS18", sp18, Bar()));
    // The same system bar under a second supplier: a bar is found by supplier and system bar
    // together, so the two entries do not collide.
    Insert(kInSprosse, InSprosse(ohneEinstellungen, L"WS18N", sp18, Bar()));
    Insert(kAbstandshalter, Spacer(lieferant, L"ALU"));
  }

  // The separator is the parameter because the outer and inner colour names and texts are joined
  // with it. The blanks belong to it: with L" / " the names "Braun" and "Schwarz" become "Braun /
  // Schwarz".
  V_ExchangeItemClass* Einstellungen(const V_ID& supplier, const wchar_t* trenner) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"id_lieferant", X_Id(supplier));
    bo->AddValue(L"preiszuschlag_maut", X_Currency(V_Currency()));
    bo->AddValue(L"preiszuschlag_energie", X_Currency(V_Currency()));
    for (const wchar_t* k : {L"aauswertung_glas", L"aauswertung_abstandshalter", L"aauswertung_sekundaerdichtung",
                             L"aauswertung_gasfuellung", L"sprossen_mit_glasrabatt", L"mindestmass_je_sprosse",
                             L"sprossenmass_runden"}) {
      bo->AddValue(k, X_Bool(false));
    }
    bo->AddValue(L"sprossen_auswertart", X_Int32(1));
    bo->AddValue(L"sprossen_kalkbasis", X_Int32(2));
    bo->AddValue(L"trennzeichen", X_String(trenner));
    return bo;
  }
  // Reads the member `lieferant`, so it may be called only after the supplier has been inserted.
  V_ExchangeItemClass* Preisgruppe(const wchar_t* kurzBez) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"id_lieferant", X_Id(lieferant));
    bo->AddValue(L"kurzbez", X_String(kurzBez));
    bo->AddValue(L"langbez", X_String(kurzBez));
    bo->AddValue(L"preis", X_Currency(V_Currency()));
    return bo;
  }
  // Class name and archive both come from the type of `daten`, so the stored class name cannot
  // disagree with the content of the archive. A kind passed here needs GetClassNameDef() and must
  // be one that V_GlasArchive can write.
  template <class Kind>
  static V_ExchangeItemClass* BasisBo(const wchar_t* kurzBez, const Kind& daten) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"classname", X_String(Kind::GetClassNameDef()));
    bo->AddValue(L"key", X_String(kurzBez));
    bo->AddValue(L"kurzbez", X_String(kurzBez));
    // The prefix is wrapped in V_LStringW because two plain wide character pointers cannot be
    // added. For SP26 this gives "Name SP26", which the service 44 test expects.
    bo->AddValue(L"langbez", X_String(V_LStringW(L"Name ") + kurzBez));
    bo->AddValue(L"system", X_Bool(true));
    bo->AddValue(L"aktiv", X_Bool(true));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return bo;
  }
  static V_ExchangeItemClass* SprossenBasis(const wchar_t* kurzBez, double breite) {
    V_GlasSprossenBasis b;
    b.SetBreite(breite);
    return BasisBo(kurzBez, b);
  }
  // `freimass` is the clearance taken off the cavity width before a thickness is chosen. `code2`
  // and `code3` are the result codes for two and three cavities; a single cavity needs no code and
  // answers flag 1. There is a German and an English text but no French one, so "fr" can serve as
  // the language without a text.
  static V_ExchangeItemClass* Lage(const wchar_t* kurzBez, double freimass, int code2, int code3) {
    V_GlasSprossenParamBasis b;
    b.SetFreimass(freimass);
    b.SetSZRCode2(code2);
    b.SetSZRCode3(code3);
    b.GetTexte().SetAt(L"de", V_LStringW(L"Lage ") + kurzBez);
    b.GetTexte().SetAt(L"en", V_LStringW(L"position ") + kurzBez);
    return BasisBo(kurzBez, b);
  }
  // Writes the columns itself instead of calling BasisBo, because a profile colour is stored here
  // without an archive.
  static V_ExchangeItemClass* ProfilFarbe(const wchar_t* kurzBez) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"classname", X_String(V_GlasProfilFarbe::GetClassNameDef()));
    bo->AddValue(L"key", X_String(kurzBez));
    bo->AddValue(L"kurzbez", X_String(kurzBez));
    bo->AddValue(L"langbez", X_String(V_LStringW(L"Farbe ") + kurzBez));
    bo->AddValue(L"system", X_Bool(true));
    bo->AddValue(L"aktiv", X_Bool(true));
    return bo;
  }
  // The bar: WEISS (default, one colour, price group), GOLD (two colours), BRAUN (default), SCHWARZ;
  // thicknesses 8 (cavities 10 to 16), 10 (14 to 20, order codes), 12 (18 to 24); position MITTE.
  V_GlasInSprosse Bar() const {
    V_GlasInSprosse bar;
    bar.GetTexte().SetAt(L"de", L"Sprosse 18");
    bar.GetTexte().SetAt(L"en", L"bar 18");
    // The position is named twice for a stored bar: by this key inside the archive and by the id
    // in "id_sprparam". The completion falls back on the id: SP30's archive names no position and
    // still answers MITTE.
    bar.SetSprossenParamKurzBez(L"MITTE");
    // The only colour with a price group, and for that reason the only one whose reply carries
    // "sprfarbepreisgruppe". The group must have been inserted before Bar() runs.
    auto* weiss = Farbe(bar, 11, farben[0], L"WS", L"Weiss", L"9016", 0xF0F0F0FFu, true);
    weiss->SetIDPreisgruppe(preisgruppe);
    weiss->GetTexte().SetAt(L"de", L"weiss");
    weiss->GetTexte().SetAt(L"en", L"white");
    // The two-colour case: RAL 9010 and 0x101010FF are the inner colour and appear as the second
    // entry "16,16,16,9010". It has no English text on purpose, so that an empty text can be told
    // from one left over from an earlier lookup.
    auto* gold = Farbe(bar, 12, farben[1], L"GO", L"Gold", L"1036", 0xC0A000FFu, false);
    gold->SetZweifarbig(true);
    gold->SetRALFarbeInnen(L"9010");
    gold->SetFarbWertInnen(0x101010FFu);
    gold->GetTexte().SetAt(L"de", L"gold");
    // A second default colour after WEISS, needed because the two fallbacks differ: ReadRequest
    // takes the first default (WEISS), the completion the last one (BRAUN). With a single default
    // the tests could not tell them apart, and swapping the two entries would swap the results.
    auto* braun = Farbe(bar, 13, farben[2], L"BR", L"Braun", L"8017", 0x402000FFu, true);
    braun->GetTexte().SetAt(L"de", L"braun");
    braun->GetTexte().SetAt(L"en", L"brown");
    auto* schwarz = Farbe(bar, 14, farben[3], L"SW", L"Schwarz", L"9005", 0x000000FFu, false);
    schwarz->GetTexte().SetAt(L"de", L"schwarz");
    // Each row is thickness, smallest cavity and largest cavity. The ranges overlap, so a cavity
    // of 15 admits 8 (10 to 16) and 10 (14 to 20), and the pick has to prefer the thicker one.
    const double dicken[3][3] = {{8.0, 10.0, 16.0}, {10.0, 14.0, 20.0}, {12.0, 18.0, 24.0}};
    for (const auto& d : dicken) {
      auto* e = bar.GetInSprossenDickeListe().AddTail(new V_GlasInSprossenDicke());
      e->SetDicke(d[0]);
      e->SetMinSZR(d[1]);
      e->SetMaxSZR(d[2]);
    }
    // Only the thickness at index 1, which is 10, has order codes, and only for the colours with
    // the numbers 11 (WEISS) and 12 (GOLD). Lookups for 13, or for another thickness, therefore
    // find an empty code.
    bar.GetInSprossenDickeListe().GetElementByIdx(1)->GetInSprossenFarbPreisListe().AddTail(
        new V_GlasInSprossenFarbPreis(V_ID(11), L"S10-WS"));
    bar.GetInSprossenDickeListe().GetElementByIdx(1)->GetInSprossenFarbPreisListe().AddTail(
        new V_GlasInSprossenFarbPreis(V_ID(12), L"S10-GO"));
    return bar;
  }
  // The ids are removed before they are added so that each key stands in the object once, with the
  // id of this test. The position is MITTE for each bar made here; a test that wants another one
  // replaces "id_sprparam" in the returned object before inserting it.
  V_ExchangeItemClass* InSprosse(const V_ID& supplier, const wchar_t* kurzBez, const V_ID& basis,
                                 const V_GlasInSprosse& bar) {
    V_ExchangeItemClass* bo = ComponentBo(kInSprosse, supplier, kurzBez);
    bo->RemoveItem(L"id_sprbasis");
    bo->AddValue(L"id_sprbasis", X_Id(basis));
    bo->RemoveItem(L"id_sprparam");
    bo->AddValue(L"id_sprparam", X_Id(mitte));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(bar)));
    return bo;
  }
  // A spacer with the colour "SW" (as the bar's BRAUN but for its name) and "WS" (as the bar's WEISS).
  V_ExchangeItemClass* Spacer(const V_ID& supplier, const wchar_t* kurzBez) {
    V_GlasAbstandshalter a;
    auto add = [&](std::int64_t kid, const wchar_t* key, const wchar_t* bez, const wchar_t* ral, std::uint32_t rgba) {
      auto* f = a.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
      f->SetKid(V_ID(kid));
      f->SetFarbText(key);
      f->SetBezeichnung(bez);
      f->SetRALFarbe(ral);
      f->SetFarbWert(rgba);
    };
    add(1, L"WS", L"Weiss", L"9016", 0xF0F0F0FFu);
    // RAL and colour value equal those of the bar's BRAUN and only the name differs. In the
    // comparison of spacer and bar colour a different name alone is enough to count as a
    // difference.
    add(2, L"BR", L"Dunkelbraun", L"8017", 0x402000FFu);
    V_ExchangeItemClass* bo = ComponentBo(kAbstandshalter, supplier, kurzBez);
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(a)));
    return bo;
  }

  // A bar request of LIEF for SP18.
  static Request Anfrage() {
    // Holds the two keys without which reading fails, supplier and system bar, and no colour: each
    // test adds what it is about. A request without a colour key is thus the starting point, not
    // an error.
    Request r;
    r.Text(L"likey", L"LIEF").Text(L"sys_sprkey", L"SP18");
    return r;
  }
  // Returns null when there is no reply or no "sprosse" item, and the read helpers above accept
  // null, so the tests can chain them. The item belongs to the reply, so the Answer has to live as
  // long as the pointer is used.
  static const V_ExchangeItemClass* SprosseOf(const Answer& a) {
    return a.reply ? a.reply->GetItemClass(L"sprosse") : nullptr;
  }

  V_ID lieferant, ohneEinstellungen, preisgruppe, sp18, sp26, mitte, aussen, innen, sprosse;
  std::vector<V_ID> farben;  // WEISS, GOLD, BRAUN, SCHWARZ, ROT
};
BO_ON_BOTH_BACKENDS(Sprossen);

// The reply item in key order, for a one-colour bar in one language and a two-colour bar in two.
TEST_P(Sprossen, SprosseCarriesItsKeysInOrder) {
  Answer eins = Call(47, Anfrage()
                             .Text(L"sys_sprfarbekey", L"WEISS")
                             .Value(L"szrdicke1", X_Double(16.0))
                             .Text(L"lang1", L"de")
                             .Text(L"sprbemerkung", L"Bem"));
  // The list shows what the request decides: without "lang2" there are no keys ending in "text2",
  // with one cavity there is no "sprdickeszr2", and the price group key is there because WEISS has
  // one.
  const std::vector<std::wstring> einsKeys = {
      L"likey", L"sprkey", L"sprbez", L"sprtext", L"sprfarbepreisgruppe", L"sprfarbekey", L"sprfarbebez",
      L"sys_sprkey", L"sys_sprbreite", L"sys_sprfarbekey", L"sys_sprlagekey", L"sprlagebez", L"sprlagetext",
      L"sprdickeszr1", L"sprbestell1", L"sprresultflag", L"sprbemerkung", L"sprossenfarbe_changed",
      L"sprossenfarbe_aus_einzelfabren", L"sprfarbetext", L"sprossenfarben"};
  EXPECT_EQ(KeysOf(SprosseOf(eins)), einsKeys);
  // Checks the reply around the item: after "sprosse" comes the tail of "with_error", "valid" and
  // "return", in this order.
  EXPECT_EQ(KeysOf(eins.reply.get()), (std::vector<std::wstring>{L"sprosse", L"with_error", L"valid", L"return"}));
  const V_ExchangeItemClass* s = SprosseOf(eins);
  EXPECT_EQ(Text(s, L"sprkey"), L"WS18");
  EXPECT_EQ(Text(s, L"sprtext"), L"Sprosse 18");
  EXPECT_EQ(Text(s, L"sprfarbepreisgruppe"), L"PG1");
  EXPECT_EQ(Text(s, L"sprfarbekey"), L"WS");
  EXPECT_EQ(Text(s, L"sys_sprfarbekey"), L"WEISS");
  EXPECT_EQ(Real(s, L"sys_sprbreite"), 18.0);
  EXPECT_EQ(Text(s, L"sys_sprlagekey"), L"MITTE");  // the bar's own position
  EXPECT_EQ(Text(s, L"sprlagetext"), L"Lage MITTE");
  EXPECT_EQ(Real(s, L"sprdickeszr1"), 10.0);  // 16 less the clearance 1.0; 12 is made from 18 on
  EXPECT_EQ(Text(s, L"sprbestell1"), L"S10-WS");
  // With a single cavity that takes a thickness the flag is 1. The codes 4 and 7 of MITTE play no
  // part, as they are for two and three cavities.
  EXPECT_EQ(Int(s, L"sprresultflag"), 1);
  EXPECT_EQ(Text(s, L"sprfarbetext"), L"weiss");
  EXPECT_EQ(Farben(s), (std::vector<std::wstring>{L"240,240,240,9016"}));

  Answer zwei = Call(47, Anfrage()
                             .Text(L"sys_sprfarbekey", L"GOLD")
                             .Text(L"sys_sprlagekey", L"AUSSEN")
                             .Value(L"szrdicke1", X_Double(16.0))
                             .Value(L"szrdicke2", X_Double(12.0))
                             .Text(L"lang1", L"de")
                             .Text(L"lang2", L"en"));
  // Against the first list this one gains the second-language texts and the pair for cavity 2, and
  // loses "sprfarbepreisgruppe", since GOLD has no price group. "sprbemerkung" stays although no
  // remark was sent.
  const std::vector<std::wstring> zweiKeys = {
      L"likey", L"sprkey", L"sprbez", L"sprtext", L"sprtext2", L"sprfarbekey", L"sprfarbebez", L"sys_sprkey",
      L"sys_sprbreite", L"sys_sprfarbekey", L"sys_sprlagekey", L"sprlagebez", L"sprlagetext", L"sprlagetext2",
      L"sprdickeszr1", L"sprbestell1", L"sprdickeszr2", L"sprbestell2", L"sprresultflag", L"sprbemerkung",
      L"sprossenfarbe_changed", L"sprossenfarbe_aus_einzelfabren", L"sprfarbetext", L"sprfarbetext2",
      L"sprossenfarben"};
  s = SprosseOf(zwei);
  EXPECT_EQ(KeysOf(s), zweiKeys);
  EXPECT_EQ(Text(s, L"sprtext2"), L"bar 18");
  EXPECT_EQ(Text(s, L"sprlagetext2"), L"position AUSSEN");
  EXPECT_EQ(Real(s, L"sprdickeszr1"), 10.0);  // 12 is made for cavities from 18 on
  EXPECT_EQ(Text(s, L"sprbestell1"), L"S10-GO");
  // AUSSEN has no clearance, so all of the 12 is available, but thickness 10 is made only from 14
  // on and 12 only from 18 on. That leaves 8, made for 10 to 16.
  EXPECT_EQ(Real(s, L"sprdickeszr2"), 8.0);
  EXPECT_EQ(Int(s, L"sprresultflag"), 1);      // AUSSEN: code 1 for two cavities
  EXPECT_EQ(Text(s, L"sprfarbetext"), L"gold");
  EXPECT_EQ(Text(s, L"sprfarbetext2"), L"");   // no English text: empty, not the text before
  EXPECT_EQ(Farben(s), (std::vector<std::wstring>{L"192,160,0,1036", L"16,16,16,9010"}));
  EXPECT_TRUE(IsTrue(zwei.reply.get(), L"valid"));

  // Both bars in two languages, one of which the bar, the position or the colour has no text for:
  // that text is empty, never the text of the lookup before it.
  const std::vector<std::wstring> einfarbigKeys = {
      L"likey", L"sprkey", L"sprbez", L"sprtext", L"sprtext2", L"sprfarbepreisgruppe", L"sprfarbekey", L"sprfarbebez",
      L"sys_sprkey", L"sys_sprbreite", L"sys_sprfarbekey", L"sys_sprlagekey", L"sprlagebez", L"sprlagetext",
      L"sprlagetext2", L"sprdickeszr1", L"sprbestell1", L"sprresultflag", L"sprbemerkung", L"sprossenfarbe_changed",
      L"sprossenfarbe_aus_einzelfabren", L"sprfarbetext", L"sprfarbetext2", L"sprossenfarben"};
  const std::vector<std::wstring> zweifarbigKeys = {
      L"likey", L"sprkey", L"sprbez", L"sprtext", L"sprtext2", L"sprfarbekey", L"sprfarbebez", L"sys_sprkey",
      L"sys_sprbreite", L"sys_sprfarbekey", L"sys_sprlagekey", L"sprlagebez", L"sprlagetext", L"sprlagetext2",
      L"sprdickeszr1", L"sprbestell1", L"sprresultflag", L"sprbemerkung", L"sprossenfarbe_changed",
      L"sprossenfarbe_aus_einzelfabren", L"sprfarbetext", L"sprfarbetext2", L"sprossenfarben"};
  struct Case {
    const wchar_t* farbe;
    const wchar_t* lang1;
    const wchar_t* lang2;
    const std::vector<std::wstring>* keys;
    std::vector<std::wstring> texte;  // sprtext, sprtext2, sprlagetext, sprlagetext2, sprfarbetext, sprfarbetext2
    std::vector<std::wstring> farben;
  };
  // The language without a text stands once in first and once in second place, so a text carried
  // over in either direction would show. For GOLD in English and German the bar and the position
  // have both texts while the colour answers "" and then "gold": each text is looked up on its
  // own.
  const Case cases[] = {
      {L"WEISS", L"en", L"fr", &einfarbigKeys,
       {L"bar 18", L"", L"position MITTE", L"", L"white", L""}, {L"240,240,240,9016"}},
      {L"WEISS", L"fr", L"de", &einfarbigKeys,
       {L"", L"Sprosse 18", L"", L"Lage MITTE", L"", L"weiss"}, {L"240,240,240,9016"}},
      {L"GOLD", L"en", L"de", &zweifarbigKeys,
       {L"bar 18", L"Sprosse 18", L"position MITTE", L"Lage MITTE", L"", L"gold"},
       {L"192,160,0,1036", L"16,16,16,9010"}},
      {L"GOLD", L"de", L"fr", &zweifarbigKeys,
       {L"Sprosse 18", L"", L"Lage MITTE", L"", L"gold", L""}, {L"192,160,0,1036", L"16,16,16,9010"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.farbe).ToUtf8() + " " + V_LStringW(c.lang1).ToUtf8() + " " +
                 V_LStringW(c.lang2).ToUtf8());
    Answer a = Call(47, Anfrage()
                            .Text(L"sys_sprfarbekey", c.farbe)
                            .Value(L"szrdicke1", X_Double(16.0))
                            .Text(L"lang1", c.lang1)
                            .Text(L"lang2", c.lang2));
    s = SprosseOf(a);
    EXPECT_EQ(KeysOf(s), *c.keys);
    std::vector<std::wstring> texte;
    for (const wchar_t* key : {L"sprtext", L"sprtext2", L"sprlagetext", L"sprlagetext2", L"sprfarbetext",
                               L"sprfarbetext2"}) {
      texte.push_back(Text(s, key));
    }
    EXPECT_EQ(texte, c.texte);
    EXPECT_EQ(Farben(s), c.farben);
    EXPECT_EQ(Text(s, L"sprbemerkung"), L"");
  }
}

// The result flag over the cavity codes and widths, with the thickness picked per cavity.
TEST_P(Sprossen, ResultFlagFollowsThePositionsCavityCodes) {
  // Flag and validity are separate columns because flag 0 does not always mean failure: a position
  // whose own code is 0 answers 0 and is still valid.
  struct Case {
    const wchar_t* lage;
    double w1, w2, w3;
    int flag;
    bool valid;
  };
  // MITTE: clearance 1.0, two cavities 4, three 7; AUSSEN: 1 and 3; INNEN: 5 and 0.
  const Case cases[] = {
      {L"MITTE", 16.0, 0.0, 0.0, 1, true},    // one cavity, a thickness fits
      {L"MITTE", 9.0, 0.0, 0.0, 0, false},    // one cavity, none fits (9 < 10)
      {L"MITTE", 0.0, 16.0, 0.0, 0, false},   // no first cavity
      {L"MITTE", 16.0, 16.0, 0.0, 4, true},   // code 4: both fit
      {L"MITTE", 16.0, 30.0, 0.0, 0, false},  // code 4: cavity 2 too wide for every thickness
      {L"INNEN", 16.0, 30.0, 0.0, 5, true},   // code 5 names no cavity of two: no thickness needed
      {L"MITTE", 16.0, 16.0, 16.0, 7, true},  // code 7: all three fit
      {L"MITTE", 16.0, 16.0, 30.0, 0, false},
      {L"AUSSEN", 30.0, 30.0, 16.0, 3, true},  // code 3: only cavity 3 counts
      {L"AUSSEN", 16.0, 16.0, 30.0, 0, false},  // code 3 and no thickness for cavity 3
      {L"INNEN", 30.0, 30.0, 30.0, 0, true},    // code 0 for three cavities: flag 0, still valid
      {L"MITTE", 24.0, 0.0, 0.0, 1, true},      // a width equal to the largest width still takes it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.lage).ToUtf8() + " " + std::to_string(c.w1) + " " + std::to_string(c.w2) + " " +
                 std::to_string(c.w3));
    Answer a = Call(47, Anfrage()
                            .Text(L"sys_sprfarbekey", L"WEISS")
                            .Text(L"sys_sprlagekey", c.lage)
                            .Value(L"szrdicke1", X_Double(c.w1))
                            .Value(L"szrdicke2", X_Double(c.w2))
                            .Value(L"szrdicke3", X_Double(c.w3)));
    // Reading 0 here, and not the -1 of a missing key, also shows that a bar that does not fit is
    // still answered with its item. Only "valid" tells the caller that it cannot be used.
    EXPECT_EQ(Int(SprosseOf(a), L"sprresultflag"), c.flag);
    EXPECT_EQ(IsTrue(a.reply.get(), L"valid"), c.valid);
  }
}

// The thickness pick: the thickest entry not above the width less the clearance, made for the width.
TEST_P(Sprossen, ThicknessPickAndOrderCodes) {
  // Calls the pick directly, without a request or a reply. Bar and positions are borrowed from the
  // supplier object and not freed here, so it is declared first and outlives them.
  V_GlasDataSupplier supplier(Workspace());
  const V_GlasInSprosse* bar = supplier.GetInSprosseByIds(lieferant, sp18, false);
  const V_GlasSprossenParamBasis* mitteLage = supplier.GetSprossenParamBasis(mitte, false);
  const V_GlasSprossenParamBasis* aussenLage = supplier.GetSprossenParamBasis(aussen, false);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(mitteLage, nullptr);
  struct Case {
    double w;
    const V_GlasSprossenParamBasis* lage;
    double dicke;
  };
  // The range is compared with the full width and not with the width less the clearance: under
  // MITTE 24 still gives 12, while 25 gives 0.0 although 25 less 1.0 would be 24. Zero and
  // negative widths give 0.0, the answer for "no thickness". The smallest widths 10, 14 and 18
  // exceed their thicknesses by more than the clearance, so with this data the ranges decide.
  const Case cases[] = {{0.0, mitteLage, 0.0},   {-5.0, mitteLage, 0.0}, {10.0, aussenLage, 8.0},
                        {11.0, mitteLage, 8.0}, {15.0, mitteLage, 10.0}, {13.0, aussenLage, 8.0},
                        {20.0, mitteLage, 12.0}, {12.0, aussenLage, 8.0},  {18.0, aussenLage, 12.0},
                        {24.0, mitteLage, 12.0},
                        {25.0, mitteLage, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    EXPECT_EQ(V_GlasSprossenDataControler::GetSprossenDickeByIdx(c.w, bar, c.lage), c.dicke);
  }
  // The colour is given by its number within the bar, not by its key: 12 is GOLD. The lookup needs
  // an entry with exactly this thickness and in it a price for this colour; if either is missing,
  // or the bar is null, the code is empty.
  EXPECT_EQ(V_GlasSprossenDataControler::GetSprossenDickeUndFarbPreis(bar, 10.0, V_ID(12)), L"S10-GO");
  EXPECT_EQ(V_GlasSprossenDataControler::GetSprossenDickeUndFarbPreis(bar, 10.0, V_ID(13)), L"");  // no price
  EXPECT_EQ(V_GlasSprossenDataControler::GetSprossenDickeUndFarbPreis(bar, 9.0, V_ID(11)), L"");   // no entry
  EXPECT_EQ(V_GlasSprossenDataControler::GetSprossenDickeUndFarbPreis(nullptr, 10.0, V_ID(11)), L"");
}

// ReadRequest: each key into the request, the colour key by "take", the default position, languages.
TEST_P(Sprossen, ReadRequestFillsTheRequest) {
  // Each case extends the basic request and then looks at the request object the controller has
  // filled. The check gets that object and not the reply, because a successful read leaves the
  // reply empty.
  struct Case {
    const char* name;
    std::function<void(Request&)> request;
    std::function<void(const V_GlasRequestInSprosse&)> check;
  };
  const Case cases[] = {
      {"plain colour, position and cavities",
       [](Request& r) {
         r.Text(L"sys_sprfarbekey", L"GOLD").Text(L"sys_sprlagekey", L"INNEN").Value(L"szrdicke1", X_Double(16.0))
             .Value(L"szrdicke2", X_Double(12.0)).Value(L"szrdicke3", X_Int32(12)).Text(L"lang1", L"en")
             .Text(L"lang2", L"de").Text(L"sprbemerkung", L"R");
       },
       [](const V_GlasRequestInSprosse& q) {
         EXPECT_EQ(q.GetLieferantKey(), L"LIEF");
         EXPECT_EQ(q.GetSprossenBasisKey(), L"SP18");
         EXPECT_EQ(q.GetSprossenFarbeKey(), L"GOLD");
         EXPECT_EQ(q.GetSprossenParamBasisKey(), L"INNEN");
         EXPECT_EQ(q.SZRDicke1, 16.0);
         EXPECT_EQ(q.SZRDicke2, 12.0);
         EXPECT_EQ(q.SZRDicke3, 0.0);  // an Int32 width counts as absent
         EXPECT_EQ(q.GetDrucktextSprache1(), L"en");
         EXPECT_EQ(q.GetDrucktextSprache2(), L"de");
         EXPECT_EQ(q.GetBemerkung(), L"R");
         EXPECT_FALSE(q.SprossenFarbeFixed);
         EXPECT_FALSE(q.FarbeAusEinzelfarben);
       }},
      {"no position: the bar's own; no language: the current one",
       [](Request& r) { r.Text(L"sys_sprfarbekey", L"GOLD"); },
       [](const V_GlasRequestInSprosse& q) {
         // The position is filled in from the bar because a colour key was sent; the case after
         // this one shows that without a colour key it stays empty.
         EXPECT_EQ(q.GetSprossenParamBasisKey(), L"MITTE");
         EXPECT_EQ(q.GetDrucktextSprache1(), L"de");
         EXPECT_EQ(q.GetDrucktextSprache2(), L"");
       }},
      {"no colour key: the position stays as sent (empty)",
       [](Request&) {},
       [](const V_GlasRequestInSprosse& q) {
         // Reading accepts an empty colour key and leaves both fields empty. Choosing a default
         // colour and the bar's own position is then up to the completion.
         EXPECT_EQ(q.GetSprossenFarbeKey(), L"");
         EXPECT_EQ(q.GetSprossenParamBasisKey(), L"");
       }},
      {"a colour the bar lacks: the first default colour",
       [](Request& r) { r.Text(L"sys_sprfarbekey", L"ROT").Text(L"sys_sprfarbeaussen", L"GOLD"); },
       [](const V_GlasRequestInSprosse& q) {
         // ROT is a stored system colour but not one of the bar, so WEISS takes its place. The key
         // that was sent is kept in the input field and "fixed" marks the replacement; "changed"
         // stays false, as it stands for colour values sent by the caller.
         EXPECT_EQ(q.GetSprossenFarbeKey(), L"WEISS");
         EXPECT_EQ(q.GetSprossenFarbeInput(), L"ROT");
         EXPECT_TRUE(q.SprossenFarbeFixed);
         EXPECT_FALSE(q.SprossenFarbeChanged);
         EXPECT_EQ(q.GetSystemFarbeKeyAussen(), L"");  // not read after the default was taken
       }},
      {"take: the colour key from sys_afkey",
       [](Request& r) {
         // With the flag set the colour comes from "sys_afkey", so BRAUN wins over the GOLD sent
         // in "sys_sprfarbekey".
         r.Flag(L"take_absthfarbe", true).Text(L"sys_afkey", L"BRAUN").Text(L"sys_sprfarbekey", L"GOLD")
             .Text(L"ahkey", L"ALU").Text(L"afkey", L"BR");
       },
       [](const V_GlasRequestInSprosse& q) {
         EXPECT_EQ(q.GetSprossenFarbeKey(), L"BRAUN");
         EXPECT_TRUE(q.TakeAbsthFarbe);
       }},
      {"changed: the colour values from sprossenfarben, two of them",
       [](Request& r) {
         auto* seq = new V_ExchangeItemSequence(L"sprossenfarben");
         for (int i = 0; i < 2; ++i) {
           auto* f = new V_ExchangeItemClass(L"sprossefarbe");
           f->AddValue(L"sprossefarbe_rgbrot", X_Int32(10 + i));
           f->AddValue(L"sprossefarbe_rgbblau", X_Int32(30 + i));
           // Blue is added before green on purpose. The expected value (10, 20, 30) then holds
           // only if the channels are read by key and not by position.
           f->AddValue(L"sprossefarbe_rgbgruen", X_Int32(20 + i));
           f->AddValue(L"sprossefarbe_ral", X_String(i == 0 ? L"1000" : L"2000"));
           seq->AddItem(f);
         }
         r.Text(L"sys_sprfarbekey", L"GOLD").Flag(L"sprossenfarbe_changed", true)
             .Text(L"sprossenfarbe_bez", L"eigene").Item(seq);
       },
       [](const V_GlasRequestInSprosse& q) {
         EXPECT_TRUE(q.SprossenFarbeChanged);
         EXPECT_EQ(q.GetFarbBezeichnung(), L"eigene");
         EXPECT_EQ(q.FarbeRGB, V_RGBA_Value(10, 20, 30, 255));
         EXPECT_EQ(q.FarbeRGBInnen, V_RGBA_Value(11, 21, 31, 255));
         EXPECT_EQ(q.GetRAL_Farbe(), L"1000");
         EXPECT_EQ(q.GetRAL_FarbeInnen(), L"2000");
         // Exactly two entries make an outer and an inner colour. The case with three entries
         // below shows that more than two leave the inner one unset.
         EXPECT_TRUE(q.FarbeInnenGesetzt);
       }},
      {"changed with three colours: the first only",
       [](Request& r) {
         auto* seq = new V_ExchangeItemSequence(L"sprossenfarben");
         for (int i = 0; i < 3; ++i) {
           auto* f = new V_ExchangeItemClass(L"sprossefarbe");
           f->AddValue(L"sprossefarbe_rgbrot", X_Int32(1 + i));
           seq->AddItem(f);
         }
         r.Text(L"sys_sprfarbekey", L"GOLD").Flag(L"sprossenfarbe_changed", true).Item(seq);
       },
       [](const V_GlasRequestInSprosse& q) {
         // Only red was sent: missing channels read as 0, and alpha is 255 although the request
         // has no key for it.
         EXPECT_EQ(q.FarbeRGB, V_RGBA_Value(1, 0, 0, 255));
         EXPECT_EQ(q.FarbeRGBInnen, V_RGBA_Value(0, 0, 0, 255));
         EXPECT_FALSE(q.FarbeInnenGesetzt);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A controller keeps its request between calls, so each case gets a new one; otherwise fields
    // from the case before could hide a value that was not read.
    V_GlasDataSupplier supplier(Workspace());
    V_GlasSprossenDataControler controller(&supplier);
    Request r = Anfrage();
    c.request(r);
    V_ExchangeItemClass reply(L"service_data");
    V_Error error;
    // The last argument is the quiet switch: false lets messages into `error`. The read returns
    // true even when it replaces a colour, so the result alone does not tell whether a message was
    // added.
    EXPECT_TRUE(controller.ReadRequest(r.get(), &reply, error, false));
    EXPECT_EQ(reply.GetCount(), 0);  // no tail on success
    c.check(*controller.GetRequest());
  }
}

// The failing reads: the tail with "valid" false, but none for a missing "sprossenfarben".
TEST_P(Sprossen, ReadRequestFailures) {
  for (const wchar_t* missing : {L"likey", L"sys_sprkey"}) {
    Request r;
    if (std::wstring(missing) != L"likey") r.Text(L"likey", L"LIEF");
    if (std::wstring(missing) != L"sys_sprkey") r.Value(L"sys_sprkey", X_Int32(3));  // another type is missing
    if (std::wstring(missing) == L"sys_sprkey") r.Value(L"sys_sprkey", X_Int32(3));
    Answer a = Call(47, r);
    EXPECT_FALSE(IsTrue(a.reply.get(), L"valid"));
    // A true "with_error" proves that the tail was written. The false "valid" above would look the
    // same if the reply were empty.
    EXPECT_TRUE(IsTrue(a.reply.get(), L"with_error"));
    EXPECT_EQ(SprosseOf(a), nullptr);
  }
  // Asking for changed colours without sending the sequence ends the read without a tail, in 47 as
  // in 48. The count is checked because a missing "valid" and a false one look the same to IsTrue.
  Answer ohne = Call(47, Anfrage().Text(L"sys_sprfarbekey", L"GOLD").Flag(L"sprossenfarbe_changed", true));
  ASSERT_NE(ohne.reply, nullptr);
  EXPECT_EQ(ohne.reply->GetCount(), 0);  // as stated: no tail
  Answer ohne48 = Call(48, Anfrage().Text(L"sys_sprfarbekey", L"GOLD").Flag(L"sprossenfarbe_changed", true));
  ASSERT_NE(ohne48.reply, nullptr);
  EXPECT_EQ(ohne48.reply->GetCount(), 0);
}

// The spacer colour: taken when it differs in RAL, red, green, blue or name, field by field.
TEST_P(Sprossen, SpacerColourDifferenceFieldByField) {
  struct Case {
    const char* name;
    const wchar_t* ral;
    std::uint32_t rgba;
    const wchar_t* bez;
    bool taken;
  };
  // The bar's BRAUN: RAL 8017, 0x402000FF, "Braun".
  const Case cases[] = {{"equal", L"8017", 0x402000FFu, L"Braun", false},
                        {"RAL", L"8016", 0x402000FFu, L"Braun", true},
                        {"red", L"8017", 0x412000FFu, L"Braun", true},
                        {"green", L"8017", 0x402100FFu, L"Braun", true},
                        {"blue", L"8017", 0x402001FFu, L"Braun", true},
                        {"alpha only", L"8017", 0x40200000u, L"Braun", false},
                        {"name", L"8017", 0x402000FFu, L"braun", true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V_GlasAbstandshalter a;
    auto* f = a.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
    f->SetFarbText(L"X");
    f->SetRALFarbe(c.ral);
    f->SetFarbWert(c.rgba);
    f->SetBezeichnung(c.bez);
    // The counter gives each spacer a key of its own, AH1 to AH7, since all of them are stored for
    // the same supplier within one test.
    const std::wstring ah = L"AH" + std::to_wstring(++n);
    V_ExchangeItemClass* bo = ComponentBo(kAbstandshalter, lieferant, ah.c_str());
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(a)));
    Insert(kAbstandshalter, bo);
    // Created after the insert, so that it starts with the new spacer already stored.
    V_GlasDataSupplier supplier(Workspace());
    V_GlasSprossenDataControler controller(&supplier);
    Request r = Anfrage();
    r.Flag(L"take_absthfarbe", true).Text(L"sys_afkey", L"BR").Text(L"ahkey", ah.c_str()).Text(L"afkey", L"X");
    V_Error error;
    // The read has to come first: it puts supplier and system bar into the controller's request,
    // and the spacer and the bar's colour are looked up with these.
    ASSERT_TRUE(controller.ReadRequest(r.get(), nullptr, error, false));
    // "BR" is the colour's key, not a system colour: the default colour replaces it and the spacer
    // colour is then compared with the colour named "BR" by key.
    const V_GlasRequestInSprosse& q = *controller.GetRequest();
    // Set after the read, because the read would replace "BR" by the default colour. `q` refers to
    // the same request object, so the checks below see what the call changes in it.
    controller.GetRequest()->SetSprossenFarbeKey(L"BR");
    V_Error again;
    EXPECT_EQ(controller.TakeAbstandshalterFarbe(r.get(), again), c.taken);
    // When the spacer's colour is taken, its RAL, value and name go into the request together,
    // including the fields that were already equal.
    if (c.taken) {
      EXPECT_EQ(q.GetRAL_Farbe(), c.ral);
      EXPECT_EQ(q.FarbeRGB, V_RGBA_Value::FromUInt32(c.rgba));
      EXPECT_EQ(q.GetFarbBezeichnung(), c.bez);
    }
  }
  // Missing "ahkey" or an unknown spacer: not taken; the missing key is in the error.
  V_GlasDataSupplier supplier(Workspace());
  V_GlasSprossenDataControler controller(&supplier);
  V_Error error;
  // This request has no colour key, so the read adds no message. The comparison with a list of
  // exactly one error further down depends on that, as the same error object is used again.
  ASSERT_TRUE(controller.ReadRequest(Anfrage().get(), nullptr, error, false));
  controller.GetRequest()->SetSprossenFarbeKey(L"BR");
  // Carries neither supplier nor system bar: those come from the request read just before, and
  // only the spacer keys are taken from the item passed in.
  Request ohneAh;
  ohneAh.Text(L"afkey", L"BR");
  EXPECT_FALSE(controller.TakeAbstandshalterFarbe(ohneAh.get(), error));
  EXPECT_EQ(Displays(error), (std::vector<std::wstring>{L"APF_ERR_MISSING_XVALUE(ahkey)"}));
  Request fremd;
  fremd.Text(L"ahkey", L"NONE").Text(L"afkey", L"BR");
  EXPECT_FALSE(controller.TakeAbstandshalterFarbe(fremd.get(), error));
}

// Outer and inner colours: with the supplier's separator, without supplier settings, inner only.
TEST_P(Sprossen, OuterAndInnerColours) {
  struct Case {
    const char* name;
    const wchar_t* likey;
    const wchar_t* aussenKey;
    const wchar_t* innenKey;
    const wchar_t* bez;
    bool aussenFailed;
    bool innenGesetzt;
    std::size_t messages;
  };
  // The two sides are not treated alike. An empty outer key next to an inner one counts as failed
  // and gives a message, while an empty inner key only means that there is no inner colour. A name
  // that cannot be found is left out together with the separator, so the result is "Braun" and not
  // "Braun / ".
  const Case cases[] = {
      {"both, separator", L"LIEF", L"BRAUN", L"SCHWARZ", L"Braun / Schwarz", false, true, 0},
      {"both, no settings", L"NOSET", L"BRAUN", L"SCHWARZ", L"BraunSchwarz", false, true, 0},
      {"inner only", L"LIEF", L"", L"SCHWARZ", L"Schwarz", true, true, 1},
      {"outer only", L"LIEF", L"BRAUN", L"", L"Braun", false, false, 0},
      {"inner not a colour of the bar", L"LIEF", L"BRAUN", L"ROT", L"Braun", false, false, 1},
  };
  // Quiet may only suppress the messages. All other expectations stay the same for both values, so
  // the switch must not change what is read.
  for (bool quiet : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (quiet ? " quiet" : ""));
      V_GlasDataSupplier supplier(Workspace());
      V_GlasSprossenDataControler controller(&supplier);
      Request r;
      // GOLD is one of the bar's colours, which this test needs: once a default colour has
      // replaced the requested one, the outer and inner keys are not read at all.
      r.Text(L"likey", c.likey).Text(L"sys_sprkey", L"SP18").Text(L"sys_sprfarbekey", L"GOLD");
      r.Text(L"sys_sprfarbeaussen", c.aussenKey).Text(L"sys_sprfarbeinnen", c.innenKey);
      V_Error error;
      ASSERT_TRUE(controller.ReadRequest(r.get(), nullptr, error, quiet));
      const V_GlasRequestInSprosse& q = *controller.GetRequest();
      EXPECT_EQ(q.GetFarbBezeichnung(), c.bez);
      EXPECT_EQ(q.AussenFarbeFailed, c.aussenFailed);
      EXPECT_EQ(q.FarbeInnenGesetzt, c.innenGesetzt);
      EXPECT_TRUE(q.FarbeAusEinzelfarben);
      EXPECT_EQ(error.GetCount(), quiet ? 0u : c.messages) << V_LStringW(error.ToText()).ToUtf8();
      if (!quiet && c.messages == 1) {
        const V_LStringW& text = error.GetEntry(0).text;
        // The message has to name the supplier and the bar. The fixed texts are enough, because
        // the cases with a message all use LIEF and its bar WS18.
        EXPECT_NE(text.view().find(L"LIEF"), std::wstring_view::npos);
        EXPECT_NE(text.view().find(L"WS18"), std::wstring_view::npos);
      }
      if (std::wstring(c.aussenKey) == L"BRAUN") {
        EXPECT_EQ(q.GetRAL_Farbe(), L"8017");
        EXPECT_EQ(q.FarbeRGB, V_RGBA_Value::FromUInt32(0x402000FFu));
      } else {
        EXPECT_EQ(q.GetRAL_Farbe(), L"1036");  // the bar colour's own
      }
      if (c.innenGesetzt) {
        EXPECT_EQ(q.GetRAL_FarbeInnen(), L"9005");
      } else if (std::wstring(c.innenKey) == L"ROT") {
        EXPECT_EQ(q.GetRAL_FarbeInnen(), L"9010");  // the bar colour's inner RAL
        // The inner RAL is GOLD's own and not a result of the key that was sent, so a caller must
        // look at this flag to learn that ROT was not applied.
        EXPECT_TRUE(q.InnenFarbeFailed);
      }
    }
  }
  // Through the completion: the colour texts joined by the separator, the request's colour values.
  Answer a = Call(47, Anfrage()
                          .Text(L"sys_sprfarbekey", L"GOLD")
                          .Text(L"sys_sprfarbeaussen", L"BRAUN")
                          .Text(L"sys_sprfarbeinnen", L"SCHWARZ")
                          .Value(L"szrdicke1", X_Double(16.0))
                          .Text(L"lang1", L"de")
                          .Text(L"lang2", L"en"));
  const V_ExchangeItemClass* s = SprosseOf(a);
  EXPECT_EQ(Text(s, L"sprfarbetext"), L"braun / schwarz");
  EXPECT_EQ(Text(s, L"sprfarbetext2"), L"brown / ");  // no English text for SCHWARZ
  EXPECT_EQ(Text(s, L"sys_sprfarbeaussen"), L"BRAUN");
  EXPECT_EQ(Text(s, L"sys_sprfarbeinnen"), L"SCHWARZ");
  EXPECT_EQ(Text(s, L"sprossenfarbe_bez"), L"Braun / Schwarz");
  // Both values come from the single colours: BRAUN's 0x402000 is 64, 32, 0, and black is SCHWARZ.
  // GOLD, the colour requested for the bar, leaves no trace in them.
  EXPECT_EQ(Farben(s), (std::vector<std::wstring>{L"64,32,0,8017", L"0,0,0,9005"}));
}

// The completion's find order and its messages: system bar, supplier, bar, colour, position, each
// key empty or naming nothing; the first missing object ends the completion.
TEST_P(Sprossen, CompletionFindOrderAndMessages) {
  // SP30's bar has no default colour; SP32's bar names a position that is not stored.
  const V_ID sp30 = Insert(kKomponentenBasis, SprossenBasis(L"SP30", 30.0));
  const V_ID sp32 = Insert(kKomponentenBasis, SprossenBasis(L"SP32", 32.0));
  V_GlasInSprosse ohneStandard;
  // The bar's only colour, without the default mark. It can be found by its own key, but any other
  // key leaves the completion nothing to fall back on.
  Farbe(ohneStandard, 21, farben[3], L"SW", L"Schwarz", L"9005", 0x000000FFu, false);
  Insert(kInSprosse, InSprosse(lieferant, L"WS30", sp30, ohneStandard));
  V_ExchangeItemClass* ohneLage = InSprosse(lieferant, L"WS32", sp32, Bar());
  // Replaces the id of MITTE by one that names nothing, while the archive still holds the key
  // MITTE. The cases for SP32 expect an error, so the key in the archive does not stand in for the
  // missing object.
  ohneLage->RemoveItem(L"id_sprparam");
  ohneLage->AddValue(L"id_sprparam", X_Id(V_ID(987654)));
  Insert(kInSprosse, ohneLage);

  struct Case {
    const char* name;
    const wchar_t* likey;
    const wchar_t* sprkey;
    const wchar_t* farbe;
    const wchar_t* lage;
    std::vector<std::wstring> errors;
    // The null defaults are for the failing cases, which leave both columns out. The loop reads
    // them only when no error is expected.
    const wchar_t* systemFarbe = nullptr;  // what a completed bar answers
    const wchar_t* systemLage = nullptr;
  };
  // Several rows hold more than one wrong key to fix the order: NONE with XX reports only the
  // system bar, and an unusable colour with position NONE reports only the colour. An empty key is
  // searched like any other, so the message then has empty brackets.
  const Case cases[] = {
      {"unknown system bar first", L"NONE", L"XX", L"WEISS", L"", {L"GLAS_ERR_SPROSSENBASIS_NOT_FOUND(XX)"}},
      {"empty system bar key", L"NONE", L"", L"WEISS", L"", {L"GLAS_ERR_SPROSSENBASIS_NOT_FOUND()"}},
      {"unknown supplier", L"NONE", L"SP18", L"WEISS", L"", {L"GLAS_ERR_LIEFERANT_NOT_FOUND(NONE)"}},
      {"empty supplier key", L"", L"SP18", L"WEISS", L"", {L"GLAS_ERR_LIEFERANT_NOT_FOUND()"}},
      {"no bar for the system bar", L"LIEF", L"SP26", L"WEISS", L"", {L"GLAS_ERR_INSPROSSE_NOT_FOUND"}},
      {"a colour the bar lacks and no default colour", L"LIEF", L"SP30", L"WEISS", L"NONE",
       {L"GLAS_ERR_SPROSSENFARBE_NOT_FOUND"}},
      {"an unknown colour and no default colour", L"LIEF", L"SP30", L"XX", L"", {L"GLAS_ERR_SPROSSENFARBE_NOT_FOUND"}},
      {"an empty colour key and no default colour", L"LIEF", L"SP30", L"", L"", {L"GLAS_ERR_SPROSSENFARBE_NOT_FOUND"}},
      {"the bar's own colour without the default mark", L"LIEF", L"SP30", L"SCHWARZ", L"", {}, L"SCHWARZ", L"MITTE"},
      {"unknown position and the bar's own not stored", L"LIEF", L"SP32", L"WEISS", L"NONE",
       {L"GLAS_ERR_SPROSSENPARAMBASIS_NOT_FOUND(NONE)"}},
      {"empty position key and the bar's own not stored", L"LIEF", L"SP32", L"WEISS", L"",
       {L"GLAS_ERR_SPROSSENPARAMBASIS_NOT_FOUND()"}},
      {"a position found by its key on that bar", L"LIEF", L"SP32", L"WEISS", L"AUSSEN", {}, L"WEISS", L"AUSSEN"},
      {"unknown position: the bar's own", L"LIEF", L"SP18", L"WEISS", L"NONE", {}, L"WEISS", L"MITTE"},
      {"empty position key: the bar's own", L"LIEF", L"SP18", L"WEISS", L"", {}, L"WEISS", L"MITTE"},
      {"the requested position before the bar's own", L"LIEF", L"SP18", L"WEISS", L"INNEN", {}, L"WEISS", L"INNEN"},
      {"empty colour key: the last default colour", L"LIEF", L"SP18", L"", L"", {}, L"BRAUN", L"MITTE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V_GlasDataSupplier supplier(Workspace());
    V_GlasSprossenDataControler controller(&supplier);
    // The request is filled directly and not by ReadRequest, which would already replace an
    // unknown colour and fill in the position. Only in this way does the completion meet the
    // unknown and empty keys itself.
    controller.GetRequest()->SetLieferantKey(c.likey);
    controller.GetRequest()->SetSprossenBasisKey(c.sprkey);
    controller.GetRequest()->SetSprossenFarbeKey(c.farbe);
    controller.GetRequest()->SetSprossenParamBasisKey(c.lage);
    V_ExchangeItemClass reply(L"service_data");
    V_Error error;
    EXPECT_EQ(controller.ErmittleSprossenDaten(nullptr, &reply, error), c.errors.empty());
    EXPECT_EQ(Displays(error), c.errors);
    // The item appears only after a complete find; a failed completion must not leave a partly
    // filled one in the reply.
    EXPECT_EQ(reply.GetItemClass(L"sprosse") != nullptr, c.errors.empty());
    if (c.errors.empty()) {
      EXPECT_EQ(Text(reply.GetItemClass(L"sprosse"), L"sys_sprfarbekey"), c.systemFarbe);
      EXPECT_EQ(Text(reply.GetItemClass(L"sprosse"), L"sys_sprlagekey"), c.systemLage);
    } else {
      EXPECT_FALSE(IsTrue(&reply, L"valid"));
    }
  }
  // A colour the bar lacks: the last default-marked colour (BRAUN), fixed.
  V_GlasDataSupplier supplier(Workspace());
  V_GlasSprossenDataControler controller(&supplier);
  controller.GetRequest()->SetLieferantKey(L"LIEF");
  controller.GetRequest()->SetSprossenBasisKey(L"SP18");
  controller.GetRequest()->SetSprossenFarbeKey(L"ROT");
  V_ExchangeItemClass reply(L"service_data");
  V_Error error;
  ASSERT_TRUE(controller.ErmittleSprossenDaten(nullptr, &reply, error));
  const V_ExchangeItemClass* s = reply.GetItemClass(L"sprosse");
  // Given the same key, ReadRequest would choose WEISS, the first default colour. The completion
  // ends on the last one, and the bar's own key "BR" has to follow that choice.
  EXPECT_EQ(Text(s, L"sys_sprfarbekey"), L"BRAUN");
  EXPECT_TRUE(IsTrue(s, L"sys_sprfarbefixed"));
  EXPECT_EQ(Text(s, L"sprfarbekey"), L"BR");
  EXPECT_FALSE(IsTrue(&reply, L"valid"));  // no cavity widths: the bar does not fit
}

// 48 answers the request; 49 with it answers what 47 answers, without the reading's messages.
TEST_P(Sprossen, PrepareThenCompleteAnswersAsCompleteButForMessages) {
  // Builds the same request twice, so both ways start from equal input. The remark holds an
  // umlaut, quotes and "%1", so the comparison also shows that going through the item neither
  // changes the text nor treats it as a pattern.
  const auto anfrage = [] {
    Request r = Anfrage();
    r.Text(L"sys_sprfarbekey", L"ROT")  // the default colour replaces it: a message in 47, none in 48
        .Value(L"szrdicke1", X_Double(16.0))
        .Value(L"szrdicke2", X_Double(16.0))
        .Text(L"lang1", L"de")
        .Text(L"lang2", L"en")
        .Text(L"sprbemerkung", L"\u00FCber \"%1\"");
    return r;
  };
  Answer direkt = Call(47, anfrage());
  // 48 stops after reading: its "sprosse" holds the request itself, in the form that 49 takes, and
  // not a finished bar.
  Answer vorbereitet = Call(48, anfrage());
  EXPECT_TRUE(IsTrue(vorbereitet.reply.get(), L"valid"));
  EXPECT_FALSE(IsTrue(vorbereitet.reply.get(), L"with_error"));
  const V_ExchangeItemClass* item = SprosseOf(vorbereitet);
  ASSERT_NE(item, nullptr);
  Request weiter;
  // A copy goes into the new request, because the original item belongs to the reply of 48 and is
  // still held there.
  weiter.Item(item->Clone());
  Answer ergebnis = Call(49, weiter);
  ASSERT_NE(SprosseOf(direkt), nullptr);
  ASSERT_NE(SprosseOf(ergebnis), nullptr);
  // Compares the complete items, so any field that is lost between 48 and 49 shows up here, for
  // instance the mark for the replaced colour ROT.
  EXPECT_TRUE(SprosseOf(direkt)->Equals(*SprosseOf(ergebnis)));
  EXPECT_TRUE(IsTrue(direkt.reply.get(), L"with_error"));  // the default-colour message
  EXPECT_FALSE(IsTrue(ergebnis.reply.get(), L"with_error"));
  EXPECT_EQ(IsTrue(direkt.reply.get(), L"valid"), IsTrue(ergebnis.reply.get(), L"valid"));
}

// 49 without "sprosse", with one of another kind, another version or an unreadable value.
TEST_P(Sprossen, CompleteFromItemRefusesWhatItCannotRead) {
  V_ExchangeItemClass gut(L"sprosse");
  {
    V_GlasRequestInSprosse r;
    r.SetLieferantKey(L"LIEF");
    r.SetSprossenBasisKey(L"SP18");
    // A good item written by the request class itself is the base for the cases below: each spoils
    // one thing in a copy, so the refusal can be put down to that one thing.
    ASSERT_TRUE(r.ToExchangeItem(&gut, nullptr));
  }
  struct Case {
    const char* name;
    std::function<V_ExchangeItem*()> item;
  };
  // Each function returns a new object that is handed over to the request, or null to send
  // nothing. The item in the shape of 47's reply shows that the name "sprosse" is not enough: the
  // request's own keys are expected in it.
  const Case cases[] = {
      {"none", []() -> V_ExchangeItem* { return nullptr; }},
      {"a value", []() -> V_ExchangeItem* { return new V_ExchangeValue(L"sprosse", X_String(L"x")); }},
      {"a sequence", []() -> V_ExchangeItem* { return new V_ExchangeItemSequence(L"sprosse"); }},
      {"47's reply item", []() -> V_ExchangeItem* {
         auto* s = new V_ExchangeItemClass(L"sprosse");
         s->AddValue(L"likey", X_String(L"LIEF"));
         s->AddValue(L"sys_sprkey", X_String(L"SP18"));
         return s;
       }},
      {"version 2", [&]() -> V_ExchangeItem* {
         auto* s = static_cast<V_ExchangeItemClass*>(gut.Clone());
         s->AddVersionEntry(2);
         return s;
       }},
      {"a width as text", [&]() -> V_ExchangeItem* {
         auto* s = static_cast<V_ExchangeItemClass*>(gut.Clone());
         s->RemoveItem(L"rqs_szrdicke1");
         s->AddValue(L"rqs_szrdicke1", X_String(L"16"));
         return s;
       }},
      {"a null flag", [&]() -> V_ExchangeItem* {
         auto* s = static_cast<V_ExchangeItemClass*>(gut.Clone());
         s->RemoveItem(L"rqs_farbefixed");
         // The key is present but its value is null, which is refused as well; it is not read as
         // false.
         s->AddValue(L"rqs_farbefixed", X_Bool());
         return s;
       }},
      {"a width not finite", [&]() -> V_ExchangeItem* {
         auto* s = static_cast<V_ExchangeItemClass*>(gut.Clone());
         s->RemoveItem(L"rqs_szrdicke2");
         s->AddValue(L"rqs_szrdicke2", X_Double(1.0 / 0.0));
         return s;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Request r;
    if (V_ExchangeItem* item = c.item()) r.Item(item);
    Answer a = Call(49, r);
    ASSERT_NE(a.reply, nullptr);
    EXPECT_EQ(SprosseOf(a), nullptr);
    EXPECT_FALSE(IsTrue(a.reply.get(), L"valid"));
    EXPECT_TRUE(IsTrue(a.reply.get(), L"with_error"));
    // "return" stays true although the item was refused. The refusal is reported by "valid" and
    // "with_error" alone.
    EXPECT_TRUE(IsTrue(a.reply.get(), L"return"));
  }
}

// Service 50: bar number and colour number through the two mappings.
TEST_P(Sprossen, MapSprosse) {
  // An invalid id is written as a null value, which means "no such colour", unlike an id that
  // names nothing, which is written as it is.
  const auto mapping = [&](int nummer, const V_ID& basis, const V_ID& farbe, const V_ID& innenFarbe,
                           const V_ID& aussenFarbe) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"sprossennummer", X_Int32(nummer));
    bo->AddValue(L"id_sprosse", X_Id(basis));
    bo->AddValue(L"id_sprossenfarbe", X_Id(farbe));
    bo->AddValue(L"id_sprossenfarbe_innen", innenFarbe.IsValid() ? X_Id(innenFarbe) : X_Id());
    bo->AddValue(L"id_sprossenfarbe_aussen", aussenFarbe.IsValid() ? X_Id(aussenFarbe) : X_Id());
    Insert(kMappingSprosse, bo);
  };
  mapping(7, sp18, farben[0], farben[3], V_ID(999999));  // the outer colour names nothing
  // The bar id names nothing here. The message then quotes the mapped number 8 and not the id, as
  // the expected text below shows.
  mapping(8, V_ID(888888), farben[0], V_ID(), V_ID());
  auto* pf = new V_ExchangeItemClass(L"bo");
  pf->AddValue(L"randprofilfarbe", X_Int32(3));
  pf->AddValue(L"id_profilfarbe", X_Id(farben[1]));
  pf->AddValue(L"id_profilfarbe_innen", X_Id(farben[2]));
  pf->AddValue(L"id_profilfarbe_aussen", X_Id(farben[3]));
  Insert(kMappingProfilFarbe, pf);
  auto* pfLeer = new V_ExchangeItemClass(L"bo");
  pfLeer->AddValue(L"randprofilfarbe", X_Int32(4));
  pfLeer->AddValue(L"id_profilfarbe", X_Id(V_ID(777777)));
  Insert(kMappingProfilFarbe, pfLeer);

  // A null number means that its key is left out of the request. `valid` is a column of its own
  // because a message does not always mean failure: the bar number alone gives a message and a
  // valid reply.
  struct Case {
    const char* name;
    X_Int32 sprnr;
    X_Int32 farbnr;
    bool stringNummer;
    std::vector<std::wstring> keys;
    std::vector<std::wstring> errors;
    bool valid;
  };
  // For the bar number alone the mapping's outer colour cannot be found, and its key is simply
  // left out, while a missing bar or main colour makes the reply invalid. With neither number, or
  // a number sent as text, the answer is an empty but valid item.
  const Case cases[] = {
      {"bar number only", X_Int32(7), X_Int32(), false,
       {L"sys_sprkey", L"sys_sprbreite", L"sys_sprfarbekey", L"sys_sprfarbeinnen"},
       {L"GLAS_MSG_MAPPING_SPROSSENFARBE_NOTDEFINED(0)"}, true},
      {"colour number only", X_Int32(), X_Int32(3), false,
       {L"sys_sprfarbekey", L"sys_sprfarbeinnen", L"sys_sprfarbeaussen"}, {}, true},
      {"both", X_Int32(7), X_Int32(3), false,
       {L"sys_sprkey", L"sys_sprbreite", L"sys_sprfarbekey", L"sys_sprfarbeinnen", L"sys_sprfarbeaussen"}, {}, true},
      {"neither", X_Int32(), X_Int32(), false, {}, {}, true},
      {"bar number as text", X_Int32(), X_Int32(), true, {}, {}, true},
      {"unknown bar number", X_Int32(70), X_Int32(), false, {}, {L"GLAS_MSG_MAPPING_SPROSSE_NOTFOUND(70)"}, false},
      {"mapped bar missing", X_Int32(8), X_Int32(), false, {}, {L"GLAS_ERR_SPROSSENBASIS_NOT_FOUND(8)"}, false},
      {"unknown colour number", X_Int32(), X_Int32(30), false, {},
       {L"GLAS_MSG_MAPPING_SPROSSENFARBE_NOTFOUND(30)"}, false},
      {"mapped colour missing", X_Int32(), X_Int32(4), false, {},
       {L"GLAS_MSG_MAPPING_SYSPROFILFARBE_NOTFOUND(4)"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    V_GlasDataSupplier supplier(Workspace());
    V_GlasSprossenDataControler controller(&supplier);
    Request r;
    if (!c.sprnr.IsNull()) r.Value(L"sprnr", c.sprnr);
    if (!c.farbnr.IsNull()) r.Value(L"farbnr", c.farbnr);
    // The colour number goes in under two keys here. The service call at the end sends
    // "sprfarbenr" alone and still gets the mapped colour.
    if (!c.farbnr.IsNull()) r.Value(L"sprfarbenr", c.farbnr);
    if (c.stringNummer) r.Text(L"sprnr", L"7");
    V_ExchangeItemClass reply(L"service_data");
    V_Error error;
    EXPECT_EQ(controller.MapSprosse(r.get(), &reply, error), c.valid);
    EXPECT_EQ(Displays(error), c.errors);
    EXPECT_EQ(IsTrue(&reply, L"valid"), c.valid);
    const V_ExchangeItemClass* s = reply.GetItemClass(L"sprosse");
    EXPECT_EQ(s != nullptr, c.valid);
    if (s != nullptr) {
      EXPECT_EQ(KeysOf(s), c.keys);
    }
  }
  Answer a = Call(50, Request().Value(L"sprnr", X_Int32(7)).Value(L"sprfarbenr", X_Int32(3)));
  const V_ExchangeItemClass* s = SprosseOf(a);
  EXPECT_EQ(Text(s, L"sys_sprkey"), L"SP18");
  EXPECT_EQ(Real(s, L"sys_sprbreite"), 18.0);
  // The colour number wins over the colours stored with the bar number: bar 7 alone is mapped to
  // WEISS with SCHWARZ inside, while colour 3 gives GOLD with BRAUN inside and SCHWARZ outside.
  EXPECT_EQ(Text(s, L"sys_sprfarbekey"), L"GOLD");
  EXPECT_EQ(Text(s, L"sys_sprfarbeinnen"), L"BRAUN");
  EXPECT_EQ(Text(s, L"sys_sprfarbeaussen"), L"SCHWARZ");
}

// Service 44: the keys, names and width of what is asked for.
TEST_P(Sprossen, SystemSprossenTexte) {
  struct Case {
    const wchar_t* bar;
    const wchar_t* farbe;
    const wchar_t* lage;
    std::vector<std::wstring> keys;
    std::vector<std::wstring> errors;
  };
  // Bar, colour and position are looked up in this order and the first one missing ends the call:
  // XX with YY reports only XX. Parts found before the failure are dropped too, so SP18 with YY
  // gives no item at all. SP26 succeeds although no supplier has a bar for it, as only the system
  // data is read.
  const Case cases[] = {
      {L"SP26", L"GOLD", L"INNEN",
       {L"sys_sprkey", L"sys_sprbez", L"sys_sprbreite", L"sys_sprfarbekey", L"sys_sprfarbebez", L"sys_sprlagekey",
        L"sys_sprlagebez"},
       {}},
      {L"", L"", L"", {}, {}},
      {L"", L"", L"MITTE", {L"sys_sprlagekey", L"sys_sprlagebez"}, {}},
      {L"XX", L"YY", L"", {}, {L"GLAS_ERR_SPROSSENBASIS_NOT_FOUND(XX)"}},
      {L"SP18", L"YY", L"ZZ", {}, {L"GLAS_ERR_PROFILFARBE_NOT_FOUND(YY)"}},
      {L"SP18", L"GOLD", L"ZZ", {}, {L"GLAS_ERR_SPROSSENPARAMBASIS_NOT_FOUND(ZZ)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.bar).ToUtf8() + "/" + V_LStringW(c.farbe).ToUtf8() + "/" + V_LStringW(c.lage).ToUtf8());
    V_GlasDataSupplier supplier(Workspace());
    V_GlasSprossenDataControler controller(&supplier);
    Request r;
    // The three keys are always sent, and an empty text means "not asked for". This differs from
    // the completion, where an empty system bar key is an error.
    r.Text(L"sys_sprkey", c.bar).Text(L"sys_sprfarbekey", c.farbe).Text(L"sys_sprlagekey", c.lage);
    V_ExchangeItemClass reply(L"service_data");
    V_Error error;
    EXPECT_EQ(controller.GetSystemSprossenTexte(r.get(), &reply, error), c.errors.empty());
    EXPECT_EQ(Displays(error), c.errors);
    const V_ExchangeItemClass* s = reply.GetItemClass(L"sprosse");
    EXPECT_EQ(s != nullptr, c.errors.empty());
    if (s != nullptr) {
      EXPECT_EQ(KeysOf(s), c.keys);
    }
    EXPECT_EQ(IsTrue(&reply, L"valid"), c.errors.empty());
  }
  // Here the position key is left out altogether and not sent empty, and the bar and the colour
  // are still answered.
  Answer a = Call(44, Request().Text(L"sys_sprkey", L"SP26").Text(L"sys_sprfarbekey", L"GOLD"));
  EXPECT_EQ(Text(SprosseOf(a), L"sys_sprbez"), L"Name SP26");
  EXPECT_EQ(Real(SprosseOf(a), L"sys_sprbreite"), 26.0);
  EXPECT_EQ(Text(SprosseOf(a), L"sys_sprfarbebez"), L"Farbe GOLD");
}

}  // namespace
