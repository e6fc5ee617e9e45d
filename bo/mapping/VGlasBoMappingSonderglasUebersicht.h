// V_GlasBO_MappingSonderglasUebersicht: one row of the view GLAS_MAPPING_SONDERGLASUEBERSICHT,
// read-only: a special-glass mapping with the short and long name of its glass and the short name of
// the glass's supplier. The host pages through these rows when it lists special-glass mappings.
// Exported whole, with its list.
//
// The view joins with inner joins: a mapping whose glass, or whose glass's supplier, is missing has
// no row. The key column MAPPINGGLAS is the mapping's kid. The fields (and so the exchange keys) put
// glass kid and thickness before the joined names, while the view's columns follow the mapping's
// order; "standardprodukt_kurzbez" and "standardprodukt_langbez" carry the glass's names. No archive:
// a short export is the full one. The data object is kept when a row is read.
#pragma once

#include <memory>

#include "bo/core/OrvanBoExport.h"
#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "bo/mapping/VGlasBoMappingSonderglas.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "panecore/VGlasMappingUebersicht.h"

struct V_GlasBO_MappingSonderglasUebersichtRow {
  X_String glaspreisliste;    // MSO_GLASPREISLISTE
  X_String sonderglas;        // MSO_SONDERGLAS
  X_String sonderglasBez;     // MSO_SONDERGLASBEZ
  X_Id glas;                  // MSO_GLAS
  X_Double glasDicke;         // MSO_GLASDICKE
  X_String lieferantKurzBez;  // GLI_KURZBEZ, of the glass's supplier
  X_String glasKurzBez;       // GGL_KURZBEZ
  X_String glasLangBez;       // GGL_LANGBEZ
  X_String bemerkung;         // MSO_BEMERKUNG
  X_Int32 stdVerwendung;      // MSO_STDVERWENDUNG
};

class V_GlasBO_MappingSonderglasUebersicht;
class V_GlasBO_MappingSonderglasUebersichtListe;
extern template class ORVAN_API V_GlasBoStorable<V_GlasBO_MappingSonderglasUebersicht,
                                                 V_GlasBO_MappingSonderglasUebersichtRow,
                                                 V_GlasMappingSonderglasUebersicht>;

class ORVAN_API V_GlasBO_MappingSonderglasUebersicht final
    : public V_GlasBoStorable<V_GlasBO_MappingSonderglasUebersicht, V_GlasBO_MappingSonderglasUebersichtRow,
                              V_GlasMappingSonderglasUebersicht> {
 public:
  using Liste = V_GlasBO_MappingSonderglasUebersichtListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_MappingSonderglasUebersicht() override;

  static const V_GlasBoDescription<V_GlasBO_MappingSonderglasUebersichtRow>& Description();

  // The statement that creates the view; the number is not used (every value gives the same text).
  static V_LStringW GetCreateViewSqlCommand(int dataBaseNumber);

  // The price list, and the special-glass code (which GetStandardglas answers too).
  V_LStringW GetGlaspreisliste() const { return m_row.glaspreisliste.ToKString(); }
  void SetGlaspreisliste(const V_LStringW& text) { m_row.glaspreisliste = text; }
  V_LStringW GetStandardglas() const { return m_row.sonderglas.ToKString(); }
  void SetSonderglas(const V_LStringW& text) { m_row.sonderglas = text; }

  // GetColNameID answers the view's key column, "MAPPINGGLAS"; the others are the joined tables'.
  static V_LStringW GetColNameGlaspreisliste() { return V_GlasBO_MappingSonderglas::GetColNameGlaspreisliste(); }
  static V_LStringW GetColNameSonderglas() { return V_GlasBO_MappingSonderglas::GetColNameSonderglas(); }
  static V_LStringW GetColNameSonderglasBez() { return V_GlasBO_MappingSonderglas::GetColNameSonderglasBez(); }
  static V_LStringW GetColNameLieferantKurzBez() { return V_GlasBoLieferant::GetColNameKurzBez(); }
  static V_LStringW GetColNameGlasKurzBez();
  static V_LStringW GetColNameGlasLangBez();
  static V_LStringW GetColNameIdGlas() { return V_GlasBO_MappingSonderglas::GetColNameGlas(); }
  static V_LStringW GetColNameGlasDicke() { return V_GlasBO_MappingSonderglas::GetColNameGlasDicke(); }
  static V_LStringW GetColNameBemerkung() { return V_GlasBO_MappingSonderglas::GetColNameBemerkung(); }
  static V_LStringW GetColNameStdVerwendung() { return V_GlasBO_MappingSonderglas::GetColNameStdVerwendung(); }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasMappingSonderglasUebersicht> MakeDataObject() const;
};

extern template class ORVAN_API V_GlasBoListe<V_GlasBO_MappingSonderglasUebersicht>;

class ORVAN_API V_GlasBO_MappingSonderglasUebersichtListe final
    : public V_GlasBoListe<V_GlasBO_MappingSonderglasUebersicht> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_MappingSonderglasUebersichtListe() override;
};
