// The edge-seal exchange on stored components: the writer's "randvar" with "avardetail" and
// "avarresult" before it, over build types, exchange modes, missing and refusing bases, missing
// colours and executions; the request side with each edge-variant code, what it takes over and
// what it leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProduktCheckTestSupport.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasLieferant.h"

namespace {

using namespace controller_test;

// Both tests draw on one stored catalogue. ah1 and sd1 are the pair that passes each check. ah2
// and sd2 sit on bases stored with false, ah3 and sd3 have no colours or executions, and ah4
// differs in its last argument, so a failing case can be traced to one cause.
class RandAustausch : public ProduktCheckServices {
 protected:
  void SetUp() override {
    ProduktCheckServices::SetUp();
    // A skip raised in the base SetUp only ends that function, so without this return the storing
    // below would still run.
    if (IsSkipped()) return;
    const V_ID ahJa = StoreBase<V_GlasAbstandshalterBasis>(8, L"AHB_JA");
    // The false is what makes this base refuse: the writer answers with the ABSTH_INAKTIV error,
    // the request side with code 23. DB_NEIN below works the same way for seals, with code 25.
    const V_ID ahNein = StoreBase<V_GlasAbstandshalterBasis>(8, L"AHB_NEIN", false);
    const V_ID ahOhne = StoreBase<V_GlasAbstandshalterBasis>(8, L"AHB_OHNE");
    const V_ID ahZwei = StoreBase<V_GlasAbstandshalterBasis>(8, L"AHB_ZWEI");
    // The ID is dropped because no spacer may refer to this base. The key is known, so the
    // expected code is 24 and not the 23 of an unknown base.
    StoreBase<V_GlasAbstandshalterBasis>(8, L"AHB_LEER");  // no spacer of the supplier
    const V_ID sdJa = StoreBase<V_GlasDichtungBasis>(8, L"DB_JA");
    const V_ID sdNein = StoreBase<V_GlasDichtungBasis>(8, L"DB_NEIN", false);
    const V_ID sdOhne = StoreBase<V_GlasDichtungBasis>(8, L"DB_OHNE");
    const V_ID weiss = StoreBase<V_GlasProfilFarbe>(3, L"FB_WEISS");
    const V_ID schwarz = StoreBase<V_GlasProfilFarbe>(3, L"FB_SCHWARZ");
    StoreBase<V_GlasProfilFarbe>(3, L"FB_ROT");  // offered by no spacer
    const V_ID std_ = StoreBase<V_GlasDichtungAusfBasis>(8, L"AB_STD");
    const V_ID uv = StoreBase<V_GlasDichtungAusfBasis>(8, L"AB_UV");
    StoreBase<V_GlasDichtungAusfBasis>(8, L"AB_KEINE");  // offered by no seal
    // The order matters. Entry 0 is what the writer is expected to pick when the request names no
    // colour, and entry 1 is the choice that differs from it. The third text is the designation,
    // which the request side stores as the colour's key. ausfuehrungen follows the same scheme.
    farben = {{weiss, L"weiss", L"Weiß"}, {schwarz, L"schwarz", L"Schwarz"}};
    ausfuehrungen = {{std_, L"std", L"Standard"}, {uv, L"uv", L"UV-beständig"}};
    ah1 = StoreSpacer(L"AH1", ahJa, farben);
    ah2 = StoreSpacer(L"AH2", ahNein, farben);
    ah3 = StoreSpacer(L"AH3", ahOhne, {});
    // The trailing false withholds the pressure variant: a proposal with druckvarflag set on
    // AHB_ZWEI is still accepted with code 2, but the request's flag stays 0.
    ah4 = StoreSpacer(L"AH4", ahZwei, farben, {}, false);
    sd1 = StoreSeal(L"SD1", sdJa, ausfuehrungen);
    sd2 = StoreSeal(L"SD2", sdNein, ausfuehrungen);
    sd3 = StoreSeal(L"SD3", sdOhne, {});
  }
  // Stores a product named P1, the name that appears in the errors for build type and mode. An
  // invalid V_ID for ah or sd gives a product without that component.
  V_ID Store(int art, int modus, const V_ID& ah, const V_ID& sd) {
    V_GlasProduktVorlage p = Produkt(L"P1", art, {});
    p.SetRandAustauschModus(modus);
    p.SetIDAbstandshalter(ah);
    p.SetIDSekundaerDichtung(sd);
    return StoreProdukt(p);
  }

  std::vector<Farbe> farben;
  std::vector<Ausfuehrung> ausfuehrungen;
  V_ID ah1, ah2, ah3, ah4, sd1, sd2, sd3;
};
BO_ON_BOTH_BACKENDS(RandAustausch);

// Each case stores a product, places a request on it, adjusts that request and compares the return
// value, the whole reply and the error list. avardetail is expected only on success: 2 when spacer
// and colour are written, 3 when seal and execution are added.
TEST_P(RandAustausch, TheWriterDescribesTheRequestsEdgeSeal) {
  struct Case {
    const char* what;
    int art;
    int modus;
    V_ID ah;
    V_ID sd;
    // Applied to the request before the writer runs. std::function is needed because some of the
    // lambdas capture the fixture to reach its IDs.
    std::function<void(V_GlasRequestProdukt&)> request;
    bool ok;
    std::wstring reply;
    // Compared in full and in order. An empty list beside ok == false is deliberate: a component
    // that is not found, or a missing colour or execution, fails without an error entry.
    std::vector<std::wstring> errors;
  };
  const auto none = [](V_GlasRequestProdukt&) {};
  const std::wstring mode1 = L"randvar{avarkey=AHB_JA,afarbkey=FB_WEISS,druckvarflag=0}";
  const std::wstring mode2 = L"randvar{avarkey=AHB_JA,afarbkey=FB_WEISS,druckvarflag=0,dvarkey=DB_JA,dausfkey=AB_STD}";
  // Build type 1 and mode 0 end before any randvar is written. After that, a failing part drops
  // its own key and the rest is still written: with both bases refusing, afarbkey, druckvarflag
  // and dausfkey remain. A spacer that is not found also takes its colour with it, leaving
  // druckvarflag alone.
  const Case cases[] = {
      {"single glazing, mode 0 too: the build type first",
       1,
       0,
       ah1,
       sd1,
       none,
       false,
       L"avarresult=0",
       {L"GLAS_ERR_RANDAUSTAUSCH_EINFACHGLAS(P1)"}},
      {"single glazing in mode 2",
       1,
       2,
       ah1,
       sd1,
       none,
       false,
       L"avarresult=0",
       {L"GLAS_ERR_RANDAUSTAUSCH_EINFACHGLAS(P1)"}},
      {"mode 0", 2, 0, ah1, sd1, none, false, L"avarresult=0", {L"GLAS_ERR_RANDAUSTAUSCH_PRODUKT_INAKTIV(P1)"}},
      {"mode 1: the stored product's spacer in its standard colour",
       2,
       1,
       ah1,
       sd1,
       none,
       true,
       L"avardetail=2,avarresult=1," + mode1,
       {}},
      {"mode 1: the request's colour and pressure variant",
       2,
       1,
       ah1,
       sd1,
       [&](V_GlasRequestProdukt& r) {
         // Black is not the standard colour, so FB_SCHWARZ in the reply can only come from the
         // request.
         r.SetKidAbstandshalterFarbe(farben[1].kid);
         r.SetDruckVarFlag(true);
       },
       true,
       L"avardetail=2,avarresult=1,randvar{avarkey=AHB_JA,afarbkey=FB_SCHWARZ,druckvarflag=1}",
       {}},
      {"mode 1: the request's spacer",
       2,
       1,
       ah3,
       sd1,
       [&](V_GlasRequestProdukt& r) { r.SetKidAbstandshalter(ah1); },
       true,
       L"avardetail=2,avarresult=1," + mode1,
       {}},
      {"mode 1: a base that refuses, named by the request's key",
       2,
       1,
       ah2,
       sd1,
       [](V_GlasRequestProdukt& r) { r.SetKeyAbstandshalter(L"K «AH2»"); },
       false,
       L"avarresult=0,randvar{afarbkey=FB_WEISS,druckvarflag=0}",
       {L"GLAS_ERR_RANDAUSTAUSCH_ABSTH_INAKTIV(K «AH2»)"}},
      {"mode 1: a refusing base without request key",
       2,
       1,
       ah2,
       sd1,
       none,
       false,
       L"avarresult=0,randvar{afarbkey=FB_WEISS,druckvarflag=0}",
       {L"GLAS_ERR_RANDAUSTAUSCH_ABSTH_INAKTIV()"}},
      {"mode 1: a spacer without colours",
       2,
       1,
       ah3,
       sd1,
       none,
       false,
       L"avarresult=0,randvar{avarkey=AHB_OHNE,druckvarflag=0}",
       {}},
      {"mode 1: a colour kid the spacer lacks",
       2,
       1,
       ah1,
       sd1,
       [&](V_GlasRequestProdukt& r) { r.SetKidAbstandshalterFarbe(V_ID(424242)); },
       false,
       L"avarresult=0,randvar{avarkey=AHB_JA,druckvarflag=0}",
       {}},
      {"mode 1: a spacer that is not found",
       2,
       1,
       V_ID(424243),
       sd1,
       none,
       false,
       L"avarresult=0,randvar{druckvarflag=0}",
       {}},
      {"mode 1 never writes the seal", 3, 1, ah1, sd1, none, true, L"avardetail=2,avarresult=1," + mode1, {}},
      {"another mode counts as mode 1", 2, 7, ah1, sd1, none, true, L"avardetail=2,avarresult=1," + mode1, {}},
      {"mode 2: spacer, colour, seal and execution",
       2,
       2,
       ah1,
       sd1,
       none,
       true,
       L"avardetail=3,avarresult=1," + mode2,
       {}},
      {"mode 2: the request's seal and execution",
       4,
       2,
       ah1,
       sd3,
       [&](V_GlasRequestProdukt& r) {
         // The product's own seal sd3 has no executions and would fail, so success shows that the
         // request's seal takes precedence.
         r.SetKidSekundaerDichtung(sd1);
         r.SetKidDichtungsAusfuehrung(ausfuehrungen[1].kid);
       },
       true,
       L"avardetail=3,avarresult=1,randvar{avarkey=AHB_JA,afarbkey=FB_WEISS,druckvarflag=0,dvarkey=DB_JA,dausfkey=AB_"
       L"UV}",
       {}},
      {"mode 2: a seal base that refuses",
       2,
       2,
       ah1,
       sd2,
       [](V_GlasRequestProdukt& r) { r.SetKeySekundaerDichtung(L"K-SD2"); },
       false,
       L"avarresult=0,randvar{avarkey=AHB_JA,afarbkey=FB_WEISS,druckvarflag=0,dausfkey=AB_STD}",
       {L"GLAS_ERR_RANDAUSTAUSCH_SEKDICHT_INAKTIV(K-SD2)"}},
      {"mode 2: a seal without executions",
       2,
       2,
       ah1,
       sd3,
       none,
       false,
       L"avarresult=0,randvar{avarkey=AHB_JA,afarbkey=FB_WEISS,druckvarflag=0,dvarkey=DB_OHNE}",
       {}},
      {"mode 2: a seal that is not found",
       2,
       2,
       ah1,
       V_ID(424244),
       none,
       false,
       L"avarresult=0,randvar{avarkey=AHB_JA,afarbkey=FB_WEISS,druckvarflag=0}",
       {}},
      {"mode 2: both bases refuse",
       2,
       2,
       ah2,
       sd2,
       none,
       false,
       L"avarresult=0,randvar{afarbkey=FB_WEISS,druckvarflag=0,dausfkey=AB_STD}",
       {L"GLAS_ERR_RANDAUSTAUSCH_ABSTH_INAKTIV()", L"GLAS_ERR_RANDAUSTAUSCH_SEKDICHT_INAKTIV()"}},
  };
  V_GlasLieferant lieferantObjekt;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasRequestProdukt* r = Anfrage(Store(c.art, c.modus, c.ah, c.sd), 1000.0, 1000.0);
    c.request(*r);
    // Copied after the case's own changes, so the comparison below sees only what the writer
    // itself might alter.
    const V_GlasRequestProdukt vorher(*r);
    V_ExchangeItemClass reply(L"service_data");
    V_Error error;
    EXPECT_EQ(controller->WriteRandAustausch(&lieferantObjekt, &reply, error), c.ok);
    EXPECT_EQ(Describe(reply), c.reply);
    std::vector<std::wstring> errors;
    // The brackets hold the product's name or the component key set in the request. Without such a
    // key they stay empty, as in ABSTH_INAKTIV().
    for (const V_ErrorEntry& e : error.Entries()) errors.push_back(std::wstring(e.Display().view()));
    EXPECT_EQ(errors, c.errors);
    // The writer changes neither the request nor its products.
    V_ExchangeItemClass a(L"a"), b(L"b");
    r->ToExchangeItem(&a, nullptr);
    vorher.ToExchangeItem(&b, nullptr);
    // The differing item names a and b do not disturb this, since Describe renders the contents
    // without the outer name.
    EXPECT_EQ(Describe(a), Describe(b));
  }
  // Without supplier or request: false, nothing written.
  V_ExchangeItemClass reply(L"service_data");
  V_Error error;
  // This product would pass with a supplier, so the false below is due to the null pointer alone.
  // The same reply and error then go through the second call, and the final checks cover both.
  Anfrage(Store(2, 1, ah1, sd1), 1000.0, 1000.0);
  EXPECT_FALSE(controller->WriteRandAustausch(nullptr, &reply, error));
  V_GlasProduktDataControler leer(supplier.get());
  EXPECT_FALSE(leer.WriteRandAustausch(&lieferantObjekt, &reply, error));
  // Not even avarresult is written here, unlike in the failing cases above, which answer
  // avarresult=0.
  EXPECT_EQ(reply.GetCount(), 0);
  EXPECT_TRUE(error.IsEmpty());
}

// The opposite direction: a randvar with keys goes in, and return value, code and request state
// are checked. Success gives 2 for spacer and colour or 3 with the seal, the same numbers the
// writer sends as avardetail.
TEST_P(RandAustausch, TheRequestSideTakesAProposalOverWithItsCode) {
  struct Vorschlag {
    const wchar_t* avarkey;
    const wchar_t* afarbkey;
    const wchar_t* dvarkey;
    const wchar_t* dausfkey;
    bool druckvar;
  };
  struct Case {
    const char* what;
    int modus;
    bool mitRandvar;
    Vorschlag v;
    bool ok;
    int code;
    // the request afterwards: spacer, colour key, seal, execution key, druckvarflag, rv_changed
    std::wstring danach;
  };
  const std::wstring unchanged = L"-|-|-|-|0|0";
  // The codes also fix the order of checks. With AHB_LEER and DB_X both failing, 25 is expected,
  // so the seal base is judged before a spacer is searched. Code 26 arises only after the spacer
  // was taken over: the call returns false, yet the request is changed and rv_changed is 1. Mode 1
  // ignores seal keys, and mode 2 falls back to code 2 when one of them is empty.
  const Case cases[] = {
      {"mode 0", 0, true, {L"AHB_JA", L"FB_WEISS", L"", L"", false}, false, 11, unchanged},
      {"no proposal", 1, false, {}, false, 21, unchanged},
      {"no spacer key", 1, true, {L"", L"FB_WEISS", L"", L"", false}, false, 22, unchanged},
      {"no colour key", 2, true, {L"AHB_JA", L"", L"DB_JA", L"AB_STD", false}, false, 22, unchanged},
      {"a mode other than 1 and 2", 3, true, {L"AHB_JA", L"FB_WEISS", L"", L"", false}, false, 22, unchanged},
      {"an unknown spacer base", 1, true, {L"AHB_X", L"FB_WEISS", L"", L"", false}, false, 23, unchanged},
      {"a spacer base that refuses", 1, true, {L"AHB_NEIN", L"FB_WEISS", L"", L"", false}, false, 23, unchanged},
      {"no spacer of that base", 1, true, {L"AHB_LEER", L"FB_WEISS", L"", L"", false}, false, 24, unchanged},
      {"an unknown colour base", 1, true, {L"AHB_JA", L"FB_X", L"", L"", false}, false, 24, unchanged},
      {"a colour the spacer does not offer", 1, true, {L"AHB_JA", L"FB_ROT", L"", L"", false}, false, 24, unchanged},
      {"a spacer without colours", 1, true, {L"AHB_OHNE", L"FB_WEISS", L"", L"", false}, false, 24, unchanged},
      {"mode 1: spacer and colour, keyed by the colour's designation",
       1,
       true,
       {L"AHB_JA", L"FB_SCHWARZ", L"DB_JA", L"AB_UV", true},
       true,
       2,
       L"AH1|Schwarz|-|-|1|1"},
      {"mode 2 without seal keys exchanges the spacer only",
       2,
       true,
       {L"AHB_JA", L"FB_WEISS", L"DB_JA", L"", false},
       true,
       2,
       L"AH1|Weiß|-|-|0|1"},
      {"mode 2: spacer, colour, seal and execution",
       2,
       true,
       {L"AHB_JA", L"FB_WEISS", L"DB_JA", L"AB_UV", false},
       true,
       3,
       L"AH1|Weiß|SD1|UV-beständig|0|1"},
      {"mode 2: an unknown seal base takes nothing",
       2,
       true,
       {L"AHB_JA", L"FB_WEISS", L"DB_X", L"AB_STD", false},
       false,
       25,
       unchanged},
      {"mode 2: a seal base that refuses",
       2,
       true,
       {L"AHB_JA", L"FB_WEISS", L"DB_NEIN", L"AB_STD", false},
       false,
       25,
       unchanged},
      {"mode 2: the seal 25 comes before the spacer's 24",
       2,
       true,
       {L"AHB_LEER", L"FB_WEISS", L"DB_X", L"AB_STD", false},
       false,
       25,
       unchanged},
      {"mode 2: an execution the seal lacks leaves the spacer taken over",
       2,
       true,
       {L"AHB_JA", L"FB_WEISS", L"DB_JA", L"AB_KEINE", false},
       false,
       26,
       L"AH1|Weiß|-|-|0|1"},
      {"mode 2: a seal without executions",
       2,
       true,
       {L"AHB_JA", L"FB_WEISS", L"DB_OHNE", L"AB_STD", false},
       false,
       26,
       L"AH1|Weiß|-|-|0|1"},
      {"a pressure variant the spacer does not permit stays as it was",
       1,
       true,
       {L"AHB_ZWEI", L"FB_WEISS", L"", L"", true},
       true,
       2,
       L"AH4|Weiß|-|-|0|1"},
  };
  // Renders the request as one text in the field order of danach, for example AH1|Schwarz|-|-|1|1
  // for a black AH1 with both flags set.
  const auto describe = [&](const V_GlasRequestProdukt& r) {
    const auto name = [&](const V_ID& kid, const std::vector<std::pair<V_ID, const wchar_t*>>& names) {
      for (const auto& [k, n] : names) {
        if (k == kid) return std::wstring(n);
      }
      // A valid ID outside the given list becomes a question mark, so an unexpected component
      // fails the comparison and is not mistaken for an empty one.
      return std::wstring(kid.IsValid() ? L"?" : L"-");
    };
    const auto key = [](const V_LStringW& text) {
      return text.IsEmpty() ? std::wstring(L"-") : std::wstring(text.view());
    };
    return name(r.GetKidAbstandshalter(), {{ah1, L"AH1"}, {ah4, L"AH4"}}) + L"|" + key(r.GetKeyAbstandshalterFarbe()) +
           L"|" + name(r.GetKidSekundaerDichtung(), {{sd1, L"SD1"}}) + L"|" + key(r.GetKeyDichtungsAusfuehrung()) +
           L"|" + (r.IsDruckVarFlag() ? L"1" : L"0") + L"|" + (r.IsRandverbundChanged() ? L"1" : L"0");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A product without components of its own, so that what is taken over shows.
    V_GlasRequestProdukt* r = Anfrage(Store(2, c.modus, V_ID(), V_ID()), 1000.0, 1000.0);
    V_ExchangeItemClass randvar(L"randvar");
    // The spacer and colour keys are added even when empty, while empty seal keys are left out
    // below, so both an empty and an absent key are exercised. The null checks serve the case
    // without a proposal, whose pointers are all null.
    randvar.AddValue(L"avarkey", X_String(c.v.avarkey != nullptr ? c.v.avarkey : L""));
    randvar.AddValue(L"afarbkey", X_String(c.v.afarbkey != nullptr ? c.v.afarbkey : L""));
    randvar.AddValue(L"druckvarflag", X_Bool(c.v.druckvar));
    if (c.v.dvarkey != nullptr && *c.v.dvarkey != 0) randvar.AddValue(L"dvarkey", X_String(c.v.dvarkey));
    if (c.v.dausfkey != nullptr && *c.v.dausfkey != 0) randvar.AddValue(L"dausfkey", X_String(c.v.dausfkey));
    EXPECT_EQ(controller->ApplyRandAustausch(c.mitRandvar ? &randvar : nullptr), c.ok);
    EXPECT_EQ(controller->GetRandVariante(), c.code);
    EXPECT_EQ(describe(*r), c.danach);
    // The check on ok is needed because the code 26 cases also start with AH1.
    if (c.ok && c.danach.starts_with(L"AH1")) {
      // Among these cases only the one asking for FB_SCHWARZ has code 2 with druckvar set, so this
      // condition selects black. A new case with that pair and another colour would need a
      // different rule.
      EXPECT_EQ(r->GetKidAbstandshalterFarbe(), c.code == 2 && c.v.druckvar ? farben[1].kid : farben[0].kid);
      EXPECT_EQ(std::wstring(r->GetKeyAbstandshalter().view()), L"AH1");
    }
  }
  // Keys of another type or null count as empty; a mistyped flag as false.
  V_GlasRequestProdukt* r = Anfrage(Store(2, 1, V_ID(), V_ID()), 1000.0, 1000.0);
  V_ExchangeItemClass randvar(L"randvar");
  // A number under avarkey leads to 22, the same code as an empty key.
  randvar.AddValue(L"avarkey", X_Int32(1));
  randvar.AddValue(L"afarbkey", X_String(L"FB_WEISS"));
  EXPECT_FALSE(controller->ApplyRandAustausch(&randvar));
  EXPECT_EQ(controller->GetRandVariante(), 22);
  EXPECT_EQ(describe(*r), unchanged);
  V_ExchangeItemClass typed(L"randvar");
  X_String nullKey;
  nullKey.SetNull(true);
  typed.AddValue(L"avarkey", X_String(L"AHB_JA"));
  typed.AddValue(L"afarbkey", X_String(L"FB_WEISS"));
  // The product below is in mode 2, but with a null dvarkey and no dausfkey only the spacer is
  // exchanged, hence code 2.
  typed.AddValue(L"dvarkey", nullKey);
  typed.AddValue(L"druckvarflag", X_String(L"1"));
  Anfrage(Store(2, 2, V_ID(), V_ID()), 1000.0, 1000.0);
  EXPECT_TRUE(controller->ApplyRandAustausch(&typed));
  EXPECT_EQ(controller->GetRandVariante(), 2);
  // Read through the controller because r still refers to the request made before this one.
  EXPECT_FALSE(controller->GetRequestProdukt()->IsDruckVarFlag());
  // Without a request nothing happens.
  V_GlasProduktDataControler leer(supplier.get());
  // With a request this randvar gave 22. Here the code stays 0, so the proposal is not even
  // evaluated.
  EXPECT_FALSE(leer.ApplyRandAustausch(&randvar));
  EXPECT_EQ(leer.GetRandVariante(), 0);
}

}  // namespace
