// A list archive with two versions under one tag: version 1 is one opaque byte block that the library
// keeps unread and stores back unchanged, version 2 the decoded entries (the list's own form: a
// uint32 count and the entries). An object with entries is written in version 2, one without in
// version 1 with its block, so stored bytes stay what they were until entries are set.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "panecore/VGlasArchive.h"

namespace VGlasListenArchiv {

// Reads archive into bytes (version 1) or list (version 2); an empty or null archive empties both
// (true), a refused one too (false, reported with the format's class name).
template <class List>
bool Load(const V_ArchiveRef& archive, const V_GlasArchiveFormat& format, std::vector<std::uint8_t>& bytes,
          List& list) {
  std::vector<std::uint8_t> block;
  List entries;
  const auto result = V_GlasArchive::Read(archive, format, [&](V_ArchiveReader& reader, std::uint8_t version) {
    if (version < 2) return V_GlasArchive::LoadBlock(reader, block, V_GlasArchive::kMaxOpaqueBytes);
    return entries.Load(reader);
  });
  if (result != V_GlasArchive::Result::Loaded) {
    block.clear();
    entries.RemoveAll();
  }
  bytes.swap(block);
  list = std::move(entries);
  return result != V_GlasArchive::Result::Refused;
}

// format is the version-2 format; opaque the version-1 one of the same tag.
template <class List>
void Store(V_Archive& archive, const V_GlasArchiveFormat& opaque, const V_GlasArchiveFormat& format,
           const std::vector<std::uint8_t>& bytes, const List& list) {
  if (list.IsEmpty()) {
    V_GlasArchive::StoreOpaque(archive, opaque, bytes);
    return;
  }
  V_GlasArchive::WriteHeader(archive, format);
  list.Store(archive);
}

}  // namespace VGlasListenArchiv
