// The price of one sandwich article as a sandwich pane charges it: its lengths from the unit's
// dimensions and the article's additions, the cut and run lengths by orientation, the pieces (split
// into strips across the cut length, at least one), and the price by the record's quantity unit
// (2 running metres, 3 area, 4 volume, else pieces) with the record's waste percentage.
#pragma once

#include "fnd/VError.h"

class V_EvaluationArtikel;
class V_GlasSandwichArtikel;

// Writes lengths, split flag, orientation, pieces, thickness, strip width, no-price flag and area into
// record and, unless the article has its no-price flag, the article price. A split article without a
// usable strip width (0 or less, or one that gives more pieces than an int holds) keeps its piece
// count, with a detail message in error.
void SandwichArtikelBerechnen(const V_GlasSandwichArtikel& artikel, V_EvaluationArtikel& record, double mass1,
                              double mass2, V_Error& error);
