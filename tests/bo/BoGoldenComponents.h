// The golden shape of the component classes glass (class number 13) and coating (7), typed from the
// classes' documentation, in the form of BoGolden.h. The shapes are plain data, the column-name
// statics standing as function names beside the column they answer; GoldenOf<V_GlasBO_Glas> and
// GoldenOf<V_GlasBO_Beschichtung> (at the end) bind them to the classes for the typed suite.
//
// GoldenComponent adds what Golden does not carry: class number, sort number, list and data-object
// classes, the column each exchange key lands in, the versions read and refused, the column-name
// statics by name, and the value mappings that the data object applies.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "BoTestSupport.h"
#include "bo/component/VGlasBoBeschichtung.h"
#include "bo/component/VGlasBoGlas.h"
#include "panecore/VGlasEigenschaften.h"

struct GoldenKeyColumn {
  const wchar_t* key;
  const wchar_t* column;  // null: the key is a sub-item
};

struct GoldenColNameText {
  const char* function;  // the static's name, such as "GetColNameKurzBez"
  const wchar_t* column;
};

// One row of a value mapping: the stored value (null: the column is null) and what the data object
// gets.
struct GoldenMapping {
  bool storedNull;
  int stored;
  int handedOn;
};

// The children of an item as golden keys: name and type, AT_Unknown for a sub-item; and the same
// form of a golden key list, to compare what a data object's own exchange writer wrote.
inline std::vector<std::pair<std::wstring, AT_DataType>> WrittenKeys(const V_ExchangeItemClass& item) {
  std::vector<std::pair<std::wstring, AT_DataType>> out;
  for (int i = 0; i < item.GetCount(); ++i) {
    const V_ExchangeValue* value = item.GetAt(i)->GetExchangeValue();
    out.emplace_back(item.GetAt(i)->GetName().view(), value != nullptr ? value->GetDataType() : AT_Unknown);
  }
  return out;
}

inline std::vector<std::pair<std::wstring, AT_DataType>> GoldenKeyTypes(const std::vector<GoldenKey>& keys) {
  std::vector<std::pair<std::wstring, AT_DataType>> out;
  for (const GoldenKey& k : keys) out.emplace_back(k.key, k.type);
  return out;
}

struct GoldenComponent {
  int classNr;
  int sortNumber;  // SetDefaultSortColumn's column number, the marked column's position
  const wchar_t* listClassName;
  const wchar_t* dataObjectClass;
  std::vector<GoldenKeyColumn> keyColumns;  // writing order, as Golden::keys
  std::vector<int> readVersions;            // read alike
  int refusedVersion;                       // one above the exchange version
  std::vector<GoldenColNameText> colNameStatics;
};

// ---------------------------------------------------------------------------------------------------
// Glass, table GLAS_GLAS.

// A sample "eigenschaften" as the glass's properties member writes it: heat protection yes, sun
// protection no, the other three unset.
inline void SampleGlasEigenschaften(V_ExchangeItemClass& sub) {
  V_GlasEigenschaften eigenschaften;
  eigenschaften.SetDBWaermeschutz(true);
  eigenschaften.SetDBSonnenschutz(false);
  eigenschaften.ToExchangeItem(&sub, nullptr);
}

inline const Golden& GoldenGlas() {
  static const Golden g{
      .className = L"V_GlasBO_Glas",
      .tableName = L"GLAS_GLAS",
      .tableVersion = 4,
      .columns = {{L"GGL_ID", AT_Kid, 0, false, '-'},
                  {L"GGL_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GGL_MODUSER", AT_Kid, 0, false, '-'},
                  // Sample rows hold a glass kind, so that a data object is made.
                  {L"GGL_CLASSNAME", AT_String, 20, false, 'K', {}, L"V_GlasOrnamentGlas"},
                  {L"GGL_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GGL_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GGL_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GGL_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GGL_AKTIV", AT_Int32, 0, false, 'N'},
                  // The five protection columns come from the properties member; emptied, it answers
                  // null for each (the member's own choice). A row read sets each to yes or no, so a
                  // row that keeps its values holds 0 or 1.
                  {L"GGL_WAERMESCHUTZ", AT_Int32, 0, false, 'N', {0, 1}},
                  {L"GGL_SONNENSCHUTZ", AT_Int32, 0, false, 'N', {0, 1}},
                  {L"GGL_SREINIGEND", AT_Int32, 0, false, 'N', {0, 1}},
                  {L"GGL_ENTSPIEGELT", AT_Int32, 0, false, 'N', {0, 1}},
                  {L"GGL_VERSPIEGELT", AT_Int32, 0, false, 'N', {0, 1}},
                  {L"GGL_IDGLASFARBE", AT_Kid, 0, true, 'N'},
                  {L"GGL_GEWICHT", AT_Double, 0, false, 'N'},
                  {L"GGL_SORTKENNUNG", AT_String, 12, false, 'N'},
                  {L"GGL_IDBESCHICHTUNG", AT_Kid, 0, true, 'N'},
                  {L"GGL_IDBESCHICHTUNG2", AT_Kid, 0, true, 'N'},
                  {L"GGL_SKIZZENNR", AT_String, 100, false, 'N'},
                  {L"GGL_LIEFERZEIT", AT_Int32, 0, false, 'N'},
                  {L"GGL_IDORNAMENTBASIS", AT_Kid, 0, true, 'N'},
                  {L"GGL_STRUKTSEITE", AT_Int32, 0, true, 'N'},
                  {L"GGL_STRUKTVERLAUF", AT_Int32, 0, true, 'N'},
                  {L"GGL_STRUKZUSCHLAG", AT_Double, 0, true, 'N'},
                  {L"GGL_IDFOLGEGLAS", AT_Kid, 0, false, 'N'},
                  {L"GGL_IDPREISGRUPPE", AT_Kid, 0, true, 'N'},
                  {L"GGL_DICKEN", AT_String, 50, true, 'N'},
                  {L"GGL_AUSSENSCHEIBE", AT_Int32, 0, true, 'N'},
                  {L"GGL_MITTELSCHEIBE", AT_Int32, 0, true, 'N'},
                  {L"GGL_INNENSCHEIBE", AT_Int32, 0, true, 'N'},
                  {L"GGL_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GGL_IDLIEFERANT_ASC", L"GGL_IDLIEFERANT", false, true},
                  {L"INDEX_GGL_KURZBEZ_ASC", L"GGL_KURZBEZ", false, true},
                  {L"INDEX_GGL_LANGBEZ_ASC", L"GGL_LANGBEZ", false, true},
                  {L"INDEX_GGL_AKTIV_ASC", L"GGL_AKTIV", false, true},
                  {L"INDEX_GGL_IDGLASFARBE_ASC", L"GGL_IDGLASFARBE", false, true},
                  {L"INDEX_GGL_IDORNAMENTBASIS_ASC", L"GGL_IDORNAMENTBASIS", false, true},
                  {L"INDEX_GGL_IDBESCHICHTUNG_ASC", L"GGL_IDBESCHICHTUNG", false, true},
                  {L"INDEX_GGL_IDBESCHICHTUNG2_ASC", L"GGL_IDBESCHICHTUNG2", false, true},
                  {L"INDEX_GGL_DICKEN_ASC", L"GGL_DICKEN", false, true},
                  {L"INDEX_GGL_WAERMESCHUTZ_ASC", L"GGL_WAERMESCHUTZ", false, true},
                  {L"INDEX_GGL_SONNENSCHUTZ_ASC", L"GGL_SONNENSCHUTZ", false, true},
                  {L"INDEX_GGL_SREINIGEND_ASC", L"GGL_SREINIGEND", false, true},
                  {L"INDEX_GGL_ENTSPIEGELT_ASC", L"GGL_ENTSPIEGELT", false, true},
                  {L"INDEX_GGL_VERSPIEGELT_ASC", L"GGL_VERSPIEGELT", false, true}},
      .markedColumn = L"GGL_KURZBEZ",
      .needClassName = true,
      .exchangeVersion = 3,
      .keys = {{L"kid", AT_Kid},
               {L"classname", AT_String, 3, L"V_GlasOrnamentGlas"},
               {L"id_lieferant", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"aktiv", AT_Bool},
               {L"id_farbbasis", AT_Kid},
               {L"id_beschichtung", AT_Kid},
               {L"id_beschichtung2", AT_Kid},
               {L"id_ornamentbasis", AT_Kid},
               {L"dickentext", AT_String},
               {L"aussen", AT_Bool},
               {L"mitte", AT_Bool},
               {L"innen", AT_Bool},
               {L"sortkennung", AT_String},
               {L"eigenschaften", AT_Unknown, 3, nullptr, &SampleGlasEigenschaften},  // a sub-item
               {L"gewicht", AT_Double},
               {L"skizzennr", AT_String},
               {L"lieferzeit", AT_Int32},
               {L"id_folgeglas", AT_Kid},
               {L"id_preisgruppe", AT_Kid},
               {L"strkuturverlauf", AT_Int32},  // spelled so
               {L"strukturseite", AT_Int32},
               {L"zuschlagsatz", AT_Double},
               {L"archiv", AT_Blob}},
      // A shortened export ends after the sub-item.
      .shortKeys = {L"kid", L"classname", L"id_lieferant", L"kurzbez", L"langbez", L"bezeichnungt", L"aktiv",
                    L"id_farbbasis", L"id_beschichtung", L"id_beschichtung2", L"id_ornamentbasis", L"dickentext",
                    L"aussen", L"mitte", L"innen", L"sortkennung", L"eigenschaften"},
      .invalidReadMessage = L"GlasGlas-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasGlas-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlas",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenGlasComponent().colNameStatics
  };
  return g;
}

inline const GoldenComponent& GoldenGlasComponent() {
  static const GoldenComponent c{
      .classNr = 13,
      .sortNumber = 5,
      .listClassName = L"V_GlasBO_GlasListe",
      .dataObjectClass = L"V_GlasGlas",
      .keyColumns = {{L"kid", L"GGL_ID"},
                     {L"classname", L"GGL_CLASSNAME"},
                     {L"id_lieferant", L"GGL_IDLIEFERANT"},
                     {L"kurzbez", L"GGL_KURZBEZ"},
                     {L"langbez", L"GGL_LANGBEZ"},
                     {L"bezeichnungt", L"GGL_BEZEICHNUNGT"},
                     {L"aktiv", L"GGL_AKTIV"},
                     {L"id_farbbasis", L"GGL_IDGLASFARBE"},
                     {L"id_beschichtung", L"GGL_IDBESCHICHTUNG"},
                     {L"id_beschichtung2", L"GGL_IDBESCHICHTUNG2"},
                     {L"id_ornamentbasis", L"GGL_IDORNAMENTBASIS"},
                     {L"dickentext", L"GGL_DICKEN"},
                     {L"aussen", L"GGL_AUSSENSCHEIBE"},
                     {L"mitte", L"GGL_MITTELSCHEIBE"},
                     {L"innen", L"GGL_INNENSCHEIBE"},
                     {L"sortkennung", L"GGL_SORTKENNUNG"},
                     {L"eigenschaften", nullptr},
                     {L"gewicht", L"GGL_GEWICHT"},
                     {L"skizzennr", L"GGL_SKIZZENNR"},
                     {L"lieferzeit", L"GGL_LIEFERZEIT"},
                     {L"id_folgeglas", L"GGL_IDFOLGEGLAS"},
                     {L"id_preisgruppe", L"GGL_IDPREISGRUPPE"},
                     {L"strkuturverlauf", L"GGL_STRUKTVERLAUF"},
                     {L"strukturseite", L"GGL_STRUKTSEITE"},
                     {L"zuschlagsatz", L"GGL_STRUKZUSCHLAG"},
                     {L"archiv", L"GGL_BLOB"}},
      .readVersions = {1, 2, 3},
      .refusedVersion = 4,
      .colNameStatics = {{"GetColNameAktiv", L"GGL_AKTIV"},
                         {"GetColNameDickenText", L"GGL_DICKEN"},
                         {"GetColNameEntspiegelt", L"GGL_ENTSPIEGELT"},
                         {"GetColNameIDBeschichtung", L"GGL_IDBESCHICHTUNG"},
                         {"GetColNameIDBeschichtung2", L"GGL_IDBESCHICHTUNG2"},
                         {"GetColNameIDGlasFarbe", L"GGL_IDGLASFARBE"},
                         {"GetColNameIDLieferant", L"GGL_IDLIEFERANT"},
                         {"GetColNameIDOrnamentBasis", L"GGL_IDORNAMENTBASIS"},
                         {"GetColNameKurzBez", L"GGL_KURZBEZ"},
                         {"GetColNameLangBez", L"GGL_LANGBEZ"},
                         {"GetColNameSelbstreinigend", L"GGL_SREINIGEND"},
                         {"GetColNameSonnenschutz", L"GGL_SONNENSCHUTZ"},
                         {"GetColNameVerspiegelt", L"GGL_VERSPIEGELT"},
                         {"GetColNameWaermeschutz", L"GGL_WAERMESCHUTZ"}},
  };
  return c;
}

// The protection columns in the order of the data object's five properties (heat protection, sun
// protection, self-cleaning, anti-reflective, mirrored); none has an exchange key of its own: they
// travel in "eigenschaften".
inline const std::vector<const wchar_t*>& GoldenGlasProtectionColumns() {
  static const std::vector<const wchar_t*> columns = {L"GGL_WAERMESCHUTZ", L"GGL_SONNENSCHUTZ", L"GGL_SREINIGEND",
                                                      L"GGL_ENTSPIEGELT", L"GGL_VERSPIEGELT"};
  return columns;
}

// The stored class names that make an ornament data object (which alone gets the ornament base,
// structure side, course and surcharge).
inline const std::vector<const wchar_t*>& GoldenGlasOrnamentClassNames() {
  static const std::vector<const wchar_t*> names = {L"V_GlasOrnamentGlas", L"V_GlasOrnamentESGlas",
                                                    L"V_GlasOrnamentVerbun"};
  return names;
}

// GGL_STRUKTSEITE as the ornament data object gets it: 1 to 5 kept, anything else 1.
inline const std::vector<GoldenMapping>& GoldenGlasStrukturSeite() {
  static const std::vector<GoldenMapping> m = {{true, 0, 1},  {false, 0, 1}, {false, -1, 1}, {false, 1, 1},
                                               {false, 2, 2}, {false, 3, 3}, {false, 4, 4},  {false, 5, 5},
                                               {false, 6, 1}, {false, 7, 1}};
  return m;
}

// GGL_STRUKTVERLAUF as the ornament data object gets it: 1 to 3 kept, anything else 1.
inline const std::vector<GoldenMapping>& GoldenGlasStrukturVerlauf() {
  static const std::vector<GoldenMapping> m = {{true, 0, 1},  {false, 0, 1}, {false, -3, 1}, {false, 1, 1},
                                               {false, 2, 2}, {false, 3, 3}, {false, 4, 1}};
  return m;
}

// ---------------------------------------------------------------------------------------------------
// Coating, table GLAS_BESCHICHTUNG.

inline const Golden& GoldenBeschichtung() {
  static const Golden g{
      .className = L"V_GlasBO_Beschichtung",
      .tableName = L"GLAS_BESCHICHTUNG",
      .tableVersion = 2,
      .columns = {{L"GBS_ID", AT_Kid, 0, false, '-'},
                  {L"GBS_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GBS_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GBS_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GBS_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GBS_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GBS_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GBS_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GBS_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GBS_IDLIEFERANT_ASC", L"GBS_IDLIEFERANT", false, true},
                  {L"INDEX_GBS_KURZBEZ_ASC", L"GBS_KURZBEZ", false, true},
                  {L"INDEX_GBS_LANGBEZ_ASC", L"GBS_LANGBEZ", false, true},
                  {L"INDEX_GBS_AKTIV_ASC", L"GBS_AKTIV", false, true}},
      .markedColumn = L"GBS_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"id_lieferant", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"aktiv", AT_Bool},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"id_lieferant", L"kurzbez", L"langbez", L"bezeichnungt", L"aktiv"},
      .invalidReadMessage = L"GlasBeschichtung-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasBeschichtung-ExchangeClass invalid!",
      .sourceName = "VGlasBoBeschichtung",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenBeschichtungComponent().colNameStatics
  };
  return g;
}

inline const GoldenComponent& GoldenBeschichtungComponent() {
  static const GoldenComponent c{
      .classNr = 7,
      .sortNumber = 4,
      .listClassName = L"V_GlasBO_BeschichtungListe",
      .dataObjectClass = L"V_GlasBeschichtung",
      .keyColumns = {{L"kid", L"GBS_ID"},
                     {L"id_lieferant", L"GBS_IDLIEFERANT"},
                     {L"kurzbez", L"GBS_KURZBEZ"},
                     {L"langbez", L"GBS_LANGBEZ"},
                     {L"bezeichnungt", L"GBS_BEZEICHNUNGT"},
                     {L"aktiv", L"GBS_AKTIV"},
                     {L"archiv", L"GBS_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameAktiv", L"GBS_AKTIV"},
                         {"GetColNameIDLieferant", L"GBS_IDLIEFERANT"},
                         {"GetColNameKurzBez", L"GBS_KURZBEZ"},
                         {"GetColNameLangBez", L"GBS_LANGBEZ"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// The shapes bound to the classes: the column-name statics by their names above, and those of the
// further columns, each answering its column as the tables above name it.

template <>
inline const Golden& GoldenOf<V_GlasBO_Glas>() {
  using BO = V_GlasBO_Glas;
  static const Golden g = [] {
    Golden bound = GoldenGlas();
    bound.colNames = {{&BO::GetColNameAktiv, L"GGL_AKTIV"},
                      {&BO::GetColNameDickenText, L"GGL_DICKEN"},
                      {&BO::GetColNameEntspiegelt, L"GGL_ENTSPIEGELT"},
                      {&BO::GetColNameIDBeschichtung, L"GGL_IDBESCHICHTUNG"},
                      {&BO::GetColNameIDBeschichtung2, L"GGL_IDBESCHICHTUNG2"},
                      {&BO::GetColNameIDGlasFarbe, L"GGL_IDGLASFARBE"},
                      {&BO::GetColNameIDLieferant, L"GGL_IDLIEFERANT"},
                      {&BO::GetColNameIDOrnamentBasis, L"GGL_IDORNAMENTBASIS"},
                      {&BO::GetColNameKurzBez, L"GGL_KURZBEZ"},
                      {&BO::GetColNameLangBez, L"GGL_LANGBEZ"},
                      {&BO::GetColNameSelbstreinigend, L"GGL_SREINIGEND"},
                      {&BO::GetColNameSonnenschutz, L"GGL_SONNENSCHUTZ"},
                      {&BO::GetColNameVerspiegelt, L"GGL_VERSPIEGELT"},
                      {&BO::GetColNameWaermeschutz, L"GGL_WAERMESCHUTZ"},
                      {&BO::GetColNameID, L"GGL_ID"},
                      {&BO::GetColNameModDate, L"GGL_MODDATE"},
                      {&BO::GetColNameModUser, L"GGL_MODUSER"},
                      {&BO::GetColNameClassName, L"GGL_CLASSNAME"},
                      {&BO::GetColNameBezeichnungT, L"GGL_BEZEICHNUNGT"},
                      {&BO::GetColNameGewicht, L"GGL_GEWICHT"},
                      {&BO::GetColNameSortKennung, L"GGL_SORTKENNUNG"},
                      {&BO::GetColNameSkizzenNr, L"GGL_SKIZZENNR"},
                      {&BO::GetColNameLieferzeit, L"GGL_LIEFERZEIT"},
                      {&BO::GetColNameStrukturSeite, L"GGL_STRUKTSEITE"},
                      {&BO::GetColNameStrukturVerlauf, L"GGL_STRUKTVERLAUF"},
                      {&BO::GetColNameStrukturZuschlag, L"GGL_STRUKZUSCHLAG"},
                      {&BO::GetColNameIDFolgeGlas, L"GGL_IDFOLGEGLAS"},
                      {&BO::GetColNameIDPreisgruppe, L"GGL_IDPREISGRUPPE"},
                      {&BO::GetColNameAussenScheibe, L"GGL_AUSSENSCHEIBE"},
                      {&BO::GetColNameMittelScheibe, L"GGL_MITTELSCHEIBE"},
                      {&BO::GetColNameInnenScheibe, L"GGL_INNENSCHEIBE"},
                      {&BO::GetColNameArchiv, L"GGL_BLOB"}};
    return bound;
  }();
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_Beschichtung>() {
  using BO = V_GlasBO_Beschichtung;
  static const Golden g = [] {
    Golden bound = GoldenBeschichtung();
    bound.colNames = {{&BO::GetColNameAktiv, L"GBS_AKTIV"},
                      {&BO::GetColNameIDLieferant, L"GBS_IDLIEFERANT"},
                      {&BO::GetColNameKurzBez, L"GBS_KURZBEZ"},
                      {&BO::GetColNameLangBez, L"GBS_LANGBEZ"},
                      {&BO::GetColNameID, L"GBS_ID"},
                      {&BO::GetColNameModDate, L"GBS_MODDATE"},
                      {&BO::GetColNameModUser, L"GBS_MODUSER"},
                      {&BO::GetColNameBezeichnungT, L"GBS_BEZEICHNUNGT"},
                      {&BO::GetColNameArchiv, L"GBS_BLOB"}};
    return bound;
  }();
  return g;
}
