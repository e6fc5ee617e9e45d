// The laminate build-up of a product's panes and service 57, the panes that use a glass in a
// thickness or a thickness their glass does not offer.
//
// Service 57 reads "id_lieferant", "kid" and "dicke" of its input; a value counts only when it is
// there, not null and of its type (Kid, Kid, Double), else it is absent: every supplier, an invalid
// glass kid, thickness 0.0. Suppliers and products are visited in the finds' order, every row they
// answer; a supplier whose product find fails, and a product whose data object is not found, are
// skipped. Short names go into the items as they are stored.
#include <memory>
#include <vector>

#include "controller/VGlasProduktDataControler.h"
#include "controller/VGlasProduktFinds.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasVerbundstoff.h"
#include "supply/VGlasDataSupplier.h"

namespace {

const V_ExchangeValue* Present(const V_ExchangeItemClass* input, const wchar_t* key, AT_DataType type) {
  const V_ExchangeValue* v = input != nullptr ? input->GetItemValue(key) : nullptr;
  return v != nullptr && !v->IsNull() && v->GetDataType() == type ? v : nullptr;
}

// The panes that count for a build type: pane 1, and pane n while n is not above the build type.
bool Zaehlt(int nummer, int aufbau) { return nummer == 1 || nummer <= aufbau; }

}  // namespace

bool V_GlasProduktDataControler::WriteVerbundAufbau(V_ExchangeItemClass* item, V_Error& error) const {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetProdukt() : nullptr;
  if (produkt == nullptr || item == nullptr) return false;
  auto sequence = std::make_unique<V_ExchangeItemSequence>(L"glas_verbundaufbau");
  for (int nummer = 1; nummer <= V_GlasProdukt::kAnzahlScheiben; ++nummer) {
    if (!Zaehlt(nummer, produkt->GetProduktAufbauArt())) break;
    if (!WriteVerbundAufbauScheibe(produkt->GetScheibe(nummer), sequence.get(), error)) return false;
  }
  item->AddItem(sequence.release());
  return true;
}

bool V_GlasProduktDataControler::WriteVerbundAufbauScheibe(const V_GlasProduktScheibe* scheibe,
                                                           V_ExchangeItemSequence* sequence, V_Error& error) const {
  if (m_request == nullptr || scheibe == nullptr || sequence == nullptr) return false;
  auto pane = std::make_unique<V_ExchangeItemSequence>(L"glas_verbundaufbau_scheibe");
  const V_GlasGlas* glas = m_supplier != nullptr ? m_supplier->GetGlas(scheibe->GetIDGlas(), false) : nullptr;
  if (glas == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_GLAS_NOT_FOUND", V_LStringW());
    return false;
  }
  const V_GlasDickeListe& dicken = glas->GetDickeListe();
  if ((glas->IsVerbundGlas() || glas->IsOrnamentVerbundGlas()) && !dicken.IsEmpty()) {
    const auto* verbund = dynamic_cast<const V_GlasDicke_Verbund*>(dicken.GetElementByDicke(scheibe->GetDicke()));
    if (verbund != nullptr) {
      const V_GlasVerbundElementListe& elemente = verbund->GetVerbundElementListe();
      const int n = elemente.GetCount();
      for (int i = 0; i < n; ++i) {
        WriteVerbundElement(elemente.GetElementByIdx(scheibe->IsGedreht() ? n - 1 - i : i), pane.get());
      }
    }
  }
  sequence->AddItem(pane.release());
  return true;
}

void V_GlasProduktDataControler::WriteVerbundElement(const V_GlasVerbundElement* element,
                                                     V_ExchangeItemSequence* scheibe) const {
  if (element == nullptr || scheibe == nullptr) return;
  auto* item = new V_ExchangeItemClass(L"glas_verbundelement");
  const V_GlasGlas* glas = element->GetIDGlas().IsValid() && m_supplier != nullptr
                               ? m_supplier->GetGlas(element->GetIDGlas(), false)
                               : nullptr;
  if (glas != nullptr) {
    item->AddValue(L"vb_sckey", X_String(glas->GetKurzBez()));
    item->AddValue(L"vb_scbez", X_String(glas->GetLangBez()));
  }
  item->AddValue(L"vb_scdicke", X_Double(element->GetDicke()));
  const V_GlasVerbundstoff* stoff = element->GetIDVerbundstoff().IsValid() && m_supplier != nullptr
                                        ? m_supplier->GetVerbundstoff(element->GetIDVerbundstoff(), false)
                                        : nullptr;
  if (stoff != nullptr) {
    item->AddValue(L"vb_vskey", X_String(stoff->GetKurzBez()));
    item->AddValue(L"vb_vsbez", X_String(stoff->GetLangBez()));
    item->AddValue(L"vb_vsdicke", X_Double(stoff->GetDicke()));
  }
  scheibe->AddItem(item);
}

void V_GlasProduktDataControler::WriteGlasDickeItem(V_GlasDickenListeKontext& kontext,
                                                    const V_LStringW& lieferantKurzBez,
                                                    const V_LStringW& produktKurzBez,
                                                    const V_GlasProduktScheibe* scheibe) const {
  if (scheibe == nullptr || kontext.sequence == nullptr || m_supplier == nullptr) return;
  const auto [known, isNew] = kontext.glaeser.try_emplace(scheibe->GetIDGlas().GetValue(), nullptr);
  if (isNew) known->second = m_supplier->GetGlas(scheibe->GetIDGlas(), false);
  const V_GlasGlas* glas = known->second;
  if (glas == nullptr) return;
  const bool gesucht = scheibe->GetIDGlas() == kontext.glas && scheibe->GetDicke() == kontext.dicke;
  if (!gesucht && glas->GetDickeListe().GetElementByDicke(scheibe->GetDicke()) != nullptr) return;
  // One item per listed pane: its names are shared and its four values made in one block.
  static const V_ExchangeName kItem = V_ExchangeName::Of(L"gld_glas_dicke");
  static const V_ExchangeName kNames[] = {V_ExchangeName::Of(L"lieferant_kurzbez"),
                                          V_ExchangeName::Of(L"gld_produkt_key"),
                                          V_ExchangeName::Of(L"gld_glas_key"), V_ExchangeName::Of(L"gld_dicke")};
  static const V_ExchangeName* const kNamePointers[] = {&kNames[0], &kNames[1], &kNames[2], &kNames[3]};
  const X_String lieferant(lieferantKurzBez);
  const X_String produkt(produktKurzBez);
  const X_String glasKey(glas->GetKurzBez());
  const X_Double dicke(scheibe->GetDicke());
  const X_DataType* const values[] = {&lieferant, &produkt, &glasKey, &dicke};
  auto* item = new V_ExchangeItemClass(kItem);
  V_ExchangeValueBlock block(4);
  item->AddValues(block, kNamePointers, values, 4);
  kontext.sequence->AddItem(item);
}

bool V_GlasProduktDataControler::GetGlasDickenListe(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                    V_Error& error, IWorkSpace** workspace) {
  if (reply == nullptr) return false;
  IWorkSpace* ws = workspace != nullptr ? *workspace : nullptr;
  if (ws == nullptr || m_supplier == nullptr) return WriteErrorLog(reply, error, true);
  auto sequence = std::make_unique<V_ExchangeItemSequence>(L"glas_dickenliste");
  const V_ExchangeValue* lieferantKid = Present(input, L"id_lieferant", AT_Kid);
  const auto found = produkt_finds::Lieferanten(*ws, lieferantKid != nullptr ? lieferantKid->GetKidValue() : V_ID());
  V_GlasBoLieferantListe* lieferanten = found.Liste();
  if (lieferanten == nullptr) return WriteErrorLog(reply, error, true);
  V_GlasDickenListeKontext kontext;
  if (const V_ExchangeValue* kid = Present(input, L"kid", AT_Kid)) kontext.glas = kid->GetKidValue();
  if (const V_ExchangeValue* dicke = Present(input, L"dicke", AT_Double)) kontext.dicke = dicke->GetDoubleValue();
  kontext.sequence = sequence.get();
  std::vector<V_ID> produktKids;
  for (int l = 0; l < lieferanten->GetAnzahl(); ++l) {
    V_GlasBoLieferant* lieferant = lieferanten->GetElement(l);
    if (lieferant == nullptr) continue;
    if (!produkt_finds::ProduktKids(*ws, lieferant->GetKid(), produktKids)) continue;
    const V_LStringW kurzBez = produkt_finds::KurzBez(*lieferant);
    for (const V_ID& kid : produktKids) {
      const V_GlasProdukt* produkt = m_supplier->GetGlasProdukt(kid, false);
      if (produkt == nullptr) continue;
      for (int nummer = 1; nummer <= V_GlasProdukt::kAnzahlScheiben; ++nummer) {
        if (!Zaehlt(nummer, produkt->GetProduktAufbauArt())) break;
        WriteGlasDickeItem(kontext, kurzBez, produkt->GetKurzBez(), produkt->GetScheibe(nummer));
      }
    }
  }
  reply->AddItem(sequence.release());
  return WriteErrorLog(reply, error, true);
}
