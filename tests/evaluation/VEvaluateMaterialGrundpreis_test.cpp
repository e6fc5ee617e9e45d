// The glass base price: the entry chosen by area, the price kinds, the arithmetic mean, the model
// surcharge and the place of the area and ratio surcharges in the glass price chain, as tables of
// cases; amounts compared exactly as V_Currency.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasProdukt.h"
#include "MaterialStepsFixture.h"

namespace {

using evaluation_test::Cur;

// One row of a determination in short form. A unit of 0 leaves the price as it is, while 1
// multiplies it by the chargeable area: 100 at 2.0 m2 gives 200. The last member lets the
// determination's size surcharges join this entry's price.
struct Entry {
  double grenze;
  const wchar_t* preis;  // single price
  int einheit = 0;
  bool mitGroessenZuschlag = false;
};

// Keeps the order of the braces in the list. That order counts, because of two entries with the
// same limit the earlier one is chosen.
std::shared_ptr<V_GlasGrundPreisErmittlung> Determination(std::initializer_list<Entry> entries) {
  auto gpe = std::make_shared<V_GlasGrundPreisErmittlung>();
  for (const Entry& e : entries) {
    auto* p = new V_GlasPreisermittlung;
    p->FlaechenGrenze = e.grenze;
    p->Einheit = e.einheit;
    p->MitGroessenZuschlag = e.mitGroessenZuschlag;
    // The kind has to match the class of the price object set below. Kind 1 reads a single price;
    // another kind on this object would evaluate to 0.
    p->PreisArt = 1;
    p->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(Cur(e.preis));
    gpe->GetPreisermittlungen().AddTail(p);
  }
  return gpe;
}

// A size surcharge that applies to every unit: a single price.
void AddSizeSurcharge(V_GlasGrundPreisErmittlung& gpe, const wchar_t* preis) {
  auto* e = new V_GlasGroessenZuschlag;
  // Both limits lie far above the 1000 mm edges of the test unit, so the entry fits whenever size
  // surcharges are looked at.
  e->GrenzeMass1 = e->GrenzeMass2 = 100000.0;
  e->Zuschlag = std::make_unique<V_GlasZuschlag>();
  e->Zuschlag->Art = 2;
  e->Zuschlag->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(Cur(preis));
  gpe.GetGroessenZuschlaege().AddTail(e);
}

// A 1000 x 1000 mm unit.
class GlassBasePrice : public evaluation_test::MaterialStepsFixture {
 protected:
  // The base class has to run first, since it creates the input; until then the pointer is null.
  void SetUp() override {
    MaterialStepsFixture::SetUp();
    input->Mass1 = input->Mass2 = 1000.0;
  }
};

TEST_F(GlassBasePrice, EntryChosenByArea) {
  struct Case {
    const char* what;
    std::shared_ptr<V_GlasGrundPreisErmittlung> gpe;
    double flaeche;
    // When nothing fits, the call still succeeds; it leaves the chosen entry null and adds no
    // price.
    bool chosen;
    double preis;
  };
  const Case cases[] = {
      {"inside", Determination({{1.0, L"10"}, {2.0, L"20"}, {3.0, L"30"}}), 1.5, true, 20.0},
      {"at a limit", Determination({{1.0, L"10"}, {2.0, L"20"}, {3.0, L"30"}}), 2.0, true, 20.0},
      {"at the lowest", Determination({{1.0, L"10"}, {2.0, L"20"}, {3.0, L"30"}}), 0.2, true, 10.0},
      {"the nearest, not the first", Determination({{3.0, L"30"}, {1.0, L"10"}, {2.0, L"20"}}), 0.5, true, 10.0},
      {"beyond every limit", Determination({{1.0, L"10"}, {2.0, L"20"}, {3.0, L"30"}}), 3.5, false, 0.0},
      {"a tie keeps the earlier", Determination({{2.0, L"21"}, {2.0, L"22"}}), 1.0, true, 21.0},
      {"9999 above is never chosen", Determination({{10000.0, L"99"}}), 1.0, false, 0.0},
      {"just below 9999 above", Determination({{9999.5, L"98"}}), 1.0, true, 98.0},
      {"empty list", Determination({}), 1.0, false, 0.0},
  };
  for (const Case& c : cases) {
    // Clears the entry chosen in the previous case, so that an old pointer cannot pass for this
    // case's choice. The area is set afterwards because the reset empties output values as well.
    eval.Reset();
    eval.Output.AbrechnungsFlaeche = c.flaeche;
    std::vector<double> preise, groessen;
    // The last argument says that this is the first determination. Only then is the chosen entry
    // kept in the evaluator; the next test passes false and expects null.
    EXPECT_TRUE(eval.PreisermittlungAuswerten(c.gpe.get(), preise, groessen, true)) << c.what;
    EXPECT_EQ(eval.Preisermittlung != nullptr, c.chosen) << c.what;
    if (c.chosen) {
      // Has to end the test on a mismatch, because the next line would read past the end of an
      // empty vector.
      ASSERT_EQ(preise.size(), 1u) << c.what;
      EXPECT_DOUBLE_EQ(preise[0], c.preis) << c.what;
    } else {
      EXPECT_TRUE(preise.empty()) << c.what;
    }
    EXPECT_TRUE(groessen.empty()) << c.what;
  }
}

// A kind that is unknown or does not suit the price object still yields one price, namely 0. This
// differs from a list without a fitting entry, which yields none.
TEST_F(GlassBasePrice, PriceKindsAndUnit) {
  // The values are stored row by row. With two columns, row 2 and column 1 hold the third value,
  // 3, and row 2 and column 2 the fourth, 4. Each call builds a new table, since the price entry
  // takes ownership of it.
  auto table = [] {
    auto t = std::make_unique<V_GlasPreis_PreisTabelle>();
    t->Spalten.emplace_back(0.0);
    t->Spalten.emplace_back(5000.0);
    t->Zeilen.emplace_back(1.0);
    t->Zeilen.emplace_back(5000.0);
    for (int i = 1; i <= 4; ++i) t->Werte.emplace_back(V_Currency::FromUnits(i * 10000));  // 1, 2, 3, 4
    return t;
  };
  struct Case {
    const char* what;
    int art;
    // Chosen separately from the kind, so that a case can pair a kind with the wrong class of
    // price object.
    bool tabelle;  // a table object rather than a single price
    int einheit;
    double out;
  };
  // Area 2.0, chargeable sizes 2000 x 1000: the list reads (column 1, row 2) = 3, the table
  // (column 1 by 1000, row 1 by 2000) = 4; the single price is 100.
  const Case cases[] = {
      {"single price", 1, false, 0, 100.0},   {"single price per m2", 1, false, 1, 200.0},
      {"price list", 2, true, 0, 3.0},         {"price list per m2", 2, true, 1, 6.0},
      {"price table", 3, true, 0, 4.0},        {"single price kind on a table", 1, true, 0, 0.0},
      {"list kind on a single price", 2, false, 1, 0.0}, {"unknown kind", 9, false, 0, 0.0},
  };
  for (const Case& c : cases) {
    eval.Reset();
    eval.Output.AbrechnungsFlaeche = 2.0;
    eval.Output.AbrechnungsMass1 = 2000.0;
    eval.Output.AbrechnungsMass2 = 1000.0;
    auto gpe = std::make_shared<V_GlasGrundPreisErmittlung>();
    auto* p = new V_GlasPreisermittlung;
    // Above the area of 2.0, so the entry fits in every case and only kind, unit and price object
    // decide the result.
    p->FlaechenGrenze = 3.0;
    p->PreisArt = c.art;
    p->Einheit = c.einheit;
    if (c.tabelle) {
      p->Preis = table();
    } else {
      p->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(Cur(L"100"));
    }
    gpe->GetPreisermittlungen().AddTail(p);
    std::vector<double> preise, groessen;
    ASSERT_TRUE(eval.PreisermittlungAuswerten(gpe.get(), preise, groessen, false)) << c.what;
    ASSERT_EQ(preise.size(), 1u) << c.what;
    EXPECT_DOUBLE_EQ(preise[0], c.out) << c.what;
    EXPECT_EQ(eval.Preisermittlung, nullptr) << c.what;  // not the first determination
  }
}

// The base price is the mean of the prices found: 100 per m2 at 2.0 m2 is 200, and with 300 from
// the second determination the mean is 250. If only one of them has a fitting entry, its price
// stands undivided; if neither has one, the result is 0.
TEST_F(GlassBasePrice, FirstDeterminationAndArithmeticMean) {
  struct Case {
    const char* what;
    std::shared_ptr<V_GlasGrundPreisErmittlung> first, mean;
    const wchar_t* groessenZuschlag;  // on the first determination, or null
    // The basis leaves size surcharges out and the determination price takes them in before the
    // mean is formed: (200 + 15 + 300) / 2 = 257.5 against 250.
    const wchar_t* basis;
    const wchar_t* ermittlung;
  };
  const Case cases[] = {
      {"none", nullptr, nullptr, nullptr, L"0", L"0"},
      {"first alone, per m2", Determination({{5.0, L"100", 1}}), nullptr, nullptr, L"200", L"200"},
      {"mean of two", Determination({{5.0, L"100", 1}}), Determination({{5.0, L"300"}}), nullptr, L"250", L"250"},
      {"size surcharge in the determination price only", Determination({{5.0, L"100", 1, true}}),
       Determination({{5.0, L"300"}}), L"15", L"250", L"257.5"},
      {"size surcharge without the entry's flag", Determination({{5.0, L"100", 1}}), nullptr, L"15", L"200", L"200"},
      {"mean without a fitting entry", Determination({{5.0, L"100", 1}}), Determination({{1.0, L"300"}}), nullptr,
       L"200", L"200"},
      {"first without a fitting entry", Determination({{1.0, L"100"}}), Determination({{5.0, L"300"}}), nullptr,
       L"300", L"300"},
  };
  for (const Case& c : cases) {
    eval.Reset();
    eval.Output.AbrechnungsFlaeche = 2.0;
    // This changes the determination that the case points to, even though the case itself is
    // const. Each case therefore needs a determination of its own and can run only once.
    if (c.first != nullptr && c.groessenZuschlag != nullptr) AddSizeSurcharge(*c.first, c.groessenZuschlag);
    // Set in every case, with null too, because the construction data outlives the loop turn and
    // the reset of the evaluator does not touch it.
    kd->SetGrundPreisErmittlung(c.first);
    kd->SetArithmetischesMittel(c.mean);
    EXPECT_TRUE(eval.GrundpreisErmitteln()) << c.what;
    EXPECT_EQ(eval.GlasBasisPreis, Cur(c.basis)) << c.what;
    EXPECT_EQ(eval.Output.GetKalkGrundpreis_Ermittlung(), Cur(c.ermittlung)) << c.what;
    EXPECT_TRUE(eval.Error.IsEmpty()) << c.what;
  }
  // The chosen entry is the first determination's.
  eval.Reset();
  kd->SetGrundPreisErmittlung(Determination({{5.0, L"100"}}));
  // The limit 6 differs from the 5 of the first determination, so the limit of the chosen entry
  // tells which of the two it came from.
  kd->SetArithmetischesMittel(Determination({{6.0, L"300"}}));
  ASSERT_TRUE(eval.GrundpreisErmitteln());
  ASSERT_NE(eval.Preisermittlung, nullptr);
  EXPECT_EQ(eval.Preisermittlung->FlaechenGrenze, 5.0);
}

// A percentage in the input goes before the table: 12.5 % of 200 is 25, with or without a model
// number. Otherwise the number selects the entry. 990 and 12345 both end at entry 995, because
// large numbers count as one capped number and 995 stands before 990 in the list: 20 % of 200 is
// 40.
TEST_F(GlassBasePrice, ModelSurcharge) {
  // The sandwich rates are far from the glass rates, so reading the wrong one shows at once: model
  // 10 gives 10 with 5 % and 100 with 50 %.
  auto model = [](int form, double glas, double sandwich) {
    auto* m = new V_GlasModellZuschlag;
    m->SetForm(form);
    m->SetGlasZuschlagSatz(glas);
    m->SetSandwichZuschlagSatz(sandwich);
    return m;
  };
  le->GetModellZuschlagListe().AddTail(model(10, 5.0, 50.0));
  le->GetModellZuschlagListe().AddTail(model(995, 20.0, 60.0));
  le->GetModellZuschlagListe().AddTail(model(990, 30.0, 70.0));
  struct Case {
    const char* what;
    double satz;
    int nummer;
    bool sandwich;
    const wchar_t* out;
  };
  const Case cases[] = {
      {"percentage", 12.5, 0, false, L"25"},
      {"percentage before the table", 12.5, 10, false, L"25"},
      {"no model", 0.0, 0, false, L"0"},
      {"table", 0.0, 10, false, L"10"},
      {"table, sandwich rate", 0.0, 10, true, L"100"},
      {"not in the table", 0.0, 11, false, L"0"},
      {"990 meets the first capped entry", 0.0, 990, false, L"40"},
      {"capped number", 0.0, 12345, false, L"40"},
  };
  for (const Case& c : cases) {
    eval.Reset();
    eval.Output.SetKalkGlasPreis(Cur(L"200"));
    input->ModellZuschlagSatz = c.satz;
    input->ModellNummer = c.nummer;
    kd->SetSandwich(c.sandwich, false);
    EXPECT_EQ(eval.ModellZuschlagErmitteln(), Cur(c.out)) << c.what;
  }
  // Without supplier settings there is no table to search, so model 10, which gave an amount
  // above, now gives 0. The percentage is cleared because it would apply without a table.
  kd->SetLieferantenEinstellungen(nullptr);
  input->ModellZuschlagSatz = 0.0;
  input->ModellNummer = 10;
  EXPECT_EQ(eval.ModellZuschlagErmitteln(), V_Currency());
}

// One pane, base price 100, product surcharge 10, area 1 m2 (area surcharge 10 %, ratio 1:1
// surcharge 5 %), model surcharge 10 %: where each stage places its surcharges and what the
// glass-price surcharge kinds 1 (20.00) and 2 (10 %) add.
TEST_F(GlassBasePrice, StagesAndGlassPriceSurchargeKinds) {
  le->GetFlaechenZuschlagListe().AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0.0, 0, 0, 10.0));
  le->GetVerhaeltnisZuschlagListe().AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0.0, 1, 1, 5.0));
  auto produktZuschlag = std::make_unique<V_GlasZuschlag>();
  produktZuschlag->Art = 2;
  produktZuschlag->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(Cur(L"10"));
  produkt->SetProduktZuschlag(std::move(produktZuschlag));
  kd->SetGrundPreisErmittlung(Determination({{5.0, L"100"}}));
  struct Case {
    const char* what;
    int flaechenStufe, verhaeltnisStufe, art;
    // In the order of the calculation, so the first amount that differs points to the step that
    // went wrong.
    const wchar_t *grundpreisGlas, *glasPreis, *modell, *bruttoBasis, *prozentual, *brutto;
  };
  const Case cases[] = {
      {"no stage", 0, 0, 0, L"110", L"110", L"11", L"121", L"0", L"121"},
      {"stage 1", 1, 1, 0, L"126.5", L"126.5", L"12.65", L"139.15", L"0", L"139.15"},
      {"stage 2", 2, 2, 0, L"110", L"126.5", L"12.65", L"139.15", L"0", L"139.15"},
      {"stage 3", 3, 3, 0, L"110", L"110", L"11", L"121", L"0", L"139.15"},
      {"stage 4 is not in the glass price", 4, 4, 0, L"110", L"110", L"11", L"121", L"0", L"121"},
      {"area stage 1, ratio stage 3", 1, 3, 0, L"121", L"121", L"12.1", L"133.1", L"0", L"139.755"},
      {"kind 1", 0, 0, 1, L"130", L"130", L"13", L"143", L"0", L"143"},
      {"kind 1 after stage 1", 1, 1, 1, L"146.5", L"146.5", L"14.65", L"161.15", L"0", L"161.15"},
      {"kind 2", 0, 0, 2, L"110", L"110", L"11", L"133.1", L"12.1", L"133.1"},
      {"kind 2 before stage 3", 3, 3, 2, L"110", L"110", L"11", L"133.1", L"12.1", L"153.065"},
  };
  for (const Case& c : cases) {
    eval.Reset();
    // The stages belong to the supplier settings, which the evaluator's reset leaves alone, so
    // each case sets both.
    le->SetFlaechenZuschlagStufe(c.flaechenStufe);
    le->SetVerhaeltnisZuschlagStufe(c.verhaeltnisStufe);
    input->GlaspreisZuschlagArt = c.art;
    // The amount and the rate are filled in for every kind, so the kind alone decides whether 20,
    // 10 % or nothing is added.
    input->SetGlaspreisZuschlag(Cur(L"20"));
    input->GlaspreisZuschlagSatz = 10.0;
    input->ModellZuschlagSatz = 10.0;
    // Has to run after the reset and before the price: it supplies the area by which the base
    // price entry and the area surcharge are chosen.
    eval.AbrechnungsMasseErmitteln();
    ASSERT_TRUE(eval.GlasGrundpreisErmitteln()) << c.what;
    const V_EvaluationOutputDaten& o = eval.Output;
    EXPECT_EQ(o.GetKalkGrundpreis_Ermittlung(), Cur(L"100")) << c.what;
    EXPECT_EQ(o.GetKalkZuschlag_Produkt(), Cur(L"10")) << c.what;
    // Stays at 100 + 10 whatever the stage. Area and ratio surcharges of stage 1 are both taken
    // from it and do not compound: 11 + 5.5 = 16.5.
    EXPECT_EQ(eval.ZuschlagBasis, Cur(L"110")) << c.what;
    EXPECT_EQ(o.GetKalkGrundpreis_Glas_Basis(), Cur(L"110")) << c.what;
    EXPECT_EQ(o.GetKalkZuschlag_Fix(), Cur(c.art == 1 ? L"20" : L"0")) << c.what;
    EXPECT_EQ(o.GetKalkGrundpreis_Glas(), Cur(c.grundpreisGlas)) << c.what;
    EXPECT_EQ(o.GetKalkGlasPreis(), Cur(c.glasPreis)) << c.what;
    EXPECT_EQ(o.GetKalkZuschlag_Modell(), Cur(c.modell)) << c.what;
    EXPECT_EQ(o.GetKalkGlaspreis_Brutto_Basis(), Cur(c.bruttoBasis)) << c.what;
    EXPECT_EQ(o.GetKalkZuschlag_Prozentual(), Cur(c.prozentual)) << c.what;
    EXPECT_EQ(o.GetKalkGlaspreis_Brutto(), Cur(c.brutto)) << c.what;
    // Stage 4 is not handled by this call, so the recorded stage keeps the 0 from the reset.
    EXPECT_EQ(o.FlaechenZuschlagStufe, c.flaechenStufe == 4 ? 0 : c.flaechenStufe) << c.what;
  }
}

}  // namespace
