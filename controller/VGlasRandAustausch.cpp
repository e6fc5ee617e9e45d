// The edge-seal exchange: "randvar" names the spacer, its colour and (mode 2) the secondary seal
// with its execution by the short names of their bases. The writer describes the request's edge
// seal so; the request side takes a proposal of the host over into the request.
#include <memory>

#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "supply/VGlasDataSupplier.h"

namespace {

// "avarresult" (and, complete, "avardetail" before it), then "randvar".
bool Antwort(V_ExchangeItemClass* reply, std::unique_ptr<V_ExchangeItemClass> randvar, int detail) {
  // Completeness is judged by counting: a spacer-only answer needs avarkey, afarbkey and
  // druckvarflag (3), one with the seal also dvarkey and dausfkey (5). A value left out by the
  // writer thus turns avarresult to 0, and a new value in randvar needs new counts. The incomplete
  // randvar is sent all the same.
  const bool komplett = randvar->GetCount() == (detail == 3 ? 5 : 3);
  if (komplett) reply->AddValue(L"avardetail", X_Int32(detail));
  reply->AddValue(L"avarresult", X_Int32(komplett ? 1 : 0));
  reply->AddItem(randvar.release());
  return komplett;
}

// An optional String of the proposal: empty when absent, null or of another type.
V_LStringW Text(const V_ExchangeItemClass& item, const wchar_t* key) {
  const V_ExchangeValue* v = item.GetItemValue(key);
  return v != nullptr && v->GetDataType() == AT_String && !v->IsNull() ? v->GetStringValue() : V_LStringW();
}

}  // namespace

// Takes each kid from the request if valid, else from the product or component, and resolves it to
// the short name of its base. What cannot be resolved is left out rather than ending the call, and
// Antwort then finds the answer incomplete.
bool V_GlasProduktDataControler::WriteRandAustausch(const V_GlasLieferant* lieferant, V_ExchangeItemClass* reply,
                                                    V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetProdukt() : nullptr;
  if (produkt == nullptr || lieferant == nullptr || reply == nullptr || m_supplier == nullptr) return false;
  const V_GlasRequestProdukt& r = *m_request;
  const int modus = produkt->GetRandAustauschModus();
  const int aufbau = produkt->GetProduktAufbauArt();
  // With aufbau 1 and mode 0 together, the single pane is the reason reported. The reply then
  // holds avarresult 0 and no randvar.
  if (aufbau == 1 || modus == 0) {
    error.AddTailErrKey(aufbau == 1 ? L"GLAS_ERR_RANDAUSTAUSCH_EINFACHGLAS" : L"GLAS_ERR_RANDAUSTAUSCH_PRODUKT_INAKTIV",
                        produkt->GetKurzBez());
    reply->AddValue(L"avarresult", X_Int32(0));
    return false;
  }
  auto randvar = std::make_unique<V_ExchangeItemClass>(L"randvar");

  const V_ID& ahKid = r.GetKidAbstandshalter().IsValid() ? r.GetKidAbstandshalter() : produkt->GetIDAbstandshalter();
  if (const V_GlasAbstandshalter* ah = m_supplier->GetAbstandshalter(ahKid, false)) {
    if (const V_GlasAbstandshalterBasis* basis =
            m_supplier->GetAbstandshalterBasis(ah->GetIDAbstHalterBasis(), false)) {
      if (basis->IsRandAustauschErlaubt()) {
        randvar->AddValue(L"avarkey", X_String(basis->GetKurzBez()));
      } else {
        // The key is withheld but the walk goes on, so colour and seal are still described: in
        // mode 1 the count then reaches 2 at most, not 3.
        error.AddTailErrKey(L"GLAS_ERR_RANDAUSTAUSCH_ABSTH_INAKTIV", r.GetKeyAbstandshalter());
      }
    }
    // A spacer without colours yields no afarbkey, so its answer cannot be complete.
    if (!ah->GetSZRFarbeListe().IsEmpty()) {
      const V_ID& farbKid =
          r.GetKidAbstandshalterFarbe().IsValid() ? r.GetKidAbstandshalterFarbe() : ah->GetIDAbstHalterFarbBasis();
      const V_GlasSZRFarbe* farbe = ah->GetSZRFarbeListe().GetElementByKid(farbKid);
      const V_GlasProfilFarbe* basis =
          farbe != nullptr ? m_supplier->GetProfilFarbe(farbe->GetIDAbstHalterFarbBasis(), false) : nullptr;
      if (basis != nullptr) randvar->AddValue(L"afarbkey", X_String(basis->GetKurzBez()));
    }
  }
  // Written even when false, because the count in Antwort relies on it.
  randvar->AddValue(L"druckvarflag", X_Bool(r.IsDruckVarFlag()));
  if (modus != 2) return Antwort(reply, std::move(randvar), 2);

  const V_ID& sdKid =
      r.GetKidSekundaerDichtung().IsValid() ? r.GetKidSekundaerDichtung() : produkt->GetIDSekundaerDichtung();
  if (const V_GlasSekundaerDichtung* sd = m_supplier->GetSekundaerDichtung(sdKid, false)) {
    if (const V_GlasDichtungBasis* basis = m_supplier->GetDichtungBasis2(sd->GetIDDichtungBasis(), false)) {
      if (basis->IsRandAustauschErlaubt()) {
        randvar->AddValue(L"dvarkey", X_String(basis->GetKurzBez()));
      } else {
        error.AddTailErrKey(L"GLAS_ERR_RANDAUSTAUSCH_SEKDICHT_INAKTIV", r.GetKeySekundaerDichtung());
      }
    }
    // The execution falls back to the seal's own default, not to one of the product; a seal
    // without executions sends no dausfkey and its answer stays incomplete.
    if (!sd->GetDichtungZuschlagListe().IsEmpty()) {
      const V_ID& ausfKid = r.GetKidDichtungsAusfuehrung().IsValid() ? r.GetKidDichtungsAusfuehrung()
                                                                     : sd->GetIDStandardDichtungZuschlag();
      const V_GlasDichtungZuschlag* ausf = sd->GetDichtungZuschlagListe().GetElementByKid(ausfKid);
      const V_GlasDichtungAusfBasis* basis =
          ausf != nullptr ? m_supplier->GetDichtungAusfBasis(ausf->GetIDDichtungZuschlagBasis(), false) : nullptr;
      if (basis != nullptr) randvar->AddValue(L"dausfkey", X_String(basis->GetKurzBez()));
    }
  }
  return Antwort(reply, std::move(randvar), 3);
}

// Checks the proposal, then writes it to the request. The outcome is kept in m_randVariante: 2 for
// the spacer alone, 3 with the seal, a two-digit code for a refusal; only a missing product or
// supplier returns false without a code.
bool V_GlasProduktDataControler::ApplyRandAustausch(const V_ExchangeItemClass* randvar) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetProdukt() : nullptr;
  if (produkt == nullptr || m_supplier == nullptr) return false;
  const auto stop = [this](int code) {
    m_randVariante = code;
    return false;
  };
  int modus = produkt->GetRandAustauschModus();
  if (modus == 0) return stop(11);
  if (randvar == nullptr) return stop(21);
  const V_LStringW avarkey = Text(*randvar, L"avarkey");
  const V_LStringW afarbkey = Text(*randvar, L"afarbkey");
  const V_LStringW dvarkey = Text(*randvar, L"dvarkey");
  const V_LStringW dausfkey = Text(*randvar, L"dausfkey");
  const V_ExchangeValue* flag = randvar->GetItemValue(L"druckvarflag");
  // Only a real Bool that is true sets this; an absent flag counts as false and so clears the one
  // in the request.
  const bool druckvar = flag != nullptr && flag->GetDataType() == AT_Bool && !flag->IsNull() && flag->GetBoolValue();
  // Without seal keys a mode-2 proposal exchanges the spacer only.
  if (modus == 2 && (dvarkey.IsEmpty() || dausfkey.IsEmpty())) modus = 1;
  // The colour is as mandatory as the spacer: either one empty gives 22.
  if ((modus != 1 && modus != 2) || avarkey.IsEmpty() || afarbkey.IsEmpty()) return stop(22);

  const V_GlasAbstandshalterBasis* ahBasis = m_supplier->GetAbstandshalterBasisByKurzBez(avarkey, false);
  if (ahBasis == nullptr || !ahBasis->IsRandAustauschErlaubt()) return stop(23);
  const V_ID lieferant = service->GetIDLieferant();
  const V_GlasAbstandshalter* ah = m_supplier->GetAbstandshalterByIds(lieferant, ahBasis->GetKid(), false);
  // The chain runs from the base to the supplier's own spacer to a colour of that spacer. A miss
  // leaves farbe null and is reported only after the seal base is checked, so an inactive seal
  // base yields 25 even when the spacer is missing too.
  const V_GlasProfilFarbe* farbBasis = ah != nullptr ? m_supplier->GetProfilFarbeByKurzBez(afarbkey, false) : nullptr;
  const V_GlasSZRFarbe* farbe =
      farbBasis != nullptr ? ah->GetSZRFarbeListe().GetElementByAbstHalterFarbeKid(farbBasis->GetKid()) : nullptr;

  const V_GlasSekundaerDichtung* sd = nullptr;
  const V_GlasDichtungZuschlag* ausf = nullptr;
  if (modus == 2) {
    const V_GlasDichtungBasis* sdBasis = m_supplier->GetDichtungBasisByKurzBez(dvarkey, false);
    if (sdBasis == nullptr || !sdBasis->IsRandAustauschErlaubt()) return stop(25);
    sd = m_supplier->GetSekundaerDichtungByIds(lieferant, sdBasis->GetKid(), false);
    // ausfBasis is looked up only with sd set, so testing it also guards the use of sd below.
    const V_GlasDichtungAusfBasis* ausfBasis =
        sd != nullptr ? m_supplier->GetDichtungAusfBasisByKurzBez(dausfkey, false) : nullptr;
    ausf = ausfBasis != nullptr ? sd->GetDichtungZuschlagListe().GetElementByDichtungsAusfKid(ausfBasis->GetKid())
                                : nullptr;
  }
  if (ah == nullptr || farbe == nullptr) return stop(24);

  // From this point the request changes; each stop above leaves it as it was.
  V_GlasRequestProdukt& r = *m_request;
  r.SetKidAbstandshalter(ah->GetKid());
  r.SetKeyAbstandshalter(ah->GetKurzBez());
  r.SetKidAbstandshalterFarbe(farbe->GetKid());
  r.SetKeyAbstandshalterFarbe(farbe->GetBezeichnung());
  // The pressure variant only with a spacer that permits it; a clear flag always.
  if (!druckvar || ah->IsDruckVarErlaubt()) r.SetDruckVarFlag(druckvar);
  r.SetRandverbundChanged(true);
  m_randVariante = 2;
  if (modus == 1) return true;

  // The spacer part is already in the request and stays there; the code 2 just set becomes 26. In
  // mode 1 the seal of the request is not touched.
  if (sd == nullptr || ausf == nullptr) return stop(26);
  r.SetKidSekundaerDichtung(sd->GetKid());
  r.SetKeySekundaerDichtung(sd->GetKurzBez());
  r.SetKidDichtungsAusfuehrung(ausf->GetKid());
  r.SetKeyDichtungsAusfuehrung(ausf->GetBezDichtungsAusf());
  m_randVariante = 3;
  return true;
}
