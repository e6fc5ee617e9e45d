// V_GlasArchivInhalt: archived content that the library keeps without reading into it, one byte
// block in the opaque form of V_GlasArchive under its owner's format (tag and version). Data objects
// whose archive nothing in the library interprets yet hold one of these; Load and Store keep the
// bytes exactly, and a later version of the owner's format can decode them without changing the
// bytes already stored.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "panecore/VGlasArchive.h"

class V_GlasArchivInhalt {
 public:
  // format must outlive the content (the owners pass their static format).
  explicit V_GlasArchivInhalt(const V_GlasArchiveFormat& format) : m_format(&format) {}

  // Sets the content from the archive; an empty or null archive empties it (true), a refused one
  // too (false, reported with the owner's class name).
  bool Load(const V_ArchiveRef& archive) { return V_GlasArchive::ReadOpaque(archive, *m_format, m_bytes); }
  void Store(V_Archive& archive) const { V_GlasArchive::StoreOpaque(archive, *m_format, m_bytes); }
  // A new archive of the content, as Store writes it.
  V_ArchiveRef ToArchive() const {
    V_ArchiveRef archive(new V_Archive());
    Store(*archive);
    return archive;
  }

  const std::vector<std::uint8_t>& GetBytes() const { return m_bytes; }
  void SetBytes(std::vector<std::uint8_t> bytes) { m_bytes = std::move(bytes); }

  friend bool operator==(const V_GlasArchivInhalt& a, const V_GlasArchivInhalt& b) {
    return a.m_format->tag == b.m_format->tag && a.m_bytes == b.m_bytes;
  }

 private:
  const V_GlasArchiveFormat* m_format;  // not owned
  std::vector<std::uint8_t> m_bytes;
};
