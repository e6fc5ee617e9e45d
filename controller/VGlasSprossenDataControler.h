// V_GlasSprossenDataControler: the controller behind the glazing-bar services (44, 47 to 50). The
// agent makes one per service call with the call's data supplier, runs one entry and destroys it;
// nothing survives the call. The controller owns its bar request (made empty by the constructor).
//
// Reading a request (ReadRequest) fills the bar request from the service input and applies the colour
// rules: the bar's default colour for a colour the bar does not have (the first default-marked entry),
// the spacer's colour when the bar is to take it and it differs, and separate outer and inner system
// colours. The completion (ErmittleSprossenDaten) finds the supplier's bar, its colour (else the last
// default-marked entry) and position, picks a thickness per cavity and writes the reply item
// "sprosse". Every reply ends with the tail "with_error" (and "errorlog" when the caller's error holds
// messages), "valid" and "return" true; only a missing "sprossenfarben" ends a read without it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasRequestInSprosse.h"

class V_GlasDataSupplier;
class V_GlasInSprosse;
class V_GlasInSprossenFarbe;
class V_GlasLieferant;
class V_GlasProfilFarbe;
class V_GlasSprossenBasis;
class V_GlasSprossenParamBasis;

class V_GlasSprossenDataControler : public IObject {
 public:
  explicit V_GlasSprossenDataControler(V_GlasDataSupplier* supplier);
  ~V_GlasSprossenDataControler() override;
  V_GlasSprossenDataControler(const V_GlasSprossenDataControler&) = delete;
  V_GlasSprossenDataControler& operator=(const V_GlasSprossenDataControler&) = delete;
  V_LStringW ClassName() const override { return L"V_GlasSprossenDataControler"; }
  V_LStringW LowerClassName() const { return ClassName().MakeLower(); }

  // Fills the request from the input; quiet leaves out the three colour messages. False (after the
  // failing tail) without "likey" or "sys_sprkey"; false without a tail when "sprossenfarben" is
  // missing while the colour is changed.
  bool ReadRequest(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error, bool quiet);
  // The bar's default colour when the colour key is not a colour of the bar. False without supplier,
  // bar or default colour (also when the default's system colour is missing).
  bool SetDefaultSprossenFarbe(const V_LStringW& farbKey, V_LStringW& defaultFarbKey, bool& defaultTaken,
                               V_LStringW& lagenKey, V_Error& error, bool quiet);
  // True when the bar took the spacer colour named by "ahkey"/"afkey" because it differs.
  bool TakeAbstandshalterFarbe(V_ExchangeItemClass* input, V_Error& error);
  void SetInnenAussenFarbe(const V_LStringW& aussenKey, const V_LStringW& innenKey, V_Error& error, bool quiet);
  // The tail; both always answer true.
  bool WriteErrorLog(V_ExchangeItemClass* reply, const V_Error& error, bool valid) const;
  bool AddErrorLogToReply(V_ExchangeItemClass* reply, const V_ErrorLog& log, bool valid) const;

  // The completion into "sprosse"; false (after the failing tail) when a master-data object is missing.
  bool ErmittleSprossenDaten(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);
  // The thickest entry that leaves the clearance free and is made for the width; 0.0 when none.
  static double GetSprossenDickeByIdx(double szrDicke, const V_GlasInSprosse* sprosse,
                                      const V_GlasSprossenParamBasis* lage);
  // The order code of the bar colour in that thickness; empty when the thickness or its price is missing.
  static V_LStringW GetSprossenDickeUndFarbPreis(const V_GlasInSprosse* sprosse, double dicke, const V_ID& farbKid);

  // The services.
  bool CompleteSprosse(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);          // 47
  bool PrepareSprossenRequest(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);   // 48
  bool CompleteSprosseFromItem(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);  // 49
  bool MapSprosse(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);               // 50
  bool GetSystemSprossenTexte(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error);   // 44

  V_GlasDataSupplier* GetDataSupplier() const { return m_supplier; }
  V_GlasRequestInSprosse* GetRequest() const { return m_request.get(); }

 private:
  // What the colour rules find for the request: supplier, system bar, the supplier's bar; each null
  // when not found (and everything after it then not looked for).
  struct Gefunden {
    const V_GlasLieferant* lieferant = nullptr;
    const V_GlasSprossenBasis* basis = nullptr;
    const V_GlasInSprosse* sprosse = nullptr;
  };
  Gefunden FindeSprosse() const;
  // The bar's colour for a system colour key (system colour by short name, entry by its id), or null.
  const V_GlasInSprossenFarbe* FindeFarbe(const V_GlasInSprosse& sprosse, const V_LStringW& farbKey) const;
  // The supplier's separator between two colour texts; empty without settings.
  V_LStringW Trennzeichen(const V_ID& lieferant) const;
  // The data supplier's answers by short name and by supplier and system bar, each asked once per
  // key and call (a controller lives for one call; the answers live as long); null when not found.
  const V_GlasLieferant* LieferantByKey(const V_LStringW& kurzBez) const;
  const V_GlasSprossenBasis* BasisByKey(const V_LStringW& kurzBez) const;
  const V_GlasInSprosse* SprosseByIds(const V_ID& lieferant, const V_ID& basis) const;
  const V_GlasProfilFarbe* FarbeByKey(const V_LStringW& kurzBez) const;

  V_GlasDataSupplier* m_supplier;                     // not owned
  std::unique_ptr<V_GlasRequestInSprosse> m_request;  // owned
  mutable std::map<std::wstring, const V_GlasLieferant*> m_lieferanten;
  mutable std::map<std::wstring, const V_GlasSprossenBasis*> m_basen;
  mutable std::map<std::pair<std::int64_t, std::int64_t>, const V_GlasInSprosse*> m_sprossen;
  mutable std::map<std::wstring, const V_GlasProfilFarbe*> m_farben;
};
