// The PostgreSQL backend, on libpq: one database of a server, reached by a connection string (a
// URI "postgresql://..." or key/value pairs "host=... dbname=..."). Tables, views and the layer's
// own tables live in the schema "dbo", made when missing; every connection runs with
// search_path = dbo, so that text written with and without the owner "dbo". reaches them alike.
//
// Names: PostgreSQL folds unquoted names to lower case, the system writes table names quoted
// ("dbo"."GLAS_X") and column names both quoted (from the definitions) and unquoted (in view
// statements). The dialect folds every double-quoted name to lower case (ASCII letters) before the
// server sees the text, so every name is stored in lower case and every spelling reaches it: names
// are case-insensitive, as they are on SQLite. Result column names come back in lower case.
//
// Stored forms: kid BIGINT, string VARCHAR(n)/TEXT (UTF-8), int and yes/no INTEGER, double DOUBLE
// PRECISION, currency BIGINT (1/10000 units), timestamp TEXT "YYYY-MM-DD HH:MM:SS.mmm" (the form the
// SQLite backend stores: it sorts and compares as text the same way on both), blob BYTEA. A text
// holding the character NUL is refused: PostgreSQL can't store it.
//
// Values are parameters of the extended protocol, each statement prepared once per connection and
// kept by its text. A write transaction takes the database's writer lock (an advisory lock) at once,
// waiting up to the busy timeout, so writers take turns as on SQLite. PostgreSQL ends a whole
// transaction at its first failed statement, SQLite only that statement: to keep SQLite's rule,
// inside a transaction every statement but the row writes (single-row INSERT, UPDATE, DELETE) is
// prepared and run under a savepoint, and a single-row INSERT runs with ON CONFLICT DO NOTHING, its
// "no change" answered as the constraint failure, so that the caller may carry on after a taken key.
//
// The kid counter is the one row of "DBL_KIDSEQUENCE"; a block is reserved by one UPDATE ... RETURNING
// on a connection of its own, which the server runs atomically for every machine.
#pragma once

#include <memory>
#include <string>

#include "dbl/DblExport.h"
#include "dbl/VDbBackend.h"

namespace V_PostgresBackend {

// Connects to the server named by the connection string; password (when not empty) is used in place
// of one the string gives. The errors name the database without its password.
std::unique_ptr<V_DbBackend> Open(const std::string& connectionString, const std::string& password, V_Error& error);

// The dialect, also for looking at it without a server.
DBL_API const V_SqlDialect& DefaultDialect();

// The connection string with the password left out (for messages); the text itself when it doesn't parse.
std::string Describe(const std::string& connectionString);

}  // namespace V_PostgresBackend
