/*
 * Serves INFORMATION_SCHEMA.COLUMNS as a read-only SQLite virtual table. Install registers the
 * module on a connection, attaches an in-memory schema and creates the table in it, at which
 * SQLite calls Connect. A read then runs Open and Filter, and after them Eof, Column and Next
 * until Eof answers 1. Filter copies the whole column list of the main database into the cursor,
 * and the callbacks after it walk that copy.
 */
#include "dbl/VSqliteCatalogue.h"

#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Columns of the virtual table, in declaration order.
enum CatalogueColumn {
  // SQLite hands Column the zero-based position of a column in kDeclaration, so both lists must
  // keep the same order.
  kCatalog,
  kSchema,
  kTable,
  kColumn,
  kPosition,
  kNullable,
  kDataType,
  kLength,
};

// SQLite takes the columns, types and collations from this text; the table name x is ignored.
constexpr const char* kDeclaration =
    "CREATE TABLE x(TABLE_CATALOG TEXT, TABLE_SCHEMA TEXT, TABLE_NAME TEXT COLLATE NOCASE, "
    "COLUMN_NAME TEXT COLLATE NOCASE, ORDINAL_POSITION INTEGER, IS_NULLABLE TEXT, DATA_TYPE TEXT, "
    "CHARACTER_MAXIMUM_LENGTH INTEGER)";

struct Row {
  std::string table;
  std::string column;
  std::int64_t position;
  bool nullable;
  std::string type;    // as declared, upper case up to the width
  std::int64_t width;  // of VARCHAR(n), else -1
};

// SQLite holds only a pointer to base and the callbacks cast it back, so base must stay the first
// member; the same holds for Cursor.
struct Table {
  sqlite3_vtab base{};
  sqlite3* db = nullptr;
};

struct Cursor {
  sqlite3_vtab_cursor base{};
  std::vector<Row> rows;
  std::size_t at = 0;
};

// VARCHAR(40) gives the type VARCHAR and the width 40; INTEGER has no bracket, so the whole text
// is the type and the width stays -1.
void SplitType(const std::string& declared, Row& row) {
  row.width = -1;
  const std::size_t open = declared.find('(');
  row.type = declared.substr(0, open);
  if (open != std::string::npos) row.width = std::atoll(declared.c_str() + open + 1);
}

// Reads the live schema: every table and view of the main database with its columns.
int ReadRows(sqlite3* db, std::vector<Row>& rows) {
  std::vector<std::string> tables;
  sqlite3_stmt* list = nullptr;
  // The escape makes the underscore literal, so that just the names beginning with "sqlite_" are
  // left out.
  int rc = sqlite3_prepare_v2(
      db,
      "SELECT name FROM main.sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
      "ORDER BY name",
      -1, &list, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(list)) == SQLITE_ROW)
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  // Finalized before rc is judged, so that the statement is freed on an error too.
  sqlite3_finalize(list);
  if (rc != SQLITE_DONE) return rc;
  sqlite3_stmt* info = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT cid, name, type, \"notnull\" FROM pragma_table_info(?1, 'main') ORDER BY cid", -1,
                          &info, nullptr);
  if (rc != SQLITE_OK) return rc;
  for (const std::string& table : tables) {
    sqlite3_bind_text(info, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    // A view whose tables are gone answers no columns; it is passed over, not the whole catalogue.
    while (sqlite3_step(info) == SQLITE_ROW) {
      Row row;
      row.table = table;
      // cid counts from 0, ORDINAL_POSITION from 1.
      row.position = sqlite3_column_int64(info, 0) + 1;
      row.column = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
      const unsigned char* type = sqlite3_column_text(info, 2);
      SplitType(type != nullptr ? reinterpret_cast<const char*>(type) : "", row);
      row.nullable = sqlite3_column_int(info, 3) == 0;
      rows.push_back(std::move(row));
    }
    // A statement that has run must be reset before the next table's name can be bound.
    sqlite3_reset(info);
  }
  sqlite3_finalize(info);
  return SQLITE_OK;
}

int Connect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** out, char**) {
  const int rc = sqlite3_declare_vtab(db, kDeclaration);
  if (rc != SQLITE_OK) return rc;
  auto* table = new Table;
  table->db = db;
  *out = &table->base;
  return SQLITE_OK;
}

int Disconnect(sqlite3_vtab* vtab) {
  delete reinterpret_cast<Table*>(vtab);
  return SQLITE_OK;
}

// No constraint is taken over, so SQLite tests the WHERE clause on each row itself and Filter
// needs no arguments.
int BestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
  info->estimatedCost = 1000.0;
  return SQLITE_OK;
}

int Open(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
  auto* cursor = new Cursor;
  *out = &cursor->base;
  return SQLITE_OK;
}

int Close(sqlite3_vtab_cursor* cur) {
  delete reinterpret_cast<Cursor*>(cur);
  return SQLITE_OK;
}

// SQLite may call this again on one cursor, as for the inner table of a join, so the old rows go
// first.
int Filter(sqlite3_vtab_cursor* cur, int, const char*, int, sqlite3_value**) {
  auto* cursor = reinterpret_cast<Cursor*>(cur);
  auto* table = reinterpret_cast<Table*>(cur->pVtab);
  cursor->rows.clear();
  cursor->at = 0;
  const int rc = ReadRows(table->db, cursor->rows);
  if (rc != SQLITE_OK) {
    // SQLite frees zErrMsg itself, so the text must come from its own allocator, and an earlier
    // one is freed before it is replaced.
    sqlite3_free(table->base.zErrMsg);
    table->base.zErrMsg = sqlite3_mprintf("the column catalogue could not be read: %s", sqlite3_errmsg(table->db));
  }
  return rc;
}

int Next(sqlite3_vtab_cursor* cur) {
  ++reinterpret_cast<Cursor*>(cur)->at;
  return SQLITE_OK;
}

int Eof(sqlite3_vtab_cursor* cur) {
  auto* cursor = reinterpret_cast<Cursor*>(cur);
  return cursor->at >= cursor->rows.size() ? 1 : 0;
}

int Column(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int column) {
  const Row& row = reinterpret_cast<Cursor*>(cur)->rows[reinterpret_cast<Cursor*>(cur)->at];
  switch (column) {
    case kCatalog: sqlite3_result_text(ctx, "main", -1, SQLITE_STATIC); break;
    case kSchema: sqlite3_result_text(ctx, "dbo", -1, SQLITE_STATIC); break;
    // The text belongs to a row that the next Filter clears, so SQLite is told to copy it; the
    // fixed texts above need no copy.
    case kTable: sqlite3_result_text(ctx, row.table.c_str(), -1, SQLITE_TRANSIENT); break;
    case kColumn: sqlite3_result_text(ctx, row.column.c_str(), -1, SQLITE_TRANSIENT); break;
    case kPosition: sqlite3_result_int64(ctx, row.position); break;
    case kNullable: sqlite3_result_text(ctx, row.nullable ? "YES" : "NO", -1, SQLITE_STATIC); break;
    case kDataType: sqlite3_result_text(ctx, row.type.c_str(), -1, SQLITE_TRANSIENT); break;
    default:
      if (row.width < 0)
        sqlite3_result_null(ctx);
      else
        sqlite3_result_int64(ctx, row.width);
      break;
  }
  return SQLITE_OK;
}

int RowId(sqlite3_vtab_cursor* cur, sqlite3_int64* id) {
  *id = static_cast<sqlite3_int64>(reinterpret_cast<Cursor*>(cur)->at);
  return SQLITE_OK;
}

// Connect also serves as create and Disconnect as destroy, as nothing is stored. The empty update
// entry makes the table read-only.
const sqlite3_module kModule = {
    0,     Connect, Connect, BestIndex, Disconnect, Disconnect, Open,    Close,   Filter,  Next,    Eof,     Column,
    RowId, nullptr, nullptr, nullptr,   nullptr,    nullptr,    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

namespace V_SqliteCatalogue {

// Compares at each position of the text, so the name also counts inside a literal or a longer
// word.
bool IsNamedIn(const std::string& text) {
  static constexpr std::string_view kName = "information_schema";
  if (text.size() < kName.size()) return false;
  for (std::size_t i = 0; i + kName.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < kName.size() && std::tolower(static_cast<unsigned char>(text[i + k])) == kName[k]) ++k;
    if (k == kName.size()) return true;
  }
  return false;
}

bool Install(sqlite3* db, std::string& message) {
  // The order matters: the module must be known and the schema attached before the table can be
  // created.
  const char* steps[] = {"ATTACH DATABASE ':memory:' AS INFORMATION_SCHEMA",
                         "CREATE VIRTUAL TABLE INFORMATION_SCHEMA.COLUMNS USING orvan_column_catalogue"};
  if (sqlite3_create_module(db, "orvan_column_catalogue", &kModule, nullptr) != SQLITE_OK) {
    message = sqlite3_errmsg(db);
    return false;
  }
  for (const char* step : steps) {
    char* text = nullptr;
    if (sqlite3_exec(db, step, nullptr, nullptr, &text) != SQLITE_OK) {
      message = text != nullptr ? text : sqlite3_errmsg(db);
      sqlite3_free(text);
      return false;
    }
  }
  return true;
}

}  // namespace V_SqliteCatalogue
