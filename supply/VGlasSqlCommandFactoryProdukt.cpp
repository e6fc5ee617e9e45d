// The product and standard-product statements of V_GlasSqlCommandFactory: the product search and the
// search over the product overview (one algorithm, two forms), the product list, the
// standard-product overview list and the standard products of a product group.
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "bo/component/VGlasBoAbstandshalter.h"
#include "bo/component/VGlasBoGasFuellung.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasProduktUebersicht.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VSqlCommand.h"
#include "panecore/VGlasProdukt.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasSqlCommandFactory.h"

namespace {

// The product class digits "1" to "3", in digit order.
const wchar_t* const kProduktClassNames[] = {
    V_GlasProduktVorlage::kClassName,
    V_GlasProduktVariante::kClassName,
    V_SandwichProdukt::kClassName,
};

// A flag of the request that, when true, adds its fixed condition.
struct FlagPiece {
  // A false reading adds no text, so a flag can narrow the search but cannot ask for rows that
  // lack the property.
  const wchar_t* key;
  // The pieces are strung together without a separator, so the text must end in a blank, or the
  // next "AND" would run into the closing parenthesis.
  const wchar_t* condition;
};

// The flags of a pane's glass, in statement order.
const FlagPiece kGlasFlags[] = {
    {L"gl_waerme", L"AND (GGL_WAERMESCHUTZ = 1) "},     {L"gl_sonne", L"AND (GGL_SONNENSCHUTZ = 1) "},
    {L"gl_reinigend", L"AND (GGL_SREINIGEND = 1) "},    {L"gl_entspiegelt", L"AND (GGL_ENTSPIEGELT = 1) "},
    {L"gl_verspiegelt", L"AND (GGL_VERSPIEGELT = 1) "},
};

// The product flags, in statement order.
const FlagPiece kProduktFlags[] = {
    {L"waerme", L"AND (GGP_WAERMESCHUTZ = 1) "},
    {L"sonne", L"AND (GGP_SONNENSCHUTZ = 1) "},
    {L"reinigend", L"AND (GGP_SREINIGEND = 1) "},
    {L"entspiegelt", L"AND (GGP_ENTSPIEGELT = 1) "},
    {L"verspiegelt", L"AND (GGP_VERSPIEGELT = 1) "},
    {L"schall", L"AND (GGP_SCHALLSCHUTZ = 1) "},
    {L"durchwurf", L"AND (GGP_DURCHWURFHEMMEND = 1) "},
    {L"durchbruch", L"AND (GGP_DURCHBRUCHHEMMEND = 1) "},
    {L"ueberkopf", L"AND (GGP_UEBERKOPFAUSSTATTUNG = 1) "},
    {L"stufen", L"AND (GGP_STUFENGLASZULASSUNG = 1) "},
};

// The ranges of the product search: the request keys' stem ("_von" and "_bis" follow) and the
// column, in statement order.
struct RangePiece {
  // Two request keys come from one stem: "ug" is read as "ug_von" and "ug_bis". Either bound may
  // be given without the other.
  const wchar_t* stem;
  // The column name goes into the statement as plain text, not as a bound value, so it has to stay
  // a constant of this table.
  const wchar_t* column;
};
// Ranges walks this table from top to bottom and binds up to two values per row, so the order here
// also fixes the order in which the parameters are created.
const RangePiece kRanges[] = {
    {L"gesamtdicke", L"GGP_GESAMTDICKE"}, {L"ug", L"GGP_TECH_UG_WERT"}, {L"g", L"GGP_TECH_G_WERT"},
    {L"sc", L"GGP_TECH_SC_WERT"},         {L"tl", L"GGP_TECH_TL_WERT"}, {L"rl", L"GGP_TECH_RL_WERT"},
    {L"ra", L"GGP_TECH_RA_WERT"},         {L"rw", L"GGP_TECH_RW_WERT"},
};

// The order columns of the three product statements by "column" number; numbers not listed take
// GGP_KURZBEZ in all three.
struct ProduktOrderRow {
  // The number the request sends under "column". The table leaves out 18, 19, 31 and 32, which
  // therefore sort by the fallback column like a number outside the range.
  int column;
  const wchar_t* suche;       // product search
  const wchar_t* uebersicht;  // product overview search
  const wchar_t* liste;       // product list
};
// A new number needs a column for each of the three statements, and that column must exist in the
// tables the statement reads. The GUP_ columns of 20 and 21 appear in the overview form alone,
// because the other two statements do not read a source with GUP_ columns; there the same numbers
// sort by GGP_KURZBEZ. Number 35 is the reverse case: GGP_SORTKENNUNG for the search and the list,
// GGP_KURZBEZ for the overview.
constexpr ProduktOrderRow kProduktOrder[] = {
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
    {33, L"GGP_KURZBEZ", L"GGP_BEZEICHNUNGT", L"GGP_BEZEICHNUNGT"},
    {34, L"GGP_PRODUKTAUFBAU", L"GGP_PRODUKTAUFBAU", L"GGP_PRODUKTAUFBAU"},
    {35, L"GGP_SORTKENNUNG", L"GGP_KURZBEZ", L"GGP_SORTKENNUNG"},
};

// The order columns of the standard-product overview list; numbers not listed take GUP_KURZBEZ.
struct StandardOrderRow {
  // These numbers belong to this one list and differ from those of the product statements: 2 is
  // GLI_KURZBEZ here but GGP_IDLIEFERANT there.
  int column;
  const wchar_t* name;
};
// Columns of three prefixes occur here (GLI_, GUP_, GGP_), though the statement names the one
// overview as its source, so that overview has to supply them.
constexpr StandardOrderRow kStandardOrder[] = {
    {2, L"GLI_KURZBEZ"}, {3, L"GUP_KURZBEZ"},  {4, L"GUP_LANGBEZ"},
    {5, L"GUP_AKTIV"},   {18, L"GGP_KURZBEZ"}, {19, L"GGP_LANGBEZ"},
};

// The form of the product search: over the product table, or over the product overview view.
enum class Suche { Produkt, Uebersicht };

// The statement helpers of this file, with the factory's protected conventions in reach; never made.
struct ProduktStatements final : V_GlasSqlCommandFactory {
  // The order table of one product statement, read from the shared one.
  static std::vector<OrderColumn> OrderTable(const wchar_t* ProduktOrderRow::*statement) {
    // The member pointer says which of the three name columns of ProduktOrderRow is copied. With
    // &ProduktOrderRow::uebersicht the row for 20 becomes {20, GUP_KURZBEZ}; with
    // &ProduktOrderRow::liste it becomes {20, GGP_KURZBEZ}.
    std::vector<OrderColumn> table;
    for (const ProduktOrderRow& row : kProduktOrder) table.push_back({row.column, {row.*statement}});
    return table;
  }
  // Turns a column number into the ORDER BY text of one statement. For the product search, column
  // 16 gives GGP_GESAMTDICKE, while 18 is in no table and falls back to kKurzBez.
  static V_LStringW Order(V_SqlCommand& command, const wchar_t* ProduktOrderRow::*statement, int column,
                          bool ascending) {
    // The three tables are built at the first call and then shared by later ones. The language
    // makes the initialisation of local statics happen once even when threads arrive together, and
    // the tables are const afterwards.
    static const std::vector<OrderColumn> suche = OrderTable(&ProduktOrderRow::suche);
    static const std::vector<OrderColumn> uebersicht = OrderTable(&ProduktOrderRow::uebersicht);
    static const std::vector<OrderColumn> liste = OrderTable(&ProduktOrderRow::liste);
    static constexpr OrderColumn kKurzBez = {0, {L"GGP_KURZBEZ"}};
    // A member pointer that is neither of the first two selects the list table without notice, so
    // a fourth name column in ProduktOrderRow would need a branch of its own here.
    const std::vector<OrderColumn>& table = statement == &ProduktOrderRow::suche        ? suche
                                            : statement == &ProduktOrderRow::uebersicht ? uebersicht
                                                                                        : liste;
    return OrderClause(command, table, kKurzBez, column, ascending);
  }

  // Joins the conditions of the flags that are set, in table order. Nothing is bound, so no
  // command is needed, and with no flag set the result is empty and can be appended as it is.
  static V_LStringW Flags(const V_ExchangeItemClass* bo, std::span<const FlagPiece> flags) {
    V_LStringW text;
    for (const FlagPiece& flag : flags) {
      if (ReadBool(bo, flag.key)) text += flag.condition;
    }
    return text;
  }

  // A bound of a range: the request's Double rounded to two decimals, absent when missing, of
  // another type, null or not finite.
  static std::optional<double> Bound(const V_ExchangeItemClass* bo, const std::wstring& key) {
    // The value is handed on as it was read; Ranges rounds it at the moment it is bound.
    const std::optional<double> value = PresentXValue<double>(bo, V_LStringW(key));
    // An infinite value would otherwise pass the sign tests in Ranges and end up as a statement
    // parameter.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return *value;
  }
  static V_LStringW Ranges(V_SqlCommand& command, const V_ExchangeItemClass* bo) {
    // Rounds to hundredths and answers the parameter's marker for the text. A value of 1.126
    // becomes 112.6, then 113, and is bound as 1.13. A call creates a parameter, so it may be made
    // only when the marker is really used.
    const auto bind = [&command](double value) {
      return command.CreateParameter(V_SqlValue::Real(std::round(value * 100.0) / 100.0));
    };
    V_LStringW text;
    for (const RangePiece& range : kRanges) {
      const std::optional<double> von = Bound(bo, std::wstring(range.stem) + L"_von");
      const std::optional<double> bis = Bound(bo, std::wstring(range.stem) + L"_bis");
      // The two bounds treat zero differently. A lower bound of 0 is a real condition and also
      // drops rows whose column is NULL, since a comparison with NULL is not true in SQL. An upper
      // bound of 0 counts as not given. With "ug_von" and "ug_bis" both 0 the text is just the
      // condition GGP_TECH_UG_WERT >= 0.
      if (von && *von >= 0.0) text += L"AND (" + V_LStringW(range.column) + L" >= " + bind(*von) + L" ) ";
      if (bis && *bis > 0.0) text += L"AND (" + V_LStringW(range.column) + L" <= " + bind(*bis) + L" ) ";
    }
    return text;
  }

  // The product search in either form; the caller has checked the workspace and "bo".
  static V_SqlStatement Search(V_GlasSqlCommandFactory& factory, IWorkSpace* workspace, const V_ExchangeItemClass* bo,
                               Suche form) {
    // Text and parameters grow side by side: the Bind calls and Ranges put values into this
    // command and return markers for the text. Every piece must therefore be made with this same
    // command, which joins both in GetStatement at the end.
    V_SqlCommand command(workspace->GetConnection());
    const bool uebersicht = form == Suche::Uebersicht;
    // An id that is not valid after reading means that the filter is not set; the tests with
    // IsValid further down then add neither a condition nor a joined table.
    const V_ID lieferant = ReadKid(bo, L"id_lieferant");
    const V_ID glas = ReadKid(bo, L"id_glas");
    const V_ID gasFuellung = ReadKid(bo, L"id_gasfuellung");
    const V_ID abstandshalter = ReadKid(bo, L"id_abstandshalter");
    const V_ID gasartBasis = ReadKid(bo, L"id_gasartbasis");
    const V_ID absthalterBasis = ReadKid(bo, L"id_absthalterbasis");
    const V_ID farbBasis = ReadKid(bo, L"id_farbbasis");
    const V_ID ornamentBasis = ReadKid(bo, L"id_ornamentbasis");
    const int glasart = ReadInt32(bo, L"glasart");
    const V_LStringW glDicke = ReadText(bo, L"gl_dicke");
    bool glasFlag = false;
    for (const FlagPiece& flag : kGlasFlags) glasFlag = glasFlag || ReadBool(bo, flag.key);
    // This test decides whether the glass table is joined, so it has to cover each condition of
    // the pane block below. A new glass filter left out here would have no effect when it is the
    // only one set.
    const bool paneFilter =
        glasart > 0 || farbBasis.IsValid() || ornamentBasis.IsValid() || !glDicke.IsEmpty() || glasFlag;

    V_LStringW text = command.CreateSelectKeyword() + command.CreateDistinctKeyword();
    if (uebersicht) {
      factory.AppendColumnList<V_GlasBO_GlasProduktUebersicht>(text);
      text += command.CreateFrom(V_GlasBO_GlasProduktUebersicht::GetStaticDataContainerDef());
    } else {
      factory.AppendColumnList<V_GlasBO_GlasProdukt>(text);
      text += command.CreateFrom(V_GlasBO_GlasProdukt::GetStaticDataContainerDef());
    }
    // The joined tables; DISTINCT keeps a product that several panes match once.
    if (paneFilter) text += L", " + command.CreateTableName(V_GlasBO_Glas::GetStaticDataContainerDef());
    // A table named here needs its join condition in the WHERE part under the same test. Without
    // that condition the comma join would pair each product with every row of the table, and
    // DISTINCT would hide the mistake behind a slow but plausible result.
    if (gasartBasis.IsValid()) {
      text += L", " + command.CreateTableName(V_GlasBO_GasFuellung::GetStaticDataContainerDef());
    }
    if (absthalterBasis.IsValid()) {
      text += L", " + command.CreateTableName(V_GlasBO_Abstandshalter::GetStaticDataContainerDef());
    }

    // Opens two parentheses. The inner one holds the active test and closes on the next line; the
    // outer one holds all filters and closes just before the ORDER BY.
    text += command.CreateWhereKeyword() + L"( (GGP_AKTIV = 1";
    // The "||" binds tighter than "?:", so the overview form asks for active products whatever the
    // request says. In the product form a false "aktiv" gives "(GGP_AKTIV = 1 OR GGP_AKTIV = 0)",
    // which still leaves out a NULL.
    text += uebersicht || ReadBool(bo, L"aktiv") ? L") " : L" OR GGP_AKTIV = 0) ";
    if (!uebersicht) {
      const V_LStringW className = ReadText(bo, L"classname");
      if (!className.IsEmpty()) text += L"AND (GGP_CLASSNAME = " + Bind(command, className) + L") ";
    }
    // The supplier has special kids. An invalid one and the kid for all entries set no condition
    // in either form. The ignore kid sets none in the overview form, where it asks for rows with a
    // standard product instead; in the product form it is compared like an ordinary supplier id.
    const bool ignoreLieferant = lieferant == V_KidFactory::GetKidIgnoreEintrag();
    if (lieferant.IsValid() && lieferant != V_KidFactory::GetKidAlleEintraege() && !(uebersicht && ignoreLieferant)) {
      text += L"AND (GGP_IDLIEFERANT = " + Bind(command, lieferant) + L") ";
    }
    const V_LStringW filter = ReadText(bo, L"filter");
    if (!filter.IsEmpty()) text += DigitFilter(filter, L"GGP_CLASSNAME", kProduktClassNames);
    if (uebersicht) {
      // A pattern on GUP_KURZBEZ already drops the rows in which that column is NULL, which is why
      // the NOT NULL condition for the ignore kid is needed only when no short name is given.
      const V_LStringW stdKurzBez = ReadText(bo, L"standardprodukt_kurzbez");
      const V_LStringW stdLangBez = ReadText(bo, L"standardprodukt_langbez");
      if (!stdKurzBez.IsEmpty()) {
        text += L"AND " + command.CreateWherePattern(L"GUP_KURZBEZ", stdKurzBez) + L" ";
      } else if (ignoreLieferant) {
        text += L"AND (GUP_KURZBEZ IS NOT NULL) ";  // only rows that have a standard product
      }
      if (!stdLangBez.IsEmpty()) text += L"AND " + command.CreateWherePattern(L"GUP_LANGBEZ", stdLangBez) + L" ";
    }
    const V_LStringW kurzBez = ReadText(bo, L"kurzbez");
    const V_LStringW langBez = ReadText(bo, L"langbez");
    if (!kurzBez.IsEmpty()) text += L"AND " + command.CreateWherePattern(L"GGP_KURZBEZ", kurzBez) + L" ";
    if (!langBez.IsEmpty()) text += L"AND " + command.CreateWherePattern(L"GGP_LANGBEZ", langBez) + L" ";
    const int aufbauArt = ReadInt32(bo, L"produktaufbauart");
    // Zero and negative numbers mean that no filter is set; the same holds for "ws_klasse" below.
    if (aufbauArt > 0) text += L"AND (GGP_PRODUKTAUFBAUART = " + Bind(command, aufbauArt) + L") ";
    if (glas.IsValid()) {
      const V_LStringW id = Bind(command, glas);  // one value, its marker four times
      text += L"AND ( GGP_SCHEIBE1_ID = " + id + L" OR GGP_SCHEIBE2_ID = " + id + L" OR GGP_SCHEIBE3_ID = " + id +
              L" OR GGP_SCHEIBE4_ID = " + id + L" ) ";
    }
    if (gasFuellung.IsValid()) text += L"AND (GGP_SZR1_ID = " + Bind(command, gasFuellung) + L") ";
    if (abstandshalter.IsValid()) text += L"AND (GGP_IDABSTANDSHALTER = " + Bind(command, abstandshalter) + L") ";

    // Every glass condition binds the one joined glass row, which is one of the product's panes.
    if (paneFilter) {
      // This text opens a group that the " )" after the glass flags closes. Its first condition
      // ties the glass row to one of the four pane columns. As all further conditions test that
      // same row, a product with one coloured pane and another pane of the wanted thickness does
      // not match a search for both.
      text +=
          L"AND ( ( GGP_SCHEIBE1_ID = GGL_ID OR GGP_SCHEIBE2_ID = GGL_ID OR GGP_SCHEIBE3_ID = GGL_ID OR "
          L"GGP_SCHEIBE4_ID = GGL_ID ) ";
      // When no class name results from the number, the join stays without a class condition, and
      // a search by "glasart" alone then finds products with at least one pane present in the
      // glass table.
      const V_LStringW glasClass = GlasClassName(glasart);
      if (!glasClass.IsEmpty()) text += L"AND (GGL_CLASSNAME = '" + glasClass + L"') ";
      if (farbBasis.IsValid()) text += L"AND (GGL_IDGLASFARBE = " + Bind(command, farbBasis) + L") ";
      if (ornamentBasis.IsValid()) text += L"AND (GGL_IDORNAMENTBASIS = " + Bind(command, ornamentBasis) + L") ";
      if (!glDicke.IsEmpty()) text += L"AND " + command.CreateWhereListElement(L"GGL_DICKEN", glDicke) + L" ";
      text += Flags(bo, kGlasFlags) + L" )";
    }
    // Join and filter stand in one condition: the product's GGP_SZR1_ID leads to its gas filling,
    // and the filling must have the wanted base gas. Products without that id drop out, as NULL
    // equals no GGF_ID.
    if (gasartBasis.IsValid()) {
      text += L" AND (GGP_SZR1_ID = GGF_ID AND GGF_IDGASARTBASIS = " + Bind(command, gasartBasis) + L") ";
    }
    if (absthalterBasis.IsValid()) {
      text +=
          L" AND (GGP_IDABSTANDSHALTER = GAH_ID AND GAH_IDABSTHALTERBASIS = " + Bind(command, absthalterBasis) + L") ";
    }
    // The leading blank separates the flags from whatever condition came before, since the group
    // above ends in a parenthesis without one.
    text += L" " + Flags(bo, kProduktFlags) + Ranges(command, bo);
    const int wsKlasse = ReadInt32(bo, L"ws_klasse");
    if (wsKlasse > 0) text += L"AND (GGP_WIDERSTANDSKLASSE = " + Bind(command, wsKlasse) + L") ";
    // The parenthesis closes the group opened after WHERE, and it has to come before the ORDER BY.
    // The form picks the name column of the shared order table, so one number may sort the two
    // forms differently.
    text += L")" + Order(command, uebersicht ? &ProduktOrderRow::uebersicht : &ProduktOrderRow::suche,
                         ReadInt32(bo, L"column"), ReadBool(bo, L"direction"));
    return command.GetStatement(text);
  }
};

}  // namespace

V_SqlStatement V_GlasSqlCommandFactory::CreateGlasProduktQueryCommand(const V_ExchangeItemClass* request, V_Error*) {
  // The filters are read from the item SearchItem answers, not from the request itself. Search
  // uses the workspace and the item unchecked, so both tests must come first; if either fails, the
  // caller gets an empty statement and this method reports no error.
  const V_ExchangeItemClass* bo = SearchItem(request);
  if (m_workspace == nullptr || bo == nullptr) return V_SqlStatement();
  return ProduktStatements::Search(*this, m_workspace, bo, Suche::Produkt);
}

V_SqlStatement V_GlasSqlCommandFactory::CreateGlasProduktUebersichtQueryCommand(const V_ExchangeItemClass* request,
                                                                                V_Error*) {
  // Takes the same path as the product search and differs in the form alone, so a change in Search
  // reaches both commands.
  const V_ExchangeItemClass* bo = SearchItem(request);
  if (m_workspace == nullptr || bo == nullptr) return V_SqlStatement();
  return ProduktStatements::Search(*this, m_workspace, bo, Suche::Uebersicht);
}

V_SqlStatement V_GlasSqlCommandFactory::CreateGlasProduktListeCommand(const V_ExchangeItemClass* request,
                                                                      V_Error* error) {
  // The command is made from the workspace's connection, so the workspace has to be tested before
  // the next line.
  if (m_workspace == nullptr) return V_SqlStatement();
  V_SqlCommand command(m_workspace->GetConnection());
  // The direction is read with the error object at hand, while the searches take it with ReadBool
  // from "direction".
  const bool ascending = ReadListDirection(request, error);
  const V_LStringW className = ReadText(request, L"classname");
  const V_LStringW filter = ReadText(request, L"filter");
  const int aufbauArt = ReadInt32(request, L"produktaufbauart");

  V_LStringW text = command.CreateSelectKeyword();
  AppendColumnList<V_GlasBO_GlasProdukt>(text);
  text += command.CreateFrom(V_GlasBO_GlasProdukt::GetStaticDataContainerDef()) + command.CreateWhereKeyword();
  // Opens the group that the product group's condition closes with ") ) ".
  text += ReadBool(request, L"aktiv") ? L"( (GGP_AKTIV = 1) " : L"( (GGP_AKTIV = 1 OR GGP_AKTIV = 0) ";
  // Supplier and product group are compared also when invalid: an invalid id matches no row.
  text += L"AND (GGP_IDLIEFERANT = " + Bind(command, ReadKid(request, L"id_lieferant")) + L") ";
  if (!className.IsEmpty()) text += L"AND (GGP_CLASSNAME = " + Bind(command, className) + L") ";
  // Closes the group. The class filter and the build type are appended after it, but as everything
  // is joined by AND they narrow the result just the same.
  text += L"AND (GGP_IDPRODUKTGRUPPE = " + Bind(command, ReadKid(request, L"id_produktgruppe")) + L") ) ";
  if (!filter.IsEmpty()) text += DigitFilter(filter, L"GGP_CLASSNAME", kProduktClassNames);
  if (aufbauArt > 0) text += L"AND (GGP_PRODUKTAUFBAUART = " + Bind(command, aufbauArt) + L") ";
  // Uses the list's own name column: number 11 sorts by GGP_SCHALLSCHUTZ here, but by GGP_KURZBEZ
  // in the product search.
  text += ProduktStatements::Order(command, &ProduktOrderRow::liste, ReadInt32(request, L"column"), ascending);
  return command.GetStatement(text);
}

V_SqlStatement V_GlasSqlCommandFactory::CreateStandardProduktUebersichtListeCommand(const V_ExchangeItemClass* request,
                                                                                    V_Error* error) {
  if (m_workspace == nullptr) return V_SqlStatement();
  V_SqlCommand command(m_workspace->GetConnection());
  const bool ascending = ReadListDirection(request, error);

  V_LStringW text = command.CreateSelectKeyword();
  AppendColumnList<V_GlasBO_GlasStandardProduktUebersicht>(text);
  text += command.CreateFrom(V_GlasBO_GlasStandardProduktUebersicht::GetStaticDataContainerDef()) +
          command.CreateWhereKeyword();
  // With "aktiv" false, active and inactive rows are both wanted; there is no way to ask for the
  // inactive ones alone.
  text += ReadBool(request, L"aktiv") ? L"( (GUP_AKTIV = 1) " : L"( (GUP_AKTIV = 1 OR GUP_AKTIV = 0) ";
  // The product group is compared without a validity test, so this condition is part of each
  // statement made here. The final parenthesis closes the group before the ORDER BY.
  text += L"AND (GUP_IDPRODUKTGRUPPE = " + Bind(command, ReadKid(request, L"id_produktgruppe")) + L") )";

  // Built from kStandardOrder at the first call and kept, since the rows are the same for each
  // request.
  static const std::vector<OrderColumn> table = [] {
    std::vector<OrderColumn> rows;
    for (const StandardOrderRow& row : kStandardOrder) rows.push_back({row.column, {row.name}});
    return rows;
  }();
  static constexpr OrderColumn kKurzBez = {0, {L"GUP_KURZBEZ"}};
  text += OrderClause(command, table, kKurzBez, ReadInt32(request, L"column"), ascending);
  return command.GetStatement(text);
}

// Lists the active standard products of one group as four texts. The workspace is tested, the
// group id is not: it is bound as it comes.
V_SqlStatement V_GlasSqlCommandFactory::CreateStdProduktTreeCommand(const V_ID& productGroup) {
  if (m_workspace == nullptr) return V_SqlStatement();
  V_SqlCommand command(m_workspace->GetConnection());
  V_LStringW text = command.CreateSelectKeyword() + command.CreateDistinctKeyword();
  // No id is among the selected columns, so with DISTINCT two standard products that agree in all
  // four texts appear as one row.
  text += L"GUP_KURZBEZ, GUP_LANGBEZ, GLI_KURZBEZ, GGP_KURZBEZ ";
  // Three tables are joined by commas, which takes two join conditions; the line with
  // GUP_IDPRODUKTVORLAGE supplies both.
  text += command.CreateFrom(V_GlasBO_GlasStandardProdukt::GetStaticDataContainerDef()) + L", " +
          command.CreateTableName(V_GlasBoLieferant::GetStaticDataContainerDef()) + L", " +
          command.CreateTableName(V_GlasBO_GlasProdukt::GetStaticDataContainerDef());
  // Each standard product with its template product and that product's supplier.
  text += command.CreateWhereKeyword() + L"( (GUP_IDPRODUKTVORLAGE = GGP_ID) AND (GGP_IDLIEFERANT = GLI_ID) ) ";
  text += L"AND (GUP_AKTIV = 1) AND (GUP_IDPRODUKTGRUPPE = " + Bind(command, productGroup) + L") ";
  // The template product must be active as well: an active standard product with an inactive
  // template is left out. The supplier's own state is not tested.
  text += L"AND (GGP_AKTIV = 1) ORDER BY GUP_KURZBEZ ASC";
  return command.GetStatement(text);
}
