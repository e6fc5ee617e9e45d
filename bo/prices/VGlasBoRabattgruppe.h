// V_GlasBO_Rabattgruppe: one discount group of a supplier, a named discount rate that products refer
// to by its kid; one row of GLAS_RABATTGRUPPE. The data object is a V_GlasRabattgruppe made with kid
// and supplier kid, its rate written straight from GRG_RABATTSATZ.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasPreisgruppe.h"

struct V_GlasBO_RabattgruppeRow {
  X_Id idLieferant;      // GRG_IDLIEFERANT
  X_String kurzBez;      // GRG_KURZBEZ
  X_String langBez;      // GRG_LANGBEZ
  X_String bezeichnungT; // GRG_BEZEICHNUNGT
  X_Double rabattSatz;   // GRG_RABATTSATZ
  X_Blob archiv;         // GRG_BLOB
};

class V_GlasBO_RabattgruppeListe;

class V_GlasBO_Rabattgruppe final
    : public V_GlasBoStorable<V_GlasBO_Rabattgruppe, V_GlasBO_RabattgruppeRow, V_GlasRabattgruppe> {
 public:
  using Liste = V_GlasBO_RabattgruppeListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_Rabattgruppe() override;

  static const V_GlasBoDescription<V_GlasBO_RabattgruppeRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GRG_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GRG_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GRG_LANGBEZ"; }
  static V_LStringW GetColNameRabattsatz() { return L"GRG_RABATTSATZ"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasRabattgruppe> MakeDataObject() const;
};

class V_GlasBO_RabattgruppeListe final : public V_GlasBoListe<V_GlasBO_Rabattgruppe> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_RabattgruppeListe() override;
};
