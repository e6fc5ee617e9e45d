// V_GlasProduktSZR: one cavity of a product's build-up (the space between two panes): its gas filling
// (kid) and its thickness. A default cavity names no filling and has thickness 0.
#pragma once

#include "fnd/VId.h"
#include "panecore/IGlasDataObject.h"

class PANECORE_API V_GlasProduktSZR : public IGlasDataObject {
 public:
  explicit V_GlasProduktSZR(V_ID idGasFuellung = V_ID(), double dicke = 0.0)
      : m_idGasFuellung(idGasFuellung), m_dicke(dicke) {}
  V_GlasProduktSZR(const V_GlasProduktSZR&) = default;
  V_GlasProduktSZR& operator=(const V_GlasProduktSZR&) = default;
  ~V_GlasProduktSZR() override;

  V_LStringW ClassName() const override { return L"V_GlasProduktSZR"; }
  V_GlasProduktSZR* CreateCopy() const override { return new V_GlasProduktSZR(*this); }

  const V_ID& GetIDGasFuellung() const { return m_idGasFuellung; }
  void SetIDGasFuellung(const V_ID& kid) { m_idGasFuellung = kid; }
  double GetDicke() const { return m_dicke; }
  void SetDicke(double dicke) { m_dicke = dicke; }

  // No gas filling, width 0.
  void SetEmpty() { *this = V_GlasProduktSZR(); }
  // Copies the values of source into this cavity; a null source changes nothing.
  void CopyData(const V_GlasProduktSZR* source);
  // Same filling and thickness (exactly).
  bool Equals(const V_GlasProduktSZR& other) const {
    return m_idGasFuellung == other.m_idGasFuellung && m_dicke == other.m_dicke;
  }

 private:
  V_ID m_idGasFuellung;
  double m_dicke;
};
