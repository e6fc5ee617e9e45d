// The kids of inserted rows: a caller's kid is stored only where it is free, generated kids never
// meet a stored one, and a row always has a kid of its own.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DblTestSupport.h"

using dbltest::NewItem;
using dbltest::V_TestItem;

namespace {

// Two kinds of kid meet in these tests: one the test picks through CallerItem, and one NewItem
// brings from the factory. Results are read back through raw, so the checks see what the database
// holds and not what the workspace remembers.
class KidTest : public dbltest::WorkSpaceFixture {
 protected:
  // An item with the caller's kid (not one of the factory), of ws unless another workspace is given.
  V_TestItem* CallerItem(std::int64_t kid, const wchar_t* name, IWorkSpace* workspace = nullptr) {
    auto* item = new V_TestItem(V_ID(kid), workspace != nullptr ? workspace : ws.get());
    item->kurzBez = name;
    item->aktiv = 1;
    return item;
  }

  // The query has no WHERE, so it counts on a single counter row. std::stoll throws if the scalar
  // comes back as text without a number, which ends the test.
  std::int64_t NextKid() const { return std::stoll(raw->Scalar("SELECT NEXTKID FROM DBL_KIDSEQUENCE")); }
};

DBL_ON_BOTH_BACKENDS(KidTest);

}  // namespace

TEST_P(KidTest, GeneratedKidsContinueAboveTheCallersKids) {
  ASSERT_TRUE(ws->Begin(V_LockList()));
  V_TestItem* early = NewItem(ws.get(), L"early");  // its kid was handed out before the caller's kids
  // These are 11 kids, 5 to 15, stored while early still holds a kid from before them.
  for (std::int64_t kid = 5; kid <= 15; ++kid) {
    ASSERT_NE(ws->Insert(CallerItem(kid, L"caller")), nullptr) << kid << ": " << Text();
  }
  ASSERT_TRUE(ws->Commit());
  // Storing a caller's kid has to push the stored counter past it; otherwise a later block could
  // hand out 5 to 15 again.
  EXPECT_GT(NextKid(), 15);

  ASSERT_TRUE(ws->Begin(V_LockList()));
  ASSERT_NE(ws->Insert(early), nullptr) << Text();
  // The kid of early stays out of this list: it was drawn before the caller's kids were stored, so
  // it need not lie above 15.
  std::vector<std::int64_t> generated;
  for (int i = 0; i < 8; ++i) {
    V_TestItem* item = NewItem(ws.get(), L"generated");
    generated.push_back(item->GetKid().GetValue());
    ASSERT_NE(ws->Insert(item), nullptr) << i << ": " << Text();
  }
  ASSERT_TRUE(ws->Commit());
  EXPECT_TRUE(error.IsEmpty()) << Text();
  for (std::int64_t kid : generated) EXPECT_GT(kid, 15) << "a generated kid below the caller's kids";
  // 11 caller rows, the early one and 8 generated ones make 20. The distinct count below must
  // match it, so no two rows share a kid.
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "20");
  EXPECT_EQ(raw->Scalar("SELECT count(DISTINCT TST_ID) FROM TST_ITEM"), "20");
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM WHERE TST_ID BETWEEN 5 AND 15 AND TST_KURZBEZ = 'caller'"),
            "11");
  EXPECT_GT(NextKid(), std::stoll(raw->Scalar("SELECT max(TST_ID) FROM TST_ITEM")));
}

TEST_P(KidTest, AKidThatIsTakenIsRefusedAndNothingChanges) {
  ASSERT_TRUE(ws->Begin(V_LockList()));
  ASSERT_NE(ws->Insert(CallerItem(5, L"first")), nullptr);
  V_TestItem* generated = NewItem(ws.get(), L"generated");
  ASSERT_NE(ws->Insert(generated), nullptr);
  ASSERT_TRUE(ws->Commit());
  // Read only after the insert, because Insert may give an object another kid when the one it was
  // handed is already stored.
  const std::int64_t generatedKid = generated->GetKid().GetValue();
  // This row goes in past the workspace, so kid 900000 can be known as taken only from the
  // database.
  ASSERT_TRUE(
      raw->Exec("INSERT INTO TST_ITEM (TST_ID, TST_MODDATE, TST_MODUSER, TST_KURZBEZ, TST_AKTIV) "
                "VALUES (900000, '2026-01-01 00:00:00.000', 1, 'other program', 1)"));
  std::unique_ptr<IWorkSpace> copy(ws->CreateCopy());

  struct Case {
    const char* what;
    IWorkSpace* workspace;
    std::int64_t kid;
  };
  const Case cases[] = {
      {"a caller's kid stored before", ws.get(), 5},
      {"a generated kid this workspace stored", ws.get(), generatedKid},
      {"a generated kid stored through another workspace", copy.get(), generatedKid},
      {"a kid another program stored", ws.get(), 900000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string before = Dump();
    const std::int64_t nextBefore = NextKid();
    // Errors collect across the cases; without this, the message of an earlier case could satisfy
    // the checks below.
    error.RemoveAll();
    ASSERT_TRUE(k.workspace->Begin(V_LockList()));
    // A valid insert comes first, so that the dump comparison shows the refusal undoing the whole
    // transaction and not just the twin.
    ASSERT_NE(k.workspace->Insert(NewItem(k.workspace, L"rolled back")), nullptr);
    V_TestItem* twin = CallerItem(k.kid, L"twin", k.workspace);
    EXPECT_EQ(k.workspace->Insert(twin), nullptr);
    EXPECT_EQ(twin->GetKid().GetValue(), k.kid) << "the refused object keeps its kid";
    EXPECT_TRUE(Has(DBL_ERR_CONSTRAINT)) << Text();
    EXPECT_NE(Text().find("kid " + std::to_string(k.kid) + " is taken in TST_ITEM"), std::string::npos) << Text();
    EXPECT_FALSE(k.workspace->IsInTransaction());
    // The refusal has already ended the transaction, so there is nothing left to commit and Commit
    // reports false.
    EXPECT_FALSE(k.workspace->Commit());
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(NextKid(), nextBefore);
  }
}

TEST_P(KidTest, AnObjectWithoutAKidIsNeverStored) {
  // A missing kid, whether null or 0, is expected as a NOT NULL error; the two reserved kids are
  // present but not positive, so they count as wrong usage.
  struct Case {
    const char* what;
    V_ID kid;
    bool setKid;  // false: the kid left null
    int code;
    const char* mentions;
  };
  const Case cases[] = {
      {"the kid left null", V_ID(), false, DBL_ERR_NOTNULL, "no kid"},
      {"the invalid kid 0, not null", V_ID(), true, DBL_ERR_NOTNULL, "no kid"},
      {"the reserved kid 'all entries'", V_KidFactory::GetKidAlleEintraege(), true, DBL_ERR_USAGE, "kids are positive"},
      {"the reserved kid 'no entry'", V_KidFactory::GetKidKeinenEintrag(), true, DBL_ERR_USAGE, "kids are positive"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    error.RemoveAll();
    ASSERT_TRUE(ws->Begin(V_LockList()));
    auto* item = new V_TestItem(V_ID(), ws.get());  // the kid constructor leaves an invalid kid null
    // SetKid with an invalid V_ID makes the field 0 but not null, which is the second case;
    // skipping the call keeps it null, the first.
    if (k.setKid) item->SetKid(k.kid);
    item->kurzBez = L"keyless";
    item->aktiv = 1;
    EXPECT_EQ(ws->Insert(item), nullptr);
    EXPECT_TRUE(Has(k.code)) << Text();
    EXPECT_NE(Text().find(k.mentions), std::string::npos) << Text();
    EXPECT_NE(Text().find("TST_ITEM"), std::string::npos) << Text();
    ws->Commit();  // refused: the failed insert ended the transaction
    // SQLite fills a NULL integer primary key with a row number of its own, so a null kid that got
    // through would show up here as a stored row rather than as an error.
    EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "0") << "stored under a kid SQLite picked";
  }
}

TEST_P(KidTest, AKidHandedOutHereButStoredElsewhereIsReplacedOnce) {
  V_TestItem* item = NewItem(ws.get(), L"mine");
  // Kept before the insert, since Insert changes the kid inside the object itself.
  const std::int64_t handedOut = item->GetKid().GetValue();
  // Another process stored that kid as a caller's kid while this process held it in its block.
  ASSERT_TRUE(raw->Exec("INSERT INTO TST_ITEM (TST_ID, TST_MODDATE, TST_MODUSER, TST_KURZBEZ, TST_AKTIV) VALUES (" +
                        std::to_string(handedOut) + ", '2026-01-01 00:00:00.000', 1, 'theirs', 1)"));
  ASSERT_TRUE(ws->Begin(V_LockList()));
  ASSERT_EQ(ws->Insert(item), item) << Text();
  ASSERT_TRUE(ws->Commit());
  // The replacement is silent: unlike a caller's taken kid, this one leaves no error and the
  // transaction goes on to commit.
  EXPECT_TRUE(error.IsEmpty()) << Text();
  const std::int64_t replaced = item->GetKid().GetValue();
  EXPECT_NE(replaced, handedOut);
  EXPECT_GT(replaced, 0);
  EXPECT_EQ(raw->Scalar("SELECT TST_KURZBEZ FROM TST_ITEM WHERE TST_ID = " + std::to_string(handedOut)), "theirs");
  EXPECT_EQ(raw->Scalar("SELECT TST_KURZBEZ FROM TST_ITEM WHERE TST_ID = " + std::to_string(replaced)), "mine");
  EXPECT_GT(NextKid(), replaced);
  V_TestItem probe;
  probe.SetKid(V_ID(replaced));
  // Getting the same pointer back shows that the workspace knows the object under its new kid.
  EXPECT_EQ(ws->Find(&probe), item);
}

TEST_P(KidTest, ManyKidsAcrossBlockBoundariesAreAllDifferent) {
  // 64 kids a block from a reserve of 1024: these cross both.
  constexpr int kKids = 64 * 20 + 7;
  std::vector<std::int64_t> kids;
  for (int i = 0; i < kKids; ++i) kids.push_back(V_KidFactory::GetNewKid().GetValue());
  for (size_t i = 0; i < kids.size(); ++i) {
    ASSERT_GT(kids[i], 0) << i;
    ASSERT_LT(kids[i], std::int64_t{1} << 40) << i << ": not a kid of the database's counter";
    if (i > 0) {
      // Strictly rising kids are all different, so no set is needed here. Gaps between them are
      // allowed.
      ASSERT_GT(kids[i], kids[i - 1]) << i;
    }
  }
  ASSERT_TRUE(ws->Begin(V_LockList()));
  std::set<std::int64_t> inserted;
  // 130 is more than two blocks of 64, so the inserts cross block edges too.
  for (int i = 0; i < 130; ++i) {
    V_TestItem* item = NewItem(ws.get(), L"many");
    inserted.insert(item->GetKid().GetValue());
    ASSERT_NE(ws->Insert(item), nullptr) << i << ": " << Text();
  }
  ASSERT_TRUE(ws->Commit());
  EXPECT_EQ(inserted.size(), 130u);
  // A set is sorted, so its first element is the smallest inserted kid. It lies above the last kid
  // of the loop before, so kids handed out but never stored do not come back.
  EXPECT_GT(*inserted.begin(), kids.back());
  EXPECT_EQ(raw->Scalar("SELECT count(DISTINCT TST_ID) FROM TST_ITEM"), "130");
}
