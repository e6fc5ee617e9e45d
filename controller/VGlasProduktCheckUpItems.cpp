// The check-up items of the check-up controller's working product.
#include "controller/VGlasProduktCheckUpControler.h"

// No items of the product are written yet: the list stays as the caller made it.
bool V_GlasProduktCheckUpControler::BuildItemsFromProdukt(V_LStringW /*language*/) { return m_itemListe != nullptr; }
