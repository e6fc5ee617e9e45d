#include "panecore/VGlasExchangeSupport.h"

#include "fnd/VError.h"

namespace panecore_exchange {

bool BeginWrite(V_ExchangeItemClass* item, const wchar_t* className, int version) {
  if (item == nullptr) {
    VGetActiveErrorHandler()->AddTailError(V_LStringW(className) + L": no exchange item class to write into");
    return false;
  }
  item->AddVersionEntry(version);
  return true;
}

bool BeginRead(const V_ExchangeItemClass* item, const wchar_t* className, int highest, const char* sourceName,
               int line) {
  if (item == nullptr) {
    VGetActiveErrorHandler()->AddTailError(V_LStringW(className) + L": no exchange item class to read from");
    return false;
  }
  return item->CheckVersionRange(1, highest, sourceName, line) >= 1;
}

const V_ExchangeValue* PresentValue(const V_ExchangeItemClass& item, const wchar_t* key) {
  const V_ExchangeValue* value = item.GetItemValue(key);
  return value != nullptr && !value->IsNull() ? value : nullptr;
}

void WriteFlag(V_ExchangeItemClass& item, const wchar_t* key, const X_Int32& flag) {
  X_Bool value;
  if (!flag.IsNull()) value = flag.ToInt32() != 0;
  item.AddValue(key, value);
}

X_Int32 ReadFlag(const V_ExchangeItemClass& item, const wchar_t* key) {
  X_Int32 flag;
  if (const V_ExchangeValue* value = PresentValue(item, key)) flag = value->GetBoolValue() ? 1 : 0;
  return flag;
}

}  // namespace panecore_exchange
