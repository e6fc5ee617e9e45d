// V_GlasBO_Abstandshalter: one spacer bar of a supplier, the bar that keeps two panes apart and
// bounds a cavity at its edge; one row of GLAS_ABSTANDSHALTER. It names its spacer base (a component
// base) and its standard colour, an entry of the colour list that its archive holds. Exported whole,
// with its list, for the host.
//
// The blob is not the last column: GAH_PREISBEZUG follows it. The exchange item has an order of its
// own (the price reference and the text name come after the thickness text). The active and the
// pressure-equalisation flags travel as yes/no. The row and the item keep the price reference as
// stored; the data object gets 1, 2 or 4 as they are and 3 for every other number. SetEmpty makes
// every own field null but the blob. The data object is a V_GlasAbstandshalter, whose own exchange
// writer writes this class's item (the upgrade reads rows back through it).
#pragma once

#include <memory>

#include "bo/core/OrvanBoExport.h"
#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasAbstandshalter.h"

struct V_GlasBO_AbstandshalterRow {
  X_Id idLieferant;                 // GAH_IDLIEFERANT
  X_String kurzBez;                 // GAH_KURZBEZ
  X_String langBez;                 // GAH_LANGBEZ
  X_String bezeichnungT;            // GAH_BEZEICHNUNGT
  X_Int32 aktiv;                    // GAH_AKTIV, 0 no, else yes
  X_Id idAbstHalterBasis;           // GAH_IDABSTHALTERBASIS, the spacer base
  X_Id idAbstHalterFarbBasis;       // GAH_IDABSTHALTERFARBBASIS, the standard colour
  X_String keyAbstHalterFarbBasis;  // GAH_KEYABSTHALTERFARBBASIS, the standard colour's key
  X_Double hoehe;                   // GAH_HOEHE
  X_Int32 druckausgleichAktiv;      // GAH_DRUCKAUSGLEICHAKTIV, 0 no, else yes
  X_Int32 lieferzeit;               // GAH_LIEFERZEIT
  X_String dickenText;              // GAH_DICKEN, the thicknesses as text
  X_Blob archiv;                    // GAH_BLOB, the data object's archive
  X_Int32 preisbezug;               // GAH_PREISBEZUG, as stored
};

class V_GlasBO_Abstandshalter;
class V_GlasBO_AbstandshalterListe;
extern template class ORVAN_API
    V_GlasBoStorable<V_GlasBO_Abstandshalter, V_GlasBO_AbstandshalterRow, V_GlasAbstandshalter>;

class ORVAN_API V_GlasBO_Abstandshalter final
    : public V_GlasBoStorable<V_GlasBO_Abstandshalter, V_GlasBO_AbstandshalterRow, V_GlasAbstandshalter> {
 public:
  using Liste = V_GlasBO_AbstandshalterListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_Abstandshalter() override;

  static const V_GlasBoDescription<V_GlasBO_AbstandshalterRow>& Description();

  static V_LStringW GetColNameIDLieferant() { return L"GAH_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GAH_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GAH_LANGBEZ"; }
  static V_LStringW GetColNameBezeichungT() { return L"GAH_BEZEICHNUNGT"; }  // spelled so for the host
  static V_LStringW GetColNameAktiv() { return L"GAH_AKTIV"; }
  static V_LStringW GetColNameIdAbstHalterBasis() { return L"GAH_IDABSTHALTERBASIS"; }
  static V_LStringW GetColNameIdAbstHalterFarbBasis() { return L"GAH_IDABSTHALTERFARBBASIS"; }
  static V_LStringW GetColNameKeyAbstHalterFarbBasis() { return L"GAH_KEYABSTHALTERFARBBASIS"; }
  static V_LStringW GetColNameHoehe() { return L"GAH_HOEHE"; }
  static V_LStringW GetColNameDruckausgleichAktiv() { return L"GAH_DRUCKAUSGLEICHAKTIV"; }
  static V_LStringW GetColNameLieferzeit() { return L"GAH_LIEFERZEIT"; }
  static V_LStringW GetColNameDickenText() { return L"GAH_DICKEN"; }
  static V_LStringW GetColNameArchiv() { return L"GAH_BLOB"; }
  static V_LStringW GetColNamePreisbezug() { return L"GAH_PREISBEZUG"; }

  V_LStringW GetKurzBez() const { return m_row.kurzBez.ToKString(); }
  V_LStringW GetLangBez() const { return m_row.langBez.ToKString(); }
  V_LStringW GetBezeichnungT() const { return m_row.bezeichnungT.ToKString(); }
  void SetLangBez(const V_LStringW& text) { m_row.langBez = text; }
  void SetBezeichnungT(const V_LStringW& text) { m_row.bezeichnungT = text; }
  void SetIdAbstHalterBasis(const V_ID& kid) { m_row.idAbstHalterBasis = kid; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasAbstandshalter> MakeDataObject() const;
};

extern template class ORVAN_API V_GlasBoListe<V_GlasBO_Abstandshalter>;

class ORVAN_API V_GlasBO_AbstandshalterListe final : public V_GlasBoListe<V_GlasBO_Abstandshalter> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_AbstandshalterListe() override;
};
