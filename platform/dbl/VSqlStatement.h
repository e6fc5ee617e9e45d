// V_SqlStatement: one SQL statement as it travels to an executor: the text, with numbered
// parameter markers, and the values bound to them (value i to parameter i + 1). Result hints name
// the value type of result columns the text computes (an aliased MAX of a column, say), so that
// dynamic finds answer them typed.
#pragma once

#include <utility>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VSqlValue.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"

class DBL_API V_SqlStatement {
 public:
  V_SqlStatement() = default;
  explicit V_SqlStatement(const V_LStringW& text) : m_text(text) {}
  V_SqlStatement(const V_LStringW& text, std::vector<V_SqlValue> values) : m_text(text), m_values(std::move(values)) {}

  const V_LStringW& GetText() const { return m_text; }
  void SetText(const V_LStringW& text) { m_text = text; }
  const std::vector<V_SqlValue>& GetValues() const { return m_values; }
  void AddValue(V_SqlValue value) { m_values.push_back(std::move(value)); }

  void AddResultHint(const V_LStringW& column, AT_DataType type) { m_hints.emplace_back(column, type); }
  const std::vector<std::pair<V_LStringW, AT_DataType>>& GetResultHints() const { return m_hints; }

 private:
  V_LStringW m_text;
  std::vector<V_SqlValue> m_values;
  std::vector<std::pair<V_LStringW, AT_DataType>> m_hints;
};
