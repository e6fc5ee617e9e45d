#include "fnd/VReport.h"

#include <cwctype>
#include <string>

void V_Report::AddFormat(int format, bool on) {
  Item item;
  item.kind = Item::Kind::Format;
  item.format = format;
  item.on = on;
  m_items.push_back(std::move(item));
}

void V_Report::AddString(const V_LStringW& text) {
  Item item;
  item.text = text;
  m_items.push_back(std::move(item));
}

V_LStringW V_Report::GetText() const {
  std::wstring out;
  for (const Item& item : m_items) {
    if (item.kind == Item::Kind::String) {
      out += item.text.view();
    } else if (item.format == kCodeFormat) {
      if (item.on && !out.empty() && !std::iswspace(static_cast<wint_t>(out.back()))) out += L' ';
      out += L'`';
    }
  }
  return V_LStringW(std::move(out));
}
