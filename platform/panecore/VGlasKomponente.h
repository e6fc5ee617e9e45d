// V_GlasKomponente: what every component of a supplier's catalogue has as a data object (glass,
// coating and the other glass-unit components): kid, supplier kid and the three names
// (V_GlasLieferantenObjekt), the active flag and the print texts by language.
// Defaults: the kids given to the constructor, empty texts, not active.
#pragma once

#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasBenanntesObjekt.h"
#include "panecore/VGlasTextMap.h"

class PANECORE_API V_GlasKomponente : public V_GlasLieferantenObjekt {
 public:
  ~V_GlasKomponente() override;

  bool IsAktiv() const { return m_aktiv; }
  virtual void SetAktiv(bool active) { m_aktiv = active; }

  V_GlasTextMap& GetDruckTexte() { return m_druckTexte; }
  const V_GlasTextMap& GetDruckTexte() const { return m_druckTexte; }

 protected:
  explicit V_GlasKomponente(V_ID kid = V_ID(), V_ID idLieferant = V_ID()) : V_GlasLieferantenObjekt(kid, idLieferant) {}
  V_GlasKomponente(const V_GlasKomponente&) = default;
  V_GlasKomponente& operator=(const V_GlasKomponente&) = default;

  // Same class name and the same values of this part.
  bool SameKomponente(const V_GlasKomponente& other) const;

 private:
  bool m_aktiv = false;
  V_GlasTextMap m_druckTexte;
};
