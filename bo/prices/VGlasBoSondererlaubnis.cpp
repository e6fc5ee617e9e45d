#include "bo/prices/VGlasBoSondererlaubnis.h"

V_GlasBO_Sondererlaubnis::~V_GlasBO_Sondererlaubnis() = default;
V_GlasBO_SondererlaubnisListe::~V_GlasBO_SondererlaubnisListe() = default;

const V_GlasBoDescription<V_GlasBO_SondererlaubnisRow>& V_GlasBO_Sondererlaubnis::Description() {
  using Row = V_GlasBO_SondererlaubnisRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{&GetColNameUserID, &Row::userId}.EmptiedBySetEmpty().SortMark(),
      C{L"GSE_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GSE_USERID_ASC", &GetColNameUserID},
  };
  static const K keys[] = {
      {L"id_sondererlaubnis", &Row::userId},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_Sondererlaubnis",
      .tableName = L"GLAS_SONDERERLAUBNIS",
      .prefix = L"GSE",
      .tableVersion = 1,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"Sondererlaubnis-ExchangeClass invalid!",
      .sourceName = "VGlasBoSondererlaubnis",
  };
  return description;
}

std::unique_ptr<V_GlasSondererlaubnis> V_GlasBO_Sondererlaubnis::MakeDataObject() const {
  auto data = std::make_unique<V_GlasSondererlaubnis>(m_kid.ToKid());
  data->SetUserId(m_row.userId.ToKid());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
