// The check-up controller as the controller-service agent runs it: one V_GlasProduktCheckUpControler
// per call, made with the call's data supplier, running the product check-up (service 30).
#pragma once

#include <memory>

#include "supply/VGlasServiceSeams.h"

// The factory to register under "V_GlasProduktCheckUpControler".
std::unique_ptr<V_GlasController> VGlasMakeProduktCheckUpController(const V_GlasControllerMaking& making);
