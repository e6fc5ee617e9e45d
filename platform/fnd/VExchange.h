// Exchange items: trees of named, typed values passed between the host and the library.
//
// - V_ExchangeValue: a named value of one AT_DataType, possibly null.
// - V_ExchangeItemClass: a named node holding values and sub-items, with an optional version entry.
// - V_ExchangeItemSequence: a named, ordered list of items.
//
// Containers keep their children in insertion order, allow repeated names (a look-up by name answers
// the first child of that name and kind) and own what is added. Typed getters never reinterpret a
// value of another type: GetInt32Value on a Double value answers 0.
//
// Copies are cheap: Clone of an item class or sequence shares the children with the original, and a
// child shared by several trees is copied (one level) the first time it is reached through a non-const
// accessor of one of them. So every tree behaves as if it owned deep copies, while a large tree handed
// out many times (a cached list) is copied in time proportional to its direct children only. Shared
// children are counted atomically; a tree is still changed by one thread at a time.
//
// Names: an item holds its own copy of its name, or a shared one (V_ExchangeName) that every item of
// a list repeats; the two are alike in every lookup, comparison, copy and text form.
//
// Versions: AddVersionEntry stamps an item class; an item without a version entry reads as version 1.
// CheckVersionRange answers the version when it lies in [lowest, highest], otherwise 0 after adding
// a text naming the item, its version, the range and the source position to the active error handler.
//
// Archive form (StoreToArchive, GetArchiveSize, CreateFromArchive): the bytes an item travels as
// between processes. Little-endian, in the V_Archive primitives (a text is its UTF-8 byte count as
// uint32 and the bytes):
//
//   archive  := tag "XIA1" (uint32 0x31414958) | version (uint8, 1) | item
//   item     := kind (uint8: 1 value, 2 item class, 3 sequence) | name (text) | body
//   value    := type (uint8, the AT_DataType code) | null (uint8, 0 or 1) | payload when not null:
//               String text; Int16 int16; Int32 int32; Double float64; Kid int64; Bool uint8 (0, 1);
//               Currency int64 (ten-thousandths); DateTime uint8 valid (0, 1) and int64 milliseconds
//               since 1970 (0 when not valid); Blob uint8 present (0, 1) and, when present, the
//               archive's bytes (uint32 count and bytes)
//   class    := has version (uint8, 0 or 1) | version (int32, only when present) | count (uint32) | items
//   sequence := count (uint32) | items
//
// CreateFromArchive reads untrusted bytes: it throws V_ExchangeArchiveError (and leaks nothing) on a
// wrong tag or version, an unknown kind or type, a flag other than 0 or 1, a length or count beyond
// the bytes left, bytes left over after the item, or any cap of V_ExchangeArchiveLimits exceeded (the
// whole size, one text or blob, the nesting depth, the number of items in all). The message names the
// fault and its byte offset, never the content.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "fnd/FndExport.h"
#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VMemory.h"
#include "fnd/XValues.h"

class V_Archive;
class V_ExchangeItemClass;
class V_ExchangeItemSequence;
class V_ExchangeValue;
class V_ExchangeValueBlock;

// A name that many items share instead of each holding its own copy: the keys that every item of a
// list repeats. Of answers the one process-wide text of a name, made on first use and kept for the
// life of the process (so items that outlive their maker still read it). Of takes a lock: callers
// that name many items keep the answer.
class FND_API V_ExchangeName {
 public:
  static V_ExchangeName Of(std::wstring_view name);
  const V_LStringW& Text() const { return *m_text; }

 private:
  explicit V_ExchangeName(const V_LStringW* text) : m_text(text) {}
  const V_LStringW* m_text;  // never freed
};

// The caps of CreateFromArchive; the defaults suit a reply from another process.
struct V_ExchangeArchiveLimits {
  std::size_t maxTotalBytes = 16u << 20;  // the whole archive
  std::uint32_t maxTextBytes = 1u << 20;  // one name, text or blob
  int maxDepth = 64;                      // nesting of item classes and sequences
  std::uint32_t maxItems = 1u << 20;      // items in all, values included
};

// Bytes that are no archive of an exchange item (or exceed a cap).
class FND_API V_ExchangeArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ~V_ExchangeArchiveError() override;
};

class FND_API V_ExchangeItem : public IObject {
 public:
  // Names are taken by value: a name made from a literal is moved in, not copied again.
  explicit V_ExchangeItem(V_LStringW name) : m_name(new V_LStringW(std::move(name))), m_ownsName(true) {}
  // A shared name: nothing is copied.
  explicit V_ExchangeItem(V_ExchangeName name) : m_name(&name.Text()) {}
  ~V_ExchangeItem() override;

  const V_LStringW& GetName() const { return *m_name; }
  void SetName(const V_LStringW& name);
  bool HasSharedName() const { return !m_ownsName; }

  virtual V_ExchangeItemClass* GetExchangeItemClass() { return nullptr; }
  virtual const V_ExchangeItemClass* GetExchangeItemClass() const { return nullptr; }
  virtual V_ExchangeItemSequence* GetExchangeItemSequence() { return nullptr; }
  virtual const V_ExchangeItemSequence* GetExchangeItemSequence() const { return nullptr; }
  virtual V_ExchangeValue* GetExchangeValue() { return nullptr; }
  virtual const V_ExchangeValue* GetExchangeValue() const { return nullptr; }

  // A deep copy; the caller owns it.
  virtual V_ExchangeItem* Clone() const = 0;

  // The archive form (above): its size in bytes, and the writer, which appends it to `archive`.
  std::size_t GetArchiveSize() const;
  void StoreToArchive(V_Archive& archive) const;
  // A new item read from the archive form; the caller owns it. Throws V_ExchangeArchiveError.
  static V_ExchangeItem* CreateFromArchive(const std::uint8_t* bytes, std::size_t count);
  static V_ExchangeItem* CreateFromArchive(const std::uint8_t* bytes, std::size_t count,
                                           const V_ExchangeArchiveLimits& limits);
  // Same kind, name, version, values and children in the same order.
  virtual bool Equals(const V_ExchangeItem& other) const = 0;

  // Items live on the class heap. The values a V_ExchangeValueBlock makes share one block of it,
  // freed with the last of them: deleting an item finds which of the two it is.
  static void* operator new(std::size_t size) { return ::GetClassMemory(size); }
  static void operator delete(V_ExchangeItem* item, std::destroying_delete_t);
  static void operator delete(void* memory, std::size_t size) { ::ReleaseClassMemory(memory, size); }  // a constructor threw

 protected:
  // A copy is a new item: it belongs to no container yet. A shared name stays shared.
  V_ExchangeItem(const V_ExchangeItem& other)
      : IObject(other),
        m_name(other.m_ownsName ? new V_LStringW(*other.m_name) : other.m_name),
        m_ownsName(other.m_ownsName) {}
  V_ExchangeItem& operator=(const V_ExchangeItem& other);

 private:
  friend class V_ExchangeItemRef;
  const V_LStringW* m_name;  // owned when m_ownsName, else a shared name (never freed)
  bool m_ownsName = false;

 protected:
  // Two bytes of the item's room that would be padding otherwise: a value keeps its type code and
  // its flags here, so that it needs only the payload beside them.
  std::uint8_t m_valueType = 0;
  std::uint8_t m_valueFlags = 0;

 private:
  friend class V_ExchangeValueBlock;
  // The size of the item's own class, for the class heap.
  virtual std::size_t ObjectSize() const noexcept = 0;

  std::uint8_t m_slot = 0;  // 0: a block of its own; k: the k-th value of a V_ExchangeValueBlock's block
  mutable std::atomic<int> m_containers{0};  // how many container slots hold this item
};

// One nullable value of any type, held by value: what V_ExchangeValue::GetValue answers. It reads as
// the X_DataType it holds for as long as it lives; a reference taken from it must not outlive it
// (keep the holder itself when the value is needed past one expression).
class FND_API X_AnyValue {
 public:
  template <class X>
    requires std::is_base_of_v<X_DataType, std::remove_cvref_t<X>>
  explicit X_AnyValue(X&& value) : m_value(std::forward<X>(value)) {}

  const X_DataType& Get() const {
    return std::visit([](const auto& value) -> const X_DataType& { return value; }, m_value);
  }
  operator const X_DataType&() const { return Get(); }  // NOLINT: reads as the value it holds
  const X_DataType* operator->() const { return &Get(); }

  bool IsNull() const { return Get().IsNull(); }
  AT_DataType GetDataType() const { return Get().GetDataType(); }
  bool Equals(const X_DataType& other) const { return Get().Equals(other); }
  V_LStringW ToString() const { return Get().ToString(); }

 private:
  std::variant<X_String, X_Int16, X_Int32, X_Double, X_DateTime, X_Blob, X_Id, X_Bool, X_Currency> m_value;
};

// A container's slot: shares its item with the slots of copies of the container.
class FND_API V_ExchangeItemRef {
 public:
  explicit V_ExchangeItemRef(V_ExchangeItem* item) : m_item(item) { Acquire(); }
  V_ExchangeItemRef(const V_ExchangeItemRef& other) : m_item(other.m_item) { Acquire(); }
  V_ExchangeItemRef(V_ExchangeItemRef&& other) noexcept : m_item(other.m_item) { other.m_item = nullptr; }
  V_ExchangeItemRef& operator=(V_ExchangeItemRef other) noexcept {
    std::swap(m_item, other.m_item);
    return *this;
  }
  ~V_ExchangeItemRef() { Drop(); }

  const V_ExchangeItem* Get() const { return m_item; }
  // The item for changing: a copy of its own first when another slot shares it.
  V_ExchangeItem* GetMutable();
  bool IsShared() const { return m_item->m_containers.load(std::memory_order_acquire) > 1; }
  // Hands the item to the caller (it then belongs to no container): the item itself when no other
  // slot shares it, otherwise a copy. The slot is empty afterwards.
  V_ExchangeItem* Release();

 private:
  void Acquire() {
    if (m_item == nullptr) return;
    // An item no slot holds yet is only the adder's: it is counted without a locked operation.
    std::atomic<int>& count = m_item->m_containers;
    if (count.load(std::memory_order_relaxed) == 0)
      count.store(1, std::memory_order_relaxed);
    else
      count.fetch_add(1, std::memory_order_relaxed);
  }
  void Drop();

  V_ExchangeItem* m_item;  // shared with other slots; deleted by the last
};

class FND_API V_ExchangeValue : public V_ExchangeItem {
 public:
  // The value's type follows from the nullable value; a null one gives a present, null value.
  V_ExchangeValue(V_LStringW name, const X_DataType& value);
  // A text value moved in: a long text is held once, not copied.
  V_ExchangeValue(V_LStringW name, X_String&& value);
  V_ExchangeValue(V_ExchangeName name, const X_DataType& value);
  V_ExchangeValue(const V_ExchangeValue& other);
  V_ExchangeValue& operator=(const V_ExchangeValue& other);
  ~V_ExchangeValue() override;
  V_LStringW ClassName() const override { return L"V_ExchangeValue"; }

  V_ExchangeValue* GetExchangeValue() override { return this; }
  const V_ExchangeValue* GetExchangeValue() const override { return this; }
  V_ExchangeItem* Clone() const override { return new V_ExchangeValue(*this); }
  bool Equals(const V_ExchangeItem& other) const override;

  bool IsNull() const { return (m_valueFlags & kNull) != 0; }
  AT_DataType GetDataType() const { return static_cast<AT_DataType>(m_valueType); }
  // The value as a nullable value of its type (made on each call).
  X_AnyValue GetValue() const;

  // Each answers the stored value when it has that type and is not null, else the type's default.
  V_LStringW GetStringValue() const;
  std::int16_t GetInt16Value() const;
  std::int32_t GetInt32Value() const;
  double GetDoubleValue() const;
  bool GetBoolValue() const;
  V_ID GetKidValue() const;
  V_DateTime GetDateTimeValue() const;
  V_Currency GetCurrencyValue() const;
  V_ArchiveRef GetBlobValue() const;

 private:
  // The payload beside the type code and flags that the item's spare bytes hold: every type's value
  // fits eight bytes but an archive reference, which is rare and held out of line.
  union Payload {
    Payload() : bits(0) {}
    ~Payload() {}
    std::int64_t bits;  // Int16, Int32, Bool, Kid, Currency (units), DateTime (milliseconds)
    double real;        // Double
    V_LStringW text;    // String
    V_ArchiveRef* blob;  // Blob: owned, null for a null archive reference
  };
  static constexpr std::uint8_t kNull = 1;
  static constexpr std::uint8_t kValidTime = 2;  // a DateTime that holds a valid date-time

  std::size_t ObjectSize() const noexcept override { return sizeof(V_ExchangeValue); }
  void Take(const X_DataType& value);
  void TakeCopy(const V_ExchangeValue& other);
  void Drop();
  bool Has(AT_DataType type) const { return m_valueType == type && !IsNull(); }

  Payload m_payload;
};

// The child list shared by item classes and sequences.
class FND_API V_ExchangeItemList : public V_ExchangeItem {
 public:
  ~V_ExchangeItemList() override;

  // Takes ownership of item (null is ignored) and answers it.
  V_ExchangeItem* AddItem(V_ExchangeItem* item) {
    if (item == nullptr || item == this) return nullptr;
    m_items.emplace_back(item);
    return item;
  }
  // Adds one more holder of the item that shared holds: nothing is copied until one holder changes it.
  void AddShared(const V_ExchangeItemRef& shared) {
    if (shared.Get() != nullptr && shared.Get() != this) m_items.push_back(shared);
  }
  V_ExchangeItem* Add(V_ExchangeItem* item) { return AddItem(item); }
  // Adds count values in order, value i named *names[i] and made from *values[i], in the block's
  // room (the values of a row, written at once).
  void AddValues(V_ExchangeValueBlock& block, const V_ExchangeName* const* names, const X_DataType* const* values,
                 int count);
  // Adds a value made from a name and a nullable value.
  V_ExchangeValue* AddValue(V_LStringW name, const X_DataType& value);
  V_ExchangeValue* AddValue(V_ExchangeName name, const X_DataType& value);
  // Makes room for count children in all (a list whose size is known grows once).
  void Reserve(int count) {
    if (count > 0) m_items.reserve(static_cast<size_t>(count));
  }

  int GetCount() const { return static_cast<int>(m_items.size()); }
  // The child at index, or null when out of range.
  V_ExchangeItem* GetAt(int index);
  const V_ExchangeItem* GetAt(int index) const;
  V_ExchangeItemClass* GetItemClassByIdx(int index);
  const V_ExchangeItemClass* GetItemClassByIdx(int index) const;

  // Detaches the first child of that name and hands it to the caller, or null.
  V_ExchangeItem* ExtractItemAlive(const V_LStringW& name);
  // Deletes the first child of that name; false when there is none.
  bool RemoveItem(const V_LStringW& name);
  void RemoveAll();

 protected:
  explicit V_ExchangeItemList(V_LStringW name) : V_ExchangeItem(std::move(name)) {}
  explicit V_ExchangeItemList(V_ExchangeName name) : V_ExchangeItem(name) {}
  V_ExchangeItemList(const V_ExchangeItemList& other);
  bool SameChildren(const V_ExchangeItemList& other) const;
  const V_ExchangeItem* FindFirst(const V_LStringW& name) const;
  int FindFirstIndex(const V_LStringW& name) const;  // -1 when none

  std::vector<V_ExchangeItemRef, V_ClassAllocator<V_ExchangeItemRef>> m_items;  // owned (shared with copies), in order
};

class FND_API V_ExchangeItemClass : public V_ExchangeItemList {
 public:
  explicit V_ExchangeItemClass(V_LStringW name) : V_ExchangeItemList(std::move(name)) {}
  explicit V_ExchangeItemClass(V_ExchangeName name) : V_ExchangeItemList(name) {}
  V_ExchangeItemClass(const V_ExchangeItemClass& other) = default;
  ~V_ExchangeItemClass() override;
  V_LStringW ClassName() const override { return L"V_ExchangeItemClass"; }

  V_ExchangeItemClass* GetExchangeItemClass() override { return this; }
  const V_ExchangeItemClass* GetExchangeItemClass() const override { return this; }
  V_ExchangeItem* Clone() const override { return new V_ExchangeItemClass(*this); }
  bool Equals(const V_ExchangeItem& other) const override;

  // The first direct value of that name, or null.
  const V_ExchangeValue* GetItemValue(const V_LStringW& name) const;
  // The first direct child of that name of any kind, or null.
  V_ExchangeItem* GetItem(const V_LStringW& name);
  const V_ExchangeItem* GetItem(const V_LStringW& name) const;
  // The first direct item class / sequence of that name, or null.
  V_ExchangeItemClass* GetItemClass(const V_LStringW& name);
  const V_ExchangeItemClass* GetItemClass(const V_LStringW& name) const;
  V_ExchangeItemSequence* GetItemSequence(const V_LStringW& name);
  const V_ExchangeItemSequence* GetItemSequence(const V_LStringW& name) const;

  void AddVersionEntry(int version) {
    m_version = version;
    m_hasVersion = true;
  }
  bool HasVersionEntry() const { return m_hasVersion; }
  int GetVersionEntry() const { return m_version; }  // 0 when none
  int GetVersion() const { return m_hasVersion ? m_version : 1; }
  int CheckVersionRange(int lowest, int highest, const char* sourceFile, int line) const;

 private:
  std::size_t ObjectSize() const noexcept override { return sizeof(V_ExchangeItemClass); }
  // The index of the first child of that name that is an item class (or a sequence), -1 when none.
  int FindFirstOfKind(const V_LStringW& name, bool itemClass) const;

  int m_version = 0;
  bool m_hasVersion = false;  // an entry of 0 is a (refused) version, not a missing entry
};

class FND_API V_ExchangeItemSequence : public V_ExchangeItemList {
 public:
  explicit V_ExchangeItemSequence(V_LStringW name) : V_ExchangeItemList(std::move(name)) {}
  explicit V_ExchangeItemSequence(V_ExchangeName name) : V_ExchangeItemList(name) {}
  V_ExchangeItemSequence(const V_ExchangeItemSequence& other) = default;
  ~V_ExchangeItemSequence() override;
  V_LStringW ClassName() const override { return L"V_ExchangeItemSequence"; }

  V_ExchangeItemSequence* GetExchangeItemSequence() override { return this; }
  const V_ExchangeItemSequence* GetExchangeItemSequence() const override { return this; }
  V_ExchangeItem* Clone() const override { return new V_ExchangeItemSequence(*this); }
  bool Equals(const V_ExchangeItem& other) const override;

 private:
  std::size_t ObjectSize() const noexcept override { return sizeof(V_ExchangeItemSequence); }
};

// Makes the values of one item in one block of the class heap instead of a block each (an object
// writing a row makes all of its values at once): up to `capacity` values, further ones on their
// own. Its values are like any other: held, shared, handed on and deleted anywhere, in any thread
// and any order; the block is freed with the last of them (or with the maker, when it made none).
// One thread makes values with it.
class FND_API V_ExchangeValueBlock {
 public:
  explicit V_ExchangeValueBlock(int capacity);
  ~V_ExchangeValueBlock();
  V_ExchangeValueBlock(const V_ExchangeValueBlock&) = delete;
  V_ExchangeValueBlock& operator=(const V_ExchangeValueBlock&) = delete;

  // A new value, as V_ExchangeValue(name, value) makes it; the caller owns it (adds it to an item).
  V_ExchangeValue* Make(V_ExchangeName name, const X_DataType& value) {
    if (m_used == m_capacity) return new V_ExchangeValue(name, value);
    auto* made = ::new (Slot(m_used)) V_ExchangeValue(name, value);
    made->m_slot = static_cast<std::uint8_t>(++m_used);
    return made;
  }

  // The most values one block holds.
  static constexpr int kMostValues = 255;

 private:
  friend class V_ExchangeItem;
  struct Header {
    std::atomic<std::uint32_t> holders;  // values made and not deleted, and the slots the maker may still use
    std::uint32_t bytes;                 // of the block
  };
  static constexpr std::size_t kValuesAt = (sizeof(Header) + alignof(V_ExchangeValue) - 1) / alignof(V_ExchangeValue) *
                                          alignof(V_ExchangeValue);
  void* Slot(int index) const { return reinterpret_cast<char*>(m_block) + kValuesAt + index * sizeof(V_ExchangeValue); }
  // A value of the block at slot (1-based) was destroyed: the block goes with its last holder.
  static void Leave(void* value, std::uint8_t slot) noexcept;

  Header* m_block = nullptr;
  int m_used = 0;
  int m_capacity = 0;  // 0 without a block
};

// The context passed to every ToExchangeItem and FromExchangeItem; its flag asks for a short export.
class FND_API V_ExchangeContainerInfo : public IObject {
 public:
  explicit V_ExchangeContainerInfo(bool shortExport = false) : m_shortExport(shortExport) {}
  ~V_ExchangeContainerInfo() override;
  V_LStringW ClassName() const override { return L"V_ExchangeContainerInfo"; }
  bool IsShortExport() const { return m_shortExport; }
  void SetShortExport(bool on) { m_shortExport = on; }

 private:
  bool m_shortExport;
};
