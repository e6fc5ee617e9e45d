// V_GlasBO_SekundaerDichtung: one secondary seal of a supplier, the sealant of a glass unit's edge;
// one row of GLAS_SEKUNDAERDICHTUNG. It names its seal base (a component base) and may name a
// standard surcharge, an entry of the surcharge list per seal execution that its archive holds, and
// a price group. Exported whole, with its list, for the host.
//
// The blob is not the last column: the standard surcharge, its key and the price group follow it.
// The exchange item has an order of its own (the text name and the UV-protection flag come after the
// surcharge key); an item is read by its keys' names, so the order of an incoming item does not
// matter. The active and the UV-protection flags travel as yes/no. SetEmpty makes every own field
// null but the blob. The data object is a V_GlasSekundaerDichtung, whose own exchange writer writes
// this class's item (the upgrade reads rows back through it).
#pragma once

#include <memory>

#include "bo/core/OrvanBoExport.h"
#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasSekundaerDichtung.h"

struct V_GlasBO_SekundaerDichtungRow {
  X_Id idLieferant;              // GSD_IDLIEFERANT
  X_String kurzBez;              // GSD_KURZBEZ
  X_String langBez;              // GSD_LANGBEZ
  X_String bezeichnungT;         // GSD_BEZEICHNUNGT
  X_Int32 aktiv;                 // GSD_AKTIV, 0 no, else yes
  X_Id idDichtungBasis;          // GSD_IDDICHTUNGBASIS, the seal base
  X_Int32 uvSchutz;              // GSD_UVSCHUTZ, 0 no, else yes
  X_Int32 lieferzeit;            // GSD_LIEFERZEIT
  X_Blob archiv;                 // GSD_BLOB, the data object's archive
  X_Id idStandardZuschlag;       // GSD_IDSTANDARDZUSCHLAG, the standard surcharge
  X_String keyStandardZuschlag;  // GSD_KEYSTANDARDZUSCHLAG, its seal-execution key
  X_Id idPreisgruppe;            // GSD_IDPREISGRUPPE
};

class V_GlasBO_SekundaerDichtung;
class V_GlasBO_SekundaerDichtungListe;
extern template class ORVAN_API
    V_GlasBoStorable<V_GlasBO_SekundaerDichtung, V_GlasBO_SekundaerDichtungRow, V_GlasSekundaerDichtung>;

class ORVAN_API V_GlasBO_SekundaerDichtung final
    : public V_GlasBoStorable<V_GlasBO_SekundaerDichtung, V_GlasBO_SekundaerDichtungRow, V_GlasSekundaerDichtung> {
 public:
  using Liste = V_GlasBO_SekundaerDichtungListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_SekundaerDichtung() override;

  static const V_GlasBoDescription<V_GlasBO_SekundaerDichtungRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GSD_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GSD_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GSD_LANGBEZ"; }
  static V_LStringW GetColNameBezeichnungT() { return L"GSD_BEZEICHNUNGT"; }
  static V_LStringW GetColNameAktiv() { return L"GSD_AKTIV"; }
  static V_LStringW GetColNameIDDichtungBasis() { return L"GSD_IDDICHTUNGBASIS"; }
  static V_LStringW GetColNameUVSchutz() { return L"GSD_UVSCHUTZ"; }
  static V_LStringW GetColNameLieferzeit() { return L"GSD_LIEFERZEIT"; }
  static V_LStringW GetColNameArchiv() { return L"GSD_BLOB"; }
  static V_LStringW GetColNameIDStandardZuschlag() { return L"GSD_IDSTANDARDZUSCHLAG"; }
  static V_LStringW GetColNameKeyStandardZuschlag() { return L"GSD_KEYSTANDARDZUSCHLAG"; }
  static V_LStringW GetColNameIDPreisgruppe() { return L"GSD_IDPREISGRUPPE"; }

  V_LStringW GetKurzBez() const { return m_row.kurzBez.ToKString(); }
  V_LStringW GetLangBez() const { return m_row.langBez.ToKString(); }
  V_LStringW GetBezeichnungT() const { return m_row.bezeichnungT.ToKString(); }
  void SetLangBez(const V_LStringW& text) { m_row.langBez = text; }
  void SetBezeichnungT(const V_LStringW& text) { m_row.bezeichnungT = text; }
  void SetIdDichtungBasis(const V_ID& kid) { m_row.idDichtungBasis = kid; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasSekundaerDichtung> MakeDataObject() const;
};

extern template class ORVAN_API V_GlasBoListe<V_GlasBO_SekundaerDichtung>;

class ORVAN_API V_GlasBO_SekundaerDichtungListe final : public V_GlasBoListe<V_GlasBO_SekundaerDichtung> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_SekundaerDichtungListe() override;
};
