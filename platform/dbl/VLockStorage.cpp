/*
 * Keeps lock entries in one of two places, a text file or an SQL table, behind the same interface.
 * Both load into m_entries, from which the common part builds its lists. The file storage takes an
 * OS lock on the open file, changes the entries in memory and writes them back when the access is
 * freed, so access, change and free must come in that order. The table storage writes each list in
 * a transaction of its own and then reads the entries again. Whether a holder still runs is judged
 * by machine, boot, process id and start time, or by its server session.
 */
#include "dbl/VLockStorage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cwctype>
#include <string>

#include "dbl/VDataBase.h"
#include "dbl/VDbBackend.h"
#include "dbl/VDbError.h"
#include "dbl/VDbValueCodec.h"
#include "dbl/VPostgresBackend.h"
#include "fnd/VDateTime.h"
#include "kernel/VKernel.h"

namespace {

// LoadLockFileList compares the first line with this text exactly; with another text here, files
// already written would read as having no entries.
constexpr const char* kHeader = "ORVAN-USERLOCKS 1";

bool SameNoCase(const V_LStringW& a, const V_LStringW& b) { return a.CompareNoCase(b) == 0; }

// The process id of an entry as a number; 0 when it is none.
long long ProcessNumber(const V_LStringW& text) {
  const std::wstring_view s = text.view();
  // Eighteen digits stay below the 64-bit limit, so the sum can't overflow. "407" gives 4, 40,
  // 407; "-1" and "12a" give 0, which IsHolderRunning takes for no process.
  if (s.empty() || s.size() > 18) return 0;
  long long value = 0;
  for (wchar_t c : s) {
    if (c < L'0' || c > L'9') return 0;
    value = value * 10 + (c - L'0');
  }
  return value;
}

std::string Utf8(const V_LStringW& text) { return V_DbValueCodec::ToUtf8(text); }

std::wstring ErrnoText() { return std::wstring(V_DbValueCodec::FromUtf8(std::strerror(errno)).view()); }

// Splits a line at tabs.
std::vector<std::string> Fields(const std::string& line) {
  // Empty fields are kept: "a", two tabs and "b" give "a", "" and "b". ParseEntry relies on it,
  // since it counts seven fields and some of them may be empty.
  std::vector<std::string> fields;
  std::size_t from = 0;
  while (true) {
    const std::size_t tab = line.find('\t', from);
    fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) break;
    from = tab + 1;
  }
  return fields;
}

// Applies the limits FileField writes by, so a field saved by this storage passes when it is read
// back.
bool FieldOk(const std::string& field) {
  if (field.size() > V_LockFileStorage::kMaxFieldBytes) return false;
  for (unsigned char c : field) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

// One entry line, or null when it is malformed.
std::unique_ptr<TLockEntry> ParseEntry(const std::string& line) {
  const std::vector<std::string> f = Fields(line);
  if (f.size() != 7) return nullptr;
  for (const std::string& field : f) {
    if (!FieldOk(field)) return nullptr;
  }
  // The order is domain, kind, user, process id, host, boot, start time. Host and boot may be
  // empty, the others not.
  if (f[0].empty() || f[2].empty() || f[3].empty() || (f[1] != "R" && f[1] != "W")) return nullptr;
  // The start time: digits, or -1 where the holder's start could not be told.
  if (f[6] != "-1" && (f[6].empty() || f[6].size() > 18 || f[6].find_first_not_of("0123456789") != std::string::npos))
    return nullptr;
  auto entry = std::make_unique<TLockEntry>();
  entry->domain = V_DbValueCodec::FromUtf8(f[0]);
  entry->write = f[1] == "W";
  entry->user = V_DbValueCodec::FromUtf8(f[2]);
  entry->holder.processId = V_DbValueCodec::FromUtf8(f[3]);
  entry->holder.hostName = V_DbValueCodec::FromUtf8(f[4]);
  entry->holder.bootId = V_DbValueCodec::FromUtf8(f[5]);
  // The test above leaves -1 or at most 18 digits, so stoll can't throw here.
  entry->holder.startTime = std::stoll(f[6]);
  return entry;
}

// A field as the file keeps it: control characters (tabs, line ends) become blanks.
std::string FileField(const V_LStringW& text) {
  // A tab inside a field would shift the fields after it and a line end would split the entry, so
  // both become blanks. Bytes from 0x80 up, the parts of longer UTF-8 characters, pass unchanged.
  std::string out = Utf8(text);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  if (out.size() > V_LockFileStorage::kMaxFieldBytes) out.resize(V_LockFileStorage::kMaxFieldBytes);
  return out;
}

// write may take only part of the text, so it goes on from where the last call stopped; a call
// interrupted by a signal is simply repeated.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The entry of a lock, with the holder's server session where the lock is this process's.
std::unique_ptr<TLockEntry> EntryOf(const V_Lock& lock) { return std::make_unique<TLockEntry>(TLockEntry::From(lock)); }

// The kind is left out of the comparison, so that a lock whose kind changes still finds its entry.
bool EntryIsLock(const TLockEntry& entry, const V_Lock& lock) {
  return entry.domain == lock.GetDomain() && entry.user == lock.GetUserId().ToString() &&
         entry.holder.SameProcess(lock.GetHolder());
}

}  // namespace

ILockStorage::~ILockStorage() = default;

// --- common ---------------------------------------------------------------------------------

V_LockStorage::~V_LockStorage() = default;

bool V_LockStorage::Init(const V_LStringW& /*applicationPath*/, const V_LStringW& /*connectionName*/, const V_ID& user,
                         V_Error* error) {
  // The user text decides in CollectOtherLocks which entries are the caller's own. The error is
  // kept as a bare pointer, so it must live as long as the storage reports to it.
  m_userText = user.ToString();
  m_error = error;
  return true;
}

void V_LockStorage::CollectAllLocks(V_LockList& list) const {
  for (const auto& entry : m_entries) list.Add(entry->CreateLock());
}

void V_LockStorage::CollectOtherLocks(V_LockList& list) const {
  const V_LockHolder self = V_LockHolder::ThisProcess();
  for (const auto& entry : m_entries) {
    // Only this user in this process is left out; another user's entry in the same process counts
    // as another's. GetOwnLocks goes by the process alone, so such an entry appears in both lists.
    if (entry->user == m_userText && entry->holder.SameProcess(self)) continue;
    list.Add(entry->CreateLock());
  }
}

// To be called outside an access the caller holds itself: with the file storage, the access here
// reloads the entries and the free closes the file.
bool V_LockStorage::GetOtherLocks(V_LockList& list) {
  list.RemoveAll();
  if (!AccessLockStorage()) return false;
  CollectOtherLocks(list);
  return FreeLockStorage();
}

bool V_LockStorage::GetAllLocks(V_LockList& list) {
  list.RemoveAll();
  if (!AccessLockStorage()) return false;
  CollectAllLocks(list);
  return FreeLockStorage();
}

bool V_LockStorage::GetOwnLocks(V_LockList& list) {
  list.RemoveAll();
  if (!AccessLockStorage()) return false;
  const V_LockHolder self = V_LockHolder::ThisProcess();
  for (const auto& entry : m_entries) {
    if (entry->holder.SameProcess(self)) list.Add(entry->CreateLock());
  }
  return FreeLockStorage();
}

// Opens nothing itself: it filters the entries of the last load, so the caller puts
// AccessLockStorage before it, as UnlockUserLocks does. The user must match exactly, the domain
// without regard to case.
bool V_LockStorage::GetUserLocks(const V_LStringW& user, V_LockList& list, const V_LStringW& domain) {
  list.RemoveAll();
  for (const auto& entry : m_entries) {
    if (entry->user != user) continue;
    if (!domain.IsEmpty() && !SameNoCase(entry->domain, domain)) continue;
    list.Add(entry->CreateLock());
  }
  return true;
}

// Names the user of the first write lock in entry order; read locks have no owner in this sense.
// An empty answer also comes when the storage can't be read.
V_LStringW V_LockStorage::GetOwner(const V_Lock& lock) {
  V_LockList others;
  if (!GetOtherLocks(others)) return V_LStringW();
  for (int i = 0; i < others.GetAnzahl(); ++i) {
    const V_Lock* other = others.GetAt(i);
    if (other->IsWriteLock() && other->GetDomain() == lock.GetDomain()) return other->GetUserId().ToString();
  }
  return V_LStringW();
}

bool V_LockStorage::IsHolderRunning(const V_Lock& lock) {
  const V_LockHolder self = V_LockHolder::ThisProcess();
  const V_LockHolder& holder = lock.GetHolder();
  // The order of the tests matters. Boot and process id mean something only on the same machine,
  // so the host comes first; another boot then proves that the process ended, and only after that
  // is the id worth testing. The start time goes along to tell a later process with the same id
  // apart.
  if (holder.hostName != self.hostName) return IsForeignHolderRunning(lock);
  if (holder.bootId != self.bootId) return false;
  const long long pid = ProcessNumber(holder.processId);
  if (pid <= 0) return false;
  return IsProcessRunning(pid, holder.startTime);
}

// A process on another machine can't be tested from here, so it counts as running and its write
// lock goes on refusing.
bool V_LockStorage::IsForeignHolderRunning(const V_Lock& /*lock*/) { return true; }

// --- the lock file ---------------------------------------------------------------------------

V_LockFileStorage::V_LockFileStorage() = default;

// Closes without saving: changes not yet written by FreeLockStorage are dropped.
V_LockFileStorage::~V_LockFileStorage() { CloseLockTextFile(); }

V_LStringW V_LockFileStorage::GetLockFilePath() const {
  const std::wstring_view dir = m_dir.view();
  if (!dir.empty() && dir.back() == L'/') return m_dir + m_name;
  return m_dir + L"/" + m_name;
}

// Answers 1 when the file is open and locked, 0 when a later try may succeed, -1 when trying again
// is no use. OpenLockTextFileWithRetries steers by these three values.
int V_LockFileStorage::OpenLockTextFile() {
  if (m_fd >= 0) return 1;
  V_Error& error = GetError();
  const std::wstring_view dir = m_dir.view();
  const std::wstring_view name = m_name.view();
  if (dir.empty() || dir[0] != L'/' || name.empty() || name.find(L'/') != std::wstring::npos || name == L"." ||
      name == L"..") {
    error.AddTailError(L"The lock file \"" + GetLockFilePath() + L"\" is no file in an application folder.",
                       DBL_ERR_USAGE);
    return -1;
  }
  struct stat folder {};
  if (::stat(Utf8(m_dir).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
    error.AddTailError(L"The folder of the lock file \"" + m_dir + L"\" does not exist.", DBL_ERR_USAGE);
    return -1;
  }
  const std::string path = Utf8(GetLockFilePath());
  // A file renamed over the one locked meanwhile is opened again, a few times at most.
  for (int round = 0; round < 8; ++round) {
    bool made = true;
    // Creating with O_EXCL first tells whether this process made the file, which decides about the
    // mode below. O_NOFOLLOW refuses a symbolic link in the file's place.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0660);
    if (fd < 0 && errno == EEXIST) {
      made = false;
      fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0 && (errno == ENOENT || errno == EINTR)) continue;  // removed between the two opens
    if (fd < 0) {
      error.AddTailError(L"The lock file \"" + GetLockFilePath() + L"\" can't be opened: " + ErrnoText(),
                         DBL_ERR_USAGE);
      return -1;
    }
    // open's mode is cut by the umask, so the group's write permission is set again, though only
    // on a file made here.
    if (made) ::fchmod(fd, 0660);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      error.AddTailError(L"The lock file \"" + GetLockFilePath() + L"\" is no regular file.", DBL_ERR_USAGE);
      return -1;
    }
    // Doesn't wait for the lock; the pauses are left to the caller's retries.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      error.AddTailError(L"The lock file \"" + GetLockFilePath() + L"\" is locked by another process.", DBL_ERR_USAGE);
      return 0;
    }
    // A lock belongs to the file, not to its name, and SaveLockFileList renames a new file over
    // the old. If B opened the old file while A was saving, B gets its lock once A closes, but on
    // a file the path no longer names. Inode and device then differ, and B opens again; without
    // this test it would read outdated entries.
    struct stat now {};
    if (::lstat(path.c_str(), &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev) {
      m_fd = fd;
      return 1;
    }
    ::close(fd);
  }
  error.AddTailError(L"The lock file \"" + GetLockFilePath() + L"\" keeps changing.", DBL_ERR_USAGE);
  return 0;
}

void V_LockFileStorage::CloseLockTextFile() {
  if (m_fd >= 0) ::close(m_fd);  // drops the OS lock
  m_fd = -1;
  m_changed = false;
}

void V_LockFileStorage::LockTextFileToBof() {
  if (m_fd >= 0) ::lseek(m_fd, 0, SEEK_SET);
}

bool V_LockFileStorage::OpenLockTextFileWithRetries() {
  for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
    const int opened = OpenLockTextFile();
    if (opened == 1) return true;
    if (opened < 0) return false;  // no pause makes such a file usable
    // Pauses only between tries: three attempts would make two pauses.
    if (attempt < kOpenAttempts) Sleep(kOpenPauseMs);
  }
  return false;
}

bool V_LockFileStorage::AccessLockStorage() {
  // An access already open keeps its lock and only reads the entries anew. If that fails the file
  // stays open for whoever opened it, while a file opened below is closed again, so that a failed
  // access leaves no lock behind.
  if (m_fd >= 0) return LoadLockFileList();
  if (!OpenLockTextFileWithRetries()) return false;
  if (!LoadLockFileList()) {
    CloseLockTextFile();
    return false;
  }
  return true;
}

bool V_LockFileStorage::FreeLockStorage() {
  // Saved before closing: the file must be replaced while its lock is held, or another process
  // could load the old entries in between. The lock is dropped even when saving failed.
  const bool saved = m_fd >= 0 && m_changed ? SaveLockFileList() : true;
  CloseLockTextFile();
  return saved;
}

bool V_LockFileStorage::ReOpenLockFile() {
  CloseLockTextFile();
  return OpenLockTextFile() == 1;
}

bool V_LockFileStorage::LoadLockFileList() {
  m_entries.clear();
  m_changed = false;
  if (m_fd < 0) return false;
  struct stat st {};
  if (::fstat(m_fd, &st) != 0) return false;
  // Tested before the text is allocated, so an oversized file costs no memory.
  if (static_cast<std::size_t>(st.st_size) > kMaxFileBytes) {
    GetError().AddTailError(L"The lock file \"" + GetLockFilePath() + L"\" is larger than 1 MiB; it is not read.",
                            DBL_ERR_USAGE);
    return false;
  }
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::pread(m_fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // An end before the expected size is no error; the text is cut to what was read, and a last
    // line left incomplete is ignored below.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  text.resize(done);
  std::size_t from = 0;
  bool first = true;
  // A file just created is empty, so the loop is not entered and the load succeeds with no
  // entries; the first save writes the header.
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string::npos) break;  // a line without its end is not whole
    const std::string line = text.substr(from, end - from);
    from = end + 1;
    if (first) {
      first = false;
      if (line != kHeader) return true;  // not a lock file of this form: no entries
      continue;
    }
    // A malformed line is passed over and doesn't count towards the limit. As a save writes only
    // m_entries, the next one drops it from the file.
    if (std::unique_ptr<TLockEntry> entry = ParseEntry(line)) {
      if (m_entries.size() >= kMaxEntries) {
        m_entries.clear();
        GetError().AddTailError(L"The lock file \"" + GetLockFilePath() + L"\" holds too many entries.", DBL_ERR_USAGE);
        return false;
      }
      m_entries.push_back(std::move(entry));
    }
  }
  return true;
}

// Writes a new file beside the old and renames it over it, so a reader finds either the whole old
// text or the whole new one. Afterwards m_fd still refers to the replaced file, so the access has
// to be closed, as FreeLockStorage does.
bool V_LockFileStorage::SaveLockFileList() {
  if (m_fd < 0) return false;
  std::string text = std::string(kHeader) + "\n";
  for (const auto& e : m_entries) {
    text += FileField(e->domain) + "\t" + (e->write ? "W" : "R") + "\t" + FileField(e->user) + "\t" +
            FileField(e->holder.processId) + "\t" + FileField(e->holder.hostName) + "\t" + FileField(e->holder.bootId) +
            "\t" + std::to_string(e->holder.startTime < 0 ? -1 : e->holder.startTime) + "\n";
  }
  const std::string path = Utf8(GetLockFilePath());
  // The process id keeps the temporary names of different processes apart. A leftover of that name
  // is removed first, since O_EXCL would fail on it.
  const std::string temp = path + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0660);
  bool ok = fd >= 0;
  if (ok) {
    ::fchmod(fd, 0660);
    // The data must be on disk before the rename; otherwise a crash could leave the name pointing
    // at an incomplete file.
    ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close stands first in the condition so that it runs even when writing failed.
    ok = ::close(fd) == 0 && ok;
  }
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    GetError().AddTailError(L"The lock file \"" + GetLockFilePath() + L"\" could not be written: " + ErrnoText(),
                            DBL_ERR_USAGE);
    ::unlink(temp.c_str());
    return false;
  }
  // Syncing the folder makes the rename itself last through a crash. A failure here isn't
  // reported, because the new file is already in place.
  const int dirFd = ::open(Utf8(m_dir).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  m_changed = false;
  return true;
}

// kNew and kChangeKind are handled alike: an entry found takes the lock's kind, otherwise one is
// appended, so a lock given twice doesn't make two entries. Removing a lock that has no entry is
// no error.
void V_LockFileStorage::ApplyModes(const V_LockList& list) {
  for (int i = 0; i < list.GetAnzahl(); ++i) {
    const V_Lock& lock = *list.GetAt(i);
    const int mode = lock.GetUpdateMode();
    if (mode == V_Lock::kNothing) continue;
    auto it = m_entries.begin();
    while (it != m_entries.end() && !EntryIsLock(**it, lock)) ++it;
    if (mode == V_Lock::kRemove) {
      if (it != m_entries.end()) m_entries.erase(it);
    } else if (it != m_entries.end()) {
      (*it)->write = lock.IsWriteLock();
    } else {
      m_entries.push_back(EntryOf(lock));
    }
    m_changed = true;
  }
}

bool V_LockFileStorage::DoLocks(V_LockList& list) {
  // Inside an open access only the entries in memory change; the FreeLockStorage that ends the
  // access writes them.
  if (m_fd >= 0) {
    ApplyModes(list);
    return true;
  }
  if (!AccessLockStorage()) return false;
  ApplyModes(list);
  return FreeLockStorage();
}

bool V_LockFileStorage::DoLocksChecked(V_LockList& list, const V_LockCheck& check) {
  const bool wasOpen = m_fd >= 0;
  if (!AccessLockStorage()) return false;
  V_LockList stored;
  CollectAllLocks(stored);
  // Check and change happen under the same file lock, so what the check saw still holds when the
  // modes are applied. After a refusal nothing has changed, so a file opened here is closed
  // without saving.
  if (!check(stored)) {
    if (!wasOpen) CloseLockTextFile();
    return false;
  }
  ApplyModes(list);
  if (wasOpen) return true;
  return FreeLockStorage();
}

// --- the lock table --------------------------------------------------------------------------

V_LockSqlStorage::V_LockSqlStorage() = default;

V_LockSqlStorage::~V_LockSqlStorage() {
  // The connection was made by the database, so it goes before the database is closed.
  m_connection.reset();
  if (m_db) m_db->Close();
}

// The name is put into the SQL text between quotes, as a table name can't be a bound parameter.
// Hence the narrow form: at most 60 ASCII letters, digits and underscores, with no digit in front.
// "LOCKS_2" passes, "2LOCKS" and "A-B" don't, and a refused name leaves the old one in place.
bool V_LockSqlStorage::SetLockName(const V_LStringW& name) {
  const std::wstring_view s = name.view();
  if (s.empty() || s.size() > 60 || !(std::iswalpha(static_cast<wint_t>(s[0])) || s[0] == L'_')) return false;
  for (wchar_t c : s) {
    if (!(c < 0x80 && (std::iswalnum(static_cast<wint_t>(c)) || c == L'_'))) return false;
  }
  m_lockName = name;
  return true;
}

bool V_LockSqlStorage::Init(const V_LStringW& applicationPath, const V_LStringW& connectionName, const V_ID& user,
                            V_Error* error) {
  V_LockStorage::Init(applicationPath, connectionName, user, error);
  // With the same database still connected only the user and the error are renewed. Otherwise the
  // table mark and the session are cleared too, because they belong to the old connection.
  if (m_db && m_connection && connectionName == m_connectionName && applicationPath == m_applicationPath) return true;
  m_connection.reset();
  if (m_db) m_db->Close();
  m_db.reset();
  m_tableReady = V_LStringW();
  m_session = V_LStringW();
  m_connectionName = connectionName;
  m_applicationPath = applicationPath;
  V_Error local;
  auto db = std::make_unique<V_DataBase>();
  {
    V_ErrorHandlerCookie cookie(&local);
    if (!db->Open(connectionName, applicationPath, V_LStringW(), true)) {
      GetError().AddTailError(L"The database of the lock table could not be opened.", DBL_ERR_NOT_OPEN);
      GetError().AddTailDetailError(local);
      return false;
    }
  }
  m_connection = db->NewConnection(local);
  if (!m_connection) {
    GetError().AddTailDetailError(local);
    return false;
  }
  // Has to be asked before db is moved from below.
  m_postgres = &db->GetSqlDialect() == &V_PostgresBackend::DefaultDialect();
  m_db = std::move(db);
  if (m_postgres) {
    V_DbStatementHandle session = m_connection->Prepare(
        "SELECT pg_backend_pid(), backend_start::text FROM pg_stat_activity WHERE pid = "
        "pg_backend_pid()",
        local);
    if (session && session->Step()) {
      // The session reads as backend id, colon, backend start, because the server may give an id
      // out again. If the query fails it stays empty, and IsForeignHolderRunning then counts the
      // holder as running.
      m_session =
          V_LStringW(std::to_wstring(session->GetInteger(0))) + L":" + V_DbValueCodec::FromUtf8(session->GetText(1));
    }
  }
  return true;
}

bool V_LockSqlStorage::Ready() {
  if (!m_connection) {
    GetError().AddTailError(L"The lock table has no database: its storage was not initialised.", DBL_ERR_NOT_OPEN);
    return false;
  }
  // Remembers the name the table was made for, so the statement runs once per name and again after
  // SetLockName chose another.
  if (m_tableReady == m_lockName) return true;
  V_Error local;
  const std::string create = "CREATE TABLE IF NOT EXISTS \"" + Utf8(m_lockName) +
                             "\" (\"LCK_DOMAIN\" VARCHAR(50) NOT NULL, \"LCK_WRITE\" INTEGER NOT NULL, "
                             "\"LCK_USER\" VARCHAR(40) NOT NULL, \"LCK_PID\" VARCHAR(40) NOT NULL, "
                             "\"LCK_HOST\" VARCHAR(255) NOT NULL, \"LCK_BOOT\" VARCHAR(64) NOT NULL, "
                             "\"LCK_START\" BIGINT NOT NULL, \"LCK_SESSION\" VARCHAR(80) NOT NULL, "
                             "\"LCK_SINCE\" VARCHAR(30) NOT NULL)";
  if (!m_connection->Execute(create, {}, local)) {
    GetError().AddTailError(L"The lock table \"" + m_lockName + L"\" could not be made.", DBL_ERR_NOT_OPEN);
    GetError().AddTailDetailError(local);
    return false;
  }
  m_tableReady = m_lockName;
  return true;
}

// Fills the vector it is given, so Write can read the rows for its check without touching
// m_entries.
bool V_LockSqlStorage::ReadEntries(std::vector<std::unique_ptr<TLockEntry>>& entries) {
  entries.clear();
  V_Error local;
  V_DbStatementHandle select = m_connection->Prepare(
      "SELECT \"LCK_DOMAIN\", \"LCK_WRITE\", \"LCK_USER\", \"LCK_PID\", \"LCK_HOST\", \"LCK_BOOT\", \"LCK_START\", "
      "\"LCK_SESSION\", \"LCK_SINCE\" FROM \"" +
          Utf8(m_lockName) + "\" ORDER BY \"LCK_SINCE\", \"LCK_USER\", \"LCK_PID\"",
      local);
  if (!select) {
    GetError().AddTailError(L"The lock table \"" + m_lockName + L"\" could not be read.", DBL_ERR_NOT_OPEN);
    GetError().AddTailDetailError(local);
    return false;
  }
  while (select->Step()) {
    auto entry = std::make_unique<TLockEntrySql>();
    entry->domain = V_DbValueCodec::FromUtf8(select->GetText(0));
    entry->write = select->GetInteger(1) != 0;
    entry->user = V_DbValueCodec::FromUtf8(select->GetText(2));
    entry->holder.processId = V_DbValueCodec::FromUtf8(select->GetText(3));
    entry->holder.hostName = V_DbValueCodec::FromUtf8(select->GetText(4));
    entry->holder.bootId = V_DbValueCodec::FromUtf8(select->GetText(5));
    entry->holder.startTime = select->GetInteger(6);
    entry->holder.session = V_DbValueCodec::FromUtf8(select->GetText(7));
    entry->since = V_DbValueCodec::FromUtf8(select->GetText(8));
    entries.push_back(std::move(entry));
  }
  // Step answers false both at the end and on an error, so the error must be asked for. The rows
  // read so far are thrown away, lest a partial list pass for the whole and hide a conflict.
  if (select->Failed()) {
    GetError().AddTailError(L"The lock table \"" + m_lockName + L"\" could not be read: " + select->GetErrorText(),
                            DBL_ERR_NOT_OPEN);
    entries.clear();
    return false;
  }
  return true;
}

// Unlike the file storage this holds no lock afterwards: the entries are a snapshot, and the
// exclusive part lies in Write.
bool V_LockSqlStorage::AccessLockStorage() {
  if (!Ready()) return false;
  return ReadEntries(m_entries);
}

bool V_LockSqlStorage::WriteLock(const V_Lock& lock) {
  const int mode = lock.GetUpdateMode();
  if (mode == V_Lock::kNothing) return true;
  V_Error local;
  const std::string table = "\"" + Utf8(m_lockName) + "\"";
  // The key values fill ?1 to ?6 in this order, the kind is ?7, and an insert adds session and
  // time as ?8 and ?9. The order of the push_back calls below must follow these numbers.
  const std::string match =
      " WHERE \"LCK_DOMAIN\" = ?1 AND \"LCK_USER\" = ?2 AND \"LCK_PID\" = ?3 AND \"LCK_HOST\" = ?4 AND "
      "\"LCK_BOOT\" = ?5 AND \"LCK_START\" = ?6";
  const V_LockHolder& holder = lock.GetHolder();
  std::vector<V_SqlValue> key = {V_SqlValue::Text(lock.GetDomain()), V_SqlValue::Text(lock.GetUserId().ToString()),
                                 V_SqlValue::Text(holder.processId), V_SqlValue::Text(holder.hostName),
                                 V_SqlValue::Text(holder.bootId),    V_SqlValue::Integer(holder.startTime)};
  bool ok = true;
  if (mode == V_Lock::kRemove) {
    ok = m_connection->Execute("DELETE FROM " + table + match, key, local);
  } else {
    std::vector<V_SqlValue> values = key;
    values.push_back(V_SqlValue::Integer(lock.IsWriteLock() ? 1 : 0));
    std::int64_t changed = 0;
    // Tries the update first and inserts only when no row matched, which serves new locks and
    // changed kinds alike and keeps a lock to one row. The two steps rely on the transaction Write
    // has opened. An updated row keeps its session and time.
    ok = m_connection->Execute("UPDATE " + table + " SET \"LCK_WRITE\" = ?7" + match, values, local, &changed);
    if (ok && changed == 0) {
      const V_LockHolder self = V_LockHolder::ThisProcess();
      // A lock of this process gets the session of this connection; one held by another process
      // keeps the session it came with.
      values.push_back(V_SqlValue::Text(holder.SameProcess(self) ? m_session : holder.session));
      values.push_back(V_SqlValue::Text(V_DateTime::GetActualDateTime().ToString()));
      ok = m_connection->Execute("INSERT INTO " + table +
                                     " (\"LCK_DOMAIN\", \"LCK_USER\", \"LCK_PID\", \"LCK_HOST\", \"LCK_BOOT\", "
                                     "\"LCK_START\", \"LCK_WRITE\", \"LCK_SESSION\", \"LCK_SINCE\") VALUES "
                                     "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                                 values, local);
    }
  }
  if (!ok) {
    GetError().AddTailError(L"The lock table \"" + m_lockName + L"\" could not be written.", DBL_ERR_NOT_OPEN);
    GetError().AddTailDetailError(local);
  }
  return ok;
}

bool V_LockSqlStorage::Write(V_LockList& list, const V_LockCheck* check) {
  if (!Ready()) return false;
  V_Error local;
  // The write transaction begins before the rows are read, so that the check and the writes belong
  // to one transaction.
  if (!m_connection->BeginWrite(local)) {
    GetError().AddTailError(L"The lock table \"" + m_lockName + L"\" could not be locked for writing.",
                            DBL_ERR_NOT_OPEN);
    GetError().AddTailDetailError(local);
    return false;
  }
  bool ok = true;
  if (check != nullptr) {
    std::vector<std::unique_ptr<TLockEntry>> entries;
    ok = ReadEntries(entries);
    if (ok) {
      V_LockList stored;
      for (const auto& entry : entries) stored.Add(entry->CreateLock());
      ok = (*check)(stored);
    }
  }
  // Stops at the first lock that fails, and the rollback then undoes those before it: the list is
  // written whole or not at all. A refusal by the check takes the same way without adding an error
  // here.
  for (int i = 0; ok && i < list.GetAnzahl(); ++i) ok = WriteLock(*list.GetAt(i));
  if (ok) {
    ok = m_connection->Commit(local);
    if (!ok) GetError().AddTailDetailError(local);
  } else {
    m_connection->Rollback(local);
  }
  // The answer of this reload is not used, since the locks are committed by then.
  if (ok) ReadEntries(m_entries);
  return ok;
}

bool V_LockSqlStorage::DoLocks(V_LockList& list) { return Write(list, nullptr); }

bool V_LockSqlStorage::DoLocksChecked(V_LockList& list, const V_LockCheck& check) { return Write(list, &check); }

// Answers false only when the server itself shows that the session is gone. Whatever prevents
// asking counts as running, so a lock isn't passed over on a guess.
bool V_LockSqlStorage::IsForeignHolderRunning(const V_Lock& lock) {
  if (!m_postgres || !m_connection) return true;
  const std::wstring_view session = lock.GetHolder().session.view();
  // Split at the first colon only, because the start time contains colons itself: "812:" and a
  // time give backend 812 and the whole time text. Both must match, so a later backend with id 812
  // is not taken for the holder.
  const std::size_t colon = session.find(L':');
  if (colon == std::wstring::npos) return true;  // no session to ask about: it can't be told
  const long long pid = ProcessNumber(V_LStringW(session.substr(0, colon)));
  V_Error local;
  V_DbStatementHandle query =
      m_connection->Prepare("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?1 AND backend_start::text = ?2", local);
  if (!query) return true;
  query->BindInteger(1, pid);
  query->BindText(2, Utf8(V_LStringW(session.substr(colon + 1))));
  if (!query->Step()) return true;
  return query->GetInteger(0) > 0;
}
