// The whole upgrade as a host runs it, on both backends: a database made at the oldest layout of
// every glass table, every column holding a value (and NULL where it takes one), the blobs of the
// tables the data steps read holding data objects with their lists; closed, opened again, brought
// up through services 32, 33 (with the old data version) and 53. Every stored value survives but
// those the data steps change, and those end as the steps' rules say; a second run on the now
// current database (the data steps with the current data version) changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "../bo/BoGolden.h"
#include "../bo/BoGoldenMappingClasses.h"
#include "../bo/BoGoldenPricesOf.h"
#include "ChainTest.h"
#include "ChildProcess.h"
#include "DataStepRows.h"
#include "bo/mapping/VGlasBoMappingStandardglas.h"
#include "bo/prices/VGlasBoGlasUserZeitFilter.h"
#include "bo/prices/VGlasBoGrundPreisErmittlung.h"
#include "bo/product/VGlasBoDruckTextaufbau.h"
#include "supply/VGlasResource.h"

namespace {

using namespace data_step_rows;
using upgrade_db::Snapshot;
using upgrade_db::Utf8;

constexpr int kOldDataVersion = 2000;
constexpr int kCurrentDataVersion = 3901;

// A stored field as the value bound for the old layout's column.
V_SqlValue Bound(const V_DataContainer::Field& f) {
  if (f.null) return V_SqlValue();
  switch (f.type) {
    case AT_String: return V_SqlValue::Text(f.text);
    case AT_Double: return V_SqlValue::Real(f.real);
    case AT_Blob: return V_SqlValue::Blob(f.blob);
    default: return V_SqlValue::Integer(f.integer);
  }
}

// Columns the data steps rewrite in every row they save: the stamp and the data object's archive.
bool RewrittenBySave(const std::string& column) {
  const auto ends = [&](const char* suffix) {
    const std::string s = suffix;
    return column.size() > s.size() && column.compare(column.size() - s.size(), s.size(), s) == 0;
  };
  return ends("_MODDATE") || ends("_MODUSER") || ends("_BLOB");
}

// What the data steps change beside the stamp and the archive, by table.
const std::map<std::wstring, std::set<std::string>>& ChangedColumns() {
  static const std::map<std::wstring, std::set<std::string>> changed = {
      {L"GLAS_ABSTANDSHALTER", {"GAH_KEYABSTHALTERFARBBASIS"}},
      {L"GLAS_INSPROSSE", {"GSP_KEYSPROSSENFARBE"}},
      {L"GLAS_SEKUNDAERDICHTUNG", {"GSD_KEYSTANDARDZUSCHLAG"}},
      // The panes and cavities beyond the pane count emptied, the gas fillings of cavity 1 copied.
      {L"GLAS_GLASPRODUKT",
       {"GGP_PRODUKTAUFBAU", "GGP_IDDRUCKTEXTAUFBAU", "GGP_SCHEIBE2_ID", "GGP_SCHEIBE2_DICKE", "GGP_SCHEIBE2_GEDREHT",
        "GGP_SCHEIBE3_ID", "GGP_SCHEIBE3_DICKE", "GGP_SCHEIBE3_GEDREHT", "GGP_SCHEIBE4_ID", "GGP_SCHEIBE4_DICKE",
        "GGP_SCHEIBE4_GEDREHT", "GGP_SZR1_ID", "GGP_SZR1_DICKE", "GGP_SZR2_ID", "GGP_SZR2_DICKE", "GGP_SZR3_ID",
        "GGP_SZR3_DICKE"}},
      {L"GLAS_MAPPING_STANDARDGLAS", {"MST_STANDARDGLAS_HEX"}},
      {L"GLAS_LIEFERANTENEINSTELLUNGEN", {}},
      {L"GLAS_GRUNDPREISERMITTLUNG", {"GGE_GROESSENZUSCHLAG_BERECHNUNG"}},
      {L"GLAS_USERZEITFILTER", {"GZF_FUELLUNGSTYP"}},
  };
  return changed;
}

// A spacer bar saved through its data object stores what the data object carries: its two flags as
// yes/no, its delivery time as a number (an empty one as 0). Applied to every row of the table: a
// row no step saves holds such values already.
std::string AsCarried(const std::string& column, const std::string& value) {
  if (column == "GAH_AKTIV" || column == "GAH_DRUCKAUSGLEICHAKTIV") return value == "0" ? "0" : "1";
  if (column == "GAH_LIEFERZEIT") return value == "NULL" ? "0" : value;
  return value;
}

class WholeChainTest : public upgrade_db::ChainTest {
 protected:
  void TearDown() override {
    reader.reset();
    ChainTest::TearDown();
  }

  // A row of the business object's table at the table's oldest layout: every column the old layout
  // shares with the current one holds the object's stored value (its data object in the blob), the
  // others a sample value.
  template <class BO>
  void AddOld(std::int64_t kid, const wchar_t* kurzBez, const std::function<void(BO&)>& edit) {
    const std::wstring table = BO::Description().tableName;
    BO bo(ws.get());
    bo.FromDataContainer(SampleRow(GoldenOf<BO>(), static_cast<int>(std::abs(kid) % 50)).get());
    bo.SetKid(V_ID(kid));
    bo.SetKurzBez(kurzBez);
    edit(bo);
    V_DataContainer stored;
    bo.ToDataContainer(&stored);
    const V_DataContainerDef* current = BO::GetStaticDataContainerDef();
    ASSERT_EQ(stored.GetCount(), current->GetSize());
    std::unique_ptr<V_DataContainerDef> old(
        V_GlasUpgradeHistory::CreateDefinition(table, upgrade_db::OldestVersion(table)));
    ASSERT_NE(old, nullptr);
    V_LStringW columns;
    V_LStringW markers;
    V_SqlStatement insert;
    for (int i = 0; i < old->GetSize(); ++i) {
      const V_ColumnDef* c = old->GetColDef(i);
      int shared = -1;
      for (int j = 0; j < current->GetSize() && shared < 0; ++j) {
        if (current->GetColDef(j)->GetColName().CompareNoCase(c->GetColName()) == 0) shared = j;
      }
      const bool sample = shared < 0 || c->GetType() == AT_DateTime || c->GetType() == AT_Currency;
      insert.AddValue(sample ? Sample(*c, i, 0) : Bound(*stored.GetField(shared)));
      columns += (i > 0 ? L", " : L"") + c->GetColName();
      markers += (i > 0 ? L", ?" : L"?") + V_LStringW(std::to_wstring(i + 1).c_str());
    }
    insert.SetText(L"INSERT INTO \"dbo\".\"" + old->GetTableName() + L"\" (" + columns + L") VALUES (" + markers +
                   L")");
    ASSERT_TRUE(db->ExecuteStatement(insert)) << Utf8(error.ToText());
  }

  // The rows whose data objects the data steps read; kids from 9001 on.
  void AddDataObjects() {
    using GGP = V_GlasBO_GlasProdukt;
    AddOld<V_GlasBO_Abstandshalter>(9001, L"PSI", BarWithPsi({{1, 2}, {2, 2}, {3, 3}, {4, 1}}));
    AddOld<V_GlasBO_Abstandshalter>(9002, L"PSI51", BarWithPsi({{1, 2}, {5, 1}}));
    AddOld<V_GlasBO_Abstandshalter>(9003, L"FARBE", BarWithColour(12));
    AddOld<V_GlasBO_InSprosse>(9001, L"FARBE", GlazingBarWithColour(22));
    AddOld<V_GlasBO_SekundaerDichtung>(9001, L"ZUSCHLAG", SealWithSurcharge(31));
    AddOld<GGP>(9001, L"EINFACH", Product(1));
    AddOld<GGP>(9002, L"DREIFACH", Product(3, {4, 4.5, 5.04, 10}, {12, 12, 12}, 71));  // a deleted layout
    AddOld<GGP>(9003, L"VIERFACH", Product(4, {3, 4, 5, 6}, {10, 11, 12}, 70));        // an existing one
    AddOld<V_GlasBO_MappingStandardglas>(9001, L"HEX", [](V_GlasBO_MappingStandardglas& bo) {
      bo.GetDataObject(true)->SetStandardglas(L"abc");
      WriteBack(bo);
    });
    AddOld<V_GlasBO_LieferantenEinstellungen>(V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid().GetValue(),
                                              L"EIGEN", SettingsWithTree(true));
    AddOld<V_GlasBO_LieferantenEinstellungen>(9002, L"LIEFERANT", SettingsWithTree(true));
    // The print-text layouts are current in every database: one that the products may name.
    ASSERT_TRUE(db->RegisterDataContainerDef(V_GlasBO_DruckTextaufbau::GetStaticDataContainerDef()));
    auto layout = std::make_unique<V_GlasBO_DruckTextaufbau>(ws.get());
    layout->FromDataContainer(SampleRow(GoldenOf<V_GlasBO_DruckTextaufbau>(), 3).get());
    layout->SetKid(V_ID(70));
    ASSERT_TRUE(ws->Begin(V_LockList()));
    ASSERT_NE(ws->Insert(layout.release()), nullptr) << Utf8(error.ToText());
    ASSERT_TRUE(ws->Commit());
  }

  template <class BO>
  BO* Stored(std::int64_t kid) {
    return data_step_rows::StoredRow<BO>(db.get(), reader, kid);
  }

  // Every change the data steps make on the rows of AddDataObjects, and on the sample rows.
  void ExpectTheDataStepsChanges() {
    using GAH = V_GlasBO_Abstandshalter;
    using GGP = V_GlasBO_GlasProdukt;
    ASSERT_NE(Stored<GAH>(9001), nullptr);
    EXPECT_EQ(PsiKinds(Stored<GAH>(9001)), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(PsiKinds(Stored<GAH>(9002)), (std::vector<int>{1, 5}));
    EXPECT_EQ(Stored<GAH>(9003)->GetDataObject(false)->GetKeyAbstHalterStandardFarbe(), L"Grau");
    EXPECT_EQ(Stored<V_GlasBO_InSprosse>(9001)->GetDataObject(false)->GetKeyStandardFarbe(), L"Messing");
    // The oldest seal has no standard-surcharge id: the added column names none, the key stays empty.
    EXPECT_EQ(Stored<V_GlasBO_SekundaerDichtung>(9001)->GetDataObject(false)->GetKeyStandardDichtungZuschlag(), L"");

    // One pane: the panes and cavities beyond it emptied, the build-up text its pane alone.
    const V_GlasProdukt* one = Stored<GGP>(9001)->GetDataObject(false);
    EXPECT_EQ(one->GetProduktAufbau(), L"4");
    EXPECT_FALSE(one->GetScheibe(2)->GetIDGlas().IsValid());
    EXPECT_FALSE(one->GetSZR(1)->GetIDGasFuellung().IsValid());
    EXPECT_EQ(one->GetIDDruckTextaufbau(), V_ID(0));
    // Three panes: cavity 3 and pane 4 emptied, cavity 2 filled as cavity 1, the deleted layout cleared.
    const V_GlasProdukt* three = Stored<GGP>(9002)->GetDataObject(false);
    EXPECT_EQ(three->GetProduktAufbau(), L"4-12-4.5-12-5");
    EXPECT_FALSE(three->GetScheibe(4)->GetIDGlas().IsValid());
    EXPECT_FALSE(three->GetSZR(3)->GetIDGasFuellung().IsValid());
    EXPECT_EQ(three->GetSZR(2)->GetIDGasFuellung(), V_ID(501));
    EXPECT_EQ(three->GetScheibe(3)->GetDicke(), 5.04);
    EXPECT_EQ(three->GetIDDruckTextaufbau(), V_ID(0));
    // Four panes: nothing emptied, every cavity filled as cavity 1, the existing layout kept.
    const V_GlasProdukt* four = Stored<GGP>(9003)->GetDataObject(false);
    EXPECT_EQ(four->GetProduktAufbau(), L"3-10-4-11-5-12-6");
    EXPECT_EQ(four->GetScheibe(4)->GetIDGlas(), V_ID(404));
    for (int cavity = 1; cavity <= 3; ++cavity) EXPECT_EQ(four->GetSZR(cavity)->GetIDGasFuellung(), V_ID(501)) << cavity;
    EXPECT_EQ(four->GetIDDruckTextaufbau(), V_ID(70));

    EXPECT_EQ(Stored<V_GlasBO_MappingStandardglas>(9001)->GetDataObject(false)->GetHexCode(), L"610062006300");
    const V_GlasResource& texts = *V_GlasResource::Instance();
    const V_GlasProduktgruppe own = Stored<V_GlasBO_LieferantenEinstellungen>(
                                        V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid().GetValue())
                                        ->GetDataObject(false)
                                        ->GetProduktgruppenTree()
                                        ->GetRoot();
    EXPECT_EQ(own.GetTreeText(), texts.GetText(L"GLAS_EXP_TAB_GLASLISTE"));
    EXPECT_EQ(own.GetKid(), V_GlasProduktgruppe::GetRootStandardProduktKid());
    const V_GlasProduktgruppe supplier =
        Stored<V_GlasBO_LieferantenEinstellungen>(9002)->GetDataObject(false)->GetProduktgruppenTree()->GetRoot();
    EXPECT_EQ(supplier.GetTreeText(), texts.GetText(L"GLAS_EXP_TAB_GLASPRODUKTE"));
    EXPECT_EQ(supplier.GetKid(), V_GlasProduktgruppe::GetRootGlasProduktKid());

    // The two settings the schema steps added read 0 (or nothing) in every old row, and become 1.
    for (const char* column : {"GGE_GROESSENZUSCHLAG_BERECHNUNG", "GZF_FUELLUNGSTYP"}) {
      const std::wstring table = column[1] == 'G' ? L"GLAS_GRUNDPREISERMITTLUNG" : L"GLAS_USERZEITFILTER";
      const std::vector<std::string> values = Values(table).at(column);
      EXPECT_EQ(values, std::vector<std::string>(values.size(), "1")) << column;
    }
  }

  std::unique_ptr<V_WorkSpace> reader;
};

TEST_P(WholeChainTest, TheHostsUpgradeKeepsEveryValueButThoseTheDataStepsChange) {
  MakeOldestDatabase();
  AddDataObjects();
  if (HasFatalFailure()) return;
  Reopen();  // read back as a host reads it, with nothing registered
  const std::map<std::wstring, Snapshot> before = AllValues();
  RunWholeChain(kOldDataVersion);
  Reopen();  // read as the next host reads it, with nothing registered
  for (const upgrade_golden::CurrentTable& t : upgrade_golden::kCurrentTables) {
    SCOPED_TRACE(Utf8(V_LStringW(t.table)));
    EXPECT_EQ(db->GetTableVersion(t.table), t.golden().tableVersion);
    const auto changed = ChangedColumns().find(t.table);
    const Snapshot after = Values(t.table);
    for (const auto& [column, values] : before.at(t.table)) {
      if (DroppedOnTheWay(column)) continue;
      if (changed != ChangedColumns().end() && (RewrittenBySave(column) || changed->second.count(column))) continue;
      ASSERT_TRUE(after.count(column)) << column;
      std::vector<std::string> expected = values;
      for (std::string& v : expected) v = AsCarried(column, v);
      EXPECT_EQ(after.at(column), expected) << column;
    }
  }
  ExpectTheDataStepsChanges();
  EXPECT_TRUE(Exists(L"GLAS_GLASPRODUKTUEBERSICHT")) << Utf8(error.ToText());
  EXPECT_TRUE(Exists(L"GLAS_MAPPING_SONDERGLASUEBERSICHT"));

  // The now current database: a second run, with the current data version, changes nothing.
  reader.reset();
  const std::map<std::wstring, Snapshot> upgraded = AllValues();
  Reopen();
  RunWholeChain(kCurrentDataVersion);
  EXPECT_EQ(AllValues(), upgraded);
  EXPECT_TRUE(Exists(L"GLAS_STANDARDPRODUKTUEBERSICHT"));
}

// Every value of every table but the modification times, which differ from run to run.
std::map<std::wstring, Snapshot> WithoutTimes(std::map<std::wstring, Snapshot> all) {
  for (auto& [table, snapshot] : all) {
    for (auto it = snapshot.begin(); it != snapshot.end();) {
      it = it->first.size() > 8 && it->first.compare(it->first.size() - 8, 8, "_MODDATE") == 0 ? snapshot.erase(it)
                                                                                              : std::next(it);
    }
  }
  return all;
}

class InterruptedChainTest : public WholeChainTest {
 protected:
  void MakeFilledOldestDatabase() {
    NewDatabase();
    MakeOldestDatabase();
    AddDataObjects();
  }
  std::string Integrity() { return IsPg() ? "ok" : upgradetest::Integrity(Utf8(name)); }
  std::vector<std::string> TempTables() {
    std::vector<std::string> temp;
    std::unique_ptr<V_DataContainerDefList> list(VCreateDataContainerDefList(db.get()));
    for (int i = 0; list != nullptr && i < list->GetAnzahl(); ++i) {
      const std::string table = upgrade_db::Upper(Utf8(list->GetAt(i)->GetTableName()));
      if (table.rfind("TEMP_", 0) == 0) temp.push_back(table);
    }
    return temp;
  }
};

// A child killed inside a table change (the statements of a copy, a column drop, index creations) or
// inside a data step; the host then runs every schema step again, the interrupted data step and those
// after it, and 53: the result is that of an uninterrupted run.
TEST_P(InterruptedChainTest, RunningTheInterruptedStepAndTheRestEndsAsAnUninterruptedRun) {
  MakeFilledOldestDatabase();
  if (HasFatalFailure()) return;
  Reopen();
  RunWholeChain(kOldDataVersion);
  Reopen();
  const std::map<std::wstring, Snapshot> uninterrupted = WithoutTimes(AllValues());

  const struct Case {
    const char* what;
    const char* step;
    int n;
    bool data;
  } cases[] = {
      {"copy: before its first index drop", "Upgrade_glas_DBVersion2000_2001", 1, false},
      {"copy: indexes dropped, before the rename", "Upgrade_glas_DBVersion2000_2001", 5, false},
      {"copy: renamed, before the new table", "Upgrade_glas_DBVersion2000_2001", 6, false},
      {"copy: new table made, before the rows", "Upgrade_glas_DBVersion2000_2001", 7, false},
      {"copy: rows copied, before the old table's drop", "Upgrade_glas_DBVersion2000_2001", 8, false},
      {"column drop: two of four dropped", "Upgrade_glas_DBVersion2005_2006", 3, false},
      {"index creation: the first made", "Upgrade_glas_DBVersion2400_2401", 2, false},
      {"index creation: one table done, the next begun", "Upgrade_glas_DBVersion2400_2401", 27, false},
      {"data step: before its first update", "UpgradeData_PSIWertListe", 1, true},
      {"data step: one row updated", "UpgradeData_GlasProduktCreateProduktAufbau", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reader.reset();
    MakeFilledOldestDatabase();
    if (HasFatalFailure()) return;
    ws.reset();
    db.reset();
    ASSERT_EQ(upgradetest::RunAndKill(UPGRADE_CHAIN_CHILD,
                                      {Utf8(name), std::to_string(kOldDataVersion), c.step, std::to_string(c.n)}),
              "ready");
    Reopen();  // the host starts again
    EXPECT_EQ(Integrity(), "ok");
    EXPECT_EQ(TempTables(), std::vector<std::string>());
    RunChain();
    bool reached = !c.data;
    for (const wchar_t* step : upgrade_db::kDataChain) {
      reached = reached || Utf8(V_LStringW(step)) == c.step;
      if (reached) {
        EXPECT_TRUE(DataStep(step, kOldDataVersion)) << Utf8(V_LStringW(step)) << Utf8(error.ToText());
      }
    }
    V_ExchangeItemClass request(L"request");
    EXPECT_TRUE(Call(53, request)) << Utf8(error.ToText());
    Reopen();
    EXPECT_EQ(WithoutTimes(AllValues()), uninterrupted);
    EXPECT_EQ(Integrity(), "ok");
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, InterruptedChainTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& p) { return p.param; });

INSTANTIATE_TEST_SUITE_P(Backends, WholeChainTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& p) { return p.param; });

}  // namespace
