// The storages of the user locks, on DBL's two lock storages:
//
// - V_GlasUserLockSqlStorage: the lock table "UserLck" in the database the connection name names.
// - V_GlasUserLockFileStorage: the lock file "UserLck_STDGLAS" in the application directory
//   (V_Application::GetAppPath), never in a folder a request names. Opening tries six times, with
//   pauses of 1000 ms after the first five. It remembers what it last saw of the file (modification
//   time to the nanosecond, size and file identity) to tell whether another process changed it.
// - V_GlasUserLockStorage: the interface both would share, never instantiated.
//
// GetOtherLocks answers every entry but this storage's user's in this process (this machine, boot,
// process id and start time). The table storage's open only reads (it holds nothing afterwards), so
// its GetOtherLocks leaves nothing open.
#pragma once

#include <sys/types.h>

#include <cstdint>

#include "dbl/VLockStorage.h"

class V_GlasUserLockStorage : public ILockStorage {
 public:
  virtual bool OpenLockStorage() = 0;
  virtual bool CloseLockStorage() = 0;

 protected:
  V_GlasUserLockStorage() = default;
};

class V_GlasUserLockSqlStorage : public V_LockSqlStorage {
 public:
  bool Init(const V_LStringW& applicationPath, const V_LStringW& connectionName, const V_ID& user,
            V_Error* error) override;
  bool GetOtherLocks(V_LockList& list) override;
  bool DoLocks(V_LockList& list) override { return V_LockSqlStorage::DoLocks(list); }
  bool OpenLockStorage() { return AccessLockStorage(); }
  bool CloseLockStorage() { return true; }
};

// What is known of a file: modification time (ns), size and identity; `exists` false for none.
struct V_FSOInfo {
  bool exists = false;
  std::int64_t modifiedNs = 0;
  std::int64_t size = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const V_FSOInfo&, const V_FSOInfo&) = default;
  static V_FSOInfo Of(const V_LStringW& path);
};

class V_GlasUserLockFileStorage : public V_LockFileStorage {
 public:
  V_GlasUserLockFileStorage();
  bool Init(const V_LStringW& applicationPath, const V_LStringW& connectionName, const V_ID& user,
            V_Error* error) override;
  bool GetOtherLocks(V_LockList& list) override;
  bool DoLocks(V_LockList& list) override { return V_LockFileStorage::DoLocks(list); }
  bool OpenLockStorage();
  bool CloseLockStorage();
  // Whether the lock file changed since it was last seen (and remembers it then); false without a file.
  bool HasLockFileChanged();

 private:
  V_FSOInfo m_lastSeen;
};
