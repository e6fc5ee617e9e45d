// The golden shape of the spacer bar (classnr 14), secondary seal (10), gas filling (9) and inner
// glazing bar (31), in the form of BoGolden.h, written from the classes' documentation: table,
// version, columns in order with kinds, widths, null flags and what SetEmpty leaves, indexes, the
// marked sort column, exchange keys in writing order with types, versions and messages, the short
// export, and the column-name statics. The classes' own particulars (class number, sort number,
// older table versions, price-reference mapping, flags, items of older versions) follow in
// GoldenComponentExtra.
//
// The shapes are templates on the business-object class, so that this header stands before the
// classes exist; a class binds its golden with
//   template <> inline const Golden& GoldenOf<V_GlasBO_Abstandshalter>() {
//     return GoldenAbstandshalter<V_GlasBO_Abstandshalter>();
//   }
#pragma once

#include <optional>
#include <vector>

#include "BoGoldenComponents2Keys.h"
#include "BoTestSupport.h"

namespace components2_golden {

// Turns the short key rows into the GoldenKey form that Golden::keys needs. The order is kept,
// because it is the writing order that the golden states. Duplicates would be kept as well, and an
// empty list gives an empty list.
inline std::vector<GoldenKey> KeysOf(const std::vector<ComponentKey>& keys) {
  std::vector<GoldenKey> out;
  // Only the key and its type are given; the further members of GoldenKey keep their defaults. A
  // key that needs one of those, as the sub-item "eigenschaften" of the glass does, cannot be
  // expressed through this function.
  for (const ComponentKey& k : keys) out.push_back({k.key, k.type});
  return out;
}

// A shortened export leaves out "archiv" only (no component class ends it earlier).
template <class Key>
std::vector<const wchar_t*> ShortKeysOf(const std::vector<Key>& keys) {
  // The result holds pointers and not copies of the texts, so the key texts must live as long as
  // the golden that keeps them. The goldens are function statics, which means until the program
  // ends.
  std::vector<const wchar_t*> out;
  for (const Key& k : keys) {
    // The wrapper makes this a comparison of texts; two bare pointers would be compared by
    // address. The key is dropped by name wherever it stands, so kid, archiv, aktiv becomes kid,
    // aktiv, and a list without "archiv" comes back whole.
    if (V_LStringW(k.key) != L"archiv") out.push_back(k.key);
  }
  return out;
}

}  // namespace components2_golden

// What the Golden shape does not carry.
struct GoldenComponentExtra {
  // A column that an older table had and the current one lacks. Its place is given by the name of
  // its predecessor, which stays right when other columns are removed, while an index would shift.
  // The four classes below have no such column.
  struct AddedColumn {
    const wchar_t* after;  // the column it follows
    GoldenColumn column;
  };
  // One earlier table definition, told as the difference from the current one and not from the
  // next newer version. The lists are therefore cumulative: a column missing in version 3 must be
  // named again for versions 2 and 1.
  struct OlderTable {
    int version;
    std::vector<const wchar_t*> removedColumns;  // from the current definition, in any order
    std::vector<AddedColumn> addedColumns = {};   // columns the current definition no longer has
    // Left empty by the four classes below, since none of the columns they remove has an index in
    // their golden.
    std::vector<const wchar_t*> removedIndexes = {};
  };
  // One row of the price-reference mapping, from the stored column to the data object.
  struct PriceCase {
    // The optional keeps NULL apart from a stored 0. Both are cases of their own in the spacer
    // bar's list, even though both lead to 3 there.
    std::optional<int> stored;  // nullopt: the column is NULL
    int dataObject;             // what the data object is given
  };
  // Follows one flag from the integer column through the exchange and back. The way is not
  // lossless: the exchange carries only yes or no, so a stored 5 is written as true and read back
  // as 1.
  struct FlagCase {
    const wchar_t* column;
    const wchar_t* key;
    // Values other than 0 and 1 are used on purpose in the rows below, as only they show that the
    // number is reduced to yes or no.
    int stored;
    bool written;
    // What the column holds after the written item has been read again: 1 for each nonzero stored
    // value below, 0 for 0.
    int readBack;
  };

  // The designated initialisers below must name the members in the order declared here, so moving
  // a field breaks their compilation. A member that an initialiser leaves out raises no error: it
  // takes its default, or zero, null or empty where it has none.
  int classNr;
  // In the four tables below the ID, the two modification columns and the supplier stand at 0 to
  // 3, which puts the marked KURZBEZ column at 4. A column inserted before it changes this number
  // too.
  int sortNumber;  // position of the marked column, counted from 0
  bool exported;   // StaticClassName, StaticClassString, TableName, GetStdFetchSize (100), list IsLoadComplete
  // Goes together with the flag above: 100 where it is true, 0 in the gas filling, where it is
  // false.
  int stdFetchSize;
  const wchar_t* dataObjectClass;
  // Given by name because the blob need not be last: one column follows it in the spacer bar and
  // three in the secondary seal.
  const wchar_t* blobColumn;
  // Newest first, with one entry for each version below Golden::tableVersion. When a table version
  // is raised, the former current version needs an entry, and each existing entry must also name
  // the newly added column.
  std::vector<OlderTable> olderTables;
  std::vector<PriceCase> priceReference;  // empty: the class maps nothing
  // Each row names both the column and its exchange key, since the two spellings differ. A flag
  // takes one row per stored value tried.
  std::vector<FlagCase> flags;
  // Keys an item of version 1 may lack; after reading such an item their columns are NULL.
  std::vector<const wchar_t*> absentInVersion1;
  // False: FromExchangeItem does not call SetEmpty first (a missing or null key keeps the field).
  bool readCallsSetEmpty = true;
  // Keys an incoming item may carry that the class does not read.
  std::vector<const wchar_t*> ignoredKeys = {};
  // Class-name keyed tables: the stored names of the data object's kinds.
  std::vector<const wchar_t*> dataObjectKinds = {};
};

// ---------------------------------------------------------------------------------------------------
// Spacer bar. The blob is not the last column: GAH_PREISBEZUG follows it. Writing order differs
// from column order (text name last but one, price reference before it).

template <class BO>
const Golden& GoldenAbstandshalter() {
  // Built once per class BO, on the first call, and handed out by reference from then on. The
  // addresses in colNames are the only part that depends on BO: they are looked up when the
  // template is instantiated, so a static missing in the class, or spelled differently, stops the
  // compilation there and not where this header is included. Both key lists come from
  // AbstandshalterKeys(), so a key added there reaches the full and the short export alike.
  static const Golden g{
      .className = L"V_GlasBO_Abstandshalter",
      .tableName = L"GLAS_ABSTANDSHALTER",
      .tableVersion = 4,
      .columns = {{L"GAH_ID", AT_Kid, 0, false, '-'},
                  {L"GAH_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GAH_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GAH_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GAH_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GAH_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GAH_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GAH_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GAH_IDABSTHALTERBASIS", AT_Kid, 0, false, 'N'},
                  {L"GAH_IDABSTHALTERFARBBASIS", AT_Kid, 0, false, 'N'},
                  {L"GAH_KEYABSTHALTERFARBBASIS", AT_String, 20, true, 'N'},
                  {L"GAH_HOEHE", AT_Double, 0, false, 'N'},
                  {L"GAH_DRUCKAUSGLEICHAKTIV", AT_Int32, 0, false, 'N'},
                  {L"GAH_LIEFERZEIT", AT_Int32, 0, true, 'N'},
                  {L"GAH_DICKEN", AT_String, 50, true, 'N'},
                  {L"GAH_BLOB", AT_Blob, 0, true, 'K'},
                  {L"GAH_PREISBEZUG", AT_Int32, 0, true, 'N'}},
      .indexes = {{L"INDEX_GAH_IDLIEFERANT_ASC", L"GAH_IDLIEFERANT", false, true},
                  {L"INDEX_GAH_KURZBEZ_ASC", L"GAH_KURZBEZ", false, true},
                  {L"INDEX_GAH_LANGBEZ_ASC", L"GAH_LANGBEZ", false, true},
                  {L"INDEX_GAH_AKTIV_ASC", L"GAH_AKTIV", false, true}},
      .markedColumn = L"GAH_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 3,
      .keys = components2_golden::KeysOf(AbstandshalterKeys()),
      .shortKeys = components2_golden::ShortKeysOf(AbstandshalterKeys()),
      .invalidReadMessage = L"GlasAbstandshalter-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasAbstandshalter-ExchangeClass invalid!",
      .sourceName = "VGlasBoAbstandshalter",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameID, L"GAH_ID"},
                   {&BO::GetColNameModDate, L"GAH_MODDATE"},
                   {&BO::GetColNameModUser, L"GAH_MODUSER"},
                   {&BO::GetColNameIDLieferant, L"GAH_IDLIEFERANT"},
                   {&BO::GetColNameKurzBez, L"GAH_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GAH_LANGBEZ"},
                   {&BO::GetColNameBezeichungT, L"GAH_BEZEICHNUNGT"},
                   {&BO::GetColNameAktiv, L"GAH_AKTIV"},
                   {&BO::GetColNameIdAbstHalterBasis, L"GAH_IDABSTHALTERBASIS"},
                   {&BO::GetColNameIdAbstHalterFarbBasis, L"GAH_IDABSTHALTERFARBBASIS"},
                   {&BO::GetColNameKeyAbstHalterFarbBasis, L"GAH_KEYABSTHALTERFARBBASIS"},
                   {&BO::GetColNameHoehe, L"GAH_HOEHE"},
                   {&BO::GetColNameDruckausgleichAktiv, L"GAH_DRUCKAUSGLEICHAKTIV"},
                   {&BO::GetColNameLieferzeit, L"GAH_LIEFERZEIT"},
                   {&BO::GetColNameDickenText, L"GAH_DICKEN"},
                   {&BO::GetColNameArchiv, L"GAH_BLOB"},
                   {&BO::GetColNamePreisbezug, L"GAH_PREISBEZUG"}},
  };
  return g;
}

// Nothing here depends on the business-object class, so this is a plain function and not a
// template. It must be inline because the header may be included by several sources.
inline const GoldenComponentExtra& GoldenAbstandshalterExtra() {
  // The current table has 17 columns; the removals leave 16 in version 3, 15 in version 2 and 14
  // in version 1. Price references 1, 2 and 4 are kept, and 3 is the answer for everything else
  // tried: 0, 5, -1 and NULL. The keys absent in version 1 belong to nullable columns, as they
  // must, because reading such an item leaves NULL there. An item without "preisbezug" thus ends
  // as 3 in the data object.
  static const GoldenComponentExtra e{
      .classNr = 14,
      .sortNumber = 4,
      .exported = true,
      .stdFetchSize = 100,
      .dataObjectClass = L"V_GlasAbstandshalter",
      .blobColumn = L"GAH_BLOB",
      .olderTables = {{3, {L"GAH_KEYABSTHALTERFARBBASIS"}},
                      {2, {L"GAH_KEYABSTHALTERFARBBASIS", L"GAH_BEZEICHNUNGT"}},
                      {1, {L"GAH_KEYABSTHALTERFARBBASIS", L"GAH_BEZEICHNUNGT", L"GAH_PREISBEZUG"}}},
      .priceReference = {{1, 1}, {2, 2}, {4, 4}, {3, 3}, {0, 3}, {5, 3}, {-1, 3}, {std::nullopt, 3}},
      .flags = {{L"GAH_AKTIV", L"aktiv", 5, true, 1},
                {L"GAH_AKTIV", L"aktiv", 0, false, 0},
                {L"GAH_DRUCKAUSGLEICHAKTIV", L"druckausgleichaktiv", 5, true, 1},
                {L"GAH_DRUCKAUSGLEICHAKTIV", L"druckausgleichaktiv", 0, false, 0}},
      .absentInVersion1 = {L"key_absthalterfarbbasis", L"bezeichnungt", L"preisbezug"},
  };
  return e;
}

// ---------------------------------------------------------------------------------------------------
// Secondary seal. Three columns follow the blob; the text name and UV-protection flag are written
// after the surcharge key ("uvschutz" between "bezeichnungt" and "id_preisgruppe").

template <class BO>
const Golden& GoldenSekundaerDichtung() {
  // The table is at version 5 while the exchange is at version 2: the two are counted separately,
  // and raising one does not imply raising the other. The columns are listed in table order, with
  // the blob in twelfth place of 15. The exchange order comes from SekundaerDichtungKeys() alone,
  // so neither list may be sorted to match the other.
  static const Golden g{
      .className = L"V_GlasBO_SekundaerDichtung",
      .tableName = L"GLAS_SEKUNDAERDICHTUNG",
      .tableVersion = 5,
      .columns = {{L"GSD_ID", AT_Kid, 0, false, '-'},
                  {L"GSD_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GSD_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GSD_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GSD_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GSD_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GSD_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GSD_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GSD_IDDICHTUNGBASIS", AT_Kid, 0, false, 'N'},
                  {L"GSD_UVSCHUTZ", AT_Int32, 0, false, 'N'},
                  {L"GSD_LIEFERZEIT", AT_Int32, 0, true, 'N'},
                  {L"GSD_BLOB", AT_Blob, 0, true, 'K'},
                  {L"GSD_IDSTANDARDZUSCHLAG", AT_Kid, 0, true, 'N'},
                  {L"GSD_KEYSTANDARDZUSCHLAG", AT_String, 20, true, 'N'},
                  {L"GSD_IDPREISGRUPPE", AT_Kid, 0, true, 'N'}},
      .indexes = {{L"INDEX_GSD_IDLIEFERANT_ASC", L"GSD_IDLIEFERANT", false, true},
                  {L"INDEX_GSD_KURZBEZ_ASC", L"GSD_KURZBEZ", false, true},
                  {L"INDEX_GSD_LANGBEZ_ASC", L"GSD_LANGBEZ", false, true},
                  {L"INDEX_GSD_AKTIV_ASC", L"GSD_AKTIV", false, true}},
      .markedColumn = L"GSD_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = components2_golden::KeysOf(SekundaerDichtungKeys()),
      .shortKeys = components2_golden::ShortKeysOf(SekundaerDichtungKeys()),
      .invalidReadMessage = L"GlasSekundaerDichtung-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasSekundaerDichtung-ExchangeClass invalid!",
      .sourceName = "VGlasBoSekundaerDichtung",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameID, L"GSD_ID"},
                   {&BO::GetColNameModDate, L"GSD_MODDATE"},
                   {&BO::GetColNameModUser, L"GSD_MODUSER"},
                   {&BO::GetColNameIDLieferant, L"GSD_IDLIEFERANT"},
                   {&BO::GetColNameKurzBez, L"GSD_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GSD_LANGBEZ"},
                   {&BO::GetColNameBezeichnungT, L"GSD_BEZEICHNUNGT"},
                   {&BO::GetColNameAktiv, L"GSD_AKTIV"},
                   {&BO::GetColNameIDDichtungBasis, L"GSD_IDDICHTUNGBASIS"},
                   {&BO::GetColNameUVSchutz, L"GSD_UVSCHUTZ"},
                   {&BO::GetColNameLieferzeit, L"GSD_LIEFERZEIT"},
                   {&BO::GetColNameArchiv, L"GSD_BLOB"},
                   {&BO::GetColNameIDStandardZuschlag, L"GSD_IDSTANDARDZUSCHLAG"},
                   {&BO::GetColNameKeyStandardZuschlag, L"GSD_KEYSTANDARDZUSCHLAG"},
                   {&BO::GetColNameIDPreisgruppe, L"GSD_IDPREISGRUPPE"}},
  };
  return g;
}

inline const GoldenComponentExtra& GoldenSekundaerDichtungExtra() {
  // Going back from 15 columns, each older version lacks one more: 14, 13, 12 and 11 remain in
  // versions 4 to 1. The four columns missing in table version 1 are the same four whose keys an
  // item of exchange version 1 may lack, and all are nullable. There is no price-reference column,
  // hence no mapping. The flag rows take 7 and 2 to 1; the zero case is listed for the UV
  // protection only.
  static const GoldenComponentExtra e{
      .classNr = 10,
      .sortNumber = 4,
      .exported = true,
      .stdFetchSize = 100,
      .dataObjectClass = L"V_GlasSekundaerDichtung",
      .blobColumn = L"GSD_BLOB",
      .olderTables = {{4, {L"GSD_KEYSTANDARDZUSCHLAG"}},
                      {3, {L"GSD_KEYSTANDARDZUSCHLAG", L"GSD_IDPREISGRUPPE"}},
                      {2, {L"GSD_KEYSTANDARDZUSCHLAG", L"GSD_IDPREISGRUPPE", L"GSD_BEZEICHNUNGT"}},
                      {1,
                       {L"GSD_KEYSTANDARDZUSCHLAG", L"GSD_IDPREISGRUPPE", L"GSD_BEZEICHNUNGT",
                        L"GSD_IDSTANDARDZUSCHLAG"}}},
      .priceReference = {},
      .flags = {{L"GSD_AKTIV", L"aktiv", 7, true, 1},
                {L"GSD_UVSCHUTZ", L"uvschutz", 2, true, 1},
                {L"GSD_UVSCHUTZ", L"uvschutz", 0, false, 0}},
      .absentInVersion1 = {L"id_standardzuschlag", L"key_standardzuschlag", L"bezeichnungt", L"id_preisgruppe"},
  };
  return e;
}

// ---------------------------------------------------------------------------------------------------
// Gas filling: columns, fields and exchange all in one order; the blob is last.

template <class BO>
const Golden& GoldenGasFuellung() {
  // Only four column-name statics are bound here, those of the indexed columns. The other ten
  // columns are still checked by name through the column list, but BO is not required by this
  // golden to offer a static for them.
  static const Golden g{
      .className = L"V_GlasBO_GasFuellung",
      .tableName = L"GLAS_GASFUELLUNG",
      .tableVersion = 3,
      .columns = {{L"GGF_ID", AT_Kid, 0, false, '-'},
                  {L"GGF_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GGF_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GGF_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GGF_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GGF_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GGF_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GGF_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GGF_IDGASARTBASIS", AT_Kid, 0, false, 'N'},
                  {L"GGF_FUELLGRAD", AT_Double, 0, false, 'N'},
                  {L"GGF_BESTELLCODE", AT_String, 20, false, 'N'},
                  {L"GGF_LIEFERZEIT", AT_Int32, 0, true, 'N'},
                  {L"GGF_IDPREISGRUPPE", AT_Kid, 0, true, 'N'},
                  {L"GGF_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GGF_IDLIEFERANT_ASC", L"GGF_IDLIEFERANT", false, true},
                  {L"INDEX_GGF_KURZBEZ_ASC", L"GGF_KURZBEZ", false, true},
                  {L"INDEX_GGF_LANGBEZ_ASC", L"GGF_LANGBEZ", false, true},
                  {L"INDEX_GGF_AKTIV_ASC", L"GGF_AKTIV", false, true}},
      .markedColumn = L"GGF_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = components2_golden::KeysOf(GasFuellungKeys()),
      .shortKeys = components2_golden::ShortKeysOf(GasFuellungKeys()),
      .invalidReadMessage = L"GlasGasFuellung-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasGasFuellung-ExchangeClass invalid!",
      .sourceName = "VGlasBoGasFuellung",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameAktiv, L"GGF_AKTIV"},
                   {&BO::GetColNameIDLieferant, L"GGF_IDLIEFERANT"},
                   {&BO::GetColNameKurzBez, L"GGF_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GGF_LANGBEZ"}},
  };
  return g;
}

inline const GoldenComponentExtra& GoldenGasFuellungExtra() {
  // Version 2 lacks the price group and version 1 also the text name, so 13 and 12 of the 14
  // columns remain. No key is listed as absent although the table has grown, because the exchange
  // is still at version 1 and has no older form to read. The fetch size is 0 to go with exported
  // being false.
  static const GoldenComponentExtra e{
      .classNr = 9,
      .sortNumber = 4,
      .exported = false,
      .stdFetchSize = 0,
      .dataObjectClass = L"V_GlasGasFuellung",
      .blobColumn = L"GGF_BLOB",
      .olderTables = {{2, {L"GGF_IDPREISGRUPPE"}}, {1, {L"GGF_IDPREISGRUPPE", L"GGF_BEZEICHNUNGT"}}},
      .priceReference = {},
      .flags = {{L"GGF_AKTIV", L"aktiv", 3, true, 1}, {L"GGF_AKTIV", L"aktiv", 0, false, 0}},
      .absentInVersion1 = {},
  };
  return e;
}

// ---------------------------------------------------------------------------------------------------
// Inner glazing bar: columns, fields and exchange in one order; the blob is last.

template <class BO>
const Golden& GoldenInSprosse() {
  // All 16 columns have their static bound. The one for the text name is GetColNameBezeichungT, as
  // in the spacer bar, while the secondary seal has GetColNameBezeichnungT; each must agree with
  // its class letter for letter.
  static const Golden g{
      .className = L"V_GlasBO_InSprosse",
      .tableName = L"GLAS_INSPROSSE",
      .tableVersion = 2,
      .columns = {{L"GSP_ID", AT_Kid, 0, false, '-'},
                  {L"GSP_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GSP_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GSP_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GSP_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GSP_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GSP_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GSP_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GSP_IDSPROSSENBASIS", AT_Kid, 0, false, 'N'},
                  {L"GSP_IDSPROSSENPARAM", AT_Kid, 0, false, 'N'},
                  {L"GSP_IDSPROSSENFARBE", AT_Kid, 0, false, 'N'},
                  {L"GSP_KEYSPROSSENFARBE", AT_String, 20, true, 'N'},
                  {L"GSP_BREITE", AT_Double, 0, false, 'N'},
                  {L"GSP_LIEFERZEIT", AT_Int32, 0, true, 'N'},
                  {L"GSP_DICKEN", AT_String, 50, true, 'N'},
                  {L"GSP_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GSP_IDLIEFERANT_ASC", L"GSP_IDLIEFERANT", false, true},
                  {L"INDEX_GSP_KURZBEZ_ASC", L"GSP_KURZBEZ", false, true},
                  {L"INDEX_GSP_LANGBEZ_ASC", L"GSP_LANGBEZ", false, true},
                  {L"INDEX_GSP_AKTIV_ASC", L"GSP_AKTIV", false, true}},
      .markedColumn = L"GSP_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = components2_golden::KeysOf(InSprosseKeys()),
      .shortKeys = components2_golden::ShortKeysOf(InSprosseKeys()),
      .invalidReadMessage = L"GlasInSprosse-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasInSprosse-ExchangeClass invalid!",
      .sourceName = "VGlasBoInSprosse",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameID, L"GSP_ID"},
                   {&BO::GetColNameModDate, L"GSP_MODDATE"},
                   {&BO::GetColNameModUser, L"GSP_MODUSER"},
                   {&BO::GetColNameIDLieferant, L"GSP_IDLIEFERANT"},
                   {&BO::GetColNameKurzBez, L"GSP_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GSP_LANGBEZ"},
                   {&BO::GetColNameBezeichungT, L"GSP_BEZEICHNUNGT"},
                   {&BO::GetColNameAktiv, L"GSP_AKTIV"},
                   {&BO::GetColNameIdSprossenBasis, L"GSP_IDSPROSSENBASIS"},
                   {&BO::GetColNameIdSprossenParam, L"GSP_IDSPROSSENPARAM"},
                   {&BO::GetColNameIdSprossenFarbe, L"GSP_IDSPROSSENFARBE"},
                   {&BO::GetColNameKeySprossenFarbe, L"GSP_KEYSPROSSENFARBE"},
                   {&BO::GetColNameBreite, L"GSP_BREITE"},
                   {&BO::GetColNameLieferzeit, L"GSP_LIEFERZEIT"},
                   {&BO::GetColNameDickenText, L"GSP_DICKEN"},
                   {&BO::GetColNameArchiv, L"GSP_BLOB"}},
  };
  return g;
}

inline const GoldenComponentExtra& GoldenInSprosseExtra() {
  // Version 1 differs by the colour key alone and has 15 of the 16 columns; the text name is
  // already part of it, unlike in the other three tables. The flag row with -4 shows that a
  // negative number counts as yes: the rule is nonzero, not greater than zero. The members not
  // named here keep their defaults, so reading is expected to call SetEmpty first.
  static const GoldenComponentExtra e{
      .classNr = 31,
      .sortNumber = 4,
      .exported = true,
      .stdFetchSize = 100,
      .dataObjectClass = L"V_GlasInSprosse",
      .blobColumn = L"GSP_BLOB",
      .olderTables = {{1, {L"GSP_KEYSPROSSENFARBE"}}},
      .priceReference = {},
      .flags = {{L"GSP_AKTIV", L"aktiv", 0, false, 0}, {L"GSP_AKTIV", L"aktiv", -4, true, 1}},
      .absentInVersion1 = {},
  };
  return e;
}
