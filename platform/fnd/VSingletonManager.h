// V_SingletonManager: the process-wide register of singletons, so that they are ended in a known
// order when their library unloads.
//
// A singleton registers itself when it is made: its destroy callback, the key of its module (for
// this library "orvan"), the instance and a report callback. The manager ends a singleton by calling
// its destroy callback with true; the callback then deletes the instance and leaves the register
// alone. A singleton that ends itself calls UnRegisterSingleton first (its callback with false).
//
// DestroyAll(key) ends every singleton of the module, DestroyAll() every singleton, newest first
// (reverse order of registration). Each registration is taken out of the register before its
// callback runs, so each callback runs exactly once, and callbacks may register and unregister
// others meanwhile: an unregistered one is skipped, and one registered during the walk is the
// newest and so ended next. A walk ends at most kMaxMadeDuringWalk singletons registered during it,
// so that singletons that make each other anew cannot loop for ever (what is left then stays
// registered). An exception thrown by a callback is caught and written to the debugger output.
//
// Unload: a library ends its singletons while it is still loaded, from its unload hook. The simplest
// hook is an object at namespace scope of the library:
//     static V_SingletonManager::UnloadHook g_singletonHook(L"orvan");
// whose destructor calls DestroyAll(L"orvan") when the library is unloaded or the process ends.
// The register itself lives in libFND32U.so, one per process; it is never destroyed, so it outlives
// every library's unload hook, and it never calls a callback on its own.
//
// Thread-safe: the register is locked, callbacks run outside the lock.
#pragma once

#include "fnd/FndExport.h"
#include "fnd/IObject.h"
#include "fnd/VLStringW.h"
#include "fnd/VReport.h"

class FND_API V_SingletonManager {
 public:
  using DestroyCallback = void (*)(bool releasedByManager);
  using ReportCallback = void (*)(V_Report& report);

  static constexpr int kMaxMadeDuringWalk = 100;

  // False, and nothing registered, without a destroy callback or when the same callback, key and
  // instance are registered already.
  static bool RegisterSingleton(DestroyCallback destroy, const V_LStringW& moduleKey, IObject* instance,
                                ReportCallback report);
  // False when no such registration exists.
  static bool UnRegisterSingleton(DestroyCallback destroy, const V_LStringW& moduleKey, IObject* instance);

  // Both answer how many destroy callbacks they called.
  static int DestroyAll(const V_LStringW& moduleKey);
  static int DestroyAll();

  static int GetCount();
  static int GetCount(const V_LStringW& moduleKey);

  // Adds one line per registration, oldest first: the module key, ": ", then what the report
  // callback adds (without one, the instance's class name as code, or "<empty>").
  static void GetReport(V_Report& report);

  // For tests: ends every singleton, then forgets whatever is still registered.
  static void ResetForTests();

  // Calls DestroyAll(moduleKey) when destroyed; see the header comment.
  class FND_API UnloadHook {
   public:
    explicit UnloadHook(const wchar_t* moduleKey) : m_key(moduleKey) {}
    ~UnloadHook();
    UnloadHook(const UnloadHook&) = delete;
    UnloadHook& operator=(const UnloadHook&) = delete;

   private:
    V_LStringW m_key;
  };

 private:
  static int Destroy(const V_LStringW* moduleKey);
};
