/*
 * Maps an insulating-glass product between its database row, its exchange keys and its PaneCore
 * data object. Description is the hub: its tables of columns, indexes and keys tell the shared
 * V_GlasBoStorable code which row field goes where, and the helpers before it handle what is not
 * one field to one column, namely the build-up, the sandwich pair and the glass mode.
 * MakeDataObject builds the data object from the filled m_row. FillForUniquenessCheck goes the
 * other way, from a data object to a partly filled row that serves as a search probe.
 */
#include "bo/product/VGlasBoGlasProdukt.h"

#include "bo/core/VGlasBoTransfer.h"
#include "bo/product/VGlasBoGlasProduktUebersicht.h"

// Counterpart of the extern template declarations in the header: the base's members are generated
// here once, and other translation units link to them.
template class V_GlasBoStorable<V_GlasBO_GlasProdukt, V_GlasBO_GlasProduktRow, V_GlasProdukt>;
template class V_GlasBoListe<V_GlasBO_GlasProdukt>;

// Defaulted here and not in the header, so the code that destroys the row with its strings,
// archive and element list is generated in this unit.
V_GlasBO_GlasProdukt::~V_GlasBO_GlasProdukt() = default;
V_GlasBO_GlasProduktListe::~V_GlasBO_GlasProduktListe() = default;

namespace {

using Row = V_GlasBO_GlasProduktRow;
using BO = V_GlasBO_GlasProdukt;

// The build-up's seven positions in the row: pane, cavity, pane, cavity, pane, cavity, pane.
constexpr int kPositionen = V_GlasProduktElementListe::kMaxElemente;

// The build-up, position by position: a pane's id, thickness and turned flag, a cavity's filling
// and thickness.
constexpr V_GlasBoGroupColumn kAufbauColumns[] = {
    {&BO::GetColName_Scheibe1_ID, AT_Kid},
    {&BO::GetColName_Scheibe1_Dicke, AT_Double},
    {&BO::GetColName_Scheibe1_Gedreht, AT_Int32},
    {&BO::GetColName_SZR1_ID, AT_Kid},
    {&BO::GetColName_SZR1_Dicke, AT_Double},
    {&BO::GetColName_Scheibe2_ID, AT_Kid},
    {&BO::GetColName_Scheibe2_Dicke, AT_Double},
    {&BO::GetColName_Scheibe2_Gedreht, AT_Int32},
    {&BO::GetColName_SZR2_ID, AT_Kid},
    {&BO::GetColName_SZR2_Dicke, AT_Double},
    {&BO::GetColName_Scheibe3_ID, AT_Kid},
    {&BO::GetColName_Scheibe3_Dicke, AT_Double},
    {&BO::GetColName_Scheibe3_Gedreht, AT_Int32},
    {&BO::GetColName_SZR3_ID, AT_Kid},
    {&BO::GetColName_SZR3_Dicke, AT_Double},
    {&BO::GetColName_Scheibe4_ID, AT_Kid},
    {&BO::GetColName_Scheibe4_Dicke, AT_Double},
    {&BO::GetColName_Scheibe4_Gedreht, AT_Int32},
};

// A missing element, or one of the other kind, gives nulls.
void WriteAufbau(const V_GlasProduktElementListe& elemente, V_DataContainer& container) {
  // Adds exactly 18 values whatever the list holds: positions 0, 2, 4 and 6 give three each,
  // positions 1, 3 and 5 two each, so 4 * 3 + 3 * 2. No column name goes along with a value, so
  // the sequence has to match kAufbauColumns; a skipped value would shift the ones after it into
  // the wrong columns.
  for (int p = 0; p < kPositionen; ++p) {
    if (p % 2 == 0) {
      const V_GlasProduktScheibe* pane = elemente.GetScheibeAt(p);
      container.Add(pane != nullptr ? X_Id(pane->GetIDGlas()) : X_Id());
      container.Add(pane != nullptr ? X_Double(pane->GetDicke()) : X_Double());
      container.Add(pane != nullptr ? X_Bool(pane->IsGedreht()) : X_Bool());  // an int column holding 0 or 1
    } else {
      const V_GlasProduktSZR* cavity = elemente.GetSZRAt(p);
      container.Add(cavity != nullptr ? X_Id(cavity->GetIDGasFuellung()) : X_Id());
      container.Add(cavity != nullptr ? X_Double(cavity->GetDicke()) : X_Double());
    }
  }
}

// Rebuilt up to the first missing piece: no pane 1, no build-up; no cavity n, nothing after pane n.
// The pane after a cavity is taken whatever its id column holds.
void ReadAufbau(V_GlasProduktElementListe& elemente, V_DataContainer& container) {
  using T = V_GlasBoTransfer;
  // The raw values of one pane, kept in their nullable types so that a null id can still be told
  // from a stored one when the list is rebuilt.
  struct Pane {
    X_Id id;
    X_Double dicke;
    X_Bool gedreht;
  };
  struct Cavity {
    X_Id id;
    X_Double dicke;
  };
  Pane panes[4];
  Cavity cavities[3];
  // All 18 values are taken before anything is decided. The container is read in sequence, so
  // stopping at the first null id would leave build-up values behind for the columns that follow
  // this group.
  for (int n = 0; n < 4; ++n) {
    // The braces matter: a braced list evaluates its entries from left to right, so id, thickness
    // and turned flag are taken in column order. As arguments of an ordinary function call their
    // order would not be fixed.
    panes[n] = {T::Next<X_Id>(container), T::Next<X_Double>(container), T::Next<X_Bool>(container)};
    if (n < 3) cavities[n] = {T::Next<X_Id>(container), T::Next<X_Double>(container)};
  }
  // Adding appends, so elements left from an earlier content of the row have to go first.
  elemente.RemoveAll();
  if (panes[0].id.IsNull()) return;
  elemente.AddScheibe(panes[0].id.ToKid(), panes[0].dicke.ToDouble(), panes[0].gedreht.ToBool());
  // With cavity 1 set and cavity 2 null the list becomes pane 1, cavity 1, pane 2, and the values
  // read for pane 3 and later are dropped. Each pass adds a cavity and a pane, so the rebuilt list
  // alternates and has 1, 3, 5 or 7 elements.
  for (int n = 0; n < 3 && !cavities[n].id.IsNull(); ++n) {
    elemente.AddSZR(cavities[n].id.ToKid(), cavities[n].dicke.ToDouble());
    elemente.AddScheibe(panes[n + 1].id.ToKid(), panes[n + 1].dicke.ToDouble(), panes[n + 1].gedreht.ToBool());
  }
}

// Joins the columns to their write, read and empty actions. The column array, WriteAufbau and
// ReadAufbau share one order; a change to one needs the same change in the other two.
const V_GlasBoColumnGroup<V_GlasProduktElementListe> kAufbau{
    kAufbauColumns, &WriteAufbau, &ReadAufbau, [](V_GlasProduktElementListe& elemente) { elemente.RemoveAll(); }};

// The two sandwich settings in one column.
constexpr V_GlasBoGroupColumn kSandwichColumns[] = {{&BO::GetColNameSandwichAuswertungsArt, AT_Int32}};
// Works on the whole row and not on one member, because two fields share the column. Description
// therefore adds it as Group<kSandwich>() without a member pointer.
const V_GlasBoColumnGroup<Row> kSandwich{
    kSandwichColumns,
    [](const Row& row, V_DataContainer& container) {
      container.Add(BO::PackSandwich(row.sandwichAuswertungsArt, row.sandwichPosTextArt));
    },
    [](Row& row, V_DataContainer& container) {
      // UnpackSandwich writes through std::int32_t references, so the result passes through plain
      // integers into the nullable fields.
      std::int32_t auswertungsArt = 1;
      std::int32_t posTextArt = 10;
      // Null does not survive a round trip: a pair with a null in it is stored as a null column,
      // which is read as 0 and comes back as 1 and 10.
      BO::UnpackSandwich(V_GlasBoTransfer::Next<X_Int32>(container).ToInt32(), auswertungsArt, posTextArt);
      row.sandwichAuswertungsArt = auswertungsArt;
      row.sandwichPosTextArt = posTextArt;
    },
    [](Row& row) {
      // Both fields are emptied together; a single null would already make PackSandwich store
      // null.
      row.sandwichAuswertungsArt.SetNull(true);
      row.sandwichPosTextArt.SetNull(true);
    },
};

// The glass mode as two flags: 2 is filling, 0 (or null) neither, any other value glass. Glass is read
// first (1 or 0), then a yes for filling makes it 2; a no for filling changes nothing.
V_ExchangeValue* WriteModusGlas(V_ExchangeName key, const Row& row) {
  // The flags carry the meaning, not the number: mode 3 goes out as glass yes and filling no, and
  // comes back as 1. MakeDataObject applies the same rule to the row, so the two have to stay in
  // step.
  const std::int32_t modus = row.bModusGlas.ToInt32();
  return new V_ExchangeValue(key, X_Bool(modus != 0 && modus != 2));
}
V_ExchangeValue* WriteModusFuellung(V_ExchangeName key, const Row& row) {
  return new V_ExchangeValue(key, X_Bool(row.bModusGlas.ToInt32() == 2));
}
// Sets the mode outright, so a 2 already there would be lost. This is why "bmodusglas" stands
// before "bmodusfuellung" in the key table: a filling product arrives as no, then yes, giving 0,
// then 2. The other way round it would end as 0.
void ReadModusGlas(Row& row, const V_ExchangeValue& value) { row.bModusGlas = value.GetBoolValue() ? 1 : 0; }
// If both flags arrive as yes, filling wins: the mode goes from 1 to 2.
void ReadModusFuellung(Row& row, const V_ExchangeValue& value) {
  if (value.GetBoolValue()) row.bModusGlas = 2;
}

// Adapter for the key table: the shared function takes a const int& and returns the enum, while
// the table entry gets a plain function from integer to integer.
std::int32_t ToAufbauArt(std::int32_t art) { return V_GlasBO_GlasProduktUebersicht::ToProduktAufbauArt(art); }
// Together with ToPosTextArt this limits the pair to 1 or 2 and 0 or 10, the values for which the
// packed sum can be split again.
std::int32_t ToAuswertungsArt(std::int32_t art) { return art == 2 ? 2 : 1; }
// An unknown text kind becomes 0 here, while an unknown sum in the stored column becomes 10 in
// UnpackSandwich.
std::int32_t ToPosTextArt(std::int32_t art) { return art == 10 ? 10 : 0; }

// What the data object of a sub-item writes (and so reads): for a default object, and for the
// elements one pane and one cavity.
template <class Part>
V_ExchangeItemClass ShapeOf(const Part& part) {
  // Lets the part write itself into an empty item, so the shape follows from the part's own
  // ToExchangeItem and needs no second list of its keys.
  V_ExchangeItemClass shape(L"shape");
  part.ToExchangeItem(&shape, nullptr);
  return shape;
}
// The key table holds the address of this function, not the shape itself. The shape is built at
// the first call, and later calls return the same object.
const V_ExchangeItemClass& EigenschaftenShape() {
  static const V_ExchangeItemClass shape = ShapeOf(V_GlasProduktEigenschaften());
  return shape;
}
const V_ExchangeItemClass& TechWerteShape() {
  static const V_ExchangeItemClass shape = ShapeOf(V_GlasTechnischeWerte());
  return shape;
}
const V_ExchangeItemClass& ElementeShape() {
  // The lambda runs once, at the first call, so that the static can be const although its list is
  // filled in steps. One element of each kind is added because panes and cavities are different
  // types, and the shape has to cover both.
  static const V_ExchangeItemClass shape = [] {
    V_GlasProduktElementListe elemente;
    elemente.AddScheibe(V_ID(1), 4.0, false);
    elemente.AddSZR(V_ID(2), 16.0);
    return ShapeOf(elemente);
  }();
  return shape;
}

}  // namespace

// The tables and the description are function statics: built at the first call and alive until the
// program ends, so the returned reference and the member and function pointers in it stay usable.
const V_GlasBoDescription<V_GlasBO_GlasProduktRow>& V_GlasBO_GlasProdukt::Description() {
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  using R = V_GlasBoKeyRule;
  // Groups take their place in the sequence with all their columns: the build-up brings 18, the
  // sandwich pair one. The class name is exempt from SetEmpty, and MakeDataObject depends on it to
  // choose the class of the data object.
  static const C columns[] = {
      C{&GetColNameClassName, &Row::className, 20}.KeptBySetEmpty(),
      C{&GetColNameIDLieferant, &Row::idLieferant},
      C{&GetColNameKurzBez, &Row::kurzBez, 20}.SortMark(),
      C{&GetColNameLangBez, &Row::langBez, 100},
      C{&GetColNameBezeichnungT, &Row::bezeichnungT, 100}.Nullable(),
      C{&GetColNameAktiv, &Row::aktiv},
      C{&GetColNameIDProduktgruppe, &Row::idProduktGruppe}.Nullable(),
      C{&GetColNameProduktAufbauArt, &Row::produktAufbauArt},
      C{&GetColNameIDDruckTextAufbau, &Row::idDruckTextaufbau}.Nullable(),
      C{&GetColNameIDAbstandshalter, &Row::idAbstandshalter}.Nullable(),
      C{&GetColNameIDSekundaerDichtung, &Row::idSekundaerDichtung}.Nullable(),
      C{&GetColNameIDStufenVerbund, &Row::idStufenVerbund}.Nullable(),
      C{&GetColNameIDRandeinfaerbung, &Row::idRandeinfaerbung}.Nullable(),
      C{&GetColNameIDKantenbearbeitung, &Row::idKantenbearbeitung}.Nullable(),
      C{&GetColNameIDRabattgruppe, &Row::idRabattgruppe}.Nullable(),
      C{&GetColNameBestellcode, &Row::bestellcode, 20},
      C{&GetColNameLieferZeit, &Row::lieferzeit},
      C{&GetColNameIDFolgeProdukt, &Row::idFolgeProdukt}.Nullable(),
      C{&GetColNamePreisAufAnfrage, &Row::preisAufAnfrage},
      C{&GetColNamePruefDokument, &Row::pruefDokument, 250},
      C{&GetColNameBearbeitungGesperrt, &Row::bearbeitungGesperrt},
      C{&GetColNameBModusGlas, &Row::bModusGlas},
      C{&GetColNameBModusGlasLeiste, &Row::bModusGlasLeiste},
      C{&GetColNameBModusGlasDichtung, &Row::bModusGlasDichtung},
      C{&GetColNameGesamtDicke, &Row::gesamtDicke},
      C{&GetColNameProduktAufbau, &Row::produktAufbau, 50}.Nullable(),
      C{&GetColNameSortierKennung, &Row::sortKennung, 12},
      C{&GetColNameIDPreisgruppe, &Row::idPreisgruppe}.Nullable(),
      C::Group<&Row::eigenschaften, kEigenschaften>(),
      C::Group<&Row::techWerte, kTechWerte>(),
      C::Group<&Row::elemente, kAufbau>(),
      C{&GetColNameIDGrundPreisErmittlung, &Row::idGrundPreisErmittlung}.Nullable(),
      C{&GetColNameIDGrundPreisErmittlung_AM, &Row::idGrundPreisErmittlungAM}.Nullable(),
      C{&GetColNameIDProduktVorlage, &Row::idProduktVorlage}.Nullable(),
      C::Group<kSandwich>(),
      C{&GetColNameArchiv, &Row::archiv}.Nullable(),
  };
  // The index names are literals and cannot be worked out from the column:
  // INDEX_GGP_GESAMTDICKE_ID_ASC lies on GGP_GESAMTDICKE, which is no id column. The build-up's
  // thickness and turned columns have no index.
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GGP_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GGP_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GGP_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GGP_AKTIV_ASC", &GetColNameAktiv},
      {L"INDEX_GGP_PRODUKTAUFBAUART_ASC", &GetColNameProduktAufbauArt},
      {L"INDEX_GGP_SCHEIBE1_ID_ASC", &GetColName_Scheibe1_ID},
      {L"INDEX_GGP_SCHEIBE2_ID_ASC", &GetColName_Scheibe2_ID},
      {L"INDEX_GGP_SCHEIBE3_ID_ASC", &GetColName_Scheibe3_ID},
      {L"INDEX_GGP_SCHEIBE4_ID_ASC", &GetColName_Scheibe4_ID},
      {L"INDEX_GGP_SZR1_ID_ASC", &GetColName_SZR1_ID},
      {L"INDEX_GGP_SZR2_ID_ASC", &GetColName_SZR2_ID},
      {L"INDEX_GGP_SZR3_ID_ASC", &GetColName_SZR3_ID},
      {L"INDEX_GGP_IDABSTANDSHALTER_ID_ASC", &GetColNameIDAbstandshalter},
      {L"INDEX_GGP_GESAMTDICKE_ID_ASC", &GetColNameGesamtDicke},
      {L"INDEX_GGP_PRODUKTAUFBAU_ASC", &GetColNameProduktAufbau},
      {L"INDEX_GGP_WAERMESCHUTZ_ID_ASC", &GetColNameWaermeschutz},
      {L"INDEX_GGP_SONNENSCHUTZ_ID_ASC", &GetColNameSonnenschutz},
      {L"INDEX_GGP_SREINIGEND_ID_ASC", &GetColNameSelbstreinigend},
      {L"INDEX_GGP_ENTSPIEGELT_ID_ASC", &GetColNameEntspiegelt},
      {L"INDEX_GGP_VERSPIEGELT_ID_ASC", &GetColNameVerspiegelt},
      {L"INDEX_GGP_SCHALLSCHUTZ_ID_ASC", &GetColNameSchallschutz},
      {L"INDEX_GGP_DURCHWURFHEMMEND_ID_ASC", &GetColNameDurchwurfhemmend},
      {L"INDEX_GGP_DURCHBRUCHHEMMEND_ID_ASC", &GetColNameDurchbruchhemmend},
      {L"INDEX_GGP_UEBERKOPFAUSSTATTUNG_ID_ASC", &GetColNameUeberkopfAusstattung},
      {L"INDEX_GGP_STUFENGLASZULASSUNG_ID_ASC", &GetColNameStufenglasZulassung},
      {L"INDEX_GGP_TECH_UG_WERT_ID_ASC", &GetColNameTech_UG_Wert},
      {L"INDEX_GGP_TECH_G_WERT_ID_ASC", &GetColNameTech_G_Wert},
      {L"INDEX_GGP_TECH_TL_WERT_ID_ASC", &GetColNameTech_TL_Wert},
      {L"INDEX_GGP_TECH_RW_WERT_ID_ASC", &GetColNameTech_RW_Wert},
      {L"INDEX_GGP_WIDERSTANDSKLASSE_ID_ASC", &GetColNameWiderstandsKlasse},
  };
  // Order counts in two places. A key put before "id_drucktextaufbau" also goes into the short
  // export, one put after it does not; and "bmodusglas" has to stay ahead of "bmodusfuellung",
  // because its read function overwrites the mode.
  static const K keys[] = {
      {L"classname", &Row::className},
      {L"id_lieferant", &Row::idLieferant},
      {L"kurzbez", &Row::kurzBez},
      {L"langbez", &Row::langBez},
      {L"bezeichnungt", &Row::bezeichnungT},
      {L"aktiv", &Row::aktiv, R::Flag},
      {L"id_produktgruppe", &Row::idProduktGruppe},
      {L"produktaufbauart", &Row::produktAufbauArt, R::Value, &ToAufbauArt},
      {L"gesamtdicke", &Row::gesamtDicke},
      {L"produktaufbau", &Row::produktAufbau},
      {L"sortkennung", &Row::sortKennung},
      {L"lieferzeit", &Row::lieferzeit},
      K::SubItemOf<&Row::eigenschaften>(L"eigenschaften", &EigenschaftenShape),
      K::SubItemOf<&Row::techWerte>(L"techwerte", &TechWerteShape),
      // A short export (the lists) ends here: no component ids, no build-up, no archive.
      {.key = L"id_drucktextaufbau", .field = &Row::idDruckTextaufbau, .shortExportEndsHere = true},
      {L"id_abstandshalter", &Row::idAbstandshalter},
      {L"id_sekundaerdichtung", &Row::idSekundaerDichtung},
      {L"id_stufenverbund", &Row::idStufenVerbund},
      {L"id_randeinfaerbung", &Row::idRandeinfaerbung},
      {L"id_kantenbearbeitung", &Row::idKantenbearbeitung},
      {L"id_rabattgruppe", &Row::idRabattgruppe},
      {L"bestellcode", &Row::bestellcode},
      {L"id_folgeprodukt", &Row::idFolgeProdukt},
      {L"preisaufanfrage", &Row::preisAufAnfrage, R::Flag},
      {L"pruefdokument", &Row::pruefDokument},
      {L"bearbeitung_gesperrt", &Row::bearbeitungGesperrt, R::Flag},
      {.key = L"bmodusglas",
       .rule = R::Own,
       .ownType = AT_Bool,
       .writeOwn = &WriteModusGlas,
       .readOwn = &ReadModusGlas},
      {.key = L"bmodusfuellung",
       .rule = R::Own,
       .ownType = AT_Bool,
       .writeOwn = &WriteModusFuellung,
       .readOwn = &ReadModusFuellung},
      {L"bmodusglasleiste", &Row::bModusGlasLeiste, R::Flag},
      {L"bmodusglasdichtung", &Row::bModusGlasDichtung, R::Flag},
      {L"id_preisgruppe", &Row::idPreisgruppe},
      K::SubItemOf<&Row::elemente>(L"glasproduktelemente", &ElementeShape),
      {L"id_grundpreisermittlung", &Row::idGrundPreisErmittlung},
      {L"id_grundpreisermittlung_am", &Row::idGrundPreisErmittlungAM},
      {L"id_produktvorlage", &Row::idProduktVorlage},
      {L"sandwich_auswertungsart", &Row::sandwichAuswertungsArt, R::Value, &ToAuswertungsArt},
      {L"sandwich_postextart", &Row::sandwichPosTextArt, R::Value, &ToPosTextArt},
      {L"archiv", &Row::archiv, R::Archiv},
  };
  // The last three entries are member pointers into the row. Through them code that is written for
  // any row type can reach the short name, the supplier and the class name without knowing this
  // struct.
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GlasProdukt",
      .tableName = L"GLAS_GLASPRODUKT",
      .prefix = L"GGP",
      .tableVersion = 10,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 5,
      .needClassName = true,
      .exchangeVersion = 4,
      .keys = keys,
      .invalidReadMessage = L"GlasProdukt-ExchangeClass invalid!",
      .sourceName = "VGlasBoGlasProdukt",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
      .classNameColumn = &Row::className,
  };
  return description;
}

// The sum can be split again because the kinds are 1 or 2 and 0 or 10, which gives the four
// different values 1, 2, 11 and 12. The inputs are not checked here: 3 and 10 would give 13, which
// UnpackSandwich turns into 1 and 10.
X_Int32 V_GlasBO_GlasProdukt::PackSandwich(const X_Int32& auswertungsArt, const X_Int32& posTextArt) {
  if (auswertungsArt.IsNull() || posTextArt.IsNull()) return X_Int32();
  return X_Int32(auswertungsArt.ToInt32() + posTextArt.ToInt32());
}

// Every branch sets both outputs, so what the caller's variables held before does not matter.
void V_GlasBO_GlasProdukt::UnpackSandwich(std::int32_t stored, std::int32_t& auswertungsArt, std::int32_t& posTextArt) {
  switch (stored) {
    case 1:
      auswertungsArt = 1;
      posTextArt = 0;
      break;
    case 2:
      auswertungsArt = 2;
      posTextArt = 0;
      break;
    case 12:
      auswertungsArt = 2;
      posTextArt = 10;
      break;
    // 11, the regular sum of 1 and 10, has no case of its own and is handled here, together with 0
    // from a null column and unknown values.
    default:
      auswertungsArt = 1;
      posTextArt = 10;
      break;
  }
}

// ---------------------------------------------------------------------------------------------------
// Data object and probe

std::unique_ptr<V_GlasProdukt> V_GlasBO_GlasProdukt::MakeDataObject() const {
  // The class name decides which product class is made, and with it which of the kind-specific
  // blocks further down apply. The null check has to come before the first setter.
  std::unique_ptr<V_GlasProdukt> data = V_GlasProduktListe::CreateItemByClassName(m_row.className.ToKString());
  if (!data) return nullptr;
  const Row& r = m_row;
  data->SetKid(m_kid.ToKid());
  data->SetIDLieferant(r.idLieferant.ToKid());
  data->SetKurzBez(r.kurzBez.ToKString());
  data->SetLangBez(r.langBez.ToKString());
  data->SetBezeichnungT(r.bezeichnungT.ToKString());
  // The flags of this object follow one rule: 0 is no and any other number yes. A null field
  // counts as 0 and so as no.
  data->SetAktiv(r.aktiv.ToInt32() != 0);
  data->SetIDProduktGruppe(r.idProduktGruppe.ToKid());
  // The row keeps the number as stored; the data object gets a valid enum value, with unknown
  // numbers turned into the single-pane kind.
  const AT_ProduktAufbauArtDef art = V_GlasBO_GlasProduktUebersicht::ToProduktAufbauArt(r.produktAufbauArt.ToInt32());
  data->SetProduktAufbauArt(art);
  data->SetIDDruckTextaufbau(r.idDruckTextaufbau.ToKid());
  data->SetIDAbstandshalter(r.idAbstandshalter.ToKid());
  data->SetIDSekundaerDichtung(r.idSekundaerDichtung.ToKid());
  data->SetIDStufenVerbund(r.idStufenVerbund.ToKid());
  data->SetIDRandeinfaerbung(r.idRandeinfaerbung.ToKid());
  data->SetIDKantenbearbeitung(r.idKantenbearbeitung.ToKid());
  data->SetIDRabattgruppe(r.idRabattgruppe.ToKid());
  data->SetBestellcode(r.bestellcode.ToKString());
  data->SetLieferzeit(r.lieferzeit.ToInt32());
  data->SetIDFolgeProdukt(r.idFolgeProdukt.ToKid());
  data->SetPreisAufAnfrage(r.preisAufAnfrage.ToInt32() != 0);
  data->SetPruefDokument(r.pruefDokument.ToKString());
  data->SetBearbeitungGesperrt(r.bearbeitungGesperrt.ToInt32() != 0);
  // The single mode is split into two flags that are never both set: 2 gives filling, 5 gives
  // glass, and 0 gives neither.
  const std::int32_t modus = r.bModusGlas.ToInt32();
  data->SetBModusGlas(modus != 0 && modus != 2);
  data->SetBModusFuellung(modus == 2);
  data->SetBModusGlasLeiste(r.bModusGlasLeiste.ToInt32() != 0);
  data->SetBModusGlasDichtung(r.bModusGlasDichtung.ToInt32() != 0);
  data->SetGesamtDicke(r.gesamtDicke.ToDouble());
  data->SetProduktAufbau(r.produktAufbau.ToKString());
  data->SetSortKennung(r.sortKennung.ToKString());
  data->SetIDPreisgruppe(r.idPreisgruppe.ToKid());

  CopyEigenschaftenUndWerte(r.eigenschaften, r.techWerte, data->GetEigenschaften(), data->GetTechnischeWerte());

  // Position p into pane p/2 + 1 or cavity p/2 + 1; an element of the other kind copies nothing.
  for (int p = 0; p < kPositionen && p < r.elemente.GetCount(); ++p) {
    // Position 0 goes to pane 1, position 1 to cavity 1, position 2 to pane 2 and position 6 to
    // pane 4. A two-pane build-up has three elements, so the loop ends after position 2 and the
    // later panes and cavities stay as the new object made them.
    if (p % 2 == 0) {
      data->GetScheibe(p / 2 + 1)->CopyData(r.elemente.GetScheibeAt(p));
    } else {
      data->GetSZR(p / 2 + 1)->CopyData(r.elemente.GetSZRAt(p));
    }
  }

  // The kind is asked first and the cast then checks the actual type; if the two do not agree, the
  // cast gives null and the extra ids are left out. The same pattern serves the variant and the
  // sandwich product.
  if (data->IsVorlage()) {
    if (auto* vorlage = dynamic_cast<V_GlasProduktVorlage*>(data.get())) {
      vorlage->SetIDGrundPreisErmittlung(r.idGrundPreisErmittlung.ToKid());
      vorlage->SetIDGrundPreisErmittlung_AM(r.idGrundPreisErmittlungAM.ToKid());
    }
  }
  if (data->IsVariante()) {
    if (auto* variante = dynamic_cast<V_GlasProduktVariante*>(data.get())) {
      variante->SetIDProduktVorlage(r.idProduktVorlage.ToKid());
    }
  }
  if (data->IsSandwich()) {
    if (auto* sandwich = dynamic_cast<V_SandwichProdukt*>(data.get())) {
      // Null fields, as SetEmpty leaves them, give 1 and 0 here. The rule is the same as in
      // ToAuswertungsArt and ToPosTextArt.
      sandwich->SetSandwichAuswertungsArt(r.sandwichAuswertungsArt.ToInt32() == 2 ? 2 : 1);
      sandwich->SetSandwichPosTextArt(r.sandwichPosTextArt.ToInt32() == 10 ? 10 : 0);
      sandwich->SetIDGrundPreisErmittlung(r.idGrundPreisErmittlung.ToKid());
      sandwich->SetIDGrundPreisErmittlung_AM(r.idGrundPreisErmittlungAM.ToKid());
    }
  }
  // Comes after all the setters: done earlier, a value restored from the archive could be
  // overwritten by one of them.
  data->SetDataFromArchive(r.archiv.ToArchive());
  return data;
}

void V_GlasBO_GlasProdukt::FillForUniquenessCheck(const V_GlasProdukt* product) {
  if (product == nullptr) return;
  // Has to run before the assignments, or it would wipe them. The class name it keeps is the one
  // this object already had; none is taken from the product.
  SetEmpty();
  m_row.idLieferant = product->GetIDLieferant();
  m_row.aktiv = product->IsAktiv() ? 1 : 0;
  // Stored as the product reports it, without the mapping that MakeDataObject applies.
  m_row.produktAufbauArt = static_cast<std::int32_t>(product->GetProduktAufbauArt());
  m_row.idAbstandshalter = product->GetIDAbstandshalter();
  m_row.idSekundaerDichtung = product->GetIDSekundaerDichtung();

  // The build-up that the kind asks for, the kind asked again before each step.
  V_GlasProduktElementListe& elemente = m_row.elemente;
  // Position alone decides between pane and cavity, so the steps below rely on starting from an
  // empty list.
  elemente.RemoveAll();
  // Adds a blank pane, which the list owns, and copies the product's pane into it. The number
  // counts from 1, as in the product.
  auto addPane = [&](int nummer) { elemente.AddScheibe(V_ID(), 0.0, false)->CopyData(product->GetScheibe(nummer)); };
  auto addCavity = [&](int nummer) { elemente.AddSZR(V_ID(), 0.0)->CopyData(product->GetSZR(nummer)); };
  // The steps build on each other: kind 3 adds pane 1, then cavity 1 and pane 2, then cavity 2 and
  // pane 3, five elements at positions 0 to 4. A cavity goes in before its pane to keep the
  // alternating order that WriteAufbau expects.
  if (product->GetProduktAufbauArt() >= 1) addPane(1);
  if (product->GetProduktAufbauArt() >= 2) {
    addCavity(1);
    addPane(2);
  }
  if (product->GetProduktAufbauArt() >= 3) {
    addCavity(2);
    addPane(3);
  }
  if (product->GetProduktAufbauArt() == 4) {
    addCavity(3);
    addPane(4);
  }
}
