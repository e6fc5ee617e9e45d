// The paged list service 45 against SQLite itself, side by side in one run (SideBySide.h). One
// database: a supplier's glasses of three classes, 1,000, 10,000 and 100,000 of them (each class's
// list is kept under its own class name), with the time-stamp row of GLAS_GLAS as after any generic
// write, and 10,000 standard products of one template product.
//
// - Page45_Cached/N/P: a page of 50 glasses from the kept list of N glasses, at the start (P 0), the
//   middle (1) or the end (2); only the page is exported. Beside it SQLite answering the same page
//   (LIMIT 50 OFFSET), decoding every column. Target: the same cost whatever N and P (100,000 at
//   most 1.5 times 1,000).
// - Page45_Reload: the same request with "reload" on the 100,000 glasses (statement run, list kept,
//   one page exported), beside SQLite running the same text with the same bound values and decoding
//   the same columns into plain structs. Target: at most 2 times.
// - Page45_StandardProdukte: a page of the standard-product overview (class 22, read on every
//   request) over the 10,000 standard products, beside SQLite running the same statement. Target: at
//   most 2 times.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SideBySide.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"
#include "dbl/IDataBase.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VColumnDef.h"
#include "dbl/VDataContainerDef.h"
#include "dbl/VDbValueCodec.h"
#include "service/Orvan.h"
#include "service/VGlasBOListenHelper.h"
#include "service/dispatch/VOrvanServiceImpl.h"
#include "supply/VGlasSqlCommandFactory.h"

namespace {

// Kid shared by the stored supplier, the glass and product that name it in id_lieferant, and the
// filter on both sides of the glass pages.
constexpr std::int64_t kSupplier = 7101;
constexpr std::int64_t kProduct = 7201;
// Written into GUP_IDPRODUKTGRUPPE of the 10,000 filled rows and sent as id_produktgruppe, so the
// overview request matches the whole fill.
constexpr std::int64_t kProductGroup = 500;
constexpr int kStandardProducts = 10000;
// The raw page query has LIMIT 50 in its text, so a change here needs the same change there;
// otherwise the raw side stops with "raw page short".
constexpr int kPage = 50;

// className does two jobs: FillGlasses writes it into GGL_CLASSNAME and GlassRequest sends it as
// the filter, so the two cannot drift apart.
struct Size {
  int glasses;
  const wchar_t* className;
};
// The benchmark argument "size" is an index into this table, and Page45_Reload takes index 2. The
// class names must differ from one another and from the template's class, since Page45 compares
// the list length with exactly this glass count.
constexpr Size kSizes[] = {{1000, L"V_GlasEinfachGlas"}, {10000, L"V_GlasEinfachESGlas"},
                           {100000, L"V_GlasOrnamentGlas"}};

// One result cell, decoded as its column's storage says.
struct Cell {
  // NULL is the starting type, so a NULL column needs no work in Decode beyond setting the type
  // again.
  int type = SQLITE_NULL;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
};
struct RawRow {
  std::vector<Cell> cells;
};

// Runs a prepared and bound statement to its end and copies the rows out. The caller resets and
// binds before the call; afterwards the statement is used up until the next reset.
std::vector<RawRow> Decode(sqlite3_stmt* statement, benchmark::State& state) {
  std::vector<RawRow> rows;
  const int n = sqlite3_column_count(statement);
  int rc = SQLITE_ROW;
  // The result code outlives the loop so that a normal end can be told from an error after it.
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    RawRow& row = rows.emplace_back();
    row.cells.resize(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
      Cell& cell = row.cells[static_cast<size_t>(j)];
      cell.type = sqlite3_column_type(statement, j);
      switch (cell.type) {
        case SQLITE_INTEGER: cell.integer = sqlite3_column_int64(statement, j); break;
        case SQLITE_FLOAT: cell.real = sqlite3_column_double(statement, j); break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
          // Text and blobs share this path. The length comes from SQLite and not from a
          // terminator, so zero bytes inside a value are kept.
          cell.text.assign(static_cast<const char*>(sqlite3_column_blob(statement, j)),
                           static_cast<size_t>(sqlite3_column_bytes(statement, j)));
          break;
        default: break;
      }
    }
  }
  // On an error the rows read so far are still returned, so the caller's row count check may
  // report as well.
  if (rc != SQLITE_DONE) state.SkipWithError("raw statement failed");
  return rows;
}

// The statement's text as SQLite runs it (the owner qualifier dropped, as the backend does).
std::string SqliteText(const V_SqlStatement& statement) {
  std::string text = V_DbValueCodec::ToUtf8(statement.GetText());
  const std::string owner = "\"dbo\".";
  // After an erase the search goes on at the same position, because the rest of the text has moved
  // up to it. For example "dbo"."GLAS_GLAS" becomes "GLAS_GLAS".
  for (std::size_t at = text.find(owner); at != std::string::npos; at = text.find(owner, at)) text.erase(at, owner.size());
  return text;
}

// Binds by position: values[0] goes to parameter 1, since SQLite counts parameters from 1. The
// statement must be fresh or reset, because SQLite refuses to bind while a statement is being
// stepped.
void Bind(sqlite3_stmt* statement, const std::vector<V_SqlValue>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int at = static_cast<int>(i) + 1;
    const V_SqlValue& v = values[i];
    switch (v.GetKind()) {
      case V_SqlValue::Kind::Integer: sqlite3_bind_int64(statement, at, v.GetInteger()); break;
      case V_SqlValue::Kind::Real: sqlite3_bind_double(statement, at, v.GetReal()); break;
      case V_SqlValue::Kind::Text:
        // SQLITE_STATIC makes SQLite keep the pointer and copy nothing, so the text must stay
        // alive and unchanged until stepping is over. The callers hold the V_SqlStatement for the
        // whole benchmark loop.
        sqlite3_bind_text(statement, at, v.GetTextUtf8().data(), static_cast<int>(v.GetTextUtf8().size()),
                          SQLITE_STATIC);
        break;
      // A kind other than integer, real or text is bound as NULL.
      default: sqlite3_bind_null(statement, at); break;
    }
  }
}

// Joins the names with a bare comma and no space. FillGlasses depends on that form when it
// searches for a name followed by a comma.
std::string ColumnList(const V_DataContainerDef& def) {
  std::string columns;
  for (int i = 0; i < def.GetSize(); ++i) {
    columns += (i == 0 ? "" : ",") + V_DbValueCodec::ToUtf8(def.GetColDef(i)->GetColName());
  }
  return columns;
}

V_ExchangeItemClass* Stored(const wchar_t* key, const X_DataType& value, V_ExchangeItemClass* bo) {
  bo->AddValue(key, value);
  return bo;
}

// Owns the temporary folder and the service instance for the whole run. The benchmarks share one
// object through Db(), so none of them may change the rows.
struct PagedDatabase {
  std::string folder = BenchTempFolder("pagedbench");
  IOrvan* orvan = nullptr;

  // The order matters: the services open the database first, then the templates are stored, and
  // only then does FillGlasses copy the template row. Without that row its INSERT ... SELECT would
  // find nothing to copy and add no glass.
  PagedDatabase() {
    V_Error error;
    InitOrvan(error);
    orvan = VGetOrvanServiceProvider();
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(V_LStringW(L"bench.db")));
    open.AddValue(L"s_apppath", X_String(V_DbValueCodec::FromUtf8(folder)));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    // The caller owns the reply of ExecuteService, so an unwanted one is deleted at once.
    delete orvan->ExecuteService(14, &open, &error);
    delete orvan->ExecuteService(17, nullptr, &error);
    StoreTemplates();
    FillGlasses();
    FillStandardProducts();
    // The raw inserts write no time-stamp row of their own, so the stamp is set here, after the
    // fill.
    V_GlasBOListenHelper::UpdateTableTimeStamp(L"GLAS_GLAS", V_DateTime::GetActualDateTime(), Workspace());
    Workspace()->GetConnection()->ExecuteStatement(
        V_SqlStatement(V_GlasBO_GlasStandardProduktUebersicht::GetCreateViewSqlCommand(0)));
  }
  // The service instances are released before the folder goes, because some platforms refuse to
  // delete a file that is still open.
  ~PagedDatabase() {
    while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
    // The error_code form of remove_all reports a failure without throwing, which matters inside a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  IWorkSpace* Workspace() const { return orvan->GetWorkSpace(); }
  // Must name the same file as s_apppath and s_conname in the constructor, because the raw
  // connections read what the services stored.
  std::string File() const { return folder + "/bench.db"; }

  // Sends one object through service 23 under the given class number. The callers pass a bo made
  // with new and do not touch or delete it afterwards.
  void Insert(int classNr, V_ExchangeItemClass* bo) {
    V_Error error;
    V_ExchangeItemClass request(L"request");
    request.AddValue(L"classnr", X_Int32(classNr));
    request.AddItem(bo);
    std::unique_ptr<V_ExchangeItemClass> reply(orvan->ExecuteService(23, &request, &error));
    // A missing reply and a missing b_ret both count as a refusal. It is only printed, and the
    // set-up goes on.
    const V_ExchangeValue* ok = reply ? reply->GetItemValue(L"b_ret") : nullptr;
    if (ok == nullptr || !ok->GetBoolValue()) std::fprintf(stderr, "insert refused: %s\n", error.ToText().ToUtf8().c_str());
  }

  // The supplier, one glass that the raw fill copies, and the template product.
  void StoreTemplates() {
    auto* supplier = new V_ExchangeItemClass(L"bo");
    Stored(L"kid", X_Id(V_ID(kSupplier)), supplier);
    Stored(L"datengeber", X_String(V_LStringW(L"GC")), supplier);
    Stored(L"kurzbez", X_String(V_LStringW(L"GLASCO")), supplier);
    Stored(L"langbez", X_String(V_LStringW(L"Glasco")), supplier);
    Insert(2, supplier);
    auto* glass = new V_ExchangeItemClass(L"bo");
    // FillGlasses selects its source row with GGL_ID = 1, so this kid and that condition must stay
    // equal.
    Stored(L"kid", X_Id(V_ID(1)), glass);
    Stored(L"classname", X_String(V_LStringW(L"V_GlasSandwich")), glass);  // a class of no measured list
    Stored(L"id_lieferant", X_Id(V_ID(kSupplier)), glass);
    Stored(L"kurzbez", X_String(V_LStringW(L"TEMPLATE")), glass);
    Stored(L"langbez", X_String(V_LStringW(L"Floatglas 4 mm")), glass);
    Stored(L"aktiv", X_Bool(true), glass);
    Stored(L"dickentext", X_String(V_LStringW(L"/4/")), glass);
    Stored(L"aussen", X_Bool(true), glass);
    Stored(L"sortkennung", X_String(V_LStringW(L"F")), glass);
    Stored(L"gewicht", X_Double(10.0), glass);
    Stored(L"lieferzeit", X_Int32(3), glass);
    Stored(L"skizzennr", X_String(V_LStringW(L"S-1")), glass);
    Stored(L"id_folgeglas", X_Id(V_ID(2)), glass);
    // These five flags travel as a nested item of the glass and not as values of the glass itself.
    auto* eigenschaften = new V_ExchangeItemClass(L"eigenschaften");
    for (const wchar_t* key : {L"waermeschutz", L"sonnenschutz", L"selbstreinigend", L"entspiegelt", L"verspiegelt"}) {
      eigenschaften->AddValue(key, X_Bool(false));
    }
    glass->AddItem(eigenschaften);
    Insert(13, glass);
    auto* product = new V_ExchangeItemClass(L"bo");
    // FillStandardProducts writes this kid into GUP_IDPRODUKTVORLAGE, which ties the 10,000
    // standard products to this one template.
    Stored(L"kid", X_Id(V_ID(kProduct)), product);
    Stored(L"classname", X_String(V_LStringW(L"V_GlasProduktVorlage")), product);
    Stored(L"id_lieferant", X_Id(V_ID(kSupplier)), product);
    Stored(L"kurzbez", X_String(V_LStringW(L"ISO-24")), product);
    Stored(L"langbez", X_String(V_LStringW(L"Isolierglas")), product);
    Stored(L"aktiv", X_Bool(true), product);
    Stored(L"produktaufbauart", X_Int32(2), product);
    Stored(L"bestellcode", X_String(V_LStringW(L"B-1")), product);
    Stored(L"lieferzeit", X_Int32(5), product);
    Stored(L"preisaufanfrage", X_Bool(false), product);
    Stored(L"pruefdokument", X_String(V_LStringW(L"P")), product);
    Stored(L"bearbeitung_gesperrt", X_Bool(false), product);
    Stored(L"bmodusglas", X_Bool(true), product);
    Stored(L"bmodusglasleiste", X_Bool(false), product);
    Stored(L"bmodusglasdichtung", X_Bool(false), product);
    Stored(L"gesamtdicke", X_Double(24.0), product);
    Stored(L"sortkennung", X_String(V_LStringW(L"S")), product);
    Insert(20, product);
  }

  // Copies of the template glass with their own kid, class name and short name.
  void FillGlasses() {
    const std::string columns = ColumnList(*V_GlasBO_Glas::GetStaticDataContainerDef());
    // Starts as the full column list and becomes the SELECT list: three names give way to
    // parameters and the others stay, so they are copied from the template row.
    std::string copied = columns;
    for (const auto& [column, marker] : {std::pair<std::string, std::string>{"GGL_ID", "?1"},
                                         {"GGL_CLASSNAME", "?2"}, {"GGL_KURZBEZ", "?3"}}) {
      // The comma in the search keeps GGL_ID from matching the start of a longer name such as
      // GGL_IDLIEFERANT. Only the name is replaced, so "GGL_ID," turns into "?1,". Each of the
      // three columns must therefore be followed by another one; if the name is not found, replace
      // throws.
      copied.replace(copied.find(column + ","), column.size(), marker);
    }
    sqlite3* raw = OpenRaw(File());
    sqlite3_stmt* insert = nullptr;
    // Both lists come from the same column string, so target and source positions agree whatever
    // the order of the definition.
    const std::string sql =
        "INSERT INTO GLAS_GLAS (" + columns + ") SELECT " + copied + " FROM GLAS_GLAS WHERE GGL_ID = 1";
    if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "glass copy not prepared: %s\n", sqlite3_errmsg(raw));
    }
    // One transaction covers all 111,000 inserts; without it SQLite would commit each insert
    // separately, which is far slower.
    sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Counts on across the three classes without a restart, so the kids run from 8000000000001 to
    // 8000000111000 and none repeats.
    std::int64_t kid = 8000000000000LL;
    for (const Size& size : kSizes) {
      const std::string className = V_DbValueCodec::ToUtf8(size.className);
      for (int i = 0; i < size.glasses; ++i) {
        // Adding 1000000 keeps the number at seven digits, from G1000000 to G1099999, so sorting
        // as text gives the same order as sorting by number.
        const std::string kurz = "G" + std::to_string(1000000 + i);
        sqlite3_bind_int64(insert, 1, ++kid);
        sqlite3_bind_text(insert, 2, className.data(), static_cast<int>(className.size()), SQLITE_TRANSIENT);
        // SQLITE_TRANSIENT lets SQLite take its own copy, as kurz ends with this pass of the loop.
        sqlite3_bind_text(insert, 3, kurz.data(), static_cast<int>(kurz.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A statement must be reset before it can be bound and stepped again.
        sqlite3_reset(insert);
      }
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close_v2(raw);
  }

  void FillStandardProducts() {
    sqlite3* raw = OpenRaw(File());
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO GLAS_GLASUSERPRODUKT (GUP_ID, GUP_MODDATE, GUP_MODUSER, GUP_KURZBEZ, GUP_LANGBEZ, "
                       "GUP_BEZEICHNUNGT, GUP_AKTIV, GUP_IDPRODUKTGRUPPE, GUP_IDPRODUKTVORLAGE) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                       -1, &insert, nullptr);
    sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // The codec formats the stamp, so the raw rows hold the text form that this codec produces for
    // time stamps.
    const std::string stamp = V_DbValueCodec::FormatTimestamp(V_DateTime(2024, 5, 1).GetMilliseconds());
    for (int i = 0; i < kStandardProducts; ++i) {
      // Six digits throughout, K100000 to K109999, so text order is number order here too.
      const std::string kurz = "K" + std::to_string(100000 + i);
      const std::string lang = "Isolierglas Zweifach " + std::to_string(i);
      sqlite3_bind_int64(insert, 1, 9000000000000LL + i);
      sqlite3_bind_text(insert, 2, stamp.data(), static_cast<int>(stamp.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(insert, 3, 7);
      sqlite3_bind_text(insert, 4, kurz.data(), static_cast<int>(kurz.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 5, lang.data(), static_cast<int>(lang.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 6, lang.data(), static_cast<int>(lang.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 7, 1);
      sqlite3_bind_int64(insert, 8, kProductGroup);
      sqlite3_bind_int64(insert, 9, kProduct);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close_v2(raw);
  }
};

// The database is built on the first call, which the benchmarks make before their timed loops, and
// is torn down at program exit.
PagedDatabase& Db() {
  static PagedDatabase db;
  return db;
}

// The glass list request of the size's class, paging from start.
std::unique_ptr<V_ExchangeItemClass> GlassRequest(const Size& size, int start, bool reload) {
  auto request = std::make_unique<V_ExchangeItemClass>(L"request");
  request->AddValue(L"classnr", X_Int32(13));
  request->AddValue(L"classname", X_String(V_LStringW(size.className)));
  request->AddValue(L"id_lieferant", X_Id(V_ID(kSupplier)));
  request->AddValue(L"column", X_Int32(3));
  request->AddValue(L"direction", X_Bool(true));
  request->AddValue(L"startidx", X_Int32(start));
  // The end index is exclusive: start 950 gives 1000, which is the 50 rows that Page45 expects.
  request->AddValue(L"endidx", X_Int32(start + kPage));
  if (reload) request->AddValue(L"reload", X_Bool(true));
  return request;
}

// Runs service 45 and checks that it answered a page of 50 rows of a list of n.
void Page45(IOrvan* orvan, V_ExchangeItemClass* request, int n, benchmark::State& state) {
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply(orvan->ExecuteService(45, request, &error));
  const V_ExchangeValue* anzahl = reply ? reply->GetItemValue(L"anzahl") : nullptr;
  const V_ExchangeItemSequence* liste = reply ? reply->GetItemSequence(L"liste") : nullptr;
  // The null tests come first, so a missing reply ends as a benchmark error and not as a crash.
  if (anzahl == nullptr || anzahl->GetInt32Value() != n || liste == nullptr || liste->GetCount() != kPage) {
    state.SkipWithError("service 45 answered no page");
  }
}

void Page45_Cached(benchmark::State& state) {
  PagedDatabase& db = Db();
  const Size& size = kSizes[state.range(0)];
  // For 100,000 glasses the three starts are 0, 50,000 and 99,950; the last still leaves a full
  // page.
  const int start = state.range(1) == 0 ? 0 : state.range(1) == 1 ? size.glasses / 2 : size.glasses - kPage;
  auto request = GlassRequest(size, start, false);
  Page45(db.orvan, request.get(), size.glasses, state);  // loads and keeps the list
  sqlite3* raw = OpenRaw(db.File());
  sqlite3_stmt* page = nullptr;
  const std::string sql = "SELECT " + ColumnList(*V_GlasBO_Glas::GetStaticDataContainerDef()) +
                          " FROM GLAS_GLAS WHERE GGL_IDLIEFERANT = ?1 AND GGL_CLASSNAME = ?2 "
                          "ORDER BY GGL_KURZBEZ ASC LIMIT 50 OFFSET ?3";
  // Prepared once outside the loop, so the raw time holds only reset, binding, stepping and
  // decoding.
  sqlite3_prepare_v2(raw, sql.c_str(), -1, &page, nullptr);
  const std::string className = V_DbValueCodec::ToUtf8(size.className);
  SideBySide side(state);
  for (auto _ : state) {
    side.Run([&] { Page45(db.orvan, request.get(), size.glasses, state); },
             [&] {
               // The previous pass ran the statement to its end; without this reset the binds
               // below would be refused.
               sqlite3_reset(page);
               sqlite3_bind_int64(page, 1, kSupplier);
               sqlite3_bind_text(page, 2, className.data(), static_cast<int>(className.size()), SQLITE_STATIC);
               // SQLite has to step over the skipped rows to reach an offset, so the raw cost can
               // grow with the start position.
               sqlite3_bind_int(page, 3, start);
               if (Decode(page, state).size() != kPage) state.SkipWithError("raw page short");
             });
  }
  side.Report();
  sqlite3_finalize(page);
  sqlite3_close_v2(raw);
}

// A statement the factory builds for the request, prepared and bound on the raw connection.
sqlite3_stmt* PrepareSame(sqlite3* raw, const V_SqlStatement& statement) {
  sqlite3_stmt* prepared = nullptr;
  sqlite3_prepare_v2(raw, SqliteText(statement).c_str(), -1, &prepared, nullptr);
  return prepared;
}

void Page45_Reload(benchmark::State& state) {
  PagedDatabase& db = Db();
  const Size& size = kSizes[2];
  auto request = GlassRequest(size, 0, true);
  V_GlasSqlCommandFactory factory(db.Workspace());
  V_Error error;
  // Built from the very request that the service gets, so both sides run the same filter and
  // order.
  const V_SqlStatement statement = factory.CreateGlasListeCommand(request.get(), &error);
  sqlite3* raw = OpenRaw(db.File());
  sqlite3_stmt* same = PrepareSame(raw, statement);
  // An error set before the loop makes the loop run no pass, so the null statement is never
  // stepped, and finalizing null does nothing.
  if (same == nullptr) state.SkipWithError("raw statement not prepared");
  SideBySide side(state);
  for (auto _ : state) {
    side.Run([&] { Page45(db.orvan, request.get(), size.glasses, state); },
             [&] {
               sqlite3_reset(same);
               Bind(same, statement.GetValues());
               // The raw side decodes all 100,000 rows although the reply holds 50, because a
               // reload has to read the whole list before it can cut a page.
               if (static_cast<int>(Decode(same, state).size()) != size.glasses) state.SkipWithError("raw rows");
             });
  }
  side.Report();
  sqlite3_finalize(same);
  sqlite3_close_v2(raw);
}

void Page45_StandardProdukte(benchmark::State& state) {
  PagedDatabase& db = Db();
  auto request = std::make_unique<V_ExchangeItemClass>(L"request");
  request->AddValue(L"classnr", X_Int32(22));
  request->AddValue(L"id_produktgruppe", X_Id(V_ID(kProductGroup)));
  request->AddValue(L"direction", X_Bool(true));
  request->AddValue(L"startidx", X_Int32(0));
  request->AddValue(L"endidx", X_Int32(kPage));
  V_GlasSqlCommandFactory factory(db.Workspace());
  V_Error error;
  const V_SqlStatement statement = factory.CreateStandardProduktUebersichtListeCommand(request.get(), &error);
  sqlite3* raw = OpenRaw(db.File());
  sqlite3_stmt* same = PrepareSame(raw, statement);
  if (same == nullptr) state.SkipWithError("raw statement not prepared");
  SideBySide side(state);
  for (auto _ : state) {
    // The reply must give 10,000 as the list length and carry 50 rows, while the raw side decodes
    // the full 10,000.
    side.Run([&] { Page45(db.orvan, request.get(), kStandardProducts, state); },
             [&] {
               sqlite3_reset(same);
               Bind(same, statement.GetValues());
               if (static_cast<int>(Decode(same, state).size()) != kStandardProducts) state.SkipWithError("raw rows");
             });
  }
  side.Report();
  sqlite3_finalize(same);
  sqlite3_close_v2(raw);
}

}  // namespace

// Both arguments run over 0 to 2, which gives nine combinations. Each loop pass runs both sides,
// so manual time is needed: the library then reports the time handed to it and not that of the
// whole pass.
BENCHMARK(Page45_Cached)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->ArgNames({"size", "at"})
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// The pass count is fixed at 10 because one pass reads the 100,000 rows twice, once on each side.
BENCHMARK(Page45_Reload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Page45_StandardProdukte)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
