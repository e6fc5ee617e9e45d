// V_GlasObjectList: an ordered list that owns its data objects (the element list of a product, the
// text sections of a print-text layout, the validators of a rule, lists of overview objects).
//
// Elements keep their order; the list deletes them when they are removed, when it is emptied and when
// it dies. Copies are deep (each element's CreateCopy). Look-ups by position answer null out of range.
// StoreRecords / LoadRecords give a list of records its archive form: a uint32 count, then each
// record's own form; LoadRecords refuses more than maxCount records and builds the new elements
// aside, so a refused list leaves the list as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"

template <class T>
class V_GlasObjectList {
 public:
  V_GlasObjectList() = default;
  V_GlasObjectList(const V_GlasObjectList& other) { CopyFrom(other); }
  V_GlasObjectList& operator=(const V_GlasObjectList& other) {
    if (this != &other) {
      V_GlasObjectList copy(other);
      m_items.swap(copy.m_items);
    }
    return *this;
  }
  V_GlasObjectList(V_GlasObjectList&&) noexcept = default;
  V_GlasObjectList& operator=(V_GlasObjectList&&) noexcept = default;
  ~V_GlasObjectList() = default;

  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }

  T* GetElementByIdx(int index) { return InRange(index) ? m_items[static_cast<std::size_t>(index)].get() : nullptr; }
  const T* GetElementByIdx(int index) const {
    return InRange(index) ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
  }

  // Takes ownership of element (null is ignored) and answers it.
  T* AddTail(T* element) { return AddTail(std::unique_ptr<T>(element)); }
  T* AddTail(std::unique_ptr<T> element) {
    if (!element) return nullptr;
    m_items.push_back(std::move(element));
    return m_items.back().get();
  }

  // Deletes the element at index; false when out of range.
  bool RemoveAt(int index) {
    if (!InRange(index)) return false;
    m_items.erase(m_items.begin() + index);
    return true;
  }
  // Deletes every element.
  void RemoveAll() { m_items.clear(); }

  // Same count and, position by position, elements that are Equals.
  bool ElementsEqual(const V_GlasObjectList& other) const {
    if (m_items.size() != other.m_items.size()) return false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
      if (!m_items[i]->Equals(*other.m_items[i])) return false;
    }
    return true;
  }

  void StoreRecords(V_Archive& archive) const {
    archive.StoreUInt32(static_cast<std::uint32_t>(m_items.size()));
    for (const auto& item : m_items) item->Store(archive);
  }

  // minRecordBytes: the smallest archive form of one record, so that a count can't claim more
  // records than the bytes left could hold.
  bool LoadRecords(V_ArchiveReader& reader, std::uint32_t maxCount, std::size_t minRecordBytes) {
    return LoadRecords(reader, maxCount, minRecordBytes, [&reader](T& record) { return record.Load(reader); });
  }
  // The same with loadRecord(record) reading each record (for records whose form has versions).
  template <class LoadRecord>
  bool LoadRecords(V_ArchiveReader& reader, std::uint32_t maxCount, std::size_t minRecordBytes,
                   LoadRecord&& loadRecord) {
    std::uint32_t count = 0;
    if (!reader.LoadCount(count, minRecordBytes) || count > maxCount) return false;
    std::vector<std::unique_ptr<T>> loaded;
    loaded.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      auto record = std::make_unique<T>();
      if (!loadRecord(*record)) return false;
      loaded.push_back(std::move(record));
    }
    m_items.swap(loaded);
    return true;
  }

 protected:
  bool InRange(int index) const { return index >= 0 && static_cast<std::size_t>(index) < m_items.size(); }
  void CopyFrom(const V_GlasObjectList& other) {
    m_items.reserve(other.m_items.size());
    for (const auto& item : other.m_items) m_items.emplace_back(item->CreateCopy());
  }

  std::vector<std::unique_ptr<T>> m_items;  // owned, in list order
};
