// IDataBase: one database the system works in, made by VCreateDataBase and deleted through its
// virtual destructor.
//
// Open chooses the backend from the connection name: a PostgreSQL URI ("postgresql://...",
// "postgres://...") or key/value connection string ("host=... dbname=...") selects PostgreSQL, which
// this build does not have yet (Open refuses it with an error); anything else names an SQLite
// database file. A relative file name is taken below the application path; backslashes count as
// path separators. With create true a missing file is made (an empty database, to be filled by
// registering the definitions). The third argument is unused by SQLite (a server backend takes it as
// the password). While a database is open, new kids are drawn from its counter.
//
// RegisterDataContainerDef keeps a copy of the definition (the workspaces read rows by it) and makes
// a missing table with its indexes at the definition's version; an existing table is left as it is
// (the upgrade changes tables), and a view definition never makes anything.
//
// Statement execution runs one statement of the system's own SQL (views, drops), with its values
// bound. Table versions: the version number kept for each table name; 0 for a name without one, -1
// when it can't be read.
//
// Operations without a V_Error argument report into the active error handler.
#pragma once

#include "dbl/DblExport.h"
#include "dbl/VDataContainerDef.h"
#include "dbl/VSqlDialect.h"
#include "dbl/VSqlStatement.h"
#include "fnd/VError.h"
#include "fnd/VLStringW.h"

class DBL_API IDataBase {
 public:
  virtual ~IDataBase();

  virtual bool Open(const V_LStringW& connectionName, const V_LStringW& applicationPath, const V_LStringW& password,
                    bool create) = 0;
  // False when the database was not open. Workspaces still connected are disconnected first.
  virtual bool Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual V_LStringW GetConnectionName() const = 0;

  virtual bool RegisterDataContainerDef(V_DataContainerDef* def) = 0;
  // Registrations between BeginRegistrations and EndRegistrations make their missing tables in one
  // write transaction of the database's connection, begun with the first table to make: each table
  // under a savepoint of its own (one that fails leaves the others made), committed together by
  // EndRegistrations (one commit for a whole set of definitions instead of one per table). Nothing
  // else writes through the database in between. EndRegistrations answers false, with an error in the
  // active handler, when that commit fails: none of the set's new tables is made then.
  virtual void BeginRegistrations() {}
  virtual bool EndRegistrations() { return true; }
  // The registered definition of that table or view, or null.
  virtual const V_DataContainerDef* GetRegisteredDataContainerDef(const V_LStringW& tableName) const = 0;

  // Runs one statement; errors go to error, or to the active error handler when it is null.
  virtual bool ExecuteStatement(const V_SqlStatement& statement, V_Error* error = nullptr) = 0;
  bool ExecuteSQL(const V_LStringW& text, V_Error* error = nullptr) {
    return ExecuteStatement(V_SqlStatement(text), error);
  }

  virtual int GetTableVersion(const V_LStringW& tableName) = 0;
  virtual bool SetTableVersion(const V_LStringW& tableName, int version) = 0;

  // The language key the database holds for the runtime library's language settings; empty when it
  // holds none (the settings keep theirs).
  virtual V_LStringW GetLanguage() const = 0;

  // The SQL pieces of the backend that runs; the command builder asks for them.
  virtual const V_SqlDialect& GetSqlDialect() const = 0;
};

// A new, unopened database; the caller owns it. Never null in this build.
DBL_API IDataBase* VCreateDataBase();
