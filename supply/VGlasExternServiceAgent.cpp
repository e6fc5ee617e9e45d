/*
 * Answers the external glass services in three ways. The two evaluation handlers fetch factories
 * from the seams, let the evaluations made by them fill a reply and a local log, and close with a
 * common tail of result keys. The table-change handler resets the shared reload agent, runs one of
 * its two checks and drops the construction data after a change. The remaining handlers hold no
 * logic: each passes its fixed service number, with the request, the error and the workspace, to
 * the controller route.
 */
#include "supply/VGlasExternServiceAgent.h"

#include <memory>

#include "service/base/VServiceReply.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasServiceReloadAgent.h"
#include "supply/VGlasServiceRoutes.h"
#include "supply/VGlasServiceSeams.h"

namespace {

// The keys after the evaluation's own: "with_error", the log as "errorlog" when it holds entries,
// "valid", "return".
void AddEvaluationTail(V_ExchangeItemClass& reply, const V_ErrorLog& log, bool valid) {
  // Reflects the log alone and is independent of "valid": a valid evaluation that logged an entry
  // still answers true here. With an empty log the key is false and no "errorlog" is added, so a
  // reader has to test this key first.
  reply.AddValue(L"with_error", X_Bool(!log.IsEmpty()));
  if (!log.IsEmpty()) {
    auto errorlog = std::make_unique<V_ExchangeItemSequence>(L"errorlog");
    log.ToExchangeItem(*errorlog, nullptr);
    // The sequence is filled before it is handed over, because release() gives up the local
    // ownership and leaves the pointer empty.
    reply.AddItem(errorlog.release());
  }
  reply.AddValue(L"valid", X_Bool(valid));
  // Says that the service ran to its end, not that the evaluation succeeded; a failed evaluation
  // gives "valid" false and "return" true.
  reply.AddValue(L"return", X_Bool(true));
}

}  // namespace

V_GlasExternServiceAgent::~V_GlasExternServiceAgent() = default;

// Runs the material evaluation and then the working times on one reply. The caller owns the
// returned object. A null result means that a needed evaluation could not be had, whereas bad
// input comes back as a normal reply with "valid" false.
V_ExchangeItemClass* V_GlasExternServiceAgent::Evaluate(V_ExchangeItemClass* request, V_Error& error, IDataBase*&,
                                                        IWorkSpace* workspace, V_LStringW& versionId) {
  const V_GlasMaterialFactory& makeMaterial = V_GlasServiceSeams::MaterialEvaluation();
  const V_GlasTimesFactory& makeTimes = V_GlasServiceSeams::TimesEvaluation();
  // Both factories are tested before anything is created, so a missing times factory stops the
  // service even though the material evaluation alone could have run.
  if (!makeMaterial || !makeTimes) return VServiceNotAvailable(29, error);
  std::unique_ptr<V_ExchangeItemClass> reply(CreateServiceReply());
  // Both evaluations of this call get this one supplier. It is held by a pointer so that it can be
  // ended by hand before the tail is written.
  auto supplier = std::make_unique<V_GlasDataSupplier>(workspace);
  V_ErrorLog log;
  // Stays false unless both stages succeed, so each path that skips a stage needs no assignment of
  // its own.
  bool valid = false;
  {
    // Made after the supplier and ended before it.
    std::unique_ptr<V_GlasMaterialEvaluation> material = makeMaterial(supplier.get(), versionId);
    // A factory may be registered and still yield no object; this is answered like a missing
    // factory. The unfinished reply and the supplier are freed by their pointers on the way out.
    if (material == nullptr) return VServiceNotAvailable(29, error);
    if (material->Evaluate(request, reply.get(), log)) {
      // The times evaluation is given the reply instead of the request, so it has to come after
      // the material evaluation has written its keys there.
      std::unique_ptr<V_GlasTimesEvaluation> times = makeTimes(supplier.get());
      // A missing times object does not end the service here, unlike a missing material object:
      // the reply keeps the material keys and only "valid" turns false.
      valid = times != nullptr && times->Evaluate(reply.get(), log);
    }
  }
  // The evaluations hold a raw pointer to the supplier, so it may go only now that the block above
  // has ended them.
  supplier.reset();
  AddEvaluationTail(*reply, log, valid);
  return reply.release();
}

// Follows the same frame as Evaluate with a single stage: the article prices come from another
// method of the material evaluation, and no times factory is needed. This service can therefore
// answer while service 29 is unavailable.
V_ExchangeItemClass* V_GlasExternServiceAgent::EvaluateArtikelPreise(V_ExchangeItemClass* request, V_Error& error,
                                                                     IDataBase*&, IWorkSpace* workspace,
                                                                     V_LStringW versionId) {
  const V_GlasMaterialFactory& makeMaterial = V_GlasServiceSeams::MaterialEvaluation();
  if (!makeMaterial) return VServiceNotAvailable(59, error);
  std::unique_ptr<V_ExchangeItemClass> reply(CreateServiceReply());
  auto supplier = std::make_unique<V_GlasDataSupplier>(workspace);
  V_ErrorLog log;
  bool valid = false;
  {
    std::unique_ptr<V_GlasMaterialEvaluation> material = makeMaterial(supplier.get(), versionId);
    if (material == nullptr) return VServiceNotAvailable(59, error);
    // The result goes straight into "valid"; a false result still leads to the complete tail with
    // the logged messages.
    valid = material->EvaluateArtikelPreise(request, reply.get(), log);
  }
  // Same order as in Evaluate: the block has ended the material evaluation before its supplier
  // goes.
  supplier.reset();
  AddEvaluationTail(*reply, log, valid);
  return reply.release();
}

// Request, error and database stay unread, so the flag and the workspace alone steer the check.
// The caller owns the reply, which is returned whether or not a change was found.
V_ExchangeItemClass* V_GlasExternServiceAgent::CheckReload(V_ExchangeItemClass*, V_Error&, IDataBase*&,
                                                           IWorkSpace*& workspace, bool quick) {
  std::unique_ptr<V_ExchangeItemClass> reply(CreateServiceReply());
  V_GlasServiceReloadAgent* agent = V_GlasServiceReloadAgent::Instance();
  // The agent is one shared instance, and the change time read further down is meant to belong to
  // this call's check, so the reset has to come first.
  agent->Reset();
  const bool changed = quick ? agent->CheckForChanges(workspace) : agent->CheckAllTables(workspace);
  if (changed) {
    // Happens only after a detected change; an unchanged result leaves the construction data as
    // they are.
    V_GlasServiceSeams::DropConstructionData();
    // A change can be found without a known time. The reply then has "reload" true and no
    // "timestamp", so a reader must not expect the two together.
    if (!agent->GetLastChangeTime().IsNull()) {
      reply->AddValue(L"timestamp", X_String(agent->GetLastChangeTime().ToString()));
    }
  }
  reply->AddValue(L"reload", X_Bool(changed));
  reply->AddValue(L"return", X_Bool(true));
  return reply.release();
}

// The controller services: each runs its route.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetFpDaten(V_ExchangeItemClass* request, V_Error& error, IDataBase*&,
                                                          IWorkSpace*& workspace) {
  // The number selects the route and has to match the one noted at the declaration; a mistyped
  // number would still compile and run another service's route.
  return VGlasRunControllerRoute(31, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetStdProduktTree(V_ExchangeItemClass* request, V_Error& error,
                                                                 IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(34, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktByKeys(V_ExchangeItemClass* request, V_Error& error,
                                                                IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(35, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktDaten(V_ExchangeItemClass* request, V_Error& error,
                                                               IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(36, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetRequestProduktByKeys(V_ExchangeItemClass* request, V_Error& error,
                                                                       IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(37, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::CheckRequestProdukt(V_ExchangeItemClass* request, V_Error& error,
                                                                   IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(38, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetStdProduktByKey(V_ExchangeItemClass* request, V_Error& error,
                                                                  IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(39, request, error, workspace);
}

// Has route 40 of its own and shares nothing here with GetProduktByKeys, which runs route 35.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktByKeys2(V_ExchangeItemClass* request, V_Error& error,
                                                                 IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(40, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetModellZuschlagListe(V_ExchangeItemClass* request, V_Error& error,
                                                                      IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(41, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::MapProdukt(V_ExchangeItemClass* request, V_Error& error, IDataBase*&,
                                                          IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(42, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::ExistsStandardProdukt(V_ExchangeItemClass* request, V_Error& error,
                                                                     IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(43, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetSystemSprossenTexte(V_ExchangeItemClass* request, V_Error& error,
                                                                      IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(44, request, error, workspace);
}

// The numbers jump from 44 to 47, as this class has no handler for 45 and 46.
V_ExchangeItemClass* V_GlasExternServiceAgent::CompleteSprosse(V_ExchangeItemClass* request, V_Error& error,
                                                               IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(47, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::PrepareSprossenRequest(V_ExchangeItemClass* request, V_Error& error,
                                                                      IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(48, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::CompleteSprosseFromItem(V_ExchangeItemClass* request, V_Error& error,
                                                                       IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(49, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::MapSprosse(V_ExchangeItemClass* request, V_Error& error, IDataBase*&,
                                                          IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(50, request, error, workspace);
}

// Between 50 and this one, 51 and 52 are served by CheckReload, and 53 has no handler in this
// class.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktTexte(V_ExchangeItemClass* request, V_Error& error,
                                                               IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(54, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktDuplikatListe(V_ExchangeItemClass* request, V_Error& error,
                                                                       IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(55, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetProduktBestellTexte(V_ExchangeItemClass* request, V_Error& error,
                                                                      IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(56, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::GetGlasDickenListe(V_ExchangeItemClass* request, V_Error& error,
                                                                  IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(57, request, error, workspace);
}

V_ExchangeItemClass* V_GlasExternServiceAgent::CorrectVerbundglasAufbau(V_ExchangeItemClass* request, V_Error& error,
                                                                        IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(58, request, error, workspace);
}

// Number 59 is left out before this one because EvaluateArtikelPreise serves it without a
// controller route.
V_ExchangeItemClass* V_GlasExternServiceAgent::GetRandAustausch(V_ExchangeItemClass* request, V_Error& error,
                                                                IDataBase*&, IWorkSpace*& workspace) {
  return VGlasRunControllerRoute(60, request, error, workspace);
}
