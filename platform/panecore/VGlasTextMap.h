// V_GlasTextMap: texts by language key (the template texts of a text section, the messages of a
// validator, print texts).
//
// Keys are unique and keep the order in which they were first set. Lookup clears its out text on a
// miss, so a caller never reads a stale text. Archive form: a uint32 count, then per entry the key and
// the text as archive texts; a map of more than kMaxEntries entries, or one that names a key twice, is
// refused.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VLStringW.h"
#include "panecore/PaneCoreExport.h"

class PANECORE_API V_GlasTextMap {
 public:
  static constexpr std::uint32_t kMaxEntries = 1024;

  // True and the text when the key has one; false and an empty text otherwise.
  bool Lookup(const V_LStringW& key, V_LStringW& text) const;
  // Sets or replaces the text of key.
  void SetAt(const V_LStringW& key, const V_LStringW& text);
  bool RemoveKey(const V_LStringW& key);
  void RemoveAll() { m_entries.clear(); }

  int GetCount() const { return static_cast<int>(m_entries.size()); }
  bool IsEmpty() const { return m_entries.empty(); }
  const std::vector<std::pair<V_LStringW, V_LStringW>>& Entries() const { return m_entries; }

  void Store(V_Archive& archive) const;
  // Replaces the map with the archived one; false, and the map unchanged, when it is refused.
  bool Load(V_ArchiveReader& reader);

  friend bool operator==(const V_GlasTextMap&, const V_GlasTextMap&) = default;

 private:
  std::vector<std::pair<V_LStringW, V_LStringW>> m_entries;  // key, text
};
