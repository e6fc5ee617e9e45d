// The anatomy suites (AnatomySuites.h) over the mappings and their overviews.
#include "AnatomySuites.h"

namespace {

using Classes = ::testing::Types<V_GlasBO_MappingAbstandhalter, V_GlasBO_MappingProfilFarbe, V_GlasBO_MappingSprosse,
                                 V_GlasBO_MappingSonderglas, V_GlasBO_MappingStandardglas,
                                 V_GlasBO_MappingSonderglasUebersicht, V_GlasBO_MappingStandardglasUebersicht>;
// The widest list of the file: five mappings and the two Uebersicht classes.
INSTANTIATE_TYPED_TEST_SUITE_P(Mappings, AnatomyTest, Classes, ClassNames);

using ExchangingClasses =
    ::testing::Types<V_GlasBO_MappingAbstandhalter, V_GlasBO_MappingProfilFarbe, V_GlasBO_MappingSprosse,
                     V_GlasBO_MappingSonderglas, V_GlasBO_MappingStandardglas, V_GlasBO_MappingSonderglasUebersicht,
                     V_GlasBO_MappingStandardglasUebersicht>;
// Takes the same seven classes as AnatomyTest, so the overviews are exchanged as items too.
INSTANTIATE_TYPED_TEST_SUITE_P(Mappings, ExchangeTest, ExchangingClasses, ClassNames);
INSTANTIATE_TYPED_TEST_SUITE_P(Mappings, DataObjectTest, ExchangingClasses, ClassNames);

using TableClasses =
    ::testing::Types<V_GlasBO_MappingAbstandhalter, V_GlasBO_MappingProfilFarbe, V_GlasBO_MappingSprosse,
                     V_GlasBO_MappingSonderglas, V_GlasBO_MappingStandardglas>;
// Five classes only: the two Uebersicht classes are left out of the stored-row suite, though they
// run through the three suites above. Adding a mapping means extending three lists, adding an
// overview only the first two.
INSTANTIATE_TYPED_TEST_SUITE_P(Mappings, StoredTest, TableClasses, ClassNames);

}  // namespace
