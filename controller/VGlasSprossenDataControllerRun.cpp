/*
 * Adapts the glazing-bar controller to the general controller interface by looking up an operation
 * name in a fixed table of member function pointers and calling the match on a controller held by
 * value. Run and Handles share that lookup, so they cannot disagree about which names are known.
 * The factory at the end builds one such adapter around the supplier found in its argument.
 */
#include "controller/VGlasSprossenDataControllerRun.h"

#include "controller/VGlasSprossenDataControler.h"

namespace {

using Operation = bool (V_GlasSprossenDataControler::*)(V_ExchangeItemClass*, V_ExchangeItemClass*, V_Error&);

struct NamedOperation {
  const wchar_t* name;
  Operation run;
};

// The operations, by the names the routing table gives.
constexpr NamedOperation kSprossenOperations[] = {
    {L"GetSystemSprossenTexte", &V_GlasSprossenDataControler::GetSystemSprossenTexte},
    {L"CompleteSprosse", &V_GlasSprossenDataControler::CompleteSprosse},
    {L"PrepareSprossenRequest", &V_GlasSprossenDataControler::PrepareSprossenRequest},
    {L"CompleteSprosseFromItem", &V_GlasSprossenDataControler::CompleteSprosseFromItem},
    {L"MapSprosse", &V_GlasSprossenDataControler::MapSprosse},
};

const NamedOperation* FindSprossenOperation(const V_LStringW& name) {
  for (const NamedOperation& operation : kSprossenOperations) {
    if (name == operation.name) return &operation;
  }
  return nullptr;
}

class V_GlasSprossenDataControllerRun final : public V_GlasController {
 public:
  explicit V_GlasSprossenDataControllerRun(V_GlasDataSupplier* supplier) : m_controller(supplier) {}

  bool Run(const V_LStringW& operation, V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
           IWorkSpace**) override {
    const NamedOperation* found = FindSprossenOperation(operation);
    // An unknown name answers false before the controller is called, so reply and error stay as
    // they were; the && also keeps the null entry from being dereferenced.
    return found != nullptr && (m_controller.*(found->run))(input, reply, error);
  }
  bool Handles(const V_LStringW& operation) const override { return FindSprossenOperation(operation) != nullptr; }

 private:
  V_GlasSprossenDataControler m_controller;
};

}  // namespace

std::unique_ptr<V_GlasController> VGlasMakeSprossenDataController(const V_GlasControllerMaking& making) {
  return std::make_unique<V_GlasSprossenDataControllerRun>(making.supplier);
}
