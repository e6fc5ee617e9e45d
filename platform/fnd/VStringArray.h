// V_String_Array: an ordered list of texts that can store itself into an archive.
//
// Archive form (V_Archive conventions, little-endian): the header tag "STRA" and version 1, the
// count (uint32), then each text (UTF-8 byte count and bytes). GetArchiveSize answers exactly the
// bytes StoreToArchive appends. LoadFromArchive checks every count and length against the bytes
// left; a refused load leaves the array as it was and adds a text to the given error, or to the
// active error handler when none is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fnd/FndExport.h"
#include "fnd/VArchive.h"
#include "fnd/VError.h"
#include "fnd/VLStringW.h"

class FND_API V_String_Array {
 public:
  static constexpr std::uint32_t kArchiveTag = 0x41525453;  // "STRA"
  static constexpr std::uint8_t kArchiveVersion = 1;

  V_String_Array() = default;

  // Appends text and answers its index.
  int Add(const V_LStringW& text);
  int GetCount() const { return static_cast<int>(m_texts.size()); }
  bool IsEmpty() const { return m_texts.empty(); }
  // The text at index; an empty text when out of range.
  const V_LStringW& GetAt(int index) const;
  const V_LStringW& operator[](int index) const { return GetAt(index); }
  // The index of the first equal text (exact comparison), or -1.
  int Find(const V_LStringW& text) const;
  void RemoveAll() { m_texts.clear(); }
  const std::vector<V_LStringW>& Texts() const { return m_texts; }

  std::size_t GetArchiveSize() const;
  void StoreToArchive(V_Archive& archive) const;
  // Reads one stored array at the reader's position.
  bool LoadFromArchive(V_ArchiveReader& reader, V_Error* error = nullptr);
  // Reads an archive that holds exactly one stored array; trailing bytes are refused.
  bool LoadFromArchive(const V_Archive& archive, V_Error* error = nullptr);

  friend bool operator==(const V_String_Array&, const V_String_Array&) = default;

 private:
  std::vector<V_LStringW> m_texts;
};
