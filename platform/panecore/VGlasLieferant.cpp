/*
 * Reads and writes a supplier's archive as one undecoded byte block, with the same format
 * descriptor in both directions.
 */
#include "panecore/VGlasLieferant.h"

V_GlasLieferant::~V_GlasLieferant() = default;

bool V_GlasLieferant::SetDataFromArchive(const V_ArchiveRef& archive) {
  return V_GlasArchive::ReadOpaque(archive, kArchiveFormat, m_archivDaten);
}

void V_GlasLieferant::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::StoreOpaque(archive, kArchiveFormat, m_archivDaten);
}
