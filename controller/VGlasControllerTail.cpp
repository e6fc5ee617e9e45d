/*
 * Appends the closing values to a reply; the V_Error overload wraps its error in a fresh log and
 * hands over to the V_ErrorLog overload, which does the writing.
 */
#include "controller/VGlasControllerTail.h"

#include <memory>

#include "fnd/XValues.h"

void VGlasAddControllerTail(V_ExchangeItemClass* reply, const V_ErrorLog& log, bool valid) {
  if (reply == nullptr) return;
  reply->AddValue(L"with_error", X_Bool(!log.IsEmpty()));
  if (!log.IsEmpty()) {
    auto errorlog = std::make_unique<V_ExchangeItemSequence>(L"errorlog");
    log.ToExchangeItem(*errorlog, nullptr);
    // release() ends the local ownership, so the reply holds the sequence from here.
    reply->AddItem(errorlog.release());
  }
  reply->AddValue(L"valid", X_Bool(valid));
  reply->AddValue(L"return", X_Bool(true));
}

void VGlasAddControllerTail(V_ExchangeItemClass* reply, const V_Error& error, bool valid) {
  V_ErrorLog log;
  if (!error.IsEmpty()) log.AddError(error);
  VGlasAddControllerTail(reply, log, valid);
}
