// The column catalogue INFORMATION_SCHEMA.COLUMNS on SQLite, which has none of its own: a connection
// whose statement names it attaches an in-memory schema INFORMATION_SCHEMA (outside a transaction,
// as SQLite attaches only there) holding the virtual table COLUMNS, which
// answers the columns of the live tables and views of the database each time it is read. Nothing is
// written into the database file. Names compare without case (TABLE_NAME, COLUMN_NAME), as the
// server catalogues the system was written for compare them. Internal to the library.
#pragma once

#include <sqlite3.h>

#include <string>

namespace V_SqliteCatalogue {

// Whether the statement text names the schema INFORMATION_SCHEMA (in any case).
bool IsNamedIn(const std::string& text);
// Attaches the catalogue to the connection; false with the engine's message in message.
bool Install(sqlite3* db, std::string& message);

}  // namespace V_SqliteCatalogue
