// The common part of the small hosts the process tests start: the command line APP_PATH
// CONNECTION_NAME, the library opened on that database (services 14 and 17), and service calls made
// from request texts.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "dbl/VDbTestHooks.h"
#include "fnd/VExchangeText.h"
#include "service/Orvan.h"
#include "uil/VApplication.h"

namespace orvantest {

// Writes "paused" and waits to be killed (a test seam's pause at a chosen moment).
[[noreturn]] inline void PauseUntilKilled() {
  std::cout << "paused" << std::endl;
  for (;;) ::pause();
}

class ServiceChildHost {
 public:
  // Reads the command line, sets the application path and opens the database as user 1; writes
  // "ready", or "failed" (or the usage) and answers false. ORVAN_TEST_BUSY_TIMEOUT_MS, when set,
  // is the busy timeout of every connection the host opens.
  bool Start(int argc, char** argv, const char* name) {
    if (argc != 3) {
      std::cerr << "usage: " << name << " APP_PATH CONNECTION_NAME\n";
      return false;
    }
    if (const char* timeout = std::getenv("ORVAN_TEST_BUSY_TIMEOUT_MS")) V_DbTestHooks::SetBusyTimeout(std::atoi(timeout));
    m_appPath = argv[1];
    m_conName = argv[2];
    V_Application::SetAppPath(V_LStringW::FromUtf8(m_appPath));
    V_Error error;
    if (!InitOrvan(error) || Run(14, R"({"u_id": {"$kid": 1}})")[0] != 'T' || Run(17, "{}")[0] != 'T') {
      std::cout << "failed" << std::endl;
      return false;
    }
    std::cout << "ready" << std::endl;
    return true;
  }

  // The request {"request": CONTENT}, with "s_conname" and "s_apppath" added where missing.
  std::unique_ptr<V_ExchangeItemClass> Request(const std::string& content) const {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> request(V_ExchangeText::ParseItemClass(
        "{\"request\": " + (content.empty() ? std::string("{}") : content) + "}", error));
    if (!request) return nullptr;
    if (request->GetItemValue(L"s_conname") == nullptr)
      request->AddValue(L"s_conname", X_String(V_LStringW::FromUtf8(m_conName)));
    if (request->GetItemValue(L"s_apppath") == nullptr)
      request->AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(m_appPath)));
    return request;
  }

  // Runs a call: "T " or "F " ("b_ret") and the reply as exchange text, "F null" without a reply.
  std::string Run(int service, const std::string& content) const {
    std::unique_ptr<V_ExchangeItemClass> request = Request(content);
    if (!request) return "F unreadable request";
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(
        VGetOrvanServiceProvider()->ExecuteService(service, request.get(), &error));
    if (!reply) return "F null";
    const V_ExchangeValue* ret = reply->GetItemValue(L"b_ret");
    const bool ok = ret != nullptr && ret->GetDataType() == AT_Bool && ret->GetBoolValue();
    return std::string(ok ? "T " : "F ") + V_ExchangeText::Write(*reply);
  }

 private:
  std::string m_appPath;
  std::string m_conName;
};

}  // namespace orvantest
