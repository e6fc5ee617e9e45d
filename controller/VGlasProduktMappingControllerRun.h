// The product mapping controller as the controller-service agent runs it: one
// V_GlasProduktMappingControler per call, made on the workspace, running MapProdukt (service 42).
#pragma once

#include <memory>

#include "supply/VGlasServiceSeams.h"

// The factory to register under "V_GlasProduktMappingControler".
std::unique_ptr<V_GlasController> VGlasMakeProduktMappingController(const V_GlasControllerMaking& making);
