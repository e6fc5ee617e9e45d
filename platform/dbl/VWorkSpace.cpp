/*
 * Finds and writes stored objects over a connection of the workspace's own. An example or object
 * is turned into a row of values, checked against the table's definition and bound to SQL, most of
 * which Resolve builds once per definition; result rows are read back into objects. Objects found
 * singly or inserted belong to the workspace and are looked up by kid, so that a later find
 * answers the same object, while the objects of a list stay outside. Writes need Begin first. When
 * a row can't be inserted, updated or deleted, the transaction is rolled back, and a journal of
 * the changed rows brings the mapped objects back to the stored values.
 */
#include "dbl/VWorkSpace.h"

#include <sys/time.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

#include "dbl/IDataBase.h"
#include "dbl/VDbBackend.h"
#include "dbl/VDbError.h"
#include "dbl/VDbTestHooks.h"
#include "dbl/VDbValueCodec.h"

IWorkSpace::~IWorkSpace() = default;

// Passes the whole example on, so fields set besides the kid can narrow the find; V_WorkSpace has
// its own form that goes by the kid alone.
IStorable* IWorkSpace::FindByKid(IStorable* example, bool reload) {
  if (example != nullptr && !example->GetKid().IsValid()) return nullptr;
  return reload ? FindAndReload(example) : Find(example);
}

// Makes the objects of a whole list just to take their kids; V_WorkSpace reads the key column
// instead. A failed find leaves kids empty.
bool IWorkSpace::MultiFindKids(IStorable* example, std::vector<V_ID>& kids) {
  kids.clear();
  std::unique_ptr<IStorableSequenz> list(MultiFind(example, 100, false));
  if (list == nullptr) return false;
  for (int i = 0; i < list->GetAnzahl(); ++i) {
    if (const IStorable* object = list->GetElement(i)) kids.push_back(object->GetKid());
  }
  return true;
}

// Here found is called once the whole list has been read, and not at all when the find failed;
// V_WorkSpace calls it row by row while reading.
IStorableSequenz* IWorkSpace::MultiFindEach(IStorable* example, int fetchSize, bool flag, V_FoundObject found) {
  IStorableSequenz* list = MultiFind(example, fetchSize, flag);
  for (int i = 0; list != nullptr && i < list->GetAnzahl(); ++i) {
    if (const IStorable* object = list->GetElement(i)) found(*object);
  }
  return list;
}

namespace {

// A find of a statement that holds no text (a command that could not be built has reported why)
// runs nothing; the answer is the same on every backend.
bool HasStatementText(const V_SqlStatement& statement, V_Error& error) {
  if (!statement.GetText().IsEmpty()) return true;
  error.AddTailError(L"The find was not run: its statement is empty.", DBL_ERR_USAGE);
  return false;
}

// The local time in milliseconds, the clock of the stamps; the local offset is looked up once a
// second.
std::int64_t LocalNowMs() {
  // Both are kept per thread, so no lock is needed; -1 is no second of the present, so a thread's
  // first call fills them. cachedBase is the local time at the full second, to which the
  // milliseconds are added below.
  static thread_local time_t cachedSecond = -1;
  static thread_local std::int64_t cachedBase = 0;
  struct timeval tv {};
  ::gettimeofday(&tv, nullptr);
  if (tv.tv_sec != cachedSecond) {
    struct tm local {};
    const time_t secs = tv.tv_sec;
    ::localtime_r(&secs, &local);
    // struct tm counts years from 1900 and months from 0. A leap second may come as 60 and is
    // taken as 59, so that the date-time is made from a valid second.
    cachedBase = V_DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec > 59 ? 59 : local.tm_sec, 0)
                     .GetMilliseconds();
    cachedSecond = tv.tv_sec;
  }
  return cachedBase + tv.tv_usec / 1000;
}

// The clock of the stamps: local time in milliseconds, with the tests' offset.
std::int64_t StampNowMs() { return LocalNowMs() + V_DbTestHooks::GetStampClockOffset(); }

// The date-times the stored form holds: the years 1 to 9999.
const std::int64_t kFirstStorable = V_DateTime(1, 1, 1).GetMilliseconds();
// Both ends are storable themselves: CheckRow refuses what lies below the first or above the last.
// The stored text has room for a year of four digits.
const std::int64_t kLastStorable = V_DateTime(9999, 12, 31, 23, 59, 59, 999).GetMilliseconds();

const wchar_t* TypeName(AT_DataType type) {
  const wchar_t* name = AT_DataTypeName(type);
  return name != nullptr && name[0] != 0 ? name : L"unknown";
}

// Ints, short ints and yes/no values stand in for one another, and a double column takes the two
// ints as well. Nothing else is converted: a double for an int column is refused. Only the type is
// judged here, not the size of the value.
bool Accepts(AT_DataType column, AT_DataType value) {
  if (column == value) return true;
  switch (column) {
    case AT_Int32:
    case AT_Int16:
    case AT_Bool: return value == AT_Int32 || value == AT_Int16 || value == AT_Bool;
    case AT_Double: return value == AT_Int32 || value == AT_Int16;
    default: return false;
  }
}

// A quote inside the name is doubled, so that a name a"b becomes "a""b" and can't end the
// identifier early.
std::string Quote(const V_LStringW& name) {
  std::string out = "\"";
  for (char ch : V_DbValueCodec::ToUtf8(name)) {
    if (ch == '"') out.push_back('"');
    out.push_back(ch);
  }
  out.push_back('"');
  return out;
}

// The last resort of DynamicSQLFind for a result column of unknown type. It goes by the value of
// the current row: 12 gives AT_Int32, 3000000000 is beyond 32 bits and gives AT_Kid, so one column
// may change its type from row to row.
AT_DataType StorageType(V_DbStatement& s, int col) {
  switch (s.ColumnStorage(col)) {
    case V_DbStorage::Integer: {
      const std::int64_t v = s.GetInteger(col);
      return v >= INT32_MIN && v <= INT32_MAX ? AT_Int32 : AT_Kid;
    }
    case V_DbStorage::Real: return AT_Double;
    case V_DbStorage::Blob: return AT_Blob;
    default: return AT_String;
  }
}

}  // namespace

V_WorkSpace::V_WorkSpace() = default;

// DisConnect comes first, as rolling back an open transaction still reads rows into the mapped
// objects. The maps hold bare pointers to what m_owned owns, so they are emptied before the
// objects go.
V_WorkSpace::~V_WorkSpace() {
  DisConnect();
  for (auto& [name, table] : m_tables) table->map.clear();
  m_owned.clear();
}

IDataBase* V_WorkSpace::GetConnection() const { return m_connection ? m_db : nullptr; }

// Counts the objects that can be looked up by kid; those owned but unmapped, such as deleted ones,
// are not in it.
int V_WorkSpace::GetMappedCount() const {
  int n = 0;
  for (const auto& [name, table] : m_tables) n += static_cast<int>(table->map.size());
  return n;
}

// ---------------------------------------------------------------------------------------------------
// Connection

bool V_WorkSpace::ConnectTo(IDataBase* database) {
  V_Error& error = *VGetActiveErrorHandler();
  // The old connection goes before the new one is tried, so after a failure the workspace is
  // connected to nothing, not to its former database.
  DisConnect();
  // A null database and one that offers no site both end as a null site and get the same error.
  auto* site = dynamic_cast<V_DbWorkspaceSite*>(database);
  if (site == nullptr || !site->IsSiteOpen()) {
    error.AddTailError(L"The workspace was not connected: no open database.", DBL_ERR_NOT_OPEN);
    return false;
  }
  V_Error local;
  std::unique_ptr<V_DbConnection> connection = site->NewConnection(local);
  if (!connection) {
    error.AddTailError(L"The workspace could not connect to the database.", DBL_ERR_NOT_OPEN);
    error.AddTailDetailError(local);
    return false;
  }
  // Objects of an earlier connection may stem from another database: none stays in the lookups.
  for (auto& [name, table] : m_tables) {
    // The objects stay owned, so pointers to them that callers hold remain good; they just can't
    // be found by kid any more.
    for (auto& [kid, object] : table->map) m_owned[object].mapped = false;
    table->map.clear();
  }
  m_db = database;
  m_site = site;
  m_connection = std::move(connection);
  // Done last, when all members stand; DisConnect takes the workspace off the site again.
  m_site->Attach(this);
  return true;
}

void V_WorkSpace::DisConnect() {
  if (!m_connection) return;
  if (m_state != State::None) {
    V_Error ignored;
    // An aborted transaction has been rolled back already. Restore reads over the connection, so
    // it must run after the rollback and before the connection is dropped.
    if (m_state == State::Open) m_connection->Rollback(ignored);
    Restore();
    m_state = State::None;
  }
  m_journal.clear();
  m_connection.reset();
  for (auto& [name, table] : m_tables) {
    table->def = nullptr;  // the database's definitions may go with it
    table->generation = 0;
  }
  if (m_site != nullptr) m_site->Detach(this);
  m_db = nullptr;
  m_site = nullptr;
}

// The copy has the same user and database but a connection and lookups of its own, so it neither
// sees this workspace's objects nor shares its transaction. A workspace without a connection gives
// an unconnected copy. The caller owns the result; null means the copy could not connect.
IWorkSpace* V_WorkSpace::CreateCopy() {
  auto* copy = new V_WorkSpace();
  copy->SetCurUser(m_user);
  if (m_connection && !copy->ConnectTo(m_db)) {
    delete copy;
    return nullptr;
  }
  return copy;
}

bool V_WorkSpace::Connected(V_Error& error) const {
  if (m_connection) return true;
  error.AddTailError(L"The workspace is not connected to an open database.", DBL_ERR_NOT_OPEN);
  return false;
}

// After a failed write the state stays Aborted and further writes are refused until Begin, Commit
// or Rollback clears it. Otherwise the rest of a caller's series could be written without its
// first part.
bool V_WorkSpace::Writable(V_Error& error) const {
  if (!Connected(error)) return false;
  if (m_state == State::Open) return true;
  error.AddTailError(m_state == State::Aborted ? L"The transaction was ended by an earlier failure; nothing is written."
                                               : L"No transaction is open; writes need Begin first.",
                     DBL_ERR_TRANSACTION);
  return false;
}

// ---------------------------------------------------------------------------------------------------
// Tables

V_WorkSpace::Table* V_WorkSpace::GetTable(const V_LStringW& name, V_Error& error) {
  // Finds in a loop ask for one table again and again: the last one is compared first.
  Table* t = m_lastTable != nullptr && m_lastTable->name == name ? m_lastTable : nullptr;
  if (t == nullptr) {
    auto it = m_tables.find(name);
    if (it == m_tables.end()) {
      // The entry is made before the definition is looked up; if that fails it stays with a null
      // def and is resolved again at the next request. Tables are held by pointer, so m_lastTable
      // and the tables noted in m_owned and the journal stay valid as the map grows.
      auto table = std::make_unique<Table>();
      table->name = name;
      t = table.get();
      m_tables.emplace(name, std::move(table));
    } else {
      t = it->second.get();
    }
    m_lastTable = t;
  }
  // Column positions and SQL are good as long as the site's definition generation is the one they
  // were made under. After a change all of it is built anew, while the table's mapped objects are
  // kept.
  if (t->def != nullptr && t->generation == m_site->GetDefinitionGeneration()) return t;
  return Resolve(*t, error) ? t : nullptr;
}

// Turns a definition into column positions and ready SQL texts. All checks come before the first
// assignment, so a failure leaves the old generation in place and the next GetTable tries again.
bool V_WorkSpace::Resolve(Table& t, V_Error& error) {
  const V_DataContainerDef* def = m_site->FindDefinition(t.name);
  if (def == nullptr) {
    error.AddTailError(L"There is no definition of the table " + t.name + L".", DBL_ERR_DEFINITION);
    return false;
  }
  if (!m_site->CheckTableUsable(t.name, error)) return false;
  const int pk = def->GetPrimaryKeyIndex();
  if (pk < 0) {
    error.AddTailError(L"The definition of " + t.name + L" has no primary key.", DBL_ERR_DEFINITION);
    return false;
  }
  t.def = def;
  t.generation = m_site->GetDefinitionGeneration();
  t.pk = pk;
  t.isView = def->IsView();
  const bool stamps = def->HasStorableColumns();
  // With storable columns the stamp is column 1 and the user column 2. Without them -1 is used,
  // which equals no column position, so the comparisons elsewhere need no extra test.
  t.modDate = stamps ? 1 : -1;
  t.modUser = stamps ? 2 : -1;
  t.columns.clear();
  t.types.clear();
  std::string list;
  for (int i = 0; i < def->GetSize(); ++i) {
    const V_ColumnDef* c = def->GetColDef(i);
    t.columns.push_back(Column{c->GetColName(), c->GetType(), c->GetWidth(), c->AllowsNull()});
    t.types.push_back(c->GetType());
    if (i > 0) list += ", ";
    list += Quote(c->GetColName());
  }
  const V_IndexDefList& indexes = def->GetIndizes();
  for (int i = 0; i < indexes.GetAnzahl(); ++i) {
    const int at = def->GetColIndex(indexes.GetAt(i)->GetColName());
    // Noted for ExampleSql, which may keep indexed columns from being used by the planner. An
    // index on a column the definition lacks is passed over.
    if (at >= 0) t.columns[static_cast<size_t>(at)].indexed = true;
  }
  const std::string table = Quote(t.name);
  const std::string key = Quote(t.columns[static_cast<size_t>(pk)].name);
  // The columns are listed in the definition's order, so result column i, field i of a container
  // and t.columns[i] are the same column throughout.
  t.selectList = "SELECT " + list + " FROM " + table;
  t.keySelect = "SELECT " + key + " FROM " + table;
  t.rowSql = t.selectList + " WHERE " + key + " = ?1";
  std::string values;
  std::string sets;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    // Parameter numbers follow the column position in both statements, so BindRow serves either.
    // For columns "ID" (the key) and "NAME" without stamps the update reads SET "NAME" = ?2 WHERE
    // "ID" = ?1: the key is skipped in the SET list but its number is still used.
    std::string parameter = "?";
    parameter += std::to_string(i + 1);
    if (i > 0) values += ", ";
    values += parameter;
    if (static_cast<int>(i) == pk) continue;
    if (!sets.empty()) sets += ", ";
    const std::string column = Quote(t.columns[i].name);
    // The row's stamp: the later of the clock and the stored stamp + 1 ms.
    sets += column + " = " + (stamps && i == 1 ? m_site->SiteDialect().LaterTimestamp(parameter, column) : parameter);
  }
  t.insertSql = "INSERT INTO " + table + " (" + list + ") VALUES (" + values + ")";
  t.updateSql = "UPDATE " + table + " SET " + sets + " WHERE " + key + " = ?" + std::to_string(pk + 1);
  // The statement may store a later stamp than the one bound, so it answers what it wrote. With
  // this clause Update must step to a row instead of counting changes.
  if (stamps) t.updateSql += " RETURNING " + Quote(t.columns[1].name);
  t.deleteSql = "DELETE FROM " + table + " WHERE " + key + " = ?1";
  // Their SQL and column positions stem from the old layout; FindRecord makes them again when
  // asked.
  t.records.clear();
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Rows

void V_WorkSpace::StartRows(const Table& t, V_DataContainer& c) const {
  // Lays out one typed field per column, which NextRow then fills by position. Moving on get lets
  // an object take the texts out of the container instead of copying them.
  c.Clear();
  if (c.GetTableName() != t.name) c.SetTableName(t.name);
  c.SetMoveOnGet(true);
  for (const Column& column : t.columns) c.AppendField(column.type);
}

// The container must have been laid out by StartRows for the same table. ReadList does that once
// and calls this for row after row.
void V_WorkSpace::NextRow(const Table& t, V_DbStatement& s, V_DataContainer& c) const {
  s.DecodeRow(t.types.data(), static_cast<int>(t.types.size()), c);
}

void V_WorkSpace::ReadRow(const Table& t, V_DbStatement& s, V_DataContainer& c) const {
  StartRows(t, c);
  NextRow(t, s, c);
}

// The object goes into the list before it is filled. It is neither adopted nor mapped, so a list
// holds its own objects even for rows that the workspace has in its lookups.
IStorable* V_WorkSpace::AppendClone(const IStorable& example, const Table& t, IStorableSequenz& list,
                                    V_Error& error) {
  IStorable* object = example.Clone(this);
  if (object == nullptr) {
    error.AddTailError(L"The example of " + t.name + L" made no object for a row.", DBL_ERR_USAGE);
    return nullptr;
  }
  list.Append(object);
  return object;
}

// Decodes the row straight into the object's own fields. False means that nothing was decoded and
// the caller must take the row through a container. rows carries what was learnt from one row to
// the next: the class checked, whether it fits, and where its fields lie.
bool V_WorkSpace::ReadFields(const Table& t, V_DbStatement& s, IStorable& object, FieldRows& rows) const {
  char* const base = reinterpret_cast<char*>(&object);
  // What was learnt of the class from the read's first object of it holds for the others.
  const bool known = rows.checkedClass != nullptr && *rows.checkedClass == typeid(object);
  if (known && !rows.fits) return false;
  if (known && !rows.offsets.empty()) {
    // Its fields lie where the first one's did.
    for (size_t i = 0; i < rows.offsets.size(); ++i) rows.fields[i] = reinterpret_cast<X_DataType*>(base + rows.offsets[i]);
  } else {
    rows.fields.clear();
    const bool offered = object.GetColumnFields(t.name, rows.fields);
    if (!known) {
      rows.checkedClass = &typeid(object);
      rows.kinds.clear();
      rows.offsets.clear();
      // The class fits when it offers one field per column, none null and each able to take its
      // column's type. If not, later objects of the class are turned away at the top without being
      // asked.
      rows.fits = offered && rows.fields.size() == t.types.size();
      for (size_t i = 0; rows.fits && i < rows.fields.size(); ++i) {
        rows.fits = rows.fields[i] != nullptr && V_DataContainer::Reads(rows.fields[i]->GetDataType(), t.types[i]);
        if (rows.fits) rows.kinds.push_back(rows.fields[i]->GetDataType());
      }
      // Fields that are members lie at the same distance in each object of the class: one found 40
      // bytes from the start is at base + 40 in the next clone. Fields held elsewhere have no such
      // distance, so the object is asked for them each time.
      if (rows.fits && object.ColumnFieldsAreMembers()) {
        for (X_DataType* field : rows.fields) rows.offsets.push_back(reinterpret_cast<char*>(field) - base);
      }
    } else if (!offered) {
      return false;
    }
  }
  if (!rows.fits) return false;
  V_DbValueTargets targets;
  targets.types = t.types.data();
  // SQLFind sets this to its mapping from definition to result columns; ReadList leaves it alone,
  // as its statement selects in the definition's order.
  targets.columns = rows.columns;
  targets.valueTypes = rows.kinds.data();
  targets.values = rows.fields.data();
  targets.count = static_cast<int>(rows.fields.size());
  s.DecodeValues(targets);
  // Stands in for FromDataContainer, which is not called on this path: the object learns here that
  // its fields have been filled.
  object.ColumnFieldsRead();
  return true;
}

// Two outcomes must be told apart: false means the read failed and error says why; true with found
// false means there is no such row, which is no error here.
bool V_WorkSpace::ReadRowByKid(Table& t, std::int64_t kid, V_DataContainer& c, bool& found, V_Error& error) {
  found = false;
  V_DbStatementHandle s = m_connection->Prepare(t.rowSql, error);
  if (!s) return false;
  s->BindInteger(1, kid);
  if (s->Step()) {
    ReadRow(t, *s, c);
    found = true;
    return true;
  }
  if (s->Failed()) {
    error.AddTailError(
        L"The row " + V_ID(kid).ToString() + L" of " + t.name + L" could not be read: " + s->GetErrorText(),
        s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
    return false;
  }
  return true;
}

// Checks a row before it is bound, because SQLite itself holds a column to neither its declared
// type nor its width. The table name and the number of values come first, since the loop reads the
// fields by column position. The first breach ends the check with its own error code.
bool V_WorkSpace::CheckRow(const Table& t, const V_DataContainer& c, V_Error& error) const {
  if (c.GetTableName() != t.name) {
    error.AddTailError(L"The object wrote a row of " + c.GetTableName() + L", not of its table " + t.name + L".",
                       DBL_ERR_DEFINITION);
    return false;
  }
  if (c.GetCount() != static_cast<int>(t.columns.size())) {
    error.AddTailError(L"The object gave " + MakeString(c.GetCount()) + L" values for the " +
                           MakeString(static_cast<int>(t.columns.size())) + L" columns of the table " + t.name + L".",
                       DBL_ERR_DEFINITION);
    return false;
  }
  for (size_t i = 0; i < t.columns.size(); ++i) {
    const Column& col = t.columns[i];
    const V_DataContainer::Field& f = *c.GetField(static_cast<int>(i));
    if (!Accepts(col.type, f.type)) {
      error.AddTailError(L"The column " + col.name + L" of the table " + t.name + L" takes " + TypeName(col.type) +
                             L" values; the object gave " + TypeName(f.type) + L".",
                         DBL_ERR_TYPE);
      return false;
    }
    // BindRow stores a zero kid and an invalid date-time as NULL, so they count as null here;
    // otherwise they would slip past the rule of a column that takes none.
    const bool null = f.null || (f.type == AT_Kid && f.integer == 0) || (f.type == AT_DateTime && !f.valid);
    if (null) {
      if (!col.allowsNull) {
        error.AddTailError(L"The column " + col.name + L" of the table " + t.name + L" takes no null value.",
                           DBL_ERR_NOTNULL);
        return false;
      }
      continue;
    }
    // A width of 0 or less sets no limit. With a width of 40 a text of 40 characters passes and
    // one of 41 is refused, not cut. The length is that of the wide text, not of its UTF-8 form.
    if (f.type == AT_String && col.width > 0 && f.text.GetLength() > col.width) {
      error.AddTailError(L"The value for the column " + col.name + L" of the table " + t.name + L" is " +
                             MakeString(f.text.GetLength()) + L" characters long; the column takes at most " +
                             MakeString(col.width) + L".",
                         DBL_ERR_WIDTH);
      return false;
    }
    // SQLite would store a NaN as NULL, past the null check above.
    if (f.type == AT_Double && std::isnan(f.real)) {
      error.AddTailError(L"The value for the column " + col.name + L" of the table " + t.name +
                             L" is not a number and can't be stored.",
                         DBL_ERR_TYPE);
      return false;
    }
    if (f.type == AT_DateTime && (f.integer < kFirstStorable || f.integer > kLastStorable)) {
      error.AddTailError(L"The date and time for the column " + col.name + L" of the table " + t.name +
                             L" lies outside the years 1 to 9999.",
                         DBL_ERR_TYPE);
      return false;
    }
  }
  return true;
}

// Binds field i to parameter i + 1, going by the type of the value and not of the column: an int
// given for a double column is bound as an integer. The fields are read without a check, so
// CheckRow must have passed the row.
void V_WorkSpace::BindRow(const Table& t, const V_DataContainer& c, V_DbStatement& s) {
  std::string& text = m_utf8;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    const V_DataContainer::Field& f = *c.GetField(static_cast<int>(i));
    if (f.null) {
      s.BindNull(p);
      continue;
    }
    switch (f.type) {
      case AT_Kid:
        if (f.integer == 0)
          s.BindNull(p);
        else
          s.BindInteger(p, f.integer);
        break;
      case AT_DateTime: {
        // "YYYY-MM-DD HH:MM:SS.mmm" has 23 characters and the buffer no room for a terminator, so
        // the length is given along.
        char stamp[23];
        if (f.valid && V_DbValueCodec::FormatTimestamp(f.integer, stamp))
          s.BindText(p, std::string_view(stamp, 23));
        else
          s.BindNull(p);
        break;
      }
      case AT_String:
        V_DbValueCodec::ToUtf8(f.text, text);
        s.BindText(p, text);
        break;
      case AT_Double: s.BindReal(p, f.real); break;
      case AT_Blob:
        if (f.blob.IsNull())
          s.BindNull(p);
        else
          s.BindBlob(p, f.blob->pBuffer(), f.blob->Bufsize());
        break;
      default: s.BindInteger(p, f.integer); break;  // ints, yes/no, currency units
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// Ownership

V_WorkSpace::Owned& V_WorkSpace::Adopt(IStorable* object) {
  // An object known already keeps its entry; resetting a second owner to the same pointer would
  // delete it twice.
  auto it = m_owned.find(object);
  if (it != m_owned.end()) return it->second;
  Owned& owned = m_owned[object];
  owned.object.reset(object);
  object->m_pWorkSpace = this;
  return owned;
}

// The object must be adopted first. The table and kid are kept as they were at this moment: Update
// compares them with what the object says now, and Abort uses them to find the row to read again.
void V_WorkSpace::Map(Owned& owned, Table* t, std::int64_t kid) {
  owned.table = t;
  owned.kid = kid;
  owned.mapped = true;
  t->map[kid] = owned.object.get();
}

// The object leaves the lookup but stays owned, so pointers to it remain good. With mapped cleared
// it may be inserted again. A kid that is not mapped is passed over.
void V_WorkSpace::Unmap(Table* t, std::int64_t kid) {
  auto it = t->map.find(kid);
  if (it == t->map.end()) return;
  auto owned = m_owned.find(it->second);
  if (owned != m_owned.end()) owned->second.mapped = false;
  t->map.erase(it);
}

// ---------------------------------------------------------------------------------------------------
// Finds

bool V_WorkSpace::ReadExample(const Table& t, const V_DataContainer& c, Example& example, V_Error& error) const {
  // Fields are matched to columns by position alone, so an example with another table name or
  // number of values can't be read.
  if (c.GetTableName() != t.name || c.GetCount() != static_cast<int>(t.columns.size())) {
    error.AddTailError(L"The example gave " + MakeString(c.GetCount()) + L" values of " + c.GetTableName() +
                           L" for the " + MakeString(static_cast<int>(t.columns.size())) + L" columns of " + t.name +
                           L".",
                       DBL_ERR_DEFINITION);
    return false;
  }
  example.conditions.clear();
  example.sortColumn = -1;
  example.ascending = true;
  example.markedColumn = -1;
  for (size_t i = 0; i < t.columns.size(); ++i) {
    const V_DataContainer::Field& f = *c.GetField(static_cast<int>(i));
    const int at = static_cast<int>(i);
    // The marked column is the first field with a context, the sort column the first whose context
    // asks for sorting; the two may differ.
    if (f.context && example.markedColumn < 0) example.markedColumn = at;
    if (f.context && f.context->IsSortColumn() && example.sortColumn < 0) {
      example.sortColumn = at;
      example.ascending = f.context->IsAscending();
    }
    // What is skipped here puts no condition on the find: the stamp and user, nulls and blobs. An
    // example with kid 0, a stamp, a user, the name "Bolt" and a null after it gives the
    // conditions {3}.
    if (at == t.modDate || at == t.modUser || f.null || f.type == AT_Blob || t.columns[i].type == AT_Blob) continue;
    if (at == t.pk && f.integer == 0) continue;  // an invalid kid matches every row
    if (f.type == AT_DateTime && !f.valid) continue;
    example.conditions.push_back(at);
  }
  return true;
}

// Parameters are numbered by condition, not by column, in step with BindConditions: the conditions
// {1, 3} become ?1 and ?2. Without conditions the statement reads the whole table.
std::string V_WorkSpace::ExampleSql(const Table& t, const Example& example, bool keysOnly) const {
  std::string sql = keysOnly ? t.keySelect : t.selectList;
  // When the marked column (the one a class sorts by: its name, a supplier's short name say) is an
  // indexed condition, its index serves the find: the other indexed conditions (the supplier's id,
  // which thousands of rows share) are kept from the planner's choice.
  const int marked = example.markedColumn;
  const bool byMarkedIndex =
      marked >= 0 && marked != t.pk && t.columns[static_cast<size_t>(marked)].indexed &&
      std::find(example.conditions.begin(), example.conditions.end(), marked) != example.conditions.end();
  const V_SqlDialect& dialect = m_site->SiteDialect();
  for (size_t k = 0; k < example.conditions.size(); ++k) {
    const int at = example.conditions[k];
    const Column& column = t.columns[static_cast<size_t>(at)];
    sql += k == 0 ? " WHERE " : " AND ";
    const std::string operand = Quote(column.name);
    sql += (byMarkedIndex && at != marked && column.indexed ? dialect.UnindexedOperand(operand) : operand) + " = ?" +
           std::to_string(k + 1);
  }
  sql += " ORDER BY ";
  if (example.sortColumn >= 0 && example.sortColumn != t.pk) {
    // NULL sorts below every value on every backend (PostgreSQL would put it above).
    sql += Quote(t.columns[static_cast<size_t>(example.sortColumn)].name) +
           (example.ascending ? " ASC NULLS FIRST, " : " DESC NULLS LAST, ");
  }
  // The key ends the order, so that rows with equal sort values come in a fixed order and
  // FindOne's LIMIT 1 picks the same one each time. If the key is the sort column itself, the part
  // above is left out and its direction is applied here.
  sql += Quote(t.columns[static_cast<size_t>(t.pk)].name) +
         (example.sortColumn == t.pk && !example.ascending ? " DESC" : " ASC");
  return sql;
}

namespace {

// positions must be the conditions that the statement was built from, in the same order. Nulls are
// not looked for, since ReadExample makes no condition of them.
void BindConditions(V_DbStatement& s, const V_DataContainer& c, const std::vector<int>& positions) {
  std::string text;
  for (size_t k = 0; k < positions.size(); ++k) {
    const int p = static_cast<int>(k) + 1;
    const V_DataContainer::Field& f = *c.GetField(static_cast<int>(positions[k]));
    switch (f.type) {
      case AT_String:
        V_DbValueCodec::ToUtf8(f.text, text);
        s.BindText(p, text);
        break;
      case AT_Double: s.BindReal(p, f.real); break;
      case AT_DateTime: {
        char stamp[23];
        // A time that can't be written in the stored form is bound as NULL; a comparison with NULL
        // is never true, so the find answers no row.
        if (V_DbValueCodec::FormatTimestamp(f.integer, stamp))
          s.BindText(p, std::string_view(stamp, 23));
        else
          s.BindNull(p);
        break;
      }
      default: s.BindInteger(p, f.integer); break;
    }
  }
}

}  // namespace

// Common start of the finds: leaves the example's values in m_scratch and its conditions in
// m_example. Both are shared by the whole workspace and are overwritten by the next find, so a
// caller must bind them before anything else can start one.
V_WorkSpace::Table* V_WorkSpace::ReadExampleOf(IStorable* example, const wchar_t* verb, V_Error& error) {
  if (example == nullptr) {
    error.AddTailError(V_LStringW(verb) + L" without an example.", DBL_ERR_USAGE);
    return nullptr;
  }
  if (!Connected(error)) return nullptr;
  Table* t = GetTable(example->GetTableName(), error);
  if (t == nullptr) return nullptr;
  m_scratch.Clear();
  // Emptied so that a name left by the last example can't pass ReadExample's check when this one
  // writes none.
  m_scratch.SetTableName(V_LStringW());
  m_scratch.SetMoveOnGet(false);
  example->ToDataContainer(&m_scratch);
  if (!ReadExample(*t, m_scratch, m_example, error)) return nullptr;
  return t;
}

IStorable* V_WorkSpace::Find(IStorable* example) { return FindOne(example, false); }

IStorable* V_WorkSpace::FindAndReload(IStorable* example) { return FindOne(example, true); }

// An invalid kid would put no condition on the key, so the find could answer an unrelated row;
// null is given instead, without an error. A null example goes on to FindOne, which reports it.
IStorable* V_WorkSpace::FindByKid(IStorable* example, bool reload) {
  if (example != nullptr && !example->GetKid().IsValid()) return nullptr;
  if (example != nullptr && !reload && m_connection) {
    // An object the workspace holds is answered without making the example's row.
    V_Error& error = *VGetActiveErrorHandler();
    Table* t = GetTable(example->GetTableName(), error);
    if (t == nullptr) return nullptr;
    // Rows of views are never mapped, so they are read from the database each time.
    if (!t->isView) {
      auto hit = t->map.find(example->GetKid().GetValue());
      if (hit != t->map.end()) return hit->second;
    }
  }
  return FindOne(example, reload, true);
}

// Looks in the map first when the kid is the only condition, then reads one row, then looks in the
// map again by the key of that row. A mapped object is answered with its fields untouched unless
// reload is set; otherwise the example is cloned, and the new object is adopted, filled and
// mapped.
IStorable* V_WorkSpace::FindOne(IStorable* example, bool reload, bool kidOnly) {
  V_Error& error = *VGetActiveErrorHandler();
  Table* t = ReadExampleOf(example, L"Find", error);
  if (t == nullptr) return nullptr;
  V_DataContainer& c = m_scratch;
  Example& asked = m_example;
  if (kidOnly) asked.conditions.assign(1, t->pk);
  // Also true for a plain Find whose example has nothing but its kid set, so that too can be
  // answered without a query.
  const bool byKidOnly = asked.conditions.size() == 1 && asked.conditions[0] == t->pk;
  const std::int64_t exampleKid = c.GetField(t->pk)->integer;
  if (byKidOnly && !reload && !t->isView) {
    auto hit = t->map.find(exampleKid);
    if (hit != t->map.end()) return hit->second;
  }
  V_DbStatementHandle s = m_connection->Prepare(ExampleSql(*t, asked) + " LIMIT 1", error);
  if (!s) return nullptr;
  BindConditions(*s, c, asked.conditions);
  if (!s->Step()) {
    if (s->Failed()) {
      error.AddTailError(L"The find in " + t->name + L" failed: " + s->GetErrorText(),
                         s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
    } else if (byKidOnly && reload && !t->isView) {
      // With further conditions, no answer could also mean that the row has changed and no longer
      // matches; the kid alone leaves no such doubt. The object stays owned.
      Unmap(t, exampleKid);  // the row is gone
    }
    return nullptr;
  }
  V_DataContainer row;
  ReadRow(*t, *s, row);
  // The values are in the container now, so the statement is let go before the objects' own code
  // runs.
  s.Reset();
  const V_DataContainer::Field& key = *row.GetField(t->pk);
  if (!t->isView && !key.null) {
    auto hit = t->map.find(key.integer);
    if (hit != t->map.end()) {
      if (reload) hit->second->FromDataContainer(&row);
      return hit->second;
    }
  }
  IStorable* object = example->Clone(this);
  if (object == nullptr) {
    error.AddTailError(L"The example of " + t->name + L" made no object for the row.", DBL_ERR_USAGE);
    return nullptr;
  }
  Owned& owned = Adopt(object);
  object->FromDataContainer(&row);
  // A view's row, or one with a null key, gives an object that the workspace owns but can't look
  // up; the next find of it makes another one.
  if (!t->isView && !key.null) Map(owned, t, key.integer);
  return object;
}

IStorableSequenz* V_WorkSpace::MultiFind(IStorable* example, int fetchSize, bool flag) {
  return ReadList(example, fetchSize, flag, nullptr);
}

IStorableSequenz* V_WorkSpace::MultiFindEach(IStorable* example, int fetchSize, bool flag, V_FoundObject found) {
  return ReadList(example, fetchSize, flag, &found);
}

// Reads all rows at once; the fetch size and the flag have no effect. The objects are made anew
// from the database, so unsaved changes in mapped objects don't show in them. On a failure the
// part already read is dropped and null answered, though found may have been called for it.
IStorableSequenz* V_WorkSpace::ReadList(IStorable* example, int, bool, const V_FoundObject* found) {
  V_Error& error = *VGetActiveErrorHandler();
  Table* t = ReadExampleOf(example, L"MultiFind", error);
  if (t == nullptr) return nullptr;
  V_DataContainer& c = m_scratch;
  Example& asked = m_example;
  V_DbStatementHandle s = m_connection->Prepare(ExampleSql(*t, asked), error);
  if (!s) return nullptr;
  BindConditions(*s, c, asked.conditions);
  std::unique_ptr<IStorableSequenz> list(example->CloneList(this));
  if (!list) {
    error.AddTailError(L"The example of " + t->name + L" made no list.", DBL_ERR_USAGE);
    return nullptr;
  }
  // Objects that offer their fields get each row straight into them; the others through one
  // container for every row, its texts moved into the objects, so each value is read once.
  V_DataContainer row;
  StartRows(*t, row);
  FieldRows direct;
  while (s->Step()) {
    IStorable* object = AppendClone(*example, *t, *list, error);
    if (object == nullptr) return nullptr;
    if (!ReadFields(*t, *s, *object, direct)) {
      NextRow(*t, *s, row);
      object->FromDataContainer(&row);
    }
    if (found != nullptr) (*found)(*object);
  }
  // The loop ends in the same way after the last row and on an error; only this test tells them
  // apart.
  if (s->Failed()) {
    error.AddTailError(L"The find in " + t->name + L" failed: " + s->GetErrorText(),
                       s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
    return nullptr;
  }
  return list.release();
}

// Runs the same conditions and order as MultiFind but selects just the key column, and no objects
// are made.
bool V_WorkSpace::MultiFindKids(IStorable* example, std::vector<V_ID>& kids) {
  kids.clear();
  V_Error& error = *VGetActiveErrorHandler();
  Table* t = ReadExampleOf(example, L"MultiFind", error);
  if (t == nullptr) return false;
  V_DbStatementHandle s = m_connection->Prepare(ExampleSql(*t, m_example, true), error);
  if (!s) return false;
  BindConditions(*s, m_scratch, m_example.conditions);
  while (s->Step()) kids.push_back(V_ID(s->GetInteger(0)));
  if (s->Failed()) {
    // A list broken off by an error is not handed out as if it were complete.
    kids.clear();
    error.AddTailError(L"The find in " + t->name + L" failed: " + s->GetErrorText(),
                       s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
    return false;
  }
  return true;
}

// Runs the caller's own SELECT and fills objects of the example's class from it. The example
// supplies the table and the clones; its field values are not used as conditions.
IStorableSequenz* V_WorkSpace::SQLFind(IStorable* example, const V_SqlStatement& statement, int, bool) {
  V_Error& error = *VGetActiveErrorHandler();
  if (example == nullptr) {
    error.AddTailError(L"SQLFind without an example.", DBL_ERR_USAGE);
    return nullptr;
  }
  if (!Connected(error) || !HasStatementText(statement, error)) return nullptr;
  Table* t = GetTable(example->GetTableName(), error);
  if (t == nullptr) return nullptr;
  V_DbStatementHandle s = m_connection->Prepare(V_DbValueCodec::ToUtf8(statement.GetText()), error);
  if (!s) return nullptr;
  // Asked before the first step, so a statement that writes is turned away without having run.
  if (!s->IsReadOnly()) {
    error.AddTailError(L"A find runs queries only; the statement would change the database.", DBL_ERR_USAGE);
    return nullptr;
  }
  s->BindValues(statement.GetValues());
  // Result column of each definition column, matched by name; -1: not selected.
  std::vector<int> from(t->columns.size(), -1);
  // A statement selecting B, A for a table of A, B, C gives from = {1, 0, -1}. A result column
  // unknown to the definition is ignored, and of two with the same name the first counts.
  for (int j = 0; j < s->ColumnCount(); ++j) {
    const int i = t->def->GetColIndex(s->ColumnName(j));
    if (i >= 0 && from[static_cast<size_t>(i)] < 0) from[static_cast<size_t>(i)] = j;
  }
  std::unique_ptr<IStorableSequenz> list(example->CloneList(this));
  if (!list) {
    error.AddTailError(L"The example of " + t->name + L" made no list.", DBL_ERR_USAGE);
    return nullptr;
  }
  V_DataContainer row;
  StartRows(*t, row);
  FieldRows direct;
  direct.columns = from.data();
  while (s->Step()) {
    IStorable* object = AppendClone(*example, *t, *list, error);
    if (object == nullptr) return nullptr;
    if (ReadFields(*t, *s, *object, direct)) continue;
    // One container serves all rows: its fields are filled again by position and its reading place
    // goes back to the first field. Columns not selected are set to null here, as the row before
    // may have left a value.
    row.Rewind();
    for (size_t i = 0; i < t->columns.size(); ++i) {
      V_DataContainer::Field& f = row.FieldAt(static_cast<int>(i));
      if (from[i] >= 0)
        V_DbDecodeField(*s, from[i], t->columns[i].type, f);
      else
        f.null = true;
    }
    object->FromDataContainer(&row);
  }
  if (s->Failed()) {
    error.AddTailError(L"The find in " + t->name + L" failed: " + s->GetErrorText(),
                       s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
    return nullptr;
  }
  return list.release();
}

// Answers rows of any query as name and value pairs, without a table definition. The type of a
// result column comes from the statement's hints, else from the site's column types, else from
// each stored value. The caller owns the sequence.
V_DynamicDataObjectSequence* V_WorkSpace::DynamicSQLFind(const V_SqlStatement& statement, int) {
  V_Error& error = *VGetActiveErrorHandler();
  if (!Connected(error) || !HasStatementText(statement, error)) return nullptr;
  if (V_DbTestHooks::VetoQuery(statement.GetText())) {
    error.AddTailError(L"The query failed: refused by the test hook", DBL_ERR_SQL);
    return nullptr;
  }
  V_DbStatementHandle s = m_connection->Prepare(V_DbValueCodec::ToUtf8(statement.GetText()), error);
  if (!s) return nullptr;
  if (!s->IsReadOnly()) {
    error.AddTailError(L"A find runs queries only; the statement would change the database.", DBL_ERR_USAGE);
    return nullptr;
  }
  s->BindValues(statement.GetValues());
  const int n = s->ColumnCount();
  std::vector<V_LStringW> names;
  std::vector<AT_DataType> types(static_cast<size_t>(n), AT_Unknown);
  for (int j = 0; j < n; ++j) {
    names.push_back(s->ColumnName(j));
    // Hints are matched without regard to case, and the first one for a name wins.
    for (const auto& [column, type] : statement.GetResultHints()) {
      if (column.CompareNoCase(names.back()) == 0) {
        types[static_cast<size_t>(j)] = type;
        break;
      }
    }
    if (types[static_cast<size_t>(j)] == AT_Unknown)
      types[static_cast<size_t>(j)] = m_site->FindColumnType(names.back());
  }
  auto result = std::make_unique<V_DynamicDataObjectSequence>();
  V_DataContainer scratch;
  while (s->Step()) {
    X_DataTypeKeyList values;
    values.Reserve(static_cast<size_t>(n));
    scratch.Clear();
    for (int j = 0; j < n; ++j) {
      AT_DataType type = types[static_cast<size_t>(j)];
      // A copy, so that a type guessed from this row doesn't stick to the column for the rows
      // after it.
      if (type == AT_Unknown) type = StorageType(*s, j);
      V_DbDecodeField(*s, j, type, scratch.AppendField(type));
      values.Add(names[static_cast<size_t>(j)], scratch.CreateValue(j));
    }
    result->Append(new V_DynamicDataObject(std::move(values)));
  }
  if (s->Failed()) {
    error.AddTailError(L"The query failed: " + s->GetErrorText(), s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
    return nullptr;
  }
  return result.release();
}

// Reads the row of the object's kid into the object, which need not be one the workspace owns. A
// row that is gone gives false without an error message, unlike a read that fails.
bool V_WorkSpace::Reload(IStorable* object) {
  V_Error& error = *VGetActiveErrorHandler();
  if (object == nullptr) {
    error.AddTailError(L"Reload without an object.", DBL_ERR_USAGE);
    return false;
  }
  if (!Connected(error)) return false;
  Table* t = GetTable(object->GetTableName(), error);
  if (t == nullptr) return false;
  const std::int64_t kid = object->GetKid().GetValue();
  V_DataContainer row;
  bool found = false;
  if (!ReadRowByKid(*t, kid, row, found, error)) return false;
  if (!found) {
    if (!t->isView) Unmap(t, kid);
    return false;
  }
  object->FromDataContainer(&row);
  auto hit = t->map.find(kid);
  if (!t->isView && hit != t->map.end() && hit->second != object) {
    row.Rewind();
    hit->second->FromDataContainer(&row);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Transactions and writes

bool V_WorkSpace::Begin(const V_LockList&) {
  V_Error& error = *VGetActiveErrorHandler();
  if (!Connected(error)) return false;
  if (m_state == State::Open) {
    error.AddTailError(L"A transaction is open already on this workspace.", DBL_ERR_TRANSACTION);
    return false;
  }
  // A transaction that was aborted needs no Rollback call first: its state is cleared here and a
  // new one can begin.
  m_state = State::None;
  m_journal.clear();
  if (V_DbTestHooks::VetoBegin()) {
    error.AddTailError(L"The transaction could not begin: refused by the test hook", DBL_ERR_TRANSACTION);
    return false;
  }
  V_Error local;
  // Until both have succeeded the state stays None, so a caller that ignores the answer finds its
  // writes refused.
  if (!m_site->PrepareForWrite(local) || !m_connection->BeginWrite(local)) {
    error.AddTailDetailError(local);
    return false;
  }
  m_state = State::Open;
  return true;
}

// object is the one whose write failed. Its fields may hold values that were never stored, so if
// it is mapped it is journalled too and Restore reads its row back into it. Needs an open
// transaction; callers ask Writable first.
void V_WorkSpace::Abort(V_Error& error, IStorable* object) {
  if (object != nullptr) {
    auto owned = m_owned.find(object);
    if (owned != m_owned.end() && owned->second.mapped) {
      m_journal.push_back(JournalEntry{owned->second.table, owned->second.kid, object});
    }
  }
  V_Error ignored;
  m_connection->Rollback(ignored);
  Restore();
  m_state = State::Aborted;
  error.AddTailError(L"The transaction was rolled back.", DBL_ERR_TRANSACTION);
}

// Any write to the table by another path, or a rollback, can move the highest time in a column, so
// the remembered one must not be used to choose the next.
void V_WorkSpace::ForgetLatest(Table& t) {
  for (Record& r : t.records) r.latest.known = false;
}

// Brings the lookups in line with the database after a rollback by reading each journalled row
// again. A row that was inserted is not found, so its object is unmapped; a deleted one is found
// and its object mapped again; an updated one gives its old values back.
void V_WorkSpace::Restore() {
  // What the rolled-back records wrote is gone.
  for (auto& [name, table] : m_tables) ForgetLatest(*table);
  std::vector<JournalEntry> journal;
  // Taken out of the member first, so the journal is empty whatever happens in the loop.
  journal.swap(m_journal);
  for (auto it = journal.rbegin(); it != journal.rend(); ++it) {
    Table* t = it->table;
    // Without a definition there is no SQL to read the row with, so its object can't be kept as
    // current.
    if (t->def == nullptr) {
      Unmap(t, it->kid);
      continue;
    }
    V_DataContainer row;
    bool found = false;
    V_Error ignored;
    // An unreadable row is treated like a missing one: the object leaves the lookups rather than
    // show values that may not be stored. The next find reads the row anew.
    if (!ReadRowByKid(*t, it->kid, row, found, ignored) || !found) {
      Unmap(t, it->kid);
      continue;
    }
    IStorable* target = nullptr;
    auto hit = t->map.find(it->kid);
    if (hit != t->map.end()) {
      target = hit->second;
    } else if (it->object != nullptr) {
      // Delete has unmapped this object; it comes back under the same pointer if the workspace
      // still owns it.
      auto owned = m_owned.find(it->object);
      if (owned != m_owned.end()) {
        Map(owned->second, t, it->kid);
        target = it->object;
      }
    }
    if (target != nullptr) target->FromDataContainer(&row);
  }
}

// Ownership passes to the workspace before anything can fail, so a caller must not free the object
// even when null is answered. After that come the stamp, the checks, the statement and the claim
// of the kid; the object is mapped when all of them have succeeded.
IStorable* V_WorkSpace::Insert(IStorable* object) {
  V_Error& error = *VGetActiveErrorHandler();
  if (object == nullptr) {
    error.AddTailError(L"Insert without an object.", DBL_ERR_USAGE);
    return nullptr;
  }
  // One lookup tells a new object from a known one. An object that is owned but not mapped, for
  // instance after Delete or a failed insert, may be inserted again.
  auto [known, adopted] = m_owned.try_emplace(object);
  Owned& owned = known->second;
  if (adopted) {  // the workspace keeps the object in every outcome
    owned.object.reset(object);
    object->m_pWorkSpace = this;
  } else if (owned.mapped) {
    error.AddTailError(
        L"The object is stored already (row " + V_ID(owned.kid).ToString() + L" of " + owned.table->name + L").",
        DBL_ERR_USAGE);
    // Abort needs an open transaction; without one, Writable just adds its own reason.
    if (Writable(error)) Abort(error);
    return nullptr;
  }
  if (!Writable(error)) return nullptr;
  Table* t = GetTable(object->GetTableName(), error);
  if (t == nullptr) {
    Abort(error);
    return nullptr;
  }
  if (t->isView) {
    error.AddTailError(L"Rows can't be inserted into the view " + t->name + L".", DBL_ERR_USAGE);
    Abort(error);
    return nullptr;
  }
  const X_DateTime oldDate = object->m_modDate;
  const X_Id oldUser = object->m_modUser;
  // The object itself is stamped, as the row is written from it. Without a valid user the column
  // becomes NULL rather than keeping the user before. Both old values are put back when the insert
  // fails.
  if (t->modDate >= 0) {
    object->m_modDate = V_DateTime::FromMilliseconds(StampNowMs());
    if (m_user.IsValid())
      object->m_modUser = m_user;
    else
      object->m_modUser.SetNull(true);
  }
  V_DataContainer& c = m_written;
  c.Clear();
  c.SetMoveOnGet(false);
  object->ToDataContainer(&c);
  // The kid is looked at first, because CheckRow would let a missing one pass where the key column
  // allows null and knows nothing of reserved kids.
  bool ok = CheckNewKid(*t, c, error) && CheckRow(*t, c, error);
  if (ok) {
    V_DbStatementHandle s = m_connection->Prepare(t->insertSql, error);
    ok = static_cast<bool>(s);
    if (ok) {
      BindRow(*t, c, *s);
      ok = s->Run();
      if (!ok && s->IsConstraint()) ok = RetryTakenKid(*t, object, c, error);
      if (!ok) {
        error.AddTailError(L"The row could not be inserted into " + t->name + L": " + s->GetErrorText(),
                           s->IsConstraint() ? DBL_ERR_CONSTRAINT : (s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL));
      }
    }
  }
  // The counter moves above the stored kid in the same transaction: no process hands it out again.
  if (ok) ok = m_site->ClaimKid(*m_connection, c.GetField(t->pk)->integer, error);
  if (!ok) {
    object->m_modDate = oldDate;
    object->m_modUser = oldUser;
    Abort(error);
    return nullptr;
  }
  // Taken from the written row, not from before the statement: RetryTakenKid may have given the
  // object another kid.
  const std::int64_t kid = c.GetField(t->pk)->integer;
  Map(owned, t, kid);
  ForgetLatest(*t);
  // On a rollback the row is not found under this kid and the object is unmapped.
  m_journal.push_back(JournalEntry{t, kid, object});
  return object;
}

// Answers true for a row that is too short or has a key of another type, as CheckRow then refuses
// it with the fitting message. Kid 0 counts as missing, like a null.
bool V_WorkSpace::CheckNewKid(const Table& t, const V_DataContainer& c, V_Error& error) const {
  if (c.GetCount() <= t.pk || t.columns[static_cast<size_t>(t.pk)].type != AT_Kid) return true;  // CheckRow's case
  const V_DataContainer::Field& key = *c.GetField(t.pk);
  if (key.type != AT_Kid) return true;
  if (key.null || key.integer == 0) {
    error.AddTailError(L"The object has no kid (missing or invalid) for the column " +
                           t.columns[static_cast<size_t>(t.pk)].name + L"; it is not inserted into " + t.name + L".",
                       DBL_ERR_NOTNULL);
    return false;
  }
  // The reserved kids (all entries, ignore, no entry) name no row; the library's other fixed kids
  // (negative, so that the kid factory never hands them out) name rows of their own.
  if (V_KidFactory::IsReservedKid(V_ID(key.integer))) {
    error.AddTailError(L"The kid " + V_ID(key.integer).ToString() +
                           L" is reserved, no kid of a stored row (kids are positive, or fixed ones of the "
                           L"library); "
                           L"the object is not inserted into " +
                           t.name + L".",
                       DBL_ERR_USAGE);
    return false;
  }
  return true;
}

// Called when the insert broke a constraint. If no row has the object's kid, another constraint
// was the cause and nothing is retried. If the kid is not one this process has outstanding, it is
// reported as taken. Otherwise the object gets a fresh kid, c is filled again from it and the
// insert runs once more. On success c carries the new kid for the caller.
bool V_WorkSpace::RetryTakenKid(Table& t, IStorable* object, V_DataContainer& c, V_Error& error) {
  const std::int64_t kid = c.GetField(t.pk)->integer;
  V_DataContainer stored;
  bool found = false;
  if (!ReadRowByKid(t, kid, stored, found, error) || !found) return false;  // another constraint
  if (!V_KidFactory::IsOutstanding(V_ID(kid))) {
    error.AddTailError(
        L"The kid " + V_ID(kid).ToString() + L" is taken in " + t.name + L"; the object is not inserted.",
        DBL_ERR_CONSTRAINT);
    return false;
  }
  // Another process stored it as a caller's kid inside a block this process held.
  std::int64_t fresh = 0;
  if (!m_site->DrawKid(*m_connection, fresh, error)) return false;
  object->SetKid(V_ID(fresh));
  c.Clear();
  c.SetMoveOnGet(false);
  object->ToDataContainer(&c);
  // Makes sure that the object does write the kid it was given; one that kept another would be
  // stored under the wrong key.
  bool ok = c.GetCount() > t.pk && c.GetField(t.pk)->integer == fresh && CheckRow(t, c, error);
  if (ok) {
    V_DbStatementHandle s = m_connection->Prepare(t.insertSql, error);
    ok = static_cast<bool>(s);
    if (ok) {
      BindRow(t, c, *s);
      ok = s->Run();
      if (!ok) {
        error.AddTailError(L"The row could not be inserted into " + t.name + L" with the new kid " +
                               V_ID(fresh).ToString() + L" either: " + s->GetErrorText(),
                           s->IsConstraint() ? DBL_ERR_CONSTRAINT : (s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL));
      }
    }
  }
  // The insert failed in the end, so the object gets back the kid it came with.
  if (!ok) object->SetKid(V_ID(kid));
  return ok;
}

// Common start of Update and Delete; verb is the participle put into the messages. A null object
// is refused without touching the transaction, while an unusable table or a view ends it.
V_WorkSpace::Table* V_WorkSpace::TableToChange(IStorable* object, const wchar_t* verb, V_Error& error) {
  if (object == nullptr) {
    error.AddTailError(V_LStringW(L"No object to be ") + verb + L".", DBL_ERR_USAGE);
    return nullptr;
  }
  if (!Writable(error)) return nullptr;
  Table* t = GetTable(object->GetTableName(), error);
  if (t == nullptr || t->isView) {
    if (t != nullptr) error.AddTailError(L"Rows of the view " + t->name + L" can't be " + verb + L".", DBL_ERR_USAGE);
    Abort(error, object);
    return nullptr;
  }
  return t;
}

// The object need not belong to the workspace: one from a list can be written too, and a mapped
// object of the same row then takes over its values. A row that isn't there is an error and ends
// the transaction.
bool V_WorkSpace::Update(IStorable* object) {
  V_Error& error = *VGetActiveErrorHandler();
  Table* t = TableToChange(object, L"updated", error);
  if (t == nullptr) return false;
  const std::int64_t kid = object->GetKid().GetValue();
  auto known = m_owned.find(object);
  // An object whose kid was changed after it was mapped would overwrite the row of another kid,
  // while the lookup still held it under the old one.
  if (known != m_owned.end() && known->second.mapped && (known->second.table != t || known->second.kid != kid)) {
    error.AddTailError(L"The object of row " + V_ID(known->second.kid).ToString() + L" of " +
                           known->second.table->name + L" now carries the kid " + V_ID(kid).ToString() +
                           L"; it is not written.",
                       DBL_ERR_USAGE);
    Abort(error, object);
    return false;
  }
  // The clock's stamp goes into the row's check; the statement itself makes it the later of that
  // and the stored stamp + 1 ms, and answers what it wrote.
  const X_DateTime oldDate = object->m_modDate;
  const X_Id oldUser = object->m_modUser;
  if (t->modDate >= 0) {
    object->m_modDate = V_DateTime::FromMilliseconds(StampNowMs());
    if (m_user.IsValid())
      object->m_modUser = m_user;
    else
      object->m_modUser.SetNull(true);
  }
  V_DataContainer& c = m_written;
  c.Clear();
  c.SetMoveOnGet(false);
  object->ToDataContainer(&c);
  bool ok = CheckRow(*t, c, error);
  if (ok && V_DbTestHooks::VetoUpdate()) {
    error.AddTailError(L"The row could not be updated in " + t->name + L": refused by the test hook", DBL_ERR_SQL);
    ok = false;
  }
  if (ok) {
    V_DbStatementHandle s = m_connection->Prepare(t->updateSql, error);
    ok = static_cast<bool>(s);
    if (ok) {
      BindRow(*t, c, *s);
      // With stamps the statement has a RETURNING clause, so an answered row means that one was
      // changed. Without them the count of changed rows tells it.
      const bool changed = t->modDate >= 0 ? s->Step() : s->Run() && s->Changes() > 0;
      if (changed && t->modDate >= 0) {
        const std::string_view text = s->GetText(0);
        std::int64_t ms = 0;
        // The object takes the stamp that was stored: if the row held 12:00:00.500 and the clock
        // says 12:00:00.200, the statement writes 12:00:00.501.
        if (V_DbValueCodec::ParseTimestamp(text.data(), text.size(), ms)) {
          object->m_modDate = V_DateTime::FromMilliseconds(ms);
        }
        s->Step();  // to the statement's end
      }
      ok = changed && !s->Failed();
      if (s->Failed()) {
        error.AddTailError(L"The row could not be updated in " + t->name + L": " + s->GetErrorText(),
                           s->IsConstraint() ? DBL_ERR_CONSTRAINT : (s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL));
      } else if (!changed) {
        error.AddTailError(L"There is no row " + V_ID(kid).ToString() + L" in " + t->name + L" to update.",
                           DBL_ERR_NOT_FOUND);
      }
    }
  }
  if (!ok) {
    object->m_modDate = oldDate;
    object->m_modUser = oldUser;
    Abort(error, object);
    return false;
  }
  auto hit = t->map.find(kid);
  // Another object stands for this row in the lookups. It is brought up to date as well, or later
  // finds by kid would answer the old values.
  if (hit != t->map.end() && hit->second != object) {
    c.Clear();
    c.SetMoveOnGet(false);
    object->ToDataContainer(&c);  // with the stamp the statement wrote
    hit->second->FromDataContainer(&c);
  }
  ForgetLatest(*t);
  // The mapped object is noted, not the one passed in. An object outside the lookups keeps its new
  // values if the transaction is rolled back later.
  m_journal.push_back(JournalEntry{t, kid, hit != t->map.end() ? hit->second : nullptr});
  return true;
}

V_DateTime V_WorkSpace::GetStampClock() { return V_DateTime::FromMilliseconds(StampNowMs()); }

bool V_WorkSpace::RecordTime(const V_LStringW& table, const V_LStringW& keyColumn, const V_LStringW& key,
                             const V_LStringW& timeColumn, const V_DateTime& time) {
  return RecordTimes(table, keyColumn, std::vector<V_LStringW>{key}, timeColumn, time);
}

// Stores a time in the row of each key and makes the rows that are missing. Unlike Insert, Update
// and Delete, a failure here doesn't end the transaction: false is answered, the keys before the
// failing one stay written in it, and the caller decides on Commit or Rollback.
bool V_WorkSpace::RecordTimes(const V_LStringW& table, const V_LStringW& keyColumn, const std::vector<V_LStringW>& keys,
                              const V_LStringW& timeColumn, const V_DateTime& time) {
  V_Error& error = *VGetActiveErrorHandler();
  if (!Writable(error)) return false;
  Table* t = GetTable(table, error);
  if (t == nullptr) return false;
  Record* record = FindRecord(*t, keyColumn, timeColumn, error);
  if (record == nullptr) return false;
  // Nothing to write is a success, but the table and columns have been checked by then.
  if (keys.empty()) return true;
  std::int64_t shared = 0;
  // The time written is asked for only when more keys follow, since finding it out can cost
  // another read.
  if (!RunRecord(*t, *record, keys.front(), time, false, keys.size() > 1 ? &shared : nullptr)) return false;
  // The other keys get the first one's time, which is already later than every other.
  const V_DateTime sharedTime = V_DateTime::FromMilliseconds(shared);
  for (size_t i = 1; i < keys.size(); ++i) {
    if (!RunRecord(*t, *record, keys[i], sharedTime, true, nullptr)) return false;
  }
  return true;
}

// The pointer leads into the table's list of records, so it must not be kept beyond a call that
// adds one or resolves the table again.
V_WorkSpace::Record* V_WorkSpace::FindRecord(Table& t, const V_LStringW& keyColumn, const V_LStringW& timeColumn,
                                             V_Error& error) {
  for (Record& r : t.records) {
    if (r.keyColumn == keyColumn && r.timeColumn == timeColumn) return &r;
  }
  return AddRecord(t, keyColumn, timeColumn, error);
}

// Writes one key's time in one of three ways. An exact record stores the time as given. If the
// column's latest time is known, the new one is worked out here and handed to the statement.
// Otherwise the statement reads the latest itself. Afterwards the latest is remembered where that
// is sound, the time written is reported if asked for, and a mapped object of the row is
// refreshed.
bool V_WorkSpace::RunRecord(Table& t, Record& r, const V_LStringW& key, const V_DateTime& time, bool exact,
                            std::int64_t* written) {
  V_Error& error = *VGetActiveErrorHandler();
  const Column& keyCol = t.columns[static_cast<size_t>(r.keyAt)];
  // This path doesn't go through CheckRow, so the key's width is tested here by the same rule.
  if (keyCol.width > 0 && key.GetLength() > keyCol.width) {
    error.AddTailError(L"The value for the column " + keyCol.name + L" of the table " + t.name + L" is " +
                           MakeString(key.GetLength()) + L" characters long; the column takes at most " +
                           MakeString(keyCol.width) + L".",
                       DBL_ERR_WIDTH);
    return false;
  }
  // The column's latest as this connection wrote it holds while no other connection committed
  // since (the engine's count of their commits; without one it is read in the statement).
  std::int64_t commits = 0;
  const bool counted = m_connection->ForeignCommitCount(commits);
  const Latest before = r.latest;
  bool known = counted && r.latest.known && r.latest.commits == commits;
  // Cleared in advance, so that each early return below leaves it unknown rather than wrong.
  r.latest.known = false;  // until this record has written
  // ?5: exact, or with the latest known, the later of the time given and the latest + 1 ms; else the
  // time given, which the statement compares with the latest itself.
  const bool timed = time.IsValid();
  char given[23];
  bool bound = false;
  std::int64_t ms = timed ? time.GetMilliseconds() : 0;
  if (exact) {
    bound = timed && V_DbValueCodec::FormatTimestamp(ms, given);
    if (!bound) return false;
  } else if (known) {
    // With a latest of 12:00:00.500, a given 12:00:00.400 or no time at all becomes 12:00:00.501,
    // while 12:00:00.900 is kept.
    if (r.latest.stored && (!timed || ms <= r.latest.ms)) ms = r.latest.ms + 1;
    // Neither a time given nor one stored: NULL is then the right value and the latest still
    // counts as known.
    const bool any = timed || r.latest.stored;
    bound = any && V_DbValueCodec::FormatTimestamp(ms, given);
    known = bound || !any;  // a time beyond the stored form: the statement decides
  }
  // Formatted again from the caller's time, as ms may have been moved above before its form turned
  // out not to fit.
  if (!exact && !known) bound = timed && V_DbValueCodec::FormatTimestamp(time.GetMilliseconds(), given);
  V_DbStatementHandle s = m_connection->Prepare(exact || known ? r.givenSql : r.sql, error);
  if (!s) return false;
  char stamp[23];
  s->BindInteger(1, V_KidFactory::GetNewKid().GetValue());  // used only when the row is new
  if (V_DbValueCodec::FormatTimestamp(StampNowMs(), stamp))
    s->BindText(2, std::string_view(stamp, 23));
  else
    s->BindNull(2);
  if (m_user.IsValid())
    s->BindInteger(3, m_user.GetValue());
  else
    s->BindNull(3);
  // The same text is bound again when the row is read back below, so nothing in between may use
  // m_utf8.
  V_DbValueCodec::ToUtf8(key, m_utf8);
  s->BindText(4, m_utf8);
  if (bound) {
    s->BindText(5, std::string_view(given, 23));
  } else {
    s->BindNull(5);
  }
  if (!s->Run()) {
    error.AddTailError(L"The time of " + key + L" could not be recorded in " + t.name + L": " + s->GetErrorText(),
                       s->IsConstraint() ? DBL_ERR_CONSTRAINT : (s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL));
    return false;
  }
  s.Reset();
  // What this record wrote is the column's latest now: known when it was given, else read back
  // (only where other connections' commits are counted, so that it can be kept). An exact record
  // writes the latest again, so what was known before stays known.
  if (exact) {
    if (counted && before.known && before.commits == commits && before.stored && before.ms == ms) r.latest = before;
  } else if (known) {
    r.latest = Latest{true, bound, bound ? ms : 0, commits};
  } else if (counted) {
    V_Error ignored;  // unread, the next record reads it in its statement
    V_DbStatementHandle latest = m_connection->Prepare(r.latestSql, ignored);
    if (latest && latest->Step()) {
      // The maximum of a column without times is NULL, which is remembered as known but not
      // stored. A text that can't be parsed leaves the latest unknown.
      const std::string_view text = latest->GetText(0);
      std::int64_t latestMs = 0;
      const bool stored = V_DbValueCodec::ParseTimestamp(text.data(), text.size(), latestMs);
      if (stored || text.data() == nullptr) r.latest = Latest{true, stored, latestMs, commits};
    }
  }
  // The time is known without reading the row; written set to null tells the code below that
  // nothing more is asked.
  if (written != nullptr && !exact && known && bound) {
    *written = ms;
    written = nullptr;
  }
  if (t.map.empty() && written == nullptr) return true;  // nothing in memory to bring in line, nothing asked
  // The row as written: a mapped object of it takes it over (and is read again on a rollback).
  V_DbStatementHandle q = m_connection->Prepare(r.rowSql, error);
  // The record itself has succeeded. That the row can't be read again is a failure only for a
  // caller that waits for its time.
  if (!q) return written == nullptr;  // written all the same
  q->BindText(1, m_utf8);
  if (!q->Step()) return written == nullptr;
  V_DataContainer row;
  ReadRow(t, *q, row);
  if (written != nullptr) {
    const V_DataContainer::Field& f = *row.GetField(r.timeAt);
    if (f.null || !f.valid) return false;
    *written = f.integer;
  }
  const V_DataContainer::Field& rowKid = *row.GetField(t.pk);
  auto hit = rowKid.null ? t.map.end() : t.map.find(rowKid.integer);
  if (hit != t.map.end()) {
    hit->second->FromDataContainer(&row);
    m_journal.push_back(JournalEntry{&t, rowKid.integer, hit->second});
  }
  return true;
}

// Builds the SQL by which RunRecord inserts a row for a new key or updates the one that has it.
// The key column must be a text and the time column a date-time, neither of them the primary key.
// ON CONFLICT also needs a unique index on the key column, or the statement can't be prepared.
V_WorkSpace::Record* V_WorkSpace::AddRecord(Table& t, const V_LStringW& keyColumn, const V_LStringW& timeColumn,
                                            V_Error& error) {
  const int keyAt = t.def->GetColIndex(keyColumn);
  const int timeAt = t.def->GetColIndex(timeColumn);
  if (t.isView || keyAt < 0 || timeAt < 0 || keyAt == t.pk || timeAt == t.pk ||
      t.columns[static_cast<size_t>(keyAt)].type != AT_String ||
      t.columns[static_cast<size_t>(timeAt)].type != AT_DateTime) {
    error.AddTailError(
        L"No time can be recorded in " + t.name + L" by the columns " + keyColumn + L" and " + timeColumn + L".",
        DBL_ERR_USAGE);
    return nullptr;
  }
  // ?1 kid, ?2 stamp, ?3 user, ?4 key, ?5 time; the other columns are left NULL.
  const V_SqlDialect& dialect = m_site->SiteDialect();
  std::string timeName;
  std::string columns;
  std::string values;
  std::string sets;
  // An empty set leaves the column out of the update, so a stored row keeps its value there; the
  // kid and the key are handled so.
  auto add = [&](const std::string& name, const std::string& parameter, const std::string& set) {
    columns += (columns.empty() ? "" : ", ") + name;
    values += (values.empty() ? "" : ", ") + parameter;
    if (!set.empty()) sets += (sets.empty() ? "" : ", ") + name + " = " + set;
  };
  for (size_t i = 0; i < t.columns.size(); ++i) {
    const int at = static_cast<int>(i);
    const std::string name = Quote(t.columns[i].name);
    // The stored value named with its table: in DO UPDATE a bare name could also be the new row's.
    const std::string stored = Quote(t.name) + "." + name;
    if (at == t.pk) {
      add(name, "?1", "");
    } else if (at == t.modDate) {
      add(name, "?2", dialect.LaterTimestamp("?2", stored));
    } else if (at == t.modUser) {
      add(name, "?3", "?3");
    } else if (at == keyAt) {
      add(name, "?4", "");
    } else if (at == timeAt) {
      // Later than every time the table holds, so that its maximum moves with each record, also
      // when two keys are recorded within one millisecond (a reader that compares only the maximum
      // sees every write). The column's latest is read in the statement (one subquery), or given
      // by the caller in ?5 when it is known (givenSql); a stored row takes the new row's time,
      // which lies above its own.
      timeName = name;
      add(name, "?5", "excluded." + name);
    } else if (!t.columns[i].allowsNull) {
      error.AddTailError(
          L"No time can be recorded in " + t.name + L": its column " + t.columns[i].name + L" takes no null value.",
          DBL_ERR_NOTNULL);
      return nullptr;
    }
  }
  const std::string key = Quote(t.columns[static_cast<size_t>(keyAt)].name);
  const std::string tail = ") ON CONFLICT (" + key + ") DO UPDATE SET " + sets;
  const std::string head = "INSERT INTO " + Quote(t.name) + " (" + columns + ") VALUES (";
  // Kept before ?5 is replaced by the subquery below. For columns "ID", "K" and "D" without stamps
  // it reads ?1, ?4, ?5, and the update part sets "D" = excluded."D".
  const std::string given = values;
  values.replace(values.rfind("?5"), 2,
                 "(SELECT " + dialect.LaterTimestamp("?5", "\"latest\".\"m\"") + " FROM (SELECT MAX(" + timeName +
                     ") AS \"m\" FROM " + Quote(t.name) + ") AS \"latest\")");
  // Filled by position: after the columns come the statement that reads the latest itself, the one
  // that is given the time, the read of the row by its key, and the read of the latest time.
  Record record{keyColumn,
                timeColumn,
                keyAt,
                timeAt,
                head + values + tail,
                head + given + tail,
                t.selectList + " WHERE " + key + " = ?1",
                "SELECT MAX(" + timeName + ") FROM " + Quote(t.name),
                Latest{}};
  t.records.push_back(std::move(record));
  return &t.records.back();
}

// Goes by the object's kid, so an object from a list can be deleted too. The mapped object of the
// row leaves the lookups but stays owned, so pointers to it remain good.
bool V_WorkSpace::Delete(IStorable* object) {
  V_Error& error = *VGetActiveErrorHandler();
  Table* t = TableToChange(object, L"deleted", error);
  if (t == nullptr) return false;
  const std::int64_t kid = object->GetKid().GetValue();
  if (V_DbTestHooks::VetoDelete(t->name, kid)) {
    error.AddTailError(L"The row could not be deleted from " + t->name + L": refused by a test hook.", DBL_ERR_SQL);
    Abort(error, object);
    return false;
  }
  V_DbStatementHandle s = m_connection->Prepare(t->deleteSql, error);
  std::int64_t changes = 0;
  bool ok = static_cast<bool>(s);
  if (ok) {
    s->BindInteger(1, kid);
    ok = s->Run(&changes);
    if (!ok) {
      error.AddTailError(L"The row could not be deleted from " + t->name + L": " + s->GetErrorText(),
                         s->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
    } else if (changes == 0) {
      // The statement ran without an error, yet a row that isn't there counts as a failure and
      // ends the transaction.
      error.AddTailError(L"There is no row " + V_ID(kid).ToString() + L" in " + t->name + L" to delete.",
                         DBL_ERR_NOT_FOUND);
      ok = false;
    }
  }
  if (!ok) {
    Abort(error, object);
    return false;
  }
  auto hit = t->map.find(kid);
  // Remembered before Unmap forgets it, so that a rollback can put the object back under its kid.
  IStorable* mapped = hit != t->map.end() ? hit->second : nullptr;
  Unmap(t, kid);
  ForgetLatest(*t);
  m_journal.push_back(JournalEntry{t, kid, mapped});
  return true;
}

bool V_WorkSpace::Commit() {
  V_Error& error = *VGetActiveErrorHandler();
  if (!Connected(error)) return false;
  if (m_state != State::Open) {
    error.AddTailError(m_state == State::Aborted
                           ? L"Nothing is committed: the transaction was ended by an earlier failure."
                           : L"There is no transaction to commit.",
                       DBL_ERR_TRANSACTION);
    // A Commit after an aborted transaction reports the failure and clears the state, so no
    // separate Rollback call is needed.
    m_state = State::None;
    return false;
  }
  V_Error local;
  // On a failure the mapped objects hold values that were not stored; Restore reads them back
  // while the journal still names them. After a success the journal has no more use.
  if (!m_connection->Commit(local)) {
    error.AddTailDetailError(local);
    error.AddTailError(L"The transaction was rolled back.", DBL_ERR_TRANSACTION);
    Restore();
    m_state = State::None;
    return false;
  }
  m_journal.clear();
  m_state = State::None;
  return true;
}

// Answers false when there is no transaction to end. After an abort the database has been rolled
// back and the objects restored already, so only the state is cleared.
bool V_WorkSpace::Rollback() {
  if (!m_connection || m_state == State::None) return false;
  if (m_state == State::Open) {
    V_Error ignored;
    m_connection->Rollback(ignored);
    Restore();
  }
  m_journal.clear();
  m_state = State::None;
  return true;
}
