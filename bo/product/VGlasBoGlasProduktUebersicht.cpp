#include "bo/product/VGlasBoGlasProduktUebersicht.h"

#include "bo/core/VGlasBoTransfer.h"

template class V_GlasBoStorable<V_GlasBO_GlasProduktUebersicht, V_GlasBO_GlasProduktUebersichtRow,
                                V_GlasProduktUebersicht>;
template class V_GlasBoListe<V_GlasBO_GlasProduktUebersicht>;

V_GlasBO_GlasProduktUebersicht::~V_GlasBO_GlasProduktUebersicht() = default;
V_GlasBO_GlasProduktUebersichtListe::~V_GlasBO_GlasProduktUebersichtListe() = default;

namespace {

using Row = V_GlasBO_GlasProduktUebersichtRow;

// The columns after the description's, in definition order; all of them allow null.
struct OwnColumn {
  const wchar_t* name;
  AT_DataType type;
};
constexpr OwnColumn kOwnColumns[] = {
    {L"GGP_WAERMESCHUTZ", AT_Int32},         {L"GGP_SONNENSCHUTZ", AT_Int32},
    {L"GGP_SREINIGEND", AT_Int32},           {L"GGP_ENTSPIEGELT", AT_Int32},
    {L"GGP_VERSPIEGELT", AT_Int32},          {L"GGP_SCHALLSCHUTZ", AT_Int32},
    {L"GGP_DURCHWURFHEMMEND", AT_Int32},     {L"GGP_DURCHBRUCHHEMMEND", AT_Int32},
    {L"GGP_UEBERKOPFAUSSTATTUNG", AT_Int32}, {L"GGP_STUFENGLASZULASSUNG", AT_Int32},
    {L"GGP_TECH_UG_WERT", AT_Double},        {L"GGP_TECH_G_WERT", AT_Double},
    {L"GGP_TECH_TL_WERT", AT_Double},        {L"GGP_TECH_RL_WERT", AT_Double},
    {L"GGP_TECH_RA_WERT", AT_Double},        {L"GGP_TECH_SC_WERT", AT_Double},
    {L"GGP_TECH_RW_WERT", AT_Double},        {L"GGP_WIDERSTANDSKLASSE", AT_Int32},
};

// The ten properties in column order, each as its getter and its yes/no setter.
struct Flag {
  X_Int32 (V_GlasProduktEigenschaften::*get)() const;
  void (V_GlasProduktEigenschaften::*set)(bool);
};
using E = V_GlasProduktEigenschaften;
constexpr Flag kFlags[] = {
    {&E::GetDBWaermeschutz, &E::SetDBWaermeschutz},
    {&E::GetDBSonnenschutz, &E::SetDBSonnenschutz},
    {&E::GetDBSelbstreinigend, &E::SetDBSelbstreinigend},
    {&E::GetDBEntspiegelt, &E::SetDBEntspiegelt},
    {&E::GetDBVerspiegelt, &E::SetDBVerspiegelt},
    {&E::GetDBSchallschutz, &E::SetDBSchallschutz},
    {&E::GetDBDurchwurfhemmend, &E::SetDBDurchwurfhemmend},
    {&E::GetDBDurchbruchhemmend, &E::SetDBDurchbruchhemmend},
    {&E::GetDBUeberkopfAusstattung, &E::SetDBUeberkopfAusstattung},
    {&E::GetDBStufenglasZulassung, &E::SetDBStufenglasZulassung},
};

template <class X>
X Next(V_DataContainer& container) {
  X value;
  container.Get(value);
  return value;
}

std::int32_t ToAufbauArt(std::int32_t art) { return V_GlasBO_GlasProduktUebersicht::ToProduktAufbauArt(art); }

void WriteEigenschaften(const Row& row, V_ExchangeItemClass& sub, V_ExchangeContainerInfo* info) {
  row.eigenschaften.ToExchangeItem(&sub, info);
}
void ReadEigenschaften(Row& row, const V_ExchangeItemClass& sub, V_ExchangeContainerInfo* info) {
  row.eigenschaften.FromExchangeItem(&sub, info);
}
void WriteTechWerte(const Row& row, V_ExchangeItemClass& sub, V_ExchangeContainerInfo* info) {
  row.techWerte.ToExchangeItem(&sub, info);
}
void ReadTechWerte(Row& row, const V_ExchangeItemClass& sub, V_ExchangeContainerInfo* info) {
  row.techWerte.FromExchangeItem(&sub, info);
}

// SetEmpty beyond the column rules: an item without a sub-item leaves its part empty.
void EmptyObjects(Row& row) {
  row.eigenschaften.SetEmpty();
  row.techWerte.SetEmpty();
}

// A table or view name as the system's statements write it: blank, "dbo"."NAME", blank.
V_LStringW Quoted(const wchar_t* name) { return V_LStringW(L" \"dbo\".\"") + name + L"\" "; }

}  // namespace

const V_GlasBoDescription<V_GlasBO_GlasProduktUebersichtRow>& V_GlasBO_GlasProduktUebersicht::Description() {
  using C = V_GlasBoColumn<Row>;
  using K = V_GlasBoKey<Row>;
  // Columns 4 to 23 of the definition; the properties and technical values follow (kOwnColumns).
  static const C columns[] = {
      C{L"GGP_CLASSNAME", &Row::className, 20}.KeptBySetEmpty(),
      C{L"GGP_IDLIEFERANT", &Row::idLieferant},
      C{L"GGP_KURZBEZ", &Row::kurzBez, 20}.SortMark(),
      C{L"GGP_LANGBEZ", &Row::langBez, 100},
      C{L"GGP_BEZEICHNUNGT", &Row::bezeichnungT, 100},
      C{L"GUP_KURZBEZ", &Row::standardKurzBez, 20},
      C{L"GUP_LANGBEZ", &Row::standardLangBez, 100},
      C{L"GGP_IDPRODUKTGRUPPE", &Row::idProduktGruppe}.Nullable(),
      C{L"GGP_PRODUKTAUFBAUART", &Row::produktAufbauArt},
      C{L"GGP_LIEFERZEIT", &Row::lieferzeit},
      C{L"GGP_GESAMTDICKE", &Row::gesamtDicke},
      C{L"GGP_PRODUKTAUFBAU", &Row::produktAufbau, 50}.Nullable(),
      C{L"GLI_KURZBEZ", &Row::lieferantKurzBez, 20}.Nullable(),
      C{L"GGP_AKTIV", &Row::aktiv},
      C{L"GGP_IDABSTANDSHALTER", &Row::idAbstandshalter},
      C{L"GGP_SCHEIBE1_ID", &Row::idScheibe1},
      C{L"GGP_SCHEIBE2_ID", &Row::idScheibe2},
      C{L"GGP_SCHEIBE3_ID", &Row::idScheibe3},
      C{L"GGP_SCHEIBE4_ID", &Row::idScheibe4},
      C{L"GGP_SZR1_ID", &Row::idGasFuellung},
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GGP_IDLIEFERANT_ASC", &GetColNameIDLieferant},
      {L"INDEX_GGP_KURZBEZ_ASC", &GetColNameKurzBez},
      {L"INDEX_GGP_LANGBEZ_ASC", &GetColNameLangBez},
      {L"INDEX_GGP_STANDARDKURZBEZ_ASC", &GetColNameStandardKurzBez},
      {L"INDEX_GGP_STANDARDLANGBEZ_ASC", &GetColNameStandardLangBez},
  };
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
      {.key = L"eigenschaften",
       .rule = V_GlasBoKeyRule::SubItem,
       .writeSubItem = &WriteEigenschaften,
       .readSubItem = &ReadEigenschaften},
      {.key = L"techwerte",
       .rule = V_GlasBoKeyRule::SubItem,
       .writeSubItem = &WriteTechWerte,
       .readSubItem = &ReadTechWerte},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_GlasProduktUebersicht",
      .tableName = L"GLAS_GLASPRODUKTUEBERSICHT",
      .prefix = L"GGP",
      .tableVersion = 3,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 5,
      .needClassName = true,
      .keepsDataObjectOnRead = true,
      .onSetEmpty = &EmptyObjects,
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
// Definition and statement

V_DataContainerDef* V_GlasBO_GlasProduktUebersicht::CreateStaticDataContainerDef() {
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
  for (const auto& column : kOwnColumns) V_GlasBoTransfer::AddColumn(*def, column.name, column.type, 0, true);
  for (const auto& index : d.indexes) V_GlasBoTransfer::AddIndex(*def, index);
  return def;
}

V_DataContainerDef* V_GlasBO_GlasProduktUebersicht::GetStaticDataContainerDef() {
  return V_GlasBoTransfer::CachedDefinition(Description().tableName, &CreateStaticDataContainerDef);
}

V_LStringW V_GlasBO_GlasProduktUebersicht::GetCreateViewSqlCommand(int /*dataBaseNumber*/) {
  static const wchar_t* const kSelectItems[] = {
      L"GP.GGP_MODDATE",
      L"GP.GGP_MODUSER",
      L"GP.GGP_CLASSNAME",
      L"GP.GGP_IDLIEFERANT",
      L"GP.GGP_KURZBEZ",
      L"GP.GGP_LANGBEZ",
      L"GP.GGP_BEZEICHNUNGT",
      L"GP.GGP_IDPRODUKTGRUPPE",
      L"GP.GGP_PRODUKTAUFBAUART",
      L"GP.GGP_LIEFERZEIT",
      L"GP.GGP_GESAMTDICKE",
      L"GP.GGP_PRODUKTAUFBAU",
      L"GP.GGP_AKTIV",
      L"GP.GGP_IDABSTANDSHALTER",
      L"GP.GGP_SCHEIBE1_ID",
      L"GP.GGP_SCHEIBE2_ID",
      L"GP.GGP_SCHEIBE3_ID",
      L"GP.GGP_SCHEIBE4_ID",
      L"GP.GGP_SZR1_ID",
      L"GP.GGP_WAERMESCHUTZ",
      L"GP.GGP_SONNENSCHUTZ",
      L"GP.GGP_SREINIGEND",
      L"GP.GGP_ENTSPIEGELT",
      L"GP.GGP_VERSPIEGELT",
      L"GP.GGP_SCHALLSCHUTZ",
      L"GP.GGP_DURCHWURFHEMMEND",
      L"GP.GGP_DURCHBRUCHHEMMEND",
      L"GP.GGP_UEBERKOPFAUSSTATTUNG",
      L"GP.GGP_STUFENGLASZULASSUNG",
      L"GP.GGP_TECH_UG_WERT",
      L"GP.GGP_TECH_G_WERT",
      L"GP.GGP_TECH_TL_WERT",
      L"GP.GGP_TECH_RL_WERT",
      L"GP.GGP_TECH_RA_WERT",
      L"GP.GGP_TECH_SC_WERT",
      L"GP.GGP_TECH_RW_WERT",
      L"GP.GGP_WIDERSTANDSKLASSE",
      L"UP.GUP_KURZBEZ",
      L"UP.GUP_LANGBEZ",
      L"LI.GLI_KURZBEZ",
  };
  V_LStringW sql = L"CREATE VIEW " + Quoted(L"GLAS_GLASPRODUKTUEBERSICHT") + L" ";
  sql += L"AS SELECT GP.GGP_ID AS PRODUKT, ";
  const std::size_t count = std::size(kSelectItems);
  for (std::size_t i = 0; i < count; ++i) {
    sql += kSelectItems[i];
    sql += i + 1 < count ? L", " : L" ";
  }
  sql += L" FROM " + Quoted(L"GLAS_GLASPRODUKT") + L"           GP ";
  sql += L"FULL OUTER JOIN " + Quoted(L"GLAS_GLASUSERPRODUKT") + L"      UP ON GP.GGP_ID = UP.GUP_IDPRODUKTVORLAGE ";
  sql += L"FULL OUTER JOIN " + Quoted(L"GLAS_LIEFERANT") + L"      LI ON GP.GGP_IDLIEFERANT = LI.GLI_ID ";
  return sql;
}

AT_ProduktAufbauArtDef V_GlasBO_GlasProduktUebersicht::ToProduktAufbauArt(const int& art) {
  switch (art) {
    case AT_ProduktAufbauArt_Zweifach:
    case AT_ProduktAufbauArt_Dreifach:
    case AT_ProduktAufbauArt_Vierfach: return static_cast<AT_ProduktAufbauArtDef>(art);
    default: return AT_ProduktAufbauArt_Einfach;
  }
}

// ---------------------------------------------------------------------------------------------------
// Row transfer

void V_GlasBO_GlasProduktUebersicht::AddEigenschaftenUndWerte(V_DataContainer& container,
                                                              const V_GlasProduktEigenschaften& eigenschaften,
                                                              const V_GlasTechnischeWerte& werte) {
  for (const Flag& flag : kFlags) container.Add((eigenschaften.*flag.get)());
  container.Add(werte.GetDBTech_UG_Wert());
  container.Add(werte.GetDBTech_G_Wert());
  container.Add(werte.GetDBTech_TL_Wert());
  container.Add(werte.GetDBTech_RL_Wert());
  container.Add(werte.GetDBTech_RA_Wert());
  container.Add(werte.GetDBTech_SC_Wert());
  container.Add(werte.GetDBTech_RW_Wert());
  container.Add(werte.GetDBWiderstandsKlasse());
}

void V_GlasBO_GlasProduktUebersicht::GetEigenschaftenUndWerte(V_DataContainer& container,
                                                              V_GlasProduktEigenschaften& eigenschaften,
                                                              V_GlasTechnischeWerte& werte) {
  for (const Flag& flag : kFlags) (eigenschaften.*flag.set)(Next<X_Int32>(container).ToInt32() != 0);
  werte.SetDBTech_UG_Wert(Next<X_Double>(container));
  werte.SetDBTech_G_Wert(Next<X_Double>(container));
  werte.SetDBTech_TL_Wert(Next<X_Double>(container));
  werte.SetDBTech_RL_Wert(Next<X_Double>(container));
  werte.SetDBTech_RA_Wert(Next<X_Double>(container));
  werte.SetDBTech_SC_Wert(Next<X_Double>(container));
  werte.SetDBTech_RW_Wert(Next<X_Double>(container));
  werte.SetDBWiderstandsKlasse(Next<X_Int32>(container));
}

void V_GlasBO_GlasProduktUebersicht::CopyEigenschaftenUndWerte(const V_GlasProduktEigenschaften& fromEigenschaften,
                                                               const V_GlasTechnischeWerte& fromWerte,
                                                               V_GlasProduktEigenschaften& toEigenschaften,
                                                               V_GlasTechnischeWerte& toWerte) {
  for (const Flag& flag : kFlags) (toEigenschaften.*flag.set)((fromEigenschaften.*flag.get)().ToInt32() != 0);
  toWerte.SetDBTech_UG_Wert(fromWerte.GetDBTech_UG_Wert());
  toWerte.SetDBTech_G_Wert(fromWerte.GetDBTech_G_Wert());
  toWerte.SetDBTech_TL_Wert(fromWerte.GetDBTech_TL_Wert());
  toWerte.SetDBTech_RL_Wert(fromWerte.GetDBTech_RL_Wert());
  toWerte.SetDBTech_RA_Wert(fromWerte.GetDBTech_RA_Wert());
  toWerte.SetDBTech_SC_Wert(fromWerte.GetDBTech_SC_Wert());
  toWerte.SetDBTech_RW_Wert(fromWerte.GetDBTech_RW_Wert());
  toWerte.SetDBWiderstandsKlasse(fromWerte.GetDBWiderstandsKlasse());
}

void V_GlasBO_GlasProduktUebersicht::ToDataContainer(V_DataContainer* container) const {
  if (container == nullptr) return;
  V_GlasBoStorable::ToDataContainer(container);  // table name, columns 1 to 23, the sort context
  AddEigenschaftenUndWerte(*container, m_row.eigenschaften, m_row.techWerte);
}

void V_GlasBO_GlasProduktUebersicht::FromDataContainer(V_DataContainer* container) {
  if (!CheckDataCont(container)) return;
  V_GlasBoStorable::FromDataContainer(container);  // columns 1 to 23; the data object stays
  GetEigenschaftenUndWerte(*container, m_row.eigenschaften, m_row.techWerte);
}

// ---------------------------------------------------------------------------------------------------
// Data object

std::unique_ptr<V_GlasProduktUebersicht> V_GlasBO_GlasProduktUebersicht::MakeDataObject() const {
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
  data->SetAktiv(r.aktiv.ToInt32() == 1);  // a view's data object: active only for exactly 1
  data->SetIDAbstandshalter(r.idAbstandshalter.ToKid());
  data->SetIDScheibe(1, r.idScheibe1.ToKid());
  data->SetIDScheibe(2, r.idScheibe2.ToKid());
  data->SetIDScheibe(3, r.idScheibe3.ToKid());
  data->SetIDScheibe(4, r.idScheibe4.ToKid());
  data->SetIDGasFuellung(r.idGasFuellung.ToKid());
  CopyEigenschaftenUndWerte(r.eigenschaften, r.techWerte, data->GetEigenschaften(), data->GetTechnischeWerte());
  return data;
}
