/*
 * Implements a tree of named items: typed values as leaves, and item classes and sequences as
 * lists of children. Lists hold their children through counted references, so copying a list
 * shares the children, and a child is cloned only when it is reached for writing while shared.
 * Names are either pooled and shared by many items or private to one item. A value lives in memory
 * of its own or in a slot of a block, and a block is released when its last holder leaves. Reading
 * through const methods avoids clones, so lookups search first and ask for a writable child only
 * on a hit.
 */
#include "fnd/VExchange.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <new>
#include <unordered_map>

// Equal names answer the same pooled text, whichever thread asks. Pooled texts are not removed, so
// the pool grows with each new distinct name.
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
  // The key is a view of the stored text, not of the argument, whose characters may be gone after
  // the call.
  pool->byName.emplace(text.view(), &text);
  return V_ExchangeName(&text);
}

V_ExchangeItem::~V_ExchangeItem() {
  // A pooled name is left alone because other items still point to it.
  if (m_ownsName) delete m_name;
}

// A destroying delete gets the object still alive and has to run the destructor itself. Slot and
// size are read first, since the object may not be asked after its destructor. Slot 0 means memory
// of its own; any other number is the 1-based place in a block, whose memory cannot be released
// piece by piece.
void V_ExchangeItem::operator delete(V_ExchangeItem* item, std::destroying_delete_t) {
  const std::uint8_t slot = item->m_slot;
  const std::size_t size = item->ObjectSize();
  item->~V_ExchangeItem();
  if (slot == 0) {
    ::ReleaseClassMemory(item, size);
  } else {
    V_ExchangeValueBlock::Leave(item, slot);
  }
}

// --- V_ExchangeValueBlock ----------------------------------------------------

V_ExchangeValueBlock::V_ExchangeValueBlock(int capacity) {
  // Without a block the pointer stays null, which the destructor checks for.
  if (capacity <= 0) return;
  // Slots are numbered from 1 in a single byte, with 0 meaning no block, so kMostValues must not
  // exceed 255.
  m_capacity = capacity < kMostValues ? capacity : kMostValues;
  // One piece of memory holds the header and, from kValuesAt on, the slots one after another;
  // Leave relies on this layout to find the header again.
  const std::size_t bytes = kValuesAt + static_cast<std::size_t>(m_capacity) * sizeof(V_ExchangeValue);
  m_block = ::new (::GetClassMemory(bytes)) Header;
  // Every slot counts as held from the start: making a value then needs no locked operation, and
  // the maker gives back the slots it did not use when it goes (nothing when it used them all).
  m_block->holders.store(static_cast<std::uint32_t>(m_capacity), std::memory_order_relaxed);
  m_block->bytes = static_cast<std::uint32_t>(bytes);
}

V_ExchangeValueBlock::~V_ExchangeValueBlock() {
  // When all slots were used, the block belongs to the values alone and may already be released,
  // so it must not be touched here.
  if (m_block == nullptr || m_used == m_capacity) return;
  const auto unused = static_cast<std::uint32_t>(m_capacity - m_used);
  // With capacity 7 and 5 values made, 2 is given back and the count falls from 7 to 5. If those 5
  // values are already gone, the count was 2, equal to the unused slots, and the block is released
  // here.
  if (m_block->holders.fetch_sub(unused, std::memory_order_acq_rel) == unused) {
    const std::uint32_t bytes = m_block->bytes;
    m_block->~Header();
    ::ReleaseClassMemory(m_block, bytes);
  }
}

// Called after the value's destructor has run; only its address is used. For slot 3 the header
// lies kValuesAt plus two value sizes before it.
void V_ExchangeValueBlock::Leave(void* value, std::uint8_t slot) noexcept {
  auto* header = reinterpret_cast<Header*>(static_cast<char*>(value) - kValuesAt -
                                           static_cast<std::size_t>(slot - 1) * sizeof(V_ExchangeValue));
  // The last holder need not count down: nothing adds holders to a block once it is made.
  if (header->holders.load(std::memory_order_acquire) == 1 ||
      header->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    // The size is read out before the header that holds it is destroyed.
    const std::uint32_t bytes = header->bytes;
    header->~Header();
    ::ReleaseClassMemory(header, bytes);
  }
}

void V_ExchangeItem::SetName(const V_LStringW& name) {
  // A private name is overwritten in place. A pooled one must not be, as that would rename other
  // items too, so the item gets a private copy instead.
  if (m_ownsName) {
    *const_cast<V_LStringW*>(m_name) = name;  // NOLINT: the item's own name
    return;
  }
  m_name = new V_LStringW(name);
  m_ownsName = true;
}

// Assigns the name only: a private name is copied, a pooled one shared. The count of containers
// and the block slot describe where this object lives and stay as they are.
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

static_assert(sizeof(V_LStringW) <= sizeof(std::int64_t), "a text is one pointer");
static_assert(sizeof(V_ExchangeValue) <= 32, "a value is the item and an eight-byte payload");

// Reads the field of value by its type code alone: every nullable type of the runtime has its own
// code, and a value of an unknown code is stored as a null text. Made part of each constructor (the
// business objects make seven values per listed row).
[[gnu::always_inline]] inline void V_ExchangeValue::Take(const X_DataType& value) {
  const AT_DataType type = value.GetDataType();
  const bool null = value.IsNull();
  // The whole-number types, Bool, ids and currency units share the 64-bit field, with 0 for null.
  // That lets TakeCopy and Equals treat them alike.
  m_valueFlags = null ? kNull : 0;
  switch (type) {
    case AT_Int16:
      m_payload.bits = null ? 0 : static_cast<const X_Int16&>(value).Get();
      break;
    case AT_Int32:
      m_payload.bits = null ? 0 : static_cast<const X_Int32&>(value).Get();
      break;
    case AT_Double:
      m_payload.real = null ? 0.0 : static_cast<const X_Double&>(value).Get();
      break;
    case AT_Bool:
      m_payload.bits = !null && static_cast<const X_Bool&>(value).Get() ? 1 : 0;
      break;
    case AT_Kid:
      m_payload.bits = null ? 0 : static_cast<const X_Id&>(value).Get().GetValue();
      break;
    case AT_Currency:
      m_payload.bits = null ? 0 : static_cast<const X_Currency&>(value).Get().GetUnits();
      break;
    case AT_DateTime: {
      const V_DateTime& time = static_cast<const X_DateTime&>(value).Get();
      // A time can be invalid without being null. It then gets no kValidTime flag, and
      // GetDateTimeValue answers a default V_DateTime.
      if (!null && time.IsValid()) {
        m_valueFlags = kValidTime;
        m_payload.bits = time.GetMilliseconds();
      }
      break;
    }
    case AT_Blob: {
      const V_ArchiveRef& archive = static_cast<const X_Blob&>(value).Get();
      // The payload has room for a pointer only, so the reference is a heap object owned by this
      // value. An archive that is null inside a non-null value is stored as a null pointer without
      // the null flag.
      m_payload.blob = null || archive.IsNull() ? nullptr : new V_ArchiveRef(archive);
      break;
    }
    case AT_String:
      // The payload holds no living text yet, so one is constructed in place; an assignment would
      // work on an object that does not exist.
      new (&m_payload.text) V_LStringW(null ? V_LStringW() : static_cast<const X_String&>(value).Get());
      break;
    default:
      // The type is recorded as AT_String because a text was constructed, which Drop then
      // destroys. The return keeps the unknown code from being stored below.
      m_valueFlags = kNull;
      new (&m_payload.text) V_LStringW();
      m_valueType = AT_String;
      return;
  }
  m_valueType = static_cast<std::uint8_t>(type);
}

V_ExchangeValue::V_ExchangeValue(V_LStringW name, const X_DataType& value) : V_ExchangeItem(std::move(name)) {
  Take(value);
}

V_ExchangeValue::V_ExchangeValue(V_LStringW name, X_String&& value) : V_ExchangeItem(std::move(name)) {
  m_valueType = AT_String;
  if (value.IsNull()) {
    m_valueFlags = kNull;
    // A null value needs a living text as well: Drop goes by the type and destroys the text
    // without looking at the flags.
    new (&m_payload.text) V_LStringW();
  } else {
    // The text is the caller's to give away: moved out of the value, not counted up and down.
    new (&m_payload.text) V_LStringW(std::move(const_cast<V_LStringW&>(value.Get())));  // NOLINT
  }
}

V_ExchangeValue::V_ExchangeValue(V_ExchangeName name, const X_DataType& value) : V_ExchangeItem(name) { Take(value); }

V_ExchangeValue::V_ExchangeValue(const V_ExchangeValue& other) : V_ExchangeItem(other) { TakeCopy(other); }

V_ExchangeValue& V_ExchangeValue::operator=(const V_ExchangeValue& other) {
  if (this != &other) {
    // The archive reference is copied before anything is given up, so a failed copy changes nothing.
    std::unique_ptr<V_ArchiveRef> blob(other.m_valueType == AT_Blob && other.m_payload.blob != nullptr
                                           ? new V_ArchiveRef(*other.m_payload.blob)
                                           : nullptr);
    V_ExchangeItem::operator=(other);
    // The old content must go before the new one is constructed over it. The name is assigned
    // earlier because that may allocate; if it fails, the old payload is still whole.
    Drop();
    if (blob != nullptr) {
      m_valueType = AT_Blob;
      m_valueFlags = other.m_valueFlags;
      m_payload.blob = blob.release();
    } else {
      TakeCopy(other);
    }
  }
  return *this;
}

V_ExchangeValue::~V_ExchangeValue() { Drop(); }

// The payload must hold nothing living when this is called, as in a new object or after Drop. An
// archive reference gets a heap object of its own, since each value deletes the one it points to.
void V_ExchangeValue::TakeCopy(const V_ExchangeValue& other) {
  m_valueType = other.m_valueType;
  m_valueFlags = other.m_valueFlags;
  switch (m_valueType) {
    case AT_String: new (&m_payload.text) V_LStringW(other.m_payload.text); break;
    case AT_Blob:
      m_payload.blob = other.m_payload.blob != nullptr ? new V_ArchiveRef(*other.m_payload.blob) : nullptr;
      break;
    default: m_payload.bits = other.m_payload.bits; break;
  }
}

void V_ExchangeValue::Drop() {
  if (m_valueType == AT_String) {
    m_payload.text.~V_LStringW();
  } else if (m_valueType == AT_Blob) {
    delete m_payload.blob;
  }
  // Resetting the type makes a further Drop do nothing, so the destructor may follow at any point.
  m_valueType = AT_Unknown;
  m_payload.bits = 0;
}

// The type survives a null: a null Int32 comes back as a null X_Int32, not as a null text.
X_AnyValue V_ExchangeValue::GetValue() const {
  const bool null = IsNull();
  switch (m_valueType) {
    case AT_Int16: return X_AnyValue(null ? X_Int16() : X_Int16(GetInt16Value()));
    case AT_Int32: return X_AnyValue(null ? X_Int32() : X_Int32(GetInt32Value()));
    case AT_Double: return X_AnyValue(null ? X_Double() : X_Double(m_payload.real));
    case AT_Bool: return X_AnyValue(null ? X_Bool() : X_Bool(m_payload.bits != 0));
    case AT_Kid: return X_AnyValue(null ? X_Id() : X_Id(GetKidValue()));
    case AT_Currency: return X_AnyValue(null ? X_Currency() : X_Currency(GetCurrencyValue()));
    case AT_DateTime: return X_AnyValue(null ? X_DateTime() : X_DateTime(GetDateTimeValue()));
    case AT_Blob: return X_AnyValue(null ? X_Blob() : X_Blob(GetBlobValue()));
    default: return X_AnyValue(null ? X_String() : X_String(m_payload.text));
  }
}

bool V_ExchangeValue::Equals(const V_ExchangeItem& other) const {
  const V_ExchangeValue* o = other.GetExchangeValue();
  if (o == nullptr || o->GetName() != GetName()) return false;
  // No conversion takes place: an Int16 holding 5 differs from an Int32 holding 5. Two nulls are
  // equal only with the same name and type.
  if (o->m_valueType != m_valueType || o->IsNull() != IsNull()) return false;
  if (IsNull()) return true;
  switch (m_valueType) {
    case AT_String: return m_payload.text == o->m_payload.text;
    case AT_Double: return X_Double::SameValue(m_payload.real, o->m_payload.real);
    case AT_DateTime: return GetDateTimeValue() == o->GetDateTimeValue();
    case AT_Blob: return X_Blob::SameValue(GetBlobValue(), o->GetBlobValue());
    default: return m_payload.bits == o->m_payload.bits;
  }
}

// Each of these readers answers for its own type only and gives a default otherwise: GetInt32Value
// on an Int16 value holding 7 answers 0. Callers who must tell that from a real 0 have to look at
// the type and IsNull.
V_LStringW V_ExchangeValue::GetStringValue() const { return Has(AT_String) ? m_payload.text : V_LStringW(); }
std::int16_t V_ExchangeValue::GetInt16Value() const {
  return Has(AT_Int16) ? static_cast<std::int16_t>(m_payload.bits) : std::int16_t{0};
}
std::int32_t V_ExchangeValue::GetInt32Value() const {
  return Has(AT_Int32) ? static_cast<std::int32_t>(m_payload.bits) : 0;
}
double V_ExchangeValue::GetDoubleValue() const { return Has(AT_Double) ? m_payload.real : 0.0; }
bool V_ExchangeValue::GetBoolValue() const { return Has(AT_Bool) && m_payload.bits != 0; }
V_ID V_ExchangeValue::GetKidValue() const { return Has(AT_Kid) ? V_ID(m_payload.bits) : V_ID(); }
V_DateTime V_ExchangeValue::GetDateTimeValue() const {
  // The flag is needed because 0 milliseconds does not show whether a valid time was stored.
  return Has(AT_DateTime) && (m_valueFlags & kValidTime) != 0 ? V_DateTime::FromMilliseconds(m_payload.bits)
                                                              : V_DateTime();
}
V_Currency V_ExchangeValue::GetCurrencyValue() const {
  return Has(AT_Currency) ? V_Currency::FromUnits(m_payload.bits) : V_Currency();
}
V_ArchiveRef V_ExchangeValue::GetBlobValue() const {
  // The pointer is also null for a non-null value whose archive was null, hence the second test.
  return Has(AT_Blob) && m_payload.blob != nullptr ? *m_payload.blob : V_ArchiveRef();
}

// --- V_ExchangeItemRef -------------------------------------------------------

void V_ExchangeItemRef::Drop() {
  if (m_item == nullptr) return;
  // The only slot of an item: no other slot can take it meanwhile, so it goes without a locked
  // operation.
  std::atomic<int>& count = m_item->m_containers;
  // If two references go at the same time, both may read 2; one countdown then finds 2 and the
  // other finds 1, and only the latter deletes the item.
  if (count.load(std::memory_order_acquire) == 1 || count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_item;
  m_item = nullptr;
}

V_ExchangeItem* V_ExchangeItemRef::GetMutable() {
  if (m_item != nullptr && IsShared()) {
    // One level is copied; the copy's own children stay shared until they are reached in turn.
    V_ExchangeItemRef own(m_item->Clone());
    // After the swap, own holds the shared item and gives up this reference's hold on it when it
    // goes out of scope. Other holders keep the item unchanged.
    std::swap(m_item, own.m_item);
  }
  return m_item;
}

// Hands the item to the caller, who then owns it. A shared item cannot be taken from its other
// holders, so the caller gets a clone; an unshared one is passed on itself, its count set to 0
// because no container holds it any more.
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

// Copies the references, not the children. Both lists show the same items until one of them
// reaches a child through a non-const method and gets its own clone.
V_ExchangeItemList::V_ExchangeItemList(const V_ExchangeItemList& other)
    : V_ExchangeItem(other), m_items(other.m_items) {}

// Both arrays must have count usable pointers, as each is dereferenced unchecked. Room for the new
// children is reserved up front, so the vector grows at most once per call.
void V_ExchangeItemList::AddValues(V_ExchangeValueBlock& block, const V_ExchangeName* const* names,
                                   const X_DataType* const* values, int count) {
  if (count <= 0) return;
  m_items.reserve(m_items.size() + static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) m_items.emplace_back(block.Make(*names[i], *values[i]));
}

// The list owns the new value; the pointer is only lent. Write through it before the list is
// copied, since later writes would go past GetMutable and show in the copy too.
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

// May clone the child, so a pointer got earlier from the const form can name a different object
// than this one. Code that only reads should use the const form.
V_ExchangeItem* V_ExchangeItemList::GetAt(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_items.size()) return nullptr;
  return m_items[static_cast<size_t>(index)].GetMutable();
}

const V_ExchangeItem* V_ExchangeItemList::GetAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_items.size()) return nullptr;
  return m_items[static_cast<size_t>(index)].Get();
}

V_ExchangeItemClass* V_ExchangeItemList::GetItemClassByIdx(int index) {
  // Looked at through the const form first, so that a child of another kind is not cloned for
  // nothing.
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
      // Released before the erase, because erasing a reference that still holds the item could
      // delete it. The caller owns the result; lists sharing the item keep theirs.
      V_ExchangeItem* item = it->Release();
      m_items.erase(it);
      return item;
    }
  }
  return nullptr;
}

// Removes the first match only. Names may repeat, so later children of the same name stay.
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

// Order counts: children a, b differ from b, a. A child both lists share is equal without a look
// inside, which makes comparing a list with its fresh copy cheap.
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
  // An item class with a version entry differs from one without, even if the version numbers
  // agree.
  return o != nullptr && o->m_version == m_version && o->m_hasVersion == m_hasVersion && SameChildren(*o);
}

const V_ExchangeValue* V_ExchangeItemClass::GetItemValue(const V_LStringW& name) const {
  for (const auto& child : m_items) {
    if (child.Get()->GetName() == name) {
      // Children of this name that are not values are passed over: with a sequence "code" before a
      // value "code", the value is found, while GetItem answers the sequence.
      if (const V_ExchangeValue* v = child.Get()->GetExchangeValue()) return v;
    }
  }
  return nullptr;
}

V_ExchangeItem* V_ExchangeItemClass::GetItem(const V_LStringW& name) {
  // The index is found by reading alone, so a miss clones nothing and a hit clones at most the one
  // child.
  const int i = FindFirstIndex(name);
  return i < 0 ? nullptr : m_items[static_cast<size_t>(i)].GetMutable();
}

const V_ExchangeItem* V_ExchangeItemClass::GetItem(const V_LStringW& name) const { return FindFirst(name); }

// Looks for item classes when itemClass is true and for sequences when it is false, so one name
// can serve a child of each kind.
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

// Answers the version when it lies in the range, both ends included. Version 3 against 1 to 2 adds
// a text to the calling thread's active error handler and answers 0. With a range that includes 0,
// the answer 0 alone does not tell success from failure.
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
  // An item class with the same name and children is not equal, as it gives no sequence here.
  return o != nullptr && SameChildren(*o);
}

V_ExchangeContainerInfo::~V_ExchangeContainerInfo() = default;
