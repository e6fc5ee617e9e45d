#include "panecore/VGlasStandardProduktUebersicht.h"

V_GlasStandardProduktUebersicht::~V_GlasStandardProduktUebersicht() = default;

std::unique_ptr<V_GlasStandardProduktUebersicht> V_GlasStandardProduktUebersichtListe::CreateItem() {
  return std::make_unique<V_GlasStandardProduktUebersicht>();
}
