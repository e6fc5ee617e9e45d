/*
 * Reads typed values out of a request by name through one template, ReadXValue. Its first argument
 * T is the type PresentXValue looks for, while Target is the type that receives the value. A
 * required value that is absent ends in AddMissingXValue.
 */
#include "service/base/VXValueReaders.h"

void AddMissingXValue(V_Error& error, const V_LStringW& name) {
  error.AddTailErrKey(kMissingXValueKey, name);
  error.HandleErrors();
}

namespace {

// The rule every reader follows: a present value of T is stored; an absent one (missing, null or of
// another type) stores `absent` when optional, and gives the missing-value key with the target
// untouched when required.
template <class T, class Target, class Absent>
bool ReadXValue(const V_ExchangeItemClass* item, const V_LStringW& name, Target& target, V_Error& error, bool required,
                const Absent& absent) {
  // The test asks whether the optional holds a value, not what the value is, so a present 0 or
  // false is stored and doesn't fall back to the default.
  if (std::optional<T> value = PresentXValue<T>(item, name)) {
    target = *value;
    return true;
  }
  if (!required) {
    target = absent;
    return true;
  }
  // The false answer lets a handler stop early, as RunQueryService does by replying with "b_ret"
  // false.
  AddMissingXValue(error, name);
  return false;
}

}  // namespace

bool GetStringXValue(const V_ExchangeItemClass* item, const V_LStringW& name, V_LStringW& target, V_Error& error,
                     bool required, const V_LStringW& defaultValue) {
  return ReadXValue<V_LStringW>(item, name, target, error, required, defaultValue);
}

bool GetInt32XValue(const V_ExchangeItemClass* item, const V_LStringW& name, int& target, V_Error& error, bool required,
                    int defaultValue) {
  return ReadXValue<int>(item, name, target, error, required, defaultValue);
}

bool GetBoolXValue(const V_ExchangeItemClass* item, const V_LStringW& name, bool& target, V_Error& error, bool required,
                   bool defaultValue) {
  return ReadXValue<bool>(item, name, target, error, required, defaultValue);
}

bool GetDoubleXValueOrDefault(const V_ExchangeItemClass* item, const V_LStringW& name, double& target, V_Error& error,
                              bool required, double defaultValue) {
  return ReadXValue<double>(item, name, target, error, required, defaultValue);
}

bool GetDoubleXValue(const V_ExchangeItemClass* item, const V_LStringW& name, X_Double& target, V_Error& error,
                     bool required) {
  // The two types differ here: a double is looked up and assigned to an X_Double, so that an
  // absent optional value can stay null.
  return ReadXValue<double>(item, name, target, error, required, X_Double());
}

bool GetKidXValue(const V_ExchangeItemClass* item, const V_LStringW& name, V_ID& target, V_Error& error,
                  bool required) {
  return ReadXValue<V_ID>(item, name, target, error, required, V_ID());
}
