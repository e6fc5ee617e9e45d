#include "panecore/VGlasUserZeitTabelle.h"

V_GlasUserZeitTabelle::~V_GlasUserZeitTabelle() = default;
