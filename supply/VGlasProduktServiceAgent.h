// V_GlasProduktServiceAgent: the agent of service 30 (product check-up by rule) and service 61
// (whether an edge seal may be exchanged), both in call form C. A singleton without data.
//
// Service 30 runs the check-up controller's route (V_GlasServiceRoutes.h); until that controller is
// registered it answers null and "service 30 is not available in this build".
//
// Service 61 reads the kids "id_abstandshalter" and "id_sekundaerdichtung" as required (both reads
// run; a missing, null or mistyped value adds "APF_ERR_MISSING_XVALUE" with its key to the caller's
// error) and answers Bool "b_ret": true only when both kids are valid, the spacer and the secondary
// seal and both their bases exist, and both bases allow the edge exchange (the spacer's base is
// asked first). What a spacer or seal and its base answer comes from the lookups registered with
// V_GlasServiceSeams: from the start those of the stored spacers and seals (VGlasEdgeExchange.h),
// whose bases carry the flag; with none registered every spacer counts as missing and the answer is
// false, without an error.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "service/base/VOrvanSingleton.h"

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
