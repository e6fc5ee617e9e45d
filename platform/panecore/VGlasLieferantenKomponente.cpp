/*
 * Defines the shared component base's virtual destructor out of line.
 */
#include "panecore/VGlasLieferantenKomponente.h"

V_GlasLieferantenKomponente::~V_GlasLieferantenKomponente() = default;
