/*
 * Fills message templates in a single scan. The public overloads gather the addresses of their
 * parameters in an array and leave the work to Evaluate, telling it how many there are and, for
 * the list form, that the digit 4 counts as a placeholder too.
 */
#include "fnd/VEvaluateString.h"

#include <string>

namespace {

bool Evaluate(V_LStringW& out, const V_LStringW& text, const V_LStringW* const* params, int count, V_Error& error,
              wchar_t last = L'3') {
  const std::wstring_view in = text.view();
  std::wstring result;
  result.reserve(in.size());
  bool ok = true;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const wchar_t c = in[i];
    if (c != L'%' || i + 1 == in.size()) {
      result += c;
      continue;
    }
    const wchar_t next = in[i + 1];
    if (next == L'%') {
      result += L'%';
      ++i;
    } else if (next >= L'1' && next <= last) {
      // With the single parameter "7", "%1 of %2" becomes "7 of %2", with one error entry and the
      // answer false. Where last is '3', "%4" does not get here and stays as written without an
      // error.
      const int index = next - L'1';
      if (index < count) {
        result += params[index]->view();
      } else {
        result += c;
        result += next;
        error.AddTailErrKey(L"FND_ERR_EVALUATE_PARAMETER", V_LStringW(std::wstring{c, next}), text);
        ok = false;
      }
      ++i;
    } else {
      result += c;
    }
  }
  // Assigned only after the scan, so out may be the same object as the template or a parameter.
  out = V_LStringW(result);
  return ok;
}

}  // namespace

bool EvaluateString(V_LStringW& out, const V_LStringW& text, const V_LStringW& p1, V_Error& error) {
  const V_LStringW* params[] = {&p1};
  return Evaluate(out, text, params, 1, error);
}

bool EvaluateString(V_LStringW& out, const V_LStringW& text, const V_LStringW& p1, const V_LStringW& p2,
                    V_Error& error) {
  const V_LStringW* params[] = {&p1, &p2};
  return Evaluate(out, text, params, 2, error);
}

bool EvaluateString(V_LStringW& out, const V_LStringW& text, const V_LStringW& p1, const V_LStringW& p2,
                    const V_LStringW& p3, V_Error& error) {
  const V_LStringW* params[] = {&p1, &p2, &p3};
  return Evaluate(out, text, params, 3, error);
}

bool EvaluateString(V_LStringW& out, const V_LStringW& text, const V_StringParam_List& params, V_Error& error) {
  const V_LStringW* list[V_StringParam_List::kMaxParams];
  for (int i = 0; i < V_StringParam_List::kMaxParams; ++i) list[i] = &params.GetAt(i + 1);
  return Evaluate(out, text, list, params.GetCount(), error, L'4');
}

// The calls of one thread share one object, so a new call also empties what an earlier reference
// shows.
V_Error& NoError() {
  thread_local V_Error sink;
  sink.RemoveAll();
  return sink;
}
