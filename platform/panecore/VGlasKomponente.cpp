#include "panecore/VGlasKomponente.h"

V_GlasKomponente::~V_GlasKomponente() = default;

bool V_GlasKomponente::SameKomponente(const V_GlasKomponente& o) const {
  return ClassName() == o.ClassName() && m_kid == o.m_kid && m_idLieferant == o.m_idLieferant &&
         m_kurzBez == o.m_kurzBez && m_langBez == o.m_langBez && m_bezeichnungT == o.m_bezeichnungT &&
         m_aktiv == o.m_aktiv && m_druckTexte == o.m_druckTexte;
}
