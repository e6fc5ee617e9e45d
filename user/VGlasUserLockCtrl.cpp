#include "user/VGlasUserLockCtrl.h"

#include "kernel/VKernel.h"
#include "uil/VApplication.h"

namespace {

constexpr const wchar_t* kDomain = L"GLAS";

V_GlasUserLockCtrl* g_instance = nullptr;  // owned

bool IsThisProcess(const V_Lock& lock) { return lock.GetHolder().SameProcess(V_LockHolder::ThisProcess()); }

}  // namespace

V_GlasUserLockCtrl* V_GlasUserLockCtrl::Instance() {
  if (g_instance == nullptr) g_instance = new V_GlasUserLockCtrl();
  return g_instance;
}

void V_GlasUserLockCtrl::DeleteInstance() {
  V_GlasUserLockCtrl* instance = g_instance;
  g_instance = nullptr;
  delete instance;
}

bool V_GlasUserLockCtrl::HasInstance() { return g_instance != nullptr; }

V_LStringW V_GlasUserLockCtrl::GetSystemIniPath() {
  const V_LStringW dir = V_Application::GetAppPath();
  const std::wstring_view text = dir.view();
  if (!text.empty() && text.back() == L'/') return dir + L"system.ini";
  return dir + L"/system.ini";
}

bool V_GlasUserLockCtrl::UseSqlLockStorage() {
  return GetPrivateProfileIntW(L"DBL", L"UseSqlLockStorage", 0, GetSystemIniPath().c_str()) != 0;
}

ILockStorage* V_GlasUserLockCtrl::CreateLockStorage() {
  if (UseSqlLockStorage()) return new V_GlasUserLockSqlStorage();
  return new V_GlasUserLockFileStorage();
}

V_GlasUserLockCtrl::V_GlasUserLockCtrl() {
  ILockStorage* storage = CreateLockStorage();
  m_sqlStorage = dynamic_cast<V_GlasUserLockSqlStorage*>(storage) != nullptr;
  SetLockStorage(storage);
}

V_GlasUserLockCtrl::~V_GlasUserLockCtrl() = default;

bool V_GlasUserLockCtrl::GetDomainLocks(const V_LStringW& domain, V_LockList& list) {
  const bool read = NoteStorage(m_storage->GetOtherLocks(list));
  for (int i = list.GetAnzahl() - 1; i >= 0; --i) {
    const V_TableLock* table = list.GetAt(i)->GetTableLock();
    if (table == nullptr || table->GetTableName() != domain) list.RemoveAt(i);
  }
  return read;
}

void V_GlasUserLockCtrl::GetLockedUserIds(V_Kid_Array* ids) {
  V_LockList locks;
  GetDomainLocks(kDomain, locks);
  if (ids == nullptr) return;
  for (int i = 0; i < locks.GetAnzahl(); ++i) ids->Add(locks.GetAt(i)->GetUserId());
}

bool V_GlasUserLockCtrl::FindWriteLockOwner(V_ID* owner) {
  V_LockList locks;
  GetDomainLocks(kDomain, locks);
  for (int i = 0; i < locks.GetAnzahl(); ++i) {
    if (locks.GetAt(i)->IsWriteLock()) {
      if (owner != nullptr) *owner = locks.GetAt(i)->GetUserId();
      return true;
    }
  }
  return false;
}

bool V_GlasUserLockCtrl::IsWriteLockedByOther(const V_ID& user, bool& sameUser) {
  sameUser = false;
  V_LockList locks;
  GetDomainLocks(kDomain, locks);
  for (int i = 0; i < locks.GetAnzahl(); ++i) {
    const V_Lock& lock = *locks.GetAt(i);
    if (lock.IsReadLock()) continue;
    if (lock.GetUserId() != user) return true;
    if (IsThisProcess(lock)) continue;
    if (m_storage->IsHolderRunning(lock)) {
      sameUser = true;
      return true;
    }
  }
  return false;
}

bool V_GlasUserLockCtrl::RemoveStaleLocks(const V_LStringW& user, const V_LStringW& domain) {
  if (!NoteStorage(m_storage->AccessLockStorage())) return false;
  V_LockList locks;
  if (!NoteStorage(m_storage->GetUserLocks(user, locks, V_LStringW()))) {
    m_storage->FreeLockStorage();
    return false;
  }
  for (int i = 0; i < locks.GetAnzahl(); ++i) {
    V_Lock& lock = *locks.GetAt(i);
    const V_TableLock* table = lock.GetTableLock();
    if (IsThisProcess(lock) || table == nullptr || table->GetTableName().CompareNoCase(domain) != 0) continue;
    if (!m_storage->IsHolderRunning(lock)) lock.SetUpdateMode(V_Lock::kRemove);
  }
  const bool written = m_storage->DoLocks(locks);
  const bool freed = m_storage->FreeLockStorage();
  return NoteStorage(written && freed);
}

bool V_GlasUserLockCtrl::Lock(V_GlasUser* user, V_ID* owner, bool exclusive) {
  m_storageFailed = false;
  if (user == nullptr) return false;
  const V_ID kid = user->GetKid();
  bool sameUser = false;
  if (IsWriteLockedByOther(kid, sameUser)) {
    if (owner != nullptr) {
      *owner = V_ID();
      if (sameUser) {
        *owner = kid;
      } else {
        FindWriteLockOwner(owner);
      }
    }
    return false;
  }
  if (owner != nullptr) *owner = V_ID(0);
  if (!RemoveStaleLocks(kid.ToString(), kDomain)) return false;
  if (!m_ownLocks.IsEmpty()) {
    m_ownLocks.GetAt(0)->SetWriteLock(exclusive);
  } else {
    m_ownLocks.Add(VGetLockFactory()->CreateLock(kDomain, exclusive));
  }
  return V_LockCtrl::Lock(m_ownLocks);
}

bool V_GlasUserLockCtrl::SetExclusive(const V_ID& user, bool exclusive) {
  m_storageFailed = false;
  if (exclusive == IsWriteLocked()) return true;
  if (m_ownLocks.IsEmpty()) return false;
  if (!RemoveStaleLocks(user.ToString(), kDomain)) return false;
  V_Kid_Array holders(true);
  GetLockedUserIds(&holders);
  if (holders.GetCount() > 0) return false;
  V_Lock& own = *m_ownLocks.GetAt(0);
  const bool was = own.IsWriteLock();
  own.SetWriteLock(exclusive);
  if (V_LockCtrl::Lock(m_ownLocks)) return true;
  own.SetWriteLock(was);
  return false;
}

bool V_GlasUserLockCtrl::Unlock(const V_ID& user) {
  const bool stored = IsOwnLockStored();
  V_LockCtrl::Unlock(m_ownLocks);
  m_ownLocks.RemoveAll();
  if (!stored) return true;
  return UnlockUserLocks(user.ToString(), V_LStringW(), false);
}

V_LStringW V_GlasUserLockCtrl::GetLockStorageName() const {
  if (const auto* file = dynamic_cast<const V_GlasUserLockFileStorage*>(m_storage.get())) return file->GetLockFilePath();
  if (const auto* table = dynamic_cast<const V_GlasUserLockSqlStorage*>(m_storage.get())) return table->GetLockName();
  return V_LStringW();
}

bool V_GlasUserLockCtrl::IsOwnLockStored() { return HasLocks() && IsLockStored(*m_ownLocks.GetAt(0)); }

bool V_GlasUserLockCtrl::IsLockStored(const V_Lock& lock) {
  if (m_sqlStorage) return true;
  auto* file = dynamic_cast<V_GlasUserLockFileStorage*>(m_storage.get());
  if (file != nullptr) {
    if (!file->HasLockFileChanged()) return true;
    if (!file->OpenLockStorage()) return false;
  } else if (!m_storage->AccessLockStorage()) {
    return false;
  }
  V_LockList locks;
  bool stored = m_storage->GetUserLocks(lock.GetUserId().ToString(), locks, V_LStringW());
  if (stored) {
    const V_Lock* found = locks.GetLock(lock);
    stored = found != nullptr && *found == lock;
  }
  if (file != nullptr) {
    file->CloseLockStorage();
  } else {
    m_storage->FreeLockStorage();
  }
  return stored;
}

bool V_GlasUserLockCtrl::PrepareLocalTableLock(V_Lock& lock, bool& changed) {
  bool write = false;
  if (IsLockInLockList(lock, m_processLocks, write)) {
    if (write == lock.IsWriteLock()) {
      lock.SetUpdateMode(V_Lock::kNothing);
      return true;
    }
    lock.SetWriteLock(lock.IsWriteLock());
    lock.SetUpdateMode(V_Lock::kChangeKind);
    changed = true;
    return true;
  }
  const V_TableLock* table = lock.GetTableLock();
  if (table != nullptr && IsTableBoInLockList(*table, m_processLocks, write)) {
    if (write != lock.IsWriteLock()) {
      AddErrorKey(kLockErrorKey);
      return false;
    }
  }
  changed = true;
  lock.SetUpdateMode(V_Lock::kNew);
  return true;
}

bool V_GlasUserLockCtrl::IsGlobalLockNeeded(const V_Lock& lock) { return lock.GetUpdateMode() != V_Lock::kNothing; }
