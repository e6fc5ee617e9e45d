// V_GlasProduktCheckUpControler: the controller that turns a product into check-up items and runs the
// product rules over them. The product data controller makes and owns one; here are its fields and
// life cycle, its operations come with the check-up model.
//
// Fields: the item list (owned; null until a builder's caller makes one), the data supplier (not
// owned), and, set together by the operations that hand it a product, the request, the working
// product, the product object it holds and the change record (none owned).
#pragma once

#include <memory>

#include "fnd/IObject.h"
#include "fnd/VMemory.h"
#include "panecore/VCheckupItem.h"

class V_GlasDataSupplier;
class V_GlasRequestProdukt;
class V_GlasServiceProdukt;
class V_GlasProdukt;
class V_GlasProduktChanges;

class V_GlasProduktCheckUpControler : public IObject {
 public:
  explicit V_GlasProduktCheckUpControler(V_GlasDataSupplier* supplier) : m_supplier(supplier) {}
  ~V_GlasProduktCheckUpControler() override;
  V_GlasProduktCheckUpControler(const V_GlasProduktCheckUpControler&) = delete;
  V_GlasProduktCheckUpControler& operator=(const V_GlasProduktCheckUpControler&) = delete;
  V_LStringW ClassName() const override { return L"V_GlasProduktCheckUpControler"; }

  FND_DECLARE_CLASS_MEMORY

  V_GlasDataSupplier* GetDataSupplier() const { return m_supplier; }
  V_GlasRequestProdukt* GetRequestProdukt() const { return m_request; }
  V_GlasServiceProdukt* GetArbeitsProdukt() const { return m_arbeitsProdukt; }
  V_GlasProdukt* GetProdukt() const { return m_produkt; }
  V_GlasProduktChanges* GetProduktChanges() const { return m_changes; }
  // The item list (null until one is made); the controller owns it.
  V_CheckupItemListe* GetItemListe() const { return m_itemListe.get(); }
  // Replaces the item list by an empty one and answers it.
  V_CheckupItemListe* CreateItemListe();

 private:
  std::unique_ptr<V_CheckupItemListe> m_itemListe;
  V_GlasDataSupplier* m_supplier;
  V_GlasRequestProdukt* m_request = nullptr;
  V_GlasServiceProdukt* m_arbeitsProdukt = nullptr;
  V_GlasProdukt* m_produkt = nullptr;
  V_GlasProduktChanges* m_changes = nullptr;
};
