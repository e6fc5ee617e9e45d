/*
 * Turns a table's entries and its kept byte block into archive data and back. Reading fills local
 * copies and moves them into the table at the end, so the table holds either all that was read or
 * nothing. Writing picks the format version by whether the table has entries.
 */
#include "panecore/VGlasUserZeitTabelle.h"

#include <cstring>

V_GlasUserZeitEntry::~V_GlasUserZeitEntry() = default;
V_GlasUserZeitTabelle::~V_GlasUserZeitTabelle() = default;

void V_GlasUserZeitEntry::Store(V_Archive& archive) const {
  archive.StoreString(m_formel);
  archive.StoreDouble(m_zeit);
  archive.StoreInt32(m_platz);
}

// Reads the fields in the order Store writes them. The chain stops at the first failure with
// earlier fields already overwritten, so the entry is usable only after true.
bool V_GlasUserZeitEntry::Load(V_ArchiveReader& reader) {
  return reader.LoadString(m_formel, kMaxFormelBytes) && reader.LoadDouble(m_zeit) && reader.LoadInt32(m_platz);
}

bool V_GlasUserZeitEntry::Equals(const V_GlasUserZeitEntry& other) const {
  // Times compare by their bits, so that a stored NaN reads back as equal.
  return m_formel == other.m_formel && std::memcmp(&m_zeit, &other.m_zeit, sizeof m_zeit) == 0 &&
         m_platz == other.m_platz;
}

bool V_GlasUserZeitTabelle::SetDataFromArchive(const V_ArchiveRef& archive) {
  V_GlasUserZeitEntryListe entries;
  std::vector<std::uint8_t> alt;
  const V_GlasArchive::Result result = V_GlasArchive::Read(archive, kArchiveFormat, [&](V_ArchiveReader& reader,
                                                                                       std::uint8_t version) {
    // Version 1 has no records ahead of the block; reading them there would take block bytes for
    // an entry count.
    if (version >= 2 && !entries.LoadRecords(reader, kMaxEntries, V_GlasUserZeitEntry::kMinArchiveBytes)) return false;
    return V_GlasArchive::LoadBlock(reader, alt, kMaxBlockBytes);
  });
  if (result != V_GlasArchive::Result::Loaded) {
    // The records may have loaded before the block after them failed, so both are emptied.
    entries = V_GlasUserZeitEntryListe();
    alt.clear();
  }
  m_entries = std::move(entries);
  m_alt = std::move(alt);
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasUserZeitTabelle::StoreToArchive(V_Archive& archive) const {
  if (m_entries.GetCount() == 0) {
    V_GlasArchive::StoreOpaque(archive, V_GlasArchiveFormat{kArchiveFormat.className, kArchiveFormat.tag, 1}, m_alt);
    return;
  }
  V_GlasArchive::WriteHeader(archive, kArchiveFormat);
  m_entries.StoreRecords(archive);
  V_GlasArchive::StoreBlock(archive, m_alt);
}
