// V_GlasBO_Kantenbearbeitungen: one edge work of a supplier, one row of GLAS_KANTENBEARBEITUNGEN:
// supplier, short, long and text name, active flag, order code and delivery time; the further data
// travel in the blob, the archive of the data object V_GlasKantenbearbeitungen. SetEmpty nulls every
// own field but the blob. The edge colouring (V_GlasBO_Randeinfaerbungen) is its twin.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasKantenbearbeitungen.h"

struct V_GlasBO_KantenbearbeitungenRow {
  X_Id idLieferant;       // GKA_IDLIEFERANT
  X_String kurzBez;       // GKA_KURZBEZ
  X_String langBez;       // GKA_LANGBEZ
  X_String bezeichnungT;  // GKA_BEZEICHNUNGT
  X_Int32 aktiv;          // GKA_AKTIV, 0 no, else yes
  X_String bestellcode;   // GKA_BESTELLCODE
  X_Int32 lieferzeit;     // GKA_LIEFERZEIT
  X_Blob blob;            // GKA_BLOB, the data object's archive
};

class V_GlasBO_KantenbearbeitungenListe;

class V_GlasBO_Kantenbearbeitungen final
    : public V_GlasBoStorable<V_GlasBO_Kantenbearbeitungen, V_GlasBO_KantenbearbeitungenRow,
                              V_GlasKantenbearbeitungen> {
 public:
  using Liste = V_GlasBO_KantenbearbeitungenListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_Kantenbearbeitungen() override;

  static const V_GlasBoDescription<V_GlasBO_KantenbearbeitungenRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GKA_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GKA_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GKA_LANGBEZ"; }
  static V_LStringW GetColNameAktiv() { return L"GKA_AKTIV"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasKantenbearbeitungen> MakeDataObject() const;
};

class V_GlasBO_KantenbearbeitungenListe final : public V_GlasBoListe<V_GlasBO_Kantenbearbeitungen> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_KantenbearbeitungenListe() override;
};
