// V_GlasBenanntesObjekt: the kid and the three names (short, long, text name) that most master-data
// objects share; V_GlasLieferantenObjekt adds the kid of the supplier the object belongs to.
// The setters are virtual so that a kind can watch them. Defaults: the kids given to the
// constructor, empty names.
#pragma once

#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"

class PANECORE_API V_GlasBenanntesObjekt : public IGlasDataObject {
 public:
  ~V_GlasBenanntesObjekt() override;

  const V_ID& GetKid() const { return m_kid; }
  virtual void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  virtual void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  virtual void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetBezeichnungT() const { return m_bezeichnungT; }
  virtual void SetBezeichnungT(const V_LStringW& text) { m_bezeichnungT = text; }

 protected:
  explicit V_GlasBenanntesObjekt(V_ID kid = V_ID()) : m_kid(kid) {}
  V_GlasBenanntesObjekt(const V_GlasBenanntesObjekt&) = default;
  V_GlasBenanntesObjekt& operator=(const V_GlasBenanntesObjekt&) = default;

  // Same class name, kid and names.
  bool SameNames(const V_GlasBenanntesObjekt& other) const;

 private:
  V_ID m_kid;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_bezeichnungT;
};

class PANECORE_API V_GlasLieferantenObjekt : public V_GlasBenanntesObjekt {
 public:
  ~V_GlasLieferantenObjekt() override;

  const V_ID& GetIDLieferant() const { return m_idLieferant; }
  virtual void SetIDLieferant(const V_ID& kid) { m_idLieferant = kid; }

 protected:
  explicit V_GlasLieferantenObjekt(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasBenanntesObjekt(kid), m_idLieferant(idLieferant) {}
  V_GlasLieferantenObjekt(const V_GlasLieferantenObjekt&) = default;
  V_GlasLieferantenObjekt& operator=(const V_GlasLieferantenObjekt&) = default;

  // SameNames and the same supplier.
  bool SameLieferantenObjekt(const V_GlasLieferantenObjekt& other) const {
    return SameNames(other) && m_idLieferant == other.m_idLieferant;
  }

 private:
  V_ID m_idLieferant;
};
