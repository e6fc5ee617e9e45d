#include "bo/product/VGlasBoDruckTextaufbau.h"

V_GlasBO_DruckTextaufbau::~V_GlasBO_DruckTextaufbau() = default;
V_GlasBO_DruckTextaufbauListe::~V_GlasBO_DruckTextaufbauListe() = default;

const V_GlasBoDescription<V_GlasBO_DruckTextaufbauRow>& V_GlasBO_DruckTextaufbau::Description() {
  using Row = V_GlasBO_DruckTextaufbauRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{L"GDT_KURZBEZ", &Row::kurzBez, 20}.SortMark(),
      C{L"GDT_LANGBEZ", &Row::langBez, 100},
      C{L"GDT_BEZEICHNUNGT", &Row::bezeichnungT, 100}.Nullable(),
      C{L"GDT_AKTIV", &Row::aktiv},
      C{L"GDT_SYSTEM", &Row::system},
      C{L"GDT_BLOB", &Row::blob}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GDT_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GDT_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GDT_AKTIV_ASC", &GetColNameAktiv},
      {L"INDEX_GDT_SYSTEM_ASC", &GetColNameSystem},
  };
  static const K keys[] = {
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"textstd", &Row::system, V_GlasBoKeyRule::Value, &ToStandardLayout},
      {L"archiv", &Row::blob, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_DruckTextaufbau",
      .tableName = L"GLAS_DRUCKTEXTAUFBAU",
      .prefix = L"GDT",
      .tableVersion = 1,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 5,
      .needClassName = false,
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"GlasDruckTextaufbau-ExchangeClass invalid!",
      .sourceName = "VGlasBoDruckTextaufbau",
      .versionCheckLine = 364,
      .kurzBez = &Row::kurzBez,
  };
  return description;
}

std::unique_ptr<V_GlasDruckTextaufbau> V_GlasBO_DruckTextaufbau::MakeDataObject() const {
  auto data = std::make_unique<V_GlasDruckTextaufbau>(m_kid.ToKid());
  data->SetKurzBez(m_row.kurzBez.ToKString());
  data->SetLangBez(m_row.langBez.ToKString());
  data->SetBezeichnungT(m_row.bezeichnungT.ToKString());
  data->SetAktiv(m_row.aktiv.ToInt32() != 0);
  data->SetTextStd(ToStandardLayout(m_row.system.ToInt32()));
  data->SetDataFromArchive(m_row.blob.ToArchive());
  return data;
}

V_GlasBO_DruckTextaufbau* V_GlasBO_DruckTextaufbauListe::GetElementByKid(const V_ID& kid) const {
  for (int i = 0; i < GetAnzahl(); ++i) {
    V_GlasBO_DruckTextaufbau* element = GetElement(i);
    if (element != nullptr && element->GetKid() == kid) return element;
  }
  return nullptr;
}
