// V_GlasBoDescription: what a business-object class says about itself, once, for every action of the
// anatomy (V_GlasBoStorable) to walk: names, versions, the columns of its table in definition order,
// the indexes, the exchange keys in writing order, the sort mark and the messages.
//
// A class keeps its own column values in a plain row struct (Row); a column or key names its field by
// a pointer to the row member, and the column's kind follows from the field's nullable type (X_Id: kid,
// X_String: string with a width, X_Int32: int, X_Double, X_Currency, X_DateTime: timestamp, X_Blob).
// The three columns every table starts with (<prefix>_ID, _MODDATE, _MODUSER) live in the storable
// base and are not listed. Descriptions are static data of their class and live as long as the library.
//
// Wide classes describe what is not a plain field too: a column group (V_GlasBoColumnGroup) is a run of
// columns that one part of the row writes and reads itself (a PaneCore object, a flattened list, two
// fields packed into one column), described once and used by every table or view that has those
// columns; a key of the rule Own is written and read by its own two functions (a value computed from
// a field, such as one number travelling as two flags). A name is a text or the class's column-name
// static, so that a class spells each of its column names once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>

#include "dbl/VDataContainer.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"

// A column's name: a text, or the column-name static that answers it.
class V_GlasBoName {
 public:
  constexpr V_GlasBoName() = default;
  constexpr V_GlasBoName(const wchar_t* text) : m_text(text) {}  // NOLINT: implicit by design
  constexpr V_GlasBoName(V_LStringW (*get)()) : m_get(get) {}    // NOLINT
  V_LStringW Get() const { return m_get != nullptr ? m_get() : V_LStringW(m_text); }
  bool IsSet() const { return m_get != nullptr || m_text != nullptr; }

 private:
  const wchar_t* m_text = nullptr;
  V_LStringW (*m_get)() = nullptr;
};

// One column of a group: all of them follow the kinds of V_GlasBoField (string width, null flag).
struct V_GlasBoGroupColumn {
  V_GlasBoName name;
  AT_DataType type = AT_Unknown;
  int width = 0;
  bool allowsNull = true;
};

// A run of columns that a part of a row (of type Part) moves itself: write appends one value per
// column in order, read takes one per column, empty is its SetEmpty. Defined once, as a constant of
// static storage, and used by each table or view that has the columns (V_GlasBoColumn::Group).
template <class Part>
struct V_GlasBoColumnGroup {
  std::span<const V_GlasBoGroupColumn> columns{};
  void (*write)(const Part&, V_DataContainer&) = nullptr;
  void (*read)(Part&, V_DataContainer&) = nullptr;
  void (*empty)(Part&) = nullptr;
};

// A group bound to the row that holds its part.
template <class Row>
struct V_GlasBoGroupUse {
  std::span<const V_GlasBoGroupColumn> columns;
  void (*write)(const Row&, V_DataContainer&);
  void (*read)(Row&, V_DataContainer&);
  void (*empty)(Row&);
};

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

// One own column of the table, in definition order, or a group of columns (Group).
template <class Row>
struct V_GlasBoColumn {
  V_GlasBoName name{};
  V_GlasBoField<Row> field{};
  int width = 0;  // strings: the width in characters
  bool allowsNull = false;
  V_GlasBoEmpty onEmpty = V_GlasBoEmpty::Null;
  bool sortMark = false;                         // the marked column: written with the sort context
  const V_GlasBoGroupUse<Row>* group = nullptr;  // set: this entry stands for the group's columns

  // The group's columns, moved by the part of the row that member names.
  template <auto member, const auto& group>
  static V_GlasBoColumn Group() {
    using Part = std::remove_cvref_t<decltype(std::declval<Row&>().*member)>;
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(group)>, V_GlasBoColumnGroup<Part>>);
    static const V_GlasBoGroupUse<Row> use{
        group.columns,
        [](const Row& row, V_DataContainer& c) { group.write(row.*member, c); },
        [](Row& row, V_DataContainer& c) { group.read(row.*member, c); },
        [](Row& row) { group.empty(row.*member); },
    };
    return V_GlasBoColumn{.group = &use};
  }
  // The group's columns, moved by the row as a whole.
  template <const auto& group>
  static V_GlasBoColumn Group() {
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(group)>, V_GlasBoColumnGroup<Row>>);
    static const V_GlasBoGroupUse<Row> use{group.columns, group.write, group.read, group.empty};
    return V_GlasBoColumn{.group = &use};
  }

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
  Own,      // a value of ownType computed from the row and read into it by the key's own two functions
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
  // SubItem keys: what the sub-item's reader reads (the values its own writer writes), so that a
  // mistyped value inside it is refused before reading; null: the sub-item's values are not checked.
  const V_ExchangeItemClass& (*subItemShape)() = nullptr;
  // Own keys: the type of the value, the new value for the row (the caller owns it) and the reading
  // of a present, non-null value of that type.
  AT_DataType ownType = AT_Unknown;
  V_ExchangeValue* (*writeOwn)(V_ExchangeName, const Row&) = nullptr;
  void (*readOwn)(Row&, const V_ExchangeValue&) = nullptr;
  // Value and Own keys: says why a present, non-null value of the right type is one the class does
  // not take (a class name of no known kind, a text too long for its column), or null when it takes
  // it. An item holding a refused value is one the class cannot read.
  const wchar_t* (*refuseValue)(const V_ExchangeValue&) = nullptr;

  // A sub-item that the part of the row that member names writes and reads itself (its own
  // ToExchangeItem and FromExchangeItem, given the sub-item and the exchange context).
  template <auto member>
  static V_GlasBoKey SubItemOf(const wchar_t* key, const V_ExchangeItemClass& (*shape)() = nullptr) {
    return V_GlasBoKey{
        .key = key,
        .rule = V_GlasBoKeyRule::SubItem,
        .writeSubItem = [](const Row& row, V_ExchangeItemClass& sub,
                           V_ExchangeContainerInfo* info) { (row.*member).ToExchangeItem(&sub, info); },
        .readSubItem = [](Row& row, const V_ExchangeItemClass& sub,
                          V_ExchangeContainerInfo* info) { (row.*member).FromExchangeItem(&sub, info); },
        .subItemShape = shape,
    };
  }
};

template <class Row>
struct V_GlasBoDescription {
  const wchar_t* className = nullptr;
  const wchar_t* tableName = nullptr;
  const wchar_t* prefix = nullptr;  // of the three storable columns: <prefix>_ID, <prefix>_MODDATE, <prefix>_MODUSER
  int tableVersion = 1;
  // A view: its definition is marked as one, and its first column may have a name of its own (the
  // key column's alias in the view's statement); unset: <prefix>_ID.
  bool isView = false;
  V_GlasBoName idColumn{};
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
