/*
 * Deletes a supplier together with the rows that belong to it, as one transaction. The request is
 * checked first, then a fixed plan of steps runs in order, each finding rows through a probe
 * object and deleting them from the workspace. Glasses and products first lose the rows that refer
 * to them, and the supplier's own row goes last. After the steps, the tables named in the plan get
 * a common change time inside the same transaction. Any failing step or exception rolls everything
 * back, so the methods signal failure by returning false.
 */
#include "supply/VGlasLieferantServiceAgent.h"

#include <exception>
#include <memory>

#include "bo/component/VGlasBoAbstandshalter.h"
#include "bo/component/VGlasBoBeschichtung.h"
#include "bo/component/VGlasBoGasFuellung.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/component/VGlasBoGlasstufenVerbund.h"
#include "bo/component/VGlasBoInSprosse.h"
#include "bo/component/VGlasBoKantenbearbeitungen.h"
#include "bo/component/VGlasBoRandeinfaerbungen.h"
#include "bo/component/VGlasBoSekundaerDichtung.h"
#include "bo/component/VGlasBoVerbundstoff.h"
#include "bo/mapping/VGlasBoMappingAbstandhalter.h"
#include "bo/mapping/VGlasBoMappingSonderglas.h"
#include "bo/mapping/VGlasBoMappingSprosse.h"
#include "bo/mapping/VGlasBoMappingStandardglas.h"
#include "bo/prices/VGlasBoGrundPreisErmittlung.h"
#include "bo/prices/VGlasBoLieferantenEinstellungen.h"
#include "bo/prices/VGlasBoPreisgruppe.h"
#include "bo/prices/VGlasBoRabattgruppe.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "dbl/IStorableSequenz.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VLockList.h"
#include "dbl/VWorkSpace.h"
#include "service/base/VServiceReply.h"
#include "service/base/VXValueReaders.h"

namespace {

using Agent = V_GlasLieferantServiceAgent;
using Step = V_GlasDeletionStep;
using Op = V_GlasDeletionOperation;

// The request has to carry this class number, and the plan's last step is listed under it.
constexpr int kLieferantClassNr = 2;
// Count handed to the search for rows that depend on one glass or product; it does not limit how
// many are deleted.
constexpr int kDependentCount = 100;

// The rows of class Bo whose supplier column holds the supplier. A class without that column is
// refused: its probe would match every row of the table.
template <class Bo>
bool RunAllMatching(Agent& agent, const Step& step, const V_ID& supplier, V_Error* error, IWorkSpace* workspace) {
  // False makes RunPlan roll back the whole deletion; the table is not just skipped.
  if (Bo::Description().idLieferant == nullptr) return false;
  Bo probe;
  probe.SetIdLieferant(supplier);
  return agent.DeleteAllMatching(&probe, error, workspace, step.count);
}

// Glasses need their own runner because the mappings of each found glass are deleted by the
// glass's kid, which a probe by supplier cannot do.
bool RunGlaeser(Agent& agent, const Step& step, const V_ID& supplier, V_Error* error, IWorkSpace* workspace) {
  V_GlasBO_Glas probe;
  probe.SetIdLieferant(supplier);
  return agent.DeleteGlasWithMappings(&probe, error, workspace, step.count);
}

// Products have dependents in two further tables, found by the product's kid, so they do not go
// through RunAllMatching either.
bool RunProdukte(Agent& agent, const Step& step, const V_ID& supplier, V_Error* error, IWorkSpace* workspace) {
  V_GlasBO_GlasProdukt probe;
  probe.SetIdLieferant(supplier);
  return agent.DeleteGlasProduktWithDependents(&probe, error, workspace, step.count);
}

// Ignores the step, which is why the plan can give this entry a count of 0.
bool RunLieferant(Agent& agent, const Step&, const V_ID& supplier, V_Error* error, IWorkSpace* workspace) {
  return agent.DeleteLieferantRow(supplier, error, workspace);
}

// A step whose tables are named by their classes' definitions.
template <class... Bo>
Step MakeStep(int number, int classNr, Op operation, int count, decltype(Step::run) run) {
  // The pack expands to one table name per class, in the order written: step 1 gets three names,
  // step 2 gets one. The names serve the change times only; what is deleted is decided by the run
  // function, so both have to be kept in line.
  return Step{number, classNr, operation, count, {V_LStringW(Bo::TableName())...}, run};
}

// The list order is the order of execution. The first number is the position and the second the
// class number, so step 2 handles class 5. RunPlan acts through the run pointer, hence a changed
// operation value needs a matching run function.
std::vector<Step> BuildPlan() {
  using A = Op;
  const A all = A::AllMatching;
  return {
      MakeStep<V_GlasBO_GlasProdukt, V_GlasBO_GlasStandardProdukt, V_GlasBO_MappingStandardglas>(
          1, 20, A::GlasProduktWithDependents, 100, &RunProdukte),
      MakeStep<V_GlasBO_Rabattgruppe>(2, 5, all, 100, &RunAllMatching<V_GlasBO_Rabattgruppe>),
      MakeStep<V_GlasBO_GrundPreisErmittlung>(3, 11, all, 100, &RunAllMatching<V_GlasBO_GrundPreisErmittlung>),
      MakeStep<V_GlasBO_Preisgruppe>(4, 6, all, 100, &RunAllMatching<V_GlasBO_Preisgruppe>),
      MakeStep<V_GlasBO_Glas, V_GlasBO_MappingSonderglas>(5, 13, A::GlasWithMappings, 50, &RunGlaeser),
      MakeStep<V_GlasBO_Abstandshalter, V_GlasBO_MappingAbstandhalter>(6, 14, all, 100,
                                                                       &RunAllMatching<V_GlasBO_Abstandshalter>),
      MakeStep<V_GlasBO_SekundaerDichtung>(7, 10, all, 100, &RunAllMatching<V_GlasBO_SekundaerDichtung>),
      MakeStep<V_GlasBO_GasFuellung>(8, 9, all, 100, &RunAllMatching<V_GlasBO_GasFuellung>),
      MakeStep<V_GlasBO_Beschichtung>(9, 7, all, 100, &RunAllMatching<V_GlasBO_Beschichtung>),
      MakeStep<V_GlasBO_Verbundstoff>(10, 4, all, 100, &RunAllMatching<V_GlasBO_Verbundstoff>),
      MakeStep<V_GlasBO_Kantenbearbeitungen>(11, 15, all, 100, &RunAllMatching<V_GlasBO_Kantenbearbeitungen>),
      MakeStep<V_GlasBO_Randeinfaerbungen>(12, 16, all, 100, &RunAllMatching<V_GlasBO_Randeinfaerbungen>),
      MakeStep<V_GlasBO_GlasStufenVerbund>(13, 17, all, 100, &RunAllMatching<V_GlasBO_GlasStufenVerbund>),
      MakeStep<V_GlasBO_InSprosse, V_GlasBO_MappingSprosse>(14, 31, all, 100, &RunAllMatching<V_GlasBO_InSprosse>),
      MakeStep<V_GlasBO_ProduktRegel>(15, 24, all, 100, &RunAllMatching<V_GlasBO_ProduktRegel>),
      MakeStep<V_GlasBO_LieferantenEinstellungen>(16, 12, all, 100,
                                                  &RunAllMatching<V_GlasBO_LieferantenEinstellungen>),
      MakeStep<V_GlasBoLieferant>(17, kLieferantClassNr, A::LieferantRow, 0, &RunLieferant),
  };
}

// Rolls the workspace's transaction back unless it was committed, also when an exception passes.
class TransactionScope {
 public:
  // Expects a transaction that has already begun; the workspace is only borrowed and must outlive
  // the scope.
  explicit TransactionScope(IWorkSpace* workspace) : m_workspace(workspace) {}
  ~TransactionScope() {
    if (!m_ended) m_workspace->Rollback();
  }
  // A copy would carry its own flag and could roll the same transaction back a second time.
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

  bool Commit() {
    // Set before the call, so that the destructor does not roll back even if Commit throws.
    m_ended = true;  // a failed commit ends the transaction too
    return m_workspace->Commit();
  }
  void Rollback() {
    // Marks the end first, which keeps the destructor from repeating the rollback.
    m_ended = true;
    m_workspace->Rollback();
  }

 private:
  IWorkSpace* m_workspace;
  bool m_ended = false;
};

// Deletes the found rows from the last to the first; false at the first delete that fails.
bool DeleteFromLast(const IStorableSequenz& list, IWorkSpace* workspace,
                    bool (*beforeEach)(Agent&, IStorable&, V_Error*, IWorkSpace*), Agent& agent, V_Error* error) {
  // With three rows the indexes run 2, 1, 0, so the positions still to visit would stay right even
  // if a delete shortened the list. An empty list skips the loop and counts as success, which lets
  // a supplier without such rows pass the step.
  for (int i = list.GetAnzahl() - 1; i >= 0; --i) {
    IStorable* row = list.GetElement(i);
    if (row == nullptr) return false;
    // Runs before the row itself is deleted, so its dependents are gone first; if they cannot be
    // deleted, the row is left alone.
    if (beforeEach != nullptr && !beforeEach(agent, *row, error, workspace)) return false;
    if (!workspace->Delete(row)) return false;
  }
  return true;
}

}  // namespace

V_GlasLieferantServiceAgent::~V_GlasLieferantServiceAgent() = default;

const std::vector<V_GlasDeletionStep>& V_GlasLieferantServiceAgent::GetDeletionPlan() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The language makes this initialization safe for concurrent first calls.
  static const std::vector<Step> plan = BuildPlan();
  return plan;
}

std::vector<V_LStringW> V_GlasLieferantServiceAgent::GetChangedTables() {
  std::vector<V_LStringW> tables;
  // Joins the names in plan order, starting with the three tables of step 1; RunPlan collects the
  // same sequence while it works.
  for (const Step& step : GetDeletionPlan()) tables.insert(tables.end(), step.tables.begin(), step.tables.end());
  return tables;
}

// Checks the input, then leaves the work to RunPlan. Each outcome is a reply with a result flag,
// never null, and the reasons go into the caller's error.
V_ExchangeItemClass* V_GlasLieferantServiceAgent::DeleteLieferant(V_ExchangeItemClass* request, V_Error& error,
                                                                  IDataBase*& /*database*/, IWorkSpace* workspace) {
  std::unique_ptr<V_ExchangeItemClass> reply(CreateServiceReply());
  int classNr = 0;
  V_ID supplier;
  // The tests stop at the first failure, so "kid" is not read when "classnr" is missing. A request
  // with class number 5 and a readable kid fails at the last test, before any search.
  if (!GetInt32XValue(request, L"classnr", classNr, error, true) ||
      !GetKidXValue(request, L"kid", supplier, error, true) || classNr != kLieferantClassNr) {
    return AddServiceResult(reply.release(), false);
  }
  // A kid that was read successfully can still be invalid, so this needs a test of its own.
  if (!supplier.IsValid()) {
    // An empty supplier column in a probe would match every row.
    error.AddTailError(L"No supplier is deleted for an invalid \"kid\".");
    return AddServiceResult(reply.release(), false);
  }
  if (workspace == nullptr) {
    error.AddTailError(L"No supplier is deleted without an open database.");
    return AddServiceResult(reply.release(), false);
  }
  V_ErrorHandlerCookie cookie(&error);  // the workspace reports into the caller's error
  // False covers a failed begin, step, time stamp or commit as well as a caught exception, so the
  // general message below follows any more detailed one.
  const bool deleted = RunPlan(supplier, error, workspace);
  if (!deleted) error.AddTailError(L"The supplier " + supplier.ToString() + L" was not deleted; nothing was changed.");
  return AddServiceResult(reply.release(), deleted);
}

// Runs the plan between Begin and Commit and turns each standard or unknown exception into an
// error text and false.
bool V_GlasLieferantServiceAgent::RunPlan(const V_ID& supplier, V_Error& error, IWorkSpace* workspace) {
  try {
    // Returns before the scope object exists, so a transaction that did not begin is not rolled
    // back.
    if (!workspace->Begin(V_LockList())) return false;
    // Lives inside the try block: when an exception passes, its destructor rolls back before the
    // handler adds the message.
    TransactionScope transaction(workspace);
    std::vector<V_LStringW> changed;
    for (const Step& step : GetDeletionPlan()) {
      if (!step.run(*this, step, supplier, &error, workspace)) {
        transaction.Rollback();
        return false;
      }
      // A step's tables are added even when it found no rows, so they get a new change time as
      // well.
      changed.insert(changed.end(), step.tables.begin(), step.tables.end());
    }
    // One time for every table, recorded with the deletion so that both commit together.
    if (!V_GlasBO_TableTimeStamp::RecordTableChanges(changed, V_WorkSpace::GetStampClock(), workspace)) {
      transaction.Rollback();
      return false;
    }
    // The deletion counts as done only when the commit succeeds.
    return transaction.Commit();
  } catch (const std::exception& e) {
    error.AddTailError(L"The deletion of the supplier stopped: " + V_LStringW::FromUtf8(e.what()));
  } catch (...) {
    error.AddTailError(L"The deletion of the supplier stopped on an unknown exception.");
  }
  return false;
}

// Finds the rows that match the probe and deletes them without looking at dependents. The caller
// must have set a valid search column, since an empty one would widen the match to the whole
// table.
bool V_GlasLieferantServiceAgent::DeleteAllMatching(IStorable* probe, V_Error* error, IWorkSpace* workspace,
                                                    int count) {
  if (probe == nullptr || workspace == nullptr) return false;
  // Every matching row comes back whatever the count; no list means the find failed.
  std::unique_ptr<IStorableSequenz> list(workspace->MultiFind(probe, count, false));
  // An empty list is a success, unlike a missing one.
  return list != nullptr && DeleteFromLast(*list, workspace, nullptr, *this, error);
}

bool V_GlasLieferantServiceAgent::DeleteGlasWithMappings(V_GlasBO_Glas* probe, V_Error* error, IWorkSpace* workspace,
                                                         int count) {
  if (probe == nullptr || workspace == nullptr) return false;
  std::unique_ptr<IStorableSequenz> list(workspace->MultiFind(probe, count, false));
  // Captures nothing, so that it converts to the plain function pointer DeleteFromLast takes;
  // agent, error and workspace therefore arrive as parameters.
  auto mappings = [](Agent& agent, IStorable& glas, V_Error* e, IWorkSpace* ws) {
    V_GlasBO_MappingSonderglas mapping;
    mapping.SetGlas(glas.GetKid());
    // The validity test stands before the deletion because a mapping probe with an empty glass
    // would match the mappings of other glasses.
    return glas.GetKid().IsValid() && agent.DeleteAllMatching(&mapping, e, ws, kDependentCount);
  };
  return list != nullptr && DeleteFromLast(*list, workspace, mappings, *this, error);
}

bool V_GlasLieferantServiceAgent::DeleteGlasProduktWithDependents(V_GlasBO_GlasProdukt* probe, V_Error* error,
                                                                  IWorkSpace* workspace, int count) {
  if (probe == nullptr || workspace == nullptr) return false;
  std::unique_ptr<IStorableSequenz> list(workspace->MultiFind(probe, count, false));
  auto dependents = [](Agent& agent, IStorable& produkt, V_Error* e, IWorkSpace* ws) {
    // Tested before the probes are used, for the same reason as with the glasses.
    if (!produkt.GetKid().IsValid()) return false;
    V_GlasBO_GlasStandardProdukt standardProdukt;
    standardProdukt.SetKidProduktVorlage(produkt.GetKid());
    V_GlasBO_MappingStandardglas mapping;
    mapping.SetGlasprodukt(produkt.GetKid());
    // Standard products made from this template go first, then the mappings; if the first deletion
    // fails, the second is not tried.
    return agent.DeleteAllMatching(&standardProdukt, e, ws, kDependentCount) &&
           agent.DeleteAllMatching(&mapping, e, ws, kDependentCount);
  };
  return list != nullptr && DeleteFromLast(*list, workspace, dependents, *this, error);
}

// Looks the supplier up by its own kid, as this row is the parent and not one that refers to it.
bool V_GlasLieferantServiceAgent::DeleteLieferantRow(const V_ID& supplier, V_Error* error, IWorkSpace* workspace) {
  if (workspace == nullptr || !supplier.IsValid()) return false;
  IStorable* row = nullptr;
  {
    // The probe serves the search only and ends before the found row is deleted.
    V_GlasBoLieferant probe;
    probe.SetKid(supplier);
    row = workspace->FindAndReload(&probe);
  }
  // A kid without a supplier row is a failure, so RunPlan also takes back what the sixteen earlier
  // steps deleted.
  if (row == nullptr) {
    if (error != nullptr) error->AddTailError(L"There is no supplier " + supplier.ToString() + L".");
    return false;
  }
  return workspace->Delete(row);
}
