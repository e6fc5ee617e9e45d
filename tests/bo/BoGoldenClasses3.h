// The goldens of BoGoldenComponents3.h bound to their classes: the typed suite's GoldenOf and the
// particulars of each class (ExtraOf).
#pragma once

#include "BoGoldenComponents3.h"
#include "bo/component/VGlasBoFarbBasis.h"
#include "bo/component/VGlasBoGlasstufenVerbund.h"
#include "bo/component/VGlasBoKantenbearbeitungen.h"
#include "bo/component/VGlasBoKomponentenBasis.h"
#include "bo/component/VGlasBoRandeinfaerbungen.h"
#include "bo/component/VGlasBoVerbundstoff.h"

// Binds six component classes to their expected shapes. A typed test that knows only the class BO
// asks GoldenOf for the common shape and ExtraOf for the rest. ExtraOf gets no general body here,
// so a class without a binding compiles but finds no definition at link time.
template <class BO>
const GoldenComponentExtra& ExtraOf();

// Name is pasted into both function names: FarbBasis gives GoldenFarbBasis<BO>() and
// GoldenFarbBasisExtra(). Full specialisations are ordinary functions, so without inline a second
// including source would define them twice.
#define BIND_COMPONENT_GOLDEN(BO, Name)                                                   \
  template <>                                                                             \
  inline const Golden& GoldenOf<BO>() {                                                   \
    return Golden##Name<BO>();                                                            \
  }                                                                                       \
  template <>                                                                             \
  inline const GoldenComponentExtra& ExtraOf<BO>() {                                      \
    return Golden##Name##Extra();                                                         \
  }
BIND_COMPONENT_GOLDEN(V_GlasBO_GlasStufenVerbund, GlasStufenVerbund)
BIND_COMPONENT_GOLDEN(V_GlasBO_Verbundstoff, Verbundstoff)
BIND_COMPONENT_GOLDEN(V_GlasBO_FarbBasis, FarbBasis)
BIND_COMPONENT_GOLDEN(V_GlasBO_KomponentenBasis, KomponentenBasis)
BIND_COMPONENT_GOLDEN(V_GlasBO_Kantenbearbeitungen, Kantenbearbeitungen)
BIND_COMPONENT_GOLDEN(V_GlasBO_Randeinfaerbungen, Randeinfaerbungen)
#undef BIND_COMPONENT_GOLDEN
