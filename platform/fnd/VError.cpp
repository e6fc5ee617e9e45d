/*
 * Collects messages as an ordered list of entries, each either a key with parameters or a text
 * with a code, and renders them as plain text or as exchange items that can be read back. Tail
 * additions pass through Push, which echoes them and applies the size limit. Each thread keeps a
 * stack of active error handlers: a V_ErrorHandlerCookie puts one on top for its own lifetime, and
 * VGetActiveErrorHandler answers the top or the thread's fallback. The FND_Report functions turn
 * exceptions into entries and let none escape.
 */
#include "fnd/VError.h"

#include <vector>

#include "fnd/VExchange.h"
#include "kernel/VKernel.h"

// A text entry shows its text alone, without the code. A key entry shows the key and its
// parameters, for example "K(a, b)"; no message text is looked up here.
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
  // Must come before the push, which moves the entry's contents away.
  if (m_echo) OutputDebugStringW((entry.Display() + L"\n").c_str());
  m_entries.push_back(std::move(entry));
  // A limit of 0 means no limit. Otherwise the oldest entries go first: with a limit of 100, the
  // 101st entry pushes out the first.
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
  // Bypasses Push, so the entry is neither echoed nor counted against the limit at this point;
  // trimming from the front would remove the very entry just added.
  m_entries.insert(m_entries.begin(), std::move(e));
}

void V_Error::AddHeadError(const V_Error& other) {
  const std::vector<V_ErrorEntry> copy = other.m_entries;  // other may be this error
  // Inserted as one block, so the entries keep their own order in front of the existing ones.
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
  // Push may grow or trim m_entries, which would invalidate a loop running over that same list.
  const std::vector<V_ErrorEntry> copy = other.m_entries;  // other may be this error
  for (const auto& e : copy) Push(e);
}

void V_Error::AddEntry(const V_ErrorEntry& entry) { Push(entry); }

void V_Error::HandleErrors() {
  // Counts calls in collecting mode too, where the hook is not called.
  ++m_handleCount;
  if (!m_collect && m_hook) m_hook(*this);
}

V_Error& V_Error::MitSammelModus() {
  m_collect = true;
  return *this;
}

// Removes the entries only; the handle count, the collecting mode and the hook stay as they are.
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

// The handlers on the stack are not owned. The fallback lives as long as its thread, so its limit
// keeps it from growing without end.
struct ThreadHandlers {
  std::vector<V_Error*> stack;
  V_Error fallback;
  ThreadHandlers() {
    fallback.SetMaxEntries(100);
    fallback.SetEchoToDebugOutput(true);
  }
};

ThreadHandlers& Handlers() {
  // One set per thread, made at the thread's first use, so no lock is needed.
  thread_local ThreadHandlers handlers;
  return handlers;
}

std::string Where(const char* file, int line) {
  return std::string(file ? file : "?") + " line " + std::to_string(line);
}

}  // namespace

// A null error pushes nothing, and m_pushed makes the destructor leave the stack alone in that
// case. The error has to outlive the cookie.
V_ErrorHandlerCookie::V_ErrorHandlerCookie(V_Error* error) : m_pushed(error != nullptr) {
  if (m_pushed) Handlers().stack.push_back(error);
}

V_ErrorHandlerCookie::~V_ErrorHandlerCookie() {
  // Removes whatever is on top, so cookies must end in the reverse order of their making and on
  // the thread that made them.
  if (m_pushed) Handlers().stack.pop_back();
}

// Never answers null. The fallback belongs to the calling thread and must not be used after that
// thread ends.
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

// Adds the exception's own entries first, then one entry with the places of throw and catch.
// Everything is swallowed in the end, because an exception leaving a noexcept function, such as a
// failed allocation, would terminate the program.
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

// Call it while the exception is being handled, inside the catch block. Elsewhere there is no
// current exception, and only the text and the place are recorded.
void FND_ReportUncaughtException(V_Error& error, const V_LStringW& text, const char* sourceFile, int line) noexcept {
  try {
    std::string message;
    if (std::exception_ptr current = std::current_exception()) {
      try {
        // An exception_ptr gives no direct access to its object, so it is thrown again to reach
        // what().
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

// --- exchange form -----------------------------------------------------------

V_ExchangeItemClass* V_Error::EntryToExchangeItem(const V_ErrorEntry& entry) {
  auto* message = new V_ExchangeItemClass(L"message");
  if (entry.kind == V_ErrorEntry::Kind::Key) {
    message->AddValue(L"kind", X_String(L"key"));
    message->AddValue(L"key", X_String(entry.key));
    // Writes one child per parameter, all with the same name; their order alone tells which is
    // which.
    for (const V_LStringW& p : entry.params) message->AddValue(L"param", X_String(p));
  } else {
    message->AddValue(L"kind", X_String(L"text"));
    message->AddValue(L"text", X_String(entry.text));
    message->AddValue(L"code", X_Int32(entry.code));
  }
  message->AddValue(L"detail", X_Bool(entry.detail));
  return message;
}

void V_Error::ToExchangeItem(V_ExchangeItemSequence& into) const {
  for (const V_ErrorEntry& entry : m_entries) into.AddItem(EntryToExchangeItem(entry));
}

// Reads what ToExchangeItem writes and adds it to the entries already held. An entry of unknown
// kind is skipped and the rest still read, so false can also mean that only a part was taken over.
bool V_Error::FromExchangeItem(const V_ExchangeItem& item) {
  const V_ExchangeItemSequence* sequence = item.GetExchangeItemSequence();
  if (sequence == nullptr) return false;
  bool whole = true;
  for (int i = 0; i < sequence->GetCount(); ++i) {
    const V_ExchangeItemClass* message = sequence->GetItemClassByIdx(i);
    const V_ExchangeValue* kind = message != nullptr ? message->GetItemValue(L"kind") : nullptr;
    // A missing message or kind gives an empty name and falls to the last branch, so the branches
    // that use message never see null.
    const V_LStringW kindName = kind != nullptr ? kind->GetStringValue() : V_LStringW();
    V_ErrorEntry entry;
    if (kindName == L"key") {
      entry.kind = V_ErrorEntry::Kind::Key;
      if (const V_ExchangeValue* key = message->GetItemValue(L"key")) entry.key = key->GetStringValue();
      // Takes at most three parameters, as many as the longest AddTailErrKey accepts; further ones
      // are ignored and don't change the answer.
      for (int k = 0; k < message->GetCount() && entry.params.size() < 3; ++k) {
        const V_ExchangeItem* child = message->GetAt(k);
        const V_ExchangeValue* value = child->GetExchangeValue();
        if (value != nullptr && child->GetName() == L"param") entry.params.push_back(value->GetStringValue());
      }
    } else if (kindName == L"text") {
      if (const V_ExchangeValue* text = message->GetItemValue(L"text")) entry.text = text->GetStringValue();
      if (const V_ExchangeValue* code = message->GetItemValue(L"code")) entry.code = code->GetInt32Value();
    } else {
      whole = false;
      continue;
    }
    if (const V_ExchangeValue* detail = message->GetItemValue(L"detail")) entry.detail = detail->GetBoolValue();
    // Goes through Push, so entries read back are echoed and limited like new ones.
    Push(std::move(entry));
  }
  return whole;
}
