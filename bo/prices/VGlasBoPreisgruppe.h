// V_GlasBO_Preisgruppe: one price group of a supplier, a named price that gas fillings, glasses,
// secondary seals and products refer to by its kid; one row of GLAS_PREISGRUPPE. The data object is a
// V_GlasPreisgruppe made with kid and supplier kid.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasPreisgruppe.h"

struct V_GlasBO_PreisgruppeRow {
  X_Id idLieferant;      // GPG_IDLIEFERANT
  X_String kurzBez;      // GPG_KURZBEZ
  X_String langBez;      // GPG_LANGBEZ
  X_String bezeichnungT; // GPG_BEZEICHNUNGT
  X_Currency preis;      // GPG_PREISVALUE
  X_Blob archiv;         // GPG_BLOB
};

class V_GlasBO_PreisgruppeListe;

class V_GlasBO_Preisgruppe final
    : public V_GlasBoStorable<V_GlasBO_Preisgruppe, V_GlasBO_PreisgruppeRow, V_GlasPreisgruppe> {
 public:
  using Liste = V_GlasBO_PreisgruppeListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_Preisgruppe() override;

  static const V_GlasBoDescription<V_GlasBO_PreisgruppeRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GPG_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GPG_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GPG_LANGBEZ"; }
  static V_LStringW GetColNamePreisValue() { return L"GPG_PREISVALUE"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasPreisgruppe> MakeDataObject() const;
};

class V_GlasBO_PreisgruppeListe final : public V_GlasBoListe<V_GlasBO_Preisgruppe> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_PreisgruppeListe() override;
};
