// The product and standard-product statements of the SQL command factory, run on a real database of
// each backend (ProduktStatementFixture.h describes its rows): per builder a table of requests over
// its keys (given, absent, null, mistyped, at their bounds) with the rows each selects; hostile texts
// in every text key; the full text of one statement per builder and every row of the order tables,
// written down here from the statements' description (blanks normalised, markers numbered as bound).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ProduktStatementFixture.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/VSqlValue.h"
#include "supply/VGlasSqlCommandFactory.h"

namespace produkt_test {
namespace {

// ---------------------------------------------------------------------------------------------------
// Request values, written as data: a key and a value of one exchange type. Kids are named by the
// fixture's rows ("LA", "G1", "PG1", ...) or "ALL", "IGNORE", "INVALID", "UNKNOWN".

struct Val {
  // The key is kept as a plain pointer, so it must point to text that outlives the value. The
  // tables here pass string literals, which do.
  const wchar_t* key;
  // This selects which of the fields below Put reads: Kid and String use text, while Int32, Bool
  // and Double use number. It is also the exchange type sent, so a wrong type here is how the
  // "mistyped" cases are written.
  AT_DataType type;
  std::wstring text;  // String; the kid's name for Kid
  double number = 0;  // Int32, Bool (not 0), Double
  // Null still adds the key, with an empty value of its type. That is a different request from
  // leaving the key out, and the tables try both.
  bool null = false;
};
// Stores only the row's name. The id is looked up by ProduktStatements::Kid when the request is
// built, so a table row can be written without access to the ids of the running test.
Val K(const wchar_t* key, const wchar_t* name) { return {key, AT_Kid, name}; }
Val I(const wchar_t* key, int n) { return {key, AT_Int32, L"", static_cast<double>(n)}; }
// The flag defaults to true, so B(L"aktiv") asks for active rows. B(L"aktiv", false) sends the key
// with the value false, which is not the same as sending no key.
Val B(const wchar_t* key, bool on = true) { return {key, AT_Bool, L"", on ? 1.0 : 0.0}; }
Val D(const wchar_t* key, double d) { return {key, AT_Double, L"", d}; }
Val T(const wchar_t* key, std::wstring text) { return {key, AT_String, std::move(text)}; }
// The type still matters for a null: Put uses it to choose between an empty X_Id, X_Int32, X_Bool,
// X_Double and X_String.
Val Null(const wchar_t* key, AT_DataType type) { return {key, type, L"", 0, true}; }

// One row of a request table: the values to send and the names the statement must select. The text
// in what goes into the trace, so a failing row can be told from its neighbours.
struct Case {
  const char* what;
  std::vector<Val> values;
  // The order is by character code, as std::sort leaves it: "P'5" comes before "P1" because the
  // apostrophe is lower than the digits. An unsorted list here fails even when the right rows come
  // back.
  Names rows;  // sorted
};

// Turns the data tables above into requests, has the factory build a statement from them and reads
// the answered rows back as names. Each builder helper makes its own factory for the call, so
// nothing carries over from one case to the next except the reports gathered in error. GoogleTest
// makes a new object of this class per test, so those reports start empty in each test.
class ProduktStatements : public ProduktStatementFixture {
 protected:
  // The four special names are checked first and then the row maps in turn, so a row carrying one
  // of the special names could not be reached. INVALID is a default V_ID inside a value that is
  // present, unlike the null value Null() makes; the product list's golden text shows it bound as
  // 0, and ALL as -1.
  V_ID Kid(const std::wstring& name) const {
    if (name == L"ALL") return V_KidFactory::GetKidAlleEintraege();
    if (name == L"IGNORE") return V_KidFactory::GetKidIgnoreEintrag();
    if (name == L"INVALID") return V_ID();
    if (name == L"UNKNOWN") return V_ID(424242);
    if (name == L"LA") return la;
    if (name == L"LB") return lb;
    // The map is const because the loop below deduces one pointer type for its whole list. In this
    // const method the member maps are const too, so a non-const map here would not compile. It is
    // built anew per call from the ids the test holds at that moment.
    const std::map<std::wstring, V_ID> fixed = {{L"C1", c1}, {L"C2", c2}, {L"O1", o1},   {L"B1", b1},   {L"B2", b2},
                                                {L"S1", s1}, {L"S2", s2}, {L"PG1", pg1}, {L"PG2", pg2}, {L"PG3", pg3}};
    for (const auto* rows : {&fixed, &glas, &component, &produkt, &standard}) {
      if (auto it = rows->find(name); it != rows->end()) return it->second;
    }
    // A misspelled name marks the test as failed but does not stop it. The invalid id returned
    // next keeps the case running, so look at this message before the row mismatch that may follow
    // it.
    ADD_FAILURE() << "no row named " << V_LStringW(name).ToUtf8();
    return V_ID();
  }

  // Adds one value under its key, in the exchange type that the value names. Both ListRequest and
  // SearchRequest go through here, so a key is sent in the same way whether it sits on the request
  // or in its sub-item.
  void Put(V_ExchangeItemClass& item, const Val& v) const {
    switch (v.type) {
      case AT_Kid: item.AddValue(v.key, v.null ? X_Id() : X_Id(Kid(v.text))); break;
      // The number was stored as a double. A double holds each 32-bit integer exactly, so the cast
      // back loses nothing, negative column numbers included.
      case AT_Int32: item.AddValue(v.key, v.null ? X_Int32() : X_Int32(static_cast<int>(v.number))); break;
      case AT_Bool: item.AddValue(v.key, v.null ? X_Bool() : X_Bool(v.number != 0)); break;
      case AT_Double: item.AddValue(v.key, v.null ? X_Double() : X_Double(v.number)); break;
      // AT_String lands here, and so would a type without a case of its own. A new exchange type
      // in the tables therefore needs its own case, or it is sent as text.
      default: item.AddValue(v.key, v.null ? X_String() : X_String(V_LStringW(v.text))); break;
    }
  }
  // A list request: the values on the request itself.
  std::unique_ptr<V_ExchangeItemClass> ListRequest(const std::vector<Val>& values) const {
    auto request = std::make_unique<V_ExchangeItemClass>(L"request");
    for (const Val& v : values) Put(*request, v);
    return request;
  }
  // A search request: the values in its sub-item "bo".
  std::unique_ptr<V_ExchangeItemClass> SearchRequest(const std::vector<Val>& values) const {
    auto request = std::make_unique<V_ExchangeItemClass>(L"request");
    // The name "bo" is what the two search builders look for. The same values placed directly on
    // the request give an empty statement, which NoWorkspaceOrNoSearchItemGivesNoStatement checks.
    auto* bo = new V_ExchangeItemClass(L"bo");
    for (const Val& v : values) Put(*bo, v);
    request->AddItem(bo);
    return request;
  }

  // The request and the factory are both gone when this returns, while callers go on to run the
  // statement and read its values. The statement must therefore own what it binds and may not
  // point into the request. Reports go to the shared member error, which the tests check after
  // their last case.
  V_SqlStatement ProduktSuche(const std::vector<Val>& values) {
    V_GlasSqlCommandFactory factory(Workspace());
    return factory.CreateGlasProduktQueryCommand(SearchRequest(values).get(), &error);
  }
  V_SqlStatement UebersichtSuche(const std::vector<Val>& values) {
    V_GlasSqlCommandFactory factory(Workspace());
    return factory.CreateGlasProduktUebersichtQueryCommand(SearchRequest(values).get(), &error);
  }
  // Differs from the searches in where the values sit: directly on the request, without a "bo"
  // item. Without a Bool "direction" the builder adds a report to error, so a test that expects
  // error to stay empty has to send one.
  V_SqlStatement ProduktListe(const std::vector<Val>& values) {
    V_GlasSqlCommandFactory factory(Workspace());
    return factory.CreateGlasProduktListeCommand(ListRequest(values).get(), &error);
  }
  V_SqlStatement StandardListe(const std::vector<Val>& values) {
    V_GlasSqlCommandFactory factory(Workspace());
    return factory.CreateStandardProduktUebersichtListeCommand(ListRequest(values).get(), &error);
  }

  // The overview rows as "product/standard product" ("-" for none).
  Names UebersichtRows(const V_SqlStatement& statement, bool sorted = true) {
    const Names products = Column<V_GlasBO_GlasProduktUebersicht>(statement, L"GGP_KURZBEZ");
    const Names standards = Column<V_GlasBO_GlasProduktUebersicht>(statement, L"GUP_KURZBEZ");
    Names rows;
    // Stops at the shorter column. If one read fails and comes back short, the rows are missing
    // from the result and the comparison reports it, instead of an index running past the end.
    for (std::size_t i = 0; i < products.size() && i < standards.size(); ++i) {
      rows.push_back(products[i] + L"/" + standards[i]);
    }
    // Tests about the choice of rows sort and ignore the order. The ordering test passes false,
    // because the answered order is what it compares.
    if (sorted) std::sort(rows.begin(), rows.end());
    return rows;
  }

  // The tree statement's rows, each as its four texts joined by "|".
  Names TreeRows(const V_SqlStatement& statement) {
    Names rows;
    EXPECT_FALSE(statement.GetText().IsEmpty());
    // The statement runs on a copy of the workspace that this function owns. The copy is declared
    // before result, so C++ destroys the rows first and the workspace they came from afterwards.
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    V_Error errors;
    std::unique_ptr<V_DynamicDataObjectSequence> result;
    {
      // The cookie lives only for this inner block, which holds nothing but the find. It is gone
      // before errors is read below, and errors is declared outside so that it outlives the
      // cookie.
      V_ErrorHandlerCookie cookie(&errors);
      result.reset(reader->DynamicSQLFind(statement, 200));
    }
    EXPECT_NE(result, nullptr) << errors.ToText().ToUtf8();
    EXPECT_TRUE(errors.IsEmpty()) << errors.ToText().ToUtf8();
    // The expectations above do not end the function, so a null result still reaches this loop.
    // The test on result makes it answer no rows in that case instead of dereferencing null.
    for (int i = 0; result && i < result->GetAnzahl(); ++i) {
      std::wstring row;
      for (const wchar_t* column : {L"GUP_KURZBEZ", L"GUP_LANGBEZ", L"GLI_KURZBEZ", L"GGP_KURZBEZ"}) {
        const X_DataType* value = result->GetElement(i)->GetAt(column);
        // Joins the texts into a form such as "S1|Zeta|LA|P1". A column that the row lacks is
        // written "?", so it shows up as a readable mismatch and not as a crash on a null pointer.
        row += (row.empty() ? L"" : L"|") +
               (value != nullptr ? std::wstring(value->ToString().view()) : std::wstring(L"?"));
      }
      rows.push_back(row);
    }
    return rows;
  }

  // Gathers the reports of all builder calls in one test and is not cleared between cases.
  // Expecting it to be empty after a loop therefore covers each case of the loop. A test that
  // counts reports has to use a V_Error of its own for a second builder.
  V_Error error;
};

// Keeps the names in the order written and does not sort them. That lets the same helper serve the
// sorted expectations and those that check an order.
Names N(std::initializer_list<const wchar_t*> names) { return Names(names.begin(), names.end()); }
// The five products every search test starts from. P3, the sandwich product, is the inactive one,
// which is the whole difference between this list and kAktive.
const Names kAlle = N({L"P'5", L"P1", L"P2", L"P3", L"P4"});
const Names kAktive = N({L"P'5", L"P1", L"P2", L"P4"});

// ---------------------------------------------------------------------------------------------------
// Product search.

TEST_P(ProduktStatements, ProductSearchSelectsTheRowsOfEachKey) {
  // Bounds are rounded to two decimals before they are bound. P4 is 24.5 thick: an upper bound of
  // 24.499 becomes 24.5 and keeps it, while 24.494 becomes 24.49 and drops it. A lower bound of 0
  // is a real condition, and an SQL comparison with null is not true, so "ug_von" 0 leaves out P3
  // and P4, which have no value. An upper bound of 0 sets no condition, so they stay.
  const std::vector<Case> cases = {
      {"no keys: active and inactive", {}, kAlle},
      {"aktiv true: active only", {B(L"aktiv")}, kAktive},
      {"aktiv false", {B(L"aktiv", false)}, kAlle},
      {"aktiv as Int32 is ignored", {I(L"aktiv", 1)}, kAlle},
      {"aktiv null is ignored", {Null(L"aktiv", AT_Bool)}, kAlle},
      {"classname", {T(L"classname", V_GlasProduktVorlage::kClassName)}, N({L"P'5", L"P1", L"P4"})},
      {"classname of another class", {T(L"classname", V_SandwichProdukt::kClassName)}, N({L"P3"})},
      {"supplier LA", {K(L"id_lieferant", L"LA")}, N({L"P'5", L"P1", L"P2", L"P3"})},
      {"supplier LB", {K(L"id_lieferant", L"LB")}, N({L"P4"})},
      {"supplier all entries: no condition", {K(L"id_lieferant", L"ALL")}, kAlle},
      {"supplier ignore id is compared", {K(L"id_lieferant", L"IGNORE")}, {}},
      {"supplier unknown", {K(L"id_lieferant", L"UNKNOWN")}, {}},
      {"supplier as text is ignored", {T(L"id_lieferant", L"1")}, kAlle},
      {"supplier null is ignored", {Null(L"id_lieferant", AT_Kid)}, kAlle},
      {"filter 1", {T(L"filter", L"1")}, N({L"P'5", L"P1", L"P4"})},
      {"filter 3 and 1", {T(L"filter", L"3x1")}, N({L"P'5", L"P1", L"P3", L"P4"})},
      {"filter 2", {T(L"filter", L"2")}, N({L"P2"})},
      {"filter of all digits", {T(L"filter", L"123")}, kAlle},
      {"filter without its digits matches nothing", {T(L"filter", L"4")}, {}},
      {"filter of letters matches nothing", {T(L"filter", L"abc")}, {}},
      {"kurzbez exact", {T(L"kurzbez", L"P1")}, N({L"P1"})},
      {"kurzbez without case", {T(L"kurzbez", L"p1")}, N({L"P1"})},
      {"kurzbez star", {T(L"kurzbez", L"P*")}, kAlle},
      {"kurzbez star before", {T(L"kurzbez", L"*5")}, N({L"P'5"})},
      {"kurzbez typed underscore is one character", {T(L"kurzbez", L"P_")}, N({L"P1", L"P2", L"P3", L"P4"})},
      {"kurzbez typed percent", {T(L"kurzbez", L"%'%")}, N({L"P'5"})},
      {"kurzbez with a quote", {T(L"kurzbez", L"P'5")}, N({L"P'5"})},
      {"langbez pattern", {T(L"langbez", L"100%*")}, N({L"P'5"})},
      {"langbez", {T(L"langbez", L"Produkt P*")}, N({L"P1", L"P2", L"P3", L"P4"})},
      {"structure type 2", {I(L"produktaufbauart", 2)}, N({L"P1", L"P4"})},
      {"structure type 1", {I(L"produktaufbauart", 1)}, N({L"P'5", L"P3"})},
      {"structure type 0: none", {I(L"produktaufbauart", 0)}, kAlle},
      {"structure type negative: none", {I(L"produktaufbauart", -1)}, kAlle},
      {"glass of any pane G1", {K(L"id_glas", L"G1")}, N({L"P1", L"P2"})},
      {"glass of any pane G3", {K(L"id_glas", L"G3")}, N({L"P'5", L"P2", L"P4"})},
      {"glass unknown", {K(L"id_glas", L"UNKNOWN")}, {}},
      {"gas filling F1", {K(L"id_gasfuellung", L"F1")}, N({L"P1", L"P4"})},
      {"spacer A2", {K(L"id_abstandshalter", L"A2")}, N({L"P2", L"P4"})},
      {"gas-type base B2", {K(L"id_gasartbasis", L"B2")}, N({L"P'5", L"P2"})},
      {"gas-type base unknown", {K(L"id_gasartbasis", L"UNKNOWN")}, {}},
      {"spacer base S1", {K(L"id_absthalterbasis", L"S1")}, N({L"P'5", L"P1"})},
      {"both bases", {K(L"id_gasartbasis", L"B1"), K(L"id_absthalterbasis", L"S2")}, N({L"P4"})},
      {"pane glass class 5", {I(L"glasart", 5)}, N({L"P2", L"P3"})},
      {"pane glass class 1", {I(L"glasart", 1)}, N({L"P1", L"P2", L"P4"})},
      {"pane glass class 9: any glass, each product once", {I(L"glasart", 9)}, kAlle},
      {"pane glass class 0: no filter", {I(L"glasart", 0)}, kAlle},
      {"one pane meets class and colour", {I(L"glasart", 5), K(L"id_farbbasis", L"C2")}, N({L"P2", L"P3"})},
      {"no pane meets class 5 and colour C1", {I(L"glasart", 5), K(L"id_farbbasis", L"C1")}, {}},
      {"pane colour C1", {K(L"id_farbbasis", L"C1")}, N({L"P'5", L"P1", L"P2", L"P4"})},
      {"pane ornament O1", {K(L"id_ornamentbasis", L"O1")}, N({L"P'5", L"P2", L"P4"})},
      {"pane thickness 6", {T(L"gl_dicke", L"6")}, N({L"P1", L"P2"})},
      {"pane thickness 44, not 4", {T(L"gl_dicke", L"44")}, N({L"P4"})},
      {"pane thickness 0 is no element of /10/", {T(L"gl_dicke", L"0")}, {}},
      {"pane thickness with star is literal", {T(L"gl_dicke", L"4*")}, {}},
      {"pane thickness percent is literal", {T(L"gl_dicke", L"%")}, {}},
      {"pane thickness underscore is literal", {T(L"gl_dicke", L"_")}, {}},
      {"pane thickness holding the separator", {T(L"gl_dicke", L"4/6")}, {}},
      {"pane flag waerme", {B(L"gl_waerme")}, N({L"P1", L"P2"})},
      {"pane flag sonne", {B(L"gl_sonne")}, N({L"P2", L"P3"})},
      {"pane flag reinigend", {B(L"gl_reinigend")}, N({L"P'5", L"P2", L"P4"})},
      {"pane flags of one glass", {B(L"gl_entspiegelt"), B(L"gl_verspiegelt")}, N({L"P4"})},
      {"pane flags of two panes: no pane meets both", {B(L"gl_waerme"), B(L"gl_sonne")}, {}},
      {"pane flag false: no filter", {B(L"gl_waerme", false)}, kAlle},
      {"glass G1 and a pane of class 5", {K(L"id_glas", L"G1"), I(L"glasart", 5)}, N({L"P2"})},
      {"product flag waerme", {B(L"waerme")}, N({L"P1", L"P4"})},
      {"product flag sonne", {B(L"sonne")}, N({L"P2"})},
      {"product flag reinigend", {B(L"reinigend")}, N({L"P'5"})},
      {"product flag entspiegelt", {B(L"entspiegelt")}, N({L"P3"})},
      {"product flag verspiegelt", {B(L"verspiegelt")}, N({L"P1"})},
      {"product flag schall", {B(L"schall")}, N({L"P2"})},
      {"product flag durchwurf", {B(L"durchwurf")}, N({L"P2"})},
      {"product flag durchbruch", {B(L"durchbruch")}, N({L"P3"})},
      {"product flag ueberkopf", {B(L"ueberkopf")}, N({L"P'5"})},
      {"product flag stufen", {B(L"stufen")}, N({L"P4"})},
      {"two product flags of one product", {B(L"waerme"), B(L"verspiegelt")}, N({L"P1"})},
      {"two product flags of two products", {B(L"sonne"), B(L"stufen")}, {}},
      {"product flag false asks nothing", {B(L"waerme", false), B(L"stufen", false)}, kAlle},
      {"total thickness 0 to 0: at least 0", {D(L"gesamtdicke_von", 0), D(L"gesamtdicke_bis", 0)}, kAlle},
      {"total thickness up to 24.5", {D(L"gesamtdicke_bis", 24.5)}, N({L"P'5", L"P1", L"P3", L"P4"})},
      {"total thickness up to 24.499, two decimals", {D(L"gesamtdicke_bis", 24.499)}, N({L"P'5", L"P1", L"P3", L"P4"})},
      {"total thickness up to 24.494, two decimals", {D(L"gesamtdicke_bis", 24.494)}, N({L"P'5", L"P1", L"P3"})},
      {"total thickness from 24.5", {D(L"gesamtdicke_von", 24.5)}, N({L"P2", L"P4"})},
      {"total thickness from a negative: none", {D(L"gesamtdicke_von", -1)}, kAlle},
      {"total thickness up to a negative: none", {D(L"gesamtdicke_bis", -5)}, kAlle},
      {"total thickness NaN: absent", {D(L"gesamtdicke_bis", std::nan(""))}, kAlle},
      {"total thickness infinite: absent", {D(L"gesamtdicke_von", std::numeric_limits<double>::infinity())}, kAlle},
      {"total thickness as Int32 is ignored", {I(L"gesamtdicke_bis", 10)}, kAlle},
      {"total thickness null is ignored", {Null(L"gesamtdicke_bis", AT_Double)}, kAlle},
      {"ug from 0 leaves out null values", {D(L"ug_von", 0)}, N({L"P'5", L"P1", L"P2"})},
      {"ug up to 1.1", {D(L"ug_bis", 1.1)}, N({L"P1", L"P2"})},
      {"ug from 1 to 2", {D(L"ug_von", 1.0), D(L"ug_bis", 2.0)}, N({L"P'5", L"P1"})},
      {"ug up to 0: no bound, nulls stay", {D(L"ug_bis", 0)}, kAlle},
      {"g from 50", {D(L"g_von", 50)}, N({L"P2", L"P4"})},
      {"g from 50.01", {D(L"g_von", 50.01)}, N({L"P4"})},
      {"g up to 49.99", {D(L"g_bis", 49.99)}, {}},
      {"sc from 0.4", {D(L"sc_von", 0.4)}, N({L"P2"})},
      {"tl up to 65", {D(L"tl_bis", 65)}, N({L"P1"})},
      {"rl from 12 to 15", {D(L"rl_von", 12), D(L"rl_bis", 15)}, N({L"P1", L"P2"})},
      {"ra up to 92", {D(L"ra_bis", 92)}, N({L"P1"})},
      {"rw from 36", {D(L"rw_von", 36)}, N({L"P2"})},
      {"rw from 0 leaves out null values", {D(L"rw_von", 0)}, N({L"P1", L"P2"})},
      {"resistance class 2", {I(L"ws_klasse", 2)}, N({L"P2"})},
      {"resistance class 0: none", {I(L"ws_klasse", 0)}, kAlle},
      {"resistance class 3", {I(L"ws_klasse", 3)}, {}},
      {"supplier LB and pane class 3", {K(L"id_lieferant", L"LB"), I(L"glasart", 3)}, N({L"P4"})},
  };
  // Filter digits name product classes: 1 the template, 2 the variant, 3 the sandwich. Other
  // characters are skipped, so "3x1" asks for two classes, but a filter without one of these
  // digits selects nothing. Pane thicknesses are stored between slashes and searched as "/4/",
  // which is why 4 does not find a pane of 44 and 0 does not find one of 10.
  for (const Case& c : cases) {
    // The expectations let the loop go on after a mismatch. The trace puts the case's text into
    // the failure message; without it the failing row of this long table could not be told.
    SCOPED_TRACE(c.what);
    // Order is left out here because a test of its own covers it. A product answered twice would
    // still fail, as both copies stay in the list. This matters for the pane keys: they join the
    // glass table, where one product can match through several panes, and DISTINCT folds those
    // rows into one.
    EXPECT_EQ(Sorted<V_GlasBO_GlasProdukt>(ProduktSuche(c.values), L"GGP_KURZBEZ"), c.rows);
  }
  EXPECT_TRUE(error.IsEmpty()) << error.ToText().ToUtf8();  // searches report nothing
}

// The search by "id_glas" through service 46 looks at every pane: a product of four panes, each
// glass of which sits in that pane alone, is found by each of them.
TEST_P(ProduktStatements, ServiceSearchFindsAGlassInEachOfTheFourPanes) {
  const std::vector<const wchar_t*> panes = {L"Q1", L"Q2", L"Q3", L"Q4"};
  // The glasses have to exist before the product, which refers to its panes by these names. They
  // get names no other row uses, so finding one of them can lead to P6 only.
  for (const wchar_t* name : panes) Glas(name, 1, L"/4/", c1, V_ID(), L"GGL_WAERMESCHUTZ = 0");
  Produkt(L"P6", V_GlasProduktVorlage::GetClassNameDef(), la, 1, panes, L"F1", L"A1", pg1, L"GGP_GESAMTDICKE = 40.0");
  // Pane i holds the glass at place i of the list. If the search left out one of the four pane
  // columns, that glass alone would come back with an empty list, and the trace would name it.
  for (const wchar_t* name : panes) {
    SCOPED_TRACE(V_LStringW(name).ToUtf8());
    Request search(kGlasProdukt);
    auto* bo = new V_ExchangeItemClass(L"bo");
    // Uses at() and not the index operator: a name that was not registered throws here, where the
    // index operator would insert an invalid id and search for that.
    bo->AddValue(L"id_glas", X_Id(glas.at(name)));
    search.Item(bo).Flag(L"reload", true).Flag(L"complete", true);
    Answer found = Call(46, search);
    EXPECT_TRUE(found.Ok()) << found.error.ToText().ToUtf8();
    EXPECT_EQ(found.ListeTexts(L"kurzbez"), N({L"P6"}));
  }
}

TEST_P(ProduktStatements, ProductSearchOrdersByTheColumnAndDirection) {
  // Without "direction" a search orders descending, whereas the list builders order ascending and
  // report the missing key. Column 16 is the total thickness: P1 has 24.0, P4 24.5 and P2 36.5, so
  // they follow in that order, with the thinner P'5 and P3 before them. The descending case
  // expects the exact reverse.
  const struct {
    const char* what;
    std::vector<Val> values;
    Names rows;  // in the order answered
  } cases[] = {
      {"no direction: short name descending", {}, N({L"P4", L"P3", L"P2", L"P1", L"P'5"})},
      {"column 16 ascending", {I(L"column", 16), B(L"direction")}, N({L"P'5", L"P3", L"P1", L"P4", L"P2"})},
      {"column 16 descending", {I(L"column", 16), B(L"direction", false)}, N({L"P2", L"P4", L"P1", L"P3", L"P'5"})},
      {"column 99: short name", {I(L"column", 99), B(L"direction")}, N({L"P'5", L"P1", L"P2", L"P3", L"P4"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reads the column as answered. Sorting here, as the selection tests do, would hide a wrong
    // direction.
    EXPECT_EQ(Column<V_GlasBO_GlasProdukt>(ProduktSuche(c.values), L"GGP_KURZBEZ"), c.rows);
  }
}

// ---------------------------------------------------------------------------------------------------
// Product overview search.

TEST_P(ProduktStatements, OverviewSearchSelectsTheRowsOfEachKey) {
  // One row per pair of product and standard product, so P1 appears twice and P'5, which has none,
  // once with "-". S4 is inactive yet listed, because this search tests only the product's active
  // flag. S3 is missing for the opposite reason: it is active, but its template P3 is not.
  const Names alle = N({L"P'5/-", L"P1/S1", L"P1/S4", L"P2/S2", L"P4/S5"});
  // The rows left when a standard product is required. The ignore id as supplier does this here,
  // while in the product search the same id is compared like an ordinary one and finds nothing. A
  // pattern on the standard product's name has the same effect, since a null name matches no
  // pattern.
  const Names mitStandard = N({L"P1/S1", L"P1/S4", L"P2/S2", L"P4/S5"});
  const std::vector<Case> cases = {
      {"no keys: active products only", {}, alle},
      {"aktiv false is not read", {B(L"aktiv", false)}, alle},
      {"classname is not read", {T(L"classname", V_SandwichProdukt::kClassName)}, alle},
      {"supplier LB", {K(L"id_lieferant", L"LB")}, N({L"P4/S5"})},
      {"supplier all entries: no condition", {K(L"id_lieferant", L"ALL")}, alle},
      {"supplier ignore id: rows with a standard product", {K(L"id_lieferant", L"IGNORE")}, mitStandard},
      {"ignore id and a standard-product name",
       {K(L"id_lieferant", L"IGNORE"), T(L"standardprodukt_kurzbez", L"S1")},
       N({L"P1/S1"})},
      {"standard-product name pattern", {T(L"standardprodukt_kurzbez", L"S*")}, mitStandard},
      {"standard-product name without case", {T(L"standardprodukt_kurzbez", L"s4")}, N({L"P1/S4"})},
      {"standard-product name underscore", {T(L"standardprodukt_kurzbez", L"_5")}, N({L"P4/S5"})},
      {"standard-product long name", {T(L"standardprodukt_langbez", L"Zeta")}, N({L"P1/S1"})},
      {"standard-product long name pattern", {T(L"standardprodukt_langbez", L"*a")}, mitStandard},
      {"filter 3: the sandwich is inactive", {T(L"filter", L"3")}, {}},
      {"filter 2", {T(L"filter", L"2")}, N({L"P2/S2"})},
      {"filter without its digits", {T(L"filter", L"9")}, {}},
      {"kurzbez", {T(L"kurzbez", L"P1")}, N({L"P1/S1", L"P1/S4"})},
      {"gas-type base B1", {K(L"id_gasartbasis", L"B1")}, N({L"P1/S1", L"P1/S4", L"P4/S5"})},
      {"pane glass class 5", {I(L"glasart", 5)}, N({L"P2/S2"})},
      {"pane thickness 44", {T(L"gl_dicke", L"44")}, N({L"P4/S5"})},
      {"total thickness up to 24.5", {D(L"gesamtdicke_bis", 24.5)}, N({L"P'5/-", L"P1/S1", L"P1/S4", L"P4/S5"})},
      {"product flag stufen", {B(L"stufen")}, N({L"P4/S5"})},
      {"product flag of the inactive sandwich", {B(L"entspiegelt")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(UebersichtRows(UebersichtSuche(c.values)), c.rows);
  }
  EXPECT_TRUE(error.IsEmpty()) << error.ToText().ToUtf8();
}

// Columns 20 and 21 order by the standard product's short and long name, which the plain product
// search does not offer. The ignore id keeps out the row without a standard product; its null name
// would sort first on some databases and last on others.
TEST_P(ProduktStatements, OverviewSearchOrdersByItsOwnTable) {
  EXPECT_EQ(UebersichtRows(UebersichtSuche({K(L"id_lieferant", L"IGNORE"), I(L"column", 20), B(L"direction")}), false),
            N({L"P1/S1", L"P2/S2", L"P1/S4", L"P4/S5"}));
  EXPECT_EQ(UebersichtRows(UebersichtSuche({K(L"id_lieferant", L"IGNORE"), I(L"column", 21), B(L"direction")}), false),
            N({L"P2/S2", L"P1/S4", L"P4/S5", L"P1/S1"}));  // Alpha, Beta, Omega, Zeta
}

// ---------------------------------------------------------------------------------------------------
// Product list.

TEST_P(ProduktStatements, ProductListSelectsTheRowsOfEachKey) {
  const std::vector<Case> cases = {
      {"supplier and group", {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1")}, N({L"P1", L"P2"})},
      {"inactive included by default", {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG2")}, N({L"P3"})},
      {"aktiv true", {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG2"), B(L"aktiv")}, {}},
      {"aktiv mistyped", {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG2"), I(L"aktiv", 1)}, N({L"P3"})},
      {"other supplier", {K(L"id_lieferant", L"LB"), K(L"id_produktgruppe", L"PG1")}, N({L"P4"})},
      {"no supplier matches nothing", {K(L"id_produktgruppe", L"PG1")}, {}},
      {"null supplier matches nothing", {Null(L"id_lieferant", AT_Kid), K(L"id_produktgruppe", L"PG1")}, {}},
      {"all-entries supplier is compared", {K(L"id_lieferant", L"ALL"), K(L"id_produktgruppe", L"PG1")}, {}},
      {"no group matches nothing", {K(L"id_lieferant", L"LA")}, {}},
      {"group mistyped matches nothing", {K(L"id_lieferant", L"LA"), T(L"id_produktgruppe", L"9501")}, {}},
      {"classname",
       {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), T(L"classname", V_GlasProduktVariante::kClassName)},
       N({L"P2"})},
      {"filter 1", {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), T(L"filter", L"1")}, N({L"P1"})},
      {"filter 2 and 1",
       {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), T(L"filter", L"21")},
       N({L"P1", L"P2"})},
      {"filter without its digits",
       {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), T(L"filter", L"4")},
       {}},
      {"structure type 3",
       {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), I(L"produktaufbauart", 3)},
       N({L"P2"})},
      {"structure type 0: none",
       {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), I(L"produktaufbauart", 0)},
       N({L"P1", L"P2"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Val> values = c.values;
    // Added to each case because a list without a direction is reported in error, and the test
    // ends by expecting no report. The case itself is const, hence the copy.
    values.push_back(B(L"direction"));
    EXPECT_EQ(Sorted<V_GlasBO_GlasProdukt>(ProduktListe(values), L"GGP_KURZBEZ"), c.rows);
  }
  EXPECT_TRUE(error.IsEmpty()) << error.ToText().ToUtf8();
}

TEST_P(ProduktStatements, ListsWithoutDirectionReportItAndOrderAscending) {
  const std::vector<Val> request = {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), I(L"column", 16)};
  // Column 16 puts P1 with 24.0 before P2 with 36.5, so this answer shows the ascending default.
  // The searches would order descending for the same missing key.
  EXPECT_EQ(Column<V_GlasBO_GlasProdukt>(ProduktListe(request), L"GGP_KURZBEZ"), N({L"P1", L"P2"}));
  // Fatal, unlike the other expectations: the next line looks into the text of this one report.
  ASSERT_EQ(error.GetCount(), 1u);
  EXPECT_NE(error.ToText().view().find(L"direction"), std::wstring::npos) << error.ToText().ToUtf8();

  // A separate V_Error keeps this count apart from the report already held in the member error;
  // with a shared one the count would be 2.
  V_Error standardError;
  V_GlasSqlCommandFactory factory(Workspace());
  const V_SqlStatement liste = factory.CreateStandardProduktUebersichtListeCommand(
      ListRequest({K(L"id_produktgruppe", L"PG1")}).get(), &standardError);
  EXPECT_EQ(Column<V_GlasBO_GlasStandardProduktUebersicht>(liste, L"GUP_KURZBEZ"), N({L"S1", L"S2", L"S3", L"S4"}));
  EXPECT_EQ(standardError.GetCount(), 1u);

  // A direction of another type counts as missing.
  V_Error mistyped;
  // This request has neither supplier nor group, and still one report is expected. A missing key
  // of that kind makes the list empty but is not reported, as the direction is.
  factory.CreateGlasProduktListeCommand(ListRequest({I(L"direction", 1)}).get(), &mistyped);
  EXPECT_EQ(mistyped.GetCount(), 1u);
}

TEST_P(ProduktStatements, ProductListOrdersByTheColumnAndDirection) {
  // An "aktiv" of false asks for active and inactive rows, the same as leaving the key out. It
  // does not ask for the inactive ones alone.
  const std::vector<Val> base = {K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), B(L"aktiv", false)};
  std::vector<Val> values = base;
  values.push_back(I(L"column", 16));  // GGP_GESAMTDICKE: P1 24.0, P2 36.5
  values.push_back(B(L"direction", false));
  EXPECT_EQ(Column<V_GlasBO_GlasProdukt>(ProduktListe(values), L"GGP_KURZBEZ"), N({L"P2", L"P1"}));
  // Overwrites the last value, which must still be the direction. Pushing another value in between
  // would replace that one and send the direction unchanged.
  values.back() = B(L"direction");
  EXPECT_EQ(Column<V_GlasBO_GlasProdukt>(ProduktListe(values), L"GGP_KURZBEZ"), N({L"P1", L"P2"}));
  values = base;
  values.push_back(I(L"column", 4));
  values.push_back(B(L"direction", false));
  EXPECT_EQ(Column<V_GlasBO_GlasProdukt>(ProduktListe(values), L"GGP_KURZBEZ"), N({L"P2", L"P1"}));
}

// ---------------------------------------------------------------------------------------------------
// Standard-product overview list and the tree.

TEST_P(ProduktStatements, StandardOverviewListSelectsTheRowsOfEachKey) {
  // The long names order the group as S2, S4, S3, S1 (Alpha, Beta, S3's name, Zeta). Column 19
  // orders by the long name of the template instead, so descending gives S3, S2, S1, following P3,
  // P2, P1. S3 stays in the active-only case although its template is inactive: this list tests
  // the standard product's own flag.
  const struct {
    const char* what;
    std::vector<Val> values;
    Names rows;  // in the order answered
  } cases[] = {
      {"group, active and inactive", {K(L"id_produktgruppe", L"PG1")}, N({L"S1", L"S2", L"S3", L"S4"})},
      {"group, active only", {K(L"id_produktgruppe", L"PG1"), B(L"aktiv")}, N({L"S1", L"S2", L"S3"})},
      {"aktiv mistyped", {K(L"id_produktgruppe", L"PG1"), T(L"aktiv", L"1")}, N({L"S1", L"S2", L"S3", L"S4"})},
      {"other group", {K(L"id_produktgruppe", L"PG2")}, N({L"S5"})},
      {"group without standard products", {K(L"id_produktgruppe", L"PG3")}, {}},
      {"no group matches nothing", {}, {}},
      {"group mistyped matches nothing", {T(L"id_produktgruppe", L"9501")}, {}},
      {"column 4 ascending", {K(L"id_produktgruppe", L"PG1"), I(L"column", 4)}, N({L"S2", L"S4", L"S3", L"S1"})},
      {"column 4 descending",
       {K(L"id_produktgruppe", L"PG1"), I(L"column", 4), B(L"direction", false)},
       N({L"S1", L"S3", L"S4", L"S2"})},
      {"column 19 descending",
       {K(L"id_produktgruppe", L"PG1"), B(L"aktiv"), I(L"column", 19), B(L"direction", false)},
       N({L"S3", L"S2", L"S1"})},
      {"column 99: short name",
       {K(L"id_produktgruppe", L"PG1"), I(L"column", 99), B(L"direction", false)},
       N({L"S4", L"S3", L"S2", L"S1"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Val> values = c.values;
    // Cases that state a direction keep it and the others get ascending, which avoids the
    // missing-direction report. The key is turned into a string for the comparison, since
    // comparing two pointers with == would compare addresses and not texts.
    if (std::none_of(values.begin(), values.end(), [](const Val& v) { return std::wstring(v.key) == L"direction"; })) {
      values.push_back(B(L"direction"));
    }
    EXPECT_EQ(Column<V_GlasBO_GlasStandardProduktUebersicht>(StandardListe(values), L"GUP_KURZBEZ"), c.rows);
  }
  EXPECT_TRUE(error.IsEmpty()) << error.ToText().ToUtf8();
}

// The tree needs both flags set: the standard product's and its template's. In group 1 this
// removes S4 by its own flag and S3 by that of P3, so two rows are left of the four that the
// overview list gives. The all-entries id is compared like any other and selects nothing.
TEST_P(ProduktStatements, TreeAnswersTheActiveStandardProductsOfTheGroup) {
  const struct {
    const char* what;
    V_ID group;
    Names rows;
  } cases[] = {
      {"group 1: S3's template and S4 are inactive", pg1, N({L"S1|Zeta|LA|P1", L"S2|Alpha|LA|P2"})},
      {"group 2", pg2, N({L"S5|Omega|LB|P4"})},
      {"group without standard products", pg3, {}},
      {"invalid group", V_ID(), {}},
      {"all-entries id", V_KidFactory::GetKidAlleEintraege(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasSqlCommandFactory factory(Workspace());
    EXPECT_EQ(TreeRows(factory.CreateStdProduktTreeCommand(c.group)), c.rows);
  }
}

// ---------------------------------------------------------------------------------------------------
// No statement.

TEST_P(ProduktStatements, NoWorkspaceOrNoSearchItemGivesNoStatement) {
  V_GlasSqlCommandFactory none(nullptr);
  // The list request is complete, with supplier, group and direction. An empty statement from the
  // factory without a workspace can then have no other cause, and no report about a missing
  // direction disturbs the check of error at the end.
  const auto list = ListRequest({K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), B(L"direction")});
  const auto search = SearchRequest({});
  EXPECT_TRUE(none.CreateGlasProduktQueryCommand(search.get(), &error).GetText().IsEmpty());
  EXPECT_TRUE(none.CreateGlasProduktUebersichtQueryCommand(search.get(), &error).GetText().IsEmpty());
  EXPECT_TRUE(none.CreateGlasProduktListeCommand(list.get(), &error).GetText().IsEmpty());
  EXPECT_TRUE(none.CreateStandardProduktUebersichtListeCommand(list.get(), &error).GetText().IsEmpty());
  EXPECT_TRUE(none.CreateStdProduktTreeCommand(pg1).GetText().IsEmpty());

  V_GlasSqlCommandFactory factory(Workspace());
  // The list request carries its values directly and has no "bo" item, so the searches find
  // nothing to read. They answer with an empty statement and do not fall back to a search without
  // conditions, which would return every product.
  EXPECT_TRUE(factory.CreateGlasProduktQueryCommand(list.get(), &error).GetText().IsEmpty());
  EXPECT_TRUE(factory.CreateGlasProduktUebersichtQueryCommand(list.get(), &error).GetText().IsEmpty());
  EXPECT_TRUE(factory.CreateGlasProduktQueryCommand(nullptr, &error).GetText().IsEmpty());
  // A "bo" that is a value, not an item class, is no search item.
  const auto valueBo = ListRequest({T(L"bo", L"x")});
  EXPECT_TRUE(factory.CreateGlasProduktQueryCommand(valueBo.get(), &error).GetText().IsEmpty());
  EXPECT_TRUE(error.IsEmpty()) << error.ToText().ToUtf8();
}

// ---------------------------------------------------------------------------------------------------
// Hostile texts in every text key: each statement runs without error and leaves every table as it was.

TEST_P(ProduktStatements, HostileTextsRunAsValues) {
  // Each text would change the statement, or break it, if it were written into the SQL instead of
  // being bound: quotes, comment starts, marker look-alikes such as "?1" and "$1", the pattern
  // characters, the escape character itself, and a text of 5001 characters ending in a quote.
  const std::vector<std::wstring> texts = {
      L"'",
      L"P1' OR '1'='1",
      L"x') OR (1=1) --",
      L"--",
      L"/* x",
      L"'; DELETE FROM GLAS_GLASPRODUKT; --",
      L"\"GLAS_GLAS\"",
      L"\\",
      L"P\\%",
      L"%",
      L"_",
      L"*",
      L"?1",
      L"$1",
      std::wstring(5000, L'x') + L"'",
  };
  const wchar_t* tables[] = {L"GLAS_GLASPRODUKT", L"GLAS_GLAS", L"GLAS_GLASUSERPRODUKT", L"GLAS_LIEFERANT"};
  std::vector<int> before;
  for (const wchar_t* table : tables) before.push_back(Rows(table));

  for (const std::wstring& text : texts) {
    // Cuts the text for the message so that the very long one does not flood the output. For
    // shorter texts substr returns what there is.
    SCOPED_TRACE(V_LStringW(text.substr(0, 40)).ToUtf8());
    // One key per request, so a failure names the key whose text went wrong, and no other
    // condition can empty the result first. The rows are thrown away: these loops are about the
    // statement running, and the expectations after them look at rows.
    for (const wchar_t* key : {L"classname", L"kurzbez", L"langbez", L"gl_dicke", L"filter"}) {
      SCOPED_TRACE(V_LStringW(key).ToUtf8());
      Column<V_GlasBO_GlasProdukt>(ProduktSuche({T(key, text)}), L"GGP_KURZBEZ");
    }
    for (const wchar_t* key :
         {L"kurzbez", L"langbez", L"gl_dicke", L"filter", L"standardprodukt_kurzbez", L"standardprodukt_langbez"}) {
      SCOPED_TRACE(V_LStringW(key).ToUtf8());
      UebersichtRows(UebersichtSuche({T(key, text)}));
    }
    for (const wchar_t* key : {L"classname", L"filter"}) {
      SCOPED_TRACE(V_LStringW(key).ToUtf8());
      // Supplier and group are given because the list would match nothing without them, whatever
      // the text under test did. The direction is there to avoid a report.
      Column<V_GlasBO_GlasProdukt>(
          ProduktListe({K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"), B(L"direction"), T(key, text)}),
          L"GGP_KURZBEZ");
    }
  }
  // Quotes select only rows that hold them; the typed wildcards keep their meaning.
  EXPECT_EQ(Sorted<V_GlasBO_GlasProdukt>(ProduktSuche({T(L"kurzbez", L"P1' OR '1'='1")}), L"GGP_KURZBEZ"), Names());
  // The class name is compared with "=", so a percent sign is just a character there and no class
  // has that name. For the short name the same text is a pattern, as the next line shows.
  EXPECT_EQ(Sorted<V_GlasBO_GlasProdukt>(ProduktSuche({T(L"classname", L"%")}), L"GGP_KURZBEZ"), Names());
  EXPECT_EQ(Sorted<V_GlasBO_GlasProdukt>(ProduktSuche({T(L"kurzbez", L"%")}), L"GGP_KURZBEZ"), kAlle);
  // No name holds a backslash or a percent sign, so nothing matches. With the plain pattern "P*"
  // all five names would come back, so the backslash must not simply get lost on the way to the
  // database.
  EXPECT_EQ(Sorted<V_GlasBO_GlasProdukt>(ProduktSuche({T(L"kurzbez", L"P\\%")}), L"GGP_KURZBEZ"), Names());

  std::vector<int> after;
  for (const wchar_t* table : tables) after.push_back(Rows(table));
  EXPECT_EQ(after, before);
  // Guards the comparison above: equal counts would prove little if the table were empty or not
  // read at all. Five is the number of products these tests start with.
  EXPECT_EQ(before[0], 5);
}

// ---------------------------------------------------------------------------------------------------
// Golden texts.

// The statement's text as compared here: the system's table qualifier and name quotes dropped, the
// select list of `columnsOf` (every column of its definition, in order) written <columns>, the
// backend's pattern comparison written LIKE, runs of blanks made one, no blank after "(" or before
// ")" or ",", no blank at either end.
std::wstring Normalised(const std::wstring& text, V_DataContainerDef* columnsOf = nullptr) {
  std::wstring s = text;
  if (columnsOf != nullptr) {
    // Takes ownership of the definition, so a caller hands over a freshly created one and must not
    // use it afterwards.
    std::unique_ptr<V_DataContainerDef> def(columnsOf);
    std::wstring list;
    // Joined with commas and no blanks, because the list is searched in the raw text. This has to
    // happen before the replacements below, which alter blanks and quotes.
    for (int i = 0; i < def->GetSize(); ++i)
      list += (i > 0 ? L"," : L"") + std::wstring(def->GetColDef(i)->GetColName().view());
    // The trailing blank makes sure the select list ends here. Without it a statement that selects
    // further columns after these would match too. The replacement below leaves that blank in
    // place, since it covers just the length of the list.
    const std::size_t at = s.find(list + L" ");
    EXPECT_NE(at, std::wstring::npos) << "no select list of " << def->GetTableName().ToUtf8();
    // The expectation above does not stop the function, and replace() at npos would throw. The
    // text is then compared with its columns written out, so the test fails with a readable
    // difference.
    if (at != std::wstring::npos) s.replace(at, list.size(), L"<columns>");
  }
  // Must run before the quotes are removed, because the pattern contains them. In the other order
  // the qualifier would stay in the text as a bare prefix and no expected text would match.
  s = std::regex_replace(s, std::wregex(LR"("dbo"\.)"), L"");
  s = std::regex_replace(s, std::wregex(LR"(")"), L"");
  // Comes before the three steps that follow, which each remove exactly one blank. With a run of
  // blanks still in place they would leave the rest behind.
  s = std::regex_replace(s, std::wregex(LR"(\s+)"), L" ");
  s = std::regex_replace(s, std::wregex(LR"(\( )"), L"(");
  s = std::regex_replace(s, std::wregex(LR"( \))"), L")");
  s = std::regex_replace(s, std::wregex(LR"( ,)"), L",");
  s = std::regex_replace(s, std::wregex(LR"( ILIKE )"), L" LIKE ");
  // Last, because earlier steps can leave a blank at either end. The expected texts go through the
  // same function, so they can be broken over lines and spaced freely.
  s = std::regex_replace(s, std::wregex(LR"(^ | $)"), L"");
  return s;
}

// Writes the bound values in marker order, each with a letter for its kind. The integer 2 and the
// text "2" stay different that way, so a value bound in the wrong type fails the comparison.
std::vector<std::wstring> Values(const V_SqlStatement& statement) {
  std::vector<std::wstring> out;
  for (const V_SqlValue& v : statement.GetValues()) {
    switch (v.GetKind()) {
      case V_SqlValue::Kind::Integer: out.push_back(L"i:" + std::to_wstring(v.GetInteger())); break;
      case V_SqlValue::Kind::Real: {
        wchar_t buffer[32];
        // Six significant digits hide the noise of binary fractions but keep two-decimal rounding
        // visible: the bound 24.499 arrives as "r:24.5" and 0.125 as "r:0.13". The longest result,
        // with sign and exponent, fits well into 32 characters.
        std::swprintf(buffer, 32, L"r:%.6g", v.GetReal());
        out.emplace_back(buffer);
        break;
      }
      case V_SqlValue::Kind::Text:
        out.push_back(L"t:" + std::wstring(V_LStringW::FromUtf8(v.GetTextUtf8()).view()));
        break;
      default: out.push_back(L"?"); break;
    }
  }
  return out;
}

std::wstring I64(const V_ID& kid) { return L"i:" + std::to_wstring(kid.GetValue()); }

// Sends nearly all search keys at once to pin the order of the conditions and the numbering of the
// markers, which follow the builder and not the request. "id_glas" is bound once and its marker ?6
// is used for all four panes. The gas-filling and spacer tables are in the FROM list because the
// two base keys need them.
TEST_P(ProduktStatements, ProductSearchGoldenText) {
  // clang-format off
  const V_SqlStatement statement = ProduktSuche({
      T(L"classname", V_GlasProduktVorlage::kClassName), B(L"aktiv", false), K(L"id_lieferant", L"LA"),
      T(L"filter", L"31"), T(L"kurzbez", L"P*"), T(L"langbez", L"a_b"), I(L"produktaufbauart", 2),
      K(L"id_glas", L"G1"), K(L"id_gasfuellung", L"F1"), K(L"id_abstandshalter", L"A1"), I(L"glasart", 5),
      K(L"id_farbbasis", L"C2"), K(L"id_ornamentbasis", L"O1"), T(L"gl_dicke", L"4"), B(L"gl_waerme"),
      B(L"gl_sonne"), B(L"gl_reinigend"), B(L"gl_entspiegelt"), B(L"gl_verspiegelt"), K(L"id_gasartbasis", L"B1"),
      K(L"id_absthalterbasis", L"S1"), B(L"waerme"), B(L"sonne"), B(L"reinigend"), B(L"entspiegelt"),
      B(L"verspiegelt"), B(L"schall"), B(L"durchwurf"), B(L"durchbruch"), B(L"ueberkopf"), B(L"stufen"),
      D(L"gesamtdicke_von", 0), D(L"gesamtdicke_bis", 24.499), D(L"ug_von", 0.125), D(L"ug_bis", 1.5),
      D(L"g_von", 1), D(L"g_bis", 2), D(L"sc_von", 3), D(L"sc_bis", 4), D(L"tl_von", 5), D(L"tl_bis", 6),
      D(L"rl_von", 7), D(L"rl_bis", 8), D(L"ra_von", 9), D(L"ra_bis", 10), D(L"rw_von", 11), D(L"rw_bis", 30),
      I(L"ws_klasse", 3), I(L"column", 11), B(L"direction"),
  });
  // The filter "31" names the template class before the sandwich class, so the digits' order has
  // no influence. Filter classes, glass classes and flags are written as constants and take no
  // marker. Column 11 falls back to the short name in this search, although the two other product
  // statements order by GGP_SCHALLSCHUTZ for it.
  const std::wstring expected = Normalised(
      L"SELECT DISTINCT <columns> FROM GLAS_GLASPRODUKT, GLAS_GLAS, GLAS_GASFUELLUNG, GLAS_ABSTANDSHALTER "
      L"WHERE ( (GGP_AKTIV = 1 OR GGP_AKTIV = 0) "
      L"AND (GGP_CLASSNAME = ?1) "
      L"AND (GGP_IDLIEFERANT = ?2) "
      L"AND (GGP_CLASSNAME = 'V_GlasProduktVorlage' OR GGP_CLASSNAME = 'V_SandwichProdukt') "
      L"AND (GGP_KURZBEZ LIKE ?3 ESCAPE '\\') "
      L"AND (GGP_LANGBEZ LIKE ?4 ESCAPE '\\') "
      L"AND (GGP_PRODUKTAUFBAUART = ?5) "
      L"AND ( GGP_SCHEIBE1_ID = ?6 OR GGP_SCHEIBE2_ID = ?6 OR GGP_SCHEIBE3_ID = ?6 OR GGP_SCHEIBE4_ID = ?6 ) "
      L"AND (GGP_SZR1_ID = ?7) "
      L"AND (GGP_IDABSTANDSHALTER = ?8) "
      L"AND ( ( GGP_SCHEIBE1_ID = GGL_ID OR GGP_SCHEIBE2_ID = GGL_ID OR GGP_SCHEIBE3_ID = GGL_ID OR "
      L"GGP_SCHEIBE4_ID = GGL_ID ) "
      L"AND (GGL_CLASSNAME = 'V_GlasVerbundGlas') "
      L"AND (GGL_IDGLASFARBE = ?9) "
      L"AND (GGL_IDORNAMENTBASIS = ?10) "
      L"AND (GGL_DICKEN LIKE ?11 ESCAPE '\\') "
      L"AND (GGL_WAERMESCHUTZ = 1) AND (GGL_SONNENSCHUTZ = 1) AND (GGL_SREINIGEND = 1) "
      L"AND (GGL_ENTSPIEGELT = 1) AND (GGL_VERSPIEGELT = 1) ) "
      L"AND (GGP_SZR1_ID = GGF_ID AND GGF_IDGASARTBASIS = ?12) "
      L"AND (GGP_IDABSTANDSHALTER = GAH_ID AND GAH_IDABSTHALTERBASIS = ?13) "
      L"AND (GGP_WAERMESCHUTZ = 1) AND (GGP_SONNENSCHUTZ = 1) AND (GGP_SREINIGEND = 1) AND (GGP_ENTSPIEGELT = 1) "
      L"AND (GGP_VERSPIEGELT = 1) AND (GGP_SCHALLSCHUTZ = 1) AND (GGP_DURCHWURFHEMMEND = 1) "
      L"AND (GGP_DURCHBRUCHHEMMEND = 1) AND (GGP_UEBERKOPFAUSSTATTUNG = 1) AND (GGP_STUFENGLASZULASSUNG = 1) "
      L"AND (GGP_GESAMTDICKE >= ?14 ) AND (GGP_GESAMTDICKE <= ?15 ) "
      L"AND (GGP_TECH_UG_WERT >= ?16 ) AND (GGP_TECH_UG_WERT <= ?17 ) "
      L"AND (GGP_TECH_G_WERT >= ?18 ) AND (GGP_TECH_G_WERT <= ?19 ) "
      L"AND (GGP_TECH_SC_WERT >= ?20 ) AND (GGP_TECH_SC_WERT <= ?21 ) "
      L"AND (GGP_TECH_TL_WERT >= ?22 ) AND (GGP_TECH_TL_WERT <= ?23 ) "
      L"AND (GGP_TECH_RL_WERT >= ?24 ) AND (GGP_TECH_RL_WERT <= ?25 ) "
      L"AND (GGP_TECH_RA_WERT >= ?26 ) AND (GGP_TECH_RA_WERT <= ?27 ) "
      L"AND (GGP_TECH_RW_WERT >= ?28 ) AND (GGP_TECH_RW_WERT <= ?29 ) "
      L"AND (GGP_WIDERSTANDSKLASSE = ?30) "
      L") ORDER BY GGP_KURZBEZ ASC");
  // The place in this list is the marker number, from ?1 to ?30, so a condition added in the
  // middle shifts the rest. The star of "P*" becomes "%", the typed underscore in "a_b" stays as
  // it is, and the thickness "4" becomes "%/4/%".
  const std::vector<std::wstring> values = {
      L"t:V_GlasProduktVorlage", I64(la), L"t:P%", L"t:a_b", L"i:2", I64(glas[L"G1"]), I64(component[L"F1"]),
      I64(component[L"A1"]), I64(c2), I64(o1), L"t:%/4/%", I64(b1), I64(s1),
      L"r:0", L"r:24.5", L"r:0.13", L"r:1.5", L"r:1", L"r:2", L"r:3", L"r:4", L"r:5", L"r:6", L"r:7", L"r:8",
      L"r:9", L"r:10", L"r:11", L"r:30", L"i:3"};
  // clang-format on
  EXPECT_EQ(Normalised(std::wstring(statement.GetText().view()), V_GlasBO_GlasProdukt::CreateStaticDataContainerDef()),
            expected);
  EXPECT_EQ(Values(statement), values);
}

// Keys that this search does not read must leave no trace: the class name text is not bound, and
// "aktiv" false still gives the active rows only. The upper thickness bound of 0 adds no condition
// either.
TEST_P(ProduktStatements, OverviewSearchGoldenText) {
  const V_SqlStatement statement = UebersichtSuche({
      T(L"classname", L"ignored"),
      B(L"aktiv", false),
      K(L"id_lieferant", L"IGNORE"),
      T(L"filter", L"2"),
      T(L"standardprodukt_langbez", L"*a"),
      T(L"kurzbez", L"P1"),
      I(L"glasart", 1),
      D(L"gesamtdicke_bis", 0),
      I(L"column", 35),
      B(L"direction", false),
  });
  // Only the glass table is joined, since no base key is given. The ignore id turns into a test
  // for a standard product and binds nothing. The stored class name ends in "Variant", unlike the
  // C++ class name used elsewhere here, so it must not be adjusted to match.
  const std::wstring expected = Normalised(
      L"SELECT DISTINCT <columns> FROM GLAS_GLASPRODUKTUEBERSICHT, GLAS_GLAS "
      L"WHERE ( (GGP_AKTIV = 1) "
      L"AND (GGP_CLASSNAME = 'V_GlasProduktVariant') "
      L"AND (GUP_KURZBEZ IS NOT NULL) "
      L"AND (GUP_LANGBEZ LIKE ?1 ESCAPE '\\') "
      L"AND (GGP_KURZBEZ LIKE ?2 ESCAPE '\\') "
      L"AND ( ( GGP_SCHEIBE1_ID = GGL_ID OR GGP_SCHEIBE2_ID = GGL_ID OR GGP_SCHEIBE3_ID = GGL_ID OR "
      L"GGP_SCHEIBE4_ID = GGL_ID ) "
      L"AND (GGL_CLASSNAME = 'V_GlasEinfachGlas') ) "
      L") ORDER BY GGP_KURZBEZ DESC");
  EXPECT_EQ(Normalised(std::wstring(statement.GetText().view()),
                       V_GlasBO_GlasProduktUebersicht::CreateStaticDataContainerDef()),
            expected);
  // Two markers for ten keys: only the two name patterns carry text from the request. "P1" without
  // a star is bound unchanged and so matches the whole name.
  EXPECT_EQ(Values(statement), (std::vector<std::wstring>{L"t:%a", L"t:P1"}));
}

TEST_P(ProduktStatements, ProductListGoldenText) {
  const V_SqlStatement statement = ProduktListe(
      {T(L"classname", V_SandwichProdukt::kClassName), K(L"id_produktgruppe", L"INVALID"), K(L"id_lieferant", L"ALL"),
       T(L"filter", L"x"), B(L"aktiv"), I(L"produktaufbauart", 4), I(L"column", 34), B(L"direction")});
  // There is no DISTINCT because no second table is joined that could repeat a product. The filter
  // "x" holds no known digit and becomes the condition (1 = 0), so the statement stays valid and
  // selects nothing.
  const std::wstring expected = Normalised(
      L"SELECT <columns> FROM GLAS_GLASPRODUKT "
      L"WHERE ( (GGP_AKTIV = 1) "
      L"AND (GGP_IDLIEFERANT = ?1) "
      L"AND (GGP_CLASSNAME = ?2) "
      L"AND (GGP_IDPRODUKTGRUPPE = ?3) ) "
      L"AND (1 = 0) "
      L"AND (GGP_PRODUKTAUFBAUART = ?4) "
      L"ORDER BY GGP_PRODUKTAUFBAU ASC");
  EXPECT_EQ(Normalised(std::wstring(statement.GetText().view()), V_GlasBO_GlasProdukt::CreateStaticDataContainerDef()),
            expected);
  // The invalid group is bound as 0 and the all-entries supplier as -1: both are compared as
  // ordinary numbers. The supplier comes first although the request names it after the group.
  EXPECT_EQ(Values(statement), (std::vector<std::wstring>{L"i:-1", L"t:V_SandwichProdukt", L"i:0", L"i:4"}));
}

TEST_P(ProduktStatements, StandardOverviewListGoldenText) {
  const V_SqlStatement statement =
      StandardListe({K(L"id_produktgruppe", L"PG2"), I(L"column", 18), B(L"direction", false)});
  // Without "aktiv" both flag values are written out instead of dropping the condition, so a row
  // whose flag is null is not selected. Column 18 orders by the short name of the template, not by
  // that of the standard product.
  const std::wstring expected = Normalised(
      L"SELECT <columns> FROM GLAS_STANDARDPRODUKTUEBERSICHT "
      L"WHERE ( (GUP_AKTIV = 1 OR GUP_AKTIV = 0) AND (GUP_IDPRODUKTGRUPPE = ?1) ) "
      L"ORDER BY GGP_KURZBEZ DESC");
  EXPECT_EQ(Normalised(std::wstring(statement.GetText().view()),
                       V_GlasBO_GlasStandardProduktUebersicht::CreateStaticDataContainerDef()),
            expected);
  EXPECT_EQ(Values(statement), (std::vector<std::wstring>{I64(pg2)}));
}

TEST_P(ProduktStatements, TreeGoldenText) {
  V_GlasSqlCommandFactory factory(Workspace());
  const V_SqlStatement statement = factory.CreateStdProduktTreeCommand(pg1);
  const std::wstring expected = Normalised(
      L"SELECT DISTINCT GUP_KURZBEZ, GUP_LANGBEZ, GLI_KURZBEZ, GGP_KURZBEZ "
      L"FROM GLAS_GLASUSERPRODUKT, GLAS_LIEFERANT, GLAS_GLASPRODUKT "
      L"WHERE ( (GUP_IDPRODUKTVORLAGE = GGP_ID) AND (GGP_IDLIEFERANT = GLI_ID) ) "
      L"AND (GUP_AKTIV = 1) AND (GUP_IDPRODUKTGRUPPE = ?1) AND (GGP_AKTIV = 1) "
      L"ORDER BY GUP_KURZBEZ ASC");
  // No column definition is passed: the select list is only four names long and mixes three
  // tables, so the expected text spells it out.
  EXPECT_EQ(Normalised(std::wstring(statement.GetText().view())), expected);
  EXPECT_EQ(Values(statement), (std::vector<std::wstring>{I64(pg1)}));
}

// The order columns of the three product statements by "column" number, and of the standard-product
// overview list; 0 stands for every number not listed.
struct OrderGolden {
  int column;
  // The three texts are the order columns for the same number in the product search, the overview
  // search and the product list. They are kept apart because the statements do not share one
  // table.
  const wchar_t* suche;
  const wchar_t* uebersicht;
  const wchar_t* liste;
};
// The product search falls back to the short name for 11, 17, 22 to 30 and 33, where the two
// others have a column. Only the overview search knows 20 and 21, the standard product's names,
// and it alone lacks 35. A change to one builder's table must therefore be entered in its own
// column here. The last rows stand for numbers outside the range, below and above.
const OrderGolden kOrderGolden[] = {
    {1, L"GGP_CLASSNAME", L"GGP_CLASSNAME", L"GGP_CLASSNAME"},
    {2, L"GGP_IDLIEFERANT", L"GGP_IDLIEFERANT", L"GGP_IDLIEFERANT"},
    {3, L"GGP_KURZBEZ", L"GGP_KURZBEZ", L"GGP_KURZBEZ"},
    {4, L"GGP_LANGBEZ", L"GGP_LANGBEZ", L"GGP_LANGBEZ"},
    {5, L"GGP_AKTIV", L"GGP_AKTIV", L"GGP_AKTIV"},
    {6, L"GGP_WAERMESCHUTZ", L"GGP_WAERMESCHUTZ", L"GGP_WAERMESCHUTZ"},
    {7, L"GGP_SONNENSCHUTZ", L"GGP_SONNENSCHUTZ", L"GGP_SONNENSCHUTZ"},
    {8, L"GGP_SREINIGEND", L"GGP_SREINIGEND", L"GGP_SREINIGEND"},
    {9, L"GGP_ENTSPIEGELT", L"GGP_ENTSPIEGELT", L"GGP_ENTSPIEGELT"},
    {10, L"GGP_VERSPIEGELT", L"GGP_VERSPIEGELT", L"GGP_VERSPIEGELT"},
    {11, L"GGP_KURZBEZ", L"GGP_SCHALLSCHUTZ", L"GGP_SCHALLSCHUTZ"},
    {12, L"GGP_DURCHWURFHEMMEND", L"GGP_DURCHWURFHEMMEND", L"GGP_DURCHWURFHEMMEND"},
    {13, L"GGP_DURCHBRUCHHEMMEND", L"GGP_DURCHBRUCHHEMMEND", L"GGP_DURCHBRUCHHEMMEND"},
    {14, L"GGP_UEBERKOPFAUSSTATTUNG", L"GGP_UEBERKOPFAUSSTATTUNG", L"GGP_UEBERKOPFAUSSTATTUNG"},
    {15, L"GGP_STUFENGLASZULASSUNG", L"GGP_STUFENGLASZULASSUNG", L"GGP_STUFENGLASZULASSUNG"},
    {16, L"GGP_GESAMTDICKE", L"GGP_GESAMTDICKE", L"GGP_GESAMTDICKE"},
    {17, L"GGP_KURZBEZ", L"GGP_PRODUKTAUFBAUART", L"GGP_PRODUKTAUFBAUART"},
    {18, L"GGP_KURZBEZ", L"GGP_KURZBEZ", L"GGP_KURZBEZ"},
    {19, L"GGP_KURZBEZ", L"GGP_KURZBEZ", L"GGP_KURZBEZ"},
    {20, L"GGP_KURZBEZ", L"GUP_KURZBEZ", L"GGP_KURZBEZ"},
    {21, L"GGP_KURZBEZ", L"GUP_LANGBEZ", L"GGP_KURZBEZ"},
    {22, L"GGP_KURZBEZ", L"GGP_TECH_UG_WERT", L"GGP_TECH_UG_WERT"},
    {23, L"GGP_KURZBEZ", L"GGP_TECH_G_WERT", L"GGP_TECH_G_WERT"},
    {24, L"GGP_KURZBEZ", L"GGP_TECH_TL_WERT", L"GGP_TECH_TL_WERT"},
    {25, L"GGP_KURZBEZ", L"GGP_TECH_RL_WERT", L"GGP_TECH_RL_WERT"},
    {26, L"GGP_KURZBEZ", L"GGP_TECH_RA_WERT", L"GGP_TECH_RA_WERT"},
    {27, L"GGP_KURZBEZ", L"GGP_TECH_SC_WERT", L"GGP_TECH_SC_WERT"},
    {28, L"GGP_KURZBEZ", L"GGP_TECH_RW_WERT", L"GGP_TECH_RW_WERT"},
    {29, L"GGP_KURZBEZ", L"GGP_WIDERSTANDSKLASSE", L"GGP_WIDERSTANDSKLASSE"},
    {30, L"GGP_KURZBEZ", L"GGP_LIEFERZEIT", L"GGP_LIEFERZEIT"},
    {31, L"GGP_KURZBEZ", L"GGP_KURZBEZ", L"GGP_KURZBEZ"},
    {32, L"GGP_KURZBEZ", L"GGP_KURZBEZ", L"GGP_KURZBEZ"},
    {33, L"GGP_KURZBEZ", L"GGP_BEZEICHNUNGT", L"GGP_BEZEICHNUNGT"},
    {34, L"GGP_PRODUKTAUFBAU", L"GGP_PRODUKTAUFBAU", L"GGP_PRODUKTAUFBAU"},
    {35, L"GGP_SORTKENNUNG", L"GGP_KURZBEZ", L"GGP_SORTKENNUNG"},
    {0, L"GGP_KURZBEZ", L"GGP_KURZBEZ", L"GGP_KURZBEZ"},
    {36, L"GGP_KURZBEZ", L"GGP_KURZBEZ", L"GGP_KURZBEZ"},
    {-3, L"GGP_KURZBEZ", L"GGP_KURZBEZ", L"GGP_KURZBEZ"},
};
// The standard-product list numbers its columns differently: 2 is the supplier's short name, not
// its id as in the product statements, and 3 to 5 belong to the standard product. The numbers 0,
// 1, 17 and 20 show the fallback to its short name.
const struct {
  int column;
  const wchar_t* name;
} kStandardOrderGolden[] = {
    {2, L"GLI_KURZBEZ"},  {3, L"GUP_KURZBEZ"}, {4, L"GUP_LANGBEZ"}, {5, L"GUP_AKTIV"},    {18, L"GGP_KURZBEZ"},
    {19, L"GGP_LANGBEZ"}, {0, L"GUP_KURZBEZ"}, {1, L"GUP_KURZBEZ"}, {17, L"GUP_KURZBEZ"}, {20, L"GUP_KURZBEZ"},
};

// The text after the last " ORDER BY ".
std::wstring OrderOf(const V_SqlStatement& statement) {
  const std::wstring text(statement.GetText().view());
  const std::size_t at = text.rfind(L" ORDER BY ");
  return at == std::wstring::npos ? std::wstring(L"<none>") : Normalised(text.substr(at + 10));
}

TEST_P(ProduktStatements, OrderTablesGolden) {
  for (const OrderGolden& row : kOrderGolden) {
    SCOPED_TRACE(row.column);
    EXPECT_EQ(OrderOf(ProduktSuche({I(L"column", row.column), B(L"direction")})), row.suche + std::wstring(L" ASC"));
    // The same column without a direction must come out descending in a search. The list is not
    // tried this way here because it would report the missing key.
    EXPECT_EQ(OrderOf(ProduktSuche({I(L"column", row.column)})), row.suche + std::wstring(L" DESC"));
    EXPECT_EQ(OrderOf(UebersichtSuche({I(L"column", row.column), B(L"direction", false)})),
              row.uebersicht + std::wstring(L" DESC"));
    // Supplier and group are left out on purpose-free grounds of need: the statement is only built
    // and its text read, not run, so it does not matter that it would select no rows.
    EXPECT_EQ(OrderOf(ProduktListe({I(L"column", row.column), B(L"direction")})), row.liste + std::wstring(L" ASC"));
  }
  for (const auto& row : kStandardOrderGolden) {
    SCOPED_TRACE(row.column);
    EXPECT_EQ(OrderOf(StandardListe({I(L"column", row.column), B(L"direction", false)})),
              row.name + std::wstring(L" DESC"));
  }
  // A column number of another type counts as missing.
  EXPECT_EQ(OrderOf(ProduktListe({T(L"column", L"16"), B(L"direction")})), L"GGP_KURZBEZ ASC");
}

// Every order column of the tables exists where its statement runs: each statement runs ordered by it.
TEST_P(ProduktStatements, EveryOrderColumnRuns) {
  // The table above compares texts only; this runs them. It matters most for the two searches,
  // which use SELECT DISTINCT: SQL then wants the order column among the selected ones, so a
  // misspelled or unselected column fails here.
  for (const OrderGolden& row : kOrderGolden) {
    SCOPED_TRACE(row.column);
    EXPECT_EQ(Sorted<V_GlasBO_GlasProdukt>(ProduktSuche({I(L"column", row.column)}), L"GGP_KURZBEZ"), kAlle);
    // Only the number of rows is compared. Ordering by a column such as GGP_AKTIV leaves many rows
    // tied, and the pairing in UebersichtRows needs both reads in the same order, which ties do
    // not promise.
    EXPECT_EQ(UebersichtRows(UebersichtSuche({I(L"column", row.column)})).size(), 5u);
    EXPECT_EQ(Sorted<V_GlasBO_GlasProdukt>(ProduktListe({K(L"id_lieferant", L"LA"), K(L"id_produktgruppe", L"PG1"),
                                                         I(L"column", row.column), B(L"direction")}),
                                           L"GGP_KURZBEZ"),
              N({L"P1", L"P2"}));
  }
  for (const auto& row : kStandardOrderGolden) {
    SCOPED_TRACE(row.column);
    // Group 2 has S5 as its single standard product, so the expected answer is the same for each
    // order column and the check is about the statement running.
    EXPECT_EQ(
        Column<V_GlasBO_GlasStandardProduktUebersicht>(
            StandardListe({K(L"id_produktgruppe", L"PG2"), I(L"column", row.column), B(L"direction")}), L"GUP_KURZBEZ"),
        N({L"S5"}));
  }
}

// TEST_P only defines the tests; they need an instantiation to run with a parameter, and this line
// provides it for the suite. A second suite in this file would need a line of its own.
BO_ON_BOTH_BACKENDS(ProduktStatements);

}  // namespace
}  // namespace produkt_test
