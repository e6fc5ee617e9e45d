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
//   columns 4 to 23, then the properties and technical values, the column groups it shares with the
//   product table. Its column names are the product's, standard product's and supplier's statics.
// - The data object is kept when a row is read (views keep theirs until a rebuild).
// - SetEmpty keeps the class name; the exchange item is always written whole (no short form).
#pragma once

#include <cstdint>
#include <memory>

#include "bo/core/OrvanBoExport.h"
#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktWerteSpalten.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "panecore/ATProduktAufbauArtDef.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasProduktUebersicht.h"
#include "panecore/VGlasTechnischeWerte.h"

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
                              V_GlasProduktUebersicht>,
      public V_GlasBoProduktWerteSpalten {
 public:
  using Liste = V_GlasBO_GlasProduktUebersichtListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GlasProduktUebersicht() override;

  static const V_GlasBoDescription<V_GlasBO_GlasProduktUebersichtRow>& Description();

  // The statement that creates the view; the number is not used (every value gives the same text).
  static V_LStringW GetCreateViewSqlCommand(int dataBaseNumber);

  // A build-up kind as stored or exchanged, made one of 1 to 4: 2, 3 and 4 stay, anything else is 1.
  static AT_ProduktAufbauArtDef ToProduktAufbauArt(const int& art);

  V_LStringW GetKurzBez() const { return m_row.kurzBez.ToKString(); }
  V_LStringW GetLangBez() const { return m_row.langBez.ToKString(); }
  void SetLangBez(const V_LStringW& text) { m_row.langBez = text; }

  // GetColNameID answers the view's key column, "PRODUKT"; the properties' and technical values'
  // statics are the shared columns'.
  static V_LStringW GetColNameClassName() { return V_GlasBO_GlasProdukt::GetColNameClassName(); }
  static V_LStringW GetColNameIDLieferant() { return V_GlasBO_GlasProdukt::GetColNameIDLieferant(); }
  static V_LStringW GetColNameLieferantKey() { return V_GlasBoLieferant::GetColNameKurzBez(); }
  static V_LStringW GetColNameKurzBez() { return V_GlasBO_GlasProdukt::GetColNameKurzBez(); }
  static V_LStringW GetColNameLangBez() { return V_GlasBO_GlasProdukt::GetColNameLangBez(); }
  static V_LStringW GetColNameBezeichnungT() { return V_GlasBO_GlasProdukt::GetColNameBezeichnungT(); }
  static V_LStringW GetColNameStandardKurzBez() { return V_GlasBO_GlasStandardProdukt::GetColNameKurzBez(); }
  static V_LStringW GetColNameStandardLangBez() { return V_GlasBO_GlasStandardProdukt::GetColNameLangBez(); }
  static V_LStringW GetColNameIDProduktgruppe() { return V_GlasBO_GlasProdukt::GetColNameIDProduktgruppe(); }
  static V_LStringW GetColNameProduktAufbauArt() { return V_GlasBO_GlasProdukt::GetColNameProduktAufbauArt(); }
  static V_LStringW GetColNameLieferZeit() { return V_GlasBO_GlasProdukt::GetColNameLieferZeit(); }
  static V_LStringW GetColNameGesamtDicke() { return V_GlasBO_GlasProdukt::GetColNameGesamtDicke(); }
  static V_LStringW GetColNameProduktAufbau() { return V_GlasBO_GlasProdukt::GetColNameProduktAufbau(); }
  static V_LStringW GetColNameAktiv() { return V_GlasBO_GlasProdukt::GetColNameAktiv(); }
  static V_LStringW GetColNameIdAbstandshalter() { return V_GlasBO_GlasProdukt::GetColNameIDAbstandshalter(); }
  static V_LStringW GetColNameIDScheibe1() { return V_GlasBO_GlasProdukt::GetColName_Scheibe1_ID(); }
  static V_LStringW GetColNameIDScheibe2() { return V_GlasBO_GlasProdukt::GetColName_Scheibe2_ID(); }
  static V_LStringW GetColNameIDScheibe3() { return V_GlasBO_GlasProdukt::GetColName_Scheibe3_ID(); }
  static V_LStringW GetColNameIDScheibe4() { return V_GlasBO_GlasProdukt::GetColName_Scheibe4_ID(); }
  static V_LStringW GetColNameIDSZR1() { return V_GlasBO_GlasProdukt::GetColName_SZR1_ID(); }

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
