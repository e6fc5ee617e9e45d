// The rows of the two mapping overviews as the controllers see them (the data objects of the
// overview business objects), each with no archive:
//   V_GlasMappingSonderglasUebersicht    a special-glass mapping with the short and long name of its
//                                        glass and the short name of the glass's supplier
//   V_GlasMappingStandardglasUebersicht  a standard-glass mapping with the short and long name of its
//                                        glass product and the short name of the product's supplier
// Their lists own such objects; each list's static CreateItem makes the empty object a business
// object fills. Every value a setter is given is kept as given. Defaults: invalid kids, empty texts,
// thickness 0.0, standard use 0, not changed.
#pragma once

#include <memory>

#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasObjectList.h"

class PANECORE_API V_GlasMappingSonderglasUebersicht : public IGlasDataObject {
 public:
  V_GlasMappingSonderglasUebersicht() = default;
  V_GlasMappingSonderglasUebersicht(const V_GlasMappingSonderglasUebersicht&) = default;
  V_GlasMappingSonderglasUebersicht& operator=(const V_GlasMappingSonderglasUebersicht&) = default;
  ~V_GlasMappingSonderglasUebersicht() override;

  V_LStringW ClassName() const override { return L"V_GlasMappingSonderglasUebersicht"; }
  V_GlasMappingSonderglasUebersicht* CreateCopy() const override {
    return new V_GlasMappingSonderglasUebersicht(*this);
  }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetGlaspreisliste() const { return m_glaspreisliste; }
  void SetGlaspreisliste(const V_LStringW& text) { m_glaspreisliste = text; }
  const V_LStringW& GetSonderglas() const { return m_sonderglas; }
  void SetSonderglas(const V_LStringW& text) { m_sonderglas = text; }
  const V_LStringW& GetSonderglasBez() const { return m_sonderglasBez; }
  void SetSonderglasBez(const V_LStringW& text) { m_sonderglasBez = text; }
  const V_ID& GetGlas() const { return m_glas; }
  void SetGlas(const V_ID& kid) { m_glas = kid; }
  double GetGlasDicke() const { return m_glasDicke; }
  void SetGlasDicke(double dicke) { m_glasDicke = dicke; }
  const V_LStringW& GetLieferantKurzBez() const { return m_lieferantKurzBez; }
  void SetLieferantKurzBez(const V_LStringW& text) { m_lieferantKurzBez = text; }
  const V_LStringW& GetGlasKurzBez() const { return m_glasKurzBez; }
  void SetGlasKurzBez(const V_LStringW& text) { m_glasKurzBez = text; }
  const V_LStringW& GetGlasLangBez() const { return m_glasLangBez; }
  void SetGlasLangBez(const V_LStringW& text) { m_glasLangBez = text; }
  const V_LStringW& GetBemerkung() const { return m_bemerkung; }
  void SetBemerkung(const V_LStringW& text) { m_bemerkung = text; }
  int GetStdVerwendung() const { return m_stdVerwendung; }
  void SetStdVerwendung(int use) { m_stdVerwendung = use; }

  bool Equals(const V_GlasMappingSonderglasUebersicht& other) const;

 private:
  V_ID m_kid;
  V_LStringW m_glaspreisliste;
  V_LStringW m_sonderglas;
  V_LStringW m_sonderglasBez;
  V_ID m_glas;
  double m_glasDicke = 0.0;
  V_LStringW m_lieferantKurzBez;
  V_LStringW m_glasKurzBez;
  V_LStringW m_glasLangBez;
  V_LStringW m_bemerkung;
  int m_stdVerwendung = 0;
};

class PANECORE_API V_GlasMappingSonderglasUebersichtListe : public V_GlasObjectList<V_GlasMappingSonderglasUebersicht> {
 public:
  // A new, empty overview object, owned by the caller.
  static std::unique_ptr<V_GlasMappingSonderglasUebersicht> CreateItem();
};

class PANECORE_API V_GlasMappingStandardglasUebersicht : public IGlasDataObject {
 public:
  V_GlasMappingStandardglasUebersicht() = default;
  V_GlasMappingStandardglasUebersicht(const V_GlasMappingStandardglasUebersicht&) = default;
  V_GlasMappingStandardglasUebersicht& operator=(const V_GlasMappingStandardglasUebersicht&) = default;
  ~V_GlasMappingStandardglasUebersicht() override;

  V_LStringW ClassName() const override { return L"V_GlasMappingStandardglasUebersicht"; }
  V_GlasMappingStandardglasUebersicht* CreateCopy() const override {
    return new V_GlasMappingStandardglasUebersicht(*this);
  }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetGlaspreisliste() const { return m_glaspreisliste; }
  void SetGlaspreisliste(const V_LStringW& text) { m_glaspreisliste = text; }
  const V_LStringW& GetStandardglas() const { return m_standardglas; }
  void SetStandardglas(const V_LStringW& text) { m_standardglas = text; }
  const V_LStringW& GetStandardglasBez() const { return m_standardglasBez; }
  void SetStandardglasBez(const V_LStringW& text) { m_standardglasBez = text; }
  const V_LStringW& GetLieferantKurzBez() const { return m_lieferantKurzBez; }
  void SetLieferantKurzBez(const V_LStringW& text) { m_lieferantKurzBez = text; }
  const V_LStringW& GetProduktKurzBez() const { return m_produktKurzBez; }
  void SetProduktKurzBez(const V_LStringW& text) { m_produktKurzBez = text; }
  const V_LStringW& GetProduktLangBez() const { return m_produktLangBez; }
  void SetProduktLangBez(const V_LStringW& text) { m_produktLangBez = text; }
  const V_ID& GetGlasprodukt() const { return m_glasprodukt; }
  void SetGlasprodukt(const V_ID& kid) { m_glasprodukt = kid; }
  bool IsGlasproduktChanged() const { return m_glasproduktChanged; }
  void SetGlasproduktChanged(bool changed) { m_glasproduktChanged = changed; }
  const V_LStringW& GetBemerkung() const { return m_bemerkung; }
  void SetBemerkung(const V_LStringW& text) { m_bemerkung = text; }

  bool Equals(const V_GlasMappingStandardglasUebersicht& other) const;

 private:
  V_ID m_kid;
  V_LStringW m_glaspreisliste;
  V_LStringW m_standardglas;
  V_LStringW m_standardglasBez;
  V_LStringW m_lieferantKurzBez;
  V_LStringW m_produktKurzBez;
  V_LStringW m_produktLangBez;
  V_ID m_glasprodukt;
  bool m_glasproduktChanged = false;
  V_LStringW m_bemerkung;
};

class PANECORE_API V_GlasMappingStandardglasUebersichtListe
    : public V_GlasObjectList<V_GlasMappingStandardglasUebersicht> {
 public:
  // A new, empty overview object, owned by the caller.
  static std::unique_ptr<V_GlasMappingStandardglasUebersicht> CreateItem();
};
