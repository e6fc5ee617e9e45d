/*
 * Loads and stores the texts and further data through V_GlasKomponentenArchiv, with the tag and
 * version in m_family.
 */
#include "panecore/VGlasKlassenBasis.h"

V_GlasKlassenBasis::~V_GlasKlassenBasis() = default;

bool V_GlasKlassenBasis::SetDataFromArchive(const V_ArchiveRef& archive) {
  // The local must outlive Load, since format.className only refers to its characters.
  const V_LStringW className = ClassName();  // reports name the row's own kind
  V_GlasArchiveFormat format = m_family;
  format.className = className.c_str();
  return V_GlasKomponentenArchiv::Load(archive, format, m_texte, m_weitere);
}

void V_GlasKlassenBasis::StoreToArchive(V_Archive& archive) const {
  V_GlasKomponentenArchiv::Store(archive, m_family, m_texte, m_weitere);
}
