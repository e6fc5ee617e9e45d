#include "fnd/VError.h"

#include <vector>

#include "kernel/VKernel.h"

V_LStringW V_ErrorEntry::Display() const {
  if (kind == Kind::Text) return text;
  V_LStringW out = key;
  if (!params.empty()) {
    out += L"(";
    for (size_t i = 0; i < params.size(); ++i) {
      if (i > 0) out += L", ";
      out += params[i];
    }
    out += L")";
  }
  return out;
}

V_Error::~V_Error() = default;

void V_Error::Push(V_ErrorEntry entry) {
  if (m_echo) OutputDebugStringW((entry.Display() + L"\n").c_str());
  m_entries.push_back(std::move(entry));
  if (m_maxEntries > 0 && m_entries.size() > m_maxEntries) {
    m_entries.erase(m_entries.begin(),
                    m_entries.begin() + static_cast<std::ptrdiff_t>(m_entries.size() - m_maxEntries));
  }
}

void V_Error::AddTailErrKey(const V_LStringW& key) {
  V_ErrorEntry e;
  e.kind = V_ErrorEntry::Kind::Key;
  e.key = key;
  Push(std::move(e));
}

void V_Error::AddTailErrKey(const V_LStringW& key, const V_LStringW& p1) {
  V_ErrorEntry e;
  e.kind = V_ErrorEntry::Kind::Key;
  e.key = key;
  e.params = {p1};
  Push(std::move(e));
}

void V_Error::AddTailErrKey(const V_LStringW& key, const V_LStringW& p1, const V_LStringW& p2) {
  V_ErrorEntry e;
  e.kind = V_ErrorEntry::Kind::Key;
  e.key = key;
  e.params = {p1, p2};
  Push(std::move(e));
}

void V_Error::AddTailErrKey(const V_LStringW& key, const V_LStringW& p1, const V_LStringW& p2, const V_LStringW& p3) {
  V_ErrorEntry e;
  e.kind = V_ErrorEntry::Kind::Key;
  e.key = key;
  e.params = {p1, p2, p3};
  Push(std::move(e));
}

void V_Error::AddTailError(const V_LStringW& text, int code) {
  V_ErrorEntry e;
  e.text = text;
  e.code = code;
  Push(std::move(e));
}

void V_Error::AddHeadError(const V_LStringW& text, int code) {
  V_ErrorEntry e;
  e.text = text;
  e.code = code;
  m_entries.insert(m_entries.begin(), std::move(e));
}

void V_Error::AddHeadError(const V_Error& other) {
  const std::vector<V_ErrorEntry> copy = other.m_entries;  // other may be this error
  m_entries.insert(m_entries.begin(), copy.begin(), copy.end());
}

void V_Error::AddTailDetailError(const V_LStringW& text, int code) {
  V_ErrorEntry e;
  e.text = text;
  e.code = code;
  e.detail = true;
  Push(std::move(e));
}

void V_Error::AddTailDetailError(const V_Error& other) {
  const std::vector<V_ErrorEntry> copy = other.m_entries;  // other may be this error
  for (const auto& e : copy) Push(e);
}

void V_Error::AddEntry(const V_ErrorEntry& entry) { Push(entry); }

void V_Error::HandleErrors() {
  ++m_handleCount;
  if (!m_collect && m_hook) m_hook(*this);
}

V_Error& V_Error::MitSammelModus() {
  m_collect = true;
  return *this;
}

void V_Error::RemoveAll() { m_entries.clear(); }

V_LStringW V_Error::ToText() const {
  V_LStringW out;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (i > 0) out += L"\n";
    out += m_entries[i].Display();
  }
  return out;
}

namespace {

struct ThreadHandlers {
  std::vector<V_Error*> stack;
  V_Error fallback;
  ThreadHandlers() {
    fallback.SetMaxEntries(100);
    fallback.SetEchoToDebugOutput(true);
  }
};

ThreadHandlers& Handlers() {
  thread_local ThreadHandlers handlers;
  return handlers;
}

std::string Where(const char* file, int line) {
  return std::string(file ? file : "?") + " line " + std::to_string(line);
}

}  // namespace

V_ErrorHandlerCookie::V_ErrorHandlerCookie(V_Error* error) : m_pushed(error != nullptr) {
  if (m_pushed) Handlers().stack.push_back(error);
}

V_ErrorHandlerCookie::~V_ErrorHandlerCookie() {
  if (m_pushed) Handlers().stack.pop_back();
}

V_Error* VGetActiveErrorHandler() {
  ThreadHandlers& h = Handlers();
  return h.stack.empty() ? &h.fallback : h.stack.back();
}

V_Exception::~V_Exception() = default;
const char* V_Exception::what() const noexcept { return "V_Exception"; }

V_InfoException::V_InfoException(const char* sourceFile, int line, const V_Error& error)
    : m_sourceFile(sourceFile ? sourceFile : ""), m_line(line), m_error(error) {
  m_what = "V_InfoException at " + Where(sourceFile, line);
  if (!m_error.IsEmpty()) m_what += ": " + m_error.ToText().ToUtf8();
}

V_InfoException::~V_InfoException() = default;

void FND_ReportInfoException(V_Error& error, const V_InfoException& exception, const char* sourceFile,
                             int line) noexcept {
  try {
    error.AddTailDetailError(exception.GetError());
    const std::string where = "V_InfoException thrown at " + Where(exception.GetSourceFile(), exception.GetLine()) +
                              ", caught at " + Where(sourceFile, line);
    error.AddTailDetailError(V_LStringW::FromUtf8(where));
    OutputDebugStringW(V_LStringW::FromUtf8(where + "\n").c_str());
  } catch (...) {
  }
}

void FND_ReportUncaughtException(V_Error& error, const V_LStringW& text, const char* sourceFile, int line) noexcept {
  try {
    std::string message;
    if (std::exception_ptr current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& e) {
        message = e.what();
      } catch (...) {
        message = "unknown exception";
      }
    }
    error.AddTailDetailError(text);
    std::string where = "exception caught at " + Where(sourceFile, line);
    if (!message.empty()) where += ": " + message;
    error.AddTailDetailError(V_LStringW::FromUtf8(where));
    OutputDebugStringW(V_LStringW::FromUtf8(where + "\n").c_str());
  } catch (...) {
  }
}
