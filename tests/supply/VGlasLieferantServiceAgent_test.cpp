// Service 28 on a real database (both backends): a supplier with rows of every class beside a second
// supplier, refused requests, failures at every kind of place, and more rows than the find counts.
#include "supply/VGlasLieferantServiceAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "SupplierDeletionSupport.h"

namespace {

using namespace deletion_test;

// The deletion plan as the supplier deletion defines it: step, class number, count, tables.
struct PlanRow {
  int step;
  int classNr;
  V_GlasDeletionOperation operation;
  // How many rows one find of the step asks for, not a limit on what the step deletes. The
  // supplier row is addressed by its kid and has 0.
  int count;
  // The order in which the tables' times are written, which is not the order of the deletes: step
  // 1 names GLAS_GLASPRODUKT first, yet a product is deleted after its dependent rows.
  std::vector<std::wstring> tables;
};
using O = V_GlasDeletionOperation;
// Written out by hand, so that a change of the plan has to be made here as well. Steps 6 and 14
// also name the mapping tables of spacers and glazing bars: those tables get a new time although
// their rows stay, which the tests check through the others list.
const std::vector<PlanRow> kPlan = {
    {1, 20, O::GlasProduktWithDependents, 100, {L"GLAS_GLASPRODUKT", L"GLAS_GLASUSERPRODUKT", L"GLAS_MAPPING_STANDARDGLAS"}},
    {2, 5, O::AllMatching, 100, {L"GLAS_RABATTGRUPPE"}},
    {3, 11, O::AllMatching, 100, {L"GLAS_GRUNDPREISERMITTLUNG"}},
    {4, 6, O::AllMatching, 100, {L"GLAS_PREISGRUPPE"}},
    {5, 13, O::GlasWithMappings, 50, {L"GLAS_GLAS", L"GLAS_MAPPING_SONDERGLAS"}},
    {6, 14, O::AllMatching, 100, {L"GLAS_ABSTANDSHALTER", L"GLAS_MAPPING_ABSTANDHALTER"}},
    {7, 10, O::AllMatching, 100, {L"GLAS_SEKUNDAERDICHTUNG"}},
    {8, 9, O::AllMatching, 100, {L"GLAS_GASFUELLUNG"}},
    {9, 7, O::AllMatching, 100, {L"GLAS_BESCHICHTUNG"}},
    {10, 4, O::AllMatching, 100, {L"GLAS_VERBUNDSTOFF"}},
    {11, 15, O::AllMatching, 100, {L"GLAS_KANTENBEARBEITUNGEN"}},
    {12, 16, O::AllMatching, 100, {L"GLAS_RANDEINFAERBUNGEN"}},
    {13, 17, O::AllMatching, 100, {L"GLAS_GLASSTUFENVERBUND"}},
    {14, 31, O::AllMatching, 100, {L"GLAS_INSPROSSE", L"GLAS_MAPPING_SPROSSE"}},
    {15, 24, O::AllMatching, 100, {L"GLAS_PRODUKTREGEL"}},
    {16, 12, O::AllMatching, 100, {L"GLAS_LIEFERANTENEINSTELLUNGEN"}},
    {17, 2, O::LieferantRow, 0, {L"GLAS_LIEFERANT"}},
};

// Joins the tables of the steps in plan order. No table occurs twice, so the 3 tables of step 1,
// the 2 each of steps 5, 6 and 14 and the 1 of each remaining step make 22.
std::vector<std::wstring> PlanTables() {
  std::vector<std::wstring> tables;
  for (const PlanRow& row : kPlan) tables.insert(tables.end(), row.tables.begin(), row.tables.end());
  return tables;
}

TEST(SupplierDeletionPlan, SeventeenStepsOverTwentyTwoTablesInOrder) {
  const auto& plan = V_GlasLieferantServiceAgent::GetDeletionPlan();
  // Fatal, because the loop reads both lists with the same index.
  ASSERT_EQ(plan.size(), kPlan.size());
  for (size_t i = 0; i < plan.size(); ++i) {
    SCOPED_TRACE(kPlan[i].step);
    EXPECT_EQ(plan[i].step, kPlan[i].step);
    EXPECT_EQ(plan[i].classNr, kPlan[i].classNr);
    EXPECT_EQ(plan[i].operation, kPlan[i].operation);
    EXPECT_EQ(plan[i].count, kPlan[i].count);
    std::vector<std::wstring> tables;
    for (const V_LStringW& t : plan[i].tables) tables.push_back(std::wstring(t.view()));
    EXPECT_EQ(tables, kPlan[i].tables);
    // Here the function only has to be set; what the steps do is seen in the tests that delete
    // from a database.
    EXPECT_NE(plan[i].run, nullptr);
  }
  std::vector<std::wstring> changed;
  for (const V_LStringW& t : V_GlasLieferantServiceAgent::GetChangedTables()) changed.push_back(std::wstring(t.view()));
  EXPECT_EQ(changed.size(), 22u);
  EXPECT_EQ(changed, PlanTables());
}

// Holds the kids of everything stored, so that a test can count afterwards what is left. The lists
// are empty until StoreTwoSuppliers() has run; SupplierA() and ExpectAllStored() mean something
// only after that.
class SupplierDeletion : public DeletionServices {
 protected:
  // Supplier A with two rows of every class, supplier B alike, and mappings of spacers and glazing
  // bars that belong to no supplier.
  void StoreTwoSuppliers() {
    a = StoreSupplier(L"A", 2);
    b = StoreSupplier(L"B", 2);
    for (int n = 1; n <= 2; ++n) {
      others.push_back(StoredRow{kAbstandhalterMapping, Insert(kAbstandhalterMapping, MappingItem(kAbstandhalterMapping, n))});
      others.push_back(StoredRow{kSprossenMapping, Insert(kSprossenMapping, MappingItem(kSprossenMapping, n))});
    }
    // The tests compare table times before and after with "greater than". A deletion in the same
    // instant as these inserts could give an equal time, so the stamps must lie in the past first.
    AwaitStampsInThePast();
  }
  // Every row of both suppliers and the others is stored.
  void ExpectAllStored() {
    EXPECT_EQ(CountPresent(a), static_cast<int>(a.size()));
    EXPECT_EQ(CountPresent(b), static_cast<int>(b.size()));
    EXPECT_EQ(CountPresent(others), static_cast<int>(others.size()));
  }
  // Relies on StoreSupplier() putting the supplier's own row first in its list, and on that list
  // not being empty.
  const V_ID& SupplierA() const { return a.front().kid; }

  std::vector<StoredRow> a, b, others;
};

BO_ON_BOTH_BACKENDS(SupplierDeletion);

TEST_P(SupplierDeletion, DeletesEveryRowOfTheSupplierAndNoneOfAnotherWithOneTimeForAllTables) {
  StoreTwoSuppliers();
  std::set<int> classes;
  for (const StoredRow& row : a) classes.insert(row.classNr);
  // Guards the test itself: if a class were not stored, the count of 0 after the deletion would
  // say nothing about its step.
  EXPECT_EQ(classes.size(), 20u);  // the 17 classes of the plan and the three dependent ones
  const auto before = Stamps();

  Answer deleted = DeleteSupplier(SupplierA());
  ASSERT_TRUE(deleted.Ok()) << deleted.error.ToText().ToUtf8();
  EXPECT_EQ(deleted.Keys(), std::vector<std::wstring>{L"b_ret"});
  EXPECT_TRUE(deleted.error.IsEmpty()) << deleted.error.ToText().ToUtf8();

  EXPECT_EQ(CountPresent(a), 0);
  EXPECT_EQ(CountPresent(b), static_cast<int>(b.size()));
  EXPECT_EQ(CountPresent(others), static_cast<int>(others.size()));

  const auto after = Stamps();
  const std::vector<std::wstring> tables = PlanTables();
  // Collects the distinct times of the 22 tables; exactly one element at the end means that all of
  // them got the same time.
  std::set<std::int64_t> times;
  std::int64_t previousStamp = -1;
  for (const std::wstring& table : tables) {
    SCOPED_TRACE(std::string(table.begin(), table.end()));
    // Fatal, because at() would throw for a table without a stamp.
    ASSERT_EQ(after.count(table), 1u);
    times.insert(after.at(table).tableTime);
    ASSERT_EQ(before.count(table), 1u);
    EXPECT_GT(after.at(table).tableTime, before.at(table).tableTime);
    // Equal stamps of neighbouring tables are accepted; only a table stamped earlier than its
    // predecessor in the plan breaks the order.
    EXPECT_GE(after.at(table).stamp, previousStamp);  // written in plan order
    previousStamp = after.at(table).stamp;
  }
  EXPECT_EQ(times.size(), 1u);
  for (const auto& [table, row] : after) {
    if (std::find(tables.begin(), tables.end(), table) == tables.end()) {
      // Tables outside the plan must keep their entry unchanged. One that has an entry only after
      // the deletion fails too, since at() then throws.
      EXPECT_EQ(row, before.at(table)) << std::string(table.begin(), table.end());
    }
  }
}

// Steps 1 to 16 find nothing here. That must not count as a failure, and a step without deletes
// must still write the times of its tables.
TEST_P(SupplierDeletion, ASupplierWithoutRowsIsDeletedAndAllTwentyTwoTimesWritten) {
  const V_ID supplier = Insert(kLieferant, SupplierBo(L"EMPTY"));
  Answer deleted = DeleteSupplier(supplier);
  ASSERT_TRUE(deleted.Ok()) << deleted.error.ToText().ToUtf8();
  EXPECT_EQ(CountPresent({{kLieferant, supplier}}), 0);
  const auto stamps = Stamps();
  std::set<std::int64_t> times;
  for (const std::wstring& table : PlanTables()) {
    ASSERT_EQ(stamps.count(table), 1u) << std::string(table.begin(), table.end());
    times.insert(stamps.at(table).tableTime);
  }
  EXPECT_EQ(times.size(), 1u);
}

// Whether the error holds the missing-value key with that value's name.
bool NamesMissing(const V_Error& error, const wchar_t* name) {
  for (const V_ErrorEntry& e : error.Entries()) {
    // Compares the entry's key and parameter instead of the rendered text, so wording does not
    // matter and "kid" cannot match inside a longer name. The size is tested before the first
    // parameter is read.
    if (e.kind == V_ErrorEntry::Kind::Key && e.key == V_LStringW(L"APF_ERR_MISSING_XVALUE") && e.params.size() == 1 &&
        e.params[0] == V_LStringW(name)) {
      return true;
    }
  }
  return false;
}

TEST_P(SupplierDeletion, RefusedRequestsChangeNothingAndWriteNoTime) {
  StoreTwoSuppliers();
  const auto before = Stamps();
  const V_ID supplier = SupplierA();
  // What the error must hold: the missing-value key for classnr or for kid, no entry at all, or
  // some other message. Nothing stands for a class number the service does not delete, which is
  // answered with false and an empty error.
  enum class Says { MissingClassNr, MissingKid, Nothing, Text };
  struct Case {
    const char* what;
    // Called inside the loop, not while the table is built. The last case depends on this, as it
    // closes the database that the earlier cases still need.
    std::function<Answer()> call;
    Says says;
  };
  // Starts from a request without a class number, so that each case can leave it out or give it a
  // null or a text.
  auto withValues = [this](std::function<void(Request&)> fill) {
    Request request;
    fill(request);
    return Call(28, request);
  };
  const Case cases[] = {
      {"no classnr", [&] { return withValues([&](Request& r) { r.Kid(supplier); }); }, Says::MissingClassNr},
      {"classnr null",
       [&] {
         return withValues([&](Request& r) {
           X_Int32 null;
           null.SetNull(true);
           r.Value(L"classnr", null).Kid(supplier);
         });
       },
       Says::MissingClassNr},
      {"classnr a text",
       [&] { return withValues([&](Request& r) { r.Text(L"classnr", L"2").Kid(supplier); }); },
       Says::MissingClassNr},
      {"classnr 13", [&] { return Call(28, Request(kGlas).Kid(b[1].kid)); }, Says::Nothing},
      {"classnr 20 with a product", [&] { return Call(28, Request(kGlasProdukt).Kid(a[1].kid)); }, Says::Nothing},
      {"no kid", [&] { return Call(28, Request(kLieferant)); }, Says::MissingKid},
      {"kid an Int32",
       [&] {
         // Carries the value of supplier A's real kid; if the type were ignored, the supplier
         // would be deleted and ExpectAllStored() would notice.
         return Call(28, Request(kLieferant).Value(L"kid", X_Int32(static_cast<int>(supplier.GetValue()))));
       },
       Says::MissingKid},
      {"kid a text", [&] { return Call(28, Request(kLieferant).Text(L"kid", L"1")); }, Says::MissingKid},
      {"invalid kid", [&] { return Call(28, Request(kLieferant).Kid(V_ID())); }, Says::Text},
      {"kid of no supplier", [&] { return Call(28, Request(kLieferant).Kid(a[1].kid)); }, Says::Text},
      {"no workspace",
       [&] {
         Answer answer;
         IDataBase* database = nullptr;
         Request request(kLieferant);
         request.Kid(supplier);
         // Calls the agent directly, because the missing workspace has to be passed as an
         // argument. The reply comes back as a raw pointer, and the answer takes ownership of it.
         answer.reply.reset(
             V_GlasLieferantServiceAgent::Instance()->DeleteLieferant(request.get(), answer.error, database, nullptr));
         return answer;
       },
       Says::Text},
      {"no open database",
       [&] {
         Answer closed = Call(15, Request());
         EXPECT_TRUE(closed.Ok());
         Answer answer = DeleteSupplier(supplier);
         // Opened again before the answer is returned, since the checks in the loop count rows and
         // read stamps from the database.
         Open();
         return answer;
       },
       Says::Text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer answer = c.call();
    EXPECT_FALSE(answer.Ok());
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    switch (c.says) {
      case Says::MissingClassNr:
        EXPECT_TRUE(NamesMissing(answer.error, L"classnr")) << answer.error.ToText().ToUtf8();
        // The kid is valid in these cases, so classnr has to be the only value named.
        EXPECT_FALSE(NamesMissing(answer.error, L"kid"));
        break;
      case Says::MissingKid: EXPECT_TRUE(NamesMissing(answer.error, L"kid")) << answer.error.ToText().ToUtf8(); break;
      case Says::Nothing: EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8(); break;
      case Says::Text:
        EXPECT_FALSE(answer.error.IsEmpty());
        EXPECT_FALSE(NamesMissing(answer.error, L"kid"));
        break;
    }
    // Checked after every case, so that a request which did change something fails under its own
    // trace and not under a later one.
    ExpectAllStored();
    EXPECT_EQ(Stamps(), before);
    EXPECT_FALSE(Workspace()->IsInTransaction());
  }
}

TEST_P(SupplierDeletion, AFailureAnywhereLeavesEveryRowAndNoTimeAndTheWorkspaceUsable) {
  StoreTwoSuppliers();
  const auto before = Stamps();
  struct Case {
    const char* what;
    const wchar_t* table;  // the table whose delete fails, or null for the commit
    // Counts only deletes of the table above. With GLAS_GLAS and 2, the deletes of products and
    // prices pass uncounted, the first glass passes as 1 and the second is refused.
    int failAt;            // the how-manieth delete of that table fails (from 1)
    bool throws;           // the failure is an exception
  };
  const Case cases[] = {
      {"the second glass, after products, prices and a glass were deleted", L"GLAS_GLAS", 2, false},
      {"a standard product of a product", L"GLAS_GLASUSERPRODUKT", 2, false},
      {"a standard-glass mapping of a product", L"GLAS_MAPPING_STANDARDGLAS", 1, false},
      {"a special-glass mapping of a glass", L"GLAS_MAPPING_SONDERGLAS", 2, false},
      {"a supplier setting", L"GLAS_LIEFERANTENEINSTELLUNGEN", 1, false},
      {"the supplier row", L"GLAS_LIEFERANT", 1, false},
      {"an exception amid the coatings", L"GLAS_BESCHICHTUNG", 2, true},
      {"an exception at the supplier row", L"GLAS_LIEFERANT", 1, true},
      {"the commit", nullptr, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int seen = 0;
    int deletes = 0;
    // The hook sees each delete before it happens; true refuses it and false lets it pass. It
    // captures locals of this loop by reference, so it has to be taken out again before the
    // iteration ends.
    V_DbTestHooks::SetDeleteVeto([&](const V_LStringW& table, std::int64_t) {
      ++deletes;
      // The order of the conditions matters: seen grows only when the table matches. For the
      // commit case the first condition already lets every delete pass.
      if (c.table == nullptr || table != V_LStringW(c.table) || ++seen != c.failAt) return false;
      if (c.throws) throw std::runtime_error("disk gone");
      return true;
    });
    // Here all deletes succeed and only the commit is refused, so the rollback has to bring back
    // the complete supplier.
    if (c.table == nullptr) V_DbTestHooks::SetCommitVeto([] { return true; });
    Answer answer = DeleteSupplier(SupplierA());
    V_DbTestHooks::SetDeleteVeto(nullptr);
    V_DbTestHooks::SetCommitVeto(nullptr);
    ASSERT_NE(answer.reply, nullptr);
    EXPECT_FALSE(answer.Ok());
    EXPECT_FALSE(answer.error.IsEmpty());
    if (c.throws) {
      // The exception must not leave the service: it ends up as text in the error, beside an
      // ordinary false reply.
      EXPECT_NE(answer.error.ToText().ToUtf8().find("disk gone"), std::string::npos);
    }
    // deletes includes the refused call. For the second glass, more than 2 calls means that a row
    // of another table was deleted before it, so there really was something to undo. For the
    // commit case, at least one delete is required.
    EXPECT_GT(deletes, c.failAt);  // rows were deleted before the failure
    EXPECT_FALSE(Workspace()->IsInTransaction());
    ExpectAllStored();
    // The times belong to the same transaction as the rows; a new time without deleted rows would
    // report a change that did not happen.
    EXPECT_EQ(Stamps(), before);
  }
  // Nothing was left open: the same deletion now goes through.
  Answer deleted = DeleteSupplier(SupplierA());
  EXPECT_TRUE(deleted.Ok()) << deleted.error.ToText().ToUtf8();
  EXPECT_EQ(CountPresent(a), 0);
  EXPECT_EQ(CountPresent(b), static_cast<int>(b.size()));
}

// A kid with glasses (and a glass's special-glass mapping) but no supplier row: the glasses are
// deleted by their step, then the last step finds no supplier row and fails without any write
// failing. Everything must still be undone, and the reply says that nothing was changed.
TEST_P(SupplierDeletion, AMissingSupplierRowUndoesTheDeletesBeforeIt) {
  // A new kid under which no supplier is stored. The glasses below name it as their supplier, so
  // the find of step 5 still returns them.
  const V_ID noSupplier = V_KidFactory::GetNewKid();
  std::vector<StoredRow> rows;
  for (int i = 0; i < 2; ++i) rows.push_back(Store(kGlas, noSupplier, L"ORPHAN-" + std::to_wstring(i)));
  // Hangs on the first glass, so it can be stored only once that glass has its kid.
  rows.push_back(Store(kSonderglasMapping, rows[0].kid, L"ORPHAN-MSO"));
  ASSERT_EQ(CountPresent(rows), 3);
  AwaitStampsInThePast();
  const auto before = Stamps();

  Answer answer = DeleteSupplier(noSupplier);
  EXPECT_FALSE(answer.Ok());
  EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
  // The reply has to give the cause, with the kid, and also state that nothing was changed; the
  // two parts are looked for separately.
  const std::string said = answer.error.ToText().ToUtf8();
  EXPECT_NE(said.find("There is no supplier " + noSupplier.ToString().ToUtf8() + "."), std::string::npos) << said;
  EXPECT_NE(said.find("nothing was changed"), std::string::npos) << said;
  EXPECT_EQ(CountPresent(rows), 3) << "the glasses and their mapping are still there";
  EXPECT_EQ(Stamps(), before);
  EXPECT_FALSE(Workspace()->IsInTransaction());
}

// The order of the deletes: the steps in plan order; within a step the found rows from the last to
// the first (a find answers rows by ascending kid); a product's standard products, then its
// standard-glass mappings, then the product; a glass's special-glass mappings, then the glass; the
// supplier row last.
TEST_P(SupplierDeletion, DeletesStepByStepFromTheLastFoundRowToTheFirst) {
  StoreTwoSuppliers();
  // Covers the 20 classes that StoreSupplier() stores. A class added there without an entry here
  // makes at() throw.
  const std::map<int, std::wstring> tableOf = {
      {2, L"GLAS_LIEFERANT"},          {4, L"GLAS_VERBUNDSTOFF"},        {5, L"GLAS_RABATTGRUPPE"},
      {6, L"GLAS_PREISGRUPPE"},        {7, L"GLAS_BESCHICHTUNG"},        {9, L"GLAS_GASFUELLUNG"},
      {10, L"GLAS_SEKUNDAERDICHTUNG"}, {11, L"GLAS_GRUNDPREISERMITTLUNG"}, {12, L"GLAS_LIEFERANTENEINSTELLUNGEN"},
      {13, L"GLAS_GLAS"},              {14, L"GLAS_ABSTANDSHALTER"},     {15, L"GLAS_KANTENBEARBEITUNGEN"},
      {16, L"GLAS_RANDEINFAERBUNGEN"}, {17, L"GLAS_GLASSTUFENVERBUND"},  {20, L"GLAS_GLASPRODUKT"},
      {22, L"GLAS_GLASUSERPRODUKT"},   {24, L"GLAS_PRODUKTREGEL"},       {26, L"GLAS_MAPPING_STANDARDGLAS"},
      {27, L"GLAS_MAPPING_SONDERGLAS"}, {31, L"GLAS_INSPROSSE"},
  };
  using Delete = std::pair<std::wstring, std::int64_t>;
  // The rows of supplier A by class, and the dependent rows of each product and glass (stored right
  // after their owner).
  std::map<int, std::vector<std::int64_t>> byClass;
  // The dependent rows by the kid of their product or glass, in the order they were stored. The
  // expected order therefore holds only while a product's standard products are stored before its
  // standard-glass mappings.
  std::map<std::int64_t, std::vector<Delete>> dependentsOf;
  std::int64_t owner = 0;
  for (const StoredRow& row : a) {
    const Delete del{tableOf.at(row.classNr), row.kid.GetValue()};
    // Classes 22, 26 and 27 are dependent rows and go to the owner seen last. For the rows product
    // 5, standard product 6, mapping 7, product 8, the rows 6 and 7 are filed under 5, and owner
    // then moves on to 8.
    if (row.classNr == 22 || row.classNr == 26 || row.classNr == 27) {
      dependentsOf[owner].push_back(del);
    } else {
      byClass[row.classNr].push_back(row.kid.GetValue());
      owner = row.kid.GetValue();
    }
  }
  std::vector<Delete> expected;
  // The class numbers of the 17 steps in plan order, spelled out here so that the expected deletes
  // do not depend on kPlan.
  for (int classNr : {20, 5, 11, 6, 13, 14, 10, 9, 7, 4, 15, 16, 17, 31, 24, 12, 2}) {
    std::vector<std::int64_t> kids = byClass[classNr];
    ASSERT_FALSE(kids.empty()) << classNr;
    // Sorting through reverse iterators gives descending order: kids 5 and 8 become 8, 5, which is
    // the last found row first.
    std::sort(kids.rbegin(), kids.rend());
    for (std::int64_t kid : kids) {
      // For a kid without dependent rows the lookup creates an empty list, so only the row itself
      // is added.
      for (const Delete& dependent : dependentsOf[kid]) expected.push_back(dependent);
      expected.emplace_back(tableOf.at(classNr), kid);
    }
  }
  std::vector<Delete> deletes;
  // Only records: it returns false each time, so the deletion runs as it would without the hook.
  V_DbTestHooks::SetDeleteVeto([&](const V_LStringW& table, std::int64_t kid) {
    deletes.emplace_back(table.view(), kid);
    return false;
  });
  Answer deleted = DeleteSupplier(SupplierA());
  // Taken out before the fatal check, which would leave the test while the hook still refers to
  // the local deletes.
  V_DbTestHooks::SetDeleteVeto(nullptr);
  ASSERT_TRUE(deleted.Ok()) << deleted.error.ToText().ToUtf8();
  // Comparing the complete lists also rules out repeated deletes and deletes of supplier B's rows.
  EXPECT_EQ(deletes, expected);
}

// The counts exceed what one find returns: 130 products and 120 coatings against 100, 70 glasses
// against 50. A step that ran its find only once would leave 30, 20 and 20 rows behind.
TEST_P(SupplierDeletion, DeletesEveryRowWhenTheSupplierHasMoreThanTheFindCount) {
  const V_ID supplier = Insert(kLieferant, SupplierBo(L"BIG"));
  const V_ID other = Insert(kLieferant, SupplierBo(L"SMALL"));
  auto items = [](int classNr, const V_ID& owner, const std::wstring& tag, int n) {
    std::vector<V_ExchangeItemClass*> out;
    for (int i = 0; i < n; ++i) out.push_back(RowItem(classNr, owner, tag + std::to_wstring(i)));
    return out;
  };
  std::vector<StoredRow> big{{kLieferant, supplier}};
  std::vector<StoredRow> small{{kLieferant, other}};
  auto add = [](std::vector<StoredRow>& to, const std::vector<StoredRow>& rows) {
    to.insert(to.end(), rows.begin(), rows.end());
  };
  const auto products = StoreInOneTransaction(kGlasProdukt, items(kGlasProdukt, supplier, L"P", 130));
  const auto glasses = StoreInOneTransaction(kGlas, items(kGlas, supplier, L"G", 70));
  add(big, products);
  add(big, glasses);
  add(big, StoreInOneTransaction(kBeschichtung, items(kBeschichtung, supplier, L"C", 120)));
  std::vector<V_ExchangeItemClass*> dependents;
  // One standard product for each of the 130 products, so that products of the later finds have a
  // dependent row to delete as well.
  for (size_t i = 0; i < products.size(); ++i)
    dependents.push_back(RowItem(kStandardProduktRow, products[i].kid, L"STD" + std::to_wstring(i)));
  add(big, StoreInOneTransaction(kStandardProduktRow, dependents));
  // Without this the standard product items would be passed on again, as rows of the mapping
  // class.
  dependents.clear();
  for (size_t i = 0; i < glasses.size(); ++i)
    dependents.push_back(RowItem(kSonderglasMapping, glasses[i].kid, L"MSO" + std::to_wstring(i)));
  add(big, StoreInOneTransaction(kSonderglasMapping, dependents));
  add(small, StoreInOneTransaction(kGlas, items(kGlas, other, L"OG", 3)));
  add(small, StoreInOneTransaction(kBeschichtung, items(kBeschichtung, other, L"OC", 3)));

  Answer deleted = DeleteSupplier(supplier);
  ASSERT_TRUE(deleted.Ok()) << deleted.error.ToText().ToUtf8();
  EXPECT_EQ(CountPresent(big), 0);
  EXPECT_EQ(CountPresent(small), static_cast<int>(small.size()));
  // Counts the whole table, so it also notices rows that are missing from the big list. The
  // numbers assume that nothing but this test has stored rows in these tables.
  EXPECT_EQ(CountRows(L"GLAS_GLASPRODUKT"), 0);
  EXPECT_EQ(CountRows(L"GLAS_GLASUSERPRODUKT"), 0);
  EXPECT_EQ(CountRows(L"GLAS_MAPPING_SONDERGLAS"), 0);
  // The three glasses of the small supplier; the same holds for its three coatings below.
  EXPECT_EQ(CountRows(L"GLAS_GLAS"), 3);
  EXPECT_EQ(CountRows(L"GLAS_BESCHICHTUNG"), 3);
}

}  // namespace
