// The business-object factory: the four creators (new kid, given kid, from an exchange item for
// storing, transient example), the time-stamp creator, the creators reached by factory key, and the
// process-wide instance.
#include "service/VGlasBOFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "BoServiceTestSupport.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "service/VGlasBoClassRegistry.h"

namespace {

using namespace bo_test;
using Product = V_GlasBO_GlasStandardProdukt;

class Factory : public BoServices {};

TEST_P(Factory, ItemForStoringAlwaysCarriesAValidKid) {
  struct Case {
    const char* what;
    std::function<void(V_ExchangeItemClass&)> kid;
    bool keepsKid;
  };
  const Case cases[] = {
      {"no kid", [](V_ExchangeItemClass&) {}, false},
      {"invalid kid", [](V_ExchangeItemClass& bo) { bo.AddValue(L"kid", X_Id(V_ID())); }, false},
      {"null kid", [](V_ExchangeItemClass& bo) { bo.AddValue(L"kid", X_Id()); }, false},
      {"valid kid", [](V_ExchangeItemClass& bo) { bo.AddValue(L"kid", X_Id(V_ID(31337))); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<V_ExchangeItemClass> bo(ProductBo(L"ISO"));
    c.kid(*bo);
    std::unique_ptr<Product> made(V_GlasBOFactory::CreateFromExchangeItem<Product>(bo.get(), Workspace()));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetKid().IsValid());
    EXPECT_EQ(made->GetKid() == V_ID(31337), c.keepsKid);
    EXPECT_EQ(made->GetWorkSpace(), Workspace());
    EXPECT_EQ(made->GetKurzBez(), L"ISO");
  }
}

TEST_P(Factory, UnreadableItemsMakeNothing) {
  V_ExchangeItemClass newer(L"bo");
  newer.AddVersionEntry(2);
  V_ExchangeItemSequence sequence(L"bo");
  V_ExchangeValue value(L"bo", X_Int32(1));
  const V_ExchangeItem* unreadable[] = {&newer, &sequence, &value, nullptr};
  for (const V_ExchangeItem* item : unreadable) {
    V_Error reports;
    V_ErrorHandlerCookie cookie(&reports);
    EXPECT_EQ(V_GlasBOFactory::CreateFromExchangeItem<Product>(item, Workspace()), nullptr);
    EXPECT_EQ(V_GlasBOFactory::CreateTransient<Product>(item, true), nullptr);
    EXPECT_FALSE(reports.IsEmpty());  // the class says why
  }
}

TEST_P(Factory, TransientExampleHasNoKidNoWorkspaceAndSortsByItsColumn) {
  Insert(kStandardProdukt, ProductBo(L"B"));
  Insert(kStandardProdukt, ProductBo(L"A"));
  Insert(kStandardProdukt, ProductBo(L"C"));
  auto* empty = new V_ExchangeItemClass(L"bo");
  std::unique_ptr<V_ExchangeItemClass> item(empty);
  for (bool ascending : {true, false}) {
    SCOPED_TRACE(ascending);
    std::unique_ptr<Product> example(V_GlasBOFactory::CreateTransient<Product>(item.get(), ascending));
    ASSERT_NE(example, nullptr);
    EXPECT_FALSE(example->GetKid().IsValid());
    EXPECT_EQ(example->GetWorkSpace(), nullptr);
    std::unique_ptr<IStorableSequenz> list(Workspace()->MultiFind(example.get(), 100, false));
    ASSERT_NE(list, nullptr);
    std::wstring order;
    for (int i = 0; i < list->GetAnzahl(); ++i)
      order += static_cast<Product*>(list->GetElement(i))->GetKurzBez().view();
    EXPECT_EQ(order, ascending ? L"ABC" : L"CBA");
  }
}

TEST_P(Factory, NewAndGivenKidCreators) {
  std::unique_ptr<Product> fresh(V_GlasBOFactory::CreateNew<Product>(Workspace()));
  EXPECT_TRUE(fresh->GetKid().IsValid());
  EXPECT_EQ(fresh->GetWorkSpace(), Workspace());
  EXPECT_EQ(fresh->GetKurzBez(), L"");
  std::unique_ptr<Product> second(V_GlasBOFactory::CreateNew<Product>(Workspace()));
  EXPECT_FALSE(second->GetKid() == fresh->GetKid());
  std::unique_ptr<Product> given(V_GlasBOFactory::Create<Product>(Workspace(), V_ID(5)));
  EXPECT_EQ(given->GetKid(), V_ID(5));
  std::unique_ptr<Product> invalid(V_GlasBOFactory::Create<Product>(nullptr, V_ID()));
  EXPECT_FALSE(invalid->GetKid().IsValid());  // used unchanged

  std::unique_ptr<V_GlasBO_TableTimeStamp> row(V_GlasBOFactory::CreateNewTableTimeStamp(Workspace()));
  EXPECT_EQ(row->ClassName(), L"V_GlasBO_TableTimeStamp");
  EXPECT_TRUE(row->GetKid().IsValid());
  EXPECT_EQ(row->GetWorkSpace(), Workspace());
  EXPECT_EQ(row->GetChangedTableName().ToKString(), L"");
  EXPECT_TRUE(row->GetTableTime().IsNull());
}

TEST_P(Factory, CreatorsByFactoryKeyMakeThatClass) {
  const V_GlasBoClass* creators = V_GlasBOFactory::Creators(L"Lieferant");
  ASSERT_NE(creators, nullptr);
  std::unique_ptr<V_ExchangeItemClass> bo(SupplierBo(L"SUP"));
  std::unique_ptr<IStorable> made(creators->createFromExchangeItem(bo.get(), Workspace()));
  ASSERT_NE(dynamic_cast<V_GlasBoLieferant*>(made.get()), nullptr);
  std::unique_ptr<IStorable> example(creators->createTransient(bo.get(), true));
  EXPECT_NE(dynamic_cast<V_GlasBoLieferant*>(example.get()), nullptr);
  std::unique_ptr<IStorable> fresh(creators->createNew(Workspace()));
  EXPECT_TRUE(fresh->GetKid().IsValid());
  EXPECT_EQ(V_GlasBOFactory::Creators(L"Unbekannt"), nullptr);  // no such class
  EXPECT_EQ(V_GlasBOFactory::Creators(L"glas"), nullptr);       // keys are exact
}

TEST(FactoryInstance, IsOneRegisteredFactoryUntilReleased) {
  V_GlasBOFactory::ReleaseInstance(false);
  EXPECT_EQ(V_GlasBOFactory::GetInstanceDescription(), L"<empty>");
  V_GlasBOFactory* factory = V_GlasBOFactory::Instance();
  EXPECT_EQ(V_GlasBOFactory::Instance(), factory);
  EXPECT_EQ(V_GlasBOFactory::GetInstanceDescription(), L"V_GlasBOFactory");
  EXPECT_EQ(factory->LowerClassName(), L"v_glasbofactory");
  V_GlasBOFactory::ReleaseInstance(false);
  EXPECT_FALSE(V_GlasBOFactory::HasInstance());
  V_GlasBOFactory local;  // a local factory serves as well
  std::unique_ptr<V_ExchangeItemClass> bo(ProductBo(L"X"));
  std::unique_ptr<Product> made(local.CreateTransient<Product>(bo.get(), true));
  EXPECT_NE(made, nullptr);
}

BO_ON_BOTH_BACKENDS(Factory);

}  // namespace
