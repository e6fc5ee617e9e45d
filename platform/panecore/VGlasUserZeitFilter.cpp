#include "panecore/VGlasUserZeitFilter.h"

#include "fnd/XValues.h"

V_GlasUserZeitFilter::~V_GlasUserZeitFilter() = default;

bool V_GlasUserZeitFilter::Equals(const V_GlasUserZeitFilter& o) const {
  return SameNames(o) && m_zeitFilter == o.m_zeitFilter && m_fuellungsTyp == o.m_fuellungsTyp &&
         m_materialArt == o.m_materialArt && m_fensterForm == o.m_fensterForm && m_montageArt == o.m_montageArt &&
         X_Double::SameValue(m_filterWertVon, o.m_filterWertVon) &&
         X_Double::SameValue(m_filterWertBis, o.m_filterWertBis) && m_zeitTabelle == o.m_zeitTabelle &&
         m_fib == o.m_fib && m_stufenglas == o.m_stufenglas && m_hinweis == o.m_hinweis && m_archiv == o.m_archiv;
}
