/*
 * Adapts the product check-up to the controller interface. The factory makes an object that owns a
 * check-up controller on the given data supplier, and its Run passes input, reply and error on to
 * that controller.
 */
#include "controller/VGlasProduktCheckUpControllerRun.h"

#include "controller/VGlasProduktCheckUpControler.h"

namespace {

class V_GlasProduktCheckUpControllerRun final : public V_GlasController {
 public:
  explicit V_GlasProduktCheckUpControllerRun(V_GlasDataSupplier* supplier) : m_controller(supplier) {}

  bool Run(const V_LStringW& operation, V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
           IWorkSpace** /*workspace*/) override {
    // Handles is tested first, so any other operation answers false with reply and error
    // untouched.
    return Handles(operation) && m_controller.ProduktCheckUp(input, reply, error);
  }
  bool Handles(const V_LStringW& operation) const override { return operation == L"ProduktCheckUp"; }

 private:
  V_GlasProduktCheckUpControler m_controller;
};

}  // namespace

std::unique_ptr<V_GlasController> VGlasMakeProduktCheckUpController(const V_GlasControllerMaking& making) {
  return std::make_unique<V_GlasProduktCheckUpControllerRun>(making.supplier);
}
