/*
 * Describes the small table that holds the user's working-time tables and rebuilds the data object
 * from a row. Only the names are separate columns, so that rows can be sorted and indexed by them;
 * the content travels as one archive, which MakeDataObject hands over unread.
 */
#include "bo/prices/VGlasBoGlasUserZeitTabelle.h"

#include "bo/prices/VGlasBoNamen.h"

V_GlasBO_GlasUserZeitTabelle::~V_GlasBO_GlasUserZeitTabelle() = default;
V_GlasBO_GlasUserZeitTabelleListe::~V_GlasBO_GlasUserZeitTabelleListe() = default;

const V_GlasBoDescription<V_GlasBO_GlasUserZeitTabelleRow>& V_GlasBO_GlasUserZeitTabelle::Description() {
  using Row = V_GlasBO_GlasUserZeitTabelleRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // Short and long name are required, only GUZ_BEZEICHNUNGT and the archive may be null. Emptying
  // the object leaves the archive in place.
  static const C columns[] = {
      C{&GetColNameKurzBez, &Row::kurzBez, 20}.SortMark(),
      C{&GetColNameLangBez, &Row::langBez, 100},
      C{L"GUZ_BEZEICHNUNGT", &Row::bezeichnungT, 100}.Nullable(),
      C{L"GUZ_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GUZ_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GUZ_LANGBEZ_ASC", &GetColNameLangBez},
  };
  // The archive key has the Archiv rule, which the filter's archive key goes without in order to
  // be written in a shortened export too.
  static const K keys[] = {
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GlasUserZeitTabelle",
      .tableName = L"GLAS_USERZEITTABELLE",
      .prefix = L"GUZ",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 3,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasUserZeitTabelle-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasUserZeitTabelle",
      .kurzBez = &Row::kurzBez,
  };
  return description;
}

// The kid goes in through the constructor, then the shared helper fills the three names and the
// archive supplies the rest. The caller owns the result.
std::unique_ptr<V_GlasUserZeitTabelle> V_GlasBO_GlasUserZeitTabelle::MakeDataObject() const {
  auto data = std::make_unique<V_GlasUserZeitTabelle>(m_kid.ToKid());
  VGlasBoCopyNamen(m_row, *data);
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
