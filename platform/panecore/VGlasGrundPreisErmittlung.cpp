/*
 * Loads and stores the archives of a base-price scheme and compares two schemes. Each of the two
 * lists is held twice, as its byte block and as decoded entries: loading sets both from one
 * archive, storing hands both to VGlasListenArchiv, and equality needs both to match. The further
 * data has a single member, m_archiv, which loads itself.
 */
#include "panecore/VGlasGrundPreisErmittlung.h"

#include "panecore/VGlasListenArchiv.h"

V_GlasGrundPreisErmittlung::~V_GlasGrundPreisErmittlung() = default;

bool V_GlasGrundPreisErmittlung::SetDataFromArchive(const V_ArchiveRef& archive,
                                                    const V_ArchiveRef& preisermittlungListe,
                                                    const V_ArchiveRef& groessenZuschlagListe) {
  // Each archive is read whatever the others answer, so one refused list does not lose the others.
  const bool archiv = m_archiv.Load(archive);
  std::vector<std::uint8_t> bytes;
  const bool preise = VGlasListenArchiv::Load(preisermittlungListe, kPreisermittlungenFormat, bytes, m_preisermittlungen);
  // The buffer serves the second list as well, so this block must be handed over before the next
  // Load writes into it.
  m_preisermittlungListe.SetBytes(std::move(bytes));
  const bool zuschlaege =
      VGlasListenArchiv::Load(groessenZuschlagListe, kGroessenZuschlaegeFormat, bytes, m_groessenZuschlaege);
  m_groessenZuschlagListe.SetBytes(std::move(bytes));
  return archiv && preise && zuschlaege;
}

bool V_GlasGrundPreisErmittlung::Equals(const V_GlasGrundPreisErmittlung& o) const {
  return SameLieferantenObjekt(o) && m_aktiv == o.m_aktiv && m_rastersprung == o.m_rastersprung &&
         m_groessenZuschlagBerechnung == o.m_groessenZuschlagBerechnung && m_archiv == o.m_archiv &&
         m_preisermittlungListe == o.m_preisermittlungListe && m_groessenZuschlagListe == o.m_groessenZuschlagListe &&
         m_preisermittlungen == o.m_preisermittlungen && m_groessenZuschlaege == o.m_groessenZuschlaege;
}

void V_GlasGrundPreisErmittlung::StorePreisermittlungListe(V_Archive& archive) const {
  // Both formats carry the same tag and differ in version, 1 for the block alone and 2 with
  // entries, so a changed tag must be changed in both.
  VGlasListenArchiv::Store(archive, kPreisermittlungListeFormat, kPreisermittlungenFormat,
                           m_preisermittlungListe.GetBytes(), m_preisermittlungen);
}

void V_GlasGrundPreisErmittlung::StoreGroessenZuschlagListe(V_Archive& archive) const {
  VGlasListenArchiv::Store(archive, kGroessenZuschlagListeFormat, kGroessenZuschlaegeFormat,
                           m_groessenZuschlagListe.GetBytes(), m_groessenZuschlaege);
}
