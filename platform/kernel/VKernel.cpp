#include "kernel/VKernel.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

std::mutex g_debugMutex;
int g_captureDepth = 0;
std::vector<std::wstring> g_captured;  // guarded by g_debugMutex

bool DebugToStderr() {
  static const bool on = [] {
    const char* v = std::getenv("ORVAN_DEBUG");
    return v != nullptr && *v != '\0' && std::string(v) != "0";
  }();
  return on;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::wstring Trim(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::iswspace(static_cast<wint_t>(s[b]))) ++b;
  while (e > b && std::iswspace(static_cast<wint_t>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool EqualNoCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
  }
  return true;
}

// Looks the key up; answers false when the file, the section or the key is missing.
bool LookUpProfile(const wchar_t* section, const wchar_t* key, const wchar_t* fileName, std::wstring& value) {
  if (section == nullptr || key == nullptr || fileName == nullptr) return false;
  std::ifstream in(KernelToUtf8(fileName), std::ios::binary);
  if (!in) return false;
  const std::wstring wantSection = Trim(section);
  const std::wstring wantKey = Trim(key);
  bool inSection = false;
  std::string raw;
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.size() >= 3 && static_cast<unsigned char>(raw[0]) == 0xEF && static_cast<unsigned char>(raw[1]) == 0xBB &&
        static_cast<unsigned char>(raw[2]) == 0xBF) {
      raw.erase(0, 3);
    }
    const std::wstring line = Trim(KernelFromUtf8(raw));
    if (line.empty() || line[0] == L';' || line[0] == L'#') continue;
    if (line.front() == L'[') {
      const size_t close = line.find(L']');
      inSection = close != std::wstring::npos && EqualNoCase(Trim(line.substr(1, close - 1)), wantSection);
      continue;
    }
    if (!inSection) continue;
    const size_t eq = line.find(L'=');
    if (eq == std::wstring::npos) continue;
    if (EqualNoCase(Trim(line.substr(0, eq)), wantKey)) {
      value = Trim(line.substr(eq + 1));
      return true;
    }
  }
  return false;
}

}  // namespace

std::string KernelToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) AppendUtf8(out, static_cast<char32_t>(wc));
  return out;
}

std::wstring KernelFromUtf8(const std::string& text) {
  std::wstring out(text.size(), L'\0');
  out.resize(KernelDecodeUtf8(text, out.data()));
  return out;
}

std::size_t KernelDecodeUtf8(std::string_view text, wchar_t* out) {
  wchar_t* w = out;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      *w++ = static_cast<wchar_t>(c);
      ++i;
      continue;
    }
    char32_t cp = 0;
    size_t len = 0;
    if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      len = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      len = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      len = 4;
    } else {
      *w++ = L'\xFFFD';
      ++i;
      continue;
    }
    // Cut at the end: only the lead byte is dropped, so whatever follows it is still read.
    if (i + len > n) {
      *w++ = L'\xFFFD';
      ++i;
      continue;
    }
    bool ok = true;
    for (size_t k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      *w++ = L'\xFFFD';
      i += ok ? len : 1;
      continue;
    }
    *w++ = static_cast<wchar_t>(cp);
    i += len;
  }
  return static_cast<size_t>(w - out);
}

void OutputDebugStringW(const wchar_t* text) {
  if (text == nullptr) return;
  std::lock_guard<std::mutex> lock(g_debugMutex);
  if (g_captureDepth > 0) g_captured.emplace_back(text);
  if (DebugToStderr()) {
    const std::string utf8 = KernelToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
  }
}

V_DebugOutputCapture::V_DebugOutputCapture() {
  std::lock_guard<std::mutex> lock(g_debugMutex);
  if (g_captureDepth++ == 0) g_captured.clear();
  m_start = g_captured.size();
}

V_DebugOutputCapture::~V_DebugOutputCapture() {
  std::lock_guard<std::mutex> lock(g_debugMutex);
  if (--g_captureDepth == 0) g_captured.clear();
}

std::vector<std::wstring> V_DebugOutputCapture::Texts() const {
  std::lock_guard<std::mutex> lock(g_debugMutex);
  return std::vector<std::wstring>(g_captured.begin() + static_cast<std::ptrdiff_t>(m_start), g_captured.end());
}

std::wstring V_DebugOutputCapture::Joined() const {
  std::wstring all;
  for (const auto& t : Texts()) all += t;
  return all;
}

int GetPrivateProfileIntW(const wchar_t* section, const wchar_t* key, int defaultValue, const wchar_t* fileName) {
  std::wstring value;
  if (!LookUpProfile(section, key, fileName, value)) return defaultValue;
  // As the Windows call does: the leading decimal digits (with an optional sign); none gives 0.
  long long result = 0;
  size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == L'-' || value[i] == L'+')) negative = value[i++] == L'-';
  while (i < value.size() && value[i] >= L'0' && value[i] <= L'9') {
    result = result * 10 + (value[i] - L'0');
    if (result > 0x7FFFFFFFLL) {
      result = 0x7FFFFFFFLL;
      break;
    }
    ++i;
  }
  return static_cast<int>(negative ? -result : result);
}

std::wstring GetPrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue,
                                      const wchar_t* fileName) {
  std::wstring value;
  if (LookUpProfile(section, key, fileName, value)) return value;
  return defaultValue != nullptr ? std::wstring(defaultValue) : std::wstring();
}

std::uint32_t GetCurrentProcessId() { return static_cast<std::uint32_t>(::getpid()); }

namespace {

// The fields of /proc/<pid>/stat after the command name: state first. Empty when there is none.
std::string ProcessStatTail(long long pid) {
  if (pid <= 0 || pid > 0x7FFFFFFFLL) return std::string();
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return std::string();
  std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = content.rfind(')');
  if (close == std::string::npos || close + 2 >= content.size()) return std::string();
  return content.substr(close + 2);
}

}  // namespace

bool IsProcessRunning(long long pid) {
  if (pid <= 0 || pid > 0x7FFFFFFFLL) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  // A zombie has ended; only its entry is left.
  const std::string tail = ProcessStatTail(pid);
  if (!tail.empty() && (tail[0] == 'Z' || tail[0] == 'X')) return false;
  return true;
}

std::int64_t GetProcessStartTime(long long pid) {
  const std::string tail = ProcessStatTail(pid);
  if (tail.empty()) return -1;
  // The start time is field 22 of the line; the tail begins with field 3 (the state).
  size_t at = 0;
  for (int field = 3; field < 22; ++field) {
    at = tail.find(' ', at);
    if (at == std::string::npos) return -1;
    ++at;
  }
  char* end = nullptr;
  const long long value = std::strtoll(tail.c_str() + at, &end, 10);
  if (end == tail.c_str() + at || value < 0) return -1;
  return value;
}

bool IsProcessRunning(long long pid, std::int64_t startTime) {
  if (!IsProcessRunning(pid)) return false;
  const std::int64_t started = GetProcessStartTime(pid);
  // Without /proc the start can't be told; the id test alone decides then.
  if (started < 0) return ProcessStatTail(pid).empty();
  return started == startTime;
}

std::wstring GetBootId() {
  static const std::wstring id = [] {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string text;
    if (file) std::getline(file, text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return KernelFromUtf8(text);
  }();
  return id;
}

std::wstring GetHostName() {
  char buffer[256] = {};
  if (::gethostname(buffer, sizeof(buffer) - 1) != 0) return L"localhost";
  return KernelFromUtf8(buffer);
}

void Sleep(std::uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
