// The class numbers whose GLAS_* tables the reload agent watches, with their tables and business
// objects, and the order in which the full check visits them. No other class number has a table.
#pragma once

#include <array>

struct V_GlasReloadTable {
  int classNr;
  const wchar_t* tableName;
  const wchar_t* boClass;  // the business-object class of the table
};

// In the order of the agent's change flags.
inline constexpr std::array<V_GlasReloadTable, 30> kGlasReloadTables = {{
    {2, L"GLAS_LIEFERANT", L"V_GlasBoLieferant"},
    {3, L"GLAS_FARBBASIS", L"V_GlasBO_FarbBasis"},
    {4, L"GLAS_VERBUNDSTOFF", L"V_GlasBO_Verbundstoff"},
    {5, L"GLAS_RABATTGRUPPE", L"V_GlasBO_Rabattgruppe"},
    {6, L"GLAS_PREISGRUPPE", L"V_GlasBO_Preisgruppe"},
    {7, L"GLAS_BESCHICHTUNG", L"V_GlasBO_Beschichtung"},
    {8, L"GLAS_KOMPONENTENBASIS", L"V_GlasBO_KomponentenBasis"},
    {9, L"GLAS_GASFUELLUNG", L"V_GlasBO_GasFuellung"},
    {10, L"GLAS_SEKUNDAERDICHTUNG", L"V_GlasBO_SekundaerDichtung"},
    {11, L"GLAS_GRUNDPREISERMITTLUNG", L"V_GlasBO_GrundPreisErmittlung"},
    {12, L"GLAS_LIEFERANTENEINSTELLUNGEN", L"V_GlasBO_LieferantenEinstellungen"},
    {13, L"GLAS_GLAS", L"V_GlasBO_Glas"},
    {14, L"GLAS_ABSTANDSHALTER", L"V_GlasBO_Abstandshalter"},
    {15, L"GLAS_KANTENBEARBEITUNGEN", L"V_GlasBO_Kantenbearbeitungen"},
    {16, L"GLAS_RANDEINFAERBUNGEN", L"V_GlasBO_Randeinfaerbungen"},
    {17, L"GLAS_GLASSTUFENVERBUND", L"V_GlasBO_GlasStufenVerbund"},
    {31, L"GLAS_INSPROSSE", L"V_GlasBO_InSprosse"},
    {20, L"GLAS_GLASPRODUKT", L"V_GlasBO_GlasProdukt"},
    {22, L"GLAS_GLASUSERPRODUKT", L"V_GlasBO_GlasStandardProdukt"},
    {23, L"GLAS_USERZEITTABELLE", L"V_GlasBO_GlasUserZeitTabelle"},
    {24, L"GLAS_PRODUKTREGEL", L"V_GlasBO_ProduktRegel"},
    {25, L"GLAS_USERZEITFILTER", L"V_GlasBO_GlasUserZeitFilter"},
    {26, L"GLAS_MAPPING_STANDARDGLAS", L"V_GlasBO_MappingStandardglas"},
    {27, L"GLAS_MAPPING_SONDERGLAS", L"V_GlasBO_MappingSonderglas"},
    {28, L"GLAS_MAPPING_ABSTANDHALTER", L"V_GlasBO_MappingAbstandhalter"},
    {29, L"GLAS_MAPPING_SPROSSE", L"V_GlasBO_MappingSprosse"},
    {30, L"GLAS_DRUCKTEXTAUFBAU", L"V_GlasBO_DruckTextaufbau"},
    {32, L"GLAS_SONDERERLAUBNIS", L"V_GlasBO_Sondererlaubnis"},
    {33, L"GLAS_MAPPING_PROFILFARBE", L"V_GlasBO_MappingProfilFarbe"},
    {34, L"GLAS_SYSTEMEINSTELLUNG", L"V_GlasBO_SystemEinstellung"},
}};

// The order of the full check: the last table found changed in this order gives the last change time.
inline constexpr std::array<int, 30> kGlasReloadCheckOrder = {
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 31, 20, 22, 23, 24, 25, 26, 27, 28, 29, 33, 30, 32, 34};

// The index of the class number in kGlasReloadTables, or -1 for a number without a table.
constexpr int VGlasReloadTableIndex(int classNr) {
  for (std::size_t i = 0; i < kGlasReloadTables.size(); ++i) {
    if (kGlasReloadTables[i].classNr == classNr) return static_cast<int>(i);
  }
  return -1;
}
