// V_EvaluateZeiten on the unit of the current evaluation.
#include "evaluation/VEvaluateZeiten.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"

// Without an input the defaults stay: measures of 0 and kinds of 1, which only filters for kind 1
// match. The sandwich flag comes from the holder itself, not from the input.
V_EvaluateZeitenEinheit V_EvaluateZeiten::EinheitDerKonstruktion() {
  const V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  V_EvaluateZeitenEinheit e;
  e.sandwich = kd->IsSandwichProdukt();
  if (const V_EvaluationInputDaten* in = kd->GetInputDaten()) {
    e.masse1 = in->Mass1;
    e.masse2 = in->Mass2;
    e.kantenlaenge = in->KantenMenge;
    e.energieMautMenge = in->EnergieMautMenge;
    e.materialArt = in->MaterialArt;
    e.montageArt = in->MontageArt;
    e.fensterForm = in->FensterForm;
    e.fib = in->Fib;
    e.stufenglas = in->StufenGlas;
  }
  return e;
}

// Copies the unit's values first, so the evaluation itself no longer reads the construction data.
bool V_EvaluateZeiten::Evaluate(V_ExchangeItemClass* reply, V_ErrorLog& log) {
  return Evaluate(EinheitDerKonstruktion(), reply, &log);
}
