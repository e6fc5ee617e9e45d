// The two overview views on a real database of each backend (an SQLite file, a PostgreSQL database): created from their
// own statements after every definition was registered (registering a view creates nothing), filled with a fixture of
// suppliers, products and standard products, and read back through their classes, with the rows
// that the product overview's full outer joins produce and that the standard-product overview's
// inner joins leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BoTestSupport.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasProduktUebersicht.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"
#include "bo/supplier/VGlasBoLieferant.h"

namespace {

using Uebersicht = V_GlasBO_GlasProduktUebersicht;
using StdUebersicht = V_GlasBO_GlasStandardProduktUebersicht;

// The fixture:
//   suppliers 1 "LIEF-A", 2 "LIEF-B", 3 "OHNE" (no products)
//   products 10 "P-ZWEI" (supplier 1, used by two standard products), 11 "P-EINS" (supplier 2,
//   active 2, used by one), 12 "P-FREI" (supplier 1, used by none), 13 "P-WAISE" (supplier 99,
//   which does not exist; used by one)
//   standard products 20 "S-EINS" and 21 "S-ZWEI" (template 10), 22 "S-DREI" (template 11, active
//   2), 23 "S-VIER" (template 13), 24 "S-LOS" (template 777, which does not exist)
class ProduktViewsTest : public ::testing::TestWithParam<std::string> {
 protected:
  ProduktViewsTest() : m_db(GetParam()) {}
  void SetUp() override {
    if (GetParam() == "postgres" && orvantest::PgTestServer() == nullptr) {
      GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
    }
    ASSERT_TRUE(m_db.IsReady()) << V_LStringW(m_errors.Text()).ToUtf8();
    IDataBase& db = m_db.DataBase();
    for (V_DataContainerDef* def :
         {V_GlasBoLieferant::GetStaticDataContainerDef(), V_GlasBO_GlasProdukt::GetStaticDataContainerDef(),
          V_GlasBO_GlasStandardProdukt::GetStaticDataContainerDef(), Uebersicht::GetStaticDataContainerDef(),
          StdUebersicht::GetStaticDataContainerDef()}) {
      ASSERT_TRUE(db.RegisterDataContainerDef(def)) << def->GetTableName().ToUtf8();
    }
    ASSERT_TRUE(db.ExecuteSQL(Uebersicht::GetCreateViewSqlCommand(0))) << V_LStringW(m_errors.Text()).ToUtf8();
    ASSERT_TRUE(db.ExecuteSQL(StdUebersicht::GetCreateViewSqlCommand(0))) << V_LStringW(m_errors.Text()).ToUtf8();

    Supplier(1, L"LIEF-A");
    Supplier(2, L"LIEF-B");
    Supplier(3, L"OHNE");
    Product(10, 1, L"P-ZWEI", 1, 3);
    Product(11, 2, L"P-EINS", 2, 2);
    Product(12, 1, L"P-FREI", 1, 1);
    Product(13, 99, L"P-WAISE", 0, 2);
    Standard(20, 10, L"S-EINS", 1);
    Standard(21, 10, L"S-ZWEI", 1);
    Standard(22, 11, L"S-DREI", 2);
    Standard(23, 13, L"S-VIER", 1);
    Standard(24, 777, L"S-LOS", 0);
  }

  void Supplier(int kid, const wchar_t* kurzBez) {
    auto* supplier = new V_GlasBoLieferant(V_ID(kid), L"DG", kurzBez, V_LStringW(kurzBez) + L" GmbH", L"");
    ASSERT_TRUE(m_db.InsertAndCommit(supplier)) << V_LStringW(m_errors.Text()).ToUtf8();
  }

  // A product of n panes (glass 100 * kid + k, cavities filled with 50 * kid + k).
  void Product(int kid, int supplier, const wchar_t* kurzBez, int aktiv, int panes) {
    V_ExchangeItemClass item(L"bo");
    item.AddVersionEntry(4);
    item.AddValue(L"kid", X_Id(V_ID(kid)));
    item.AddValue(L"classname", X_String(V_GlasProduktVorlage::GetClassNameDef()));
    item.AddValue(L"id_lieferant", X_Id(V_ID(supplier)));
    item.AddValue(L"kurzbez", X_String(kurzBez));
    item.AddValue(L"langbez", X_String(V_LStringW(kurzBez) + L" lang"));
    item.AddValue(L"bezeichnungt", X_String(L"Text"));
    item.AddValue(L"aktiv", X_Bool(aktiv != 0));
    item.AddValue(L"produktaufbauart", X_Int32(panes));
    item.AddValue(L"gesamtdicke", X_Double(4.0 * panes + 16.0 * (panes - 1)));
    item.AddValue(L"produktaufbau", X_String(L"Aufbau"));
    item.AddValue(L"sortkennung", X_String(L"S"));
    item.AddValue(L"lieferzeit", X_Int32(kid));
    item.AddValue(L"id_abstandshalter", X_Id(V_ID(kid + 1000)));
    item.AddValue(L"bestellcode", X_String(L"B"));
    item.AddValue(L"preisaufanfrage", X_Bool(false));
    item.AddValue(L"pruefdokument", X_String(L"P"));
    item.AddValue(L"bearbeitung_gesperrt", X_Bool(false));
    item.AddValue(L"bmodusglas", X_Bool(true));
    item.AddValue(L"bmodusglasleiste", X_Bool(false));
    item.AddValue(L"bmodusglasdichtung", X_Bool(false));
    V_GlasProduktEigenschaften eigenschaften;
    eigenschaften.SetDBWaermeschutz(true);
    auto* e = new V_ExchangeItemClass(L"eigenschaften");
    eigenschaften.ToExchangeItem(e, nullptr);
    item.AddItem(e);
    V_GlasTechnischeWerte werte;
    werte.SetDBTech_UG_Wert(X_Double(1.0 + kid / 100.0));
    auto* t = new V_ExchangeItemClass(L"techwerte");
    werte.ToExchangeItem(t, nullptr);
    item.AddItem(t);
    V_GlasProduktElementListe list;
    for (int k = 1; k <= panes; ++k) {
      list.AddScheibe(V_ID(100 * kid + k), 4.0, false);
      if (k < panes) list.AddSZR(V_ID(50 * kid + k), 16.0);
    }
    auto* l = new V_ExchangeItemClass(L"glasproduktelemente");
    list.ToExchangeItem(l, nullptr);
    item.AddItem(l);
    if (aktiv == 2) {  // a stored 2, which the exchange item can't carry
      auto* bo = new V_GlasBO_GlasProdukt(&m_db.WorkSpace());
      ASSERT_TRUE(bo->FromExchangeItem(&item, nullptr));
      auto row = RowOf(*bo);
      V_DataContainer two(L"GLAS_GLASPRODUKT");
      for (int i = 0; i < row->GetCount(); ++i) {
        std::unique_ptr<X_DataType> value = i == 8 ? std::make_unique<X_Int32>(2) : FieldOf(*row, i);
        two.AddValue(*value);
      }
      bo->FromDataContainer(&two);
      ASSERT_TRUE(m_db.InsertAndCommit(bo)) << V_LStringW(m_errors.Text()).ToUtf8();
      return;
    }
    auto* bo = new V_GlasBO_GlasProdukt(&m_db.WorkSpace());
    ASSERT_TRUE(bo->FromExchangeItem(&item, nullptr));
    ASSERT_TRUE(m_db.InsertAndCommit(bo)) << V_LStringW(m_errors.Text()).ToUtf8();
  }

  void Standard(int kid, int vorlage, const wchar_t* kurzBez, int aktiv) {
    auto* bo = new V_GlasBO_GlasStandardProdukt(&m_db.WorkSpace());
    V_DataContainer row(L"GLAS_GLASUSERPRODUKT");
    row.Add(X_Id(V_ID(kid)));
    row.Add(X_DateTime());
    row.Add(X_Id());
    row.Add(X_String(kurzBez));
    row.Add(X_String(V_LStringW(kurzBez) + L" lang"));
    row.Add(X_String());
    row.Add(X_Int32(aktiv));
    row.Add(X_Id(V_ID(5)));
    row.Add(X_Id(V_ID(vorlage)));
    bo->FromDataContainer(&row);
    ASSERT_TRUE(m_db.InsertAndCommit(bo)) << V_LStringW(m_errors.Text()).ToUtf8();
  }

  // The rows of a list as "a|b|c" texts of the given columns ("-" for null), sorted.
  template <class Liste>
  static std::vector<std::wstring> Keys(const Liste& list, const std::vector<int>& columns) {
    std::vector<std::wstring> keys;
    for (int i = 0; i < list.GetAnzahl(); ++i) {
      auto row = RowOf(*list.GetElement(i));
      std::wstring key;
      for (int c : columns) {
        if (!key.empty()) key += L"|";
        key += row->IsNull(c) ? L"-" : FieldOf(*row, c)->ToString().view();
      }
      keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  ErrorCapture m_errors;
  TempDatabase m_db;
};

INSTANTIATE_TEST_SUITE_P(Backends, ProduktViewsTest, ::testing::Values(std::string("sqlite"), std::string("postgres")),
                         [](const auto& backend) { return backend.param; });

// Positions in the product overview's row.
constexpr int kProdukt = 0, kClassName = 3, kIdLieferant = 4, kKurzBez = 5, kStdKurzBez = 8, kStdLangBez = 9,
              kLiKurzBez = 15, kAktiv = 16, kScheibe1 = 18, kScheibe3 = 20, kSzr1 = 22, kWaermeschutz = 23,
              kUgWert = 33;

TEST_P(ProduktViewsTest, ProductOverviewHasTheRowsOfTheFullOuterJoins) {
  Uebersicht all;
  std::unique_ptr<IStorableSequenz> found(m_db.WorkSpace().MultiFind(&all));
  auto* list = dynamic_cast<V_GlasBO_GlasProduktUebersichtListe*>(found.get());
  ASSERT_NE(list, nullptr) << V_LStringW(m_errors.Text()).ToUtf8();
  const std::vector<std::wstring> expected = {
      L"-|-|-|OHNE",               // a supplier without products: only its short name
      L"-|-|S-LOS|-",              // a standard product whose template is no product
      L"10|P-ZWEI|S-EINS|LIEF-A",  // a product used twice: two rows with the same PRODUKT
      L"10|P-ZWEI|S-ZWEI|LIEF-A",
      L"11|P-EINS|S-DREI|LIEF-B",
      L"12|P-FREI|-|LIEF-A",   // a product no standard product uses
      L"13|P-WAISE|S-VIER|-",  // a product whose supplier does not exist
  };
  EXPECT_EQ(Keys(*list, {kProdukt, kKurzBez, kStdKurzBez, kLiKurzBez}), expected);

  for (int i = 0; i < list->GetAnzahl(); ++i) {
    Uebersicht* row = list->GetElement(i);
    ASSERT_NE(row, nullptr);
    auto values = RowOf(*row);
    const std::wstring kurzBez(values->IsNull(kKurzBez) ? L"" : FieldOf(*values, kKurzBez)->ToString().view());
    SCOPED_TRACE(V_LStringW(kurzBez).ToUtf8());
    if (values->IsNull(kProdukt)) {
      // No product: every product column null, the properties read as no.
      EXPECT_FALSE(row->GetKid().IsValid());
      for (int c = 1; c < 41; ++c) {
        if (c == kStdKurzBez || c == kStdLangBez || c == kLiKurzBez) continue;
        if (c >= kWaermeschutz && c < kUgWert) {
          EXPECT_TRUE(FieldOf(*values, c)->Equals(X_Int32(0))) << c;
        } else {
          EXPECT_TRUE(values->IsNull(c)) << c;
        }
      }
      continue;
    }
    EXPECT_EQ(FieldOf(*values, kClassName)->ToString(), L"V_GlasProduktVorlage");
    EXPECT_TRUE(FieldOf(*values, kWaermeschutz)->Equals(X_Int32(1)));
    const int kid = static_cast<int>(row->GetKid().GetValue());
    EXPECT_TRUE(FieldOf(*values, kScheibe1)->Equals(X_Id(V_ID(100 * kid + 1))));
    const bool einfach = kid == 12;  // P-FREI has one pane, P-ZWEI three, the others two
    EXPECT_TRUE(FieldOf(*values, kSzr1)->Equals(einfach ? X_Id() : X_Id(V_ID(50 * kid + 1))));
    EXPECT_EQ(values->IsNull(kScheibe3), kid != 10);
    EXPECT_TRUE(FieldOf(*values, kUgWert)->Equals(X_Double(1.0 + kid / 100.0)));
    EXPECT_TRUE(values->GetField(1) != nullptr && !values->IsNull(1));  // GGP_MODDATE

    // Through the exchange item and the data object.
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(row->ToExchangeItem(&out, nullptr));
    EXPECT_EQ(out.GetItemValue(L"kurzbez")->GetStringValue(), kurzBez);
    EXPECT_TRUE(out.GetItemValue(L"aktiv")->GetBoolValue() == (kid != 13));
    EXPECT_EQ(out.GetItemValue(L"id_gasfuellung")->IsNull(), einfach);
    EXPECT_EQ(out.GetItemValue(L"id_gasfuellung")->GetKidValue(), einfach ? V_ID() : V_ID(50 * kid + 1));
    const V_GlasProduktUebersicht* data = row->GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetKid(), V_ID(kid));
    EXPECT_EQ(data->IsAktiv(), kid == 10 || kid == 12);  // the stored 2 of P-EINS is not active here
  }
}

TEST_P(ProduktViewsTest, ProductOverviewAnswersFindsByExampleAndSortsByTheShortName) {
  Uebersicht ofSupplier;
  ofSupplier.SetIdLieferant(V_ID(1));
  std::unique_ptr<IStorableSequenz> found(m_db.WorkSpace().MultiFind(&ofSupplier));
  auto* list = dynamic_cast<V_GlasBO_GlasProduktUebersichtListe*>(found.get());
  ASSERT_NE(list, nullptr) << V_LStringW(m_errors.Text()).ToUtf8();
  EXPECT_EQ(Keys(*list, {kProdukt, kStdKurzBez}), (std::vector<std::wstring>{L"10|S-EINS", L"10|S-ZWEI", L"12|-"}));

  Uebersicht sorted;
  sorted.SetDefaultSortColumn(false);
  std::unique_ptr<IStorableSequenz> all(m_db.WorkSpace().MultiFind(&sorted));
  auto* desc = dynamic_cast<V_GlasBO_GlasProduktUebersichtListe*>(all.get());
  ASSERT_NE(desc, nullptr);
  ASSERT_EQ(desc->GetAnzahl(), 7);
  std::vector<std::wstring> order;
  for (int i = 0; i < desc->GetAnzahl(); ++i) order.push_back(std::wstring(desc->GetElement(i)->GetKurzBez().view()));
  EXPECT_EQ(order[0], L"P-ZWEI");
  EXPECT_EQ(order[2], L"P-WAISE");
  EXPECT_EQ(order[4], L"P-EINS");
  EXPECT_EQ(order[5], L"");  // the rows without a product last
}

TEST_P(ProduktViewsTest, StandardProductOverviewHasOnlyTheRowsOfTheInnerJoins) {
  StdUebersicht all;
  std::unique_ptr<IStorableSequenz> found(m_db.WorkSpace().MultiFind(&all));
  auto* list = dynamic_cast<V_GlasBO_GlasStandardProduktUebersichtListe*>(found.get());
  ASSERT_NE(list, nullptr) << V_LStringW(m_errors.Text()).ToUtf8();
  // STDPRODUKT, GUP_KURZBEZ, GLI_KURZBEZ, GGP_KURZBEZ, GUP_IDPRODUKTVORLAGE, GUP_AKTIV, GGP_AKTIV.
  EXPECT_EQ(Keys(*list, {0, 3, 5, 6, 9, 10, 11}), (std::vector<std::wstring>{
                                                      L"20|S-EINS|LIEF-A|P-ZWEI|10|1|1",
                                                      L"21|S-ZWEI|LIEF-A|P-ZWEI|10|1|1",
                                                      L"22|S-DREI|LIEF-B|P-EINS|11|2|2",
                                                  }));
  for (int i = 0; i < list->GetAnzahl(); ++i) {
    StdUebersicht* row = list->GetElement(i);
    ASSERT_NE(row, nullptr);
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(row->ToExchangeItem(&out, nullptr));
    // The standard product's own names under kurzbez, its template's under standardprodukt_kurzbez.
    EXPECT_EQ(out.GetItemValue(L"kurzbez")->GetStringValue(), row->GetKurzBez());
    EXPECT_EQ(out.GetItemValue(L"standardprodukt_kurzbez")->GetStringValue(),
              row->GetKid() == V_ID(22) ? L"P-EINS" : L"P-ZWEI");
    EXPECT_EQ(out.GetItemValue(L"standardprodukt_langbez")->GetStringValue(),
              row->GetKid() == V_ID(22) ? L"P-EINS lang" : L"P-ZWEI lang");
    EXPECT_TRUE(out.GetItemValue(L"aktiv")->GetBoolValue());
    EXPECT_TRUE(out.GetItemValue(L"produkt_aktiv")->GetBoolValue());
    const V_GlasStandardProduktUebersicht* data = row->GetDataObject(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->IsAktiv(), row->GetKid() != V_ID(22));  // the stored 2 is not active here
    EXPECT_EQ(data->IsProduktAktiv(), row->GetKid() != V_ID(22));
  }

  StdUebersicht byName;
  byName.SetKurzBez(L"S-DREI");
  std::unique_ptr<IStorableSequenz> one(m_db.WorkSpace().MultiFind(&byName));
  ASSERT_NE(one, nullptr);
  ASSERT_EQ(one->GetAnzahl(), 1);
  EXPECT_EQ(one->GetElement(0)->GetKid(), V_ID(22));
}

TEST_P(ProduktViewsTest, ViewRowsCanNotBeWritten) {
  Uebersicht all;
  std::unique_ptr<IStorableSequenz> found(m_db.WorkSpace().MultiFind(&all));
  ASSERT_NE(found, nullptr);
  ASSERT_TRUE(m_db.WorkSpace().Begin(V_LockList()));
  auto* row = new Uebersicht(&m_db.WorkSpace());
  row->SetKid(V_ID(4711));
  row->SetKurzBez(L"neu");
  EXPECT_EQ(m_db.WorkSpace().Insert(row), nullptr);
  m_db.WorkSpace().Rollback();
  std::unique_ptr<IStorableSequenz> again(m_db.WorkSpace().MultiFind(&all));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetAnzahl(), 7);
}

}  // namespace
