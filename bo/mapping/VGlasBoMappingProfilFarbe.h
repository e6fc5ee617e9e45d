// V_GlasBO_MappingProfilFarbe: maps an edge-profile colour number of the host to colour bases of this
// system (a plain colour, and optionally an inside and an outside one); one row of
// GLAS_MAPPING_PROFILFARBE per colour number. No supplier column: its lists are read without one.
//
// SetEmpty makes the colour number 0, not null, so an item without "randprofilfarbe" maps colour
// number 0. The data supplier sets the number into an empty object and finds the row by it.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasMapping.h"

struct V_GlasBO_MappingProfilFarbeRow {
  X_Int32 randProfilfarbe;     // MPF_RANDPROFILFARBE, the host's colour number
  X_String randProfilfarbeBez; // MPF_RANDPROFILFARBEBEZ
  X_Id profilFarbe;            // MPF_PROFILFARBE, the plain colour base
  X_Id profilFarbeInnen;       // MPF_PROFILFARBE_INNEN
  X_Id profilFarbeAussen;      // MPF_PROFILFARBE_AUSSEN
  X_String bemerkung;          // MPF_BEMERKUNG
  X_Blob archiv;               // MPF_BLOB
};

class V_GlasBO_MappingProfilFarbeListe;

class V_GlasBO_MappingProfilFarbe final
    : public V_GlasBoStorable<V_GlasBO_MappingProfilFarbe, V_GlasBO_MappingProfilFarbeRow, V_GlasMapping_ProfilFarbe> {
 public:
  using Liste = V_GlasBO_MappingProfilFarbeListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_MappingProfilFarbe() override;

  static const V_GlasBoDescription<V_GlasBO_MappingProfilFarbeRow>& Description();

  static V_LStringW GetColNameRandprofilfarbe() { return L"MPF_RANDPROFILFARBE"; }

  const X_Int32& GetRandProfilfarbe() const { return m_row.randProfilfarbe; }
  void SetRandProfilfarbe(int number) { m_row.randProfilfarbe = number; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasMapping_ProfilFarbe> MakeDataObject() const;
};

class V_GlasBO_MappingProfilFarbeListe final : public V_GlasBoListe<V_GlasBO_MappingProfilFarbe> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_MappingProfilFarbeListe() override;
};
