// The anatomy suites (AnatomySuites.h) over the glass, the coating and the glass-unit components.
#include "AnatomySuites.h"

namespace {

using Classes = ::testing::Types<V_GlasBO_Glas, V_GlasBO_Beschichtung, V_GlasBO_Abstandshalter,
                                 V_GlasBO_SekundaerDichtung, V_GlasBO_GasFuellung, V_GlasBO_InSprosse>;
// The suite bodies are compiled once for each type in the list, so a class that lacks something
// they use stops the build and does not fail at run time.
INSTANTIATE_TYPED_TEST_SUITE_P(GlassAndUnit, AnatomyTest, Classes, ClassNames);

using ExchangingClasses = ::testing::Types<V_GlasBO_Glas, V_GlasBO_Beschichtung, V_GlasBO_Abstandshalter,
                                           V_GlasBO_SekundaerDichtung, V_GlasBO_GasFuellung, V_GlasBO_InSprosse>;
INSTANTIATE_TYPED_TEST_SUITE_P(GlassAndUnit, ExchangeTest, ExchangingClasses, ClassNames);
// Shares its list with ExchangeTest, so a class that can be exchanged here is also tested for its
// data object.
INSTANTIATE_TYPED_TEST_SUITE_P(GlassAndUnit, DataObjectTest, ExchangingClasses, ClassNames);

using TableClasses = ::testing::Types<V_GlasBO_Glas, V_GlasBO_Beschichtung, V_GlasBO_Abstandshalter,
                                      V_GlasBO_SekundaerDichtung, V_GlasBO_GasFuellung, V_GlasBO_InSprosse>;
INSTANTIATE_TYPED_TEST_SUITE_P(GlassAndUnit, StoredTest, TableClasses, ClassNames);

}  // namespace
