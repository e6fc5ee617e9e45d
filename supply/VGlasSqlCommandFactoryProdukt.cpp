// The product and standard-product statements of V_GlasSqlCommandFactory.
#include "supply/VGlasSqlCommandFactory.h"

V_SqlStatement V_GlasSqlCommandFactory::CreateGlasProduktQueryCommand(const V_ExchangeItemClass*, V_Error*) {
  return V_SqlStatement();
}

V_SqlStatement V_GlasSqlCommandFactory::CreateGlasProduktListeCommand(const V_ExchangeItemClass*, V_Error*) {
  return V_SqlStatement();
}

V_SqlStatement V_GlasSqlCommandFactory::CreateGlasProduktUebersichtQueryCommand(const V_ExchangeItemClass*, V_Error*) {
  return V_SqlStatement();
}

V_SqlStatement V_GlasSqlCommandFactory::CreateStandardProduktUebersichtListeCommand(const V_ExchangeItemClass*,
                                                                                     V_Error*) {
  return V_SqlStatement();
}

V_SqlStatement V_GlasSqlCommandFactory::CreateStdProduktTreeCommand(const V_ID&) { return V_SqlStatement(); }
