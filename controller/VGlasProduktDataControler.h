// V_GlasProduktDataControler: the controller behind the product services. The agent makes one per
// service call with the call's data supplier, runs one entry and destroys it; nothing survives the
// call.
//
// Fields: the data supplier (not owned), the check-up controller (owned, made by the constructor),
// the current request (owned; made by SetRequestProdukt from deep copies of the products given),
// the supplier's and the product's short names, the stored product's sandwich test, the product
// weight, the sort-code override, the edge-variant code and the size-limit aggregate. The destructor
// deletes the request, then the check-up controller.
//
// The size-limit aggregate is a size-limit record: its active flag says that limits were merged, a
// side ratio is that of the record whose ratio won. MergeMassgrenzen keeps the tightest limits:
// the smaller maximum, the greater minimum, threshold and ratio; a record's 0.0 (not set) never
// loosens a limit that is set, and a limit still at 0.0 takes the next record's value.
//
// The reply tail (AddErrorLogToReply) writes, in order: Int32 "avarresult" when the edge-variant code
// is above 0; Bool "with_error" (whether the log holds entries) and, with entries, the sequence
// "errorlog"; Bool "valid"; Bool "return" true. WriteErrorLog is the tail of the failure paths: the
// caller's error as one error entry of a fresh log (none when it is empty).
//
// Call modes: the completion paths compare the request's call mode with "2" and "3" without regard
// to case (IsAufrufModus); the request reader's "setavar" rule uses the exact comparison
// (V_LStringW::Compare) as its own.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VExchange.h"
#include "fnd/VKidArray.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"
#include "panecore/ATWiderstandsKlasseDef.h"
#include "panecore/VGlasMassgrenzen.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasRequestProdukt.h"

class IWorkSpace;
class V_GlasDataSupplier;
class V_GlasProduktChanges;
class V_GlasProduktCheckUpControler;

class V_GlasDicke;
class V_GlasGlas;
class V_GlasProduktElementListe;
class V_GlasVerbundElement;
class V_GlasBeschichtung;
class V_GlasLieferant;
class V_GlasModellZuschlag;
class V_GlasTextMap;

// Service 57's context, filled once per call: the requested glass and thickness, the answer
// sequence "glas_dickenliste", and the glasses the call has read by kid (null: not found), so that
// each glass is read once per call.
struct V_GlasDickenListeKontext {
  V_ID glas;
  double dicke = 0.0;
  V_ExchangeItemSequence* sequence = nullptr;
  std::unordered_map<std::int64_t, const V_GlasGlas*> glaeser;
};

class V_GlasProduktDataControler : public IObject {
 public:
  explicit V_GlasProduktDataControler(V_GlasDataSupplier* supplier);
  ~V_GlasProduktDataControler() override;
  V_GlasProduktDataControler(const V_GlasProduktDataControler&) = delete;
  V_GlasProduktDataControler& operator=(const V_GlasProduktDataControler&) = delete;
  V_LStringW ClassName() const override { return L"V_GlasProduktDataControler"; }

  FND_DECLARE_CLASS_MEMORY

  // Replaces the request by a new one made from the two products (the working product may be null)
  // and resets the fields; the sandwich flag takes the stored product's answer.
  void SetRequestProdukt(const V_GlasProdukt* produkt, const V_GlasProdukt* arbeitsProdukt);

  // The reply tail; both always answer true.
  bool AddErrorLogToReply(V_ExchangeItemClass* reply, const V_ErrorLog& log, bool valid) const;
  bool WriteErrorLog(V_ExchangeItemClass* reply, const V_Error& error, bool valid) const;

  // Fills the change record from the working product against the product stored under its kid, and
  // sets the sort-code override.
  bool DetermineProduktChanges(V_GlasProduktChanges* changes, V_Error& error);

  // Service 55: the pairs of one supplier's products with the same build-up.
  bool GetProduktDuplikatListe(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                               IWorkSpace** workspace);
  // One "produktduplikat" into the sequence; false for a null sequence or product.
  bool WriteProduktDuplikat(V_ExchangeItemSequence* sequence, const V_LStringW& lieferantKurzBez,
                            const V_GlasProdukt* produkt1, const V_GlasProdukt* produkt2, V_Error& error) const;

  // Weight and size limits of the request's product.
  // The weight per m² of a pane of that nominal thickness and glass (0.0 without a glass).
  static double CalcScheibeGewicht(double dicke, const V_GlasGlas* glas);
  // The request's weight: its area (else the geometric area) times the counted panes' weights;
  // false without a request or working product.
  bool CalcProduktGewicht();
  // The pane's weight into the product weight, its thickness entry's limits into the aggregate;
  // false without a glass.
  bool AddScheibeWerte(const V_GlasProduktScheibe* scheibe, const V_GlasGlas* glas);
  // One size-limit record into the aggregate; an inactive one changes nothing. Always true.
  bool MergeMassgrenzen(const V_GlasMassgrenzen& record);

  // "glas_verbundaufbau": per pane of the stored product up to its build type the layers of its
  // laminated thickness, in fitting order (reversed for a turned pane); false when a pane's glass is
  // not found, and nothing is added.
  bool WriteVerbundAufbau(V_ExchangeItemClass* item, V_Error& error) const;
  bool WriteVerbundAufbauScheibe(const V_GlasProduktScheibe* scheibe, V_ExchangeItemSequence* sequence,
                                 V_Error& error) const;
  // One "glas_verbundelement" into the pane's sequence; nothing for a null layer.
  void WriteVerbundElement(const V_GlasVerbundElement* element, V_ExchangeItemSequence* scheibe) const;
  // One "gld_glas_dicke" when the pane uses the context's glass in its thickness, or a thickness its
  // glass does not offer; nothing when the pane's glass is not found.
  void WriteGlasDickeItem(V_GlasDickenListeKontext& kontext, const V_LStringW& lieferantKurzBez,
                          const V_LStringW& produktKurzBez, const V_GlasProduktScheibe* scheibe) const;
  // Service 57: the panes of the stored products (of one supplier or all) with the requested glass
  // and thickness, or with a thickness their glass does not offer.
  bool GetGlasDickenListe(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                          IWorkSpace** workspace);

  // The request's call mode equals mode, without regard to case; false without a request.
  bool IsAufrufModus(const wchar_t* mode) const;
  // The exact comparison does not answer 0.
  static bool IsStringDifferent(const V_LStringW& a, const V_LStringW& b) { return a.Compare(b) != 0; }
  // 2 to 5 unchanged, anything else 1.
  static int NormalizeArtCode(const int& art) { return art >= 2 && art <= 5 ? art : 1; }

  V_GlasDataSupplier* GetDataSupplier() const { return m_supplier; }
  V_GlasProduktCheckUpControler* GetCheckUpControler() const { return m_checkUp.get(); }
  V_GlasRequestProdukt* GetRequestProdukt() const { return m_request.get(); }
  const V_LStringW& GetLieferantKurzBez() const { return m_lieferantKurzBez; }
  void SetLieferantKurzBez(const V_LStringW& text) { m_lieferantKurzBez = text; }
  const V_LStringW& GetProduktKurzBez() const { return m_produktKurzBez; }
  void SetProduktKurzBez(const V_LStringW& text) { m_produktKurzBez = text; }
  bool IsSandwich() const { return m_sandwich; }
  double GetProduktGewicht() const { return m_produktGewicht; }
  void SetProduktGewicht(double gewicht) { m_produktGewicht = gewicht; }
  const V_LStringW& GetSortKennung() const { return m_sortKennung; }
  void SetSortKennung(const V_LStringW& text) { m_sortKennung = text; }
  int GetRandVariante() const { return m_randVariante; }
  void SetRandVariante(int code) { m_randVariante = code; }
  V_GlasMassgrenzen& GetMassgrenzen() { return m_massgrenzen; }
  const V_GlasMassgrenzen& GetMassgrenzen() const { return m_massgrenzen; }

  // The product description "produkt" with its pane structure, and the construction additions.
  // "produkt" of the request's working product; false (the caller deletes the item) when a part of it
  // cannot be written. Its parts: the pane structure "scheibenaufbau" (one "scheibe" per pane and one
  // "szr" per cavity, outside to inside), the edge seal, the stepped glass, the technical values and
  // the properties.
  bool WriteProdukt(const V_GlasLieferant* lieferant, V_ExchangeItemClass* item, V_Error& error);
  // The resistance-class texts of the product in the two print languages; always true.
  bool GetWiderstandsKlasseTexte(const V_GlasProdukt* produkt, V_LStringW& text1, V_LStringW& text2) const;
  static V_LStringW GetWiderstandsKlasseKey(const AT_WiderstandsKlasseDef& klasse);
  // Adds key1 with the map's text in print language 1 and, when language 2 is set and differs, key2
  // with its text in language 2 (an empty text where the map has none).
  void AddDruckTextPaar(V_ExchangeItemClass* item, const wchar_t* key1, const wchar_t* key2,
                        const V_GlasTextMap& texte) const;
  bool WriteScheibenaufbau(V_ExchangeItemClass* item, V_Error& error) const;
  // index: the pane's place in the sequence (0, 2, 4, 6).
  bool WriteScheibe(int index, const V_GlasProduktScheibe* scheibe, int aufbauArt, V_ExchangeItemSequence* sequence,
                    V_Error& error) const;
  bool WriteSZR(const V_GlasProduktSZR* szr, V_ExchangeItemSequence* sequence, V_Error& error) const;
  // 1 outer pane, 2 first middle pane, 3 second middle pane, 4 inner pane.
  static int GetScheibenPosition(int index, int aufbauArt);
  static bool GetOrnamentStrukturLage(const V_GlasGlas* glas, int& lage);
  static bool IsStrukturZumSZR(int index, const V_GlasGlas* glas, bool gedreht, int aufbauArt);
  static bool IsStrukturVerlaufBeliebig(const V_GlasGlas* glas, int& verlauf);
  // Which faces of the pane at that position carry which of the glass's coatings; always true.
  bool DetermineBeschichtung(const V_GlasGlas* glas, int position, bool gedreht, bool& aussen, bool& innen,
                             V_GlasBeschichtung* aussenBeschichtung, V_GlasBeschichtung* innenBeschichtung) const;
  // "produkt" with the glass colours, the size limits, the weight, the sort code and the flags.
  bool WriteFpDaten(const V_GlasLieferant* lieferant, V_ExchangeItemClass* item, V_Error& error);
  bool WriteGlasFarben(V_ExchangeItemClass* item, V_Error& error);
  bool WriteGlasFarbe(const V_GlasProduktScheibe* scheibe, V_ExchangeItemSequence* sequence, V_Error& error);
  bool WriteMassgrenzen(V_ExchangeItemClass* item, V_Error& error);
  // The same for products another controller prepared: a new request of the two products; the
  // additions only for the call mode "2".
  bool WriteFpDatenForRequest(const V_GlasProdukt* produkt, const V_GlasProdukt* arbeitsProdukt,
                              const V_LStringW& aufrufModus, const V_ID& abstandshalterFarbe, bool scheibenaufbauChanged,
                              bool randverbundChanged, const V_GlasLieferant* lieferant, V_ExchangeItemClass* item,
                              V_Error& error);
  // One "modellzuschlag" into the sequence.
  bool WriteModellZuschlag(V_ExchangeItemSequence* sequence, const V_GlasModellZuschlag* zuschlag, V_Error& error) const;
  // Service 58: the laminate build-ups of every glass corrected to the glass's own supplier's glasses
  // and interlayers, in one transaction (controller/VGlasVerbundKorrektur.cpp).
  bool CorrectVerbundglasAufbau(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                                IWorkSpace** workspace);
  // Check and completion of a request: size limits with follow-up products and thicker glasses
  // (VGlasProduktMassgrenzen.cpp), carrying changed components into a follow-up product
  // (VGlasProduktFolgeKomponenten.cpp), the product check (VGlasProduktCheck.cpp) and the edge-seal
  // exchange (VGlasRandAustausch.cpp). The logs are the message log (its entries become "errorlog")
  // and the follow-up log (how a follow-up product or thickness came about).
  //
  // The product limits over the chain of follow-up products, from the working product; with
  // take-over the accepted (or, when none accepts, the last) product becomes the working product.
  // The accepted product (with take-over the working product) or null.
  V_GlasProdukt* CheckArbeitsProduktMassgrenzen(bool uebernahme, V_ErrorLog& log, V_ErrorLog& folgeLog);
  V_GlasProdukt* CheckProduktMassgrenzen(V_GlasProdukt* produkt, V_Kid_Array& besucht, bool uebernahme,
                                         V_ErrorLog& log, V_ErrorLog& folgeLog);
  // The follow-up product of that kid, appended to the visited list; null for a product already
  // visited or not found (each with its text entry in the log).
  V_GlasProdukt* CheckFolgeProduktKette(const V_ID& folgeKid, V_Kid_Array& besucht, V_ErrorLog& log);
  // The panes the product's build type counts, each against its glass's thickness limits; a pane
  // that fails moves to the next thicker thickness of its glass (with take-over). True when every
  // pane passes, and also when the last pane tested tried at least one thicker thickness.
  bool CheckScheibenaufbauMassgrenzen(bool uebernahme, bool& dickeGeaendert, V_GlasProdukt* produkt,
                                      V_ErrorLog& log, V_ErrorLog& folgeLog);
  bool CheckScheibeMassgrenzen(const V_GlasProdukt* produkt, V_GlasProduktScheibe* scheibe, bool uebernahme,
                               bool& dickeGeaendert, int& kandidaten, V_ErrorLog& log, V_ErrorLog& folgeLog);
  // One thickness entry of the glass and, while it fails, the next thicker ones; dicke takes the
  // thickness accepted (or the last one tried). kandidaten counts the candidates taken.
  bool CheckGlasMassgrenzen(const V_GlasProdukt* produkt, double& dicke, const V_GlasDicke* eintrag,
                            const V_GlasGlas* glas, int& kandidaten, V_ErrorLog& log, V_ErrorLog& folgeLog);
  // The construction's size check: product and pane limits, nothing taken over.
  bool CheckKonstruktionsMass(V_ErrorLog& log, V_ErrorLog& folgeLog);

  // Carrying the changed components (the request's follow-up changed state) into the working
  // product after a follow-up product was taken; each value fitted to the new master data.
  bool BuildServiceProdukt(V_ErrorLog& log, V_ErrorLog& folgeLog);
  bool BuildRandverbund(V_ErrorLog& log);
  bool BuildStufenglas(V_ErrorLog& log);
  // schichten: pane 1, cavity 1, ... pane 4 (exactly seven elements).
  bool BuildScheibenaufbau(const V_GlasProduktElementListe& schichten, const V_ID& abstandshalter, V_ErrorLog& log,
                           V_ErrorLog& folgeLog);
  bool TakeFolgeScheibe(const V_GlasProduktScheibe* quelle, V_GlasProduktScheibe* ziel, V_ErrorLog& log,
                        V_ErrorLog& folgeLog);
  bool TakeFolgeGasFuellung(const V_GlasProduktSZR* quelle, V_GlasProduktSZR* ziel, V_ErrorLog& log);
  bool CheckGasFuellung(V_GlasProduktSZR* ziel, V_ErrorLog& log);
  bool TakeFolgeSZRDicke(const V_ID& abstandshalter, V_GlasProduktSZR* ziel, V_ErrorLog& log, V_ErrorLog& folgeLog);
  // The request's multiple-edge-seal values whose "multiple" flag is clear into the target; the
  // request's edge-seal-changed flag then says whether they differ from the stored product's (left
  // as it is without such values). False without target or its stored product.
  bool TakeMultiRandverbund(V_GlasServiceProdukt* ziel);

  // The check of a request: component changes, product limits, completion, pane limits, the search
  // for a stored product of the resulting build-up. The supplier is not read.
  bool CheckProdukt(const V_GlasLieferant* lieferant, V_Error& error, V_ErrorLog& log, V_ErrorLog& folgeLog);
  // The request's components against the stored product (its template for a variant without a
  // follow-up product of its own), into the request's follow-up changed state.
  bool CheckFolgeKomponenten(V_Error& error);
  // The request's changed components and layers into the target (null: the request's own service
  // product).
  bool TakeComponentKeys(V_Error& error, V_GlasServiceProdukt* ziel);
  static bool TakeScheibeWerte(const V_GlasProduktScheibe& quelle, V_GlasProduktScheibe& ziel, V_Error& error);
  static bool TakeSZRWerte(const V_GlasProduktSZR& quelle, V_GlasProduktSZR& ziel, V_Error& error);
  // The stored product of the working product's build-up: found says whether there is one; another
  // one than the working product becomes the working product and must pass its limits.
  bool FindValidProdukt(const V_GlasProdukt* produkt, bool& found, V_ErrorLog& log, V_ErrorLog& folgeLog);
  // After a request was read: another stored product of the requested build-up becomes the working
  // product (edge-variant code 4); false when there is none.
  bool CreateProduktByClassName(V_Error& error);
  // The stepped pane's glass against the glass kinds the edge colouring allows; a text entry when it
  // does not. Always true once request, working product and check-up controller are there.
  bool CheckRandeinfaerbung(V_ErrorLog& log);
  // The product rule's validators (first and external list) through the check-up controller.
  bool CheckProduktRegel(V_ErrorLog& log);
  bool CheckProduktRegelExtern(V_ErrorLog& log);

  // The edge-seal exchange. WriteRandAustausch adds "avardetail" (when complete), "avarresult" and
  // "randvar" to the reply; true when the exchange is complete.
  bool WriteRandAustausch(const V_GlasLieferant* lieferant, V_ExchangeItemClass* reply, V_Error& error);
  // The request side: applies the proposal "randvar" (a sub-item of the request item, may be null)
  // to the controller's request and sets the edge-variant code (2, 3, 11, 21 to 26). True when the
  // spacer (mode 1) or spacer and seal (mode 2) were taken over. The request reader calls it when
  // the request's "setavar" is above 0.
  bool ApplyRandAustausch(const V_ExchangeItemClass* randvar);

  // Services 36, 38 and 31 (VGlasProduktDienste.cpp). FindProduktByIds reads "likid" and "pdkid",
  // makes the request for that product and reads "requestprodukt" into it; it answers the supplier,
  // or null after writing the failing tail.
  const V_GlasLieferant* FindProduktByIds(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);
  bool GetProduktDaten(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error, IWorkSpace** workspace);
  bool CheckRequestProdukt(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                           IWorkSpace** workspace);
  bool GetFpDaten(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error, IWorkSpace** workspace);

  // The product request read from the host, and the order data of the stored product.
  // ReadRequest and its sub-item readers: the host's request parameters and the description it sent
  // back, into the current request (see VGlasProduktReadRequest.cpp). A component key that names
  // nothing falls back to the stored product's component with a finished message text of kind 50
  // (supplier, product, value asked for); without such a component the key's NOT_FOUND message.
  bool ReadRequest(const V_ExchangeItemClass* input, V_Error& error);
  bool ReadRandverbund(const V_ExchangeItemClass* input, V_Error& error);
  bool ReadStufenglas(const V_ExchangeItemClass* input, V_Error& error);
  bool ReadScheibenaufbau(const V_ExchangeItemClass* input, V_Error& error);
  bool ReadScheibe(const V_ExchangeItemClass* item, V_GlasProduktScheibe* scheibe,
                   const V_GlasProduktScheibe* gespeichert, V_Error& error);
  bool ReadSZR(const V_ExchangeItemClass* item, V_GlasProduktSZR* szr, const V_GlasProduktSZR* gespeichert,
               V_Error& error);
  void ReadEigenschaften(const V_ExchangeItemClass* input, V_Error& error);
  void ReadTechnischeWerte(const V_ExchangeItemClass* input);
  bool ReadMultiRandverbund(const V_ExchangeItemClass* input, V_Error& error);
  // The text of the message key filled with the supplier's and the product's short name and the value
  // asked for, added to the error as a text of kind 50.
  void AddToDefaultMessage(const wchar_t* key, const V_LStringW& wert, V_Error& error) const;
  // The print texts (see VGlasProduktDruckTexte.cpp): the entry text when the request asks for it,
  // the production and the order text when wanted, each in print language 1 and, when language 2 is
  // set and differs, in language 2, through the check-up controller's text builders; a text whose
  // builder fails is left out. False, and nothing written, without request or supplier.
  bool WriteDruckTexte(const V_GlasLieferant* lieferant, bool fertigungsTexte, bool bestellTexte,
                       V_ExchangeItemClass* item, V_Error& error);
  // The order data (see VGlasProduktBestellDaten.cpp): "bst_pd", the sequence "scheibenaufbau" of the
  // stored product's panes and cavities, and "randverbund" for a product of more than one pane. A
  // pane's glass or a cavity's gas that is not found drops the whole sequence and answers false.
  bool WriteBestellDaten(const V_GlasLieferant* lieferant, V_ExchangeItemClass* item, V_Error& error);
  bool WriteBestellScheibenaufbau(V_ExchangeItemClass* item, V_Error& error);
  bool WriteBestellScheibe(const V_GlasProduktScheibe* scheibe, V_ExchangeItemSequence* sequence, V_Error& error);
  bool WriteBestellSZR(const V_GlasProduktSZR* szr, V_ExchangeItemSequence* sequence, V_Error& error);

  // Services 35, 40, 39, 37, 54, 56, 60 (VGlasProduktByKeys.cpp) and 41 (VGlasModellZuschlaege.cpp):
  // the product by the supplier's and the product's short names, the request read from the input's
  // own parameters. FindProduktByKeys reads "likey" and "pdkey" and answers the supplier with the
  // product, or null after writing the failing tail; it makes no request. RequestProduktByKeys
  // (37, 54, 56, 60) also makes the request of the product, with the short names as read.
  const V_GlasLieferant* FindProduktByKeys(const V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                           V_Error& error, const V_GlasProdukt*& produkt, V_LStringW& likey,
                                           V_LStringW& pdkey);
  const V_GlasLieferant* RequestProduktByKeys(const V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                              V_Error& error);
  bool GetProduktByKeys(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                        IWorkSpace** workspace);
  bool GetProduktByKeys2(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                         IWorkSpace** workspace);
  bool GetStdProduktByKey(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                          IWorkSpace** workspace);
  bool GetRequestProduktByKeys(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                               IWorkSpace** workspace);
  bool GetProduktTexte(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                       IWorkSpace** workspace);
  bool GetProduktBestellTexte(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                              IWorkSpace** workspace);
  bool GetRandAustausch(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                        IWorkSpace** workspace);
  bool GetModellZuschlagListe(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                              IWorkSpace** workspace);
  // The common road of 35, 39 and 40 once product and supplier are known: the request made and
  // read, then the construction's or the full completion.
  bool GetProduktFromParameters(const V_GlasProdukt* produkt, const V_GlasLieferant* lieferant,
                                const V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);
  bool ProcessKonstruktionsRequest(const V_GlasLieferant* lieferant, V_ExchangeItemClass* reply, V_Error& error);
  bool ProcessProduktRequest(const V_GlasLieferant* lieferant, V_ExchangeItemClass* reply, V_Error& error);
  // The text paths of 54 and 56: print texts, and order data with the print texts when asked for.
  bool ProcessTextRequest(const V_GlasLieferant* lieferant, bool fertigungsText, bool bestellText,
                          V_ExchangeItemClass* reply, V_Error& error);
  bool ProcessBestellTextRequest(const V_GlasLieferant* lieferant, bool fertigungsText, bool bestellText,
                                 V_ExchangeItemClass* reply, V_Error& error);

 private:
  V_GlasDataSupplier* m_supplier;                            // not owned
  std::unique_ptr<V_GlasProduktCheckUpControler> m_checkUp;  // owned
  std::unique_ptr<V_GlasRequestProdukt> m_request;           // owned
  V_LStringW m_lieferantKurzBez;
  V_LStringW m_produktKurzBez;
  bool m_sandwich = false;
  double m_produktGewicht = 0.0;
  V_LStringW m_sortKennung;
  int m_randVariante = 0;
  V_GlasMassgrenzen m_massgrenzen;
};
