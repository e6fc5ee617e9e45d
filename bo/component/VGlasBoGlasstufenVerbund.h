// V_GlasBO_GlasStufenVerbund: one stepped-glass compound of a supplier, one row of
// GLAS_GLASSTUFENVERBUND: supplier, short and long name, active flag and price reference
// (GSF_PREISBEZUG, exchanged as "glaspreisbezug" with the stored number); the further data travel in
// the blob, the archive of the data object V_GlasGlasStufenVerbund. The compound has no text name:
// an incoming "bezeichnungt" is not read. SetEmpty nulls every own field but the blob.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasGlasStufenVerbund.h"

struct V_GlasBO_GlasStufenVerbundRow {
  X_Id idLieferant;   // GSF_IDLIEFERANT
  X_String kurzBez;   // GSF_KURZBEZ
  X_String langBez;   // GSF_LANGBEZ
  X_Int32 aktiv;      // GSF_AKTIV, 0 no, else yes
  X_Int32 preisbezug; // GSF_PREISBEZUG, as stored
  X_Blob blob;        // GSF_BLOB, the data object's archive
};

class V_GlasBO_GlasStufenVerbundListe;

class V_GlasBO_GlasStufenVerbund final
    : public V_GlasBoStorable<V_GlasBO_GlasStufenVerbund, V_GlasBO_GlasStufenVerbundRow, V_GlasGlasStufenVerbund> {
 public:
  using Liste = V_GlasBO_GlasStufenVerbundListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GlasStufenVerbund() override;

  static const V_GlasBoDescription<V_GlasBO_GlasStufenVerbundRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GSF_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GSF_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GSF_LANGBEZ"; }
  static V_LStringW GetColNameAktiv() { return L"GSF_AKTIV"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasGlasStufenVerbund> MakeDataObject() const;
};

class V_GlasBO_GlasStufenVerbundListe final : public V_GlasBoListe<V_GlasBO_GlasStufenVerbund> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GlasStufenVerbundListe() override;
};
