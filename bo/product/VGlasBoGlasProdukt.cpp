#include "bo/product/VGlasBoGlasProdukt.h"

#include "bo/core/VGlasBoTransfer.h"
#include "bo/product/VGlasBoGlasProduktUebersicht.h"

template class V_GlasBoStorable<V_GlasBO_GlasProdukt, V_GlasBO_GlasProduktRow, V_GlasProdukt>;
template class V_GlasBoListe<V_GlasBO_GlasProdukt>;

V_GlasBO_GlasProdukt::~V_GlasBO_GlasProdukt() = default;
V_GlasBO_GlasProduktListe::~V_GlasBO_GlasProduktListe() = default;

namespace {

using Row = V_GlasBO_GlasProduktRow;

constexpr int kSortNumber = 5;
constexpr int kExchangeVersion = 4;
constexpr wchar_t kInvalidItem[] = L"GlasProdukt-ExchangeClass invalid!";

// Columns 32 to 72, after the plain ones; all of them allow null.
struct OwnColumn {
  const wchar_t* name;
  AT_DataType type;
};
constexpr OwnColumn kOwnColumns[] = {
    {L"GGP_WAERMESCHUTZ", AT_Int32},
    {L"GGP_SONNENSCHUTZ", AT_Int32},
    {L"GGP_SREINIGEND", AT_Int32},
    {L"GGP_ENTSPIEGELT", AT_Int32},
    {L"GGP_VERSPIEGELT", AT_Int32},
    {L"GGP_SCHALLSCHUTZ", AT_Int32},
    {L"GGP_DURCHWURFHEMMEND", AT_Int32},
    {L"GGP_DURCHBRUCHHEMMEND", AT_Int32},
    {L"GGP_UEBERKOPFAUSSTATTUNG", AT_Int32},
    {L"GGP_STUFENGLASZULASSUNG", AT_Int32},
    {L"GGP_TECH_UG_WERT", AT_Double},
    {L"GGP_TECH_G_WERT", AT_Double},
    {L"GGP_TECH_TL_WERT", AT_Double},
    {L"GGP_TECH_RL_WERT", AT_Double},
    {L"GGP_TECH_RA_WERT", AT_Double},
    {L"GGP_TECH_SC_WERT", AT_Double},
    {L"GGP_TECH_RW_WERT", AT_Double},
    {L"GGP_WIDERSTANDSKLASSE", AT_Int32},
    {L"GGP_SCHEIBE1_ID", AT_Kid},
    {L"GGP_SCHEIBE1_DICKE", AT_Double},
    {L"GGP_SCHEIBE1_GEDREHT", AT_Int32},
    {L"GGP_SZR1_ID", AT_Kid},
    {L"GGP_SZR1_DICKE", AT_Double},
    {L"GGP_SCHEIBE2_ID", AT_Kid},
    {L"GGP_SCHEIBE2_DICKE", AT_Double},
    {L"GGP_SCHEIBE2_GEDREHT", AT_Int32},
    {L"GGP_SZR2_ID", AT_Kid},
    {L"GGP_SZR2_DICKE", AT_Double},
    {L"GGP_SCHEIBE3_ID", AT_Kid},
    {L"GGP_SCHEIBE3_DICKE", AT_Double},
    {L"GGP_SCHEIBE3_GEDREHT", AT_Int32},
    {L"GGP_SZR3_ID", AT_Kid},
    {L"GGP_SZR3_DICKE", AT_Double},
    {L"GGP_SCHEIBE4_ID", AT_Kid},
    {L"GGP_SCHEIBE4_DICKE", AT_Double},
    {L"GGP_SCHEIBE4_GEDREHT", AT_Int32},
    {L"GGP_IDGRUNDPREISERMITTLUNG", AT_Kid},
    {L"GGP_IDGRUNDPREISERMITTLUNG_AM", AT_Kid},
    {L"GGP_IDPRODUKTVORLAGE", AT_Kid},
    {L"GGP_SANDWICH_AUSWERTUNGSART", AT_Int32},
    {L"GGP_BLOB", AT_Blob},
};

// The build-up's seven positions in the row: pane, cavity, pane, cavity, pane, cavity, pane.
constexpr int kPositionen = V_GlasProduktElementListe::kMaxElemente;

// The container's next value as a fresh nullable (null when the container has none left).
template <class X>
X Next(V_DataContainer& container) {
  X value;
  container.Get(value);
  return value;
}

std::int32_t ToAufbauArt(std::int32_t art) { return V_GlasBO_GlasProduktUebersicht::ToProduktAufbauArt(art); }

// The exchange writer's helpers: one value of the field's own type, or a Bool from a yes/no field.
void Put(V_ExchangeItemClass& item, const wchar_t* key, const X_DataType& field) {
  item.AddItem(V_GlasBoTransfer::NewValue(key, field, V_GlasBoKeyRule::Value));
}
void PutFlag(V_ExchangeItemClass& item, const wchar_t* key, const X_Int32& field) {
  item.AddItem(V_GlasBoTransfer::NewValue(key, field, V_GlasBoKeyRule::Flag));
}

// The reader walks the keys twice in the same steps: first it only checks that every present value has
// its field's type (reporting each that has not), then, when all have, it reads them.
class ItemReader {
 public:
  ItemReader(const V_ExchangeItemClass& item, const char* sourceName) : m_item(item), m_sourceName(sourceName) {}

  bool Readable() const { return m_readable; }
  bool Reading() const { return m_reading; }
  void StartReading() { m_reading = true; }

  // While reading: the present, non-null value of the key. While checking: null, after the check.
  const V_ExchangeValue* Value(const wchar_t* key, AT_DataType type) {
    if (!m_reading) {
      m_readable = V_GlasBoTransfer::CheckValueType(m_item, key, type, m_sourceName) && m_readable;
      return nullptr;
    }
    const V_ExchangeValue* value = m_item.GetItemValue(key);
    return value != nullptr && !value->IsNull() ? value : nullptr;
  }
  // While reading: the sub-item of the key, or null. While checking: null, after the check of the key
  // and of the sub-item's values against the shape its data object reads.
  const V_ExchangeItemClass* SubItem(const wchar_t* key, const V_ExchangeItemClass& shape) {
    if (!m_reading) {
      m_readable = V_GlasBoTransfer::CheckSubItem(m_item, key, m_sourceName) && m_readable;
      if (const V_ExchangeItemClass* sub = m_item.GetItemClass(key)) {
        m_readable = V_GlasBoTransfer::CheckLike(*sub, shape, m_sourceName) && m_readable;
      }
      return nullptr;
    }
    return m_item.GetItemClass(key);
  }
  void Take(const wchar_t* key, X_DataType& field) {
    if (const V_ExchangeValue* value = Value(key, field.GetDataType())) {
      V_GlasBoTransfer::ReadValue(field, *value, V_GlasBoKeyRule::Value, nullptr);
    }
  }
  void TakeFlag(const wchar_t* key, X_Int32& field) {
    if (const V_ExchangeValue* value = Value(key, AT_Bool)) {
      V_GlasBoTransfer::ReadValue(field, *value, V_GlasBoKeyRule::Flag, nullptr);
    }
  }

 private:
  const V_ExchangeItemClass& m_item;
  const char* m_sourceName;
  bool m_readable = true;
  bool m_reading = false;
};

// What the data object of a sub-item writes (and so reads): for a default object, and for the
// elements one pane and one cavity.
template <class Part>
V_ExchangeItemClass ShapeOf(const Part& part) {
  V_ExchangeItemClass shape(L"shape");
  part.ToExchangeItem(&shape, nullptr);
  return shape;
}
const V_ExchangeItemClass& EigenschaftenShape() {
  static const V_ExchangeItemClass shape = ShapeOf(V_GlasProduktEigenschaften());
  return shape;
}
const V_ExchangeItemClass& TechWerteShape() {
  static const V_ExchangeItemClass shape = ShapeOf(V_GlasTechnischeWerte());
  return shape;
}
const V_ExchangeItemClass& ElementeShape() {
  static const V_ExchangeItemClass shape = [] {
    V_GlasProduktElementListe elemente;
    elemente.AddScheibe(V_ID(1), 4.0, false);
    elemente.AddSZR(V_ID(2), 16.0);
    return ShapeOf(elemente);
  }();
  return shape;
}

// The keys of the exchange format in writing order, checked or read by the reader.
void ReadKeys(ItemReader& in, V_GlasBO_GlasProduktRow& r, X_Id& kid, V_ExchangeContainerInfo* info) {
  in.Take(L"kid", kid);
  in.Take(L"classname", r.className);
  in.Take(L"id_lieferant", r.idLieferant);
  in.Take(L"kurzbez", r.kurzBez);
  in.Take(L"langbez", r.langBez);
  in.Take(L"bezeichnungt", r.bezeichnungT);
  in.TakeFlag(L"aktiv", r.aktiv);
  in.Take(L"id_produktgruppe", r.idProduktGruppe);
  if (const V_ExchangeValue* art = in.Value(L"produktaufbauart", AT_Int32)) {
    V_GlasBoTransfer::ReadValue(r.produktAufbauArt, *art, V_GlasBoKeyRule::Value, &ToAufbauArt);
  }
  in.Take(L"id_drucktextaufbau", r.idDruckTextaufbau);
  in.Take(L"id_abstandshalter", r.idAbstandshalter);
  in.Take(L"id_sekundaerdichtung", r.idSekundaerDichtung);
  in.Take(L"id_stufenverbund", r.idStufenVerbund);
  in.Take(L"id_randeinfaerbung", r.idRandeinfaerbung);
  in.Take(L"id_kantenbearbeitung", r.idKantenbearbeitung);
  in.Take(L"id_rabattgruppe", r.idRabattgruppe);
  in.Take(L"bestellcode", r.bestellcode);
  in.Take(L"lieferzeit", r.lieferzeit);
  in.Take(L"id_folgeprodukt", r.idFolgeProdukt);
  in.TakeFlag(L"preisaufanfrage", r.preisAufAnfrage);
  in.Take(L"pruefdokument", r.pruefDokument);
  in.TakeFlag(L"bearbeitung_gesperrt", r.bearbeitungGesperrt);
  // Glass first (1 or 0), then a yes for filling makes it 2; a no for filling changes nothing.
  if (const V_ExchangeValue* glas = in.Value(L"bmodusglas", AT_Bool)) r.bModusGlas = glas->GetBoolValue() ? 1 : 0;
  if (const V_ExchangeValue* fuellung = in.Value(L"bmodusfuellung", AT_Bool);
      fuellung != nullptr && fuellung->GetBoolValue()) {
    r.bModusGlas = 2;
  }
  in.TakeFlag(L"bmodusglasleiste", r.bModusGlasLeiste);
  in.TakeFlag(L"bmodusglasdichtung", r.bModusGlasDichtung);
  in.Take(L"gesamtdicke", r.gesamtDicke);
  in.Take(L"produktaufbau", r.produktAufbau);
  in.Take(L"sortkennung", r.sortKennung);
  in.Take(L"id_preisgruppe", r.idPreisgruppe);

  // Sub-items: an absent one empties its part. The answers of the sub-readers are not looked at.
  if (const V_ExchangeItemClass* sub = in.SubItem(L"eigenschaften", EigenschaftenShape())) {
    r.eigenschaften.FromExchangeItem(sub, info);
  } else if (in.Reading()) {
    r.eigenschaften.SetEmpty();
  }
  if (const V_ExchangeItemClass* sub = in.SubItem(L"techwerte", TechWerteShape())) {
    r.techWerte.FromExchangeItem(sub, info);
  } else if (in.Reading()) {
    r.techWerte.SetEmpty();
  }
  if (const V_ExchangeItemClass* sub = in.SubItem(L"glasproduktelemente", ElementeShape())) {
    r.elemente.FromExchangeItem(sub, info);
  } else if (in.Reading()) {
    r.elemente.RemoveAll();
  }

  in.Take(L"id_grundpreisermittlung", r.idGrundPreisErmittlung);
  in.Take(L"id_grundpreisermittlung_am", r.idGrundPreisErmittlungAM);
  in.Take(L"id_produktvorlage", r.idProduktVorlage);
  if (const V_ExchangeValue* art = in.Value(L"sandwich_auswertungsart", AT_Int32)) {
    r.sandwichAuswertungsArt = art->GetInt32Value() == 2 ? 2 : 1;
  }
  if (const V_ExchangeValue* art = in.Value(L"sandwich_postextart", AT_Int32)) {
    r.sandwichPosTextArt = art->GetInt32Value() == 10 ? 10 : 0;
  }
  in.Take(L"archiv", r.archiv);
}

}  // namespace

const V_GlasBoDescription<V_GlasBO_GlasProduktRow>& V_GlasBO_GlasProdukt::Description() {
  using C = V_GlasBoColumn<Row>;
  // Columns 4 to 31; the others are this class's own transfer.
  static const C columns[] = {
      C{L"GGP_CLASSNAME", &Row::className, 20}.KeptBySetEmpty(),
      C{L"GGP_IDLIEFERANT", &Row::idLieferant},
      C{L"GGP_KURZBEZ", &Row::kurzBez, 20}.SortMark(),
      C{L"GGP_LANGBEZ", &Row::langBez, 100},
      C{L"GGP_BEZEICHNUNGT", &Row::bezeichnungT, 100}.Nullable(),
      C{L"GGP_AKTIV", &Row::aktiv},
      C{L"GGP_IDPRODUKTGRUPPE", &Row::idProduktGruppe}.Nullable(),
      C{L"GGP_PRODUKTAUFBAUART", &Row::produktAufbauArt},
      C{L"GGP_IDDRUCKTEXTAUFBAU", &Row::idDruckTextaufbau}.Nullable(),
      C{L"GGP_IDABSTANDSHALTER", &Row::idAbstandshalter}.Nullable(),
      C{L"GGP_IDSEKUNDAERDICHTUNG", &Row::idSekundaerDichtung}.Nullable(),
      C{L"GGP_IDSTUFENVERBUND", &Row::idStufenVerbund}.Nullable(),
      C{L"GGP_IDRANDEINFAERBUNG", &Row::idRandeinfaerbung}.Nullable(),
      C{L"GGP_IDKANTENBEARBEITUNG", &Row::idKantenbearbeitung}.Nullable(),
      C{L"GGP_IDRABATTGRUPPE", &Row::idRabattgruppe}.Nullable(),
      C{L"GGP_BESTELLCODE", &Row::bestellcode, 20},
      C{L"GGP_LIEFERZEIT", &Row::lieferzeit},
      C{L"GGP_IDFOLGEPRODUKT", &Row::idFolgeProdukt}.Nullable(),
      C{L"GGP_ISTPREISAUFANFRAGE", &Row::preisAufAnfrage},
      C{L"GGP_PRUEFDOKUMENT", &Row::pruefDokument, 250},
      C{L"GGP_ISTBEARBEITUNGGESPERRT", &Row::bearbeitungGesperrt},
      C{L"GGP_BMODUSGLAS", &Row::bModusGlas},
      C{L"GGP_BMODUSGLASLEISTE", &Row::bModusGlasLeiste},
      C{L"GGP_BMODUSGLASDICHTUNG", &Row::bModusGlasDichtung},
      C{L"GGP_GESAMTDICKE", &Row::gesamtDicke},
      C{L"GGP_PRODUKTAUFBAU", &Row::produktAufbau, 50}.Nullable(),
      C{L"GGP_SORTKENNUNG", &Row::sortKennung, 12},
      C{L"GGP_IDPREISGRUPPE", &Row::idPreisgruppe}.Nullable(),
  };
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
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GlasProdukt",
      .tableName = L"GLAS_GLASPRODUKT",
      .prefix = L"GGP",
      .tableVersion = 10,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = kSortNumber,
      .needClassName = true,
      .onSetEmpty = &EmptyOwnPart,
      // The exchange transfer is this class's own (the glass mode travels as two flags, the short
      // export ends in the middle); the description names only its version and message.
      .exchangeVersion = kExchangeVersion,
      .invalidReadMessage = kInvalidItem,
      .sourceName = "VGlasBoGlasProdukt",
      .kurzBez = &Row::kurzBez,
      .idLieferant = &Row::idLieferant,
      .classNameColumn = &Row::className,
  };
  return description;
}

// ---------------------------------------------------------------------------------------------------
// Definition

V_DataContainerDef* V_GlasBO_GlasProdukt::CreateStaticDataContainerDef() {
  const auto& d = Description();
  V_DataContainerDef* def = V_GlasBoTransfer::NewDefinition(d.tableName, d.prefix, d.tableVersion);
  for (const auto& column : d.columns) {
    V_GlasBoTransfer::AddColumn(*def, column.name, column.field.Type(), column.width, column.allowsNull);
  }
  for (const auto& column : kOwnColumns) V_GlasBoTransfer::AddColumn(*def, column.name, column.type, 0, true);
  for (const auto& index : d.indexes) V_GlasBoTransfer::AddIndex(*def, index);
  return def;
}

V_DataContainerDef* V_GlasBO_GlasProdukt::GetStaticDataContainerDef() {
  return V_GlasBoTransfer::CachedDefinition(Description().tableName, &CreateStaticDataContainerDef);
}

// ---------------------------------------------------------------------------------------------------
// Row transfer

void V_GlasBO_GlasProdukt::EmptyOwnPart(V_GlasBO_GlasProduktRow& row) {
  row.archiv.SetNull(true);
  row.eigenschaften.SetEmpty();
  row.techWerte.SetEmpty();
  row.elemente.RemoveAll();
  row.idGrundPreisErmittlung.SetNull(true);
  row.idGrundPreisErmittlungAM.SetNull(true);
  row.idProduktVorlage.SetNull(true);
  row.sandwichAuswertungsArt.SetNull(true);
  row.sandwichPosTextArt.SetNull(true);
}

X_Int32 V_GlasBO_GlasProdukt::PackSandwich(const X_Int32& auswertungsArt, const X_Int32& posTextArt) {
  if (auswertungsArt.IsNull() || posTextArt.IsNull()) return X_Int32();
  return X_Int32(auswertungsArt.ToInt32() + posTextArt.ToInt32());
}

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
    default:
      auswertungsArt = 1;
      posTextArt = 10;
      break;
  }
}

void V_GlasBO_GlasProdukt::ToDataContainer(V_DataContainer* container) const {
  if (container == nullptr) return;
  // Table name, the storable columns and columns 4 to 31, the short name with the sort context.
  V_GlasBoStorable::ToDataContainer(container);

  // Columns 32 to 49.
  V_GlasBO_GlasProduktUebersicht::AddEigenschaftenUndWerte(*container, m_row.eigenschaften, m_row.techWerte);

  // The build-up, position by position; a missing element, or one of the other kind, gives nulls.
  for (int p = 0; p < kPositionen; ++p) {
    if (p % 2 == 0) {
      const V_GlasProduktScheibe* pane = m_row.elemente.GetScheibeAt(p);
      container->Add(pane != nullptr ? X_Id(pane->GetIDGlas()) : X_Id());
      container->Add(pane != nullptr ? X_Double(pane->GetDicke()) : X_Double());
      container->Add(pane != nullptr ? X_Bool(pane->IsGedreht()) : X_Bool());  // an int column holding 0 or 1
    } else {
      const V_GlasProduktSZR* cavity = m_row.elemente.GetSZRAt(p);
      container->Add(cavity != nullptr ? X_Id(cavity->GetIDGasFuellung()) : X_Id());
      container->Add(cavity != nullptr ? X_Double(cavity->GetDicke()) : X_Double());
    }
  }

  container->Add(m_row.idGrundPreisErmittlung);
  container->Add(m_row.idGrundPreisErmittlungAM);
  container->Add(m_row.idProduktVorlage);
  container->Add(PackSandwich(m_row.sandwichAuswertungsArt, m_row.sandwichPosTextArt));
  container->Add(m_row.archiv);
}

void V_GlasBO_GlasProdukt::FromDataContainer(V_DataContainer* container) {
  if (!CheckDataCont(container)) return;
  // The storable columns and columns 4 to 31; drops the data object.
  V_GlasBoStorable::FromDataContainer(container);

  // Columns 32 to 49; a property column that is null or 0 reads as no.
  V_GlasBO_GlasProduktUebersicht::GetEigenschaftenUndWerte(*container, m_row.eigenschaften, m_row.techWerte);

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
  for (int n = 0; n < 4; ++n) {
    panes[n].id = Next<X_Id>(*container);
    panes[n].dicke = Next<X_Double>(*container);
    panes[n].gedreht = Next<X_Bool>(*container);
    if (n < 3) {
      cavities[n].id = Next<X_Id>(*container);
      cavities[n].dicke = Next<X_Double>(*container);
    }
  }
  // Rebuilt up to the first missing piece: no pane 1, no build-up; no cavity n, nothing after pane n.
  // The pane after a cavity is taken whatever its id column holds.
  V_GlasProduktElementListe& elemente = m_row.elemente;
  elemente.RemoveAll();
  if (!panes[0].id.IsNull()) {
    elemente.AddScheibe(panes[0].id.ToKid(), panes[0].dicke.ToDouble(), panes[0].gedreht.ToBool());
    for (int n = 0; n < 3 && !cavities[n].id.IsNull(); ++n) {
      elemente.AddSZR(cavities[n].id.ToKid(), cavities[n].dicke.ToDouble());
      elemente.AddScheibe(panes[n + 1].id.ToKid(), panes[n + 1].dicke.ToDouble(), panes[n + 1].gedreht.ToBool());
    }
  }

  m_row.idGrundPreisErmittlung = Next<X_Id>(*container);
  m_row.idGrundPreisErmittlungAM = Next<X_Id>(*container);
  m_row.idProduktVorlage = Next<X_Id>(*container);
  std::int32_t auswertungsArt = 1;
  std::int32_t posTextArt = 10;
  UnpackSandwich(Next<X_Int32>(*container).ToInt32(), auswertungsArt, posTextArt);
  m_row.sandwichAuswertungsArt = auswertungsArt;
  m_row.sandwichPosTextArt = posTextArt;
  m_row.archiv = Next<X_Blob>(*container);
}

// ---------------------------------------------------------------------------------------------------
// Exchange transfer

bool V_GlasBO_GlasProdukt::ToExchangeItem(V_ExchangeItem* item, V_ExchangeContainerInfo* info) const {
  V_ExchangeItemClass* out = item != nullptr ? item->GetExchangeItemClass() : nullptr;
  if (out == nullptr) {
    V_GlasBoTransfer::Report(kInvalidItem);
    return false;
  }
  const Row& r = m_row;
  out->AddVersionEntry(kExchangeVersion);
  Put(*out, L"kid", m_kid);
  Put(*out, L"classname", r.className);
  Put(*out, L"id_lieferant", r.idLieferant);
  Put(*out, L"kurzbez", r.kurzBez);
  Put(*out, L"langbez", r.langBez);
  Put(*out, L"bezeichnungt", r.bezeichnungT);
  PutFlag(*out, L"aktiv", r.aktiv);
  Put(*out, L"id_produktgruppe", r.idProduktGruppe);
  Put(*out, L"produktaufbauart", r.produktAufbauArt);
  Put(*out, L"gesamtdicke", r.gesamtDicke);
  Put(*out, L"produktaufbau", r.produktAufbau);
  Put(*out, L"sortkennung", r.sortKennung);
  Put(*out, L"lieferzeit", r.lieferzeit);
  auto* eigenschaften = new V_ExchangeItemClass(L"eigenschaften");
  r.eigenschaften.ToExchangeItem(eigenschaften, info);
  out->AddItem(eigenschaften);
  auto* techWerte = new V_ExchangeItemClass(L"techwerte");
  r.techWerte.ToExchangeItem(techWerte, info);
  out->AddItem(techWerte);
  // A short export (the lists) ends here: no component ids, no build-up, no archive.
  if (V_GlasBoTransfer::IsShortExport(info)) return true;

  Put(*out, L"id_drucktextaufbau", r.idDruckTextaufbau);
  Put(*out, L"id_abstandshalter", r.idAbstandshalter);
  Put(*out, L"id_sekundaerdichtung", r.idSekundaerDichtung);
  Put(*out, L"id_stufenverbund", r.idStufenVerbund);
  Put(*out, L"id_randeinfaerbung", r.idRandeinfaerbung);
  Put(*out, L"id_kantenbearbeitung", r.idKantenbearbeitung);
  Put(*out, L"id_rabattgruppe", r.idRabattgruppe);
  Put(*out, L"bestellcode", r.bestellcode);
  Put(*out, L"id_folgeprodukt", r.idFolgeProdukt);
  PutFlag(*out, L"preisaufanfrage", r.preisAufAnfrage);
  Put(*out, L"pruefdokument", r.pruefDokument);
  PutFlag(*out, L"bearbeitung_gesperrt", r.bearbeitungGesperrt);
  // The glass mode as two flags: 2 is filling, 0 (or null) neither, any other value glass.
  const std::int32_t modus = r.bModusGlas.ToInt32();
  out->AddItem(new V_ExchangeValue(L"bmodusglas", X_Bool(modus != 0 && modus != 2)));
  out->AddItem(new V_ExchangeValue(L"bmodusfuellung", X_Bool(modus == 2)));
  PutFlag(*out, L"bmodusglasleiste", r.bModusGlasLeiste);
  PutFlag(*out, L"bmodusglasdichtung", r.bModusGlasDichtung);
  Put(*out, L"id_preisgruppe", r.idPreisgruppe);
  auto* elemente = new V_ExchangeItemClass(L"glasproduktelemente");
  r.elemente.ToExchangeItem(elemente, info);
  out->AddItem(elemente);
  Put(*out, L"id_grundpreisermittlung", r.idGrundPreisErmittlung);
  Put(*out, L"id_grundpreisermittlung_am", r.idGrundPreisErmittlungAM);
  Put(*out, L"id_produktvorlage", r.idProduktVorlage);
  Put(*out, L"sandwich_auswertungsart", r.sandwichAuswertungsArt);
  Put(*out, L"sandwich_postextart", r.sandwichPosTextArt);
  Put(*out, L"archiv", r.archiv);
  return true;
}

bool V_GlasBO_GlasProdukt::FromExchangeItem(const V_ExchangeItem* item, V_ExchangeContainerInfo* info) {
  const V_ExchangeItemClass* itemClass = item != nullptr ? item->GetExchangeItemClass() : nullptr;
  if (itemClass == nullptr) {
    V_GlasBoTransfer::Report(kInvalidItem);
    return false;
  }
  if (itemClass->CheckVersionRange(1, kExchangeVersion, Description().sourceName, __LINE__) < 1) return false;
  // A value of another type than its field's is refused before anything of the object changes.
  ItemReader reader(*itemClass, Description().sourceName);
  ReadKeys(reader, m_row, m_kid, info);
  if (!reader.Readable()) return false;
  SetEmpty();
  reader.StartReading();
  ReadKeys(reader, m_row, m_kid, info);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Data object and probe

std::unique_ptr<V_GlasProdukt> V_GlasBO_GlasProdukt::MakeDataObject() const {
  std::unique_ptr<V_GlasProdukt> data = V_GlasProduktListe::CreateItemByClassName(m_row.className.ToKString());
  if (!data) return nullptr;
  const Row& r = m_row;
  data->SetKid(m_kid.ToKid());
  data->SetIDLieferant(r.idLieferant.ToKid());
  data->SetKurzBez(r.kurzBez.ToKString());
  data->SetLangBez(r.langBez.ToKString());
  data->SetBezeichnungT(r.bezeichnungT.ToKString());
  data->SetAktiv(r.aktiv.ToInt32() != 0);
  data->SetIDProduktGruppe(r.idProduktGruppe.ToKid());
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
  const std::int32_t modus = r.bModusGlas.ToInt32();
  data->SetBModusGlas(modus != 0 && modus != 2);
  data->SetBModusFuellung(modus == 2);
  data->SetBModusGlasLeiste(r.bModusGlasLeiste.ToInt32() != 0);
  data->SetBModusGlasDichtung(r.bModusGlasDichtung.ToInt32() != 0);
  data->SetGesamtDicke(r.gesamtDicke.ToDouble());
  data->SetProduktAufbau(r.produktAufbau.ToKString());
  data->SetSortKennung(r.sortKennung.ToKString());
  data->SetIDPreisgruppe(r.idPreisgruppe.ToKid());

  V_GlasBO_GlasProduktUebersicht::CopyEigenschaftenUndWerte(r.eigenschaften, r.techWerte, data->GetEigenschaften(),
                                                            data->GetTechnischeWerte());

  // Position p into pane p/2 + 1 or cavity p/2 + 1; an element of the other kind copies nothing.
  for (int p = 0; p < kPositionen && p < r.elemente.GetCount(); ++p) {
    if (p % 2 == 0) {
      data->GetScheibe(p / 2 + 1)->CopyData(r.elemente.GetScheibeAt(p));
    } else {
      data->GetSZR(p / 2 + 1)->CopyData(r.elemente.GetSZRAt(p));
    }
  }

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
      sandwich->SetSandwichAuswertungsArt(r.sandwichAuswertungsArt.ToInt32() == 2 ? 2 : 1);
      sandwich->SetSandwichPosTextArt(r.sandwichPosTextArt.ToInt32() == 10 ? 10 : 0);
      sandwich->SetIDGrundPreisErmittlung(r.idGrundPreisErmittlung.ToKid());
      sandwich->SetIDGrundPreisErmittlung_AM(r.idGrundPreisErmittlungAM.ToKid());
    }
  }
  data->SetDataFromArchive(r.archiv.ToArchive());
  return data;
}

void V_GlasBO_GlasProdukt::FillForUniquenessCheck(const V_GlasProdukt* product) {
  if (product == nullptr) return;
  SetEmpty();
  m_row.idLieferant = product->GetIDLieferant();
  m_row.aktiv = product->IsAktiv() ? 1 : 0;
  m_row.produktAufbauArt = static_cast<std::int32_t>(product->GetProduktAufbauArt());
  m_row.idAbstandshalter = product->GetIDAbstandshalter();
  m_row.idSekundaerDichtung = product->GetIDSekundaerDichtung();

  // The build-up that the kind asks for, the kind asked again before each step.
  V_GlasProduktElementListe& elemente = m_row.elemente;
  elemente.RemoveAll();
  auto addPane = [&](int nummer) { elemente.AddScheibe(V_ID(), 0.0, false)->CopyData(product->GetScheibe(nummer)); };
  auto addCavity = [&](int nummer) { elemente.AddSZR(V_ID(), 0.0)->CopyData(product->GetSZR(nummer)); };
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
