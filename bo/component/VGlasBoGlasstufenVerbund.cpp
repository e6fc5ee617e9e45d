#include "bo/component/VGlasBoGlasstufenVerbund.h"

#include "bo/component/VGlasBoKomponentenKopf.h"
#include "bo/component/VGlasBoLieferantenKomponente.h"
#include "bo/component/VGlasBoPreisbezug.h"

V_GlasBO_GlasStufenVerbund::~V_GlasBO_GlasStufenVerbund() = default;
V_GlasBO_GlasStufenVerbundListe::~V_GlasBO_GlasStufenVerbundListe() = default;

const V_GlasBoDescription<V_GlasBO_GlasStufenVerbundRow>& V_GlasBO_GlasStufenVerbund::Description() {
  using Row = V_GlasBO_GlasStufenVerbundRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const auto columns = VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_GlasStufenVerbund, Row>(),
                                                 std::to_array<C>({
                                                     C{L"GSF_PREISBEZUG", &Row::preisbezug}.Nullable(),
                                                     C{L"GSF_BLOB", &Row::blob}.Nullable().KeptBySetEmpty(),
                                                 }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GSF_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GSF_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GSF_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GSF_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"glaspreisbezug", &Row::preisbezug},
      {L"archiv", &Row::blob, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GlasStufenVerbund",
      .tableName = L"GLAS_GLASSTUFENVERBUND",
      .prefix = L"GSF",
      .tableVersion = 4,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"GlasstufenVerbund-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasstufenVerbund",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasGlasStufenVerbund> V_GlasBO_GlasStufenVerbund::MakeDataObject() const {
  auto data = VGlasBoNewKomponente<V_GlasGlasStufenVerbund>(m_kid, m_row);
  data->SetPreisbezug(VGlasBoDataObjectPreisbezug(m_row.preisbezug));
  data->SetDataFromArchive(m_row.blob.ToArchive());
  return data;
}
