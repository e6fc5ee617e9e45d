// V_GlasBO_GlasProduktUebersicht: one row of the view GLAS_GLASPRODUKTUEBERSICHT, read-only: a glass
// product with the names of a standard product that uses it as template and the short name of its
// supplier. The host pages through these rows in the product search. Exported whole, with its list.
//
// The view joins products, standard products and suppliers with full outer joins, so its rows are
// not keyed: a product used by n standard products gives n rows with the same PRODUKT, and rows of
// standard products without template or of suppliers without products have a null PRODUKT. The
// view's statement is GetCreateViewSqlCommand; registering the definition creates nothing.
//
// Invariants:
// - The definition's column order is the row transfer's (it differs from the view's select list):
//   columns 4 to 23 go through the description, the ten properties and the technical values follow.
// - The data object is kept when a row is read (views keep theirs until a rebuild).
// - SetEmpty keeps the class name; the exchange item is always written whole (no short form).
#pragma once

#include <cstdint>
#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/ATProduktAufbauArtDef.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasProduktUebersicht.h"
#include "panecore/VGlasTechnischeWerte.h"
#include "service/OrvanExport.h"

struct V_GlasBO_GlasProduktUebersichtRow {
  X_String className;                        // GGP_CLASSNAME
  X_Id idLieferant;                          // GGP_IDLIEFERANT
  X_String lieferantKurzBez;                 // GLI_KURZBEZ
  X_String kurzBez;                          // GGP_KURZBEZ
  X_String langBez;                          // GGP_LANGBEZ
  X_String bezeichnungT;                     // GGP_BEZEICHNUNGT
  X_String standardKurzBez;                  // GUP_KURZBEZ, of a standard product using the product as template
  X_String standardLangBez;                  // GUP_LANGBEZ
  X_Id idProduktGruppe;                      // GGP_IDPRODUKTGRUPPE
  X_Int32 produktAufbauArt;                  // GGP_PRODUKTAUFBAUART
  X_Int32 lieferzeit;                        // GGP_LIEFERZEIT
  X_Double gesamtDicke;                      // GGP_GESAMTDICKE
  X_String produktAufbau;                    // GGP_PRODUKTAUFBAU
  X_Int32 aktiv;                             // GGP_AKTIV, 0 no, else yes
  X_Id idAbstandshalter;                     // GGP_IDABSTANDSHALTER
  X_Id idScheibe1;                           // GGP_SCHEIBE1_ID
  X_Id idScheibe2;                           // GGP_SCHEIBE2_ID
  X_Id idScheibe3;                           // GGP_SCHEIBE3_ID
  X_Id idScheibe4;                           // GGP_SCHEIBE4_ID
  X_Id idGasFuellung;                        // GGP_SZR1_ID, the first cavity's filling
  V_GlasProduktEigenschaften eigenschaften;  // the ten property columns
  V_GlasTechnischeWerte techWerte;           // the seven value columns and GGP_WIDERSTANDSKLASSE
};

class V_GlasBO_GlasProduktUebersicht;
class V_GlasBO_GlasProduktUebersichtListe;
extern template class ORVAN_API
    V_GlasBoStorable<V_GlasBO_GlasProduktUebersicht, V_GlasBO_GlasProduktUebersichtRow, V_GlasProduktUebersicht>;

class ORVAN_API V_GlasBO_GlasProduktUebersicht final
    : public V_GlasBoStorable<V_GlasBO_GlasProduktUebersicht, V_GlasBO_GlasProduktUebersichtRow,
                              V_GlasProduktUebersicht> {
 public:
  using Liste = V_GlasBO_GlasProduktUebersichtListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GlasProduktUebersicht() override;

  static const V_GlasBoDescription<V_GlasBO_GlasProduktUebersichtRow>& Description();

  // The view's 41-column definition, marked as a view.
  static V_DataContainerDef* CreateStaticDataContainerDef();
  static V_DataContainerDef* GetStaticDataContainerDef();
  // The statement that creates the view; the number is not used (every value gives the same text).
  static V_LStringW GetCreateViewSqlCommand(int dataBaseNumber);

  // A build-up kind as stored or exchanged, made one of 1 to 4: 2, 3 and 4 stay, anything else is 1.
  static AT_ProduktAufbauArtDef ToProduktAufbauArt(const int& art);

  // The ten property columns and the eight technical-value columns, in the order that this view and
  // the product table share: written from the objects, read into them (a null or 0 property column
  // reads as no), and copied into a data object's objects (each property yes when not 0).
  static void AddEigenschaftenUndWerte(V_DataContainer& container, const V_GlasProduktEigenschaften& eigenschaften,
                                       const V_GlasTechnischeWerte& werte);
  static void GetEigenschaftenUndWerte(V_DataContainer& container, V_GlasProduktEigenschaften& eigenschaften,
                                       V_GlasTechnischeWerte& werte);
  static void CopyEigenschaftenUndWerte(const V_GlasProduktEigenschaften& fromEigenschaften,
                                        const V_GlasTechnischeWerte& fromWerte,
                                        V_GlasProduktEigenschaften& toEigenschaften, V_GlasTechnischeWerte& toWerte);

  void ToDataContainer(V_DataContainer* container) const override;
  void FromDataContainer(V_DataContainer* container) override;

  V_LStringW GetKurzBez() const { return m_row.kurzBez.ToKString(); }
  V_LStringW GetLangBez() const { return m_row.langBez.ToKString(); }
  void SetLangBez(const V_LStringW& text) { m_row.langBez = text; }

  static V_LStringW GetColNameID() { return L"PRODUKT"; }
  static V_LStringW GetColNameModDate() { return L"GGP_MODDATE"; }
  static V_LStringW GetColNameModUser() { return L"GGP_MODUSER"; }
  static V_LStringW GetColNameClassName() { return L"GGP_CLASSNAME"; }
  static V_LStringW GetColNameIDLieferant() { return L"GGP_IDLIEFERANT"; }
  static V_LStringW GetColNameLieferantKey() { return L"GLI_KURZBEZ"; }
  static V_LStringW GetColNameKurzBez() { return L"GGP_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GGP_LANGBEZ"; }
  static V_LStringW GetColNameBezeichnungT() { return L"GGP_BEZEICHNUNGT"; }
  static V_LStringW GetColNameStandardKurzBez() { return L"GUP_KURZBEZ"; }
  static V_LStringW GetColNameStandardLangBez() { return L"GUP_LANGBEZ"; }
  static V_LStringW GetColNameIDProduktgruppe() { return L"GGP_IDPRODUKTGRUPPE"; }
  static V_LStringW GetColNameProduktAufbauArt() { return L"GGP_PRODUKTAUFBAUART"; }
  static V_LStringW GetColNameLieferZeit() { return L"GGP_LIEFERZEIT"; }
  static V_LStringW GetColNameGesamtDicke() { return L"GGP_GESAMTDICKE"; }
  static V_LStringW GetColNameProduktAufbau() { return L"GGP_PRODUKTAUFBAU"; }
  static V_LStringW GetColNameAktiv() { return L"GGP_AKTIV"; }
  static V_LStringW GetColNameIdAbstandshalter() { return L"GGP_IDABSTANDSHALTER"; }
  static V_LStringW GetColNameIDScheibe1() { return L"GGP_SCHEIBE1_ID"; }
  static V_LStringW GetColNameIDScheibe2() { return L"GGP_SCHEIBE2_ID"; }
  static V_LStringW GetColNameIDScheibe3() { return L"GGP_SCHEIBE3_ID"; }
  static V_LStringW GetColNameIDScheibe4() { return L"GGP_SCHEIBE4_ID"; }
  static V_LStringW GetColNameIDSZR1() { return L"GGP_SZR1_ID"; }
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

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasProduktUebersicht> MakeDataObject() const;
};

extern template class ORVAN_API V_GlasBoListe<V_GlasBO_GlasProduktUebersicht>;

class ORVAN_API V_GlasBO_GlasProduktUebersichtListe final : public V_GlasBoListe<V_GlasBO_GlasProduktUebersicht> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GlasProduktUebersichtListe() override;
};
