#include "panecore/VGlasStufenFormDef.h"

V_GlasStufenFormDef::~V_GlasStufenFormDef() = default;
