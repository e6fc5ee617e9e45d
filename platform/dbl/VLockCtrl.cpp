/*
 * Carries out lock requests for this process in two steps: a list is first compared with the
 * process lock list, then what differs is written through the lock storage, and the process list
 * follows only after that write succeeds. Each lock's update mode carries the decision between the
 * steps: the prepare methods set it, the storage and the merge into the process list read it.
 * Refusals and storage failures both come back as false and meet in one error; m_storageFailed
 * tells them apart. Init has to succeed before the storage can be used.
 */
#include "dbl/VLockCtrl.h"

V_LockCtrl::V_LockCtrl() = default;
V_LockCtrl::~V_LockCtrl() = default;

bool V_LockCtrl::Init(const V_LStringW& applicationPath, const V_LStringW& connectionName, const V_ID& user,
                      const V_LStringW& /*processId*/) {
  // The factory learns the user even when no storage is set and Init answers false. The storage is
  // handed the address of m_error, so what it reports later lands in the controller's own error.
  VGetLockFactory()->SetCurrentUser(user);
  if (!m_storage) return false;
  return m_storage->Init(applicationPath, connectionName, user, &m_error);
}

void V_LockCtrl::AddErrorKey(const V_LStringW& key) { m_error.AddTailErrKey(key); }

void V_LockCtrl::AddErrorKey(const V_LStringW& key, const V_LStringW& parameter) {
  m_error.AddTailErrKey(key, parameter);
}

V_LStringW V_LockCtrl::GetDescription() const {
  return ClassName() + L" (" + std::to_wstring(m_processLocks.GetAnzahl()) + L" locks of this process)";
}

// On a miss `write` stays as the caller set it, so it means something only after true.
bool V_LockCtrl::IsLockInLockList(const V_Lock& lock, const V_LockList& list, bool& write) {
  const V_Lock* listed = list.GetLock(lock);
  if (listed == nullptr) return false;
  write = listed->IsWriteLock();
  return true;
}

bool V_LockCtrl::IsTableBoInLockList(const V_TableLock& lock, const V_LockList& list, bool& write) {
  for (int i = 0; i < list.GetAnzahl(); ++i) {
    const V_Lock* listed = list.GetAt(i);
    if (listed->GetDomain().CompareNoCase(lock.GetTableName()) == 0 && listed->GetUserId() != lock.GetUserId() &&
        listed->GetHolder().SameProcess(lock.GetHolder())) {
      write = listed->IsWriteLock();
      return true;
    }
  }
  return false;
}

bool V_LockCtrl::PrepareLocalTableLock(V_Lock& lock, bool& changed) {
  bool write = false;
  if (IsLockInLockList(lock, m_processLocks, write)) {
    // A read lock held and a write lock wanted gives kChangeKind, as does the reverse; the same
    // kind again gives kNothing, and Lock then skips the storage for it.
    lock.SetUpdateMode(write == lock.IsWriteLock() ? V_Lock::kNothing : V_Lock::kChangeKind);
    changed = lock.GetUpdateMode() != V_Lock::kNothing;
    return true;
  }
  lock.SetUpdateMode(V_Lock::kNew);
  changed = true;
  return true;
}

bool V_LockCtrl::PrepareLocalLock(V_Lock& lock, bool& changed) {
  if (lock.GetTableLock() == nullptr) {
    AddErrorKey(kLockErrorKey);
    return false;
  }
  return PrepareLocalTableLock(lock, changed);
}

bool V_LockCtrl::IsGlobalLockNeeded(const V_Lock& lock) { return lock.GetUpdateMode() != V_Lock::kNothing; }

// Answers true when `wanted` must be refused. For a write lock any other holder's entry in the
// domain is enough, even one whose process has ended. For a read lock only write locks count:
// another user's refuses at once, the same user's only while its holder runs. So user A reading in
// a second process is let in once A's first, writing process is gone.
bool V_LockCtrl::FindConflict(const V_Lock& wanted, const V_LockList& stored) {
  for (int i = 0; i < stored.GetAnzahl(); ++i) {
    const V_Lock& held = *stored.GetAt(i);
    if (held.GetDomain() != wanted.GetDomain()) continue;
    if (held.GetUserId() == wanted.GetUserId() && held.GetHolder().SameProcess(wanted.GetHolder())) continue;
    if (wanted.IsWriteLock()) return true;
    if (held.IsWriteLock() &&
        (held.GetUserId() != wanted.GetUserId() || (m_storage && m_storage->IsHolderRunning(held))))
      return true;
  }
  return false;
}

bool V_LockCtrl::Lock(V_LockList& list) {
  m_storageFailed = false;
  V_LockList global;
  for (int i = 0; i < list.GetAnzahl(); ++i) {
    V_Lock& lock = *list.GetAt(i);
    bool changed = false;
    if (!PrepareLocalLock(lock, changed)) return false;
    // The clone is taken after the preparation, so it carries the update mode the storage acts on.
    if (IsGlobalLockNeeded(lock)) global.Add(lock.Clone());
  }
  if (global.IsEmpty()) return true;
  if (!m_storage) {
    m_storageFailed = true;
    AddErrorKey(kLockErrorKey);
    return false;
  }
  bool conflict = false;
  // The check runs inside the storage's exclusive access, so no other process can add a lock
  // between the look and the write. One conflict refuses the whole list.
  const bool written = m_storage->DoLocksChecked(global, [&](const V_LockList& stored) {
    for (int i = 0; i < global.GetAnzahl(); ++i) {
      const V_Lock& lock = *global.GetAt(i);
      if (lock.GetUpdateMode() != V_Lock::kRemove && FindConflict(lock, stored)) {
        conflict = true;
        return false;
      }
    }
    return true;
  });
  if (!written) {
    // DoLocksChecked answers false for a refusal and for a failure alike; the flag set in the
    // check is what separates them.
    m_storageFailed = !conflict;
    AddErrorKey(kLockErrorKey);
    return false;
  }
  AddNewListElementsToProcessList(global);
  return true;
}

bool V_LockCtrl::PrepareLocalUnlock(V_Lock& lock) {
  lock.SetUpdateMode(V_Lock::kRemove);
  return true;
}

bool V_LockCtrl::Unlock(V_LockList& list) {
  m_storageFailed = false;
  if (list.IsEmpty()) return true;
  // The modes are set on a copy, so the caller's locks keep theirs.
  V_LockList removal(list);
  for (int i = 0; i < removal.GetAnzahl(); ++i) PrepareLocalUnlock(*removal.GetAt(i));
  const bool written = NoteStorage(m_storage && m_storage->DoLocks(removal));
  RemoveListFromProcessList(removal);
  return written;
}

bool V_LockCtrl::UnlockProcessLocks() {
  V_LockList all(m_processLocks);
  return Unlock(all);
}

bool V_LockCtrl::UnlockUserLocks(const V_LStringW& user, const V_LStringW& domain, bool allProcesses) {
  m_storageFailed = false;
  // The access stays open over reading and removing: GetUserLocks only looks at the entries loaded
  // here, and every way out after this must free the storage.
  if (!NoteStorage(m_storage && m_storage->AccessLockStorage())) return false;
  V_LockList locks;
  if (!NoteStorage(m_storage->GetUserLocks(user, locks, domain))) {
    m_storage->FreeLockStorage();
    return false;
  }
  const V_LockHolder self = V_LockHolder::ThisProcess();
  V_LockList removal;
  for (int i = 0; i < locks.GetAnzahl(); ++i) {
    const V_Lock& lock = *locks.GetAt(i);
    if (!allProcesses && !lock.GetHolder().SameProcess(self)) continue;
    V_Lock* copy = lock.Clone();
    copy->SetUpdateMode(V_Lock::kRemove);
    removal.Add(copy);
  }
  // Within an open access the file storage changes its entries in memory only and FreeLockStorage
  // writes them, so success needs both answers.
  const bool written = m_storage->DoLocks(removal);
  const bool freed = m_storage->FreeLockStorage();
  RemoveListFromProcessList(removal);
  return NoteStorage(written && freed);
}

bool V_LockCtrl::IsLocked(const V_Lock& lock) {
  m_storageFailed = false;
  V_LockList all;
  // False here means "could not be told", not "free"; HasStorageFailed makes the difference
  // visible.
  if (!NoteStorage(m_storage && m_storage->GetAllLocks(all))) return false;
  return FindConflict(lock, all);
}

bool V_LockCtrl::IsLockedByCurrentProcess(const V_Lock& lock) { return GetLockFromProcessList(lock) != nullptr; }

V_LStringW V_LockCtrl::GetOwner(const V_Lock& lock) { return m_storage ? m_storage->GetOwner(lock) : V_LStringW(); }

void V_LockCtrl::RemoveListFromProcessList(const V_LockList& list) {
  for (int i = 0; i < list.GetAnzahl(); ++i) {
    const int at = m_processLocks.Find(*list.GetAt(i));
    if (at >= 0) m_processLocks.RemoveAt(at);
  }
}

void V_LockCtrl::AddNewListElementsToProcessList(const V_LockList& list) {
  for (int i = 0; i < list.GetAnzahl(); ++i) {
    const V_Lock& lock = *list.GetAt(i);
    const int at = m_processLocks.Find(lock);
    if (lock.GetUpdateMode() == V_Lock::kRemove) {
      if (at >= 0) m_processLocks.RemoveAt(at);
    } else if (at >= 0) {
      m_processLocks.GetAt(at)->SetWriteLock(lock.IsWriteLock());
    } else {
      V_Lock* copy = lock.Clone();
      // The copy stands for a lock already stored, so nothing is left to write for it.
      copy->SetUpdateMode(V_Lock::kNothing);
      m_processLocks.Add(copy);
    }
  }
}

V_Lock* V_LockCtrl::GetLockFromProcessList(const V_Lock& lock) { return m_processLocks.GetLock(lock); }
