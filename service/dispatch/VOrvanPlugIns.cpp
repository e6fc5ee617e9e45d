#include "service/dispatch/VOrvanPlugIns.h"

#include "controller/VGlasProduktDataControllerRun.h"
#include "supply/VGlasServiceRoutes.h"
#include "supply/VGlasServiceSeams.h"

void VOrvanRegisterPlugIns() {
  // Controllers, under the class names of the routing table.
  V_GlasServiceSeams::RegisterController(glas_routes::kData, VGlasMakeProduktDataController);
}
