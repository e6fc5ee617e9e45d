#include "dbl/VSqlDialect.h"

#include <gtest/gtest.h>

#include <memory>

#include "dbl/IDataBase.h"

namespace {

const V_SqlDialect& Dialect() {
  static std::unique_ptr<IDataBase> db(VCreateDataBase());
  return db->GetSqlDialect();
}

}  // namespace

TEST(VSqlDialect, DropsExactlyTheDboQualifier) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"DROP VIEW  \"dbo\".\"GLAS_GLASPRODUKTUEBERSICHT\" ", "DROP VIEW  \"GLAS_GLASPRODUKTUEBERSICHT\" "},
      {"SELECT a FROM  \"dbo\".\"T\"  JOIN  \"dbo\".\"U\" ", "SELECT a FROM  \"T\"  JOIN  \"U\" "},
      {"SELECT '\"dbo\".x' FROM \"dbo\".\"T\"", "SELECT '\"dbo\".x' FROM \"T\""},
      {"SELECT 'it''s \"dbo\".' , \"dbo\".\"T\".a FROM t", "SELECT 'it''s \"dbo\".' , \"T\".a FROM t"},
      {"SELECT \"my\"\"dbo\".x", "SELECT \"my\"\"dbo\".x"},
      {"SELECT \"DBO\".\"T\", \"dbo\" . \"T\", \"dbo\"x", "SELECT \"DBO\".\"T\", \"dbo\" . \"T\", \"dbo\"x"},
      {"SELECT 1 -- \"dbo\".\"T\"\nFROM \"dbo\".\"T\"", "SELECT 1 -- \"dbo\".\"T\"\nFROM \"T\""},
      {"SELECT /* \"dbo\".\"T\" */ 1", "SELECT /* \"dbo\".\"T\" */ 1"},
      {"SELECT [\"dbo\".] FROM `\"dbo\".`", "SELECT [\"dbo\".] FROM `\"dbo\".`"},
      {"SELECT 'unterminated \"dbo\".", "SELECT 'unterminated \"dbo\"."},
      {"", ""},
  };
  for (const Case& k : cases) EXPECT_EQ(Dialect().PrepareText(k.in), k.out) << k.in;
}

TEST(VSqlDialect, QuotesNamesAndQualifiesWithDbo) {
  EXPECT_EQ(Dialect().QuoteIdentifier(L"A\"B"), V_LStringW(L"\"A\"\"B\""));
  EXPECT_EQ(Dialect().QualifiedName(L"", L"GLAS_GLAS"), V_LStringW(L" \"dbo\".\"GLAS_GLAS\" "));
  EXPECT_EQ(Dialect().PhysicalIndexName(L"GLAS_BESCHICHTUNG", L"INDEX_GBS_IDLIEFERANT_ASC"),
            V_LStringW(L"GLAS_BESCHICHTUNG__INDEX_GBS_IDLIEFERANT_ASC"));
}
