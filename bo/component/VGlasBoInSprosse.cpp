#include "bo/component/VGlasBoInSprosse.h"

#include "bo/component/VGlasBoKomponentenKopf.h"

template class V_GlasBoStorable<V_GlasBO_InSprosse, V_GlasBO_InSprosseRow, V_GlasInSprosse>;
template class V_GlasBoListe<V_GlasBO_InSprosse>;

V_GlasBO_InSprosse::~V_GlasBO_InSprosse() = default;
V_GlasBO_InSprosseListe::~V_GlasBO_InSprosseListe() = default;

const V_GlasBoDescription<V_GlasBO_InSprosseRow>& V_GlasBO_InSprosse::Description() {
  using Row = V_GlasBO_InSprosseRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  static const auto columns =
      VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_InSprosse, Row>(&GetColNameBezeichungT),
                         std::to_array<C>({
                             C{&GetColNameIdSprossenBasis, &Row::idSprossenBasis},
                             C{&GetColNameIdSprossenParam, &Row::idSprossenParam},
                             C{&GetColNameIdSprossenFarbe, &Row::idSprossenFarbe},
                             C{&GetColNameKeySprossenFarbe, &Row::keySprossenFarbe, 20}.Nullable(),
                             C{&GetColNameBreite, &Row::breite},
                             C{&GetColNameLieferzeit, &Row::lieferzeit}.Nullable(),
                             C{&GetColNameDickenText, &Row::dickenText, 50}.Nullable(),
                             C{&GetColNameArchiv, &Row::archiv}.Nullable().KeptBySetEmpty(),
                         }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GSP_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GSP_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GSP_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GSP_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, R::Flag},
      {L"id_sprbasis", &Row::idSprossenBasis},
      {L"id_sprparam", &Row::idSprossenParam},
      {L"id_sprfarbe", &Row::idSprossenFarbe},
      {L"key_sprfarbe", &Row::keySprossenFarbe},
      {L"breite", &Row::breite},
      {L"lieferzeit", &Row::lieferzeit},
      {L"dickentext", &Row::dickenText},
      {L"archiv", &Row::archiv, R::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_InSprosse",
      .tableName = L"GLAS_INSPROSSE",
      .prefix = L"GSP",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasInSprosse-ExchangeClass invalid!",
      .sourceName = "VGlasBoInSprosse",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasInSprosse> V_GlasBO_InSprosse::MakeDataObject() const {
  auto data = std::make_unique<V_GlasInSprosse>(m_kid.ToKid(), m_row.idLieferant.ToKid());
  data->SetKurzBez(m_row.kurzBez.ToKString());
  data->SetLangBez(m_row.langBez.ToKString());
  data->SetBezeichnungT(m_row.bezeichnungT.ToKString());
  data->SetAktiv(m_row.aktiv.ToInt32() != 0);
  data->SetIDSprossenBasis(m_row.idSprossenBasis.ToKid());
  data->SetIDSprossenParam(m_row.idSprossenParam.ToKid());
  data->SetIDSprossenFarbe(m_row.idSprossenFarbe.ToKid());
  data->SetKeyStandardFarbe(m_row.keySprossenFarbe.ToKString());
  data->SetBreite(m_row.breite.ToDouble());
  data->SetLieferzeit(m_row.lieferzeit.ToInt32());
  data->SetDickenText(m_row.dickenText.ToKString());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
