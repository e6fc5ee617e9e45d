// The anatomy suites (AnatomySuites.h) over the further components and the colour and component bases.
#include "AnatomySuites.h"

namespace {

using Classes = ::testing::Types<V_GlasBO_GlasStufenVerbund, V_GlasBO_Verbundstoff, V_GlasBO_FarbBasis,
                                 V_GlasBO_KomponentenBasis, V_GlasBO_Kantenbearbeitungen, V_GlasBO_Randeinfaerbungen>;
// GoogleTest builds the test names from the prefix FurtherComponents, so it must differ from the
// prefix of another AnatomyTest instantiation in the same program. The suites below can reuse it
// because their suite name differs.
INSTANTIATE_TYPED_TEST_SUITE_P(FurtherComponents, AnatomyTest, Classes, ClassNames);

using ExchangingClasses =
    ::testing::Types<V_GlasBO_GlasStufenVerbund, V_GlasBO_Verbundstoff, V_GlasBO_FarbBasis, V_GlasBO_KomponentenBasis,
                     V_GlasBO_Kantenbearbeitungen, V_GlasBO_Randeinfaerbungen>;
INSTANTIATE_TYPED_TEST_SUITE_P(FurtherComponents, ExchangeTest, ExchangingClasses, ClassNames);
INSTANTIATE_TYPED_TEST_SUITE_P(FurtherComponents, DataObjectTest, ExchangingClasses, ClassNames);

using TableClasses =
    ::testing::Types<V_GlasBO_GlasStufenVerbund, V_GlasBO_Verbundstoff, V_GlasBO_FarbBasis, V_GlasBO_KomponentenBasis,
                     V_GlasBO_Kantenbearbeitungen, V_GlasBO_Randeinfaerbungen>;
// The three lists in this file name the same six classes. A class added to one list only is run by
// that list's suites and silently left out of the others.
INSTANTIATE_TYPED_TEST_SUITE_P(FurtherComponents, StoredTest, TableClasses, ClassNames);

}  // namespace
