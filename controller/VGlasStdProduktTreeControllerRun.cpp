/*
 * Adapts the standard-product tree controller to the controller interface: the factory makes an
 * adapter that holds its own controller by value, and Run picks the controller's method by the
 * operation's name.
 */
#include "controller/VGlasStdProduktTreeControllerRun.h"

#include "controller/VGlasStdProduktTreeControler.h"

namespace {

class V_GlasStdProduktTreeControllerRun final : public V_GlasController {
 public:
  explicit V_GlasStdProduktTreeControllerRun(IWorkSpace* workspace) : m_controller(workspace) {}

  // Must accept the same names as Handles below; an unknown name answers false and leaves error
  // untouched.
  bool Run(const V_LStringW& operation, V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
           IWorkSpace** /*workspace*/) override {
    if (operation == L"GetTree") return m_controller.GetTree(input, reply, &error);
    if (operation == L"ExistsStandardProdukt") return m_controller.ExistsStandardProdukt(input, reply, &error);
    return false;
  }
  bool Handles(const V_LStringW& operation) const override {
    return operation == L"GetTree" || operation == L"ExistsStandardProdukt";
  }

 private:
  V_GlasStdProduktTreeControler m_controller;
};

}  // namespace

std::unique_ptr<V_GlasController> VGlasMakeStdProduktTreeController(const V_GlasControllerMaking& making) {
  return std::make_unique<V_GlasStdProduktTreeControllerRun>(making.workspace);
}
