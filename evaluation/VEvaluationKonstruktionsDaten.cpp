/*
 * Manages the lifetime of the evaluation's shared data: replacing or deleting the input also drops
 * everything resolved from it, so results of one input cannot be read with another. The end of the
 * workspace triggers the same clearing through an observer that is registered for as long as the
 * holder exists.
 */
#include "evaluation/VEvaluationKonstruktionsDaten.h"

#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "service/base/VWorkspaceEnd.h"

V_EvaluationKonstruktionsDaten::V_EvaluationKonstruktionsDaten() : m_lieferantKid(V_KidFactory::GetKidKeinenEintrag()) {
  VAddWorkspaceEndObserver(&WorkspaceEnds);
}

V_EvaluationKonstruktionsDaten::~V_EvaluationKonstruktionsDaten() { VRemoveWorkspaceEndObserver(&WorkspaceEnds); }

void V_EvaluationKonstruktionsDaten::WorkspaceEnds(IWorkSpace* /*workspace*/) {
  // The resolved objects belong to the workspace's rows: none of them is used again.
  if (HasInstance()) Instance()->DeleteInputDaten();
}

// The input, the supplier id and the read protocol are left alone. A new resolved member must be
// added here, or it would outlive its input.
void V_EvaluationKonstruktionsDaten::ClearResolved() {
  m_sandwich = m_sandwichArt2 = false;
  m_einstellungen.reset();
  m_lieferzeit = 0;
  m_produkt.reset();
  m_abstandshalter.reset();
  m_dichtung.reset();
  m_gas.reset();
  m_randeinfaerbungen.reset();
  m_stufenVerbund.reset();
  m_kantenbearbeitungen.reset();
  m_rabattSatz = 0.0;
  m_vorlage.reset();
  m_grundPreis.reset();
  m_mittel.reset();
  m_vorlageAbstandshalter.reset();
  m_vorlageDichtung.reset();
  m_vorlageGas.reset();
}

// The previous input is deleted, so pointers from GetInputDaten must not be kept across this call.
void V_EvaluationKonstruktionsDaten::SetInputDaten(V_EvaluationInputDaten* input) {
  m_input.reset(input);
  ClearResolved();
}

void V_EvaluationKonstruktionsDaten::DeleteInputDaten() {
  m_input.reset();
  ClearResolved();
}
