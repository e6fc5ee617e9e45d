// The catalogue of the data supplier's getters: every getter with the class number it asks the
// reload agent about, its key kind, the probe columns its key fills, the PaneCore class it answers,
// and whether it is part of this build. GetGlasProduktListe is a second name of
// GetGlasProduktByAufbau.
#pragma once

#include <array>

// The kind tells how column1 and column2 of a getter are to be read, so the two columns of a row
// must fit its kind in meaning and in order.
enum class V_GlasKeyKind {
  // Column1 is "kid" and column2 stays null in these rows, for the one id identifies the object.
  Kid,               // the kid
  // The supplier's id column comes first and the short name second, as in GGL_IDLIEFERANT and
  // GGL_KURZBEZ for GetGlasByKurzBez.
  LieferantKurzBez,  // supplier id and short name
  // Used where the key has no supplier part: for the standard product and for the supplier itself.
  // Column2 is null.
  KurzBez,           // the short name alone
  // Several kinds share one table here, such as the GKB_ base tables, so the short name is joined
  // by the class name column. GetSprossenBasisByKurzBez and GetDichtungBasisByKurzBez have the
  // same two columns and differ in the class they answer.
  KindKurzBez,       // the short name and the kind's class name
  // Serves the three getters that ask for one particular product class. GetGlasProdukt reaches the
  // same table with the kid alone and answers the general V_GlasProdukt.
  KindKid,           // the kid and the kind's class name
  // The second column is the id of the base entry, for example GAH_IDABSTHALTERBASIS for
  // GetAbstandshalterByIds. The supplier's id stands first, as it does with the short names.
  LieferantBase,     // supplier id and a base id
  // The three rows of this kind are mapping getters, each with its number column in column1 and
  // null in column2.
  Number,            // one Int32 column
  // Both texts together form the key: for GetMappingSonderglas these are MSO_GLASPREISLISTE and
  // MSO_SONDERGLAS.
  TwoTexts,          // two text columns
  // The columns follow no common pattern here. GetDruckTextaufbau has the kid and GDT_SYSTEM,
  // GetTextWiderstandsklasse the kid alone, and GetGlasProduktByAufbau none, so code that handles
  // this kind must be ready for null in both columns.
  Special,           // a getter of its own
};

// A plain aggregate of literals and numbers, which lets the catalogue be a compile-time constant.
// The rows are initialised by position, so a new field in the middle shifts the values of all 67
// rows.
struct V_GlasSupplierGetter {
  const wchar_t* name;
  // Getters that read the same table share a number: 8 stands at all the base getters, 20 at all
  // those of the product. GetGlasUserZeitFilterListe is the one row with 0.
  int classNr;  // 0: no change check
  V_GlasKeyKind keyKind;
  // May be null. Two rows have no probe column at all, GetGlasProduktByAufbau and
  // GetGlasUserZeitFilterListe, so test the pointer before building a text from it.
  const wchar_t* column1;  // the probe columns its key fills ("kid" for the kid)
  // Null when the key fills one column or none; it is not set in a row whose column1 is null.
  const wchar_t* column2;
  // The class may be more general than what the getter's name suggests, and two getters may share
  // it: GetDichtungBasis and GetDichtungBasis2 both answer V_GlasDichtungBasis.
  const wchar_t* answer;  // the PaneCore class of the answer
  // True in each row of the table below.
  bool built;
};

// The size is written out and must be changed together with the rows. One row too many does not
// compile, but one too few does: the array then ends in an entry with a null name and class number
// 0, which a loop over the names would trip on. The outer braces belong to std::array, the inner
// ones to the array it holds. Being inline, the table is one object for all sources that include
// it.
inline constexpr std::array<V_GlasSupplierGetter, 67> kGlasSupplierGetters = {{
    {L"GetAbstandshalter", 14, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasAbstandshalter", true},
    {L"GetAbstandshalterByKurzBez", 14, V_GlasKeyKind::LieferantKurzBez, L"GAH_IDLIEFERANT", L"GAH_KURZBEZ",
     L"V_GlasAbstandshalter", true},
    {L"GetAbstandshalterByIds", 14, V_GlasKeyKind::LieferantBase, L"GAH_IDLIEFERANT", L"GAH_IDABSTHALTERBASIS",
     L"V_GlasAbstandshalter", true},
    {L"GetBeschichtung", 7, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasBeschichtung", true},
    {L"GetBeschichtungByKurzBez", 7, V_GlasKeyKind::LieferantKurzBez, L"GBS_IDLIEFERANT", L"GBS_KURZBEZ",
     L"V_GlasBeschichtung", true},
    {L"GetDichtungAusfBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasDichtungAusfBasis", true},
    {L"GetDichtungAusfBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasDichtungAusfBasis", true},
    {L"GetGasartBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGasartBasis", true},
    {L"GetOrnamentBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasOrnamentBasis", true},
    {L"GetDichtungBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasDichtungBasis", true},
    {L"GetDichtungBasis2", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasDichtungBasis", true},
    {L"GetDichtungBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasDichtungBasis", true},
    {L"GetSprossenBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasSprossenBasis", true},
    {L"GetSprossenBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasSprossenBasis", true},
    {L"GetSprossenParamBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasSprossenParamBasis", true},
    {L"GetSprossenParamBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasSprossenParamBasis", true},
    {L"GetAbstandshalterBasis", 8, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasAbstandshalterBasis", true},
    {L"GetAbstandshalterBasisByKurzBez", 8, V_GlasKeyKind::KindKurzBez, L"GKB_KURZBEZ", L"GKB_CLASSNAME",
     L"V_GlasAbstandshalterBasis", true},
    {L"GetGlasFarbe", 3, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGlasFarbe", true},
    {L"GetProfilFarbe", 3, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasProfilFarbe", true},
    {L"GetProfilFarbeByKurzBez", 3, V_GlasKeyKind::KindKurzBez, L"GFB_KURZBEZ", L"GFB_CLASSNAME", L"V_GlasProfilFarbe",
     true},
    {L"GetDruckTextaufbau", 30, V_GlasKeyKind::Special, L"kid", L"GDT_SYSTEM", L"V_GlasDruckTextaufbau", true},
    {L"GetGasFuellung", 9, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGasFuellung", true},
    {L"GetGasFuellungByKurzBez", 9, V_GlasKeyKind::LieferantKurzBez, L"GGF_IDLIEFERANT", L"GGF_KURZBEZ",
     L"V_GlasGasFuellung", true},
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
    {L"GetGlasStufenVerbund", 17, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGlasStufenVerbund", true},
    {L"GetGlasStufenVerbundByKurzBez", 17, V_GlasKeyKind::LieferantKurzBez, L"GSF_IDLIEFERANT", L"GSF_KURZBEZ",
     L"V_GlasGlasStufenVerbund", true},
    {L"GetGlasUserZeitFilterListe", 0, V_GlasKeyKind::Special, nullptr, nullptr, L"V_GlasBO_GlasUserZeitFilterListe",
     true},
    {L"GetGlasUserZeitTabelle", 23, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasUserZeitTabelle", true},
    {L"GetGlas", 13, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGlas", true},
    {L"GetGlasByKurzBez", 13, V_GlasKeyKind::LieferantKurzBez, L"GGL_IDLIEFERANT", L"GGL_KURZBEZ", L"V_GlasGlas",
     true},
    {L"GetGrundPreisErmittlung", 11, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasGrundPreisErmittlung", true},
    {L"GetGrundPreisErmittlungByKurzBez", 11, V_GlasKeyKind::LieferantKurzBez, L"GGE_IDLIEFERANT", L"GGE_KURZBEZ",
     L"V_GlasGrundPreisErmittlung", true},
    {L"GetInSprosse", 31, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasInSprosse", true},
    {L"GetInSprosseByKurzBez", 31, V_GlasKeyKind::LieferantKurzBez, L"GSP_IDLIEFERANT", L"GSP_KURZBEZ",
     L"V_GlasInSprosse", true},
    {L"GetInSprosseByIds", 31, V_GlasKeyKind::LieferantBase, L"GSP_IDLIEFERANT", L"GSP_IDSPROSSENBASIS",
     L"V_GlasInSprosse", true},
    {L"GetKantenbearbeitungen", 15, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasKantenbearbeitungen", true},
    {L"GetKantenbearbeitungenByKurzBez", 15, V_GlasKeyKind::LieferantKurzBez, L"GKA_IDLIEFERANT", L"GKA_KURZBEZ",
     L"V_GlasKantenbearbeitungen", true},
    {L"GetLieferant", 2, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasLieferant", true},
    {L"GetLieferantByKurzBez", 2, V_GlasKeyKind::KurzBez, L"GLI_KURZBEZ", nullptr, L"V_GlasLieferant", true},
    {L"GetLieferantenEinstellungen", 12, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasLieferantenEinstellungen", true},
    {L"GetLieferantenEinstellungenByLieferant", 12, V_GlasKeyKind::Special, L"GLE_IDLIEFERANT", nullptr,
     L"V_GlasLieferantenEinstellungen", true},
    {L"GetMappingAbstandhalter", 28, V_GlasKeyKind::Number, L"MAH_RANDVERBUNDPROFIL", nullptr,
     L"V_GlasMapping_Abstandhalter", true},
    {L"GetMappingProfilFarbe", 33, V_GlasKeyKind::Number, L"MPF_RANDPROFILFARBE", nullptr, L"V_GlasMapping_ProfilFarbe",
     true},
    {L"GetMappingSonderglas", 27, V_GlasKeyKind::TwoTexts, L"MSO_GLASPREISLISTE", L"MSO_SONDERGLAS",
     L"V_GlasMapping_Sonderglas", true},
    {L"GetMappingSprosse", 29, V_GlasKeyKind::Number, L"MSP_SPROSSENNUMMER", nullptr, L"V_GlasMapping_Sprosse", true},
    {L"GetMappingStandardglas", 26, V_GlasKeyKind::TwoTexts, L"MST_GLASPREISLISTE", L"MST_STANDARDGLAS_HEX",
     L"V_GlasMapping_Standardglas", true},
    {L"GetPreisgruppe", 6, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasPreisgruppe", true},
    {L"GetPreisgruppeByKurzBez", 6, V_GlasKeyKind::LieferantKurzBez, L"GPG_IDLIEFERANT", L"GPG_KURZBEZ",
     L"V_GlasPreisgruppe", true},
    {L"GetProduktRegel", 24, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasProduktRegel", true},
    {L"GetRabattgruppe", 5, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasRabattgruppe", true},
    {L"GetRabattgruppeByKurzBez", 5, V_GlasKeyKind::LieferantKurzBez, L"GRG_IDLIEFERANT", L"GRG_KURZBEZ",
     L"V_GlasRabattgruppe", true},
    {L"GetRandeinfaerbungen", 16, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasRandeinfaerbungen", true},
    {L"GetRandeinfaerbungenByKurzBez", 16, V_GlasKeyKind::LieferantKurzBez, L"GRE_IDLIEFERANT", L"GRE_KURZBEZ",
     L"V_GlasRandeinfaerbungen", true},
    {L"GetSekundaerDichtung", 10, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasSekundaerDichtung", true},
    {L"GetSekundaerDichtungByKurzBez", 10, V_GlasKeyKind::LieferantKurzBez, L"GSD_IDLIEFERANT", L"GSD_KURZBEZ",
     L"V_GlasSekundaerDichtung", true},
    {L"GetSekundaerDichtungByIds", 10, V_GlasKeyKind::LieferantBase, L"GSD_IDLIEFERANT", L"GSD_IDDICHTUNGBASIS",
     L"V_GlasSekundaerDichtung", true},
    {L"GetTextWiderstandsklasse", 34, V_GlasKeyKind::Special, L"kid", nullptr, L"V_GlasTextWiderstandsklasse", true},
    {L"GetVerbundstoff", 4, V_GlasKeyKind::Kid, L"kid", nullptr, L"V_GlasVerbundstoff", true},
    {L"GetVerbundstoffByKurzBez", 4, V_GlasKeyKind::LieferantKurzBez, L"GVS_IDLIEFERANT", L"GVS_KURZBEZ",
     L"V_GlasVerbundstoff", true},
}};
