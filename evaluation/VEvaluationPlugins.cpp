#include "evaluation/VEvaluationPlugins.h"

#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluateZeiten.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"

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

// The working times of the unit the material evaluation just priced.
class TimesEvaluation final : public V_GlasTimesEvaluation {
 public:
  explicit TimesEvaluation(V_GlasDataSupplier* supplier) : m_zeiten(supplier) {}
  bool Evaluate(V_ExchangeItemClass* reply, V_ErrorLog& log) override { return m_zeiten.Evaluate(reply, log); }

 private:
  V_EvaluateZeiten m_zeiten;
};

}  // namespace

std::unique_ptr<V_GlasTimesEvaluation> MakeTimesEvaluation(V_GlasDataSupplier* supplier) {
  return std::make_unique<TimesEvaluation>(supplier);
}

std::unique_ptr<V_GlasMaterialEvaluation> MakeMaterialEvaluation(V_GlasDataSupplier* supplier,
                                                                 const V_LStringW& versionId) {
  return std::make_unique<MaterialEvaluation>(supplier, versionId);
}

void DropKonstruktionsDaten() { V_EvaluationKonstruktionsDaten::Instance()->DeleteInputDaten(); }
