// The library's load and unload hooks and the service key.
//
// Loading writes "Orvan.DLL attach\n" to the debugger output. Unloading (dlclose, or the end of the
// process) ends every singleton registered under "orvan", newest first, while the library's code is
// still there for their destroy callbacks, and writes "Orvan.DLL detach\n". A provider that is still
// counted is left alone.
//
// The hooks are the constructor and destructor of one object at namespace scope rather than
// __attribute__((constructor/destructor)) functions: a destructor function runs, at the end of a
// process that never unloaded the library, only after the static objects of the runtime and kernel
// libraries are gone, whereas this object is destroyed before them.
#include "fnd/VSingletonManager.h"
#include "kernel/VKernel.h"
#include "service/base/VOrvanSingleton.h"

const wchar_t* GetOrvanServiceKey() { return L"orvan"; }

namespace {

class V_OrvanLibraryHooks {
 public:
  V_OrvanLibraryHooks() { OutputDebugStringW(L"Orvan.DLL attach\n"); }
  ~V_OrvanLibraryHooks() {
    V_SingletonManager::DestroyAll(GetOrvanServiceKey());
    OutputDebugStringW(L"Orvan.DLL detach\n");
  }
  V_OrvanLibraryHooks(const V_OrvanLibraryHooks&) = delete;
  V_OrvanLibraryHooks& operator=(const V_OrvanLibraryHooks&) = delete;
};

const V_OrvanLibraryHooks g_libraryHooks;

}  // namespace
