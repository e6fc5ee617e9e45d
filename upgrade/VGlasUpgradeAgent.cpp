/*
 * Dispatches database upgrade requests: a step name from the request picks an entry in one of two
 * tables, and the entry's member function runs on the caller's workspace. Schema steps may lack a
 * member function and are then looked up by name among the table-changing steps, while data steps
 * also receive the data version from the request. The three services share one course: create the
 * reply, check the preconditions, run the work and put its answer in the reply. One call runs at
 * most one named step, so the sequence of an upgrade lies with the caller. The tables are constant
 * and the functions here keep no state between calls.
 */
#include "upgrade/VGlasUpgradeAgent.h"

#include "service/base/VServiceReply.h"
#include "service/base/VXValueReaders.h"
#include "upgrade/VGlasUpgradeSchemaSteps.h"

namespace {

using SchemaStep = bool (V_GlasUpgradeAgent::*)(IWorkSpace*);
using DataStep = bool (V_GlasUpgradeAgent::*)(int, IWorkSpace*);

// A schema step without an operation of the agent is one of the table-changing steps of
// VGlasUpgradeSchemaSteps; a data step without one is not part of this build: it answers false with
// a text saying so.
struct SchemaStepEntry {
  // Matched against the request without regard to case, and also the key for FindStep when the
  // entry has no operation, so both tables must spell the step alike.
  const wchar_t* name;
  // Null sends the step to V_GlasUpgradeSchema instead of skipping it.
  SchemaStep step;
};
// Kept apart from SchemaStepEntry because the member pointer differs: a data step also takes the
// version as its first argument.
struct DataStepEntry {
  const wchar_t* name;
  DataStep step;
};

// The numbers have gaps: there is no entry for 2008 to 2009 or for 2016 to 2017, for example. A
// request for Upgrade_glas_DBVersion2008_2009 therefore matches nothing and is answered with true.
// Several entries may share one operation, as those with DropViewsStep do.
constexpr SchemaStepEntry kSchemaSteps[] = {
    {L"Upgrade_glas_DBVersion2000_2001", nullptr},
    {L"Upgrade_glas_DBVersion2001_2002", nullptr},
    {L"Upgrade_glas_DBVersion2002_2003", &V_GlasUpgradeAgent::DropViewsStep},
    {L"Upgrade_glas_DBVersion2003_2004", nullptr},
    {L"Upgrade_glas_DBVersion2004_2005", nullptr},
    {L"Upgrade_glas_DBVersion2005_2006", nullptr},
    {L"Upgrade_glas_DBVersion2006_2007", nullptr},
    {L"Upgrade_glas_DBVersion2007_2008", &V_GlasUpgradeAgent::Upgrade_glas_DBVersion2007_2008},
    {L"Upgrade_glas_DBVersion2009_2010", nullptr},
    {L"Upgrade_glas_DBVersion2010_2011", nullptr},
    {L"Upgrade_glas_DBVersion2011_2012", nullptr},
    {L"Upgrade_glas_DBVersion2012_2013", nullptr},
    {L"Upgrade_glas_DBVersion2013_2014", &V_GlasUpgradeAgent::Upgrade_glas_DBVersion2013_2014},
    {L"Upgrade_glas_DBVersion2014_2015", nullptr},
    {L"Upgrade_glas_DBVersion2015_2016", nullptr},
    {L"Upgrade_glas_DBVersion2017_2018", nullptr},
    {L"Upgrade_glas_DBVersion2018_2019", &V_GlasUpgradeAgent::DropViewsStep},
    {L"Upgrade_glas_DBVersion2019_2020", nullptr},
    {L"Upgrade_glas_DBVersion2020_2021", nullptr},
    {L"Upgrade_glas_DBVersion2200_2201", nullptr},
    {L"Upgrade_glas_DBVersion2400_2401", nullptr},
    {L"Upgrade_glas_DBVersion2450_2451", nullptr},
    {L"Upgrade_glas_DBVersion2451_2452", nullptr},
    {L"Upgrade_glas_DBVersion2452_2453", &V_GlasUpgradeAgent::DropViewsStep},
    {L"Upgrade_glas_DBVersion2550_2551", nullptr},
    {L"Upgrade_glas_DBVersion2551_2552", nullptr},
    {L"Upgrade_glas_DBVersion2600_2601", nullptr},
    {L"Upgrade_glas_DBVersion3250_3251", nullptr},
    {L"Upgrade_glas_DBVersion3251_3252", nullptr},
    {L"Upgrade_glas_DBVersion3400_3401", nullptr},
    {L"Upgrade_glas_DBVersion3500_3501", nullptr},
    {L"Upgrade_glas_DBVersion3501_3502", nullptr},
    {L"Upgrade_glas_DBVersion3502_3503", nullptr},
    {L"Upgrade_glas_DBVersion3900_3901", nullptr},
};

// These names carry no version numbers; whether a step has work to do is decided inside it from
// the version passed in.
constexpr DataStepEntry kDataSteps[] = {
    {L"UpgradeData_CreateViews", &V_GlasUpgradeAgent::UpgradeData_CreateViews},
    {L"UpgradeData_ProfilFarbBasis", &V_GlasUpgradeAgent::UpgradeData_ProfilFarbBasis},
    {L"UpgradeData_MappingSystemProfile", &V_GlasUpgradeAgent::UpgradeData_MappingSystemProfile},
    {L"UpgradeData_PSIWertListe", &V_GlasUpgradeAgent::UpgradeData_PSIWertListe},
    {L"UpgradeData_GlasProduktSZRData", &V_GlasUpgradeAgent::UpgradeData_GlasProduktSZRData},
    {L"UpgradeData_AbstHalterStandardFarbe", &V_GlasUpgradeAgent::UpgradeData_AbstHalterStandardFarbe},
    {L"UpgradeData_InSprosseStandardFarbe", &V_GlasUpgradeAgent::UpgradeData_InSprosseStandardFarbe},
    {L"UpgradeData_SekDichtungStandardZuschlag", &V_GlasUpgradeAgent::UpgradeData_SekDichtungStandardZuschlag},
    {L"UpgradeData_GlasProduktSynchSZRData", &V_GlasUpgradeAgent::UpgradeData_GlasProduktSynchSZRData},
    {L"UpgradeData_GlasProduktCreateProduktAufbau", &V_GlasUpgradeAgent::UpgradeData_GlasProduktCreateProduktAufbau},
    {L"UpgradeData_GlasMappingStdGlasCreateHexCode", &V_GlasUpgradeAgent::UpgradeData_GlasMappingStdGlasCreateHexCode},
    {L"UpgradeData_ProduktGruppenPfad", &V_GlasUpgradeAgent::UpgradeData_ProduktGruppenPfad},
    {L"UpgradeData_GroessenZuschlagBerechnung", &V_GlasUpgradeAgent::UpgradeData_GroessenZuschlagBerechnung},
    {L"UpgradeData_GlasProduktDruckTextaufbau", &V_GlasUpgradeAgent::UpgradeData_GlasProduktDruckTextaufbau},
    {L"UpgradeData_GlasUserZeitFilterFuellungsTyp", &V_GlasUpgradeAgent::UpgradeData_GlasUserZeitFilterFuellungsTyp},
};

// Writes the same answer under both names, so a caller may read either. Replies refused before a
// step is chosen go through AddServiceResult instead, which lets a caller tell "not started" from
// "step answered false".
V_ExchangeItemClass* StepReply(V_ExchangeItemClass* reply, bool result) {
  reply->AddItem(new V_ExchangeValue(L"call_return", X_Bool(result)));
  reply->AddItem(new V_ExchangeValue(L"return", X_Bool(result)));
  return reply;
}

// False, with "no database open" in the error, when the workspace can reach no open database.
bool HasDatabase(IWorkSpace* workspace, V_Error& error) {
  // The null test comes first because a missing workspace counts as no database rather than as a
  // programming error.
  IDataBase* connection = workspace != nullptr ? workspace->GetConnection() : nullptr;
  if (connection != nullptr && connection->IsOpen()) return true;
  error.AddTailError(L"no database open", 0);
  return false;
}

bool NotBuilt(const wchar_t* name, V_Error& error) {
  error.AddTailError(V_LStringW(L"The upgrade step ") + name + L" is not part of this build.", 0);
  return false;
}

}  // namespace

V_GlasUpgradeAgent::~V_GlasUpgradeAgent() = default;

// The database argument is left unnamed because the step works on the workspace's own connection.
// The name is read before the connection is checked, so a request without a name is refused for
// that reason even when no database is open.
V_ExchangeItemClass* V_GlasUpgradeAgent::UpgradeStructureStep(V_ExchangeItemClass* request, V_Error& error, IDataBase*&,
                                                              IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  V_LStringW name;
  if (!GetStringXValue(request, L"upgrade_step", name, error, true)) return AddServiceResult(reply, false);
  if (!HasDatabase(workspace, error)) return AddServiceResult(reply, false);
  // Starts as true because a name that matches no entry leaves it untouched.
  bool result = true;
  for (const SchemaStepEntry& entry : kSchemaSteps) {
    if (name.CompareNoCase(entry.name) != 0) continue;
    if (entry.step != nullptr) {
      result = (this->*entry.step)(workspace);
    } else {
      // Passes the table's spelling, not the request's, so a name sent in lower case still finds
      // its step. Only when this lookup fails too does the answer become false with the text from
      // NotBuilt.
      const V_GlasUpgradeSchema::Step* step = V_GlasUpgradeSchema::FindStep(entry.name);
      result = step != nullptr ? V_GlasUpgradeSchema::RunStep(*this, *step, workspace) : NotBuilt(entry.name, error);
    }
    break;
  }
  return StepReply(reply, result);
}

// Needs both the name and "upgrade_dbnr", even for a step that ignores the version. All three
// checks come before the table is searched, so an unknown name without an open database is still
// refused.
V_ExchangeItemClass* V_GlasUpgradeAgent::UpgradeDataStep(V_ExchangeItemClass* request, V_Error& error, IDataBase*&,
                                                         IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  V_LStringW name;
  if (!GetStringXValue(request, L"upgrade_step", name, error, true)) return AddServiceResult(reply, false);
  int version = 0;
  if (!GetInt32XValue(request, L"upgrade_dbnr", version, error, true)) return AddServiceResult(reply, false);
  if (!HasDatabase(workspace, error)) return AddServiceResult(reply, false);
  bool result = true;
  for (const DataStepEntry& entry : kDataSteps) {
    if (name.CompareNoCase(entry.name) != 0) continue;
    // The version is handed on as it came, with no range check here.
    result = entry.step != nullptr ? (this->*entry.step)(version, workspace) : NotBuilt(entry.name, error);
    break;
  }
  return StepReply(reply, result);
}

// Reads nothing from the request, so the version given to UpgradeData_CreateViews is a fixed 0.
V_ExchangeItemClass* V_GlasUpgradeAgent::RecreateViews(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                       IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  if (!HasDatabase(workspace, error)) return AddServiceResult(reply, false);
  // Starts as false, unlike in the step services: when DropViews fails, creation is not attempted
  // and the reply says false. True needs both the drop and the creation to succeed.
  bool result = false;
  if (DropViews(workspace)) result = UpgradeData_CreateViews(0, workspace);
  return StepReply(reply, result);
}
