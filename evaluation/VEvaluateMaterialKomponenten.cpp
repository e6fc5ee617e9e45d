// V_EvaluateMaterial: the surcharges of spacer, gas filling, secondary seal and pressure
// equalisation, each against the product template's component, and of the steps of a stepped glass.
#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasSekundaerDichtung.h"

namespace {

// Mode 1 charges a component even when it equals the template's; any other mode skips it. Missing
// supplier settings yield 0 and so fall under skipping.
int KomponentenZuschlagArt(const V_EvaluationKonstruktionsDaten& kd) {
  const V_GlasLieferantenEinstellungen* le = kd.GetLieferantenEinstellungen();
  return le != nullptr ? le->GetKomponentenZuschlagArt() : 0;
}

// The settings flag is a template argument, so one null check serves all components. A true result
// means that the template's own surcharge is deducted from the chosen component's; missing
// settings mean no deduction.
template <bool (V_GlasLieferantenEinstellungen::*Flag)() const>
bool Auswerten(const V_EvaluationKonstruktionsDaten& kd) {
  const V_GlasLieferantenEinstellungen* le = kd.GetLieferantenEinstellungen();
  return le != nullptr && (le->*Flag)();
}

// The template's width of cavity i (0 to 2), else 0.
double VorlageBreite(const V_EvaluationKonstruktionsDaten& kd, std::size_t i) {
  const V_GlasProdukt* vorlage = kd.GetProduktVorlage();
  if (vorlage == nullptr || i > 2) return 0.0;
  // Cavities are counted from 0 here but from 1 in the product, so index 0 asks for cavity 1.
  const V_GlasProduktSZR* szr = vorlage->GetSZR(static_cast<int>(i) + 1);
  return szr != nullptr ? szr->GetDicke() : 0.0;
}

}  // namespace

// Sums over the cavities the surcharge of the chosen spacer in its colour and width, less that of
// the template's spacer if the settings ask for it. A chosen surcharge of 12 against 5 in the
// template adds 7; a dearer template makes the contribution negative. Percentages refer to the
// stored base glass price, so that must be set beforehand.
V_Currency V_EvaluateMaterial::AbstandshalterZuschlagErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  const V_GlasAbstandshalter* ah = kd->GetAbstandshalter();
  V_Currency ergebnis;
  if (in == nullptr || ah == nullptr || ah->GetSZRFarbeListe().IsEmpty() || ah->GetSZRDickeListe().IsEmpty()) {
    return ergebnis;
  }
  const V_GlasSZRFarbe* farbe = ah->GetSZRFarbeListe().GetElementByKey(in->GetAbstandshalterFarbeKey());
  if (farbe == nullptr) return ergebnis;
  const V_GlasAbstandshalter* vorlage = kd->GetVorlageAbstandshalter();
  const V_Currency basis = Output.GetKalkGrundpreis_Glas();
  // Price reference 1 charges by area, any other by edge quantity. The spacer is a parameter
  // because the chosen one and the template's may differ in this.
  const auto menge = [&](const V_GlasAbstandshalter& a) {
    return a.GetPreisbezug() == 1 ? Output.AbrechnungsFlaeche : in->KantenMenge;
  };
  const int art = KomponentenZuschlagArt(*kd);
  const bool auswerten = Auswerten<&V_GlasLieferantenEinstellungen::IsAAuswertungAbstandshalter>(*kd);
  for (std::size_t i = 0; i < in->SZRBreiten.size(); ++i) {
    const double w = in->SZRBreiten[i];
    const double wT = VorlageBreite(*kd, i);
    const V_GlasSZRDicke* d = ah->GetSZRDickeListe().GetElementByDicke(w);
    const V_GlasSZRZuschlagPreis* p = d != nullptr ? d->GetFarbZuschlag(farbe->GetKid()) : nullptr;
    // Done before the equality test, so the delivery time counts even for a cavity whose surcharge
    // is then skipped.
    if (p != nullptr) kd->RaiseMaximum(p->GetLieferzeit());
    // Equal means the same spacer, the same colour and the same width. A cavity of 16 against 12
    // in the template is therefore charged although the spacer is unchanged.
    const bool gleich = vorlage != nullptr && ah->GetKid() == vorlage->GetKid() &&
                        farbe->GetKid() == vorlage->GetIDAbstHalterFarbBasis() && wT == w;
    if (gleich && art != 1) continue;
    if (p != nullptr) ergebnis += ZuschlagErmitteln(p->GetZuschlag(), basis, menge(*ah));
    // The deduction does not depend on p: if the chosen width or colour has no price entry, the
    // template's surcharge is still subtracted.
    if (auswerten && vorlage != nullptr) {
      const V_GlasSZRDicke* dT = vorlage->GetSZRDickeListe().GetElementByDicke(wT);
      const V_GlasSZRZuschlagPreis* pT = dT != nullptr ? dT->GetFarbZuschlag(vorlage->GetIDAbstHalterFarbBasis()) : nullptr;
      if (pT != nullptr) ergebnis -= ZuschlagErmitteln(pT->GetZuschlag(), basis, menge(*vorlage));
    }
  }
  return ergebnis;
}

// Needs both a chosen gas and a template gas; if either is missing, the surcharge is 0. The chosen
// gas is charged and, if the settings say so, the template's is deducted, each by the quantity its
// own price unit calls for.
V_Currency V_EvaluateMaterial::GasFuellungZuschlagErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  const V_GlasGasFuellung* gas = kd->GetGasFuellung();
  const V_GlasGasFuellung* vorlage = kd->GetVorlageGasFuellung();
  if (in == nullptr || gas == nullptr || vorlage == nullptr) return V_Currency();
  const double flaeche = Output.AbrechnungsFlaeche;
  double volumen = 0.0;
  double volumenT = 0.0;
  // Price unit 4 charges area times total cavity width. With area 2 and chosen widths 16 and 12,
  // volumen is 56; with 12 and 12 in the template, volumenT is 48. The template's widths are
  // summed over as many cavities as the input has.
  if (gas->GetPreisEinheit() == 4 || vorlage->GetPreisEinheit() == 4) {
    double summe = 0.0;
    double summeT = 0.0;
    for (std::size_t i = 0; i < in->SZRBreiten.size(); ++i) {
      summe += in->SZRBreiten[i];
      summeT += VorlageBreite(*kd, i);
    }
    volumen = flaeche * summe;
    volumenT = flaeche * summeT;
  }
  // Only the gas itself is compared here; differing cavity widths alone do not lead to a charge.
  if (gas->GetKid() == vorlage->GetKid() && KomponentenZuschlagArt(*kd) != 1) return V_Currency();
  const V_Currency basis = Output.GetKalkGrundpreis_Glas();
  V_Currency ergebnis = ZuschlagErmitteln(gas->GetZuschlag(), basis, gas->GetPreisEinheit() == 4 ? volumen : flaeche);
  if (Auswerten<&V_GlasLieferantenEinstellungen::IsAAuswertungGasFuellung>(*kd)) {
    ergebnis -= ZuschlagErmitteln(vorlage->GetZuschlag(), basis, vorlage->GetPreisEinheit() == 4 ? volumenT : flaeche);
  }
  return ergebnis;
}

// Charges the seal entry chosen by key and, depending on the settings, deducts the template's
// standard entry. The quantity is the member KantenMenge, which AbrechnungsMasseErmitteln fills,
// so that must have run first.
V_Currency V_EvaluateMaterial::SekundaerDichtungZuschlagErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  const V_GlasSekundaerDichtung* sd = kd->GetSekundaerDichtung();
  if (in == nullptr || sd == nullptr) return V_Currency();
  const V_GlasDichtungZuschlag* eintrag = sd->GetDichtungZuschlagListe().GetElementByKey(in->GetDichtungsartKey());
  if (eintrag == nullptr) return V_Currency();
  const V_GlasSekundaerDichtung* vorlage = kd->GetVorlageSekundaerDichtung();
  // The same seal is not enough: the chosen entry must also be the template's standard one.
  // Another entry of the same seal is charged.
  const bool gleich = vorlage != nullptr && sd->GetKid() == vorlage->GetKid() &&
                      eintrag->GetKid() == vorlage->GetIDStandardDichtungZuschlag();
  if (gleich && KomponentenZuschlagArt(*kd) != 1) return V_Currency();
  const V_Currency basis = Output.GetKalkGrundpreis_Glas();
  V_Currency ergebnis = ZuschlagErmitteln(eintrag->GetZuschlag(), basis, KantenMenge);
  if (Auswerten<&V_GlasLieferantenEinstellungen::IsAAuswertungSekundaerDichtung>(*kd) && vorlage != nullptr) {
    const V_GlasDichtungZuschlag* standard =
        vorlage->GetDichtungZuschlagListe().GetElementByKid(vorlage->GetIDStandardDichtungZuschlag());
    // A template whose standard entry cannot be found simply leads to no deduction.
    if (standard != nullptr) ergebnis -= ZuschlagErmitteln(standard->GetZuschlag(), basis, KantenMenge);
  }
  return ergebnis;
}

// Adds the price stored for each cavity width, so two cavities of 16 count twice. Unlike the other
// components it neither compares with the template nor deducts anything. It stays 0 unless the
// input asks for equalisation and the spacer has it active.
V_Currency V_EvaluateMaterial::DruckAusgleichZuschlagErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  const V_GlasAbstandshalter* ah = kd->GetAbstandshalter();
  V_Currency ergebnis;
  if (in == nullptr || !in->Druckausgleich || ah == nullptr || !ah->IsDruckausgleichAktiv()) return ergebnis;
  for (const double w : in->SZRBreiten) {
    if (const V_GlasSZRDicke* d = ah->GetSZRDickeListe().GetElementByDicke(w)) ergebnis += d->GetDruckausgleichPreis();
  }
  return ergebnis;
}

// Results come back through the three references. For glass without steps they are left untouched,
// so the caller must pass in values that already mean "no surcharge". The return value is true in
// either case.
bool V_EvaluateMaterial::StufenZuschlaegeErmitteln(V_Currency& stufenGlas, V_Currency& randEinfaerb,
                                                    V_Currency& kantenBearb) {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  if (in == nullptr || !in->StufenGlas || in->Stufen.IsEmpty()) return true;
  const V_GlasGlasStufenVerbund* verbund = kd->GetGlasStufenVerbund();
  const V_GlasRandeinfaerbungen* rand = kd->GetRandeinfaerbungen();
  const V_GlasKantenbearbeitungen* kanten = kd->GetKantenbearbeitungen();
  // Mode 2 charges the first quantity, mode 1 the second, anything else nothing.
  const auto nachModus = [](int modus, double erste, double zweite) {
    return modus == 2 ? erste : modus == 1 ? zweite : 0.0;
  };
  const V_Currency basis = Output.GetKalkGrundpreis_Glas();
  for (int i = 0; i < in->Stufen.Anzahl(); ++i) {
    const V_EvaluationStufe* stufe = in->Stufen.GetElementByIdx(i);
    if (stufe == nullptr) continue;
    if (stufe->StufenZuschlag != nullptr && stufe->StufenZuschlag->GetZuschlag() != nullptr) {
      // A missing step assembly gives mode 0 and thus quantity 0, but the surcharge is still
      // evaluated and its delivery time still counts.
      const double menge =
          nachModus(verbund != nullptr ? verbund->GetMengenModus() : 0, stufe->StufenglasMenge1, stufe->StufenglasMenge2);
      stufenGlas = ZuschlagErmitteln(stufe->StufenZuschlag->GetZuschlag(), basis, menge);
      kd->RaiseMaximum(stufe->StufenZuschlag->GetLieferzeit());
    }
    if (rand != nullptr && rand->GetZuschlag() != nullptr) {
      const double menge = nachModus(rand->GetMengenModus(), stufe->RandeinfaerbMenge1, stufe->RandeinfaerbMenge2);
      randEinfaerb = ZuschlagErmitteln(rand->GetZuschlag(), basis, menge);
      kd->RaiseMaximum(rand->GetLieferzeit());
    }
    // Edge work has no quantity mode; the step's one edge quantity is always used.
    if (kanten != nullptr && kanten->GetZuschlag() != nullptr) {
      kantenBearb = ZuschlagErmitteln(kanten->GetZuschlag(), basis, stufe->KantenbearbMenge);
      kd->RaiseMaximum(kanten->GetLieferzeit());
    }
  }
  return true;
}
