// V_LockCtrl: the lock controller of DBL's lock framework, the base of a subsystem's controller
// (the user locks). It holds the lock storage (owned), the process lock list (the locks this
// process holds through it) and an error that collects what the controller and its storage report.
//
// The lock procedure (Lock of a list):
//   1. Each lock of the list is prepared locally (PrepareLocalLock, which for a table lock asks
//      PrepareLocalTableLock): against the process lock list, it sets the lock's update mode and
//      answers false to refuse (then nothing is written and Lock answers false).
//   2. The locks for which IsGlobalLockNeeded answers true are written to the storage in one
//      exclusive access (DoLocksChecked) in which the stored locks are checked first (FindConflict):
//      a read lock conflicts with another holder's write lock in its domain (another user's, or the
//      same user's while its holder runs); a write lock conflicts with any other holder's lock in its
//      domain. A conflict adds "DBL32_ERR_LOCKERROR" and nothing is written. "Another holder" is
//      every entry but this user's in this process (same machine, boot, process id and start time).
//   3. The process lock list then takes the locks written (AddNewListElementsToProcessList).
// Unlock of a list removes its locks from the storage (update mode 2) and from the process list.
// UnlockUserLocks(user, domain, allProcesses) removes that user's entries (of every domain when
// `domain` is empty) of this process, or of every process when allProcesses is true.
// Init(application path, connection name, user, process id text) hands the first three to the
// storage's Init and makes the user the lock factory's current user; the process id text is this
// process's (the factory's GetProcessID) and is not taken from the caller.
#pragma once

#include <memory>

#include "dbl/DblExport.h"
#include "dbl/VLockList.h"
#include "dbl/VLockStorage.h"
#include "fnd/IObject.h"
#include "fnd/VError.h"

// The error key of a lock refused by the lock procedure.
inline constexpr const wchar_t* kLockErrorKey = L"DBL32_ERR_LOCKERROR";
// The error key of a lock operation that failed because its storage could not be used (its
// parameter names the storage), as against a lock refused for another holder's lock.
inline constexpr const wchar_t* kLockStorageErrorKey = L"DBL32_ERR_LOCKSTORAGE";

class DBL_API V_LockCtrl : public IObject {
 public:
  V_LockCtrl();
  ~V_LockCtrl() override;
  V_LockCtrl(const V_LockCtrl&) = delete;
  V_LockCtrl& operator=(const V_LockCtrl&) = delete;

  V_LStringW ClassName() const override { return L"V_LockCtrl"; }
  virtual bool Init(const V_LStringW& applicationPath, const V_LStringW& connectionName, const V_ID& user,
                    const V_LStringW& processId);
  virtual bool Lock(V_LockList& list);
  virtual bool Unlock(V_LockList& list);
  // Removes every lock of the process list from the storage.
  virtual bool UnlockProcessLocks();
  // Whether another holder holds a lock of that domain that conflicts with this one.
  virtual bool IsLocked(const V_Lock& lock);
  virtual bool IsLockedByCurrentProcess(const V_Lock& lock);
  virtual bool UnlockUserLocks(const V_LStringW& user, const V_LStringW& domain, bool allProcesses);
  virtual V_LStringW GetOwner(const V_Lock& lock);
  virtual V_LStringW GetDescription() const;
  virtual V_Error& GetError() { return m_error; }
  virtual void AddErrorKey(const V_LStringW& key);
  virtual void AddErrorKey(const V_LStringW& key, const V_LStringW& parameter);

  virtual bool PrepareLocalLock(V_Lock& lock, bool& changed);
  virtual bool PrepareLocalTableLock(V_Lock& lock, bool& changed);
  virtual bool IsGlobalLockNeeded(const V_Lock& lock);
  virtual bool PrepareLocalUnlock(V_Lock& lock);
  virtual void RemoveListFromProcessList(const V_LockList& list);
  virtual void AddNewListElementsToProcessList(const V_LockList& list);
  // A lock of another user in this process on the same table (domain, without regard to case): the
  // table is covered; write tells its kind.
  virtual bool IsTableBoInLockList(const V_TableLock& lock, const V_LockList& list, bool& write);
  // The same lock (domain, user, holder) in the list; write tells its kind.
  virtual bool IsLockInLockList(const V_Lock& lock, const V_LockList& list, bool& write);
  virtual V_Lock* GetLockFromProcessList(const V_Lock& lock);

  // Whether `wanted` may stand beside the stored locks (step 2 above).
  virtual bool FindConflict(const V_Lock& wanted, const V_LockList& stored);

  ILockStorage* GetLockStorage() const { return m_storage.get(); }
  const V_LockList& GetProcessLockList() const { return m_processLocks; }

  // Whether the last Lock, Unlock, UnlockUserLocks or IsLocked (or a subclass's operation built on
  // them) failed because the storage could not be read or written, or there is none; false after a
  // lock refused for a conflict. The storage's reasons are in the error.
  bool HasStorageFailed() const { return m_storageFailed; }

 protected:
  // Takes the storage over (the one before is destroyed).
  void SetLockStorage(ILockStorage* storage) { m_storage.reset(storage); }
  // Answers `done`, noting a storage call that answered false.
  bool NoteStorage(bool done) {
    if (!done) m_storageFailed = true;
    return done;
  }

  std::unique_ptr<ILockStorage> m_storage;
  V_LockList m_processLocks;
  V_Error m_error;
  bool m_storageFailed = false;
};
