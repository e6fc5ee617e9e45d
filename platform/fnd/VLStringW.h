// V_LStringW: the wide string of the runtime library, for every name, key and text.
//
// It holds UTF-32 wchar_t text. At the database and text-form boundaries text is UTF-8
// (FromUtf8 / ToUtf8); where a byte form of a text is asked for, it is UTF-16LE (ToUtf16LE), as the
// original platform stored it. Compare is exact and case-sensitive; CompareNoCase and MakeLower fold
// letters through the C library's wide classification.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fnd/FndExport.h"

class FND_API V_LStringW {
 public:
  V_LStringW() = default;
  V_LStringW(const wchar_t* text) : m_text(text != nullptr ? text : L"") {}  // NOLINT: implicit by design
  V_LStringW(const wchar_t* text, std::size_t length) : m_text(text != nullptr ? text : L"", text ? length : 0) {}
  V_LStringW(std::wstring text) : m_text(std::move(text)) {}  // NOLINT
  V_LStringW(std::wstring_view text) : m_text(text) {}        // NOLINT

  // Readable as const wchar_t*; the pointer lives while the string is unchanged.
  operator const wchar_t*() const { return m_text.c_str(); }  // NOLINT
  const wchar_t* c_str() const { return m_text.c_str(); }
  const std::wstring& str() const { return m_text; }
  std::wstring_view view() const { return m_text; }

  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  wchar_t GetAt(int index) const;  // 0 when out of range

  // 0 when equal; negative or positive like wcscmp.
  int Compare(const V_LStringW& other) const;
  int CompareNoCase(const V_LStringW& other) const;

  V_LStringW& MakeLower();
  V_LStringW& MakeUpper();
  V_LStringW& AddLeft(const V_LStringW& text);
  V_LStringW& Append(const V_LStringW& text);
  V_LStringW& operator+=(const V_LStringW& text) { return Append(text); }
  V_LStringW& operator+=(wchar_t c) { m_text += c; return *this; }

  // First position of text (or character) at or after start, or -1.
  int Find(const V_LStringW& text, int start = 0) const;
  int Find(wchar_t c, int start = 0) const;
  // The tail from position start; the whole text for start <= 0, empty past the end.
  V_LStringW Mid(int start) const;
  V_LStringW Mid(int start, int count) const;
  V_LStringW Left(int count) const;
  V_LStringW Right(int count) const;
  // Replaces every occurrence; answers how many were replaced. An empty pattern replaces nothing.
  int Replace(const V_LStringW& from, const V_LStringW& to);
  int Replace(wchar_t from, wchar_t to);
  V_LStringW& TrimLeft();
  V_LStringW& TrimRight();
  V_LStringW& Trim();

  // printf-style formatting (wide format); the result is cut to maxLength characters.
  V_LStringW& Format(int maxLength, const wchar_t* format, ...);

  void SetInt(long long value);
  // Fixed point with the given number of decimals and '.' as the separator, no grouping.
  // With fixed false, trailing zeros after the separator (and a bare separator) are left out.
  void SetReal(double value, int decimals, bool fixed = true);

  std::string ToUtf8() const;
  static V_LStringW FromUtf8(std::string_view utf8);
  std::vector<std::uint8_t> ToUtf16LE() const;
  static V_LStringW FromUtf16LE(const std::uint8_t* data, std::size_t byteCount);

  friend bool operator==(const V_LStringW& a, const V_LStringW& b) { return a.m_text == b.m_text; }
  friend bool operator==(const V_LStringW& a, const wchar_t* b) { return a.m_text == (b ? b : L""); }
  friend std::strong_ordering operator<=>(const V_LStringW& a, const V_LStringW& b) {
    return a.m_text.compare(b.m_text) <=> 0;
  }
  friend V_LStringW operator+(const V_LStringW& a, const V_LStringW& b) { return V_LStringW(a.m_text + b.m_text); }
  friend V_LStringW operator+(const V_LStringW& a, const wchar_t* b) { return V_LStringW(a.m_text + (b ? b : L"")); }
  friend V_LStringW operator+(const wchar_t* a, const V_LStringW& b) {
    return V_LStringW(std::wstring(a ? a : L"") + b.m_text);
  }
  friend V_LStringW operator+(const V_LStringW& a, wchar_t b) { return V_LStringW(a.m_text + b); }

 private:
  std::wstring m_text;
};

FND_API V_LStringW MakeString(const wchar_t* text);
FND_API V_LStringW MakeString(int value);
FND_API V_LStringW MakeString(long long value);
// Fixed point with `decimals` digits after '.'; with fixed false trailing zeros are left out
// (MakeString(4.0, 1, true) is "4.0", MakeString(4.0, 1, false) is "4").
FND_API V_LStringW MakeString(double value, int decimals, bool fixed);

// Upper-case hexadecimal of bytes, two digits per byte in byte order.
class FND_API V_HexEncoder {
 public:
  static V_LStringW Encode(const std::uint8_t* data, std::size_t count);
  // The UTF-16LE code units of the text, low byte first: "abc" gives "610062006300".
  static V_LStringW Encode(const V_LStringW& text);
};

template <>
struct std::hash<V_LStringW> {
  std::size_t operator()(const V_LStringW& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};
