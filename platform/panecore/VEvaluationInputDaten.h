// V_EvaluationInputDaten: the input of one material evaluation (service 29), read from the host's
// evaluation request by TakeExchangeItemData, with its panes, glazing bars and steps. The resolution
// of the construction data writes the master-data objects it finds into the elements (held by shared
// reference, so they stay valid while the input lives); the price steps read them there.
//
// The request (item class, version 1; every key, type, unit and default: docs/evaluation.md): the
// object keys as Strings, the two dimensions and the quantities as Doubles, kinds, modes and counts
// as Int32, flags as Bools, amounts as Currency, and the sequences "scheiben", "sprossen", "stufen"
// and "szrbreiten". A required key missing or null, any key present with another type, a Double that
// is not finite, a list longer than its cap or another version make TakeExchangeItemData answer
// false with one message naming the key (its path for a list element) and leave the input as it was.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "fnd/VCurrency.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "panecore/PaneCoreExport.h"

class V_GlasGlas;
class V_GlasInSprosse;
class V_GlasStufenZuschlag;

// An owning list of the input's elements in request order.
template <class T>
class V_EvaluationListe {
 public:
  int Anzahl() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  T* GetElementByIdx(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_items.size() ? m_items[static_cast<std::size_t>(index)].get()
                                                                           : nullptr;
  }
  T* AddTail(std::unique_ptr<T> element) {
    m_items.push_back(std::move(element));
    return m_items.back().get();
  }
  void RemoveAll() { m_items.clear(); }

 private:
  std::vector<std::unique_ptr<T>> m_items;
};

// One pane: the glass by short name and its thickness (mm); filled in by the resolution: its glass,
// the template product's glass at its position and that pane's thickness.
class PANECORE_API V_EvaluationScheibe {
 public:
  const V_LStringW& GetKey() const { return Key; }

  V_LStringW Key;
  double Dicke = 0.0;
  bool Ornament = false;
  std::shared_ptr<V_GlasGlas> Glas;
  std::shared_ptr<V_GlasGlas> VorlageGlas;
  double VorlageDicke = 0.0;
};

// The eight muntin quantities in the order of the price kinds: fields, then the seven connections.
enum V_EvaluationSprossenArt : int {
  kSprosseFeld = 0,
  kSprosseAnschlussGerade,
  kSprosseAnschlussSchraeg,
  kSprosseAnschlussRund,
  kSprosseKreuzGerade,
  kSprosseKreuzUngerade,
  kSprosseTVerbinderGerade,
  kSprosseTVerbinderUngerade,
  kSprossenArten
};

// One inner glazing bar: its short name, colour key, the thicknesses it is priced for, its single
// bar lengths (mm) and the eight quantities; filled in by the resolution: the inner glazing bar.
class PANECORE_API V_EvaluationSprosse {
 public:
  const V_LStringW& GetKey() const { return Key; }
  const V_LStringW& GetFarbKey() const { return FarbKey; }
  const std::vector<double>& GetEinzellaengen() const { return Einzellaengen; }

  V_LStringW Key;
  V_LStringW FarbKey;
  std::vector<double> Dicken;
  std::vector<double> Einzellaengen;
  int Anzahlen[kSprossenArten] = {};
  std::shared_ptr<V_GlasInSprosse> InSprosse;
};

// One step of a stepped glass: its form number and five quantities (two for the stepped-glass
// surcharge, two for the edge colouring, one for the edge work); filled in by the resolution: the
// compound's surcharge for its form.
class PANECORE_API V_EvaluationStufe {
 public:
  int StufenForm = 0;
  double StufenglasMenge1 = 0.0;
  double StufenglasMenge2 = 0.0;
  double RandeinfaerbMenge1 = 0.0;
  double RandeinfaerbMenge2 = 0.0;
  double KantenbearbMenge = 0.0;
  std::shared_ptr<V_GlasStufenZuschlag> StufenZuschlag;
};

using V_EvaluationScheibeListe = V_EvaluationListe<V_EvaluationScheibe>;
using V_EvaluationSprosseListe = V_EvaluationListe<V_EvaluationSprosse>;
using V_EvaluationStufeListe = V_EvaluationListe<V_EvaluationStufe>;

class PANECORE_API V_EvaluationInputDaten {
 public:
  static constexpr int kVersion = 1;
  // Caps of the request's lists.
  static constexpr int kMaxElemente = 64;    // panes, glazing bars, steps, cavity widths
  static constexpr int kMaxWerte = 4096;     // thicknesses or single lengths of one glazing bar

  V_EvaluationInputDaten() = default;
  V_EvaluationInputDaten(const V_EvaluationInputDaten&) = delete;
  V_EvaluationInputDaten& operator=(const V_EvaluationInputDaten&) = delete;
  ~V_EvaluationInputDaten();

  // Reads the request; false with one message in error when it is malformed (the input unchanged).
  bool TakeExchangeItemData(const V_ExchangeItemClass& item, V_Error& error);

  const V_LStringW& GetLieferantenKey() const { return m_lieferant; }
  const V_LStringW& GetProduktKey() const { return m_produkt; }
  const V_LStringW& GetGasFuellungKey() const { return m_gasFuellung; }
  const V_LStringW& GetAbstandshalterKey() const { return m_abstandshalter; }
  const V_LStringW& GetAbstandshalterFarbeKey() const { return m_abstandshalterFarbe; }
  const V_LStringW& GetSekundaerDichtungKey() const { return m_sekundaerDichtung; }
  const V_LStringW& GetDichtungsartKey() const { return m_dichtungsart; }
  const V_LStringW& GetGlasStufenVerbundKey() const { return m_glasStufenVerbund; }
  const V_LStringW& GetRandEinfaerbungKey() const { return m_randEinfaerbung; }
  const V_LStringW& GetKantenBearbeitungKey() const { return m_kantenBearbeitung; }
  const V_Currency& GetGlaspreisZuschlag() const { return m_glaspreisZuschlag; }
  const V_Currency& GetSprossenZuschlagPreis() const { return m_sprossenZuschlagPreis; }
  void SetGlaspreisZuschlag(const V_Currency& amount) { m_glaspreisZuschlag = amount; }
  void SetSprossenZuschlagPreis(const V_Currency& amount) { m_sprossenZuschlagPreis = amount; }

  V_EvaluationScheibeListe Scheiben;
  V_EvaluationSprosseListe Sprossen;
  V_EvaluationStufeListe Stufen;
  double Mass1 = 0.0;  // first dimension, mm
  double Mass2 = 0.0;  // second dimension, mm
  double KantenMenge = 0.0;
  double EnergieMautMenge = 0.0;
  int MaterialArt = 1;
  int MontageArt = 1;
  int FensterForm = 1;
  bool Fib = false;
  bool BinaerAntwort = false;
  int Nachkommastellen = 2;
  int GlaspreisZuschlagArt = 0;
  double GlaspreisZuschlagSatz = 0.0;
  double ModellZuschlagSatz = 0.0;
  int ModellNummer = 0;
  int SprossenPreisModus = 0;
  double SprossenZuschlagSatz = 0.0;
  double SprossenModellZuschlagSatz = 0.0;
  std::vector<double> SZRBreiten;  // cavity widths, mm
  bool Druckausgleich = false;
  bool StufenGlas = false;

 private:
  friend class V_EvaluationInputReader;
  V_EvaluationInputDaten& operator=(V_EvaluationInputDaten&&) = default;

  V_LStringW m_lieferant;
  V_LStringW m_produkt;
  V_LStringW m_gasFuellung;
  V_LStringW m_abstandshalter;
  V_LStringW m_abstandshalterFarbe;
  V_LStringW m_sekundaerDichtung;
  V_LStringW m_dichtungsart;
  V_LStringW m_glasStufenVerbund;
  V_LStringW m_randEinfaerbung;
  V_LStringW m_kantenBearbeitung;
  V_Currency m_glaspreisZuschlag;
  V_Currency m_sprossenZuschlagPreis;
};
