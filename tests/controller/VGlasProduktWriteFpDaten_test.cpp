// The construction data of "produkt" on stored master data, on both backends: the additions in order
// after the description, the glass colours of the stored product's panes (a transparent glass with
// three values), the weight and the size limits they add, the follow-up product's own limits, a
// missing glass or colour dropping "glasfarben"; the same for a request another controller prepared,
// by call mode; and the model surcharge item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProduktBeschreibungSupport.h"
#include "panecore/VGlasLieferantenEinstellungen.h"

namespace {

using namespace controller_test;
using Lines_ = std::vector<std::wstring>;

// kFp1 is single glazing weighing 40 and kFp3 triple glazing weighing 160. kFpOhneFarbe has a pane
// whose glass names no colour, which is what makes its colour lookup fail.
const V_ID kFp1(8971);
const V_ID kFp2(8972);  // panes: tinted 4 mm (its limits), transparent 6 mm
const V_ID kFp3(8973);
const V_ID kFpOhneFarbe(8974);

// The default setup of WriteFpDaten. A request that is not a construction call gets the
// description but none of the additions, and the answer is then false.
const auto kKonstruktion = [](V_GlasRequestProdukt& r) { r.SetKonstruktion(X_Bool(true)); };

// Runs each test on both backends. WriteFpDaten replaces the whole fixture state through Prepare,
// so one test may call it several times with different products or setups.
class Konstruktion : public ProduktBeschreibung {
 protected:
  // A setup passed here replaces kKonstruktion and does not add to it, so a test with its own
  // setup has to set the construction flag itself if it wants the additions.
  Written WriteFpDaten(const V_ID& kid, const Change& change = {}, const Setup& setup = kKonstruktion) {
    Prepare(kid, change, setup);
    Written out;
    // A fatal assertion inside Prepare leaves only Prepare, not its caller. Without this check the
    // next lines would run on a controller that may not be ready. The item is then null, so
    // callers look at the answer before they touch it.
    if (HasFatalFailure()) return out;
    out.item = std::make_unique<V_ExchangeItemClass>(L"produkt");
    out.answer = controller->WriteFpDaten(Lieferant(), out.item.get(), out.error);
    return out;
  }
};
BO_ON_BOTH_BACKENDS(Konstruktion);

// The lines are "key=value", where b, i and d mark a bool, an integer and a double and a string
// stands bare. A glass that is not transparent lists its colour parts, RAL value and sketch after
// the flag.
const Lines_ kFarbglas = {L"gfkey=GRUEN", L"gfbez=Gruen", L"gftransparent=b0", L"gfrot=i10", L"gfgruen=i120",
                          L"gfblau=i30",  L"gfral=6005",  L"gfskizze=S-FARB"};
// A transparent glass stops after the flag: no colour parts, RAL value or sketch follow.
const Lines_ kKlar = {L"gfkey=GRUEN", L"gfbez=Gruen", L"gftransparent=b1"};

TEST_P(Konstruktion, TheAdditionsFollowTheDescriptionInOrder) {
  Written w = WriteFpDaten(kFp2);
  ASSERT_TRUE(w.answer) << FirstError(w.error);
  EXPECT_TRUE(w.error.IsEmpty());
  const Lines_ keys = Keys(w.item.get());
  ASSERT_GE(keys.size(), 10u);
  // The last ten keys are the additions, so the description's two closing keys, permitted_by and
  // permitted_at, sit at size - 12 and size - 11. This pins the additions directly behind them.
  EXPECT_EQ(keys[keys.size() - 12], L"permitted_by");
  EXPECT_EQ(Lines_(keys.end() - 10, keys.end()),
            (Lines_{L"glasfarben", L"massgrenzen", L"fpdaten", L"pdgewicht", L"pdsortkennung", L"preisaufanfrage",
                    L"bmodus_glas", L"bmodus_glasleiste", L"bmodus_glasdichtung", L"bmodus_fuellung"}));
  // glasfarben and massgrenzen are containers and are compared on their own below, so eight of the
  // ten additions remain here as plain values. The weight is 10 * 4 + 10 * 6 = 100.
  const Lines_ lines = Lines(w.item.get());
  // Weights 10 per mm: 4 mm and 6 mm. The sort code of the change determination: the product's.
  EXPECT_EQ(Lines_(lines.end() - 8, lines.end()),
            (Lines_{L"fpdaten=b0", L"pdgewicht=d100", L"pdsortkennung=FP", L"preisaufanfrage=b1", L"bmodus_glas=b0",
                    L"bmodus_glasleiste=b1", L"bmodus_glasdichtung=b0", L"bmodus_fuellung=b0"}));
  // The entries follow the pane order: pane 1 is the tinted glass, pane 2 the transparent one.
  const V_ExchangeItemSequence* farben = w.Sequence(L"glasfarben");
  EXPECT_EQ(Keys(farben), (Lines_{L"glasfarbe", L"glasfarbe"}));
  EXPECT_EQ(Lines(Element(farben, 0)), kFarbglas);
  EXPECT_EQ(Lines(Element(farben, 1)), kKlar);
  // The tinted glass's 4 mm limits against the product's.
  EXPECT_EQ(Lines(w.Class(L"massgrenzen")),
            (Lines_{L"mgcheck=b1", L"maxflaeche=d5", L"minkonstmass_x=d400", L"maxkonstmass_x=d2000",
                    L"minkonstmass_y=d250", L"maxkonstmass_y=d2400", L"maxseitenv=d0.2", L"biskantenlaenge=d600",
                    L"maxseitenv_kante=d0.125"}));
}

TEST_P(Konstruktion, OneGlassColourPerPaneOfTheStoredProduct) {
  struct Case {
    const char* what;
    V_ID produkt;
    Change change;
    // One entry per pane, with repeats kept: the triple glazing lists the tinted glass twice, as
    // its first and third pane.
    std::vector<Lines_> farben;
    double gewicht;
  };
  const std::vector<Case> cases = {
      {"single glazing", kFp1, {}, {kFarbglas}, 40.0},
      {"triple glazing", kFp3, {}, {kFarbglas, kKlar, kFarbglas}, 160.0},
      // The working product's panes are not the ones coloured and weighed.
      {"a working product with other panes", kFp2,
       [](V_GlasProdukt& p) {
         // Pane 1 gets another glass and pane 2 grows from 6 to 8 mm. If the working product
         // counted, the weight would be 10 * (4 + 8) = 120; the expected 100 shows that the stored
         // panes are read.
         p.GetScheibe(1)->SetIDGlas(V_ID(8202));
         p.GetScheibe(2)->SetDicke(8.0);
       },
       {kFarbglas, kKlar}, 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Written w = WriteFpDaten(c.produkt, c.change);
    ASSERT_TRUE(w.answer) << FirstError(w.error);
    const V_ExchangeItemSequence* farben = w.Sequence(L"glasfarben");
    ASSERT_NE(farben, nullptr);
    // Fatal, because the loop below indexes the sequence by the expected count.
    ASSERT_EQ(farben->GetCount(), static_cast<int>(c.farben.size()));
    for (std::size_t i = 0; i < c.farben.size(); ++i) EXPECT_EQ(Lines(Element(farben, static_cast<int>(i))), c.farben[i]);
    EXPECT_DOUBLE_EQ(w.item->GetItemValue(L"pdgewicht")->GetDoubleValue(), c.gewicht);
    // The controller keeps the weight it wrote, so the getter is valid after WriteFpDaten and must
    // agree with the item.
    EXPECT_DOUBLE_EQ(controller->GetProduktGewicht(), c.gewicht);
  }
}

TEST_P(Konstruktion, AFollowUpProductBringsItsOwnLimits) {
  // Sets both flags, since this setup takes the place of the default one.
  const auto folge = [](V_GlasRequestProdukt& r) {
    r.SetKonstruktion(X_Bool(true));
    r.SetFolgeProdukt(true);
  };
  // Changes three limits on the working product and leaves the rest as stored. In the result the
  // area goes from 5 to 4 and the width range from 400-2000 to 500-1800, while the height range
  // stays 250-2400.
  const auto andereGrenzen = [](V_GlasProdukt& p) {
    V_GlasMassgrenzen& m = p.GetMassgrenzen();
    m.SetMinBreite(500.0);
    m.SetMaxBreite(1800.0);
    m.SetMaxFlaeche(4.0);
  };
  Written w = WriteFpDaten(kFp2, andereGrenzen, folge);
  ASSERT_TRUE(w.answer) << FirstError(w.error);
  EXPECT_EQ(w.item->GetItemValue(L"fpdaten")->GetBoolValue(), true);
  EXPECT_EQ(Lines(w.Class(L"massgrenzen")),
            (Lines_{L"mgcheck=b1", L"maxflaeche=d4", L"minkonstmass_x=d500", L"maxkonstmass_x=d1800",
                    L"minkonstmass_y=d250", L"maxkonstmass_y=d2400", L"maxseitenv=d0.2", L"biskantenlaenge=d600",
                    L"maxseitenv_kante=d0.125"}));
  // Without the follow-up flag the working product's limits do not count.
  Written stored = WriteFpDaten(kFp2, andereGrenzen);
  ASSERT_TRUE(stored.answer);
  // Index 2 is the minimum width, after mgcheck and maxflaeche. It is back at 400 although the
  // working product still says 500.
  EXPECT_EQ(Lines(stored.Class(L"massgrenzen"))[2], L"minkonstmass_x=d400");
}

TEST_P(Konstruktion, AMissingGlassOrColourDropsTheGlassColours) {
  struct Case {
    const char* what;
    V_ID produkt;
    Change change;
    Setup setup;
    // Empty means that WriteFpDaten answers false without reporting an error: a call that is not
    // for construction ends after the description, which is not a failure. Callers therefore
    // cannot take false alone as an error.
    std::wstring error;
  };
  const std::vector<Case> cases = {
      {"a pane's glass without colour", kFpOhneFarbe, {}, kKonstruktion, L"GLAS_ERR_GLASFARBE_NOT_FOUND()"},
      {"the fixture's glasses name no colour", kIso2, {}, kKonstruktion, L"GLAS_ERR_GLASFARBE_NOT_FOUND()"},
      {"not a construction call", kFp2, {}, [](V_GlasRequestProdukt& r) { r.SetAufrufModus(L"1"); }, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Written w = WriteFpDaten(c.produkt, c.change, c.setup);
    EXPECT_FALSE(w.answer);
    EXPECT_EQ(FirstError(w.error), c.error);
    // The colours come first among the additions, and a failure there also keeps the limits from
    // being written.
    EXPECT_EQ(w.Sequence(L"glasfarben"), nullptr);
    EXPECT_EQ(w.Class(L"massgrenzen"), nullptr);
    // The description stays.
    EXPECT_EQ(Keys(w.item.get()).back(), L"permitted_at");
  }
  // A stored pane whose glass is gone: the description already fails on it.
  const V_GlasProdukt* stored = supplier->GetGlasProdukt(kFp2, false);
  ASSERT_NE(stored, nullptr);
  // The change is made on a copy, because the supplier's own product is still used further down.
  std::unique_ptr<V_GlasProdukt> gone(stored->CreateCopy());
  gone->GetScheibe(2)->SetIDGlas(V_ID(8169));
  // A fresh controller, set up by hand: here the same altered product serves as both the stored
  // and the working one, so the missing glass is seen whichever of the two is read.
  controller = std::make_unique<V_GlasProduktDataControler>(supplier.get());
  controller->SetRequestProdukt(gone.get(), gone.get());
  controller->GetRequestProdukt()->SetKonstruktion(X_Bool(true));
  V_ExchangeItemClass item(L"produkt");
  V_Error error;
  EXPECT_FALSE(controller->WriteFpDaten(Lieferant(), &item, error));
  EXPECT_EQ(FirstError(error), L"GLAS_ERR_GLAS_NOT_FOUND()");
  // Calls the colour step directly, with its own item and error so that nothing from the call
  // above can show up here. Pane 1 still has its glass and only pane 2 fails, yet the item stays
  // empty: a partly filled glasfarben is never attached.
  V_ExchangeItemClass farben(L"produkt");
  V_Error farbError;
  EXPECT_FALSE(controller->WriteGlasFarben(&farben, farbError));
  EXPECT_EQ(FirstError(farbError), L"GLAS_ERR_GLAS_NOT_FOUND()");
  EXPECT_EQ(farben.GetCount(), 0);
  // Nothing without a supplier or request.
  EXPECT_FALSE(controller->WriteFpDaten(nullptr, &item, error));
  // Has a supplier but was never given a request, so the writers have no product to work on.
  V_GlasProduktDataControler bare(supplier.get());
  EXPECT_FALSE(bare.WriteFpDaten(Lieferant(), &item, error));
  EXPECT_FALSE(bare.WriteGlasFarben(&item, error));
  EXPECT_FALSE(bare.WriteMassgrenzen(&item, error));
  // Here the pane is valid and the second argument is null, which is refused as well.
  EXPECT_FALSE(bare.WriteGlasFarbe(stored->GetScheibe(1), nullptr, error));
}

TEST_P(Konstruktion, ForARequestPreparedElsewhereByCallMode) {
  const V_GlasProdukt* stored = supplier->GetGlasProdukt(kFp2, false);
  ASSERT_NE(stored, nullptr);
  std::unique_ptr<V_GlasProdukt> working(stored->CreateCopy());
  // The working copy is made to differ from the stored product in exactly the two values the cases
  // read back: stored gives preisaufanfrage b1 and bmodus_glas b0, working gives b0 and b1. The
  // output thus shows which product was used.
  working->SetPreisAufAnfrage(false);
  working->SetBModusGlas(true);
  struct Case {
    const char* what;
    const wchar_t* modus;
    const V_GlasProdukt* arbeit;
    V_ID farbe;
    bool schChanged;
    bool rvChanged;
    bool additions;
    // The first case expects rv_changed=b1 although it passes rvChanged as false; it is the case
    // that names a spacer colour. The third passes neither a colour nor a flag and gets b0.
    Lines_ flags;  // rv_changed, sch_changed, then preisaufanfrage and bmodus_glas when written
  };
  const std::vector<Case> cases = {
      {"mode 2 with a working product", L"2", working.get(), V_ID(2), false, false, true,
       {L"rv_changed=b1", L"sch_changed=b0", L"preisaufanfrage=b0", L"bmodus_glas=b1"}},
      {"mode 2 without one: the stored product's", L"2", nullptr, V_ID(), true, true, true,
       {L"rv_changed=b1", L"sch_changed=b1", L"preisaufanfrage=b1", L"bmodus_glas=b0"}},
      {"mode 3: the description alone", L"3", working.get(), V_ID(), false, false, false,
       {L"rv_changed=b0", L"sch_changed=b0"}},
      {"mode 1", L"1", nullptr, V_ID(), false, true, false, {L"rv_changed=b1", L"sch_changed=b0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new controller per case, with no SetRequestProdukt before the call: WriteFpDatenForRequest
    // sets up the request itself, which the checks on GetRequestProdukt below rely on.
    V_GlasProduktDataControler mapping(supplier.get());
    V_ExchangeItemClass item(L"produkt");
    V_Error error;
    // True is expected in modes 1 and 3 too, where no additions are written. This differs from
    // WriteFpDaten, which answers false when it stops after the description.
    ASSERT_TRUE(mapping.WriteFpDatenForRequest(stored, c.arbeit, c.modus, c.farbe, c.schChanged, c.rvChanged,
                                               Lieferant(), &item, error))
        << FirstError(error);
    EXPECT_EQ(mapping.GetLieferantKurzBez(), L"FIXGLAS");
    EXPECT_EQ(mapping.GetProduktKurzBez(), L"FP-2");
    EXPECT_EQ(mapping.GetRequestProdukt()->GetAufrufModus(), c.modus);
    const Lines_ keys = Keys(&item);
    EXPECT_EQ(keys.back(), c.additions ? L"bmodus_fuellung" : L"permitted_at");
    Lines_ flags = {std::wstring(L"rv_changed=") + ValueText(*item.GetItemValue(L"rv_changed")),
                    std::wstring(L"sch_changed=") + ValueText(*item.GetItemValue(L"sch_changed"))};
    if (c.additions) {
      flags.push_back(L"preisaufanfrage=" + ValueText(*item.GetItemValue(L"preisaufanfrage")));
      flags.push_back(L"bmodus_glas=" + ValueText(*item.GetItemValue(L"bmodus_glas")));
      EXPECT_EQ(item.GetItemSequence(L"glasfarben")->GetCount(), 2);
      // The weight is the stored panes' 100, with or without a working product.
      EXPECT_DOUBLE_EQ(item.GetItemValue(L"pdgewicht")->GetDoubleValue(), 100.0);
    }
    EXPECT_EQ(flags, c.flags);
    // The spacer colour given is the one described: colour 2 of the spacer is black.
    EXPECT_EQ(item.GetItemClass(L"randverbund")->GetItemValue(L"afkey")->GetStringValue(),
              c.farbe.IsValid() ? L"SCHWARZ" : L"SILBER");
  }
  V_GlasProduktDataControler mapping(supplier.get());
  V_ExchangeItemClass item(L"produkt");
  V_Error error;
  // The supplier and the stored product are both required; the working product may be null, as the
  // cases above show.
  EXPECT_FALSE(mapping.WriteFpDatenForRequest(stored, nullptr, L"2", V_ID(), false, false, nullptr, &item, error));
  EXPECT_FALSE(mapping.WriteFpDatenForRequest(nullptr, nullptr, L"2", V_ID(), false, false, Lieferant(), &item, error));
}

TEST(ModellZuschlag, FormAndRates) {
  struct Case {
    V_GlasModellZuschlag zuschlag;
    Lines_ lines;
  };
  // Form 0 writes zero for the three rates whatever the object holds, so 12.5 becomes d0. The test
  // is for zero and not for a positive form: -3 keeps its rates.
  const Case cases[] = {
      {V_GlasModellZuschlag(10, 12.5, 5.0, 7.25),
       {L"form=i10", L"zuschlagsatz_glas=d12.5", L"zuschlagsatz_sprossen=d5", L"zuschlagsatz_sandwich=d7.25"}},
      {V_GlasModellZuschlag(0, 12.5, 5.0, 7.25),
       {L"form=i0", L"zuschlagsatz_glas=d0", L"zuschlagsatz_sprossen=d0", L"zuschlagsatz_sandwich=d0"}},
      {V_GlasModellZuschlag(-3, 1.0, 2.0, 3.0),
       {L"form=i-3", L"zuschlagsatz_glas=d1", L"zuschlagsatz_sprossen=d2", L"zuschlagsatz_sandwich=d3"}},
  };
  // Writing a surcharge needs neither a supplier nor a request, so the controller gets a null
  // supplier.
  V_GlasProduktDataControler controller(nullptr);
  V_ExchangeItemSequence sequence(L"modellzuschlagliste");
  V_Error error;
  // The calls append to one sequence, so entry i belongs to case i.
  for (const Case& c : cases) EXPECT_TRUE(controller.WriteModellZuschlag(&sequence, &c.zuschlag, error));
  ASSERT_EQ(sequence.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sequence.GetAt(i)->GetName(), L"modellzuschlag");
    EXPECT_EQ(Lines(Element(&sequence, i)), cases[i].lines);
  }
  // A null sequence or surcharge gives false, adds no entry and leaves the error empty.
  EXPECT_FALSE(controller.WriteModellZuschlag(nullptr, &cases[0].zuschlag, error));
  EXPECT_FALSE(controller.WriteModellZuschlag(&sequence, nullptr, error));
  EXPECT_EQ(sequence.GetCount(), 3);
  EXPECT_TRUE(error.IsEmpty());
}

}  // namespace

namespace {

// Build types outside 1 to 4, as a stored row may hold them, and components that are all missing:
// answers and no crash (run in the sanitizer build too).
TEST_P(Konstruktion, UnusualBuildTypesAndMissingComponents) {
  struct Case {
    int aufbau;
    int layers;  // items of "scheibenaufbau"
    int farben;  // items of "glasfarben"
  };
  // Types below 1 count as one pane and types above 4 as four. The layers are the panes plus the
  // spaces between them: 1 pane gives 1, and 4 panes give 4 + 3 = 7.
  const Case cases[] = {{0, 1, 1}, {-1, 1, 1}, {5, 7, 4}, {100, 7, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aufbau);
    const V_GlasProdukt* stored = supplier->GetGlasProdukt(kFp3, false);
    ASSERT_NE(stored, nullptr);
    std::unique_ptr<V_GlasProdukt> odd(stored->CreateCopy());
    odd->SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(c.aufbau));
    // All four panes and three spaces are filled, because the source is triple glazing and types 5
    // and 100 read up to the fourth pane. An unnamed glass there would fail the lookup before the
    // count is tested.
    for (int n = 1; n <= 4; ++n) odd->GetScheibe(n)->SetIDGlas(V_ID(8201));
    for (int n = 1; n <= 3; ++n) odd->GetSZR(n)->SetIDGasFuellung(V_ID(9301));
    odd->SetIDAbstandshalter(V_ID(8401));
    controller = std::make_unique<V_GlasProduktDataControler>(supplier.get());
    controller->SetRequestProdukt(odd.get(), odd.get());
    controller->GetRequestProdukt()->SetKonstruktion(X_Bool(true));
    controller->GetRequestProdukt()->SetMaterialArt(2);
    V_ExchangeItemClass item(L"produkt");
    V_Error error;
    EXPECT_TRUE(controller->WriteFpDaten(Lieferant(), &item, error)) << FirstError(error);
    EXPECT_EQ(item.GetItemSequence(L"scheibenaufbau")->GetCount(), c.layers);
    EXPECT_EQ(item.GetItemSequence(L"glasfarben")->GetCount(), c.farben);
    EXPECT_NE(item.GetItemClass(L"randverbund"), nullptr);
  }
  // Every kid of the product naming nothing.
  const V_GlasProdukt* stored = supplier->GetGlasProdukt(kIso4, false);
  ASSERT_NE(stored, nullptr);
  std::unique_ptr<V_GlasProdukt> leer(stored->CreateCopy());
  // Invalid ids instead of unknown ones: a pane that names no glass gives the same error as one
  // whose glass is gone.
  for (int n = 1; n <= 4; ++n) leer->GetScheibe(n)->SetIDGlas(V_ID());
  for (int n = 1; n <= 3; ++n) leer->GetSZR(n)->SetIDGasFuellung(V_ID());
  leer->SetIDAbstandshalter(V_ID());
  leer->SetIDSekundaerDichtung(V_ID());
  leer->SetIDPreisgruppe(V_ID());
  leer->GetProduktRegeln().RemoveAll();
  controller = std::make_unique<V_GlasProduktDataControler>(supplier.get());
  controller->SetRequestProdukt(leer.get(), leer.get());
  V_ExchangeItemClass item(L"produkt");
  V_Error error;
  EXPECT_FALSE(controller->WriteFpDaten(Lieferant(), &item, error));
  EXPECT_EQ(FirstError(error), L"GLAS_ERR_GLAS_NOT_FOUND()");
  // The description stops at the first missing glass, and the keys written before it, up to
  // sch_changed, stay in the item. A false answer can therefore leave a partly filled item behind.
  EXPECT_EQ(Keys(&item).back(), L"sch_changed");
}

}  // namespace
