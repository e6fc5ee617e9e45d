/*
 * Describes the special-glass mapping for storage and exchange and builds its data object from a
 * row. Nearly every column is named through a static getter, because the overview view takes its
 * own column names and its SELECT list from these getters; a rename there therefore reaches the
 * table, the indexes and the view together. MakeDataObject copies the row's values, archive
 * included, into a new object.
 */
#include "bo/mapping/VGlasBoMappingSonderglas.h"

V_GlasBO_MappingSonderglas::~V_GlasBO_MappingSonderglas() = default;
V_GlasBO_MappingSonderglasListe::~V_GlasBO_MappingSonderglasListe() = default;

const V_GlasBoDescription<V_GlasBO_MappingSonderglasRow>& V_GlasBO_MappingSonderglas::Description() {
  using Row = V_GlasBO_MappingSonderglasRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // Price list, code, glass and thickness are required; the name, remark, standard use and blob
  // may be null. Only the price list carries the sort mark.
  static const C columns[] = {
      C{&GetColNameGlaspreisliste, &Row::glaspreisliste, 20}.SortMark(),
      C{&GetColNameSonderglas, &Row::sonderglas, 20},
      C{&GetColNameSonderglasBez, &Row::sonderglasBez, 100}.Nullable(),
      C{&GetColNameGlas, &Row::glas},
      C{&GetColNameGlasDicke, &Row::glasDicke},
      C{&GetColNameBemerkung, &Row::bemerkung, 100}.Nullable(),
      C{&GetColNameStdVerwendung, &Row::stdVerwendung}.Nullable(),
      C{L"MSO_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  // Price list and code each have an index of their own, matching the two probe values of a find.
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_MSO_GLASPREISLISTE_ASC", &GetColNameGlaspreisliste},
      {L"INDEX_MSO_SONDERGLAS_ASC", &GetColNameSonderglas},
  };
  // The Archiv rule sets the blob apart from the plain values; it is the part a short export goes
  // without.
  static const K keys[] = {
      {L"glaspreisliste", &Row::glaspreisliste},
      {L"sonderglas", &Row::sonderglas},
      {L"sonderglasbez", &Row::sonderglasBez},
      {L"glas", &Row::glas},
      {L"glasdicke", &Row::glasDicke},
      {L"bemerkung", &Row::bemerkung},
      {L"stdverwendung", &Row::stdVerwendung},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_MappingSonderglas",
      .tableName = L"GLAS_MAPPING_SONDERGLAS",
      .prefix = L"MSO",
      .tableVersion = 3,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"MappingSonderglas-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingSonderglas",
  };
  return description;
}

std::unique_ptr<V_GlasMapping_Sonderglas> V_GlasBO_MappingSonderglas::MakeDataObject() const {
  auto data = std::make_unique<V_GlasMapping_Sonderglas>(m_kid.ToKid());
  data->SetGlaspreisliste(m_row.glaspreisliste.ToKString());
  data->SetSonderglas(m_row.sonderglas.ToKString());
  data->SetSonderglasBez(m_row.sonderglasBez.ToKString());
  data->SetGlas(m_row.glas.ToKid());
  data->SetGlasDicke(m_row.glasDicke.ToDouble());
  data->SetBemerkung(m_row.bemerkung.ToKString());
  // A null standard use goes through the same conversion as a filled one; no separate mark for
  // null is passed on.
  data->SetStdVerwendung(m_row.stdVerwendung.ToInt32());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
