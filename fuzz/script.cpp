// The host's script reader: any bytes are refused with a message naming the script and a position,
// or split into calls whose requests read again into items, as they do when the calls run.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "host/HostInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<orvan_host::Call> calls;
  std::string problem;
  if (!orvan_host::ReadScript("fuzz.json", text, calls, problem)) {
    FuzzCheck(problem.rfind("fuzz.json: line ", 0) == 0, "a refusal names the script and the position");
    FuzzCheck(problem.size() < 600, "a refusal quotes only an excerpt");
    return 0;
  }
  for (const orvan_host::Call& call : calls) {
    V_Error error;
    FuzzCheck(orvan_host::RequestItem(call, text, error) != nullptr, "an accepted request reads again");
  }
  return 0;
}
