#include "bo/component/VGlasBoKantenbearbeitungen.h"

#include "bo/component/VGlasBoKomponentenKopf.h"
#include "bo/component/VGlasBoLieferantenKomponente.h"

V_GlasBO_Kantenbearbeitungen::~V_GlasBO_Kantenbearbeitungen() = default;
V_GlasBO_KantenbearbeitungenListe::~V_GlasBO_KantenbearbeitungenListe() = default;

const V_GlasBoDescription<V_GlasBO_KantenbearbeitungenRow>& V_GlasBO_Kantenbearbeitungen::Description() {
  using Row = V_GlasBO_KantenbearbeitungenRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const auto columns =
      VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_Kantenbearbeitungen, Row>(L"GKA_BEZEICHNUNGT"),
                         std::to_array<C>({
                             C{L"GKA_BESTELLCODE", &Row::bestellcode, 20},
                             C{L"GKA_LIEFERZEIT", &Row::lieferzeit}.Nullable(),
                             C{L"GKA_BLOB", &Row::blob}.Nullable().KeptBySetEmpty(),
                         }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GKA_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GKA_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GKA_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GKA_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"bestellcode", &Row::bestellcode},
      {L"lieferzeit", &Row::lieferzeit},
      {L"archiv", &Row::blob, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_Kantenbearbeitungen",
      .tableName = L"GLAS_KANTENBEARBEITUNGEN",
      .prefix = L"GKA",
      .tableVersion = 3,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"Kantenbearbeitungen-ExchangeClass invalid!",
      .sourceName = "VGlasBoKantenbearbeitungen",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasKantenbearbeitungen> V_GlasBO_Kantenbearbeitungen::MakeDataObject() const {
  auto data = VGlasBoNewKomponente<V_GlasKantenbearbeitungen>(m_kid, m_row);
  data->SetBestellcode(m_row.bestellcode.ToKString());
  data->SetLieferzeit(m_row.lieferzeit.ToInt32());
  data->SetDataFromArchive(m_row.blob.ToArchive());
  return data;
}
