// What the stepped-glass compound, laminate interlayer, colour base, component base, edge work and
// edge colouring do beyond the typed suite: the price reference mapped for the data object only, the
// flags, the keys an item may lack or carry unread, the values each data object is given; and the
// class-name keyed tables: the partial read, SetEmpty's empty texts, the data object made by kind,
// no data object for a name no kind has, and their rows in a real database.
#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "BoGoldenClasses3.h"
#include "BoTestSupport.h"

namespace {

// The sample row of the seed with the given columns' values replaced (a null optional: NULL).
using Replacements = std::map<std::wstring, std::unique_ptr<X_DataType>>;

// Walks the columns in golden order, because the row's values are added by position and not by
// name. A replacement whose name matches no column is silently ignored, so a mistyped column name
// leaves the sample value in place.
std::unique_ptr<V_DataContainer> RowWith(const Golden& g, int seed, const Replacements& values) {
  auto row = std::make_unique<V_DataContainer>(g.tableName);
  for (std::size_t i = 0; i < g.columns.size(); ++i) {
    auto found = values.find(g.columns[i].name);
    if (found != values.end()) {
      row->AddValue(*found->second);
    } else {
      // The sample depends on the seed plus the column's position: with seed 1, column 0 is made
      // from 1 and column 3 from 4. A replaced column still uses up its position, so the samples
      // of the columns after it stay the same.
      row->AddValue(*SampleColumnValue(g.columns[i], seed + static_cast<int>(i)));
    }
  }
  return row;
}

// A default-constructed X_Int32 is null and becomes a value only by assignment; an absent optional
// therefore gives NULL and not 0.
std::unique_ptr<X_DataType> Int32OrNull(std::optional<int> value) {
  auto x = std::make_unique<X_Int32>();
  if (value) *x = *value;
  return x;
}

template <class BO>
std::unique_ptr<BO> FromRow(const V_DataContainer& row) {
  auto bo = std::make_unique<BO>();
  // FromDataContainer takes a non-const pointer, hence the cast. Most callers pass a temporary row
  // that is gone at the end of their statement, so the object must not need the row after this
  // call.
  bo->FromDataContainer(const_cast<V_DataContainer*>(&row));
  return bo;
}

template <class BO>
std::unique_ptr<X_DataType> Column(const BO& bo, const wchar_t* name) {
  // The value is read by writing the object out as a row again and picking the column from it. The
  // tests thus see what would be stored, also for columns without a getter.
  const int i = GoldenOf<BO>().ColumnIndex(name);
  EXPECT_GE(i, 0) << V_LStringW(name).ToUtf8();
  return FieldOf(*RowOf(bo), i);
}

template <class BO>
class ComponentTest : public ::testing::Test {
 protected:
  // Typed tests reach these members through this->, because the base class depends on the type
  // parameter and plain names would not be looked up in it.
  const Golden& golden = GoldenOf<BO>();
  const GoldenComponentExtra& extra = ExtraOf<BO>();
};

struct ClassNames {
  template <class BO>
  static std::string GetName(int) {
    // GoogleTest passes the position in the type list, which is ignored: the class name already
    // tells the types apart and reads better in a failure.
    return V_LStringW(GoldenOf<BO>().className).ToUtf8();
  }
};

using Components = ::testing::Types<V_GlasBO_GlasStufenVerbund, V_GlasBO_Verbundstoff, V_GlasBO_FarbBasis,
                                    V_GlasBO_KomponentenBasis, V_GlasBO_Kantenbearbeitungen,
                                    V_GlasBO_Randeinfaerbungen>;
TYPED_TEST_SUITE(ComponentTest, Components, ClassNames);

// Follows a flag from the column to the item and back into a fresh object. The item holds only
// true or false, so a number other than 0 and 1 cannot survive the trip; that is why the expected
// readBack is kept apart from the stored number. A class with an empty flags list passes without a
// check.
TYPED_TEST(ComponentTest, FlagsTravelAsYesNoAndAreStoredBackAsOneOrZero) {
  for (const auto& flag : this->extra.flags) {
    SCOPED_TRACE(V_LStringW(flag.column).ToUtf8() + " = " + std::to_string(flag.stored));
    Replacements values;
    values[flag.column] = std::make_unique<X_Int32>(flag.stored);
    auto bo = FromRow<TypeParam>(*RowWith(this->golden, 1, values));
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
    const V_ExchangeValue* written = out.GetItemValue(flag.key);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->GetDataType(), AT_Bool);
    EXPECT_EQ(written->GetBoolValue(), flag.written);
    // A new object, so the flag found in it can only have come from the item.
    TypeParam back;
    ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
    EXPECT_TRUE(Column(back, flag.column)->Equals(X_Int32(flag.readBack)));
  }
}

// The price reference: the row and its item keep the stored number; the data object gets 1 to 4.
template <class TypeParam>
void PriceReferenceIsMappedForTheDataObjectOnly() {
  const Golden& golden = GoldenOf<TypeParam>();
  const GoldenComponentExtra& extra = ExtraOf<TypeParam>();
  // Decided at compile time for each class: without the check, a data object lacking GetPreisbezug
  // would stop the build of the whole file. With it, such a class compiles and fails its test with
  // a message.
  if constexpr (requires(typename TypeParam::DataObject & d) { d.GetPreisbezug(); }) {
    // The four-character prefix is taken from the first column, so one template serves tables with
    // different prefixes: "GSF_" plus "PREISBEZUG" gives "GSF_PREISBEZUG".
    const std::wstring preisbezug = std::wstring(golden.columns[0].name).substr(0, 4) + L"PREISBEZUG";
    for (const auto& price : extra.priceReference) {
      SCOPED_TRACE(price.stored ? std::to_string(*price.stored) : std::string("NULL"));
      Replacements values;
      values[preisbezug] = Int32OrNull(price.stored);
      auto bo = FromRow<TypeParam>(*RowWith(golden, 1, values));
      auto* data = bo->GetDataObject(true);
      ASSERT_NE(data, nullptr);
      // Only here is the mapped number expected; the checks that follow compare with the stored
      // one.
      EXPECT_EQ(data->GetPreisbezug(), price.dataObject);

      V_ExchangeItemClass out(L"bo");
      ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
      const V_ExchangeValue* written = out.GetItemValue(L"glaspreisbezug");
      ASSERT_NE(written, nullptr);
      EXPECT_EQ(written->GetDataType(), AT_Int32);
      // A NULL reference is still written under its key, as a null value of type Int32, so the key
      // must be found before its value is looked at.
      EXPECT_EQ(written->IsNull(), !price.stored.has_value());
      if (price.stored) {
        EXPECT_EQ(written->GetInt32Value(), *price.stored);
      }
      TypeParam back;
      ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
      // Int32OrNull builds the expectation, so a stored NULL has to come back as NULL and not as
      // the mapped number.
      EXPECT_TRUE(Column(back, preisbezug.c_str())->Equals(*Int32OrNull(price.stored)));
    }
  } else {
    FAIL() << "the data object takes no price reference";
  }
}

// An item of version 1 may lack keys of the later versions: their columns are then NULL.
template <class TypeParam>
void AnItemOfVersionOneWithoutTheLaterKeysLeavesTheirColumnsNull() {
  const Golden& golden = GoldenOf<TypeParam>();
  const GoldenComponentExtra& extra = ExtraOf<TypeParam>();
  std::vector<GoldenKey> keys;
  for (const GoldenKey& key : golden.keys) {
    bool absent = false;
    // The name is wrapped in V_LStringW so that the texts are compared and not the addresses of
    // two literals.
    for (const wchar_t* name : extra.absentInVersion1) absent = absent || V_LStringW(name) == key.key;
    if (!absent) keys.push_back(key);
  }
  // The object starts from a filled sample row and not from a fresh one, so the later columns must
  // be cleared by reading the item. This differs from the class-name keyed tables below, where a
  // missing key leaves the column as it was.
  auto bo = FromRow<TypeParam>(*SampleRow(golden, 1));
  ASSERT_TRUE(bo->FromExchangeItem(SampleItem(keys, 1).get(), nullptr));
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
  for (const wchar_t* name : extra.absentInVersion1) {
    const V_ExchangeValue* value = out.GetItemValue(name);
    // The missing keys are written again on output, with a null value: the key must exist and its
    // value must be null.
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->IsNull()) << V_LStringW(name).ToUtf8();
  }
}

// Keys that an item may carry and the class does not read: no error, nothing stored, not written.
template <class TypeParam>
void KeysTheClassDoesNotReadAreDropped() {
  const Golden& golden = GoldenOf<TypeParam>();
  const GoldenComponentExtra& extra = ExtraOf<TypeParam>();
  // The reference object reads the same sample item without the extra keys; comparing the two rows
  // shows whether an extra key has changed a column.
  TypeParam plain;
  ASSERT_TRUE(plain.FromExchangeItem(SampleItem(golden.keys, golden.exchangeVersion).get(), nullptr));
  auto item = SampleItem(golden.keys, golden.exchangeVersion);
  for (const wchar_t* key : extra.ignoredKeys) item->AddValue(key, X_String(L"nicht gelesen"));
  // Created after the reference object has been read, so that only the item with the extra keys
  // can add to the count.
  ErrorCapture errors;
  TypeParam bo;
  ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
  EXPECT_EQ(errors.Count(), 0u) << V_LStringW(errors.Text()).ToUtf8();
  ExpectSameFields(*RowOf(plain), *RowOf(bo));
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  // Compares the whole set of names, so an extra key that slipped through to the output would show
  // up here.
  EXPECT_EQ(ChildNames(out), KeyNames(golden.keys));
}

TEST(ComponentParticulars, PriceReferenceOfSteppedGlassCompoundAndEdgeColouring) {
  // An ASSERT inside the template leaves only that function, so the second class is still tested
  // when the first one fails.
  PriceReferenceIsMappedForTheDataObjectOnly<V_GlasBO_GlasStufenVerbund>();
  PriceReferenceIsMappedForTheDataObjectOnly<V_GlasBO_Randeinfaerbungen>();
}

TEST(ComponentParticulars, SteppedGlassCompoundItemsOfVersionOneAndTheUnreadTextName) {
  AnItemOfVersionOneWithoutTheLaterKeysLeavesTheirColumnsNull<V_GlasBO_GlasStufenVerbund>();
  KeysTheClassDoesNotReadAreDropped<V_GlasBO_GlasStufenVerbund>();
}

// --- The data objects of the supplier components ----------------------------------------------------

// An archive of the data object's own form holding these further bytes.
template <class DataObj>
std::unique_ptr<X_DataType> ArchiveOf(std::vector<std::uint8_t> further) {
  DataObj data;
  // The bytes go in through the data object and its own StoreToArchive, so the blob has the layout
  // that the same class expects when it is read from the column. A hand-made byte blob would not
  // fit that layout.
  data.GetWeitereDaten().bytes = std::move(further);
  auto* archive = new V_Archive();
  data.StoreToArchive(*archive);
  return std::make_unique<X_Blob>(V_ArchiveRef(archive));
}

template <class BO>
typename BO::DataObject* DataObjectOf(BO& bo) {
  auto* data = bo.GetDataObject(true);
  // ASSERT cannot be used in a function that returns a value, so this only records the failure;
  // callers repeat the check with ASSERT_NE to stop before they use the pointer. The business
  // object keeps the data object, so the pointer is not deleted and must not be used after bo is
  // gone.
  EXPECT_NE(data, nullptr);
  return data;
}

TEST(ComponentDataObjects, SteppedGlassCompoundHasNamesFlagPriceReferenceAndArchive) {
  using BO = V_GlasBO_GlasStufenVerbund;
  Replacements values;
  values[L"GSF_IDLIEFERANT"] = std::make_unique<X_Id>(V_ID(501));
  values[L"GSF_KURZBEZ"] = std::make_unique<X_String>(L"SGV-1");
  values[L"GSF_LANGBEZ"] = std::make_unique<X_String>(L"Stufenglas 8 mm");
  values[L"GSF_AKTIV"] = std::make_unique<X_Int32>(0);
  values[L"GSF_PREISBEZUG"] = std::make_unique<X_Int32>(2);
  values[L"GSF_BLOB"] = ArchiveOf<V_GlasGlasStufenVerbund>({9, 8, 7});
  auto bo = FromRow<BO>(*RowWith(GoldenOf<BO>(), 1, values));
  auto* data = DataObjectOf(*bo);
  ASSERT_NE(data, nullptr);
  // The kid is not among the replacements: 1001 is what the sample row of seed 1 holds in that
  // column.
  EXPECT_EQ(data->GetKid(), V_ID(1001));
  EXPECT_EQ(data->GetIDLieferant(), V_ID(501));
  EXPECT_EQ(data->GetKurzBez(), L"SGV-1");
  EXPECT_EQ(data->GetLangBez(), L"Stufenglas 8 mm");
  EXPECT_TRUE(data->GetBezeichnungT().IsEmpty());  // the compound has no text name
  EXPECT_FALSE(data->IsAktiv());
  EXPECT_EQ(data->GetPreisbezug(), 2);
  // The three bytes have gone from the archive into the row's blob, through the business object
  // and back into a data object, and must come out unchanged and in order.
  EXPECT_EQ(data->GetWeitereDaten().bytes, (std::vector<std::uint8_t>{9, 8, 7}));
}

TEST(ComponentDataObjects, LaminateInterlayerPassesTheThicknessUnchanged) {
  using BO = V_GlasBO_Verbundstoff;
  Replacements values;
  values[L"GVS_BEZEICHNUNGT"] = std::make_unique<X_String>(L"PVB-Folie");
  // Neither 0 nor 1 on purpose: the data object must still report the interlayer as active.
  values[L"GVS_AKTIV"] = std::make_unique<X_Int32>(7);
  values[L"GVS_DICKE"] = std::make_unique<X_Double>(0.38);
  values[L"GVS_BLOB"] = ArchiveOf<V_GlasVerbundstoff>({1});
  auto bo = FromRow<BO>(*RowWith(GoldenOf<BO>(), 1, values));
  auto* data = DataObjectOf(*bo);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetBezeichnungT(), L"PVB-Folie");
  EXPECT_TRUE(data->IsAktiv());
  // Exact comparison of doubles is right here, since the thickness is only passed on and never
  // calculated with; a conversion of units or a rounding on the way would break it.
  EXPECT_EQ(data->GetDicke(), 0.38);
  EXPECT_EQ(data->GetWeitereDaten().bytes, std::vector<std::uint8_t>{1});
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
  ASSERT_NE(out.GetItemValue(L"dicke"), nullptr);
  EXPECT_EQ(out.GetItemValue(L"dicke")->GetDataType(), AT_Double);
  EXPECT_EQ(out.GetItemValue(L"dicke")->GetDoubleValue(), 0.38);
}

// Each block has its own BO alias and row, so the two classes can use the same local names without
// sharing values.
TEST(ComponentDataObjects, EdgeWorkAndEdgeColouringHaveOrderCodeDeliveryTimeAndAllowance) {
  {
    using BO = V_GlasBO_Kantenbearbeitungen;
    Replacements values;
    values[L"GKA_BESTELLCODE"] = std::make_unique<X_String>(L"KB-22");
    values[L"GKA_LIEFERZEIT"] = std::make_unique<X_Int32>(5);
    values[L"GKA_BLOB"] = ArchiveOf<V_GlasKantenbearbeitungen>({4, 4});
    auto bo = FromRow<BO>(*RowWith(GoldenOf<BO>(), 1, values));
    auto* data = DataObjectOf(*bo);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetBestellcode(), L"KB-22");
    EXPECT_EQ(data->GetLieferzeit(), 5);
    // No replacement sets the flag in this row; the expected true comes from the sample value.
    EXPECT_TRUE(data->IsAktiv());
    EXPECT_EQ(data->GetWeitereDaten().bytes, (std::vector<std::uint8_t>{4, 4}));
  }
  {
    using BO = V_GlasBO_Randeinfaerbungen;
    Replacements values;
    values[L"GRE_ZUGABEMASS"] = std::make_unique<X_Double>(2.5);
    values[L"GRE_BESTELLCODE"] = std::make_unique<X_String>(L"RE-7");
    values[L"GRE_LIEFERZEIT"] = std::make_unique<X_Int32>(12);
    values[L"GRE_PREISBEZUG"] = std::make_unique<X_Int32>(4);
    auto bo = FromRow<BO>(*RowWith(GoldenOf<BO>(), 1, values));
    auto* data = DataObjectOf(*bo);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetZugabemass(), 2.5);
    EXPECT_EQ(data->GetBestellcode(), L"RE-7");
    EXPECT_EQ(data->GetLieferzeit(), 12);
    EXPECT_EQ(data->GetPreisbezug(), 4);
  }
}

// --- The class-name keyed tables ---------------------------------------------------------------------

template <class BO>
class KlassenBasisTest : public ComponentTest<BO> {
 protected:
  // The table's own column of that name without prefix ("CLASSNAME" -> "GFB_CLASSNAME").
  std::wstring Col(const wchar_t* name) const { return std::wstring(this->golden.columns[0].name).substr(0, 4) + name; }

  // A stored row of the class name (a null optional: NULL).
  std::unique_ptr<BO> OfKind(std::optional<std::wstring> className) const {
    Replacements values;
    // Stays null unless a name is given. An empty text is a different case from NULL, and the test
    // of unknown names below passes both.
    auto name = std::make_unique<X_String>();
    if (className) *name = V_LStringW(*className);
    values[Col(L"CLASSNAME")] = std::move(name);
    return FromRow<BO>(*RowWith(this->golden, 1, values));
  }
};
using KlassenBasen = ::testing::Types<V_GlasBO_FarbBasis, V_GlasBO_KomponentenBasis>;
TYPED_TEST_SUITE(KlassenBasisTest, KlassenBasen, ClassNames);

// An item holding only "kid" and "kurzbez" changes those two and nothing else; a key present with a
// null value changes nothing either.
TYPED_TEST(KlassenBasisTest, AnItemChangesOnlyTheFieldsItCarries) {
  auto bo = this->OfKind(this->extra.dataObjectKinds.front());
  auto before = RowOf(*bo);
  auto item = KidItem(1, V_ID(4711), L"NEU");
  // These three keys are present but hold null, as their values are default-constructed. The loop
  // below expects their columns to keep the sample values.
  item->AddValue(L"key", X_String());
  item->AddValue(L"aktiv", X_Bool());
  item->AddValue(L"bezeichnungt", X_String());
  ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
  auto after = RowOf(*bo);
  EXPECT_EQ(bo->GetKid(), V_ID(4711));
  const int kurzBez = this->golden.ColumnIndex(this->Col(L"KURZBEZ").c_str());
  // Starts at 1 because column 0 holds the kid, which has changed to 4711 and is checked above.
  for (int i = 1; i < after->GetCount(); ++i) {
    SCOPED_TRACE(V_LStringW(this->golden.columns[static_cast<std::size_t>(i)].name).ToUtf8());
    if (i == kurzBez) {
      EXPECT_TRUE(FieldOf(*after, i)->Equals(X_String(L"NEU")));
    } else {
      EXPECT_TRUE(FieldOf(*after, i)->Equals(*FieldOf(*before, i)));
    }
  }
}

// SetEmpty gives the four texts an empty, not null, value, nulls the flags and keeps the class name:
// the data object rebuilt afterwards is of the same kind.
TYPED_TEST(KlassenBasisTest, SetEmptyLeavesEmptyTextsAndTheKind) {
  const std::wstring kind = this->extra.dataObjectKinds.back();
  auto bo = this->OfKind(kind);
  bo->SetEmpty();
  for (const wchar_t* text : {L"KEY", L"KURZBEZ", L"LANGBEZ", L"BEZEICHNUNGT"}) {
    auto value = Column(*bo, this->Col(text).c_str());
    EXPECT_FALSE(value->IsNull()) << V_LStringW(text).ToUtf8();
    EXPECT_TRUE(value->Equals(X_String(L""))) << V_LStringW(text).ToUtf8();
  }
  EXPECT_TRUE(Column(*bo, this->Col(L"SYSTEM").c_str())->IsNull());
  EXPECT_TRUE(Column(*bo, this->Col(L"AKTIV").c_str())->IsNull());
  // Asks for a rebuild, so the data object reflects the emptied columns. It can be made at all
  // only because SetEmpty has kept the class name, which selects the kind.
  auto* data = bo->GetDataObject(true);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ClassName(), kind);
  EXPECT_TRUE(data->GetKurzBez().IsEmpty());
}

// Each kind's stored name gives a data object of that kind, given the row's values.
TYPED_TEST(KlassenBasisTest, EachKindsNameGivesADataObjectOfThatKind) {
  for (const wchar_t* kind : this->extra.dataObjectKinds) {
    SCOPED_TRACE(V_LStringW(kind).ToUtf8());
    Replacements values;
    values[this->Col(L"CLASSNAME")] = std::make_unique<X_String>(kind);
    values[this->Col(L"KEY")] = std::make_unique<X_String>(L"K-1");
    values[this->Col(L"KURZBEZ")] = std::make_unique<X_String>(L"Kurz");
    values[this->Col(L"LANGBEZ")] = std::make_unique<X_String>(L"Lang");
    values[this->Col(L"BEZEICHNUNGT")] = std::make_unique<X_String>(L"Text");
    // A stored 5 must count as true for the system flag, while the 0 in the next line must give
    // false.
    values[this->Col(L"SYSTEM")] = std::make_unique<X_Int32>(5);
    values[this->Col(L"AKTIV")] = std::make_unique<X_Int32>(0);
    auto bo = FromRow<TypeParam>(*RowWith(this->golden, 1, values));
    // No rebuild is needed: nothing has been built since the row was read, so the first request
    // makes the object.
    auto* data = bo->GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ClassName(), kind);
    EXPECT_EQ(data->GetKid(), V_ID(1001));
    EXPECT_EQ(data->GetKey(), L"K-1");
    EXPECT_EQ(data->GetKurzBez(), L"Kurz");
    EXPECT_EQ(data->GetLangBez(), L"Lang");
    EXPECT_EQ(data->GetBezeichnungT(), L"Text");
    EXPECT_TRUE(data->IsSystem());
    EXPECT_FALSE(data->IsAktiv());
  }
}

// A name no kind has gives no data object, every time it is asked, and nothing breaks.
TYPED_TEST(KlassenBasisTest, ANameNoKindHasGivesNoDataObject) {
  const std::wstring known = this->extra.dataObjectKinds.front();
  std::wstring lower = known;
  // With the next names this shows that the lookup is exact: other case, a trailing blank or extra
  // characters must not find the known kind.
  for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
  // A kind that exists, but in the other table: each class must refuse the names of the other
  // family.
  const std::wstring otherFamily = std::is_same_v<TypeParam, V_GlasBO_FarbBasis> ? L"V_GlasSprossenBasis"
                                                                                 : L"V_GlasProfilFarbe";
  // The last entry is spelt like the C++ type V_GlasAbstandshalterBasis and must give nothing. The
  // test further down does get that type by the name from GetClassNameDef, so the stored name must
  // be spelt differently from the type; always take it from GetClassNameDef.
  const std::optional<std::wstring> names[] = {std::nullopt,   L"",          L"V_GlasUnbekannt", known + L" ",
                                               known + L"XXXXXX", lower,    otherFamily,        L"V_GlasAbstandshalterBasis"};
  for (const auto& name : names) {
    SCOPED_TRACE(name ? V_LStringW(*name).ToUtf8() : std::string("NULL"));
    auto bo = this->OfKind(name);
    EXPECT_EQ(bo->GetDataObject(false), nullptr);
    // Asked again on purpose: a failed attempt must leave the object in a state where the next
    // request, cached or rebuilt, again gives null.
    EXPECT_EQ(bo->GetDataObject(false), nullptr);
    EXPECT_EQ(bo->GetDataObject(true), nullptr);
    EXPECT_EQ(bo->GetSharedDataObject(false), nullptr);
  }
  // The (kid, workspace) constructor leaves the class name null: no data object either.
  V_WorkSpace ws;
  // The workspace is declared first and so is destroyed after the object that was given its
  // address.
  TypeParam fresh(V_ID(5), &ws);
  EXPECT_EQ(fresh.GetDataObject(false), nullptr);
}

// After an item names another kind, the cached data object stays of the old kind until a rebuild.
TYPED_TEST(KlassenBasisTest, ANewKindTakesEffectOnRebuild) {
  const std::wstring first = this->extra.dataObjectKinds.front();
  // First and last entry must be different kinds, otherwise the final check could not tell the new
  // object from the old one.
  const std::wstring second = this->extra.dataObjectKinds.back();
  auto bo = this->OfKind(first);
  auto* old = bo->GetDataObject(false);
  ASSERT_NE(old, nullptr);
  auto item = KidItem(1, V_ID(1001), L"X");
  item->AddValue(L"classname", X_String(V_LStringW(second)));
  ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
  // The same pointer as before: reading an item changes the columns but does not discard the
  // cached object.
  EXPECT_EQ(bo->GetDataObject(false), old);
  EXPECT_EQ(bo->GetDataObject(false)->ClassName(), first);
  // The rebuild replaces the cached object, so old is not used from here on.
  ASSERT_NE(bo->GetDataObject(true), nullptr);
  EXPECT_EQ(bo->GetDataObject(false)->ClassName(), second);
}

TEST(KlassenBasisKinds, TheKindsClassNamesAreTheStoredNames) {
  // The local bo ends with the lambda, so the shared pointer is returned to keep the data object
  // alive; a raw pointer from GetDataObject would be left dangling.
  auto ofKind = [](const V_LStringW& name) {
    V_GlasBO_KomponentenBasis bo;
    bo.SetClassName(name);
    return bo.GetSharedDataObject(true);
  };
  EXPECT_NE(dynamic_cast<V_GlasSprossenBasis*>(ofKind(V_GlasSprossenBasis::GetClassNameDef()).get()), nullptr);
  EXPECT_NE(dynamic_cast<V_GlasAbstandshalterBasis*>(ofKind(V_GlasAbstandshalterBasis::GetClassNameDef()).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<V_GlasDichtungAusfBasis*>(ofKind(V_GlasDichtungAusfBasis::GetClassNameDef()).get()), nullptr);
  V_GlasBO_FarbBasis colour;
  colour.SetClassName(V_GlasProfilFarbe::GetClassNameDef());
  // The raw pointer is enough here, because colour lives until the end of the test.
  EXPECT_NE(dynamic_cast<V_GlasProfilFarbe*>(colour.GetDataObject(true)), nullptr);
  // No supplier column: the supplier setter changes nothing.
  auto before = RowOf(colour);
  colour.SetIdLieferant(V_ID(9));
  ExpectSameFields(*before, *RowOf(colour));
}

// In a real database: rows of several kinds side by side, listed by kind; a row written from an
// object that SetEmpty left with empty texts keeps them empty, not null.
TYPED_TEST(KlassenBasisTest, RowsOfSeveralKindsAreListedByKind) {
  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady());
  // The table definition is registered before the first insert, since the rows below are written
  // to that table.
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(TypeParam::GetStaticDataContainerDef()));
  int kid = 100;
  for (const wchar_t* kind : this->extra.dataObjectKinds) {
    for (int n = 0; n < 2; ++n) {
      // The kids run on across the kinds: 101 and 102 for the first, 103 and 104 for the second.
      // Starting again for each kind would repeat them in one table.
      auto* bo = new TypeParam(V_ID(++kid), &db.WorkSpace());
      bo->SetClassName(kind);
      bo->SetKurzBez(L"K" + std::to_wstring(kid));
      // An item with just the two flags sets them without touching the kid, class name or short
      // name given before, as these tables read only the keys an item carries.
      V_ExchangeItemClass flags(L"bo");
      flags.AddValue(L"system", X_Bool(false));
      flags.AddValue(L"aktiv", X_Bool(true));
      ASSERT_TRUE(bo->FromExchangeItem(&flags, nullptr));
      ASSERT_TRUE(db.InsertAndCommit(bo)) << V_LStringW(errors.Text()).ToUtf8();
    }
  }
  // The search runs in a copy of the workspace and not in the one that made the inserts.
  std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());
  for (const wchar_t* kind : this->extra.dataObjectKinds) {
    SCOPED_TRACE(V_LStringW(kind).ToUtf8());
    TypeParam example;
    // The example object carries only the class name, which makes it the search condition for
    // MultiFind.
    example.SetClassName(kind);
    std::unique_ptr<IStorableSequenz> list(fresh->MultiFind(&example));
    auto* typed = dynamic_cast<typename TypeParam::Liste*>(list.get());
    ASSERT_NE(typed, nullptr);
    // Two rows were inserted for each kind; a higher number would mean that the class name did not
    // narrow the search.
    ASSERT_EQ(typed->GetAnzahl(), 2);
    for (int i = 0; i < 2; ++i) {
      auto* element = typed->GetElement(i);
      ASSERT_NE(element, nullptr);
      auto* data = element->GetDataObject(false);
      ASSERT_NE(data, nullptr);
      EXPECT_EQ(data->ClassName(), kind);
      // KEY was never set in this test, so this is the column that shows whether an empty text
      // comes back from the database as empty and not as NULL.
      auto key = Column(*element, this->Col(L"KEY").c_str());
      EXPECT_FALSE(key->IsNull());
      EXPECT_TRUE(key->Equals(X_String(L"")));
    }
  }
}

}  // namespace
