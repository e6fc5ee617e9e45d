#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"

#include "bo/core/VGlasBoTransfer.h"

template class V_GlasBoStorable<V_GlasBO_GlasStandardProduktUebersicht, V_GlasBO_GlasStandardProduktUebersichtRow,
                                V_GlasStandardProduktUebersicht>;
template class V_GlasBoListe<V_GlasBO_GlasStandardProduktUebersicht>;

V_GlasBO_GlasStandardProduktUebersicht::~V_GlasBO_GlasStandardProduktUebersicht() = default;
V_GlasBO_GlasStandardProduktUebersichtListe::~V_GlasBO_GlasStandardProduktUebersichtListe() = default;

namespace {

// A table or view name as the system's statements write it: blank, "dbo"."NAME", blank.
V_LStringW Quoted(const wchar_t* name) { return V_LStringW(L" \"dbo\".\"") + name + L"\" "; }

}  // namespace

const V_GlasBoDescription<V_GlasBO_GlasStandardProduktUebersichtRow>&
V_GlasBO_GlasStandardProduktUebersicht::Description() {
  using Row = V_GlasBO_GlasStandardProduktUebersichtRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{L"GUP_KURZBEZ", &Row::kurzBez, 20}.SortMark(),
      C{L"GUP_LANGBEZ", &Row::langBez, 100},
      C{L"GLI_KURZBEZ", &Row::lieferantKurzBez, 20},
      C{L"GGP_KURZBEZ", &Row::produktKurzBez, 20},
      C{L"GGP_LANGBEZ", &Row::produktLangBez, 100},
      C{L"GUP_IDPRODUKTGRUPPE", &Row::idProduktGruppe}.Nullable(),
      C{L"GUP_IDPRODUKTVORLAGE", &Row::idProduktVorlage}.Nullable(),
      C{L"GUP_AKTIV", &Row::aktiv},
      C{L"GGP_AKTIV", &Row::produktAktiv},
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GUP_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GUP_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GLI_LIEKURZBEZ_ASC", &GetColNameLieferantKurzBez},
      {L"INDEX_GGP_PROKURZBEZ_ASC", &GetColNameProduktKurzBez},
      {L"INDEX_GGP_PROLANGBEZ_ASC", &GetColNameProduktLangBez},
      {L"INDEX_GUP_AKTIV_ASC", &GetColNameAktiv},
  };
  static const K keys[] = {
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"lieferant_kurzbez", &Row::lieferantKurzBez},
      {L"standardprodukt_kurzbez", &Row::produktKurzBez},
      {L"standardprodukt_langbez", &Row::produktLangBez},
      {L"id_produktgruppe", &Row::idProduktGruppe},
      {L"id_produktvorlage", &Row::idProduktVorlage},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"produkt_aktiv", &Row::produktAktiv, V_GlasBoKeyRule::Flag},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GlasStandardProduktUebersicht",
      .tableName = L"GLAS_STANDARDPRODUKTUEBERSICHT",
      .prefix = L"GUP",
      .tableVersion = 1,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .keepsDataObjectOnRead = true,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"StandardProduktUebersicht-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasStandardProduktUebersicht",
      .kurzBez = &Row::kurzBez,
  };
  return description;
}

V_DataContainerDef* V_GlasBO_GlasStandardProduktUebersicht::CreateStaticDataContainerDef() {
  const auto& d = Description();
  auto* def = new V_DataContainerDef(d.tableName, V_LStringW());
  def->SetVersionNumber(d.tableVersion);
  def->SetIsView(true);
  def->AddKidColumnPrimaryKey(GetColNameID());
  def->AddTimestampColumn(GetColNameModDate());
  def->AddKidColumn(GetColNameModUser());
  for (const auto& column : d.columns) {
    V_GlasBoTransfer::AddColumn(*def, column.name, column.field.Type(), column.width, column.allowsNull);
  }
  for (const auto& index : d.indexes) V_GlasBoTransfer::AddIndex(*def, index);
  return def;
}

V_DataContainerDef* V_GlasBO_GlasStandardProduktUebersicht::GetStaticDataContainerDef() {
  return V_GlasBoTransfer::CachedDefinition(Description().tableName, &CreateStaticDataContainerDef);
}

V_LStringW V_GlasBO_GlasStandardProduktUebersicht::GetCreateViewSqlCommand(int /*dataBaseNumber*/) {
  V_LStringW sql = L"CREATE VIEW " + Quoted(L"GLAS_STANDARDPRODUKTUEBERSICHT") + L" AS ";
  sql +=
      L"SELECT UP.GUP_ID AS STDPRODUKT, UP.GUP_MODDATE, UP.GUP_MODUSER, UP.GUP_KURZBEZ, UP.GUP_LANGBEZ, "
      L"LIE.GLI_KURZBEZ, GP.GGP_KURZBEZ, GP.GGP_LANGBEZ, UP.GUP_IDPRODUKTGRUPPE, UP.GUP_IDPRODUKTVORLAGE, "
      L"UP.GUP_AKTIV, GP.GGP_AKTIV ";
  sql += L" FROM " + Quoted(L"GLAS_GLASUSERPRODUKT") + L" UP JOIN " + Quoted(L"GLAS_GLASPRODUKT");
  sql += L" GP ON UP.GUP_IDPRODUKTVORLAGE = GP.GGP_ID JOIN " + Quoted(L"GLAS_LIEFERANT") +
         L" LIE ON GP.GGP_IDLIEFERANT = LIE.GLI_ID ";
  return sql;
}

std::unique_ptr<V_GlasStandardProduktUebersicht> V_GlasBO_GlasStandardProduktUebersicht::MakeDataObject() const {
  std::unique_ptr<V_GlasStandardProduktUebersicht> data = V_GlasStandardProduktUebersichtListe::CreateItem();
  data->SetKid(m_kid.ToKid());
  data->SetKurzBez(m_row.kurzBez.ToKString());
  data->SetLangBez(m_row.langBez.ToKString());
  data->SetLieferantKurzBez(m_row.lieferantKurzBez.ToKString());
  data->SetProduktKurzBez(m_row.produktKurzBez.ToKString());
  data->SetProduktLangBez(m_row.produktLangBez.ToKString());
  data->SetIDProduktGruppe(m_row.idProduktGruppe.ToKid());
  data->SetIDProduktVorlage(m_row.idProduktVorlage.ToKid());
  // A view's data object: active only for exactly 1 (the exchange item says yes for any value but 0).
  data->SetAktiv(m_row.aktiv.ToInt32() == 1);
  data->SetProduktAktiv(m_row.produktAktiv.ToInt32() == 1);
  return data;
}
