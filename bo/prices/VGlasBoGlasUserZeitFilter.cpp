/*
 * Describes the table of working-time filters to the generic storage base and builds the data
 * object from a loaded row. The row keeps numbers exactly as stored; the conversion to bounded
 * kinds and bools happens only in MakeDataObject. Columns and keys point at the same row fields,
 * so storage and exchange work on the unconverted values.
 */
#include "bo/prices/VGlasBoGlasUserZeitFilter.h"

#include "bo/prices/VGlasBoNamen.h"

V_GlasBO_GlasUserZeitFilter::~V_GlasBO_GlasUserZeitFilter() = default;
V_GlasBO_GlasUserZeitFilterListe::~V_GlasBO_GlasUserZeitFilterListe() = default;

const V_GlasBoDescription<V_GlasBO_GlasUserZeitFilterRow>& V_GlasBO_GlasUserZeitFilter::Description() {
  using Row = V_GlasBO_GlasUserZeitFilterRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  // Unlike in the working-time table, the short and the long name may be null here. The kinds, the
  // range, the table's kid, the flags and the note must have a value before the row is stored.
  static const C columns[] = {
      C{&GetColNameKurzBez, &Row::kurzBez, 20}.Nullable().SortMark(),
      C{L"GZF_LANGBEZ", &Row::langBez, 100}.Nullable(),
      C{L"GZF_BEZEICHNUNGT", &Row::bezeichnungT, 100}.Nullable(),
      C{&GetColNameZeitFilter, &Row::zeitFilter},
      C{L"GZF_FUELLUNGSTYP", &Row::fuellungsTyp},
      C{L"GZF_MATERIALART", &Row::materialArt},
      C{L"GZF_FENSTERFORM", &Row::fensterForm},
      C{L"GZF_MONTAGEART", &Row::montageArt},
      C{L"GZF_FILTERWERTVON", &Row::filterWertVon},
      C{L"GZF_FILTERWERTBIS", &Row::filterWertBis},
      C{L"GZF_ZEITTABELLE", &Row::zeitTabelle},
      C{L"GZF_FIB", &Row::fib},
      C{L"GZF_STUFENGLAS", &Row::stufenglas},
      C{L"GZF_HINWEIS", &Row::hinweis, 100},
      C{L"GZF_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GZF_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GZF_ZEITFILTER_ASC", &GetColNameZeitFilter},
  };
  // The Flag rule marks the two fields that are numbers in the row but yes/no values in meaning.
  // The kinds have no such rule and go through as numbers.
  static const K keys[] = {
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"zeitfilter", &Row::zeitFilter},
      {L"fuellungstyp", &Row::fuellungsTyp},
      {L"materialart", &Row::materialArt},
      {L"fensterform", &Row::fensterForm},
      {L"montageart", &Row::montageArt},
      {L"filterwertvon", &Row::filterWertVon},
      {L"filterwertbis", &Row::filterWertBis},
      {L"zeittabelle", &Row::zeitTabelle},
      {L"fib", &Row::fib, R::Flag},
      {L"stufenglas", &Row::stufenglas, R::Flag},
      {L"hinweis", &Row::hinweis},
      {L"archiv", &Row::archiv},  // written in a shortened export too
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GlasUserZeitFilter",
      .tableName = L"GLAS_USERZEITFILTER",
      .prefix = L"GZF",
      .tableVersion = 3,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 3,
      .needClassName = false,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasUserZeitFilter-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasUserZeitFilter",
      .kurzBez = &Row::kurzBez,
  };
  return description;
}

// Builds a new object on each call and hands ownership to the caller; the row is only read, so
// bounding a kind here does not alter what is stored.
std::unique_ptr<V_GlasUserZeitFilter> V_GlasBO_GlasUserZeitFilter::MakeDataObject() const {
  using F = V_GlasUserZeitFilter;
  const auto& r = m_row;
  auto data = std::make_unique<F>(m_kid.ToKid());
  // Short name, long name and GZF_BEZEICHNUNGT reach the data object only through this helper,
  // which the other price classes here use as well.
  VGlasBoCopyNamen(r, *data);
  // The allowed ranges belong to V_GlasUserZeitFilter, not to this class: the filter kind runs
  // from 1 to 6, so a stored 4 is passed on as 4. The row may hold a number outside the range,
  // which is why none of the five kinds is passed on unbounded.
  data->SetZeitFilter(F::kZeitFilter.Clamp(r.zeitFilter));
  data->SetFuellungsTyp(F::kFuellungsTyp.Clamp(r.fuellungsTyp));
  data->SetMaterialArt(F::kMaterialArt.Clamp(r.materialArt));
  data->SetFensterForm(F::kFensterForm.Clamp(r.fensterForm));
  data->SetMontageArt(F::kMontageArt.Clamp(r.montageArt));
  // The two ends are copied without being compared or swapped: a stored 50 and 10 arrive as 50 and
  // 10.
  data->SetFilterWertVon(r.filterWertVon.ToDouble());
  data->SetFilterWertBis(r.filterWertBis.ToDouble());
  // Only the table's kid is passed on; the working-time table itself is not loaded here.
  data->SetZeitTabelle(r.zeitTabelle.ToKid());
  data->SetFIB(r.fib.ToInt32() != 0);
  data->SetStufenglas(r.stufenglas.ToInt32() != 0);
  data->SetHinweis(r.hinweis.ToKString());
  data->SetDataFromArchive(r.archiv.ToArchive());
  return data;
}
