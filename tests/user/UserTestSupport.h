// What the user tests share: a fresh application directory per test (the process's application path
// points to it while the test runs), "system.ini" written into it, a database of the user's backend
// (an SQLite file in the directory, or a database of its own on the PostgreSQL test server), and the
// lock entries another process or machine would have left.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "../support/PgTestDatabase.h"
#include "../support/SleeperProcess.h"
#include "dbl/VLockStorage.h"
#include "kernel/VKernel.h"
#include "uil/VApplication.h"

namespace user_test {

namespace fs = std::filesystem;

class AppDir {
 public:
  AppDir() {
    char pattern[] = "/tmp/orvan-user-XXXXXX";
    if (::mkdtemp(pattern) != nullptr) m_path = pattern;
    V_Application::SetAppPath(V_LStringW::FromUtf8(m_path.string()));
  }
  ~AppDir() {
    V_Application::SetAppPath(V_LStringW());
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  AppDir(const AppDir&) = delete;
  AppDir& operator=(const AppDir&) = delete;
  const fs::path& Path() const { return m_path; }
  V_LStringW WPath() const { return V_LStringW::FromUtf8(m_path.string()); }
  void WriteSystemIni(const std::string& content) const { std::ofstream(m_path / "system.ini") << content; }
  std::string LockFile() const { return (m_path / "UserLck_STDGLAS").string(); }

 private:
  fs::path m_path;
};

// The backends of the lock tests: "file" (the lock file; the database an SQLite file), "sqlite" and
// "postgres" (the lock table there).
inline ::testing::internal::ParamGenerator<std::string> LockStores() {
  return ::testing::Values(std::string("file"), std::string("sqlite"), std::string("postgres"));
}

// The database a test's requests name: an SQLite file in the application directory, or a database on
// the PostgreSQL test server.
class TestDatabase {
 public:
  explicit TestDatabase(bool postgres) {
    if (postgres) m_pg = std::make_unique<orvantest::PgTestDatabase>("orvan_user");
  }
  static bool Available(bool postgres) { return !postgres || orvantest::PgTestServer() != nullptr; }
  V_LStringW ConName() const { return m_pg ? V_LStringW::FromUtf8(m_pg->ConnInfo()) : V_LStringW(L"users.db"); }

 private:
  std::unique_ptr<orvantest::PgTestDatabase> m_pg;
};

inline V_LockHolder Holder(const std::wstring& pid, std::int64_t start, const std::wstring& host = L"") {
  V_LockHolder h = V_LockHolder::ThisProcess();
  h.processId = V_LStringW(pid);
  h.startTime = start;
  if (!host.empty()) {
    h.hostName = V_LStringW(host);
    h.bootId = V_LStringW(L"boot-of-" + host);
  }
  h.session = V_LStringW();
  return h;
}

inline V_Lock* MakeLock(bool write, std::int64_t user, const V_LockHolder& holder, int mode = V_Lock::kNew) {
  auto* lock = new V_TableLock(L"GLAS", write, V_ID(user), holder);
  lock->SetUpdateMode(mode);
  return lock;
}

// A live holder of another process.
struct Sleeper : orvantest::Sleeper {
  V_LockHolder AsHolder() const { return Holder(std::to_wstring(pid), start); }
};

}  // namespace user_test
