/*
 * Describes the glazing-bar mapping for storage and exchange and builds its data object. Columns,
 * index and keys are static arrays that live as long as the description which is made from them,
 * and repeated calls of Description return that one object. MakeDataObject walks the same row
 * fields, so a field missing there would be stored but not reach the data object.
 */
#include "bo/mapping/VGlasBoMappingSprosse.h"

V_GlasBO_MappingSprosse::~V_GlasBO_MappingSprosse() = default;
V_GlasBO_MappingSprosseListe::~V_GlasBO_MappingSprosseListe() = default;

const V_GlasBoDescription<V_GlasBO_MappingSprosseRow>& V_GlasBO_MappingSprosse::Description() {
  using Row = V_GlasBO_MappingSprosseRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // The bar and its plain colour are both required, while the inside and outside colours may be
  // null. Those two take their names from getters because their prefix is MPF; deriving them from
  // the description's prefix MSP would name columns the table does not have.
  static const C columns[] = {
      C{&GetColNameSprossennummer, &Row::sprossennummer}.SortMark().EmptiedBySetEmpty(),
      C{L"MSP_SPROSSENNRBEZ", &Row::sprossennummerBez, 100}.Nullable(),
      C{L"MSP_SPROSSE", &Row::sprosse},
      C{L"MSP_SPROSSENFARBE", &Row::sprossenFarbe},
      C{&GetColNameSprossenFarbeInnen, &Row::sprossenFarbeInnen}.Nullable(),
      C{&GetColNameSprossenFarbeAussen, &Row::sprossenFarbeAussen}.Nullable(),
      C{L"MSP_BEMERKUNG", &Row::bemerkung, 100}.Nullable(),
      C{L"MSP_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_MSP_SPROSSENNUMMER_ASC", &GetColNameSprossennummer},
  };
  // The exchange names show nothing of the mixed prefixes: MPF_SPROSSENFARBE_INNEN travels as
  // "id_sprossenfarbe_innen", in line with "id_sprossenfarbe".
  static const K keys[] = {
      {L"sprossennummer", &Row::sprossennummer},
      {L"sprossennrbez", &Row::sprossennummerBez},
      {L"id_sprosse", &Row::sprosse},
      {L"id_sprossenfarbe", &Row::sprossenFarbe},
      {L"id_sprossenfarbe_innen", &Row::sprossenFarbeInnen},
      {L"id_sprossenfarbe_aussen", &Row::sprossenFarbeAussen},
      {L"bemerkung", &Row::bemerkung},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_MappingSprosse",
      .tableName = L"GLAS_MAPPING_SPROSSE",
      .prefix = L"MSP",
      .tableVersion = 3,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"MappingSprosse-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingSprosse",
  };
  return description;
}

// A bar number emptied by SetEmpty arrives in the data object as 0, the same as a mapping stored
// for bar number 0.
std::unique_ptr<V_GlasMapping_Sprosse> V_GlasBO_MappingSprosse::MakeDataObject() const {
  auto data = std::make_unique<V_GlasMapping_Sprosse>(m_kid.ToKid());
  data->SetSprossennummer(m_row.sprossennummer.ToInt32());
  data->SetSprossennummerBez(m_row.sprossennummerBez.ToKString());
  data->SetSprosse(m_row.sprosse.ToKid());
  data->SetSprossenFarbe(m_row.sprossenFarbe.ToKid());
  data->SetSprossenFarbeInnen(m_row.sprossenFarbeInnen.ToKid());
  data->SetSprossenFarbeAussen(m_row.sprossenFarbeAussen.ToKid());
  data->SetBemerkung(m_row.bemerkung.ToKString());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
