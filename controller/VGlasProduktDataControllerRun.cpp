#include "controller/VGlasProduktDataControllerRun.h"

#include "controller/VGlasProduktDataControler.h"

namespace {

using Operation = bool (V_GlasProduktDataControler::*)(V_ExchangeItemClass*, V_ExchangeItemClass*, V_Error&,
                                                       IWorkSpace**);

struct NamedOperation {
  const wchar_t* name;
  Operation run;
};

// The operations this build runs, by the names the routing table gives.
constexpr NamedOperation kOperations[] = {
    {L"GetProduktDuplikatListe", &V_GlasProduktDataControler::GetProduktDuplikatListe},
    {L"GetGlasDickenListe", &V_GlasProduktDataControler::GetGlasDickenListe},
    {L"CorrectVerbundglasAufbau", &V_GlasProduktDataControler::CorrectVerbundglasAufbau},
    {L"GetProduktDaten", &V_GlasProduktDataControler::GetProduktDaten},
    {L"CheckRequestProdukt", &V_GlasProduktDataControler::CheckRequestProdukt},
    {L"GetFpDaten", &V_GlasProduktDataControler::GetFpDaten},
    {L"GetModellZuschlagListe", &V_GlasProduktDataControler::GetModellZuschlagListe},
    {L"GetProduktByKeys", &V_GlasProduktDataControler::GetProduktByKeys},
    {L"GetProduktByKeys2", &V_GlasProduktDataControler::GetProduktByKeys2},
    {L"GetStdProduktByKey", &V_GlasProduktDataControler::GetStdProduktByKey},
    {L"GetRequestProduktByKeys", &V_GlasProduktDataControler::GetRequestProduktByKeys},
    {L"GetProduktTexte", &V_GlasProduktDataControler::GetProduktTexte},
    {L"GetProduktBestellTexte", &V_GlasProduktDataControler::GetProduktBestellTexte},
    {L"GetRandAustausch", &V_GlasProduktDataControler::GetRandAustausch},
};

const NamedOperation* Find(const V_LStringW& name) {
  for (const NamedOperation& operation : kOperations) {
    if (name == operation.name) return &operation;
  }
  return nullptr;
}

class V_GlasProduktDataControllerRun final : public V_GlasController {
 public:
  explicit V_GlasProduktDataControllerRun(V_GlasDataSupplier* supplier) : m_controller(supplier) {}

  bool Run(const V_LStringW& operation, V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
           IWorkSpace** workspace) override {
    const NamedOperation* found = Find(operation);
    return found != nullptr && (m_controller.*(found->run))(input, reply, error, workspace);
  }
  bool Handles(const V_LStringW& operation) const override { return Find(operation) != nullptr; }

 private:
  V_GlasProduktDataControler m_controller;
};

}  // namespace

std::unique_ptr<V_GlasController> VGlasMakeProduktDataController(const V_GlasControllerMaking& making) {
  return std::make_unique<V_GlasProduktDataControllerRun>(making.supplier);
}
