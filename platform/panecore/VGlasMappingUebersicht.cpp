/*
 * Compares the rows of the two mapping overviews field by field and makes the empty rows for their
 * lists. The row classes derive directly from the data object interface, not from the mapping
 * base, so each Equals has to cover the kid and the remark itself.
 */
#include "panecore/VGlasMappingUebersicht.h"

#include "fnd/XValues.h"

V_GlasMappingSonderglasUebersicht::~V_GlasMappingSonderglasUebersicht() = default;
V_GlasMappingStandardglasUebersicht::~V_GlasMappingStandardglasUebersicht() = default;

bool V_GlasMappingSonderglasUebersicht::Equals(const V_GlasMappingSonderglasUebersicht& o) const {
  // The names of the glass and its supplier count too, so two rows of one mapping differ once such
  // a name has changed.
  return m_kid == o.m_kid && m_glaspreisliste == o.m_glaspreisliste && m_sonderglas == o.m_sonderglas &&
         m_sonderglasBez == o.m_sonderglasBez && m_glas == o.m_glas &&
         X_Double::SameValue(m_glasDicke, o.m_glasDicke) && m_lieferantKurzBez == o.m_lieferantKurzBez &&
         m_glasKurzBez == o.m_glasKurzBez && m_glasLangBez == o.m_glasLangBez && m_bemerkung == o.m_bemerkung &&
         m_stdVerwendung == o.m_stdVerwendung;
}

bool V_GlasMappingStandardglasUebersicht::Equals(const V_GlasMappingStandardglasUebersicht& o) const {
  return m_kid == o.m_kid && m_glaspreisliste == o.m_glaspreisliste && m_standardglas == o.m_standardglas &&
         m_standardglasBez == o.m_standardglasBez && m_lieferantKurzBez == o.m_lieferantKurzBez &&
         m_produktKurzBez == o.m_produktKurzBez && m_produktLangBez == o.m_produktLangBez &&
         m_glasprodukt == o.m_glasprodukt && m_glasproduktChanged == o.m_glasproduktChanged &&
         m_bemerkung == o.m_bemerkung;
}

// Being static, it touches no list: the new row belongs to none until the caller adds it.
std::unique_ptr<V_GlasMappingSonderglasUebersicht> V_GlasMappingSonderglasUebersichtListe::CreateItem() {
  return std::make_unique<V_GlasMappingSonderglasUebersicht>();
}

std::unique_ptr<V_GlasMappingStandardglasUebersicht> V_GlasMappingStandardglasUebersichtListe::CreateItem() {
  return std::make_unique<V_GlasMappingStandardglasUebersicht>();
}
