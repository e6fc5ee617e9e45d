// The glazing-bar controller as the controller-service agent runs it: one V_GlasSprossenDataControler
// per call, made with the call's data supplier, running the named operation (services 44, 47 to 50).
#pragma once

#include <memory>

#include "supply/VGlasServiceSeams.h"

// The factory to register under "V_GlasSprossenDataControler".
std::unique_ptr<V_GlasController> VGlasMakeSprossenDataController(const V_GlasControllerMaking& making);
