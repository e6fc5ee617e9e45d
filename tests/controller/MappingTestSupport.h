// Master data of the product-mapping tests, stored through the generic services: one supplier with
// glasses (thickness lists and allowed positions in their archives), a system spacer with the
// supplier's spacer (cavity widths and colours), gas fillings, secondary seals, colour bases and the
// mappings of edge-seal profiles, profile colours and special glasses of the price list "PL".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../service/ComponentBos3.h"
#include "ControllerTestSupport.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasMapping.h"
#include "panecore/VGlasProduktReplacement.h"

namespace mapping_test {

using namespace controller_test;

class MappingData : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    lieferant = Insert(kLieferant, SupplierBo(L"LIEF \"1\""));
    sysAH = Insert(8, Basis(V_GlasAbstandshalterBasis::GetClassNameDef(), L"SYS-AH"));
    sysAHOhne = Insert(8, Basis(V_GlasAbstandshalterBasis::GetClassNameDef(), L"SYS-AH-OHNE"));
    sysAHNackt = Insert(8, Basis(V_GlasAbstandshalterBasis::GetClassNameDef(), L"SYS-AH-NACKT"));
    weiss = Insert(3, Basis(V_GlasProfilFarbe::GetClassNameDef(), L"WEISS"));
    schwarz = Insert(3, Basis(V_GlasProfilFarbe::GetClassNameDef(), L"SCHWARZ"));
    // The spacer "AH 16": widths 12, 14, 16 and 20, the colour white as entry 7701.
    ah = StoreSpacer(L"AH 16", sysAH, {12.0, 14.0, 16.0, 20.0}, true);
    // A spacer without colours, on its own system spacer.
    ahNackt = StoreSpacer(L"AH NACKT", sysAHNackt, {16.0}, false);
    gas = Insert(kGasFuellung, ComponentBo(kGasFuellung, lieferant, L"ARGON"));
    gas2 = Insert(kGasFuellung, ComponentBo(kGasFuellung, lieferant, L"KRYPTON"));
    dichtung = Insert(kSekundaerDichtung, ComponentBo(kSekundaerDichtung, lieferant, L"PU"));
    floatGlas = StoreGlas(L"FLOAT", {4.0, 6.0}, true, true, true);
    orn = StoreGlas(L"ORN", {4.0, 8.0}, true, false, false);
    innenGlas = StoreGlas(L"INNEN", {6.0}, false, false, true);
    // Edge-seal profiles: 12 to the system spacer, 13 to one without the supplier's spacer, 14 to
    // one that is not stored, 15 to the spacer without colours.
    MapProfil(12, sysAH);
    MapProfil(13, sysAHOhne);
    MapProfil(14, V_ID(990001));
    MapProfil(15, sysAHNackt);
    // Profile colours: 3 white, 4 black (no entry of the spacer), 5 a colour base not stored.
    MapFarbe(3, weiss);
    MapFarbe(4, schwarz);
    MapFarbe(5, V_ID(990002));
    // Special glasses of "PL".
    MapSonderglas(L"ORN-8", orn, 8.0, 0);
    MapSonderglas(L"FLOAT-6", floatGlas, 6.0, 0);
    MapSonderglas(L"FLOAT-6-U1", floatGlas, 6.0, 1);
    MapSonderglas(L"FLOAT-6-U2", floatGlas, 6.0, 2);
    MapSonderglas(L"FLOAT-6-U7", floatGlas, 6.0, 7);
    MapSonderglas(L"INNEN-6", innenGlas, 6.0, 0);
    MapSonderglas(L"ORN-5", orn, 5.0, 0);
    MapSonderglas(L"KEIN-GLAS", V_ID(990003), 4.0, 0);
  }

  static V_ExchangeItemClass* Basis(const V_LStringW& className, const wchar_t* kurzBez) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"classname", X_String(className));
    bo->AddValue(L"key", X_String(V_LStringW(L"K-") + kurzBez));
    bo->AddValue(L"kurzbez", X_String(kurzBez));
    bo->AddValue(L"langbez", X_String(V_LStringW(L"Basis ") + kurzBez));
    bo->AddValue(L"system", X_Bool(true));
    bo->AddValue(L"aktiv", X_Bool(true));
    return bo;
  }

  V_ID StoreSpacer(const wchar_t* kurzBez, const V_ID& basis, const std::vector<double>& breiten, bool weissFarbe) {
    V_GlasAbstandshalter daten;
    for (double b : breiten) {
      auto* d = new V_GlasSZRDicke();
      d->SetDicke(b);
      daten.GetSZRDickeListe().AddTail(d);
    }
    if (weissFarbe) {
      auto* f = new V_GlasSZRFarbe();
      f->SetKid(kWeissEintrag);
      f->SetIDAbstHalterFarbBasis(weiss);
      f->SetFarbText(L"weiss");
      daten.GetSZRFarbeListe().AddTail(f);
    }
    V_ExchangeItemClass* bo = ComponentBo(kAbstandshalter, lieferant, kurzBez);
    bo->RemoveItem(L"id_absthalterbasis");
    bo->AddValue(L"id_absthalterbasis", X_Id(basis));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return Insert(kAbstandshalter, bo);
  }

  V_ID StoreGlas(const wchar_t* kurzBez, const std::vector<double>& dicken, bool aussen, bool mitte, bool innen) {
    V_GlasEinfachGlas daten;
    for (double d : dicken) daten.GetDickeListe().AddTail(new V_GlasDicke(d));
    V_ExchangeItemClass* bo = GlassBo(L"V_GlasEinfachGlas", lieferant, kurzBez);
    bo->AddValue(L"aussen", X_Bool(aussen));
    bo->AddValue(L"mitte", X_Bool(mitte));
    bo->AddValue(L"innen", X_Bool(innen));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return Insert(kGlas, bo);
  }

  void MapProfil(int nummer, const V_ID& basis) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"randverbundprofil", X_Int32(nummer));
    bo->AddValue(L"id_abstandhalter", X_Id(basis));
    Insert(28, bo);
  }
  void MapFarbe(int nummer, const V_ID& farbe) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"randprofilfarbe", X_Int32(nummer));
    bo->AddValue(L"id_profilfarbe", X_Id(farbe));
    Insert(33, bo);
  }
  void MapSonderglas(const wchar_t* code, const V_ID& glas, double dicke, int verwendung,
                     const wchar_t* liste = L"PL") {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"glaspreisliste", X_String(liste));
    bo->AddValue(L"sonderglas", X_String(code));
    bo->AddValue(L"glas", X_Id(glas));
    bo->AddValue(L"glasdicke", X_Double(dicke));
    bo->AddValue(L"stdverwendung", X_Int32(verwendung));
    Insert(27, bo);
  }
  // A standard-glass mapping of "code" in the price list to the product, with the code's hex form
  // and, when replace is set, the replacement record.
  V_ID MapStandardglas(const wchar_t* liste, const V_LStringW& code, const V_ID& produkt, bool replace,
                       const V_GlasProduktReplacement& record = V_GlasProduktReplacement()) {
    V_GlasMapping_Standardglas daten;
    daten.GetReplacement() = record;
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"glaspreisliste", X_String(liste));
    bo->AddValue(L"standardglas", X_String(code));
    bo->AddValue(L"id_glasprodukt", X_Id(produkt));
    bo->AddValue(L"glasprodukt_changed", X_Bool(replace));
    bo->AddValue(L"hexcode", X_String(V_GlasMapping_Standardglas::HexCodeOf(code)));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return Insert(26, bo);
  }

  // A product of the supplier: n panes of float 4 mm, cavities of argon 16 mm, spacer "AH 16" and
  // the seal.
  Aufbau Standard(int n) const {
    Aufbau a;
    a.art = n;
    for (Pane& p : a.scheiben) p = Pane{floatGlas, 4.0, false};
    for (Cavity& c : a.szr) c = Cavity{gas, 16.0};
    a.abstandshalter = ah;
    a.dichtung = dichtung;
    return a;
  }

  static inline const V_ID kWeissEintrag{7701};

  V_ID lieferant, sysAH, sysAHOhne, sysAHNackt, weiss, schwarz, ah, ahNackt, gas, gas2, dichtung;
  V_ID floatGlas, orn, innenGlas;
};

// The log's entries, one text per entry: its messages as "KEY(p1, p2)" joined by "; ".
inline std::vector<std::wstring> LogTexts(const V_ErrorLog& log) {
  std::vector<std::wstring> out;
  for (const V_ErrorLog::Entry& e : log.Entries()) {
    std::wstring line;
    for (const V_ErrorEntry& m : e.messages) {
      if (!line.empty()) line += L"; ";
      line += std::wstring(m.Display().view());
    }
    if (e.messages.empty()) line = std::wstring(e.text.view());
    out.push_back(line);
  }
  return out;
}

}  // namespace mapping_test
