// V_OrvanServiceImpl: the holder of the one provider and its use count, behind the exports
// InitOrvan, VGetOrvanServiceProvider and ReleaseOrvan.
//
// Invariants: the count is never negative; it is above 0 exactly while a provider exists. Release
// does nothing when no use is counted or no provider exists, so a stray ReleaseOrvan cannot leave a
// later provider under-counted. Used from the host's calling thread only; nothing is locked.
#pragma once

class V_OrvanServiceProvider;

class V_OrvanServiceImpl {
 public:
  static void AddRef();
  static bool HasInstance();
  // Counts one use and stores the provider, which the holder owns from then on.
  static void SetInstance(V_OrvanServiceProvider* provider);
  static V_OrvanServiceProvider* GetInstance();
  static int GetUseCount();
  // Gives one use back; at 0 the provider is destroyed.
  static void Release();

 private:
  static V_OrvanServiceProvider* s_instance;  // owned
  static int s_useCount;
};
