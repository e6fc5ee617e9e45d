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
#include <cstdint>
#include <iostream>
#include <string>

#include "../../support/ServiceChildHost.h"
#include "dbl/VDbTestHooks.h"

using orvantest::PauseUntilKilled;

int main(int argc, char** argv) {
  orvantest::ServiceChildHost host;
  if (!host.Start(argc, argv, "supplier_delete_child")) return argc != 3 ? 2 : 1;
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
      std::cout << host.Run(28, request).substr(0, 1) << std::endl;
    } else {
      std::cout << "unknown" << std::endl;
    }
  }
  ReleaseOrvan();
  std::cout << "bye" << std::endl;
  return 0;
}
