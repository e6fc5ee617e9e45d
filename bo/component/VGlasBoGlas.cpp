#include "bo/component/VGlasBoGlas.h"

#include "bo/component/VGlasBoEigenschaftenSpalten.h"
#include "bo/component/VGlasBoKomponente.h"
#include "bo/component/VGlasBoKomponentenKopf.h"

V_GlasBO_Glas::~V_GlasBO_Glas() = default;
V_GlasBO_GlasListe::~V_GlasBO_GlasListe() = default;

namespace {

using Row = V_GlasBO_GlasRow;
using BO = V_GlasBO_Glas;
using E = V_GlasEigenschaften;

// The five protection columns of the properties member, in column order.
constexpr V_GlasBoEigenschaftSpalte<E> kSchutz[] = {
    {&BO::GetColNameWaermeschutz, &E::GetDBWaermeschutz, &E::SetDBWaermeschutz},
    {&BO::GetColNameSonnenschutz, &E::GetDBSonnenschutz, &E::SetDBSonnenschutz},
    {&BO::GetColNameSelbstreinigend, &E::GetDBSelbstreinigend, &E::SetDBSelbstreinigend},
    {&BO::GetColNameEntspiegelt, &E::GetDBEntspiegelt, &E::SetDBEntspiegelt},
    {&BO::GetColNameVerspiegelt, &E::GetDBVerspiegelt, &E::SetDBVerspiegelt},
};
constexpr V_GlasBoGroupColumn kSchutzColumns[] = {
    {kSchutz[0].name, AT_Int32, 0, false}, {kSchutz[1].name, AT_Int32, 0, false},
    {kSchutz[2].name, AT_Int32, 0, false}, {kSchutz[3].name, AT_Int32, 0, false},
    {kSchutz[4].name, AT_Int32, 0, false},
};
using SchutzGroup = V_GlasBoEigenschaftenSpalten<E, kSchutz>;
const V_GlasBoColumnGroup<E> kEigenschaften{kSchutzColumns, &SchutzGroup::Write, &SchutzGroup::Read,
                                            &SchutzGroup::Empty};

// What the member's own writer writes, against which a sub-item's values are checked.
const V_ExchangeItemClass& EigenschaftenShape() {
  static const V_ExchangeItemClass shape = [] {
    V_ExchangeItemClass item(L"shape");
    E().ToExchangeItem(&item, nullptr);
    return item;
  }();
  return shape;
}

const wchar_t* RefuseNoGlasKind(const V_ExchangeValue& value) {
  return V_GlasGlasListe::IsKnownClassName(value.GetStringValue()) ? nullptr : L"expected the name of a glass kind";
}

}  // namespace

const V_GlasBoDescription<V_GlasBO_GlasRow>& V_GlasBO_Glas::Description() {
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  static const auto columns = VGlasBoJoinColumns(std::to_array<C>({
                                                     C{&GetColNameClassName, &Row::className, 20}.KeptBySetEmpty(),
                                                 }),
                                                 VGlasBoKomponentenKopf<V_GlasBO_Glas, Row>(&GetColNameBezeichnungT),
                                                 std::to_array<C>({
                                                     C::Group<&Row::eigenschaften, kEigenschaften>(),
                                                     C{&GetColNameIDGlasFarbe, &Row::idGlasFarbe}.Nullable(),
                                                     C{&GetColNameGewicht, &Row::gewicht},
                                                     C{&GetColNameSortKennung, &Row::sortKennung, 12},
                                                     C{&GetColNameIDBeschichtung, &Row::idBeschichtung}.Nullable(),
                                                     C{&GetColNameIDBeschichtung2, &Row::idBeschichtung2}.Nullable(),
                                                     C{&GetColNameSkizzenNr, &Row::skizzenNr, 100},
                                                     C{&GetColNameLieferzeit, &Row::lieferzeit},
                                                     C{&GetColNameIDOrnamentBasis, &Row::idOrnamentBasis}.Nullable(),
                                                     C{&GetColNameStrukturSeite, &Row::strukturSeite}.Nullable(),
                                                     C{&GetColNameStrukturVerlauf, &Row::strukturVerlauf}.Nullable(),
                                                     C{&GetColNameStrukturZuschlag, &Row::strukturZuschlag}.Nullable(),
                                                     C{&GetColNameIDFolgeGlas, &Row::idFolgeGlas},
                                                     C{&GetColNameIDPreisgruppe, &Row::idPreisgruppe}.Nullable(),
                                                     C{&GetColNameDickenText, &Row::dickenText, 50}.Nullable(),
                                                     C{&GetColNameAussenScheibe, &Row::aussen}.Nullable(),
                                                     C{&GetColNameMittelScheibe, &Row::mitte}.Nullable(),
                                                     C{&GetColNameInnenScheibe, &Row::innen}.Nullable(),
                                                     C{&GetColNameArchiv, &Row::archiv}.Nullable().KeptBySetEmpty(),
                                                 }));
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GGL_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GGL_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GGL_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GGL_AKTIV_ASC", &GetColNameAktiv},
      {L"INDEX_GGL_IDGLASFARBE_ASC", &GetColNameIDGlasFarbe},
      {L"INDEX_GGL_IDORNAMENTBASIS_ASC", &GetColNameIDOrnamentBasis},
      {L"INDEX_GGL_IDBESCHICHTUNG_ASC", &GetColNameIDBeschichtung},
      {L"INDEX_GGL_IDBESCHICHTUNG2_ASC", &GetColNameIDBeschichtung2},
      {L"INDEX_GGL_DICKEN_ASC", &GetColNameDickenText},
      {L"INDEX_GGL_WAERMESCHUTZ_ASC", &GetColNameWaermeschutz},
      {L"INDEX_GGL_SONNENSCHUTZ_ASC", &GetColNameSonnenschutz},
      {L"INDEX_GGL_SREINIGEND_ASC", &GetColNameSelbstreinigend},
      {L"INDEX_GGL_ENTSPIEGELT_ASC", &GetColNameEntspiegelt},
      {L"INDEX_GGL_VERSPIEGELT_ASC", &GetColNameVerspiegelt},
  };
  static const K keys[] = {
      {.key = L"classname", .field = &Row::className, .refuseValue = &RefuseNoGlasKind},
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, R::Flag},
      {L"id_farbbasis", &Row::idGlasFarbe},
      {L"id_beschichtung", &Row::idBeschichtung},
      {L"id_beschichtung2", &Row::idBeschichtung2},
      {L"id_ornamentbasis", &Row::idOrnamentBasis},
      {L"dickentext", &Row::dickenText},
      {L"aussen", &Row::aussen, R::Flag},
      {L"mitte", &Row::mitte, R::Flag},
      {L"innen", &Row::innen, R::Flag},
      {L"sortkennung", &Row::sortKennung},
      K::SubItemOf<&Row::eigenschaften>(L"eigenschaften", &EigenschaftenShape),
      {.key = L"gewicht", .field = &Row::gewicht, .shortExportEndsHere = true},
      {L"skizzennr", &Row::skizzenNr},
      {L"lieferzeit", &Row::lieferzeit},
      {L"id_folgeglas", &Row::idFolgeGlas},
      {L"id_preisgruppe", &Row::idPreisgruppe},
      {L"strkuturverlauf", &Row::strukturVerlauf},
      {L"strukturseite", &Row::strukturSeite},
      {L"zuschlagsatz", &Row::strukturZuschlag},
      {L"archiv", &Row::archiv, R::Archiv},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_Glas",
      .tableName = L"GLAS_GLAS",
      .prefix = L"GGL",
      .tableVersion = 4,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 5,
      .needClassName = true,
      .exchangeVersion = 3,
      .keys = keys,
      .invalidReadMessage = L"GlasGlas-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlas",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
      .classNameColumn = &Row::className,
  };
  return description;
}

std::unique_ptr<V_GlasGlas> V_GlasBO_Glas::MakeDataObject() const {
  std::unique_ptr<V_GlasGlas> data = V_GlasGlasListe::CreateItemByClassName(m_row.className.ToKString());
  if (!data) return nullptr;
  const Row& r = m_row;
  data->SetKid(m_kid.ToKid());
  data->SetIDLieferant(r.idLieferant.ToKid());
  VGlasBoSetKomponentenNamen(*data, r);
  const E& e = r.eigenschaften;
  data->SetWaermeschutz(X_Bool(e.GetDBWaermeschutz().ToInt32() != 0));
  data->SetSonnenschutz(X_Bool(e.GetDBSonnenschutz().ToInt32() != 0));
  data->SetSelbstreinigend(X_Bool(e.GetDBSelbstreinigend().ToInt32() != 0));
  data->SetEntspiegelt(X_Bool(e.GetDBEntspiegelt().ToInt32() != 0));
  data->SetVerspiegelt(X_Bool(e.GetDBVerspiegelt().ToInt32() != 0));
  data->SetIDGlasFarbe(r.idGlasFarbe.ToKid());
  data->SetGewicht(r.gewicht.ToDouble());
  data->SetSortKennung(r.sortKennung.ToKString());
  data->SetIDBeschichtung(r.idBeschichtung.ToKid());
  data->SetIDBeschichtung2(r.idBeschichtung2.ToKid());
  data->SetSkizzenNr(r.skizzenNr.ToKString());
  data->SetLieferzeit(r.lieferzeit.ToInt32());
  data->SetIDFolgeGlas(r.idFolgeGlas.ToKid());
  data->SetIDPreisgruppe(r.idPreisgruppe.ToKid());
  data->SetDickenText(r.dickenText.ToKString());
  data->SetAussenScheibe(r.aussen.ToInt32() != 0);
  data->SetMittelScheibe(r.mitte.ToInt32() != 0);
  data->SetInnenScheibe(r.innen.ToInt32() != 0);
  // The ornament kinds alone take the ornament data; a kind test without an ornament class behind it
  // takes none.
  if (data->IsOrnamentGlas() || data->IsOrnamentESGlas() || data->IsOrnamentVerbundGlas()) {
    if (auto* ornament = dynamic_cast<V_GlasOrnamentGlas*>(data.get())) {
      ornament->SetIDOrnamentBasis(r.idOrnamentBasis.ToKid());
      ornament->SetStrukturSeite(ToStrukturSeite(r.strukturSeite.ToInt32()));
      ornament->SetStrukturVerlauf(ToStrukturVerlauf(r.strukturVerlauf.ToInt32()));
      ornament->SetZuschlagSatz(r.strukturZuschlag.ToDouble());
    }
  }
  data->SetDataFromArchive(r.archiv.ToArchive());
  return data;
}
