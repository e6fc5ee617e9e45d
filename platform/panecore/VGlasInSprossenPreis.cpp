/*
 * Turns the price list of a thickness entry into one byte block and back, and compares prices. In
 * ToBlock the records follow the header; Store writes the part common to the kinds and leaves the
 * rest to StoreFields of the derived class. FromBlock picks the class from the kind byte, reads
 * the common part itself and calls LoadFields for the rest. Write and read orders mirror each
 * other and must be changed together.
 */
#include "panecore/VGlasInSprossenPreis.h"

#include <memory>

#include "fnd/XValues.h"
#include "panecore/VGlasArchive.h"

namespace {

// IsBlock recognises a block by this value alone, so another value here would turn blocks already
// stored into blocks of another form.
constexpr std::uint32_t kTag = MakeGlasArchiveTag('G', 'S', 'F', 'P');
// Kind byte, two kids and delivery time make 21 bytes, a lower bound for a record. The shortest
// kinds add seven values of 8 bytes and take 77.
constexpr std::size_t kMinBytes = 1 + 8 + 8 + 4;

// No count goes in front of the amounts, so kVerbindungen is part of the block form.
void StoreAmounts(V_Archive& a, const V_Currency (&amounts)[V_GlasInSprossenPreis::kVerbindungen]) {
  for (const V_Currency& c : amounts) a.StoreInt64(c.GetUnits());
}
bool LoadAmount(V_ArchiveReader& r, V_Currency& c) {
  std::int64_t units = 0;
  if (!r.LoadInt64(units)) return false;
  c = V_Currency::FromUnits(units);
  return true;
}
bool LoadAmounts(V_ArchiveReader& r, V_Currency (&amounts)[V_GlasInSprossenPreis::kVerbindungen]) {
  for (V_Currency& c : amounts) {
    if (!LoadAmount(r, c)) return false;
  }
  return true;
}
bool SameAmounts(const V_Currency (&a)[V_GlasInSprossenPreis::kVerbindungen],
                 const V_Currency (&b)[V_GlasInSprossenPreis::kVerbindungen]) {
  for (int k = 0; k < V_GlasInSprossenPreis::kVerbindungen; ++k) {
    if (a[k] != b[k]) return false;
  }
  return true;
}

}  // namespace

V_GlasInSprossenPreis::~V_GlasInSprossenPreis() = default;
V_GlasInSprossenFeldProfilPreis::~V_GlasInSprossenFeldProfilPreis() = default;
V_GlasInSprossenZuschlagPreis::~V_GlasInSprossenZuschlagPreis() = default;
V_GlasInSprossenZuschlagSatz::~V_GlasInSprossenZuschlagSatz() = default;

// The kind byte has to come first, because FromBlock must create the right class before it can
// read the fields.
void V_GlasInSprossenPreis::Store(V_Archive& a) const {
  a.StoreUByte(GetArt());
  a.StoreID(IDFarbe);
  a.StoreID(IDRabattgruppe);
  a.StoreInt32(Lieferzeit);
  StoreFields(a);
}

bool V_GlasInSprossenPreis::Equals(const V_GlasInSprossenPreis& o) const {
  return GetArt() == o.GetArt() && IDFarbe == o.IDFarbe && IDRabattgruppe == o.IDRabattgruppe &&
         Lieferzeit == o.Lieferzeit;
}

void V_GlasInSprossenFeldProfilPreis::StoreFields(V_Archive& a) const {
  a.StoreInt64(Feldpreis.GetUnits());
  a.StoreInt64(MinFeldpreis.GetUnits());
  a.StoreInt32(MinFelder);
  StoreAmounts(a, Verbindungspreise);
  a.StoreInt64(Profilpreis.GetUnits());
  a.StoreDouble(MinLaenge);
}

// The && chain reads from left to right, in the order of StoreFields, and stops at the first value
// that fails; the members before it are then already overwritten.
bool V_GlasInSprossenFeldProfilPreis::LoadFields(V_ArchiveReader& r) {
  return LoadAmount(r, Feldpreis) && LoadAmount(r, MinFeldpreis) && r.LoadInt32(MinFelder) &&
         LoadAmounts(r, Verbindungspreise) && LoadAmount(r, Profilpreis) && r.LoadDouble(MinLaenge);
}

// The cast gives null for another kind, so prices of different kinds are unequal even when colour
// and amounts agree.
bool V_GlasInSprossenFeldProfilPreis::Equals(const V_GlasInSprossenPreis& other) const {
  const auto* o = dynamic_cast<const V_GlasInSprossenFeldProfilPreis*>(&other);
  return o != nullptr && V_GlasInSprossenPreis::Equals(other) && Feldpreis == o->Feldpreis &&
         MinFeldpreis == o->MinFeldpreis && MinFelder == o->MinFelder &&
         SameAmounts(Verbindungspreise, o->Verbindungspreise) && Profilpreis == o->Profilpreis &&
         X_Double::SameValue(MinLaenge, o->MinLaenge);
}

void V_GlasInSprossenZuschlagPreis::StoreFields(V_Archive& a) const { StoreAmounts(a, Verbindungspreise); }
bool V_GlasInSprossenZuschlagPreis::LoadFields(V_ArchiveReader& r) { return LoadAmounts(r, Verbindungspreise); }
bool V_GlasInSprossenZuschlagPreis::Equals(const V_GlasInSprossenPreis& other) const {
  const auto* o = dynamic_cast<const V_GlasInSprossenZuschlagPreis*>(&other);
  return o != nullptr && V_GlasInSprossenPreis::Equals(other) && SameAmounts(Verbindungspreise, o->Verbindungspreise);
}

void V_GlasInSprossenZuschlagSatz::StoreFields(V_Archive& a) const {
  for (const double s : Saetze) a.StoreDouble(s);
}
bool V_GlasInSprossenZuschlagSatz::LoadFields(V_ArchiveReader& r) {
  for (double& s : Saetze) {
    if (!r.LoadDouble(s)) return false;
  }
  return true;
}
bool V_GlasInSprossenZuschlagSatz::Equals(const V_GlasInSprossenPreis& other) const {
  const auto* o = dynamic_cast<const V_GlasInSprossenZuschlagSatz*>(&other);
  if (o == nullptr || !V_GlasInSprossenPreis::Equals(other)) return false;
  for (int k = 0; k < kVerbindungen; ++k) {
    if (!X_Double::SameValue(Saetze[k], o->Saetze[k])) return false;
  }
  return true;
}

// FromBlock does not refuse two prices of one colour; the later one stays in the list but is not
// found here.
const V_GlasInSprossenPreis* V_GlasInSprossenPreisListe::GetElementByKid(const V_ID& idFarbe) const {
  for (const auto& item : m_items) {
    if (item->IDFarbe == idFarbe) return item.get();
  }
  return nullptr;
}

std::vector<std::uint8_t> V_GlasInSprossenPreisListe::ToBlock() const {
  V_Archive a;
  a.StoreHeader(kTag, kVersion);
  StoreRecords(a);
  return a.Bytes();
}

// Looks at the tag only: true does not promise that FromBlock will succeed, and a block too short
// for a tag gives false.
bool V_GlasInSprossenPreisListe::IsBlock(const std::vector<std::uint8_t>& bytes) {
  V_ArchiveReader r(bytes.data(), bytes.size());
  std::uint32_t tag = 0;
  return r.LoadUInt32(tag) && tag == kTag;
}

bool V_GlasInSprossenPreisListe::FromBlock(const std::vector<std::uint8_t>& bytes) {
  V_ArchiveReader r(bytes.data(), bytes.size());
  std::uint8_t version = 0;
  if (!r.LoadHeader(kTag, kVersion, version) || version < 1) return false;
  std::uint32_t count = 0;
  if (!r.LoadCount(count, kMinBytes) || count > kMaxCount) return false;
  // Prices are gathered here and reach m_items only by the swap at the end, so a fault in the last
  // record still leaves the old prices in place.
  std::vector<std::unique_ptr<V_GlasInSprossenPreis>> loaded;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t art = 0;
    if (!r.LoadUByte(art)) return false;
    std::unique_ptr<V_GlasInSprossenPreis> p;
    if (art == V_GlasInSprossenFeldProfilPreis::kArt) p = std::make_unique<V_GlasInSprossenFeldProfilPreis>();
    if (art == V_GlasInSprossenZuschlagPreis::kArt) p = std::make_unique<V_GlasInSprossenZuschlagPreis>();
    if (art == V_GlasInSprossenZuschlagSatz::kArt) p = std::make_unique<V_GlasInSprossenZuschlagSatz>();
    // An unknown kind byte, such as 0 or 4, leaves p null. The length of such a record is unknown,
    // so it cannot be skipped and the whole block is refused. The test of p must stay first, as
    // the reads go through it.
    if (!p || !r.LoadID(p->IDFarbe) || !r.LoadID(p->IDRabattgruppe) || !r.LoadInt32(p->Lieferzeit) ||
        !p->LoadFields(r)) {
      return false;
    }
    loaded.push_back(std::move(p));
  }
  if (!r.AtEnd()) return false;
  m_items.swap(loaded);
  return true;
}
