// Service 61 on stored spacers, secondary seals and their bases: the bases' edge-exchange flag (kept
// in the base's archive), missing components and bases, bases of another kind, missing kids.
#include "supply/VGlasEdgeExchange.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SupplyTestSupport.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasKomponentenBasis.h"

namespace {

using namespace supply_test;

// Stores five bases and hands their kids to the tests, which hang spacers and seals on them and
// ask service 61 whether a pair allows the edge exchange. Component() links a component to its
// base by kid, Ask() sends a pair of component kids, and the tests compare b_ret and the errors.
// The bases and the supplier have to be stored before the first Component() call, because each
// component refers to both.
class EdgeExchange : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    // A skip in the base SetUp() only returns from that function, so without this check the
    // inserts below would still run.
    if (IsSkipped()) return;
    V_GlasServiceSeams::RegisterEdgeExchange(VGlasEdgeExchangeOfComponents());
    lieferant = Insert(kLieferant, SupplierBo(L"LI1"));
    spacerYes = Insert(8, Base<V_GlasAbstandshalterBasis>(L"AHB_JA", true));
    spacerNo = Insert(8, Base<V_GlasAbstandshalterBasis>(L"AHB_NEIN", false));
    spacerPlain = Insert(8, Base<V_GlasAbstandshalterBasis>(L"AHB_OHNE", std::nullopt));
    sealYes = Insert(8, Base<V_GlasDichtungBasis>(L"DB_JA", true));
    sealNo = Insert(8, Base<V_GlasDichtungBasis>(L"DB_NEIN", false));
  }
  // googletest runs this after a skipped SetUp() too, so it relies on none of the kids stored
  // there.
  void TearDown() override {
    V_GlasServiceSeams::RegisterEdgeExchange(VGlasEdgeExchangeOfComponents());
    SupplyServices::TearDown();
  }
  // A base of the kind; its archive says whether it allows the edge exchange (none: no archive).
  template <class Kind>
  static V_ExchangeItemClass* Base(const wchar_t* kurzBez, std::optional<bool> allows) {
    return BaseBo<Kind>(kurzBez, allows);
  }
  // The base kid is written as given, without a check that it is stored or of the right kind. The
  // tests use this to build components whose base is missing or belongs to the other kind.
  V_ID Component(int classNr, const wchar_t* kurzBez, const V_ID& base) {
    V_ExchangeItemClass* bo = ComponentBo(classNr, lieferant, kurzBez);
    // Every class number other than kAbstandshalter gets the seal column, so a third component
    // class would need its own branch here.
    const wchar_t* column = classNr == kAbstandshalter ? L"id_absthalterbasis" : L"id_dichtungbasis";
    // Removed first, so that the value added next is the only one under this name.
    bo->RemoveItem(column);
    bo->AddValue(column, X_Id(base));
    return Insert(classNr, bo);
  }
  // Puts both kids into the request even when one is an invalid V_ID. Requests that lack a kid or
  // carry one of another type have to be built by hand.
  Answer Ask(const V_ID& spacer, const V_ID& seal) {
    Request request;
    request.Value(L"id_abstandshalter", X_Id(spacer)).Value(L"id_sekundaerdichtung", X_Id(seal));
    return Call(61, request);
  }

  V_ID lieferant, spacerYes, spacerNo, spacerPlain, sealYes, sealNo;
};
BO_ON_BOTH_BACKENDS(EdgeExchange);

TEST_P(EdgeExchange, BothBasesMustAllowIt) {
  const V_ID ahJa = Component(kAbstandshalter, L"AH_JA", spacerYes);
  const V_ID ahNein = Component(kAbstandshalter, L"AH_NEIN", spacerNo);
  const V_ID ahOhne = Component(kAbstandshalter, L"AH_OHNE", spacerPlain);
  const V_ID ahFehlt = Component(kAbstandshalter, L"AH_FEHLT", V_ID(424242));
  // This base exists, unlike 424242, so the case fails only if the kind of the base is ignored.
  const V_ID ahFalsch = Component(kAbstandshalter, L"AH_FALSCH", sealYes);  // a seal base
  const V_ID sdJa = Component(kSekundaerDichtung, L"SD_JA", sealYes);
  const V_ID sdNein = Component(kSekundaerDichtung, L"SD_NEIN", sealNo);
  const V_ID sdFehlt = Component(kSekundaerDichtung, L"SD_FEHLT", V_ID(424243));
  const V_ID sdFalsch = Component(kSekundaerDichtung, L"SD_FALSCH", spacerYes);  // a spacer base
  struct Case {
    const char* what;
    V_ID spacer;
    V_ID seal;
    bool allowed;
  };
  // Only the first row expects true. It shows that ahJa and sdJa work together, so a false in the
  // rows that replace one of them comes from the replacement.
  const Case cases[] = {
      {"both bases allow", ahJa, sdJa, true},
      {"the seal base does not", ahJa, sdNein, false},
      {"the spacer base does not", ahNein, sdJa, false},
      {"neither does", ahNein, sdNein, false},
      {"a spacer base without archive does not", ahOhne, sdJa, false},
      {"a spacer whose base is missing", ahFehlt, sdJa, false},
      {"a spacer whose base is a seal base", ahFalsch, sdJa, false},
      {"a seal whose base is missing", ahJa, sdFehlt, false},
      {"a seal whose base is a spacer base", ahJa, sdFalsch, false},
      {"a spacer kid that names nothing", V_ID(424244), sdJa, false},
      {"a seal kid that names nothing", ahJa, V_ID(424245), false},
      {"spacer and seal swapped", sdJa, ahJa, false},
      {"the kids of the bases", spacerYes, sealYes, false},
      {"an invalid spacer kid", V_ID(), sdJa, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer = Ask(c.spacer, c.seal);
    ASSERT_NE(answer.reply, nullptr);
    // A pair that may not be exchanged is an ordinary answer: b_ret alone and no error, even for
    // kids that name nothing or are invalid. Errors are expected only for kids missing from the
    // request, further down.
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_EQ(Flag(answer, L"b_ret"), c.allowed);
    EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
  }
  // A missing kid: false and the error of its key; the spacer is not looked up.
  Request noSeal;
  noSeal.Value(L"id_abstandshalter", X_Id(ahJa));
  Answer missing = Call(61, noSeal);
  EXPECT_FALSE(Flag(missing, L"b_ret"));
  EXPECT_EQ(missing.ErrorTexts(), std::vector<std::wstring>{L"APF_ERR_MISSING_XVALUE(id_sekundaerdichtung)"});

  // Null and mistyped kids count as missing; both kids are read, the spacer's first.
  X_Id nullKid;
  nullKid.SetNull(true);
  const std::wstring spacerMissing = L"APF_ERR_MISSING_XVALUE(id_abstandshalter)";
  const std::wstring sealMissing = L"APF_ERR_MISSING_XVALUE(id_sekundaerdichtung)";
  struct Bad {
    const char* what;
    std::function<void(Request&)> fill;
    // The expected texts in the order they are reported; with neither kid given, the spacer's
    // comes before the seal's.
    std::vector<std::wstring> errors;
  };
  const Bad bads[] = {
      {"neither kid", [](Request&) {}, {spacerMissing, sealMissing}},
      {"a null spacer kid",
       [&](Request& r) { r.Value(L"id_abstandshalter", nullKid).Value(L"id_sekundaerdichtung", X_Id(sdJa)); },
       {spacerMissing}},
      {"a seal kid as a number",
       [&](Request& r) {
         // The number is the value of sdJa's own kid, so the type is all that separates this
         // request from one that is answered with true.
         r.Value(L"id_abstandshalter", X_Id(ahJa))
             .Value(L"id_sekundaerdichtung", X_Int32(static_cast<int>(sdJa.GetValue())));
       },
       {sealMissing}},
      {"a spacer kid as a text",
       [&](Request& r) { r.Text(L"id_abstandshalter", L"1").Value(L"id_sekundaerdichtung", X_Id(sdJa)); },
       {spacerMissing}},
  };
  for (const Bad& bad : bads) {
    SCOPED_TRACE(bad.what);
    Request request;
    bad.fill(request);
    Answer answer = Call(61, request);
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_FALSE(Flag(answer, L"b_ret"));
    EXPECT_EQ(answer.ErrorTexts(), bad.errors);
  }
}

// A base that stops allowing the exchange, written through the generic update: after the check that
// finds its table changed, the answer is false.
TEST_P(EdgeExchange, AChangedFlagIsAnsweredAfterTheCheck) {
  const V_ID ahJa = Component(kAbstandshalter, L"AH_JA", spacerYes);
  const V_ID sdJa = Component(kSekundaerDichtung, L"SD_JA", sealYes);
  Call(51, Request());  // the times to compare with
  // Has to be true before the update, or the false at the end would prove nothing about the
  // change.
  EXPECT_TRUE(Flag(Ask(ahJa, sdJa), L"b_ret"));
  V_ExchangeItemClass* changed = Base<V_GlasDichtungBasis>(L"DB_JA", false);
  changed->AddValue(L"kid", X_Id(sealYes));
  ASSERT_TRUE(Call(24, Request(8).Kid(sealYes).Item(changed)).Ok());
  // The test expects nothing of an answer given between the update and this check; only after the
  // reload is reported must the new flag count.
  EXPECT_TRUE(Flag(Call(51, Request()), L"reload"));
  EXPECT_FALSE(Flag(Ask(ahJa, sdJa), L"b_ret"));
}

}  // namespace
