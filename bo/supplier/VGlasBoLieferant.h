// V_GlasBoLieferant: one supplier, the maker whose catalogue the glass master data describes; one row
// of GLAS_LIEFERANT. Every table with an IDLIEFERANT column points to a supplier by its kid.
//
// Unlike the other classes, SetEmpty also makes the blob GLI_DATABLOB null (so an item without
// "archiv" leaves a supplier without archive), reading and writing report different invalid-item
// messages, NeedClassName is the storable base's, and the list keeps the sequence's minimum map size.
// The data object is a V_GlasLieferant built from the kid alone.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasLieferant.h"

struct V_GlasBoLieferantRow {
  X_String datengeberKey;  // GLI_DATENGEBERKEY, the data-provider key
  X_String kurzBez;        // GLI_KURZBEZ
  X_String langBez;        // GLI_LANGBEZ
  X_String bezeichnungT;   // GLI_BEZEICHNUNGT
  X_Blob dataBlob;         // GLI_DATABLOB, the data object's archive
};

class V_GlasBoLieferantListe;

class V_GlasBoLieferant final : public V_GlasBoStorable<V_GlasBoLieferant, V_GlasBoLieferantRow, V_GlasLieferant> {
 public:
  using Liste = V_GlasBoLieferantListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  // Without workspace: the kid and the four texts set, the blob null.
  V_GlasBoLieferant(V_ID kid, const V_LStringW& datengeberKey, const V_LStringW& kurzBez, const V_LStringW& langBez,
                    const V_LStringW& bezeichnungT);
  ~V_GlasBoLieferant() override;

  static const V_GlasBoDescription<V_GlasBoLieferantRow>& Description();

  static V_LStringW GetColNameKurzBez() { return L"GLI_KURZBEZ"; }

  // Nothing calls it, and it does nothing.
  virtual void PrepareReload(bool withDependencies);
  // Asks the bound workspace to read the row again and answers its yes or no; false without one.
  virtual bool ReloadFromWorkSpace();

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasLieferant> MakeDataObject() const;
};

class V_GlasBoLieferantListe final : public V_GlasBoListe<V_GlasBoLieferant, false> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBoLieferantListe() override;
};
