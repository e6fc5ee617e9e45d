// The anatomy suites (AnatomySuites.h) over the supplier settings, prices, working times and settings.
#include "AnatomySuites.h"

namespace {

using Classes = ::testing::Types<V_GlasBO_LieferantenEinstellungen, V_GlasBO_Preisgruppe, V_GlasBO_Rabattgruppe,
                                 V_GlasBO_GrundPreisErmittlung, V_GlasBO_GlasUserZeitFilter,
                                 V_GlasBO_GlasUserZeitTabelle, V_GlasBO_Sondererlaubnis, V_GlasBO_SystemEinstellung>;
// All eight classes of this file run through the four suites. The lists are still kept apart by
// suite, so a class that cannot be exchanged or stored can be dropped from one list without losing
// its other tests.
INSTANTIATE_TYPED_TEST_SUITE_P(Prices, AnatomyTest, Classes, ClassNames);

using ExchangingClasses =
    ::testing::Types<V_GlasBO_LieferantenEinstellungen, V_GlasBO_Preisgruppe, V_GlasBO_Rabattgruppe,
                     V_GlasBO_GrundPreisErmittlung, V_GlasBO_GlasUserZeitFilter, V_GlasBO_GlasUserZeitTabelle,
                     V_GlasBO_Sondererlaubnis, V_GlasBO_SystemEinstellung>;
INSTANTIATE_TYPED_TEST_SUITE_P(Prices, ExchangeTest, ExchangingClasses, ClassNames);
INSTANTIATE_TYPED_TEST_SUITE_P(Prices, DataObjectTest, ExchangingClasses, ClassNames);

using TableClasses =
    ::testing::Types<V_GlasBO_LieferantenEinstellungen, V_GlasBO_Preisgruppe, V_GlasBO_Rabattgruppe,
                     V_GlasBO_GrundPreisErmittlung, V_GlasBO_GlasUserZeitFilter, V_GlasBO_GlasUserZeitTabelle,
                     V_GlasBO_Sondererlaubnis, V_GlasBO_SystemEinstellung>;
// A class belongs here only if the stored-row suite applies to it; that is decided separately from
// the exchange list above, even though both name the same classes at present.
INSTANTIATE_TYPED_TEST_SUITE_P(Prices, StoredTest, TableClasses, ClassNames);

}  // namespace
