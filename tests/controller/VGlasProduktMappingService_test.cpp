// Service 42 through the service provider: the early failures with their error reply, a plain
// mapping, special glasses placed and refused, the edge seal with and without widths, an existing
// identical product, the replacement record, keys of other types; what each path hands to the
// product description and whether the product's rule runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MappingTestSupport.h"
#include "controller/VGlasProduktMappingControler.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktRegel.h"

namespace {

using namespace mapping_test;
using C = V_GlasProduktMappingControler;
using Texts = std::vector<std::wstring>;

// A request built in place, kept by a table of cases.
Request Take(Request& request) { return std::move(request); }
// Takes a temporary such as the result of Std, while the overload above takes a named request or a
// reference. Both move the content out, so the request passed in must not be used afterwards.
Request Take(Request&& request) { return std::move(request); }

// Each test starts from the same stored products, mappings and rule. Map sends a request to
// service 42 and flattens the reply, while the recorder fills aufrufe with the arguments of each
// product description, so a test can compare what the caller sees with what was handed on inside.
class MappingService : public MappingData {
 protected:
  void SetUp() override {
    MappingData::SetUp();
    // A skip or fatal failure in the base SetUp leaves only that function. Without this check the
    // inserts below would run on a fixture that was never set up.
    if (IsSkipped() || HasFatalFailure()) return;
    // A rule whose one validator always holds: its text in the log shows that the rules ran.
    V_GlasProduktRegel regel;
    auto* v = new V_GlasProduktValidator();
    v->SetArt(3);
    // Both languages get the same text, so the expected log does not depend on which of the two is
    // in use.
    for (const wchar_t* sprache : {L"de", L"en"}) v->GetMeldungen().SetAt(sprache, L"Regel gelaufen");
    regel.GetValidatorListe().AddTail(v);
    V_ExchangeItemClass* rb = RuleBo(L"V_GlasProduktRegel", lieferant, L"R42");
    rb->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(regel)));
    const V_ID rule = Insert(kProduktRegel, rb);

    // P1, P2 and P3 carry the rule and differ in their pane count. The two products stored further
    // down get an invalid rule id, so no rule text can come from them.
    zwei = StoreProdukt(L"P2", Standard(2), rule);
    drei = StoreProdukt(L"P3", Standard(3), rule);
    eins = StoreProdukt(L"P1", Standard(1), rule);
    Aufbau ornAussen = Standard(2);
    // Equals P2 except for pane 1. Mapping STD2 with ORN-8 outside therefore ends at a build-up
    // that is already stored.
    ornAussen.scheiben[0] = Pane{orn, 8.0, false};
    zweiOrn = StoreProdukt(L"P2 ORN", ornAussen, V_ID());
    Aufbau leer = Standard(2);
    // This spacer is stored with an empty list, so a requested width finds neither a match nor a
    // substitute in it.
    leer.abstandshalter = ahLeer = StoreSpacer(
        L"AH LEER", Insert(8, Basis(V_GlasAbstandshalterBasis::GetClassNameDef(), L"SYS-AH-LEER")), {}, false);
    zweiLeer = StoreProdukt(L"P2 LEER", leer, V_ID());
    // Inserted directly because StoreProdukt always uses the stored supplier, and this product
    // must point to one that does not exist.
    ohneLieferant = Insert(kGlasProdukt, ProduktBo(V_ID(990077), L"P-FREMD", Standard(2)));
    MapStandardglas(L"PL", L"STD2", zwei, false);
    MapStandardglas(L"PL", L"STD3", drei, false);
    MapStandardglas(L"PL", L"STD1", eins, false);
    MapStandardglas(L"PL", L"LEER", zweiLeer, false);
    // The mapping itself is found, but the product id it names is not stored; this separates the
    // missing product from the missing mapping.
    MapStandardglas(L"PL", L"FEHLT", V_ID(990078), false);
    MapStandardglas(L"PL", L"FREMD", ohneLieferant, false);
    // The hook is static and shared by all controllers, which is how it reaches the one the
    // service creates for itself. The recorded call is copied, so it can be read after the service
    // has returned.
    C::SetWriteFpDatenRecorder([this](const C::WriteFpDatenAufruf& a) { aufrufe.push_back(a); });
  }
  void TearDown() override {
    // The recorder captures this fixture. Left in place, it would write into a destroyed object
    // when a later test describes a product.
    C::SetWriteFpDatenRecorder(nullptr);
    MappingData::TearDown();
  }

  // A valid rule id is packed into the product's archive value; without one the product is stored
  // with no such value from here.
  V_ID StoreProdukt(const wchar_t* name, const Aufbau& a, const V_ID& rule) {
    V_ExchangeItemClass* bo = ProduktBo(lieferant, name, a);
    if (rule.IsValid()) {
      V_GlasProduktVorlage daten;
      daten.GetProduktRegeln().Add(rule);
      bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    }
    return Insert(kGlasProdukt, bo);
  }

  // Keys keeps the order of the reply's items, and log holds one line per error entry, with the
  // messages of an entry joined by "; ".
  struct Reply {
    Answer answer;
    Texts keys;
    Texts log;
    bool valid = false;
  };
  Reply Map(const Request& request) {
    // Clearing here means aufrufe holds only the calls of the latest request, so tests with
    // several requests can expect exactly one call each time.
    aufrufe.clear();
    Reply r;
    r.answer = Call(42, request);
    EXPECT_NE(r.answer.reply, nullptr);
    if (r.answer.reply == nullptr) return r;
    r.keys = r.answer.Keys();
    const V_ExchangeValue* ret = r.answer.reply->GetItemValue(L"return");
    // "return" is true for refused mappings too; whether the mapping succeeded is told by "valid".
    EXPECT_TRUE(ret != nullptr && ret->GetBoolValue());
    const V_ExchangeValue* valid = r.answer.reply->GetItemValue(L"valid");
    r.valid = valid != nullptr && valid->GetBoolValue();
    const V_ExchangeValue* withError = r.answer.reply->GetItemValue(L"with_error");
    const V_ExchangeItemSequence* log = r.answer.reply->GetItemSequence(L"errorlog");
    // Holds for every reply read here: the flag is set exactly when a log is attached, so a caller
    // may rely on either one.
    EXPECT_EQ(withError != nullptr && withError->GetBoolValue(), log != nullptr);
    for (int i = 0; log != nullptr && i < log->GetCount(); ++i) {
      const V_ExchangeItemClass* e = log->GetItemClassByIdx(i);
      const V_ExchangeItemSequence* messages = e != nullptr ? e->GetItemSequence(L"messages") : nullptr;
      std::wstring line;
      // An entry without a message list carries its own text; otherwise the line is built from the
      // messages in the loop below.
      if (messages == nullptr && e != nullptr) line = std::wstring(e->GetItemValue(L"text")->GetStringValue().view());
      for (int j = 0; messages != nullptr && j < messages->GetCount(); ++j) {
        const V_ExchangeItemClass* m = messages->GetItemClassByIdx(j);
        const bool isKey = m->GetItemValue(L"kind")->GetStringValue() == L"key";
        std::wstring msg(m->GetItemValue(isKey ? L"key" : L"text")->GetStringValue().view());
        std::wstring params;
        int n = 0;
        // Parameters are repeated items of the same name, so they are collected by index. An empty
        // value still takes its place: "" and "STD2" become "(, STD2)".
        for (int k = 0; isKey && k < m->GetCount(); ++k) {
          if (m->GetAt(k)->GetName() != L"param") continue;
          params += (n++ == 0 ? L"" : L", ") + std::wstring(m->GetAt(k)->GetExchangeValue()->GetStringValue().view());
        }
        // The brackets depend on the number of parameters and not on their text, so a single empty
        // parameter prints as "()", while a key without parameters has no brackets.
        if (n > 0) msg += L"(" + params + L")";
        line += (line.empty() ? L"" : L"; ") + msg;
      }
      r.log.push_back(line);
    }
    return r;
  }
  static Request Std(const wchar_t* code) {
    Request r;
    r.Text(L"gpl", L"PL").Text(L"stdglas", code);
    return r;
  }

  V_ID eins, zwei, drei, zweiOrn, zweiLeer, ahLeer, ohneLieferant;
  std::vector<C::WriteFpDatenAufruf> aufrufe;
};
BO_ON_BOTH_BACKENDS(MappingService);

const Texts kTail = {L"with_error", L"valid", L"return"};
// The log sits between the error flag and "valid". The comparisons are on whole key lists, so a
// changed order fails as well as a missing key.
const Texts kTailLog = {L"with_error", L"errorlog", L"valid", L"return"};
Texts Plus(const wchar_t* first, const Texts& rest) {
  Texts t{first};
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

// Each case must end without a description and with "valid" false. The reply's log names the
// failure for the user, while the caller's error is filled only when a key is absent or of another
// type.
TEST_P(MappingService, MissingKeysAndMappingsThatFindNothingGetTheErrorReply) {
  struct Case {
    const char* what;
    Request request;
    Texts log;
    Texts callerError;
  };
  std::vector<Case> cases;
  cases.push_back({"no gpl",
                   Take(Request().Text(L"stdglas", L"STD2")),
                   {L"GLAS_MSG_MAPPING_STANDARDGLAS_NOPARAMETER(, STD2)"},
                   {L"APF_ERR_MISSING_XVALUE(gpl)"}});
  cases.push_back({"no stdglas",
                   Take(Request().Text(L"gpl", L"PL")),
                   {L"GLAS_MSG_MAPPING_STANDARDGLAS_NOPARAMETER(PL, )"},
                   {L"APF_ERR_MISSING_XVALUE(stdglas)"}});
  // An empty text is a value that is present: the mapping still refuses it for lack of a
  // parameter, but no missing value is reported to the caller.
  cases.push_back({"empty gpl",
                   Take(Request().Text(L"gpl", L"").Text(L"stdglas", L"STD2")),
                   {L"GLAS_MSG_MAPPING_STANDARDGLAS_NOPARAMETER(, STD2)"},
                   {}});
  // A number under "stdglas" is not converted; it is handled like an absent key, so the code in
  // the message is empty.
  cases.push_back({"stdglas of another type",
                   Take(Request().Text(L"gpl", L"PL").Value(L"stdglas", X_Int32(2))),
                   {L"GLAS_MSG_MAPPING_STANDARDGLAS_NOPARAMETER(PL, )"},
                   {L"APF_ERR_MISSING_XVALUE(stdglas)"}});
  cases.push_back(
      {"a code that is not mapped", Std(L"STD9"), {L"GLAS_MSG_MAPPING_STANDARDGLAS_NOTFOUND(PL, STD9)"}, {}});
  // STD1, STD2 and STD3 are all mapped, so a lookup that treated the percent sign as a pattern
  // would find one of them.
  cases.push_back({"a wildcard", Take(Std(L"STD%")), {L"GLAS_MSG_MAPPING_STANDARDGLAS_NOTFOUND(PL, STD%)"}, {}});
  // The quote has to reach the lookup as part of the value. STD2 exists under PL, so the price
  // list must also take part in the match.
  cases.push_back({"another price list",
                   Take(Request().Text(L"gpl", L"P'L").Text(L"stdglas", L"STD2")),
                   {L"GLAS_MSG_MAPPING_STANDARDGLAS_NOTFOUND(P'L, STD2)"},
                   {}});
  const std::wstring lang(26, L'x');  // 104 hex digits: beyond the column
  // Four hex digits per character make 26 * 4 = 104. The overlong code must end as an ordinary
  // miss, with the code unshortened in the message, and not as a database error.
  cases.push_back({"a code beyond the column",
                   Take(Std(lang.c_str())),
                   {L"GLAS_MSG_MAPPING_STANDARDGLAS_NOTFOUND(PL, " + lang + L")"},
                   {}});
  // Here the code is mapped, so the message names the product and no longer the mapping; the next
  // case gets one step further and fails at the supplier.
  cases.push_back(
      {"the product is missing", Take(Std(L"FEHLT")), {L"GLAS_MSG_MAPPING_GLASPRODUKT_NOTFOUND(PL, FEHLT)"}, {}});
  cases.push_back(
      {"the supplier is missing", Std(L"FREMD"), {L"GLAS_MSG_MAPPING_GLASLIEFERANT_NOTFOUND(PL, FREMD)"}, {}});
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reply r = Map(c.request);
    EXPECT_EQ(r.keys, kTailLog);
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(r.log, c.log);
    EXPECT_EQ(r.answer.ErrorTexts(), c.callerError);
    EXPECT_TRUE(aufrufe.empty());
  }
}

TEST_P(MappingService, APlainMappingDescribesTheStoredProductWithoutChangesOrRules) {
  // Call mode "2" asks the description for the glass colours, which these glasses lack: the
  // description fails, and the caller's error goes into the log.
  for (const wchar_t* modus : {L"", L"2"}) {
    SCOPED_TRACE(V_LStringW(modus).ToUtf8());
    // Tells the call mode apart and has nothing to do with the member zwei, which is the id of the
    // stored two-pane product.
    const bool zwei_ = *modus != 0;
    Request request = Std(L"STD2");
    // In the first pass the key is left out altogether, and the description must then receive an
    // empty mode.
    if (zwei_) request.Text(L"param1", modus);
    Reply r = Map(request);
    // The product stays in the reply even when its description fails; only "valid" and the log
    // show the failure.
    EXPECT_EQ(r.keys, Plus(L"produkt", zwei_ ? kTailLog : kTail));
    EXPECT_EQ(r.valid, !zwei_);
    EXPECT_EQ(r.log, zwei_ ? Texts{L"GLAS_ERR_GLASFARBE_NOT_FOUND()"} : Texts{});
    EXPECT_EQ(r.answer.ErrorTexts(), zwei_ ? Texts{L"GLAS_ERR_GLASFARBE_NOT_FOUND()"} : Texts{});
    ASSERT_EQ(aufrufe.size(), 1u);
    const C::WriteFpDatenAufruf& a = aufrufe[0];
    EXPECT_EQ(a.produkt, zwei);
    ASSERT_NE(a.arbeitsProdukt, nullptr);
    // Without any change request the description still gets a working copy, which keeps the stored
    // product's id. Both change flags stay false, and so the rule is not run.
    EXPECT_EQ(a.arbeitsProdukt->GetKid(), zwei);
    EXPECT_EQ(a.aufrufModus, V_LStringW(modus));
    EXPECT_FALSE(a.abstandshalterFarbe.IsValid());
    EXPECT_FALSE(a.scheibenaufbauChanged);
    EXPECT_FALSE(a.randverbundChanged);
    EXPECT_EQ(a.lieferant, lieferant);
    const V_ExchangeItemClass* produkt = r.answer.reply->GetItemClass(L"produkt");
    ASSERT_NE(produkt, nullptr);
    EXPECT_EQ(produkt->GetItemValue(L"pdkey")->GetStringValue(), L"P2");
  }
}

TEST_P(MappingService, SpecialGlassesPlacedRunTheRuleAndRefusedOnesEndWithoutDescription) {
  // Placed: the working copy goes with the build-up changed, then the rule runs.
  Reply r = Map(Std(L"STD3").Text(L"sglas_m", L"FLOAT-6").Text(L"sglas_1", L"ORN-8"));
  // A log does not make the result invalid: the rule's message is in it, and "valid" is still
  // true.
  EXPECT_EQ(r.keys, Plus(L"produkt", kTailLog));
  EXPECT_TRUE(r.valid);
  EXPECT_EQ(r.log, (Texts{L"Regel gelaufen"}));
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_EQ(aufrufe[0].produkt, drei);
  ASSERT_NE(aufrufe[0].arbeitsProdukt, nullptr);
  // On the triple glazing "sglas_1" reaches pane 1 and "sglas_m" pane 2.
  EXPECT_EQ(aufrufe[0].arbeitsProdukt->GetScheibe(1)->GetIDGlas(), orn);
  EXPECT_EQ(aufrufe[0].arbeitsProdukt->GetScheibe(2)->GetDicke(), 6.0);
  EXPECT_TRUE(aufrufe[0].scheibenaufbauChanged);
  EXPECT_FALSE(aufrufe[0].randverbundChanged);

  // A position the glass does not allow: placed and reported, still valid.
  r = Map(Std(L"STD2").Text(L"sglas_i", L"ORN-8"));
  EXPECT_TRUE(r.valid);
  // The message from placing the glass comes before the rule's, because the rule checks the copy
  // after all the glasses are placed.
  EXPECT_EQ(r.log, (Texts{L"GLAS_MSG_MAPPING_GLAS_LAGEINNEN(PL, ORN-8)", L"Regel gelaufen"}));

  // Refused: every key still mapped, no description, no rule.
  r = Map(Std(L"STD2").Text(L"sglas_a", L"NICHT").Text(L"sglas_i", L"ORN-5").Text(L"sglas_2", L"FLOAT-6"));
  EXPECT_EQ(r.keys, kTailLog);
  EXPECT_FALSE(r.valid);
  // Two of the three codes fail and both are reported, so the first refusal does not stop the
  // mapping. FLOAT-6 is found and leaves no entry. For ORN-5 the glass is known but its thickness
  // 5 is not.
  EXPECT_EQ(r.log, (Texts{L"GLAS_MSG_MAPPING_SONDERGLAS_NOTFOUND(PL, NICHT)",
                          L"GLAS_MSG_MAPPING_GLASDICKE_NOTFOUND(PL, ORN-5, 5)"}));
  EXPECT_TRUE(aufrufe.empty());
}

// Each case sends profile, colour and cavity widths in some combination, then compares the log and
// what the description received. A profile marks the edge seal as changed, a written width marks
// the build-up, and the colour travels as an argument of its own without touching the copy.
TEST_P(MappingService, TheEdgeSealWithAndWithoutWidths) {
  struct Case {
    const char* what;
    Request request;
    bool valid;
    // When false, the loop stops after the log and the reply keys, so the remaining expectations
    // of such a case are not read.
    bool described;
    // An invalid id means that the spacer is not compared, not that the product has none.
    V_ID spacer;
    V_ID farbe;
    double szr1, szr2;
    bool aufbau, randverbund;
    Texts log;           // without the rule's text
    bool plain = false;  // described as the stored product itself: the copy came out identical
  };
  std::vector<Case> cases;
  // The requested 15 becomes 16 and 13 becomes 14, each with its own message. The edge seal counts
  // as changed although profile 12 leads to the spacer the product already has.
  cases.push_back({"profile, colour and substituted widths",
                   Take(Std(L"STD3")
                            .Value(L"randp", X_Int32(12))
                            .Value(L"randf", X_Int32(3))
                            .Value(L"szr_a", X_Int32(15))
                            .Value(L"szr_i", X_Int32(13))),
                   true,
                   true,
                   ah,
                   kWeissEintrag,
                   16,
                   14,
                   true,
                   true,
                   {L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED(AH 16, 15.0, 16.0)",
                    L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED(AH 16, 13.0, 14.0)"}});
  // Profile 12 with the product's own widths gives back the stored build-up. The description then
  // gets no working copy, both flags are false and no rule runs, yet the colour must still arrive.
  cases.push_back({"the same spacer and widths: the stored product itself, with the colour",
                   Take(Std(L"STD3").Value(L"randp", X_Int32(12)).Value(L"randf", X_Int32(3))),
                   true,
                   true,
                   V_ID(),
                   kWeissEintrag,
                   0,
                   0,
                   false,
                   false,
                   {},
                   true});
  // No width is sent, so the product's own 16 is checked against the new spacer and written back.
  // That write marks the build-up as changed although the value stays 16.
  cases.push_back({"a profile without widths checks and writes back the product's own",
                   Take(Std(L"STD2").Value(L"randp", X_Int32(15))),
                   true,
                   true,
                   ahNackt,
                   V_ID(),
                   16,
                   0,
                   true,
                   true,
                   {}});
  // The outer 14 is taken as it is, without a message. The inner 13 would become 14 and is
  // reported, but a double glazing has no second cavity, so that width stays 0.
  cases.push_back(
      {"on a double glazing the inner width is checked, never written",
       Take(Std(L"STD2").Value(L"randp", X_Int32(12)).Value(L"szr_a", X_Int32(14)).Value(L"szr_i", X_Int32(13))),
       true,
       true,
       ah,
       V_ID(),
       14,
       0,
       true,
       true,
       {L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED(AH 16, 13.0, 14.0)"}});
  cases.push_back({"a profile that is not mapped",
                   Take(Std(L"STD2").Value(L"randp", X_Int32(13))),
                   false,
                   false,
                   V_ID(),
                   V_ID(),
                   0,
                   0,
                   false,
                   false,
                   {L"GLAS_MSG_MAPPING_ABSTANDSHALTER_NOTFOUND(13)"}});
  // Without a profile the colour is looked up in the spacer the product already has. Nothing in
  // the copy changes, so the stored product itself is described.
  cases.push_back({"the colour alone, of the product's spacer",
                   Take(Std(L"STD2").Value(L"randf", X_Int32(3))),
                   true,
                   true,
                   V_ID(),
                   kWeissEintrag,
                   0,
                   0,
                   false,
                   false,
                   {},
                   true});
  // The colour code is mapped, as the name SCHWARZ in the message shows, but the spacer has no
  // such entry, and that refuses the whole mapping.
  cases.push_back({"a colour the spacer lacks",
                   Take(Std(L"STD2").Value(L"randf", X_Int32(4))),
                   false,
                   false,
                   V_ID(),
                   V_ID(),
                   0,
                   0,
                   false,
                   false,
                   {L"GLAS_MSG_MAPPING_ABSTANDSHALTERFARBE_NOTFOUND(AH 16, SCHWARZ)"}});
  // 30 is replaced by 20. Only the build-up counts as changed, since no profile was sent.
  cases.push_back({"a width alone, substituted by the product's spacer",
                   Take(Std(L"STD2").Value(L"szr_a", X_Int32(30))),
                   true,
                   true,
                   ah,
                   V_ID(),
                   20,
                   0,
                   true,
                   false,
                   {L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED(AH 16, 30.0, 20.0)"}});
  // Unlike an unknown profile or colour, a width that cannot be met does not refuse the mapping:
  // the cavity keeps 16 and neither flag is set.
  cases.push_back({"a width the spacer cannot take is reported and not written",
                   Take(Std(L"LEER").Value(L"szr_a", X_Int32(15))),
                   true,
                   true,
                   V_ID(),
                   V_ID(),
                   16,
                   0,
                   false,
                   false,
                   {L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_NOTFOUND(AH LEER, 15.0)"}});
  // A text, a double, an integer without a value and a bool all count as not sent. The outcome is
  // that of a plain mapping, with an unchanged working copy and an empty log.
  cases.push_back({"keys of other types take their defaults",
                   Take(Std(L"STD2")
                            .Value(L"randp", X_String(L"12"))
                            .Value(L"randf", X_Double(3.0))
                            .Value(L"szr_a", X_Int32())
                            .Value(L"szr_i", X_Bool(true))),
                   true,
                   true,
                   ah,
                   V_ID(),
                   16,
                   0,
                   false,
                   false,
                   {}});
  // Profile 13 and colour 4 refuse a double glazing in the cases above. Here they must not even be
  // looked up, so the log stays empty.
  cases.push_back(
      {"a single pane ignores the edge seal",
       Take(Std(L"STD1").Value(L"randp", X_Int32(13)).Value(L"randf", X_Int32(4)).Value(L"szr_a", X_Int32(30))),
       true,
       true,
       ah,
       V_ID(),
       0,
       0,
       false,
       false,
       {}});
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reply r = Map(c.request);
    EXPECT_EQ(r.valid, c.valid);
    Texts log = r.log;
    // Removed from the copy only; r.log keeps the rule's text for the counts further down.
    std::erase(log, L"Regel gelaufen");
    EXPECT_EQ(log, c.log);
    // Fatal on purpose, because the lines below read the first recorded call.
    ASSERT_EQ(aufrufe.size(), c.described ? 1u : 0u);
    EXPECT_EQ(r.keys.front() == L"produkt", c.described);
    if (!c.described) continue;
    const C::WriteFpDatenAufruf& a = aufrufe[0];
    EXPECT_EQ(a.abstandshalterFarbe, c.farbe);
    if (c.plain) {
      EXPECT_EQ(a.arbeitsProdukt, nullptr);
      EXPECT_FALSE(a.scheibenaufbauChanged);
      EXPECT_FALSE(a.randverbundChanged);
      EXPECT_EQ(std::count(r.log.begin(), r.log.end(), L"Regel gelaufen"), 0);
      continue;
    }
    ASSERT_NE(a.arbeitsProdukt, nullptr);
    if (c.spacer.IsValid()) {
      EXPECT_EQ(a.arbeitsProdukt->GetIDAbstandshalter(), c.spacer);
    }
    EXPECT_EQ(a.arbeitsProdukt->GetSZR(1)->GetDicke(), c.szr1);
    EXPECT_EQ(a.arbeitsProdukt->GetSZR(2)->GetDicke(), c.szr2);
    EXPECT_EQ(a.scheibenaufbauChanged, c.aufbau);
    EXPECT_EQ(a.randverbundChanged, c.randverbund);
    // The rule runs when a step changed the copy.
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), L"Regel gelaufen"), c.aufbau || c.randverbund ? 1 : 0);
  }
}

// STD2 with ORN-8 outside has the same build-up as the stored P2 ORN. The service must describe
// that product by its own id instead of a changed copy of P2, and P2's rule stays silent.
TEST_P(MappingService, AnIdenticalStoredProductIsDescribedPlainly) {
  for (const wchar_t* modus : {L"", L"2"}) {
    SCOPED_TRACE(V_LStringW(modus).ToUtf8());
    const bool zwei_ = *modus != 0;
    Reply r = Map(Std(L"STD2").Text(L"sglas_a", L"ORN-8").Text(L"param1", modus));
    EXPECT_EQ(r.keys, Plus(L"produkt", zwei_ ? kTailLog : kTail));
    EXPECT_EQ(r.valid, !zwei_);
    // No rule; a failing description reports the caller's error in the log on this path too.
    EXPECT_EQ(r.log, zwei_ ? Texts{L"GLAS_ERR_GLASFARBE_NOT_FOUND()"} : Texts{});
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].produkt, zweiOrn);
    // No copy is passed because the stored product found in its place already has everything the
    // request asked for.
    EXPECT_EQ(aufrufe[0].arbeitsProdukt, nullptr);
    EXPECT_EQ(aufrufe[0].aufrufModus, V_LStringW(modus));
    EXPECT_FALSE(aufrufe[0].scheibenaufbauChanged);
    EXPECT_FALSE(aufrufe[0].randverbundChanged);
    EXPECT_EQ(r.answer.reply->GetItemClass(L"produkt")->GetItemValue(L"pdkey")->GetStringValue(), L"P2 ORN");
  }
}

// The record brings a thicker pane 1, another gas and width, another spacer and another seal. Pane
// 2 names a glass that does not exist and is only reported. Both change flags must be set,
// although no special glass, profile or width was requested.
TEST_P(MappingService, TheReplacementRecordChangesTheCopyThroughTheComparisons) {
  V_GlasProduktReplacement record;
  record.SetScheibe(1, L"FLOAT", 6.0, false);
  record.SetScheibe(2, L"GIBT'S NICHT", 6.0, false);
  record.SetSZR(1, L"KRYPTON", 14.0);
  record.SetAbstandhalterKey(L"AH NACKT");
  record.SetSekundaerdichtungKey(L"PU");
  // The code contains a character outside the basic plane, so storing and finding it must agree on
  // the same encoding.
  MapStandardglas(L"PL", L"ERSATZ \U0001D11E", zwei, true, record);
  Reply r = Map(Std(L"ERSATZ \U0001D11E"));
  EXPECT_TRUE(r.valid);
  EXPECT_EQ(r.log, (Texts{L"GLAS_MSG_PRODUKTMAPPING_GLAS_NOTFOUND(LIEF \"1\", GIBT'S NICHT)"}));  // no rule: unchanged
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_TRUE(aufrufe[0].scheibenaufbauChanged);
  EXPECT_TRUE(aufrufe[0].randverbundChanged);
  EXPECT_EQ(aufrufe[0].arbeitsProdukt->GetScheibe(1)->GetDicke(), 6.0);
  EXPECT_EQ(aufrufe[0].arbeitsProdukt->GetSZR(1)->GetIDGasFuellung(), gas2);
  EXPECT_EQ(aufrufe[0].arbeitsProdukt->GetIDAbstandshalter(), ahNackt);

  // The same record without the replace flag changes nothing.
  MapStandardglas(L"PL", L"NICHT ERSETZEN", zwei, false, record);
  r = Map(Std(L"NICHT ERSETZEN"));
  ASSERT_EQ(aufrufe.size(), 1u);
  // The record is stored with this mapping too, but the flag decides whether it is applied, so
  // even its unknown glass is not reported.
  EXPECT_FALSE(aufrufe[0].scheibenaufbauChanged);
  EXPECT_TRUE(r.log.empty());
}

TEST_P(MappingService, AMalformedReplacementRecordIsRefusedWithOneReport) {
  // A version-2 archive that ends inside the record.
  V_GlasMapping_Standardglas daten;
  daten.GetReplacement().SetScheibe(1, L"FLOAT", 6.0, false);
  V_ArchiveRef archive = V_GlasArchive::ToArchive(daten);
  // Cutting the last three bytes leaves a readable beginning, so the failure happens while the
  // record is being read and not at its start.
  std::vector<std::uint8_t> bytes(archive->pBuffer(), archive->pBuffer() + archive->Bufsize() - 3);
  // Built by hand because the damaged bytes must go into the archive value. The hex form of the
  // code has to be stored as well, in the same way as for a regular mapping, for the lookup to
  // find the row.
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"glaspreisliste", X_String(L"PL"));
  bo->AddValue(L"standardglas", X_String(L"KAPUTT"));
  bo->AddValue(L"id_glasprodukt", X_Id(zwei));
  bo->AddValue(L"glasprodukt_changed", X_Bool(true));
  bo->AddValue(L"hexcode", X_String(V_GlasMapping_Standardglas::HexCodeOf(L"KAPUTT")));
  bo->AddValue(L"archiv", X_Blob(V_ArchiveRef(new V_Archive(std::move(bytes)))));
  Insert(26, bo);
  Reply r = Map(Std(L"KAPUTT"));
  // The record reads as its defaults: every component named "" is missing, in one entry.
  EXPECT_TRUE(r.valid);
  // The refusal is reported once, through the caller's error, which the log then holds.
  ASSERT_EQ(r.log.size(), 2u);
  // A search that may only match at position 0 tests the beginning of the line; the other missing
  // components follow in the same entry and are not compared.
  EXPECT_EQ(r.log[0].rfind(L"GLAS_MSG_PRODUKTMAPPING_GLAS_NOTFOUND(LIEF \"1\", )", 0), 0u);
  EXPECT_NE(r.log[1].find(L"V_GlasMapping_Standardglas: archive refused"), std::wstring::npos) << r.log[1];
  // Together with the two log lines this shows that the refusal is not reported a second time when
  // the record is used again.
  EXPECT_EQ(r.answer.error.GetCount(), 1u);
}

}  // namespace
