// The readers of named request values, shared by every service.
//
// A value counts as present when the item has a direct value of that name that is not null and has
// the reader's data type; there is no conversion between types. A present value is stored in the
// target and the reader answers true. An absent optional value stores the reader's absent result
// (the default, a null X_Double or an invalid kid) and answers true. An absent required value adds
// the key "APF_ERR_MISSING_XVALUE" with the value's name to the error, calls HandleErrors once,
// leaves the target untouched and answers false. A null item counts as having no values. The readers
// throw nothing themselves.
#pragma once

#include <optional>

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"

// What a present value of the C++ type T is: the exchange type it has and how it is read.
template <class T>
struct V_XValueKind;
template <>
struct V_XValueKind<V_ID> {
  static constexpr AT_DataType kType = AT_Kid;
  static V_ID Get(const V_ExchangeValue& value) { return value.GetKidValue(); }
};
template <>
struct V_XValueKind<bool> {
  static constexpr AT_DataType kType = AT_Bool;
  static bool Get(const V_ExchangeValue& value) { return value.GetBoolValue(); }
};
template <>
struct V_XValueKind<int> {
  static constexpr AT_DataType kType = AT_Int32;
  static int Get(const V_ExchangeValue& value) { return value.GetInt32Value(); }
};
template <>
struct V_XValueKind<double> {
  static constexpr AT_DataType kType = AT_Double;
  static double Get(const V_ExchangeValue& value) { return value.GetDoubleValue(); }
};
template <>
struct V_XValueKind<V_LStringW> {
  static constexpr AT_DataType kType = AT_String;
  static V_LStringW Get(const V_ExchangeValue& value) { return value.GetStringValue(); }
};

// The value of that name when it is present (a direct value of the item, not null, of T's exchange
// type); empty otherwise, also for a null item.
template <class T>
std::optional<T> PresentXValue(const V_ExchangeItemClass* item, const V_LStringW& name) {
  const V_ExchangeValue* value = item != nullptr ? item->GetItemValue(name) : nullptr;
  if (value == nullptr || value->IsNull() || value->GetDataType() != V_XValueKind<T>::kType) return std::nullopt;
  return V_XValueKind<T>::Get(*value);
}

// The error key of a missing, null or mistyped required request value.
inline constexpr const wchar_t* kMissingXValueKey = L"APF_ERR_MISSING_XVALUE";

bool GetStringXValue(const V_ExchangeItemClass* item, const V_LStringW& name, V_LStringW& target, V_Error& error,
                     bool required, const V_LStringW& defaultValue = V_LStringW());
bool GetInt32XValue(const V_ExchangeItemClass* item, const V_LStringW& name, int& target, V_Error& error, bool required,
                    int defaultValue = 0);
bool GetBoolXValue(const V_ExchangeItemClass* item, const V_LStringW& name, bool& target, V_Error& error, bool required,
                   bool defaultValue = false);
bool GetDoubleXValueOrDefault(const V_ExchangeItemClass* item, const V_LStringW& name, double& target, V_Error& error,
                              bool required, double defaultValue = 0.0);
bool GetDoubleXValue(const V_ExchangeItemClass* item, const V_LStringW& name, X_Double& target, V_Error& error,
                     bool required);
bool GetKidXValue(const V_ExchangeItemClass* item, const V_LStringW& name, V_ID& target, V_Error& error, bool required);

// Adds the missing-value key for `name` and calls HandleErrors, as a failing required reader does.
void AddMissingXValue(V_Error& error, const V_LStringW& name);
