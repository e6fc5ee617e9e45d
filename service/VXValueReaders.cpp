/*
 * Reads typed values out of a request by name. Each public reader passes ReadXValue its data type
 * and two lambdas, one that stores a present value and one that fills in the absent result.
 * PresentValue decides which case applies, and AddMissingXValue reports a required value that is
 * absent.
 */
#include "service/VXValueReaders.h"

namespace {

// The value of that name when it is present for a reader of `type`, else null.
const V_ExchangeValue* PresentValue(const V_ExchangeItemClass* item, const V_LStringW& name, AT_DataType type) {
  if (item == nullptr) return nullptr;
  const V_ExchangeValue* value = item->GetItemValue(name);
  // The type must match exactly: an Int32 value 5 read by GetDoubleXValueOrDefault counts as
  // absent, so an optional read gives the default and a required one fails.
  if (value == nullptr || value->IsNull() || value->GetDataType() != type) return nullptr;
  return value;
}

}  // namespace

void AddMissingXValue(V_Error& error, const V_LStringW& name) {
  // The key goes in before HandleErrors runs, so that the call already finds it in the error.
  error.AddTailErrKey(kMissingXValueKey, name);
  error.HandleErrors();
}

namespace {

// The rule every reader follows: a present value of its type is stored; an absent one (missing,
// null or of another type) gives the absent-value result when optional, and the missing-value key
// with the target untouched when required.
template <class Target, class Store, class Absent>
bool ReadXValue(const V_ExchangeItemClass* item, const V_LStringW& name, AT_DataType type, Target& target,
                V_Error& error, bool required, Store store, Absent absent) {
  if (const V_ExchangeValue* value = PresentValue(item, name, type)) {
    store(*value, target);
    return true;
  }
  // True here means only that the target is usable; the caller can't tell from it whether the
  // value was in the request.
  if (!required) {
    absent(target);
    return true;
  }
  AddMissingXValue(error, name);
  return false;
}

}  // namespace

bool GetStringXValue(const V_ExchangeItemClass* item, const V_LStringW& name, V_LStringW& target, V_Error& error,
                     bool required, const V_LStringW& defaultValue) {
  // The default is captured by reference, which holds because ReadXValue runs the lambda before
  // this call returns.
  return ReadXValue(
      item, name, AT_String, target, error, required,
      [](const V_ExchangeValue& v, V_LStringW& t) { t = v.GetStringValue(); },
      [&defaultValue](V_LStringW& t) { t = defaultValue; });
}

bool GetInt32XValue(const V_ExchangeItemClass* item, const V_LStringW& name, int& target, V_Error& error, bool required,
                    int defaultValue) {
  return ReadXValue(
      item, name, AT_Int32, target, error, required, [](const V_ExchangeValue& v, int& t) { t = v.GetInt32Value(); },
      [defaultValue](int& t) { t = defaultValue; });
}

bool GetBoolXValue(const V_ExchangeItemClass* item, const V_LStringW& name, bool& target, V_Error& error, bool required,
                   bool defaultValue) {
  return ReadXValue(
      item, name, AT_Bool, target, error, required, [](const V_ExchangeValue& v, bool& t) { t = v.GetBoolValue(); },
      [defaultValue](bool& t) { t = defaultValue; });
}

bool GetDoubleXValueOrDefault(const V_ExchangeItemClass* item, const V_LStringW& name, double& target, V_Error& error,
                              bool required, double defaultValue) {
  return ReadXValue(
      item, name, AT_Double, target, error, required,
      [](const V_ExchangeValue& v, double& t) { t = v.GetDoubleValue(); },
      [defaultValue](double& t) { t = defaultValue; });
}

bool GetDoubleXValue(const V_ExchangeItemClass* item, const V_LStringW& name, X_Double& target, V_Error& error,
                     bool required) {
  // An absent optional value becomes a null X_Double, so the caller can tell it from a present
  // 0.0, which GetDoubleXValueOrDefault with its default of 0.0 can't show.
  return ReadXValue(
      item, name, AT_Double, target, error, required,
      [](const V_ExchangeValue& v, X_Double& t) { t = v.GetDoubleValue(); }, [](X_Double& t) { t.SetNull(true); });
}

bool GetKidXValue(const V_ExchangeItemClass* item, const V_LStringW& name, V_ID& target, V_Error& error,
                  bool required) {
  return ReadXValue(
      item, name, AT_Kid, target, error, required, [](const V_ExchangeValue& v, V_ID& t) { t = v.GetKidValue(); },
      [](V_ID& t) { t = V_ID(); });
}
