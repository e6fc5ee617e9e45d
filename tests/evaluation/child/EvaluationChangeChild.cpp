// Another host process for the evaluation tests: it links the service library as a host does, opens
// the database named on its command line (services 14 and 17) and answers "ready". Then it reads one
// line per call:
//
//   evaluation_change_child APP_PATH CONNECTION_NAME
//
//   24 CONTENT   service 24 with the request content (exchange text on one line); answer "T" or "F"
//   exit         answer "bye" and end
#include <iostream>
#include <string>

#include "../../support/ServiceChildHost.h"

int main(int argc, char** argv) {
  orvantest::ServiceChildHost host;
  if (!host.Start(argc, argv, "evaluation_change_child")) return argc != 3 ? 2 : 1;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line == "exit") break;
    if (line.rfind("24 ", 0) == 0) {
      std::cout << host.Run(24, line.substr(3)).substr(0, 1) << std::endl;
    } else {
      std::cout << "unknown" << std::endl;
    }
  }
  ReleaseOrvan();
  std::cout << "bye" << std::endl;
  return 0;
}
