/*
 * Forwards both functions to the templates shared by the class-named bases, giving them this class
 * or the list and type of its data object.
 */
#include "bo/component/VGlasBoFarbBasis.h"

V_GlasBO_FarbBasis::~V_GlasBO_FarbBasis() = default;
V_GlasBO_FarbBasisListe::~V_GlasBO_FarbBasisListe() = default;

const V_GlasBoDescription<V_GlasBoKlassenBasisRow>& V_GlasBO_FarbBasis::Description() {
  return VGlasBoKlassenBasisDescription<V_GlasBO_FarbBasis>();
}

std::unique_ptr<V_GlasFarbBasis> V_GlasBO_FarbBasis::MakeDataObject() const {
  return VGlasBoMakeKlassenBasis<V_GlasFarbBasisListe, V_GlasFarbBasis>(m_kid, m_row);
}
