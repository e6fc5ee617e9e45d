// Service 34 in mode "3" (the tree with every group's standard products) over a tree of 1,000
// groups (the root, 9 groups below it, 10 below each of those and 10 below each of those again),
// each group with one active standard product of one template product, against SQLite itself
// stepping the tree's statement (the same text, the group id bound) once per group and reading its
// four columns, side by side in one run (SideBySide.h). Target: at most 2 times per group.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ControllerBenchDb.h"
#include "SideBySide.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProduktgruppe.h"

namespace {

// The root, 9, 90 and 900 groups make 1 + 9 + 90 + 900 = 1,000. The loops in TreeDatabase must add
// up to this, as every check compares with it.
constexpr int kGroups = 1000;

V_ExchangeItemClass* Bo() { return new V_ExchangeItemClass(L"bo"); }

// The constructor notes each group's kid in groups while it builds the tree; the standard products
// are then stored from that list, and the raw side later queries by it.
struct TreeDatabase {
  ControllerBenchDb db{"treebench"};
  std::vector<std::int64_t> groups;

  TreeDatabase() {
    const V_ID lieferant(90001);
    V_ExchangeItemClass* supplier = Bo();
    supplier->AddValue(L"kid", X_Id(lieferant));
    supplier->AddValue(L"datengeber", X_String(L"DG"));
    supplier->AddValue(L"kurzbez", X_String(L"TREE"));
    supplier->AddValue(L"langbez", X_String(L"Baum"));
    ControllerBenchDb::Insert(2, supplier);
    V_ExchangeItemClass* produkt = Bo();
    produkt->AddValue(L"kid", X_Id(V_ID(90002)));
    produkt->AddValue(L"classname", X_String(L"V_GlasProduktVorlage"));
    produkt->AddValue(L"id_lieferant", X_Id(lieferant));
    produkt->AddValue(L"kurzbez", X_String(L"ISO"));
    produkt->AddValue(L"langbez", X_String(L"Isolierglas"));
    // The raw statement takes only active templates and active standard products, so without this
    // flag it would find no row for any group.
    produkt->AddValue(L"aktiv", X_Bool(true));
    produkt->AddValue(L"produktaufbauart", X_Int32(2));
    produkt->AddValue(L"bestellcode", X_String(L"B"));
    produkt->AddValue(L"lieferzeit", X_Int32(5));
    produkt->AddValue(L"preisaufanfrage", X_Bool(false));
    produkt->AddValue(L"pruefdokument", X_String(L"P"));
    produkt->AddValue(L"bearbeitung_gesperrt", X_Bool(false));
    produkt->AddValue(L"bmodusglas", X_Bool(true));
    produkt->AddValue(L"bmodusglasleiste", X_Bool(false));
    produkt->AddValue(L"bmodusglasdichtung", X_Bool(false));
    produkt->AddValue(L"gesamtdicke", X_Double(24.0));
    produkt->AddValue(L"sortkennung", X_String(L"S"));
    ControllerBenchDb::Insert(20, produkt);

    // The root's kid is given by the library, not counted up like the others. It joins the list
    // because the root has a standard product too.
    V_GlasProduktgruppe root(V_GlasProduktgruppe::GetRootStandardProduktKid(), L"Alle");
    groups.push_back(root.GetKid().GetValue());
    // Runs from 1 to 999 in depth-first order: the first A is 1, its first B is 2, that one's Cs
    // are 3 to 12 and the next B is 13. The root's kid must not fall in this range, or two groups
    // would share a kid.
    std::int64_t next = 1;
    for (int a = 0; a < 9; ++a) {
      // The reference is used only until the root gets its next child, so it need not outlast a
      // growing list of children.
      V_GlasProduktgruppe& ga = root.AddChild(V_ID(next), L"A");
      groups.push_back(next++);
      for (int b = 0; b < 10; ++b) {
        V_GlasProduktgruppe& gb = ga.AddChild(V_ID(next), L"B");
        groups.push_back(next++);
        for (int c = 0; c < 10; ++c) {
          gb.AddChild(V_ID(next), L"C");
          groups.push_back(next++);
        }
      }
    }
    V_GlasLieferantenEinstellungen settings;
    // The tree is taken from the root only after all levels hang below it.
    settings.SetProduktgruppenTree(V_GlasProduktgruppenTree(root));
    V_ExchangeItemClass* le = Bo();
    le->AddValue(L"kid", X_Id(V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid()));
    le->AddValue(L"id_lieferant", X_Id(lieferant));
    le->AddValue(L"preiszuschlag_maut", X_Currency(V_Currency::FromUnits(0)));
    le->AddValue(L"preiszuschlag_energie", X_Currency(V_Currency::FromUnits(0)));
    for (const wchar_t* flag : {L"aauswertung_glas", L"aauswertung_abstandshalter", L"aauswertung_sekundaerdichtung",
                                L"aauswertung_gasfuellung", L"sprossen_mit_glasrabatt", L"mindestmass_je_sprosse",
                                L"sprossenmass_runden"}) {
      le->AddValue(flag, X_Bool(false));
    }
    le->AddValue(L"sprossen_auswertart", X_Int32(0));
    le->AddValue(L"sprossen_kalkbasis", X_Int32(0));
    le->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(settings)));
    ControllerBenchDb::Insert(12, le);
    // One product per group means one joined row per group, which is where the 1,000 rows expected
    // of the raw side come from.
    for (std::int64_t group : groups) {
      V_ExchangeItemClass* standard = Bo();
      // Derived from the group, so the kids differ as the groups' do: group 13 gets product
      // 100013.
      standard->AddValue(L"kid", X_Id(V_ID(100000 + group)));
      standard->AddValue(L"kurzbez", X_String(V_LStringW(L"S") + V_ID(group).ToString()));
      standard->AddValue(L"langbez", X_String(L"Standardprodukt"));
      standard->AddValue(L"aktiv", X_Bool(true));
      standard->AddValue(L"id_produktgruppe", X_Id(V_ID(group)));
      standard->AddValue(L"id_produktvorlage", X_Id(V_ID(90002)));
      ControllerBenchDb::Insert(22, standard);
    }
  }
};

// The product lists of the reply's tree, counted without recursion; -1 without a valid tree.
int ProduktListen(const V_ExchangeItemClass* reply) {
  const V_ExchangeValue* valid = reply != nullptr ? reply->GetItemValue(L"valid") : nullptr;
  // -1 can never equal kGroups, so a missing reply, a missing flag and an invalid tree all fail
  // the callers' checks.
  if (valid == nullptr || !valid->GetBoolValue()) return -1;
  int lists = 0;
  // Holds the lists still to be visited. The order of the visits does not matter, as only a count
  // comes out.
  std::vector<const V_ExchangeItemSequence*> open = {reply->GetItemSequence(L"treeliste")};
  while (!open.empty()) {
    const V_ExchangeItemSequence* liste = open.back();
    open.pop_back();
    // A group without a "treeliste" puts a null pointer on the stack; the test for null ends its
    // turn at once.
    for (int i = 0; liste != nullptr && i < liste->GetCount(); ++i) {
      const V_ExchangeItemClass* node = liste->GetItemClassByIdx(i);
      // Counts that the list is there, not what it holds; an empty list would count as well.
      if (node->GetItemSequence(L"produktliste") != nullptr) ++lists;
      open.push_back(node->GetItemSequence(L"treeliste"));
    }
  }
  return lists;
}

void Service34(benchmark::State& state) {
  // Built on the first call only, so further calls by the benchmark library do not fill a second
  // database.
  static TreeDatabase tree;
  tree.db.Open();
  V_ExchangeItemClass request(L"request");
  request.AddValue(L"path", X_String(L"\\"));
  request.AddValue(L"param1", X_String(L"3"));
  // An untimed first call that also checks the shape of the tree; an error set here keeps the
  // timed loop from running.
  if (ProduktListen(ControllerBenchDb::Call(34, &request).get()) != kGroups) state.SkipWithError("unexpected tree");
  sqlite3* raw = OpenRaw(tree.db.File());
  sqlite3_stmt* s = nullptr;
  // A standard product reaches its supplier through its template, so each group costs two joins
  // besides the search for the group itself.
  sqlite3_prepare_v2(raw,
                     "SELECT DISTINCT GUP_KURZBEZ, GUP_LANGBEZ, GLI_KURZBEZ, GGP_KURZBEZ FROM \"GLAS_GLASUSERPRODUKT\", "
                     "\"GLAS_LIEFERANT\", \"GLAS_GLASPRODUKT\" WHERE ( (GUP_IDPRODUKTVORLAGE = GGP_ID) AND "
                     "(GGP_IDLIEFERANT = GLI_ID) ) AND (GUP_AKTIV = 1) AND (GUP_IDPRODUKTGRUPPE = ?1) AND "
                     "(GGP_AKTIV = 1) ORDER BY GUP_KURZBEZ ASC",
                     -1, &s, nullptr);
  SideBySide side(state);
  for (auto _ : state) {
    side.Run(
        [&] {
          // The returned reply lives until the condition has been evaluated, so the pointer from
          // get() holds while the lists are counted. The walk through the tree and the reply's
          // release are thus part of the library's time.
          if (ProduktListen(ControllerBenchDb::Call(34, &request).get()) != kGroups) {
            state.SkipWithError("service 34 failed");
          }
        },
        [&] {
          int rows = 0;
          for (std::int64_t group : tree.groups) {
            sqlite3_bind_int64(s, 1, group);
            while (sqlite3_step(s) == SQLITE_ROW) {
              // Reads the four texts as a caller would, and keeps the compiler from dropping the
              // reads.
              for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(sqlite3_column_text(s, c));
              ++rows;
            }
            // Needed before the next group's kid can be bound, as SQLite refuses to bind to a
            // statement that is still being stepped.
            sqlite3_reset(s);
          }
          // The total over all groups is checked, so both a group without its product and a
          // doubled row would show.
          if (rows != kGroups) state.SkipWithError("raw rows");
        });
  }
  side.Report();
  state.counters["groups"] = kGroups;
  // The statement is finalized before its connection is closed.
  sqlite3_finalize(s);
  sqlite3_close_v2(raw);
}

}  // namespace

// Takes no argument, since the tree has one fixed size; the time shown is the one set by hand, not
// the whole loop's.
BENCHMARK(Service34)->UseManualTime()->Unit(benchmark::kMillisecond);
