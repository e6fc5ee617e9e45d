// V_GlasBO_ProduktRegel: one product rule of a supplier, one row of GLAS_PRODUKTREGEL: its supplier,
// names, class name and active flag; the validators travel in the blob, the archive of the data
// object V_GlasProduktRegel.
//
// The class name is stored, exchanged and used to select rules in list requests, but the data object
// is always a V_GlasProduktRegel made from the rule's and the supplier's kid. SetEmpty keeps the
// class name and the blob.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasProduktRegel.h"

struct V_GlasBO_ProduktRegelRow {
  X_String className;     // GPR_CLASSNAME
  X_Id idLieferant;       // GPR_IDLIEFERANT, the supplier whose rule it is
  X_String kurzBez;       // GPR_KURZBEZ
  X_String langBez;       // GPR_LANGBEZ
  X_String bezeichnungT;  // GPR_BEZEICHNUNGT
  X_Int32 aktiv;          // GPR_AKTIV, 0 no, else yes
  X_Blob blob;            // GPR_BLOB, the data object's validators
};

class V_GlasBO_ProduktRegelListe;

class V_GlasBO_ProduktRegel final
    : public V_GlasBoStorable<V_GlasBO_ProduktRegel, V_GlasBO_ProduktRegelRow, V_GlasProduktRegel> {
 public:
  using Liste = V_GlasBO_ProduktRegelListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_ProduktRegel() override;

  static const V_GlasBoDescription<V_GlasBO_ProduktRegelRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GPR_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GPR_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GPR_LANGBEZ"; }
  static V_LStringW GetColNameAktiv() { return L"GPR_AKTIV"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasProduktRegel> MakeDataObject() const;
};

class V_GlasBO_ProduktRegelListe final : public V_GlasBoListe<V_GlasBO_ProduktRegel> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_ProduktRegelListe() override;
};
