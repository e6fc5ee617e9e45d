// The host program run as a user runs it, for the tests of tests/host: a scratch folder with the
// application path "app", a script of calls run by a new process, and the rows of a table read back
// with SQLite itself.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace orvanhost {

namespace fs = std::filesystem;
using nlohmann::json;

// A temporary folder with the application path "app" below it, removed with the object.
struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "orvan-typed-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    fs::create_directories(path / "app");
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  fs::path path;
};

// The host program run in a scratch folder.
class HostProcess : public ::testing::Test {
 protected:
  // Runs the host on the script (the calls in order) and answers its results; fails the test when
  // the program does not end normally with exit code 0.
  json RunScript(const json& calls) {
    const fs::path script = m_scratch.path / "script.json";
    std::ofstream(script) << calls.dump();
    const fs::path out = m_scratch.path / "out.json";
    const fs::path err = m_scratch.path / "err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = {ORVAN_HOST_PROGRAM, "--app-path", App(), "run", script.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ORVAN_HOST_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    int status = 0;
    if (spawned == 0) ::waitpid(pid, &status, 0);
    std::ostringstream text, errors;
    text << std::ifstream(out).rdbuf();
    errors << std::ifstream(err).rdbuf();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << errors.str();
    return json::parse(text.str(), nullptr, false);
  }

  std::string App() const { return (m_scratch.path / "app").string(); }
  // The database file the rows are read from.
  virtual std::string DbFile() const { return (m_scratch.path / "app" / "typed.db").string(); }

  // Every row of the table as SQLite stores it, in kid order: one line per row, NULL spelled out.
  std::string Rows(const std::string& table) const { return Query("SELECT * FROM \"" + table + "\" ORDER BY 1"); }

  // Every row the query answers: one line per row, each value quoted and followed by "|", NULL
  // spelled out; the engine's message in <...> when the query can't be prepared.
  std::string Query(const std::string& sql) const {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(DbFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
          for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            rows += value != nullptr ? "'" + std::string(value, sqlite3_column_bytes(statement, i)) + "'" : "NULL";
            rows += "|";
          }
          rows += "\n";
        }
      } else {
        rows = std::string("<") + sqlite3_errmsg(db) + ">";
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
  }

 public:
  static json Open() { return {{"service", 14}, {"request", {{"s_conname", "typed.db"}, {"u_id", {{"$kid", 1}}}}}}; }
  static json Call(int service, json request = json::object()) {
    return {{"service", service}, {"request", std::move(request)}};
  }
  static bool Ok(const json& result) { return result["reply"]["service_data"]["b_ret"] == true; }

 protected:
  ScratchFolder m_scratch;
};

}  // namespace orvanhost
