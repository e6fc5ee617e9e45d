// The list cache on its own, over a real database: the validity rule (a kept list is answered only
// while its table's time-stamp row still holds the stamp the list was kept with), ownership of the
// kept lists, the separate key families of service 19 and the paged services, the query workspace,
// and the time-stamp writer.
#include "service/VGlasBOListenHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "BoServiceTestSupport.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "dbl/VLockList.h"
#include "service/VGlasBOFactory.h"

namespace {

using namespace bo_test;

constexpr const wchar_t* kTable = L"GLAS_GLASUSERPRODUKT";
constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;

// A list that counts its deletions.
class CountedList : public IStorableSequenz {
 public:
  explicit CountedList(int& deletions) : m_deletions(deletions) {}
  ~CountedList() override { ++m_deletions; }

 private:
  int& m_deletions;
};

class ListCache : public BoServices {
 protected:
  // Writes the table's time-stamp row and answers the row's stamp.
  V_DateTime Stamp(const wchar_t* table = kTable) {
    EXPECT_TRUE(V_GlasBOListenHelper::UpdateTableTimeStamp(table, V_DateTime(2024, 5, 6, 7, 8, 9), Workspace()));
    V_GlasBO_TableTimeStamp example;
    example.SetChangedTableName(table);
    IStorable* row = Workspace()->FindAndReload(&example);
    EXPECT_NE(row, nullptr);
    return row != nullptr ? row->GetTimestamp() : V_DateTime();
  }

  V_GlasBOListenHelper cache;
  int deletions = 0;
};

// Valid exactly while the row still holds the stamp the list was kept with: an earlier or a later
// stamp (a write since, whatever its clock) is stale.
TEST_P(ListCache, ListIsValidExactlyWhileItsTableStillHoldsTheStampKeptWithIt) {
  const V_DateTime written = Stamp();
  EXPECT_EQ(V_GlasBOListenHelper::GetTableStamp(kTable, Workspace()), written);
  struct Case {
    const char* what;
    std::int64_t keptFromRow;  // milliseconds from the row's stamp to the stamp kept with the list
    bool valid;
  };
  const Case cases[] = {
      {"a day before", -kDay, false},    {"a millisecond before", -1, false}, {"the same", 0, true},
      {"a millisecond after", 1, false}, {"a day after", kDay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* list = new CountedList(deletions);
    cache.AddListe(kTable, L"", list, written.AddMilliseconds(c.keptFromRow));
    IStorableSequenz* answered = cache.GetListe(kTable, L"", Workspace());
    EXPECT_EQ(answered == list, c.valid);
    EXPECT_EQ(cache.GetCount(), c.valid ? 1 : 0);  // a stale entry is gone
  }
  EXPECT_EQ(deletions, 5);  // the four stale ones, and the valid one the next case replaced
  cache.AddListe(kTable, L"", new CountedList(deletions), V_DateTime());  // kept without a stamp
  EXPECT_EQ(cache.GetListe(kTable, L"", Workspace()), nullptr);
  EXPECT_EQ(deletions, 6);
}

TEST_P(ListCache, WithoutATimeStampRowEveryListIsStale) {
  cache.AddListe(kTable, L"", new CountedList(deletions), V_DateTime::GetActualDateTime().AddMilliseconds(kDay));
  EXPECT_EQ(cache.GetListe(kTable, L"", Workspace()), nullptr);
  EXPECT_EQ(deletions, 1);
  // Unknown keys and a missing workspace answer nothing.
  EXPECT_EQ(cache.GetListe(kTable, L"other", Workspace()), nullptr);
  cache.AddListe(kTable, L"", new CountedList(deletions), V_DateTime::GetActualDateTime());
  EXPECT_EQ(cache.GetListe(kTable, L"", nullptr), nullptr);
}

TEST_P(ListCache, WriteOfTheTableMakesEveryEntryOfItStaleAndNoOther) {
  const V_DateTime written = Stamp();
  const V_DateTime otherWritten = Stamp(L"GLAS_LIEFERANT");
  auto* plain = new CountedList(deletions);
  auto* narrowed = new CountedList(deletions);
  auto* other = new CountedList(deletions);
  cache.AddListe(kTable, L"", plain, written);
  cache.AddListe(kTable, L"Klasse", narrowed, written);
  cache.AddListe(L"GLAS_LIEFERANT", L"", other, otherWritten);
  EXPECT_EQ(cache.GetListe(kTable, L"", Workspace()), plain);
  EXPECT_EQ(cache.GetListe(kTable, L"Klasse", Workspace()), narrowed);
  cache.AddListe(kTable, L"", plain, written);  // same list: kept, not deleted
  EXPECT_EQ(deletions, 0);

  // A write through another workspace moves the row's stamp, even with the same table time.
  std::unique_ptr<IWorkSpace> writer(Workspace()->CreateCopy());
  ASSERT_TRUE(V_GlasBOListenHelper::UpdateTableTimeStamp(kTable, V_DateTime(2024, 5, 6, 7, 8, 9), writer.get()));
  EXPECT_EQ(cache.GetListe(kTable, L"", Workspace()), nullptr);
  EXPECT_EQ(cache.GetListe(kTable, L"Klasse", Workspace()), nullptr);
  EXPECT_EQ(cache.GetListe(L"GLAS_LIEFERANT", L"", Workspace()), other);
  EXPECT_EQ(deletions, 2);
}

TEST_P(ListCache, CacheOwnsWhatItKeeps) {
  const V_DateTime later = Stamp();
  auto* first = new CountedList(deletions);
  cache.AddListe(kTable, L"", first, later);
  auto* second = new CountedList(deletions);
  cache.AddListe(kTable, L"", second, later);  // replaces, and deletes, the first
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(cache.GetListe(kTable, L"", Workspace()), second);
  EXPECT_TRUE(cache.RemoveListe(kTable, L""));
  EXPECT_EQ(deletions, 2);
  EXPECT_FALSE(cache.RemoveListe(kTable, L""));
  EXPECT_EQ(cache.GetListe(kTable, L"", Workspace()), nullptr);

  // A null list is kept like a list: answered as null, replaced by the next load.
  cache.AddListe(kTable, L"", nullptr, later);
  EXPECT_EQ(cache.GetCount(), 1);
  EXPECT_EQ(cache.GetListe(kTable, L"", Workspace()), nullptr);
  auto* third = new CountedList(deletions);
  cache.AddListe(kTable, L"", third, later);
  EXPECT_EQ(cache.GetListe(kTable, L"", Workspace()), third);
  {
    V_GlasBOListenHelper dying;
    dying.AddListe(kTable, L"x", new CountedList(deletions), later);
  }
  EXPECT_EQ(deletions, 3);
}

// Service 19 and the paged services never share an entry, though table and extra key agree.
TEST_P(ListCache, KeyFamiliesAreSeparate) {
  const V_DateTime later = Stamp();
  auto* listed = new CountedList(deletions);
  auto* paged = new CountedList(deletions);
  cache.AddListe(kTable, L"Klasse", listed, later, V_GlasBoListKind::ServiceList);
  EXPECT_EQ(cache.GetListe(kTable, L"Klasse", Workspace(), V_GlasBoListKind::PagedList), nullptr);
  cache.AddListe(kTable, L"Klasse", paged, later, V_GlasBoListKind::PagedList);
  EXPECT_EQ(cache.GetListe(kTable, L"Klasse", Workspace(), V_GlasBoListKind::ServiceList), listed);
  EXPECT_EQ(cache.GetListe(kTable, L"Klasse", Workspace(), V_GlasBoListKind::PagedList), paged);
  EXPECT_EQ(cache.GetCount(V_GlasBoListKind::ServiceList), 1);
  EXPECT_EQ(cache.GetCount(V_GlasBoListKind::PagedList), 1);
  EXPECT_TRUE(cache.RemoveListe(kTable, L"Klasse", V_GlasBoListKind::PagedList));
  EXPECT_EQ(cache.GetListe(kTable, L"Klasse", Workspace()), listed);
  EXPECT_EQ(deletions, 1);
}

TEST(ListCacheKeys, JoinedKeyAndFilterKey) {
  EXPECT_EQ(V_GlasBOListenHelper::MakeKey(L"GLAS_GLAS", L""), L"GLAS_GLAS");
  EXPECT_EQ(V_GlasBOListenHelper::MakeKey(L"GLAS_GLAS", L"C42"), L"GLAS_GLAS|C42");
  using Filters = std::vector<std::pair<V_LStringW, V_LStringW>>;
  const V_LStringW base = V_GlasBOListenHelper::MakeFilterKey(L"Float", {{L"kurzbez", L"4"}, {L"column", L"2"}});
  EXPECT_EQ(base, V_GlasBOListenHelper::MakeFilterKey(L"Float", {{L"kurzbez", L"4"}, {L"column", L"2"}}));
  // Every difference in class name, filter name, value or order gives another key, also where
  // separators stand inside the values.
  const Filters variants[] = {
      {{L"kurzbez", L"5"}, {L"column", L"2"}},
      {{L"column", L"2"}, {L"kurzbez", L"4"}},
      {{L"kurzbez", L"4"}},
      {{L"kurzbez", L"4;column=2"}},
      {{L"kurzbez", L"4"}, {L"column", L"2"}, {L"direction", L""}},
  };
  std::set<std::wstring> keys{std::wstring(base.view())};
  for (const Filters& f : variants) keys.insert(std::wstring(V_GlasBOListenHelper::MakeFilterKey(L"Float", f).view()));
  keys.insert(
      std::wstring(V_GlasBOListenHelper::MakeFilterKey(L"Floa", {{L"tkurzbez", L"4"}, {L"column", L"2"}}).view()));
  keys.insert(std::wstring(V_GlasBOListenHelper::MakeFilterKey(L"", {}).view()));
  EXPECT_EQ(keys.size(), 8u);
}

TEST_P(ListCache, QueryWorkspaceIsOneCopyUntilReleased) {
  IWorkSpace* copy = cache.GetQueryWorkSpace(Workspace());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, Workspace());
  EXPECT_EQ(copy->GetConnection(), Workspace()->GetConnection());
  std::unique_ptr<IWorkSpace> other(Workspace()->CreateCopy());
  EXPECT_EQ(cache.GetQueryWorkSpace(other.get()), copy);
  cache.Reset();
  EXPECT_EQ(cache.GetQueryWorkSpace(nullptr), copy);
  cache.ReleaseQueryWorkSpace();
  EXPECT_FALSE(cache.HasQueryWorkSpace());
  EXPECT_EQ(cache.GetQueryWorkSpace(nullptr), nullptr);
  IWorkSpace* fresh = cache.GetQueryWorkSpace(other.get());
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsConnected());
}

TEST_P(ListCache, TimeStampWriterInsertsOneRowPerTableThenUpdatesIt) {
  auto rows = [this](const wchar_t* table) {
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    V_GlasBO_TableTimeStamp example;
    example.SetChangedTableName(table);
    std::unique_ptr<IStorableSequenz> found(reader->MultiFind(&example, 100, false));
    std::vector<std::pair<V_ID, V_DateTime>> out;
    for (int i = 0; found && i < found->GetAnzahl(); ++i) {
      auto* row = dynamic_cast<V_GlasBO_TableTimeStamp*>(found->GetElement(i));
      out.emplace_back(row->GetKid(), row->GetTableTime().Get());
    }
    return out;
  };
  const V_DateTime first(2024, 1, 2, 3, 4, 5, 6);
  ASSERT_TRUE(V_GlasBOListenHelper::UpdateTableTimeStamp(kTable, first, Workspace()));
  const auto once = rows(kTable);
  ASSERT_EQ(once.size(), 1u);
  EXPECT_TRUE(once[0].first.IsValid());
  EXPECT_EQ(once[0].second, first);
  // Every later write moves the table time: to the given time when that is later, else by 1 ms.
  struct Case {
    const char* what;
    V_DateTime given;
    V_DateTime recorded;
  };
  const Case cases[] = {
      {"older", V_DateTime(2023, 12, 31, 23, 59, 59, 999), V_DateTime(2024, 1, 2, 3, 4, 5, 7)},
      {"the same", V_DateTime(2024, 1, 2, 3, 4, 5, 7), V_DateTime(2024, 1, 2, 3, 4, 5, 8)},
      {"one millisecond later", V_DateTime(2024, 1, 2, 3, 4, 5, 9), V_DateTime(2024, 1, 2, 3, 4, 5, 9)},
      {"no time", V_DateTime(), V_DateTime(2024, 1, 2, 3, 4, 5, 10)},
      {"a year later", V_DateTime(2025, 1, 2, 3, 4, 5, 6), V_DateTime(2025, 1, 2, 3, 4, 5, 6)},
      {"across midnight", V_DateTime(2025, 1, 1), V_DateTime(2025, 1, 2, 3, 4, 5, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_Error unused;
    ASSERT_TRUE(V_GlasBOListenHelper::UpdateTableTimeStamp(kTable, c.given, &unused, Workspace()));
    const auto again = rows(kTable);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].first, once[0].first);
    EXPECT_EQ(again[0].second, c.recorded);
  }
  EXPECT_TRUE(rows(L"glas_glasuserprodukt").empty());  // names are kept exactly
  EXPECT_FALSE(V_GlasBOListenHelper::UpdateTableTimeStamp(kTable, first, nullptr));
}

// One row per table name: the index refuses a second row, and the writer updates the one there is.
TEST_P(ListCache, SecondRowOfATableIsRefusedAndTheWriterUpdatesTheFirst) {
  V_GlasBO_TableTimeStamp* foreign = V_GlasBOFactory::CreateNewTableTimeStamp(Workspace());
  foreign->SetChangedTableName(kTable);
  foreign->SetTableTime(V_DateTime(2020, 1, 1));
  ASSERT_TRUE(Workspace()->Begin(V_LockList()));
  ASSERT_NE(Workspace()->Insert(foreign), nullptr);
  ASSERT_TRUE(Workspace()->Commit());
  // A second row of the same name is refused by the unique index.
  V_GlasBO_TableTimeStamp* twin = V_GlasBOFactory::CreateNewTableTimeStamp(Workspace());
  twin->SetChangedTableName(kTable);
  ASSERT_TRUE(Workspace()->Begin(V_LockList()));
  V_Error refused;
  {
    V_ErrorHandlerCookie cookie(&refused);
    EXPECT_EQ(Workspace()->Insert(twin), nullptr);
  }
  Workspace()->Rollback();
  V_Error error;
  V_ErrorHandlerCookie cookie(&error);
  ASSERT_TRUE(V_GlasBOListenHelper::UpdateTableTimeStamp(kTable, V_DateTime(2025, 2, 3), Workspace()));
  EXPECT_TRUE(error.IsEmpty()) << error.ToText().ToUtf8();
  EXPECT_EQ(foreign->GetTableTime().Get(), V_DateTime(2025, 2, 3));
}

BO_ON_BOTH_BACKENDS(ListCache);

}  // namespace
