/*
 * Exercises the query side of the command builder: the text pieces, the values they collect and
 * the finds that run them. A piece returns only SQL text, while a value given to a condition or a
 * row limit stays in the command under a numbered marker; GetStatement then joins the finished
 * text with these values. Pieces and statement must therefore come from the same command object.
 * The fixture inserts the rows through the workspace, and the tests read them back through its SQL
 * finds on both backends.
 */
#include "dbl/VSqlCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "DblTestSupport.h"

using dbltest::NewItem;
using dbltest::RawDb;
using dbltest::TempDir;
using dbltest::Utf8;
using dbltest::V_TestItem;

namespace {

class SqlCommandTest : public dbltest::WorkSpaceFixture {
 protected:
  SqlCommandTest() { user = V_ID(1); }
  void SetUp() override {
    WorkSpaceFixture::SetUp();
    if (!Ready()) return;
    def.reset(V_TestItem::CreateStaticDataContainerDef());
    ASSERT_TRUE(ws->Begin(V_LockList()));
    struct Row {
      const wchar_t* name;
      std::int64_t supplier;
    };
    // Seven rows belong to supplier 1; the second Alpha, of supplier 2, shows whether the supplier
    // condition works. The names with a percent sign, underscore, backslash and quotes would be
    // missed or matched too widely if search texts were not escaped or not passed as parameters.
    const Row rows[] = {{L"Alpha", 1}, {L"alps", 1}, {L"Beta", 1},  {L"%off", 1},
                        {L"_x", 1},    {L"a\\b", 1}, {L"Alpha", 2}, {L"x' OR '1'='1", 1}};
    for (const Row& r : rows) {
      V_TestItem* item = NewItem(ws.get(), r.name);
      item->idLieferant = V_ID(r.supplier);
      ASSERT_NE(ws->Insert(item), nullptr);
    }
    ASSERT_TRUE(ws->Commit());
  }

  // The short names of supplier 1 that begin with `search`, as the short-name list asks for them.
  std::multiset<std::string> ShortNames(const V_LStringW& search, int limit = 100) {
    V_SqlCommand cmd(ws->GetConnection());
    // C++ does not fix the order in which the operands of + are evaluated, so the pieces may take
    // their numbers in any order. That does no harm, because each marker names its own value. Both
    // limit pieces are written, and a backend leaves the one it does not use empty.
    const V_LStringW text = cmd.CreateSelectKeyword() + cmd.CreateDistinctKeyword() + cmd.CreateTopKeyword(limit) +
                            L"TST_KURZBEZ, TST_ID " + cmd.CreateFrom(def.get()) + cmd.CreateWhereKeyword() +
                            cmd.CreateWhere(L"TST_IDLIEFERANT", V_ID(1)) + cmd.CreateAND() +
                            cmd.CreateWhere(L"TST_KURZBEZ", search + L"*", true) + cmd.CreateOrderByKeyword() +
                            L"TST_KURZBEZ" + cmd.CreateRowLimit(limit);
    std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(cmd.GetStatement(text), 100));
    // A multiset, so that a name found twice is noticed. DISTINCT does not merge equal names here,
    // since TST_ID is selected too.
    std::multiset<std::string> names;
    EXPECT_NE(rows, nullptr) << Utf8(error.ToText());
    // EXPECT_NE lets the function go on after a failure, so a null result has to be caught before
    // the loop.
    if (!rows) return names;
    for (int i = 0; i < rows->GetAnzahl(); ++i) {
      names.insert(Utf8(rows->GetElement(i)->GetValueList().GetString(L"TST_KURZBEZ")));
    }
    return names;
  }

  std::unique_ptr<V_DataContainerDef> def;
};

DBL_ON_BOTH_BACKENDS(SqlCommandTest);

}  // namespace

TEST_P(SqlCommandTest, PiecesCarryTheirBlanksAndValuesBecomeParameters) {
  V_SqlCommand cmd(db.get());
  EXPECT_EQ(cmd.CreateSelectKeyword(), V_LStringW(L"SELECT "));
  EXPECT_EQ(cmd.CreateDistinctKeyword(), V_LStringW(L"DISTINCT "));
  EXPECT_EQ(cmd.CreateWhereKeyword(), V_LStringW(L" WHERE "));
  EXPECT_EQ(cmd.CreateAND(), V_LStringW(L" AND "));
  EXPECT_EQ(cmd.CreateOrderByKeyword(), V_LStringW(L" ORDER BY "));
  EXPECT_EQ(cmd.CreateFrom(def.get()), V_LStringW(L" FROM  \"dbo\".\"TST_ITEM\" "));
  EXPECT_EQ(cmd.CreateMaxField(L"TST_MODDATE", L"Timestamp"), V_LStringW(L"MAX(\"TST_MODDATE\") AS \"Timestamp\" "));
  // The last argument chooses between comparing the whole text (false) and a pattern (true).
  EXPECT_EQ(cmd.CreateWhere(L"TST_KURZBEZ", L"it's", false), V_LStringW(L"(\"TST_KURZBEZ\" = ?1)"));
  // PostgreSQL's LIKE tells cases apart; its ILIKE matches as SQLite's LIKE does.
  EXPECT_EQ(cmd.CreateWhere(L"TST_KURZBEZ", L"a*", true),
            V_LStringW(store->IsPostgres() ? L"(\"TST_KURZBEZ\" ILIKE ?2 ESCAPE '\\')"
                                           : L"(\"TST_KURZBEZ\" LIKE ?2 ESCAPE '\\')"));
  EXPECT_EQ(cmd.CreateWhere(L"TST_ID", V_ID(5)), V_LStringW(L"(\"TST_ID\" = ?3)"));
  EXPECT_EQ(cmd.CreateTopKeyword(10), V_LStringW());
  // The limit is a parameter as well, the fourth after the two texts and the ID.
  EXPECT_EQ(cmd.CreateRowLimit(10), V_LStringW(L" LIMIT ?4 "));
  EXPECT_EQ(cmd.GetParameterCount(), 4);
  // The values do not depend on the text handed in, so any word will do here.
  const V_SqlStatement statement = cmd.GetStatement(L"text");
  ASSERT_EQ(statement.GetValues().size(), 4u);
  EXPECT_EQ(statement.GetValues()[0].GetTextUtf8(), "it's");  // the value as given, not quoted
  EXPECT_EQ(statement.GetValues()[1].GetTextUtf8(), "a%");
  EXPECT_EQ(statement.GetValues()[2].GetInteger(), 5);
  // The hint comes from CreateMaxField: it marks the aggregate as a date, a type that a bare MAX()
  // over SQLite's text column would not carry.
  ASSERT_EQ(statement.GetResultHints().size(), 1u);
  EXPECT_EQ(statement.GetResultHints()[0].second, AT_DateTime);
}

TEST_P(SqlCommandTest, ThePatternConditionMatchesBeginningsAndTakesTheRestLiterally) {
  struct Case {
    const wchar_t* search;
    std::multiset<std::string> expected;
  };
  // ShortNames appends a star to each search. "A*a" thus becomes the pattern A%a%, which fits
  // Alpha but not alps, and "%" becomes an escaped percent sign followed by a wildcard, which fits
  // only %off. The empty search leaves the wildcard alone and finds all seven names of supplier 1.
  const Case cases[] = {
      {L"Al", {"Alpha", "alps"}},  // letters compared without case, supplier 2 not selected
      {L"Alpha", {"Alpha"}},      {L"", {"%off", "Alpha", "Beta", "_x", "a\\b", "alps", "x' OR '1'='1"}},
      {L"%", {"%off"}},           {L"_", {"_x"}},
      {L"a\\", {"a\\b"}},         {L"x' OR '1'='1", {"x' OR '1'='1"}},
      {L"' OR 1=1 --", {}},       {L"A*a", {"Alpha"}},
  };
  for (const Case& k : cases) EXPECT_EQ(ShortNames(k.search), k.expected) << Utf8(k.search);
  EXPECT_EQ(ShortNames(L"", 2).size(), 2u);
  EXPECT_TRUE(error.IsEmpty()) << Utf8(error.ToText());
}

TEST_P(SqlCommandTest, PiecesMayBeJoinedInAnyOrder) {
  V_SqlCommand cmd(db.get());
  // The name takes ?1 and the supplier ?2, yet the text below puts the supplier first. Binding by
  // number instead of by position keeps each value with its column.
  const V_LStringW byName = cmd.CreateWhere(L"TST_KURZBEZ", L"Alpha", false);
  const V_LStringW bySupplier = cmd.CreateWhere(L"TST_IDLIEFERANT", V_ID(2));
  const V_LStringW text = L"SELECT TST_ID, TST_KURZBEZ " + cmd.CreateFrom(def.get()) + cmd.CreateWhereKeyword() +
                          bySupplier + cmd.CreateAND() + byName;
  V_TestItem example;
  std::unique_ptr<IStorableSequenz> list(ws->SQLFind(&example, cmd.GetStatement(text), 100, false));
  ASSERT_NE(list, nullptr) << Utf8(error.ToText());
  // Two rows are called Alpha, but just one of them belongs to supplier 2.
  ASSERT_EQ(list->GetAnzahl(), 1);
  EXPECT_EQ(static_cast<V_TestItem*>(list->GetElement(0))->kurzBez.ToKString(), V_LStringW(L"Alpha"));
}

TEST_P(SqlCommandTest, TheNewestStampIsTypedByItsColumn) {
  V_SqlCommand cmd(ws->GetConnection());
  const V_LStringW text =
      cmd.CreateSelectKeyword() + cmd.CreateMaxField(L"TST_MODDATE", L"Timestamp") + cmd.CreateFrom(def.get());
  std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(cmd.GetStatement(text), 20));
  ASSERT_NE(rows, nullptr) << Utf8(error.ToText());
  ASSERT_EQ(rows->GetAnzahl(), 1);
  const V_DateTime newest = rows->GetElement(0)->GetValueList().GetDateTime(L"Timestamp");
  ASSERT_TRUE(newest.IsValid());
  // Compared as text with the stored maximum, so a stamp that lost its milliseconds on the way
  // would fail.
  EXPECT_EQ(Utf8(newest.ToString()), raw->Scalar("SELECT max(TST_MODDATE) FROM TST_ITEM"));
}

TEST_P(SqlCommandTest, AnInvalidCommandRunsNothing) {
  V_SqlCommand cmd(db.get());
  // A missing definition makes the command invalid without stopping the caller, who can go on
  // joining pieces; the find then refuses the statement and reports an error.
  const V_LStringW text = L"SELECT TST_ID" + cmd.CreateFrom(nullptr);
  EXPECT_FALSE(cmd.IsValid());
  EXPECT_EQ(ws->DynamicSQLFind(cmd.GetStatement(text)), nullptr);
  EXPECT_FALSE(error.IsEmpty());
  V_SqlCommand unconnected(nullptr);  // no database: the standard pieces all the same
  EXPECT_EQ(unconnected.CreateFrom(def.get()), V_LStringW(L" FROM  \"dbo\".\"TST_ITEM\" "));
}
