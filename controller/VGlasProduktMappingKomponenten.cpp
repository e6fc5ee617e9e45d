// The components of a standard-glass mapping's replacement record put into the working copy.
#include "controller/VGlasProduktMappingControler.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktReplacement.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "supply/VGlasDataSupplier.h"

bool V_GlasProduktMappingControler::MapProduktKomponenten(V_GlasProdukt* produktPtr,
                                                          const V_GlasProduktReplacement* replacementPtr,
                                                          const V_LStringW& lieferantKurzBez, V_ErrorLog& log) const {
  if (produktPtr == nullptr || replacementPtr == nullptr) return true;
  V_GlasProdukt& produkt = *produktPtr;
  const V_GlasProduktReplacement& replacement = *replacementPtr;
  V_Error gesammelt;
  // Set before the first key is added, so that the missing parts gather in this one error.
  gesammelt.SetSammelModus(true);
  const V_ID& lieferant = produkt.GetIDLieferant();
  const auto fehlt = [&](const wchar_t* key, const V_LStringW& kurzBez) {
    gesammelt.AddTailErrKey(key, lieferantKurzBez, kurzBez);
  };
  // Id, thickness and turned state are written together, and just when the glass is found;
  // otherwise the pane keeps what the working copy had and the key is noted.
  const auto scheibe = [&](int n) {
    const V_LStringW& key = replacement.GetScheibeKey(n);
    if (const V_GlasGlas* glas = m_supplier->GetGlasByKurzBez(lieferant, key, false)) {
      V_GlasProduktScheibe* s = produkt.GetScheibe(n);
      s->SetIDGlas(glas->GetKid());
      s->SetDicke(replacement.GetScheibeDicke(n));
      s->SetGedreht(replacement.IsScheibeGedreht(n));
    } else {
      fehlt(L"GLAS_MSG_PRODUKTMAPPING_GLAS_NOTFOUND", key);
    }
  };
  const auto szr = [&](int n) {
    const V_LStringW& key = replacement.GetSZRGasFuellungKey(n);
    if (const V_GlasGasFuellung* gas = m_supplier->GetGasFuellungByKurzBez(lieferant, key, false)) {
      V_GlasProduktSZR* s = produkt.GetSZR(n);
      s->SetIDGasFuellung(gas->GetKid());
      s->SetDicke(replacement.GetSZRDicke(n));
    } else {
      fehlt(L"GLAS_MSG_PRODUKTMAPPING_GASFUELLUNG_NOTFOUND", key);
    }
  };
  const int scheiben = static_cast<int>(produkt.GetProduktAufbauArt());
  // Pane 1 has no cavity before it, so it stands outside the loop. Cavity n - 1 lies before pane
  // n: three panes give pane 1, cavity 1, pane 2, cavity 2, pane 3. The second bound keeps n
  // within the panes a product can hold.
  scheibe(1);
  for (int n = 2; n <= scheiben && n <= V_GlasProdukt::kAnzahlScheiben; ++n) {
    szr(n - 1);
    scheibe(n);
  }
  if (const V_GlasAbstandshalter* a =
          m_supplier->GetAbstandshalterByKurzBez(lieferant, replacement.GetAbstandhalterKey(), false)) {
    produkt.SetIDAbstandshalter(a->GetKid());
  } else {
    fehlt(L"GLAS_MSG_PRODUKTMAPPING_ABSTHALTER_NOTFOUND", replacement.GetAbstandhalterKey());
  }
  if (const V_GlasSekundaerDichtung* d =
          m_supplier->GetSekundaerDichtungByKurzBez(lieferant, replacement.GetSekundaerdichtungKey(), false)) {
    produkt.SetIDSekundaerDichtung(d->GetKid());
  } else {
    fehlt(L"GLAS_MSG_PRODUKTMAPPING_SEKDICHTUNG_NOTFOUND", replacement.GetSekundaerdichtungKey());
  }
  // Taken over even when a glass, gas filling, spacer or seal above was not found; a missing
  // component does not stop the rest of the record.
  produkt.GetEigenschaften() = replacement.GetEigenschaften();
  produkt.GetTechnischeWerte() = replacement.GetTechnischeWerte();
  // MapProdukt answers "with_error" by whether the log is empty, so nothing is added when every
  // component was found.
  if (!gesammelt.IsEmpty()) log.AddError(gesammelt);
  return true;
}
