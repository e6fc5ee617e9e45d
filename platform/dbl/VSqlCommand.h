// V_SqlCommand: the builder of the system's SQL statements, made on a database connection.
//
// Callers join its pieces (and literal pieces of their own) into a text; every value a piece
// stands for is collected as a bound parameter, never written into the text, and GetStatement
// hands text and values together to an executor (SQLFind, DynamicSQLFind, statement execution).
// Parameters are numbered, so pieces may be joined in any order.
//
// Pieces carry the blanks that separate them from their neighbours: "SELECT ", "DISTINCT ",
// " FROM  \"dbo\".\"NAME\" ", " WHERE ", " AND ", " ORDER BY ". Names are double-quoted.
// CreateWhere with pattern true compares with LIKE: the value is taken literally ("%", "_" and "\"
// lose their pattern meaning) except "*", which stands for any run of characters; so "abc*" matches
// every text that begins with "abc" (letters A to Z compared without case).
// Row limits come in two pieces of which the backend fills one: CreateTopKeyword after
// SELECT [DISTINCT], CreateRowLimit at the end of the statement.
//
// A piece that can't be built (no definition, a search text longer than kMaxPatternLength) makes the
// command invalid; GetStatement then answers an empty statement, which no executor runs. A search
// text that is too long is reported in the active error handler, alike on every backend (SQLite
// refuses a LIKE pattern above 50,000 bytes; the limit keeps every text within it, whatever its
// characters).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VDataContainerDef.h"
#include "dbl/VSqlDialect.h"
#include "dbl/VSqlStatement.h"
#include "dbl/VSqlValue.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"

class IDataBase;

class DBL_API V_SqlCommand {
 public:
  // connection may be null: the pieces then take the standard dialect.
  explicit V_SqlCommand(IDataBase* connection);

  // The longest text, in characters, that a pattern condition (CreateWhere with pattern,
  // CreateWherePattern, CreateWhereListElement) searches for.
  static constexpr int kMaxPatternLength = 10000;

  V_LStringW CreateSelectKeyword() const { return L"SELECT "; }
  V_LStringW CreateDistinctKeyword() const { return L"DISTINCT "; }
  V_LStringW CreateWhereKeyword() const { return L" WHERE "; }
  V_LStringW CreateAND() const { return L" AND "; }
  V_LStringW CreateOR() const { return L" OR "; }
  V_LStringW CreateOrderByKeyword() const { return L" ORDER BY "; }

  // "MAX(column) AS alias "; the alias answers with the column's kind in dynamic finds.
  V_LStringW CreateMaxField(const V_LStringW& column, const V_LStringW& alias);
  // " FROM ", then the table in the system's quoted form.
  V_LStringW CreateFrom(const V_DataContainerDef* def);
  // "(column = ?)" or, with pattern, "(column LIKE ? ESCAPE '\')"; the value is bound.
  V_LStringW CreateWhere(const V_LStringW& column, const V_LStringW& value, bool pattern);
  // "(column = ?)" with the kid bound (an invalid kid matches no row).
  V_LStringW CreateWhere(const V_LStringW& column, const V_ID& kid);
  // A pattern condition that keeps the caller's wildcards: "*" and "%" stand for any run of
  // characters, "_" for one character; "\" is taken literally. The value is bound; LIKE, its escape
  // and its case rule are the backend's, as for CreateWhere with pattern.
  V_LStringW CreateWherePattern(const V_LStringW& column, const V_LStringW& pattern);
  // The condition that the column, a list of elements each between two `separator` characters
  // ("/4/6/8/"), holds `element` as one whole element, compared literally (no character of it is a
  // wildcard). An element that is empty or holds the separator is no element of any list: the
  // condition then matches no row.
  V_LStringW CreateWhereListElement(const V_LStringW& column, const V_LStringW& element, wchar_t separator = L'/');
  // The table of a definition in the same qualified form as CreateFrom gives it, for a further table
  // of a FROM clause: a blank, the name, a blank.
  V_LStringW CreateTableName(const V_DataContainerDef* def);
  V_LStringW CreateTopKeyword(int rows);
  V_LStringW CreateRowLimit(int rows);
  // The marker of a new parameter bound to value, for conditions the caller writes itself.
  V_LStringW CreateParameter(const V_SqlValue& value);
  // A name in quotes.
  V_LStringW QuoteName(const V_LStringW& name) const { return m_dialect->QuoteIdentifier(name); }

  // Schema commands, built from definitions only: every name comes from a definition, is quoted, and
  // must consist of the letters A-Z, a-z, digits and "_" (anything else is refused). Indexes are
  // named by their logical name and stored under the dialect's physical name. Each builder answers
  // false, with an error naming what it could not build in the active error handler, and then
  // leaves no command. A built command may hold several statements (the create command: the table,
  // then each index), which the database runs in order when it is given GetSqlCommand's text.
  bool BuildRenameTableCommand(const V_DataContainerDef* def, const V_LStringW& newName);
  bool BuildCreateCommand(const V_DataContainerDef* def);
  // Every target column that the source has too (names compared without case) takes the source
  // column of that name; a NOT NULL target column takes its kind's empty value (0, 0.0, empty
  // text) where the source holds NULL.
  bool BuildInsertIntoCommand(const V_DataContainerDef* source, const V_DataContainerDef* target);
  bool BuildDropTableCommand(const V_DataContainerDef* def);
  bool BuildDropColumnCommand(const V_DataContainerDef* def, const V_ColumnDef* column);
  bool BuildCreateIndexCommand(const V_DataContainerDef* def, const V_IndexDef* index);
  // The index of that logical name (without case) in the definition.
  bool BuildDropIndexCommand(const V_DataContainerDef* def, const V_LStringW& indexName);
  // The text of the last built command; empty when none was built.
  V_LStringW GetSqlCommand() const;

  bool IsValid() const { return m_valid; }
  int GetParameterCount() const { return static_cast<int>(m_values.size()); }
  V_SqlStatement GetStatement(const V_LStringW& text) const;

 private:
  bool RefuseName(const V_LStringW& what, const V_LStringW& name);
  // The condition for the LIKE pattern `like` made from the caller's `text`; with a text above
  // kMaxPatternLength, the command made invalid and the text refused.
  V_LStringW Pattern(const V_LStringW& column, std::wstring_view text, std::wstring like);
  bool Built(std::vector<V_LStringW> statements, int action = 0, const V_LStringW& table = V_LStringW());

  IDataBase* m_connection;        // not owned; may be null
  const V_SqlDialect* m_dialect;  // not owned
  std::vector<V_SqlValue> m_values;
  std::vector<std::pair<V_LStringW, AT_DataType>> m_hints;
  std::vector<std::pair<V_LStringW, V_LStringW>> m_maxColumns;  // alias, column
  std::vector<V_DataContainerDef> m_from;                       // the tables of CreateFrom, copies
  bool m_valid = true;
  std::vector<V_LStringW> m_schema;  // the statements of the last built schema command
};
