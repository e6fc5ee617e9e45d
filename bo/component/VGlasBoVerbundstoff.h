// V_GlasBO_Verbundstoff: one laminate interlayer of a supplier, one row of GLAS_VERBUNDSTOFF:
// supplier, short, long and text name, active flag and thickness (GVS_DICKE, passed on unchanged);
// the further data travel in the blob, the archive of the data object V_GlasVerbundstoff. SetEmpty
// nulls every own field but the blob.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasVerbundstoff.h"

struct V_GlasBO_VerbundstoffRow {
  X_Id idLieferant;       // GVS_IDLIEFERANT
  X_String kurzBez;       // GVS_KURZBEZ
  X_String langBez;       // GVS_LANGBEZ
  X_String bezeichnungT;  // GVS_BEZEICHNUNGT
  X_Int32 aktiv;          // GVS_AKTIV, 0 no, else yes
  X_Double dicke;         // GVS_DICKE
  X_Blob blob;            // GVS_BLOB, the data object's archive
};

class V_GlasBO_VerbundstoffListe;

class V_GlasBO_Verbundstoff final
    : public V_GlasBoStorable<V_GlasBO_Verbundstoff, V_GlasBO_VerbundstoffRow, V_GlasVerbundstoff> {
 public:
  using Liste = V_GlasBO_VerbundstoffListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_Verbundstoff() override;

  static const V_GlasBoDescription<V_GlasBO_VerbundstoffRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GVS_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GVS_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GVS_LANGBEZ"; }
  static V_LStringW GetColNameAktiv() { return L"GVS_AKTIV"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasVerbundstoff> MakeDataObject() const;
};

class V_GlasBO_VerbundstoffListe final : public V_GlasBoListe<V_GlasBO_Verbundstoff> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_VerbundstoffListe() override;
};
