/*
 * Drives a workspace through finds, writes, transactions and failures against a real database. The
 * tests store rows through ws, read them again through ws or through a copy with an object map of
 * its own, and compare with the table itself, seen through raw or Dump(). Writes need Begin()
 * first, and a refused write ends the transaction, so a test must begin again after one. Errors
 * gather in error, which a test empties where it has to tell a new one from an old one.
 */
#include "dbl/VWorkSpace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "DblTestSupport.h"
#include "dbl/VDbTestHooks.h"

using dbltest::NewItem;
using dbltest::RawDb;
using dbltest::TempDir;
using dbltest::Utf8;
using dbltest::V_TestItem;
using dbltest::V_TestItemListe;

namespace {

// The raw check of TST_MODUSER compares with the text "77", so the two change together.
const V_ID kUser(77);

// Sets the user in the constructor, which gtest runs ahead of SetUp(). The objects that the finds
// answer belong to the workspace and are not deleted by the tests, while lists belong to the
// caller and go into a unique_ptr or are deleted by hand.
class WorkSpaceTest : public dbltest::WorkSpaceFixture {
 protected:
  WorkSpaceTest() { user = kUser; }
  // The hooks are static and so outlive a single test. An ASSERT that fails leaves the test at
  // once, and without this its veto would go on failing the commits or deletes of the tests after
  // it.
  void TearDown() override {
    V_DbTestHooks::SetCommitVeto(nullptr);
    V_DbTestHooks::SetDeleteVeto(nullptr);
  }

  // Stores items with these short names in one committed transaction; answers their kids.
  std::vector<V_ID> Store(std::initializer_list<const wchar_t*> names, int aktiv = 1) {
    // Answered in the order of the names, so kids[0] is the row of the first name. The objects
    // stay mapped in ws, which means a later FindKid on ws can answer them without a read, whereas
    // a copy has to go to the database.
    std::vector<V_ID> kids;
    EXPECT_TRUE(ws->Begin(V_LockList()));
    for (const wchar_t* name : names) {
      V_TestItem* item = NewItem(ws.get(), name, aktiv);
      kids.push_back(item->GetKid());
      EXPECT_NE(ws->Insert(item), nullptr) << Utf8(error.ToText());
    }
    EXPECT_TRUE(ws->Commit());
    return kids;
  }

  // Searches with an example that has only its kid set. Without reload a held object comes back as
  // it is; with reload the row is read again into that same object. Answers nullptr when there is
  // no such row.
  V_TestItem* FindKid(IWorkSpace& w, const V_ID& kid, bool reload = false) {
    V_TestItem probe;
    probe.SetKid(kid);
    return dynamic_cast<V_TestItem*>(reload ? w.FindAndReload(&probe) : w.Find(&probe));
  }
};

DBL_ON_BOTH_BACKENDS(WorkSpaceTest);

// A row of the view TST_ITEMVIEW: every item with the names of its supplier's items (a LEFT JOIN, so
// items without one show NULL in a column the definition calls not-null, and items with several
// repeat their key).
class V_TestViewRow : public IStorable {
 public:
  // For examples on the stack, which belong to the test and to no workspace; Clone() uses the
  // other constructor.
  V_TestViewRow() = default;
  explicit V_TestViewRow(IWorkSpace* w) : IStorable(w) {}
  V_LStringW GetTableName() const override { return L"TST_ITEMVIEW"; }
  void SetEmpty() override {}
  // No column name is given here or in FromDataContainer(), so both must keep to one order of
  // columns, the one in which Definition() adds them. A column added in the middle has to go to
  // the same place in all three.
  void ToDataContainer(V_DataContainer* c) const override {
    c->SetTableName(GetTableName());
    c->Add(m_kid);
    c->Add(m_modDate);
    c->Add(m_modUser);
    // With sorted set the rows come back ascending by this column, which the view test relies on
    // for its expected list.
    c->Add(kurzBez, new V_Context(V_Flag(sorted), V_Flag(true)));
    c->Add(partner);
  }
  void FromDataContainer(V_DataContainer* c) override {
    // A container that doesn't fit leaves all the fields as they were.
    if (!CheckDataCont(c)) return;
    c->Get(m_kid);
    c->Get(m_modDate);
    c->Get(m_modUser);
    c->Get(kurzBez);
    c->Get(partner);
  }
  // Both answer something new and empty on the given workspace: neither the values of this row nor
  // the elements of a list are copied.
  IStorable* Clone(IWorkSpace* w) const override { return new V_TestViewRow(w); }
  IStorableSequenz* CloneList(IWorkSpace* w) const override { return new IStorableSequenz(w); }

  // The key column is called ITEM because the view renames TST_ID, so m_kid is filled from there.
  // The key isn't unique in the view, as an item with several partners repeats it. Marked as a
  // view, the definition allows finds, while an Update of such a row is refused with
  // DBL_ERR_USAGE.
  static V_DataContainerDef Definition() {
    V_DataContainerDef def(L"TST_ITEMVIEW", L"");
    def.SetIsView(true);
    def.AddKidColumnPrimaryKey(L"ITEM");
    def.AddTimestampColumn(L"TST_MODDATE");
    def.AddKidColumn(L"TST_MODUSER");
    def.AddStringColumn(L"TST_KURZBEZ", 20);
    def.AddStringColumn(L"PARTNER", 20);  // not null in the definition, NULL in the view
    return def;
  }

  X_String kurzBez;
  X_String partner;
  // Read by ToDataContainer(), so it has to be set on the example before the find.
  bool sorted = false;
};

}  // namespace

// Searches in a copy, whose map is still empty after Store(): the first find has to read the row,
// and the later ones have to come back to the object it made, whether they ask by kid or by name.
TEST_P(WorkSpaceTest, FindByKidAnswersTheSameObjectForTheSameRow) {
  const auto kids = Store({L"Alpha", L"Beta"});
  std::unique_ptr<IWorkSpace> other(ws->CreateCopy());
  V_TestItem* first = FindKid(*other, kids[1]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->kurzBez.ToKString(), V_LStringW(L"Beta"));
  EXPECT_EQ(first->GetWorkSpace(), other.get());
  EXPECT_EQ(FindKid(*other, kids[1]), first);
  V_TestItem probe;
  probe.kurzBez = L"Beta";
  EXPECT_EQ(other->Find(&probe), first);  // another example, the same row: the same object
  // No row has this kid. Finding nothing is an answer and no failure, so error must stay empty.
  EXPECT_EQ(FindKid(*other, V_ID(kids[1].GetValue() + 1000)), nullptr);
  EXPECT_TRUE(error.IsEmpty()) << Utf8(error.ToText());
}

TEST_P(WorkSpaceTest, FindByExampleMatchesEverySetColumnAndOrdersDeterministically) {
  ASSERT_TRUE(ws->Begin(V_LockList()));
  struct Row {
    const wchar_t* name;
    int aktiv;
    std::int64_t supplier;
  };
  // The expected lists below are indexes into these rows. Supplier 10 has Delta, Alpha and Beta at
  // 0, 1 and 3, so ascending by name gives 1, 3, 0. Those with aktiv 1 are 0, 2 and 3, so
  // descending by name gives Gamma, Delta, Beta: 2, 0, 3.
  const Row rows[] = {{L"Delta", 1, 10}, {L"Alpha", 0, 10}, {L"Gamma", 1, 20}, {L"Beta", 1, 10}};
  std::vector<V_ID> kids;
  for (const Row& r : rows) {
    V_TestItem* item = NewItem(ws.get(), r.name, r.aktiv);
    item->idLieferant = V_ID(r.supplier);
    // Every row stores the bytes 1, 2, 3 and every example below carries a 9, so if blobs took
    // part in the comparison no case would find a row.
    item->blob = V_ArchiveRef(std::make_shared<V_Archive>(std::vector<std::uint8_t>{1, 2, 3}));
    kids.push_back(item->GetKid());
    ASSERT_NE(ws->Insert(item), nullptr);
  }
  ASSERT_TRUE(ws->Commit());

  struct Case {
    const char* what;
    const wchar_t* kurzBez;
    int aktiv;                  // -1: null
    std::int64_t supplier;      // 0: null
    int kid;                    // index into kids, -1: none
    int sort;                   // 0 none, 1 ascending, -1 descending
    std::vector<int> expected;  // indexes into kids, in answer order
  };
  const Case cases[] = {
      {"nothing set: every row by kid", nullptr, -1, 0, -1, 0, {0, 1, 2, 3}},
      {"one column", L"Gamma", -1, 0, -1, 0, {2}},
      {"two columns", nullptr, 1, 10, -1, 0, {0, 3}},
      {"marked column ascending", nullptr, -1, 10, -1, 1, {1, 3, 0}},
      {"marked column descending", nullptr, 1, 0, -1, -1, {2, 0, 3}},
      {"kid and a column that agrees", L"Alpha", -1, 0, 1, 0, {1}},
      {"kid and a column that does not", L"Beta", -1, 0, 1, 0, {}},
      {"no match", L"Omega", -1, 0, -1, 0, {}},
      {"texts match exactly", L"alpha", -1, 0, -1, 0, {}},
  };
  for (const Case& k : cases) {
    V_TestItem probe;
    if (k.kurzBez != nullptr) probe.kurzBez = k.kurzBez;
    if (k.aktiv >= 0) probe.aktiv = k.aktiv;
    if (k.supplier != 0) probe.idLieferant = V_ID(k.supplier);
    if (k.kid >= 0) probe.SetKid(kids[static_cast<size_t>(k.kid)]);
    probe.blob = V_ArchiveRef(std::make_shared<V_Archive>(std::vector<std::uint8_t>{9}));  // blobs never match
    // Without a mark the rows come by kid, which is the order in which they were created.
    if (k.sort != 0) probe.SetDefaultSortColumn(k.sort > 0);
    std::unique_ptr<IStorableSequenz> list(ws->MultiFind(&probe, 100, false));
    ASSERT_NE(list, nullptr) << k.what;
    auto* typed = dynamic_cast<V_TestItemListe*>(list.get());
    ASSERT_NE(typed, nullptr) << k.what;
    std::vector<int> got;
    // Turns the answered kids back into indexes, so that one comparison covers both the rows and
    // their order.
    for (int i = 0; i < typed->GetAnzahl(); ++i) {
      for (size_t j = 0; j < kids.size(); ++j) {
        if (typed->GetElement(i)->GetKid() == kids[j]) got.push_back(static_cast<int>(j));
      }
    }
    EXPECT_EQ(got, k.expected) << k.what;
    std::vector<V_ID> kidsFound{V_ID(1)};  // emptied first
    ASSERT_TRUE(ws->MultiFindKids(&probe, kidsFound)) << k.what;
    std::vector<int> gotKids;
    for (const V_ID& kid : kidsFound) {
      for (size_t j = 0; j < kids.size(); ++j) {
        if (kid == kids[j]) gotKids.push_back(static_cast<int>(j));
      }
    }
    EXPECT_EQ(gotKids, k.expected) << k.what << ": MultiFindKids answers MultiFind's rows in its order";
    // Goes through the same example as the two list finds and has to agree with them: where they
    // answer 2, 0, 3, this must be the object of kids[2].
    IStorable* one = ws->Find(&probe);
    if (k.expected.empty()) {
      EXPECT_EQ(one, nullptr) << k.what;
    } else {
      ASSERT_NE(one, nullptr) << k.what;
      EXPECT_EQ(one->GetKid(), kids[static_cast<size_t>(k.expected[0])]) << k.what << ": Find answers the first";
    }
  }
  EXPECT_TRUE(error.IsEmpty()) << Utf8(error.ToText());
}

// A find by the marked name column and another indexed column (a supplier's short name and the
// supplier's id, which most rows share) goes by the name's index; the answers are those of any plan.
TEST_P(WorkSpaceTest, FindByTheMarkedNameAndAnotherIndexedColumnAnswersEveryMatchInOrder) {
  // Registers a second table with the columns of the test item, so the extra index on the supplier
  // stays away from TST_ITEM. The test keeps the definition it passes in.
  std::unique_ptr<V_DataContainerDef> def(V_TestItem::CreateStaticDataContainerDef(L"TST_TWO"));
  def->AddIndex(V_IndexDef(L"INDEX_TST_IDLIEFERANT_ASC", L"TST_IDLIEFERANT", false, true));
  ASSERT_TRUE(db->RegisterDataContainerDef(def.get())) << Utf8(VGetActiveErrorHandler()->ToText());
  ASSERT_TRUE(ws->Begin(V_LockList()));
  std::vector<V_ID> kids;  // supplier 10: A0..A39, then supplier 20: A0..A4 and "C1"
  // UseTable() must come before the insert, or the row would go to the item's usual table. The
  // ASSERT leaves only this lambda when it fails, not the test.
  auto add = [&](const std::wstring& name, std::int64_t supplier) {
    V_TestItem* item = NewItem(ws.get(), name, 1);
    item->UseTable(L"TST_TWO");
    item->idLieferant = V_ID(supplier);
    kids.push_back(item->GetKid());
    ASSERT_NE(ws->Insert(item), nullptr);
  };
  // Gives the indexes the cases count with: 0 to 39 are A0 to A39 of supplier 10, 40 to 44 are A0
  // to A4 of supplier 20, and 45 is C1. So A3 of supplier 20 is 43, and A1 alone finds 1 and 41.
  for (int i = 0; i < 40; ++i) add(L"A" + std::to_wstring(i), 10);
  for (int i = 0; i < 5; ++i) add(L"A" + std::to_wstring(i), 20);
  add(L"C1", 20);
  ASSERT_TRUE(ws->Commit());

  struct Case {
    const char* what;
    const wchar_t* kurzBez;
    std::int64_t supplier;  // 0: not set
    int aktiv;              // -1: not set
    int sort;               // 0 not sorted, 1 ascending, -1 descending
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"name and supplier, not sorted", L"A3", 10, -1, 0, {3}},
      {"name and supplier", L"A3", 10, -1, 1, {3}},
      {"name and the other supplier", L"A3", 20, -1, -1, {43}},
      {"name of another supplier only", L"A7", 20, -1, 1, {}},
      {"name, supplier and an unindexed column", L"A4", 20, 1, 1, {44}},
      {"that column not agreeing", L"A4", 20, 0, 1, {}},
      {"texts still match exactly", L"c1", 20, -1, 1, {}},
      {"name alone: both suppliers by kid", L"A1", 0, -1, 1, {1, 41}},
  };
  // Each example names the table again, as the choice belongs to the object and not to the
  // workspace. The name alone finds up to two rows, so the second column has to be compared as
  // well, whichever index the database goes by.
  for (const Case& k : cases) {
    V_TestItem probe;
    probe.UseTable(L"TST_TWO");
    probe.kurzBez = k.kurzBez;
    if (k.supplier != 0) probe.idLieferant = V_ID(k.supplier);
    if (k.aktiv >= 0) probe.aktiv = k.aktiv;
    if (k.sort != 0) probe.SetDefaultSortColumn(k.sort > 0);
    std::vector<V_ID> found;
    ASSERT_TRUE(ws->MultiFindKids(&probe, found)) << k.what;
    std::vector<int> got;
    for (const V_ID& kid : found) {
      for (size_t j = 0; j < kids.size(); ++j) {
        if (kid == kids[j]) got.push_back(static_cast<int>(j));
      }
    }
    EXPECT_EQ(got, k.expected) << k.what;
    IStorable* one = ws->Find(&probe);
    // Find and the list of kids have to agree on whether there is an answer at all, before the kid
    // of the first one is compared.
    EXPECT_EQ(one == nullptr, k.expected.empty()) << k.what;
    if (one != nullptr) {
      EXPECT_EQ(one->GetKid(), kids[static_cast<size_t>(k.expected[0])]) << k.what;
    }
  }
  // The supplier alone still goes by its own index and sorts by name.
  V_TestItem bySupplier;
  bySupplier.UseTable(L"TST_TWO");
  bySupplier.idLieferant = V_ID(20);
  // Descending by name, the six rows of supplier 20 are C1, A4, A3, A2, A1, A0, so C1 stands at 0
  // and A0 at 5.
  bySupplier.SetDefaultSortColumn(false);
  std::unique_ptr<IStorableSequenz> list(ws->MultiFind(&bySupplier, 100, false));
  ASSERT_NE(list, nullptr);
  auto* typed = dynamic_cast<V_TestItemListe*>(list.get());
  ASSERT_NE(typed, nullptr);
  ASSERT_EQ(typed->GetAnzahl(), 6);
  EXPECT_EQ(typed->GetElement(0)->kurzBez.ToKString(), V_LStringW(L"C1"));
  EXPECT_EQ(typed->GetElement(5)->kurzBez.ToKString(), V_LStringW(L"A0"));
  EXPECT_TRUE(error.IsEmpty()) << Utf8(error.ToText());
}

// Contrasts FindByKid with Find: the other columns of the example don't count, and a held object
// is answered without a look at the database unless a reload is asked for. A second workspace
// changes the rows in between, which ws can notice only by reading.
TEST_P(WorkSpaceTest, FindByKidComparesTheKidAloneAndReadsOnlyRowsItDoesNotHold) {
  const auto kids = Store({L"Alpha", L"Beta"});
  std::unique_ptr<IWorkSpace> writer(ws->CreateCopy());
  auto byKid = [](IWorkSpace& w, const V_ID& kid, bool reload, const wchar_t* kurzBez = nullptr) {
    V_TestItem probe;
    probe.SetKid(kid);
    if (kurzBez != nullptr) probe.kurzBez = kurzBez;
    return dynamic_cast<V_TestItem*>(w.FindByKid(&probe, reload));
  };
  // Find would answer nothing to this example, because the row with this kid is called Alpha and
  // not Beta.
  V_TestItem* alpha = byKid(*ws, kids[0], false, L"Beta");  // the other column is not compared
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->kurzBez.ToKString(), V_LStringW(L"Alpha"));
  EXPECT_EQ(FindKid(*ws, kids[0]), alpha);  // the workspace's object, as Find answers it

  // The writer's own object for the same row. What is changed in it reaches the object alpha only
  // through the database.
  V_TestItem* theirs = FindKid(*writer, kids[0]);
  ASSERT_TRUE(writer->Begin(V_LockList()));
  theirs->kurzBez = L"Changed";
  ASSERT_TRUE(writer->Update(theirs));
  ASSERT_TRUE(writer->Commit());
  EXPECT_EQ(byKid(*ws, kids[0], false), alpha);  // held: not read again
  EXPECT_EQ(alpha->kurzBez.ToKString(), V_LStringW(L"Alpha"));
  // The name "Other" in the example neither prevents the match nor gets into the object; the
  // reload fills it with the stored "Changed".
  EXPECT_EQ(byKid(*ws, kids[0], true, L"Other"), alpha);  // reload: read again in place
  EXPECT_EQ(alpha->kurzBez.ToKString(), V_LStringW(L"Changed"));

  struct Case {
    const char* what;
    V_ID kid;
    bool reload;
    const wchar_t* expected;  // null: no object
  };
  const Case cases[] = {
      {"a row not held yet", kids[1], false, L"Beta"},
      {"a row not held yet, reloaded", kids[1], true, L"Beta"},
      {"no such row", V_ID(kids[1].GetValue() + 1000), false, nullptr},
      {"no such row, reloaded", V_ID(kids[1].GetValue() + 1000), true, nullptr},
      {"an invalid kid", V_ID(), false, nullptr},
      {"an invalid kid, reloaded", V_ID(), true, nullptr},
  };
  for (const Case& k : cases) {
    // A new copy for each case makes "not held yet" true: after one case has found the row, the
    // same workspace would hold it. The name Alpha passed along disagrees with the row Beta and
    // must not matter.
    std::unique_ptr<IWorkSpace> fresh(ws->CreateCopy());
    V_TestItem* found = byKid(*fresh, k.kid, k.reload, L"Alpha");
    if (k.expected == nullptr) {
      EXPECT_EQ(found, nullptr) << k.what;
      continue;
    }
    ASSERT_NE(found, nullptr) << k.what;
    EXPECT_EQ(found->kurzBez.ToKString(), V_LStringW(k.expected)) << k.what;
    EXPECT_EQ(FindKid(*fresh, k.kid), found) << k.what << ": mapped as Find maps it";
  }

  ASSERT_TRUE(writer->Begin(V_LockList()));
  ASSERT_TRUE(writer->Delete(theirs));
  ASSERT_TRUE(writer->Commit());
  // The order of these three finds matters. The first doesn't read and still answers the object of
  // a deleted row; the second reads, finds no row and takes the object out of the map; only after
  // that does the third answer nullptr as well.
  EXPECT_EQ(byKid(*ws, kids[0], false), alpha);  // still held
  EXPECT_EQ(byKid(*ws, kids[0], true), nullptr);  // the row is gone
  EXPECT_EQ(byKid(*ws, kids[0], false), nullptr);  // and so is the held object's mapping
  EXPECT_TRUE(error.IsEmpty()) << Utf8(error.ToText());
}

// Shows who owns what: a find by kid answers the workspace's object, a list holds objects of its
// own even for a row that is mapped already, and copying a list makes new objects with the same
// values.
TEST_P(WorkSpaceTest, ListsBelongToTheCallerAndHoldFreshObjects) {
  const auto kids = Store({L"Alpha", L"Beta", L"Gamma"});
  // Mapped before the list is read, so that the comparison below would catch a list that took over
  // the workspace's object. Deleting the list would then free it under the workspace.
  V_TestItem* mapped = FindKid(*ws, kids[0]);
  V_TestItem probe;
  auto* list = dynamic_cast<V_TestItemListe*>(ws->MultiFind(&probe));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetAnzahl(), 3);
  EXPECT_NE(list->GetElement(0), mapped);
  EXPECT_EQ(list->GetElement(0)->GetKid(), kids[0]);
  // An index one past the last of the three elements answers nullptr.
  EXPECT_EQ(list->GetElement(3), nullptr);
  EXPECT_NE(list->GetPrototype(), nullptr);
  V_TestItemListe copy(*list);
  EXPECT_EQ(copy.GetAnzahl(), 3);
  EXPECT_NE(copy.GetElement(1), list->GetElement(1));
  EXPECT_EQ(copy.GetElement(1)->kurzBez.ToKString(), V_LStringW(L"Beta"));
  delete list;  // the list's objects go with it; the workspace's stay
  EXPECT_EQ(mapped->kurzBez.ToKString(), V_LStringW(L"Alpha"));
  V_TestItem none;
  none.kurzBez = L"Nobody";
  std::unique_ptr<IStorableSequenz> empty(ws->MultiFind(&none));
  // No match gives an empty list. A nullptr stands for a query that failed, so callers can tell
  // the two apart.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetAnzahl(), 0);
}

// Three rounds in which another workspace changes the row: FindAndReload with an example, Reload
// with the object itself, and a deletion. The pointer mine has to stay the same and stay readable
// through all of them.
TEST_P(WorkSpaceTest, FindAndReloadRefreshesTheSameObjectInPlace) {
  const auto kids = Store({L"Alpha"});
  std::unique_ptr<IWorkSpace> writer(ws->CreateCopy());
  V_TestItem* mine = FindKid(*ws, kids[0]);
  ASSERT_NE(mine, nullptr);
  V_TestItem* theirs = FindKid(*writer, kids[0]);
  ASSERT_TRUE(writer->Begin(V_LockList()));
  theirs->kurzBez = L"Changed";
  ASSERT_TRUE(writer->Update(theirs));
  ASSERT_TRUE(writer->Commit());

  EXPECT_EQ(FindKid(*ws, kids[0])->kurzBez.ToKString(), V_LStringW(L"Alpha"));  // the map's object
  EXPECT_EQ(FindKid(*ws, kids[0], true), mine);
  EXPECT_EQ(mine->kurzBez.ToKString(), V_LStringW(L"Changed"));
  // The stamp is part of what is read again, so both workspaces now agree on the state of the row.
  EXPECT_EQ(mine->GetTimestamp(), theirs->GetTimestamp());

  ASSERT_TRUE(writer->Begin(V_LockList()));
  theirs->kurzBez = L"Again";
  ASSERT_TRUE(writer->Update(theirs));
  ASSERT_TRUE(writer->Commit());
  // Takes the held object itself and not an example, and tells with a bool whether the row was
  // read.
  EXPECT_TRUE(ws->Reload(mine));
  EXPECT_EQ(mine->kurzBez.ToKString(), V_LStringW(L"Again"));

  ASSERT_TRUE(writer->Begin(V_LockList()));
  ASSERT_TRUE(writer->Delete(theirs));
  ASSERT_TRUE(writer->Commit());
  EXPECT_EQ(FindKid(*ws, kids[0], true), nullptr);
  EXPECT_EQ(FindKid(*ws, kids[0]), nullptr);                   // gone from the map too
  EXPECT_EQ(mine->kurzBez.ToKString(), V_LStringW(L"Again"));  // still allocated
}

// Two rules are checked for the stamps. Updates of one row must increase strictly even when
// several fall into the same millisecond, while new rows take the clock and may share a stamp.
TEST_P(WorkSpaceTest, WritesStampDateAndUserStrictlyIncreasingWithinAMillisecond) {
  ASSERT_TRUE(ws->Begin(V_LockList()));
  std::vector<V_TestItem*> items;
  for (int i = 0; i < 50; ++i) {
    V_TestItem* item = NewItem(ws.get(), L"Burst");
    ASSERT_EQ(ws->Insert(item), item);
    items.push_back(item);
  }
  std::vector<V_DateTime> updates;
  for (int i = 0; i < 20; ++i) {
    // One object is updated over and over within the open transaction, so each stamp has to be
    // later than the one the update before it wrote.
    ASSERT_TRUE(ws->Update(items[0]));
    updates.push_back(items[0]->GetTimestamp());
  }
  ASSERT_TRUE(ws->Commit());
  for (size_t i = 1; i < updates.size(); ++i) EXPECT_LT(updates[i - 1], updates[i]);
  // Faster than the clock: somewhere the stamps moved by the minimum step of one millisecond.
  bool minimumStep = false;
  // A step of exactly one millisecond is the sign of a stamp that was pushed on; one such step
  // among the 19 is enough.
  for (size_t i = 1; i < updates.size(); ++i) {
    minimumStep = minimumStep || updates[i].GetMilliseconds() - updates[i - 1].GetMilliseconds() == 1;
  }
  EXPECT_TRUE(minimumStep);
  // New rows take the clock: never behind the row inserted before, never pushed ahead by it.
  for (size_t i = 2; i < items.size(); ++i) EXPECT_LE(items[i - 1]->GetTimestamp(), items[i]->GetTimestamp());
  // The first item carries the stamp of its twentieth update. That is why the loop above starts
  // with the pair 1 and 2: compared with items[1], this stamp would be the later one.
  EXPECT_LT(items.back()->GetTimestamp(), items[0]->GetTimestamp());  // updated after the last insert
  for (V_TestItem* item : items) {
    EXPECT_EQ(item->GetModUser(), kUser);
    const auto row = raw->Rows("SELECT TST_MODDATE, TST_MODUSER FROM TST_ITEM WHERE TST_ID = " +
                               std::to_string(item->GetKid().GetValue()));
    ASSERT_EQ(row.size(), 1u);
    // The object must hold what the row holds, stamp and user alike, without being read again
    // after the write.
    EXPECT_EQ(row[0][0], Utf8(item->GetTimestamp().ToString()));
    EXPECT_EQ(row[0][1], "77");
  }
  // A stored stamp ahead of the clock (another machine's, say) still moves forward.
  const std::string kid = std::to_string(items[1]->GetKid().GetValue());
  // Written past the workspace, whose object still has its old stamp. The next stamp must come
  // from the row: 00:00:00.000 plus one millisecond gives the 00:00:00.001 expected below,
  // although the clock is far behind.
  ASSERT_TRUE(raw->Exec("UPDATE TST_ITEM SET TST_MODDATE = '9000-01-01 00:00:00.000' WHERE TST_ID = " + kid));
  ASSERT_TRUE(ws->Begin(V_LockList()));
  ASSERT_TRUE(ws->Update(items[1]));
  ASSERT_TRUE(ws->Commit());
  EXPECT_EQ(raw->Scalar("SELECT TST_MODDATE FROM TST_ITEM WHERE TST_ID = " + kid), "9000-01-01 00:00:00.001");
}

// Puts an insert, an update and a delete into one transaction and takes them back together. Not
// only the table has to return to its earlier state, but the objects and the map of the workspace
// too.
TEST_P(WorkSpaceTest, RollbackLeavesNothingAndTheObjectsAgreeWithTheDatabase) {
  const auto kids = Store({L"Keep", L"Drop"});
  V_TestItem* keep = FindKid(*ws, kids[0]);
  V_TestItem* drop = FindKid(*ws, kids[1]);
  // A copy of the value, since the update below gives the object a new stamp that the rollback has
  // to undo.
  const V_DateTime keepStamp = keep->GetTimestamp();
  const std::string before = Dump();

  ASSERT_TRUE(ws->Begin(V_LockList()));
  V_TestItem* added = NewItem(ws.get(), L"New");
  const V_ID addedKid = added->GetKid();
  ASSERT_NE(ws->Insert(added), nullptr);
  keep->kurzBez = L"Edited";
  ASSERT_TRUE(ws->Update(keep));
  ASSERT_TRUE(ws->Delete(drop));
  // Within the transaction the deleted row is gone for its own workspace already, before any
  // commit.
  EXPECT_EQ(FindKid(*ws, kids[1]), nullptr);
  ASSERT_TRUE(ws->Rollback());
  EXPECT_FALSE(ws->IsInTransaction());

  EXPECT_EQ(Dump(), before);
  // The new object must leave the map as well, or the find would answer a row that was never
  // stored.
  EXPECT_EQ(FindKid(*ws, addedKid), nullptr);
  EXPECT_EQ(keep->kurzBez.ToKString(), V_LStringW(L"Keep"));
  EXPECT_EQ(keep->GetTimestamp(), keepStamp);
  EXPECT_EQ(FindKid(*ws, kids[1]), drop);  // the deleted object is back in the map
  EXPECT_FALSE(ws->Rollback());            // nothing left to roll back
}

// A commit that fails doesn't leave the transaction open for a second try: it is over, its rows
// are not stored, and the workspace can begin a new one.
TEST_P(WorkSpaceTest, AFailedCommitEndsTheTransaction) {
  ASSERT_TRUE(ws->Begin(V_LockList()));
  V_TestItem* item = NewItem(ws.get(), L"Vetoed");
  ASSERT_NE(ws->Insert(item), nullptr);
  // Answering true makes the commit fail. The hook is taken off right after it, as the second
  // commit below has to succeed.
  V_DbTestHooks::SetCommitVeto([] { return true; });
  EXPECT_FALSE(ws->Commit());
  V_DbTestHooks::SetCommitVeto(nullptr);
  EXPECT_FALSE(ws->IsInTransaction());
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "0");
  // The object is no longer mapped, yet its kid can still be read: the failed commit doesn't free
  // it.
  EXPECT_EQ(FindKid(*ws, item->GetKid()), nullptr);
  error.RemoveAll();
  ASSERT_TRUE(ws->Begin(V_LockList())) << Utf8(error.ToText());
  ASSERT_NE(ws->Insert(NewItem(ws.get(), L"Later")), nullptr);
  EXPECT_TRUE(ws->Commit());
  EXPECT_EQ(raw->Scalar("SELECT TST_KURZBEZ FROM TST_ITEM"), "Later");
}

// The delete veto fails the delete it picks like a failing statement (the transaction rolled back,
// earlier deletes back), and a veto that throws leaves the transaction open and unchanged.
TEST_P(WorkSpaceTest, AVetoedDeleteEndsTheTransactionAndAThrowingOneChangesNothing) {
  const auto kids = Store({L"First", L"Second"});
  // Collects table and kid of each delete in the order in which the hook is asked, including the
  // one it refuses.
  std::vector<std::pair<std::wstring, std::int64_t>> asked;
  // Holds asked and kids by reference, so it may only be called while this test runs; the hook set
  // further down replaces it.
  V_DbTestHooks::SetDeleteVeto([&](const V_LStringW& table, std::int64_t kid) {
    asked.emplace_back(table.view(), kid);
    return kid == kids[1].GetValue();
  });
  ASSERT_TRUE(ws->Begin(V_LockList()));
  EXPECT_TRUE(ws->Delete(FindKid(*ws, kids[0])));
  // The refusal of the second delete also takes back the first, which had succeeded. So two rows
  // are counted below and the first is found again.
  EXPECT_FALSE(ws->Delete(FindKid(*ws, kids[1])));
  EXPECT_FALSE(ws->IsInTransaction());
  EXPECT_NE(error.ToText().view().find(L"TST_ITEM"), std::wstring::npos);
  const std::vector<std::pair<std::wstring, std::int64_t>> expected = {{L"TST_ITEM", kids[0].GetValue()},
                                                                       {L"TST_ITEM", kids[1].GetValue()}};
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "2");
  EXPECT_NE(FindKid(*ws, kids[0]), nullptr);

  // The return type has to be written out, because a body that only throws would be deduced as
  // void and not as bool.
  V_DbTestHooks::SetDeleteVeto([](const V_LStringW&, std::int64_t) -> bool { throw std::runtime_error("below"); });
  ASSERT_TRUE(ws->Begin(V_LockList()));
  EXPECT_THROW(ws->Delete(FindKid(*ws, kids[0])), std::runtime_error);
  // Unlike a refusal, the exception leaves the transaction as it was: the same delete goes through
  // in it once the hook is off, and the commit leaves one row.
  EXPECT_TRUE(ws->IsInTransaction());
  V_DbTestHooks::SetDeleteVeto(nullptr);
  EXPECT_TRUE(ws->Delete(FindKid(*ws, kids[0])));
  EXPECT_TRUE(ws->Commit());
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "1");
}

// Runs each refusal through the same frame: a good insert first, then the refused write, then the
// check that the error has the right code and names what it is about, and that the whole
// transaction is gone.
TEST_P(WorkSpaceTest, RefusedWritesNameTableColumnAndLimitAndEndTheTransaction) {
  const auto kids = Store({L"Existing"});
  struct Case {
    const char* what;
    std::function<bool(V_WorkSpace&)> write;
    int code;
    std::vector<std::string> mentions;
  };
  // One character more than TST_KURZBEZ takes, so the message has to name both 21 and 20.
  const std::wstring tooLong(21, L'x');
  const Case cases[] = {
      {"text over the width",
       [&](V_WorkSpace& w) { return w.Insert(NewItem(&w, tooLong)) != nullptr; },
       DBL_ERR_WIDTH,
       {"TST_ITEM", "TST_KURZBEZ", "21", "20"}},
      {"null in a not-null column",
       [&](V_WorkSpace& w) {
         // Only aktiv is null here; the rest of the item is valid, so no other refusal can come
         // first.
         V_TestItem* item = NewItem(&w, L"NoFlag");
         item->aktiv.SetNull(true);
         return w.Insert(item) != nullptr;
       },
       DBL_ERR_NOTNULL,
       {"TST_ITEM", "TST_AKTIV"}},
      {"no kid",
       [&](V_WorkSpace& w) { return w.Insert(new V_TestItem(V_ID(), &w)) != nullptr; },
       DBL_ERR_NOTNULL,
       {"TST_ID"}},
      {"not a number",
       [&](V_WorkSpace& w) {
         V_TestItem* item = NewItem(&w, L"NaN");
         item->wert = std::nan("");
         return w.Insert(item) != nullptr;
       },
       DBL_ERR_TYPE,
       {"TST_WERT"}},
      {"a kid stored already",
       [&](V_WorkSpace& w) {
         V_TestItem* item = NewItem(&w, L"Twin");
         item->SetKid(kids[0]);
         return w.Insert(item) != nullptr;
       },
       DBL_ERR_CONSTRAINT,
       {"TST_ITEM"}},
      {"update with a text over the width",
       [&](V_WorkSpace& w) {
         // This is the workspace's mapped object, so the refused value sits in it until the row is
         // read again. The lambda checks that itself, since only it has the pointer.
         V_TestItem* found = FindKid(w, kids[0]);
         found->kurzBez = tooLong;
         const bool ok = w.Update(found);
         EXPECT_EQ(found->kurzBez.ToKString(), V_LStringW(L"Existing")) << "read again after the refusal";
         return ok;
       },
       DBL_ERR_WIDTH,
       {"TST_ITEM", "TST_KURZBEZ", "20"}},
      {"update with null in a not-null column",
       [&](V_WorkSpace& w) {
         V_TestItem* found = FindKid(w, kids[0]);
         found->aktiv.SetNull(true);
         const bool ok = w.Update(found);
         EXPECT_EQ(found->aktiv.ToInt32(), 1) << "read again after the refusal";
         return ok;
       },
       DBL_ERR_NOTNULL,
       {"TST_AKTIV"}},
      {"update of a missing row",
       [&](V_WorkSpace& w) {
         // An object without a workspace, on the stack of the lambda and owned by it. Its kid
         // belongs to no row.
         V_TestItem ghost(V_ID(987654321), nullptr);
         ghost.kurzBez = L"Ghost";
         // Filled in so that the update isn't refused for a null in TST_AKTIV before the missing
         // row is noticed.
         ghost.aktiv = 1;
         return w.Update(&ghost);
       },
       DBL_ERR_NOT_FOUND,
       {"TST_ITEM", "987654321"}},
      {"delete of a missing row",
       [&](V_WorkSpace& w) {
         V_TestItem ghost(V_ID(987654321), nullptr);
         return w.Delete(&ghost);
       },
       DBL_ERR_NOT_FOUND,
       {"TST_ITEM"}},
  };
  for (const Case& k : cases) {
    // Taken before the transaction, so the comparison at the end also covers the row "Earlier",
    // which must vanish with the refused write.
    const std::string before = Dump();
    error.RemoveAll();
    ASSERT_TRUE(ws->Begin(V_LockList())) << k.what;
    ASSERT_NE(ws->Insert(NewItem(ws.get(), L"Earlier")), nullptr) << k.what;  // rolled back with it
    EXPECT_FALSE(k.write(*ws)) << k.what;
    EXPECT_TRUE(Has(k.code)) << k.what << ": " << Utf8(error.ToText());
    for (const std::string& m : k.mentions) {
      EXPECT_NE(Utf8(error.ToText()).find(m), std::string::npos) << k.what << ": " << Utf8(error.ToText());
    }
    // The refused write has ended the transaction already, so there is nothing left to commit.
    EXPECT_FALSE(ws->Commit()) << k.what;
    EXPECT_FALSE(ws->IsInTransaction()) << k.what;
    EXPECT_EQ(Dump(), before) << k.what;
  }
  // Still usable, and the limits themselves are allowed: 20 characters, each a letter with an umlaut.
  error.RemoveAll();
  ASSERT_TRUE(ws->Begin(V_LockList()));
  // The limit counts characters and not bytes: this letter takes two bytes in UTF-8, so the 20
  // characters make 40 bytes and still fit.
  EXPECT_NE(ws->Insert(NewItem(ws.get(), std::wstring(20, L'\u00e4'))), nullptr) << Utf8(error.ToText());
  EXPECT_TRUE(ws->Commit());
}

// Separates two things: a write outside a transaction is refused, but the workspace owns the
// objects passed to it or found through it all the same, and goes on owning them after a delete.
TEST_P(WorkSpaceTest, WritesNeedATransactionAndObjectsStayAllocated) {
  const auto kids = Store({L"Alpha"});
  V_TestItem* found = FindKid(*ws, kids[0]);
  auto* outside = NewItem(ws.get(), L"Outside");
  EXPECT_EQ(ws->Insert(outside), nullptr);
  EXPECT_TRUE(Has(DBL_ERR_TRANSACTION));
  EXPECT_FALSE(ws->Update(found));
  EXPECT_FALSE(ws->Delete(found));
  EXPECT_EQ(outside->kurzBez.ToKString(), V_LStringW(L"Outside"));  // taken over, not freed

  ASSERT_TRUE(ws->Begin(V_LockList()));
  // The refusal outside the transaction left no mark on the object, so it can be inserted now.
  EXPECT_EQ(ws->Insert(outside), outside);  // the workspace's object may be stored in a transaction
  ASSERT_TRUE(ws->Commit());
  ASSERT_TRUE(ws->Begin(V_LockList()));
  // The object's row exists already. This refusal falls inside a transaction and ends it, so the
  // delete below needs a Begin of its own.
  EXPECT_EQ(ws->Insert(outside), nullptr);  // but not twice
  EXPECT_FALSE(ws->IsInTransaction());
  ASSERT_TRUE(ws->Begin(V_LockList()));
  EXPECT_TRUE(ws->Delete(found));
  ASSERT_TRUE(ws->Commit());
  EXPECT_EQ(found->kurzBez.ToKString(), V_LStringW(L"Alpha"));  // deleted, still allocated
  EXPECT_EQ(FindKid(*ws, kids[0]), nullptr);
  // Owned are the object Alpha, which Store() made and the find answered, and the object Outside.
  // Mapped is only Outside, because the row of Alpha was deleted.
  EXPECT_EQ(ws->GetOwnedCount(), 2);
  EXPECT_EQ(ws->GetMappedCount(), 1);
}

// An object is bound to the kid under which it is mapped. Written under another one, it would
// replace a row it was never read from.
TEST_P(WorkSpaceTest, AnObjectWhoseKidChangedIsNotWritten) {
  const auto kids = Store({L"Alpha", L"Beta"});
  V_TestItem* alpha = FindKid(*ws, kids[0]);
  const std::string before = Dump();
  ASSERT_TRUE(ws->Begin(V_LockList()));
  // Points the object Alpha at the row of Beta; the dump must show afterwards that neither row
  // changed.
  alpha->SetKid(kids[1]);
  alpha->kurzBez = L"Overwrite";
  EXPECT_FALSE(ws->Update(alpha));
  EXPECT_FALSE(ws->IsInTransaction());
  EXPECT_EQ(Dump(), before);
  // The map still finds the object under its first kid, so changing the kid of an object doesn't
  // move it there.
  EXPECT_EQ(FindKid(*ws, kids[0]), alpha);
  EXPECT_EQ(alpha->kurzBez.ToKString(), V_LStringW(L"Alpha"));  // read again with the transaction's end
}

// Sends texts that would mean something inside a statement, such as quotes, comments, wildcards
// and placeholders, through insert, find by example, find by statement and update. Each has to
// come back character for character.
TEST_P(WorkSpaceTest, ValuesStayValuesOnEveryPath) {
  std::vector<std::wstring> values = {L"x' OR '1'='1",
                                      L"'; DROP TABLE T; --",
                                      L"a;b;c",
                                      L"/* c */ -- d",
                                      L"\"dbo\".\"TST_ITEM\"",
                                      L"\u00e4\U0001F600",
                                      L"%_*",
                                      L"\\",
                                      L"a\\'b\\\\",
                                      L"?1 $1 :1"};
  // PostgreSQL can't store the character NUL in a text (pinned by TextsWithNul below).
  if (!store->IsPostgres()) values.push_back(std::wstring(L"nul\0in", 6));
  ASSERT_TRUE(ws->Begin(V_LockList()));
  std::vector<V_ID> kids;
  for (const std::wstring& v : values) {
    V_TestItem* item = NewItem(ws.get(), V_LStringW(v));
    // Fills the long text up to 100 characters with dots, so every value must be no longer than
    // that. The check further down compares only the first v.size() characters.
    item->langBez = V_LStringW(v + std::wstring(100 - v.size(), L'.'));
    kids.push_back(item->GetKid());
    ASSERT_NE(ws->Insert(item), nullptr) << Utf8(error.ToText());
  }
  ASSERT_TRUE(ws->Commit());
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), std::to_string(std::size(values)));
  // Reads through a workspace that holds none of the objects, so the values compared come from the
  // database and not from the items just inserted.
  std::unique_ptr<IWorkSpace> fresh(ws->CreateCopy());
  for (size_t i = 0; i < std::size(values); ++i) {
    const std::wstring& v = values[i];
    EXPECT_EQ(raw->Scalar("SELECT TST_KURZBEZ FROM TST_ITEM WHERE TST_ID = " + std::to_string(kids[i].GetValue())),
              Utf8(V_LStringW(v)));
    V_TestItem probe;
    probe.kurzBez = V_LStringW(v);
    std::unique_ptr<IStorableSequenz> list(fresh->MultiFind(&probe));
    ASSERT_NE(list, nullptr);
    // The value is matched as a whole: one answer for each text, with % and _ standing for
    // themselves.
    ASSERT_EQ(list->GetAnzahl(), 1) << Utf8(V_LStringW(v));
    auto* found = dynamic_cast<V_TestItem*>(fresh->Find(&probe));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetKid(), kids[i]);
    EXPECT_EQ(found->kurzBez.ToKString().view(), v);
    EXPECT_EQ(found->langBez.ToKString().view().substr(0, v.size()), v);

    // The value is bound to ?1 and not joined to the text. The one statement object serves both
    // finds that follow.
    V_SqlStatement select(L"SELECT TST_ID, TST_KURZBEZ FROM  \"dbo\".\"TST_ITEM\"  WHERE TST_KURZBEZ = ?1");
    select.AddValue(V_SqlValue::Text(V_LStringW(v)));
    std::unique_ptr<IStorableSequenz> sql(fresh->SQLFind(&probe, select));
    ASSERT_NE(sql, nullptr);
    ASSERT_EQ(sql->GetAnzahl(), 1);
    EXPECT_EQ(sql->GetElement(0)->GetKid(), kids[i]);
    std::unique_ptr<V_DynamicDataObjectSequence> dyn(fresh->DynamicSQLFind(select));
    ASSERT_NE(dyn, nullptr);
    ASSERT_EQ(dyn->GetAnzahl(), 1);
    EXPECT_EQ(dyn->GetElement(0)->GetValueList().GetString(L"TST_KURZBEZ").view(), v);

    // An update writes the value as it is too.
    ASSERT_TRUE(fresh->Begin(V_LockList()));
    // The copy writes in a transaction of its own. The prefix makes sure that the raw check sees
    // the updated text and not the inserted one.
    found->langBez = V_LStringW(L"upd " + v);
    ASSERT_TRUE(fresh->Update(found));
    ASSERT_TRUE(fresh->Commit());
    EXPECT_EQ(raw->Scalar("SELECT TST_LANGBEZ FROM TST_ITEM WHERE TST_ID = " + std::to_string(kids[i].GetValue())),
              Utf8(V_LStringW(L"upd " + v)));
  }
  // The same number of rows as before: no text has added or removed one by being run as a
  // statement.
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), std::to_string(std::size(values)));
  EXPECT_TRUE(error.IsEmpty()) << Utf8(error.ToText());
}

// SQLite stores a text holding NUL as it is; PostgreSQL can't store one: the write is refused with
// a clear error, the transaction ends as after every refused write, nothing is stored, and the
// workspace goes on working. A find by such a text is refused the same way there.
TEST_P(WorkSpaceTest, TextsWithNulAreStoredOnSqliteAndRefusedOnPostgres) {
  // The length 6 has to be given, as a string made from the literal alone would end at the NUL and
  // hold only "nul".
  const V_LStringW withNul(std::wstring(L"nul\0in", 6));
  ASSERT_TRUE(ws->Begin(V_LockList()));
  V_TestItem* item = NewItem(ws.get(), withNul);
  const V_ID kid = item->GetKid();
  // Kept and not checked here, because the two databases have to answer differently; the branch
  // below decides which answer is right.
  const bool stored = ws->Insert(item) != nullptr;
  V_TestItem probe;
  probe.kurzBez = withNul;
  if (!store->IsPostgres()) {
    ASSERT_TRUE(stored) << Utf8(error.ToText());
    ASSERT_TRUE(ws->Commit());
    // Counts bytes by way of the BLOB: SQLite's length() of a text stops at the first NUL and
    // would answer 3.
    EXPECT_EQ(raw->Scalar("SELECT length(CAST(TST_KURZBEZ AS BLOB)) FROM TST_ITEM"), "6");
    std::unique_ptr<IWorkSpace> fresh(ws->CreateCopy());
    auto* found = dynamic_cast<V_TestItem*>(fresh->Find(&probe));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetKid(), kid);
    EXPECT_EQ(found->kurzBez.ToKString().view(), withNul.view());
    return;
  }
  EXPECT_FALSE(stored);
  EXPECT_NE(Utf8(error.ToText()).find("NUL"), std::string::npos) << Utf8(error.ToText());
  EXPECT_FALSE(ws->IsInTransaction());
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "0");
  error.RemoveAll();
  // There is no match in an empty table anyway, so the nullptr alone says little; the message
  // naming NUL shows that the search was refused.
  EXPECT_EQ(ws->Find(&probe), nullptr);
  EXPECT_NE(Utf8(error.ToText()).find("NUL"), std::string::npos) << Utf8(error.ToText());
  // A new transaction on the same workspace has to work after both refusals.
  const auto kids = Store({L"After"});
  EXPECT_EQ(raw->Scalar("SELECT TST_KURZBEZ FROM TST_ITEM"), "After");
  EXPECT_NE(FindKid(*ws, kids[0]), nullptr);
}

// A query that fails inside a transaction is only that query's failure: the transaction goes on
// and commits what it wrote (PostgreSQL would end the whole transaction at the first error).
TEST_P(WorkSpaceTest, AFailedQueryInsideATransactionLeavesItOpen) {
  ASSERT_TRUE(ws->Begin(V_LockList()));
  ASSERT_NE(ws->Insert(NewItem(ws.get(), L"Before")), nullptr);
  V_TestItem example;
  // One statement fails on its table and the other on its column, and each is run by both finds,
  // so the transaction has to outlast four failures.
  for (const wchar_t* text : {L"SELECT * FROM  \"dbo\".\"NOWHERE\" ", L"SELECT NO_SUCH_COLUMN FROM TST_ITEM"}) {
    error.RemoveAll();
    // Wrapped in a unique_ptr so that a list answered against expectation is freed.
    EXPECT_EQ(std::unique_ptr<IStorableSequenz>(ws->SQLFind(&example, text)), nullptr) << Utf8(text);
    EXPECT_EQ(std::unique_ptr<V_DynamicDataObjectSequence>(ws->DynamicSQLFind(text)), nullptr) << Utf8(text);
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_TRUE(ws->IsInTransaction());
  }
  ASSERT_NE(ws->Insert(NewItem(ws.get(), L"After")), nullptr) << Utf8(error.ToText());
  ASSERT_TRUE(ws->Commit()) << Utf8(error.ToText());
  // The row from before the failures and the one from after them must both be stored.
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "2");
}

// A copy shares the user and the connection object with its source, but neither its map nor its
// open transaction.
TEST_P(WorkSpaceTest, ACopySeesCommittedRowsOnlyAndHasItsOwnObjects) {
  const auto kids = Store({L"Committed"});
  std::unique_ptr<IWorkSpace> copy(ws->CreateCopy());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetCurUser(), kUser);
  EXPECT_EQ(copy->GetConnection(), db.get());
  ASSERT_TRUE(ws->Begin(V_LockList()));
  V_TestItem* pending = NewItem(ws.get(), L"Pending");
  ASSERT_NE(ws->Insert(pending), nullptr);
  // This read takes place while ws has its write transaction open, so it must neither wait for
  // that nor see into it.
  V_TestItem* seen = FindKid(*copy, kids[0]);
  ASSERT_NE(seen, nullptr);
  EXPECT_NE(seen, FindKid(*ws, kids[0]));
  EXPECT_EQ(FindKid(*copy, pending->GetKid()), nullptr);
  ASSERT_TRUE(ws->Commit());
  // The copy has looked for this kid before and found nothing. That miss must not be remembered,
  // or the committed row would stay hidden.
  EXPECT_NE(FindKid(*copy, pending->GetKid()), nullptr);
}

TEST_P(WorkSpaceTest, ViewRowsKeepNullsAndRepeatedKeys) {
  V_DataContainerDef view = V_TestViewRow::Definition();
  // The workspace has to know the definition before it can find by an example of this type; the
  // view itself is made by the statement after it.
  ASSERT_TRUE(db->RegisterDataContainerDef(&view));
  ASSERT_TRUE(db->ExecuteSQL(
      L"CREATE VIEW  \"dbo\".\"TST_ITEMVIEW\"  AS SELECT A.TST_ID AS ITEM, A.TST_MODDATE, A.TST_MODUSER, "
      L"A.TST_KURZBEZ, B.TST_KURZBEZ AS PARTNER FROM  \"dbo\".\"TST_ITEM\"  A LEFT JOIN  \"dbo\".\"TST_ITEM\"  B "
      L"ON B.TST_IDLIEFERANT = A.TST_ID"));
  const auto kids = Store({L"Supplier", L"Lonely"});
  ASSERT_TRUE(ws->Begin(V_LockList()));
  for (const wchar_t* name : {L"Part1", L"Part2"}) {
    V_TestItem* part = NewItem(ws.get(), name);
    // The join goes by this column: a part whose supplier is kids[0] becomes a PARTNER in the
    // view's row for that item.
    part->idLieferant = kids[0];
    ASSERT_NE(ws->Insert(part), nullptr);
  }
  ASSERT_TRUE(ws->Commit());

  V_TestViewRow example;
  example.sorted = true;
  std::unique_ptr<IStorableSequenz> rows(ws->MultiFind(&example));
  ASSERT_NE(rows, nullptr) << Utf8(error.ToText());
  // Four items are stored, but the join repeats Supplier for each of its two parts: 2 + 1 + 1 + 1
  // = 5. The list must keep both rows although they share a key.
  ASSERT_EQ(rows->GetAnzahl(), 5);  // Supplier twice, Lonely, Part1, Part2
  std::vector<std::string> seen;
  for (int i = 0; i < rows->GetAnzahl(); ++i) {
    auto* row = static_cast<V_TestViewRow*>(rows->GetElement(i));
    // Writes a null partner as NULL, so that an empty text in its place would be noticed.
    seen.push_back(Utf8(row->kurzBez.ToKString()) + "/" +
                   (row->partner.IsNull() ? "NULL" : Utf8(row->partner.ToKString())));
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Lonely/NULL", "Part1/NULL", "Part2/NULL", "Supplier/Part1", "Supplier/Part2"}));
  V_TestViewRow probe;
  probe.SetKid(kids[0]);
  // Two rows have this key. Only the short name is checked, because they share it and either may
  // be the answer.
  IStorable* one = ws->Find(&probe);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(static_cast<V_TestViewRow*>(one)->kurzBez.ToKString(), V_LStringW(L"Supplier"));
  ASSERT_TRUE(ws->Begin(V_LockList()));
  EXPECT_FALSE(ws->Update(one));
  EXPECT_TRUE(Has(DBL_ERR_USAGE));
}

TEST_P(WorkSpaceTest, SqlFindsMapColumnsByNameAndOnlyRead) {
  const auto kids = Store({L"Alpha", L"Beta"});
  V_TestItem example;
  // The columns come in another order than in the object, and only two of them. They have to find
  // their fields by name, and the rest stays null.
  std::unique_ptr<IStorableSequenz> list(
      ws->SQLFind(&example, L"SELECT TST_KURZBEZ, TST_ID FROM  \"dbo\".\"TST_ITEM\"  ORDER BY TST_KURZBEZ DESC"));
  ASSERT_NE(list, nullptr) << Utf8(error.ToText());
  ASSERT_EQ(list->GetAnzahl(), 2);
  auto* beta = static_cast<V_TestItem*>(list->GetElement(0));
  EXPECT_EQ(beta->GetKid(), kids[1]);
  EXPECT_EQ(beta->kurzBez.ToKString(), V_LStringW(L"Beta"));
  EXPECT_TRUE(beta->aktiv.IsNull());  // not selected

  V_SqlStatement newest(
      L"SELECT MAX(TST_MODDATE) AS Timestamp, MAX(TST_ID) AS TST_ID, count(*) AS N FROM  \"dbo\".\"TST_ITEM\" ");
  // The definition has no column of this name, and nothing in the text says that the maximum is a
  // date. The hint settles the type; TST_ID, named like its column, needs none.
  newest.AddResultHint(L"Timestamp", AT_DateTime);
  std::unique_ptr<V_DynamicDataObjectSequence> dyn(ws->DynamicSQLFind(newest, 20));
  ASSERT_NE(dyn, nullptr) << Utf8(error.ToText());
  // An aggregate without GROUP BY answers exactly one row.
  ASSERT_EQ(dyn->GetAnzahl(), 1);
  EXPECT_EQ(dyn->GetEstimatedAnzahl(), 1);
  const X_DataTypeKeyList& row = dyn->GetElement(0)->GetValueList();
  ASSERT_NE(row.GetAt(L"Timestamp"), nullptr);
  EXPECT_EQ(row.GetAt(L"Timestamp")->GetDataType(), AT_DateTime);
  EXPECT_TRUE(row.GetDateTime(L"Timestamp").IsValid());
  EXPECT_EQ(row.GetAt(L"TST_ID")->GetDataType(), AT_Kid);  // known from the definition
  EXPECT_EQ(row.GetAt(L"N")->GetDataType(), AT_Int32);     // from the stored value
  EXPECT_EQ(row.GetAt(L"ABSENT"), nullptr);

  const std::string before = Dump();
  // A write, a write hidden behind a read, and a read of a missing table. Both finds must refuse
  // all three with an error, and the dump after the loop shows that no row was lost.
  for (const wchar_t* text : {L"DELETE FROM TST_ITEM", L"SELECT 1; DELETE FROM TST_ITEM", L"SELECT * FROM NOWHERE"}) {
    error.RemoveAll();
    EXPECT_EQ(ws->SQLFind(&example, text), nullptr) << Utf8(text);
    EXPECT_EQ(ws->DynamicSQLFind(text), nullptr) << Utf8(text);
    EXPECT_FALSE(error.IsEmpty()) << Utf8(text);
  }
  EXPECT_EQ(Dump(), before);

  // A read that names a writing word: SQLite's engine says that it only reads; on PostgreSQL the
  // text decides, and the word makes it count as a write, refused.
  error.RemoveAll();
  std::unique_ptr<V_DynamicDataObjectSequence> named(
      ws->DynamicSQLFind(L"SELECT TST_KURZBEZ AS \"SET\" FROM  \"dbo\".\"TST_ITEM\" "));
  // The same text has two right answers: rows on SQLite, nullptr on PostgreSQL. So the rows are
  // counted only where there are some.
  EXPECT_EQ(named != nullptr, !store->IsPostgres()) << Utf8(error.ToText());
  if (named) {
    EXPECT_EQ(named->GetAnzahl(), 2);
  }
}

// Asks the connection itself for its settings, through a find on ws, because most of them belong
// to a session and a second connection would answer with its own.
TEST_P(WorkSpaceTest, ConnectionsRunWithTheSharedFileSettings) {
  if (store->IsPostgres()) {  // the session: schema dbo, the busy timeout as lock timeout, UTF-8
    std::unique_ptr<V_DynamicDataObjectSequence> rows(
        ws->DynamicSQLFind(L"SELECT current_setting('search_path') AS P, current_setting('lock_timeout') AS L, "
                           L"current_setting('client_encoding') AS E"));
    ASSERT_NE(rows, nullptr) << Utf8(error.ToText());
    ASSERT_EQ(rows->GetAnzahl(), 1);
    const X_DataTypeKeyList& row = rows->GetElement(0)->GetValueList();
    EXPECT_EQ(row.GetString(L"P"), V_LStringW(L"dbo"));
    EXPECT_EQ(row.GetString(L"L"), V_LStringW(L"5s"));
    EXPECT_EQ(row.GetString(L"E"), V_LStringW(L"UTF8"));
    return;
  }
  struct Case {
    const wchar_t* pragma;
    std::int64_t expected;
  };
  // The busy timeout is the library's own wait (ABusyDatabaseFailsBeginCleanly), not SQLite's pragma.
  const Case cases[] = {
      {L"PRAGMA synchronous", 2 /* FULL */}, {L"PRAGMA foreign_keys", 0}, {L"PRAGMA cache_size", -4096 /* KiB */}};
  for (const Case& k : cases) {
    std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(k.pragma));
    ASSERT_NE(rows, nullptr) << Utf8(k.pragma) << ": " << Utf8(error.ToText());
    ASSERT_EQ(rows->GetAnzahl(), 1);
    const X_DataTypeKeyList& row = rows->GetElement(0)->GetValueList();
    EXPECT_EQ(row.GetInt64(row.GetNameAt(0)), k.expected) << Utf8(k.pragma);
  }
  // Unlike the settings above, the journal mode is kept in the database file, so the raw
  // connection can be asked for it.
  EXPECT_EQ(raw->Scalar("PRAGMA journal_mode"), "wal");
}

// Holds the writer lock with one connection and lets another try to begin. That must wait for the
// whole timeout, fail with DBL_ERR_BUSY without a transaction left open, and work again as soon as
// the lock is released.
TEST_P(WorkSpaceTest, ABusyDatabaseFailsBeginCleanly) {
  // 200 milliseconds keep the test short and are the least wait that is measured below.
  V_DbTestHooks::SetBusyTimeout(200);
  std::unique_ptr<IDataBase> second(VCreateDataBase());
  ASSERT_TRUE(second->Open(store->Name(), store->AppPath(), L"", false));
  // Declared after the database it connects to, so it is destroyed first.
  V_WorkSpace impatient;
  ASSERT_TRUE(impatient.ConnectTo(second.get()));
  // The writer lock held by a plain SQLite connection, or on the server by another workspace.
  std::unique_ptr<RawDb> holder = store->IsPostgres() ? nullptr : store->Raw();
  // Exactly one of holder and writer is set, which is why the lines below can choose between them
  // by testing holder.
  std::unique_ptr<IWorkSpace> writer(store->IsPostgres() ? ws->CreateCopy() : nullptr);
  ASSERT_TRUE(holder ? holder->Exec("BEGIN IMMEDIATE") : writer->Begin(V_LockList()));
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_FALSE(impatient.Begin(V_LockList()));
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(200)) << "waited the busy timeout";
  EXPECT_TRUE(Has(DBL_ERR_BUSY)) << Utf8(error.ToText());
  EXPECT_FALSE(impatient.IsInTransaction());
  ASSERT_TRUE(holder ? holder->Exec("COMMIT") : writer->Commit());
  EXPECT_TRUE(impatient.Begin(V_LockList()));
  EXPECT_TRUE(impatient.Rollback());
  // Ends the short timeout for the tests that follow; TearDown() resets the two vetoes and not
  // this.
  V_DbTestHooks::SetBusyTimeout(-1);
}

// Follows the ways a workspace can lose its database: its own DisConnect(), the Close() of the
// database, and the end of the database object. Open work is rolled back each time, and found
// objects stay readable.
TEST_P(WorkSpaceTest, DisconnectAndCloseLeaveObjectsButStopTheWork) {
  const auto kids = Store({L"Alpha"});
  V_TestItem* found = FindKid(*ws, kids[0]);
  ASSERT_TRUE(ws->Begin(V_LockList()));
  ASSERT_NE(ws->Insert(NewItem(ws.get(), L"Unfinished")), nullptr);
  ws->DisConnect();
  EXPECT_FALSE(ws->IsConnected());
  EXPECT_EQ(ws->GetConnection(), nullptr);
  // Counts only Alpha: the disconnect has rolled back the row Unfinished, which was never
  // committed.
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "1");
  EXPECT_EQ(found->kurzBez.ToKString(), V_LStringW(L"Alpha"));
  error.RemoveAll();
  // The object was held a moment ago, but without a connection even a find by its kid answers
  // nothing and reports DBL_ERR_NOT_OPEN.
  EXPECT_EQ(FindKid(*ws, kids[0]), nullptr);
  EXPECT_TRUE(Has(DBL_ERR_NOT_OPEN));
  ASSERT_TRUE(ws->ConnectTo(db.get()));
  std::unique_ptr<IWorkSpace> copy(ws->CreateCopy());
  ASSERT_TRUE(copy->Begin(V_LockList()));
  EXPECT_TRUE(db->Close());  // disconnects both, rolling back the open transaction
  EXPECT_FALSE(copy->IsConnected());
  EXPECT_FALSE(copy->IsInTransaction());
  db.reset();
  // The database object no longer exists here, so the workspace must not have kept a pointer to it
  // that this find would follow.
  EXPECT_EQ(FindKid(*ws, kids[0]), nullptr);
  EXPECT_FALSE(ws->ConnectTo(nullptr));
}

// The rows of a list are read one after the other through the same fields: a row must never show a
// value of the row before (a NULL after a text, an empty text after a long one, a missing date or
// blob after a present one), on the multiple find and on the find by statement.
TEST_P(WorkSpaceTest, EachListedRowHoldsItsOwnValuesWhateverTheRowBefore) {
  struct Row {
    const wchar_t* kurzBez;
    const wchar_t* langBez;  // null: NULL
    bool withWert;
    bool withDate;
    bool withBlob;
  };
  // The rows alternate so that each optional column goes from a value to NULL and from NULL to a
  // value at least once. R1 fills everything and R2 nothing, so anything left over from R1 would
  // show in R2. R3 has an empty text, which is not NULL.
  const Row rows[] = {
      {L"R1", L"a long text of the first row", true, true, true},
      {L"R2", nullptr, false, false, false},
      {L"R3", L"", true, false, true},
      {L"R4", L"x", false, true, false},
      {L"R5", nullptr, true, true, true},
  };
  ASSERT_TRUE(ws->Begin(V_LockList()));
  for (const Row& r : rows) {
    V_TestItem* item = NewItem(ws.get(), r.kurzBez);
    if (r.langBez != nullptr) item->langBez = V_LStringW(r.langBez);
    if (r.withWert) item->wert = 2.5;
    if (r.withDate) item->gueltigAb = V_DateTime(2025, 1, 2, 3, 4, 5, 6);
    if (r.withBlob) {
      auto archive = std::make_shared<V_Archive>();
      archive->StoreInt32(42);
      item->blob = V_ArchiveRef(archive);
    }
    ASSERT_NE(ws->Insert(item), nullptr) << Utf8(error.ToText());
  }
  ASSERT_TRUE(ws->Commit());

  std::unique_ptr<IWorkSpace> reader(ws->CreateCopy());
  V_TestItem byKurzBez;
  // Sorting by the short name puts the rows in the order of the table above, as the ORDER BY of
  // the statement does. Element i of either list can so be compared with rows[i].
  byKurzBez.SetDefaultSortColumn(true);  // R1 to R5
  std::unique_ptr<IStorableSequenz> found(reader->MultiFind(&byKurzBez));
  std::unique_ptr<IStorableSequenz> bySql(
      reader->SQLFind(&byKurzBez, L"SELECT * FROM  \"dbo\".\"TST_ITEM\"  ORDER BY TST_KURZBEZ ASC"));
  for (IStorableSequenz* list : {found.get(), bySql.get()}) {
    ASSERT_NE(list, nullptr) << Utf8(error.ToText());
    ASSERT_EQ(list->GetAnzahl(), static_cast<int>(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
      const Row& r = rows[i];
      const auto* item = static_cast<const V_TestItem*>(list->GetElement(static_cast<int>(i)));
      SCOPED_TRACE(Utf8(V_LStringW(r.kurzBez)));
      EXPECT_EQ(item->kurzBez.ToKString(), V_LStringW(r.kurzBez));
      // Null exactly when none was stored: R2 and R5 must be null, while the empty text of R3 must
      // not.
      EXPECT_EQ(item->langBez.IsNull(), r.langBez == nullptr);
      if (r.langBez != nullptr) {
        EXPECT_EQ(item->langBez.ToKString(), V_LStringW(r.langBez));
      }
      EXPECT_EQ(item->wert.IsNull(), !r.withWert);
      EXPECT_EQ(item->gueltigAb.IsNull(), !r.withDate);
      if (r.withDate) {
        EXPECT_EQ(item->gueltigAb.Get(), V_DateTime(2025, 1, 2, 3, 4, 5, 6));
      }
      EXPECT_EQ(item->blob.IsNull(), !r.withBlob);
    }
  }
  EXPECT_TRUE(error.IsEmpty()) << Utf8(error.ToText());
}
