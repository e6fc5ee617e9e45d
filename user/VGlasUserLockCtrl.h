// V_GlasUserLockCtrl: the user lock of this process, one per process (Instance / DeleteInstance).
//
// While a host process works for a glass user it holds that user's lock in the domain "GLAS": a read
// (shared) lock, which SetExclusive turns into a write (exclusive) lock while nobody else holds a lock
// in the domain. A lock is refused while another user holds a write lock in the domain (whether its
// holder still runs or not: only a user's own entries are ever cleared), or while the same user holds
// one in another process that still runs. Before it writes, Lock clears the user's entries left by
// processes that ended. The own lock list holds at most this one lock.
//
// The store is chosen once, when the controller is made: the lock table "UserLck" when the integer
// UseSqlLockStorage of section DBL in "system.ini" of the application directory is not 0, else the
// lock file "UserLck_STDGLAS". IsLockStored decides by the store actually installed.
//
// Errors of the lock framework and its storage stay in the controller's error (GetError); the
// controller copies none of them into a service's error. After a Lock or SetExclusive that answered
// false, HasStorageFailed tells a store that could not be read or written (a lock file that is a
// link or holds too many entries, a lock table whose database can't be opened) from a lock that
// another holder's lock refused. Used from the host's thread only.
#pragma once

#include "dbl/VLockCtrl.h"
#include "fnd/VKidArray.h"
#include "bo/user/VGlasUser.h"
#include "user/VGlasUserLockStorage.h"

class V_GlasUserLockCtrl : public V_LockCtrl {
 public:
  static V_GlasUserLockCtrl* Instance();
  static void DeleteInstance();
  static bool HasInstance();

  static ILockStorage* CreateLockStorage();
  static bool UseSqlLockStorage();
  // The path of "system.ini": the application directory and the name joined by one separator.
  static V_LStringW GetSystemIniPath();

  ~V_GlasUserLockCtrl() override;
  V_LStringW ClassName() const override { return L"V_GlasUserLockCtrl"; }

  // Takes (or changes to the wanted kind) the lock of user; on refusal owner names the holder of the
  // write lock (the user himself when it is his lock in another running process).
  bool Lock(V_GlasUser* user, V_ID* owner, bool exclusive);
  bool Unlock(const V_ID& user);
  bool SetExclusive(const V_ID& user, bool exclusive);
  bool HasLocks() const { return !m_ownLocks.IsEmpty(); }
  bool IsWriteLocked() const { return HasLocks() && m_ownLocks.GetAt(0)->IsWriteLock(); }
  void GetLockedUserIds(V_Kid_Array* ids);
  bool FindWriteLockOwner(V_ID* owner);
  bool GetDomainLocks(const V_LStringW& domain, V_LockList& list);
  bool IsWriteLockedByOther(const V_ID& user, bool& sameUser);
  bool RemoveStaleLocks(const V_LStringW& user, const V_LStringW& domain);
  bool IsOwnLockStored();
  bool IsLockStored(const V_Lock& lock);

  bool PrepareLocalTableLock(V_Lock& lock, bool& changed) override;
  bool IsGlobalLockNeeded(const V_Lock& lock) override;

  const V_LockList& GetOwnLockList() const { return m_ownLocks; }
  bool UsesSqlStorage() const { return m_sqlStorage; }
  // What the store is called in a message: the lock file's path, or the lock table's name.
  V_LStringW GetLockStorageName() const;

  using V_LockCtrl::Lock;
  using V_LockCtrl::Unlock;

 private:
  V_GlasUserLockCtrl();

  V_LockList m_ownLocks;
  bool m_sqlStorage = false;
};
