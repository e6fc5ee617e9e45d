// V_GlasBO_GlasStandardProduktUebersicht: one row of the view GLAS_STANDARDPRODUKTUEBERSICHT,
// read-only: a standard product with the names and the active flag of its template product and the
// short name of the template's supplier. The host pages through these rows when it lists standard
// products. Exported whole, with its list.
//
// The view joins with inner joins: a standard product appears only when its template product and
// that product's supplier exist, once. Note the keys: "kurzbez" and "langbez" carry the standard
// product's own names, "standardprodukt_kurzbez" and "standardprodukt_langbez" its template
// product's. The view's statement is GetCreateViewSqlCommand; registering the definition creates
// nothing. The data object is kept when a row is read; the class has no class-name column.
#pragma once

#include <memory>

#include "bo/core/OrvanBoExport.h"
#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "panecore/VGlasStandardProduktUebersicht.h"

struct V_GlasBO_GlasStandardProduktUebersichtRow {
  X_String kurzBez;           // GUP_KURZBEZ
  X_String langBez;           // GUP_LANGBEZ
  X_String lieferantKurzBez;  // GLI_KURZBEZ, of the template product's supplier
  X_String produktKurzBez;    // GGP_KURZBEZ, of the template product
  X_String produktLangBez;    // GGP_LANGBEZ
  X_Id idProduktGruppe;       // GUP_IDPRODUKTGRUPPE
  X_Id idProduktVorlage;      // GUP_IDPRODUKTVORLAGE
  X_Int32 aktiv;              // GUP_AKTIV, 0 no, else yes
  X_Int32 produktAktiv;       // GGP_AKTIV, 0 no, else yes
};

class V_GlasBO_GlasStandardProduktUebersicht;
class V_GlasBO_GlasStandardProduktUebersichtListe;
extern template class ORVAN_API V_GlasBoStorable<
    V_GlasBO_GlasStandardProduktUebersicht, V_GlasBO_GlasStandardProduktUebersichtRow, V_GlasStandardProduktUebersicht>;

class ORVAN_API V_GlasBO_GlasStandardProduktUebersicht final
    : public V_GlasBoStorable<V_GlasBO_GlasStandardProduktUebersicht, V_GlasBO_GlasStandardProduktUebersichtRow,
                              V_GlasStandardProduktUebersicht> {
 public:
  using Liste = V_GlasBO_GlasStandardProduktUebersichtListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GlasStandardProduktUebersicht() override;

  static const V_GlasBoDescription<V_GlasBO_GlasStandardProduktUebersichtRow>& Description();

  // The statement that creates the view; the number is not used (every value gives the same text).
  static V_LStringW GetCreateViewSqlCommand(int dataBaseNumber);

  V_LStringW GetKurzBez() const { return m_row.kurzBez.ToKString(); }
  V_LStringW GetLangBez() const { return m_row.langBez.ToKString(); }
  void SetLangBez(const V_LStringW& text) { m_row.langBez = text; }

  // GetColNameID answers the view's key column, "STDPRODUKT"; the others are the joined tables'.
  static V_LStringW GetColNameKurzBez() { return V_GlasBO_GlasStandardProdukt::GetColNameKurzBez(); }
  static V_LStringW GetColNameLangBez() { return V_GlasBO_GlasStandardProdukt::GetColNameLangBez(); }
  static V_LStringW GetColNameLieferantKurzBez() { return V_GlasBoLieferant::GetColNameKurzBez(); }
  static V_LStringW GetColNameProduktKurzBez() { return V_GlasBO_GlasProdukt::GetColNameKurzBez(); }
  static V_LStringW GetColNameProduktLangBez() { return V_GlasBO_GlasProdukt::GetColNameLangBez(); }
  static V_LStringW GetColNameIDProduktGruppe() { return V_GlasBO_GlasStandardProdukt::GetColNameIDProduktGruppe(); }
  static V_LStringW GetColNameIDProduktVorlage() { return V_GlasBO_GlasStandardProdukt::GetColNameIDProduktVorlage(); }
  static V_LStringW GetColNameAktiv() { return V_GlasBO_GlasStandardProdukt::GetColNameAktiv(); }
  static V_LStringW GetColNameProduktAktiv() { return V_GlasBO_GlasProdukt::GetColNameAktiv(); }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasStandardProduktUebersicht> MakeDataObject() const;
};

extern template class ORVAN_API V_GlasBoListe<V_GlasBO_GlasStandardProduktUebersicht>;

class ORVAN_API V_GlasBO_GlasStandardProduktUebersichtListe final
    : public V_GlasBoListe<V_GlasBO_GlasStandardProduktUebersicht> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GlasStandardProduktUebersichtListe() override;
};
