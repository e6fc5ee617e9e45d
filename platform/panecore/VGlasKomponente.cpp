/*
 * Compares the flag and print texts only after SameLieferantenObjekt accepts the inherited part.
 */
#include "panecore/VGlasKomponente.h"

V_GlasKomponente::~V_GlasKomponente() = default;

bool V_GlasKomponente::SameKomponente(const V_GlasKomponente& o) const {
  return SameLieferantenObjekt(o) && m_aktiv == o.m_aktiv && m_druckTexte == o.m_druckTexte;
}
