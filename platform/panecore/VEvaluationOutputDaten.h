// V_EvaluationOutputDaten: the result of one material evaluation: the price chain from the base
// price of the glass to the total material price (amounts, V_Currency), the chargeable sizes (mm) and
// area (m2), the delivery time (days), the stages and percentages of the area and ratio surcharges,
// the glass and muntin discount rates (percent) and the sandwich articles priced on the way (owned).
//
// Each price of the chain has a GetKalk<name> / SetKalk<name> pair; kPreise lists the chain in order
// with each price's exchange key. Both forms are documented in docs/evaluation.md:
// - ToExchangeItem writes the values into the reply item (each price as a Currency, the rest as
//   Doubles and Int32, the articles as the sequence "artikelliste");
// - StoreToArchive writes tag "GEVO", version 1 (GetArchiveSize answers its size exactly);
//   LoadFromArchive reads it back as untrusted bytes (false, the output unchanged, on any fault).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "panecore/PaneCoreExport.h"
#include "panecore/VEvaluationArtikel.h"

// The price chain in order: (name after GetKalk/SetKalk, exchange key).
#define ORVAN_EVALUATION_PREISE(X)                                  \
  X(Grundpreis_Ermittlung, L"grundpreis_ermittlung")                \
  X(Zuschlag_Produkt, L"zuschlag_produkt")                          \
  X(Zuschlag_Glas, L"zuschlag_glas")                                \
  X(Grundpreis_Glas_Basis, L"grundpreis_glas_basis")                \
  X(Grundpreis_Glas, L"grundpreis_glas")                            \
  X(Zuschlag_Fix, L"zuschlag_fix")                                  \
  X(Zuschlag_DruckAusgleich, L"zuschlag_druckausgleich")            \
  X(Zuschlag_Absthalter, L"zuschlag_absthalter")                    \
  X(Zuschlag_SekDichtung, L"zuschlag_sekdichtung")                  \
  X(Zuschlag_GasFuellung, L"zuschlag_gasfuellung")                  \
  X(Zuschlag_StufenGlas, L"zuschlag_stufenglas")                    \
  X(Zuschlag_RandEinfaerb, L"zuschlag_randeinfaerb")                \
  X(Zuschlag_KantenBearb, L"zuschlag_kantenbearb")                  \
  X(GlasPreis_Basis, L"glaspreis_basis")                            \
  X(GlasPreis, L"glaspreis")                                        \
  X(Zuschlag_Modell, L"zuschlag_modell")                            \
  X(Glaspreis_Brutto_Basis, L"glaspreis_brutto_basis")              \
  X(Zuschlag_Prozentual, L"zuschlag_prozentual")                    \
  X(Glaspreis_Brutto, L"glaspreis_brutto")                          \
  X(Grundpreis_Sprossen, L"grundpreis_sprossen")                    \
  X(Zuschlag_Sprossen, L"zuschlag_sprossen")                        \
  X(SprossenPreis, L"sprossenpreis")                                \
  X(MaterialPreis_Brutto_Basis, L"materialpreis_brutto_basis")      \
  X(GlasFlaechenZuschlagPreis, L"glasflaechenzuschlagpreis")        \
  X(VerhaeltnisZuschlagPreis, L"verhaeltniszuschlagpreis")          \
  X(MaterialPreis_Brutto, L"materialpreis_brutto")                  \
  X(MaterialPreis_Netto, L"materialpreis_netto")                    \
  X(MaterialRabatt, L"materialrabatt")                              \
  X(Zuschlag_Maut, L"zuschlag_maut")                                \
  X(Zuschlag_Energie, L"zuschlag_energie")                          \
  X(GesamtMaterialPreis, L"gesamtmaterialpreis")

class PANECORE_API V_EvaluationOutputDaten {
 public:
  enum Preis : int {
#define ORVAN_PREIS_ENUM(name, key) k##name,
    ORVAN_EVALUATION_PREISE(ORVAN_PREIS_ENUM)
#undef ORVAN_PREIS_ENUM
        kPreisAnzahl
  };
  struct PreisName {
    const wchar_t* name;
    const wchar_t* key;
  };
  static const PreisName kPreise[kPreisAnzahl];

  static constexpr std::uint8_t kArchiveVersion = 1;
  static constexpr int kExchangeVersion = 1;
  static constexpr std::uint32_t kMaxArtikel = 4096;

  V_EvaluationOutputDaten() = default;
  V_EvaluationOutputDaten(const V_EvaluationOutputDaten&) = delete;
  V_EvaluationOutputDaten& operator=(const V_EvaluationOutputDaten&) = delete;
  ~V_EvaluationOutputDaten();

  // Every price 0, sizes, area, stages, percentages, rates and delivery time 0, no articles.
  void SetEmpty();

#define ORVAN_PREIS_ACCESSORS(name, key)                                      \
  const V_Currency& GetKalk##name() const { return m_preise[k##name]; }      \
  void SetKalk##name(const V_Currency& value) { m_preise[k##name] = value; }
  ORVAN_EVALUATION_PREISE(ORVAN_PREIS_ACCESSORS)
#undef ORVAN_PREIS_ACCESSORS

  const V_Currency& GetKalk(Preis preis) const { return m_preise[preis]; }
  void SetKalk(Preis preis, const V_Currency& value) { m_preise[preis] = value; }

  // The sandwich articles priced on the way, in order; AddArtikel takes ownership.
  void AddArtikel(std::unique_ptr<V_EvaluationArtikel> artikel) { m_artikel.push_back(std::move(artikel)); }
  int GetArtikelAnzahl() const { return static_cast<int>(m_artikel.size()); }
  const V_EvaluationArtikel* GetArtikel(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_artikel.size() ? m_artikel[static_cast<std::size_t>(index)].get()
                                                                             : nullptr;
  }

  std::size_t GetArchiveSize() const;
  void StoreToArchive(V_Archive& archive) const;
  bool LoadFromArchive(const V_Archive& archive);
  // Adds the values to item (version 1); false for a null item.
  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;

  double AbrechnungsMass1 = 0.0;   // chargeable first size, mm
  double AbrechnungsMass2 = 0.0;   // chargeable second size, mm
  double AbrechnungsFlaeche = 0.0;  // chargeable area, m2
  int Lieferzeit = 0;
  int FlaechenZuschlagStufe = 0;
  double FlaechenZuschlagSatz = 0.0;
  int VerhaeltnisZuschlagStufe = 0;
  double VerhaeltnisZuschlagSatz = 0.0;
  double GlasRabattSatz = 0.0;
  double SprossenRabattSatz = 0.0;

 private:
  V_Currency m_preise[kPreisAnzahl];
  std::vector<std::unique_ptr<V_EvaluationArtikel>> m_artikel;
};
