/*
 * Rebuilds the layout a glass table had at an older version by taking the class's present
 * definition and undoing one version step after another. CreateDefinition first looks for the
 * requested pair of table and version in kHistory, then gets a fresh definition from
 * CurrentDefinition and lets Apply carry out the rows' changes until the requested version is
 * reached. Two rows replace the definition with one built whole, and the walk goes on from there.
 * The result depends on both sides agreeing: when a class's definition changes, kHistory needs a
 * matching newest row, or older layouts come out wrong or as null.
 */
#include "upgrade/VGlasUpgradeHistory.h"

#include <initializer_list>
#include <memory>

#include "bo/component/VGlasBoAbstandshalter.h"
#include "bo/component/VGlasBoBeschichtung.h"
#include "bo/component/VGlasBoFarbBasis.h"
#include "bo/component/VGlasBoGasFuellung.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/component/VGlasBoGlasstufenVerbund.h"
#include "bo/component/VGlasBoInSprosse.h"
#include "bo/component/VGlasBoKantenbearbeitungen.h"
#include "bo/component/VGlasBoKomponentenBasis.h"
#include "bo/component/VGlasBoRandeinfaerbungen.h"
#include "bo/component/VGlasBoSekundaerDichtung.h"
#include "bo/component/VGlasBoVerbundstoff.h"
#include "bo/mapping/VGlasBoMappingAbstandhalter.h"
#include "bo/mapping/VGlasBoMappingProfilFarbe.h"
#include "bo/mapping/VGlasBoMappingSonderglas.h"
#include "bo/mapping/VGlasBoMappingSprosse.h"
#include "bo/mapping/VGlasBoMappingStandardglas.h"
#include "bo/prices/VGlasBoGlasUserZeitFilter.h"
#include "bo/prices/VGlasBoGlasUserZeitTabelle.h"
#include "bo/prices/VGlasBoGrundPreisErmittlung.h"
#include "bo/prices/VGlasBoLieferantenEinstellungen.h"
#include "bo/prices/VGlasBoPreisgruppe.h"
#include "bo/prices/VGlasBoRabattgruppe.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/VIndexDef.h"

namespace {

// What the step to the next newer version changed, undone: a column or an index the step added is
// removed; a column the step dropped is appended (after the blob), an index it dropped added again.
enum class Undo { RemoveColumn, RemoveIndex, AppendString, AppendKid, AddIndex };

// One undo action, filled by position in kHistory, so the order of the fields matters. A row that
// adds an index has to spell out the unused width and null flag to reach the column: {AddIndex,
// index name, 0, false, column name}. Removals need just the first two values.
struct Change {
  Undo undo;
  const wchar_t* name;              // column or index
  int width = 0;                    // AppendString
  // False leaves the appended column as the Add call made it; only true changes its null setting.
  bool allowsNull = false;          // appended columns
  // Stays null in rows of the other kinds, which is fine because Apply reads it for AddIndex
  // alone.
  const wchar_t* column = nullptr;  // AddIndex: the indexed column
};

// One older version of a table: the changes that lead from the next newer version down to it, or,
// for a layout that the newer one can't be turned back into, the function that builds it whole.
struct Version {
  // Must match the spelling in CurrentDefinition's list, as the two are tied together by this text
  // alone.
  const wchar_t* table;
  // The version reached once the changes are done, not the one they start from: the GLAS_GLAS row
  // numbered 2 turns layout 3 into layout 2.
  int version;
  // An initializer_list doesn't own its elements. They live as long as kHistory because that array
  // is brace-initialized at namespace scope; a Version filled by assignment from a temporary list
  // would be left pointing at dead elements.
  std::initializer_list<Change> changes;
  // When set, the walk takes this function's result and doesn't look at the changes, so such rows
  // leave their list empty.
  V_DataContainerDef* (*whole)() = nullptr;
};

// The layouts of version 2 of the step and edge-filling tables, built whole: each still has a
// column (the description, the colouring base) in the middle of the columns that version 3 dropped.
// The columns both share, up to the active flag.
template <class BO>
V_DataContainerDef* NewWholeDefinition(const wchar_t* table, const wchar_t* prefix) {
  // The caller gets a raw, unfinished definition: it has neither blob nor indexes until it has
  // passed through FinishWholeDefinition.
  auto* def = new V_DataContainerDef(table, V_LStringW());
  // The number is set here because the walk in CreateDefinition doesn't set one for a row with a
  // whole function. This ties the helper to version 2 layouts.
  def->SetVersionNumber(2);
  const V_LStringW p(prefix);
  // Names are put together from the prefix: GSF gives GSF_ID, GSF_MODDATE and GSF_MODUSER. The
  // supplier, short name, long name and active columns take their names from the class instead, so
  // renaming one there also renames it in this old layout.
  def->AddKidColumnPrimaryKey(p + L"_ID");
  def->AddTimestampColumn(p + L"_MODDATE");
  def->AddKidColumn(p + L"_MODUSER");
  def->AddKidColumn(BO::GetColNameIDLieferant());
  def->AddStringColumn(BO::GetColNameKurzBez(), 20);
  def->AddStringColumn(BO::GetColNameLangBez(), 100);
  // The row for version 1 of both tables removes this column by its full name, GSF_BEZEICHNUNGT or
  // GRE_BEZEICHNUNGT. It has to exist here under that name, or version 1 can't be built.
  def->AddStringColumn(p + L"_BEZEICHNUNGT", 100)->SetAllowsNull(true);
  // Columns that belong to one table only follow after this one and before the blob, which is why
  // the building is split into two functions.
  def->AddIntColumn(BO::GetColNameAktiv());
  return def;
}

// The blob, then the indexes both share.
template <class BO>
V_DataContainerDef* FinishWholeDefinition(V_DataContainerDef* def, const wchar_t* prefix) {
  // The prefix has to be the one given to NewWholeDefinition, otherwise blob and index names no
  // longer fit the columns.
  const V_LStringW p(prefix);
  def->AddBlobColumn(p + L"_BLOB")->SetAllowsNull(true);
  // For GSF the name becomes INDEX_GSF_IDLIEFERANT_ASC. The column name comes from the same class
  // function that named the column, so index and column can't drift apart.
  def->AddIndex(new V_IndexDef(L"INDEX_" + p + L"_IDLIEFERANT_ASC", BO::GetColNameIDLieferant(), false, true));
  def->AddIndex(new V_IndexDef(L"INDEX_" + p + L"_KURZBEZ_ASC", BO::GetColNameKurzBez(), false, true));
  def->AddIndex(new V_IndexDef(L"INDEX_" + p + L"_LANGBEZ_ASC", BO::GetColNameLangBez(), false, true));
  def->AddIndex(new V_IndexDef(L"INDEX_" + p + L"_AKTIV_ASC", BO::GetColNameAktiv(), false, true));
  return def;
}

// This table has no columns of its own between the active flag and the blob, so the two shared
// halves make up the entire layout.
V_DataContainerDef* StufenVerbundV2() {
  using BO = V_GlasBO_GlasStufenVerbund;
  return FinishWholeDefinition<BO>(NewWholeDefinition<BO>(L"GLAS_GLASSTUFENVERBUND", L"GSF"), L"GSF");
}

// Puts four columns of its own between the shared halves. An undo row could only append the
// colouring base behind the blob, which would give a different column order from the one version 2
// had.
V_DataContainerDef* RandeinfaerbungenV2() {
  using BO = V_GlasBO_Randeinfaerbungen;
  V_DataContainerDef* def = NewWholeDefinition<BO>(L"GLAS_RANDEINFAERBUNGEN", L"GRE");
  def->AddKidColumn(L"GRE_EINFAERBUNGSBASIS");
  def->AddDoubleColumn(L"GRE_ZUGABEMASS");
  def->AddStringColumn(L"GRE_BESTELLCODE", 20);
  // The only one of these four that is explicitly set to allow null.
  def->AddIntColumn(L"GRE_LIEFERZEIT")->SetAllowsNull(true);
  return FinishWholeDefinition<BO>(def, L"GRE");
}

using R = Change;
constexpr Undo kCol = Undo::RemoveColumn;
constexpr Undo kIdx = Undo::RemoveIndex;

// Newest first within each table.
const Version kHistory[] = {
    {L"GLAS_ABSTANDSHALTER", 3, {R{kCol, L"GAH_KEYABSTHALTERFARBBASIS"}}},
    {L"GLAS_ABSTANDSHALTER", 2, {R{kCol, L"GAH_BEZEICHNUNGT"}}},
    {L"GLAS_ABSTANDSHALTER", 1, {R{kCol, L"GAH_PREISBEZUG"}}},
    {L"GLAS_BESCHICHTUNG", 1, {R{kCol, L"GBS_BEZEICHNUNGT"}}},
    {L"GLAS_FARBBASIS", 2, {R{kIdx, L"INDEX_GFB_AKTIV_ASC"}}},
    {L"GLAS_FARBBASIS", 1, {R{kCol, L"GFB_BEZEICHNUNGT"}}},
    {L"GLAS_GASFUELLUNG", 2, {R{kCol, L"GGF_IDPREISGRUPPE"}}},
    {L"GLAS_GASFUELLUNG", 1, {R{kCol, L"GGF_BEZEICHNUNGT"}}},
    {L"GLAS_GLAS",
     3,
     {R{kIdx, L"INDEX_GGL_IDGLASFARBE_ASC"}, R{kIdx, L"INDEX_GGL_IDORNAMENTBASIS_ASC"},
      R{kIdx, L"INDEX_GGL_IDBESCHICHTUNG_ASC"}, R{kIdx, L"INDEX_GGL_IDBESCHICHTUNG2_ASC"},
      R{kIdx, L"INDEX_GGL_DICKEN_ASC"}, R{kIdx, L"INDEX_GGL_WAERMESCHUTZ_ASC"}, R{kIdx, L"INDEX_GGL_SONNENSCHUTZ_ASC"},
      R{kIdx, L"INDEX_GGL_SREINIGEND_ASC"}, R{kIdx, L"INDEX_GGL_ENTSPIEGELT_ASC"},
      R{kIdx, L"INDEX_GGL_VERSPIEGELT_ASC"}}},
    {L"GLAS_GLAS", 2, {R{kCol, L"GGL_IDPREISGRUPPE"}}},
    {L"GLAS_GLAS", 1, {R{kCol, L"GGL_BEZEICHNUNGT"}}},
    {L"GLAS_GLASPRODUKT", 9, {R{kCol, L"GGP_IDKANTENBEARBEITUNG"}, R{kCol, L"GGP_IDRANDEINFAERBUNG"}}},
    {L"GLAS_GLASPRODUKT", 8, {R{kCol, L"GGP_SANDWICH_AUSWERTUNGSART"}}},
    {L"GLAS_GLASPRODUKT", 7, {R{kCol, L"GGP_PRODUKTAUFBAU"}, R{kIdx, L"INDEX_GGP_PRODUKTAUFBAU_ASC"}}},
    {L"GLAS_GLASPRODUKT",
     6,
     {R{kIdx, L"INDEX_GGP_PRODUKTAUFBAUART_ASC"},
      R{kIdx, L"INDEX_GGP_SCHEIBE1_ID_ASC"},
      R{kIdx, L"INDEX_GGP_SCHEIBE2_ID_ASC"},
      R{kIdx, L"INDEX_GGP_SCHEIBE3_ID_ASC"},
      R{kIdx, L"INDEX_GGP_SCHEIBE4_ID_ASC"},
      R{kIdx, L"INDEX_GGP_SZR1_ID_ASC"},
      R{kIdx, L"INDEX_GGP_SZR2_ID_ASC"},
      R{kIdx, L"INDEX_GGP_SZR3_ID_ASC"},
      R{kIdx, L"INDEX_GGP_IDABSTANDSHALTER_ID_ASC"},
      R{kIdx, L"INDEX_GGP_GESAMTDICKE_ID_ASC"},
      R{kIdx, L"INDEX_GGP_WAERMESCHUTZ_ID_ASC"},
      R{kIdx, L"INDEX_GGP_SONNENSCHUTZ_ID_ASC"},
      R{kIdx, L"INDEX_GGP_SREINIGEND_ID_ASC"},
      R{kIdx, L"INDEX_GGP_ENTSPIEGELT_ID_ASC"},
      R{kIdx, L"INDEX_GGP_VERSPIEGELT_ID_ASC"},
      R{kIdx, L"INDEX_GGP_SCHALLSCHUTZ_ID_ASC"},
      R{kIdx, L"INDEX_GGP_DURCHWURFHEMMEND_ID_ASC"},
      R{kIdx, L"INDEX_GGP_DURCHBRUCHHEMMEND_ID_ASC"},
      R{kIdx, L"INDEX_GGP_UEBERKOPFAUSSTATTUNG_ID_ASC"},
      R{kIdx, L"INDEX_GGP_STUFENGLASZULASSUNG_ID_ASC"},
      R{kIdx, L"INDEX_GGP_TECH_UG_WERT_ID_ASC"},
      R{kIdx, L"INDEX_GGP_TECH_G_WERT_ID_ASC"},
      R{kIdx, L"INDEX_GGP_TECH_TL_WERT_ID_ASC"},
      R{kIdx, L"INDEX_GGP_TECH_RW_WERT_ID_ASC"},
      R{kIdx, L"INDEX_GGP_WIDERSTANDSKLASSE_ID_ASC"}}},
    {L"GLAS_GLASPRODUKT", 5, {R{kCol, L"GGP_ISTBEARBEITUNGGESPERRT"}}},
    {L"GLAS_GLASPRODUKT", 4, {R{kCol, L"GGP_IDPREISGRUPPE"}}},
    {L"GLAS_GLASPRODUKT", 3, {R{kCol, L"GGP_SORTKENNUNG"}}},
    {L"GLAS_GLASPRODUKT",
     2,
     {R{Undo::AppendString, L"GGP_SCHEIBE1_CLASSNAME", 25, true},
      R{Undo::AppendString, L"GGP_SCHEIBE2_CLASSNAME", 25, true},
      R{Undo::AppendString, L"GGP_SCHEIBE3_CLASSNAME", 25, true},
      R{Undo::AppendString, L"GGP_SCHEIBE4_CLASSNAME", 25, true}}},
    {L"GLAS_GLASPRODUKT", 1, {R{kCol, L"GGP_BEZEICHNUNGT"}}},
    {L"GLAS_GLASUSERPRODUKT", 1, {R{kCol, L"GUP_BEZEICHNUNGT"}}},
    {L"GLAS_GLASSTUFENVERBUND", 3, {R{kCol, L"GSF_PREISBEZUG"}}},
    {L"GLAS_GLASSTUFENVERBUND", 2, {}, &StufenVerbundV2},
    {L"GLAS_GLASSTUFENVERBUND", 1, {R{kCol, L"GSF_BEZEICHNUNGT"}}},
    {L"GLAS_USERZEITFILTER", 2, {R{kCol, L"GZF_FUELLUNGSTYP"}}},
    // The short name's index goes with its column; the step to version 2 creates it again.
    {L"GLAS_USERZEITFILTER",
     1,
     {R{kCol, L"GZF_KURZBEZ"}, R{kCol, L"GZF_LANGBEZ"}, R{kCol, L"GZF_BEZEICHNUNGT"},
      R{kIdx, L"INDEX_GZF_KURZBEZ_ASC"}}},
    {L"GLAS_USERZEITTABELLE", 1, {R{kCol, L"GUZ_BEZEICHNUNGT"}}},
    {L"GLAS_GRUNDPREISERMITTLUNG", 4, {R{kCol, L"GGE_GROESSENZUSCHLAG_BERECHNUNG"}}},
    {L"GLAS_GRUNDPREISERMITTLUNG", 3, {R{kIdx, L"INDEX_GGE_AKTIV_ASC"}}},
    {L"GLAS_GRUNDPREISERMITTLUNG",
     2,
     {R{Undo::AppendString, L"GGE_KURZBEZ_HEX", 20},
      R{Undo::AddIndex, L"INDEX_GGE_KURZBEZ_HEX_ASC", 0, false, L"GGE_KURZBEZ_HEX"}}},
    {L"GLAS_GRUNDPREISERMITTLUNG", 1, {R{kCol, L"GGE_BEZEICHNUNGT"}}},
    {L"GLAS_INSPROSSE", 1, {R{kCol, L"GSP_KEYSPROSSENFARBE"}}},
    {L"GLAS_KANTENBEARBEITUNGEN", 2, {R{Undo::AppendKid, L"GKA_BEARBEITUNGSBASIS"}}},
    {L"GLAS_KANTENBEARBEITUNGEN", 1, {R{kCol, L"GKA_BEZEICHNUNGT"}}},
    {L"GLAS_KOMPONENTENBASIS", 2, {R{kIdx, L"INDEX_GKB_AKTIV_ASC"}}},
    {L"GLAS_KOMPONENTENBASIS", 1, {R{kCol, L"GKB_BEZEICHNUNGT"}}},
    {L"GLAS_LIEFERANTENEINSTELLUNGEN", 4, {R{kCol, L"GLE_SANDWICHZUSCHLAGART"}}},
    {L"GLAS_LIEFERANTENEINSTELLUNGEN", 3, {R{kCol, L"GLE_TRENNZEICHEN"}}},
    {L"GLAS_LIEFERANTENEINSTELLUNGEN", 2, {R{kCol, L"GLE_RASTERSPRUNG"}}},
    {L"GLAS_LIEFERANTENEINSTELLUNGEN", 1, {R{kCol, L"GLE_KOMPONENTENZUSCHLAGART"}}},
    {L"GLAS_LIEFERANT", 1, {R{kCol, L"GLI_BEZEICHNUNGT"}}},
    {L"GLAS_MAPPING_ABSTANDHALTER", 1, {R{kCol, L"MAH_RANDPROFILBEZ"}, R{kCol, L"MAH_BEMERKUNG"}}},
    {L"GLAS_MAPPING_PROFILFARBE", 2, {R{kCol, L"MPF_PROFILFARBE_INNEN"}, R{kCol, L"MPF_PROFILFARBE_AUSSEN"}}},
    {L"GLAS_MAPPING_SONDERGLAS", 2, {R{kCol, L"MSO_STDVERWENDUNG"}}},
    {L"GLAS_MAPPING_SONDERGLAS", 1, {R{kCol, L"MSO_SONDERGLASBEZ"}, R{kCol, L"MSO_BEMERKUNG"}}},
    {L"GLAS_MAPPING_SPROSSE", 2, {R{kCol, L"MPF_SPROSSENFARBE_INNEN"}, R{kCol, L"MPF_SPROSSENFARBE_AUSSEN"}}},
    {L"GLAS_MAPPING_SPROSSE", 1, {R{kCol, L"MSP_SPROSSENNRBEZ"}, R{kCol, L"MSP_BEMERKUNG"}}},
    // No version 3: the step from 2 stores 4.
    {L"GLAS_MAPPING_STANDARDGLAS", 4, {R{kCol, L"MST_STANDARDGLAS_HEX"}}},
    {L"GLAS_MAPPING_STANDARDGLAS", 2, {R{kCol, L"MST_STANDARDGLASBEZ"}, R{kCol, L"MST_BEMERKUNG"}}},
    {L"GLAS_MAPPING_STANDARDGLAS", 1, {R{kCol, L"MST_GLASPRODUKT_CHANGED"}}},
    {L"GLAS_PREISGRUPPE", 1, {R{kCol, L"GPG_BEZEICHNUNGT"}}},
    {L"GLAS_PRODUKTREGEL", 1, {R{kCol, L"GPR_BEZEICHNUNGT"}}},
    {L"GLAS_RABATTGRUPPE", 1, {R{kCol, L"GRG_BEZEICHNUNGT"}}},
    {L"GLAS_RANDEINFAERBUNGEN", 3, {R{kCol, L"GRE_PREISBEZUG"}}},
    {L"GLAS_RANDEINFAERBUNGEN", 2, {}, &RandeinfaerbungenV2},
    {L"GLAS_RANDEINFAERBUNGEN", 1, {R{kCol, L"GRE_BEZEICHNUNGT"}}},
    {L"GLAS_SEKUNDAERDICHTUNG", 4, {R{kCol, L"GSD_KEYSTANDARDZUSCHLAG"}}},
    {L"GLAS_SEKUNDAERDICHTUNG", 3, {R{kCol, L"GSD_IDPREISGRUPPE"}}},
    {L"GLAS_SEKUNDAERDICHTUNG", 2, {R{kCol, L"GSD_BEZEICHNUNGT"}}},
    {L"GLAS_SEKUNDAERDICHTUNG", 1, {R{kCol, L"GSD_IDSTANDARDZUSCHLAG"}}},
    {L"GLAS_VERBUNDSTOFF", 1, {R{kCol, L"GVS_BEZEICHNUNGT"}}},
};

// The class's current definition of a table (a new one on every call), or null.
V_DataContainerDef* CurrentDefinition(const V_LStringW& table) {
  // Pairs a table name with the static function of its class, kept as a pointer so that a
  // definition is created only for the table asked for.
  struct Current {
    const wchar_t* table;
    V_DataContainerDef* (*create)();
  };
  static const Current kCurrent[] = {
      {L"GLAS_ABSTANDSHALTER", &V_GlasBO_Abstandshalter::CreateStaticDataContainerDef},
      {L"GLAS_BESCHICHTUNG", &V_GlasBO_Beschichtung::CreateStaticDataContainerDef},
      {L"GLAS_FARBBASIS", &V_GlasBO_FarbBasis::CreateStaticDataContainerDef},
      {L"GLAS_GASFUELLUNG", &V_GlasBO_GasFuellung::CreateStaticDataContainerDef},
      {L"GLAS_GLAS", &V_GlasBO_Glas::CreateStaticDataContainerDef},
      {L"GLAS_GLASPRODUKT", &V_GlasBO_GlasProdukt::CreateStaticDataContainerDef},
      {L"GLAS_GLASUSERPRODUKT", &V_GlasBO_GlasStandardProdukt::CreateStaticDataContainerDef},
      {L"GLAS_GLASSTUFENVERBUND", &V_GlasBO_GlasStufenVerbund::CreateStaticDataContainerDef},
      {L"GLAS_USERZEITFILTER", &V_GlasBO_GlasUserZeitFilter::CreateStaticDataContainerDef},
      {L"GLAS_USERZEITTABELLE", &V_GlasBO_GlasUserZeitTabelle::CreateStaticDataContainerDef},
      {L"GLAS_GRUNDPREISERMITTLUNG", &V_GlasBO_GrundPreisErmittlung::CreateStaticDataContainerDef},
      {L"GLAS_INSPROSSE", &V_GlasBO_InSprosse::CreateStaticDataContainerDef},
      {L"GLAS_KANTENBEARBEITUNGEN", &V_GlasBO_Kantenbearbeitungen::CreateStaticDataContainerDef},
      {L"GLAS_KOMPONENTENBASIS", &V_GlasBO_KomponentenBasis::CreateStaticDataContainerDef},
      {L"GLAS_LIEFERANTENEINSTELLUNGEN", &V_GlasBO_LieferantenEinstellungen::CreateStaticDataContainerDef},
      {L"GLAS_LIEFERANT", &V_GlasBoLieferant::CreateStaticDataContainerDef},
      {L"GLAS_MAPPING_ABSTANDHALTER", &V_GlasBO_MappingAbstandhalter::CreateStaticDataContainerDef},
      {L"GLAS_MAPPING_PROFILFARBE", &V_GlasBO_MappingProfilFarbe::CreateStaticDataContainerDef},
      {L"GLAS_MAPPING_SONDERGLAS", &V_GlasBO_MappingSonderglas::CreateStaticDataContainerDef},
      {L"GLAS_MAPPING_SPROSSE", &V_GlasBO_MappingSprosse::CreateStaticDataContainerDef},
      {L"GLAS_MAPPING_STANDARDGLAS", &V_GlasBO_MappingStandardglas::CreateStaticDataContainerDef},
      {L"GLAS_PREISGRUPPE", &V_GlasBO_Preisgruppe::CreateStaticDataContainerDef},
      {L"GLAS_PRODUKTREGEL", &V_GlasBO_ProduktRegel::CreateStaticDataContainerDef},
      {L"GLAS_RABATTGRUPPE", &V_GlasBO_Rabattgruppe::CreateStaticDataContainerDef},
      {L"GLAS_RANDEINFAERBUNGEN", &V_GlasBO_Randeinfaerbungen::CreateStaticDataContainerDef},
      {L"GLAS_SEKUNDAERDICHTUNG", &V_GlasBO_SekundaerDichtung::CreateStaticDataContainerDef},
      {L"GLAS_VERBUNDSTOFF", &V_GlasBO_Verbundstoff::CreateStaticDataContainerDef},
  };
  for (const Current& c : kCurrent) {
    // Each call hands over a new object, so the walk may strip columns and indexes from it without
    // touching a definition used elsewhere. The caller has to free it.
    if (table == c.table) return c.create();
  }
  // A table with rows in kHistory but no entry above ends up here, and CreateDefinition passes the
  // null on.
  return nullptr;
}

// Carries out one undo on the definition in place. False means the layout didn't have what the
// change expects; changes already made stay in, so the caller has to throw the definition away.
bool Apply(V_DataContainerDef& def, const Change& change) {
  switch (change.undo) {
    case Undo::RemoveColumn: return def.RemoveColumn(change.name);
    case Undo::RemoveIndex: return def.RemoveIndex(change.name);
    // Both append kinds share the null handling and differ only in the Add call. The braces are
    // needed because a jump to the AddIndex label may not skip the initialization of column.
    case Undo::AppendString:
    case Undo::AppendKid: {
      // The width counts for strings only. GGP_SCHEIBE1_CLASSNAME is appended 25 wide and
      // nullable, while GKA_BEARBEITUNGSBASIS is a kid column whose width of 0 is never read.
      V_ColumnDef* column = change.undo == Undo::AppendString ? def.AddStringColumn(change.name, change.width)
                                                              : def.AddKidColumn(change.name);
      if (column != nullptr && change.allowsNull) column->SetAllowsNull(true);
      return column != nullptr;
    }
    case Undo::AddIndex:
      // The column has to be there already, so within one row its append must stand before the
      // index: GGE_KURZBEZ_HEX comes first, then INDEX_GGE_KURZBEZ_HEX_ASC.
      if (def.FindColDef(change.column) == nullptr) return false;
      def.AddIndex(new V_IndexDef(change.name, change.column, false, true));
      return true;
  }
  // Reached only for a value outside the enumeration; it counts as a failed change.
  return false;
}

}  // namespace

namespace V_GlasUpgradeHistory {

// Both early failures and a failed change give null, never a half-changed definition.
V_DataContainerDef* CreateDefinition(const V_LStringW& table, int version) {
  bool known = false;
  // An exact match is required before the walk, because the walk alone would accept any number.
  // Version 3 of GLAS_MAPPING_STANDARDGLAS would stop after the row for 4 and return that layout,
  // and a number above the newest row would return the current definition unchanged.
  for (const Version& v : kHistory) known = known || (table == v.table && v.version == version);
  if (!known) return nullptr;
  // Held by a unique_ptr so that every early return below frees it.
  std::unique_ptr<V_DataContainerDef> def(CurrentDefinition(table));
  if (def == nullptr) return nullptr;
  // Relies on the rows of a table standing newest first, since each row undoes only the step from
  // the next newer layout. For GLAS_GLAS at version 2, row 3 drops ten indexes, row 2 then drops
  // GGL_IDPREISGRUPPE, and row 1 is skipped because 1 is below 2.
  for (const Version& v : kHistory) {
    if (table != v.table || v.version < version) continue;
    if (v.whole != nullptr) {
      // Frees the layout walked so far and goes on from the whole one. For GLAS_GLASSTUFENVERBUND
      // at version 1, GSF_PREISBEZUG is removed first, then everything is replaced by version 2,
      // and finally GSF_BEZEICHNUNGT is removed. The newer changes still have to succeed although
      // their result is dropped.
      def.reset(v.whole());
      continue;
    }
    // Overwritten by each row in turn; the last row visited is the requested version, so its
    // number is the one that stays.
    def->SetVersionNumber(v.version);
    for (const Change& change : v.changes) {
      if (!Apply(*def, change)) return nullptr;  // the class's layout is not the one the history starts from
    }
  }
  // A table can't hold an index on a column it lacks.
  const V_IndexDefList& indexes = def->GetIndizes();
  // Looks at the finished layout rather than after each change, because a row may remove a column
  // first and its index later, as GLAS_GLASPRODUKT version 7 does with GGP_PRODUKTAUFBAU. An index
  // left behind by a forgotten RemoveIndex entry makes the result null.
  for (int i = 0; i < indexes.GetAnzahl(); ++i) {
    const V_IndexDef* index = indexes.GetIndexDefByName(indexes.GetIndexName(i));
    if (index == nullptr || def->FindColDef(index->GetColName()) == nullptr) return nullptr;
  }
  // Ownership passes to the caller here, after the last check that could fail.
  return def.release();
}

}  // namespace V_GlasUpgradeHistory
