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
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"
#include "panecore/VGlasMassgrenzen.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasRequestProdukt.h"

class IWorkSpace;
class V_GlasDataSupplier;
class V_GlasProduktChanges;
class V_GlasProduktCheckUpControler;

class V_GlasGlas;
class V_GlasVerbundElement;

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
