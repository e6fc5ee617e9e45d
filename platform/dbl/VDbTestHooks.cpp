#include "dbl/VDbTestHooks.h"

#include <atomic>
#include <mutex>

namespace {

constexpr int kStandardBusyTimeoutMs = 5000;

std::mutex& HookMutex() {
  static std::mutex mutex;
  return mutex;
}

std::function<bool()>& Veto() {
  static std::function<bool()> veto;
  return veto;
}

std::atomic<int>& BusyTimeout() {
  static std::atomic<int> timeout{kStandardBusyTimeoutMs};
  return timeout;
}

}  // namespace

void V_DbTestHooks::SetCommitVeto(std::function<bool()> veto) {
  std::lock_guard<std::mutex> lock(HookMutex());
  Veto() = std::move(veto);
}

void V_DbTestHooks::SetBusyTimeout(int milliseconds) {
  BusyTimeout() = milliseconds < 0 ? kStandardBusyTimeoutMs : milliseconds;
}

bool V_DbTestHooks::VetoCommit() {
  std::lock_guard<std::mutex> lock(HookMutex());
  return Veto() ? Veto()() : false;
}

int V_DbTestHooks::GetBusyTimeout() { return BusyTimeout(); }
