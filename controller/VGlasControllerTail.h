// The tail the controllers' replies end with: Bool "with_error" (whether the log holds entries), the
// sequence "errorlog" with the entries (only then), Bool "valid" and Bool "return" true.
#pragma once

#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VExchange.h"

// Nothing for a null reply.
void VGlasAddControllerTail(V_ExchangeItemClass* reply, const V_ErrorLog& log, bool valid);
// The caller's error as one error entry of a fresh log (none when it is empty), then the tail.
void VGlasAddControllerTail(V_ExchangeItemClass* reply, const V_Error& error, bool valid);
