#include "panecore/VGlasDruckTextaufbau.h"

V_GlasTextAbschnitt::~V_GlasTextAbschnitt() = default;

void V_GlasTextAbschnitt::Store(V_Archive& archive) const {
  V_GlasArchive::StoreBlock(archive, m_bedingung);
  m_texte.Store(archive);
}

bool V_GlasTextAbschnitt::Load(V_ArchiveReader& reader) {
  std::vector<std::uint8_t> bedingung;
  V_GlasTextMap texte;
  if (!V_GlasArchive::LoadBlock(reader, bedingung, kMaxBedingungBytes) || !texte.Load(reader)) return false;
  m_bedingung.swap(bedingung);
  m_texte = std::move(texte);
  return true;
}

V_GlasDruckTextaufbau::~V_GlasDruckTextaufbau() = default;

V_GlasTextAbschnittListe* V_GlasDruckTextaufbau::GetTextAbschnittListe(int textArt) {
  return textArt >= AT_EingabeText && textArt <= AT_BestellText ? &m_listen[textArt - 1] : nullptr;
}

const V_GlasTextAbschnittListe* V_GlasDruckTextaufbau::GetTextAbschnittListe(int textArt) const {
  return textArt >= AT_EingabeText && textArt <= AT_BestellText ? &m_listen[textArt - 1] : nullptr;
}

bool V_GlasDruckTextaufbau::SetDataFromArchive(const V_ArchiveRef& archive) {
  V_GlasTextAbschnittListe loaded[3];
  const auto result = V_GlasArchive::Read(archive, kArchiveFormat, [&](V_ArchiveReader& reader, std::uint8_t) {
    return loaded[0].Load(reader) && loaded[1].Load(reader) && loaded[2].Load(reader);
  });
  for (int i = 0; i < 3; ++i) {
    if (result == V_GlasArchive::Result::Loaded) {
      m_listen[i] = std::move(loaded[i]);
    } else {
      m_listen[i].RemoveAll();
    }
  }
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasDruckTextaufbau::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::WriteHeader(archive, kArchiveFormat);
  for (const auto& liste : m_listen) liste.Store(archive);
}
