#include "bo/component/VGlasBoSekundaerDichtung.h"

#include "bo/component/VGlasBoKomponentenKopf.h"

template class V_GlasBoStorable<V_GlasBO_SekundaerDichtung, V_GlasBO_SekundaerDichtungRow, V_GlasSekundaerDichtung>;
template class V_GlasBoListe<V_GlasBO_SekundaerDichtung>;

V_GlasBO_SekundaerDichtung::~V_GlasBO_SekundaerDichtung() = default;
V_GlasBO_SekundaerDichtungListe::~V_GlasBO_SekundaerDichtungListe() = default;

const V_GlasBoDescription<V_GlasBO_SekundaerDichtungRow>& V_GlasBO_SekundaerDichtung::Description() {
  using Row = V_GlasBO_SekundaerDichtungRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  static const auto columns =
      VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_SekundaerDichtung, Row>(&GetColNameBezeichnungT),
                         std::to_array<C>({
                             C{&GetColNameIDDichtungBasis, &Row::idDichtungBasis},
                             C{&GetColNameUVSchutz, &Row::uvSchutz},
                             C{&GetColNameLieferzeit, &Row::lieferzeit}.Nullable(),
                             C{&GetColNameArchiv, &Row::archiv}.Nullable().KeptBySetEmpty(),
                             C{&GetColNameIDStandardZuschlag, &Row::idStandardZuschlag}.Nullable(),
                             C{&GetColNameKeyStandardZuschlag, &Row::keyStandardZuschlag, 20}.Nullable(),
                             C{&GetColNameIDPreisgruppe, &Row::idPreisgruppe}.Nullable(),
                         }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GSD_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GSD_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GSD_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GSD_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"aktiv", &Row::aktiv, R::Flag},
      {L"id_dichtungbasis", &Row::idDichtungBasis},
      {L"lieferzeit", &Row::lieferzeit},
      {L"id_standardzuschlag", &Row::idStandardZuschlag},
      {L"key_standardzuschlag", &Row::keyStandardZuschlag},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"uvschutz", &Row::uvSchutz, R::Flag},
      {L"id_preisgruppe", &Row::idPreisgruppe},
      {L"archiv", &Row::archiv, R::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_SekundaerDichtung",
      .tableName = L"GLAS_SEKUNDAERDICHTUNG",
      .prefix = L"GSD",
      .tableVersion = 5,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"GlasSekundaerDichtung-ExchangeClass invalid!",
      .sourceName = "VGlasBoSekundaerDichtung",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasSekundaerDichtung> V_GlasBO_SekundaerDichtung::MakeDataObject() const {
  auto data = std::make_unique<V_GlasSekundaerDichtung>(m_kid.ToKid(), m_row.idLieferant.ToKid());
  data->SetKurzBez(m_row.kurzBez.ToKString());
  data->SetLangBez(m_row.langBez.ToKString());
  data->SetAktiv(m_row.aktiv.ToInt32() != 0);
  data->SetIDDichtungBasis(m_row.idDichtungBasis.ToKid());
  data->SetUVSchutz(m_row.uvSchutz.ToInt32() != 0);
  data->SetLieferzeit(m_row.lieferzeit.ToInt32());
  data->SetIDStandardDichtungZuschlag(m_row.idStandardZuschlag.ToKid());
  data->SetKeyStandardDichtungZuschlag(m_row.keyStandardZuschlag.ToKString());
  data->SetBezeichnungT(m_row.bezeichnungT.ToKString());
  data->SetIDPreisgruppe(m_row.idPreisgruppe.ToKid());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
