#include "bo/product/VGlasBoGlasStandardProdukt.h"

template class V_GlasBoStorable<V_GlasBO_GlasStandardProdukt, V_GlasBO_GlasStandardProduktRow, V_GlasStandardProdukt>;
template class V_GlasBoListe<V_GlasBO_GlasStandardProdukt>;

V_GlasBO_GlasStandardProdukt::~V_GlasBO_GlasStandardProdukt() = default;
V_GlasBO_GlasStandardProduktListe::~V_GlasBO_GlasStandardProduktListe() = default;

const V_GlasBoDescription<V_GlasBO_GlasStandardProduktRow>& V_GlasBO_GlasStandardProdukt::Description() {
  using Row = V_GlasBO_GlasStandardProduktRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{L"GUP_KURZBEZ", &Row::kurzBez, 20}.SortMark(),
      C{L"GUP_LANGBEZ", &Row::langBez, 100},
      C{L"GUP_BEZEICHNUNGT", &Row::bezeichnungT, 100}.Nullable(),
      C{L"GUP_AKTIV", &Row::aktiv},
      C{L"GUP_IDPRODUKTGRUPPE", &Row::idProduktGruppe},
      C{L"GUP_IDPRODUKTVORLAGE", &Row::idProduktVorlage},
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GUP_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GUP_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GUP_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"id_produktgruppe", &Row::idProduktGruppe},
      {L"id_produktvorlage", &Row::idProduktVorlage},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GlasStandardProdukt",
      .tableName = L"GLAS_GLASUSERPRODUKT",
      .prefix = L"GUP",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasStandardProdukt-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasStandardProdukt",
      .kurzBez = &Row::kurzBez,
  };
  return description;
}

std::unique_ptr<V_GlasStandardProdukt> V_GlasBO_GlasStandardProdukt::MakeDataObject() const {
  auto data = std::make_unique<V_GlasStandardProdukt>(m_kid.ToKid());
  data->SetKurzBez(m_row.kurzBez.ToKString());
  data->SetLangBez(m_row.langBez.ToKString());
  data->SetBezeichnungT(m_row.bezeichnungT.ToKString());
  data->SetAktiv(m_row.aktiv.ToInt32() != 0);
  data->SetIDProduktGruppe(m_row.idProduktGruppe.ToKid());
  data->SetIDProduktVorlage(m_row.idProduktVorlage.ToKid());
  return data;
}
