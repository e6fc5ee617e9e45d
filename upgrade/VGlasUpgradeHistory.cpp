#include "upgrade/VGlasUpgradeHistory.h"

#include <memory>

#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/supplier/VGlasBoLieferant.h"

namespace {

// What the step to the next newer version changed, undone: a column or an index the step added is
// removed; a column the step dropped is appended (after the blob), an index it dropped added again.
enum class Undo { RemoveColumn, RemoveIndex, AppendString, AppendKid, AddIndex };

struct Change {
  Undo undo;
  const wchar_t* name;              // column or index
  int width = 0;                    // AppendString
  bool allowsNull = false;          // appended columns
  const wchar_t* column = nullptr;  // AddIndex: the indexed column
};

// One older version of a table: the changes that lead from the next newer version down to it.
struct Version {
  const wchar_t* table;
  int version;
  std::initializer_list<Change> changes;
};

using R = Change;
constexpr Undo kCol = Undo::RemoveColumn;
constexpr Undo kIdx = Undo::RemoveIndex;

// Newest first within each table.
const Version kHistory[] = {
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
    {L"GLAS_PRODUKTREGEL", 1, {R{kCol, L"GPR_BEZEICHNUNGT"}}},
    {L"GLAS_LIEFERANT", 1, {R{kCol, L"GLI_BEZEICHNUNGT"}}},
};

// The class's current definition of a table (a new one on every call), or null.
V_DataContainerDef* CurrentDefinition(const V_LStringW& table) {
  struct Current {
    const wchar_t* table;
    V_DataContainerDef* (*create)();
  };
  static const Current kCurrent[] = {
      {L"GLAS_GLASPRODUKT", &V_GlasBO_GlasProdukt::CreateStaticDataContainerDef},
      {L"GLAS_GLASUSERPRODUKT", &V_GlasBO_GlasStandardProdukt::CreateStaticDataContainerDef},
      {L"GLAS_PRODUKTREGEL", &V_GlasBO_ProduktRegel::CreateStaticDataContainerDef},
      {L"GLAS_LIEFERANT", &V_GlasBoLieferant::CreateStaticDataContainerDef},
  };
  for (const Current& c : kCurrent) {
    if (table == c.table) return c.create();
  }
  return nullptr;
}

bool Apply(V_DataContainerDef& def, const Change& change) {
  switch (change.undo) {
    case Undo::RemoveColumn: return def.RemoveColumn(change.name);
    case Undo::RemoveIndex: return def.RemoveIndex(change.name);
    case Undo::AppendString:
    case Undo::AppendKid: {
      V_ColumnDef* column = change.undo == Undo::AppendString ? def.AddStringColumn(change.name, change.width)
                                                              : def.AddKidColumn(change.name);
      if (column != nullptr && change.allowsNull) column->SetAllowsNull(true);
      return column != nullptr;
    }
    case Undo::AddIndex: def.AddIndex(new V_IndexDef(change.name, change.column, false, true)); return true;
  }
  return false;
}

}  // namespace

namespace V_GlasUpgradeHistory {

V_DataContainerDef* CreateDefinition(const V_LStringW& table, int version) {
  bool known = false;
  for (const Version& v : kHistory) known = known || (table == v.table && v.version == version);
  if (!known) return nullptr;
  std::unique_ptr<V_DataContainerDef> def(CurrentDefinition(table));
  if (def == nullptr) return nullptr;
  for (const Version& v : kHistory) {
    if (table != v.table || v.version < version) continue;
    def->SetVersionNumber(v.version);
    for (const Change& change : v.changes) {
      if (!Apply(*def, change)) return nullptr;  // the class's layout is not the one the history starts from
    }
  }
  return def.release();
}

}  // namespace V_GlasUpgradeHistory
