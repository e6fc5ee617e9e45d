// The product services by short names through the provider on stored master data: every early end
// (keys missing, null, mistyped, naming nothing, patterns, quotes, guillemets, placeholders; an
// unknown standard product, its missing product or supplier), the call modes with and without a
// construction call, "needs_permission" and "valid" from the message log (a stored rule's notes,
// hints and errors among its entries) and the special permission, service 40 and 39 answering what
// 35 answers, 37's completed request, the texts of 54 and 56, and 60's replies with the second
// "avarresult".
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ProduktCheckTestSupport.h"
#include "fnd/VExchangeText.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasProduktRegel.h"

namespace {

using namespace controller_test;

// Stores products that each bring about one outcome of the checks (passing, too wide with or
// without a follow-up product, a rule that fails or adds messages) and offers helpers that build
// requests and read answers. Tests pick a product by its short name and steer the path with the
// call mode and the construction flag.
class ByKeys : public ProduktCheckServices {
 protected:
  void SetUp() override {
    ProduktCheckServices::SetUp();
    if (IsSkipped()) return;
    const V_ID ahBasis = StoreBase<V_GlasAbstandshalterBasis>(8, L"AHB");
    const V_ID sdBasis = StoreBase<V_GlasDichtungBasis>(8, L"DB");
    farben = {{StoreBase<V_GlasProfilFarbe>(3, L"FB_W"), L"w", L"W"}};
    ausf = {{StoreBase<V_GlasDichtungAusfBasis>(8, L"AB_S"), L"s", L"S"}};
    // The spacer offers the cavity width of every product (see Doppel).
    ah = StoreSpacer(L"AH", ahBasis, farben, {30.5, 31.0, 31.5, 32.0, 32.5, 33.0, 33.5, 34.0});
    sd = StoreSeal(L"SD", sdBasis, ausf, {gasart});
    glas = StoreGlas(L"G", {{4.0, Weit()}, {6.0, Weit()}});
    // Shares thickness 4.0 with glass G, so a pane can change from G to G2 and keep its thickness.
    glas2 = StoreGlas(L"G2", {{4.0, Weit()}});
    // FOLGE accepts every size here; ENG nothing wider than 50 mm, with FOLGE as its follow-up
    // product; ZUENG the same without a follow-up product; REGEL names a rule that is not stored;
    // ENGREGEL breaks its limits and its follow-up product is REGEL.
    folge = Doppel(L"FOLGE", Weit());
    // Follow-up products are stored before the products that name them, FOLGE before ENG and REGEL
    // before ENGREGEL, because the link takes the identity of the stored one.
    StoreProdukt(folge);
    eng = Doppel(L"ENG", Eng());
    eng.SetIDFolgeProdukt(folge.GetKid());
    StoreProdukt(eng);
    zuEng = Doppel(L"ZUENG", Eng());
    StoreProdukt(zuEng);
    regel = Doppel(L"REGEL", Weit());
    regel.GetProduktRegeln().Add(V_ID(424242));
    StoreProdukt(regel);
    engRegel = Doppel(L"ENGREGEL", Eng());
    engRegel.SetIDFolgeProdukt(regel.GetKid());
    StoreProdukt(engRegel);
    // One pane and no spacer or seal: the product for which the edge seal exchange has nothing to
    // work on.
    einfach = Produkt(L"EINFACH", 1, {Pane{glas, 4.0}}, Weit());
    StoreProdukt(einfach);
    // HINWEISE names a stored rule whose validators add a note and a hint (list A) and a hint (list
    // B); RFEHLER one whose list A adds a note and list B an error.
    hinweise = Doppel(L"HINWEISE", Weit());
    hinweise.GetProduktRegeln().Add(StoreRegel(L"R-HINWEISE", {{1, L"Notiz"}, {2, L"Hinweis"}}, {{2, L"Hinweis B"}}));
    StoreProdukt(hinweise);
    regelFehler = Doppel(L"RFEHLER", Weit());
    regelFehler.GetProduktRegeln().Add(StoreRegel(L"R-FEHLER", {{1, L"Notiz"}}, {{3, L"Fehler B"}}));
    StoreProdukt(regelFehler);
    // A supplier without products; asking it for FOLGE must fail although FOLGE exists for LI.
    andererLieferant = Insert(kLieferant, SupplierBo(L"LI2"));
    Insert(kStandardProdukt, StandardBo(L"STD", folge.GetKid()));
    // The standard product is stored but the product it names is not, so the look-up succeeds at
    // its first step and fails at the second.
    Insert(kStandardProdukt, StandardBo(L"STD-OHNE", V_ID(987654321)));
  }
  // Builds a double glazing on the common spacer and seal. The width goes up by 0.5 for each
  // product, from 30.5 for FOLGE to 33.5 for RFEHLER, and each width must be among those the
  // spacer offers in SetUp; the last one there, 34.0, leaves room for one more product before that
  // list has to grow.
  V_GlasProduktVorlage Doppel(const wchar_t* name, const V_GlasMassgrenzen& grenzen) {
    V_GlasProduktVorlage p = Produkt(name, 2, {Pane{glas, 4.0}, Pane{glas, 4.0}}, grenzen);
    p.SetIDAbstandshalter(ah);
    p.SetIDSekundaerDichtung(sd);
    p.SetRandAustauschModus(1);
    breite += 0.5;  // each product a build-up of its own
    for (int n = 1; n <= 3; ++n) p.GetSZR(n)->SetDicke(breite);
    return p;
  }
  // A stored active rule; its validators (kind, message in the current language) have no condition,
  // so each of them applies.
  V_ID StoreRegel(const wchar_t* name, const std::vector<std::pair<int, const wchar_t*>>& listeA,
                  const std::vector<std::pair<int, const wchar_t*>>& listeB) {
    const V_LStringW sprache = VGetLanguageSettings()->GetCurrentLanguage();
    V_GlasProduktRegel gespeichert;
    const auto fill = [&](V_GlasProduktValidatorListe& liste, const std::vector<std::pair<int, const wchar_t*>>& vs) {
      for (const auto& [art, meldung] : vs) {
        V_GlasProduktValidator* v = liste.AddTail(new V_GlasProduktValidator());
        v->SetArt(art);
        v->GetMeldungen().SetAt(sprache, meldung);
      }
    };
    fill(gespeichert.GetValidatorListe(), listeA);
    fill(gespeichert.GetValidatorListeExtern(), listeB);
    V_ExchangeItemClass* bo = RuleBo(L"V_GlasProduktRegel", lieferant, name);
    // Archived only after both lists are filled; what is added to gespeichert later would not be
    // in the stored rule.
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(gespeichert)));
    return Insert(kProduktRegel, bo);
  }
  static V_ExchangeItemClass* StandardBo(const wchar_t* kurzBez, const V_ID& vorlage) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"kurzbez", X_String(V_LStringW(kurzBez)));
    bo->AddValue(L"langbez", X_String(V_LStringW(L"Std ") + kurzBez));
    bo->AddValue(L"aktiv", X_Bool(true));
    bo->AddValue(L"id_produktgruppe", X_Id(V_ID(12)));
    bo->AddValue(L"id_produktvorlage", X_Id(vorlage));
    return bo;
  }
  // The keys and request parameters of a call: the call mode, 3000 x 1000 mm, material 1, and the
  // construction flag when given.
  static Request Keys(const wchar_t* pdkey, const wchar_t* modus = L"1", std::optional<bool> konstruktion = {}) {
    Request r;
    r.Text(L"likey", L"LI").Text(L"pdkey", pdkey);
    Parameter(r, modus, konstruktion);
    return r;
  }
  // Kept apart from Keys for requests that name their product in another way, by a standard
  // product's key or by a description sent back. The width of 3000 breaks the 50 mm limit of ENG,
  // ZUENG and ENGREGEL; the other products accept it.
  static void Parameter(Request& r, const wchar_t* modus, std::optional<bool> konstruktion) {
    r.Text(L"param1", modus).Value(L"breite", X_Double(3000.0)).Value(L"hoehe", X_Double(1000.0));
    r.Value(L"matart", X_Int32(1));
    // Asks whether a value was given, not whether it is true: an explicit false is sent as false,
    // while an empty optional leaves the flag out and lets the call mode decide.
    if (konstruktion) r.Flag(L"konstruktion", *konstruktion);
  }
  // The "produkt" a call answered, sent back as the request: its values at the top level.
  static void Zurueck(Request& r, const V_ExchangeItemClass& produkt) {
    for (int i = 0; i < produkt.GetCount(); ++i) {
      const V_ExchangeItem* e = produkt.GetAt(i);
      // The caller adds its own "sch_changed". Since a look-up by name answers the first item, an
      // old one copied here would win over it.
      if (e->GetName() == L"sch_changed") continue;
      r.Item(e->Clone());
    }
  }
  // The pointer leads into the answer's reply and is valid only as long as that answer lives.
  static const V_ExchangeItemClass* ProduktOf(const Answer& answer) {
    return answer.reply ? answer.reply->GetItemClass(L"produkt") : nullptr;
  }
  static std::wstring Text(const V_ExchangeItemClass* item, const wchar_t* key) {
    const V_ExchangeValue* v = item != nullptr ? item->GetItemValue(key) : nullptr;
    return v != nullptr ? std::wstring(v->GetStringValue().view()) : L"<none>";
  }
  // The short name of pane 1 in the answered description.
  static std::wstring Scheibe1(const Answer& answer) {
    const V_ExchangeItemClass* p = ProduktOf(answer);
    const V_ExchangeItemSequence* aufbau = p != nullptr ? p->GetItemSequence(L"scheibenaufbau") : nullptr;
    return aufbau != nullptr && aufbau->GetCount() > 0 ? Text(aufbau->GetItemClassByIdx(0), L"sckey") : L"<none>";
  }
  // The request of a product whose pane 1 the user changed to the glass G2, as a host sends it: the
  // description answered before, with "sch_changed" true and the new key.
  Request Geaendert(const wchar_t* pdkey, const wchar_t* modus, std::optional<bool> konstruktion) {
    // Asked as a call outside construction in mode 1, so even ENG comes back as itself: this path
    // checks no size and takes no follow-up product.
    Answer vorher = Call(35, Keys(pdkey, L"1", false));
    const V_ExchangeItemClass* produkt = ProduktOf(vorher);
    Request r;
    // The gtest ASSERT macros return without a value and cannot be used in a function that returns
    // a Request; hence a check that goes on, followed by an explicit return of the empty request.
    EXPECT_NE(produkt, nullptr);
    if (produkt == nullptr) return r;
    auto kopie = std::make_unique<V_ExchangeItemClass>(*produkt);
    V_ExchangeItemSequence* aufbau = kopie->GetItemSequence(L"scheibenaufbau");
    if (aufbau != nullptr && aufbau->GetCount() > 0) {
      V_ExchangeItemClass* scheibe = aufbau->GetItemClassByIdx(0);
      // Removed before the new key is added; with both present the first, G, would be the one
      // found.
      scheibe->RemoveItem(L"sckey");
      scheibe->AddValue(L"sckey", X_String(L"G2"));
    }
    Zurueck(r, *kopie);
    r.Flag(L"sch_changed", true);
    Parameter(r, modus, konstruktion);
    return r;
  }
  static bool Flag(const Answer& answer, const wchar_t* key) { return SupplyServices::Flag(answer, key); }
  static bool Has(const Answer& answer, const wchar_t* key) {
    const std::vector<std::wstring> keys = answer.Keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }

  std::vector<Farbe> farben;
  std::vector<Ausfuehrung> ausf;
  V_ID ah, sd, glas, glas2, andererLieferant;
  V_GlasProduktVorlage folge, eng, zuEng, regel, engRegel, einfach, hinweise, regelFehler;
  double breite = 30.0;
};
BO_ON_BOTH_BACKENDS(ByKeys);

// The reply of a call that ends before a product is found. The vectors are compared in order, so
// the sequence counts as well as the names.
const std::vector<std::wstring> kFailing = {L"with_error", L"errorlog", L"valid", L"return"};

TEST_P(ByKeys, EveryEarlyEndAnswersTheFailingTail) {
  X_String nullText;
  nullText.SetNull(true);
  struct Case {
    const char* what;
    std::function<void(Request&)> fill;
    std::wstring fehler;
  };
  const auto keys = [](const wchar_t* li, const wchar_t* pd) {
    return [li, pd](Request& r) { r.Text(L"likey", li).Text(L"pdkey", pd); };
  };
  // The supplier is resolved first and the product within it. That decides the message: %1 with %2
  // fails at the supplier and names both keys, LI with NOPE fails at the product, and LI2 with
  // FOLGE does too. The keys are matched as plain text, for FOL% and F_LGE would find FOLGE if
  // they were read as patterns.
  const Case cases[] = {
      {"no likey", [](Request& r) { r.Text(L"pdkey", L"FOLGE"); }, L"APF_ERR_MISSING_XVALUE(likey)"},
      {"a null likey", [&](Request& r) { r.Value(L"likey", nullText).Text(L"pdkey", L"FOLGE"); },
       L"APF_ERR_MISSING_XVALUE(likey)"},
      {"no pdkey", [](Request& r) { r.Text(L"likey", L"LI"); }, L"APF_ERR_MISSING_XVALUE(pdkey)"},
      {"a mistyped pdkey", [](Request& r) { r.Text(L"likey", L"LI").Value(L"pdkey", X_Int32(3)); },
       L"APF_ERR_MISSING_XVALUE(pdkey)"},
      {"an unknown supplier", keys(L"NOPE", L"FOLGE"), L"GLAS_ERR_LIEFERANT_PRODUKT_NOT_FOUND(NOPE, FOLGE)"},
      {"a supplier pattern", keys(L"L%", L"FOLGE"), L"GLAS_ERR_LIEFERANT_PRODUKT_NOT_FOUND(L%, FOLGE)"},
      {"an unknown product", keys(L"LI", L"NOPE"), L"GLAS_ERR_GLASPRODUKT_NOT_FOUND(LI, NOPE)"},
      {"an empty product", keys(L"LI", L""), L"GLAS_ERR_GLASPRODUKT_NOT_FOUND(LI, )"},
      {"a product pattern", keys(L"LI", L"FOL%"), L"GLAS_ERR_GLASPRODUKT_NOT_FOUND(LI, FOL%)"},
      {"a wildcard", keys(L"LI", L"F_LGE"), L"GLAS_ERR_GLASPRODUKT_NOT_FOUND(LI, F_LGE)"},
      {"a star", keys(L"LI", L"*"), L"GLAS_ERR_GLASPRODUKT_NOT_FOUND(LI, *)"},
      {"quotes", keys(L"LI", L"FOLGE' OR '1'='1"), L"GLAS_ERR_GLASPRODUKT_NOT_FOUND(LI, FOLGE' OR '1'='1)"},
      {"guillemets", keys(L"LI", L"\u00abFOLGE\u00bb"), L"GLAS_ERR_GLASPRODUKT_NOT_FOUND(LI, \u00abFOLGE\u00bb)"},
      {"a placeholder", keys(L"%1", L"%2"), L"GLAS_ERR_LIEFERANT_PRODUKT_NOT_FOUND(%1, %2)"},
      {"another supplier's product", keys(L"LI2", L"FOLGE"), L"GLAS_ERR_GLASPRODUKT_NOT_FOUND(LI2, FOLGE)"},
  };
  // Six services share this beginning, so all fifteen cases run against each of them, ninety calls
  // per backend. Service 39 looks for another key and has its own test.
  for (int service : {35, 40, 37, 54, 56, 60}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(service) + ": " + c.what);
      Request request;
      c.fill(request);
      request.Text(L"param1", L"1");
      Answer answer = Call(service, request);
      ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
      EXPECT_EQ(answer.Keys(), kFailing);
      EXPECT_EQ(answer.ErrorTexts(), std::vector<std::wstring>{c.fehler});
      EXPECT_FALSE(Flag(answer, L"valid"));
      EXPECT_TRUE(Flag(answer, L"return"));
    }
  }
}

// First the ways to fail, then the comparison with service 35, which is given the product and
// supplier that STD stands for.
TEST_P(ByKeys, Service39FindsTheStandardProductsProduct) {
  X_String nullText;
  nullText.SetNull(true);
  struct Case {
    const char* what;
    std::function<void(Request&)> fill;
    std::wstring fehler;
  };
  const auto key = [](const wchar_t* text) { return [text](Request& r) { r.Text(L"stdpdkey", text); }; };
  const Case cases[] = {
      {"no stdpdkey", [](Request&) {}, L"APF_ERR_MISSING_XVALUE(stdpdkey)"},
      {"a null stdpdkey", [&](Request& r) { r.Value(L"stdpdkey", nullText); }, L"APF_ERR_MISSING_XVALUE(stdpdkey)"},
      {"a mistyped stdpdkey", [](Request& r) { r.Value(L"stdpdkey", X_Bool(true)); },
       L"APF_ERR_MISSING_XVALUE(stdpdkey)"},
      {"an unknown one", key(L"NOPE"), L"GLAS_ERR_STDPRODUKT_NOT_FOUND(NOPE)"},
      {"a pattern", key(L"ST%"), L"GLAS_ERR_STDPRODUKT_NOT_FOUND(ST%)"},
      {"quotes and guillemets", key(L"\u00abSTD' --"), L"GLAS_ERR_STDPRODUKT_NOT_FOUND(\u00abSTD' --)"},
      {"its product is not stored", key(L"STD-OHNE"), L"GLAS_ERR_PRODUKT_NOT_FOUND()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request;
    c.fill(request);
    request.Text(L"param1", L"1");
    Answer answer = Call(39, request);
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(answer.Keys(), kFailing);
    EXPECT_EQ(answer.ErrorTexts(), std::vector<std::wstring>{c.fehler});
    EXPECT_FALSE(Flag(answer, L"valid"));
  }
  // Found: what 35 answers for the standard product's product and supplier.
  for (const wchar_t* modus : {L"1", L"3"}) {
    SCOPED_TRACE(V_LStringW(modus).ToUtf8());
    // No "likey" or "pdkey" is sent: both must come from the standard product.
    Request std39;
    std39.Text(L"stdpdkey", L"STD");
    Parameter(std39, modus, {});
    Answer a39 = Call(39, std39);
    Answer a35 = Call(35, Keys(L"FOLGE", modus));
    ASSERT_NE(a39.reply, nullptr);
    ASSERT_NE(a35.reply, nullptr);
    // Two failing replies could be equal as well, so the product has to be there before the texts
    // are compared.
    EXPECT_TRUE(Has(a39, L"produkt"));
    EXPECT_EQ(V_ExchangeText::Write(*a39.reply), V_ExchangeText::Write(*a35.reply));
  }
}

// Each case sends a changed pane and a width that ENG refuses, so the answer shows which steps
// ran: pane 1 is G2 if the keys were taken, and "pdkey" is FOLGE for ENG if the size check ran and
// moved on to the follow-up product.
TEST_P(ByKeys, CallModesWithAndWithoutAConstructionCall) {
  struct Case {
    const char* what;
    const wchar_t* pdkey;
    const wchar_t* modus;
    std::optional<bool> konstruktion;
    bool construction;      // the construction's path: "istfolgeprodukt" and the construction data
    bool folgeprodukt;      // "istfolgeprodukt" true, the follow-up log before "produkt"
    std::wstring pd;        // "pdkey" of the answered description
    std::wstring scheibe1;  // pane 1: "G2" when the component keys were taken
  };
  // A flag that is sent decides the path; without one, modes 2 and 3 mean construction, while mode
  // 1 and an empty mode do not. Outside construction the pane's key is taken in each mode listed
  // and no size is checked. Within it, modes 2 and 3 take the key and mode 3 alone checks: ENG
  // with mode 3 and no flag ends as FOLGE, but with the flag false it stays ENG.
  const Case cases[] = {
      {"construction, mode 1: neither taken nor checked", L"ENG", L"1", true, true, false, L"ENG", L"G"},
      {"construction, another mode", L"ENG", L"x", true, true, false, L"ENG", L"G"},
      {"construction by mode 2: the keys taken", L"ENG", L"2", {}, true, false, L"ENG", L"G2"},
      {"construction by mode 3: the check takes the follow-up product", L"ENG", L"3", {}, true, true, L"FOLGE",
       L"<any>"},
      {"construction, mode 3, a product that passes", L"FOLGE", L"3", true, true, false, L"FOLGE", L"G2"},
      {"not construction, mode 3: the keys taken, no check", L"ENG", L"3", false, false, false, L"ENG", L"G2"},
      {"not construction, mode 2", L"ENG", L"2", false, false, false, L"ENG", L"G2"},
      {"mode 1", L"ENG", L"1", {}, false, false, L"ENG", L"G2"},
      {"an empty mode", L"ENG", L"", {}, false, false, L"ENG", L"G2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer = Call(35, Geaendert(c.pdkey, c.modus, c.konstruktion));
    ASSERT_NE(answer.reply, nullptr);
    // Built from the two switches in the order of the reply. A follow-up case expects
    // istfolgeprodukt, folgeproduktberechnunglog and then the five common keys; a case outside
    // construction expects those five alone.
    std::vector<std::wstring> keys;
    if (c.construction) keys.push_back(L"istfolgeprodukt");
    if (c.folgeprodukt) keys.push_back(L"folgeproduktberechnunglog");
    for (const wchar_t* k : {L"produkt", L"needs_permission", L"with_error", L"valid", L"return"}) keys.push_back(k);
    EXPECT_EQ(answer.Keys(), keys) << answer.error.ToText().ToUtf8();
    EXPECT_EQ(Flag(answer, L"istfolgeprodukt"), c.folgeprodukt);
    EXPECT_TRUE(Flag(answer, L"valid"));
    EXPECT_FALSE(Flag(answer, L"needs_permission"));
    const V_ExchangeItemClass* produkt = ProduktOf(answer);
    EXPECT_EQ(Text(produkt, L"pdkey"), c.pd);
    // The construction data come with the construction's path only.
    EXPECT_EQ(produkt != nullptr && produkt->GetItemValue(L"fpdaten") != nullptr, c.construction);
    if (c.scheibe1 != L"<any>") {
      EXPECT_EQ(Scheibe1(answer), c.scheibe1);
    }
  }
}

// Follows three answers that depend on the log in different ways. with_error is true for any
// entry, even a note; needs_permission is true for errors found by the size check or a rule but
// not for a default taken; valid is false for either kind of error, and a special permission turns
// it true and needs_permission false.
TEST_P(ByKeys, PermissionAndValidityFromTheLogAndTheSpecialPermission) {
  struct Case {
    const char* what;
    const wchar_t* pdkey;
    const wchar_t* modus;
    std::optional<bool> konstruktion;
    bool erlaubnis;
    bool defaultKomponente;  // a spacer key that names nothing: a default taken, in the caller's error
    bool needsPermission;
    bool valid;
    std::vector<std::wstring> eintraege;  // the log's entries: kind and code
  };
  // The width error of the product (code 11) with the text that no follow-up product takes the
  // size; the default taken as the caller's error, one error entry of its text's code 50. A rule's
  // validators of kind 1 add notes, of kind 2 hints, of another kind errors (code 1 from list A, 2
  // from list B); notes and hints are no errors.
  const std::wstring zuBreit = L"error 11", keinFolge = L"text 0", vorgabe = L"error 50";
  const std::wstring notiz = L"note 0", hinweis = L"hint 0", regelFehlerB = L"error 2";
  // ZUENG at 3000 mm logs error 11 and text 0 and needs permission; with a default taken as well,
  // error 50 follows and the flag stays true. FOLGE with a default alone is invalid yet needs no
  // permission, since its one entry comes from the caller's error. The size error depends on the
  // path, a rule's entries do not: RFEHLER logs note 0 and error 2 on both.
  const Case cases[] = {
      {"nothing logged", L"FOLGE", L"3", true, false, false, false, true, {}},
      {"a size error", L"ZUENG", L"3", true, false, false, true, false, {zuBreit, keinFolge}},
      {"a size error with special permission", L"ZUENG", L"3", true, true, false, false, true, {zuBreit, keinFolge}},
      {"a default taken: only the caller's error", L"FOLGE", L"1", true, false, true, false, false, {vorgabe}},
      {"a default taken, with special permission", L"FOLGE", L"1", true, true, true, false, true, {vorgabe}},
      {"a size error and a default taken", L"ZUENG", L"3", true, false, true, true, false,
       {zuBreit, keinFolge, vorgabe}},
      {"the other path: a default taken", L"FOLGE", L"1", false, false, true, false, false, {vorgabe}},
      {"the other path: a default taken, with special permission", L"FOLGE", L"1", false, true, true, false, true,
       {vorgabe}},
      {"the other path: no size check", L"ZUENG", L"3", false, false, false, false, true, {}},
      {"a rule's note and hints", L"HINWEISE", L"3", true, false, false, false, true, {notiz, hinweis, hinweis}},
      {"a rule's note and hints and a default taken", L"HINWEISE", L"1", true, false, true, false, false,
       {notiz, hinweis, hinweis, vorgabe}},
      {"the other path: a rule's note and hints", L"HINWEISE", L"1", false, false, false, false, true,
       {notiz, hinweis, hinweis}},
      {"a rule's error beside its note", L"RFEHLER", L"3", true, false, false, true, false, {notiz, regelFehlerB}},
      {"a rule's error with special permission", L"RFEHLER", L"3", true, true, false, false, true,
       {notiz, regelFehlerB}},
      {"the other path: a rule's error", L"RFEHLER", L"1", false, false, false, true, false, {notiz, regelFehlerB}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request = Keys(c.pdkey, c.modus, c.konstruktion);
    if (c.erlaubnis) request.Text(L"permitted_by", L"chef").Text(L"permitted_at", L"2026-12-30");
    if (c.defaultKomponente) {
      // Only the spacer's key names nothing. The colour, seal and execution are those stored in
      // SetUp, so a single default is taken and a single error expected.
      auto* rv = new V_ExchangeItemClass(L"randverbund");
      rv->AddValue(L"ahkey", X_String(L"NIX"));
      rv->AddValue(L"afkey", X_String(L"w"));
      rv->AddValue(L"sdkey", X_String(L"SD"));
      rv->AddValue(L"dakey", X_String(L"s"));
      rv->AddValue(L"druckausgleich", X_Bool(false));
      request.Flag(L"rv_changed", true).Item(rv);
    }
    Answer answer = Call(35, request);
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_TRUE(Has(answer, L"produkt")) << answer.error.ToText().ToUtf8();
    // A default taken is the only message of the caller's error.
    EXPECT_EQ(answer.error.Entries().size(), c.defaultKomponente ? 1u : 0u) << answer.error.ToText().ToUtf8();
    EXPECT_EQ(Flag(answer, L"needs_permission"), c.needsPermission);
    EXPECT_EQ(Flag(answer, L"valid"), c.valid);
    std::vector<std::wstring> eintraege;
    // Null when nothing was logged; the loop then collects nothing and matches the empty list of
    // the first case.
    const V_ExchangeItemSequence* log = answer.reply->GetItemSequence(L"errorlog");
    for (int i = 0; log != nullptr && i < log->GetCount(); ++i) {
      const V_ExchangeItemClass* e = log->GetItemClassByIdx(i);
      eintraege.push_back(std::wstring(e->GetItemValue(L"kind")->GetStringValue().view()) + L" " +
                          std::to_wstring(e->GetItemValue(L"code")->GetInt32Value()));
    }
    EXPECT_EQ(eintraege, c.eintraege);
    EXPECT_EQ(Flag(answer, L"with_error"), !c.eintraege.empty());
  }
}

// A rule that is not stored stops the call after it has started to answer. The items already in
// the reply stay, so the keys show how far it came.
TEST_P(ByKeys, AFailingRuleAnswersTheFailingTailAndKeepsTheFollowUpKeys) {
  struct Case {
    const char* what;
    const wchar_t* pdkey;
    const wchar_t* modus;
    std::optional<bool> konstruktion;
    std::vector<std::wstring> keys;
  };
  // Unlike kFailing, this tail has no "errorlog".
  const std::vector<std::wstring> tail = {L"with_error", L"valid", L"return"};
  // ENGREGEL needs no flag, as mode 3 means construction; its limits fail, REGEL is taken as
  // follow-up product, and the rule of REGEL then fails with both follow-up keys already written.
  const Case cases[] = {
      {"the other path", L"REGEL", L"1", {}, tail},
      {"construction", L"REGEL", L"1", true, {L"istfolgeprodukt", L"with_error", L"valid", L"return"}},
      {"construction with a follow-up product",
       L"ENGREGEL",
       L"3",
       {},
       {L"istfolgeprodukt", L"folgeproduktberechnunglog", L"with_error", L"valid", L"return"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer = Call(35, Keys(c.pdkey, c.modus, c.konstruktion));
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(answer.Keys(), c.keys) << answer.error.ToText().ToUtf8();
    EXPECT_FALSE(Flag(answer, L"valid"));
  }
}

TEST_P(ByKeys, Service40AnswersWhatService35Answers) {
  // One request per kind of outcome: a product that passes, one replaced by its follow-up, a size
  // error, a failing rule, an unknown product, and a changed pane with mode 2.
  std::vector<Request> requests;
  requests.push_back(Keys(L"FOLGE"));
  requests.push_back(Keys(L"ENG", L"3"));
  requests.push_back(Keys(L"ZUENG", L"3", true));
  requests.push_back(Keys(L"REGEL"));
  requests.push_back(Keys(L"NOPE"));
  requests.push_back(Geaendert(L"ENG", L"2", {}));
  for (const Request& r : requests) {
    // Copied before the first call, so that service 40 gets the same input whatever service 35
    // does with the request it is given.
    auto kopie = std::make_unique<V_ExchangeItemClass>(*r.get());
    Answer a35 = Call(35, r);
    Request r40;
    for (int i = 0; i < kopie->GetCount(); ++i) r40.Item(kopie->GetAt(i)->Clone());
    Answer a40 = Call(40, r40);
    ASSERT_NE(a35.reply, nullptr);
    ASSERT_NE(a40.reply, nullptr);
    EXPECT_EQ(V_ExchangeText::Write(*a40.reply), V_ExchangeText::Write(*a35.reply));
    EXPECT_EQ(a40.ErrorTexts(), a35.ErrorTexts());
  }
}

// Sends ENG with pane 1 changed and reads the returned "requestprodukt" back into a new object, so
// the test covers what the item means and not just that it is there.
TEST_P(ByKeys, Service37AnswersTheCompletedRequest) {
  struct Case {
    const char* what;
    const wchar_t* modus;
    std::optional<bool> konstruktion;
    std::vector<std::wstring> keys;
  };
  const std::vector<std::wstring> ohneLog = {L"requestprodukt", L"with_error", L"valid", L"return"};
  const Case cases[] = {
      {"construction: the follow-up product would take the size", L"3", {}, ohneLog},
      {"another call: no size check", L"1", {}, ohneLog},
      // Mode "1" reads no size: 0 x 0 mm breaks the smallest width and height, logged, still valid.
      {"construction, mode 1", L"1", true, {L"requestprodukt", L"with_error", L"errorlog", L"valid", L"return"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer = Call(37, Geaendert(L"ENG", c.modus, c.konstruktion));
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(answer.Keys(), c.keys) << answer.error.ToText().ToUtf8();
    EXPECT_TRUE(Flag(answer, L"valid"));
    // Built on ENG, the product the request was made for; what differs from it must come from the
    // item read below.
    V_GlasRequestProdukt gelesen(&eng, nullptr);
    ASSERT_TRUE(gelesen.FromExchangeItem(answer.reply->GetItemClass(L"requestprodukt"), nullptr));
    EXPECT_EQ(std::wstring(gelesen.GetAufrufModus().view()), std::wstring(c.modus));
    // The flag wins if it was sent, otherwise mode 3 stands for construction: the three cases give
    // true, false and true.
    EXPECT_EQ(gelesen.IstAufrufAusKonstruktion(), c.konstruktion.value_or(V_LStringW(c.modus) == L"3"));
    // The component keys were taken; the size check takes nothing over.
    const V_GlasProdukt* arbeit = gelesen.GetServiceProdukt()->GetArbeitsProdukt();
    EXPECT_EQ(arbeit->GetScheibe(1)->GetIDGlas(), glas2);
    // Still ENG even in mode 3, where service 35 answers with FOLGE.
    EXPECT_EQ(arbeit->GetKid(), eng.GetKid());
  }
}

TEST_P(ByKeys, Services54And56AnswerTheTexts) {
  const std::vector<std::wstring> druck = {L"pderftext", L"pderftext2", L"pdfertext", L"pdfertext2", L"pdbsttext",
                                           L"pdbsttext2"};
  const auto druckKeys = [&](const V_ExchangeItemClass* produkt) {
    std::vector<std::wstring> out;
    for (const std::wstring& k : druck) {
      if (produkt != nullptr && produkt->GetItemValue(k) != nullptr) out.push_back(k);
    }
    return out;
  };
  struct Case {
    int service;
    bool erftext, fertext, bsttext;
    bool bestellDaten;
  };
  const Case cases[] = {
      {54, false, false, false, false}, {54, true, true, true, false}, {56, false, false, false, true},
      {56, false, true, false, true},   {56, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + " " + std::to_string(c.erftext) + std::to_string(c.fertext) +
                 std::to_string(c.bsttext));
    Request request = Keys(L"FOLGE");
    request.Text(L"lang1", L"de").Text(L"lang2", L"en");
    // A flag is sent only when true, so false in a case means that the request does not mention
    // it.
    if (c.erftext) request.Flag(L"erftext", true);
    if (c.fertext) request.Flag(L"fertext", true);
    if (c.bsttext) request.Flag(L"bsttext", true);
    Answer answer = Call(c.service, request);
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(answer.Keys(), (std::vector<std::wstring>{L"produkt", L"with_error", L"valid", L"return"}))
        << answer.error.ToText().ToUtf8();
    EXPECT_TRUE(Flag(answer, L"valid"));
    const V_ExchangeItemClass* produkt = ProduktOf(answer);
    // The order data, recognised by "bst_pd", come with service 56 whether or not texts are asked
    // for, and not with 54.
    EXPECT_EQ(produkt != nullptr && produkt->GetItemValue(L"bst_pd") != nullptr, c.bestellDaten);
    if (!c.erftext && !c.fertext && !c.bsttext) {
      EXPECT_TRUE(druckKeys(produkt).empty());
    }
  }
}

TEST_P(ByKeys, Service60AnswersTheEdgeSealExchange) {
  struct Case {
    const char* what;
    const wchar_t* pdkey;
    int setavar;  // 0: not sent
    bool valid;
    std::vector<std::wstring> keys;
    std::vector<int> avarresult;
  };
  // The first "avarresult" tells how the exchange went, 1 for FOLGE and 0 for the single glazing.
  // A "setavar" without "randvar" leaves the call valid and adds a second item of the same name,
  // here with 21.
  const Case cases[] = {
      {"complete", L"FOLGE", 0, true,
       {L"avardetail", L"avarresult", L"randvar", L"with_error", L"valid", L"return"}, {1}},
      {"a proposal without \"randvar\": the reader's code as the second value", L"FOLGE", 1, true,
       {L"avardetail", L"avarresult", L"randvar", L"avarresult", L"with_error", L"valid", L"return"}, {1, 21}},
      {"a single glazing", L"EINFACH", 0, false, {L"avarresult", L"with_error", L"errorlog", L"valid", L"return"},
       {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request = Keys(c.pdkey);
    if (c.setavar > 0) request.Value(L"setavar", X_Int32(c.setavar));
    Answer answer = Call(60, request);
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(answer.Keys(), c.keys) << answer.error.ToText().ToUtf8();
    EXPECT_EQ(Flag(answer, L"valid"), c.valid);
    // Walks over the items by position, because a look-up by name would never reach the second
    // "avarresult".
    std::vector<int> results;
    for (int i = 0; i < answer.reply->GetCount(); ++i) {
      const V_ExchangeItem* e = answer.reply->GetAt(i);
      if (e->GetName() == L"avarresult") results.push_back(e->GetExchangeValue()->GetInt32Value());
    }
    EXPECT_EQ(results, c.avarresult);
    // A look-up answers the first.
    EXPECT_EQ(answer.reply->GetItemValue(L"avarresult")->GetInt32Value(), c.avarresult.front());
  }
}

}  // namespace
