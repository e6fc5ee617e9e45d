// The golden shapes of the supplier settings, price, discount, base-price, working-time, permission
// and system-setting classes (BoGoldenPrices.h) bound to their classes for the typed suite: the
// column-name statics of each class as functions, and sample values where the class takes only some
// (a separator that fits, a setting kind the registry knows).
#pragma once

#include <string>
#include <vector>

#include "BoGoldenPrices.h"
#include "BoTestSupport.h"
#include "bo/prices/VGlasBoGlasUserZeitFilter.h"
#include "bo/prices/VGlasBoGlasUserZeitTabelle.h"
#include "bo/prices/VGlasBoGrundPreisErmittlung.h"
#include "bo/prices/VGlasBoLieferantenEinstellungen.h"
#include "bo/prices/VGlasBoPreisgruppe.h"
#include "bo/prices/VGlasBoRabattgruppe.h"
#include "bo/prices/VGlasBoSondererlaubnis.h"
#include "bo/prices/VGlasBoSystemEinstellung.h"

namespace golden_prices {

// The golden with the class's statics. Each static's name is the one the golden gives beside its column.
inline Golden Bound(const Golden& plain, const GoldenComponent& component, std::vector<GoldenColName> statics) {
  Golden g = plain;
  EXPECT_EQ(statics.size(), component.colNameStatics.size()) << V_LStringW(g.className).ToUtf8();
  for (std::size_t i = 0; i < statics.size() && i < component.colNameStatics.size(); ++i) {
    EXPECT_EQ(V_LStringW(statics[i].name), component.colNameStatics[i].column) << component.colNameStatics[i].function;
  }
  g.colNames = std::move(statics);
  return g;
}

// The sample text of a key and of its column.
inline void SampleText(Golden& g, const wchar_t* key, const wchar_t* column, const wchar_t* text) {
  for (GoldenKey& k : g.keys) {
    if (std::wstring(k.key) == key) k.text = text;
  }
  for (GoldenColumn& c : g.columns) {
    if (std::wstring(c.name) == column) c.text = text;
  }
}

}  // namespace golden_prices

template <>
inline const Golden& GoldenOf<V_GlasBO_LieferantenEinstellungen>() {
  using BO = V_GlasBO_LieferantenEinstellungen;
  static const Golden g = [] {
    Golden bound = golden_prices::Bound(GoldenLieferantenEinstellungen(), GoldenLieferantenEinstellungenComponent(),
                                        {{&BO::GetColNameIDLieferant, L"GLE_IDLIEFERANT"}});
    // A separator the host may send: the row sample is the same text as held (no blank at its end).
    golden_prices::SampleText(bound, L"trennzeichen", L"GLE_TRENNZEICHEN", L"; ");
    for (GoldenColumn& c : bound.columns) {
      if (std::wstring(c.name) == L"GLE_TRENNZEICHEN") c.text = L"; #";
    }
    return bound;
  }();
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_Preisgruppe>() {
  using BO = V_GlasBO_Preisgruppe;
  static const Golden g = golden_prices::Bound(GoldenPreisgruppe(), GoldenPreisgruppeComponent(),
                                               {{&BO::GetColNameIDLieferant, L"GPG_IDLIEFERANT"},
                                                {&BO::GetColNameKurzBez, L"GPG_KURZBEZ"},
                                                {&BO::GetColNameLangBez, L"GPG_LANGBEZ"},
                                                {&BO::GetColNamePreisValue, L"GPG_PREISVALUE"}});
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_Rabattgruppe>() {
  using BO = V_GlasBO_Rabattgruppe;
  static const Golden g = golden_prices::Bound(GoldenRabattgruppe(), GoldenRabattgruppeComponent(),
                                               {{&BO::GetColNameIDLieferant, L"GRG_IDLIEFERANT"},
                                                {&BO::GetColNameKurzBez, L"GRG_KURZBEZ"},
                                                {&BO::GetColNameLangBez, L"GRG_LANGBEZ"},
                                                {&BO::GetColNameRabattsatz, L"GRG_RABATTSATZ"}});
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_GrundPreisErmittlung>() {
  using BO = V_GlasBO_GrundPreisErmittlung;
  static const Golden g = golden_prices::Bound(GoldenGrundPreisErmittlung(), GoldenGrundPreisErmittlungComponent(),
                                               {{&BO::GetColNameIDLieferant, L"GGE_IDLIEFERANT"},
                                                {&BO::GetColNameKurzBez, L"GGE_KURZBEZ"},
                                                {&BO::GetColNameLangBez, L"GGE_LANGBEZ"},
                                                {&BO::GetColNameRastersprung, L"GGE_RASTERSPRUNG"},
                                                {&BO::GetColNameAktiv, L"GGE_AKTIV"}});
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_GlasUserZeitFilter>() {
  using BO = V_GlasBO_GlasUserZeitFilter;
  static const Golden g = golden_prices::Bound(
      GoldenGlasUserZeitFilter(), GoldenGlasUserZeitFilterComponent(),
      {{&BO::GetColNameKurzBez, L"GZF_KURZBEZ"}, {&BO::GetColNameZeitFilter, L"GZF_ZEITFILTER"}});
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_GlasUserZeitTabelle>() {
  using BO = V_GlasBO_GlasUserZeitTabelle;
  static const Golden g =
      golden_prices::Bound(GoldenGlasUserZeitTabelle(), GoldenGlasUserZeitTabelleComponent(),
                           {{&BO::GetColNameKurzBez, L"GUZ_KURZBEZ"}, {&BO::GetColNameLangBez, L"GUZ_LANGBEZ"}});
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_Sondererlaubnis>() {
  using BO = V_GlasBO_Sondererlaubnis;
  static const Golden g = golden_prices::Bound(GoldenSondererlaubnis(), GoldenSondererlaubnisComponent(),
                                               {{&BO::GetColNameUserID, L"GSE_USERID"}});
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_SystemEinstellung>() {
  using BO = V_GlasBO_SystemEinstellung;
  static const Golden g = [] {
    Golden bound = golden_prices::Bound(GoldenSystemEinstellung(), GoldenSystemEinstellungComponent(),
                                        {{&BO::GetColNameKey, L"GSY_KEY"}});
    // A kind the setting registry makes, so that the sample rows have a data object.
    golden_prices::SampleText(bound, L"classname", L"GSY_CLASSNAME", L"V_GlasSystemDaten");
    return bound;
  }();
  return g;
}
