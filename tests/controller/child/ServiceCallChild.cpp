// A small host for the process tests of the controllers: it links the service library as a host
// does, opens the database named on its command line (services 14 and 17) and answers "ready", or
// "failed" and ends. Then it reads one line per call:
//
//   service_call_child APP_PATH CONNECTION_NAME
//
//   pause-update N   from now on, the N-th row update writes "paused" and waits to be killed
//   pause-commit     the next commit writes "paused" and waits to be killed
//   call N REQUEST   service N with the request (exchange text of its content); answers the reply as
//                    exchange text on one line, or "null"
//   exit             answer "bye" and end
#include <iostream>
#include <memory>
#include <string>

#include "../../support/ServiceChildHost.h"
#include "dbl/VDbTestHooks.h"

using orvantest::PauseUntilKilled;

int main(int argc, char** argv) {
  orvantest::ServiceChildHost host;
  if (!host.Start(argc, argv, "service_call_child")) return argc != 3 ? 2 : 1;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "exit") break;
    if (line.rfind("pause-update ", 0) == 0) {
      const long at = std::stol(line.substr(13));
      V_DbTestHooks::SetUpdateVeto([at, seen = 0L]() mutable {
        if (++seen == at) PauseUntilKilled();
        return false;
      });
      std::cout << "set" << std::endl;
    } else if (line == "pause-commit") {
      V_DbTestHooks::SetCommitVeto([]() -> bool { PauseUntilKilled(); });
      std::cout << "set" << std::endl;
    } else if (line.rfind("call ", 0) == 0) {
      const std::size_t blank = line.find(' ', 5);
      const int service = std::stoi(line.substr(5, blank - 5));
      std::unique_ptr<V_ExchangeItemClass> request =
          host.Request(blank == std::string::npos ? std::string() : line.substr(blank + 1));
      V_Error error;
      std::unique_ptr<V_ExchangeItemClass> reply(
          request ? VGetOrvanServiceProvider()->ExecuteService(service, request.get(), &error) : nullptr);
      std::string text = reply ? V_ExchangeText::Write(*reply) : std::string("null");
      for (char& c : text) {
        if (c == '\n') c = ' ';
      }
      std::cout << text << std::endl;
    } else {
      std::cout << "unknown" << std::endl;
    }
  }
  ReleaseOrvan();
  std::cout << "bye" << std::endl;
  return 0;
}
