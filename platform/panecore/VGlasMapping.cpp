/*
 * Compares the mapping objects and, for the standard-glass mapping, carries its state into and out
 * of an archive and into an exchange item. Each derived Equals first asks SameMapping about the
 * state the base class holds, then compares its own fields. The standard-glass archive joins two
 * holders, the class's own replacement record and the byte block in the base's archive content, so
 * reading and writing must agree on their order and on when the record is absent.
 */
#include "panecore/VGlasMapping.h"

#include "fnd/XValues.h"
#include "panecore/VGlasExchangeSupport.h"

V_GlasMapping::~V_GlasMapping() = default;
V_GlasMapping_Abstandhalter::~V_GlasMapping_Abstandhalter() = default;
V_GlasMapping_ProfilFarbe::~V_GlasMapping_ProfilFarbe() = default;
V_GlasMapping_Sprosse::~V_GlasMapping_Sprosse() = default;
V_GlasMapping_Sonderglas::~V_GlasMapping_Sonderglas() = default;
V_GlasMapping_Standardglas::~V_GlasMapping_Standardglas() = default;

// The class name is compared because both sides are base references here, which may refer to
// different mapping classes with equal base state.
bool V_GlasMapping::SameMapping(const V_GlasMapping& o) const {
  return ClassName() == o.ClassName() && m_kid == o.m_kid && m_bemerkung == o.m_bemerkung && m_archiv == o.m_archiv;
}

bool V_GlasMapping_Abstandhalter::Equals(const V_GlasMapping_Abstandhalter& o) const {
  return SameMapping(o) && m_randverbundprofil == o.m_randverbundprofil &&
         m_randverbundprofilBez == o.m_randverbundprofilBez && m_abstandhalter == o.m_abstandhalter;
}

bool V_GlasMapping_ProfilFarbe::Equals(const V_GlasMapping_ProfilFarbe& o) const {
  return SameMapping(o) && m_randProfilfarbe == o.m_randProfilfarbe && m_randProfilfarbeBez == o.m_randProfilfarbeBez &&
         m_profilFarbe == o.m_profilFarbe && m_profilFarbeInnen == o.m_profilFarbeInnen &&
         m_profilFarbeAussen == o.m_profilFarbeAussen;
}

bool V_GlasMapping_Sprosse::Equals(const V_GlasMapping_Sprosse& o) const {
  return SameMapping(o) && m_sprossennummer == o.m_sprossennummer && m_sprossennummerBez == o.m_sprossennummerBez &&
         m_sprosse == o.m_sprosse && m_sprossenFarbe == o.m_sprossenFarbe &&
         m_sprossenFarbeInnen == o.m_sprossenFarbeInnen && m_sprossenFarbeAussen == o.m_sprossenFarbeAussen;
}

bool V_GlasMapping_Sonderglas::Equals(const V_GlasMapping_Sonderglas& o) const {
  // SameValue treats two NaN thicknesses as equal; with == a copy of such a mapping would differ
  // from its source.
  return SameMapping(o) && m_glaspreisliste == o.m_glaspreisliste && m_sonderglas == o.m_sonderglas &&
         m_sonderglasBez == o.m_sonderglasBez && m_glas == o.m_glas &&
         X_Double::SameValue(m_glasDicke, o.m_glasDicke) && m_stdVerwendung == o.m_stdVerwendung;
}

bool V_GlasMapping_Standardglas::Equals(const V_GlasMapping_Standardglas& o) const {
  return SameMapping(o) && m_glaspreisliste == o.m_glaspreisliste && m_standardglas == o.m_standardglas &&
         m_standardglasBez == o.m_standardglasBez && m_glasprodukt == o.m_glasprodukt &&
         m_glasproduktChanged == o.m_glasproduktChanged && m_hexCode == o.m_hexCode &&
         m_replacement.Equals(o.m_replacement);
}

bool V_GlasMapping_Standardglas::SetDataFromArchive(const V_ArchiveRef& archive) {
  V_GlasProduktReplacement replacement;
  std::vector<std::uint8_t> weitere;
  const auto result = V_GlasArchive::Read(archive, kArchiveFormat, [&](V_ArchiveReader& reader, std::uint8_t version) {
    // Version 1 has no record, so the callback goes straight to the block and the local record
    // stays at its defaults. In version 2 the record has to be consumed first, or the block would
    // be read from the wrong position.
    if (version >= 2 && !replacement.Load(reader)) return false;
    return V_GlasArchive::LoadBlock(reader, weitere, V_GlasArchive::kMaxOpaqueBytes);
  });
  // The record may already be loaded when the block after it fails, so both locals are reset
  // before they replace the object's state. A null or empty archive also clears the old content,
  // though the method then returns true.
  if (result != V_GlasArchive::Result::Loaded) {
    replacement = V_GlasProduktReplacement();
    weitere.clear();
  }
  m_replacement = replacement;
  GetArchivInhalt().SetBytes(std::move(weitere));
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasMapping_Standardglas::StoreToArchive(V_Archive& archive) const {
  if (m_replacement.Equals(V_GlasProduktReplacement())) {
    // The format is copied because the constant itself says version 2; the tag stays the same, so
    // SetDataFromArchive can read either version.
    V_GlasArchiveFormat first = kArchiveFormat;
    first.version = 1;
    V_GlasArchive::StoreOpaque(archive, first, GetArchivInhalt().GetBytes());
    return;
  }
  V_GlasArchive::WriteHeader(archive, kArchiveFormat);
  m_replacement.Store(archive);
  V_GlasArchive::StoreBlock(archive, GetArchivInhalt().GetBytes());
}

V_LStringW V_GlasMapping_Standardglas::HexCodeOf(const V_LStringW& standardglas) {
  return V_HexEncoder::Encode(standardglas);
}

bool V_GlasMapping_Standardglas::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  if (!panecore_exchange::BeginWrite(item, L"V_GlasMapping_Standardglas", kExchangeVersion)) return false;
  V_ExchangeItemClass& out = *item;
  out.AddValue(L"kid", GetKid().IsValid() ? X_Id(GetKid()) : X_Id());
  out.AddValue(L"glaspreisliste", X_String(m_glaspreisliste));
  out.AddValue(L"standardglas", X_String(m_standardglas));
  out.AddValue(L"standardglasbez", X_String(m_standardglasBez));
  out.AddValue(L"id_glasprodukt", m_glasprodukt.IsValid() ? X_Id(m_glasprodukt) : X_Id());
  out.AddValue(L"glasprodukt_changed", X_Bool(m_glasproduktChanged));
  out.AddValue(L"bemerkung", X_String(GetBemerkung()));
  // Written as held: SetStandardglas does not refresh it, so a caller who changes the code has to
  // pass HexCodeOf's result to SetHexCode.
  out.AddValue(L"hexcode", X_String(m_hexCode));
  out.AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(*this)));
  return true;
}
