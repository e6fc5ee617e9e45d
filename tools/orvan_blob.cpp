// orvan-blob: the further data of a data object between its readable form and its blob.
//
//   orvan-blob to-blob [FILE]     the typed form {"weiteredaten": {...}} -> {"$blob": "..."}
//   orvan-blob from-blob [FILE]   {"$blob": "..."} -> the typed form (pretty)
//   orvan-blob script [FILE]      a host script whose archives are in the typed form -> the same
//                                 script with their blobs, for the host (orvan run)
//   orvan-blob classes            the classes with a readable form and their archive tags
//
// FILE is UTF-8 JSON; without it, standard input. The answer goes to standard output; a refused input
// gives its reasons on standard error and exit code 1. docs/further-data.md describes the forms.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "FurtherData.h"
#include "fnd/VError.h"

namespace {

bool ReadInput(int argc, char** argv, std::string& text) {
  if (argc < 3) {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream file(argv[2], std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: orvan-blob to-blob [FILE] | from-blob [FILE] | script [FILE] | classes\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) return Usage();
  const std::string command = argv[1];
  if (command == "classes" && argc == 2) {
    for (const auto& c : orvan_further::Classes()) {
      std::printf("%s %s\n", c.tag, V_LStringW(c.className).ToUtf8().c_str());
    }
    return 0;
  }
  if (command != "to-blob" && command != "from-blob" && command != "script") return Usage();
  std::string input;
  if (!ReadInput(argc, argv, input)) {
    std::fprintf(stderr, "orvan-blob: %s cannot be read\n", argv[2]);
    return 1;
  }
  V_Error error;
  V_ErrorHandlerCookie cookie(&error);
  std::string output;
  const bool ok = command == "to-blob"     ? orvan_further::TypedTextToBlobText(input, output, error)
                  : command == "from-blob" ? orvan_further::BlobTextToTypedText(input, output, error)
                                           : orvan_further::ScriptWithBlobs(input, output, error);
  if (!ok) {
    std::fprintf(stderr, "orvan-blob: refused\n%s\n", error.ToText().ToUtf8().c_str());
    return 1;
  }
  std::fputs(output.c_str(), stdout);
  if (command != "script") std::fputs("\n", stdout);
  return 0;
}
