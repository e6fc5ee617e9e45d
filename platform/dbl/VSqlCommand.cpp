/*
 * Turns columns, values and tables into pieces of SQL text while recording what the text alone
 * can't carry: the bound values, the tables named and the aliases of MAX fields. GetStatement
 * joins the caller's finished text with these records. A piece that can't be built marks the
 * command invalid, and nothing here makes it valid again, so one bad piece voids the whole
 * statement.
 */
#include "dbl/VSqlCommand.h"

#include "dbl/IDataBase.h"
#include "dbl/VDbError.h"
#include "dbl/VSqliteBackend.h"
#include "fnd/VError.h"

V_SqlCommand::V_SqlCommand(IDataBase* connection)
    : m_connection(connection),
      m_dialect(connection != nullptr ? &connection->GetSqlDialect() : &V_SqliteBackend::DefaultDialect()) {}

V_LStringW V_SqlCommand::CreateParameter(const V_SqlValue& value) {
  // Stored before the marker is made, so numbering starts at 1: the first value gets Parameter(1),
  // the second Parameter(2).
  m_values.push_back(value);
  return m_dialect->Parameter(static_cast<int>(m_values.size()));
}

V_LStringW V_SqlCommand::CreateMaxField(const V_LStringW& column, const V_LStringW& alias) {
  // Remembered so that GetStatement can find the column's type once the tables are known;
  // CreateFrom usually comes later.
  m_maxColumns.emplace_back(alias, column);
  return L"MAX(" + QuoteName(column) + L") AS " + QuoteName(alias) + L" ";
}

V_LStringW V_SqlCommand::CreateFrom(const V_DataContainerDef* def) {
  if (def == nullptr || def->GetTableName().IsEmpty()) {
    m_valid = false;
    return V_LStringW();
  }
  m_from.push_back(*def);
  return L" FROM " + m_dialect->QualifiedName(def->GetOwnerName(), def->GetTableName());
}

namespace {

// The LIKE pattern of `value` with backslash as escape character: a backslash is always taken
// literally; "*" becomes "%"; "%" and "_" are escaped unless `keepWildcards`.
std::wstring LikePattern(std::wstring_view value, bool keepWildcards) {
  std::wstring like;
  like.reserve(value.size() + 4);
  // For example, 50%* becomes 50\%% (a literal percent sign, then any run); with keepWildcards it
  // becomes 50%%.
  for (wchar_t c : value) {
    if (c == L'\\' || (!keepWildcards && (c == L'%' || c == L'_'))) {
      like.push_back(L'\\');
      like.push_back(c);
    } else if (c == L'*') {
      like.push_back(L'%');
    } else {
      like.push_back(c);
    }
  }
  return like;
}

}  // namespace

V_LStringW V_SqlCommand::Pattern(const V_LStringW& column, std::wstring_view text, std::wstring like) {
  // The limit applies to the caller's text, not to the pattern, which escaping can make up to
  // twice as long, plus the wildcards and separators of a list element.
  if (text.size() > static_cast<std::size_t>(kMaxPatternLength)) {
    m_valid = false;
    VGetActiveErrorHandler()->AddTailError(
        L"The search text for " + column + L" is " + MakeString(static_cast<long long>(text.size())) +
            L" characters long; at most " + MakeString(static_cast<long long>(kMaxPatternLength)) +
            L" characters are searched for. Nothing was searched.",
        DBL_ERR_USAGE);
    // Still a well-formed condition, so the caller can go on joining pieces; no parameter is bound
    // for it.
    return L"(1 = 0)";
  }
  return m_dialect->PatternCondition(QuoteName(column), CreateParameter(V_SqlValue::Text(V_LStringW(std::move(like)))));
}

V_LStringW V_SqlCommand::CreateWhere(const V_LStringW& column, const V_LStringW& value, bool pattern) {
  if (!pattern) return L"(" + QuoteName(column) + L" = " + CreateParameter(V_SqlValue::Text(value)) + L")";
  return Pattern(column, value.view(), LikePattern(value.view(), false));
}

V_LStringW V_SqlCommand::CreateWherePattern(const V_LStringW& column, const V_LStringW& pattern) {
  return Pattern(column, pattern.view(), LikePattern(pattern.view(), true));
}

V_LStringW V_SqlCommand::CreateWhereListElement(const V_LStringW& column, const V_LStringW& element,
                                                wchar_t separator) {
  const std::wstring_view text = element.view();
  // Unlike a text that is too long, this leaves the command valid: the statement runs and this
  // condition is false.
  if (text.empty() || text.find(separator) != std::wstring::npos) return L"(1 = 0)";
  std::wstring like(L"%");
  const auto literal = [&like](wchar_t c) {
    if (c == L'\\' || c == L'%' || c == L'_') like.push_back(L'\\');
    like.push_back(c);
  };
  // With element 4 and separator "/" the pattern is %/4/%, which matches "/4/6/8/" but not
  // "/14/6/", because both separators belong to the pattern. The separator is escaped too, in case
  // it is itself a wildcard.
  literal(separator);
  for (wchar_t c : text) literal(c);
  literal(separator);
  like.push_back(L'%');
  return Pattern(column, text, std::move(like));
}

V_LStringW V_SqlCommand::CreateTableName(const V_DataContainerDef* def) {
  if (def == nullptr || def->GetTableName().IsEmpty()) {
    m_valid = false;
    return V_LStringW();
  }
  m_from.push_back(*def);
  return m_dialect->QualifiedName(def->GetOwnerName(), def->GetTableName());
}

V_LStringW V_SqlCommand::CreateWhere(const V_LStringW& column, const V_ID& kid) {
  return L"(" + QuoteName(column) + L" = " + CreateParameter(V_SqlValue::Integer(kid.GetValue())) + L")";
}

V_LStringW V_SqlCommand::CreateTopKeyword(int rows) {
  // This test and the opposite one in CreateRowLimit let just one of the two pieces bind the row
  // count, so callers can put both into a text. A negative count becomes 0.
  if (m_dialect->RowLimitAtEnd()) return V_LStringW();
  return m_dialect->TopKeyword(CreateParameter(V_SqlValue::Integer(rows < 0 ? 0 : rows)));
}

V_LStringW V_SqlCommand::CreateRowLimit(int rows) {
  if (!m_dialect->RowLimitAtEnd()) return V_LStringW();
  return m_dialect->RowLimit(CreateParameter(V_SqlValue::Integer(rows < 0 ? 0 : rows)));
}

V_SqlStatement V_SqlCommand::GetStatement(const V_LStringW& text) const {
  if (!m_valid) return V_SqlStatement();
  V_SqlStatement statement(text, m_values);
  for (const auto& [alias, column] : m_maxColumns) {
    // Tables are searched in the order they were added and the first with the column gives the
    // type; an alias whose column is in none of them gets no hint.
    for (const V_DataContainerDef& def : m_from) {
      if (const V_ColumnDef* c = def.FindColDef(column)) {
        statement.AddResultHint(alias, c->GetType());
        break;
      }
    }
  }
  return statement;
}
