#include "panecore/VGlasSekundaerDichtung.h"

#include "panecore/VGlasKomponentenExchange.h"

V_GlasDichtungZuschlag::~V_GlasDichtungZuschlag() = default;

void V_GlasDichtungZuschlag::Store(V_Archive& archive) const {
  archive.StoreID(m_kid);
  archive.StoreID(m_idAusfBasis);
  archive.StoreString(m_keyAusf);
  archive.StoreString(m_bezAusf);
  archive.StoreString(m_bestellcode);
  archive.StoreDouble(m_mass);
  archive.StoreDouble(m_minSZR);
  archive.StoreDouble(m_maxSZR);
  V_GlasArchive::StoreBlock(archive, m_zuschlag);
}

bool V_GlasDichtungZuschlag::Load(V_ArchiveReader& reader, std::uint8_t version) {
  if (!reader.LoadID(m_kid) || !reader.LoadID(m_idAusfBasis) || !reader.LoadString(m_keyAusf) ||
      !reader.LoadString(m_bezAusf) || !reader.LoadString(m_bestellcode)) {
    return false;
  }
  if (version >= 2 && (!reader.LoadDouble(m_mass) || !reader.LoadDouble(m_minSZR) || !reader.LoadDouble(m_maxSZR))) {
    return false;
  }
  std::vector<std::uint8_t> block;
  return V_GlasArchive::LoadBlock(reader, block, kMaxZuschlagBytes) && SetZuschlagDaten(std::move(block));
}

namespace {
constexpr std::uint32_t kZuschlagTag = MakeGlasArchiveTag('G', 'S', 'D', 'Z');
constexpr std::uint8_t kZuschlagVersion = 1;
}  // namespace

bool V_GlasDichtungZuschlag::SetZuschlagDaten(std::vector<std::uint8_t> bytes) {
  m_zuschlag = std::move(bytes);
  m_zuschlagWert.Reset();
  V_ArchiveReader r(m_zuschlag.data(), m_zuschlag.size());
  std::uint32_t tag = 0;
  if (!r.LoadUInt32(tag) || tag != kZuschlagTag) return true;
  V_ArchiveReader block(m_zuschlag.data(), m_zuschlag.size());
  std::uint8_t version = 0;
  V_GlasZuschlagWert wert;
  if (!block.LoadHeader(kZuschlagTag, kZuschlagVersion, version) || version < 1 || !wert.Load(block) || !block.AtEnd()) {
    return false;
  }
  m_zuschlagWert = std::move(wert);
  return true;
}

void V_GlasDichtungZuschlag::SetZuschlag(const V_GlasZuschlagWert& zuschlag) {
  m_zuschlagWert = zuschlag;
  m_zuschlag.clear();
  if (zuschlag.Get() == nullptr) return;
  V_Archive a;
  a.StoreHeader(kZuschlagTag, kZuschlagVersion);
  zuschlag.Store(a);
  m_zuschlag = a.Bytes();
}

bool V_GlasDichtungZuschlag::Equals(const V_GlasDichtungZuschlag& other) const {
  return m_kid == other.m_kid && m_idAusfBasis == other.m_idAusfBasis && m_keyAusf == other.m_keyAusf &&
         m_bezAusf == other.m_bezAusf && m_bestellcode == other.m_bestellcode &&
         X_Double::SameValue(m_mass, other.m_mass) && X_Double::SameValue(m_minSZR, other.m_minSZR) &&
         X_Double::SameValue(m_maxSZR, other.m_maxSZR) && m_zuschlag == other.m_zuschlag;
}

const V_GlasDichtungZuschlag* V_GlasDichtungZuschlagListe::GetElementByKid(const V_ID& kid) const {
  return FindFirst([&](const V_GlasDichtungZuschlag& z) { return z.GetKid() == kid; });
}

const V_GlasDichtungZuschlag* V_GlasDichtungZuschlagListe::GetElementByDichtungsAusfKid(const V_ID& idAusfBasis) const {
  return FindFirst([&](const V_GlasDichtungZuschlag& z) { return z.GetIDDichtungZuschlagBasis() == idAusfBasis; });
}

const V_GlasDichtungZuschlag* V_GlasDichtungZuschlagListe::GetElementByKey(const V_LStringW& keyAusf) const {
  return FindFirst([&](const V_GlasDichtungZuschlag& z) { return z.GetKeyDichtungsAusf() == keyAusf; });
}

V_GlasSekundaerDichtung::~V_GlasSekundaerDichtung() = default;

void V_GlasSekundaerDichtung::Inhalt::Store(V_Archive& archive) const {
  zuschlaege.Store(archive);
  archive.StoreUInt32(static_cast<std::uint32_t>(gasarten.GetCount()));
  for (const V_ID& kid : gasarten.Kids()) archive.StoreID(kid);
  weitere.Store(archive);
}

bool V_GlasSekundaerDichtung::Inhalt::Load(V_ArchiveReader& reader, std::uint8_t version) {
  std::uint32_t count = 0;
  if (!zuschlaege.Load(reader, version) || !reader.LoadCount(count, 8) || count > kMaxGasarten) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    V_ID kid;
    if (!reader.LoadID(kid)) return false;
    gasarten.Add(kid);
  }
  return weitere.Load(reader);
}

V_ID V_GlasSekundaerDichtung::GetIDDichtungZuschlagBasis(const V_ID& zuschlagKid) const {
  const V_GlasDichtungZuschlag* zuschlag =
      m_inhalt.zuschlaege.GetElementByKid(zuschlagKid.IsValid() ? zuschlagKid : m_idStandardZuschlag);
  return zuschlag != nullptr ? zuschlag->GetIDDichtungZuschlagBasis() : V_ID();
}

bool V_GlasSekundaerDichtung::SetDataFromArchive(const V_ArchiveRef& archive) {
  return LoadArchive(archive, kArchiveFormat, m_inhalt);
}

void V_GlasSekundaerDichtung::StoreToArchive(V_Archive& archive) const {
  StoreArchive(archive, kArchiveFormat, m_inhalt);
}

bool V_GlasSekundaerDichtung::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  if (!panecore_exchange::BeginWrite(item, L"V_GlasSekundaerDichtung", kExchangeVersion)) return false;
  panecore_exchange::KomponentenWriter(*item)
      .Kid(L"kid", GetKid())
      .Kid(L"id_lieferant", GetIDLieferant())
      .Text(L"kurzbez", GetKurzBez(), false)
      .Text(L"langbez", GetLangBez(), false)
      .Flag(L"aktiv", IsAktiv())
      .Kid(L"id_dichtungbasis", m_idBasis)
      .Int(L"lieferzeit", GetLieferzeit())
      .Kid(L"id_standardzuschlag", m_idStandardZuschlag)
      .Text(L"key_standardzuschlag", m_keyStandardZuschlag, true)
      .Text(L"bezeichnungt", GetBezeichnungT(), true)
      .Flag(L"uvschutz", m_uvSchutz)
      .Kid(L"id_preisgruppe", m_idPreisgruppe)
      .Archive(*this);
  return true;
}
