/*
 * Defines the list root's virtual destructor out of line, in one place.
 */
#include "fnd/VListGrundTyp.h"

V_ListGrundTyp::~V_ListGrundTyp() = default;
