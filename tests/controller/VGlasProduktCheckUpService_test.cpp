// Service 30 through the service provider: the rule read by "prkid" (missing, null, mistyped,
// naming nothing, inactive, active), the items built from the description at the input's top level,
// the first list and on request the external one in one "prresult", and "b_ret".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckUpTestSupport.h"
#include "fnd/VExchangeText.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasProduktRegel.h"

namespace {

using namespace controller_test;
using E = V_CheckupEntry;
using Rows = std::vector<std::wstring>;

// An empty `bedingung` gives a validator without a condition, which holds for whatever items there
// are. Both external validators below are made that way.
V_GlasProduktValidator* Validator(int art, std::vector<E> bedingung, const wchar_t* sprache, const wchar_t* text) {
  auto* v = new V_GlasProduktValidator();
  v->SetArt(art);
  for (E& e : bedingung) EXPECT_TRUE(v->GetBedingung().Add(std::move(e)));
  v->GetMeldungen().SetAt(sprache, text);
  return v;
}

// The conditions are matched to kBeschreibung, so changing a number in one of them can change
// which validators hold.
class CheckUpService : public CheckUpData {
 protected:
  void SetUp() override {
    CheckUpData::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    V_GlasProduktRegel regel;
    auto& a = regel.GetValidatorListe();
    // The description's thickness of 6.0 is above 5.0, its psi of 0.068 is above 0.05 and its
    // structure flag is true, so the first three hold. It has no construction, so the fourth finds
    // no GLAS_KON item.
    a.AddTail(Validator(1, {E::Vergleich(L"GLAS_SC1\\GLAS_GLD", E::AT_Groesser, 5.0)}, L"de", L"dicke Scheibe"));
    a.AddTail(Validator(2, {E::Vergleich(L"GLAS_ABH\\GLAS_PSI", E::AT_Groesser, 0.05)}, L"de", L"psi hoch"));
    a.AddTail(Validator(3, {E::Vorhanden(L"GLAS_SC1\\GLAS_GOR\\GLAS_GSI")}, L"de", L"Struktur zum SZR"));
    a.AddTail(Validator(3, {E::Vorhanden(L"GLAS_KON\\GLAS_BRT")}, L"de", L"nie: keine Konstruktion"));
    auto& b = regel.GetValidatorListeExtern();
    b.AddTail(Validator(3, {}, L"de", L"extern"));
    // Holds, but has no "de" message. The reply then carries the text for a missing message in its
    // place, with code 0.
    b.AddTail(Validator(1, {}, L"xx", L"other language"));
    aktiv = InsertRegel(L"S30", regel, true);
    inaktiv = InsertRegel(L"S30-AUS", regel, false);
  }
  V_ID InsertRegel(const wchar_t* name, const V_GlasProduktRegel& regel, bool isAktiv) {
    // The rule goes in as an archive blob, so the service evaluates what it reads back from the
    // store.
    V_ExchangeItemClass* bo = RuleBo(L"V_GlasProduktRegel", V_ID(9001), name);
    bo->RemoveItem(L"aktiv");
    bo->AddValue(L"aktiv", X_Bool(isAktiv));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(regel)));
    return Insert(kProduktRegel, bo);
  }
  V_ID aktiv;
  V_ID inaktiv;
};
BO_ON_BOTH_BACKENDS(CheckUpService);

// Only the members, without the outer braces, so a case can put "prkid" in front of them and the
// test adds the braces.
const char* const kBeschreibung = R"("randverbund": {"ahkey": "ALU", "tecw_psi": 0.068},
  "scheibenaufbau": [{"scheibe": {"sckey": "ORN", "scdicke": 6.0, "struktur_szr": true}}])";

Rows operator+(Rows a, const Rows& b) {
  // `a` is a copy, so joining leaves listeA as it is for the other cases.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// "kind|text|code" of each entry of "prresult".
Rows Entries(const V_ExchangeItemClass* reply) {
  Rows rows;
  // A null reply and a reply without "prresult" both give no rows. Only the comparison of the
  // reply's keys tells a missing result from an empty one.
  const V_ExchangeItemSequence* result = reply != nullptr ? reply->GetItemSequence(L"prresult") : nullptr;
  for (int i = 0; result != nullptr && i < result->GetCount(); ++i) {
    const V_ExchangeItemClass* e = result->GetItemClassByIdx(i);
    rows.push_back(std::wstring(e->GetItemValue(L"kind")->GetStringValue().view()) + L"|" +
                   std::wstring(e->GetItemValue(L"text")->GetStringValue().view()) + L"|" +
                   std::to_wstring(e->GetItemValue(L"code")->GetInt32Value()));
  }
  return rows;
}

TEST_P(CheckUpService, TheRepliesOfTheRuleCheck) {
  const std::string kid = std::to_string(aktiv.GetValue());
  const std::string aus = std::to_string(inaktiv.GetValue());
  struct Case {
    std::string what;
    std::string request;  // the members of the request
    bool bRet;
    std::vector<std::wstring> keys;
    Rows entries;
    bool missing;  // "APF_ERR_MISSING_XVALUE" with "prkid" in the error
  };
  const Rows listeA = {L"note|dicke Scheibe|0", L"hint|psi hoch|0", L"error|Struktur zum SZR|1"};
  // Without a usable "prkid" the reply is "b_ret" false and an error. A kid that names no rule, or
  // an inactive rule, answers true with no "prresult". An active rule gives "prresult" even if no
  // validator holds, as the empty description shows.
  const std::vector<Case> cases = {
      {"no prkid", std::string(kBeschreibung), false, {L"b_ret"}, {}, true},
      {"a null prkid", R"("prkid": {"$kid": null}, )" + std::string(kBeschreibung), false, {L"b_ret"}, {}, true},
      {"a prkid of another type", R"("prkid": ")" + kid + R"(", )" + kBeschreibung, false, {L"b_ret"}, {}, true},
      {"a kid naming no rule", R"("prkid": {"$kid": 987654})", true, {L"b_ret"}, {}, false},
      {"an inactive rule", R"("prkid": {"$kid": )" + aus + "}, " + kBeschreibung, true, {L"b_ret"}, {}, false},
      {"the first list", R"("prkid": {"$kid": )" + kid + "}, " + kBeschreibung, true, {L"prresult", L"b_ret"}, listeA,
       false},
      {"extern false", R"("prkid": {"$kid": )" + kid + R"(}, "extern": false, )" + kBeschreibung, true,
       {L"prresult", L"b_ret"}, listeA, false},
      {"extern of another type counts as false", R"("prkid": {"$kid": )" + kid + R"(}, "extern": 1, )" + kBeschreibung,
       true, {L"prresult", L"b_ret"}, listeA, false},
      {"extern true: both lists, the first first",
       R"("prkid": {"$kid": )" + kid + R"(}, "extern": true, )" + kBeschreibung,
       true,
       {L"prresult", L"b_ret"},
       listeA + Rows{L"error|extern|2", L"text|MeldungsText nicht gefunden!|0"},
       false},
      {"an empty description: only the conditions on nothing", R"("prkid": {"$kid": )" + kid + "}", true,
       {L"prresult", L"b_ret"}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_Error error;
    // The cast gives null when the text does not parse to a class item, so a mistake in a case's
    // JSON stops at the assertion below with the parser's error.
    std::unique_ptr<V_ExchangeItemClass> request(
        dynamic_cast<V_ExchangeItemClass*>(V_ExchangeText::ParseMember(L"request", "{" + c.request + "}", error)));
    ASSERT_NE(request, nullptr) << error.ToText().ToUtf8();
    Answer answer = Call(30, request.get());
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(answer.Keys(), c.keys);
    EXPECT_EQ(answer.reply->GetItemValue(L"b_ret")->GetBoolValue(), c.bRet);
    EXPECT_EQ(Entries(answer.reply.get()), c.entries);
    const std::string text = answer.error.ToText().ToUtf8();
    // Compared in both directions: "prkid" must be named when it is missing or unusable and must
    // not appear otherwise.
    EXPECT_EQ(text.find("prkid") != std::string::npos, c.missing) << text;
  }
}

// A validator whose condition takes the caps whole (every entry, the deepest nesting) is stored and
// evaluated; one entry more is refused when the condition is made.
TEST_P(CheckUpService, AConditionAtTheCapsIsCheckedAndOneBeyondIsRefused) {
  V_GlasProduktRegel regel;
  auto* v = regel.GetValidatorListe().AddTail(new V_GlasProduktValidator());
  v->SetArt(2);
  v->GetMeldungen().SetAt(L"de", L"am Rand");
  // The comparison is itself the first level, so the loop wraps it kMaxDepth - 1 times. With a
  // depth cap of 4, three wraps give four levels and use up four entries.
  E tief = E::Vergleich(L"GLAS_SC1\\GLAS_GLD", E::AT_Groesser, 5.0);
  for (int level = 1; level < V_CheckupObject::kMaxDepth; ++level) tief = E::Und({std::move(tief)});
  ASSERT_TRUE(v->GetBedingung().Add(std::move(tief)));
  // Starts at kMaxDepth because the nested condition has already used that many entries. With caps
  // of 4 and 10, six more are added to reach ten.
  for (int i = V_CheckupObject::kMaxDepth; i < V_CheckupObject::kMaxEntries; ++i) {
    // The thickness of 6.0 is below each of these limits, so no added entry can keep the validator
    // from holding.
    ASSERT_TRUE(v->GetBedingung().Add(E::Vergleich(L"GLAS_SC1\\GLAS_GLD", E::AT_Kleiner, 100.0 + i)));
  }
  // The refused entry must leave the full condition unchanged, since that condition is stored next
  // and is expected to hold.
  EXPECT_FALSE(v->GetBedingung().Add(E::Vorhanden(L"GLAS_SC1\\GLAS_KBZ")));
  const V_ID kid = InsertRegel(L"RAND", regel, true);
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> request(dynamic_cast<V_ExchangeItemClass*>(V_ExchangeText::ParseMember(
      L"request", R"({"prkid": {"$kid": )" + std::to_string(kid.GetValue()) + "}, " + kBeschreibung + "}", error)));
  ASSERT_NE(request, nullptr) << error.ToText().ToUtf8();
  Answer answer = Call(30, request.get());
  ASSERT_TRUE(answer.Ok()) << answer.error.ToText().ToUtf8();
  // A single hint shows that the condition came through the archive at full size and still holds.
  EXPECT_EQ(Entries(answer.reply.get()), (Rows{L"hint|am Rand|0"}));
}

}  // namespace
