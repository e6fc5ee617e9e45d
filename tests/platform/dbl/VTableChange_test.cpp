// A table change as one transaction with the store of its version: committed together, undone
// together, serialised between two upgraders of one database, and read by every workspace in its
// new layout afterwards.
#include "dbl/VTableChange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DblTestSupport.h"
#include "dbl/VSqlCommand.h"

using dbltest::NewItem;
using dbltest::Utf8;
using dbltest::V_TestItem;

namespace {

class TableChangeTest : public dbltest::WorkSpaceFixture {
 protected:
  void SetUp() override {
    WorkSpaceFixture::SetUp();
    if (IsSkipped()) return;
    def.reset(V_TestItem::CreateStaticDataContainerDef());
    ASSERT_TRUE(ws->Begin(V_LockList()));
    for (const wchar_t* name : {L"Alpha", L"Beta", L"Gamma"}) {
      V_TestItem* item = NewItem(ws.get(), name);
      item->langBez = V_LStringW(name) + L" lang";
      ASSERT_NE(ws->Insert(item), nullptr);
    }
    ASSERT_TRUE(ws->Commit());
  }

  bool Run(IDataBase* on, V_SqlCommand& cmd) {
    return !cmd.GetSqlCommand().IsEmpty() && on->ExecuteSQL(cmd.GetSqlCommand());
  }

  // The table copy with TST_NEU (Int, null allowed) after TST_KURZBEZ, on the given connection;
  // `failAt` makes the statement of that number (1 drop index, 2 rename, 3 create, 4 insert, 5 drop)
  // fail by running a broken text in its place.
  bool CopyWithNewColumn(IDataBase* on, int failAt = 0) {
    V_DataContainerDef target(*def);
    auto* added = new V_ColumnDef(L"TST_NEU", AT_Int32);
    added->SetAllowsNull(true);
    target.InsertColumnAfter(L"TST_KURZBEZ", added);
    V_DataContainerDef old(*def);
    old.SetTableName(L"TEMP_TST_ITEM");
    for (int step = 1; step <= 5; ++step) {
      V_SqlCommand cmd(on);
      bool built = false;
      switch (step) {
        case 1: built = cmd.BuildDropIndexCommand(def.get(), L"INDEX_TST_KURZBEZ_ASC"); break;
        case 2: built = cmd.BuildRenameTableCommand(def.get(), L"TEMP_TST_ITEM"); break;
        case 3: built = cmd.BuildCreateCommand(&target); break;
        case 4: built = cmd.BuildInsertIntoCommand(&old, &target); break;
        default: built = cmd.BuildDropTableCommand(&old); break;
      }
      if (!built) return false;
      if (step == failAt) return on->ExecuteSQL(L"INSERT INTO \"dbo\".\"TST_NO_SUCH_TABLE\" VALUES (1)");
      if (!Run(on, cmd)) return false;
    }
    return true;
  }

  std::string Layout() const {
    return testing::PrintToString(raw->Rows(store->Pick(
        "SELECT name FROM pragma_table_info('TST_ITEM') ORDER BY cid",
        "SELECT column_name FROM information_schema.columns WHERE table_schema = 'dbo' AND table_name = 'tst_item' "
        "ORDER BY ordinal_position")));
  }
  std::string Contents() const {
    return testing::PrintToString(raw->Rows("SELECT TST_ID, TST_KURZBEZ, TST_LANGBEZ FROM TST_ITEM ORDER BY TST_ID"));
  }
  std::string TempTables() const {
    return raw->Scalar(store->Pick("SELECT count(*) FROM sqlite_schema WHERE name LIKE 'TEMP_%'",
                                   "SELECT count(*) FROM pg_tables WHERE tablename LIKE 'temp_%'"));
  }

  std::unique_ptr<V_DataContainerDef> def;
};

TEST_P(TableChangeTest, AChangeAndItsVersionCommitTogether) {
  const std::string rows = Contents();
  {
    V_TableChange change(db.get(), L"TST_ITEM");
    ASSERT_TRUE(change.IsBegun()) << Text();
    EXPECT_EQ(change.GetStoredVersion(), 3);
    ASSERT_TRUE(CopyWithNewColumn(db.get())) << Text();
    ASSERT_TRUE(change.Commit(4)) << Text();
  }
  EXPECT_EQ(db->GetTableVersion(L"TST_ITEM"), 4);
  EXPECT_EQ(Contents(), rows);
  EXPECT_NE(Layout().find(IsPostgres() ? "tst_neu" : "TST_NEU"), std::string::npos);
}

// A change that fails at any of its statements, or is never committed (the process gave up), leaves
// the table as it was: layout, version, rows, and no TEMP_ table.
TEST_P(TableChangeTest, AChangeThatFailsOrIsNotCommittedLeavesTheTableAsItWas) {
  const std::string layout = Layout();
  const std::string rows = Contents();
  for (int failAt = 0; failAt <= 5; ++failAt) {
    SCOPED_TRACE(failAt == 0 ? "not committed" : "failing statement " + std::to_string(failAt));
    {
      V_TableChange change(db.get(), L"TST_ITEM");
      ASSERT_TRUE(change.IsBegun()) << Text();
      const bool copied = CopyWithNewColumn(db.get(), failAt);
      EXPECT_EQ(copied, failAt == 0);
      EXPECT_EQ(change.GetStoredVersion(), 3);
    }
    EXPECT_EQ(db->GetTableVersion(L"TST_ITEM"), 3);
    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(Contents(), rows);
    EXPECT_EQ(TempTables(), "0");
  }
  // The table still works for the workspace, index included.
  V_TestItem example(ws.get());
  std::unique_ptr<IStorableSequenz> all(ws->MultiFind(&example, 100, false));
  ASSERT_NE(all, nullptr) << Text();
  EXPECT_EQ(all->GetAnzahl(), 3);
}

// Two upgraders of one database: the second waits for the first one's lock and then reads the
// version the first stored, so it passes the change over instead of copying the table again.
TEST_P(TableChangeTest, ASecondUpgraderWaitsAndReadsTheVersionTheFirstStored) {
  std::unique_ptr<IDataBase> second(dbltest::OpenTestDb(*store));
  auto first = std::make_unique<V_TableChange>(db.get(), L"TST_ITEM");
  ASSERT_TRUE(first->IsBegun()) << Text();
  ASSERT_EQ(first->GetStoredVersion(), 3);
  ASSERT_TRUE(CopyWithNewColumn(db.get())) << Text();

  std::atomic<int> seen{-2};
  std::atomic<bool> copiedAgain{false};
  std::thread other([&] {
    V_Error local;
    V_ErrorHandlerCookie c(&local);
    V_TableChange change(second.get(), L"TST_ITEM");
    if (!change.IsBegun()) return;
    seen = change.GetStoredVersion();
    if (seen == 3) copiedAgain = CopyWithNewColumn(second.get());
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the other upgrader is waiting now
  EXPECT_EQ(seen.load(), -2) << "the second upgrader did not wait for the first";
  ASSERT_TRUE(first->Commit(4)) << Text();
  other.join();
  EXPECT_EQ(seen.load(), 4);
  EXPECT_FALSE(copiedAgain.load());
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "3");
}

// After a copy that puts a column in the middle, statements prepared over the old table are not used
// again: the workspace that read before, a second workspace and a write all see the new layout.
TEST_P(TableChangeTest, WorkspacesReadAndWriteTheNewLayoutAfterAChange) {
  auto other = std::make_unique<V_WorkSpace>();
  other->SetCurUser(V_ID(8));
  ASSERT_TRUE(other->ConnectTo(db.get()));
  V_TestItem example(ws.get());
  for (V_WorkSpace* w : {ws.get(), other.get()}) {
    std::unique_ptr<IStorableSequenz> all(w->MultiFind(&example, 100, false));
    ASSERT_NE(all, nullptr) << Text();
  }
  {
    V_TableChange change(db.get(), L"TST_ITEM");
    ASSERT_TRUE(CopyWithNewColumn(db.get())) << Text();
    ASSERT_TRUE(change.Commit(4)) << Text();
  }
  for (V_WorkSpace* w : {ws.get(), other.get()}) {
    V_TestItem probe(w);
    std::unique_ptr<IStorableSequenz> all(w->MultiFind(&probe, 100, false));
    ASSERT_NE(all, nullptr) << Text();
    ASSERT_EQ(all->GetAnzahl(), 3);
    EXPECT_EQ(Utf8(static_cast<V_TestItem*>(all->GetElement(1))->langBez.ToString()), "Beta lang");
  }
  ASSERT_TRUE(other->Begin(V_LockList()));
  V_TestItem* added = NewItem(other.get(), L"Delta");
  added->langBez = L"Delta lang";
  ASSERT_NE(other->Insert(added), nullptr) << Text();
  ASSERT_TRUE(other->Commit()) << Text();
  EXPECT_EQ(raw->Rows("SELECT TST_LANGBEZ, TST_NEU FROM TST_ITEM WHERE TST_KURZBEZ = 'Delta'"),
            (std::vector<std::vector<std::string>>{{"Delta lang", "NULL"}}));
}

// A view over the table answers after a committed copy and after one that was rolled back.
TEST_P(TableChangeTest, AViewOverTheTableAnswersAfterACommittedAndARolledBackChange) {
  ASSERT_TRUE(db->ExecuteSQL(L"CREATE VIEW  \"dbo\".\"TST_VIEW\"  AS SELECT TST_KURZBEZ FROM \"dbo\".\"TST_ITEM\" "));
  {
    V_TableChange change(db.get(), L"TST_ITEM");
    EXPECT_FALSE(CopyWithNewColumn(db.get(), 5));
  }
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_VIEW"), "3") << Text();
  {
    V_TableChange change(db.get(), L"TST_ITEM");
    ASSERT_TRUE(CopyWithNewColumn(db.get())) << Text();
    ASSERT_TRUE(change.Commit(4)) << Text();
  }
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_VIEW"), "3") << Text();
  ASSERT_TRUE(
      raw->Exec("INSERT INTO TST_ITEM (TST_ID, TST_MODDATE, TST_MODUSER, TST_KURZBEZ, TST_AKTIV) VALUES "
                "(99, '2026-01-01 00:00:00.000', 1, 'Neu', 1)"));
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_VIEW"), "4") << "the view reads the new table";
}

DBL_ON_BOTH_BACKENDS(TableChangeTest);

}  // namespace
