/*
 * Both handlers leave the request unread and the caller's database and workspace pointers
 * unchanged. They differ only in the service number, 30 or 61, that VServiceNotAvailable puts into
 * the error text.
 */
#include "service/VGlasProduktServiceAgent.h"

#include "service/VServiceReply.h"

V_GlasProduktServiceAgent::~V_GlasProduktServiceAgent() = default;

V_ExchangeItemClass* V_GlasProduktServiceAgent::ProduktCheckUp(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                               IWorkSpace*&) {
  return VServiceNotAvailable(30, error);
}
V_ExchangeItemClass* V_GlasProduktServiceAgent::IsRandAustauschErlaubt(V_ExchangeItemClass*, V_Error& error,
                                                                       IDataBase*&, IWorkSpace*&) {
  return VServiceNotAvailable(61, error);
}
