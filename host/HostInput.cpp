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
  text.reserve(expected + 1);  // a regular file's size: read into place without regrowing
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      problem = shown + ": cannot be read: " + std::strerror(errno);
      return false;
    }
    if (got == 0) return true;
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
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

unsigned HexValue(std::string_view four) {
  unsigned value = 0;
  for (char c : four) {
    value <<= 4;
    value |= IsDigit(c) ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
  }
  return value;
}

// The length of the well-formed UTF-8 character at the start of `s`, or 0.
std::size_t Utf8Length(std::string_view s) {
  const auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
  const unsigned lead = byte(0);
  const auto follows = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    return follows(1, low, high) && follows(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    return follows(1, low, high) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// Reads the outer layer of a script byte by byte: the array, the calls and their members. Each
// request's content goes to the exchange text reader, which reads just that value and says where
// it ends. A NUL byte ends the text for that reader; this scanner refuses it where it stands.
class ScriptScanner {
 public:
  ScriptScanner(const std::string& name, std::string_view text)
      : m_name(name), m_text(text), m_beforeNul(text.substr(0, FirstNul(text))) {}

  bool Read(std::vector<Call>& calls, std::string& problem) {
    const bool ok = ReadCalls(calls);
    if (!ok) problem = std::move(m_problem);
    return ok;
  }

 private:
  static std::size_t FirstNul(std::string_view text) {
    const void* nul = std::memchr(text.data(), '\0', text.size());
    return nul == nullptr ? text.size() : static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
  }

  bool AtEnd() const { return m_pos >= m_text.size(); }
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
      SkipBlanks();
      return true;
    }
    closed = Take(close);
    return false;
  }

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
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
    SkipBlanks();
    if (!Take('[')) return Expected("a JSON array of calls");
    SkipBlanks();
    bool closed = Take(']');
    while (!closed) {
      Call call;
      if (!ReadCall(calls.size(), call)) return false;
      calls.push_back(call);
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
        if (!ScanString(nullptr)) return false;
      } else {
        return Fail(value, "unknown member \"" + V_ExchangeText::Excerpt(key) +
                               "\" (a call has \"service\", \"request\", \"comment\")");
      }
      if (!Next('}', closed) && !closed) return Expected("',' or '}' after a member of a call");
    }
    if (!hasService) return Fail(start, "call " + std::to_string(index) + " has no \"service\"");
    return true;
  }

  bool ReadService(int& service) {
    const std::size_t start = m_pos;
    if (Peek() == '-') ++m_pos;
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
    const std::string_view rest = m_beforeNul.substr(std::min(start, m_beforeNul.size()));
    std::unique_ptr<V_ExchangeItem> item(V_ExchangeText::ParseLeadingMember(L"request", rest, length, error, m_text));
    if (!item) {
      m_problem = m_name + ": " + (error.IsEmpty() ? std::string("malformed request") : error.GetEntry(0).Display().ToUtf8());
      return false;
    }
    if (item->GetExchangeItemClass() == nullptr) return Fail(start, "\"request\" must be an object (an item)");
    request = m_text.substr(start, length);
    m_pos = start + length;
    return true;
  }

  // A JSON string at the read position; its decoded text into `decoded` when given.
  bool ScanString(std::string* decoded) {
    const std::size_t start = m_pos;
    ++m_pos;  // the opening quote
    for (;;) {
      if (AtEnd()) {
        return Fail(start, "the string that starts here is not closed: " +
                               V_ExchangeText::Excerpt(m_text.substr(start)));
      }
      const char c = m_text[m_pos];
      if (c == '"') {
        ++m_pos;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) {
        return Fail(m_pos, c == '\0' ? "expected the string to go on, not a NUL byte"
                                     : "a control character in a string must be written as an escape");
      }
      if (c == '\\') {
        if (!ScanEscape(decoded)) return false;
        continue;
      }
      const std::size_t length = Utf8Length(m_text.substr(m_pos));
      if (length == 0) return Fail(m_pos, "invalid UTF-8 in a string");
      if (decoded != nullptr) decoded->append(m_text.substr(m_pos, length));
      m_pos += length;
    }
  }

  bool ScanEscape(std::string* decoded) {
    const std::size_t at = m_pos;
    const char e = m_pos + 1 < m_text.size() ? m_text[m_pos + 1] : '\0';
    const char* simple = std::strchr("\"\\/bfnrt", e);
    if (e != '\0' && simple != nullptr) {
      static const char kDecoded[] = "\"\\/\b\f\n\r\t";
      if (decoded != nullptr) *decoded += kDecoded[simple - "\"\\/bfnrt"];
      m_pos += 2;
      return true;
    }
    if (e != 'u') return Fail(at, "invalid escape in a string");
    unsigned code = 0;
    if (!ReadHex4(m_pos + 2, code)) return Fail(at, "expected four hex digits after \\u");
    m_pos += 6;
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail(at, "a low surrogate escape without a high one before it");
    if (code >= 0xD800 && code <= 0xDBFF) {
      unsigned low = 0;
      if (m_text.substr(m_pos, 2) != "\\u" || !ReadHex4(m_pos + 2, low) || low < 0xDC00 || low > 0xDFFF) {
        return Fail(at, "a high surrogate escape must be followed by a low one");
      }
      m_pos += 6;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (decoded != nullptr) {
      const wchar_t character = static_cast<wchar_t>(code);
      *decoded += V_LStringW(&character, 1).ToUtf8();
    }
    return true;
  }

  bool ReadHex4(std::size_t at, unsigned& code) const {
    if (at + 4 > m_text.size()) return false;
    const std::string_view four = m_text.substr(at, 4);
    for (char c : four) {
      if (!IsHex(c)) return false;
    }
    code = HexValue(four);
    return true;
  }

  const std::string& m_name;
  std::string_view m_text;
  std::string_view m_beforeNul;  // what the exchange text reader may be given
  std::size_t m_pos = 0;
  std::string m_problem;
};

}  // namespace

bool ReadInputFile(const std::string& path, std::string& text, std::string& problem) {
  if (path == "-") return ReadDescriptor(STDIN_FILENO, 0, text, problem, "<stdin>");
  struct stat info {};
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
  if (!item || item->GetExchangeItemClass() == nullptr) return nullptr;
  return std::unique_ptr<V_ExchangeItemClass>(static_cast<V_ExchangeItemClass*>(item.release()));
}

std::optional<int> ParseServiceNumber(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  if (i >= text.size()) return std::nullopt;
  if (text[i] == '0' && i + 1 < text.size()) return std::nullopt;  // JSON has no leading zeros
  if (text.size() - i > 10) return std::nullopt;
  long long value = 0;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (!IsDigit(text[j])) return std::nullopt;
    value = value * 10 + (text[j] - '0');
  }
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace orvan_host
