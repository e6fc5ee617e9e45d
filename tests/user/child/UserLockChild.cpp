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
#include <cstdlib>
#include <iostream>
#include <string>

#include "../../support/ServiceChildHost.h"

int main(int argc, char** argv) {
  orvantest::ServiceChildHost host;
  if (!host.Start(argc, argv, "user_lock_child")) return argc != 3 ? 2 : 1;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "exit") break;
    if (line.rfind("churn ", 0) == 0) {
      const std::string user = R"({"u_id": {"$kid": )" + line.substr(6) + "}}";
      while (true) {
        host.Run(8, user);
        host.Run(9, user);
      }
    }
    const std::size_t blank = line.find(' ');
    const int service = std::atoi(line.substr(0, blank).c_str());
    std::cout << host.Run(service, blank == std::string::npos ? std::string() : line.substr(blank + 1)) << std::endl;
  }
  ReleaseOrvan();
  std::cout << "bye" << std::endl;
  return 0;
}
