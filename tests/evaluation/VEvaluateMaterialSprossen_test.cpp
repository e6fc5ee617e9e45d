// The muntin prices as tables over the evaluation kinds, calculation bases, price modes, discounts,
// lengths and the model surcharge; discount rates from the discount groups stored in the fixture
// (RB10: 10 %, RB20: 20 %). Amounts compared exactly as V_Currency.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EvaluationMasterData.h"
#include "evaluation/VEvaluateMaterial.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasInSprossenPreis.h"
#include "panecore/VGlasLieferantenEinstellungen.h"

namespace {

const V_ID kRB10(9981);
const V_ID kRB20(9979);

// A text that does not parse fails the test here but does not stop it, because the fatal ASSERT
// form cannot be used in a function that returns a value; the comparison then goes on with
// whatever c holds.
V_Currency Cur(const wchar_t* text) {
  V_Currency c;
  EXPECT_TRUE(c.FromString(text));
  return c;
}

// A bar with the colour WEISS (kid 1) and the thickness 18 priced by `preis` for that colour.
std::shared_ptr<V_GlasInSprosse> Bar(std::unique_ptr<V_GlasInSprossenPreis> preis) {
  auto bar = std::make_shared<V_GlasInSprosse>();
  auto* farbe = new V_GlasInSprossenFarbe;
  farbe->SetKid(V_ID(1));
  farbe->SetFarbText(L"WEISS");
  bar->GetInSprossenFarbeListe().AddTail(farbe);
  auto* dicke = new V_GlasInSprossenDicke;
  dicke->SetDicke(18.0);
  V_GlasInSprossenPreisListe liste;
  // The price carries the same colour id as the kid set above. The lookup goes from the colour
  // text to the colour's kid and from there to the price, so a different id here ends in the
  // "FarbPreis not found" error.
  preis->IDFarbe = V_ID(1);
  liste.AddTail(std::move(preis));
  dicke->SetPreisListe(liste);
  bar->GetInSprossenDickeListe().AddTail(dicke);
  return bar;
}

// A connection price list with one entry set. The kinds count from 1 and the array from 0, hence
// art - 1; the result arrays of the evaluator are read with the kind itself as the index.
std::unique_ptr<V_GlasInSprossenPreis> Verbindung(int art, const wchar_t* preis, const V_ID& rabatt) {
  auto p = std::make_unique<V_GlasInSprossenZuschlagPreis>();
  p->Verbindungspreise[art - 1] = Cur(preis);
  p->IDRabattgruppe = rabatt;
  return p;
}

std::unique_ptr<V_GlasInSprossenPreis> FeldProfil(const wchar_t* feld, const wchar_t* profil, const V_ID& rabatt,
                                                     double minLaenge = 0.0) {
  auto p = std::make_unique<V_GlasInSprossenFeldProfilPreis>();
  p->Feldpreis = Cur(feld);
  p->MinFeldpreis = Cur(L"8");
  p->MinFelder = 2;
  p->Profilpreis = Cur(profil);
  p->MinLaenge = minLaenge;
  p->IDRabattgruppe = rabatt;
  p->Lieferzeit = 30;
  return p;
}

// Fixture for the muntin prices. Tests change the shared input and supplier settings between cases
// and call Restart, Add and SprossenPreisErmitteln in that order; the elements must be added after
// Restart, which empties the list.
class Muntins : public evaluation_test::EvaluationMasterData {
 protected:
  void SetUp() override {
    EvaluationMasterData::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be asked for here
    // before the set-up goes on. TearDown still runs afterwards and then resets an empty pointer,
    // which does nothing.
    if (IsSkipped()) return;
    kd = V_EvaluationKonstruktionsDaten::Instance();
    input = new V_EvaluationInputDaten;
    kd->SetInputDaten(input);
    le = std::make_shared<V_GlasLieferantenEinstellungen>();
    kd->SetLieferantenEinstellungen(le);
    eval = std::make_unique<V_EvaluateMaterial>(supplier.get(), V_LStringW());
  }
  void TearDown() override {
    // The evaluator was built on the raw pointer of supplier, so it goes before the base class
    // takes its data down.
    eval.reset();
    EvaluationMasterData::TearDown();
  }

  // A muntin element of the bar with these counts (fields first) and single lengths, priced at 18.
  V_EvaluationSprosse& Add(std::shared_ptr<V_GlasInSprosse> bar, std::initializer_list<int> anzahlen,
                           std::initializer_list<double> laengen = {}) {
    // The colour key and the thickness 18 match what Bar creates; a test that wants a failed
    // lookup changes them on the returned reference. That reference points into the input's list
    // and ends with the next Restart.
    auto s = std::make_unique<V_EvaluationSprosse>();
    s->Key = L"SPR";
    s->FarbKey = L"WEISS";
    s->Dicken = {18.0};
    s->Einzellaengen = laengen;
    int k = 0;
    // Counts fill the array from position 0: fields, then straight connections at 1, and straight
    // crosses at 4. Positions not given keep their initial value, and the list must not be longer
    // than the array.
    for (int a : anzahlen) s->Anzahlen[k++] = a;
    s->InSprosse = std::move(bar);
    return *input->Sprossen.AddTail(std::move(s));
  }
  // Clears the elements, the evaluator and its messages, then sets kind and basis. Everything else
  // stays from the case before: price mode, percentages, model number, rounding and the surcharge
  // tables, so a case that depends on one of these sets it itself.
  void Restart(int art, int basis) {
    input->Sprossen.RemoveAll();
    eval->Reset();
    eval->Error = V_Error();
    le->SetSprossenAuswertArt(art);
    le->SetSprossenKalkBasis(basis);
  }
  // Sets the amount only; the price mode decides whether it counts. On a base price of 18.00 the
  // 40.00 is ignored in mode 0, added in mode 1 (58.00) and taken alone in mode 5.
  void Replace(const wchar_t* amount) { input->SetSprossenZuschlagPreis(Cur(amount)); }
  // Returns the texts in order, so comparing the whole vector also shows that no further message
  // was reported.
  std::vector<std::wstring> Messages() const {
    std::vector<std::wstring> out;
    for (const V_ErrorEntry& e : eval->Error.Entries()) out.emplace_back(e.text.view());
    return out;
  }

  V_EvaluationKonstruktionsDaten* kd = nullptr;
  V_EvaluationInputDaten* input = nullptr;
  std::shared_ptr<V_GlasLieferantenEinstellungen> le;
  std::unique_ptr<V_EvaluateMaterial> eval;
};

// Two muntins whose straight-cross prices are 3.00 (20 %) and 2.50 (10 %), one cross each.
TEST_P(Muntins, CalculationBasesOfTheConnectionPrices) {
  struct Case {
    int basis;
    const wchar_t *liste, *grund;
    double rate;
  };
  // Two crosses in all. Bases 1 and 4 take the lower price with its own rate: 2 x 2.50 = 5.00,
  // less 10 % = 4.50. Bases 2 and 5 take the higher: 6.00 less 20 % = 4.80. Bases 3 and 6 average
  // both price and rate: 2 x 2.75 = 5.50, less 15 % = 4.675.
  const Case cases[] = {
      {1, L"5", L"4.5", 10.0},      {4, L"5", L"4.5", 10.0},      {2, L"6", L"4.8", 20.0},
      {5, L"6", L"4.8", 20.0},      {3, L"5.5", L"4.675", 15.0},  {6, L"5.5", L"4.675", 15.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basis);
    Restart(2, c.basis);
    Add(Bar(Verbindung(kSprosseKreuzGerade, L"3", kRB20)), {9, 0, 0, 0, 1});
    Add(Bar(Verbindung(kSprosseKreuzGerade, L"2.5", kRB10)), {9, 0, 0, 0, 1});
    ASSERT_TRUE(eval->SprossenPreisErmitteln()) << V_LStringW(eval->Error.ToText()).ToUtf8();
    EXPECT_EQ(eval->SprossenListenPreis, Cur(c.liste));
    EXPECT_EQ(eval->Output.GetKalkGrundpreis_Sprossen(), Cur(c.grund));
    EXPECT_EQ(eval->Output.GetKalkSprossenPreis(), Cur(c.grund));
    EXPECT_EQ(eval->SprossenRabattSaetze[kSprosseKreuzGerade], c.rate);
    EXPECT_EQ(eval->SprossenAnzahlen[kSprosseKreuzGerade], 2);
    EXPECT_EQ(eval->SprossenAnzahlen[kSprosseFeld], 0);  // kind 2 counts no fields
  }
  // The values on either side of the valid range 1 to 6. Each must fail with this one message.
  for (int basis : {0, 7}) {
    Restart(2, basis);
    Add(Bar(Verbindung(kSprosseKreuzGerade, L"3", kRB20)), {0, 0, 0, 0, 1});
    EXPECT_FALSE(eval->SprossenPreisErmitteln());
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"BasisVerbindungsPreisErmitteln: Sprossen-Kalkulationsbasis not set!"});
  }
  // Kind 1 folds the field price first, kind 3 only connection prices.
  struct Unset {
    int art;
    int basis;
    const wchar_t* message;
  };
  for (const Unset& u : {Unset{1, 0, L"BasisFeldPreisErmitteln: Sprossen-Kalkulationsbasis not set!"},
                         Unset{1, 7, L"BasisFeldPreisErmitteln: Sprossen-Kalkulationsbasis not set!"},
                         Unset{3, 0, L"BasisVerbindungsPreisErmitteln: Sprossen-Kalkulationsbasis not set!"}}) {
    SCOPED_TRACE(std::to_string(u.art) + " " + std::to_string(u.basis));
    Restart(u.art, u.basis);
    // Each kind gets a price of its own class. One of another class is passed over without an
    // error, as the end of MissingDataAndUnknownKinds shows, and would not be a test of the basis.
    if (u.art == 1) {
      Add(Bar(FeldProfil(L"5", L"12", kRB10)), {4}, {1000.0});
    } else {
      Add(Bar(std::make_unique<V_GlasInSprossenZuschlagSatz>()), {0, 2});
    }
    EXPECT_FALSE(eval->SprossenPreisErmitteln());
    EXPECT_EQ(Messages(), std::vector<std::wstring>{u.message});
  }
}

TEST_P(Muntins, FieldPricesAndTheirMinimum) {
  struct Case {
    const char* what;
    std::vector<int> felder;  // per muntin
    const wchar_t *liste, *grund;
  };
  // The profile price is 0, so only fields count. Row 1: 4 x 5.00 = 20.00, less 10 % = 18.00. Row
  // 2: 1 field is below the 2 required, so 8.00, less 10 % = 7.20. Row 3: 2 x 5.00 = 10.00 from
  // the second muntin; the first one's 4 fields add nothing.
  const Case cases[] = {
      {"4 fields of 5.00, 10 %", {4}, L"20", L"18"},
      {"below the fewest fields: the smallest field price", {1}, L"8", L"7.2"},
      {"only the last muntin's fields are charged", {4, 2}, L"10", L"9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(1, 1);
    for (int f : c.felder) Add(Bar(FeldProfil(L"5", L"0", kRB10)), {f});
    ASSERT_TRUE(eval->SprossenPreisErmitteln());
    EXPECT_EQ(eval->SprossenListenPreis, Cur(c.liste));
    EXPECT_EQ(eval->Output.GetKalkGrundpreis_Sprossen(), Cur(c.grund));
  }
  EXPECT_EQ(kd->GetLieferzeit(), 30);  // raised by the colour price's delivery time
}

TEST_P(Muntins, BarLengthsRoundedAndAtTheirMinimum) {
  struct Case {
    const char* what;
    bool runden, jeSprosse;
    double minLaenge;
    std::initializer_list<double> laengen;
    const wchar_t* liste;
  };
  // 12.00 per metre, no discount group, so list and base price are equal. Rounded: 2000.005 mm
  // give 24.00006, kept as 24.0001. Not rounded: 1995.005 mm give 23.94006, kept as 23.9401.
  // Minimum per bar: 200 is raised to 300, plus 500 makes 800 mm, 9.60. Minimum of the whole: 200
  // is raised to 1000 mm, 12.00.
  const Case cases[] = {
      {"995 and 1000.005 rounded: 1000 and 1000.005", true, false, 0, {995.0, 1000.005}, L"24.0001"},
      {"not rounded", false, false, 0, {995.0, 1000.005}, L"23.9401"},
      {"the shortest length per bar", false, true, 300, {200.0, 500.0}, L"9.6"},
      {"the shortest length of the whole", false, false, 1000, {200.0}, L"12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(1, 4);
    // Set in each case, since Restart leaves both switches as the previous case had them.
    le->SetSprossenmassRunden(c.runden);
    le->SetMindestmassJeSprosse(c.jeSprosse);
    Add(Bar(FeldProfil(L"0", L"12", V_ID(), c.minLaenge)), {0}, c.laengen);
    ASSERT_TRUE(eval->SprossenPreisErmitteln());
    EXPECT_EQ(eval->SprossenListenPreis, Cur(c.liste));
    EXPECT_EQ(eval->Output.GetKalkGrundpreis_Sprossen(), Cur(c.liste));
  }
}

// Two muntins of 1000 mm with profile prices 12.00 (10 %) and 10.00 (20 %).
TEST_P(Muntins, ProfilePricesAllTogetherAndEachOnItsOwn) {
  struct Case {
    int basis;
    const wchar_t *liste, *grund;
  };
  // Bases 1 to 3 fold price and rate first and apply them to the 2 m together: basis 3 gives 2 x
  // 11.00 = 22.00, less 15 % = 18.70. Bases 4 to 6 price each muntin with its own rate: 10.80 +
  // 8.00 = 18.80. Unlike the connection prices, the two groups differ here.
  const Case cases[] = {{1, L"20", L"16"},   {2, L"24", L"21.6"},  {3, L"22", L"18.7"},
                        {4, L"22", L"18.8"}, {5, L"22", L"18.8"},  {6, L"22", L"18.8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basis);
    Restart(1, c.basis);
    Add(Bar(FeldProfil(L"0", L"12", kRB10)), {0}, {1000.0});
    Add(Bar(FeldProfil(L"0", L"10", kRB20)), {0}, {1000.0});
    ASSERT_TRUE(eval->SprossenPreisErmitteln());
    EXPECT_EQ(eval->SprossenListenPreis, Cur(c.liste));
    EXPECT_EQ(eval->Output.GetKalkGrundpreis_Sprossen(), Cur(c.grund));
  }
}

TEST_P(Muntins, PercentagesAreaSurchargesAndPriceModes) {
  // Kind 3: 10 % of a glass base amount of 50.00 per straight connection, two of them.
  Restart(3, 1);
  auto satz = std::make_unique<V_GlasInSprossenZuschlagSatz>();
  satz->Saetze[kSprosseAnschlussGerade - 1] = 10.0;
  Add(Bar(std::move(satz)), {0, 2});
  eval->GlasBasisPreis = Cur(L"50");
  ASSERT_TRUE(eval->SprossenPreisErmitteln());
  EXPECT_EQ(eval->Output.GetKalkGrundpreis_Sprossen(), Cur(L"10"));

  // Kind 4: 3 muntins of 2 thicknesses and 4 single lengths are 24 bars.
  struct Flaeche {
    int muntins;
    const wchar_t* grund;
  };
  // The number in an entry is the highest bar count it covers, and its amount is per m2 of the 2.0
  // m2 billed. 24 bars still meet entry 24: 12.50 x 2 = 25.00; 8 bars meet entry 10, 32 bars entry
  // 100, and 104 bars lie above the last one, so nothing is charged.
  for (const Flaeche& f : {Flaeche{3, L"25"}, Flaeche{1, L"10"}, Flaeche{4, L"40"}, Flaeche{13, L"0"}}) {
    Restart(4, 1);
    le->GetSprFlaechenZuschlagListe().RemoveAll();
    le->GetSprFlaechenZuschlagListe().AddTail(new V_GlasSprFlaechenZuschlag(10, Cur(L"5")));
    le->GetSprFlaechenZuschlagListe().AddTail(new V_GlasSprFlaechenZuschlag(24, Cur(L"12.5")));
    le->GetSprFlaechenZuschlagListe().AddTail(new V_GlasSprFlaechenZuschlag(100, Cur(L"20")));
    eval->Output.AbrechnungsFlaeche = 2.0;
    for (int i = 0; i < f.muntins; ++i) {
      // Kind 4 only counts bars and looks up no price, so the element needs no bar; its thickness
      // list is replaced by two entries.
      V_EvaluationSprosse& s = Add(nullptr, {});
      s.Dicken = {18.0, 20.0};
      s.Einzellaengen = {1, 2, 3, 4};
    }
    ASSERT_TRUE(eval->SprossenPreisErmitteln());
    EXPECT_EQ(eval->Output.GetKalkGrundpreis_Sprossen(), Cur(f.grund)) << f.muntins;
    EXPECT_EQ(eval->SprossenListenPreis, Cur(f.grund)) << f.muntins;
  }

  // The price modes on a muntin base price of 18.00.
  struct Modus {
    int modus;
    const wchar_t* preis;
  };
  // Mode 1 adds the amount (18.00 + 40.00), mode 2 adds the 10 % (19.80), mode 3 charges nothing,
  // and mode 5 puts the 40.00 in place of the muntin price, which leaves the base price at zero.
  for (const Modus& m : {Modus{0, L"18"}, Modus{1, L"58"}, Modus{2, L"19.8"}, Modus{3, L"0"}, Modus{5, L"40"}}) {
    Restart(1, 1);
    input->SprossenPreisModus = m.modus;
    input->SprossenZuschlagSatz = 10.0;
    Replace(L"40");
    Add(Bar(FeldProfil(L"5", L"0", kRB10)), {4});
    ASSERT_TRUE(eval->SprossenPreisErmitteln());
    EXPECT_EQ(eval->Output.GetKalkSprossenPreis(), Cur(m.preis)) << m.modus;
    if (m.modus == 5) {
      EXPECT_EQ(eval->Output.GetKalkGrundpreis_Sprossen(), V_Currency());
    }
  }
}

TEST_P(Muntins, ModelSurcharge) {
  le->GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(10, 1.0, 5.0, 0.0));
  le->GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(995, 1.0, 7.0, 0.0));
  struct Case {
    const char* what;
    int modell;
    double satz;
    int modus;
    const wchar_t *zuschlag, *preis, *liste;
  };
  // The base is 4 x 5.00 = 20.00, less 10 % = 18.00. The model percentage raises both the net and
  // the list price: the table's 5 % gives 0.90 on 18.00 and lifts 20.00 to 21.00. A percentage in
  // the input needs a model number to take effect.
  const Case cases[] = {
      {"no model: none, even with a percentage", 0, 10.0, 0, L"0", L"18", L"20"},
      {"the percentage", 80, 10.0, 0, L"1.8", L"19.8", L"22"},
      {"the table's entry", 10, 0.0, 0, L"0.9", L"18.9", L"21"},
      {"995 meets the entry of 990 and above", 995, 0.0, 0, L"1.26", L"19.26", L"21.4"},
      {"a model without entry", 11, 0.0, 0, L"0", L"18", L"20"},
      {"mode 5: no model surcharge", 80, 10.0, 5, L"0", L"40", L"0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(1, 1);
    input->ModellNummer = c.modell;
    input->SprossenModellZuschlagSatz = c.satz;
    input->SprossenPreisModus = c.modus;
    Replace(L"40");
    Add(Bar(FeldProfil(L"5", L"0", kRB10)), {4});
    ASSERT_TRUE(eval->SprossenPreisErmitteln());
    EXPECT_EQ(eval->Output.GetKalkZuschlag_Sprossen(), Cur(c.zuschlag));
    EXPECT_EQ(eval->Output.GetKalkSprossenPreis(), Cur(c.preis));
    EXPECT_EQ(eval->SprossenListenPreis, Cur(c.liste));
  }
}

TEST_P(Muntins, MissingDataAndUnknownKinds) {
  struct Case {
    const char* what;
    int art;
    std::function<void(V_EvaluationSprosse&)> spoil;
    const wchar_t* message;
  };
  // The bar is valid until spoil changes one thing, so each row reaches exactly one check. In the
  // thickness row 18 is still found and 22 is not: one unknown thickness is enough to fail.
  const Case cases[] = {
      {"kind 0", 0, nullptr, L"Sprossenauswertart unknown!"},
      {"kind 5", 5, nullptr, L"Sprossenauswertart unknown!"},
      {"no bar", 2, [](V_EvaluationSprosse& s) { s.InSprosse.reset(); },
       L"SprossenFeldUndVerbindungspreisErmitteln: EvaluationSprosse is NULL!"},
      {"no such colour", 3, [](V_EvaluationSprosse& s) { s.FarbKey = L"ROT"; },
       L"SprossenFeldUndVerbindungspreisErmitteln: GlasInSprossenFarbe not found!"},
      {"no such thickness", 1, [](V_EvaluationSprosse& s) { s.Dicken = {18.0, 22.0}; },
       L"SprossenFeldUndVerbindungspreisErmitteln: GlasInSprossenDicke not found!"},
      {"no price for the colour", 2,
       [](V_EvaluationSprosse& s) {
         // The colour is still found by its text, but its kid is now 2 while the price belongs to
         // colour 1.
         s.InSprosse->GetInSprossenFarbeListe().GetElementByIdx(0)->SetKid(V_ID(2));
       },
       L"SprossenFeldUndVerbindungspreisErmitteln: GlasInSprossenFarbPreis not found!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(c.art, 1);
    V_EvaluationSprosse& s = Add(Bar(Verbindung(kSprosseKreuzGerade, L"3", kRB20)), {0, 0, 0, 0, 1});
    if (c.spoil) c.spoil(s);
    EXPECT_FALSE(eval->SprossenPreisErmitteln());
    EXPECT_EQ(Messages(), std::vector<std::wstring>{c.message});
  }
  // Kind 4 counts the bars of every element: a missing one stops it.
  Restart(4, 1);
  Add(Bar(Verbindung(kSprosseKreuzGerade, L"3", kRB20)), {0, 0, 0, 0, 1});
  input->Sprossen.AddTail(nullptr);
  EXPECT_FALSE(eval->SprossenPreisErmitteln());
  EXPECT_EQ(Messages(), std::vector<std::wstring>{L"SprossenFlaechenZuschlagErmitteln: EvaluationSprosse is NULL!"});
  // A price of another class than the kind's is passed over: nothing charged, no error.
  Restart(1, 1);
  Add(Bar(Verbindung(kSprosseKreuzGerade, L"3", kRB20)), {0, 0, 0, 0, 1});
  ASSERT_TRUE(eval->SprossenPreisErmitteln());
  EXPECT_EQ(eval->Output.GetKalkSprossenPreis(), V_Currency());
}

BO_ON_BOTH_BACKENDS(Muntins);

}  // namespace
