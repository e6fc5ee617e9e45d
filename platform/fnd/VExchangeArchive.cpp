// The archive form of exchange items (the format is described in VExchange.h).
#include <memory>
#include <string>

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"

// Writes a tree of exchange items to a compact binary archive and reads it back. Storing emits a
// header and then recurses through the tree, each item giving its kind, its name and its body; a
// parallel set of size functions computes the byte count without writing. Reading goes through a
// bounded reader that consumes the same fields in the same order and throws on the first fault.
// The size, store and read paths describe one layout, so a change to one has to be made in all
// three.
V_ExchangeArchiveError::~V_ExchangeArchiveError() = default;

namespace {

constexpr std::uint32_t kTag = 0x31414958;  // "XIA1"
constexpr std::uint8_t kVersion = 1;
// These codes are stored as each item's first byte, so renumbering them would make existing
// archives unreadable.
constexpr std::uint8_t kValue = 1;
constexpr std::uint8_t kClass = 2;
constexpr std::uint8_t kSequence = 3;

// A 4-byte length and then the UTF-8 bytes. The conversion is needed because bytes and characters
// differ: a one-character name "é" takes 4 + 2 = 6.
std::size_t TextSize(const V_LStringW& text) { return 4 + text.ToUtf8().size(); }

// Mirrors StorePayload case by case. Call it for non-null values only, since a null value has no
// payload.
std::size_t PayloadSize(const V_ExchangeValue& value) {
  switch (value.GetDataType()) {
    case AT_String: return TextSize(value.GetStringValue());
    case AT_Int16: return 2;
    case AT_Int32: return 4;
    case AT_Bool: return 1;
    // One validity flag plus eight bytes of milliseconds.
    case AT_DateTime: return 9;
    case AT_Blob: {
      const V_ArchiveRef blob = value.GetBlobValue();
      // A missing archive costs just its presence flag; otherwise flag, 4-byte length and data.
      return blob.IsNull() ? 1 : 5 + blob->Bufsize();
    }
    default: return 8;  // Double, Kid, Currency
  }
}

std::size_t ItemSize(const V_ExchangeItem& item) {
  std::size_t size = 1 + TextSize(item.GetName());
  if (const V_ExchangeValue* value = item.GetExchangeValue()) return size + 2 + (value->IsNull() ? 0 : PayloadSize(*value));
  const V_ExchangeItemList* list = item.GetExchangeItemClass();
  if (list != nullptr) {
    // The version flag is there for a class even without a version entry. An empty class with a
    // one-letter ASCII name and a version takes 1 + 5 + 1 + 4 + 4 = 15 bytes.
    size += 1 + (item.GetExchangeItemClass()->HasVersionEntry() ? 4 : 0);
  } else {
    list = item.GetExchangeItemSequence();
  }
  size += 4;
  for (int i = 0; list != nullptr && i < list->GetCount(); ++i) size += ItemSize(*list->GetAt(i));
  return size;
}

void StorePayload(V_Archive& out, const V_ExchangeValue& value) {
  switch (value.GetDataType()) {
    case AT_String: out.StoreString(value.GetStringValue()); break;
    case AT_Int16: out.StoreInt16(value.GetInt16Value()); break;
    case AT_Int32: out.StoreInt32(value.GetInt32Value()); break;
    case AT_Double: out.StoreDouble(value.GetDoubleValue()); break;
    case AT_Kid: out.StoreID(value.GetKidValue()); break;
    case AT_Bool: out.StoreBool(value.GetBoolValue()); break;
    case AT_Currency: out.StoreInt64(value.GetCurrencyValue().GetUnits()); break;
    case AT_DateTime: {
      const V_DateTime time = value.GetDateTimeValue();
      out.StoreBool(time.IsValid());
      // An invalid time is written with zero milliseconds, which ReadValue insists on.
      out.StoreInt64(time.IsValid() ? time.GetMilliseconds() : 0);
      break;
    }
    case AT_Blob: {
      const V_ArchiveRef blob = value.GetBlobValue();
      out.StoreBool(!blob.IsNull());
      if (!blob.IsNull()) out.StoreBytes(blob->pBuffer(), blob->Bufsize());
      break;
    }
    default: break;
  }
}

void StoreItem(V_Archive& out, const V_ExchangeItem& item) {
  if (const V_ExchangeValue* value = item.GetExchangeValue()) {
    out.StoreUByte(kValue);
    out.StoreString(item.GetName());
    // The numeric type code goes into the archive, so the AT_ values used here must stay stable
    // and fit in a byte.
    out.StoreUByte(static_cast<std::uint8_t>(value->GetDataType()));
    out.StoreBool(value->IsNull());
    if (!value->IsNull()) StorePayload(out, *value);
    return;
  }
  const V_ExchangeItemList* list = nullptr;
  if (const V_ExchangeItemClass* itemClass = item.GetExchangeItemClass()) {
    out.StoreUByte(kClass);
    out.StoreString(item.GetName());
    out.StoreBool(itemClass->HasVersionEntry());
    if (itemClass->HasVersionEntry()) out.StoreInt32(itemClass->GetVersionEntry());
    list = itemClass;
  } else {
    out.StoreUByte(kSequence);
    out.StoreString(item.GetName());
    list = item.GetExchangeItemSequence();
  }
  const int count = list != nullptr ? list->GetCount() : 0;
  // The count precedes the children because nothing marks the end of a list.
  out.StoreUInt32(static_cast<std::uint32_t>(count));
  for (int i = 0; i < count; ++i) StoreItem(out, *list->GetAt(i));
}

// The reader: every fault throws with its byte offset.
class Reader {
 public:
  Reader(const std::uint8_t* bytes, std::size_t count, const V_ExchangeArchiveLimits& limits)
      : m_in(bytes, count), m_count(count), m_limits(limits) {}

  V_ExchangeItem* ReadArchive() {
    if (m_count > m_limits.maxTotalBytes) Throw("archive larger than the cap");
    std::uint8_t version = 0;
    if (!m_in.LoadHeader(kTag, kVersion, version)) Throw("no exchange item archive (tag or version)");
    std::unique_ptr<V_ExchangeItem> item(ReadItem(1));
    // The whole input must be one item. If this throws, the unique_ptr frees the tree already
    // built.
    if (!m_in.AtEnd()) Throw("bytes left after the item");
    return item.release();
  }

 private:
  // The offset is the number of bytes consumed so far, so a bad one-byte field is reported just
  // past itself: an unknown kind at byte 5, right after the header, is reported at byte 6.
  [[noreturn]] void Throw(const char* what) const {
    throw V_ExchangeArchiveError(std::string("exchange item archive: ") + what + " at byte " +
                                 std::to_string(m_count - m_in.Remaining()));
  }

  std::uint8_t Byte() {
    std::uint8_t b = 0;
    if (!m_in.LoadUByte(b)) Throw("truncated");
    return b;
  }
  // Accepting only 0 and 1 exposes a misaligned or damaged archive early.
  bool Flag() {
    const std::uint8_t b = Byte();
    if (b > 1) Throw("a flag other than 0 or 1");
    return b == 1;
  }
  // T is deduced from the member function passed in, so the fixed-width loads share one truncation
  // check.
  template <class T>
  T Load(bool (V_ArchiveReader::*load)(T&)) {
    T v{};
    if (!(m_in.*load)(v)) Throw("truncated");
    return v;
  }
  void CheckLength() {
    // Peek at the length prefix to tell a cap from a truncation.
    if (m_in.Remaining() < 4) Throw("truncated");
  }
  V_LStringW Text() {
    CheckLength();
    V_LStringW text;
    if (!m_in.LoadString(text, m_limits.maxTextBytes)) Throw("text longer than the cap or the bytes left");
    return text;
  }

  // The root has depth 1. Values return before the depth check, so with maxDepth 2 a sequence
  // inside a class may still hold values at depth 3, but not another class or sequence. The item
  // cap counts values and containers alike.
  V_ExchangeItem* ReadItem(int depth) {
    if (++m_items > m_limits.maxItems) Throw("more items than the cap");
    const std::uint8_t kind = Byte();
    if (kind != kValue && kind != kClass && kind != kSequence) Throw("unknown item kind");
    V_LStringW name = Text();
    if (kind == kValue) return ReadValue(std::move(name));
    if (depth > m_limits.maxDepth) Throw("nesting deeper than the cap");
    std::unique_ptr<V_ExchangeItemList> list;
    if (kind == kClass) {
      auto* itemClass = new V_ExchangeItemClass(std::move(name));
      // The list takes ownership before anything more is read, so a throw from Flag or Load does
      // not leak the class; itemClass stays only as a typed view of it.
      list.reset(itemClass);
      if (Flag()) itemClass->AddVersionEntry(Load(&V_ArchiveReader::LoadInt32));
    } else {
      list.reset(new V_ExchangeItemSequence(std::move(name)));
    }
    std::uint32_t count = 0;
    // Every item takes at least 7 bytes (kind, name length, and a value's type and null flag).
    if (!m_in.LoadCount(count, 7)) Throw("count beyond the bytes left");
    for (std::uint32_t i = 0; i < count; ++i) list->AddItem(ReadItem(depth + 1));
    return list.release();
  }

  V_ExchangeItem* ReadValue(V_LStringW name) {
    const std::uint8_t type = Byte();
    const bool null = Flag();
    switch (type) {
      // Only the chosen arm of the conditional runs, so a null value consumes no payload bytes.
      // The other cases rely on this too.
      case AT_String: return Made(std::move(name), null ? X_String() : X_String(Text()));
      case AT_Int16: return Made(std::move(name), null ? X_Int16() : X_Int16(Load(&V_ArchiveReader::LoadInt16)));
      case AT_Int32: return Made(std::move(name), null ? X_Int32() : X_Int32(Load(&V_ArchiveReader::LoadInt32)));
      case AT_Double: return Made(std::move(name), null ? X_Double() : X_Double(Load(&V_ArchiveReader::LoadDouble)));
      case AT_Kid: return Made(std::move(name), null ? X_Id() : X_Id(V_ID(Load(&V_ArchiveReader::LoadInt64))));
      case AT_Bool: return Made(std::move(name), null ? X_Bool() : X_Bool(Flag()));
      case AT_Currency:
        return Made(std::move(name),
                    null ? X_Currency() : X_Currency(V_Currency::FromUnits(Load(&V_ArchiveReader::LoadInt64))));
      case AT_DateTime: {
        if (null) return Made(std::move(name), X_DateTime());
        const bool valid = Flag();
        const std::int64_t ms = Load(&V_ArchiveReader::LoadInt64);
        if (!valid && ms != 0) Throw("an invalid date-time with milliseconds");
        return Made(std::move(name), X_DateTime(valid ? V_DateTime::FromMilliseconds(ms) : V_DateTime()));
      }
      case AT_Blob: {
        if (null) return Made(std::move(name), X_Blob());
        // A null value and a non-null value without an archive are distinct states; this second
        // flag keeps them apart across a round trip.
        if (!Flag()) return Made(std::move(name), X_Blob(V_ArchiveRef()));
        CheckLength();
        std::uint32_t size = 0;
        if (!m_in.LoadUInt32(size)) Throw("truncated");
        // Both bounds are checked before the vector is allocated, so a corrupt length cannot
        // request more memory than the input could fill. The text cap applies to blobs as well.
        if (size > m_limits.maxTextBytes || size > m_in.Remaining()) Throw("blob longer than the cap or the bytes left");
        std::vector<std::uint8_t> bytes(size);
        for (std::uint32_t i = 0; i < size; ++i) bytes[i] = Byte();
        return Made(std::move(name), X_Blob(V_ArchiveRef(std::make_shared<V_Archive>(std::move(bytes)))));
      }
      default: Throw("unknown value type");
    }
  }

  static V_ExchangeItem* Made(V_LStringW name, const X_DataType& value) {
    return new V_ExchangeValue(std::move(name), value);
  }

  V_ArchiveReader m_in;
  std::size_t m_count;
  // Held by reference: the limits must outlive the reader. The default limits passed by the short
  // CreateFromArchive last until that call returns.
  const V_ExchangeArchiveLimits& m_limits;
  std::uint32_t m_items = 0;
};

}  // namespace

// The 5 is the 4-byte tag plus the version byte. A non-null Int32 named "ab" gives 5 + 1 + 6 + 2 +
// 4 = 18.
std::size_t V_ExchangeItem::GetArchiveSize() const { return 5 + ItemSize(*this); }

void V_ExchangeItem::StoreToArchive(V_Archive& archive) const {
  archive.StoreHeader(kTag, kVersion);
  StoreItem(archive, *this);
}

V_ExchangeItem* V_ExchangeItem::CreateFromArchive(const std::uint8_t* bytes, std::size_t count) {
  return CreateFromArchive(bytes, count, V_ExchangeArchiveLimits());
}

// The caller owns the returned item; failures arrive as exceptions, not as a null result.
V_ExchangeItem* V_ExchangeItem::CreateFromArchive(const std::uint8_t* bytes, std::size_t count,
                                                  const V_ExchangeArchiveLimits& limits) {
  // A null pointer is read as empty input, whatever count says, and then fails at the header
  // check.
  if (bytes == nullptr) count = 0;
  return Reader(bytes, count, limits).ReadArchive();
}
