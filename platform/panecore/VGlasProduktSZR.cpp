/*
 * Copies one cavity onto another, leaving it untouched when given null or itself.
 */
#include "panecore/VGlasProduktSZR.h"

V_GlasProduktSZR::~V_GlasProduktSZR() = default;

void V_GlasProduktSZR::CopyData(const V_GlasProduktSZR* source) {
  if (source != nullptr && source != this) *this = *source;
}
