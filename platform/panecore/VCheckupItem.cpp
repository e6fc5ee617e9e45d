#include "panecore/VCheckupItem.h"

V_CheckupItem::~V_CheckupItem() = default;

V_CheckupItem::V_CheckupItem(const V_CheckupItem& other)
    : IGlasDataObject(other),
      m_path(other.m_path),
      m_type(other.m_type),
      m_number(other.m_number),
      m_text(other.m_text) {}

V_CheckupItem* V_CheckupItem::CreateCopy() const { return new V_CheckupItem(*this); }

V_LStringW V_CheckupItem::BuildKeyPath(const V_LStringW& prefix, const V_LStringW& key) {
  V_LStringW path(prefix);
  path += L'\\';
  path += key;
  return path;
}

void V_CheckupItem::SetPath(const V_LStringW& path) {
  if (m_path == path) return;
  const V_LStringW from = m_path;
  m_path = path;
  if (m_owner != nullptr) m_owner->Reindex(*this, from);
}

void V_CheckupItem::SetBoolValue(const V_LStringW& path, bool value) {
  SetPath(path);
  m_type = AT_CheckupBool;
  m_number.b = value;
  m_text.Empty();
}

void V_CheckupItem::SetInt32Value(const V_LStringW& path, std::int32_t value) {
  SetPath(path);
  m_type = AT_CheckupInt32;
  m_number.i = value;
  m_text.Empty();
}

void V_CheckupItem::SetDoubleValue(const V_LStringW& path, double value) {
  SetPath(path);
  m_type = AT_CheckupDouble;
  m_number.d = value;
  m_text.Empty();
}

void V_CheckupItem::SetStringValue(const V_LStringW& path, const V_LStringW& value) {
  SetPath(path);
  m_type = AT_CheckupString;
  m_number.i = 0;
  m_text = value;
}

const V_LStringW& V_CheckupItem::GetStringValue() const {
  static const V_LStringW kEmpty;
  return m_type == AT_CheckupString ? m_text : kEmpty;
}

V_CheckupItemListe::V_CheckupItemListe(const V_CheckupItemListe& other) : IGlasDataObject(other) {
  m_items.reserve(other.m_items.size());
  for (const auto& item : other.m_items) AddTail(item->CreateCopy());
}

V_CheckupItemListe& V_CheckupItemListe::operator=(const V_CheckupItemListe& other) {
  if (this != &other) {
    V_CheckupItemListe copy(other);
    m_items.swap(copy.m_items);
    m_byPath.swap(copy.m_byPath);
    for (const auto& item : m_items) item->m_owner = this;
  }
  return *this;
}

V_CheckupItemListe::~V_CheckupItemListe() = default;

V_CheckupItem* V_CheckupItemListe::AddTail(V_CheckupItem* item) { return AddTail(std::unique_ptr<V_CheckupItem>(item)); }

V_CheckupItem* V_CheckupItemListe::AddTail(std::unique_ptr<V_CheckupItem> item) {
  if (!item || item->m_owner != nullptr) {
    (void)item.release();  // owned elsewhere, or null: not ours to delete
    return nullptr;
  }
  item->m_owner = this;
  item->m_index = static_cast<std::uint32_t>(m_items.size());
  m_items.push_back(std::move(item));
  Index(*m_items.back());
  return m_items.back().get();
}

void V_CheckupItemListe::RemoveAll() {
  m_byPath.clear();
  m_items.clear();
}

V_CheckupItem* V_CheckupItemListe::GetElementByIdx(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < m_items.size() ? m_items[static_cast<std::size_t>(index)].get()
                                                                          : nullptr;
}

const V_CheckupItem* V_CheckupItemListe::GetElementByIdx(int index) const {
  return const_cast<V_CheckupItemListe*>(this)->GetElementByIdx(index);
}

V_CheckupItem* V_CheckupItemListe::GetElementByPath(const V_LStringW& path) {
  const auto found = m_byPath.find(path);
  return found != m_byPath.end() ? m_items[found->second].get() : nullptr;
}

const V_CheckupItem* V_CheckupItemListe::GetElementByPath(const V_LStringW& path) const {
  return const_cast<V_CheckupItemListe*>(this)->GetElementByPath(path);
}

void V_CheckupItemListe::Index(const V_CheckupItem& item) {
  auto [slot, added] = m_byPath.try_emplace(item.m_path, item.m_index);
  if (!added && item.m_index < slot->second) slot->second = item.m_index;
}

void V_CheckupItemListe::Reindex(const V_CheckupItem& item, const V_LStringW& from) {
  const auto old = m_byPath.find(from);
  if (old != m_byPath.end() && old->second == item.m_index) {
    // The item was the first under its old path: the next one appended under it takes its place.
    m_byPath.erase(old);
    for (std::size_t i = item.m_index + 1u; i < m_items.size(); ++i) {
      if (m_items[i]->m_path == from) {
        m_byPath.emplace(from, static_cast<std::uint32_t>(i));
        break;
      }
    }
  }
  Index(item);
}
