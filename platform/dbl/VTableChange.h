// V_TableChange: one change of a table's layout together with the store of its new version, as one
// transaction on the database's own connection: the statements run through the database's statement
// execution meanwhile (ExecuteStatement, ExecuteSQL) and the version stored by Commit are committed
// together or not at all; a change not committed is rolled back when the object goes.
//
// The transaction takes the lock that serialises writers at once (SQLite: the write lock; PostgreSQL:
// the database's writer lock, which every other writer waits for), and the table's stored version is
// read again under it: two hosts upgrading one database at once see each other's finished changes,
// so a change whose stored version moved meanwhile can be passed over.
//
// After a committed change every workspace of the database drops the statements it derived from the
// old layout; the engines prepare statements over the changed table again on every connection.
#pragma once

#include "dbl/DblExport.h"
#include "dbl/IDataBase.h"
#include "fnd/VLStringW.h"

class V_DataBase;

class DBL_API V_TableChange {
 public:
  // Begins the change of `table`; IsBegun is false (with the reason in the active error handler) when
  // no database is open or the lock was not had within the busy timeout.
  V_TableChange(IDataBase* connection, const V_LStringW& table);
  ~V_TableChange();
  V_TableChange(const V_TableChange&) = delete;
  V_TableChange& operator=(const V_TableChange&) = delete;

  bool IsBegun() const { return m_begun; }
  // The table's version as stored when the lock was taken (0 without one, and for a table that is
  // not there whatever its version row says; -1 when unreadable).
  int GetStoredVersion() const { return m_storedVersion; }
  // Stores the new version and commits; false (rolled back, reason in the active error handler)
  // when either fails.
  bool Commit(int newVersion);
  // Undoes every statement of the change.
  void Rollback();

 private:
  V_DataBase* m_db;  // not owned
  V_LStringW m_table;
  bool m_begun = false;
  int m_storedVersion = -1;
};
