// The print texts of the product: its entry, production and order text, each in the request's print
// language 1 and, when language 2 is set and differs from it (exact comparison), in language 2. The
// check-up controller's text builders make them from the product's print-text layout; the check-up
// controller has been given the request by the caller.
#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktDataControler.h"

bool V_GlasProduktDataControler::WriteDruckTexte(const V_GlasLieferant* lieferant, bool fertigungsTexte,
                                                 bool bestellTexte, V_ExchangeItemClass* item, V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  if (service == nullptr || service->GetProdukt() == nullptr || lieferant == nullptr || m_checkUp == nullptr ||
      item == nullptr)
    return false;
  const V_LStringW sprache1 = m_request->GetDrucktextSprache1();
  const V_LStringW sprache2 = m_request->GetDrucktextSprache2();
  const bool zweiteSprache = !sprache2.IsEmpty() && IsStringDifferent(sprache1, sprache2);

  using Builder = bool (V_GlasProduktCheckUpControler::*)(V_LStringW&, V_LStringW&, V_Error&);
  // Each text starts empty; a builder that fails drops only its own value.
  const auto write = [&](Builder build, const wchar_t* key1, const wchar_t* key2) {
    const auto one = [&](const V_LStringW& sprache, const wchar_t* key) {
      V_LStringW language = sprache;
      V_LStringW text;
      if ((m_checkUp.get()->*build)(language, text, error)) item->AddValue(key, X_String(text));
    };
    one(sprache1, key1);
    if (zweiteSprache) one(sprache2, key2);
  };
  if (m_request->IsErfassungsText())
    write(&V_GlasProduktCheckUpControler::BuildErfassungsText, L"pderftext", L"pderftext2");
  if (fertigungsTexte) write(&V_GlasProduktCheckUpControler::BuildFertigungsText, L"pdfertext", L"pdfertext2");
  if (bestellTexte) write(&V_GlasProduktCheckUpControler::BuildBestellText, L"pdbsttext", L"pdbsttext2");
  return true;
}
