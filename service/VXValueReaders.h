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

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"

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
