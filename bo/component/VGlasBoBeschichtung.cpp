/*
 * Describes the coatings' table for the shared storable template and turns a loaded row into a
 * V_GlasBeschichtung. Description() gives the template the columns and the exchange keys, both
 * bound to the same members of the row. MakeDataObject() then fills a new data object from m_kid
 * and m_row, which must hold the row by then.
 */
#include "bo/component/VGlasBoBeschichtung.h"

#include "bo/component/VGlasBoKomponente.h"
#include "bo/component/VGlasBoKomponentenKopf.h"

V_GlasBO_Beschichtung::~V_GlasBO_Beschichtung() = default;
V_GlasBO_BeschichtungListe::~V_GlasBO_BeschichtungListe() = default;

const V_GlasBoDescription<V_GlasBO_BeschichtungRow>& V_GlasBO_Beschichtung::Description() {
  using Row = V_GlasBO_BeschichtungRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  // The shared head supplies every column but the archive, which is the only one this class adds.
  static const auto columns =
      VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_Beschichtung, Row>(&GetColNameBezeichnungT),
                         std::to_array<C>({
                             C{&GetColNameArchiv, &Row::archiv}.Nullable().KeptBySetEmpty(),
                         }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GBS_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GBS_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GBS_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GBS_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant}, {L"kurzbez", &Row::kurzBez},       {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT}, {L"aktiv", &Row::aktiv, R::Flag}, {L"archiv", &Row::archiv, R::Archiv},
  };
  // Static like the lists it is built on, so the reference returned stays valid for the whole run.
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_Beschichtung",
      .tableName = L"GLAS_BESCHICHTUNG",
      .prefix = L"GBS",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasBeschichtung-ExchangeClass invalid!",
      .sourceName = "VGlasBoBeschichtung",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasBeschichtung> V_GlasBO_Beschichtung::MakeDataObject() const {
  auto data = std::make_unique<V_GlasBeschichtung>(m_kid.ToKid(), m_row.idLieferant.ToKid());
  // The helper reads the row by its member names, so those must stay the same as in the other
  // component rows.
  VGlasBoSetKomponentenNamen(*data, m_row);
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
