// The product data controller as the controller-service agent runs it: one V_GlasProduktDataControler
// per call, made with the call's data supplier, running the named operation. Operations not in the
// table below are declined, so their services still answer that they are not available.
#pragma once

#include <memory>

#include "supply/VGlasServiceSeams.h"

// The factory to register under "V_GlasProduktDataControler".
std::unique_ptr<V_GlasController> VGlasMakeProduktDataController(const V_GlasControllerMaking& making);
