/*
 * Builds the replies of the service handlers.
 */
#include "service/base/VServiceReply.h"

V_ExchangeItemClass* CreateServiceReply() { return new V_ExchangeItemClass(kServiceReplyName); }

// The reply must not be null. It is returned unchanged as a pointer, so a handler can finish with
// a single return statement.
V_ExchangeItemClass* AddServiceResult(V_ExchangeItemClass* reply, bool result) {
  reply->AddItem(new V_ExchangeValue(kServiceResultKey, X_Bool(result)));
  return reply;
}

V_ExchangeItemClass* VServiceNotAvailable(int service, V_Error& error) {
  error.AddTailError(L"service " + MakeString(service) + L" is not available in this build", 0);
  return nullptr;
}
