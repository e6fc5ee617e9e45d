// The check-up controller's product and rule checks, with rules stored through the generic services
// and read through the data supplier on both backends: the product set and dropped, the checks of a
// missing, inactive and active rule with every validator kind, a message missing in the language, the
// empty language, and one item list for both checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "fnd/VErrorLog.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasRequestProdukt.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;
using E = V_CheckupEntry;
using K = V_ErrorLog::Kind;

// Validator conditions and FillItems share this path. An item stored under another path would
// leave the thickness comparisons with nothing to compare.
const wchar_t* const kDicke = L"GLAS_SC1\\GLAS_GLD";

// One log entry as "kind|text|code".
std::vector<std::wstring> Entries(const V_ErrorLog& log) {
  // An error entry keeps its text in its message list, so the first message is shown. Other kinds,
  // and an error without messages, show the entry's own text.
  std::vector<std::wstring> rows;
  for (const V_ErrorLog::Entry& e : log.Entries()) {
    std::wstring text = e.kind == K::Error && !e.messages.empty() ? std::wstring(e.messages[0].text.view())
                                                                  : std::wstring(e.text.view());
    rows.push_back(std::wstring(V_ErrorLog::KindName(e.kind)) + L"|" + text + L"|" + std::to_wstring(e.code));
  }
  return rows;
}

// Returns a raw pointer that the callers pass straight to a list's AddTail. A refused condition is
// reported as a test failure, but the validator is still returned, then without that condition.
V_GlasProduktValidator* Validator(int art, V_CheckupEntry bedingung, const V_LStringW& language,
                                  const wchar_t* meldung) {
  auto* v = new V_GlasProduktValidator();
  v->SetArt(art);
  EXPECT_TRUE(v->GetBedingung().Add(std::move(bedingung)));
  v->GetMeldungen().SetAt(language, meldung);
  return v;
}

// Stores two rules with the same content that differ only in name and "aktiv", so a difference
// between their results comes from the flag alone.
class CheckUpRegeln : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    // A skip or fatal failure in the base set-up only leaves the base function. Without this test
    // the code below would go on to store rules with no backend ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // Read before the validators are made, because their messages are keyed by it and the checks
    // look the messages up under the same language.
    sprache = VGetLanguageSettings()->GetCurrentLanguage();
    lieferant = Insert(kLieferant, SupplierBo(L"REG"));
    V_GlasProduktRegel regel;
    // With a thickness of 10.0 the first three conditions hold (10 > 8), 10 < 2 fails, the "xx"
    // validator holds but has no text in the current language, and GLAS_XYZ is indeed missing. Six
    // validators therefore give five log entries.
    auto& a = regel.GetValidatorListe();
    a.AddTail(Validator(1, E::Vergleich(kDicke, E::AT_Groesser, 8.0), sprache, L"Notiz"));
    a.AddTail(Validator(2, E::Vergleich(kDicke, E::AT_Groesser, 8.0), sprache, L"Hinweis"));
    a.AddTail(Validator(3, E::Vergleich(kDicke, E::AT_Groesser, 8.0), sprache, L"Fehler A"));
    a.AddTail(Validator(1, E::Vergleich(kDicke, E::AT_Kleiner, 2.0), sprache, L"nie"));  // condition fails
    a.AddTail(Validator(1, E::Vergleich(kDicke, E::AT_Groesser, 8.0), L"xx", L"andere Sprache"));
    // Art 0 is expected to be logged like art 3, as an error, and so it counts in the number of
    // errors.
    a.AddTail(Validator(0, E::Fehlt(L"GLAS_XYZ"), sprache, L"Fehler ohne Art"));
    auto& b = regel.GetValidatorListeExtern();
    // At 10.0 this one holds, the next fails because no item GLAS_XYZ exists, and the one without
    // a condition holds. That makes two entries, in list order.
    b.AddTail(Validator(3, E::Vergleich(kDicke, E::AT_Groesser, 8.0), sprache, L"Fehler B"));
    b.AddTail(Validator(2, E::Vorhanden(L"GLAS_XYZ"), sprache, L"nie extern"));
    // AddTail returns the validator it appended, so art and message can be set after it is in the
    // list.
    V_GlasProduktValidator* immer = b.AddTail(new V_GlasProduktValidator());  // no condition: always
    immer->SetArt(2);
    immer->GetMeldungen().SetAt(sprache, L"immer");
    // Both rules are archived only after the two lists are complete, since InsertRegel stores the
    // state that the rule has at the call.
    aktiv = InsertRegel(L"AKTIV", regel, true);
    inaktiv = InsertRegel(L"INAKTIV", regel, false);
  }

  // Needs `lieferant` to be stored already, because the rule object is made with its id. Returns
  // the id under which the rule was stored, which products then use as rule kid.
  V_ID InsertRegel(const wchar_t* name, const V_GlasProduktRegel& regel, bool isAktiv) {
    V_ExchangeItemClass* bo = RuleBo(L"V_GlasProduktRegel", lieferant, name);
    // An "aktiv" that is already there is taken out before the new value goes in, so the stored
    // flag is the one this call asks for.
    bo->RemoveItem(L"aktiv");
    bo->AddValue(L"aktiv", X_Bool(isAktiv));
    // The validators travel inside the archive blob. What the controller later evaluates has been
    // through writing, storing and reading back, not the `regel` object of the set-up.
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(regel)));
    return Insert(kProduktRegel, bo);
  }

  // A request for a product whose rule kids are `regeln`.
  static std::unique_ptr<V_GlasRequestProdukt> Request(const std::vector<V_ID>& regeln) {
    V_GlasProduktVorlage produkt;
    produkt.SetKurzBez(L"P");
    // Kids are added in the order given, and the cases on the first kid depend on that order.
    for (const V_ID& kid : regeln) produkt.GetProduktRegeln().Add(kid);
    return std::make_unique<V_GlasRequestProdukt>(&produkt, nullptr);
  }

  // An item list of the one pane thickness.
  static void FillItems(V_CheckupItemListe* items, double dicke) {
    // Appends exactly one item, which the count of 1 checked later relies on. `items` must not be
    // null.
    auto* item = new V_CheckupItem();
    item->SetDoubleValue(kDicke, dicke);
    items->AddTail(item);
  }

  V_LStringW sprache;
  V_ID lieferant;
  V_ID aktiv;
  V_ID inaktiv;
};
BO_ON_BOTH_BACKENDS(CheckUpRegeln);

TEST_P(CheckUpRegeln, SettingAProductDropsTheListFirstAndNeedsEveryPart) {
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler controller(&supplier);
  V_GlasProduktChanges changes;
  V_Error error;
  auto request = Request({aktiv});
  auto ohneArbeitsprodukt = Request({aktiv});
  // The request and its service product stay in place and only the innermost part is missing, so
  // the refusal must come from looking through to the working product.
  ohneArbeitsprodukt->GetServiceProdukt()->SetArbeitsProdukt(nullptr);

  struct Case {
    const char* what;
    // Chooses the entry point: SetRequestProdukt with the whole request, or SetProdukt with only
    // its service product.
    bool viaRequest;
    V_GlasRequestProdukt* request;
    V_GlasProduktChanges* changes;
    bool answer;
  };
  // Each refused case takes away a single part and leaves the others valid, so a refusal can be
  // traced to that part.
  const std::vector<Case> cases = {
      {"request and change record", true, request.get(), &changes, true},
      {"no request", true, nullptr, &changes, false},
      {"no working product", true, ohneArbeitsprodukt.get(), &changes, false},
      {"no change record", true, request.get(), nullptr, false},
      {"service product and change record", false, request.get(), &changes, true},
      {"no service product", false, nullptr, &changes, false},
      {"service product without working product", false, ohneArbeitsprodukt.get(), &changes, false},
      {"service product without change record", false, request.get(), nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A product set before, with its list.
    ASSERT_TRUE(controller.SetRequestProdukt(request.get(), &changes, error));
    // The list has to exist before the second call. Otherwise the null list expected below would
    // prove nothing about dropping it.
    ASSERT_NE(controller.CreateItemListe(), nullptr);
    // A null request gives a null service product, which is how SetProdukt gets its "no service
    // product" case.
    V_GlasServiceProdukt* service = c.request != nullptr ? c.request->GetServiceProdukt() : nullptr;
    const bool answer = c.viaRequest ? controller.SetRequestProdukt(c.request, c.changes, error)
                                     : controller.SetProdukt(service, c.changes, error);
    EXPECT_EQ(answer, c.answer);
    // Expected for accepted and refused calls alike: the old list is dropped even if the new
    // product is not taken.
    EXPECT_EQ(controller.GetItemListe(), nullptr);
    // SetProdukt knows no request, so the one set before must be gone even when the call succeeds.
    // After a refusal all four getters give null, including those for parts that were valid in the
    // refused call.
    EXPECT_EQ(controller.GetRequestProdukt(), c.answer && c.viaRequest ? c.request : nullptr);
    EXPECT_EQ(controller.GetArbeitsProdukt(), c.answer ? service : nullptr);
    EXPECT_EQ(controller.GetProdukt(), c.answer ? service->GetArbeitsProdukt() : nullptr);
    EXPECT_EQ(controller.GetProduktChanges(), c.answer ? c.changes : nullptr);
  }
  // A refusal is told by the return value alone and leaves the error object empty.
  EXPECT_TRUE(error.IsEmpty());
}

TEST_P(CheckUpRegeln, TheFirstRuleKidIsCheckedAsTheRuleSays) {
  const std::wstring s(sprache.view());
  // Errors of the first list carry code 1 and those of the external list code 2. Notes, hints and
  // plain texts carry 0.
  const std::vector<std::wstring> listeA = {L"note|Notiz|0", L"hint|Hinweis|0", L"error|Fehler A|1",
                                            L"text|MeldungsText nicht gefunden!|0", L"error|Fehler ohne Art|1"};
  const std::vector<std::wstring> listeB = {L"error|Fehler B|2", L"hint|immer|0"};
  // Looked up in the resource at run time, so the expectation follows the table's wording.
  const std::wstring notFound =
      L"text|" + std::wstring(V_GlasResource::Instance()->GetText(L"GLAS_MSG_EXISTS_PRODUKTREGEL_NOTFOUND").view()) +
      L"|0";
  EXPECT_EQ(notFound.find(L"GLAS_MSG"), std::wstring::npos);  // the table's text, not the key
  struct Case {
    const char* what;
    std::vector<V_ID> regeln;
    bool answer;
    std::vector<std::wstring> a;
    std::vector<std::wstring> b;
    // Also decides whether the list is filled beforehand and whether errors are expected.
    bool builds;  // the checks make an item list
  };
  // Having nothing to check is a success with an empty log, whereas a valid kid that names no
  // stored rule makes both checks answer false and log the text. An invalid or inactive first kid
  // ends the check, and the active second kid is not tried.
  const std::vector<Case> cases = {
      {"no rule kid", {}, true, {}, {}, false},
      {"an invalid first kid", {V_ID(), aktiv}, true, {}, {}, false},
      {"a rule that is not stored", {V_ID(987654321)}, false, {notFound}, {notFound}, false},
      {"an inactive rule", {inaktiv}, true, {}, {}, false},
      {"an active rule", {aktiv}, true, listeA, listeB, true},
      {"only the first kid counts", {inaktiv, aktiv}, true, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Supplier and controller are new for each case, so no product, item list or rule read earlier
    // carries over.
    V_GlasDataSupplier supplier(Workspace());
    V_GlasProduktCheckUpControler controller(&supplier);
    V_GlasProduktChanges changes;
    V_Error error;
    auto request = Request(c.regeln);
    ASSERT_TRUE(controller.SetRequestProdukt(request.get(), &changes, error));
    V_ErrorLog logA;
    V_ErrorLog logB;
    V_LStringW language = sprache;
    // The items the validators read, set directly: the checks use a list that is there.
    if (c.builds) FillItems(controller.CreateItemListe(), 10.0);
    // Null in the cases that build nothing. The comparison after both checks then shows that
    // neither of them made a list on the way.
    const V_CheckupItemListe* items = controller.GetItemListe();
    EXPECT_EQ(controller.CheckProduktRegel(language, &logA, error), c.answer);
    EXPECT_EQ(controller.CheckProduktRegelExtern(language, &logB, error), c.answer);
    EXPECT_EQ(Entries(logA), c.a);
    EXPECT_EQ(Entries(logB), c.b);
    EXPECT_EQ(controller.GetItemListe(), items);
    if (items != nullptr) {
      EXPECT_EQ(items->GetCount(), 1);
    }
    // The two are "Fehler A" and "Fehler ohne Art". The text for a missing message or a missing
    // rule is not counted as an error.
    EXPECT_EQ(logA.GetNbrOfErrors(), c.builds ? 2 : 0);
    EXPECT_EQ(language, sprache);
    EXPECT_TRUE(error.IsEmpty());
  }
}

TEST_P(CheckUpRegeln, TheListIsMadeOnceForBothChecksAndAnEmptyLanguageBecomesTheCurrentOne) {
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler controller(&supplier);
  V_GlasProduktChanges changes;
  V_Error error;
  auto request = Request({aktiv});
  ASSERT_TRUE(controller.SetProdukt(request->GetServiceProdukt(), &changes, error));
  // Setting the product makes no list; the first check that evaluates a rule does.
  ASSERT_EQ(controller.GetItemListe(), nullptr);

  V_ErrorLog log;
  V_LStringW language;
  ASSERT_TRUE(controller.CheckProduktRegel(language, &log, error));
  // The language is passed in and out: an empty one comes back filled with the current language.
  EXPECT_EQ(language, sprache);
  V_CheckupItemListe* items = controller.GetItemListe();
  ASSERT_NE(items, nullptr);
  // Only the validator that asks for a missing item holds for a list without pane items.
  EXPECT_EQ(Entries(log), std::vector<std::wstring>({L"error|Fehler ohne Art|1"}));

  // The second check finds the same list, with what was added to it since.
  FillItems(items, 10.0);
  V_ErrorLog extern_;
  V_LStringW empty;
  ASSERT_TRUE(controller.CheckProduktRegelExtern(empty, &extern_, error));
  EXPECT_EQ(empty, sprache);
  EXPECT_EQ(controller.GetItemListe(), items);
  EXPECT_EQ(Entries(extern_), std::vector<std::wstring>({L"error|Fehler B|2", L"hint|immer|0"}));

  // A language without messages: every holding validator's message is missing.
  V_ErrorLog other;
  // The value is "zz", a language in which no validator has a message. It is not empty, so it is
  // not replaced by the current one. Two external validators hold at 10.0, hence two entries.
  V_LStringW xx(L"zz");
  ASSERT_TRUE(controller.CheckProduktRegelExtern(xx, &other, error));
  EXPECT_EQ(Entries(other), std::vector<std::wstring>(2, L"text|MeldungsText nicht gefunden!|0"));
  EXPECT_TRUE(error.IsEmpty());
}

TEST_P(CheckUpRegeln, WithoutAProductOrALogNothingIsChecked) {
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler controller(&supplier);
  V_ErrorLog log;
  V_Error error;
  V_LStringW language;
  // No product has been set yet, so the check is refused before it touches the log or the
  // language.
  EXPECT_FALSE(controller.CheckProduktRegel(language, &log, error));
  EXPECT_FALSE(controller.CheckProduktRegelExtern(language, &log, error));
  V_GlasProduktChanges changes;
  auto request = Request({aktiv});
  ASSERT_TRUE(controller.SetRequestProdukt(request.get(), &changes, error));
  // The product is complete here and only the log is missing, which is enough to refuse.
  EXPECT_FALSE(controller.CheckProduktRegel(language, nullptr, error));
  // A product set again without its change record leaves none.
  EXPECT_FALSE(controller.SetRequestProdukt(request.get(), nullptr, error));
  EXPECT_FALSE(controller.CheckProduktRegel(language, &log, error));
  EXPECT_TRUE(log.IsEmpty());
  // Still empty after four refused checks: the current language is filled in only once a check
  // goes ahead.
  EXPECT_TRUE(language.IsEmpty());
}

}  // namespace
