/*
 * Defines the article's destructor out of line; it frees the owned workplace times.
 */
#include "panecore/VEvaluationArtikel.h"

V_EvaluationArtikel::~V_EvaluationArtikel() = default;
