// The product model the controllers compute with: every list look-up (hit, miss answering null, exact
// thicknesses), the glass-kind tests in the order the controllers ask them, the values a product
// answers beside its columns, and deep copies of products, glasses and components, independent both
// ways.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "KomponentenTestSupport.h"
#include "fnd/VId.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProdukt.h"

namespace {

// Builds glasses, spacers and products in memory and checks what the model answers about them.
// MakeVerbundGlas supplies the laminated glass for the look-up, pure-thickness and copy tests,
// which depend on the order and the duplicates of its thickness list. Look-ups are judged by the
// address of the element found, copies by comparing values after a change. The deep-copy tests
// pass a filled object and a table of changes to ExpectIndependentBothWays, which works on fresh
// copies for each table row and leaves the filled object untouched as the reference.
V_GlasVerbundGlas MakeVerbundGlas() {
  V_GlasVerbundGlas glas;
  glas.SetKid(V_ID(7));
  auto* vier = glas.GetDickeListe().AddTail(new V_GlasDicke(4.0));
  vier->SetBestellcode(L"F4");
  // The two layers added below sum to 8.0 while the entry itself is 8.76. That gap lets the
  // pure-thickness test tell the layers' sum from the nominal thickness.
  auto* vsg = new V_GlasDicke_Verbund(8.76);
  vsg->SetBestellcode(L"VSG");
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(1), V_ID(7), 4.0));
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(2), V_ID(7), 4.0, V_ID(9)));
  glas.GetDickeListe().AddTail(vsg);
  glas.GetDickeListe().AddTail(new V_GlasDicke_Verbund(10.0));  // no layers
  // A second entry of 4.0 at the end of the list makes the look-up ambiguous on purpose: a search
  // by thickness has to stop at index 0 and never reach this one.
  glas.GetDickeListe().AddTail(new V_GlasDicke(4.0))->SetBestellcode(L"second 4");
  return glas;
}

}  // namespace

TEST(ProduktModell, ListLookUps) {
  const V_GlasVerbundGlas glas = MakeVerbundGlas();
  const V_GlasDickeListe& dicken = glas.GetDickeListe();
  // The cast is unchecked and relies on MakeVerbundGlas putting the laminated entry at index 1.
  // Reordering the entries there would make this undefined behaviour, not a failed expectation.
  const auto* vsg = static_cast<const V_GlasDicke_Verbund*>(dicken.GetElementByIdx(1));
  const V_GlasVerbundElementListe& layers = vsg->GetVerbundElementListe();

  V_GlasAbstandshalter bar = komponenten_test::MakeAbstandshalter();
  komponenten_test::FillContent(bar);
  // Index 2 has to be the 14.0 entry that FillContent creates; the exact-hit case for the cavity
  // width confirms this, and the colour-price cases read from the same entry.
  const V_GlasSZRDicke* vierzehn = bar.GetSZRDickeListe().GetElementByIdx(2);
  V_GlasGlasStufenVerbund stufen;
  stufen.GetStufenZuschlagListe().AddTail(new V_GlasStufenZuschlag())->SetStufenform(4);
  stufen.GetStufenZuschlagListe().AddTail(new V_GlasStufenZuschlag())->SetStufenform(4);

  // NaN is unequal to every number, itself included, so an exact comparison can never find it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    // Untyped pointers let one table hold results of different element types. They compare
    // identity, not content, which is what distinguishes the first of two equal entries from the
    // second. A derived pointer matches the base pointer of a look-up only while both have the
    // same address.
    const void* found;
    const void* expected;
  };
  // std::nextafter gives the neighbouring double, the smallest possible step away from 8.76 or
  // 4.0. A look-up with any tolerance would still hit there, so these rows pin down plain
  // equality.
  const Case cases[] = {
      {"thickness: hit", dicken.GetElementByDicke(8.76), vsg},
      {"thickness: the first of two equal", dicken.GetElementByDicke(4.0), dicken.GetElementByIdx(0)},
      {"thickness: exact, a hair above misses", dicken.GetElementByDicke(std::nextafter(8.76, 9.0)), nullptr},
      {"thickness: exact, a hair below misses", dicken.GetElementByDicke(std::nextafter(4.0, 0.0)), nullptr},
      {"thickness: miss", dicken.GetElementByDicke(6.0), nullptr},
      {"thickness: NaN", dicken.GetElementByDicke(nan), nullptr},
      {"layer by kid: hit", layers.GetElementByKid(V_ID(2)), layers.GetElementByIdx(1)},
      {"layer by kid: miss", layers.GetElementByKid(V_ID(3)), nullptr},
      {"layer by kid: invalid kid", layers.GetElementByKid(V_ID()), nullptr},
      {"layer by index: out of range", layers.GetElementByIdx(2), nullptr},
      {"cavity width: exact hit", bar.GetSZRDickeListe().GetElementByDicke(14.0), vierzehn},
      {"cavity width: miss", bar.GetSZRDickeListe().GetElementByDicke(15.0), nullptr},
      {"colour price: hit", vierzehn->GetSZRFarbPreisListe().GetElementByKid(V_ID(301)),
       vierzehn->GetSZRFarbPreisListe().GetElementByIdx(0)},
      {"colour price: miss", vierzehn->GetSZRFarbPreisListe().GetElementByKid(V_ID(302)), nullptr},
      {"colour: hit", bar.GetSZRFarbeListe().GetElementByKid(V_ID(302)), bar.GetSZRFarbeListe().GetElementByIdx(1)},
      {"colour: miss", bar.GetSZRFarbeListe().GetElementByKid(V_ID(303)), nullptr},
      {"step form: the first of two", stufen.GetStufenZuschlagListe().GetElementByStufenform(4),
       stufen.GetStufenZuschlagListe().GetElementByIdx(0)},
      {"step form: miss", stufen.GetStufenZuschlagListe().GetElementByStufenform(1), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.found, c.expected);
  }
}

TEST(ProduktModell, PureGlassThickness) {
  const V_GlasVerbundGlas glas = MakeVerbundGlas();
  struct Case {
    double dicke;
    double pure;
  };
  const Case cases[] = {
      {8.76, 8.0},   // the layers' sum
      {4.0, 4.0},    // a plain thickness
      {10.0, 10.0},  // a laminated thickness without layers
      {6.0, 6.0},    // not on the list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dicke);
    // For 8.76 the layers give 4.0 + 4.0 = 8.0; in the other rows the argument itself comes back.
    // A caller therefore cannot tell from the result whether the thickness is on the list.
    // Comparing doubles exactly is fine here because these sums have no rounding error.
    EXPECT_EQ(glas.GetDickeListe().GetPureGlasDicke(c.dicke), c.pure);
  }
}

TEST(ProduktModell, RemoveLayerByKid) {
  V_GlasVerbundElementListe layers;
  layers.AddTail(new V_GlasVerbundElement(V_ID(1), V_ID(7), 4.0));
  layers.AddTail(new V_GlasVerbundElement(V_ID(2), V_ID(7), 3.0));
  // Shares its kid with the entry before but differs in thickness, so the survivor of the first
  // removal can be recognised: 5.0 remains and 3.0 is gone.
  layers.AddTail(new V_GlasVerbundElement(V_ID(2), V_ID(8), 5.0));
  EXPECT_FALSE(layers.RemoveElementByKid(V_ID(9)));
  EXPECT_EQ(layers.GetCount(), 3);
  EXPECT_TRUE(layers.RemoveElementByKid(V_ID(2)));  // the first of that kid
  // Stops the test on a wrong count, since the next line dereferences the element at index 1
  // without a null check.
  ASSERT_EQ(layers.GetCount(), 2);
  EXPECT_EQ(layers.GetElementByIdx(1)->GetDicke(), 5.0);
  EXPECT_TRUE(layers.RemoveElementByKid(V_ID(2)));
  EXPECT_TRUE(layers.RemoveElementByKid(V_ID(1)));
  EXPECT_TRUE(layers.IsEmpty());
}

// The controllers classify a glass by the first kind test that answers true, asked in this order;
// exclusive tests give every class its own glass-kind code.
TEST(ProduktModell, GlassKindTestsInTheControllersOrder) {
  using KindTest = bool (V_GlasGlas::*)() const;
  struct Asked {
    KindTest test;
    int code;
  };
  // The laminated test, code 5, is asked before the two ornament tests, so the codes do not rise
  // with the order of asking. The order would matter as soon as two tests answered true for the
  // same glass.
  const Asked order[] = {
      {&V_GlasGlas::IsEinfachGlas, 1},  {&V_GlasGlas::IsEinfachESGlas, 2},  {&V_GlasGlas::IsVerbundGlas, 5},
      {&V_GlasGlas::IsOrnamentGlas, 3}, {&V_GlasGlas::IsOrnamentESGlas, 4}, {&V_GlasGlas::IsOrnamentVerbundGlas, 6},
      {&V_GlasGlas::IsSandwich, 7},
  };
  struct Case {
    std::unique_ptr<V_GlasGlas> glas;
    int code;
  };
  Case cases[7] = {
      {std::make_unique<V_GlasEinfachGlas>(), 1},  {std::make_unique<V_GlasEinfachESGlas>(), 2},
      {std::make_unique<V_GlasOrnamentGlas>(), 3}, {std::make_unique<V_GlasOrnamentESGlas>(), 4},
      {std::make_unique<V_GlasVerbundGlas>(), 5},  {std::make_unique<V_GlasOrnamentVerbundGlas>(), 6},
      {std::make_unique<V_GlasSandwich>(), 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.glas->ClassName().ToUtf8());
    int first = 0;
    int answered = 0;
    // The loop goes on after the first hit on purpose. Stopping there would give the right code
    // but hide a second test that also answers true, which the count of answers catches.
    for (const auto& asked : order) {
      // The member pointer is applied to the object behind the base-class pointer, so a virtual
      // test resolves to the override of the concrete glass class.
      if (((*c.glas).*asked.test)()) {
        if (first == 0) first = asked.code;
        ++answered;
      }
    }
    EXPECT_EQ(first, c.code);
    EXPECT_EQ(answered, 1);
  }
}

TEST(ProduktModell, ProductValuesBesideTheColumns) {
  V_GlasProduktVorlage produkt;
  EXPECT_FALSE(produkt.GetIDGasFuellung().IsValid());
  EXPECT_FALSE(produkt.HasKeinFolgeProdukt());  // nothing set
  EXPECT_FALSE(produkt.GetIDFolgeProdukt().IsValid());
  // Two different gases are set so that the product's answer shows which cavity it reads. Cavities
  // are counted from 1, not from 0.
  produkt.GetSZR(1)->SetIDGasFuellung(V_ID(61));
  produkt.GetSZR(2)->SetIDGasFuellung(V_ID(62));
  EXPECT_EQ(produkt.GetIDGasFuellung(), V_ID(61));  // cavity 1's

  // The marker for "no follow-up product" is an id of its own, distinct from an unset one:
  // validity alone does not show that a follow-up exists, so HasKeinFolgeProdukt has to be asked
  // as well.
  produkt.SetIDFolgeProdukt(V_GlasProdukt::GetKidKeinFolgeProdukt());
  EXPECT_TRUE(produkt.HasKeinFolgeProdukt());
  EXPECT_TRUE(produkt.GetIDFolgeProdukt().IsValid());  // a valid kid that names no row
  EXPECT_EQ(produkt.GetIDFolgeProdukt(), V_KidFactory::GetKidNeinEintrag());
  produkt.SetIDFolgeProdukt(V_ID(5));
  EXPECT_FALSE(produkt.HasKeinFolgeProdukt());

  V_GlasTechnischeWerte werte;
  // The value is written under one name and read under another; both accessors reach the same
  // stored number.
  werte.SetPSIWert(0.05);
  EXPECT_EQ(werte.GetDBTech_RL_Wert().ToDouble(), 0.05);
}

TEST(ProduktModell, CopyDataTakesBuildUpValuesAndPropertiesOnly) {
  V_SandwichProdukt quelle;
  quelle.SetKurzBez(L"QUELLE");
  // Values are spread over later positions, panes 2 and 4 and cavity 3, so a copy that handled
  // only the first pane or cavity would be noticed.
  quelle.GetScheibe(2)->SetIDGlas(V_ID(22));
  quelle.GetScheibe(4)->SetGedreht(true);
  quelle.GetSZR(3)->SetDicke(16.0);
  quelle.GetTechnischeWerte().SetDBTech_UG_Wert(1.1);
  quelle.GetEigenschaften().SetDBSchallschutz(1);
  // Set in the source so that the empty rule list expected of the target proves the rules stay
  // behind.
  quelle.GetProduktRegeln().Add(V_ID(3));

  V_GlasProduktVariante ziel;
  ziel.SetKurzBez(L"ZIEL");
  // Pane 1 has no glass in the source, so this id must vanish. CopyData replaces the target's
  // build-up as a whole and does not merge the two.
  ziel.GetScheibe(1)->SetIDGlas(V_ID(11));
  ziel.SetRandAustauschModus(1);
  ziel.CopyData(quelle);
  EXPECT_EQ(ziel.GetKurzBez(), L"ZIEL");
  EXPECT_EQ(ziel.GetRandAustauschModus(), 1);
  EXPECT_TRUE(ziel.GetProduktRegeln().IsEmpty());
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(ziel.GetScheibe(i)->Equals(*quelle.GetScheibe(i))) << i;
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(ziel.GetSZR(i)->Equals(*quelle.GetSZR(i))) << i;
  EXPECT_TRUE(ziel.GetTechnischeWerte().Equals(quelle.GetTechnischeWerte()));
  EXPECT_TRUE(ziel.GetEigenschaften().Equals(quelle.GetEigenschaften()));
  // Copying an object onto itself must not lose data, as would happen if the target were cleared
  // before the source was read.
  ziel.CopyData(ziel);
  EXPECT_EQ(ziel.GetScheibe(2)->GetIDGlas(), V_ID(22));
}

namespace {

// A copy made of a filled object, then each side changed in turn: the other must not follow.
template <class T>
struct CopyCase {
  const char* what;
  // Must alter something that the comparison below looks at, and must give the same result when
  // applied to two equal objects, because the helper runs it on a source and later on its copy.
  std::function<void(T&)> change;
  // Compares just the part under test, so a failure points at that part and not at the object as a
  // whole.
  std::function<bool(const T&, const T&)> same;
};

// T needs a copy constructor and a CreateCopy whose result can be cast to T. Both are used: the
// constructor makes a working source from the constant reference, CreateCopy makes the duplicate
// under test.
template <class T>
void ExpectIndependentBothWays(const T& filled, const std::vector<CopyCase<T>>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::unique_ptr<T> copy(static_cast<T*>(filled.CreateCopy()));
      // Checked before any change, since a copy that was already different would make the later
      // comparisons meaningless. A failure leaves this helper, skipping the remaining cases, but
      // not the calling test.
      ASSERT_TRUE(c.same(*copy, filled));
      T source(filled);
      std::unique_ptr<T> kept(static_cast<T*>(source.CreateCopy()));
      c.change(source);
      // Guards against an ineffective case: if the change did not show in the source, the
      // unchanged copy below would prove nothing.
      EXPECT_FALSE(c.same(source, filled)) << "the change must show";
      EXPECT_TRUE(c.same(*kept, filled)) << "the copy follows its source";
      // Applying the change to the earlier copy as well should bring both to the same state, which
      // shows that a copy can be edited just like its source.
      c.change(*copy);
      EXPECT_TRUE(c.same(source, *copy));
    }
    {
      // A fresh pair is needed because the first block has already changed its objects. Here the
      // copy is edited and the source must still equal the reference.
      T source(filled);
      std::unique_ptr<T> copy(static_cast<T*>(source.CreateCopy()));
      c.change(*copy);
      EXPECT_TRUE(c.same(source, filled)) << "the source follows its copy";
    }
  }
}

}  // namespace

TEST(ProduktModell, DeepCopiesOfProducts) {
  V_GlasProduktVorlage filled;
  filled.GetDruckTexte().SetAt(L"de", L"Text");
  filled.GetProduktRegeln().Add(V_ID(1));
  filled.GetMassgrenzen().SetMaxBreite(2000.0);
  filled.GetScheibe(1)->SetDicke(4.0);
  filled.GetSZR(1)->SetIDGasFuellung(V_ID(3));
  // Must not be empty, because the matching case clears these bytes and the clearing has to be
  // visible.
  filled.SetArchivDaten({1, 2});
  using P = V_GlasProduktVorlage;
  ExpectIndependentBothWays<P>(
      filled, {
                  {"print texts", [](P& p) { p.GetDruckTexte().SetAt(L"de", L"anders"); },
                   [](const P& a, const P& b) { return a.GetDruckTexte() == b.GetDruckTexte(); }},
                  {"rules", [](P& p) { p.GetProduktRegeln().Add(V_ID(2)); },
                   [](const P& a, const P& b) { return a.GetProduktRegeln() == b.GetProduktRegeln(); }},
                  {"size limits", [](P& p) { p.GetMassgrenzen().SetMaxBreite(1.0); },
                   [](const P& a, const P& b) { return a.GetMassgrenzen().Equals(b.GetMassgrenzen()); }},
                  {"pane", [](P& p) { p.GetScheibe(1)->SetDicke(6.0); },
                   [](const P& a, const P& b) { return a.GetScheibe(1)->Equals(*b.GetScheibe(1)); }},
                  {"gas of cavity 1", [](P& p) { p.GetSZR(1)->SetIDGasFuellung(V_ID(4)); },
                   [](const P& a, const P& b) { return a.GetIDGasFuellung() == b.GetIDGasFuellung(); }},
                  {"further data", [](P& p) { p.SetArchivDaten({}); },
                   [](const P& a, const P& b) { return a.GetArchivDaten() == b.GetArchivDaten(); }},
              });
}

TEST(ProduktModell, DeepCopiesOfGlassesAndComponents) {
  using G = V_GlasVerbundGlas;
  // Three of the cases compare whole thickness lists although they alter different depths: an
  // entry, its size limits and a layer inside a laminated entry. List equality therefore has to
  // descend to the innermost level, or the check that the change shows would fail.
  ExpectIndependentBothWays<G>(
      MakeVerbundGlas(),
      {
          {"thickness entry", [](G& g) { g.GetDickeListe().GetElementByDicke(4.0)->SetBestellcode(L"x"); },
           [](const G& a, const G& b) { return a.GetDickeListe() == b.GetDickeListe(); }},
          {"size limits of a thickness",
           [](G& g) { g.GetDickeListe().GetElementByDicke(4.0)->GetMassgrenzen().SetAktiv(true); },
           [](const G& a, const G& b) { return a.GetDickeListe() == b.GetDickeListe(); }},
          {"laminate layer",
           [](G& g) {
             // The unchecked cast is valid because the fixture's 8.76 entry is a laminated one.
             // Removing layer 1 leaves one of two layers, so a layer list shared between copy and
             // source would be exposed.
             static_cast<V_GlasDicke_Verbund*>(g.GetDickeListe().GetElementByDicke(8.76))
                 ->GetVerbundElementListe()
                 .RemoveElementByKid(V_ID(1));
           },
           [](const G& a, const G& b) { return a.GetDickeListe() == b.GetDickeListe(); }},
          {"display colour", [](G& g) { g.SetAnzeigeFarbe(V_RGBA_Value(1, 2, 3)); },
           [](const G& a, const G& b) { return a.GetAnzeigeFarbe() == b.GetAnzeigeFarbe(); }},
      });

  V_GlasAbstandshalter bar = komponenten_test::MakeAbstandshalter();
  komponenten_test::FillContent(bar);
  using A = V_GlasAbstandshalter;
  // Both cases rely on what the support code fills in: the first cavity width needs at least one
  // colour price to remove, and the pressure variant has to be allowed beforehand. Otherwise the
  // changes would have no effect and the helper would report it.
  ExpectIndependentBothWays<A>(
      bar,
      {
          {"colour price", [](A& a) { a.GetSZRDickeListe().GetElementByIdx(0)->GetSZRFarbPreisListe().RemoveAll(); },
           [](const A& x, const A& y) { return x.GetSZRDickeListe() == y.GetSZRDickeListe(); }},
          {"pressure variant", [](A& a) { a.SetDruckVarErlaubt(false); },
           [](const A& x, const A& y) { return x.IsDruckVarErlaubt() == y.IsDruckVarErlaubt(); }},
      });

  V_GlasLieferantenEinstellungen settings;
  // One entry is required, since the change below edits the element at index 0 without checking
  // that it exists.
  settings.GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(1, 2.0, 3.0, 4.0));
  using L = V_GlasLieferantenEinstellungen;
  // Equality is asked of the whole settings object, so its Equals has to include the surcharge
  // list for the changed form to be noticed.
  ExpectIndependentBothWays<L>(
      settings, {
                    {"model surcharge", [](L& l) { l.GetModellZuschlagListe().GetElementByIdx(0)->SetForm(9); },
                     [](const L& x, const L& y) { return x.Equals(y); }},
                });
}
