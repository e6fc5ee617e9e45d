// The layouts of the 27 glass tables at every older version, as a table of cases: each the current
// layout (the class goldens) less what the later steps added, plus what they dropped, with the two
// layouts of version 2 that are built whole written out in full; and the layout at any version.
#pragma once

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "UpgradeGoldens.h"
#include "dbl/VDbValueCodec.h"
#include "dbl/VIndexDef.h"
#include "upgrade/VGlasUpgradeAgent.h"

namespace upgrade_layouts {

using Agent = V_GlasUpgradeAgent;
using Names = std::vector<std::wstring>;

// The two overloads let the printers and ColumnNames pass either kind of string.
inline std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }
// Goes through c_str(), so the text ends at its first null character.
inline std::string Utf8(const std::wstring& text) { return V_DbValueCodec::ToUtf8(V_LStringW(text.c_str())); }

// One column in the form in which expected and actual layouts are compared. The width counts for
// AT_String only and is 0 for other types; Starting, LayoutAt and Actual all keep to this, and a
// column written by hand must do so too, or equal columns would compare as different.
struct Column {
  std::wstring name;
  AT_DataType type;
  int width;
  bool allowsNull;
  // Compares all four fields, so a column with the right name but another type, width or null
  // setting counts as different.
  bool operator==(const Column&) const = default;
};
// An index is compared by its name and its column only; other properties of an index definition do
// not enter the comparison.
struct Index {
  std::wstring name;
  std::wstring column;
  bool operator==(const Index&) const = default;
};

// GoogleTest finds PrintTo by the namespace of its argument, so both printers must stay in the
// namespace of Column and Index. A nullable string column of width 100 prints as its name, its
// type, "/100" and " null"; without the null setting the last part is missing.
inline void PrintTo(const Column& c, std::ostream* os) {
  *os << Utf8(c.name) << " " << c.type << "/" << c.width << (c.allowsNull ? " null" : "");
}
// Prints an index as its name, " on " and its column, so a failed comparison shows which of the
// two differs.
inline void PrintTo(const Index& i, std::ostream* os) { *os << Utf8(i.name) << " on " << Utf8(i.column); }

// A whole layout: columns and indexes.
struct Layout {
  // The order is part of the layout: comparing two of these vectors goes position by position, so
  // the same columns in another order do not match.
  std::vector<Column> columns;
  std::vector<Index> indexes;
};

// One older version of one table. The agent's function in make builds the definition under test,
// and the other fields tell Expected how to derive the same layout without the agent.
struct Case {
  const char* what;
  // A plain function pointer, so the functions of the agent named in kCases have to be static
  // members.
  V_DataContainerDef* (*make)();
  const wchar_t* table;
  int version;
  // The lists are cumulative: a column added by the step from 4 to 5 is named in the cases for 4,
  // 3, 2 and 1, not just in the one for 4.
  Names lacksColumns;  // against the starting layout, every step down to this version
  Names lacksIndexes;
  std::vector<Column> appended;  // after the blob, in this order
  std::vector<Index> addedIndexes;
  // It comes last and has a default, so a case that starts from the current layout can leave it
  // out. The pointer is not owned; it points to one of the constants below.
  const Layout* whole = nullptr;  // the starting layout instead of the class's current one
};

// Takes the first list by value and extends that copy, so the constant passed in stays as it was.
// The lists below grow this way from newer to older versions, and each must be defined after the
// one it extends, because they are built in that order at program start.
inline Names Plus(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The 25 indexes that the product table gained at version 7, and the ten of the glass table at 4.
inline const Names kProductIndexes = {L"INDEX_GGP_PRODUKTAUFBAUART_ASC",
                                      L"INDEX_GGP_SCHEIBE1_ID_ASC",
                                      L"INDEX_GGP_SCHEIBE2_ID_ASC",
                                      L"INDEX_GGP_SCHEIBE3_ID_ASC",
                                      L"INDEX_GGP_SCHEIBE4_ID_ASC",
                                      L"INDEX_GGP_SZR1_ID_ASC",
                                      L"INDEX_GGP_SZR2_ID_ASC",
                                      L"INDEX_GGP_SZR3_ID_ASC",
                                      L"INDEX_GGP_IDABSTANDSHALTER_ID_ASC",
                                      L"INDEX_GGP_GESAMTDICKE_ID_ASC",
                                      L"INDEX_GGP_WAERMESCHUTZ_ID_ASC",
                                      L"INDEX_GGP_SONNENSCHUTZ_ID_ASC",
                                      L"INDEX_GGP_SREINIGEND_ID_ASC",
                                      L"INDEX_GGP_ENTSPIEGELT_ID_ASC",
                                      L"INDEX_GGP_VERSPIEGELT_ID_ASC",
                                      L"INDEX_GGP_SCHALLSCHUTZ_ID_ASC",
                                      L"INDEX_GGP_DURCHWURFHEMMEND_ID_ASC",
                                      L"INDEX_GGP_DURCHBRUCHHEMMEND_ID_ASC",
                                      L"INDEX_GGP_UEBERKOPFAUSSTATTUNG_ID_ASC",
                                      L"INDEX_GGP_STUFENGLASZULASSUNG_ID_ASC",
                                      L"INDEX_GGP_TECH_UG_WERT_ID_ASC",
                                      L"INDEX_GGP_TECH_G_WERT_ID_ASC",
                                      L"INDEX_GGP_TECH_TL_WERT_ID_ASC",
                                      L"INDEX_GGP_TECH_RW_WERT_ID_ASC",
                                      L"INDEX_GGP_WIDERSTANDSKLASSE_ID_ASC"};
// These are missing in glass versions 3, 2 and 1 alike, so the three cases share the list and
// differ only in their columns.
inline const Names kGlassIndexes = {L"INDEX_GGL_IDGLASFARBE_ASC",    L"INDEX_GGL_IDORNAMENTBASIS_ASC",
                                    L"INDEX_GGL_IDBESCHICHTUNG_ASC", L"INDEX_GGL_IDBESCHICHTUNG2_ASC",
                                    L"INDEX_GGL_DICKEN_ASC",         L"INDEX_GGL_WAERMESCHUTZ_ASC",
                                    L"INDEX_GGL_SONNENSCHUTZ_ASC",   L"INDEX_GGL_SREINIGEND_ASC",
                                    L"INDEX_GGL_ENTSPIEGELT_ASC",    L"INDEX_GGL_VERSPIEGELT_ASC"};

// The number in these names is the newest version that lacks exactly these columns. The product
// lists grow from two names here to eight in kGgp1.
inline const Names kGgp9 = {L"GGP_IDKANTENBEARBEITUNG", L"GGP_IDRANDEINFAERBUNG"};
inline const Names kGgp8 = Plus(kGgp9, {L"GGP_SANDWICH_AUSWERTUNGSART"});
// Serves versions 7 and 6, because the step between them added indexes and no column.
inline const Names kGgp7 = Plus(kGgp8, {L"GGP_PRODUKTAUFBAU"});
inline const Names kGgp5 = Plus(kGgp7, {L"GGP_ISTBEARBEITUNGGESPERRT"});
inline const Names kGgp4 = Plus(kGgp5, {L"GGP_IDPREISGRUPPE"});
// Serves versions 3 and 2. Version 2 differs by the four columns of kClassNames, which it has in
// addition.
inline const Names kGgp3 = Plus(kGgp4, {L"GGP_SORTKENNUNG"});
// Version 1 lacks all eight names: two from kGgp9 and one from each of the six lists after it.
inline const Names kGgp1 = Plus(kGgp3, {L"GGP_BEZEICHNUNGT"});
// This index stands on the column that kGgp7 adds to the lacking ones, so both disappear together
// below version 8. Its name differs from L"INDEX_GGP_PRODUKTAUFBAUART_ASC" in kProductIndexes, and
// names are compared whole, so neither stands for the other.
inline const Names kGgpIdx7 = {L"INDEX_GGP_PRODUKTAUFBAU_ASC"};
// Holds 26 names, the one above and the 25 of version 7. Versions 6 to 1 all use it, since none of
// the steps between them touched an index.
inline const Names kGgpIdx6 = Plus(kGgpIdx7, kProductIndexes);
// Columns that versions 1 and 2 have and version 3 no longer has. They are given in full because
// the current layout, from which the rest is taken, cannot supply their type and width.
inline const std::vector<Column> kClassNames = {{L"GGP_SCHEIBE1_CLASSNAME", AT_String, 25, true},
                                                {L"GGP_SCHEIBE2_CLASSNAME", AT_String, 25, true},
                                                {L"GGP_SCHEIBE3_CLASSNAME", AT_String, 25, true},
                                                {L"GGP_SCHEIBE4_CLASSNAME", AT_String, 25, true}};

inline const Names kGah3 = {L"GAH_KEYABSTHALTERFARBBASIS"};
// Lacking in version 2. The case for version 1 adds L"GAH_PREISBEZUG" on the spot, which makes
// three columns.
inline const Names kGah2 = Plus(kGah3, {L"GAH_BEZEICHNUNGT"});
inline const Names kGsd4 = {L"GSD_KEYSTANDARDZUSCHLAG"};
inline const Names kGsd3 = Plus(kGsd4, {L"GSD_IDPREISGRUPPE"});
// Three names for version 2; the case for version 1 adds L"GSD_IDSTANDARDZUSCHLAG" as the fourth.
inline const Names kGsd2 = Plus(kGsd3, {L"GSD_BEZEICHNUNGT"});
// Version 4 lacks only the first of these two, so the second is the one that came with the step
// from 3 to 4.
inline const Names kGle3 = {L"GLE_SANDWICHZUSCHLAGART", L"GLE_TRENNZEICHEN"};
inline const Names kGle2 = Plus(kGle3, {L"GLE_RASTERSPRUNG"});
// Version 4 lacks only the first name. The other two came somewhere between 2 and 4, and kCases
// has no case for version 3 that would narrow it down.
inline const Names kMst2 = {L"MST_STANDARDGLAS_HEX", L"MST_STANDARDGLASBEZ", L"MST_BEMERKUNG"};
// A column of base price versions 1 and 2 that is gone from version 3 on. It is not nullable,
// unlike the class name columns of the product.
inline const std::vector<Column> kHexCode = {{L"GGE_KURZBEZ_HEX", AT_String, 20, false}};
// Goes with kHexCode: a case that appends the column must also name its index, because Expected
// does not derive one from the other.
inline const std::vector<Index> kHexIndex = {{L"INDEX_GGE_KURZBEZ_HEX_ASC", L"GGE_KURZBEZ_HEX"}};

// Nine columns and four indexes, written out because this version is not derived from the current
// class. Version 1 starts from it as well and loses L"GSF_BEZEICHNUNGT", which leaves eight
// columns with the blob still last. Version 3 starts from the golden, so a change to the current
// class reaches that case but not these two.
inline const Layout kStufenVerbund2 = {{{L"GSF_ID", AT_Kid, 0, false},
                                        {L"GSF_MODDATE", AT_DateTime, 0, false},
                                        {L"GSF_MODUSER", AT_Kid, 0, false},
                                        {L"GSF_IDLIEFERANT", AT_Kid, 0, false},
                                        {L"GSF_KURZBEZ", AT_String, 20, false},
                                        {L"GSF_LANGBEZ", AT_String, 100, false},
                                        {L"GSF_BEZEICHNUNGT", AT_String, 100, true},
                                        {L"GSF_AKTIV", AT_Int32, 0, false},
                                        {L"GSF_BLOB", AT_Blob, 0, true}},
                                       {{L"INDEX_GSF_IDLIEFERANT_ASC", L"GSF_IDLIEFERANT"},
                                        {L"INDEX_GSF_KURZBEZ_ASC", L"GSF_KURZBEZ"},
                                        {L"INDEX_GSF_LANGBEZ_ASC", L"GSF_LANGBEZ"},
                                        {L"INDEX_GSF_AKTIV_ASC", L"GSF_AKTIV"}}};
// Works like the layout above: version 2 is exactly these thirteen columns, version 1 the same
// without L"GRE_BEZEICHNUNGT", and version 3 comes from the golden. Columns that are not strings
// have width 0 here, as Actual reports them.
inline const Layout kRandeinfaerbungen2 = {{{L"GRE_ID", AT_Kid, 0, false},
                                            {L"GRE_MODDATE", AT_DateTime, 0, false},
                                            {L"GRE_MODUSER", AT_Kid, 0, false},
                                            {L"GRE_IDLIEFERANT", AT_Kid, 0, false},
                                            {L"GRE_KURZBEZ", AT_String, 20, false},
                                            {L"GRE_LANGBEZ", AT_String, 100, false},
                                            {L"GRE_BEZEICHNUNGT", AT_String, 100, true},
                                            {L"GRE_AKTIV", AT_Int32, 0, false},
                                            {L"GRE_EINFAERBUNGSBASIS", AT_Kid, 0, false},
                                            {L"GRE_ZUGABEMASS", AT_Double, 0, false},
                                            {L"GRE_BESTELLCODE", AT_String, 20, false},
                                            {L"GRE_LIEFERZEIT", AT_Int32, 0, true},
                                            {L"GRE_BLOB", AT_Blob, 0, true}},
                                           {{L"INDEX_GRE_IDLIEFERANT_ASC", L"GRE_IDLIEFERANT"},
                                            {L"INDEX_GRE_KURZBEZ_ASC", L"GRE_KURZBEZ"},
                                            {L"INDEX_GRE_LANGBEZ_ASC", L"GRE_LANGBEZ"},
                                            {L"INDEX_GRE_AKTIV_ASC", L"GRE_AKTIV"}}};

// clang-format off
inline const Case kCases[] = {
    {"spacer 3", &Agent::CreateContainerDef_Abstandshalter_V3, L"GLAS_ABSTANDSHALTER", 3, kGah3, {}, {}, {}},
    {"spacer 2", &Agent::CreateContainerDef_Abstandshalter_V2, L"GLAS_ABSTANDSHALTER", 2, kGah2, {}, {}, {}},
    {"spacer 1", &Agent::CreateContainerDef_Abstandshalter_V1, L"GLAS_ABSTANDSHALTER", 1, Plus(kGah2, {L"GAH_PREISBEZUG"}), {}, {}, {}},
    {"coating 1", &Agent::CreateContainerDef_Beschichtung_V1, L"GLAS_BESCHICHTUNG", 1, {L"GBS_BEZEICHNUNGT"}, {}, {}, {}},
    {"colour base 2", &Agent::CreateContainerDef_FarbBasis_V2, L"GLAS_FARBBASIS", 2, {}, {L"INDEX_GFB_AKTIV_ASC"}, {}, {}},
    {"colour base 1", &Agent::CreateContainerDef_FarbBasis_V1, L"GLAS_FARBBASIS", 1, {L"GFB_BEZEICHNUNGT"}, {L"INDEX_GFB_AKTIV_ASC"}, {}, {}},
    {"gas 2", &Agent::CreateContainerDef_GasFuellung_V2, L"GLAS_GASFUELLUNG", 2, {L"GGF_IDPREISGRUPPE"}, {}, {}, {}},
    {"gas 1", &Agent::CreateContainerDef_GasFuellung_V1, L"GLAS_GASFUELLUNG", 1, {L"GGF_IDPREISGRUPPE", L"GGF_BEZEICHNUNGT"}, {}, {}, {}},
    {"glass 3", &Agent::CreateContainerDef_Glas_V3, L"GLAS_GLAS", 3, {}, kGlassIndexes, {}, {}},
    {"glass 2", &Agent::CreateContainerDef_Glas_V2, L"GLAS_GLAS", 2, {L"GGL_IDPREISGRUPPE"}, kGlassIndexes, {}, {}},
    {"glass 1", &Agent::CreateContainerDef_Glas_V1, L"GLAS_GLAS", 1, {L"GGL_IDPREISGRUPPE", L"GGL_BEZEICHNUNGT"}, kGlassIndexes, {}, {}},
    {"product 9", &Agent::CreateContainerDef_GlasProdukt_V9, L"GLAS_GLASPRODUKT", 9, kGgp9, {}, {}, {}},
    {"product 8", &Agent::CreateContainerDef_GlasProdukt_V8, L"GLAS_GLASPRODUKT", 8, kGgp8, {}, {}, {}},
    {"product 7", &Agent::CreateContainerDef_GlasProdukt_V7, L"GLAS_GLASPRODUKT", 7, kGgp7, kGgpIdx7, {}, {}},
    {"product 6", &Agent::CreateContainerDef_GlasProdukt_V6, L"GLAS_GLASPRODUKT", 6, kGgp7, kGgpIdx6, {}, {}},
    {"product 5", &Agent::CreateContainerDef_GlasProdukt_V5, L"GLAS_GLASPRODUKT", 5, kGgp5, kGgpIdx6, {}, {}},
    {"product 4", &Agent::CreateContainerDef_GlasProdukt_V4, L"GLAS_GLASPRODUKT", 4, kGgp4, kGgpIdx6, {}, {}},
    {"product 3", &Agent::CreateContainerDef_GlasProdukt_V3, L"GLAS_GLASPRODUKT", 3, kGgp3, kGgpIdx6, {}, {}},
    {"product 2", &Agent::CreateContainerDef_GlasProdukt_V2, L"GLAS_GLASPRODUKT", 2, kGgp3, kGgpIdx6, kClassNames, {}},
    {"product 1", &Agent::CreateContainerDef_GlasProdukt_V1, L"GLAS_GLASPRODUKT", 1, kGgp1, kGgpIdx6, kClassNames, {}},
    {"standard product 1", &Agent::CreateContainerDef_GlasStandardProdukt_V1, L"GLAS_GLASUSERPRODUKT", 1, {L"GUP_BEZEICHNUNGT"}, {}, {}, {}},
    {"step compound 3", &Agent::CreateContainerDef_GlasStufenVerbund_V3, L"GLAS_GLASSTUFENVERBUND", 3, {L"GSF_PREISBEZUG"}, {}, {}, {}},
    {"step compound 2", &Agent::CreateContainerDef_GlasStufenVerbund_V2, L"GLAS_GLASSTUFENVERBUND", 2, {}, {}, {}, {}, &kStufenVerbund2},
    {"step compound 1", &Agent::CreateContainerDef_GlasStufenVerbund_V1, L"GLAS_GLASSTUFENVERBUND", 1, {L"GSF_BEZEICHNUNGT"}, {}, {}, {}, &kStufenVerbund2},
    {"time filter 2", &Agent::CreateContainerDef_GlasUserZeitFilter_V2, L"GLAS_USERZEITFILTER", 2, {L"GZF_FUELLUNGSTYP"}, {}, {}, {}},
    // Without its short name the table has no index on it either.
    {"time filter 1", &Agent::CreateContainerDef_GlasUserZeitFilter_V1, L"GLAS_USERZEITFILTER", 1, {L"GZF_FUELLUNGSTYP", L"GZF_KURZBEZ", L"GZF_LANGBEZ", L"GZF_BEZEICHNUNGT"}, {L"INDEX_GZF_KURZBEZ_ASC"}, {}, {}},
    {"time table 1", &Agent::CreateContainerDef_GlasUserZeitTabelle_V1, L"GLAS_USERZEITTABELLE", 1, {L"GUZ_BEZEICHNUNGT"}, {}, {}, {}},
    {"base price 4", &Agent::CreateContainerDef_GrundPreisErmittlung_V4, L"GLAS_GRUNDPREISERMITTLUNG", 4, {L"GGE_GROESSENZUSCHLAG_BERECHNUNG"}, {}, {}, {}},
    {"base price 3", &Agent::CreateContainerDef_GrundPreisErmittlung_V3, L"GLAS_GRUNDPREISERMITTLUNG", 3, {L"GGE_GROESSENZUSCHLAG_BERECHNUNG"}, {L"INDEX_GGE_AKTIV_ASC"}, {}, {}},
    {"base price 2", &Agent::CreateContainerDef_GrundPreisErmittlung_V2, L"GLAS_GRUNDPREISERMITTLUNG", 2, {L"GGE_GROESSENZUSCHLAG_BERECHNUNG"}, {L"INDEX_GGE_AKTIV_ASC"}, kHexCode, kHexIndex},
    {"base price 1", &Agent::CreateContainerDef_GrundPreisErmittlung_V1, L"GLAS_GRUNDPREISERMITTLUNG", 1, {L"GGE_GROESSENZUSCHLAG_BERECHNUNG", L"GGE_BEZEICHNUNGT"}, {L"INDEX_GGE_AKTIV_ASC"}, kHexCode, kHexIndex},
    {"inner bar 1", &Agent::CreateContainerDef_InSprosse_V1, L"GLAS_INSPROSSE", 1, {L"GSP_KEYSPROSSENFARBE"}, {}, {}, {}},
    {"edge work 2", &Agent::CreateContainerDef_Kantenbearbeitung_V2, L"GLAS_KANTENBEARBEITUNGEN", 2, {}, {}, {{L"GKA_BEARBEITUNGSBASIS", AT_Kid, 0, false}}, {}},
    {"edge work 1", &Agent::CreateContainerDef_Kantenbearbeitung_V1, L"GLAS_KANTENBEARBEITUNGEN", 1, {L"GKA_BEZEICHNUNGT"}, {}, {{L"GKA_BEARBEITUNGSBASIS", AT_Kid, 0, false}}, {}},
    {"component base 2", &Agent::CreateContainerDef_KomponentenBasis_V2, L"GLAS_KOMPONENTENBASIS", 2, {}, {L"INDEX_GKB_AKTIV_ASC"}, {}, {}},
    {"component base 1", &Agent::CreateContainerDef_KomponentenBasis_V1, L"GLAS_KOMPONENTENBASIS", 1, {L"GKB_BEZEICHNUNGT"}, {L"INDEX_GKB_AKTIV_ASC"}, {}, {}},
    {"supplier settings 4", &Agent::CreateContainerDef_LieferantenEinstellungen_V4, L"GLAS_LIEFERANTENEINSTELLUNGEN", 4, {L"GLE_SANDWICHZUSCHLAGART"}, {}, {}, {}},
    {"supplier settings 3", &Agent::CreateContainerDef_LieferantenEinstellungen_V3, L"GLAS_LIEFERANTENEINSTELLUNGEN", 3, kGle3, {}, {}, {}},
    {"supplier settings 2", &Agent::CreateContainerDef_LieferantenEinstellungen_V2, L"GLAS_LIEFERANTENEINSTELLUNGEN", 2, kGle2, {}, {}, {}},
    {"supplier settings 1", &Agent::CreateContainerDef_LieferantenEinstellungen_V1, L"GLAS_LIEFERANTENEINSTELLUNGEN", 1, Plus(kGle2, {L"GLE_KOMPONENTENZUSCHLAGART"}), {}, {}, {}},
    {"supplier 1", &Agent::CreateContainerDef_Lieferant_V1, L"GLAS_LIEFERANT", 1, {L"GLI_BEZEICHNUNGT"}, {}, {}, {}},
    {"spacer mapping 1", &Agent::CreateContainerDef_MappingAbstandhalter_V1, L"GLAS_MAPPING_ABSTANDHALTER", 1, {L"MAH_RANDPROFILBEZ", L"MAH_BEMERKUNG"}, {}, {}, {}},
    {"profile colour mapping 2", &Agent::CreateContainerDef_MappingProfilFarbe_V2, L"GLAS_MAPPING_PROFILFARBE", 2, {L"MPF_PROFILFARBE_INNEN", L"MPF_PROFILFARBE_AUSSEN"}, {}, {}, {}},
    {"special glass mapping 2", &Agent::CreateContainerDef_MappingSonderglas_V2, L"GLAS_MAPPING_SONDERGLAS", 2, {L"MSO_STDVERWENDUNG"}, {}, {}, {}},
    {"special glass mapping 1", &Agent::CreateContainerDef_MappingSonderglas_V1, L"GLAS_MAPPING_SONDERGLAS", 1, {L"MSO_STDVERWENDUNG", L"MSO_SONDERGLASBEZ", L"MSO_BEMERKUNG"}, {}, {}, {}},
    {"bar mapping 2", &Agent::CreateContainerDef_MappingSprosse_V2, L"GLAS_MAPPING_SPROSSE", 2, {L"MPF_SPROSSENFARBE_INNEN", L"MPF_SPROSSENFARBE_AUSSEN"}, {}, {}, {}},
    {"bar mapping 1", &Agent::CreateContainerDef_MappingSprosse_V1, L"GLAS_MAPPING_SPROSSE", 1, {L"MPF_SPROSSENFARBE_INNEN", L"MPF_SPROSSENFARBE_AUSSEN", L"MSP_SPROSSENNRBEZ", L"MSP_BEMERKUNG"}, {}, {}, {}},
    {"standard glass mapping 4", &Agent::CreateContainerDef_MappingStandardglas_V4, L"GLAS_MAPPING_STANDARDGLAS", 4, {L"MST_STANDARDGLAS_HEX"}, {}, {}, {}},
    {"standard glass mapping 2", &Agent::CreateContainerDef_MappingStandardglas_V2, L"GLAS_MAPPING_STANDARDGLAS", 2, kMst2, {}, {}, {}},
    {"standard glass mapping 1", &Agent::CreateContainerDef_MappingStandardglas_V1, L"GLAS_MAPPING_STANDARDGLAS", 1, Plus(kMst2, {L"MST_GLASPRODUKT_CHANGED"}), {}, {}, {}},
    {"price group 1", &Agent::CreateContainerDef_Preisgruppe_V1, L"GLAS_PREISGRUPPE", 1, {L"GPG_BEZEICHNUNGT"}, {}, {}, {}},
    {"product rule 1", &Agent::CreateContainerDef_ProduktRegel_V1, L"GLAS_PRODUKTREGEL", 1, {L"GPR_BEZEICHNUNGT"}, {}, {}, {}},
    {"discount group 1", &Agent::CreateContainerDef_Rabattgruppe_V1, L"GLAS_RABATTGRUPPE", 1, {L"GRG_BEZEICHNUNGT"}, {}, {}, {}},
    {"edge colouring 3", &Agent::CreateContainerDef_Randeinfaerbung_V3, L"GLAS_RANDEINFAERBUNGEN", 3, {L"GRE_PREISBEZUG"}, {}, {}, {}},
    {"edge colouring 2", &Agent::CreateContainerDef_Randeinfaerbung_V2, L"GLAS_RANDEINFAERBUNGEN", 2, {}, {}, {}, {}, &kRandeinfaerbungen2},
    {"edge colouring 1", &Agent::CreateContainerDef_Randeinfaerbung_V1, L"GLAS_RANDEINFAERBUNGEN", 1, {L"GRE_BEZEICHNUNGT"}, {}, {}, {}, &kRandeinfaerbungen2},
    {"seal 4", &Agent::CreateContainerDef_SekundaerDichtung_V4, L"GLAS_SEKUNDAERDICHTUNG", 4, kGsd4, {}, {}, {}},
    {"seal 3", &Agent::CreateContainerDef_SekundaerDichtung_V3, L"GLAS_SEKUNDAERDICHTUNG", 3, kGsd3, {}, {}, {}},
    {"seal 2", &Agent::CreateContainerDef_SekundaerDichtung_V2, L"GLAS_SEKUNDAERDICHTUNG", 2, kGsd2, {}, {}, {}},
    {"seal 1", &Agent::CreateContainerDef_SekundaerDichtung_V1, L"GLAS_SEKUNDAERDICHTUNG", 1, Plus(kGsd2, {L"GSD_IDSTANDARDZUSCHLAG"}), {}, {}, {}},
    {"laminate 1", &Agent::CreateContainerDef_Verbundstoff_V1, L"GLAS_VERBUNDSTOFF", 1, {L"GVS_BEZEICHNUNGT"}, {}, {}, {}},
};
// clang-format on

inline bool Lacks(const Names& lacking, const std::wstring& name) {
  // Compares whole names, and an empty list lacks nothing. A name that matches no column or index
  // raises no error; it simply removes nothing, and the column it was meant for stays in the
  // expected layout.
  return std::find(lacking.begin(), lacking.end(), name) != lacking.end();
}

// Gives the layout that a case subtracts from, as a copy the caller may keep.
inline Layout Starting(const Case& c) {
  // Taken first, so for such a case the table's golden is not looked up at all.
  if (c.whole != nullptr) return *c.whole;
  const Golden& g = upgrade_golden::CurrentGolden(c.table);
  Layout layout;
  // The width of a column that is not a string is set to 0 whatever the golden says, as Actual
  // does with the definition's width. Without that, a width that means nothing for the type could
  // make equal columns differ.
  for (const GoldenColumn& col : g.columns)
    layout.columns.push_back({col.name, col.type, col.type == AT_String ? col.width : 0, col.allowsNull});
  for (const GoldenIndex& index : g.indexes) layout.indexes.push_back({index.name, index.column});
  return layout;
}

// Derives the layout in a fixed order: filter the starting columns, append the dropped ones, then
// the same for the indexes. For "base price 2" the column L"GGE_GROESSENZUSCHLAG_BERECHNUNG" goes
// and L"GGE_KURZBEZ_HEX" is put at the end; L"INDEX_GGE_AKTIV_ASC" goes and
// L"INDEX_GGE_KURZBEZ_HEX_ASC" is put at the end.
inline Layout Expected(const Case& c) {
  const Layout start = Starting(c);
  Layout layout;
  // The columns that stay keep their relative order, which the comparison by position relies on.
  for (const Column& col : start.columns) {
    if (!Lacks(c.lacksColumns, col.name)) layout.columns.push_back(col);
  }
  layout.columns.insert(layout.columns.end(), c.appended.begin(), c.appended.end());
  // Indexes are filtered by their own list only. Removing a column does not remove an index on it,
  // so a case must name both, as "time filter 1" does with L"GZF_KURZBEZ" and
  // L"INDEX_GZF_KURZBEZ_ASC".
  for (const Index& index : start.indexes) {
    if (!Lacks(c.lacksIndexes, index.name)) layout.indexes.push_back(index);
  }
  // Added indexes follow all that stay, so an agent function that adds one earlier would not
  // match.
  layout.indexes.insert(layout.indexes.end(), c.addedIndexes.begin(), c.addedIndexes.end());
  return layout;
}

// Reads a definition into the same form that Expected gives, so the two can be compared field by
// field. It only reads the definition; whoever had it made still has to deal with its lifetime.
inline Layout Actual(const V_DataContainerDef& def) {
  Layout layout;
  for (int i = 0; i < def.GetSize(); ++i) {
    const V_ColumnDef* col = def.GetColDef(i);
    // The names are copied into strings of their own, so the layout stays valid after the
    // definition is gone.
    layout.columns.push_back({std::wstring(col->GetColName().view()), col->GetType(),
                              col->GetType() == AT_String ? col->GetWidth() : 0, col->AllowsNull()});
  }
  const V_IndexDefList& indexes = def.GetIndizes();
  for (int i = 0; i < indexes.GetAnzahl(); ++i) {
    // The list gives names by position and definitions by name, so each index takes two lookups.
    // The result keeps the order of the positions, which must agree with the order in Expected.
    const V_IndexDef* index = indexes.GetIndexDefByName(indexes.GetIndexName(i));
    layout.indexes.push_back({std::wstring(index->GetIndexName().view()), std::wstring(index->GetColName().view())});
  }
  return layout;
}

// The layout of a table at a version: the golden at the class's version, else the case of that version.
inline Layout LayoutAt(const std::wstring& table, int version) {
  // An unknown table throws here already, before the version is looked at.
  const Golden& g = upgrade_golden::CurrentGolden(table);
  // The current version comes from the golden and not from kCases, which holds older versions
  // only. When a class gets a new version, the former one is no longer answered here and needs a
  // case of its own, and the older cases of that table must name what the new step added.
  if (version == g.tableVersion) {
    Layout layout;
    // Sets widths to 0 in the same way as Starting, so a current layout and a derived one can be
    // compared with each other.
    for (const GoldenColumn& col : g.columns)
      layout.columns.push_back({col.name, col.type, col.type == AT_String ? col.width : 0, col.allowsNull});
    for (const GoldenIndex& index : g.indexes) layout.indexes.push_back({index.name, index.column});
    return layout;
  }
  // Table and version must both match, and the first such case is taken. For L"GLAS_GASFUELLUNG"
  // at version 1 that is "gas 1", so the answer is the golden without L"GGF_IDPREISGRUPPE" and
  // L"GGF_BEZEICHNUNGT".
  for (const Case& c : kCases) {
    if (table == c.table && c.version == version) return Expected(c);
  }
  // Reached for a version newer than the golden's and for an older one without a case, for example
  // version 3 of L"GLAS_MAPPING_STANDARDGLAS". The exception keeps a test from comparing against
  // an empty layout.
  throw std::out_of_range("no layout of that version");
}

// Keeps the order of the layout, so columns a case appended come last: for product version 2 the
// list ends with the four class name columns. Types, widths and null settings are left out.
inline std::vector<std::string> ColumnNames(const Layout& layout) {
  std::vector<std::string> names;
  for (const Column& c : layout.columns) names.push_back(Utf8(c.name));
  return names;
}

}  // namespace upgrade_layouts
