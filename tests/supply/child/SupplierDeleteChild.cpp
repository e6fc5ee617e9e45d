// A small host for the crash tests of the supplier deletion: it links the service library as a host
// does, opens the database named on its command line (services 14 and 17) and answers "ready", or
// "failed" and ends. Then it reads one line per call:
//
//   supplier_delete_child APP_PATH CONNECTION_NAME
//
//   pause-delete N   from now on, the N-th delete of a row writes "paused" and waits to be killed
//   pause-commit     the next commit writes "paused" and waits to be killed
//   28 KID           service 28 for the supplier KID; answer "T" or "F" ("b_ret")
//   exit             answer "bye" and end
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "dbl/VDbTestHooks.h"
#include "fnd/VExchangeText.h"
#include "service/Orvan.h"
#include "uil/VApplication.h"

namespace {

std::string g_appPath;
std::string g_conName;

[[noreturn]] void PauseUntilKilled() {
  std::cout << "paused" << std::endl;
  for (;;) ::pause();
}

bool Run(int service, const std::string& content) {
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> request(V_ExchangeText::ParseItemClass("{\"request\": " + content + "}", error));
  if (!request) return false;
  if (request->GetItemValue(L"s_conname") == nullptr)
    request->AddValue(L"s_conname", X_String(V_LStringW::FromUtf8(g_conName)));
  if (request->GetItemValue(L"s_apppath") == nullptr)
    request->AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(g_appPath)));
  std::unique_ptr<V_ExchangeItemClass> reply(VGetOrvanServiceProvider()->ExecuteService(service, request.get(), &error));
  const V_ExchangeValue* ret = reply ? reply->GetItemValue(L"b_ret") : nullptr;
  return ret != nullptr && ret->GetDataType() == AT_Bool && ret->GetBoolValue();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: supplier_delete_child APP_PATH CONNECTION_NAME\n";
    return 2;
  }
  g_appPath = argv[1];
  g_conName = argv[2];
  V_Application::SetAppPath(V_LStringW::FromUtf8(g_appPath));
  V_Error error;
  if (!InitOrvan(error) || !Run(14, R"({"u_id": {"$kid": 1}})") || !Run(17, "{}")) {
    std::cout << "failed" << std::endl;
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "exit") break;
    if (line.rfind("pause-delete ", 0) == 0) {
      const long at = std::stol(line.substr(13));
      V_DbTestHooks::SetDeleteVeto([at, seen = 0L](const V_LStringW&, std::int64_t) mutable {
        if (++seen == at) PauseUntilKilled();
        return false;
      });
      std::cout << "set" << std::endl;
    } else if (line == "pause-commit") {
      V_DbTestHooks::SetCommitVeto([]() -> bool { PauseUntilKilled(); });
      std::cout << "set" << std::endl;
    } else if (line.rfind("28 ", 0) == 0) {
      const std::string request = R"({"classnr": 2, "kid": {"$kid": )" + line.substr(3) + "}}";
      std::cout << (Run(28, request) ? "T" : "F") << std::endl;
    } else {
      std::cout << "unknown" << std::endl;
    }
  }
  ReleaseOrvan();
  std::cout << "bye" << std::endl;
  return 0;
}
