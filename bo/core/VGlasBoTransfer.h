// V_GlasBoTransfer: the per-value work of the anatomy's actions, shared by every business-object
// class so that the class templates only walk their description: one column added to a definition,
// one value read from a row or an exchange value into a field, one field written as an exchange value,
// the SetEmpty rule of one field, the sort context of the marked column.
//
// Every function takes the field as its nullable base and acts by the field's value type.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "bo/core/VGlasBoDescription.h"
#include "dbl/VContext.h"
#include "dbl/VDataContainer.h"
#include "dbl/VDataContainerDef.h"
#include "dbl/VSortInfo.h"
#include "fnd/VExchange.h"
#include "fnd/XValues.h"

class V_GlasBoTransfer {
 public:
  // A new definition with the table name, an empty owner, the version, the view mark and the three
  // storable columns: idColumn (kid, primary key), <prefix>_MODDATE (timestamp), <prefix>_MODUSER (kid).
  static V_DataContainerDef* NewDefinition(const wchar_t* tableName, const V_LStringW& idColumn, const wchar_t* prefix,
                                           int version, bool isView);
  // A table or view name as the statements that create views write it: blank, "dbo"."NAME", blank.
  static V_LStringW QuotedName(const V_LStringW& name);
  // The names of the three storable columns; idColumn unset: <prefix>_ID.
  static V_LStringW IdColumnName(const V_GlasBoName& idColumn, const wchar_t* prefix);
  static V_LStringW ModDateColumnName(const wchar_t* prefix);
  static V_LStringW ModUserColumnName(const wchar_t* prefix);
  // Appends a column of the kind of type (width for strings), allowing null when asked.
  static void AddColumn(V_DataContainerDef& def, const V_LStringW& name, AT_DataType type, int width, bool allowsNull);
  static void AddColumns(V_DataContainerDef& def, std::span<const V_GlasBoGroupColumn> columns);
  static void AddIndex(V_DataContainerDef& def, const V_GlasBoIndex& index);
  // The definition of the table in the process-wide map, made with create and added on first use.
  static V_DataContainerDef* CachedDefinition(const wchar_t* tableName, V_DataContainerDef* (*create)());

  // The context of the column with that sort number: marked, in the object's order, when the object's
  // sort information names the number; an unmarked one otherwise. The caller owns it.
  static V_Context* NewColContext(const V_SortInfo& sortInfo, int number);
  // Reads the container's next value into field (by the field's type); the answer of Get is not used.
  static void GetValue(V_DataContainer& container, X_DataType& field);
  // The container's next value as a fresh nullable (null when the container has none left).
  template <class X>
  static X Next(V_DataContainer& container) {
    X value;
    container.Get(value);
    return value;
  }

  static void Empty(X_DataType& field, V_GlasBoEmpty rule);

  // True when the context is a V_GlasBoExchangeContainerInfo whose short-export flag is set.
  static bool IsShortExport(const V_ExchangeContainerInfo* info);
  // Gives the message to the active error handler.
  static void Report(const wchar_t* message);
  // A new exchange value of the key for the field (Flag: a Bool that is never null); the caller owns it.
  static V_ExchangeValue* NewValue(const wchar_t* key, const X_DataType& field, V_GlasBoKeyRule rule);
  // Inline: the business objects make one for each value of every row they write.
  static V_ExchangeValue* NewValue(V_ExchangeName key, const X_DataType& field, V_GlasBoKeyRule rule) {
    return MakeValue(key, field, rule);
  }
  template <class Name>
  static V_ExchangeValue* MakeValue(Name key, const X_DataType& field, V_GlasBoKeyRule rule) {
    if (rule == V_GlasBoKeyRule::Flag && field.GetDataType() == AT_Int32) {
      const auto& flag = static_cast<const X_Int32&>(field);
      return new V_ExchangeValue(std::move(key), X_Bool(!flag.IsNull() && flag.ToInt32() != 0));
    }
    return new V_ExchangeValue(std::move(key), field);
  }
  // The same value made in the block of the item's values.
  static V_ExchangeValue* NewValue(V_ExchangeValueBlock& values, V_ExchangeName key, const X_DataType& field,
                                   V_GlasBoKeyRule rule) {
    if (rule == V_GlasBoKeyRule::Flag && field.GetDataType() == AT_Int32) {
      const auto& flag = static_cast<const X_Int32&>(field);
      return values.Make(key, X_Bool(!flag.IsNull() && flag.ToInt32() != 0));
    }
    return values.Make(key, field);
  }
  // The type a key's value must have to be read into field: the field's own, a Bool for a yes/no key.
  static AT_DataType ExpectedType(const X_DataType& field, V_GlasBoKeyRule rule);
  // Whether the item's key can be read into a field that takes values of type `expected`: true when the
  // key is absent, when its value is null (of any type: a null sets nothing), or when its value has
  // that type. Otherwise (another type, or an item where a value belongs) the item is one the class
  // cannot read: the key, what it holds and the type expected go to the active error handler, as a
  // refused version does, and the answer is false.
  static bool CheckValueType(const V_ExchangeItemClass& item, const wchar_t* key, AT_DataType expected,
                             const char* sourceName);
  // Whether a present, non-null value of type `expected` is one the key takes: refuse (when given)
  // answers why not, or null. A refused value is reported with the key, the value (cut to 40
  // characters) and the reason, as an unreadable key is, and the answer is false; an absent, null or
  // mistyped value (reported by CheckValueType) answers true here.
  static bool CheckAccepted(const V_ExchangeItemClass& item, const wchar_t* key, AT_DataType expected,
                            const wchar_t* (*refuse)(const V_ExchangeValue&), const char* sourceName);
  // The same for a key that names a sub-item: absent, a null value or an item class are readable.
  static bool CheckSubItem(const V_ExchangeItemClass& item, const wchar_t* key, const char* sourceName);
  // The same for the values inside a sub-item that a data object reads: each value of the item whose
  // name `shape` (what the data object's own writer writes) holds must have the type it has there,
  // and item classes are checked alike against the shape's of the same name. Names the shape lacks
  // are not looked at (the reader doesn't read them). Every unreadable value is reported.
  static bool CheckLike(const V_ExchangeItemClass& item, const V_ExchangeItemClass& shape, const char* sourceName);
  // The shared names of the keys, in order, and of "kid".
  template <class Row>
  static std::vector<V_ExchangeName> KeyNames(std::span<const V_GlasBoKey<Row>> keys) {
    std::vector<V_ExchangeName> names;
    names.reserve(keys.size());
    for (const auto& key : keys) names.push_back(V_ExchangeName::Of(key.key));
    return names;
  }
  static V_ExchangeName KidName();
  // Sets field from a present, non-null value of the field's type (checked before by CheckValueType)
  // with the reader of that type (Flag: GetBoolValue stored as 1 or 0). readMap, when given, maps an
  // Int32.
  static void ReadValue(X_DataType& field, const V_ExchangeValue& value, V_GlasBoKeyRule rule,
                        std::int32_t (*readMap)(std::int32_t));
};
