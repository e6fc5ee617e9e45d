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
class V_Error;
class V_ErrorLog;
class V_GlasProduktRegel;
class V_GlasProduktValidatorListe;
class V_GlasTextAbschnittListe;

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

 public:
  // The product to check: the request's service product (SetRequestProdukt) or a service product
  // alone (SetProdukt, the request then null), its working product and the change record. Both drop
  // the item list and every field first; false, with the fields left empty, when the service product,
  // its working product or the change record is missing. The third argument is not read.
  bool SetRequestProdukt(V_GlasRequestProdukt* request, V_GlasProduktChanges* changes, V_Error& error);
  bool SetProdukt(V_GlasServiceProdukt* serviceProdukt, V_GlasProduktChanges* changes, V_Error& error);

  // The checks of the product's rule (the first of its rule kids) over the item list: the first
  // validator list, and the external one. Without a product: false. Without a valid rule kid, or with
  // an inactive rule: true and nothing written. A rule that is not found: a text entry
  // "GLAS_MSG_EXISTS_PRODUKTREGEL_NOTFOUND" in the log and false. Otherwise an empty language becomes
  // the current one (in the caller's string), the item list is built from the product when there is
  // none yet (false when that fails), the validators run into the log, and the answer is true.
  bool CheckProduktRegel(V_LStringW& language, V_ErrorLog* log, V_Error& error);
  bool CheckProduktRegelExtern(V_LStringW& language, V_ErrorLog* log, V_Error& error);

  // Each validator of the rule's first (external) list whose condition holds for the item list adds
  // its message in the language to the log: kind 1 a note, kind 2 a hint, any other an error entry
  // of code 1 (2); a validator without a message in the language the text "MeldungsText nicht
  // gefunden!". Always true.
  bool RunValidators(V_GlasProduktRegel* rule, const V_LStringW& language, V_ErrorLog* log, V_Error& error);
  bool RunValidatorsExtern(V_GlasProduktRegel* rule, const V_LStringW& language, V_ErrorLog* log, V_Error& error);

  // Appends the check-up items of the working product to the item list, which the caller has made.
  bool BuildItemsFromProdukt(V_LStringW language);

  // Appends to text the templates (in the language) of the sections whose condition holds, their
  // placeholders «path» filled from the item list; see VGlasProduktCheckUpTexte.cpp. Always true.
  bool FillTextTemplate(V_GlasTextAbschnittListe& abschnitte, const V_LStringW& language, V_LStringW& text,
                        V_Error& error);
  // Placeholders filled in one template at most; the rest of the template stays as it is.
  static constexpr int kMaxPlatzhalter = 10000;
  // Characters of the text that FillTextTemplate leaves at most; what would go beyond is left out.
  static constexpr int kMaxTextLaenge = 1 << 20;

 private:
  bool CheckRegel(V_LStringW& language, V_ErrorLog* log, V_Error& error, bool extern_);
  bool RunValidatorListe(const V_GlasProduktValidatorListe& liste, int code, const V_LStringW& language,
                         V_ErrorLog* log, V_Error& error);
  bool SetFelder(V_GlasRequestProdukt* request, V_GlasServiceProdukt* serviceProdukt, V_GlasProduktChanges* changes);
};
