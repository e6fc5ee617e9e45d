/*
 * Stores, loads and compares the thickness list of a glass and answers the glass thickness without
 * interlayers. An entry writes its kind byte first; V_GlasDickeListe::Load reads that byte,
 * creates the matching class and lets it read the rest. The entry loaders therefore start after
 * the kind byte, and each must read its fields in the order the matching Store writes them.
 */
#include "panecore/VGlasDicke.h"

#include <memory>
#include <vector>

#include "fnd/XValues.h"
#include "panecore/VGlasDickeSandwich.h"

V_GlasVerbundElement::~V_GlasVerbundElement() = default;

void V_GlasVerbundElement::Store(V_Archive& archive) const {
  archive.StoreID(m_kid);
  archive.StoreID(m_idGlas);
  archive.StoreDouble(m_dicke);
  archive.StoreID(m_idVerbundstoff);
}

// The chain stops at the first failed read, so a false result can leave the layer partly filled.
bool V_GlasVerbundElement::Load(V_ArchiveReader& reader) {
  return reader.LoadID(m_kid) && reader.LoadID(m_idGlas) && reader.LoadDouble(m_dicke) &&
         reader.LoadID(m_idVerbundstoff);
}

bool V_GlasVerbundElement::Equals(const V_GlasVerbundElement& o) const {
  return m_kid == o.m_kid && m_idGlas == o.m_idGlas && X_Double::SameValue(m_dicke, o.m_dicke) &&
         m_idVerbundstoff == o.m_idVerbundstoff;
}

V_GlasVerbundElement* V_GlasVerbundElementListe::GetElementByKid(const V_ID& kid) {
  for (auto& item : m_items) {
    if (item->GetKid() == kid) return item.get();
  }
  return nullptr;
}

// The cast only shares the search: the other overload changes nothing, and the result goes out as
// const again.
const V_GlasVerbundElement* V_GlasVerbundElementListe::GetElementByKid(const V_ID& kid) const {
  return const_cast<V_GlasVerbundElementListe*>(this)->GetElementByKid(kid);
}

// Returns at the first hit, so the index is not used after the removal and a second layer with the
// same kid stays.
bool V_GlasVerbundElementListe::RemoveElementByKid(const V_ID& kid) {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_items[static_cast<std::size_t>(i)]->GetKid() == kid) return RemoveAt(i);
  }
  return false;
}

V_GlasDicke::~V_GlasDicke() = default;

// The derived classes pass their own kind byte and append their lists after these fields.
// Surcharge and minimum area are not written here although Equals compares them, so a record read
// back on its own can differ from its source.
void V_GlasDicke::StoreFields(V_Archive& archive, std::uint8_t art) const {
  archive.StoreUByte(art);
  archive.StoreDouble(m_dicke);
  m_massgrenzen.Store(archive);
  archive.StoreString(m_bestellcode);
}

bool V_GlasDicke::LoadFields(V_ArchiveReader& reader) {
  return reader.LoadDouble(m_dicke) && m_massgrenzen.Load(reader) && reader.LoadString(m_bestellcode);
}

void V_GlasDicke::Store(V_Archive& archive) const { StoreFields(archive, kArtDicke); }

// A sandwich thickness also answers false to IsVerbund(); the class name is what tells it from a
// plain one.
bool V_GlasDicke::Equals(const V_GlasDicke& o) const {
  return IsVerbund() == o.IsVerbund() && ClassName() == o.ClassName() && X_Double::SameValue(m_dicke, o.m_dicke) &&
         m_massgrenzen.Equals(o.m_massgrenzen) && m_bestellcode == o.m_bestellcode && m_zuschlag == o.m_zuschlag &&
         X_Double::SameValue(m_mindestFlaeche, o.m_mindestFlaeche);
}

V_GlasDicke_Verbund::~V_GlasDicke_Verbund() = default;

// An entry of 8.76 with two layers of 4.0 answers 8.0; without layers it answers its own 8.76.
double V_GlasDicke_Verbund::GetPureGlasDicke() const {
  if (m_elemente.IsEmpty()) return GetDicke();
  double summe = 0.0;
  for (int i = 0; i < m_elemente.GetCount(); ++i) summe += m_elemente.GetElementByIdx(i)->GetDicke();
  return summe;
}

void V_GlasDicke_Verbund::Store(V_Archive& archive) const {
  StoreFields(archive, kArtVerbund);
  m_elemente.Store(archive);
}

// The cast gives null for a plain or sandwich entry, which is tested before the layers are
// compared.
bool V_GlasDicke_Verbund::Equals(const V_GlasDicke& other) const {
  const auto* o = dynamic_cast<const V_GlasDicke_Verbund*>(&other);
  return o != nullptr && V_GlasDicke::Equals(other) && m_elemente == o->m_elemente;
}

V_GlasDicke* V_GlasDickeListe::GetElementByDicke(double dicke) {
  for (auto& item : m_items) {
    if (item->GetDicke() == dicke) return item.get();
  }
  return nullptr;
}

const V_GlasDicke* V_GlasDickeListe::GetElementByDicke(double dicke) const {
  return const_cast<V_GlasDickeListe*>(this)->GetElementByDicke(dicke);
}

// With that 8.76 entry in the list, 8.76 answers 8.0, while 8.8 finds no entry and comes back as
// 8.8.
double V_GlasDickeListe::GetPureGlasDicke(double dicke) const {
  const V_GlasDicke* entry = GetElementByDicke(dicke);
  return entry != nullptr ? entry->GetPureGlasDicke() : dicke;
}

bool V_GlasDickeListe::Load(V_ArchiveReader& reader) {
  std::uint32_t count = 0;
  // The count is bounded before reserve, so a corrupted number cannot ask for room for more than
  // 4096 pointers.
  if (!reader.LoadCount(count, V_GlasDicke::kMinArchiveBytes) || count > kMaxCount) return false;
  std::vector<std::unique_ptr<V_GlasDicke>> loaded;
  loaded.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t art = 0;
    if (!reader.LoadUByte(art)) return false;
    if (art == V_GlasDicke::kArtDicke) {
      auto entry = std::make_unique<V_GlasDicke>();
      if (!entry->LoadFields(reader)) return false;
      loaded.push_back(std::move(entry));
    } else if (art == V_GlasDicke::kArtVerbund) {
      auto entry = std::make_unique<V_GlasDicke_Verbund>();
      if (!entry->LoadFields(reader) || !entry->m_elemente.Load(reader)) return false;
      loaded.push_back(std::move(entry));
    } else if (art == V_GlasDicke_Sandwich::kArtSandwich) {
      auto entry = std::make_unique<V_GlasDicke_Sandwich>();
      if (!entry->LoadSandwich(reader)) return false;
      loaded.push_back(std::move(entry));
    } else {
      // An unknown kind says nothing about the length of its record, so reading cannot skip to the
      // next one.
      return false;
    }
  }
  // Reached only when each record was read; an earlier return drops loaded and leaves m_items
  // alone. After the swap, loaded holds the former entries and deletes them on return, so pointers
  // to them from the look-ups become invalid.
  m_items.swap(loaded);
  return true;
}
