// The check-up items of a product description (the exchange-item builder): a golden item list over a
// description that reaches every row, the values of the wrong kind and the malformed build-ups, the
// laminate-layer items, and the paths where the two builders differ side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CheckUpTestSupport.h"
#include "ProduktBeschreibungSupport.h"
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "fnd/VExchangeText.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasRequestProdukt.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;
using Rows = std::vector<std::wstring>;

// The left operand is taken by value and extended, so a chain such as a + b + c builds one list
// from left to right. The order of the operands is the order of the expected rows, and the
// comparisons below depend on it.
Rows operator+(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Parses the text as a member named "request" and hands the object to the caller, who must keep it
// alive for as long as a builder reads from it. A text that does not parse to an item, a plain
// value for instance, ends as null through the dynamic_cast.
std::unique_ptr<V_ExchangeItemClass> Item(const std::string& json) {
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> item(
      dynamic_cast<V_ExchangeItemClass*>(V_ExchangeText::ParseMember(L"request", json, error)));
  // ASSERT_NE cannot be used in a function that returns a value, so a failed parse is recorded
  // here and the null pointer still goes back. The builder accepts null and returns true, so a bad
  // JSON text in a test shows up as this failure plus a list that is too short.
  EXPECT_NE(item, nullptr) << error.ToText().ToUtf8();
  return item;
}

// The items a controller without supplier builds from the description.
Rows FromItem(const std::string& json) {
  auto item = Item(json);
  V_GlasProduktCheckUpControler controller(nullptr);
  // The list has to exist before the build. Without it the builder still returns true but writes
  // nothing, so the return value alone would not reveal the missing call.
  controller.CreateItemListe();
  EXPECT_TRUE(controller.BuildItemsFromExchangeItem(item.get()));
  // Each item becomes one text of the form "path|kind|value". The rows are copied out before the
  // controller and its list go out of scope.
  return ItemRows(controller.GetItemListe());
}

// Fixes the language to German for tests whose expected rows hold language-dependent texts such as
// "Stufe 2-1 innen". The language setting is shared by the whole process, so the one found at the
// start is kept in the fixture and put back afterwards.
class CheckUpExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    sprache = VGetLanguageSettings()->GetCurrentLanguage();
    VGetLanguageSettings()->SetCurrentLanguage(L"de");
    // The release follows the language switch, so that a resource instance set up under the
    // earlier language is not used further. TearDown keeps the same order for the way back.
    V_GlasResource::ReleaseInstance(false);
  }
  void TearDown() override {
    VGetLanguageSettings()->SetCurrentLanguage(sprache);
    V_GlasResource::ReleaseInstance(false);
  }
  V_LStringW sprache;
};

// Elements of "scheibenaufbau" count by position: an even index i is the place of pane i/2+1, an
// odd one that of cavity (i+1)/2. Index 4 would be pane 3 but holds a value, and index 6 is pane
// 4. "tecw_psi" stands here twice with different numbers, 0.07 and 0.068, so that the result shows
// which of the two was read.
const char* const kBeschreibung = R"({
  "pdkey": "ISO-2", "pdbez": "Isolierglas",
  "eigenschaften": {"waerme": true, "sonne": false, "srein": true, "entsp": false, "versp": false,
                    "schall": true, "wurf": false, "bruch": false, "uekopf": true, "stufen": false},
  "technischewerte": {"tecw_ug": 1.1, "tecw_g": 0.6, "tecw_sc": 0.5, "tecw_tl": 0.8, "tecw_rl": 0.1,
                      "tecw_ra": 0.2, "tecw_rw": 38.0, "tecw_ws": 4, "tecw_psi": 0.07},
  "randverbund": {"ahkey": "ALU", "ahbez": "Alu", "afkey": "SCHWARZ", "afbez": "Schwarz", "druckausgleich": true,
                  "tecw_psi": 0.068, "sdkey": "PU", "sdbez": "Polyurethan", "dakey": "STD", "dabez": "Standard",
                  "randeinstand": 2.0, "min_szr_mass": 6.0, "max_szr_mass": 24.0},
  "stufenglas": {"gsvkey": "STUFE", "gsvbez": "Stufen",
                 "glasstufenverbund": [{"glasstufe": {"glasstufe_form": 2, "glasstufe_bez": "A"}},
                                       {"wert": 1},
                                       {"glasstufe": {"glasstufe_form": 5, "glasstufe_bez": "B"}},
                                       {"glasstufe": {"glasstufe_form": 99}}],
                 "refkey": "RE", "refbez": "Rand", "kabkey": "KGS", "kabbez": "Kante"},
  "scheibenaufbau": [
    {"scheibe": {"sckey": "ORN", "scbez": "Ornament", "glasart": "Ornamentglas", "scdicke": 4.0, "sys_key": "GRUEN",
                 "eigenschaften": {"waerme": true, "sonne": false, "srein": false, "entsp": true, "versp": false},
                 "bescha": true, "beschi": false, "besakey": "LOWE", "besabez": "Low-E", "besikey": "SUN",
                 "besibez": "Sonne", "sys_syskey": "SYS-CHIN", "struktur_szr": true}},
    {"szr": {"szgaskey": "AR90", "szgasbez": "Argon", "gasart": "AR", "szfuellgrad": 0.9, "szdicke": 16.0}},
    {"scheibe": {"sckey": "ESG", "scdicke": 6.0}},
    {"szr": {"szgaskey": "KR90", "szdicke": 14.0}},
    {"wert": "kein Element"},
    {"szr": {"szdicke": 12.0}},
    {"scheibe": {"sckey": "VSG", "scdicke": null}},
    {"scheibe": {"sckey": "ACHT"}},
    {"scheibe": {"sckey": "NEUN"}}
  ]
})";

TEST_F(CheckUpExchange, EveryRowOfADescriptionInTheTablesOrder) {
  // The thickness 38.0 reads "38" and the resistance class 4 becomes the text "RC3 P5A", so
  // numbers are compared in their written form. The step with form 99 has no name and therefore
  // gives one row where the other two steps give two.
  const Rows expected = {
      L"GLAS_PRO\\GLAS_KBZ|S|ISO-2", L"GLAS_PRO\\GLAS_BEZ|S|Isolierglas", L"GLAS_PES\\GLAS_EWS|B|1",
      L"GLAS_PES\\GLAS_ESS|B|0", L"GLAS_PES\\GLAS_ESR|B|1", L"GLAS_PES\\GLAS_EES|B|0", L"GLAS_PES\\GLAS_EVS|B|0",
      L"GLAS_PES\\GLAS_ESC|B|1", L"GLAS_PES\\GLAS_EDW|B|0", L"GLAS_PES\\GLAS_ESB|B|0", L"GLAS_PES\\GLAS_EUK|B|1",
      L"GLAS_PES\\GLAS_ESZ|B|0", L"GLAS_TEW\\GLAS_TUG|D|1.1", L"GLAS_TEW\\GLAS_TGS|D|0.6", L"GLAS_TEW\\GLAS_TSC|D|0.5",
      L"GLAS_TEW\\GLAS_TTL|D|0.8", L"GLAS_TEW\\GLAS_TRL|D|0.1", L"GLAS_TEW\\GLAS_TRA|D|0.2",
      L"GLAS_TEW\\GLAS_TRW|D|38", L"GLAS_TEW\\GLAS_TWS|S|RC3 P5A",
      // "tecw_psi" counts from "randverbund" only, as a double
      L"GLAS_ABH\\GLAS_KBZ|S|ALU", L"GLAS_ABH\\GLAS_BEZ|S|Alu", L"GLAS_ABH\\GLAS_ABF\\GLAS_KBZ|S|SCHWARZ",
      L"GLAS_ABH\\GLAS_ABF\\GLAS_BEZ|S|Schwarz", L"GLAS_ABH\\GLAS_DAG|B|1", L"GLAS_ABH\\GLAS_PSI|D|0.068",
      L"GLAS_SED\\GLAS_KBZ|S|PU", L"GLAS_SED\\GLAS_BEZ|S|Polyurethan", L"GLAS_SED\\GLAS_DAF\\GLAS_KBZ|S|STD",
      L"GLAS_SED\\GLAS_DAF\\GLAS_BEZ|S|Standard", L"GLAS_SED\\GLAS_DAF\\GLAS_RAD|D|2",
      L"GLAS_SED\\GLAS_DAF\\GLAS_MIM|D|6", L"GLAS_SED\\GLAS_DAF\\GLAS_MAM|D|24", L"GLAS_GST\\GLAS_KBZ|S|STUFE",
      L"GLAS_GST\\GLAS_BEZ|S|Stufen",
      // the steps in element order; a value among them is skipped, a form outside the table reads as 1
      L"GLAS_GST\\GLAS_STF\\GLAS_SFO|S|Stufe 2-1 innen", L"GLAS_GST\\GLAS_STF\\GLAS_BEZ|S|A",
      L"GLAS_GST\\GLAS_STF\\GLAS_SFO|S|Stufe 3-2 aussen", L"GLAS_GST\\GLAS_STF\\GLAS_BEZ|S|B",
      L"GLAS_GST\\GLAS_STF\\GLAS_SFO|S|Stufe 2-1 aussen", L"GLAS_REF\\GLAS_KBZ|S|RE", L"GLAS_REF\\GLAS_BEZ|S|Rand",
      L"GLAS_KAB\\GLAS_KBZ|S|KGS", L"GLAS_KAB\\GLAS_BEZ|S|Kante",
      // pane 1
      L"GLAS_SC1\\GLAS_KBZ|S|ORN", L"GLAS_SC1\\GLAS_BEZ|S|Ornament", L"GLAS_SC1\\GLAS_GLA|S|Ornamentglas",
      L"GLAS_SC1\\GLAS_GLD|D|4", L"GLAS_SC1\\GLAS_GLF\\GLAS_SYS_GSF|S|GRUEN", L"GLAS_SC1\\GLAS_GES\\GLAS_EWS|B|1",
      L"GLAS_SC1\\GLAS_GES\\GLAS_ESS|B|0", L"GLAS_SC1\\GLAS_GES\\GLAS_ESR|B|0", L"GLAS_SC1\\GLAS_GES\\GLAS_EES|B|1",
      L"GLAS_SC1\\GLAS_GES\\GLAS_EVS|B|0", L"GLAS_SC1\\GLAS_MBA|B|1", L"GLAS_SC1\\GLAS_MBI|B|0",
      L"GLAS_SC1\\GLAS_GBA\\GLAS_KBZ|S|LOWE", L"GLAS_SC1\\GLAS_GBA\\GLAS_BEZ|S|Low-E",
      L"GLAS_SC1\\GLAS_GBI\\GLAS_KBZ|S|SUN", L"GLAS_SC1\\GLAS_GBI\\GLAS_BEZ|S|Sonne",
      L"GLAS_SC1\\GLAS_GOR\\GLAS_SYS_GSO|S|SYS-CHIN", L"GLAS_SC1\\GLAS_GOR\\GLAS_GSI|B|1",
      // cavity 1 with the gas; the gas of cavity 2 makes no items
      L"GLAS_GAF\\GLAS_KBZ|S|AR90", L"GLAS_GAF\\GLAS_BEZ|S|Argon", L"GLAS_GAF\\GLAS_SYS_GAA|S|AR",
      L"GLAS_GAF\\GLAS_FUG|D|0.9", L"GLAS_SZ1\\GLAS_SZD|D|16", L"GLAS_SC2\\GLAS_KBZ|S|ESG", L"GLAS_SC2\\GLAS_GLD|D|6",
      L"GLAS_SZ2\\GLAS_SZD|D|14",
      // a value in the place of pane 3 makes nothing; cavity 3 keeps its place; a null thickness no item;
      // elements from the eighth on nothing
      L"GLAS_SZ3\\GLAS_SZD|D|12", L"GLAS_SC4\\GLAS_KBZ|S|VSG"};
  const Rows rows = FromItem(kBeschreibung);
  // One comparison of the whole lists covers order, gaps and repetitions together. Repetitions
  // matter because the steps share their paths: GLAS_GST\GLAS_STF\GLAS_SFO occurs three times, and
  // only the order ties a name to its form.
  EXPECT_EQ(rows, expected);
}

// Three outcomes have to be kept apart: a null value or a sub-item in the place of a value gives
// no item, a value of another type gives an item with an empty text, 0 or false, and a group of
// the wrong kind is passed over with everything in it. The builder returns true in each of these
// cases, which FromItem checks.
TEST_F(CheckUpExchange, ValuesOfTheWrongKindAndMalformedGroups) {
  struct Case {
    const char* what;
    const char* json;
    Rows expected;
  };
  // The case with "randverbund" before "technischewerte" expects the GLAS_TEW row ahead of the
  // GLAS_ABH row, so the sequence comes from the builder and not from the JSON text. In the
  // build-up with values, the pane at index 4 becomes GLAS_SC3 although no pane stands before it.
  const std::vector<Case> cases = {
      {"only the product's key and name", R"({"pdkey": "K", "pdbez": "B"})",
       {L"GLAS_PRO\\GLAS_KBZ|S|K", L"GLAS_PRO\\GLAS_BEZ|S|B"}},
      {"a null key makes no item", R"({"pdkey": null, "pdbez": "B"})", {L"GLAS_PRO\\GLAS_BEZ|S|B"}},
      {"a value of another type: the type's default", R"({"pdkey": 7, "randverbund": {"druckausgleich": "ja",
        "randeinstand": "breit"}, "technischewerte": {"tecw_ws": 2.5}})",
       {L"GLAS_PRO\\GLAS_KBZ|S|", L"GLAS_TEW\\GLAS_TWS|S|", L"GLAS_ABH\\GLAS_DAG|B|0",
        L"GLAS_SED\\GLAS_DAF\\GLAS_RAD|D|0"}},
      {"a resistance class outside the table: an empty text", R"({"technischewerte": {"tecw_ws": 0}})",
       {L"GLAS_TEW\\GLAS_TWS|S|"}},
      {"sub-items where values belong", R"({"pdkey": {"x": 1}, "scheibenaufbau": [{"scheibe": {"sckey": {"a": 1}}}]})",
       {}},
      {"groups of the wrong kind are skipped", R"({"eigenschaften": true, "technischewerte": [{"x": {}}],
        "randverbund": "ALU", "stufenglas": {"glasstufenverbund": {"glasstufe_form": 1}}, "scheibenaufbau": {"sckey": "A"}})",
       {}},
      {"a single glazing: one pane, no cavity or gas", R"({"scheibenaufbau": [{"scheibe": {"sckey": "F"}}]})",
       {L"GLAS_SC1\\GLAS_KBZ|S|F"}},
      {"values in the build-up make nothing and keep the positions", R"({"scheibenaufbau": [{"leer": null}, {"szr": {"szdicke": 10.0}},
        {"leer": null}, {"leer": 3}, {"scheibe": {"sckey": "C"}}]})",
       {L"GLAS_SZ1\\GLAS_SZD|D|10", L"GLAS_SC3\\GLAS_KBZ|S|C"}},
      {"an empty description", R"({})", {}},
  };
  for (const Case& c : cases) {
    // The trace puts the description of the case into a failure message. As the checks do not
    // abort, the remaining cases still run after a mismatch.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FromItem(c.json), c.expected);
  }
}

// Long input must not produce paths beyond the fourth pane, while the number of steps has no such
// limit. The second half checks that building adds to the list and how it behaves without a list
// or without an item.
TEST_F(CheckUpExchange, ManyElementsAndStepsStayBoundedAndAppend) {
  std::string json = R"({"stufenglas": {"glasstufenverbund": [)";
  // The comma goes before each element except the first, because JSON allows none after the last.
  // The steps carry a name but no form, and a missing form makes no item, unlike a form outside
  // the table, so each step gives exactly one row.
  for (int i = 0; i < 2000; ++i) json += std::string(i ? "," : "") + R"({"glasstufe": {"glasstufe_bez": "s"}})";
  json += R"(]}, "scheibenaufbau": [)";
  // All elements are panes, also at the odd positions where a cavity belongs. Those at 1, 3 and 5
  // yield nothing, which leaves GLAS_SC1 to GLAS_SC4 from 5000 elements.
  for (int i = 0; i < 5000; ++i) json += std::string(i ? "," : "") + R"({"scheibe": {"sckey": "x"}})";
  json += "]}";
  const Rows rows = FromItem(json);
  // One item per step, and panes only at positions 0, 2, 4 and 6.
  EXPECT_EQ(rows.size(), 2000u + 4u);
  // The panes come after the steps, so the last row is that of the pane at position 6.
  EXPECT_EQ(rows.back(), L"GLAS_SC4\\GLAS_KBZ|S|x");

  auto item = Item(R"({"pdkey": "A"})");
  V_GlasProduktCheckUpControler controller(nullptr);
  EXPECT_TRUE(controller.BuildItemsFromExchangeItem(item.get()));  // no list: nothing, still true
  controller.CreateItemListe();
  // The same item is built twice on purpose: the second call neither replaces the first row nor
  // drops the duplicate. Exactly two rows at the end also show that the call before
  // CreateItemListe and the one with null left nothing behind.
  EXPECT_TRUE(controller.BuildItemsFromExchangeItem(item.get()));
  EXPECT_TRUE(controller.BuildItemsFromExchangeItem(item.get()));
  EXPECT_TRUE(controller.BuildItemsFromExchangeItem(nullptr));
  EXPECT_EQ(ItemRows(controller.GetItemListe()), (Rows{L"GLAS_PRO\\GLAS_KBZ|S|A", L"GLAS_PRO\\GLAS_KBZ|S|A"}));
}

// Adds nothing to CheckUpData except a suite name of its own, under which the parameterised tests
// below are registered.
class CheckUpBuilders : public CheckUpData {};
BO_ON_BOTH_BACKENDS(CheckUpBuilders);

// The glass thickness comes from the element itself and is written even if the glass cannot be
// looked up, whereas key and name need the stored glass. The interlayer thickness 0.38 is not
// among the values given to the element, so it comes with the interlayer's stored data.
TEST_P(CheckUpBuilders, TheLayerItemsOfALaminateTheirThicknessAlways) {
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler controller(&supplier);
  controller.CreateItemListe();
  struct Case {
    int glas;
    double dicke;
    int stoff;
  };
  // Found glass and interlayer; a glass that is not stored and an invalid interlayer; an invalid glass.
  for (const Case& c : {Case{9201, 4.0, 9171}, Case{9299, 2.0, 0}, Case{0, 3.0, 9179}}) {
    // A 0 in the table stands for a default-constructed V_ID, the invalid id, and not for an id
    // with the value 0.
    const V_GlasVerbundElement element(V_ID(1), c.glas ? V_ID(c.glas) : V_ID(), c.dicke, c.stoff ? V_ID(c.stoff) : V_ID());
    controller.AddScheibeItems(&element, L"G", L"Z");
  }
  // A null element adds no row, not even a thickness, which is why the expected list ends with the
  // 3 of the last case.
  controller.AddScheibeItems(nullptr, L"G", L"Z");
  // The first case gives all six rows. The second and third give only their thickness, 2 and 3,
  // and no row under "Z".
  EXPECT_EQ(ItemRows(controller.GetItemListe()),
            (Rows{L"G\\GLAS_KBZ|S|FLOAT", L"G\\GLAS_BEZ|S|Floatglas", L"G\\GLAS_GLD|D|4", L"Z\\GLAS_KBZ|S|PVB38",
                  L"Z\\GLAS_BEZ|S|PVB-Folie 0,38", L"Z\\GLAS_VBA_VSD|D|0.38", L"G\\GLAS_GLD|D|2", L"G\\GLAS_GLD|D|3"}));
}

// The same ornament pane and spacer through both builders: where the two write different paths or
// kinds, each keeps its own.
TEST_P(CheckUpBuilders, WhereTheTwoBuildersDifferEachKeepsItsOwnPaths) {
  // The product has two panes and one cavity, with the ornament glass in front and a spacer whose
  // psi value depends on the number of panes and the material type. Both of these are varied at
  // the end of the test.
  V_GlasProduktVorlage produkt;
  produkt.SetProduktAufbauArt(AT_ProduktAufbauArt_Zweifach);
  *produkt.GetScheibe(1) = V_GlasProduktScheibe(V_ID(9204), 4.0, false);
  *produkt.GetScheibe(2) = V_GlasProduktScheibe(V_ID(9201), 4.0, false);
  produkt.GetSZR(1)->SetDicke(16.0);
  produkt.SetIDAbstandshalter(V_ID(9402));
  V_GlasRequestProdukt request(&produkt, nullptr);
  request.SetMaterialArt(3);
  V_GlasProduktChanges changes;
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler fromProdukt(&supplier);
  V_Error error;
  // The request has to be set before the build, since BuildItemsFromProdukt takes no product as
  // argument. A fatal check is used because the comparisons below mean nothing without it.
  ASSERT_TRUE(fromProdukt.SetRequestProdukt(&request, &changes, error));
  fromProdukt.CreateItemListe();
  fromProdukt.BuildItemsFromProdukt(L"de");

  // Unlike in FromItem, this controller has a supplier too. The expected "CHIN-SYS" shows that the
  // text of the description is still taken as it stands and not replaced by the stored key "CHIN".
  V_GlasProduktCheckUpControler fromItem(&supplier);
  fromItem.CreateItemListe();
  auto item = Item(R"({"randverbund": {"tecw_psi": 0.041},
      "scheibenaufbau": [{"scheibe": {"sys_syskey": "CHIN-SYS", "struktur_szr": false}}]})");
  fromItem.BuildItemsFromExchangeItem(item.get());

  struct Pinned {
    const wchar_t* path;
    const wchar_t* produkt;  // "path|kind|value" from the product, "" when it writes none
    const wchar_t* beschreibung;
  };
  // An empty text here means that the path has no item. An item with an empty value looks
  // different: the product's psi row is "GLAS_ABH\GLAS_PSI|S|", with path and kind present. Both
  // builders write a GLAS_GSI flag, but one directly under the pane and the other under GLAS_GOR.
  const Pinned pinned[] = {
      {L"GLAS_KON\\GLAS_BRT", L"GLAS_KON\\GLAS_BRT|D|0", L""},
      {L"GLAS_ABH\\GLAS_PSI", L"GLAS_ABH\\GLAS_PSI|S|", L"GLAS_ABH\\GLAS_PSI|D|0.041"},  // no psi for 2 panes
      {L"GLAS_SC1\\GLAS_GOR\\GLAS_SYS_GSO", L"GLAS_SC1\\GLAS_GOR\\GLAS_SYS_GSO|S|CHIN",
       L"GLAS_SC1\\GLAS_GOR\\GLAS_SYS_GSO|S|CHIN-SYS"},
      {L"GLAS_SC1\\GLAS_GSI", L"GLAS_SC1\\GLAS_GSI|B|0", L""},
      {L"GLAS_SC1\\GLAS_GOR\\GLAS_GSI", L"", L"GLAS_SC1\\GLAS_GOR\\GLAS_GSI|B|0"},
  };
  // Formats a single item through ItemRows, which takes a list. A copy goes into the temporary
  // list, so the item found stays with the list it came from. A path without an item gives an
  // empty text.
  const auto row = [](const V_CheckupItemListe* liste, const wchar_t* path) {
    const V_CheckupItem* found = liste->GetElementByPath(path);
    if (found == nullptr) return std::wstring();
    V_CheckupItemListe one;
    one.AddTail(found->CreateCopy());
    return ItemRows(&one).front();
  };
  for (const Pinned& p : pinned) {
    SCOPED_TRACE(V_LStringW(p.path).ToUtf8());
    // Both lists are asked for each path, so a path that one builder starts or stops writing is
    // noticed as well as a changed value.
    EXPECT_EQ(row(fromProdukt.GetItemListe(), p.path), p.produkt);
    EXPECT_EQ(row(fromItem.GetItemListe(), p.path), p.beschreibung);
  }
  // The product's psi is a text with three decimals where the spacer has a value for its pattern.
  V_GlasProduktVorlage vier = produkt;
  // Only the construction type changes; spacer and material type stay the same. The psi text goes
  // from empty to "0.041", still of kind S, while the description builder writes the same number
  // as kind D.
  vier.SetProduktAufbauArt(AT_ProduktAufbauArt_Vierfach);
  V_GlasRequestProdukt request4(&vier, nullptr);
  request4.SetMaterialArt(3);
  ASSERT_TRUE(fromProdukt.SetRequestProdukt(&request4, &changes, error));
  // A new list is created before each further build on this controller, so that the lookup by path
  // cannot meet the psi item of the run before.
  fromProdukt.CreateItemListe();
  fromProdukt.BuildItemsFromProdukt(L"de");
  EXPECT_EQ(row(fromProdukt.GetItemListe(), L"GLAS_ABH\\GLAS_PSI"), L"GLAS_ABH\\GLAS_PSI|S|0.041");
  // Material type 1 gives an empty text although the spacer has psi values.
  request4.SetMaterialArt(1);
  // The request is handed over again and the list rebuilt after the change of material type, in
  // the same order as before. The expected text falls back from "0.041" to empty.
  ASSERT_TRUE(fromProdukt.SetRequestProdukt(&request4, &changes, error));
  fromProdukt.CreateItemListe();
  fromProdukt.BuildItemsFromProdukt(L"de");
  EXPECT_EQ(row(fromProdukt.GetItemListe(), L"GLAS_ABH\\GLAS_PSI"), L"GLAS_ABH\\GLAS_PSI|S|");
}

// The same stored product through both builders: the quadruple glazing of the fixture with a laminate
// outside, a coated pane where the two pane-position rules differ, a laminated ornament inside, gas,
// spacer, seal and stepped glass, written as "produkt" by the description writer (a construction
// call, so that the structure flags are there) and fed to the exchange-item builder, beside the items
// the product builder makes of the request.
class CheckUpBeideBuilder : public ProduktBeschreibung {
 protected:
  void SetUp() override {
    ProduktBeschreibung::SetUp();
    // A fatal failure or a skip in the base SetUp only leaves that function, so it has to be
    // queried here. On an early return the stored language stays empty, and TearDown, which
    // GoogleTest runs in this case too, recognises by that that there is nothing to put back.
    if (IsSkipped() || HasFatalFailure()) return;
    sprache = VGetLanguageSettings()->GetCurrentLanguage();
    VGetLanguageSettings()->SetCurrentLanguage(L"de");
    V_GlasResource::ReleaseInstance(false);
  }
  // Undoes the steps in reverse: first the language and the resource instance, then the base
  // fixture.
  void TearDown() override {
    if (!sprache.IsEmpty()) VGetLanguageSettings()->SetCurrentLanguage(sprache);
    V_GlasResource::ReleaseInstance(false);
    ProduktBeschreibung::TearDown();
  }
  V_LStringW sprache;
};
BO_ON_BOTH_BACKENDS(CheckUpBeideBuilder);

// The rows of a list grouped by path, in the order each path first appears: "kind|value" each.
std::vector<std::pair<std::wstring, std::vector<std::wstring>>> ByPath(const Rows& rows) {
  // A vector of pairs instead of a map, because a map would sort the paths and lose the order of
  // first appearance, which the last check of the test below compares. The linear search is cheap
  // enough for lists of this size.
  std::vector<std::pair<std::wstring, std::vector<std::wstring>>> out;
  for (const std::wstring& row : rows) {
    // The cut is at the first bar, so "GLAS_ABH\GLAS_PSI|S|0.041" splits into the path and
    // "S|0.041". Values of a repeated path are collected in their original order.
    const std::size_t bar = row.find(L'|');
    const std::wstring path = row.substr(0, bar);
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == path; });
    // The insertion may move the elements and make the old iterator invalid, so the one it returns
    // is used from here on.
    if (it == out.end()) it = out.insert(out.end(), {path, {}});
    it->second.push_back(row.substr(bar + 1));
  }
  return out;
}

// Three checks build on each other: the exact list from the description, the comparison of each of
// its paths with the product's items, and the exact list of paths found only on the product's
// side. A changed row in either builder therefore has to be reflected in one of the expected
// tables.
TEST_P(CheckUpBeideBuilder, TheDescriptionOfAStoredProductAgreesWithTheProductItemsWhereThePartsAgree) {
  // Changes the product before it is written. The values set here reappear below: heat and sound
  // protection as the two flags with 1, then 0.5, 0.45 and 42, and the class 4 as "RC3 P5A".
  // Values left alone are written too, as 0.
  const auto change = [](V_GlasProdukt& p) {
    *p.GetScheibe(3) = V_GlasProduktScheibe(V_ID(8201), 4.0, false);  // FARB: LOWE first, SONNE second
    // Cavity 3 is given a gas as well, yet the GLAS_GAF rows are expected only once in both lists,
    // in the description's list right after pane 1.
    p.GetSZR(3)->SetIDGasFuellung(V_ID(9301));
    p.SetIDStufenVerbund(V_ID(9601));
    p.SetIDRandeinfaerbung(V_ID(9701));
    p.SetIDKantenbearbeitung(V_ID(9801));
    p.GetEigenschaften().SetDBWaermeschutz(true);
    p.GetEigenschaften().SetDBSchallschutz(true);
    p.GetTechnischeWerte().SetDBTech_UG_Wert(0.5);
    p.GetTechnischeWerte().SetDBTech_G_Wert(0.45);
    p.GetTechnischeWerte().SetDBTech_RW_Wert(42.0);
    p.GetTechnischeWerte().SetDBWiderstandsKlasse(4);
  };
  // Sets what belongs to the request and not to the product, such as the spacer colour, the seal
  // execution and the pressure equalisation. The step form 5 set here reaches only the product's
  // items; in the description's list the step rows are absent.
  const auto setup = [](V_GlasRequestProdukt& r) {
    r.SetKonstruktion(X_Bool(true));
    r.SetHasStufenglas(true);
    r.SetGlasStufenForm(5);
    V_GlasServiceProdukt* s = r.GetServiceProdukt();
    s->SetKidAbstandshalterFarbe(V_ID(2));   // SCHWARZ
    s->SetKidDichtungsAusfuehrung(V_ID(2));  // UV, 2 mm
    s->SetDruckausgleich(true);
  };
  Written written = WriteProdukt(kIso4, change, setup);
  ASSERT_TRUE(written.answer) << written.error.ToText().ToUtf8();

  V_GlasProduktCheckUpControler ausBeschreibung(supplier.get());
  ausBeschreibung.CreateItemListe();
  // The item belongs to the result of the writing, which therefore has to stay alive until the
  // build is done.
  ASSERT_TRUE(ausBeschreibung.BuildItemsFromExchangeItem(written.item.get()));
  const Rows beschreibung = ItemRows(ausBeschreibung.GetItemListe());

  V_GlasProduktChanges changes;
  V_Error error;
  V_GlasProduktCheckUpControler ausProdukt(supplier.get());
  // The request comes from the fixture's controller after the description was written, so both
  // lists go back to the same product and a difference between them comes from the writer or the
  // builders.
  ASSERT_TRUE(ausProdukt.SetRequestProdukt(controller->GetRequestProdukt(), &changes, error));
  ausProdukt.CreateItemListe();
  ASSERT_TRUE(ausProdukt.BuildItemsFromProdukt(L"de"));
  const Rows produkt = ItemRows(ausProdukt.GetItemListe());

  // What the description carries, in the exchange builder's table order.
  const auto pane = [](const std::wstring& key, const wchar_t* kbz, const wchar_t* bez, const wchar_t* dicke,
                       const Rows& beschichtung, const wchar_t* zumSZR) {
    // The rows of one pane in builder order, with the coating rows between the thickness and the
    // structure flag. Only pane 4, the laminated ornament, expects 1 for that flag.
    return Rows{key + L"\\GLAS_KBZ|S|" + kbz, key + L"\\GLAS_BEZ|S|" + bez, key + L"\\GLAS_GLD|D|" + dicke} +
           beschichtung + Rows{key + L"\\GLAS_GOR\\GLAS_GSI|B|" + zumSZR};
  };
  // A pane without coating still writes both flags, with 0, but no key or name rows for a coating.
  // Pane 3 passes its own six rows instead.
  const auto unbeschichtet = [](const std::wstring& key) {
    return Rows{key + L"\\GLAS_MBA|B|0", key + L"\\GLAS_MBI|B|0"};
  };
  const Rows expected =
      Rows{L"GLAS_PRO\\GLAS_KBZ|S|ISO-4", L"GLAS_PRO\\GLAS_BEZ|S|Isolierglas ISO-4"} +
      Rows{L"GLAS_PES\\GLAS_EWS|B|1", L"GLAS_PES\\GLAS_ESS|B|0", L"GLAS_PES\\GLAS_ESR|B|0", L"GLAS_PES\\GLAS_EES|B|0",
           L"GLAS_PES\\GLAS_EVS|B|0", L"GLAS_PES\\GLAS_ESC|B|1", L"GLAS_PES\\GLAS_EDW|B|0", L"GLAS_PES\\GLAS_ESB|B|0",
           L"GLAS_PES\\GLAS_EUK|B|0", L"GLAS_PES\\GLAS_ESZ|B|0"} +
      Rows{L"GLAS_TEW\\GLAS_TUG|D|0.5", L"GLAS_TEW\\GLAS_TGS|D|0.45", L"GLAS_TEW\\GLAS_TSC|D|0",
           L"GLAS_TEW\\GLAS_TTL|D|0", L"GLAS_TEW\\GLAS_TRL|D|0", L"GLAS_TEW\\GLAS_TRA|D|0", L"GLAS_TEW\\GLAS_TRW|D|42",
           L"GLAS_TEW\\GLAS_TWS|S|RC3 P5A"} +
      // "randverbund" without "tecw_psi" (the description keeps it in "technischewerte") and without
      // the execution's cavity range; "randeinstand" is the build height 6.5 plus the execution's 2
      Rows{L"GLAS_ABH\\GLAS_KBZ|S|ALU", L"GLAS_ABH\\GLAS_BEZ|S|Aluminium-Abstandhalter",
           L"GLAS_ABH\\GLAS_ABF\\GLAS_KBZ|S|SCHWARZ", L"GLAS_ABH\\GLAS_ABF\\GLAS_BEZ|S|Schwarz",
           L"GLAS_ABH\\GLAS_DAG|B|1", L"GLAS_SED\\GLAS_KBZ|S|PU", L"GLAS_SED\\GLAS_BEZ|S|Polyurethan",
           L"GLAS_SED\\GLAS_DAF\\GLAS_KBZ|S|UV", L"GLAS_SED\\GLAS_DAF\\GLAS_BEZ|S|UV-bestaendig",
           L"GLAS_SED\\GLAS_DAF\\GLAS_RAD|D|8.5"} +
      // "stufenglas" carries its step as "glasstufe", which the builder does not read
      Rows{L"GLAS_GST\\GLAS_KBZ|S|STUFE", L"GLAS_GST\\GLAS_BEZ|S|Stufenglas-Verbund", L"GLAS_REF\\GLAS_KBZ|S|RE",
           L"GLAS_REF\\GLAS_BEZ|S|Randeinfaerbung", L"GLAS_KAB\\GLAS_KBZ|S|KGS",
           L"GLAS_KAB\\GLAS_BEZ|S|Kante gesaeumt"} +
      pane(L"GLAS_SC1", L"VSG", L"Verbund-Sicherheitsglas", L"8.76", unbeschichtet(L"GLAS_SC1"), L"0") +
      Rows{L"GLAS_GAF\\GLAS_KBZ|S|AR90", L"GLAS_GAF\\GLAS_BEZ|S|Argon 90 %", L"GLAS_SZ1\\GLAS_SZD|D|12"} +
      pane(L"GLAS_SC2", L"FLOAT", L"Floatglas", L"4", unbeschichtet(L"GLAS_SC2"), L"0") +
      Rows{L"GLAS_SZ2\\GLAS_SZD|D|12"} +
      // pane 3 of four is position 3 in the description: LOWE faces inwards there
      pane(L"GLAS_SC3", L"FARB", L"Farbglas", L"4",
           Rows{L"GLAS_SC3\\GLAS_MBA|B|1", L"GLAS_SC3\\GLAS_MBI|B|1", L"GLAS_SC3\\GLAS_GBA\\GLAS_KBZ|S|SONNE",
                L"GLAS_SC3\\GLAS_GBA\\GLAS_BEZ|S|Sonnenschutzschicht", L"GLAS_SC3\\GLAS_GBI\\GLAS_KBZ|S|LOWE",
                L"GLAS_SC3\\GLAS_GBI\\GLAS_BEZ|S|Low-E-Schicht"},
           L"0") +
      Rows{L"GLAS_SZ3\\GLAS_SZD|D|12"} +
      pane(L"GLAS_SC4", L"ORNVSG", L"Ornament-VSG", L"9.38", unbeschichtet(L"GLAS_SC4"), L"1");
  // The exact comparison comes first, because the checks by path below no longer see the order
  // between different paths.
  EXPECT_EQ(beschreibung, expected);

  // Side by side where a path of the description has another value in the product's items, or none.
  struct Pinned {
    // Each side is a list because a path can occur several times. An empty list means that the
    // builder writes no item for it, as for GLAS_GSI under GLAS_GOR on the product's side.
    const wchar_t* path;
    std::vector<std::wstring> produkt;  // "kind|value" of each item with the path
    std::vector<std::wstring> beschreibung;
  };
  const std::vector<Pinned> pinned = {
      // the execution's edge recess against the description's edge inset
      {L"GLAS_SED\\GLAS_DAF\\GLAS_RAD", {L"D|2"}, {L"D|8.5"}},
      // pane 3 is position 2 for the product builder: LOWE faces outwards there
      {L"GLAS_SC3\\GLAS_GBA\\GLAS_KBZ", {L"S|LOWE"}, {L"S|SONNE"}},
      {L"GLAS_SC3\\GLAS_GBA\\GLAS_BEZ", {L"S|Low-E-Schicht"}, {L"S|Sonnenschutzschicht"}},
      {L"GLAS_SC3\\GLAS_GBI\\GLAS_KBZ", {L"S|SONNE"}, {L"S|LOWE"}},
      {L"GLAS_SC3\\GLAS_GBI\\GLAS_BEZ", {L"S|Sonnenschutzschicht"}, {L"S|Low-E-Schicht"}},
      // the structure towards a cavity: under "GLAS_GOR" here, "GLAS_SCn\GLAS_GSI" for ornaments there
      {L"GLAS_SC1\\GLAS_GOR\\GLAS_GSI", {}, {L"B|0"}},
      {L"GLAS_SC2\\GLAS_GOR\\GLAS_GSI", {}, {L"B|0"}},
      {L"GLAS_SC3\\GLAS_GOR\\GLAS_GSI", {}, {L"B|0"}},
      {L"GLAS_SC4\\GLAS_GOR\\GLAS_GSI", {}, {L"B|1"}},
  };
  const auto vonProdukt = ByPath(produkt);
  const auto vonBeschreibung = ByPath(beschreibung);
  // Returns the values of a path or an empty list. ByPath stores at least one value for every path
  // it lists, so empty can only mean that the path is absent.
  const auto find = [](const auto& list, const std::wstring& path) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == path; });
    return it == list.end() ? std::vector<std::wstring>() : it->second;
  };
  // Walks through the paths of the description only. Paths that occur just in the product's items
  // are left to the last check.
  for (const auto& [path, werte] : vonBeschreibung) {
    SCOPED_TRACE(V_LStringW(path).ToUtf8());
    auto p = std::find_if(pinned.begin(), pinned.end(), [&](const Pinned& e) { return e.path == path; });
    if (p == pinned.end()) {
      // Without an entry in the table, both builders must agree in kind, value and number of
      // items, not just in having the path.
      EXPECT_EQ(find(vonProdukt, path), werte);
    } else {
      EXPECT_EQ(find(vonProdukt, path), p->produkt);
      EXPECT_EQ(werte, p->beschreibung);
    }
  }
  // The loop above never reaches a table entry whose path the description lacks. This line makes
  // such a leftover entry fail instead of going unnoticed.
  for (const Pinned& p : pinned) EXPECT_FALSE(find(vonBeschreibung, p.path).empty()) << V_LStringW(p.path).ToUtf8();

  // The paths the product builder writes and the description does not carry, in the product's order.
  const auto unter = [](const std::wstring& prefix, std::initializer_list<const wchar_t*> keys) {
    // Joins a prefix with each key, so unter(L"GLAS_KON", {L"GLAS_BRT"}) gives
    // "GLAS_KON\GLAS_BRT". These lists hold bare paths without kind and value.
    Rows rows;
    for (const wchar_t* key : keys) rows.push_back(prefix + L"\\" + key);
    return rows;
  };
  const auto basis = [&](const std::wstring& prefix) { return unter(prefix, {L"GLAS_KBZ", L"GLAS_BEZ", L"GLAS_SYS_KEY"}); };
  const auto scheibe = [&](const std::wstring& key) {
    // Twelve paths that each of the four panes has only on the product's side, whatever its glass:
    // seven directly under the pane and five under GLAS_GES.
    return unter(key, {L"GLAS_DRT", L"GLAS_GLA", L"GLAS_CGL", L"GLAS_CGD", L"GLAS_RAL", L"GLAS_BSC", L"GLAS_SRK"}) +
           unter(key + L"\\GLAS_GES", {L"GLAS_EWS", L"GLAS_ESS", L"GLAS_ESR", L"GLAS_EES", L"GLAS_EVS"});
  };
  // two layers, the interlayer before the second
  const auto verbund = [&](const std::wstring& key) {
    // Ten paths for a laminate: three for each of the two layers, three for the interlayer and one
    // GLAS_VBA_ANZ. They are expected for panes 1 and 4 only.
    const std::wstring vba = key + L"\\GLAS_VBA";
    return unter(vba + L"\\GLAS_VBA_SC1", {L"GLAS_KBZ", L"GLAS_BEZ", L"GLAS_GLD"}) +
           unter(vba + L"\\GLAS_VBA_SC2", {L"GLAS_KBZ", L"GLAS_BEZ", L"GLAS_GLD"}) +
           unter(vba + L"\\GLAS_VBA_VS1", {L"GLAS_KBZ", L"GLAS_BEZ", L"GLAS_VBA_VSD"}) + Rows{vba + L"\\GLAS_VBA_ANZ"};
  };
  const auto szr = [&](const std::wstring& key) { return unter(key, {L"GLAS_CZD", L"GLAS_SZB"}); };
  // The sequence is that of the first appearance in the product's list, so the parts cannot be
  // regrouped freely: the gas paths stand between the laminate of pane 1 and cavity 1.
  // GLAS_ABH\GLAS_PSI belongs here because the written "randverbund" has no "tecw_psi". Coating
  // and colour paths are added for pane 3, ornament paths for pane 4.
  const Rows nurProdukt =
      unter(L"GLAS_KON", {L"GLAS_BRT", L"GLAS_HOE", L"GLAS_MOD", L"GLAS_GIW"}) +
      unter(L"GLAS_PRO", {L"GLAS_DRT", L"GLAS_ABA", L"GLAS_BSC", L"GLAS_SRK", L"GLAS_GSD"}) + Rows{L"GLAS_CRV"} +
      unter(L"GLAS_ABH", {L"GLAS_DRT", L"GLAS_CAB"}) + unter(L"GLAS_ABH\\GLAS_ABF", {L"GLAS_RAL", L"GLAS_DRT"}) +
      Rows{L"GLAS_ABH\\GLAS_PSI"} + basis(L"GLAS_ABH\\GLAS_SYS_ABH") + basis(L"GLAS_ABH\\GLAS_SYS_ABF") +
      unter(L"GLAS_SED", {L"GLAS_DRT", L"GLAS_CSD"}) + unter(L"GLAS_SED\\GLAS_DAF", {L"GLAS_MIM", L"GLAS_MAM"}) +
      Rows{L"GLAS_SED\\GLAS_BSC"} + basis(L"GLAS_SED\\GLAS_SYS_SED") + basis(L"GLAS_SED\\GLAS_SYS_RAD") +
      unter(L"GLAS_GST\\GLAS_STF", {L"GLAS_SFO", L"GLAS_BEZ", L"GLAS_DRT"}) +
      Rows{L"GLAS_REF\\GLAS_DRT", L"GLAS_KAB\\GLAS_DRT", L"GLAS_CSA"} + scheibe(L"GLAS_SC1") + verbund(L"GLAS_SC1") +
      unter(L"GLAS_GAF", {L"GLAS_DRT", L"GLAS_CGF", L"GLAS_BSC", L"GLAS_FUG"}) + basis(L"GLAS_GAF\\GLAS_SYS_GAA") +
      Rows{L"GLAS_GAF\\GLAS_SYS_GAA"} + szr(L"GLAS_SZ1") + scheibe(L"GLAS_SC2") + szr(L"GLAS_SZ2") +
      scheibe(L"GLAS_SC3") + Rows{L"GLAS_SC3\\GLAS_GBA\\GLAS_DRT", L"GLAS_SC3\\GLAS_GBI\\GLAS_DRT"} +
      basis(L"GLAS_SC3\\GLAS_SYS_GSF") + Rows{L"GLAS_SC3\\GLAS_GLF\\GLAS_SYS_GSF"} + szr(L"GLAS_SZ3") +
      scheibe(L"GLAS_SC4") + basis(L"GLAS_SC4\\GLAS_SYS_GSO") +
      Rows{L"GLAS_SC4\\GLAS_GOR\\GLAS_SYS_GSO", L"GLAS_SC4\\GLAS_GSS", L"GLAS_SC4\\GLAS_GSI", L"GLAS_SC4\\GLAS_GSV"} +
      verbund(L"GLAS_SC4");
  Rows fehlend;
  for (const auto& [path, werte] : vonProdukt) {
    if (find(vonBeschreibung, path).empty()) fehlend.push_back(path);
  }
  // Comparing the complete list also catches additions: a path that the product builder newly
  // writes and the description lacks fails here until it is entered above in its place.
  EXPECT_EQ(fehlend, nurProdukt);
}

}  // namespace
