/*
 * Answers one product service by passing the call to a registered route, and the other by reading
 * two kids and merging the answers of two lookups into one Bool. Neither method keeps anything
 * between calls. In the second, the readers report a bad value in the caller's error, and the
 * reply is built all the same.
 */
#include "supply/VGlasProduktServiceAgent.h"

#include <memory>
#include <optional>

#include "service/base/VServiceReply.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasServiceRoutes.h"
#include "supply/VGlasServiceSeams.h"

V_GlasProduktServiceAgent::~V_GlasProduktServiceAgent() = default;

V_ExchangeItemClass* V_GlasProduktServiceAgent::ProduktCheckUp(V_ExchangeItemClass* request, V_Error& error,
                                                               IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(30, request, error, workspace);
}

V_ExchangeItemClass* V_GlasProduktServiceAgent::IsRandAustauschErlaubt(V_ExchangeItemClass* request, V_Error& error,
                                                                       IDataBase*&, IWorkSpace*& workspace) {
  std::unique_ptr<V_ExchangeItemClass> reply(CreateServiceReply());
  V_GlasDataSupplier supplier(workspace);
  V_ID spacer;
  V_ID seal;
  GetKidXValue(request, L"id_abstandshalter", spacer, error, true);
  GetKidXValue(request, L"id_sekundaerdichtung", seal, error, true);
  bool allowed = false;
  if (spacer.IsValid() && seal.IsValid()) {
    const V_GlasEdgeExchangeLookups& lookups = V_GlasServiceSeams::EdgeExchange();
    // An unregistered lookup becomes nullopt, as does a lookup that has no answer. The later
    // has_value tests must therefore stand before the dereferences, since reading an empty
    // optional is undefined.
    const std::optional<bool> spacerBase =
        lookups.spacerBaseAllows ? lookups.spacerBaseAllows(supplier, spacer) : std::nullopt;
    const std::optional<bool> sealBase = lookups.sealBaseAllows ? lookups.sealBaseAllows(supplier, seal) : std::nullopt;
    allowed = spacerBase.has_value() && sealBase.has_value() && *spacerBase && *sealBase;
  }
  return AddServiceResult(reply.release(), allowed);
}
