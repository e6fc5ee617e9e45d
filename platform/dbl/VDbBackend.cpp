#include "dbl/VDbBackend.h"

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
