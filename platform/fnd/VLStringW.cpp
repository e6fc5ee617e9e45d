/*
 * Builds, shares and changes reference-counted text blocks that hold either full wide characters
 * or one byte per character. Comparisons and searches look at a text through Piece and WithChars,
 * which run one templated body over whichever storage is there. In-place changes first obtain an
 * unshared wide block from Writable, edit it, and call SetLength when the length changes; Assign
 * and Written replace or create whole texts. The empty text has no block at all, so m_block has to
 * be tested before its header is read. Block sizes are recomputed from the header when memory is
 * released, so allocation and FreeBlock must keep using the same arithmetic.
 */
#include "fnd/VLStringW.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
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
// Leaves headroom below 2^31: rounding up to a heap step can add a few characters, and the result
// must still fit the 31-bit capacity field and the int that GetLength answers.
constexpr std::size_t kMaxCapacity = 0x7FFFFFF0u;

// Rounds up to whole heap steps: 30 bytes become 32, and 32 stay 32.
std::size_t Rounded(std::size_t bytes) { return (bytes + kHeapStep - 1) / kHeapStep * kHeapStep; }

// The characters of either storage as code points.
inline std::uint32_t Code(wchar_t c) { return static_cast<std::uint32_t>(c); }
inline std::uint32_t Code(unsigned char c) { return c; }

// Calls f with the string's characters as a pointer to wchar_t or to unsigned char and their count.
template <class F>
auto WithChars(const wchar_t* wide, const unsigned char* bytes, std::size_t size, F&& f) {
  // With neither pointer set (a default view) f gets L"" and never a null pointer. Both calls of f
  // must return the same type, since they are the two arms of one conditional.
  return wide != nullptr || bytes == nullptr ? f(wide != nullptr ? wide : L"", size) : f(bytes, size);
}

// wcscmp's order (wchar_t compared as it is) over characters of either storage.
template <class A, class B>
int CompareChars(const A* a, std::size_t na, const B* b, std::size_t nb) {
  // The common part decides first and the length only after it: "b" sorts after "abc", while "ab"
  // sorts before "abc".
  const std::size_t n = std::min(na, nb);
  for (std::size_t i = 0; i < n; ++i) {
    // Both sides are brought to wchar_t, so a narrow byte 0xE9 equals a wide character 0xE9.
    const auto x = static_cast<wchar_t>(a[i]);
    const auto y = static_cast<wchar_t>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (na == nb) return 0;
  return na < nb ? -1 : 1;
}

// The first position at or after start where needle lies in hay, or npos.
template <class A, class B>
std::size_t FindChars(const A* hay, std::size_t nh, const B* needle, std::size_t nn, std::size_t start) {
  // start is tested first because nh - start is unsigned and would wrap for a start past the end.
  if (start > nh || nn > nh - start) return std::wstring_view::npos;
  // An empty needle is found at start itself, even when start is the end of the text. This also
  // keeps needle[0] below from being read when there is none.
  if (nn == 0) return start;
  for (std::size_t i = start; i + nn <= nh; ++i) {
    if (Code(hay[i]) != Code(needle[0])) continue;
    std::size_t k = 1;
    while (k < nn && Code(hay[i + k]) == Code(needle[k])) ++k;
    if (k == nn) return i;
  }
  return std::wstring_view::npos;
}

}  // namespace

// Points into the text's block without counting as a holder, so a Piece is good only while that
// string keeps its block. An empty text gets L"" with size 0.
V_LStringW::Piece::Piece(const V_LStringW& text) : size(static_cast<std::size_t>(text.GetLength())) {
  if (text.IsNarrow())
    bytes = static_cast<const NarrowBlock*>(text.m_block)->Bytes();
  else
    wide = text.m_block != nullptr ? text.m_block->Chars() : L"";
}

void V_LStringW::Piece::CopyTo(wchar_t* out) const noexcept {
  if (wide != nullptr) {
    std::wmemcpy(out, wide, size);
  } else {
    // Widens byte by byte, since Latin-1 bytes are their own code points. A default view has a
    // null wide pointer too, but its size of 0 means the loop reads nothing.
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<wchar_t>(bytes[i]);
  }
}

// The block comes back with length 0 and no terminator; the caller writes the characters and then
// the length.
V_LStringW::Block* V_LStringW::NewBlock(std::size_t capacity) {
  if (capacity > kMaxCapacity) throw std::length_error("V_LStringW: text too long");
  std::size_t bytes = sizeof(Block) + (capacity + 1) * sizeof(wchar_t);
  bytes = (bytes + kHeapStep - 1) / kHeapStep * kHeapStep;
  auto* block = new (GetClassMemory(bytes)) Block;
  // Relaxed is enough here: no other thread can know the block yet.
  block->refs.store(1, std::memory_order_relaxed);
  block->length = 0;
  // Turns the rounding slack into usable room. With a 12-byte header and 4-byte characters, a
  // request for 3 needs 28 bytes, gets 32, and records a capacity of 4.
  block->capacity = static_cast<std::uint32_t>((bytes - sizeof(Block)) / sizeof(wchar_t) - 1);
  block->narrow = 0;
  return block;
}

// Room for exactly `length` bytes besides the terminating 0 (narrow texts are never grown).
V_LStringW::NarrowBlock* V_LStringW::NewNarrowBlock(std::size_t length) {
  if (length > kMaxCapacity) throw std::length_error("V_LStringW: text too long");
  auto* block = new (GetClassMemory(Rounded(sizeof(NarrowBlock) + length + 1))) NarrowBlock;
  block->refs.store(1, std::memory_order_relaxed);
  block->length = static_cast<std::uint32_t>(length);
  // Holds the exact length and not the rounded room, because FreeBlock repeats the rounding from
  // it to find the allocated size.
  block->capacity = static_cast<std::uint32_t>(length);
  block->narrow = 1;
  block->wide.store(nullptr, std::memory_order_relaxed);
  block->Bytes()[length] = 0;
  return block;
}

void V_LStringW::FreeBlock(Block* block) noexcept {
  if (block->narrow != 0) {
    auto* narrow = static_cast<NarrowBlock*>(block);
    const std::size_t bytes = Rounded(sizeof(NarrowBlock) + narrow->capacity + 1);
    // The wide form is a separate allocation whose pointer lives in the header, so it is released
    // before the header is destroyed. Its size follows from length, exactly as WideForm asked for
    // it.
    if (wchar_t* wide = narrow->wide.load(std::memory_order_acquire))
      ReleaseClassMemory(wide, (static_cast<std::size_t>(narrow->length) + 1) * sizeof(wchar_t));
    narrow->~NarrowBlock();
    ReleaseClassMemory(narrow, bytes);
    return;
  }
  // Gives back the very size NewBlock asked for, since capacity already covers the whole last heap
  // step. Changing capacity after allocation would break this.
  const std::size_t bytes = sizeof(Block) + (static_cast<std::size_t>(block->capacity) + 1) * sizeof(wchar_t);
  block->~Block();
  ReleaseClassMemory(block, bytes);
}

V_LStringW V_LStringW::Narrow(const unsigned char* bytes, std::size_t length) {
  V_LStringW s;
  // Returns without a block, which keeps the rule that a block never has length 0; bytes isn't
  // read in that case.
  if (length == 0) return s;
  NarrowBlock* block = NewNarrowBlock(length);
  std::memcpy(block->Bytes(), bytes, length);
  s.m_block = block;
  return s;
}

// Const although it may store into the block: the text itself doesn't change, and all holders of
// the block share the one wide form. Must be called only on a narrow text, as the cast relies on
// it.
const wchar_t* V_LStringW::WideForm() const {
  auto* block = static_cast<NarrowBlock*>(m_block);
  wchar_t* wide = block->wide.load(std::memory_order_acquire);
  if (wide != nullptr) return wide;
  const std::size_t length = block->length;
  auto* made = static_cast<wchar_t*>(GetClassMemory((length + 1) * sizeof(wchar_t)));
  Piece(*this).CopyTo(made);
  made[length] = L'\0';
  // Another thread may have made it meanwhile: the first one published is kept.
  if (!block->wide.compare_exchange_strong(wide, made, std::memory_order_acq_rel, std::memory_order_acquire)) {
    // The failed exchange has put the other thread's pointer into wide, and its acquire order
    // makes the characters behind it readable.
    ReleaseClassMemory(made, (length + 1) * sizeof(wchar_t));
    return wide;
  }
  return made;
}

bool V_LStringW::Equals(const V_LStringW& other) const noexcept {
  // Unequal lengths settle it without touching characters, and the loop below can then use one
  // count for both sides.
  if (GetLength() != other.GetLength()) return false;
  const Piece a(*this);
  const Piece b(other);
  return WithChars(a.wide, a.bytes, a.size, [&b](const auto* x, std::size_t n) {
    return WithChars(b.wide, b.bytes, b.size, [x, n](const auto* y, std::size_t) {
      for (std::size_t i = 0; i < n; ++i)
        if (Code(x[i]) != Code(y[i])) return false;
      return true;
    });
  });
}

// Needs a non-null text; operator== passes L"" for null. The loop stops at the text's terminator,
// so a shorter text is never read past its end, and a string with a 0 character inside doesn't
// equal a 0-terminated text.
bool V_LStringW::Equals(const wchar_t* text) const noexcept {
  const Piece a(*this);
  return WithChars(a.wide, a.bytes, a.size, [text](const auto* x, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      if (text[i] == L'\0' || Code(x[i]) != Code(text[i])) return false;
    return text[n] == L'\0';
  });
}

// The hash of the wide text (as std::hash of its std::wstring): a narrow text is widened on the
// stack for it, a long one in a buffer of its own.
std::size_t V_LStringW::Hash() const noexcept {
  if (!IsNarrow()) return std::hash<std::wstring_view>()(view());
  // Hashing the Latin-1 bytes directly would give a narrow text another hash than an equal wide
  // one, and the two would miss each other in a hash container.
  constexpr std::size_t kOnStack = 256;
  const Piece a(*this);
  if (a.size <= kOnStack) {
    wchar_t wide[kOnStack];
    a.CopyTo(wide);
    return std::hash<std::wstring_view>()(std::wstring_view(wide, a.size));
  }
  std::wstring wide(a.size, L'\0');
  a.CopyTo(wide.data());
  return std::hash<std::wstring_view>()(wide);
}

void V_LStringW::MakeWide() {
  // Writable never hands back a narrow block, so asking for the present length is enough to force
  // the wide copy.
  if (IsNarrow()) Writable(m_block->length, false);
}

V_LStringW::V_LStringW(const wchar_t* text) { Init(text, text != nullptr ? std::wcslen(text) : 0); }

void V_LStringW::Init(const wchar_t* text, std::size_t length) {
  // A null text arrives here with length 0 and leaves the string empty. Init doesn't drop an
  // earlier block, so it belongs in constructors only.
  if (length == 0) return;
  m_block = NewBlock(length);
  std::wmemcpy(m_block->Chars(), text, length);
  SetLength(length);
}

V_LStringW V_LStringW::Concat(Piece a, Piece b) {
  V_LStringW s;
  if (a.size + b.size == 0) return s;
  s.m_block = NewBlock(a.size + b.size);
  wchar_t* chars = s.m_block->Chars();
  a.CopyTo(chars);
  b.CopyTo(chars + a.size);
  s.SetLength(a.size + b.size);
  return s;
}

void V_LStringW::SetLength(std::size_t length) noexcept {
  // The block is let go and not kept with length 0, because IsEmpty looks only at the pointer.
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
    // Compares sizes in whole heap steps, as only a saved step is worth a move. With a 12-byte
    // header and 4-byte characters, Written(10) holds 64 bytes: 8 characters written need 48 and
    // move, while 9 need 64 and stay.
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

// capacity must not be below the present length, since the whole text is copied into the new
// block. An unshared wide block with enough room is returned as it is; a shared, narrow or too
// small one is replaced.
V_LStringW::Block* V_LStringW::Writable(std::size_t capacity, bool grow) {
  if (m_block != nullptr && m_block->narrow == 0 && m_block->capacity >= capacity &&
      m_block->refs.load(std::memory_order_acquire) == 1)
    return m_block;
  std::size_t room = capacity;
  // Doubling spreads the copying over many appends: a full block of 10 characters that gets one
  // more is replaced by one with room for 20, so the next appends copy nothing.
  if (grow && m_block != nullptr) room = std::max<std::size_t>(room, 2 * static_cast<std::size_t>(m_block->length));
  Block* own = NewBlock(room);
  // From an empty string the new block keeps length 0 and has no terminator until the caller runs
  // SetLength.
  if (m_block != nullptr) {
    own->length = m_block->length;
    Piece(*this).CopyTo(own->Chars());
    own->Chars()[own->length] = L'\0';  // for the changes that keep the length (MakeLower, ...)
    // Dropped only after the copy, since this may free the block the characters came from.
    Drop();
  }
  m_block = own;
  return own;
}

void V_LStringW::Assign(std::wstring_view text) {
  if (text.empty()) {
    Drop();
  } else if (m_block != nullptr && m_block->narrow == 0 && m_block->capacity >= text.size() &&
             m_block->refs.load(std::memory_order_acquire) == 1) {
    std::wmemmove(m_block->Chars(), text.data(), text.size());  // the text may be this string's own
    SetLength(text.size());
  } else {
    V_LStringW made(text);  // made before the old block is left: the text may lie in it
    *this = std::move(made);
  }
}

// Reads one character from either storage without making a wide form, which suits loops such as
// those in the trims.
wchar_t V_LStringW::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) return L'\0';
  if (IsNarrow()) return static_cast<wchar_t>(static_cast<const NarrowBlock*>(m_block)->Bytes()[index]);
  return m_block->Chars()[index];
}

int V_LStringW::Compare(const V_LStringW& other) const {
  const Piece a(*this);
  const Piece b(other);
  return WithChars(a.wide, a.bytes, a.size, [&b](const auto* x, std::size_t nx) {
    return WithChars(b.wide, b.bytes, b.size, [x, nx](const auto* y, std::size_t ny) { return CompareChars(x, nx, y, ny); });
  });
}

int V_LStringW::CompareNoCase(const V_LStringW& other) const {
  const Piece a(*this);
  const Piece b(other);
  return WithChars(a.wide, a.bytes, a.size, [&b](const auto* x, std::size_t nx) {
    return WithChars(b.wide, b.bytes, b.size, [x, nx](const auto* y, std::size_t ny) {
      const size_t n = std::min(nx, ny);
      for (size_t i = 0; i < n; ++i) {
        // Folding to lower case decides where the characters between the two letter ranges sort:
        // '_' (0x5F) comes before "A" here, because "A" counts as 'a' (0x61), but after it in
        // Compare.
        const wint_t l = std::towlower(static_cast<wint_t>(x[i]));
        const wint_t r = std::towlower(static_cast<wint_t>(y[i]));
        if (l != r) return l < r ? -1 : 1;
      }
      if (nx == ny) return 0;
      return nx < ny ? -1 : 1;
    });
  });
}

V_LStringW& V_LStringW::MakeLower() {
  if (IsEmpty()) return *this;
  // Each character is replaced by one character, so the length and the terminator that Writable
  // copied stay right and SetLength isn't needed.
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
  // Takes over a share of the other text's block: nothing is copied, and a narrow text stays
  // narrow.
  if (IsEmpty()) return *this = text;
  const std::size_t length = m_block->length;
  const std::size_t added = text.m_block->length;
  Block* own = Writable(length + added, true);
  wchar_t* chars = own->Chars();
  // The ranges may overlap, hence wmemmove: putting "ab" before "cde" moves "cde" from position 0
  // to 2.
  std::wmemmove(chars + added, chars, length);
  // The text is this string itself only when it holds this very block: it now lies behind the gap.
  if (text.m_block == own)
    std::wmemcpy(chars, chars + added, added);
  else
    Piece(text).CopyTo(chars);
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
  Piece(text).CopyTo(own->Chars() + length);
  // Set last: when a string is appended to itself, the copy above takes its count from this
  // block's length, which must still be the old one.
  SetLength(length + added);
  return *this;
}

V_LStringW& V_LStringW::Append(wchar_t c) {
  // Also works on an empty string, where the length is 0 and Writable makes the first block.
  const std::size_t length = static_cast<std::size_t>(GetLength());
  Block* own = Writable(length + 1, true);
  own->Chars()[length] = c;
  SetLength(length + 1);
  return *this;
}

int V_LStringW::Find(const V_LStringW& text, int start) const {
  // A negative start would become a huge position in the cast to size_t below.
  if (start < 0) start = 0;
  const Piece a(*this);
  const Piece b(text);
  const size_t pos = WithChars(a.wide, a.bytes, a.size, [&b, start](const auto* x, std::size_t nx) {
    return WithChars(b.wide, b.bytes, b.size, [x, nx, start](const auto* y, std::size_t ny) {
      return FindChars(x, nx, y, ny, static_cast<size_t>(start));
    });
  });
  // An empty text is found at start as long as start isn't past the end: in "abc" with start 3 the
  // answer is 3, with start 4 it is -1.
  return pos == std::wstring_view::npos ? -1 : static_cast<int>(pos);
}

int V_LStringW::Find(wchar_t c, int start) const {
  if (start < 0) start = 0;
  if (start >= GetLength()) return -1;
  const Piece a(*this);
  const size_t pos = WithChars(a.wide, a.bytes, a.size, [c, start](const auto* x, std::size_t nx) {
    return FindChars(x, nx, &c, 1, static_cast<size_t>(start));
  });
  return pos == std::wstring_view::npos ? -1 : static_cast<int>(pos);
}

// A part of the text, [start, start + count) within it: narrow from a narrow text.
V_LStringW V_LStringW::Part(std::size_t start, std::size_t count) const {
  // Reads m_block without a null test, so Mid, Left and Right answer empty and out-of-range
  // requests before they come here.
  if (IsNarrow()) return Narrow(static_cast<const NarrowBlock*>(m_block)->Bytes() + start, count);
  return V_LStringW(m_block->Chars() + start, count);
}

V_LStringW V_LStringW::Mid(int start) const {
  if (start <= 0) return *this;
  if (start >= GetLength()) return V_LStringW();
  return Part(static_cast<size_t>(start), static_cast<size_t>(GetLength() - start));
}

V_LStringW V_LStringW::Mid(int start, int count) const {
  if (start < 0) start = 0;
  if (count <= 0 || start >= GetLength()) return V_LStringW();
  if (start == 0 && count >= GetLength()) return *this;
  // The count is cut to what is left: Mid(3, 10) of "hello" takes 2 characters. Subtracting avoids
  // the int overflow that start + count could have.
  return Part(static_cast<size_t>(start), static_cast<size_t>(std::min(count, GetLength() - start)));
}

V_LStringW V_LStringW::Left(int count) const {
  if (count <= 0) return V_LStringW();
  // Covers the empty string as well, whose length is 0, and shares the block when the whole text
  // is wanted.
  if (count >= GetLength()) return *this;
  return Part(0, static_cast<size_t>(count));
}

V_LStringW V_LStringW::Right(int count) const {
  if (count <= 0) return V_LStringW();
  if (count >= GetLength()) return *this;
  return Part(static_cast<size_t>(GetLength() - count), static_cast<size_t>(count));
}

int V_LStringW::Replace(const V_LStringW& from, const V_LStringW& to) {
  if (from.IsEmpty() || Find(from) < 0) return 0;  // nothing to change: a narrow text stays as it is
  // For narrow texts these calls make the wide forms. The views point into the blocks of the three
  // strings, so none of those may change until the new text is finished.
  const std::wstring_view own = view();
  const std::wstring_view pattern = from.view();
  const std::wstring_view with = to.view();
  std::size_t count = 0;
  // Counts matches that don't overlap, going on behind each hit: "aa" occurs once in "aaa". The
  // count fixes the exact size of the result: "a-b-c" with "-" replaced by "+-" needs 5 - 2 + 4 =
  // 7 characters.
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
      // Continues behind the match in the old text, so inserted text is never searched again. When
      // everything is replaced by nothing the size is 0, and Written gives an empty string without
      // calling this at all.
      pos = hit + pattern.size();
    }
    w = std::wmemcpy(w, own.data() + pos, own.size() - pos) + (own.size() - pos);
    return static_cast<size_t>(w - chars);
  });
  *this = std::move(out);
  return static_cast<int>(count);
}

int V_LStringW::Replace(wchar_t from, wchar_t to) {
  const int found = Find(from);
  if (found < 0) return 0;  // nothing to change: a shared text stays shared
  const size_t first = static_cast<size_t>(found);
  // Only counts, so the block stays shared or narrow as it was.
  if (from == to) {
    int count = 0;
    for (int i = found; i < GetLength(); ++i) count += GetAt(i) == from ? 1 : 0;
    return count;
  }
  int count = 0;
  // Makes the text wide and unshared; positions are the same in both storages, so first still
  // points at the first match.
  Block* block = Writable(static_cast<size_t>(GetLength()), false);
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
  const int length = GetLength();
  int b = 0;
  while (b < length && std::iswspace(static_cast<wint_t>(GetAt(b)))) ++b;
  if (b > 0) {
    // Done before view() so that a narrow text is widened once, into this string's own block,
    // where Assign can then move it. Otherwise view() would make a wide form beside the narrow
    // block and Assign would copy that again.
    MakeWide();
    Assign(view().substr(static_cast<size_t>(b)));
  }
  return *this;
}

V_LStringW& V_LStringW::TrimRight() {
  const int length = GetLength();
  int e = length;
  while (e > 0 && std::iswspace(static_cast<wint_t>(GetAt(e - 1)))) --e;
  if (e < length) {
    MakeWide();
    // A text of nothing but white space gives e = 0, and Assign then drops the block.
    Assign(view().substr(0, static_cast<size_t>(e)));
  }
  return *this;
}

// The right end goes first, so TrimLeft doesn't move the trailing white space along.
V_LStringW& V_LStringW::Trim() { return TrimRight().TrimLeft(); }

V_LStringW& V_LStringW::Format(int maxLength, const wchar_t* format, ...) {
  if (maxLength < 0 || format == nullptr) {
    Drop();
    return *this;
  }
  // Formatting goes to a separate buffer, so an argument may point into this string's own text;
  // that text is replaced only by the Assign at the end.
  std::vector<wchar_t> buffer(static_cast<size_t>(maxLength) + 1, L'\0');
  va_list args;
  va_start(args, format);
  const int written = std::vswprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  // vswprintf fails when the text doesn't fit; the buffer then holds what fitted, cut at maxLength.
  (void)written;
  buffer[static_cast<size_t>(maxLength)] = L'\0';
  // The view ends at the first 0 in the buffer, and a maxLength of 0 therefore empties the string.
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
  // Large enough for any double: at most 309 digits before the point, 15 after it, the sign, the
  // point and the terminating 0.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s(buf);
  // Removes the sign of a value that rounds to zero: -0.04 with one decimal prints as "-0.0" and
  // becomes "0.0". "-0.05" keeps its sign, because the 5 is found.
  if (s == "-0" || (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos)) s.erase(0, 1);
  // The test for a point protects whole numbers: "100" must not lose its zeros, while "4.50"
  // becomes "4.5" and "4.0" becomes "4".
  if (!fixed && s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  Assign(std::wstring(s.begin(), s.end()));
}

std::string V_LStringW::ToUtf8() const {
  if (!IsNarrow()) return KernelToUtf8(view());
  const std::string_view bytes = NarrowView();
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char b : bytes) {
    // char may be signed; without this cast bytes from 0x80 up could compare as negative and be
    // taken for ASCII.
    const auto c = static_cast<unsigned char>(b);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // Two bytes cover the rest of Latin-1: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool V_LStringW::NarrowFromUtf8(std::string_view utf8, V_LStringW& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  // The ASCII start, eight bytes at a time: for an ASCII text (most) the bytes are the characters.
  std::size_t ascii = 0;
  for (std::uint64_t word = 0; ascii + 8 <= n; ascii += 8) {
    // memcpy reads the eight bytes whatever the alignment of p.
    std::memcpy(&word, p + ascii, 8);
    // A set top bit in any of the eight bytes means a character beyond ASCII. The byte loop below
    // then finds its exact place, and also handles a tail shorter than eight bytes.
    if ((word & 0x8080808080808080ull) != 0) break;
  }
  while (ascii < n && p[ascii] < 0x80) ++ascii;
  if (ascii == n) {
    out = Narrow(p, n);
    return true;
  }
  // Beyond it only ASCII and the two-byte forms of U+0080-U+00FF (lead byte C2 or C3) are Latin-1.
  std::size_t length = ascii;
  for (std::size_t i = ascii; i < n; ++length) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      ++i;
    } else if ((b == 0xC2 || b == 0xC3) && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
      i += 2;
    } else {
      return false;
    }
  }
  V_LStringW s;
  // length is at least 1 here, since the bytes after the ASCII start hold at least one character,
  // so no block of length 0 arises.
  NarrowBlock* block = NewNarrowBlock(length);
  s.m_block = block;
  std::memcpy(block->Bytes(), p, ascii);
  unsigned char* w = block->Bytes() + ascii;
  // The first pass has checked every pair, so the extra step to the second byte stays inside the
  // input. C3 A9 gives (3 << 6) | 0x29 = 0xE9.
  for (std::size_t i = ascii; i < n; ++i) {
    const unsigned char b = p[i];
    *w++ = b < 0x80 ? b : static_cast<unsigned char>(((b & 0x03) << 6) | (p[++i] & 0x3F));
  }
  // Assigned only when the text is complete, so utf8 may even lie in the old block of out.
  out = std::move(s);
  return true;
}

// A Latin-1 text goes narrow; any other is decoded straight into the text's block: no more
// characters than bytes.
V_LStringW V_LStringW::FromUtf8(std::string_view utf8) {
  V_LStringW s;
  if (NarrowFromUtf8(utf8, s)) return s;
  return Written(utf8.size(), [utf8](wchar_t* out) { return KernelDecodeUtf8(utf8, out); });
}

std::vector<std::uint8_t> V_LStringW::ToUtf16LE() const {
  std::vector<std::uint8_t> out;
  if (IsNarrow()) {
    const std::string_view bytes = NarrowView();
    // resize fills with zeros, which are already the high bytes; the loop writes only the low
    // ones.
    out.resize(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) out[2 * i] = static_cast<std::uint8_t>(bytes[i]);
    return out;
  }
  const std::wstring_view text = view();
  out.reserve(text.size() * 2);
  auto unit = [&out](std::uint32_t u) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
  };
  for (wchar_t wc : text) {
    std::uint32_t c = static_cast<std::uint32_t>(wc);
    // Values that UTF-16 can't carry, lone surrogates and those above 0x10FFFF, become the
    // replacement character U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c >= 0x10000) {
      // Splits into a surrogate pair: 0x1F600 leaves 0xF600, whose upper bits give 0xD83D and
      // lower ten bits 0xDE00, stored as 3D D8 00 DE.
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
  // An odd last byte is left out.
  const size_t units = byteCount / 2;
  bool latin1 = true;
  // Narrow storage fits when every unit's high byte is 0; the scan stops at the first that isn't.
  for (size_t i = 0; i < units && latin1; ++i) latin1 = data[2 * i + 1] == 0;
  if (latin1) {
    V_LStringW s;
    if (units == 0) return s;
    NarrowBlock* block = NewNarrowBlock(units);
    s.m_block = block;
    for (size_t i = 0; i < units; ++i) block->Bytes()[i] = data[2 * i];
    return s;
  }
  return Written(units, [data, units](wchar_t* out) {  // never more characters than code units
    wchar_t* w = out;
    for (size_t i = 0; i < units; ++i) {
      std::uint32_t u = data[2 * i] | (static_cast<std::uint32_t>(data[2 * i + 1]) << 8);
      // The bound on i + 1 keeps a high surrogate at the very end from reading past the data.
      if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
        const std::uint32_t lo = data[2 * i + 2] | (static_cast<std::uint32_t>(data[2 * i + 3]) << 8);
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
          *w++ = static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
          ++i;
          continue;
        }
      }
      // A surrogate without its partner becomes U+FFFD. The unit after it isn't consumed and is
      // decoded by itself in the next round.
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
  // With a count of 0 Written returns the empty string without calling the lambda. Otherwise each
  // byte fills two places, high digit first: 0xAF gives "AF".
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
