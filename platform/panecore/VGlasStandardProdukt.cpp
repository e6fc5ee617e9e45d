#include "panecore/VGlasStandardProdukt.h"

V_GlasStandardProdukt::~V_GlasStandardProdukt() = default;

bool V_GlasStandardProdukt::SetDataFromArchive(const V_ArchiveRef& archive) {
  return V_GlasArchive::ReadOpaque(archive, kArchiveFormat, m_archivDaten);
}

void V_GlasStandardProdukt::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::StoreOpaque(archive, kArchiveFormat, m_archivDaten);
}
