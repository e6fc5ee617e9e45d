/*
 * Turns values into little-endian bytes and back. Stores append to one growing buffer; loads move
 * a cursor over bytes they don't own, and check what is left before they advance. Apart from the
 * tag and version of a header, nothing in the bytes tells a value's type, so a reader has to load
 * in the order and the widths of the writer.
 */
#include "fnd/VArchive.h"

#include <cstring>

namespace {

// Shifts make the low byte come first on every machine: the 32-bit value 0x01020304 is stored as
// 04 03 02 01.
template <class U>
void PutLE(std::vector<std::uint8_t>& out, U v) {
  for (size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

}  // namespace

void V_Archive::StoreUByte(std::uint8_t v) { m_bytes.push_back(v); }
void V_Archive::StoreInt16(std::int16_t v) { PutLE(m_bytes, static_cast<std::uint16_t>(v)); }
void V_Archive::StoreInt32(std::int32_t v) { PutLE(m_bytes, static_cast<std::uint32_t>(v)); }
void V_Archive::StoreUInt32(std::uint32_t v) { PutLE(m_bytes, v); }
void V_Archive::StoreInt64(std::int64_t v) { PutLE(m_bytes, static_cast<std::uint64_t>(v)); }

void V_Archive::StoreDouble(double v) {
  std::uint64_t bits = 0;
  // Copies the bit pattern, so that the value reads back exactly, a negative zero included.
  std::memcpy(&bits, &v, sizeof bits);
  PutLE(m_bytes, bits);
}

void V_Archive::StoreString(const V_LStringW& v) {
  const std::string utf8 = v.ToUtf8();
  StoreBytes(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
}

void V_Archive::StoreBytes(const std::uint8_t* data, std::size_t count) {
  if (data == nullptr) count = 0;  // the prefix must count the bytes that follow
  StoreUInt32(static_cast<std::uint32_t>(count));
  if (count > 0) m_bytes.insert(m_bytes.end(), data, data + count);
}

void V_Archive::StoreHeader(std::uint32_t tag, std::uint8_t version) {
  StoreUInt32(tag);
  StoreUByte(version);
}

bool V_ArchiveReader::Take(void* out, std::size_t n) {
  if (m_failed) return false;
  // Compares with the bytes left instead of adding n to m_pos, which could wrap. It relies on
  // m_pos never passing m_size.
  if (n > m_size - m_pos) return Fail();
  // An empty reader may hold a null m_data, which memcpy must not get even for zero bytes.
  if (n > 0) std::memcpy(out, m_data + m_pos, n);
  m_pos += n;
  return true;
}

bool V_ArchiveReader::LoadUByte(std::uint8_t& v) { return Take(&v, 1); }

bool V_ArchiveReader::LoadBool(bool& v) {
  std::uint8_t b = 0;
  if (!LoadUByte(b)) return false;
  // StoreBool writes only 0 or 1, so another byte means foreign or damaged data.
  if (b > 1) return Fail();
  v = b == 1;
  return true;
}

namespace {
template <class U>
U FromLE(const std::uint8_t* b) {
  U v = 0;
  // The outer cast brings narrow types back to U, because a shifted 16-bit value is promoted to
  // int.
  for (size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
  return v;
}
}  // namespace

bool V_ArchiveReader::LoadInt16(std::int16_t& v) {
  std::uint8_t b[2];
  if (!Take(b, 2)) return false;
  v = static_cast<std::int16_t>(FromLE<std::uint16_t>(b));
  return true;
}

bool V_ArchiveReader::LoadInt32(std::int32_t& v) {
  std::uint8_t b[4];
  if (!Take(b, 4)) return false;
  v = static_cast<std::int32_t>(FromLE<std::uint32_t>(b));
  return true;
}

bool V_ArchiveReader::LoadUInt32(std::uint32_t& v) {
  std::uint8_t b[4];
  if (!Take(b, 4)) return false;
  v = FromLE<std::uint32_t>(b);
  return true;
}

bool V_ArchiveReader::LoadInt64(std::int64_t& v) {
  std::uint8_t b[8];
  if (!Take(b, 8)) return false;
  v = static_cast<std::int64_t>(FromLE<std::uint64_t>(b));
  return true;
}

bool V_ArchiveReader::LoadDouble(double& v) {
  std::uint8_t b[8];
  if (!Take(b, 8)) return false;
  const std::uint64_t bits = FromLE<std::uint64_t>(b);
  std::memcpy(&v, &bits, sizeof v);
  return true;
}

bool V_ArchiveReader::LoadString(V_LStringW& v) { return LoadString(v, V_Archive::kMaxTextBytes); }

bool V_ArchiveReader::LoadString(V_LStringW& v, std::uint32_t maxBytes) {
  std::uint32_t n = 0;
  const std::size_t save = m_pos;
  if (!LoadUInt32(n)) return false;
  if (n > maxBytes || n > V_Archive::kMaxTextBytes || n > Remaining()) {
    // The cursor returns to the length prefix, but the reader stays failed all the same.
    m_pos = save;
    return Fail();
  }
  v = V_LStringW::FromUtf8(std::string_view(reinterpret_cast<const char*>(m_data + m_pos), n));
  m_pos += n;
  return true;
}

bool V_ArchiveReader::LoadID(V_ID& v) {
  std::int64_t raw = 0;
  if (!LoadInt64(raw)) return false;
  v = V_ID(raw);
  return true;
}

bool V_ArchiveReader::LoadBytes(std::vector<std::uint8_t>& v) {
  std::uint32_t n = 0;
  if (!LoadUInt32(n)) return false;
  // Checked before the copy, so a damaged length can't cause an allocation larger than the data at
  // hand.
  if (n > V_Archive::kMaxBlockBytes || n > Remaining()) return Fail();
  v.assign(m_data + m_pos, m_data + m_pos + n);
  m_pos += n;
  return true;
}

bool V_ArchiveReader::LoadCount(std::uint32_t& count, std::size_t minElementBytes) {
  std::uint32_t n = 0;
  if (!LoadUInt32(n)) return false;
  if (minElementBytes == 0) minElementBytes = 1;
  // Dividing avoids an overflowing product: with 40 bytes left and elements of at least 8 bytes, a
  // count of 6 fails.
  if (n > V_Archive::kMaxCount || n > Remaining() / minElementBytes) return Fail();
  count = n;
  return true;
}

bool V_ArchiveReader::LoadHeader(std::uint32_t tag, std::uint8_t maxVersion, std::uint8_t& version) {
  std::uint32_t t = 0;
  std::uint8_t ver = 0;
  if (!LoadUInt32(t) || !LoadUByte(ver)) return false;
  // Version 0 is refused too, so versions count from 1.
  if (t != tag || ver == 0 || ver > maxVersion) return Fail();
  version = ver;
  return true;
}
