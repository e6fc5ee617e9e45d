// V_GlasProduktServiceAgent: the agent of service 30 (product check-up by rule) and service 61
// (whether an edge seal may be exchanged), both in call form C.
//
// The supply subsystem is not part of this build yet: every handler answers null and adds
// "service N is not available in this build" to the caller's error.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "service/VOrvanSingleton.h"

class IDataBase;
class IWorkSpace;

class V_GlasProduktServiceAgent : public IObject, public V_OrvanSingleton<V_GlasProduktServiceAgent> {
 public:
  ~V_GlasProduktServiceAgent() override;
  V_LStringW ClassName() const override { return L"V_GlasProduktServiceAgent"; }

  V_ExchangeItemClass* ProduktCheckUp(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                      IWorkSpace*& workspace);
  V_ExchangeItemClass* IsRandAustauschErlaubt(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                              IWorkSpace*& workspace);

 private:
  friend class V_OrvanSingleton<V_GlasProduktServiceAgent>;
  V_GlasProduktServiceAgent() = default;
};
