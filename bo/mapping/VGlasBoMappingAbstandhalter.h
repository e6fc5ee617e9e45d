// V_GlasBO_MappingAbstandhalter: maps an edge-seal profile number of the host to a spacer base of
// this system; one row of GLAS_MAPPING_ABSTANDHALTER per profile number. No supplier column: its
// lists are read without a supplier.
//
// SetEmpty makes the profile number 0, not null, so an item without "randverbundprofil" maps profile
// number 0 (the column is not null). The data supplier sets the number into an empty object and finds
// the row by it.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasMapping.h"

struct V_GlasBO_MappingAbstandhalterRow {
  X_Int32 randverbundprofil;     // MAH_RANDVERBUNDPROFIL, the host's profile number
  X_String randverbundprofilBez; // MAH_RANDPROFILBEZ
  X_Id abstandhalter;            // MAH_ABSTANDHALTER, the spacer base's kid
  X_String bemerkung;            // MAH_BEMERKUNG
  X_Blob archiv;                 // MAH_BLOB
};

class V_GlasBO_MappingAbstandhalterListe;

class V_GlasBO_MappingAbstandhalter final
    : public V_GlasBoStorable<V_GlasBO_MappingAbstandhalter, V_GlasBO_MappingAbstandhalterRow,
                              V_GlasMapping_Abstandhalter> {
 public:
  using Liste = V_GlasBO_MappingAbstandhalterListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_MappingAbstandhalter() override;

  static const V_GlasBoDescription<V_GlasBO_MappingAbstandhalterRow>& Description();

  static V_LStringW GetColNameRandverbundprofil() { return L"MAH_RANDVERBUNDPROFIL"; }

  const X_Int32& GetRandverbundprofil() const { return m_row.randverbundprofil; }
  void SetRandverbundprofil(int number) { m_row.randverbundprofil = number; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasMapping_Abstandhalter> MakeDataObject() const;
};

class V_GlasBO_MappingAbstandhalterListe final : public V_GlasBoListe<V_GlasBO_MappingAbstandhalter> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_MappingAbstandhalterListe() override;
};
