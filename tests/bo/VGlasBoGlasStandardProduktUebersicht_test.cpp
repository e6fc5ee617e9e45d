// The standard-product overview: its view definition and statement, the 12-value row, the exchange
// item (the template product's names under the "standardprodukt_" keys), SetEmpty and the data
// object. The rows the view produces over a real database are in VGlasBoProduktViews_test.cpp.
#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoGolden.h"
#include "BoTestSupport.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"

namespace {

using BO = V_GlasBO_GlasStandardProduktUebersicht;

using Col = GoldenColumn;

// The golden shape of GLAS_STANDARDPRODUKTUEBERSICHT (BoGolden.h): columns, indexes, column names.
const Golden& kGolden = GoldenOf<BO>();
const std::vector<GoldenColumn>& kColumns = kGolden.columns;
constexpr int kKurzBez = 3, kGupAktiv = 10, kGgpAktiv = 11;

const std::vector<GoldenIndex>& kIndexes = kGolden.indexes;
const std::vector<GoldenColName>& kColNames = kGolden.colNames;

// Exchange version 1, writing order: the keys and the row column each carries.
const std::vector<std::pair<GoldenKey, int>> kKeys = {
    {{L"kid", AT_Kid}, 0},
    {{L"kurzbez", AT_String}, 3},
    {{L"langbez", AT_String}, 4},
    {{L"lieferant_kurzbez", AT_String}, 5},
    {{L"standardprodukt_kurzbez", AT_String}, 6},
    {{L"standardprodukt_langbez", AT_String}, 7},
    {{L"id_produktgruppe", AT_Kid}, 8},
    {{L"id_produktvorlage", AT_Kid}, 9},
    {{L"aktiv", AT_Bool}, 10},
    {{L"produkt_aktiv", AT_Bool}, 11},
};

std::wstring Quoted(const std::wstring& name) { return L" \"dbo\".\"" + name + L"\" "; }

std::unique_ptr<V_DataContainer> ViewRow(int gupAktiv = 1, int ggpAktiv = 1) {
  auto row = std::make_unique<V_DataContainer>(L"GLAS_STANDARDPRODUKTUEBERSICHT");
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    if (static_cast<int>(i) == kGupAktiv) {
      row->Add(X_Int32(gupAktiv));
    } else if (static_cast<int>(i) == kGgpAktiv) {
      row->Add(X_Int32(ggpAktiv));
    } else {
      row->AddValue(*SampleValue(kColumns[i].type, kColumns[i].width, static_cast<int>(i)));
    }
  }
  return row;
}

std::unique_ptr<BO> FromRow(std::unique_ptr<V_DataContainer> row) {
  auto bo = std::make_unique<BO>();
  bo->FromDataContainer(row.get());
  return bo;
}

TEST(GlasStandardProduktUebersicht, ViewDefinitionHasTwelveColumnsSixIndexesVersionOne) {
  std::unique_ptr<V_DataContainerDef> def(BO::CreateStaticDataContainerDef());
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetTableName(), L"GLAS_STANDARDPRODUKTUEBERSICHT");
  EXPECT_TRUE(def->GetOwnerName().IsEmpty());
  EXPECT_TRUE(def->IsView());
  EXPECT_EQ(def->GetVersionNumber(), 1);
  ASSERT_EQ(def->GetSize(), 12);
  for (int i = 0; i < def->GetSize(); ++i) {
    const Col& expected = kColumns[static_cast<std::size_t>(i)];
    SCOPED_TRACE(V_LStringW(expected.name).ToUtf8());
    const V_ColumnDef* column = def->GetColDef(i);
    EXPECT_EQ(column->GetColName(), expected.name);
    EXPECT_EQ(column->GetType(), expected.type);
    if (expected.type == AT_String) {
      EXPECT_EQ(column->GetWidth(), expected.width);
    }
    EXPECT_EQ(column->AllowsNull(), expected.allowsNull);
  }
  EXPECT_EQ(def->GetPrimaryKeyIndex(), 0);
  ASSERT_EQ(def->GetIndizes().GetAnzahl(), 6);
  for (int i = 0; i < 6; ++i) {
    const V_IndexDef* index = def->GetIndizes().GetAt(i);
    EXPECT_EQ(index->GetIndexName(), kIndexes[static_cast<std::size_t>(i)].name);
    EXPECT_EQ(index->GetColName(), kIndexes[static_cast<std::size_t>(i)].column);
    EXPECT_FALSE(index->IsUnique());
    EXPECT_TRUE(index->IsAscending());
  }
  EXPECT_EQ(BO::GetStaticDataContainerDef(), BO::GetStaticDataContainerDef());
  EXPECT_TRUE(BO::GetStaticDataContainerDef()->IsView());
}

TEST(GlasStandardProduktUebersicht, StatementIsTheSameFixedTextForEveryNumber) {
  const std::wstring expected =
      L"CREATE VIEW " + Quoted(L"GLAS_STANDARDPRODUKTUEBERSICHT") + L" AS " +
      L"SELECT UP.GUP_ID AS STDPRODUKT, UP.GUP_MODDATE, UP.GUP_MODUSER, UP.GUP_KURZBEZ, UP.GUP_LANGBEZ, "
      L"LIE.GLI_KURZBEZ, GP.GGP_KURZBEZ, GP.GGP_LANGBEZ, UP.GUP_IDPRODUKTGRUPPE, UP.GUP_IDPRODUKTVORLAGE, "
      L"UP.GUP_AKTIV, GP.GGP_AKTIV " +
      L" FROM " + Quoted(L"GLAS_GLASUSERPRODUKT") + L" UP JOIN " + Quoted(L"GLAS_GLASPRODUKT") +
      L" GP ON UP.GUP_IDPRODUKTVORLAGE = GP.GGP_ID JOIN " + Quoted(L"GLAS_LIEFERANT") +
      L" LIE ON GP.GGP_IDLIEFERANT = LIE.GLI_ID ";
  EXPECT_EQ(BO::GetCreateViewSqlCommand(0).view(), expected);
  EXPECT_EQ(BO::GetCreateViewSqlCommand(7).view(), expected);
}

TEST(GlasStandardProduktUebersicht, NamesStaticsAndAccessors) {
  BO bo;
  EXPECT_EQ(bo.ClassName(), L"V_GlasBO_GlasStandardProduktUebersicht");
  EXPECT_EQ(BO::StaticClassName(), L"V_GlasBO_GlasStandardProduktUebersicht");
  EXPECT_EQ(BO::StaticClassString(), L"V_GlasBO_GlasStandardProduktUebersicht");
  EXPECT_EQ(bo.LowerClassName(), L"v_glasbo_glasstandardproduktuebersicht");
  EXPECT_EQ(bo.GetTableName(), L"GLAS_STANDARDPRODUKTUEBERSICHT");
  EXPECT_EQ(V_LStringW(BO::TableName()), L"GLAS_STANDARDPRODUKTUEBERSICHT");
  EXPECT_EQ(BO::GetStdFetchSize(), 100);
  EXPECT_FALSE(bo.NeedClassName());
  EXPECT_EQ(BO::Liste(nullptr).GetMinMapSize(), 100);
  for (const auto& colName : kColNames) EXPECT_EQ(colName.get(), colName.name);

  bo.SetKurzBez(L"K");
  bo.SetLangBez(L"L");
  EXPECT_EQ(bo.GetKurzBez(), L"K");
  EXPECT_EQ(bo.GetLangBez(), L"L");
  auto row = RowOf(bo);
  bo.SetClassName(L"V_GlasProduktVorlage");  // no such column
  bo.SetIdLieferant(V_ID(3));
  ExpectSameFields(*row, *RowOf(bo));
}

TEST(GlasStandardProduktUebersicht, RowRoundTripsWithTheSortContextOnTheShortName) {
  auto bo = FromRow(ViewRow());
  bo->SetDefaultSortColumn(false);
  auto row = RowOf(*bo);
  ASSERT_EQ(row->GetCount(), 12);
  ExpectSameFields(*ViewRow(), *row);
  for (int i = 0; i < 12; ++i) {
    if (i == kKurzBez) {
      ASSERT_NE(row->GetContext(i), nullptr);
      EXPECT_TRUE(row->GetContext(i)->IsSortColumn());
      EXPECT_FALSE(row->GetContext(i)->IsAscending());
    } else {
      EXPECT_EQ(row->GetContext(i), nullptr) << i;
    }
  }
  auto before = RowOf(*bo);
  auto other = ViewRow(0, 0);
  other->SetTableName(L"GLAS_GLASUSERPRODUKT");
  bo->FromDataContainer(other.get());
  bo->FromDataContainer(nullptr);
  ExpectSameFields(*before, *RowOf(*bo));
  V_GlasBO_GlasStandardProdukt standard;
  EXPECT_FALSE(bo->SaveData(&standard));
}

TEST(GlasStandardProduktUebersicht, ExchangeItemCarriesTheTenKeysInOrder) {
  auto row = ViewRow(2, 0);
  auto bo = FromRow(ViewRow(2, 0));
  V_GlasBoExchangeContainerInfo shortened(true);
  for (V_ExchangeContainerInfo* info : std::initializer_list<V_ExchangeContainerInfo*>{nullptr, &shortened}) {
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo->ToExchangeItem(&out, info));
    EXPECT_EQ(out.GetVersionEntry(), 1);
    ASSERT_EQ(out.GetCount(), static_cast<int>(kKeys.size()));
    for (int i = 0; i < out.GetCount(); ++i) {
      const auto& [key, column] = kKeys[static_cast<std::size_t>(i)];
      SCOPED_TRACE(V_LStringW(key.key).ToUtf8());
      const V_ExchangeValue* value = out.GetAt(i)->GetExchangeValue();
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->GetName(), key.key);
      EXPECT_EQ(value->GetDataType(), key.type);
      if (key.type != AT_Bool) {
        EXPECT_TRUE(value->GetValue().Equals(*FieldOf(*row, column)));
      }
    }
    EXPECT_TRUE(out.GetItemValue(L"aktiv")->GetBoolValue());           // stored 2
    EXPECT_FALSE(out.GetItemValue(L"produkt_aktiv")->GetBoolValue());  // stored 0
  }
}

TEST(GlasStandardProduktUebersicht, ExchangeReadingSetsPresentKeysAndKeepsTheKid) {
  auto bo = FromRow(ViewRow());
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, nullptr));
  BO back;
  ASSERT_TRUE(back.FromExchangeItem(&out, nullptr));
  auto expected = RowOf(*bo);
  auto actual = RowOf(back);
  for (int i = 3; i < 12; ++i) EXPECT_TRUE(FieldOf(*expected, i)->Equals(*FieldOf(*actual, i))) << i;
  EXPECT_EQ(back.GetKid(), bo->GetKid());

  V_ExchangeItemClass sparse(L"bo");
  sparse.AddVersionEntry(1);
  sparse.AddValue(L"aktiv", X_Bool(true));
  sparse.AddValue(L"produkt_aktiv", X_Bool());
  sparse.AddValue(L"kurzbez", X_String());
  ASSERT_TRUE(bo->FromExchangeItem(&sparse, nullptr));
  auto row = RowOf(*bo);
  EXPECT_TRUE(FieldOf(*row, 0)->Equals(*FieldOf(*ViewRow(), 0)));  // kid kept
  EXPECT_TRUE(FieldOf(*row, kGupAktiv)->Equals(X_Int32(1)));
  for (int i = 3; i < 12; ++i) {
    if (i != kGupAktiv) {
      EXPECT_TRUE(row->IsNull(i)) << i;
    }
  }
}

TEST(GlasStandardProduktUebersicht, BadItemsAreRefusedAndLeaveTheObjectAsItWas) {
  auto bo = FromRow(ViewRow());
  auto before = RowOf(*bo);
  V_ExchangeItemSequence sequence(L"list");
  for (V_ExchangeItem* item : std::initializer_list<V_ExchangeItem*>{nullptr, &sequence}) {
    ErrorCapture errors;
    EXPECT_FALSE(bo->FromExchangeItem(item, nullptr));
    EXPECT_FALSE(bo->ToExchangeItem(item, nullptr));
    EXPECT_EQ(errors.Count(), 2u);
    EXPECT_TRUE(errors.Has(L"StandardProduktUebersicht-ExchangeClass invalid!"));
  }
  ErrorCapture errors;
  V_ExchangeItemClass version2(L"bo");
  version2.AddVersionEntry(2);
  version2.AddValue(L"kurzbez", X_String(L"neu"));
  EXPECT_FALSE(bo->FromExchangeItem(&version2, nullptr));
  EXPECT_TRUE(errors.Has(L"VGlasBoGlasStandardProduktUebersicht"));
  ExpectSameFields(*before, *RowOf(*bo));
}

TEST(GlasStandardProduktUebersicht, DataObjectGetsTheRowActiveOnlyForOneAndIsKeptOnARowRead) {
  auto row = ViewRow(1, 2);
  auto bo = FromRow(ViewRow(1, 2));
  const V_GlasStandardProduktUebersicht* data = bo->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  auto text = [&](int c) { return FieldOf(*row, c)->ToString(); };
  auto kid = [&](int c) {
    auto value = FieldOf(*row, c);
    return static_cast<X_Id&>(*value).ToKid();
  };
  EXPECT_EQ(data->GetKid(), kid(0));
  EXPECT_EQ(data->GetKurzBez(), text(3));
  EXPECT_EQ(data->GetLangBez(), text(4));
  EXPECT_EQ(data->GetLieferantKurzBez(), text(5));
  EXPECT_EQ(data->GetProduktKurzBez(), text(6));
  EXPECT_EQ(data->GetProduktLangBez(), text(7));
  EXPECT_EQ(data->GetIDProduktGruppe(), kid(8));
  EXPECT_EQ(data->GetIDProduktVorlage(), kid(9));
  EXPECT_TRUE(data->IsAktiv());
  EXPECT_FALSE(data->IsProduktAktiv());  // stored 2

  auto next = ViewRow(0, 1);
  bo->FromDataContainer(next.get());
  EXPECT_EQ(bo->GetDataObject(false), data);
  EXPECT_TRUE(data->IsAktiv());
  const V_GlasStandardProduktUebersicht* rebuilt = bo->GetDataObject(true);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_FALSE(rebuilt->IsAktiv());
  EXPECT_TRUE(rebuilt->IsProduktAktiv());

  bo->SetEmpty();
  EXPECT_EQ(bo->GetDataObject(false), rebuilt);
  auto empty = RowOf(*bo);
  EXPECT_FALSE(empty->IsNull(0));
  for (int i = 3; i < 12; ++i) EXPECT_TRUE(empty->IsNull(i)) << i;
}

}  // namespace
