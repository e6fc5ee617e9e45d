#include "upgrade/VGlasUpgradeSchemaSteps.h"

#include <memory>

#include "dbl/DBL.h"
#include "upgrade/VGlasUpgradeAgent.h"
#include "upgrade/VGlasUpgradeHistory.h"

namespace V_GlasUpgradeSchema {

namespace {

using C = Change;

// The steps that change tables; the steps that only drop the views and the drop of the two old
// tables are operations of the agent.
const Step kSteps[] = {
    {L"Upgrade_glas_DBVersion2000_2001",
     {{L"GLAS_ABSTANDSHALTER", 1, 2, {C{Op::AddColumn, L"GAH_PREISBEZUG", AT_Int32, 0, L"GAH_BLOB"}}}},
     false},
    {L"Upgrade_glas_DBVersion2001_2002",
     {{L"GLAS_SEKUNDAERDICHTUNG", 1, 2, {C{Op::AddColumn, L"GSD_IDSTANDARDZUSCHLAG", AT_Kid, 0, L"GSD_BLOB"}}}},
     false},
    {L"Upgrade_glas_DBVersion2003_2004",
     {{L"GLAS_ABSTANDSHALTER", 2, 3, {C{Op::AddColumn, L"GAH_BEZEICHNUNGT", AT_String, 100, L"GAH_LANGBEZ"}}},
      {L"GLAS_BESCHICHTUNG", 1, 2, {C{Op::AddColumn, L"GBS_BEZEICHNUNGT", AT_String, 100, L"GBS_LANGBEZ"}}},
      {L"GLAS_FARBBASIS", 1, 2, {C{Op::AddColumn, L"GFB_BEZEICHNUNGT", AT_String, 100, L"GFB_LANGBEZ"}}},
      {L"GLAS_GASFUELLUNG", 1, 2, {C{Op::AddColumn, L"GGF_BEZEICHNUNGT", AT_String, 100, L"GGF_LANGBEZ"}}},
      {L"GLAS_GLAS", 1, 2, {C{Op::AddColumn, L"GGL_BEZEICHNUNGT", AT_String, 100, L"GGL_LANGBEZ"}}},
      {L"GLAS_GLASPRODUKT", 1, 2, {C{Op::AddColumn, L"GGP_BEZEICHNUNGT", AT_String, 100, L"GGP_LANGBEZ"}}},
      {L"GLAS_GLASUSERPRODUKT", 1, 2, {C{Op::AddColumn, L"GUP_BEZEICHNUNGT", AT_String, 100, L"GUP_LANGBEZ"}}},
      {L"GLAS_GLASSTUFENVERBUND", 1, 2, {C{Op::AddColumn, L"GSF_BEZEICHNUNGT", AT_String, 100, L"GSF_LANGBEZ"}}},
      {L"GLAS_USERZEITTABELLE", 1, 2, {C{Op::AddColumn, L"GUZ_BEZEICHNUNGT", AT_String, 100, L"GUZ_LANGBEZ"}}},
      {L"GLAS_GRUNDPREISERMITTLUNG", 1, 2, {C{Op::AddColumn, L"GGE_BEZEICHNUNGT", AT_String, 100, L"GGE_LANGBEZ"}}},
      {L"GLAS_KANTENBEARBEITUNGEN", 1, 2, {C{Op::AddColumn, L"GKA_BEZEICHNUNGT", AT_String, 100, L"GKA_LANGBEZ"}}},
      {L"GLAS_KOMPONENTENBASIS", 1, 2, {C{Op::AddColumn, L"GKB_BEZEICHNUNGT", AT_String, 100, L"GKB_LANGBEZ"}}},
      {L"GLAS_LIEFERANT", 1, 2, {C{Op::AddColumn, L"GLI_BEZEICHNUNGT", AT_String, 100, L"GLI_LANGBEZ"}}},
      {L"GLAS_PREISGRUPPE", 1, 2, {C{Op::AddColumn, L"GPG_BEZEICHNUNGT", AT_String, 100, L"GPG_LANGBEZ"}}},
      {L"GLAS_PRODUKTREGEL", 1, 2, {C{Op::AddColumn, L"GPR_BEZEICHNUNGT", AT_String, 100, L"GPR_LANGBEZ"}}},
      {L"GLAS_RABATTGRUPPE", 1, 2, {C{Op::AddColumn, L"GRG_BEZEICHNUNGT", AT_String, 100, L"GRG_LANGBEZ"}}},
      {L"GLAS_RANDEINFAERBUNGEN", 1, 2, {C{Op::AddColumn, L"GRE_BEZEICHNUNGT", AT_String, 100, L"GRE_LANGBEZ"}}},
      {L"GLAS_SEKUNDAERDICHTUNG", 2, 3, {C{Op::AddColumn, L"GSD_BEZEICHNUNGT", AT_String, 100, L"GSD_LANGBEZ"}}},
      {L"GLAS_VERBUNDSTOFF", 1, 2, {C{Op::AddColumn, L"GVS_BEZEICHNUNGT", AT_String, 100, L"GVS_LANGBEZ"}}}},
     false},
    {L"Upgrade_glas_DBVersion2004_2005",
     {{L"GLAS_USERZEITFILTER",
       1,
       2,
       {C{Op::AddColumn, L"GZF_KURZBEZ", AT_String, 20, L"GZF_MODUSER"},
        C{Op::AddColumn, L"GZF_LANGBEZ", AT_String, 100, L"GZF_KURZBEZ"},
        C{Op::AddColumn, L"GZF_BEZEICHNUNGT", AT_String, 100, L"GZF_LANGBEZ"},
        // The class's index on the short name, which the later copy of the table drops and makes again.
        C{Op::CreateIndex, L"INDEX_GZF_KURZBEZ_ASC", AT_Unknown, 0, L"GZF_KURZBEZ"}}}},
     false},
    {L"Upgrade_glas_DBVersion2005_2006",
     {{L"GLAS_GLASPRODUKT",
       2,
       3,
       {C{Op::DropColumn, L"GGP_SCHEIBE1_CLASSNAME"}, C{Op::DropColumn, L"GGP_SCHEIBE2_CLASSNAME"},
        C{Op::DropColumn, L"GGP_SCHEIBE3_CLASSNAME"}, C{Op::DropColumn, L"GGP_SCHEIBE4_CLASSNAME"}}}},
     false},
    {L"Upgrade_glas_DBVersion2006_2007",
     {{L"GLAS_GLASPRODUKT", 3, 4, {C{Op::AddColumn, L"GGP_SORTKENNUNG", AT_String, 12, L"GGP_GESAMTDICKE"}}}},
     false},
    {L"Upgrade_glas_DBVersion2009_2010",
     {{L"GLAS_GLASPRODUKT", 4, 5, {C{Op::AddColumn, L"GGP_IDPREISGRUPPE", AT_Kid, 0, L"GGP_SORTKENNUNG"}}},
      {L"GLAS_GLAS", 2, 3, {C{Op::AddColumn, L"GGL_IDPREISGRUPPE", AT_Kid, 0, L"GGL_IDFOLGEGLAS"}}},
      {L"GLAS_GASFUELLUNG", 2, 3, {C{Op::AddColumn, L"GGF_IDPREISGRUPPE", AT_Kid, 0, L"GGF_LIEFERZEIT"}}},
      {L"GLAS_SEKUNDAERDICHTUNG",
       3,
       4,
       {C{Op::AddColumn, L"GSD_IDPREISGRUPPE", AT_Kid, 0, L"GSD_IDSTANDARDZUSCHLAG"}}}},
     false},
    {L"Upgrade_glas_DBVersion2010_2011",
     {{L"GLAS_MAPPING_STANDARDGLAS",
       1,
       2,
       {C{Op::AddColumn, L"MST_GLASPRODUKT_CHANGED", AT_Bool, 0, L"MST_GLASPRODUKT"}}}},
     true},
    {L"Upgrade_glas_DBVersion2011_2012",
     {{L"GLAS_MAPPING_STANDARDGLAS",
       2,
       4,
       {C{Op::AddColumn, L"MST_STANDARDGLASBEZ", AT_String, 100, L"MST_STANDARDGLAS"},
        C{Op::AddColumn, L"MST_BEMERKUNG", AT_String, 100, L"MST_GLASPRODUKT_CHANGED"}},
       ColumnTest::SkipWhenPresent,
       L"SELECT COLUMN_NAME FROM Information_Schema.Columns WHERE Table_Name = 'GLAS_MAPPING_STANDARDGLAS' AND "
       L"Column_Name = 'MST_STANDARDGLASBEZ'"}},
     true},
    {L"Upgrade_glas_DBVersion2012_2013",
     {{L"GLAS_GLASPRODUKT",
       5,
       6,
       {C{Op::AddColumn, L"GGP_ISTBEARBEITUNGGESPERRT", AT_Int32, 0, L"GGP_PRUEFDOKUMENT"}}}},
     false},
    {L"Upgrade_glas_DBVersion2014_2015",
     {{L"GLAS_MAPPING_SONDERGLAS",
       1,
       2,
       {C{Op::AddColumn, L"MSO_SONDERGLASBEZ", AT_String, 100, L"MSO_SONDERGLAS"},
        C{Op::AddColumn, L"MSO_BEMERKUNG", AT_String, 100, L"MSO_GLASDICKE"}},
       ColumnTest::SkipWhenPresent,
       L"SELECT COLUMN_NAME FROM Information_Schema.Columns WHERE Table_Name = 'GLAS_MAPPING_SONDERGLAS' AND "
       L"Column_Name = 'MSO_SONDERGLASBEZ'"}},
     true},
    {L"Upgrade_glas_DBVersion2015_2016",
     {{L"GLAS_MAPPING_ABSTANDHALTER",
       1,
       2,
       {C{Op::AddColumn, L"MAH_RANDPROFILBEZ", AT_String, 100, L"MAH_RANDVERBUNDPROFIL"},
        C{Op::AddColumn, L"MAH_BEMERKUNG", AT_String, 100, L"MAH_ABSTANDHALTER"}}},
      {L"GLAS_MAPPING_SPROSSE",
       1,
       2,
       {C{Op::AddColumn, L"MSP_SPROSSENNRBEZ", AT_String, 100, L"MSP_SPROSSENNUMMER"},
        C{Op::AddColumn, L"MSP_BEMERKUNG", AT_String, 100, L"MSP_SPROSSENFARBE"}}}},
     true},
    {L"Upgrade_glas_DBVersion2017_2018",
     {{L"GLAS_LIEFERANTENEINSTELLUNGEN",
       1,
       2,
       {C{Op::AddColumn, L"GLE_KOMPONENTENZUSCHLAGART", AT_Int32, 0, L"GLE_SPROSSENMASSRUNDEN"}}}},
     true},
    {L"Upgrade_glas_DBVersion2019_2020",
     {{L"GLAS_LIEFERANTENEINSTELLUNGEN",
       2,
       3,
       {C{Op::AddColumn, L"GLE_RASTERSPRUNG", AT_Int32, 0, L"GLE_ABSTANDSHALTERAUSWERTUNG"}}}},
     true},
    {L"Upgrade_glas_DBVersion2020_2021",
     {{L"GLAS_LIEFERANTENEINSTELLUNGEN",
       3,
       4,
       {C{Op::AddColumn, L"GLE_TRENNZEICHEN", AT_String, 5, L"GLE_RASTERSPRUNG"}}}},
     true},
    {L"Upgrade_glas_DBVersion2200_2201",
     {{L"GLAS_GRUNDPREISERMITTLUNG",
       2,
       3,
       {C{Op::DropIndex, L"INDEX_GGE_KURZBEZ_HEX_ASC"}, C{Op::DropColumn, L"GGE_KURZBEZ_HEX"}}},
      {L"GLAS_ABSTANDSHALTER",
       3,
       4,
       {C{Op::AddColumn, L"GAH_KEYABSTHALTERFARBBASIS", AT_String, 20, L"GAH_IDABSTHALTERFARBBASIS"}}},
      {L"GLAS_INSPROSSE", 1, 2, {C{Op::AddColumn, L"GSP_KEYSPROSSENFARBE", AT_String, 20, L"GSP_IDSPROSSENFARBE"}}},
      {L"GLAS_SEKUNDAERDICHTUNG",
       4,
       5,
       {C{Op::AddColumn, L"GSD_KEYSTANDARDZUSCHLAG", AT_String, 20, L"GSD_IDSTANDARDZUSCHLAG"}}}},
     false},
    {L"Upgrade_glas_DBVersion2400_2401",
     {{L"GLAS_GLASPRODUKT",
       6,
       7,
       {C{Op::CreateIndex, L"INDEX_GGP_PRODUKTAUFBAUART_ASC", AT_Unknown, 0, L"GGP_PRODUKTAUFBAUART"},
        C{Op::CreateIndex, L"INDEX_GGP_SCHEIBE1_ID_ASC", AT_Unknown, 0, L"GGP_SCHEIBE1_ID"},
        C{Op::CreateIndex, L"INDEX_GGP_SCHEIBE2_ID_ASC", AT_Unknown, 0, L"GGP_SCHEIBE2_ID"},
        C{Op::CreateIndex, L"INDEX_GGP_SCHEIBE3_ID_ASC", AT_Unknown, 0, L"GGP_SCHEIBE3_ID"},
        C{Op::CreateIndex, L"INDEX_GGP_SCHEIBE4_ID_ASC", AT_Unknown, 0, L"GGP_SCHEIBE4_ID"},
        C{Op::CreateIndex, L"INDEX_GGP_SZR1_ID_ASC", AT_Unknown, 0, L"GGP_SZR1_ID"},
        C{Op::CreateIndex, L"INDEX_GGP_SZR2_ID_ASC", AT_Unknown, 0, L"GGP_SZR2_ID"},
        C{Op::CreateIndex, L"INDEX_GGP_SZR3_ID_ASC", AT_Unknown, 0, L"GGP_SZR3_ID"},
        C{Op::CreateIndex, L"INDEX_GGP_IDABSTANDSHALTER_ID_ASC", AT_Unknown, 0, L"GGP_IDABSTANDSHALTER"},
        C{Op::CreateIndex, L"INDEX_GGP_GESAMTDICKE_ID_ASC", AT_Unknown, 0, L"GGP_GESAMTDICKE"},
        C{Op::CreateIndex, L"INDEX_GGP_WAERMESCHUTZ_ID_ASC", AT_Unknown, 0, L"GGP_WAERMESCHUTZ"},
        C{Op::CreateIndex, L"INDEX_GGP_SONNENSCHUTZ_ID_ASC", AT_Unknown, 0, L"GGP_SONNENSCHUTZ"},
        C{Op::CreateIndex, L"INDEX_GGP_SREINIGEND_ID_ASC", AT_Unknown, 0, L"GGP_SREINIGEND"},
        C{Op::CreateIndex, L"INDEX_GGP_ENTSPIEGELT_ID_ASC", AT_Unknown, 0, L"GGP_ENTSPIEGELT"},
        C{Op::CreateIndex, L"INDEX_GGP_VERSPIEGELT_ID_ASC", AT_Unknown, 0, L"GGP_VERSPIEGELT"},
        C{Op::CreateIndex, L"INDEX_GGP_SCHALLSCHUTZ_ID_ASC", AT_Unknown, 0, L"GGP_SCHALLSCHUTZ"},
        C{Op::CreateIndex, L"INDEX_GGP_DURCHWURFHEMMEND_ID_ASC", AT_Unknown, 0, L"GGP_DURCHWURFHEMMEND"},
        C{Op::CreateIndex, L"INDEX_GGP_DURCHBRUCHHEMMEND_ID_ASC", AT_Unknown, 0, L"GGP_DURCHBRUCHHEMMEND"},
        C{Op::CreateIndex, L"INDEX_GGP_UEBERKOPFAUSSTATTUNG_ID_ASC", AT_Unknown, 0, L"GGP_UEBERKOPFAUSSTATTUNG"},
        C{Op::CreateIndex, L"INDEX_GGP_STUFENGLASZULASSUNG_ID_ASC", AT_Unknown, 0, L"GGP_STUFENGLASZULASSUNG"},
        C{Op::CreateIndex, L"INDEX_GGP_TECH_UG_WERT_ID_ASC", AT_Unknown, 0, L"GGP_TECH_UG_WERT"},
        C{Op::CreateIndex, L"INDEX_GGP_TECH_G_WERT_ID_ASC", AT_Unknown, 0, L"GGP_TECH_G_WERT"},
        C{Op::CreateIndex, L"INDEX_GGP_TECH_TL_WERT_ID_ASC", AT_Unknown, 0, L"GGP_TECH_TL_WERT"},
        C{Op::CreateIndex, L"INDEX_GGP_TECH_RW_WERT_ID_ASC", AT_Unknown, 0, L"GGP_TECH_RW_WERT"},
        C{Op::CreateIndex, L"INDEX_GGP_WIDERSTANDSKLASSE_ID_ASC", AT_Unknown, 0, L"GGP_WIDERSTANDSKLASSE"}}},
      {L"GLAS_GLAS",
       3,
       4,
       {C{Op::CreateIndex, L"INDEX_GGL_IDGLASFARBE_ASC", AT_Unknown, 0, L"GGL_IDGLASFARBE"},
        C{Op::CreateIndex, L"INDEX_GGL_IDORNAMENTBASIS_ASC", AT_Unknown, 0, L"GGL_IDORNAMENTBASIS"},
        C{Op::CreateIndex, L"INDEX_GGL_IDBESCHICHTUNG_ASC", AT_Unknown, 0, L"GGL_IDBESCHICHTUNG"},
        C{Op::CreateIndex, L"INDEX_GGL_IDBESCHICHTUNG2_ASC", AT_Unknown, 0, L"GGL_IDBESCHICHTUNG2"},
        C{Op::CreateIndex, L"INDEX_GGL_DICKEN_ASC", AT_Unknown, 0, L"GGL_DICKEN"},
        C{Op::CreateIndex, L"INDEX_GGL_WAERMESCHUTZ_ASC", AT_Unknown, 0, L"GGL_WAERMESCHUTZ"},
        C{Op::CreateIndex, L"INDEX_GGL_SONNENSCHUTZ_ASC", AT_Unknown, 0, L"GGL_SONNENSCHUTZ"},
        C{Op::CreateIndex, L"INDEX_GGL_SREINIGEND_ASC", AT_Unknown, 0, L"GGL_SREINIGEND"},
        C{Op::CreateIndex, L"INDEX_GGL_ENTSPIEGELT_ASC", AT_Unknown, 0, L"GGL_ENTSPIEGELT"},
        C{Op::CreateIndex, L"INDEX_GGL_VERSPIEGELT_ASC", AT_Unknown, 0, L"GGL_VERSPIEGELT"}}},
      {L"GLAS_GRUNDPREISERMITTLUNG", 3, 4, {C{Op::CreateIndex, L"INDEX_GGE_AKTIV_ASC", AT_Unknown, 0, L"GGE_AKTIV"}}},
      {L"GLAS_KOMPONENTENBASIS", 2, 3, {C{Op::CreateIndex, L"INDEX_GKB_AKTIV_ASC", AT_Unknown, 0, L"GKB_AKTIV"}}},
      {L"GLAS_FARBBASIS", 2, 3, {C{Op::CreateIndex, L"INDEX_GFB_AKTIV_ASC", AT_Unknown, 0, L"GFB_AKTIV"}}}},
     false},
    {L"Upgrade_glas_DBVersion2450_2451",
     {{L"GLAS_GLASPRODUKT",
       7,
       8,
       {C{Op::AddColumn, L"GGP_PRODUKTAUFBAU", AT_String, 50, L"GGP_GESAMTDICKE"},
        C{Op::CreateIndex, L"INDEX_GGP_PRODUKTAUFBAU_ASC", AT_Unknown, 0, L"GGP_PRODUKTAUFBAU"}}}},
     true},
    {L"Upgrade_glas_DBVersion2451_2452",
     {{L"GLAS_MAPPING_STANDARDGLAS",
       4,
       5,
       {C{Op::AddColumn, L"MST_STANDARDGLAS_HEX", AT_String, 100, L"MST_BEMERKUNG"}}}},
     false},
    {L"Upgrade_glas_DBVersion2550_2551",
     {{L"GLAS_GRUNDPREISERMITTLUNG",
       4,
       5,
       {C{Op::AddColumn, L"GGE_GROESSENZUSCHLAG_BERECHNUNG", AT_Int32, 0, L"GGE_RASTERSPRUNG"}}}},
     false},
    {L"Upgrade_glas_DBVersion2551_2552",
     {{L"GLAS_MAPPING_PROFILFARBE",
       2,
       3,
       {C{Op::AddColumn, L"MPF_PROFILFARBE_INNEN", AT_Kid, 0, L"MPF_PROFILFARBE"},
        C{Op::AddColumn, L"MPF_PROFILFARBE_AUSSEN", AT_Kid, 0, L"MPF_PROFILFARBE_INNEN"}}}},
     false},
    {L"Upgrade_glas_DBVersion2600_2601",
     {{L"GLAS_MAPPING_SPROSSE",
       2,
       3,
       {C{Op::AddColumn, L"MPF_SPROSSENFARBE_INNEN", AT_Kid, 0, L"MSP_SPROSSENFARBE"},
        C{Op::AddColumn, L"MPF_SPROSSENFARBE_AUSSEN", AT_Kid, 0, L"MPF_SPROSSENFARBE_INNEN"}}}},
     false},
    {L"Upgrade_glas_DBVersion3250_3251",
     {{L"GLAS_USERZEITFILTER", 2, 3, {C{Op::AddColumn, L"GZF_FUELLUNGSTYP", AT_Int32, 0, L"GZF_ZEITFILTER"}}}},
     false},
    {L"Upgrade_glas_DBVersion3251_3252",
     {{L"GLAS_GLASPRODUKT",
       8,
       9,
       {C{Op::AddColumn, L"GGP_SANDWICH_AUSWERTUNGSART", AT_Int32, 0, L"GGP_IDPRODUKTVORLAGE"}}}},
     true},
    {L"Upgrade_glas_DBVersion3400_3401",
     {{L"GLAS_LIEFERANTENEINSTELLUNGEN",
       4,
       5,
       {C{Op::AddColumn, L"GLE_SANDWICHZUSCHLAGART", AT_Int32, 0, L"GLE_KOMPONENTENZUSCHLAGART"}}}},
     true},
    {L"Upgrade_glas_DBVersion3500_3501",
     {{L"GLAS_KANTENBEARBEITUNGEN", 2, 3, {C{Op::DropColumn, L"GKA_BEARBEITUNGSBASIS"}}},
      {L"GLAS_RANDEINFAERBUNGEN", 2, 3, {C{Op::DropColumn, L"GRE_EINFAERBUNGSBASIS"}}},
      {L"GLAS_GLASSTUFENVERBUND", 2, 3, {C{Op::DropColumn, L"GSF_BEZEICHNUNGT"}}}},
     true},
    {L"Upgrade_glas_DBVersion3501_3502",
     {{L"GLAS_GLASPRODUKT",
       9,
       10,
       {C{Op::AddColumn, L"GGP_IDRANDEINFAERBUNG", AT_Kid, 0, L"GGP_IDSTUFENVERBUND"},
        C{Op::AddColumn, L"GGP_IDKANTENBEARBEITUNG", AT_Kid, 0, L"GGP_IDRANDEINFAERBUNG"}},
       ColumnTest::StartFromEarlierWhenPresent,
       L"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'GLAS_GLASPRODUKT' AND COLUMN_NAME = "
       L"'GGP_SANDWICH_AUSWERTUNGSART'",
       8}},
     true},
    {L"Upgrade_glas_DBVersion3502_3503",
     {{L"GLAS_RANDEINFAERBUNGEN", 3, 4, {C{Op::AddColumn, L"GRE_PREISBEZUG", AT_Int32, 0, L"GRE_LIEFERZEIT"}}},
      {L"GLAS_GLASSTUFENVERBUND", 3, 4, {C{Op::AddColumn, L"GSF_PREISBEZUG", AT_Int32, 0, L"GSF_AKTIV"}}}},
     true},
    {L"Upgrade_glas_DBVersion3900_3901",
     {{L"GLAS_MAPPING_SONDERGLAS", 2, 3, {C{Op::AddColumn, L"MSO_STDVERWENDUNG", AT_Int32, 0, L"MSO_BEMERKUNG"}}}},
     true},
};

enum class Test { Failed, Present, Absent };

// The column test: the catalogue query through the workspace's dynamic find, row limit 10. A query
// that answers no result fails the step.
Test RunColumnTest(IWorkSpace* workspace, const wchar_t* query, bool needActualRows) {
  std::unique_ptr<V_DynamicDataObjectSequence> rows(workspace->DynamicSQLFind(V_LStringW(query), 10));
  if (rows == nullptr) return Test::Failed;
  const bool present = rows->GetEstimatedAnzahl() != 0 && (!needActualRows || rows->GetAnzahl() != 0);
  return present ? Test::Present : Test::Absent;
}

bool RunChange(V_GlasUpgradeAgent& agent, V_DataContainerDef* def, const Change& c, IWorkSpace* workspace) {
  switch (c.op) {
    case Op::AddColumn:
      return agent.AddColumn(def, new V_ColumnDef(c.name, c.type, c.width), V_LStringW(), c.at, workspace);
    case Op::DropColumn: return agent.DropColumn(def, c.name, workspace);
    case Op::DropIndex: return agent.DropIndex(def, c.name, workspace);
    case Op::CreateIndex: return agent.CreateIndexOnColumn(def, c.name, c.at, workspace);
  }
  return false;
}

// One table change: passed over (true) unless the table is at the expected version, then its
// changes and the store of its new version in one transaction, the version read again under the
// writer lock.
bool RunTableChange(V_GlasUpgradeAgent& agent, const TableChange& t, IWorkSpace* workspace) {
  IDataBase* connection = workspace->GetConnection();
  const int stored = connection->GetTableVersion(t.table);
  int from = t.from;
  bool skipChanges = false;
  if (t.test == ColumnTest::SkipWhenPresent) {
    if (stored != t.from) return true;
    const Test test = RunColumnTest(workspace, t.testQuery, true);
    if (test == Test::Failed) return false;
    skipChanges = test == Test::Present;
  } else if (t.test == ColumnTest::StartFromEarlierWhenPresent && stored == t.earlier) {
    const Test test = RunColumnTest(workspace, t.testQuery, false);
    if (test == Test::Failed) return false;
    if (test == Test::Absent) return true;
    from = t.earlier;  // the column of the later version is there: changed as a table at that version
  } else if (stored != t.from) {
    return true;
  }
  V_TableChange change(connection, t.table);
  if (!change.IsBegun()) return false;
  if (change.GetStoredVersion() != from) return true;  // another upgrader changed it meanwhile
  if (!skipChanges) {
    std::unique_ptr<V_DataContainerDef> def(V_GlasUpgradeHistory::CreateDefinition(t.table, t.from));
    if (def == nullptr) return false;
    for (const Change& c : t.changes) {
      if (!RunChange(agent, def.get(), c, workspace)) return false;
    }
  }
  return change.Commit(t.to);
}

}  // namespace

const Step* FindStep(const wchar_t* name) {
  const V_LStringW wanted(name);
  for (const Step& step : kSteps) {
    if (wanted.CompareNoCase(step.name) == 0) return &step;
  }
  return nullptr;
}

bool RunStep(V_GlasUpgradeAgent& agent, const Step& step, IWorkSpace* workspace) {
  for (const TableChange& t : step.tables) {
    if (!RunTableChange(agent, t, workspace)) return false;
  }
  if (step.views) agent.DropViews(workspace);
  return true;
}

}  // namespace V_GlasUpgradeSchema
