/*
 * Describes the profile-colour mapping for storage and exchange and builds its data object. The
 * column and key arrays reach the row through member pointers, and MakeDataObject reads those same
 * fields back, so the three places have to agree on the set of fields. The description is built on
 * the first call of Description and shared by later calls.
 */
#include "bo/mapping/VGlasBoMappingProfilFarbe.h"

V_GlasBO_MappingProfilFarbe::~V_GlasBO_MappingProfilFarbe() = default;
V_GlasBO_MappingProfilFarbeListe::~V_GlasBO_MappingProfilFarbeListe() = default;

const V_GlasBoDescription<V_GlasBO_MappingProfilFarbeRow>& V_GlasBO_MappingProfilFarbe::Description() {
  using Row = V_GlasBO_MappingProfilFarbeRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // Of the three colour kids only the plain one is required; the inside and outside columns may be
  // null, so a row with just MPF_PROFILFARBE filled is complete.
  static const C columns[] = {
      C{&GetColNameRandprofilfarbe, &Row::randProfilfarbe}.SortMark().EmptiedBySetEmpty(),
      C{L"MPF_RANDPROFILFARBEBEZ", &Row::randProfilfarbeBez, 100}.Nullable(),
      C{L"MPF_PROFILFARBE", &Row::profilFarbe},
      C{L"MPF_PROFILFARBE_INNEN", &Row::profilFarbeInnen}.Nullable(),
      C{L"MPF_PROFILFARBE_AUSSEN", &Row::profilFarbeAussen}.Nullable(),
      C{L"MPF_BEMERKUNG", &Row::bemerkung, 100}.Nullable(),
      C{L"MPF_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_MPF_RANDPROFILFARBE_ASC", &GetColNameRandprofilfarbe},
  };
  static const K keys[] = {
      {L"randprofilfarbe", &Row::randProfilfarbe},
      {L"randprofilfarbebez", &Row::randProfilfarbeBez},
      {L"id_profilfarbe", &Row::profilFarbe},
      {L"id_profilfarbe_innen", &Row::profilFarbeInnen},
      {L"id_profilfarbe_aussen", &Row::profilFarbeAussen},
      {L"bemerkung", &Row::bemerkung},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  // The table version and the exchange version are separate numbers, 3 and 1 here.
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_MappingProfilFarbe",
      .tableName = L"GLAS_MAPPING_PROFILFARBE",
      .prefix = L"MPF",
      .tableVersion = 3,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"MappingProfilFarbe-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingProfilFarbe",
  };
  return description;
}

std::unique_ptr<V_GlasMapping_ProfilFarbe> V_GlasBO_MappingProfilFarbe::MakeDataObject() const {
  auto data = std::make_unique<V_GlasMapping_ProfilFarbe>(m_kid.ToKid());
  data->SetRandProfilfarbe(m_row.randProfilfarbe.ToInt32());
  data->SetRandProfilfarbeBez(m_row.randProfilfarbeBez.ToKString());
  data->SetProfilFarbe(m_row.profilFarbe.ToKid());
  // Inside and outside kids are converted as they stand. A null one is not replaced by the plain
  // colour here, so a reader of the data object has to handle that case itself.
  data->SetProfilFarbeInnen(m_row.profilFarbeInnen.ToKid());
  data->SetProfilFarbeAussen(m_row.profilFarbeAussen.ToKid());
  data->SetBemerkung(m_row.bemerkung.ToKString());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
