// V_GlasBO_KomponentenBasis: a base component of one of several kinds (spacer base, seal base,
// glazing-bar base and more), one row of GLAS_KOMPONENTENBASIS. The row's class name (GKB_CLASSNAME)
// names the kind of its data object, a V_GlasKomponentenBasis made by V_GlasKomponentenBasisListe. The
// layout, the exchange form and the rules it shares with its twin are in VGlasBoKlassenBasis.h.
#pragma once

#include <memory>

#include "bo/component/VGlasBoKlassenBasis.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasKomponentenBasis.h"

class V_GlasBO_KomponentenBasisListe;

class V_GlasBO_KomponentenBasis final : public V_GlasBoStorable<V_GlasBO_KomponentenBasis, V_GlasBoKlassenBasisRow, V_GlasKomponentenBasis> {
 public:
  using Liste = V_GlasBO_KomponentenBasisListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_KomponentenBasis() override;

  static constexpr V_GlasBoKlassenBasisNames kNames{
      .className = L"V_GlasBO_KomponentenBasis",
      .tableName = L"GLAS_KOMPONENTENBASIS",
      .prefix = L"GKB",
      .indexKey = L"INDEX_GKB_KEY_ASC",
      .indexKurzBez = L"INDEX_GKB_KURZBEZ_ASC",
      .indexAktiv = L"INDEX_GKB_AKTIV_ASC",
      .invalidMessage = L"GlasKomponentenBasis-ExchangeClass invalid!",
      .sourceName = "VGlasBoKomponentenBasis",
  };
  static const V_GlasBoDescription<V_GlasBoKlassenBasisRow>& Description();

  static V_LStringW GetColNameClassName() { return L"GKB_CLASSNAME"; }
  static V_LStringW GetColNameKey() { return L"GKB_KEY"; }
  static V_LStringW GetColNameKurzBez() { return L"GKB_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GKB_LANGBEZ"; }
  static V_LStringW GetColNameBezeichnungT() { return L"GKB_BEZEICHNUNGT"; }
  static V_LStringW GetColNameSystem() { return L"GKB_SYSTEM"; }
  static V_LStringW GetColNameAktiv() { return L"GKB_AKTIV"; }
  static V_LStringW GetColNameArchiv() { return L"GKB_BLOB"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasKomponentenBasis> MakeDataObject() const;
};

class V_GlasBO_KomponentenBasisListe final : public V_GlasBoListe<V_GlasBO_KomponentenBasis> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_KomponentenBasisListe() override;
};
