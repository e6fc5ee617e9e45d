// The parts of the anatomy that wide classes use, checked on two small classes of the tests' own: a
// column group over a member and one over the whole row, each at its place in the definition and the
// row, the first shared by a table and a view; keys of their own rule (one number as two flags); a
// sub-item of a member, checked against its shape; a view's mark and key column; column names given
// by the class's statics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoTestSupport.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "bo/core/VGlasBoTransfer.h"
#include "panecore/VGlasEigenschaften.h"

namespace {

// A part of the row: two numbers in two columns.
struct Paar {
  X_Int32 a;
  X_Int32 b;
};

// Shared by both classes: TWB_PAAR_A and TWB_PAAR_B.
V_LStringW PaarA() { return L"TWB_PAAR_A"; }
V_LStringW PaarB() { return L"TWB_PAAR_B"; }
constexpr V_GlasBoGroupColumn kPaarColumns[] = {{&PaarA, AT_Int32}, {&PaarB, AT_Int32}};
const V_GlasBoColumnGroup<Paar> kPaar{
    kPaarColumns,
    [](const Paar& paar, V_DataContainer& c) {
      c.Add(paar.a);
      c.Add(paar.b);
    },
    [](Paar& paar, V_DataContainer& c) {
      paar.a = V_GlasBoTransfer::Next<X_Int32>(c);
      paar.b = V_GlasBoTransfer::Next<X_Int32>(c);
    },
    [](Paar& paar) {
      paar.a.SetNull(true);
      paar.b.SetNull(true);
    },
};

struct WideRow {
  X_String kurzBez;
  Paar paar;
  X_Int32 modus;   // 0 none, 1 a, 2 b: the keys "modus_a" and "modus_b"
  X_Int32 zehner;  // zehner and einer packed into one column, TWB_GEPACKT = zehner * 10 + einer
  X_Int32 einer;
  V_GlasProduktEigenschaften eigenschaften;  // the sub-item "eigenschaften"
  X_Blob blob;
};

class WideBOListe;
class WideBO final : public V_GlasBoStorable<WideBO, WideRow, void> {
 public:
  using Liste = WideBOListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  static const V_GlasBoDescription<WideRow>& Description();
  static V_LStringW GetColNameKurzBez() { return L"TWB_KURZBEZ"; }
  static V_LStringW GetColNameModus() { return L"TWB_MODUS"; }
  static V_LStringW GetColNameGepackt() { return L"TWB_GEPACKT"; }
  static V_LStringW GetColNameBlob() { return L"TWB_BLOB"; }
  WideRow& Row() { return m_row; }
};
class WideBOListe final : public V_GlasBoListe<WideBO> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
};

// The packed column: null when either part is null.
constexpr V_GlasBoGroupColumn kGepacktColumns[] = {{&WideBO::GetColNameGepackt, AT_Int32}};
const V_GlasBoColumnGroup<WideRow> kGepackt{
    kGepacktColumns,
    [](const WideRow& row, V_DataContainer& c) {
      c.Add(row.zehner.IsNull() || row.einer.IsNull() ? X_Int32()
                                                      : X_Int32(row.zehner.ToInt32() * 10 + row.einer.ToInt32()));
    },
    [](WideRow& row, V_DataContainer& c) {
      const X_Int32 stored = V_GlasBoTransfer::Next<X_Int32>(c);
      row.zehner = stored.IsNull() ? X_Int32() : X_Int32(stored.ToInt32() / 10);
      row.einer = stored.IsNull() ? X_Int32() : X_Int32(stored.ToInt32() % 10);
    },
    [](WideRow& row) {
      row.zehner.SetNull(true);
      row.einer.SetNull(true);
    },
};

const V_ExchangeItemClass& EigenschaftenShape() {
  static const V_ExchangeItemClass shape = [] {
    V_ExchangeItemClass item(L"shape");
    V_GlasProduktEigenschaften().ToExchangeItem(&item, nullptr);
    return item;
  }();
  return shape;
}

const V_GlasBoDescription<WideRow>& WideBO::Description() {
  using C = V_GlasBoColumn<WideRow>;
  using K = V_GlasBoKey<WideRow>;
  static const C columns[] = {
      C{&GetColNameKurzBez, &WideRow::kurzBez, 20}.SortMark(),
      C::Group<&WideRow::paar, kPaar>(),
      C{&GetColNameModus, &WideRow::modus},
      C::Group<kGepackt>(),
      C{&GetColNameBlob, &WideRow::blob}.Nullable(),
  };
  static const K keys[] = {
      {L"kurzbez", &WideRow::kurzBez},
      {.key = L"modus_a",
       .rule = V_GlasBoKeyRule::Own,
       .ownType = AT_Bool,
       .writeOwn = [](V_ExchangeName key,
                      const WideRow& row) { return new V_ExchangeValue(key, X_Bool(row.modus.ToInt32() == 1)); },
       .readOwn = [](WideRow& row, const V_ExchangeValue& value) { row.modus = value.GetBoolValue() ? 1 : 0; }},
      {.key = L"modus_b",
       .rule = V_GlasBoKeyRule::Own,
       .ownType = AT_Bool,
       .writeOwn = [](V_ExchangeName key,
                      const WideRow& row) { return new V_ExchangeValue(key, X_Bool(row.modus.ToInt32() == 2)); },
       .readOwn =
           [](WideRow& row, const V_ExchangeValue& value) {
             if (value.GetBoolValue()) row.modus = 2;
           }},
      K::SubItemOf<&WideRow::eigenschaften>(L"eigenschaften", &EigenschaftenShape),
      {L"archiv", &WideRow::blob, V_GlasBoKeyRule::Archiv},
  };
  static const V_GlasBoDescription<WideRow> description{
      .className = L"WideBO",
      .tableName = L"TEST_WIDE",
      .prefix = L"TWB",
      .columns = columns,
      .sortNumber = 3,
      .exchangeVersion = 1,
      .keys = keys,
      .invalidReadMessage = L"Wide-ExchangeClass invalid!",
      .sourceName = "WideBO",
  };
  return description;
}

// A view of the same table's short name and pair, keyed by its own alias SICHT.
struct ViewRow {
  X_String kurzBez;
  Paar paar;
};
class WideViewListe;
class WideView final : public V_GlasBoStorable<WideView, ViewRow, void> {
 public:
  using Liste = WideViewListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  static const V_GlasBoDescription<ViewRow>& Description() {
    using C = V_GlasBoColumn<ViewRow>;
    static const C columns[] = {
        C{&WideBO::GetColNameKurzBez, &ViewRow::kurzBez, 20},
        C::Group<&ViewRow::paar, kPaar>(),
    };
    static const V_GlasBoDescription<ViewRow> description{
        .className = L"WideView",
        .tableName = L"TEST_WIDEVIEW",
        .prefix = L"TWB",
        .isView = true,
        .idColumn = L"SICHT",
        .columns = columns,
        .keepsDataObjectOnRead = true,
    };
    return description;
  }
};
class WideViewListe final : public V_GlasBoListe<WideView> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
};

std::vector<std::wstring> ColumnNames(const V_DataContainerDef& def) {
  std::vector<std::wstring> names;
  for (int i = 0; i < def.GetSize(); ++i) names.push_back(std::wstring(def.GetColDef(i)->GetColName().view()));
  return names;
}

// A row of TEST_WIDE: kid 7, the pair 5 and 6, modus 2, packed 34.
std::unique_ptr<V_DataContainer> WideRowOf(const wchar_t* kurzBez = L"BREIT") {
  auto row = std::make_unique<V_DataContainer>(L"TEST_WIDE");
  row->Add(X_Id(V_ID(7)));
  row->Add(X_DateTime(V_DateTime(2024, 3, 1, 10, 0, 0, 0)));
  row->Add(X_Id(V_ID(77)));
  row->Add(X_String(kurzBez));
  row->Add(X_Int32(5));
  row->Add(X_Int32(6));
  row->Add(X_Int32(2));
  row->Add(X_Int32(34));
  row->Add(X_Blob(MakeArchive({1, 2, 3})));
  return row;
}

TEST(WideClass, EachGroupsColumnsStandWhereTheGroupStandsAndNamesComeFromTheStatics) {
  std::unique_ptr<V_DataContainerDef> def(WideBO::CreateStaticDataContainerDef());
  EXPECT_EQ(ColumnNames(*def),
            (std::vector<std::wstring>{L"TWB_ID", L"TWB_MODDATE", L"TWB_MODUSER", L"TWB_KURZBEZ", L"TWB_PAAR_A",
                                       L"TWB_PAAR_B", L"TWB_MODUS", L"TWB_GEPACKT", L"TWB_BLOB"}));
  for (int i : {4, 5, 7}) {
    EXPECT_EQ(def->GetColDef(i)->GetType(), AT_Int32) << i;
    EXPECT_TRUE(def->GetColDef(i)->AllowsNull()) << i;  // group columns allow null unless described otherwise
  }
  EXPECT_FALSE(def->GetColDef(6)->AllowsNull());
  EXPECT_FALSE(def->IsView());
  EXPECT_EQ(WideBO::GetColNameID(), L"TWB_ID");
  EXPECT_EQ(WideBO::GetColNameModDate(), L"TWB_MODDATE");
  EXPECT_EQ(WideBO::GetColNameModUser(), L"TWB_MODUSER");
}

TEST(WideClass, AViewIsMarkedKeyedByItsAliasAndSharesTheTablesGroup) {
  std::unique_ptr<V_DataContainerDef> def(WideView::CreateStaticDataContainerDef());
  EXPECT_TRUE(def->IsView());
  EXPECT_EQ(ColumnNames(*def), (std::vector<std::wstring>{L"SICHT", L"TWB_MODDATE", L"TWB_MODUSER", L"TWB_KURZBEZ",
                                                          L"TWB_PAAR_A", L"TWB_PAAR_B"}));
  EXPECT_TRUE(def->GetColDef(0)->IsPrimaryKey());
  EXPECT_EQ(WideView::GetColNameID(), L"SICHT");
  EXPECT_EQ(WideView::GetColNameModDate(), L"TWB_MODDATE");

  auto row = std::make_unique<V_DataContainer>(L"TEST_WIDEVIEW");
  row->Add(X_Id(V_ID(9)));
  row->Add(X_DateTime(V_DateTime(2024, 3, 1, 10, 0, 0, 0)));
  row->Add(X_Id(V_ID(77)));
  row->Add(X_String(L"SICHT"));
  row->Add(X_Int32(1));
  row->Add(X_Int32(2));
  WideView view;
  view.FromDataContainer(row.get());
  ExpectSameFields(*row, *RowOf(view));
}

TEST(WideClass, GroupsReadAndWriteTheirColumnsInPlaceAndEmptyTheirPart) {
  auto row = WideRowOf();
  WideBO bo;
  bo.FromDataContainer(row.get());
  EXPECT_EQ(bo.Row().paar.a.ToInt32(), 5);
  EXPECT_EQ(bo.Row().paar.b.ToInt32(), 6);
  EXPECT_EQ(bo.Row().modus.ToInt32(), 2);
  EXPECT_EQ(bo.Row().zehner.ToInt32(), 3);
  EXPECT_EQ(bo.Row().einer.ToInt32(), 4);
  EXPECT_FALSE(bo.Row().blob.IsNull());  // the column after the groups is read at its place
  ExpectSameFields(*row, *RowOf(bo));

  bo.SetEmpty();
  auto empty = RowOf(bo);
  for (int i = 3; i < 9; ++i) EXPECT_TRUE(empty->IsNull(i)) << i;
  EXPECT_TRUE(bo.Row().zehner.IsNull());
  EXPECT_TRUE(bo.Row().einer.IsNull());
}

TEST(WideClass, GroupsRoundTripThroughAnSQLiteTable) {
  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady());
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(WideBO::GetStaticDataContainerDef()));
  auto row = WideRowOf();
  auto* bo = new WideBO(&db.WorkSpace());
  bo->FromDataContainer(row.get());
  ASSERT_TRUE(db.InsertAndCommit(bo)) << V_LStringW(errors.Text()).ToUtf8();
  std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());
  WideBO probe;
  probe.SetKid(V_ID(7));
  auto* found = dynamic_cast<WideBO*>(fresh->Find(&probe));
  ASSERT_NE(found, nullptr) << V_LStringW(errors.Text()).ToUtf8();
  ExpectSameFields(*row, *RowOf(*found), 3);
  // Listed, the row reads the same.
  std::unique_ptr<IWorkSpace> listing(db.WorkSpace().CreateCopy());
  WideBO all;
  std::unique_ptr<IStorableSequenz> list(listing->MultiFind(&all));
  ASSERT_NE(list, nullptr) << V_LStringW(errors.Text()).ToUtf8();
  ASSERT_EQ(list->GetAnzahl(), 1);
  auto* listed = dynamic_cast<WideBO*>(list->GetElement(0));
  ASSERT_NE(listed, nullptr);
  ExpectSameFields(*row, *RowOf(*listed), 3);
  EXPECT_EQ(listed->Row().zehner.ToInt32(), 3);
  EXPECT_EQ(listed->Row().einer.ToInt32(), 4);
}

// One number as two flags: written from the field, read in key order (a, then b's yes makes it 2).
TEST(WideClass, OwnRuleKeysAreWrittenAndReadByTheirFunctions) {
  struct Case {
    int modus;
    bool a;
    bool b;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}}) {
    SCOPED_TRACE(c.modus);
    WideBO bo;
    bo.Row().modus = c.modus;
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
    EXPECT_EQ(ChildNames(out),
              (std::vector<std::wstring>{L"kid", L"kurzbez", L"modus_a", L"modus_b", L"eigenschaften", L"archiv"}));
    EXPECT_EQ(out.GetItemValue(L"modus_a")->GetBoolValue(), c.a);
    EXPECT_EQ(out.GetItemValue(L"modus_b")->GetBoolValue(), c.b);
    WideBO back;
    ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
    EXPECT_EQ(back.Row().modus.ToInt32(), c.modus);
  }
  // Absent or null: nothing read, the field stays as SetEmpty left it.
  V_ExchangeItemClass in(L"bo");
  in.AddVersionEntry(1);
  X_Bool nullFlag;
  nullFlag.SetNull(true);
  in.AddValue(L"modus_a", nullFlag);
  WideBO bo;
  bo.Row().modus = 1;
  ASSERT_TRUE(bo.FromExchangeItem(&in, nullptr));
  EXPECT_TRUE(bo.Row().modus.IsNull());
}

TEST(WideClass, AMistypedOwnRuleKeyIsRefusedAndReported) {
  WideBO bo;
  bo.FromDataContainer(WideRowOf().get());
  V_ExchangeItemClass in(L"bo");
  in.AddVersionEntry(1);
  in.AddValue(L"modus_b", X_Int32(1));
  ErrorCapture errors;
  EXPECT_FALSE(bo.FromExchangeItem(&in, nullptr));
  EXPECT_EQ(bo.Row().modus.ToInt32(), 2);
  ASSERT_EQ(errors.Count(), 1u);
  EXPECT_TRUE(errors.Has(L"\"modus_b\" is Int32, expected Bool")) << V_LStringW(errors.Text()).ToUtf8();
}

// The member writes and reads its own sub-item; a value inside it of another type than its writer
// gives it is refused before anything is read.
TEST(WideClass, ASubItemOfAMemberIsCheckedAgainstItsShape) {
  WideBO bo;
  bo.Row().eigenschaften.SetDBWaermeschutz(true);
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  const V_ExchangeItemClass* sub = out.GetItemClass(L"eigenschaften");
  ASSERT_NE(sub, nullptr);
  ASSERT_NE(sub->GetItemValue(L"waermeschutz"), nullptr);
  EXPECT_TRUE(sub->GetItemValue(L"waermeschutz")->GetBoolValue());
  WideBO back;
  ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
  EXPECT_NE(back.Row().eigenschaften.GetDBWaermeschutz().ToInt32(), 0);

  V_ExchangeItemClass in(L"bo");
  in.AddVersionEntry(1);
  auto* wrong = new V_ExchangeItemClass(L"eigenschaften");
  wrong->AddValue(L"waermeschutz", X_String(L"ja"));
  in.AddItem(wrong);
  in.AddValue(L"kurzbez", X_String(L"NEU"));
  back.Row().kurzBez = L"ALT";
  ErrorCapture errors;
  EXPECT_FALSE(back.FromExchangeItem(&in, nullptr));
  EXPECT_EQ(back.Row().kurzBez.ToKString(), L"ALT");  // nothing read
  ASSERT_EQ(errors.Count(), 1u);
  EXPECT_TRUE(errors.Has(L"\"waermeschutz\" is String, expected Bool")) << V_LStringW(errors.Text()).ToUtf8();
}

}  // namespace

// A class with column groups offers no fields: its rows are listed through a container (checked by
// GroupsRoundTripThroughAnSQLiteTable).
TEST(WideClass, AClassWithGroupsOffersNoFields) {
  WideBO offered;
  std::vector<X_DataType*> fields;
  EXPECT_FALSE(offered.GetColumnFields(L"TEST_WIDE", fields));
  EXPECT_TRUE(fields.empty());
}
