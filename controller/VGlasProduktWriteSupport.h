// What the writers of the product description share.
#pragma once

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"

class V_GlasDataSupplier;

// A named price group: its short name under key; false, with "GLAS_ERR_PREISGRUPPE_NOT_FOUND", when it
// is not found. A component without a valid price-group kid writes nothing and answers true.
bool WritePreisgruppe(V_GlasDataSupplier* supplier, const V_ID& kid, V_ExchangeItemClass* item, const wchar_t* key,
                      V_Error& error);
