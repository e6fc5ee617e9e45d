// The singleton pattern every service agent follows, written once.
//
// An agent derives from IObject and from V_OrvanSingleton<itself>, which gives it the four statics
// Instance, ReleaseInstance, GetSingletonReport and GetInstanceDescription. Instance creates the agent
// on first use and registers it with V_SingletonManager under the service key "orvan", with
// ReleaseInstance as the destroy callback and GetSingletonReport as the report callback; the
// instance then lives until the destroy callback runs. Used from the host's calling thread only.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VLStringW.h"
#include "fnd/VReport.h"
#include "fnd/VSingletonManager.h"

// The module key of every singleton registration of the library: "orvan".
const wchar_t* GetOrvanServiceKey();

template <class Agent>
class V_OrvanSingleton {
 public:
  static Agent* Instance() {
    if (s_instance != nullptr) return s_instance;
    s_instance = new Agent();
    V_SingletonManager::RegisterSingleton(&ReleaseInstance, V_LStringW(GetOrvanServiceKey()), s_instance,
                                          &GetSingletonReport);
    return s_instance;
  }

  // The destroy callback. With `released` true the manager has already dropped the registration.
  static void ReleaseInstance(bool released) {
    if (s_instance == nullptr) return;
    if (!released) {
      V_SingletonManager::UnRegisterSingleton(&ReleaseInstance, V_LStringW(GetOrvanServiceKey()), s_instance);
    }
    Agent* instance = s_instance;
    s_instance = nullptr;
    delete instance;
  }

  // The instance's class name, or "<empty>" without an instance.
  static V_LStringW GetInstanceDescription() {
    return s_instance != nullptr ? s_instance->ClassName() : V_LStringW(L"<empty>");
  }

  // The report callback: the description and the instance's address, each in format 12.
  static void GetSingletonReport(V_Report& report) {
    report.AddFormat(12, true);
    report.AddString(GetInstanceDescription());
    report.AddFormat(12, false);
    V_LStringW address;
    address.Format(30, L"%p", static_cast<const void*>(s_instance));
    report.AddFormat(12, true);
    report.AddString(address);
    report.AddFormat(12, false);
  }

  static bool HasInstance() { return s_instance != nullptr; }

 protected:
  V_OrvanSingleton() = default;
  ~V_OrvanSingleton() = default;

 private:
  static inline Agent* s_instance = nullptr;  // owned; registered with the singleton manager
};
