/*
 * Collects messages in memory in the order they come and renders them in two ways: as exchange
 * items for a receiver, or as lines of text in a file. The adding methods append to one vector,
 * and both outputs read it without changing it. For a file, the whole text is built first; then
 * the folder is opened step by step, the file is opened in it and checked, and the bytes are
 * written. The file helpers report a failure by filling a cause string, which ToFile adds with the
 * path to the caller's error.
 */
#include "fnd/VErrorLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "fnd/VDateTime.h"

V_ErrorLog::~V_ErrorLog() = default;

void V_ErrorLog::Push(Kind kind, const V_LStringW& text, int code) {
  Entry e;
  e.kind = kind;
  e.text = text;
  e.code = code;
  m_entries.push_back(std::move(e));
}

// The messages are copied, so later changes to the error do not reach the log. The empty check
// also guards GetEntry(0), which throws when there is no entry. Messages with the codes 12 and 7
// give the entry the code 12.
bool V_ErrorLog::AddError(const V_Error& error) {
  if (error.IsEmpty()) return false;
  Entry e;
  e.kind = Kind::Error;
  e.text = error.ToText();
  e.code = error.GetEntry(0).code;
  e.messages = error.Entries();
  m_entries.push_back(std::move(e));
  return true;
}

void V_ErrorLog::AddText(const V_LStringW& text, int code) { Push(Kind::Text, text, code); }
void V_ErrorLog::AddNote(const V_LStringW& text, int code) { Push(Kind::Note, text, code); }
void V_ErrorLog::AddHint(const V_LStringW& text, int code) { Push(Kind::Hint, text, code); }

// Counts entries, not messages: one V_Error with three messages adds 1.
int V_ErrorLog::GetNbrOfErrors() const {
  int n = 0;
  for (const Entry& e : m_entries)
    if (e.kind == Kind::Error) ++n;
  return n;
}

// The pointer goes into the vector, so it is good only until entries are added or removed.
const V_ErrorLog::Entry* V_ErrorLog::GetAt(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < m_entries.size() ? &m_entries[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

const wchar_t* V_ErrorLog::KindName(Kind kind) {
  switch (kind) {
    case Kind::Error: return L"error";
    case Kind::Text: return L"text";
    case Kind::Note: return L"note";
    case Kind::Hint: return L"hint";
  }
  return L"text";
}

bool V_ErrorLog::ToExchangeItem(V_ExchangeItemSequence& into, V_ExchangeContainerInfo* /*info*/) const {
  for (const Entry& e : m_entries) {
    auto* item = new V_ExchangeItemClass(L"entry");
    item->AddVersionEntry(1);
    item->AddValue(L"kind", X_String(KindName(e.kind)));
    item->AddValue(L"text", X_String(e.text));
    item->AddValue(L"code", X_Int32(e.code));
    if (e.kind == Kind::Error) {
      auto* messages = new V_ExchangeItemSequence(L"messages");
      for (const V_ErrorEntry& m : e.messages) messages->AddItem(V_Error::EntryToExchangeItem(m));
      item->AddItem(messages);
    }
    into.AddItem(item);
  }
  return true;
}

// --- writing to a file -------------------------------------------------------

namespace {

// One line: control characters (line breaks among them) become blanks.
void AppendLine(std::wstring& out, const V_LStringW& text) {
  for (wchar_t c : text.view()) out += (c < 0x20 || c == 0x7F) ? L' ' : c;
  out += L'\n';
}

V_LStringW LineText(const V_ErrorLog::Entry& e) {
  switch (e.kind) {
    case V_ErrorLog::Kind::Text: return e.text;
    case V_ErrorLog::Kind::Note: return L"Note: " + e.text;
    case V_ErrorLog::Kind::Hint: return L"Hint: " + e.text;
    case V_ErrorLog::Kind::Error: break;
  }
  // Built from the messages and not from e.text, whose line breaks would only become blanks. Code
  // 5 with the text "A" and the key K with parameter x gives "Error 5: A; K(x)".
  V_LStringW line = e.code != 0 ? L"Error " + MakeString(e.code) + L": " : V_LStringW(L"Error: ");
  for (std::size_t i = 0; i < e.messages.size(); ++i) {
    if (i > 0) line += L"; ";
    line += e.messages[i].Display();
  }
  return line;
}

class Fd {
 public:
  explicit Fd(int fd = -1) : m_fd(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { Reset(-1); }
  int Get() const { return m_fd; }
  // Closes the descriptor held so far, so fd must not be that same one. Release gives the
  // descriptor away without closing it.
  void Reset(int fd) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
  }
  int Release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
  }

 private:
  int m_fd;
};

std::string Cause(int err) { return std::strerror(err); }

bool IsLinkAt(int dirFd, const char* name) {
  struct stat st {};
  return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

int OpenDirAt(int dirFd, const char* name, bool noFollow) {
  int fd;
  do {
    fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Opens the folder dir, following links in the folders above its last component but not at it; a
// folder created here is never followed either. Answers the descriptor, or -1 with why filled.
int OpenFolder(const std::string& dir, bool create, std::string& why) {
  // Goes down one component at a time, each opened relative to the one before. "/a//b/./c" starts
  // at "/" and opens a, b and c, with only c refusing a link. A path without components answers
  // the starting folder itself.
  Fd fd(OpenDirAt(AT_FDCWD, !dir.empty() && dir[0] == '/' ? "/" : ".", false));
  if (fd.Get() < 0) {
    why = "cannot open the starting folder: " + Cause(errno);
    return -1;
  }
  std::vector<std::string> parts;
  for (std::size_t pos = 0; pos <= dir.size();) {
    const std::size_t end = std::min(dir.find('/', pos), dir.size());
    std::string part = dir.substr(pos, end - pos);
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
    pos = end + 1;
  }
  std::string done = !dir.empty() && dir[0] == '/' ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const char* name = parts[i].c_str();
    const bool last = i + 1 == parts.size();
    done += (done.empty() || done.back() == '/') ? parts[i] : "/" + parts[i];
    int next = OpenDirAt(fd.Get(), name, last);
    if (next < 0 && errno == ENOENT && create) {
      // EEXIST is no failure: another process may have made the folder since the open above.
      // Whatever is there now is opened without following a link.
      if (::mkdirat(fd.Get(), name, 0755) != 0 && errno != EEXIST) {
        why = "cannot create the folder \"" + done + "\": " + Cause(errno);
        return -1;
      }
      next = OpenDirAt(fd.Get(), name, true);
    }
    if (next < 0) {
      // errno is saved first because the check for a link makes a system call that can overwrite
      // it.
      const int err = errno;
      if (IsLinkAt(fd.Get(), name))
        why = "the folder \"" + done + "\" is a symbolic link";
      else
        why = "cannot open the folder \"" + done + "\": " + Cause(err);
      return -1;
    }
    fd.Reset(next);
  }
  return fd.Release();
}

bool WriteAll(int fd, const std::string& bytes, std::string& why) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at byte
    // 4 with 6 left.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = "write failed: " + Cause(errno);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteFile(const V_FileName& file, const std::string& bytes, bool createFolders, bool append, std::string& why) {
  const std::string fileName = file.GetFileName().ToUtf8();
  const std::string dirName = file.GetDir().ToUtf8();
  // The system calls stop at the first NUL, so a name holding one would reach a different file.
  // This and the name check come before any folder is created.
  if (fileName.find('\0') != std::string::npos || dirName.find('\0') != std::string::npos) {
    why = "the path holds a NUL character";
    return false;
  }
  if (file.GetName().IsEmpty() || fileName.find('/') != std::string::npos || fileName == "." || fileName == "..") {
    why = "no valid file name";
    return false;
  }
  Fd dir(OpenFolder(dirName, createFolders, why));
  if (dir.Get() < 0) return false;

  // O_NONBLOCK: opening a FIFO must not wait for a reader; the file type is checked next.
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (append ? O_APPEND : 0);
  int raw;
  do {
    raw = ::openat(dir.Get(), fileName.c_str(), flags, 0644);
  } while (raw < 0 && errno == EINTR);
  if (raw < 0) {
    const int err = errno;
    why = err == ELOOP || IsLinkAt(dir.Get(), fileName.c_str()) ? std::string("the file is a symbolic link")
                                                                : "cannot open the file: " + Cause(err);
    return false;
  }
  Fd fd(raw);
  struct stat st {};
  // The type is checked on the open descriptor, so it is that of the very file written below.
  // Emptying waits for this check, which is why the flags hold no O_TRUNC.
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return false;
  }
  const int fl = ::fcntl(fd.Get(), F_GETFL);
  if (fl < 0 || ::fcntl(fd.Get(), F_SETFL, fl & ~O_NONBLOCK) != 0) {
    why = "cannot set up the file: " + Cause(errno);
    return false;
  }
  if (!append && ::ftruncate(fd.Get(), 0) != 0) {
    why = "cannot empty the file: " + Cause(errno);
    return false;
  }
  if (!WriteAll(fd.Get(), bytes, why)) return false;
  // Closed by hand because some write errors show up only here. Release comes first so that the
  // destructor does not close the descriptor a second time.
  if (::close(fd.Release()) != 0) {
    why = "closing the file failed: " + Cause(errno);
    return false;
  }
  return true;
}

}  // namespace

// The time is taken once, so all lines of one call carry the same stamp. An empty log still
// creates the file and, without append, empties an existing one.
bool V_ErrorLog::ToFile(const V_FileName& file, V_Error& error, int flags, bool append, bool timeStamp) const {
  std::wstring text;
  const V_LStringW stamp = timeStamp ? V_DateTime::GetActualDateTime().ToString() + L" " : V_LStringW();
  for (const Entry& e : m_entries) {
    text += stamp.view();
    AppendLine(text, LineText(e));
  }
  std::string why;
  if (WriteFile(file, V_LStringW(std::move(text)).ToUtf8(), (flags & kCreateFolders) != 0, append, why)) return true;
  error.AddTailError(L"V_ErrorLog::ToFile: \"" + file.GetFullPath() + L"\" not written: " + V_LStringW::FromUtf8(why));
  return false;
}
