// Helpers of the controller tests: master data stored through the generic services (service 23) on
// either backend, products with a build-up given pane by pane.
#pragma once

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "../supply/SupplyTestSupport.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasMassgrenzen.h"

namespace controller_test {

using namespace bo_test;
using supply_test::SupplyServices;

// Class numbers of the master data the glazing-bar and mapping tests store.
inline constexpr int kFarbBasis = 3;
inline constexpr int kPreisgruppe = 6;
inline constexpr int kKomponentenBasis = 8;
inline constexpr int kEinstellungen = 12;
inline constexpr int kMappingSonderglas = 27;
inline constexpr int kMappingAbstandhalter = 28;
inline constexpr int kMappingSprosse = 29;
inline constexpr int kMappingProfilFarbe = 33;

struct Pane {
  V_ID glas;
  double dicke = 4.0;
  bool gedreht = false;
};
struct Cavity {
  V_ID gas;
  double dicke = 16.0;
};

// A product's build-up: its kind (number of panes), the panes and cavities that count and the
// component kids.
struct Aufbau {
  int art = 2;
  Pane scheiben[4];
  Cavity szr[3];
  V_ID abstandshalter;
  V_ID dichtung;
  V_ID stufenverbund;
  V_ID randeinfaerbung;
  V_ID kantenbearbeitung;
};

inline V_ExchangeItemClass* ProduktBo(const V_ID& supplier, const wchar_t* kurzBez, const Aufbau& a, bool aktiv = true,
                                      const wchar_t* className = L"V_GlasProduktVorlage",
                                      const wchar_t* sortKennung = L"S") {
  V_ExchangeItemClass* bo = GlassProductBo(className, supplier, kurzBez);
  bo->RemoveItem(L"produktaufbauart");
  bo->AddValue(L"produktaufbauart", X_Int32(a.art));
  bo->RemoveItem(L"aktiv");
  bo->AddValue(L"aktiv", X_Bool(aktiv));
  bo->RemoveItem(L"sortkennung");
  bo->AddValue(L"sortkennung", X_String(sortKennung));
  const auto kid = [](const V_ID& k) { return k.IsValid() ? X_Id(k) : X_Id(); };
  bo->AddValue(L"id_abstandshalter", kid(a.abstandshalter));
  bo->AddValue(L"id_sekundaerdichtung", kid(a.dichtung));
  bo->AddValue(L"id_stufenverbund", kid(a.stufenverbund));
  bo->AddValue(L"id_randeinfaerbung", kid(a.randeinfaerbung));
  bo->AddValue(L"id_kantenbearbeitung", kid(a.kantenbearbeitung));
  auto* elemente = new V_ExchangeItemClass(L"glasproduktelemente");
  for (int i = 0; i < a.art; ++i) {
    if (i > 0) {
      auto* szr = new V_ExchangeItemClass(L"szr");
      szr->AddValue(L"id_gasfuellung", kid(a.szr[i - 1].gas));
      szr->AddValue(L"dicke", X_Double(a.szr[i - 1].dicke));
      elemente->AddItem(szr);
    }
    auto* scheibe = new V_ExchangeItemClass(L"scheibe");
    scheibe->AddValue(L"id_glas", kid(a.scheiben[i].glas));
    scheibe->AddValue(L"dicke", X_Double(a.scheiben[i].dicke));
    scheibe->AddValue(L"gedreht", X_Bool(a.scheiben[i].gedreht));
    elemente->AddItem(scheibe);
  }
  bo->AddItem(elemente);
  return bo;
}

// A size-limit record: active, largest area, smallest and largest width, smallest and largest
// height, side ratio 1, threshold, side ratio 2.
inline V_GlasMassgrenzen Massgrenzen(bool aktiv, double flaeche, double minB, double maxB, double minH, double maxH,
                                     int sv1z = 0, int sv1n = 0, double kante = 0.0, int sv2z = 0, int sv2n = 0) {
  V_GlasMassgrenzen m;
  m.SetAktiv(aktiv);
  m.SetMaxFlaeche(flaeche);
  m.SetMinBreite(minB);
  m.SetMaxBreite(maxB);
  m.SetMinHoehe(minH);
  m.SetMaxHoehe(maxH);
  m.SetSeitenVerhaeltnis1(sv1z, sv1n);
  m.SetKantenLaenge(kante);
  m.SetSeitenVerhaeltnis2(sv2z, sv2n);
  return m;
}

// The values of the items of a sequence, one text per item: its values joined by "|" (flags as 1
// and 0, numbers as %g).
inline std::vector<std::wstring> Rows(const V_ExchangeItemSequence* sequence) {
  std::vector<std::wstring> rows;
  for (int i = 0; sequence != nullptr && i < sequence->GetCount(); ++i) {
    const V_ExchangeItemClass* item = sequence->GetItemClassByIdx(i);
    std::wstring row;
    for (int j = 0; item != nullptr && j < item->GetCount(); ++j) {
      const V_ExchangeValue* v = item->GetAt(j)->GetExchangeValue();
      if (j > 0) row += L"|";
      if (v == nullptr) continue;
      if (v->GetDataType() == AT_Bool) {
        row += v->GetBoolValue() ? L"1" : L"0";
      } else if (v->GetDataType() == AT_Double) {
        wchar_t number[32];
        swprintf(number, 32, L"%g", v->GetDoubleValue());
        row += number;
      } else {
        row += std::wstring(v->GetStringValue().view());
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// Makes the language current for its life (the message texts of a resource made meanwhile are in
// it), then restores the one before.
class CurrentLanguage {
 public:
  explicit CurrentLanguage(const wchar_t* language) : m_before(VGetLanguageSettings()->GetCurrentLanguage()) {
    VGetLanguageSettings()->SetCurrentLanguage(language);
  }
  ~CurrentLanguage() { VGetLanguageSettings()->SetCurrentLanguage(m_before); }
  CurrentLanguage(const CurrentLanguage&) = delete;
  CurrentLanguage& operator=(const CurrentLanguage&) = delete;

 private:
  V_LStringW m_before;
};

}  // namespace controller_test
