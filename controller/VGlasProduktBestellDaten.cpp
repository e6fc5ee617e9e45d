// The order data of the stored product: what an order to the glass supplier needs for the product,
// each pane, each cavity and the edge seal — order codes and the system components (short name,
// designation and system key of each base).
//
// The spacer colour and the seal execution are the service product's when it names them, else the
// component's standard. A missing component, base, list, element or order code only leaves its value
// out; a pane's glass or a cavity's gas that is not found ends the order data without panes.
#include <memory>

#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

namespace {

// The system item of a base: "sys_key" its short name, "sys_bez" its designation, "sys_syskey" its
// system key; nothing without a base.
void AddSystemItem(V_ExchangeItemClass& item, const wchar_t* name, const V_GlasKlassenBasis* basis) {
  if (basis == nullptr) return;
  auto* system = new V_ExchangeItemClass(name);
  system->AddValue(L"sys_key", X_String(basis->GetKurzBez()));
  system->AddValue(L"sys_bez", X_String(basis->GetLangBez()));
  system->AddValue(L"sys_syskey", X_String(basis->GetKey()));
  item.AddItem(system);
}

// The kid of the service product's choice when it is valid, else the component's standard.
const V_ID& Gewaehlt(const V_ID& wahl, const V_ID& standard) { return wahl.IsValid() ? wahl : standard; }

}  // namespace

bool V_GlasProduktDataControler::WriteBestellDaten(const V_GlasLieferant* lieferant, V_ExchangeItemClass* item,
                                                   V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetProdukt() : nullptr;
  if (produkt == nullptr || lieferant == nullptr || item == nullptr) return false;
  item->AddValue(L"bst_pd", X_String(produkt->GetBestellcode()));
  if (!WriteBestellScheibenaufbau(item, error)) return false;
  if (produkt->GetProduktAufbauArt() == AT_ProduktAufbauArt_Einfach) return true;

  auto randverbund = std::make_unique<V_ExchangeItemClass>(L"randverbund");
  if (const V_GlasAbstandshalter* abstandshalter =
          m_supplier->GetAbstandshalter(produkt->GetIDAbstandshalter(), false)) {
    AddSystemItem(*randverbund, L"sys_absth",
                  m_supplier->GetAbstandshalterBasis(abstandshalter->GetIDAbstHalterBasis(), false));
    const V_ID& farbe = Gewaehlt(service->GetKidAbstandshalterFarbe(), abstandshalter->GetIDAbstHalterFarbBasis());
    if (const V_GlasSZRFarbe* element = abstandshalter->GetSZRFarbeListe().GetElementByKid(farbe))
      AddSystemItem(*randverbund, L"sys_afarb", m_supplier->GetProfilFarbe(element->GetIDAbstHalterFarbBasis(), false));
  }
  if (const V_GlasSekundaerDichtung* dichtung =
          m_supplier->GetSekundaerDichtung(produkt->GetIDSekundaerDichtung(), false)) {
    AddSystemItem(*randverbund, L"sys_sdich", m_supplier->GetDichtungBasis2(dichtung->GetIDDichtungBasis(), false));
    const V_ID& ausfuehrung =
        Gewaehlt(service->GetKidDichtungsAusfuehrung(), dichtung->GetIDStandardDichtungZuschlag());
    if (const V_GlasDichtungZuschlag* element = dichtung->GetDichtungZuschlagListe().GetElementByKid(ausfuehrung)) {
      AddSystemItem(*randverbund, L"sys_diart",
                    m_supplier->GetDichtungAusfBasis(element->GetIDDichtungZuschlagBasis(), false));
      randverbund->AddValue(L"bst_sdicht", X_String(element->GetBestellcode()));
    }
  }
  item->AddItem(randverbund.release());
  return true;
}

bool V_GlasProduktDataControler::WriteBestellScheibenaufbau(V_ExchangeItemClass* item, V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetProdukt() : nullptr;
  if (produkt == nullptr || item == nullptr) return false;
  auto sequence = std::make_unique<V_ExchangeItemSequence>(L"scheibenaufbau");
  const int aufbau = produkt->GetProduktAufbauArt();
  if (!WriteBestellScheibe(produkt->GetScheibe(1), sequence.get(), error)) return false;
  for (int i = 2; i <= aufbau && i <= V_GlasProdukt::kAnzahlScheiben; ++i) {
    if (!WriteBestellSZR(produkt->GetSZR(i - 1), sequence.get(), error) ||
        !WriteBestellScheibe(produkt->GetScheibe(i), sequence.get(), error))
      return false;
  }
  item->AddItem(sequence.release());
  return true;
}

bool V_GlasProduktDataControler::WriteBestellScheibe(const V_GlasProduktScheibe* scheibe,
                                                     V_ExchangeItemSequence* sequence, V_Error& error) {
  if (m_supplier == nullptr || scheibe == nullptr || sequence == nullptr) return false;
  const V_GlasGlas* glas = m_supplier->GetGlas(scheibe->GetIDGlas(), false);
  if (glas == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_GLAS_NOT_FOUND", V_LStringW());
    return false;
  }
  auto item = std::make_unique<V_ExchangeItemClass>(L"scheibe");
  bool ornamentArt = false;
  bool verbundArt = false;
  const V_LStringW art = V_GlasProduktCheckUpControler::GlasArtToKey(*glas, ornamentArt, verbundArt);
  item->AddValue(L"glasart", X_String(art.IsEmpty() ? V_LStringW() : V_GlasResource::Instance()->GetText(art)));
  if (const V_GlasDicke* dicke = glas->GetDickeListe().GetElementByDicke(scheibe->GetDicke()))
    item->AddValue(L"bst_glas", X_String(dicke->GetBestellcode()));
  AddSystemItem(*item, L"sys_gfarb", m_supplier->GetGlasFarbe(glas->GetIDGlasFarbe(), false));
  if (const auto* ornament = dynamic_cast<const V_GlasOrnamentGlas*>(glas);
      ornament != nullptr && glas->IsOrnamentArt())
    AddSystemItem(*item, L"sys_ornam", m_supplier->GetOrnamentBasis(ornament->GetIDOrnamentBasis(), false));
  sequence->AddItem(item.release());
  return true;
}

bool V_GlasProduktDataControler::WriteBestellSZR(const V_GlasProduktSZR* szr, V_ExchangeItemSequence* sequence,
                                                 V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetProdukt() : nullptr;
  if (produkt == nullptr || m_supplier == nullptr || szr == nullptr || sequence == nullptr) return false;
  const V_GlasGasFuellung* gas = m_supplier->GetGasFuellung(szr->GetIDGasFuellung(), false);
  if (gas == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_GASFUELLUNG_NOT_FOUND", V_LStringW());
    return false;
  }
  auto item = std::make_unique<V_ExchangeItemClass>(L"szr");
  item->AddValue(L"bst_gasf", X_String(gas->GetBestellcode()));
  // The spacer's order code for this cavity's width in the chosen colour.
  if (const V_GlasAbstandshalter* abstandshalter =
          m_supplier->GetAbstandshalter(produkt->GetIDAbstandshalter(), false)) {
    const V_ID& farbe = Gewaehlt(service->GetKidAbstandshalterFarbe(), abstandshalter->GetIDAbstHalterFarbBasis());
    const V_GlasSZRFarbe* element = abstandshalter->GetSZRFarbeListe().GetElementByKid(farbe);
    const V_GlasSZRDicke* breite = abstandshalter->GetSZRDickeListe().GetElementByDicke(szr->GetDicke());
    if (element != nullptr && breite != nullptr) {
      if (const V_GlasSZRFarbPreis* preis = breite->GetSZRFarbPreisListe().GetElementByKid(element->GetKid()))
        item->AddValue(L"bst_absth", X_String(preis->GetBestellcode()));
    }
  }
  AddSystemItem(*item, L"sys_gsart", m_supplier->GetGasartBasis(gas->GetIDGasartBasis(), false));
  sequence->AddItem(item.release());
  return true;
}
