// The golden shape of the supplier settings (class number 12), price group (6), discount group (5),
// base price determination (11), working-time filter (25) and table (23), special permission (32) and
// system setting (34), typed from the classes' documentation in the form of BoGolden.h and
// BoGoldenComponents.h. Plain data: no business-object class is named yet, so the column-name statics
// stand as function names beside the column they answer.
//
// GoldenIrregular (BoGoldenShapeRules.h) carries what each class does against the common rules.
#pragma once

#include <vector>

#include "BoGoldenShapeRules.h"

// One row of the separator marker: what the host sends under "trennzeichen", what the row holds and
// stores, what an export sends back and what the data object gets; null: a null value.
struct GoldenTrennzeichen {
  // Plain pointers, so a row owns nothing and its literals live as long as the program. Null and
  // empty are separate cases in the table below, so a reader has to test this pointer for null
  // before it builds a string from it.
  const wchar_t* sent;
  // The marker is a "#" put behind a separator that ends in a blank: "; " is held as "; #". A text
  // that does not end in a blank is held as it came, which is why "a #" gets no second "#".
  const wchar_t* held;
  // Equal to what was sent in each row but "a #", where the last character is dropped as if it
  // were the marker. Sending and exporting is therefore no round trip for a separator that itself
  // ends in " #".
  const wchar_t* exported;
  // The same text as the export, except for the null row: the export stays null there while the
  // data object gets a text. No row below has a null in this field.
  const wchar_t* dataObject;
};

// ---------------------------------------------------------------------------------------------------
// Supplier settings, table GLAS_LIEFERANTENEINSTELLUNGEN.

// GLE_TRENNZEICHEN is 6 wide, one more than the host's separator may have, so that a separator of
// five characters ending in a blank is stored with its marker.
inline constexpr int kGoldenTrennzeichenHost = 5;

// The object is built on the first call and shared by all callers afterwards, since a static in an
// inline function is one object for the whole program. References to it stay valid until program
// end, which GoldenPriceShape relies on. The initializer names its members, and C++ wants such
// names in the order of their declaration, so a new member has to go to its declared place.
inline const Golden& GoldenLieferantenEinstellungen() {
  // Of the 21 columns, 19 have a key; the modification date and user have none. The keys do not
  // follow the column order: "abstandshalterauswertung", "rastersprung" and "trennzeichen" come
  // before the "sprossen" keys, while their columns stand near the end of the table. Eight keys
  // are AT_Bool although their columns are AT_Int32, so a key's type cannot be read off its
  // column.
  static const Golden g{
      .className = L"V_GlasBO_LieferantenEinstellungen",
      .tableName = L"GLAS_LIEFERANTENEINSTELLUNGEN",
      .tableVersion = 5,
      .columns = {{L"GLE_ID", AT_Kid, 0, false, '-'},
                  {L"GLE_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GLE_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GLE_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GLE_PREISZUSCHLAG_MAUT", AT_Currency, 0, false, 'N'},
                  {L"GLE_PREISZUSCHLAG_ENERGIE", AT_Currency, 0, false, 'N'},
                  {L"GLE_AAUSWERTUNG_GLAS", AT_Int32, 0, false, 'N'},
                  {L"GLE_AAUSWERTUNG_ABSTANDSHALTER", AT_Int32, 0, false, 'N'},
                  {L"GLE_AAUSWERTUNG_SEKUNDAERDICHTUNG", AT_Int32, 0, false, 'N'},
                  {L"GLE_AAUSWERTUNG_GASFUELLUNG", AT_Int32, 0, false, 'N'},
                  {L"GLE_SPROSSENMITGLASRABATT", AT_Int32, 0, false, 'N'},
                  {L"GLE_MINDESTMASSJESPROSSE", AT_Int32, 0, false, 'N'},
                  {L"GLE_SPROSSENMASSRUNDEN", AT_Int32, 0, false, 'N'},
                  {L"GLE_KOMPONENTENZUSCHLAGART", AT_Int32, 0, true, 'N'},
                  {L"GLE_SANDWICHZUSCHLAGART", AT_Int32, 0, true, 'N'},
                  {L"GLE_SPROSSENAUSWERTART", AT_Int32, 0, false, 'N'},
                  {L"GLE_SPROSSENKALKBASIS", AT_Int32, 0, false, 'N'},
                  {L"GLE_ABSTANDSHALTERAUSWERTUNG", AT_Int32, 0, true, 'N'},
                  {L"GLE_RASTERSPRUNG", AT_Int32, 0, true, 'N'},
                  {L"GLE_TRENNZEICHEN", AT_String, kGoldenTrennzeichenHost + 1, true, 'N'},
                  {L"GLE_BLOB", AT_Blob, 0, true, 'K'}},
      // The coating's index name, on this table's supplier column.
      .indexes = {{L"INDEX_GBS_IDLIEFERANT_ASC", L"GLE_IDLIEFERANT", false, true}},
      .markedColumn = L"GLE_IDLIEFERANT",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"id_lieferant", AT_Kid},
               {L"preiszuschlag_maut", AT_Currency},
               {L"preiszuschlag_energie", AT_Currency},
               {L"aauswertung_glas", AT_Bool},
               {L"aauswertung_abstandshalter", AT_Bool},
               {L"aauswertung_sekundaerdichtung", AT_Bool},
               {L"aauswertung_gasfuellung", AT_Bool},
               {L"abstandshalterauswertung", AT_Bool},
               {L"rastersprung", AT_Int32},
               {L"trennzeichen", AT_String},
               {L"sprossen_mit_glasrabatt", AT_Bool},
               {L"mindestmass_je_sprosse", AT_Bool},
               {L"sprossenmass_runden", AT_Bool},
               {L"kompzuschlag_art", AT_Int32},
               {L"sandzuschlag_art", AT_Int32},
               {L"sprossen_auswertart", AT_Int32},
               {L"sprossen_kalkbasis", AT_Int32},
               {L"archiv", AT_Blob}},
      // The shortened export is the full one: "archiv" is written whatever the context says.
      .shortKeys = {L"kid", L"id_lieferant", L"preiszuschlag_maut", L"preiszuschlag_energie", L"aauswertung_glas",
                    L"aauswertung_abstandshalter", L"aauswertung_sekundaerdichtung", L"aauswertung_gasfuellung",
                    L"abstandshalterauswertung", L"rastersprung", L"trennzeichen", L"sprossen_mit_glasrabatt",
                    L"mindestmass_je_sprosse", L"sprossenmass_runden", L"kompzuschlag_art", L"sandzuschlag_art",
                    L"sprossen_auswertart", L"sprossen_kalkbasis", L"archiv"},
      .invalidReadMessage = L"GlasLieferantenEinstellungen-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasLieferantenEinstellungen-ExchangeClass invalid!",
      .sourceName = "VGlasBoLieferantenEinstellungen",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenLieferantenEinstellungenComponent().colNameStatics
  };
  return g;
}

// Ties each exchange key to its column, in the order of the keys in
// GoldenLieferantenEinstellungen(); a key added there needs its pair here. The pairs have to be
// written out because the names do not follow from each other: "kompzuschlag_art" stands for
// GLE_KOMPONENTENZUSCHLAGART and "archiv" for GLE_BLOB.
inline const GoldenComponent& GoldenLieferantenEinstellungenComponent() {
  // The sort number 3 is the position of the marked column GLE_IDLIEFERANT counted from 0, after
  // id, modification date and modification user. The one readable version equals the exchange
  // version 1 of the shape, and the refused one is the next number. Neither follows the table
  // version, which is 5 here.
  static const GoldenComponent c{
      .classNr = 12,
      .sortNumber = 3,
      .listClassName = L"V_GlasBO_LieferantenEinstellungenListe",
      .dataObjectClass = L"V_GlasLieferantenEinstellungen",
      .keyColumns = {{L"kid", L"GLE_ID"},
                     {L"id_lieferant", L"GLE_IDLIEFERANT"},
                     {L"preiszuschlag_maut", L"GLE_PREISZUSCHLAG_MAUT"},
                     {L"preiszuschlag_energie", L"GLE_PREISZUSCHLAG_ENERGIE"},
                     {L"aauswertung_glas", L"GLE_AAUSWERTUNG_GLAS"},
                     {L"aauswertung_abstandshalter", L"GLE_AAUSWERTUNG_ABSTANDSHALTER"},
                     {L"aauswertung_sekundaerdichtung", L"GLE_AAUSWERTUNG_SEKUNDAERDICHTUNG"},
                     {L"aauswertung_gasfuellung", L"GLE_AAUSWERTUNG_GASFUELLUNG"},
                     {L"abstandshalterauswertung", L"GLE_ABSTANDSHALTERAUSWERTUNG"},
                     {L"rastersprung", L"GLE_RASTERSPRUNG"},
                     {L"trennzeichen", L"GLE_TRENNZEICHEN"},
                     {L"sprossen_mit_glasrabatt", L"GLE_SPROSSENMITGLASRABATT"},
                     {L"mindestmass_je_sprosse", L"GLE_MINDESTMASSJESPROSSE"},
                     {L"sprossenmass_runden", L"GLE_SPROSSENMASSRUNDEN"},
                     {L"kompzuschlag_art", L"GLE_KOMPONENTENZUSCHLAGART"},
                     {L"sandzuschlag_art", L"GLE_SANDWICHZUSCHLAGART"},
                     {L"sprossen_auswertart", L"GLE_SPROSSENAUSWERTART"},
                     {L"sprossen_kalkbasis", L"GLE_SPROSSENKALKBASIS"},
                     {L"archiv", L"GLE_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameIDLieferant", L"GLE_IDLIEFERANT"}},
  };
  return c;
}

// Two things stand out from the other shapes' pattern: the index on GLE_IDLIEFERANT carries the
// prefix GBS where the column's own prefix would give INDEX_GLE_IDLIEFERANT_ASC, and so it is
// listed as irregular. The name has to match the one in the shape's index list letter by letter.
inline const GoldenIrregular& GoldenLieferantenEinstellungenIrregular() {
  // The position counts from 0, so 3 is the fourth column. The read keys are left empty here;
  // GoldenGrundPreisErmittlungIrregular() is the one that fills them, with a complete list.
  static const GoldenIrregular i{
      .markedPosition = 3, .irregularIndexes = {L"INDEX_GBS_IDLIEFERANT_ASC"}, .readKeys = {}};
  return i;
}

// The kinds as the data object gets them. A null column reads as 0 (the nullable value's reader),
// except for the sandwich kind, where null gives 1.
inline const std::vector<GoldenMapping>& GoldenLEKomponentenZuschlagArt() {
  // Each entry holds whether the column is null, the stored number and the number expected from
  // it; for a null entry the stored number is only a filler. 0 to 2 are kept, and the neighbours 3
  // and -1 on either side of the range fall back to 0.
  static const std::vector<GoldenMapping> m = {{true, 0, 0},  {false, 0, 0}, {false, 1, 1},
                                               {false, 2, 2}, {false, 3, 0}, {false, -1, 0}};
  return m;
}
inline const std::vector<GoldenMapping>& GoldenLESandwichZuschlagArt() {
  // Same range as the component kind, but the first two entries must stay apart: null gives 1
  // while a stored 0 stays 0. Code that turns null into 0 before it maps the value would pass the
  // component table and fail here. Values outside 0 to 2 give 0, not the 1 of the null case.
  static const std::vector<GoldenMapping> m = {{true, 0, 1},  {false, 0, 0}, {false, 1, 1},
                                               {false, 2, 2}, {false, 3, 0}, {false, -1, 0}};
  return m;
}
// The range starts at 1 here, so a stored 0 is outside it and becomes 1, like 5 and -1. There is
// no null entry: the column's flag is false, where the component and sandwich kinds above have
// true.
inline const std::vector<GoldenMapping>& GoldenLESprossenAuswertArt() {
  static const std::vector<GoldenMapping> m = {{false, 0, 1}, {false, 1, 1}, {false, 2, 2}, {false, 3, 3},
                                               {false, 4, 4}, {false, 5, 1}, {false, -1, 1}};
  return m;
}
// Here the fallback is 2 and not the lower end of the range: 1 to 6 are kept, while 0, 7 and -1
// all give 2. A clamp to the nearest bound would be wrong at both ends, as it would turn 0 into 1
// and 7 into 6.
inline const std::vector<GoldenMapping>& GoldenLESprossenKalkBasis() {
  static const std::vector<GoldenMapping> m = {{false, 0, 2}, {false, 1, 1}, {false, 2, 2},
                                               {false, 3, 3}, {false, 4, 4}, {false, 5, 5},
                                               {false, 6, 6}, {false, 7, 2}, {false, -1, 2}};
  return m;
}

// Follows one separator through the four stations of a row: sent, held, exported, handed to the
// data object. The first two rows show the marker being added and taken off again, the third what
// happens to a "#" the host sent itself, the last two the cases without any marker.
inline const std::vector<GoldenTrennzeichen>& GoldenLETrennzeichen() {
  // The longest held text here has three characters, so these rows do not reach the column's
  // width. The limit case would be five characters with a blank at the end, which need 5 + 1 = 6
  // places, the width given by kGoldenTrennzeichenHost + 1.
  static const std::vector<GoldenTrennzeichen> t = {
      {L"; ", L"; #", L"; ", L"; "},     // semicolon and blank
      {L" ", L" #", L" ", L" "},         // one blank
      {L"a #", L"a #", L"a ", L"a "},    // held unchanged, but its "#" is taken for the marker
      {L"", L"", L"", L""},              // empty: no marker
      {nullptr, nullptr, nullptr, L""},  // null: the data object gets the null text's reading, empty
  };
  return t;
}

// ---------------------------------------------------------------------------------------------------
// Price group, table GLAS_PREISGRUPPE.

inline const Golden& GoldenPreisgruppe() {
  // Nine columns and seven keys. The key "preis" belongs to GPG_PREISVALUE, so it cannot be formed
  // from the column name by dropping the prefix. The shortened export leaves out "archiv" alone.
  // Each index is named INDEX_, column name, _ASC, which is why this class needs no entry for
  // irregular indexes.
  static const Golden g{
      .className = L"V_GlasBO_Preisgruppe",
      .tableName = L"GLAS_PREISGRUPPE",
      .tableVersion = 2,
      .columns = {{L"GPG_ID", AT_Kid, 0, false, '-'},
                  {L"GPG_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GPG_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GPG_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GPG_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GPG_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GPG_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GPG_PREISVALUE", AT_Currency, 0, false, 'N'},
                  {L"GPG_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GPG_IDLIEFERANT_ASC", L"GPG_IDLIEFERANT", false, true},
                  {L"INDEX_GPG_KURZBEZ_ASC", L"GPG_KURZBEZ", false, true},
                  {L"INDEX_GPG_LANGBEZ_ASC", L"GPG_LANGBEZ", false, true},
                  {L"INDEX_GPG_PREISVALUE_ASC", L"GPG_PREISVALUE", false, true}},
      .markedColumn = L"GPG_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"id_lieferant", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"preis", AT_Currency},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"id_lieferant", L"kurzbez", L"langbez", L"bezeichnungt", L"preis"},
      .invalidReadMessage = L"Preisgruppe-ExchangeClass invalid!",
      .invalidWriteMessage = L"Preisgruppe-ExchangeClass invalid!",
      .sourceName = "VGlasBoPreisgruppe",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenPreisgruppeComponent().colNameStatics
  };
  return g;
}

// The column-name statics name just the columns that have an index: supplier, short name, long
// name and price. The same holds for the other shapes in this header, so an index added to one of
// them would break that match unless a static comes with it.
inline const GoldenComponent& GoldenPreisgruppeComponent() {
  // The sort number is 4 and not 3 as for the supplier settings, because the supplier column
  // stands at position 3 and pushes the marked short name one place back.
  static const GoldenComponent c{
      .classNr = 6,
      .sortNumber = 4,
      .listClassName = L"V_GlasBO_PreisgruppeListe",
      .dataObjectClass = L"V_GlasPreisgruppe",
      .keyColumns = {{L"kid", L"GPG_ID"},
                     {L"id_lieferant", L"GPG_IDLIEFERANT"},
                     {L"kurzbez", L"GPG_KURZBEZ"},
                     {L"langbez", L"GPG_LANGBEZ"},
                     {L"bezeichnungt", L"GPG_BEZEICHNUNGT"},
                     {L"preis", L"GPG_PREISVALUE"},
                     {L"archiv", L"GPG_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameIDLieferant", L"GPG_IDLIEFERANT"},
                         {"GetColNameKurzBez", L"GPG_KURZBEZ"},
                         {"GetColNameLangBez", L"GPG_LANGBEZ"},
                         {"GetColNamePreisValue", L"GPG_PREISVALUE"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Discount group, table GLAS_RABATTGRUPPE.

inline const Golden& GoldenRabattgruppe() {
  // Built like the price group, column for column, with two differences besides the prefix: the
  // value column is AT_Double where the price is AT_Currency, and its key "rabattsatz" matches the
  // column name where "preis" does not. A change meant for both groups has to be made in both
  // places, as they share no data.
  static const Golden g{
      .className = L"V_GlasBO_Rabattgruppe",
      .tableName = L"GLAS_RABATTGRUPPE",
      .tableVersion = 2,
      .columns = {{L"GRG_ID", AT_Kid, 0, false, '-'},
                  {L"GRG_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GRG_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GRG_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GRG_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GRG_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GRG_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GRG_RABATTSATZ", AT_Double, 0, false, 'N'},
                  {L"GRG_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GRG_IDLIEFERANT_ASC", L"GRG_IDLIEFERANT", false, true},
                  {L"INDEX_GRG_KURZBEZ_ASC", L"GRG_KURZBEZ", false, true},
                  {L"INDEX_GRG_LANGBEZ_ASC", L"GRG_LANGBEZ", false, true},
                  {L"INDEX_GRG_RABATTSATZ_ASC", L"GRG_RABATTSATZ", false, true}},
      .markedColumn = L"GRG_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"id_lieferant", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"rabattsatz", AT_Double},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"id_lieferant", L"kurzbez", L"langbez", L"bezeichnungt", L"rabattsatz"},
      .invalidReadMessage = L"Rabattgruppe-ExchangeClass invalid!",
      .invalidWriteMessage = L"Rabattgruppe-ExchangeClass invalid!",
      .sourceName = "VGlasBoRabattgruppe",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenRabattgruppeComponent().colNameStatics
  };
  return g;
}

// Same layout as the price group's component, with the discount rate in the place of the price.
// The class numbers run the other way round from the order in this header: 5 here, 6 for the price
// group before it.
inline const GoldenComponent& GoldenRabattgruppeComponent() {
  // The function names are narrow strings and the column names wide ones, so the two halves of a
  // pair cannot be compared with each other directly.
  static const GoldenComponent c{
      .classNr = 5,
      .sortNumber = 4,
      .listClassName = L"V_GlasBO_RabattgruppeListe",
      .dataObjectClass = L"V_GlasRabattgruppe",
      .keyColumns = {{L"kid", L"GRG_ID"},
                     {L"id_lieferant", L"GRG_IDLIEFERANT"},
                     {L"kurzbez", L"GRG_KURZBEZ"},
                     {L"langbez", L"GRG_LANGBEZ"},
                     {L"bezeichnungt", L"GRG_BEZEICHNUNGT"},
                     {L"rabattsatz", L"GRG_RABATTSATZ"},
                     {L"archiv", L"GRG_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameIDLieferant", L"GRG_IDLIEFERANT"},
                         {"GetColNameKurzBez", L"GRG_KURZBEZ"},
                         {"GetColNameLangBez", L"GRG_LANGBEZ"},
                         {"GetColNameRabattsatz", L"GRG_RABATTSATZ"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Base price determination, table GLAS_GRUNDPREISERMITTLUNG.

inline const Golden& GoldenGrundPreisErmittlung() {
  // Three blob columns instead of one, and the two lists among them behave differently in an
  // export: the shortened form keeps "grossenzuschlagliste" but drops "preisermittlungliste" and
  // "archiv", so 9 of 11 keys remain. The key is spelled differently from its column
  // GGE_GROESSENZUSCHLAGLISTE, and correcting it on one side would break the lookup by name.
  // "aktiv" is a bool key over an AT_Int32 column.
  static const Golden g{
      .className = L"V_GlasBO_GrundPreisErmittlung",
      .tableName = L"GLAS_GRUNDPREISERMITTLUNG",
      .tableVersion = 5,
      .columns = {{L"GGE_ID", AT_Kid, 0, false, '-'},
                  {L"GGE_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GGE_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GGE_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GGE_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GGE_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GGE_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GGE_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GGE_RASTERSPRUNG", AT_Int32, 0, false, 'N'},
                  {L"GGE_GROESSENZUSCHLAG_BERECHNUNG", AT_Int32, 0, false, 'N'},
                  {L"GGE_GROESSENZUSCHLAGLISTE", AT_Blob, 0, true, 'K'},
                  {L"GGE_PREISERMITTLUNGLISTE", AT_Blob, 0, true, 'K'},
                  {L"GGE_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GGE_IDLIEFERANT_ASC", L"GGE_IDLIEFERANT", false, true},
                  {L"INDEX_GGE_KURZBEZ_ASC", L"GGE_KURZBEZ", false, true},
                  {L"INDEX_GGE_LANGBEZ_ASC", L"GGE_LANGBEZ", false, true},
                  {L"INDEX_GGE_RASTERSPRUNG", L"GGE_RASTERSPRUNG", false, true},  // no "_ASC"
                  {L"INDEX_GGE_AKTIV_ASC", L"GGE_AKTIV", false, true}},
      .markedColumn = L"GGE_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"id_lieferant", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"aktiv", AT_Bool},
               {L"rastersprung", AT_Int32},
               {L"groessenzuschlag_berechnung", AT_Int32},
               {L"grossenzuschlagliste", AT_Blob},  // spelled so
               {L"preisermittlungliste", AT_Blob},
               {L"archiv", AT_Blob}},
      // A shortened export ends after the size-surcharge list.
      .shortKeys = {L"kid", L"id_lieferant", L"kurzbez", L"langbez", L"bezeichnungt", L"aktiv", L"rastersprung",
                    L"groessenzuschlag_berechnung", L"grossenzuschlagliste"},
      .invalidReadMessage = L"GrundPreisErmittlung-ExchangeClass invalid!",
      .invalidWriteMessage = L"GrundPreisErmittlung-ExchangeClass invalid!",
      .sourceName = "VGlasBoGrundPreisErmittlung",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenGrundPreisErmittlungComponent().colNameStatics
  };
  return g;
}

// Keeps the export order of the keys, with the size-surcharge list before the price-determination
// list. The order in which they are read is another one and stands in
// GoldenGrundPreisErmittlungIrregular().
inline const GoldenComponent& GoldenGrundPreisErmittlungComponent() {
  // The five statics match the five indexed columns, but in a different order from that of the
  // columns: GetColNameRastersprung stands before GetColNameAktiv, as the indexes do.
  static const GoldenComponent c{
      .classNr = 11,
      .sortNumber = 4,
      .listClassName = L"V_GlasBO_GrundPreisErmittlungListe",
      .dataObjectClass = L"V_GlasGrundPreisErmittlung",
      .keyColumns = {{L"kid", L"GGE_ID"},
                     {L"id_lieferant", L"GGE_IDLIEFERANT"},
                     {L"kurzbez", L"GGE_KURZBEZ"},
                     {L"langbez", L"GGE_LANGBEZ"},
                     {L"bezeichnungt", L"GGE_BEZEICHNUNGT"},
                     {L"aktiv", L"GGE_AKTIV"},
                     {L"rastersprung", L"GGE_RASTERSPRUNG"},
                     {L"groessenzuschlag_berechnung", L"GGE_GROESSENZUSCHLAG_BERECHNUNG"},
                     {L"grossenzuschlagliste", L"GGE_GROESSENZUSCHLAGLISTE"},
                     {L"preisermittlungliste", L"GGE_PREISERMITTLUNGLISTE"},
                     {L"archiv", L"GGE_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameIDLieferant", L"GGE_IDLIEFERANT"},
                         {"GetColNameKurzBez", L"GGE_KURZBEZ"},
                         {"GetColNameLangBez", L"GGE_LANGBEZ"},
                         {"GetColNameRastersprung", L"GGE_RASTERSPRUNG"},
                         {"GetColNameAktiv", L"GGE_AKTIV"}},
  };
  return c;
}

// The one shape here whose keys are read in another order than they are written, so it lists all
// of them.
inline const GoldenIrregular& GoldenGrundPreisErmittlungIrregular() {
  // The read keys are the same eleven as in the shape, with the two lists swapped: written ninth
  // and tenth as "grossenzuschlagliste", "preisermittlungliste", read as "preisermittlungliste",
  // "grossenzuschlagliste". A key added to the shape has to be added here too, at its place in the
  // reading order. The index is irregular for its missing "_ASC" only; its prefix is the column's.
  static const GoldenIrregular i{
      .markedPosition = 4,
      .irregularIndexes = {L"INDEX_GGE_RASTERSPRUNG"},
      // The price-determination list is looked up before the size-surcharge list.
      .readKeys = {L"kid", L"id_lieferant", L"kurzbez", L"langbez", L"bezeichnungt", L"aktiv", L"rastersprung",
                   L"groessenzuschlag_berechnung", L"preisermittlungliste", L"grossenzuschlagliste", L"archiv"},
  };
  return i;
}

// The blob columns in the order of the data object's three archive arguments.
inline const std::vector<const wchar_t*>& GoldenGrundPreisErmittlungArchiveArguments() {
  // This is the exact reverse of the column order, where the size-surcharge list comes first and
  // GGE_BLOB last. All three are AT_Blob, so a swapped pair shows no difference in type and can be
  // noticed only by giving each column different content.
  static const std::vector<const wchar_t*> columns = {L"GGE_BLOB", L"GGE_PREISERMITTLUNGLISTE",
                                                      L"GGE_GROESSENZUSCHLAGLISTE"};
  return columns;
}

// GGE_GROESSENZUSCHLAG_BERECHNUNG as the data object gets it: 2 stays 2, everything else gives 1.
inline const std::vector<GoldenMapping>& GoldenGGEGroessenZuschlagBerechnung() {
  // A single value is tested for, not a range: 3 gives 1 just as 0 and -1 do, and 2 is the only
  // input that does not end as 1. The last entry is the null case; its middle 0 is a filler.
  static const std::vector<GoldenMapping> m = {{false, 2, 2}, {false, 1, 1},  {false, 0, 1},
                                               {false, 3, 1}, {false, -1, 1}, {true, 0, 1}};
  return m;
}

// ---------------------------------------------------------------------------------------------------
// Working-time filter, table GLAS_USERZEITFILTER (table version 3).

inline const Golden& GoldenGlasUserZeitFilter() {
  // The shape without a supplier column, so the short name moves up to position 3. Short and long
  // name carry the flag true here, where the price, discount and base price shapes have false, and
  // this makes GZF_KURZBEZ the only marked column in this header with that flag. "fib" and
  // "stufenglas" are bool keys over AT_Int32 columns, while the five kinds stay AT_Int32 on both
  // sides.
  static const Golden g{
      .className = L"V_GlasBO_GlasUserZeitFilter",
      .tableName = L"GLAS_USERZEITFILTER",
      .tableVersion = 3,
      .columns = {{L"GZF_ID", AT_Kid, 0, false, '-'},
                  {L"GZF_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GZF_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GZF_KURZBEZ", AT_String, 20, true, 'N'},
                  {L"GZF_LANGBEZ", AT_String, 100, true, 'N'},
                  {L"GZF_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GZF_ZEITFILTER", AT_Int32, 0, false, 'N'},
                  {L"GZF_FUELLUNGSTYP", AT_Int32, 0, false, 'N'},
                  {L"GZF_MATERIALART", AT_Int32, 0, false, 'N'},
                  {L"GZF_FENSTERFORM", AT_Int32, 0, false, 'N'},
                  {L"GZF_MONTAGEART", AT_Int32, 0, false, 'N'},
                  {L"GZF_FILTERWERTVON", AT_Double, 0, false, 'N'},
                  {L"GZF_FILTERWERTBIS", AT_Double, 0, false, 'N'},
                  {L"GZF_ZEITTABELLE", AT_Kid, 0, false, 'N'},
                  {L"GZF_FIB", AT_Int32, 0, false, 'N'},
                  {L"GZF_STUFENGLAS", AT_Int32, 0, false, 'N'},
                  {L"GZF_HINWEIS", AT_String, 100, false, 'N'},
                  {L"GZF_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GZF_KURZBEZ_ASC", L"GZF_KURZBEZ", false, true},
                  {L"INDEX_GZF_ZEITFILTER_ASC", L"GZF_ZEITFILTER", false, true}},
      .markedColumn = L"GZF_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"zeitfilter", AT_Int32},
               {L"fuellungstyp", AT_Int32},
               {L"materialart", AT_Int32},
               {L"fensterform", AT_Int32},
               {L"montageart", AT_Int32},
               {L"filterwertvon", AT_Double},
               {L"filterwertbis", AT_Double},
               {L"zeittabelle", AT_Kid},
               {L"fib", AT_Bool},
               {L"stufenglas", AT_Bool},
               {L"hinweis", AT_String},
               {L"archiv", AT_Blob}},
      // The shortened export is the full one: "archiv" is written whatever the context says.
      .shortKeys = {L"kid", L"kurzbez", L"langbez", L"bezeichnungt", L"zeitfilter", L"fuellungstyp", L"materialart",
                    L"fensterform", L"montageart", L"filterwertvon", L"filterwertbis", L"zeittabelle", L"fib",
                    L"stufenglas", L"hinweis", L"archiv"},
      .invalidReadMessage = L"GlasUserZeitFilter-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasUserZeitFilter-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasUserZeitFilter",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenGlasUserZeitFilterComponent().colNameStatics
  };
  return g;
}

// Sixteen keys for eighteen columns, and here each key but "kid" and "archiv" is the column name
// without its prefix, in small letters. The keys follow the column order throughout, unlike those
// of the supplier settings.
inline const GoldenComponent& GoldenGlasUserZeitFilterComponent() {
  // Only the short name and GZF_ZEITFILTER have a static. The long name has none, and no index
  // either, although the working-time table has both for its own long name.
  static const GoldenComponent c{
      .classNr = 25,
      .sortNumber = 3,
      .listClassName = L"V_GlasBO_GlasUserZeitFilterListe",
      .dataObjectClass = L"V_GlasUserZeitFilter",
      .keyColumns = {{L"kid", L"GZF_ID"},
                     {L"kurzbez", L"GZF_KURZBEZ"},
                     {L"langbez", L"GZF_LANGBEZ"},
                     {L"bezeichnungt", L"GZF_BEZEICHNUNGT"},
                     {L"zeitfilter", L"GZF_ZEITFILTER"},
                     {L"fuellungstyp", L"GZF_FUELLUNGSTYP"},
                     {L"materialart", L"GZF_MATERIALART"},
                     {L"fensterform", L"GZF_FENSTERFORM"},
                     {L"montageart", L"GZF_MONTAGEART"},
                     {L"filterwertvon", L"GZF_FILTERWERTVON"},
                     {L"filterwertbis", L"GZF_FILTERWERTBIS"},
                     {L"zeittabelle", L"GZF_ZEITTABELLE"},
                     {L"fib", L"GZF_FIB"},
                     {L"stufenglas", L"GZF_STUFENGLAS"},
                     {L"hinweis", L"GZF_HINWEIS"},
                     {L"archiv", L"GZF_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameKurzBez", L"GZF_KURZBEZ"}, {"GetColNameZeitFilter", L"GZF_ZEITFILTER"}},
  };
  return c;
}

// The five kinds as the data object gets them: kept inside their range, 1 otherwise.
struct GoldenKindMapping {
  // The full column name with its prefix, as it stands in the columns of
  // GoldenGlasUserZeitFilter(); a renamed column has to be renamed here as well.
  const wchar_t* column;
  // Held by value, so each kind carries its own list of cases and the lists may differ in length,
  // as they do below.
  std::vector<GoldenMapping> mapping;
};

// The five columns share one rule and differ in the upper end of the range alone, so the cases are
// grouped by column instead of standing in five functions like those of the supplier settings.
inline const std::vector<GoldenKindMapping>& GoldenGZFKinds() {
  // Each list tests both ends of its range and the first value beyond them. The upper ends are 6,
  // 3, 5, 4 and 5: a material kind of 5 stays 5, and 6 gives 1, not 5, so the value is reset and
  // not clamped. If a range grows, both the last kept value and the one after it have to move. The
  // negative case stands with the first kind only, and there is no null case.
  static const std::vector<GoldenKindMapping> kinds = {
      {L"GZF_ZEITFILTER", {{false, 0, 1}, {false, 1, 1}, {false, 6, 6}, {false, 7, 1}, {false, -1, 1}}},
      {L"GZF_FUELLUNGSTYP", {{false, 0, 1}, {false, 1, 1}, {false, 3, 3}, {false, 4, 1}}},
      {L"GZF_MATERIALART", {{false, 0, 1}, {false, 1, 1}, {false, 5, 5}, {false, 6, 1}}},
      {L"GZF_FENSTERFORM", {{false, 0, 1}, {false, 1, 1}, {false, 4, 4}, {false, 5, 1}}},
      {L"GZF_MONTAGEART", {{false, 0, 1}, {false, 1, 1}, {false, 5, 5}, {false, 6, 1}}},
  };
  return kinds;
}

// ---------------------------------------------------------------------------------------------------
// Working-time table, table GLAS_USERZEITTABELLE.

inline const Golden& GoldenGlasUserZeitTabelle() {
  // The common fields and a blob, with no value column of its own. Both names are indexed and have
  // the flag false, and the shortened export drops "archiv", in contrast to the working-time
  // filter, which writes it in both forms.
  static const Golden g{
      .className = L"V_GlasBO_GlasUserZeitTabelle",
      .tableName = L"GLAS_USERZEITTABELLE",
      .tableVersion = 2,
      .columns = {{L"GUZ_ID", AT_Kid, 0, false, '-'},
                  {L"GUZ_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GUZ_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GUZ_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GUZ_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GUZ_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GUZ_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GUZ_KURZBEZ_ASC", L"GUZ_KURZBEZ", false, true},
                  {L"INDEX_GUZ_LANGBEZ_ASC", L"GUZ_LANGBEZ", false, true}},
      .markedColumn = L"GUZ_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid},
               {L"kurzbez", AT_String},
               {L"langbez", AT_String},
               {L"bezeichnungt", AT_String},
               {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"kurzbez", L"langbez", L"bezeichnungt"},
      .invalidReadMessage = L"GlasUserZeitTabelle-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasUserZeitTabelle-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasUserZeitTabelle",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenGlasUserZeitTabelleComponent().colNameStatics
  };
  return g;
}

// Five keys for seven columns. The class number 23 is lower than the filter's 25 although the
// filter comes first here, so the order of the shapes in this header says nothing about class
// numbers.
inline const GoldenComponent& GoldenGlasUserZeitTabelleComponent() {
  static const GoldenComponent c{
      .classNr = 23,
      .sortNumber = 3,
      .listClassName = L"V_GlasBO_GlasUserZeitTabelleListe",
      .dataObjectClass = L"V_GlasUserZeitTabelle",
      .keyColumns = {{L"kid", L"GUZ_ID"},
                     {L"kurzbez", L"GUZ_KURZBEZ"},
                     {L"langbez", L"GUZ_LANGBEZ"},
                     {L"bezeichnungt", L"GUZ_BEZEICHNUNGT"},
                     {L"archiv", L"GUZ_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameKurzBez", L"GUZ_KURZBEZ"}, {"GetColNameLangBez", L"GUZ_LANGBEZ"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// Special permission, table GLAS_SONDERERLAUBNIS.

inline const Golden& GoldenSondererlaubnis() {
  // The smallest shape: apart from the three leading columns there is just a user id and the blob.
  // It has no short or long name, so the kid column GSE_USERID is the marked one, as the supplier
  // id is for the supplier settings.
  static const Golden g{
      .className = L"V_GlasBO_Sondererlaubnis",
      .tableName = L"GLAS_SONDERERLAUBNIS",
      .tableVersion = 1,
      .columns = {{L"GSE_ID", AT_Kid, 0, false, '-'},
                  {L"GSE_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GSE_MODUSER", AT_Kid, 0, false, '-'},
                  // Emptied with the kid's own empty operation; a kid has no empty form and becomes null.
                  {L"GSE_USERID", AT_Kid, 0, false, 'N'},
                  {L"GSE_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GSE_USERID_ASC", L"GSE_USERID", false, true}},
      .markedColumn = L"GSE_USERID",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid}, {L"id_sondererlaubnis", AT_Kid}, {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"id_sondererlaubnis"},
      .invalidReadMessage = L"Sondererlaubnis-ExchangeClass invalid!",
      .invalidWriteMessage = L"Sondererlaubnis-ExchangeClass invalid!",
      .sourceName = "VGlasBoSondererlaubnis",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenSondererlaubnisComponent().colNameStatics
  };
  return g;
}

// The key "id_sondererlaubnis" leads to GSE_USERID, the user's column, and not to the row's own
// id, which has the key "kid". Going by the key's name alone would pick the wrong column.
inline const GoldenComponent& GoldenSondererlaubnisComponent() {
  // Because the sort number is 4 while the marked column stands at 3, GoldenPriceShapes() has to
  // switch off sortNumberIsPosition for this class. If one of the two numbers changes, that switch
  // has to be looked at again.
  static const GoldenComponent c{
      .classNr = 32,
      .sortNumber = 4,  // not the marked column's position (3)
      .listClassName = L"V_GlasBO_SondererlaubnisListe",
      .dataObjectClass = L"V_GlasSondererlaubnis",
      .keyColumns = {{L"kid", L"GSE_ID"}, {L"id_sondererlaubnis", L"GSE_USERID"}, {L"archiv", L"GSE_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameUserID", L"GSE_USERID"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// System setting, table GLAS_SYSTEMEINSTELLUNG.

inline const Golden& GoldenSystemEinstellung() {
  // The only shape here that needs the class name. GSY_CLASSNAME is also the only column besides
  // the blobs marked 'K', and GSY_KEY the only one marked 'E'; these letters are part of what is
  // expected and not slips for the usual 'N'. The class name is exported in the shortened form
  // too, which leaves out "archiv" alone.
  static const Golden g{
      .className = L"V_GlasBO_SystemEinstellung",
      .tableName = L"GLAS_SYSTEMEINSTELLUNG",
      .tableVersion = 1,
      .columns = {{L"GSY_ID", AT_Kid, 0, false, '-'},
                  {L"GSY_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GSY_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GSY_CLASSNAME", AT_String, 20, false, 'K'},
                  {L"GSY_KEY", AT_String, 20, false, 'E'},
                  {L"GSY_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GSY_KEY_ASC", L"GSY_KEY", false, true}},
      .markedColumn = L"GSY_KEY",
      .needClassName = true,
      .exchangeVersion = 1,
      .keys = {{L"kid", AT_Kid}, {L"classname", AT_String}, {L"key", AT_String}, {L"archiv", AT_Blob}},
      .shortKeys = {L"kid", L"classname", L"key"},
      .invalidReadMessage = L"SystemEinstellung-ExchangeClass invalid!",
      .invalidWriteMessage = L"SystemEinstellung-ExchangeClass invalid!",
      .sourceName = "VGlasBoSystemEinstellung",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {},  // GoldenSystemEinstellungComponent().colNameStatics
  };
  return g;
}

// The marked column GSY_KEY stands at 4, behind GSY_CLASSNAME at 3, so the sort number equals the
// position again. The exchange key named "key" is an ordinary entry for that column; the row's id
// still goes by "kid".
inline const GoldenComponent& GoldenSystemEinstellungComponent() {
  // GSY_CLASSNAME is exchanged under "classname" but has neither an index nor a static; only
  // GSY_KEY has both.
  static const GoldenComponent c{
      .classNr = 34,
      .sortNumber = 4,
      .listClassName = L"V_GlasBO_SystemEinstellungListe",
      .dataObjectClass = L"V_GlasSystemEinstellung",
      .keyColumns = {{L"kid", L"GSY_ID"},
                     {L"classname", L"GSY_CLASSNAME"},
                     {L"key", L"GSY_KEY"},
                     {L"archiv", L"GSY_BLOB"}},
      .readVersions = {1},
      .refusedVersion = 2,
      .colNameStatics = {{"GetColNameKey", L"GSY_KEY"}},
  };
  return c;
}

// ---------------------------------------------------------------------------------------------------
// The eight shapes with what each does against the rules.

struct GoldenPriceShape {
  // A readable label pointing to a string literal, separate from the class name held in the shape.
  const char* name;
  // A reference to the static object of the matching function, so copying an entry copies no
  // columns or keys. Reference members also rule out assignment: entries can be copied into a new
  // vector, but sorting or erasing them in place does not compile.
  const Golden& golden;
  // Has to belong to the same class as the shape beside it. Both types are the same for all
  // classes, so the compiler accepts a mixed pair.
  const GoldenComponent& component;
  // Held by value, unlike the two before it, because most entries write it directly in the list. A
  // reference would be left pointing to a temporary object that is gone once the vector has been
  // built.
  GoldenIrregular irregular;
};

// Brings shape, component and irregularities of each class together, so a loop over the result
// reaches all eight. The vector is new on each call: a reference to one of its elements is valid
// only while the vector is kept, whereas the shapes and components behind the elements outlive it.
// A class added to this header is covered by such a loop only once it has an entry here.
inline std::vector<GoldenPriceShape> GoldenPriceShapes() {
  // Irregularities with a single deviation are written in place, and the members not named take
  // their defaults. The marked position counts from 0 in the shape's columns: 4 where a supplier
  // id or class name stands before the marked column, 3 where it follows the three leading columns
  // directly. Supplier settings and base price determination use their own functions because they
  // also have irregular index names.
  return {
      {"supplier settings", GoldenLieferantenEinstellungen(), GoldenLieferantenEinstellungenComponent(),
       GoldenLieferantenEinstellungenIrregular()},
      {"price group", GoldenPreisgruppe(), GoldenPreisgruppeComponent(), {.markedPosition = 4}},
      {"discount group", GoldenRabattgruppe(), GoldenRabattgruppeComponent(), {.markedPosition = 4}},
      {"base price determination", GoldenGrundPreisErmittlung(), GoldenGrundPreisErmittlungComponent(),
       GoldenGrundPreisErmittlungIrregular()},
      {"working-time filter", GoldenGlasUserZeitFilter(), GoldenGlasUserZeitFilterComponent(), {.markedPosition = 3}},
      {"working-time table", GoldenGlasUserZeitTabelle(), GoldenGlasUserZeitTabelleComponent(), {.markedPosition = 3}},
      {"special permission",
       GoldenSondererlaubnis(),
       GoldenSondererlaubnisComponent(),
       {.markedPosition = 3, .sortNumberIsPosition = false}},
      {"system setting", GoldenSystemEinstellung(), GoldenSystemEinstellungComponent(), {.markedPosition = 4}},
  };
}
