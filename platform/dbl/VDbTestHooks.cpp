/*
 * Keeps process-wide slots for test functions and settings, each in a function-local static so
 * that it exists from its first use. The Set methods fill a slot and the Veto and Get methods read
 * it through the same accessor. The functions and the library name are guarded by one mutex, while
 * the two numbers are atomics and take no lock. An empty function in a slot answers false, so the
 * operation asked about goes on.
 */
#include "dbl/VDbTestHooks.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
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

std::function<bool()>& BeginVeto() {
  static std::function<bool()> veto;
  return veto;
}

std::function<bool()>& UpdateVeto() {
  static std::function<bool()> veto;
  return veto;
}

std::function<bool(const V_LStringW&)>& QueryVeto() {
  static std::function<bool(const V_LStringW&)> veto;
  return veto;
}

using DeleteVetoFunction = std::function<bool(const V_LStringW&, std::int64_t)>;

// Shared, so that a delete asks the one veto set (its state included) without holding the lock.
std::shared_ptr<DeleteVetoFunction>& DeleteVeto() {
  static std::shared_ptr<DeleteVetoFunction> veto;
  return veto;
}

std::atomic<int>& BusyTimeout() {
  static std::atomic<int> timeout{kStandardBusyTimeoutMs};
  return timeout;
}

std::atomic<long long>& StampClockOffset() {
  // Runs once, at the first read or set, so a value given to SetStampClockOffset always replaces
  // the environment's.
  static std::atomic<long long> offset{[] {
    const char* text = std::getenv("ORVAN_STAMP_CLOCK_OFFSET_MS");
    if (text == nullptr || *text == '\0') return 0LL;
    char* end = nullptr;
    // strtoll reports overflow through errno but never clears it, so an old error left there would
    // turn a good number into 0.
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    // The number must reach the end of the text: "-1500" gives -1500, while "12x" stops at the x
    // and gives 0.
    return errno == 0 && end != nullptr && *end == '\0' ? value : 0LL;
  }()};
  return offset;
}

std::string& PqLibraryName() {
  static std::string name;
  return name;
}

}  // namespace

void V_DbTestHooks::SetCommitVeto(std::function<bool()> veto) {
  std::lock_guard<std::mutex> lock(HookMutex());
  Veto() = std::move(veto);
}

void V_DbTestHooks::SetUpdateVeto(std::function<bool()> veto) {
  std::lock_guard<std::mutex> lock(HookMutex());
  UpdateVeto() = std::move(veto);
}

// The function runs with HookMutex held, which is not recursive, so it must not call a hook method
// that takes that lock.
bool V_DbTestHooks::VetoUpdate() {
  std::lock_guard<std::mutex> lock(HookMutex());
  return UpdateVeto() ? UpdateVeto()() : false;
}

void V_DbTestHooks::SetQueryVeto(std::function<bool(const V_LStringW& query)> veto) {
  std::lock_guard<std::mutex> lock(HookMutex());
  QueryVeto() = std::move(veto);
}

bool V_DbTestHooks::VetoQuery(const V_LStringW& query) {
  std::lock_guard<std::mutex> lock(HookMutex());
  return QueryVeto() ? QueryVeto()(query) : false;
}

void V_DbTestHooks::SetDeleteVeto(std::function<bool(const V_LStringW& table, std::int64_t kid)> veto) {
  std::lock_guard<std::mutex> lock(HookMutex());
  // An empty function becomes a null pointer, so VetoDelete has only the pointer to test.
  DeleteVeto() = veto ? std::make_shared<DeleteVetoFunction>(std::move(veto)) : nullptr;
}

void V_DbTestHooks::SetBusyTimeout(int milliseconds) {
  // 0 is kept as a real timeout; only negative values bring back the standard.
  BusyTimeout() = milliseconds < 0 ? kStandardBusyTimeoutMs : milliseconds;
}

void V_DbTestHooks::SetStampClockOffset(long long milliseconds) { StampClockOffset() = milliseconds; }

bool V_DbTestHooks::VetoCommit() {
  std::lock_guard<std::mutex> lock(HookMutex());
  return Veto() ? Veto()() : false;
}

bool V_DbTestHooks::VetoDelete(const V_LStringW& table, std::int64_t kid) {
  std::shared_ptr<DeleteVetoFunction> veto;
  {
    std::lock_guard<std::mutex> lock(HookMutex());
    // The copied pointer keeps the function alive while it runs, even if another thread sets a new
    // one meanwhile.
    veto = DeleteVeto();
  }
  // Asked outside the lock: a veto may throw, or wait to be killed.
  return veto ? (*veto)(table, kid) : false;
}

int V_DbTestHooks::GetBusyTimeout() { return BusyTimeout(); }

long long V_DbTestHooks::GetStampClockOffset() { return StampClockOffset(); }

void V_DbTestHooks::SetPqLibraryName(std::string name) {
  std::lock_guard<std::mutex> lock(HookMutex());
  PqLibraryName() = std::move(name);
}

std::string V_DbTestHooks::GetPqLibraryName() {
  std::lock_guard<std::mutex> lock(HookMutex());
  return PqLibraryName();
}

void V_DbTestHooks::SetBeginVeto(std::function<bool()> veto) {
  std::lock_guard<std::mutex> lock(HookMutex());
  BeginVeto() = std::move(veto);
}

bool V_DbTestHooks::VetoBegin() {
  std::lock_guard<std::mutex> lock(HookMutex());
  return BeginVeto() ? BeginVeto()() : false;
}
