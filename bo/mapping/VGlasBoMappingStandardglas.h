// V_GlasBO_MappingStandardglas: maps a standard-glass code of an external glass price list to a glass
// product of this system; one row of GLAS_MAPPING_STANDARDGLAS per price list and code. No supplier
// column: its lists are read without a supplier.
//
// MST_STANDARDGLAS_HEX holds the code's hexadecimal form (V_GlasMapping_Standardglas::HexCodeOf),
// by which the product mapping finds a row. This class stores and exchanges it as given and never
// computes it: the host, the product mapping and the upgrade do. The product-changed flag is a number
// in the row and a Bool in the item. The overview view GLAS_MAPPING_STANDARDGLASUEBERSICHT shows the
// columns but the hexadecimal code and the archive.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasMapping.h"

struct V_GlasBO_MappingStandardglasRow {
  X_String glaspreisliste;      // MST_GLASPREISLISTE
  X_String standardglas;        // MST_STANDARDGLAS, the price list's code
  X_String standardglasBez;     // MST_STANDARDGLASBEZ
  X_Id glasprodukt;             // MST_GLASPRODUKT
  X_Int32 glasproduktChanged;   // MST_GLASPRODUKT_CHANGED, 0 no, else yes
  X_String bemerkung;           // MST_BEMERKUNG
  X_String hexCode;             // MST_STANDARDGLAS_HEX
  X_Blob archiv;                // MST_BLOB
};

class V_GlasBO_MappingStandardglasListe;

class V_GlasBO_MappingStandardglas final
    : public V_GlasBoStorable<V_GlasBO_MappingStandardglas, V_GlasBO_MappingStandardglasRow,
                              V_GlasMapping_Standardglas> {
 public:
  using Liste = V_GlasBO_MappingStandardglasListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_MappingStandardglas() override;

  static const V_GlasBoDescription<V_GlasBO_MappingStandardglasRow>& Description();

  static V_LStringW GetColNameGlaspreisliste() { return L"MST_GLASPREISLISTE"; }
  static V_LStringW GetColNameStandardglas() { return L"MST_STANDARDGLAS"; }
  static V_LStringW GetColNameStandardglasBez() { return L"MST_STANDARDGLASBEZ"; }
  static V_LStringW GetColNameGlasprodukt() { return L"MST_GLASPRODUKT"; }
  static V_LStringW GetColNameGlasproduktChanged() { return L"MST_GLASPRODUKT_CHANGED"; }
  static V_LStringW GetColNameBemerkung() { return L"MST_BEMERKUNG"; }
  static V_LStringW GetColNameHexCode() { return L"MST_STANDARDGLAS_HEX"; }

  // The probe values of the finds by price list and hexadecimal code, and by product.
  V_LStringW GetGlaspreisliste() const { return m_row.glaspreisliste.ToKString(); }
  void SetGlaspreisliste(const V_LStringW& text) { m_row.glaspreisliste = text; }
  V_LStringW GetStandardglas() const { return m_row.standardglas.ToKString(); }
  void SetStandardglas(const V_LStringW& text) { m_row.standardglas = text; }
  V_LStringW GetHexCode() const { return m_row.hexCode.ToKString(); }
  void SetHexCode(const V_LStringW& text) { m_row.hexCode = text; }
  const X_Id& GetGlasprodukt() const { return m_row.glasprodukt; }
  void SetGlasprodukt(const V_ID& kid) { m_row.glasprodukt = kid; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasMapping_Standardglas> MakeDataObject() const;
};

class V_GlasBO_MappingStandardglasListe final : public V_GlasBoListe<V_GlasBO_MappingStandardglas> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_MappingStandardglasListe() override;
};
