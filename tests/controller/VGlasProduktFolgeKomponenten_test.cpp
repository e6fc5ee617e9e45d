// Carrying changed components into a follow-up product: the nearest thickness and its ties, cavity
// widths, the gas kinds a seal permits, the multiple edge seal, and the whole carry-over with each
// changed-state bit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../service/ComponentBos3.h"
#include "ProduktCheckTestSupport.h"
#include "panecore/VGlasProduktElementListe.h"

namespace {

using namespace controller_test;

// Fixture whose colours and executions come in two lists with the same bases in opposite order.
// The first entry of a list is the standard one, so a value carried over by its base can be told
// from a mere standard value: white of spacer A becomes weiss-b in spacer B, although B's standard
// is grau-b. The expected strings of the tests below depend on this order.
class FolgeKomponenten : public ProduktCheckServices {
 protected:
  void SetUp() override {
    ProduktCheckServices::SetUp();
    // A skip in the base SetUp returns from that function alone, so this one has to stop by itself
    // before it stores anything.
    if (IsSkipped()) return;
    const V_ID farbBasis = StoreBase<V_GlasProfilFarbe>(3, L"FB_WEISS");
    const V_ID farbBasis2 = StoreBase<V_GlasProfilFarbe>(3, L"FB_GRAU");
    const V_ID ausfBasis = StoreBase<V_GlasDichtungAusfBasis>(8, L"AB_STD");
    const V_ID ausfBasis2 = StoreBase<V_GlasDichtungAusfBasis>(8, L"AB_UV");
    const V_ID ahBasis = StoreBase<V_GlasAbstandshalterBasis>(8, L"AHB");
    const V_ID sdBasis = StoreBase<V_GlasDichtungBasis>(8, L"DB");
    // Spacer A: white (standard) and grey, widths 14 and 16; spacer B: grey (standard) and white.
    farbenA = {{farbBasis, L"weiss-a", L"Weiß A"}, {farbBasis2, L"grau-a", L"Grau A"}};
    farbenB = {{farbBasis2, L"grau-b", L"Grau B"}, {farbBasis, L"weiss-b", L"Weiß B"}};
    ahA = StoreSpacer(L"AH_A", ahBasis, farbenA, {14.0, 16.0});
    ahB = StoreSpacer(L"AH_B", ahBasis, farbenB, {12.0});
    ahLeer = StoreSpacer(L"AH_LEER", ahBasis, farbenA, {});
    ausfA = {{ausfBasis, L"std-a", L"Standard A"}, {ausfBasis2, L"uv-a", L"UV A"}};
    ausfB = {{ausfBasis2, L"uv-b", L"UV B"}, {ausfBasis, L"std-b", L"Standard B"}};
    // Each seal permits one gas kind, and not the other's: argon fits SD_AR and fails with SD_KR,
    // krypton the reverse. The gas rows below rely on the two excluding each other.
    sdAr = StoreSeal(L"SD_AR", sdBasis, ausfA, {gasart});
    sdKr = StoreSeal(L"SD_KR", sdBasis, ausfB, {krypton});
    g458 = StoreGlas(L"G458", {{4.0, Weit()}, {5.0, Weit()}, {8.0, Weit()}});
    // G58 and G85 hold the same two thicknesses in opposite order, so that a tie shows whether the
    // result depends on the order of the entries.
    g58 = StoreGlas(L"G58", {{5.0, Weit()}, {8.0, Weit()}});
    g85 = StoreGlas(L"G85", {{8.0, Weit()}, {5.0, Weit()}});
    // With no entry there is no nearest thickness, which is the failing case for TakeFolgeScheibe
    // and for the carry-over.
    gLeer = StoreGlas(L"G_LEER", {});
  }
  // The stored product: double (or triple) glazing of G458 6 mm (a thickness its glass lacks is fine
  // here), spacer A, argon seal, argon, cavities 15 mm; and, as the working product, a follow-up
  // product of G58 in 5 mm with spacer B, the krypton seal and krypton in cavities of 15 mm.
  void Paar(int art = 2) {
    V_GlasProduktVorlage s = Produkt(L"S", art, {Pane{g458, 6.0}, Pane{g458, 6.0}, Pane{g458, 6.0}});
    s.SetIDAbstandshalter(ahA);
    s.SetIDSekundaerDichtung(sdAr);
    // The width of 15 is deliberately none of spacer A's widths but midway between 14 and 16. It
    // therefore turns into 16 where widths are fitted and stays 15 where they are not.
    for (int n = 1; n <= 3; ++n) s.GetSZR(n)->SetDicke(15.0);
    gespeichert = StoreProdukt(s);
    V_GlasProduktVorlage f = Produkt(L"F", art, {Pane{g58, 5.0}, Pane{g58, 5.0}, Pane{g58, 5.0}});
    f.SetIDAbstandshalter(ahB);
    f.SetIDSekundaerDichtung(sdKr);
    for (int n = 1; n <= 3; ++n) {
      f.GetSZR(n)->SetIDGasFuellung(kr);
      f.GetSZR(n)->SetDicke(15.0);
    }
    folge = StoreProdukt(f);
    // The request is made from the stored product first, then the follow-up replaces the working
    // product alone. The service product thus still knows the stored product as the source of
    // marked components, while the carry-over writes into the follow-up. A later call of Anfrage
    // undoes this and makes the stored product the working one again.
    Anfrage(gespeichert, 1000.0, 1000.0);
    Service()->SetArbeitsProdukt(supplier->GetGlasProdukt(folge, false));
  }

  V_ID ahA, ahB, ahLeer, sdAr, sdKr, g458, g58, g85, gLeer, gespeichert, folge;
  // Index 0 is the standard entry of its spacer or seal and index 1 the other one. Entry 1 of an A
  // list shares its base with entry 0 of the matching B list.
  std::vector<Farbe> farbenA, farbenB;
  std::vector<Ausfuehrung> ausfA, ausfB;
};
BO_ON_BOTH_BACKENDS(FolgeKomponenten);

// Checks TakeFolgeScheibe and TakeFolgeSZRDicke directly, without the changed-state bits. Both
// start from the thickness the target already has and look for the nearest one in the list of the
// new glass or spacer.
TEST_P(FolgeKomponenten, TheNearestThicknessTiesToTheThickerAndCavitiesToTheSpacersWidths) {
  Paar();
  struct Scheibe {
    const char* what;
    V_ID glas;
    double dicke;
    bool ok;
    double danach;
    std::vector<std::wstring> log;
  };
  // For 6.0 in G458 the distances to 4, 5 and 8 are 2, 1 and 2, so 5 wins. For 6.5 in G58 and G85
  // both distances are 1.5, and 8 is expected whichever entry comes first. A failed search leaves
  // the target's thickness as it was.
  const Scheibe scheiben[] = {
      {"the glass has the thickness", g458, 4.0, true, 4.0, {}},
      {"the nearest", g458, 6.0, true, 5.0, {}},
      {"a tie, thinner entry first: the thicker", g58, 6.5, true, 8.0, {}},
      {"a tie, thicker entry first: the thicker", g85, 6.5, true, 8.0, {}},
      {"below every entry", g85, 1.0, true, 5.0, {}},
      {"a glass without thicknesses",
       gLeer,
       6.0,
       false,
       6.0,
       {TextEntry(T(L"GLAS_ERR_GLASDICKE_NOT_FOUND", {L"6.0", L"G_LEER"}))}},
      {"a glass that is not found", V_ID(424242), 6.0, false, 6.0, {TextEntry(T(L"GLAS_ERR_GLAS_NOT_FOUND", {L""}))}},
  };
  for (const Scheibe& c : scheiben) {
    SCOPED_TRACE(c.what);
    V_GlasProduktScheibe quelle, ziel;
    quelle.SetIDGlas(c.glas);
    // A source thickness far from every entry: if it were used instead of the target's, the rows
    // would end at the thickest entry, 8.
    quelle.SetDicke(99.0);
    quelle.SetGedreht(true);
    ziel.SetIDGlas(g458);
    ziel.SetDicke(c.dicke);
    V_ErrorLog log, folgeLog;
    EXPECT_EQ(controller->TakeFolgeScheibe(&quelle, &ziel, log, folgeLog), c.ok);
    EXPECT_EQ(ziel.GetDicke(), c.danach);
    EXPECT_EQ(Entries(log), c.log);
    // The thickness message goes into both logs; the glass takes the source's with its turn.
    if (c.glas == gLeer) {
      EXPECT_EQ(Entries(folgeLog), c.log);
    }
    // For a glass that is not found the test leaves open what becomes of the target's glass and
    // turn; it pins down just the result, the thickness and the message.
    if (c.glas != V_ID(424242)) {
      EXPECT_EQ(ziel.GetIDGlas(), c.glas);
      EXPECT_TRUE(ziel.IsGedreht());
    }
  }
  struct Szr {
    const char* what;
    V_ID spacer;
    double dicke;
    bool ok;
    double danach;
    std::vector<std::wstring> log;
  };
  // For 15 the widths 14 and 16 are both 1 away and the wider one is taken; for 13 they are 1 and
  // 3 away, which gives 14. On failure the width stays 15 and the message names it with one
  // decimal.
  const Szr szrs[] = {
      {"15 between 14 and 16: 16", ahA, 15.0, true, 16.0, {}},
      {"a width the spacer has", ahA, 14.0, true, 14.0, {}},
      {"13: 14", ahA, 13.0, true, 14.0, {}},
      {"a spacer without widths",
       ahLeer,
       15.0,
       false,
       15.0,
       {TextEntry(T(L"GLAS_ERR_GLASSZRDICKE_NOT_FOUND", {L"15.0", L"AH_LEER"}))}},
      {"a spacer that is not found",
       V_ID(424243),
       15.0,
       false,
       15.0,
       {TextEntry(T(L"GLAS_ERR_ABSTHALTER_NOT_FOUND", {L""}))}},
  };
  for (const Szr& c : szrs) {
    SCOPED_TRACE(c.what);
    V_GlasProduktSZR ziel;
    ziel.SetDicke(c.dicke);
    V_ErrorLog log, folgeLog;
    EXPECT_EQ(controller->TakeFolgeSZRDicke(c.spacer, &ziel, log, folgeLog), c.ok);
    EXPECT_EQ(ziel.GetDicke(), c.danach);
    EXPECT_EQ(Entries(log), c.log);
  }
}

// Covers the two ways to a permitted gas. TakeFolgeGasFuellung tries the source's gas and then the
// target's own; CheckGasFuellung tries the target's own and then that of cavity 1 of the stored
// product, which is argon here.
TEST_P(FolgeKomponenten, AGasOnlyOfAKindTheSealPermits) {
  Paar();
  const std::wstring gasFehlt = TextEntry(T(L"GLAS_ERR_GASFUELLUNG_NOT_FOUND", {L""}));
  struct Case {
    const char* what;
    V_ID seal;    // the service product's seal
    V_ID quelle;  // TakeFolgeGasFuellung's source; invalid: CheckGasFuellung
    V_ID ziel;
    bool ok;
    V_ID danach;
    std::vector<std::wstring> log;
  };
  // The last row fails although SD_AR would permit the stored argon: the fallback replaces a gas
  // that is not permitted, but does not fill in a missing one. In every failing row the target
  // keeps the gas it had.
  const Case cases[] = {
      {"take: a permitted source gas", sdAr, gas, kr, true, gas, {}},
      {"take: the target's own gas when the source's is not permitted", sdKr, gas, kr, true, kr, {}},
      {"take: neither permitted", sdAr, kr, kr, false, kr, {gasFehlt}},
      {"take: a source gas that is not found", sdAr, V_ID(424244), kr, false, kr, {gasFehlt}},
      {"take: a seal that is not found",
       V_ID(424245),
       gas,
       kr,
       false,
       kr,
       {TextEntry(T(L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND", {L""}))}},
      {"check: a permitted gas stays", sdKr, V_ID(), kr, true, kr, {}},
      {"check: else the stored product's cavity-1 gas when permitted", sdAr, V_ID(), kr, true, gas, {}},
      {"check: neither permitted", sdKr, V_ID(), gas, false, gas, {gasFehlt}},
      {"check: no gas", sdAr, V_ID(), V_ID(), false, V_ID(), {gasFehlt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pair is stored once for the whole table, so each row must set its seal anew; otherwise
    // the seal of the row before would decide.
    Service()->SetKidSekundaerDichtung(c.seal);
    V_GlasProduktSZR quelle, ziel;
    quelle.SetIDGasFuellung(c.quelle);
    ziel.SetIDGasFuellung(c.ziel);
    V_ErrorLog log;
    // The start of the row's label selects the method under test. A row whose label does not begin
    // with "take" runs CheckGasFuellung and ignores its source gas.
    const bool ok = std::string(c.what).starts_with("take") ? controller->TakeFolgeGasFuellung(&quelle, &ziel, log)
                                                            : controller->CheckGasFuellung(&ziel, log);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(ziel.GetIDGasFuellung(), c.danach);
    EXPECT_EQ(Entries(log), c.log);
  }
}

TEST_P(FolgeKomponenten, TheMultipleEdgeSealTakesWhatIsNotMultiple) {
  Paar();
  struct Case {
    const char* what;
    bool vorhanden;
    bool multiple;  // every value's "multiple" flag
    V_ID spacer, farbe, seal, ausfuehrung;
    bool druck;
    bool changed;
  };
  // The flag is expected to say whether the edge seal taken differs from the stored product's,
  // with the standard colour and execution as the reference. Each of the rows two to six changes a
  // single value, so each comparison is tested by itself. The last row offers different values
  // throughout but marks them all as multiple, so none may count.
  const Case cases[] = {
      {"the stored edge seal in its standard colour and execution", true, false, ahA, farbenA[0].kid, sdAr,
       ausfA[0].kid, false, false},
      {"another spacer", true, false, ahB, farbenA[0].kid, sdAr, ausfA[0].kid, false, true},
      {"another colour", true, false, ahA, farbenA[1].kid, sdAr, ausfA[0].kid, false, true},
      {"another seal", true, false, ahA, farbenA[0].kid, sdKr, ausfA[0].kid, false, true},
      {"another execution", true, false, ahA, farbenA[0].kid, sdAr, ausfA[1].kid, false, true},
      {"pressure compensation", true, false, ahA, farbenA[0].kid, sdAr, ausfA[0].kid, true, true},
      {"every value multiple: nothing taken, the flag cleared", true, true, ahB, farbenB[0].kid, sdKr, ausfB[0].kid,
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh request per row, because TakeMultiRandverbund writes into the service product and
    // the working product. It also makes the stored product the working one, which is why the row
    // with multiple values expects spacer A and not the follow-up's B.
    Anfrage(gespeichert, 1000.0, 1000.0);
    V_GlasRequestProdukt* r = controller->GetRequestProdukt();
    // Starts as true so that the rows expecting false prove that the flag is cleared and not
    // merely left alone.
    r->SetRandverbundChanged(true);
    V_GlasMultiRandverbund& m = r->GetMultiRandverbund();
    m.SetVorhanden(c.vorhanden);
    m.SetKidAbstandshalter(c.spacer);
    m.SetKeyAbstandshalter(L"key-ah");
    m.SetKidAbstandshalterFarbe(c.farbe);
    m.SetKidSekundaerDichtung(c.seal);
    m.SetKidDichtungsAusfuehrung(c.ausfuehrung);
    m.SetDruckausgleich(c.druck);
    m.SetAbstandshalterMultiple(c.multiple);
    m.SetAbstandshalterFarbeMultiple(c.multiple);
    m.SetSekundaerDichtungMultiple(c.multiple);
    m.SetDichtungsAusfuehrungMultiple(c.multiple);
    m.SetDruckausgleichMultiple(c.multiple);
    EXPECT_TRUE(controller->TakeMultiRandverbund(Service()));
    EXPECT_EQ(r->IsRandverbundChanged(), c.changed);
    EXPECT_EQ(Service()->GetKidAbstandshalter(), c.multiple ? ahA : c.spacer);
    EXPECT_EQ(Arbeit()->GetIDAbstandshalter(), c.multiple ? ahA : c.spacer);  // written through
    // The key stays empty in the row with multiple values because the new service product has none
    // yet; TakeMultiRandverbund does not look it up.
    EXPECT_EQ(std::wstring(Service()->GetKeyAbstandshalter().view()), c.multiple ? L"" : L"key-ah");
    EXPECT_EQ(Service()->GetKidDichtungsAusfuehrung(), c.multiple ? V_ID() : c.ausfuehrung);
    EXPECT_EQ(Service()->IsDruckausgleich(), !c.multiple && c.druck);
  }
  // Without multiple-edge-seal data nothing changes, the flag stays as it was.
  for (bool flag : {false, true}) {
    // The new request has no multiple edge seal marked as present, and both flag values are tried,
    // since a single one could not tell "unchanged" from "set to that value".
    Anfrage(gespeichert, 1000.0, 1000.0);
    controller->GetRequestProdukt()->SetRandverbundChanged(flag);
    EXPECT_TRUE(controller->TakeMultiRandverbund(Service()));
    EXPECT_EQ(controller->GetRequestProdukt()->IsRandverbundChanged(), flag);
  }
  EXPECT_FALSE(controller->TakeMultiRandverbund(nullptr));
}

// Runs BuildServiceProdukt as a whole: each bit marks a component that moves into the follow-up,
// from the request when its changed flag is set and from the stored product otherwise. Unmarked
// components stay the follow-up's.
TEST_P(FolgeKomponenten, TheCarryOverFollowsEachChangedStateBit) {
  using R = V_GlasRequestProdukt;
  struct Case {
    const char* what;
    int art;
    // Bit 4 marks pane 1 and bit 8 pane 2; the other components use the named constants of the
    // request class.
    int bits;
    bool rvChanged;
    bool schChanged;
    // Called after Paar and after the flags are set, so it changes the request of the current row.
    // It captures by reference and therefore sees the ids valid at that moment.
    std::function<void(V_GlasRequestProdukt&)> request;
    bool ok;
    // the working product and service product afterwards: spacer, colour key, seal, execution key,
    // pressure flag, panes (glass:thickness), cavities (gas:width)
    std::wstring danach;
  };
  const auto none = [](V_GlasRequestProdukt&) {};
  const std::wstring folgeAufbau = L"G58:5|G58:5|KR:15";
  // In the second pane row the request's 7 mm would lead to 8 in G85, but the follow-up's 5 mm
  // counts and gives G85:5. Unless the spacer is marked, the cavity keeps 15 even though spacer B
  // offers 12 alone. With the seal marked, the follow-up's krypton is no longer permitted and
  // argon is expected. A glass without thicknesses is already set when the search fails, hence
  // G_LEER:5. Single glazing ignores the spacer bit.
  const Case cases[] = {
      {"nothing marked: keys refreshed, the stored colour and execution fitted by their bases", 2, 0, false, false,
       none, true, L"AH_B|weiss-b|SD_KR|std-b|0|" + folgeAufbau},
      {"pane 2 marked: the stored pane's glass, nearest to the follow-up's 5 mm", 2, 8, false, false, none, true,
       L"AH_B|weiss-b|SD_KR|std-b|0|G58:5|G458:5|KR:15"},
      {"pane 2 marked from the request's layers", 2, 8, false, true,
       [&](R& r) {
         r.GetScheibe(2)->SetIDGlas(g85);
         r.GetScheibe(2)->SetDicke(7.0);
       },
       true, L"AH_B|weiss-b|SD_KR|std-b|0|G58:5|G85:5|KR:15"},
      {"spacer marked without changed edge seal: the stored spacer in its standard colour, widths fitted", 2,
       R::kFolgeAbstandshalter, false, false, [](R& r) { r.SetDruckausgleich(true); }, true,
       L"AH_A|weiss-a|SD_KR|std-b|0|G58:5|G58:5|KR:16"},
      {"spacer marked with changed edge seal: the request's spacer, colour and pressure flag", 2,
       R::kFolgeAbstandshalter, true, false,
       [&](R& r) {
         r.SetKidAbstandshalter(ahA);
         r.SetKeyAbstandshalter(L"req-ah");
         r.SetKidAbstandshalterFarbe(farbenA[1].kid);
         r.SetKeyAbstandshalterFarbe(L"req-farbe");
         r.SetDruckausgleich(true);
       },
       true, L"AH_A|req-farbe|SD_KR|std-b|1|G58:5|G58:5|KR:16"},
      {"colour marked: the request's colour by its base in the current spacer", 2, R::kFolgeAbstandshalterFarbe, true,
       false,
       [&](R& r) {
         r.SetKidAbstandshalter(ahA);
         r.SetKidAbstandshalterFarbe(farbenA[1].kid);
       },
       true, L"AH_B|grau-b|SD_KR|std-b|0|" + folgeAufbau},
      {"seal marked without changed edge seal: the stored seal; its gas kind fits the follow-up's argon", 2,
       R::kFolgeSekundaerdichtung, false, false, none, true, L"AH_B|weiss-b|SD_AR|std-a|0|G58:5|G58:5|AR:15"},
      {"gas marked: the stored gas is not permitted by the follow-up's seal, the follow-up keeps its own", 2,
       R::kFolgeGasfuellung, false, false, none, true, L"AH_B|weiss-b|SD_KR|std-b|0|" + folgeAufbau},
      {"triple, gas and seal marked: cavities 1 and 2 take the stored gas", 3,
       R::kFolgeGasfuellung | R::kFolgeSekundaerdichtung, false, false, none, true,
       L"AH_B|weiss-b|SD_AR|std-a|0|G58:5|G58:5|G58:5|AR:15|AR:15"},
      {"a glass without thicknesses ends the carry-over", 2, 4, false, true,
       [&](R& r) { r.GetScheibe(1)->SetIDGlas(gLeer); }, false, L"AH_B|weiss-b|SD_KR|std-b|0|G_LEER:5|G58:5|KR:15"},
      {"single glazing: no edge seal, pane 1 only", 1, 4 | 8 | R::kFolgeAbstandshalter, false, false, none, true,
       L"AH_B|-|SD_KR|-|0|G458:5"},
  };
  // Glasses and gases share one lookup, as their ids are distinct; an id outside the table reads
  // "?" and so fails the comparison visibly.
  const auto glas = [&](const V_ID& kid) {
    for (const auto& [k, n] : std::vector<std::pair<V_ID, const wchar_t*>>{
             {g458, L"G458"}, {g58, L"G58"}, {g85, L"G85"}, {gLeer, L"G_LEER"}, {gas, L"AR"}, {kr, L"KR"}}) {
      if (k == kid) return std::wstring(n);
    }
    return std::wstring(L"?");
  };
  // Spacer, seal and layers are read from the working product, but keys and the pressure flag from
  // the service product. One string thus shows whether both were brought to the same state. A
  // double glazing gives two panes and one cavity, such as G58:5|G58:5|KR:15.
  const auto describe = [&](int art) {
    const V_GlasServiceProdukt& s = *Service();
    const auto key = [](const V_LStringW& t) { return t.IsEmpty() ? std::wstring(L"-") : std::wstring(t.view()); };
    std::wstring out = std::wstring(ahA == Arbeit()->GetIDAbstandshalter() ? L"AH_A" : L"AH_B") + L"|" +
                       key(s.GetKeyAbstandshalterFarbe()) + L"|" +
                       (sdAr == Arbeit()->GetIDSekundaerDichtung() ? L"SD_AR" : L"SD_KR") + L"|" +
                       key(s.GetKeyDichtungsAusfuehrung()) + L"|" + (s.IsDruckausgleich() ? L"1" : L"0");
    for (int n = 1; n <= art; ++n) {
      wchar_t d[16];
      // %g drops trailing zeros, so 5.0 is written as 5, the form the expected strings use.
      swprintf(d, 16, L"%g", Arbeit()->GetScheibe(n)->GetDicke());
      out += L"|" + glas(Arbeit()->GetScheibe(n)->GetIDGlas()) + L":" + d;
    }
    for (int n = 1; n < art; ++n) {
      wchar_t d[16];
      swprintf(d, 16, L"%g", Arbeit()->GetSZR(n)->GetDicke());
      out += L"|" + glas(Arbeit()->GetSZR(n)->GetIDGasFuellung()) + L":" + d;
    }
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every row stores its own pair, since the carry-over changes the working product and a row
    // must not begin with the result of the one before.
    Paar(c.art);
    V_GlasRequestProdukt& r = *controller->GetRequestProdukt();
    r.SetFolgeProduktChangedState(c.bits);
    r.SetRandverbundChanged(c.rvChanged);
    r.SetScheibenaufbauChanged(c.schChanged);
    c.request(r);
    V_ErrorLog log, folgeLog;
    EXPECT_EQ(controller->BuildServiceProdukt(log, folgeLog), c.ok) << Entries(log).size();
    // Compared for failing rows too, which fixes how far the carry-over gets before it stops: edge
    // seal and keys are done, the first pane has its new glass.
    EXPECT_EQ(describe(c.art), c.danach);
  }
  // A layer list of another length, or with a cavity at a pane's place: false without a message.
  Paar();
  V_GlasProduktElementListe kurz;
  kurz.AddScheibe(g458, 4.0, false);
  // The list contains no pane at all, so whichever place a pane is expected in holds a cavity.
  V_GlasProduktElementListe falsch;
  for (int i = 0; i < 7; ++i) falsch.AddSZR(gas, 16.0);
  V_ErrorLog log, folgeLog;
  EXPECT_FALSE(controller->BuildScheibenaufbau(kurz, ahA, log, folgeLog));
  EXPECT_FALSE(controller->BuildScheibenaufbau(falsch, ahA, log, folgeLog));
  EXPECT_TRUE(log.IsEmpty());
}


// The stepped glass carried into the follow-up product: the keys of the follow-up's own compound,
// edge colouring and edge work, and, where the changed state marks the stepped glass, the request's
// parts (when the request changed its stepped glass) or the stored product's.
TEST_P(FolgeKomponenten, TheSteppedGlassTakesTheMarkedPartsFromTheRequestOrTheStoredProduct) {
  using K = V_GlasKomponentenWahl::Komponente;
  struct Teil {
    K komponente;
    int classNr;
    const wchar_t* name;
  };
  // The order compound, edge colouring, edge work is the common index of this table, of the kids
  // array, of the id lists in the cases and of the parts in the expected strings.
  const Teil teile[] = {{K::kGlasStufenVerbund, 17, L"SG"}, {K::kRandeinfaerbung, 16, L"RE"},
                        {K::kKantenbearbeitung, 15, L"KA"}};
  // Per part the stored product's (S), the follow-up's (F) and the request's (R) component.
  std::vector<std::pair<V_ID, std::wstring>> namen;
  // First index the part, second the origin: 0 stored product, 1 follow-up, 2 request. The letter
  // is picked from "SFR" by the same index, so kids[1][2] is the component RE_R.
  V_ID kids[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const std::wstring name = std::wstring(teile[i].name) + L"_" + L"SFR"[j];
      kids[i][j] = Insert(teile[i].classNr, ComponentBo3(teile[i].classNr, lieferant, name.c_str()));
      namen.emplace_back(kids[i][j], name);
    }
  }
  // An id that none of the inserts above is meant to yield, so looking it up fails; in the results
  // it reads "?".
  const V_ID fehlt(424250);
  struct Case {
    const char* what;
    int bits;
    bool stgChanged;
    std::vector<V_ID> gespeichert;  // the stored product's parts; empty: S
    std::vector<V_ID> folge;        // the follow-up's; empty: F
    std::vector<V_ID> request;      // the request's kids (its keys "req-..."); empty: R
    bool ok;
    std::wstring danach;  // per part the service product's component and key
    std::vector<std::wstring> log;
  };
  const std::wstring folgeTeile = L"SG_F:SG_F|RE_F:RE_F|KA_F:KA_F";
  // The failing rows fix the order of the work. The follow-up's parts get their keys one after
  // another, and a missing compound leaves all three keys empty. The stored product's parts are
  // looked up even when the request's are to be used: with a missing stored edge colouring the
  // compound has its key, but stays SG_F instead of becoming SG_R. A request part without an id is
  // skipped together with its key.
  const std::vector<Case> cases = {
      {"nothing marked: the follow-up's parts with their keys", 0, true, {}, {}, {}, true, folgeTeile, {}},
      {"another bit than 256 marks no part", 511 & ~256, true, {}, {}, {}, true, folgeTeile, {}},
      {"marked, the stepped glass changed: the request's parts", 256, true, {}, {}, {}, true,
       L"SG_R:req-SG|RE_R:req-RE|KA_R:req-KA", {}},
      {"marked, changed, a request without a compound: the follow-up's stays", 256, true, {}, {},
       {V_ID(), kids[1][2], kids[2][2]}, true, L"SG_F:SG_F|RE_R:req-RE|KA_R:req-KA", {}},
      {"marked, not changed: the stored product's parts", 256, false, {}, {}, {}, true,
       L"SG_S:SG_S|RE_S:RE_S|KA_S:KA_S", {}},
      {"the follow-up's compound is not found", 256, true, {}, {fehlt, kids[1][1], kids[2][1]}, {}, false,
       L"?:-|RE_F:-|KA_F:-", {TextEntry(T(L"GLAS_ERR_GLASSTUFENVERBUND_NOT_FOUND", {L""}))}},
      {"the stored edge colouring is not found: the compound's key is set", 256, true,
       {kids[0][0], fehlt, kids[2][0]}, {}, {}, false, L"SG_F:SG_F|RE_F:-|KA_F:-",
       {TextEntry(T(L"GLAS_ERR_RANDEINFAERBUNG_NOT_FOUND", {L""}))}},
      {"the follow-up's edge work is not found", 0, true, {}, {kids[0][1], kids[1][1], V_ID()}, {}, false,
       L"SG_F:SG_F|RE_F:RE_F|?:-", {TextEntry(T(L"GLAS_ERR_KANTENBEARBEITUNG_NOT_FOUND", {L""}))}},
  };
  const auto name = [&](const V_ID& kid) {
    for (const auto& [k, n] : namen) {
      if (k == kid) return n;
    }
    return std::wstring(L"?");
  };
  // An empty list stands for the standard parts of origin j; a list given in the case must have
  // all three ids, in the order of the parts.
  const auto mit = [&](V_GlasProdukt& p, const std::vector<V_ID>& teil, int j) {
    p.SetIDStufenVerbund(teil.empty() ? kids[0][j] : teil[0]);
    p.SetIDRandeinfaerbung(teil.empty() ? kids[1][j] : teil[1]);
    p.SetIDKantenbearbeitung(teil.empty() ? kids[2][j] : teil[2]);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasProduktVorlage s = Produkt(L"S", 2, {Pane{g458, 4.0}, Pane{g458, 4.0}});
    s.SetIDAbstandshalter(ahA);
    s.SetIDSekundaerDichtung(sdAr);
    mit(s, c.gespeichert, 0);
    const V_ID stored = StoreProdukt(s);
    // Copied from the stored product so that the follow-up differs in its name and parts alone.
    // The call of mit below replaces all three parts, so none of the stored product's remain by
    // accident.
    V_GlasProduktVorlage f = s;
    f.SetKurzBez(L"F");
    mit(f, c.folge, 1);
    const V_ID folgeKid = StoreProdukt(f);
    Anfrage(stored, 1000.0, 1000.0);
    Service()->SetArbeitsProdukt(supplier->GetGlasProdukt(folgeKid, false));
    V_GlasRequestProdukt& r = *controller->GetRequestProdukt();
    r.SetHasStufenglas(true);
    r.SetStufenglasChanged(c.stgChanged);
    r.SetFolgeProduktChangedState(c.bits);
    for (int i = 0; i < 3; ++i) {
      r.SetKid(teile[i].komponente, c.request.empty() ? kids[i][2] : c.request[i]);
      // The prefix separates a key taken from the request from one looked up in the component,
      // which equals the component's name: req-SG against SG_R.
      r.SetKey(teile[i].komponente, V_LStringW(L"req-") + teile[i].name);
    }
    V_ErrorLog log;
    EXPECT_EQ(controller->BuildStufenglas(log), c.ok);
    std::wstring danach;
    for (int i = 0; i < 3; ++i) {
      const V_LStringW& key = Service()->GetKey(teile[i].komponente);
      danach += (i > 0 ? L"|" : L"") + name(Service()->GetKid(teile[i].komponente)) + L":" +
                (key.IsEmpty() ? std::wstring(L"-") : std::wstring(key.view()));
    }
    EXPECT_EQ(danach, c.danach);
    EXPECT_EQ(Entries(log), c.log);
  }
  // The carry-over asks for the stepped glass only with the stepped-glass flag: the pair of Paar has
  // none, which fails the carry-over only when the flag is set.
  for (bool stufenglas : {false, true}) {
    SCOPED_TRACE(stufenglas ? "with the stepped-glass flag" : "without");
    // The products of Paar have no compound id. With the flag set the lookup of the compound fails
    // and ends the carry-over with its message; without it BuildServiceProdukt succeeds and logs
    // nothing.
    Paar();
    controller->GetRequestProdukt()->SetHasStufenglas(stufenglas);
    V_ErrorLog log, folgeLog;
    EXPECT_EQ(controller->BuildServiceProdukt(log, folgeLog), !stufenglas);
    EXPECT_EQ(Entries(log), stufenglas ? std::vector<std::wstring>{TextEntry(
                                             T(L"GLAS_ERR_GLASSTUFENVERBUND_NOT_FOUND", {L""}))}
                                       : std::vector<std::wstring>{});
  }
}

}  // namespace
