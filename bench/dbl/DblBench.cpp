// The database library against SQLite itself, side by side, on 10,000 rows of a small business
// object (the columns of the tests' TST_ITEM: kid, stamps, two texts, int, double, currency, kid,
// timestamp, blob):
//
// - Insert/Workspace: Begin, 10,000 workspace inserts (checks, stamps, identity map), Commit.
//   Insert/RawSqlite: BEGIN, one prepared INSERT bound and stepped 10,000 times from the same
//   values (texts to UTF-8, date-times to their text), COMMIT.
// - Select/MultiFind: a multiple find of every row (a list of 10,000 new objects), then the list
//   deleted. Select/RawSqlite: the same SELECT prepared and stepped, every column decoded into a
//   plain struct of the same value types (texts, date-times, shared blob archives), then dropped.
// - Find/IdentityMap: a find by kid of a row the workspace holds already.
// - MultiFind_AllRows/N and Release_List/N: the multiple find of every row and the release of its
//   list at 1,000 to 100,000 rows, each beside the raw read in the same run (SideBySide.h).
//
// Both sides use the same file settings (WAL, synchronous=FULL) and the table the library creates.
// On a busy machine compare medians of interleaved runs:
//   dbl_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SideBySide.h"
#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"

namespace {

constexpr int kRows = 10000;

class V_BenchItem;

class V_BenchItemListe : public IStorableSequenz {
 public:
  explicit V_BenchItemListe(IWorkSpace* ws);
};

class V_BenchItem : public IStorable {
 public:
  V_BenchItem() = default;
  explicit V_BenchItem(IWorkSpace* ws) : IStorable(ws) {}
  V_BenchItem(const V_ID& kid, IWorkSpace* ws) : IStorable(kid, ws) {}

  V_LStringW GetTableName() const override { return L"TST_ITEM"; }
  void SetEmpty() override {}
  void ToDataContainer(V_DataContainer* c) const override {
    if (c == nullptr) return;
    c->SetTableName(GetTableName());
    c->Add(m_kid, nullptr);
    c->Add(m_modDate, nullptr);
    c->Add(m_modUser, nullptr);
    c->Add(kurzBez, new V_Context());
    c->Add(langBez, nullptr);
    c->Add(aktiv, nullptr);
    c->Add(wert, nullptr);
    c->Add(preis, nullptr);
    c->Add(idLieferant, nullptr);
    c->Add(gueltigAb, nullptr);
    c->Add(blob);
  }
  void FromDataContainer(V_DataContainer* c) override {
    if (!CheckDataCont(c)) return;
    c->Get(m_kid);
    c->Get(m_modDate);
    c->Get(m_modUser);
    c->Get(kurzBez);
    c->Get(langBez);
    c->Get(aktiv);
    c->Get(wert);
    c->Get(preis);
    c->Get(idLieferant);
    c->Get(gueltigAb);
    c->Get(blob);
  }
  IStorable* Clone(IWorkSpace* ws) const override { return new V_BenchItem(ws); }
  IStorableSequenz* CloneList(IWorkSpace* ws) const override { return new V_BenchItemListe(ws); }

  static V_DataContainerDef Definition() {
    V_DataContainerDef def(L"TST_ITEM", L"");
    def.AddKidColumnPrimaryKey(L"TST_ID");
    def.AddTimestampColumn(L"TST_MODDATE");
    def.AddKidColumn(L"TST_MODUSER");
    def.AddStringColumn(L"TST_KURZBEZ", 20);
    def.AddStringColumn(L"TST_LANGBEZ", 100)->SetAllowsNull(true);
    def.AddIntColumn(L"TST_AKTIV");
    def.AddDoubleColumn(L"TST_WERT")->SetAllowsNull(true);
    def.AddCurrencyColumn(L"TST_PREIS")->SetAllowsNull(true);
    def.AddKidColumn(L"TST_IDLIEFERANT")->SetAllowsNull(true);
    def.AddTimestampColumn(L"TST_GUELTIGAB")->SetAllowsNull(true);
    def.AddBlobColumn(L"TST_BLOB")->SetAllowsNull(true);
    def.AddIndex(V_IndexDef(L"INDEX_TST_KURZBEZ_ASC", L"TST_KURZBEZ", false, true));
    return def;
  }

  X_String kurzBez;
  X_String langBez;
  X_Int32 aktiv;
  X_Double wert;
  X_Currency preis;
  X_Id idLieferant;
  X_DateTime gueltigAb;
  X_Blob blob;
};

V_BenchItemListe::V_BenchItemListe(IWorkSpace* ws) : IStorableSequenz(ws) {}

// The same row as plain values, for SQLite itself.
struct PlainRow {
  std::int64_t kid = 0;
  V_DateTime modDate;
  std::int64_t modUser = 0;
  V_LStringW kurzBez;
  V_LStringW langBez;
  std::int32_t aktiv = 0;
  double wert = 0;
  std::int64_t preisUnits = 0;
  std::int64_t idLieferant = 0;
  V_DateTime gueltigAb;
  V_ArchiveRef blob;
};

V_ArchiveRef MakeBlob(int i) {
  auto archive = std::make_shared<V_Archive>();
  for (int k = 0; k < 6; ++k) archive->StoreInt32(i + k);
  return V_ArchiveRef(archive);
}

std::vector<PlainRow> MakeRows(int count = kRows) {
  std::vector<PlainRow> rows(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    PlainRow& r = rows[static_cast<size_t>(i)];
    r.kid = 1000000 + i;
    r.modDate = V_DateTime(2024, 5, 1, 8, 0, 0).AddMilliseconds(i);
    r.modUser = 7;
    r.kurzBez = V_LStringW(L"K" + std::to_wstring(100000 + i));
    r.langBez = V_LStringW(L"Isolierglas Zweifach " + std::to_wstring(i) + L" W\u00e4rmeschutz klar");
    r.aktiv = i % 2;
    r.wert = i * 0.25;
    r.preisUnits = 123400 + i;
    r.idLieferant = 500 + i % 10;
    r.gueltigAb = V_DateTime(2025, 1, 1);
    r.blob = MakeBlob(i);
  }
  return rows;
}

std::vector<V_BenchItem*> MakeItems(const std::vector<PlainRow>& rows, IWorkSpace* ws) {
  std::vector<V_BenchItem*> items;
  items.reserve(rows.size());
  for (const PlainRow& r : rows) {
    auto* item = new V_BenchItem(V_ID(r.kid), ws);
    item->kurzBez = r.kurzBez;
    item->langBez = r.langBez;
    item->aktiv = r.aktiv;
    item->wert = r.wert;
    item->preis = V_Currency::FromUnits(r.preisUnits);
    item->idLieferant = V_ID(r.idLieferant);
    item->gueltigAb = r.gueltigAb;
    item->blob = r.blob;
    items.push_back(item);
  }
  return items;
}

std::string TempFolder() { return BenchTempFolder("dblbench"); }

// A fresh database with the library's table in a folder of its own.
struct Database {
  std::string folder = TempFolder();
  std::unique_ptr<IDataBase> db{VCreateDataBase()};
  explicit Database(bool open = true) {
    if (!open) return;
    db->Open(L"bench.db", V_DbValueCodec::FromUtf8(folder), L"", true);
    V_DataContainerDef def = V_BenchItem::Definition();
    db->RegisterDataContainerDef(&def);
  }
  ~Database() {
    db.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string File() const { return folder + "/bench.db"; }
};

const char* kColumns =
    "\"TST_ID\", \"TST_MODDATE\", \"TST_MODUSER\", \"TST_KURZBEZ\", \"TST_LANGBEZ\", \"TST_AKTIV\", \"TST_WERT\", "
    "\"TST_PREIS\", \"TST_IDLIEFERANT\", \"TST_GUELTIGAB\", \"TST_BLOB\"";

void BindText(sqlite3_stmt* s, int p, const V_LStringW& text, std::string& buffer) {
  V_DbValueCodec::ToUtf8(text, buffer);
  sqlite3_bind_text64(s, p, buffer.data(), buffer.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void BindStamp(sqlite3_stmt* s, int p, const V_DateTime& value) {
  char text[23];
  V_DbValueCodec::FormatTimestamp(value.GetMilliseconds(), text);
  sqlite3_bind_text(s, p, text, 23, SQLITE_TRANSIENT);
}

V_LStringW ColumnText(sqlite3_stmt* s, int c) {
  return V_DbValueCodec::FromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                  static_cast<size_t>(sqlite3_column_bytes(s, c)));
}

V_DateTime ColumnStamp(sqlite3_stmt* s, int c) {
  std::int64_t ms = 0;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
  if (text != nullptr && V_DbValueCodec::ParseTimestamp(text, static_cast<size_t>(sqlite3_column_bytes(s, c)), ms)) {
    return V_DateTime::FromMilliseconds(ms);
  }
  return V_DateTime();
}

void Insert_Workspace(benchmark::State& state) {
  const std::vector<PlainRow> rows = MakeRows();
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<Database>();
    auto ws = std::make_unique<V_WorkSpace>();
    ws->SetCurUser(V_ID(7));
    ws->ConnectTo(db->db.get());
    std::vector<V_BenchItem*> items = MakeItems(rows, ws.get());
    state.ResumeTiming();
    ws->Begin(V_LockList());
    for (V_BenchItem* item : items) {
      if (ws->Insert(item) == nullptr) state.SkipWithError("insert failed");
    }
    if (!ws->Commit()) state.SkipWithError("commit failed");
    state.PauseTiming();
    ws.reset();
    db.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void Insert_RawSqlite(benchmark::State& state) {
  const std::vector<PlainRow> rows = MakeRows();
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<Database>();
    sqlite3* raw = OpenRaw(db->File());
    sqlite3_stmt* insert = nullptr;
    const std::string sql = std::string("INSERT INTO \"TST_ITEM\" (") + kColumns +
                            ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)";
    sqlite3_prepare_v2(raw, sql.c_str(), -1, &insert, nullptr);
    state.ResumeTiming();
    std::string buffer;
    sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const PlainRow& r : rows) {
      sqlite3_bind_int64(insert, 1, r.kid);
      BindStamp(insert, 2, r.modDate);
      sqlite3_bind_int64(insert, 3, r.modUser);
      BindText(insert, 4, r.kurzBez, buffer);
      BindText(insert, 5, r.langBez, buffer);
      sqlite3_bind_int64(insert, 6, r.aktiv);
      sqlite3_bind_double(insert, 7, r.wert);
      sqlite3_bind_int64(insert, 8, r.preisUnits);
      sqlite3_bind_int64(insert, 9, r.idLieferant);
      BindStamp(insert, 10, r.gueltigAb);
      sqlite3_bind_blob64(insert, 11, r.blob->pBuffer(), r.blob->Bufsize(), SQLITE_TRANSIENT);
      if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError("insert failed");
      sqlite3_reset(insert);
    }
    if (sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("commit failed");
    state.PauseTiming();
    sqlite3_finalize(insert);
    sqlite3_close_v2(raw);
    db.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// One database of `count` rows for the reads.
struct Filled {
  Database db;
  V_WorkSpace ws;
  std::vector<std::int64_t> kids;
  explicit Filled(int count = kRows) {
    ws.SetCurUser(V_ID(7));
    ws.ConnectTo(db.db.get());
    const std::vector<PlainRow> rows = MakeRows(count);
    ws.Begin(V_LockList());
    for (V_BenchItem* item : MakeItems(rows, &ws)) {
      kids.push_back(item->GetKid().GetValue());
      ws.Insert(item);
    }
    ws.Commit();
  }
};

Filled& FilledDatabase() {
  static Filled filled;
  return filled;
}

// The raw side of a read of every row: the library's SELECT stepped and decoded into plain rows.
struct RawReader {
  sqlite3* raw = nullptr;
  sqlite3_stmt* select = nullptr;
  explicit RawReader(const std::string& file) : raw(OpenRaw(file)) {
    const std::string sql = std::string("SELECT ") + kColumns + " FROM \"TST_ITEM\" ORDER BY \"TST_ID\" ASC";
    sqlite3_prepare_v2(raw, sql.c_str(), -1, &select, nullptr);
  }
  ~RawReader() {
    sqlite3_finalize(select);
    sqlite3_close_v2(raw);
  }
  RawReader(const RawReader&) = delete;
  RawReader& operator=(const RawReader&) = delete;

  std::vector<PlainRow> Read() {
    std::vector<PlainRow> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
      PlainRow& r = rows.emplace_back();
      r.kid = sqlite3_column_int64(select, 0);
      r.modDate = ColumnStamp(select, 1);
      r.modUser = sqlite3_column_int64(select, 2);
      r.kurzBez = ColumnText(select, 3);
      r.langBez = ColumnText(select, 4);
      r.aktiv = sqlite3_column_int(select, 5);
      r.wert = sqlite3_column_double(select, 6);
      r.preisUnits = sqlite3_column_int64(select, 7);
      r.idLieferant = sqlite3_column_int64(select, 8);
      r.gueltigAb = ColumnStamp(select, 9);
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 10));
      r.blob = V_ArchiveRef(std::make_shared<V_Archive>(data, static_cast<size_t>(sqlite3_column_bytes(select, 10))));
    }
    sqlite3_reset(select);
    return rows;
  }
};

void Select_MultiFind(benchmark::State& state) {
  Filled& f = FilledDatabase();
  V_WorkSpace reader;
  reader.ConnectTo(f.db.db.get());
  for (auto _ : state) {
    V_BenchItem example;
    std::unique_ptr<IStorableSequenz> list(reader.MultiFind(&example, 100, false));
    if (!list || list->GetAnzahl() != kRows) state.SkipWithError("multifind failed");
    benchmark::DoNotOptimize(list.get());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void Select_RawSqlite(benchmark::State& state) {
  Filled& f = FilledDatabase();
  RawReader raw(f.db.File());
  for (auto _ : state) {
    std::vector<PlainRow> rows = raw.Read();
    if (rows.size() != static_cast<size_t>(kRows)) state.SkipWithError("select failed");
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void Find_IdentityMap(benchmark::State& state) {
  Filled& f = FilledDatabase();
  size_t i = 0;
  for (auto _ : state) {
    V_BenchItem probe;
    probe.SetKid(V_ID(f.kids[i]));
    IStorable* found = f.ws.Find(&probe);
    if (found == nullptr) state.SkipWithError("find failed");
    benchmark::DoNotOptimize(found);
    if (++i == f.kids.size()) i = 0;
  }
}

// --- side by side at 1,000, 10,000 and 100,000 rows -------------------------------------------------

Filled& FilledDatabase(int count) {
  static std::map<int, std::unique_ptr<Filled>> databases;
  std::unique_ptr<Filled>& filled = databases[count];
  if (!filled) filled = std::make_unique<Filled>(count);
  return *filled;
}

// The rows a read of every row answers: the library's list and the raw side's plain rows.
struct BothReads {
  std::unique_ptr<IStorableSequenz> list;
  std::vector<PlainRow> rows;
};

// Reads every row of the database of state.range(0) rows on both sides, each iteration; with
// releaseOnly the reads are untimed and only their release is compared.
void ReadAllRows(benchmark::State& state, bool releaseOnly) {
  const int count = static_cast<int>(state.range(0));
  Filled& f = FilledDatabase(count);
  V_WorkSpace reader;
  reader.ConnectTo(f.db.db.get());
  RawReader raw(f.db.File());
  SideBySide sides(state);
  BothReads read;
  auto readList = [&] {
    V_BenchItem example;
    read.list.reset(reader.MultiFind(&example, 100, false));
    if (!read.list || read.list->GetAnzahl() != count) state.SkipWithError("multifind failed");
  };
  auto readRows = [&] {
    read.rows = raw.Read();
    if (read.rows.size() != static_cast<size_t>(count)) state.SkipWithError("select failed");
  };
  auto dropList = [&] { read.list.reset(); };
  auto dropRows = [&] { std::vector<PlainRow>().swap(read.rows); };
  for (auto _ : state) {
    if (releaseOnly) {
      readList();
      readRows();
      sides.Run(dropList, dropRows);
    } else {
      sides.Run(
          [&] {
            readList();
            dropList();
          },
          [&] {
            readRows();
            dropRows();
          });
    }
  }
  sides.Report();
  state.SetItemsProcessed(state.iterations() * count);
}

// MultiFind of every row (the list deleted) beside the raw read (the rows dropped).
void MultiFind_AllRows(benchmark::State& state) { ReadAllRows(state, false); }

// The release of a list of every row (made untimed) beside dropping the raw rows (read untimed).
void Release_List(benchmark::State& state) { ReadAllRows(state, true); }

}  // namespace

BENCHMARK(Insert_Workspace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Insert_RawSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Select_MultiFind)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Select_RawSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Find_IdentityMap)->Unit(benchmark::kNanosecond);
BENCHMARK(MultiFind_AllRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Release_List)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
