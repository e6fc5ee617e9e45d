// The golden shape of the mappings: spacer (class number 28), profile colour (33), glazing bar (29),
// special glass (27) and standard glass (26), and of the two mapping overviews over their views,
// typed from the classes' documentation in the form of BoGolden.h, with the views' statements
// exactly as they are to be run. Plain data: no business-object class is named yet.
#pragma once

#include <vector>

#include "BoGoldenShapeRules.h"

// ---------------------------------------------------------------------------------------------------
// Spacer mapping, table GLAS_MAPPING_ABSTANDHALTER.

inline const Golden& GoldenMappingAbstandhalter() {
  // A column reads as name, type, length, whether null is allowed and what SetEmpty does to it;
  // the length is 0 except for strings. An index reads as name, column, unique, ascending, so this
  // one lets several rows share a profile number. The counts hang together: 8 columns less MODDATE
  // and MODUSER, which are not exchanged, give 6 keys, and without "archiv" 5 short keys. The
  // designated initializers must stay in the order of the struct's members or the code does not
  // compile.
  static const Golden g{
      .className = L"V_GlasBO_MappingAbstandhalter",
      .tableName = L"GLAS_MAPPING_ABSTANDHALTER",
      .tableVersion = 2,
      .columns = {{L"MAH_ID", AT_Kid, 0, false, '-'},
                  {L"MAH_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"MAH_MODUSER", AT_Kid, 0, false, '-'},
                  {L"MAH_RANDVERBUNDPROFIL", AT_Int32, 0, false, 'E'},  // SetEmpty: 0, not null
                  {L"MAH_RANDPROFILBEZ", AT_String, 100, true, 'N'},
                  {L"MAH_ABSTANDHALTER", AT_Kid, 0, false, 'N'},
                  {L"MAH_BEMERKUNG", AT_String, 100, true, 'N'},
                  {L"MAH_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_MAH_RANDVERBUNDPROFIL_ASC", L"MAH_RANDVERBUNDPROFIL", false, true}},
      .markedColumn = L"MAH_RANDVERBUNDPROFIL",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = {{L"kid", AT_Kid},
               {L"randverbundprofil", AT_Int32},
               {L"randprofilbez", AT_String},
               {L"id_abstandhalter", AT_Kid},
               {L"bemerkung", AT_String},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"randverbundprofil", L"randprofilbez", L"id_abstandhalter", L"bemerkung"},
      .invalidReadMessage = L"MappingAbstandhalter-ExchangeClass invalid!",
      .invalidWriteMessage = L"MappingAbstandhalter-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingAbstandhalter",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenMappingAbstandhalterComponent().colNameStatics
  };
  return g;
}

// Holds what the shape has no place for: class number, list and data object class, the column
// behind each exchange key and the exchange versions that can be read. GoldenMappingShapes pairs
// it with its shape, so a change to a key or column has to be made in both.
inline const GoldenComponent& GoldenMappingAbstandhalterComponent() {
  // keyColumns follows the order of the shape's keys, which makes the two lists easy to compare.
  // The names do not always match: "id_abstandhalter" stands for MAH_ABSTANDHALTER and "archiv"
  // for MAH_BLOB. The versions are those of the exchange format: 2 is the current one, 1 is still
  // read and 3 is the first that is refused.
  static const GoldenComponent c{
      .classNr = 28,
      .sortNumber = 4,  // the marked column stands at 3
      .listClassName = L"V_GlasBO_MappingAbstandhalterListe",
      .dataObjectClass = L"V_GlasMapping_Abstandhalter",
      .keyColumns = {{L"kid", L"MAH_ID"},
                     {L"randverbundprofil", L"MAH_RANDVERBUNDPROFIL"},
                     {L"randprofilbez", L"MAH_RANDPROFILBEZ"},
                     {L"id_abstandhalter", L"MAH_ABSTANDHALTER"},
                     {L"bemerkung", L"MAH_BEMERKUNG"},
                     {L"archiv", L"MAH_BLOB"}},
      .readVersions = {1, 2},
      .refusedVersion = 3,
      .colNameStatics = {{"GetColNameRandverbundprofil", L"MAH_RANDVERBUNDPROFIL"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Profile-colour mapping, table GLAS_MAPPING_PROFILFARBE.

inline const Golden& GoldenMappingProfilFarbe() {
  // Table version and exchange version count separately: the table is at 3 while the exchange
  // format is still at 1. The main colour must not be null, but the inner and outer colours may
  // be. The number column is given back as 0 by SetEmpty, so an emptied object cannot be told from
  // one with the number 0 by a null test on that column.
  static const Golden g{
      .className = L"V_GlasBO_MappingProfilFarbe",
      .tableName = L"GLAS_MAPPING_PROFILFARBE",
      .tableVersion = 3,
      .columns = {{L"MPF_ID", AT_Kid, 0, false, '-'},
                  {L"MPF_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"MPF_MODUSER", AT_Kid, 0, false, '-'},
                  {L"MPF_RANDPROFILFARBE", AT_Int32, 0, false, 'E'},  // SetEmpty: 0, not null
                  {L"MPF_RANDPROFILFARBEBEZ", AT_String, 100, true, 'N'},
                  {L"MPF_PROFILFARBE", AT_Kid, 0, false, 'N'},
                  {L"MPF_PROFILFARBE_INNEN", AT_Kid, 0, true, 'N'},
                  {L"MPF_PROFILFARBE_AUSSEN", AT_Kid, 0, true, 'N'},
                  {L"MPF_BEMERKUNG", AT_String, 100, true, 'N'},
                  {L"MPF_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_MPF_RANDPROFILFARBE_ASC", L"MPF_RANDPROFILFARBE", false, true}},
      .markedColumn = L"MPF_RANDPROFILFARBE",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"randprofilfarbe", AT_Int32},
               {L"randprofilfarbebez", AT_String},
               {L"id_profilfarbe", AT_Kid},
               {L"id_profilfarbe_innen", AT_Kid},
               {L"id_profilfarbe_aussen", AT_Kid},
               {L"bemerkung", AT_String},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"randprofilfarbe", L"randprofilfarbebez", L"id_profilfarbe", L"id_profilfarbe_innen",
                    L"id_profilfarbe_aussen", L"bemerkung"},
      .invalidReadMessage = L"MappingProfilFarbe-ExchangeClass invalid!",
      .invalidWriteMessage = L"MappingProfilFarbe-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingProfilFarbe",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenMappingProfilFarbeComponent().colNameStatics
  };
  return g;
}

// The accessors are listed by name as text, not by address, because this header includes no
// business-object class. BoGoldenMappingClasses.h writes the same accessor again as a function
// address, so a renamed accessor has to be changed there as well.
inline const GoldenComponent& GoldenMappingProfilFarbeComponent() {
  // With one exchange version so far, 1 is the whole list of readable versions and 2 is already
  // refused. When the exchange version goes up, readVersions, refusedVersion and the shape's
  // exchangeVersion have to move together.
  static const GoldenComponent c{
      .classNr = 33,
      .sortNumber = 4,  // the marked column stands at 3
      .listClassName = L"V_GlasBO_MappingProfilFarbeListe",
      .dataObjectClass = L"V_GlasMapping_ProfilFarbe",
      .keyColumns = {{L"kid", L"MPF_ID"},
                     {L"randprofilfarbe", L"MPF_RANDPROFILFARBE"},
                     {L"randprofilfarbebez", L"MPF_RANDPROFILFARBEBEZ"},
                     {L"id_profilfarbe", L"MPF_PROFILFARBE"},
                     {L"id_profilfarbe_innen", L"MPF_PROFILFARBE_INNEN"},
                     {L"id_profilfarbe_aussen", L"MPF_PROFILFARBE_AUSSEN"},
                     {L"bemerkung", L"MPF_BEMERKUNG"},
                     {L"archiv", L"MPF_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameRandprofilfarbe", L"MPF_RANDPROFILFARBE"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Glazing-bar mapping, table GLAS_MAPPING_SPROSSE; two of its columns carry the profile-colour
// mapping's prefix.

inline const Golden& GoldenMappingSprosse() {
  // The inner and outer colours stand under MPF_, between columns under MSP_. A check that expects
  // one prefix for the whole table needs these two named as exceptions, which GoldenMappingShapes
  // does through foreignColumns. The exchange keys show nothing of this: they read
  // "id_sprossenfarbe_innen" and "id_sprossenfarbe_aussen" like their neighbours. The 11 columns
  // give 9 keys and 8 short keys.
  static const Golden g{
      .className = L"V_GlasBO_MappingSprosse",
      .tableName = L"GLAS_MAPPING_SPROSSE",
      .tableVersion = 3,
      .columns = {{L"MSP_ID", AT_Kid, 0, false, '-'},
                  {L"MSP_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"MSP_MODUSER", AT_Kid, 0, false, '-'},
                  {L"MSP_SPROSSENNUMMER", AT_Int32, 0, false, 'E'},  // SetEmpty: 0, not null
                  {L"MSP_SPROSSENNRBEZ", AT_String, 100, true, 'N'},
                  {L"MSP_SPROSSE", AT_Kid, 0, false, 'N'},
                  {L"MSP_SPROSSENFARBE", AT_Kid, 0, false, 'N'},
                  {L"MPF_SPROSSENFARBE_INNEN", AT_Kid, 0, true, 'N'},
                  {L"MPF_SPROSSENFARBE_AUSSEN", AT_Kid, 0, true, 'N'},
                  {L"MSP_BEMERKUNG", AT_String, 100, true, 'N'},
                  {L"MSP_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_MSP_SPROSSENNUMMER_ASC", L"MSP_SPROSSENNUMMER", false, true}},
      .markedColumn = L"MSP_SPROSSENNUMMER",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = {{L"kid", AT_Kid},
               {L"sprossennummer", AT_Int32},
               {L"sprossennrbez", AT_String},
               {L"id_sprosse", AT_Kid},
               {L"id_sprossenfarbe", AT_Kid},
               {L"id_sprossenfarbe_innen", AT_Kid},
               {L"id_sprossenfarbe_aussen", AT_Kid},
               {L"bemerkung", AT_String},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"sprossennummer", L"sprossennrbez", L"id_sprosse", L"id_sprossenfarbe",
                    L"id_sprossenfarbe_innen", L"id_sprossenfarbe_aussen", L"bemerkung"},
      .invalidReadMessage = L"MappingSprosse-ExchangeClass invalid!",
      .invalidWriteMessage = L"MappingSprosse-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingSprosse",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenMappingSprosseComponent().colNameStatics
  };
  return g;
}

// The only mapping of the five whose component goes with an exception list of its own in
// GoldenMappingShapes; the other four share one.
inline const GoldenComponent& GoldenMappingSprosseComponent() {
  // The key-to-column pairs have to be written out because the column cannot be derived from the
  // key: "id_sprossenfarbe" leads to MSP_SPROSSENFARBE, but "id_sprossenfarbe_innen" leads to
  // MPF_SPROSSENFARBE_INNEN. The list of accessors has one entry, while the bound shape also
  // checks the accessors of the two MPF_ columns.
  static const GoldenComponent c{
      .classNr = 29,
      .sortNumber = 4,  // the marked column stands at 3
      .listClassName = L"V_GlasBO_MappingSprosseListe",
      .dataObjectClass = L"V_GlasMapping_Sprosse",
      .keyColumns = {{L"kid", L"MSP_ID"},
                     {L"sprossennummer", L"MSP_SPROSSENNUMMER"},
                     {L"sprossennrbez", L"MSP_SPROSSENNRBEZ"},
                     {L"id_sprosse", L"MSP_SPROSSE"},
                     {L"id_sprossenfarbe", L"MSP_SPROSSENFARBE"},
                     {L"id_sprossenfarbe_innen", L"MPF_SPROSSENFARBE_INNEN"},
                     {L"id_sprossenfarbe_aussen", L"MPF_SPROSSENFARBE_AUSSEN"},
                     {L"bemerkung", L"MSP_BEMERKUNG"},
                     {L"archiv", L"MSP_BLOB"}},
      .readVersions = {1, 2},
      .refusedVersion = 3,
      .colNameStatics = {{"GetColNameSprossennummer", L"MSP_SPROSSENNUMMER"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Special-glass mapping, table GLAS_MAPPING_SONDERGLAS.

inline const Golden& GoldenMappingSonderglas() {
  // Unlike the three mappings above, this one is marked by a text column, the price list, so there
  // is no number that SetEmpty sets to 0, and no column here carries 'E'. Price list and glass
  // code are both required, at most 20 characters long, and indexed separately. Neither index is
  // unique, so the indexes do not stop the same pair of price list and code from occurring twice.
  static const Golden g{
      .className = L"V_GlasBO_MappingSonderglas",
      .tableName = L"GLAS_MAPPING_SONDERGLAS",
      .tableVersion = 3,
      .columns = {{L"MSO_ID", AT_Kid, 0, false, '-'},
                  {L"MSO_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"MSO_MODUSER", AT_Kid, 0, false, '-'},
                  {L"MSO_GLASPREISLISTE", AT_String, 20, false, 'N'},
                  {L"MSO_SONDERGLAS", AT_String, 20, false, 'N'},
                  {L"MSO_SONDERGLASBEZ", AT_String, 100, true, 'N'},
                  {L"MSO_GLAS", AT_Kid, 0, false, 'N'},
                  {L"MSO_GLASDICKE", AT_Double, 0, false, 'N'},
                  {L"MSO_BEMERKUNG", AT_String, 100, true, 'N'},
                  {L"MSO_STDVERWENDUNG", AT_Int32, 0, true, 'N'},
                  {L"MSO_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_MSO_GLASPREISLISTE_ASC", L"MSO_GLASPREISLISTE", false, true},
                  {L"INDEX_MSO_SONDERGLAS_ASC", L"MSO_SONDERGLAS", false, true}},
      .markedColumn = L"MSO_GLASPREISLISTE",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = {{L"kid", AT_Kid},
               {L"glaspreisliste", AT_String},
               {L"sonderglas", AT_String},
               {L"sonderglasbez", AT_String},
               {L"glas", AT_Kid},
               {L"glasdicke", AT_Double},
               {L"bemerkung", AT_String},
               {L"stdverwendung", AT_Int32},  // a number, not a flag
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"glaspreisliste", L"sonderglas", L"sonderglasbez", L"glas", L"glasdicke", L"bemerkung",
                    L"stdverwendung"},
      .invalidReadMessage = L"MappingSonderglas-ExchangeClass invalid!",
      .invalidWriteMessage = L"MappingSonderglas-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingSonderglas",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenMappingSonderglasComponent().colNameStatics
  };
  return g;
}

// The overview further down repeats most of these key and column pairs, with MSO_ID replaced by
// MAPPINGGLAS. A key renamed here usually concerns GoldenMappingSonderglasUebersichtComponent too.
inline const GoldenComponent& GoldenMappingSonderglasComponent() {
  // The reference to the glass is exchanged as plain "glas", without the "id_" that the spacer,
  // colour and glazing-bar mappings put before their references. Building the key from the
  // column's type would therefore miss it; the same key is used in the overview.
  static const GoldenComponent c{
      .classNr = 27,
      .sortNumber = 4,  // the marked column stands at 3
      .listClassName = L"V_GlasBO_MappingSonderglasListe",
      .dataObjectClass = L"V_GlasMapping_Sonderglas",
      .keyColumns = {{L"kid", L"MSO_ID"},
                     {L"glaspreisliste", L"MSO_GLASPREISLISTE"},
                     {L"sonderglas", L"MSO_SONDERGLAS"},
                     {L"sonderglasbez", L"MSO_SONDERGLASBEZ"},
                     {L"glas", L"MSO_GLAS"},
                     {L"glasdicke", L"MSO_GLASDICKE"},
                     {L"bemerkung", L"MSO_BEMERKUNG"},
                     {L"stdverwendung", L"MSO_STDVERWENDUNG"},
                     {L"archiv", L"MSO_BLOB"}},
      .readVersions = {1, 2},
      .refusedVersion = 3,
      .colNameStatics = {{"GetColNameGlaspreisliste", L"MSO_GLASPREISLISTE"},
                         {"GetColNameSonderglas", L"MSO_SONDERGLAS"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Standard-glass mapping, table GLAS_MAPPING_STANDARDGLAS.

inline const Golden& GoldenMappingStandardglas() {
  // MST_GLASPRODUKT_CHANGED is an Int32 column but a Bool key: the table stores a number and the
  // exchange carries a truth value. The special glass's "stdverwendung" is an Int32 on both sides,
  // so the key type cannot be read off the column type. MST_STANDARDGLAS_HEX is the column behind
  // "hexcode"; it may be null and is part of the shortened export, which leaves out nothing but
  // "archiv".
  static const Golden g{
      .className = L"V_GlasBO_MappingStandardglas",
      .tableName = L"GLAS_MAPPING_STANDARDGLAS",
      .tableVersion = 5,
      .columns = {{L"MST_ID", AT_Kid, 0, false, '-'},
                  {L"MST_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"MST_MODUSER", AT_Kid, 0, false, '-'},
                  {L"MST_GLASPREISLISTE", AT_String, 20, false, 'N'},
                  {L"MST_STANDARDGLAS", AT_String, 20, false, 'N'},
                  {L"MST_STANDARDGLASBEZ", AT_String, 100, true, 'N'},
                  {L"MST_GLASPRODUKT", AT_Kid, 0, false, 'N'},
                  {L"MST_GLASPRODUKT_CHANGED", AT_Int32, 0, false, 'N'},
                  {L"MST_BEMERKUNG", AT_String, 100, true, 'N'},
                  {L"MST_STANDARDGLAS_HEX", AT_String, 100, true, 'N'},
                  {L"MST_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_MST_GLASPREISLISTE_ASC", L"MST_GLASPREISLISTE", false, true},
                  {L"INDEX_MST_STANDARDGLAS_ASC", L"MST_STANDARDGLAS", false, true}},  // none on the hex code
      .markedColumn = L"MST_GLASPREISLISTE",
      .needClassName = false,
      .exchangeVersion = 4,
      .keys = {{L"kid", AT_Kid},
               {L"glaspreisliste", AT_String},
               {L"standardglas", AT_String},
               {L"standardglasbez", AT_String},
               {L"id_glasprodukt", AT_Kid},
               {L"glasprodukt_changed", AT_Bool},
               {L"bemerkung", AT_String},
               {L"hexcode", AT_String},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"glaspreisliste", L"standardglas", L"standardglasbez", L"id_glasprodukt",
                    L"glasprodukt_changed", L"bemerkung", L"hexcode"},
      .invalidReadMessage = L"MappingStandardglas-ExchangeClass invalid!",
      .invalidWriteMessage = L"MappingStandardglas-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingStandardglas",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenMappingStandardglasComponent().colNameStatics
  };
  return g;
}

// The number 5 occurs twice for this mapping with different meanings: it is the current version of
// the table in the shape, and the first refused version of the exchange format here.
inline const GoldenComponent& GoldenMappingStandardglasComponent() {
  // All four exchange versions up to the current one stay readable, the longest such list among
  // the seven components. A test that walks through readVersions therefore has four formats to
  // cover for this class, against two for the special glass.
  static const GoldenComponent c{
      .classNr = 26,
      .sortNumber = 4,  // the marked column stands at 3
      .listClassName = L"V_GlasBO_MappingStandardglasListe",
      .dataObjectClass = L"V_GlasMapping_Standardglas",
      .keyColumns = {{L"kid", L"MST_ID"},
                     {L"glaspreisliste", L"MST_GLASPREISLISTE"},
                     {L"standardglas", L"MST_STANDARDGLAS"},
                     {L"standardglasbez", L"MST_STANDARDGLASBEZ"},
                     {L"id_glasprodukt", L"MST_GLASPRODUKT"},
                     {L"glasprodukt_changed", L"MST_GLASPRODUKT_CHANGED"},
                     {L"bemerkung", L"MST_BEMERKUNG"},
                     {L"hexcode", L"MST_STANDARDGLAS_HEX"},
                     {L"archiv", L"MST_BLOB"}},
      .readVersions = {1, 2, 3, 4},
      .refusedVersion = 5,
      .colNameStatics = {{"GetColNameGlaspreisliste", L"MST_GLASPREISLISTE"},
                         {"GetColNameStandardglas", L"MST_STANDARDGLAS"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Special-glass mapping overview, view GLAS_MAPPING_SONDERGLASUEBERSICHT. The fields put the glass
// kid and thickness before the three joined names, and the keys follow the fields; the container
// follows the columns.

inline const Golden& GoldenMappingSonderglasUebersicht() {
  // The columns describe the view's result, so their order is that of the select list in
  // GoldenSonderglasUebersichtStatement and a change to one needs the same change in the other.
  // MSO_GLAS shows how the orders differ: it is column 9 counted from 0, but its key "glas" is key
  // 4. Null rules are stated for the view on its own: MSO_GLAS may be null here and may not in the
  // mapping table. The messages leave out "Mapping", so they cannot be built from the class name.
  static const Golden g{
      .className = L"V_GlasBO_MappingSonderglasUebersicht",
      .tableName = L"GLAS_MAPPING_SONDERGLASUEBERSICHT",
      .tableVersion = 2,
      .columns = {{L"MAPPINGGLAS", AT_Kid, 0, false, '-'},
                  {L"MSO_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"MSO_MODUSER", AT_Kid, 0, false, '-'},
                  {L"MSO_GLASPREISLISTE", AT_String, 20, false, 'N'},
                  {L"MSO_SONDERGLAS", AT_String, 20, false, 'N'},
                  {L"MSO_SONDERGLASBEZ", AT_String, 100, true, 'N'},
                  {L"GLI_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GGL_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GGL_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"MSO_GLAS", AT_Kid, 0, true, 'N'},
                  {L"MSO_GLASDICKE", AT_Double, 0, false, 'N'},
                  {L"MSO_BEMERKUNG", AT_String, 100, true, 'N'},
                  {L"MSO_STDVERWENDUNG", AT_Int32, 0, true, 'N'}},
      .indexes = {{L"INDEX_MSO_GLASPREISLISTE_ASC", L"MSO_GLASPREISLISTE", false, true},
                  {L"INDEX_MSO_SONDERGLAS_ASC", L"MSO_SONDERGLAS", false, true},
                  {L"INDEX_MSO_SONDERGLASBEZ_ASC", L"MSO_SONDERGLASBEZ", false, true},
                  {L"INDEX_GLI_LIEKURZBEZ_ASC", L"GLI_KURZBEZ", false, true},
                  {L"INDEX_GGL_GLASKURZBEZ_ASC", L"GGL_KURZBEZ", false, true},
                  {L"INDEX_GGL_GLASLANGBEZ_ASC", L"GGL_LANGBEZ", false, true},
                  {L"INDEX_MSO_BEMERKUNG_ASC", L"MSO_BEMERKUNG", false, true}},
      .markedColumn = L"MSO_GLASPREISLISTE",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = {{L"kid", AT_Kid},
               {L"glaspreisliste", AT_String},
               {L"sonderglas", AT_String},
               {L"sonderglasbez", AT_String},
               {L"glas", AT_Kid},
               {L"glasdicke", AT_Double},
               {L"lieferant_kurzbez", AT_String},
               {L"standardprodukt_kurzbez", AT_String},  // the glass's names, under these keys
               {L"standardprodukt_langbez", AT_String},
               {L"bemerkung", AT_String},
               {L"stdverwendung", AT_Int32}},
      // No archive: a shortened export is the full one.
      .shortKeys = {L"kid", L"glaspreisliste", L"sonderglas", L"sonderglasbez", L"glas", L"glasdicke",
                    L"lieferant_kurzbez", L"standardprodukt_kurzbez", L"standardprodukt_langbez", L"bemerkung",
                    L"stdverwendung"},
      .invalidReadMessage = L"SonderglasUebersicht-ExchangeClass invalid!",
      .invalidWriteMessage = L"SonderglasUebersicht-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingSonderglasUebersicht",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenMappingSonderglasUebersichtComponent().colNameStatics
  };
  return g;
}

// Unlike the components of the mappings, this one lists the accessors of the three storable
// columns as well, so its colNameStatics holds the full set of 13 that the bound shape pairs with
// addresses.
inline const GoldenComponent& GoldenMappingSonderglasUebersichtComponent() {
  // The pairs follow the keys, not the columns: "glas" and "glasdicke" come before the three
  // joined names. The keys "standardprodukt_kurzbez" and "standardprodukt_langbez" lead to GGL_
  // columns, the names of the glass; in the standard-glass overview the same two keys lead to GGP_
  // columns. Note also the data object's name, which has no underscore after "Mapping", unlike
  // V_GlasMapping_Sonderglas.
  static const GoldenComponent c{
      .classNr = 0,  // none of its own: service 45 pages it under the mapping's 27
      .sortNumber = 4,
      .listClassName = L"V_GlasBO_MappingSonderglasUebersichtListe",
      .dataObjectClass = L"V_GlasMappingSonderglasUebersicht",
      .keyColumns = {{L"kid", L"MAPPINGGLAS"},
                     {L"glaspreisliste", L"MSO_GLASPREISLISTE"},
                     {L"sonderglas", L"MSO_SONDERGLAS"},
                     {L"sonderglasbez", L"MSO_SONDERGLASBEZ"},
                     {L"glas", L"MSO_GLAS"},
                     {L"glasdicke", L"MSO_GLASDICKE"},
                     {L"lieferant_kurzbez", L"GLI_KURZBEZ"},
                     {L"standardprodukt_kurzbez", L"GGL_KURZBEZ"},
                     {L"standardprodukt_langbez", L"GGL_LANGBEZ"},
                     {L"bemerkung", L"MSO_BEMERKUNG"},
                     {L"stdverwendung", L"MSO_STDVERWENDUNG"}},
      .readVersions = {1, 2},
      .refusedVersion = 3,
      .colNameStatics = {{"GetColNameID", L"MAPPINGGLAS"},
                         {"GetColNameModDate", L"MSO_MODDATE"},
                         {"GetColNameModUser", L"MSO_MODUSER"},
                         {"GetColNameGlaspreisliste", L"MSO_GLASPREISLISTE"},
                         {"GetColNameSonderglas", L"MSO_SONDERGLAS"},
                         {"GetColNameSonderglasBez", L"MSO_SONDERGLASBEZ"},
                         {"GetColNameLieferantKurzBez", L"GLI_KURZBEZ"},
                         {"GetColNameGlasKurzBez", L"GGL_KURZBEZ"},
                         {"GetColNameGlasLangBez", L"GGL_LANGBEZ"},
                         {"GetColNameIdGlas", L"MSO_GLAS"},
                         {"GetColNameGlasDicke", L"MSO_GLASDICKE"},
                         {"GetColNameBemerkung", L"MSO_BEMERKUNG"},
                         {"GetColNameStdVerwendung", L"MSO_STDVERWENDUNG"}},
  };
  return c;
}

// The statement that creates the view, the pieces in their order: "CREATE VIEW ", the qualified view
// name, " AS ", the select list, " FROM ", the mapping table, " MG JOIN ", the glass table, the join,
// the supplier table, the join. A qualified name is a blank, "dbo" in double quotes, a point, the
// name in double quotes and a blank.
inline const wchar_t* GoldenSonderglasUebersichtStatement() {
  // The adjacent literals are joined into one string by the compiler, so nothing separates them
  // but the blanks they contain. Where one piece ends with a blank and the next begins with one,
  // the text has two, as after CREATE VIEW; tidying them changes the expected text. Both joins are
  // inner joins: a mapping whose glass is not in GLAS_GLAS, or whose glass has no matching
  // supplier, does not appear in the view. The supplier is found through the glass, since the
  // mapping has no supplier column. MSO_BLOB is not selected, which is why the shape has no blob
  // and no "archiv" key.
  return L"CREATE VIEW "
         L" \"dbo\".\"GLAS_MAPPING_SONDERGLASUEBERSICHT\" "
         L" AS "
         L"SELECT MG.MSO_ID AS MAPPINGGLAS, MG.MSO_MODDATE, MG.MSO_MODUSER, MG.MSO_GLASPREISLISTE, "
         L"MG.MSO_SONDERGLAS, MG.MSO_SONDERGLASBEZ, LIE.GLI_KURZBEZ, GG.GGL_KURZBEZ, GG.GGL_LANGBEZ, MG.MSO_GLAS, "
         L"MG.MSO_GLASDICKE, MG.MSO_BEMERKUNG, MG.MSO_STDVERWENDUNG "
         L" FROM "
         L" \"dbo\".\"GLAS_MAPPING_SONDERGLAS\" "
         L" MG JOIN "
         L" \"dbo\".\"GLAS_GLAS\" "
         L" GG ON MG.MSO_GLAS = GG.GGL_ID JOIN "
         L" \"dbo\".\"GLAS_LIEFERANT\" "
         L" LIE ON GG.GGL_IDLIEFERANT = LIE.GLI_ID ";
}

// ---------------------------------------------------------------------------------------------------
// Standard-glass mapping overview, view GLAS_MAPPING_STANDARDGLASUEBERSICHT. Fields, keys and
// columns in one order; no hexadecimal code.

inline const Golden& GoldenMappingStandardglasUebersicht() {
  // Here the keys can be read straight down the columns: 12 columns less MODDATE and MODUSER give
  // 10 keys in the same order, and the short keys are the same 10. MST_GLASPRODUKT and
  // MST_GLASPRODUKT_CHANGED may be null in the overview but not in the mapping table, so the
  // column entries cannot be copied from there unchanged. The change mark is again an Int32 column
  // with a Bool key. Four index names do not repeat their column, for example
  // INDEX_MST_PROCHANGED_ASC on MST_GLASPRODUKT_CHANGED.
  static const Golden g{
      .className = L"V_GlasBO_MappingStandardglasUebersicht",
      .tableName = L"GLAS_MAPPING_STANDARDGLASUEBERSICHT",
      .tableVersion = 2,
      .columns = {{L"MAPPINGGLAS", AT_Kid, 0, false, '-'},
                  {L"MST_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"MST_MODUSER", AT_Kid, 0, false, '-'},
                  {L"MST_GLASPREISLISTE", AT_String, 20, false, 'N'},
                  {L"MST_STANDARDGLAS", AT_String, 20, false, 'N'},
                  {L"MST_STANDARDGLASBEZ", AT_String, 100, true, 'N'},
                  {L"GLI_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GGP_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GGP_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"MST_GLASPRODUKT", AT_Kid, 0, true, 'N'},
                  {L"MST_GLASPRODUKT_CHANGED", AT_Int32, 0, true, 'N'},
                  {L"MST_BEMERKUNG", AT_String, 100, true, 'N'}},
      .indexes = {{L"INDEX_MST_GLASPREISLISTE_ASC", L"MST_GLASPREISLISTE", false, true},
                  {L"INDEX_MST_STANDARDGLAS_ASC", L"MST_STANDARDGLAS", false, true},
                  {L"INDEX_MST_STANDARDGLASBEZ_ASC", L"MST_STANDARDGLASBEZ", false, true},
                  {L"INDEX_GLI_LIEKURZBEZ_ASC", L"GLI_KURZBEZ", false, true},
                  {L"INDEX_GGP_PROKURZBEZ_ASC", L"GGP_KURZBEZ", false, true},
                  {L"INDEX_GGP_PROLANGBEZ_ASC", L"GGP_LANGBEZ", false, true},
                  {L"INDEX_MST_PROCHANGED_ASC", L"MST_GLASPRODUKT_CHANGED", false, true},
                  {L"INDEX_MST_BEMERKUNG_ASC", L"MST_BEMERKUNG", false, true}},
      .markedColumn = L"MST_GLASPREISLISTE",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = {{L"kid", AT_Kid},
               {L"glaspreisliste", AT_String},
               {L"standardglas", AT_String},
               {L"standardglasbez", AT_String},
               {L"lieferant_kurzbez", AT_String},
               {L"standardprodukt_kurzbez", AT_String},
               {L"standardprodukt_langbez", AT_String},
               {L"id_glasprodukt", AT_Kid},
               {L"glasprodukt_changed", AT_Bool},
               {L"bemerkung", AT_String}},
      // No archive: a shortened export is the full one.
      .shortKeys = {L"kid", L"glaspreisliste", L"standardglas", L"standardglasbez", L"lieferant_kurzbez",
                    L"standardprodukt_kurzbez", L"standardprodukt_langbez", L"id_glasprodukt", L"glasprodukt_changed",
                    L"bemerkung"},
      // Left open by the class's documentation; in the form of the other classes' texts.
      .invalidReadMessage = L"StandardglasUebersicht-ExchangeClass invalid!",
      .invalidWriteMessage = L"StandardglasUebersicht-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingStandardglasUebersicht",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenMappingStandardglasUebersichtComponent().colNameStatics
  };
  return g;
}

// Belongs to GoldenMappingStandardglasUebersicht and is paired with it in GoldenMappingShapes. The
// exchange format is at version 2 here while the mapping itself is at 4, so the two do not move in
// step.
inline const GoldenComponent& GoldenMappingStandardglasUebersichtComponent() {
  // "kid" leads to MAPPINGGLAS, the name the view gives to MST_ID; looking for MST_ID among the
  // overview's columns finds nothing. The product reference keeps the key "id_glasprodukt" that
  // the mapping uses, whereas the special-glass pair uses "glas" for its reference.
  static const GoldenComponent c{
      .classNr = 0,  // none of its own: service 45 pages it under the mapping's 26
      .sortNumber = 4,
      .listClassName = L"V_GlasBO_MappingStandardglasUebersichtListe",
      .dataObjectClass = L"V_GlasMappingStandardglasUebersicht",
      .keyColumns = {{L"kid", L"MAPPINGGLAS"},
                     {L"glaspreisliste", L"MST_GLASPREISLISTE"},
                     {L"standardglas", L"MST_STANDARDGLAS"},
                     {L"standardglasbez", L"MST_STANDARDGLASBEZ"},
                     {L"lieferant_kurzbez", L"GLI_KURZBEZ"},
                     {L"standardprodukt_kurzbez", L"GGP_KURZBEZ"},
                     {L"standardprodukt_langbez", L"GGP_LANGBEZ"},
                     {L"id_glasprodukt", L"MST_GLASPRODUKT"},
                     {L"glasprodukt_changed", L"MST_GLASPRODUKT_CHANGED"},
                     {L"bemerkung", L"MST_BEMERKUNG"}},
      .readVersions = {1, 2},
      .refusedVersion = 3,
      .colNameStatics = {{"GetColNameID", L"MAPPINGGLAS"},
                         {"GetColNameModDate", L"MST_MODDATE"},
                         {"GetColNameModUser", L"MST_MODUSER"},
                         {"GetColNameGlaspreisliste", L"MST_GLASPREISLISTE"},
                         {"GetColNameStandardglas", L"MST_STANDARDGLAS"},
                         {"GetColNameStandardglasBez", L"MST_STANDARDGLASBEZ"},
                         {"GetColNameLieferantKurzBez", L"GLI_KURZBEZ"},
                         {"GetColNameProduktKurzBez", L"GGP_KURZBEZ"},
                         {"GetColNameProduktLangBez", L"GGP_LANGBEZ"},
                         {"GetColNameIdGlasprodukt", L"MST_GLASPRODUKT"},
                         {"GetColNameGlasproduktChanged", L"MST_GLASPRODUKT_CHANGED"},
                         {"GetColNameBemerkung", L"MST_BEMERKUNG"}},
  };
  return c;
}

// Counterpart of GoldenSonderglasUebersichtStatement with the same sequence of pieces, joined
// through the glass product instead of the glass. The text must agree with the shape above: the
// view's name is its tableName and the select list has its 12 columns in order.
inline const wchar_t* GoldenStandardglasUebersichtStatement() {
  // MST_ID is the one column that gets a new name. The others keep theirs, which is why the
  // overview mixes the prefixes MST_, GLI_ and GGP_. A mapping without a matching product, or
  // whose product has no matching supplier, drops out through the inner joins. For example, a
  // mapping table with 10 rows, one of which refers to a missing product, yields at most 9 rows.
  // MST_STANDARDGLAS_HEX and MST_BLOB are left out of the select list and so of the shape too.
  return L"CREATE VIEW "
         L" \"dbo\".\"GLAS_MAPPING_STANDARDGLASUEBERSICHT\" "
         L" AS "
         L"SELECT MG.MST_ID AS MAPPINGGLAS, MG.MST_MODDATE, MG.MST_MODUSER, MG.MST_GLASPREISLISTE, "
         L"MG.MST_STANDARDGLAS, MG.MST_STANDARDGLASBEZ, LIE.GLI_KURZBEZ, GP.GGP_KURZBEZ, GP.GGP_LANGBEZ, "
         L"MG.MST_GLASPRODUKT, MG.MST_GLASPRODUKT_CHANGED, MG.MST_BEMERKUNG "
         L" FROM "
         L" \"dbo\".\"GLAS_MAPPING_STANDARDGLAS\" "
         L" MG JOIN "
         L" \"dbo\".\"GLAS_GLASPRODUKT\" "
         L" GP ON MG.MST_GLASPRODUKT = GP.GGP_ID JOIN "
         L" \"dbo\".\"GLAS_LIEFERANT\" "
         L" LIE ON GP.GGP_IDLIEFERANT = LIE.GLI_ID ";
}

// ---------------------------------------------------------------------------------------------------
// The seven shapes with what each does against the rules.

struct GoldenMappingShape {
  // A readable label for the entry; the entries are filled with string literals, which live as
  // long as the program.
  const char* name;
  // A reference to the function's local static, so it stays valid after the vector is gone.
  // Reference members also mean that an entry can be copied but not assigned, so code that sorts
  // or erases entries in the vector does not compile.
  const Golden& golden;
  // Has to come from the component function that belongs to the same class as golden. The types do
  // not enforce this, so a pair mixed up in the list below would still compile.
  const GoldenComponent& component;
  // Held by value, so that entries can start from the same exceptions without sharing them. It
  // names the points in which this class departs from the common rules; what is not named there is
  // expected to follow them.
  GoldenIrregular irregular;
};

// Builds a new vector on each call, but the shapes and components behind it are created once and
// shared. A new mapping needs an entry here in addition to its two functions, or a test that walks
// through this list never sees it.
inline std::vector<GoldenMappingShape> GoldenMappingShapes() {
  // The exceptions that all seven have in common: the marked column stands at position 3, right
  // after the three storable columns, while the sort number is 4. A rule that takes the sort
  // number for the position would expect 3. Despite its name, the constant also serves the two
  // glass mappings, whose marked column is a string.
  const GoldenIrregular numberKeyed{.markedPosition = 3, .sortNumberIsPosition = false};
  // Four entries use the shared exceptions as they are. The glazing bar and the overviews repeat
  // position and sort number and add their own points, since a braced initializer cannot start
  // from an existing object. An index is irregular when its name is not INDEX_, the column and
  // _ASC: GLI_KURZBEZ would give INDEX_GLI_KURZBEZ_ASC, but the index is called
  // INDEX_GLI_LIEKURZBEZ_ASC. The overviews also name MAPPINGGLAS as their key column, as it
  // carries no prefix, and state that they have no blob.
  return {
      {"spacer mapping", GoldenMappingAbstandhalter(), GoldenMappingAbstandhalterComponent(), numberKeyed},
      {"profile-colour mapping", GoldenMappingProfilFarbe(), GoldenMappingProfilFarbeComponent(), numberKeyed},
      {"glazing-bar mapping",
       GoldenMappingSprosse(),
       GoldenMappingSprosseComponent(),
       {.markedPosition = 3,
        .sortNumberIsPosition = false,
        .foreignColumns = {L"MPF_SPROSSENFARBE_INNEN", L"MPF_SPROSSENFARBE_AUSSEN"}}},
      {"special-glass mapping", GoldenMappingSonderglas(), GoldenMappingSonderglasComponent(), numberKeyed},
      {"standard-glass mapping", GoldenMappingStandardglas(), GoldenMappingStandardglasComponent(), numberKeyed},
      {"special-glass overview",
       GoldenMappingSonderglasUebersicht(),
       GoldenMappingSonderglasUebersichtComponent(),
       {.markedPosition = 3,
        .sortNumberIsPosition = false,
        .irregularIndexes = {L"INDEX_GLI_LIEKURZBEZ_ASC", L"INDEX_GGL_GLASKURZBEZ_ASC", L"INDEX_GGL_GLASLANGBEZ_ASC"},
        .foreignColumns = {L"GLI_KURZBEZ", L"GGL_KURZBEZ", L"GGL_LANGBEZ"},
        .keyColumn = L"MAPPINGGLAS",
        .hasBlob = false}},
      {"standard-glass overview",
       GoldenMappingStandardglasUebersicht(),
       GoldenMappingStandardglasUebersichtComponent(),
       {.markedPosition = 3,
        .sortNumberIsPosition = false,
        .irregularIndexes = {L"INDEX_GLI_LIEKURZBEZ_ASC", L"INDEX_GGP_PROKURZBEZ_ASC", L"INDEX_GGP_PROLANGBEZ_ASC",
                             L"INDEX_MST_PROCHANGED_ASC"},
        .foreignColumns = {L"GLI_KURZBEZ", L"GGP_KURZBEZ", L"GGP_LANGBEZ"},
        .keyColumn = L"MAPPINGGLAS",
        .hasBlob = false}},
  };
}
