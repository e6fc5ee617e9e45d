/*
 * No upgrade step runs here: the three handlers ignore their arguments except the error, so they
 * can be called in any order. Each call creates no reply item, so the caller has only the error
 * entry to evaluate.
 */
#include "service/VGlasUpgradeAgent.h"

#include "service/base/VServiceReply.h"

V_GlasUpgradeAgent::~V_GlasUpgradeAgent() = default;

V_ExchangeItemClass* V_GlasUpgradeAgent::UpgradeStructureStep(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                              IWorkSpace*) {
  return VServiceNotAvailable(32, error);
}
V_ExchangeItemClass* V_GlasUpgradeAgent::UpgradeDataStep(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                         IWorkSpace*) {
  return VServiceNotAvailable(33, error);
}
V_ExchangeItemClass* V_GlasUpgradeAgent::RecreateViews(V_ExchangeItemClass*, V_Error& error, IDataBase*&, IWorkSpace*) {
  return VServiceNotAvailable(53, error);
}
