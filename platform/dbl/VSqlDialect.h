// V_SqlDialect: the pieces of SQL that differ between database backends. The command builder and
// the workspace ask it for them; nothing above the database library sees which backend runs.
//
// The system writes table names as  "dbo"."NAME"  (QualifiedName); a backend runs such text as
// written (PrepareText maps it to what the backend needs).
#pragma once

#include <string>
#include <string_view>

#include "dbl/DblExport.h"
#include "dbl/VColumnDef.h"
#include "fnd/VLStringW.h"

class DBL_API V_SqlDialect {
 public:
  virtual ~V_SqlDialect();

  // "NAME" with every double quote doubled.
  virtual V_LStringW QuoteIdentifier(const V_LStringW& name) const;
  // A blank, the quoted owner ("dbo" when empty), a full stop, the quoted name, a blank.
  virtual V_LStringW QualifiedName(const V_LStringW& owner, const V_LStringW& name) const;
  // The marker of parameter number (1-based): ?N on every backend (a backend's PrepareText writes
  // its own form).
  virtual V_LStringW Parameter(int number) const;
  // Row limits: at the end of the statement (RowLimit, after ORDER BY) or after SELECT [DISTINCT]
  // (TopKeyword); `parameter` is the marker that carries the count. Both backends: LIMIT at the end.
  virtual bool RowLimitAtEnd() const { return true; }
  virtual V_LStringW TopKeyword(const V_LStringW& parameter) const;
  virtual V_LStringW RowLimit(const V_LStringW& parameter) const;
  // The condition that the column matches the LIKE pattern carried by `parameter`, with backslash
  // as its escape character; letters A-Z match either case, as SQLite's LIKE does.
  virtual V_LStringW PatternCondition(const V_LStringW& quotedColumn, const V_LStringW& parameter) const;
  // A column of an equality condition as an operand that no index serves (UTF-8, quoted), so that
  // a find goes by the index of the condition it should go by. SQLite, without statistics, takes
  // any of the indexed columns, often the foreign key that half the table shares; PostgreSQL's
  // planner has statistics and gets the column as it is.
  virtual std::string UnindexedOperand(const std::string& quotedColumn) const { return quotedColumn; }
  // The column type and constraints of a column in CREATE TABLE: ColumnType, then NOT NULL and
  // PRIMARY KEY as the definition asks.
  V_LStringW ColumnDeclaration(const V_ColumnDef& column) const;
  // The stored type of a column: VARCHAR(width) or TEXT for a string, TEXT for a date-time (its
  // text form sorts as its time), else the backend's StoredType of its kind.
  V_LStringW ColumnType(const V_ColumnDef& column) const;
  // The stored type of a kind other than string and date-time.
  virtual V_LStringW StoredType(AT_DataType type) const = 0;
  // The name a logical index of a table is stored under: table, "__", index.
  virtual V_LStringW PhysicalIndexName(const V_LStringW& table, const V_LStringW& index) const;
  // An expression (UTF-8) for the later of the timestamp `given` and the stored timestamp `stored`
  // plus one millisecond; `given` when `stored` is NULL or no date-time. Both are expressions of
  // the stored form (a parameter marker, a quoted column).
  virtual std::string LaterTimestamp(const std::string& given, const std::string& stored) const = 0;
  // The statement text as the backend runs it (UTF-8 in, UTF-8 out).
  virtual std::string PrepareText(std::string_view text) const = 0;

 protected:
  // The pieces of a statement text as PrepareText meets them: string literals '...', quoted names
  // "..." (with brackets, also `...` and [...]), comments (-- to the end of the line, /* ... */),
  // and every other character as a piece of its own. A doubled quote inside stands for itself.
  enum class Piece { Other, Literal, Name, Comment };
  template <class Visit>
  static void ForEachPiece(std::string_view s, bool brackets, Visit&& visit);
};

template <class Visit>
void V_SqlDialect::ForEachPiece(std::string_view s, bool brackets, Visit&& visit) {
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    const char c = s[i];
    char close = 0;
    if (c == '\'' || c == '"') close = c;
    if (brackets && c == '`') close = '`';
    if (brackets && c == '[') close = ']';
    size_t j = i + 1;
    Piece kind = Piece::Other;
    if (close != 0) {
      kind = c == '\'' ? Piece::Literal : Piece::Name;
      while (j < n) {
        if (s[j] == close) {
          if (close != ']' && j + 1 < n && s[j + 1] == close) {
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        ++j;
      }
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      kind = Piece::Comment;
      const size_t end = s.find('\n', i);
      j = end == std::string_view::npos ? n : end;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      kind = Piece::Comment;
      const size_t end = s.find("*/", i + 2);
      j = end == std::string_view::npos ? n : end + 2;
    }
    visit(kind, s.substr(i, j - i), j);
    i = j;
  }
}
