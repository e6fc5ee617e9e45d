// The material evaluator's sizes, area, surcharges, discount, energy and toll, and the price lookups,
// as tables of cases; amounts compared exactly as V_Currency.
#include <gtest/gtest.h>

#include <memory>

#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "panecore/VGlasDickeSandwich.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasProdukt.h"
#include "EvaluationMasterData.h"
#include "MaterialStepsFixture.h"

namespace {

using evaluation_test::Cur;

// The evaluator of the base fixture has no data supplier, so these tests work on values in memory
// alone. The price read from the database has a fixture of its own further down.
class MaterialSteps : public evaluation_test::MaterialStepsFixture {};

// A size goes up to the next multiple of the step, but a tiny excess is ignored: 1000.05 stays at
// 1000 and 1000.2 becomes 1100. A step of 0 or below changes nothing. The large cases need more
// steps than a 16-bit count can hold, such as 40000 by 1, or even a 32-bit one, such as 1e12 by 1.
TEST(RasterAufrunden, OnNearAndBeyondTheGrid) {
  struct Case {
    double size;
    int step;
    double out;
  };
  const Case cases[] = {
      {1000.0, 100, 1000.0},    {1001.0, 100, 1100.0},   {1000.05, 100, 1000.0},  {1000.2, 100, 1100.0},
      {1099.95, 100, 1100.0},   {0.0, 100, 0.0},         {-50.0, 100, 100.0},     {1001.0, 0, 1001.0},
      {1001.0, -5, 1001.0},     {1001.0, 1, 1001.0},     {1000.5, 1, 1001.0},     {40000.0, 1, 40000.0},
      {3276800.0, 100, 3276800.0}, {3276801.0, 100, 3276900.0}, {1e12, 1, 1e12},  {1e300, 1, 1e300},
  };
  for (const Case& c : cases) {
    // The function changes its argument in place, so it gets a copy and the case keeps its value
    // for the message.
    double size = c.size;
    V_EvaluateMaterial::RasterAufrunden(size, c.step);
    EXPECT_EQ(size, c.out) << c.size << " by " << c.step;
  }
}

// The sizes are raised to the minimum edge and the grid before the area is formed: 300 x 800 with
// a minimum of 500 is charged as 500 x 800, 0.40 m2. The area is rounded to two places by its
// decimal form. 1.005 gives 1.01 although its binary value lies slightly below the half.
TEST_F(MaterialSteps, ChargeableSizesAndArea) {
  struct Case {
    const char* what;
    double mass1, mass2, minKante, minFlaeche;
    // A base price step of -1 means no determination at all, so the settings' grid applies. A step
    // of 0 is a determination without a grid, and it still displaces the settings' grid: 1001
    // stays 1001.
    int gpeStep, leStep;
    double a, b, ist, flaeche;
  };
  const Case cases[] = {
      {"plain", 1234, 567, 0, 0, -1, 0, 1234, 567, 0.70, 0.70},
      {"area rounded half up on its written form", 1005, 1000, 0, 0, -1, 0, 1005, 1000, 1.01, 1.01},
      {"minimum edge length", 300, 800, 500, 0, -1, 0, 500, 800, 0.40, 0.40},
      {"minimum area", 1000, 1000, 0, 1.5, -1, 0, 1000, 1000, 1.0, 1.5},
      {"settings grid", 1001, 950, 0, 0, -1, 100, 1100, 1000, 1.10, 1.10},
      {"base price grid first", 1001, 950, 0, 0, 50, 100, 1050, 950, 1.0, 1.0},
      {"base price grid 0 leaves the sizes", 1001, 950, 0, 0, 0, 100, 1001, 950, 0.95, 0.95},
      {"no swap without sandwich", 500, 1000, 0, 0, -1, 0, 500, 1000, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    input->Mass1 = c.mass1;
    input->Mass2 = c.mass2;
    input->KantenMenge = 3.5;
    produkt->SetMindestKantenlaenge(c.minKante);
    produkt->SetMindestFlaeche(c.minFlaeche);
    le->SetRastersprung(c.leStep);
    // Stays null unless the case has a base price grid; setting it below then also removes the
    // determination of the previous case.
    std::shared_ptr<V_GlasGrundPreisErmittlung> gpe;
    if (c.gpeStep >= 0) {
      gpe = std::make_shared<V_GlasGrundPreisErmittlung>();
      gpe->SetRastersprung(c.gpeStep);
    }
    kd->SetGrundPreisErmittlung(gpe);
    // There is no reset between the cases, so the call has to write each checked value anew.
    eval.AbrechnungsMasseErmitteln();
    EXPECT_EQ(eval.Output.AbrechnungsMass1, c.a) << c.what;
    EXPECT_EQ(eval.Output.AbrechnungsMass2, c.b) << c.what;
    // Formed from the chargeable sizes but without the minimum area. With a minimum of 1.5, a unit
    // of 1000 x 1000 has 1.0 here and 1.5 in the output.
    EXPECT_EQ(eval.IstFlaeche, c.ist) << c.what;
    EXPECT_EQ(eval.Output.AbrechnungsFlaeche, c.flaeche) << c.what;
    EXPECT_EQ(eval.KantenMenge, 3.5) << c.what;
  }
}

// For a sandwich product the larger size is put first, 500 x 1000 becoming 1000 x 500, unless an
// article of the pane's thickness has an orientation. Then the order given in the input stays.
TEST_F(MaterialSteps, SandwichSwap) {
  auto sandwichProdukt = std::make_shared<V_SandwichProdukt>();
  kd->SetProdukt(sandwichProdukt);
  auto glas = std::make_shared<V_GlasSandwich>();
  auto* dicke = new V_GlasDicke_Sandwich(24.0);
  // The raw pointer is kept so that the loop can change the orientation of the article already in
  // the list. It is valid only as long as the glass holds the thickness.
  auto* artikel = new V_GlasSandwichArtikel;
  dicke->GetSandwichArtikelListe().AddTail(artikel);
  glas->GetDickeListe().AddTail(dicke);
  auto scheibe = std::make_unique<V_EvaluationScheibe>();
  scheibe->Glas = glas;
  // Equal to the thickness entered in the glass above, which ties the pane to the articles of that
  // entry.
  scheibe->Dicke = 24.0;
  input->Scheiben.AddTail(std::move(scheibe));
  struct Case {
    const char* what;
    int ausrichtung;
    double mass1, mass2, a, b;
  };
  const Case cases[] = {
      {"second larger: exchanged", 0, 500, 1000, 1000, 500},
      {"first larger: kept", 0, 1000, 500, 1000, 500},
      {"an oriented article keeps the order", 2, 500, 1000, 500, 1000},
  };
  for (const Case& c : cases) {
    artikel->Ausrichtung = c.ausrichtung;
    input->Mass1 = c.mass1;
    input->Mass2 = c.mass2;
    eval.AbrechnungsMasseErmitteln();
    EXPECT_EQ(eval.Output.AbrechnungsMass1, c.a) << c.what;
    EXPECT_EQ(eval.Output.AbrechnungsMass2, c.b) << c.what;
  }
  // A pane without its glass: not exchangeable.
  input->Scheiben.GetElementByIdx(0)->Glas.reset();
  // The last case left an orientation here, which alone would forbid the exchange. With 0 the
  // missing glass is the only reason left for the answer.
  artikel->Ausrichtung = 0;
  EXPECT_FALSE(eval.SandwichMasseTauschbar());
}

TEST_F(MaterialSteps, AreaSurchargeInEitherOrderAndAtItsBounds) {
  struct Case {
    const char* what;
    bool reversed;
    double ist;
    double satz;
    const wchar_t* preis;
  };
  const Case cases[] = {
      {"1.2 takes the last fitting", false, 1.2, 10.0, L"10"}, {"0.7", false, 0.7, 5.0, L"5"},
      {"0.3 none", false, 0.3, 0.0, L"0"},                      {"exactly 1.0", false, 1.0, 10.0, L"10"},
      {"exactly 0.5", false, 0.5, 5.0, L"5"},                    {"reversed: 1.2 takes 5", true, 1.2, 5.0, L"5"},
  };
  for (const Case& c : cases) {
    auto& liste = le->GetFlaechenZuschlagListe();
    // The supplier settings live through the whole loop, so entries of the previous case would
    // otherwise still be searched.
    liste.RemoveAll();
    if (c.reversed) liste.AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(1.0, 0, 0, 10.0));
    liste.AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0.5, 0, 0, 5.0));
    if (!c.reversed) liste.AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(1.0, 0, 0, 10.0));
    eval.IstFlaeche = c.ist;
    eval.Output.AbrechnungsFlaeche = 9.0;  // the raised area is not what the thresholds meet
    // The stage is only passed through to the output here. With a basis of 100 the amount equals
    // the rate.
    ASSERT_TRUE(eval.FlaechenZuschlagErmitteln(Cur(L"100"), 4)) << c.what;
    EXPECT_EQ(eval.Output.FlaechenZuschlagSatz, c.satz) << c.what;
    // Written even when no entry fits, as at 0.3, where rate and amount are 0.
    EXPECT_EQ(eval.Output.FlaechenZuschlagStufe, 4) << c.what;
    EXPECT_EQ(eval.Output.GetKalkGlasFlaechenZuschlagPreis(), Cur(c.preis)) << c.what;
  }
}

// The smaller size is divided by the larger, so 500 x 1000 and 1000 x 500 are both 0.5. An entry
// fits if the ratio is at or below its fraction, and the last fitting one decides: 0.2 fits 1/2
// and 1/4 and takes whichever stands later, while 0.45 fits 1/2 alone.
TEST_F(MaterialSteps, RatioSurchargeFromTheLastEntry) {
  struct Case {
    const char* what;
    bool reversed;
    double mass1, mass2, satz;
  };
  const Case cases[] = {
      {"0.2 takes 1/4", false, 1000, 200, 6.0},  {"0.45 takes 1/2", false, 1000, 450, 3.0},
      {"0.6 none", false, 1000, 600, 0.0},       {"exactly 1/2", false, 500, 1000, 3.0},
      {"exactly 1/4", false, 250, 1000, 6.0},    {"reversed: 0.2 takes 1/2", true, 1000, 200, 3.0},
  };
  for (const Case& c : cases) {
    auto& liste = le->GetVerhaeltnisZuschlagListe();
    liste.RemoveAll();
    liste.AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0, 1, 0, 50.0));  // denominator 0: never
    if (c.reversed) liste.AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0, 1, 4, 6.0));
    liste.AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0, 1, 2, 3.0));
    if (!c.reversed) liste.AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0, 1, 4, 6.0));
    input->Mass1 = c.mass1;
    input->Mass2 = c.mass2;
    ASSERT_TRUE(eval.VerhaeltnisZuschlagErmitteln(Cur(L"200"), 2)) << c.what;
    EXPECT_EQ(eval.Output.VerhaeltnisZuschlagSatz, c.satz) << c.what;
    EXPECT_EQ(eval.Output.VerhaeltnisZuschlagStufe, 2) << c.what;
    // The rate is a percentage of the basis passed in: 6 % of 200 is 12.
    EXPECT_EQ(eval.Output.GetKalkVerhaeltnisZuschlagPreis(), Cur(L"200") * c.satz / 100) << c.what;
  }
  // Both dimensions 0: false, nothing written.
  eval.Reset();
  // Without a larger size there is nothing to divide by. The reset just before removed stage 2 of
  // the last case, so the zeros below show that the failed call wrote nothing.
  input->Mass1 = input->Mass2 = 0.0;
  EXPECT_FALSE(eval.VerhaeltnisZuschlagErmitteln(Cur(L"200"), 2));
  EXPECT_EQ(eval.Output.VerhaeltnisZuschlagStufe, 0);
  EXPECT_EQ(eval.Output.GetKalkVerhaeltnisZuschlagPreis(), V_Currency());
}

// Glass of 100 less 10 % is 90, and the muntins are added at 20, giving 110. With the glass
// discount they fall to 18, giving 108. Their rate is measured against the list price: 18 of 25 is
// a discount of 28 %. Kinds 3 and 4 keep the glass at 100, and muntin mode 5 keeps the muntins at
// 20.
TEST_F(MaterialSteps, DiscountAndNetPrice) {
  struct Case {
    const char* what;
    int art, modus;
    bool mitGlasRabatt;
    // The discount amount is the gross material price less the net price. In the last case the
    // gross price holds 5 more than glass and muntins, and the discount grows from 10 to 15 while
    // the net price stays 110.
    const wchar_t *brutto, *sprossen, *liste, *material;
    const wchar_t *netto, *rabatt;
    double sprossenSatz;
  };
  const Case cases[] = {
      {"muntins on their own", 0, 0, false, L"100", L"20", L"25", L"120", L"110", L"10", 20.0},
      {"muntins with the glass discount", 0, 0, true, L"100", L"20", L"25", L"120", L"108", L"12", 28.0},
      {"kind 3: glass not discountable", 3, 0, false, L"100", L"20", L"25", L"120", L"120", L"0", 20.0},
      {"kind 4: glass not discountable", 4, 0, true, L"100", L"20", L"25", L"120", L"118", L"2", 28.0},
      {"muntin mode 5: never discounted", 0, 5, true, L"100", L"20", L"25", L"120", L"110", L"10", 0.0},
      {"with discount, no list price: the glass rate", 0, 1, true, L"100", L"0", L"0", L"100", L"90", L"10", 10.0},
      {"without, no list price: unchanged", 0, 1, false, L"100", L"0", L"0", L"100", L"90", L"10", 0.0},
      {"stage-4 surcharges stay out of the net price", 0, 0, false, L"100", L"20", L"25", L"125", L"110", L"15", 20.0},
  };
  // Set once, because the rate lives in the construction data and the evaluator's reset does not
  // clear it.
  kd->SetRabattSatz(10.0);
  for (const Case& c : cases) {
    // Has to come before the amounts below, since it empties both the output and the muntin list
    // price.
    eval.Reset();
    input->GlaspreisZuschlagArt = c.art;
    input->SprossenPreisModus = c.modus;
    le->SetSprossenMitGlasRabatt(c.mitGlasRabatt);
    eval.Output.SetKalkGlaspreis_Brutto(Cur(c.brutto));
    eval.Output.SetKalkSprossenPreis(Cur(c.sprossen));
    eval.SprossenListenPreis = Cur(c.liste);
    eval.Output.SetKalkMaterialPreis_Brutto(Cur(c.material));
    ASSERT_TRUE(eval.RabattUndNettoPreisErmitteln()) << c.what;
    EXPECT_EQ(eval.Output.GetKalkMaterialPreis_Netto(), Cur(c.netto)) << c.what;
    EXPECT_EQ(eval.Output.GetKalkMaterialRabatt(), Cur(c.rabatt)) << c.what;
    // The rate is recorded even for kinds 3 and 4, where it is not applied to the glass.
    EXPECT_EQ(eval.Output.GlasRabattSatz, 10.0) << c.what;
    // This rate comes from a division and need not be exact in binary, unlike the glass rate,
    // which is taken over as it is.
    EXPECT_DOUBLE_EQ(eval.Output.SprossenRabattSatz, c.sprossenSatz) << c.what;
  }
}

// Both rates are multiplied by the quantity 2.5 and added to the net price: 3.75 + 0.625 +
// 100.0001 = 104.3751. The odd last digit shows that four decimal places survive the sum.
TEST_F(MaterialSteps, EnergyAndToll) {
  le->SetPreisZuschlag_Maut(Cur(L"1.5"));
  le->SetPreisZuschlag_Energie(Cur(L"0.25"));
  input->EnergieMautMenge = 2.5;
  eval.Output.SetKalkMaterialPreis_Netto(Cur(L"100.0001"));
  ASSERT_TRUE(eval.EnergieUndMautZuschlagErmitteln());
  EXPECT_EQ(eval.Output.GetKalkZuschlag_Maut(), Cur(L"3.75"));
  EXPECT_EQ(eval.Output.GetKalkZuschlag_Energie(), Cur(L"0.625"));
  EXPECT_EQ(eval.Output.GetKalkGesamtMaterialPreis(), Cur(L"104.3751"));
}

// Fills the cells row by row with 1, 2, 3 and so on, so a result names the cell it was read from.
// The number of values is given separately and may be smaller than columns times rows, which
// leaves the last cells without a value.
std::unique_ptr<V_GlasPreis_PreisTabelle> Table(std::initializer_list<double> spalten, std::initializer_list<double> zeilen,
                                                int werte) {
  auto t = std::make_unique<V_GlasPreis_PreisTabelle>();
  for (double s : spalten) t->Spalten.emplace_back(s);
  for (double z : zeilen) t->Zeilen.emplace_back(z);
  for (int i = 1; i <= werte; ++i) t->Werte.emplace_back(V_Currency::FromUnits(i * 10000));
  return t;
}

// The row is the first whose limit is at or above the area, the column the first at or above 0.
// Area 1.5 takes row 2.0 and column 0.0, the third value. If an axis has no fitting limit or the
// cell has no value, the price is 0.
TEST_F(MaterialSteps, PriceListAtItsEdges) {
  struct Case {
    const char* what;
    std::unique_ptr<V_GlasPreis_PreisTabelle> table;
    double flaeche;
    double out;
  };
  Case cases[] = {
      {"second row, first column", Table({0.0, 5.0}, {1.0, 2.0}, 4), 1.5, 3.0},
      {"exactly on the first row", Table({0.0, 5.0}, {1.0, 2.0}, 4), 1.0, 1.0},
      {"beyond the last row", Table({0.0, 5.0}, {1.0, 2.0}, 4), 2.5, 0.0},
      {"no column at or above 0", Table({-2.0, -1.0}, {1.0, 2.0}, 4), 1.5, 0.0},
      {"a later column at or above 0", Table({-2.0, 3.0}, {1.0, 2.0}, 4), 1.5, 4.0},
      {"empty column axis", Table({}, {1.0, 2.0}, 4), 1.5, 0.0},
      {"empty row axis", Table({0.0}, {}, 4), 1.5, 0.0},
      {"cell beyond the values", Table({0.0, 5.0}, {1.0, 2.0}, 2), 1.5, 0.0},
  };
  for (Case& c : cases) {
    eval.Output.AbrechnungsFlaeche = c.flaeche;
    EXPECT_EQ(eval.PreislisteAuswerten(c.table.get()), c.out) << c.what;
  }
  // A missing table counts as a price of 0 and is not an error.
  EXPECT_EQ(eval.PreislisteAuswerten(nullptr), 0.0);
}

// The first size selects the row and the second the column, each by the first limit at or above
// it: 1500 and 800 take row 2000 and column 1000, the fourth value. A size equal to a limit still
// belongs to it, and one beyond the last limit gives 0.
TEST_F(MaterialSteps, PriceTableAtItsEdges) {
  struct Case {
    const char* what;
    std::unique_ptr<V_GlasPreis_PreisTabelle> table;
    double a, b;
    double out;
  };
  Case cases[] = {
      {"second row and column", Table({500, 1000}, {1000, 2000}, 4), 1500, 800, 4.0},
      {"on the first limits", Table({500, 1000}, {1000, 2000}, 4), 1000, 500, 1.0},
      {"second size beyond the columns", Table({500, 1000}, {1000, 2000}, 4), 1500, 1001, 0.0},
      {"first size beyond the rows", Table({500, 1000}, {1000, 2000}, 4), 2001, 800, 0.0},
      {"empty columns", Table({}, {1000, 2000}, 4), 1500, 800, 0.0},
      {"empty rows", Table({500, 1000}, {}, 4), 1500, 800, 0.0},
      {"cell beyond the values", Table({500, 1000}, {1000, 2000}, 3), 1500, 800, 0.0},
  };
  for (Case& c : cases) {
    eval.Output.AbrechnungsMass1 = c.a;
    eval.Output.AbrechnungsMass2 = c.b;
    EXPECT_EQ(eval.PreistabelleAuswerten(c.table.get()), c.out) << c.what;
  }
}

// Leaves price object, price group and percentage to the caller, since which of them is read
// depends on the kind.
std::unique_ptr<V_GlasZuschlag> Zuschlag(int art, int einheit, const wchar_t* minimum) {
  auto z = std::make_unique<V_GlasZuschlag>();
  z->Art = art;
  z->Einheit = einheit;
  z->MindestZuschlagPreis = Cur(minimum);
  return z;
}

// The price is multiplied by the quantity for units 1 and 2 and then raised to the minimum: 3 x
// 2.5 = 7.5, but 10 with a minimum of 10. A percentage ignores the quantity: 10 % of 55.55 is
// 5.555 even for 3.0. Kinds without a price of their own yield the minimum.
TEST_F(MaterialSteps, EverySurchargeKindWithUnitAndMinimum) {
  // Area and sizes are set independently and need not agree. Kind 4 reads only the area and kind 5
  // only the sizes; each meets the second row of its table.
  eval.Output.AbrechnungsFlaeche = 1.5;
  eval.Output.AbrechnungsMass1 = 1500;
  eval.Output.AbrechnungsMass2 = 800;
  struct Case {
    const char* what;
    std::unique_ptr<V_GlasZuschlag> z;
    double menge;
    const wchar_t* out;
  };
  // Filled one by one because the cases own their surcharges: a braced list would have to copy
  // them, which a unique pointer does not allow.
  std::vector<Case> cases;
  cases.push_back({"kind 1: the minimum", Zuschlag(1, 1, L"5"), 2.5, L"5"});
  auto single = [](int einheit, const wchar_t* minimum) {
    auto z = Zuschlag(2, einheit, minimum);
    z->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(Cur(L"3"));
    return z;
  };
  cases.push_back({"kind 2, unit 1", single(1, L"0"), 2.5, L"7.5"});
  cases.push_back({"kind 2, unit 2", single(2, L"0"), 2.5, L"7.5"});
  cases.push_back({"kind 2, unit 3: no quantity", single(3, L"0"), 2.5, L"3"});
  cases.push_back({"kind 2 below its minimum", single(1, L"10"), 2.5, L"10"});
  auto wrongClass = Zuschlag(2, 1, L"0");
  // Read as a price list, this table would give 1 for the area 1.5. The expected 0 therefore comes
  // from the wrong class and not from a missing cell.
  wrongClass->Preis = Table({0.0}, {9.0}, 1);
  cases.push_back({"kind 2 with a table: 0", std::move(wrongClass), 2.5, L"0"});
  auto group = Zuschlag(3, 1, L"2");
  cases.push_back({"kind 3 without a valid group: the minimum", std::move(group), 2.5, L"2"});
  auto list = Zuschlag(4, 1, L"0");
  list->Preis = Table({0.0, 5.0}, {1.0, 2.0}, 4);
  cases.push_back({"kind 4: the list by area, times quantity", std::move(list), 2.0, L"6"});
  auto table = Zuschlag(5, 0, L"0");
  // With unit 0 the quantity 2.0 is not applied, so the fourth value stays 4.
  table->Preis = Table({500, 1000}, {1000, 2000}, 4);
  cases.push_back({"kind 5: the table by sizes", std::move(table), 2.0, L"4"});
  auto percent = Zuschlag(6, 1, L"0");
  percent->Prozentsatz = 10.0;
  cases.push_back({"kind 6: of the basis, no quantity", std::move(percent), 3.0, L"5.555"});
  cases.push_back({"kind 7: the minimum", Zuschlag(7, 1, L"1"), 3.0, L"1"});
  cases.push_back({"kind out of range: 0 raised to the minimum", Zuschlag(99, 1, L"0.5"), 3.0, L"0.5"});
  cases.push_back({"kind out of range without minimum", Zuschlag(-3, 1, L"0"), 3.0, L"0"});
  for (Case& c : cases) {
    EXPECT_EQ(eval.ZuschlagErmitteln(c.z.get(), Cur(L"55.55"), c.menge), Cur(c.out)) << c.what;
  }
  // No surcharge object means no surcharge, whatever the basis and quantity.
  EXPECT_EQ(eval.ZuschlagErmitteln(nullptr, Cur(L"55.55"), 1.0), V_Currency());
  auto valid = Zuschlag(3, 1, L"0");
  valid->Preisgruppe = V_ID(12345);
  EXPECT_EQ(eval.ZuschlagErmitteln(valid.get(), Cur(L"55.55"), 1.0), V_Currency());  // no supplier, no group
}

// Kind 3 with the fixture's price group PG1 (kid 9161, 12.50), read through the data supplier.
class StoredPriceGroup : public evaluation_test::EvaluationMasterData {};

// The group's price of 12.5 is treated like any other: times 2.0 it is 25, which a minimum of 30
// raises and one of 20 leaves. A group that is not stored counts as 0, so the minimum of 4
// remains.
TEST_P(StoredPriceGroup, Kind3TakesTheGroupsPriceWithUnitAndMinimum) {
  const V_ID pg1(9161), fehlt(424242);
  // This fixture does not set up the construction data as the in-memory one does, so the input is
  // supplied here, before the evaluator is built.
  V_EvaluationKonstruktionsDaten::Instance()->SetInputDaten(new V_EvaluationInputDaten);
  V_EvaluateMaterial eval(supplier.get(), V_LStringW());
  EXPECT_EQ(eval.PreisgruppenPreisErmitteln(pg1), 12.5);
  EXPECT_EQ(eval.PreisgruppenPreisErmitteln(fehlt), 0.0);
  struct Case {
    const char* what;
    int einheit;
    const wchar_t* minimum;
    V_ID gruppe;
    double menge;
    const wchar_t* out;
  };
  const Case cases[] = {
      {"unit 1: times the quantity", 1, L"0", pg1, 2.0, L"25"},
      {"unit 2: times the quantity", 2, L"0", pg1, 0.5, L"6.25"},
      {"unit 3: no quantity", 3, L"0", pg1, 2.0, L"12.5"},
      {"below its minimum", 1, L"30", pg1, 2.0, L"30"},
      {"above its minimum", 1, L"20", pg1, 2.0, L"25"},
      {"a group that is not stored: the minimum", 1, L"4", fehlt, 2.0, L"4"},
  };
  for (const Case& c : cases) {
    auto z = Zuschlag(3, c.einheit, c.minimum);
    z->Preisgruppe = c.gruppe;
    EXPECT_EQ(eval.ZuschlagErmitteln(z.get(), Cur(L"55.55"), c.menge), Cur(c.out)) << c.what;
  }
}
BO_ON_BOTH_BACKENDS(StoredPriceGroup);

// The first entry whose two limits are at or above the unit's sizes and whose kind is 2 or 6
// decides; equal limits fit. For kind 6 the minimum counts: 10 % of 100 with a minimum of 15 gives
// 15. For kind 2 it does not: without a price the result is 0 despite a minimum of 40, and the
// search still ends there.
TEST_F(MaterialSteps, SizeSurcharges) {
  input->Mass1 = 1000;
  input->Mass2 = 800;
  // The limit for the second size comes first in the arguments. Kind 0 leaves the entry without a
  // surcharge object, which the search has to step over.
  auto entry = [](double g2, double g1, int art, double satz, const wchar_t* preis, const wchar_t* minimum) {
    auto e = new V_GlasGroessenZuschlag;
    e->GrenzeMass2 = g2;
    e->GrenzeMass1 = g1;
    if (art != 0) {
      e->Zuschlag = Zuschlag(art, 0, minimum);
      e->Zuschlag->Prozentsatz = satz;
      if (preis != nullptr) e->Zuschlag->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(Cur(preis));
    }
    return e;
  };
  struct Case {
    const char* what;
    std::vector<V_GlasGroessenZuschlag*> entries;
    double out;
  };
  std::vector<Case> cases;
  cases.push_back({"percentage below its minimum", {entry(800, 1000, 6, 10, nullptr, L"15")}, 15.0});
  cases.push_back({"percentage above its minimum", {entry(800, 1000, 6, 10, nullptr, L"5")}, 10.0});
  cases.push_back({"single price", {entry(900, 1100, 2, 0, L"30", L"0")}, 30.0});
  cases.push_back({"single price without price", {entry(900, 1100, 2, 0, nullptr, L"40")}, 0.0});
  cases.push_back({"too small an entry passed over",
                   {entry(799, 1000, 6, 50, nullptr, L"0"), entry(800, 999, 6, 50, nullptr, L"0"),
                    entry(800, 1000, 6, 10, nullptr, L"0")},
                   10.0});
  cases.push_back({"other kinds and no surcharge passed over",
                   {entry(900, 1100, 3, 0, nullptr, L"99"), entry(900, 1100, 0, 0, nullptr, nullptr),
                    entry(900, 1100, 2, 0, L"7", L"0")},
                   7.0});
  cases.push_back({"none applies", {entry(700, 1000, 6, 10, nullptr, L"0")}, 0.0});
  for (Case& c : cases) {
    // A new list for each case, so that an entry of an earlier case cannot be the first that fits.
    V_GlasGroessenZuschlagListe liste;
    for (auto* e : c.entries) liste.AddTail(e);
    EXPECT_EQ(eval.GroessenZuschlagErmitteln(&liste, 100.0), c.out) << c.what;
  }
  EXPECT_EQ(eval.GroessenZuschlagErmitteln(nullptr, 100.0), 0.0);
}

// Each field first gets a value that differs from its default, and of each array one slot, at a
// different index, so a field the reset forgets shows up.
TEST_F(MaterialSteps, ResetEmptiesTheWorkFields) {
  eval.GlasBasisPreis = eval.ZuschlagBasis = eval.SprossenListenPreis = Cur(L"1");
  eval.SprossenPreise[3] = Cur(L"2");
  eval.SprossenAnzahlen[7] = 4;
  eval.SprossenRabattSaetze[0] = 5.0;
  eval.Output.SetKalkGlasPreis(Cur(L"9"));
  // A local object that the evaluator only points to. The reset may clear the pointer but must not
  // delete what it points to.
  V_GlasPreisermittlung chosen;
  eval.Preisermittlung = &chosen;
  eval.Reset();
  EXPECT_EQ(eval.GlasBasisPreis, V_Currency());
  EXPECT_EQ(eval.ZuschlagBasis, V_Currency());
  EXPECT_EQ(eval.SprossenListenPreis, V_Currency());
  EXPECT_EQ(eval.SprossenPreise[3], V_Currency());
  EXPECT_EQ(eval.SprossenAnzahlen[7], 0);
  EXPECT_EQ(eval.SprossenRabattSaetze[0], 0.0);
  EXPECT_EQ(eval.Output.GetKalkGlasPreis(), V_Currency());
  EXPECT_EQ(eval.Preisermittlung, nullptr);
}

}  // namespace
