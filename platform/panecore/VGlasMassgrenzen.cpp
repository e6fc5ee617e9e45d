/*
 * Writes the size limits to an archive, reads them back and compares them; Store and Load rely on
 * one field order, so a change to one needs the same change in the other.
 */
#include "panecore/VGlasMassgrenzen.h"

#include "fnd/XValues.h"

void V_GlasMassgrenzen::Store(V_Archive& archive) const {
  archive.StoreBool(m_aktiv);
  archive.StoreDouble(m_maxFlaeche);
  archive.StoreDouble(m_minBreite);
  archive.StoreDouble(m_minHoehe);
  archive.StoreDouble(m_maxBreite);
  archive.StoreDouble(m_maxHoehe);
  archive.StoreInt32(m_sv1Zaehler);
  archive.StoreInt32(m_sv1Nenner);
  archive.StoreDouble(m_kantenLaenge);
  archive.StoreInt32(m_sv2Zaehler);
  archive.StoreInt32(m_sv2Nenner);
}

bool V_GlasMassgrenzen::Load(V_ArchiveReader& reader) {
  // Reading stops at the first field that fails, while the fields before it already hold new
  // values: if the largest width cannot be read, the flag, the area and the smallest sizes are
  // replaced and the later fields are old. After false the caller has to discard or reset the
  // object.
  return reader.LoadBool(m_aktiv) && reader.LoadDouble(m_maxFlaeche) && reader.LoadDouble(m_minBreite) &&
         reader.LoadDouble(m_minHoehe) && reader.LoadDouble(m_maxBreite) && reader.LoadDouble(m_maxHoehe) &&
         reader.LoadInt32(m_sv1Zaehler) && reader.LoadInt32(m_sv1Nenner) && reader.LoadDouble(m_kantenLaenge) &&
         reader.LoadInt32(m_sv2Zaehler) && reader.LoadInt32(m_sv2Nenner);
}

bool V_GlasMassgrenzen::Equals(const V_GlasMassgrenzen& o) const {
  using D = X_Double;
  // Ratios are compared by their parts, so 1:2 and 2:4 differ although both give 0.5.
  return m_aktiv == o.m_aktiv && D::SameValue(m_maxFlaeche, o.m_maxFlaeche) &&
         D::SameValue(m_minBreite, o.m_minBreite) && D::SameValue(m_minHoehe, o.m_minHoehe) &&
         D::SameValue(m_maxBreite, o.m_maxBreite) && D::SameValue(m_maxHoehe, o.m_maxHoehe) &&
         m_sv1Zaehler == o.m_sv1Zaehler && m_sv1Nenner == o.m_sv1Nenner &&
         D::SameValue(m_kantenLaenge, o.m_kantenLaenge) && m_sv2Zaehler == o.m_sv2Zaehler &&
         m_sv2Nenner == o.m_sv2Nenner;
}
