// orvan-reference: writes the reference of the services and the classes from the code.
//
//   orvan-reference --docs DIR       writes DIR/services.md and DIR/classes.md
//   orvan-reference --check DIR      compares them with what it would write: exit 1 when either differs
//   orvan-reference --json FILE      the same as JSON
//   orvan-reference --source FILE    a C++ source holding the JSON, compiled into the host program
//
// A file is rewritten only when its content changes, so that what depends on it is not rebuilt.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ServiceReference.h"

namespace {

constexpr const char* kUsage = "usage: orvan-reference --docs DIR | --check DIR | --json FILE | --source FILE\n";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && ReadFile(path) == text) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "orvan-reference: %s cannot be written\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string option = argv[1];
  const std::filesystem::path target = argv[2];
  if (option == "--docs") {
    const bool ok = WriteIfChanged(target / "services.md", orvan_reference::ServicesMarkdown()) &&
                    WriteIfChanged(target / "classes.md", orvan_reference::ClassesMarkdown());
    return ok ? 0 : 1;
  }
  if (option == "--check") {
    int status = 0;
    const std::pair<const char*, std::string> files[] = {{"services.md", orvan_reference::ServicesMarkdown()},
                                                         {"classes.md", orvan_reference::ClassesMarkdown()}};
    for (const auto& [name, text] : files) {
      if (ReadFile(target / name) == text) continue;
      std::fprintf(stderr, "%s differs from what the code describes\n", (target / name).string().c_str());
      status = 1;
    }
    if (status != 0) {
      std::fprintf(stderr,
                   "write it again with: cmake --build <build folder> --target reference-docs\n"
                   "             (or: orvan-reference --docs %s)\n",
                   target.string().c_str());
    }
    return status;
  }
  if (option == "--json") return WriteIfChanged(target, orvan_reference::ReferenceJson() + "\n") ? 0 : 1;
  if (option == "--source") return WriteIfChanged(target, orvan_reference::ReferenceSource()) ? 0 : 1;
  std::fputs(kUsage, stderr);
  return 2;
}
