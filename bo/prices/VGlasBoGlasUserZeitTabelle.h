// V_GlasBO_GlasUserZeitTabelle: one working-time table of the user, one row of GLAS_USERZEITTABELLE
// (no supplier column: the lists are read without one). The table itself lives in the archive
// GUZ_BLOB; the data object is a V_GlasUserZeitTabelle made from the kid, with the names and the
// archive.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasUserZeitTabelle.h"

struct V_GlasBO_GlasUserZeitTabelleRow {
  X_String kurzBez;       // GUZ_KURZBEZ
  X_String langBez;       // GUZ_LANGBEZ
  X_String bezeichnungT;  // GUZ_BEZEICHNUNGT
  X_Blob archiv;          // GUZ_BLOB
};

class V_GlasBO_GlasUserZeitTabelleListe;

class V_GlasBO_GlasUserZeitTabelle final
    : public V_GlasBoStorable<V_GlasBO_GlasUserZeitTabelle, V_GlasBO_GlasUserZeitTabelleRow, V_GlasUserZeitTabelle> {
 public:
  using Liste = V_GlasBO_GlasUserZeitTabelleListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GlasUserZeitTabelle() override;

  static const V_GlasBoDescription<V_GlasBO_GlasUserZeitTabelleRow>& Description();

  static V_LStringW GetColNameKurzBez() { return L"GUZ_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GUZ_LANGBEZ"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasUserZeitTabelle> MakeDataObject() const;
};

class V_GlasBO_GlasUserZeitTabelleListe final : public V_GlasBoListe<V_GlasBO_GlasUserZeitTabelle> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GlasUserZeitTabelleListe() override;
};
