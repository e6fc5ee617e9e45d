// V_GlasKomponente: what every component of a supplier's catalogue has as a data object (glass,
// coating and the other glass-unit components): kid, supplier kid, short, long and text name, the
// active flag and the print texts by language. The setters are virtual so that a kind can watch them.
// Defaults: the kids given to the constructor, empty texts, not active.
#pragma once

#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasTextMap.h"

class PANECORE_API V_GlasKomponente : public IGlasDataObject {
 public:
  ~V_GlasKomponente() override;

  const V_ID& GetKid() const { return m_kid; }
  virtual void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_ID& GetIDLieferant() const { return m_idLieferant; }
  virtual void SetIDLieferant(const V_ID& kid) { m_idLieferant = kid; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  virtual void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  virtual void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetBezeichnungT() const { return m_bezeichnungT; }
  virtual void SetBezeichnungT(const V_LStringW& text) { m_bezeichnungT = text; }
  bool IsAktiv() const { return m_aktiv; }
  virtual void SetAktiv(bool active) { m_aktiv = active; }

  V_GlasTextMap& GetDruckTexte() { return m_druckTexte; }
  const V_GlasTextMap& GetDruckTexte() const { return m_druckTexte; }

 protected:
  explicit V_GlasKomponente(V_ID kid = V_ID(), V_ID idLieferant = V_ID()) : m_kid(kid), m_idLieferant(idLieferant) {}
  V_GlasKomponente(const V_GlasKomponente&) = default;
  V_GlasKomponente& operator=(const V_GlasKomponente&) = default;

  // Same class name and the same values of this part.
  bool SameKomponente(const V_GlasKomponente& other) const;

 private:
  V_ID m_kid;
  V_ID m_idLieferant;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_bezeichnungT;
  bool m_aktiv = false;
  V_GlasTextMap m_druckTexte;
};
