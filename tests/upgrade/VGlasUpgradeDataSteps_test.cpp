// The data steps on real databases: each step's change over rows it applies to and rows it leaves
// unsaved, the strict thresholds, the answers of a step that can't read its table or begin its
// transaction, a failing update that rolls the whole step back, and a process killed inside a step.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../bo/BoGolden.h"
#include "../bo/BoGoldenMappingClasses.h"
#include "../bo/BoGoldenPricesOf.h"
#include "../support/PgTestDatabase.h"
#include "DataStepRows.h"
#include "dbl/VDbTestHooks.h"
#include "panecore/VGlasProduktgruppe.h"
#include "supply/VGlasResource.h"
#include "upgrade/VGlasUpgradeAgent.h"

namespace {

using Step = bool (V_GlasUpgradeAgent::*)(int, IWorkSpace*);

// Without the environment variable the PostgreSQL tests are not created at all, so SetUp needs no
// skip.
std::vector<std::string> Backends() {
  std::vector<std::string> backends = {"sqlite"};
  if (std::getenv("ORVAN_TEST_PG") != nullptr) backends.emplace_back("postgres");
  return backends;
}

// A database that can be closed and opened again (the kill test hands it to a child in between).
class DataStepTest : public ::testing::TestWithParam<std::string> {
  // Public: the table of changes below fills and checks through them.
 public:
  // Called by gtest and also by the tests themselves, which pair it with TearDown inside a loop to
  // get a new database for each case.
  void SetUp() override {
    // One test can set up many times in one process, so the pid alone would not keep the folders
    // apart; the counter gives each setup its own, ending in _0, _1 and so on.
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("orvan_upd_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    // Kept as a member because Open is called again with it after a Close.
    name = V_LStringW::FromUtf8((folder / "upd.db").string());
    if (GetParam() == "postgres") {
      server = std::make_unique<orvantest::PgTestDatabase>("orvan_upd");
      name = V_LStringW::FromUtf8(server->ConnInfo());
    }
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    // The tests' vetoes refer to their local counters. When an ASSERT leaves a test early the veto
    // is still set, and it must not be called after those locals are gone.
    V_DbTestHooks::SetUpdateVeto(nullptr);
    // The connection ends before the server's database is given up in the next line.
    Close();
    server.reset();
    // With an error code, remove_all reports a failure there instead of throwing out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Answers false rather than using ASSERT, because the forked child of the kill test calls it too
  // and has to turn a failure into an exit code. Each call makes a new connection and a new
  // workspace with user 7.
  bool Open() {
    db.reset(VCreateDataBase());
    if (!db->Open(name, V_LStringW::FromUtf8(folder.string()), L"", true)) return false;
    ws = std::make_unique<V_WorkSpace>();
    ws->SetCurUser(V_ID(7));
    return ws->ConnectTo(db.get());
  }
  // Undoes Open from the workspace down to the database. The null checks allow a second call, or
  // one after an Open that failed halfway.
  void Close() {
    if (ws) ws->DisConnect();
    ws.reset();
    if (db) db->Close();
    db.reset();
  }

  // A row with a sample value in every column, the kid and short name given, edited, inserted.
  template <class BO>
  void Add(std::int64_t kid, const wchar_t* kurzBez, const std::function<void(BO&)>& edit) {
    // The first row of a class registers its definition, and with it the table. Later rows on the
    // same connection find it registered.
    if (db->GetRegisteredDataContainerDef(BO::Description().tableName) == nullptr) {
      ASSERT_TRUE(db->RegisterDataContainerDef(BO::GetStaticDataContainerDef()));
    }
    auto bo = std::make_unique<BO>(ws.get());
    // The kid picks the sample values: the remainder gives 0 to 49, also for a negative kid, so
    // kid 70 uses sample 20.
    bo->FromDataContainer(SampleRow(GoldenOf<BO>(), static_cast<int>(std::abs(kid) % 50)).get());
    bo->SetKid(V_ID(kid));
    bo->SetKurzBez(kurzBez);
    // Runs after the sample values, the kid and the short name are set, so it can replace any of
    // them.
    edit(*bo);
    // Each row is committed by itself, so the rows are stored before the step under test begins
    // its own transaction.
    ASSERT_TRUE(ws->Begin(V_LockList()));
    // The object is handed over to the workspace, hence release.
    ASSERT_NE(ws->Insert(bo.release()), nullptr) << error.ToText().ToUtf8();
    ASSERT_TRUE(ws->Commit());
  }

  // The row as stored now, read by a workspace of its own; the object lives as long as `reader`.
  template <class BO>
  BO* Stored(std::int64_t kid) {
    return data_step_rows::StoredRow<BO>(db.get(), reader, kid);
  }

  // The modification stamps of every row of the table, by kid.
  std::map<std::int64_t, std::string> Stamps(const wchar_t* table) {
    std::map<std::int64_t, std::string> stamps;
    // A workspace of its own reads what is stored, not what `ws` may hold in memory. Replacing
    // `reader` also ends the life of objects that Stored returned earlier, so don't keep such a
    // pointer across this call.
    reader = std::make_unique<V_WorkSpace>();
    EXPECT_TRUE(reader->ConnectTo(db.get()));
    // The prototype is passed only for its type, which decides what is searched for. If the search
    // gives no list, the map stays empty.
    auto collect = [&](auto prototype) {
      std::unique_ptr<IStorableSequenz> list(reader->MultiFind(&prototype, 100, false));
      for (int i = 0; list && i < list->GetAnzahl(); ++i) {
        IStorable* row = list->GetElement(i);
        stamps[row->GetKid().GetValue()] = row->GetTimestamp().ToString().ToUtf8();
      }
    };
    // Made a wstring because == on two wchar_t pointers would compare addresses. A table without a
    // line below gives an empty map, so a change on a further table needs its line here; the row
    // count check in the first test shows when it is missing.
    const std::wstring t = table;
    if (t == L"GLAS_ABSTANDSHALTER") collect(V_GlasBO_Abstandshalter());
    if (t == L"GLAS_INSPROSSE") collect(V_GlasBO_InSprosse());
    if (t == L"GLAS_SEKUNDAERDICHTUNG") collect(V_GlasBO_SekundaerDichtung());
    if (t == L"GLAS_GLASPRODUKT") collect(V_GlasBO_GlasProdukt());
    if (t == L"GLAS_MAPPING_STANDARDGLAS") collect(V_GlasBO_MappingStandardglas());
    if (t == L"GLAS_LIEFERANTENEINSTELLUNGEN") collect(V_GlasBO_LieferantenEinstellungen());
    if (t == L"GLAS_GRUNDPREISERMITTLUNG") collect(V_GlasBO_GrundPreisErmittlung());
    if (t == L"GLAS_USERZEITFILTER") collect(V_GlasBO_GlasUserZeitFilter());
    return stamps;
  }

  // The steps are members of the agent's single instance, so the table of changes can hold them as
  // member pointers.
  bool Run(Step step, int version) { return (V_GlasUpgradeAgent::Instance()->*step)(version, ws.get()); }

  std::filesystem::path folder;
  V_LStringW name;
  V_Error error;
  V_ErrorHandlerCookie cookie{&error};
  std::unique_ptr<orvantest::PgTestDatabase> server;
  std::unique_ptr<IDataBase> db;
  std::unique_ptr<V_WorkSpace> ws;
  std::unique_ptr<V_WorkSpace> reader;
};

using namespace data_step_rows;

// --- The twelve changes -----------------------------------------------------------------------------

struct Change {
  const char* step;
  Step run;
  // The step works for versions below this number and does nothing from it on.
  int threshold;
  const wchar_t* table;
  std::function<void(DataStepTest&)> fill;
  // Together with `unsaved` this must name each row that `fill` puts into `table`, as the sizes
  // are compared. Saved means that the modification stamp changes, even if no value does.
  std::vector<std::int64_t> saved;    // rows the change applies to
  std::vector<std::int64_t> unsaved;  // rows it leaves as they are
  // Also used after a step that failed or was killed and then ran again, so it must hold for any
  // complete run.
  std::function<void(DataStepTest&)> check;
};

// Other tests pick entries by position: 6 (GlasProduktCreateProduktAufbau), 7
// (GlasMappingStdGlasCreateHexCode), 9 (GroessenZuschlagBerechnung) and 11
// (GlasUserZeitFilterFuellungsTyp). Add new entries at the end, or change those numbers too.
std::vector<Change> Changes() {
  using A = V_GlasUpgradeAgent;
  using GAH = V_GlasBO_Abstandshalter;
  using GGP = V_GlasBO_GlasProdukt;
  return {
      {"PSIWertListe", &A::UpgradeData_PSIWertListe, 2023, L"GLAS_ABSTANDSHALTER",
       [](DataStepTest& t) {
         // The first number of each pair is the kind. Kinds 1 to 4 go up by one, so 1, 2, 3, 4
         // becomes 2, 3, 4, 5.
         t.Add<GAH>(1, L"A", BarWithPsi({{1, 2}, {2, 2}, {3, 3}, {4, 1}}));
         // A kind 5 anywhere in the list keeps the whole row as it is, so kind 1 stays 1 here.
         t.Add<GAH>(2, L"B", BarWithPsi({{1, 2}, {5, 1}}));  // already holds the pattern 5 / 1
         t.Add<GAH>(3, L"C", BarWithPsi({{5, 2}, {1, 2}}));  // holds kind 5 with another build-up
         // Kind 7 lies outside the range that moves: 1, 7 becomes 2, 7. The row also shows that
         // the kind 5 found in the row before is not carried over.
         t.Add<GAH>(4, L"D", BarWithPsi({{1, 3}, {7, 3}}));  // after C: its own marker is clear
       },
       {1, 4}, {2, 3},
       [](DataStepTest& t) {
         EXPECT_EQ(PsiKinds(t.Stored<GAH>(1)), (std::vector<int>{2, 3, 4, 5}));
         EXPECT_EQ(PsiKinds(t.Stored<GAH>(2)), (std::vector<int>{1, 5}));
         EXPECT_EQ(PsiKinds(t.Stored<GAH>(3)), (std::vector<int>{5, 1}));
         EXPECT_EQ(PsiKinds(t.Stored<GAH>(4)), (std::vector<int>{2, 7}));
       }},
      {"GlasProduktSZRData", &A::UpgradeData_GlasProduktSZRData, 2023, L"GLAS_GLASPRODUKT",
       [](DataStepTest& t) {
         t.Add<GGP>(1, L"A", Product(1));
         t.Add<GGP>(2, L"B", Product(2));
         t.Add<GGP>(3, L"C", Product(3));
         // Four panes fill the whole build-up, so there is nothing behind the last one to remove
         // and the row is not saved.
         t.Add<GGP>(4, L"D", Product(4));
       },
       {1, 2, 3}, {4},
       [](DataStepTest& t) {
         // The stored build-up ends with the last pane the count asks for.
         EXPECT_EQ(t.Stored<GGP>(1)->GetElementListe().GetCount(), 1);
         // Panes plus the cavities between them: 2 + 1 = 3 here, then 3 + 2 = 5 and 4 + 3 = 7.
         EXPECT_EQ(t.Stored<GGP>(2)->GetElementListe().GetCount(), 3);
         EXPECT_EQ(t.Stored<GGP>(3)->GetElementListe().GetCount(), 5);
         EXPECT_EQ(t.Stored<GGP>(4)->GetElementListe().GetCount(), 7);
         // In a product of three panes the fourth loses its glass, while the third keeps its
         // thickness.
         EXPECT_FALSE(t.Stored<GGP>(3)->GetDataObject(false)->GetScheibe(4)->GetIDGlas().IsValid());
         EXPECT_EQ(t.Stored<GGP>(3)->GetDataObject(false)->GetScheibe(3)->GetDicke(), 8.0);
       }},
      {"AbstHalterStandardFarbe", &A::UpgradeData_AbstHalterStandardFarbe, 2201, L"GLAS_ABSTANDSHALTER",
       [](DataStepTest& t) {
         t.Add<GAH>(1, L"A", BarWithColour(12));
         t.Add<GAH>(2, L"B", BarWithColour(99));  // names no colour of its list
       },
       {1}, {2},
       [](DataStepTest& t) {
         // The step writes the name of the colour that the stored number stands for: 12 is found
         // as "Grau". Number 99 finds nothing, and the old text "alt" stays instead of being
         // emptied.
         EXPECT_EQ(t.Stored<GAH>(1)->GetDataObject(false)->GetKeyAbstHalterStandardFarbe(), L"Grau");
         EXPECT_EQ(t.Stored<GAH>(2)->GetDataObject(false)->GetKeyAbstHalterStandardFarbe(), L"alt");
       }},
      {"InSprosseStandardFarbe", &A::UpgradeData_InSprosseStandardFarbe, 2201, L"GLAS_INSPROSSE",
       [](DataStepTest& t) {
         t.Add<V_GlasBO_InSprosse>(1, L"A", GlazingBarWithColour(22));
         t.Add<V_GlasBO_InSprosse>(2, L"B", GlazingBarWithColour(122));  // a colour's own kid, not its bar colour
       },
       {1}, {2},
       [](DataStepTest& t) {
         EXPECT_EQ(t.Stored<V_GlasBO_InSprosse>(1)->GetDataObject(false)->GetKeyStandardFarbe(), L"Messing");
         // A search by the colour's own kid would have found 122 and replaced "alt".
         EXPECT_EQ(t.Stored<V_GlasBO_InSprosse>(2)->GetDataObject(false)->GetKeyStandardFarbe(), L"alt");
       }},
      {"SekDichtungStandardZuschlag", &A::UpgradeData_SekDichtungStandardZuschlag, 2201, L"GLAS_SEKUNDAERDICHTUNG",
       [](DataStepTest& t) {
         t.Add<V_GlasBO_SekundaerDichtung>(1, L"A", SealWithSurcharge(31));
         // With 0 no surcharge is chosen, so there is no name to write.
         t.Add<V_GlasBO_SekundaerDichtung>(2, L"B", SealWithSurcharge(0));
       },
       {1}, {2},
       [](DataStepTest& t) {
         EXPECT_EQ(t.Stored<V_GlasBO_SekundaerDichtung>(1)->GetDataObject(false)->GetKeyStandardDichtungZuschlag(),
                   L"PU");
         EXPECT_EQ(t.Stored<V_GlasBO_SekundaerDichtung>(2)->GetDataObject(false)->GetKeyStandardDichtungZuschlag(),
                   L"alt");
       }},
      {"GlasProduktSynchSZRData", &A::UpgradeData_GlasProduktSynchSZRData, 2402, L"GLAS_GLASPRODUKT",
       [](DataStepTest& t) {
         t.Add<GGP>(1, L"A", Product(2));
         t.Add<GGP>(2, L"B", Product(3));
         t.Add<GGP>(3, L"C", Product(4));
       },
       {1, 2, 3}, {},
       [](DataStepTest& t) {
         // The filling of the first cavity is copied to the others that the pane count uses. Two
         // panes have one cavity, so nothing changes in this row, but it is saved all the same.
         EXPECT_EQ(Filling(t.Stored<GGP>(1), 1), 501);
         EXPECT_EQ(Filling(t.Stored<GGP>(1), 2), 502);  // beyond its panes: as it was
         EXPECT_EQ(Filling(t.Stored<GGP>(2), 2), 501);
         // Three panes use two cavities: the second takes over 501, and the third, being outside,
         // keeps its 503.
         EXPECT_EQ(Filling(t.Stored<GGP>(2), 3), 503);
         for (int cavity = 1; cavity <= 3; ++cavity) EXPECT_EQ(Filling(t.Stored<GGP>(3), cavity), 501);
       }},
      {"GlasProduktCreateProduktAufbau", &A::UpgradeData_GlasProduktCreateProduktAufbau, 2451, L"GLAS_GLASPRODUKT",
       [](DataStepTest& t) {
         t.Add<GGP>(1, L"A", Product(1));
         // Only as many values as the product has panes go into the text: two panes give 4, 16, 6,
         // and the 8, 10, 14 and 12 are left out.
         t.Add<GGP>(2, L"B", Product(2, {4, 6, 8, 10}, {16, 14, 12}));
         // The text shows 4.5 with its decimal, but 5.04 as 5.
         t.Add<GGP>(3, L"C", Product(3, {4, 4.5, 5.04, 10}, {12, 12, 12}));
         t.Add<GGP>(4, L"D", Product(4, {3, 4, 5, 6}, {10, 11, 12}));
       },
       {1, 2, 3, 4}, {},
       [](DataStepTest& t) {
         EXPECT_EQ(t.Stored<GGP>(1)->GetDataObject(false)->GetProduktAufbau(), L"4");
         EXPECT_EQ(t.Stored<GGP>(2)->GetDataObject(false)->GetProduktAufbau(), L"4-16-6");
         EXPECT_EQ(t.Stored<GGP>(3)->GetDataObject(false)->GetProduktAufbau(), L"4-12-4.5-12-5");
         EXPECT_EQ(t.Stored<GGP>(4)->GetDataObject(false)->GetProduktAufbau(), L"3-10-4-11-5-12-6");
       }},
      {"GlasMappingStdGlasCreateHexCode", &A::UpgradeData_GlasMappingStdGlasCreateHexCode, 2452,
       L"GLAS_MAPPING_STANDARDGLAS",
       [](DataStepTest& t) {
         for (auto [kid, text] : {std::pair{1, L"abc"}, std::pair{2, L"Ä1"}}) {
           t.Add<V_GlasBO_MappingStandardglas>(kid, kid == 1 ? L"A" : L"B", [text](V_GlasBO_MappingStandardglas& bo) {
             bo.GetDataObject(true)->SetStandardglas(text);
             // Emptied so that a code found later can only come from the step.
             bo.GetDataObject(false)->SetHexCode(L"");
             WriteBack(bo);
           });
         }
       },
       {1, 2}, {},
       [](DataStepTest& t) {
         // Each character gives two bytes, the low one first, as hexadecimal digits: a is 61 and
         // becomes 6100, b 6200, c 6300.
         EXPECT_EQ(t.Stored<V_GlasBO_MappingStandardglas>(1)->GetDataObject(false)->GetHexCode(), L"610062006300");
         // Ä is C4 and gives C400, so letters outside ASCII also take two bytes, and the digits A
         // to F are upper case.
         EXPECT_EQ(t.Stored<V_GlasBO_MappingStandardglas>(2)->GetDataObject(false)->GetHexCode(), L"C4003100");
       }},
      {"ProduktGruppenPfad", &A::UpgradeData_ProduktGruppenPfad, 2502, L"GLAS_LIEFERANTENEINSTELLUNGEN",
       [](DataStepTest& t) {
         // This row has the fixed kid of the user's own settings, which gets another root text and
         // root kid than the settings of a supplier.
         t.Add<V_GlasBO_LieferantenEinstellungen>(V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid().GetValue(),
                                                  L"A", SettingsWithTree(true));
         t.Add<V_GlasBO_LieferantenEinstellungen>(2, L"B", SettingsWithTree(true));
         // Settings without a tree have no root to change and are not saved.
         t.Add<V_GlasBO_LieferantenEinstellungen>(3, L"C", SettingsWithTree(false));
       },
       {V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid().GetValue(), 2}, {3},
       [](DataStepTest& t) {
         const V_GlasResource& texts = *V_GlasResource::Instance();
         // The lambda returns the root by value. The copy is needed because the next Stored call
         // replaces the reader that the object lives in.
         auto root = [&](std::int64_t kid) {
           return t.Stored<V_GlasBO_LieferantenEinstellungen>(kid)->GetDataObject(false)->GetProduktgruppenTree()->GetRoot();
         };
         const V_GlasProduktgruppe own = root(V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid().GetValue());
         EXPECT_EQ(own.GetTreeText(), texts.GetText(L"GLAS_EXP_TAB_GLASLISTE"));
         EXPECT_NE(own.GetTreeText(), L"GLAS_EXP_TAB_GLASLISTE");  // the text table holds the key
         EXPECT_EQ(own.GetKid(), V_GlasProduktgruppe::GetRootStandardProduktKid());
         ASSERT_EQ(own.GetChilds().size(), 1u);  // the groups below stay
         EXPECT_EQ(own.GetChilds()[0].GetChilds()[0].GetTreeText(), L"Dreifach");
         const V_GlasProduktgruppe supplier = root(2);
         EXPECT_EQ(supplier.GetTreeText(), texts.GetText(L"GLAS_EXP_TAB_GLASPRODUKTE"));
         EXPECT_NE(supplier.GetTreeText(), L"GLAS_EXP_TAB_GLASPRODUKTE");
         EXPECT_EQ(supplier.GetKid(), V_GlasProduktgruppe::GetRootGlasProduktKid());
       }},
      {"GroessenZuschlagBerechnung", &A::UpgradeData_GroessenZuschlagBerechnung, 2551, L"GLAS_GRUNDPREISERMITTLUNG",
       [](DataStepTest& t) {
         // 0 becomes 1 and 2 stays. Two rows are saved, which the test of a failing update relies
         // on: it lets the second update fail.
         const X_Int32 modes[] = {X_Int32(0), X_Int32(2), X_Int32(0)};
         const wchar_t* names[] = {L"A", L"B", L"C"};
         for (int i = 0; i < 3; ++i) {
           t.Add<V_GlasBO_GrundPreisErmittlung>(i + 1, names[i], [mode = modes[i]](V_GlasBO_GrundPreisErmittlung& bo) {
             bo.SetGroessenZuschlagBerechnung(mode);
           });
         }
       },
       {1, 3}, {2},
       [](DataStepTest& t) {
         EXPECT_EQ(Mode(t.Stored<V_GlasBO_GrundPreisErmittlung>(1)->GetGroessenZuschlagBerechnung()), "1");
         EXPECT_EQ(Mode(t.Stored<V_GlasBO_GrundPreisErmittlung>(2)->GetGroessenZuschlagBerechnung()), "2");
         EXPECT_EQ(Mode(t.Stored<V_GlasBO_GrundPreisErmittlung>(3)->GetGroessenZuschlagBerechnung()), "1");
       }},
      {"GlasProduktDruckTextaufbau", &A::UpgradeData_GlasProduktDruckTextaufbau, 2553, L"GLAS_GLASPRODUKT",
       [](DataStepTest& t) {
         // Layout 70 is a real row in another table, so it is not among the stamps compared.
         // Layout 71 is never added, which makes the third product point at nothing.
         t.Add<V_GlasBO_DruckTextaufbau>(70, L"L", [](V_GlasBO_DruckTextaufbau&) {});
         t.Add<GGP>(1, L"A", Product(2, {4, 6, 8, 10}, {16, 14, 12}, 70));  // an existing layout
         t.Add<GGP>(2, L"B", Product(2, {4, 6, 8, 10}, {16, 14, 12}, 0));   // none
         t.Add<GGP>(3, L"C", Product(2, {4, 6, 8, 10}, {16, 14, 12}, 71));  // a deleted one
       },
       {3}, {1, 2},
       [](DataStepTest& t) {
         EXPECT_EQ(t.Stored<GGP>(1)->GetDataObject(false)->GetIDDruckTextaufbau(), V_ID(70));
         // A reference to a layout that doesn't exist is set to 0, while one that exists is kept.
         EXPECT_EQ(t.Stored<GGP>(3)->GetDataObject(false)->GetIDDruckTextaufbau(), V_ID(0));
       }},
      {"GlasUserZeitFilterFuellungsTyp", &A::UpgradeData_GlasUserZeitFilterFuellungsTyp, 3253, L"GLAS_USERZEITFILTER",
       [](DataStepTest& t) {
         // As with the surcharge mode, 0 becomes 1 and another value stays.
         t.Add<V_GlasBO_GlasUserZeitFilter>(1, L"A", [](auto& bo) { bo.SetFuellungsTyp(X_Int32(0)); });
         t.Add<V_GlasBO_GlasUserZeitFilter>(2, L"B", [](auto& bo) { bo.SetFuellungsTyp(X_Int32(2)); });
       },
       {1}, {2},
       [](DataStepTest& t) {
         EXPECT_EQ(Mode(t.Stored<V_GlasBO_GlasUserZeitFilter>(1)->GetFuellungsTyp()), "1");
         EXPECT_EQ(Mode(t.Stored<V_GlasBO_GlasUserZeitFilter>(2)->GetFuellungsTyp()), "2");
       }},
  };
}

TEST_P(DataStepTest, EachChangeSavesTheRowsItAppliesToAndOnlyBelowItsThreshold) {
  for (const Change& c : Changes()) {
    SCOPED_TRACE(c.step);
    // The changes use the same tables and kids over again, so each needs an empty database. The
    // calls gtest makes itself stand around the loop: its SetUp before the first pair, its
    // TearDown after the last.
    TearDown();
    SetUp();
    c.fill(*this);
    // An ASSERT that fails inside `fill` leaves only the function it stands in, so the test has to
    // stop by itself.
    if (HasFatalFailure()) return;
    const auto before = Stamps(c.table);
    // Guards the comparisons below: with rows missing, they would have nothing to compare or `at`
    // would throw.
    ASSERT_EQ(before.size(), c.saved.size() + c.unsaved.size());

    // At the threshold (and above) nothing is read or written.
    EXPECT_TRUE(Run(c.run, c.threshold));
    EXPECT_TRUE(Run(c.run, c.threshold + 1000));
    EXPECT_EQ(Stamps(c.table), before);

    // The highest version that still runs the step, e.g. 2022 for a threshold of 2023.
    EXPECT_TRUE(Run(c.run, c.threshold - 1)) << error.ToText().ToUtf8();
    const auto after = Stamps(c.table);
    for (std::int64_t kid : c.saved) EXPECT_NE(after.at(kid), before.at(kid)) << "row " << kid << " not saved";
    for (std::int64_t kid : c.unsaved) EXPECT_EQ(after.at(kid), before.at(kid)) << "row " << kid << " saved";
    c.check(*this);
  }
}

TEST_P(DataStepTest, AnEmptyTableIsDoneAndAnUnreadableOneIsNot) {
  const Change hex = Changes()[7];
  // Nothing has been filled in yet, so the step finds no row; version 0 lies below every threshold
  // in the list.
  EXPECT_TRUE(Run(hex.run, 0)) << "an empty (just registered) table";
  hex.fill(*this);
  // Dropped by plain SQL, so the connection still has the definition registered while the table is
  // gone, and the step's read fails.
  ASSERT_TRUE(db->ExecuteSQL(L"DROP TABLE \"dbo\".\"GLAS_MAPPING_STANDARDGLAS\""));
  EXPECT_FALSE(Run(hex.run, 0)) << "a table that can't be read";
  EXPECT_NE(error.ToText().view().find(L"GLAS_MAPPING_STANDARDGLAS"), std::wstring::npos);
}

TEST_P(DataStepTest, AStepThatCannotBeginItsTransactionChangesNothingAndAnswersFalse) {
  const Change filters = Changes()[11];
  filters.fill(*this);
  const auto before = Stamps(filters.table);
  ASSERT_TRUE(ws->Begin(V_LockList()));  // the workspace is inside a transaction already
  // The step can't begin a second transaction in the same workspace and gives up. Row 1 holds a 0
  // that it would have changed, so the equal stamps below do prove something.
  EXPECT_FALSE(Run(filters.run, 0));
  // Ends the test's own transaction before the rows are read again.
  ws->Rollback();
  EXPECT_EQ(Stamps(filters.table), before);
}

TEST_P(DataStepTest, AnUpdateFailingInTheMiddleRollsTheWholeStepBack) {
  struct Case {
    const char* what;
    int change;  // index into Changes()
  };
  // Entry 9 sets its value on the object itself, entry 6 on its data object. The rollback has to
  // work for both ways.
  for (const Case& c : {Case{"on the business object", 9}, Case{"through the data object", 6}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    const Change change = Changes()[static_cast<std::size_t>(c.change)];
    change.fill(*this);
    const auto before = Stamps(change.table);
    int updates = 0;
    // Returning true makes the update fail. The first update has gone through by then, so
    // unchanged stamps mean that it was taken back.
    V_DbTestHooks::SetUpdateVeto([&] { return ++updates == 2; });
    EXPECT_FALSE(Run(change.run, 0));
    // Cleared at once, because the step runs again below and has to succeed this time.
    V_DbTestHooks::SetUpdateVeto(nullptr);
    // Entry 6 has four rows to save, so a step that went on after the failure would count more
    // than 2.
    EXPECT_EQ(updates, 2) << "the elements after the failing one are not visited";
    EXPECT_EQ(Stamps(change.table), before);
    // Run again without the failure, the step ends as an uninterrupted one.
    EXPECT_TRUE(Run(change.run, 0));
    change.check(*this);
  }
}

TEST_P(DataStepTest, TheThirdOfTenFailingUpdatesLeavesNoneOfTheTenChanged) {
  for (int kid = 1; kid <= 10; ++kid) {
    // Adding 10 gives short names F11 to F20, all different and of equal length.
    Add<V_GlasBO_GlasUserZeitFilter>(kid, (L"F" + std::to_wstring(kid + 10)).c_str(),
                                     [](auto& bo) { bo.SetFuellungsTyp(X_Int32(0)); });
  }
  int updates = 0;
  // Two updates succeed before the third fails, and those two are what the rollback has to undo.
  V_DbTestHooks::SetUpdateVeto([&] { return ++updates == 3; });
  // 3252 is one below the threshold of this step.
  EXPECT_FALSE(Run(&V_GlasUpgradeAgent::UpgradeData_GlasUserZeitFilterFuellungsTyp, 3252));
  V_DbTestHooks::SetUpdateVeto(nullptr);
  for (int kid = 1; kid <= 10; ++kid) {
    EXPECT_EQ(Mode(Stored<V_GlasBO_GlasUserZeitFilter>(kid)->GetFuellungsTyp()), "0") << kid;
  }
}

// A child process runs a step and is killed (SIGKILL) just before its n-th update: nothing of the
// step is stored; the step run again then ends as an uninterrupted run.
TEST_P(DataStepTest, AProcessKilledInsideADataStepStoresNothingOfIt) {
  const Change aufbau = Changes()[6];
  // The step saves four rows, so the kill comes before anything is written, in the middle, and
  // before the last update with three already made.
  for (int killAt : {1, 3, 4}) {
    SCOPED_TRACE("killed before update " + std::to_string(killAt));
    TearDown();
    SetUp();
    aufbau.fill(*this);
    const auto before = Stamps(aufbau.table);
    // Stamps has left a workspace in `reader` that is connected to the database about to be
    // closed.
    reader.reset();
    // Closed before the fork, since neither a SQLite connection nor the socket of a PostgreSQL one
    // may be used on both sides of it. Parent and child each open their own.
    Close();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // _exit leaves the child without running destructors or the rest of the test program. The
      // codes 3 and 4 tell the parent that the open failed or that the kill never came.
      if (!Open()) ::_exit(3);
      int updates = 0;
      V_DbTestHooks::SetUpdateVeto([&] {
        // SIGKILL can't be caught, so no rollback or destructor runs in the child: undoing the
        // open transaction is left to the database.
        if (++updates == killAt) ::kill(::getpid(), SIGKILL);
        // The updates before the n-th go through as usual.
        return false;
      });
      Run(aufbau.run, 0);
      ::_exit(4);  // not reached: the kill comes first
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that ended with code 3 or 4 was not signalled and fails here, with the status shown.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // A new connection sees the database as the next start of a program would find it after the
    // crash.
    ASSERT_TRUE(Open());
    EXPECT_EQ(Stamps(aufbau.table), before);
    // Also shows that the dead process has left no lock behind that would stop the next run.
    EXPECT_TRUE(Run(aufbau.run, 0));
    aufbau.check(*this);
  }
}

// Backends is evaluated when the tests are registered, so the environment variable has to be set
// before the program starts.
INSTANTIATE_TEST_SUITE_P(Backends, DataStepTest, ::testing::ValuesIn(Backends()),
                         [](const auto& param) { return param.param; });

}  // namespace
