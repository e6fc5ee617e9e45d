#include "fnd/VExchange.h"

#include <string>

V_ExchangeItem::~V_ExchangeItem() = default;

// --- V_ExchangeValue ---------------------------------------------------------

V_ExchangeValue::V_ExchangeValue(const V_LStringW& name, const X_DataType& value)
    : V_ExchangeItem(name), m_value(value.Clone()) {}

V_ExchangeValue::V_ExchangeValue(const V_ExchangeValue& other)
    : V_ExchangeItem(other), m_value(other.m_value->Clone()) {}

V_ExchangeValue& V_ExchangeValue::operator=(const V_ExchangeValue& other) {
  if (this != &other) {
    V_ExchangeItem::operator=(other);
    m_value.reset(other.m_value->Clone());
  }
  return *this;
}

V_ExchangeValue::~V_ExchangeValue() = default;

bool V_ExchangeValue::Equals(const V_ExchangeItem& other) const {
  const V_ExchangeValue* o = other.GetExchangeValue();
  return o != nullptr && o->GetName() == GetName() && m_value->Equals(*o->m_value);
}

namespace {
template <class X>
const X* As(const X_DataType& v) {
  return v.GetDataType() == X().GetDataType() && !v.IsNull() ? static_cast<const X*>(&v) : nullptr;
}
}  // namespace

V_LStringW V_ExchangeValue::GetStringValue() const {
  const auto* v = As<X_String>(*m_value);
  return v ? v->Get() : V_LStringW();
}
std::int16_t V_ExchangeValue::GetInt16Value() const {
  const auto* v = As<X_Int16>(*m_value);
  return v ? v->Get() : std::int16_t{0};
}
std::int32_t V_ExchangeValue::GetInt32Value() const {
  const auto* v = As<X_Int32>(*m_value);
  return v ? v->Get() : 0;
}
double V_ExchangeValue::GetDoubleValue() const {
  const auto* v = As<X_Double>(*m_value);
  return v ? v->Get() : 0.0;
}
bool V_ExchangeValue::GetBoolValue() const {
  const auto* v = As<X_Bool>(*m_value);
  return v ? v->Get() : false;
}
V_ID V_ExchangeValue::GetKidValue() const {
  const auto* v = As<X_Id>(*m_value);
  return v ? v->Get() : V_ID();
}
V_DateTime V_ExchangeValue::GetDateTimeValue() const {
  const auto* v = As<X_DateTime>(*m_value);
  return v ? v->Get() : V_DateTime();
}
V_Currency V_ExchangeValue::GetCurrencyValue() const {
  const auto* v = As<X_Currency>(*m_value);
  return v ? v->Get() : V_Currency();
}
V_ArchiveRef V_ExchangeValue::GetBlobValue() const {
  const auto* v = As<X_Blob>(*m_value);
  return v ? v->Get() : V_ArchiveRef();
}

// --- V_ExchangeItemList ------------------------------------------------------

V_ExchangeItemList::~V_ExchangeItemList() = default;

V_ExchangeItemList::V_ExchangeItemList(const V_ExchangeItemList& other) : V_ExchangeItem(other) {
  m_items.reserve(other.m_items.size());
  for (const auto& child : other.m_items) m_items.emplace_back(child->Clone());
}

V_ExchangeItem* V_ExchangeItemList::AddItem(V_ExchangeItem* item) {
  if (item == nullptr || item == this) return nullptr;
  m_items.emplace_back(item);
  return item;
}

V_ExchangeValue* V_ExchangeItemList::AddValue(const V_LStringW& name, const X_DataType& value) {
  auto* v = new V_ExchangeValue(name, value);
  AddItem(v);
  return v;
}

V_ExchangeItem* V_ExchangeItemList::GetAt(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_items.size()) return nullptr;
  return m_items[static_cast<size_t>(index)].get();
}

const V_ExchangeItem* V_ExchangeItemList::GetAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_items.size()) return nullptr;
  return m_items[static_cast<size_t>(index)].get();
}

V_ExchangeItemClass* V_ExchangeItemList::GetItemClassByIdx(int index) {
  V_ExchangeItem* item = GetAt(index);
  return item ? item->GetExchangeItemClass() : nullptr;
}

const V_ExchangeItemClass* V_ExchangeItemList::GetItemClassByIdx(int index) const {
  const V_ExchangeItem* item = GetAt(index);
  return item ? item->GetExchangeItemClass() : nullptr;
}

V_ExchangeItem* V_ExchangeItemList::ExtractItemAlive(const V_LStringW& name) {
  for (auto it = m_items.begin(); it != m_items.end(); ++it) {
    if ((*it)->GetName() == name) {
      V_ExchangeItem* item = it->release();
      m_items.erase(it);
      return item;
    }
  }
  return nullptr;
}

bool V_ExchangeItemList::RemoveItem(const V_LStringW& name) {
  for (auto it = m_items.begin(); it != m_items.end(); ++it) {
    if ((*it)->GetName() == name) {
      m_items.erase(it);
      return true;
    }
  }
  return false;
}

void V_ExchangeItemList::RemoveAll() { m_items.clear(); }

bool V_ExchangeItemList::SameChildren(const V_ExchangeItemList& other) const {
  if (GetName() != other.GetName() || m_items.size() != other.m_items.size()) return false;
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (!m_items[i]->Equals(*other.m_items[i])) return false;
  }
  return true;
}

const V_ExchangeItem* V_ExchangeItemList::FindFirst(const V_LStringW& name) const {
  for (const auto& child : m_items) {
    if (child->GetName() == name) return child.get();
  }
  return nullptr;
}

// --- V_ExchangeItemClass -----------------------------------------------------

V_ExchangeItemClass::~V_ExchangeItemClass() = default;

bool V_ExchangeItemClass::Equals(const V_ExchangeItem& other) const {
  const V_ExchangeItemClass* o = other.GetExchangeItemClass();
  return o != nullptr && o->m_version == m_version && o->m_hasVersion == m_hasVersion && SameChildren(*o);
}

const V_ExchangeValue* V_ExchangeItemClass::GetItemValue(const V_LStringW& name) const {
  for (const auto& child : m_items) {
    if (child->GetName() == name) {
      if (const V_ExchangeValue* v = child->GetExchangeValue()) return v;
    }
  }
  return nullptr;
}

V_ExchangeItem* V_ExchangeItemClass::GetItem(const V_LStringW& name) {
  return const_cast<V_ExchangeItem*>(FindFirst(name));
}

const V_ExchangeItem* V_ExchangeItemClass::GetItem(const V_LStringW& name) const { return FindFirst(name); }

V_ExchangeItemClass* V_ExchangeItemClass::GetItemClass(const V_LStringW& name) {
  return const_cast<V_ExchangeItemClass*>(static_cast<const V_ExchangeItemClass*>(this)->GetItemClass(name));
}

const V_ExchangeItemClass* V_ExchangeItemClass::GetItemClass(const V_LStringW& name) const {
  for (const auto& child : m_items) {
    if (child->GetName() == name) {
      if (const V_ExchangeItemClass* c = child->GetExchangeItemClass()) return c;
    }
  }
  return nullptr;
}

V_ExchangeItemSequence* V_ExchangeItemClass::GetItemSequence(const V_LStringW& name) {
  return const_cast<V_ExchangeItemSequence*>(static_cast<const V_ExchangeItemClass*>(this)->GetItemSequence(name));
}

const V_ExchangeItemSequence* V_ExchangeItemClass::GetItemSequence(const V_LStringW& name) const {
  for (const auto& child : m_items) {
    if (child->GetName() == name) {
      if (const V_ExchangeItemSequence* s = child->GetExchangeItemSequence()) return s;
    }
  }
  return nullptr;
}

int V_ExchangeItemClass::CheckVersionRange(int lowest, int highest, const char* sourceFile, int line) const {
  const int version = GetVersion();
  if (version >= lowest && version <= highest) return version;
  V_LStringW text = L"exchange item \"" + GetName() + L"\" has version " + MakeString(version) +
                    L", expected " + MakeString(lowest) + L" to " + MakeString(highest) + L" (" +
                    V_LStringW::FromUtf8(sourceFile ? sourceFile : "?") + L" line " + MakeString(line) + L")";
  VGetActiveErrorHandler()->AddTailError(text);
  return 0;
}

// --- V_ExchangeItemSequence --------------------------------------------------

V_ExchangeItemSequence::~V_ExchangeItemSequence() = default;

bool V_ExchangeItemSequence::Equals(const V_ExchangeItem& other) const {
  const V_ExchangeItemSequence* o = other.GetExchangeItemSequence();
  return o != nullptr && SameChildren(*o);
}

V_ExchangeContainerInfo::~V_ExchangeContainerInfo() = default;
