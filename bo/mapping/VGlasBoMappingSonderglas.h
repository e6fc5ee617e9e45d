// V_GlasBO_MappingSonderglas: maps a special-glass code of an external glass price list to a glass of
// this system, with the thickness to use and a standard use; one row of GLAS_MAPPING_SONDERGLAS per
// price list and code. No supplier column: its lists are read without a supplier.
//
// The data supplier fills price list and code into an empty object to find a mapping; the supplier
// deletion fills a glass kid to remove the mappings of a glass. "stdverwendung" is a number and
// travels as an Int32. The overview view GLAS_MAPPING_SONDERGLASUEBERSICHT shows these columns.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasMapping.h"

struct V_GlasBO_MappingSonderglasRow {
  X_String glaspreisliste;  // MSO_GLASPREISLISTE
  X_String sonderglas;      // MSO_SONDERGLAS, the price list's code
  X_String sonderglasBez;   // MSO_SONDERGLASBEZ
  X_Id glas;                // MSO_GLAS
  X_Double glasDicke;       // MSO_GLASDICKE
  X_String bemerkung;       // MSO_BEMERKUNG
  X_Int32 stdVerwendung;    // MSO_STDVERWENDUNG
  X_Blob archiv;            // MSO_BLOB
};

class V_GlasBO_MappingSonderglasListe;

class V_GlasBO_MappingSonderglas final
    : public V_GlasBoStorable<V_GlasBO_MappingSonderglas, V_GlasBO_MappingSonderglasRow, V_GlasMapping_Sonderglas> {
 public:
  using Liste = V_GlasBO_MappingSonderglasListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_MappingSonderglas() override;

  static const V_GlasBoDescription<V_GlasBO_MappingSonderglasRow>& Description();

  static V_LStringW GetColNameGlaspreisliste() { return L"MSO_GLASPREISLISTE"; }
  static V_LStringW GetColNameSonderglas() { return L"MSO_SONDERGLAS"; }
  static V_LStringW GetColNameSonderglasBez() { return L"MSO_SONDERGLASBEZ"; }
  static V_LStringW GetColNameGlas() { return L"MSO_GLAS"; }
  static V_LStringW GetColNameGlasDicke() { return L"MSO_GLASDICKE"; }
  static V_LStringW GetColNameBemerkung() { return L"MSO_BEMERKUNG"; }
  static V_LStringW GetColNameStdVerwendung() { return L"MSO_STDVERWENDUNG"; }

  // The probe values of the finds by price list and code, and by glass.
  V_LStringW GetGlaspreisliste() const { return m_row.glaspreisliste.ToKString(); }
  void SetGlaspreisliste(const V_LStringW& text) { m_row.glaspreisliste = text; }
  V_LStringW GetSonderglas() const { return m_row.sonderglas.ToKString(); }
  void SetSonderglas(const V_LStringW& text) { m_row.sonderglas = text; }
  const X_Id& GetGlas() const { return m_row.glas; }
  void SetGlas(const V_ID& kid) { m_row.glas = kid; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasMapping_Sonderglas> MakeDataObject() const;
};

class V_GlasBO_MappingSonderglasListe final : public V_GlasBoListe<V_GlasBO_MappingSonderglas> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_MappingSonderglasListe() override;
};
