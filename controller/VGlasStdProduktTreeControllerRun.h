// The standard-product tree controller as the controller-service agent runs it: one
// V_GlasStdProduktTreeControler per call, made with the workspace, running service 34's GetTree or
// service 43's ExistsStandardProdukt; any other operation is declined.
#pragma once

#include <memory>

#include "supply/VGlasServiceSeams.h"

// The factory to register under "V_GlasStdProduktTreeControler".
std::unique_ptr<V_GlasController> VGlasMakeStdProduktTreeController(const V_GlasControllerMaking& making);
