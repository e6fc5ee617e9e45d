// The host program `orvan` as a separate process, against SQLite itself, side by side:
//
// - HostInserts/N: `orvan run SCRIPT` of a script that opens a new database (service 14), registers
//   the tables (17) and inserts N standard products (class 22, service 23), each call its own
//   transaction. Raw: the same N rows inserted by SQLite into a database the host made with services
//   14 and 17 alone (untimed), with the same settings (WAL, synchronous=FULL), one prepared INSERT
//   and one prepared time-stamp upsert, both in one transaction per row. "host_base_ms" is the
//   host's run of services 14 and 17 alone: what starting, loading and opening cost; "host_open_ms"
//   its run of service 14 alone on that database once it holds the rows (start, load, open). Targets: at
//   most 1.5 times raw; 10,000 rows at most 11 times 1,000.
// - HostList/N: `orvan run SCRIPT` of a script that opens a database of N standard products and
//   lists them (service 19, class 22) to its output (a file), beside `sqlite3 -json FILE "SELECT *
//   FROM GLAS_GLASUSERPRODUKT"` writing to a file too. Both are processes of their own, run five
//   times in turn: the fastest wall time of each, and the largest peak resident memory from wait4's
//   resource usage ("host_peak_kb", "sqlite_peak_kb", "host_bytes_per_row": the peak over the rows).
//   "host_base_peak_kb" is the host's peak opening the same database (14, 17) without the list, and
//   "list_bytes_per_row" what the list adds to it, per row. Targets: at most 2 times `sqlite3 -json`;
//   at most 1 KB per row.
//
// HostInserts up to 10,000 rows runs five times in turn per size (fastest of each side), 100,000
// once (the runs are long); compare two runs on a busy machine.
// ORVAN_BENCH_HOST names another host program to measure (an earlier build, say).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

std::string TempFolder() { return BenchTempFolder("hostbench"); }

struct Folder {
  std::string path = TempFolder();
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

// What a finished child process used.
struct Run {
  bool ok = false;
  double seconds = 0;
  long peakKb = 0;  // ru_maxrss
};

// Runs program with arguments, standard output into outFile, and waits for it.
Run Spawn(const std::vector<std::string>& argv, const std::string& outFile) {
  Run run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out >= 0) {
      ::dup2(out, STDOUT_FILENO);
      ::close(out);
    }
    ::unsetenv("ORVAN_DEBUG");
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  if (pid < 0) return run;
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.peakKb = usage.ru_maxrss;
  return run;
}

// The host program: the one built beside this benchmark, or ORVAN_BENCH_HOST when set (so that two
// builds can be put side by side on the same machine in one sitting).
std::string HostProgram() {
  const char* other = std::getenv("ORVAN_BENCH_HOST");
  return other != nullptr && *other != '\0' ? std::string(other) : std::string(ORVAN_HOST_PROGRAM);
}

Run RunHost(const Folder& folder, const std::string& script) {
  return Spawn({HostProgram(), "run", script}, folder / "host-out.json");
}

// Service 14 on host.db in folder; with service 17 after it.
std::string OpenCall(const Folder& folder) {
  return "{\"service\": 14, \"request\": {\"s_conname\": \"host.db\", \"s_apppath\": \"" + folder.path +
         "\", \"u_id\": {\"$kid\": 7}}}";
}
std::string OpenCalls(const Folder& folder) { return OpenCall(folder) + ",\n{\"service\": 17, \"request\": {}}"; }

// The values of product i, the same on both sides.
struct Product {
  std::string kurzBez, langBez, bezeichnungT;
  bool aktiv;
  long long gruppe, vorlage;
};

Product ProductOf(int i) {
  return Product{"K" + std::to_string(100000 + i),
                 "Isolierglas Zweifach " + std::to_string(i) + " W\xc3\xa4rmeschutz",
                 "Standardprodukt " + std::to_string(i),
                 i % 2 == 0,
                 500 + i % 10,
                 90000 + i};
}

void WriteScript(const std::string& path, const std::string& calls) {
  std::ofstream out(path);
  out << "[\n" << calls << "\n]\n";
}

std::string InsertCalls(int count) {
  std::string calls;
  for (int i = 0; i < count; ++i) {
    const Product p = ProductOf(i);
    calls += ",\n{\"service\": 23, \"request\": {\"classnr\": 22, \"bo\": {\"kurzbez\": \"" + p.kurzBez +
             "\", \"langbez\": \"" + p.langBez + "\", \"bezeichnungt\": \"" + p.bezeichnungT +
             "\", \"aktiv\": " + (p.aktiv ? "true" : "false") +
             ", \"id_produktgruppe\": {\"$kid\": " + std::to_string(p.gruppe) +
             "}, \"id_produktvorlage\": {\"$kid\": " + std::to_string(p.vorlage) + "}}}}";
  }
  return calls;
}

std::string Stamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  const long ms =
      static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  struct tm local {};
  ::localtime_r(&secs, &local);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03ld", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ms);
  return text;
}

void BindText(sqlite3_stmt* s, int p, const std::string& text) {
  sqlite3_bind_text(s, p, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Inserts products first .. first+count-1 into file; each in a transaction of its own with the
// table's time-stamp upsert when `each` is true, else all in one. False when a statement failed.
bool RawInserts(const std::string& file, int first, int count, bool each) {
  sqlite3* raw = OpenRaw(file);
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* stamp = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_prepare_v2(raw,
                     "INSERT INTO \"GLAS_GLASUSERPRODUKT\" (\"GUP_ID\", \"GUP_MODDATE\", \"GUP_MODUSER\", "
                     "\"GUP_KURZBEZ\", \"GUP_LANGBEZ\", \"GUP_BEZEICHNUNGT\", \"GUP_AKTIV\", \"GUP_IDPRODUKTGRUPPE\", "
                     "\"GUP_IDPRODUKTVORLAGE\") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                     -1, &insert, nullptr);
  sqlite3_prepare_v2(raw,
                     "INSERT INTO \"GLAS_TABLETIMESTAMP\" (\"GTT_ID\", \"GTT_MODDATE\", \"GTT_MODUSER\", "
                     "\"GTT_TABLENAME\", \"GTT_TABLETIME\") VALUES (?1, ?2, ?3, ?4, ?2) ON CONFLICT(\"GTT_TABLENAME\") "
                     "DO UPDATE SET \"GTT_MODDATE\" = excluded.\"GTT_MODDATE\", \"GTT_MODUSER\" = "
                     "excluded.\"GTT_MODUSER\", \"GTT_TABLETIME\" = excluded.\"GTT_TABLETIME\"",
                     -1, &stamp, nullptr);
  sqlite3_prepare_v2(raw, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(raw, "COMMIT", -1, &commit, nullptr);
  bool ok = insert != nullptr && stamp != nullptr && begin != nullptr && commit != nullptr;
  auto run = [&ok](sqlite3_stmt* s) {
    if (sqlite3_step(s) != SQLITE_DONE) ok = false;
    sqlite3_reset(s);
  };
  if (!each) run(begin);
  for (int i = first; ok && i < first + count; ++i) {
    const Product p = ProductOf(i);
    const std::string now = Stamp();
    if (each) run(begin);
    sqlite3_bind_int64(insert, 1, 9000000000000LL + i);
    BindText(insert, 2, now);
    sqlite3_bind_int64(insert, 3, 7);
    BindText(insert, 4, p.kurzBez);
    BindText(insert, 5, p.langBez);
    BindText(insert, 6, p.bezeichnungT);
    sqlite3_bind_int(insert, 7, p.aktiv ? 1 : 0);
    sqlite3_bind_int64(insert, 8, p.gruppe);
    sqlite3_bind_int64(insert, 9, p.vorlage);
    run(insert);
    if (each) {
      sqlite3_bind_int64(stamp, 1, 8000000000000LL);
      BindText(stamp, 2, now);
      sqlite3_bind_int64(stamp, 3, 7);
      BindText(stamp, 4, "GLAS_GLASUSERPRODUKT");
      run(stamp);
      run(commit);
    }
  }
  if (!each) run(commit);
  for (sqlite3_stmt* s : {insert, stamp, begin, commit}) sqlite3_finalize(s);
  sqlite3_close_v2(raw);
  return ok;
}

// A new database made by the host (services 14 and 17) in folder; the host's run.
Run MakeDatabase(const Folder& folder) {
  WriteScript(folder / "open.json", OpenCalls(folder));
  return RunHost(folder, folder / "open.json");
}

// How many times each side of a short figure runs in turn (the fastest run counts).
constexpr int kRounds = 5;

void HostInserts(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  double host = 0, raw = 0, base = 0, open = 0;
  // Up to 10,000 rows each side runs kRounds times in turn and the fastest run counts (the disk's
  // share of a commit varies with what else the machine does); 100,000 rows run once.
  const int rounds = count <= 10000 ? kRounds : 1;
  for (auto _ : state) {
    double hostBest = 0, rawBest = 0, baseBest = 0, openBest = 0;
    for (int round = 0; round < rounds; ++round) {
      Folder lib;
      WriteScript(lib / "inserts.json", OpenCalls(lib) + InsertCalls(count));
      const Run run = RunHost(lib, lib / "inserts.json");
      Folder other;
      const Run made = MakeDatabase(other);
      const auto start = std::chrono::steady_clock::now();
      const bool rawOk = RawInserts(other / "host.db", 0, count, true);
      const double rawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      WriteScript(other / "reopen.json", OpenCall(other));
      const Run reopened = RunHost(other, other / "reopen.json");
      if (!run.ok || !made.ok || !rawOk || !reopened.ok) state.SkipWithError("a run failed");
      hostBest = round == 0 ? run.seconds : std::min(hostBest, run.seconds);
      rawBest = round == 0 ? rawSeconds : std::min(rawBest, rawSeconds);
      baseBest = round == 0 ? made.seconds : std::min(baseBest, made.seconds);
      openBest = round == 0 ? reopened.seconds : std::min(openBest, reopened.seconds);
    }
    host += hostBest;
    raw += rawBest;
    base += baseBest;
    open += openBest;
    state.SetIterationTime(hostBest);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["raw_ms"] = raw / n * 1e3;
  state.counters["ratio"] = raw > 0 ? host / raw : 0;
  state.counters["host_base_ms"] = base / n * 1e3;
  state.counters["host_open_ms"] = open / n * 1e3;
  state.SetItemsProcessed(state.iterations() * count);
}

void HostList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Folder folder;
  if (!MakeDatabase(folder).ok || !RawInserts(folder / "host.db", 0, count, false)) {
    state.SkipWithError("the database was not made");
    return;
  }
  WriteScript(folder / "list.json", OpenCalls(folder) + ",\n{\"service\": 19, \"request\": {\"classnr\": 22}}");
  double host = 0, raw = 0;
  long hostPeak = 0, rawPeak = 0, basePeak = 0;
  for (auto _ : state) {
    // Each side kRounds times, in turn; the fastest run of each counts (a busy machine only ever
    // slows a run down), the peak memory is the largest.
    double hostBest = 0, rawBest = 0;
    for (int round = 0; round < kRounds; ++round) {
      const Run run = RunHost(folder, folder / "list.json");
      const Run cli = Spawn({"sqlite3", "-json", folder / "host.db", "SELECT * FROM GLAS_GLASUSERPRODUKT"},
                            folder / "sqlite-out.json");
      const auto listed = std::filesystem::file_size(folder / "host-out.json");
      if (!run.ok || !cli.ok || listed < static_cast<std::uintmax_t>(count) * 100) state.SkipWithError("a run failed");
      hostBest = round == 0 ? run.seconds : std::min(hostBest, run.seconds);
      rawBest = round == 0 ? cli.seconds : std::min(rawBest, cli.seconds);
      hostPeak = std::max(hostPeak, run.peakKb);
      rawPeak = std::max(rawPeak, cli.peakKb);
      // The host's own size on that database without the list: started, loaded, opened (14, 17).
      const Run opened = RunHost(folder, folder / "open.json");
      if (!opened.ok) state.SkipWithError("a run failed");
      basePeak = std::max(basePeak, opened.peakKb);
    }
    host += hostBest;
    raw += rawBest;
    state.SetIterationTime(hostBest);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["raw_ms"] = raw / n * 1e3;
  state.counters["ratio"] = raw > 0 ? host / raw : 0;
  state.counters["host_peak_kb"] = static_cast<double>(hostPeak);
  state.counters["sqlite_peak_kb"] = static_cast<double>(rawPeak);
  state.counters["host_bytes_per_row"] = static_cast<double>(hostPeak) * 1024.0 / count;
  state.counters["host_base_peak_kb"] = static_cast<double>(basePeak);
  state.counters["list_bytes_per_row"] = static_cast<double>(hostPeak - basePeak) * 1024.0 / count;
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(HostInserts)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(HostList)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
