// Services 36 and 38 against SQLite itself, side by side in one run (SideBySide.h), on one supplier
// with N products stored through service 23 and their components in proportion (a glass for every
// 50 products, a spacer and a seal for every 100, each with its bases), every product a build-up of
// its own:
//
// - Service36_Produkt/N, Service36_Konstruktion/N: service 36 for one product's request (a product
//   call: the description; a construction call: the construction data), beside SQLite reading the
//   rows the call reads (supplier, product, the panes' glasses and their colour, gas, spacer and seal
//   with their bases) by kid with prepared statements. Target: the time at 10,000 at most 1.2 times
//   that at 100.
// - Service36AfterChange/10000: the same product call after service 51 reported a change of
//   GLAS_GLASPRODUKT (every product read reloads its row, the component rows stay cached). Target: at
//   most 1.5 times Service36_Produkt/10000.
// - Service38/Kette/10000 and Service38/Direkt/10000: service 38 for a request whose product breaks
//   its width (two follow-up products, then a pane moved to its glass's thicker entry), and for one
//   that breaks nothing; the raw side reads the rows the walk reads.
// - Service35_Produkt/N, Service35_Konstruktion/N: service 35 for one product by the supplier's and
//   the product's short names with the request in the call's own parameters (a product call: the
//   description; a construction call in mode "3": the check and the construction data), beside
//   SQLite finding supplier and product by short name and reading the same component rows by kid.
//   Target: the time at 10,000 at most 1.2 times that at 100.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SideBySide.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VDbValueCodec.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasRequestProdukt.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "service/Orvan.h"
#include "service/VGlasBOListenHelper.h"
#include "service/dispatch/VOrvanServiceImpl.h"
#include "supply/VGlasServiceReloadAgent.h"

namespace {

V_GlasMassgrenzen Grenzen(double maxBreite) {
  V_GlasMassgrenzen m;
  m.SetAktiv(true);
  m.SetMaxFlaeche(20.0);
  m.SetMinBreite(100.0);
  m.SetMaxBreite(maxBreite);
  m.SetMinHoehe(100.0);
  m.SetMaxHoehe(5000.0);
  return m;
}

IOrvan* Orvan() { return VGetOrvanServiceProvider(); }

void Insert(int classNr, V_ExchangeItemClass* bo) {
  V_ExchangeItemClass request(L"request");
  request.AddValue(L"classnr", X_Int32(classNr));
  request.AddItem(bo);
  V_Error error;
  delete Orvan()->ExecuteService(23, &request, &error);
  if (!error.IsEmpty()) std::fprintf(stderr, "service 23: %s\n", error.ToText().ToUtf8().c_str());
}

template <class Kind>
V_ID Base(int classNr, const wchar_t* name) {
  const V_ID kid = V_KidFactory::GetNewKid();
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"kid", X_Id(kid));
  bo->AddValue(L"classname", X_String(Kind::GetClassNameDef()));
  bo->AddValue(L"key", X_String(name));
  bo->AddValue(L"kurzbez", X_String(name));
  bo->AddValue(L"langbez", X_String(name));
  bo->AddValue(L"system", X_Bool(true));
  bo->AddValue(L"aktiv", X_Bool(true));
  if constexpr (requires(Kind k) { k.SetRandAustauschErlaubt(true); }) {
    Kind b;
    b.SetRandAustauschErlaubt(true);
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(b)));
  }
  Insert(classNr, bo);
  return kid;
}

// The rows one call reads, by table and kid.
struct Row {
  const char* table;
  const char* idColumn;
  std::int64_t kid;
};

struct ProduktDatenDb {
  std::string folder;
  V_ID lieferant, glasFarbe, profilFarbe, gasart, ahBasis, sdBasis, ausfBasis, gas, duenn;
  std::vector<V_ID> glaeser, spacer, farben, seals, produkte;
  V_ID kette, kette2, ziel;
  std::unique_ptr<V_GlasProdukt> erstes, ketteProdukt;

  explicit ProduktDatenDb(int n) : folder(BenchTempFolder("pdbench")) {
    Open();
    lieferant = V_KidFactory::GetNewKid();
    auto* supplier = new V_ExchangeItemClass(L"bo");
    supplier->AddValue(L"kid", X_Id(lieferant));
    supplier->AddValue(L"datengeber", X_String(L"PD"));
    supplier->AddValue(L"kurzbez", X_String(L"PD"));
    supplier->AddValue(L"langbez", X_String(L"Produktdaten"));
    Insert(2, supplier);
    glasFarbe = Base<V_GlasGlasFarbe>(3, L"KLAR");
    profilFarbe = Base<V_GlasProfilFarbe>(3, L"WEISS");
    gasart = Base<V_GlasGasartBasis>(8, L"ARGON");
    ahBasis = Base<V_GlasAbstandshalterBasis>(8, L"ALU");
    sdBasis = Base<V_GlasDichtungBasis>(8, L"PU");
    ausfBasis = Base<V_GlasDichtungAusfBasis>(8, L"STD");
    gas = V_KidFactory::GetNewKid();
    auto* g = new V_ExchangeItemClass(L"bo");
    g->AddValue(L"kid", X_Id(gas));
    g->AddValue(L"id_lieferant", X_Id(lieferant));
    g->AddValue(L"kurzbez", X_String(L"AR"));
    g->AddValue(L"langbez", X_String(L"Argon"));
    g->AddValue(L"aktiv", X_Bool(true));
    g->AddValue(L"id_gasartbasis", X_Id(gasart));
    g->AddValue(L"fuellgrad", X_Double(0.9));
    g->AddValue(L"bestellcode", X_String(L"AR"));
    Insert(9, g);
    for (int i = 0; i < std::max(2, n / 50); ++i) glaeser.push_back(Glas(i, Grenzen(6000.0)));
    duenn = Glas(-1, Grenzen(2000.0));  // 4 mm up to 2000 mm wide, 6 mm wider
    for (int i = 0; i < std::max(1, n / 100); ++i) {
      spacer.push_back(Spacer(i));
      seals.push_back(Seal(i));
    }
    for (int i = 0; i < n; ++i) {
      auto p = Produkt(i, glaeser[static_cast<std::size_t>(i) % glaeser.size()], Grenzen(6000.0), V_ID());
      if (i == 0) erstes.reset(p->CreateCopy());
      produkte.push_back(p->GetKid());
    }
    // A chain: KETTE and KETTE2 break the width, ZIEL takes it, its pane moves to 6 mm.
    kette = V_KidFactory::GetNewKid();
    kette2 = V_KidFactory::GetNewKid();
    ziel = V_KidFactory::GetNewKid();
    Produkt(-3, duenn, Grenzen(6000.0), V_ID(), ziel);
    Produkt(-2, glaeser[0], Grenzen(2000.0), ziel, kette2);
    ketteProdukt = Produkt(-1, glaeser[0], Grenzen(2000.0), kette2, kette);
  }
  ~ProduktDatenDb() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  V_ID Glas(int i, const V_GlasMassgrenzen& vier) {
    const V_ID kid = V_KidFactory::GetNewKid();
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"kid", X_Id(kid));
    bo->AddValue(L"classname", X_String(L"V_GlasEinfachGlas"));
    bo->AddValue(L"id_lieferant", X_Id(lieferant));
    bo->AddValue(L"kurzbez", X_String(V_LStringW(L"G") + MakeString(i)));
    bo->AddValue(L"langbez", X_String(L"Glas"));
    bo->AddValue(L"aktiv", X_Bool(true));
    bo->AddValue(L"sortkennung", X_String(L"G"));
    auto* eigenschaften = new V_ExchangeItemClass(L"eigenschaften");
    for (const wchar_t* key : {L"waermeschutz", L"sonnenschutz", L"selbstreinigend", L"entspiegelt", L"verspiegelt"}) {
      eigenschaften->AddValue(key, X_Bool(false));
    }
    bo->AddItem(eigenschaften);
    bo->AddValue(L"gewicht", X_Double(2.5));
    bo->AddValue(L"skizzennr", X_String(L"S"));
    bo->AddValue(L"lieferzeit", X_Int32(3));
    bo->AddValue(L"id_folgeglas", X_Id(kid));
    bo->AddValue(L"id_farbbasis", X_Id(glasFarbe));
    V_GlasEinfachGlas daten;
    daten.GetDickeListe().AddTail(new V_GlasDicke(4.0))->GetMassgrenzen() = vier;
    daten.GetDickeListe().AddTail(new V_GlasDicke(6.0))->GetMassgrenzen() = Grenzen(6000.0);
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    Insert(13, bo);
    return kid;
  }
  V_ID Spacer(int i) {
    V_GlasAbstandshalter ah(V_KidFactory::GetNewKid(), lieferant);
    ah.SetKurzBez(V_LStringW(L"AH") + MakeString(i));
    ah.SetLangBez(L"Abstandshalter");
    ah.SetAktiv(true);
    ah.SetIDAbstHalterBasis(ahBasis);
    auto* farbe = ah.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
    farbe->SetKid(V_KidFactory::GetNewKid());
    farbe->SetIDAbstHalterFarbBasis(profilFarbe);
    farbe->SetFarbText(L"weiss");
    ah.SetIDAbstHalterFarbBasis(farbe->GetKid());
    ah.SetKeyAbstHalterStandardFarbe(L"weiss");
    ah.GetSZRDickeListe().AddTail(new V_GlasSZRDicke())->SetDicke(16.0);
    auto* bo = new V_ExchangeItemClass(L"bo");
    ah.ToExchangeItem(bo, nullptr);
    Insert(14, bo);
    return ah.GetKid();
  }
  V_ID Seal(int i) {
    V_GlasSekundaerDichtung sd(V_KidFactory::GetNewKid(), lieferant);
    sd.SetKurzBez(V_LStringW(L"SD") + MakeString(i));
    sd.SetLangBez(L"Dichtung");
    sd.SetAktiv(true);
    sd.SetIDDichtungBasis(sdBasis);
    auto* z = sd.GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
    z->SetKid(V_KidFactory::GetNewKid());
    z->SetIDDichtungZuschlagBasis(ausfBasis);
    z->SetKeyDichtungsAusf(L"std");
    sd.SetIDStandardDichtungZuschlag(z->GetKid());
    sd.SetKeyStandardDichtungZuschlag(L"std");
    sd.GetGasarten().Add(gasart);
    auto* bo = new V_ExchangeItemClass(L"bo");
    sd.ToExchangeItem(bo, nullptr);
    Insert(10, bo);
    return sd.GetKid();
  }
  // Product i of its own build-up (its cavity width).
  std::unique_ptr<V_GlasProdukt> Produkt(int i, const V_ID& glas, const V_GlasMassgrenzen& grenzen, const V_ID& folge,
                                         V_ID kid = V_ID()) {
    auto p = std::make_unique<V_GlasProduktVorlage>();
    p->SetKid(kid.IsValid() ? kid : V_KidFactory::GetNewKid());
    p->SetIDLieferant(lieferant);
    p->SetKurzBez(V_LStringW(L"P") + MakeString(i));
    p->SetLangBez(L"Produkt");
    p->SetAktiv(true);
    p->SetProduktAufbauArt(AT_ProduktAufbauArt_Zweifach);
    p->SetSortKennung(L"S");
    const std::size_t k = static_cast<std::size_t>(i < 0 ? 0 : i);
    p->SetIDAbstandshalter(spacer[k % spacer.size()]);
    p->SetIDSekundaerDichtung(seals[k % seals.size()]);
    p->SetRandAustauschModus(1);
    for (int n = 1; n <= 2; ++n) {
      p->GetScheibe(n)->SetIDGlas(n == 1 ? glas : glaeser[0]);
      p->GetScheibe(n)->SetDicke(4.0);
    }
    p->GetSZR(1)->SetIDGasFuellung(gas);
    p->GetSZR(1)->SetDicke(16.0 + (i + 10) * 0.0001);
    p->GetMassgrenzen() = grenzen;
    p->SetIDFolgeProdukt(folge);
    auto* bo = new V_ExchangeItemClass(L"bo");
    p->ToExchangeItem(bo, nullptr);
    Insert(20, bo);
    return p;
  }

  void Open() const {
    V_Error error;
    delete Orvan()->ExecuteService(15, nullptr, &error);
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(V_LStringW(L"bench.db")));
    open.AddValue(L"s_apppath", X_String(V_DbValueCodec::FromUtf8(folder)));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    delete Orvan()->ExecuteService(14, &open, &error);
    delete Orvan()->ExecuteService(17, nullptr, &error);
  }
  std::string File() const { return folder + "/bench.db"; }

  // The input of a call for the product: ids and "requestprodukt" of 3000 x 1000 mm.
  std::unique_ptr<V_ExchangeItemClass> Input(const V_GlasProdukt& p, bool konstruktion) const {
    auto input = std::make_unique<V_ExchangeItemClass>(L"request");
    input->AddValue(L"likid", X_Id(lieferant));
    input->AddValue(L"pdkid", X_Id(p.GetKid()));
    V_GlasRequestProdukt r(&p, nullptr);
    r.SetKonstruktion(X_Bool(konstruktion));
    r.SetBreite(3000.0);
    r.SetHoehe(1000.0);
    auto* item = new V_ExchangeItemClass(L"requestprodukt");
    r.ToExchangeItem(item, nullptr);
    item->AddValue(L"rqp_setrandvbvorgabe", X_Int32(0));
    input->AddItem(item);
    return input;
  }
  std::vector<Row> RowsOf(const std::vector<V_ID>& products, const std::vector<V_ID>& glasses, std::size_t i) const {
    std::vector<Row> rows = {{"GLAS_LIEFERANT", "GLI_ID", lieferant.GetValue()}};
    for (const V_ID& p : products) rows.push_back({"GLAS_GLASPRODUKT", "GGP_ID", p.GetValue()});
    for (const V_ID& g : glasses) rows.push_back({"GLAS_GLAS", "GGL_ID", g.GetValue()});
    rows.push_back({"GLAS_FARBBASIS", "GFB_ID", glasFarbe.GetValue()});
    rows.push_back({"GLAS_GASFUELLUNG", "GGF_ID", gas.GetValue()});
    rows.push_back({"GLAS_ABSTANDSHALTER", "GAH_ID", spacer[i % spacer.size()].GetValue()});
    rows.push_back({"GLAS_SEKUNDAERDICHTUNG", "GSD_ID", seals[i % seals.size()].GetValue()});
    for (const V_ID& b : {gasart, ahBasis, sdBasis, ausfBasis})
      rows.push_back({"GLAS_KOMPONENTENBASIS", "GKB_ID", b.GetValue()});
    rows.push_back({"GLAS_FARBBASIS", "GFB_ID", profilFarbe.GetValue()});
    return rows;
  }
};

ProduktDatenDb& Db(int n) {
  static bool started = [] {
    V_Error error;
    return InitOrvan(error);
  }();
  (void)started;
  static std::map<int, std::unique_ptr<ProduktDatenDb>> databases;
  std::unique_ptr<ProduktDatenDb>& db = databases[n];
  if (db == nullptr) db = std::make_unique<ProduktDatenDb>(n);
  return *db;
}

// Reads every column of each row by kid, each table's statement prepared once per call.
void ReadRows(sqlite3* raw, const std::vector<Row>& rows) {
  std::map<std::string, sqlite3_stmt*> statements;
  for (const Row& row : rows) {
    sqlite3_stmt*& s = statements[row.table];
    if (s == nullptr) {
      const std::string sql = std::string("SELECT * FROM \"") + row.table + "\" WHERE \"" + row.idColumn + "\" = ?1";
      sqlite3_prepare_v2(raw, sql.c_str(), -1, &s, nullptr);
    }
    sqlite3_bind_int64(s, 1, row.kid);
    while (sqlite3_step(s) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(s); ++c) {
        if (sqlite3_column_type(s, c) == SQLITE_BLOB) {
          const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, c));
          V_GlasEinfachGlas glas;  // decoding a glass archive stands for decoding the row's archive
          if (std::string(row.table) == "GLAS_GLAS") {
            glas.SetDataFromArchive(
                V_ArchiveRef(new V_Archive(bytes, static_cast<std::size_t>(sqlite3_column_bytes(s, c)))));
          }
          benchmark::DoNotOptimize(bytes);
        } else {
          benchmark::DoNotOptimize(sqlite3_column_text(s, c));
        }
      }
    }
    sqlite3_reset(s);
  }
  for (auto& [table, s] : statements) sqlite3_finalize(s);
}

// Runs the service; true when the reply holds the item and "valid" true.
bool Answers(int service, V_ExchangeItemClass* input, const wchar_t* item) {
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply(Orvan()->ExecuteService(service, input, &error));
  const V_ExchangeValue* valid = reply != nullptr ? reply->GetItemValue(L"valid") : nullptr;
  return reply != nullptr && reply->GetItemClass(item) != nullptr && valid != nullptr && valid->GetBoolValue();
}

// The service beside the raw side (by default: reading the rows by kid).
void Run(benchmark::State& state, int service, V_ExchangeItemClass* input, const wchar_t* item,
         const std::vector<Row>& rows, const std::string& file,
         void (*rawSide)(sqlite3*, const std::vector<Row>&) = &ReadRows) {
  if (!Answers(service, input, item)) state.SkipWithError("the service did not answer");
  sqlite3* raw = OpenRaw(file);
  SideBySide side(state);
  for (auto _ : state) {
    side.Run([&] { benchmark::DoNotOptimize(Answers(service, input, item)); }, [&] { rawSide(raw, rows); });
  }
  side.Report();
  sqlite3_close_v2(raw);
}

void Service36(benchmark::State& state, bool konstruktion) {
  ProduktDatenDb& db = Db(static_cast<int>(state.range(0)));
  db.Open();
  const auto input = db.Input(*db.erstes, konstruktion);
  Run(state, 36, input.get(), L"produkt", db.RowsOf({db.produkte[0]}, {db.glaeser[0]}, 0), db.File());
}
void Service36_Produkt(benchmark::State& state) { Service36(state, false); }
void Service36_Konstruktion(benchmark::State& state) { Service36(state, true); }

// The first call after the database was opened (services 15, 14 and 17 before each round, not
// timed): the rows and their data objects read anew; beside a raw connection opened for the round
// reading the same rows.
void Service36Cold(benchmark::State& state) {
  ProduktDatenDb& db = Db(static_cast<int>(state.range(0)));
  db.Open();
  const auto input = db.Input(*db.erstes, false);
  const auto rows = db.RowsOf({db.produkte[0]}, {db.glaeser[0]}, 0);
  SideBySide side(state);
  for (auto _ : state) {
    db.Open();
    side.Run([&] { benchmark::DoNotOptimize(Answers(36, input.get(), L"produkt")); },
             [&] {
               sqlite3* raw = OpenRaw(db.File());
               ReadRows(raw, rows);
               sqlite3_close_v2(raw);
             });
  }
  side.Report();
}

// After service 51 found GLAS_GLASPRODUKT changed, every product read reloads its row until the next
// check.
void Service36AfterChange(benchmark::State& state) {
  ProduktDatenDb& db = Db(static_cast<int>(state.range(0)));
  db.Open();
  V_Error error;
  delete Orvan()->ExecuteService(51, nullptr, &error);
  std::unique_ptr<IWorkSpace> writer(Orvan()->GetWorkSpace()->CreateCopy());
  V_GlasBOListenHelper::UpdateTableTimeStamp(L"GLAS_GLASPRODUKT", V_DateTime::GetActualDateTime(), writer.get());
  delete Orvan()->ExecuteService(51, nullptr, &error);
  const auto input = db.Input(*db.erstes, false);
  Run(state, 36, input.get(), L"produkt", db.RowsOf({db.produkte[0]}, {db.glaeser[0]}, 0), db.File());
  // Later benchmarks find nothing changed.
  V_GlasServiceReloadAgent::ReleaseInstance(false);
}

void Service38_Kette(benchmark::State& state) {
  ProduktDatenDb& db = Db(static_cast<int>(state.range(0)));
  db.Open();
  const auto input = db.Input(*db.ketteProdukt, true);
  Run(state, 38, input.get(), L"requestprodukt",
      db.RowsOf({db.kette, db.kette2, db.ziel}, {db.glaeser[0], db.duenn}, 0), db.File());
}
void Service38_Direkt(benchmark::State& state) {
  ProduktDatenDb& db = Db(static_cast<int>(state.range(0)));
  db.Open();
  const auto input = db.Input(*db.erstes, true);
  Run(state, 38, input.get(), L"requestprodukt", db.RowsOf({db.produkte[0]}, {db.glaeser[0]}, 0), db.File());
}

// The input of a call by short names for product 0: the call mode and 3000 x 1000 mm.
std::unique_ptr<V_ExchangeItemClass> KeysInput(const wchar_t* modus) {
  auto input = std::make_unique<V_ExchangeItemClass>(L"request");
  input->AddValue(L"likey", X_String(L"PD"));
  input->AddValue(L"pdkey", X_String(L"P0"));
  input->AddValue(L"param1", X_String(modus));
  input->AddValue(L"breite", X_Double(3000.0));
  input->AddValue(L"hoehe", X_Double(1000.0));
  input->AddValue(L"matart", X_Int32(1));
  return input;
}

// Supplier and product by short name (through the short-name index: every product has the one
// supplier, so its index would visit them all), then the component rows by kid.
void FindByKeys(sqlite3* raw, const std::vector<Row>& rows) {
  sqlite3_stmt* li = nullptr;
  sqlite3_stmt* pd = nullptr;
  sqlite3_prepare_v2(raw, "SELECT * FROM \"GLAS_LIEFERANT\" WHERE \"GLI_KURZBEZ\" = ?1", -1, &li, nullptr);
  sqlite3_prepare_v2(raw, "SELECT * FROM \"GLAS_GLASPRODUKT\" WHERE \"GGP_KURZBEZ\" = ?2 AND +\"GGP_IDLIEFERANT\" = ?1",
                     -1, &pd, nullptr);
  sqlite3_bind_text(li, 1, "PD", -1, SQLITE_STATIC);
  std::int64_t lieferant = 0;
  while (sqlite3_step(li) == SQLITE_ROW) lieferant = sqlite3_column_int64(li, 0);
  sqlite3_bind_int64(pd, 1, lieferant);
  sqlite3_bind_text(pd, 2, "P0", -1, SQLITE_STATIC);
  while (sqlite3_step(pd) == SQLITE_ROW) {
    for (int c = 0; c < sqlite3_column_count(pd); ++c) benchmark::DoNotOptimize(sqlite3_column_text(pd, c));
  }
  sqlite3_finalize(li);
  sqlite3_finalize(pd);
  ReadRows(raw, rows);
}

void Service35(benchmark::State& state, const wchar_t* modus) {
  ProduktDatenDb& db = Db(static_cast<int>(state.range(0)));
  db.Open();
  const auto input = KeysInput(modus);
  // The product's row is found by short name; the others as service 36 reads them.
  Run(state, 35, input.get(), L"produkt", db.RowsOf({}, {db.glaeser[0]}, 0), db.File(), &FindByKeys);
}
void Service35_Produkt(benchmark::State& state) { Service35(state, L"1"); }
void Service35_Konstruktion(benchmark::State& state) { Service35(state, L"3"); }

}  // namespace

BENCHMARK(Service36_Produkt)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Service36_Konstruktion)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Service36AfterChange)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Service36Cold)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Service38_Kette)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Service38_Direkt)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Service35_Produkt)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Service35_Konstruktion)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
