// The lock storages of DBL's lock framework: where the locks of every process of an installation
// are kept, so that each process sees the others'.
//
// ILockStorage is the interface the lock controller (V_LockCtrl) and its users call. Two storages:
//
// - V_LockFileStorage, the lock file. Its path is a folder the owner sets (SetLockFileDir, which
//   must be an absolute path of an existing folder) and a plain file name (SetLockFileName, no
//   separators); Init never takes a path from its texts. The file is opened without following a
//   link, made with mode 0660, must be a regular file, and is held with an exclusive OS lock
//   (flock) from the moment it is opened until it is closed; the kernel drops that lock when its
//   holder dies. An access that finds the file locked tries again: six attempts, with pauses of
//   1000 ms after the first five; one that finds a file it can't use (a link, a folder, no access)
//   fails at once. A save writes the whole list to a new file beside it and renames
//   that over the lock file, so that a save killed halfway leaves the old file whole; an opener
//   that got the OS lock of a file that was renamed away meanwhile opens again.
//   Format (UTF-8 text): the line "ORVAN-USERLOCKS 1", then one line per entry with the fields
//   domain, kind ("R" or "W"), user, process id, host name, boot identity, start time, separated by
//   tabs. Reading checks every line: a line with another count of fields, an empty domain, user or
//   process id, another kind, a start time that is neither digits nor -1, a field above 255 bytes, is skipped;
//   so is everything when the first line is not the header. A file above 1 MiB, or with more than
//   10000 entries, is refused as a whole (an error, nothing written).
// - V_LockSqlStorage, the lock table, in the database that the connection name names (resolved as
//   the database's Open resolves it: an SQLite file, relative names below the application path, or
//   a PostgreSQL server), on a connection of the storage's own that is never part of a workspace's
//   transaction. The table, named by the lock name (SetLockName; letters, digits and "_"), is made
//   when missing: LCK_DOMAIN, LCK_WRITE (0/1), LCK_USER, LCK_PID, LCK_HOST, LCK_BOOT, LCK_START,
//   LCK_SESSION (the holder's server session on PostgreSQL: backend pid and start), LCK_SINCE.
//   Reading holds nothing once it has returned; every write is one write transaction, taken at once
//   (SQLite: BEGIN IMMEDIATE; PostgreSQL: the database's writer lock, for which every writer waits).
//
// Both: Init(application path, connection name, user, error) keeps the user's kid as text (the
// storage's user) and the error collector, and (the table) opens the database when the name or path
// changed. AccessLockStorage reads every entry (the file: and keeps it open and locked until
// FreeLockStorage, which saves a changed list). GetUserLocks(user, list, domain) answers the entries
// read by the last access of that user, of every domain when `domain` is empty, else of that domain
// (without regard to case). DoLocks writes a list by each lock's update mode: 0 and 1 store the lock
// with its kind (the entry of the same domain, user and holder is replaced), 2 removes that entry,
// 3 writes nothing; outside an access it takes one itself. DoLocksChecked does the same after asking
// `check` with every stored entry, inside one exclusive access (the file's OS lock, the table's write
// transaction): when `check` answers false nothing is written. GetOwner answers the user of the first
// other holder's write lock in the lock's domain.
//
// Liveness (IsHolderRunning): a holder on this machine runs while its process id is alive, not a
// zombie, and started when the entry says; an id text that is no number or a number <= 0, or an
// entry of this machine from an earlier boot, counts as ended. A holder on another machine cannot be
// tested from here and counts as running, except with the table on PostgreSQL: there a holder on
// another machine runs while its server session does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VLockList.h"
#include "fnd/VError.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"

class V_DataBase;
class V_DbConnection;

class DBL_API ILockStorage {
 public:
  using V_LockCheck = std::function<bool(const V_LockList& stored)>;

  virtual ~ILockStorage();
  virtual bool Init(const V_LStringW& applicationPath, const V_LStringW& connectionName, const V_ID& user,
                    V_Error* error) = 0;
  virtual bool AccessLockStorage() = 0;
  virtual bool FreeLockStorage() = 0;
  virtual bool ReOpenLockFile() = 0;
  virtual bool LoadLockFileList() = 0;
  virtual bool SaveLockFileList() = 0;
  virtual bool GetOtherLocks(V_LockList& list) = 0;
  virtual bool GetAllLocks(V_LockList& list) = 0;
  virtual bool GetOwnLocks(V_LockList& list) = 0;
  virtual bool GetUserLocks(const V_LStringW& user, V_LockList& list, const V_LStringW& domain) = 0;
  virtual bool DoLocks(V_LockList& list) = 0;
  virtual V_LStringW GetOwner(const V_Lock& lock) = 0;

  virtual bool DoLocksChecked(V_LockList& list, const V_LockCheck& check) = 0;
  virtual bool IsHolderRunning(const V_Lock& lock) = 0;
};

// What both storages share: the entries last read, the storage's user and its error.
class DBL_API V_LockStorage : public ILockStorage {
 public:
  ~V_LockStorage() override;
  bool Init(const V_LStringW& applicationPath, const V_LStringW& connectionName, const V_ID& user,
            V_Error* error) override;
  bool GetOtherLocks(V_LockList& list) override;
  bool GetAllLocks(V_LockList& list) override;
  bool GetOwnLocks(V_LockList& list) override;
  bool GetUserLocks(const V_LStringW& user, V_LockList& list, const V_LStringW& domain) override;
  V_LStringW GetOwner(const V_Lock& lock) override;
  bool IsHolderRunning(const V_Lock& lock) override;

  const V_LStringW& GetUserText() const { return m_userText; }
  // The entries of the last read.
  const std::vector<std::unique_ptr<TLockEntry>>& GetEntries() const { return m_entries; }
  V_Error& GetError() { return m_error != nullptr ? *m_error : m_ownError; }

 protected:
  // Adds every entry except this storage's user's of this process.
  void CollectOtherLocks(V_LockList& list) const;
  void CollectAllLocks(V_LockList& list) const;
  // Whether a holder on another machine runs.
  virtual bool IsForeignHolderRunning(const V_Lock& lock);

  std::vector<std::unique_ptr<TLockEntry>> m_entries;
  V_LStringW m_userText;

 private:
  V_Error* m_error = nullptr;  // not owned
  V_Error m_ownError;
};

class DBL_API V_LockFileStorage : public V_LockStorage {
 public:
  static constexpr int kOpenAttempts = 6;
  static constexpr int kOpenPauseMs = 1000;
  static constexpr std::size_t kMaxFileBytes = 1u << 20;
  static constexpr std::size_t kMaxEntries = 10000;
  static constexpr std::size_t kMaxFieldBytes = 255;

  V_LockFileStorage();
  ~V_LockFileStorage() override;

  void SetLockFileDir(const V_LStringW& dir) { m_dir = dir; }
  void SetLockFileName(const V_LStringW& name) { m_name = name; }
  const V_LStringW& GetLockFileName() const { return m_name; }
  // Folder and name joined by one separator.
  V_LStringW GetLockFilePath() const;

  bool AccessLockStorage() override;
  bool FreeLockStorage() override;
  bool ReOpenLockFile() override;
  bool LoadLockFileList() override;
  bool SaveLockFileList() override;
  bool DoLocks(V_LockList& list) override;
  bool DoLocksChecked(V_LockList& list, const V_LockCheck& check) override;

  // The lock text file: one attempt to open it and take its OS lock (1: done; 0: not now, another
  // process holds its OS lock or it keeps being replaced; -1: it can't be used, being no file in an
  // existing absolute folder, a link, a folder or another kind of file, or one the process may not
  // open; the reason in the error), its closing, and its rewinding.
  int OpenLockTextFile();
  void CloseLockTextFile();
  bool IsLockTextFileOpen() const { return m_fd >= 0; }
  void LockTextFileToBof();
  // Up to kOpenAttempts attempts with pauses; false when none succeeded, at once when the file can't
  // be used.
  bool OpenLockTextFileWithRetries();

 private:
  void ApplyModes(const V_LockList& list);

  V_LStringW m_dir;
  V_LStringW m_name;
  int m_fd = -1;
  bool m_changed = false;
};

class DBL_API V_LockSqlStorage : public V_LockStorage {
 public:
  V_LockSqlStorage();
  ~V_LockSqlStorage() override;

  bool Init(const V_LStringW& applicationPath, const V_LStringW& connectionName, const V_ID& user,
            V_Error* error) override;
  // False (the name unchanged) for a name that is no plain identifier.
  bool SetLockName(const V_LStringW& name);
  const V_LStringW& GetLockName() const { return m_lockName; }
  bool IsPostgres() const { return m_postgres; }
  // This process's server session ("pid:start" of its connection) on PostgreSQL, else empty.
  const V_LStringW& GetSession() const { return m_session; }

  bool AccessLockStorage() override;
  bool FreeLockStorage() override { return true; }
  bool ReOpenLockFile() override { return true; }
  bool LoadLockFileList() override { return AccessLockStorage(); }
  bool SaveLockFileList() override { return true; }
  bool DoLocks(V_LockList& list) override;
  bool DoLocksChecked(V_LockList& list, const V_LockCheck& check) override;

 protected:
  bool IsForeignHolderRunning(const V_Lock& lock) override;

 private:
  bool Ready();
  bool ReadEntries(std::vector<std::unique_ptr<TLockEntry>>& entries);
  bool WriteLock(const V_Lock& lock);
  bool Write(V_LockList& list, const V_LockCheck* check);

  std::unique_ptr<V_DataBase> m_db;
  std::unique_ptr<V_DbConnection> m_connection;
  V_LStringW m_connectionName;
  V_LStringW m_applicationPath;
  V_LStringW m_lockName = L"DBL_LOCKS";
  V_LStringW m_tableReady;  // the lock name whose table is known to exist
  V_LStringW m_session;
  bool m_postgres = false;
};
