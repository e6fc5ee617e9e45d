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
  return V_GlasArchive::LoadBlock(reader, m_zuschlag, kMaxZuschlagBytes);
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
