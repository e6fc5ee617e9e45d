// V_Report: a report collected from pieces, for example the singleton manager's list of living
// singletons.
//
// A report is an ordered list of items: strings (AddString, AddNewLine) and format switches
// (AddFormat(format, on)). Format switches are kept as they come. Format 12 (kCodeFormat) marks
// "code": names and values of the program, such as a class name or an address. GetText renders
// the report as plain text: strings as they are, a code span between backquotes (a blank is put
// before an opening one that would touch the text before it); other formats leave no mark.
#pragma once

#include <vector>

#include "fnd/FndExport.h"
#include "fnd/VLStringW.h"

class FND_API V_Report {
 public:
  static constexpr int kCodeFormat = 12;

  struct Item {
    enum class Kind { String, Format };
    Kind kind = Kind::String;
    V_LStringW text;  // strings
    int format = 0;   // format switches
    bool on = false;  // format switches
  };

  V_Report() = default;

  void AddFormat(int format, bool on);
  void AddString(const V_LStringW& text);
  void AddNewLine() { AddString(L"\n"); }

  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  const std::vector<Item>& Items() const { return m_items; }
  void RemoveAll() { m_items.clear(); }

  V_LStringW GetText() const;

 private:
  std::vector<Item> m_items;
};
