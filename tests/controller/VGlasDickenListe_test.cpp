// Service 57 through the provider on a real database (both backends): the panes with the glass and
// thickness asked for, and those whose thickness their glass does not offer, of one supplier or of
// all, every row found visited; values of another type count as absent; short names reach the items
// as stored. Beside it the laminate build-up of a product's panes and the product weight, read
// through the data supplier.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ControllerTestSupport.h"
#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;

constexpr int kVerbundstoff = 4;

class DickenListe : public SupplyServices {
 protected:
  static const V_ExchangeItemSequence* List(const Answer& answer) {
    return answer.reply ? answer.reply->GetItemSequence(L"glas_dickenliste") : nullptr;
  }

  // A glass of the class whose archive holds the thickness list: plain thicknesses, and a laminated
  // one of two layers when verbund is above 0.
  V_ID StoreGlas(const V_ID& lieferant, const wchar_t* kurzBez, const std::vector<double>& dicken,
                 const wchar_t* className = L"V_GlasEinfachGlas", double verbund = 0.0,
                 const std::vector<V_GlasVerbundElement>& schichten = {}, double gewicht = 10.0,
                 bool zwischenschichten = false) {
    V_GlasVerbundGlas daten;
    daten.SetZwischenschichten(zwischenschichten);
    for (double d : dicken) daten.GetDickeListe().AddTail(new V_GlasDicke(d));
    if (verbund > 0.0) {
      auto* vsg = new V_GlasDicke_Verbund(verbund);
      for (const V_GlasVerbundElement& e : schichten)
        vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(e));
      daten.GetDickeListe().AddTail(vsg);
    }
    V_ExchangeItemClass* bo = GlassBo(className, lieferant, kurzBez);
    bo->RemoveItem(L"gewicht");
    bo->AddValue(L"gewicht", X_Double(gewicht));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return Insert(kGlas, bo);
  }

  static Aufbau Panes(int art, const std::vector<Pane>& panes) {
    Aufbau a;
    a.art = art;
    for (std::size_t i = 0; i < panes.size(); ++i) a.scheiben[i] = panes[i];
    for (Cavity& c : a.szr) c = Cavity{V_ID(), 16.0};
    return a;
  }
};
BO_ON_BOTH_BACKENDS(DickenListe);

TEST_P(DickenListe, ThePanesAskedForAndThoseWithAThicknessTheirGlassLacks) {
  // Twelve suppliers (the supplier find's count is 10); the first has 102 products (the product
  // find's count is 100). Names with quotes, placeholders and guillemets.
  std::vector<V_ID> lieferanten;
  for (int s = 0; s < 12; ++s) {
    const std::wstring name = s == 0 ? L"«L» \"%1\"" : L"L" + std::to_wstring(10 + s);
    lieferanten.push_back(Insert(kLieferant, SupplierBo(name.c_str())));
  }
  const V_ID floatGlas = StoreGlas(lieferanten[0], L"F \"4\" %2", {4.0, 6.0});
  const V_ID other = StoreGlas(lieferanten[0], L"«O»", {4.0});
  for (int n = 0; n < 102; ++n) {
    wchar_t name[16];
    swprintf(name, 16, L"P%03d", n);
    // Every product uses the float glass in 4.0 and 6.0, and the other glass in 4.0.
    Aufbau a = Panes(3, {Pane{floatGlas, 4.0}, Pane{other, 4.0}, Pane{floatGlas, 6.0}});
    if (n == 100) a = Panes(2, {Pane{floatGlas, 5.0}, Pane{other, 8.0}, Pane{other, 9.0}});  // pane 3 beyond the build
    if (n == 101) a.scheiben[0].glas = V_ID(999999);  // a glass that is not found: no item
    Insert(kGlasProdukt, ProduktBo(lieferanten[0], n == 1 ? L"P \"%1\" «x»" : name, a));
  }
  Insert(kGlasProdukt,
         ProduktBo(lieferanten[11], L"Q1",
                   Panes(4, {Pane{floatGlas, 6.0}, Pane{other, 4.0}, Pane{other, 4.0}, Pane{other, 10.0}})));

  const std::wstring l0 = L"«L» \"%1\"|";
  const std::vector<std::wstring> lacking = {l0 + L"P100|F \"4\" %2|5", l0 + L"P100|«O»|8", L"L21|Q1|«O»|10"};
  std::vector<std::wstring> with6;  // P101's pane 3 too: its pane 1's glass is not found, the others are
  for (int n = 0; n < 102; ++n) {
    wchar_t name[16];
    swprintf(name, 16, L"P%03d", n);
    if (n == 100) {
      with6.insert(with6.end(), lacking.begin(), lacking.begin() + 2);
    } else {
      with6.push_back(l0 + (n == 1 ? std::wstring(L"P \"%1\" «x»") : std::wstring(name)) + L"|F \"4\" %2|6");
    }
  }
  with6.push_back(L"L21|Q1|F \"4\" %2|6");
  with6.push_back(lacking[2]);

  const auto rows = [&](const Request& r) {
    Answer answer = Call(57, r);
    EXPECT_NE(answer.reply, nullptr) << answer.error.ToText().ToUtf8();
    EXPECT_EQ(answer.Keys(), (std::vector<std::wstring>{L"glas_dickenliste", L"with_error", L"valid", L"return"}));
    EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
    return Rows(List(answer));
  };
  // Without a glass: the panes whose thickness their glass does not offer, of every supplier.
  EXPECT_EQ(rows(Request()), lacking);
  // Glass and thickness: those panes besides.
  EXPECT_EQ(rows(Request().Value(L"kid", X_Id(floatGlas)).Value(L"dicke", X_Double(6.0))), with6);
  // The glass in a thickness it offers but no pane asked for: only the lacking ones.
  EXPECT_EQ(rows(Request().Value(L"kid", X_Id(floatGlas)).Value(L"dicke", X_Double(7.0))), lacking);
  // Without a thickness (0.0): only the lacking ones.
  EXPECT_EQ(rows(Request().Value(L"kid", X_Id(floatGlas))), lacking);
  // One supplier only.
  EXPECT_EQ(rows(Request()
                     .Value(L"id_lieferant", X_Id(lieferanten[11]))
                     .Value(L"kid", X_Id(floatGlas))
                     .Value(L"dicke", X_Double(6.0))),
            (std::vector<std::wstring>{L"L21|Q1|F \"4\" %2|6", lacking[2]}));
  EXPECT_EQ(rows(Request().Value(L"id_lieferant", X_Id(lieferanten[5]))), std::vector<std::wstring>{});
  // Values of another type, or null, count as absent.
  EXPECT_EQ(rows(Request()
                     .Value(L"id_lieferant", X_String(lieferanten[11].ToString()))
                     .Value(L"kid", X_String(floatGlas.ToString()))
                     .Value(L"dicke", X_Double(6.0))),
            lacking);
  EXPECT_EQ(rows(Request().Value(L"kid", X_Id(floatGlas)).Value(L"dicke", X_Int32(6))), lacking);
  EXPECT_EQ(rows(Request().Value(L"id_lieferant", X_Id()).Value(L"kid", X_Id(floatGlas)).Value(L"dicke", X_Double())),
            lacking);

  Answer all = Call(57, Request());
  ASSERT_NE(List(all), nullptr);
  const V_ExchangeItemClass* first = List(all)->GetItemClassByIdx(0);
  ASSERT_NE(first, nullptr);
  std::vector<std::wstring> keys;
  for (int i = 0; i < first->GetCount(); ++i) keys.emplace_back(first->GetAt(i)->GetName().view());
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"lieferant_kurzbez", L"gld_produkt_key", L"gld_glas_key", L"gld_dicke"}));
}

TEST_P(DickenListe, NoSupplierAnswersAnEmptyList) {
  Answer answer = Call(57, Request());
  ASSERT_NE(answer.reply, nullptr);
  ASSERT_NE(List(answer), nullptr);
  EXPECT_EQ(List(answer)->GetCount(), 0);
  EXPECT_TRUE(answer.reply->GetItemValue(L"valid")->GetBoolValue());
}

// The laminate build-up: per pane of the stored product up to its build type, the layers of its
// laminated thickness, reversed for a turned pane; a layer's glass and interlayer by name when found.
TEST_P(DickenListe, TheLaminateBuildUpOfEachPane) {
  const V_ID lieferant = Insert(kLieferant, SupplierBo(L"VB"));
  const V_ID floatGlas = StoreGlas(lieferant, L"F4", {4.0});
  V_ExchangeItemClass* stoff = ComponentBo(lieferant, L"PVB", L"Folie ");
  stoff->AddValue(L"dicke", X_Double(0.76));
  const V_ID folie = Insert(kVerbundstoff, stoff);
  const std::vector<V_GlasVerbundElement> schichten = {V_GlasVerbundElement(V_ID(1), floatGlas, 4.0),
                                                       V_GlasVerbundElement(V_ID(2), V_ID(888888), 4.0, folie)};
  const V_ID vsg = StoreGlas(lieferant, L"VSG8", {}, L"V_GlasVerbundGlas", 8.76, schichten, 2.5, true);
  const V_ID vsgOhne = StoreGlas(lieferant, L"VSG6", {6.0}, L"V_GlasVerbundGlas");

  V_GlasDataSupplier supplier(Workspace());
  int count = 0;
  const auto aufbau = [&](const Aufbau& a) {
    const V_ID kid = Insert(kGlasProdukt, ProduktBo(lieferant, (L"P" + std::to_wstring(++count)).c_str(), a));
    const V_GlasProdukt* produkt = supplier.GetGlasProdukt(kid, false);
    EXPECT_NE(produkt, nullptr);
    V_GlasProduktDataControler controller(&supplier);
    controller.SetRequestProdukt(produkt, nullptr);
    V_ExchangeItemClass item(L"produkt");
    V_Error error;
    const bool written = controller.WriteVerbundAufbau(&item, error);
    std::vector<std::vector<std::wstring>> panes;
    if (const V_ExchangeItemSequence* seq = item.GetItemSequence(L"glas_verbundaufbau")) {
      for (int i = 0; i < seq->GetCount(); ++i) {
        const V_ExchangeItem* pane = seq->GetAt(i);
        EXPECT_EQ(pane->GetName(), L"glas_verbundaufbau_scheibe");
        panes.push_back(Rows(dynamic_cast<const V_ExchangeItemSequence*>(pane)));
      }
    }
    return std::make_tuple(written, panes, std::wstring(error.ToText().view()));
  };
  const std::vector<std::wstring> layers = {L"F4|Glas F4|4", L"4|PVB|Folie PVB|0.76"};
  const std::vector<std::wstring> reversed = {layers[1], layers[0]};

  auto [ok, panes, error] = aufbau(Panes(3, {Pane{vsg, 8.76}, Pane{floatGlas, 4.0}, Pane{vsgOhne, 6.0}}));
  EXPECT_TRUE(ok) << error;
  EXPECT_EQ(panes, (std::vector<std::vector<std::wstring>>{layers, {}, {}}));
  std::tie(ok, panes, error) = aufbau(Panes(2, {Pane{floatGlas, 4.0}, Pane{vsg, 8.76, true}, Pane{vsg, 8.76}}));
  EXPECT_TRUE(ok) << error;
  EXPECT_EQ(panes, (std::vector<std::vector<std::wstring>>{{}, reversed}));
  // A laminated glass without a laminated entry for the pane's thickness: an empty pane.
  std::tie(ok, panes, error) = aufbau(Panes(1, {Pane{vsg, 6.0}}));
  EXPECT_TRUE(ok) << error;
  EXPECT_EQ(panes, (std::vector<std::vector<std::wstring>>{{}}));
  // A pane's glass that is not found: false, the message, nothing added.
  std::tie(ok, panes, error) = aufbau(Panes(2, {Pane{vsg, 8.76}, Pane{V_ID(777777), 4.0}}));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(panes.empty());
  EXPECT_NE(error.find(L"GLAS_ERR_GLAS_NOT_FOUND"), std::wstring::npos) << error;
}

// The product weight: the counted panes' weights per m² times the request's area, else the
// geometric area.
TEST_P(DickenListe, TheProductWeightFromItsPanes) {
  const V_ID lieferant = Insert(kLieferant, SupplierBo(L"GW"));
  const V_ID floatGlas = StoreGlas(lieferant, L"F4", {4.0}, L"V_GlasEinfachGlas", 0.0, {}, 2.5);
  const std::vector<V_GlasVerbundElement> schichten = {V_GlasVerbundElement(V_ID(1), floatGlas, 4.0),
                                                       V_GlasVerbundElement(V_ID(2), floatGlas, 4.0, V_ID(5))};
  const V_ID vsg = StoreGlas(lieferant, L"VSG8", {}, L"V_GlasVerbundGlas", 8.76, schichten, 2.5, true);
  V_GlasDataSupplier supplier(Workspace());
  int count = 0;
  const auto gewicht = [&](const Aufbau& a, double flaeche, double breite, double hoehe) {
    const V_ID kid = Insert(kGlasProdukt, ProduktBo(lieferant, (L"P" + std::to_wstring(++count)).c_str(), a));
    V_GlasProduktDataControler controller(&supplier);
    controller.SetRequestProdukt(supplier.GetGlasProdukt(kid, false), nullptr);
    controller.GetRequestProdukt()->SetFlaeche(flaeche);
    controller.GetRequestProdukt()->SetBreite(breite);
    controller.GetRequestProdukt()->SetHoehe(hoehe);
    EXPECT_TRUE(controller.CalcProduktGewicht());
    return controller.GetRequestProdukt()->GetGewicht();
  };
  const Aufbau zwei = Panes(2, {Pane{floatGlas, 4.0}, Pane{vsg, 8.76}, Pane{vsg, 8.76}});
  EXPECT_NEAR(gewicht(zwei, 2.5, 0, 0), 77.09, 1e-9);
  EXPECT_NEAR(gewicht(zwei, 0.0, 2000, 500), 30.836, 1e-9);  // the geometric area, 1.0 m²
  EXPECT_NEAR(gewicht(Panes(1, {Pane{vsg, 8.76}, Pane{vsg, 8.76}}), 1.0, 0, 0), 20.836, 1e-9);
  EXPECT_NEAR(gewicht(Panes(2, {Pane{V_ID(777777), 4.0}, Pane{floatGlas, 4.0}}), 1.0, 0, 0), 10.0, 1e-9);
  V_GlasProduktDataControler none(&supplier);
  EXPECT_FALSE(none.CalcProduktGewicht());
}

}  // namespace
