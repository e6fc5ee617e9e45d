// EvaluateString fills %1 to %3 in one pass; the parameters' own text is never read as a template.
#include "fnd/VEvaluateString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The number of entries in params picks the overload in the first test and the length of the list
// in the second. ok is both the expected return value and whether the error list must stay empty.
struct Case {
  const char* what;
  const wchar_t* text;
  std::vector<const wchar_t*> params;
  const wchar_t* expected;
  bool ok;
};

TEST(EvaluateString, FillsPlaceholdersInOnePass) {
  const Case cases[] = {
      {"one parameter", L"Der Wert \"%1\" fehlt.", {L"prkid"}, L"Der Wert \"prkid\" fehlt.", true},
      {"parameters in their order", L"%2 vor %1, dann %3", {L"a", L"b", L"c"}, L"b vor a, dann c", true},
      {"a parameter used twice", L"%1-%1", {L"x"}, L"x-x", true},
      {"a parameter that looks like a placeholder", L"[%1] [%2]", {L"%2", L"%1%%"}, L"[%2] [%1%%]", true},
      {"percent written twice", L"100%% von %1", {L"x"}, L"100% von x", true},
      {"a lone percent and other letters", L"50% %a %9 %", {L"x"}, L"50% %a %9 %", true},
      {"a placeholder without parameter stays", L"%1 und %3", {L"x", L"y"}, L"x und %3", false},
      {"no placeholder", L"plain", {L"x"}, L"plain", true},
      {"empty template", L"", {L"x"}, L"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old text makes the empty template meaningful: its row expects "", so the output has to
    // be replaced even when nothing is written.
    V_LStringW out = L"old";
    V_Error error;
    bool ok = false;
    switch (c.params.size()) {
      case 1: ok = EvaluateString(out, c.text, c.params[0], error); break;
      case 2: ok = EvaluateString(out, c.text, c.params[0], c.params[1], error); break;
      // This branch reads three entries, so a row here needs one, two or at least three
      // parameters; a row with none would index past the vector.
      default: ok = EvaluateString(out, c.text, c.params[0], c.params[1], c.params[2], error); break;
    }
    // The text is compared for failing rows too: "%1 und %3" with x and y still yields "x und %3".
    EXPECT_EQ(out.view(), std::wstring(c.expected));
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(error.IsEmpty(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(error.GetEntry(0).key.view(), L"FND_ERR_EVALUATE_PARAMETER");
    }
  }
}

TEST(EvaluateString, AParameterListFillsUpToFour) {
  const Case cases[] = {
      {"four parameters", L"%1 > %2 (%3, %4 mm)", {L"3000.00", L"2500.00", L"«F»", L"6.00"},
       L"3000.00 > 2500.00 («F», 6.00 mm)", true},
      {"a fourth placeholder without parameter stays", L"%1 %4", {L"a", L"b"}, L"a %4", false},
      {"%5 is no placeholder", L"%5 %1", {L"a"}, L"%5 a", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_StringParam_List params;
    // The length of the list decides what is missing, so "%4" with two entries fails.
    for (const wchar_t* p : c.params) params.Add(p);
    V_LStringW out;
    V_Error error;
    EXPECT_EQ(EvaluateString(out, c.text, params, error), c.ok);
    EXPECT_EQ(out.view(), std::wstring(c.expected));
    EXPECT_EQ(error.IsEmpty(), c.ok);
  }
  // The three-parameter forms keep "%4" as text.
  V_LStringW out;
  V_Error error;
  // Here "%4" is plain text rather than an unfilled placeholder, hence success, whereas "%2"
  // without a parameter fails in the next test.
  EXPECT_TRUE(EvaluateString(out, L"%1 %4", L"a", error));
  EXPECT_EQ(out.view(), std::wstring(L"a %4"));
}

TEST(EvaluateString, NoErrorForgetsWhatItWasGiven) {
  V_LStringW out;
  EXPECT_FALSE(EvaluateString(out, L"%2", L"x", NoError()));
  EXPECT_TRUE(NoError().IsEmpty());
}

}  // namespace
