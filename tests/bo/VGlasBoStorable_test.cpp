// The parts of the anatomy that the component and supplier classes use and the first classes don't:
// double, currency and date columns, a sub-item, a short export that ends early, a reader that does
// not empty the object first, a SetEmpty step of the class's own, a view-like class that keeps its
// data object on a row read, a read clamp, and a class that can't build a data object for its values.
// They are checked on a small class of the tests' own.
#include "bo/core/VGlasBoStorable.h"

#include <gtest/gtest.h>

#include <memory>

#include "BoTestSupport.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"
#include "bo/core/VGlasBoListe.h"
#include "panecore/IGlasDataObject.h"

namespace {

// The copy constructor is private, so code outside the class can duplicate a ProbeData through
// CreateCopy alone.
class ProbeData : public IGlasDataObject {
 public:
  explicit ProbeData(V_LStringW name) : m_name(std::move(name)) {}
  V_LStringW ClassName() const override { return L"ProbeData"; }
  IGlasDataObject* CreateCopy() const override { return new ProbeData(*this); }
  const V_LStringW& Name() const { return m_name; }

 private:
  ProbeData(const ProbeData&) = default;
  V_LStringW m_name;
};

// The first six fields are table columns. eigenschaft has no column, so a row container never
// carries it and it travels through exchange items alone.
struct ProbeRow {
  X_String kurzBez;
  X_Double dicke;
  X_Currency preis;
  X_DateTime datum;
  X_Int32 art;
  X_Blob blob;
  V_LStringW eigenschaft;  // an embedded member, exchanged as the sub-item "eigenschaften"
};

class ProbeBOListe;

// The base is given this class as its first template argument and calls its private MakeDataObject
// through the friend declaration, with no virtual call. Description() supplies the tables of
// columns and keys that the base works from.
class ProbeBO final : public V_GlasBoStorable<ProbeBO, ProbeRow, ProbeData> {
 public:
  using Liste = ProbeBOListe;
  using V_GlasBoStorable::V_GlasBoStorable;

  static const V_GlasBoDescription<ProbeRow>& Description();
  static V_LStringW GetColNameKurzBez() { return L"TPR_KURZBEZ"; }
  static V_LStringW GetColNameDatum() { return L"TPR_DATUM"; }

  // Switches the class to the behaviour of a view for one test.
  static inline bool s_keepsDataObject = false;
  // Description() copies both flags into the shared description at each call, so a test sets them
  // before the object work they should affect.
  static inline bool s_readCallsSetEmpty = true;

  const ProbeRow& Row() const { return m_row; }
  // A write through this reference goes past the setters, so a data object that was already built
  // keeps its old values until something drops it.
  ProbeRow& Row() { return m_row; }

 private:
  friend V_GlasBoStorable;
  // The name is taken from kurzBez at the time of the call. A null result is a permitted answer:
  // the base passes it on and tries again at the next request, so a later change of kurzBez can
  // still lead to an object.
  std::unique_ptr<ProbeData> MakeDataObject() const {
    if (m_row.kurzBez.ToKString() == L"unbekannt") return nullptr;  // no class for these values
    return std::make_unique<ProbeData>(m_row.kurzBez.ToKString());
  }
};

class ProbeBOListe final : public V_GlasBoListe<ProbeBO> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
};

// Values 1 to 3 pass, everything else becomes 1: 2 stays 2, while 0 and 7 both give 1. It is
// attached to the exchange key "art" and not to the column, so values set in the row directly can
// lie outside the range.
std::int32_t ClampArt(std::int32_t art) { return art >= 1 && art <= 3 ? art : 1; }

// The tables are built once, at the first call, and later calls return the same object. Code that
// holds the reference therefore sees flag changes too.
const V_GlasBoDescription<ProbeRow>& ProbeBO::Description() {
  using C = V_GlasBoColumn<ProbeRow>;
  using K = V_GlasBoKey<ProbeRow>;
  // The order here fixes the field positions. Kid, modification date and modifying user come
  // first, so TPR_KURZBEZ is field 3 and TPR_BLOB field 8, nine in all. Moving an entry shifts the
  // positions the tests check.
  static const C columns[] = {
      C{L"TPR_KURZBEZ", &ProbeRow::kurzBez, 20}.SortMark(), C{L"TPR_DICKE", &ProbeRow::dicke},
      C{L"TPR_PREIS", &ProbeRow::preis}.Nullable(),         C{L"TPR_DATUM", &ProbeRow::datum}.Nullable(),
      C{L"TPR_ART", &ProbeRow::art}.EmptiedBySetEmpty(),    C{L"TPR_BLOB", &ProbeRow::blob}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {{L"INDEX_TPR_DATUM", &GetColNameDatum}};
  // Keys are written in this order, after the kid, which needs no entry. A short export stops in
  // front of the entry marked shortExportEndsHere, so moving "preis" or its mark changes what a
  // short item holds.
  static const K keys[] = {
      {L"kurzbez", &ProbeRow::kurzBez},
      {L"dicke", &ProbeRow::dicke},
      {.key = L"eigenschaften",
       .rule = V_GlasBoKeyRule::SubItem,
       .writeSubItem = [](const ProbeRow& row, V_ExchangeItemClass& sub,
                          V_ExchangeContainerInfo*) { sub.AddValue(L"wert", X_String(row.eigenschaft)); },
       .readSubItem =
           [](ProbeRow& row, const V_ExchangeItemClass& sub, V_ExchangeContainerInfo*) {
             // A sub-item without "wert" leaves eigenschaft as it was.
             if (const V_ExchangeValue* v = sub.GetItemValue(L"wert")) row.eigenschaft = v->GetStringValue();
           }},
      {.key = L"preis", .field = &ProbeRow::preis, .shortExportEndsHere = true},
      {L"datum", &ProbeRow::datum},
      {L"art", &ProbeRow::art, V_GlasBoKeyRule::Value, &ClampArt},
      {L"archiv", &ProbeRow::blob, V_GlasBoKeyRule::Archiv},
  };
  // Not const, because two of its members are assigned again below.
  static V_GlasBoDescription<ProbeRow> description{
      .className = L"ProbeBO",
      .tableName = L"TEST_PROBE",
      .prefix = L"TPR",
      .tableVersion = 3,
      .columns = columns,
      .indexes = indexes,
      .sortNumber = 4,
      .onSetEmpty = [](ProbeRow& row) { row.eigenschaft = L"leer"; },
      .exchangeVersion = 2,
      .keys = keys,
      .invalidReadMessage = L"Probe-ExchangeClass invalid!",
      .sourceName = "ProbeBO",
      .kurzBez = &ProbeRow::kurzBez,
  };
  // Assigned outside the initializer because a static is initialized only once; inside it, a flag
  // switched by a later test would have no effect.
  description.keepsDataObjectOnRead = s_keepsDataObject;
  description.readCallsSetEmpty = s_readCallsSetEmpty;
  return description;
}

class StorableTest : public ::testing::Test {
 protected:
  // The flags are static and outlive a test. Resetting them here also covers a test that an ASSERT
  // ended early, so the next one starts from the defaults.
  void TearDown() override {
    ProbeBO::s_keepsDataObject = false;
    ProbeBO::s_readCallsSetEmpty = true;
  }

  // Holds version 2, kid 3 and a value for each key in Description(), so an object that has read
  // it can write an equal item. The art of 2 lies in ClampArt's range; a 7 would come back as 1
  // and break that equality.
  static std::unique_ptr<V_ExchangeItemClass> FullItem() {
    auto item = std::make_unique<V_ExchangeItemClass>(L"bo");
    item->AddVersionEntry(2);
    item->AddValue(L"kid", X_Id(V_ID(3)));
    item->AddValue(L"kurzbez", X_String(L"Probe"));
    item->AddValue(L"dicke", X_Double(4.25));
    auto* sub = new V_ExchangeItemClass(L"eigenschaften");
    sub->AddValue(L"wert", X_String(L"hart"));
    item->AddItem(sub);
    item->AddValue(L"preis", X_Currency(V_Currency::FromUnits(123456)));
    item->AddValue(L"datum", X_DateTime(V_DateTime(2023, 12, 31, 23, 59, 58, 999)));
    item->AddValue(L"art", X_Int32(2));
    item->AddValue(L"archiv", X_Blob(MakeArchive({1, 2, 3})));
    return item;
  }
};

TEST_F(StorableTest, DoubleCurrencyAndDateColumnsTravelThroughDefinitionRowsAndSQLite) {
  std::unique_ptr<V_DataContainerDef> def(ProbeBO::CreateStaticDataContainerDef());
  // Three fields of the base plus the six columns of the description.
  ASSERT_EQ(def->GetSize(), 9);
  EXPECT_EQ(def->GetColDef(4)->GetType(), AT_Double);
  EXPECT_EQ(def->GetColDef(5)->GetType(), AT_Currency);
  EXPECT_TRUE(def->GetColDef(5)->AllowsNull());
  EXPECT_EQ(def->GetColDef(6)->GetType(), AT_DateTime);
  EXPECT_EQ(def->GetIndizes().GetAt(0)->GetIndexName(), L"INDEX_TPR_DATUM");
  EXPECT_FALSE(def->GetIndizes().GetAt(0)->IsUnique());

  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady());
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(ProbeBO::GetStaticDataContainerDef()));
  auto* bo = new ProbeBO(V_ID(3), &db.WorkSpace());
  ASSERT_TRUE(bo->FromExchangeItem(FullItem().get(), nullptr));
  // Taken before the insert, so the expected values have not been through the database.
  auto written = RowOf(*bo);
  ASSERT_TRUE(db.InsertAndCommit(bo)) << V_LStringW(errors.Text()).ToUtf8();
  // The lookup uses a second workspace, not the one the object was inserted through, so that the
  // values come from the table.
  std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());
  ProbeBO probe;
  probe.SetKid(V_ID(3));
  auto* found = dynamic_cast<ProbeBO*>(fresh->Find(&probe));
  ASSERT_NE(found, nullptr);
  // The comparison starts at field 3, TPR_KURZBEZ, and leaves out the kid and the two modification
  // fields.
  ExpectSameFields(*written, *RowOf(*found), 3);
}

TEST_F(StorableTest, SubItemsAreWrittenAndReadByTheirOwnerAndAShortExportEndsEarly) {
  ProbeBO bo;
  ASSERT_TRUE(bo.FromExchangeItem(FullItem().get(), nullptr));
  EXPECT_EQ(bo.Row().eigenschaft, L"hart");
  V_ExchangeItemClass full(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&full, nullptr));
  EXPECT_TRUE(full.Equals(*FullItem()));

  V_GlasBoExchangeContainerInfo shortened(true);
  V_ExchangeItemClass brief(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&brief, &shortened));
  // "preis" itself is missing too, and so are "datum", "art" and "archiv" behind it.
  EXPECT_EQ(ChildNames(brief), (std::vector<std::wstring>{L"kid", L"kurzbez", L"dicke", L"eigenschaften"}));
}

TEST_F(StorableTest, AReadClampApplies) {
  for (const auto& [sent, stored] : {std::pair{2, 2}, std::pair{0, 1}, std::pair{7, 1}}) {
    V_ExchangeItemClass item(L"bo");
    item.AddValue(L"art", X_Int32(sent));
    // A new object for each pair, so a stored 1 can't be left over from the pass before.
    ProbeBO bo;
    ASSERT_TRUE(bo.FromExchangeItem(&item, nullptr));
    EXPECT_EQ(bo.Row().art.ToInt32(), stored) << sent;
  }
}

// Four outcomes are told apart: onSetEmpty sets eigenschaft, art is marked to become 0, dicke has
// no mark and becomes null, and the blob is marked to be kept. The 0 also shows that ClampArt
// plays no part here, as it would have given 1.
TEST_F(StorableTest, SetEmptyRunsTheClassesOwnStepAndTheEmptyRule) {
  ProbeBO bo;
  ASSERT_TRUE(bo.FromExchangeItem(FullItem().get(), nullptr));
  bo.SetEmpty();
  EXPECT_EQ(bo.Row().eigenschaft, L"leer");
  EXPECT_FALSE(bo.Row().art.IsNull());
  EXPECT_EQ(bo.Row().art.ToInt32(), 0);
  EXPECT_TRUE(bo.Row().dicke.IsNull());
  EXPECT_FALSE(bo.Row().blob.IsNull());
}

TEST_F(StorableTest, AReaderThatDoesNotEmptyFirstKeepsWhatTheItemLacks) {
  // With the flag left true, the second read would empty the object first and eigenschaft would
  // end as "leer" instead of "hart".
  ProbeBO::s_readCallsSetEmpty = false;
  ProbeBO bo;
  ASSERT_TRUE(bo.FromExchangeItem(FullItem().get(), nullptr));
  V_ExchangeItemClass partial(L"bo");
  partial.AddValue(L"dicke", X_Double(8.0));
  partial.AddValue(L"kurzbez", X_String());  // null: ignored
  ASSERT_TRUE(bo.FromExchangeItem(&partial, nullptr));
  EXPECT_EQ(bo.Row().kurzBez.ToKString(), L"Probe");
  EXPECT_DOUBLE_EQ(bo.Row().dicke.ToDouble(), 8.0);
  EXPECT_EQ(bo.Row().eigenschaft, L"hart");
}

TEST_F(StorableTest, AViewLikeClassKeepsItsDataObjectWhenARowIsRead) {
  ProbeBO::s_keepsDataObject = true;
  ProbeBO bo;
  ASSERT_TRUE(bo.FromExchangeItem(FullItem().get(), nullptr));
  ProbeData* data = bo.GetDataObject(false);
  ASSERT_NE(data, nullptr);
  auto row = RowOf(bo);
  bo.FromDataContainer(row.get());
  // Pointers are compared, not names: an object rebuilt from the same row would be called "Probe"
  // as well, and a name check could not tell the two apart.
  EXPECT_EQ(bo.GetDataObject(false), data);
}

TEST_F(StorableTest, AClassThatCannotBuildADataObjectAnswersNullAndCachesNothing) {
  ProbeBO bo;
  bo.SetKurzBez(L"unbekannt");
  EXPECT_EQ(bo.GetDataObject(false), nullptr);
  // Asked twice so that the answer after a failed build is checked as well as the first one.
  EXPECT_EQ(bo.GetDataObject(false), nullptr);
  bo.SetKurzBez(L"bekannt");
  ASSERT_NE(bo.GetDataObject(false), nullptr);
  EXPECT_EQ(bo.GetDataObject(false)->Name(), L"bekannt");
}

}  // namespace

// A class without column groups offers its fields in the order FromDataContainer reads them: kid,
// modification date, modifying user, then its columns in description order.
TEST_F(StorableTest, ItsFieldsAreOfferedInColumnOrderForItsOwnTableOnly) {
  ProbeBO bo;
  std::vector<X_DataType*> fields;
  EXPECT_FALSE(bo.GetColumnFields(L"TEST_OTHER", fields));
  // The vector from the refused call is used again, so the count of nine below also shows that no
  // entry of that call remains.
  ASSERT_TRUE(bo.GetColumnFields(L"TEST_PROBE", fields));
  ASSERT_EQ(fields.size(), 9u);
  const std::vector<AT_DataType> kinds = {AT_Kid,    AT_DateTime, AT_Kid,      AT_String, AT_Double,
                                          AT_Currency, AT_DateTime, AT_Int32, AT_Blob};
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->GetDataType(), kinds[i]) << i;
  // Addresses are compared, which shows that the fields offered are the members of the object's
  // row and not copies: a value read into them lands in the object.
  const std::vector<const X_DataType*> own = {&bo.Row().kurzBez, &bo.Row().dicke, &bo.Row().preis,
                                              &bo.Row().datum,   &bo.Row().art,   &bo.Row().blob};
  // The offset skips the three fields of the base, so i = 5 compares fields[8] with the blob.
  for (size_t i = 0; i < own.size(); ++i) EXPECT_EQ(fields[3 + i], own[i]) << i;
}

// After a row read into its fields the data object goes, as after a row read from a container,
// unless the class keeps it.
TEST_F(StorableTest, ARowReadIntoTheFieldsDropsTheDataObjectUnlessTheClassKeepsIt) {
  for (bool keeps : {false, true}) {
    SCOPED_TRACE(keeps);
    ProbeBO::s_keepsDataObject = keeps;
    ProbeBO bo;
    ASSERT_TRUE(bo.FromExchangeItem(FullItem().get(), nullptr));
    ProbeData* data = bo.GetDataObject(false);
    ASSERT_NE(data, nullptr);
    // Stands in for a row reader that fills the fields directly; the data object built above still
    // says "Probe" until ColumnFieldsRead runs.
    bo.Row().kurzBez = L"neu";
    bo.ColumnFieldsRead();
    EXPECT_EQ(bo.GetDataObject(false)->Name(), keeps ? L"Probe" : L"neu");
  }
}

// Rows listed by MultiFind (read straight into the fields) equal the same rows found one by one
// (read through a container): every column kind, NULLs and values at their edges.
TEST_F(StorableTest, ListedRowsEqualTheRowsFoundOneByOne) {
  struct Case {
    std::int64_t kid;
    X_String kurzBez;
    X_Double dicke;
    X_Currency preis;
    X_DateTime datum;
    X_Int32 art;
    X_Blob blob;
  };
  // Kid 12 holds nulls where kid 13 holds empty or zero values, so a reader that confuses the two
  // fails. Kid 14 has a character beyond 16 bits and the smallest int, written as -2147483647 - 1
  // because the literal 2147483648 doesn't fit an int.
  const Case cases[] = {
      {11, L"Probe", 4.25, V_Currency::FromUnits(123456), V_DateTime(2023, 12, 31, 23, 59, 58, 999), 2,
       MakeArchive({1, 2, 3})},
      {12, L"nulls", 1.0, X_Currency(), X_DateTime(), 1, X_Blob()},
      {13, L"", 0.0, V_Currency::FromUnits(0), V_DateTime(1, 1, 1, 0, 0, 0, 0), 0, MakeArchive({})},
      {14, L"\u00E4\u20AC\U0001F600", -1.5e300, V_Currency::FromUnits(-9223372036854775807LL),
       V_DateTime(9999, 12, 31, 23, 59, 59, 999), -2147483647 - 1, MakeArchive({0, 255})},
      {15, L"x", 1e-300, V_Currency::FromUnits(1), V_DateTime(2024, 2, 29, 12, 0, 0, 1), 2147483647, X_Blob()},
  };
  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady());
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(ProbeBO::GetStaticDataContainerDef()));
  for (const Case& c : cases) {
    auto* bo = new ProbeBO(V_ID(c.kid), &db.WorkSpace());
    // The fields are set directly and not through an exchange item, so ClampArt doesn't touch the
    // art values 0 and those at the ends of the int range.
    bo->Row().kurzBez = c.kurzBez;
    bo->Row().dicke = c.dicke;
    bo->Row().preis = c.preis;
    bo->Row().datum = c.datum;
    bo->Row().art = c.art;
    bo->Row().blob = c.blob;
    ASSERT_TRUE(db.InsertAndCommit(bo)) << V_LStringW(errors.Text()).ToUtf8();
  }
  std::unique_ptr<IWorkSpace> listing(db.WorkSpace().CreateCopy());
  // No field is set, so the example restricts nothing and every inserted row is expected in the
  // list.
  ProbeBO all;
  std::unique_ptr<IStorableSequenz> list(listing->MultiFind(&all));
  ASSERT_NE(list, nullptr) << V_LStringW(errors.Text()).ToUtf8();
  ASSERT_EQ(list->GetAnzahl(), static_cast<int>(std::size(cases)));
  // Separate from the listing workspace, so that Find doesn't meet the objects MultiFind has
  // already loaded there.
  std::unique_ptr<IWorkSpace> finding(db.WorkSpace().CreateCopy());
  for (int r = 0; r < list->GetAnzahl(); ++r) {
    auto* listed = dynamic_cast<ProbeBO*>(list->GetElement(r));
    ASSERT_NE(listed, nullptr);
    SCOPED_TRACE(listed->GetKid().GetValue());
    ProbeBO probe;
    // Pairs are matched by kid, so the test doesn't depend on the order of the list.
    probe.SetKid(listed->GetKid());
    auto* found = dynamic_cast<ProbeBO*>(finding->Find(&probe));
    ASSERT_NE(found, nullptr) << V_LStringW(errors.Text()).ToUtf8();
    // No start index this time: both sides were read from the table, so kid and modification
    // fields must agree as well.
    ExpectSameFields(*RowOf(*found), *RowOf(*listed));
  }
}
