/*
 * Ties the spacer bar's row to its table, its exchange item and its PaneCore object. Description()
 * pairs the members of the row with column names for storage and with keys for the exchange, and
 * the shared storable template works from that table of pairs. MakeDataObject() goes the other way
 * out, from the kid and the loaded row to a new V_GlasAbstandshalter. A new field therefore has to
 * be added to the row, the columns, the keys and the data object alike.
 */
#include "bo/component/VGlasBoAbstandshalter.h"

#include "bo/component/VGlasBoKomponentenKopf.h"
#include "bo/component/VGlasBoPreisbezug.h"

// The header declares both templates extern, so other units make no code for them and link to
// these two instances.
template class V_GlasBoStorable<V_GlasBO_Abstandshalter, V_GlasBO_AbstandshalterRow, V_GlasAbstandshalter>;
template class V_GlasBoListe<V_GlasBO_Abstandshalter>;

V_GlasBO_Abstandshalter::~V_GlasBO_Abstandshalter() = default;
V_GlasBO_AbstandshalterListe::~V_GlasBO_AbstandshalterListe() = default;

const V_GlasBoDescription<V_GlasBO_AbstandshalterRow>& V_GlasBO_Abstandshalter::Description() {
  using Row = V_GlasBO_AbstandshalterRow;
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  // The lists are static because the description handed out by reference is built on them; all are
  // made once, at the first call. The getter of the text name is passed in, as its spelling
  // differs from the one in other component classes.
  static const auto columns =
      VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_Abstandshalter, Row>(&GetColNameBezeichungT),
                         std::to_array<C>({
                             C{&GetColNameIdAbstHalterBasis, &Row::idAbstHalterBasis},
                             C{&GetColNameIdAbstHalterFarbBasis, &Row::idAbstHalterFarbBasis},
                             C{&GetColNameKeyAbstHalterFarbBasis, &Row::keyAbstHalterFarbBasis, 20}.Nullable(),
                             C{&GetColNameHoehe, &Row::hoehe},
                             C{&GetColNameDruckausgleichAktiv, &Row::druckausgleichAktiv},
                             C{&GetColNameLieferzeit, &Row::lieferzeit}.Nullable(),
                             C{&GetColNameDickenText, &Row::dickenText, 50}.Nullable(),
                             C{&GetColNameArchiv, &Row::archiv}.Nullable().KeptBySetEmpty(),
                             C{&GetColNamePreisbezug, &Row::preisbezug}.Nullable(),
                         }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GAH_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GAH_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GAH_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GAH_AKTIV_ASC", &GetColNameAktiv},
  };
  // A field without an entry here would be stored but not exchanged. Fields without a rule, such
  // as the price reference, go out as the row holds them.
  static const K keys[] = {
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"aktiv", &Row::aktiv, R::Flag},
      {L"id_absthalterbasis", &Row::idAbstHalterBasis},
      {L"id_absthalterfarbbasis", &Row::idAbstHalterFarbBasis},
      {L"key_absthalterfarbbasis", &Row::keyAbstHalterFarbBasis},
      {L"hoehe", &Row::hoehe},
      {L"druckausgleichaktiv", &Row::druckausgleichAktiv, R::Flag},
      {L"lieferzeit", &Row::lieferzeit},
      {L"dickentext", &Row::dickenText},
      {L"preisbezug", &Row::preisbezug},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"archiv", &Row::archiv, R::Archiv},
  };
  // The table and the exchange item carry separate version numbers. The two member pointers at the
  // end let shared code reach the short name and the supplier without knowing this row type.
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_Abstandshalter",
      .tableName = L"GLAS_ABSTANDSHALTER",
      .prefix = L"GAH",
      .tableVersion = 4,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .needClassName = false,
      .exchangeVersion = 3,
      .keys = keys,
      .invalidReadMessage = L"GlasAbstandshalter-ExchangeClass invalid!",
      .sourceName = "VGlasBoAbstandshalter",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
  };
  return description;
}

std::unique_ptr<V_GlasAbstandshalter> V_GlasBO_Abstandshalter::MakeDataObject() const {
  auto data = std::make_unique<V_GlasAbstandshalter>(m_kid.ToKid(), m_row.idLieferant.ToKid());
  data->SetKurzBez(m_row.kurzBez.ToKString());
  data->SetLangBez(m_row.langBez.ToKString());
  // Any number but 0 counts as yes; a null column reads as 0 and so gives no.
  data->SetAktiv(m_row.aktiv.ToInt32() != 0);
  data->SetIDAbstHalterBasis(m_row.idAbstHalterBasis.ToKid());
  data->SetIDAbstHalterFarbBasis(m_row.idAbstHalterFarbBasis.ToKid());
  data->SetKeyAbstHalterStandardFarbe(m_row.keyAbstHalterFarbBasis.ToKString());
  data->SetHoehe(m_row.hoehe.ToDouble());
  data->SetDruckausgleichAktiv(m_row.druckausgleichAktiv.ToInt32() != 0);
  data->SetLieferzeit(m_row.lieferzeit.ToInt32());
  data->SetDickenText(m_row.dickenText.ToKString());
  // A stored 7 reaches the data object as 3, while m_row keeps the 7.
  data->SetPreisbezug(VGlasBoDataObjectPreisbezug(m_row.preisbezug));
  data->SetBezeichnungT(m_row.bezeichnungT.ToKString());
  data->SetDataFromArchive(m_row.archiv.ToArchive());
  return data;
}
