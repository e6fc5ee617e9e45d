/*
 * Compares discount groups by their supplier-object part, rate and archived content; the
 * destructors of both groups are defaulted here.
 */
#include "panecore/VGlasPreisgruppe.h"

#include "fnd/XValues.h"

V_GlasPreisgruppe::~V_GlasPreisgruppe() = default;
V_GlasRabattgruppe::~V_GlasRabattgruppe() = default;

bool V_GlasRabattgruppe::Equals(const V_GlasRabattgruppe& other) const {
  return SameLieferantenObjekt(other) && X_Double::SameValue(m_rabattSatz, other.m_rabattSatz) &&
         m_archiv == other.m_archiv;
}
