// AT_GlasStufenFormDef: the step form of a stepped-glass step (1 to 20), in pairs of the step pattern
// with the step outside and inside; V_GlasStufenFormDef: the stateless helper that the check-up
// builders make around each conversion of a step form into its text key.
#pragma once

#include "panecore/PaneCoreExport.h"

enum AT_GlasStufenFormDef : int {
  AT_GlasStufenForm_21_Aussen = 1,
  AT_GlasStufenForm_21_Innen = 2,
  AT_GlasStufenForm_31_Aussen = 3,
  AT_GlasStufenForm_31_Innen = 4,
  AT_GlasStufenForm_32_Aussen = 5,
  AT_GlasStufenForm_32_Innen = 6,
  AT_GlasStufenForm_312_Aussen = 7,
  AT_GlasStufenForm_312_Innen = 8,
  AT_GlasStufenForm_41_Aussen = 9,
  AT_GlasStufenForm_41_Innen = 10,
  AT_GlasStufenForm_42_Aussen = 11,
  AT_GlasStufenForm_42_Innen = 12,
  AT_GlasStufenForm_43_Aussen = 13,
  AT_GlasStufenForm_43_Innen = 14,
  AT_GlasStufenForm_412_Aussen = 15,
  AT_GlasStufenForm_412_Innen = 16,
  AT_GlasStufenForm_413_Aussen = 17,
  AT_GlasStufenForm_413_Innen = 18,
  AT_GlasStufenForm_4123_Aussen = 19,
  AT_GlasStufenForm_4123_Innen = 20,
};

class PANECORE_API V_GlasStufenFormDef {
 public:
  V_GlasStufenFormDef() = default;
  V_GlasStufenFormDef(const V_GlasStufenFormDef&) = default;
  V_GlasStufenFormDef& operator=(const V_GlasStufenFormDef&) = default;
  virtual ~V_GlasStufenFormDef();
};
