// V_GlasSqlCommandFactory: turns the filter items of list and search requests into one SELECT
// statement each. It runs nothing; the caller hands the statement to the workspace (SQLFind for the
// paged lists and searches, DynamicSQLFind for the short-name list and the standard-product tree).
// Made on the caller's stack with the workspace (not owned), used and destroyed; it keeps no other
// state, so every builder stands alone.
//
// A builder answers a V_SqlStatement: the text with numbered markers and the values bound to them.
// Every value taken from a request is bound (texts, patterns, ids, numbers, counts, doubles); only
// code constants are written as text: class names from the class-code tables, the fixed flag
// pieces, order columns and directions from the order tables, and the column lists of definitions.
// Tables and views are named from their definitions through V_SqlCommand, never typed here, so no
// builder knows which backend runs the statement.
//
// The shared conventions:
// - Without workspace every builder answers an empty statement; so do the searches when the request
//   has no item class "bo".
// - Direct values (Int32, Bool, Kid) count only when present, not null and of their type; else 0,
//   false or the invalid id, silently. Texts are optional with the empty text as default.
// - The list builders read "direction" as required with true preset: a missing one adds
//   "APF_ERR_MISSING_XVALUE" for "direction" to the caller's error (handled) and the statement is
//   built ascending. The searches default to descending without a word.
// - An id that the statement compares "also when invalid" is bound as it is: an invalid id matches
//   no row.
// - Name patterns keep the caller's wildcards: "*" stands for "%", a typed "%" or "_" keeps its
//   meaning. Thickness texts match one whole element of the "/"-separated thickness list, literally.
// - A digit filter ("filter") without any digit of its code table matches no row.
// - "column" picks the order column from the builder's table (the default for every number outside
//   it); the direction follows as the table says.
#pragma once

#include <span>

#include "dbl/VSqlStatement.h"
#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"

class IWorkSpace;
class V_SqlCommand;

class V_GlasSqlCommandFactory : public IObject {
 public:
  // One row of an order table: the "column" number and its column names (up to three, the unused
  // ones null). With `eachDirected` every name is followed by the direction (", " between them);
  // otherwise the names are joined by ", " and the direction follows the last one only.
  struct OrderColumn {
    int column;
    const wchar_t* names[3];
    bool eachDirected = false;
  };

  explicit V_GlasSqlCommandFactory(IWorkSpace* workspace) : m_workspace(workspace) {}
  ~V_GlasSqlCommandFactory() override;
  V_GlasSqlCommandFactory(const V_GlasSqlCommandFactory&) = delete;
  V_GlasSqlCommandFactory& operator=(const V_GlasSqlCommandFactory&) = delete;

  V_LStringW ClassName() const override { return L"V_GlasSqlCommandFactory"; }

  // Glass and mapping statements.
  // Service 27: active glasses of a supplier whose short names begin with "searchstring" (taken
  // literally), at most "anzahl" rows (50 when missing or below 1), which `count` receives.
  V_SqlStatement CreateGlasKurzBezListeCommand(const V_ExchangeItemClass* request, int& count, V_Error* error);
  // Service 46, class number 13: the glass search over the sub-item "bo".
  V_SqlStatement CreateGlasQueryCommand(const V_ExchangeItemClass* request, V_Error* error);
  // Service 45, class number 13: the glasses of one supplier and class.
  V_SqlStatement CreateGlasListeCommand(const V_ExchangeItemClass* request, V_Error* error);
  // Service 45, class numbers 27 and 26: the two mapping overviews, whole, ordered.
  V_SqlStatement CreateMappingSonderglasUebersichtCommand(const V_ExchangeItemClass* request, V_Error* error);
  V_SqlStatement CreateMappingStandardglasUebersichtCommand(const V_ExchangeItemClass* request, V_Error* error);

  // Product and standard-product statements.
  // Service 46, class number 20: the product search over the sub-item "bo".
  V_SqlStatement CreateGlasProduktQueryCommand(const V_ExchangeItemClass* request, V_Error* error);
  // Service 45, class number 20: the product list.
  V_SqlStatement CreateGlasProduktListeCommand(const V_ExchangeItemClass* request, V_Error* error);
  // Service 46, class number 21: the search over the product overview view.
  V_SqlStatement CreateGlasProduktUebersichtQueryCommand(const V_ExchangeItemClass* request, V_Error* error);
  // Service 45, class number 22: the standard-product overview list.
  V_SqlStatement CreateStandardProduktUebersichtListeCommand(const V_ExchangeItemClass* request, V_Error* error);
  // The active standard products of a product group with their template product and supplier:
  // four text columns, standard-product short and long name, supplier and template short name.
  V_SqlStatement CreateStdProduktTreeCommand(const V_ID& productGroup);

  // The pane position code of "lage": 1, 2 or 3 for those, 1 for every other value.
  static int GetLageCode(int position);

  // Appends the select list of business-object class T: every column of its definition in
  // definition order, joined by ",", then one blank. Always answers true. Instances exist for
  // V_GlasBO_Glas, V_GlasBO_MappingSonderglasUebersicht, V_GlasBO_MappingStandardglasUebersicht,
  // V_GlasBO_GlasProdukt, V_GlasBO_GlasProduktUebersicht, V_GlasBO_GlasStandardProdukt and
  // V_GlasBO_GlasStandardProduktUebersicht.
  template <class T>
  bool AppendColumnList(V_LStringW& statement);

 protected:
  // The order clause: " ORDER BY " (the command's keyword), the columns of the row for `column`
  // (`fallback` when the table has none), then the direction.
  static V_LStringW OrderClause(V_SqlCommand& command, std::span<const OrderColumn> table,
                                const OrderColumn& fallback, int column, bool ascending);

  // The request readers of the conventions above.
  static int ReadInt32(const V_ExchangeItemClass* item, const wchar_t* key);
  static bool ReadBool(const V_ExchangeItemClass* item, const wchar_t* key);
  static V_ID ReadKid(const V_ExchangeItemClass* item, const wchar_t* key);
  static V_LStringW ReadText(const V_ExchangeItemClass* item, const wchar_t* key);
  // "direction" of the list builders: required, true preset; a missing one is reported to `error`
  // (or to a local error when null) and answers true.
  static bool ReadListDirection(const V_ExchangeItemClass* request, V_Error* error);
  // The sub-item "bo" of a search request, or null.
  static const V_ExchangeItemClass* SearchItem(const V_ExchangeItemClass* request);

  // The marker of a new parameter bound to the value (an id as its number, invalid ones too).
  static V_LStringW Bind(V_SqlCommand& command, const V_ID& kid);
  static V_LStringW Bind(V_SqlCommand& command, int number);
  static V_LStringW Bind(V_SqlCommand& command, const V_LStringW& text);

  // The class name of glass class code 1 to 7; empty for other codes.
  static V_LStringW GlasClassName(int code);
  // The digit filter: "AND (column = 'name' OR column = 'name' ...) " with the class names of the
  // digits "1" to "n" (n = number of names) found in `filter`, ascending, each once; "AND (1 = 0) "
  // when `filter` holds none of them (such a request asks for classes none of which exists).
  static V_LStringW DigitFilter(const V_LStringW& filter, const wchar_t* column,
                                std::span<const wchar_t* const> classNames);

  IWorkSpace* m_workspace;  // not owned; may be null

 private:
  struct GlasOrderTables;
  template <class T>
  V_SqlStatement MappingOverview(const V_ExchangeItemClass* request, V_Error* error, std::span<const OrderColumn> table,
                                 const OrderColumn& fallback);
};
