// V_GlasExternServiceAgent: the agent of the evaluation services 29 (form F) and 59 (form H), the
// table-change checks 51 and 52 (form G, one handler with a flag) and the controller services 31,
// 34-44, 47-50, 54-58 and 60 (form C). A singleton without data.
//
// Each controller handler runs its route of the routing table (V_GlasServiceRoutes.h) through the
// standard handler; a service whose controller is not registered (V_GlasServiceSeams.h) answers null
// and "service N is not available in this build". Services 29 and 59 run the evaluation in the
// frame below; 51 and 52 run the reload agent's checks.
//
// 29 and 59: the reply "service_data", a supplier, an empty message log; the material evaluation
// (and for 29, after it succeeded, the working times) write their keys and their messages into the
// log, never into the caller's error; then Bool "with_error" (true with the sequence "errorlog"
// when the log holds entries), Bool "valid" and Bool "return" true. The connection text is handed
// to the material evaluation and written nowhere.
//
// 51 and 52: the reload agent is reset and runs the full (51) or quick (52) check on the workspace;
// when it found a change, the construction data drop their input data and, when the last change
// time is known, String "timestamp" holds it; then Bool "reload" and Bool "return" true. The input
// is not read.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "service/base/VOrvanSingleton.h"

class IDataBase;
class IWorkSpace;

class V_GlasExternServiceAgent : public IObject, public V_OrvanSingleton<V_GlasExternServiceAgent> {
 public:
  ~V_GlasExternServiceAgent() override;
  V_LStringW ClassName() const override { return L"V_GlasExternServiceAgent"; }

  // Service 29.
  V_ExchangeItemClass* Evaluate(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                IWorkSpace* workspace, V_LStringW& versionId);
  // Service 59; the version id is a copy.
  V_ExchangeItemClass* EvaluateArtikelPreise(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                             IWorkSpace* workspace, V_LStringW versionId);
  // Services 51 (quick false: the full check) and 52 (quick true).
  V_ExchangeItemClass* CheckReload(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                   IWorkSpace*& workspace, bool quick);

  // The controller services, by number.
  V_ExchangeItemClass* GetFpDaten(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                  IWorkSpace*& workspace);  // 31
  V_ExchangeItemClass* GetStdProduktTree(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                         IWorkSpace*& workspace);  // 34
  V_ExchangeItemClass* GetProduktByKeys(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                        IWorkSpace*& workspace);  // 35
  V_ExchangeItemClass* GetProduktDaten(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                       IWorkSpace*& workspace);  // 36
  V_ExchangeItemClass* GetRequestProduktByKeys(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                               IWorkSpace*& workspace);  // 37
  V_ExchangeItemClass* CheckRequestProdukt(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                           IWorkSpace*& workspace);  // 38
  V_ExchangeItemClass* GetStdProduktByKey(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                          IWorkSpace*& workspace);  // 39
  V_ExchangeItemClass* GetProduktByKeys2(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                         IWorkSpace*& workspace);  // 40
  V_ExchangeItemClass* GetModellZuschlagListe(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                              IWorkSpace*& workspace);  // 41
  V_ExchangeItemClass* MapProdukt(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                  IWorkSpace*& workspace);  // 42
  V_ExchangeItemClass* ExistsStandardProdukt(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                             IWorkSpace*& workspace);  // 43
  V_ExchangeItemClass* GetSystemSprossenTexte(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                              IWorkSpace*& workspace);  // 44
  V_ExchangeItemClass* CompleteSprosse(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                       IWorkSpace*& workspace);  // 47
  V_ExchangeItemClass* PrepareSprossenRequest(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                              IWorkSpace*& workspace);  // 48
  V_ExchangeItemClass* CompleteSprosseFromItem(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                               IWorkSpace*& workspace);  // 49
  V_ExchangeItemClass* MapSprosse(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                  IWorkSpace*& workspace);  // 50
  V_ExchangeItemClass* GetProduktTexte(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                       IWorkSpace*& workspace);  // 54
  V_ExchangeItemClass* GetProduktDuplikatListe(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                               IWorkSpace*& workspace);  // 55
  V_ExchangeItemClass* GetProduktBestellTexte(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                              IWorkSpace*& workspace);  // 56
  V_ExchangeItemClass* GetGlasDickenListe(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                          IWorkSpace*& workspace);  // 57
  V_ExchangeItemClass* CorrectVerbundglasAufbau(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                IWorkSpace*& workspace);  // 58
  V_ExchangeItemClass* GetRandAustausch(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                        IWorkSpace*& workspace);  // 60

 private:
  friend class V_OrvanSingleton<V_GlasExternServiceAgent>;
  V_GlasExternServiceAgent() = default;
};
