#include "bo/product/VGlasBoProduktRegel.h"

V_GlasBO_ProduktRegel::~V_GlasBO_ProduktRegel() = default;
V_GlasBO_ProduktRegelListe::~V_GlasBO_ProduktRegelListe() = default;

const V_GlasBoDescription<V_GlasBO_ProduktRegelRow>& V_GlasBO_ProduktRegel::Description() {
  using Row = V_GlasBO_ProduktRegelRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{L"GPR_CLASSNAME", &Row::className, 20}.KeptBySetEmpty(),
      C{L"GPR_IDLIEFERANT", &Row::idLieferant},
      C{L"GPR_KURZBEZ", &Row::kurzBez, 20}.SortMark(),
      C{L"GPR_LANGBEZ", &Row::langBez, 100},
      C{L"GPR_BEZEICHNUNGT", &Row::bezeichnungT, 100}.Nullable(),
      C{L"GPR_AKTIV", &Row::aktiv},
      C{L"GPR_BLOB", &Row::blob}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GPR_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GPR_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GPR_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GPR_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"classname", &Row::className},
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"archiv", &Row::blob, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_ProduktRegel",
      .tableName = L"GLAS_PRODUKTREGEL",
      .prefix = L"GPR",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 5,
      .needClassName = true,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasProduktRegel-ExchangeClass invalid!",
      .sourceName = "VGlasBoProduktRegel",
      .versionCheckLine = 367,
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
      .classNameColumn = &Row::className,
  };
  return description;
}

std::unique_ptr<V_GlasProduktRegel> V_GlasBO_ProduktRegel::MakeDataObject() const {
  auto data = std::make_unique<V_GlasProduktRegel>(m_kid.ToKid(), m_row.idLieferant.ToKid());
  data->SetKurzBez(m_row.kurzBez.ToKString());
  data->SetLangBez(m_row.langBez.ToKString());
  data->SetBezeichnungT(m_row.bezeichnungT.ToKString());
  data->SetAktiv(m_row.aktiv.ToInt32() != 0);
  data->SetDataFromArchive(m_row.blob.ToArchive());
  return data;
}
