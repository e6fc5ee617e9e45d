// A database of its own on the PostgreSQL test server that ORVAN_TEST_PG names (a libpq connection
// string; scripts/test.sh starts the server and sets it), made for one test and dropped after it.
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace orvantest {

// The test server's connection string, or null when none is named.
inline const char* PgTestServer() {
  const char* info = std::getenv("ORVAN_TEST_PG");
  return info != nullptr && *info != '\0' ? info : nullptr;
}

class PgTestDatabase {
 public:
  // prefix: the start of the database's name (letters, digits, _).
  explicit PgTestDatabase(const std::string& prefix) {
    if (PgTestServer() == nullptr) return;
    static std::atomic<int> made{0};
    m_name = prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(++made);
    if (Run("CREATE DATABASE " + m_name)) m_conninfo = std::string(PgTestServer()) + " dbname=" + m_name;
  }
  ~PgTestDatabase() {
    if (!m_conninfo.empty()) Run("DROP DATABASE " + m_name + " WITH (FORCE)");
  }
  PgTestDatabase(const PgTestDatabase&) = delete;
  PgTestDatabase& operator=(const PgTestDatabase&) = delete;

  // The connection string of the made database; empty when it could not be made.
  const std::string& ConnInfo() const { return m_conninfo; }

 private:
  // Runs a statement on the server's own database (CREATE and DROP DATABASE can't run in the made one).
  static bool Run(const std::string& sql) {
    PGconn* c = PQconnectdb(PgTestServer());
    bool ok = PQstatus(c) == CONNECTION_OK;
    if (ok) {
      PGresult* r = PQexec(c, sql.c_str());
      ok = PQresultStatus(r) == PGRES_COMMAND_OK;
      if (!ok) ADD_FAILURE() << "server statement failed: " << PQresultErrorMessage(r) << " [" << sql << "]";
      PQclear(r);
    } else {
      ADD_FAILURE() << "no test server: " << PQerrorMessage(c);
    }
    PQfinish(c);
    return ok;
  }

  std::string m_name;
  std::string m_conninfo;
};

}  // namespace orvantest
