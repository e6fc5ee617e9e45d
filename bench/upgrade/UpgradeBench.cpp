// The upgrade at 1,000 and 10,000 products and glasses, each figure beside the same work done on raw
// SQLite in the same run (SideBySide):
// - the whole schema chain (34 steps through the agent) beside the statements the chain ran, replayed
//   on a copy of the same database, each step's statements in one transaction;
// - one table copy (the glasses' table, through the agent's copy primitive in one table change)
//   beside the same statements in one transaction;
// - the build-up-text data step beside reading the products' panes and cavities, making the texts
//   and updating the rows in one transaction.
// The time per row (lib_s_per_row) at 10,000 against 1,000 shows whether a step grows faster than
// its rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "OldestDatabase.h"
#include "SideBySide.h"
#include "dbl/DBL.h"
#include "dbl/VDbValueCodec.h"
#include "dbl/VTableChange.h"
#include "fnd/VError.h"
#include "upgrade/VGlasUpgradeAgent.h"
#include "upgrade/VGlasUpgradeHistory.h"

namespace {

namespace fs = std::filesystem;

// TemplateOf records and WholeSchemaChain replays along this one array, so statements[k] of a
// template belongs to step k here. The steps build on each other: each one finds the tables as the
// steps before it left them, so the order matters.
const wchar_t* const kSchemaChain[] = {
    L"Upgrade_glas_DBVersion2000_2001", L"Upgrade_glas_DBVersion2001_2002", L"Upgrade_glas_DBVersion2002_2003",
    L"Upgrade_glas_DBVersion2003_2004", L"Upgrade_glas_DBVersion2004_2005", L"Upgrade_glas_DBVersion2005_2006",
    L"Upgrade_glas_DBVersion2006_2007", L"Upgrade_glas_DBVersion2007_2008", L"Upgrade_glas_DBVersion2009_2010",
    L"Upgrade_glas_DBVersion2010_2011", L"Upgrade_glas_DBVersion2011_2012", L"Upgrade_glas_DBVersion2012_2013",
    L"Upgrade_glas_DBVersion2013_2014", L"Upgrade_glas_DBVersion2014_2015", L"Upgrade_glas_DBVersion2015_2016",
    L"Upgrade_glas_DBVersion2017_2018", L"Upgrade_glas_DBVersion2018_2019", L"Upgrade_glas_DBVersion2019_2020",
    L"Upgrade_glas_DBVersion2020_2021", L"Upgrade_glas_DBVersion2200_2201", L"Upgrade_glas_DBVersion2400_2401",
    L"Upgrade_glas_DBVersion2450_2451", L"Upgrade_glas_DBVersion2451_2452", L"Upgrade_glas_DBVersion2452_2453",
    L"Upgrade_glas_DBVersion2550_2551", L"Upgrade_glas_DBVersion2551_2552", L"Upgrade_glas_DBVersion2600_2601",
    L"Upgrade_glas_DBVersion3250_3251", L"Upgrade_glas_DBVersion3251_3252", L"Upgrade_glas_DBVersion3400_3401",
    L"Upgrade_glas_DBVersion3500_3501", L"Upgrade_glas_DBVersion3501_3502", L"Upgrade_glas_DBVersion3502_3503",
    L"Upgrade_glas_DBVersion3900_3901"};

std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }

// A failing statement is printed, with its first 200 characters, and the run goes on; nothing is
// thrown or returned. The message stays null when all went well, and sqlite3_free takes null.
void Exec(sqlite3* raw, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::fprintf(stderr, "raw: %s in %s\n", message != nullptr ? message : "?", sql.substr(0, 200).c_str());
  }
  sqlite3_free(message);
}

// The system's text as SQLite runs it: without the owner qualifier (outside literals, as the
// library's backend drops it).
std::string Unqualified(const std::string& text) {
  std::string out;
  bool literal = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A quote doubled inside a literal flips the flag twice, so the scan is still inside the
    // literal after it.
    if (text[i] == '\'') literal = !literal;
    if (!literal && text.compare(i, 6, "\"dbo\".") == 0) {
      // The qualifier has six characters: five are skipped here and the sixth by the loop's own
      // ++i. INSERT INTO "dbo"."T" becomes INSERT INTO "T", while the same six characters between
      // single quotes stay.
      i += 5;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

// A database opened by the library with a workspace.
struct Library {
  explicit Library(const std::string& file) {
    db.reset(VCreateDataBase());
    db->Open(V_DbValueCodec::FromUtf8(file), V_LStringW(), V_LStringW(), true);
    ws = std::make_unique<V_WorkSpace>();
    ws->SetCurUser(V_ID(1));
    // The workspace gets a plain pointer to the database, so the database must be open before this
    // call and must outlive the connection.
    ws->ConnectTo(db.get());
  }
  ~Library() {
    // Taken down in the reverse order of the constructor: the workspace lets go of the database
    // before that is closed. Callers rely on this to have the file free for copying or for a raw
    // connection once the Library is gone.
    ws->DisConnect();
    ws.reset();
    db->Close();
  }
  std::unique_ptr<IDataBase> db;
  std::unique_ptr<V_WorkSpace> ws;
};

// Sends the step's name as the only item of a request and takes the step as done only when the
// reply's first item is a value reading "1". No reply, or a first item of another type, counts as
// failure. The reply belongs to this function and is freed on return.
bool SchemaStep(Library& lib, const wchar_t* step) {
  V_Error error;
  V_ExchangeItemClass request(L"request");
  request.AddItem(new V_ExchangeValue(L"upgrade_step", X_String(step)));
  IDataBase* connection = lib.db.get();
  std::unique_ptr<V_ExchangeItemClass> reply(
      V_GlasUpgradeAgent::Instance()->UpgradeStructureStep(&request, error, connection, lib.ws.get()));
  const auto* value = reply ? dynamic_cast<const V_ExchangeValue*>(reply->GetAt(0)) : nullptr;
  return value != nullptr && Utf8(value->GetValue().ToString()) == "1";
}

// The rows of the glasses' and products' tables multiplied to about n with raw SQL (new kids and
// short names; every other value as the generator wrote it).
void Multiply(const std::string& file, int n) {
  // Each source row is joined with the numbers 1 to n / 3 - 1 and inserted again beside the
  // original. With three rows in a table, n = 1000 gives 332 numbers, so 3 + 3 * 332 = 999 rows; n
  // = 10000 gives 9999. The recursion starts with 1 whatever n is, so one round of copies is made
  // even for a very small n.
  sqlite3* raw = OpenRaw(file);
  Exec(raw, "BEGIN IMMEDIATE");
  for (const char* table : {"GLAS_GLAS", "GLAS_GLASPRODUKT"}) {
    std::vector<std::string> columns;
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(raw, (std::string("SELECT name FROM pragma_table_info('") + table + "')").c_str(), -1, &info,
                       nullptr);
    while (sqlite3_step(info) == SQLITE_ROW) columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
    sqlite3_finalize(info);
    std::string names, values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::string& c = columns[i];
      names += (i > 0 ? ", " : "") + c;
      const bool shortName = c.size() > 8 && c.compare(c.size() - 8, 8, "_KURZBEZ") == 0;
      // The first column is taken to be the kid. Kid 7 in round 2 becomes 2000007, which stays
      // unique as long as the source kids are below 1000000. A column ending in _KURZBEZ gets the
      // round appended, so "AB" becomes "AB2"; the other columns are copied as they are.
      values += (i > 0 ? ", " : "") + (i == 0 ? c + " + n.i * 1000000" : shortName ? c + " || n.i" : c);
    }
    Exec(raw, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(n / 3 - 1) +
                  ") INSERT INTO " + table + " (" + names + ") SELECT " + values + " FROM " + table + ", n");
  }
  Exec(raw, "COMMIT");
  sqlite3_close(raw);
}

// Only the main file is copied, so the source must have been closed first: changes still in its
// write-ahead log would be missing. Side files left beside the target belong to its former content
// and must not meet the new file, so they go first; removing a file that isn't there is no error.
void CopyDatabase(const std::string& from, const std::string& to) {
  for (const char* suffix : {"-wal", "-shm"}) fs::remove(to + suffix);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The oldest database with n products and glasses, made once per n; and, once per n, the
// statements the whole chain runs on it, step by step.
struct Template {
  std::string oldest;
  std::string current;  // the same after the schema chain
  // One list per step of kSchemaChain, in its order; a step that ran nothing keeps an empty list.
  std::vector<std::vector<std::string>> statements;
};

// Making a template is slow, so it happens on the first call for an n, outside the timed parts.
// The returned reference stays valid when another n is added later, since a std::map does not move
// its elements.
const Template& TemplateOf(int n) {
  static std::map<int, Template> made;
  auto found = made.find(n);
  if (found != made.end()) return found->second;
  Template& t = made[n];
  const std::string folder = BenchTempFolder("orvan-upgrade-bench");
  t.oldest = folder + "/oldest.db";
  t.current = folder + "/current.db";
  {
    V_Error error;
    V_ErrorHandlerCookie cookie(&error);
    Library lib(t.oldest);
    // The first callback answers 3 for every name it is asked about; the n / 3 in Multiply rests
    // on this number and has to change with it.
    if (!orvan_oldest::MakeOldestDatabase(
            *lib.db, [](const std::wstring&) { return 3; }, [](const std::wstring&, int) {})) {
      std::fprintf(stderr, "the oldest database could not be made: %s\n", Utf8(error.ToText()).c_str());
    }
  }
  // The block above has closed the library's connection by now, so the raw connection has the file
  // to itself.
  Multiply(t.oldest, n);
  CopyDatabase(t.oldest, t.current);
  {
    V_Error error;
    V_ErrorHandlerCookie cookie(&error);
    Library lib(t.current);
    for (const wchar_t* step : kSchemaChain) {
      std::vector<std::string>& ran = t.statements.emplace_back();
      // The hook writes through a reference into t.statements, whose elements may move at the next
      // emplace_back. It is therefore set anew for each step, after the new list is in place and
      // before the step runs.
      V_GlasUpgradeAgent::SetStatementHook([&](const V_LStringW& text) { ran.push_back(Unqualified(Utf8(text))); });
      if (!SchemaStep(lib, step)) std::fprintf(stderr, "%s failed\n", Utf8(step).c_str());
    }
    // Without this the hook would outlive the list it refers to, and the later timed runs would
    // also pay for recording.
    V_GlasUpgradeAgent::SetStatementHook(nullptr);
  }
  return t;
}

void Rows(benchmark::State& state, double rows, SideBySide& sides) {
  sides.Report();
  state.counters["rows"] = rows;
  // The counter is rows over time, inverted to time over rows. The time is summed over the
  // iterations, so the rows are multiplied by their number: 1000 rows in 5 iterations taking 2 s
  // together give 2 / 5000 = 0.0004 s per row.
  state.counters["lib_s_per_row"] =
      benchmark::Counter(rows * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void WholeSchemaChain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Template& t = TemplateOf(n);
  const std::string folder = fs::path(t.oldest).parent_path().string();
  SideBySide sides(state);
  for (auto _ : state) {
    // The chain changes the schema and can't run twice on one file, so both sides start each
    // iteration from a new copy of the oldest database. Copying and opening stay outside
    // sides.Run.
    CopyDatabase(t.oldest, folder + "/lib.db");
    CopyDatabase(t.oldest, folder + "/raw.db");
    auto lib = std::make_unique<Library>(folder + "/lib.db");
    sqlite3* raw = OpenRaw(folder + "/raw.db");
    // The setting holds for one connection only, so each new one needs it. With it, renaming a
    // table leaves the mentions of the old name in views and triggers alone.
    Exec(raw, "PRAGMA legacy_alter_table=ON");
    sides.Run(
        [&] {
          for (const wchar_t* step : kSchemaChain) SchemaStep(*lib, step);
        },
        [&] {
          for (const auto& step : t.statements) {
            // A step without statements would otherwise add the cost of an empty transaction to
            // the raw side.
            if (step.empty()) continue;
            Exec(raw, "BEGIN IMMEDIATE");
            for (const std::string& sql : step) Exec(raw, sql);
            Exec(raw, "COMMIT");
          }
        });
    sqlite3_close(raw);
    lib.reset();
  }
  // Twice n, because both the glasses' and the products' table hold about n rows.
  Rows(state, 2.0 * n, sides);
}

void OneTableCopy(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Template& t = TemplateOf(n);
  const std::string folder = fs::path(t.oldest).parent_path().string();
  V_GlasUpgradeAgent* agent = V_GlasUpgradeAgent::Instance();
  SideBySide sides(state);
  for (auto _ : state) {
    CopyDatabase(t.oldest, folder + "/lib.db");
    CopyDatabase(t.oldest, folder + "/raw.db");
    auto lib = std::make_unique<Library>(folder + "/lib.db");
    // The definition has to describe the table as this database holds it, so it is made for the
    // version read here. The same number goes to Commit.
    const int version = lib->db->GetTableVersion(L"GLAS_GLAS");
    std::unique_ptr<V_DataContainerDef> def(V_GlasUpgradeHistory::CreateDefinition(L"GLAS_GLAS", version));
    V_ColumnDef column(L"GGL_BENCH", AT_Int32, 0);
    // The rows already in the table have no value for the new column, so it has to allow null.
    column.SetAllowsNull(true);
    const V_LStringW after = def->GetColDef(def->GetSize() - 1)->GetColName();
    std::vector<std::string> ran;
    V_GlasUpgradeAgent::SetStatementHook([&](const V_LStringW& text) { ran.push_back(Unqualified(Utf8(text))); });
    sqlite3* raw = OpenRaw(folder + "/raw.db");
    Exec(raw, "PRAGMA legacy_alter_table=ON");
    // Takes lib by reference: after lib is replaced below, the same lambda works on the fresh
    // copy. Commit is reached only when the copy succeeded.
    auto libSide = [&] {
      V_TableChange change(lib->db.get(), L"GLAS_GLAS");
      if (!agent->AddColumnByTableCopy(def.get(), after, &column, lib->ws.get()) || !change.Commit(version)) {
        std::fprintf(stderr, "the table copy failed\n");
      }
    };
    libSide();  // the statements it runs, for the raw side; then both sides on fresh copies
    // The timed run calls libSide again; with the hook still set, it would append the statements
    // to ran a second time and the raw side would replay them twice.
    V_GlasUpgradeAgent::SetStatementHook(nullptr);
    lib.reset();
    CopyDatabase(t.oldest, folder + "/lib.db");
    lib = std::make_unique<Library>(folder + "/lib.db");
    sides.Run(libSide, [&] {
      Exec(raw, "BEGIN IMMEDIATE");
      for (const std::string& sql : ran) Exec(raw, sql);
      Exec(raw, "COMMIT");
    });
    sqlite3_close(raw);
    lib.reset();
  }
  Rows(state, n, sides);
}

// The text the data step makes, from the stored thicknesses.
std::string AufbauText(int panes, const double* d) {
  // One decimal, with a closing ".0" dropped: 16.0 gives "16" and 4.76 gives "4.8".
  auto number = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
  };
  std::string text = number(d[0]);
  // Panes and cavities alternate, so p panes make 2p - 1 parts: 1, 5 and 7 for one, three and four
  // panes. Every other number, 0 included, is taken as two panes with 3 parts; 4, 16 and 4 then
  // give "4-16-4". Four panes read all seven values of d.
  const int parts = panes == 1 ? 1 : panes == 3 ? 5 : panes == 4 ? 7 : 3;
  for (int i = 1; i < parts; ++i) text += "-" + number(d[i]);
  return text;
}

void DataStepProduktAufbau(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Template& t = TemplateOf(n);
  const std::string folder = fs::path(t.oldest).parent_path().string();
  // One copy per side serves all iterations: the raw side writes only the text and the date and
  // never the thicknesses it reads, so each pass has the same work to do.
  CopyDatabase(t.current, folder + "/data.db");
  CopyDatabase(t.current, folder + "/dataraw.db");
  sqlite3* raw = OpenRaw(folder + "/dataraw.db");
  SideBySide sides(state);
  for (auto _ : state) {
    auto lib = std::make_unique<Library>(folder + "/data.db");
    sides.Run([&] { V_GlasUpgradeAgent::Instance()->UpgradeData_GlasProduktCreateProduktAufbau(2000, lib->ws.get()); },
              [&] {
                Exec(raw, "BEGIN IMMEDIATE");
                sqlite3_stmt* read = nullptr;
                sqlite3_prepare_v2(raw,
                                   "SELECT GGP_ID, GGP_PRODUKTAUFBAUART, GGP_SCHEIBE1_DICKE, GGP_SZR1_DICKE, "
                                   "GGP_SCHEIBE2_DICKE, GGP_SZR2_DICKE, GGP_SCHEIBE3_DICKE, GGP_SZR3_DICKE, "
                                   "GGP_SCHEIBE4_DICKE FROM GLAS_GLASPRODUKT",
                                   -1, &read, nullptr);
                sqlite3_stmt* write = nullptr;
                sqlite3_prepare_v2(raw,
                                   "UPDATE GLAS_GLASPRODUKT SET GGP_PRODUKTAUFBAU = ?1, GGP_MODDATE = ?2 WHERE GGP_ID = ?3",
                                   -1, &write, nullptr);
                while (sqlite3_step(read) == SQLITE_ROW) {
                  double d[7];
                  // The thicknesses follow the kid and the build-up kind in the query, in the
                  // order pane, cavity, pane, so result columns 2 to 8 land in d[0] to d[6].
                  // SQLite gives 0.0 for a null.
                  for (int i = 0; i < 7; ++i) d[i] = sqlite3_column_double(read, i + 2);
                  const std::string text = AufbauText(sqlite3_column_int(read, 1), d);
                  // SQLite has to copy this text, because the string ends with the loop pass while
                  // the binding stays; the date is a literal and needs no copy.
                  sqlite3_bind_text(write, 1, text.c_str(), -1, SQLITE_TRANSIENT);
                  sqlite3_bind_text(write, 2, "2026-12-29 12:00:00.000", -1, SQLITE_STATIC);
                  sqlite3_bind_int64(write, 3, sqlite3_column_int64(read, 0));
                  sqlite3_step(write);
                  // A statement that has been stepped takes new bindings only after a reset.
                  sqlite3_reset(write);
                }
                sqlite3_finalize(read);
                sqlite3_finalize(write);
                Exec(raw, "COMMIT");
              });
    lib.reset();
  }
  sqlite3_close(raw);
  Rows(state, n, sides);
}

}  // namespace

// The iteration counts are fixed, so the framework doesn't repeat a benchmark to find a count of
// its own; with copies of the database made around the timed work, that would take long.
BENCHMARK(WholeSchemaChain)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(OneTableCopy)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(DataStepProduktAufbau)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
