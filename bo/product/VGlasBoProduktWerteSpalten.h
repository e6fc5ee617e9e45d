// V_GlasBoProduktWerteSpalten: the ten property columns and the eight technical-value columns that the
// product table GLAS_GLASPRODUKT and the product overview GLAS_GLASPRODUKTUEBERSICHT share, described
// once as two column groups, with their column-name statics. Both classes derive from it, so that
// each answers these statics and uses these groups.
//
// - Properties: each column holds the property's number (GetDB...); a null or 0 column reads as no,
//   any other number as yes.
// - Technical values: seven doubles and the resistance class, moved as they are.
#pragma once

#include "bo/core/VGlasBoDescription.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasTechnischeWerte.h"

class V_GlasBoProduktWerteSpalten {
 public:
  static V_LStringW GetColNameWaermeschutz() { return L"GGP_WAERMESCHUTZ"; }
  static V_LStringW GetColNameSonnenschutz() { return L"GGP_SONNENSCHUTZ"; }
  static V_LStringW GetColNameSelbstreinigend() { return L"GGP_SREINIGEND"; }
  static V_LStringW GetColNameEntspiegelt() { return L"GGP_ENTSPIEGELT"; }
  static V_LStringW GetColNameVerspiegelt() { return L"GGP_VERSPIEGELT"; }
  static V_LStringW GetColNameSchallschutz() { return L"GGP_SCHALLSCHUTZ"; }
  static V_LStringW GetColNameDurchwurfhemmend() { return L"GGP_DURCHWURFHEMMEND"; }
  static V_LStringW GetColNameDurchbruchhemmend() { return L"GGP_DURCHBRUCHHEMMEND"; }
  static V_LStringW GetColNameUeberkopfAusstattung() { return L"GGP_UEBERKOPFAUSSTATTUNG"; }
  static V_LStringW GetColNameStufenglasZulassung() { return L"GGP_STUFENGLASZULASSUNG"; }
  static V_LStringW GetColNameTech_UG_Wert() { return L"GGP_TECH_UG_WERT"; }
  static V_LStringW GetColNameTech_G_Wert() { return L"GGP_TECH_G_WERT"; }
  static V_LStringW GetColNameTech_TL_Wert() { return L"GGP_TECH_TL_WERT"; }
  static V_LStringW GetColNameTech_RL_Wert() { return L"GGP_TECH_RL_WERT"; }
  static V_LStringW GetColNameTech_RA_Wert() { return L"GGP_TECH_RA_WERT"; }
  static V_LStringW GetColNameTech_SC_Wert() { return L"GGP_TECH_SC_WERT"; }
  static V_LStringW GetColNameTech_RW_Wert() { return L"GGP_TECH_RW_WERT"; }
  static V_LStringW GetColNameWiderstandsKlasse() { return L"GGP_WIDERSTANDSKLASSE"; }

  // The two groups, in this column order: the properties, then the technical values.
  static const V_GlasBoColumnGroup<V_GlasProduktEigenschaften> kEigenschaften;
  static const V_GlasBoColumnGroup<V_GlasTechnischeWerte> kTechWerte;

  // The data object's copy: each property yes when its number is not 0, the values as they are.
  static void CopyEigenschaftenUndWerte(const V_GlasProduktEigenschaften& fromEigenschaften,
                                        const V_GlasTechnischeWerte& fromWerte,
                                        V_GlasProduktEigenschaften& toEigenschaften, V_GlasTechnischeWerte& toWerte);
};
