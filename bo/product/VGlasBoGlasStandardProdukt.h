// V_GlasBO_GlasStandardProdukt: one standard product, a named entry of the user's own product
// catalogue that points at a glass product (GLAS_GLASPRODUKT) as its template and at a product group;
// one row of GLAS_GLASUSERPRODUKT. Exported whole, with its list, for the host.
//
// The table has no blob, so the class never writes or reads "archiv"; SetEmpty makes all six own
// fields null. The data object is a V_GlasStandardProdukt.
#pragma once

#include <memory>

#include "bo/core/OrvanBoExport.h"
#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasStandardProdukt.h"

struct V_GlasBO_GlasStandardProduktRow {
  X_String kurzBez;       // GUP_KURZBEZ
  X_String langBez;       // GUP_LANGBEZ
  X_String bezeichnungT;  // GUP_BEZEICHNUNGT
  X_Int32 aktiv;          // GUP_AKTIV, 0 no, else yes
  X_Id idProduktGruppe;   // GUP_IDPRODUKTGRUPPE
  X_Id idProduktVorlage;  // GUP_IDPRODUKTVORLAGE, the GGP_ID of the template product
};

class V_GlasBO_GlasStandardProdukt;
class V_GlasBO_GlasStandardProduktListe;
extern template class ORVAN_API
    V_GlasBoStorable<V_GlasBO_GlasStandardProdukt, V_GlasBO_GlasStandardProduktRow, V_GlasStandardProdukt>;

class ORVAN_API V_GlasBO_GlasStandardProdukt final
    : public V_GlasBoStorable<V_GlasBO_GlasStandardProdukt, V_GlasBO_GlasStandardProduktRow, V_GlasStandardProdukt> {
 public:
  using Liste = V_GlasBO_GlasStandardProduktListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GlasStandardProdukt() override;

  static const V_GlasBoDescription<V_GlasBO_GlasStandardProduktRow>& Description();

  static V_LStringW GetColNameKurzBez() { return L"GUP_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GUP_LANGBEZ"; }
  static V_LStringW GetColNameBezeichnungT() { return L"GUP_BEZEICHNUNGT"; }
  static V_LStringW GetColNameAktiv() { return L"GUP_AKTIV"; }
  static V_LStringW GetColNameIDProduktGruppe() { return L"GUP_IDPRODUKTGRUPPE"; }
  static V_LStringW GetColNameIDProduktVorlage() { return L"GUP_IDPRODUKTVORLAGE"; }

  V_LStringW GetKurzBez() const { return m_row.kurzBez.ToKString(); }
  V_LStringW GetLangBez() const { return m_row.langBez.ToKString(); }
  V_LStringW GetBezeichnungT() const { return m_row.bezeichnungT.ToKString(); }
  void SetLangBez(const V_LStringW& text) { m_row.langBez = text; }
  void SetBezeichnungT(const V_LStringW& text) { m_row.bezeichnungT = text; }
  // The template product; a data object built before keeps the old one until it is rebuilt.
  void SetKidProduktVorlage(const V_ID& kid) { m_row.idProduktVorlage = kid; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasStandardProdukt> MakeDataObject() const;
};

extern template class ORVAN_API V_GlasBoListe<V_GlasBO_GlasStandardProdukt>;

class ORVAN_API V_GlasBO_GlasStandardProduktListe final : public V_GlasBoListe<V_GlasBO_GlasStandardProdukt> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GlasStandardProduktListe() override;
};
