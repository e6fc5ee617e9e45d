// The product mapping's steps.
#include "controller/VGlasProduktMappingControler.h"

#include "fnd/VError.h"
#include "supply/VGlasDataSupplier.h"

namespace {

// One message into the log: a V_Error with the key and its parameters.
void Meldung(V_ErrorLog& log, const wchar_t* key, const V_LStringW& p1) {
  V_Error error;
  error.AddTailErrKey(key, p1);
  log.AddError(error);
}
void Meldung(V_ErrorLog& log, const wchar_t* key, const V_LStringW& p1, const V_LStringW& p2) {
  V_Error error;
  error.AddTailErrKey(key, p1, p2);
  log.AddError(error);
}
void Meldung(V_ErrorLog& log, const wchar_t* key, const V_LStringW& p1, const V_LStringW& p2, const V_LStringW& p3) {
  V_Error error;
  error.AddTailErrKey(key, p1, p2, p3);
  log.AddError(error);
}

V_LStringW Breite(double dicke) { return MakeString(dicke, 1, true); }

// The numeric value of the build type serves as the pane count, so 3 means three panes; the pane
// and position arithmetic below rests on this.
int AnzahlScheiben(const V_GlasProdukt& produkt) { return static_cast<int>(produkt.GetProduktAufbauArt()); }

}  // namespace

V_GlasProduktMappingControler::V_GlasProduktMappingControler(IWorkSpace* workspace)
    : m_supplier(std::make_unique<V_GlasDataSupplier>(workspace)), m_workspace(workspace) {}

// Defined here and not in the header, where V_GlasDataSupplier is just forward-declared:
// unique_ptr needs the full type to delete the supplier.
V_GlasProduktMappingControler::~V_GlasProduktMappingControler() = default;

bool V_GlasProduktMappingControler::WriteErrorReply(const V_ErrorLog& log, V_ExchangeItemClass* reply) const {
  if (reply == nullptr) return true;
  reply->AddValue(L"with_error", X_Bool(true));
  auto errorlog = std::make_unique<V_ExchangeItemSequence>(L"errorlog");
  log.ToExchangeItem(*errorlog, nullptr);
  // The sequence is filled first, then release hands its raw pointer to the reply; errorlog is
  // empty from here on and must not be used again.
  reply->AddItem(errorlog.release());
  reply->AddValue(L"valid", X_Bool(false));
  reply->AddValue(L"return", X_Bool(true));
  return true;
}

// The width is both input and result. Every path returns true, so a caller learns of a substitute
// or a refusal from the changed width or from the log, not from the return value.
bool V_GlasProduktMappingControler::CheckAbstandshalterDicke(const V_GlasAbstandshalter* abstandshalter, double& dicke,
                                                              V_ErrorLog& log) {
  if (abstandshalter == nullptr) return true;
  const V_GlasSZRDickeListe& dicken = abstandshalter->GetSZRDickeListe();
  if (dicken.GetElementByDicke(dicke) != nullptr) return true;
  if (const V_GlasSZRDicke* ersatz = dicken.GetElementBySaveDicke(dicke)) {
    // Logged before the assignment below, so that the message shows the requested width next to
    // its substitute.
    Meldung(log, L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED", abstandshalter->GetKurzBez(), Breite(dicke),
            Breite(ersatz->GetDicke()));
    dicke = ersatz->GetDicke();
    return true;
  }
  Meldung(log, L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_NOTFOUND", abstandshalter->GetKurzBez(), Breite(dicke));
  // -2.0 is below zero, so the "> 0.0" tests in MapProdukt skip it and the cavity keeps the width
  // it had; the request stays valid.
  dicke = kUnbrauchbareDicke;
  return true;
}

bool V_GlasProduktMappingControler::CheckProduktAbstandshalterDicke(const V_GlasProdukt* produkt, double& dicke,
                                                                     V_ErrorLog& log) {
  const V_GlasAbstandshalter* abstandshalter =
      produkt != nullptr ? m_supplier->GetAbstandshalter(produkt->GetIDAbstandshalter(), false) : nullptr;
  // The width is untouched on this path. A null product ends up here too, without a supplier
  // lookup.
  if (abstandshalter == nullptr) return false;
  return CheckAbstandshalterDicke(abstandshalter, dicke, log);
}

// Goes from the profile number to its mapping, from there to the base spacer, and then to the
// spacer that the product's supplier has for that base. Each missing link logs its own message and
// ends the step with the product still unchanged.
bool V_GlasProduktMappingControler::MapAbstandshalter(V_GlasProdukt* produkt, int randProfil, int randFarbe,
                                                       V_ID& farbKid, double& szrAussen, double& szrInnen,
                                                       V_ErrorLog& log) {
  if (produkt == nullptr) return false;
  const V_LStringW nummer = MakeString(randProfil);
  const V_GlasMapping_Abstandhalter* mapping = m_supplier->GetMappingAbstandhalter(randProfil, false);
  if (mapping == nullptr) {
    Meldung(log, L"GLAS_MSG_MAPPING_RANDPROFIL_NOTFOUND", nummer);
    return false;
  }
  const V_GlasAbstandshalterBasis* basis = m_supplier->GetAbstandshalterBasis(mapping->GetAbstandhalter(), false);
  if (basis == nullptr) {
    Meldung(log, L"GLAS_MSG_MAPPING_SYSABSTANDSHALTER_NOTFOUND", nummer);
    return false;
  }
  const V_GlasAbstandshalter* abstandshalter =
      m_supplier->GetAbstandshalterByIds(produkt->GetIDLieferant(), basis->GetKid(), false);
  if (abstandshalter == nullptr) {
    Meldung(log, L"GLAS_MSG_MAPPING_ABSTANDSHALTER_NOTFOUND", nummer);
    return false;
  }
  // The colour is settled before the spacer is set, so an unknown colour leaves the product with
  // its old spacer. For a colour number of 0 or less the lookup is skipped and farbKid stays as it
  // came in.
  if (randFarbe > 0 && !MapProfilFarbe(abstandshalter, randFarbe, farbKid, log)) return false;
  produkt->SetIDAbstandshalter(abstandshalter->GetKid());
  // An unusable width does not fail the step: it comes back as -2.0 with a message, and the new
  // spacer stays set.
  if (szrAussen > 0.0) CheckAbstandshalterDicke(abstandshalter, szrAussen, log);
  if (szrInnen > 0.0) CheckAbstandshalterDicke(abstandshalter, szrInnen, log);
  return true;
}

bool V_GlasProduktMappingControler::MapProfilFarbe(const V_GlasAbstandshalter* abstandshalter, int randFarbe,
                                                    V_ID& farbKid, V_ErrorLog& log) {
  const V_LStringW nummer = MakeString(randFarbe);
  const V_GlasMapping_ProfilFarbe* mapping = m_supplier->GetMappingProfilFarbe(randFarbe, false);
  if (mapping == nullptr) {
    Meldung(log, L"GLAS_MSG_MAPPING_RANDPROFILFARBE_NOTFOUND", nummer);
    return false;
  }
  const V_GlasProfilFarbe* system = m_supplier->GetProfilFarbe(mapping->GetProfilFarbe(), false);
  if (system == nullptr) {
    Meldung(log, L"GLAS_MSG_MAPPING_SYSPROFILFARBE_NOTFOUND", nummer);
    return false;
  }
  // The system colour is just the search key. farbKid receives the id of the entry in the spacer's
  // own colour list, and it is written on success alone.
  const V_GlasSZRFarbe* farbe =
      abstandshalter != nullptr ? abstandshalter->GetSZRFarbeListe().GetElementByAbstHalterFarbeKid(system->GetKid())
                                : nullptr;
  if (farbe != nullptr) {
    farbKid = farbe->GetKid();
    return true;
  }
  Meldung(log, L"GLAS_MSG_MAPPING_ABSTANDSHALTERFARBE_NOTFOUND",
          abstandshalter != nullptr ? abstandshalter->GetKurzBez() : V_LStringW(), system->GetKurzBez());
  return false;
}

// Mapping, glass and thickness are checked before the first pane is written, so a false return
// leaves product and flags as they were. With an automatic position the outcome depends on earlier
// calls through the three flags, so the order in which codes are mapped matters.
bool V_GlasProduktMappingControler::MapSonderglas(V_GlasProdukt* produkt, const V_LStringW& preisliste,
                                                   const V_LStringW& sonderglas, int lage, V_ErrorLog& log) {
  if (produkt == nullptr) return false;
  const V_GlasMapping_Sonderglas* mapping = m_supplier->GetMappingSonderglas(preisliste, sonderglas, false);
  if (mapping == nullptr) {
    Meldung(log, L"GLAS_MSG_MAPPING_SONDERGLAS_NOTFOUND", preisliste, sonderglas);
    return false;
  }
  const V_GlasGlas* glas = m_supplier->GetGlas(mapping->GetGlas(), false);
  if (glas == nullptr) {
    Meldung(log, L"GLAS_MSG_MAPPING_GLAS_NOTFOUND", preisliste, sonderglas);
    return false;
  }
  if (glas->GetDickeListe().GetElementByDicke(mapping->GetGlasDicke()) == nullptr) {
    Meldung(log, L"GLAS_MSG_MAPPING_GLASDICKE_NOTFOUND", preisliste, sonderglas,
            MakeString(mapping->GetGlasDicke(), 0, true));
    return false;
  }
  const int scheiben = AnzahlScheiben(*produkt);
  if (lage == kLageAutomatisch) {
    if (scheiben == 1) {
      lage = kLageAussen;
    } else {
      switch (mapping->GetStdVerwendung()) {
        // Prefers the outer pane: while m_aussen is false the glass goes outside, and a second
        // glass of this kind goes inside.
        case 0: lage = m_aussen ? kLageInnen : kLageAussen; break;
        case 1:
          // A double unit has no middle pane, so the inner one is preferred there. With three
          // panes the first such glass takes the middle and the next goes inside.
          if (scheiben == 2) {
            lage = m_innen ? kLageAussen : kLageInnen;
          } else {
            lage = m_mitte ? kLageInnen : kLageMitte;
          }
          break;
        case 2: lage = m_innen ? kLageAussen : kLageInnen; break;
        default: return true;  // no position: nothing is placed
      }
    }
  }
  if (scheiben > 1) {
    // A glass the position does not allow is reported and placed all the same.
    const wchar_t* lageMeldung = nullptr;
    if (lage == kLageAussen && !glas->IsAussenScheibe()) lageMeldung = L"GLAS_MSG_MAPPING_GLAS_LAGEAUSSEN";
    if (lage == kLageMitte && !glas->IsMittelScheibe()) lageMeldung = L"GLAS_MSG_MAPPING_GLAS_LAGEMITTE";
    if (lage == kLageInnen && !glas->IsInnenScheibe()) lageMeldung = L"GLAS_MSG_MAPPING_GLAS_LAGEINNEN";
    if (lageMeldung != nullptr) Meldung(log, lageMeldung, preisliste, sonderglas);
  }
  // The panes of the position, by the number of panes (0: none).
  int von = 0;
  // With 0 and -1 the loop below does not run, which is what happens for a middle position on a
  // double unit.
  int bis = -1;
  if (scheiben == 1) {
    von = bis = 1;
  } else if (lage == kLageAussen) {
    von = bis = 1;
  } else if (lage == kLageInnen) {
    // Panes count from 1 on the outside, so the inner pane has the highest number, 3 in a triple
    // unit.
    von = bis = scheiben;
  } else if (lage == kLageMitte && scheiben >= 3) {
    // The middle position covers every pane between the outer and the inner one: with four panes,
    // 2 and 3 both get this glass.
    von = 2;
    bis = scheiben - 1;
  }
  for (int i = von; i <= bis; ++i) {
    if (V_GlasProduktScheibe* scheibe = produkt->GetScheibe(i)) {
      scheibe->SetIDGlas(mapping->GetGlas());
      scheibe->SetDicke(mapping->GetGlasDicke());
    }
  }
  // The flags steer the automatic placement of codes mapped after this one. A single pane counts
  // as outer whatever position was asked for.
  if (scheiben == 1 || lage == kLageAussen) {
    m_aussen = true;
  } else if (lage == kLageMitte) {
    m_mitte = true;
  } else if (lage == kLageInnen) {
    m_innen = true;
  }
  return true;
}

bool V_GlasProduktMappingControler::CompareProduktIds(const V_GlasProdukt* a, const V_GlasProdukt* b) {
  // Two null products count as equal and one null as a difference; true means "differs" here and
  // in IsProduktAufbauChanged.
  if (a == nullptr || b == nullptr) return a != b;
  return a->GetIDAbstandshalter() != b->GetIDAbstandshalter() ||
         a->GetIDSekundaerDichtung() != b->GetIDSekundaerDichtung();
}

bool V_GlasProduktMappingControler::IsProduktAufbauChanged(const V_GlasProdukt* a, const V_GlasProdukt* b) {
  if (a == nullptr || b == nullptr) return a != b;
  // Numbers start at 1, and four panes and three cavities are compared whatever the pane count.
  // Both products must return an object for each of these numbers, because the results are
  // dereferenced directly.
  for (int i = 1; i <= 4; ++i) {
    if (!a->GetScheibe(i)->Equals(*b->GetScheibe(i))) return true;
  }
  for (int i = 1; i <= 3; ++i) {
    if (!a->GetSZR(i)->Equals(*b->GetSZR(i))) return true;
  }
  return !a->GetTechnischeWerte().Equals(b->GetTechnischeWerte()) ||
         !a->GetEigenschaften().Equals(b->GetEigenschaften());
}
