// The stamps of the workspace keep to the clock: a row's stamp is the later of the clock and its own
// stored stamp + 1 ms, with nothing carried over from other rows; and RecordTime, the one-statement
// record of a time on the row of a unique key.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DblTestSupport.h"
#include "dbl/VDbTestHooks.h"
#include "dbl/VWorkSpace.h"

using dbltest::NewItem;
using dbltest::RawDb;
using dbltest::TempDir;
using dbltest::Utf8;
using dbltest::V_TestItem;

namespace {

const V_ID kUser(77);
constexpr std::int64_t kMinute = 60 * 1000;

// A row of TST_CLOCK: a unique name and the time recorded for it.
class V_ClockRow : public IStorable {
 public:
  V_ClockRow() = default;
  explicit V_ClockRow(IWorkSpace* w) : IStorable(w) {}
  V_LStringW GetTableName() const override { return L"TST_CLOCK"; }
  void SetEmpty() override {}
  void ToDataContainer(V_DataContainer* c) const override {
    c->SetTableName(GetTableName());
    c->Add(m_kid);
    c->Add(m_modDate);
    c->Add(m_modUser);
    c->Add(name);
    c->Add(time);
    c->Add(note);
  }
  void FromDataContainer(V_DataContainer* c) override {
    if (!CheckDataCont(c)) return;
    c->Get(m_kid);
    c->Get(m_modDate);
    c->Get(m_modUser);
    c->Get(name);
    c->Get(time);
    c->Get(note);
  }
  IStorable* Clone(IWorkSpace* w) const override { return new V_ClockRow(w); }
  IStorableSequenz* CloneList(IWorkSpace* w) const override { return new IStorableSequenz(w); }

  // TST_CLOCK, or a table of the same columns whose name column is not unique, or whose note takes
  // no NULL.
  static V_DataContainerDef Definition(const V_LStringW& table, bool uniqueName, bool noteNullable) {
    V_DataContainerDef def(table, L"");
    def.AddKidColumnPrimaryKey(L"CLK_ID");
    def.AddTimestampColumn(L"CLK_MODDATE");
    def.AddKidColumn(L"CLK_MODUSER");
    def.AddStringColumn(L"CLK_NAME", 10);
    def.AddTimestampColumn(L"CLK_TIME")->SetAllowsNull(true);
    def.AddStringColumn(L"CLK_NOTE", 20)->SetAllowsNull(noteNullable);
    def.AddIndex(V_IndexDef(L"INDEX_CLK_NAME", L"CLK_NAME", uniqueName, true));
    return def;
  }

  X_String name;
  X_DateTime time;
  X_String note;
};

std::int64_t WallMs() {
  struct timeval tv {};
  ::gettimeofday(&tv, nullptr);
  return static_cast<std::int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

class Stamps : public dbltest::WorkSpaceFixture {
 protected:
  Stamps() { user = kUser; }
  void SetUp() override {
    WorkSpaceFixture::SetUp();
    if (!Ready()) return;
    std::vector<V_DataContainerDef> defs;
    defs.push_back(V_ClockRow::Definition(L"TST_CLOCK", true, true));
    defs.push_back(V_ClockRow::Definition(L"TST_CLOCKSHARED", false, true));
    defs.push_back(V_ClockRow::Definition(L"TST_CLOCKNOTED", true, false));
    for (V_DataContainerDef& def : defs) ASSERT_TRUE(db->RegisterDataContainerDef(&def));
  }
  void TearDown() override { V_DbTestHooks::SetStampClockOffset(0); }

  V_TestItem* InsertItem(const wchar_t* name) {
    EXPECT_TRUE(ws->Begin(V_LockList()));
    V_TestItem* item = NewItem(ws.get(), name);
    EXPECT_EQ(ws->Insert(item), item) << Utf8(error.ToText());
    EXPECT_TRUE(ws->Commit());
    return item;
  }
  bool UpdateItem(V_TestItem* item) { return ws->Begin(V_LockList()) && ws->Update(item) && ws->Commit(); }
  std::string StoredStamp(const IStorable* item) {
    return raw->Scalar("SELECT TST_MODDATE FROM TST_ITEM WHERE TST_ID = " + std::to_string(item->GetKid().GetValue()));
  }
  bool Record(const V_LStringW& name, const V_DateTime& time, const V_LStringW& table = L"TST_CLOCK") {
    if (!ws->Begin(V_LockList())) return false;
    if (!ws->RecordTime(table, L"CLK_NAME", name, L"CLK_TIME", time)) {
      ws->Rollback();
      return false;
    }
    return ws->Commit();
  }
  // The stored rows of TST_CLOCK: name, time, stamp, user; by name.
  std::vector<std::vector<std::string>> ClockRows() {
    return raw->Rows("SELECT CLK_NAME, CLK_TIME, CLK_MODDATE, CLK_MODUSER FROM TST_CLOCK ORDER BY CLK_NAME");
  }
};

DBL_ON_BOTH_BACKENDS(Stamps);

// With the stored stamp ahead of the clock (written by a clock a minute ahead), each further write
// within the same millisecond of it moves the stamp by exactly 1 ms; once the clock has passed the
// stored stamp, the stamp is the clock.
TEST_P(Stamps, RowWrittenAgainInItsMillisecondMovesByOneMillisecondAndNoMore) {
  V_TestItem* item = InsertItem(L"Twice");
  V_DbTestHooks::SetStampClockOffset(kMinute);
  ASSERT_TRUE(UpdateItem(item));
  const std::int64_t ahead = item->GetTimestamp().GetMilliseconds();
  V_DbTestHooks::SetStampClockOffset(0);
  for (std::int64_t step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(UpdateItem(item));
    EXPECT_EQ(item->GetTimestamp().GetMilliseconds(), ahead + step);
    EXPECT_EQ(StoredStamp(item), Utf8(item->GetTimestamp().ToString()));
  }
  // Two writes in one transaction, as fast as they come: the second lies 1 ms after the first at
  // most, unless the clock moved on meanwhile.
  V_TestItem* other = InsertItem(L"Fast");
  ASSERT_TRUE(ws->Begin(V_LockList()));
  ASSERT_TRUE(ws->Update(other));
  const std::int64_t first = other->GetTimestamp().GetMilliseconds();
  const std::int64_t before = V_WorkSpace::GetStampClock().GetMilliseconds();
  ASSERT_TRUE(ws->Update(other));
  const std::int64_t after = V_WorkSpace::GetStampClock().GetMilliseconds();
  ASSERT_TRUE(ws->Commit());
  const std::int64_t second = other->GetTimestamp().GetMilliseconds();
  EXPECT_GT(second, first);
  EXPECT_LE(second, std::max(first + 1, after));
  EXPECT_GE(second, std::min(first + 1, before));
}

// A row stamped far ahead pushes no other row: every other write takes the clock.
TEST_P(Stamps, NoRowRunsAheadBecauseAnotherDid) {
  V_TestItem* ahead = InsertItem(L"Ahead");
  ASSERT_TRUE(raw->Exec("UPDATE TST_ITEM SET TST_MODDATE = '9000-01-01 00:00:00.000' WHERE TST_ID = " +
                        std::to_string(ahead->GetKid().GetValue())));
  ASSERT_TRUE(UpdateItem(ahead));
  EXPECT_EQ(StoredStamp(ahead), "9000-01-01 00:00:00.001");
  const std::int64_t before = V_WorkSpace::GetStampClock().GetMilliseconds();
  V_TestItem* inserted = InsertItem(L"Later");
  V_TestItem* updated = InsertItem(L"Updated");
  const std::int64_t updatedInsert = updated->GetTimestamp().GetMilliseconds();
  ASSERT_TRUE(UpdateItem(updated));
  const std::int64_t after = V_WorkSpace::GetStampClock().GetMilliseconds();
  EXPECT_GE(inserted->GetTimestamp().GetMilliseconds(), before);
  EXPECT_LE(inserted->GetTimestamp().GetMilliseconds(), after);
  // The update: the clock, or 1 ms after its own insert when that was in the same millisecond.
  EXPECT_GE(updated->GetTimestamp().GetMilliseconds(), before);
  EXPECT_LE(updated->GetTimestamp().GetMilliseconds(), std::max(after, updatedInsert + 1));
}

// A burst of inserts, each in its own transaction, leaves the last row's stamp at the clock. (The
// bound is generous: it is no timing of speed, the stamps ran seconds ahead before.)
TEST_P(Stamps, BurstOfInsertsStaysWithTheClock) {
  V_TestItem* last = nullptr;
  for (int i = 0; i < 3000; ++i) {
    ASSERT_TRUE(ws->Begin(V_LockList()));
    last = NewItem(ws.get(), L"Burst");
    ASSERT_EQ(ws->Insert(last), last);
    ASSERT_TRUE(ws->Commit());
  }
  const std::int64_t now = V_WorkSpace::GetStampClock().GetMilliseconds();
  EXPECT_LE(last->GetTimestamp().GetMilliseconds(), now);
  EXPECT_GE(last->GetTimestamp().GetMilliseconds(), now - 50);
}

// The clock offset shifts every stamp; the stamp clock otherwise is the local wall clock.
TEST_P(Stamps, ClockOffsetShiftsTheStamps) {
  struct timeval tv {};
  ::gettimeofday(&tv, nullptr);
  struct tm local {};
  const time_t secs = tv.tv_sec;
  ::localtime_r(&secs, &local);
  const std::int64_t localOffset = static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
  const std::int64_t offsets[] = {0, -3600 * 1000, 5 * kMinute};
  for (const std::int64_t offset : offsets) {
    SCOPED_TRACE(offset);
    V_DbTestHooks::SetStampClockOffset(offset);
    const std::int64_t wall = WallMs();
    const std::int64_t epoch = V_DateTime(1970, 1, 1).GetMilliseconds();
    V_TestItem* item = InsertItem(L"Shifted");
    const std::int64_t stamped = item->GetTimestamp().GetMilliseconds() - epoch - localOffset - offset;
    EXPECT_GE(stamped, wall);
    EXPECT_LE(stamped, WallMs());
  }
}

// RecordTime: one row per name; its time is the later of the given one and the table's latest + 1 ms.
TEST_P(Stamps, RecordedTimeIsTheLaterOfTheGivenAndTheTablesLatestPlusOne) {
  struct Case {
    const char* what;
    V_DateTime given;
    const char* stored;
  };
  const Case cases[] = {
      {"first record", V_DateTime(2024, 3, 4, 5, 6, 7, 8), "2024-03-04 05:06:07.008"},
      {"later", V_DateTime(2024, 3, 4, 5, 6, 7, 20), "2024-03-04 05:06:07.020"},
      {"the same", V_DateTime(2024, 3, 4, 5, 6, 7, 20), "2024-03-04 05:06:07.021"},
      {"earlier", V_DateTime(2020, 1, 1), "2024-03-04 05:06:07.022"},
      {"no time", V_DateTime(), "2024-03-04 05:06:07.023"},
      {"at the end of a second", V_DateTime(2024, 3, 4, 5, 6, 59, 999), "2024-03-04 05:06:59.999"},
      {"earlier again, into the next minute", V_DateTime(2024, 1, 1), "2024-03-04 05:07:00.000"},
  };
  std::string kid;
  std::string stamp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Record(L"A", c.given)) << Utf8(error.ToText());
    const auto rows = ClockRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], c.stored);
    EXPECT_GT(rows[0][2], stamp);  // the row's own stamp moves on every record too
    EXPECT_EQ(rows[0][3], "77");
    stamp = rows[0][2];
    const std::string id = raw->Scalar("SELECT CLK_ID FROM TST_CLOCK");
    if (kid.empty()) kid = id;
    EXPECT_EQ(id, kid);  // updated in place, never inserted twice
  }
  // Another key is later than every time of the table: its maximum moves with each record, also for
  // keys recorded within one millisecond.
  ASSERT_TRUE(Record(L"B", V_DateTime()));
  ASSERT_TRUE(Record(L"C", V_DateTime(2024, 3, 4, 5, 7, 0, 1)));
  ASSERT_TRUE(Record(L"D", V_DateTime(2023, 1, 1)));
  const auto rows = ClockRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1][0], "B");
  EXPECT_EQ(rows[1][1], "2024-03-04 05:07:00.001");
  EXPECT_EQ(rows[2][1], "2024-03-04 05:07:00.002");
  EXPECT_EQ(rows[3][1], "2024-03-04 05:07:00.003");
  EXPECT_EQ(raw->Scalar("SELECT MAX(CLK_TIME) FROM TST_CLOCK"), "2024-03-04 05:07:00.003");
  EXPECT_TRUE(error.IsEmpty()) << Utf8(error.ToText());
}

// RecordTimes: every key of one call gets the same time, the later of the given one and the table's
// latest + 1 ms; a rollback takes all of them back.
TEST_P(Stamps, RecordedTimesOfOneCallAreOneTimeLaterThanEveryStoredOne) {
  ASSERT_TRUE(Record(L"A", V_DateTime(2024, 3, 4, 5, 6, 7, 8)));
  ASSERT_TRUE(Record(L"Z", V_DateTime(2024, 3, 4, 5, 6, 7, 50)));
  struct Case {
    const char* what;
    V_DateTime given;
    std::vector<V_LStringW> keys;
    const char* shared;
  };
  const Case cases[] = {
      {"given before the latest", V_DateTime(2020, 1, 1), {L"A", L"B", L"Z", L"C"}, "2024-03-04 05:06:07.051"},
      {"the same keys again", V_DateTime(2020, 1, 1), {L"C", L"B"}, "2024-03-04 05:06:07.052"},
      {"given after the latest", V_DateTime(2024, 3, 4, 6, 0, 0, 0), {L"Z", L"A"}, "2024-03-04 06:00:00.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ws->Begin(V_LockList()));
    ASSERT_TRUE(ws->RecordTimes(L"TST_CLOCK", L"CLK_NAME", c.keys, L"CLK_TIME", c.given)) << Utf8(error.ToText());
    ASSERT_TRUE(ws->Commit());
    for (const V_LStringW& key : c.keys) {
      EXPECT_EQ(raw->Scalar("SELECT CLK_TIME FROM TST_CLOCK WHERE CLK_NAME = '" + Utf8(key) + "'"), c.shared)
          << Utf8(key);
    }
    EXPECT_EQ(raw->Scalar("SELECT MAX(CLK_TIME) FROM TST_CLOCK"), c.shared);
  }
  const auto before = ClockRows();
  ASSERT_TRUE(ws->Begin(V_LockList()));
  ASSERT_TRUE(ws->RecordTimes(L"TST_CLOCK", L"CLK_NAME", {L"A", L"D"}, L"CLK_TIME", V_DateTime(2030, 1, 1)));
  ASSERT_TRUE(ws->Rollback());
  EXPECT_EQ(ClockRows(), before);
  EXPECT_TRUE(error.IsEmpty()) << Utf8(error.ToText());
}

// A record is later than every time of its column, whoever wrote that time since the workspace's
// last record: another connection, another workspace of this process, the workspace itself by an
// update of the row; a record that was rolled back counts for nothing.
TEST_P(Stamps, RecordIsLaterThanEveryTimeWrittenSinceTheLastRecord) {
  V_WorkSpace other;
  other.SetCurUser(kUser);
  ASSERT_TRUE(other.ConnectTo(db.get()));
  ASSERT_TRUE(Record(L"A", V_DateTime(2024, 1, 1)));
  V_ClockRow probe;
  probe.name = V_LStringW(L"A");
  auto* mapped = dynamic_cast<V_ClockRow*>(ws->Find(&probe));
  ASSERT_NE(mapped, nullptr);
  struct Case {
    const char* what;
    std::function<bool()> write;  // what happens between two records of A
    const char* recorded;         // A's time after the next record (given 2024-01-01)
  };
  const Case cases[] = {
      {"none", [] { return true; }, "2024-01-01 00:00:00.001"},
      {"another connection",
       [&] { return raw->Exec("UPDATE TST_CLOCK SET CLK_TIME = '2030-01-01 00:00:00.000' WHERE CLK_NAME = 'A'"); },
       "2030-01-01 00:00:00.001"},
      {"another workspace of this process",
       [&] {
         return other.Begin(V_LockList()) &&
                other.RecordTime(L"TST_CLOCK", L"CLK_NAME", L"B", L"CLK_TIME", V_DateTime(2031, 1, 1)) &&
                other.Commit();
       },
       "2031-01-01 00:00:00.001"},
      {"an update of the row through the workspace",
       [&] {
         mapped->time = V_DateTime(2032, 1, 1);
         return ws->Begin(V_LockList()) && ws->Update(mapped) && ws->Commit();
       },
       "2032-01-01 00:00:00.001"},
      {"a record rolled back",
       [&] {
         return ws->Begin(V_LockList()) &&
                ws->RecordTime(L"TST_CLOCK", L"CLK_NAME", L"A", L"CLK_TIME", V_DateTime(2040, 1, 1)) && ws->Rollback();
       },
       "2032-01-01 00:00:00.002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.write()) << Utf8(error.ToText());
    ASSERT_TRUE(Record(L"A", V_DateTime(2024, 1, 1))) << Utf8(error.ToText());
    EXPECT_EQ(raw->Scalar("SELECT CLK_TIME FROM TST_CLOCK WHERE CLK_NAME = 'A'"), c.recorded);
    EXPECT_EQ(raw->Scalar("SELECT MAX(CLK_TIME) FROM TST_CLOCK"), c.recorded);
  }
  other.DisConnect();
}

// A mapped object of the row is brought in line, and a rollback puts it back.
TEST_P(Stamps, RecordKeepsTheMappedObjectInLine) {
  ASSERT_TRUE(Record(L"M", V_DateTime(2024, 1, 1)));
  V_ClockRow probe;
  probe.name = V_LStringW(L"M");
  auto* mapped = dynamic_cast<V_ClockRow*>(ws->Find(&probe));
  ASSERT_NE(mapped, nullptr);
  ASSERT_TRUE(Record(L"M", V_DateTime(2025, 6, 7)));
  EXPECT_EQ(mapped->time.Get(), V_DateTime(2025, 6, 7));
  EXPECT_EQ(Utf8(mapped->GetTimestamp().ToString()), ClockRows()[0][2]);

  ASSERT_TRUE(ws->Begin(V_LockList()));
  ASSERT_TRUE(ws->RecordTime(L"TST_CLOCK", L"CLK_NAME", L"M", L"CLK_TIME", V_DateTime(2030, 1, 1)));
  EXPECT_EQ(mapped->time.Get(), V_DateTime(2030, 1, 1));
  ASSERT_TRUE(ws->Rollback());
  EXPECT_EQ(mapped->time.Get(), V_DateTime(2025, 6, 7));
  EXPECT_EQ(ClockRows()[0][1], "2025-06-07 00:00:00.000");
}

// What can't be recorded is refused with a reason; the transaction stays open for the rest.
TEST_P(Stamps, RecordRefusesWhatItCannotWriteAndLeavesTheTransactionOpen) {
  struct Case {
    const char* what;
    const wchar_t* table;
    const wchar_t* keyColumn;
    const wchar_t* timeColumn;
    const wchar_t* key;
  };
  const Case cases[] = {
      {"unknown table", L"TST_NONE", L"CLK_NAME", L"CLK_TIME", L"A"},
      {"unknown key column", L"TST_CLOCK", L"CLK_OTHER", L"CLK_TIME", L"A"},
      {"key column not a text", L"TST_CLOCK", L"CLK_MODUSER", L"CLK_TIME", L"A"},
      {"time column not a timestamp", L"TST_CLOCK", L"CLK_NAME", L"CLK_NOTE", L"A"},
      {"the primary key as time column", L"TST_CLOCK", L"CLK_NAME", L"CLK_ID", L"A"},
      {"key longer than its column", L"TST_CLOCK", L"CLK_NAME", L"CLK_TIME", L"ELEVEN-LONG"},
      {"key column not unique", L"TST_CLOCKSHARED", L"CLK_NAME", L"CLK_TIME", L"A"},
      {"another column takes no NULL", L"TST_CLOCKNOTED", L"CLK_NAME", L"CLK_TIME", L"A"},
  };
  ASSERT_TRUE(ws->Begin(V_LockList()));
  V_TestItem* item = NewItem(ws.get(), L"Kept");
  ASSERT_EQ(ws->Insert(item), item);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_Error refused;
    {
      V_ErrorHandlerCookie inner(&refused);
      EXPECT_FALSE(ws->RecordTime(c.table, c.keyColumn, c.key, c.timeColumn, V_DateTime(2024, 1, 1)));
    }
    EXPECT_FALSE(refused.IsEmpty());
    EXPECT_TRUE(ws->IsInTransaction());
  }
  ASSERT_TRUE(ws->Commit());
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM"), "1");
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_CLOCK") + raw->Scalar("SELECT count(*) FROM TST_CLOCKSHARED") +
                raw->Scalar("SELECT count(*) FROM TST_CLOCKNOTED"),
            "000");
  // Outside a transaction nothing is recorded.
  EXPECT_FALSE(ws->RecordTime(L"TST_CLOCK", L"CLK_NAME", L"A", L"CLK_TIME", V_DateTime(2024, 1, 1)));
  EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_CLOCK"), "0");
}

}  // namespace
