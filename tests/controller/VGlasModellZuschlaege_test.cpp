// Service 41 through the provider on stored supplier settings: all surcharges, "single" with the
// form capped at 990 on both sides, a missing "param1" that stays in the error while the list is
// answered, and every early end ("likey" missing, null, mistyped, naming nothing or only by a
// pattern; a supplier without settings; "form" missing) with the failing tail and no list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProduktCheckTestSupport.h"
#include "panecore/VGlasLieferantenEinstellungen.h"

namespace {

using namespace controller_test;

// Supplies three suppliers that differ in their settings: the base's supplier, which the tests
// call as LI, with six surcharges, LEER with an empty list, and OHNE without settings.
class ModellZuschlaege : public ProduktCheckServices {
 protected:
  void SetUp() override {
    ProduktCheckServices::SetUp();
    if (IsSkipped()) return;
    // In list order, not sorted: what the list holds is answered in its order.
    StoreEinstellungen(lieferant, {500, 10, 1200, 0, 990, 995});
    // Stored settings with an empty list must answer an empty list and stay valid; that is a
    // different case from OHNE below, which has no settings at all and ends with an error.
    leer = Insert(kLieferant, SupplierBo(L"LEER"));
    StoreEinstellungen(leer, {});
    Insert(kLieferant, SupplierBo(L"OHNE"));
  }
  // Writes the settings through their own ToExchangeItem, so the stored form is the one the class
  // itself produces. The glass rate is a tenth of the form number, 500 giving 50.0 and 10 giving
  // 1.0, so a rate can be traced to its form; the other two rates are the same for each entry.
  void StoreEinstellungen(const V_ID& von, const std::vector<int>& formen) {
    V_GlasLieferantenEinstellungen e(V_ID(), von);
    for (int form : formen) {
      e.GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(form, form / 10.0, 2.5, 3.5));
    }
    auto* bo = new V_ExchangeItemClass(L"bo");
    ASSERT_TRUE(e.ToExchangeItem(bo, nullptr));
    bo->RemoveItem(L"kid");
    Insert(kEinstellungen, bo);
  }
  // The form numbers of the answered list; {-1} without a list.
  static std::vector<int> Formen(const Answer& answer) {
    const V_ExchangeItemSequence* liste =
        answer.reply ? answer.reply->GetItemSequence(L"modellzuschlagliste") : nullptr;
    // A form of -1 is never stored here, which lets callers tell a reply without a list from one
    // whose list is empty, {}.
    if (liste == nullptr) return {-1};
    std::vector<int> out;
    for (int i = 0; i < liste->GetCount(); ++i) {
      out.push_back(liste->GetItemClassByIdx(i)->GetItemValue(L"form")->GetInt32Value());
    }
    return out;
  }
  V_ID leer;
};
BO_ON_BOTH_BACKENDS(ModellZuschlaege);

// Must repeat the numbers of SetUp in the same order, because the vectors are compared element by
// element.
const std::vector<int> kAlle = {500, 10, 1200, 0, 990, 995};
const std::vector<int> kKeine = {-1};

TEST_P(ModellZuschlaege, ListsTheSurchargesOfTheRequestedForms) {
  X_String nullText;
  nullText.SetNull(true);
  struct Case {
    const char* what;
    std::function<void(Request&)> fill;
    // kKeine means that no list may be in the reply; an empty vector means that a list must be
    // there and hold nothing.
    std::vector<int> formen;
    bool withError;
    std::vector<std::wstring> fehler;  // the caller's error
  };
  // The return type is spelled out: a lambda with a deduced type would return a copy of the
  // request, and the values chained behind li(r) would be lost.
  const auto li = [](Request& r) -> Request& { return r.Text(L"likey", L"LI"); };
  // Requested and stored forms both count as at most 990. A request for 1200 becomes 990 and meets
  // 1200, 990 and 995, which all count as 990 too, while 989 stays 989 and meets nothing. Form 0
  // is an ordinary number and finds its own entry, and the word "single" may be written in upper
  // or lower case.
  const Case cases[] = {
      {"no param1: all, its error kept", [&](Request& r) { li(r); }, kAlle, true, {L"APF_ERR_MISSING_XVALUE(param1)"}},
      {"a null param1", [&](Request& r) { li(r).Value(L"param1", nullText); }, kAlle, true,
       {L"APF_ERR_MISSING_XVALUE(param1)"}},
      {"a mistyped param1", [&](Request& r) { li(r).Value(L"param1", X_Int32(1)); }, kAlle, true,
       {L"APF_ERR_MISSING_XVALUE(param1)"}},
      {"an empty param1", [&](Request& r) { li(r).Text(L"param1", L""); }, kAlle, false, {}},
      {"another param1, form ignored", [&](Request& r) { li(r).Text(L"param1", L"all").Value(L"form", X_Int32(10)); },
       kAlle, false, {}},
      {"single 10", [&](Request& r) { li(r).Text(L"param1", L"single").Value(L"form", X_Int32(10)); }, {10}, false, {}},
      {"single 0", [&](Request& r) { li(r).Text(L"param1", L"Single").Value(L"form", X_Int32(0)); }, {0}, false, {}},
      {"SINGLE 1200: every form from 990 up",
       [&](Request& r) { li(r).Text(L"param1", L"SINGLE").Value(L"form", X_Int32(1200)); }, {1200, 990, 995}, false,
       {}},
      {"single 990", [&](Request& r) { li(r).Text(L"param1", L"single").Value(L"form", X_Int32(990)); },
       {1200, 990, 995}, false, {}},
      {"single 989: none", [&](Request& r) { li(r).Text(L"param1", L"single").Value(L"form", X_Int32(989)); }, {},
       false, {}},
      {"single -5: none", [&](Request& r) { li(r).Text(L"param1", L"single").Value(L"form", X_Int32(-5)); }, {},
       false, {}},
      {"single without form: no list", [&](Request& r) { li(r).Text(L"param1", L"single"); }, kKeine, true,
       {L"APF_ERR_MISSING_XVALUE(form)"}},
      {"single with a mistyped form",
       [&](Request& r) { li(r).Text(L"param1", L"single").Value(L"form", X_Double(10.0)); }, kKeine, true,
       {L"APF_ERR_MISSING_XVALUE(form)"}},
      {"a supplier with an empty list", [&](Request& r) { r.Text(L"likey", L"LEER").Text(L"param1", L""); }, {}, false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request;
    c.fill(request);
    Answer answer = Call(41, request);
    ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
    EXPECT_EQ(Formen(answer), c.formen);
    EXPECT_EQ(answer.ErrorTexts(), c.fehler);
    EXPECT_EQ(Flag(answer, L"with_error"), c.withError);
    // Validity follows the list and not the error: without "param1" the reply has with_error true
    // and is valid all the same, since the list is there.
    const bool answered = c.formen != kKeine;
    EXPECT_EQ(Flag(answer, L"valid"), answered);
    EXPECT_TRUE(Flag(answer, L"return"));
    EXPECT_EQ(answer.Keys().front(), answered ? L"modellzuschlagliste" : L"with_error");
  }
}

TEST_P(ModellZuschlaege, EachSurchargeWithItsRates) {
  Answer answer = Call(41, Request().Text(L"likey", L"LI").Text(L"param1", L"single").Value(L"form", X_Int32(500)));
  const V_ExchangeItemSequence* liste = answer.reply->GetItemSequence(L"modellzuschlagliste");
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->GetCount(), 1);
  const V_ExchangeItemClass* z = liste->GetItemClassByIdx(0);
  // Describe shows the three rates with no text behind the equals sign, so it proves the names and
  // order of the values only; the numbers are read one by one below.
  EXPECT_EQ(Describe(*z), L"form=500,zuschlagsatz_glas=,zuschlagsatz_sprossen=,zuschlagsatz_sandwich=");
  EXPECT_EQ(z->GetItemValue(L"zuschlagsatz_glas")->GetDoubleValue(), 50.0);
  EXPECT_EQ(z->GetItemValue(L"zuschlagsatz_sprossen")->GetDoubleValue(), 2.5);
  EXPECT_EQ(z->GetItemValue(L"zuschlagsatz_sandwich")->GetDoubleValue(), 3.5);
  EXPECT_EQ(answer.Keys(), (std::vector<std::wstring>{L"modellzuschlagliste", L"with_error", L"valid", L"return"}));
}

TEST_P(ModellZuschlaege, EveryEarlyEndAnswersTheFailingTailWithoutList) {
  X_String nullText;
  nullText.SetNull(true);
  struct Case {
    const char* what;
    std::function<void(Request&)> fill;
    std::wstring fehler;
  };
  const auto key = [](const wchar_t* text) { return [text](Request& r) { r.Text(L"likey", text); }; };
  // The key must be taken literally. Read as a pattern, L% would match LI and LEER, and L_ would
  // match LI; instead each text comes back unchanged in the message of a supplier not found.
  const Case cases[] = {
      {"no likey", [](Request&) {}, L"APF_ERR_MISSING_XVALUE(likey)"},
      {"a null likey", [&](Request& r) { r.Value(L"likey", nullText); }, L"APF_ERR_MISSING_XVALUE(likey)"},
      {"a mistyped likey", [](Request& r) { r.Value(L"likey", X_Id(V_ID(5))); }, L"APF_ERR_MISSING_XVALUE(likey)"},
      {"an unknown supplier", key(L"NOPE"), L"GLAS_ERR_LIEFERANT_NOT_FOUND(NOPE)"},
      {"an empty likey", key(L""), L"GLAS_ERR_LIEFERANT_NOT_FOUND()"},
      {"a pattern", key(L"L%"), L"GLAS_ERR_LIEFERANT_NOT_FOUND(L%)"},
      {"a single-letter wildcard", key(L"L_"), L"GLAS_ERR_LIEFERANT_NOT_FOUND(L_)"},
      {"a star", key(L"*"), L"GLAS_ERR_LIEFERANT_NOT_FOUND(*)"},
      {"quotes", key(L"LI' OR '1'='1"), L"GLAS_ERR_LIEFERANT_NOT_FOUND(LI' OR '1'='1)"},
      {"guillemets", key(L"\u00abLI\u00bb"), L"GLAS_ERR_LIEFERANT_NOT_FOUND(\u00abLI\u00bb)"},
      {"a placeholder", key(L"%1"), L"GLAS_ERR_LIEFERANT_NOT_FOUND(%1)"},
      {"a supplier without settings", key(L"OHNE"), L"GLAS_ERR_LIEFERANT_EINST_NOT_FOUND(OHNE)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request;
    c.fill(request);
    // Sent in each case, so that a missing "param1" adds no second message to the one compared
    // below.
    request.Text(L"param1", L"");
    Answer answer = Call(41, request);
    ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
    EXPECT_EQ(answer.Keys(), (std::vector<std::wstring>{L"with_error", L"errorlog", L"valid", L"return"}));
    EXPECT_EQ(answer.ErrorTexts(), std::vector<std::wstring>{c.fehler});
    EXPECT_FALSE(Flag(answer, L"valid"));
  }
}

}  // namespace
