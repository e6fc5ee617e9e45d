// What the print-text layout does beyond the anatomy: the standard-layout mapping, the active flag,
// the blob that SetEmpty keeps, the data object with its text sections, and the lookup by kid.
#include <gtest/gtest.h>

#include "BoGolden.h"
#include "BoTestSupport.h"

namespace {

using BO = V_GlasBO_DruckTextaufbau;

// Zero-based positions in the row of GLAS_DRUCKTEXTAUFBAU. Row() uses them to replace sample
// values and the tests use them to read results back, so a change in the column order has to be
// followed here.
constexpr int kAktiv = 6, kSystem = 7, kBlob = 8;

// A row with the sample values, the active flag and the standard-layout number given.
std::unique_ptr<V_DataContainer> Row(std::int32_t aktiv, std::int32_t system, V_ArchiveRef blob = V_ArchiveRef()) {
  // The sample supplies the fields that the caller does not choose. They are copied one by one
  // into a new row, with positions 6 and 7 replaced; position 8 is replaced only when a non-null
  // archive is given, so Row(1, 9) still carries the sample's own blob field.
  auto sample = SampleRow(GoldenOf<BO>(), 1);
  auto row = std::make_unique<V_DataContainer>(L"GLAS_DRUCKTEXTAUFBAU");
  for (int i = 0; i < sample->GetCount(); ++i) {
    std::unique_ptr<X_DataType> value = FieldOf(*sample, i);
    if (i == kAktiv) value = std::make_unique<X_Int32>(aktiv);
    if (i == kSystem) value = std::make_unique<X_Int32>(system);
    if (i == kBlob && !blob.IsNull()) value = std::make_unique<X_Blob>(blob);
    row->AddValue(*value);
  }
  return row;
}

// Kid 8 and the short name STD come back in later expectations, so they must change together with
// them.
std::unique_ptr<V_ExchangeItemClass> Item(int version) { return KidItem(version, V_ID(8), L"STD"); }

// Fills the lists unevenly so that a mix-up shows: one production section with a condition and a
// German text, one blank order section, and nothing in the third list. The data object test
// expects these as counts 1, 1 and 0 under the list numbers 2, 3 and 1.
V_ArchiveRef LayoutArchive() {
  V_GlasDruckTextaufbau layout;
  V_GlasTextAbschnitt* section = layout.GetProduktionsTexte().AddTail(new V_GlasTextAbschnitt());
  section->GetBedingung().Add(V_CheckupEntry::Vorhanden(L"GLAS_GST\\GLAS_KBZ"));
  section->GetTexte().SetAt(L"de", L"Aufbau {DICKE} mm");
  layout.GetBestellTexte().AddTail(new V_GlasTextAbschnitt());
  return V_GlasArchive::ToArchive(layout);
}

TEST(DruckTextaufbau, StandardLayoutNumbersOutsideOneToSixAreReadAsZero) {
  // The cases hold both ends of the range, 1 and 6, and their neighbours 0 and 7.
  const struct { std::int32_t sent, stored; } cases[] = {{3, 3}, {1, 1}, {6, 6}, {0, 0}, {7, 0}, {-1, 0}, {1000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    auto item = Item(2);
    item->AddValue(L"textstd", X_Int32(c.sent));
    BO bo;
    ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
    // The row is checked as well as the export, which shows that the number is already mapped when
    // the item is read: 7 is stored as 0 and leaves as 0.
    EXPECT_TRUE(FieldOf(*RowOf(bo), kSystem)->Equals(X_Int32(c.stored)));
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
    EXPECT_EQ(out.GetItemValue(L"textstd")->GetInt32Value(), c.stored);
  }
}

TEST(DruckTextaufbau, AStoredNumberOutsideTheRangeIsWrittenAsItIsButTheDataObjectGetsZero) {
  BO bo;
  // A row bypasses the mapping that FromExchangeItem applies, so 9 stays in the object and the
  // range check first shows in the data object.
  auto row = Row(1, 9);
  bo.FromDataContainer(row.get());
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  EXPECT_EQ(out.GetItemValue(L"textstd")->GetInt32Value(), 9);
  ASSERT_NE(bo.GetDataObject(false), nullptr);
  EXPECT_EQ(bo.GetDataObject(false)->GetTextStd(), 0);

  auto four = Row(1, 4);
  // The data object already exists here with the number 0. Reading another row has to reach it
  // even though no rebuild is requested with true.
  bo.FromDataContainer(four.get());
  EXPECT_EQ(bo.GetDataObject(false)->GetTextStd(), 4);
}

TEST(DruckTextaufbau, AktivFalseIsStoredAsZeroAndAStoredTwoIsYes) {
  auto item = Item(2);
  item->AddValue(L"aktiv", X_Bool(false));
  BO no;
  ASSERT_TRUE(no.FromExchangeItem(item.get(), nullptr));
  EXPECT_TRUE(FieldOf(*RowOf(no), kAktiv)->Equals(X_Int32(0)));

  BO two;
  // Any reading as "equal to 1" would turn this 2 into no, both in the export and in the data
  // object.
  auto row = Row(2, 0);
  two.FromDataContainer(row.get());
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(two.ToExchangeItem(&out, nullptr));
  EXPECT_TRUE(out.GetItemValue(L"aktiv")->GetBoolValue());
  EXPECT_TRUE(two.GetDataObject(false)->IsAktiv());
}

TEST(DruckTextaufbau, AnItemWithoutArchivKeepsTheEarlierBlob) {
  BO bo;
  const V_ArchiveRef blob = LayoutArchive();
  auto row = Row(1, 2, blob);
  bo.FromDataContainer(row.get());
  // The version 1 item carries neither "archiv" nor "textstd". The two are treated differently:
  // the blob from the row survives, while the stored number 2 becomes null.
  ASSERT_TRUE(bo.FromExchangeItem(Item(1).get(), nullptr));
  auto after = RowOf(bo);
  EXPECT_TRUE(FieldOf(*after, kBlob)->Equals(X_Blob(blob)));
  EXPECT_TRUE(after->IsNull(kSystem));
}

TEST(DruckTextaufbau, DataObjectGetsNamesFlagsAndTheTextSectionsOfTheBlob) {
  auto item = Item(2);
  item->AddValue(L"langbez", X_String(L"Standard"));
  item->AddValue(L"bezeichnungt", X_String(L"Text"));
  item->AddValue(L"aktiv", X_Bool(true));
  item->AddValue(L"textstd", X_Int32(5));
  item->AddValue(L"archiv", X_Blob(LayoutArchive()));
  BO bo;
  ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
  const V_GlasDruckTextaufbau* data = bo.GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetKid(), V_ID(8));
  EXPECT_EQ(data->GetKurzBez(), L"STD");
  EXPECT_EQ(data->GetLangBez(), L"Standard");
  EXPECT_EQ(data->GetBezeichnungT(), L"Text");
  EXPECT_TRUE(data->IsAktiv());
  EXPECT_EQ(data->GetTextStd(), 5);
  ASSERT_EQ(data->GetTextAbschnittListe(2)->GetCount(), 1);
  V_LStringW text;
  EXPECT_TRUE(data->GetTextAbschnittListe(2)->GetElementByIdx(0)->GetTexte().Lookup(L"de", text));
  EXPECT_EQ(text, L"Aufbau {DICKE} mm");
  EXPECT_EQ(data->GetTextAbschnittListe(3)->GetCount(), 1);
  EXPECT_EQ(data->GetTextAbschnittListe(1)->GetCount(), 0);
}

TEST(DruckTextaufbau, AMalformedArchiveGivesADataObjectWithoutSectionsAndAReport) {
  const V_ArchiveRef good = LayoutArchive();
  std::vector<std::uint8_t> truncated(good->Bytes().begin(), good->Bytes().end() - 3);
  std::vector<std::uint8_t> hugeCount = {'G', 'D', 'T', 'A', 1, 0xFF, 0xFF, 0xFF, 0x7F};
  for (const auto& bytes : {truncated, hugeCount, std::vector<std::uint8_t>{0xDE, 0xAD}}) {
    auto item = Item(2);
    item->AddValue(L"archiv", X_Blob(MakeArchive(bytes)));
    BO bo;
    ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
    // Capturing starts after the item has been read, so the single report counted below belongs to
    // building the data object and not to accepting the blob.
    ErrorCapture errors;
    const V_GlasDruckTextaufbau* data = bo.GetDataObject(false);
    ASSERT_NE(data, nullptr);
    // The columns still reach the data object; a bad blob costs the sections alone.
    EXPECT_EQ(data->GetKurzBez(), L"STD");
    for (int art = 1; art <= 3; ++art) EXPECT_EQ(data->GetTextAbschnittListe(art)->GetCount(), 0);
    EXPECT_EQ(errors.Count(), 1u);
    EXPECT_TRUE(errors.Has(L"V_GlasDruckTextaufbau")) << V_LStringW(errors.Text()).ToUtf8();
  }
}

TEST(DruckTextaufbau, GetElementByKidAnswersTheFirstLayoutWithThatKid) {
  V_WorkSpace ws;
  V_GlasBO_DruckTextaufbauListe list(&ws);
  EXPECT_EQ(list.GetElementByKid(V_ID(1)), nullptr);
  auto* first = new BO(V_ID(1));
  auto* second = new BO(V_ID(2));
  auto* again = new BO(V_ID(2));
  // Placed ahead of the layouts on purpose: a search by kid alone would stop here for kid 2. The
  // later layout "again" has the same kid and must lose to "second".
  list.Append(new V_GlasBO_ProduktRegel(V_ID(2)));  // another class with the kid is passed over
  list.Append(first);
  list.Append(second);
  list.Append(again);
  EXPECT_EQ(list.GetElementByKid(V_ID(1)), first);
  EXPECT_EQ(list.GetElementByKid(V_ID(2)), second);
  EXPECT_EQ(list.GetElementByKid(V_ID(3)), nullptr);
}

}  // namespace
