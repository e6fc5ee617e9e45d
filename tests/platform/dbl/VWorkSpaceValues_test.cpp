// Values at their edges through the database and back on every read path: an empty blob that is not
// null, a number 0 that is not null, and the characters where their encoded lengths change.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DblTestSupport.h"

using dbltest::NewItem;
using dbltest::V_TestItem;

namespace {

// Holds what both halves of a round trip need: Store() writes the rows in one transaction, and
// Paths() lists the ways to read one of them back. Each test stores its cases once, checks the raw
// table, then runs every path on a fresh workspace, so that no object mapped by an earlier read
// can answer in place of the database.
class StoredValues : public dbltest::WorkSpaceFixture {
 protected:
  // What a read answered, kept while its value is looked at.
  struct Keep {
    // Path::read answers a bare pointer into the object it read. Find and FindAndReload leave that
    // object with the workspace, while the other four paths hand it over or build it themselves
    // and park it here. So the Keep must live as long as the value is looked at.
    std::unique_ptr<V_TestItem> item;
    std::unique_ptr<IStorableSequenz> list;
    std::unique_ptr<V_DynamicDataObjectSequence> rows;
  };
  // The ways an item comes back from the database: each answers the value of a column of the row
  // with that kid (nullptr when it did not come back).
  struct Path {
    const char* name;
    std::function<const X_DataType*(IWorkSpace&, const V_ID&, const wchar_t* column, Keep&)> read;
  };

  // A null item passes through as nullptr, so the callers need not check their casts. Every name
  // that isn't listed answers kurzBez, which means a test of a further column needs a branch of
  // its own here first.
  static const X_DataType* Column(V_TestItem* item, const wchar_t* column) {
    if (item == nullptr) return nullptr;
    const std::wstring name(column);
    if (name == L"TST_BLOB") return &item->blob;
    if (name == L"TST_WERT") return &item->wert;
    if (name == L"TST_PREIS") return &item->preis;
    if (name == L"TST_AKTIV") return &item->aktiv;
    return &item->kurzBez;
  }

  // The helper lambdas are captured by value because the returned functions outlive this call; a
  // capture by reference would dangle.
  static std::vector<Path> Paths() {
    auto byKid = [](const V_ID& kid) {
      V_TestItem probe;
      probe.SetKid(kid);
      return probe;
    };
    // The kid travels as the bound value ?1 and not as part of the text. SQLFind and
    // DynamicSQLFind run the same statement, so they differ only in what they make of the row.
    auto select = [](const V_ID& kid) {
      V_SqlStatement s(L"SELECT * FROM  \"dbo\".\"TST_ITEM\"  WHERE TST_ID = ?1");
      s.AddValue(V_SqlValue::Integer(kid.GetValue()));
      return s;
    };
    return {
        {"Find",
         [=](IWorkSpace& w, const V_ID& kid, const wchar_t* column, Keep&) {
           V_TestItem probe = byKid(kid);
           return Column(dynamic_cast<V_TestItem*>(w.Find(&probe)), column);
         }},
        {"FindAndReload",
         [=](IWorkSpace& w, const V_ID& kid, const wchar_t* column, Keep&) {
           V_TestItem probe = byKid(kid);
           return Column(dynamic_cast<V_TestItem*>(w.FindAndReload(&probe)), column);
         }},
        {"Reload",
         [=](IWorkSpace& w, const V_ID& kid, const wchar_t* column, Keep& keep) {
           // The object starts with a wrong text and a one-byte blob, so a Reload that left a
           // column untouched would show: the row with a null blob would still answer the byte 7.
           keep.item = std::make_unique<V_TestItem>(kid, &w);
           keep.item->kurzBez = L"stale";
           keep.item->blob = V_ArchiveRef(std::make_shared<V_Archive>(std::vector<std::uint8_t>{7}));
           return w.Reload(keep.item.get()) ? Column(keep.item.get(), column) : nullptr;
         }},
        {"MultiFind",
         [=](IWorkSpace& w, const V_ID& kid, const wchar_t* column, Keep& keep) {
           V_TestItem probe = byKid(kid);
           keep.list.reset(w.MultiFind(&probe));
           // The cast gives this return the same type as the one below. A lambda without a
           // declared return type must deduce one type from all its returns, and a plain nullptr
           // has its own.
           if (keep.list == nullptr || keep.list->GetAnzahl() != 1) return static_cast<const X_DataType*>(nullptr);
           return Column(dynamic_cast<V_TestItem*>(keep.list->GetElement(0)), column);
         }},
        {"SQLFind",
         [=](IWorkSpace& w, const V_ID& kid, const wchar_t* column, Keep& keep) {
           V_TestItem probe;
           keep.list.reset(w.SQLFind(&probe, select(kid)));
           if (keep.list == nullptr || keep.list->GetAnzahl() != 1) return static_cast<const X_DataType*>(nullptr);
           return Column(dynamic_cast<V_TestItem*>(keep.list->GetElement(0)), column);
         }},
        {"DynamicSQLFind",
         [=](IWorkSpace& w, const V_ID& kid, const wchar_t* column, Keep& keep) {
           keep.rows.reset(w.DynamicSQLFind(select(kid)));
           if (keep.rows == nullptr || keep.rows->GetAnzahl() != 1) return static_cast<const X_DataType*>(nullptr);
           // No V_TestItem is involved here: the type of the value is the one the read chose,
           // which is why the tests cast it and check the cast before they compare.
           return keep.rows->GetElement(0)->GetValueList().GetAt(column);
         }},
    };
  }

  // Stores the items in one transaction; answers their kids.
  std::vector<V_ID> Store(const std::vector<V_TestItem*>& items) {
    // The kids follow the order of the items, so kids[i] belongs to cases[i] in the tests. The
    // checks are EXPECT because gtest's ASSERT macros return without a value and can't stand in a
    // function that answers one.
    std::vector<V_ID> kids;
    EXPECT_TRUE(ws->Begin(V_LockList()));
    for (V_TestItem* item : items) {
      kids.push_back(item->GetKid());
      EXPECT_NE(ws->Insert(item), nullptr) << Text();
    }
    EXPECT_TRUE(ws->Commit());
    return kids;
  }
};

DBL_ON_BOTH_BACKENDS(StoredValues);

}  // namespace

TEST_P(StoredValues, AnEmptyBlobStaysEmptyAndNotNull) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // Tells the first two cases apart, as both have no bytes: true leaves the field unset, false
    // stores an archive of length 0.
    bool null;
    const char* storedType;  // typeof() in the SQLite file
  };
  const Case cases[] = {
      {"null", {}, true, "null"},
      {"empty, not null", {}, false, "blob"},
      {"two bytes", {0x00, 0xFF}, false, "blob"},
  };
  std::vector<V_TestItem*> items;
  for (const Case& k : cases) {
    // The case's name doubles as the short name; the longest, "empty, not null", has 15
    // characters.
    V_TestItem* item = NewItem(ws.get(), V_DbValueCodec::FromUtf8(k.what));
    if (!k.null) item->blob = V_ArchiveRef(std::make_shared<V_Archive>(k.bytes));
    items.push_back(item);
  }
  const std::vector<V_ID> kids = Store(items);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(k.what);
    const std::string where = " FROM TST_ITEM WHERE TST_ID = " + std::to_string(kids[i].GetValue());
    // The column is BYTEA on PostgreSQL: only null or not is left to see there.
    EXPECT_EQ(raw->Scalar(store->Pick("SELECT typeof(TST_BLOB)",
                                      "SELECT CASE WHEN TST_BLOB IS NULL THEN 'null' ELSE 'blob' END") +
                          where),
              k.storedType);
    // length() of NULL is NULL, which coalesce turns into -1. The three cases therefore read -1, 0
    // and 2, and an empty blob can't pass for a missing one.
    EXPECT_EQ(raw->Scalar("SELECT coalesce(length(TST_BLOB), -1)" + where),
              k.null ? "-1" : std::to_string(k.bytes.size()));
    for (const Path& path : Paths()) {
      SCOPED_TRACE(path.name);
      std::unique_ptr<IWorkSpace> fresh(ws->CreateCopy());
      Keep keep;
      const X_DataType* value = path.read(*fresh, kids[i], L"TST_BLOB", keep);
      ASSERT_NE(value, nullptr) << Text();
      const auto* blob = dynamic_cast<const X_Blob*>(value);
      ASSERT_NE(blob, nullptr) << "read as another type";
      // Null can show on two levels, as a null field or as a field whose archive reference is
      // null, and either counts.
      EXPECT_EQ(blob->IsNull() || blob->ToArchive().IsNull(), k.null);
      if (!k.null) {
        // The check above lets the test go on after a mismatch, so this one has to stop it before
        // the reference is followed.
        ASSERT_FALSE(blob->ToArchive().IsNull());
        EXPECT_EQ(blob->ToArchive()->Bytes(), k.bytes);
      }
    }
  }
}

TEST_P(StoredValues, CharactersAtTheEdgesOfTheirEncodingsRoundTrip) {
  // Each character with its UTF-8 bytes and its UTF-16LE code units (low byte first), in hex.
  struct Case {
    char32_t code;
    const char* utf8;
    const char* utf16le;
  };
  // The rows sit in pairs around a change of length: UTF-8 grows from one to two bytes after 0x7F,
  // to three after 0x7FF and to four after 0xFFFF, where UTF-16 also starts to need two units.
  // 0x10000 less 0x10000 leaves 0, so its units are D800 and DC00, written low byte first as
  // 00D800DC. 0xFF and 0x100 enclose the end of Latin-1.
  const Case cases[] = {
      {0x7F, "7F", "7F00"},
      {0x80, "C280", "8000"},
      {0xFF, "C3BF", "FF00"},
      {0x100, "C480", "0001"},
      {0x7FF, "DFBF", "FF07"},
      {0x800, "E0A080", "0008"},
      {0xFFFF, "EFBFBF", "FFFF"},
      {0x10000, "F0908080", "00D800DC"},
      {0x10FFFF, "F48FBFBF", "FFDBFFDF"},
  };
  auto hex = [](const std::string& bytes) {
    const std::uint8_t* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return dbltest::Utf8(V_HexEncoder::Encode(data, bytes.size()));
  };
  std::vector<V_TestItem*> items;
  for (const Case& k : cases) {
    // One wchar_t takes the whole character, which needs a wchar_t of 32 bits: in 16 bits 0x10000
    // would be cut to 0.
    const V_LStringW text(std::wstring(1, static_cast<wchar_t>(k.code)));
    SCOPED_TRACE(k.utf8);
    // The database's UTF-8, the runtime's UTF-8 and the UTF-16LE form, both ways.
    EXPECT_EQ(hex(V_DbValueCodec::ToUtf8(text)), k.utf8);
    EXPECT_EQ(V_DbValueCodec::FromUtf8(V_DbValueCodec::ToUtf8(text)), text);
    EXPECT_EQ(hex(text.ToUtf8()), k.utf8);
    EXPECT_EQ(V_LStringW::FromUtf8(text.ToUtf8()), text);
    EXPECT_EQ(dbltest::Utf8(V_HexEncoder::Encode(text)), k.utf16le);
    const std::vector<std::uint8_t> units = text.ToUtf16LE();
    EXPECT_EQ(V_LStringW::FromUtf16LE(units.data(), units.size()), text);
    // Between neighbours too, so that no length runs into the next character.
    const V_LStringW framed = V_LStringW(L"a") + text + V_LStringW(L"z");
    EXPECT_EQ(V_DbValueCodec::FromUtf8(V_DbValueCodec::ToUtf8(framed)), framed);
    const std::vector<std::uint8_t> framedUnits = framed.ToUtf16LE();
    EXPECT_EQ(V_LStringW::FromUtf16LE(framedUnits.data(), framedUnits.size()), framed);
    items.push_back(NewItem(ws.get(), framed));
  }
  const std::vector<V_ID> kids = Store(items);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(k.utf8);
    const V_LStringW framed =
        V_LStringW(L"a") + V_LStringW(std::wstring(1, static_cast<wchar_t>(k.code))) + V_LStringW(L"z");
    // Compares the stored bytes and not a decoded text: for 0x80 the row must hold 61C2807A.
    // PostgreSQL's encode() writes hex in small letters, hence the upper().
    EXPECT_EQ(raw->Scalar(std::string(store->Pick("SELECT hex(TST_KURZBEZ)",
                                                  "SELECT upper(encode(convert_to(TST_KURZBEZ, 'UTF8'), 'hex'))")) +
                          " FROM TST_ITEM WHERE TST_ID = " + std::to_string(kids[i].GetValue())),
              std::string("61") + k.utf8 + "7A");
    // length() counts characters here, so it stays 3 although the text with 0x10FFFF takes 1 + 4 +
    // 1 = 6 bytes.
    EXPECT_EQ(
        raw->Scalar("SELECT length(TST_KURZBEZ) FROM TST_ITEM WHERE TST_ID = " + std::to_string(kids[i].GetValue())),
        "3");
    for (const Path& path : Paths()) {
      SCOPED_TRACE(path.name);
      std::unique_ptr<IWorkSpace> fresh(ws->CreateCopy());
      Keep keep;
      const X_DataType* value = path.read(*fresh, kids[i], L"TST_KURZBEZ", keep);
      ASSERT_NE(value, nullptr) << Text();
      const auto* text = dynamic_cast<const X_String*>(value);
      ASSERT_NE(text, nullptr) << "read as another type";
      EXPECT_EQ(text->ToKString(), framed);
      EXPECT_EQ(text->ToKString().IsNarrow(), k.code < 0x100);  // Latin-1 texts are read one byte each
    }
    // And found by the value itself, held wide and held narrow.
    for (const V_LStringW& value : {framed, V_LStringW::FromUtf8(framed.ToUtf8())}) {
      V_TestItem probe;
      probe.kurzBez = value;
      std::unique_ptr<IStorableSequenz> found(ws->MultiFind(&probe));
      ASSERT_NE(found, nullptr);
      // The nine texts differ only in their middle character. A comparison that dropped or folded
      // it would answer several rows, and one that depended on how the text is held would answer
      // none.
      EXPECT_EQ(found->GetAnzahl(), 1);
    }
  }
}

// A stored 0 is a value, NULL is none: every read path keeps them apart in the number columns.
TEST_P(StoredValues, ZeroIsNotNullInTheNumberColumns) {
  struct Case {
    const char* what;
    bool null;  // TST_WERT and TST_PREIS left null, else 0; TST_AKTIV (not null) is 0 in both
  };
  const Case cases[] = {{"zero", false}, {"null", true}};
  std::vector<V_TestItem*> items;
  for (const Case& k : cases) {
    V_TestItem* item = NewItem(ws.get(), V_DbValueCodec::FromUtf8(k.what), 0);
    if (!k.null) {
      item->wert = 0.0;
      item->preis = V_Currency::FromUnits(0);
    }
    items.push_back(item);
  }
  const std::vector<V_ID> kids = Store(items);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(k.what);
    // The row counts only when both columns are NULL; the reads below then look at each column by
    // itself.
    EXPECT_EQ(raw->Scalar("SELECT count(*) FROM TST_ITEM WHERE TST_WERT IS NULL AND TST_PREIS IS NULL AND TST_ID = " +
                          std::to_string(kids[i].GetValue())),
              k.null ? "1" : "0");
    for (const Path& path : Paths()) {
      SCOPED_TRACE(path.name);
      // These need names of their own because the table below holds references to them, through
      // the common base X_DataType, and must not outlive them.
      const X_Double zeroReal(0.0);
      const X_Currency zeroUnits(V_Currency::FromUnits(0));
      const X_Int32 zeroInt(0);
      const struct {
        const wchar_t* column;
        const X_DataType& zero;
        bool nullable;
      } columns[] = {{L"TST_WERT", zeroReal, true}, {L"TST_PREIS", zeroUnits, true}, {L"TST_AKTIV", zeroInt, false}};
      for (const auto& c : columns) {
        SCOPED_TRACE(dbltest::Utf8(c.column));
        // A new workspace for each column and not just for each path, so that the second and third
        // column aren't answered from the object that the first read mapped.
        std::unique_ptr<IWorkSpace> fresh(ws->CreateCopy());
        Keep keep;
        const X_DataType* value = path.read(*fresh, kids[i], c.column, keep);
        ASSERT_NE(value, nullptr) << Text();
        // In the row "null" TST_AKTIV still holds 0, so it must read as a value there while its
        // two neighbours read as null.
        EXPECT_EQ(value->IsNull(), k.null && c.nullable);
        if (!value->IsNull()) {
          EXPECT_TRUE(value->Equals(c.zero)) << dbltest::Utf8(value->ToString());
        }
      }
    }
  }
}
