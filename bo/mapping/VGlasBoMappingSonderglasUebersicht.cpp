/*
 * Describes the joined special-glass view, writes the SQL that creates it and builds the data
 * object of one of its rows. Description and GetCreateViewSqlCommand draw on the same name
 * getters, so the columns that are read and the columns the view offers keep the same names. Those
 * getters forward to the mapping, glass and supplier classes, whose tables the statement joins.
 * The file also holds the compiled bodies of the storage and list templates for this type.
 */
#include "bo/mapping/VGlasBoMappingSonderglasUebersicht.h"

#include "bo/component/VGlasBoGlas.h"
#include "bo/core/VGlasBoTransfer.h"

// Matches the extern template declaration in the header, which stops including files from
// instantiating the template themselves. Without this definition they would fail to link.
template class V_GlasBoStorable<V_GlasBO_MappingSonderglasUebersicht, V_GlasBO_MappingSonderglasUebersichtRow,
                                V_GlasMappingSonderglasUebersicht>;
template class V_GlasBoListe<V_GlasBO_MappingSonderglasUebersicht>;

V_GlasBO_MappingSonderglasUebersicht::~V_GlasBO_MappingSonderglasUebersicht() = default;
V_GlasBO_MappingSonderglasUebersichtListe::~V_GlasBO_MappingSonderglasUebersichtListe() = default;

// Defined here and not inline, so that the header needs no include of the glass class.
V_LStringW V_GlasBO_MappingSonderglasUebersicht::GetColNameGlasKurzBez() { return V_GlasBO_Glas::GetColNameKurzBez(); }
V_LStringW V_GlasBO_MappingSonderglasUebersicht::GetColNameGlasLangBez() { return V_GlasBO_Glas::GetColNameLangBez(); }

const V_GlasBoDescription<V_GlasBO_MappingSonderglasUebersichtRow>&
V_GlasBO_MappingSonderglasUebersicht::Description() {
  using Row = V_GlasBO_MappingSonderglasUebersichtRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // The view's column order, which is not the order of the fields.
  static const C columns[] = {
      C{&GetColNameGlaspreisliste, &Row::glaspreisliste, 20}.SortMark(),
      C{&GetColNameSonderglas, &Row::sonderglas, 20},
      C{&GetColNameSonderglasBez, &Row::sonderglasBez, 100}.Nullable(),
      C{&GetColNameLieferantKurzBez, &Row::lieferantKurzBez, 20},
      C{&GetColNameGlasKurzBez, &Row::glasKurzBez, 20},
      C{&GetColNameGlasLangBez, &Row::glasLangBez, 100},
      C{&GetColNameIdGlas, &Row::glas}.Nullable(),
      C{&GetColNameGlasDicke, &Row::glasDicke},
      C{&GetColNameBemerkung, &Row::bemerkung, 100}.Nullable(),
      C{&GetColNameStdVerwendung, &Row::stdVerwendung}.Nullable(),
  };
  // Each index name carries the prefix of the table its column comes from: MSO for the mapping,
  // GLI for the supplier, GGL for the glass.
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_MSO_GLASPREISLISTE_ASC", &GetColNameGlaspreisliste},
      {L"INDEX_MSO_SONDERGLAS_ASC", &GetColNameSonderglas},
      {L"INDEX_MSO_SONDERGLASBEZ_ASC", &GetColNameSonderglasBez},
      {L"INDEX_GLI_LIEKURZBEZ_ASC", &GetColNameLieferantKurzBez},
      {L"INDEX_GGL_GLASKURZBEZ_ASC", &GetColNameGlasKurzBez},
      {L"INDEX_GGL_GLASLANGBEZ_ASC", &GetColNameGlasLangBez},
      {L"INDEX_MSO_BEMERKUNG_ASC", &GetColNameBemerkung},
  };
  // The fields' order.
  static const K keys[] = {
      {L"glaspreisliste", &Row::glaspreisliste},
      {L"sonderglas", &Row::sonderglas},
      {L"sonderglasbez", &Row::sonderglasBez},
      {L"glas", &Row::glas},
      {L"glasdicke", &Row::glasDicke},
      {L"lieferant_kurzbez", &Row::lieferantKurzBez},
      {L"standardprodukt_kurzbez", &Row::glasKurzBez},
      {L"standardprodukt_langbez", &Row::glasLangBez},
      {L"bemerkung", &Row::bemerkung},
      {L"stdverwendung", &Row::stdVerwendung},
  };
  // Designated initialisers have to keep the member order of V_GlasBoDescription, or the code does
  // not compile. The idColumn text is what GetColNameID answers, and the SELECT below uses it as
  // the alias of the mapping's id.
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_MappingSonderglasUebersicht",
      .tableName = L"GLAS_MAPPING_SONDERGLASUEBERSICHT",
      .prefix = L"MSO",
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
      .invalidReadMessage = L"SonderglasUebersicht-ExchangeClass invalid!",
      .sourceName = "VGlasBoMappingSonderglasUebersicht",
  };
  return description;
}

V_LStringW V_GlasBO_MappingSonderglasUebersicht::GetCreateViewSqlCommand(int /*dataBaseNumber*/) {
  using M = V_GlasBO_MappingSonderglas;
  using L = V_GlasBoLieferant;
  // The mapping's columns (MG), its glass's (GG) and that glass's supplier's (LIE).
  V_LStringW sql = L"CREATE VIEW " + V_GlasBoTransfer::QuotedName(Description().tableName) + L" AS ";
  // Only the id is renamed, from the mapping's id column to MAPPINGGLAS. After the id and the
  // modification date and user, the list follows the columns array one by one; a column added
  // there has to be added here at the same place.
  sql += L"SELECT MG." + M::GetColNameID() + L" AS " + GetColNameID() + L", MG." + M::GetColNameModDate() + L", MG." +
         M::GetColNameModUser() + L", MG." + GetColNameGlaspreisliste() + L", MG." + GetColNameSonderglas() +
         L", MG." + GetColNameSonderglasBez() + L", LIE." + GetColNameLieferantKurzBez() + L", GG." +
         GetColNameGlasKurzBez() + L", GG." + GetColNameGlasLangBez() + L", MG." + GetColNameIdGlas() + L", MG." +
         GetColNameGlasDicke() + L", MG." + GetColNameBemerkung() + L", MG." + GetColNameStdVerwendung() + L" ";
  // The aliases MG, GG and LIE used in the SELECT list are bound from here on, so renaming one
  // means changing both parts.
  sql += L" FROM " + V_GlasBoTransfer::QuotedName(M::TableName()) + L" MG JOIN " +
         V_GlasBoTransfer::QuotedName(V_GlasBO_Glas::TableName());
  // The joined text reads: MG JOIN glass table GG ON MG.MSO_GLAS = GG.id JOIN supplier table LIE
  // ON GG.supplier id = LIE.id. The blanks at the edges of the pieces keep table names, aliases
  // and keywords apart.
  sql += V_LStringW(L" GG ON MG.") + GetColNameIdGlas() + L" = GG." + V_GlasBO_Glas::GetColNameID() + L" JOIN " +
         V_GlasBoTransfer::QuotedName(L::TableName()) + L" LIE ON GG." + V_GlasBO_Glas::GetColNameIDLieferant() + L" = LIE." +
         L::GetColNameID() + L" ";
  return sql;
}

// The object comes from the list's CreateItem, which takes no kid, so the kid is set as a separate
// step. There is no archive to pass on.
std::unique_ptr<V_GlasMappingSonderglasUebersicht> V_GlasBO_MappingSonderglasUebersicht::MakeDataObject() const {
  std::unique_ptr<V_GlasMappingSonderglasUebersicht> data = V_GlasMappingSonderglasUebersichtListe::CreateItem();
  data->SetKid(m_kid.ToKid());
  data->SetGlaspreisliste(m_row.glaspreisliste.ToKString());
  data->SetSonderglas(m_row.sonderglas.ToKString());
  data->SetSonderglasBez(m_row.sonderglasBez.ToKString());
  data->SetGlas(m_row.glas.ToKid());
  data->SetGlasDicke(m_row.glasDicke.ToDouble());
  data->SetLieferantKurzBez(m_row.lieferantKurzBez.ToKString());
  data->SetGlasKurzBez(m_row.glasKurzBez.ToKString());
  data->SetGlasLangBez(m_row.glasLangBez.ToKString());
  data->SetBemerkung(m_row.bemerkung.ToKString());
  data->SetStdVerwendung(m_row.stdVerwendung.ToInt32());
  return data;
}
