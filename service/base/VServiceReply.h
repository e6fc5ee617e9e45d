// The reply every service handler builds, and the answer of a service not in this build.
//
// A reply is a new item class "service_data" made before the request is read; the handler adds its
// payload and the Bool "b_ret" (true when the service did its work) and hands it to the caller, who
// owns it from then on.
#pragma once

#include "fnd/VError.h"
#include "fnd/VExchange.h"

inline constexpr const wchar_t* kServiceReplyName = L"service_data";
inline constexpr const wchar_t* kServiceResultKey = L"b_ret";

// A new, empty reply item; the caller owns it.
V_ExchangeItemClass* CreateServiceReply();
// Adds the Bool "b_ret" to the reply and answers the reply.
V_ExchangeItemClass* AddServiceResult(V_ExchangeItemClass* reply, bool result);

// The answer of a handler whose subsystem is not part of this build: adds the text
// "service N is not available in this build" to the error and answers null.
V_ExchangeItemClass* VServiceNotAvailable(int service, V_Error& error);
