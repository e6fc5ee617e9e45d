// V_ManualResetEvent: an event of the concurrency runtime. Set makes it signalled until Reset;
// every waiter (and every later Wait) returns while it is signalled. Wait without a limit waits until
// it is set; Wait(ms) answers false when the limit passed first. Any thread may set, reset and wait.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "kernel/VKernel.h"

class KERNEL_API V_ManualResetEvent {
 public:
  explicit V_ManualResetEvent(bool signalled = false) : m_set(signalled) {}
  V_ManualResetEvent(const V_ManualResetEvent&) = delete;
  V_ManualResetEvent& operator=(const V_ManualResetEvent&) = delete;

  void Set();
  void Reset();
  bool IsSet() const;
  void Wait();
  // True when the event was (or became) set within `milliseconds`.
  bool Wait(std::uint32_t milliseconds);

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_set;
};
