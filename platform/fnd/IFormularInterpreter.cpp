/*
 * Computes the value of an arithmetic formula with + - * /, parentheses, numbers and named
 * variables, in one pass over the text and without building a tree. Evaluate checks the length and
 * blankness of the text, then starts an Evaluation, whose methods call each other in order of
 * precedence: Sum, Product, Unary, Primary, and from Primary back to Sum for parentheses. They
 * share the read position m_pos, and the first failure fills the error and ends the whole run,
 * since every caller returns false at once. The interpreter itself keeps just the decimal point
 * between calls; variables come from a list searched without regard to ASCII case.
 */
#include "fnd/IFormularInterpreter.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }
wchar_t Lower(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// Folds the case of ASCII letters only, independent of the locale; other characters must match
// exactly.
bool SameNameNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The character as a message shows it: printable ASCII as it is, anything else as U+XXXX.
std::wstring Shown(wchar_t c) {
  if (c >= 0x20 && c < 0x7F) return std::wstring(L"\"") + c + L"\"";
  wchar_t code[16];
  std::swprintf(code, 16, L"U+%04X", static_cast<unsigned>(c));
  return code;
}

// One evaluation: a recursive-descent reader that computes while it reads. Only parentheses
// recurse, and never deeper than kMaxDepth.
class Evaluation {
 public:
  // Text and references are borrowed, so formula, variables and error must outlive the object;
  // Evaluate uses it within a single expression.
  Evaluation(std::wstring_view text, wchar_t point, const V_FormularValueVarList& variables, V_FormularError& error)
      : m_text(text), m_point(point), m_variables(variables), m_error(error) {}

  bool Run(double& value) {
    if (!Sum(value, 0)) return false;
    SkipSpaces();
    // Sum stops without error at a character it can't use, so leftovers must be refused here: "2
    // 3" would otherwise yield 2, and "1)" would yield 1.
    if (m_pos < m_text.size()) return Fail(m_pos, L"Unexpected " + Shown(m_text[m_pos]) + L" at position " + Place() + L".");
    return true;
  }

 private:
  // Folds from left to right into value, so "10-4-3" becomes 6 and then 3. Products are read whole
  // before they are added, which gives * and / their precedence.
  bool Sum(double& value, int depth) {
    if (!Product(value, depth)) return false;
    for (;;) {
      SkipSpaces();
      if (m_pos >= m_text.size()) return true;
      const wchar_t op = m_text[m_pos];
      if (op != L'+' && op != L'-') return true;
      // Remembers the operator's place, because m_pos has moved past the right operand by the time
      // the result is checked.
      const std::size_t at = m_pos++;
      double right = 0.0;
      if (!Product(right, depth)) return false;
      value = op == L'+' ? value + right : value - right;
      if (!Finite(value, at)) return false;
    }
  }

  bool Product(double& value, int depth) {
    if (!Unary(value, depth)) return false;
    for (;;) {
      SkipSpaces();
      if (m_pos >= m_text.size()) return true;
      const wchar_t op = m_text[m_pos];
      if (op != L'*' && op != L'/') return true;
      const std::size_t at = m_pos++;
      double right = 0.0;
      if (!Unary(right, depth)) return false;
      if (op == L'/') {
        // Tested before dividing so that the message names the cause; the comparison also catches
        // a negative zero, as in "1/-0".
        if (right == 0.0) return Fail(at, L"Division by zero at position " + Place(at) + L".");
        value /= right;
      } else {
        value *= right;
      }
      if (!Finite(value, at)) return false;
    }
  }

  // Takes signs in a loop rather than by recursion, so a long run of them uses no stack: "--3" is
  // 3 and "2*-3" is -6. A leading plus is not accepted; Primary refuses it.
  bool Unary(double& value, int depth) {
    bool negative = false;
    for (;;) {
      SkipSpaces();
      if (m_pos < m_text.size() && m_text[m_pos] == L'-') {
        negative = !negative;
        ++m_pos;
        continue;
      }
      break;
    }
    if (!Primary(value, depth)) return false;
    if (negative) value = -value;
    return true;
  }

  bool Primary(double& value, int depth) {
    SkipSpaces();
    if (m_pos >= m_text.size()) return Fail(m_pos, L"The formula ends where a number, a variable or \"(\" belongs.");
    const wchar_t c = m_text[m_pos];
    if (c == L'(') {
      // The outermost level has depth 0, so exactly kMaxDepth nested parentheses pass. The check
      // comes before the descent and bounds the stack whatever the formula holds.
      if (depth >= IFormularInterpreter::kMaxDepth) {
        return Fail(m_pos, L"Parentheses are nested deeper than " + std::to_wstring(IFormularInterpreter::kMaxDepth) +
                    L" levels at position " + Place() + L".");
      }
      const std::size_t open = m_pos++;
      if (!Sum(value, depth + 1)) return false;
      SkipSpaces();
      if (m_pos >= m_text.size() || m_text[m_pos] != L')') {
        // Reports the opening parenthesis, not the place where reading stopped; "(1 2)" also ends
        // here, with position 1.
        return Fail(open, L"The \"(\" at position " + Place(open) + L" is not closed.");
      }
      ++m_pos;
      return true;
    }
    if (IsDigit(c) || c == m_point) return Number(value);
    if (IsAsciiLetter(c)) return Variable(value);
    return Fail(m_pos, L"Unexpected " + Shown(c) + L" at position " + Place() + L": a number, a variable or \"(\" belongs there.");
  }

  // Copies the number into a narrow string with "." for whatever decimal point is set, because
  // from_chars knows no other: with a comma as point, "1,5" is read as "1.5". Both ".5" and "5."
  // are accepted. There is no exponent form: "2e3" reads as 2, and Run then refuses the "e".
  bool Number(double& value) {
    const std::size_t start = m_pos;
    std::string digits;
    while (m_pos < m_text.size() && IsDigit(m_text[m_pos])) digits += static_cast<char>(m_text[m_pos++]);
    if (m_pos < m_text.size() && m_text[m_pos] == m_point) {
      ++m_pos;
      const std::size_t fraction = m_pos;
      digits += '.';
      while (m_pos < m_text.size() && IsDigit(m_text[m_pos])) digits += static_cast<char>(m_text[m_pos++]);
      // A size of 1 means that the string holds the point alone, with no digit on either side.
      if (m_pos == fraction && digits.size() == 1) {
        return Fail(start, L"The decimal point at position " + Place(start) + L" has no digits.");
      }
    }
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (parsed.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
      return Fail(start, L"The number at position " + Place(start) + L" is too large.");
    }
    if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) {
      return Fail(start, L"The number at position " + Place(start) + L" can't be read.");
    }
    return true;
  }

  // Primary has already seen a letter at m_pos, so the name has at least one character; digits may
  // follow, as in "A1".
  bool Variable(double& value) {
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && (IsAsciiLetter(m_text[m_pos]) || IsDigit(m_text[m_pos]))) ++m_pos;
    const std::wstring_view name = m_text.substr(start, m_pos - start);
    const V_FormularValue* variable = m_variables.Find(name);
    if (variable == nullptr) {
      return Fail(start, L"Unknown variable \"" + std::wstring(name) + L"\" at position " + Place(start) + L".");
    }
    value = variable->GetValue();
    // The caller's values are not checked when they enter the list, so an infinity or NaN is
    // stopped here, before it can spread through the operations.
    if (!std::isfinite(value)) {
      return Fail(start, L"The variable \"" + std::wstring(name) + L"\" at position " + Place(start) + L" is not finite.");
    }
    return true;
  }

  // Runs after each binary operation, so an overflow is reported at the operator that caused it.
  bool Finite(double value, std::size_t at) {
    if (std::isfinite(value)) return true;
    return Fail(at, L"The result of the operation at position " + Place(at) + L" is not finite.");
  }

  void SkipSpaces() {
    while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) ++m_pos;
  }
  std::wstring Place() const { return Place(m_pos); }
  // Positions shown to the user count from 1, while indexes count from 0.
  static std::wstring Place(std::size_t index) { return std::to_wstring(index + 1); }
  // Returns false every time, so that a caller can report and leave in one statement.
  bool Fail(std::size_t index, const std::wstring& text) {
    m_error.Set(V_LStringW(text), static_cast<int>(index + 1));
    return false;
  }

  std::wstring_view m_text;
  wchar_t m_point;
  const V_FormularValueVarList& m_variables;
  V_FormularError& m_error;
  std::size_t m_pos = 0;
};

class V_FormularInterpreter final : public IFormularInterpreter {
 public:
  V_LStringW ClassName() const override { return L"V_FormularInterpreter"; }

  bool SetDecimalPoint(wchar_t point) override {
    // Refuses characters that already have a meaning in a formula, since Primary and Number could
    // not tell them from the point. On refusal the previous point stays in force.
    if (point == 0 || IsDigit(point) || IsAsciiLetter(point) || IsSpace(point)) return false;
    if (std::wstring_view(L"+-*/()").find(point) != std::wstring_view::npos) return false;
    m_point = point;
    return true;
  }
  wchar_t GetDecimalPoint() const override { return m_point; }

  bool Evaluate(const V_LStringW& formula, const V_FormularValueVarList& variables, V_FormularValue& result,
                V_FormularError& error) override {
    // Both outputs are reset first, so after a failure result holds a default value and nothing
    // from an earlier call.
    result = V_FormularValue();
    error.Clear();
    const std::wstring_view text = formula.view();
    if (text.size() > static_cast<std::size_t>(kMaxLength)) {
      // Position 0 marks an error of the formula as a whole, as positions in the text start at 1.
      error.Set(L"The formula is longer than " + std::to_wstring(kMaxLength) + L" characters.", 0);
      return false;
    }
    // The set must match IsSpace, so that a text of nothing but skipped characters gets this
    // message.
    if (text.find_first_not_of(L" \t\r\n") == std::wstring_view::npos) {
      error.Set(L"The formula is empty.", 0);
      return false;
    }
    double value = 0.0;
    if (!Evaluation(text, m_point, variables, error).Run(value)) return false;
    // "0*-1", for instance, computes to -0.0, which compares equal to 0.0 and is replaced.
    result.SetValue(value == 0.0 ? 0.0 : value);  // no negative zero
    return true;
  }

 private:
  wchar_t m_point = L'.';
};

}  // namespace

// A name that differs only in ASCII case replaces the value and keeps the first spelling, so the
// list holds one entry per name.
void V_FormularValueVarList::Add(const V_LStringW& name, const V_FormularValue& value) {
  for (Entry& entry : m_entries) {
    if (SameNameNoCase(entry.name.view(), name.view())) {
      entry.value = value;
      return;
    }
  }
  m_entries.push_back(Entry{name, value});
}

// The pointer leads into the list's own entry, so a later Add of that name changes the value
// behind it; null means unknown.
const V_FormularValue* V_FormularValueVarList::Find(std::wstring_view name) const {
  for (const Entry& entry : m_entries) {
    if (SameNameNoCase(entry.name.view(), name)) return &entry.value;
  }
  return nullptr;
}

namespace {
std::atomic<IFormularInterpreter::Factory> g_factory{nullptr};
}

// Without a factory, each call makes a new interpreter that nothing here keeps, so releasing it
// falls to the caller. The acquire load pairs with the release store in the setter, making what
// was prepared before it visible here.
IFormularInterpreter* IFormularInterpreter::CreateInstance() {
  const Factory factory = g_factory.load(std::memory_order_acquire);
  return factory != nullptr ? factory() : new V_FormularInterpreter();
}

// Passing null brings the built-in interpreter back; instances already made are unaffected.
void IFormularInterpreter::SetFactoryForTests(Factory factory) { g_factory.store(factory, std::memory_order_release); }
