#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"

#include "bo/core/VGlasBoTransfer.h"

template class V_GlasBoStorable<V_GlasBO_GlasStandardProduktUebersicht, V_GlasBO_GlasStandardProduktUebersichtRow,
                                V_GlasStandardProduktUebersicht>;
template class V_GlasBoListe<V_GlasBO_GlasStandardProduktUebersicht>;

V_GlasBO_GlasStandardProduktUebersicht::~V_GlasBO_GlasStandardProduktUebersicht() = default;
V_GlasBO_GlasStandardProduktUebersichtListe::~V_GlasBO_GlasStandardProduktUebersichtListe() = default;

const V_GlasBoDescription<V_GlasBO_GlasStandardProduktUebersichtRow>&
V_GlasBO_GlasStandardProduktUebersicht::Description() {
  using Row = V_GlasBO_GlasStandardProduktUebersichtRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  static const C columns[] = {
      C{&GetColNameKurzBez, &Row::kurzBez, 20}.SortMark(),
      C{&GetColNameLangBez, &Row::langBez, 100},
      C{&GetColNameLieferantKurzBez, &Row::lieferantKurzBez, 20},
      C{&GetColNameProduktKurzBez, &Row::produktKurzBez, 20},
      C{&GetColNameProduktLangBez, &Row::produktLangBez, 100},
      C{&GetColNameIDProduktGruppe, &Row::idProduktGruppe}.Nullable(),
      C{&GetColNameIDProduktVorlage, &Row::idProduktVorlage}.Nullable(),
      C{&GetColNameAktiv, &Row::aktiv},
      C{&GetColNameProduktAktiv, &Row::produktAktiv},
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
      .isView = true,
      .idColumn = L"STDPRODUKT",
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

V_LStringW V_GlasBO_GlasStandardProduktUebersicht::GetCreateViewSqlCommand(int /*dataBaseNumber*/) {
  using S = V_GlasBO_GlasStandardProdukt;
  using P = V_GlasBO_GlasProdukt;
  // The standard product's columns (UP), its template product's (GP) and that product's supplier's (LIE).
  V_LStringW sql = L"CREATE VIEW " + V_GlasBoTransfer::QuotedName(Description().tableName) + L" AS ";
  sql += L"SELECT UP." + S::GetColNameID() + L" AS " + GetColNameID() + L", UP." + S::GetColNameModDate() + L", UP." +
         S::GetColNameModUser() + L", UP." + GetColNameKurzBez() + L", UP." + GetColNameLangBez() + L", LIE." +
         GetColNameLieferantKurzBez() + L", GP." + GetColNameProduktKurzBez() + L", GP." + GetColNameProduktLangBez() +
         L", UP." + GetColNameIDProduktGruppe() + L", UP." + GetColNameIDProduktVorlage() + L", UP." +
         GetColNameAktiv() + L", GP." + GetColNameProduktAktiv() + L" ";
  sql += L" FROM " + V_GlasBoTransfer::QuotedName(S::TableName()) + L" UP JOIN " +
         V_GlasBoTransfer::QuotedName(P::TableName());
  sql += L" GP ON UP." + GetColNameIDProduktVorlage() + L" = GP." + P::GetColNameID() + L" JOIN " +
         V_GlasBoTransfer::QuotedName(V_GlasBoLieferant::TableName()) + L" LIE ON GP." + P::GetColNameIDLieferant() +
         L" = LIE." + V_GlasBoLieferant::GetColNameID() + L" ";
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
