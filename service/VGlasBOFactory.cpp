/*
 * Implements the factory's untemplated members: time-stamp rows follow the CreateNew recipe, and
 * creator lookups go straight to the class registry.
 */
#include "service/VGlasBOFactory.h"

#include "bo/system/VGlasBoTableTimeStamp.h"
#include "service/VGlasBoClassRegistry.h"

V_GlasBOFactory::~V_GlasBOFactory() = default;

V_GlasBO_TableTimeStamp* V_GlasBOFactory::CreateNewTableTimeStamp(IWorkSpace* workspace) {
  return CreateNew<V_GlasBO_TableTimeStamp>(workspace);
}

const V_GlasBoClass* V_GlasBOFactory::Creators(const V_LStringW& factoryKey) {
  return V_GlasBoClassRegistry::FindByFactoryKey(factoryKey);
}
