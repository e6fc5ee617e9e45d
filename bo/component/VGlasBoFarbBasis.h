// V_GlasBO_FarbBasis: a colour of one of several kinds (glass colour, profile colour), one row of
// GLAS_FARBBASIS. The row's class name (GFB_CLASSNAME) names the kind of its data object, a
// V_GlasFarbBasis made by V_GlasFarbBasisListe. The layout, the exchange form and the rules it shares
// with its twin are in VGlasBoKlassenBasis.h.
#pragma once

#include <memory>

#include "bo/component/VGlasBoKlassenBasis.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasFarbBasis.h"

class V_GlasBO_FarbBasisListe;

class V_GlasBO_FarbBasis final : public V_GlasBoStorable<V_GlasBO_FarbBasis, V_GlasBoKlassenBasisRow, V_GlasFarbBasis> {
 public:
  using Liste = V_GlasBO_FarbBasisListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_FarbBasis() override;

  static constexpr V_GlasBoKlassenBasisNames kNames{
      .className = L"V_GlasBO_FarbBasis",
      .tableName = L"GLAS_FARBBASIS",
      .prefix = L"GFB",
      .indexKey = L"INDEX_GFB_KEY_ASC",
      .indexKurzBez = L"INDEX_GFB_KURZBEZ_ASC",
      .indexAktiv = L"INDEX_GFB_AKTIV_ASC",
      .invalidMessage = L"GlasFarbBasis-ExchangeClass invalid!",
      .sourceName = "VGlasBoFarbBasis",
  };
  static const V_GlasBoDescription<V_GlasBoKlassenBasisRow>& Description();

  static V_LStringW GetColNameClassName() { return L"GFB_CLASSNAME"; }
  static V_LStringW GetColNameKey() { return L"GFB_KEY"; }
  static V_LStringW GetColNameKurzBez() { return L"GFB_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GFB_LANGBEZ"; }
  static V_LStringW GetColNameBezeichnungT() { return L"GFB_BEZEICHNUNGT"; }
  static V_LStringW GetColNameSystem() { return L"GFB_SYSTEM"; }
  static V_LStringW GetColNameAktiv() { return L"GFB_AKTIV"; }
  static V_LStringW GetColNameArchiv() { return L"GFB_BLOB"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasFarbBasis> MakeDataObject() const;
};

class V_GlasBO_FarbBasisListe final : public V_GlasBoListe<V_GlasBO_FarbBasis> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_FarbBasisListe() override;
};
