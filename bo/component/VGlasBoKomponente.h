// What the component classes share in making their data objects: the names and the active flag of a
// V_GlasKomponente, set from the row fields of those names (kurzBez, langBez, bezeichnungT, aktiv).
#pragma once

#include "panecore/VGlasKomponente.h"

// Short, long and text name as held (a null text gives an empty one), active when the flag is not 0.
template <class Row>
void VGlasBoSetKomponentenNamen(V_GlasKomponente& data, const Row& row) {
  data.SetKurzBez(row.kurzBez.ToKString());
  data.SetLangBez(row.langBez.ToKString());
  data.SetBezeichnungT(row.bezeichnungT.ToKString());
  data.SetAktiv(row.aktiv.ToInt32() != 0);
}
