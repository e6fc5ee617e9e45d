#include "fnd/VLStringW.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <new>

#include "fnd/VMemory.h"
#include "kernel/VKernel.h"

// Blocks come from the class heap: a list's many texts are made and freed without the general
// allocator's work for the block (the text's own buffer is the std::wstring's).
V_LStringW::Block* V_LStringW::NewBlock(std::wstring text) {
  return new (GetClassMemory(sizeof(Block))) Block(std::move(text));
}

void V_LStringW::FreeBlock(Block* block) noexcept {
  block->~Block();
  ReleaseClassMemory(block, sizeof(Block));
}

const std::wstring& V_LStringW::EmptyText() noexcept {
  static const std::wstring* empty = new std::wstring;  // never freed: strings may outlive statics
  return *empty;
}

std::wstring& V_LStringW::Writable() {
  if (m_block == nullptr) {
    m_block = NewBlock(std::wstring());
  } else if (m_block->refs.load(std::memory_order_acquire) != 1) {
    Block* own = NewBlock(m_block->text);
    Drop();
    m_block = own;
  }
  return m_block->text;
}

void V_LStringW::Assign(std::wstring text) {
  if (text.empty()) {
    Drop();
  } else if (m_block != nullptr && m_block->refs.load(std::memory_order_acquire) == 1) {
    m_block->text = std::move(text);
  } else {
    Block* own = NewBlock(std::move(text));
    Drop();
    m_block = own;
  }
}

wchar_t V_LStringW::GetAt(int index) const {
  const std::wstring& text = str();
  if (index < 0 || static_cast<size_t>(index) >= text.size()) return L'\0';
  return text[static_cast<size_t>(index)];
}

int V_LStringW::Compare(const V_LStringW& other) const {
  const int c = str().compare(other.str());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int V_LStringW::CompareNoCase(const V_LStringW& other) const {
  const std::wstring& a = str();
  const std::wstring& b = other.str();
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const wint_t x = std::towlower(static_cast<wint_t>(a[i]));
    const wint_t y = std::towlower(static_cast<wint_t>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

V_LStringW& V_LStringW::MakeLower() {
  if (IsEmpty()) return *this;
  for (auto& c : Writable()) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return *this;
}

V_LStringW& V_LStringW::MakeUpper() {
  if (IsEmpty()) return *this;
  for (auto& c : Writable()) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return *this;
}

V_LStringW& V_LStringW::AddLeft(const V_LStringW& text) {
  if (text.IsEmpty()) return *this;
  if (IsEmpty()) return *this = text;
  Writable().insert(0, text.str());  // text may be this string: insert copes with its own text
  return *this;
}

V_LStringW& V_LStringW::Append(const V_LStringW& text) {
  if (text.IsEmpty()) return *this;
  if (IsEmpty()) return *this = text;
  Writable() += text.str();
  return *this;
}

int V_LStringW::Find(const V_LStringW& text, int start) const {
  const std::wstring& own = str();
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) > own.size()) return -1;
  const size_t pos = own.find(text.str(), static_cast<size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int V_LStringW::Find(wchar_t c, int start) const {
  const std::wstring& own = str();
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) >= own.size()) return -1;
  const size_t pos = own.find(c, static_cast<size_t>(start));
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

V_LStringW V_LStringW::Mid(int start) const {
  if (start <= 0) return *this;
  if (static_cast<size_t>(start) >= str().size()) return V_LStringW();
  return V_LStringW(str().substr(static_cast<size_t>(start)));
}

V_LStringW V_LStringW::Mid(int start, int count) const {
  if (start < 0) start = 0;
  if (count <= 0 || static_cast<size_t>(start) >= str().size()) return V_LStringW();
  if (start == 0 && static_cast<size_t>(count) >= str().size()) return *this;
  return V_LStringW(str().substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

V_LStringW V_LStringW::Left(int count) const {
  if (count <= 0) return V_LStringW();
  if (static_cast<size_t>(count) >= str().size()) return *this;
  return V_LStringW(str().substr(0, static_cast<size_t>(count)));
}

V_LStringW V_LStringW::Right(int count) const {
  if (count <= 0) return V_LStringW();
  const std::wstring& own = str();
  if (static_cast<size_t>(count) >= own.size()) return *this;
  return V_LStringW(own.substr(own.size() - static_cast<size_t>(count)));
}

int V_LStringW::Replace(const V_LStringW& from, const V_LStringW& to) {
  const std::wstring& own = str();
  const std::wstring& pattern = from.str();
  if (pattern.empty()) return 0;
  int count = 0;
  std::wstring out;
  size_t pos = 0;
  for (;;) {
    const size_t hit = own.find(pattern, pos);
    if (hit == std::wstring::npos) break;
    out.append(own, pos, hit - pos);
    out += to.str();
    pos = hit + pattern.size();
    ++count;
  }
  if (count == 0) return 0;
  out.append(own, pos, std::wstring::npos);
  Assign(std::move(out));  // from and to may be this string: they are not read any more
  return count;
}

int V_LStringW::Replace(wchar_t from, wchar_t to) {
  const size_t first = str().find(from);
  if (first == std::wstring::npos) return 0;  // nothing to change: a shared text stays shared
  if (from == to)
    return static_cast<int>(std::count(str().begin() + static_cast<std::ptrdiff_t>(first), str().end(), from));
  int count = 0;
  std::wstring& text = Writable();
  for (size_t i = first; i < text.size(); ++i) {
    if (text[i] == from) {
      text[i] = to;
      ++count;
    }
  }
  return count;
}

V_LStringW& V_LStringW::TrimLeft() {
  const std::wstring& own = str();
  size_t b = 0;
  while (b < own.size() && std::iswspace(static_cast<wint_t>(own[b]))) ++b;
  if (b == own.size())
    Drop();
  else if (b > 0)
    Writable().erase(0, b);
  return *this;
}

V_LStringW& V_LStringW::TrimRight() {
  const std::wstring& own = str();
  size_t e = own.size();
  while (e > 0 && std::iswspace(static_cast<wint_t>(own[e - 1]))) --e;
  if (e == 0)
    Drop();
  else if (e < own.size())
    Writable().erase(e);
  return *this;
}

V_LStringW& V_LStringW::Trim() { return TrimRight().TrimLeft(); }

V_LStringW& V_LStringW::Format(int maxLength, const wchar_t* format, ...) {
  if (maxLength < 0 || format == nullptr) {
    Drop();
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
  Assign(std::wstring(buffer.data()));
  return *this;
}

void V_LStringW::SetInt(long long value) { Assign(std::to_wstring(value)); }

void V_LStringW::SetReal(double value, int decimals, bool fixed) {
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  if (!std::isfinite(value)) {
    Assign(std::isnan(value) ? L"nan" : (value > 0 ? L"inf" : L"-inf"));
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
  Assign(std::wstring(s.begin(), s.end()));
}

std::string V_LStringW::ToUtf8() const { return KernelToUtf8(str()); }

V_LStringW V_LStringW::FromUtf8(std::string_view utf8) { return V_LStringW(KernelFromUtf8(std::string(utf8))); }

std::vector<std::uint8_t> V_LStringW::ToUtf16LE() const {
  std::vector<std::uint8_t> out;
  const std::wstring& text = str();
  out.reserve(text.size() * 2);
  auto unit = [&out](std::uint32_t u) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
  };
  for (wchar_t wc : text) {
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
