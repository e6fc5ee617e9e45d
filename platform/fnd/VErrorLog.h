// V_ErrorLog: the message log that controllers and evaluations fill and hand back as "errorlog".
//
// Entries keep their order and are of four kinds:
// - error entries, made by AddError from a V_Error: one entry per V_Error holding all its messages
//   (an empty V_Error adds nothing); the entry's text is the messages' display forms, one per line,
//   and its code the first message's code;
// - text entries (AddText), note entries (AddNote) and hint entries (AddHint): one text each.
// GetNbrOfErrors counts error entries only; IsEmpty and GetCount count every entry.
//
// Exchange form (ToExchangeItem): one item class "entry" (version 1) per entry, appended in order to
// the given sequence, holding String "kind" ("error", "text", "note" or "hint"), String "text" and
// Int32 "code"; an error entry also holds the sequence "messages" with one item class "message" per
// message of its V_Error: String "kind" ("text" or "key"), then for a text message String "text" and
// Int32 "code", for a key message String "key" and one String "param" per parameter, in order; and
// Bool "detail".
//
// ToFile(file, error, flags, append, timeStamp) writes every entry as one UTF-8 text line:
// - flags: kCreateFolders (64) creates the file's missing folders; other bits are ignored;
// - append: true appends to an existing file, false replaces its content;
// - timeStamp: true starts every line with the write's local date and time ("YYYY-MM-DD
//   HH:MM:SS.mmm ").
// Lines: a text entry is its text; the others start with "Error: " (or "Error <code>: "), "Note: "
// and "Hint: "; the messages of an error entry are joined by "; ". Line breaks and other control
// characters inside a text become blanks, so every entry is exactly one line.
// The file is never reached through a symbolic link: the file itself and its own folder are opened
// without following links (folders above it may be links); a created folder is opened the same way.
// Only a regular file is written. Any failure answers false and adds a text naming the path and the
// cause to the given error.
#pragma once

#include <vector>

#include "fnd/FndExport.h"
#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VFileName.h"
#include "fnd/VLStringW.h"

class FND_API V_ErrorLog : public IObject {
 public:
  static constexpr int kCreateFolders = 64;

  enum class Kind { Error, Text, Note, Hint };

  struct Entry {
    Kind kind = Kind::Text;
    V_LStringW text;
    int code = 0;
    std::vector<V_ErrorEntry> messages;  // error entries: every message of the V_Error, in order
  };

  V_ErrorLog() = default;
  V_ErrorLog(const V_ErrorLog&) = default;
  V_ErrorLog& operator=(const V_ErrorLog&) = default;
  ~V_ErrorLog() override;
  V_LStringW ClassName() const override { return L"V_ErrorLog"; }

  // False, and nothing added, for an empty error.
  bool AddError(const V_Error& error);
  void AddText(const V_LStringW& text, int code = 0);
  void AddNote(const V_LStringW& text, int code = 0);
  void AddHint(const V_LStringW& text, int code = 0);

  bool IsEmpty() const { return m_entries.empty(); }
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  int GetNbrOfErrors() const;
  // The entry at index, or null when out of range.
  const Entry* GetAt(int index) const;
  const std::vector<Entry>& Entries() const { return m_entries; }
  void RemoveAll() { m_entries.clear(); }

  // The name of a kind in the exchange form: "error", "text", "note", "hint".
  static const wchar_t* KindName(Kind kind);

  bool ToExchangeItem(V_ExchangeItemSequence& into, V_ExchangeContainerInfo* info) const;
  bool ToFile(const V_FileName& file, V_Error& error, int flags, bool append, bool timeStamp) const;

 private:
  void Push(Kind kind, const V_LStringW& text, int code);

  std::vector<Entry> m_entries;
};
