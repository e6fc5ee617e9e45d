/*
 * Checks how each backend's dialect rewrites SQL text before it runs, mostly with tables of input
 * and expected output. Callers write one common form, with "dbo" qualifiers, quoted names and ?N
 * markers, and PrepareText turns it into what the backend understands. SQLite loses the qualifier;
 * PostgreSQL gets lower-case names, $N markers and its own column catalogue. The functions that
 * produce names, markers and limits stay in the common form. The tests only compare strings and
 * run no SQL.
 */
#include "dbl/VSqlDialect.h"

#include <gtest/gtest.h>

#include <memory>

#include "dbl/IDataBase.h"
#include "dbl/VPostgresBackend.h"

namespace {

const V_SqlDialect& Dialect() {
  // The dialect is handed out by reference, so the database object it comes from is kept in a
  // static and outlives every test that uses it.
  static std::unique_ptr<IDataBase> db(VCreateDataBase());
  return db->GetSqlDialect();
}

}  // namespace

TEST(VSqlDialect, DropsExactlyTheDboQualifier) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Only the exact text "dbo" followed directly by a dot is removed. Literals, comments, bracketed
  // and backticked names are passed over, and a doubled quote does not end a name: "my""dbo" is
  // one name, not a qualifier. An unterminated literal runs to the end of the text and stays
  // whole.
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

// On PostgreSQL the column catalogue, named as the upgrade names it, runs as the library's view;
// the same words anywhere else (a literal, a quoted name, part of a longer name) stay as written.
TEST(VSqlDialect, PostgresRunsTheColumnCatalogueAsTheLibrarysView) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The unquoted words match in any case and with blanks around the dot, and nothing else in the
  // statement changes, as Table_Name shows. The quoted form is merely folded to lower case and so
  // does not become the library's view. COLUMNS2 and X_INFORMATION_SCHEMA check that both ends of
  // the name are respected.
  const Case cases[] = {
      {"SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'X'",
       "SELECT COLUMN_NAME FROM orvan_catalogue.columns WHERE TABLE_NAME = 'X'"},
      {"SELECT COLUMN_NAME FROM Information_Schema.Columns WHERE Table_Name = 'X'",
       "SELECT COLUMN_NAME FROM orvan_catalogue.columns WHERE Table_Name = 'X'"},
      {"SELECT 1 FROM information_schema . columns c", "SELECT 1 FROM orvan_catalogue.columns c"},
      {"SELECT 'INFORMATION_SCHEMA.COLUMNS'", "SELECT 'INFORMATION_SCHEMA.COLUMNS'"},
      {"SELECT 1 FROM \"INFORMATION_SCHEMA\".\"COLUMNS\"", "SELECT 1 FROM \"information_schema\".\"columns\""},
      {"SELECT 1 FROM INFORMATION_SCHEMA.COLUMNS2", "SELECT 1 FROM INFORMATION_SCHEMA.COLUMNS2"},
      {"SELECT 1 FROM X_INFORMATION_SCHEMA.COLUMNS", "SELECT 1 FROM X_INFORMATION_SCHEMA.COLUMNS"},
      {"SELECT 1 FROM INFORMATION_SCHEMA.TABLES", "SELECT 1 FROM INFORMATION_SCHEMA.TABLES"},
      {"SELECT 1 -- INFORMATION_SCHEMA.COLUMNS", "SELECT 1 -- INFORMATION_SCHEMA.COLUMNS"},
  };
  const V_SqlDialect& pg = V_PostgresBackend::DefaultDialect();
  for (const Case& k : cases) EXPECT_EQ(pg.PrepareText(k.in), k.out) << k.in;
  // SQLite's catalogue is a schema of its own: its text stays.
  EXPECT_EQ(Dialect().PrepareText("SELECT 1 FROM INFORMATION_SCHEMA.COLUMNS"), "SELECT 1 FROM INFORMATION_SCHEMA.COLUMNS");
}

TEST(VSqlDialect, QuotesNamesAndQualifiesWithDbo) {
  // A quote inside a name is doubled, so A"B cannot end the quoted name early.
  EXPECT_EQ(Dialect().QuoteIdentifier(L"A\"B"), V_LStringW(L"\"A\"\"B\""));
  EXPECT_EQ(Dialect().QualifiedName(L"", L"GLAS_GLAS"), V_LStringW(L" \"dbo\".\"GLAS_GLAS\" "));
  // Table and logical index name are joined by two underscores, which lets several tables use the
  // same logical name.
  EXPECT_EQ(Dialect().PhysicalIndexName(L"GLAS_BESCHICHTUNG", L"INDEX_GBS_IDLIEFERANT_ASC"),
            V_LStringW(L"GLAS_BESCHICHTUNG__INDEX_GBS_IDLIEFERANT_ASC"));
}

// PostgreSQL runs the system's text with every double-quoted name in lower case (where its
// unquoted names land) and the markers ?N as $N; literals and comments stay as written.
TEST(VSqlDialect, PostgresFoldsQuotedNamesAndNumbersParameters) {
  struct Case {
    const char* in;
    const char* out;
  };
  // All digits of a marker are taken, so ?12 becomes $12 and not $1 followed by a 2. A question
  // mark without a number stays, since PostgreSQL also has operators written that way. Unquoted
  // names such as GP.GGP_ID are left to the server, which folds them itself.
  const Case cases[] = {
      {"SELECT \"GGP_ID\" FROM  \"dbo\".\"GLAS_GLAS\"  WHERE \"GGP_ID\" = ?1",
       "SELECT \"ggp_id\" FROM  \"dbo\".\"glas_glas\"  WHERE \"ggp_id\" = $1"},
      {"SELECT GP.GGP_ID FROM \"dbo\".\"T\" GP", "SELECT GP.GGP_ID FROM \"dbo\".\"t\" GP"},
      {"SELECT 'A \"X\" ?1' FROM \"T\" WHERE a = ?12", "SELECT 'A \"X\" ?1' FROM \"t\" WHERE a = $12"},
      {"SELECT 'it''s' , \"A\"\"B\"", "SELECT 'it''s' , \"a\"\"b\""},
      {"SELECT 1 -- \"X\" ?1\nFROM \"T\"", "SELECT 1 -- \"X\" ?1\nFROM \"t\""},
      {"SELECT /* \"X\" ?1 */ ?2", "SELECT /* \"X\" ?1 */ $2"},
      {"SELECT a ? b, ?", "SELECT a ? b, ?"},
      {"SELECT \"unterminated", "SELECT \"unterminated"},
      {"", ""},
  };
  const V_SqlDialect& pg = V_PostgresBackend::DefaultDialect();
  for (const Case& k : cases) EXPECT_EQ(pg.PrepareText(k.in), k.out) << k.in;
  // The pieces keep the common ?N and upper-case names even for PostgreSQL; the change to $3 or to
  // lower case is left to PrepareText.
  EXPECT_EQ(pg.Parameter(3), V_LStringW(L"?3"));
  EXPECT_EQ(pg.QualifiedName(L"", L"GLAS_GLAS"), V_LStringW(L" \"dbo\".\"GLAS_GLAS\" "));
  EXPECT_EQ(pg.RowLimit(L"?1"), V_LStringW(L" LIMIT ?1 "));
}
