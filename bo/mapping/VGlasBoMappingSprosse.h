// V_GlasBO_MappingSprosse: maps a glazing-bar number of the host to a glazing bar of this system with
// its colour and optional inside and outside colours; one row of GLAS_MAPPING_SPROSSE per bar number.
// No supplier column: its lists are read without a supplier.
//
// The inside and outside colour columns are named with the profile-colour mapping's prefix,
// MPF_SPROSSENFARBE_INNEN and MPF_SPROSSENFARBE_AUSSEN, as stored tables have them. SetEmpty makes
// the bar number 0, not null.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasMapping.h"

struct V_GlasBO_MappingSprosseRow {
  X_Int32 sprossennummer;     // MSP_SPROSSENNUMMER, the host's bar number
  X_String sprossennummerBez; // MSP_SPROSSENNRBEZ
  X_Id sprosse;               // MSP_SPROSSE, the bar base
  X_Id sprossenFarbe;         // MSP_SPROSSENFARBE
  X_Id sprossenFarbeInnen;    // MPF_SPROSSENFARBE_INNEN
  X_Id sprossenFarbeAussen;   // MPF_SPROSSENFARBE_AUSSEN
  X_String bemerkung;         // MSP_BEMERKUNG
  X_Blob archiv;              // MSP_BLOB
};

class V_GlasBO_MappingSprosseListe;

class V_GlasBO_MappingSprosse final
    : public V_GlasBoStorable<V_GlasBO_MappingSprosse, V_GlasBO_MappingSprosseRow, V_GlasMapping_Sprosse> {
 public:
  using Liste = V_GlasBO_MappingSprosseListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_MappingSprosse() override;

  static const V_GlasBoDescription<V_GlasBO_MappingSprosseRow>& Description();

  static V_LStringW GetColNameSprossennummer() { return L"MSP_SPROSSENNUMMER"; }
  static V_LStringW GetColNameSprossenFarbeInnen() { return L"MPF_SPROSSENFARBE_INNEN"; }
  static V_LStringW GetColNameSprossenFarbeAussen() { return L"MPF_SPROSSENFARBE_AUSSEN"; }

  const X_Int32& GetSprossennummer() const { return m_row.sprossennummer; }
  void SetSprossennummer(int number) { m_row.sprossennummer = number; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasMapping_Sprosse> MakeDataObject() const;
};

class V_GlasBO_MappingSprosseListe final : public V_GlasBoListe<V_GlasBO_MappingSprosse> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_MappingSprosseListe() override;
};
