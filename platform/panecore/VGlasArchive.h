// V_GlasArchive: the envelope of every data-object archive (the blob a business object stores) and
// the checks that make reading one safe.
//
// Layout (little-endian, as V_Archive writes it):
//   uint32 tag      four ASCII characters naming the class, first character in the lowest byte
//   uint8  version  1 .. the class's current version
//   ...             the class's fields for that version, nothing after them
//
// Archives come from the database or from the host, so they are untrusted. Read answers Empty for a
// null reference or an archive without bytes (nothing was stored: the object keeps its defaults),
// Loaded when the whole archive decoded, and Refused otherwise. A refused archive is one that is
// larger than kMaxArchiveBytes, carries another tag, version 0 or a newer version, ends early, has a
// field the loader rejects, or has bytes left after its fields; the reason goes to the active error
// handler as one text. Loaders decode into temporaries and callers commit only on Loaded, so a
// refused archive never leaves half-read state behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VLStringW.h"
#include "panecore/PaneCoreExport.h"

struct V_GlasArchiveFormat {
  const wchar_t* className;  // for the reports
  std::uint32_t tag;
  std::uint8_t version;  // the version written, and the newest one read
};

constexpr std::uint32_t MakeGlasArchiveTag(char a, char b, char c, char d) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}

class PANECORE_API V_GlasArchive {
 public:
  static constexpr std::size_t kMaxArchiveBytes = 16u << 20;  // 16 MiB per data-object archive
  static constexpr std::size_t kMaxOpaqueBytes = kMaxArchiveBytes;

  enum class Result { Empty, Loaded, Refused };

  // Checks the envelope, calls load(reader, version) for the fields and checks that they used every
  // byte. load answers false for a field it rejects (the reader's own failures count as well).
  template <class LoadFields>
  static Result Read(const V_ArchiveRef& archive, const V_GlasArchiveFormat& format, LoadFields&& load) {
    return ReadExplained(archive, format, [&](V_ArchiveReader& reader, std::uint8_t version, V_LStringW&) {
      return load(reader, version);
    });
  }
  // Read for loaders that say why they reject a field: load(reader, version, reason) may set reason
  // when it answers false, and the report then gives that reason.
  template <class LoadFields>
  static Result ReadExplained(const V_ArchiveRef& archive, const V_GlasArchiveFormat& format, LoadFields&& load) {
    if (archive.IsNull() || archive->Bufsize() == 0) return Result::Empty;
    V_ArchiveReader reader(*archive);
    std::uint8_t version = 0;
    if (!BeginRead(reader, archive->Bufsize(), format, version)) return Result::Refused;
    V_LStringW reason;
    const bool loaded = load(reader, version, reason);
    return EndRead(reader, loaded, format, reason) ? Result::Loaded : Result::Refused;
  }

  static void WriteHeader(V_Archive& archive, const V_GlasArchiveFormat& format);

  // A new archive holding object's StoreToArchive.
  template <class T>
  static V_ArchiveRef ToArchive(const T& object) {
    V_ArchiveRef archive(new V_Archive());
    object.StoreToArchive(*archive);
    return archive;
  }

  // Opaque content: version 1 of the format holds one byte block that the library keeps unread.
  // ReadOpaque sets content from the archive, or empties it for an empty or refused archive; it
  // answers false only for a refused one.
  static bool ReadOpaque(const V_ArchiveRef& archive, const V_GlasArchiveFormat& format,
                         std::vector<std::uint8_t>& content);
  static void StoreOpaque(V_Archive& archive, const V_GlasArchiveFormat& format,
                          const std::vector<std::uint8_t>& content);

  // A count-prefixed byte block of at most maxBytes (opaque content, conditions).
  static void StoreBlock(V_Archive& archive, const std::vector<std::uint8_t>& bytes);
  static bool LoadBlock(V_ArchiveReader& reader, std::vector<std::uint8_t>& bytes, std::size_t maxBytes);

  // Reports a refused archive of the format's class to the active error handler.
  static void Report(const V_GlasArchiveFormat& format, const V_LStringW& reason);

 private:
  static bool BeginRead(V_ArchiveReader& reader, std::size_t size, const V_GlasArchiveFormat& format,
                        std::uint8_t& version);
  static bool EndRead(const V_ArchiveReader& reader, bool loaded, const V_GlasArchiveFormat& format,
                      const V_LStringW& reason);
};
