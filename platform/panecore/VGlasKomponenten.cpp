// Out-of-line destructors of the simple component data objects.
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasVerbundstoff.h"

V_GlasGlasStufenVerbund::~V_GlasGlasStufenVerbund() = default;
V_GlasVerbundstoff::~V_GlasVerbundstoff() = default;
V_GlasKantenbearbeitungen::~V_GlasKantenbearbeitungen() = default;
V_GlasRandeinfaerbungen::~V_GlasRandeinfaerbungen() = default;
