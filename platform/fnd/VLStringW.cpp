#include "fnd/VLStringW.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <new>
#include <stdexcept>

#include "fnd/VMemory.h"
#include "kernel/VKernel.h"

namespace {

// The class heap hands out blocks in steps of this many bytes: a block is asked for whole steps, so
// that the characters that fit into the rest of its last step count as room for appends.
constexpr std::size_t kHeapStep = 16;
constexpr std::size_t kMaxCapacity = 0xFFFFFFF0u;

}  // namespace

V_LStringW::Block* V_LStringW::NewBlock(std::size_t capacity) {
  if (capacity > kMaxCapacity) throw std::length_error("V_LStringW: text too long");
  std::size_t bytes = sizeof(Block) + (capacity + 1) * sizeof(wchar_t);
  bytes = (bytes + kHeapStep - 1) / kHeapStep * kHeapStep;
  auto* block = new (GetClassMemory(bytes)) Block;
  block->refs.store(1, std::memory_order_relaxed);
  block->length = 0;
  block->capacity = static_cast<std::uint32_t>((bytes - sizeof(Block)) / sizeof(wchar_t) - 1);
  return block;
}

void V_LStringW::FreeBlock(Block* block) noexcept {
  const std::size_t bytes = sizeof(Block) + (static_cast<std::size_t>(block->capacity) + 1) * sizeof(wchar_t);
  block->~Block();
  ReleaseClassMemory(block, bytes);
}

V_LStringW::V_LStringW(const wchar_t* text) { Init(text, text != nullptr ? std::wcslen(text) : 0); }

void V_LStringW::Init(const wchar_t* text, std::size_t length) {
  if (length == 0) return;
  m_block = NewBlock(length);
  std::wmemcpy(m_block->Chars(), text, length);
  SetLength(length);
}

V_LStringW V_LStringW::Concat(std::wstring_view a, std::wstring_view b) {
  V_LStringW s;
  if (a.size() + b.size() == 0) return s;
  s.m_block = NewBlock(a.size() + b.size());
  wchar_t* chars = s.m_block->Chars();
  std::wmemcpy(chars, a.data(), a.size());
  std::wmemcpy(chars + a.size(), b.data(), b.size());
  s.SetLength(a.size() + b.size());
  return s;
}

void V_LStringW::SetLength(std::size_t length) noexcept {
  if (length == 0) {
    Drop();
    return;
  }
  m_block->length = static_cast<std::uint32_t>(length);
  m_block->Chars()[length] = L'\0';
}

void V_LStringW::SetWritten(std::size_t length) {
  if (length > 0 && length < m_block->capacity) {
    // Written asked for the most the text could need; a shorter text may fit a smaller block.
    const std::size_t bytes = sizeof(Block) + (length + 1) * sizeof(wchar_t);
    const std::size_t held = sizeof(Block) + (m_block->capacity + 1) * sizeof(wchar_t);
    if ((bytes + kHeapStep - 1) / kHeapStep * kHeapStep < held) {
      Block* exact = NewBlock(length);
      std::wmemcpy(exact->Chars(), m_block->Chars(), length);
      Drop();
      m_block = exact;
    }
  }
  SetLength(length);
}

V_LStringW::Block* V_LStringW::Writable(std::size_t capacity, bool grow) {
  if (m_block != nullptr && m_block->capacity >= capacity && m_block->refs.load(std::memory_order_acquire) == 1)
    return m_block;
  std::size_t room = capacity;
  if (grow && m_block != nullptr) room = std::max<std::size_t>(room, 2 * static_cast<std::size_t>(m_block->length));
  Block* own = NewBlock(room);
  if (m_block != nullptr) {
    own->length = m_block->length;
    std::wmemcpy(own->Chars(), m_block->Chars(), m_block->length);
    Drop();
  }
  m_block = own;
  return own;
}

void V_LStringW::Assign(std::wstring_view text) {
  if (text.empty()) {
    Drop();
  } else if (m_block != nullptr && m_block->capacity >= text.size() &&
             m_block->refs.load(std::memory_order_acquire) == 1) {
    std::wmemmove(m_block->Chars(), text.data(), text.size());  // the text may be this string's own
    SetLength(text.size());
  } else {
    V_LStringW made(text);  // made before the old block is left: the text may lie in it
    *this = std::move(made);
  }
}

wchar_t V_LStringW::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) return L'\0';
  return m_block->Chars()[index];
}

int V_LStringW::Compare(const V_LStringW& other) const {
  const int c = view().compare(other.view());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int V_LStringW::CompareNoCase(const V_LStringW& other) const {
  const std::wstring_view a = view();
  const std::wstring_view b = other.view();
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
  Block* own = Writable(m_block->length, false);
  wchar_t* const end = own->Chars() + own->length;
  for (wchar_t* c = own->Chars(); c != end; ++c) *c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*c)));
  return *this;
}

V_LStringW& V_LStringW::MakeUpper() {
  if (IsEmpty()) return *this;
  Block* own = Writable(m_block->length, false);
  wchar_t* const end = own->Chars() + own->length;
  for (wchar_t* c = own->Chars(); c != end; ++c) *c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(*c)));
  return *this;
}

V_LStringW& V_LStringW::AddLeft(const V_LStringW& text) {
  if (text.IsEmpty()) return *this;
  if (IsEmpty()) return *this = text;
  const std::size_t length = m_block->length;
  const std::size_t added = text.m_block->length;
  Block* own = Writable(length + added, true);
  wchar_t* chars = own->Chars();
  std::wmemmove(chars + added, chars, length);
  // The text is this string itself only when it holds this very block: it now lies behind the gap.
  std::wmemcpy(chars, text.m_block == own ? chars + added : text.m_block->Chars(), added);
  SetLength(length + added);
  return *this;
}

V_LStringW& V_LStringW::Append(const V_LStringW& text) {
  if (text.IsEmpty()) return *this;
  if (IsEmpty()) return *this = text;
  const std::size_t length = m_block->length;
  const std::size_t added = text.m_block->length;
  Block* own = Writable(length + added, true);
  // Read after Writable: when the text is this string itself it is now the own block's start.
  std::wmemcpy(own->Chars() + length, text.m_block->Chars(), added);
  SetLength(length + added);
  return *this;
}

V_LStringW& V_LStringW::Append(wchar_t c) {
  const std::size_t length = static_cast<std::size_t>(GetLength());
  Block* own = Writable(length + 1, true);
  own->Chars()[length] = c;
  SetLength(length + 1);
  return *this;
}

int V_LStringW::Find(const V_LStringW& text, int start) const {
  const std::wstring_view own = view();
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) > own.size()) return -1;
  const size_t pos = own.find(text.view(), static_cast<size_t>(start));
  return pos == std::wstring_view::npos ? -1 : static_cast<int>(pos);
}

int V_LStringW::Find(wchar_t c, int start) const {
  const std::wstring_view own = view();
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) >= own.size()) return -1;
  const size_t pos = own.find(c, static_cast<size_t>(start));
  return pos == std::wstring_view::npos ? -1 : static_cast<int>(pos);
}

V_LStringW V_LStringW::Mid(int start) const {
  if (start <= 0) return *this;
  if (start >= GetLength()) return V_LStringW();
  return V_LStringW(view().substr(static_cast<size_t>(start)));
}

V_LStringW V_LStringW::Mid(int start, int count) const {
  if (start < 0) start = 0;
  if (count <= 0 || start >= GetLength()) return V_LStringW();
  if (start == 0 && count >= GetLength()) return *this;
  return V_LStringW(view().substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

V_LStringW V_LStringW::Left(int count) const {
  if (count <= 0) return V_LStringW();
  if (count >= GetLength()) return *this;
  return V_LStringW(view().substr(0, static_cast<size_t>(count)));
}

V_LStringW V_LStringW::Right(int count) const {
  if (count <= 0) return V_LStringW();
  const std::wstring_view own = view();
  if (static_cast<size_t>(count) >= own.size()) return *this;
  return V_LStringW(own.substr(own.size() - static_cast<size_t>(count)));
}

int V_LStringW::Replace(const V_LStringW& from, const V_LStringW& to) {
  const std::wstring_view own = view();
  const std::wstring_view pattern = from.view();
  const std::wstring_view with = to.view();
  if (pattern.empty()) return 0;
  std::size_t count = 0;
  for (size_t hit = own.find(pattern); hit != std::wstring_view::npos; hit = own.find(pattern, hit + pattern.size()))
    ++count;
  if (count == 0) return 0;
  // The new text in a block of its own: from and to may be this string, read to the end.
  V_LStringW out = Written(own.size() - count * pattern.size() + count * with.size(), [&](wchar_t* chars) {
    wchar_t* w = chars;
    size_t pos = 0;
    for (size_t hit = own.find(pattern); hit != std::wstring_view::npos; hit = own.find(pattern, pos)) {
      w = std::wmemcpy(w, own.data() + pos, hit - pos) + (hit - pos);
      w = std::wmemcpy(w, with.data(), with.size()) + with.size();
      pos = hit + pattern.size();
    }
    w = std::wmemcpy(w, own.data() + pos, own.size() - pos) + (own.size() - pos);
    return static_cast<size_t>(w - chars);
  });
  *this = std::move(out);
  return static_cast<int>(count);
}

int V_LStringW::Replace(wchar_t from, wchar_t to) {
  const std::wstring_view own = view();
  const size_t first = own.find(from);
  if (first == std::wstring_view::npos) return 0;  // nothing to change: a shared text stays shared
  if (from == to)
    return static_cast<int>(std::count(own.begin() + static_cast<std::ptrdiff_t>(first), own.end(), from));
  int count = 0;
  Block* block = Writable(own.size(), false);
  wchar_t* chars = block->Chars();
  for (size_t i = first; i < block->length; ++i) {
    if (chars[i] == from) {
      chars[i] = to;
      ++count;
    }
  }
  return count;
}

// Assign keeps an own block and moves the rest of the text within it; a shared text is left to
// its other holders.
V_LStringW& V_LStringW::TrimLeft() {
  const std::wstring_view own = view();
  size_t b = 0;
  while (b < own.size() && std::iswspace(static_cast<wint_t>(own[b]))) ++b;
  if (b > 0) Assign(own.substr(b));
  return *this;
}

V_LStringW& V_LStringW::TrimRight() {
  const std::wstring_view own = view();
  size_t e = own.size();
  while (e > 0 && std::iswspace(static_cast<wint_t>(own[e - 1]))) --e;
  if (e < own.size()) Assign(own.substr(0, e));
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
  Assign(std::wstring_view(buffer.data()));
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

std::string V_LStringW::ToUtf8() const { return KernelToUtf8(view()); }

// Decoded straight into the text's block: no more characters than bytes, and for ASCII (most
// texts) exactly as many, so the block is the text's own size without a second copy.
V_LStringW V_LStringW::FromUtf8(std::string_view utf8) {
  return Written(utf8.size(), [utf8](wchar_t* out) { return KernelDecodeUtf8(utf8, out); });
}

std::vector<std::uint8_t> V_LStringW::ToUtf16LE() const {
  std::vector<std::uint8_t> out;
  const std::wstring_view text = view();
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
  if (data == nullptr) return V_LStringW();
  const size_t units = byteCount / 2;
  return Written(units, [data, units](wchar_t* out) {  // never more characters than code units
    wchar_t* w = out;
    for (size_t i = 0; i < units; ++i) {
      std::uint32_t u = data[2 * i] | (static_cast<std::uint32_t>(data[2 * i + 1]) << 8);
      if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
        const std::uint32_t lo = data[2 * i + 2] | (static_cast<std::uint32_t>(data[2 * i + 3]) << 8);
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
          *w++ = static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
          ++i;
          continue;
        }
      }
      if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
      *w++ = static_cast<wchar_t>(u);
    }
    return static_cast<size_t>(w - out);
  });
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
  if (data == nullptr) return V_LStringW();
  return V_LStringW::Written(count * 2, [data, count](wchar_t* out) {
    for (size_t i = 0; i < count; ++i) {
      out[2 * i] = digits[data[i] >> 4];
      out[2 * i + 1] = digits[data[i] & 0x0F];
    }
    return count * 2;
  });
}

V_LStringW V_HexEncoder::Encode(const V_LStringW& text) {
  const auto bytes = text.ToUtf16LE();
  return Encode(bytes.data(), bytes.size());
}
