/*
 * Describes the table GLAS_VERBUNDSTOFF and its exchange keys as static data, which the base
 * V_GlasBoStorable walks for the table definition, row transfer, SetEmpty and exchange.
 * Description's spans point into its own static arrays, so these must stay static. MakeDataObject
 * turns the stored row into the data object on demand.
 */
#include "bo/component/VGlasBoVerbundstoff.h"

#include "bo/component/VGlasBoKomponentenKopf.h"
#include "bo/component/VGlasBoLieferantenKomponente.h"

V_GlasBO_Verbundstoff::~V_GlasBO_Verbundstoff() = default;
V_GlasBO_VerbundstoffListe::~V_GlasBO_VerbundstoffListe() = default;

const V_GlasBoDescription<V_GlasBO_VerbundstoffRow>& V_GlasBO_Verbundstoff::Description() {
  using Row = V_GlasBO_VerbundstoffRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // Definition, writing and reading walk this one order. The blob survives SetEmpty, so reading an
  // item without "archiv" nulls the thickness but leaves the old archive in the row.
  static const auto columns =
      VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_Verbundstoff, Row>(L"GVS_BEZEICHNUNGT"),
                         std::to_array<C>({
                             C{L"GVS_DICKE", &Row::dicke},
                             C{L"GVS_BLOB", &Row::blob}.Nullable().KeptBySetEmpty(),
                         }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GVS_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GVS_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GVS_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GVS_AKTIV_ASC", &GetColNameAktiv},
  };
  // A Flag key flattens its number: an aktiv of 5 is written as true and read back as 1. A short
  // export drops only "archiv", leaving kid and six keys.
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"dicke", &Row::dicke},
      {L"archiv", &Row::blob, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_Verbundstoff",
      .tableName = L"GLAS_VERBUNDSTOFF",
      .prefix = L"GVS",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasVerbundstoff-ExchangeClass invalid!",
      .sourceName = "VGlasBoVerbundstoff",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

// Called by GetSharedDataObject, which caches the result; a later SetKurzBez changes only m_row
// until a rebuild or a row read.
std::unique_ptr<V_GlasVerbundstoff> V_GlasBO_Verbundstoff::MakeDataObject() const {
  auto data = VGlasBoNewKomponente<V_GlasVerbundstoff>(m_kid, m_row);
  data->SetDicke(m_row.dicke.ToDouble());
  data->SetDataFromArchive(m_row.blob.ToArchive());
  return data;
}
