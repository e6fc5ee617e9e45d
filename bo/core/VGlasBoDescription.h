// V_GlasBoDescription: what a business-object class says about itself, once, for every action of the
// anatomy (V_GlasBoStorable) to walk: names, versions, the columns of its table in definition order,
// the indexes, the exchange keys in writing order, the sort mark and the messages.
//
// A class keeps its own column values in a plain row struct (Row); a column or key names its field by
// a pointer to the row member, and the column's kind follows from the field's nullable type (X_Id: kid,
// X_String: string with a width, X_Int32: int, X_Double, X_Currency, X_DateTime: timestamp, X_Blob).
// The three columns every table starts with (<prefix>_ID, _MODDATE, _MODUSER) live in the storable
// base and are not listed. Descriptions are static data of their class and live as long as the library.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"

// A field of a row: a pointer to one of its nullable members, or none (a key without a field).
template <class Row>
class V_GlasBoField {
 public:
  constexpr V_GlasBoField() = default;
  constexpr V_GlasBoField(X_Id Row::*member) : m_member(member) {}        // NOLINT: implicit by design
  constexpr V_GlasBoField(X_DateTime Row::*member) : m_member(member) {}  // NOLINT
  constexpr V_GlasBoField(X_String Row::*member) : m_member(member) {}    // NOLINT
  constexpr V_GlasBoField(X_Int32 Row::*member) : m_member(member) {}     // NOLINT
  constexpr V_GlasBoField(X_Double Row::*member) : m_member(member) {}    // NOLINT
  constexpr V_GlasBoField(X_Currency Row::*member) : m_member(member) {}  // NOLINT
  constexpr V_GlasBoField(X_Blob Row::*member) : m_member(member) {}      // NOLINT

  bool IsSet() const { return m_member.index() != 0; }

  // The field of row, or null when this names none.
  X_DataType* In(Row& row) const {
    return std::visit(
        [&row](auto member) -> X_DataType* {
          if constexpr (std::is_same_v<decltype(member), std::monostate>) {
            return nullptr;
          } else {
            return &(row.*member);
          }
        },
        m_member);
  }
  const X_DataType* In(const Row& row) const { return In(const_cast<Row&>(row)); }

  // The value type of the field (AT_Unknown for none).
  AT_DataType Type() const {
    static const Row probe{};
    const X_DataType* field = In(probe);
    return field != nullptr ? field->GetDataType() : AT_Unknown;
  }

 private:
  std::variant<std::monostate, X_Id Row::*, X_DateTime Row::*, X_String Row::*, X_Int32 Row::*, X_Double Row::*,
               X_Currency Row::*, X_Blob Row::*>
      m_member;
};

// What SetEmpty does to a column's field.
enum class V_GlasBoEmpty : std::uint8_t {
  Null,   // SetNull(true): the rule
  Keep,   // left as it is (most blobs, the class names of class-name keyed tables)
  Value,  // the value's own SetEmpty: an empty text, a 0
};

// One own column of the table, in definition order.
template <class Row>
struct V_GlasBoColumn {
  const wchar_t* name = nullptr;
  V_GlasBoField<Row> field{};
  int width = 0;  // strings: the width in characters
  bool allowsNull = false;
  V_GlasBoEmpty onEmpty = V_GlasBoEmpty::Null;
  bool sortMark = false;  // the marked column: written with the sort context

  V_GlasBoColumn Nullable() const { return With(&V_GlasBoColumn::allowsNull, true); }
  V_GlasBoColumn SortMark() const { return With(&V_GlasBoColumn::sortMark, true); }
  V_GlasBoColumn KeptBySetEmpty() const { return With(&V_GlasBoColumn::onEmpty, V_GlasBoEmpty::Keep); }
  V_GlasBoColumn EmptiedBySetEmpty() const { return With(&V_GlasBoColumn::onEmpty, V_GlasBoEmpty::Value); }

 private:
  template <class M, class V>
  V_GlasBoColumn With(M V_GlasBoColumn::*member, V value) const {
    V_GlasBoColumn copy = *this;
    copy.*member = value;
    return copy;
  }
};

// One index: its name, the column-name static of the column it lies on, and the two flags of
// V_IndexDef (unique, ascending).
struct V_GlasBoIndex {
  const wchar_t* name = nullptr;
  V_LStringW (*column)() = nullptr;
  bool unique = false;
  bool ascending = true;
};

// How an exchange key carries its field.
enum class V_GlasBoKeyRule : std::uint8_t {
  Value,    // the field with its own type; a null field gives a null value
  Flag,     // an Int32 yes/no field as a Bool that is never null: written as value != 0, read as 1 or 0
  Archiv,   // the blob, left out when the context asks for a short export
  SubItem,  // an item class of the key's name, written and read by the key's two functions
};

// One exchange key, in writing order ("kid" comes first always and is not listed).
template <class Row>
struct V_GlasBoKey {
  const wchar_t* key = nullptr;
  V_GlasBoField<Row> field{};
  V_GlasBoKeyRule rule = V_GlasBoKeyRule::Value;
  // Int32 fields: maps the read value to the stored one (a clamp of a code range); null: as read.
  std::int32_t (*readMap)(std::int32_t) = nullptr;
  // A short export writes the keys before this one and stops.
  bool shortExportEndsHere = false;
  // SubItem keys: fill the new sub-item, read a present one.
  void (*writeSubItem)(const Row&, V_ExchangeItemClass&, V_ExchangeContainerInfo*) = nullptr;
  void (*readSubItem)(Row&, const V_ExchangeItemClass&, V_ExchangeContainerInfo*) = nullptr;
};

template <class Row>
struct V_GlasBoDescription {
  const wchar_t* className = nullptr;
  const wchar_t* tableName = nullptr;
  const wchar_t* prefix = nullptr;  // of the three storable columns: <prefix>_ID, <prefix>_MODDATE, <prefix>_MODUSER
  int tableVersion = 1;
  std::span<const V_GlasBoColumn<Row>> columns{};
  std::span<const V_GlasBoIndex> indexes{};
  // The constant SetDefaultSortColumn stores; 0: the class has no sort column.
  int sortNumber = 0;
  // NeedClassName's answer; empty: the storable base's.
  std::optional<bool> needClassName{};
  // Views keep their data object when a row is read; tables drop it.
  bool keepsDataObjectOnRead = false;
  // Extra step of SetEmpty after the column rules (an embedded PaneCore member); may be null.
  void (*onSetEmpty)(Row&) = nullptr;

  // Exchange version N: written on every item, items of 1 to N read. 0: the class keeps the storable
  // base's exchange transfer (it exchanges nothing).
  int exchangeVersion = 0;
  std::span<const V_GlasBoKey<Row>> keys{};
  bool readCallsSetEmpty = true;
  const wchar_t* invalidReadMessage = nullptr;
  const wchar_t* invalidWriteMessage = nullptr;  // null: the reading one
  const char* sourceName = nullptr;              // for the version check's report
  int versionCheckLine = 0;                      // 0: the line of the generic reader

  // The fields that the uniform setters SetKurzBez, SetIdLieferant and SetClassName set; a null
  // member makes the setter do nothing (the table has no such column).
  X_String Row::*kurzBez = nullptr;
  X_Id Row::*idLieferant = nullptr;
  X_String Row::*classNameColumn = nullptr;
};
