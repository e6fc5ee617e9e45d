// V_EvaluateMaterial: the material evaluation of one insulating-glass unit (service 29) and the
// article prices of the business server (service 59). One object lives for one service call.
//
// This build holds the members service 59 uses; Evaluate (service 29) answers false until the price
// steps are built (the frame keeps 29 unavailable meanwhile).
//
// EvaluateArtikelPreise reads the String "key" (an empty key is looked up like any other; a missing,
// null or mistyped one fails before any connection is made), fetches the article over its own
// article connection (LoadArtikelPreise) and adds "kurzbezeichnung" (String), "ekpreis" (Currency)
// and "verschnittsatz" (Double) to the result. On failure the messages go to the caller's log.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"

class V_EvaluationArtikel;
class V_GlasDataSupplier;

class V_EvaluateMaterial : public IObject {
 public:
  V_EvaluateMaterial(V_GlasDataSupplier* dataSupplier, const V_LStringW& connectionString);
  ~V_EvaluateMaterial() override;
  V_LStringW ClassName() const override { return L"V_EvaluateMaterial"; }

  bool Evaluate(const V_ExchangeItemClass& input, V_ExchangeItemClass* result, V_ErrorLog& log);
  bool EvaluateArtikelPreise(const V_ExchangeItemClass& input, V_ExchangeItemClass* result, V_ErrorLog& log);
  // A new article filled by the business server, or null (the reasons are in Error).
  V_EvaluationArtikel* LoadArtikelPreise(const V_LStringW& key);
  void Reset();

  V_Error Error;
  V_GlasDataSupplier* DataSupplier;  // not owned
  V_LStringW ConnectionString;
};
