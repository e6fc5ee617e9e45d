/*
 * Compares named objects by value and holds their destructors.
 */
#include "panecore/VGlasBenanntesObjekt.h"

V_GlasBenanntesObjekt::~V_GlasBenanntesObjekt() = default;
V_GlasLieferantenObjekt::~V_GlasLieferantenObjekt() = default;

// ClassName() is virtual, so objects of different kinds differ even with equal kid and names.
bool V_GlasBenanntesObjekt::SameNames(const V_GlasBenanntesObjekt& o) const {
  return ClassName() == o.ClassName() && m_kid == o.m_kid && m_kurzBez == o.m_kurzBez && m_langBez == o.m_langBez &&
         m_bezeichnungT == o.m_bezeichnungT;
}
