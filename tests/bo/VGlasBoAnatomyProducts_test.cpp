// The anatomy suites (AnatomySuites.h) over the products, the supplier, the rules, the print-text layouts and the time
// stamps.
#include "AnatomySuites.h"

namespace {

using Classes = ::testing::Types<V_GlasBO_GlasStandardProdukt, V_GlasBO_DruckTextaufbau, V_GlasBO_ProduktRegel,
                                 V_GlasBoLieferant, V_GlasBO_TableTimeStamp, V_GlasBO_GlasProdukt,
                                 V_GlasBO_GlasProduktUebersicht, V_GlasBO_GlasStandardProduktUebersicht>;
// The full list of eight; the two lists below each leave out a different part of it.
INSTANTIATE_TYPED_TEST_SUITE_P(Products, AnatomyTest, Classes, ClassNames);

using ExchangingClasses =
    ::testing::Types<V_GlasBO_GlasStandardProdukt, V_GlasBO_DruckTextaufbau, V_GlasBO_ProduktRegel, V_GlasBoLieferant,
                     V_GlasBO_GlasProdukt, V_GlasBO_GlasProduktUebersicht, V_GlasBO_GlasStandardProduktUebersicht>;
// Seven classes: V_GlasBO_TableTimeStamp is missing, so it gets neither the exchange nor the data
// object tests.
INSTANTIATE_TYPED_TEST_SUITE_P(Products, ExchangeTest, ExchangingClasses, ClassNames);
INSTANTIATE_TYPED_TEST_SUITE_P(Products, DataObjectTest, ExchangingClasses, ClassNames);

using TableClasses = ::testing::Types<V_GlasBO_GlasStandardProdukt, V_GlasBO_DruckTextaufbau, V_GlasBO_ProduktRegel,
                                      V_GlasBoLieferant, V_GlasBO_TableTimeStamp, V_GlasBO_GlasProdukt>;
// Six classes: V_GlasBO_TableTimeStamp is back and the two Uebersicht classes are out. Neither
// this list nor the exchange list contains the other, so they cannot be merged.
INSTANTIATE_TYPED_TEST_SUITE_P(Products, StoredTest, TableClasses, ClassNames);

}  // namespace
