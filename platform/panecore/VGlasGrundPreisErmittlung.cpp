#include "panecore/VGlasGrundPreisErmittlung.h"

V_GlasGrundPreisErmittlung::~V_GlasGrundPreisErmittlung() = default;

bool V_GlasGrundPreisErmittlung::SetDataFromArchive(const V_ArchiveRef& archive,
                                                    const V_ArchiveRef& preisermittlungListe,
                                                    const V_ArchiveRef& groessenZuschlagListe) {
  // Each archive is read whatever the others answer, so one refused list does not lose the others.
  const bool archiv = m_archiv.Load(archive);
  const bool preise = m_preisermittlungListe.Load(preisermittlungListe);
  const bool zuschlaege = m_groessenZuschlagListe.Load(groessenZuschlagListe);
  return archiv && preise && zuschlaege;
}

bool V_GlasGrundPreisErmittlung::Equals(const V_GlasGrundPreisErmittlung& o) const {
  return SameLieferantenObjekt(o) && m_aktiv == o.m_aktiv && m_rastersprung == o.m_rastersprung &&
         m_groessenZuschlagBerechnung == o.m_groessenZuschlagBerechnung && m_archiv == o.m_archiv &&
         m_preisermittlungListe == o.m_preisermittlungListe && m_groessenZuschlagListe == o.m_groessenZuschlagListe;
}
