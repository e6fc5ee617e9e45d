// A small host for the process tests of the user locks: it links the service library as a host
// does, opens the database named on its command line, and runs the calls a test writes to its
// standard input, one line each, answering each with one line on its standard output.
//
//   user_lock_child APP_PATH CONNECTION_NAME
//
// Lines it reads:
//   N CONTENT   service N with the request {"request": CONTENT}; "s_conname" and "s_apppath" are
//               added where missing. Answer: "T " or "F " ("b_ret") and the reply as exchange text,
//               or "null" when the service answered no item.
//   churn KID   locks and unlocks user KID without end (the test kills it); no answer.
//   exit        releases the library and ends; answer "bye".
// On start it opens the database (services 14 and 17) and answers "ready", or "failed" and ends.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "fnd/VExchangeText.h"
#include "service/Orvan.h"
#include "uil/VApplication.h"

namespace {

std::string g_appPath;
std::string g_conName;

std::unique_ptr<V_ExchangeItemClass> Request(const std::string& content) {
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> request(
      V_ExchangeText::ParseItemClass("{\"request\": " + (content.empty() ? std::string("{}") : content) + "}", error));
  if (!request) return nullptr;
  if (request->GetItemValue(L"s_conname") == nullptr)
    request->AddValue(L"s_conname", X_String(V_LStringW::FromUtf8(g_conName)));
  if (request->GetItemValue(L"s_apppath") == nullptr)
    request->AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(g_appPath)));
  return request;
}

// Runs a call; "T"/"F" and the reply text.
std::string Run(int service, const std::string& content) {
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: user_lock_child APP_PATH CONNECTION_NAME\n";
    return 2;
  }
  g_appPath = argv[1];
  g_conName = argv[2];
  V_Application::SetAppPath(V_LStringW::FromUtf8(g_appPath));
  V_Error error;
  if (!InitOrvan(error) || Run(14, R"({"u_id": {"$kid": 1}})")[0] != 'T' || Run(17, "{}")[0] != 'T') {
    std::cout << "failed" << std::endl;
    return 1;
  }
  std::cout << "ready" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "exit") break;
    if (line.rfind("churn ", 0) == 0) {
      const std::string user = R"({"u_id": {"$kid": )" + line.substr(6) + "}}";
      while (true) {
        Run(8, user);
        Run(9, user);
      }
    }
    const std::size_t blank = line.find(' ');
    const int service = std::atoi(line.substr(0, blank).c_str());
    std::cout << Run(service, blank == std::string::npos ? std::string() : line.substr(blank + 1)) << std::endl;
  }
  ReleaseOrvan();
  std::cout << "bye" << std::endl;
  return 0;
}
