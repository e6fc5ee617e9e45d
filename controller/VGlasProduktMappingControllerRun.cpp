/*
 * Adapts the mapping controller to the V_GlasController interface: the factory builds an object
 * that owns a controller for the given workspace and forwards the single operation it handles.
 */
#include "controller/VGlasProduktMappingControllerRun.h"

#include "controller/VGlasProduktMappingControler.h"

namespace {

class V_GlasProduktMappingControllerRun final : public V_GlasController {
 public:
  explicit V_GlasProduktMappingControllerRun(IWorkSpace* workspace) : m_controller(workspace) {}

  bool Run(const V_LStringW& operation, V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
           IWorkSpace** /*workspace*/) override {
    // For another operation the && stops before the mapping starts, leaving reply and error
    // untouched.
    return Handles(operation) && m_controller.MapProdukt(input, reply, error);
  }
  bool Handles(const V_LStringW& operation) const override { return operation == L"MapProdukt"; }

 private:
  V_GlasProduktMappingControler m_controller;
};

}  // namespace

std::unique_ptr<V_GlasController> VGlasMakeProduktMappingController(const V_GlasControllerMaking& making) {
  return std::make_unique<V_GlasProduktMappingControllerRun>(making.workspace);
}
