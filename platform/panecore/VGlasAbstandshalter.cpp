/*
 * Writes, reads, compares and searches the archived content of a spacer bar, and copies its row
 * values into an exchange item. StoreToArchive and SetDataFromArchive hand m_inhalt with
 * kArchiveFormat to the shared archive helpers, and Inhalt takes its parts in a fixed order.
 * Nothing in the archive names a field, so a Load has to read in exactly the order its Store
 * writes. The Store methods write the version 2 layout, while a Load that takes a version skips
 * what version 1 lacks.
 */
#include "panecore/VGlasAbstandshalter.h"

#include <cmath>

#include "panecore/VGlasKomponentenExchange.h"

V_GlasSZRFarbe::~V_GlasSZRFarbe() = default;

void V_GlasSZRFarbe::Store(V_Archive& archive) const {
  archive.StoreID(m_kid);
  archive.StoreID(m_idFarbBasis);
  archive.StoreString(m_farbText);
  archive.StoreString(m_bezeichnung);
  archive.StoreString(m_ralFarbe);
  archive.StoreUInt32(m_farbWert);
  m_texte.Store(archive);
  archive.StoreID(m_idPreisgruppe);
}

bool V_GlasSZRFarbe::Load(V_ArchiveReader& reader, std::uint8_t version) {
  if (!reader.LoadID(m_kid) || !reader.LoadID(m_idFarbBasis) || !reader.LoadString(m_farbText) ||
      !reader.LoadString(m_bezeichnung) || !reader.LoadString(m_ralFarbe) || !reader.LoadUInt32(m_farbWert)) {
    return false;
  }
  // A version 1 colour ends after the colour value. Reading on would take the bytes that follow
  // for texts, so the short circuit answers true and leaves m_texte and m_idPreisgruppe as they
  // were.
  return version < 2 || (m_texte.Load(reader) && reader.LoadID(m_idPreisgruppe));
}

bool V_GlasSZRFarbe::Equals(const V_GlasSZRFarbe& other) const {
  return m_kid == other.m_kid && m_idFarbBasis == other.m_idFarbBasis && m_farbText == other.m_farbText &&
         m_bezeichnung == other.m_bezeichnung && m_ralFarbe == other.m_ralFarbe && m_farbWert == other.m_farbWert &&
         m_texte == other.m_texte && m_idPreisgruppe == other.m_idPreisgruppe;
}

const V_GlasSZRFarbe* V_GlasSZRFarbeListe::GetElementByKid(const V_ID& kid) const {
  return FindFirst([&](const V_GlasSZRFarbe& f) { return f.GetKid() == kid; });
}

const V_GlasSZRFarbe* V_GlasSZRFarbeListe::GetElementByAbstHalterFarbeKid(const V_ID& idFarbBasis) const {
  return FindFirst([&](const V_GlasSZRFarbe& f) { return f.GetIDAbstHalterFarbBasis() == idFarbBasis; });
}

const V_GlasSZRFarbe* V_GlasSZRFarbeListe::GetElementByKey(const V_LStringW& farbText) const {
  return FindFirst([&](const V_GlasSZRFarbe& f) { return f.GetFarbText() == farbText; });
}

V_GlasPSIWert::~V_GlasPSIWert() = default;

void V_GlasPSIWert::Store(V_Archive& archive) const {
  archive.StoreInt32(m_materialArt);
  archive.StoreInt32(m_aufbauArt);
  archive.StoreDouble(m_psiWert);
}

bool V_GlasPSIWert::Load(V_ArchiveReader& reader) {
  // The enums go through int32 temporaries and are assigned only after all three reads succeeded;
  // m_psiWert is read in place.
  std::int32_t materialArt = 0;
  std::int32_t aufbauArt = 0;
  if (!reader.LoadInt32(materialArt) || !reader.LoadInt32(aufbauArt) || !reader.LoadDouble(m_psiWert)) return false;
  m_materialArt = static_cast<AT_MaterialArtDef>(materialArt);
  m_aufbauArt = static_cast<AT_ProduktAufbauArtDef>(aufbauArt);
  return true;
}

bool V_GlasPSIWert::Equals(const V_GlasPSIWert& other) const {
  return m_materialArt == other.m_materialArt && m_aufbauArt == other.m_aufbauArt &&
         X_Double::SameValue(m_psiWert, other.m_psiWert);
}

const V_GlasPSIWert* V_GlasPSIWertListe::GetElementByMuster(AT_MaterialArtDef materialArt,
                                                            AT_ProduktAufbauArtDef aufbauArt) const {
  return FindFirst([&](const V_GlasPSIWert& w) {
    return w.GetMaterialArt() == materialArt && w.GetProduktAufbauArt() == aufbauArt;
  });
}

V_GlasSZRFarbPreis::~V_GlasSZRFarbPreis() = default;

V_GlasSZRDicke::~V_GlasSZRDicke() = default;

void V_GlasSZRDicke::Store(V_Archive& archive) const {
  archive.StoreDouble(m_dicke);
  m_farbPreise.Store(archive);
  // The raw bytes are written rather than m_preisDaten, so a block in a form that is kept unread
  // survives a load and store unchanged.
  V_GlasArchive::StoreBlock(archive, m_preise);
}

bool V_GlasSZRDicke::Load(V_ArchiveReader& reader, std::uint8_t version) {
  if (!reader.LoadDouble(m_dicke)) return false;
  if (version >= 2 && !m_farbPreise.Load(reader)) return false;
  std::vector<std::uint8_t> block;
  // A block above 1 MiB is refused before it is copied: a count of 1048576 passes, 1048577 does
  // not. A recognised block that fails to decode makes the whole width fail.
  return V_GlasArchive::LoadBlock(reader, block, kMaxPreisBytes) && SetPreisDaten(std::move(block));
}

bool V_GlasSZRDicke::SetPreisDaten(std::vector<std::uint8_t> bytes) {
  m_preise = std::move(bytes);
  // Clearing first keeps the decoded prices in step with the bytes. Otherwise a block in another
  // form, which answers true below, would leave the previous block's prices visible through
  // GetPreise.
  m_preisDaten = V_GlasSZRPreise();
  if (!V_GlasSZRPreise::IsBlock(m_preise)) return true;
  return m_preisDaten.FromBlock(m_preise);
}

void V_GlasSZRDicke::SetPreise(const V_GlasSZRPreise& preise) {
  m_preisDaten = preise;
  // Empty prices become a zero-length block. Either way the former bytes are replaced, even a
  // block that was being kept unread.
  m_preise = preise.IsEmpty() ? std::vector<std::uint8_t>() : preise.ToBlock();
}

bool V_GlasSZRDicke::Equals(const V_GlasSZRDicke& other) const {
  // m_preisDaten is left out because both setters keep it in step with m_preise; comparing bytes
  // also covers blocks kept unread.
  return X_Double::SameValue(m_dicke, other.m_dicke) && m_farbPreise == other.m_farbPreise &&
         m_preise == other.m_preise;
}

const V_GlasSZRDicke* V_GlasSZRDickeListe::GetElementByDicke(double dicke) const {
  // The comparison is exact: 12.0 does not find an entry of 12.1, and a NaN finds nothing.
  return FindFirst([&](const V_GlasSZRDicke& d) { return d.GetDicke() == dicke; });
}

const V_GlasSZRDicke* V_GlasSZRDickeListe::GetElementBySaveDicke(double dicke) const {
  if (std::isnan(dicke)) return nullptr;
  const V_GlasSZRDicke* best = nullptr;
  double bestAbstand = 0.0;
  for (const auto& entry : m_items) {
    // A NaN width taken as the first best would stay there, because later comparisons with its NaN
    // distance are false.
    if (std::isnan(entry->GetDicke())) continue;
    const double abstand = std::fabs(entry->GetDicke() - dicke);
    // With widths 10 and 14 and a request for 12, both distances are 2 and 14 wins in either list
    // order. Among entries of the same width the first one stays.
    if (best == nullptr || abstand < bestAbstand || (abstand == bestAbstand && entry->GetDicke() > best->GetDicke())) {
      best = entry.get();
      bestAbstand = abstand;
    }
  }
  // The list keeps ownership, so the pointer is good only while the entry stays in it.
  return best;
}

V_GlasAbstandshalter::~V_GlasAbstandshalter() = default;

void V_GlasAbstandshalter::Inhalt::Store(V_Archive& archive) const {
  farben.Store(archive);
  psiWerte.Store(archive);
  dicken.Store(archive);
  archive.StoreBool(druckVarErlaubt);
  weitere.Store(archive);
}

bool V_GlasAbstandshalter::Inhalt::Load(V_ArchiveReader& reader, std::uint8_t version) {
  if (!farben.Load(reader, version) || !psiWerte.Load(reader) || !dicken.Load(reader, version)) return false;
  // Version 1 has no mark here, so druckVarErlaubt keeps its prior value; the further data follows
  // in both versions.
  if (version >= 2 && !reader.LoadBool(druckVarErlaubt)) return false;
  return weitere.Load(reader);
}

V_ID V_GlasAbstandshalter::GetIDAbstHalterFarbBasis(const V_ID& farbKid) const {
  // An invalid farbKid selects the standard colour. m_idStandardFarbe is itself a kid in the
  // colour list, so it too must be looked up to reach its colour base.
  const V_GlasSZRFarbe* farbe = m_inhalt.farben.GetElementByKid(farbKid.IsValid() ? farbKid : m_idStandardFarbe);
  return farbe != nullptr ? farbe->GetIDAbstHalterFarbBasis() : V_ID();
}

bool V_GlasAbstandshalter::SetDataFromArchive(const V_ArchiveRef& archive) {
  return LoadArchive(archive, kArchiveFormat, m_inhalt);
}

void V_GlasAbstandshalter::StoreToArchive(V_Archive& archive) const {
  StoreArchive(archive, kArchiveFormat, m_inhalt);
}

bool V_GlasAbstandshalter::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  if (!panecore_exchange::BeginWrite(item, L"V_GlasAbstandshalter", kExchangeVersion)) return false;
  // The temporary writer lives until the end of this one chained statement. The item's
  // id_absthalterfarbbasis receives the standard colour's own kid, not the colour base that the
  // lookup above returns.
  panecore_exchange::KomponentenWriter(*item)
      .Kid(L"kid", GetKid())
      .Kid(L"id_lieferant", GetIDLieferant())
      .Text(L"kurzbez", GetKurzBez(), false)
      .Text(L"langbez", GetLangBez(), false)
      .Flag(L"aktiv", IsAktiv())
      .Kid(L"id_absthalterbasis", m_idBasis)
      .Kid(L"id_absthalterfarbbasis", m_idStandardFarbe)
      .Text(L"key_absthalterfarbbasis", m_keyStandardFarbe, true)
      .Real(L"hoehe", m_hoehe)
      .Flag(L"druckausgleichaktiv", m_druckausgleich)
      .Int(L"lieferzeit", GetLieferzeit())
      .Text(L"dickentext", m_dickenText, true)
      .Int(L"preisbezug", m_preisbezug)
      .Text(L"bezeichnungt", GetBezeichnungT(), true)
      .Archive(*this);
  return true;
}
