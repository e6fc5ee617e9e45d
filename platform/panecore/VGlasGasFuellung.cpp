#include "panecore/VGlasGasFuellung.h"

V_GlasGasFuellung::~V_GlasGasFuellung() = default;

bool V_GlasGasFuellung::SetDataFromArchive(const V_ArchiveRef& archive) {
  return LoadArchive(archive, kArchiveFormat, m_weitere);
}

void V_GlasGasFuellung::StoreToArchive(V_Archive& archive) const {
  StoreArchive(archive, kArchiveFormat, m_weitere);
}
