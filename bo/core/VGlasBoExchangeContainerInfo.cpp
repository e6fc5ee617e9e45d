/*
 * Defines the exchange context's destructor out of line, anchoring its vtable here.
 */
#include "bo/core/VGlasBoExchangeContainerInfo.h"

V_GlasBoExchangeContainerInfo::~V_GlasBoExchangeContainerInfo() = default;
