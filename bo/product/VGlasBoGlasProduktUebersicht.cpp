/*
 * Serves the product overview, a read-oriented row that joins a product with the names of its
 * standard product and the short name of its supplier. GetCreateViewSqlCommand composes the view
 * from the column getters of the product class and the shared property and value groups,
 * Description maps the view's columns to row fields and exchange keys, and MakeDataObject turns a
 * filled row into the overview's data object. ToProduktAufbauArt is also used by the product
 * class, so both treat unknown build-up kinds alike.
 */
#include "bo/product/VGlasBoGlasProduktUebersicht.h"

#include "bo/core/VGlasBoTransfer.h"

// Generates the members of the storable base and the list for this type in this unit.
template class V_GlasBoStorable<V_GlasBO_GlasProduktUebersicht, V_GlasBO_GlasProduktUebersichtRow,
                                V_GlasProduktUebersicht>;
template class V_GlasBoListe<V_GlasBO_GlasProduktUebersicht>;

V_GlasBO_GlasProduktUebersicht::~V_GlasBO_GlasProduktUebersicht() = default;
V_GlasBO_GlasProduktUebersichtListe::~V_GlasBO_GlasProduktUebersichtListe() = default;

namespace {

using Row = V_GlasBO_GlasProduktUebersichtRow;
using BO = V_GlasBO_GlasProduktUebersicht;

// Gives the enum function the plain integer signature that the readMap entry of the key table
// takes.
std::int32_t ToAufbauArt(std::int32_t art) { return BO::ToProduktAufbauArt(art); }

}  // namespace

// Built once at the first call. GetCreateViewSqlCommand takes the view's name from here, so the
// statement and the description cannot drift apart on it.
const V_GlasBoDescription<V_GlasBO_GlasProduktUebersichtRow>& V_GlasBO_GlasProduktUebersicht::Description() {
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // The build-up appears here only in part: the four pane ids and the filling of the first cavity,
  // without thicknesses or turned flags. A column added to this table also has to be selected in
  // GetCreateViewSqlCommand, unless it belongs to one of the two shared groups.
  static const C columns[] = {
      C{&GetColNameClassName, &Row::className, 20}.KeptBySetEmpty(),
      C{&GetColNameIDLieferant, &Row::idLieferant},
      C{&GetColNameKurzBez, &Row::kurzBez, 20}.SortMark(),
      C{&GetColNameLangBez, &Row::langBez, 100},
      C{&GetColNameBezeichnungT, &Row::bezeichnungT, 100},
      C{&GetColNameStandardKurzBez, &Row::standardKurzBez, 20},
      C{&GetColNameStandardLangBez, &Row::standardLangBez, 100},
      C{&GetColNameIDProduktgruppe, &Row::idProduktGruppe}.Nullable(),
      C{&GetColNameProduktAufbauArt, &Row::produktAufbauArt},
      C{&GetColNameLieferZeit, &Row::lieferzeit},
      C{&GetColNameGesamtDicke, &Row::gesamtDicke},
      C{&GetColNameProduktAufbau, &Row::produktAufbau, 50}.Nullable(),
      C{&GetColNameLieferantKey, &Row::lieferantKurzBez, 20}.Nullable(),
      C{&GetColNameAktiv, &Row::aktiv},
      C{&GetColNameIdAbstandshalter, &Row::idAbstandshalter},
      C{&GetColNameIDScheibe1, &Row::idScheibe1},
      C{&GetColNameIDScheibe2, &Row::idScheibe2},
      C{&GetColNameIDScheibe3, &Row::idScheibe3},
      C{&GetColNameIDScheibe4, &Row::idScheibe4},
      C{&GetColNameIDSZR1, &Row::idGasFuellung},
      C::Group<&Row::eigenschaften, kEigenschaften>(),
      C::Group<&Row::techWerte, kTechWerte>(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GGP_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GGP_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GGP_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GGP_STANDARDKURZBEZ_ASC", &GetColNameStandardKurzBez},
      {L"INDEX_GGP_STANDARDLANGBEZ_ASC", &GetColNameStandardLangBez},
  };
  // Unlike the product's table, this one marks no end for a short export, and its two sub-items
  // are given without a shape function. The build-up kind passes through ToAufbauArt on reading,
  // so an unknown number does not reach the row from an exchange item.
  static const K keys[] = {
      {L"classname", &Row::className},
      {L"id_lieferant", &Row::idLieferant},
      {L"lieferant_kurzbez", &Row::lieferantKurzBez},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"standardprodukt_kurzbez", &Row::standardKurzBez},
      {L"standardprodukt_langbez", &Row::standardLangBez},
      {L"id_produktgruppe", &Row::idProduktGruppe},
      {.key = L"produktaufbauart", .field = &Row::produktAufbauArt, .readMap = &ToAufbauArt},
      {L"lieferzeit", &Row::lieferzeit},
      {L"gesamtdicke", &Row::gesamtDicke},
      {L"produktaufbau", &Row::produktAufbau},
      {L"aktiv", &Row::aktiv, V_GlasBoKeyRule::Flag},
      {L"id_abstandshalter", &Row::idAbstandshalter},
      {L"id_scheibe1", &Row::idScheibe1},
      {L"id_scheibe2", &Row::idScheibe2},
      {L"id_scheibe3", &Row::idScheibe3},
      {L"id_scheibe4", &Row::idScheibe4},
      {L"id_gasfuellung", &Row::idGasFuellung},
      K::SubItemOf<&Row::eigenschaften>(L"eigenschaften"),
      K::SubItemOf<&Row::techWerte>(L"techwerte"),
  };
  // The prefix is the same as the product's, in line with the view passing the product's columns
  // on under their own names. The id is the exception: it has its own column name here and is
  // renamed in the statement.
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GlasProduktUebersicht",
      .tableName = L"GLAS_GLASPRODUKTUEBERSICHT",
      .prefix = L"GGP",
      .tableVersion = 3,
      .isView = true,
      .idColumn = L"PRODUKT",
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 5,
      .needClassName = true,
      .keepsDataObjectOnRead = true,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"GlasProduktUebersicht-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasProduktUebersicht",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
      .classNameColumn = &Row::className,
  };
  return description;
}

// ---------------------------------------------------------------------------------------------------
// Statement

V_LStringW V_GlasBO_GlasProduktUebersicht::GetCreateViewSqlCommand(int /*dataBaseNumber*/) {
  // The product's columns (GP), then the standard product's names (UP) and the supplier's short name (LI).
  using P = V_GlasBO_GlasProdukt;
  // Pointers to the product's getters, so the view follows a renamed product column. These columns
  // get no alias and keep their names in the view, which means that this class's own getters have
  // to answer the same names.
  static V_LStringW (*const kProduktSpalten[])() = {
      &P::GetColNameModDate,      &P::GetColNameModUser,          &P::GetColNameClassName,
      &P::GetColNameIDLieferant,  &P::GetColNameKurzBez,          &P::GetColNameLangBez,
      &P::GetColNameBezeichnungT, &P::GetColNameIDProduktgruppe,  &P::GetColNameProduktAufbauArt,
      &P::GetColNameLieferZeit,   &P::GetColNameGesamtDicke,      &P::GetColNameProduktAufbau,
      &P::GetColNameAktiv,        &P::GetColNameIDAbstandshalter, &P::GetColName_Scheibe1_ID,
      &P::GetColName_Scheibe2_ID, &P::GetColName_Scheibe3_ID,     &P::GetColName_Scheibe4_ID,
      &P::GetColName_SZR1_ID,
  };
  // The database number is not used; the text is the same for each of them.
  V_LStringW sql = L"CREATE VIEW " + V_GlasBoTransfer::QuotedName(Description().tableName) + L" ";
  sql += L"AS SELECT GP." + P::GetColNameID() + L" AS " + GetColNameID() + L", ";
  for (auto* column : kProduktSpalten) sql += L"GP." + column() + L", ";
  // The names come from the same groups that the descriptions use, so a property or value added to
  // a group reaches the view without a change here.
  for (const auto* group : {&kEigenschaften.columns, &kTechWerte.columns}) {
    for (const auto& column : *group) sql += L"GP." + column.name.Get() + L", ";
  }
  // Has to stay the end of the select list: the pieces before it each close with a comma, and this
  // one closes with a space, ready for FROM.
  sql += L"UP." + GetColNameStandardKurzBez() + L", UP." + GetColNameStandardLangBez() + L", LI." +
         GetColNameLieferantKey() + L" ";
  sql += L" FROM " + V_GlasBoTransfer::QuotedName(P::TableName()) + L"           GP ";
  // A full outer join keeps products without a standard product, and also standard products
  // without a matching product, whose GP columns are then null. A product that two standard
  // products refer to appears in two rows with the same id.
  sql += L"FULL OUTER JOIN " + V_GlasBoTransfer::QuotedName(V_GlasBO_GlasStandardProdukt::TableName()) +
         L"      UP ON GP." + P::GetColNameID() + L" = UP." +
         V_GlasBO_GlasStandardProdukt::GetColNameIDProduktVorlage() + L" ";
  // Adds the supplier's short name by the product's supplier id. A supplier without products also
  // yields a row, with null in all product columns.
  sql += L"FULL OUTER JOIN " + V_GlasBoTransfer::QuotedName(V_GlasBoLieferant::TableName()) + L"      LI ON GP." +
         P::GetColNameIDLieferant() + L" = LI." + V_GlasBoLieferant::GetColNameID() + L" ";
  return sql;
}

// The cast is reached only with numbers that match one of the named enumerators, so callers can
// pass a raw column or exchange value.
AT_ProduktAufbauArtDef V_GlasBO_GlasProduktUebersicht::ToProduktAufbauArt(const int& art) {
  switch (art) {
    case AT_ProduktAufbauArt_Zweifach:
    case AT_ProduktAufbauArt_Dreifach:
    case AT_ProduktAufbauArt_Vierfach: return static_cast<AT_ProduktAufbauArtDef>(art);
    // Takes the single-pane kind itself as well as everything unknown, such as the 0 that a null
    // column gives.
    default: return AT_ProduktAufbauArt_Einfach;
  }
}

// ---------------------------------------------------------------------------------------------------
// Data object

std::unique_ptr<V_GlasProduktUebersicht> V_GlasBO_GlasProduktUebersicht::MakeDataObject() const {
  // One class serves all product kinds here, so the row's class name plays no part and is not
  // passed on.
  std::unique_ptr<V_GlasProduktUebersicht> data = V_GlasProduktUebersichtListe::CreateItem();
  const Row& r = m_row;
  data->SetKid(m_kid.ToKid());
  data->SetIDLieferant(r.idLieferant.ToKid());
  data->SetLieferantKurzBez(r.lieferantKurzBez.ToKString());
  data->SetKurzBez(r.kurzBez.ToKString());
  data->SetLangBez(r.langBez.ToKString());
  data->SetBezeichnungT(r.bezeichnungT.ToKString());
  data->SetStandardKurzBez(r.standardKurzBez.ToKString());
  data->SetStandardLangBez(r.standardLangBez.ToKString());
  data->SetIDProduktGruppe(r.idProduktGruppe.ToKid());
  data->SetProduktAufbauArt(ToProduktAufbauArt(r.produktAufbauArt.ToInt32()));
  data->SetLieferzeit(r.lieferzeit.ToInt32());
  data->SetGesamtDicke(r.gesamtDicke.ToDouble());
  data->SetProduktAufbau(r.produktAufbau.ToKString());
  // A stored 2 is therefore inactive here but active in V_GlasBO_GlasProdukt, where any number but
  // 0 counts as yes.
  data->SetAktiv(r.aktiv.ToInt32() == 1);  // a view's data object: active only for exactly 1
  data->SetIDAbstandshalter(r.idAbstandshalter.ToKid());
  // The pane numbers count from 1. All four are set whatever the build-up kind, so a product with
  // fewer panes passes on its empty ids.
  data->SetIDScheibe(1, r.idScheibe1.ToKid());
  data->SetIDScheibe(2, r.idScheibe2.ToKid());
  data->SetIDScheibe(3, r.idScheibe3.ToKid());
  data->SetIDScheibe(4, r.idScheibe4.ToKid());
  // This is the filling of cavity 1; the view does not select those of cavities 2 and 3.
  data->SetIDGasFuellung(r.idGasFuellung.ToKid());
  CopyEigenschaftenUndWerte(r.eigenschaften, r.techWerte, data->GetEigenschaften(), data->GetTechnischeWerte());
  return data;
}
