// The formula interpreter: exact results for the language's forms and a refusal with its place for
// everything outside it, the limits included.
#include "fnd/IFormularInterpreter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

// Builds a fresh list for each evaluation, so no test can change what another one sees. G03 holds
// 0.2, the same double as the literal 0.2, so the divisor in "G01/(G03-0.2)" is exactly zero.
V_FormularValueVarList Measures() {
  V_FormularValueVarList list;
  list.Add(L"G01", V_FormularValue(1.0, L""));
  list.Add(L"G02", V_FormularValue(3.5, L""));
  list.Add(L"G03", V_FormularValue(0.2, L""));
  return list;
}

// Holds copies, so the outcome stays usable after the interpreter and the error object are gone.
// Positions count from 1; 0 stands for a refusal that concerns the formula as a whole, such as an
// empty one.
struct Outcome {
  bool ok;
  double value;
  std::wstring error;
  int position;
};

// Makes a new interpreter per call, so a decimal point set for one formula cannot leak into the
// next. It also checks, for every formula of the tables, what holds on each outcome: no unit, a
// cleared error on success and a zero value on failure.
Outcome Evaluated(const std::wstring& formula, wchar_t point = L'.') {
  std::unique_ptr<IFormularInterpreter> interpreter(IFormularInterpreter::CreateInstance());
  if (point != L'.') {
    EXPECT_TRUE(interpreter->SetDecimalPoint(point));
  }
  // Both outputs start with stale content. An Evaluate that returned without resetting them would
  // leave 99.0, "old" or 7 behind and be caught below.
  V_FormularValue result(99.0, L"old");
  V_FormularError error;
  error.Set(L"old", 7);
  const bool ok = interpreter->Evaluate(formula, Measures(), result, error);
  EXPECT_TRUE(result.GetUnit().IsEmpty());
  if (ok) {
    EXPECT_TRUE(error.IsEmpty());
  } else {
    EXPECT_EQ(result.GetValue(), 0.0);
  }
  return {ok, result.GetValue(), std::wstring(error.GetError().view()), error.GetPosition()};
}

TEST(FormularInterpreter, ComputesTheLanguage) {
  struct Case {
    const wchar_t* formula;
    double expected;
  };
  // The results are compared exactly, so the expected expressions repeat the order of evaluation:
  // 10-4-3 is (10-4)-3 = 3, and 1/3*3 divides before it multiplies.
  const Case cases[] = {
      {L"2", 2.0},
      {L"2.5", 2.5},
      {L".5", 0.5},
      {L"3.", 3.0},
      {L"007", 7.0},
      {L"1+2*3", 7.0},
      {L"(1+2)*3", 9.0},
      {L"10-4-3", 3.0},
      {L"12/4/3", 1.0},
      {L"2*G03", 0.4},
      {L"g02 * 2", 7.0},
      {L"G01+G02+G03", 1.0 + 3.5 + 0.2},
      {L"-2*3", -6.0},
      {L"--2", 2.0},
      {L"---2", -2.0},
      {L"2*-3", -6.0},
      {L"-(1+2)", -3.0},
      {L"1 - -1", 2.0},
      {L" \t( G02 )\r\n", 3.5},
      {L"((((1))))", 1.0},
      {L"0*-1", 0.0},
      {L"1/3*3", 1.0 / 3.0 * 3.0},
      {L"0.00000000000001", 1e-14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    const Outcome outcome = Evaluated(c.formula);
    EXPECT_TRUE(outcome.ok) << std::string(outcome.error.begin(), outcome.error.end());
    EXPECT_EQ(outcome.value, c.expected);
    // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign is tested separately. In plain floating
    // point 0*-1 gives -0.0; the interpreter has to hand back a positive zero.
    EXPECT_FALSE(std::signbit(outcome.value) && outcome.value == 0.0);
  }
}

TEST(FormularInterpreter, RefusesWithWhatAndWhere) {
  // Made of digits only, so the text is also a number too large for a double. Position 0 and the
  // length message show that the length is checked first.
  const std::wstring tooLong(IFormularInterpreter::kMaxLength + 1, L'1');
  const std::wstring deep = std::wstring(IFormularInterpreter::kMaxDepth + 1, L'(') + L"1" +
                            std::wstring(IFormularInterpreter::kMaxDepth + 1, L')');
  struct Case {
    std::wstring formula;
    std::wstring error;
    int position;
  };
  // An operator is reported at its own place, an unclosed "(" at the bracket, and a formula that
  // stops early one past its end: "1+" gives 3. In the last case 1e300 is multiplied by 1e300; the
  // first factor fills 301 characters, so the "*" stands at 302.
  const Case cases[] = {
      {L"", L"The formula is empty.", 0},
      {L"  \t", L"The formula is empty.", 0},
      {tooLong, L"The formula is longer than 4096 characters.", 0},
      {deep, L"Parentheses are nested deeper than 64 levels at position 65.", 65},
      {L"1/0", L"Division by zero at position 2.", 2},
      {L"G01/(G03-0.2)", L"Division by zero at position 4.", 4},
      {L"1+", L"The formula ends where a number, a variable or \"(\" belongs.", 3},
      {L"(1+2", L"The \"(\" at position 1 is not closed.", 1},
      {L"1+2)", L"Unexpected \")\" at position 4.", 4},
      {L"2 3", L"Unexpected \"3\" at position 3.", 3},
      {L"1e5", L"Unexpected \"e\" at position 2.", 2},
      {L"+1", L"Unexpected \"+\" at position 1: a number, a variable or \"(\" belongs there.", 1},
      {L"2^3", L"Unexpected \"^\" at position 2.", 2},
      {L"1,5", L"Unexpected \",\" at position 2.", 2},
      {L".", L"The decimal point at position 1 has no digits.", 1},
      {L"G04*2", L"Unknown variable \"G04\" at position 1.", 1},
      {L"sqrt(4)", L"Unknown variable \"sqrt\" at position 1.", 1},
      {L"1;system", L"Unexpected \";\" at position 2.", 2},
      {L"\u00e9", L"Unexpected U+00E9 at position 1: a number, a variable or \"(\" belongs there.", 1},
      {std::wstring(400, L'9'), L"The number at position 1 is too large.", 1},
      {L"1" + std::wstring(300, L'0') + L"*1" + std::wstring(300, L'0'),
       L"The result of the operation at position 302 is not finite.", 302},
  };
  for (const Case& c : cases) {
    // Only the first 40 characters go into the trace, as some formulas run to thousands.
    SCOPED_TRACE(std::string(c.formula.begin(), c.formula.begin() + std::min<std::size_t>(c.formula.size(), 40)));
    const Outcome outcome = Evaluated(c.formula);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_EQ(outcome.position, c.position);
  }
}

TEST(FormularInterpreter, LimitsHoldAtTheirEdges) {
  const std::wstring deepest = std::wstring(IFormularInterpreter::kMaxDepth, L'(') + L"2" +
                               std::wstring(IFormularInterpreter::kMaxDepth, L')');
  EXPECT_TRUE(Evaluated(deepest).ok);
  // Grows by two characters while they fit. With a limit of 4096 it stops at 4095 characters,
  // which hold 2048 ones, and (4095 + 1) / 2 = 2048 is the expected sum.
  std::wstring longest = L"1";
  while (longest.size() + 2 <= static_cast<std::size_t>(IFormularInterpreter::kMaxLength)) longest += L"+1";
  const Outcome sum = Evaluated(longest);
  EXPECT_TRUE(sum.ok);
  EXPECT_EQ(sum.value, static_cast<double>((longest.size() + 1) / 2));
  // Unary minus signs do not nest: a long run of them is read in a loop.
  EXPECT_EQ(Evaluated(std::wstring(4000, L'-') + L"1").value, 1.0);
}

TEST(FormularInterpreter, DecimalPointAndVariables) {
  EXPECT_EQ(Evaluated(L"1,5*2", L',').value, 3.0);
  // The chosen character replaces the point and is not accepted beside it.
  EXPECT_FALSE(Evaluated(L"1.5", L',').ok);

  std::unique_ptr<IFormularInterpreter> interpreter(IFormularInterpreter::CreateInstance());
  EXPECT_EQ(interpreter->GetDecimalPoint(), L'.');
  // Digits, letters, operators, brackets, blanks and the null character are refused, since they
  // would make a formula ambiguous. A refusal keeps the former setting, as the next check shows.
  for (wchar_t refused : {L'1', L'a', L'+', L'(', L' ', L'\0'}) EXPECT_FALSE(interpreter->SetDecimalPoint(refused));
  EXPECT_EQ(interpreter->GetDecimalPoint(), L'.');

  V_FormularValueVarList list;
  list.Add(L"g01", V_FormularValue(1.0, L"m"));
  list.Add(L"G01", V_FormularValue(2.0, L"m"));  // the same name replaces
  list.Add(L"Inf", V_FormularValue(std::numeric_limits<double>::infinity(), L""));
  // Names are compared without regard to case, so two entries remain and G01 holds the later
  // value: 2*3 = 6 below.
  EXPECT_EQ(list.GetCount(), 2);
  V_FormularValue result;
  V_FormularError error;
  EXPECT_TRUE(interpreter->Evaluate(L"G01*3", list, result, error));
  EXPECT_EQ(result.GetValue(), 6.0);
  // The infinite entry did no harm to the evaluation above; it is refused only when a formula uses
  // it. The message repeats the name as the formula spells it, not as the list does.
  EXPECT_FALSE(interpreter->Evaluate(L"inf", list, result, error));
  EXPECT_EQ(std::wstring(error.GetError().view()), L"The variable \"inf\" at position 1 is not finite.");
}

}  // namespace
