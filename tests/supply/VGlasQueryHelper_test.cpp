// The paged list and search services 45 and 46 and their query helpers: the page ends, the reply,
// the kept lists (when a statement runs and when not, what becomes stale, what is deleted), and the
// glass short-name list of service 27. Real databases; statements counted by a recording
// workspace around the real one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/SelfChild.h"
#include "PagedTestSupport.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/mapping/VGlasBoMappingSonderglasUebersicht.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "service/VBOServiceAgent.h"

namespace {

using namespace paged_test;

constexpr const wchar_t* kEinfach = L"V_GlasEinfachGlas";
constexpr const wchar_t* kOrnament = L"V_GlasOrnamentGlas";
constexpr int kMany = 120;

// --- the child process ----------------------------------------------------------------------------

// "glass CONNAME APPPATH SUPPLIER KURZBEZ": another host process storing one glass through services
// 14, 17, 23 and 15.
int InsertGlass(const std::string& conName, const std::string& appPath, const std::string& supplier,
                const std::string& kurzBez) {
  return orvantest::RunHostSession(conName, appPath, [&](IOrvan& orvan, V_Error& error) {
    V_ExchangeItemClass insert(L"request");
    insert.AddValue(L"classnr", X_Int32(kGlas));
    V_ExchangeItemClass* bo =
        PagedGlassBo(kEinfach, V_ID(std::stoll(supplier)), std::wstring(V_LStringW::FromUtf8(kurzBez).view()));
    bo->AddValue(L"kid", X_Id(V_KidFactory::GetNewKid()));
    insert.AddItem(bo);
    std::unique_ptr<V_ExchangeItemClass> inserted(orvan.ExecuteService(23, &insert, &error));
    return orvantest::ReplyCode(inserted.get());
  });
}

constexpr const char* kChildVariable = "ORVAN_PAGED_CHILD";
[[maybe_unused]] ::testing::Environment* const kChildTask =
    ::testing::AddGlobalTestEnvironment(new orvantest::SelfChildEnvironment(kChildVariable, [](const auto& args) {
      return args.size() == 5 && args[0] == "glass" ? InsertGlass(args[1], args[2], args[3], args[4]) : 99;
    }));

int RunChild(const std::vector<std::string>& args) { return orvantest::RunSelfAsChild(kChildVariable, args); }

// --- the fixture ----------------------------------------------------------------------------------

class PagedLists : public BoServices {
 protected:
  void SetUp() override {
    BoServices::SetUp();
    if (IsSkipped()) return;
    supplier = Insert(kLieferant, SupplierBo(L"GLASCO"));
    other = Insert(kLieferant, SupplierBo(L"OTHERCO"));
  }
  void TearDown() override {
    V_GlasQuerySeams::SetExportVeto(nullptr);
    BoServices::TearDown();
  }

  // Glasses G000 .. G(n-1) of the supplier, stored last first, so that their order comes from the
  // statement.
  void StoreGlasses(int n) {
    for (int i = n - 1; i >= 0; --i) kids.insert(kids.begin(), Insert(kGlas, PagedGlassBo(kEinfach, supplier, GlassName(i))));
  }
  // The glass list request of service 45 for the supplier's single glasses.
  Request GlassList() const {
    Request request(kGlas);
    request.Text(L"classname", kEinfach).Value(L"id_lieferant", X_Id(supplier)).Flag(L"direction", true);
    return request;
  }
  // A glass search of service 46 whose "bo" asks for the short names of the pattern.
  static Request GlassSearch(const wchar_t* pattern) {
    Request request(kGlas);
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"kurzbez", X_String(V_LStringW(pattern)));
    bo->AddValue(L"column", X_Int32(3));
    bo->AddValue(L"direction", X_Bool(true));
    request.Item(bo);
    return request;
  }

  V_ID supplier;
  V_ID other;
  std::vector<V_ID> kids;
};

// The page a reply answers: "anzahl", the two ends and the short names.
struct Page {
  int anzahl, start, end;
  std::vector<std::wstring> names;
  bool operator==(const Page&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Page& page) {
  out << page.anzahl << " [" << page.start << ", " << page.end << ") " << page.names.size() << " names";
  if (!page.names.empty()) out << " " << V_LStringW(page.names.front()).ToUtf8() << ".." << V_LStringW(page.names.back()).ToUtf8();
  return out;
}
Page PageOf(const Answer& answer) {
  const auto number = [&](const wchar_t* key) {
    const V_ExchangeValue* value = answer.reply ? answer.reply->GetItemValue(key) : nullptr;
    return value != nullptr ? value->GetInt32Value() : -1;
  };
  return {number(L"anzahl"), number(L"startidx"), number(L"endidx"), answer.ListeTexts(L"kurzbez")};
}

const std::vector<std::wstring> kReplyKeys = {L"anzahl", L"startidx", L"endidx", L"liste", L"b_ret"};

// The page ends: negative ends count as 0, they are taken in either order, cut to the list's length;
// absent, null and mistyped ends count as 0; a start at or past the list's end without an end asks
// for the empty page at the list's end; "complete" answers the whole list.
TEST_P(PagedLists, PageEndsAreNormalised) {
  StoreGlasses(kMany);
  struct Case {
    const char* what;
    std::function<void(Request&)> ends;
    int start, end;
  };
  const auto ends = [](int start, int end) {
    return [=](Request& r) { r.Value(L"startidx", X_Int32(start)).Value(L"endidx", X_Int32(end)); };
  };
  const std::vector<Case> cases = {
      {"a page inside the list", ends(20, 70), 20, 70},
      {"the end beyond the list", ends(100, 150), 100, 120},
      {"the ends exchanged", ends(30, 10), 10, 30},
      {"a negative end counts as 0", ends(5, -1), 0, 5},
      {"a negative start counts as 0", ends(-5, 10), 0, 10},
      {"a negative start after its end", ends(-30, 7), 0, 7},
      {"both ends negative", ends(-3, -8), 0, 0},
      {"both ends beyond the list", ends(200, 250), 120, 120},
      {"a start beyond the list and no end: the empty page at the end",
       [](Request& r) { r.Value(L"startidx", X_Int32(200)); }, 120, 120},
      {"a start beyond the list and an end of 0", ends(200, 0), 120, 120},
      {"a start beyond the list and a negative end", ends(200, -1), 120, 120},
      {"a start at the list's end and no end", [](Request& r) { r.Value(L"startidx", X_Int32(120)); }, 120, 120},
      {"a start beyond the list and an end inside it", ends(200, 50), 50, 120},
      {"a start inside the list and no end", [](Request& r) { r.Value(L"startidx", X_Int32(119)); }, 0, 119},
      {"equal ends", ends(40, 40), 40, 40},
      {"neither end", [](Request&) {}, 0, 0},
      {"ends as Double and text count as absent",
       [](Request& r) { r.Value(L"startidx", X_Double(10.0)).Text(L"endidx", L"20"); }, 0, 0},
      {"null ends count as absent", [](Request& r) { r.Value(L"startidx", X_Int32()).Value(L"endidx", X_Int32()); }, 0,
       0},
      {"complete answers every row", [ends](Request& r) { ends(10, 20)(r); r.Flag(L"complete", true); }, 0, 120},
      {"complete false pages", [ends](Request& r) { ends(10, 20)(r); r.Flag(L"complete", false); }, 10, 20},
      {"complete as text counts as absent", [ends](Request& r) { ends(10, 20)(r); r.Text(L"complete", L"true"); }, 10, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request = GlassList();
    c.ends(request);
    Answer answer = Call(45, request);
    EXPECT_EQ(answer.Keys(), kReplyKeys);
    EXPECT_TRUE(answer.Ok());
    EXPECT_EQ(PageOf(answer), (Page{kMany, c.start, c.end, GlassNames(c.start, c.end)}));
  }
}

// A statement that finds no row: an empty page of an empty list, "b_ret" true; another supplier, a
// supplier that is not given (matches no row), another class name.
TEST_P(PagedLists, EmptyResultAnswersAnEmptyPage) {
  StoreGlasses(3);
  struct Case {
    const char* what;
    std::function<void(Request&)> change;
  };
  const std::vector<Case> cases = {
      {"another supplier", [&](Request& r) { r.get()->RemoveItem(L"id_lieferant"); r.Value(L"id_lieferant", X_Id(other)); }},
      {"no supplier", [](Request& r) { r.get()->RemoveItem(L"id_lieferant"); }},
      {"another class", [](Request& r) { r.get()->RemoveItem(L"classname"); r.Text(L"classname", kOrnament); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request = GlassList();
    request.Value(L"startidx", X_Int32(0)).Value(L"endidx", X_Int32(50));
    c.change(request);
    Answer answer = Call(45, request);
    EXPECT_EQ(answer.Keys(), kReplyKeys);
    EXPECT_TRUE(answer.Ok());
    EXPECT_EQ(PageOf(answer), (Page{0, 0, 0, {}}));
    ASSERT_NE(answer.Liste(), nullptr);
  }
}

// A row whose export fails is left out; "anzahl" and the ends stay those of the list.
TEST_P(PagedLists, FailingRowExportLeavesTheRowOut) {
  StoreGlasses(20);
  const V_ID refused = kids[5];
  V_GlasQuerySeams::SetExportVeto([refused](const IStorable& row) { return row.GetKid() == refused; });
  Request request = GlassList();
  request.Value(L"startidx", X_Int32(0)).Value(L"endidx", X_Int32(10));
  Answer answer = Call(45, request);
  std::vector<std::wstring> names = GlassNames(0, 10);
  names.erase(names.begin() + 5);
  EXPECT_EQ(PageOf(answer), (Page{20, 0, 10, names}));
  EXPECT_TRUE(answer.Ok());
}

// The list entries are the short export: the glass's keys up to "eigenschaften", no "archiv".
TEST_P(PagedLists, RowsAreTheShortExport) {
  StoreGlasses(1);
  Request request = GlassList();
  request.Flag(L"complete", true);
  Answer answer = Call(45, request);
  ASSERT_EQ(answer.Liste()->GetCount(), 1);
  const V_ExchangeItemClass* bo = answer.Liste()->GetItemClassByIdx(0);
  EXPECT_EQ(bo->GetName(), V_LStringW(L"bo"));
  EXPECT_NE(bo->GetItemClass(L"eigenschaften"), nullptr);
  for (const wchar_t* key : {L"gewicht", L"skizzennr", L"lieferzeit", L"id_folgeglas", L"archiv"}) {
    EXPECT_EQ(bo->GetItem(key), nullptr) << V_LStringW(key).ToUtf8();
  }
  EXPECT_EQ(bo->GetItemValue(L"kid")->GetKidValue(), kids[0]);
}

// Services 45 and 46 answer "b_ret" false alone for a class number they do not page, a missing one
// (with its error), and a search without "bo" when nothing was searched before.
TEST_P(PagedLists, RequestsNoHelperServesAnswerFalse) {
  struct Case {
    const char* what;
    int service;
    Request request;
    bool classNrError;
  };
  std::vector<Case> cases;
  cases.push_back({"45 for suppliers", 45, Request(kLieferant), false});
  cases.push_back({"45 for the product overview", 45, Request(21), false});
  cases.push_back({"46 for standard products", 46, Request(kStandardProdukt), false});
  cases.push_back({"45 without classnr", 45, Request(), true});
  cases.push_back({"46 classnr as text", 46, std::move(Request().Text(L"classnr", L"13")), true});
  cases.push_back({"46 without bo, nothing kept", 46, Request(kGlas), false});
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer = Call(c.service, c.request);
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_FALSE(answer.Ok());
    EXPECT_EQ(answer.ErrorTexts(), c.classNrError ? std::vector<std::wstring>{L"APF_ERR_MISSING_XVALUE(classnr)"}
                                                  : std::vector<std::wstring>{});
  }
}

// A list request without "direction" gets its error entry and is answered, ascending.
TEST_P(PagedLists, ListWithoutDirectionIsAnsweredWithItsErrorEntry) {
  StoreGlasses(3);
  Request request = GlassList();
  request.get()->RemoveItem(L"direction");
  request.Flag(L"complete", true);
  Answer answer = Call(45, request);
  EXPECT_TRUE(answer.Ok());
  EXPECT_EQ(PageOf(answer), (Page{3, 0, 3, GlassNames(0, 3)}));
  EXPECT_EQ(answer.ErrorTexts(), std::vector<std::wstring>{L"APF_ERR_MISSING_XVALUE(direction)"});
}

// --- the kept lists ----------------------------------------------------------------------------

// A repeated request pages the kept list; a request differing in any value its builder reads runs
// the statement; a value the builder reads as its default keeps the key.
TEST_P(PagedLists, StatementRunsOnlyWhenTheRequestKeyChanges) {
  StoreGlasses(5);
  RecordingWorkspace workspace(Workspace());
  V_GlasBOListenHelper cache;
  const auto base = [&] {
    Request request = GlassList();
    request.Flag(L"complete", true);
    return request;
  };
  struct Case {
    const char* what;
    std::function<void(Request&)> change;
    bool runs;
  };
  const auto replace = [](const wchar_t* key, const X_DataType& value) {
    std::shared_ptr<X_DataType> held(value.Clone());
    return [key, held](Request& r) {
      r.get()->RemoveItem(key);
      r.Value(key, *held);
    };
  };
  const std::vector<Case> cases = {
      {"the same request", [](Request&) {}, false},
      {"another page of it", [](Request& r) { r.get()->RemoveItem(L"complete"); r.Value(L"endidx", X_Int32(2)); },
       false},
      {"another supplier", replace(L"id_lieferant", X_Id(other)), true},
      {"another order column", [](Request& r) { r.Value(L"column", X_Int32(4)); }, true},
      {"an order column as text reads as none", [](Request& r) { r.Text(L"column", L"4"); }, false},
      {"descending", replace(L"direction", X_Bool(false)), true},
      {"a direction as Int32 reads as the preset ascending", replace(L"direction", X_Int32(0)), false},
      {"another class name", replace(L"classname", X_String(V_LStringW(kOrnament))), true},
      {"reload", [](Request& r) { r.Flag(L"reload", true); }, true},
      {"reload false", [](Request& r) { r.Flag(L"reload", false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, base(), &cache).answered);
    const int before = workspace.Statements();
    Request changed = base();
    c.change(changed);
    DirectAnswer answer = RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, changed, &cache);
    EXPECT_TRUE(answer.answered);
    EXPECT_EQ(workspace.Statements() - before, c.runs ? 1 : 0);
    EXPECT_EQ(answer.Keys(), kReplyKeys);
  }
}

// "reload" runs the statement and the new list replaces the kept one under the same key.
TEST_P(PagedLists, ReloadReplacesTheKeptList) {
  StoreGlasses(2);
  RecordingWorkspace workspace(Workspace());
  V_GlasBOListenHelper cache;
  Request request = GlassList();
  request.Flag(L"complete", true);
  ASSERT_EQ(RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, &cache).Int(L"anzahl"), 2);
  const IStorableSequenz* first = cache.GetPagedListe(L"GLAS_GLAS", kEinfach, nullptr, Workspace());
  ASSERT_NE(first, nullptr);
  Insert(kGlas, PagedGlassBo(kEinfach, supplier, L"G002"));
  request.Flag(L"reload", true);
  DirectAnswer reloaded = RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, &cache);
  EXPECT_EQ(reloaded.Int(L"anzahl"), 3);
  EXPECT_EQ(workspace.Statements(), 2);
  EXPECT_EQ(cache.GetCount(V_GlasBoListKind::PagedList), 1);
  const IStorableSequenz* second = cache.GetPagedListe(L"GLAS_GLAS", kEinfach, nullptr, Workspace());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetAnzahl(), 3);
}

// A search without "bo" pages the table's last search; with "reload" it adds nothing and drops the
// kept result. A search with another "bo" runs its statement.
TEST_P(PagedLists, SearchWithoutBoPagesTheLastSearch) {
  StoreGlasses(25);
  RecordingWorkspace workspace(Workspace());
  V_GlasBOListenHelper cache;
  const auto search = [&](Request request) {
    request.Flag(L"complete", true);
    return RunDirect(V_GlasQueryOperation::QueryGlasListe, &workspace, request, &cache);
  };
  Request noBo(kGlas);
  EXPECT_EQ(search(GlassSearch(L"G00*")).Names(), GlassNames(0, 10));
  EXPECT_EQ(search(GlassSearch(L"G00*")).Names(), GlassNames(0, 10));
  EXPECT_EQ(workspace.Statements(), 1);
  EXPECT_EQ(search(GlassSearch(L"G01*")).Names(), GlassNames(10, 20));
  EXPECT_EQ(workspace.Statements(), 2);
  DirectAnswer paged = search(Request(kGlas));
  EXPECT_EQ(paged.Names(), GlassNames(10, 20));
  EXPECT_EQ(workspace.Statements(), 2);

  Request reload(kGlas);
  reload.Flag(L"reload", true);
  DirectAnswer dropped = search(std::move(reload));
  EXPECT_FALSE(dropped.answered);
  EXPECT_EQ(dropped.reply->GetCount(), 0);
  EXPECT_EQ(cache.GetCount(V_GlasBoListKind::PagedList), 0);
  EXPECT_FALSE(search(Request(kGlas)).answered);
  EXPECT_EQ(workspace.Statements(), 2);
}

// The same through service 46: the host pages a search without sending its filter again.
TEST_P(PagedLists, ServiceSearchPagesWithoutItsFilter) {
  StoreGlasses(12);
  Request first = GlassSearch(L"G01*");
  first.Value(L"startidx", X_Int32(0)).Value(L"endidx", X_Int32(1));
  EXPECT_EQ(PageOf(Call(46, first)), (Page{2, 0, 1, {L"G010"}}));
  Request next(kGlas);
  next.Value(L"startidx", X_Int32(1)).Value(L"endidx", X_Int32(2));
  EXPECT_EQ(PageOf(Call(46, next)), (Page{2, 1, 2, {L"G011"}}));
  next.Flag(L"reload", true);
  Answer dropped = Call(46, next);
  EXPECT_EQ(dropped.Keys(), std::vector<std::wstring>{L"b_ret"});
  EXPECT_FALSE(dropped.Ok());
}

// A write of another host process makes the kept list stale: the same request runs the statement.
TEST_P(PagedLists, AnotherProcessesWriteMakesTheKeptListStale) {
  StoreGlasses(2);
  RecordingWorkspace workspace(Workspace());
  V_BOServiceAgent* agent = V_BOServiceAgent::Instance();
  Request request = GlassList();
  request.Flag(L"complete", true);
  ASSERT_EQ(RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, &agent->GetListenHelper()).Int(L"anzahl"), 2);
  ASSERT_EQ(RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, &agent->GetListenHelper()).Int(L"anzahl"), 2);
  ASSERT_EQ(workspace.Statements(), 1);
  ASSERT_EQ(RunChild({"glass", ConName(), AppPath(), std::to_string(supplier.GetValue()), "G002"}), 0);
  DirectAnswer after = RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, &agent->GetListenHelper());
  EXPECT_EQ(after.Names(), GlassNames(0, 3));
  EXPECT_EQ(workspace.Statements(), 2);
}

// The stamp is read before the statement: a change committed while the statement runs (after its
// rows were read) makes the list stale, and the next request reads the table again.
TEST_P(PagedLists, ChangeDuringTheStatementMakesTheListStale) {
  StoreGlasses(2);
  RecordingWorkspace workspace(Workspace());
  V_GlasBOListenHelper cache;
  workspace.afterStatement = [&] {
    workspace.afterStatement = nullptr;
    Insert(kGlas, PagedGlassBo(kEinfach, supplier, GlassName(2)));
  };
  Request request = GlassList();
  request.Flag(L"complete", true);
  EXPECT_EQ(RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, &cache).Names(), GlassNames(0, 2));
  EXPECT_EQ(RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, &cache).Names(), GlassNames(0, 3));
  EXPECT_EQ(workspace.Statements(), 2);
}

// A list over a view has no stamp row: it is read on every request, through the cache's workspace.
TEST_P(PagedLists, ViewListIsReadOnEveryRequest) {
  StoreGlasses(1);
  IDataBase* database = Workspace()->GetConnection();
  {
    V_Error ignored;  // the view may be there already
    V_ErrorHandlerCookie cookie(&ignored);
    database->ExecuteStatement(V_SqlStatement(V_GlasBO_MappingSonderglasUebersicht::GetCreateViewSqlCommand(0)), &ignored);
  }
  auto* mapping = new V_ExchangeItemClass(L"bo");
  mapping->AddValue(L"glaspreisliste", X_String(V_LStringW(L"PL1")));
  mapping->AddValue(L"sonderglas", X_String(V_LStringW(L"S1")));
  mapping->AddValue(L"glas", X_Id(kids[0]));
  mapping->AddValue(L"glasdicke", X_Double(4.0));
  Insert(27, mapping);
  RecordingWorkspace workspace(Workspace());
  V_GlasBOListenHelper cache;
  Request request(27);
  request.Flag(L"direction", true).Flag(L"complete", true);
  for (int i = 1; i <= 3; ++i) {
    DirectAnswer answer = RunDirect(V_GlasQueryOperation::SonderglasUebersichtPaged, &workspace, request, &cache);
    EXPECT_EQ(answer.Int(L"anzahl"), 1);
    EXPECT_EQ(workspace.Statements(), i);
  }
  EXPECT_TRUE(cache.HasQueryWorkSpace());

  // Through the services: service 15 ends the cache's query workspace with the database, and after a
  // new service 14 the view list is read through a copy of the new workspace.
  Request paged(27);
  paged.Flag(L"direction", true).Flag(L"complete", true);
  EXPECT_EQ(PageOf(Call(45, paged)).anzahl, 1);
  V_GlasBOListenHelper& agentCache = V_BOServiceAgent::Instance()->GetListenHelper();
  EXPECT_TRUE(agentCache.HasQueryWorkSpace());
  ASSERT_TRUE(Call(15, Request()).Ok());
  EXPECT_FALSE(agentCache.HasQueryWorkSpace());
  Open();
  EXPECT_EQ(PageOf(Call(45, paged)).anzahl, 1);
}

// Service 19's list and service 45's of the same class name and no supplier are kept apart.
TEST_P(PagedLists, ServiceNineteensListIsKeptApartFromThePagedOne) {
  StoreGlasses(3);
  Request generic(kGlas);
  generic.Text(L"classname", kEinfach);
  ASSERT_EQ(Call(19, generic).ListeKids().size(), 3u);
  V_GlasBOListenHelper& cache = V_BOServiceAgent::Instance()->GetListenHelper();
  ASSERT_EQ(cache.GetCount(V_GlasBoListKind::ServiceList), 1);
  RecordingWorkspace workspace(Workspace());
  Request paged(kGlas);
  paged.Text(L"classname", kEinfach).Flag(L"direction", true).Flag(L"complete", true);
  DirectAnswer answer = RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, paged, &cache);
  EXPECT_EQ(workspace.Statements(), 1);
  EXPECT_EQ(answer.Int(L"anzahl"), 0);  // no supplier: no glass matches
  EXPECT_EQ(Call(19, generic).ListeKids().size(), 3u);
  EXPECT_EQ(cache.GetCount(V_GlasBoListKind::ServiceList), 1);
  EXPECT_EQ(cache.GetCount(V_GlasBoListKind::PagedList), 1);
}

// A find answering a list of another class: deleted, "b_ret" false, and the next request runs the
// statement again. The leak check sees a list that was dropped instead.
TEST_P(PagedLists, AnswerOfAnotherListTypeIsDeleted) {
  RecordingWorkspace workspace(Workspace());
  workspace.answerInstead = [] { return new V_GlasBO_GlasProduktListe(nullptr); };
  V_GlasBOListenHelper cache;
  Request request = GlassList();
  for (int i = 1; i <= 2; ++i) {
    DirectAnswer answer = RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, &cache);
    EXPECT_TRUE(answer.answered);
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_EQ(workspace.Statements(), i);
  }
}

// A statement that throws during a reload: the kept list was deleted by the cache and its entry is
// gone, so nothing released stays in the cache (the sanitizer build checks the rest at its end).
TEST_P(PagedLists, ThrowingReloadLeavesNoReleasedListInTheCache) {
  StoreGlasses(2);
  RecordingWorkspace workspace(Workspace());
  auto cache = std::make_unique<V_GlasBOListenHelper>();
  Request request = GlassList();
  ASSERT_TRUE(RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, cache.get()).answered);
  workspace.throwOnStatement = true;
  request.Flag(L"reload", true);
  EXPECT_THROW(RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, cache.get()), std::runtime_error);
  EXPECT_EQ(cache->GetCount(V_GlasBoListKind::PagedList), 0);
  workspace.throwOnStatement = false;
  EXPECT_EQ(RunDirect(V_GlasQueryOperation::GlasListePaged, &workspace, request, cache.get()).Int(L"anzahl"), 2);
  cache->Reset();
  cache.reset();
}

// Without a workspace the helpers add nothing; the services say "b_ret" false.
TEST_P(PagedLists, WithoutWorkspaceNothingIsAdded) {
  V_GlasBOListenHelper cache;
  for (V_GlasQueryOperation operation :
       {V_GlasQueryOperation::GlasListePaged, V_GlasQueryOperation::QueryGlasListe,
        V_GlasQueryOperation::ProduktListe, V_GlasQueryOperation::StandardProduktListePaged,
        V_GlasQueryOperation::SonderglasUebersichtPaged}) {
    DirectAnswer answer = RunDirect(operation, nullptr, GlassSearch(L"*"), &cache);
    EXPECT_FALSE(answer.answered);
    EXPECT_EQ(answer.reply->GetCount(), 0);
  }
  ASSERT_TRUE(Call(15, Request()).Ok());
  for (int service : {45, 46}) {
    Answer answer = Call(service, GlassSearch(L"*"));
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_FALSE(answer.Ok());
  }
}

// --- service 27 ----------------------------------------------------------------------------------

class ShortNames : public PagedLists {
 protected:
  void SetUp() override {
    PagedLists::SetUp();
    if (IsSkipped()) return;
    ab1 = Insert(kGlas, PagedGlassBo(kEinfach, supplier, L"AB1", true, false, false));
    ab2 = Insert(kGlas, PagedGlassBo(kEinfach, supplier, L"AB2", false, true, false));
    ab3 = Insert(kGlas, PagedGlassBo(kOrnament, supplier, L"AB3", false, false, true));
    Insert(kGlas, PagedGlassBo(kEinfach, supplier, L"AC1", true, false, false, false));  // inactive
    Insert(kGlas, PagedGlassBo(kEinfach, other, L"AB9"));
    Insert(kGlas, PagedGlassBo(kEinfach, supplier, L"B'1"));
    Insert(kGlas, PagedGlassBo(kEinfach, supplier, L"B%1"));
    for (int i = 59; i >= 0; --i) {
      wchar_t name[8];
      std::swprintf(name, 8, L"Z%03d", i);
      Insert(kGlas, PagedGlassBo(kEinfach, supplier, name));
    }
  }
  Request ShortNameRequest(const wchar_t* prefix) const {
    Request request(kGlas);
    request.Value(L"id_lieferant", X_Id(supplier)).Text(L"searchstring", prefix);
    return request;
  }
  static std::vector<std::wstring> Zs(int n) {
    std::vector<std::wstring> names;
    for (int i = 0; i < n; ++i) {
      wchar_t name[8];
      std::swprintf(name, 8, L"Z%03d", i);
      names.push_back(name);
    }
    return names;
  }
  V_ID ab1, ab2, ab3;
};

TEST_P(ShortNames, RowsFollowTheConditions) {
  struct Case {
    const char* what;
    const wchar_t* prefix;
    std::function<void(Request&)> change;
    std::vector<std::wstring> names;  // empty: "b_ret" false
  };
  const auto set = [](const wchar_t* key, const X_DataType& value) {
    std::shared_ptr<X_DataType> held(value.Clone());
    return [key, held](Request& r) { r.Value(key, *held); };
  };
  const auto none = [](Request&) {};
  const std::vector<std::wstring> abs = {L"AB1", L"AB2", L"AB3"};
  const std::vector<Case> cases = {
      {"no count: at most 50", L"Z", none, Zs(50)},
      {"count 0: at most 50", L"Z", set(L"anzahl", X_Int32(0)), Zs(50)},
      {"a negative count: at most 50", L"Z", set(L"anzahl", X_Int32(-3)), Zs(50)},
      {"count as text: at most 50", L"Z", set(L"anzahl", X_String(V_LStringW(L"3"))), Zs(50)},
      {"count 3", L"Z", set(L"anzahl", X_Int32(3)), Zs(3)},
      {"a count above the rows", L"Z", set(L"anzahl", X_Int32(100)), Zs(60)},
      {"the prefix, active glasses of the supplier only", L"AB", none, abs},
      {"the prefix without regard to case", L"ab", none, abs},
      {"the prefix is literal: a quote", L"B'", none, {L"B'1"}},
      {"the prefix is literal: a percent sign", L"B%", none, {L"B%1"}},
      {"the prefix is literal: an underscore matches no character", L"A_", none, {}},
      {"the class name", L"A", set(L"classname", X_String(V_LStringW(kOrnament))), {L"AB3"}},
      {"a class name of no glass", L"A", set(L"classname", X_String(V_LStringW(L"V_GlasSandwich"))), {}},
      {"outer pane", L"AB", set(L"lage", X_Int32(1)), {L"AB1"}},
      {"middle pane", L"AB", set(L"lage", X_Int32(2)), {L"AB2"}},
      {"inner pane", L"AB", set(L"lage", X_Int32(3)), {L"AB3"}},
      {"a position above 3 is the outer pane", L"AB", set(L"lage", X_Int32(4)), {L"AB1"}},
      {"position 0: any pane", L"AB", set(L"lage", X_Int32(0)), abs},
      {"a negative position: any pane", L"AB", set(L"lage", X_Int32(-1)), abs},
      {"no match", L"Q", none, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request = ShortNameRequest(c.prefix);
    c.change(request);
    Answer answer = Call(27, request);
    EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
    if (c.names.empty()) {
      EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
      EXPECT_FALSE(answer.Ok());
      continue;
    }
    EXPECT_EQ(answer.Keys(), (std::vector<std::wstring>{L"liste", L"b_ret"}));
    EXPECT_TRUE(answer.Ok());
    EXPECT_EQ(answer.ListeTexts(L"kurzbez"), c.names);
  }
}

// Each item holds "kurzbez" then "kid", the glass's kid.
TEST_P(ShortNames, ItemsHoldTheShortNameThenTheKid) {
  Answer answer = Call(27, ShortNameRequest(L"AB"));
  ASSERT_EQ(answer.Liste()->GetCount(), 3);
  const std::vector<V_ID> expected = {ab1, ab2, ab3};
  for (int i = 0; i < 3; ++i) {
    const V_ExchangeItemClass* bo = answer.Liste()->GetItemClassByIdx(i);
    EXPECT_EQ(bo->GetName(), V_LStringW(L"bo"));
    ASSERT_EQ(bo->GetCount(), 2);
    EXPECT_EQ(bo->GetAt(0)->GetName(), V_LStringW(L"kurzbez"));
    EXPECT_EQ(bo->GetAt(1)->GetName(), V_LStringW(L"kid"));
    EXPECT_EQ(bo->GetItemValue(L"kid")->GetKidValue(), expected[static_cast<size_t>(i)]);
  }
}

// Another class number, a missing one, or no supplier: "b_ret" false.
TEST_P(ShortNames, OtherRequestsAnswerFalse) {
  struct Case {
    const char* what;
    Request request;
    std::vector<std::wstring> errors;
  };
  std::vector<Case> cases;
  Request otherClass = ShortNameRequest(L"AB");
  otherClass.get()->RemoveItem(L"classnr");
  otherClass.Value(L"classnr", X_Int32(14));
  cases.push_back({"spacers", std::move(otherClass), {}});
  Request noClass = ShortNameRequest(L"AB");
  noClass.get()->RemoveItem(L"classnr");
  cases.push_back({"no class number", std::move(noClass), {L"APF_ERR_MISSING_XVALUE(classnr)"}});
  Request noSupplier = ShortNameRequest(L"AB");
  noSupplier.get()->RemoveItem(L"id_lieferant");
  cases.push_back({"no supplier selects nothing", std::move(noSupplier), {}});
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer = Call(27, c.request);
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_FALSE(answer.Ok());
    EXPECT_EQ(answer.ErrorTexts(), c.errors);
  }
}

// --- bad request texts -------------------------------------------------------------------------

// Texts with quotes, comment markers, statement separators, backslashes, wildcards and over-long
// ones reach every statement as values: no SQL error, the tables unchanged, rows matched literally.
TEST_P(PagedLists, BadTextsReachingStatementsChangeNothing) {
  StoreGlasses(3);
  const int glasses = CountRows(L"GLAS_GLAS");
  const int suppliers = CountRows(L"GLAS_LIEFERANT");
  const std::vector<std::wstring> texts = {
      L"'", L"x' OR '1'='1", L"x') OR (1=1", L"-- comment", L"/* comment */", L"; DROP TABLE GLAS_GLAS; --",
      L"\\", L"\\'", L"%", L"_", L"*", std::wstring(5000, L'x') + L"'",
  };
  for (const std::wstring& text : texts) {
    SCOPED_TRACE(V_LStringW(text.substr(0, 40)).ToUtf8());
    const X_String value{V_LStringW(text)};
    std::vector<std::pair<int, Request>> requests;
    for (const wchar_t* key : {L"searchstring", L"classname"}) {
      Request r(kGlas);
      r.Value(L"id_lieferant", X_Id(supplier)).Value(key, value);
      requests.emplace_back(27, std::move(r));
    }
    Request list = GlassList();
    list.get()->RemoveItem(L"classname");
    list.Value(L"classname", value).Flag(L"complete", true);
    requests.emplace_back(45, std::move(list));
    for (const wchar_t* key : {L"kurzbez", L"langbez", L"dickentext", L"filter"}) {
      Request search(kGlas);
      auto* bo = new V_ExchangeItemClass(L"bo");
      bo->AddValue(key, value);
      search.Item(bo).Flag(L"complete", true);
      requests.emplace_back(46, std::move(search));
    }
    for (const wchar_t* key : {L"kurzbez", L"langbez", L"filter", L"gl_dicke", L"classname"}) {
      Request search(kGlasProdukt);  // no product is stored: nothing matches
      auto* bo = new V_ExchangeItemClass(L"bo");
      bo->AddValue(key, value);
      search.Item(bo).Flag(L"complete", true);
      requests.emplace_back(46, std::move(search));
    }
    for (auto& [service, request] : requests) {
      SCOPED_TRACE(service);
      Answer answer = Call(service, request);
      EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
      ASSERT_NE(answer.reply, nullptr);
      // Nothing matches these texts but "*" and "%" as a name pattern, and a filter holding the digit
      // of the stored glasses' class (1).
      const V_ExchangeItemClass* bo = request.get()->GetItemClass(L"bo");
      const bool namePattern = bo != nullptr && (bo->GetItemValue(L"kurzbez") != nullptr ||
                                                 bo->GetItemValue(L"langbez") != nullptr);
      const bool glassSearch = request.get()->GetItemValue(L"classnr")->GetInt32Value() == kGlas;
      const bool classDigit = glassSearch && bo != nullptr && bo->GetItemValue(L"filter") != nullptr &&
                              text.find(L'1') != std::wstring::npos;
      const bool all = (glassSearch && namePattern && (text == L"*" || text == L"%")) || classDigit;
      if (service == 27) {
        EXPECT_EQ(answer.Ok(), text == L"*");  // "*" is the wildcard of both conditions
      } else {
        EXPECT_TRUE(answer.Ok());
        EXPECT_EQ(PageOf(answer).anzahl, all ? 3 : 0);
      }
    }
    EXPECT_EQ(CountRows(L"GLAS_GLAS"), glasses);
    EXPECT_EQ(CountRows(L"GLAS_LIEFERANT"), suppliers);
  }
}

// A search text reaching a pattern condition is searched for up to 10,000 characters (service 27
// adds its "*" to "searchstring"); a longer one is refused with the same error on both backends
// ("b_ret" false, nothing searched), where SQLite alone would refuse it as too complex a pattern
// and PostgreSQL would answer no rows.
TEST_P(PagedLists, ASearchTextBeyondTheLimitIsRefusedAlikeOnBothBackends) {
  StoreGlasses(3);
  struct Case {
    int service;
    int classNr;
    const wchar_t* key;  // in the "bo" of service 46, else in the request
    int longest;         // the longest text searched for
  };
  const Case cases[] = {
      {27, kGlas, L"searchstring", 9999}, {27, kGlas, L"classname", 10000},     {46, kGlas, L"kurzbez", 10000},
      {46, kGlas, L"langbez", 10000},     {46, kGlas, L"dickentext", 10000},    {46, kGlasProdukt, L"kurzbez", 10000},
      {46, kGlasProdukt, L"langbez", 10000}, {46, kGlasProdukt, L"gl_dicke", 10000},
  };
  for (const Case& c : cases) {
    for (const int length : {c.longest, c.longest + 1, 100000}) {
      SCOPED_TRACE(testing::Message() << c.service << " " << V_LStringW(c.key).ToUtf8() << " " << length);
      const X_String value{V_LStringW(std::wstring(static_cast<std::size_t>(length), L'x'))};
      Request request(c.classNr);
      if (c.service == 46) {
        auto* bo = new V_ExchangeItemClass(L"bo");
        bo->AddValue(c.key, value);
        request.Item(bo).Flag(L"complete", true);
      } else {
        request.Value(L"id_lieferant", X_Id(supplier)).Value(c.key, value);
      }
      Answer answer = Call(c.service, request);
      const std::string errors = answer.error.ToText().ToUtf8();
      if (length == c.longest) {
        EXPECT_TRUE(answer.error.IsEmpty()) << errors;
        EXPECT_EQ(answer.Ok(), c.service == 46);  // nothing matches: service 27 answers false
        continue;
      }
      EXPECT_FALSE(answer.Ok());
      EXPECT_NE(errors.find(std::to_string(length + (c.key == std::wstring(L"searchstring") ? 1 : 0)) +
                            " characters long; at most 10000 characters are searched for"),
                std::string::npos)
          << errors;
    }
  }
}

BO_ON_BOTH_BACKENDS(PagedLists);
BO_ON_BOTH_BACKENDS(ShortNames);

}  // namespace
