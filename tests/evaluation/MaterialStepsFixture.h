// The price steps' tests: a construction data instance of its own for each test, with an input, a
// template product and supplier settings set in memory; amounts written as texts.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "EvaluationMasterData.h"
#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProdukt.h"

namespace evaluation_test {

class MaterialStepsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    kd = V_EvaluationKonstruktionsDaten::Instance();
    input = new V_EvaluationInputDaten;
    kd->SetInputDaten(input);
    produkt = std::make_shared<V_GlasProduktVorlage>();
    kd->SetProdukt(produkt);
    le = std::make_shared<V_GlasLieferantenEinstellungen>();
    kd->SetLieferantenEinstellungen(le);
  }
  void TearDown() override { V_EvaluationKonstruktionsDaten::Release(false); }

  V_EvaluationKonstruktionsDaten* kd = nullptr;
  V_EvaluationInputDaten* input = nullptr;  // owned by kd
  std::shared_ptr<V_GlasProduktVorlage> produkt;
  std::shared_ptr<V_GlasLieferantenEinstellungen> le;
  V_EvaluateMaterial eval{nullptr, V_LStringW()};
};

}  // namespace evaluation_test
