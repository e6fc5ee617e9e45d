#include "fnd/XDataTypeKeyList.h"

namespace {

std::size_t HashOf(const V_LStringW& name) { return std::hash<V_LStringW>()(name); }

template <class X>
const X* As(const X_DataType* v) {
  return v != nullptr && !v->IsNull() && v->GetDataType() == X().GetDataType() ? static_cast<const X*>(v) : nullptr;
}

}  // namespace

X_DataTypeKeyList::X_DataTypeKeyList(const X_DataTypeKeyList& other) {
  m_columns.reserve(other.m_columns.size());
  for (const Column& c : other.m_columns)
    m_columns.push_back(Column{c.name, c.hash, std::unique_ptr<X_DataType>(c.value->Clone())});
}

X_DataTypeKeyList& X_DataTypeKeyList::operator=(const X_DataTypeKeyList& other) {
  if (this != &other) {
    X_DataTypeKeyList copy(other);
    *this = std::move(copy);
  }
  return *this;
}

X_DataTypeKeyList::~X_DataTypeKeyList() = default;

bool X_DataTypeKeyList::Add(const V_LStringW& name, X_DataType* value) {
  if (value == nullptr) return false;
  m_columns.push_back(Column{name, HashOf(name), std::unique_ptr<X_DataType>(value)});
  return true;
}

int X_DataTypeKeyList::IndexOf(const V_LStringW& name) const {
  const std::size_t hash = HashOf(name);
  for (std::size_t i = 0; i < m_columns.size(); ++i)
    if (m_columns[i].hash == hash && m_columns[i].name == name) return static_cast<int>(i);
  return -1;
}

const X_DataType* X_DataTypeKeyList::GetAt(const V_LStringW& name) const {
  const int i = IndexOf(name);
  return i >= 0 ? m_columns[static_cast<std::size_t>(i)].value.get() : nullptr;
}

const X_DataType* X_DataTypeKeyList::GetValueAt(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < m_columns.size()
             ? m_columns[static_cast<std::size_t>(index)].value.get()
             : nullptr;
}

const V_LStringW& X_DataTypeKeyList::GetNameAt(int index) const {
  static const V_LStringW none;
  return index >= 0 && static_cast<std::size_t>(index) < m_columns.size()
             ? m_columns[static_cast<std::size_t>(index)].name
             : none;
}

bool X_DataTypeKeyList::IsNull(const V_LStringW& name) const {
  const X_DataType* v = GetAt(name);
  return v == nullptr || v->IsNull();
}

V_LStringW X_DataTypeKeyList::GetString(const V_LStringW& name) const {
  const auto* v = As<X_String>(GetAt(name));
  return v ? v->Get() : V_LStringW();
}

std::int64_t X_DataTypeKeyList::GetInt64(const V_LStringW& name) const {
  const X_DataType* v = GetAt(name);
  if (const auto* i32 = As<X_Int32>(v)) return i32->Get();
  if (const auto* i16 = As<X_Int16>(v)) return i16->Get();
  if (const auto* kid = As<X_Id>(v)) return kid->Get().GetValue();
  return 0;
}

double X_DataTypeKeyList::GetDouble(const V_LStringW& name) const {
  const auto* v = As<X_Double>(GetAt(name));
  return v ? v->Get() : 0.0;
}

bool X_DataTypeKeyList::GetBool(const V_LStringW& name) const {
  const auto* v = As<X_Bool>(GetAt(name));
  return v ? v->Get() : false;
}

V_ID X_DataTypeKeyList::GetKid(const V_LStringW& name) const {
  const auto* v = As<X_Id>(GetAt(name));
  return v ? v->Get() : V_ID();
}

V_DateTime X_DataTypeKeyList::GetDateTime(const V_LStringW& name) const {
  const auto* v = As<X_DateTime>(GetAt(name));
  return v ? v->Get() : V_DateTime();
}
