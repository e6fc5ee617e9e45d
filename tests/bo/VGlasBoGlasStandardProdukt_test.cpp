// What the standard product does beyond the anatomy: its accessors, its data object, and the
// active flag's way through the exchange item.
#include <gtest/gtest.h>

#include "BoGolden.h"
#include "BoTestSupport.h"

namespace {

using BO = V_GlasBO_GlasStandardProdukt;

// Column positions in the row (kid, moddate, moduser come first).
constexpr int kKurzBez = 3, kLangBez = 4, kBezeichnungT = 5, kAktiv = 6, kIdProduktGruppe = 7, kIdProduktVorlage = 8;

std::unique_ptr<V_ExchangeItemClass> Item(bool withAktiv) {
  auto item = KidItem(1, V_ID(5), L"ISO 4-16-4");
  item->AddValue(L"langbez", X_String(L"Isolierglas 4-16-4"));
  item->AddValue(L"bezeichnungt", X_String(L"Zweifach"));
  if (withAktiv) item->AddValue(L"aktiv", X_Bool(true));
  item->AddValue(L"id_produktgruppe", X_Id(V_ID(61)));
  item->AddValue(L"id_produktvorlage", X_Id(V_ID(62)));
  return item;
}

TEST(GlasStandardProdukt, GettersAndSettersWorkOnTheirOwnColumns) {
  BO bo;
  bo.SetKurzBez(L"K");
  bo.SetLangBez(L"L");
  bo.SetBezeichnungT(L"B");
  bo.SetKidProduktVorlage(V_ID(9));
  EXPECT_EQ(bo.GetKurzBez(), L"K");
  EXPECT_EQ(bo.GetLangBez(), L"L");
  EXPECT_EQ(bo.GetBezeichnungT(), L"B");
  auto row = RowOf(bo);
  EXPECT_EQ(FieldOf(*row, kKurzBez)->ToString(), L"K");
  EXPECT_EQ(FieldOf(*row, kLangBez)->ToString(), L"L");
  EXPECT_EQ(FieldOf(*row, kBezeichnungT)->ToString(), L"B");
  EXPECT_TRUE(FieldOf(*row, kIdProduktVorlage)->Equals(X_Id(V_ID(9))));
  EXPECT_TRUE(row->IsNull(kAktiv));
  EXPECT_TRUE(row->IsNull(kIdProduktGruppe));

  // The table has neither a supplier nor a class-name column.
  bo.SetClassName(L"V_GlasProdukt");
  bo.SetIdLieferant(V_ID(3));
  ExpectSameFields(*row, *RowOf(bo));
}

TEST(GlasStandardProdukt, ANewTemplateIsWrittenAtOnceButReachesTheDataObjectOnARebuild) {
  BO bo;
  ASSERT_TRUE(bo.FromExchangeItem(Item(true).get(), nullptr));
  V_GlasStandardProdukt* before = bo.GetDataObject(false);
  ASSERT_NE(before, nullptr);
  bo.SetKidProduktVorlage(V_ID(99));
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  EXPECT_EQ(out.GetItemValue(L"id_produktvorlage")->GetKidValue(), V_ID(99));
  EXPECT_EQ(bo.GetDataObject(false)->GetIDProduktVorlage(), V_ID(62));
  EXPECT_EQ(bo.GetDataObject(true)->GetIDProduktVorlage(), V_ID(99));
}

TEST(GlasStandardProdukt, DataObjectCarriesKidNamesActiveFlagAndIds) {
  BO bo;
  ASSERT_TRUE(bo.FromExchangeItem(Item(true).get(), nullptr));
  const V_GlasStandardProdukt* data = bo.GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetKid(), V_ID(5));
  EXPECT_EQ(data->GetKurzBez(), L"ISO 4-16-4");
  EXPECT_EQ(data->GetLangBez(), L"Isolierglas 4-16-4");
  EXPECT_EQ(data->GetBezeichnungT(), L"Zweifach");
  EXPECT_TRUE(data->IsAktiv());
  EXPECT_EQ(data->GetIDProduktGruppe(), V_ID(61));
  EXPECT_EQ(data->GetIDProduktVorlage(), V_ID(62));

  // A stored 2 is yes.
  auto row = RowOf(bo);
  V_DataContainer two(L"GLAS_GLASUSERPRODUKT");
  for (int i = 0; i < row->GetCount(); ++i) {
    std::unique_ptr<X_DataType> value = i == kAktiv ? std::make_unique<X_Int32>(2) : FieldOf(*row, i);
    two.AddValue(*value);
  }
  bo.FromDataContainer(&two);
  EXPECT_TRUE(bo.GetDataObject(false)->IsAktiv());
}

TEST(GlasStandardProdukt, AnObjectWithoutKidGetsADataObjectWithAnInvalidKidAndItsNames) {
  BO bo;
  bo.SetKurzBez(L"ohne Kid");
  const V_GlasStandardProdukt* data = bo.GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->GetKid().IsValid());
  EXPECT_EQ(data->GetKurzBez(), L"ohne Kid");
  EXPECT_FALSE(data->IsAktiv());
}

TEST(GlasStandardProdukt, AnItemWithoutAktivLeavesItNullYetItIsWrittenAsANonNullNo) {
  BO bo;
  ASSERT_TRUE(bo.FromExchangeItem(Item(false).get(), nullptr));
  EXPECT_TRUE(RowOf(bo)->IsNull(kAktiv));
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  const V_ExchangeValue* aktiv = out.GetItemValue(L"aktiv");
  ASSERT_NE(aktiv, nullptr);
  EXPECT_EQ(aktiv->GetDataType(), AT_Bool);
  EXPECT_FALSE(aktiv->IsNull());
  EXPECT_FALSE(aktiv->GetBoolValue());
}

TEST(GlasStandardProdukt, ARowOfTheGlassProductTableChangesNothing) {
  BO bo;
  ASSERT_TRUE(bo.FromExchangeItem(Item(true).get(), nullptr));
  auto before = RowOf(bo);
  auto other = SampleRow(GoldenOf<BO>(), 3);
  other->SetTableName(L"GLAS_GLASPRODUKT");
  bo.FromDataContainer(other.get());
  ExpectSameFields(*before, *RowOf(bo));
}

}  // namespace
