/*
 * Describes the mapping table to the generic storage base and turns a loaded row into the data
 * object the rest of the program works with. The base is reached through Description, which ties
 * each column and each exchange key to a row field, while MakeDataObject copies the same fields
 * the other way, into a V_GlasMapping_Standardglas. A new field therefore has to be added in the
 * row struct, the column list, the key list and MakeDataObject together.
 */
#include "bo/mapping/VGlasBoMappingStandardglas.h"

V_GlasBO_MappingStandardglas::~V_GlasBO_MappingStandardglas() = default;
V_GlasBO_MappingStandardglasListe::~V_GlasBO_MappingStandardglasListe() = default;

const V_GlasBoDescription<V_GlasBO_MappingStandardglasRow>& V_GlasBO_MappingStandardglas::Description() {
  using Row = V_GlasBO_MappingStandardglasRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // Bez, remark, hexadecimal code and archive may be null; price list, code, product and flag may
  // not. KeptBySetEmpty means that emptying the object leaves the archive in the row.
  static const C columns[] = {
      C{&GetColNameGlaspreisliste, &Row::glaspreisliste, 20}.SortMark(),
      C{&GetColNameStandardglas, &Row::standardglas, 20},
      C{&GetColNameStandardglasBez, &Row::standardglasBez, 100}.Nullable(),
      C{&GetColNameGlasprodukt, &Row::glasprodukt},
      C{&GetColNameGlasproduktChanged, &Row::glasproduktChanged},
      C{&GetColNameBemerkung, &Row::bemerkung, 100}.Nullable(),
      C{&GetColNameHexCode, &Row::hexCode, 100}.Nullable(),
      C{L"MST_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_MST_GLASPREISLISTE_ASC", &GetColNameGlaspreisliste},
      {L"INDEX_MST_STANDARDGLAS_ASC", &GetColNameStandardglas},
  };
  // These names are the exchange format, so renaming one changes what other exports and imports
  // must contain. "id_glasprodukt" carries the product's kid, not its name.
  static const K keys[] = {
      {L"glaspreisliste", &Row::glaspreisliste},
      {L"standardglas", &Row::standardglas},
      {L"standardglasbez", &Row::standardglasBez},
      {L"id_glasprodukt", &Row::glasprodukt},
      {L"glasprodukt_changed", &Row::glasproduktChanged, V_GlasBoKeyRule::Flag},
      {L"bemerkung", &Row::bemerkung},
      {L"hexcode", &Row::hexCode},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_MappingStandardglas",
      .tableName = L"GLAS_MAPPING_STANDARDGLAS",
      .prefix = L"MST",
      .tableVersion = 5,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 4,
      .keys = keys,
      .invalidReadMessage = L"MappingStandardglas-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingStandardglas",
  };
  return description;
}

std::unique_ptr<V_GlasMapping_Standardglas> V_GlasBO_MappingStandardglas::MakeDataObject() const {
  auto data = std::make_unique<V_GlasMapping_Standardglas>(m_kid.ToKid());
  data->SetGlaspreisliste(m_row.glaspreisliste.ToKString());
  data->SetStandardglas(m_row.standardglas.ToKString());
  data->SetStandardglasBez(m_row.standardglasBez.ToKString());
  data->SetGlasprodukt(m_row.glasprodukt.ToKid());
  // The row holds a number and the data object a bool: 0 gives false, while 1, 2 or -1 all give
  // true.
  data->SetGlasproduktChanged(m_row.glasproduktChanged.ToInt32() != 0);
  data->SetBemerkung(m_row.bemerkung.ToKString());
  data->SetHexCode(m_row.hexCode.ToKString());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
