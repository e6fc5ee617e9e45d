// V_GlasBO_MappingStandardglasUebersicht: one row of the view GLAS_MAPPING_STANDARDGLASUEBERSICHT,
// read-only: a standard-glass mapping with the short and long name of its glass product and the short
// name of the product's supplier. The host pages through these rows when it lists standard-glass
// mappings. Exported whole, with its list.
//
// The view joins with inner joins: a mapping whose product, or whose product's supplier, is missing
// has no row. The key column MAPPINGGLAS is the mapping's kid. Fields, columns and keys share one
// order; the view has neither the hexadecimal code nor the archive, so a short export is the full
// one. The product-changed flag travels as a Bool. The data object is kept when a row is read.
#pragma once

#include <memory>

#include "bo/core/OrvanBoExport.h"
#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "bo/mapping/VGlasBoMappingStandardglas.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "panecore/VGlasMappingUebersicht.h"

struct V_GlasBO_MappingStandardglasUebersichtRow {
  X_String glaspreisliste;     // MST_GLASPREISLISTE
  X_String standardglas;       // MST_STANDARDGLAS
  X_String standardglasBez;    // MST_STANDARDGLASBEZ
  X_String lieferantKurzBez;   // GLI_KURZBEZ, of the product's supplier
  X_String produktKurzBez;     // GGP_KURZBEZ
  X_String produktLangBez;     // GGP_LANGBEZ
  X_Id glasprodukt;            // MST_GLASPRODUKT
  X_Int32 glasproduktChanged;  // MST_GLASPRODUKT_CHANGED, 0 no, else yes
  X_String bemerkung;          // MST_BEMERKUNG
};

class V_GlasBO_MappingStandardglasUebersicht;
class V_GlasBO_MappingStandardglasUebersichtListe;
extern template class ORVAN_API V_GlasBoStorable<V_GlasBO_MappingStandardglasUebersicht,
                                                 V_GlasBO_MappingStandardglasUebersichtRow,
                                                 V_GlasMappingStandardglasUebersicht>;

class ORVAN_API V_GlasBO_MappingStandardglasUebersicht final
    : public V_GlasBoStorable<V_GlasBO_MappingStandardglasUebersicht, V_GlasBO_MappingStandardglasUebersichtRow,
                              V_GlasMappingStandardglasUebersicht> {
 public:
  using Liste = V_GlasBO_MappingStandardglasUebersichtListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_MappingStandardglasUebersicht() override;

  static const V_GlasBoDescription<V_GlasBO_MappingStandardglasUebersichtRow>& Description();

  // The statement that creates the view; the number is not used (every value gives the same text).
  static V_LStringW GetCreateViewSqlCommand(int dataBaseNumber);

  V_LStringW GetGlaspreisliste() const { return m_row.glaspreisliste.ToKString(); }
  void SetGlaspreisliste(const V_LStringW& text) { m_row.glaspreisliste = text; }
  V_LStringW GetStandardglas() const { return m_row.standardglas.ToKString(); }
  void SetStandardglas(const V_LStringW& text) { m_row.standardglas = text; }

  // GetColNameID answers the view's key column, "MAPPINGGLAS"; the others are the joined tables'.
  static V_LStringW GetColNameGlaspreisliste() { return V_GlasBO_MappingStandardglas::GetColNameGlaspreisliste(); }
  static V_LStringW GetColNameStandardglas() { return V_GlasBO_MappingStandardglas::GetColNameStandardglas(); }
  static V_LStringW GetColNameStandardglasBez() { return V_GlasBO_MappingStandardglas::GetColNameStandardglasBez(); }
  static V_LStringW GetColNameLieferantKurzBez() { return V_GlasBoLieferant::GetColNameKurzBez(); }
  static V_LStringW GetColNameProduktKurzBez() { return V_GlasBO_GlasProdukt::GetColNameKurzBez(); }
  static V_LStringW GetColNameProduktLangBez() { return V_GlasBO_GlasProdukt::GetColNameLangBez(); }
  static V_LStringW GetColNameIdGlasprodukt() { return V_GlasBO_MappingStandardglas::GetColNameGlasprodukt(); }
  static V_LStringW GetColNameGlasproduktChanged() {
    return V_GlasBO_MappingStandardglas::GetColNameGlasproduktChanged();
  }
  static V_LStringW GetColNameBemerkung() { return V_GlasBO_MappingStandardglas::GetColNameBemerkung(); }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasMappingStandardglasUebersicht> MakeDataObject() const;
};

extern template class ORVAN_API V_GlasBoListe<V_GlasBO_MappingStandardglasUebersicht>;

class ORVAN_API V_GlasBO_MappingStandardglasUebersichtListe final
    : public V_GlasBoListe<V_GlasBO_MappingStandardglasUebersicht> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_MappingStandardglasUebersichtListe() override;
};
