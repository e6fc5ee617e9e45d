// Helpers of the business-object tests: the golden shape of a class (written from the class's
// documentation, never read from the class), sample rows and items built from that shape, row
// comparison, an error capture and a real SQLite database in a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/PgTestDatabase.h"
#include "dbl/IDataBase.h"
#include "dbl/IStorable.h"
#include "dbl/VDataContainer.h"
#include "dbl/VWorkSpace.h"
#include "fnd/VArchive.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/XValues.h"

// ---------------------------------------------------------------------------------------------------
// The golden shape of a class.

struct GoldenColumn {
  const wchar_t* name;
  AT_DataType type;
  int width;  // strings
  bool allowsNull;
  char onEmpty;  // what SetEmpty leaves: 'N' null, 'K' kept, 'E' an empty value, '-' a storable column
  // The values a row's sample may hold where a column holds only some: Int32 columns take one of
  // `numbers` by seed, string columns `text`; rowType is the type of the value in a row when it is
  // not the column's (a yes/no held in an int column). Empty: any value of the type.
  std::vector<int> numbers = {};
  const wchar_t* text = nullptr;
  AT_DataType rowType = AT_Unknown;

  AT_DataType RowType() const { return rowType != AT_Unknown ? rowType : type; }
};

struct GoldenIndex {
  const wchar_t* name;
  const wchar_t* column;
  bool unique;
  bool ascending;
};

// A key's type is AT_Unknown for a sub-item.
struct GoldenKey {
  const wchar_t* key;
  AT_DataType type;
  // A sample item's value where the class maps or derives the key: the number of an Int32 or Bool
  // key (Bool: not 0), the text of a String key, the content of a sub-item (written by its PaneCore
  // object). ownRule: the key's value is derived from a field its class shares with another key.
  int number = 3;
  const wchar_t* text = nullptr;
  void (*subItem)(V_ExchangeItemClass&) = nullptr;
  bool ownRule = false;

  bool IsSubItem() const { return type == AT_Unknown; }
  // What the key holds, as a report names it.
  std::wstring TypeName() const { return IsSubItem() ? L"an item" : std::wstring(AT_DataTypeName(type)); }
};

struct GoldenColName {
  V_LStringW (*get)();
  const wchar_t* name;
};

struct Golden {
  const wchar_t* className;
  const wchar_t* tableName;
  int tableVersion;
  std::vector<GoldenColumn> columns;  // all of them, the three storable ones first
  std::vector<GoldenIndex> indexes;
  const wchar_t* markedColumn;  // null: no column carries a context
  bool needClassName;
  int exchangeVersion;          // 0: the class exchanges nothing of its own
  std::vector<GoldenKey> keys;  // writing order of a full export, "kid" first
  std::vector<const wchar_t*> shortKeys;
  const wchar_t* invalidReadMessage;
  const wchar_t* invalidWriteMessage;
  const char* sourceName;
  bool minMapSize100;
  bool hasDataObject;
  std::vector<GoldenColName> colNames;
  bool isView = false;  // a view: its definition is marked, its data object is kept when a row is read
  // False: reading an item does not empty the row first, so a missing or null key keeps its field.
  bool readCallsSetEmpty = true;

  int ColumnIndex(const wchar_t* name) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (V_LStringW(columns[i].name) == name) return static_cast<int>(i);
    }
    return -1;
  }
};

// Specialised per class in BoGolden.h.
template <class BO>
const Golden& GoldenOf();

// ---------------------------------------------------------------------------------------------------
// Values.

inline V_ArchiveRef MakeArchive(std::vector<std::uint8_t> bytes) {
  return V_ArchiveRef(new V_Archive(std::move(bytes)));
}

// A text of exactly width characters (one of them outside ASCII), different per seed.
inline V_LStringW SampleText(int width, int seed) {
  std::wstring text;
  for (int i = 0; i < width; ++i) text += i == 0 ? L'\u00C4' : static_cast<wchar_t>(L'a' + (seed + i) % 26);
  return text;
}

// A non-null value of the type, different per seed. The caller owns it.
inline std::unique_ptr<X_DataType> SampleValue(AT_DataType type, int width, int seed) {
  switch (type) {
    case AT_Kid: return std::make_unique<X_Id>(V_ID(1000 + seed));
    case AT_DateTime: return std::make_unique<X_DateTime>(V_DateTime(2024, 3, 1 + seed % 27, 10, seed % 60, 7, 250));
    case AT_String: return std::make_unique<X_String>(SampleText(width > 0 ? width : 12, seed));
    case AT_Int32: return std::make_unique<X_Int32>(2 + seed);
    case AT_Double: return std::make_unique<X_Double>(1.5 + seed);
    case AT_Currency: return std::make_unique<X_Currency>(V_Currency::FromUnits(12345 + seed));
    case AT_Blob: return std::make_unique<X_Blob>(MakeArchive({0x47, 0x11, static_cast<std::uint8_t>(seed), 0}));
    case AT_Bool: return std::make_unique<X_Bool>(true);
    default: return nullptr;
  }
}

// A sample value of the column, different per seed, one the column may hold.
inline std::unique_ptr<X_DataType> SampleColumnValue(const GoldenColumn& column, int seed) {
  if (!column.numbers.empty()) {
    const int number = column.numbers[static_cast<std::size_t>(seed) % column.numbers.size()];
    if (column.RowType() == AT_Bool) return std::make_unique<X_Bool>(number != 0);
    return std::make_unique<X_Int32>(number);
  }
  if (column.text != nullptr) return std::make_unique<X_String>(V_LStringW(column.text));
  return SampleValue(column.RowType(), column.width, seed);
}

// A row of the class's table with a sample value in every column.
inline std::unique_ptr<V_DataContainer> SampleRow(const Golden& g, int seed) {
  auto row = std::make_unique<V_DataContainer>(g.tableName);
  for (std::size_t i = 0; i < g.columns.size(); ++i) {
    row->AddValue(*SampleColumnValue(g.columns[i], seed + static_cast<int>(i)));
  }
  return row;
}

inline std::unique_ptr<V_DataContainer> RowOf(const IStorable& bo) {
  auto row = std::make_unique<V_DataContainer>();
  bo.ToDataContainer(row.get());
  return row;
}

inline std::unique_ptr<X_DataType> FieldOf(const V_DataContainer& row, int i) {
  return std::unique_ptr<X_DataType>(row.CreateValue(i));
}

// Fields from..end of two rows hold equal values (type and nullness included).
inline void ExpectSameFields(const V_DataContainer& expected, const V_DataContainer& actual, int from = 0) {
  ASSERT_EQ(expected.GetCount(), actual.GetCount());
  for (int i = from; i < expected.GetCount(); ++i) {
    auto e = FieldOf(expected, i);
    auto a = FieldOf(actual, i);
    ASSERT_TRUE(e && a) << "field " << i;
    EXPECT_TRUE(e->Equals(*a)) << "field " << i << ": expected \"" << e->ToString().ToUtf8() << "\" (type "
                               << e->GetDataType() << (e->IsNull() ? ", null" : "") << "), got \""
                               << a->ToString().ToUtf8() << "\" (type " << a->GetDataType()
                               << (a->IsNull() ? ", null" : "") << ")";
  }
}

// An exchange value (or sub-item) of the key's type, as a host would send it; Int32 values are the
// key's number (3, a standard-layout number that most mappings keep).
inline V_ExchangeItem* SampleExchangeValue(const GoldenKey& key, int seed) {
  if (key.IsSubItem()) {
    auto* sub = new V_ExchangeItemClass(key.key);
    if (key.subItem != nullptr) key.subItem(*sub);
    return sub;
  }
  if (key.type == AT_Int32) return new V_ExchangeValue(key.key, X_Int32(key.number));
  if (key.type == AT_Bool) return new V_ExchangeValue(key.key, X_Bool(key.number != 0));
  if (key.type == AT_String) {
    return new V_ExchangeValue(key.key, X_String(key.text != nullptr ? V_LStringW(key.text) : SampleText(8, seed)));
  }
  return new V_ExchangeValue(key.key, *SampleValue(key.type, 0, seed));
}

// An item of the given version with a sample value for every key of the list.
inline std::unique_ptr<V_ExchangeItemClass> SampleItem(const std::vector<GoldenKey>& keys, int version, int seed = 1) {
  auto item = std::make_unique<V_ExchangeItemClass>(L"bo");
  item->AddVersionEntry(version);
  for (std::size_t i = 0; i < keys.size(); ++i) item->AddItem(SampleExchangeValue(keys[i], seed + static_cast<int>(i)));
  return item;
}

// An item of the version holding only "kid" and "kurzbez".
inline std::unique_ptr<V_ExchangeItemClass> KidItem(int version, V_ID kid, const wchar_t* kurzBez) {
  auto item = std::make_unique<V_ExchangeItemClass>(L"bo");
  item->AddVersionEntry(version);
  item->AddValue(L"kid", X_Id(kid));
  item->AddValue(L"kurzbez", X_String(kurzBez));
  return item;
}

inline std::vector<std::wstring> ChildNames(const V_ExchangeItemClass& item) {
  std::vector<std::wstring> names;
  for (int i = 0; i < item.GetCount(); ++i) names.push_back(std::wstring(item.GetAt(i)->GetName().view()));
  return names;
}

inline std::vector<std::wstring> KeyNames(const std::vector<GoldenKey>& keys) {
  std::vector<std::wstring> names;
  for (const auto& k : keys) names.emplace_back(k.key);
  return names;
}

// ---------------------------------------------------------------------------------------------------
// Errors.

// Makes a fresh V_Error the active error handler while it lives.
class ErrorCapture {
 public:
  ErrorCapture() : m_cookie(&m_error) {}
  std::size_t Count() const { return m_error.GetCount(); }
  const V_Error& Error() const { return m_error; }
  std::wstring Text() const { return std::wstring(m_error.ToText().view()); }
  bool Has(const wchar_t* text) const { return Text().find(text) != std::wstring::npos; }

 private:
  V_Error m_error;
  V_ErrorHandlerCookie m_cookie;
};

// ---------------------------------------------------------------------------------------------------
// A real database with one workspace connected to it: an SQLite file in a temporary folder, or with
// backend "postgres" a database of its own on the PostgreSQL test server (ORVAN_TEST_PG).

class TempDatabase {
 public:
  explicit TempDatabase(const std::string& backend = "sqlite") {
    static std::atomic<int> counter{0};
    m_folder = std::filesystem::temp_directory_path() /
               ("orvan_bo_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(m_folder);
    m_db.reset(VCreateDataBase());
    V_LStringW file = V_LStringW::FromUtf8((m_folder / "bo.db").string());
    const V_LStringW folder = V_LStringW::FromUtf8(m_folder.string());
    if (backend == "postgres") {
      m_server = std::make_unique<orvantest::PgTestDatabase>("orvan_bo");
      file = V_LStringW::FromUtf8(m_server->ConnInfo());
    }
    m_open = !file.IsEmpty() && m_db->Open(file, folder, L"", true);
    if (m_open) m_connected = m_workSpace.ConnectTo(m_db.get());
    m_workSpace.SetCurUser(V_ID(77));
  }
  ~TempDatabase() {
    m_workSpace.DisConnect();
    if (m_db) m_db->Close();
    m_db.reset();
    m_server.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;

  bool IsReady() const { return m_open && m_connected; }
  IDataBase& DataBase() { return *m_db; }
  V_WorkSpace& WorkSpace() { return m_workSpace; }

  // Inserts the object (the workspace takes it over) in a transaction of its own.
  bool InsertAndCommit(IStorable* object) {
    if (!m_workSpace.Begin(V_LockList())) return false;
    if (m_workSpace.Insert(object) == nullptr) {
      m_workSpace.Rollback();
      return false;
    }
    return m_workSpace.Commit();
  }

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<orvantest::PgTestDatabase> m_server;  // on PostgreSQL
  std::unique_ptr<IDataBase> m_db;                      // owned
  V_WorkSpace m_workSpace;                              // declared after m_db: disconnected before the database dies
  bool m_open = false;
  bool m_connected = false;
};
