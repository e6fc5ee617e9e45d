// What the spacer bar, secondary seal, gas filling and inner glazing bar do beyond the anatomy: the
// blob among other columns, items read by their keys' names in any order, the yes/no columns, items of
// version 1, the price reference of the spacer bar, the accessors, the data object built from every
// value, and the round trip the upgrade relies on: a row's data object written with its own writer
// and read back into the row, in memory and through an SQLite table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../platform/panecore/KomponentenTestSupport.h"
#include "BoGolden.h"
#include "BoTestSupport.h"
#include "panecore/VGlasArchive.h"

namespace {

using komponenten_test::FillContent;
using komponenten_test::SameContent;

// --- rows and values ------------------------------------------------------------------------------

std::unique_ptr<X_DataType> Null(AT_DataType type) {
  std::unique_ptr<X_DataType> value(CreateXValue(type));
  value->SetNull(true);
  return value;
}

// The sample row of the seed with some columns holding the values given (by column name).
using Cells = std::map<std::wstring, std::shared_ptr<X_DataType>>;
std::unique_ptr<V_DataContainer> RowWith(const Golden& g, const Cells& cells, int seed = 1) {
  auto row = std::make_unique<V_DataContainer>(g.tableName);
  for (std::size_t i = 0; i < g.columns.size(); ++i) {
    const auto cell = cells.find(g.columns[i].name);
    if (cell != cells.end()) {
      row->AddValue(*cell->second);
    } else {
      row->AddValue(*SampleColumnValue(g.columns[i], seed + static_cast<int>(i)));
    }
  }
  return row;
}

std::shared_ptr<X_DataType> Int(int value) { return std::make_shared<X_Int32>(value); }
std::shared_ptr<X_DataType> NullOf(AT_DataType type) { return Null(type); }
std::shared_ptr<X_DataType> Blob(const V_ArchiveRef& archive) { return std::make_shared<X_Blob>(archive); }

// A new object holding the row (read from its start; the row can be read again).
// The backends of the database tests: SQLite, and PostgreSQL when a test server is given.
std::vector<std::string> TestBackends() {
  std::vector<std::string> backends = {"sqlite"};
  if (orvantest::PgTestServer() != nullptr) backends.emplace_back("postgres");
  return backends;
}

template <class BO>
std::unique_ptr<BO> FromRow(V_DataContainer& row) {
  auto bo = std::make_unique<BO>();
  row.Rewind();
  bo->FromDataContainer(&row);
  row.Rewind();
  return bo;
}

// Registers the class's table and inserts an object holding the row; answers its kid, an invalid
// one when that failed.
template <class BO>
V_ID Store(TempDatabase& db, V_DataContainer& row) {
  if (!db.IsReady() || !db.DataBase().RegisterDataContainerDef(BO::GetStaticDataContainerDef())) return V_ID();
  auto* stored = new BO(&db.WorkSpace());
  row.Rewind();
  stored->FromDataContainer(&row);
  row.Rewind();
  const V_ID kid = stored->GetKid();
  return db.InsertAndCommit(stored) ? kid : V_ID();
}

// The object of that kid as the workspace finds it (the workspace's), or null.
template <class BO>
BO* FindIn(IWorkSpace& workSpace, const V_ID& kid) {
  BO probe;
  probe.SetKid(kid);
  return dynamic_cast<BO*>(workSpace.Find(&probe));
}

// The value of the column in the object's row.
std::unique_ptr<X_DataType> Column(const IStorable& bo, const Golden& g, const wchar_t* column) {
  const int i = g.ColumnIndex(column);
  EXPECT_GE(i, 0) << V_LStringW(column).ToUtf8();
  return FieldOf(*RowOf(bo), i);
}

// The values of an object's columns by name, as its data object should hold them.
struct Values {
  const IStorable& bo;
  const Golden& g;
  V_LStringW Text(const wchar_t* c) const { return static_cast<const X_String&>(*Column(bo, g, c)).ToKString(); }
  int Number(const wchar_t* c) const { return static_cast<const X_Int32&>(*Column(bo, g, c)).ToInt32(); }
  V_ID Kid(const wchar_t* c) const { return static_cast<const X_Id&>(*Column(bo, g, c)).ToKid(); }
  double Real(const wchar_t* c) const { return static_cast<const X_Double&>(*Column(bo, g, c)).ToDouble(); }
  // What every component has: supplier, names, active flag and delivery time.
  void ExpectNames(const V_GlasLieferantenKomponente& d, const std::wstring& prefix) const {
    EXPECT_EQ(d.GetIDLieferant(), Kid((prefix + L"IDLIEFERANT").c_str()));
    EXPECT_EQ(d.GetKurzBez(), Text((prefix + L"KURZBEZ").c_str()));
    EXPECT_EQ(d.GetLangBez(), Text((prefix + L"LANGBEZ").c_str()));
    EXPECT_EQ(d.GetBezeichnungT(), Text((prefix + L"BEZEICHNUNGT").c_str()));
    EXPECT_EQ(d.IsAktiv(), Number((prefix + L"AKTIV").c_str()) != 0);
    EXPECT_EQ(d.GetLieferzeit(), Number((prefix + L"LIEFERZEIT").c_str()));
  }
};

// --- what each class has of its own ----------------------------------------------------------------

template <class BO>
struct UnitTraits;

template <>
struct UnitTraits<V_GlasBO_Abstandshalter> {
  static const GoldenComponentExtra& Extra() { return GoldenAbstandshalterExtra(); }
  static bool SameArchived(const V_GlasAbstandshalter& a, const V_GlasAbstandshalter& b) { return SameContent(a, b); }
  static constexpr const wchar_t* kBaseColumn = L"GAH_IDABSTHALTERBASIS";
  static void SetBase(V_GlasBO_Abstandshalter& bo, const V_ID& kid) { bo.SetIdAbstHalterBasis(kid); }
  // Columns the round trip needs as the data object can hold them: yes/no as 1 or 0, a price
  // reference the data object keeps, and an archive of the data object's own.
  static Cells Holdable() {
    V_GlasAbstandshalter content;
    FillContent(content);
    return {{L"GAH_AKTIV", Int(1)},
            {L"GAH_DRUCKAUSGLEICHAKTIV", Int(0)},
            {L"GAH_PREISBEZUG", Int(4)},
            {L"GAH_BLOB", Blob(V_GlasArchive::ToArchive(content))}};
  }
  // What an upgrade step changes: the standard colour's key.
  static constexpr const wchar_t* kChangedColumn = L"GAH_KEYABSTHALTERFARBBASIS";
  static void Change(V_GlasAbstandshalter& data) { data.SetKeyAbstHalterStandardFarbe(L"SW"); }
  static constexpr const wchar_t* kChangedValue = L"SW";

  static void ExpectDataObject(const V_GlasAbstandshalter& d, const IStorable& bo, const Golden& g) {
    const Values v{bo, g};
    v.ExpectNames(d, L"GAH_");
    EXPECT_EQ(d.GetIDAbstHalterBasis(), v.Kid(L"GAH_IDABSTHALTERBASIS"));
    EXPECT_EQ(d.GetIDAbstHalterFarbBasis(), v.Kid(L"GAH_IDABSTHALTERFARBBASIS"));
    EXPECT_EQ(d.GetKeyAbstHalterStandardFarbe(), v.Text(L"GAH_KEYABSTHALTERFARBBASIS"));
    EXPECT_EQ(d.GetHoehe(), v.Real(L"GAH_HOEHE"));
    EXPECT_EQ(d.IsDruckausgleichAktiv(), v.Number(L"GAH_DRUCKAUSGLEICHAKTIV") != 0);
    EXPECT_EQ(d.GetDickenText(), v.Text(L"GAH_DICKEN"));
    EXPECT_EQ(d.GetPreisbezug(), 4);
  }
};

template <>
struct UnitTraits<V_GlasBO_SekundaerDichtung> {
  static const GoldenComponentExtra& Extra() { return GoldenSekundaerDichtungExtra(); }
  static bool SameArchived(const V_GlasSekundaerDichtung& a, const V_GlasSekundaerDichtung& b) {
    return SameContent(a, b);
  }
  static constexpr const wchar_t* kBaseColumn = L"GSD_IDDICHTUNGBASIS";
  static void SetBase(V_GlasBO_SekundaerDichtung& bo, const V_ID& kid) { bo.SetIdDichtungBasis(kid); }
  static Cells Holdable() {
    V_GlasSekundaerDichtung content;
    FillContent(content);
    return {{L"GSD_AKTIV", Int(1)}, {L"GSD_UVSCHUTZ", Int(1)}, {L"GSD_BLOB", Blob(V_GlasArchive::ToArchive(content))}};
  }
  static constexpr const wchar_t* kChangedColumn = L"GSD_KEYSTANDARDZUSCHLAG";
  static void Change(V_GlasSekundaerDichtung& data) { data.SetKeyStandardDichtungZuschlag(L"PU"); }
  static constexpr const wchar_t* kChangedValue = L"PU";

  static void ExpectDataObject(const V_GlasSekundaerDichtung& d, const IStorable& bo, const Golden& g) {
    const Values v{bo, g};
    v.ExpectNames(d, L"GSD_");
    EXPECT_EQ(d.GetIDDichtungBasis(), v.Kid(L"GSD_IDDICHTUNGBASIS"));
    EXPECT_EQ(d.IsUVSchutz(), v.Number(L"GSD_UVSCHUTZ") != 0);
    EXPECT_EQ(d.GetIDStandardDichtungZuschlag(), v.Kid(L"GSD_IDSTANDARDZUSCHLAG"));
    EXPECT_EQ(d.GetKeyStandardDichtungZuschlag(), v.Text(L"GSD_KEYSTANDARDZUSCHLAG"));
    EXPECT_EQ(d.GetIDPreisgruppe(), v.Kid(L"GSD_IDPREISGRUPPE"));
  }
};

template <>
struct UnitTraits<V_GlasBO_GasFuellung> {
  static const GoldenComponentExtra& Extra() { return GoldenGasFuellungExtra(); }
  static bool SameArchived(const V_GlasGasFuellung& a, const V_GlasGasFuellung& b) {
    return komponenten_test::SameTexteUndWeitere(a, b);
  }
  static constexpr const wchar_t* kBaseColumn = nullptr;  // no accessor of its own
  static void SetBase(V_GlasBO_GasFuellung&, const V_ID&) {}
  static Cells Holdable() {
    V_GlasGasFuellung content;
    komponenten_test::FillTexteUndWeitere(content);
    return {{L"GGF_AKTIV", Int(1)}, {L"GGF_BLOB", Blob(V_GlasArchive::ToArchive(content))}};
  }

  static void ExpectDataObject(const V_GlasGasFuellung& d, const IStorable& bo, const Golden& g) {
    const Values v{bo, g};
    v.ExpectNames(d, L"GGF_");
    EXPECT_EQ(d.GetIDGasartBasis(), v.Kid(L"GGF_IDGASARTBASIS"));
    EXPECT_EQ(d.GetFuellgrad(), v.Real(L"GGF_FUELLGRAD"));
    EXPECT_EQ(d.GetBestellcode(), v.Text(L"GGF_BESTELLCODE"));
    EXPECT_EQ(d.GetIDPreisgruppe(), v.Kid(L"GGF_IDPREISGRUPPE"));
  }
};

template <>
struct UnitTraits<V_GlasBO_InSprosse> {
  static const GoldenComponentExtra& Extra() { return GoldenInSprosseExtra(); }
  static bool SameArchived(const V_GlasInSprosse& a, const V_GlasInSprosse& b) { return SameContent(a, b); }
  static constexpr const wchar_t* kBaseColumn = L"GSP_IDSPROSSENBASIS";
  static void SetBase(V_GlasBO_InSprosse& bo, const V_ID& kid) { bo.SetIDSprossenBasis(kid); }
  // The bar colour of the row is the first colour of the archive's list (system colour 604).
  static Cells Holdable() {
    V_GlasInSprosse content;
    FillContent(content);
    return {{L"GSP_AKTIV", Int(1)},
            {L"GSP_IDSPROSSENFARBE", std::make_shared<X_Id>(V_ID(604))},
            {L"GSP_BLOB", Blob(V_GlasArchive::ToArchive(content))}};
  }
  // The upgrade's step: the standard colour key from the colour list's entry of the bar colour.
  static constexpr const wchar_t* kChangedColumn = L"GSP_KEYSPROSSENFARBE";
  static void Change(V_GlasInSprosse& data) {
    const V_GlasInSprossenFarbe* farbe =
        data.GetInSprossenFarbeListe().GetElementBySprossenFarbeKid(data.GetIDSprossenFarbe());
    ASSERT_NE(farbe, nullptr);
    data.SetKeyStandardFarbe(farbe->GetFarbText());
  }
  static constexpr const wchar_t* kChangedValue = L"WEISS";

  static void ExpectDataObject(const V_GlasInSprosse& d, const IStorable& bo, const Golden& g) {
    const Values v{bo, g};
    v.ExpectNames(d, L"GSP_");
    EXPECT_EQ(d.GetIDSprossenBasis(), v.Kid(L"GSP_IDSPROSSENBASIS"));
    EXPECT_EQ(d.GetIDSprossenParam(), v.Kid(L"GSP_IDSPROSSENPARAM"));
    EXPECT_EQ(d.GetIDSprossenFarbe(), v.Kid(L"GSP_IDSPROSSENFARBE"));
    EXPECT_EQ(d.GetKeyStandardFarbe(), v.Text(L"GSP_KEYSPROSSENFARBE"));
    EXPECT_EQ(d.GetBreite(), v.Real(L"GSP_BREITE"));
    EXPECT_EQ(d.GetDickenText(), v.Text(L"GSP_DICKEN"));
  }
};

template <class BO>
class UnitComponent : public ::testing::Test {
 protected:
  const Golden& golden = GoldenOf<BO>();
  const GoldenComponentExtra& extra = UnitTraits<BO>::Extra();
};

struct ClassNames {
  template <class BO>
  static std::string GetName(int) {
    return V_LStringW(GoldenOf<BO>().className).ToUtf8();
  }
};

using Classes =
    ::testing::Types<V_GlasBO_Abstandshalter, V_GlasBO_SekundaerDichtung, V_GlasBO_GasFuellung, V_GlasBO_InSprosse>;
TYPED_TEST_SUITE(UnitComponent, Classes, ClassNames);

// The three whose data object writes the class's item itself.
template <class BO>
class OwnWriter : public UnitComponent<BO> {};
using WritingClasses = ::testing::Types<V_GlasBO_Abstandshalter, V_GlasBO_SekundaerDichtung, V_GlasBO_InSprosse>;
TYPED_TEST_SUITE(OwnWriter, WritingClasses, ClassNames);

// --- the blob among the columns ----------------------------------------------------------------------

// The blob reaches the data object as its archive while the columns after it (the spacer bar's price
// reference, the seal's surcharge and price group) reach their own members, in memory and after a row
// went through a table of the database.
TYPED_TEST(UnitComponent, TheBlobAndTheColumnsAroundItReachTheDataObjectAlsoFromAStoredRow) {
  const Golden& g = this->golden;
  ASSERT_EQ(std::wstring(g.columns[static_cast<std::size_t>(g.ColumnIndex(this->extra.blobColumn))].name),
            this->extra.blobColumn);
  auto row = RowWith(g, UnitTraits<TypeParam>::Holdable());
  auto blob = FieldOf(*row, g.ColumnIndex(this->extra.blobColumn));
  ASSERT_EQ(blob->GetDataType(), AT_Blob);
  auto expected = std::make_unique<typename TypeParam::DataObject>();
  ASSERT_TRUE(expected->SetDataFromArchive(static_cast<const X_Blob&>(*blob).ToArchive()));

  for (const std::string& backend : TestBackends()) {
    SCOPED_TRACE(backend);
    ErrorCapture errors;
    TempDatabase db(backend);
    const V_ID kid = Store<TypeParam>(db, *row);
    ASSERT_TRUE(kid.IsValid()) << V_LStringW(errors.Text()).ToUtf8();
    std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());
    auto* found = FindIn<TypeParam>(*fresh, kid);
    ASSERT_NE(found, nullptr) << V_LStringW(errors.Text()).ToUtf8();
    for (TypeParam* bo : {FromRow<TypeParam>(*row).release(), found}) {
      std::unique_ptr<TypeParam> owned(bo == found ? nullptr : bo);
      const auto* data = bo->GetDataObject(false);
      ASSERT_NE(data, nullptr);
      EXPECT_TRUE(UnitTraits<TypeParam>::SameArchived(*data, *expected));
      UnitTraits<TypeParam>::ExpectDataObject(*data, *bo, g);
      EXPECT_EQ(data->GetKid(), bo->GetKid());
    }
    EXPECT_EQ(errors.Count(), 0u) << V_LStringW(errors.Text()).ToUtf8();
  }
}

// Bytes in the blob that are no archive of the data object (a host may send any) give a data object
// with the row's values and no archived content, and a report; nothing breaks.
TYPED_TEST(UnitComponent, AMalformedArchiveGivesADataObjectWithTheRowsValuesAndAReport) {
  const Golden& g = this->golden;
  Cells cells = UnitTraits<TypeParam>::Holdable();
  const std::vector<std::uint8_t> good =
      static_cast<const X_Blob&>(*cells[this->extra.blobColumn]).ToArchive()->Bytes();
  const std::vector<std::vector<std::uint8_t>> malformed = {
      {0x47}, std::vector<std::uint8_t>(64, 0xFF), {good.begin(), good.end() - 1}, {good.begin(), good.begin() + 12}};
  for (const auto& bytes : malformed) {
    SCOPED_TRACE(bytes.size());
    cells[this->extra.blobColumn] = Blob(MakeArchive(bytes));
    ErrorCapture errors;
    auto bo = FromRow<TypeParam>(*RowWith(g, cells));
    const auto* data = bo->GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(UnitTraits<TypeParam>::SameArchived(*data, typename TypeParam::DataObject()));
    UnitTraits<TypeParam>::ExpectDataObject(*data, *bo, g);
    EXPECT_GE(errors.Count(), 1u);
    // The row keeps the bytes as they came.
    EXPECT_TRUE(Column(*bo, g, this->extra.blobColumn)->Equals(*cells[this->extra.blobColumn]));
  }
}

// --- the exchange item ---------------------------------------------------------------------------

// Each key is found by its name: the values of a written item in another order read to the same row.
TYPED_TEST(UnitComponent, AnItemIsReadByItsKeysNamesWhateverTheirOrder) {
  const Golden& g = this->golden;
  auto in = SampleItem(g.keys, g.exchangeVersion);
  TypeParam reference;
  ASSERT_TRUE(reference.FromExchangeItem(in.get(), nullptr));
  std::vector<int> order(static_cast<std::size_t>(in->GetCount()));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (int shift : {1, 5, -1}) {  // rotated by one and by five, and reversed
    SCOPED_TRACE(shift);
    std::vector<int> moved = order;
    if (shift < 0) {
      std::reverse(moved.begin(), moved.end());
    } else {
      std::rotate(moved.begin(), moved.begin() + shift, moved.end());
    }
    V_ExchangeItemClass shuffled(L"bo");
    shuffled.AddVersionEntry(g.exchangeVersion);
    for (int i : moved) shuffled.AddItem(in->GetAt(i)->Clone());
    TypeParam bo;
    ASSERT_TRUE(bo.FromExchangeItem(&shuffled, nullptr));
    ExpectSameFields(*RowOf(reference), *RowOf(bo));
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
    EXPECT_EQ(ChildNames(out), KeyNames(g.keys));  // written in the class's order again
  }
}

// A yes/no column holding any number but 0 is written as yes, read back as 1, and gives a data
// object whose flag is set; 0 is no throughout.
TYPED_TEST(UnitComponent, YesNoColumnsTravelAsBoolsAndComeBackAsOneOrZero) {
  const Golden& g = this->golden;
  for (const auto& flag : this->extra.flags) {
    SCOPED_TRACE(V_LStringW(flag.column).ToUtf8() + " " + std::to_string(flag.stored));
    auto bo = FromRow<TypeParam>(*RowWith(g, {{flag.column, Int(flag.stored)}}));
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
    const V_ExchangeValue* value = out.GetItemValue(flag.key);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetDataType(), AT_Bool);
    EXPECT_EQ(value->GetBoolValue(), flag.written);
    TypeParam back;
    ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
    EXPECT_TRUE(Column(back, g, flag.column)->Equals(X_Int32(flag.readBack)));
  }
}

// An item of version 1 lacks the keys that came later; their columns are null after reading it, and
// every other key is read.
TYPED_TEST(UnitComponent, AnItemOfVersionOneWithoutTheLaterKeysLeavesTheirColumnsNull) {
  const Golden& g = this->golden;
  const auto& absent = this->extra.absentInVersion1;
  std::vector<GoldenKey> keys;
  for (const GoldenKey& key : g.keys) {
    if (std::find_if(absent.begin(), absent.end(), [&](const wchar_t* a) { return V_LStringW(a) == key.key; }) ==
        absent.end()) {
      keys.push_back(key);
    }
  }
  auto full = SampleItem(g.keys, g.exchangeVersion);
  auto old = SampleItem(keys, 1);
  TypeParam reference;
  ASSERT_TRUE(reference.FromExchangeItem(full.get(), nullptr));
  auto bo = FromRow<TypeParam>(*SampleRow(g, 3));
  ASSERT_TRUE(bo->FromExchangeItem(old.get(), nullptr));
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
  for (const GoldenKey& key : g.keys) {
    SCOPED_TRACE(V_LStringW(key.key).ToUtf8());
    const V_ExchangeValue* value = out.GetItemValue(key.key);
    ASSERT_NE(value, nullptr);
    const bool wasAbsent =
        std::any_of(absent.begin(), absent.end(), [&](const wchar_t* a) { return V_LStringW(a) == key.key; });
    if (wasAbsent) {
      EXPECT_TRUE(value->IsNull());
    } else {
      EXPECT_TRUE(value->Equals(*old->GetItemValue(key.key)));
    }
  }
}

// --- accessors ---------------------------------------------------------------------------------------

// The setters reach their columns and nothing else; SetClassName changes nothing, whatever the text.
TYPED_TEST(UnitComponent, SettersReachTheirColumnsAndSetClassNameChangesNothing) {
  const Golden& g = this->golden;
  auto bo = FromRow<TypeParam>(*SampleRow(g, 1));
  auto before = RowOf(*bo);
  for (const V_LStringW& name : {V_LStringW(), V_LStringW(L"V_GlasBO_Glas"), V_LStringW(std::wstring(1000, L'x'))}) {
    bo->SetClassName(name);
  }
  ExpectSameFields(*before, *RowOf(*bo));

  std::map<std::wstring, std::shared_ptr<X_DataType>> expected;
  const std::wstring prefix = std::wstring(g.columns[0].name).substr(0, 4);
  bo->SetKurzBez(L"NEU");
  expected[prefix + L"KURZBEZ"] = std::make_shared<X_String>(V_LStringW(L"NEU"));
  bo->SetIdLieferant(V_ID(4711));
  expected[prefix + L"IDLIEFERANT"] = std::make_shared<X_Id>(V_ID(4711));
  if constexpr (UnitTraits<TypeParam>::kBaseColumn != nullptr) {
    EXPECT_EQ(bo->GetKurzBez(), L"NEU");
    bo->SetLangBez(L"Lang");
    bo->SetBezeichnungT(L"Text");
    EXPECT_EQ(bo->GetLangBez(), L"Lang");
    EXPECT_EQ(bo->GetBezeichnungT(), L"Text");
    UnitTraits<TypeParam>::SetBase(*bo, V_ID(815));
    expected[prefix + L"LANGBEZ"] = std::make_shared<X_String>(V_LStringW(L"Lang"));
    expected[prefix + L"BEZEICHNUNGT"] = std::make_shared<X_String>(V_LStringW(L"Text"));
    expected[UnitTraits<TypeParam>::kBaseColumn] = std::make_shared<X_Id>(V_ID(815));
  }
  auto after = RowOf(*bo);
  for (int i = 0; i < after->GetCount(); ++i) {
    SCOPED_TRACE(V_LStringW(g.columns[static_cast<std::size_t>(i)].name).ToUtf8());
    const auto set = expected.find(g.columns[static_cast<std::size_t>(i)].name);
    EXPECT_TRUE(FieldOf(*after, i)->Equals(set != expected.end() ? *set->second : *FieldOf(*before, i)));
  }
}

// --- the data object's own writer --------------------------------------------------------------------

// The data object of a row, written with its own writer, is the class's item: the keys in the class's
// order with their types, and read back it gives the row again, column for column; an upgrade step's
// change to the data object arrives in its column and nowhere else.
TYPED_TEST(OwnWriter, TheDataObjectsItemReadBackGivesTheRowAgain) {
  const Golden& g = this->golden;
  auto bo = FromRow<TypeParam>(*RowWith(g, UnitTraits<TypeParam>::Holdable()));
  auto* data = bo->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(data->ToExchangeItem(&item, nullptr));
  EXPECT_EQ(ChildNames(item), KeyNames(g.keys));
  EXPECT_EQ(item.GetVersionEntry(), g.exchangeVersion);
  for (const GoldenKey& key : g.keys) EXPECT_EQ(item.GetItemValue(key.key)->GetDataType(), key.type);

  TypeParam back;
  ASSERT_TRUE(back.FromExchangeItem(&item, nullptr));
  EXPECT_EQ(back.GetKid(), bo->GetKid());
  ExpectSameFields(*RowOf(*bo), *RowOf(back), 3);

  UnitTraits<TypeParam>::Change(*data);
  V_ExchangeItemClass changed(L"bo");
  ASSERT_TRUE(data->ToExchangeItem(&changed, nullptr));
  TypeParam changedBack;
  ASSERT_TRUE(changedBack.FromExchangeItem(&changed, nullptr));
  const int column = g.ColumnIndex(UnitTraits<TypeParam>::kChangedColumn);
  auto expected = RowOf(*bo);
  auto got = RowOf(changedBack);
  for (int i = 3; i < got->GetCount(); ++i) {
    SCOPED_TRACE(V_LStringW(g.columns[static_cast<std::size_t>(i)].name).ToUtf8());
    const X_String changedValue(V_LStringW(UnitTraits<TypeParam>::kChangedValue));
    EXPECT_TRUE(
        FieldOf(*got, i)->Equals(i == column ? static_cast<const X_DataType&>(changedValue) : *FieldOf(*expected, i)));
  }
}

// What the data object cannot hold comes back as it holds it: a null delivery time as 0, and (the
// spacer bar) a price reference outside 1, 2 and 4 as 3; null texts stay null.
TYPED_TEST(OwnWriter, ValuesTheDataObjectCannotHoldComeBackAsItHoldsThem) {
  const Golden& g = this->golden;
  const std::wstring prefix = std::wstring(g.columns[0].name).substr(0, 4);
  Cells cells = UnitTraits<TypeParam>::Holdable();
  cells[prefix + L"LIEFERZEIT"] = NullOf(AT_Int32);
  cells[prefix + L"BEZEICHNUNGT"] = NullOf(AT_String);
  if (g.ColumnIndex(L"GAH_PREISBEZUG") >= 0) cells[L"GAH_PREISBEZUG"] = Int(5);
  auto bo = FromRow<TypeParam>(*RowWith(g, cells));
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(bo->GetDataObject(false)->ToExchangeItem(&item, nullptr));
  TypeParam back;
  ASSERT_TRUE(back.FromExchangeItem(&item, nullptr));
  EXPECT_TRUE(Column(back, g, (prefix + L"LIEFERZEIT").c_str())->Equals(X_Int32(0)));
  EXPECT_TRUE(Column(back, g, (prefix + L"BEZEICHNUNGT").c_str())->IsNull());
  if (g.ColumnIndex(L"GAH_PREISBEZUG") >= 0) {
    EXPECT_TRUE(Column(back, g, L"GAH_PREISBEZUG")->Equals(X_Int32(3)));
  }
}

// The upgrade's data step on a stored row: find it, change its data object, read the row back from
// the data object's item and update it; a new workspace reads the change and every other column as
// it was.
TYPED_TEST(OwnWriter, AnUpgradeStepThroughTheDataObjectUpdatesTheStoredRow) {
  const Golden& g = this->golden;
  for (const std::string& backend : TestBackends()) {
    SCOPED_TRACE(backend);
    ErrorCapture errors;
    TempDatabase db(backend);
    auto row = RowWith(g, UnitTraits<TypeParam>::Holdable());
    const V_ID kid = Store<TypeParam>(db, *row);
    ASSERT_TRUE(kid.IsValid()) << V_LStringW(errors.Text()).ToUtf8();

    std::unique_ptr<IWorkSpace> step(db.WorkSpace().CreateCopy());
    auto* found = FindIn<TypeParam>(*step, kid);
    ASSERT_NE(found, nullptr);
    auto* data = found->GetDataObject(false);
    ASSERT_NE(data, nullptr);
    UnitTraits<TypeParam>::Change(*data);
    V_ExchangeItemClass item(L"bo");
    ASSERT_TRUE(data->ToExchangeItem(&item, nullptr));
    ASSERT_TRUE(found->FromExchangeItem(&item, nullptr));
    ASSERT_TRUE(step->Begin(V_LockList()));
    ASSERT_TRUE(step->Update(found)) << V_LStringW(errors.Text()).ToUtf8();
    ASSERT_TRUE(step->Commit());

    std::unique_ptr<IWorkSpace> reader(db.WorkSpace().CreateCopy());
    auto* read = FindIn<TypeParam>(*reader, kid);
    ASSERT_NE(read, nullptr);
    const int column = g.ColumnIndex(UnitTraits<TypeParam>::kChangedColumn);
    auto got = RowOf(*read);
    for (int i = 3; i < got->GetCount(); ++i) {
      SCOPED_TRACE(V_LStringW(g.columns[static_cast<std::size_t>(i)].name).ToUtf8());
      const X_String changedValue(V_LStringW(UnitTraits<TypeParam>::kChangedValue));
      EXPECT_TRUE(
          FieldOf(*got, i)->Equals(i == column ? static_cast<const X_DataType&>(changedValue) : *FieldOf(*row, i)));
    }
    EXPECT_EQ(errors.Count(), 0u) << V_LStringW(errors.Text()).ToUtf8();
  }
}

// --- the spacer bar's price reference ------------------------------------------------------------------

TEST(Abstandshalter, PriceReferenceOneTwoOrFourReachesTheDataObjectEveryOtherAsThreeTheRowKeepsIt) {
  const Golden& g = GoldenOf<V_GlasBO_Abstandshalter>();
  for (const auto& c : GoldenAbstandshalterExtra().priceReference) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "null");
    const auto stored = c.stored ? Int(*c.stored) : NullOf(AT_Int32);
    auto bo = FromRow<V_GlasBO_Abstandshalter>(*RowWith(g, {{L"GAH_PREISBEZUG", stored}}));
    ASSERT_NE(bo->GetDataObject(false), nullptr);
    EXPECT_EQ(bo->GetDataObject(false)->GetPreisbezug(), c.dataObject);
    EXPECT_TRUE(Column(*bo, g, L"GAH_PREISBEZUG")->Equals(*stored));
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
    EXPECT_TRUE(
        out.GetItemValue(L"preisbezug")->Equals(V_ExchangeValue(L"preisbezug", static_cast<X_Int32&>(*stored))));
    // Read as sent, not mapped.
    V_GlasBO_Abstandshalter back;
    ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
    EXPECT_TRUE(Column(back, g, L"GAH_PREISBEZUG")->Equals(*stored));
  }
}

// --- the gas filling --------------------------------------------------------------------------------

TEST(GasFuellung, TheFillingDegreePassesUnscaledAndAnItemWithoutPriceGroupLeavesItNull) {
  const Golden& g = GoldenOf<V_GlasBO_GasFuellung>();
  auto bo = FromRow<V_GlasBO_GasFuellung>(*RowWith(g, {{L"GGF_FUELLGRAD", std::make_shared<X_Double>(0.9)}}));
  EXPECT_EQ(bo->GetDataObject(false)->GetFuellgrad(), 0.9);
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
  EXPECT_EQ(out.GetItemValue(L"fuellgrad")->GetDoubleValue(), 0.9);

  auto item = KidItem(1, V_ID(9), L"AR90");
  item->AddValue(L"fuellgrad", X_Double(0.9));
  ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
  EXPECT_TRUE(Column(*bo, g, L"GGF_IDPREISGRUPPE")->IsNull());
  EXPECT_TRUE(Column(*bo, g, L"GGF_FUELLGRAD")->Equals(X_Double(0.9)));
  EXPECT_FALSE(bo->GetDataObject(true)->GetIDPreisgruppe().IsValid());
}

}  // namespace
