// Service 30: a product description checked against a stored product rule, and the print texts of
// the check-up controller's product.
#include <memory>

#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktCheckUpItemWriter.h"
#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VExchange.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasBeschichtung.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "panecore/VGlasServiceProdukt.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"

// Checks the description in the input alone; the product set by SetFelder is neither read nor
// changed, but the controller's item list is replaced. "b_ret" tells whether the request could be
// handled, while the messages stand in "prresult", so a description that breaks the rule still
// answers true.
bool V_GlasProduktCheckUpControler::ProduktCheckUp(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                   V_Error& error) {
  if (reply == nullptr) return false;
  V_ID prkid;
  if (!GetKidXValue(input, L"prkid", prkid, error, true)) {
    reply->AddValue(L"b_ret", X_Bool(false));
    return false;
  }
  // An invalid kid, a missing supplier, an unknown rule and an inactive one all mean that there is
  // nothing to check: the reply then holds "b_ret" true and no "prresult". CheckRegel differs
  // here, as it logs an unknown rule and fails.
  V_GlasProduktRegel* regel =
      prkid.IsValid() && m_supplier != nullptr ? m_supplier->GetProduktRegel(prkid, false) : nullptr;
  if (regel == nullptr || !regel->IsAktiv()) {
    reply->AddValue(L"b_ret", X_Bool(true));
    return true;
  }
  const bool mitExtern = PresentXValue<bool>(input, L"extern").value_or(false);
  // The validators read the controller's item list, so it has to be created afresh and filled from
  // the input before they run; otherwise they would judge the items of an earlier product.
  CreateItemListe();
  BuildItemsFromExchangeItem(input);
  const V_LStringW language = VGetLanguageSettings()->GetCurrentLanguage();
  V_ErrorLog log;
  // Both runs write into the same log, so the messages of the external list follow those of the
  // first list in "prresult".
  RunValidators(regel, language, &log, error);
  if (mitExtern) RunValidatorsExtern(regel, language, &log, error);
  auto* result = new V_ExchangeItemSequence(L"prresult");
  log.ToExchangeItem(*result, nullptr);
  reply->AddItem(result);
  reply->AddValue(L"b_ret", X_Bool(true));
  return true;
}

bool V_GlasProduktCheckUpControler::BuildErfassungsText(V_LStringW& language, V_LStringW& text, V_Error& error) {
  return BuildText(V_GlasDruckTextaufbau::AT_EingabeText, language, text, error);
}

bool V_GlasProduktCheckUpControler::BuildFertigungsText(V_LStringW& language, V_LStringW& text, V_Error& error) {
  return BuildText(V_GlasDruckTextaufbau::AT_ProduktionsText, language, text, error);
}

bool V_GlasProduktCheckUpControler::BuildBestellText(V_LStringW& language, V_LStringW& text, V_Error& error) {
  return BuildText(V_GlasDruckTextaufbau::AT_BestellText, language, text, error);
}

// Picks the layout for the product, brings the item list into the wanted language and fills the
// layout's sections chosen by liste. False means that product, supplier or layout is missing, and
// text is then left as the caller passed it. From there on the answer is true, even if the text
// stays empty.
bool V_GlasProduktCheckUpControler::BuildText(int liste, V_LStringW& language, V_LStringW& text, V_Error& error) {
  if (m_arbeitsProdukt == nullptr || m_produkt == nullptr || m_supplier == nullptr) return false;
  const bool sandwich = m_produkt->IsSandwich();
  // The layout depends on the product's own layout id together with its build type and whether it
  // is a sandwich.
  V_GlasDruckTextaufbau* aufbau = m_supplier->GetDruckTextaufbau(
      m_produkt->GetIDDruckTextaufbau(), static_cast<int>(m_produkt->GetProduktAufbauArt()), sandwich, false);
  if (aufbau == nullptr) return false;
  if (language.IsEmpty()) language = VGetLanguageSettings()->GetCurrentLanguage();
  text.Empty();
  bool built = true;
  // An existing list may hold print texts of another language, for instance when the same text is
  // built for print language 1 and then for 2. Only those texts are then replaced; the other items
  // do not depend on this call and are kept.
  if (m_itemListe == nullptr) {
    CreateItemListe();
    built = BuildItemsFromProdukt(language);
  } else {
    built = UpdateDruckTextItems(language);
  }
  // A failed build is no failure of the call: the caller gets true and the text emptied above.
  if (!built) return true;
  V_GlasTextAbschnittListe* abschnitte = aufbau->GetTextAbschnittListe(liste);
  // A layout without sections of this kind also gives an empty text and true.
  if (abschnitte != nullptr) FillTextTemplate(*abschnitte, language, text, error);
  return true;
}

namespace {

// Sets the value of the item under path, when the list has one, to the text of the language.
void Setze(V_CheckupItemListe& liste, const V_LStringW& path, const V_GlasTextMap& texte, const V_LStringW& language) {
  V_CheckupItem* item = liste.GetElementByPath(path);
  if (item == nullptr) return;
  V_LStringW text;
  texte.Lookup(language, text);
  // The item is written whether or not the lookup found a text, so the text of the previous
  // language never stays in the list.
  item->SetStringValue(path, text);
}

}  // namespace

// Walks the product's components again and overwrites only their print texts. Items are changed
// but not added: a path the list does not have is skipped by Setze. A component the supplier does
// not find keeps its old text, and the answer is true in every case.
bool V_GlasProduktCheckUpControler::UpdateDruckTextItems(V_LStringW language) {
  if (m_itemListe == nullptr || m_produkt == nullptr || m_supplier == nullptr) return true;
  V_CheckupItemListe& liste = *m_itemListe;
  const V_GlasProdukt& p = *m_produkt;
  Setze(liste, L"GLAS_PRO\\GLAS_DRT", p.GetDruckTexte(), language);
  const int panes = static_cast<int>(p.GetProduktAufbauArt());
  // Spacer, secondary seal, stepped glass, edge colouring and edge work are looked up only for
  // products that are not single panes.
  if (panes != 1) {
    if (const V_GlasAbstandshalter* a = m_supplier->GetAbstandshalter(p.GetIDAbstandshalter(), false)) {
      Setze(liste, L"GLAS_ABH\\GLAS_DRT", a->GetDruckTexte(), language);
      // The colour is resolved from the spacer and the working product together, so it is updated
      // only inside the branch where the spacer was found.
      if (const V_GlasSZRFarbe* farbe = checkup_items::SpacerColour(*a, m_arbeitsProdukt)) {
        Setze(liste, L"GLAS_ABH\\GLAS_ABF\\GLAS_DRT", farbe->GetTexte(), language);
      }
    }
    if (const V_GlasSekundaerDichtung* d = m_supplier->GetSekundaerDichtung(p.GetIDSekundaerDichtung(), false)) {
      Setze(liste, L"GLAS_SED\\GLAS_DRT", d->GetDruckTexte(), language);
    }
    if (p.GetIDStufenVerbund().IsValid()) {
      if (const V_GlasGlasStufenVerbund* v = m_supplier->GetGlasStufenVerbund(p.GetIDStufenVerbund(), false)) {
        // Every step finds the same (first) item, which ends with the last step's text.
        const V_GlasStufenZuschlagListe& stufen = v->GetStufenZuschlagListe();
        for (int i = 0; i < stufen.GetCount(); ++i) {
          if (const V_GlasStufenZuschlag* stufe = stufen.GetElementByIdx(i)) {
            Setze(liste, L"GLAS_GST\\GLAS_STF\\GLAS_DRT", stufe->GetTexte(), language);
          }
        }
      }
    }
    if (p.GetIDRandeinfaerbung().IsValid()) {
      if (const V_GlasRandeinfaerbungen* r = m_supplier->GetRandeinfaerbungen(p.GetIDRandeinfaerbung(), false)) {
        Setze(liste, L"GLAS_REF\\GLAS_DRT", r->GetDruckTexte(), language);
      }
    }
    if (p.GetIDKantenbearbeitung().IsValid()) {
      if (const V_GlasKantenbearbeitungen* k = m_supplier->GetKantenbearbeitungen(p.GetIDKantenbearbeitung(), false)) {
        Setze(liste, L"GLAS_KAB\\GLAS_DRT", k->GetDruckTexte(), language);
      }
    }
  }
  // The bound is the index of the last layer, not a count, hence the <=.
  for (int layer = 0; layer <= checkup_items::LetzteSchicht(panes); ++layer) {
    checkup_items::Schicht l;
    if (!l.Read(*this, layer)) continue;
    // The key is the pane's own path prefix, so the same glass used in two panes is updated once
    // under each of them.
    const V_LStringW& key = l.scheibenKey;
    if (l.isScheibe) {
      if (const V_GlasGlas* glas = m_supplier->GetGlas(l.glasKid, false)) {
        Setze(liste, V_CheckupItem::BuildKeyPath(key, L"GLAS_DRT"), glas->GetDruckTexte(), language);
        auto aussenB = std::make_unique<V_GlasBeschichtung>();
        auto innenB = std::make_unique<V_GlasBeschichtung>();
        bool aussen = false;
        bool innen = false;
        // Position and turning decide which coating lies on which face. The two flags report the
        // result, and a coating object is read only when its flag is set.
        GetBeschichtung(glas, l.position, l.gedreht, aussen, innen, *aussenB, *innenB);
        if (aussen) Setze(liste, key + L"\\GLAS_GBA\\GLAS_DRT", aussenB->GetDruckTexte(), language);
        if (innen) Setze(liste, key + L"\\GLAS_GBI\\GLAS_DRT", innenB->GetDruckTexte(), language);
      }
    }
    if (l.isGas) {
      // The gas comes from the product, not from the layer, and the path is fixed, so a second gas
      // layer merely repeats the same write.
      if (const V_GlasGasFuellung* gas = m_supplier->GetGasFuellung(p.GetIDGasFuellung(), false)) {
        Setze(liste, L"GLAS_GAF\\GLAS_DRT", gas->GetDruckTexte(), language);
      }
    }
  }
  return true;
}
