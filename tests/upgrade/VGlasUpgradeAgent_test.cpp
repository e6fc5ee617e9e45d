// The upgrade agent on real databases of both backends: the dispatch of services 32, 33 and 53,
// and the primitives with the order of their statements.
#include "upgrade/VGlasUpgradeAgent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/PgTestDatabase.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/mapping/VGlasBoMappingSonderglas.h"
#include "bo/mapping/VGlasBoMappingStandardglas.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/VDbValueCodec.h"

namespace {

std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }

// Each test gets a new database with one registered table and one row in it. The statement hook
// copies the text of the statements the agent reports into `ran`, so a test can check the number,
// wording and order of statements as well as the end state. The views and further tables are made
// by the tests that need them.
class UpgradeAgentTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    const bool pg = GetParam() == "postgres";
    // GTEST_SKIP returns from SetUp, so the test body doesn't run, but TearDown still does: it
    // then works on null pointers and an empty path.
    if (pg && std::getenv("ORVAN_TEST_PG") == nullptr) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    dir = std::filesystem::temp_directory_path() /
          ("upg_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same pid would otherwise hand its old upg.db to
    // this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    V_LStringW name = V_DbValueCodec::FromUtf8((dir / "upg.db").string());
    // The connection info takes the place of the file name, so everything from Open on is the same
    // for both backends.
    if (pg) {
      pgdb = std::make_unique<orvantest::PgTestDatabase>("upg");
      name = V_DbValueCodec::FromUtf8(pgdb->ConnInfo());
    }
    db.reset(VCreateDataBase());
    ASSERT_TRUE(db->Open(name, V_LStringW(), V_LStringW(), true)) << Utf8(error.ToText());
    ws = std::make_unique<V_WorkSpace>();
    ws->SetCurUser(V_ID(1));
    ASSERT_TRUE(ws->ConnectTo(db.get()));
    def = MakeDef();
    // This must come before the INSERT below: the database is new, and the table exists only once
    // its definition is registered.
    ASSERT_TRUE(db->RegisterDataContainerDef(def.get())) << Utf8(error.ToText());
    // The one row holds a value in every column that is NOT NULL and NULL in TT_BLOB, the only
    // column that takes it.
    ASSERT_TRUE(
        db->ExecuteSQL(L"INSERT INTO \"dbo\".\"GLAS_TESTTAB\" (TT_ID, TT_MODDATE, TT_MODUSER, TT_KURZBEZ, "
                       L"TT_AKTIV, TT_BLOB) VALUES (5, '2026-01-01 00:00:00.000', 1, 'eins', 1, NULL)"));
    // Set last, so that the statements of the setup itself are not counted and `ran` is empty when
    // the test begins.
    V_GlasUpgradeAgent::SetStatementHook([this](const V_LStringW& text) { ran.push_back(Utf8(text)); });
  }
  void TearDown() override {
    // The hook is static and its lambda holds `this`, so left in place it would outlive the
    // fixture.
    V_GlasUpgradeAgent::SetStatementHook(nullptr);
    // The workspace is connected to the database by a plain pointer and therefore goes first.
    ws.reset();
    db.reset();
    std::filesystem::remove_all(dir);
  }

  // The order of columns and indexes matters to the table copy test: TT_AKTIV follows TT_KURZBEZ
  // directly, so a column added after TT_KURZBEZ must land between the two, and the indexes are
  // dropped in the order in which they are added here.
  static std::unique_ptr<V_DataContainerDef> MakeDef() {
    auto d = std::make_unique<V_DataContainerDef>(L"GLAS_TESTTAB");
    d->AddKidColumnPrimaryKey(L"TT_ID");
    d->AddTimestampColumn(L"TT_MODDATE");
    d->AddKidColumn(L"TT_MODUSER");
    d->AddStringColumn(L"TT_KURZBEZ", 20);
    d->AddIntColumn(L"TT_AKTIV");
    // The one nullable column: the copy takes it over plainly, while the text and integer columns
    // are wrapped in COALESCE.
    d->AddBlobColumn(L"TT_BLOB")->SetAllowsNull(true);
    d->AddIndex(V_IndexDef(L"INDEX_TT_KURZBEZ_ASC", L"TT_KURZBEZ", false, true));
    d->AddIndex(V_IndexDef(L"INDEX_TT_AKTIV_ASC", L"TT_AKTIV", false, true));
    d->AddIndex(V_IndexDef(L"INDEX_TT_MODUSER_ASC", L"TT_MODUSER", false, true));
    return d;
  }

  // The fixture keeps the request, so the pointer is good until the next call of Request. A null
  // argument leaves its item out altogether, which is not the same as L"": that adds an item with
  // an empty text.
  V_ExchangeItemClass* Request(const wchar_t* step, const X_DataType* dbnr = nullptr) {
    request = std::make_unique<V_ExchangeItemClass>(L"request");
    if (step != nullptr) request->AddItem(new V_ExchangeValue(L"upgrade_step", X_String(step)));
    if (dbnr != nullptr) request->AddItem(new V_ExchangeValue(L"upgrade_dbnr", *dbnr));
    return request.get();
  }
  // Takes over the reply and deletes it, so each reply goes through here once; it must not be
  // null. The items are joined in their order as name=value, e.g. "call_return=1;return=1;", and
  // an item that is no V_ExchangeValue shows as "?".
  std::string Reply(V_ExchangeItemClass* reply) {
    std::unique_ptr<V_ExchangeItemClass> owned(reply);
    std::string out;
    for (int i = 0; i < owned->GetCount(); ++i) {
      auto* value = dynamic_cast<V_ExchangeValue*>(owned->GetAt(i));
      out +=
          Utf8(owned->GetAt(i)->GetName()) + "=" + (value != nullptr ? Utf8(value->GetValue().ToString()) : "?") + ";";
    }
    return out;
  }
  bool ViewExists(const wchar_t* name) {
    // The list is built anew for each call, so that what the agent has created or dropped since is
    // seen. The lookup goes by name alone.
    std::unique_ptr<V_DataContainerDefList> list(VCreateDataContainerDefList(db.get()));
    return list != nullptr && list->Find(name) != nullptr;
  }

  std::filesystem::path dir;
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  // Declared before `db` and so destroyed after it: the server's database outlives the connection
  // to it.
  std::unique_ptr<orvantest::PgTestDatabase> pgdb;
  std::unique_ptr<IDataBase> db;
  std::unique_ptr<V_WorkSpace> ws;
  std::unique_ptr<V_DataContainerDef> def;
  std::unique_ptr<V_ExchangeItemClass> request;
  std::vector<std::string> ran;
  // Null for the services' database argument. The connection comes from the workspace, which is
  // why a workspace without one is answered with "no database open".
  IDataBase* unused = nullptr;
};

TEST_P(UpgradeAgentTest, TheDispatchMatchesNamesWithoutCaseAndAnswersMissingValues) {
  V_GlasUpgradeAgent* agent = V_GlasUpgradeAgent::Instance();
  // The same number once as an integer and once as a text: the type of the value decides whether
  // upgrade_dbnr is accepted.
  const X_Int32 dbnr(2000);
  const X_String text(L"2000");
  struct Case {
    const char* what;
    int service;
    const wchar_t* step;
    const X_DataType* dbnr;
    const char* reply;
  };
  // An unknown or empty step name is answered like a step that succeeded. Only an item that is
  // absent or of the wrong type gives "b_ret=0;".
  const Case cases[] = {
      {"a views step in lower case", 32, L"upgrade_glas_dbversion2002_2003", nullptr, "call_return=1;return=1;"},
      {"a name in neither table", 32, L"Upgrade_glas_DBVersion2008_2009", nullptr, "call_return=1;return=1;"},
      {"an empty name", 32, L"", nullptr, "call_return=1;return=1;"},
      {"a data step name sent to 32", 32, L"UpgradeData_CreateViews", nullptr, "call_return=1;return=1;"},
      {"no step name", 32, nullptr, nullptr, "b_ret=0;"},
      {"a never step", 33, L"upgradedata_profilfarbbasis", &dbnr, "call_return=1;return=1;"},
      {"no upgrade_dbnr", 33, L"Unknown", nullptr, "b_ret=0;"},
      {"upgrade_dbnr as a text", 33, L"UpgradeData_ProfilFarbBasis", &text, "b_ret=0;"},
      {"no step name for 33", 33, nullptr, nullptr, "b_ret=0;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the text of an earlier case could satisfy the check of a later one.
    error.RemoveAll();
    V_ExchangeItemClass* in = Request(c.step, c.dbnr);
    V_ExchangeItemClass* reply = c.service == 32 ? agent->UpgradeStructureStep(in, error, unused, ws.get())
                                                 : agent->UpgradeDataStep(in, error, unused, ws.get());
    EXPECT_EQ(Reply(reply), c.reply);
    // The expected reply also decides about the error text: the "b_ret=0;" cases must report the
    // missing value, and the others must not.
    const bool missing = std::string(c.reply) == "b_ret=0;";
    EXPECT_EQ(Utf8(error.ToText()).find("APF_ERR_MISSING_XVALUE") != std::string::npos, missing)
        << Utf8(error.ToText());
  }
  error.RemoveAll();
  // Both items are missing here, but the step name is looked for first and its absence ends the
  // call. Reply is called only to free the answer.
  Reply(agent->UpgradeDataStep(Request(nullptr, nullptr), error, unused, ws.get()));
  EXPECT_EQ(Utf8(error.ToText()).find("upgrade_dbnr"), std::string::npos) << "upgrade_dbnr is not examined";
  // No database: "b_ret" false and the text, also with no workspace at all.
  V_WorkSpace loose;
  for (IWorkSpace* w : {static_cast<IWorkSpace*>(&loose), static_cast<IWorkSpace*>(nullptr)}) {
    error.RemoveAll();
    EXPECT_EQ(Reply(agent->RecreateViews(Request(nullptr), error, unused, w)), "b_ret=0;");
    EXPECT_NE(Utf8(error.ToText()).find("no database open"), std::string::npos);
  }
}

TEST_P(UpgradeAgentTest, ServiceFiftyThreeDropsAndCreatesTheViewsReadingNothing) {
  // The tables have to exist before the views over them can be created.
  for (V_DataContainerDef* d :
       {V_GlasBoLieferant::GetStaticDataContainerDef(), V_GlasBO_GlasProdukt::GetStaticDataContainerDef(),
        V_GlasBO_GlasStandardProdukt::GetStaticDataContainerDef(), V_GlasBO_Glas::GetStaticDataContainerDef(),
        V_GlasBO_MappingStandardglas::GetStaticDataContainerDef(),
        V_GlasBO_MappingSonderglas::GetStaticDataContainerDef()}) {
    ASSERT_TRUE(db->RegisterDataContainerDef(d)) << Utf8(error.ToText());
  }
  const wchar_t* const views[] = {L"GLAS_GLASPRODUKTUEBERSICHT", L"GLAS_STANDARDPRODUKTUEBERSICHT",
                                  L"GLAS_MAPPING_STANDARDGLASUEBERSICHT", L"GLAS_MAPPING_SONDERGLASUEBERSICHT"};
  V_GlasUpgradeAgent* agent = V_GlasUpgradeAgent::Instance();
  for (int run = 0; run < 2; ++run) {  // the second run drops what the first made
    SCOPED_TRACE(run);
    // The null request shows that service 53 takes no input.
    EXPECT_EQ(Reply(agent->RecreateViews(nullptr, error, unused, ws.get())), "call_return=1;return=1;")
        << Utf8(error.ToText());
    for (const wchar_t* view : views) EXPECT_TRUE(ViewExists(view)) << Utf8(view);
  }
  // With the first view still there, the creation fails at once and creates no other.
  ASSERT_TRUE(db->ExecuteSQL(L"DROP VIEW  \"dbo\".\"GLAS_STANDARDPRODUKTUEBERSICHT\" "));
  ran.clear();
  EXPECT_FALSE(agent->UpgradeData_CreateViews(2000, ws.get()));
  // A statement reaches the hook even when it fails: the one counted here is the refused creation
  // of the first view.
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_FALSE(ViewExists(L"GLAS_STANDARDPRODUKTUEBERSICHT"));
  // A views step: true, the views gone; again with nothing to drop: true.
  for (int run = 0; run < 2; ++run) {
    // The first run finds three of the four views, as the standard-product view is already gone,
    // so a missing view must not stop the drop of the others.
    EXPECT_EQ(Reply(agent->UpgradeStructureStep(Request(L"Upgrade_glas_DBVersion2452_2453"), error, unused, ws.get())),
              "call_return=1;return=1;");
    for (const wchar_t* view : views) EXPECT_FALSE(ViewExists(view)) << Utf8(view);
  }
}

TEST_P(UpgradeAgentTest, ATableCopyRunsItsStatementsInOrderAndKeepsTheRow) {
  V_GlasUpgradeAgent* agent = V_GlasUpgradeAgent::Instance();
  auto* column = new V_ColumnDef(L"TT_NEU", AT_String, 12);  // NOT NULL given: added allowing null
  ASSERT_TRUE(agent->AddColumn(def.get(), column, L"INDEX_TT_NEU_ASC", L"TT_KURZBEZ", ws.get()))
      << Utf8(error.ToText());
  // Three index drops, the rename, the create, the row copy and the final drop. No CREATE INDEX is
  // among the statements reported.
  ASSERT_EQ(ran.size(), 7u);
  // Index names carry the table's name and stay as they are when the table is renamed, so the old
  // indexes must go before the new table can have its own under the same names.
  EXPECT_EQ(ran[0], "DROP INDEX \"GLAS_TESTTAB__INDEX_TT_KURZBEZ_ASC\"");
  EXPECT_EQ(ran[1], "DROP INDEX \"GLAS_TESTTAB__INDEX_TT_AKTIV_ASC\"");
  EXPECT_EQ(ran[2], "DROP INDEX \"GLAS_TESTTAB__INDEX_TT_MODUSER_ASC\"");
  EXPECT_EQ(ran[3], "ALTER TABLE \"GLAS_TESTTAB\" RENAME TO \"TEMP_GLAS_TESTTAB\"");
  // rfind with position 0 tests whether the text starts with this.
  EXPECT_EQ(ran[4].rfind("CREATE TABLE \"GLAS_TESTTAB\" (", 0), 0u) << ran[4];
  EXPECT_NE(ran[4].find("\"TT_KURZBEZ\" VARCHAR(20) NOT NULL, \"TT_NEU\" VARCHAR(12), \"TT_AKTIV\""),
            std::string::npos);
  // TT_NEU is in neither list, so it is NULL in the copied rows. COALESCE puts '' or 0 where an
  // old row holds NULL, which the NOT NULL columns of the new table would refuse.
  EXPECT_EQ(ran[5],
            "INSERT INTO \"GLAS_TESTTAB\" (\"TT_ID\", \"TT_MODDATE\", \"TT_MODUSER\", \"TT_KURZBEZ\", "
            "\"TT_AKTIV\", \"TT_BLOB\") SELECT \"TT_ID\", \"TT_MODDATE\", \"TT_MODUSER\", "
            "COALESCE(\"TT_KURZBEZ\", ''), COALESCE(\"TT_AKTIV\", 0), \"TT_BLOB\" FROM \"TEMP_GLAS_TESTTAB\"");
  EXPECT_EQ(ran[6], "DROP TABLE \"TEMP_GLAS_TESTTAB\"");
  // TT_KURZBEZ has index 3, so the column after it gets 4 and TT_AKTIV moves to 5.
  EXPECT_EQ(def->GetColIndex(L"TT_NEU"), 4);
  EXPECT_TRUE(def->GetColDef(4)->AllowsNull());
  EXPECT_NE(def->GetIndizes().GetIndexDefByName(L"INDEX_TT_NEU_ASC"), nullptr);
  std::unique_ptr<V_DynamicDataObjectSequence> rows(
      ws->DynamicSQLFind(L"SELECT TT_KURZBEZ FROM \"dbo\".\"GLAS_TESTTAB\""));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->GetAnzahl(), 1);
}

TEST_P(UpgradeAgentTest, ThePrimitivesEdgeCases) {
  V_GlasUpgradeAgent* agent = V_GlasUpgradeAgent::Instance();
  // An unknown after-column: the copy runs without the column, then the answer is false.
  EXPECT_FALSE(agent->AddColumn(def.get(), new V_ColumnDef(L"TT_X", AT_Int32), L"", L"TT_NONE", ws.get()));
  // All seven statements ran, so false does not mean that the table was left alone.
  EXPECT_EQ(ran.size(), 7u);
  EXPECT_EQ(def->GetColIndex(L"TT_X"), -1);
  // A column refused for NOT NULL: the two texts, no statement.
  ran.clear();
  // Not nullable as constructed. AddColumn changes that itself, but AddColumnByTableCopy refuses
  // such a column.
  V_ColumnDef notNull(L"TT_Y", AT_Int32);
  EXPECT_FALSE(agent->AddColumnByTableCopy(def.get(), L"TT_AKTIV", &notNull, ws.get()));
  EXPECT_TRUE(ran.empty());
  // The two escaped bytes are the UTF-8 form of the letter ü.
  EXPECT_NE(Utf8(error.ToText()).find("Neue Spalten m\xC3\xBCssen NULL erlauben"), std::string::npos);
  EXPECT_NE(Utf8(error.ToText()).find("ggf. Spalte mit NULL anlegen"), std::string::npos);
  // Dropping a column the definition lacks: no statement.
  EXPECT_FALSE(agent->DropColumn(def.get(), L"TT_NONE", ws.get()));
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(agent->DropColumn(nullptr, L"TT_AKTIV", ws.get()));
  // Index commands; the definition is not changed by them.
  V_IndexDef blobless(L"INDEX_TT_AKTIV_ASC", L"TT_AKTIV", false, true);
  EXPECT_FALSE(agent->CreateIndex(def.get(), &blobless, ws.get())) << "the index exists already (the copy made it)";
  EXPECT_TRUE(agent->DropIndex(def.get(), L"INDEX_TT_AKTIV_ASC", ws.get())) << Utf8(error.ToText());
  EXPECT_TRUE(agent->CreateIndex(def.get(), &blobless, ws.get())) << Utf8(error.ToText());
  // Still the three of MakeDef: the failed AddColumn above was given no index name.
  EXPECT_EQ(def->GetIndizes().GetAnzahl(), 3);
  // DropViews with only the standard-product view: that one alone.
  ASSERT_TRUE(db->ExecuteSQL(
      L"CREATE VIEW \"dbo\".\"GLAS_STANDARDPRODUKTUEBERSICHT\" AS SELECT TT_ID FROM \"dbo\".\"GLAS_TESTTAB\""));
  ran.clear();
  EXPECT_TRUE(agent->DropViews(ws.get()));
  // The double blank after VIEW and the one at the end belong to the text compared.
  EXPECT_EQ(ran, (std::vector<std::string>{"DROP VIEW  \"dbo\".\"GLAS_STANDARDPRODUKTUEBERSICHT\" "}));
  EXPECT_FALSE(ViewExists(L"GLAS_STANDARDPRODUKTUEBERSICHT"));
  // The drop of the two old tables: the one present goes, the answer is true.
  ASSERT_TRUE(db->ExecuteSQL(L"CREATE TABLE \"dbo\".\"GLAS_SPROSSENFARBEN\" (X INTEGER)"));
  ran.clear();
  EXPECT_EQ(Reply(agent->UpgradeStructureStep(Request(L"Upgrade_glas_DBVersion2007_2008"), error, unused, ws.get())),
            "call_return=1;return=1;");
  // The table that is absent gets no statement at all.
  EXPECT_EQ(ran, (std::vector<std::string>{"DROP TABLE  \"dbo\".\"GLAS_SPROSSENFARBEN\" "}));
}

// "postgres" is listed even without a server; SetUp then reports its tests as skipped. The
// parameter becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, UpgradeAgentTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& p) { return p.param; });

}  // namespace
