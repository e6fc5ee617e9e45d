// V_GlasProduktUebersicht: one row of the product overview as the controllers see it (the data
// object of V_GlasBO_GlasProduktUebersicht): a product with its supplier's short name, the names of a
// standard product that uses it as template, its first four pane glasses and the gas filling of its
// first cavity, its properties and technical values. The overview has no archive.
//
// V_GlasProduktUebersichtListe owns overview objects; its static CreateItem makes the empty object
// that a business object fills.
#pragma once

#include <memory>

#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/ATProduktAufbauArtDef.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasObjectList.h"
#include "panecore/VGlasTechnischeWerte.h"

class PANECORE_API V_GlasProduktUebersicht : public IGlasDataObject {
 public:
  static constexpr int kAnzahlScheiben = 4;

  V_GlasProduktUebersicht() = default;
  V_GlasProduktUebersicht(const V_GlasProduktUebersicht&) = default;
  V_GlasProduktUebersicht& operator=(const V_GlasProduktUebersicht&) = default;
  ~V_GlasProduktUebersicht() override;

  V_LStringW ClassName() const override { return L"V_GlasProduktUebersicht"; }
  V_GlasProduktUebersicht* CreateCopy() const override { return new V_GlasProduktUebersicht(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_ID& GetIDLieferant() const { return m_idLieferant; }
  void SetIDLieferant(const V_ID& kid) { m_idLieferant = kid; }
  const V_LStringW& GetLieferantKurzBez() const { return m_lieferantKurzBez; }
  void SetLieferantKurzBez(const V_LStringW& text) { m_lieferantKurzBez = text; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetBezeichnungT() const { return m_bezeichnungT; }
  void SetBezeichnungT(const V_LStringW& text) { m_bezeichnungT = text; }
  const V_LStringW& GetStandardKurzBez() const { return m_standardKurzBez; }
  void SetStandardKurzBez(const V_LStringW& text) { m_standardKurzBez = text; }
  const V_LStringW& GetStandardLangBez() const { return m_standardLangBez; }
  void SetStandardLangBez(const V_LStringW& text) { m_standardLangBez = text; }
  const V_ID& GetIDProduktGruppe() const { return m_idProduktGruppe; }
  void SetIDProduktGruppe(const V_ID& kid) { m_idProduktGruppe = kid; }
  const AT_ProduktAufbauArtDef& GetProduktAufbauArt() const { return m_produktAufbauArt; }
  void SetProduktAufbauArt(const AT_ProduktAufbauArtDef& art) { m_produktAufbauArt = art; }
  int GetLieferzeit() const { return m_lieferzeit; }
  void SetLieferzeit(int lieferzeit) { m_lieferzeit = lieferzeit; }
  double GetGesamtDicke() const { return m_gesamtDicke; }
  void SetGesamtDicke(double dicke) { m_gesamtDicke = dicke; }
  const V_LStringW& GetProduktAufbau() const { return m_produktAufbau; }
  void SetProduktAufbau(const V_LStringW& text) { m_produktAufbau = text; }
  bool IsAktiv() const { return m_aktiv; }
  void SetAktiv(bool active) { m_aktiv = active; }
  const V_ID& GetIDAbstandshalter() const { return m_idAbstandshalter; }
  void SetIDAbstandshalter(const V_ID& kid) { m_idAbstandshalter = kid; }
  // The glass of pane 1 to 4; an invalid kid for another number (the setter ignores it).
  V_ID GetIDScheibe(int nummer) const;
  void SetIDScheibe(int nummer, const V_ID& kid);
  const V_ID& GetIDGasFuellung() const { return m_idGasFuellung; }
  void SetIDGasFuellung(const V_ID& kid) { m_idGasFuellung = kid; }

  V_GlasProduktEigenschaften& GetEigenschaften() { return m_eigenschaften; }
  const V_GlasProduktEigenschaften& GetEigenschaften() const { return m_eigenschaften; }
  V_GlasTechnischeWerte& GetTechnischeWerte() { return m_technischeWerte; }
  const V_GlasTechnischeWerte& GetTechnischeWerte() const { return m_technischeWerte; }

 private:
  V_ID m_kid;
  V_ID m_idLieferant;
  V_LStringW m_lieferantKurzBez;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_bezeichnungT;
  V_LStringW m_standardKurzBez;
  V_LStringW m_standardLangBez;
  V_ID m_idProduktGruppe;
  AT_ProduktAufbauArtDef m_produktAufbauArt = AT_ProduktAufbauArt_Einfach;
  int m_lieferzeit = 0;
  double m_gesamtDicke = 0.0;
  V_LStringW m_produktAufbau;
  bool m_aktiv = false;
  V_ID m_idAbstandshalter;
  V_ID m_idScheiben[kAnzahlScheiben];
  V_ID m_idGasFuellung;
  V_GlasProduktEigenschaften m_eigenschaften;
  V_GlasTechnischeWerte m_technischeWerte;
};

class PANECORE_API V_GlasProduktUebersichtListe : public V_GlasObjectList<V_GlasProduktUebersicht> {
 public:
  // A new, empty overview object, owned by the caller.
  static std::unique_ptr<V_GlasProduktUebersicht> CreateItem();
};
