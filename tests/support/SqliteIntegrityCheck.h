// PRAGMA integrity_check of an SQLite file, as SQLite itself answers it ("ok" for a sound file).
#pragma once

#include <sqlite3.h>

#include <string>

namespace orvantest {

inline std::string SqliteIntegrityCheck(const std::string& file) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      answer = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return answer;
}

}  // namespace orvantest
