// V_GlasProduktScheibe: one pane of a product's build-up: the glass (kid), its thickness and whether
// it is turned. A default pane names no glass, has thickness 0 and is not turned.
#pragma once

#include "fnd/VId.h"
#include "panecore/IGlasDataObject.h"

class PANECORE_API V_GlasProduktScheibe : public IGlasDataObject {
 public:
  explicit V_GlasProduktScheibe(V_ID idGlas = V_ID(), double dicke = 0.0, bool gedreht = false)
      : m_idGlas(idGlas), m_dicke(dicke), m_gedreht(gedreht) {}
  V_GlasProduktScheibe(const V_GlasProduktScheibe&) = default;
  V_GlasProduktScheibe& operator=(const V_GlasProduktScheibe&) = default;
  ~V_GlasProduktScheibe() override;

  V_LStringW ClassName() const override { return L"V_GlasProduktScheibe"; }
  V_GlasProduktScheibe* CreateCopy() const override { return new V_GlasProduktScheibe(*this); }

  const V_ID& GetIDGlas() const { return m_idGlas; }
  void SetIDGlas(const V_ID& kid) { m_idGlas = kid; }
  double GetDicke() const { return m_dicke; }
  void SetDicke(double dicke) { m_dicke = dicke; }
  bool IsGedreht() const { return m_gedreht; }
  void SetGedreht(bool gedreht) { m_gedreht = gedreht; }

  // No glass, thickness 0, not turned.
  void SetEmpty() { *this = V_GlasProduktScheibe(); }
  // Copies the values of source into this pane; a null source changes nothing.
  void CopyData(const V_GlasProduktScheibe* source);
  // Same glass, thickness (exactly) and turned flag.
  bool Equals(const V_GlasProduktScheibe& other) const {
    return m_idGlas == other.m_idGlas && m_dicke == other.m_dicke && m_gedreht == other.m_gedreht;
  }

 private:
  V_ID m_idGlas;
  double m_dicke;
  bool m_gedreht;
};
