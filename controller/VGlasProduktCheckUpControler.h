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
#include "panecore/VGlasStufenFormDef.h"
#include "fnd/VId.h"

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
class V_GlasGlas;
class V_GlasBeschichtung;
class V_GlasVerbundElement;
class V_ExchangeItemClass;
namespace checkup_items {
class Writer;
}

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

  // The check-up items of a product and of a product description, the check-up service and the
  // print texts.
  //
  // The layers of the build-up: 0, 2, 4, 6 the panes "GLAS_SC1" to "GLAS_SC4" (glass kid, thickness,
  // turned flag, position 1 outer, 2 middle, 4 inner), 1, 3, 5 the cavities "GLAS_SZ1" to
  // "GLAS_SZ3" (thickness; layer 1 also carries the gas under "GLAS_GAF"). Only the outputs of the
  // layer's kind are set; false, and nothing set, for another layer or without a product.
  bool GetSchichtInfo(const int& layer, V_LStringW& scheibenKey, V_LStringW& szrKey, bool& isScheibe, bool& isGas,
                      bool& isSZR, V_ID& glasKid, double& scheibenDicke, bool& gedreht, int& position,
                      double& szrDicke) const;
  // Which coating of the glass lies on the outer and on the inner face of a pane at the position;
  // the flags set and the coatings copied into the caller's objects only where one applies. True.
  bool GetBeschichtung(const V_GlasGlas* glas, int position, bool gedreht, bool& aussen, bool& innen,
                       V_GlasBeschichtung& aussenBeschichtung, V_GlasBeschichtung& innenBeschichtung);
  // The resource keys of a step form, a structure side and a structure direction.
  static V_LStringW StufenFormToKey(const AT_GlasStufenFormDef& form);
  static V_LStringW StrukturLageToKey(const int& seite);
  static V_LStringW StrukturVerlaufToKey(const int& verlauf);
  // The resource keys of a build-up kind, a resistance class and a glass; empty outside the tables.
  static V_LStringW ProduktAufbauArtToKey(int art);
  static V_LStringW WiderstandsKlasseToKey(int klasse);
  static V_LStringW GlasArtToKey(const V_GlasGlas& glas, bool& ornament, bool& verbund);
  // Appends the items of one laminate layer: its glass (short and long name) and thickness under
  // the glass-layer path, its interlayer under the interlayer path. A null layer adds nothing.
  void AddScheibeItems(const V_GlasVerbundElement* element, const V_LStringW& glasPfad, const V_LStringW& zwischenPfad);
  // Appends the items of a product description laid out as "produkt" (its top-level values and
  // sub-items) to the item list, which the caller has made. Always true.
  bool BuildItemsFromExchangeItem(const V_ExchangeItemClass* item);
  // Service 30: the product description of the input checked against the rule "prkid" (and its
  // external list when "extern" is true); the log as "prresult" and "b_ret".
  bool ProduktCheckUp(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);
  // The entry, production and order text of the product in the language, from its print-text layout
  // (by kid, else the standard layout of its pane count). False, the text unchanged, without a
  // product or a layout. An empty language becomes the current one (in the caller's string).
  bool BuildErfassungsText(V_LStringW& language, V_LStringW& text, V_Error& error);
  bool BuildFertigungsText(V_LStringW& language, V_LStringW& text, V_Error& error);
  bool BuildBestellText(V_LStringW& language, V_LStringW& text, V_Error& error);
  // Sets the print-text items already in the list to the texts of the language. Always true.
  bool UpdateDruckTextItems(V_LStringW language);

 private:
  bool BuildText(int liste, V_LStringW& language, V_LStringW& text, V_Error& error);
  void AddScheibe(checkup_items::Writer& w, const V_GlasGlas& glas, const V_LStringW& key, int index, double dicke,
                  bool gedreht, int position, const V_LStringW& language);
  bool CheckRegel(V_LStringW& language, V_ErrorLog* log, V_Error& error, bool extern_);
  bool RunValidatorListe(const V_GlasProduktValidatorListe& liste, int code, const V_LStringW& language,
                         V_ErrorLog* log, V_Error& error);
  bool SetFelder(V_GlasRequestProdukt* request, V_GlasServiceProdukt* serviceProdukt, V_GlasProduktChanges* changes);
};
