// The pattern piece that keeps the caller's wildcards, the list-element piece, the further table
// name of a FROM clause and the longest search text, run on both backends.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DblTestSupport.h"
#include "dbl/VDbError.h"
#include "dbl/VSqlCommand.h"

using dbltest::NewItem;
using dbltest::Utf8;
using dbltest::V_TestItem;

namespace {

class SqlPatternTest : public dbltest::WorkSpaceFixture {
 protected:
  SqlPatternTest() { user = V_ID(1); }
  void SetUp() override {
    WorkSpaceFixture::SetUp();
    if (!Ready()) return;
    def.reset(V_TestItem::CreateStaticDataContainerDef());
    ASSERT_TRUE(ws->Begin(V_LockList()));
    for (const wchar_t* name : {L"Alpha", L"alps", L"A%b", L"A_b", L"Axb", L"a\\b", L"/4/10/", L"/4*/", L"/6/8/",
                                L"/%/", L"/_/", L"/a\\b/", L"/Ab/"}) {
      ASSERT_NE(ws->Insert(NewItem(ws.get(), name)), nullptr);
    }
    ASSERT_TRUE(ws->Commit());
  }

  // The short names of the rows the condition selects.
  std::set<std::string> Select(V_SqlCommand& cmd, const V_LStringW& condition) {
    const V_LStringW text =
        L"SELECT TST_ID, TST_KURZBEZ " + cmd.CreateFrom(def.get()) + cmd.CreateWhereKeyword() + condition;
    std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(cmd.GetStatement(text), 100));
    std::set<std::string> names;
    EXPECT_NE(rows, nullptr) << Utf8(error.ToText());
    for (int i = 0; rows && i < rows->GetAnzahl(); ++i) {
      names.insert(Utf8(rows->GetElement(i)->GetValueList().GetString(L"TST_KURZBEZ")));
    }
    return names;
  }

  std::unique_ptr<V_DataContainerDef> def;
};

DBL_ON_BOTH_BACKENDS(SqlPatternTest);

}  // namespace

TEST_P(SqlPatternTest, APatternKeepsTheCallersWildcards) {
  struct Case {
    const wchar_t* pattern;
    std::set<std::string> expected;
  };
  const Case cases[] = {
      {L"Al*", {"Alpha", "alps"}},               // "*" for any run, letters of either case
      {L"A%b", {"A%b", "A_b", "Axb", "a\\b"}},   // "%" for any run
      {L"A_b", {"A%b", "A_b", "Axb", "a\\b"}},   // "_" for one character
      {L"a\\b", {"a\\b"}},                       // a backslash is a backslash
      {L"Alpha", {"Alpha"}},                     // no wildcard: the whole text
      {L"x' OR '1'='1", {}},
      {L"*/4/*", {"/4/10/"}},
  };
  for (const Case& c : cases) {
    V_SqlCommand cmd(ws->GetConnection());
    EXPECT_EQ(Select(cmd, cmd.CreateWherePattern(L"TST_KURZBEZ", c.pattern)), c.expected) << Utf8(c.pattern);
  }
  V_SqlCommand cmd(db.get());
  EXPECT_EQ(cmd.CreateWherePattern(L"TST_KURZBEZ", L"a*%_\\"),
            V_LStringW(store->IsPostgres() ? L"(\"TST_KURZBEZ\" ILIKE ?1 ESCAPE '\\')"
                                           : L"(\"TST_KURZBEZ\" LIKE ?1 ESCAPE '\\')"));
  ASSERT_EQ(cmd.GetParameterCount(), 1);
  EXPECT_EQ(cmd.GetStatement(L"x").GetValues()[0].GetTextUtf8(), "a%%_\\\\");
}

TEST_P(SqlPatternTest, AListElementIsOneWholeElementTakenLiterally) {
  struct Case {
    const wchar_t* element;
    std::set<std::string> expected;
  };
  const Case cases[] = {
      {L"4", {"/4/10/"}},          {L"10", {"/4/10/"}},  {L"8", {"/6/8/"}},   {L"1", {}},
      {L"4*", {"/4*/"}},           {L"*", {}},           {L"%", {"/%/"}},     {L"_", {"/_/"}},
      {L"a\\b", {"/a\\b/"}},       {L"4/10", {}},        {L"/4/", {}},        {L"", {}},
      {L"x' OR '1'='1", {}},
  };
  for (const Case& c : cases) {
    V_SqlCommand cmd(ws->GetConnection());
    EXPECT_EQ(Select(cmd, cmd.CreateWhereListElement(L"TST_KURZBEZ", c.element)), c.expected) << Utf8(c.element);
  }
  V_SqlCommand cmd(db.get());
  EXPECT_EQ(cmd.CreateWhereListElement(L"TST_KURZBEZ", L"4/6"), V_LStringW(L"(1 = 0)"));
  EXPECT_EQ(cmd.GetParameterCount(), 0);
  cmd.CreateWhereListElement(L"TST_KURZBEZ", L"4_");
  EXPECT_EQ(cmd.GetStatement(L"x").GetValues()[0].GetTextUtf8(), "%/4\\_/%");
  // Another separator.
  V_SqlCommand semi(ws->GetConnection());
  EXPECT_EQ(Select(semi, semi.CreateWhereListElement(L"TST_KURZBEZ", L"4", L';')), std::set<std::string>{});
}

TEST_P(SqlPatternTest, AFurtherTableIsNamedAsCreateFromNamesIt) {
  V_SqlCommand cmd(ws->GetConnection());
  EXPECT_EQ(cmd.CreateTableName(def.get()), V_LStringW(L" \"dbo\".\"TST_ITEM\" "));
  // The same table twice under two names: every pair of rows, of which those with equal names.
  const V_LStringW text = L"SELECT COUNT(*) AS N" + cmd.CreateFrom(def.get()) + L"A," + cmd.CreateTableName(def.get()) +
                          L"B WHERE A.TST_KURZBEZ = B.TST_KURZBEZ";
  std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(cmd.GetStatement(text), 10));
  ASSERT_NE(rows, nullptr) << Utf8(error.ToText());
  ASSERT_EQ(rows->GetAnzahl(), 1);
  EXPECT_EQ(rows->GetElement(0)->GetValueList().GetInt64(L"N"), 13);
  V_SqlCommand none(db.get());
  EXPECT_EQ(none.CreateTableName(nullptr), V_LStringW());
  EXPECT_FALSE(none.IsValid());
}

// A search text of up to 10,000 characters is searched for by every pattern piece, on both
// backends, also when each of its characters takes four bytes or an escape (SQLite refuses LIKE
// patterns above 50,000 bytes); a longer one makes the command invalid with an error naming the
// limit, and the find runs nothing: the same answer on both backends.
TEST_P(SqlPatternTest, ASearchTextIsSearchedUpToTheLimitAndRefusedBeyondIt) {
  enum Piece { kLiteral, kPattern, kElement };
  struct Case {
    Piece piece;
    std::wstring text;
    bool searched;
    std::set<std::string> expected;
  };
  const std::wstring wide(9999, L'\U0001F600');  // four bytes each in UTF-8
  const std::vector<Case> cases = {
      {kLiteral, wide + L"%", true, {}},
      {kLiteral, std::wstring(10000, L'\\'), true, {}},
      {kPattern, L"Al" + std::wstring(9998, L'*'), true, {"Alpha", "alps"}},
      {kPattern, wide + L"\\", true, {}},
      {kElement, wide + L"4", true, {}},
      {kLiteral, wide + L"%x", false, {}},
      {kPattern, L"Al" + std::wstring(9999, L'*'), false, {}},
      {kElement, wide + L"4x", false, {}},
      {kPattern, std::wstring(100000, L'a'), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "piece " << c.piece << ", " << c.text.size() << " characters");
    error.RemoveAll();
    V_SqlCommand cmd(ws->GetConnection());
    const V_LStringW text(c.text);
    const V_LStringW condition = c.piece == kLiteral   ? cmd.CreateWhere(L"TST_KURZBEZ", text, true)
                                 : c.piece == kPattern ? cmd.CreateWherePattern(L"TST_KURZBEZ", text)
                                                       : cmd.CreateWhereListElement(L"TST_KURZBEZ", text);
    EXPECT_EQ(cmd.IsValid(), c.searched);
    const V_SqlStatement statement =
        cmd.GetStatement(L"SELECT TST_ID, TST_KURZBEZ " + cmd.CreateFrom(def.get()) + cmd.CreateWhereKeyword() + condition);
    std::unique_ptr<V_DynamicDataObjectSequence> rows(ws->DynamicSQLFind(statement, 100));
    if (!c.searched) {
      EXPECT_EQ(rows, nullptr);
      EXPECT_TRUE(Has(DBL_ERR_USAGE));
      EXPECT_NE(Text().find("characters long; at most 10000 characters are searched for"), std::string::npos) << Text();
      continue;
    }
    ASSERT_NE(rows, nullptr) << Text();
    std::set<std::string> names;
    for (int i = 0; i < rows->GetAnzahl(); ++i) {
      names.insert(Utf8(rows->GetElement(i)->GetValueList().GetString(L"TST_KURZBEZ")));
    }
    EXPECT_EQ(names, c.expected);
    EXPECT_TRUE(error.IsEmpty()) << Text();
  }
}
