// Out-of-line members of the simple component data objects and their records.
#include "fnd/XValues.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasVerbundstoff.h"

V_GlasGlasStufenVerbund::~V_GlasGlasStufenVerbund() = default;
V_GlasVerbundstoff::~V_GlasVerbundstoff() = default;
V_GlasKantenbearbeitungen::~V_GlasKantenbearbeitungen() = default;
V_GlasRandeinfaerbungen::~V_GlasRandeinfaerbungen() = default;
V_GlasBasisGlasArt::~V_GlasBasisGlasArt() = default;
V_GlasStufenZuschlag::~V_GlasStufenZuschlag() = default;

// Writes in the order Load reads; version must be the one in the archive's header, since nothing
// in the entry records it.
void V_GlasStufenZuschlag::Store(V_Archive& archive, std::uint8_t version) const {
  archive.StoreInt32(m_stufenform);
  archive.StoreString(m_bezeichnung);
  m_texte.Store(archive);
  // No count precedes the widths: Load reads exactly three, so the array's size is part of the
  // format.
  for (double breite : m_breiten) archive.StoreDouble(breite);
  if (version >= 3) {
    m_zuschlag.Store(archive);
    archive.StoreInt32(m_lieferzeit);
  }
}

bool V_GlasStufenZuschlag::Load(V_ArchiveReader& reader, std::uint8_t version) {
  // The chain stops at the first failed read, and members read before it keep their new values.
  return reader.LoadInt32(m_stufenform) && reader.LoadString(m_bezeichnung) && m_texte.Load(reader) &&
         reader.LoadDouble(m_breiten[0]) && reader.LoadDouble(m_breiten[1]) && reader.LoadDouble(m_breiten[2]) &&
         (version < 3 || (m_zuschlag.Load(reader) && reader.LoadInt32(m_lieferzeit)));
}

bool V_GlasStufenZuschlag::Equals(const V_GlasStufenZuschlag& o) const {
  return m_stufenform == o.m_stufenform && m_bezeichnung == o.m_bezeichnung && m_texte == o.m_texte &&
         m_zuschlag == o.m_zuschlag && m_lieferzeit == o.m_lieferzeit &&
         X_Double::SameValue(m_breiten[0], o.m_breiten[0]) && X_Double::SameValue(m_breiten[1], o.m_breiten[1]) &&
         X_Double::SameValue(m_breiten[2], o.m_breiten[2]);
}

// Picks the lowest version that holds the data. One entry with price data lifts the whole archive
// to 3, and then entries without any write their surcharge and delivery time too.
std::uint8_t V_GlasGlasStufenVerbund::Inhalt::Version() const {
  if (mengenModus != 0) return 3;
  for (int i = 0; i < liste.GetCount(); ++i) {
    if (liste.GetElementByIdx(i)->HasPreisDaten()) return 3;
  }
  return 2;
}

void V_GlasGlasStufenVerbund::Inhalt::Store(V_Archive& archive) const {
  // Taken once, so that the entries and the trailing quantity mode follow the same layout.
  const std::uint8_t version = Version();
  // Written even for an empty list, as count 0, because version 2 readers expect it.
  archive.StoreUInt32(static_cast<std::uint32_t>(liste.GetCount()));
  for (int i = 0; i < liste.GetCount(); ++i) liste.GetElementByIdx(i)->Store(archive, version);
  if (version >= 3) archive.StoreInt32(mengenModus);
  weitere.Store(archive);
}

bool V_GlasGlasStufenVerbund::Inhalt::Load(V_ArchiveReader& reader, std::uint8_t version) {
  // Version 1 goes straight to the further data; version 2 reads the list but leaves mengenModus
  // as it was.
  return (version < 2 || liste.Load(reader, version)) && (version < 3 || reader.LoadInt32(mengenModus)) &&
         weitere.Load(reader);
}

const V_GlasStufenZuschlag* V_GlasStufenZuschlagListe::GetElementByStufenform(int form) const {
  // If two entries share a form, the first one found answers.
  return FindFirst([&](const V_GlasStufenZuschlag& z) { return z.GetStufenform() == form; });
}
