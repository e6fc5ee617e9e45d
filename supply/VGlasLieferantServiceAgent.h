// V_GlasLieferantServiceAgent: the agent of service 28 (call form E), which deletes one supplier with
// every master-data row that belongs to it, all or nothing.
//
// DeleteLieferant reads the required Int32 "classnr" and Kid "kid" (a missing, null or mistyped value
// adds "APF_ERR_MISSING_XVALUE" with its key to the caller's error), serves only class number 2 and
// answers "service_data" with Bool "b_ret". The deletion runs the plan of GetDeletionPlan in one
// workspace transaction: each step deletes the rows of one class whose supplier column holds the
// supplier (every matching row, whatever the count handed to MultiFind), products with their
// standard products and standard-glass mappings and glasses with their special-glass mappings, the
// supplier row last. The first failing delete, dependent ones included, or any exception ends the
// run: everything is rolled back and "b_ret" is false. On success the change of every table the plan
// names (GetChangedTables, 22 names in plan order) is recorded in GLAS_TABLETIMESTAMP with one common
// time, inside the same transaction, so that the deletion and its change times commit together; a
// failed commit leaves both undone and answers false.
//
// No rights or lock check: the host is in-process and trusted. The agent keeps no state between
// calls and takes no lock.
#pragma once

#include <vector>

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "service/base/VOrvanSingleton.h"

class IDataBase;
class IStorable;
class IWorkSpace;
class V_GlasBO_Glas;
class V_GlasBO_GlasProdukt;
class V_GlasLieferantServiceAgent;

// How a step of the deletion plan deletes its class's rows.
enum class V_GlasDeletionOperation { AllMatching, GlasWithMappings, GlasProduktWithDependents, LieferantRow };

// One step of the deletion plan.
struct V_GlasDeletionStep {
  int step = 0;
  int classNr = 0;  // of the business object whose rows the step deletes
  V_GlasDeletionOperation operation = V_GlasDeletionOperation::AllMatching;
  int count = 0;                   // handed to MultiFind; 0 for the supplier row
  std::vector<V_LStringW> tables;  // recorded as changed, in this order
  // Makes the step's probe for the supplier and runs the operation on it.
  bool (*run)(V_GlasLieferantServiceAgent& agent, const V_GlasDeletionStep& step, const V_ID& supplier,
              V_Error* error, IWorkSpace* workspace) = nullptr;
};

class V_GlasLieferantServiceAgent : public IObject, public V_OrvanSingleton<V_GlasLieferantServiceAgent> {
 public:
  ~V_GlasLieferantServiceAgent() override;
  V_LStringW ClassName() const override { return L"V_GlasLieferantServiceAgent"; }

  // Service 28. The database argument is not used.
  V_ExchangeItemClass* DeleteLieferant(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                       IWorkSpace* workspace);

  // The operations of the plan's steps, each inside the caller's open transaction; false at the first
  // delete or find that fails (the rows deleted before stay deleted until the caller rolls back).
  // Rows are deleted from the last of the found list to the first.
  bool DeleteAllMatching(IStorable* probe, V_Error* error, IWorkSpace* workspace, int count);
  // Each glass after its special-glass mappings.
  bool DeleteGlasWithMappings(V_GlasBO_Glas* probe, V_Error* error, IWorkSpace* workspace, int count);
  // Each product after its standard products and its standard-glass mappings.
  bool DeleteGlasProduktWithDependents(V_GlasBO_GlasProdukt* probe, V_Error* error, IWorkSpace* workspace,
                                       int count);
  // The supplier row, read again; false when there is none.
  bool DeleteLieferantRow(const V_ID& supplier, V_Error* error, IWorkSpace* workspace);

  // The 17 steps, in order.
  static const std::vector<V_GlasDeletionStep>& GetDeletionPlan();
  // The tables of every step, in plan order.
  static std::vector<V_LStringW> GetChangedTables();

 private:
  friend class V_OrvanSingleton<V_GlasLieferantServiceAgent>;
  V_GlasLieferantServiceAgent() = default;

  bool RunPlan(const V_ID& supplier, V_Error& error, IWorkSpace* workspace);
};
