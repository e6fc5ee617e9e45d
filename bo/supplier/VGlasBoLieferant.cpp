#include "bo/supplier/VGlasBoLieferant.h"

#include "dbl/IWorkSpace.h"

V_GlasBoLieferant::V_GlasBoLieferant(V_ID kid, const V_LStringW& datengeberKey, const V_LStringW& kurzBez,
                                     const V_LStringW& langBez, const V_LStringW& bezeichnungT)
    : V_GlasBoStorable(kid) {
  m_row.datengeberKey = datengeberKey;
  m_row.kurzBez = kurzBez;
  m_row.langBez = langBez;
  m_row.bezeichnungT = bezeichnungT;
}

V_GlasBoLieferant::~V_GlasBoLieferant() = default;
V_GlasBoLieferantListe::~V_GlasBoLieferantListe() = default;

const V_GlasBoDescription<V_GlasBoLieferantRow>& V_GlasBoLieferant::Description() {
  using Row = V_GlasBoLieferantRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{L"GLI_DATENGEBERKEY", &Row::datengeberKey, 20},
      C{L"GLI_KURZBEZ", &Row::kurzBez, 20}.SortMark(),
      C{L"GLI_LANGBEZ", &Row::langBez, 100},
      C{L"GLI_BEZEICHNUNGT", &Row::bezeichnungT, 100}.Nullable(),
      C{L"GLI_DATABLOB", &Row::dataBlob}.Nullable(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"GLI_IDX_ON_KURZBEZ", &GetColNameKurzBez, true, true},
  };
  static const K keys[] = {
      {L"datengeber", &Row::datengeberKey},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"archiv", &Row::dataBlob, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBoLieferant",
      .tableName = L"GLAS_LIEFERANT",
      .prefix = L"GLI",
      .tableVersion = 2,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"V_GlasBoLieferant-ExchangeClass invalid!",
      .invalidWriteMessage = L"GlasLieferant-ExchangeClass invalid!",
      .sourceName = "VGlasBoLieferant",
      .kurzBez = &Row::kurzBez,
  };
  return description;
}

void V_GlasBoLieferant::PrepareReload(bool) {}

bool V_GlasBoLieferant::ReloadFromWorkSpace() {
  IWorkSpace* workSpace = GetWorkSpace();
  return workSpace != nullptr && workSpace->Reload(this);
}

std::unique_ptr<V_GlasLieferant> V_GlasBoLieferant::MakeDataObject() const {
  auto data = std::make_unique<V_GlasLieferant>(m_kid.ToKid());
  data->SetDatengeber(m_row.datengeberKey.ToKString());
  data->SetKurzBez(m_row.kurzBez.ToKString());
  data->SetLangBez(m_row.langBez.ToKString());
  data->SetBezeichnungT(m_row.bezeichnungT.ToKString());
  data->SetDataFromArchive(m_row.dataBlob.ToArchive());
  return data;
}
