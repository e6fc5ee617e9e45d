/*
 * Checks the envelope around archived fields and handles content kept as one unread byte block.
 * The Read templates call BeginRead, then the class's loader, then EndRead; a failure in either
 * check is reported once and refuses the archive. ReadOpaque and StoreOpaque use the same envelope
 * with a single block as its field.
 */
#include "panecore/VGlasArchive.h"

#include "fnd/VError.h"

void V_GlasArchive::WriteHeader(V_Archive& archive, const V_GlasArchiveFormat& format) {
  archive.StoreHeader(format.tag, format.version);
}

void V_GlasArchive::StoreBlock(V_Archive& archive, const std::vector<std::uint8_t>& bytes) {
  archive.StoreBytes(bytes.data(), bytes.size());
}

bool V_GlasArchive::LoadBlock(V_ArchiveReader& reader, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
  std::uint32_t count = 0;
  V_ArchiveReader probe = reader;                                // looks at the count before the block is copied
  if (!probe.LoadUInt32(count)) return reader.LoadBytes(bytes);  // fails the reader itself
  // The reader has not moved or failed at this point, so the false answer is the only sign of the
  // oversize count and callers must pass it on.
  if (count > maxBytes) return false;
  return reader.LoadBytes(bytes);
}

bool V_GlasArchive::ReadOpaque(const V_ArchiveRef& archive, const V_GlasArchiveFormat& format,
                               std::vector<std::uint8_t>& content) {
  std::vector<std::uint8_t> loaded;
  const Result result = Read(archive, format, [&](V_ArchiveReader& reader, std::uint8_t) {
    // The size check on the whole archive bites first: tag, version and count take 9 bytes, so the
    // largest block that loads is 16777216 - 9 = 16777207 bytes.
    return LoadBlock(reader, loaded, kMaxOpaqueBytes);
  });
  if (result != Result::Loaded) loaded.clear();  // a refused archive may have filled the block
  content.swap(loaded);
  // An empty archive counts as success, with content emptied.
  return result != Result::Refused;
}

void V_GlasArchive::StoreOpaque(V_Archive& archive, const V_GlasArchiveFormat& format,
                                const std::vector<std::uint8_t>& content) {
  WriteHeader(archive, format);
  StoreBlock(archive, content);
}

// The reason lands in the middle of a sentence, so it is worded as a clause without a closing full
// stop.
void V_GlasArchive::Report(const V_GlasArchiveFormat& format, const V_LStringW& reason) {
  VGetActiveErrorHandler()->AddTailError(V_LStringW(format.className) + L": archive refused, " + reason +
                                         L"; its content is left at the defaults");
}

namespace {

V_LStringW TagText(std::uint32_t tag) {
  V_LStringW text;
  for (int i = 0; i < 4; ++i) {
    // Takes the lowest byte first, matching MakeGlasArchiveTag: 0x53484147 gives 47, 41, 48, 53,
    // which reads GAHS. Unprintable bytes become question marks to keep the report legible.
    const auto c = static_cast<wchar_t>((tag >> (8 * i)) & 0xFF);
    text += (c >= 0x20 && c < 0x7F) ? c : L'?';
  }
  return text;
}

}  // namespace

bool V_GlasArchive::BeginRead(V_ArchiveReader& reader, std::size_t size, const V_GlasArchiveFormat& format,
                              std::uint8_t& version) {
  if (size > kMaxArchiveBytes) {
    Report(format, L"it holds " + MakeString(static_cast<long long>(size)) + L" bytes, more than " +
                       MakeString(static_cast<long long>(kMaxArchiveBytes)));
    return false;
  }
  std::uint32_t tag = 0;
  std::uint8_t ver = 0;
  if (!reader.LoadUInt32(tag) || !reader.LoadUByte(ver)) {
    Report(format, L"it ends inside its header");
    return false;
  }
  if (tag != format.tag) {
    Report(format, L"its tag \"" + TagText(tag) + L"\" is not \"" + TagText(format.tag) + L"\"");
    return false;
  }
  // For a format at version 2, versions 1 and 2 pass while 0 and 3 are refused. The caller's
  // version is set only after this check.
  if (ver == 0 || ver > format.version) {
    Report(format, L"its version " + MakeString(static_cast<int>(ver)) + L" is not one of 1 to " +
                       MakeString(static_cast<int>(format.version)));
    return false;
  }
  version = ver;
  return true;
}

bool V_GlasArchive::EndRead(const V_ArchiveReader& reader, bool loaded, const V_GlasArchiveFormat& format,
                            const V_LStringW& reason) {
  // Both conditions count, since a loader may answer true although one of its reads failed. A
  // reader failure also overrides the loader's own reason.
  if (!loaded || reader.Failed()) {
    Report(format, reason.IsEmpty() || reader.Failed() ? V_LStringW(L"it is truncated or holds a value out of range")
                                                       : reason);
    return false;
  }
  // Leftover bytes mean the loader and the stored layout disagree, so even fully read fields are
  // refused.
  if (!reader.AtEnd()) {
    Report(format, MakeString(static_cast<long long>(reader.Remaining())) + L" bytes follow its last field");
    return false;
  }
  return true;
}
