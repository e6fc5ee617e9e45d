/*
 * Builds the SQL fragments that backends share, as text to be joined into a statement. Names pass
 * through QuoteIdentifier, values appear only as numbered markers, and column types that are
 * neither string nor date-time come from the backend's StoredType.
 */
#include "dbl/VSqlDialect.h"

V_SqlDialect::~V_SqlDialect() = default;

V_LStringW V_SqlDialect::QuoteIdentifier(const V_LStringW& name) const {
  std::wstring out;
  out.reserve(name.view().size() + 2);
  out.push_back(L'"');
  // An inner quote is doubled so that it can't end the name early: a"b becomes "a""b".
  for (wchar_t c : name.view()) {
    if (c == L'"') out.push_back(L'"');
    out.push_back(c);
  }
  out.push_back(L'"');
  return V_LStringW(std::move(out));
}

V_LStringW V_SqlDialect::QualifiedName(const V_LStringW& owner, const V_LStringW& name) const {
  return L" " + QuoteIdentifier(owner.IsEmpty() ? V_LStringW(L"dbo") : owner) + L"." + QuoteIdentifier(name) + L" ";
}

V_LStringW V_SqlDialect::PhysicalIndexName(const V_LStringW& table, const V_LStringW& index) const {
  return table + L"__" + index;
}

V_LStringW V_SqlDialect::ColumnDeclaration(const V_ColumnDef& column) const {
  const V_LStringW type = ColumnType(column);
  // The primary key overrides AllowsNull. NOT NULL is spelled out because SQLite otherwise accepts
  // NULL in most non-integer primary keys.
  if (column.IsPrimaryKey()) return type + L" NOT NULL PRIMARY KEY";
  return column.AllowsNull() ? type : type + L" NOT NULL";
}

V_LStringW V_SqlDialect::PatternCondition(const V_LStringW& quotedColumn, const V_LStringW& parameter) const {
  // The C++ escape leaves a single backslash in the SQL text.
  return L"(" + quotedColumn + L" LIKE " + parameter + L" ESCAPE '\\')";
}

V_LStringW V_SqlDialect::Parameter(int number) const { return L"?" + MakeString(number); }

V_LStringW V_SqlDialect::TopKeyword(const V_LStringW&) const { return V_LStringW(); }

V_LStringW V_SqlDialect::RowLimit(const V_LStringW& parameter) const { return L" LIMIT " + parameter + L" "; }

V_LStringW V_SqlDialect::ColumnType(const V_ColumnDef& column) const {
  switch (column.GetType()) {
    case AT_String:
      // Width 40 gives VARCHAR(40); zero or less gives TEXT.
      return column.GetWidth() > 0 ? V_LStringW(L"VARCHAR(") + MakeString(column.GetWidth()) + L")"
                                   : V_LStringW(L"TEXT");
    case AT_DateTime: return L"TEXT";
    default: return StoredType(column.GetType());
  }
}
