// What the spacer and seal classes answer for service 61: whether the base of a stored spacer (of a
// stored secondary seal) allows the edge exchange, read through the data supplier by kid without a
// forced reload; no answer when the component or its base is missing. These lookups are registered
// with V_GlasServiceSeams from the start.
#pragma once

#include "supply/VGlasServiceSeams.h"

V_GlasEdgeExchangeLookups VGlasEdgeExchangeOfComponents();
