/*
 * Counts the uses of one heap-allocated provider. The first InitOrvan creates it, later calls
 * raise the count, and the ReleaseOrvan that brings the count back to 0 deletes it. With two calls
 * of InitOrvan, the first ReleaseOrvan leaves the provider alive and the second destroys it.
 */
#include "service/dispatch/VOrvanServiceImpl.h"

#include "service/Orvan.h"
#include "service/dispatch/VOrvanServiceProvider.h"

namespace {

// Source position of the exception of VGetOrvanServiceProvider, as its report names it.
constexpr const char* kSourceFile = "VOrvanServiceImpl";
constexpr int kLineNoProvider = 27;

}  // namespace

V_OrvanServiceProvider* V_OrvanServiceImpl::s_instance = nullptr;
int V_OrvanServiceImpl::s_useCount = 0;

void V_OrvanServiceImpl::AddRef() { ++s_useCount; }

bool V_OrvanServiceImpl::HasInstance() { return s_instance != nullptr; }

void V_OrvanServiceImpl::SetInstance(V_OrvanServiceProvider* provider) {
  AddRef();
  s_instance = provider;
}

V_OrvanServiceProvider* V_OrvanServiceImpl::GetInstance() { return s_instance; }

int V_OrvanServiceImpl::GetUseCount() { return s_useCount; }

void V_OrvanServiceImpl::Release() {
  if (s_useCount <= 0 || s_instance == nullptr) return;
  --s_useCount;
  if (s_useCount == 0) {
    // The pointer is cleared before the delete, so HasInstance already answers false while the
    // provider's destructor runs.
    V_OrvanServiceProvider* provider = s_instance;
    s_instance = nullptr;
    delete provider;
  }
}

bool InitOrvan(V_Error& /*error*/) {
  if (V_OrvanServiceImpl::HasInstance()) {
    V_OrvanServiceImpl::AddRef();
    return true;
  }
  V_OrvanServiceImpl::SetInstance(new V_OrvanServiceProvider());
  return V_OrvanServiceImpl::HasInstance();
}

IOrvan* VGetOrvanServiceProvider() {
  if (V_OrvanServiceProvider* provider = V_OrvanServiceImpl::GetInstance()) return provider;
  V_Error error;
  error.AddTailError(L"no Orvan Serviceprovider available", 0);
  throw V_InfoException(kSourceFile, kLineNoProvider, error);
}

void ReleaseOrvan() { V_OrvanServiceImpl::Release(); }
