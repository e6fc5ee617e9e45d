// V_EvaluateMaterial: the exchange surcharges of the panes (a pane's glass or thickness differing
// from the product template's) and the sandwich articles of sandwich panes.
#include <cmath>
#include <limits>
#include <memory>

#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "evaluation/VSandwichArtikelPreis.h"
#include "panecore/VEvaluationArtikel.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasDickeSandwich.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreis.h"

namespace {

// The supplier settings' kinds and flags, with what is missing read as 0 and unset.
struct AustauschRegel {
  int komponentenArt = 0;
  int sandwichArt = 0;
  bool glasAuswerten = false;
};

AustauschRegel RegelLesen(const V_EvaluationKonstruktionsDaten& kd) {
  AustauschRegel r;
  if (const V_GlasLieferantenEinstellungen* le = kd.GetLieferantenEinstellungen()) {
    r.komponentenArt = le->GetKomponentenZuschlagArt();
    r.sandwichArt = le->GetSandwichZuschlagArt();
    r.glasAuswerten = le->IsAAuswertungGlas();
  }
  return r;
}

// Null when the glass has no entry for this thickness or the entry is not a sandwich one, so
// callers must test it.
const V_GlasDicke_Sandwich* SandwichDicke(const V_GlasGlas& glas, double dicke) {
  return dynamic_cast<const V_GlasDicke_Sandwich*>(glas.GetDickeListe().GetElementByDicke(dicke));
}

// The size surcharge on the exchange amount S: added when the base price determination computes
// size surcharges on the exchange (mode 2) and the chosen price entry has its size-surcharge flag.
V_Currency MitGroessenZuschlag(const V_EvaluateMaterial& m, const V_EvaluationKonstruktionsDaten& kd,
                                      const V_Currency& s) {
  const V_GlasGrundPreisErmittlung* gpe = kd.GetGrundPreisErmittlung();
  if (gpe == nullptr || gpe->GetGroessenZuschlagBerechnung() != 2 || m.Preisermittlung == nullptr ||
      !m.Preisermittlung->MitGroessenZuschlag) {
    return s;
  }
  return s + V_Currency(m.GroessenZuschlagErmitteln(&gpe->GetGroessenZuschlaege(), s.ToDouble()));
}

}  // namespace

bool V_EvaluateMaterial::GlasAustauschZuschlagErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  if (in == nullptr) return false;
  const AustauschRegel regel = RegelLesen(*kd);
  for (int i = 0; i < in->Scheiben.Anzahl(); ++i) {
    const V_EvaluationScheibe* scheibe = in->Scheiben.GetElementByIdx(i);
    if (scheibe == nullptr || scheibe->Glas == nullptr || scheibe->VorlageGlas == nullptr) return false;
    const V_GlasGlas& glas = *scheibe->Glas;
    const V_GlasGlas& vorlage = *scheibe->VorlageGlas;
    // The tolerance grows with the template's thickness: at 4 it is 0.005, so 4.004 still counts
    // as unchanged and 4.01 as exchanged.
    const bool gleich = glas.GetKid() == vorlage.GetKid() &&
                        std::fabs(scheibe->VorlageDicke - scheibe->Dicke) <= (std::fabs(scheibe->VorlageDicke) + 1) * 0.001;
    if (gleich && regel.komponentenArt != 1) continue;
    const V_GlasDicke* d = glas.GetDickeListe().GetElementByDicke(scheibe->Dicke);
    if (d == nullptr) return false;
    // The entry's minimum area is the lower limit of the quantity: with a minimum of 0.5, a unit
    // of 0.3 is charged as 0.5.
    const double menge = d->GetMindestFlaeche() > IstFlaeche ? d->GetMindestFlaeche() : IstFlaeche;
    V_Currency s = ZuschlagErmitteln(d->GetZuschlag(), ZuschlagBasis, menge);
    // The ornament percentage applies to the new glass's surcharge alone, so it comes before the
    // template's is deducted: 20 at 10 percent gives 22, and 5 for the template leaves 17.
    if (glas.IsOrnamentArt() && scheibe->Ornament) {
      if (const auto* ornament = dynamic_cast<const V_GlasOrnamentGlas*>(&glas)) s = s + s * ornament->GetZuschlagSatz() / 100;
    }
    if (regel.glasAuswerten) {
      const V_GlasDicke* dT = vorlage.GetDickeListe().GetElementByDicke(scheibe->VorlageDicke);
      // The template is measured with the new glass's quantity, so that both surcharges compare
      // alike. The result turns negative, a credit, when the template's surcharge is the higher
      // one.
      if (dT != nullptr && dT->GetZuschlag() != nullptr) s = s - ZuschlagErmitteln(dT->GetZuschlag(), ZuschlagBasis, menge);
    }
    s = MitGroessenZuschlag(*this, *kd, s);
    Output.SetKalkZuschlag_Glas(Output.GetKalkZuschlag_Glas() + s);
  }
  return true;
}

bool V_EvaluateMaterial::SandwichAustauschZuschlagErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  if (in == nullptr) return false;
  const AustauschRegel regel = RegelLesen(*kd);
  for (int i = 0; i < in->Scheiben.Anzahl(); ++i) {
    const V_EvaluationScheibe* scheibe = in->Scheiben.GetElementByIdx(i);
    if (scheibe == nullptr || scheibe->Glas == nullptr || scheibe->VorlageGlas == nullptr) return false;
    const V_GlasGlas& glas = *scheibe->Glas;
    const V_GlasGlas& vorlage = *scheibe->VorlageGlas;
    if (!glas.IsSandwich()) continue;
    V_Currency s;
    auto* dS = const_cast<V_GlasDicke_Sandwich*>(SandwichDicke(glas, scheibe->Dicke));
    if (dS == nullptr) return false;
    // Runs before the test for unchanged panes, because the articles may have to be kept in Output
    // even where no surcharge follows. It fills s only when the entry's surcharge is a parts list
    // (IsStueckliste).
    if (!SandwichArtikelAuswerten(dS, s, kd->IsSandwichAuswertungsart2())) return false;
    // Sandwich panes compare their thicknesses exactly.
    const bool gleich = glas.GetKid() == vorlage.GetKid() && scheibe->Dicke == scheibe->VorlageDicke;
    if (gleich && regel.sandwichArt != 1) continue;
    const double menge = dS->GetMindestFlaeche() > IstFlaeche ? dS->GetMindestFlaeche() : IstFlaeche;
    const V_GlasZuschlag* z = dS->GetZuschlag();
    // For a parts list s already holds the sum of the articles and must not be overwritten.
    if (z == nullptr || !z->IsStueckliste()) s = ZuschlagErmitteln(z, ZuschlagBasis, menge);
    if (regel.sandwichArt == 2) {
      V_Currency t;
      auto* dT = const_cast<V_GlasDicke_Sandwich*>(SandwichDicke(vorlage, scheibe->VorlageDicke));
      if (dT != nullptr && dT->GetZuschlag() != nullptr) {
        if (dT->GetZuschlag()->IsStueckliste()) {
          // The template's articles are priced for the deduction only; keeping them would list
          // them in Output beside the articles of the pane itself.
          SandwichArtikelAuswerten(dT, t, false);
        } else {
          t = ZuschlagErmitteln(dT->GetZuschlag(), ZuschlagBasis, menge);
        }
      }
      s = s - t;
    }
    s = MitGroessenZuschlag(*this, *kd, s);
    Output.SetKalkZuschlag_Glas(Output.GetKalkZuschlag_Glas() + s);
  }
  return true;
}

// Two separate needs lead to the walk over the articles: a parts list needs their sum, and
// behalten needs them in Output. With neither, no article is fetched and summe stays as the caller
// set it.
bool V_EvaluateMaterial::SandwichArtikelAuswerten(V_GlasDicke_Sandwich* dicke, V_Currency& summe, bool behalten) {
  if (dicke == nullptr) return false;
  const bool stueckliste = dicke->GetZuschlag() != nullptr && dicke->GetZuschlag()->IsStueckliste();
  if (!behalten && !stueckliste) return true;
  const V_EvaluationInputDaten* in = V_EvaluationKonstruktionsDaten::Instance()->GetInputDaten();
  const double mass1 = in != nullptr ? in->Mass1 : 0.0;
  const double mass2 = in != nullptr ? in->Mass2 : 0.0;
  const V_GlasSandwichArtikelListe& liste = dicke->GetSandwichArtikelListe();
  for (int i = 0; i < liste.GetCount(); ++i) {
    const V_GlasSandwichArtikel* artikel = liste.GetElementByIdx(i);
    if (artikel == nullptr) continue;
    std::unique_ptr<V_EvaluationArtikel> art(LoadArtikelPreise(artikel->GetArtikelKurzBez()));
    if (art == nullptr) continue;  // the lookup's messages stay in Error
    SandwichArtikelBerechnen(*artikel, *art, mass1, mass2, Error);
    if (stueckliste) summe = summe + art->GetArtikelPreis();
    // Ownership passes to Output here, so the article's price has to be read before this step.
    if (behalten) Output.AddArtikel(std::move(art));
  }
  return true;
}

void SandwichArtikelBerechnen(const V_GlasSandwichArtikel& artikel, V_EvaluationArtikel& art, double mass1,
                              double mass2, V_Error& error) {
  // The measures cross over: Laenge1 is built from mass2 and Laenge2 from mass1. Ausrichtung 2
  // then cuts across Laenge1 and runs along Laenge2; any other value does the reverse.
  art.Laenge1 = artikel.ZugabeMass2 + mass2;
  art.Laenge2 = artikel.ZugabeMass1 + mass1;
  const double faktor = (art.Verschnittsatz + 100) / 100;
  const bool quer = artikel.Ausrichtung == 2;
  double schnitt = quer ? art.Laenge1 : art.Laenge2;
  double lauf = quer ? art.Laenge2 : art.Laenge1;
  int anzahl = artikel.Anzahl;
  if (artikel.Aufteilen) {
    // Strips across the cut length, a part strip counting as one.
    const double streifen = std::ceil(schnitt / artikel.Streifenbreite);
    if (artikel.Streifenbreite > 0.0 && streifen < static_cast<double>(std::numeric_limits<int>::max()) &&
        !std::isnan(streifen)) {
      anzahl = static_cast<int>(std::fmax(streifen, 0.0));
    } else {
      error.AddTailDetailError(L"SandwichArtikelAuswerten: article " + artikel.GetArtikelKurzBez() +
                                   L" is split without a usable strip width; its piece count is taken",
                               0);
    }
  }
  // At least one piece is charged, also when Anzahl is 0 or a negative cut length gave no strips.
  if (anzahl < 1) anzahl = 1;
  art.Aufteilen = artikel.Aufteilen;
  art.Ausrichtung = artikel.Ausrichtung;
  art.Anzahl = anzahl;
  art.Dicke = artikel.Dicke;
  art.Streifenbreite = artikel.Streifenbreite;
  art.KeinPreis = artikel.KeinPreis;
  // Scaling has to follow the strip division, whose width is unscaled. Only the local values
  // change; art.Laenge1 and art.Laenge2 keep the unscaled lengths.
  schnitt /= 1000;
  lauf /= 1000;
  const double t = artikel.Dicke / 1000;
  art.Flaeche = schnitt * lauf;
  // The unit decides which dimensions count, and values other than 2, 3 and 4 charge by the piece.
  // With unit 2, 4 pieces running 2 make 8; at a price of 10 and a Verschnittsatz of 10, a factor
  // of 1.1, they cost 88.
  double menge = anzahl;
  if (art.Mengeneinheit == 2) menge = anzahl * lauf;
  if (art.Mengeneinheit == 3) menge = anzahl * lauf * schnitt;
  if (art.Mengeneinheit == 4) menge = anzahl * lauf * schnitt * t;
  // With KeinPreis no price is set here, yet sizes, area and piece count are already filled in.
  if (!artikel.KeinPreis) art.SetArtikelPreis(art.GetPreis() * (menge * faktor));
}
