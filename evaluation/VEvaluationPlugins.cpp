#include "evaluation/VEvaluationPlugins.h"

#include "evaluation/VEvaluateMaterial.h"

namespace {

// Hands the frame's calls to a V_EvaluateMaterial; a missing request reads as an empty one.
class MaterialEvaluation final : public V_GlasMaterialEvaluation {
 public:
  MaterialEvaluation(V_GlasDataSupplier* supplier, const V_LStringW& versionId) : m_material(supplier, versionId) {}
  bool Evaluate(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_ErrorLog& log) override {
    const V_ExchangeItemClass empty(L"request");
    return m_material.Evaluate(input != nullptr ? *input : empty, reply, log);
  }
  bool EvaluateArtikelPreise(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_ErrorLog& log) override {
    const V_ExchangeItemClass empty(L"request");
    return m_material.EvaluateArtikelPreise(input != nullptr ? *input : empty, reply, log);
  }

 private:
  V_EvaluateMaterial m_material;
};

}  // namespace

std::unique_ptr<V_GlasMaterialEvaluation> MakeMaterialEvaluation(V_GlasDataSupplier* supplier,
                                                                 const V_LStringW& versionId) {
  return std::make_unique<MaterialEvaluation>(supplier, versionId);
}
