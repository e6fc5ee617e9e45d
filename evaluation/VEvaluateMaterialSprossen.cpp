// V_EvaluateMaterial: the muntin prices over the eight price kinds (field and seven connections), the
// four evaluation kinds and the six calculation bases.
#include <algorithm>
#include <cmath>

#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasInSprossenPreis.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasPreisgruppe.h"
#include "supply/VGlasDataSupplier.h"

namespace {

constexpr const wchar_t* kWalk = L"SprossenFeldUndVerbindungspreisErmitteln: ";

// Without supplier settings the basis is 0, which SprossenBasis refuses with an error.
int KalkBasis() {
  const V_GlasLieferantenEinstellungen* le = V_EvaluationKonstruktionsDaten::Instance()->GetLieferantenEinstellungen();
  return le != nullptr ? le->GetSprossenKalkBasis() : 0;
}

// Bases 3 and 6 work with averages: the walk only sums, and SprossenMittelwerteBilden has to
// divide afterwards.
bool IstMittel(int basis) { return basis == 3 || basis == 6; }

}  // namespace

// A missing discount group or supplier is no error: the price then simply carries a rate of 0.
double V_EvaluateMaterial::SprossenRabattSatz(const V_GlasInSprossenPreis& preis) {
  if (!preis.IDRabattgruppe.IsValid() || DataSupplier == nullptr) return 0.0;
  const V_GlasRabattgruppe* gruppe = DataSupplier->GetRabattgruppe(preis.IDRabattgruppe, false);
  return gruppe != nullptr ? gruppe->GetRabattSatz() : 0.0;
}

// Shared walk of the price steps: for each glazing bar and each of its thicknesses it finds the
// price entry by thickness and then by the colour's id. begin runs once per bar before its
// thicknesses, handle once per price of type Preis. Missing master data adds one error and ends
// the walk with false; a false from handle ends it too, without a further message.
template <class Preis, class Begin, class Handle>
bool V_EvaluateMaterial::SprossenDurchlaufen(Begin&& begin, Handle&& handle) {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  if (in == nullptr) {
    Error.AddTailDetailError(V_LStringW(kWalk) + L"EvaluationSprosse is NULL!", 0);
    return false;
  }
  for (int i = 0; i < in->Sprossen.Anzahl(); ++i) {
    const V_EvaluationSprosse* sprosse = in->Sprossen.GetElementByIdx(i);
    if (sprosse == nullptr || sprosse->InSprosse == nullptr) {
      Error.AddTailDetailError(V_LStringW(kWalk) + L"EvaluationSprosse is NULL!", 0);
      return false;
    }
    const V_GlasInSprossenFarbe* farbe = sprosse->InSprosse->GetInSprossenFarbeListe().GetElementByKey(sprosse->GetFarbKey());
    if (farbe == nullptr) {
      Error.AddTailDetailError(V_LStringW(kWalk) + L"GlasInSprossenFarbe not found!", 0);
      return false;
    }
    begin(*sprosse);
    for (const double dicke : sprosse->Dicken) {
      const V_GlasInSprossenDicke* eintrag = sprosse->InSprosse->GetInSprossenDickeListe().GetElementByDicke(dicke);
      if (eintrag == nullptr) {
        Error.AddTailDetailError(V_LStringW(kWalk) + L"GlasInSprossenDicke not found!", 0);
        return false;
      }
      const V_GlasInSprossenPreis* preis = eintrag->GetPreisListe().GetElementByKid(farbe->GetKid());
      if (preis == nullptr) {
        Error.AddTailDetailError(V_LStringW(kWalk) + L"GlasInSprossenFarbPreis not found!", 0);
        return false;
      }
      // Raised before the type test, so a price of another type still counts towards the delivery
      // time.
      kd->RaiseMaximum(preis->Lieferzeit);
      // A price of another type is skipped silently and the walk goes on.
      if (const auto* handled = dynamic_cast<const Preis*>(preis)) {
        if (!handle(*sprosse, *handled, SprossenRabattSatz(*preis))) return false;
      }
    }
  }
  return true;
}

// Index 0 is the field, 1 and up are the connections. Steps that price connections alone pass
// false and leave the field count as it is.
void V_EvaluateMaterial::SprossenAnzahlenAddieren(const V_EvaluationSprosse& sprosse, bool mitFeldern) {
  for (int k = mitFeldern ? 0 : 1; k < kSprossenArten; ++k) SprossenAnzahlen[k] += sprosse.Anzahlen[k];
}

// Takes one price into the slot of its kind. Bases 1 and 4 keep the lowest price, 2 and 5 the
// highest, 3 and 6 collect sums for the average. Bases 4 to 6 act here just like 1 to 3; the two
// groups differ only in SprossenProfilpreisErmitteln.
bool V_EvaluateMaterial::SprossenBasis(int art, const V_Currency& preis, double rabattSatz, const wchar_t* stelle) {
  switch (KalkBasis()) {
    case 1:
    case 4:
      // An empty slot takes whatever price comes first. The rate is stored together with the
      // price, so the discount applied later belongs to the price that won.
      if (SprossenPreise[art].IsEmpty() || preis < SprossenPreise[art]) {
        SprossenPreise[art] = preis;
        SprossenRabattSaetze[art] = rabattSatz;
      }
      return true;
    case 2:
    case 5:
      if (SprossenPreise[art].IsEmpty() || preis > SprossenPreise[art]) {
        SprossenPreise[art] = preis;
        SprossenRabattSaetze[art] = rabattSatz;
      }
      return true;
    case 3:
    case 6:
      // Empty prices stay out of the divisor: 10, 20 and an empty price average to 15, not 10.
      if (!preis.IsEmpty()) {
        SprossenPreisSummen[art] += preis;
        SprossenRabattSaetze[art] += rabattSatz;
        SprossenMittelAnzahlen[art] += 1;
      }
      return true;
    default:
      Error.AddTailDetailError(V_LStringW(stelle) + L": Sprossen-Kalkulationsbasis not set!", 0);
      return false;
  }
}

bool V_EvaluateMaterial::BasisFeldPreisErmitteln(const V_Currency& preis, double& rabattSatz) {
  return SprossenBasis(kSprosseFeld, preis, rabattSatz, L"BasisFeldPreisErmitteln");
}

// The array holds connections only, so kind k sits at k - 1. All of them share the one discount
// rate of their price entry.
bool V_EvaluateMaterial::BasisVerbindungsPreisErmitteln(const V_Currency (&preise)[kSprossenArten - 1],
                                                        double& rabattSatz) {
  for (int k = 1; k < kSprossenArten; ++k) {
    if (!SprossenBasis(k, preise[k - 1], rabattSatz, L"BasisVerbindungsPreisErmitteln")) return false;
  }
  return true;
}

// Meant for bases 3 and 6 alone: for the others the sums were never filled, and copying them would
// overwrite the lowest or highest price already chosen. A kind without any counted price keeps its
// bare sum, which avoids a division by zero.
void V_EvaluateMaterial::SprossenMittelwerteBilden() {
  for (int k = 0; k < kSprossenArten; ++k) {
    if (SprossenMittelAnzahlen[k] >= 1) {
      SprossenPreise[k] = SprossenPreisSummen[k] / SprossenMittelAnzahlen[k];
      SprossenRabattSaetze[k] = SprossenRabattSaetze[k] / SprossenMittelAnzahlen[k];
    } else {
      SprossenPreise[k] = SprossenPreisSummen[k];
    }
  }
}

// Turns the list prices into net prices in place: 50 at 10 percent becomes 45. A second call would
// take the discount off again, and the list sum has to be formed before the first.
void V_EvaluateMaterial::SprossenRabatteAnwenden(bool mitFeld) {
  for (int k = mitFeld ? 0 : 1; k < kSprossenArten; ++k) {
    SprossenPreise[k] = SprossenPreise[k] - SprossenPreise[k] * SprossenRabattSaetze[k] / 100;
  }
}

V_Currency V_EvaluateMaterial::SprossenSumme(int from) const {
  V_Currency summe;
  for (int k = from; k < kSprossenArten; ++k) summe += SprossenPreise[k] * SprossenAnzahlen[k];
  return summe;
}

bool V_EvaluateMaterial::SprossenFeldUndVerbindungspreisErmitteln() {
  const bool ok = SprossenDurchlaufen<V_GlasInSprossenFeldProfilPreis>(
      [this](const V_EvaluationSprosse&) { SprossenAnzahlen[kSprosseFeld] = 0; },
      [this](const V_EvaluationSprosse& sprosse, const V_GlasInSprossenFeldProfilPreis& p, double r) {
        // Fewer fields than MinFelder are charged at the minimum field price: with MinFelder 4, a
        // bar of 3 fields takes MinFeldpreis and one of 4 takes Feldpreis.
        const V_Currency feld = sprosse.Anzahlen[kSprosseFeld] >= p.MinFelder ? p.Feldpreis : p.MinFeldpreis;
        SprossenAnzahlenAddieren(sprosse, true);
        return BasisFeldPreisErmitteln(feld, r) && BasisVerbindungsPreisErmitteln(p.Verbindungspreise, r);
      });
  if (!ok) return false;
  if (IstMittel(KalkBasis())) SprossenMittelwerteBilden();
  // The list price is summed while the prices are still undiscounted; the same sum after the
  // discount becomes the base price.
  SprossenListenPreis = SprossenSumme(kSprosseFeld);
  SprossenRabatteAnwenden(true);
  Output.SetKalkGrundpreis_Sprossen(SprossenSumme(kSprosseFeld));
  return true;
}

// Adds the profile price by length to what SprossenFeldUndVerbindungspreisErmitteln has stored, so
// it must run second. Bases 4 to 6 price each length with its own profile price and discount;
// bases 1 to 3 add up the lengths and price the total with one lowest, highest or average profile
// price.
bool V_EvaluateMaterial::SprossenProfilpreisErmitteln() {
  const V_GlasLieferantenEinstellungen* le = V_EvaluationKonstruktionsDaten::Instance()->GetLieferantenEinstellungen();
  const bool mindestJeSprosse = le != nullptr && le->IsMindestmassJeSprosse();
  const bool runden = le != nullptr && le->IsSprossenmassRunden();
  const int basis = KalkBasis();
  V_Currency liste, netto, preisP, preisSumme;
  double rabattR = 0.0, rabattSumme = 0.0, laenge = 0.0;
  int anzahl = 0;
  const bool ok = SprossenDurchlaufen<V_GlasInSprossenFeldProfilPreis>(
      [](const V_EvaluationSprosse&) {},
      [&](const V_EvaluationSprosse& sprosse, const V_GlasInSprossenFeldProfilPreis& p, double r) {
        double l = 0.0;
        // x is a copy, so raising and rounding it leaves the input's lengths unchanged.
        for (double x : sprosse.GetEinzellaengen()) {
          if (mindestJeSprosse && p.MinLaenge > x) x = p.MinLaenge;
          if (runden) {
            // Up to the next 10 mm, unless a thousandth of a step above one.
            const double q = x / 10;
            // 1234 gives q = 123.4 and is raised to 1240; 1230.005 gives 123.0005, within the
            // tolerance, and stays as it is.
            const double n = std::floor(q);
            if (q - n > 0.001) x = (n + 1) * 10;
          }
          l += x;
        }
        // The minimum length also holds for the bar's total, whether or not it was applied to the
        // single lengths.
        if (p.MinLaenge > l) l = p.MinLaenge;
        if (basis >= 4 && basis <= 6) {
          // The price is per 1000 mm: 4 for a length of 2500 gives 10. It enters the list sum
          // before the discount and the net sum after it.
          V_Currency a = p.Profilpreis * l / 1000;
          liste += a;
          a = a - a * r / 100;
          netto += a;
        } else if (basis >= 1 && basis <= 3) {
          laenge += l;
          // As in SprossenBasis, the rate follows the price that is kept.
          if (basis == 1 && (preisP.IsEmpty() || p.Profilpreis < preisP)) {
            preisP = p.Profilpreis;
            rabattR = r;
          } else if (basis == 2 && (preisP.IsEmpty() || p.Profilpreis > preisP)) {
            preisP = p.Profilpreis;
            rabattR = r;
          } else if (basis == 3) {
            preisSumme += p.Profilpreis;
            rabattSumme += r;
            ++anzahl;
          }
        }
        return true;
      });
  if (!ok) return false;
  if (basis >= 1 && basis <= 3) {
    if (basis == 3) {
      preisP = anzahl >= 1 ? preisSumme / anzahl : preisSumme;
      rabattR = anzahl >= 1 ? rabattSumme / anzahl : rabattSumme;
    }
    // The list amount must be taken before preisP is discounted in the next step. With 4 per 1000
    // mm, 5000 mm and 10 percent, the list amount is 20 and the net amount 18.
    liste = preisP * laenge / 1000;
    preisP = preisP - preisP * rabattR / 100;
    netto = preisP * laenge / 1000;
  }
  SprossenListenPreis += liste;
  Output.SetKalkGrundpreis_Sprossen(Output.GetKalkGrundpreis_Sprossen() + netto);
  return true;
}

// Prices the connections alone: the counts are added without the field, and both sums start at
// kind 1.
bool V_EvaluateMaterial::SprossenVerbindungspreisErmitteln() {
  const bool ok = SprossenDurchlaufen<V_GlasInSprossenZuschlagPreis>(
      [](const V_EvaluationSprosse&) {},
      [this](const V_EvaluationSprosse& sprosse, const V_GlasInSprossenZuschlagPreis& p, double r) {
        SprossenAnzahlenAddieren(sprosse, false);
        return BasisVerbindungsPreisErmitteln(p.Verbindungspreise, r);
      });
  if (!ok) return false;
  if (IstMittel(KalkBasis())) SprossenMittelwerteBilden();
  SprossenListenPreis = SprossenSumme(1);
  SprossenRabatteAnwenden(false);
  Output.SetKalkGrundpreis_Sprossen(SprossenSumme(1));
  return true;
}

bool V_EvaluateMaterial::SprossenZuschlagSatzErmitteln() {
  const bool ok = SprossenDurchlaufen<V_GlasInSprossenZuschlagSatz>(
      [](const V_EvaluationSprosse&) {},
      [this](const V_EvaluationSprosse& sprosse, const V_GlasInSprossenZuschlagSatz& p, double r) {
        V_Currency preise[kSprossenArten - 1];
        // The rates are percentages of GlasBasisPreis, which must therefore be set before this
        // step: 80 at 5 percent gives 4. The resulting amounts then go through the same choice of
        // basis as fixed connection prices.
        for (int k = 0; k < kSprossenArten - 1; ++k) preise[k] = GlasBasisPreis * p.Saetze[k] / 100;
        SprossenAnzahlenAddieren(sprosse, false);
        return BasisVerbindungsPreisErmitteln(preise, r);
      });
  if (!ok) return false;
  if (IstMittel(KalkBasis())) SprossenMittelwerteBilden();
  SprossenListenPreis = SprossenSumme(1);
  SprossenRabatteAnwenden(false);
  Output.SetKalkGrundpreis_Sprossen(SprossenSumme(1));
  return true;
}

// Charges by the number of pieces and the billed area, without walking the prices: no discount is
// applied, so list price and base price are equal, and the delivery time is not raised.
bool V_EvaluateMaterial::SprossenFlaechenZuschlagErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  long long stueck = 0;
  for (int i = 0; in != nullptr && i < in->Sprossen.Anzahl(); ++i) {
    const V_EvaluationSprosse* sprosse = in->Sprossen.GetElementByIdx(i);
    if (sprosse == nullptr) {
      Error.AddTailDetailError(L"SprossenFlaechenZuschlagErmitteln: EvaluationSprosse is NULL!", 0);
      return false;
    }
    // Every single length counts once per thickness: two thicknesses and three lengths make 6
    // pieces.
    stueck += static_cast<long long>(sprosse->Dicken.size()) * static_cast<long long>(sprosse->Einzellaengen.size());
  }
  V_Currency betrag;
  if (const V_GlasLieferantenEinstellungen* le = kd->GetLieferantenEinstellungen()) {
    const V_GlasSprFlaechenZuschlagListe& liste = le->GetSprFlaechenZuschlagListe();
    for (int i = 0; i < liste.GetCount(); ++i) {
      // The first step that reaches the piece count wins, so the list's order matters. With steps
      // for 4 and 8 pieces, 6 pieces take the second; 9 find none and add no amount.
      if (liste.GetElementByIdx(i)->Anzahl >= stueck) {
        betrag = liste.GetElementByIdx(i)->GetZuschlag();
        break;
      }
    }
  }
  SprossenListenPreis = betrag * Output.AbrechnungsFlaeche;
  Output.SetKalkGrundpreis_Sprossen(SprossenListenPreis);
  return true;
}

// Answers the surcharge for the calculated price and, as a side effect, raises the list price by
// the same rate, so it may run only once per evaluation. A rate in the input takes precedence; 0
// means the model's own entry is looked up.
V_Currency V_EvaluateMaterial::SprossenModellZuschlagErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  if (in == nullptr || in->ModellNummer == 0) return V_Currency();
  double satz = in->SprossenModellZuschlagSatz;
  if (satz == 0.0) {
    const V_GlasModellZuschlag* eintrag = ModellEintragSuchen(in->ModellNummer);
    if (eintrag == nullptr) return V_Currency();
    satz = eintrag->GetSprossenZuschlagSatz();
  }
  SprossenListenPreis += SprossenListenPreis * satz / 100;
  return Output.GetKalkSprossenPreis() * satz / 100;
}

// Runs the supplier's evaluation kind to get the base price, then applies the input's price mode
// and last the model surcharge. Both outputs are reset first, so the muntin price stays at its
// reset value when a step fails.
bool V_EvaluateMaterial::SprossenPreisErmitteln() {
  V_EvaluationKonstruktionsDaten* kd = V_EvaluationKonstruktionsDaten::Instance();
  const V_EvaluationInputDaten* in = kd->GetInputDaten();
  Output.SetKalkSprossenPreis(V_Currency());
  Output.SetKalkGrundpreis_Sprossen(V_Currency());
  if (in == nullptr) return false;
  // Mode 5 sets the price outright: supplier settings, price walk and model surcharge are all
  // bypassed, and the base price stays reset.
  if (in->SprossenPreisModus == 5) {
    Output.SetKalkSprossenPreis(in->GetSprossenZuschlagPreis());
    return true;
  }
  const V_GlasLieferantenEinstellungen* le = kd->GetLieferantenEinstellungen();
  bool ok = false;
  switch (le != nullptr ? le->GetSprossenAuswertArt() : 0) {
    case 1:
      // The order is fixed: the first step assigns list price and base price, the second adds to
      // them.
      ok = SprossenFeldUndVerbindungspreisErmitteln() && SprossenProfilpreisErmitteln();
      break;
    case 2:
      ok = SprossenVerbindungspreisErmitteln();
      break;
    case 3:
      ok = SprossenZuschlagSatzErmitteln();
      break;
    case 4:
      ok = SprossenFlaechenZuschlagErmitteln();
      break;
    default:
      Error.AddTailDetailError(L"Sprossenauswertart unknown!", 0);
      return false;
  }
  if (!ok) return false;
  const V_Currency grund = Output.GetKalkGrundpreis_Sprossen();
  switch (in->SprossenPreisModus) {
    case 0:
      Output.SetKalkSprossenPreis(grund);
      break;
    case 1:
      Output.SetKalkSprossenPreis(grund + in->GetSprossenZuschlagPreis());
      break;
    case 2:
      // A base price of 200 with a rate of 10 gives 220.
      Output.SetKalkSprossenPreis(grund + grund * in->SprossenZuschlagSatz / 100);
      break;
    default:
      break;
  }
  // Must follow the price mode, because the surcharge is a percentage of the price set there: 220
  // at 5 percent gives 11, and the price ends at 231.
  Output.SetKalkZuschlag_Sprossen(SprossenModellZuschlagErmitteln());
  Output.SetKalkSprossenPreis(Output.GetKalkSprossenPreis() + Output.GetKalkZuschlag_Sprossen());
  return true;
}
