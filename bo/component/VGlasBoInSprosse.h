// V_GlasBO_InSprosse: one inner glazing bar of a supplier, a bar that runs inside the cavity of a
// glass unit; one row of GLAS_INSPROSSE. It names the bar base, the bar parameter set and the bar
// colour it combines, a standard colour key, its width, delivery time and thicknesses as one text;
// its further data (colours, thicknesses) travel in the blob as the data object's archive. Exported
// whole, with its list, for the host.
//
// Columns, fields and the exchange item follow one order, the blob last. The active flag travels as
// yes/no. SetEmpty makes every own field null but the blob. The data object is a V_GlasInSprosse,
// whose own exchange writer writes this class's item (the upgrade reads rows back through it).
#pragma once

#include <memory>

#include "bo/core/OrvanBoExport.h"
#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasInSprosse.h"

struct V_GlasBO_InSprosseRow {
  X_Id idLieferant;           // GSP_IDLIEFERANT
  X_String kurzBez;           // GSP_KURZBEZ
  X_String langBez;           // GSP_LANGBEZ
  X_String bezeichnungT;      // GSP_BEZEICHNUNGT
  X_Int32 aktiv;              // GSP_AKTIV, 0 no, else yes
  X_Id idSprossenBasis;       // GSP_IDSPROSSENBASIS, the bar base
  X_Id idSprossenParam;       // GSP_IDSPROSSENPARAM, the bar parameter set
  X_Id idSprossenFarbe;       // GSP_IDSPROSSENFARBE, the bar colour
  X_String keySprossenFarbe;  // GSP_KEYSPROSSENFARBE, the standard colour's key
  X_Double breite;            // GSP_BREITE
  X_Int32 lieferzeit;         // GSP_LIEFERZEIT
  X_String dickenText;        // GSP_DICKEN, the thicknesses as text
  X_Blob archiv;              // GSP_BLOB, the data object's archive
};

class V_GlasBO_InSprosse;
class V_GlasBO_InSprosseListe;
extern template class ORVAN_API V_GlasBoStorable<V_GlasBO_InSprosse, V_GlasBO_InSprosseRow, V_GlasInSprosse>;

class ORVAN_API V_GlasBO_InSprosse final
    : public V_GlasBoStorable<V_GlasBO_InSprosse, V_GlasBO_InSprosseRow, V_GlasInSprosse> {
 public:
  using Liste = V_GlasBO_InSprosseListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_InSprosse() override;

  static const V_GlasBoDescription<V_GlasBO_InSprosseRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GSP_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GSP_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GSP_LANGBEZ"; }
  static V_LStringW GetColNameBezeichungT() { return L"GSP_BEZEICHNUNGT"; }  // spelled so for the host
  static V_LStringW GetColNameAktiv() { return L"GSP_AKTIV"; }
  static V_LStringW GetColNameIdSprossenBasis() { return L"GSP_IDSPROSSENBASIS"; }
  static V_LStringW GetColNameIdSprossenParam() { return L"GSP_IDSPROSSENPARAM"; }
  static V_LStringW GetColNameIdSprossenFarbe() { return L"GSP_IDSPROSSENFARBE"; }
  static V_LStringW GetColNameKeySprossenFarbe() { return L"GSP_KEYSPROSSENFARBE"; }
  static V_LStringW GetColNameBreite() { return L"GSP_BREITE"; }
  static V_LStringW GetColNameLieferzeit() { return L"GSP_LIEFERZEIT"; }
  static V_LStringW GetColNameDickenText() { return L"GSP_DICKEN"; }
  static V_LStringW GetColNameArchiv() { return L"GSP_BLOB"; }

  V_LStringW GetKurzBez() const { return m_row.kurzBez.ToKString(); }
  V_LStringW GetLangBez() const { return m_row.langBez.ToKString(); }
  V_LStringW GetBezeichnungT() const { return m_row.bezeichnungT.ToKString(); }
  void SetLangBez(const V_LStringW& text) { m_row.langBez = text; }
  void SetBezeichnungT(const V_LStringW& text) { m_row.bezeichnungT = text; }
  void SetIDSprossenBasis(const V_ID& kid) { m_row.idSprossenBasis = kid; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasInSprosse> MakeDataObject() const;
};

extern template class ORVAN_API V_GlasBoListe<V_GlasBO_InSprosse>;

class ORVAN_API V_GlasBO_InSprosseListe final : public V_GlasBoListe<V_GlasBO_InSprosse> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_InSprosseListe() override;
};
