#include "service/dispatch/VOrvanPlugIns.h"

#include "controller/VGlasProduktCheckUpControllerRun.h"
#include "controller/VGlasProduktDataControllerRun.h"
#include "controller/VGlasStdProduktTreeControllerRun.h"
#include "controller/VGlasSprossenDataControllerRun.h"
#include "controller/VGlasProduktMappingControllerRun.h"
#include "evaluation/VEvaluationPlugins.h"
#include "supply/VGlasServiceRoutes.h"
#include "supply/VGlasServiceSeams.h"

void VOrvanRegisterPlugIns() {
  // Controllers, under the class names of the routing table.
  V_GlasServiceSeams::RegisterController(glas_routes::kData, VGlasMakeProduktDataController);
  V_GlasServiceSeams::RegisterController(glas_routes::kSprossen, VGlasMakeSprossenDataController);
  // The evaluation: the material price with the working times (service 29) and the article prices
  // (service 59).
  V_GlasServiceSeams::RegisterEvaluation(&MakeMaterialEvaluation, &MakeTimesEvaluation);
  // The check-up controller: the product check-up by rule (service 30).
  V_GlasServiceSeams::RegisterController(glas_routes::kCheckUp, VGlasMakeProduktCheckUpController);
  // The standard-product tree (services 34 and 43).
  V_GlasServiceSeams::RegisterController(glas_routes::kTree, VGlasMakeStdProduktTreeController);
  // The construction data drop their input when services 51 and 52 find a changed table.
  V_GlasServiceSeams::RegisterConstructionDataDrop(&DropKonstruktionsDaten);
  // The product mapping controller: the mapping from external glass keys (service 42).
  V_GlasServiceSeams::RegisterController(glas_routes::kMapping, VGlasMakeProduktMappingController);
}
