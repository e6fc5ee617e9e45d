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
  // The marker of parameter number (1-based).
  virtual V_LStringW Parameter(int number) const = 0;
  // Row limits: at the end of the statement (RowLimit, after ORDER BY) or after SELECT [DISTINCT]
  // (TopKeyword); `parameter` is the marker that carries the count.
  virtual bool RowLimitAtEnd() const = 0;
  virtual V_LStringW TopKeyword(const V_LStringW& parameter) const = 0;
  virtual V_LStringW RowLimit(const V_LStringW& parameter) const = 0;
  // The condition that the column matches the LIKE pattern carried by `parameter`, with backslash
  // as its escape character; letters A-Z match either case, as SQLite's LIKE does.
  virtual V_LStringW PatternCondition(const V_LStringW& quotedColumn, const V_LStringW& parameter) const;
  // The column type and constraints of a column in CREATE TABLE: ColumnType, then NOT NULL and
  // PRIMARY KEY as the definition asks.
  V_LStringW ColumnDeclaration(const V_ColumnDef& column) const;
  // The stored type of a column: the text type (with width) of a string, else the type of its kind.
  virtual V_LStringW ColumnType(const V_ColumnDef& column) const = 0;
  // The name a logical index of a table is stored under: table, "__", index.
  virtual V_LStringW PhysicalIndexName(const V_LStringW& table, const V_LStringW& index) const;
  // An expression (UTF-8) for the later of the timestamp `given` and the stored timestamp `stored`
  // plus one millisecond; `given` when `stored` is NULL or no date-time. Both are expressions of
  // the stored form (a parameter marker, a quoted column).
  virtual std::string LaterTimestamp(const std::string& given, const std::string& stored) const = 0;
  // The statement text as the backend runs it (UTF-8 in, UTF-8 out).
  virtual std::string PrepareText(std::string_view text) const = 0;
};
