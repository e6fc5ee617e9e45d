// The steps every exchange sub-item writer and reader of this library shares (internal header).
//
// A writer given no item class reports and answers false; otherwise it stamps its version. A reader
// given no item class reports and answers false; an item whose version lies outside 1..highest is
// refused (the version check reports it). Values are read only when present and not null.
#pragma once

#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"

namespace panecore_exchange {

bool BeginWrite(V_ExchangeItemClass* item, const wchar_t* className, int version);
bool BeginRead(const V_ExchangeItemClass* item, const wchar_t* className, int highest, const char* sourceName,
               int line);
// The value of that name when the item holds one that is not null, else null.
const V_ExchangeValue* PresentValue(const V_ExchangeItemClass& item, const wchar_t* key);

// A yes/no flag kept as Int32 (1 yes, 0 no, null unset) travels as a Bool, null when unset.
void WriteFlag(V_ExchangeItemClass& item, const wchar_t* key, const X_Int32& flag);
X_Int32 ReadFlag(const V_ExchangeItemClass& item, const wchar_t* key);

}  // namespace panecore_exchange
