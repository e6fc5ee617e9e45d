/*
 * Turns a path into text, text into a list of calls, and a call back into its request item.
 * ReadInputFile looks at what the path names before ReadDescriptor collects the bytes. ReadScript
 * moves a ScriptScanner over the text with a single read position, stopping at the first fault.
 * The calls keep views into that text, so it must stay alive and unchanged until RequestItem has
 * parsed the last of them.
 */
#include "host/HostInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "fnd/VExchangeText.h"

namespace orvan_host {

namespace {

// --- files ----------------------------------------------------------------------------------

bool ReadDescriptor(int fd, std::size_t expected, std::string& text, std::string& problem, const std::string& shown) {
  text.clear();
  // `expected` is only a hint: it is 0 for a pipe or standard input, and the loop reads on to the
  // real end whatever it says.
  text.reserve(expected + 1);  // a regular file's size: read into place without regrowing
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      // A signal interrupted the read before any byte arrived, so it is simply tried again.
      if (errno == EINTR) continue;
      problem = shown + ": cannot be read: " + std::strerror(errno);
      return false;
    }
    if (got == 0) return true;
    // Tested before appending, so the text never grows beyond the limit. This also covers pipes
    // and standard input, whose size is not known beforehand. The message shows 1024 MiB, from
    // 2^30 shifted right by 20.
    if (text.size() + static_cast<std::size_t>(got) > kMaxInputBytes) {
      problem = shown + ": larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB, not read";
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

// What a file is, when it is nothing the host can read as a script or request.
const char* NoInputKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return nullptr;  // a regular file or a pipe
}

// --- scripts --------------------------------------------------------------------------------

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the outer layer of a script byte by byte: the array, the calls and their members. Each
// request's content goes to the exchange text reader, which reads just that value and says where
// it ends.
class ScriptScanner {
 public:
  ScriptScanner(const std::string& name, std::string_view text) : m_name(name), m_text(text) {}

  // After a fault `calls` may still hold the calls read before it, so only a true result makes the
  // list usable.
  bool Read(std::vector<Call>& calls, std::string& problem) {
    const bool ok = ReadCalls(calls);
    if (!ok) problem = std::move(m_problem);
    return ok;
  }

 private:
  bool AtEnd() const { return m_pos >= m_text.size(); }
  // Gives NUL both at the end and for a real NUL byte; where the difference matters, AtEnd has to
  // be asked as well.
  char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(m_text[m_pos])) ++m_pos;
  }
  // Steps over `c` when it stands at the read position.
  bool Take(char c) {
    if (AtEnd() || m_text[m_pos] != c) return false;
    ++m_pos;
    return true;
  }
  // After an element of an array or object: true for ',' (blanks after it skipped), false for the
  // closing `close` or anything else, which `closed` tells apart.
  bool Next(char close, bool& closed) {
    SkipBlanks();
    closed = false;
    if (Take(',')) {
      // A closing bracket is not looked for after a comma, so the caller goes on to read another
      // element and a trailing comma is refused.
      SkipBlanks();
      return true;
    }
    closed = Take(close);
    return false;
  }

  // Returns false every time, so a reader can report a fault and leave in one statement.
  bool Fail(std::size_t offset, const std::string& message) {
    m_problem = m_name + ": " + V_ExchangeText::PositionOf(m_text, offset) + ": " + message;
    return false;
  }
  // A fault at the read position, worded by what stands there.
  bool Expected(const std::string& what) {
    if (AtEnd()) return Fail(m_pos, "expected " + what + ", but the script ends here");
    if (Peek() == '\0') return Fail(m_pos, "expected " + what + ", not a NUL byte");
    return Fail(m_pos, "expected " + what);
  }

  bool ReadCalls(std::vector<Call>& calls) {
    calls.clear();
    // Steps over a UTF-8 byte order mark. The text itself is not cut, so offsets still count from
    // its first byte.
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
    SkipBlanks();
    if (!Take('[')) return Expected("a JSON array of calls");
    SkipBlanks();
    // An empty array is a valid script without calls.
    bool closed = Take(']');
    while (!closed) {
      Call call;
      if (!ReadCall(calls.size(), call)) return false;
      calls.push_back(call);
      // Next gives false both for the closing bracket and for a fault; `closed` decides which, and
      // in the first case ends the loop.
      if (!Next(']', closed) && !closed) return Expected("',' or ']' after a call");
    }
    SkipBlanks();
    if (!AtEnd()) return Expected("the end of the script after its closing ']'");
    return true;
  }

  bool ReadCall(std::size_t index, Call& call) {
    const std::size_t start = m_pos;
    if (!Take('{')) return Expected("a call, an object such as {\"service\": 16}");
    SkipBlanks();
    bool hasService = false;
    bool hasRequest = false;
    bool closed = Take('}');
    while (!closed) {
      std::string key;
      if (Peek() != '"' || AtEnd()) return Expected("a member name in quotes");
      if (!ScanString(&key)) return false;
      SkipBlanks();
      if (!Take(':')) return Expected("':' after the member name");
      SkipBlanks();
      // Kept because reading the value moves m_pos, while faults about it should point at its
      // start.
      const std::size_t value = m_pos;
      if (key == "service") {
        if (hasService) return Fail(value, "\"service\" given twice");
        if (!ReadService(call.service)) return Fail(value, "\"service\" must be an integer service number");
        hasService = true;
      } else if (key == "request") {
        if (hasRequest) return Fail(value, "\"request\" given twice");
        if (!ReadRequest(call.request)) return false;
        hasRequest = true;
      } else if (key == "comment") {
        if (Peek() != '"' || AtEnd()) return Fail(value, "\"comment\" must be a string");
        // The string is scanned to find its end and any fault in it; its text is dropped.
        if (!ScanString(nullptr)) return false;
      } else {
        return Fail(value, "unknown member \"" + V_ExchangeText::Excerpt(key) +
                               "\" (a call has \"service\", \"request\", \"comment\")");
      }
      if (!Next('}', closed) && !closed) return Expected("',' or '}' after a member of a call");
    }
    // Members may come in any order, so this can be decided only after the closing brace. The
    // index counts from 0.
    if (!hasService) return Fail(start, "call " + std::to_string(index) + " has no \"service\"");
    call.at = start;
    return true;
  }

  bool ReadService(int& service) {
    const std::size_t start = m_pos;
    if (Peek() == '-') ++m_pos;
    // Takes in every character a JSON number can have, so that 16.5 or 1e3 is refused as a whole
    // instead of being read as 16 or 1 with something left over.
    while (!AtEnd() && (IsDigit(m_text[m_pos]) || m_text[m_pos] == '.' || m_text[m_pos] == 'e' ||
                        m_text[m_pos] == 'E' || m_text[m_pos] == '+' || m_text[m_pos] == '-')) {
      ++m_pos;
    }
    const std::optional<int> number = ParseServiceNumber(m_text.substr(start, m_pos - start));
    if (!number) return false;
    service = *number;
    return true;
  }

  bool ReadRequest(std::string_view& request) {
    const std::size_t start = m_pos;
    V_Error error;
    std::size_t length = 0;
    const std::string_view rest = m_text.substr(start);
    std::unique_ptr<V_ExchangeItem> item(V_ExchangeText::ParseLeadingMember(L"request", rest, length, error, m_text));
    if (!item) {
      m_problem =
          m_name + ": " + (error.IsEmpty() ? std::string("malformed request") : error.GetEntry(0).Display().ToUtf8());
      return false;
    }
    // Well-formed values that are not items, such as a number, get this far and are refused here.
    // The parsed item is then dropped; only the view of its text is kept.
    if (item->GetExchangeItemClass() == nullptr) return Fail(start, "\"request\" must be an object (an item)");
    request = m_text.substr(start, length);
    m_pos = start + length;
    return true;
  }

  // A JSON string at the read position; its decoded text into `decoded` when given.
  bool ScanString(std::string* decoded) {
    std::size_t at = 0;
    std::string fault;
    if (V_ExchangeText::ReadJsonString(m_text, m_pos, decoded, at, fault)) return true;
    return Fail(at, fault);
  }

  const std::string& m_name;
  std::string_view m_text;
  std::size_t m_pos = 0;
  std::string m_problem;
};

}  // namespace

bool ReadInputFile(const std::string& path, std::string& text, std::string& problem) {
  if (path == "-") return ReadDescriptor(STDIN_FILENO, 0, text, problem, "<stdin>");
  struct stat info {};
  // Looked at before opening, since opening a device can already have an effect.
  if (::stat(path.c_str(), &info) != 0) {
    problem = path + ": cannot be read: " + std::strerror(errno);
    return false;
  }
  if (const char* kind = NoInputKind(info.st_mode)) {
    problem = path + ": is " + kind + ", not a file";
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = path + ": cannot be read: " + std::strerror(errno);
    return false;
  }
  // Asks the open descriptor rather than the path, so the answer is about the very file that will
  // be read. From here on the branches set `ok` instead of returning, which lets them all reach
  // the close.
  bool ok = ::fstat(fd, &info) == 0;
  if (!ok) {
    problem = path + ": cannot be read: " + std::strerror(errno);
  } else if (const char* kind = NoInputKind(info.st_mode)) {  // replaced since the first look
    problem = path + ": is " + kind + ", not a file";
    ok = false;
  } else if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > kMaxInputBytes) {
    problem = path + ": larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB, not read";
    ok = false;
  } else {
    // Only a regular file's size is a useful hint; a pipe passes 0.
    ok = ReadDescriptor(fd, S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0, text, problem, path);
  }
  ::close(fd);
  return ok;
}

bool ReadScript(const std::string& name, std::string_view text, std::vector<Call>& calls, std::string& problem) {
  return ScriptScanner(name, text).Read(calls, problem);
}

std::unique_ptr<V_ExchangeItemClass> RequestItem(const Call& call, std::string_view text, V_Error& error) {
  if (call.request.empty()) return std::make_unique<V_ExchangeItemClass>(L"request");
  std::unique_ptr<V_ExchangeItem> item(V_ExchangeText::ParseMember(L"request", call.request, error, text));
  // Tested while `item` still owns the object, so a value of another kind is freed on return and
  // the cast below is made only for an item class.
  if (!item || item->GetExchangeItemClass() == nullptr) return nullptr;
  return std::unique_ptr<V_ExchangeItemClass>(static_cast<V_ExchangeItemClass*>(item.release()));
}

std::optional<int> ParseServiceNumber(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  if (i >= text.size()) return std::nullopt;
  if (text[i] == '0' && i + 1 < text.size()) return std::nullopt;  // JSON has no leading zeros
  // Ten digits are enough for every int, and at most 9999999999 cannot overflow the long long
  // below.
  if (text.size() - i > 10) return std::nullopt;
  long long value = 0;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (!IsDigit(text[j])) return std::nullopt;
    value = value * 10 + (text[j] - '0');
  }
  if (negative) value = -value;
  // Compared after the sign is applied, because the range is not symmetric: -2147483648 is
  // accepted, 2147483648 is not.
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace orvan_host
