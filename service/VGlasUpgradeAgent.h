// V_GlasUpgradeAgent: the agent of the database upgrade services 32, 33 and 53 (call form E).
//
// The upgrade subsystem is not part of this build yet: every handler answers null and adds
// "service N is not available in this build" to the caller's error.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "service/base/VOrvanSingleton.h"

class IDataBase;
class IWorkSpace;

class V_GlasUpgradeAgent : public IObject, public V_OrvanSingleton<V_GlasUpgradeAgent> {
 public:
  ~V_GlasUpgradeAgent() override;
  V_LStringW ClassName() const override { return L"V_GlasUpgradeAgent"; }

  V_ExchangeItemClass* UpgradeStructureStep(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                            IWorkSpace* workspace);
  V_ExchangeItemClass* UpgradeDataStep(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                       IWorkSpace* workspace);
  V_ExchangeItemClass* RecreateViews(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                     IWorkSpace* workspace);

 private:
  friend class V_OrvanSingleton<V_GlasUpgradeAgent>;
  V_GlasUpgradeAgent() = default;
};
