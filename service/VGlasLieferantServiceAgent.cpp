/*
 * Answers service 28 without reading the request, the database or the workspace; the null from
 * VServiceNotAvailable goes straight back to the caller.
 */
#include "service/VGlasLieferantServiceAgent.h"

#include "service/base/VServiceReply.h"

V_GlasLieferantServiceAgent::~V_GlasLieferantServiceAgent() = default;

V_ExchangeItemClass* V_GlasLieferantServiceAgent::DeleteLieferant(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                                  IWorkSpace*) {
  return VServiceNotAvailable(28, error);
}
