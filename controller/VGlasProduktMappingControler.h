// V_GlasProduktMappingControler: the controller behind the product mapping (service 42), which turns
// the keys of an outside ordering system (special-glass codes, an edge-seal profile number, an
// edge-profile colour number, cavity widths) into changes of a working copy of a glass product.
// It is made with the workspace, makes its own data supplier for it and lives for one call.
//
// The steps report into the request's log: each message is a V_Error holding one key with its
// parameters. Pane positions: 1 outer, 2 middle, 4 inner, 0 automatic. The three position flags say
// which positions a special glass took during the current request.
#pragma once

#include <functional>
#include <memory>

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"

class IWorkSpace;
class V_GlasAbstandshalter;
class V_GlasDataSupplier;
class V_GlasProdukt;
class V_GlasProduktReplacement;
class V_GlasLieferant;

class V_GlasProduktMappingControler : public IObject {
 public:
  static constexpr int kLageAutomatisch = 0;
  static constexpr int kLageAussen = 1;
  static constexpr int kLageMitte = 2;
  static constexpr int kLageInnen = 4;
  // The width of a cavity that the spacer cannot take.
  static constexpr double kUnbrauchbareDicke = -2.0;

  explicit V_GlasProduktMappingControler(IWorkSpace* workspace);
  ~V_GlasProduktMappingControler() override;
  V_GlasProduktMappingControler(const V_GlasProduktMappingControler&) = delete;
  V_GlasProduktMappingControler& operator=(const V_GlasProduktMappingControler&) = delete;
  V_LStringW ClassName() const override { return L"V_GlasProduktMappingControler"; }
  V_LStringW LowerClassName() const { return ClassName().MakeLower(); }

  // The reply of a mapping that failed before any step: "with_error" true, "errorlog", "valid" false,
  // "return" true. Always true.
  bool WriteErrorReply(const V_ErrorLog& log, V_ExchangeItemClass* reply) const;
  // The width stays when the spacer lists it, else becomes the substitute the spacer lists (reported),
  // else -2.0 (reported). Always true.
  bool CheckAbstandshalterDicke(const V_GlasAbstandshalter* abstandshalter, double& dicke, V_ErrorLog& log);
  // The same with the product's spacer; false (no message) when it is not found.
  bool CheckProduktAbstandshalterDicke(const V_GlasProdukt* produkt, double& dicke, V_ErrorLog& log);
  // The supplier's spacer for the edge-seal profile number (and its colour for the colour number
  // above 0) into the product, the two widths above 0.0 checked against it; true when taken.
  bool MapAbstandshalter(V_GlasProdukt* produkt, int randProfil, int randFarbe, V_ID& farbKid, double& szrAussen,
                         double& szrInnen, V_ErrorLog& log);
  // The spacer's colour for the edge-profile colour number; true when found.
  bool MapProfilFarbe(const V_GlasAbstandshalter* abstandshalter, int randFarbe, V_ID& farbKid, V_ErrorLog& log);
  // The special glass of the price list and code into the pane of the position; true when found.
  bool MapSonderglas(V_GlasProdukt* produkt, const V_LStringW& preisliste, const V_LStringW& sonderglas, int lage,
                     V_ErrorLog& log);
  // Whether spacer or secondary seal differ.
  static bool CompareProduktIds(const V_GlasProdukt* a, const V_GlasProdukt* b);
  // Whether panes, cavities, technical values or properties differ.
  static bool IsProduktAufbauChanged(const V_GlasProdukt* a, const V_GlasProdukt* b);

  // The position flags; MapProdukt clears them when it starts.
  void ClearLagen() { m_aussen = m_mitte = m_innen = false; }
  bool IsAussenBelegt() const { return m_aussen; }
  bool IsMitteBelegt() const { return m_mitte; }
  bool IsInnenBelegt() const { return m_innen; }
  V_GlasDataSupplier* GetDataSupplier() const { return m_supplier.get(); }

  // The replacement record and service 42.
  // Glasses, gas fillings (up to the pane count), spacer and seal named by the record, looked up by
  // short name under the product's supplier, and the record's properties and technical values into
  // the product; what is not found goes into one collected log entry. Always true.
  bool MapProduktKomponenten(V_GlasProdukt* produkt, const V_GlasProduktReplacement* replacement,
                             const V_LStringW& lieferantKurzBez, V_ErrorLog& log) const;
  // Service 42: the request's keys ("param1", "gpl", "stdglas", "sglas_a", "sglas_m", "sglas_i",
  // "sglas_1" to "sglas_3" as texts; "randp", "randf", "szr_a", "szr_i" as Int32, any other value
  // taking its default -1, 0, -1, -1) mapped onto a working copy of the standard glass's product,
  // then described as "produkt", followed by "with_error", "errorlog" (when the log holds messages),
  // "valid" and "return". Answers "valid". A code whose hex form is longer than the stored column
  // matches no mapping.
  bool MapProdukt(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);
  // The digits of the stored hex form of a standard-glass code.
  static constexpr int kMaxHexCodeLength = 100;
  // What MapProdukt hands to the product description (WriteFpDatenForRequest), told to a recorder
  // before the call: the product described, a copy of the working product (null when none goes
  // with it), the call mode, the spacer colour, the two changed states and the supplier.
  struct WriteFpDatenAufruf {
    V_ID produkt;
    std::shared_ptr<const V_GlasProdukt> arbeitsProdukt;
    V_LStringW aufrufModus;
    V_ID abstandshalterFarbe;
    bool scheibenaufbauChanged = false;
    bool randverbundChanged = false;
    V_ID lieferant;
  };
  using WriteFpDatenRecorder = std::function<void(const WriteFpDatenAufruf&)>;
  // Installs the recorder for every controller of the process (an empty one removes it).
  static void SetWriteFpDatenRecorder(WriteFpDatenRecorder recorder);

 private:
  // The product description of the request (the recorder told first).
  bool WriteFpDaten(const V_GlasProdukt* produkt, const V_GlasProdukt* arbeitsProdukt, const V_LStringW& aufrufModus,
                    const V_ID& farbKid, bool aufbauChanged, bool randverbundChanged, const V_GlasLieferant* lieferant,
                    V_ExchangeItemClass* item, V_Error& error);

  std::unique_ptr<V_GlasDataSupplier> m_supplier;  // owned, made for the workspace
  IWorkSpace* m_workspace;                         // not owned
  bool m_aussen = false;
  bool m_mitte = false;
  bool m_innen = false;
};
