#include "panecore/VGlasFarbPreis.h"

V_GlasFarbPreis::~V_GlasFarbPreis() = default;

void V_GlasFarbPreis::Store(V_Archive& archive) const {
  archive.StoreID(m_idFarbe);
  archive.StoreString(m_bestellcode);
}

bool V_GlasFarbPreis::Load(V_ArchiveReader& reader) {
  return reader.LoadID(m_idFarbe) && reader.LoadString(m_bestellcode);
}
