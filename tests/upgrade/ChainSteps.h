// The upgrade steps in the order of their step tables, as a host runs them.
#pragma once

namespace upgrade_db {

// The schema steps in the order of the step table.
inline const wchar_t* const kSchemaChain[] = {
    L"Upgrade_glas_DBVersion2000_2001", L"Upgrade_glas_DBVersion2001_2002", L"Upgrade_glas_DBVersion2002_2003",
    L"Upgrade_glas_DBVersion2003_2004", L"Upgrade_glas_DBVersion2004_2005", L"Upgrade_glas_DBVersion2005_2006",
    L"Upgrade_glas_DBVersion2006_2007", L"Upgrade_glas_DBVersion2007_2008", L"Upgrade_glas_DBVersion2009_2010",
    L"Upgrade_glas_DBVersion2010_2011", L"Upgrade_glas_DBVersion2011_2012", L"Upgrade_glas_DBVersion2012_2013",
    L"Upgrade_glas_DBVersion2013_2014", L"Upgrade_glas_DBVersion2014_2015", L"Upgrade_glas_DBVersion2015_2016",
    L"Upgrade_glas_DBVersion2017_2018", L"Upgrade_glas_DBVersion2018_2019", L"Upgrade_glas_DBVersion2019_2020",
    L"Upgrade_glas_DBVersion2020_2021", L"Upgrade_glas_DBVersion2200_2201", L"Upgrade_glas_DBVersion2400_2401",
    L"Upgrade_glas_DBVersion2450_2451", L"Upgrade_glas_DBVersion2451_2452", L"Upgrade_glas_DBVersion2452_2453",
    L"Upgrade_glas_DBVersion2550_2551", L"Upgrade_glas_DBVersion2551_2552", L"Upgrade_glas_DBVersion2600_2601",
    L"Upgrade_glas_DBVersion3250_3251", L"Upgrade_glas_DBVersion3251_3252", L"Upgrade_glas_DBVersion3400_3401",
    L"Upgrade_glas_DBVersion3500_3501", L"Upgrade_glas_DBVersion3501_3502", L"Upgrade_glas_DBVersion3502_3503",
    L"Upgrade_glas_DBVersion3900_3901"};

// The data steps in the order of the step table.
inline const wchar_t* const kDataChain[] = {
    L"UpgradeData_CreateViews", L"UpgradeData_ProfilFarbBasis", L"UpgradeData_MappingSystemProfile",
    L"UpgradeData_PSIWertListe", L"UpgradeData_GlasProduktSZRData", L"UpgradeData_AbstHalterStandardFarbe",
    L"UpgradeData_InSprosseStandardFarbe", L"UpgradeData_SekDichtungStandardZuschlag",
    L"UpgradeData_GlasProduktSynchSZRData", L"UpgradeData_GlasProduktCreateProduktAufbau",
    L"UpgradeData_GlasMappingStdGlasCreateHexCode", L"UpgradeData_ProduktGruppenPfad",
    L"UpgradeData_GroessenZuschlagBerechnung", L"UpgradeData_GlasProduktDruckTextaufbau",
    L"UpgradeData_GlasUserZeitFilterFuellungsTyp"};

}  // namespace upgrade_db
