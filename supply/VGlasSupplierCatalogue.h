// The catalogue of the data supplier's getters: every getter with the class number it asks the
// reload agent about, its key kind, the probe columns its key fills, the PaneCore class it answers,
// and whether it is part of this build. Getters of classes that are not built yet wait here; the
// issue that builds a class adds its getters to V_GlasDataSupplier (one line each, through Get) and
// marks them built. GetGlasProduktListe is a second name of GetGlasProduktByAufbau.
#pragma once

#include <array>

enum class V_GlasKeyKind {
  Kid,               // the kid
  LieferantKurzBez,  // supplier id and short name
  KurzBez,           // the short name alone
  KindKurzBez,       // the short name and the kind's class name
  KindKid,           // the kid and the kind's class name
  LieferantBase,     // supplier id and a base id
  Number,            // one Int32 column
  TwoTexts,          // two text columns
  Special,           // a getter of its own
};

struct V_GlasSupplierGetter {
  const wchar_t* name;
  int classNr;  // 0: no change check
  V_GlasKeyKind keyKind;
  const wchar_t* column1;  // the probe columns its key fills ("kid" for the kid)
  const wchar_t* column2;
  const wchar_t* answer;  // the PaneCore class of the answer
  bool built;
};

inline constexpr std::array<V_GlasSupplierGetter, 67> kGlasSupplierGetters = {{
    {L"GetAbstandshalter", 14, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasAbstandshalter", false},
    {L"GetAbstandshalterByKurzBez", 14, V_GlasKeyKind::LieferantKurzBez, L"GAH_IDLIEFERANT", L"GAH_KURZBEZ",
     L"V_GlasAbstandshalter", false},
    {L"GetAbstandshalterByIds", 14, V_GlasKeyKind::LieferantBase, L"GAH_IDLIEFERANT", L"GAH_IDABSTHALTERBASIS",
     L"V_GlasAbstandshalter", false},
    {L"GetBeschichtung", 7, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasBeschichtung", false},
    {L"GetBeschichtungByKurzBez", 7, V_GlasKeyKind::LieferantKurzBez, L"GBS_IDLIEFERANT", L"GBS_KURZBEZ",
     L"V_GlasBeschichtung", false},
    {L"GetDichtungAusfBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasDichtungAusfBasis", false},
    {L"GetDichtungAusfBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasDichtungAusfBasis", false},
    {L"GetGasartBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGasartBasis", false},
    {L"GetOrnamentBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasOrnamentBasis", false},
    {L"GetDichtungBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasDichtungBasis", false},
    {L"GetDichtungBasis2", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasDichtungBasis", false},
    {L"GetDichtungBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasDichtungBasis", false},
    {L"GetSprossenBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasSprossenBasis", false},
    {L"GetSprossenBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasSprossenBasis", false},
    {L"GetSprossenParamBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasSprossenParamBasis", false},
    {L"GetSprossenParamBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasSprossenParamBasis", false},
    {L"GetAbstandshalterBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasAbstandshalterBasis", false},
    {L"GetAbstandshalterBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasAbstandshalterBasis", false},
    {L"GetGlasFarbe", 3, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGlasFarbe", false},
    {L"GetProfilFarbe", 3, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasProfilFarbe", false},
    {L"GetProfilFarbeByKurzBez", 3, V_GlasKeyKind::KindKurzBez, L"GFB_KURZBEZ", L"GFB_CLASSNAME", L"V_GlasProfilFarbe",
     false},
    {L"GetDruckTextaufbau", 30, V_GlasKeyKind::Special, L"kid", L"GDT_SYSTEM", L"V_GlasDruckTextaufbau", true},
    {L"GetGasFuellung", 9, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGasFuellung", false},
    {L"GetGasFuellungByKurzBez", 9, V_GlasKeyKind::LieferantKurzBez, L"GGF_IDLIEFERANT", L"GGF_KURZBEZ",
     L"V_GlasGasFuellung", false},
    {L"GetGlasProdukt", 20, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasProdukt", true},
    {L"GetGlasProduktByKurzBez", 20, V_GlasKeyKind::LieferantKurzBez, L"GGP_IDLIEFERANT", L"GGP_KURZBEZ",
     L"V_GlasProdukt", true},
    {L"GetGlasProduktByAufbau", 20, V_GlasKeyKind::Special, nullptr, nullptr, L"V_GlasProdukt", true},
    {L"GetProduktVariante", 20, V_GlasKeyKind::KindKid, L"kid", L"GGP_CLASSNAME", L"V_GlasProduktVariante", true},
    {L"GetProduktVorlage", 20, V_GlasKeyKind::KindKid, L"kid", L"GGP_CLASSNAME", L"V_GlasProduktVorlage", true},
    {L"GetSandwichProdukt", 20, V_GlasKeyKind::KindKid, L"kid", L"GGP_CLASSNAME", L"V_SandwichProdukt", true},
    {L"GetGlasStandardProdukt", 22, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasStandardProdukt", true},
    {L"GetGlasStandardProduktByKurzBez", 22, V_GlasKeyKind::KurzBez, L"GUP_KURZBEZ", nullptr, L"V_GlasStandardProdukt",
     true},
    {L"GetGlasStufenVerbund", 17, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGlasStufenVerbund", false},
    {L"GetGlasStufenVerbundByKurzBez", 17, V_GlasKeyKind::LieferantKurzBez, L"GSF_IDLIEFERANT", L"GSF_KURZBEZ",
     L"V_GlasGlasStufenVerbund", false},
    {L"GetGlasUserZeitFilterListe", 0, V_GlasKeyKind::Special, nullptr, nullptr, L"V_GlasBO_GlasUserZeitFilterListe",
     false},
    {L"GetGlasUserZeitTabelle", 23, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasUserZeitTabelle", false},
    {L"GetGlas", 13, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGlas", false},
    {L"GetGlasByKurzBez", 13, V_GlasKeyKind::LieferantKurzBez, L"GGL_IDLIEFERANT", L"GGL_KURZBEZ", L"V_GlasGlas",
     false},
    {L"GetGrundPreisErmittlung", 11, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGrundPreisErmittlung", false},
    {L"GetGrundPreisErmittlungByKurzBez", 11, V_GlasKeyKind::LieferantKurzBez, L"GGE_IDLIEFERANT", L"GGE_KURZBEZ",
     L"V_GlasGrundPreisErmittlung", false},
    {L"GetInSprosse", 31, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasInSprosse", false},
    {L"GetInSprosseByKurzBez", 31, V_GlasKeyKind::LieferantKurzBez, L"GSP_IDLIEFERANT", L"GSP_KURZBEZ",
     L"V_GlasInSprosse", false},
    {L"GetInSprosseByIds", 31, V_GlasKeyKind::LieferantBase, L"GSP_IDLIEFERANT", L"GSP_IDSPROSSENBASIS",
     L"V_GlasInSprosse", false},
    {L"GetKantenbearbeitungen", 15, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasKantenbearbeitungen", false},
    {L"GetKantenbearbeitungenByKurzBez", 15, V_GlasKeyKind::LieferantKurzBez, L"GKA_IDLIEFERANT", L"GKA_KURZBEZ",
     L"V_GlasKantenbearbeitungen", false},
    {L"GetLieferant", 2, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasLieferant", true},
    {L"GetLieferantByKurzBez", 2, V_GlasKeyKind::KurzBez, L"GLI_KURZBEZ", nullptr, L"V_GlasLieferant", true},
    {L"GetLieferantenEinstellungen", 12, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasLieferantenEinstellungen", false},
    {L"GetLieferantenEinstellungenByLieferant", 12, V_GlasKeyKind::Special, L"GLE_IDLIEFERANT", nullptr,
     L"V_GlasLieferantenEinstellungen", false},
    {L"GetMappingAbstandhalter", 28, V_GlasKeyKind::Number, L"MAH_RANDVERBUNDPROFIL", nullptr,
     L"V_GlasMapping_Abstandhalter", false},
    {L"GetMappingProfilFarbe", 33, V_GlasKeyKind::Number, L"MPF_RANDPROFILFARBE", nullptr, L"V_GlasMapping_ProfilFarbe",
     false},
    {L"GetMappingSonderglas", 27, V_GlasKeyKind::TwoTexts, L"MSO_GLASPREISLISTE", L"MSO_SONDERGLAS",
     L"V_GlasMapping_Sonderglas", false},
    {L"GetMappingSprosse", 29, V_GlasKeyKind::Number, L"MSP_SPROSSENNUMMER", nullptr, L"V_GlasMapping_Sprosse", false},
    {L"GetMappingStandardglas", 26, V_GlasKeyKind::TwoTexts, L"MST_GLASPREISLISTE", L"MST_STANDARDGLAS_HEX",
     L"V_GlasMapping_Standardglas", false},
    {L"GetPreisgruppe", 6, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasPreisgruppe", false},
    {L"GetPreisgruppeByKurzBez", 6, V_GlasKeyKind::LieferantKurzBez, L"GPG_IDLIEFERANT", L"GPG_KURZBEZ",
     L"V_GlasPreisgruppe", false},
    {L"GetProduktRegel", 24, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasProduktRegel", true},
    {L"GetRabattgruppe", 5, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasRabattgruppe", false},
    {L"GetRabattgruppeByKurzBez", 5, V_GlasKeyKind::LieferantKurzBez, L"GRG_IDLIEFERANT", L"GRG_KURZBEZ",
     L"V_GlasRabattgruppe", false},
    {L"GetRandeinfaerbungen", 16, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasRandeinfaerbungen", false},
    {L"GetRandeinfaerbungenByKurzBez", 16, V_GlasKeyKind::LieferantKurzBez, L"GRE_IDLIEFERANT", L"GRE_KURZBEZ",
     L"V_GlasRandeinfaerbungen", false},
    {L"GetSekundaerDichtung", 10, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasSekundaerDichtung", false},
    {L"GetSekundaerDichtungByKurzBez", 10, V_GlasKeyKind::LieferantKurzBez, L"GSD_IDLIEFERANT", L"GSD_KURZBEZ",
     L"V_GlasSekundaerDichtung", false},
    {L"GetSekundaerDichtungByIds", 10, V_GlasKeyKind::LieferantBase, L"GSD_IDLIEFERANT", L"GSD_IDDICHTUNGBASIS",
     L"V_GlasSekundaerDichtung", false},
    {L"GetTextWiderstandsklasse", 34, V_GlasKeyKind::Special, L"kid", nullptr, L"V_GlasTextWiderstandsklasse", false},
    {L"GetVerbundstoff", 4, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasVerbundstoff", false},
    {L"GetVerbundstoffByKurzBez", 4, V_GlasKeyKind::LieferantKurzBez, L"GVS_IDLIEFERANT", L"GVS_KURZBEZ",
     L"V_GlasVerbundstoff", false},
}};
