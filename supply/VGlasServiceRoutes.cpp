/*
 * Finds a service's route by linear search and runs controller routes, holding reply, supplier and
 * controller in owning pointers until the reply is handed to the caller.
 */
#include "supply/VGlasServiceRoutes.h"

#include <memory>

#include "service/base/VServiceReply.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasServiceSeams.h"

const V_GlasServiceRoute* VGlasFindRoute(int service) {
  for (const V_GlasServiceRoute& route : kGlasServiceRoutes) {
    if (route.service == service) return &route;
  }
  return nullptr;
}

V_ExchangeItemClass* VGlasRunControllerRoute(int service, V_ExchangeItemClass* input, V_Error& error,
                                             IWorkSpace*& workspace) {
  const V_GlasServiceRoute* route = VGlasFindRoute(service);
  // Services 29, 51, 52, 59 and 61 have routes of other kinds, so here they get the same
  // not-available answer as an unknown number.
  const V_GlasControllerFactory* factory = route != nullptr && route->kind == V_GlasRouteKind::Controller
                                               ? V_GlasServiceSeams::FindController(route->controller)
                                               : nullptr;
  if (factory == nullptr) return VServiceNotAvailable(service, error);

  std::unique_ptr<V_ExchangeItemClass> reply(CreateServiceReply());
  std::unique_ptr<V_GlasDataSupplier> supplier;
  if (route->madeWith == V_GlasMadeWith::Supplier) supplier = std::make_unique<V_GlasDataSupplier>(workspace);
  // Made after the supplier, so that it ends first also when the operation throws.
  std::unique_ptr<V_GlasController> controller = (*factory)(V_GlasControllerMaking{supplier.get(), workspace});
  if (controller == nullptr || !controller->Handles(route->operation)) return VServiceNotAvailable(service, error);
  // The parameter is a reference, so this is the address of the caller's own pointer, and the
  // operations of 55, 57 and 58 could change it.
  controller->Run(route->operation, input, reply.get(), error, route->passesWorkspace ? &workspace : nullptr);
  controller.reset();
  supplier.reset();
  return reply.release();
}
