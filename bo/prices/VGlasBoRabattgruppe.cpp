#include "bo/prices/VGlasBoRabattgruppe.h"

#include "bo/prices/VGlasBoNamen.h"

V_GlasBO_Rabattgruppe::~V_GlasBO_Rabattgruppe() = default;
V_GlasBO_RabattgruppeListe::~V_GlasBO_RabattgruppeListe() = default;

const V_GlasBoDescription<V_GlasBO_RabattgruppeRow>& V_GlasBO_Rabattgruppe::Description() {
  using Row = V_GlasBO_RabattgruppeRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{&GetColNameIDLieferant, &Row::idLieferant},
      C{&GetColNameKurzBez, &Row::kurzBez, 20}.SortMark(),
      C{&GetColNameLangBez, &Row::langBez, 100},
      C{L"GRG_BEZEICHNUNGT", &Row::bezeichnungT, 100}.Nullable(),
      C{&GetColNameRabattsatz, &Row::rabattSatz},
      C{L"GRG_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GRG_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GRG_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GRG_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GRG_RABATTSATZ_ASC", &GetColNameRabattsatz},
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"rabattsatz", &Row::rabattSatz},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_Rabattgruppe",
      .tableName = L"GLAS_RABATTGRUPPE",
      .prefix = L"GRG",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"Rabattgruppe-ExchangeClass invalid!",
      .sourceName = "VGlasBoRabattgruppe",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasRabattgruppe> V_GlasBO_Rabattgruppe::MakeDataObject() const {
  auto data = std::make_unique<V_GlasRabattgruppe>(m_kid.ToKid(), m_row.idLieferant.ToKid());
  VGlasBoCopyNamen(m_row, *data);
  data->SetRabattSatz(m_row.rabattSatz.ToDouble());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
