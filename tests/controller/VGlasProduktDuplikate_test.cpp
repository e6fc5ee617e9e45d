// Service 55 through the provider on a real database (both backends): more suppliers and products
// than the finds' counts, pairs of one supplier in the pair loop's order and never across suppliers,
// every pane and cavity value (gas included) in the comparison, and the stop when a product's data
// object cannot be built. Another process's product write: service 55 sees it once the check
// reports it, and a product request made before stays whole while the product's row is reloaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/SelfChild.h"
#include "ControllerTestSupport.h"
#include "controller/VGlasProduktDataControler.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;

// A build-up whose pane 1 thickness tells it apart.
Aufbau Unique(int n) {
  Aufbau a;
  a.art = 3;
  for (int i = 0; i < 3; ++i) a.scheiben[i] = Pane{V_ID(5001 + i), 4.0, false};
  a.scheiben[0].dicke = 100.0 + n;
  a.szr[0] = Cavity{V_ID(5101), 16.0};
  a.szr[1] = Cavity{V_ID(5101), 14.0};
  a.abstandshalter = V_ID(5201);
  a.dichtung = V_ID(5202);
  return a;
}

// --- another host process: "update CONNAME APPPATH SUPPLIER KID NAME N" stores the product KID as
// NAME with the build-up Unique(N) through services 14, 17, 24 and 15.
int UpdateProduct(const std::vector<std::string>& a) {
  return orvantest::RunHostSession(a[1], a[2], [&](IOrvan& orvan, V_Error& error) {
    const V_ID kid(std::stoll(a[4]));
    V_ExchangeItemClass update(L"request");
    update.AddValue(L"classnr", X_Int32(kGlasProdukt));
    update.AddValue(L"kid", X_Id(kid));
    V_ExchangeItemClass* bo =
        ProduktBo(V_ID(std::stoll(a[3])), V_LStringW::FromUtf8(a[5]).c_str(), Unique(std::stoi(a[6])));
    bo->AddValue(L"kid", X_Id(kid));
    update.AddItem(bo);
    std::unique_ptr<V_ExchangeItemClass> updated(orvan.ExecuteService(24, &update, &error));
    return orvantest::ReplyCode(updated.get());
  });
}

constexpr const char* kChildVariable = "ORVAN_CONTROLLER_CHILD";
[[maybe_unused]] ::testing::Environment* const kChildTask =
    ::testing::AddGlobalTestEnvironment(new orvantest::SelfChildEnvironment(kChildVariable, [](const auto& args) {
      return args.size() == 7 && args[0] == "update" ? UpdateProduct(args) : 99;
    }));

int RunChild(const std::vector<std::string>& args) { return orvantest::RunSelfAsChild(kChildVariable, args); }

class Duplicates : public SupplyServices {
 protected:
  static const V_ExchangeItemSequence* List(const Answer& answer) {
    return answer.reply ? answer.reply->GetItemSequence(L"produktduplikatliste") : nullptr;
  }
};
BO_ON_BOTH_BACKENDS(Duplicates);

TEST_P(Duplicates, PairsOfOneSupplierInLoopOrderAcrossEveryRowFound) {
  // Eleven suppliers (the supplier find's count is 10); the first has 103 products (the product
  // find's count is 100), the last two, most none.
  std::vector<V_ID> lieferanten;
  for (int s = 0; s < 11; ++s) {
    const std::wstring name = L"L" + std::to_wstring(10 + s);
    lieferanten.push_back(Insert(kLieferant, SupplierBo(name.c_str())));
  }
  const Aufbau x = Unique(-1);
  Aufbau y = Unique(-2);
  y.scheiben[2].gedreht = true;
  Aufbau gasA = Unique(-3);
  Aufbau gasB = gasA;
  gasB.szr[1].gas = V_ID(5102);  // differs only in the gas of cavity 2
  Aufbau sealA = Unique(-4);
  Aufbau sealB = sealA;
  sealB.dichtung = V_ID(5203);  // differs only in the secondary seal
  Aufbau thickA = Unique(-5);
  Aufbau thickB = thickA;
  thickB.szr[0].dicke = 16.5;  // differs only in the width of cavity 1
  for (int n = 0; n < 103; ++n) {
    Aufbau a = Unique(n);
    if (n == 0 || n == 50 || n == 102) a = x;
    if (n == 1 || n == 101) a = y;
    if (n == 2) a = gasA;
    if (n == 3) a = gasB;
    if (n == 4) a = sealA;
    if (n == 5) a = sealB;
    if (n == 6) a = thickA;
    if (n == 7) a = thickB;
    wchar_t name[8];
    swprintf(name, 8, L"P%03d", n);
    Insert(kGlasProdukt, ProduktBo(lieferanten[0], name, a, n != 50));
  }
  // The same build-up at the last supplier pairs there, not with the first supplier's.
  Insert(kGlasProdukt, ProduktBo(lieferanten[10], L"Q1", x));
  Insert(kGlasProdukt, ProduktBo(lieferanten[10], L"Q2", x, false));

  Answer answer = Call(55, Request());
  ASSERT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
  EXPECT_EQ(answer.Keys(), (std::vector<std::wstring>{L"produktduplikatliste", L"with_error", L"valid", L"return"}));
  EXPECT_EQ(Rows(List(answer)), (std::vector<std::wstring>{
                                    L"L10|P000|1|P050|0",
                                    L"L10|P000|1|P102|1",
                                    L"L10|P001|1|P101|1",
                                    L"L10|P050|0|P102|1",
                                    L"L20|Q1|1|Q2|0",
                                }));
  EXPECT_EQ(answer.reply->GetItemValue(L"valid")->GetBoolValue(), true);
  EXPECT_EQ(answer.reply->GetItemValue(L"with_error")->GetBoolValue(), false);
  EXPECT_TRUE(answer.error.IsEmpty());
  const V_ExchangeItemClass* first = List(answer)->GetItemClassByIdx(0);
  std::vector<std::wstring> keys;
  for (int i = 0; i < first->GetCount(); ++i) keys.emplace_back(first->GetAt(i)->GetName().view());
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"lieferant_kurzbez", L"produkt_1_bez", L"produkt_1_aktiv", L"produkt_2_bez",
                                             L"produkt_2_aktiv"}));
}

TEST_P(Duplicates, NoSupplierOrNoPairAnswersAsThePartSays) {
  Answer none = Call(55, Request());
  ASSERT_NE(none.reply, nullptr);
  // No supplier: an empty list.
  EXPECT_EQ(Rows(List(none)), std::vector<std::wstring>{});
  EXPECT_EQ(none.reply->GetItemValue(L"valid")->GetBoolValue(), true);

  const V_ID lieferant = Insert(kLieferant, SupplierBo(L"L1"));
  Insert(kGlasProdukt, ProduktBo(lieferant, L"A", Unique(1)));
  Insert(kGlasProdukt, ProduktBo(lieferant, L"B", Unique(2)));
  Answer unique = Call(55, Request());
  ASSERT_NE(List(unique), nullptr);
  EXPECT_EQ(List(unique)->GetCount(), 0);
}

// A product row whose data object cannot be built stops the service: "valid" true and no list, also
// for the pairs of the suppliers before it.
TEST_P(Duplicates, AProductThatCannotBeReadStopsTheService) {
  const V_ID first = Insert(kLieferant, SupplierBo(L"L1"));
  const V_ID second = Insert(kLieferant, SupplierBo(L"L2"));
  Insert(kGlasProdukt, ProduktBo(first, L"A", Unique(1)));
  Insert(kGlasProdukt, ProduktBo(first, L"B", Unique(1)));
  Insert(kGlasProdukt, ProduktBo(second, L"C", Unique(2)));
  Answer before = Call(55, Request());
  EXPECT_EQ(Rows(List(before)), std::vector<std::wstring>{L"L1|A|1|B|1"});

  // A row of a product class this build does not know: the data supplier finds no data object.
  const V_ID odd = Insert(kGlasProdukt, ProduktBo(second, L"D", Unique(3), true, L"V_GlasProduktAlt"));
  ASSERT_TRUE(odd.IsValid());
  Answer stopped = Call(55, Request());
  ASSERT_NE(stopped.reply, nullptr);
  EXPECT_EQ(stopped.Keys(), (std::vector<std::wstring>{L"with_error", L"valid", L"return"}));
  EXPECT_EQ(stopped.reply->GetItemValue(L"valid")->GetBoolValue(), true);
}

}  // namespace

namespace {

// Another process changes a product to the build-up of another: once service 52 reports the change,
// service 55 pairs them.
TEST_P(Duplicates, AnotherProcesssWriteCountsOnceTheCheckReportsIt) {
  const V_ID lieferant = Insert(kLieferant, SupplierBo(L"L1"));
  Insert(kGlasProdukt, ProduktBo(lieferant, L"A", Unique(1)));
  const V_ID b = Insert(kGlasProdukt, ProduktBo(lieferant, L"B", Unique(2)));
  Answer first = Call(55, Request());
  ASSERT_NE(List(first), nullptr);
  EXPECT_EQ(List(first)->GetCount(), 0);
  Answer baseline = Call(52, Request());
  ASSERT_NE(baseline.reply, nullptr);

  AwaitStampsInThePast();
  ASSERT_EQ(RunChild({"update", ConName(), AppPath(), std::to_string(lieferant.GetValue()),
                      std::to_string(b.GetValue()), "B", "1"}),
            0);
  Answer checked = Call(52, Request());
  ASSERT_NE(checked.reply, nullptr);
  EXPECT_TRUE(checked.reply->GetItemValue(L"reload")->GetBoolValue());
  Answer after = Call(55, Request());
  EXPECT_EQ(Rows(List(after)), std::vector<std::wstring>{L"L1|A|1|B|1"});
}

// A request made from a product that the data supplier answered keeps its own products: another
// process rewrites the product, service 51 reports it, the product's row is reloaded (its data
// object rebuilt) and the suppliers of the call are gone; the request still answers the product as
// it was (under the address sanitizer a borrowed product would be a use after free).
TEST_P(Duplicates, ARequestStaysWholeWhileItsProductsRowIsReloaded) {
  const V_ID lieferant = Insert(kLieferant, SupplierBo(L"L1"));
  const V_ID kid = Insert(kGlasProdukt, ProduktBo(lieferant, L"A", Unique(1)));
  ASSERT_NE(Call(51, Request()).reply, nullptr);

  std::unique_ptr<V_GlasProduktDataControler> controller;
  std::unique_ptr<V_ExchangeItemClass> before(new V_ExchangeItemClass(L"requestprodukt"));
  {
    V_GlasDataSupplier supplier(Workspace());
    const V_GlasProdukt* stored = supplier.GetGlasProdukt(kid, false);
    ASSERT_NE(stored, nullptr);
    controller = std::make_unique<V_GlasProduktDataControler>(nullptr);
    controller->SetRequestProdukt(stored, stored);
    ASSERT_TRUE(controller->GetRequestProdukt()->ToExchangeItem(before.get(), nullptr));
  }

  AwaitStampsInThePast();
  ASSERT_EQ(RunChild({"update", ConName(), AppPath(), std::to_string(lieferant.GetValue()),
                      std::to_string(kid.GetValue()), "B", "2"}),
            0);
  Answer checked = Call(51, Request());
  ASSERT_NE(checked.reply, nullptr);
  EXPECT_TRUE(checked.reply->GetItemValue(L"reload")->GetBoolValue());
  {
    V_GlasDataSupplier supplier(Workspace());
    const V_GlasProdukt* reloaded = supplier.GetGlasProdukt(kid, false);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetKurzBez(), L"B");
    EXPECT_EQ(reloaded->GetScheibe(1)->GetDicke(), 102.0);
    ASSERT_NE(supplier.GetGlasProdukt(kid, true), nullptr);  // and once more, rebuilt
  }

  const V_GlasRequestProdukt& request = *controller->GetRequestProdukt();
  for (const V_GlasProdukt* p :
       {request.GetServiceProdukt()->GetProdukt(), request.GetServiceProdukt()->GetArbeitsProdukt()}) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetKurzBez(), L"A");
    EXPECT_EQ(p->GetScheibe(1)->GetDicke(), 101.0);
  }
  EXPECT_EQ(request.GetScheibe(1)->GetDicke(), 101.0);
  V_ExchangeItemClass after(L"requestprodukt");
  ASSERT_TRUE(request.ToExchangeItem(&after, nullptr));
  EXPECT_TRUE(after.Equals(*before));
  std::unique_ptr<V_GlasRequestProdukt> copy(request.CreateCopy());
  controller.reset();
  EXPECT_EQ(copy->GetServiceProdukt()->GetProdukt()->GetKurzBez(), L"A");
}

}  // namespace
