// The routes of both supply agents through the host's dispatch, with fake controllers and
// evaluations registered through the seams; the evaluation frame of 29 and 59; service 61.
#include "supply/VGlasServiceRoutes.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SupplyTestSupport.h"
#include "service/dispatch/VOrvanServiceTable.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace supply_test;

// What a controller is made with. For Supplier the making holds a data supplier, for Workspace its
// supplier is null; the workspace itself is set in both cases.
enum class With { Supplier, Workspace };

// The controller services as the agents route them.
struct RouteRow {
  int service;
  // Agent class and method as one text, compared with the route as well as with the host's service
  // table, so the two cannot drift apart.
  const wchar_t* handler;
  const wchar_t* controller;
  const wchar_t* operation;
  With with;
  // Whether Run receives the address of the provider's workspace member, through which a
  // controller could replace the workspace, or null.
  bool passesWorkspace;
};
// Service 30 is the only row of the product agent, 34, 42 and 43 work without a supplier, and 55,
// 57 and 58 pass the workspace address. In row 34 the handler and the operation have different
// names; in the others they agree.
const RouteRow kControllerRoutes[] = {
    {30, L"V_GlasProduktServiceAgent::ProduktCheckUp", L"V_GlasProduktCheckUpControler", L"ProduktCheckUp",
     With::Supplier, false},
    {31, L"V_GlasExternServiceAgent::GetFpDaten", L"V_GlasProduktDataControler", L"GetFpDaten", With::Supplier, false},
    {34, L"V_GlasExternServiceAgent::GetStdProduktTree", L"V_GlasStdProduktTreeControler", L"GetTree", With::Workspace,
     false},
    {35, L"V_GlasExternServiceAgent::GetProduktByKeys", L"V_GlasProduktDataControler", L"GetProduktByKeys",
     With::Supplier, false},
    {36, L"V_GlasExternServiceAgent::GetProduktDaten", L"V_GlasProduktDataControler", L"GetProduktDaten",
     With::Supplier, false},
    {37, L"V_GlasExternServiceAgent::GetRequestProduktByKeys", L"V_GlasProduktDataControler",
     L"GetRequestProduktByKeys", With::Supplier, false},
    {38, L"V_GlasExternServiceAgent::CheckRequestProdukt", L"V_GlasProduktDataControler", L"CheckRequestProdukt",
     With::Supplier, false},
    {39, L"V_GlasExternServiceAgent::GetStdProduktByKey", L"V_GlasProduktDataControler", L"GetStdProduktByKey",
     With::Supplier, false},
    {40, L"V_GlasExternServiceAgent::GetProduktByKeys2", L"V_GlasProduktDataControler", L"GetProduktByKeys2",
     With::Supplier, false},
    {41, L"V_GlasExternServiceAgent::GetModellZuschlagListe", L"V_GlasProduktDataControler", L"GetModellZuschlagListe",
     With::Supplier, false},
    {42, L"V_GlasExternServiceAgent::MapProdukt", L"V_GlasProduktMappingControler", L"MapProdukt", With::Workspace,
     false},
    {43, L"V_GlasExternServiceAgent::ExistsStandardProdukt", L"V_GlasStdProduktTreeControler", L"ExistsStandardProdukt",
     With::Workspace, false},
    {44, L"V_GlasExternServiceAgent::GetSystemSprossenTexte", L"V_GlasSprossenDataControler", L"GetSystemSprossenTexte",
     With::Supplier, false},
    {47, L"V_GlasExternServiceAgent::CompleteSprosse", L"V_GlasSprossenDataControler", L"CompleteSprosse",
     With::Supplier, false},
    {48, L"V_GlasExternServiceAgent::PrepareSprossenRequest", L"V_GlasSprossenDataControler", L"PrepareSprossenRequest",
     With::Supplier, false},
    {49, L"V_GlasExternServiceAgent::CompleteSprosseFromItem", L"V_GlasSprossenDataControler",
     L"CompleteSprosseFromItem", With::Supplier, false},
    {50, L"V_GlasExternServiceAgent::MapSprosse", L"V_GlasSprossenDataControler", L"MapSprosse", With::Supplier, false},
    {54, L"V_GlasExternServiceAgent::GetProduktTexte", L"V_GlasProduktDataControler", L"GetProduktTexte",
     With::Supplier, false},
    {55, L"V_GlasExternServiceAgent::GetProduktDuplikatListe", L"V_GlasProduktDataControler",
     L"GetProduktDuplikatListe", With::Supplier, true},
    {56, L"V_GlasExternServiceAgent::GetProduktBestellTexte", L"V_GlasProduktDataControler", L"GetProduktBestellTexte",
     With::Supplier, false},
    {57, L"V_GlasExternServiceAgent::GetGlasDickenListe", L"V_GlasProduktDataControler", L"GetGlasDickenListe",
     With::Supplier, true},
    {58, L"V_GlasExternServiceAgent::CorrectVerbundglasAufbau", L"V_GlasProduktDataControler",
     L"CorrectVerbundglasAufbau", With::Supplier, true},
    {60, L"V_GlasExternServiceAgent::GetRandAustausch", L"V_GlasProduktDataControler", L"GetRandAustausch",
     With::Supplier, false},
};
// RegisterFakes and TearDown both walk this list, so a controller named in a new route has to be
// added here to get a fake and to be cleared again.
const wchar_t* const kControllers[] = {L"V_GlasProduktDataControler", L"V_GlasSprossenDataControler",
                                       L"V_GlasStdProduktTreeControler", L"V_GlasProduktMappingControler",
                                       L"V_GlasProduktCheckUpControler"};

// What a fake controller saw.
struct Seen {
  // The pointers are kept for comparison only. The supplier is gone once the call has returned, so
  // it must not be followed afterwards.
  std::wstring controller;
  std::wstring operation;
  V_ExchangeItemClass* input = nullptr;
  V_ExchangeItemClass* reply = nullptr;
  V_Error* error = nullptr;
  IWorkSpace** workspaceAddress = nullptr;
  V_GlasDataSupplier* supplier = nullptr;
  // Filled in by the controller's destructor and not by Run, which proves that the supplier
  // outlives the controller.
  IWorkSpace* supplierWorkspace = nullptr;
  IWorkSpace* madeWithWorkspace = nullptr;
};
// The fakes are made and destroyed inside the dispatch, where a test cannot reach them, so they
// leave their observations in globals that SetUp resets.
std::vector<Seen> g_seen;
// Controllers made minus controllers destroyed; it has to be back at 0 after each call, also after
// an exception.
int g_alive = 0;
bool g_throw = false;

class FakeController : public V_GlasController {
 public:
  FakeController(const wchar_t* name, const V_GlasControllerMaking& making) : m_name(name), m_making(making) {
    ++g_alive;
  }
  ~FakeController() override {
    --g_alive;
    // The supplier it was given still lives (a use after free here fails under AddressSanitizer).
    if (m_making.supplier != nullptr) g_seen.back().supplierWorkspace = m_making.supplier->GetWorkSpace();
  }
  bool Run(const V_LStringW& operation, V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
           IWorkSpace** workspace) override {
    // The values follow the field order of Seen. The null is supplierWorkspace, which stays open
    // until the destructor runs.
    g_seen.push_back({m_name, std::wstring(operation.view()), input, reply, &error, workspace, m_making.supplier,
                      nullptr, m_making.workspace});
    // One reply value and one error let the test see that what a controller writes reaches the
    // caller, and that the agent adds nothing of its own.
    reply->AddValue(L"ran", X_String(operation));
    error.AddTailError(L"note of " + operation);
    // Thrown only after the reply and the error were written, so the dispatch has to deal with a
    // half-finished reply.
    if (g_throw) throw std::runtime_error("controller failed");
    // The length makes the answer vary between routes: "MapProdukt" with 10 characters answers
    // true, "GetTree" with 7 answers false, and both must give the same kind of reply.
    return operation.GetLength() % 2 == 0;  // what it answers does not matter
  }

 private:
  std::wstring m_name;
  V_GlasControllerMaking m_making;
};

class Routes : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    g_seen.clear();
    g_alive = 0;
    g_throw = false;
  }
  void TearDown() override {
    // Registrations belong to the process, so each one is cleared here; otherwise a later test
    // would run against these fakes.
    for (const wchar_t* name : kControllers) V_GlasServiceSeams::RegisterController(name, nullptr);
    V_GlasServiceSeams::RegisterEvaluation(nullptr, nullptr);
    V_GlasServiceSeams::RegisterEdgeExchange({});
    SupplyServices::TearDown();
  }
  static void RegisterFakes() {
    for (const wchar_t* name : kControllers) {
      // The name is captured by value. It points to a literal that lives as long as the program,
      // while the loop variable is gone by the time the controller is made.
      V_GlasServiceSeams::RegisterController(name, [name](const V_GlasControllerMaking& making) {
        return std::make_unique<FakeController>(name, making);
      });
    }
  }
};
BO_ON_BOTH_BACKENDS(Routes);

TEST_P(Routes, EveryControllerRouteRunsItsOperationWithTheCallersObjects) {
  RegisterFakes();
  // 23 rows and five services with tests of their own make 28, so a new route without a row here
  // fails.
  ASSERT_EQ(std::size(kControllerRoutes) + 5, kGlasServiceRoutes.size());  // and 29, 51, 52, 59, 61
  for (const RouteRow& row : kControllerRoutes) {
    SCOPED_TRACE(row.service);
    const V_GlasServiceRoute* route = VGlasFindRoute(row.service);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(std::wstring(route->handler), row.handler);
    EXPECT_EQ(std::wstring(VGetServiceEntry(row.service)->handlerName), row.handler);
    // Leaves only this service's entry, so that a size of 1 means exactly one Run for the call.
    g_seen.clear();
    Request request;
    request.Text(L"probe", L"value");
    Answer answer = Call(row.service, request);
    ASSERT_EQ(g_seen.size(), 1u);
    const Seen& seen = g_seen[0];
    EXPECT_EQ(seen.controller, row.controller);
    EXPECT_EQ(seen.operation, row.operation);
    // Addresses are compared, not contents: the controller must get the caller's own request, and
    // the reply it fills must be the one returned.
    EXPECT_EQ(seen.input, request.get());
    EXPECT_EQ(seen.reply, answer.reply.get());
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"ran"});
    EXPECT_EQ(answer.ErrorTexts(), std::vector<std::wstring>{std::wstring(L"note of ") + row.operation});
    // The address of the member itself is expected, since a copy of the pointer would not let a
    // controller change what the provider holds.
    EXPECT_EQ(seen.workspaceAddress, row.passesWorkspace ? &provider->WorkSpaceMember() : nullptr);
    EXPECT_EQ(seen.madeWithWorkspace, Workspace());
    if (row.with == With::Supplier) {
      EXPECT_NE(seen.supplier, nullptr);
      EXPECT_EQ(seen.supplierWorkspace, Workspace());  // read by the controller's destructor
    } else {
      EXPECT_EQ(seen.supplier, nullptr);
    }
    EXPECT_EQ(g_alive, 0);
  }
}

TEST_P(Routes, WithNothingRegisteredTheServicesAreNotAvailable) {
  for (const wchar_t* name : kControllers) V_GlasServiceSeams::RegisterController(name, nullptr);
  std::vector<int> services;
  for (const RouteRow& row : kControllerRoutes) services.push_back(row.service);
  services.push_back(29);
  services.push_back(59);
  // Here a factory is registered but yields nothing, and the times factory is absent. Services 29
  // and 59 must then answer just like a service without any registration.
  V_GlasServiceSeams::RegisterEvaluation([](V_GlasDataSupplier*, const V_LStringW&) { return nullptr; }, nullptr);
  for (int service : services) {
    SCOPED_TRACE(service);
    Answer answer = Call(service, Request());
    // There is no reply at all, not an empty one, and exactly one error that names the service
    // number.
    EXPECT_EQ(answer.reply, nullptr);
    EXPECT_EQ(answer.ErrorTexts(),
              std::vector<std::wstring>{L"service " + std::to_wstring(service) + L" is not available in this build"});
  }
}

// An operation that throws: the dispatch reports it, and nothing the handler made is left
// (LeakSanitizer checks the sanitizer build).
TEST_P(Routes, AnOperationThatThrowsLeavesNothingBehind) {
  RegisterFakes();
  g_throw = true;
  // One service for each way of calling: the product agent, the extern agent with a supplier, a
  // controller without a supplier, and one that gets the workspace address.
  for (int service : {30, 31, 34, 55}) {
    SCOPED_TRACE(service);
    Answer answer = Call(service, Request());
    // The fake had already added a value when it threw, yet the caller must not receive the
    // partial reply.
    EXPECT_EQ(answer.reply, nullptr);
    EXPECT_EQ(g_alive, 0);
    bool reported = false;
    // Looks for a match among all texts, because the note the fake added before throwing may stand
    // beside it.
    for (const std::wstring& text : answer.ErrorTexts()) reported |= text == L"Exception in OrvanServiceProvider";
    EXPECT_TRUE(reported);
  }
}

// --- the evaluation frame ----------------------------------------------------------------------------

struct Evaluation {
  // What the fake evaluations answer and log. The defaults mean success with an empty log. The
  // cases fill the fields by position, so a new field belongs at the end.
  bool materialOk = true;
  std::vector<const wchar_t*> materialLog{};  // texts the material evaluation logs
  bool timesOk = true;
  std::vector<const wchar_t*> timesLog{};
  // Answer of the article prices, used by service 59 only. That service logs the texts of
  // materialLog as well.
  bool pricesOk = true;
};
Evaluation g_evaluation;
// What the fakes saw.
struct EvaluationSeen {
  // The version id as the factory of the material evaluation received it.
  std::wstring versionId{};
  bool timesRan = false;
  V_GlasDataSupplier* supplier = nullptr;
};
EvaluationSeen g_evaluationSeen;

// Stands in for the material part of both services. Each entry point adds its own key, "bindata"
// for 29 and "artikel" for 59, so the keys of a reply tell which one ran.
class FakeMaterial : public V_GlasMaterialEvaluation {
 public:
  bool Evaluate(V_ExchangeItemClass*, V_ExchangeItemClass* reply, V_ErrorLog& log) override {
    reply->AddValue(L"bindata", X_Int32(1));
    for (const wchar_t* text : g_evaluation.materialLog) log.AddText(text);
    return g_evaluation.materialOk;
  }
  bool EvaluateArtikelPreise(V_ExchangeItemClass*, V_ExchangeItemClass* reply, V_ErrorLog& log) override {
    reply->AddValue(L"artikel", X_Int32(2));
    for (const wchar_t* text : g_evaluation.materialLog) log.AddText(text);
    return g_evaluation.pricesOk;
  }
};
// The times part of service 29. It records that it ran, because a failed material evaluation must
// keep it from being called.
class FakeTimes : public V_GlasTimesEvaluation {
 public:
  bool Evaluate(V_ExchangeItemClass* reply, V_ErrorLog& log) override {
    g_evaluationSeen.timesRan = true;
    reply->AddValue(L"zeitenliste", X_Int32(3));
    for (const wchar_t* text : g_evaluation.timesLog) log.AddText(text);
    return g_evaluation.timesOk;
  }
};

TEST_P(Routes, TheEvaluationFrameOf29And59) {
  V_GlasServiceSeams::RegisterEvaluation(
      [](V_GlasDataSupplier* supplier, const V_LStringW& versionId) {
        g_evaluationSeen.versionId = versionId.view();
        g_evaluationSeen.supplier = supplier;
        return std::make_unique<FakeMaterial>();
      },
      [](V_GlasDataSupplier*) { return std::make_unique<FakeTimes>(); });
  // Set on the provider only; the check at the end of the loop shows that it arrives at the
  // factory unchanged.
  provider->VersionIdMember() = L"server=pxs;password=secret";
  struct Case {
    const char* what;
    int service;
    Evaluation evaluation;
    std::vector<std::wstring> keys;
    bool withError;
    bool valid;
    bool timesRan;
    int logEntries;
  };
  using K = std::vector<std::wstring>;
  // The rules behind the rows: "with_error" and "errorlog" depend on the log alone, "valid" on the
  // results alone. One material text and two from the times give 3 entries and still a valid
  // reply, while times that fail silently give an invalid one without "with_error". Times run only
  // after the material succeeded, so "zeitenliste" is missing otherwise.
  const Case cases[] = {
      {"29 with an empty log",
       29,
       {},
       K{L"bindata", L"zeitenliste", L"with_error", L"valid", L"return"},
       false,
       true,
       true,
       0},
      {"29 with messages of both",
       29,
       {true, {L"m1"}, true, {L"t1", L"t2"}},
       K{L"bindata", L"zeitenliste", L"with_error", L"errorlog", L"valid", L"return"},
       true,
       true,
       true,
       3},
      {"29 whose times fail",
       29,
       {true, {}, false, {}},
       K{L"bindata", L"zeitenliste", L"with_error", L"valid", L"return"},
       false,
       false,
       true,
       0},
      {"29 whose material evaluation fails",
       29,
       {false, {L"no price"}},
       K{L"bindata", L"with_error", L"errorlog", L"valid", L"return"},
       true,
       false,
       false,
       1},
      {"29 whose material evaluation fails silently",
       29,
       {false, {}},
       K{L"bindata", L"with_error", L"valid", L"return"},
       false,
       false,
       false,
       0},
      {"59 with an empty log", 59, {}, K{L"artikel", L"with_error", L"valid", L"return"}, false, true, false, 0},
      {"59 failing with a message",
       59,
       {true, {L"no connection"}, true, {}, false},
       K{L"artikel", L"with_error", L"errorlog", L"valid", L"return"},
       true,
       false,
       false,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_evaluation = c.evaluation;
    // Cleared for each case; otherwise timesRan from a case of service 29 would still be set when
    // one of 59 is checked.
    g_evaluationSeen = {};
    Answer answer = Call(c.service, Request());
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_EQ(answer.Keys(), c.keys);
    EXPECT_EQ(Flag(answer, L"with_error"), c.withError);
    EXPECT_EQ(Flag(answer, L"valid"), c.valid);
    // True even when the evaluation failed: "return" does not carry the evaluation's result,
    // "valid" does.
    EXPECT_TRUE(Flag(answer, L"return"));
    EXPECT_EQ(g_evaluationSeen.timesRan, c.timesRan);
    const V_ExchangeItemSequence* log = answer.reply->GetItemSequence(L"errorlog");
    // Without an "errorlog" the sequence is null, which counts as 0 entries here.
    EXPECT_EQ(log != nullptr ? log->GetCount() : 0, c.logEntries);
    EXPECT_TRUE(answer.error.IsEmpty());  // the caller's error is not the evaluation's
    EXPECT_EQ(g_evaluationSeen.versionId, L"server=pxs;password=secret");
    EXPECT_NE(g_evaluationSeen.supplier, nullptr);
  }
}

// 51 runs the full check, 52 the quick one: after a change the first quick check still answers false.
TEST_P(Routes, FiftyOneIsTheFullCheckAndFiftyTwoTheQuickOne) {
  Stamp(L"GLAS_GLAS");
  EXPECT_FALSE(Flag(Call(51, Request()), L"reload"));
  Stamp(L"GLAS_GLAS");
  // Being the first quick check, it has no earlier maximum to compare with and answers false
  // despite the new stamp.
  EXPECT_FALSE(Flag(Call(52, Request()), L"reload"));
  // Still finds the change: the quick check in between did not replace the times that the first
  // full check remembered.
  EXPECT_TRUE(Flag(Call(51, Request()), L"reload"));
}

// --- service 61 --------------------------------------------------------------------------------------

TEST_P(Routes, EdgeExchangeNeedsBothBasesToAllowIt) {
  // Spacers and seals by kid: the answer of their base, or none (component or base missing).
  const std::map<std::int64_t, std::optional<bool>> spacers = {{11, true}, {12, false}, {13, std::nullopt}};
  const std::map<std::int64_t, std::optional<bool>> seals = {{21, true}, {22, false}, {23, std::nullopt}};
  std::vector<std::wstring> asked;
  // Builds a lookup over one of the two maps that also logs each question, for example as
  // "spacer11". The maps and the log are held by reference, so they have to live as long as the
  // lookups are in use.
  auto lookup = [&asked](const std::map<std::int64_t, std::optional<bool>>& table, const wchar_t* what) {
    return [&asked, &table, what](V_GlasDataSupplier& supplier, const V_ID& kid) -> std::optional<bool> {
      EXPECT_NE(supplier.GetWorkSpace(), nullptr);
      asked.push_back(what + std::wstring(V_LStringW(kid.ToString()).view()));
      auto found = table.find(kid.GetValue());
      return found != table.end() ? found->second : std::nullopt;
    };
  };
  struct Case {
    const char* what;
    std::function<void(Request&)> fill;
    // Whether the lookups are registered for this case; if not, an empty pair is registered in
    // their place.
    bool registered;
    bool allowed;
    std::vector<std::wstring> errors;
    std::vector<std::wstring> asked;
  };
  // Makes a filler that sets both kids, the spacer first and the seal second.
  const auto kids = [](std::int64_t spacer, std::int64_t seal) {
    return [spacer, seal](Request& r) {
      r.Value(L"id_abstandshalter", X_Id(V_ID(spacer))).Value(L"id_sekundaerdichtung", X_Id(V_ID(seal)));
    };
  };
  const std::wstring missingSeal = L"APF_ERR_MISSING_XVALUE(id_sekundaerdichtung)";
  const std::wstring missingSpacer = L"APF_ERR_MISSING_XVALUE(id_abstandshalter)";
  // Only two yes answers allow the exchange. The seal is asked even when the spacer already said
  // no, as with 12 and 21. A kid that is missing, null or of the wrong type adds an error, one for
  // each input, and then neither base is asked, not even for the kid that is present.
  const Case cases[] = {
      {"both bases allow", kids(11, 21), true, true, {}, {L"spacer11", L"seal21"}},
      {"the seal base does not", kids(11, 22), true, false, {}, {L"spacer11", L"seal22"}},
      {"the spacer base does not", kids(12, 21), true, false, {}, {L"spacer12", L"seal21"}},
      {"a spacer without base", kids(13, 21), true, false, {}, {L"spacer13", L"seal21"}},
      {"a seal without base", kids(11, 23), true, false, {}, {L"spacer11", L"seal23"}},
      {"a spacer kid that names nothing", kids(99, 21), true, false, {}, {L"spacer99", L"seal21"}},
      {"no seal", [](Request& r) { r.Value(L"id_abstandshalter", X_Id(V_ID(11))); }, true, false, {missingSeal}, {}},
      {"no kids at all", [](Request&) {}, true, false, {missingSpacer, missingSeal}, {}},
      {"kids of another type",
       [](Request& r) { r.Text(L"id_abstandshalter", L"11").Value(L"id_sekundaerdichtung", X_Int32(21)); },
       true,
       false,
       {missingSpacer, missingSeal},
       {}},
      {"a null kid",
       [](Request& r) {
         // A null value counts as a missing input and is reported. The kid 0 in the next case is a
         // value that is present but invalid: it gives false without an error and without a
         // question.
         X_Id null;
         r.Value(L"id_abstandshalter", null).Value(L"id_sekundaerdichtung", X_Id(V_ID(21)));
       },
       true,
       false,
       {missingSpacer},
       {}},
      {"an invalid kid", kids(0, 21), true, false, {}, {}},
      {"without the spacer and seal classes", kids(11, 21), false, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Registered anew for each case and replacing the pair of the case before, so the order of the
    // cases does not matter.
    V_GlasServiceSeams::RegisterEdgeExchange(
        c.registered ? V_GlasEdgeExchangeLookups{lookup(spacers, L"spacer"), lookup(seals, L"seal")}
                     : V_GlasEdgeExchangeLookups{});
    // The log is shared by all cases; without clearing it the questions of earlier cases would be
    // compared too.
    asked.clear();
    Request request;
    c.fill(request);
    Answer answer = Call(61, request);
    ASSERT_NE(answer.reply, nullptr);
    // "b_ret" is in the reply even when inputs are missing, so a caller finds the reason in the
    // errors and not in an absent key.
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_EQ(Flag(answer, L"b_ret"), c.allowed);
    EXPECT_EQ(answer.ErrorTexts(), c.errors);
    // Compares the order as well: the spacer's base is asked before the seal's.
    EXPECT_EQ(asked, c.asked);
  }
}

}  // namespace
