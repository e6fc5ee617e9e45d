// V_GlasStandardProduktUebersicht: one row of the standard-product overview as the controllers see it
// (the data object of V_GlasBO_GlasStandardProduktUebersicht): a standard product with the names and
// the active flag of its template product and the short name of the template's supplier. It has no
// archive.
//
// V_GlasStandardProduktUebersichtListe owns such objects; its static CreateItem makes the empty object
// that a business object fills.
#pragma once

#include <memory>

#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasObjectList.h"

class PANECORE_API V_GlasStandardProduktUebersicht : public IGlasDataObject {
 public:
  V_GlasStandardProduktUebersicht() = default;
  V_GlasStandardProduktUebersicht(const V_GlasStandardProduktUebersicht&) = default;
  V_GlasStandardProduktUebersicht& operator=(const V_GlasStandardProduktUebersicht&) = default;
  ~V_GlasStandardProduktUebersicht() override;

  V_LStringW ClassName() const override { return L"V_GlasStandardProduktUebersicht"; }
  V_GlasStandardProduktUebersicht* CreateCopy() const override { return new V_GlasStandardProduktUebersicht(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetLieferantKurzBez() const { return m_lieferantKurzBez; }
  void SetLieferantKurzBez(const V_LStringW& text) { m_lieferantKurzBez = text; }
  // The template product's short and long name.
  const V_LStringW& GetProduktKurzBez() const { return m_produktKurzBez; }
  void SetProduktKurzBez(const V_LStringW& text) { m_produktKurzBez = text; }
  const V_LStringW& GetProduktLangBez() const { return m_produktLangBez; }
  void SetProduktLangBez(const V_LStringW& text) { m_produktLangBez = text; }
  const V_ID& GetIDProduktGruppe() const { return m_idProduktGruppe; }
  void SetIDProduktGruppe(const V_ID& kid) { m_idProduktGruppe = kid; }
  const V_ID& GetIDProduktVorlage() const { return m_idProduktVorlage; }
  void SetIDProduktVorlage(const V_ID& kid) { m_idProduktVorlage = kid; }
  bool IsAktiv() const { return m_aktiv; }
  void SetAktiv(bool active) { m_aktiv = active; }
  bool IsProduktAktiv() const { return m_produktAktiv; }
  void SetProduktAktiv(bool active) { m_produktAktiv = active; }

 private:
  V_ID m_kid;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_lieferantKurzBez;
  V_LStringW m_produktKurzBez;
  V_LStringW m_produktLangBez;
  V_ID m_idProduktGruppe;
  V_ID m_idProduktVorlage;
  bool m_aktiv = false;
  bool m_produktAktiv = false;
};

class PANECORE_API V_GlasStandardProduktUebersichtListe : public V_GlasObjectList<V_GlasStandardProduktUebersicht> {
 public:
  // A new, empty overview object, owned by the caller.
  static std::unique_ptr<V_GlasStandardProduktUebersicht> CreateItem();
};
