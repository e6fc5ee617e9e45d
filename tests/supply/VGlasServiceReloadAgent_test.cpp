// The reload agent and services 51 and 52 on a real database: scenario steps of writes and checks,
// the tables and their order, the quick check's reads, a null workspace, another workspace after
// the database was closed and opened again.
#include "supply/VGlasServiceReloadAgent.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "SupplyTestSupport.h"
#include "service/VGlasBoClassRegistry.h"

namespace {

using namespace supply_test;

// The class numbers, tables and business objects the agent watches, and the full check's order.
struct TableRow {
  // The key for IsTableChanged and VGlasReloadTableIndex. The numbers have gaps at 18, 19 and 21,
  // so they cannot serve as positions in an array.
  int classNr;
  const wchar_t* table;
  const wchar_t* bo;
};
// The expected values, written out apart from kGlasReloadTables so that a change there shows up as
// a failure. Rows are matched by class number, so their order here carries no meaning.
const TableRow kTables[] = {
    {2, L"GLAS_LIEFERANT", L"V_GlasBoLieferant"},
    {3, L"GLAS_FARBBASIS", L"V_GlasBO_FarbBasis"},
    {4, L"GLAS_VERBUNDSTOFF", L"V_GlasBO_Verbundstoff"},
    {5, L"GLAS_RABATTGRUPPE", L"V_GlasBO_Rabattgruppe"},
    {6, L"GLAS_PREISGRUPPE", L"V_GlasBO_Preisgruppe"},
    {7, L"GLAS_BESCHICHTUNG", L"V_GlasBO_Beschichtung"},
    {8, L"GLAS_KOMPONENTENBASIS", L"V_GlasBO_KomponentenBasis"},
    {9, L"GLAS_GASFUELLUNG", L"V_GlasBO_GasFuellung"},
    {10, L"GLAS_SEKUNDAERDICHTUNG", L"V_GlasBO_SekundaerDichtung"},
    {11, L"GLAS_GRUNDPREISERMITTLUNG", L"V_GlasBO_GrundPreisErmittlung"},
    {12, L"GLAS_LIEFERANTENEINSTELLUNGEN", L"V_GlasBO_LieferantenEinstellungen"},
    {13, L"GLAS_GLAS", L"V_GlasBO_Glas"},
    {14, L"GLAS_ABSTANDSHALTER", L"V_GlasBO_Abstandshalter"},
    {15, L"GLAS_KANTENBEARBEITUNGEN", L"V_GlasBO_Kantenbearbeitungen"},
    {16, L"GLAS_RANDEINFAERBUNGEN", L"V_GlasBO_Randeinfaerbungen"},
    {17, L"GLAS_GLASSTUFENVERBUND", L"V_GlasBO_GlasStufenVerbund"},
    {20, L"GLAS_GLASPRODUKT", L"V_GlasBO_GlasProdukt"},
    {22, L"GLAS_GLASUSERPRODUKT", L"V_GlasBO_GlasStandardProdukt"},
    {23, L"GLAS_USERZEITTABELLE", L"V_GlasBO_GlasUserZeitTabelle"},
    {24, L"GLAS_PRODUKTREGEL", L"V_GlasBO_ProduktRegel"},
    {25, L"GLAS_USERZEITFILTER", L"V_GlasBO_GlasUserZeitFilter"},
    {26, L"GLAS_MAPPING_STANDARDGLAS", L"V_GlasBO_MappingStandardglas"},
    {27, L"GLAS_MAPPING_SONDERGLAS", L"V_GlasBO_MappingSonderglas"},
    {28, L"GLAS_MAPPING_ABSTANDHALTER", L"V_GlasBO_MappingAbstandhalter"},
    {29, L"GLAS_MAPPING_SPROSSE", L"V_GlasBO_MappingSprosse"},
    {30, L"GLAS_DRUCKTEXTAUFBAU", L"V_GlasBO_DruckTextaufbau"},
    {31, L"GLAS_INSPROSSE", L"V_GlasBO_InSprosse"},
    {32, L"GLAS_SONDERERLAUBNIS", L"V_GlasBO_Sondererlaubnis"},
    {33, L"GLAS_MAPPING_PROFILFARBE", L"V_GlasBO_MappingProfilFarbe"},
    {34, L"GLAS_SYSTEMEINSTELLUNG", L"V_GlasBO_SystemEinstellung"},
};
// Ascending except for two numbers: 31 comes between 17 and 20, and 33 comes before 30. The order
// is visible to callers, because it decides which table's stamp a reply carries when several have
// changed.
const int kCheckOrder[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                           17, 31, 20, 22, 23, 24, 25, 26, 27, 28, 29, 33, 30, 32, 34};

TEST(ReloadTables, TheThirtyClassNumbersTheirTablesAndTheCheckOrder) {
  // Equal sizes together with a match for each row, whose table names all differ, prove that the
  // agent watches no further table.
  ASSERT_EQ(kGlasReloadTables.size(), std::size(kTables));
  for (const TableRow& row : kTables) {
    SCOPED_TRACE(row.classNr);
    const int index = VGlasReloadTableIndex(row.classNr);
    // A negative index stands for a number without a table, so the test must stop here before it
    // indexes the array.
    ASSERT_GE(index, 0);
    EXPECT_EQ(std::wstring(kGlasReloadTables[index].tableName), row.table);
    EXPECT_EQ(std::wstring(kGlasReloadTables[index].boClass), row.bo);
  }
  // The form with four iterators also fails when the two orders differ in length.
  EXPECT_TRUE(std::equal(std::begin(kCheckOrder), std::end(kCheckOrder), kGlasReloadCheckOrder.begin(),
                         kGlasReloadCheckOrder.end()));
  // The generic services' classes of this build name the same tables.
  for (const V_GlasBoClass& row : V_GlasBoClassRegistry::Classes()) {
    SCOPED_TRACE(row.classNr);
    const int index = VGlasReloadTableIndex(row.classNr);
    ASSERT_GE(index, 0);
    EXPECT_EQ(std::wstring(kGlasReloadTables[index].tableName), row.tableName);
  }
}

TEST(ReloadTables, NumbersWithoutTableAnswerChangedAndTablesStartUnchanged) {
  V_GlasServiceReloadAgent::ReleaseInstance(false);
  // Covers the gaps 18, 19 and 21, the neighbours 1 and 35 of the valid range, and values far
  // outside it. An unknown number counts as changed, while a known one counts as unchanged until a
  // check says otherwise.
  for (int n : {0, 1, 18, 19, 21, 35, -1, 1000})
    EXPECT_TRUE(V_GlasServiceReloadAgent::Instance()->IsTableChanged(n)) << n;
  for (const TableRow& row : kTables) EXPECT_FALSE(V_GlasServiceReloadAgent::Instance()->IsTableChanged(row.classNr));
  V_GlasServiceReloadAgent::ReleaseInstance(false);
}

class ReloadChecks : public SupplyServices {};
BO_ON_BOTH_BACKENDS(ReloadChecks);

// One step of the scenario. The steps share one agent and one database, so each expectation
// includes what earlier steps wrote, and a step cannot be moved or removed alone.
struct Step {
  const char* what;
  std::vector<const wchar_t*> writes;  // tables changed before the check, in this order
  int service;                         // 51 or 52
  // The expected "reload" of the reply, and also whether the registered drop callback runs in this
  // step.
  bool reload;
  const wchar_t* stampOf;  // the table whose stamp "timestamp" holds; null: no "timestamp"
  std::set<int> changed;   // the class numbers found changed
};

TEST_P(ReloadChecks, ScenarioOfWritesAndChecks) {
  // These tables have a row before the first check, so it remembers a time for them.
  // GLAS_USERZEITTABELLE is left without one on purpose: a later step writes its first row.
  for (const wchar_t* table : {L"GLAS_LIEFERANT", L"GLAS_GLAS", L"GLAS_DRUCKTEXTAUFBAU", L"GLAS_MAPPING_PROFILFARBE"}) {
    Stamp(table);
  }
  int drops = 0;
  V_GlasServiceSeams::RegisterConstructionDataDrop([&drops] { ++drops; });
  // The first full check fixes the remembered times, so GLAS_GLAS, once written, stays in the
  // changed set of every later full check. "timestamp" belongs to the last changed table in check
  // order, not to the latest write: in the fifth step 30 is written before 33, yet 33 is checked
  // first and the reply carries the stamp of 30. For the same reason writing class 2 in the last
  // step leaves "timestamp" with class 30.
  const Step steps[] = {
      {"the first full check remembers every table and answers false", {}, 51, false, nullptr, {}},
      {"stamps equal to the remembered ones are no change", {}, 51, false, nullptr, {}},
      {"a later stamp is a change", {L"GLAS_GLAS"}, 51, true, L"GLAS_GLAS", {13}},
      {"remembered times never advance", {}, 51, true, L"GLAS_GLAS", {13}},
      {"the check order puts 33 before 30",
       {L"GLAS_DRUCKTEXTAUFBAU", L"GLAS_MAPPING_PROFILFARBE"},
       51,
       true,
       L"GLAS_DRUCKTEXTAUFBAU",
       {13, 30, 33}},
      {"a table first seen without a row counts its first row",
       {L"GLAS_USERZEITTABELLE"},
       51,
       true,
       L"GLAS_DRUCKTEXTAUFBAU",
       {13, 23, 30, 33}},
      {"the first quick check answers false and computes the flags", {}, 52, false, nullptr, {13, 23, 30, 33}},
      {"a quick check that finds nothing newer leaves every flag unknown", {}, 52, false, nullptr, {}},
      {"a quick check after a write runs the full check",
       {L"GLAS_LIEFERANT"},
       52,
       true,
       L"GLAS_DRUCKTEXTAUFBAU",
       {2, 13, 23, 30, 33}},
  };
  int expectedDrops = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    for (const wchar_t* table : step.writes) Stamp(table);
    Answer answer = Call(step.service, Request());
    ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
    EXPECT_TRUE(answer.error.IsEmpty());
    EXPECT_EQ(Flag(answer, L"reload"), step.reload);
    EXPECT_TRUE(Flag(answer, L"return"));
    // Keys are compared in order, so this also fixes that "timestamp" comes before the two flags
    // when it is present.
    const std::vector<std::wstring> keys = step.stampOf != nullptr
                                               ? std::vector<std::wstring>{L"timestamp", L"reload", L"return"}
                                               : std::vector<std::wstring>{L"reload", L"return"};
    EXPECT_EQ(answer.Keys(), keys);
    if (step.stampOf != nullptr) {
      EXPECT_EQ(TimestampOf(answer), StampText(step.stampOf));
    }
    // Changed() gives an empty set both when nothing changed and when a quick check left the flags
    // unknown, as in the eighth step.
    EXPECT_EQ(Changed(), step.changed);
    if (step.reload) ++expectedDrops;
    // Compared after each step, so a missing, doubled or unwanted callback shows up at the step
    // that caused it. Five of the nine steps answer true, so the count ends at 5.
    EXPECT_EQ(drops, expectedDrops);
  }
  V_GlasServiceSeams::RegisterConstructionDataDrop(nullptr);
}

TEST_P(ReloadChecks, AnEmptyStampTableAtTheFirstQuickCheckCountsItsFirstRow) {
  Answer first = Call(52, Request());
  EXPECT_FALSE(Flag(first, L"reload"));
  // Still no stamp on either side: nothing compared with nothing is no change.
  Answer again = Call(52, Request());
  EXPECT_FALSE(Flag(again, L"reload"));
  // The first stamp counts as newer than the remembered absence of one, so the next quick check
  // goes on to the full check.
  Stamp(L"GLAS_GLAS");
  Answer changed = Call(52, Request());
  EXPECT_TRUE(Flag(changed, L"reload"));
  EXPECT_EQ(TimestampOf(changed), StampText(L"GLAS_GLAS"));
  EXPECT_EQ(Changed(), (std::set<int>{13}));
}

TEST_P(ReloadChecks, TheQuickCheckReadsOneMaximumWhenNothingMoved) {
  Stamp(L"GLAS_GLAS");
  // Wraps the real workspace and counts the reads that pass through it, so the checks below
  // measure database access and not only answers.
  CountingWorkspace counting(Workspace());
  V_GlasServiceReloadAgent* agent = V_GlasServiceReloadAgent::Instance();
  agent->Reset();
  EXPECT_FALSE(agent->CheckForChanges(&counting));  // the first: the maximum, the list, every table
  EXPECT_EQ(counting.dynamicFinds, 1);
  EXPECT_EQ(counting.multiFinds, 1);
  // One reload for each of the 30 tables, on top of one read for the maximum and one for the list.
  EXPECT_EQ(counting.reloads, 30);
  for (int i = 0; i < 3; ++i) {
    counting.Clear();
    agent->Reset();
    EXPECT_FALSE(agent->CheckForChanges(&counting));
    EXPECT_EQ(counting.dynamicFinds, 1);
    // With dynamicFinds at 1 as well, the single read must be the maximum: neither the list nor a
    // table is touched while nothing moved.
    EXPECT_EQ(counting.AllReads(), 1);
  }
  Stamp(L"GLAS_GLAS");
  counting.Clear();
  agent->Reset();
  EXPECT_TRUE(agent->CheckForChanges(&counting));
  EXPECT_EQ(counting.dynamicFinds, 1);
  EXPECT_EQ(counting.multiFinds, 1);
  EXPECT_EQ(counting.reloads, 30);
  counting.Clear();
  // IsTableChanged answers from the flags of the last check, so asking for all 30 tables costs no
  // read.
  for (int n : kCheckOrder) agent->IsTableChanged(n);
  EXPECT_EQ(counting.AllReads(), 0);
}

TEST_P(ReloadChecks, ANullWorkspaceIsNeverBound) {
  V_GlasServiceReloadAgent* agent = V_GlasServiceReloadAgent::Instance();
  EXPECT_FALSE(agent->CheckAllTables(nullptr));
  EXPECT_FALSE(agent->CheckForChanges(nullptr));
  IDataBase* database = nullptr;
  IWorkSpace* none = nullptr;
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply(
      V_GlasExternServiceAgent::Instance()->CheckReload(nullptr, error, database, none, false));
  ASSERT_NE(reply, nullptr);
  EXPECT_FALSE(reply->GetItemValue(L"reload")->GetBoolValue());
  EXPECT_TRUE(error.IsEmpty());
  // The open database's workspace is then the first one bound: its first check answers false.
  Stamp(L"GLAS_GLAS");
  // A check with a workspace other than the bound one answers true. The false here therefore shows
  // that the null calls above left nothing bound.
  EXPECT_FALSE(Flag(Call(51, Request()), L"reload"));
}

// After service 15 and 14 the new workspace starts over: the first check answers true without
// "timestamp", later ones report changes of the new database again.
TEST_P(ReloadChecks, AfterCloseAndOpenTheChecksStartOverOnTheNewWorkspace) {
  Stamp(L"GLAS_GLAS");
  EXPECT_FALSE(Flag(Call(51, Request()), L"reload"));
  Stamp(L"GLAS_GLAS");
  EXPECT_TRUE(Flag(Call(51, Request()), L"reload"));
  // Lets go of the test's own writer on the old database before service 15 closes it.
  writer.reset();
  ASSERT_TRUE(Call(15, Request()).Ok());
  ASSERT_TRUE(Call(14, OpenRequest()).Ok());
  for (int service : {51, 52}) {
    SCOPED_TRACE(service);
    Answer first = Call(service, Request());
    EXPECT_TRUE(Flag(first, L"reload"));
    // The new workspace is reported as a reload without a time, because no table has been compared
    // yet.
    EXPECT_EQ(first.Keys(), (std::vector<std::wstring>{L"reload", L"return"}));
    Answer then = Call(service, Request());
    EXPECT_FALSE(Flag(then, L"reload"));
    V_GlasServiceReloadAgent::ReleaseInstance(false);
    V_GlasServiceReloadAgent::Instance();  // a fresh agent that has seen a workspace before
    // Binds the fresh agent to the current workspace. Without this call the agent would have none,
    // and the first check after the reopening would answer false instead of true.
    Call(service, Request());
    ASSERT_TRUE(Call(15, Request()).Ok());
    ASSERT_TRUE(Call(14, OpenRequest()).Ok());
  }
  EXPECT_TRUE(Flag(Call(51, Request()), L"reload"));
  EXPECT_FALSE(Flag(Call(51, Request()), L"reload"));
  Stamp(L"GLAS_GLAS");
  Answer changed = Call(51, Request());
  EXPECT_TRUE(Flag(changed, L"reload"));
  EXPECT_EQ(TimestampOf(changed), StampText(L"GLAS_GLAS"));
}

// A check with another workspace object than the bound one answers true at once and starts over.
TEST_P(ReloadChecks, AnotherWorkspaceAnswersTrueOnceAndStartsOver) {
  Stamp(L"GLAS_GLAS");
  // The copy works on the same database, so the true answer below comes from the different object
  // and not from different data.
  std::unique_ptr<IWorkSpace> other(Workspace()->CreateCopy());
  V_GlasServiceReloadAgent* agent = V_GlasServiceReloadAgent::Instance();
  agent->Reset();
  EXPECT_FALSE(agent->CheckAllTables(Workspace()));
  agent->Reset();
  EXPECT_TRUE(agent->CheckAllTables(other.get()));
  // No change time is known after switching workspaces, which is why the services leave out
  // "timestamp" in this case.
  EXPECT_TRUE(agent->GetLastChangeTime().IsNull());
  agent->Reset();
  // The check before took no times for comparison, so this one remembers the stamps and plays the
  // part of a first check.
  EXPECT_FALSE(agent->CheckAllTables(other.get()));
  Stamp(L"GLAS_GLAS");
  agent->Reset();
  EXPECT_TRUE(agent->CheckAllTables(other.get()));
  EXPECT_EQ(agent->GetLastChangeTime().ToString().view(), StampText(L"GLAS_GLAS"));
}

}  // namespace
