// The exchange and component surcharges as tables of cases: panes against the template (tolerance
// for plain panes, exact thicknesses for sandwich panes), the sandwich articles priced through the
// stand-in business server (one failing, the server slow or down), spacer, gas, seal, pressure
// equalisation and the steps; amounts compared exactly as V_Currency.
#include <gtest/gtest.h>

#include <dirent.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EvaluationTestSupport.h"
#include "evaluation/VEvaluateMaterial.h"
#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "evaluation/VSandwichArtikelPreis.h"
#include "fnd/XValues.h"
#include "panecore/VEvaluationArtikel.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasDickeSandwich.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasSekundaerDichtung.h"

namespace {

using orvantest::ArticleServer;
using orvantest::kConnectionMarker;

V_Currency Cur(const wchar_t* text) {
  V_Currency c;
  EXPECT_TRUE(c.FromString(text));
  return c;
}

// A surcharge of kind art: a single price per unit of quantity (unit 1), a bill of materials (7).
std::unique_ptr<V_GlasZuschlag> Zuschlag(const wchar_t* preis, int art = 2) {
  // Art 2 is the plain surcharge used by most tables here; with 7 a sandwich thickness takes its
  // amount from its articles and not from this price.
  auto z = std::make_unique<V_GlasZuschlag>();
  z->Art = art;
  z->Einheit = 1;
  z->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(Cur(preis));
  return z;
}
V_GlasZuschlagWert Wert(const wchar_t* preis, int art = 2) {
  V_GlasZuschlagWert w;
  w.Set(Zuschlag(preis, art));
  return w;
}

template <class Glas>
std::shared_ptr<Glas> GlasMit(int kid, std::initializer_list<std::pair<double, const wchar_t*>> dicken,
                              double mindestFlaeche = 0.0) {
  auto g = std::make_shared<Glas>();
  g->SetKid(V_ID(kid));
  for (const auto& [dicke, preis] : dicken) {
    auto* d = g->GetDickeListe().AddTail(new V_GlasDicke(dicke));
    if (preis != nullptr) d->GetZuschlagWert() = Wert(preis);
    d->SetMindestFlaeche(mindestFlaeche);
  }
  return g;
}

// Counts the threads of this process: Linux lists one directory per thread under /proc/self/task.
// Names that start with a dot are the directory's own entries and are not counted. The result is 0
// where the directory cannot be opened.
int ThreadCount() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (const dirent* e = readdir(d)) n += e->d_name[0] != '.';
    closedir(d);
  }
  return n;
}

// Fixture for the surcharge methods, which read the shared construction data and the evaluator's
// own quantities. Tests fill both directly and call one method at a time, so no complete price run
// is needed.
class Surcharges : public ::testing::Test {
 protected:
  void SetUp() override {
    kd = V_EvaluationKonstruktionsDaten::Instance();
    vorlage = std::make_shared<V_GlasProduktVorlage>();
    le = std::make_shared<V_GlasLieferantenEinstellungen>();
    Eingabe(L"WEISS", L"PU");
    // The two areas differ on purpose of the checks: pane surcharges multiply by 1.0, while gas
    // and a spacer priced per m2 multiply by 2.0, so an amount shows which area was used.
    eval.IstFlaeche = 1.0;
    eval.Output.AbrechnungsFlaeche = 2.0;
  }
  // A new input naming that spacer colour and seal execution (the template and settings set again).
  void Eingabe(const wchar_t* farbe, const wchar_t* dichtung) {
    // The input is filled through the exchange record, the way in for the colour and seal names
    // the evaluator looks up. Panes, cavity widths and the edge quantity set on the previous input
    // do not carry over, so callers set them again afterwards.
    V_ExchangeItemClass r(L"service_data");
    r.AddValue(L"lieferant", X_String(L"L"));
    r.AddValue(L"produkt", X_String(L"P"));
    r.AddValue(L"abstandshalterfarbe", X_String(farbe));
    r.AddValue(L"dichtungsart", X_String(dichtung));
    r.AddValue(L"mass1", X_Double(2580.0));
    r.AddValue(L"mass2", X_Double(1000.0));
    input = new V_EvaluationInputDaten;
    V_Error error;
    EXPECT_TRUE(input->TakeExchangeItemData(r, error)) << error.ToText().ToUtf8();
    kd->SetInputDaten(input);
    kd->SetProduktVorlage(vorlage);
    kd->SetLieferantenEinstellungen(le);
  }
  // The construction data is one shared instance, so it is released after each test to keep its
  // input and settings from reaching the next.
  void TearDown() override { V_EvaluationKonstruktionsDaten::Release(false); }

  // Adds a pane together with the template pane it is compared with. The reference points into the
  // current input's list, so it ends with Scheiben.RemoveAll or a new Eingabe.
  V_EvaluationScheibe& Scheibe(std::shared_ptr<V_GlasGlas> glas, double dicke, std::shared_ptr<V_GlasGlas> vGlas,
                               double vDicke, bool ornament = false) {
    auto s = std::make_unique<V_EvaluationScheibe>();
    s->Glas = std::move(glas);
    s->Dicke = dicke;
    s->VorlageGlas = std::move(vGlas);
    s->VorlageDicke = vDicke;
    s->Ornament = ornament;
    return *input->Scheiben.AddTail(std::move(s));
  }

  V_EvaluationKonstruktionsDaten* kd = nullptr;
  V_EvaluationInputDaten* input = nullptr;  // owned by kd
  std::shared_ptr<V_GlasProduktVorlage> vorlage;
  std::shared_ptr<V_GlasLieferantenEinstellungen> le;
  V_EvaluateMaterial eval{nullptr, kConnectionMarker};
};

TEST_F(Surcharges, PaneExchangeAgainstTheTemplate) {
  // Glass 1: 6.0 at 10.00 and 6.01 at 12.00 per m2; glass 2: 6.0 at 20.00; ornament glass 3 (10 %):
  // 6.0 at 10.00; glass 4 with an area floor of 1.5 m2: 6.0 at 10.00. The area is 1.0 m2.
  const auto g1 = GlasMit<V_GlasEinfachGlas>(1, {{6.0, L"10.00"}, {6.01, L"12.00"}});
  const auto g2 = GlasMit<V_GlasEinfachGlas>(2, {{6.0, L"20.00"}});
  const auto g3 = GlasMit<V_GlasOrnamentGlas>(3, {{6.0, L"10.00"}});
  g3->SetZuschlagSatz(10.0);
  const auto g4 = GlasMit<V_GlasEinfachGlas>(4, {{6.0, L"10.00"}}, 1.5);
  struct Case {
    const char* what;
    std::shared_ptr<V_GlasGlas> glas;
    double dicke;
    bool ornament;
    int komponentenArt;
    bool auswerten;
    const wchar_t* zuschlag;
  };
  // Kind 1 charges a pane even if it equals the template's; with the exchange evaluation the
  // template's amount is then taken off. Glass 4 is charged for 1.5 m2, 15.00, and the template
  // glass for the same 1.5 m2, also 15.00, which leaves exactly 0; with the real 1.0 m2 for the
  // template 5.00 would remain.
  const Case cases[] = {
      {"template glass within the tolerance: skipped", g1, 6.004, false, 0, false, L"0"},
      {"template glass within the tolerance, kind 1: charged", g1, 6.0, false, 1, false, L"10.00"},
      {"kind 2 skips as 0 does", g1, 6.0, false, 2, true, L"0"},
      {"beyond the tolerance", g1, 6.01, false, 0, false, L"12.00"},
      {"another glass", g2, 6.0, false, 0, false, L"20.00"},
      {"another glass less the template's", g2, 6.0, false, 0, true, L"10.00"},
      {"the same glass charged, less itself", g1, 6.0, false, 1, true, L"0"},
      {"ornament glass with its flag", g3, 6.0, true, 0, false, L"11.00"},
      {"ornament glass without its flag", g3, 6.0, false, 0, false, L"10.00"},
      {"area floor above the area", g4, 6.0, false, 0, false, L"15.00"},
      {"cheaper than the template: below zero", g4, 6.0, false, 0, true, L"0"},
  };
  for (const Case& c : cases) {
    input->Scheiben.RemoveAll();
    Scheibe(c.glas, c.dicke, g1, 6.0, c.ornament);
    le->SetKomponentenZuschlagArt(c.komponentenArt);
    le->SetAAuswertungGlas(c.auswerten);
    // The method adds to the amount already in the output, so each case starts from zero.
    eval.Output.SetKalkZuschlag_Glas(V_Currency());
    EXPECT_TRUE(eval.GlasAustauschZuschlagErmitteln()) << c.what;
    EXPECT_EQ(eval.Output.GetKalkZuschlag_Glas(), Cur(c.zuschlag)) << c.what;
  }
  // Two panes add up; the template's amount uses the pane's quantity.
  input->Scheiben.RemoveAll();
  Scheibe(g2, 6.0, g1, 6.0);
  Scheibe(g1, 6.01, g1, 6.0);
  le->SetAAuswertungGlas(false);
  // Starting at 1.00 shows the adding: 1.00 + 20.00 for glass 2 + 12.00 for the 6.01 entry =
  // 33.00.
  eval.Output.SetKalkZuschlag_Glas(Cur(L"1.00"));
  EXPECT_TRUE(eval.GlasAustauschZuschlagErmitteln());
  EXPECT_EQ(eval.Output.GetKalkZuschlag_Glas(), Cur(L"33.00"));
}

TEST_F(Surcharges, PaneExchangeWithTheSizeSurchargeAndIncompletePanes) {
  const auto g1 = GlasMit<V_GlasEinfachGlas>(1, {{6.0, L"10.00"}});
  const auto g2 = GlasMit<V_GlasEinfachGlas>(2, {{6.0, L"20.00"}});
  auto gpe = std::make_shared<V_GlasGrundPreisErmittlung>();
  auto gz = std::make_unique<V_GlasGroessenZuschlag>();
  // Both limits lie above the unit's 2580 and 1000 mm, so this entry covers it.
  gz->GrenzeMass1 = gz->GrenzeMass2 = 9999.0;
  gz->Zuschlag = std::make_unique<V_GlasZuschlag>();
  // Art 6 makes the surcharge a percentage, here 50 % of the exchange amount.
  gz->Zuschlag->Art = 6;
  gz->Zuschlag->Prozentsatz = 50.0;
  gpe->GetGroessenZuschlaege().AddTail(std::move(gz));
  kd->SetGrundPreisErmittlung(gpe);
  V_GlasPreisermittlung pe;
  pe.MitGroessenZuschlag = true;
  struct Case {
    const char* what;
    int berechnung;
    const V_GlasPreisermittlung* preisermittlung;
    const wchar_t* zuschlag;
  };
  // The size surcharge needs both the calculation mode 2 and a price entry with its flag set:
  // 20.00 + 50 % = 30.00. If either is absent, the exchange amount stays at 20.00.
  const Case cases[] = {
      {"mode 2 and the entry's flag: 50 % on the exchange", 2, &pe, L"30.00"},
      {"mode 1", 1, &pe, L"20.00"},
      {"no price entry", 2, nullptr, L"20.00"},
  };
  for (const Case& c : cases) {
    input->Scheiben.RemoveAll();
    Scheibe(g2, 6.0, g1, 6.0);
    gpe->SetGroessenZuschlagBerechnung(c.berechnung);
    eval.Preisermittlung = c.preisermittlung;
    eval.Output.SetKalkZuschlag_Glas(V_Currency());
    EXPECT_TRUE(eval.GlasAustauschZuschlagErmitteln()) << c.what;
    EXPECT_EQ(eval.Output.GetKalkZuschlag_Glas(), Cur(c.zuschlag)) << c.what;
  }
  // The evaluator holds only a pointer to the local pe and outlives it, so the pointer is cleared
  // before the test ends.
  eval.Preisermittlung = nullptr;
  // Incomplete panes fail: no glass, no template glass, no thickness entry.
  const std::function<void()> broken[] = {
      [&] { Scheibe(nullptr, 6.0, g1, 6.0); },
      [&] { Scheibe(g2, 6.0, nullptr, 6.0); },
      [&] { Scheibe(g2, 8.0, g1, 6.0); },
  };
  for (const auto& make : broken) {
    input->Scheiben.RemoveAll();
    make();
    EXPECT_FALSE(eval.GlasAustauschZuschlagErmitteln());
  }
}

// Sandwich glasses: kid 10 with 6.0 and 6.004 (plain surcharges 30.00 and 40.00 per m2).
TEST_F(Surcharges, SandwichPanesCompareTheirThicknessesExactly) {
  auto sw = std::make_shared<V_GlasSandwich>();
  sw->SetKid(V_ID(10));
  // std::pair deduces the text as a pointer and not as an array, which gives both elements one
  // type, as a loop over a braced list requires.
  for (const auto& [dicke, preis] : {std::pair{6.0, L"30.00"}, std::pair{6.004, L"40.00"}}) {
    auto* d = sw->GetDickeListe().AddTail(new V_GlasDicke_Sandwich(dicke));
    d->GetZuschlagWert() = Wert(preis);
  }
  const auto plain = GlasMit<V_GlasEinfachGlas>(1, {{6.0, L"10.00"}});
  struct Case {
    const char* what;
    double dicke;
    int sandwichArt;
    const wchar_t* zuschlag;
  };
  // The plain pane test skips 6.004 against 6.0; here the same difference is charged at 40.00.
  // Kind 1 charges an equal pane as well, and kind 2 takes off the template's pane: 40.00 - 30.00
  // = 10.00.
  const Case cases[] = {
      {"6.004 against 6.0 differs", 6.004, 0, L"40.00"},
      {"equal thickness: skipped", 6.0, 0, L"0"},
      {"equal thickness, kind 1: charged", 6.0, 1, L"30.00"},
      {"kind 2 subtracts the template pane", 6.004, 2, L"10.00"},
  };
  for (const Case& c : cases) {
    input->Scheiben.RemoveAll();
    Scheibe(sw, c.dicke, sw, 6.0);
    Scheibe(plain, 6.0, plain, 6.0);  // passed over
    le->SetSandwichZuschlagArt(c.sandwichArt);
    eval.Output.SetKalkZuschlag_Glas(V_Currency());
    EXPECT_TRUE(eval.SandwichAustauschZuschlagErmitteln()) << c.what;
    EXPECT_EQ(eval.Output.GetKalkZuschlag_Glas(), Cur(c.zuschlag)) << c.what;
  }
  input->Scheiben.RemoveAll();
  Scheibe(sw, 8.0, sw, 6.0);
  EXPECT_FALSE(eval.SandwichAustauschZuschlagErmitteln());
}

TEST(SandwichArtikel, LengthsPiecesAndQuantityUnits) {
  // The unit is 2580 x 1000 mm; additions 20 to the first and 10 to the second dimension give the
  // first length 1010 and the second 2600. The article costs 10.00.
  struct Case {
    const char* what;
    int ausrichtung;
    bool aufteilen;
    double streifen;
    int anzahl;
    int einheit;
    bool keinPreis;
    double verschnitt;
    int stueck;
    const wchar_t* preis;
    bool meldung;
  };
  // Orientation 1 splits along 2600: by 1250 that is 2.08, rounded up to 3 strips, by 1300 exactly
  // 2. A strip width that gives no usable count falls back to the piece count and reports it.
  // Running metres: 2 x 1.010 x 10.00 = 20.20. Area: 2 x 2.626 x 10.00 = 52.52. Volume: 2 x 2.626
  // x 0.004 x 10.00 = 0.21008, kept as 0.2101.
  const Case cases[] = {
      {"pieces", 1, false, 0, 2, 0, false, 0, 2, L"20.00", false},
      {"split 2600 by 1250", 1, true, 1250, 0, 0, false, 0, 3, L"30.00", false},
      {"split 2600 by 1300", 1, true, 1300, 0, 0, false, 0, 2, L"20.00", false},
      {"split across 1010 (orientation 2)", 2, true, 1250, 0, 0, false, 0, 1, L"10.00", false},
      {"split with strip width 0: piece count, at least 1", 1, true, 0, 0, 0, false, 0, 1, L"10.00", true},
      {"split with a negative strip width", 1, true, -5, 4, 0, false, 0, 4, L"40.00", true},
      {"split into more strips than an int holds", 1, true, 1e-300, 3, 0, false, 0, 3, L"30.00", true},
      {"piece count 0", 1, false, 0, 0, 0, false, 0, 1, L"10.00", false},
      {"running metres", 1, false, 0, 2, 2, false, 0, 2, L"20.20", false},
      {"running metres, orientation 2", 2, false, 0, 2, 2, false, 0, 2, L"52.00", false},
      {"area", 1, false, 0, 2, 3, false, 0, 2, L"52.52", false},
      {"volume (4 mm)", 1, false, 0, 2, 4, false, 0, 2, L"0.2101", false},
      {"waste 10 %", 1, false, 0, 1, 0, false, 10, 1, L"11.00", false},
      {"no price", 1, false, 0, 2, 0, true, 0, 2, L"0", false},
  };
  for (const Case& c : cases) {
    V_GlasSandwichArtikel a;
    a.ArtikelKurzBez = L"A";
    a.Ausrichtung = c.ausrichtung;
    a.Aufteilen = c.aufteilen;
    a.Streifenbreite = c.streifen;
    a.Anzahl = c.anzahl;
    a.KeinPreis = c.keinPreis;
    a.Dicke = 4.0;
    // The additions change places with the dimensions: the second dimension with its 10 becomes
    // the first length (1010), the first with its 20 the second length (2600). The lengths are the
    // same for both orientations, which only select the one used for strips and running metres.
    a.ZugabeMass1 = 20.0;
    a.ZugabeMass2 = 10.0;
    V_EvaluationArtikel record(L"A");
    record.SetPreis(Cur(L"10.00"));
    record.Mengeneinheit = c.einheit;
    record.Verschnittsatz = c.verschnitt;
    V_Error error;
    SandwichArtikelBerechnen(a, record, 2580.0, 1000.0, error);
    EXPECT_EQ(record.Anzahl, c.stueck) << c.what;
    EXPECT_EQ(record.GetArtikelPreis(), Cur(c.preis)) << c.what;
    EXPECT_EQ(record.Laenge1, 1010.0) << c.what;
    EXPECT_EQ(record.Laenge2, 2600.0) << c.what;
    // The area is a product of decimal fractions and may differ in the last binary digits, so it
    // is compared with a tolerance; the lengths are whole numbers and compared exactly.
    EXPECT_DOUBLE_EQ(record.Flaeche, 2.626) << c.what;
    EXPECT_EQ(record.Aufteilen, c.aufteilen) << c.what;
    EXPECT_EQ(record.Ausrichtung, c.ausrichtung) << c.what;
    EXPECT_EQ(record.KeinPreis, c.keinPreis) << c.what;
    // A message does not stop the calculation: the rows that expect one also expect a piece count
    // and a price.
    EXPECT_EQ(!error.IsEmpty(), c.meldung) << c.what;
  }
}

// Adds an article server to the surcharge fixture, one per test, so a test may kill it without
// affecting the others.
class SandwichArticles : public Surcharges {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test asks a server that is
    // not ready.
    ASSERT_TRUE(m_server.Process().Ready());
    Surcharges::SetUp();
    input->Mass1 = 2580.0;
    input->Mass2 = 1000.0;
  }
  // A thickness entry of the given surcharge kind with articles of these keys: two pieces each,
  // the second split by 1250 across 2600 mm (three pieces).
  V_GlasDicke_Sandwich Dicke(std::initializer_list<const wchar_t*> keys, int art = 7) {
    V_GlasDicke_Sandwich d(6.0);
    d.GetZuschlagWert() = Wert(L"30.00", art);
    int i = 0;
    for (const wchar_t* key : keys) {
      auto* a = d.GetSandwichArtikelListe().AddTail(new V_GlasSandwichArtikel());
      a->ArtikelKurzBez = key;
      a->Anzahl = 2;
      // Only the article at position 1 is split, so the order of the keys decides the quantity:
      // FLOAT-4 costs 26.25 as the first key (2 pieces) and 39.375 as the second (3 pieces).
      a->Aufteilen = i++ == 1;
      a->Streifenbreite = 1250.0;
      a->ZugabeMass1 = 20.0;
    }
    return d;
  }
  ArticleServer m_server;
};

TEST_F(SandwichArticles, EachArticleFromTheServerOneFailing) {
  // FLOAT-6 18.75 with 7.5 % waste: 2 pieces 40.3125; FLOAT-4 12.50 with 5 % waste: 3 pieces 39.375;
  // FAIL is left out with its messages in Error.
  V_GlasDicke_Sandwich d = Dicke({L"FLOAT-6", L"FLOAT-4", L"FAIL"});
  // The server's record lines are counted before the call; three more afterwards mean one request
  // for each article, the failing one included.
  const std::size_t recorded = m_server.RecordLines().size();
  // The sum is added to and not set: 1.00 + 40.3125 + 39.375 = 80.6875.
  V_Currency summe = Cur(L"1.00");
  EXPECT_TRUE(eval.SandwichArtikelAuswerten(&d, summe, true));
  EXPECT_EQ(summe, Cur(L"80.6875"));
  EXPECT_EQ(m_server.RecordLines().size(), recorded + 3);
  // Fatal, because the lines below dereference both articles.
  ASSERT_EQ(eval.Output.GetArtikelAnzahl(), 2);
  EXPECT_EQ(eval.Output.GetArtikel(0)->GetKey(), L"FLOAT-6");
  EXPECT_EQ(eval.Output.GetArtikel(0)->GetArtikelPreis(), Cur(L"40.3125"));
  EXPECT_EQ(eval.Output.GetArtikel(1)->Anzahl, 3);
  EXPECT_EQ(eval.Output.GetArtikel(1)->GetArtikelPreis(), Cur(L"39.375"));
  EXPECT_FALSE(eval.Error.IsEmpty());

  // Not kept: the sum alone, nothing in the output.
  V_Currency ohne;
  // As the only key, FLOAT-4 is not split: 2 x 12.50 = 25.00, plus 5 % waste = 26.25. The count of
  // 2 below is still that of the first call.
  V_GlasDicke_Sandwich zwei = Dicke({L"FLOAT-4"});
  EXPECT_TRUE(eval.SandwichArtikelAuswerten(&zwei, ohne, false));
  EXPECT_EQ(ohne, Cur(L"26.25"));
  EXPECT_EQ(eval.Output.GetArtikelAnzahl(), 2);
  // No bill of materials and not kept: nothing asked; kept: priced and listed, not summed.
  V_GlasDicke_Sandwich einfach = Dicke({L"FLOAT-4"}, 2);
  const std::size_t before = m_server.RecordLines().size();
  V_Currency nichts;
  EXPECT_TRUE(eval.SandwichArtikelAuswerten(&einfach, nichts, false));
  EXPECT_EQ(m_server.RecordLines().size(), before);
  EXPECT_TRUE(eval.SandwichArtikelAuswerten(&einfach, nichts, true));
  EXPECT_EQ(nichts, V_Currency());
  EXPECT_EQ(eval.Output.GetArtikelAnzahl(), 3);
  EXPECT_FALSE(eval.SandwichArtikelAuswerten(nullptr, nichts, true));
}

TEST_F(SandwichArticles, SandwichPaneByItsBillOfMaterials) {
  auto sw = std::make_shared<V_GlasSandwich>();
  sw->SetKid(V_ID(10));
  // The glass keeps its entries as the general thickness type, and the article list belongs to the
  // sandwich type. The cast is valid because the element was created as that type in the same
  // statement.
  auto* d = static_cast<V_GlasDicke_Sandwich*>(sw->GetDickeListe().AddTail(new V_GlasDicke_Sandwich(6.0)));
  d->GetZuschlagWert() = Wert(L"0", 7);
  // The entry made by Dicke is a temporary that ends with this statement, so its article is copied
  // into the new one.
  d->GetSandwichArtikelListe().AddTail(new V_GlasSandwichArtikel(*Dicke({L"FLOAT-4"}).GetSandwichArtikelListe().GetElementByIdx(0)));
  auto other = std::make_shared<V_GlasSandwich>();
  other->SetKid(V_ID(11));
  other->GetDickeListe().AddTail(new V_GlasDicke_Sandwich(6.0))->GetZuschlagWert() = Wert(L"5.00");
  Scheibe(sw, 6.0, other, 6.0);
  le->SetSandwichZuschlagArt(2);
  kd->SetSandwich(true, true);
  EXPECT_TRUE(eval.SandwichAustauschZuschlagErmitteln());
  // 26.25 from the articles less the template's 5.00 per m2 on 1.0 m2; the articles kept.
  EXPECT_EQ(eval.Output.GetKalkZuschlag_Glas(), Cur(L"21.25"));
  EXPECT_EQ(eval.Output.GetArtikelAnzahl(), 1);
}

TEST_F(SandwichArticles, ServerSlowSilentOrDownLeavesTheArticlesOut) {
  {
    // The first lookup makes what stays for the process (the transfer service, a sanitizer's thread).
    V_EvaluateMaterial vorab{nullptr, kConnectionMarker};
    // A separate evaluator makes this first call, which keeps its messages and sums out of eval,
    // the one checked below.
    V_GlasDicke_Sandwich eins = Dicke({L"FLOAT-4"});
    V_Currency summe;
    EXPECT_TRUE(vorab.SandwichArtikelAuswerten(&eins, summe, false));
  }
  // Counted only after the first lookup, so the threads that stay for the whole process are in the
  // number already.
  const int threads = ThreadCount();
  // FLOAT-4 split into 3 pieces: 39.375; the slow and the silent article are left out.
  V_GlasDicke_Sandwich langsam = Dicke({L"SLOW", L"FLOAT-4", L"SILENT"});
  V_Currency summe;
  EXPECT_TRUE(eval.SandwichArtikelAuswerten(&langsam, summe, true));
  // A slow or silent article does not end the run: the one between them is still priced, as the
  // second key in 3 pieces. The method returns true, and only Error tells that articles were left
  // out.
  EXPECT_EQ(summe, Cur(L"39.375"));
  EXPECT_EQ(eval.Output.GetArtikelAnzahl(), 1);
  EXPECT_FALSE(eval.Error.IsEmpty());
  // A request that was given up must not leave a thread behind.
  EXPECT_EQ(ThreadCount(), threads);

  // Comes last, as no lookup in this test can succeed afterwards. A new evaluator starts with an
  // empty output and no messages, so both checks below speak for the dead server alone; even then
  // the method returns true.
  m_server.Process().Kill();
  V_EvaluateMaterial ohneServer{nullptr, kConnectionMarker};
  V_GlasDicke_Sandwich d = Dicke({L"FLOAT-4", L"FLOAT-6"});
  V_Currency leer;
  EXPECT_TRUE(ohneServer.SandwichArtikelAuswerten(&d, leer, true));
  EXPECT_EQ(leer, V_Currency());
  EXPECT_EQ(ohneServer.Output.GetArtikelAnzahl(), 0);
  EXPECT_FALSE(ohneServer.Error.IsEmpty());
  EXPECT_EQ(ThreadCount(), threads);
}

// Spacer 5 with colours 7 "WEISS" and 9 "GRAU", per edge length (6.0 m): width 16 colour 7 3.00
// (5 days), width 14 colour 7 2.00 (9 days). Template spacer 6, standard colour 8, per m2 (2.0 m2):
// width 16 colour 8 1.00. The template's cavities are 16 and 14.
std::shared_ptr<V_GlasAbstandshalter> Spacer(int kid, int preisbezug, std::initializer_list<int> farben,
                                             std::initializer_list<std::tuple<double, int, const wchar_t*, int>> preise) {
  auto a = std::make_shared<V_GlasAbstandshalter>(V_ID(kid));
  a->SetPreisbezug(preisbezug);
  for (int f : farben) {
    auto* farbe = a->GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
    farbe->SetKid(V_ID(f));
    // Only 7 and 9 have names of their own; any other id, such as the template's 8, becomes
    // "SCHWARZ".
    farbe->SetFarbText(f == 7 ? L"WEISS" : f == 9 ? L"GRAU" : L"SCHWARZ");
  }
  for (const auto& [breite, farbe, preis, tage] : preise) {
    // Prices of the same width share one entry only if they follow each other in the argument,
    // because just the last entry is looked at. For an empty list the index is -1, and the null
    // check below then starts the first entry.
    V_GlasSZRDicke* d = a->GetSZRDickeListe().GetElementByIdx(a->GetSZRDickeListe().GetCount() - 1);
    if (d == nullptr || d->GetDicke() != breite) {
      d = a->GetSZRDickeListe().AddTail(new V_GlasSZRDicke());
      d->SetDicke(breite);
    }
    V_GlasSZRPreise p = d->GetPreise();
    auto* z = p.FarbZuschlaege.AddTail(new V_GlasSZRZuschlagPreis());
    z->IDFarbe = V_ID(farbe);
    z->Lieferzeit = tage;
    z->Zuschlag = Wert(preis);
    // p is a local value, so the entry takes up the added price only when it is written back.
    d->SetPreise(p);
  }
  return a;
}

TEST_F(Surcharges, SpacerPerCavityAgainstTheTemplate) {
  const auto ah = Spacer(5, 3, {7, 9}, {{16.0, 7, L"3.00", 5}, {14.0, 7, L"2.00", 9}});
  const auto vah = Spacer(6, 1, {8}, {{16.0, 8, L"1.00", 0}});
  // The template has no colour chosen in the input and is priced by its standard colour. The
  // spacer under test gets one as well, since some cases use it as its own template.
  vah->SetIDAbstHalterFarbBasis(V_ID(8));
  ah->SetIDAbstHalterFarbBasis(V_ID(7));
  vorlage->GetSZR(1)->SetDicke(16.0);
  vorlage->GetSZR(2)->SetDicke(14.0);
  input->KantenMenge = 6.0;
  struct Case {
    const char* what;
    bool gleicherHalter;
    const wchar_t* farbe;
    std::vector<double> breiten;
    int art;
    bool auswerten;
    const wchar_t* zuschlag;
    int lieferzeit;
  };
  // Cavities 16 and 14 cost 6.0 x 3.00 + 6.0 x 2.00 = 30.00. The template has a price for width 16
  // only, 2.0 x 1.00 = 2.00, hence 28.00. Unlike an unpriced colour, an unknown one ends the
  // comparison at 0 with nothing taken off. The delivery time is the longest of the widths used,
  // even if they are not charged. In the last row the third width meets no template width and is
  // charged at 18.00.
  const Case cases[] = {
      {"equal in every cavity, kind 0: nothing even with the exchange evaluation", true, L"WEISS", {16, 14}, 0, true,
       L"0", 9},
      {"equal, kind 1: charged less itself", true, L"WEISS", {16, 14}, 1, true, L"0", 9},
      {"equal, kind 1: charged", true, L"WEISS", {16, 14}, 1, false, L"30.00", 9},
      {"one cavity wider than the template's", true, L"WEISS", {16, 16}, 0, false, L"18.00", 5},
      {"another spacer", false, L"WEISS", {16, 14}, 0, false, L"30.00", 9},
      {"another spacer less the template's", false, L"WEISS", {16, 14}, 0, true, L"28.00", 9},
      {"no price for the own colour: minus the template's", false, L"GRAU", {16, 14}, 0, true, L"-2.00", 0},
      {"a colour the spacer does not have", false, L"ROT", {16, 14}, 0, true, L"0", 0},
      {"a fourth cavity compares with width 0", true, L"WEISS", {16, 14, 16}, 0, false, L"18.00", 9},
  };
  for (const Case& c : cases) {
    Eingabe(c.farbe, L"PU");
    // Eingabe has just replaced the input, so the edge quantity and the widths have to be set on
    // the new one.
    input->KantenMenge = 6.0;
    input->SZRBreiten = c.breiten;
    kd->SetAbstandshalter(ah, c.gleicherHalter ? ah : vah);
    le->SetKomponentenZuschlagArt(c.art);
    le->SetAAuswertungAbstandshalter(c.auswerten);
    EXPECT_EQ(eval.AbstandshalterZuschlagErmitteln(), Cur(c.zuschlag)) << c.what;
    EXPECT_EQ(kd->GetLieferzeit(), c.lieferzeit) << c.what;
  }
  // Without colours or widths there is no spacer surcharge.
  Eingabe(L"WEISS", L"PU");
  // The spacer below has neither colours nor widths; the result is 0 although the evaluation
  // against the template is switched on.
  input->SZRBreiten = {16.0};
  kd->SetAbstandshalter(std::make_shared<V_GlasAbstandshalter>(V_ID(5)), vah);
  le->SetAAuswertungAbstandshalter(true);
  EXPECT_EQ(eval.AbstandshalterZuschlagErmitteln(), V_Currency());
}

TEST_F(Surcharges, GasByVolumeOrArea) {
  // Area 2.0 m2, cavities 16 and 14 mm: volume 60 (m2 x mm). Gas 1 per volume at 0.10; template gas
  // 2 per area at 1.00.
  auto gas = std::make_shared<V_GlasGasFuellung>(V_ID(1));
  // Unit 4 prices by volume; the two gases that leave the unit alone are priced by area.
  gas->SetPreisEinheit(4);
  gas->GetZuschlagWert() = Wert(L"0.10");
  auto vgas = std::make_shared<V_GlasGasFuellung>(V_ID(2));
  vgas->GetZuschlagWert() = Wert(L"1.00");
  auto flaechenGas = std::make_shared<V_GlasGasFuellung>(V_ID(3));
  flaechenGas->GetZuschlagWert() = Wert(L"1.50");
  vorlage->GetSZR(1)->SetDicke(16.0);
  // 12 instead of the input's 14 makes the volumes differ, 56 against 60. That is why the same gas
  // less itself leaves 6.00 - 5.60 = 0.40 and not 0.
  vorlage->GetSZR(2)->SetDicke(12.0);
  struct Case {
    const char* what;
    std::shared_ptr<V_GlasGasFuellung> gas, vorlageGas;
    int art;
    bool auswerten;
    const wchar_t* zuschlag;
  };
  // Each side uses its own unit: 60 x 0.10 = 6.00, less 2.0 x 1.00 = 4.00. The result may go below
  // zero when the template's gas costs more: 2.0 x 1.50 - 5.60 = -2.60.
  const Case cases[] = {
      {"per volume", gas, vgas, 0, false, L"6.00"},
      {"per volume less the template's per area", gas, vgas, 0, true, L"4.00"},
      {"template per volume (its widths 16 and 12): 3.00 less 5.60", flaechenGas, gas, 0, true, L"-2.60"},
      {"the template's gas, kind 0", gas, gas, 0, true, L"0"},
      {"the template's gas, kind 1, less itself", gas, gas, 1, true, L"0.40"},
      {"the template's gas, kind 1", gas, gas, 1, false, L"6.00"},
      {"no gas", nullptr, vgas, 1, false, L"0"},
  };
  for (const Case& c : cases) {
    input->SZRBreiten = {16.0, 14.0};
    kd->SetGasFuellung(c.gas, c.vorlageGas);
    le->SetKomponentenZuschlagArt(c.art);
    le->SetAAuswertungGasFuellung(c.auswerten);
    EXPECT_EQ(eval.GasFuellungZuschlagErmitteln(), Cur(c.zuschlag)) << c.what;
  }
}

std::shared_ptr<V_GlasSekundaerDichtung> Seal(int kid, int standard, std::initializer_list<std::tuple<int, const wchar_t*, const wchar_t*>> eintraege) {
  auto s = std::make_shared<V_GlasSekundaerDichtung>(V_ID(kid));
  s->SetIDStandardDichtungZuschlag(V_ID(standard));
  for (const auto& [ekid, key, preis] : eintraege) {
    auto* z = s->GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
    z->SetKid(V_ID(ekid));
    z->SetKeyDichtungsAusf(key);
    // A null price leaves the entry findable but without a surcharge, which differs from a seal
    // that lacks the entry.
    if (preis != nullptr) z->SetZuschlag(Wert(preis));
  }
  return s;
}

TEST_F(Surcharges, SealByEdgeLength) {
  // Seal 1: "PU" (entry 4) 1.50 per m, standard entry 4; seal 2: standard entry 11 "PS" 1.00 per m.
  // The edge-length quantity is 6.0 m.
  const auto sd = Seal(1, 4, {{4, L"PU", L"1.50"}, {5, L"HM", nullptr}});
  const auto vsd = Seal(2, 11, {{11, L"PS", L"1.00"}});
  // Its standard id 12 matches none of its entries, so the template has nothing to take off.
  const auto ohneStandard = Seal(3, 12, {{11, L"PS", L"1.00"}});
  // This quantity belongs to the evaluator, unlike the input's KantenMenge that the spacer uses,
  // so it outlasts the new inputs made in the loop.
  eval.KantenMenge = 6.0;
  struct Case {
    const char* what;
    const wchar_t* dichtung;
    std::shared_ptr<V_GlasSekundaerDichtung> vorlageDichtung;
    int art;
    bool auswerten;
    const wchar_t* zuschlag;
  };
  // 6.0 x 1.50 = 9.00, less the template's 6.0 x 1.00 = 3.00. "HM" is found but has no price, so
  // only the template's part remains, -6.00; "XX" is not found, and then nothing is taken off
  // either.
  const Case cases[] = {
      {"another seal", L"PU", vsd, 0, false, L"9.00"},
      {"another seal less the template's standard entry", L"PU", vsd, 0, true, L"3.00"},
      {"the template has no standard entry", L"PU", ohneStandard, 0, true, L"9.00"},
      {"the template's seal and entry, kind 0", L"PU", sd, 0, true, L"0"},
      {"the template's seal and entry, kind 1", L"PU", sd, 1, false, L"9.00"},
      {"an entry without a surcharge", L"HM", vsd, 0, true, L"-6.00"},
      {"an execution the seal does not have", L"XX", vsd, 1, true, L"0"},
  };
  for (const Case& c : cases) {
    Eingabe(L"WEISS", c.dichtung);
    kd->SetSekundaerDichtung(sd, c.vorlageDichtung);
    le->SetKomponentenZuschlagArt(c.art);
    le->SetAAuswertungSekundaerDichtung(c.auswerten);
    EXPECT_EQ(eval.SekundaerDichtungZuschlagErmitteln(), Cur(c.zuschlag)) << c.what;
  }
}

TEST_F(Surcharges, PressureEqualisationPerCavity) {
  auto ah = std::make_shared<V_GlasAbstandshalter>(V_ID(5));
  for (const auto& [breite, preis] : {std::pair{16.0, 125000}, std::pair{14.0, 0}}) {
    auto* d = ah->GetSZRDickeListe().AddTail(new V_GlasSZRDicke());
    d->SetDicke(breite);
    V_GlasSZRPreise p;
    // The units are ten-thousandths, so 125000 is 12.50.
    p.Druckausgleich = V_Currency::FromUnits(preis);
    d->SetPreise(p);
  }
  struct Case {
    const char* what;
    bool flag, erlaubt;
    const wchar_t* zuschlag;
  };
  // Charged once per cavity and not once per width: 16 occurs twice, 2 x 12.50 = 25.00. Width 14
  // has a price of 0 and 20 has no entry, and neither adds anything nor stops the sum. Both the
  // request in the input and the permission of the spacer are needed.
  const Case cases[] = {
      {"16, 14 and a width without entry, 16 again", true, true, L"25.00"},
      {"not asked for", false, true, L"0"},
      {"not allowed by the spacer", true, false, L"0"},
  };
  for (const Case& c : cases) {
    input->SZRBreiten = {16.0, 14.0, 20.0, 16.0};
    input->Druckausgleich = c.flag;
    ah->SetDruckausgleichAktiv(c.erlaubt);
    kd->SetAbstandshalter(ah, nullptr);
    EXPECT_EQ(eval.DruckAusgleichZuschlagErmitteln(), Cur(c.zuschlag)) << c.what;
  }
}

TEST_F(Surcharges, StepsTheLastDeciding) {
  auto verbund = std::make_shared<V_GlasGlasStufenVerbund>();
  auto rand = std::make_shared<V_GlasRandeinfaerbungen>();
  rand->GetZuschlagWert() = Wert(L"2.00");
  rand->SetLieferzeit(4);
  auto kanten = std::make_shared<V_GlasKantenbearbeitungen>();
  kanten->GetZuschlagWert() = Wert(L"3.00");
  kanten->SetLieferzeit(2);
  auto sz = std::make_shared<V_GlasStufenZuschlag>();
  sz->GetZuschlagWert() = Wert(L"10.00");
  sz->SetLieferzeit(7);
  kd->SetStufenKomponenten(verbund, rand, kanten);
  input->StufenGlas = true;
  // Every quantity differs between the two steps and, within a step, between first and second, so
  // an amount identifies the quantity it came from.
  for (const auto& [m1, m2, r1, r2, k] : {std::tuple{1.0, 2.0, 3.0, 4.0, 5.0}, std::tuple{0.5, 0.25, 1.5, 2.5, 1.0}}) {
    auto st = std::make_unique<V_EvaluationStufe>();
    st->StufenglasMenge1 = m1;
    st->StufenglasMenge2 = m2;
    st->RandeinfaerbMenge1 = r1;
    st->RandeinfaerbMenge2 = r2;
    st->KantenbearbMenge = k;
    st->StufenZuschlag = sz;
    input->Stufen.AddTail(std::move(st));
  }
  struct Case {
    const char* what;
    int verbundModus, randModus;
    const wchar_t *stufenGlas, *randEinfaerb, *kantenBearb;
  };
  // Second step in mode 2: 0.5 x 10.00 = 5.00 and 1.5 x 2.00 = 3.00. In mode 1: 0.25 x 10.00 =
  // 2.50 and 2.5 x 2.00 = 5.00. The edge work has one quantity and no mode, so it stays at 1.0 x
  // 3.00.
  const Case cases[] = {
      {"mode 2: the first quantities of the second step", 2, 2, L"5.00", L"3.00", L"3.00"},
      {"mode 1: the second quantities", 1, 1, L"2.50", L"5.00", L"3.00"},
      {"another mode: quantity 0", 3, 0, L"0", L"0", L"3.00"},
  };
  for (const Case& c : cases) {
    verbund->SetMengenModus(c.verbundModus);
    rand->SetMengenModus(c.randModus);
    // The 99 would show in the results if the amounts were added to and not replaced.
    V_Currency a = Cur(L"99"), b = Cur(L"99"), k = Cur(L"99");
    EXPECT_TRUE(eval.StufenZuschlaegeErmitteln(a, b, k)) << c.what;
    EXPECT_EQ(a, Cur(c.stufenGlas)) << c.what;
    EXPECT_EQ(b, Cur(c.randEinfaerb)) << c.what;
    EXPECT_EQ(k, Cur(c.kantenBearb)) << c.what;
    // The longest of the three delivery times 4, 2 and 7.
    EXPECT_EQ(kd->GetLieferzeit(), 7) << c.what;
  }
  // Without the stepped-glass flag nothing is touched; a step without a surcharge leaves its amount.
  input->StufenGlas = false;
  V_Currency a = Cur(L"99"), b = Cur(L"99"), k = Cur(L"99");
  EXPECT_TRUE(eval.StufenZuschlaegeErmitteln(a, b, k));
  EXPECT_EQ(a, Cur(L"99"));
  input->StufenGlas = true;
  kd->SetStufenKomponenten(verbund, nullptr, nullptr);
  // The second step now has no surcharge, so the amount of the first one stands: 1.0 x 10.00 =
  // 10.00. With no edge colouring set, b keeps the 99 it came with.
  input->Stufen.GetElementByIdx(1)->StufenZuschlag = nullptr;
  verbund->SetMengenModus(2);
  EXPECT_TRUE(eval.StufenZuschlaegeErmitteln(a, b, k));
  EXPECT_EQ(a, Cur(L"10.00"));
  EXPECT_EQ(b, Cur(L"99"));
}

}  // namespace
