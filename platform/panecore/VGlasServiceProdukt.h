// The components a product request names, and the service product that a request owns.
//
// V_GlasKomponentenWahl: the chosen components of an edge seal and a stepped glass, each a kid and
// its key (the component's short name, or the colour or execution key): spacer, spacer colour,
// secondary seal, seal execution, stepped-glass compound, edge colouring and edge work; and the
// pressure-compensation flag. Kids start invalid, keys empty, the flag off.
//
// V_GlasServiceProdukt: the stored product (the product the request was made for) and the working
// product (the request's changed copy), each a deep copy owned by the service product: the
// constructor and SetArbeitsProdukt copy what they are given, so that a product a data supplier
// answered may be rebuilt or reloaded while the service product lives. A null working product at
// construction makes the working product a copy of the stored one; SetArbeitsProdukt(null) leaves
// none. The kids of spacer, secondary seal, stepped-glass compound, edge colouring and edge work
// write through to the working product (the product holds those five kids): their setters change
// both, and a new working product gives them its own. The colour and execution kids, the keys and
// the pressure-compensation flag are the service product's only.
#pragma once

#include <memory>

#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/ATProduktAufbauArtDef.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasProdukt.h"

class PANECORE_API V_GlasKomponentenWahl {
 public:
  enum Komponente {
    kAbstandshalter,
    kAbstandshalterFarbe,
    kSekundaerDichtung,
    kDichtungsAusfuehrung,
    kGlasStufenVerbund,
    kRandeinfaerbung,
    kKantenbearbeitung,
    kAnzahlKomponenten
  };

  V_GlasKomponentenWahl() = default;
  V_GlasKomponentenWahl(const V_GlasKomponentenWahl&) = default;
  V_GlasKomponentenWahl& operator=(const V_GlasKomponentenWahl&) = default;
  virtual ~V_GlasKomponentenWahl();

  const V_ID& GetKid(Komponente komponente) const { return m_kids[komponente]; }
  void SetKid(Komponente komponente, const V_ID& kid) {
    m_kids[komponente] = kid;
    KidGesetzt(komponente, kid);
  }
  const V_LStringW& GetKey(Komponente komponente) const { return m_keys[komponente]; }
  void SetKey(Komponente komponente, const V_LStringW& key) { m_keys[komponente] = key; }

  const V_ID& GetKidAbstandshalter() const { return GetKid(kAbstandshalter); }
  void SetKidAbstandshalter(const V_ID& kid) { SetKid(kAbstandshalter, kid); }
  const V_LStringW& GetKeyAbstandshalter() const { return GetKey(kAbstandshalter); }
  void SetKeyAbstandshalter(const V_LStringW& key) { SetKey(kAbstandshalter, key); }
  const V_ID& GetKidAbstandshalterFarbe() const { return GetKid(kAbstandshalterFarbe); }
  void SetKidAbstandshalterFarbe(const V_ID& kid) { SetKid(kAbstandshalterFarbe, kid); }
  const V_LStringW& GetKeyAbstandshalterFarbe() const { return GetKey(kAbstandshalterFarbe); }
  const V_LStringW& GetAbstandshalterFarbe_Key() const { return GetKey(kAbstandshalterFarbe); }
  void SetKeyAbstandshalterFarbe(const V_LStringW& key) { SetKey(kAbstandshalterFarbe, key); }
  const V_ID& GetKidSekundaerDichtung() const { return GetKid(kSekundaerDichtung); }
  void SetKidSekundaerDichtung(const V_ID& kid) { SetKid(kSekundaerDichtung, kid); }
  const V_LStringW& GetKeySekundaerDichtung() const { return GetKey(kSekundaerDichtung); }
  void SetKeySekundaerDichtung(const V_LStringW& key) { SetKey(kSekundaerDichtung, key); }
  const V_ID& GetKidDichtungsAusfuehrung() const { return GetKid(kDichtungsAusfuehrung); }
  void SetKidDichtungsAusfuehrung(const V_ID& kid) { SetKid(kDichtungsAusfuehrung, kid); }
  const V_LStringW& GetKeyDichtungsAusfuehrung() const { return GetKey(kDichtungsAusfuehrung); }
  const V_LStringW& GetDichtungsAusfuehrung_Key() const { return GetKey(kDichtungsAusfuehrung); }
  void SetKeyDichtungsAusfuehrung(const V_LStringW& key) { SetKey(kDichtungsAusfuehrung, key); }
  const V_ID& GetKidGlasStufenVerbund() const { return GetKid(kGlasStufenVerbund); }
  void SetKidGlasStufenVerbund(const V_ID& kid) { SetKid(kGlasStufenVerbund, kid); }
  const V_LStringW& GetKeyGlasStufenVerbund() const { return GetKey(kGlasStufenVerbund); }
  void SetKeyGlasStufenVerbund(const V_LStringW& key) { SetKey(kGlasStufenVerbund, key); }
  const V_ID& GetKidRandeinfaerbung() const { return GetKid(kRandeinfaerbung); }
  void SetKidRandeinfaerbung(const V_ID& kid) { SetKid(kRandeinfaerbung, kid); }
  const V_LStringW& GetKeyRandeinfaerbung() const { return GetKey(kRandeinfaerbung); }
  void SetKeyRandeinfaerbung(const V_LStringW& key) { SetKey(kRandeinfaerbung, key); }
  const V_ID& GetKidKantenbearbeitung() const { return GetKid(kKantenbearbeitung); }
  void SetKidKantenbearbeitung(const V_ID& kid) { SetKid(kKantenbearbeitung, kid); }
  const V_LStringW& GetKeyKantenbearbeitung() const { return GetKey(kKantenbearbeitung); }
  void SetKeyKantenbearbeitung(const V_LStringW& key) { SetKey(kKantenbearbeitung, key); }

  bool IsDruckausgleich() const { return m_druckausgleich; }
  void SetDruckausgleich(bool on) { m_druckausgleich = on; }

  // The product's five component kids (spacer, seal, compound, edge colouring, edge work) taken in;
  // colour and execution kids and every key stay. A null product changes nothing.
  void TakeProduktKids(const V_GlasProdukt* produkt);
  bool EqualsKomponenten(const V_GlasKomponentenWahl& other) const;

 protected:
  // Called after SetKid with the kid just set.
  virtual void KidGesetzt(Komponente, const V_ID&) {}

 private:
  V_ID m_kids[kAnzahlKomponenten];
  V_LStringW m_keys[kAnzahlKomponenten];
  bool m_druckausgleich = false;
};

class PANECORE_API V_GlasServiceProdukt : public IGlasDataObject, public V_GlasKomponentenWahl {
 public:
  V_GlasServiceProdukt(const V_GlasProdukt* produkt, const V_GlasProdukt* arbeitsProdukt);
  V_GlasServiceProdukt(const V_GlasServiceProdukt& other);
  V_GlasServiceProdukt& operator=(const V_GlasServiceProdukt& other);
  ~V_GlasServiceProdukt() override;

  V_LStringW ClassName() const override { return L"V_GlasServiceProdukt"; }
  V_GlasServiceProdukt* CreateCopy() const override { return new V_GlasServiceProdukt(*this); }

  // The stored product and the working product; null when there is none.
  const V_GlasProdukt* GetProdukt() const { return m_produkt.get(); }
  V_GlasProdukt* GetArbeitsProdukt() { return m_arbeitsProdukt.get(); }
  const V_GlasProdukt* GetArbeitsProdukt() const { return m_arbeitsProdukt.get(); }
  // Copies the product as the new working product (null: none) and takes its component kids.
  void SetArbeitsProdukt(const V_GlasProdukt* produkt);

  // The supplier of the stored product (else of the working product; else invalid).
  V_ID GetIDLieferant() const;
  // The working product's build type (else the stored product's; else single glazing).
  AT_ProduktAufbauArtDef GetProduktAufbauArt() const;

 protected:
  void KidGesetzt(Komponente komponente, const V_ID& kid) override;

 private:
  std::unique_ptr<V_GlasProdukt> m_produkt;
  std::unique_ptr<V_GlasProdukt> m_arbeitsProdukt;
};
