// Carrying the components the user changed into the follow-up product that the size check took:
// edge seal, stepped glass, panes and cavities, each fitted to the new product's master data.
#include <cmath>
#include <memory>

#include "controller/VGlasProduktDataControler.h"
#include "controller/VGlasProduktMeldungen.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasProduktElementListe.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "supply/VGlasDataSupplier.h"

namespace {

// One text entry of the key's text (a placeholder for the name filled empty).
bool Fehlt(V_ErrorLog& log, const wchar_t* key) {
  log.AddText(glas_meldung::Text(key, V_StringParam_List(V_LStringW())));
  // The fixed false lets a caller log and stop in one statement, as in "return Fehlt(log, key)".
  return false;
}

// The entry of the list nearest to dicke; of two as near, the one thicker than dicke. Null for an
// empty list.
template <class Liste>
auto Naechste(const Liste& liste, double dicke) -> decltype(liste.GetElementByIdx(0)) {
  // The type is that of the list's own element pointer, so one template serves the glass
  // thicknesses and the cavity thicknesses.
  decltype(liste.GetElementByIdx(0)) best = nullptr;
  double bestAbstand = 0.0;
  for (int i = 0; i < liste.GetCount(); ++i) {
    const auto* e = liste.GetElementByIdx(i);
    const double abstand = std::fabs(dicke - e->GetDicke());
    // With dicke 5.0 and entries 4.0 and 6.0, both are 1.0 away: 4.0 is taken first, then 6.0
    // replaces it as the thicker one. In the order 6.0, 4.0 the second entry is as near but not
    // thicker, so 6.0 stays. A tie therefore does not depend on the order of the list.
    if (best == nullptr || abstand < bestAbstand || (abstand == bestAbstand && e->GetDicke() > dicke)) {
      best = e;
      bestAbstand = abstand;
    }
  }
  return best;
}

}  // namespace

// Runs the steps in a fixed order: the edge seal first, because the gas checks of the cavities
// read the secondary seal from the service product, then stepped glass, the layers, and last the
// multi edge seal, which may overwrite kids set by the first step. Each step writes straight into
// the service product or its working product, so a false result can leave the changes of earlier
// steps in place.
bool V_GlasProduktDataControler::BuildServiceProdukt(V_ErrorLog& log, V_ErrorLog& folgeLog) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* gespeichert = service != nullptr ? service->GetProdukt() : nullptr;
  if (gespeichert == nullptr) return false;
  // Build type 1 is a single pane: it has no cavity, so edge seal and stepped glass are left out,
  // and BuildScheibenaufbau returns before it reaches cavity 1.
  if (service->GetProduktAufbauArt() != 1) {
    if (!BuildRandverbund(log)) return false;
    if (m_request->HasStufenglas() && !BuildStufenglas(log)) return false;
  }
  // All seven layers, whatever the build type: of the request when it changed them, else of the
  // stored product.
  V_GlasProduktElementListe schichten;
  const bool ausRequest = m_request->IsScheibenaufbauChanged();
  for (int nummer = 1; nummer <= V_GlasProdukt::kAnzahlScheiben; ++nummer) {
    // Pane and cavity alternate, so pane n lands at position 2n-2 and cavity n at 2n-1;
    // BuildScheibenaufbau relies on exactly this order. The list receives copies, not the elements
    // of the request or the stored product.
    schichten.AddTail((ausRequest ? m_request->GetScheibe(nummer) : gespeichert->GetScheibe(nummer))->CreateCopy());
    if (nummer < V_GlasProdukt::kAnzahlScheiben) {
      schichten.AddTail((ausRequest ? m_request->GetSZR(nummer) : gespeichert->GetSZR(nummer))->CreateCopy());
    }
  }
  // The spacer comes from the same source as the layers. It is used only to fit the cavity
  // thicknesses, and is not written to the service product here.
  const V_ID abstandshalter = ausRequest ? m_request->GetKidAbstandshalter() : gespeichert->GetIDAbstandshalter();
  if (!BuildScheibenaufbau(schichten, abstandshalter, log, folgeLog)) return false;
  return TakeMultiRandverbund(service);
}

// Works in two stages. First the service product's own spacer and seal get their names plus a
// colour and execution that exist for them; then the parts marked as changed are overwritten, from
// the request when its edge seal was changed, else from the stored product. Parts that are not
// marked keep the result of the first stage.
bool V_GlasProduktDataControler::BuildRandverbund(V_ErrorLog& log) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* gespeichert = service != nullptr ? service->GetProdukt() : nullptr;
  if (gespeichert == nullptr || m_supplier == nullptr) return false;
  V_GlasRequestProdukt& r = *m_request;

  // Both spacers must be found, even when no part is marked later: the stored product's one
  // supplies the colour to carry over and the values of the last stage.
  const V_GlasAbstandshalter* ah = m_supplier->GetAbstandshalter(service->GetKidAbstandshalter(), false);
  const V_GlasAbstandshalter* ahRef = m_supplier->GetAbstandshalter(gespeichert->GetIDAbstandshalter(), false);
  if (ah == nullptr || ahRef == nullptr) return Fehlt(log, L"GLAS_ERR_ABSTHALTER_NOT_FOUND");
  service->SetKeyAbstandshalter(ah->GetKurzBez());
  // The colour: the reference's standard colour by its base in the current spacer's list, else the
  // current spacer's standard colour.
  if (const V_GlasSZRFarbe* farbe =
          ah->GetSZRFarbeListe().GetElementByAbstHalterFarbeKid(ahRef->GetIDAbstHalterFarbBasis(V_ID()))) {
    // The kid written is that of the entry in the current spacer's list, not the reference's: the
    // base is what links the same colour across two spacers.
    service->SetKidAbstandshalterFarbe(farbe->GetKid());
    service->SetKeyAbstandshalterFarbe(farbe->GetFarbText());
  } else {
    service->SetKidAbstandshalterFarbe(ah->GetIDAbstHalterFarbBasis());
    service->SetKeyAbstandshalterFarbe(ah->GetKeyAbstHalterStandardFarbe());
  }

  const V_GlasSekundaerDichtung* sd = m_supplier->GetSekundaerDichtung(service->GetKidSekundaerDichtung(), false);
  const V_GlasSekundaerDichtung* sdRef = m_supplier->GetSekundaerDichtung(gespeichert->GetIDSekundaerDichtung(), false);
  // The spacer's name and colour are already written when this fails.
  if (sd == nullptr || sdRef == nullptr) return Fehlt(log, L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND");
  service->SetKeySekundaerDichtung(sd->GetKurzBez());
  if (const V_GlasDichtungZuschlag* ausf =
          sd->GetDichtungZuschlagListe().GetElementByDichtungsAusfKid(sdRef->GetIDDichtungZuschlagBasis(V_ID()))) {
    // The execution is carried over like the colour: looked up by its base, then written with the
    // kid and key of the current seal's own entry.
    service->SetKidDichtungsAusfuehrung(ausf->GetKid());
    service->SetKeyDichtungsAusfuehrung(ausf->GetKeyDichtungsAusf());
  } else {
    service->SetKidDichtungsAusfuehrung(sd->GetIDStandardDichtungZuschlag());
    service->SetKeyDichtungsAusfuehrung(sd->GetKeyStandardDichtungZuschlag());
  }

  // The flag is read here before TakeMultiRandverbund sets it anew at the end of
  // BuildServiceProdukt, so this choice rests on the value the request came with.
  if (r.IsRandverbundChanged()) {
    // The request's edge seal.
    if (r.GetFolgeProduktChangedState_Abstandshalter()) {
      // An invalid kid in the request keeps the spacer already set; pressure equalisation is taken
      // over in either case, and the colour is decided by its own kid.
      if (r.GetKidAbstandshalter().IsValid()) {
        service->SetKidAbstandshalter(r.GetKidAbstandshalter());
        service->SetKeyAbstandshalter(r.GetKeyAbstandshalter());
      }
      service->SetDruckausgleich(r.IsDruckausgleich());
      if (r.GetKidAbstandshalterFarbe().IsValid()) {
        service->SetKidAbstandshalterFarbe(r.GetKidAbstandshalterFarbe());
        service->SetKeyAbstandshalterFarbe(r.GetKeyAbstandshalterFarbe());
      }
    } else if (r.GetFolgeProduktChangedState_AbstandshalterFarbe() && r.GetKidAbstandshalterFarbe().IsValid()) {
      // Only the colour was changed, not the spacer. The requested colour belongs to the request's
      // spacer, so it is translated through its base into the list of ah, which still is the
      // service product's spacer because this branch excludes a marked spacer.
      const V_GlasAbstandshalter* ahReq = m_supplier->GetAbstandshalter(r.GetKidAbstandshalter(), false);
      if (ahReq == nullptr) return Fehlt(log, L"GLAS_ERR_ABSTHALTER_NOT_FOUND");
      // Without an entry of that base the colour chosen in the first stage stays, and nothing is
      // logged.
      if (const V_GlasSZRFarbe* farbe = ah->GetSZRFarbeListe().GetElementByAbstHalterFarbeKid(
              ahReq->GetIDAbstHalterFarbBasis(r.GetKidAbstandshalterFarbe()))) {
        service->SetKidAbstandshalterFarbe(farbe->GetKid());
        service->SetKeyAbstandshalterFarbe(farbe->GetFarbText());
      }
    }
    if (r.GetFolgeProduktChangedState_Sekundaerdichtung()) {
      // The seal follows the same pattern as the spacer: valid kids of the request replace the
      // values, invalid ones leave them.
      if (r.GetKidSekundaerDichtung().IsValid()) {
        service->SetKidSekundaerDichtung(r.GetKidSekundaerDichtung());
        service->SetKeySekundaerDichtung(r.GetKeySekundaerDichtung());
      }
      if (r.GetKidDichtungsAusfuehrung().IsValid()) {
        service->SetKidDichtungsAusfuehrung(r.GetKidDichtungsAusfuehrung());
        service->SetKeyDichtungsAusfuehrung(r.GetKeyDichtungsAusfuehrung());
      }
    } else if (r.GetFolgeProduktChangedState_Rueckenabdeckung() && r.GetKidDichtungsAusfuehrung().IsValid()) {
      // Only the execution was changed: it is translated through its base from the request's seal
      // into the list of the seal that stays. If that list has no match, the execution from the
      // first stage remains.
      const V_GlasSekundaerDichtung* sdReq = m_supplier->GetSekundaerDichtung(r.GetKidSekundaerDichtung(), false);
      if (sdReq == nullptr) return Fehlt(log, L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND");
      if (const V_GlasDichtungZuschlag* ausf = sd->GetDichtungZuschlagListe().GetElementByDichtungsAusfKid(
              sdReq->GetIDDichtungZuschlagBasis(r.GetKidDichtungsAusfuehrung()))) {
        service->SetKidDichtungsAusfuehrung(ausf->GetKid());
        service->SetKeyDichtungsAusfuehrung(ausf->GetKeyDichtungsAusf());
      }
    }
    // Ending here keeps the stored product's values below from overwriting what the request just
    // supplied.
    return true;
  }
  // The stored product's edge seal, in its standard colour and execution.
  if (r.GetFolgeProduktChangedState_Abstandshalter()) {
    // Going back to the stored spacer replaces kid, name, colour and pressure equalisation
    // together, so that no colour of the replaced spacer is left over.
    service->SetKidAbstandshalter(ahRef->GetKid());
    service->SetKeyAbstandshalter(ahRef->GetKurzBez());
    service->SetKidAbstandshalterFarbe(ahRef->GetIDAbstHalterFarbBasis());
    service->SetKeyAbstandshalterFarbe(ahRef->GetKeyAbstHalterStandardFarbe());
    service->SetDruckausgleich(false);
  }
  if (r.GetFolgeProduktChangedState_Sekundaerdichtung()) {
    service->SetKidSekundaerDichtung(sdRef->GetKid());
    service->SetKeySekundaerDichtung(sdRef->GetKurzBez());
    service->SetKidDichtungsAusfuehrung(sdRef->GetIDStandardDichtungZuschlag());
    service->SetKeyDichtungsAusfuehrung(sdRef->GetKeyStandardDichtungZuschlag());
  }
  return true;
}

// Handles the three stepped glass components through one table and in two passes. The first pass
// loads all of them and fills the names, the second replaces the marked ones. A component that is
// not found therefore ends the method before any kid has been changed.
bool V_GlasProduktDataControler::BuildStufenglas(V_ErrorLog& log) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* gespeichert = service != nullptr ? service->GetProdukt() : nullptr;
  if (gespeichert == nullptr || m_supplier == nullptr) return false;
  using K = V_GlasKomponentenWahl::Komponente;
  // One row per component: its selector, the message when it is missing, the getter of its kid in
  // the stored product and the getter of its changed mark.
  struct Teil {
    K komponente;
    const wchar_t* fehlt;
    const V_ID& (V_GlasProdukt::*gespeichertKid)() const;
    bool (V_GlasRequestProdukt::*markiert)() const;
  };
  const Teil teile[] = {
      {K::kGlasStufenVerbund, L"GLAS_ERR_GLASSTUFENVERBUND_NOT_FOUND", &V_GlasProdukt::GetIDStufenVerbund,
       &V_GlasRequestProdukt::GetFolgeProduktChangedState_GlasStufenVerbund},
      {K::kRandeinfaerbung, L"GLAS_ERR_RANDEINFAERBUNG_NOT_FOUND", &V_GlasProdukt::GetIDRandeinfaerbung,
       &V_GlasRequestProdukt::GetFolgeProduktChangedState_Randeinfaerbung},
      {K::kKantenbearbeitung, L"GLAS_ERR_KANTENBEARBEITUNG_NOT_FOUND", &V_GlasProdukt::GetIDKantenbearbeitung,
       &V_GlasRequestProdukt::GetFolgeProduktChangedState_Kantenbearbeitung},
  };
  // The short name of the component of that kid; null when it is not found.
  const auto lesen = [&](K komponente, const V_ID& kid) -> const V_GlasLieferantenKomponente* {
    // The default case serves the edge work, the only other component in the table.
    switch (komponente) {
      case K::kGlasStufenVerbund: return m_supplier->GetGlasStufenVerbund(kid, false);
      case K::kRandeinfaerbung: return m_supplier->GetRandeinfaerbungen(kid, false);
      default: return m_supplier->GetKantenbearbeitungen(kid, false);
    }
  };
  // Kept from the first pass for the second and indexed like the table, so the stored components
  // need no second lookup.
  const V_GlasLieferantenKomponente* gespeicherte[3] = {};
  for (int i = 0; i < 3; ++i) {
    const V_GlasLieferantenKomponente* aktuell = lesen(teile[i].komponente, service->GetKid(teile[i].komponente));
    gespeicherte[i] = lesen(teile[i].komponente, (gespeichert->*teile[i].gespeichertKid)());
    // Both the current and the stored component must exist, even if the component is not marked as
    // changed.
    if (aktuell == nullptr || gespeicherte[i] == nullptr) return Fehlt(log, teile[i].fehlt);
    service->SetKey(teile[i].komponente, aktuell->GetKurzBez());
  }
  for (int i = 0; i < 3; ++i) {
    // The inner parentheses are needed: a call binds tighter than the member pointer operator,
    // while the table access binds tighter still and is resolved first.
    if (!((*m_request).*teile[i].markiert)()) continue;
    // A changed stepped glass takes the request's components, with an invalid kid leaving the
    // current one; otherwise the marked components return to those of the stored product.
    if (m_request->IsStufenglasChanged()) {
      const V_ID& kid = m_request->GetKid(teile[i].komponente);
      if (kid.IsValid()) {
        service->SetKid(teile[i].komponente, kid);
        service->SetKey(teile[i].komponente, m_request->GetKey(teile[i].komponente));
      }
    } else {
      service->SetKid(teile[i].komponente, gespeicherte[i]->GetKid());
      service->SetKey(teile[i].komponente, gespeicherte[i]->GetKurzBez());
    }
  }
  return true;
}

// Walks the working product from the outside in step with the layer list: pane 1, cavity 1, pane 2
// and so on, up to the pane whose number is the build type. Only marked components are touched,
// and the first one that cannot be fitted ends the walk with what was changed before it still in
// place.
bool V_GlasProduktDataControler::BuildScheibenaufbau(const V_GlasProduktElementListe& schichten,
                                                     const V_ID& abstandshalter, V_ErrorLog& log,
                                                     V_ErrorLog& folgeLog) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  V_GlasProdukt* arbeit = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  // The list must hold four panes and three cavities in turn, panes at the even positions. This is
  // checked for all seven before the first change, so a malformed list leaves the working product
  // untouched.
  if (arbeit == nullptr || schichten.GetCount() != 7) return false;
  for (int pos = 0; pos < 7; ++pos) {
    // The casts give both branches of the conditional one common type, since panes and cavities
    // are different classes.
    if ((pos % 2 == 0 ? static_cast<const void*>(schichten.GetScheibeAt(pos))
                      : static_cast<const void*>(schichten.GetSZRAt(pos))) == nullptr) {
      return false;
    }
  }
  const V_GlasRequestProdukt& r = *m_request;
  const bool glas[] = {r.GetFolgeProduktChangedState_Glas1(), r.GetFolgeProduktChangedState_Glas2(),
                       r.GetFolgeProduktChangedState_Glas3(), r.GetFolgeProduktChangedState_Glas4()};
  const int aufbau = service->GetProduktAufbauArt();
  for (int nummer = 1; nummer <= V_GlasProdukt::kAnzahlScheiben; ++nummer) {
    // For pane 3 the marker is glas[2] and the source lies at position 4; the cavity behind it is
    // at position 5.
    if (glas[nummer - 1] &&
        !TakeFolgeScheibe(schichten.GetScheibeAt(2 * nummer - 2), arbeit->GetScheibe(nummer), log, folgeLog)) {
      return false;
    }
    // The last pane has no cavity behind it. With build type 2 the walk is pane 1, cavity 1, pane
    // 2, end; layers further back are not touched even when marked. A build type outside 1 to 4
    // ends at pane 4.
    if (nummer == aufbau || nummer == V_GlasProdukt::kAnzahlScheiben) return true;
    V_GlasProduktSZR* szr = arbeit->GetSZR(nummer);
    // A changed gas is taken from the layer list. If only the seal changed, the cavity's gas stays
    // but has to suit the new seal, since a seal permits certain gas kinds only.
    if (r.GetFolgeProduktChangedState_Gasfuellung()) {
      if (!TakeFolgeGasFuellung(schichten.GetSZRAt(2 * nummer - 1), szr, log)) return false;
    } else if (r.GetFolgeProduktChangedState_Sekundaerdichtung()) {
      if (!CheckGasFuellung(szr, log)) return false;
    }
    // Independent of the gas: a new spacer may not come in the cavity's present thickness, so it
    // is fitted to the spacer's list.
    if (r.GetFolgeProduktChangedState_Abstandshalter() && !TakeFolgeSZRDicke(abstandshalter, szr, log, folgeLog)) {
      return false;
    }
  }
  return true;
}

// Takes the glass and its turned state from the source but not its thickness: the target keeps its
// own thickness as far as the new glass offers it, because that is the one chosen for the
// follow-up product.
bool V_GlasProduktDataControler::TakeFolgeScheibe(const V_GlasProduktScheibe* quelle, V_GlasProduktScheibe* ziel,
                                                  V_ErrorLog& log, V_ErrorLog& folgeLog) {
  if (quelle == nullptr || ziel == nullptr) return false;
  const V_GlasGlas* glas = quelle->GetIDGlas().IsValid() && m_supplier != nullptr
                               ? m_supplier->GetGlas(quelle->GetIDGlas(), false)
                               : nullptr;
  if (glas == nullptr) {
    log.AddText(glas_meldung::Text(L"GLAS_ERR_GLAS_NOT_FOUND", V_StringParam_List(V_LStringW())));
    return false;
  }
  // Written before the thickness is checked, so a false result below leaves the new glass with the
  // old thickness.
  ziel->SetIDGlas(quelle->GetIDGlas());
  ziel->SetGedreht(quelle->IsGedreht());
  const V_GlasDickeListe& liste = glas->GetDickeListe();
  if (liste.GetElementByDicke(ziel->GetDicke()) != nullptr) return true;
  // A target of 5.0 with a glass offered in 4.0 and 6.0 becomes 6.0, the thicker of two equally
  // near entries.
  const V_GlasDicke* naechste = Naechste(liste, ziel->GetDicke());
  // Null means that the glass has no thickness at all, as Naechste finds an entry in any list that
  // is not empty.
  if (naechste == nullptr) {
    glas_meldung::InBeideLogs(
        log, folgeLog,
        glas_meldung::Text(L"GLAS_ERR_GLASDICKE_NOT_FOUND",
                           V_StringParam_List(glas_meldung::Zahl(ziel->GetDicke(), 1), glas->GetKurzBez())));
    return false;
  }
  ziel->SetDicke(naechste->GetDicke());
  return true;
}

namespace {

// The filling of that kid is found and of a gas kind the seal permits.
bool Erlaubt(V_GlasDataSupplier& supplier, const V_GlasSekundaerDichtung& dichtung, const V_ID& gas) {
  // An invalid or unknown gas counts as not permitted. The comparison uses the base of the gas
  // kind, not the kid of the filling.
  const V_GlasGasFuellung* fuellung = gas.IsValid() ? supplier.GetGasFuellung(gas, false) : nullptr;
  return fuellung != nullptr && dichtung.GetGasarten().Contains(fuellung->GetIDGasartBasis());
}

}  // namespace

// Tries the source's gas first and then the gas the cavity already has. Only when the seal permits
// neither does it fail.
bool V_GlasProduktDataControler::TakeFolgeGasFuellung(const V_GlasProduktSZR* quelle, V_GlasProduktSZR* ziel,
                                                      V_ErrorLog& log) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  if (service == nullptr || quelle == nullptr || ziel == nullptr || m_supplier == nullptr) return false;
  const V_GlasGasFuellung* gas =
      quelle->GetIDGasFuellung().IsValid() ? m_supplier->GetGasFuellung(quelle->GetIDGasFuellung(), false) : nullptr;
  if (gas == nullptr) return Fehlt(log, L"GLAS_ERR_GASFUELLUNG_NOT_FOUND");
  // The seal is read from the service product, where BuildRandverbund has already placed a changed
  // one, and not from the stored product.
  const V_GlasSekundaerDichtung* dichtung = m_supplier->GetSekundaerDichtung(service->GetKidSekundaerDichtung(), false);
  if (dichtung == nullptr) return Fehlt(log, L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND");
  if (dichtung->GetGasarten().Contains(gas->GetIDGasartBasis())) {
    ziel->SetIDGasFuellung(quelle->GetIDGasFuellung());
    return true;
  }
  // The cavity keeps its present gas in place of the wanted one; this counts as success and adds
  // no text to the log.
  if (Erlaubt(*m_supplier, *dichtung, ziel->GetIDGasFuellung())) return true;
  return Fehlt(log, L"GLAS_ERR_GASFUELLUNG_NOT_FOUND");
}

// Used when the seal changed but the gas did not. The cavity's gas stays if the seal permits it,
// else the stored product's gas replaces it, else the check fails.
bool V_GlasProduktDataControler::CheckGasFuellung(V_GlasProduktSZR* ziel, V_ErrorLog& log) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* gespeichert = service != nullptr ? service->GetProdukt() : nullptr;
  if (gespeichert == nullptr || ziel == nullptr || m_supplier == nullptr) return false;
  const V_GlasGasFuellung* gas =
      ziel->GetIDGasFuellung().IsValid() ? m_supplier->GetGasFuellung(ziel->GetIDGasFuellung(), false) : nullptr;
  // A gas that cannot be found fails at once; the stored product's gas is tried only for a known
  // gas that the seal does not permit.
  if (gas == nullptr) return Fehlt(log, L"GLAS_ERR_GASFUELLUNG_NOT_FOUND");
  const V_GlasSekundaerDichtung* dichtung = m_supplier->GetSekundaerDichtung(service->GetKidSekundaerDichtung(), false);
  if (dichtung == nullptr) return Fehlt(log, L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND");
  if (dichtung->GetGasarten().Contains(gas->GetIDGasartBasis())) return true;
  // The stored product's gas (that of its cavity 1) when the seal permits it.
  const V_ID& ersatz = gespeichert->GetSZR(1)->GetIDGasFuellung();
  // Cavity 1 supplies the replacement for whichever cavity is being checked.
  if (Erlaubt(*m_supplier, *dichtung, ersatz)) {
    ziel->SetIDGasFuellung(ersatz);
    return true;
  }
  return Fehlt(log, L"GLAS_ERR_GASFUELLUNG_NOT_FOUND");
}

// The counterpart of TakeFolgeScheibe for a cavity: the thickness stays when the spacer offers it,
// else the nearest one is taken. A cavity of 14.0 with a spacer offered in 12.0 and 16.0 becomes
// 16.0.
bool V_GlasProduktDataControler::TakeFolgeSZRDicke(const V_ID& abstandshalter, V_GlasProduktSZR* ziel, V_ErrorLog& log,
                                                   V_ErrorLog& folgeLog) {
  if (ziel == nullptr) return false;
  const V_GlasAbstandshalter* ah =
      m_supplier != nullptr ? m_supplier->GetAbstandshalter(abstandshalter, false) : nullptr;
  if (ah == nullptr) return Fehlt(log, L"GLAS_ERR_ABSTHALTER_NOT_FOUND");
  const V_GlasSZRDickeListe& liste = ah->GetSZRDickeListe();
  if (liste.GetElementByDicke(ziel->GetDicke()) != nullptr) return true;
  const V_GlasSZRDicke* naechste = Naechste(liste, ziel->GetDicke());
  // Reached only for a spacer without thicknesses; the text goes to both logs.
  if (naechste == nullptr) {
    glas_meldung::InBeideLogs(
        log, folgeLog,
        glas_meldung::Text(L"GLAS_ERR_GLASSZRDICKE_NOT_FOUND",
                           V_StringParam_List(glas_meldung::Zahl(ziel->GetDicke(), 1), ah->GetKurzBez())));
    return false;
  }
  ziel->SetDicke(naechste->GetDicke());
  return true;
}

// Copies each edge seal value that is not marked as multiple to the service product, and works out
// along the way whether the edge seal departs from the stored spacer and seal in their standard
// form. Without a multi edge seal nothing is written and the request's flag keeps its value.
bool V_GlasProduktDataControler::TakeMultiRandverbund(V_GlasServiceProdukt* ziel) {
  const V_GlasProdukt* gespeichert = ziel != nullptr ? ziel->GetProdukt() : nullptr;
  if (gespeichert == nullptr || m_request == nullptr) return false;
  const V_GlasMultiRandverbund& m = m_request->GetMultiRandverbund();
  if (!m.IsVorhanden()) return true;
  // Once true it stays true: later parts only raise it, and the lookups that merely serve the
  // comparison are then skipped.
  bool changed = false;
  if (!m.IsAbstandshalterMultiple()) {
    ziel->SetKidAbstandshalter(m.GetKidAbstandshalter());
    ziel->SetKeyAbstandshalter(m.GetKeyAbstandshalter());
    changed = m.GetKidAbstandshalter() != gespeichert->GetIDAbstandshalter();
  }
  if (!m.IsAbstandshalterFarbeMultiple()) {
    ziel->SetKidAbstandshalterFarbe(m.GetKidAbstandshalterFarbe());
    ziel->SetKeyAbstandshalterFarbe(m.GetKeyAbstandshalterFarbe());
    // The spacer is the one just written or, if the spacers are multiple, the one earlier steps
    // left in the service product.
    const V_GlasAbstandshalter* ah = !changed && m_supplier != nullptr
                                         ? m_supplier->GetAbstandshalter(ziel->GetKidAbstandshalter(), false)
                                         : nullptr;
    const V_GlasSZRFarbe* standard =
        ah != nullptr ? ah->GetSZRFarbeListe().GetElementByKid(ah->GetIDAbstHalterFarbBasis()) : nullptr;
    // A colour counts as a change only when the standard colour is found and differs; a missing
    // spacer or list entry leaves the flag as it was.
    if (standard != nullptr && standard->GetKid() != m.GetKidAbstandshalterFarbe()) changed = true;
  }
  if (!m.IsSekundaerDichtungMultiple()) {
    ziel->SetKidSekundaerDichtung(m.GetKidSekundaerDichtung());
    ziel->SetKeySekundaerDichtung(m.GetKeySekundaerDichtung());
    if (!changed) changed = m.GetKidSekundaerDichtung() != gespeichert->GetIDSekundaerDichtung();
  }
  if (!m.IsDichtungsAusfuehrungMultiple()) {
    ziel->SetKidDichtungsAusfuehrung(m.GetKidDichtungsAusfuehrung());
    ziel->SetKeyDichtungsAusfuehrung(m.GetKeyDichtungsAusfuehrung());
    const V_GlasSekundaerDichtung* sd = !changed && m_supplier != nullptr
                                            ? m_supplier->GetSekundaerDichtung(ziel->GetKidSekundaerDichtung(), false)
                                            : nullptr;
    const V_GlasDichtungZuschlag* standard =
        sd != nullptr ? sd->GetDichtungZuschlagListe().GetElementByKid(sd->GetIDStandardDichtungZuschlag()) : nullptr;
    // Same rule as for the colour, measured against the seal's standard execution.
    if (standard != nullptr && standard->GetKid() != m.GetKidDichtungsAusfuehrung()) changed = true;
  }
  if (!m.IsDruckausgleichMultiple()) {
    ziel->SetDruckausgleich(m.IsDruckausgleich());
    // Pressure equalisation switched on counts as a change by itself; switched off it never does,
    // as the standard form is without it.
    if (m.IsDruckausgleich()) changed = true;
  }
  // Overwrites the flag in both directions: the stored spacer and seal with standard colour and
  // execution and no pressure equalisation set it to false, even if it was true before.
  m_request->SetRandverbundChanged(changed);
  return true;
}
