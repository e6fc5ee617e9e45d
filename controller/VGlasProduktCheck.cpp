// The check and completion of a product request: which components differ from the stored product,
// the size checks, the completion of the working product, the search for a stored product of the
// resulting build-up, and the checks after the change record (edge colouring, product rules).
#include <memory>

#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktDataControler.h"
#include "controller/VGlasProduktMeldungen.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "supply/VGlasDataSupplier.h"

// Runs the request through its stages in a fixed order: compare the components, check the working
// product's size limits, complete the service product, check the layer limits, then search for a
// stored product. A special permission lets the two size checks fail without ending the run; a
// failed comparison or completion ends it in any case. False at once unless the request holds a
// service product with both a working and a stored product.
bool V_GlasProduktDataControler::CheckProdukt(const V_GlasLieferant* /*lieferant*/, V_Error& error, V_ErrorLog& log,
                                              V_ErrorLog& folgeLog) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  if (service == nullptr || service->GetArbeitsProdukt() == nullptr || service->GetProdukt() == nullptr) return false;
  const bool erlaubnis = m_request->HasSondererlaubnis();
  // Has to come before the completion below: it compares a copy of the service product with the
  // stored one and marks the differences on the request, while the service product itself still
  // holds its old components.
  if (!CheckFolgeKomponenten(error)) return false;
  if (CheckArbeitsProduktMassgrenzen(true, log, folgeLog) == nullptr && !erlaubnis) return false;
  // A follow-up product is built anew; otherwise the requested kids and keys are written straight
  // into the service product, which is what the null target means.
  const bool vervollstaendigt =
      m_request->IsFolgeProdukt() ? BuildServiceProdukt(log, folgeLog) : TakeComponentKeys(error, nullptr);
  if (!vervollstaendigt) return false;
  // Set by the layer check when it alters a thickness. Such a change calls for a new search even
  // when the request is no follow-up product.
  bool dickeGeaendert = false;
  if (!CheckScheibenaufbauMassgrenzen(true, dickeGeaendert, service->GetArbeitsProdukt(), log, folgeLog) &&
      !erlaubnis) {
    return false;
  }
  if (m_request->IsFolgeProdukt() || dickeGeaendert) {
    // With the special permission no stored product is looked for, so the technical values count
    // as out of date without further test.
    if (erlaubnis) {
      m_request->SetTechWerteOutOfDate(true);
    } else {
      bool found = false;
      if (!FindValidProdukt(service->GetProdukt(), found, log, folgeLog)) return false;
      // A stored product of this build-up brings its own values, so they are out of date only when
      // none was found. Finding none is no failure: the check still answers true.
      m_request->SetTechWerteOutOfDate(!found);
    }
  }
  return true;
}

// Marks on the request each component in which the requested product departs from the stored one.
// States are only set here, never cleared, and those set before an error return stay set. True
// means that the comparison was carried out, not that nothing differs.
bool V_GlasProduktDataControler::CheckFolgeKomponenten(V_Error& error) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* referenz = service != nullptr ? service->GetProdukt() : nullptr;
  if (referenz == nullptr || m_supplier == nullptr) return false;
  // The requested components go into a copy, so the comparison leaves the service product as it
  // was.
  const std::unique_ptr<V_GlasServiceProdukt> kopie(service->CreateCopy());
  if (!TakeComponentKeys(error, kopie.get())) return false;
  const V_GlasProdukt* arbeit = kopie->GetArbeitsProdukt();
  if (arbeit == nullptr) return false;
  // A variant without a follow-up product of its own is compared with its template.
  if (referenz->IsVariante() && !referenz->GetIDFolgeProdukt().IsValid()) {
    const V_GlasProduktVariante* variante = m_supplier->GetProduktVariante(referenz->GetKid(), false);
    // A variant is resolved to its template before anything is compared, so every test below, the
    // pane count included, uses the template's values.
    referenz = variante != nullptr ? m_supplier->GetGlasProdukt(variante->GetIDProduktVorlage(), false) : nullptr;
    if (referenz == nullptr) return false;
  }
  V_GlasRequestProdukt& r = *m_request;
  const int aufbau = referenz->GetProduktAufbauArt();
  // Build-up 1 has a single pane and therefore no spacer or seal to look up; without this test
  // such a product would end in the spacer error.
  if (aufbau != 1) {
    const V_GlasAbstandshalter* ah = m_supplier->GetAbstandshalter(referenz->GetIDAbstandshalter(), false);
    if (ah == nullptr) {
      error.AddTailErrKey(L"GLAS_ERR_ABSTHALTER_NOT_FOUND", V_LStringW());
      return false;
    }
    // Pressure equalisation counts as a spacer change even when the spacer kid is the same.
    if (kopie->GetKidAbstandshalter() != referenz->GetIDAbstandshalter() || kopie->IsDruckausgleich()) {
      r.SetFolgeProduktChangedState(V_GlasRequestProdukt::kFolgeAbstandshalter);
    }
    // A colour counts only when one is given, and is measured against the base colour of the
    // stored product's spacer, not against a colour of the product.
    if (kopie->GetKidAbstandshalterFarbe().IsValid() &&
        kopie->GetKidAbstandshalterFarbe() != ah->GetIDAbstHalterFarbBasis()) {
      r.SetFolgeProduktChangedState(V_GlasRequestProdukt::kFolgeAbstandshalterFarbe);
    }
    const V_GlasSekundaerDichtung* sd = m_supplier->GetSekundaerDichtung(referenz->GetIDSekundaerDichtung(), false);
    if (sd == nullptr) {
      error.AddTailErrKey(L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND", V_LStringW());
      return false;
    }
    if (kopie->GetKidSekundaerDichtung() != referenz->GetIDSekundaerDichtung()) {
      r.SetFolgeProduktChangedState(V_GlasRequestProdukt::kFolgeSekundaerdichtung);
    }
    // Same pattern as the spacer colour: no execution given means no change, and the standard one
    // of the stored seal is the reference.
    if (kopie->GetKidDichtungsAusfuehrung().IsValid() &&
        kopie->GetKidDichtungsAusfuehrung() != sd->GetIDStandardDichtungZuschlag()) {
      r.SetFolgeProduktChangedState(V_GlasRequestProdukt::kFolgeRueckenabdeckung);
    }
    if (r.HasStufenglas()) {
      const V_ID& stufe = referenz->GetIDStufenVerbund();
      const V_ID& rand = referenz->GetIDRandeinfaerbung();
      const V_ID& kante = referenz->GetIDKantenbearbeitung();
      // A stepped-glass part is compared only when the stored product names it and the supplier
      // still finds it; a part that the stored product lacks sets no state.
      const bool geaendert[] = {
          stufe.IsValid() && m_supplier->GetGlasStufenVerbund(stufe, false) != nullptr &&
              kopie->GetKidGlasStufenVerbund() != stufe,
          rand.IsValid() && m_supplier->GetRandeinfaerbungen(rand, false) != nullptr &&
              kopie->GetKidRandeinfaerbung() != rand,
          kante.IsValid() && m_supplier->GetKantenbearbeitungen(kante, false) != nullptr &&
              kopie->GetKidKantenbearbeitung() != kante,
      };
      for (bool g : geaendert) {
        if (g) r.SetFolgeProduktChangedState(V_GlasRequestProdukt::kFolgeRueckenabdeckung);
      }
    }
  }
  // The build-up kind doubles as the number of panes. Glass and turning are compared; a different
  // thickness alone sets no state here.
  for (int nummer = 1; nummer <= aufbau && nummer <= V_GlasProdukt::kAnzahlScheiben; ++nummer) {
    const V_GlasProduktScheibe* neu = arbeit->GetScheibe(nummer);
    const V_GlasProduktScheibe* alt = referenz->GetScheibe(nummer);
    if (neu->GetIDGlas() != alt->GetIDGlas() || neu->IsGedreht() != alt->IsGedreht()) {
      // Pane 1 shifts by 0, pane 3 by 2, so the glass states must be consecutive bits in pane
      // order.
      r.SetFolgeProduktChangedState(V_GlasRequestProdukt::kFolgeGlas1 << (nummer - 1));
    }
  }
  // Only the gas of cavity 1 takes part in the comparison.
  if (arbeit->GetSZR(1)->GetIDGasFuellung() != referenz->GetSZR(1)->GetIDGasFuellung()) {
    r.SetFolgeProduktChangedState(V_GlasRequestProdukt::kFolgeGasfuellung);
  }
  return true;
}

// Writes the requested components into a service product: the given target, or the request's own
// one when the target is null. Each of the three groups is taken only when the request reports it
// changed, and the multiple edge seal is handled last, on the finished target.
bool V_GlasProduktDataControler::TakeComponentKeys(V_Error& error, V_GlasServiceProdukt* ziel) {
  if (m_request == nullptr || m_request->GetServiceProdukt() == nullptr) return false;
  if (ziel == nullptr) ziel = m_request->GetServiceProdukt();
  const V_GlasRequestProdukt& r = *m_request;
  using K = V_GlasKomponentenWahl::Komponente;
  const auto take = [&](K komponente) {
    // An invalid kid means that the component was not requested, so the target keeps both its kid
    // and its key. The two are set together so that they keep naming the same component.
    if (!r.GetKid(komponente).IsValid()) return;
    ziel->SetKid(komponente, r.GetKid(komponente));
    ziel->SetKey(komponente, r.GetKey(komponente));
  };
  if (r.IsRandverbundChanged()) {
    for (K k : {K::kAbstandshalter, K::kAbstandshalterFarbe, K::kSekundaerDichtung, K::kDichtungsAusfuehrung}) take(k);
    // Has no unset state, so it is taken over whenever the edge seal changed, a false included.
    ziel->SetDruckausgleich(r.IsDruckausgleich());
  }
  if (r.HasStufenglas() && r.IsStufenglasChanged()) {
    for (K k : {K::kGlasStufenVerbund, K::kRandeinfaerbung, K::kKantenbearbeitung}) take(k);
  }
  if (r.IsScheibenaufbauChanged()) {
    V_GlasProdukt* arbeit = ziel->GetArbeitsProdukt();
    if (arbeit == nullptr) return false;
    // Technical values and properties are replaced as a whole, unlike the layers below, where
    // missing values leave the target's own in place.
    arbeit->GetTechnischeWerte() = r.GetTechnischeWerte();
    arbeit->GetEigenschaften() = r.GetEigenschaften();
    // The pane count comes from the stored product; without one the target is treated as a single
    // pane.
    const int aufbau = ziel->GetProdukt() != nullptr ? static_cast<int>(ziel->GetProdukt()->GetProduktAufbauArt()) : 1;
    for (int nummer = 1; nummer <= V_GlasProdukt::kAnzahlScheiben; ++nummer) {
      TakeScheibeWerte(*r.GetScheibe(nummer), *arbeit->GetScheibe(nummer), error);
      // Leaves between pane and cavity, because n panes enclose n - 1 cavities. Build-up 3 takes
      // pane 1, cavity 1, pane 2, cavity 2, pane 3 and stops; the second condition keeps the loop
      // from asking for a cavity behind the last possible pane.
      if (nummer == aufbau || nummer == V_GlasProdukt::kAnzahlScheiben) break;
      TakeSZRWerte(*r.GetSZR(nummer), *arbeit->GetSZR(nummer), error);
    }
  }
  return TakeMultiRandverbund(ziel);
}

bool V_GlasProduktDataControler::TakeScheibeWerte(const V_GlasProduktScheibe& quelle, V_GlasProduktScheibe& ziel,
                                                  V_Error& /*error*/) {
  // An invalid glass kid or a thickness of 0 or less means not given. A pane with no glass and
  // thickness 6.0 thus keeps its old glass and becomes 6.0 thick, while the turned flag is always
  // taken.
  if (quelle.GetIDGlas().IsValid()) ziel.SetIDGlas(quelle.GetIDGlas());
  ziel.SetGedreht(quelle.IsGedreht());
  if (quelle.GetDicke() > 0.0) ziel.SetDicke(quelle.GetDicke());
  return true;
}

bool V_GlasProduktDataControler::TakeSZRWerte(const V_GlasProduktSZR& quelle, V_GlasProduktSZR& ziel,
                                              V_Error& /*error*/) {
  // The same rule as for a pane: an invalid gas kid or a thickness that is not positive leaves the
  // target's value.
  if (quelle.GetIDGasFuellung().IsValid()) ziel.SetIDGasFuellung(quelle.GetIDGasFuellung());
  if (quelle.GetDicke() > 0.0) ziel.SetDicke(quelle.GetDicke());
  return true;
}

namespace {

// A probe of the product's class and identity with its seven layers, the given spacer and seal:
// what the search for a stored product of that build-up compares. Null for a class the product
// list does not know.
std::unique_ptr<V_GlasProdukt> Probe(const V_GlasProdukt& produkt, const V_ID& abstandshalter, const V_ID& dichtung) {
  std::unique_ptr<V_GlasProdukt> probe = V_GlasProduktListe::CreateItemByClassName(produkt.ClassName());
  if (probe == nullptr) return nullptr;
  probe->SetAktiv(true);
  probe->SetIDLieferant(produkt.GetIDLieferant());
  probe->SetProduktAufbauArt(produkt.GetProduktAufbauArt());
  probe->SetIDAbstandshalter(abstandshalter);
  probe->SetIDSekundaerDichtung(dichtung);
  // Layers are copied whatever the build-up kind is. There is one cavity fewer than panes, hence
  // the inner test in the last round.
  for (int nummer = 1; nummer <= V_GlasProdukt::kAnzahlScheiben; ++nummer) {
    probe->GetScheibe(nummer)->CopyData(produkt.GetScheibe(nummer));
    if (nummer <= V_GlasProdukt::kAnzahlSZR) probe->GetSZR(nummer)->CopyData(produkt.GetSZR(nummer));
  }
  return probe;
}

}  // namespace

// Looks for a stored product with the working product's layers, spacer and seal. The return value
// tells whether the check may go on, found whether such a product exists: true with found false is
// the ordinary case of an unknown build-up.
bool V_GlasProduktDataControler::FindValidProdukt(const V_GlasProdukt* /*produkt*/, bool& found, V_ErrorLog& log,
                                                  V_ErrorLog& folgeLog) {
  found = false;
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* arbeit = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  if (arbeit == nullptr || m_supplier == nullptr) return false;
  const std::unique_ptr<V_GlasProdukt> probe =
      Probe(*arbeit, arbeit->GetIDAbstandshalter(), arbeit->GetIDSekundaerDichtung());
  if (probe == nullptr) return false;
  const V_GlasProdukt* gefunden = m_supplier->GetGlasProduktByAufbau(probe.get(), false);
  if (gefunden == nullptr) return true;
  found = true;
  // The hit is the working product itself, so nothing is exchanged and no limit is checked again.
  if (gefunden->GetKid() == arbeit->GetKid()) return true;
  // The found product takes the place of the working product, which is then no follow-up product
  // any more. The size limits are checked after the exchange because they must hold for the new
  // one, and the follow-up flag is read again after that check.
  service->SetArbeitsProdukt(gefunden);
  m_request->SetFolgeProdukt(false);
  if (CheckArbeitsProduktMassgrenzen(false, log, folgeLog) != nullptr && !m_request->IsFolgeProdukt()) return true;
  glas_meldung::InBeideLogs(log, folgeLog, glas_meldung::Text(L"GLAS_ERR_NO_VALID_PRODUKT_FOUND"));
  return false;
}

// Exchanges the working product for another stored one with the requested spacer and seal. True
// only when an exchange took place; with no hit, or a hit on the same kid, the request and the
// fields stay unchanged.
bool V_GlasProduktDataControler::CreateProduktByClassName(V_Error& /*error*/) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* arbeit = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  if (arbeit == nullptr || m_supplier == nullptr) return false;
  const V_ID& ah = m_request->GetKidAbstandshalter();
  const V_ID& sd = m_request->GetKidSekundaerDichtung();
  // Spacer and seal fall back separately: a request naming only a spacer is searched with that
  // spacer and the working product's seal.
  const std::unique_ptr<V_GlasProdukt> probe = Probe(*arbeit, ah.IsValid() ? ah : arbeit->GetIDAbstandshalter(),
                                                     sd.IsValid() ? sd : arbeit->GetIDSekundaerDichtung());
  const V_GlasProdukt* gefunden = probe != nullptr ? m_supplier->GetGlasProduktByAufbau(probe.get(), false) : nullptr;
  if (gefunden == nullptr || gefunden->GetKid() == arbeit->GetKid()) return false;
  m_randVariante = 4;
  m_produktKurzBez = gefunden->GetKurzBez();
  service->SetArbeitsProdukt(gefunden);
  m_request->SetFolgeProdukt(false);
  return true;
}

namespace {

// The glass is of the kind that code names.
bool IstGlasArt(const V_GlasGlas& glas, int code) {
  switch (code) {
    case 1: return glas.IsEinfachGlas();
    case 2: return glas.IsEinfachESGlas();
    case 3: return glas.IsOrnamentGlas();
    case 4: return glas.IsOrnamentESGlas();
    case 5: return glas.IsVerbundGlas();
    case 6: return glas.IsOrnamentVerbundGlas();
    // An unknown code matches no glass, so a list entry carrying it can never permit one.
    default: return false;
  }
}

// The validators of the working product's rule (the first or the external list) through the
// check-up controller, in the current language; their own errors are dropped.
bool CheckRegeln(V_GlasProduktDataControler& c, V_ErrorLog& log, bool extern_) {
  const V_GlasRequestProdukt* request = c.GetRequestProdukt();
  const V_GlasServiceProdukt* service = request != nullptr ? request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* arbeit = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  V_GlasProduktCheckUpControler* checkUp = c.GetCheckUpControler();
  if (arbeit == nullptr || checkUp == nullptr) return false;
  // Without rules the check counts as passed, and the check-up controller is not called.
  if (arbeit->GetProduktRegeln().IsEmpty()) return true;
  // A local copy is needed because the check-up takes the language by reference and may fill it
  // in.
  V_LStringW language = VGetLanguageSettings()->GetCurrentLanguage();
  V_Error verworfen;
  return extern_ ? checkUp->CheckProduktRegelExtern(language, &log, verworfen)
                 : checkUp->CheckProduktRegel(language, &log, verworfen);
}

}  // namespace

// Checks that the glass of the stepped pane is of a kind the edge colouring permits. A glass that
// is not permitted shows only as an entry in the log; false is kept for a missing working product
// or check-up controller.
bool V_GlasProduktDataControler::CheckRandeinfaerbung(V_ErrorLog& log) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* arbeit = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  if (arbeit == nullptr || m_checkUp == nullptr) return false;
  // A single pane, no stepped glass or no edge colouring leaves nothing to check.
  if (arbeit->GetProduktAufbauArt() == 1 || !m_request->HasStufenglas() || !arbeit->GetIDRandeinfaerbung().IsValid() ||
      m_supplier == nullptr) {
    return true;
  }
  const V_GlasRandeinfaerbungen* rand = m_supplier->GetRandeinfaerbungen(arbeit->GetIDRandeinfaerbung(), false);
  if (rand == nullptr) return true;
  // The stepped pane by the step form: 2 pane 2, 4 to 8 pane 3, 10 to 20 pane 4 (even forms), each on
  // the inner side; any other form pane 1 on the outer side.
  const int form = m_request->GetGlasStufenForm();
  // Form 12 gives pane 4 and form 6 pane 3, while an odd form such as 7 stays at pane 1.
  int nummer = 1;
  if (form == 2) {
    nummer = 2;
  } else if (form == 4 || form == 6 || form == 8) {
    nummer = 3;
  } else if (form >= 10 && form <= 20 && form % 2 == 0) {
    nummer = 4;
  }
  const V_GlasProduktScheibe* scheibe = arbeit->GetScheibe(nummer);
  const V_GlasGlas* glas = m_supplier->GetGlas(scheibe->GetIDGlas(), false);
  const V_GlasBasisGlasArtListe& arten = rand->GetBasisGlasArtListe();
  // One permitted kind that fits is enough. A glass the supplier does not find skips the loop and
  // ends in the log entry, as does an empty list.
  for (int i = 0; glas != nullptr && i < arten.GetCount(); ++i) {
    const V_GlasBasisGlasArt* art = arten.GetElementByIdx(i);
    if (art->IsErlaubt() && IstGlasArt(*glas, art->GetGlasArt())) return true;
  }
  log.AddText(glas_meldung::Text(nummer == 1 ? L"GLAS_ERR_GLAS_A_RANDEINFAERBUNG_INVALID"
                                             : L"GLAS_ERR_GLAS_I_RANDEINFAERBUNG_INVALID"));
  return true;
}

bool V_GlasProduktDataControler::CheckProduktRegel(V_ErrorLog& log) { return CheckRegeln(*this, log, false); }

bool V_GlasProduktDataControler::CheckProduktRegelExtern(V_ErrorLog& log) { return CheckRegeln(*this, log, true); }
