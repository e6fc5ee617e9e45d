// IFormularInterpreter: evaluates the quantity formulas that users store in their working-time
// tables. Formulas come from the database, so the interpreter is pure arithmetic: it reads the
// formula and the variables it is given and computes one number, nothing else.
//
// The language:
//   formula  := sum
//   sum      := product { ("+" | "-") product }
//   product  := unary { ("*" | "/") unary }
//   unary    := { "-" } primary
//   primary  := number | variable | "(" sum ")"
//   number   := digits [ point digits ] | point digits      (point: the decimal point, "." by default)
//   variable := a letter, then letters and digits: a name of the variable list, without regard to case
// Spaces, tabs and line breaks may stand between the parts. The usual precedence holds (* and /
// before + and -, left to right); a unary minus applies to what follows it. There are no
// functions, no exponents, no assignments and no other operators.
//
// Limits: at most kMaxLength characters and kMaxDepth levels of parentheses. A formula that is empty,
// breaks a limit, holds anything outside the language, names a variable the list does not hold,
// divides by zero or reaches a value that is not finite (an overflow, a number too large) is refused:
// Evaluate answers false and the error says what and where (a position counts characters from 1).
// The work is linear in the formula's length and the recursion is bounded by kMaxDepth.
#pragma once

#include <cstddef>
#include <vector>

#include "fnd/FndExport.h"
#include "fnd/IObject.h"
#include "fnd/VLStringW.h"

// A value with its unit text (the unit is carried, not computed with).
class FND_API V_FormularValue {
 public:
  V_FormularValue() = default;
  V_FormularValue(double value, const V_LStringW& unit) : m_value(value), m_unit(unit) {}

  double GetValue() const { return m_value; }
  void SetValue(double value) { m_value = value; }
  const V_LStringW& GetUnit() const { return m_unit; }
  void SetUnit(const V_LStringW& unit) { m_unit = unit; }

 private:
  double m_value = 0.0;
  V_LStringW m_unit;
};

// The named variables a formula may use. A name added again replaces the earlier value.
class FND_API V_FormularValueVarList {
 public:
  void Add(const V_LStringW& name, const V_FormularValue& value);
  // The variable of that name, without regard to case; null when there is none.
  const V_FormularValue* Find(std::wstring_view name) const;
  int GetCount() const { return static_cast<int>(m_entries.size()); }

 private:
  struct Entry {
    V_LStringW name;
    V_FormularValue value;
  };
  std::vector<Entry> m_entries;
};

// Why a formula was refused: the text and the position (from 1; 0 when it is not about a place).
class FND_API V_FormularError {
 public:
  const V_LStringW& GetError() const { return m_text; }
  int GetPosition() const { return m_position; }
  bool IsEmpty() const { return m_text.IsEmpty(); }
  void Set(const V_LStringW& text, int position) {
    m_text = text;
    m_position = position;
  }
  void Clear() { Set(V_LStringW(), 0); }

 private:
  V_LStringW m_text;
  int m_position = 0;
};

class FND_API IFormularInterpreter : public IObject {
 public:
  static constexpr int kMaxLength = 4096;
  static constexpr int kMaxDepth = 64;

  // A new interpreter, decimal point "."; the caller deletes it.
  static IFormularInterpreter* CreateInstance();

  // Tests make CreateInstance answer their own interpreters (one that throws, say); null restores
  // the built-in one.
  using Factory = IFormularInterpreter* (*)();
  static void SetFactoryForTests(Factory factory);

  // The character that separates a number's integer and fractional digits. A digit, a letter, an
  // operator, a parenthesis or a space can't be one: then false and the point stays.
  virtual bool SetDecimalPoint(wchar_t point) = 0;
  virtual wchar_t GetDecimalPoint() const = 0;

  // Evaluates formula over the variables. True: result holds the value (unit empty) and error is
  // cleared. False: result is 0.0 and error says why.
  virtual bool Evaluate(const V_LStringW& formula, const V_FormularValueVarList& variables, V_FormularValue& result,
                        V_FormularError& error) = 0;
};
