// The golden shapes of the spacer bar, secondary seal, gas filling and inner glazing bar bound to
// their classes, for the typed suite and the classes' own tests.
#pragma once

#include "BoGoldenComponents2.h"
#include "bo/component/VGlasBoAbstandshalter.h"
#include "bo/component/VGlasBoGasFuellung.h"
#include "bo/component/VGlasBoInSprosse.h"
#include "bo/component/VGlasBoSekundaerDichtung.h"

template <>
inline const Golden& GoldenOf<V_GlasBO_Abstandshalter>() {
  return GoldenAbstandshalter<V_GlasBO_Abstandshalter>();
}
template <>
inline const Golden& GoldenOf<V_GlasBO_SekundaerDichtung>() {
  return GoldenSekundaerDichtung<V_GlasBO_SekundaerDichtung>();
}
template <>
inline const Golden& GoldenOf<V_GlasBO_GasFuellung>() {
  return GoldenGasFuellung<V_GlasBO_GasFuellung>();
}
template <>
inline const Golden& GoldenOf<V_GlasBO_InSprosse>() {
  return GoldenInSprosse<V_GlasBO_InSprosse>();
}
