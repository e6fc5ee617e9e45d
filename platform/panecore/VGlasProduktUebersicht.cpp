/*
 * Maps pane numbers 1 to 4 onto array slots 0 to 3 and makes the empty rows.
 */
#include "panecore/VGlasProduktUebersicht.h"

V_GlasProduktUebersicht::~V_GlasProduktUebersicht() = default;

// Returns by value, since an out-of-range number has no stored kid to refer to.
V_ID V_GlasProduktUebersicht::GetIDScheibe(int nummer) const {
  return nummer >= 1 && nummer <= kAnzahlScheiben ? m_idScheiben[nummer - 1] : V_ID();
}

void V_GlasProduktUebersicht::SetIDScheibe(int nummer, const V_ID& kid) {
  if (nummer >= 1 && nummer <= kAnzahlScheiben) m_idScheiben[nummer - 1] = kid;
}

std::unique_ptr<V_GlasProduktUebersicht> V_GlasProduktUebersichtListe::CreateItem() {
  return std::make_unique<V_GlasProduktUebersicht>();
}
