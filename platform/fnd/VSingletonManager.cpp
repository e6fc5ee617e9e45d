#include "fnd/VSingletonManager.h"

#include <cstdint>
#include <exception>
#include <iterator>
#include <mutex>
#include <vector>

#include "kernel/VKernel.h"

namespace {

struct Registration {
  std::uint64_t id;
  V_SingletonManager::DestroyCallback destroy;
  V_LStringW key;
  IObject* instance;  // not owned
  V_SingletonManager::ReportCallback report;
};

struct Register {
  std::mutex mutex;
  std::vector<Registration> entries;  // in order of registration
  std::uint64_t nextId = 1;
};

// Never destroyed: libraries end their singletons from their own unload hooks, which may run after
// this library's static objects would have gone.
Register& Reg() {
  static Register* reg = new Register;
  return *reg;
}

bool Matches(const Registration& r, const V_LStringW* key) { return key == nullptr || r.key == *key; }

}  // namespace

bool V_SingletonManager::RegisterSingleton(DestroyCallback destroy, const V_LStringW& moduleKey, IObject* instance,
                                           ReportCallback report) {
  if (destroy == nullptr) return false;
  Register& reg = Reg();
  std::lock_guard<std::mutex> lock(reg.mutex);
  for (const Registration& r : reg.entries)
    if (r.destroy == destroy && r.key == moduleKey && r.instance == instance) return false;
  reg.entries.push_back(Registration{reg.nextId++, destroy, moduleKey, instance, report});
  return true;
}

bool V_SingletonManager::UnRegisterSingleton(DestroyCallback destroy, const V_LStringW& moduleKey, IObject* instance) {
  Register& reg = Reg();
  std::lock_guard<std::mutex> lock(reg.mutex);
  for (auto it = reg.entries.begin(); it != reg.entries.end(); ++it) {
    if (it->destroy == destroy && it->key == moduleKey && it->instance == instance) {
      reg.entries.erase(it);
      return true;
    }
  }
  return false;
}

int V_SingletonManager::Destroy(const V_LStringW* moduleKey) {
  Register& reg = Reg();
  std::uint64_t lastBefore = 0;
  {
    std::lock_guard<std::mutex> lock(reg.mutex);
    lastBefore = reg.nextId - 1;
  }
  int called = 0;
  int madeDuringWalk = 0;
  for (;;) {
    Registration taken{};
    {
      std::lock_guard<std::mutex> lock(reg.mutex);
      auto it = reg.entries.rbegin();
      while (it != reg.entries.rend() && !Matches(*it, moduleKey)) ++it;
      if (it == reg.entries.rend()) break;
      if (it->id > lastBefore && ++madeDuringWalk > kMaxMadeDuringWalk) break;
      taken = *it;
      reg.entries.erase(std::next(it).base());
    }
    ++called;
    try {
      taken.destroy(true);
    } catch (const std::exception& e) {
      OutputDebugStringW((L"V_SingletonManager: destroy callback of \"" + taken.key + L"\" threw: " +
                          V_LStringW::FromUtf8(e.what()) + L"\n")
                             .c_str());
    } catch (...) {
      OutputDebugStringW((L"V_SingletonManager: destroy callback of \"" + taken.key + L"\" threw\n").c_str());
    }
  }
  return called;
}

int V_SingletonManager::DestroyAll(const V_LStringW& moduleKey) { return Destroy(&moduleKey); }
int V_SingletonManager::DestroyAll() { return Destroy(nullptr); }

int V_SingletonManager::GetCount() {
  Register& reg = Reg();
  std::lock_guard<std::mutex> lock(reg.mutex);
  return static_cast<int>(reg.entries.size());
}

int V_SingletonManager::GetCount(const V_LStringW& moduleKey) {
  Register& reg = Reg();
  std::lock_guard<std::mutex> lock(reg.mutex);
  int n = 0;
  for (const Registration& r : reg.entries)
    if (r.key == moduleKey) ++n;
  return n;
}

void V_SingletonManager::GetReport(V_Report& report) {
  Register& reg = Reg();
  std::vector<std::uint64_t> ids;
  {
    std::lock_guard<std::mutex> lock(reg.mutex);
    for (const Registration& r : reg.entries) ids.push_back(r.id);
  }
  // Callbacks run outside the lock; a registration gone meanwhile is left out.
  for (std::uint64_t id : ids) {
    Registration r{};
    bool found = false;
    {
      std::lock_guard<std::mutex> lock(reg.mutex);
      for (const Registration& e : reg.entries)
        if (e.id == id) {
          r = e;
          found = true;
          break;
        }
    }
    if (!found) continue;
    report.AddString(r.key + L": ");
    if (r.report != nullptr) {
      r.report(report);
    } else {
      report.AddFormat(V_Report::kCodeFormat, true);
      report.AddString(r.instance != nullptr ? r.instance->ClassName() : V_LStringW(L"<empty>"));
      report.AddFormat(V_Report::kCodeFormat, false);
    }
    report.AddNewLine();
  }
}

void V_SingletonManager::ResetForTests() {
  DestroyAll();
  Register& reg = Reg();
  std::lock_guard<std::mutex> lock(reg.mutex);
  reg.entries.clear();
}

V_SingletonManager::UnloadHook::~UnloadHook() { DestroyAll(m_key); }
