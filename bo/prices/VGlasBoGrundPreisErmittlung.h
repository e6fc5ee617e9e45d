// V_GlasBO_GrundPreisErmittlung: one base-price determination of a supplier, one row of
// GLAS_GRUNDPREISERMITTLUNG: names, active flag, grid step, the size-surcharge calculation mode and
// three archives (the size-surcharge list, the price-determination list and the data object's own).
//
// A shortened export ends after "grossenzuschlagliste" (the key is spelled so): it carries neither
// "preisermittlungliste" nor "archiv", while the size-surcharge list is always written. SetEmpty keeps
// the three archives. The data object gets the mode clamped (2 stays 2, anything else is 1) and the
// archives in the order own archive, price-determination list, size-surcharge list.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasGrundPreisErmittlung.h"

struct V_GlasBO_GrundPreisErmittlungRow {
  X_Id idLieferant;                   // GGE_IDLIEFERANT
  X_String kurzBez;                   // GGE_KURZBEZ
  X_String langBez;                   // GGE_LANGBEZ
  X_String bezeichnungT;              // GGE_BEZEICHNUNGT
  X_Int32 aktiv;                      // GGE_AKTIV, 0 no, else yes
  X_Int32 rastersprung;               // GGE_RASTERSPRUNG
  X_Int32 groessenZuschlagBerechnung; // GGE_GROESSENZUSCHLAG_BERECHNUNG, 1 or 2
  X_Blob groessenZuschlagListe;       // GGE_GROESSENZUSCHLAGLISTE
  X_Blob preisermittlungListe;        // GGE_PREISERMITTLUNGLISTE
  X_Blob archiv;                      // GGE_BLOB
};

class V_GlasBO_GrundPreisErmittlungListe;

class V_GlasBO_GrundPreisErmittlung final
    : public V_GlasBoStorable<V_GlasBO_GrundPreisErmittlung, V_GlasBO_GrundPreisErmittlungRow,
                              V_GlasGrundPreisErmittlung> {
 public:
  using Liste = V_GlasBO_GrundPreisErmittlungListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GrundPreisErmittlung() override;

  static const V_GlasBoDescription<V_GlasBO_GrundPreisErmittlungRow>& Description();

  // The stored calculation mode, as the upgrade step that fills it reads and sets it.
  const X_Int32& GetGroessenZuschlagBerechnung() const { return m_row.groessenZuschlagBerechnung; }
  void SetGroessenZuschlagBerechnung(const X_Int32& mode) { m_row.groessenZuschlagBerechnung = mode; }

  static V_LStringW GetColNameIDLieferant() { return L"GGE_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GGE_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GGE_LANGBEZ"; }
  static V_LStringW GetColNameRastersprung() { return L"GGE_RASTERSPRUNG"; }
  static V_LStringW GetColNameAktiv() { return L"GGE_AKTIV"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasGrundPreisErmittlung> MakeDataObject() const;
};

class V_GlasBO_GrundPreisErmittlungListe final : public V_GlasBoListe<V_GlasBO_GrundPreisErmittlung> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GrundPreisErmittlungListe() override;
};
