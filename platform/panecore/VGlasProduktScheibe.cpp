/*
 * Copies one pane onto another, leaving it untouched when given null or itself.
 */
#include "panecore/VGlasProduktScheibe.h"

V_GlasProduktScheibe::~V_GlasProduktScheibe() = default;

void V_GlasProduktScheibe::CopyData(const V_GlasProduktScheibe* source) {
  if (source != nullptr && source != this) *this = *source;
}
