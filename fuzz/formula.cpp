// The formula interpreter over arbitrary text: the bytes are read as UTF-8 (invalid sequences as
// they come) and evaluated over three variables. Every formula ends with a finite value or a
// refusal that says why; nothing else may happen.
#include <cmath>
#include <memory>
#include <string_view>

#include "FuzzTarget.h"
#include "fnd/IFormularInterpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const V_LStringW formula = V_LStringW::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  V_FormularValueVarList variables;
  variables.Add(L"G01", V_FormularValue(1.0, L""));
  variables.Add(L"G02", V_FormularValue(5.2, L""));
  variables.Add(L"G03", V_FormularValue(0.72, L""));
  std::unique_ptr<IFormularInterpreter> interpreter(IFormularInterpreter::CreateInstance());
  V_FormularValue result;
  V_FormularError error;
  if (interpreter->Evaluate(formula, variables, result, error)) {
    FuzzCheck(std::isfinite(result.GetValue()), "an accepted formula has a finite value");
    FuzzCheck(error.IsEmpty(), "an accepted formula has no error");
  } else {
    FuzzCheck(!error.GetError().IsEmpty(), "a refused formula says why");
    FuzzCheck(result.GetValue() == 0.0, "a refused formula's value is 0");
  }
  return 0;
}
