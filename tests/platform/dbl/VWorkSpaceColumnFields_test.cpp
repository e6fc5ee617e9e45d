// Rows read straight into the fields an object offers give the same object as rows read through a
// data container: for every column kind, NULLs and values at their edges, on MultiFind and SQLFind;
// objects whose fields do not fit the table keep the container path.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DblTestSupport.h"

using dbltest::V_TestItem;

namespace {

// TST_ITEM's object offering its fields in column order; counts the rows it was handed that way.
class V_FieldItem : public V_TestItem {
 public:
  explicit V_FieldItem(IWorkSpace* ws = nullptr) : V_TestItem(ws) {}
  IStorable* Clone(IWorkSpace* ws) const override { return new V_FieldItem(ws); }
  bool GetColumnFields(const V_LStringW& tableName, std::vector<X_DataType*>& fields) override {
    if (tableName != GetTableName()) return false;
    fields.insert(fields.end(), {&m_kid, &m_modDate, &m_modUser, &kurzBez, &langBez, &aktiv, &wert, &preis,
                                 &idLieferant, &gueltigAb, &blob});
    if (dropLast) fields.pop_back();
    if (wrongKind) fields[5] = &wrongField;
    return true;
  }
  void ColumnFieldsRead() override { ++fieldRows; }

  static inline int fieldRows = 0;
  static inline bool dropLast = false;   // one field fewer than the table has columns
  static inline bool wrongKind = false;  // a text field for the integer column TST_AKTIV
  X_String wrongField;
};

// Every value of the item's row, as its nullable values, in column order.
std::vector<std::unique_ptr<X_DataType>> Values(const V_TestItem& item) {
  V_DataContainer c;
  item.ToDataContainer(&c);
  std::vector<std::unique_ptr<X_DataType>> values;
  for (int i = 0; i < c.GetCount(); ++i) values.emplace_back(c.CreateValue(i));
  return values;
}

// The item of that kid in the list, or null.
const V_TestItem* ByKid(IStorableSequenz& list, std::int64_t kid) {
  for (int r = 0; r < list.GetAnzahl(); ++r) {
    const auto* item = dynamic_cast<const V_TestItem*>(list.GetElement(r));
    if (item != nullptr && item->GetKid().GetValue() == kid) return item;
  }
  return nullptr;
}

std::string Show(const X_DataType& v) { return v.IsNull() ? "null" : "\"" + dbltest::Utf8(v.ToString()) + "\""; }

std::int64_t Ms(const char* text) {
  std::int64_t ms = 0;
  EXPECT_TRUE(V_DbValueCodec::ParseTimestamp(text, std::char_traits<char>::length(text), ms)) << text;
  return ms;
}

const char* const kNames[] = {"TST_ID",   "TST_MODDATE", "TST_MODUSER", "TST_KURZBEZ", "TST_LANGBEZ", "TST_AKTIV",
                              "TST_WERT", "TST_PREIS",   "TST_IDLIEFERANT", "TST_GUELTIGAB", "TST_BLOB"};

class ColumnFieldsTest : public dbltest::WorkSpaceFixture {
 protected:
  void SetUp() override {
    WorkSpaceFixture::SetUp();
    if (!Ready()) return;
    V_FieldItem::fieldRows = 0;
    V_FieldItem::dropLast = false;
    V_FieldItem::wrongKind = false;
    const std::string columns =
        "TST_ID, TST_MODDATE, TST_MODUSER, TST_KURZBEZ, TST_LANGBEZ, TST_AKTIV, TST_WERT, TST_PREIS, "
        "TST_IDLIEFERANT, TST_GUELTIGAB, TST_BLOB";
    const std::string emptyBlob = store->Pick("X''", "''::bytea");
    const std::string bytes = store->Pick("X'00FF10'", "'\\x00ff10'::bytea");
    // A text that is no UTF-8 only fits an SQLite file; the server takes a text beyond U+FFFF instead.
    const std::string odd = store->Pick("CAST(X'41C328FF42' AS TEXT)", "'A\xF0\x9F\x98\x80' || 'B'");
    const std::vector<std::string> rows = {
        // Every value set.
        "(11, '2026-01-02 03:04:05.678', 7, 'Alpha', 'lang ''text''', 1, 2.5, 12345, 99, "
        "'2025-12-31 23:59:59.999', " + bytes + ")",
        // Every column that may be NULL is.
        "(12, '2026-01-02 03:04:05.679', 7, 'Beta', NULL, 0, NULL, NULL, NULL, NULL, NULL)",
        // Zeros and empties that are not NULL.
        "(13, '0001-01-01 00:00:00.000', 0, '', '', 0, 0.0, 0, 0, '9999-12-31 23:59:59.999', " + emptyBlob + ")",
        // Extremes and characters where their encoded lengths change.
        "(14, '2024-02-29', -1, '\xC3\xA4\xE2\x82\xAC', " + odd +
            ", 2147483647, -1.5e300, -9223372036854775807, 9223372036854775807, '2026-06-30 12:30', NULL)",
        "(15, '2026-01-02 03:04:05.7', 7, 'x', NULL, -2147483648, 1e-300, 1, 1, '2026-06-30 12:30:01.12', NULL)",
    };
    for (const std::string& row : rows) {
      ASSERT_TRUE(raw->Exec("INSERT INTO TST_ITEM (" + columns + ") VALUES " + row)) << row;
    }
    if (!IsPostgres()) {
      // Date-time texts that do not parse read as NULL.
      ASSERT_TRUE(raw->Exec("INSERT INTO TST_ITEM (" + columns +
                            ") VALUES (16, 'not a time', 7, 'y', NULL, 7, 3, 4, 5, '2026-13-01 00:00', NULL)"));
    }
  }

  template <class Item>
  std::unique_ptr<IStorableSequenz> Multi() {
    Item probe;
    return std::unique_ptr<IStorableSequenz>(ws->MultiFind(&probe));
  }
  template <class Item>
  std::unique_ptr<IStorableSequenz> Sql(const wchar_t* select) {
    Item probe;
    return std::unique_ptr<IStorableSequenz>(ws->SQLFind(&probe, V_SqlStatement(select)));
  }

  // The two lists hold equal objects, row by row and value by value.
  void ExpectSame(IStorableSequenz* fromContainer, IStorableSequenz* fromFields) {
    ASSERT_NE(fromContainer, nullptr) << Text();
    ASSERT_NE(fromFields, nullptr) << Text();
    ASSERT_EQ(fromContainer->GetAnzahl(), fromFields->GetAnzahl());
    ASSERT_GE(fromContainer->GetAnzahl(), 5);
    for (int r = 0; r < fromContainer->GetAnzahl(); ++r) {
      const auto* a = dynamic_cast<const V_TestItem*>(fromContainer->GetElement(r));
      const auto* b = dynamic_cast<const V_TestItem*>(fromFields->GetElement(r));
      ASSERT_NE(a, nullptr);
      ASSERT_NE(b, nullptr);
      const auto va = Values(*a);
      const auto vb = Values(*b);
      ASSERT_EQ(va.size(), 11u);
      ASSERT_EQ(vb.size(), 11u);
      for (size_t i = 0; i < va.size(); ++i) {
        EXPECT_TRUE(va[i]->Equals(*vb[i])) << "row " << r << " " << kNames[i] << ": " << Show(*va[i]) << " vs "
                                            << Show(*vb[i]);
      }
    }
  }
};

DBL_ON_BOTH_BACKENDS(ColumnFieldsTest);

}  // namespace

TEST_P(ColumnFieldsTest, MultiFindAndSqlFindReadTheSameObjectsStraightIntoTheFields) {
  if (!Ready()) return;
  struct Case {
    const char* find;
    const wchar_t* query;  // SQLFind's; null: MultiFind
  };
  const Case cases[] = {
      {"MultiFind", nullptr},
      {"SQLFind, every column", L"SELECT * FROM \"dbo\".\"TST_ITEM\" ORDER BY TST_ID"},
      // Columns left out read as NULL; a column selected twice is read from its first place.
      {"SQLFind, some columns in another order",
       L"SELECT TST_BLOB, TST_WERT, TST_ID, TST_KURZBEZ, TST_WERT AS TST_PREIS, TST_KURZBEZ "
       L"FROM \"dbo\".\"TST_ITEM\" ORDER BY TST_ID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.find);
    V_FieldItem::fieldRows = 0;
    auto container = c.query == nullptr ? Multi<V_TestItem>() : Sql<V_TestItem>(c.query);
    EXPECT_EQ(V_FieldItem::fieldRows, 0);
    auto fields = c.query == nullptr ? Multi<V_FieldItem>() : Sql<V_FieldItem>(c.query);
    ExpectSame(container.get(), fields.get());
    EXPECT_EQ(V_FieldItem::fieldRows, fields ? fields->GetAnzahl() : -1) << "not every row was read into the fields";
  }
}

TEST_P(ColumnFieldsTest, TheEdgesComeBackAsStored) {
  if (!Ready()) return;
  auto list = Multi<V_FieldItem>();
  ASSERT_NE(list, nullptr) << Text();
  EXPECT_EQ(V_FieldItem::fieldRows, list->GetAnzahl());
  const V_TestItem empty;
  auto item = [&](std::int64_t kid) {
    const V_TestItem* found = ByKid(*list, kid);
    EXPECT_NE(found, nullptr) << kid;
    return found != nullptr ? found : &empty;
  };
  // NULLs are null; zeros and empties are values.
  for (const X_DataType* v : std::initializer_list<const X_DataType*>{
           &item(12)->langBez, &item(12)->wert, &item(12)->preis, &item(12)->idLieferant, &item(12)->gueltigAb,
           &item(12)->blob}) {
    EXPECT_TRUE(v->IsNull()) << dbltest::Utf8(v->ToString());
  }
  for (const X_DataType* v : std::initializer_list<const X_DataType*>{
           &item(13)->kurzBez, &item(13)->langBez, &item(13)->aktiv, &item(13)->wert, &item(13)->preis,
           &item(13)->idLieferant, &item(13)->gueltigAb, &item(13)->blob}) {
    EXPECT_FALSE(v->IsNull()) << dbltest::Utf8(v->ToString());
  }
  EXPECT_EQ(item(13)->kurzBez.Get(), L"");
  EXPECT_EQ(item(13)->blob.Get()->Bufsize(), 0u);
  EXPECT_EQ(item(11)->blob.Get()->Bufsize(), 3u);
  EXPECT_EQ(item(11)->langBez.Get(), L"lang 'text'");
  EXPECT_EQ(item(11)->preis.Get().GetUnits(), 12345);
  EXPECT_EQ(item(11)->wert.Get(), 2.5);
  EXPECT_EQ(item(11)->GetModUser().GetValue(), 7);
  EXPECT_EQ(item(11)->GetTimestamp().GetMilliseconds(), Ms("2026-01-02 03:04:05.678"));
  EXPECT_EQ(item(11)->gueltigAb.Get().GetMilliseconds(), Ms("2025-12-31 23:59:59.999"));
  EXPECT_EQ(item(13)->GetTimestamp().GetMilliseconds(), Ms("0001-01-01 00:00:00.000"));
  EXPECT_EQ(item(14)->GetTimestamp().GetMilliseconds(), Ms("2024-02-29 00:00:00.000"));
  EXPECT_EQ(item(15)->GetTimestamp().GetMilliseconds(), Ms("2026-01-02 03:04:05.700"));
  EXPECT_EQ(item(15)->gueltigAb.Get().GetMilliseconds(), Ms("2026-06-30 12:30:01.120"));
  EXPECT_EQ(item(14)->kurzBez.Get(), L"\u00E4\u20AC");
  EXPECT_EQ(item(14)->aktiv.Get(), 2147483647);
  EXPECT_EQ(item(15)->aktiv.Get(), -2147483647 - 1);
  EXPECT_EQ(item(14)->wert.Get(), -1.5e300);
  EXPECT_EQ(item(14)->preis.Get().GetUnits(), -9223372036854775807LL);
  EXPECT_EQ(item(14)->idLieferant.Get().GetValue(), 9223372036854775807LL);
  if (IsPostgres()) {
    EXPECT_EQ(item(14)->langBez.Get(), L"A\U0001F600B");
  } else {
    EXPECT_EQ(item(14)->langBez.Get(), L"A\uFFFD(\uFFFDB");  // malformed UTF-8: one U+FFFD per bad byte
    EXPECT_FALSE(item(16)->GetTimestamp().IsValid());        // times that do not parse
    EXPECT_TRUE(item(16)->gueltigAb.IsNull());
  }
}

TEST_P(ColumnFieldsTest, FieldsThatDoNotFitTheTableKeepTheContainerPath) {
  if (!Ready()) return;
  auto container = Multi<V_TestItem>();
  for (bool* misfit : {&V_FieldItem::dropLast, &V_FieldItem::wrongKind}) {
    *misfit = true;
    V_FieldItem::fieldRows = 0;
    auto fields = Multi<V_FieldItem>();
    ExpectSame(container.get(), fields.get());
    EXPECT_EQ(V_FieldItem::fieldRows, 0);
    *misfit = false;
  }
}

TEST_P(ColumnFieldsTest, MultiFindEachHandsEveryObjectWhollyReadInListOrder) {
  if (!Ready()) return;
  // Both read paths: straight into the fields, and through the container (fields that don't fit).
  for (bool misfit : {false, true}) {
    SCOPED_TRACE(misfit ? "container path" : "fields path");
    V_FieldItem::dropLast = misfit;
    std::vector<const IStorable*> handed;
    std::vector<std::vector<std::unique_ptr<X_DataType>>> seen;  // each object's values when it was handed
    auto found = [&](const IStorable& object) {
      handed.push_back(&object);
      seen.push_back(Values(dynamic_cast<const V_TestItem&>(object)));
    };
    V_FieldItem probe;
    std::unique_ptr<IStorableSequenz> list(ws->MultiFindEach(&probe, 100, false, found));
    ASSERT_NE(list, nullptr) << Text();
    ASSERT_EQ(handed.size(), static_cast<size_t>(list->GetAnzahl()));
    ASSERT_GE(handed.size(), 5u);
    for (int r = 0; r < list->GetAnzahl(); ++r) {
      EXPECT_EQ(handed[static_cast<size_t>(r)], list->GetElement(r)) << "row " << r;
      const auto now = Values(*dynamic_cast<const V_TestItem*>(list->GetElement(r)));
      ASSERT_EQ(now.size(), seen[static_cast<size_t>(r)].size());
      for (size_t i = 0; i < now.size(); ++i) {
        EXPECT_TRUE(now[i]->Equals(*seen[static_cast<size_t>(r)][i])) << "row " << r << " " << kNames[i];
      }
    }
  }
  V_FieldItem::dropLast = false;
}
