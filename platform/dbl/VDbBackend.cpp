/*
 * Implements the parts of the database layer shared by the engines: running statements, counting
 * this process's open write transactions per location, handing out kids from a counter row, and
 * reading the catalogue with queries the engine supplies. Step answers false both at the end and
 * on an error, so a false Step is followed by a look at Failed. ReserveKids works on a connection
 * of its own and refuses while the writer count shows a lock held here; ClaimKid and DrawKid run
 * on the connection they are given.
 */
#include "dbl/VDbBackend.h"

#include <climits>
#include <mutex>
#include <unordered_map>

#include "dbl/VDbError.h"
#include "dbl/VDbValueCodec.h"

namespace {

std::mutex& WriterMutex() {
  // A function-local static is built on first use, so the order in which files initialise does not
  // matter.
  static std::mutex mutex;
  return mutex;
}
std::unordered_map<std::string, int>& Writers() {
  static std::unordered_map<std::string, int> writers;
  return writers;
}

}  // namespace

// Adds delta to the location's count and erases the entry at zero, because Held tests for the key
// alone. Two writers give 2; after one ends the count is 1 and Held still answers true.
void V_DbWriters::Note(const std::string& location, int delta) {
  std::lock_guard<std::mutex> lock(WriterMutex());
  int& n = Writers()[location];
  n += delta;
  if (n <= 0) Writers().erase(location);
}

bool V_DbWriters::Held(const std::string& location) {
  std::lock_guard<std::mutex> lock(WriterMutex());
  return Writers().count(location) != 0;
}

V_DbStatement::~V_DbStatement() = default;

void V_DbStatement::DecodeRow(const AT_DataType* types, int count, V_DataContainer& c) {
  V_DbDecodeRow(*this, types, count, c);
}

void V_DbStatement::DecodeValues(const V_DbValueTargets& targets) { V_DbDecodeValues(*this, targets); }

void V_DbStatement::BindValue(int parameter, const V_SqlValue& value) {
  switch (value.GetKind()) {
    case V_SqlValue::Kind::Null: BindNull(parameter); break;
    case V_SqlValue::Kind::Integer: BindInteger(parameter, value.GetInteger()); break;
    case V_SqlValue::Kind::Real: BindReal(parameter, value.GetReal()); break;
    case V_SqlValue::Kind::Text: BindText(parameter, value.GetTextUtf8()); break;
    case V_SqlValue::Kind::Blob: {
      const V_Archive* a = value.GetBlob().Get();
      BindBlob(parameter, a != nullptr ? a->pBuffer() : nullptr, a != nullptr ? a->Bufsize() : 0);
      break;
    }
  }
}

void V_DbStatement::BindValues(const std::vector<V_SqlValue>& values) {
  // Parameters count from 1, so values[0] goes to ?1.
  for (size_t i = 0; i < values.size(); ++i) BindValue(static_cast<int>(i) + 1, values[i]);
}

bool V_DbStatement::Run(std::int64_t* changes) {
  // Result rows are discarded; stepping on to the end brings out an error that comes after the
  // first row.
  while (Step()) {
  }
  if (Failed()) return false;
  if (changes != nullptr) *changes = Changes();
  return true;
}

V_DbConnection::~V_DbConnection() = default;

bool V_DbConnection::ForeignCommitCount(std::int64_t&) { return false; }

bool V_DbConnection::Execute(const std::string& text, const std::vector<V_SqlValue>& values, V_Error& error,
                             std::int64_t* changes) {
  V_DbStatementHandle statement = Prepare(text, error);
  if (!statement) return false;
  statement->BindValues(values);
  if (!statement->Run(changes)) {
    error.AddTailError(L"The statement failed: " + statement->GetErrorText());
    return false;
  }
  return true;
}

V_DbBackend::~V_DbBackend() = default;

V_DbWorkspaceSite::~V_DbWorkspaceSite() = default;

bool V_DbBackend::ClaimKid(V_DbConnection& connection, std::int64_t kid, V_Error& error) {
  if (kid <= 0) return true;  // never handed out by the counter
  // Storing kid 41 moves the counter to 42. The largest kid has no successor, so the counter then
  // stops at that maximum, where DrawKid finds no row to update.
  const std::int64_t above = kid < LLONG_MAX ? kid + 1 : kid;
  V_Error local;
  // The NEXTKID < ?1 condition keeps the counter from moving back. When it is already high enough
  // no row changes, which still counts as success.
  if (connection.Execute("UPDATE \"DBL_KIDSEQUENCE\" SET \"NEXTKID\" = ?1 WHERE \"ID\" = 1 AND \"NEXTKID\" < ?1",
                         {V_SqlValue::Integer(above)}, local)) {
    return true;
  }
  error.AddTailError(
      L"The kid counter could not be moved above the kid " + MakeString(static_cast<long long>(kid)) + L".",
      DBL_ERR_SQL);
  error.AddTailDetailError(local);
  return false;
}

bool V_DbBackend::DrawKid(V_DbConnection& connection, std::int64_t& kid, V_Error& error) {
  // RETURNING sees the updated row, hence the minus 1: a NEXTKID of 42 becomes 43 and 42 is drawn.
  V_DbStatementHandle update = connection.Prepare(
      "UPDATE \"DBL_KIDSEQUENCE\" SET \"NEXTKID\" = \"NEXTKID\" + 1 WHERE \"ID\" = 1 AND "
      "\"NEXTKID\" < 9223372036854775807 RETURNING \"NEXTKID\" - 1",
      error);
  if (!update) return false;
  const bool drawn = update->Step();
  if (drawn) kid = update->GetInteger(0);
  while (update->Step()) {
  }
  // An exhausted counter or a missing row gives no result without a failure, so drawn is tested as
  // well. kid may already be overwritten when this answers false.
  if (update->Failed() || !drawn || kid <= 0) {
    error.AddTailError(L"No kid could be drawn from the kid counter" +
                           (update->Failed() ? L": " + update->GetErrorText() : V_LStringW(L".")),
                       update->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
    return false;
  }
  return true;
}

bool V_DbBackend::ReserveKids(std::int64_t count, std::int64_t& first, V_Error& error) {
  if (count <= 0) return false;
  // Checked before any write begins, since waiting here could block the very code that has to
  // release the lock.
  if (V_DbWriters::Held(GetLocation())) {
    error.AddTailError(L"No kids reserved: this process holds the write lock of the database.", DBL_ERR_TRANSACTION);
    return false;
  }
  // Kept for later reservations; after a failed connect the pointer stays null and the next call
  // tries again.
  if (!m_kidConnection) {
    m_kidConnection = ConnectKidCounter(error);
    if (!m_kidConnection) return false;
  }
  V_DbConnection& c = *m_kidConnection;
  const bool own = ReserveInTransaction();
  if (own && !c.BeginWrite(error)) return false;
  bool ok = false;
  {
    // With NEXTKID 42 and a count of 100 the counter moves to 142 and 42 is returned, reserving 42
    // to 141. The condition is written as a subtraction so that the test itself cannot overflow.
    // The enclosing block releases the statement before the commit or rollback.
    V_DbStatementHandle update = c.Prepare(
        "UPDATE \"DBL_KIDSEQUENCE\" SET \"NEXTKID\" = \"NEXTKID\" + ?1 WHERE \"ID\" = 1 AND "
        "\"NEXTKID\" <= 9223372036854775807 - ?1 RETURNING \"NEXTKID\" - ?1",
        error);
    if (update) {
      update->BindInteger(1, count);
      if (update->Step()) {
        first = update->GetInteger(0);
        ok = first > 0 && first <= LLONG_MAX - count;
      }
      while (update->Step()) {
      }
      // A failure while finishing the statement withdraws a first kid already read.
      if (update->Failed()) {
        error.AddTailError(L"The kid counter could not be moved: " + update->GetErrorText(),
                           update->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
        ok = false;
      } else if (!ok) {
        error.AddTailError(L"The kid counter has no kids left to reserve.", DBL_ERR_SQL);
      }
    }
  }
  if (!own) return ok;
  if (!ok) {
    // The rollback's own error is dropped, so the caller sees why the reservation failed.
    V_Error ignored;
    c.Rollback(ignored);
    return false;
  }
  // first is already set here, but the kids are reserved only if the commit succeeds.
  return c.Commit(error);
}

std::string V_DbBackend::CatalogName(const V_LStringW& name) const { return V_DbValueCodec::ToUtf8(name); }

// False means either absent or unreadable; only the second adds to error, so a caller that must
// tell them apart has to look there.
bool V_DbBackend::TableExists(V_DbConnection& connection, const V_LStringW& name, V_Error& error) {
  V_DbStatementHandle query = connection.Prepare(TableExistsQuery(), error);
  if (!query) return false;
  query->BindText(1, CatalogName(name));
  const bool found = query->Step();
  if (!found && query->Failed()) {
    error.AddTailError(L"The schema could not be read: " + query->GetErrorText(), DBL_ERR_SQL);
  }
  return found;
}

// A query without rows answers true with columns empty. After a failure midway, columns keeps the
// names read so far.
bool V_DbBackend::TableColumns(V_DbConnection& connection, const V_LStringW& name, std::vector<V_LStringW>& columns,
                               V_Error& error) {
  columns.clear();
  V_DbStatementHandle query = connection.Prepare(TableColumnsQuery(), error);
  if (!query) return false;
  query->BindText(1, CatalogName(name));
  while (query->Step()) columns.push_back(V_DbValueCodec::FromUtf8(query->GetText(0)));
  if (query->Failed()) {
    error.AddTailError(L"The columns of " + name + L" could not be read: " + query->GetErrorText(), DBL_ERR_SQL);
    return false;
  }
  return true;
}

bool V_DbBackend::ReadTableList(V_DbConnection& connection, const std::string& query,
                                std::vector<std::pair<V_LStringW, bool>>& tables, V_Error& error) {
  tables.clear();
  V_DbStatementHandle statement = connection.Prepare(query, error);
  if (!statement) return false;
  while (statement->Step()) {
    // Result column 0 is the name; a nonzero column 1 marks a view.
    tables.emplace_back(V_DbValueCodec::FromUtf8(statement->GetText(0)), statement->GetInteger(1) != 0);
  }
  if (statement->Failed()) {
    error.AddTailError(L"The schema could not be read: " + statement->GetErrorText(), DBL_ERR_SQL);
    return false;
  }
  return true;
}

bool V_DbBackend::DependentViews(V_DbConnection&, const V_LStringW&,
                                 std::vector<std::pair<V_LStringW, std::string>>& views, V_Error&) {
  views.clear();
  return true;
}
