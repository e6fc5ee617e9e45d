// V_LStringW: the wide string of the runtime library, for every name, key and text.
//
// It holds UTF-32 wchar_t text. At the database and text-form boundaries text is UTF-8
// (FromUtf8 / ToUtf8); where a byte form of a text is asked for, it is UTF-16LE (ToUtf16LE), as the
// original platform stored it. Compare is exact and case-sensitive; CompareNoCase and MakeLower fold
// letters through the C library's wide classification.
//
// Copies share one immutable text: a string is a pointer to one block of the class heap (none for
// the empty text) that holds a small header (holders, length, capacity) and the characters with
// their terminating 0. A copy counts up, and a change first copies a text that another string still
// holds. So a text handed from a row to its business object, data object and reply items is held
// once. As with std::shared_ptr, copies may be made, read and destroyed in different threads; one
// string is changed by one thread at a time.
//
// A text made whole (constructors, FromUtf8, FromUtf16LE, Mid, Left, Right, operator+) gets the
// smallest block that holds it; appends grow a string's own block geometrically, so that a text
// built a character at a time costs linear time.
//
// A block is wide (UTF-32, as above) or narrow: one byte per character, the code points 0-255
// (Latin-1), 0-terminated. Only FromUtf8 and FromUtf16LE make narrow blocks, for texts whose every
// character is below 256 (texts read from the database and from exchange texts); every other way of
// making a text, and every change (a change of a narrow text copies it wide first), makes wide
// blocks. Mid, Left and Right of a narrow text are narrow. Length, comparison, hashing, Find, GetAt
// and the UTF-8 and UTF-16LE forms read a narrow block as it is; IsNarrow and NarrowView give its
// bytes to writers that encode text. c_str(), view() and operator const wchar_t* of a narrow text
// make its wide form on first demand and keep it with the block until the block is freed (threads
// that race for it publish with a compare-exchange; the loser frees its copy); for a wide text they
// answer the block's own characters.
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fnd/FndExport.h"

class FND_API V_LStringW {
 public:
  V_LStringW() = default;
  V_LStringW(const wchar_t* text);  // NOLINT: implicit by design
  V_LStringW(const wchar_t* text, std::size_t length) { Init(text, text != nullptr ? length : 0); }
  V_LStringW(const std::wstring& text) { Init(text.data(), text.size()); }  // NOLINT
  V_LStringW(std::wstring_view text) { Init(text.data(), text.size()); }    // NOLINT

  // Copies share the text: a copy only counts; the text is copied when one of them is changed.
  V_LStringW(const V_LStringW& other) noexcept : m_block(other.m_block) {
    if (m_block != nullptr) m_block->refs.fetch_add(1, std::memory_order_relaxed);
  }
  V_LStringW(V_LStringW&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
  V_LStringW& operator=(const V_LStringW& other) noexcept {
    V_LStringW copy(other);
    std::swap(m_block, copy.m_block);
    return *this;
  }
  V_LStringW& operator=(V_LStringW&& other) noexcept {
    if (this != &other) {
      Drop();
      m_block = other.m_block;
      other.m_block = nullptr;
    }
    return *this;
  }
  ~V_LStringW() { Drop(); }

  // Readable as const wchar_t* (0-terminated); the pointer lives while the string is unchanged.
  operator const wchar_t*() const { return c_str(); }  // NOLINT
  const wchar_t* c_str() const {
    if (m_block == nullptr) return L"";
    return m_block->narrow == 0 ? m_block->Chars() : WideForm();
  }
  // The text with its length (it may hold 0 characters); valid while the string is unchanged.
  std::wstring_view view() const {
    if (m_block == nullptr) return std::wstring_view(L"", 0);
    return std::wstring_view(m_block->narrow == 0 ? m_block->Chars() : WideForm(), m_block->length);
  }
  // Whether the text is held one byte per character; NarrowView then gives its Latin-1 bytes (the
  // code points themselves), valid while the string is unchanged. Empty for a wide text.
  bool IsNarrow() const noexcept { return m_block != nullptr && m_block->narrow != 0; }
  std::string_view NarrowView() const noexcept {
    if (!IsNarrow()) return std::string_view();
    return std::string_view(reinterpret_cast<const char*>(static_cast<const NarrowBlock*>(m_block)->Bytes()),
                            m_block->length);
  }

  int GetLength() const { return m_block != nullptr ? static_cast<int>(m_block->length) : 0; }
  bool IsEmpty() const { return m_block == nullptr; }
  void Empty() { Drop(); }
  wchar_t GetAt(int index) const;  // 0 when out of range

  // 0 when equal; negative or positive like wcscmp.
  int Compare(const V_LStringW& other) const;
  int CompareNoCase(const V_LStringW& other) const;

  V_LStringW& MakeLower();
  V_LStringW& MakeUpper();
  V_LStringW& AddLeft(const V_LStringW& text);
  V_LStringW& Append(const V_LStringW& text);
  V_LStringW& Append(wchar_t c);
  V_LStringW& operator+=(const V_LStringW& text) { return Append(text); }
  V_LStringW& operator+=(wchar_t c) { return Append(c); }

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
  // A narrow text of well-formed UTF-8 whose characters are all below 256; false (out unchanged)
  // for any other input. For decoders that keep their own handling of the rest.
  static bool NarrowFromUtf8(std::string_view utf8, V_LStringW& out);
  std::vector<std::uint8_t> ToUtf16LE() const;
  static V_LStringW FromUtf16LE(const std::uint8_t* data, std::size_t byteCount);

  // A text written in place, for decoders: write(wchar_t* out) writes at most `capacity`
  // characters into the new block and answers how many it wrote. The string gets the smallest
  // block that holds them (the characters are moved once only when that saves memory).
  template <class Write>
  static V_LStringW Written(std::size_t capacity, Write&& write) {
    V_LStringW s;
    if (capacity == 0) return s;
    s.m_block = NewBlock(capacity);
    const auto length = static_cast<std::size_t>(write(s.m_block->Chars()));
    if (length == capacity) {  // as many as asked for (ASCII decoded): the block fits already
      s.m_block->length = static_cast<std::uint32_t>(length);
      s.m_block->Chars()[length] = L'\0';
    } else {
      s.SetWritten(length);
    }
    return s;
  }

  // The same for equal texts whatever their storage.
  std::size_t Hash() const noexcept;

  friend bool operator==(const V_LStringW& a, const V_LStringW& b) { return a.m_block == b.m_block || a.Equals(b); }
  friend bool operator==(const V_LStringW& a, const wchar_t* b) { return a.Equals(b ? b : L""); }
  friend std::strong_ordering operator<=>(const V_LStringW& a, const V_LStringW& b) { return a.Compare(b) <=> 0; }
  friend V_LStringW operator+(const V_LStringW& a, const V_LStringW& b) { return Concat(a, b); }
  friend V_LStringW operator+(const V_LStringW& a, const wchar_t* b) {
    return Concat(a, b ? std::wstring_view(b) : std::wstring_view());
  }
  friend V_LStringW operator+(const wchar_t* a, const V_LStringW& b) {
    return Concat(a ? std::wstring_view(a) : std::wstring_view(), b);
  }
  friend V_LStringW operator+(const V_LStringW& a, wchar_t b) { return Concat(a, std::wstring_view(&b, 1)); }

 private:
  // The header of a text's block; its characters follow it, then their terminating 0. Never
  // changed while more than one string holds it.
  struct Block {
    std::atomic<int> refs;
    std::uint32_t length;        // characters, without the terminating 0 (never 0: the empty text has no block)
    std::uint32_t capacity : 31; // characters the block has room for besides the terminating 0
    std::uint32_t narrow : 1;    // a NarrowBlock
    // The characters of a wide block.
    wchar_t* Chars() noexcept { return reinterpret_cast<wchar_t*>(this + 1); }
    const wchar_t* Chars() const noexcept { return reinterpret_cast<const wchar_t*>(this + 1); }
  };
  // A narrow block: its Latin-1 bytes follow it, then their terminating 0. wide is the text's wide
  // form once it was asked for (null before), freed with the block.
  struct NarrowBlock : Block {
    std::atomic<wchar_t*> wide;
    unsigned char* Bytes() noexcept { return reinterpret_cast<unsigned char*>(this + 1); }
    const unsigned char* Bytes() const noexcept { return reinterpret_cast<const unsigned char*>(this + 1); }
  };
  // A text's characters as they are held, for the readers of both storages.
  struct Piece {
    const wchar_t* wide = nullptr;         // set for wide text
    const unsigned char* bytes = nullptr;  // set for narrow text
    std::size_t size = 0;
    Piece(std::wstring_view text) : wide(text.data()), size(text.size()) {}  // NOLINT
    Piece(const V_LStringW& text);                                          // NOLINT
    void CopyTo(wchar_t* out) const noexcept;
  };

  // A block of one holder, no characters yet, with room for at least `capacity` characters (what
  // the rest of its heap step holds as well). Throws std::length_error for a text beyond 32 bits.
  static Block* NewBlock(std::size_t capacity);
  static void FreeBlock(Block* block) noexcept;
  static NarrowBlock* NewNarrowBlock(std::size_t length);
  static V_LStringW Narrow(const unsigned char* bytes, std::size_t length);
  static V_LStringW Concat(Piece a, Piece b);
  // The wide form of a narrow text, made on first demand.
  const wchar_t* WideForm() const;
  bool Equals(const V_LStringW& other) const noexcept;
  bool Equals(const wchar_t* text) const noexcept;
  // Makes a narrow text wide in a block of this string's own (before a change).
  void MakeWide();
  V_LStringW Part(std::size_t start, std::size_t count) const;
  void Init(const wchar_t* text, std::size_t length);
  void Drop() noexcept {
    if (m_block == nullptr) return;
    // The only holder need not count down: no other copy can reach the block.
    if (m_block->refs.load(std::memory_order_acquire) == 1 ||
        m_block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      FreeBlock(m_block);
    }
    m_block = nullptr;
  }
  // This string's own block with room for `capacity` characters, holding its text (copied from a
  // block that another string holds or that is too small). With grow, a new block has room for at
  // least twice the text's length. The caller then sets the length with SetLength.
  Block* Writable(std::size_t capacity, bool grow);
  // Sets the length of this string's own block and writes the terminating 0 (no block for 0).
  void SetLength(std::size_t length) noexcept;
  // The length of a text that Written wrote; moves it to a smaller block when that saves memory.
  void SetWritten(std::size_t length);
  // Replaces the whole text (which may be part of this string's own); a shared block is left to its
  // other holders.
  void Assign(std::wstring_view text);

  Block* m_block = nullptr;  // null for the empty text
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
  std::size_t operator()(const V_LStringW& s) const noexcept { return s.Hash(); }
};
