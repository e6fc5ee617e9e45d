#include "panecore/VGlasTechnischeWerte.h"

#include "panecore/VGlasExchangeSupport.h"

namespace {

constexpr const wchar_t* kWertKeys[] = {L"tech_ug_wert", L"tech_g_wert",  L"tech_tl_wert", L"tech_rl_wert",
                                        L"tech_ra_wert", L"tech_sc_wert", L"tech_rw_wert"};
constexpr const wchar_t* kWiderstandsKlasseKey = L"widerstandsklasse";

}  // namespace

V_GlasTechnischeWerte::~V_GlasTechnischeWerte() = default;

void V_GlasTechnischeWerte::SetEmpty() {
  for (auto& w : m_werte) w.SetNull(true);
  m_widerstandsKlasse.SetNull(true);
}

bool V_GlasTechnischeWerte::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  if (!panecore_exchange::BeginWrite(item, L"V_GlasTechnischeWerte", kExchangeVersion)) return false;
  for (int i = 0; i < kWerte; ++i) item->AddValue(kWertKeys[i], m_werte[i]);
  item->AddValue(kWiderstandsKlasseKey, m_widerstandsKlasse);
  return true;
}

bool V_GlasTechnischeWerte::FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo*) {
  if (!panecore_exchange::BeginRead(item, L"V_GlasTechnischeWerte", kExchangeVersion, "VGlasTechnischeWerte",
                                    __LINE__)) {
    return false;
  }
  for (int i = 0; i < kWerte; ++i) {
    X_Double wert;
    if (const V_ExchangeValue* v = panecore_exchange::PresentValue(*item, kWertKeys[i])) wert = v->GetDoubleValue();
    m_werte[i] = wert;
  }
  X_Int32 klasse;
  if (const V_ExchangeValue* v = panecore_exchange::PresentValue(*item, kWiderstandsKlasseKey)) {
    klasse = v->GetInt32Value();
  }
  m_widerstandsKlasse = klasse;
  return true;
}

bool V_GlasTechnischeWerte::Equals(const V_GlasTechnischeWerte& other) const {
  for (int i = 0; i < kWerte; ++i) {
    if (!m_werte[i].Equals(other.m_werte[i])) return false;
  }
  return m_widerstandsKlasse.Equals(other.m_widerstandsKlasse);
}
