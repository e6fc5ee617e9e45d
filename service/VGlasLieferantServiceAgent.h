// V_GlasLieferantServiceAgent: the agent of service 28, the deletion of a supplier with all its data
// (call form E).
//
// The supply subsystem is not part of this build yet: the handler answers null and adds
// "service 28 is not available in this build" to the caller's error. The agent's own list cache
// comes with that subsystem.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "service/base/VOrvanSingleton.h"

class IDataBase;
class IWorkSpace;

class V_GlasLieferantServiceAgent : public IObject, public V_OrvanSingleton<V_GlasLieferantServiceAgent> {
 public:
  ~V_GlasLieferantServiceAgent() override;
  V_LStringW ClassName() const override { return L"V_GlasLieferantServiceAgent"; }

  V_ExchangeItemClass* DeleteLieferant(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                       IWorkSpace* workspace);

 private:
  friend class V_OrvanSingleton<V_GlasLieferantServiceAgent>;
  V_GlasLieferantServiceAgent() = default;
};
