/*
 * Renews the owned check-up item list; each call frees the previous list, so pointers to it become
 * invalid.
 */
#include "controller/VGlasProduktCheckUpControler.h"

V_GlasProduktCheckUpControler::~V_GlasProduktCheckUpControler() = default;

V_CheckupItemListe* V_GlasProduktCheckUpControler::CreateItemListe() {
  m_itemListe = std::make_unique<V_CheckupItemListe>();
  return m_itemListe.get();
}
