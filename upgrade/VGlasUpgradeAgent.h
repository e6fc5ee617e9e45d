// V_GlasUpgradeAgent: the database upgrade, services 32 (one schema step by name), 33 (one data step
// by name, with the data version the database had before the upgrade) and 53 (the overview views
// dropped and created again).
//
// The agent keeps nothing between calls. Step names select from two tables (schema and data steps),
// compared without case; a name in neither answers true and runs nothing. The reply holds "call_return"
// and "return" with the step's answer, or only "b_ret" false when a request value is missing or no
// database is open.
//
// The primitives change live tables through the command builder on the workspace's connection: a
// column added by a table copy, a column or index dropped, an index created, the four views dropped
// or created. Each answers false at the first command that can't be built or doesn't run.
#pragma once

#include <functional>

#include "dbl/DBL.h"
#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "panecore/VGlasProdukt.h"
#include "service/base/VOrvanSingleton.h"
#include "upgrade/VGlasUpgradeHistory.h"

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

  // Primitives. The caller keeps the definition in every outcome; AddColumn takes the column over
  // (into the definition on success, deleted on failure); CreateIndex leaves the index the caller's.
  bool AddColumn(V_DataContainerDef* def, V_ColumnDef* column, const V_LStringW& indexName,
                 const V_LStringW& afterColumn, IWorkSpace* workspace);
  bool AddColumnByTableCopy(V_DataContainerDef* def, const V_LStringW& afterColumn, V_ColumnDef* column,
                            IWorkSpace* workspace);
  bool DropColumn(V_DataContainerDef* def, const V_LStringW& column, IWorkSpace* workspace);
  bool CreateIndex(V_DataContainerDef* def, V_IndexDef* index, IWorkSpace* workspace);
  bool DropIndex(V_DataContainerDef* def, const V_LStringW& indexName, IWorkSpace* workspace);
  bool DropViews(IWorkSpace* workspace);
  bool UpgradeData_CreateViews(int version, IWorkSpace* workspace);
  // A new index (name, column, false, true) created on the live table by CreateIndex and released.
  bool CreateIndexOnColumn(V_DataContainerDef* def, const V_LStringW& indexName, const V_LStringW& column,
                           IWorkSpace* workspace);

  // Steps that only drop the views (answer true whatever DropViews answers), and the drop of the two
  // tables older databases hold.
  bool DropViewsStep(IWorkSpace* workspace);
  bool Upgrade_glas_DBVersion2013_2014(IWorkSpace* workspace) { return DropViewsStep(workspace); }
  bool Upgrade_glas_DBVersion2007_2008(IWorkSpace* workspace);
  bool UpgradeData_ProfilFarbBasis(int, IWorkSpace*) { return true; }
  bool UpgradeData_MappingSystemProfile(int, IWorkSpace*) { return true; }

  // The data steps. Each acts only when version lies below its threshold (else true, nothing read),
  // reads every row of its table and changes them in one transaction: true when committed or when the
  // table is empty; false when the rows can't be read (or come as a list of another class), the
  // transaction can't begin, a save fails (everything rolled back) or the commit fails.
  bool UpgradeData_PSIWertListe(int version, IWorkSpace* workspace);
  bool UpgradeData_GlasProduktSZRData(int version, IWorkSpace* workspace);
  bool UpgradeData_AbstHalterStandardFarbe(int version, IWorkSpace* workspace);
  bool UpgradeData_InSprosseStandardFarbe(int version, IWorkSpace* workspace);
  bool UpgradeData_SekDichtungStandardZuschlag(int version, IWorkSpace* workspace);
  bool UpgradeData_GlasProduktSynchSZRData(int version, IWorkSpace* workspace);
  bool UpgradeData_GlasProduktCreateProduktAufbau(int version, IWorkSpace* workspace);
  bool UpgradeData_GlasMappingStdGlasCreateHexCode(int version, IWorkSpace* workspace);
  bool UpgradeData_ProduktGruppenPfad(int version, IWorkSpace* workspace);
  bool UpgradeData_GroessenZuschlagBerechnung(int version, IWorkSpace* workspace);
  bool UpgradeData_GlasProduktDruckTextaufbau(int version, IWorkSpace* workspace);
  bool UpgradeData_GlasUserZeitFilterFuellungsTyp(int version, IWorkSpace* workspace);

  // The build-up text of a product: pane and cavity thicknesses joined by "-", as many as its pane
  // count asks for (a count outside 1 to 4 gives the three numbers of two panes), one decimal each.
  static V_LStringW BuildProduktAufbau(const V_GlasProdukt& product);

  // The layouts of tables at older versions: new definitions, owned by the caller.
  V_GLAS_UPGRADE_DEFINITIONS

  // For tests: sees each SQL text the primitives and steps run, before it runs (empty: none).
  static void SetStatementHook(std::function<void(const V_LStringW&)> hook);

  // Column names the schema steps add or the historical definitions name.
  static V_LStringW GetColName_MAH_BEMERKUNG() { return L"MAH_BEMERKUNG"; }
  static V_LStringW GetColName_MSO_BEMERKUNG() { return L"MSO_BEMERKUNG"; }
  static V_LStringW GetColName_MSP_BEMERKUNG() { return L"MSP_BEMERKUNG"; }
  static V_LStringW GetColName_MST_BEMERKUNG() { return L"MST_BEMERKUNG"; }
  static V_LStringW GetColName_GBS_BEZEICHNUNGT() { return L"GBS_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GFB_BEZEICHNUNGT() { return L"GFB_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GGF_BEZEICHNUNGT() { return L"GGF_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GGL_BEZEICHNUNGT() { return L"GGL_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GSF_BEZEICHNUNGT() { return L"GSF_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GUZ_BEZEICHNUNGT() { return L"GUZ_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GGE_BEZEICHNUNGT() { return L"GGE_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GKA_BEZEICHNUNGT() { return L"GKA_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GKB_BEZEICHNUNGT() { return L"GKB_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GPG_BEZEICHNUNGT() { return L"GPG_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GPR_BEZEICHNUNGT() { return L"GPR_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GRG_BEZEICHNUNGT() { return L"GRG_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GRE_BEZEICHNUNGT() { return L"GRE_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GVS_BEZEICHNUNGT() { return L"GVS_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GLI_BEZEICHNUNGT() { return L"GLI_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GZF_BEZEICHNUNGT() { return L"GZF_BEZEICHNUNGT"; }
  static V_LStringW GetColName_GZF_FUELLUNGSTYP() { return L"GZF_FUELLUNGSTYP"; }
  static V_LStringW GetColName_MST_GLASPRODUKT_CHANGED() { return L"MST_GLASPRODUKT_CHANGED"; }
  static V_LStringW GetColName_GGE_GROESSENZUSCHLAG_BERECHNUNG() { return L"GGE_GROESSENZUSCHLAG_BERECHNUNG"; }
  static V_LStringW GetColName_MST_STANDARDGLAS_HEX() { return L"MST_STANDARDGLAS_HEX"; }
  static V_LStringW GetColName_GGF_IDPREISGRUPPE() { return L"GGF_IDPREISGRUPPE"; }
  static V_LStringW GetColName_GGL_IDPREISGRUPPE() { return L"GGL_IDPREISGRUPPE"; }
  static V_LStringW GetColName_MPF_PROFILFARBE_AUSSEN() { return L"MPF_PROFILFARBE_AUSSEN"; }
  static V_LStringW GetColName_MPF_PROFILFARBE_INNEN() { return L"MPF_PROFILFARBE_INNEN"; }
  static V_LStringW GetColName_MSP_SPROSSENFARBE() { return L"MSP_SPROSSENFARBE"; }
  static V_LStringW GetColName_MPF_SPROSSENFARBE_AUSSEN() { return L"MPF_SPROSSENFARBE_AUSSEN"; }
  static V_LStringW GetColName_MPF_SPROSSENFARBE_INNEN() { return L"MPF_SPROSSENFARBE_INNEN"; }
  static V_LStringW GetColName_GLE_KOMPONENTENZUSCHLAGART() { return L"GLE_KOMPONENTENZUSCHLAGART"; }
  static V_LStringW GetColName_GGE_KURZBEZ_HEX() { return L"GGE_KURZBEZ_HEX"; }
  static V_LStringW GetColName_GZF_LANGBEZ() { return L"GZF_LANGBEZ"; }
  static V_LStringW GetColName_GSF_PREISBEZUG() { return L"GSF_PREISBEZUG"; }
  static V_LStringW GetColName_GRE_PREISBEZUG() { return L"GRE_PREISBEZUG"; }
  static V_LStringW GetColName_MAH_RANDPROFILBEZ() { return L"MAH_RANDPROFILBEZ"; }
  static V_LStringW GetColName_GLE_RASTERSPRUNG() { return L"GLE_RASTERSPRUNG"; }
  static V_LStringW GetColName_GLE_SANDWICHZUSCHLAGART() { return L"GLE_SANDWICHZUSCHLAGART"; }
  static V_LStringW GetColName_MSO_SONDERGLASBEZ() { return L"MSO_SONDERGLASBEZ"; }
  static V_LStringW GetColName_MSP_SPROSSENNRBEZ() { return L"MSP_SPROSSENNRBEZ"; }
  static V_LStringW GetColName_MST_STANDARDGLASBEZ() { return L"MST_STANDARDGLASBEZ"; }
  static V_LStringW GetColName_MSO_STDVERWENDUNG() { return L"MSO_STDVERWENDUNG"; }
  static V_LStringW GetColName_GLE_TRENNZEICHEN() { return L"GLE_TRENNZEICHEN"; }

 private:
  friend class V_OrvanSingleton<V_GlasUpgradeAgent>;
  V_GlasUpgradeAgent() = default;
};
