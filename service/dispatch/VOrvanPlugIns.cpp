#include "service/dispatch/VOrvanPlugIns.h"

#include "controller/VGlasProduktDataControllerRun.h"
#include "evaluation/VEvaluationPlugins.h"
#include "supply/VGlasServiceRoutes.h"
#include "supply/VGlasServiceSeams.h"

void VOrvanRegisterPlugIns() {
  // Controllers, under the class names of the routing table.
  V_GlasServiceSeams::RegisterController(glas_routes::kData, VGlasMakeProduktDataController);
  // The evaluation: the material evaluation's article prices (service 59); service 29 stays not
  // available until the working times are registered too.
  V_GlasServiceSeams::RegisterEvaluation(&MakeMaterialEvaluation, nullptr);
}
