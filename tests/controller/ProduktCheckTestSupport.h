// Master data for the product checks, stored through the generic services from PaneCore objects
// built in the test: products with their limits and follow-up kids, glasses with thickness lists and
// their limits, spacers and seals with colours, executions, cavity widths and gas kinds, the bases of
// the edge-seal exchange. A controller over the call's data supplier with a request for a product.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ControllerTestSupport.h"
#include "controller/VGlasProduktDataControler.h"
#include "fnd/VEvaluateString.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

namespace controller_test {

// An active size-limit record: largest area, smallest and largest width and height, side ratio 1,
// threshold, side ratio 2.
inline V_GlasMassgrenzen Grenzen(double flaeche, double minB, double maxB, double minH, double maxH, int sv1z = 0,
                                 int sv1n = 0, double kante = 0.0, int sv2z = 0, int sv2n = 0) {
  return Massgrenzen(true, flaeche, minB, maxB, minH, maxH, sv1z, sv1n, kante, sv2z, sv2n);
}
// Limits that every size of these tests passes.
inline V_GlasMassgrenzen Weit() { return Grenzen(100.0, 10.0, 10000.0, 10.0, 10000.0); }
// Limits that every size of these tests breaks (the largest width).
inline V_GlasMassgrenzen Eng() { return Grenzen(100.0, 10.0, 50.0, 10.0, 10000.0); }

// A product of the build type with the panes (glass, thickness) and cavities of 16 mm.
inline V_GlasProduktVorlage Produkt(const wchar_t* kurzBez, int art, const std::vector<Pane>& panes,
                                    const V_GlasMassgrenzen& grenzen = V_GlasMassgrenzen()) {
  V_GlasProduktVorlage p;
  p.SetKurzBez(kurzBez);
  p.SetAktiv(true);
  p.SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(art));
  for (std::size_t i = 0; i < panes.size(); ++i) {
    p.GetScheibe(static_cast<int>(i) + 1)->SetIDGlas(panes[i].glas);
    p.GetScheibe(static_cast<int>(i) + 1)->SetDicke(panes[i].dicke);
    p.GetScheibe(static_cast<int>(i) + 1)->SetGedreht(panes[i].gedreht);
  }
  for (int n = 1; n <= 3; ++n) p.GetSZR(n)->SetDicke(16.0);
  p.GetMassgrenzen() = grenzen;
  return p;
}

// The text of the key from the message table, filled with the parameters.
inline std::wstring T(const wchar_t* key, const std::vector<std::wstring>& params = {}) {
  V_StringParam_List list;
  for (const std::wstring& p : params) list.Add(V_LStringW(p));
  const V_LStringW text = V_GlasResource::Instance()->GetText(key);
  if (params.empty()) return std::wstring(text.view());
  V_LStringW out;
  EvaluateString(out, text, list, NoError());
  return std::wstring(out.view());
}
// The entries of a log: kind, code (error entries) and text.
inline std::vector<std::wstring> Entries(const V_ErrorLog& log) {
  std::vector<std::wstring> out;
  for (const V_ErrorLog::Entry& e : log.Entries()) {
    std::wstring kind = V_ErrorLog::KindName(e.kind);
    if (e.kind == V_ErrorLog::Kind::Error) kind += L" " + std::to_wstring(e.code);
    out.push_back(kind + L": " + std::wstring(e.text.view()));
  }
  return out;
}
inline std::wstring NoteEntry(const std::wstring& text) { return L"note: " + text; }
inline std::wstring TextEntry(const std::wstring& text) { return L"text: " + text; }
inline std::wstring ErrorEntry(int code, const std::wstring& text) {
  return L"error " + std::to_wstring(code) + L": " + text;
}

// An item's entries in order: "key=value" (flags 1 and 0, Int32 as numbers, texts as they are) and
// "name{...}" for an item class.
inline std::wstring Describe(const V_ExchangeItemClass& item) {
  std::wstring out;
  for (int i = 0; i < item.GetCount(); ++i) {
    const V_ExchangeItem* e = item.GetAt(i);
    if (i > 0) out += L",";
    out += std::wstring(e->GetName().view());
    if (const auto* sub = dynamic_cast<const V_ExchangeItemClass*>(e)) {
      out += L"{" + Describe(*sub) + L"}";
      continue;
    }
    const V_ExchangeValue* v = e->GetExchangeValue();
    if (v == nullptr) continue;
    out += L"=";
    if (v->GetDataType() == AT_Bool) {
      out += v->GetBoolValue() ? L"1" : L"0";
    } else if (v->GetDataType() == AT_Int32) {
      out += std::to_wstring(v->GetInt32Value());
    } else {
      out += std::wstring(v->GetStringValue().view());
    }
  }
  return out;
}

// The reply's error-log entries: the texts of text entries, the keys of error entries' messages.
inline std::vector<std::wstring> ReplyLog(const Answer& answer) {
  std::vector<std::wstring> out;
  const V_ExchangeItemSequence* log = answer.reply ? answer.reply->GetItemSequence(L"errorlog") : nullptr;
  for (int i = 0; log != nullptr && i < log->GetCount(); ++i) {
    const V_ExchangeItemClass* entry = log->GetItemClassByIdx(i);
    const V_ExchangeItemSequence* messages = entry->GetItemSequence(L"messages");
    if (messages == nullptr) {
      out.push_back(std::wstring(entry->GetItemValue(L"text")->GetStringValue().view()));
      continue;
    }
    for (int j = 0; j < messages->GetCount(); ++j) {
      const V_ExchangeValue* key = messages->GetItemClassByIdx(j)->GetItemValue(L"key");
      out.push_back(key != nullptr ? std::wstring(key->GetStringValue().view()) : L"<text>");
    }
  }
  return out;
}

class ProduktCheckServices : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    if (IsSkipped()) return;
    lieferant = Insert(kLieferant, SupplierBo(L"LI"));
    gasart = StoreBase<V_GlasGasartBasis>(8, L"ARGON");
    gas = StoreGas(L"AR", gasart);
    krypton = StoreBase<V_GlasGasartBasis>(8, L"KRYPTON");
    kr = StoreGas(L"KR", krypton);
    glasFarbe = StoreBase<V_GlasGlasFarbe>(3, L"KLAR");
  }
  void TearDown() override {
    controller.reset();
    supplier.reset();
    SupplyServices::TearDown();
  }

  // Service 23 with the given kid, so that rows may name each other before they are stored.
  void InsertAs(int classNr, V_ExchangeItemClass* bo, const V_ID& kid) {
    bo->RemoveItem(L"kid");
    bo->AddValue(L"kid", X_Id(kid));
    Answer inserted = Call(23, Request(classNr).Item(bo));
    EXPECT_TRUE(inserted.Ok()) << inserted.error.ToText().ToUtf8();
    EXPECT_TRUE(inserted.error.IsEmpty()) << inserted.error.ToText().ToUtf8();
  }
  // A component base (class 8) or colour base (class 3) of the kind, with its edge-exchange flag
  // where the kind has one.
  template <class Kind>
  V_ID StoreBase(int classNr, const wchar_t* kurzBez, bool erlaubt = true) {
    return Insert(classNr, supply_test::BaseBo<Kind>(kurzBez, erlaubt));
  }
  // A glass of the class with the thicknesses and their limits, in the order given.
  V_ID StoreGlas(const wchar_t* kurzBez, const std::vector<std::pair<double, V_GlasMassgrenzen>>& dicken,
                 const wchar_t* className = L"V_GlasEinfachGlas") {
    V_GlasVerbundGlas daten;
    for (const auto& [dicke, grenzen] : dicken) {
      auto* eintrag = new V_GlasDicke(dicke);
      eintrag->GetMassgrenzen() = grenzen;
      daten.GetDickeListe().AddTail(eintrag);
    }
    V_ExchangeItemClass* bo = GlassBo(className, lieferant, kurzBez);
    bo->AddValue(L"id_farbbasis", X_Id(glasFarbe));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return Insert(kGlas, bo);
  }
  // A counted cavity without gas takes the fixture's gas: the row keeps the panes after a cavity
  // only while the cavity has a gas.
  V_ID StoreProdukt(V_GlasProdukt& p, V_ID kid = V_ID()) {
    if (!kid.IsValid()) kid = V_KidFactory::GetNewKid();
    for (int n = 1; n < p.GetProduktAufbauArt() && n <= 3; ++n) {
      if (!p.GetSZR(n)->GetIDGasFuellung().IsValid()) p.GetSZR(n)->SetIDGasFuellung(gas);
    }
    p.SetKid(kid);
    if (!p.GetIDLieferant().IsValid()) p.SetIDLieferant(lieferant);
    if (p.GetLangBez().IsEmpty()) p.SetLangBez(V_LStringW(L"Produkt ") + p.GetKurzBez());
    auto* bo = new V_ExchangeItemClass(L"bo");
    EXPECT_TRUE(p.ToExchangeItem(bo, nullptr));
    InsertAs(kGlasProdukt, bo, kid);
    return kid;
  }
  template <class Komponente>
  V_ID StoreKomponente(int classNr, Komponente& k) {
    const V_ID kid = V_KidFactory::GetNewKid();
    k.SetKid(kid);
    k.SetIDLieferant(lieferant);
    k.SetAktiv(true);
    if (k.GetLangBez().IsEmpty()) k.SetLangBez(V_LStringW(L"Komponente ") + k.GetKurzBez());
    auto* bo = new V_ExchangeItemClass(L"bo");
    EXPECT_TRUE(k.ToExchangeItem(bo, nullptr));
    InsertAs(classNr, bo, kid);
    return kid;
  }
  // A spacer of the base with its colours (the first is the standard colour; kids made here), cavity
  // widths and the flag that permits the pressure variant.
  struct Farbe {
    V_ID basis;
    const wchar_t* text;
    const wchar_t* bezeichnung;
    V_ID kid = V_KidFactory::GetNewKid();
  };
  V_ID StoreSpacer(const wchar_t* kurzBez, const V_ID& basis, const std::vector<Farbe>& farben,
                   const std::vector<double>& breiten = {}, bool druckVar = true) {
    V_GlasAbstandshalter ah;
    ah.SetKurzBez(kurzBez);
    ah.SetIDAbstHalterBasis(basis);
    for (const Farbe& f : farben) {
      auto* farbe = ah.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
      farbe->SetKid(f.kid);
      farbe->SetIDAbstHalterFarbBasis(f.basis);
      farbe->SetFarbText(f.text);
      farbe->SetBezeichnung(f.bezeichnung);
    }
    // The row needs a standard colour: without colours one that names no entry.
    ah.SetIDAbstHalterFarbBasis(farben.empty() ? V_KidFactory::GetNewKid() : farben[0].kid);
    if (!farben.empty()) ah.SetKeyAbstHalterStandardFarbe(farben[0].text);
    for (double b : breiten) ah.GetSZRDickeListe().AddTail(new V_GlasSZRDicke())->SetDicke(b);
    ah.SetDruckVarErlaubt(druckVar);
    return StoreKomponente(kAbstandshalter, ah);
  }
  // A secondary seal of the base with its executions (the first is the standard one; kids made
  // here) and the gas kinds it permits.
  struct Ausfuehrung {
    V_ID basis;
    const wchar_t* key;
    const wchar_t* bezeichnung;
    V_ID kid = V_KidFactory::GetNewKid();
  };
  V_ID StoreSeal(const wchar_t* kurzBez, const V_ID& basis, const std::vector<Ausfuehrung>& ausfuehrungen,
                 const std::vector<V_ID>& gasarten = {}) {
    V_GlasSekundaerDichtung sd;
    sd.SetKurzBez(kurzBez);
    sd.SetIDDichtungBasis(basis);
    for (const Ausfuehrung& a : ausfuehrungen) {
      auto* z = sd.GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
      z->SetKid(a.kid);
      z->SetIDDichtungZuschlagBasis(a.basis);
      z->SetKeyDichtungsAusf(a.key);
      z->SetBezDichtungsAusf(a.bezeichnung);
    }
    if (!ausfuehrungen.empty()) {
      sd.SetIDStandardDichtungZuschlag(ausfuehrungen[0].kid);
      sd.SetKeyStandardDichtungZuschlag(ausfuehrungen[0].key);
    }
    for (const V_ID& g : gasarten) sd.GetGasarten().Add(g);
    return StoreKomponente(kSekundaerDichtung, sd);
  }
  // A gas filling of the gas-kind base.
  V_ID StoreGas(const wchar_t* kurzBez, const V_ID& art) {
    V_ExchangeItemClass* bo = ComponentBo(kGasFuellung, lieferant, kurzBez);
    bo->RemoveItem(L"id_gasartbasis");
    bo->AddValue(L"id_gasartbasis", X_Id(art));
    return Insert(kGasFuellung, bo);
  }

  // A new data supplier and controller with a request for the stored product of that kid in the size.
  V_GlasRequestProdukt* Anfrage(const V_ID& produkt, double breite, double hoehe) {
    controller.reset();
    supplier = std::make_unique<V_GlasDataSupplier>(Workspace());
    controller = std::make_unique<V_GlasProduktDataControler>(supplier.get());
    const V_GlasProdukt* gespeichert = supplier->GetGlasProdukt(produkt, false);
    EXPECT_NE(gespeichert, nullptr);
    controller->SetRequestProdukt(gespeichert, nullptr);
    V_GlasRequestProdukt* r = controller->GetRequestProdukt();
    r->SetBreite(breite);
    r->SetHoehe(hoehe);
    return r;
  }
  V_GlasServiceProdukt* Service() { return controller->GetRequestProdukt()->GetServiceProdukt(); }
  V_GlasProdukt* Arbeit() { return Service()->GetArbeitsProdukt(); }

  V_ID lieferant;
  V_ID gasart;  // argon, of the gas "AR"
  V_ID gas;
  V_ID krypton;  // of the gas "KR"
  V_ID kr;
  V_ID glasFarbe;  // every glass's colour
  std::unique_ptr<V_GlasDataSupplier> supplier;
  std::unique_ptr<V_GlasProduktDataControler> controller;
};

}  // namespace controller_test
