// The library's door as a host sees it: the interface IOrvan and the three exported functions.
//
// A host loads libOrvan32U.so, calls InitOrvan once per use, fetches the provider with
// VGetOrvanServiceProvider, runs numbered services through IOrvan::ExecuteService and gives each use
// back with ReleaseOrvan. The exports have C linkage so that a host finds them by name (dlsym); the
// V_Func* types are their signatures for that look-up.
//
// All calls come from one host thread at a time; nothing here is locked.
#pragma once

#if !defined(__cplusplus) || __cplusplus < 202002L
#error "service/Orvan.h needs C++20: compile with -std=c++20 or later"
#endif

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "service/OrvanExport.h"

class IWorkSpace;

class ORVAN_API IOrvan {
 public:
  virtual ~IOrvan() = default;
  // Runs service number `service` (1 to 61) on `request`, which stays the caller's. Errors go to
  // `error` (the caller's; a null one is replaced by a local error). Answers a new reply item
  // "service_data" that the caller owns and deletes, or null.
  virtual V_ExchangeItemClass* ExecuteService(int service, V_ExchangeItemClass* request, V_Error* error) = 0;
  // The open workspace, or null before service 14, after service 15 and after a failed service 14.
  virtual IWorkSpace* GetWorkSpace() = 0;
};

extern "C" {
// Creates the provider on the first call and counts every call; answers whether a provider exists.
ORVAN_API bool InitOrvan(V_Error& error);
// The provider; throws V_InfoException ("no Orvan Serviceprovider available") when there is none.
ORVAN_API IOrvan* VGetOrvanServiceProvider();
// Gives one use back; the last one destroys the provider. Does nothing when no use is counted.
ORVAN_API void ReleaseOrvan();
}

using V_FuncInitOrvan = bool (*)(V_Error&);
using V_FuncGetOrvanServiceProvider = IOrvan* (*)();
using V_FuncReleaseOrvan = void (*)();
