#include "fnd/VLStringW.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <cwctype>

#include "kernel/VKernel.h"

wchar_t V_LStringW::GetAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_text.size()) return L'\0';
  return m_text[static_cast<size_t>(index)];
}

int V_LStringW::Compare(const V_LStringW& other) const {
  const int c = m_text.compare(other.m_text);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int V_LStringW::CompareNoCase(const V_LStringW& other) const {
  const size_t n = std::min(m_text.size(), other.m_text.size());
  for (size_t i = 0; i < n; ++i) {
    const wint_t a = std::towlower(static_cast<wint_t>(m_text[i]));
    const wint_t b = std::towlower(static_cast<wint_t>(other.m_text[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  if (m_text.size() == other.m_text.size()) return 0;
  return m_text.size() < other.m_text.size() ? -1 : 1;
}

V_LStringW& V_LStringW::MakeLower() {
  for (auto& c : m_text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return *this;
}

V_LStringW& V_LStringW::MakeUpper() {
  for (auto& c : m_text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return *this;
}

V_LStringW& V_LStringW::AddLeft(const V_LStringW& text) {
  m_text.insert(0, text.m_text);
  return *this;
}

V_LStringW& V_LStringW::Append(const V_LStringW& text) {
  m_text += text.m_text;
  return *this;
}

int V_LStringW::Find(const V_LStringW& text, int start) const {
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) > m_text.size()) return -1;
  const size_t pos = m_text.find(text.m_text, static_cast<size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int V_LStringW::Find(wchar_t c, int start) const {
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) >= m_text.size()) return -1;
  const size_t pos = m_text.find(c, static_cast<size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

V_LStringW V_LStringW::Mid(int start) const {
  if (start <= 0) return *this;
  if (static_cast<size_t>(start) >= m_text.size()) return V_LStringW();
  return V_LStringW(m_text.substr(static_cast<size_t>(start)));
}

V_LStringW V_LStringW::Mid(int start, int count) const {
  if (start < 0) start = 0;
  if (count <= 0 || static_cast<size_t>(start) >= m_text.size()) return V_LStringW();
  return V_LStringW(m_text.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

V_LStringW V_LStringW::Left(int count) const {
  if (count <= 0) return V_LStringW();
  return V_LStringW(m_text.substr(0, static_cast<size_t>(count)));
}

V_LStringW V_LStringW::Right(int count) const {
  if (count <= 0) return V_LStringW();
  if (static_cast<size_t>(count) >= m_text.size()) return *this;
  return V_LStringW(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

int V_LStringW::Replace(const V_LStringW& from, const V_LStringW& to) {
  if (from.m_text.empty()) return 0;
  int count = 0;
  std::wstring out;
  size_t pos = 0;
  for (;;) {
    const size_t hit = m_text.find(from.m_text, pos);
    if (hit == std::wstring::npos) break;
    out.append(m_text, pos, hit - pos);
    out += to.m_text;
    pos = hit + from.m_text.size();
    ++count;
  }
  if (count == 0) return 0;
  out.append(m_text, pos, std::wstring::npos);
  m_text.swap(out);
  return count;
}

int V_LStringW::Replace(wchar_t from, wchar_t to) {
  int count = 0;
  for (auto& c : m_text) {
    if (c == from) {
      c = to;
      ++count;
    }
  }
  return count;
}

V_LStringW& V_LStringW::TrimLeft() {
  size_t b = 0;
  while (b < m_text.size() && std::iswspace(static_cast<wint_t>(m_text[b]))) ++b;
  m_text.erase(0, b);
  return *this;
}

V_LStringW& V_LStringW::TrimRight() {
  size_t e = m_text.size();
  while (e > 0 && std::iswspace(static_cast<wint_t>(m_text[e - 1]))) --e;
  m_text.erase(e);
  return *this;
}

V_LStringW& V_LStringW::Trim() { return TrimRight().TrimLeft(); }

V_LStringW& V_LStringW::Format(int maxLength, const wchar_t* format, ...) {
  if (maxLength < 0 || format == nullptr) {
    m_text.clear();
    return *this;
  }
  std::vector<wchar_t> buffer(static_cast<size_t>(maxLength) + 1, L'\0');
  va_list args;
  va_start(args, format);
  const int written = std::vswprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  // vswprintf fails when the text doesn't fit; the buffer then holds what fitted, cut at maxLength.
  (void)written;
  buffer[static_cast<size_t>(maxLength)] = L'\0';
  m_text = buffer.data();
  return *this;
}

void V_LStringW::SetInt(long long value) { m_text = std::to_wstring(value); }

void V_LStringW::SetReal(double value, int decimals, bool fixed) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (!std::isfinite(value)) {
    m_text = std::isnan(value) ? L"nan" : (value > 0 ? L"inf" : L"-inf");
    return;
  }
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s(buf);
  if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos)) s.erase(0, 1);
  if (!fixed && s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  m_text.assign(s.begin(), s.end());
}

std::string V_LStringW::ToUtf8() const { return KernelToUtf8(m_text); }

V_LStringW V_LStringW::FromUtf8(std::string_view utf8) { return V_LStringW(KernelFromUtf8(std::string(utf8))); }

std::vector<std::uint8_t> V_LStringW::ToUtf16LE() const {
  std::vector<std::uint8_t> out;
  out.reserve(m_text.size() * 2);
  auto unit = [&out](std::uint32_t u) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
  };
  for (wchar_t wc : m_text) {
    std::uint32_t c = static_cast<std::uint32_t>(wc);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c >= 0x10000) {
      c -= 0x10000;
      unit(0xD800 + (c >> 10));
      unit(0xDC00 + (c & 0x3FF));
    } else {
      unit(c);
    }
  }
  return out;
}

V_LStringW V_LStringW::FromUtf16LE(const std::uint8_t* data, std::size_t byteCount) {
  std::wstring out;
  if (data == nullptr) return V_LStringW();
  const size_t units = byteCount / 2;
  for (size_t i = 0; i < units; ++i) {
    std::uint32_t u = data[2 * i] | (static_cast<std::uint32_t>(data[2 * i + 1]) << 8);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      const std::uint32_t lo = data[2 * i + 2] | (static_cast<std::uint32_t>(data[2 * i + 3]) << 8);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        ++i;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
    out += static_cast<wchar_t>(u);
  }
  return V_LStringW(std::move(out));
}

V_LStringW MakeString(const wchar_t* text) { return V_LStringW(text); }
V_LStringW MakeString(int value) { return V_LStringW(std::to_wstring(value)); }
V_LStringW MakeString(long long value) { return V_LStringW(std::to_wstring(value)); }
V_LStringW MakeString(double value, int decimals, bool fixed) {
  V_LStringW s;
  s.SetReal(value, decimals, fixed);
  return s;
}

V_LStringW V_HexEncoder::Encode(const std::uint8_t* data, std::size_t count) {
  static const wchar_t digits[] = L"0123456789ABCDEF";
  std::wstring out;
  if (data == nullptr) return V_LStringW();
  out.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 0x0F];
  }
  return V_LStringW(std::move(out));
}

V_LStringW V_HexEncoder::Encode(const V_LStringW& text) {
  const auto bytes = text.ToUtf16LE();
  return Encode(bytes.data(), bytes.size());
}
