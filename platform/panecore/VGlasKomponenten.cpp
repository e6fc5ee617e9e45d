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

void V_GlasStufenZuschlag::Store(V_Archive& archive) const {
  archive.StoreInt32(m_stufenform);
  archive.StoreString(m_bezeichnung);
  m_texte.Store(archive);
  for (double breite : m_breiten) archive.StoreDouble(breite);
}

bool V_GlasStufenZuschlag::Load(V_ArchiveReader& reader) {
  return reader.LoadInt32(m_stufenform) && reader.LoadString(m_bezeichnung) && m_texte.Load(reader) &&
         reader.LoadDouble(m_breiten[0]) && reader.LoadDouble(m_breiten[1]) && reader.LoadDouble(m_breiten[2]);
}

bool V_GlasStufenZuschlag::Equals(const V_GlasStufenZuschlag& o) const {
  return m_stufenform == o.m_stufenform && m_bezeichnung == o.m_bezeichnung && m_texte == o.m_texte &&
         X_Double::SameValue(m_breiten[0], o.m_breiten[0]) && X_Double::SameValue(m_breiten[1], o.m_breiten[1]) &&
         X_Double::SameValue(m_breiten[2], o.m_breiten[2]);
}

const V_GlasStufenZuschlag* V_GlasStufenZuschlagListe::GetElementByStufenform(int form) const {
  return FindFirst([&](const V_GlasStufenZuschlag& z) { return z.GetStufenform() == form; });
}
