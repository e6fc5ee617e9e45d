// The SQLite backend: one database file in WAL mode, synchronous=FULL, foreign keys off, a busy
// timeout of 5 s, so that several processes share the file and no committed write is lost.
// Double-quoted string literals are off: a double-quoted word is always a name. The path is a file
// name, never a URI (the caller hands no path starting with "file:").
//
// Text the system writes with the owner qualifier "dbo". runs as written: the dialect drops exactly
// the qualifier "dbo". outside string literals, comments and other quoted identifiers, so that
// tables and views are stored unqualified and the file stays a plain SQLite database.
//
// Stored forms: kid INTEGER, string TEXT (UTF-8), int and yes/no INTEGER, double REAL, currency
// INTEGER (1/10000 units), timestamp TEXT "YYYY-MM-DD HH:MM:SS.mmm", blob BLOB.
//
// The kid counter is the one row of "DBL_KIDSEQUENCE": blocks are reserved in a write transaction of
// a connection of its own; a stored kid moves it forward in the transaction that stores it.
#pragma once

#include <memory>
#include <string>

#include "dbl/VDbBackend.h"

namespace V_SqliteBackend {

// Opens (with create, makes a missing file) the database file at path.
std::unique_ptr<V_DbBackend> Open(const std::string& path, bool create, V_Error& error);

// The dialect, also for command builders made without an open database.
const V_SqlDialect& DefaultDialect();

}  // namespace V_SqliteBackend
