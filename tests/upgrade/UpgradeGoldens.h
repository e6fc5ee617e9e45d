// The current layouts of the 27 glass tables the upgrade changes, from the goldens of the
// business-object tests (written from the classes' documentation, never read from the classes).
#pragma once

#include <stdexcept>
#include <string>

#include "../bo/BoGolden.h"
#include "../bo/BoGoldenClasses3.h"
#include "../bo/BoGoldenComponents.h"
#include "../bo/BoGoldenComponents2Classes.h"
#include "../bo/BoGoldenMappingClasses.h"
#include "../bo/BoGoldenPricesOf.h"

namespace upgrade_golden {

// Ties a table's name to the function that answers its golden. The array below holds function
// addresses only, so filling it asks for no golden; that happens when CurrentGolden finds the row.
struct CurrentTable {
  const wchar_t* table;
  // The golden comes back by reference and CurrentGolden hands the same reference on, so the
  // function must answer an object that outlives the call.
  const Golden& (*golden)();
};

// In the order of the tables the historical layouts name.
inline const CurrentTable kCurrentTables[] = {
    {L"GLAS_ABSTANDSHALTER", &GoldenOf<V_GlasBO_Abstandshalter>},
    {L"GLAS_BESCHICHTUNG", &GoldenOf<V_GlasBO_Beschichtung>},
    {L"GLAS_FARBBASIS", &GoldenOf<V_GlasBO_FarbBasis>},
    {L"GLAS_GASFUELLUNG", &GoldenOf<V_GlasBO_GasFuellung>},
    {L"GLAS_GLAS", &GoldenOf<V_GlasBO_Glas>},
    {L"GLAS_GLASPRODUKT", &GoldenOf<V_GlasBO_GlasProdukt>},
    {L"GLAS_GLASUSERPRODUKT", &GoldenOf<V_GlasBO_GlasStandardProdukt>},
    {L"GLAS_GLASSTUFENVERBUND", &GoldenOf<V_GlasBO_GlasStufenVerbund>},
    {L"GLAS_USERZEITFILTER", &GoldenOf<V_GlasBO_GlasUserZeitFilter>},
    {L"GLAS_USERZEITTABELLE", &GoldenOf<V_GlasBO_GlasUserZeitTabelle>},
    {L"GLAS_GRUNDPREISERMITTLUNG", &GoldenOf<V_GlasBO_GrundPreisErmittlung>},
    {L"GLAS_INSPROSSE", &GoldenOf<V_GlasBO_InSprosse>},
    {L"GLAS_KANTENBEARBEITUNGEN", &GoldenOf<V_GlasBO_Kantenbearbeitungen>},
    {L"GLAS_KOMPONENTENBASIS", &GoldenOf<V_GlasBO_KomponentenBasis>},
    {L"GLAS_LIEFERANTENEINSTELLUNGEN", &GoldenOf<V_GlasBO_LieferantenEinstellungen>},
    {L"GLAS_LIEFERANT", &GoldenOf<V_GlasBoLieferant>},
    {L"GLAS_MAPPING_ABSTANDHALTER", &GoldenOf<V_GlasBO_MappingAbstandhalter>},
    {L"GLAS_MAPPING_PROFILFARBE", &GoldenOf<V_GlasBO_MappingProfilFarbe>},
    {L"GLAS_MAPPING_SONDERGLAS", &GoldenOf<V_GlasBO_MappingSonderglas>},
    {L"GLAS_MAPPING_SPROSSE", &GoldenOf<V_GlasBO_MappingSprosse>},
    {L"GLAS_MAPPING_STANDARDGLAS", &GoldenOf<V_GlasBO_MappingStandardglas>},
    {L"GLAS_PREISGRUPPE", &GoldenOf<V_GlasBO_Preisgruppe>},
    {L"GLAS_PRODUKTREGEL", &GoldenOf<V_GlasBO_ProduktRegel>},
    {L"GLAS_RABATTGRUPPE", &GoldenOf<V_GlasBO_Rabattgruppe>},
    {L"GLAS_RANDEINFAERBUNGEN", &GoldenOf<V_GlasBO_Randeinfaerbungen>},
    {L"GLAS_SEKUNDAERDICHTUNG", &GoldenOf<V_GlasBO_SekundaerDichtung>},
    {L"GLAS_VERBUNDSTOFF", &GoldenOf<V_GlasBO_Verbundstoff>},
};

// Searches from the top and compares the whole name, case included: L"GLAS_GLAS" does not stop at
// L"GLAS_GLASPRODUKT". The names in the array are distinct, so the order decides nothing here.
// Both Starting and LayoutAt get their goldens through this function, so a table that gains older
// versions in kCases needs a row above, unless its cases start from a layout written out whole and
// LayoutAt is not asked for it.
inline const Golden& CurrentGolden(const std::wstring& table) {
  for (const CurrentTable& t : kCurrentTables) {
    if (table == t.table) return t.golden();
  }
  // The answer is a reference, so there is no empty golden to give for an unknown name; the
  // exception ends the test instead.
  throw std::out_of_range("no golden of that table");
}

}  // namespace upgrade_golden
