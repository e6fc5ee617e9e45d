// V_GlasEigenschaften and V_GlasProduktEigenschaften: the yes/no properties of a glass and of a
// glass product.
//
// Each property is tri-state: unset (a null X_Int32), yes (1) or no (0); GetDB... answers it as it is,
// so that an unset property goes back to its column as NULL. SetDB... takes a bool, or an X_Int32 of
// which null stays unset and every other value is yes unless it is 0. SetEmpty unsets all of them.
//
// V_GlasEigenschaften holds the first five (heat protection, sun protection, self-cleaning,
// anti-reflective, mirrored); V_GlasProduktEigenschaften adds five (sound protection, throw-through
// and break-through resistance, overhead glazing, stepped-glass approval).
//
// Exchange sub-item ("eigenschaften" in the product items), version 1, one Bool per property, null
// when unset, in this order: "waermeschutz", "sonnenschutz", "selbstreinigend", "entspiegelt",
// "verspiegelt", then for a product "schallschutz", "durchwurfhemmend", "durchbruchhemmend",
// "ueberkopfausstattung", "stufenglaszulassung". The reader sets every property from the item (an
// absent or null key unsets it); an item of another version leaves the object unchanged.
#pragma once

#include "fnd/VExchange.h"
#include "fnd/XValues.h"
#include "panecore/IGlasDataObject.h"

class PANECORE_API V_GlasEigenschaften : public IGlasDataObject {
 public:
  static constexpr int kExchangeVersion = 1;

  V_GlasEigenschaften() = default;
  V_GlasEigenschaften(const V_GlasEigenschaften&) = default;
  V_GlasEigenschaften& operator=(const V_GlasEigenschaften&) = default;
  ~V_GlasEigenschaften() override;

  V_LStringW ClassName() const override { return L"V_GlasEigenschaften"; }
  V_GlasEigenschaften* CreateCopy() const override { return new V_GlasEigenschaften(*this); }

  X_Int32 GetDBWaermeschutz() const { return m_glas[0]; }
  X_Int32 GetDBSonnenschutz() const { return m_glas[1]; }
  X_Int32 GetDBSelbstreinigend() const { return m_glas[2]; }
  X_Int32 GetDBEntspiegelt() const { return m_glas[3]; }
  X_Int32 GetDBVerspiegelt() const { return m_glas[4]; }
  void SetDBWaermeschutz(bool yes) { SetFlag(m_glas[0], yes); }
  void SetDBSonnenschutz(bool yes) { SetFlag(m_glas[1], yes); }
  void SetDBSelbstreinigend(bool yes) { SetFlag(m_glas[2], yes); }
  void SetDBEntspiegelt(bool yes) { SetFlag(m_glas[3], yes); }
  void SetDBVerspiegelt(bool yes) { SetFlag(m_glas[4], yes); }
  void SetDBWaermeschutz(const X_Int32& value) { SetFlag(m_glas[0], value); }
  void SetDBSonnenschutz(const X_Int32& value) { SetFlag(m_glas[1], value); }
  void SetDBSelbstreinigend(const X_Int32& value) { SetFlag(m_glas[2], value); }
  void SetDBEntspiegelt(const X_Int32& value) { SetFlag(m_glas[3], value); }
  void SetDBVerspiegelt(const X_Int32& value) { SetFlag(m_glas[4], value); }

  virtual void SetEmpty();
  // Fill the given sub-item / read the object from it; the exchange context changes nothing.
  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;
  bool FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo* info);

  bool Equals(const V_GlasEigenschaften& other) const;

 protected:
  static void SetFlag(X_Int32& flag, bool yes) { flag = yes ? 1 : 0; }
  static void SetFlag(X_Int32& flag, const X_Int32& value);
  virtual void WriteValues(V_ExchangeItemClass& item) const;
  virtual void ReadValues(const V_ExchangeItemClass& item);

 private:
  X_Int32 m_glas[5];
};

class PANECORE_API V_GlasProduktEigenschaften : public V_GlasEigenschaften {
 public:
  V_GlasProduktEigenschaften() = default;
  V_GlasProduktEigenschaften(const V_GlasProduktEigenschaften&) = default;
  V_GlasProduktEigenschaften& operator=(const V_GlasProduktEigenschaften&) = default;
  ~V_GlasProduktEigenschaften() override;

  V_LStringW ClassName() const override { return L"V_GlasProduktEigenschaften"; }
  V_GlasProduktEigenschaften* CreateCopy() const override { return new V_GlasProduktEigenschaften(*this); }

  X_Int32 GetDBSchallschutz() const { return m_produkt[0]; }
  X_Int32 GetDBDurchwurfhemmend() const { return m_produkt[1]; }
  X_Int32 GetDBDurchbruchhemmend() const { return m_produkt[2]; }
  X_Int32 GetDBUeberkopfAusstattung() const { return m_produkt[3]; }
  X_Int32 GetDBStufenglasZulassung() const { return m_produkt[4]; }
  void SetDBSchallschutz(bool yes) { SetFlag(m_produkt[0], yes); }
  void SetDBDurchwurfhemmend(bool yes) { SetFlag(m_produkt[1], yes); }
  void SetDBDurchbruchhemmend(bool yes) { SetFlag(m_produkt[2], yes); }
  void SetDBUeberkopfAusstattung(bool yes) { SetFlag(m_produkt[3], yes); }
  void SetDBStufenglasZulassung(bool yes) { SetFlag(m_produkt[4], yes); }
  void SetDBSchallschutz(const X_Int32& value) { SetFlag(m_produkt[0], value); }
  void SetDBDurchwurfhemmend(const X_Int32& value) { SetFlag(m_produkt[1], value); }
  void SetDBDurchbruchhemmend(const X_Int32& value) { SetFlag(m_produkt[2], value); }
  void SetDBUeberkopfAusstattung(const X_Int32& value) { SetFlag(m_produkt[3], value); }
  void SetDBStufenglasZulassung(const X_Int32& value) { SetFlag(m_produkt[4], value); }

  void SetEmpty() override;
  bool Equals(const V_GlasProduktEigenschaften& other) const;

 protected:
  void WriteValues(V_ExchangeItemClass& item) const override;
  void ReadValues(const V_ExchangeItemClass& item) override;

 private:
  X_Int32 m_produkt[5];
};
