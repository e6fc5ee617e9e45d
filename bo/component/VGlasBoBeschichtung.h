// V_GlasBO_Beschichtung: one coating of a supplier's catalogue, one row of GLAS_BESCHICHTUNG: the
// supplier, short, long and text name, the active flag and the archive of its data object (print
// texts and the coated side per pane position). A glass names up to two coatings by kid.
//
// The plain case of the anatomy: the exchange keys follow the columns, a short export leaves out
// "archiv", SetEmpty nulls every field but the archive, and the data object is a V_GlasBeschichtung
// made from the kid and the supplier's kid.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasBeschichtung.h"

struct V_GlasBO_BeschichtungRow {
  X_Id idLieferant;       // GBS_IDLIEFERANT
  X_String kurzBez;       // GBS_KURZBEZ
  X_String langBez;       // GBS_LANGBEZ
  X_String bezeichnungT;  // GBS_BEZEICHNUNGT
  X_Int32 aktiv;          // GBS_AKTIV, 0 no, else yes
  X_Blob archiv;          // GBS_BLOB
};

class V_GlasBO_BeschichtungListe;

class V_GlasBO_Beschichtung final
    : public V_GlasBoStorable<V_GlasBO_Beschichtung, V_GlasBO_BeschichtungRow, V_GlasBeschichtung> {
 public:
  using Liste = V_GlasBO_BeschichtungListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_Beschichtung() override;

  static const V_GlasBoDescription<V_GlasBO_BeschichtungRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GBS_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GBS_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GBS_LANGBEZ"; }
  static V_LStringW GetColNameBezeichnungT() { return L"GBS_BEZEICHNUNGT"; }
  static V_LStringW GetColNameAktiv() { return L"GBS_AKTIV"; }
  static V_LStringW GetColNameArchiv() { return L"GBS_BLOB"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasBeschichtung> MakeDataObject() const;
};

class V_GlasBO_BeschichtungListe final : public V_GlasBoListe<V_GlasBO_Beschichtung> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_BeschichtungListe() override;
};
