#include "panecore/VGlasGasFuellung.h"

V_GlasGasFuellung::~V_GlasGasFuellung() = default;

bool V_GlasGasFuellung::SetDataFromArchive(const V_ArchiveRef& archive) {
  return LoadArchive(archive, kArchiveFormatMitPreis, m_inhalt);
}

void V_GlasGasFuellung::StoreToArchive(V_Archive& archive) const {
  StoreArchive(archive, FormatOf(kArchiveFormat, kArchiveFormatMitPreis), m_inhalt);
}
