#include "controller/VGlasProduktCheckUpControler.h"

V_GlasProduktCheckUpControler::~V_GlasProduktCheckUpControler() = default;
