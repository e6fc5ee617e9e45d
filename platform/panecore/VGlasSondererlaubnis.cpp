#include "panecore/VGlasSondererlaubnis.h"

V_GlasSondererlaubnis::~V_GlasSondererlaubnis() = default;
