#include "bo/prices/VGlasBoSystemEinstellung.h"

V_GlasBO_SystemEinstellung::~V_GlasBO_SystemEinstellung() = default;
V_GlasBO_SystemEinstellungListe::~V_GlasBO_SystemEinstellungListe() = default;

const V_GlasBoDescription<V_GlasBO_SystemEinstellungRow>& V_GlasBO_SystemEinstellung::Description() {
  using Row = V_GlasBO_SystemEinstellungRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{&GetColNameClassName, &Row::className, 20}.KeptBySetEmpty(),
      C{&GetColNameKey, &Row::key, 20}.EmptiedBySetEmpty().SortMark(),
      C{L"GSY_BLOB", &Row::archiv}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GSY_KEY_ASC", &GetColNameKey},
  };
  static const K keys[] = {
      {L"classname", &Row::className},
      {L"key", &Row::key},
      {L"archiv", &Row::archiv, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_SystemEinstellung",
      .tableName = L"GLAS_SYSTEMEINSTELLUNG",
      .prefix = L"GSY",
      .tableVersion = 1,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = true,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"SystemEinstellung-ExchangeClass invalid!",
      .sourceName = "VGlasBoSystemEinstellung",
      .classNameColumn = &Row::className,
  };
  return description;
}

std::unique_ptr<V_GlasSystemEinstellung> V_GlasBO_SystemEinstellung::MakeDataObject() const {
  std::unique_ptr<V_GlasSystemEinstellung> data =
      V_GlasSystemEinstellungListe::CreateItemByClassName(m_row.className.ToKString());
  if (!data) return nullptr;
  data->SetKid(m_kid.ToKid());
  data->SetKey(m_row.key.ToKString());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
