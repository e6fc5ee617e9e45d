/*
 * Describes a read-only view that shows each mapping beside the names of its product and supplier,
 * builds the SQL that creates it, and turns a view row into a list item. The column-name functions
 * serve both Description and GetCreateViewSqlCommand, so the view is created with the names it is
 * later read by. MakeDataObject then copies the row into an item obtained from the overview list
 * class. A column added here must appear in the row struct, the column list, the key list, the
 * SELECT and MakeDataObject.
 */
#include "bo/mapping/VGlasBoMappingStandardglasUebersicht.h"

#include "bo/core/VGlasBoTransfer.h"

// The header declares these two instantiations extern, so other translation units rely on the
// member code generated here. Without these lines the program would fail to link wherever such a
// member is not inlined.
template class V_GlasBoStorable<V_GlasBO_MappingStandardglasUebersicht, V_GlasBO_MappingStandardglasUebersichtRow,
                                V_GlasMappingStandardglasUebersicht>;
template class V_GlasBoListe<V_GlasBO_MappingStandardglasUebersicht>;

V_GlasBO_MappingStandardglasUebersicht::~V_GlasBO_MappingStandardglasUebersicht() = default;
V_GlasBO_MappingStandardglasUebersichtListe::~V_GlasBO_MappingStandardglasUebersichtListe() = default;

const V_GlasBoDescription<V_GlasBO_MappingStandardglasUebersichtRow>&
V_GlasBO_MappingStandardglasUebersicht::Description() {
  using Row = V_GlasBO_MappingStandardglasUebersichtRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // The product and the flag are nullable here although the mapping table's own description does
  // not allow null for them. Every name comes from a function that forwards to the mapping,
  // product or supplier class, so a renamed table column carries through to the view.
  static const C columns[] = {
      C{&GetColNameGlaspreisliste, &Row::glaspreisliste, 20}.SortMark(),
      C{&GetColNameStandardglas, &Row::standardglas, 20},
      C{&GetColNameStandardglasBez, &Row::standardglasBez, 100}.Nullable(),
      C{&GetColNameLieferantKurzBez, &Row::lieferantKurzBez, 20},
      C{&GetColNameProduktKurzBez, &Row::produktKurzBez, 20},
      C{&GetColNameProduktLangBez, &Row::produktLangBez, 100},
      C{&GetColNameIdGlasprodukt, &Row::glasprodukt}.Nullable(),
      C{&GetColNameGlasproduktChanged, &Row::glasproduktChanged}.Nullable(),
      C{&GetColNameBemerkung, &Row::bemerkung, 100}.Nullable(),
  };
  // Covers every column of the list above except the product's kid. The prefixes GLI and GGP mark
  // columns that come from the supplier and product tables.
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_MST_GLASPREISLISTE_ASC", &GetColNameGlaspreisliste},
      {L"INDEX_MST_STANDARDGLAS_ASC", &GetColNameStandardglas},
      {L"INDEX_MST_STANDARDGLASBEZ_ASC", &GetColNameStandardglasBez},
      {L"INDEX_GLI_LIEKURZBEZ_ASC", &GetColNameLieferantKurzBez},
      {L"INDEX_GGP_PROKURZBEZ_ASC", &GetColNameProduktKurzBez},
      {L"INDEX_GGP_PROLANGBEZ_ASC", &GetColNameProduktLangBez},
      {L"INDEX_MST_PROCHANGED_ASC", &GetColNameGlasproduktChanged},
      {L"INDEX_MST_BEMERKUNG_ASC", &GetColNameBemerkung},
  };
  static const K keys[] = {
      {L"glaspreisliste", &Row::glaspreisliste},
      {L"standardglas", &Row::standardglas},
      {L"standardglasbez", &Row::standardglasBez},
      {L"lieferant_kurzbez", &Row::lieferantKurzBez},
      {L"standardprodukt_kurzbez", &Row::produktKurzBez},
      {L"standardprodukt_langbez", &Row::produktLangBez},
      {L"id_glasprodukt", &Row::glasprodukt},
      {L"glasprodukt_changed", &Row::glasproduktChanged, V_GlasBoKeyRule::Flag},
      {L"bemerkung", &Row::bemerkung},
  };
  // The view has its own key column name in idColumn, because it does not follow the MST prefix;
  // the SELECT must supply exactly that name. tableVersion and exchangeVersion are separate from
  // those of the mapping table, which stand at 5 and 4.
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_MappingStandardglasUebersicht",
      .tableName = L"GLAS_MAPPING_STANDARDGLASUEBERSICHT",
      .prefix = L"MST",
      .tableVersion = 2,
      .isView = true,
      .idColumn = L"MAPPINGGLAS",
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .keepsDataObjectOnRead = true,
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"StandardglasUebersicht-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingStandardglasUebersicht",
  };
  return description;
}

// The statement is assembled as text only; nothing is executed here. The view's name is taken from
// Description, so creating and reading the view cannot drift apart in the name.
V_LStringW V_GlasBO_MappingStandardglasUebersicht::GetCreateViewSqlCommand(int /*dataBaseNumber*/) {
  using M = V_GlasBO_MappingStandardglas;
  using P = V_GlasBO_GlasProdukt;
  using L = V_GlasBoLieferant;
  // The mapping's columns (MG), its glass product's (GP) and that product's supplier's (LIE).
  V_LStringW sql = L"CREATE VIEW " + V_GlasBoTransfer::QuotedName(Description().tableName) + L" AS ";
  // Only the key is renamed: the mapping's ID column appears as MAPPINGGLAS, and the other columns
  // keep their table names. Modification date and user are the mapping's, so a change to the
  // product or supplier alone does not show in them. Each alias must match the table that owns the
  // column, since the column functions return bare names.
  sql += L"SELECT MG." + M::GetColNameID() + L" AS " + GetColNameID() + L", MG." + M::GetColNameModDate() + L", MG." +
         M::GetColNameModUser() + L", MG." + GetColNameGlaspreisliste() + L", MG." + GetColNameStandardglas() +
         L", MG." + GetColNameStandardglasBez() + L", LIE." + GetColNameLieferantKurzBez() + L", GP." +
         GetColNameProduktKurzBez() + L", GP." + GetColNameProduktLangBez() + L", MG." + GetColNameIdGlasprodukt() +
         L", MG." + GetColNameGlasproduktChanged() + L", MG." + GetColNameBemerkung() + L" ";
  sql += L" FROM " + V_GlasBoTransfer::QuotedName(M::TableName()) + L" MG JOIN " +
         V_GlasBoTransfer::QuotedName(P::TableName());
  // The supplier is reached through the product, not through the mapping, which has no supplier
  // column. For example, a mapping with product 12, whose supplier is 3, shows the names of
  // product 12 and the short name of supplier 3.
  sql += L" GP ON MG." + GetColNameIdGlasprodukt() + L" = GP." + P::GetColNameID() + L" JOIN " +
         V_GlasBoTransfer::QuotedName(L::TableName()) + L" LIE ON GP." + P::GetColNameIDLieferant() + L" = LIE." +
         L::GetColNameID() + L" ";
  return sql;
}

// The item comes from the list class's CreateItem, not from a constructor taking the kid, so the
// kid has to be set as a separate step. Left out, the item would not carry the identity of its
// mapping. The names of product and supplier are plain copies from the joined row; no further
// object is loaded for them.
std::unique_ptr<V_GlasMappingStandardglasUebersicht> V_GlasBO_MappingStandardglasUebersicht::MakeDataObject() const {
  std::unique_ptr<V_GlasMappingStandardglasUebersicht> data = V_GlasMappingStandardglasUebersichtListe::CreateItem();
  data->SetKid(m_kid.ToKid());
  data->SetGlaspreisliste(m_row.glaspreisliste.ToKString());
  data->SetStandardglas(m_row.standardglas.ToKString());
  data->SetStandardglasBez(m_row.standardglasBez.ToKString());
  data->SetLieferantKurzBez(m_row.lieferantKurzBez.ToKString());
  data->SetProduktKurzBez(m_row.produktKurzBez.ToKString());
  data->SetProduktLangBez(m_row.produktLangBez.ToKString());
  data->SetGlasprodukt(m_row.glasprodukt.ToKid());
  // Same rule as in the mapping itself: 0 is false and any other number is true, so both objects
  // agree on the flag.
  data->SetGlasproduktChanged(m_row.glasproduktChanged.ToInt32() != 0);
  data->SetBemerkung(m_row.bemerkung.ToKString());
  return data;
}
