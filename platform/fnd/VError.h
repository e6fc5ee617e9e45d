// V_Error: the collector of error texts and keys passed with every service.
//
// Entries keep their order and can be enumerated (kind, key, parameters, text, code, detail flag).
// A key entry carries a message key and up to three parameters; the text of the current language
// is made from it later, by whoever shows the error. HandleErrors hands the collected entries to the
// error's handling: it counts the call and, unless the error is in collect mode, calls the handler
// hook when one is set; entries are always kept.
//
// The active error handler (VGetActiveErrorHandler) is the error of the innermost living
// V_ErrorHandlerCookie of the calling thread, or, with none, that thread's default error, which keeps
// its last 100 entries and copies each to the debugger output. It is never null.
//
// Exchange form (ToExchangeItem, FromExchangeItem; the business server's "error" item): a sequence
// with one item class "message" per entry, in order, holding String "kind" ("text" or "key"), then
// for a text entry String "text" and Int32 "code", for a key entry String "key" and one String "param"
// per parameter (at most three), and last Bool "detail". V_ErrorLog writes the messages of its error
// entries the same way.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "fnd/FndExport.h"
#include "fnd/VLStringW.h"

class V_ExchangeItem;
class V_ExchangeItemClass;
class V_ExchangeItemSequence;

struct FND_API V_ErrorEntry {
  enum class Kind { Text, Key };

  Kind kind = Kind::Text;
  V_LStringW key;                  // Key entries
  std::vector<V_LStringW> params;  // Key entries: 0 to 3 parameters
  V_LStringW text;                 // Text entries
  int code = 0;                    // Text entries: the kind number the caller gave
  bool detail = false;             // added as a detail

  // "text", or "KEY" / "KEY(p1, p2)" for a key entry.
  V_LStringW Display() const;
  friend bool operator==(const V_ErrorEntry&, const V_ErrorEntry&) = default;
};

class FND_API V_Error {
 public:
  using HandlerHook = std::function<void(const V_Error&)>;

  V_Error() = default;
  V_Error(const V_Error&) = default;
  V_Error& operator=(const V_Error&) = default;
  V_Error(V_Error&&) = default;
  V_Error& operator=(V_Error&&) = default;
  virtual ~V_Error();

  void AddTailErrKey(const V_LStringW& key);
  void AddTailErrKey(const V_LStringW& key, const V_LStringW& p1);
  void AddTailErrKey(const V_LStringW& key, const V_LStringW& p1, const V_LStringW& p2);
  void AddTailErrKey(const V_LStringW& key, const V_LStringW& p1, const V_LStringW& p2, const V_LStringW& p3);
  void AddTailError(const V_LStringW& text, int code = 0);
  void AddHeadError(const V_LStringW& text, int code = 0);
  void AddHeadError(const V_Error& other);  // other's entries, in their order, before this one's
  void AddTailDetailError(const V_LStringW& text, int code = 0);
  void AddTailDetailError(const V_Error& other);  // appends other's entries as they are
  void AddEntry(const V_ErrorEntry& entry);

  void HandleErrors();
  // Switches this error into collect mode and answers it.
  V_Error& MitSammelModus();
  void SetSammelModus(bool on) { m_collect = on; }
  bool IsSammelModus() const { return m_collect; }
  void SetHandlerHook(HandlerHook hook) { m_hook = std::move(hook); }

  bool IsEmpty() const { return m_entries.empty(); }
  std::size_t GetCount() const { return m_entries.size(); }
  const V_ErrorEntry& GetEntry(std::size_t index) const { return m_entries.at(index); }
  const std::vector<V_ErrorEntry>& Entries() const { return m_entries; }
  int GetHandleCount() const { return m_handleCount; }
  void RemoveAll();
  // Every entry's display form, one per line.
  V_LStringW ToText() const;

  // Appends one item class "message" per entry to `into` (the exchange form above).
  void ToExchangeItem(V_ExchangeItemSequence& into) const;
  // Appends the entries an exchange form holds. Elements that are no item class, or whose "kind" is
  // neither "text" nor "key", are skipped; missing values read as empty (code 0, detail false),
  // parameters beyond the third are dropped. False when `item` is no sequence or an element was skipped.
  bool FromExchangeItem(const V_ExchangeItem& item);
  // The item class "message" of one entry; the caller owns it.
  static V_ExchangeItemClass* EntryToExchangeItem(const V_ErrorEntry& entry);

  // Keeps at most this many entries, dropping the oldest (0: no limit).
  void SetMaxEntries(std::size_t max) { m_maxEntries = max; }
  // Copies every entry added from now on to the debugger output.
  void SetEchoToDebugOutput(bool on) { m_echo = on; }

 private:
  void Push(V_ErrorEntry entry);

  std::vector<V_ErrorEntry> m_entries;
  bool m_collect = false;
  int m_handleCount = 0;
  std::size_t m_maxEntries = 0;
  bool m_echo = false;
  HandlerHook m_hook;
};

// While it lives, `error` is the calling thread's active error handler. Cookies nest; the
// destructor restores the handler that was active before. A null error leaves the handler as is.
class FND_API V_ErrorHandlerCookie {
 public:
  explicit V_ErrorHandlerCookie(V_Error* error);
  ~V_ErrorHandlerCookie();
  V_ErrorHandlerCookie(const V_ErrorHandlerCookie&) = delete;
  V_ErrorHandlerCookie& operator=(const V_ErrorHandlerCookie&) = delete;

 private:
  bool m_pushed;
};

FND_API V_Error* VGetActiveErrorHandler();

// The system's exceptions.
class FND_API V_Exception : public std::exception {
 public:
  V_Exception() = default;
  ~V_Exception() override;
  const char* what() const noexcept override;
};

class FND_API V_InfoException : public V_Exception {
 public:
  V_InfoException(const char* sourceFile, int line, const V_Error& error);
  ~V_InfoException() override;

  const char* GetSourceFile() const { return m_sourceFile.c_str(); }
  int GetLine() const { return m_line; }
  const V_Error& GetError() const { return m_error; }
  const char* what() const noexcept override { return m_what.c_str(); }

 private:
  std::string m_sourceFile;
  int m_line;
  V_Error m_error;
  std::string m_what;
};

// Report a caught exception into `error`: the exception's own entries (for a V_InfoException) or
// the text and the exception's message (for another one), then a detail entry naming where it was
// caught and, for a V_InfoException, where it was thrown. Both also write one line to the debugger
// output. Neither throws.
FND_API void FND_ReportInfoException(V_Error& error, const V_InfoException& exception, const char* sourceFile,
                                     int line) noexcept;
// Call it inside a catch block: the exception being handled, when it is a std::exception, gives its
// message.
FND_API void FND_ReportUncaughtException(V_Error& error, const V_LStringW& text, const char* sourceFile,
                                         int line) noexcept;
