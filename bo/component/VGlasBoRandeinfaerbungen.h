// V_GlasBO_Randeinfaerbungen: one edge colouring of a supplier, one row of GLAS_RANDEINFAERBUNGEN:
// the edge work's columns (V_GlasBO_Kantenbearbeitungen) with an allowance (GRE_ZUGABEMASS) and a
// price reference (GRE_PREISBEZUG, exchanged as "glaspreisbezug" with the stored number, read as it
// comes); the data object V_GlasRandeinfaerbungen gets the price reference mapped to 1 to 4. SetEmpty
// nulls every own field but the blob.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasKantenbearbeitungen.h"

struct V_GlasBO_RandeinfaerbungenRow {
  X_Id idLieferant;       // GRE_IDLIEFERANT
  X_String kurzBez;       // GRE_KURZBEZ
  X_String langBez;       // GRE_LANGBEZ
  X_String bezeichnungT;  // GRE_BEZEICHNUNGT
  X_Int32 aktiv;          // GRE_AKTIV, 0 no, else yes
  X_Double zugabemass;    // GRE_ZUGABEMASS
  X_String bestellcode;   // GRE_BESTELLCODE
  X_Int32 lieferzeit;     // GRE_LIEFERZEIT
  X_Int32 preisbezug;     // GRE_PREISBEZUG, as stored
  X_Blob blob;            // GRE_BLOB, the data object's archive
};

class V_GlasBO_RandeinfaerbungenListe;

class V_GlasBO_Randeinfaerbungen final
    : public V_GlasBoStorable<V_GlasBO_Randeinfaerbungen, V_GlasBO_RandeinfaerbungenRow, V_GlasRandeinfaerbungen> {
 public:
  using Liste = V_GlasBO_RandeinfaerbungenListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_Randeinfaerbungen() override;

  static const V_GlasBoDescription<V_GlasBO_RandeinfaerbungenRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GRE_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GRE_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GRE_LANGBEZ"; }
  static V_LStringW GetColNameAktiv() { return L"GRE_AKTIV"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasRandeinfaerbungen> MakeDataObject() const;
};

class V_GlasBO_RandeinfaerbungenListe final : public V_GlasBoListe<V_GlasBO_Randeinfaerbungen> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_RandeinfaerbungenListe() override;
};
