#include "panecore/VGlasEigenschaften.h"

#include "panecore/VGlasExchangeSupport.h"

namespace {

constexpr const wchar_t* kGlasKeys[5] = {L"waermeschutz", L"sonnenschutz", L"selbstreinigend", L"entspiegelt",
                                         L"verspiegelt"};
constexpr const wchar_t* kProduktKeys[5] = {L"schallschutz", L"durchwurfhemmend", L"durchbruchhemmend",
                                            L"ueberkopfausstattung", L"stufenglaszulassung"};

void WriteFlags(V_ExchangeItemClass& item, const wchar_t* const (&keys)[5], const X_Int32 (&flags)[5]) {
  for (int i = 0; i < 5; ++i) panecore_exchange::WriteFlag(item, keys[i], flags[i]);
}

void ReadFlags(const V_ExchangeItemClass& item, const wchar_t* const (&keys)[5], X_Int32 (&flags)[5]) {
  for (int i = 0; i < 5; ++i) flags[i] = panecore_exchange::ReadFlag(item, keys[i]);
}

bool SameFlags(const X_Int32 (&a)[5], const X_Int32 (&b)[5]) {
  for (int i = 0; i < 5; ++i) {
    if (!a[i].Equals(b[i])) return false;
  }
  return true;
}

void Unset(X_Int32 (&flags)[5]) {
  for (auto& f : flags) f.SetNull(true);
}

}  // namespace

V_GlasEigenschaften::~V_GlasEigenschaften() = default;

void V_GlasEigenschaften::SetFlag(X_Int32& flag, const X_Int32& value) {
  if (value.IsNull()) {
    flag.SetNull(true);
  } else {
    flag = value.ToInt32() != 0 ? 1 : 0;
  }
}

void V_GlasEigenschaften::SetEmpty() { Unset(m_glas); }

bool V_GlasEigenschaften::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  if (!panecore_exchange::BeginWrite(item, ClassName().c_str(), kExchangeVersion)) return false;
  WriteValues(*item);
  return true;
}

bool V_GlasEigenschaften::FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo*) {
  if (!panecore_exchange::BeginRead(item, ClassName().c_str(), kExchangeVersion, "VGlasEigenschaften", __LINE__)) {
    return false;
  }
  ReadValues(*item);
  return true;
}

bool V_GlasEigenschaften::Equals(const V_GlasEigenschaften& other) const { return SameFlags(m_glas, other.m_glas); }

void V_GlasEigenschaften::WriteValues(V_ExchangeItemClass& item) const { WriteFlags(item, kGlasKeys, m_glas); }

void V_GlasEigenschaften::ReadValues(const V_ExchangeItemClass& item) { ReadFlags(item, kGlasKeys, m_glas); }

V_GlasProduktEigenschaften::~V_GlasProduktEigenschaften() = default;

void V_GlasProduktEigenschaften::SetEmpty() {
  V_GlasEigenschaften::SetEmpty();
  Unset(m_produkt);
}

bool V_GlasProduktEigenschaften::Equals(const V_GlasProduktEigenschaften& other) const {
  return V_GlasEigenschaften::Equals(other) && SameFlags(m_produkt, other.m_produkt);
}

void V_GlasProduktEigenschaften::WriteValues(V_ExchangeItemClass& item) const {
  V_GlasEigenschaften::WriteValues(item);
  WriteFlags(item, kProduktKeys, m_produkt);
}

void V_GlasProduktEigenschaften::ReadValues(const V_ExchangeItemClass& item) {
  V_GlasEigenschaften::ReadValues(item);
  ReadFlags(item, kProduktKeys, m_produkt);
}
