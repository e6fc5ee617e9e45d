#include "bo/component/VGlasBoGasFuellung.h"

#include "bo/component/VGlasBoKomponentenKopf.h"

V_GlasBO_GasFuellung::~V_GlasBO_GasFuellung() = default;
V_GlasBO_GasFuellungListe::~V_GlasBO_GasFuellungListe() = default;

const V_GlasBoDescription<V_GlasBO_GasFuellungRow>& V_GlasBO_GasFuellung::Description() {
  using Row = V_GlasBO_GasFuellungRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  static const auto columns = VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_GasFuellung, Row>(L"GGF_BEZEICHNUNGT"),
                                                 std::to_array<C>({
                                                     C{L"GGF_IDGASARTBASIS", &Row::idGasartBasis},
                                                     C{L"GGF_FUELLGRAD", &Row::fuellgrad},
                                                     C{L"GGF_BESTELLCODE", &Row::bestellcode, 20},
                                                     C{L"GGF_LIEFERZEIT", &Row::lieferzeit}.Nullable(),
                                                     C{L"GGF_IDPREISGRUPPE", &Row::idPreisgruppe}.Nullable(),
                                                     C{L"GGF_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
                                                 }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GGF_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GGF_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GGF_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GGF_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant}, {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},          {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, R::Flag},     {L"id_gasartbasis", &Row::idGasartBasis},
      {L"fuellgrad", &Row::fuellgrad},      {L"bestellcode", &Row::bestellcode},
      {L"lieferzeit", &Row::lieferzeit},    {L"id_preisgruppe", &Row::idPreisgruppe},
      {L"archiv", &Row::archiv, R::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GasFuellung",
      .tableName = L"GLAS_GASFUELLUNG",
      .prefix = L"GGF",
      .tableVersion = 3,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasGasFuellung-ExchangeClass invalid!",
      .sourceName = "VGlasBoGasFuellung",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasGasFuellung> V_GlasBO_GasFuellung::MakeDataObject() const {
  auto data = std::make_unique<V_GlasGasFuellung>(m_kid.ToKid(), m_row.idLieferant.ToKid());
  data->SetKurzBez(m_row.kurzBez.ToKString());
  data->SetLangBez(m_row.langBez.ToKString());
  data->SetBezeichnungT(m_row.bezeichnungT.ToKString());
  data->SetAktiv(m_row.aktiv.ToInt32() != 0);
  data->SetIDGasartBasis(m_row.idGasartBasis.ToKid());
  data->SetFuellgrad(m_row.fuellgrad.ToDouble());
  data->SetBestellcode(m_row.bestellcode.ToKString());
  data->SetLieferzeit(m_row.lieferzeit.ToInt32());
  data->SetIDPreisgruppe(m_row.idPreisgruppe.ToKid());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
