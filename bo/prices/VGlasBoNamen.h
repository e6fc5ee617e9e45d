// The three names (short, long, text) that several rows hand to their named data object alike.
#pragma once

#include "panecore/VGlasBenanntesObjekt.h"

template <class Row>
void VGlasBoCopyNamen(const Row& row, V_GlasBenanntesObjekt& data) {
  data.SetKurzBez(row.kurzBez.ToKString());
  data.SetLangBez(row.langBez.ToKString());
  data.SetBezeichnungT(row.bezeichnungT.ToKString());
}
