/*
 * Registers the material evaluation with the service agents once per process, however many
 * providers are constructed.
 */
#include "service/dispatch/VOrvanPlugins.h"

#include <mutex>

#include "evaluation/VEvaluationPlugins.h"
#include "supply/VGlasServiceSeams.h"

void RegisterOrvanPlugins() {
  static std::once_flag once;
  std::call_once(once, [] { V_GlasServiceSeams::RegisterEvaluation(&MakeMaterialEvaluation, nullptr); });
}
