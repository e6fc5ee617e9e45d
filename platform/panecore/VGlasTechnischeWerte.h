// V_GlasTechnischeWerte: the technical values of a glass product: U value, g value, light
// transmission, light reflection outside, light reflection inside, shading coefficient, sound
// reduction (each an X_Double) and the resistance class (an X_Int32). Each value is null until set;
// SetEmpty makes them all null again.
//
// Exchange sub-item ("techwerte" in the product items), version 1, in this order: "tech_ug_wert",
// "tech_g_wert", "tech_tl_wert", "tech_rl_wert", "tech_ra_wert", "tech_sc_wert", "tech_rw_wert"
// (Double) and "widerstandsklasse" (Int32), each null when the value is null. The reader sets every
// value from the item (an absent or null key makes it null); an item of another version leaves the
// object unchanged.
#pragma once

#include "fnd/VExchange.h"
#include "fnd/XValues.h"
#include "panecore/IGlasDataObject.h"

class PANECORE_API V_GlasTechnischeWerte : public IGlasDataObject {
 public:
  static constexpr int kExchangeVersion = 1;

  V_GlasTechnischeWerte() = default;
  V_GlasTechnischeWerte(const V_GlasTechnischeWerte&) = default;
  V_GlasTechnischeWerte& operator=(const V_GlasTechnischeWerte&) = default;
  ~V_GlasTechnischeWerte() override;

  V_LStringW ClassName() const override { return L"V_GlasTechnischeWerte"; }
  V_GlasTechnischeWerte* CreateCopy() const override { return new V_GlasTechnischeWerte(*this); }

  const X_Double& GetDBTech_UG_Wert() const { return m_werte[kUG]; }
  const X_Double& GetDBTech_G_Wert() const { return m_werte[kG]; }
  const X_Double& GetDBTech_TL_Wert() const { return m_werte[kTL]; }
  const X_Double& GetDBTech_RL_Wert() const { return m_werte[kRL]; }
  const X_Double& GetDBTech_RA_Wert() const { return m_werte[kRA]; }
  const X_Double& GetDBTech_SC_Wert() const { return m_werte[kSC]; }
  const X_Double& GetDBTech_RW_Wert() const { return m_werte[kRW]; }
  const X_Int32& GetDBWiderstandsKlasse() const { return m_widerstandsKlasse; }
  void SetDBTech_UG_Wert(const X_Double& value) { m_werte[kUG] = value; }
  void SetDBTech_G_Wert(const X_Double& value) { m_werte[kG] = value; }
  void SetDBTech_TL_Wert(const X_Double& value) { m_werte[kTL] = value; }
  void SetDBTech_RL_Wert(const X_Double& value) { m_werte[kRL] = value; }
  void SetDBTech_RA_Wert(const X_Double& value) { m_werte[kRA] = value; }
  void SetDBTech_SC_Wert(const X_Double& value) { m_werte[kSC] = value; }
  void SetDBTech_RW_Wert(const X_Double& value) { m_werte[kRW] = value; }
  void SetDBWiderstandsKlasse(const X_Int32& value) { m_widerstandsKlasse = value; }
  // A sandwich product's psi value: one field with the light reflection outside, which is where a
  // sandwich product keeps it.
  const X_Double& GetPSIWert() const { return m_werte[kRL]; }
  void SetPSIWert(const X_Double& value) { m_werte[kRL] = value; }

  void SetEmpty();
  // Fill the given sub-item / read the object from it; the exchange context changes nothing.
  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;
  bool FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo* info);

  bool Equals(const V_GlasTechnischeWerte& other) const;

 private:
  enum { kUG, kG, kTL, kRL, kRA, kSC, kRW, kWerte };
  X_Double m_werte[kWerte];
  X_Int32 m_widerstandsKlasse;
};
