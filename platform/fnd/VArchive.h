// V_Archive: a byte buffer that objects store themselves into (blob contents, lists, data objects).
//
// Format: little-endian, length-prefixed. A stored text is its UTF-8 byte count (uint32) and bytes;
// a byte block is its count (uint32) and bytes; a kid is an int64. Writers that store a whole object
// start with StoreHeader (a four-byte tag and a version byte) so that readers can refuse foreign or
// newer data.
//
// Reading goes through V_ArchiveReader, a cursor of its own over the archive's bytes: the archive
// itself never moves, so an archive shared between objects reads the same every time. Every read
// checks the bytes left; a count or length larger than the bytes left or than the caps below fails.
// After the first failure the reader stays failed and every further read answers false and leaves
// its target unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fnd/FndExport.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"

class FND_API V_Archive {
 public:
  static constexpr std::uint32_t kMaxTextBytes = 16u << 20;    // 16 MiB per text
  static constexpr std::uint32_t kMaxBlockBytes = 256u << 20;  // 256 MiB per byte block
  static constexpr std::uint32_t kMaxCount = 1u << 24;         // elements of one stored list

  V_Archive() = default;
  explicit V_Archive(std::size_t reserve) { m_bytes.reserve(reserve); }
  V_Archive(const std::uint8_t* data, std::size_t size) : m_bytes(data, data + size) {}
  explicit V_Archive(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

  const std::uint8_t* pBuffer() const { return m_bytes.data(); }
  std::size_t Bufsize() const { return m_bytes.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
  void Clear() { m_bytes.clear(); }

  void StoreUByte(std::uint8_t v);
  void StoreBool(bool v) { StoreUByte(v ? 1 : 0); }
  void StoreInt16(std::int16_t v);
  void StoreInt32(std::int32_t v);
  void StoreUInt32(std::uint32_t v);
  void StoreInt64(std::int64_t v);
  void StoreDouble(double v);
  void StoreString(const V_LStringW& v);
  void StoreID(const V_ID& v) { StoreInt64(v.GetValue()); }
  void StoreBytes(const std::uint8_t* data, std::size_t count);  // count-prefixed block
  void StoreHeader(std::uint32_t tag, std::uint8_t version);

  friend bool operator==(const V_Archive& a, const V_Archive& b) { return a.m_bytes == b.m_bytes; }

 private:
  std::vector<std::uint8_t> m_bytes;
};

class FND_API V_ArchiveReader {
 public:
  explicit V_ArchiveReader(const V_Archive& archive) : m_data(archive.pBuffer()), m_size(archive.Bufsize()) {}
  V_ArchiveReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(data ? size : 0) {}

  bool LoadUByte(std::uint8_t& v);
  bool LoadBool(bool& v);
  bool LoadInt16(std::int16_t& v);
  bool LoadInt32(std::int32_t& v);
  bool LoadUInt32(std::uint32_t& v);
  bool LoadInt64(std::int64_t& v);
  bool LoadDouble(double& v);
  bool LoadString(V_LStringW& v);
  // A text of at most maxBytes UTF-8 bytes (and at most kMaxTextBytes); a longer one fails.
  bool LoadString(V_LStringW& v, std::uint32_t maxBytes);
  bool LoadID(V_ID& v);
  bool LoadBytes(std::vector<std::uint8_t>& v);
  // Reads a count of elements each at least minElementBytes long; fails when they can't fit.
  bool LoadCount(std::uint32_t& count, std::size_t minElementBytes = 1);
  // Checks the tag and answers the version in `version`; fails on another tag or a version above maxVersion.
  bool LoadHeader(std::uint32_t tag, std::uint8_t maxVersion, std::uint8_t& version);

  bool Failed() const { return m_failed; }
  std::size_t Remaining() const { return m_size - m_pos; }
  bool AtEnd() const { return m_pos == m_size; }

 private:
  bool Take(void* out, std::size_t n);
  bool Fail() {
    m_failed = true;
    return false;
  }

  const std::uint8_t* m_data;  // not owned
  std::size_t m_size;
  std::size_t m_pos = 0;
  bool m_failed = false;
};

// A shared reference to an object (the content of a blob). Copies share the object; null-able.
template <class T>
class V_RefBasis_SC {
 public:
  V_RefBasis_SC() = default;
  explicit V_RefBasis_SC(T* owned) : m_ptr(owned) {}
  explicit V_RefBasis_SC(std::shared_ptr<T> ptr) : m_ptr(std::move(ptr)) {}

  bool IsNull() const { return m_ptr == nullptr; }
  explicit operator bool() const { return m_ptr != nullptr; }
  T* Get() const { return m_ptr.get(); }
  T* operator->() const { return m_ptr.get(); }
  T& operator*() const { return *m_ptr; }
  void Reset() { m_ptr.reset(); }
  const std::shared_ptr<T>& Shared() const { return m_ptr; }

  friend bool operator==(const V_RefBasis_SC& a, const V_RefBasis_SC& b) { return a.m_ptr == b.m_ptr; }

 private:
  std::shared_ptr<T> m_ptr;
};

using V_ArchiveRef = V_RefBasis_SC<V_Archive>;
