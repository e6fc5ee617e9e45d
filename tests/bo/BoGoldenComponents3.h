// The golden shape of the stepped-glass compound (classnr 17), laminate interlayer (4), colour base
// (3), component base (8), edge work (15) and edge colouring (16), in the form of BoGolden.h,
// written from the classes' documentation; their particulars follow in GoldenComponentExtra
// (BoGoldenComponents2.h). Templates on the business-object class, bound as BoGoldenComponents2.h
// shows.
#pragma once

#include <optional>
#include <vector>

#include "BoGoldenComponents2.h"

// ---------------------------------------------------------------------------------------------------
// Stepped-glass compound: no text name; "glaspreisbezug" carries GSF_PREISBEZUG unmapped.

inline const std::vector<GoldenKey>& GlasStufenVerbundKeys() {
  // Built on the first call and shared from then on, so the returned reference stays valid until
  // the program ends. The seven keys follow the column order of the table: its nine columns less
  // GSF_MODDATE and GSF_MODUSER, which have no exchange key. A new exported column needs an entry
  // here at the matching place, before "archiv".
  static const std::vector<GoldenKey> keys{{L"kid", AT_Kid},         {L"id_lieferant", AT_Kid},
                                           {L"kurzbez", AT_String},  {L"langbez", AT_String},
                                           {L"aktiv", AT_Bool},      {L"glaspreisbezug", AT_Int32},
                                           {L"archiv", AT_Blob}};
  return keys;
}

// A template because colNames takes the addresses of the class's own GetColName functions. The
// header therefore compiles without the class headers, and a class lacking one of these four
// functions fails to compile only where the template is instantiated with it.
template <class BO>
const Golden& GoldenGlasStufenVerbund() {
  // Designated initializers must stand in the order in which Golden declares its members, so a new
  // field cannot go just anywhere. readCallsSetEmpty is not named here and takes whatever default
  // Golden gives it; the two class-keyed shapes below set it to false. The last letter of a column
  // tells what SetEmpty leaves: 'N' null, 'E' an empty text, 'K' the old value.
  static const Golden g{
      .className = L"V_GlasBO_GlasStufenVerbund",
      .tableName = L"GLAS_GLASSTUFENVERBUND",
      .tableVersion = 4,
      .columns = {{L"GSF_ID", AT_Kid, 0, false, '-'},
                  {L"GSF_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GSF_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GSF_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GSF_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GSF_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GSF_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GSF_PREISBEZUG", AT_Int32, 0, true, 'N'},
                  {L"GSF_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GSF_IDLIEFERANT_ASC", L"GSF_IDLIEFERANT", false, true},
                  {L"INDEX_GSF_KURZBEZ_ASC", L"GSF_KURZBEZ", false, true},
                  {L"INDEX_GSF_LANGBEZ_ASC", L"GSF_LANGBEZ", false, true},
                  {L"INDEX_GSF_AKTIV_ASC", L"GSF_AKTIV", false, true}},
      .markedColumn = L"GSF_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = GlasStufenVerbundKeys(),
      .shortKeys = components2_golden::ShortKeysOf(GlasStufenVerbundKeys()),
      .invalidReadMessage = L"GlasstufenVerbund-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasstufenVerbund-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasstufenVerbund",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameAktiv, L"GSF_AKTIV"},
                   {&BO::GetColNameIDLieferant, L"GSF_IDLIEFERANT"},
                   {&BO::GetColNameKurzBez, L"GSF_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GSF_LANGBEZ"}},
  };
  return g;
}

// No template is needed here: the particulars are plain literals and name no member of the class.
// The table and blob column names must still agree with those in GoldenGlasStufenVerbund.
inline const GoldenComponentExtra& GoldenGlasStufenVerbundExtra() {
  // Each olderTables entry describes an earlier table version by its difference from the current
  // one: first the current columns it lacks, then the extra columns it had, each tied to a
  // neighbouring column. Version 2 thus has no GSF_PREISBEZUG but a GSF_BEZEICHNUNGT at
  // GSF_LANGBEZ, which versions 1 and 3 do not list. A rise of tableVersion from 4 to 5 calls for
  // an entry for 4. In priceReference 1 to 4 stay as they are and the rest falls back to 3: 7
  // gives 3, -1 gives 3, null gives 3.
  static const GoldenComponentExtra e{
      .classNr = 17,
      .sortNumber = 4,
      .exported = false,
      .stdFetchSize = 0,
      .dataObjectClass = L"V_GlasGlasStufenVerbund",
      .blobColumn = L"GSF_BLOB",
      .olderTables = {{3, {L"GSF_PREISBEZUG"}},
                      {2, {L"GSF_PREISBEZUG"}, {{L"GSF_LANGBEZ", {L"GSF_BEZEICHNUNGT", AT_String, 100, true, 'N'}}}},
                      {1, {L"GSF_PREISBEZUG"}}},
      .priceReference = {{1, 1}, {2, 2}, {4, 4}, {3, 3}, {0, 3}, {5, 3}, {7, 3}, {-1, 3}, {std::nullopt, 3}},
      .flags = {{L"GSF_AKTIV", L"aktiv", 2, true, 1}, {L"GSF_AKTIV", L"aktiv", 0, false, 0}},
      .absentInVersion1 = {L"glaspreisbezug"},
      .ignoredKeys = {L"bezeichnungt"},
  };
  return e;
}

// ---------------------------------------------------------------------------------------------------
// Laminate interlayer: regular; the thickness passes unchanged.

inline const std::vector<GoldenKey>& VerbundstoffKeys() {
  // "aktiv" is a Bool here although GVS_AKTIV is an Int32 column; the flags row in
  // GoldenVerbundstoffExtra covers that conversion. "dicke" is a Double on both sides.
  static const std::vector<GoldenKey> keys{{L"kid", AT_Kid},          {L"id_lieferant", AT_Kid},
                                           {L"kurzbez", AT_String},   {L"langbez", AT_String},
                                           {L"bezeichnungt", AT_String}, {L"aktiv", AT_Bool},
                                           {L"dicke", AT_Double},     {L"archiv", AT_Blob}};
  return keys;
}

// Each class bound to this template gets its own static object, so the column name functions of
// one class can never end up in the shape of another.
template <class BO>
const Golden& GoldenVerbundstoff() {
  // The short keys are computed from the same list as the full keys, so a change to
  // VerbundstoffKeys reaches both. The message texts begin with "GlasVerbundstoff" while the class
  // name has no such prefix after "V_GlasBO_"; they are separate literals and cannot be derived
  // from one another.
  static const Golden g{
      .className = L"V_GlasBO_Verbundstoff",
      .tableName = L"GLAS_VERBUNDSTOFF",
      .tableVersion = 2,
      .columns = {{L"GVS_ID", AT_Kid, 0, false, '-'},
                  {L"GVS_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GVS_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GVS_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GVS_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GVS_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GVS_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GVS_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GVS_DICKE", AT_Double, 0, false, 'N'},
                  {L"GVS_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GVS_IDLIEFERANT_ASC", L"GVS_IDLIEFERANT", false, true},
                  {L"INDEX_GVS_KURZBEZ_ASC", L"GVS_KURZBEZ", false, true},
                  {L"INDEX_GVS_LANGBEZ_ASC", L"GVS_LANGBEZ", false, true},
                  {L"INDEX_GVS_AKTIV_ASC", L"GVS_AKTIV", false, true}},
      .markedColumn = L"GVS_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = VerbundstoffKeys(),
      .shortKeys = components2_golden::ShortKeysOf(VerbundstoffKeys()),
      .invalidReadMessage = L"GlasVerbundstoff-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasVerbundstoff-ExchangeClass invalid!",
      .sourceName = "VGlasBoVerbundstoff",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameAktiv, L"GVS_AKTIV"},
                   {&BO::GetColNameIDLieferant, L"GVS_IDLIEFERANT"},
                   {&BO::GetColNameKurzBez, L"GVS_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GVS_LANGBEZ"}},
  };
  return g;
}

// The empty priceReference matches the table, which has no price reference column. Giving the
// interlayer one would mean changing the columns, the keys and this list together.
inline const GoldenComponentExtra& GoldenVerbundstoffExtra() {
  // Only one older version exists, since the table stands at version 2: version 1 is the current
  // table without GVS_BEZEICHNUNGT. The flag row uses 9 to show that a stored value other than 1
  // also counts as set: 9 in the column is true in "aktiv" and becomes 1 when stored again.
  static const GoldenComponentExtra e{
      .classNr = 4,
      .sortNumber = 4,
      .exported = false,
      .stdFetchSize = 0,
      .dataObjectClass = L"V_GlasVerbundstoff",
      .blobColumn = L"GVS_BLOB",
      .olderTables = {{1, {L"GVS_BEZEICHNUNGT"}}},
      .priceReference = {},
      .flags = {{L"GVS_AKTIV", L"aktiv", 9, true, 1}},
      .absentInVersion1 = {},
  };
  return e;
}

// ---------------------------------------------------------------------------------------------------
// Colour base and component base: twins keyed by class name. No supplier; FromExchangeItem does not
// call SetEmpty (a missing or null key keeps the field); SetEmpty leaves the four texts empty (not
// null), nulls the two flags and keeps the class name and the blob. Sort number 5.

// sampleKind: the class name a sample item carries, one the table's data objects have.
inline std::vector<GoldenKey> KlassenBasisKeys(const wchar_t* sampleKind) {
  // Returned by value and built anew on each call, because the two tables need different sample
  // class names; a shared static list would keep the name from the first call. The sample belongs
  // to "classname" alone, the other keys carry none. Both callers pass a literal, so the pointer
  // outlives the list.
  return {{L"kid", AT_Kid},          {L"classname", AT_String, 3, sampleKind}, {L"key", AT_String},
          {L"kurzbez", AT_String},   {L"langbez", AT_String},   {L"bezeichnungt", AT_String},
          {L"system", AT_Bool},      {L"aktiv", AT_Bool},       {L"archiv", AT_Blob}};
}

// These shapes have three column name functions instead of four: GetColNameKey comes in, and those
// for the supplier and the long name are not asked for. A class bound here needs no more than
// these three.
template <class BO>
const Golden& GoldenFarbBasis() {
  // The sample class name appears three times: in GFB_CLASSNAME, in the keys and in the short
  // keys. All three must stay equal, and the name must be one of the dataObjectKinds in
  // GoldenFarbBasisExtra, or the sample row and the sample item would describe different kinds.
  // GFB_LANGBEZ has no index here, unlike the long name in the supplier-bound tables.
  static const Golden g{
      .className = L"V_GlasBO_FarbBasis",
      .tableName = L"GLAS_FARBBASIS",
      .tableVersion = 3,
      .columns = {{L"GFB_ID", AT_Kid, 0, false, '-'},
                  {L"GFB_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GFB_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GFB_CLASSNAME", AT_String, 20, false, 'K', {}, L"V_GlasProfilFarbe"},
                  {L"GFB_KEY", AT_String, 20, false, 'E'},
                  {L"GFB_KURZBEZ", AT_String, 20, false, 'E'},
                  {L"GFB_LANGBEZ", AT_String, 100, false, 'E'},
                  {L"GFB_BEZEICHNUNGT", AT_String, 100, true, 'E'},
                  {L"GFB_SYSTEM", AT_Int32, 0, false, 'N'},
                  {L"GFB_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GFB_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GFB_KEY_ASC", L"GFB_KEY", false, true},
                  {L"INDEX_GFB_KURZBEZ_ASC", L"GFB_KURZBEZ", false, true},
                  {L"INDEX_GFB_AKTIV_ASC", L"GFB_AKTIV", false, true}},
      .markedColumn = L"GFB_KURZBEZ",
      .needClassName = true,
      .exchangeVersion = 1,
      .keys = KlassenBasisKeys(L"V_GlasProfilFarbe"),
      .shortKeys = components2_golden::ShortKeysOf(KlassenBasisKeys(L"V_GlasProfilFarbe")),
      .invalidReadMessage = L"GlasFarbBasis-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasFarbBasis-ExchangeClass invalid!",
      .sourceName = "VGlasBoFarbBasis",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameKey, L"GFB_KEY"},
                   {&BO::GetColNameKurzBez, L"GFB_KURZBEZ"},
                   {&BO::GetColNameAktiv, L"GFB_AKTIV"}},
      .readCallsSetEmpty = false,
  };
  return g;
}

// readCallsSetEmpty is stated here as well as in GoldenFarbBasis. The two are independent
// literals, so a change to one has to be made in the other too.
inline const GoldenComponentExtra& GoldenFarbBasisExtra() {
  // The fourth part of an olderTables entry names indexes the old version lacks.
  // INDEX_GFB_AKTIV_ASC is missing in versions 1 and 2, while GFB_BEZEICHNUNGT is missing in
  // version 1 only. Both flags are normalised: 5 in GFB_SYSTEM reads as true and goes back as 1,
  // and 0 in GFB_AKTIV stays false and 0. V_GlasFarbBasis is the data object class but not itself
  // one of the kinds a row may name.
  static const GoldenComponentExtra e{
      .classNr = 3,
      .sortNumber = 5,
      .exported = false,
      .stdFetchSize = 0,
      .dataObjectClass = L"V_GlasFarbBasis",
      .blobColumn = L"GFB_BLOB",
      .olderTables = {{2, {}, {}, {L"INDEX_GFB_AKTIV_ASC"}}, {1, {L"GFB_BEZEICHNUNGT"}, {}, {L"INDEX_GFB_AKTIV_ASC"}}},
      .priceReference = {},
      .flags = {{L"GFB_SYSTEM", L"system", 5, true, 1},
                {L"GFB_AKTIV", L"aktiv", 2, true, 1},
                {L"GFB_AKTIV", L"aktiv", 0, false, 0}},
      .absentInVersion1 = {},
      .readCallsSetEmpty = false,
      .dataObjectKinds = {L"V_GlasGlasFarbe", L"V_GlasProfilFarbe"},
  };
  return e;
}

// Apart from the column prefix, the names and the sample kind, this shape equals GoldenFarbBasis.
// A change to the common layout belongs in both, and the key list they share through
// KlassenBasisKeys changes for both at once.
template <class BO>
const Golden& GoldenKomponentenBasis() {
  // needClassName is true here and in the colour base only, the two tables whose rows hold objects
  // of several classes. GKB_CLASSNAME is marked 'K' because SetEmpty must not lose the kind of the
  // object; the four texts are marked 'E' and the two flags 'N'.
  static const Golden g{
      .className = L"V_GlasBO_KomponentenBasis",
      .tableName = L"GLAS_KOMPONENTENBASIS",
      .tableVersion = 3,
      .columns = {{L"GKB_ID", AT_Kid, 0, false, '-'},
                  {L"GKB_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GKB_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GKB_CLASSNAME", AT_String, 20, false, 'K', {}, L"V_GlasSprossenBasis"},
                  {L"GKB_KEY", AT_String, 20, false, 'E'},
                  {L"GKB_KURZBEZ", AT_String, 20, false, 'E'},
                  {L"GKB_LANGBEZ", AT_String, 100, false, 'E'},
                  {L"GKB_BEZEICHNUNGT", AT_String, 100, true, 'E'},
                  {L"GKB_SYSTEM", AT_Int32, 0, false, 'N'},
                  {L"GKB_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GKB_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GKB_KEY_ASC", L"GKB_KEY", false, true},
                  {L"INDEX_GKB_KURZBEZ_ASC", L"GKB_KURZBEZ", false, true},
                  {L"INDEX_GKB_AKTIV_ASC", L"GKB_AKTIV", false, true}},
      .markedColumn = L"GKB_KURZBEZ",
      .needClassName = true,
      .exchangeVersion = 1,
      .keys = KlassenBasisKeys(L"V_GlasSprossenBasis"),
      .shortKeys = components2_golden::ShortKeysOf(KlassenBasisKeys(L"V_GlasSprossenBasis")),
      .invalidReadMessage = L"GlasKomponentenBasis-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasKomponentenBasis-ExchangeClass invalid!",
      .sourceName = "VGlasBoKomponentenBasis",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameKey, L"GKB_KEY"},
                   {&BO::GetColNameKurzBez, L"GKB_KURZBEZ"},
                   {&BO::GetColNameAktiv, L"GKB_AKTIV"}},
      .readCallsSetEmpty = false,
  };
  return g;
}

// The data object kinds are what sets this table apart from the colour base: seven here against
// two there. The sample name used in GoldenKomponentenBasis, V_GlasSprossenBasis, has to remain
// among them.
inline const GoldenComponentExtra& GoldenKomponentenBasisExtra() {
  // The kinds must fit the 20 characters of GKB_CLASSNAME. V_GlasDichtungAusfBa and
  // V_GlasSprossenParamB fill them exactly, V_GlasAbstHalterBas has 19, so a new kind may not be
  // longer than 20. The names are matched as text, so the shortened endings have to be kept letter
  // for letter.
  static const GoldenComponentExtra e{
      .classNr = 8,
      .sortNumber = 5,
      .exported = false,
      .stdFetchSize = 0,
      .dataObjectClass = L"V_GlasKomponentenBasis",
      .blobColumn = L"GKB_BLOB",
      .olderTables = {{2, {}, {}, {L"INDEX_GKB_AKTIV_ASC"}}, {1, {L"GKB_BEZEICHNUNGT"}, {}, {L"INDEX_GKB_AKTIV_ASC"}}},
      .priceReference = {},
      .flags = {{L"GKB_SYSTEM", L"system", 3, true, 1},
                {L"GKB_AKTIV", L"aktiv", 2, true, 1},
                {L"GKB_AKTIV", L"aktiv", 0, false, 0}},
      .absentInVersion1 = {},
      .readCallsSetEmpty = false,
      .dataObjectKinds = {L"V_GlasDichtungAusfBa", L"V_GlasGasartBasis", L"V_GlasOrnamentBasis",
                          L"V_GlasDichtungBasis", L"V_GlasSprossenBasis", L"V_GlasSprossenParamB",
                          L"V_GlasAbstHalterBas"},
  };
  return e;
}

// ---------------------------------------------------------------------------------------------------
// Edge work and edge colouring: twins; the edge colouring adds an allowance and a price reference
// ("glaspreisbezug", 1 to 4 kept, else 3 in the data object only).

inline const std::vector<GoldenKey>& KantenbearbeitungenKeys() {
  // The nine keys are again the table's columns without the modification date and user. The former
  // GKA_BEARBEITUNGSBASIS column has no key, as it is not part of the current table.
  static const std::vector<GoldenKey> keys{{L"kid", AT_Kid},           {L"id_lieferant", AT_Kid},
                                           {L"kurzbez", AT_String},    {L"langbez", AT_String},
                                           {L"bezeichnungt", AT_String}, {L"aktiv", AT_Bool},
                                           {L"bestellcode", AT_String}, {L"lieferzeit", AT_Int32},
                                           {L"archiv", AT_Blob}};
  return keys;
}

// The order of colNames differs from the shapes above, with the active flag last. Each entry pairs
// a function with its expected name, so the pairing counts and not the position.
template <class BO>
const Golden& GoldenKantenbearbeitungen() {
  // The text lengths apply to strings alone; the other types carry 0. GKA_BESTELLCODE takes 20
  // characters like the short name, while the long name and GKA_BEZEICHNUNGT take 100.
  // GKA_LIEFERZEIT and "lieferzeit" are both Int32, so no conversion comes between table and
  // exchange item.
  static const Golden g{
      .className = L"V_GlasBO_Kantenbearbeitungen",
      .tableName = L"GLAS_KANTENBEARBEITUNGEN",
      .tableVersion = 3,
      .columns = {{L"GKA_ID", AT_Kid, 0, false, '-'},
                  {L"GKA_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GKA_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GKA_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GKA_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GKA_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GKA_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GKA_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GKA_BESTELLCODE", AT_String, 20, false, 'N'},
                  {L"GKA_LIEFERZEIT", AT_Int32, 0, true, 'N'},
                  {L"GKA_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GKA_IDLIEFERANT_ASC", L"GKA_IDLIEFERANT", false, true},
                  {L"INDEX_GKA_KURZBEZ_ASC", L"GKA_KURZBEZ", false, true},
                  {L"INDEX_GKA_LANGBEZ_ASC", L"GKA_LANGBEZ", false, true},
                  {L"INDEX_GKA_AKTIV_ASC", L"GKA_AKTIV", false, true}},
      .markedColumn = L"GKA_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = KantenbearbeitungenKeys(),
      .shortKeys = components2_golden::ShortKeysOf(KantenbearbeitungenKeys()),
      .invalidReadMessage = L"Kantenbearbeitungen-ExchangeClass invalid!",
      .invalidWriteMessage = L"Kantenbearbeitungen-ExchangeClass invalid!",
      .sourceName = "VGlasBoKantenbearbeitungen",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameIDLieferant, L"GKA_IDLIEFERANT"},
                   {&BO::GetColNameKurzBez, L"GKA_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GKA_LANGBEZ"},
                   {&BO::GetColNameAktiv, L"GKA_AKTIV"}},
  };
  return g;
}

// absentInVersion1 is empty although the exchange version is 2: no current key is listed as
// missing from a version 1 item, unlike "glaspreisbezug" in the stepped-glass compound.
inline const GoldenComponentExtra& GoldenKantenbearbeitungenExtra() {
  // Versions 1 and 2 both had the column GKA_BEARBEITUNGSBASIS, tied to GKA_BLOB, which the
  // current version 3 no longer has. Version 1 also lacks GKA_BEZEICHNUNGT. The extra column is
  // written out in each entry because an entry is relative to the current table, not to the next
  // version.
  static const GoldenComponentExtra e{
      .classNr = 15,
      .sortNumber = 4,
      .exported = false,
      .stdFetchSize = 0,
      .dataObjectClass = L"V_GlasKantenbearbeitungen",
      .blobColumn = L"GKA_BLOB",
      .olderTables = {{2, {}, {{L"GKA_BLOB", {L"GKA_BEARBEITUNGSBASIS", AT_Kid, 0, false, 'N'}}}},
                      {1, {L"GKA_BEZEICHNUNGT"}, {{L"GKA_BLOB", {L"GKA_BEARBEITUNGSBASIS", AT_Kid, 0, false, 'N'}}}}},
      .priceReference = {},
      .flags = {{L"GKA_AKTIV", L"aktiv", 2, true, 1}},
      .absentInVersion1 = {},
  };
  return e;
}

inline const std::vector<GoldenKey>& RandeinfaerbungenKeys() {
  // Compared with KantenbearbeitungenKeys, "zugabemass" stands between "aktiv" and "bestellcode"
  // and "glaspreisbezug" between "lieferzeit" and "archiv". These are the places of GRE_ZUGABEMASS
  // and GRE_PREISBEZUG among the columns.
  static const std::vector<GoldenKey> keys{
      {L"kid", AT_Kid},           {L"id_lieferant", AT_Kid},      {L"kurzbez", AT_String},
      {L"langbez", AT_String},    {L"bezeichnungt", AT_String},   {L"aktiv", AT_Bool},
      {L"zugabemass", AT_Double}, {L"bestellcode", AT_String},    {L"lieferzeit", AT_Int32},
      {L"glaspreisbezug", AT_Int32}, {L"archiv", AT_Blob}};
  return keys;
}

// This is a template of its own rather than a variation of GoldenKantenbearbeitungen, so a
// correction to the columns the twins share must be made in both.
template <class BO>
const Golden& GoldenRandeinfaerbungen() {
  // tableVersion and exchangeVersion count separately: the table is at 4 and the exchange item at
  // 2. Raising the first calls for a new olderTables entry, raising the second for a look at
  // absentInVersion1. The shape lists no fallback for the price reference; that is found in
  // GoldenRandeinfaerbungenExtra.
  static const Golden g{
      .className = L"V_GlasBO_Randeinfaerbungen",
      .tableName = L"GLAS_RANDEINFAERBUNGEN",
      .tableVersion = 4,
      .columns = {{L"GRE_ID", AT_Kid, 0, false, '-'},
                  {L"GRE_MODDATE", AT_DateTime, 0, false, '-'},
                  {L"GRE_MODUSER", AT_Kid, 0, false, '-'},
                  {L"GRE_IDLIEFERANT", AT_Kid, 0, false, 'N'},
                  {L"GRE_KURZBEZ", AT_String, 20, false, 'N'},
                  {L"GRE_LANGBEZ", AT_String, 100, false, 'N'},
                  {L"GRE_BEZEICHNUNGT", AT_String, 100, true, 'N'},
                  {L"GRE_AKTIV", AT_Int32, 0, false, 'N'},
                  {L"GRE_ZUGABEMASS", AT_Double, 0, false, 'N'},
                  {L"GRE_BESTELLCODE", AT_String, 20, false, 'N'},
                  {L"GRE_LIEFERZEIT", AT_Int32, 0, true, 'N'},
                  {L"GRE_PREISBEZUG", AT_Int32, 0, true, 'N'},
                  {L"GRE_BLOB", AT_Blob, 0, true, 'K'}},
      .indexes = {{L"INDEX_GRE_IDLIEFERANT_ASC", L"GRE_IDLIEFERANT", false, true},
                  {L"INDEX_GRE_KURZBEZ_ASC", L"GRE_KURZBEZ", false, true},
                  {L"INDEX_GRE_LANGBEZ_ASC", L"GRE_LANGBEZ", false, true},
                  {L"INDEX_GRE_AKTIV_ASC", L"GRE_AKTIV", false, true}},
      .markedColumn = L"GRE_KURZBEZ",
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = RandeinfaerbungenKeys(),
      .shortKeys = components2_golden::ShortKeysOf(RandeinfaerbungenKeys()),
      .invalidReadMessage = L"Randeinfaerbungen-ExchangeClass invalid!",
      .invalidWriteMessage = L"Randeinfaerbungen-ExchangeClass invalid!",
      .sourceName = "VGlasBoRandeinfaerbungen",
      .minMapSize100 = true,
      .hasDataObject = true,
      .colNames = {{&BO::GetColNameIDLieferant, L"GRE_IDLIEFERANT"},
                   {&BO::GetColNameKurzBez, L"GRE_KURZBEZ"},
                   {&BO::GetColNameLangBez, L"GRE_LANGBEZ"},
                   {&BO::GetColNameAktiv, L"GRE_AKTIV"}},
  };
  return g;
}

// The priceReference pairs describe the data object's view only. A test of the exchange item must
// not expect the fallback to 3 there.
inline const GoldenComponentExtra& GoldenRandeinfaerbungenExtra() {
  // Going back through the versions, 3 lacks GRE_PREISBEZUG, 2 also has GRE_EINFAERBUNGSBASIS tied
  // to GRE_AKTIV, and 1 in addition lacks GRE_BEZEICHNUNGT. The price pairs test both edges of the
  // valid range: 1 and 4 are kept, while 0 and 5 give 3, as do -2, 7 and null. For the flag, 0
  // stays false and 4 reads as true and is stored as 1.
  static const GoldenComponentExtra e{
      .classNr = 16,
      .sortNumber = 4,
      .exported = false,
      .stdFetchSize = 0,
      .dataObjectClass = L"V_GlasRandeinfaerbungen",
      .blobColumn = L"GRE_BLOB",
      .olderTables = {{3, {L"GRE_PREISBEZUG"}},
                      {2, {L"GRE_PREISBEZUG"}, {{L"GRE_AKTIV", {L"GRE_EINFAERBUNGSBASIS", AT_Kid, 0, false, 'N'}}}},
                      {1,
                       {L"GRE_PREISBEZUG", L"GRE_BEZEICHNUNGT"},
                       {{L"GRE_AKTIV", {L"GRE_EINFAERBUNGSBASIS", AT_Kid, 0, false, 'N'}}}}},
      .priceReference = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 3}, {-2, 3}, {5, 3}, {7, 3}, {std::nullopt, 3}},
      .flags = {{L"GRE_AKTIV", L"aktiv", 0, false, 0}, {L"GRE_AKTIV", L"aktiv", 4, true, 1}},
      .absentInVersion1 = {},
  };
  return e;
}
