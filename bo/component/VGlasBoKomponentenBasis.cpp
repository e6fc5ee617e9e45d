#include "bo/component/VGlasBoKomponentenBasis.h"

V_GlasBO_KomponentenBasis::~V_GlasBO_KomponentenBasis() = default;
V_GlasBO_KomponentenBasisListe::~V_GlasBO_KomponentenBasisListe() = default;

const V_GlasBoDescription<V_GlasBoKlassenBasisRow>& V_GlasBO_KomponentenBasis::Description() {
  return VGlasBoKlassenBasisDescription<V_GlasBO_KomponentenBasis>();
}

std::unique_ptr<V_GlasKomponentenBasis> V_GlasBO_KomponentenBasis::MakeDataObject() const {
  return VGlasBoMakeKlassenBasis<V_GlasKomponentenBasisListe, V_GlasKomponentenBasis>(m_kid, m_row);
}
