#include "panecore/VGlasTextMap.h"

#include <algorithm>

bool V_GlasTextMap::Lookup(const V_LStringW& key, V_LStringW& text) const {
  for (const auto& [k, t] : m_entries) {
    if (k == key) {
      text = t;
      return true;
    }
  }
  text.Empty();
  return false;
}

void V_GlasTextMap::SetAt(const V_LStringW& key, const V_LStringW& text) {
  for (auto& [k, t] : m_entries) {
    if (k == key) {
      t = text;
      return;
    }
  }
  m_entries.emplace_back(key, text);
}

bool V_GlasTextMap::RemoveKey(const V_LStringW& key) {
  const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e.first == key; });
  if (it == m_entries.end()) return false;
  m_entries.erase(it);
  return true;
}

void V_GlasTextMap::Store(V_Archive& archive) const {
  archive.StoreUInt32(static_cast<std::uint32_t>(m_entries.size()));
  for (const auto& [key, text] : m_entries) {
    archive.StoreString(key);
    archive.StoreString(text);
  }
}

bool V_GlasTextMap::Load(V_ArchiveReader& reader) {
  std::uint32_t count = 0;
  if (!reader.LoadCount(count, 8) || count > kMaxEntries) return false;  // two empty texts: 8 bytes
  V_GlasTextMap loaded;
  loaded.m_entries.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    V_LStringW key;
    V_LStringW text;
    if (!reader.LoadString(key) || !reader.LoadString(text)) return false;
    V_LStringW existing;
    if (loaded.Lookup(key, existing)) return false;  // a key named twice
    loaded.m_entries.emplace_back(std::move(key), std::move(text));
  }
  m_entries.swap(loaded.m_entries);
  return true;
}
