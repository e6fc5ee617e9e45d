/*
 * Builds table locks stamped with a user and the process that holds them, turns them into plain
 * TLockEntry records and back, and keeps them in an owning list. V_LockFactory takes the holder
 * from V_LockHolder::ThisProcess, and V_LockList finds locks through SameLock, which in turn
 * relies on SameProcess.
 */
#include "dbl/VLock.h"

#include <mutex>

#include "dbl/VLockList.h"
#include "kernel/VKernel.h"

// A process id can be used again, so the start time, host and boot must match as well. The session
// is not compared.
bool V_LockHolder::SameProcess(const V_LockHolder& other) const {
  return processId == other.processId && startTime == other.startTime && hostName == other.hostName &&
         bootId == other.bootId;
}

V_LockHolder V_LockHolder::ThisProcess() {
  // Worked out once per process id: a forked child works it out again.
  static std::mutex mutex;
  static std::uint32_t pid = 0;
  static V_LockHolder self;
  std::lock_guard<std::mutex> lock(mutex);
  const std::uint32_t now = GetCurrentProcessId();
  // pid starts at 0, so the first call fills in self. Later calls return a copy of it, made while
  // the lock is still held.
  if (pid != now) {
    pid = now;
    self.processId = V_LStringW(std::to_wstring(now));
    self.hostName = V_LStringW(GetHostName());
    self.bootId = V_LStringW(GetBootId());
    self.startTime = GetProcessStartTime(now);
    self.session = V_LStringW();
  }
  return self;
}

V_Lock::V_Lock(const V_LStringW& tableName, bool write, const V_ID& user, V_LockHolder holder)
    : m_tableName(tableName), m_write(write), m_user(user), m_holder(std::move(holder)) {}

V_Lock::~V_Lock() = default;

// The write flag is left out, so a read lock and a write lock of one holder and user on the same
// table count as the same.
bool V_Lock::SameLock(const V_Lock& other) const {
  return m_tableName == other.m_tableName && m_user == other.m_user && m_holder.SameProcess(other.m_holder);
}

V_Lock* V_LockFactory::CreateLock(const V_LStringW& tableName, bool write) const {
  return new V_TableLock(tableName, write, m_user, V_LockHolder::ThisProcess());
}

V_LStringW V_LockFactory::GetProcessID() { return V_LStringW(std::to_wstring(GetCurrentProcessId())); }

V_LockFactory* VGetLockFactory() {
  static V_LockFactory factory;
  return &factory;
}

TLockEntry::~TLockEntry() = default;

V_Lock* TLockEntry::CreateLock() const {
  V_ID kid;
  // A user text that can't be read as an id gives a default V_ID, not whatever FromString may have
  // left behind.
  if (!kid.FromString(user)) kid = V_ID();
  auto* lock = new V_TableLock(domain, write, kid, holder);
  lock->SetUpdateMode(V_Lock::kNothing);
  return lock;
}

TLockEntry TLockEntry::From(const V_Lock& lock) {
  TLockEntry entry;
  entry.domain = lock.GetDomain();
  entry.write = lock.IsWriteLock();
  entry.user = lock.GetUserId().ToString();
  entry.holder = lock.GetHolder();
  return entry;
}

V_LockList::V_LockList() = default;
V_LockList::~V_LockList() = default;

V_LockList::V_LockList(const V_LockList& other) {
  m_locks.reserve(other.m_locks.size());
  for (const auto& lock : other.m_locks) m_locks.emplace_back(lock->Clone());
}

V_LockList& V_LockList::operator=(const V_LockList& other) {
  if (this != &other) {
    // The copy is complete before the swap, so a failing Clone leaves this list unchanged; the old
    // locks go with copy.
    V_LockList copy(other);
    m_locks.swap(copy.m_locks);
  }
  return *this;
}

V_Lock* V_LockList::GetAt(int i) const {
  if (i < 0 || i >= GetAnzahl()) return nullptr;
  return m_locks[static_cast<std::size_t>(i)].get();
}

void V_LockList::Add(V_Lock* lock) {
  if (lock != nullptr) m_locks.emplace_back(lock);
}

void V_LockList::RemoveAt(int i) {
  // Destroys the lock and moves later ones down by one, so indexes from an earlier Find may no
  // longer fit.
  if (i >= 0 && i < GetAnzahl()) m_locks.erase(m_locks.begin() + i);
}

int V_LockList::Find(const V_Lock& lock) const {
  for (int i = 0; i < GetAnzahl(); ++i) {
    if (m_locks[static_cast<std::size_t>(i)]->SameLock(lock)) return i;
  }
  return -1;
}

// Find answers -1 when nothing matches, and GetAt turns that into null.
V_Lock* V_LockList::GetLock(const V_Lock& lock) const { return GetAt(Find(lock)); }
