#include "bo/component/VGlasBoRandeinfaerbungen.h"

#include "bo/component/VGlasBoKomponentenKopf.h"
#include "bo/component/VGlasBoLieferantenKomponente.h"
#include "bo/component/VGlasBoPreisbezug.h"

V_GlasBO_Randeinfaerbungen::~V_GlasBO_Randeinfaerbungen() = default;
V_GlasBO_RandeinfaerbungenListe::~V_GlasBO_RandeinfaerbungenListe() = default;

const V_GlasBoDescription<V_GlasBO_RandeinfaerbungenRow>& V_GlasBO_Randeinfaerbungen::Description() {
  using Row = V_GlasBO_RandeinfaerbungenRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const auto columns =
      VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_Randeinfaerbungen, Row>(L"GRE_BEZEICHNUNGT"),
                         std::to_array<C>({
                             C{L"GRE_ZUGABEMASS", &Row::zugabemass},
                             C{L"GRE_BESTELLCODE", &Row::bestellcode, 20},
                             C{L"GRE_LIEFERZEIT", &Row::lieferzeit}.Nullable(),
                             C{L"GRE_PREISBEZUG", &Row::preisbezug}.Nullable(),
                             C{L"GRE_BLOB", &Row::blob}.Nullable().KeptBySetEmpty(),
                         }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GRE_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GRE_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GRE_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GRE_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"zugabemass", &Row::zugabemass},
      {L"bestellcode", &Row::bestellcode},
      {L"lieferzeit", &Row::lieferzeit},
      {L"glaspreisbezug", &Row::preisbezug},
      {L"archiv", &Row::blob, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_Randeinfaerbungen",
      .tableName = L"GLAS_RANDEINFAERBUNGEN",
      .prefix = L"GRE",
      .tableVersion = 4,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"Randeinfaerbungen-ExchangeClass invalid!",
      .sourceName = "VGlasBoRandeinfaerbungen",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasRandeinfaerbungen> V_GlasBO_Randeinfaerbungen::MakeDataObject() const {
  auto data = VGlasBoNewKomponente<V_GlasRandeinfaerbungen>(m_kid, m_row);
  data->SetZugabemass(m_row.zugabemass.ToDouble());
  data->SetBestellcode(m_row.bestellcode.ToKString());
  data->SetLieferzeit(m_row.lieferzeit.ToInt32());
  data->SetPreisbezug(VGlasBoDataObjectPreisbezug(m_row.preisbezug));
  data->SetDataFromArchive(m_row.blob.ToArchive());
  return data;
}
