// The print texts of a stored product of the master-data fixture (its layout has entry texts in both
// languages, with a stepped-glass section in German only, and production and order texts in German
// only), on both backends: which texts each request asks for, in one or two languages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MasterDataSupport.h"
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasLieferant.h"

namespace {

using namespace controller_test;

const V_ID kIso3(9972);
const V_ID kFehlt(424242);

// The values of an item, one "key=text" each, in order.
std::vector<std::string> Values(const V_ExchangeItemClass& item) {
  std::vector<std::string> out;
  for (int i = 0; i < item.GetCount(); ++i) {
    const V_ExchangeValue* v = item.GetAt(i)->GetExchangeValue();
    out.push_back(item.GetAt(i)->GetName().ToUtf8() + "=" + (v != nullptr ? v->GetStringValue().ToUtf8() : "?"));
  }
  return out;
}

const std::string kErf1 = "pderftext=Isolierglas ISO-3 mit Stufe STUFE";
const std::string kErf2 = "pderftext2=Isolierglas ISO-3 ";
// The layout's production text names a cavity value no item has: the builder shows its path.
const std::string kFer1 = "pdfertext=WS4/<GLAS_SZ1\\GLAS_GLD>/FLOAT";
const std::string kFer2 = "pdfertext2=";
const std::string kBst1 = "pdbsttext=Bestellung ISO-3";
const std::string kBst2 = "pdbsttext2=";

struct Case {
  const char* what;
  bool erftext;
  bool fertext;
  bool bsttext;
  const wchar_t* sprache1;
  const wchar_t* sprache2;
  std::vector<std::string> texte;
  std::function<void(V_GlasProdukt&)> stored = nullptr;
};

class DruckTexte : public MasterDataServices {};
BO_ON_BOTH_BACKENDS(DruckTexte);

TEST_P(DruckTexte, EachTextAskedForInOneOrTwoLanguages) {
  const Case cases[] = {
      {"all three in two languages", true, true, true, L"de", L"en", {kErf1, kErf2, kFer1, kFer2, kBst1, kBst2}},
      {"language 2 equal to language 1", true, true, true, L"de", L"de", {kErf1, kFer1, kBst1}},
      {"no language 2", true, true, true, L"de", L"", {kErf1, kFer1, kBst1}},
      {"languages compared exactly: a layout without texts in DE", true, false, false, L"de", L"DE",
       {kErf1, "pderftext2="}},
      {"language 1 in English, 2 in German", true, false, true, L"en", L"de",
       {"pderftext=Isolierglas ISO-3 ", "pderftext2=Isolierglas ISO-3 mit Stufe STUFE", "pdbsttext=",
        "pdbsttext2=Bestellung ISO-3"}},
      {"no entry text: the production text only", false, true, false, L"de", L"en", {kFer1, kFer2}},
      {"an empty language 1 is the program's", true, false, false, L"", L"en", {kErf1, kErf2}},
      {"nothing asked for", false, false, false, L"de", L"en", {}},
      {"a product without layout: no text, no failure", true, true, true, L"de", L"en", {},
       [](V_GlasProdukt& p) { p.SetIDDruckTextaufbau(kFehlt); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasDataSupplier supplier(Workspace());
    const std::unique_ptr<V_GlasProdukt> produkt = ProduktCopy(supplier, kIso3, c.stored);
    ASSERT_NE(produkt, nullptr);
    V_GlasProduktDataControler controller(&supplier);
    controller.SetRequestProdukt(produkt.get(), nullptr);
    V_GlasRequestProdukt* request = controller.GetRequestProdukt();
    request->SetErfassungsText(c.erftext);
    request->SetDrucktextSprache1(c.sprache1);
    request->SetDrucktextSprache2(c.sprache2);
    V_GlasProduktChanges changes;
    V_Error error;
    ASSERT_TRUE(controller.GetCheckUpControler()->SetRequestProdukt(request, &changes, error));
    V_ExchangeItemClass item(L"produkt");
    EXPECT_TRUE(controller.WriteDruckTexte(supplier.GetLieferant(V_ID(9001), false), c.fertext, c.bsttext, &item, error));
    EXPECT_EQ(Values(item), c.texte);
    EXPECT_TRUE(error.IsEmpty()) << error.ToText().ToUtf8();
  }
}

TEST(DruckTexteAlone, WithoutRequestOrSupplierNothingIsWritten) {
  V_GlasLieferant lieferant;
  V_GlasProduktVorlage produkt;
  V_ExchangeItemClass item(L"produkt");
  V_Error error;
  V_GlasProduktDataControler controller(nullptr);
  EXPECT_FALSE(controller.WriteDruckTexte(&lieferant, true, true, &item, error));
  controller.SetRequestProdukt(&produkt, nullptr);
  controller.GetRequestProdukt()->SetErfassungsText(true);
  EXPECT_FALSE(controller.WriteDruckTexte(nullptr, true, true, &item, error));
  EXPECT_EQ(item.GetCount(), 0);
  // The check-up controller without product: each builder fails, nothing is written.
  EXPECT_TRUE(controller.WriteDruckTexte(&lieferant, true, true, &item, error));
  EXPECT_EQ(item.GetCount(), 0);
  EXPECT_TRUE(error.IsEmpty());
}

}  // namespace
