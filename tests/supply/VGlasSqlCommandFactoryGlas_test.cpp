// The glass and mapping statements of V_GlasSqlCommandFactory, run on a real database: the rows
// each key selects, hostile texts, the order tables and one full statement text per builder.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SqlFactoryFixture.h"

namespace sqlfactory_test {
namespace {

using Names = std::vector<std::wstring>;
using Fill = std::function<void(V_ExchangeItemClass&, const V_ID& a, const V_ID& b)>;

// The class of the value matters as much as its content. The cases pass a wrong X_ type on
// purpose, for example X_Int32 for a text key, to show how a builder treats a mistyped key.
void Set(V_ExchangeItemClass& item, const wchar_t* key, const X_DataType& value) { item.AddValue(key, value); }
// Two overloads, because the case tables hold literals while the hostile texts and names come as
// std::wstring. Both end in the same X_String, so a text behaves alike from either source.
X_String Text(const wchar_t* text) { return X_String(V_LStringW(text)); }
X_String Text(const std::wstring& text) { return X_String(V_LStringW(text)); }

// A search request: the values go into the sub-item "bo".
std::unique_ptr<V_ExchangeItemClass> SearchRequest(const std::function<void(V_ExchangeItemClass&)>& fill) {
  auto request = std::make_unique<V_ExchangeItemClass>(L"request");
  // The class number goes beside "bo", not into it. The search criteria are read from the
  // sub-item, so a key set on the outer request would not be the one these tests mean.
  request->AddValue(L"classnr", X_Int32(13));
  // A plain pointer that is handed over with AddItem below and is not deleted here. The caller
  // holds just the outer request, so that one must stay alive while a builder reads it.
  auto* bo = new V_ExchangeItemClass(L"bo");
  fill(*bo);
  request->AddItem(bo);
  return request;
}

// The active glasses of both suppliers. INAKTIV, which the glass list below does return, is
// missing here because the search asks for GGL_AKTIV = 1. The names are not in the order of any
// sort, so comparisons pass both sides through Sorted.
const Names kAllActive = {L"A%B",     L"A\\B",   L"A_C",    L"ABC",   L"B-FLOAT 4", L"ESG 4", L"FLOAT 4",
                          L"FLOAT 6", L"O'BRIEN", L"ORN 4*", L"ORNVSG", L"SAND 1",   L"VSG 8"};
// kAllActive without B-FLOAT 4, the one active glass of supplier B. A new glass in the fixture has
// to be entered in each of these lists that it belongs to.
const Names kActiveOfA = {L"A%B",     L"A\\B",   L"A_C",    L"ABC",   L"ESG 4", L"FLOAT 4",
                          L"FLOAT 6", L"O'BRIEN", L"ORN 4*", L"ORNVSG", L"SAND 1", L"VSG 8"};
// The active glasses of class V_GlasEinfachGlas: six of supplier A and B-FLOAT 4 of supplier B.
// They answer glasart 1 as well as the digit 1 in a filter.
const Names kClass1 = {L"A%B", L"A\\B", L"A_C", L"ABC", L"B-FLOAT 4", L"FLOAT 4", L"FLOAT 6"};
// The active glasses with GGL_AUSSENSCHEIBE = 1. They answer lage 1 and also each positive lage
// without a pane of its own, such as 4 or INT_MAX.
const Names kOuter = {L"B-FLOAT 4", L"ESG 4", L"FLOAT 4", L"O'BRIEN"};

// A case of a table: what it tries, the request values (given suppliers A and B), the rows expected
// in any order.
struct RowsCase {
  const char* what;
  // The supplier ids come in as arguments because they belong to the running fixture. A table
  // entry can so name "supplier A" without capturing anything.
  Fill fill;
  Names expected;
};

// An empty class of its own gives these tests their own suite name, under which they are
// instantiated for the backends. The data and helpers come from SqlFactoryDb.
class GlasQuery : public SqlFactoryDb {};
BO_ON_BOTH_BACKENDS(GlasQuery);

// The search (service 46, class 13): each key alone, absent, mistyped and at its bounds.
TEST_P(GlasQuery, EachKeySelectsTheRowsItMeans) {
  // The entry for the all-entries id captures this variable by reference, so the table must not
  // outlive the test body. The search reads this id as "no supplier condition", unlike the two
  // list builders below, which compare it as an id.
  const V_ID alle = V_KidFactory::GetKidAlleEintraege();
  // Each entry compares with a full row set, so a lost condition and an extra one both show. The
  // thickness cases rest on whole elements between slashes: "4" becomes the pattern %/4/%, so "1"
  // does not match the element 10. In this key a typed *, % or _ is escaped or left as it is,
  // while kurzbez and langbez turn * into a wildcard.
  const std::vector<RowsCase> cases = {
      {"no key: the active glasses", [](auto&, auto&, auto&) {}, kAllActive},
      {"supplier A", [](auto& bo, auto& a, auto&) { Set(bo, L"id_lieferant", X_Id(a)); }, kActiveOfA},
      {"supplier B", [](auto& bo, auto&, auto& b) { Set(bo, L"id_lieferant", X_Id(b)); }, {L"B-FLOAT 4"}},
      {"the all-entries id: every supplier", [&](auto& bo, auto&, auto&) { Set(bo, L"id_lieferant", X_Id(alle)); },
       kAllActive},
      {"a supplier without glasses", [](auto& bo, auto&, auto&) { Set(bo, L"id_lieferant", X_Id(V_ID(999999))); },
       {}},
      {"supplier mistyped: absent", [](auto& bo, auto& a, auto&) { Set(bo, L"id_lieferant", Text(a.ToString().c_str())); },
       kAllActive},
      {"glasart 1", [](auto& bo, auto&, auto&) { Set(bo, L"glasart", X_Int32(1)); }, kClass1},
      {"glasart 2", [](auto& bo, auto&, auto&) { Set(bo, L"glasart", X_Int32(2)); }, {L"ESG 4"}},
      {"glasart 3", [](auto& bo, auto&, auto&) { Set(bo, L"glasart", X_Int32(3)); }, {L"ORN 4*"}},
      {"glasart 4", [](auto& bo, auto&, auto&) { Set(bo, L"glasart", X_Int32(4)); }, {L"O'BRIEN"}},
      {"glasart 5", [](auto& bo, auto&, auto&) { Set(bo, L"glasart", X_Int32(5)); }, {L"VSG 8"}},
      {"glasart 6", [](auto& bo, auto&, auto&) { Set(bo, L"glasart", X_Int32(6)); }, {L"ORNVSG"}},
      {"glasart 7", [](auto& bo, auto&, auto&) { Set(bo, L"glasart", X_Int32(7)); }, {L"SAND 1"}},
      {"glasart 8: no class condition", [](auto& bo, auto&, auto&) { Set(bo, L"glasart", X_Int32(8)); }, kAllActive},
      {"glasart 3 wins over the filter",
       [](auto& bo, auto&, auto&) {
         // If the filter were read as well, "12" would let in classes 1 and 2, eight glasses in
         // all. The single row ORN 4* shows that a valid glasart decides alone.
         Set(bo, L"glasart", X_Int32(3));
         Set(bo, L"filter", Text(L"12"));
       },
       {L"ORN 4*"}},
      {"glasart mistyped: the filter counts",
       [](auto& bo, auto&, auto&) {
         // A text "3" is not converted to the number 3, so glasart counts as absent and the filter
         // "2" decides. Had it been converted, the row would be ORN 4*.
         Set(bo, L"glasart", Text(L"3"));
         Set(bo, L"filter", Text(L"2"));
       },
       {L"ESG 4"}},
      {"filter 3, 1 and a letter: classes 1 and 3",
       [](auto& bo, auto&, auto&) { Set(bo, L"filter", Text(L"3x1")); },
       {L"A%B", L"A\\B", L"A_C", L"ABC", L"B-FLOAT 4", L"FLOAT 4", L"FLOAT 6", L"ORN 4*"}},
      {"filter with glasart -1", [](auto& bo, auto&, auto&) {
         // A glasart of -1 leaves the choice to the filter. The digit 7 occurs twice in "77" but
         // stands for one class, so the result is that of a single 7.
         Set(bo, L"glasart", X_Int32(-1));
         Set(bo, L"filter", Text(L"77"));
       },
       {L"SAND 1"}},
      {"filter without a digit: no row", [](auto& bo, auto&, auto&) { Set(bo, L"filter", Text(L"x")); }, {}},
      {"filter of digits outside the codes: no row", [](auto& bo, auto&, auto&) { Set(bo, L"filter", Text(L"890")); },
       {}},
      {"lage 1", [](auto& bo, auto&, auto&) { Set(bo, L"lage", X_Int32(1)); }, kOuter},
      {"lage 2", [](auto& bo, auto&, auto&) { Set(bo, L"lage", X_Int32(2)); }, {L"FLOAT 6", L"VSG 8"}},
      {"lage 3", [](auto& bo, auto&, auto&) { Set(bo, L"lage", X_Int32(3)); }, {L"FLOAT 4", L"ORN 4*", L"ORNVSG"}},
      {"lage 4: the outer pane", [](auto& bo, auto&, auto&) { Set(bo, L"lage", X_Int32(4)); }, kOuter},
      {"lage INT_MAX: the outer pane", [](auto& bo, auto&, auto&) { Set(bo, L"lage", X_Int32(INT_MAX)); }, kOuter},
      {"lage 0", [](auto& bo, auto&, auto&) { Set(bo, L"lage", X_Int32(0)); }, kAllActive},
      {"lage -1", [](auto& bo, auto&, auto&) { Set(bo, L"lage", X_Int32(-1)); }, kAllActive},
      {"kurzbez with *", [](auto& bo, auto&, auto&) { Set(bo, L"kurzbez", Text(L"FLOAT*")); }, {L"FLOAT 4", L"FLOAT 6"}},
      {"kurzbez *4", [](auto& bo, auto&, auto&) { Set(bo, L"kurzbez", Text(L"*4")); },
       {L"B-FLOAT 4", L"ESG 4", L"FLOAT 4"}},
      {"kurzbez: a typed % keeps its meaning", [](auto& bo, auto&, auto&) { Set(bo, L"kurzbez", Text(L"A%B")); },
       {L"A%B", L"A\\B"}},
      {"kurzbez: a typed _ keeps its meaning", [](auto& bo, auto&, auto&) { Set(bo, L"kurzbez", Text(L"A_C")); },
       {L"A_C", L"ABC"}},
      {"kurzbez: a backslash is a backslash", [](auto& bo, auto&, auto&) { Set(bo, L"kurzbez", Text(L"A\\B")); },
       {L"A\\B"}},
      {"kurzbez: letters of either case", [](auto& bo, auto&, auto&) { Set(bo, L"kurzbez", Text(L"a*")); },
       {L"A%B", L"A\\B", L"A_C", L"ABC"}},
      {"kurzbez with a quote", [](auto& bo, auto&, auto&) { Set(bo, L"kurzbez", Text(L"O'BRIEN")); }, {L"O'BRIEN"}},
      {"kurzbez without wildcard: the whole name", [](auto& bo, auto&, auto&) { Set(bo, L"kurzbez", Text(L"FLOAT")); },
       {}},
      {"kurzbez mistyped: absent", [](auto& bo, auto&, auto&) { Set(bo, L"kurzbez", X_Int32(4)); }, kAllActive},
      {"langbez", [](auto& bo, auto&, auto&) { Set(bo, L"langbez", Text(L"Glas FLOAT*")); }, {L"FLOAT 4", L"FLOAT 6"}},
      {"langbez *SAND*", [](auto& bo, auto&, auto&) { Set(bo, L"langbez", Text(L"*SAND*")); }, {L"SAND 1"}},
      {"dickentext 4: one whole element", [](auto& bo, auto&, auto&) { Set(bo, L"dickentext", Text(L"4")); },
       {L"B-FLOAT 4", L"ESG 4", L"FLOAT 4"}},
      {"dickentext 8", [](auto& bo, auto&, auto&) { Set(bo, L"dickentext", Text(L"8")); }, {L"FLOAT 6", L"VSG 8"}},
      {"dickentext 10", [](auto& bo, auto&, auto&) { Set(bo, L"dickentext", Text(L"10")); }, {L"ESG 4", L"ORNVSG"}},
      {"dickentext 1: no part of an element", [](auto& bo, auto&, auto&) { Set(bo, L"dickentext", Text(L"1")); }, {}},
      {"dickentext 4*: the * is literal", [](auto& bo, auto&, auto&) { Set(bo, L"dickentext", Text(L"4*")); },
       {L"ORN 4*"}},
      {"dickentext %: literal", [](auto& bo, auto&, auto&) { Set(bo, L"dickentext", Text(L"%")); }, {}},
      {"dickentext _: literal", [](auto& bo, auto&, auto&) { Set(bo, L"dickentext", Text(L"_")); }, {}},
      {"dickentext of two elements: no element", [](auto& bo, auto&, auto&) { Set(bo, L"dickentext", Text(L"4/10")); },
       {}},
      {"dickentext /4/: no element", [](auto& bo, auto&, auto&) { Set(bo, L"dickentext", Text(L"/4/")); }, {}},
      {"waerme", [](auto& bo, auto&, auto&) { Set(bo, L"waerme", X_Bool(true)); },
       {L"B-FLOAT 4", L"FLOAT 4", L"ORNVSG"}},
      {"sonne", [](auto& bo, auto&, auto&) { Set(bo, L"sonne", X_Bool(true)); }, {L"ESG 4", L"ORNVSG"}},
      {"reinigend", [](auto& bo, auto&, auto&) { Set(bo, L"reinigend", X_Bool(true)); }, {L"ORN 4*"}},
      {"entspiegelt", [](auto& bo, auto&, auto&) { Set(bo, L"entspiegelt", X_Bool(true)); }, {L"O'BRIEN"}},
      {"verspiegelt", [](auto& bo, auto&, auto&) { Set(bo, L"verspiegelt", X_Bool(true)); }, {L"VSG 8"}},
      {"waerme and sonne", [](auto& bo, auto&, auto&) {
         // The flags are joined by AND. waerme alone gives three glasses and sonne alone gives ESG
         // 4 and ORNVSG; ORNVSG is the one glass in both results.
         Set(bo, L"waerme", X_Bool(true));
         Set(bo, L"sonne", X_Bool(true));
       },
       {L"ORNVSG"}},
      {"a false flag asks nothing", [](auto& bo, auto&, auto&) { Set(bo, L"waerme", X_Bool(false)); }, kAllActive},
      {"a mistyped flag asks nothing", [](auto& bo, auto&, auto&) { Set(bo, L"waerme", X_Int32(1)); }, kAllActive},
      {"ornament base", [](auto& bo, auto&, auto&) { Set(bo, L"id_ornamentbasis", X_Id(V_ID(901))); },
       {L"O'BRIEN", L"ORN 4*"}},
      {"coating on either side", [](auto& bo, auto&, auto&) { Set(bo, L"id_beschichtung", X_Id(V_ID(701))); },
       {L"FLOAT 4", L"FLOAT 6"}},
      {"coating 702", [](auto& bo, auto&, auto&) { Set(bo, L"id_beschichtung", X_Id(V_ID(702))); }, {L"VSG 8"}},
      {"colour", [](auto& bo, auto&, auto&) { Set(bo, L"id_farbbasis", X_Id(V_ID(802))); }, {L"O'BRIEN"}},
      {"an invalid colour asks nothing", [](auto& bo, auto&, auto&) { Set(bo, L"id_farbbasis", X_Id(V_ID())); },
       kAllActive},
      {"all together", [](auto& bo, auto& a, auto&) {
         // Conditions of different kinds in one statement, which also checks that the values are
         // bound in the right order. lage 3 leaves FLOAT 4, ORN 4* and ORNVSG, class 1 leaves
         // FLOAT 4 of these, and the remaining keys must all keep it.
         Set(bo, L"id_lieferant", X_Id(a));
         Set(bo, L"glasart", X_Int32(1));
         Set(bo, L"lage", X_Int32(3));
         Set(bo, L"kurzbez", Text(L"F*"));
         Set(bo, L"dickentext", Text(L"4"));
         Set(bo, L"waerme", X_Bool(true));
         Set(bo, L"id_beschichtung", X_Id(V_ID(701)));
         Set(bo, L"id_farbbasis", X_Id(V_ID(801)));
       },
       {L"FLOAT 4"}},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto request = SearchRequest([&](V_ExchangeItemClass& bo) { c.fill(bo, supplierA, supplierB); });
    // A fresh error object for each case, so that an entry from one case cannot show up in the
    // next.
    V_Error error;
    const V_SqlStatement statement = Factory().CreateGlasQueryCommand(request.get(), &error);
    // Both sides are sorted, because names with %, _ or a backslash may sort differently on the
    // two databases. The order itself is tested apart. On a failure the statement text is printed
    // with the rows.
    EXPECT_EQ(Sorted(GlasRows(statement)), Sorted(c.expected)) << statement.GetText().ToUtf8();
    // Mistyped keys are among the cases, so this also fixes that the search treats them as absent
    // without reporting them.
    EXPECT_TRUE(error.IsEmpty());
  }
}

// The search sorts descending when no direction is given, while the glass list below sorts
// ascending. The two defaults are separate rules of the builders and must not be merged.
TEST_P(GlasQuery, OrderAndDirection) {
  struct Case {
    const char* what;
    std::function<void(V_ExchangeItemClass&)> fill;
    Names expected;
  };
  // In column 17 the pane flags are compared as numbers. FLOAT 4 has the outer pane (1) and FLOAT
  // 6 has not (0), so descending puts FLOAT 4 first, the reverse of the order by short name.
  const std::vector<Case> cases = {
      {"default: short name, descending", [](auto&) {}, {L"FLOAT 6", L"FLOAT 4"}},
      {"ascending", [](auto& bo) { Set(bo, L"direction", X_Bool(true)); }, {L"FLOAT 4", L"FLOAT 6"}},
      {"mistyped direction: descending", [](auto& bo) { Set(bo, L"direction", X_Int32(1)); },
       {L"FLOAT 6", L"FLOAT 4"}},
      {"column 17 descending: outer pane first", [](auto& bo) { Set(bo, L"column", X_Int32(17)); },
       {L"FLOAT 4", L"FLOAT 6"}},
      {"column 17 ascending", [](auto& bo) {
         Set(bo, L"column", X_Int32(17));
         Set(bo, L"direction", X_Bool(true));
       },
       {L"FLOAT 6", L"FLOAT 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto request = SearchRequest([&](V_ExchangeItemClass& bo) {
      // The pattern narrows the rows to FLOAT 4 and FLOAT 6. They differ in the last digit alone,
      // so their order is the same on both backends and can be compared unsorted.
      Set(bo, L"kurzbez", Text(L"FLOAT*"));
      c.fill(bo);
    });
    V_Error error;
    EXPECT_EQ(GlasRows(Factory().CreateGlasQueryCommand(request.get(), &error)), c.expected);
    EXPECT_TRUE(error.IsEmpty()) << "a search reads its direction silently";
  }
}

// Every row of the glass search's order table, and numbers outside it.
TEST_P(GlasQuery, OrderColumnTable) {
  // Column 17 is left out because its expression repeats the direction inside the text; the loop
  // adds it. Numbers without an entry, such as 0, 20 or INT_MIN, fall back to the short name.
  const std::vector<std::pair<int, std::wstring>> table = {
      {1, L"GGL_CLASSNAME"},        {2, L"GGL_IDLIEFERANT"},    {3, L"GGL_KURZBEZ"},       {4, L"GGL_LANGBEZ"},
      {5, L"GGL_AKTIV"},            {6, L"GGL_WAERMESCHUTZ"},   {7, L"GGL_SONNENSCHUTZ"},  {8, L"GGL_SREINIGEND"},
      {9, L"GGL_ENTSPIEGELT"},      {10, L"GGL_VERSPIEGELT"},   {11, L"GGL_IDGLASFARBE"},  {12, L"GGL_IDBESCHICHTUNG"},
      {13, L"GGL_IDBESCHICHTUNG2"}, {14, L"GGL_LIEFERZEIT"},    {15, L"GGL_IDORNAMENTBASIS"}, {16, L"GGL_DICKEN"},
      {18, L"GGL_BEZEICHNUNGT"},    {19, L"GGL_SORTKENNUNG"},   {0, L"GGL_KURZBEZ"},       {-1, L"GGL_KURZBEZ"},
      {20, L"GGL_KURZBEZ"},         {INT_MAX, L"GGL_KURZBEZ"},  {INT_MIN, L"GGL_KURZBEZ"},
  };
  for (bool ascending : {true, false}) {
    const std::wstring dir = ascending ? L" ASC" : L" DESC";
    // A copy for each direction, since the row for column 17 contains the direction. Appending to
    // the shared table would leave the ascending text there for the descending round.
    auto rows = table;
    // The last of the three columns stands without a direction because the comparison below
    // appends it. For descending, the full text is GGL_AUSSENSCHEIBE DESC, GGL_MITTELSCHEIBE DESC,
    // GGL_INNENSCHEIBE DESC.
    rows.emplace_back(17, L"GGL_AUSSENSCHEIBE" + dir + L", GGL_MITTELSCHEIBE" + dir + L", GGL_INNENSCHEIBE");
    for (const auto& [column, expected] : rows) {
      SCOPED_TRACE(column);
      auto request = SearchRequest([&](V_ExchangeItemClass& bo) {
        Set(bo, L"column", X_Int32(column));
        Set(bo, L"direction", X_Bool(ascending));
      });
      // The error pointer may be null, and the builder still has to answer with a complete
      // statement.
      const V_SqlStatement statement = Factory().CreateGlasQueryCommand(request.get(), nullptr);
      EXPECT_EQ(OrderOf(RunText(statement)), expected + dir);
      // Running the statement shows that the database accepts each order expression. The number of
      // rows must stay that of all active glasses, since an order may not filter.
      EXPECT_EQ(GlasRows(statement).size(), kAllActive.size());
    }
  }
}

// Hostile texts in every text key: no SQL error, nothing changed, rows as the text means.
TEST_P(GlasQuery, HostileTextsAreValues) {
  // Counted before any hostile text is run, so the check at the end compares with the actual
  // number of rows rather than an assumed one.
  const int before = CountRows(L"GLAS_GLAS");
  for (const std::wstring& text : HostileTexts()) {
    // The trace shows the first 40 characters, which keeps the output readable when a text is
    // long.
    SCOPED_TRACE(text.substr(0, 40));
    for (const wchar_t* key : {L"kurzbez", L"langbez", L"dickentext", L"filter"}) {
      SCOPED_TRACE(key);
      auto request = SearchRequest([&](V_ExchangeItemClass& bo) { Set(bo, key, Text(text)); });
      // No glass has such a name, such a thickness, or a filter digit in these texts, but the
      // filter "x' OR '1'='1" holds the digit 1.
      const bool digitOne = std::wstring(key) == L"filter" && text.find(L'1') != std::wstring::npos;
      EXPECT_EQ(Sorted(GlasRows(Factory().CreateGlasQueryCommand(request.get(), nullptr))),
                digitOne ? Sorted(kClass1) : Names{});
    }
  }
  // A short name with a quote is found by itself.
  auto request = SearchRequest([](V_ExchangeItemClass& bo) { Set(bo, L"kurzbez", Text(L"O'*")); });
  // The * becomes % while the quote goes to the database inside a bound value, so it needs no
  // doubling and O'BRIEN is found.
  EXPECT_EQ(GlasRows(Factory().CreateGlasQueryCommand(request.get(), nullptr)), Names{L"O'BRIEN"});
  EXPECT_EQ(CountRows(L"GLAS_GLAS"), before);
  // Suppliers A and B are the two rows expected in the supplier table. This catches a text that
  // reached a table other than the one searched.
  EXPECT_EQ(CountRows(L"GLAS_LIEFERANT"), 2);
}

// Refusal is expressed by an empty statement text, with no exception and no error object needed. A
// caller can test GetText().IsEmpty() before it runs anything.
TEST_P(GlasQuery, NoStatementWithoutBoOrWorkspace) {
  V_ExchangeItemClass request(L"request");
  request.AddValue(L"bo", X_Int32(1));  // a value of that name is no item class
  EXPECT_TRUE(Factory().CreateGlasQueryCommand(&request, nullptr).GetText().IsEmpty());
  EXPECT_TRUE(Factory().CreateGlasQueryCommand(nullptr, nullptr).GetText().IsEmpty());
  // This request is complete, so the empty text further down can come from the missing workspace
  // alone.
  auto search = SearchRequest([](V_ExchangeItemClass&) {});
  // The factory can be built without a workspace; the builder then has to notice the null itself.
  V_GlasSqlCommandFactory none(nullptr);
  EXPECT_TRUE(none.CreateGlasQueryCommand(search.get(), nullptr).GetText().IsEmpty());
}

// --- The glass list (service 45, class 13) --------------------------------------------------------

class GlasListe : public SqlFactoryDb {};
BO_ON_BOTH_BACKENDS(GlasListe);

// Supplier and class name are both required here. Leaving one out gives no row, whereas the search
// drops the condition for an absent key. There is also no condition on GGL_AKTIV, so inactive
// glasses are listed.
TEST_P(GlasListe, SupplierAndClassSelectTheRows) {
  // Taken from the same place as in the search, but here it is compared like any other id. No
  // glass belongs to it, hence no row.
  const V_ID alle = V_KidFactory::GetKidAlleEintraege();
  const std::vector<RowsCase> cases = {
      {"supplier A, class 1, inactive ones too",
       [](auto& r, auto& a, auto&) {
         // Six active glasses of class 1 and INAKTIV, seven rows in all. The same supplier and
         // class give six rows in the short-name list, which keeps to active glasses.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"classname", Text(L"V_GlasEinfachGlas"));
       },
       {L"A%B", L"A\\B", L"A_C", L"ABC", L"FLOAT 4", L"FLOAT 6", L"INAKTIV"}},
      {"supplier B, class 1",
       [](auto& r, auto&, auto& b) {
         Set(r, L"id_lieferant", X_Id(b));
         Set(r, L"classname", Text(L"V_GlasEinfachGlas"));
       },
       {L"B-FLOAT 4"}},
      {"supplier A, the cut class name of class 6",
       [](auto& r, auto& a, auto&) {
         // The class name is compared for equality, so this row is found because the table holds
         // the name in exactly this form, 20 characters long. A longer spelling would not match
         // it.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"classname", Text(L"V_GlasOrnamentVerbun"));
       },
       {L"ORNVSG"}},
      {"no class name: no row", [](auto& r, auto& a, auto&) { Set(r, L"id_lieferant", X_Id(a)); }, {}},
      {"class name mistyped: no row",
       [](auto& r, auto& a, auto&) {
         // A number under "classname" is not turned into text. The key counts as absent, and an
         // absent class name selects nothing in this list.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"classname", X_Int32(1));
       },
       {}},
      {"class name compared whole, not as a pattern",
       [](auto& r, auto& a, auto&) {
         // The * has no special meaning under equality. The short-name list reads the same text as
         // a pattern and finds seven glasses with it.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"classname", Text(L"V_GlasEinfach*"));
       },
       {}},
      {"class name in another case",
       [](auto& r, auto& a, auto&) {
         // Upper and lower case differ here, again unlike the short-name list, where the class
         // name goes through LIKE.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"classname", Text(L"v_glaseinfachglas"));
       },
       {}},
      {"no supplier: no row", [](auto& r, auto&, auto&) { Set(r, L"classname", Text(L"V_GlasEinfachGlas")); }, {}},
      {"the all-entries id is an id like others",
       [&](auto& r, auto&, auto&) {
         Set(r, L"id_lieferant", X_Id(alle));
         Set(r, L"classname", Text(L"V_GlasEinfachGlas"));
       },
       {}},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass request(L"request");
    c.fill(request, supplierA, supplierB);
    // The direction is set for each case because this builder reports a missing one, and the check
    // for an empty error below would then fail.
    request.AddValue(L"direction", X_Bool(true));
    V_Error error;
    EXPECT_EQ(Sorted(GlasRows(Factory().CreateGlasListeCommand(&request, &error))), Sorted(c.expected));
    EXPECT_TRUE(error.IsEmpty());
  }
  for (const std::wstring& text : HostileTexts()) {
    V_ExchangeItemClass request(L"request");
    request.AddValue(L"id_lieferant", X_Id(supplierA));
    request.AddValue(L"classname", Text(text));
    request.AddValue(L"direction", X_Bool(true));
    // The names must be empty for each text: under equality a hostile text can match a row only if
    // it is a stored class name.
    EXPECT_EQ(GlasRows(Factory().CreateGlasListeCommand(&request, nullptr)), Names{}) << V_LStringW(text).ToUtf8();
  }
  // Compared with the number of glasses the fixture defines, active and inactive, so a row deleted
  // or added by one of the texts would show.
  EXPECT_EQ(CountRows(L"GLAS_GLAS"), static_cast<int>(Glasses().size()));
}

// A missing or mistyped direction is reported, yet the statement is still built with ascending
// order. The caller gets rows and an error entry together, so the entry does not mean that the
// statement is unusable.
TEST_P(GlasListe, DirectionIsRequiredAndDefaultsToAscending) {
  struct Case {
    const char* what;
    std::function<void(V_ExchangeItemClass&)> fill;
    Names expected;
    // Whether exactly one error entry is expected. The rows are compared in either case.
    bool reported;
  };
  // For column 17 the flags read as outer, middle, inner: FLOAT 4 is 1,0,1 and FLOAT 6 is 0,1,0.
  // Descending therefore begins with FLOAT 4 and ends with FLOAT 6, with INAKTIV between them. By
  // short name descending INAKTIV would come first.
  const std::vector<Case> cases = {
      {"ascending", [](auto& r) { Set(r, L"direction", X_Bool(true)); }, {L"FLOAT 4", L"FLOAT 6", L"INAKTIV"}, false},
      {"descending", [](auto& r) { Set(r, L"direction", X_Bool(false)); }, {L"INAKTIV", L"FLOAT 6", L"FLOAT 4"}, false},
      {"missing: ascending, reported", [](auto&) {}, {L"FLOAT 4", L"FLOAT 6", L"INAKTIV"}, true},
      {"mistyped: ascending, reported", [](auto& r) { Set(r, L"direction", Text(L"false")); },
       {L"FLOAT 4", L"FLOAT 6", L"INAKTIV"}, true},
      {"column 17 descending: by the panes",
       [](auto& r) {
         Set(r, L"direction", X_Bool(false));
         Set(r, L"column", X_Int32(17));
       },
       {L"FLOAT 4", L"INAKTIV", L"FLOAT 6"}, false},
  };
  // Glasses of supplier A whose short names begin with a letter: keep the order free of symbols.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass request(L"request");
    request.AddValue(L"id_lieferant", X_Id(supplierA));
    request.AddValue(L"classname", Text(L"V_GlasEinfachGlas"));
    c.fill(request);
    V_Error error;
    Names rows = GlasRows(Factory().CreateGlasListeCommand(&request, &error));
    // Takes out A%B, A\B, A_C and ABC, whose relative order depends on how the database sorts
    // symbols. FLOAT 4, FLOAT 6 and INAKTIV remain, and their order is the same on both backends.
    std::erase_if(rows, [](const std::wstring& n) { return n[0] == L'A'; });
    EXPECT_EQ(rows, c.expected);
    // ASSERT instead of EXPECT, because the next lines read Entries()[0], which must not be
    // touched when the list is empty.
    ASSERT_EQ(error.Entries().size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(error.Entries()[0].key, L"APF_ERR_MISSING_XVALUE");
      // The entry names the missing key as its single parameter, so a message built from it can
      // tell the user which value was expected.
      EXPECT_EQ(error.Entries()[0].params, std::vector<V_LStringW>{L"direction"});
    }
  }
  // Without an error the builder still builds the statement.
  V_ExchangeItemClass request(L"request");
  // No direction is given and no error object is passed, so the default has to work without a
  // place to report to.
  request.AddValue(L"id_lieferant", X_Id(supplierB));
  request.AddValue(L"classname", Text(L"V_GlasEinfachGlas"));
  EXPECT_EQ(GlasRows(Factory().CreateGlasListeCommand(&request, nullptr)), Names{L"B-FLOAT 4"});
}

TEST_P(GlasListe, OrderColumnTable) {
  // This table differs from the one of the search: 1, 2 and 18 fall back to the short name here,
  // while the search sorts them by class name, supplier and GGL_BEZEICHNUNGT. A change to one
  // table must not be copied blindly to the other.
  const std::vector<std::pair<int, std::wstring>> table = {
      {1, L"GGL_KURZBEZ"},          {2, L"GGL_KURZBEZ"},        {3, L"GGL_KURZBEZ"},       {4, L"GGL_LANGBEZ"},
      {5, L"GGL_AKTIV"},            {6, L"GGL_WAERMESCHUTZ"},   {7, L"GGL_SONNENSCHUTZ"},  {8, L"GGL_SREINIGEND"},
      {9, L"GGL_ENTSPIEGELT"},      {10, L"GGL_VERSPIEGELT"},   {11, L"GGL_IDGLASFARBE"},  {12, L"GGL_IDBESCHICHTUNG"},
      {13, L"GGL_IDBESCHICHTUNG2"}, {14, L"GGL_LIEFERZEIT"},    {15, L"GGL_IDORNAMENTBASIS"}, {16, L"GGL_DICKEN"},
      {18, L"GGL_KURZBEZ"},         {19, L"GGL_SORTKENNUNG"},   {0, L"GGL_KURZBEZ"},       {-5, L"GGL_KURZBEZ"},
      {20, L"GGL_KURZBEZ"},         {35, L"GGL_KURZBEZ"},
  };
  for (bool ascending : {true, false}) {
    const std::wstring dir = ascending ? L" ASC" : L" DESC";
    // Copied for the same reason as in the search: the text for column 17 holds the direction of
    // this round.
    auto rows = table;
    rows.emplace_back(17, L"GGL_AUSSENSCHEIBE" + dir + L", GGL_MITTELSCHEIBE" + dir + L", GGL_INNENSCHEIBE");
    for (const auto& [column, expected] : rows) {
      SCOPED_TRACE(column);
      V_ExchangeItemClass request(L"request");
      // Supplier B has a single glass of class 1, so the rows are the same under each order. They
      // show that the statement runs; the order text is compared on its own.
      request.AddValue(L"id_lieferant", X_Id(supplierB));
      request.AddValue(L"classname", Text(L"V_GlasEinfachGlas"));
      request.AddValue(L"column", X_Int32(column));
      request.AddValue(L"direction", X_Bool(ascending));
      const V_SqlStatement statement = Factory().CreateGlasListeCommand(&request, nullptr);
      EXPECT_EQ(OrderOf(RunText(statement)), expected + dir);
      EXPECT_EQ(GlasRows(statement), Names{L"B-FLOAT 4"});
    }
  }
}

// --- The short-name list (service 27) -------------------------------------------------------------

class GlasKurzBezListe : public SqlFactoryDb {
 protected:
  // The short names the statement answers, in order.
  Names Run(const V_SqlStatement& statement) {
    // An empty text is how a builder refuses, so it must not get as far as the database in a case
    // that expects rows.
    EXPECT_FALSE(statement.GetText().IsEmpty());
    // The sequence comes back as a plain pointer and is owned here, so it is freed on each way out
    // of the function.
    std::unique_ptr<V_DynamicDataObjectSequence> rows(Workspace()->DynamicSQLFind(statement));
    EXPECT_NE(rows, nullptr) << statement.GetText().ToUtf8();
    Names names;
    // EXPECT does not leave the function, so the loop has to check for a null sequence itself. A
    // failed query then ends in a failed test and an empty list instead of a crash.
    for (int i = 0; rows && i < rows->GetAnzahl(); ++i) {
      const V_DynamicDataObject* row = rows->GetElement(i);
      names.push_back(std::wstring(row->GetValueList().GetString(L"GGL_KURZBEZ").view()));
      // The cast gives null when GGL_ID is missing from the row or has another type. The check
      // then looks up the id and compares its name with the short name, so an id paired with a
      // wrong name is noticed as well.
      const auto* kid = dynamic_cast<const X_Id*>(row->GetAt(L"GGL_ID"));
      EXPECT_TRUE(kid != nullptr && NameOf(kid->ToKid()) == names.back()) << "GGL_ID of " << V_LStringW(names.back()).ToUtf8();
    }
    return names;
  }
};
BO_ON_BOTH_BACKENDS(GlasKurzBezListe);

TEST_P(GlasKurzBezListe, KeysSelectTheShortNames) {
  struct Case {
    const char* what;
    Fill fill;
    Names expected;  // in any order
    // The value the builder must write to its count argument. 50 is the default when "anzahl" is
    // absent, mistyped, zero or negative, so most entries leave it out.
    int count = 50;
  };
  const V_ID alle = V_KidFactory::GetKidAlleEintraege();
  // The texts mean other things here than in the search. The search string is a prefix in which %
  // and _ are literal, and a * still stands for any text. The class name is a pattern too, but
  // without the added wildcard at the end.
  const std::vector<Case> cases = {
      {"supplier A: its active glasses", [](auto& r, auto& a, auto&) { Set(r, L"id_lieferant", X_Id(a)); },
       kActiveOfA},
      {"supplier B", [](auto& r, auto&, auto& b) { Set(r, L"id_lieferant", X_Id(b)); }, {L"B-FLOAT 4"}},
      {"no supplier: no row", [](auto&, auto&, auto&) {}, {}},
      {"the all-entries id: no row", [&](auto& r, auto&, auto&) { Set(r, L"id_lieferant", X_Id(alle)); }, {}},
      {"a prefix", [](auto& r, auto& a, auto&) {
         // A wildcard is added after the text, so FLOAT finds both glasses. In the search, kurzbez
         // FLOAT finds nothing, because there the whole name has to match.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"FLOAT"));
       },
       {L"FLOAT 4", L"FLOAT 6"}},
      {"the prefix is literal: %", [](auto& r, auto& a, auto&) {
         // If the % were a wildcard, "A%" would find all four names beginning with A. In the
         // search a typed % does act as one.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"A%"));
       },
       {L"A%B"}},
      {"the prefix is literal: _", [](auto& r, auto& a, auto&) {
         // With _ as a wildcard for one character, "A_" would match A%B, A\B and ABC too.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"A_"));
       },
       {L"A_C"}},
      {"the prefix is literal: backslash", [](auto& r, auto& a, auto&) {
         // The backslash is the escape character of the LIKE pattern, so a typed one must itself
         // be escaped. Otherwise it would escape the wildcard added after it, and the pattern
         // would look for a literal %.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"A\\"));
       },
       {L"A\\B"}},
      {"the prefix: letters of either case", [](auto& r, auto& a, auto&) {
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"a"));
       },
       {L"A%B", L"A\\B", L"A_C", L"ABC"}},
      {"the prefix with a quote", [](auto& r, auto& a, auto&) {
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"O'"));
       },
       {L"O'BRIEN"}},
      {"the prefix: * stands for any text", [](auto& r, auto& a, auto&) {
         // The pattern becomes %4%, so the 4 may stand anywhere and ORN 4* is found. The search
         // turns the same text into %4, which needs the 4 at the end and misses that glass.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"*4"));
       },
       {L"ESG 4", L"FLOAT 4", L"ORN 4*"}},
      {"class name", [](auto& r, auto& a, auto&) {
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"classname", Text(L"V_GlasEinfachGlas"));
       },
       {L"A%B", L"A\\B", L"A_C", L"ABC", L"FLOAT 4", L"FLOAT 6"}},
      {"class name as a pattern", [](auto& r, auto& a, auto&) {
         // Compared with the plain class name this adds ESG 4, whose class is V_GlasEinfachESGlas.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"classname", Text(L"V_GlasEinfach*"));
       },
       {L"A%B", L"A\\B", L"A_C", L"ABC", L"ESG 4", L"FLOAT 4", L"FLOAT 6"}},
      {"class name of either case", [](auto& r, auto& a, auto&) {
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"classname", Text(L"v_glasornamentglas"));
       },
       {L"ORN 4*"}},
      {"class name with _ taken literally", [](auto& r, auto& a, auto&) {
         // As a wildcard the _ would match the G of V_GlasEinfachGlas and return six glasses. No
         // row shows that it is escaped.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"classname", Text(L"V_GlasEinfach_las"));
       },
       {}},
      {"lage 2", [](auto& r, auto& a, auto&) {
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"lage", X_Int32(2));
       },
       {L"FLOAT 6", L"VSG 8"}},
      {"lage 3", [](auto& r, auto& a, auto&) {
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"lage", X_Int32(3));
       },
       {L"FLOAT 4", L"ORN 4*", L"ORNVSG"}},
      {"lage 99: the outer pane", [](auto& r, auto& a, auto&) {
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"lage", X_Int32(99));
       },
       {L"ESG 4", L"FLOAT 4", L"O'BRIEN"}},
      {"lage -3: no pane condition", [](auto& r, auto& a, auto&) {
         // GetLageCode answers 1 for negative numbers too, so the builder has to leave the
         // condition out before it uses the code. Otherwise this case would return the glasses
         // with an outer pane.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"lage", X_Int32(-3));
       },
       kActiveOfA},
      {"anzahl 1: the first", [](auto& r, auto& a, auto&) {
         // Two names begin with F. The limit applies after the ordering, so the one row is FLOAT 4
         // and not an arbitrary one of the two.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"F"));
         Set(r, L"anzahl", X_Int32(1));
       },
       {L"FLOAT 4"}, 1},
      {"anzahl 0: 50", [](auto& r, auto& a, auto&) {
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"anzahl", X_Int32(0));
       },
       kActiveOfA, 50},
      {"anzahl negative: 50", [](auto& r, auto& a, auto&) {
         // INT_MIN is the extreme of the negative range and cannot be negated in an int. It has to
         // end in the default like any other number below 1.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"anzahl", X_Int32(INT_MIN));
       },
       kActiveOfA, 50},
      {"anzahl mistyped: 50", [](auto& r, auto& a, auto&) {
         // A double is not rounded to 3. The wrong type counts as absent, so the default applies.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"anzahl", X_Double(3.0));
       },
       kActiveOfA, 50},
      {"anzahl 7", [](auto& r, auto& a, auto&) {
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"FLOAT"));
         Set(r, L"anzahl", X_Int32(7));
       },
       {L"FLOAT 4", L"FLOAT 6"}, 7},
      {"anzahl INT_MAX", [](auto& r, auto& a, auto&) {
         // The largest int goes through unchanged; there is no upper bound and nothing may be
         // added to it on the way to the limit.
         Set(r, L"id_lieferant", X_Id(a));
         Set(r, L"searchstring", Text(L"FLOAT"));
         Set(r, L"anzahl", X_Int32(INT_MAX));
       },
       {L"FLOAT 4", L"FLOAT 6"}, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass request(L"request");
    c.fill(request, supplierA, supplierB);
    // Starts at a value the builder does not produce, so a builder that forgets to write the count
    // is caught.
    int count = -1;
    V_Error error;
    EXPECT_EQ(Sorted(Run(Factory().CreateGlasKurzBezListeCommand(&request, count, &error))), Sorted(c.expected));
    EXPECT_EQ(count, c.count);
    EXPECT_TRUE(error.IsEmpty());
  }
}

TEST_P(GlasKurzBezListe, AtMostTheCountInShortNameOrder) {
  for (int anzahl : {1, 2, 3}) {
    V_ExchangeItemClass request(L"request");
    request.AddValue(L"id_lieferant", X_Id(supplierA));
    // Three glasses of supplier A begin with O, so the counts 1 to 3 cut the list after each of
    // them in turn. Raising the counts beyond 3 would move the end of the expected range past the
    // end of the list.
    request.AddValue(L"searchstring", Text(L"O"));
    request.AddValue(L"anzahl", X_Int32(anzahl));
    int count = 0;
    const Names all = {L"O'BRIEN", L"ORN 4*", L"ORNVSG"};
    // Compared without sorting: this is the test that fixes the order as well as the limit. With a
    // count of 2 the rows must be O'BRIEN and ORN 4*, in that order.
    EXPECT_EQ(Run(Factory().CreateGlasKurzBezListeCommand(&request, count, nullptr)),
              Names(all.begin(), all.begin() + anzahl));
    EXPECT_EQ(count, anzahl);
  }
}

TEST_P(GlasKurzBezListe, HostileTextsAreValues) {
  for (const std::wstring& text : HostileTexts()) {
    SCOPED_TRACE(V_LStringW(text.substr(0, 40)).ToUtf8());
    // The two text keys go separately, so that an empty result from one cannot hide rows that the
    // other lets through.
    for (const wchar_t* key : {L"classname", L"searchstring"}) {
      V_ExchangeItemClass request(L"request");
      request.AddValue(L"id_lieferant", X_Id(supplierA));
      request.AddValue(key, Text(text));
      int count = 0;
      EXPECT_EQ(Run(Factory().CreateGlasKurzBezListeCommand(&request, count, nullptr)), Names{}) << key;
    }
  }
  EXPECT_EQ(CountRows(L"GLAS_GLAS"), static_cast<int>(Glasses().size()));
}

TEST_P(GlasKurzBezListe, NoStatementWithoutWorkspace) {
  V_ExchangeItemClass request(L"request");
  request.AddValue(L"anzahl", X_Int32(5));
  // Differs from the 5 in the request, so the check below can tell an untouched count from one
  // that was read before the workspace was checked.
  int count = 3;
  V_GlasSqlCommandFactory none(nullptr);
  EXPECT_TRUE(none.CreateGlasKurzBezListeCommand(&request, count, nullptr).GetText().IsEmpty());
  EXPECT_EQ(count, 3) << "nothing read";
}

// --- The mapping overviews (service 45, classes 27 and 26) ----------------------------------------

class MappingOverview : public SqlFactoryDb {
 protected:
  void SetUp() override {
    // Comes first because the mappings refer to glasses and suppliers that the base class creates.
    SqlFactoryDb::SetUp();
    // A skip or a fatal failure in the base SetUp leaves that function but not this one. Without
    // the check, the inserts below would run without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // Special-glass mappings: price list, code, description, glass, thickness, remark.
    Sonderglas(L"PL2", L"S-1", L"Bez C", L"FLOAT 4", 8.0, L"R-B");
    // The three rows are chosen so that the sort keys disagree. This one is first by description
    // (Bez A) and thickness (4.0), but last by remark (R-C) and by code (S-2).
    Sonderglas(L"PL1", L"S-2", L"Bez A", L"ESG 4", 4.0, L"R-C");
    Sonderglas(L"PL1", L"S-1", L"Bez B", L"B-FLOAT 4", 6.0, L"R-A");
    // Standard-glass mappings on two products.
    produkte[L"P-1"] = Insert(kGlasProdukt, GlassProductBo(L"V_GlasProduktVorlage", supplierA, L"P-1"));
    // The products must exist before the mappings below, which look up their ids by name. P-1
    // belongs to supplier A and P-2 to supplier B.
    produkte[L"P-2"] = Insert(kGlasProdukt, GlassProductBo(L"V_GlasProduktVorlage", supplierB, L"P-2"));
    Standardglas(L"PL2", L"H-1", L"Bez C", L"P-1", true, L"R-B");
    Standardglas(L"PL1", L"H-2", L"Bez A", L"P-2", false, L"R-C");
    // Shares the code H-1 with the row of PL2, so sorting by code alone leaves a tie. The price
    // list makes the default order unique.
    Standardglas(L"PL1", L"H-1", L"Bez B", L"P-1", false, L"R-A");
  }

  void Sonderglas(const wchar_t* liste, const wchar_t* code, const wchar_t* bez, const wchar_t* glas, double dicke,
                  const wchar_t* bemerkung) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"glaspreisliste", Text(liste));
    bo->AddValue(L"sonderglas", Text(code));
    bo->AddValue(L"sonderglasbez", Text(bez));
    bo->AddValue(L"glas", X_Id(glasses.at(glas)));
    bo->AddValue(L"glasdicke", X_Double(dicke));
    bo->AddValue(L"bemerkung", Text(bemerkung));
    // Remembers the new id under a label such as PL1/S-1. The label joins price list and code
    // because the code S-1 occurs in both lists.
    mappings[Insert(27, bo)] = std::wstring(liste) + L"/" + code;
  }
  void Standardglas(const wchar_t* liste, const wchar_t* code, const wchar_t* bez, const wchar_t* produkt,
                    bool changed, const wchar_t* bemerkung) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"glaspreisliste", Text(liste));
    bo->AddValue(L"standardglas", Text(code));
    bo->AddValue(L"standardglasbez", Text(bez));
    // The lookup with at throws for a product that SetUp did not insert. The [] operator would add
    // an empty id and store a mapping to nothing.
    bo->AddValue(L"id_glasprodukt", X_Id(produkte.at(produkt)));
    bo->AddValue(L"glasprodukt_changed", X_Bool(changed));
    bo->AddValue(L"bemerkung", Text(bemerkung));
    // Both kinds of mapping share one map. Their codes begin with S or H, so a row of the wrong
    // kind shows by its label.
    mappings[Insert(26, bo)] = std::wstring(liste) + L"/" + code;
  }

  // Runs an overview statement and answers the label of each row in the order of the database. Row
  // is the class of the overview and has to fit the statement, since the probe made from it is
  // what the workspace gets for the query.
  template <class Row>
  Names Rows(const V_SqlStatement& statement) {
    EXPECT_FALSE(statement.GetText().IsEmpty());
    Row probe(Workspace());
    std::unique_ptr<IStorableSequenz> rows(Workspace()->SQLFind(&probe, statement));
    EXPECT_NE(rows, nullptr) << statement.GetText().ToUtf8();
    Names names;
    // An id that is not in the map gives an empty label, so an unexpected row appears in the
    // comparison instead of being dropped.
    for (int i = 0; rows && i < rows->GetAnzahl(); ++i) names.push_back(mappings[rows->GetElement(i)->GetKid()]);
    return names;
  }

  std::map<std::wstring, V_ID> produkte;
  // Filled by the two insert helpers and read by Rows. It translates ids assigned at run time into
  // labels that the tables can name.
  std::map<V_ID, std::wstring> mappings;
};
BO_ON_BOTH_BACKENDS(MappingOverview);

// One row of the tables for both overviews. The two special numbers are needed because an int
// member cannot express "not set", and 0 is a column number that the tests use as well.
struct OverviewCase {
  const char* what;
  int column;  // INT_MIN: no "column"
  int direction;  // -1: no "direction"
  Names expected;
};

TEST_P(MappingOverview, SonderglasRowsInTheirOrder) {
  // In the default order the direction belongs to the code, while the price list stays ascending.
  // Descending therefore gives PL1/S-2, PL1/S-1, PL2/S-1, with PL1 still in front of PL2.
  // Thickness sorts as a number: 4.0, 6.0, 8.0.
  const std::vector<OverviewCase> cases = {
      {"default: price list, then code", INT_MIN, 1, {L"PL1/S-1", L"PL1/S-2", L"PL2/S-1"}},
      {"descending: the direction follows the code only", INT_MIN, 0, {L"PL1/S-2", L"PL1/S-1", L"PL2/S-1"}},
      {"column 3 descending", 3, 0, {L"PL1/S-2", L"PL1/S-1", L"PL2/S-1"}},
      {"column 16: thickness", 16, 1, {L"PL1/S-2", L"PL1/S-1", L"PL2/S-1"}},
      {"column 16 descending", 16, 0, {L"PL2/S-1", L"PL1/S-1", L"PL1/S-2"}},
      {"column 2: supplier", 2, 0, {L"PL1/S-1", L"PL2/S-1", L"PL1/S-2"}},  // B, A, A: a tie kept by ids
      {"column 18: glass short name", 18, 1, {L"PL1/S-1", L"PL1/S-2", L"PL2/S-1"}},
      {"column 21: description", 21, 1, {L"PL1/S-2", L"PL1/S-1", L"PL2/S-1"}},
      {"column 32: remark", 32, 0, {L"PL1/S-2", L"PL2/S-1", L"PL1/S-1"}},
      {"missing direction: ascending", INT_MIN, -1, {L"PL1/S-1", L"PL1/S-2", L"PL2/S-1"}},
  };
  for (const OverviewCase& c : cases) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass request(L"request");
    if (c.column != INT_MIN) request.AddValue(L"column", X_Int32(c.column));
    if (c.direction >= 0) request.AddValue(L"direction", X_Bool(c.direction == 1));
    V_Error error;
    Names rows = Rows<V_GlasBO_MappingSonderglasUebersicht>(Factory().CreateMappingSonderglasUebersichtCommand(&request, &error));
    if (c.column == 2) {
      // Stops here if a row is missing, since the next check reads the first element.
      ASSERT_EQ(rows.size(), 3u);
      EXPECT_EQ(rows[0], L"PL1/S-1");  // the one glass of supplier B sorts last ascending, first descending
      // Two mappings belong to glasses of supplier A and tie, so their order is left open. Once
      // the first row is checked, the rest is compared as a set.
      rows = Sorted(rows);
      EXPECT_EQ(rows, Sorted(c.expected));
    } else {
      EXPECT_EQ(rows, c.expected);
    }
    // As in the glass list, a missing direction leaves one error entry and the rows still come in
    // ascending order.
    EXPECT_EQ(error.Entries().size(), c.direction < 0 ? 1u : 0u);
  }
}

TEST_P(MappingOverview, StandardglasRowsInTheirOrder) {
  const std::vector<OverviewCase> cases = {
      {"default: price list, then code", INT_MIN, 1, {L"PL1/H-1", L"PL1/H-2", L"PL2/H-1"}},
      {"descending: the direction follows the code only", INT_MIN, 0, {L"PL1/H-2", L"PL1/H-1", L"PL2/H-1"}},
      {"column 16 is the default here", 16, 1, {L"PL1/H-1", L"PL1/H-2", L"PL2/H-1"}},
      {"column 20: code", 20, 0, {L"PL1/H-2", L"PL2/H-1", L"PL1/H-1"}},
      {"column 21: description", 21, 0, {L"PL2/H-1", L"PL1/H-1", L"PL1/H-2"}},
      {"column 32: remark", 32, 1, {L"PL1/H-1", L"PL2/H-1", L"PL1/H-2"}},
      {"mistyped column: the default", INT_MIN, 1, {L"PL1/H-1", L"PL1/H-2", L"PL2/H-1"}},
      {"missing direction: ascending", INT_MIN, -1, {L"PL1/H-1", L"PL1/H-2", L"PL2/H-1"}},
  };
  for (const OverviewCase& c : cases) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass request(L"request");
    // In this test INT_MIN sends a column of the wrong type, the text "20", instead of none. Read
    // as a number it would sort by code alone; the expected rows show the default order by price
    // list and code.
    if (c.column != INT_MIN) request.AddValue(L"column", X_Int32(c.column));
    else request.AddValue(L"column", Text(L"20"));
    if (c.direction >= 0) request.AddValue(L"direction", X_Bool(c.direction == 1));
    V_Error error;
    Names rows =
        Rows<V_GlasBO_MappingStandardglasUebersicht>(Factory().CreateMappingStandardglasUebersichtCommand(&request, &error));
    if (c.column == 20) {
      // H-1 twice: only the order of the codes is fixed.
      ASSERT_EQ(rows.size(), 3u);
      // Descending by code puts H-2 first. The two H-1 rows after it may come in either order, so
      // they are compared as a set.
      EXPECT_EQ(rows[0], L"PL1/H-2");
      EXPECT_EQ(Sorted(rows), Sorted(c.expected));
    } else {
      EXPECT_EQ(rows, c.expected);
    }
    EXPECT_EQ(error.Entries().size(), c.direction < 0 ? 1u : 0u);
  }
}

TEST_P(MappingOverview, OrderColumnTables) {
  // Without a direction after the first column, because the comparison appends it at the end. The
  // full text for descending is MSO_GLASPREISLISTE, MSO_SONDERGLAS DESC.
  const std::wstring sonderDefault = L"MSO_GLASPREISLISTE, MSO_SONDERGLAS";
  const std::vector<std::pair<int, std::wstring>> sonder = {
      {2, L"GLI_KURZBEZ"},     {3, sonderDefault},           {16, L"MSO_GLASDICKE"}, {18, L"GGL_KURZBEZ"},
      {19, L"GGL_LANGBEZ"},    {20, L"MSO_SONDERGLAS"},      {21, L"MSO_SONDERGLASBEZ"}, {31, sonderDefault},
      {32, L"MSO_BEMERKUNG"},  {0, sonderDefault},           {1, sonderDefault},     {17, sonderDefault},
      {-1, sonderDefault},     {INT_MAX, sonderDefault},
  };
  const std::wstring standardDefault = L"MST_GLASPREISLISTE, MST_STANDARDGLAS";
  // Two numbers behave differently from the table above: 16 sorts by thickness there and falls
  // back to the default here, while 31 has a column here and falls back there. Columns 18 and 19
  // sort by the product instead of the glass.
  const std::vector<std::pair<int, std::wstring>> standard = {
      {2, L"GLI_KURZBEZ"},     {3, standardDefault},         {16, standardDefault},  {18, L"GGP_KURZBEZ"},
      {19, L"GGP_LANGBEZ"},    {20, L"MST_STANDARDGLAS"},    {21, L"MST_STANDARDGLASBEZ"},
      {31, L"MST_GLASPRODUKT_CHANGED"}, {32, L"MST_BEMERKUNG"}, {0, standardDefault},  {1, standardDefault},
      {17, standardDefault},   {-1, standardDefault},        {INT_MAX, standardDefault},
  };
  for (bool ascending : {true, false}) {
    const std::wstring dir = ascending ? L" ASC" : L" DESC";
    for (const auto& [column, expected] : sonder) {
      SCOPED_TRACE(column);
      V_ExchangeItemClass request(L"request");
      request.AddValue(L"column", X_Int32(column));
      request.AddValue(L"direction", X_Bool(ascending));
      const V_SqlStatement statement = Factory().CreateMappingSonderglasUebersichtCommand(&request, nullptr);
      EXPECT_EQ(OrderOf(RunText(statement)), expected + dir);
      // All three mappings must come back under each order, which also proves that the view has
      // the column the order names.
      EXPECT_EQ(Rows<V_GlasBO_MappingSonderglasUebersicht>(statement).size(), 3u);
    }
    for (const auto& [column, expected] : standard) {
      SCOPED_TRACE(column);
      V_ExchangeItemClass request(L"request");
      request.AddValue(L"column", X_Int32(column));
      request.AddValue(L"direction", X_Bool(ascending));
      const V_SqlStatement statement = Factory().CreateMappingStandardglasUebersichtCommand(&request, nullptr);
      EXPECT_EQ(OrderOf(RunText(statement)), expected + dir);
      EXPECT_EQ(Rows<V_GlasBO_MappingStandardglasUebersicht>(statement).size(), 3u);
    }
  }
  // One factory without a workspace for the builders whose refusal was not tested above. The
  // request is empty too, and no builder may fail on that.
  V_GlasSqlCommandFactory none(nullptr);
  V_ExchangeItemClass request(L"request");
  EXPECT_TRUE(none.CreateMappingSonderglasUebersichtCommand(&request, nullptr).GetText().IsEmpty());
  EXPECT_TRUE(none.CreateMappingStandardglasUebersichtCommand(&request, nullptr).GetText().IsEmpty());
  EXPECT_TRUE(none.CreateGlasListeCommand(&request, nullptr).GetText().IsEmpty());
}

// --- Full statement texts, as the embedded database runs them -------------------------------------

// The columns of GLAS_GLAS and of the two mapping overview views, in definition order.
const wchar_t kGlasColumns[] =
    L"GGL_ID,GGL_MODDATE,GGL_MODUSER,GGL_CLASSNAME,GGL_IDLIEFERANT,GGL_KURZBEZ,GGL_LANGBEZ,GGL_BEZEICHNUNGT,"
    L"GGL_AKTIV,GGL_WAERMESCHUTZ,GGL_SONNENSCHUTZ,GGL_SREINIGEND,GGL_ENTSPIEGELT,GGL_VERSPIEGELT,GGL_IDGLASFARBE,"
    L"GGL_GEWICHT,GGL_SORTKENNUNG,GGL_IDBESCHICHTUNG,GGL_IDBESCHICHTUNG2,GGL_SKIZZENNR,GGL_LIEFERZEIT,"
    L"GGL_IDORNAMENTBASIS,GGL_STRUKTSEITE,GGL_STRUKTVERLAUF,GGL_STRUKZUSCHLAG,GGL_IDFOLGEGLAS,GGL_IDPREISGRUPPE,"
    L"GGL_DICKEN,GGL_AUSSENSCHEIBE,GGL_MITTELSCHEIBE,GGL_INNENSCHEIBE,GGL_BLOB";
// The glass names and the thickness are part of this view, which is what lets its overview sort by
// columns 16, 18 and 19.
const wchar_t kSonderglasColumns[] =
    L"MAPPINGGLAS,MSO_MODDATE,MSO_MODUSER,MSO_GLASPREISLISTE,MSO_SONDERGLAS,MSO_SONDERGLASBEZ,GLI_KURZBEZ,"
    L"GGL_KURZBEZ,GGL_LANGBEZ,MSO_GLAS,MSO_GLASDICKE,MSO_BEMERKUNG,MSO_STDVERWENDUNG";
// Here the names come from the product (GGP_), and there is no thickness column, in line with
// column 16 falling back to the default order. The SELECT list is compared as a whole, so a new
// column must be entered at its place in the view.
const wchar_t kStandardglasColumns[] =
    L"MAPPINGGLAS,MST_MODDATE,MST_MODUSER,MST_GLASPREISLISTE,MST_STANDARDGLAS,MST_STANDARDGLASBEZ,GLI_KURZBEZ,"
    L"GGP_KURZBEZ,GGP_LANGBEZ,MST_GLASPRODUKT,MST_GLASPRODUKT_CHANGED,MST_BEMERKUNG";

// The texts as the embedded database runs them.
class GoldenText : public SqlFactoryDb {};
// Runs for the embedded database alone, since the expected texts carry its form: numbered
// placeholders such as ?1 and a LIMIT at the end. The lambda uses the backend name as the suffix
// of the test name.
INSTANTIATE_TEST_SUITE_P(Backends, GoldenText, ::testing::Values(std::string("sqlite")),
                         [](const auto& backend) { return backend.param; });

TEST_P(GoldenText, KurzBezListe) {
  V_ExchangeItemClass request(L"request");
  request.AddValue(L"classname", Text(L"V_Glas%Glas"));
  request.AddValue(L"id_lieferant", X_Id(V_ID(4711)));
  // Three rules in one text: the _ is escaped, the * becomes %, and the quote stays as it is
  // because the text is bound. The prefix then gets its own %, so the value ends in two of them.
  request.AddValue(L"searchstring", Text(L"FL_'*"));
  request.AddValue(L"lage", X_Int32(3));
  request.AddValue(L"anzahl", X_Int32(7));
  int count = 0;
  const V_SqlStatement s = Factory().CreateGlasKurzBezListeCommand(&request, count, nullptr);
  // The placeholders are numbered in the order of the conditions, not in that of the request. The
  // pane condition is a constant and takes no number, and the limit is bound last as ?4.
  EXPECT_EQ(RunText(s),
            L"SELECT DISTINCT GGL_KURZBEZ , GGL_ID FROM GLAS_GLAS WHERE (GGL_AKTIV = 1) AND "
            L"(GGL_CLASSNAME LIKE ?1 ESCAPE '\\') AND (GGL_IDLIEFERANT = ?2) AND (GGL_INNENSCHEIBE = 1) AND "
            L"(GGL_KURZBEZ LIKE ?3 ESCAPE '\\') ORDER BY GGL_KURZBEZ LIMIT ?4");
  EXPECT_EQ(Values(s), (Names{L"T:V\\_Glas\\%Glas", L"I:4711", L"T:FL\\_'%%", L"I:7"}));
}

TEST_P(GoldenText, GlasQuery) {
  auto request = SearchRequest([](V_ExchangeItemClass& bo) {
    Set(bo, L"glasart", X_Int32(2));
    Set(bo, L"id_lieferant", X_Id(V_ID(4711)));
    // The * becomes % and the _ goes through as typed, giving F%'_. The short-name list would
    // escape that _.
    Set(bo, L"kurzbez", Text(L"F*'_"));
    // The typed % stays a wildcard and the backslash is doubled, so the bound value is L, %, and
    // two backslashes.
    Set(bo, L"langbez", Text(L"L%\\"));
    Set(bo, L"dickentext", Text(L"4_*"));
    for (const wchar_t* flag : {L"waerme", L"sonne", L"reinigend", L"entspiegelt", L"verspiegelt"}) Set(bo, flag, X_Bool(true));
    Set(bo, L"id_ornamentbasis", X_Id(V_ID(901)));
    Set(bo, L"id_beschichtung", X_Id(V_ID(701)));
    Set(bo, L"id_farbbasis", X_Id(V_ID(801)));
    Set(bo, L"lage", X_Int32(2));
    Set(bo, L"column", X_Int32(17));
  });
  const V_SqlStatement s = Factory().CreateGlasQueryCommand(request.get(), nullptr);
  // No direction was given, so all three pane columns sort descending. The coating is one value
  // used at two places, which is why ?6 appears twice and seven values serve the whole text.
  // Class, flags and pane are written as constants.
  EXPECT_EQ(RunText(s),
            std::wstring(L"SELECT DISTINCT ") + kGlasColumns +
                L" FROM GLAS_GLAS WHERE ((GGL_AKTIV = 1) AND (GGL_IDLIEFERANT = ?1) "
                L"AND (GGL_CLASSNAME = 'V_GlasEinfachESGlas') AND (GGL_MITTELSCHEIBE = 1) "
                L"AND (GGL_KURZBEZ LIKE ?2 ESCAPE '\\') AND (GGL_LANGBEZ LIKE ?3 ESCAPE '\\') "
                L"AND (GGL_DICKEN LIKE ?4 ESCAPE '\\') "
                L"AND (GGL_WAERMESCHUTZ = 1) AND (GGL_SONNENSCHUTZ = 1) AND (GGL_SREINIGEND = 1) "
                L"AND (GGL_ENTSPIEGELT = 1) AND (GGL_VERSPIEGELT = 1) AND (GGL_IDORNAMENTBASIS = ?5) "
                L"AND (GGL_IDBESCHICHTUNG = ?6 OR GGL_IDBESCHICHTUNG2 = ?6) AND (GGL_IDGLASFARBE = ?7)) "
                L"ORDER BY GGL_AUSSENSCHEIBE DESC, GGL_MITTELSCHEIBE DESC, GGL_INNENSCHEIBE DESC");
  EXPECT_EQ(Values(s), (Names{L"I:4711", L"T:F%'_", L"T:L%\\\\", L"T:%/4\\_*/%", L"I:901", L"I:701", L"I:801"}));

  // The digit filter: the digits in ascending order, each once.
  auto filtered = SearchRequest([](V_ExchangeItemClass& bo) { Set(bo, L"filter", Text(L"3a13")); });
  // The filter 3a13 yields classes 1 and 3: the letter is ignored, the second 3 adds nothing, and
  // the order of typing does not matter. The whole OR stands in its own brackets, otherwise the
  // AND before it would bind to the first class alone.
  EXPECT_EQ(RunText(Factory().CreateGlasQueryCommand(filtered.get(), nullptr)),
            std::wstring(L"SELECT DISTINCT ") + kGlasColumns +
                L" FROM GLAS_GLAS WHERE ((GGL_AKTIV = 1) AND (GGL_CLASSNAME = 'V_GlasEinfachGlas' OR "
                L"GGL_CLASSNAME = 'V_GlasOrnamentGlas')) ORDER BY GGL_KURZBEZ DESC");
}

TEST_P(GoldenText, GlasListe) {
  V_ExchangeItemClass request(L"request");
  // No supplier is set, on purpose. The condition stays in the statement and is bound to 0, which
  // is why a request without a supplier finds no glass.
  request.AddValue(L"classname", Text(L"V_GlasSandwich"));
  request.AddValue(L"column", X_Int32(18));
  request.AddValue(L"direction", X_Bool(false));
  const V_SqlStatement s = Factory().CreateGlasListeCommand(&request, nullptr);
  // Unlike the search, this is a plain SELECT without DISTINCT and without a condition on
  // GGL_AKTIV. Column 18 ends in the order by short name.
  EXPECT_EQ(RunText(s), std::wstring(L"SELECT ") + kGlasColumns +
                            L" FROM GLAS_GLAS WHERE ((GGL_IDLIEFERANT = ?1) AND (GGL_CLASSNAME = ?2)) "
                            L"ORDER BY GGL_KURZBEZ DESC");
  EXPECT_EQ(Values(s), (Names{L"I:0", L"T:V_GlasSandwich"}));
}

TEST_P(GoldenText, MappingOverviews) {
  // One request serves both builders, so both texts answer the same column and direction. Column 3
  // leads to the default order in each overview.
  V_ExchangeItemClass request(L"request");
  request.AddValue(L"column", X_Int32(3));
  request.AddValue(L"direction", X_Bool(false));
  const V_SqlStatement sonder = Factory().CreateMappingSonderglasUebersichtCommand(&request, nullptr);
  EXPECT_EQ(RunText(sonder), std::wstring(L"SELECT ") + kSonderglasColumns +
                                 L" FROM GLAS_MAPPING_SONDERGLASUEBERSICHT ORDER BY MSO_GLASPREISLISTE, "
                                 L"MSO_SONDERGLAS DESC");
  // The overviews take no criteria from the request, so there is no placeholder and nothing may be
  // bound.
  EXPECT_TRUE(sonder.GetValues().empty());
  const V_SqlStatement standard = Factory().CreateMappingStandardglasUebersichtCommand(&request, nullptr);
  EXPECT_EQ(RunText(standard), std::wstring(L"SELECT ") + kStandardglasColumns +
                                   L" FROM GLAS_MAPPING_STANDARDGLASUEBERSICHT ORDER BY MST_GLASPREISLISTE, "
                                   L"MST_STANDARDGLAS DESC");
  EXPECT_TRUE(standard.GetValues().empty());
}

// A plain TEST, since neither the pane code nor the class names need a database.
TEST(GlasSqlCommandFactory, LageCodeAndClassName) {
  // 1, 2 and 3 stand for themselves and every other number in the list answers 1. Whether a pane
  // condition is wanted at all is decided by the builders, which is why 0 and negative numbers
  // have a code here although they set no condition there.
  const std::vector<std::pair<int, int>> codes = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 1}, {-2, 1}, {INT_MAX, 1}, {INT_MIN, 1}};
  for (const auto& [lage, code] : codes) EXPECT_EQ(V_GlasSqlCommandFactory::GetLageCode(lage), code) << lage;
  // A null workspace is enough here, because the names do not depend on it.
  V_GlasSqlCommandFactory factory(nullptr);
  EXPECT_EQ(factory.ClassName(), L"V_GlasSqlCommandFactory");
  EXPECT_EQ(factory.LowerClassName(), L"v_glassqlcommandfactory");
}

}  // namespace
}  // namespace sqlfactory_test
