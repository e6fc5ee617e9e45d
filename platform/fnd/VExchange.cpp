#include "fnd/VExchange.h"

#include <deque>
#include <mutex>
#include <string>
#include <typeinfo>
#include <unordered_map>

V_ExchangeName V_ExchangeName::Of(std::wstring_view name) {
  struct Pool {
    std::mutex mutex;
    std::deque<V_LStringW> texts;  // never moved: the views below point into them
    std::unordered_map<std::wstring_view, const V_LStringW*> byName;
  };
  static Pool* pool = new Pool;  // kept past the static destructors, for items destroyed then
  std::lock_guard<std::mutex> lock(pool->mutex);
  auto found = pool->byName.find(name);
  if (found != pool->byName.end()) return V_ExchangeName(found->second);
  const V_LStringW& text = pool->texts.emplace_back(name);
  pool->byName.emplace(text.view(), &text);
  return V_ExchangeName(&text);
}

V_ExchangeItem::~V_ExchangeItem() {
  if (m_ownsName) delete m_name;
}

void V_ExchangeItem::SetName(const V_LStringW& name) {
  if (m_ownsName) {
    *const_cast<V_LStringW*>(m_name) = name;  // NOLINT: the item's own name
    return;
  }
  m_name = new V_LStringW(name);
  m_ownsName = true;
}

V_ExchangeItem& V_ExchangeItem::operator=(const V_ExchangeItem& other) {
  if (this == &other) return *this;
  if (other.m_ownsName) {
    SetName(*other.m_name);
  } else {
    if (m_ownsName) delete m_name;
    m_name = other.m_name;
    m_ownsName = false;
  }
  return *this;
}

// --- V_ExchangeValue ---------------------------------------------------------

V_ExchangeValue::V_ExchangeValue(V_LStringW name, const X_DataType& value)
    : V_ExchangeItem(std::move(name)), m_value(Copy(value)) {}

V_ExchangeValue::V_ExchangeValue(V_LStringW name, X_String&& value)
    : V_ExchangeItem(std::move(name)), m_value(std::move(value)) {}
V_ExchangeValue::V_ExchangeValue(V_ExchangeName name, const X_DataType& value)
    : V_ExchangeItem(name), m_value(Copy(value)) {}

V_ExchangeValue::V_ExchangeValue(const V_ExchangeValue& other) : V_ExchangeItem(other), m_value(other.m_value) {}

V_ExchangeValue& V_ExchangeValue::operator=(const V_ExchangeValue& other) {
  if (this != &other) {
    V_ExchangeItem::operator=(other);
    m_value = other.m_value;
  }
  return *this;
}

V_ExchangeValue::~V_ExchangeValue() = default;

namespace {
// value as its nullable type X when it is exactly that class (not something else claiming its code).
template <class X>
const X* Exactly(const X_DataType& value) {
  const std::type_info& type = typeid(value);
  // The same type_info object first: the usual case, without comparing names.
  return &type == &typeid(X) || type == typeid(X) ? static_cast<const X*>(&value) : nullptr;
}
}  // namespace

V_ExchangeValue::Storage V_ExchangeValue::Copy(const X_DataType& value) {
  switch (value.GetDataType()) {
    case AT_String:
      if (const auto* v = Exactly<X_String>(value)) return *v;
      break;
    case AT_Int16:
      if (const auto* v = Exactly<X_Int16>(value)) return *v;
      break;
    case AT_Int32:
      if (const auto* v = Exactly<X_Int32>(value)) return *v;
      break;
    case AT_Double:
      if (const auto* v = Exactly<X_Double>(value)) return *v;
      break;
    case AT_DateTime:
      if (const auto* v = Exactly<X_DateTime>(value)) return *v;
      break;
    case AT_Blob:
      if (const auto* v = Exactly<X_Blob>(value)) return *v;
      break;
    case AT_Kid:
      if (const auto* v = Exactly<X_Id>(value)) return *v;
      break;
    case AT_Bool:
      if (const auto* v = Exactly<X_Bool>(value)) return *v;
      break;
    case AT_Currency:
      if (const auto* v = Exactly<X_Currency>(value)) return *v;
      break;
    default: break;
  }
  return X_String();  // no nullable type of the runtime: a null text
}

bool V_ExchangeValue::Equals(const V_ExchangeItem& other) const {
  const V_ExchangeValue* o = other.GetExchangeValue();
  return o != nullptr && o->GetName() == GetName() && GetValue().Equals(o->GetValue());
}

template <class X>
const X* V_ExchangeValue::As() const {
  const X* v = std::get_if<X>(&m_value);
  return v != nullptr && !v->IsNull() ? v : nullptr;
}

V_LStringW V_ExchangeValue::GetStringValue() const {
  const auto* v = As<X_String>();
  return v ? v->Get() : V_LStringW();
}
std::int16_t V_ExchangeValue::GetInt16Value() const {
  const auto* v = As<X_Int16>();
  return v ? v->Get() : std::int16_t{0};
}
std::int32_t V_ExchangeValue::GetInt32Value() const {
  const auto* v = As<X_Int32>();
  return v ? v->Get() : 0;
}
double V_ExchangeValue::GetDoubleValue() const {
  const auto* v = As<X_Double>();
  return v ? v->Get() : 0.0;
}
bool V_ExchangeValue::GetBoolValue() const {
  const auto* v = As<X_Bool>();
  return v ? v->Get() : false;
}
V_ID V_ExchangeValue::GetKidValue() const {
  const auto* v = As<X_Id>();
  return v ? v->Get() : V_ID();
}
V_DateTime V_ExchangeValue::GetDateTimeValue() const {
  const auto* v = As<X_DateTime>();
  return v ? v->Get() : V_DateTime();
}
V_Currency V_ExchangeValue::GetCurrencyValue() const {
  const auto* v = As<X_Currency>();
  return v ? v->Get() : V_Currency();
}
V_ArchiveRef V_ExchangeValue::GetBlobValue() const {
  const auto* v = As<X_Blob>();
  return v ? v->Get() : V_ArchiveRef();
}

// --- V_ExchangeItemRef -------------------------------------------------------

void V_ExchangeItemRef::Drop() {
  if (m_item == nullptr) return;
  // The only slot of an item: no other slot can take it meanwhile, so it goes without a locked
  // operation.
  std::atomic<int>& count = m_item->m_containers;
  if (count.load(std::memory_order_acquire) == 1 || count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_item;
  m_item = nullptr;
}

V_ExchangeItem* V_ExchangeItemRef::GetMutable() {
  if (m_item != nullptr && IsShared()) {
    // One level is copied; the copy's own children stay shared until they are reached in turn.
    V_ExchangeItemRef own(m_item->Clone());
    std::swap(m_item, own.m_item);
  }
  return m_item;
}

V_ExchangeItem* V_ExchangeItemRef::Release() {
  if (m_item == nullptr) return nullptr;
  V_ExchangeItem* item = nullptr;
  if (IsShared()) {
    item = m_item->Clone();
    Drop();
  } else {
    item = m_item;
    item->m_containers.store(0, std::memory_order_release);
    m_item = nullptr;
  }
  return item;
}

// --- V_ExchangeItemList ------------------------------------------------------

V_ExchangeItemList::~V_ExchangeItemList() = default;

V_ExchangeItemList::V_ExchangeItemList(const V_ExchangeItemList& other)
    : V_ExchangeItem(other), m_items(other.m_items) {}

V_ExchangeItem* V_ExchangeItemList::AddItem(V_ExchangeItem* item) {
  if (item == nullptr || item == this) return nullptr;
  m_items.emplace_back(item);
  return item;
}

V_ExchangeValue* V_ExchangeItemList::AddValue(V_LStringW name, const X_DataType& value) {
  auto* v = new V_ExchangeValue(std::move(name), value);
  AddItem(v);
  return v;
}

V_ExchangeValue* V_ExchangeItemList::AddValue(V_ExchangeName name, const X_DataType& value) {
  auto* v = new V_ExchangeValue(name, value);
  AddItem(v);
  return v;
}

V_ExchangeItem* V_ExchangeItemList::GetAt(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_items.size()) return nullptr;
  return m_items[static_cast<size_t>(index)].GetMutable();
}

const V_ExchangeItem* V_ExchangeItemList::GetAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_items.size()) return nullptr;
  return m_items[static_cast<size_t>(index)].Get();
}

V_ExchangeItemClass* V_ExchangeItemList::GetItemClassByIdx(int index) {
  const V_ExchangeItem* item = static_cast<const V_ExchangeItemList*>(this)->GetAt(index);
  if (item == nullptr || item->GetExchangeItemClass() == nullptr) return nullptr;
  return GetAt(index)->GetExchangeItemClass();
}

const V_ExchangeItemClass* V_ExchangeItemList::GetItemClassByIdx(int index) const {
  const V_ExchangeItem* item = GetAt(index);
  return item ? item->GetExchangeItemClass() : nullptr;
}

V_ExchangeItem* V_ExchangeItemList::ExtractItemAlive(const V_LStringW& name) {
  for (auto it = m_items.begin(); it != m_items.end(); ++it) {
    if (it->Get()->GetName() == name) {
      V_ExchangeItem* item = it->Release();
      m_items.erase(it);
      return item;
    }
  }
  return nullptr;
}

bool V_ExchangeItemList::RemoveItem(const V_LStringW& name) {
  for (auto it = m_items.begin(); it != m_items.end(); ++it) {
    if (it->Get()->GetName() == name) {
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
    const V_ExchangeItem* a = m_items[i].Get();
    const V_ExchangeItem* b = other.m_items[i].Get();
    if (a != b && !a->Equals(*b)) return false;
  }
  return true;
}

int V_ExchangeItemList::FindFirstIndex(const V_LStringW& name) const {
  for (size_t i = 0; i < m_items.size(); ++i) {
    if (m_items[i].Get()->GetName() == name) return static_cast<int>(i);
  }
  return -1;
}

const V_ExchangeItem* V_ExchangeItemList::FindFirst(const V_LStringW& name) const {
  const int i = FindFirstIndex(name);
  return i < 0 ? nullptr : m_items[static_cast<size_t>(i)].Get();
}

// --- V_ExchangeItemClass -----------------------------------------------------

V_ExchangeItemClass::~V_ExchangeItemClass() = default;

bool V_ExchangeItemClass::Equals(const V_ExchangeItem& other) const {
  const V_ExchangeItemClass* o = other.GetExchangeItemClass();
  return o != nullptr && o->m_version == m_version && o->m_hasVersion == m_hasVersion && SameChildren(*o);
}

const V_ExchangeValue* V_ExchangeItemClass::GetItemValue(const V_LStringW& name) const {
  for (const auto& child : m_items) {
    if (child.Get()->GetName() == name) {
      if (const V_ExchangeValue* v = child.Get()->GetExchangeValue()) return v;
    }
  }
  return nullptr;
}

V_ExchangeItem* V_ExchangeItemClass::GetItem(const V_LStringW& name) {
  const int i = FindFirstIndex(name);
  return i < 0 ? nullptr : m_items[static_cast<size_t>(i)].GetMutable();
}

const V_ExchangeItem* V_ExchangeItemClass::GetItem(const V_LStringW& name) const { return FindFirst(name); }

int V_ExchangeItemClass::FindFirstOfKind(const V_LStringW& name, bool itemClass) const {
  for (size_t i = 0; i < m_items.size(); ++i) {
    const V_ExchangeItem* child = m_items[i].Get();
    if (child->GetName() != name) continue;
    if (itemClass ? child->GetExchangeItemClass() != nullptr : child->GetExchangeItemSequence() != nullptr) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

V_ExchangeItemClass* V_ExchangeItemClass::GetItemClass(const V_LStringW& name) {
  const int i = FindFirstOfKind(name, true);
  return i < 0 ? nullptr : m_items[static_cast<size_t>(i)].GetMutable()->GetExchangeItemClass();
}

const V_ExchangeItemClass* V_ExchangeItemClass::GetItemClass(const V_LStringW& name) const {
  const int i = FindFirstOfKind(name, true);
  return i < 0 ? nullptr : m_items[static_cast<size_t>(i)].Get()->GetExchangeItemClass();
}

V_ExchangeItemSequence* V_ExchangeItemClass::GetItemSequence(const V_LStringW& name) {
  const int i = FindFirstOfKind(name, false);
  return i < 0 ? nullptr : m_items[static_cast<size_t>(i)].GetMutable()->GetExchangeItemSequence();
}

const V_ExchangeItemSequence* V_ExchangeItemClass::GetItemSequence(const V_LStringW& name) const {
  const int i = FindFirstOfKind(name, false);
  return i < 0 ? nullptr : m_items[static_cast<size_t>(i)].Get()->GetExchangeItemSequence();
}

int V_ExchangeItemClass::CheckVersionRange(int lowest, int highest, const char* sourceFile, int line) const {
  const int version = GetVersion();
  if (version >= lowest && version <= highest) return version;
  V_LStringW text = L"exchange item \"" + GetName() + L"\" has version " + MakeString(version) + L", expected " +
                    MakeString(lowest) + L" to " + MakeString(highest) + L" (" +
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
