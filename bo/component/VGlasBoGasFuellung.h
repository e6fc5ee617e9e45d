// V_GlasBO_GasFuellung: one gas filling of a supplier, the filling of a glass unit's cavity with a gas
// kind to a filling degree; one row of GLAS_GASFUELLUNG. It names its gas-kind base (a component
// base), carries an order code and may name a price group.
//
// Columns, fields and the exchange item follow one order, the blob last. The active flag travels as
// yes/no; every other value passes as stored (the filling degree unscaled). SetEmpty makes every own
// field null but the blob. The data object is a V_GlasGasFuellung.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasGasFuellung.h"

struct V_GlasBO_GasFuellungRow {
  X_Id idLieferant;       // GGF_IDLIEFERANT
  X_String kurzBez;       // GGF_KURZBEZ
  X_String langBez;       // GGF_LANGBEZ
  X_String bezeichnungT;  // GGF_BEZEICHNUNGT
  X_Int32 aktiv;          // GGF_AKTIV, 0 no, else yes
  X_Id idGasartBasis;     // GGF_IDGASARTBASIS, the gas-kind base
  X_Double fuellgrad;     // GGF_FUELLGRAD
  X_String bestellcode;   // GGF_BESTELLCODE
  X_Int32 lieferzeit;     // GGF_LIEFERZEIT
  X_Id idPreisgruppe;     // GGF_IDPREISGRUPPE
  X_Blob archiv;          // GGF_BLOB, the data object's archive
};

class V_GlasBO_GasFuellungListe;

class V_GlasBO_GasFuellung final
    : public V_GlasBoStorable<V_GlasBO_GasFuellung, V_GlasBO_GasFuellungRow, V_GlasGasFuellung> {
 public:
  using Liste = V_GlasBO_GasFuellungListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GasFuellung() override;

  static const V_GlasBoDescription<V_GlasBO_GasFuellungRow>& Description();

  static V_LStringW GetColNameAktiv() { return L"GGF_AKTIV"; }
  static V_LStringW GetColNameIDLieferant() { return L"GGF_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GGF_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GGF_LANGBEZ"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasGasFuellung> MakeDataObject() const;
};

class V_GlasBO_GasFuellungListe final : public V_GlasBoListe<V_GlasBO_GasFuellung> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GasFuellungListe() override;
};
