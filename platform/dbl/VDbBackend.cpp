#include "dbl/VDbBackend.h"

#include <climits>
#include <mutex>
#include <unordered_map>

#include "dbl/VDbError.h"
#include "dbl/VDbValueCodec.h"

namespace {

std::mutex& WriterMutex() {
  static std::mutex mutex;
  return mutex;
}
std::unordered_map<std::string, int>& Writers() {
  static std::unordered_map<std::string, int> writers;
  return writers;
}

}  // namespace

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
  for (size_t i = 0; i < values.size(); ++i) BindValue(static_cast<int>(i) + 1, values[i]);
}

bool V_DbStatement::Run(std::int64_t* changes) {
  while (Step()) {
  }
  if (Failed()) return false;
  if (changes != nullptr) *changes = Changes();
  return true;
}

V_DbConnection::~V_DbConnection() = default;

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

bool V_DbBackend::ClaimKid(V_DbConnection& connection, std::int64_t kid, V_Error& error) {
  if (kid <= 0) return true;  // never handed out by the counter
  const std::int64_t above = kid < LLONG_MAX ? kid + 1 : kid;
  V_Error local;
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
  V_DbStatementHandle update = connection.Prepare(
      "UPDATE \"DBL_KIDSEQUENCE\" SET \"NEXTKID\" = \"NEXTKID\" + 1 WHERE \"ID\" = 1 AND "
      "\"NEXTKID\" < 9223372036854775807 RETURNING \"NEXTKID\" - 1",
      error);
  if (!update) return false;
  const bool drawn = update->Step();
  if (drawn) kid = update->GetInteger(0);
  while (update->Step()) {
  }
  if (update->Failed() || !drawn || kid <= 0) {
    error.AddTailError(L"No kid could be drawn from the kid counter" +
                           (update->Failed() ? L": " + update->GetErrorText() : V_LStringW(L".")),
                       update->IsBusy() ? DBL_ERR_BUSY : DBL_ERR_SQL);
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
