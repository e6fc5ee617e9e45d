// The locks of DBL's lock framework: who holds what, in which domain.
//
// A lock is a table lock: a domain (the lock's table name, "GLAS" for the user locks), a kind (read,
// that is shared, or write, that is exclusive), the user it is taken for and its holder, the process
// that holds it. A holder is named by the process id text (the decimal id) and, beside it, by the
// machine (host name and boot identity) and the process's start time, so that a process that ended
// is never taken for a later one that got its id, and a holder on another machine is never tested
// against the processes of this one. The update mode says what a write of the lock does: 0 new,
// 1 its kind changes, 2 it is removed, 3 nothing.
//
// V_LockFactory (VGetLockFactory) makes the locks of this process: holder this process, user the one
// the lock controller was last initialised for. TLockEntry is a lock as a storage keeps it (the lock
// file's line), TLockEntrySql as the lock table keeps it (with the holder's server session).
#pragma once

#include <cstdint>
#include <memory>

#include "dbl/DblExport.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"

// The process that holds a lock.
struct DBL_API V_LockHolder {
  V_LStringW processId;        // decimal id text, as the entries keep it
  V_LStringW hostName;         // the machine
  V_LStringW bootId;           // the machine's boot
  std::int64_t startTime = 0;  // the process's start, clock ticks after boot
  V_LStringW session;          // the holder's server session, where a lock table keeps one

  // Same machine, same boot, same id text and start time (the session is not compared).
  bool SameProcess(const V_LockHolder& other) const;
  // This process, as it runs now (a forked child is a process of its own).
  static V_LockHolder ThisProcess();
};

class V_TableLock;

class DBL_API V_Lock {
 public:
  enum UpdateMode { kNew = 0, kChangeKind = 1, kRemove = 2, kNothing = 3 };

  V_Lock(const V_LStringW& tableName, bool write, const V_ID& user, V_LockHolder holder);
  virtual ~V_Lock();
  virtual V_Lock* Clone() const = 0;
  // The table-lock view of the lock; null for a lock of another kind.
  virtual const V_TableLock* GetTableLock() const { return nullptr; }

  bool IsWriteLock() const { return m_write; }
  bool IsReadLock() const { return !m_write; }
  void SetWriteLock(bool write) { m_write = write; }
  const V_ID& GetUserId() const { return m_user; }
  void SetUserId(const V_ID& user) { m_user = user; }
  const V_LStringW& GetUserProzessId() const { return m_holder.processId; }
  const V_LockHolder& GetHolder() const { return m_holder; }
  void SetHolder(const V_LockHolder& holder) { m_holder = holder; }
  int GetUpdateMode() const { return m_updateMode; }
  void SetUpdateMode(int mode) { m_updateMode = mode; }
  const V_LStringW& GetDomain() const { return m_tableName; }

  // The same lock: domain, user and holder (the kind may differ).
  bool SameLock(const V_Lock& other) const;
  // The same lock of the same kind.
  friend bool operator==(const V_Lock& a, const V_Lock& b) { return a.SameLock(b) && a.m_write == b.m_write; }

  FND_DECLARE_CLASS_MEMORY

 protected:
  V_LStringW m_tableName;
  bool m_write;
  V_ID m_user;
  V_LockHolder m_holder;
  int m_updateMode = kNew;
};

class DBL_API V_TableLock : public V_Lock {
 public:
  using V_Lock::V_Lock;
  V_Lock* Clone() const override { return new V_TableLock(*this); }
  const V_TableLock* GetTableLock() const override { return this; }
  const V_LStringW& GetTableName() const { return m_tableName; }
};

class DBL_API V_LockFactory {
 public:
  // A new table lock of this process for the current user; the caller owns it.
  V_Lock* CreateLock(const V_LStringW& tableName, bool write) const;
  // This process's id as decimal text.
  static V_LStringW GetProcessID();
  void SetCurrentUser(const V_ID& user) { m_user = user; }
  const V_ID& GetCurrentUser() const { return m_user; }

 private:
  V_ID m_user;
};

DBL_API V_LockFactory* VGetLockFactory();

// A lock as a storage keeps it: every field as text or number, as it was read.
struct DBL_API TLockEntry {
  V_LStringW domain;
  bool write = false;
  V_LStringW user;  // the user's kid as text
  V_LockHolder holder;

  virtual ~TLockEntry();
  // A new lock of the entry (its user set when the text reads as a kid); the caller owns it.
  virtual V_Lock* CreateLock() const;
  // The entry of a lock.
  static TLockEntry From(const V_Lock& lock);
};

// A row of the lock table; the holder's server session travels in the holder.
struct DBL_API TLockEntrySql : TLockEntry {
  V_LStringW since;  // when the row was written
};
