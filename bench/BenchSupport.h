// What the benchmark programs share: a temporary folder of their own and a raw SQLite connection
// with the library's file settings.
#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

// A new folder under the system's temporary folder, named after prefix.
inline std::string BenchTempFolder(const char* prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const char* made = ::mkdtemp(buffer.data());
  return made != nullptr ? std::string(made) : std::string("/tmp");
}

// A connection to file with the settings the library uses (WAL, synchronous=FULL, a 4 MiB page
// cache, busy timeout).
inline sqlite3* OpenRaw(const std::string& file) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA cache_size=-4096; PRAGMA busy_timeout=5000", nullptr, nullptr,
               nullptr);
  return raw;
}
