// The older layouts of the glass tables, as a table of cases: for each definition the columns and
// indexes it lacks against the class's current layout, and the columns appended after the blob.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/VDbValueCodec.h"
#include "upgrade/VGlasUpgradeAgent.h"

namespace {

using Agent = V_GlasUpgradeAgent;
using Names = std::vector<std::string>;

std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }

struct Appended {
  std::string name;
  AT_DataType type;
  int width;
  bool allowsNull;
};

struct Case {
  const char* what;
  V_DataContainerDef* (*make)();
  V_DataContainerDef* (*current)();
  int version;
  Names lacksColumns;  // against the current layout, every step down to this version
  Names lacksIndexes;
  std::vector<Appended> appended;
};

// The 25 indexes that the product table gained at version 7.
const Names kProductIndexes = {"INDEX_GGP_PRODUKTAUFBAUART_ASC",
                               "INDEX_GGP_SCHEIBE1_ID_ASC",
                               "INDEX_GGP_SCHEIBE2_ID_ASC",
                               "INDEX_GGP_SCHEIBE3_ID_ASC",
                               "INDEX_GGP_SCHEIBE4_ID_ASC",
                               "INDEX_GGP_SZR1_ID_ASC",
                               "INDEX_GGP_SZR2_ID_ASC",
                               "INDEX_GGP_SZR3_ID_ASC",
                               "INDEX_GGP_IDABSTANDSHALTER_ID_ASC",
                               "INDEX_GGP_GESAMTDICKE_ID_ASC",
                               "INDEX_GGP_WAERMESCHUTZ_ID_ASC",
                               "INDEX_GGP_SONNENSCHUTZ_ID_ASC",
                               "INDEX_GGP_SREINIGEND_ID_ASC",
                               "INDEX_GGP_ENTSPIEGELT_ID_ASC",
                               "INDEX_GGP_VERSPIEGELT_ID_ASC",
                               "INDEX_GGP_SCHALLSCHUTZ_ID_ASC",
                               "INDEX_GGP_DURCHWURFHEMMEND_ID_ASC",
                               "INDEX_GGP_DURCHBRUCHHEMMEND_ID_ASC",
                               "INDEX_GGP_UEBERKOPFAUSSTATTUNG_ID_ASC",
                               "INDEX_GGP_STUFENGLASZULASSUNG_ID_ASC",
                               "INDEX_GGP_TECH_UG_WERT_ID_ASC",
                               "INDEX_GGP_TECH_G_WERT_ID_ASC",
                               "INDEX_GGP_TECH_TL_WERT_ID_ASC",
                               "INDEX_GGP_TECH_RW_WERT_ID_ASC",
                               "INDEX_GGP_WIDERSTANDSKLASSE_ID_ASC"};

Names Plus(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Names kGgp9 = {"GGP_IDKANTENBEARBEITUNG", "GGP_IDRANDEINFAERBUNG"};
const Names kGgp8 = Plus(kGgp9, {"GGP_SANDWICH_AUSWERTUNGSART"});
const Names kGgp7 = Plus(kGgp8, {"GGP_PRODUKTAUFBAU"});
const Names kGgp5 = Plus(kGgp7, {"GGP_ISTBEARBEITUNGGESPERRT"});
const Names kGgp4 = Plus(kGgp5, {"GGP_IDPREISGRUPPE"});
const Names kGgp3 = Plus(kGgp4, {"GGP_SORTKENNUNG"});
const Names kGgp1 = Plus(kGgp3, {"GGP_BEZEICHNUNGT"});
const Names kIdx7 = {"INDEX_GGP_PRODUKTAUFBAU_ASC"};
const Names kIdx6 = Plus(kIdx7, kProductIndexes);
const std::vector<Appended> kClassNames = {{"GGP_SCHEIBE1_CLASSNAME", AT_String, 25, true},
                                           {"GGP_SCHEIBE2_CLASSNAME", AT_String, 25, true},
                                           {"GGP_SCHEIBE3_CLASSNAME", AT_String, 25, true},
                                           {"GGP_SCHEIBE4_CLASSNAME", AT_String, 25, true}};

V_DataContainerDef* Product() { return V_GlasBO_GlasProdukt::CreateStaticDataContainerDef(); }
V_DataContainerDef* Standard() { return V_GlasBO_GlasStandardProdukt::CreateStaticDataContainerDef(); }
V_DataContainerDef* Rule() { return V_GlasBO_ProduktRegel::CreateStaticDataContainerDef(); }
V_DataContainerDef* Supplier() { return V_GlasBoLieferant::CreateStaticDataContainerDef(); }

const Case kCases[] = {
    {"product 9", &Agent::CreateContainerDef_GlasProdukt_V9, &Product, 9, kGgp9, {}, {}},
    {"product 8", &Agent::CreateContainerDef_GlasProdukt_V8, &Product, 8, kGgp8, {}, {}},
    {"product 7", &Agent::CreateContainerDef_GlasProdukt_V7, &Product, 7, kGgp7, kIdx7, {}},
    {"product 6", &Agent::CreateContainerDef_GlasProdukt_V6, &Product, 6, kGgp7, kIdx6, {}},
    {"product 5", &Agent::CreateContainerDef_GlasProdukt_V5, &Product, 5, kGgp5, kIdx6, {}},
    {"product 4", &Agent::CreateContainerDef_GlasProdukt_V4, &Product, 4, kGgp4, kIdx6, {}},
    {"product 3", &Agent::CreateContainerDef_GlasProdukt_V3, &Product, 3, kGgp3, kIdx6, {}},
    {"product 2", &Agent::CreateContainerDef_GlasProdukt_V2, &Product, 2, kGgp3, kIdx6, kClassNames},
    {"product 1", &Agent::CreateContainerDef_GlasProdukt_V1, &Product, 1, kGgp1, kIdx6, kClassNames},
    {"standard product 1",
     &Agent::CreateContainerDef_GlasStandardProdukt_V1,
     &Standard,
     1,
     {"GUP_BEZEICHNUNGT"},
     {},
     {}},
    {"product rule 1", &Agent::CreateContainerDef_ProduktRegel_V1, &Rule, 1, {"GPR_BEZEICHNUNGT"}, {}, {}},
    {"supplier 1", &Agent::CreateContainerDef_Lieferant_V1, &Supplier, 1, {"GLI_BEZEICHNUNGT"}, {}, {}},
};

Names Columns(const V_DataContainerDef& def) {
  Names names;
  for (int i = 0; i < def.GetSize(); ++i) names.push_back(Utf8(def.GetColDef(i)->GetColName()));
  return names;
}
Names Indexes(const V_DataContainerDef& def) {
  Names names;
  for (int i = 0; i < def.GetIndizes().GetAnzahl(); ++i) names.push_back(Utf8(def.GetIndizes().GetIndexName(i)));
  return names;
}
Names Without(const Names& all, const Names& lacking) {
  Names out;
  for (const std::string& n : all) {
    if (std::find(lacking.begin(), lacking.end(), n) == lacking.end()) out.push_back(n);
  }
  return out;
}

TEST(UpgradeHistory, EachOlderLayoutLacksWhatTheLaterStepsAddedAndEndsWithWhatTheyDropped) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<V_DataContainerDef> def(c.make());
    std::unique_ptr<V_DataContainerDef> current(c.current());
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetVersionNumber(), c.version);
    EXPECT_EQ(def->GetTableName(), current->GetTableName());
    const Names currentColumns = Columns(*current);
    for (const std::string& lacking : c.lacksColumns) {
      EXPECT_NE(std::find(currentColumns.begin(), currentColumns.end(), lacking), currentColumns.end())
          << lacking << " is a column of the current layout";
    }
    Names expected = Without(currentColumns, c.lacksColumns);
    for (const Appended& a : c.appended) expected.push_back(a.name);
    EXPECT_EQ(Columns(*def), expected);
    for (const Appended& a : c.appended) {
      const V_ColumnDef* column = def->FindColDef(V_DbValueCodec::FromUtf8(a.name));
      ASSERT_NE(column, nullptr) << a.name;
      EXPECT_EQ(column->GetType(), a.type);
      EXPECT_EQ(column->GetWidth(), a.width);
      EXPECT_EQ(column->AllowsNull(), a.allowsNull);
    }
    EXPECT_EQ(Indexes(*def), Without(Indexes(*current), c.lacksIndexes));
    // Every remaining column keeps its kind, width and null flag.
    for (int i = 0; i < def->GetSize(); ++i) {
      const V_ColumnDef* mine = def->GetColDef(i);
      const V_ColumnDef* now = current->FindColDef(mine->GetColName());
      if (now == nullptr) continue;
      EXPECT_EQ(mine->GetType(), now->GetType()) << Utf8(mine->GetColName());
      EXPECT_EQ(mine->AllowsNull(), now->AllowsNull()) << Utf8(mine->GetColName());
    }
  }
}

TEST(UpgradeHistory, EveryCallAnswersANewObjectSharedWithNothing) {
  std::unique_ptr<V_DataContainerDef> first(Agent::CreateContainerDef_GlasProdukt_V1());
  first->RemoveColumn(L"GGP_LANGBEZ");
  first->SetVersionNumber(99);
  std::unique_ptr<V_DataContainerDef> second(Agent::CreateContainerDef_GlasProdukt_V1());
  EXPECT_GE(second->GetColIndex(L"GGP_LANGBEZ"), 0);
  EXPECT_EQ(second->GetVersionNumber(), 1);
  const V_DataContainerDef* shared = V_GlasBO_GlasProdukt::GetStaticDataContainerDef();
  EXPECT_EQ(shared->GetVersionNumber(), 10);
  EXPECT_GE(shared->GetColIndex(L"GGP_IDKANTENBEARBEITUNG"), 0);
  EXPECT_NE(shared->GetIndizes().GetIndexDefByName(L"INDEX_GGP_PRODUKTAUFBAU_ASC"), nullptr);
  EXPECT_EQ(V_GlasUpgradeHistory::CreateDefinition(L"GLAS_GLASPRODUKT", 10), nullptr)
      << "the current one is the class's";
  EXPECT_EQ(V_GlasUpgradeHistory::CreateDefinition(L"GLAS_NONE", 1), nullptr);
}

}  // namespace
