/*
 * Keeps, compares and archives a coating's side codes next to its print texts. Loading fills local
 * copies and hands them over at the end, so the object never holds half an archive. Kid, names and
 * supplier are not in the archive and survive a load.
 */
#include "panecore/VGlasBeschichtung.h"

#include <algorithm>
#include <cstdint>

V_GlasBeschichtung::~V_GlasBeschichtung() = default;

// Positions count from 1, the array from 0: position 4 reads m_seiten[3], while 0 and 5 answer 0.
int V_GlasBeschichtung::GetSeite(int position) const {
  return position >= 1 && position <= kAnzahlPositionen ? m_seiten[position - 1] : 0;
}

void V_GlasBeschichtung::SetSeite(int position, int code) {
  if (position >= 1 && position <= kAnzahlPositionen) m_seiten[position - 1] = code;
}

bool V_GlasBeschichtung::SetDataFromArchive(const V_ArchiveRef& archive) {
  V_GlasTextMap texte;
  int seiten[kAnzahlPositionen] = {0, 0, 0, 0};
  const auto result = V_GlasArchive::Read(archive, kArchiveFormat, [&](V_ArchiveReader& reader, std::uint8_t) {
    if (!texte.Load(reader)) return false;
    for (int& seite : seiten) {
      std::int32_t code = 0;
      if (!reader.LoadInt32(code)) return false;
      seite = code;
    }
    return true;
  });
  // A read that fails at the third code has already filled the texts and two codes, so both are
  // cleared before the hand-over.
  if (result != V_GlasArchive::Result::Loaded) {
    texte.RemoveAll();
    std::fill(std::begin(seiten), std::end(seiten), 0);
  }
  GetDruckTexte() = std::move(texte);
  std::copy(std::begin(seiten), std::end(seiten), std::begin(m_seiten));
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasBeschichtung::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::WriteHeader(archive, kArchiveFormat);
  GetDruckTexte().Store(archive);
  for (int seite : m_seiten) archive.StoreInt32(seite);
}

bool V_GlasBeschichtung::Equals(const V_GlasBeschichtung& other) const {
  return SameKomponente(other) && std::equal(std::begin(m_seiten), std::end(m_seiten), other.m_seiten);
}
