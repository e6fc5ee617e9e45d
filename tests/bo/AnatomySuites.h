// The anatomy every business-object class shares, checked on each class against its golden shape:
// definition, row transfer, sort context, constructors, SetEmpty, copies, clones, lists, exchange
// transfer with versions and short export, malformed items, a round trip through SQLite, and the
// cached data object.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "BoGolden.h"
#include "BoGoldenClasses3.h"
#include "BoGoldenComponents.h"
#include "BoGoldenMappingClasses.h"
#include "BoGoldenPricesOf.h"
#include "BoTestSupport.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"
#include "dbl/VGlobalDataContDefMap.h"

namespace {

// The common ground of all suites: the class under test comes in as BO, and what it should look
// like comes from GoldenOf<BO>(). The tests hold no class-specific values, so a class that differs
// is described in its golden shape or by one of the constants below.
template <class BO>
class AnatomyTest : public ::testing::Test {
 protected:
  // True when the class offers SetDefaultSortColumn. The tests ask it in an "if constexpr", so a
  // class without that method still compiles.
  static constexpr bool kSortable = requires(BO & bo) { bo.SetDefaultSortColumn(true); };
  // Each class has to name a DataObject type; void says that it has none, and the tests then leave
  // out the calls of GetDataObject.
  static constexpr bool kHasDataObject = !std::is_void_v<typename BO::DataObject>;
  // An object of another class, for the class checks.
  using Other = std::conditional_t<std::is_same_v<BO, V_GlasBO_TableTimeStamp>, V_GlasBO_GlasStandardProdukt,
                                   V_GlasBO_TableTimeStamp>;

  const Golden& golden = GoldenOf<BO>();

  // An object holding the sample row of the seed.
  std::unique_ptr<BO> Filled(int seed) const {
    // The object is filled by a row read and needs no workspace or database. The seed shapes the
    // values, kid included: seed 1 gives kid 1001. Different seeds thus make objects whose
    // contents can be told apart.
    auto bo = std::make_unique<BO>();
    auto row = SampleRow(golden, seed);
    bo->FromDataContainer(row.get());
    return bo;
  }
  static bool IsStorableColumn(int i) { return i < 3; }
};

// The suites are type-parameterised: the tests are only patterns until a source instantiates them
// with its list of classes. The suite must be declared before its first test and its tests
// registered after the last one.
TYPED_TEST_SUITE_P(AnatomyTest);

// A name generator for instantiating the suites: GoogleTest calls GetName for each type and shows
// the class name in the test's name instead of a running index.
struct ClassNames {
  template <class BO>
  static std::string GetName(int) {
    return V_LStringW(GoldenOf<BO>().className).ToUtf8();
  }
};

// The classes with an exchange transfer and a data object of their own (all but the time stamps).
template <class BO>
class ExchangeTest : public AnatomyTest<BO> {};
template <class BO>
class DataObjectTest : public AnatomyTest<BO> {};
// Separate suites allow separate class lists. The test of DataObjectTest calls GetDataObject
// without asking kHasDataObject, so that suite compiles only for classes that have a data object.
TYPED_TEST_SUITE_P(ExchangeTest);
TYPED_TEST_SUITE_P(DataObjectTest);

// The classes of tables (the views' rows are read through their statements, in their own suites).
template <class BO>
class StoredTest : public AnatomyTest<BO> {};
TYPED_TEST_SUITE_P(StoredTest);

// --- Names and the table definition ------------------------------------------------------------------

TYPED_TEST_P(AnatomyTest, NamesAndStaticsAnswerTheClassAndItsTable) {
  // The base class depends on the template parameter, so its members are found only through
  // "this->"; a bare "golden" would not compile.
  const Golden& g = this->golden;
  TypeParam bo;
  EXPECT_EQ(bo.ClassName(), g.className);
  EXPECT_EQ(TypeParam::StaticClassName(), g.className);
  EXPECT_EQ(TypeParam::StaticClassString(), g.className);
  EXPECT_EQ(bo.LowerClassName(), V_LStringW(g.className).MakeLower());
  EXPECT_EQ(bo.GetTableName(), g.tableName);
  EXPECT_EQ(V_LStringW(TypeParam::TableName()), g.tableName);
  // The fetch size is one fixed number for all classes and therefore not part of the golden shape.
  EXPECT_EQ(TypeParam::GetStdFetchSize(), 100);
  EXPECT_EQ(bo.NeedClassName(), g.needClassName);
  // Calls each column-name function of the class and compares the answer with the name in the
  // golden table.
  for (const auto& colName : g.colNames) EXPECT_EQ(colName.get(), colName.name);
}

TYPED_TEST_P(AnatomyTest, DefinitionHasItsColumnsIndexesAndVersion) {
  const Golden& g = this->golden;
  // CreateStaticDataContainerDef makes a new definition that belongs to the caller, hence the
  // unique_ptr.
  std::unique_ptr<V_DataContainerDef> def(TypeParam::CreateStaticDataContainerDef());
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetTableName(), g.tableName);
  EXPECT_TRUE(def->GetOwnerName().IsEmpty());
  EXPECT_EQ(def->GetVersionNumber(), g.tableVersion);
  EXPECT_EQ(def->IsView(), g.isView);
  // The loop below uses the same index for both sides, so a different number of columns has to end
  // the test here. The indexes are guarded in the same way further down.
  ASSERT_EQ(def->GetSize(), static_cast<int>(g.columns.size()));
  for (int i = 0; i < def->GetSize(); ++i) {
    const V_ColumnDef* column = def->GetColDef(i);
    const GoldenColumn& expected = g.columns[static_cast<std::size_t>(i)];
    SCOPED_TRACE(V_LStringW(expected.name).ToUtf8());
    EXPECT_EQ(column->GetColName(), expected.name);
    EXPECT_EQ(column->GetType(), expected.type);
    // A width is compared for texts only; for the other types the golden width is not looked at.
    if (expected.type == AT_String) {
      EXPECT_EQ(column->GetWidth(), expected.width);
    }
    EXPECT_EQ(column->AllowsNull(), expected.allowsNull);
    // The first column is the primary key, and no other column may be one.
    EXPECT_EQ(column->IsPrimaryKey(), i == 0);
  }
  const V_IndexDefList& indexes = def->GetIndizes();
  ASSERT_EQ(indexes.GetAnzahl(), static_cast<int>(g.indexes.size()));
  for (int i = 0; i < indexes.GetAnzahl(); ++i) {
    const V_IndexDef* index = indexes.GetAt(i);
    const GoldenIndex& expected = g.indexes[static_cast<std::size_t>(i)];
    SCOPED_TRACE(V_LStringW(expected.name).ToUtf8());
    EXPECT_EQ(index->GetIndexName(), expected.name);
    EXPECT_EQ(index->GetColName(), expected.column);
    EXPECT_EQ(index->IsUnique(), expected.unique);
    EXPECT_EQ(index->IsAscending(), expected.ascending);
  }
}

TYPED_TEST_P(AnatomyTest, DefinitionIsCachedOnceAndMadeAnewOnRequest) {
  // This definition is shared and stays with its owner, so the test holds a plain pointer and must
  // not delete it.
  V_DataContainerDef* cached = TypeParam::GetStaticDataContainerDef();
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(TypeParam::GetStaticDataContainerDef(), cached);
  // The global map has to know the same object under the table's name, not an equal copy.
  EXPECT_EQ(GetGlobalDataContainerDefMap().GetDataContDef(this->golden.tableName), cached);
  std::unique_ptr<V_DataContainerDef> first(TypeParam::CreateStaticDataContainerDef());
  std::unique_ptr<V_DataContainerDef> second(TypeParam::CreateStaticDataContainerDef());
  EXPECT_NE(first.get(), second.get());
  EXPECT_NE(first.get(), cached);
  // The cached definition and a fresh one must agree in their columns; the size is asserted first
  // because the loop indexes both.
  ASSERT_EQ(cached->GetSize(), first->GetSize());
  for (int i = 0; i < first->GetSize(); ++i)
    EXPECT_EQ(cached->GetColDef(i)->GetColName(), first->GetColDef(i)->GetColName());
}

// --- Row transfer -------------------------------------------------------------------------------------

TYPED_TEST_P(AnatomyTest, RowRoundTripKeepsKidModificationAndEveryColumn) {
  // A row goes in and a second one comes out of the object. Equal fields show that reading and
  // writing name the same columns in the same order; a field dropped on either side would differ.
  auto row = SampleRow(this->golden, 1);
  TypeParam bo;
  bo.FromDataContainer(row.get());
  auto out = RowOf(bo);
  EXPECT_EQ(out->GetTableName(), this->golden.tableName);
  ExpectSameFields(*row, *out);
  for (int i = 0; i < out->GetCount(); ++i)
    EXPECT_EQ(out->GetType(i), this->golden.columns[static_cast<std::size_t>(i)].RowType());
  // Seed 1 puts 1001 into the kid column, and the object must have taken it over as its own kid.
  EXPECT_EQ(bo.GetKid(), V_ID(1000 + 1));
}

TYPED_TEST_P(AnatomyTest, RowOfAnotherTableOrNoRowChangesNothing) {
  auto bo = this->Filled(1);
  // RowOf gives a separate row, so this is a snapshot that later changes to the object do not
  // touch.
  auto before = RowOf(*bo);
  // A row with other values is used, because a wrongly accepted row would go unnoticed if it held
  // what the object already has.
  auto other = SampleRow(this->golden, 5);
  other->SetTableName(V_LStringW(this->golden.tableName).MakeLower());  // differs only in case
  bo->FromDataContainer(other.get());
  bo->FromDataContainer(nullptr);
  bo->ToDataContainer(nullptr);
  ExpectSameFields(*before, *RowOf(*bo));
}

TYPED_TEST_P(AnatomyTest, OnlyTheMarkedColumnCarriesTheSortContext) {
  // A fresh object is enough here, because the sort context comes with the column and does not
  // depend on values.
  TypeParam bo;
  // Checks all columns at once. An unmarked column has no context at all; the marked one has a
  // context even while it is not the sort column. When "sorted" is false the second argument is
  // not looked at.
  auto Check = [&](bool sorted, bool ascending) {
    auto row = RowOf(bo);
    for (int i = 0; i < row->GetCount(); ++i) {
      const GoldenColumn& column = this->golden.columns[static_cast<std::size_t>(i)];
      SCOPED_TRACE(V_LStringW(column.name).ToUtf8());
      const V_Context* context = row->GetContext(i);
      if (this->golden.markedColumn == nullptr || V_LStringW(column.name) != this->golden.markedColumn) {
        EXPECT_EQ(context, nullptr);
        continue;
      }
      ASSERT_NE(context, nullptr);
      EXPECT_EQ(context->IsSortColumn(), sorted);
      if (sorted) {
        EXPECT_EQ(context->IsAscending(), ascending);
      }
    }
  };
  Check(false, true);
  if constexpr (TestFixture::kSortable) {
    // Descending is set first and ascending second, so the second check also shows that a later
    // call replaces the earlier direction.
    bo.SetDefaultSortColumn(false);
    Check(true, false);
    bo.SetDefaultSortColumn(true);
    Check(true, true);
  }
}

// --- Constructors and SetEmpty -----------------------------------------------------------------------

TYPED_TEST_P(AnatomyTest, ConstructorsInitialiseAsTheAnatomySays) {
  V_WorkSpace ws;
  // Starts at column 3, since the kid and the modification columns come first and are checked by
  // themselves. A fresh object's own columns are null, except that SetEmpty turns the columns
  // marked 'E' into empty values that are not null.
  auto ExpectOwn = [&](const IStorable& bo, bool afterSetEmpty) {
    auto row = RowOf(bo);
    for (int i = 3; i < row->GetCount(); ++i) {
      const GoldenColumn& column = this->golden.columns[static_cast<std::size_t>(i)];
      SCOPED_TRACE(V_LStringW(column.name).ToUtf8());
      const bool empty = afterSetEmpty && column.onEmpty == 'E';
      EXPECT_EQ(row->IsNull(i), !empty);
    }
  };
  TypeParam plain;
  EXPECT_EQ(plain.GetWorkSpace(), nullptr);
  EXPECT_FALSE(plain.GetKid().IsValid());
  ExpectOwn(plain, false);

  TypeParam onWorkSpace(&ws);
  EXPECT_EQ(onWorkSpace.GetWorkSpace(), &ws);
  EXPECT_FALSE(onWorkSpace.GetKid().IsValid());
  ExpectOwn(onWorkSpace, false);

  // A kid without a workspace leaves the columns null, just as the default constructor does.
  TypeParam withKid(V_ID(42));
  EXPECT_EQ(withKid.GetKid(), V_ID(42));
  EXPECT_EQ(withKid.GetWorkSpace(), nullptr);
  ExpectOwn(withKid, false);

  // The constructor with kid and workspace is the one that also runs SetEmpty: here the columns
  // marked 'E' must hold an empty value instead of null.
  TypeParam withKidOnWorkSpace(V_ID(43), &ws);
  EXPECT_EQ(withKidOnWorkSpace.GetKid(), V_ID(43));
  EXPECT_EQ(withKidOnWorkSpace.GetWorkSpace(), &ws);
  ExpectOwn(withKidOnWorkSpace, true);
}

TYPED_TEST_P(AnatomyTest, SetEmptyFollowsTheClassesRulesAndKeepsKidModificationAndDataObject) {
  auto bo = this->Filled(1);
  const void* dataObject = nullptr;
  // Asking once creates the data object, so that there is something SetEmpty could wrongly drop;
  // the pointers are compared at the end.
  if constexpr (TestFixture::kHasDataObject) dataObject = bo->GetDataObject(false);
  auto before = RowOf(*bo);
  bo->SetEmpty();
  auto after = RowOf(*bo);
  for (int i = 0; i < after->GetCount(); ++i) {
    const GoldenColumn& column = this->golden.columns[static_cast<std::size_t>(i)];
    SCOPED_TRACE(V_LStringW(column.name).ToUtf8());
    auto was = FieldOf(*before, i);
    auto is = FieldOf(*after, i);
    // The golden letters state what SetEmpty does to a column: '-' and 'K' leave it as it was, 'N'
    // makes it null, and 'E' gives it the empty value of its type.
    switch (column.onEmpty) {
      case '-':
      case 'K': EXPECT_TRUE(is->Equals(*was)); break;
      case 'N': EXPECT_TRUE(is->IsNull()); break;
      case 'E': {
        // The expected value is made from the column's type and emptied by its own SetEmpty, so
        // the test need not know what empty means for a text or a number.
        std::unique_ptr<X_DataType> empty(CreateXValue(column.type));
        empty->SetEmpty();
        EXPECT_TRUE(is->Equals(*empty));
        break;
      }
      // A mistyped letter in a golden table fails here instead of leaving its column unchecked.
      default: FAIL() << "unknown rule";
    }
  }
  if constexpr (TestFixture::kHasDataObject) {
    EXPECT_EQ(bo->GetDataObject(false), dataObject);
  }
}

// --- Copies, clones and lists ------------------------------------------------------------------------

TYPED_TEST_P(AnatomyTest, SaveDataAndRejectDataCopyRowsOfTheSameClassOnly) {
  // The two methods copy in opposite directions: SaveData writes the object into its argument,
  // RejectData takes the argument's row into the object. The seeds differ, so equal rows
  // afterwards prove that something was copied.
  auto source = this->Filled(1);
  auto target = this->Filled(20);
  EXPECT_TRUE(source->SaveData(target.get()));
  ExpectSameFields(*RowOf(*source), *RowOf(*target));

  auto rejecting = this->Filled(30);
  EXPECT_TRUE(rejecting->RejectData(source.get()));
  ExpectSameFields(*RowOf(*source), *RowOf(*rejecting));

  // An object of another class and a null argument are both answered with false, and neither side
  // may have changed.
  typename TestFixture::Other other;
  auto otherBefore = RowOf(other);
  auto sourceBefore = RowOf(*source);
  EXPECT_FALSE(source->SaveData(&other));
  EXPECT_FALSE(source->RejectData(&other));
  EXPECT_FALSE(source->SaveData(nullptr));
  EXPECT_FALSE(source->RejectData(nullptr));
  ExpectSameFields(*otherBefore, *RowOf(other));
  ExpectSameFields(*sourceBefore, *RowOf(*source));
}

TYPED_TEST_P(AnatomyTest, CloneAndCloneListAnswerEmptyObjectsOfTheClassOnTheWorkspace) {
  V_WorkSpace ws;
  auto bo = this->Filled(1);
  // The source is filled, yet the clone must come back without its kid and values: Clone gives an
  // object of the same class, not a copy of the contents. The answer belongs to the caller.
  std::unique_ptr<IStorable> clone(bo->Clone(&ws));
  auto* typed = dynamic_cast<TypeParam*>(clone.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->GetWorkSpace(), &ws);
  EXPECT_FALSE(typed->GetKid().IsValid());
  auto row = RowOf(*typed);
  for (int i = 3; i < row->GetCount(); ++i) EXPECT_TRUE(row->IsNull(i)) << i;

  std::unique_ptr<IStorableSequenz> list(bo->CloneList(&ws));
  auto* typedList = dynamic_cast<typename TypeParam::Liste*>(list.get());
  ASSERT_NE(typedList, nullptr);
  EXPECT_EQ(typedList->GetAnzahl(), 0);
  EXPECT_EQ(typedList->GetWorkSpace(), &ws);
  // The prototype stays with the list, so it is read through a plain pointer. It has to be on the
  // same workspace as the list.
  auto* prototype = dynamic_cast<TypeParam*>(typedList->GetPrototype());
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->GetWorkSpace(), &ws);
}

TYPED_TEST_P(AnatomyTest, ListAnswersOnlyElementsOfItsClassAndItsMinimumMapSize) {
  V_WorkSpace ws;
  typename TypeParam::Liste list(&ws);
  // The list takes over the object, which is why it is released from its unique_ptr.
  list.Append(this->Filled(1).release());
  // The list accepts an object of another class and counts it, but GetElement answers null for it.
  // A null at index 1 thus means the wrong class, while 2 and -1 are outside the list.
  list.Append(new typename TestFixture::Other());
  EXPECT_NE(list.GetElement(0), nullptr);
  EXPECT_EQ(list.GetElement(1), nullptr);
  EXPECT_EQ(list.GetElement(2), nullptr);
  EXPECT_EQ(list.GetElement(-1), nullptr);
  EXPECT_TRUE(list.IsLoadComplete());
  // Classes without the golden mark must keep the size of the base list, which is asked here
  // instead of being written down.
  if (this->golden.minMapSize100) {
    EXPECT_EQ(list.GetMinMapSize(), 100);
  } else {
    EXPECT_NE(list.GetMinMapSize(), 100);
    EXPECT_EQ(list.GetMinMapSize(), IStorableSequenz().GetMinMapSize());
  }

  // A copy is deep: both entries are there, the foreign one included, but the elements are new
  // objects with equal fields. The assignment must answer the list itself.
  typename TypeParam::Liste copy(list);
  ASSERT_EQ(copy.GetAnzahl(), 2);
  ASSERT_NE(copy.GetElement(0), nullptr);
  EXPECT_NE(copy.GetElement(0), list.GetElement(0));
  ExpectSameFields(*RowOf(*list.GetElement(0)), *RowOf(*copy.GetElement(0)));
  typename TypeParam::Liste assigned(&ws);
  EXPECT_EQ(&(assigned = list), &assigned);
  EXPECT_EQ(assigned.GetAnzahl(), 2);
}

// --- Exchange transfer -------------------------------------------------------------------------------

TYPED_TEST_P(ExchangeTest, ExchangeRoundTripKeepsKeysTheirOrderTypesAndVersion) {
  const Golden& g = this->golden;
  TypeParam bo;
  // The path runs from a sample item into the object and out into a new item. The names are
  // compared as a list, so a key written in another place fails even if its value is right.
  auto in = SampleItem(g.keys, g.exchangeVersion);
  ASSERT_TRUE(bo.FromExchangeItem(in.get(), nullptr));
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  EXPECT_EQ(ChildNames(out), KeyNames(g.keys));
  EXPECT_EQ(out.GetVersionEntry(), g.exchangeVersion);
  for (std::size_t i = 0; i < g.keys.size(); ++i) {
    // A sub-item has no value of its own to compare types with; that it is there is checked here,
    // and its contents by the comparison of the whole items at the end.
    if (g.keys[i].IsSubItem()) {
      EXPECT_NE(out.GetItemClass(g.keys[i].key), nullptr) << V_LStringW(g.keys[i].key).ToUtf8();
      continue;
    }
    const V_ExchangeValue* value = out.GetItemValue(g.keys[i].key);
    ASSERT_NE(value, nullptr) << V_LStringW(g.keys[i].key).ToUtf8();
    EXPECT_EQ(value->GetDataType(), g.keys[i].type) << V_LStringW(g.keys[i].key).ToUtf8();
  }
  EXPECT_TRUE(out.Equals(*in));
}

TYPED_TEST_P(ExchangeTest, ShortExportLeavesOutTheArchiveOnlyForTheBoContext) {
  const Golden& g = this->golden;
  TypeParam bo;
  auto in = SampleItem(g.keys, g.exchangeVersion);
  ASSERT_TRUE(bo.FromExchangeItem(in.get(), nullptr));
  // Writes the object into a new item and answers the names it got, so that four kinds of info can
  // be compared by their keys alone.
  auto Written = [&](V_ExchangeContainerInfo* info) {
    V_ExchangeItemClass out(L"bo");
    EXPECT_TRUE(bo.ToExchangeItem(&out, info));
    return ChildNames(out);
  };
  std::vector<std::wstring> shortKeys(g.shortKeys.begin(), g.shortKeys.end());
  // Shortening takes both things: this class of info and its flag set to true. The general
  // V_ExchangeContainerInfo with the same flag must still lead to the full set of keys, and so
  // must null.
  V_GlasBoExchangeContainerInfo shortened(true);
  V_GlasBoExchangeContainerInfo full(false);
  V_ExchangeContainerInfo plainShort(true);
  EXPECT_EQ(Written(&shortened), shortKeys);
  EXPECT_EQ(Written(&full), KeyNames(g.keys));
  EXPECT_EQ(Written(&plainShort), KeyNames(g.keys));
  EXPECT_EQ(Written(nullptr), KeyNames(g.keys));
}

TYPED_TEST_P(ExchangeTest, EveryVersionFromOneToTheClassesIsReadAlike) {
  const Golden& g = this->golden;
  TypeParam reference;
  ASSERT_TRUE(reference.FromExchangeItem(SampleItem(g.keys, g.exchangeVersion).get(), nullptr));
  // The keys and values are the same for each version and only the stamp differs, so the rows must
  // match the one read with the current version.
  for (int version = 1; version <= g.exchangeVersion; ++version) {
    TypeParam bo;
    EXPECT_TRUE(bo.FromExchangeItem(SampleItem(g.keys, version).get(), nullptr)) << version;
    ExpectSameFields(*RowOf(reference), *RowOf(bo));
  }
  // Builds an item without any version entry by cloning the children one by one into a new item;
  // the originals still belong to the sample.
  auto unstamped = SampleItem(g.keys, 1);
  V_ExchangeItemClass withoutVersion(L"bo");
  for (int i = 0; i < unstamped->GetCount(); ++i) withoutVersion.AddItem(unstamped->GetAt(i)->Clone());
  TypeParam bo;
  EXPECT_TRUE(bo.FromExchangeItem(&withoutVersion, nullptr));  // an item without version entry is version 1
}

TYPED_TEST_P(ExchangeTest, AnItemOfAnotherVersionIsRefusedAndChangesNothing) {
  const Golden& g = this->golden;
  auto bo = this->Filled(1);
  auto before = RowOf(*bo);
  // Covers both sides of the accepted range, which runs from 1 to the class's version. The items
  // carry the values of seed 50, so that even a partly read item would show in the comparison.
  for (int version : {g.exchangeVersion + 1, 0, -1}) {
    SCOPED_TRACE(version);
    ErrorCapture errors;
    EXPECT_FALSE(bo->FromExchangeItem(SampleItem(g.keys, version, 50).get(), nullptr));
    ExpectSameFields(*before, *RowOf(*bo));
    ASSERT_EQ(errors.Count(), 1u);  // the version check's own report, naming the class's source
    EXPECT_TRUE(errors.Has(V_LStringW::FromUtf8(g.sourceName).c_str())) << V_LStringW(errors.Text()).ToUtf8();
  }
}

TYPED_TEST_P(ExchangeTest, AnItemThatIsNoItemClassIsRefusedWithTheClassesMessage) {
  const Golden& g = this->golden;
  auto bo = this->Filled(1);
  auto before = RowOf(*bo);
  V_ExchangeItemSequence sequence(L"bo");
  V_ExchangeValue value(L"bo", X_Int32(1));
  // Three things that are not an item class: no item, a sequence and a single value. Reading and
  // writing must both refuse them, and each has its own message.
  for (V_ExchangeItem* item : std::initializer_list<V_ExchangeItem*>{nullptr, &sequence, &value}) {
    {
      // The inner block ends this capture before the next one starts, so each call is counted from
      // zero.
      ErrorCapture errors;
      EXPECT_FALSE(bo->FromExchangeItem(item, nullptr));
      ASSERT_EQ(errors.Count(), 1u);
      EXPECT_EQ(errors.Error().GetEntry(0).text, g.invalidReadMessage);
    }
    {
      ErrorCapture errors;
      EXPECT_FALSE(bo->ToExchangeItem(item, nullptr));
      ASSERT_EQ(errors.Count(), 1u);
      EXPECT_EQ(errors.Error().GetEntry(0).text, g.invalidWriteMessage);
    }
  }
  // A refused write must not have left anything in the sequence.
  EXPECT_EQ(sequence.GetCount(), 0);
  ExpectSameFields(*before, *RowOf(*bo));
}

// A key holding a value of another type than its field's, or an item where a value belongs, makes
// the item one the class cannot read: false, the object untouched (kid included), and one report per
// such key naming it, what it holds and the type expected.
TYPED_TEST_P(ExchangeTest, MistypedKeysAreRefusedAndLeaveTheObjectAsItWas) {
  const Golden& g = this->golden;
  for (const GoldenKey& key : g.keys) {
    const std::string name = V_LStringW(key.key).ToUtf8();
    // A Double where a text or an Int32 belongs; an Int32 where a kid, a yes/no, a blob or a sub-item
    // belongs; an item where a value belongs.
    const bool numberish = key.type == AT_String || key.type == AT_Int32;
    // One way to get a key wrong. "make" creates a new item per call, since the item it is added
    // to takes it over; "holds" is the wording the report must use for it.
    struct Wrong {
      const char* what;
      std::function<V_ExchangeItem*()> make;
      const wchar_t* holds;
    };
    // An Int32 key gets the text "12" and then the Double 1.5; a text key gets the Int32 5 and
    // then the same Double. The "12" would be easy to convert, so its refusal shows that types are
    // compared and values are not parsed.
    const Wrong wrongs[] = {
        {"a value of another type",
         [&] {
           return key.type == AT_String ? new V_ExchangeValue(key.key, X_Int32(5))
                                        : new V_ExchangeValue(key.key, X_String(L"12"));
         },
         key.type == AT_String ? L"Int32" : L"String"},
        {"a number of another kind",
         [&] {
           return numberish ? new V_ExchangeValue(key.key, X_Double(1.5)) : new V_ExchangeValue(key.key, X_Int32(1));
         },
         numberish ? L"Double" : L"Int32"},
        {"an item", [&] { return new V_ExchangeItemClass(key.key); }, L"an item"},
    };
    for (const Wrong& wrong : wrongs) {
      if (key.IsSubItem() && std::wstring(wrong.holds) == L"an item") continue;  // that is what belongs there
      SCOPED_TRACE(name + ": " + wrong.what);
      auto bo = this->Filled(1);
      auto before = RowOf(*bo);
      V_ExchangeItemClass in(L"bo");
      in.AddVersionEntry(g.exchangeVersion);
      // The bad key is the only one in the item. If the object were emptied before the types are
      // checked, its other fields would be lost and the comparison below would fail.
      in.AddItem(wrong.make());
      ErrorCapture errors;
      EXPECT_FALSE(bo->FromExchangeItem(&in, nullptr));
      ExpectSameFields(*before, *RowOf(*bo));
      EXPECT_EQ(bo->GetKid(), V_ID(1000 + 1));
      ASSERT_EQ(errors.Count(), 1u);
      const std::wstring text(errors.Error().GetEntry(0).text.view());
      // The report must contain the key in quotes, what it holds and the expected type, as in:
      // "key" is Int32, expected String.
      const std::wstring expected =
          std::wstring(L"\"") + key.key + L"\" is " + wrong.holds + L", expected " + key.TypeName();
      EXPECT_NE(text.find(expected), std::wstring::npos) << V_LStringW(text).ToUtf8();
      EXPECT_NE(text.find(V_LStringW::FromUtf8(g.sourceName).view()), std::wstring::npos);
    }
  }
}

// Every mistyped key of one item is reported, in the order of the keys.
TYPED_TEST_P(ExchangeTest, EveryMistypedKeyOfAnItemIsReported) {
  const Golden& g = this->golden;
  V_ExchangeItemClass in(L"bo");
  in.AddVersionEntry(g.exchangeVersion);
  // Each key gets a wrong type, sub-items included, which get a text.
  for (const GoldenKey& key : g.keys) {
    if (key.type == AT_String)
      in.AddItem(new V_ExchangeValue(key.key, X_Int32(5)));
    else
      in.AddItem(new V_ExchangeValue(key.key, X_String(L"12")));
  }
  ErrorCapture errors;
  TypeParam bo;
  EXPECT_FALSE(bo.FromExchangeItem(&in, nullptr));
  // As many reports as keys show that the check does not stop at the first bad one; the loop then
  // ties report i to key i.
  ASSERT_EQ(errors.Count(), g.keys.size());
  for (std::size_t i = 0; i < g.keys.size(); ++i) {
    EXPECT_NE(
        errors.Error().GetEntry(static_cast<int>(i)).text.view().find(std::wstring(L"\"") + g.keys[i].key + L"\""),
        std::wstring::npos);
  }
}

// A class that does not empty the row before reading keeps every field a key does not set.
TYPED_TEST_P(ExchangeTest, AKeyMissingOrNullLeavesWhatSetEmptyLeftAndFlagsAreNeverNull) {
  const Golden& g = this->golden;
  // A key that is missing and a key that holds null must have the same effect, so both go through
  // the same checks.
  for (bool presentAsNull : {false, true}) {
    SCOPED_TRACE(presentAsNull ? "null values" : "missing keys");
    auto bo = this->Filled(1);
    auto before = RowOf(*bo);
    V_ExchangeItemClass in(L"bo");
    in.AddVersionEntry(g.exchangeVersion);
    if (presentAsNull) {
      for (const GoldenKey& key : g.keys) {
        // A sub-item has no value type to make a null of, so a null text is put under its key.
        std::unique_ptr<X_DataType> null(CreateXValue(key.IsSubItem() ? AT_String : key.type));
        null->SetNull(true);
        in.AddItem(new V_ExchangeValue(key.key, *null));
      }
    }
    ASSERT_TRUE(bo->FromExchangeItem(&in, nullptr));
    auto after = RowOf(*bo);
    EXPECT_EQ(bo->GetKid(), V_ID(1000 + 1));
    for (int i = 3; i < after->GetCount(); ++i) {
      const GoldenColumn& column = g.columns[static_cast<std::size_t>(i)];
      SCOPED_TRACE(V_LStringW(column.name).ToUtf8());
      // The old value stays in two cases: the column is one that SetEmpty keeps, or the class
      // reads without calling SetEmpty first. Columns marked 'N' must be null otherwise; those
      // marked 'E' are not compared here.
      if (column.onEmpty == 'K' || !g.readCallsSetEmpty) {
        EXPECT_TRUE(FieldOf(*after, i)->Equals(*FieldOf(*before, i)));
      } else if (column.onEmpty == 'N') {
        EXPECT_TRUE(after->IsNull(i));
      }
    }
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
    // A flag is written as yes or no even when its column is null. After SetEmpty the answer is
    // no; in a class that keeps its fields, the non-zero number from the sample row still gives
    // yes.
    for (const GoldenKey& key : g.keys) {
      if (key.type != AT_Bool) continue;
      const V_ExchangeValue* flag = out.GetItemValue(key.key);
      ASSERT_NE(flag, nullptr);
      EXPECT_FALSE(flag->IsNull());
      EXPECT_EQ(flag->GetBoolValue(), !g.readCallsSetEmpty);  // kept: the filled number, not 0
    }
  }
}

// A stored yes/no number other than 0 and 1 is written as yes.
TYPED_TEST_P(ExchangeTest, AnyNumberButZeroInAFlagColumnIsWrittenAsYes) {
  const Golden& g = this->golden;
  auto bo = this->Filled(1);  // every int column holds 2 or more
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
  for (const GoldenKey& key : g.keys) {
    // Keys with a rule of their own do not follow the plain "not zero" reading and are left out.
    if (key.type == AT_Bool && !key.ownRule) {
      EXPECT_TRUE(out.GetItemValue(key.key)->GetBoolValue()) << V_LStringW(key.key).ToUtf8();
    }
  }
}

// --- A real database ---------------------------------------------------------------------------------

TYPED_TEST_P(StoredTest, RowRoundTripThroughAnSQLiteTable) {
  // The capture comes first so that the messages of a failed set-up can be printed with the
  // assertions.
  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady()) << V_LStringW(errors.Text()).ToUtf8();
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(TypeParam::GetStaticDataContainerDef()));
  auto row = SampleRow(this->golden, 1);
  auto* bo = new TypeParam(&db.WorkSpace());
  bo->FromDataContainer(row.get());
  ASSERT_TRUE(db.InsertAndCommit(bo)) << V_LStringW(errors.Text()).ToUtf8();

  std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());  // an identity map of its own
  ASSERT_NE(fresh, nullptr);
  // The probe carries nothing but the kid, which is what the search goes by.
  TypeParam probe;
  probe.SetKid(V_ID(1000 + 1));
  auto* found = dynamic_cast<TypeParam*>(fresh->Find(&probe));
  ASSERT_NE(found, nullptr) << V_LStringW(errors.Text()).ToUtf8();
  // A different address proves that the object was read from the table and is not the inserted one
  // handed back.
  EXPECT_NE(found, bo);
  auto stored = RowOf(*found);
  EXPECT_EQ(found->GetKid(), V_ID(1000 + 1));
  // The kid, time stamp and modification user are checked one by one, and the time stamp need only
  // be valid; the field comparison therefore starts at column 3.
  EXPECT_TRUE(found->GetTimestamp().IsValid());
  EXPECT_EQ(found->GetModUser(), V_ID(77));
  ExpectSameFields(*row, *stored, 3);

  // A probe without any value set finds all rows, which must be exactly the one that was inserted.
  TypeParam all;
  std::unique_ptr<IStorableSequenz> list(fresh->MultiFind(&all));
  auto* typed = dynamic_cast<typename TypeParam::Liste*>(list.get());
  ASSERT_NE(typed, nullptr);
  ASSERT_EQ(typed->GetAnzahl(), 1);
  ASSERT_NE(typed->GetElement(0), nullptr);
  ExpectSameFields(*row, *RowOf(*typed->GetElement(0)), 3);
}

// SQLite itself does not enforce the declared length of a text column, so the refusal must come
// from what the table definition adds to it.
TYPED_TEST_P(StoredTest, TheDatabaseRefusesATextLongerThanItsColumn) {
  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady());
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(TypeParam::GetStaticDataContainerDef()));
  int seed = 1;
  for (std::size_t c = 3; c < this->golden.columns.size(); ++c) {
    const GoldenColumn& column = this->golden.columns[c];
    if (column.type != AT_String) continue;
    SCOPED_TRACE(V_LStringW(column.name).ToUtf8());
    auto row = std::make_unique<V_DataContainer>(this->golden.tableName);
    for (std::size_t i = 0; i < this->golden.columns.size(); ++i) {
      const GoldenColumn& each = this->golden.columns[i];
      // Just the column under test is one character too long; the others are filled to exactly
      // their width. The insert can thus fail for one reason only, and a text of full width is not
      // to blame.
      auto value = SampleValue(each.type, each.width + (i == c ? 1 : 0), seed + static_cast<int>(i));
      row->AddValue(*value);
    }
    // Moves the sample values on for the next column, so that a refusal is not caused by a key
    // used in an earlier attempt.
    seed += 100;
    auto* bo = new TypeParam(&db.WorkSpace());
    bo->FromDataContainer(row.get());
    EXPECT_FALSE(db.InsertAndCommit(bo));
  }
  // After all the refused inserts the table must still be empty: no attempt may have left a row
  // behind.
  TypeParam all;
  std::unique_ptr<IStorableSequenz> list(db.WorkSpace().MultiFind(&all));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetAnzahl(), 0);
}

// --- The data object ---------------------------------------------------------------------------------

TYPED_TEST_P(DataObjectTest, DataObjectIsCachedRebuiltDroppedByARowReadAndSharedSafely) {
  auto bo = this->Filled(1);
  // The argument says whether to build anew: false answers the cached object, true replaces it.
  auto* first = bo->GetDataObject(false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(bo->GetDataObject(false), first);
  // This share keeps the first object alive after the rebuild. That also makes the comparison of
  // addresses below reliable, because a freed object's address could be given to the new one.
  auto held = bo->GetSharedDataObject(false);
  EXPECT_EQ(held.get(), first);

  // Setters, SetEmpty and exchange reads leave it in place.
  bo->SetKurzBez(L"neu");
  bo->SetEmpty();
  // Version 1 is used because it is accepted by each class, whatever its own version is.
  bo->FromExchangeItem(SampleItem(this->golden.keys, 1).get(), nullptr);
  EXPECT_EQ(bo->GetDataObject(false), first);

  auto* rebuilt = bo->GetDataObject(true);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, first);
  EXPECT_FALSE(held->ClassName().IsEmpty());  // still alive for its holder
  // Has to be taken before the row read, for the same reason: while it is held, the rebuilt
  // object's address cannot be used again.
  auto heldRebuilt = bo->GetSharedDataObject(false);

  // A row read drops it; a view keeps it.
  auto row = SampleRow(this->golden, 7);
  bo->FromDataContainer(row.get());
  auto* afterRead = bo->GetDataObject(false);
  ASSERT_NE(afterRead, nullptr);
  // One comparison covers both rules: the pointers must be equal for a view and different for a
  // table.
  EXPECT_EQ(afterRead == heldRebuilt.get(), this->golden.isView);
  EXPECT_FALSE(heldRebuilt->ClassName().IsEmpty());
}

// GoogleTest checks this list against the tests defined above, so a new TYPED_TEST_P must be added
// to it as well; the same goes for the three lists below.
REGISTER_TYPED_TEST_SUITE_P(AnatomyTest, NamesAndStaticsAnswerTheClassAndItsTable,
                            DefinitionHasItsColumnsIndexesAndVersion, DefinitionIsCachedOnceAndMadeAnewOnRequest,
                            RowRoundTripKeepsKidModificationAndEveryColumn, RowOfAnotherTableOrNoRowChangesNothing,
                            OnlyTheMarkedColumnCarriesTheSortContext, ConstructorsInitialiseAsTheAnatomySays,
                            SetEmptyFollowsTheClassesRulesAndKeepsKidModificationAndDataObject,
                            SaveDataAndRejectDataCopyRowsOfTheSameClassOnly,
                            CloneAndCloneListAnswerEmptyObjectsOfTheClassOnTheWorkspace,
                            ListAnswersOnlyElementsOfItsClassAndItsMinimumMapSize);
REGISTER_TYPED_TEST_SUITE_P(ExchangeTest, ExchangeRoundTripKeepsKeysTheirOrderTypesAndVersion,
                            ShortExportLeavesOutTheArchiveOnlyForTheBoContext,
                            EveryVersionFromOneToTheClassesIsReadAlike,
                            AnItemOfAnotherVersionIsRefusedAndChangesNothing,
                            AnItemThatIsNoItemClassIsRefusedWithTheClassesMessage,
                            MistypedKeysAreRefusedAndLeaveTheObjectAsItWas, EveryMistypedKeyOfAnItemIsReported,
                            AKeyMissingOrNullLeavesWhatSetEmptyLeftAndFlagsAreNeverNull,
                            AnyNumberButZeroInAFlagColumnIsWrittenAsYes);
REGISTER_TYPED_TEST_SUITE_P(StoredTest, RowRoundTripThroughAnSQLiteTable, TheDatabaseRefusesATextLongerThanItsColumn);
REGISTER_TYPED_TEST_SUITE_P(DataObjectTest, DataObjectIsCachedRebuiltDroppedByARowReadAndSharedSafely);

}  // namespace
