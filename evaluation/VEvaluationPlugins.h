// The evaluation as the service agents reach it: the factory of the material evaluation that
// services 29 and 59 run (registered by the dispatch layer).
#pragma once

#include <memory>

#include "supply/VGlasServiceSeams.h"

// A material evaluation made with the handler's supplier and the business server's connection text.
std::unique_ptr<V_GlasMaterialEvaluation> MakeMaterialEvaluation(V_GlasDataSupplier* supplier,
                                                                 const V_LStringW& versionId);

// The working times that service 29 runs after a successful material price.
std::unique_ptr<V_GlasTimesEvaluation> MakeTimesEvaluation(V_GlasDataSupplier* supplier);

// What services 51 and 52 run when they found a changed table: the construction data drop their input
// and every object resolved from it.
void DropKonstruktionsDaten();
