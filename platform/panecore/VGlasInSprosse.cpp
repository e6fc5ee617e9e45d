/*
 * Stores, loads and compares the colours and thicknesses of a V_GlasInSprosse and writes the
 * object into an exchange item. Archive calls run downwards: the object passes m_inhalt to
 * StoreArchive or LoadArchive, and the content calls its colour list, thickness list and further
 * data in turn. Values are written without names, so each Load must read in exactly the order its
 * Store writes. A thickness keeps its price data as raw bytes and as a decoded list, and the bytes
 * are what is stored.
 */
#include "panecore/VGlasInSprosse.h"

#include "panecore/VGlasKomponentenExchange.h"

namespace {

// A mark stored as one byte that must be 0 or 1.
bool LoadMark(V_ArchiveReader& reader, bool& mark) {
  std::uint8_t byte = 0;
  // A byte of 2 fails the load instead of counting as true, and mark then keeps its old value.
  if (!reader.LoadUByte(byte) || byte > 1) return false;
  mark = byte == 1;
  return true;
}

}  // namespace

V_GlasInSprossenFarbe::~V_GlasInSprossenFarbe() = default;

void V_GlasInSprossenFarbe::Store(V_Archive& archive) const {
  archive.StoreID(m_kid);
  archive.StoreID(m_idSprossenFarbe);
  archive.StoreString(m_farbText);
  archive.StoreString(m_bezeichnung);
  archive.StoreString(m_ralFarbe);
  archive.StoreString(m_ralFarbeInnen);
  archive.StoreUInt32(m_farbWert);
  archive.StoreUInt32(m_farbWertInnen);
  archive.StoreBool(m_zweifarbig);
  archive.StoreBool(m_standard);
  archive.StoreID(m_idPreisgruppe);
  m_texte.Store(archive);
}

bool V_GlasInSprossenFarbe::Load(V_ArchiveReader& reader) {
  // The chain stops at the first value that cannot be read. After false the fields before it are
  // already overwritten and the later ones are not, so the entry is a mixture.
  return reader.LoadID(m_kid) && reader.LoadID(m_idSprossenFarbe) && reader.LoadString(m_farbText) &&
         reader.LoadString(m_bezeichnung) && reader.LoadString(m_ralFarbe) && reader.LoadString(m_ralFarbeInnen) &&
         reader.LoadUInt32(m_farbWert) && reader.LoadUInt32(m_farbWertInnen) && LoadMark(reader, m_zweifarbig) &&
         LoadMark(reader, m_standard) && reader.LoadID(m_idPreisgruppe) && m_texte.Load(reader);
}

bool V_GlasInSprossenFarbe::Equals(const V_GlasInSprossenFarbe& other) const {
  return m_kid == other.m_kid && m_idSprossenFarbe == other.m_idSprossenFarbe && m_farbText == other.m_farbText &&
         m_bezeichnung == other.m_bezeichnung && m_ralFarbe == other.m_ralFarbe &&
         m_ralFarbeInnen == other.m_ralFarbeInnen && m_farbWert == other.m_farbWert &&
         m_farbWertInnen == other.m_farbWertInnen && m_zweifarbig == other.m_zweifarbig &&
         m_standard == other.m_standard && m_idPreisgruppe == other.m_idPreisgruppe && m_texte == other.m_texte;
}

const V_GlasInSprossenFarbe* V_GlasInSprossenFarbeListe::GetElementBySprossenFarbeKid(
    const V_ID& idSprossenFarbe) const {
  return FindFirst([&](const V_GlasInSprossenFarbe& f) { return f.GetIDSprossenFarbe() == idSprossenFarbe; });
}

const V_GlasInSprossenFarbe* V_GlasInSprossenFarbeListe::GetElementByKid(const V_ID& kid) const {
  return FindFirst([&](const V_GlasInSprossenFarbe& f) { return f.GetKid() == kid; });
}

const V_GlasInSprossenFarbe* V_GlasInSprossenFarbeListe::GetElementByKey(const V_LStringW& farbText) const {
  return FindFirst([&](const V_GlasInSprossenFarbe& f) { return f.GetFarbText() == farbText; });
}

V_GlasInSprossenFarbPreis::~V_GlasInSprossenFarbPreis() = default;

V_GlasInSprossenDicke::~V_GlasInSprossenDicke() = default;

void V_GlasInSprossenDicke::Store(V_Archive& archive) const {
  archive.StoreDouble(m_dicke);
  archive.StoreDouble(m_minSZR);
  archive.StoreDouble(m_maxSZR);
  m_farbPreise.Store(archive);
  // Only the bytes go out; loading decodes m_preisListe from them again.
  V_GlasArchive::StoreBlock(archive, m_preise);
}

bool V_GlasInSprossenDicke::Load(V_ArchiveReader& reader, std::uint8_t version) {
  if (!reader.LoadDouble(m_dicke) || !reader.LoadDouble(m_minSZR) || !reader.LoadDouble(m_maxSZR)) return false;
  // Below version 2 the price block follows the three doubles directly, and reading colour prices
  // there would consume its bytes. Store takes no version and writes the colour prices in every
  // case.
  if (version >= 2 && !m_farbPreise.Load(reader)) return false;
  std::vector<std::uint8_t> block;
  return V_GlasArchive::LoadBlock(reader, block, kMaxFarbPreisBytes) && SetPreisDaten(std::move(block));
}

bool V_GlasInSprossenDicke::SetPreisDaten(std::vector<std::uint8_t> bytes) {
  m_preise = std::move(bytes);
  m_preisListe.RemoveAll();
  // Bytes that IsBlock does not recognise are no error: they stay in m_preise, to be stored again
  // as they came, and the decoded list stays empty. Recognised bytes that fail to decode give
  // false, which makes Load fail too, although m_preise already holds them.
  if (!V_GlasInSprossenPreisListe::IsBlock(m_preise)) return true;
  return m_preisListe.FromBlock(m_preise);
}

void V_GlasInSprossenDicke::SetPreisListe(const V_GlasInSprossenPreisListe& liste) {
  m_preisListe = liste;
  // The bytes must follow the list, since Store and Equals look only at them. An empty list gives
  // no bytes at all, not a block with zero entries, and bytes set earlier are replaced either way.
  m_preise = liste.IsEmpty() ? std::vector<std::uint8_t>() : liste.ToBlock();
}

bool V_GlasInSprossenDicke::Equals(const V_GlasInSprossenDicke& other) const {
  return X_Double::SameValue(m_dicke, other.m_dicke) && X_Double::SameValue(m_minSZR, other.m_minSZR) &&
         X_Double::SameValue(m_maxSZR, other.m_maxSZR) && m_farbPreise == other.m_farbPreise &&
         m_preise == other.m_preise;
}

const V_GlasInSprossenDicke* V_GlasInSprossenDickeListe::GetElementByDicke(double dicke) const {
  // The comparison is exact, without tolerance: a computed 0.1 + 0.2 does not find an entry of
  // 0.3.
  return FindFirst([&](const V_GlasInSprossenDicke& d) { return d.GetDicke() == dicke; });
}

V_GlasInSprosse::~V_GlasInSprosse() = default;

void V_GlasInSprosse::Inhalt::Store(V_Archive& archive) const {
  archive.StoreString(paramKurzBez);
  farben.Store(archive);
  dicken.Store(archive);
  weitere.Store(archive);
}

bool V_GlasInSprosse::Inhalt::Load(V_ArchiveReader& reader, std::uint8_t version) {
  // Only the thickness list is given the version, as its entries are the part whose layout depends
  // on it.
  return reader.LoadString(paramKurzBez) && farben.Load(reader) && dicken.Load(reader, version) &&
         weitere.Load(reader);
}

bool V_GlasInSprosse::SetDataFromArchive(const V_ArchiveRef& archive) {
  return LoadArchive(archive, kArchiveFormat, m_inhalt);
}

void V_GlasInSprosse::StoreToArchive(V_Archive& archive) const {
  StoreArchive(archive, kArchiveFormat, m_inhalt);
}

bool V_GlasInSprosse::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  // When BeginWrite refuses the item, no field is written.
  if (!panecore_exchange::BeginWrite(item, L"V_GlasInSprosse", kExchangeVersion)) return false;
  panecore_exchange::KomponentenWriter(*item)
      .Kid(L"kid", GetKid())
      .Kid(L"id_lieferant", GetIDLieferant())
      .Text(L"kurzbez", GetKurzBez(), false)
      .Text(L"langbez", GetLangBez(), false)
      .Text(L"bezeichnungt", GetBezeichnungT(), true)
      .Flag(L"aktiv", IsAktiv())
      .Kid(L"id_sprbasis", m_idBasis)
      .Kid(L"id_sprparam", m_idParam)
      .Kid(L"id_sprfarbe", m_idFarbe)
      .Text(L"key_sprfarbe", m_keyStandardFarbe, true)
      .Real(L"breite", m_breite)
      .Int(L"lieferzeit", GetLieferzeit())
      .Text(L"dickentext", m_dickenText, true)
      .Archive(*this);
  return true;
}
