/*
 * Describes the spacer mapping's row to the storage base class and turns a filled row into its
 * data object. Description returns one static description whose columns and exchange keys point
 * into the same row struct, so a new field has to be entered in both arrays to be stored and
 * exchanged, and in MakeDataObject to be handed out. MakeDataObject reads the kid and the row
 * without changing them.
 */
#include "bo/mapping/VGlasBoMappingAbstandhalter.h"

V_GlasBO_MappingAbstandhalter::~V_GlasBO_MappingAbstandhalter() = default;
V_GlasBO_MappingAbstandhalterListe::~V_GlasBO_MappingAbstandhalterListe() = default;

const V_GlasBoDescription<V_GlasBO_MappingAbstandhalterRow>& V_GlasBO_MappingAbstandhalter::Description() {
  using Row = V_GlasBO_MappingAbstandhalterRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // Columns without Nullable need a value: here the profile number and the spacer kid. The profile
  // number's name comes from its getter, which the index below uses too, so the two cannot drift
  // apart.
  static const C columns[] = {
      C{&GetColNameRandverbundprofil, &Row::randverbundprofil}.SortMark().EmptiedBySetEmpty(),
      C{L"MAH_RANDPROFILBEZ", &Row::randverbundprofilBez, 100}.Nullable(),
      C{L"MAH_ABSTANDHALTER", &Row::abstandhalter},
      C{L"MAH_BEMERKUNG", &Row::bemerkung, 100}.Nullable(),
      C{L"MAH_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_MAH_RANDVERBUNDPROFIL_ASC", &GetColNameRandverbundprofil},
  };
  // Exchange names are independent of column names: the kid stored in MAH_ABSTANDHALTER travels as
  // "id_abstandhalter".
  static const K keys[] = {
      {L"randverbundprofil", &Row::randverbundprofil},
      {L"randprofilbez", &Row::randverbundprofilBez},
      {L"id_abstandhalter", &Row::abstandhalter},
      {L"bemerkung", &Row::bemerkung},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_MappingAbstandhalter",
      .tableName = L"GLAS_MAPPING_ABSTANDHALTER",
      .prefix = L"MAH",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"MappingAbstandhalter-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingAbstandhalter",
  };
  return description;
}

// Each call builds a new object that the caller owns.
std::unique_ptr<V_GlasMapping_Abstandhalter> V_GlasBO_MappingAbstandhalter::MakeDataObject() const {
  auto data = std::make_unique<V_GlasMapping_Abstandhalter>(m_kid.ToKid());
  data->SetRandverbundprofil(m_row.randverbundprofil.ToInt32());
  data->SetRandverbundprofilBez(m_row.randverbundprofilBez.ToKString());
  data->SetAbstandhalter(m_row.abstandhalter.ToKid());
  data->SetBemerkung(m_row.bemerkung.ToKString());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
