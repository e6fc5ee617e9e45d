#include "panecore/VGlasSZRPreise.h"

#include "panecore/VGlasArchive.h"

namespace {
constexpr std::uint32_t kTag = MakeGlasArchiveTag('G', 'S', 'Z', 'P');
}  // namespace

V_GlasSZRZuschlagPreis::~V_GlasSZRZuschlagPreis() = default;

void V_GlasSZRZuschlagPreis::Store(V_Archive& a) const {
  a.StoreID(IDFarbe);
  a.StoreInt32(Lieferzeit);
  Zuschlag.Store(a);
}

bool V_GlasSZRZuschlagPreis::Load(V_ArchiveReader& r) {
  return r.LoadID(IDFarbe) && r.LoadInt32(Lieferzeit) && Zuschlag.Load(r);
}

bool V_GlasSZRZuschlagPreis::Equals(const V_GlasSZRZuschlagPreis& o) const {
  return IDFarbe == o.IDFarbe && Lieferzeit == o.Lieferzeit && Zuschlag == o.Zuschlag;
}

std::vector<std::uint8_t> V_GlasSZRPreise::ToBlock() const {
  V_Archive a;
  a.StoreHeader(kTag, kVersion);
  a.StoreInt64(Druckausgleich.GetUnits());
  FarbZuschlaege.Store(a);
  return a.Bytes();
}

bool V_GlasSZRPreise::IsBlock(const std::vector<std::uint8_t>& bytes) {
  V_ArchiveReader r(bytes.data(), bytes.size());
  std::uint32_t tag = 0;
  return r.LoadUInt32(tag) && tag == kTag;
}

bool V_GlasSZRPreise::FromBlock(const std::vector<std::uint8_t>& bytes) {
  V_ArchiveReader r(bytes.data(), bytes.size());
  std::uint8_t version = 0;
  std::int64_t units = 0;
  V_GlasSZRZuschlagPreisListe liste;
  if (!r.LoadHeader(kTag, kVersion, version) || version < 1 || !r.LoadInt64(units) || !liste.Load(r) || !r.AtEnd()) {
    return false;
  }
  Druckausgleich = V_Currency::FromUnits(units);
  FarbZuschlaege = std::move(liste);
  return true;
}
