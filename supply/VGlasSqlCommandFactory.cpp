// The class, its conventions and the glass and mapping statements of V_GlasSqlCommandFactory.
#include "supply/VGlasSqlCommandFactory.h"

#include <iterator>
#include <memory>

#include "bo/component/VGlasBoGlas.h"
#include "bo/mapping/VGlasBoMappingSonderglasUebersicht.h"
#include "bo/mapping/VGlasBoMappingStandardglasUebersicht.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasProduktUebersicht.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VSqlCommand.h"
#include "panecore/VGlasGlas.h"
#include "service/base/VXValueReaders.h"

namespace {

// The glass class codes 1 to 7, in code order.
const wchar_t* const kGlasClassNames[] = {
    V_GlasEinfachGlas::kClassName,    V_GlasEinfachESGlas::kClassName, V_GlasOrnamentGlas::kClassName,
    V_GlasOrnamentESGlas::kClassName, V_GlasVerbundGlas::kClassName,   V_GlasOrnamentVerbundGlas::kClassName,
    V_GlasSandwich::kClassName,
};

// The pane-position condition of a code of GetLageCode.
const wchar_t* LageCondition(int code) {
  // Callers pass the code through GetLageCode first, so the default branch stands for code 1.
  switch (code) {
    case 2: return L"(GGL_MITTELSCHEIBE = 1)";
    case 3: return L"(GGL_INNENSCHEIBE = 1)";
    default: return L"(GGL_AUSSENSCHEIBE = 1)";
  }
}

// The property flags of the glass search: request key and condition, in statement order.
struct FlagPiece {
  const wchar_t* key;
  const wchar_t* condition;
};
// Each condition starts with AND and ends with a blank, so the pieces can be appended one after
// another behind a condition that is already there.
const FlagPiece kGlasFlags[] = {
    {L"waerme", L"AND (GGL_WAERMESCHUTZ = 1) "},     {L"sonne", L"AND (GGL_SONNENSCHUTZ = 1) "},
    {L"reinigend", L"AND (GGL_SREINIGEND = 1) "},    {L"entspiegelt", L"AND (GGL_ENTSPIEGELT = 1) "},
    {L"verspiegelt", L"AND (GGL_VERSPIEGELT = 1) "},
};

}  // namespace

// The order tables ("column" number to order columns) of the glass and mapping statements.
struct V_GlasSqlCommandFactory::GlasOrderTables {
  // Shared by both glass tables. Because each name carries the direction, column 17 descending
  // gives "GGL_AUSSENSCHEIBE DESC, GGL_MITTELSCHEIBE DESC, GGL_INNENSCHEIBE DESC".
  static constexpr OrderColumn kPanes = {17, {L"GGL_AUSSENSCHEIBE", L"GGL_MITTELSCHEIBE", L"GGL_INNENSCHEIBE"}, true};
  // Passed only as the fallback, whose number OrderClause does not compare; the 0 is just a
  // filler, and a missing "column", read as 0, lands here because no table has a row 0.
  static constexpr OrderColumn kKurzBez = {0, {L"GGL_KURZBEZ"}};
  static constexpr OrderColumn kQuery[] = {
      {1, {L"GGL_CLASSNAME"}},        {2, {L"GGL_IDLIEFERANT"}},      {3, {L"GGL_KURZBEZ"}},
      {4, {L"GGL_LANGBEZ"}},          {5, {L"GGL_AKTIV"}},            {6, {L"GGL_WAERMESCHUTZ"}},
      {7, {L"GGL_SONNENSCHUTZ"}},     {8, {L"GGL_SREINIGEND"}},       {9, {L"GGL_ENTSPIEGELT"}},
      {10, {L"GGL_VERSPIEGELT"}},     {11, {L"GGL_IDGLASFARBE"}},     {12, {L"GGL_IDBESCHICHTUNG"}},
      {13, {L"GGL_IDBESCHICHTUNG2"}}, {14, {L"GGL_LIEFERZEIT"}},      {15, {L"GGL_IDORNAMENTBASIS"}},
      {16, {L"GGL_DICKEN"}},          kPanes,                         {18, {L"GGL_BEZEICHNUNGT"}},
      {19, {L"GGL_SORTKENNUNG"}},
  };
  // Differs from kQuery in rows 1, 2 and 18, which sort by short name here. The list statement
  // fixes one class and one supplier, so ordering by those two columns would not separate any
  // rows.
  static constexpr OrderColumn kListe[] = {
      {1, {L"GGL_KURZBEZ"}},          {2, {L"GGL_KURZBEZ"}},          {3, {L"GGL_KURZBEZ"}},
      {4, {L"GGL_LANGBEZ"}},          {5, {L"GGL_AKTIV"}},            {6, {L"GGL_WAERMESCHUTZ"}},
      {7, {L"GGL_SONNENSCHUTZ"}},     {8, {L"GGL_SREINIGEND"}},       {9, {L"GGL_ENTSPIEGELT"}},
      {10, {L"GGL_VERSPIEGELT"}},     {11, {L"GGL_IDGLASFARBE"}},     {12, {L"GGL_IDBESCHICHTUNG"}},
      {13, {L"GGL_IDBESCHICHTUNG2"}}, {14, {L"GGL_LIEFERZEIT"}},      {15, {L"GGL_IDORNAMENTBASIS"}},
      {16, {L"GGL_DICKEN"}},          kPanes,                         {18, {L"GGL_KURZBEZ"}},
      {19, {L"GGL_SORTKENNUNG"}},
  };
  // Without eachDirected the direction reaches the last name only: descending gives
  // "MSO_GLASPREISLISTE, MSO_SONDERGLAS DESC", which SQL reads as price list ascending, then
  // MSO_SONDERGLAS descending within it.
  static constexpr OrderColumn kSonderglasDefault = {0, {L"MSO_GLASPREISLISTE", L"MSO_SONDERGLAS"}};
  // The numbers have gaps. A column such as 4 has no row and gets the default order, which is the
  // same pair as row 3.
  static constexpr OrderColumn kSonderglas[] = {
      {2, {L"GLI_KURZBEZ"}},       {3, {L"MSO_GLASPREISLISTE", L"MSO_SONDERGLAS"}},
      {16, {L"MSO_GLASDICKE"}},    {18, {L"GGL_KURZBEZ"}},
      {19, {L"GGL_LANGBEZ"}},      {20, {L"MSO_SONDERGLAS"}},
      {21, {L"MSO_SONDERGLASBEZ"}}, {32, {L"MSO_BEMERKUNG"}},
  };
  static constexpr OrderColumn kStandardglasDefault = {0, {L"MST_GLASPREISLISTE", L"MST_STANDARDGLAS"}};
  // Numbers are not interchangeable with kSonderglas: 18 and 19 name GGP_ columns here but GGL_
  // columns there, and 31 exists only here.
  static constexpr OrderColumn kStandardglas[] = {
      {2, {L"GLI_KURZBEZ"}},           {3, {L"MST_GLASPREISLISTE", L"MST_STANDARDGLAS"}},
      {18, {L"GGP_KURZBEZ"}},          {19, {L"GGP_LANGBEZ"}},
      {20, {L"MST_STANDARDGLAS"}},     {21, {L"MST_STANDARDGLASBEZ"}},
      {31, {L"MST_GLASPRODUKT_CHANGED"}}, {32, {L"MST_BEMERKUNG"}},
  };
};

V_GlasSqlCommandFactory::~V_GlasSqlCommandFactory() = default;

// Since 0 and negative values also become 1, a caller for whom they mean "no position filter" must
// test the raw value before calling this.
int V_GlasSqlCommandFactory::GetLageCode(int position) { return position == 2 || position == 3 ? position : 1; }

template <class T>
bool V_GlasSqlCommandFactory::AppendColumnList(V_LStringW& statement) {
  // The created definition is owned here and freed on return. If there is none, the loop does not
  // run and only the closing blank is appended.
  const std::unique_ptr<V_DataContainerDef> def(T::CreateStaticDataContainerDef());
  std::wstring list;
  for (int i = 0; def != nullptr && i < def->GetSize(); ++i) {
    // The comma goes before every name but the first, so three columns A, B and C give "A,B,C "
    // with no comma left over before the next clause.
    if (!list.empty()) list += L',';
    list += def->GetColDef(i)->GetColName().view();
  }
  list += L' ';
  statement += V_LStringW(std::move(list));
  return true;
}

// The template body is visible only in this source file, so other files can link only to the
// instances listed here. A further business-object class needs its own line, or its callers fail
// to link.
template bool V_GlasSqlCommandFactory::AppendColumnList<V_GlasBO_Glas>(V_LStringW&);
template bool V_GlasSqlCommandFactory::AppendColumnList<V_GlasBO_MappingSonderglasUebersicht>(V_LStringW&);
template bool V_GlasSqlCommandFactory::AppendColumnList<V_GlasBO_MappingStandardglasUebersicht>(V_LStringW&);
template bool V_GlasSqlCommandFactory::AppendColumnList<V_GlasBO_GlasProdukt>(V_LStringW&);
template bool V_GlasSqlCommandFactory::AppendColumnList<V_GlasBO_GlasProduktUebersicht>(V_LStringW&);
template bool V_GlasSqlCommandFactory::AppendColumnList<V_GlasBO_GlasStandardProdukt>(V_LStringW&);
template bool V_GlasSqlCommandFactory::AppendColumnList<V_GlasBO_GlasStandardProduktUebersicht>(V_LStringW&);

// Conventions.

V_LStringW V_GlasSqlCommandFactory::OrderClause(V_SqlCommand& command, std::span<const OrderColumn> table,
                                                const OrderColumn& fallback, int column, bool ascending) {
  // Starting at the fallback means an unknown number needs no separate branch. The first row with
  // the number wins, so a duplicate further down the table would have no effect.
  const OrderColumn* row = &fallback;
  for (const OrderColumn& r : table) {
    if (r.column == column) {
      row = &r;
      break;
    }
  }
  const wchar_t* direction = ascending ? L" ASC" : L" DESC";
  std::wstring text(command.CreateOrderByKeyword().view());
  // Both bounds are needed: shorter rows end at their first null name, while a row with three
  // names, such as kPanes, has no null and ends at the array size.
  for (std::size_t i = 0; i < std::size(row->names) && row->names[i] != nullptr; ++i) {
    if (i > 0) text += L", ";
    text += row->names[i];
    if (row->eachDirected) text += direction;
  }
  if (!row->eachDirected) text += direction;
  return V_LStringW(std::move(text));
}

// A missing value and an explicit 0 look the same to the caller, so 0 cannot carry a meaning of
// its own in these requests.
int V_GlasSqlCommandFactory::ReadInt32(const V_ExchangeItemClass* item, const wchar_t* key) {
  return PresentXValue<int>(item, key).value_or(0);
}

bool V_GlasSqlCommandFactory::ReadBool(const V_ExchangeItemClass* item, const wchar_t* key) {
  return PresentXValue<bool>(item, key).value_or(false);
}

// Builders with optional id conditions must test IsValid on the answer; those that compare the id
// in any case bind it untested.
V_ID V_GlasSqlCommandFactory::ReadKid(const V_ExchangeItemClass* item, const wchar_t* key) {
  return PresentXValue<V_ID>(item, key).value_or(V_ID());
}

V_LStringW V_GlasSqlCommandFactory::ReadText(const V_ExchangeItemClass* item, const wchar_t* key) {
  return PresentXValue<V_LStringW>(item, key).value_or(V_LStringW());
}

bool V_GlasSqlCommandFactory::ReadListDirection(const V_ExchangeItemClass* request, V_Error* error) {
  // Stands in when the caller passes no error object, so the read below has somewhere to report;
  // what it collects is dropped on return.
  V_Error local;
  bool ascending = true;
  GetBoolXValue(request, L"direction", ascending, error != nullptr ? *error : local, true);
  return ascending;
}

// A null request and a request without the sub-item give the same null, so a search builder needs
// only one test before it reads fields.
const V_ExchangeItemClass* V_GlasSqlCommandFactory::SearchItem(const V_ExchangeItemClass* request) {
  return request != nullptr ? request->GetItemClass(L"bo") : nullptr;
}

// Each call creates another parameter in this command, so the marker belongs in the text of the
// same command. To compare one value twice, keep the marker and repeat it instead of binding
// again.
V_LStringW V_GlasSqlCommandFactory::Bind(V_SqlCommand& command, const V_ID& kid) {
  return command.CreateParameter(V_SqlValue::Integer(kid.GetValue()));
}

V_LStringW V_GlasSqlCommandFactory::Bind(V_SqlCommand& command, int number) {
  return command.CreateParameter(V_SqlValue::Integer(number));
}

V_LStringW V_GlasSqlCommandFactory::Bind(V_SqlCommand& command, const V_LStringW& text) {
  return command.CreateParameter(V_SqlValue::Text(text));
}

// Codes count from 1 and the array from 0: code 1 reads entry 0 (V_GlasEinfachGlas), code 7 entry
// 6 (V_GlasSandwich). The range test has to come before the index.
V_LStringW V_GlasSqlCommandFactory::GlasClassName(int code) {
  return code >= 1 && code <= static_cast<int>(std::size(kGlasClassNames)) ? V_LStringW(kGlasClassNames[code - 1])
                                                                           : V_LStringW();
}

// The names go into the text between quotes without escaping, so `column` and `classNames` must be
// code constants; `filter` itself is only searched and does not reach the statement.
V_LStringW V_GlasSqlCommandFactory::DigitFilter(const V_LStringW& filter, const wchar_t* column,
                                                std::span<const wchar_t* const> classNames) {
  std::wstring names;
  for (std::size_t i = 0; i < classNames.size(); ++i) {
    // Walks the names, not the filter, which fixes the order and removes duplicates: "313" finds
    // '1' at i = 0 and '3' at i = 2 and gives the first and third class, joined by one OR. A
    // single character stands for each name, so this works for at most nine names.
    if (filter.view().find(static_cast<wchar_t>(L'1' + i)) == std::wstring::npos) continue;
    names += names.empty() ? L"" : L" OR ";
    names += std::wstring(column) + L" = '" + classNames[i] + L"'";
  }
  // Leaving the condition out would turn a filter that selects no class into one that selects
  // every class.
  if (names.empty()) return L"AND (1 = 0) ";
  return V_LStringW(L"AND (" + names + L") ");
}

// The glass statements.

V_SqlStatement V_GlasSqlCommandFactory::CreateGlasKurzBezListeCommand(const V_ExchangeItemClass* request, int& count,
                                                                      V_Error*) {
  if (m_workspace == nullptr) return V_SqlStatement();
  V_SqlCommand command(m_workspace->GetConnection());
  const V_LStringW className = ReadText(request, L"classname");
  const V_ID lieferant = ReadKid(request, L"id_lieferant");
  const V_LStringW search = ReadText(request, L"searchstring");
  const int lage = ReadInt32(request, L"lage");
  const int anzahl = ReadInt32(request, L"anzahl");
  // Missing, 0 and negative values all become 50; larger values pass without an upper limit.
  // Without a workspace the function has already returned and `count` keeps the caller's value.
  count = anzahl < 1 ? 50 : anzahl;

  // The row limit is requested here and again through CreateRowLimit at the end, because SQL
  // dialects place it either after SELECT or at the end of the statement. Both calls must get the
  // same count.
  V_LStringW text = command.CreateSelectKeyword() + command.CreateDistinctKeyword() + command.CreateTopKeyword(count);
  text += L"GGL_KURZBEZ , GGL_ID" + command.CreateFrom(V_GlasBO_Glas::GetStaticDataContainerDef());
  // Each condition up to the last is followed by its own AND, so the text always waits for another
  // one. The short-name condition below is added unconditionally and closes the chain; making it
  // optional would leave a dangling AND.
  text += command.CreateWhereKeyword() + L"(GGL_AKTIV = 1) " + command.CreateAND();
  // An empty class name drops the condition and lists all classes, unlike CreateGlasListeCommand,
  // which compares the class in any case.
  if (!className.IsEmpty()) text += command.CreateWhere(L"GGL_CLASSNAME", className, true) + command.CreateAND();
  text += command.CreateWhere(L"GGL_IDLIEFERANT", lieferant) + command.CreateAND();
  // Tested on the raw value, since GetLageCode would turn 0 into position 1 and filter on the
  // outer pane.
  if (lage > 0) text += V_LStringW(L" ") + LageCondition(GetLageCode(lage)) + L" " + command.CreateAND();
  text += command.CreateWhere(L"GGL_KURZBEZ", search + L"*", true);
  text += command.CreateOrderByKeyword() + L"GGL_KURZBEZ" + command.CreateRowLimit(count);
  return command.GetStatement(text);
}

V_SqlStatement V_GlasSqlCommandFactory::CreateGlasQueryCommand(const V_ExchangeItemClass* request, V_Error*) {
  const V_ExchangeItemClass* bo = SearchItem(request);
  if (m_workspace == nullptr || bo == nullptr) return V_SqlStatement();
  V_SqlCommand command(m_workspace->GetConnection());

  V_LStringW text = command.CreateSelectKeyword() + command.CreateDistinctKeyword();
  AppendColumnList<V_GlasBO_Glas>(text);
  text += command.CreateFrom(V_GlasBO_Glas::GetStaticDataContainerDef()) + command.CreateWhereKeyword();
  // This bracket stays open until the order clause is added. The active condition is always
  // present, so every optional piece below can simply begin with AND, whichever of them are used.
  text += L"( (GGL_AKTIV = 1) ";

  const V_ID lieferant = ReadKid(bo, L"id_lieferant");
  // Two values mean "any supplier": an invalid id and the special id for all entries. Bound as a
  // number, either would be compared literally with the supplier column.
  if (lieferant.IsValid() && !(lieferant == V_KidFactory::GetKidAlleEintraege()))
    text += L"AND (GGL_IDLIEFERANT = " + Bind(command, lieferant) + L") ";

  const int glasart = ReadInt32(bo, L"glasart");
  const V_LStringW filter = ReadText(bo, L"filter");
  // A single class takes precedence over the digit filter. With glasart 3 the filter is ignored;
  // with glasart 0 and filter "25" classes 2 and 5 are searched; with glasart 0 and an empty
  // filter, or glasart above 7, no class condition is added.
  if (glasart >= 1 && glasart <= 7)
    text += L"AND (GGL_CLASSNAME = '" + GlasClassName(glasart) + L"') ";
  else if (glasart <= 0 && !filter.IsEmpty())
    text += DigitFilter(filter, L"GGL_CLASSNAME", kGlasClassNames);

  const int lage = ReadInt32(bo, L"lage");
  if (lage > 0) text += V_LStringW(L"AND ") + LageCondition(GetLageCode(lage)) + L" ";

  const V_LStringW kurzBez = ReadText(bo, L"kurzbez");
  if (!kurzBez.IsEmpty()) text += L"AND " + command.CreateWherePattern(L"GGL_KURZBEZ", kurzBez) + L" ";
  const V_LStringW langBez = ReadText(bo, L"langbez");
  if (!langBez.IsEmpty()) text += L"AND " + command.CreateWherePattern(L"GGL_LANGBEZ", langBez) + L" ";
  const V_LStringW dicke = ReadText(bo, L"dickentext");
  if (!dicke.IsEmpty()) text += L"AND " + command.CreateWhereListElement(L"GGL_DICKEN", dicke) + L" ";

  // A flag can only narrow the search: true demands the property, while false or missing adds
  // nothing and so finds glasses with and without it.
  for (const FlagPiece& flag : kGlasFlags) {
    if (ReadBool(bo, flag.key)) text += flag.condition;
  }

  const V_ID ornament = ReadKid(bo, L"id_ornamentbasis");
  // An invalid id means the field was not filled in, so the condition is left out here and for the
  // coating and colour below.
  if (ornament.IsValid()) text += L"AND (GGL_IDORNAMENTBASIS = " + Bind(command, ornament) + L") ";
  const V_ID beschichtung = ReadKid(bo, L"id_beschichtung");
  if (beschichtung.IsValid()) {
    // Bound once and used twice: a glass matches when either of its two coating columns holds the
    // id. The inner brackets of the condition keep the OR from escaping the surrounding AND chain.
    const V_LStringW marker = Bind(command, beschichtung);
    text += L"AND (GGL_IDBESCHICHTUNG = " + marker + L" OR GGL_IDBESCHICHTUNG2 = " + marker + L") ";
  }
  const V_ID farbe = ReadKid(bo, L"id_farbbasis");
  if (farbe.IsValid()) text += L"AND (GGL_IDGLASFARBE = " + Bind(command, farbe) + L") ";

  // Closes the bracket opened before the active condition; the order clause must stay outside it.
  // Direction is read with ReadBool, so a missing one is not reported, unlike in the list
  // builders.
  text += L")" + OrderClause(command, GlasOrderTables::kQuery, GlasOrderTables::kKurzBez, ReadInt32(bo, L"column"),
                             ReadBool(bo, L"direction"));
  return command.GetStatement(text);
}

V_SqlStatement V_GlasSqlCommandFactory::CreateGlasListeCommand(const V_ExchangeItemClass* request, V_Error* error) {
  if (m_workspace == nullptr) return V_SqlStatement();
  V_SqlCommand command(m_workspace->GetConnection());
  const V_LStringW className = ReadText(request, L"classname");
  const V_ID lieferant = ReadKid(request, L"id_lieferant");
  const int column = ReadInt32(request, L"column");
  const bool ascending = ReadListDirection(request, error);

  V_LStringW text = command.CreateSelectKeyword();
  AppendColumnList<V_GlasBO_Glas>(text);
  text += command.CreateFrom(V_GlasBO_Glas::GetStaticDataContainerDef()) + command.CreateWhereKeyword();
  // Both conditions are always present, so an empty class name is compared as empty text and does
  // not widen the list. There is no GGL_AKTIV condition, so inactive glasses are listed too.
  text += L"( (GGL_IDLIEFERANT = " + Bind(command, lieferant) + L") ";
  text += L"AND (GGL_CLASSNAME = " + Bind(command, className) + L") )";
  text += OrderClause(command, GlasOrderTables::kListe, GlasOrderTables::kKurzBez, column, ascending);
  return command.GetStatement(text);
}

// The mapping overviews: every row of the view, ordered.
template <class T>
V_SqlStatement V_GlasSqlCommandFactory::MappingOverview(const V_ExchangeItemClass* request, V_Error* error,
                                                        std::span<const OrderColumn> table,
                                                        const OrderColumn& fallback) {
  if (m_workspace == nullptr) return V_SqlStatement();
  V_SqlCommand command(m_workspace->GetConnection());
  const int column = ReadInt32(request, L"column");
  const bool ascending = ReadListDirection(request, error);
  // Held until the end of the function because CreateFrom receives only a raw pointer.
  // AppendColumnList creates its own definition from the same T, which keeps the selected columns
  // and the view named in FROM in step.
  const std::unique_ptr<V_DataContainerDef> view(T::CreateStaticDataContainerDef());

  V_LStringW text = command.CreateSelectKeyword();
  AppendColumnList<T>(text);
  text += command.CreateFrom(view.get());
  // With no WHERE clause, the request influences nothing but the order of the rows.
  text += OrderClause(command, table, fallback, column, ascending);
  return command.GetStatement(text);
}

V_SqlStatement V_GlasSqlCommandFactory::CreateMappingSonderglasUebersichtCommand(const V_ExchangeItemClass* request,
                                                                                 V_Error* error) {
  // The business-object class and the two order tables must belong together, since the order
  // columns are plain text and a mismatch would show only when the statement runs.
  return MappingOverview<V_GlasBO_MappingSonderglasUebersicht>(request, error, GlasOrderTables::kSonderglas,
                                                               GlasOrderTables::kSonderglasDefault);
}

V_SqlStatement V_GlasSqlCommandFactory::CreateMappingStandardglasUebersichtCommand(const V_ExchangeItemClass* request,
                                                                                   V_Error* error) {
  return MappingOverview<V_GlasBO_MappingStandardglasUebersicht>(request, error, GlasOrderTables::kStandardglas,
                                                                 GlasOrderTables::kStandardglasDefault);
}
