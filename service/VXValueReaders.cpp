#include "service/VXValueReaders.h"

namespace {

// The value of that name when it is present for a reader of `type`, else null.
const V_ExchangeValue* PresentValue(const V_ExchangeItemClass* item, const V_LStringW& name, AT_DataType type) {
  if (item == nullptr) return nullptr;
  const V_ExchangeValue* value = item->GetItemValue(name);
  if (value == nullptr || value->IsNull() || value->GetDataType() != type) return nullptr;
  return value;
}

}  // namespace

void AddMissingXValue(V_Error& error, const V_LStringW& name) {
  error.AddTailErrKey(kMissingXValueKey, name);
  error.HandleErrors();
}

bool GetStringXValue(const V_ExchangeItemClass* item, const V_LStringW& name, V_LStringW& target, V_Error& error,
                     bool required, const V_LStringW& defaultValue) {
  if (const V_ExchangeValue* value = PresentValue(item, name, AT_String)) {
    target = value->GetStringValue();
    return true;
  }
  if (!required) {
    target = defaultValue;
    return true;
  }
  AddMissingXValue(error, name);
  return false;
}

bool GetInt32XValue(const V_ExchangeItemClass* item, const V_LStringW& name, int& target, V_Error& error,
                    bool required, int defaultValue) {
  if (const V_ExchangeValue* value = PresentValue(item, name, AT_Int32)) {
    target = value->GetInt32Value();
    return true;
  }
  if (!required) {
    target = defaultValue;
    return true;
  }
  AddMissingXValue(error, name);
  return false;
}

bool GetBoolXValue(const V_ExchangeItemClass* item, const V_LStringW& name, bool& target, V_Error& error,
                   bool required, bool defaultValue) {
  if (const V_ExchangeValue* value = PresentValue(item, name, AT_Bool)) {
    target = value->GetBoolValue();
    return true;
  }
  if (!required) {
    target = defaultValue;
    return true;
  }
  AddMissingXValue(error, name);
  return false;
}

bool GetDoubleXValueOrDefault(const V_ExchangeItemClass* item, const V_LStringW& name, double& target,
                              V_Error& error, bool required, double defaultValue) {
  if (const V_ExchangeValue* value = PresentValue(item, name, AT_Double)) {
    target = value->GetDoubleValue();
    return true;
  }
  if (!required) {
    target = defaultValue;
    return true;
  }
  AddMissingXValue(error, name);
  return false;
}

bool GetDoubleXValue(const V_ExchangeItemClass* item, const V_LStringW& name, X_Double& target, V_Error& error,
                     bool required) {
  if (const V_ExchangeValue* value = PresentValue(item, name, AT_Double)) {
    target = value->GetDoubleValue();
    return true;
  }
  if (!required) {
    target.SetNull(true);
    return true;
  }
  AddMissingXValue(error, name);
  return false;
}

bool GetKidXValue(const V_ExchangeItemClass* item, const V_LStringW& name, V_ID& target, V_Error& error,
                  bool required) {
  if (const V_ExchangeValue* value = PresentValue(item, name, AT_Kid)) {
    target = value->GetKidValue();
    return true;
  }
  if (!required) {
    target = V_ID();
    return true;
  }
  AddMissingXValue(error, name);
  return false;
}
