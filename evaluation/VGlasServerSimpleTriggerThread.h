// V_GlasServerSimpleTriggerThread: a worker thread that runs a callback each time it is woken.
//
// The owner hands it a callback with Start and wakes it whenever work waits; the thread runs the
// callback under its mutex (exceptions swallowed) and, when the callback answers true, wakes itself
// again. Stop clears the running flag, wakes the thread, waits for its finished event and joins it;
// the flag is never set again, so Start after Stop answers false, as does a second Start. Stop is
// called from the owner's thread, never from inside the callback. The destructor does not stop the
// thread: the owner calls Stop first.
//
// The two process-wide mutexes of the business-server requests live here, made at library load:
// the trigger mutex (one request at a time in the process) and the IPC mutex (one round trip at a
// time on the shared inter-process connection).
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "fnd/VLStringW.h"
#include "kernel/VEvent.h"

extern std::mutex V_GlasTriggerMutex;
extern std::mutex V_GlasIpcMutex;

class V_GlasServerSimpleTriggerThread {
 public:
  using Callback = std::function<bool()>;

  explicit V_GlasServerSimpleTriggerThread(const wchar_t* name);
  virtual ~V_GlasServerSimpleTriggerThread();
  V_GlasServerSimpleTriggerThread(const V_GlasServerSimpleTriggerThread&) = delete;
  V_GlasServerSimpleTriggerThread& operator=(const V_GlasServerSimpleTriggerThread&) = delete;

  virtual bool Start(Callback callback);
  virtual void Stop();

  // Makes the thread run the callback once more.
  void Wake() { m_wake.Set(); }
  const V_LStringW& GetName() const { return m_name; }
  bool IsRunning() const { return m_running.load(); }
  bool HasThread() const { return m_thread != nullptr; }

 private:
  void Run();

  std::mutex m_mutex;
  std::atomic<bool> m_running{true};
  V_ManualResetEvent m_wake;
  V_ManualResetEvent m_finished;
  std::thread* m_thread = nullptr;  // owned
  V_LStringW m_name;
  Callback m_callback;
};
