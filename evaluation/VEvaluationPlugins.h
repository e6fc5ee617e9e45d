// The evaluation as the service agents reach it: the factory of the material evaluation that
// services 29 and 59 run (registered by the dispatch layer).
#pragma once

#include <memory>

#include "supply/VGlasServiceSeams.h"

// A material evaluation made with the handler's supplier and the business server's connection text.
std::unique_ptr<V_GlasMaterialEvaluation> MakeMaterialEvaluation(V_GlasDataSupplier* supplier,
                                                                 const V_LStringW& versionId);
