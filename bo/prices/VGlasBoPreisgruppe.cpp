#include "bo/prices/VGlasBoPreisgruppe.h"

#include "bo/prices/VGlasBoNamen.h"

V_GlasBO_Preisgruppe::~V_GlasBO_Preisgruppe() = default;
V_GlasBO_PreisgruppeListe::~V_GlasBO_PreisgruppeListe() = default;

const V_GlasBoDescription<V_GlasBO_PreisgruppeRow>& V_GlasBO_Preisgruppe::Description() {
  using Row = V_GlasBO_PreisgruppeRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{&GetColNameIDLieferant, &Row::idLieferant},
      C{&GetColNameKurzBez, &Row::kurzBez, 20}.SortMark(),
      C{&GetColNameLangBez, &Row::langBez, 100},
      C{L"GPG_BEZEICHNUNGT", &Row::bezeichnungT, 100}.Nullable(),
      C{&GetColNamePreisValue, &Row::preis},
      C{L"GPG_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GPG_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GPG_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GPG_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GPG_PREISVALUE_ASC", &GetColNamePreisValue},
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"preis", &Row::preis},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_Preisgruppe",
      .tableName = L"GLAS_PREISGRUPPE",
      .prefix = L"GPG",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"Preisgruppe-ExchangeClass invalid!",
      .sourceName = "VGlasBoPreisgruppe",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasPreisgruppe> V_GlasBO_Preisgruppe::MakeDataObject() const {
  auto data = std::make_unique<V_GlasPreisgruppe>(m_kid.ToKid(), m_row.idLieferant.ToKid());
  VGlasBoCopyNamen(m_row, *data);
  data->SetPreis(m_row.preis.ToCurrency());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
