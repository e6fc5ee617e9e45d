// The layouts glass tables had at older table versions, for the schema steps that change a table
// from such a version: one table of undo changes, walked down from the class's current definition.
#pragma once

#include "dbl/VDataContainerDef.h"
#include "fnd/VLStringW.h"

namespace V_GlasUpgradeHistory {

// A new definition of `table` at `version` (the caller owns it), or null when no such version of
// that table is known (or the table's class is not part of this build).
V_DataContainerDef* CreateDefinition(const V_LStringW& table, int version);

}  // namespace V_GlasUpgradeHistory

// The agent's definition functions, CreateContainerDef_<class word>_V<version>: one per older
// version, each a new definition owned by the caller.
#define V_GLAS_UPGRADE_DEFINITION(word, table, n)                 \
  static V_DataContainerDef* CreateContainerDef_##word##_V##n() { \
    return V_GlasUpgradeHistory::CreateDefinition(L##table, n);   \
  }

// Expands to one static function per line: (Glas, "GLAS_GLAS", 2) becomes
// CreateContainerDef_Glas_V2(), which asks for L"GLAS_GLAS" at version 2. The table is written as
// a narrow literal because the macro pastes the L in front. The word only forms the function name
// and may differ from the table, as Kantenbearbeitung does from GLAS_KANTENBEARBEITUNGEN. Each
// pair here has its row in kHistory; a pair without one would still compile, but its function
// would return null at run time. Version 3 of GLAS_MAPPING_STANDARDGLAS is absent for that reason.
#define V_GLAS_UPGRADE_DEFINITIONS                                                        \
  V_GLAS_UPGRADE_DEFINITION(Abstandshalter, "GLAS_ABSTANDSHALTER", 3)                     \
  V_GLAS_UPGRADE_DEFINITION(Abstandshalter, "GLAS_ABSTANDSHALTER", 2)                     \
  V_GLAS_UPGRADE_DEFINITION(Abstandshalter, "GLAS_ABSTANDSHALTER", 1)                     \
  V_GLAS_UPGRADE_DEFINITION(Beschichtung, "GLAS_BESCHICHTUNG", 1)                         \
  V_GLAS_UPGRADE_DEFINITION(FarbBasis, "GLAS_FARBBASIS", 2)                               \
  V_GLAS_UPGRADE_DEFINITION(FarbBasis, "GLAS_FARBBASIS", 1)                               \
  V_GLAS_UPGRADE_DEFINITION(GasFuellung, "GLAS_GASFUELLUNG", 2)                           \
  V_GLAS_UPGRADE_DEFINITION(GasFuellung, "GLAS_GASFUELLUNG", 1)                           \
  V_GLAS_UPGRADE_DEFINITION(Glas, "GLAS_GLAS", 3)                                         \
  V_GLAS_UPGRADE_DEFINITION(Glas, "GLAS_GLAS", 2)                                         \
  V_GLAS_UPGRADE_DEFINITION(Glas, "GLAS_GLAS", 1)                                         \
  V_GLAS_UPGRADE_DEFINITION(GlasProdukt, "GLAS_GLASPRODUKT", 9)                           \
  V_GLAS_UPGRADE_DEFINITION(GlasProdukt, "GLAS_GLASPRODUKT", 8)                           \
  V_GLAS_UPGRADE_DEFINITION(GlasProdukt, "GLAS_GLASPRODUKT", 7)                           \
  V_GLAS_UPGRADE_DEFINITION(GlasProdukt, "GLAS_GLASPRODUKT", 6)                           \
  V_GLAS_UPGRADE_DEFINITION(GlasProdukt, "GLAS_GLASPRODUKT", 5)                           \
  V_GLAS_UPGRADE_DEFINITION(GlasProdukt, "GLAS_GLASPRODUKT", 4)                           \
  V_GLAS_UPGRADE_DEFINITION(GlasProdukt, "GLAS_GLASPRODUKT", 3)                           \
  V_GLAS_UPGRADE_DEFINITION(GlasProdukt, "GLAS_GLASPRODUKT", 2)                           \
  V_GLAS_UPGRADE_DEFINITION(GlasProdukt, "GLAS_GLASPRODUKT", 1)                           \
  V_GLAS_UPGRADE_DEFINITION(GlasStandardProdukt, "GLAS_GLASUSERPRODUKT", 1)               \
  V_GLAS_UPGRADE_DEFINITION(GlasStufenVerbund, "GLAS_GLASSTUFENVERBUND", 3)               \
  V_GLAS_UPGRADE_DEFINITION(GlasStufenVerbund, "GLAS_GLASSTUFENVERBUND", 2)               \
  V_GLAS_UPGRADE_DEFINITION(GlasStufenVerbund, "GLAS_GLASSTUFENVERBUND", 1)               \
  V_GLAS_UPGRADE_DEFINITION(GlasUserZeitFilter, "GLAS_USERZEITFILTER", 2)                 \
  V_GLAS_UPGRADE_DEFINITION(GlasUserZeitFilter, "GLAS_USERZEITFILTER", 1)                 \
  V_GLAS_UPGRADE_DEFINITION(GlasUserZeitTabelle, "GLAS_USERZEITTABELLE", 1)               \
  V_GLAS_UPGRADE_DEFINITION(GrundPreisErmittlung, "GLAS_GRUNDPREISERMITTLUNG", 4)         \
  V_GLAS_UPGRADE_DEFINITION(GrundPreisErmittlung, "GLAS_GRUNDPREISERMITTLUNG", 3)         \
  V_GLAS_UPGRADE_DEFINITION(GrundPreisErmittlung, "GLAS_GRUNDPREISERMITTLUNG", 2)         \
  V_GLAS_UPGRADE_DEFINITION(GrundPreisErmittlung, "GLAS_GRUNDPREISERMITTLUNG", 1)         \
  V_GLAS_UPGRADE_DEFINITION(InSprosse, "GLAS_INSPROSSE", 1)                               \
  V_GLAS_UPGRADE_DEFINITION(Kantenbearbeitung, "GLAS_KANTENBEARBEITUNGEN", 2)             \
  V_GLAS_UPGRADE_DEFINITION(Kantenbearbeitung, "GLAS_KANTENBEARBEITUNGEN", 1)             \
  V_GLAS_UPGRADE_DEFINITION(KomponentenBasis, "GLAS_KOMPONENTENBASIS", 2)                 \
  V_GLAS_UPGRADE_DEFINITION(KomponentenBasis, "GLAS_KOMPONENTENBASIS", 1)                 \
  V_GLAS_UPGRADE_DEFINITION(LieferantenEinstellungen, "GLAS_LIEFERANTENEINSTELLUNGEN", 4) \
  V_GLAS_UPGRADE_DEFINITION(LieferantenEinstellungen, "GLAS_LIEFERANTENEINSTELLUNGEN", 3) \
  V_GLAS_UPGRADE_DEFINITION(LieferantenEinstellungen, "GLAS_LIEFERANTENEINSTELLUNGEN", 2) \
  V_GLAS_UPGRADE_DEFINITION(LieferantenEinstellungen, "GLAS_LIEFERANTENEINSTELLUNGEN", 1) \
  V_GLAS_UPGRADE_DEFINITION(Lieferant, "GLAS_LIEFERANT", 1)                               \
  V_GLAS_UPGRADE_DEFINITION(MappingAbstandhalter, "GLAS_MAPPING_ABSTANDHALTER", 1)        \
  V_GLAS_UPGRADE_DEFINITION(MappingProfilFarbe, "GLAS_MAPPING_PROFILFARBE", 2)            \
  V_GLAS_UPGRADE_DEFINITION(MappingSonderglas, "GLAS_MAPPING_SONDERGLAS", 2)              \
  V_GLAS_UPGRADE_DEFINITION(MappingSonderglas, "GLAS_MAPPING_SONDERGLAS", 1)              \
  V_GLAS_UPGRADE_DEFINITION(MappingSprosse, "GLAS_MAPPING_SPROSSE", 2)                    \
  V_GLAS_UPGRADE_DEFINITION(MappingSprosse, "GLAS_MAPPING_SPROSSE", 1)                    \
  V_GLAS_UPGRADE_DEFINITION(MappingStandardglas, "GLAS_MAPPING_STANDARDGLAS", 4)          \
  V_GLAS_UPGRADE_DEFINITION(MappingStandardglas, "GLAS_MAPPING_STANDARDGLAS", 2)          \
  V_GLAS_UPGRADE_DEFINITION(MappingStandardglas, "GLAS_MAPPING_STANDARDGLAS", 1)          \
  V_GLAS_UPGRADE_DEFINITION(Preisgruppe, "GLAS_PREISGRUPPE", 1)                           \
  V_GLAS_UPGRADE_DEFINITION(ProduktRegel, "GLAS_PRODUKTREGEL", 1)                         \
  V_GLAS_UPGRADE_DEFINITION(Rabattgruppe, "GLAS_RABATTGRUPPE", 1)                         \
  V_GLAS_UPGRADE_DEFINITION(Randeinfaerbung, "GLAS_RANDEINFAERBUNGEN", 3)                 \
  V_GLAS_UPGRADE_DEFINITION(Randeinfaerbung, "GLAS_RANDEINFAERBUNGEN", 2)                 \
  V_GLAS_UPGRADE_DEFINITION(Randeinfaerbung, "GLAS_RANDEINFAERBUNGEN", 1)                 \
  V_GLAS_UPGRADE_DEFINITION(SekundaerDichtung, "GLAS_SEKUNDAERDICHTUNG", 4)               \
  V_GLAS_UPGRADE_DEFINITION(SekundaerDichtung, "GLAS_SEKUNDAERDICHTUNG", 3)               \
  V_GLAS_UPGRADE_DEFINITION(SekundaerDichtung, "GLAS_SEKUNDAERDICHTUNG", 2)               \
  V_GLAS_UPGRADE_DEFINITION(SekundaerDichtung, "GLAS_SEKUNDAERDICHTUNG", 1)               \
  V_GLAS_UPGRADE_DEFINITION(Verbundstoff, "GLAS_VERBUNDSTOFF", 1)
