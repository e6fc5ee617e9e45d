// The working times of a unit: time filters and time tables stored through the generic services,
// read through the data supplier; the filter match as a table of cases, the tables' entries in
// order, the formulas' results and failures.
#include "evaluation/VEvaluateZeiten.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../service/BoPriceItems.h"
#include "../supply/SupplyTestSupport.h"
#include "dbl/IDataBase.h"
#include "fnd/IFormularInterpreter.h"
#include "kernel/VKernel.h"
#include "panecore/VGlasUserZeitFilter.h"
#include "panecore/VGlasUserZeitTabelle.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace supply_test;

// The same number goes to PriceBo and to Insert, so the object is built and stored as one kind.
constexpr int kZeitTabelle = 23;
constexpr int kZeitFilter = 25;

// The defaults describe a filter that fits any unit: kind 1 uses no measure, 1 in the other kinds
// means any, and false flags require nothing. A case therefore names only what it tests.
// Designated initializers must follow the order of these fields, so reordering them breaks the
// cases.
struct Filter {
  int art = 1;
  double von = 0.0;
  double bis = 0.0;
  V_ID tabelle = V_ID();
  int fuellung = 1;
  int material = 1;
  int form = 1;
  int montage = 1;
  bool fib = false;
  bool stufenglas = false;
};

// Every message of the log, one per line.
std::wstring LogText(const V_ErrorLog& log) {
  std::wstring text;
  for (const V_ErrorLog::Entry& entry : log.Entries()) {
    // The entry's text comes before its messages, so a search finds either. An empty log gives an
    // empty string, which the exception test relies on.
    text += std::wstring(entry.text.view()) + L"\n";
    for (const V_ErrorEntry& message : entry.messages) text += std::wstring(message.text.view()) + L"\n";
  }
  return text;
}

// Tests first store tables, then filters that name them by id, and then call Run, which evaluates
// a unit against everything stored so far in the test. Filters add up within a test, so a second
// Run sees the earlier ones too.
class Zeiten : public SupplyServices {
 protected:
  // The entries are copied to the heap because the list takes pointers. The whole table is then
  // stored as one archive blob, and the returned id is what a filter refers to.
  V_ID Tabelle(const std::vector<V_GlasUserZeitEntry>& entries) {
    V_GlasUserZeitTabelle tabelle;
    for (const V_GlasUserZeitEntry& e : entries) tabelle.GetEntryListe().AddTail(new V_GlasUserZeitEntry(e));
    auto* bo = PriceBo(kZeitTabelle, V_ID(), Name(L"ZT"));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(tabelle)));
    return Insert(kZeitTabelle, bo);
  }
  // Starts from the object PriceBo supplies and overwrites each field the filter match depends on.
  // Values go in unchecked, so a test can store kinds outside their range.
  V_ID Stored(const Filter& f) {
    auto* bo = PriceBo(kZeitFilter, V_ID(), Name(L"ZF"));
    const auto set = [&](const wchar_t* key, const X_DataType& value) {
      // Removing the key first makes the new value replace one that PriceBo may already have set,
      // instead of adding a second item of the same name.
      bo->RemoveItem(key);
      bo->AddValue(key, value);
    };
    set(L"zeitfilter", X_Int32(f.art));
    set(L"fuellungstyp", X_Int32(f.fuellung));
    set(L"materialart", X_Int32(f.material));
    set(L"fensterform", X_Int32(f.form));
    set(L"montageart", X_Int32(f.montage));
    set(L"filterwertvon", X_Double(f.von));
    set(L"filterwertbis", X_Double(f.bis));
    set(L"zeittabelle", X_Id(f.tabelle));
    set(L"fib", X_Bool(f.fib));
    set(L"stufenglas", X_Bool(f.stufenglas));
    return Insert(kZeitFilter, bo);
  }
  // The reply's "zeitenliste" as "zeit|platz" rows; "none" without the sequence.
  static std::vector<std::wstring> Rows(const V_ExchangeItemClass& reply) {
    // The cast gives null both for a missing item and for one of another type. "none" thus means
    // that no list was delivered, while an empty vector means a list without rows.
    const auto* liste = dynamic_cast<const V_ExchangeItemSequence*>(reply.GetItem(L"zeitenliste"));
    if (liste == nullptr) return {L"none"};
    std::vector<std::wstring> rows;
    for (int i = 0; i < liste->GetCount(); ++i) {
      const auto* item = dynamic_cast<const V_ExchangeItemClass*>(liste->GetAt(i));
      wchar_t row[64];
      // %g drops trailing zeros and rounds to six significant digits, so 2 * 0.2 * 2.5 reads "1"
      // despite binary fractions. A tiny value would still show as an exponent and not as "0".
      std::swprintf(row, 64, L"%g|%d", item->GetItemValue(L"zeit")->GetDoubleValue(),
                    item->GetItemValue(L"platz")->GetInt32Value());
      rows.push_back(row);
    }
    return rows;
  }
  struct Result {
    bool ok;
    std::vector<std::wstring> rows;
    std::wstring log;
  };
  // Each run gets its own supplier, reply and log, so nothing held in them carries over from an
  // earlier run. Rows and log text are copied out before these objects go.
  Result Run(const V_EvaluateZeitenEinheit& einheit) {
    V_GlasDataSupplier supplier(Workspace());
    V_EvaluateZeiten zeiten(&supplier);
    V_ExchangeItemClass reply(L"reply");
    V_ErrorLog log;
    const bool ok = zeiten.Evaluate(einheit, &reply, &log);
    return {ok, Rows(reply), LogText(log)};
  }

  // Short names that sort in the order of insertion, as the filter list is read.
  std::wstring Name(const wchar_t* prefix) {
    // The zero padding keeps text order equal to insertion order up to 999: ZF009 sorts before
    // ZF010, whereas ZF10 would sort before ZF9.
    wchar_t name[16];
    std::swprintf(name, 16, L"%ls%03d", prefix, ++m_count);
    return name;
  }

  // Counts tables and filters together and is incremented before use, so the first name of a test
  // ends in 001.
  int m_count = 0;
};
BO_ON_BOTH_BACKENDS(Zeiten);

// The dimensions are in millimetres and the edge length is the perimeter in metres: 500 x 400
// gives 2 * 900 / 1000 = 1.8. The fixed quantity 4.0 is what the kind 3 cases place their bounds
// around.
V_EvaluateZeitenEinheit Einheit(double m1, double m2) {
  V_EvaluateZeitenEinheit e;
  e.masse1 = m1;
  e.masse2 = m2;
  e.kantenlaenge = 2.0 * (m1 + m2) / 1000.0;
  e.energieMautMenge = 4.0;
  return e;
}

// Works on filter objects directly, without a database. The cases fix the bounds as lower
// exclusive and upper inclusive, and change one criterion at a time while the others stay at their
// defaults.
TEST(ZeitFilter, MatchesByEveryCriterionInTurn) {
  struct Case {
    const char* what;
    Filter filter;
    V_EvaluateZeitenEinheit einheit;
    bool passt;
  };
  V_EvaluateZeitenEinheit sandwich = Einheit(1000, 1000);
  sandwich.sandwich = true;
  // Differs from the plain unit in material, mounting, shape and both flags, so one unit serves
  // the matching and the mismatching cases of these criteria.
  V_EvaluateZeitenEinheit besonders = Einheit(1000, 1000);
  besonders.materialArt = 3;
  besonders.montageArt = 4;
  besonders.fensterForm = 2;
  besonders.fib = true;
  besonders.stufenglas = true;
  const V_EvaluateZeitenEinheit einfach = Einheit(1000, 1000);
  // Kind 2 compares the area in m²: 1000 x 1000 gives 1.0, which is not above 1.0; 1000 x 2000
  // gives 2.0 and still fits; 1000 x 2001 gives 2.001 and does not. For 800 x 1500, kind 4 takes
  // 1500 and kind 5 takes 800. The bounds 5 to 1 of kinds 1 and 6 could not fit any measure, so a
  // match proves they are ignored.
  const Case cases[] = {
      {"kind 1 ignores its bounds", {.art = 1, .von = 5, .bis = 1}, einfach, true},
      {"kind 6 ignores its bounds", {.art = 6, .von = 5, .bis = 1}, einfach, true},
      {"kind 2: 1 m² is not above 1.0", {.art = 2, .von = 1.0, .bis = 2.0}, Einheit(1000, 1000), false},
      {"kind 2: 2 m² is within 2.0", {.art = 2, .von = 1.0, .bis = 2.0}, Einheit(1000, 2000), true},
      {"kind 2: above the upper bound", {.art = 2, .von = 1.0, .bis = 2.0}, Einheit(1000, 2001), false},
      {"kind 3: the energy and toll quantity", {.art = 3, .von = 3.9, .bis = 4.0}, einfach, true},
      {"kind 3: at the lower bound", {.art = 3, .von = 4.0, .bis = 9.0}, einfach, false},
      {"kind 4: the larger dimension", {.art = 4, .von = 1000, .bis = 1500}, Einheit(800, 1500), true},
      {"kind 5: the smaller dimension", {.art = 5, .von = 1000, .bis = 1500}, Einheit(800, 1500), false},
      {"kind 5: the smaller dimension inside", {.art = 5, .von = 700, .bis = 800}, Einheit(1500, 800), true},
      {"filling 2: not a sandwich", {.fuellung = 2}, einfach, true},
      {"filling 2 against a sandwich", {.fuellung = 2}, sandwich, false},
      {"filling 3: a sandwich", {.fuellung = 3}, sandwich, true},
      {"filling 3 against glass", {.fuellung = 3}, einfach, false},
      {"material equal", {.material = 3}, besonders, true},
      {"material other", {.material = 2}, besonders, false},
      {"mounting equal", {.montage = 4}, besonders, true},
      {"mounting other", {.montage = 5}, einfach, false},
      {"shape equal", {.form = 2}, besonders, true},
      {"shape other", {.form = 3}, besonders, false},
      {"FIB required and given", {.fib = true}, besonders, true},
      {"FIB required, not given", {.fib = true}, einfach, false},
      {"stepped glass required and given", {.stufenglas = true}, besonders, true},
      {"stepped glass required, not given", {.stufenglas = true}, einfach, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasUserZeitFilter f;
    f.SetZeitFilter(c.filter.art);
    f.SetFilterWertVon(c.filter.von);
    f.SetFilterWertBis(c.filter.bis);
    f.SetFuellungsTyp(c.filter.fuellung);
    f.SetMaterialArt(c.filter.material);
    f.SetMontageArt(c.filter.montage);
    f.SetFensterForm(c.filter.form);
    f.SetFIB(c.filter.fib);
    f.SetStufenglas(c.filter.stufenglas);
    EXPECT_EQ(V_EvaluateZeiten::FilterPasst(f, c.einheit), c.passt);
  }
}

// Rows follow the order of the filters and, within a table, the order of its entries. A table
// named by two fitting filters is listed twice, and empty or nonexistent tables add nothing
// without causing a failure.
TEST_P(Zeiten, EntriesOfTheSelectedTablesInOrder) {
  // An entry is a formula, a time and a workplace; the row's time is the formula's result
  // multiplied by the entry's time. G01 counts 1 here, G02 is the edge length and G03 the area.
  const V_ID a = Tabelle({{L"2*G03", 2.5, 7}, {L"G01", 1.5, 8}});
  const V_ID b = Tabelle({{L"G02", 1.0, 9}});
  const V_ID leer = Tabelle({});
  Stored({.art = 1, .tabelle = a});
  Stored({.art = 2, .von = 5.0, .bis = 9.0, .tabelle = b});  // does not fit
  // The larger dimension is 500, exactly the upper bound, so table b is used through this filter:
  // 1.8 * 1.0 gives "1.8|9".
  Stored({.art = 4, .von = 0, .bis = 500, .tabelle = b});
  Stored({.art = 1, .tabelle = a});     // the same table again
  Stored({.art = 1, .tabelle = leer});  // a table without entries
  Stored({.art = 1, .tabelle = V_ID(987654)});  // a table that does not exist

  // 500 x 400: area 0.2 m², edge length 1.8; a double area with time 2.5 gives 1.0.
  const Result result = Run(Einheit(500, 400));
  EXPECT_TRUE(result.ok) << std::string(result.log.begin(), result.log.end());
  EXPECT_EQ(result.rows, (std::vector<std::wstring>{L"1|7", L"1.5|8", L"1.8|9", L"1|7", L"1.5|8"}));
}

// Both having no filter and having none that fits are successes: the list is in the reply but
// empty, unlike the "none" of a failed evaluation.
TEST_P(Zeiten, NoFilterOrNoneFittingGivesAnEmptyList) {
  EXPECT_EQ(Run(Einheit(1000, 1000)).rows, std::vector<std::wstring>{});
  // The larger dimension 1000 lies below the lower bound 5000, so the entry of this table must not
  // appear.
  Stored({.art = 4, .von = 5000, .bis = 6000, .tabelle = Tabelle({{L"1", 1.0, 1}})});
  const Result result = Run(Einheit(1000, 1000));
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.rows, std::vector<std::wstring>{});
}

TEST_P(Zeiten, ResultsNearZeroCountAsZeroAndFailingFormulasDiscardTheList) {
  // The first formula times 3.0 would print as 3e-14, so the expected "0" shows that it was set to
  // zero. The second is 1 m² times 2.0.
  Stored({.art = 1, .tabelle = Tabelle({{L"0.00000000000001", 3.0, 1}, {L"G03", 2.0, 2}})});
  const Result klein = Run(Einheit(1000, 1000));
  EXPECT_TRUE(klein.ok);
  EXPECT_EQ(klein.rows, (std::vector<std::wstring>{L"0|1", L"2|2"}));

  // G01 - 1 is 0, so the second formula divides by zero; the reported position 4 is that of the
  // slash. The rows of the earlier filter and of the valid entry "1" are dropped along with it,
  // since one failing formula discards the whole list.
  Stored({.art = 1, .tabelle = Tabelle({{L"1", 1.0, 3}, {L"G03/(G01-1)", 1.0, 4}})});
  const Result kaputt = Run(Einheit(1000, 1000));
  EXPECT_FALSE(kaputt.ok);
  EXPECT_EQ(kaputt.rows, std::vector<std::wstring>{L"none"});
  EXPECT_NE(kaputt.log.find(L"Mengenformel auswerten failed!"), std::wstring::npos);
  EXPECT_NE(kaputt.log.find(L"Division by zero at position 4."), std::wstring::npos);
}

// Stored kinds outside their ranges read 1 (any; for the filter kind: no measure), as the business
// object maps them; a filter naming no table (id 0) is passed over. Each filter names its own table
// whose one entry carries the case's workplace number. The unit: 1000 x 1000, material kind 3.
TEST_P(Zeiten, StoredKindsOutOfRangeAndInvalidTableIds) {
  struct Case {
    const char* what;
    Filter filter;
    bool passt;
  };
  // Out-of-range values are paired with valid ones that must keep their effect. The bounds 5000 to
  // 6000 exclude a unit of 1000 x 1000, so a fit shows that the filter kind was read as 1.
  const Case cases[] = {
      {"filter kind 9 reads 1: its bounds do not count", {.art = 9, .von = 5000, .bis = 6000}, true},
      {"filter kind 0 reads 1", {.art = 0, .von = 5000, .bis = 6000}, true},
      {"filter kind -4 reads 1", {.art = -4, .von = 5000, .bis = 6000}, true},
      {"filter kind 4 keeps its bounds", {.art = 4, .von = 5000, .bis = 6000}, false},
      {"filling 4 reads any", {.fuellung = 4}, true},
      {"filling 3 (sandwich only) is kept", {.fuellung = 3}, false},
      {"material 6 reads any", {.material = 6}, true},
      {"material 0 reads any", {.material = 0}, true},
      {"material 2 is kept", {.material = 2}, false},
      {"shape 5 reads any", {.form = 5}, true},
      {"shape 4 is kept", {.form = 4}, false},
      {"mounting 6 reads any", {.montage = 6}, true},
      {"mounting 5 is kept", {.montage = 5}, false},
  };
  std::vector<std::wstring> expected;
  // Counted up for cases that do not fit as well, so a row's workplace identifies its case: the
  // expected numbers are 1, 2, 3, 5, 7, 8, 10 and 12.
  int platz = 0;
  for (const Case& c : cases) {
    Filter f = c.filter;
    f.tabelle = Tabelle({{L"1", 1.0, ++platz}});
    Stored(f);
    if (c.passt) expected.push_back(L"1|" + std::to_wstring(platz));
  }
  // A fitting filter whose stored table id is 0 (the services store no such row; the column takes no
  // null): no rows, no failure.
  const V_ID ohne = Tabelle({{L"1", 1.0, 99}});
  // Stored with a real table first, because the id can be set to 0 only afterwards by SQL. The
  // UPDATE selects by this table's id, which no other filter uses, so the cases above keep their
  // tables.
  Stored({.art = 1, .tabelle = ohne});
  IDataBase* db = Workspace()->GetConnection();
  ASSERT_NE(db, nullptr);
  ASSERT_TRUE(db->ExecuteSQL(V_LStringW(L"UPDATE \"dbo\".\"GLAS_USERZEITFILTER\" SET GZF_ZEITTABELLE = 0 WHERE GZF_ZEITTABELLE = ") +
                             ohne.ToString()));
  V_EvaluateZeitenEinheit einheit = Einheit(1000, 1000);
  // Material 3 makes the stored material 2 a true mismatch, while 6 and 0 fit only by being read
  // as any.
  einheit.materialArt = 3;
  const Result result = Run(einheit);
  EXPECT_TRUE(result.ok) << std::string(result.log.begin(), result.log.end());
  // Workplace 99 is not among the expected rows, so its appearance would mean that the filter
  // still reached its table.
  EXPECT_EQ(result.rows, expected);
}

// An interpreter whose evaluation throws: the exception leaves the steps of Evaluate.
class ThrowingInterpreter : public IFormularInterpreter {
 public:
  // The decimal point calls answer normally, so the only thing that fails is the evaluation of a
  // formula.
  bool SetDecimalPoint(wchar_t) override { return true; }
  wchar_t GetDecimalPoint() const override { return L'.'; }
  bool Evaluate(const V_LStringW&, const V_FormularValueVarList&, V_FormularValue&, V_FormularError&) override {
    throw std::runtime_error("interpreter broke");
  }
};

// Restores the built-in interpreter however the test ends.
struct InterpreterFactory {
  // Setting the factory in the constructor and passing null in the destructor ties the replacement
  // to a scope, so a failed assertion that leaves the test early cannot pass the throwing
  // interpreter on to later tests.
  explicit InterpreterFactory(IFormularInterpreter::Factory factory) {
    IFormularInterpreter::SetFactoryForTests(factory);
  }
  ~InterpreterFactory() { IFormularInterpreter::SetFactoryForTests(nullptr); }
};

// An exception inside the steps is reported to the debugger output with the source position, the
// collected messages go to the log, no list reaches the reply and the answer is false; the next
// evaluation runs as ever.
TEST_P(Zeiten, AnExceptionLeavingTheStepsIsReported) {
  Stored({.art = 1, .tabelle = Tabelle({{L"2", 1.5, 4}})});
  {
    // Lives only in this block; the second run after it therefore uses the built-in interpreter on
    // the same stored filter and gives 2 * 1.5 = 3.
    const InterpreterFactory throwing([]() -> IFormularInterpreter* { return new ThrowingInterpreter(); });
    V_DebugOutputCapture capture;
    const Result result = Run(Einheit(1000, 1000));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.rows, std::vector<std::wstring>{L"none"});
    EXPECT_EQ(result.log, L"");  // nothing was collected before the exception
    ASSERT_EQ(capture.Texts().size(), 1u) << V_LStringW(capture.Joined()).ToUtf8();
    // The text contains a source line number of the evaluation, so moving the code there means
    // adjusting this string as well.
    EXPECT_NE(capture.Joined().find(L"VEvaluateZeiten line 98: interpreter broke"), std::wstring::npos)
        << V_LStringW(capture.Joined()).ToUtf8();
  }
  const Result again = Run(Einheit(1000, 1000));
  EXPECT_TRUE(again.ok);
  EXPECT_EQ(again.rows, std::vector<std::wstring>{L"3|4"});
}

// Without a supplier there is no filter list to load. Unlike an empty filter list, this is a
// failure: the answer is false, the reply gets no "zeitenliste" and the log names the reason.
TEST(ZeitenOhneDaten, NoFilterListIsAFailureWithItsMessage) {
  V_EvaluateZeiten zeiten(nullptr);
  V_ExchangeItemClass reply(L"reply");
  V_ErrorLog log;
  EXPECT_FALSE(zeiten.Evaluate(Einheit(1000, 1000), &reply, &log));
  EXPECT_EQ(reply.GetItem(L"zeitenliste"), nullptr);
  EXPECT_NE(LogText(log).find(L"EvaluateZeiten: Load GlasUserZeitFilterListe failed!"),
            std::wstring::npos);
}

}  // namespace
