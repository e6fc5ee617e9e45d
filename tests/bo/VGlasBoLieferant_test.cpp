// What the supplier does beyond the anatomy: SetEmpty clears its blob too, the fifth constructor,
// its reload that answers, and its data object.
#include <gtest/gtest.h>

#include "BoGolden.h"
#include "BoTestSupport.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"

namespace {

using BO = V_GlasBoLieferant;

// Positions of the supplier's columns in its row, counted from 0 as FieldOf and IsNull take them.
// They are fixed numbers, so a column added ahead of one of them shifts it and must be followed
// here.
constexpr int kDatengeber = 3, kKurzBez = 4, kLangBez = 5, kBezeichnungT = 6, kBlob = 7;

// Packs a supplier holding four bytes through V_GlasArchive. The data object test expects exactly
// 5, 6, 7, 8 back, so the two change together.
V_ArchiveRef SupplierArchive() {
  V_GlasLieferant supplier;
  supplier.SetArchivDaten({5, 6, 7, 8});
  return V_GlasArchive::ToArchive(supplier);
}

TEST(Lieferant, AnItemWithOnlyKidAndKurzbezLeavesEverythingElseNullTheBlobIncluded) {
  auto row = SampleRow(GoldenOf<BO>(), 1);
  BO bo;
  bo.FromDataContainer(row.get());
  // The sample row has to fill the blob first; with a blob that was null all along, the null check
  // at the end would prove nothing about reading the item.
  ASSERT_FALSE(RowOf(bo)->IsNull(kBlob));
  V_ExchangeItemClass item(L"bo");
  item.AddVersionEntry(1);
  item.AddValue(L"kid", X_Id(V_ID(2)));
  item.AddValue(L"kurzbez", X_String(L"Glas AG"));
  ASSERT_TRUE(bo.FromExchangeItem(&item, nullptr));
  auto after = RowOf(bo);
  EXPECT_EQ(bo.GetKid(), V_ID(2));
  EXPECT_TRUE(FieldOf(*after, kKurzBez)->Equals(X_String(L"Glas AG")));
  for (int i : {kDatengeber, kLangBez, kBezeichnungT, kBlob}) EXPECT_TRUE(after->IsNull(i)) << i;
}

TEST(Lieferant, TheFifthConstructorSetsKidAndTextsWithoutWorkspaceOrBlob) {
  BO bo(V_ID(17), L"DG1", L"Glas AG", L"Glas AG Berlin", L"Lieferant");
  EXPECT_EQ(bo.GetKid(), V_ID(17));
  EXPECT_EQ(bo.GetWorkSpace(), nullptr);
  auto row = RowOf(bo);
  EXPECT_TRUE(FieldOf(*row, kDatengeber)->Equals(X_String(L"DG1")));
  EXPECT_TRUE(FieldOf(*row, kKurzBez)->Equals(X_String(L"Glas AG")));
  EXPECT_TRUE(FieldOf(*row, kLangBez)->Equals(X_String(L"Glas AG Berlin")));
  EXPECT_TRUE(FieldOf(*row, kBezeichnungT)->Equals(X_String(L"Lieferant")));
  EXPECT_TRUE(row->IsNull(kBlob));
}

// The sixth value is "archiv". The full form carries it even when the blob is null, as it is after
// this constructor: present with a null value, not left out.
TEST(Lieferant, AShortExportHasFiveValuesAndAFullOneSix) {
  BO bo(V_ID(17), L"DG1", L"Glas AG", L"Glas AG Berlin", L"Lieferant");
  V_GlasBoExchangeContainerInfo shortened(true);
  V_ExchangeItemClass brief(L"bo"), full(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&brief, &shortened));
  ASSERT_TRUE(bo.ToExchangeItem(&full, nullptr));
  EXPECT_EQ(brief.GetCount(), 5);
  EXPECT_EQ(full.GetCount(), 6);
  EXPECT_TRUE(full.GetItemValue(L"archiv")->IsNull());
}

TEST(Lieferant, DataObjectGetsDataProviderKeyNamesAndArchive) {
  BO bo(V_ID(17), L"DG1", L"Glas AG", L"Glas AG Berlin", L"Lieferant");
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&item, nullptr));
  // The full export already holds a null "archiv", so that entry is taken out before the filled
  // one goes in under the same name.
  item.RemoveItem(L"archiv");
  item.AddValue(L"archiv", X_Blob(SupplierArchive()));
  ASSERT_TRUE(bo.FromExchangeItem(&item, nullptr));
  const V_GlasLieferant* data = bo.GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetKid(), V_ID(17));
  EXPECT_EQ(data->GetDatengeber(), L"DG1");
  EXPECT_EQ(data->GetKurzBez(), L"Glas AG");
  EXPECT_EQ(data->GetLangBez(), L"Glas AG Berlin");
  EXPECT_EQ(data->GetBezeichnungT(), L"Lieferant");
  EXPECT_EQ(data->GetArchivDaten(), (std::vector<std::uint8_t>{5, 6, 7, 8}));
}

// Reading the item accepts the malformed bytes. They only matter once the data object is built,
// which still gets its texts from the columns.
TEST(Lieferant, AMalformedArchiveGivesADataObjectWithoutContentAndAReport) {
  BO bo(V_ID(17), L"DG1", L"Glas AG", L"Glas AG Berlin", L"Lieferant");
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&item, nullptr));
  item.RemoveItem(L"archiv");
  item.AddValue(L"archiv", X_Blob(MakeArchive({'G', 'L', 'I', 'E', 1, 200, 0, 0, 0, 1})));
  ASSERT_TRUE(bo.FromExchangeItem(&item, nullptr));
  // The capture starts after the item was read, so the single report counted below comes from
  // building the data object.
  ErrorCapture errors;
  const V_GlasLieferant* data = bo.GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->GetArchivDaten().empty());
  EXPECT_EQ(data->GetKurzBez(), L"Glas AG");
  EXPECT_EQ(errors.Count(), 1u);
}

// Three answers are checked: false for an object without a workspace, true after another workspace
// committed a change, false once the row is deleted.
TEST(Lieferant, ReloadFromWorkSpaceAnswersWhetherTheRowWasReadAgain) {
  BO transient;
  transient.PrepareReload(true);
  EXPECT_FALSE(transient.ReloadFromWorkSpace());

  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady());
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(BO::GetStaticDataContainerDef()));
  auto* stored = new BO(&db.WorkSpace());
  auto row = SampleRow(GoldenOf<BO>(), 1);
  stored->FromDataContainer(row.get());
  ASSERT_TRUE(db.InsertAndCommit(stored));

  // Another workspace changes the row; the first one reads it again.
  std::unique_ptr<IWorkSpace> other(db.WorkSpace().CreateCopy());
  // The probe carries nothing but the kid, which is enough for Find to get the other workspace's
  // own object of the row.
  BO probe;
  probe.SetKid(stored->GetKid());
  auto* theirs = dynamic_cast<BO*>(other->Find(&probe));
  ASSERT_NE(theirs, nullptr);
  theirs->SetKurzBez(L"Neu AG");
  ASSERT_TRUE(other->Begin(V_LockList()));
  ASSERT_TRUE(other->Update(theirs));
  ASSERT_TRUE(other->Commit());
  // Until this call the first workspace's object still holds the sample text; the committed change
  // arrives only by reloading.
  EXPECT_TRUE(stored->ReloadFromWorkSpace());
  EXPECT_TRUE(FieldOf(*RowOf(*stored), kKurzBez)->Equals(X_String(L"Neu AG")));

  ASSERT_TRUE(other->Begin(V_LockList()));
  ASSERT_TRUE(other->Delete(theirs));
  ASSERT_TRUE(other->Commit());
  // The deletion is committed, so there is no row left to read and the answer turns to false.
  EXPECT_FALSE(stored->ReloadFromWorkSpace());
}

}  // namespace
