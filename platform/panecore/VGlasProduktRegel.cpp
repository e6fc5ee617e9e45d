#include "panecore/VGlasProduktRegel.h"

V_GlasProduktValidator::~V_GlasProduktValidator() = default;

void V_GlasProduktValidator::Store(V_Archive& archive) const {
  archive.StoreInt32(m_art);
  V_GlasArchive::StoreBlock(archive, m_bedingung);
  m_meldungen.Store(archive);
}

bool V_GlasProduktValidator::Load(V_ArchiveReader& reader) {
  std::int32_t art = 0;
  std::vector<std::uint8_t> bedingung;
  V_GlasTextMap meldungen;
  if (!reader.LoadInt32(art) || !V_GlasArchive::LoadBlock(reader, bedingung, kMaxBedingungBytes) ||
      !meldungen.Load(reader)) {
    return false;
  }
  m_art = art;
  m_bedingung.swap(bedingung);
  m_meldungen = std::move(meldungen);
  return true;
}

V_GlasProduktRegel::~V_GlasProduktRegel() = default;

bool V_GlasProduktRegel::SetDataFromArchive(const V_ArchiveRef& archive) {
  V_GlasProduktValidatorListe validatoren;
  V_GlasProduktValidatorListe extern_;
  const auto result = V_GlasArchive::Read(archive, kArchiveFormat, [&](V_ArchiveReader& reader, std::uint8_t) {
    return validatoren.Load(reader) && extern_.Load(reader);
  });
  if (result == V_GlasArchive::Result::Loaded) {
    m_validatoren = std::move(validatoren);
    m_validatorenExtern = std::move(extern_);
  } else {
    m_validatoren.RemoveAll();
    m_validatorenExtern.RemoveAll();
  }
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasProduktRegel::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::WriteHeader(archive, kArchiveFormat);
  m_validatoren.Store(archive);
  m_validatorenExtern.Store(archive);
}
