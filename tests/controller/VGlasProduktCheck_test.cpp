// The product check and completion: each changed-state bit against the stored product (or a variant's
// template), the component keys reaching the working product, the search for a stored product of the
// build-up (finding itself by kid, another one, one that fails its limits), a product made by class
// name, the edge colouring on the stepped pane for each step form, the rule checks, and the six
// steps of the check with and without special permission.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../service/ComponentBos3.h"
#include "ProduktCheckTestSupport.h"
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasLieferant.h"

namespace {

using namespace controller_test;
using R = V_GlasRequestProdukt;

// Fixture that stores pairs of interchangeable components before each test: two spacers, two seals
// and two glasses whose members differ only in name. A request that swaps one for its partner
// therefore changes that component and nothing else, for example ahA for ahB sets bit 1 but not
// the colour bit 128.
class ProduktCheck : public ProduktCheckServices {
 protected:
  void SetUp() override {
    ProduktCheckServices::SetUp();
    // A skip raised in the base SetUp only leaves that function, so it has to be asked for here;
    // without this line the stores below would still run in a skipped test.
    if (IsSkipped()) return;
    const V_ID ahBasis = StoreBase<V_GlasAbstandshalterBasis>(8, L"AHB");
    const V_ID sdBasis = StoreBase<V_GlasDichtungBasis>(8, L"DB");
    // The order matters: the first colour acts as the standard one. Doppel sets no colour, yet a
    // request with farben[0] counts as unchanged, while farben[1] sets bit 128.
    farben = {{StoreBase<V_GlasProfilFarbe>(3, L"FB_W"), L"w", L"W"},
              {StoreBase<V_GlasProfilFarbe>(3, L"FB_G"), L"g", L"G"}};
    // As with the colours, the first execution matches a product that names none, and the second
    // is the differing one that sets bit 256.
    ausf = {{StoreBase<V_GlasDichtungAusfBasis>(8, L"AB_S"), L"s", L"S"},
            {StoreBase<V_GlasDichtungAusfBasis>(8, L"AB_U"), L"u", L"U"}};
    ahA = StoreSpacer(L"AH_A", ahBasis, farben, {16.0});
    ahB = StoreSpacer(L"AH_B", ahBasis, farben, {16.0});
    sdA = StoreSeal(L"SD_A", sdBasis, ausf, {gasart});
    sdB = StoreSeal(L"SD_B", sdBasis, ausf, {gasart});
    // Both glasses have the wide limits in 4 mm and in 6 mm, so neither a changed glass nor a
    // changed thickness makes a size check fail by itself. Tests that need a failing glass store
    // their own.
    g4 = StoreGlas(L"G4", {{4.0, Weit()}, {6.0, Weit()}});
    g6 = StoreGlas(L"G6", {{4.0, Weit()}, {6.0, Weit()}});
  }
  // A double glazing of G4 4 mm with spacer A and seal A; the limits given. Its cavities have the
  // width given, else one no other product has, so that a search by build-up finds only what a test
  // means it to.
  V_GlasProduktVorlage Doppel(const wchar_t* name, const V_GlasMassgrenzen& grenzen = Weit(), int art = 2,
                              double szr = 0.0) {
    // Three panes are passed whatever the build type is. A double glazing does not keep the third:
    // the test of the component keys expects pane 3 of the working product to have no glass.
    V_GlasProduktVorlage p = Produkt(name, art, {Pane{g4, 4.0}, Pane{g4, 4.0}, Pane{g4, 4.0}}, grenzen);
    p.SetIDAbstandshalter(ahA);
    p.SetIDSekundaerDichtung(sdA);
    // Moves on with each call, even when szr is given. The first product without a width gets 30.5
    // in all three cavities and the next one 31.0, so two such products never match in a search by
    // build-up.
    breite += 0.5;
    for (int n = 1; n <= 3; ++n) p.GetSZR(n)->SetDicke(szr > 0.0 ? szr : breite);
    return p;
  }
  // Takes the product by value, so a test can keep changing its own template after storing it and
  // store it again, as the rule test does with and without a rule.
  V_ID Store(V_GlasProduktVorlage p) { return StoreProdukt(p); }

  V_ID ahA, ahB, sdA, sdB, g4, g6;
  // Starts at 30.0 again in each test, since GoogleTest makes a new fixture object for every one
  // of them.
  double breite = 30.0;
  std::vector<Farbe> farben;
  std::vector<Ausfuehrung> ausf;
};
BO_ON_BOTH_BACKENDS(ProduktCheck);

TEST_P(ProduktCheck, EachChangedComponentSetsItsBit) {
  const V_ID s = Store(Doppel(L"S"));
  // The single glazing keeps spacer A and seal A from Doppel. That lets its case below show that
  // the edge seal is ignored because of the build type and not because there is none.
  const V_ID einfach = Store(Doppel(L"E", Weit(), 1));
  // A product with stepped glass, and one whose compound is not stored.
  const auto teil = [&](int classNr, const wchar_t* name) {
    // The class number decides which kind of part is stored: 15 is used here for the edge work, 16
    // for the edge colouring and 17 for the step compound.
    return Insert(classNr, ComponentBo3(classNr, lieferant, name));
  };
  const V_ID sg2 = teil(17, L"SG2"), re2 = teil(16, L"RE2"), ka2 = teil(15, L"KA2");
  V_GlasProduktVorlage gestuft = Doppel(L"ST");
  gestuft.SetIDStufenVerbund(teil(17, L"SG"));
  gestuft.SetIDRandeinfaerbung(teil(16, L"RE"));
  gestuft.SetIDKantenbearbeitung(teil(15, L"KA"));
  const V_ID st = Store(gestuft);
  // Assigning a new Doppel drops the edge colouring and the edge work of ST as well, so the
  // missing compound is the only stepped-glass part of ST0.
  gestuft = Doppel(L"ST0");
  gestuft.SetIDStufenVerbund(V_ID(424260));
  const V_ID stOhne = Store(gestuft);
  // Wraps a change of the stepped glass with the two flags that gate it. The returned function
  // copies flag, changed and kids, because it is called long after these parameters are gone; what
  // kids itself refers to are locals of the test, which live until its end.
  const auto stufen = [](bool flag, bool changed, const std::function<void(R&)>& kids) {
    return [=](R& r) {
      r.SetHasStufenglas(flag);
      r.SetStufenglasChanged(changed);
      kids(r);
    };
  };
  struct Case {
    const char* what;
    V_ID produkt;
    std::function<void(R&)> request;
    // The whole state is compared and not a single bit, so a stray bit fails a case too. The
    // values are 1 for the spacer or pressure compensation, 2 for the seal, 4 and 8 for panes 1
    // and 2, 64 for the gas of cavity 1, 128 for the spacer colour and 256 for the execution and
    // the stepped-glass parts.
    int bits;
  };
  const Case cases[] = {
      {"nothing differs", s, [](R&) {}, 0},
      {"another spacer", s,
       [&](R& r) {
         // Without this flag a different spacer is not looked at: the case further down that sets
         // only the kid expects 0.
         r.SetRandverbundChanged(true);
         r.SetKidAbstandshalter(ahB);
       },
       1},
      {"pressure compensation", s,
       [&](R& r) {
         r.SetRandverbundChanged(true);
         r.SetDruckausgleich(true);
       },
       1},
      {"the edge seal only counts when it changed", s, [&](R& r) { r.SetKidAbstandshalter(ahB); }, 0},
      {"another spacer colour", s,
       [&](R& r) {
         r.SetRandverbundChanged(true);
         r.SetKidAbstandshalterFarbe(farben[1].kid);
       },
       128},
      {"the standard colour", s,
       [&](R& r) {
         r.SetRandverbundChanged(true);
         r.SetKidAbstandshalterFarbe(farben[0].kid);
       },
       0},
      {"another seal", s,
       [&](R& r) {
         r.SetRandverbundChanged(true);
         r.SetKidSekundaerDichtung(sdB);
       },
       2},
      {"another execution", s,
       [&](R& r) {
         r.SetRandverbundChanged(true);
         r.SetKidDichtungsAusfuehrung(ausf[1].kid);
       },
       256},
      {"pane 1's glass", s,
       [&](R& r) {
         r.SetScheibenaufbauChanged(true);
         r.GetScheibe(1)->SetIDGlas(g6);
       },
       4},
      {"pane 2 turned", s,
       [&](R& r) {
         r.SetScheibenaufbauChanged(true);
         r.GetScheibe(2)->SetGedreht(true);
       },
       8},
      {"a thickness alone is no component", s,
       [&](R& r) {
         r.SetScheibenaufbauChanged(true);
         r.GetScheibe(2)->SetDicke(6.0);
       },
       0},
      {"cavity 1's gas", s,
       [&](R& r) {
         r.SetScheibenaufbauChanged(true);
         r.GetSZR(1)->SetIDGasFuellung(kr);
       },
       64},
      {"pane 3 beyond the build type", s,
       [&](R& r) {
         r.SetScheibenaufbauChanged(true);
         r.GetScheibe(3)->SetIDGlas(g6);
       },
       0},
      {"single glazing: pane 1 and the gas only, no edge seal", einfach,
       [&](R& r) {
         // Four differences at once, of which only the glass of pane 1 is expected to count. The
         // result is 4, without 1 for the spacer, 8 for pane 2 or 64 for the gas.
         r.SetRandverbundChanged(true);
         r.SetScheibenaufbauChanged(true);
         r.SetKidAbstandshalter(ahB);
         r.GetScheibe(1)->SetIDGlas(g6);
         r.GetScheibe(2)->SetIDGlas(g6);
         r.GetSZR(1)->SetIDGasFuellung(kr);
       },
       4},
      // The three stepped-glass parts share the execution's bit.
      {"another step compound", st, stufen(true, true, [&](R& r) { r.SetKidGlasStufenVerbund(sg2); }), 256},
      {"another edge colouring", st, stufen(true, true, [&](R& r) { r.SetKidRandeinfaerbung(re2); }), 256},
      {"another edge work", st, stufen(true, true, [&](R& r) { r.SetKidKantenbearbeitung(ka2); }), 256},
      {"all three and another execution: the one bit", st,
       stufen(true, true,
              [&](R& r) {
                // Four differences meet in one bit. They have to be combined with a bitwise or:
                // adding 256 four times would give 1024 and spill into other bits.
                r.SetKidGlasStufenVerbund(sg2);
                r.SetKidRandeinfaerbung(re2);
                r.SetKidKantenbearbeitung(ka2);
                // The execution belongs to the edge seal, so it needs this flag of its own; the
                // stepped-glass flags set by stufen do not cover it.
                r.SetRandverbundChanged(true);
                r.SetKidDichtungsAusfuehrung(ausf[1].kid);
              }),
       256},
      {"the stepped glass counts only with the stepped-glass flag", st,
       stufen(false, true, [&](R& r) { r.SetKidGlasStufenVerbund(sg2); }), 0},
      {"the request's stepped glass counts only when it changed", st,
       stufen(true, false, [&](R& r) { r.SetKidRandeinfaerbung(re2); }), 0},
      {"a stored compound that is not found counts nothing", stOhne,
       stufen(true, true, [&](R& r) { r.SetKidGlasStufenVerbund(sg2); }), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The request is set up anew for each case, as c.request changes it and the check writes its
    // result into it.
    R* r = Anfrage(c.produkt, 1000.0, 1000.0);
    c.request(*r);
    const V_ID arbeitVorher = Arbeit()->GetIDAbstandshalter();
    V_Error error;
    // True means that the comparison could be made, not that nothing differs; the differences are
    // only in the changed state. False is expected further down, where a component of the stored
    // product cannot be found.
    EXPECT_TRUE(controller->CheckFolgeKomponenten(error));
    EXPECT_EQ(r->GetFolgeProduktChangedState(), c.bits);
    EXPECT_TRUE(error.IsEmpty());
    // The comparison works on a copy: the working product is untouched.
    EXPECT_EQ(Arbeit()->GetIDAbstandshalter(), arbeitVorher);
  }
  // The stepped-glass parts share the execution's bit.
  R* r = Anfrage(s, 1000.0, 1000.0);
  // With only the shared bit set, all three getters answer true. A caller can learn from them that
  // something in this group changed, but not which part.
  r->SetFolgeProduktChangedState(256);
  EXPECT_TRUE(r->GetFolgeProduktChangedState_GlasStufenVerbund());
  EXPECT_TRUE(r->GetFolgeProduktChangedState_Randeinfaerbung());
  EXPECT_TRUE(r->GetFolgeProduktChangedState_Kantenbearbeitung());

  // A stored product whose spacer or seal is missing: the key with an empty parameter.
  V_GlasProduktVorlage ohne = Doppel(L"O");
  ohne.SetIDAbstandshalter(V_ID(424242));
  Anfrage(Store(ohne), 1000.0, 1000.0);
  V_Error error;
  EXPECT_FALSE(controller->CheckFolgeKomponenten(error));
  // Has to stop the test on failure, because the next line reads entry 0.
  ASSERT_EQ(error.GetCount(), 1u);
  EXPECT_EQ(std::wstring(error.GetEntry(0).Display().view()), L"GLAS_ERR_ABSTHALTER_NOT_FOUND()");
  ohne = Doppel(L"O2");
  ohne.SetIDSekundaerDichtung(V_ID(424243));
  Anfrage(Store(ohne), 1000.0, 1000.0);
  // A new error object is needed: the first one still holds the spacer message, which would stay
  // entry 0.
  V_Error error2;
  EXPECT_FALSE(controller->CheckFolgeKomponenten(error2));
  EXPECT_EQ(std::wstring(error2.GetEntry(0).Display().view()), L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND()");
}

// The check compares on a copy of the service product, but the multiple-edge-seal data it takes over
// set the request's own edge-seal-changed flag; without such data the flag stays as it was.
TEST_P(ProduktCheck, TheCheckOnACopySetsTheRequestsEdgeSealChangedFlag) {
  const V_ID s = Store(Doppel(L"S"));
  struct Case {
    const char* what;
    bool vorhanden;
    bool vorher;  // the request's flag before the check
    V_ID spacer;
    bool nachher;
    int bits;
  };
  // The first two rows start with the flag opposite to the expected value, so the check must
  // really write it. The last two carry spacer B in data marked as not present; neither the flag
  // nor the changed state may react to it, whichever value the flag starts with.
  const Case cases[] = {
      {"the stored edge seal: the flag cleared", true, true, ahA, false, 0},
      {"another spacer: the flag set", true, false, ahB, true, 1},
      {"no multiple-edge-seal data: the flag stays set", false, true, ahB, true, 0},
      {"no multiple-edge-seal data: the flag stays clear", false, false, ahB, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    R* r = Anfrage(s, 1000.0, 1000.0);
    r->SetRandverbundChanged(c.vorher);
    V_GlasMultiRandverbund& m = r->GetMultiRandverbund();
    m.SetVorhanden(c.vorhanden);
    m.SetKidAbstandshalter(c.spacer);
    // Colour, seal and execution are those of the stored product in each row, which leaves the
    // spacer as the only possible difference.
    m.SetKidAbstandshalterFarbe(farben[0].kid);
    m.SetKidSekundaerDichtung(sdA);
    m.SetKidDichtungsAusfuehrung(ausf[0].kid);
    V_Error error;
    EXPECT_TRUE(controller->CheckFolgeKomponenten(error));
    EXPECT_EQ(r->IsRandverbundChanged(), c.nachher);
    EXPECT_EQ(r->GetFolgeProduktChangedState(), c.bits);
    // The service product itself is untouched.
    EXPECT_EQ(Service()->GetKidAbstandshalter(), ahA);
    EXPECT_EQ(Arbeit()->GetIDAbstandshalter(), ahA);
  }
}

TEST_P(ProduktCheck, AVariantWithoutFollowUpIsComparedWithItsTemplate) {
  V_GlasProduktVorlage t = Doppel(L"T");
  // The template gets the other spacer and keeps the same seal and glasses as the variants. Bit 1
  // thus shows a comparison with the template, and 0 one with the variant itself.
  t.SetIDAbstandshalter(ahB);
  const V_ID vorlage = Store(t);
  const auto variante = [&](const wchar_t* name, const V_ID& folge, const V_ID& tpl) {
    V_GlasProduktVariante v;
    v.SetKurzBez(name);
    v.SetAktiv(true);
    v.SetProduktAufbauArt(AT_ProduktAufbauArt_Zweifach);
    for (int n = 1; n <= 2; ++n) {
      v.GetScheibe(n)->SetIDGlas(g4);
      v.GetScheibe(n)->SetDicke(4.0);
    }
    v.SetIDAbstandshalter(ahA);
    v.SetIDSekundaerDichtung(sdA);
    // These two links decide what the request is compared with. An empty follow-up leads to the
    // template, while a set one keeps the comparison on the variant even though a template is
    // named too.
    v.SetIDFolgeProdukt(folge);
    v.SetIDProduktVorlage(tpl);
    return StoreProdukt(v);
  };
  const V_ID ohneFolge = variante(L"V1", V_ID(), vorlage);
  // The template serves as follow-up product as well. Its spacer B would give bit 1 if either link
  // were followed, so the expected 0 proves that the variant itself was used.
  const V_ID mitFolge = variante(L"V2", vorlage, vorlage);
  const V_ID ohneVorlage = variante(L"V3", V_ID(), V_ID(424244));
  V_Error error;
  // Against the template: its spacer B differs from the request's A.
  Anfrage(ohneFolge, 1000.0, 1000.0);
  EXPECT_TRUE(controller->CheckFolgeKomponenten(error));
  EXPECT_EQ(controller->GetRequestProdukt()->GetFolgeProduktChangedState(), 1);
  // A variant with its own follow-up product is compared itself.
  Anfrage(mitFolge, 1000.0, 1000.0);
  EXPECT_TRUE(controller->CheckFolgeKomponenten(error));
  EXPECT_EQ(controller->GetRequestProdukt()->GetFolgeProduktChangedState(), 0);
  // A template that cannot be read: false without a message.
  Anfrage(ohneVorlage, 1000.0, 1000.0);
  EXPECT_FALSE(controller->CheckFolgeKomponenten(error));
  EXPECT_TRUE(error.IsEmpty());
}

TEST_P(ProduktCheck, TheRequestsKeysAndLayersReachTheWorkingProduct) {
  // The cavity width is given here because the test later expects cavity 1 to keep exactly 16.0
  // when the request brings -1.0.
  const V_ID s = Store(Doppel(L"S", Weit(), 2, 16.0));
  R* r = Anfrage(s, 1000.0, 1000.0);
  r->SetRandverbundChanged(true);
  r->SetKidAbstandshalter(ahB);
  r->SetKeyAbstandshalter(L"key-b");
  r->SetKidSekundaerDichtung(V_ID());  // not valid: the seal stays
  r->SetDruckausgleich(true);
  r->SetScheibenaufbauChanged(true);
  r->GetScheibe(1)->SetIDGlas(V_ID());  // not valid: pane 1 keeps its glass
  r->GetScheibe(1)->SetDicke(0.0);      // not above 0.0: pane 1 keeps its thickness
  r->GetScheibe(1)->SetGedreht(true);   // always
  r->GetScheibe(2)->SetIDGlas(g6);
  r->GetScheibe(2)->SetDicke(6.0);
  r->GetScheibe(3)->SetIDGlas(g6);  // beyond the stored build type
  r->GetSZR(1)->SetIDGasFuellung(kr);
  r->GetSZR(1)->SetDicke(-1.0);
  // The technical values have no changed flag in this test; the value set here is expected in the
  // working product all the same.
  r->GetTechnischeWerte().SetPSIWert(X_Double(0.04));
  V_Error error;
  EXPECT_TRUE(controller->TakeComponentKeys(error, nullptr));
  const V_GlasProdukt* a = Arbeit();
  EXPECT_EQ(a->GetIDAbstandshalter(), ahB);
  // The spacer's key and the pressure compensation are read from the service product, whereas the
  // kids, panes and cavities are read from the working product.
  EXPECT_EQ(std::wstring(Service()->GetKeyAbstandshalter().view()), L"key-b");
  EXPECT_EQ(a->GetIDSekundaerDichtung(), sdA);
  EXPECT_TRUE(Service()->IsDruckausgleich());
  EXPECT_EQ(a->GetScheibe(1)->GetIDGlas(), g4);
  EXPECT_EQ(a->GetScheibe(1)->GetDicke(), 4.0);
  EXPECT_TRUE(a->GetScheibe(1)->IsGedreht());
  EXPECT_EQ(a->GetScheibe(2)->GetIDGlas(), g6);
  EXPECT_EQ(a->GetScheibe(2)->GetDicke(), 6.0);
  // The request named G6 for this pane, but the stored product is a double glazing, so the glass
  // must not be taken over.
  EXPECT_EQ(a->GetScheibe(3)->GetIDGlas(), V_ID());
  EXPECT_EQ(a->GetSZR(1)->GetIDGasFuellung(), kr);
  EXPECT_EQ(a->GetSZR(1)->GetDicke(), 16.0);
  EXPECT_EQ(a->GetTechnischeWerte().GetPSIWert().ToDouble(), 0.04);
}

TEST_P(ProduktCheck, FindValidProduktFindsItselfByKidOrAnotherThatMustPassItsLimits) {
  // All three products share the cavity width 20.0, so only the panes tell them apart: S has G4 in
  // 4 and 4 mm, S6 has 4 and 6 mm, and ENG has G6 as pane 1 with narrow limits.
  const V_ID s = Store(Doppel(L"S", Weit(), 2, 20.0));
  V_GlasProduktVorlage mit6 = Doppel(L"S6", Weit(), 2, 20.0);
  mit6.GetScheibe(2)->SetDicke(6.0);
  const V_ID s6 = Store(mit6);
  V_GlasProduktVorlage eng = Doppel(L"ENG", Eng(), 2, 20.0);
  eng.GetScheibe(1)->SetIDGlas(g6);
  const V_ID engKid = Store(eng);
  V_ErrorLog log, folgeLog;
  bool found = true;
  // Itself: found, kept.
  Anfrage(s, 1000.0, 1000.0);
  EXPECT_TRUE(controller->FindValidProdukt(nullptr, found, log, folgeLog));
  EXPECT_TRUE(found);
  EXPECT_EQ(Arbeit()->GetKid(), s);
  // No stored product of the build-up: true, not found.
  Arbeit()->GetScheibe(2)->SetDicke(4.5);
  EXPECT_TRUE(controller->FindValidProdukt(nullptr, found, log, folgeLog));
  EXPECT_FALSE(found);
  // Another one: it becomes the working product, the follow-up flag is cleared.
  Arbeit()->GetScheibe(2)->SetDicke(6.0);
  // Set beforehand so that the clearing can be seen; the flag would otherwise be false with or
  // without the search.
  controller->GetRequestProdukt()->SetFolgeProdukt(true);
  EXPECT_TRUE(controller->FindValidProdukt(nullptr, found, log, folgeLog));
  EXPECT_TRUE(found);
  EXPECT_EQ(Arbeit()->GetKid(), s6);
  EXPECT_FALSE(controller->GetRequestProdukt()->IsFolgeProdukt());
  EXPECT_TRUE(log.IsEmpty());
  // Another one that fails its limits: the message in both logs, and it stays the working product.
  Anfrage(s, 3000.0, 1000.0);
  Arbeit()->GetScheibe(1)->SetIDGlas(g6);
  // Here the two answers swap: found is true because a product of the build-up exists, and the
  // return value is false because the size does not fit it.
  EXPECT_FALSE(controller->FindValidProdukt(nullptr, found, log, folgeLog));
  EXPECT_TRUE(found);
  EXPECT_EQ(Arbeit()->GetKid(), engKid);
  const std::wstring text = TextEntry(T(L"GLAS_ERR_NO_VALID_PRODUKT_FOUND"));
  // Only the last entry is compared, so messages written before it, such as the reason for the
  // rejection, do not disturb the test.
  EXPECT_EQ(Entries(log).back(), text);
  EXPECT_EQ(Entries(folgeLog).back(), text);

  // By class name: another stored product of the requested build-up, edge-variant code 4.
  Anfrage(s, 1000.0, 1000.0);
  V_Error error;
  // Differs from FindValidProdukt, which accepts the product itself as a hit: this search needs
  // another one and otherwise leaves the edge-variant code at 0.
  EXPECT_FALSE(controller->CreateProduktByClassName(error));  // only itself
  EXPECT_EQ(controller->GetRandVariante(), 0);
  Arbeit()->GetScheibe(2)->SetDicke(6.0);
  controller->GetRequestProdukt()->SetFolgeProdukt(true);
  EXPECT_TRUE(controller->CreateProduktByClassName(error));
  EXPECT_EQ(controller->GetRandVariante(), 4);
  EXPECT_EQ(std::wstring(controller->GetProduktKurzBez().view()), L"S6");
  EXPECT_EQ(Arbeit()->GetKid(), s6);
  EXPECT_FALSE(controller->GetRequestProdukt()->IsFolgeProdukt());
  // The request's spacer counts: none of the build-up has spacer B.
  Anfrage(s, 1000.0, 1000.0);
  Arbeit()->GetScheibe(2)->SetDicke(6.0);
  // The working product still has spacer A, with which S6 would match. That nothing is found shows
  // that the spacer comes from the request, and the last line shows that a failed search leaves
  // the working product alone.
  controller->GetRequestProdukt()->SetKidAbstandshalter(ahB);
  EXPECT_FALSE(controller->CreateProduktByClassName(error));
  EXPECT_EQ(Arbeit()->GetKid(), s);
}

TEST_P(ProduktCheck, TheEdgeColouringOnTheSteppedPaneByStepForm) {
  // Glasses of three kinds; an edge colouring that allows plain and laminated glass (toughened
  // listed but not allowed).
  const V_ID plain = StoreGlas(L"EINFACH", {{4.0, Weit()}}, L"V_GlasEinfachGlas");
  const V_ID tough = StoreGlas(L"ESG", {{4.0, Weit()}}, L"V_GlasEinfachESGlas");
  const V_ID lam = StoreGlas(L"VSG", {{4.0, Weit()}}, L"V_GlasVerbundGlas");
  V_GlasRandeinfaerbungen daten;
  // Being listed is not enough, the flag decides. This entry names the toughened kind with false,
  // and the rows with a toughened pane under test expect a message.
  daten.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(2, false));
  daten.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(1, true));
  daten.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(5, true));
  // Builds the edge colouring without its list of glass kinds. RE gets the list afterwards as a
  // serialised blob; RE0 stays without one, and then even plain glass is refused.
  const auto randBo = [&](const wchar_t* name) {
    V_ExchangeItemClass* bo = ComponentBo(lieferant, name, L"Rand ");
    bo->AddValue(L"glaspreisbezug", X_Int32(1));
    bo->AddValue(L"zugabemass", X_Double(2.0));
    bo->AddValue(L"bestellcode", X_String(L"RE-1"));
    bo->AddValue(L"lieferzeit", X_Int32(2));
    return bo;
  };
  V_ExchangeItemClass* bo = randBo(L"RE");
  bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
  const V_ID rand = Insert(16, bo);
  const V_ID randOhneListe = Insert(16, randBo(L"RE0"));

  const std::wstring aussen = TextEntry(T(L"GLAS_ERR_GLAS_A_RANDEINFAERBUNG_INVALID"));
  const std::wstring innen = TextEntry(T(L"GLAS_ERR_GLAS_I_RANDEINFAERBUNG_INVALID"));
  struct Case {
    const char* what;
    // The step form picks the one pane that is tested: pane 1 for 0, 5, 11 and 22, pane 2 for 2,
    // pane 3 for 4, 6 and 8, pane 4 for 10 and 20. A refusal of pane 1 gives the outer message,
    // one of the other panes the inner message.
    int form;
    std::vector<Pane> panes;  // quadruple glazing
    V_ID rand;
    bool stufenglas;
    std::vector<std::wstring> log;
  };
  const std::vector<Pane> allPlain = {Pane{plain}, Pane{plain}, Pane{plain}, Pane{plain}};
  // The other panes are chosen so that a wrong choice shows. For form 4 the laminated pane 3
  // stands between toughened ones, so an empty log is only possible if panes 1, 2 and 4 are left
  // out.
  const Case cases[] = {
      {"form 5: pane 1, allowed", 5, {Pane{plain}, Pane{tough}, Pane{tough}, Pane{tough}}, rand, true, {}},
      {"form 5: pane 1 toughened, outer side",
       5,
       {Pane{tough}, Pane{plain}, Pane{plain}, Pane{plain}},
       rand,
       true,
       {aussen}},
      {"form 2: pane 2", 2, {Pane{plain}, Pane{tough}, Pane{plain}, Pane{plain}}, rand, true, {innen}},
      {"form 6: pane 3", 6, {Pane{plain}, Pane{plain}, Pane{tough}, Pane{plain}}, rand, true, {innen}},
      {"form 4: pane 3 laminated", 4, {Pane{tough}, Pane{tough}, Pane{lam}, Pane{tough}}, rand, true, {}},
      {"form 8: pane 3", 8, {Pane{plain}, Pane{plain}, Pane{tough}, Pane{plain}}, rand, true, {innen}},
      {"form 10: pane 4", 10, {Pane{plain}, Pane{plain}, Pane{plain}, Pane{tough}}, rand, true, {innen}},
      {"form 20: pane 4", 20, {Pane{tough}, Pane{tough}, Pane{tough}, Pane{plain}}, rand, true, {}},
      {"form 11: pane 1", 11, {Pane{tough}, Pane{plain}, Pane{plain}, Pane{plain}}, rand, true, {aussen}},
      {"form 22: pane 1", 22, {Pane{plain}, Pane{plain}, Pane{plain}, Pane{tough}}, rand, true, {}},
      {"an edge colouring without list", 0, allPlain, randOhneListe, true, {aussen}},
      {"a glass that is not found",
       0,
       {Pane{V_ID(424242)}, Pane{plain}, Pane{plain}, Pane{plain}},
       rand,
       true,
       {aussen}},
      {"no stepped glass: nothing tested", 0, {Pane{tough}}, rand, false, {}},
      {"an edge colouring that is not found: nothing tested", 0, {Pane{tough}}, V_ID(424243), true, {}},
      {"no edge colouring: nothing tested", 0, {Pane{tough}}, V_ID(), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Pane> panes = c.panes;
    // Rows that list one pane are filled up with plain glass. Their toughened pane 1 would be
    // refused under form 0, so their empty log proves that nothing was tested.
    panes.resize(4, Pane{plain});
    V_GlasProduktVorlage p = Produkt(L"P", 4, panes);
    p.SetIDRandeinfaerbung(c.rand);
    R* r = Anfrage(Store(p), 1000.0, 1000.0);
    r->SetHasStufenglas(c.stufenglas);
    r->SetGlasStufenForm(c.form);
    V_ErrorLog log;
    EXPECT_TRUE(controller->CheckRandeinfaerbung(log));
    EXPECT_EQ(Entries(log), c.log);
    EXPECT_EQ(log.GetNbrOfErrors(), 0);  // a text entry: the product is still delivered
  }
  // Single glazing: nothing tested.
  V_GlasProduktVorlage e = Produkt(L"E", 1, {Pane{tough}});
  // Everything that leads to a message in a quadruple glazing is present, namely a toughened pane
  // 1, the edge colouring and the stepped-glass flag; only the build type prevents the test.
  e.SetIDRandeinfaerbung(rand);
  R* r = Anfrage(Store(e), 1000.0, 1000.0);
  r->SetHasStufenglas(true);
  V_ErrorLog log;
  EXPECT_TRUE(controller->CheckRandeinfaerbung(log));
  EXPECT_TRUE(log.IsEmpty());
}

TEST_P(ProduktCheck, TheRuleChecksHandOnToTheCheckUpController) {
  V_GlasProduktVorlage p = Doppel(L"P");
  const V_ID ohne = Store(p);
  p.GetProduktRegeln().Add(V_ID(424245));  // a rule that is not stored
  const V_ID mit = Store(p);
  V_GlasProduktChanges changes;
  V_Error error;
  // Without a rule: true, nothing written.
  Anfrage(ohne, 1000.0, 1000.0);
  V_ErrorLog log;
  EXPECT_TRUE(controller->CheckProduktRegel(log));
  EXPECT_TRUE(controller->CheckProduktRegelExtern(log));
  EXPECT_TRUE(log.IsEmpty());
  // With a rule: the check-up controller's answer on the request's product.
  Anfrage(mit, 1000.0, 1000.0);
  // The rule checks answer through the check-up controller, which needs the product and the change
  // record first. The case without a rule above gets by without this step.
  ASSERT_TRUE(controller->GetCheckUpControler()->SetRequestProdukt(controller->GetRequestProdukt(), &changes, error));
  for (bool extern_ : {false, true}) {
    // A new log in each round, so that each of the two checks is shown to write exactly one entry.
    V_ErrorLog regelLog;
    EXPECT_FALSE(extern_ ? controller->CheckProduktRegelExtern(regelLog) : controller->CheckProduktRegel(regelLog));
    EXPECT_EQ(Entries(regelLog), std::vector<std::wstring>{TextEntry(T(L"GLAS_MSG_EXISTS_PRODUKTREGEL_NOTFOUND"))});
  }
  // Without a request: false.
  V_GlasProduktDataControler leer(supplier.get());
  EXPECT_FALSE(leer.CheckProduktRegel(log));
  EXPECT_FALSE(leer.CheckRandeinfaerbung(log));
}

TEST_P(ProduktCheck, TheSixStepsWithAndWithoutSpecialPermission) {
  const V_ID folge = Store(Doppel(L"F"));
  V_GlasProduktVorlage s = Doppel(L"S", Eng());
  s.SetIDFolgeProdukt(folge);
  const V_ID mitFolge = Store(s);
  V_GlasProduktVorlage z = Doppel(L"Z", Eng());
  // This special kid says that there is no follow-up product, which leaves the check nothing to
  // move on to when the limits fail.
  z.SetIDFolgeProdukt(V_GlasProdukt::GetKidKeinFolgeProdukt());
  const V_ID ohneFolge = Store(z);
  const V_ID passt = Store(Doppel(L"OK"));
  // A pane that breaks its glass's limits in 4 mm and fits in 6 mm.
  const V_ID dick = StoreGlas(L"DICK", {{4.0, Eng()}, {6.0, Weit()}});
  V_GlasProduktVorlage d = Doppel(L"D");
  d.GetScheibe(1)->SetIDGlas(dick);
  const V_ID duenn = Store(d);
  // Copied from d and not built with Doppel, which would choose a new cavity width. The search
  // compares the build-up, so D6 could then never be found for D with its pane raised from 4 to 6
  // mm.
  V_GlasProduktVorlage d6 = d;
  d6.SetKurzBez(L"D6");
  d6.GetScheibe(1)->SetDicke(6.0);
  Store(d6);
  V_GlasProduktVorlage kaputt = Doppel(L"K");
  kaputt.SetIDAbstandshalter(V_ID(424246));
  const V_ID ohneSpacer = Store(kaputt);

  struct Case {
    const char* what;
    V_ID produkt;
    bool erlaubnis;
    bool ok;
    const wchar_t* arbeit;  // the working product afterwards
    // Expected to be true where the working product was replaced or changed and no stored product
    // was confirmed for it, so that its technical values may no longer fit.
    bool twOutOfDate;
  };
  const Case cases[] = {
      {"nothing fails: true, no search", passt, false, true, L"OK", false},
      {"a follow-up product, found stored", mitFolge, false, true, L"F", false},
      {"no follow-up accepts", ohneFolge, false, false, L"Z", false},
      {"no follow-up accepts, special permission", ohneFolge, true, true, L"Z", false},
      {"a thicker pane, the stored product of that build-up", duenn, false, true, L"D6", false},
      {"a follow-up product with special permission: no search, values out of date", mitFolge, true, true, L"F", true},
      {"the component check fails, special permission or not", ohneSpacer, true, false, L"K", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The width of 3000 passes the wide limits and breaks the narrow ones, so the limits given to
    // each product alone decide whether it is accepted.
    R* r = Anfrage(c.produkt, 3000.0, 1000.0);
    // Naming a person is what grants the special permission. It turns the result for Z from false
    // to true, but does not help K, whose spacer is missing.
    if (c.erlaubnis) r->SetPermittedBy(L"Meister");
    V_Error error;
    V_ErrorLog log, folgeLog;
    EXPECT_EQ(controller->CheckProdukt(nullptr, error, log, folgeLog), c.ok);
    EXPECT_EQ(std::wstring(Arbeit()->GetKurzBez().view()), c.arbeit);
    EXPECT_EQ(r->IsTechWerteOutOfDate(), c.twOutOfDate);
  }
  // A thicker pane that no stored product has: found false, the values out of date.
  const V_ID dick8 = StoreGlas(L"DICK8", {{4.0, Eng()}, {8.0, Weit()}});
  V_GlasProduktVorlage d8 = Doppel(L"D8");
  d8.GetScheibe(1)->SetIDGlas(dick8);
  R* r = Anfrage(Store(d8), 3000.0, 1000.0);
  V_Error error;
  V_ErrorLog log, folgeLog;
  EXPECT_TRUE(controller->CheckProdukt(nullptr, error, log, folgeLog));
  EXPECT_EQ(Arbeit()->GetScheibe(1)->GetDicke(), 8.0);
  EXPECT_TRUE(r->IsTechWerteOutOfDate());
  // Without a request: false.
  V_GlasProduktDataControler leer(supplier.get());
  EXPECT_FALSE(leer.CheckProdukt(nullptr, error, log, folgeLog));
}

}  // namespace
