/*
 * Sets up the state of one product call, compares the working product with its stored version and
 * closes the reply. SetRequestProdukt has to come first, because DetermineProduktChanges and
 * IsAufrufModus read the request it makes and answer false without one. The comparison fills the
 * caller's change record and leaves a sort code in the controller. The edge-variant code is
 * likewise kept as a field until AddErrorLogToReply writes it in front of the common tail.
 */
#include "controller/VGlasProduktDataControler.h"

#include <initializer_list>

#include "controller/VGlasControllerTail.h"
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "supply/VGlasDataSupplier.h"

V_GlasProduktDataControler::V_GlasProduktDataControler(V_GlasDataSupplier* supplier)
    : m_supplier(supplier), m_checkUp(std::make_unique<V_GlasProduktCheckUpControler>(supplier)) {}

// The check-up controller holds plain pointers that may lead into the request; the explicit resets
// fix the order of destruction whatever the order of the fields. The destructor has to stand here,
// where the check-up controller's type is complete, since the header only declares it.
V_GlasProduktDataControler::~V_GlasProduktDataControler() {
  m_request.reset();
  m_checkUp.reset();
}

// The check-up controller is not touched here, so it has to be given the new request's product by
// a call of its own.
void V_GlasProduktDataControler::SetRequestProdukt(const V_GlasProdukt* produkt, const V_GlasProdukt* arbeitsProdukt) {
  // The old request is destroyed before the copies are made, so neither product may belong to it.
  m_request.reset();
  m_request = std::make_unique<V_GlasRequestProdukt>(produkt, arbeitsProdukt);
  m_lieferantKurzBez.Empty();
  m_produktKurzBez.Empty();
  m_sandwich = produkt != nullptr && produkt->IsSandwich();
  m_produktGewicht = 0.0;
  m_sortKennung.Empty();
  m_randVariante = 0;
  m_massgrenzen = V_GlasMassgrenzen();
}

bool V_GlasProduktDataControler::AddErrorLogToReply(V_ExchangeItemClass* reply, const V_ErrorLog& log,
                                                    bool valid) const {
  // A null reply is accepted: nothing is written and the answer is still true.
  if (reply == nullptr) return true;
  if (m_randVariante > 0) reply->AddValue(L"avarresult", X_Int32(m_randVariante));
  VGlasAddControllerTail(reply, log, valid);
  return true;
}

bool V_GlasProduktDataControler::WriteErrorLog(V_ExchangeItemClass* reply, const V_Error& error, bool valid) const {
  V_ErrorLog log;
  if (!error.IsEmpty()) log.AddError(error);
  return AddErrorLogToReply(reply, log, valid);
}

bool V_GlasProduktDataControler::IsAufrufModus(const wchar_t* mode) const {
  return m_request != nullptr && m_request->GetAufrufModus().CompareNoCase(mode) == 0;
}

namespace {

// The comparison is exact, without a tolerance: 4.0 against 4.001 counts as a change.
bool DifferentDicke(double a, double b) { return !(a == b); }  // a NaN differs from everything

}  // namespace

// The record is reset first, so an early exit leaves no flags from an earlier comparison. A
// working product without a valid kid has nothing to be compared with and answers true with no
// flag set and an empty sort code. A product whose stored version is not found, or a missing
// supplier, adds an error and answers false.
bool V_GlasProduktDataControler::DetermineProduktChanges(V_GlasProduktChanges* changes, V_Error& error) {
  if (changes != nullptr) changes->Reset();
  m_sortKennung.Empty();
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* arbeit = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  if (changes == nullptr || arbeit == nullptr) return false;
  if (!arbeit->GetKid().IsValid()) return true;
  const V_GlasProdukt* gespeichert =
      m_supplier != nullptr ? m_supplier->GetGlasProdukt(arbeit->GetKid(), false) : nullptr;
  if (gespeichert == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_PRODUKT_NOT_FOUND", V_LStringW());
    return false;
  }
  using F = V_GlasProduktChanges::Flag;
  // The sort code of the first pane (in order) whose glass changed, when that glass is found.
  const auto scheibe = [&](int nummer, F glasFlag, F dickeFlag) {
    const V_GlasProduktScheibe& neu = *arbeit->GetScheibe(nummer);
    const V_GlasProduktScheibe& alt = *gespeichert->GetScheibe(nummer);
    const bool glasChanged = neu.GetIDGlas() != alt.GetIDGlas();
    changes->SetFlag(glasFlag, glasChanged);
    changes->SetFlag(dickeFlag, DifferentDicke(neu.GetDicke(), alt.GetDicke()));
    // The empty test lets the first code win. If panes 1 and 3 changed, pane 1's glass gives the
    // code; if that glass is not found or has an empty code, pane 3's is taken.
    if (glasChanged && m_sortKennung.IsEmpty() && m_supplier != nullptr) {
      if (const V_GlasGlas* glas = m_supplier->GetGlas(neu.GetIDGlas(), false)) m_sortKennung = glas->GetSortKennung();
    }
  };
  const auto szrDicke = [&](int nummer, F flag) {
    changes->SetFlag(flag, DifferentDicke(arbeit->GetSZR(nummer)->GetDicke(), gespeichert->GetSZR(nummer)->GetDicke()));
  };
  // The working product's build type sets how far the comparison goes: with 3, panes 1 to 3 and
  // cavities 1 and 2 are compared. The flags of the places beyond stay as the reset left them.
  const int aufbau = arbeit->GetProduktAufbauArt();
  scheibe(1, F::kScheibe1Glas, F::kScheibe1Dicke);
  if (aufbau > 1) {
    // Gas is compared on the first cavity; the second and third contribute their thickness.
    changes->SetFlag(F::kGasfuellung, arbeit->GetSZR(1)->GetIDGasFuellung() != gespeichert->GetSZR(1)->GetIDGasFuellung());
    szrDicke(1, F::kSZR1Dicke);
    scheibe(2, F::kScheibe2Glas, F::kScheibe2Dicke);
  }
  if (aufbau > 2) {
    szrDicke(2, F::kSZR2Dicke);
    scheibe(3, F::kScheibe3Glas, F::kScheibe3Dicke);
  }
  if (aufbau > 3) {
    szrDicke(3, F::kSZR3Dicke);
    scheibe(4, F::kScheibe4Glas, F::kScheibe4Dicke);
  }
  // This fallback must follow the pane comparisons, because a code set earlier would keep a
  // changed glass from supplying its own.
  if (m_sortKennung.IsEmpty()) m_sortKennung = arbeit->GetSortKennung();
  // These components belong to the product as a whole and are compared for every build type,
  // single panes included.
  changes->SetFlag(F::kAbstandshalter, arbeit->GetIDAbstandshalter() != gespeichert->GetIDAbstandshalter());
  changes->SetFlag(F::kSekundaerDichtung, arbeit->GetIDSekundaerDichtung() != gespeichert->GetIDSekundaerDichtung());
  changes->SetFlag(F::kGlasStufenVerbund, arbeit->GetIDStufenVerbund() != gespeichert->GetIDStufenVerbund());
  changes->SetFlag(F::kRandeinfaerbung, arbeit->GetIDRandeinfaerbung() != gespeichert->GetIDRandeinfaerbung());
  changes->SetFlag(F::kKantenbearbeitung, arbeit->GetIDKantenbearbeitung() != gespeichert->GetIDKantenbearbeitung());
  return true;
}
