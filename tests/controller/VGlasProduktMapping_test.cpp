// The product mapping's steps on master data stored through the generic services: spacer and colour
// mappings with the supplier's spacers (width lists and colour lists in their archives), special-glass
// mappings with glasses (thickness lists and the positions they allow), and working products made in
// the test. Every message is a key with its parameters in the log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "controller/VGlasProduktMappingControler.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasProdukt.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;


// The log's messages, one display each ("KEY(p1, p2)"), entry by entry.
std::vector<std::wstring> Meldungen(const V_ErrorLog& log) {
  // An entry with several messages becomes one string, its displays joined by " + ", so the vector
  // has as many elements as the log has entries. An empty log gives an empty vector, which is what
  // the cases without messages compare against.
  std::vector<std::wstring> out;
  for (const V_ErrorLog::Entry& entry : log.Entries()) {
    std::wstring text;
    for (const V_ErrorEntry& m : entry.messages) text += (text.empty() ? L"" : L" + ") + std::wstring(m.Display().view());
    out.push_back(text);
  }
  return out;
}

// Fixture whose stored records form pairs of hits and planned misses: for each lookup that can
// fail there is a number or code that fails at just that step, so a test can tell the message keys
// apart.
class ProduktMapping : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    // A skip or fatal failure in the base set-up only leaves that function, so it has to be asked
    // for here; without the return the inserts below would run on services that were not set up.
    if (IsSkipped() || HasFatalFailure()) return;
    // The order of the inserts matters: the helpers Spacer and Glass read the members lieferant
    // and weiss when they are called, so both ids must be set before the first spacer or glass is
    // built.
    lieferant = Insert(kLieferant, SupplierBo(L"LIEF"));
    alu = Insert(kKomponentenBasis, Basis(L"V_GlasAbstHalterBas", L"ALU"));
    warm = Insert(kKomponentenBasis, Basis(L"V_GlasAbstHalterBas", L"WE"));
    ohne = Insert(kKomponentenBasis, Basis(L"V_GlasAbstHalterBas", L"KS"));
    weiss = Insert(kFarbBasis, Basis(L"V_GlasProfilFarbe", L"WEISS"));
    schwarz = Insert(kFarbBasis, Basis(L"V_GlasProfilFarbe", L"SCHWARZ"));
    aluSpacer = Insert(kAbstandshalter, Spacer(L"ALU-S", alu, true));
    warmSpacer = Insert(kAbstandshalter, Spacer(L"WE-S", warm, false));
    Mapping(12, alu);
    Mapping(13, V_ID(777777));  // no such system spacer
    // The base KS is stored, but neither spacer above refers to it. Number 14 therefore gets past
    // the system spacer and fails at the supplier's spacer, while 13 already fails at the system
    // spacer.
    Mapping(14, ohne);          // no spacer of the supplier
    Mapping(15, warm);
    FarbMapping(3, weiss);
    FarbMapping(4, V_ID(888888));  // no such system colour
    // SCHWARZ exists as a system colour, so number 5 fails only at the spacer's own colour list,
    // one step later than number 4.
    FarbMapping(5, schwarz);        // not a colour of ALU-S
    alle = Insert(kGlas, Glass(L"G-ALLE", true, true, true));
    nurAussen = Insert(kGlas, Glass(L"G-AUSSEN", true, false, false));
    // The last argument is the standard use, which decides the pane when a glass is placed
    // automatically. The codes S0, S1, S2 and S9 repeat it in their names.
    Sonderglas(L"PL", L"S0", alle, 6.0, 0);
    Sonderglas(L"PL", L"S1", alle, 6.0, 1);
    Sonderglas(L"PL", L"S2", alle, 4.0, 2);
    Sonderglas(L"PL", L"S9", alle, 4.0, 9);
    Sonderglas(L"PL", L"AUS1", nurAussen, 4.0, 1);
    // The glass G-ALLE itself is found; its archive lists 4.0 and 6.0 only, so the lookup fails at
    // the thickness and not at the glass.
    Sonderglas(L"PL", L"DICK", alle, 5.0, 0);          // no such thickness
    Sonderglas(L"PL", L"WEG", V_ID(999999), 4.0, 0);  // no such glass
  }

  static V_ExchangeItemClass* Basis(const wchar_t* className, const wchar_t* kurzBez) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"classname", X_String(className));
    bo->AddValue(L"key", X_String(kurzBez));
    bo->AddValue(L"kurzbez", X_String(kurzBez));
    bo->AddValue(L"langbez", X_String(kurzBez));
    bo->AddValue(L"system", X_Bool(true));
    bo->AddValue(L"aktiv", X_Bool(true));
    return bo;
  }
  // A spacer on the base with the widths 12, 16 and 20 and, with colours, WEISS as its colour 5.
  V_ExchangeItemClass* Spacer(const wchar_t* kurzBez, const V_ID& basis, bool farben) {
    // Widths and colours are not fields of the stored record: they are filled into a temporary
    // spacer object and travel as its archive in the value "archiv".
    V_GlasAbstandshalter a;
    for (double d : {12.0, 16.0, 20.0}) a.GetSZRDickeListe().AddTail(new V_GlasSZRDicke())->SetDicke(d);
    if (farben) {
      auto* f = a.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
      // The kid 5 is the colour's number within this spacer, while the base id below links it to
      // the system colour. The mapping goes from colour number 3 to WEISS and from there to kid 5,
      // which is the value the tests expect back.
      f->SetKid(V_ID(5));
      f->SetIDAbstHalterFarbBasis(weiss);
    }
    V_ExchangeItemClass* bo = ComponentBo(kAbstandshalter, lieferant, kurzBez);
    // The record comes from a general helper, so an item of this name is taken out first; the
    // value added next is then the only base id the spacer carries.
    bo->RemoveItem(L"id_absthalterbasis");
    bo->AddValue(L"id_absthalterbasis", X_Id(basis));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(a)));
    return bo;
  }
  V_ExchangeItemClass* Glass(const wchar_t* kurzBez, bool aussen, bool mitte, bool innen) {
    V_ExchangeItemClass* bo = GlassBo(L"V_GlasEinfachGlas", lieferant, kurzBez);
    bo->AddValue(L"aussen", X_Bool(aussen));
    bo->AddValue(L"mitte", X_Bool(mitte));
    bo->AddValue(L"innen", X_Bool(innen));
    // The thickness list 4.0 and 6.0 leaves out 8.0, the thickness of the working product's panes,
    // so an 8.0 after a mapping can only be a pane that was not filled.
    V_GlasEinfachGlas daten;
    daten.GetDickeListe().AddTail(new V_GlasDicke(4.0));
    daten.GetDickeListe().AddTail(new V_GlasDicke(6.0));
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return bo;
  }
  void Mapping(int profil, const V_ID& basis) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddVersionEntry(2);
    // The profile number is the key the tests map by; the id of the stored mapping record is not
    // needed and is dropped.
    bo->AddValue(L"randverbundprofil", X_Int32(profil));
    bo->AddValue(L"id_abstandhalter", X_Id(basis));
    Insert(kMappingAbstandhalter, bo);
  }
  void FarbMapping(int nummer, const V_ID& farbe) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"randprofilfarbe", X_Int32(nummer));
    bo->AddValue(L"id_profilfarbe", X_Id(farbe));
    Insert(kMappingProfilFarbe, bo);
  }
  void Sonderglas(const wchar_t* liste, const wchar_t* code, const V_ID& glas, double dicke, int verwendung) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"glaspreisliste", X_String(liste));
    bo->AddValue(L"sonderglas", X_String(code));
    // The glass id is written as given, even if no glass has it; that is how the code WEG gets a
    // record whose glass cannot be found.
    bo->AddValue(L"glas", X_Id(glas));
    bo->AddValue(L"glasdicke", X_Double(dicke));
    bo->AddValue(L"stdverwendung", X_Int32(verwendung));
    Insert(kMappingSonderglas, bo);
  }
  // A working product of the supplier with that many panes of glass 1 in 8.0 mm, turned.
  V_GlasProduktVorlage Produkt(int scheiben) const {
    V_GlasProduktVorlage p;
    p.SetIDLieferant(lieferant);
    // The number of panes is used directly as the build type, so callers pass 1 to 4.
    p.SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(scheiben));
    // Four panes are filled whatever the build type, so a test can also see that panes beyond the
    // build type keep their values.
    for (int i = 1; i <= 4; ++i) *p.GetScheibe(i) = V_GlasProduktScheibe(V_ID(1), 8.0, true);
    // The product starts with WE-S, so that a mapping which takes ALU-S shows as a change and a
    // failed one can be seen to leave the spacer alone.
    p.SetIDAbstandshalter(warmSpacer);
    return p;
  }

  V_ID lieferant, alu, warm, ohne, weiss, schwarz, aluSpacer, warmSpacer, alle, nurAussen;
};
BO_ON_BOTH_BACKENDS(ProduktMapping);

TEST_P(ProduktMapping, CavityWidthExactSubstituteOrUnusable) {
  struct Case {
    double dicke;
    double danach;
    std::vector<std::wstring> meldungen;
  };
  // The nearest of 12, 16 and 20 is taken: 15 is 1 away from 16 and 3 away from 12, and 14 is 2
  // away from both. There is no largest distance, since 30.5 still becomes 20. Only an exact hit
  // stays without a message.
  const Case cases[] = {
      {16.0, 16.0, {}},
      {15.0, 16.0, {L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED(ALU-S, 15.0, 16.0)"}},
      {14.0, 16.0, {L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED(ALU-S, 14.0, 16.0)"}},  // a tie: the larger
      {30.5, 20.0, {L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED(ALU-S, 30.5, 20.0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dicke);
    V_GlasProduktMappingControler controller(Workspace());
    V_ErrorLog log;
    // The width is passed in as the wish and comes back as the result, so a copy of the case's
    // value is used.
    double dicke = c.dicke;
    const V_GlasAbstandshalter* spacer = controller.GetDataSupplier()->GetAbstandshalter(aluSpacer, false);
    ASSERT_NE(spacer, nullptr);
    // A substituted width still counts as success; the change shows only in the width and in the
    // log.
    EXPECT_TRUE(controller.CheckAbstandshalterDicke(spacer, dicke, log));
    EXPECT_EQ(dicke, c.danach);
    EXPECT_EQ(Meldungen(log), c.meldungen);
  }
  // A spacer without widths: -2.0, reported with the requested width.
  V_GlasProduktMappingControler controller(Workspace());
  V_GlasAbstandshalter leer;
  leer.SetKurzBez(L"LEER");
  V_ErrorLog log;
  double dicke = 16.0;
  // The result is true here as well, so the value -2.0 and the message, not the return value, tell
  // that no width was available.
  EXPECT_TRUE(controller.CheckAbstandshalterDicke(&leer, dicke, log));
  EXPECT_EQ(dicke, -2.0);
  EXPECT_EQ(Meldungen(log), (std::vector<std::wstring>{L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_NOTFOUND(LEER, 16.0)"}));
  // The product's spacer: not found is false without a message.
  V_GlasProduktVorlage p = Produkt(2);
  // The product's spacer is WE-S, which has the same widths as ALU-S, so 15 becomes 16 again, this
  // time found through the id in the product.
  dicke = 15.0;
  EXPECT_TRUE(controller.CheckProduktAbstandshalterDicke(&p, dicke, log));
  EXPECT_EQ(dicke, 16.0);
  p.SetIDAbstandshalter(V_ID(123456));
  // A log of its own is needed, because the other one already holds the messages of the calls
  // above.
  V_ErrorLog still;
  EXPECT_FALSE(controller.CheckProduktAbstandshalterDicke(&p, dicke, still));
  EXPECT_TRUE(still.IsEmpty());
}

TEST_P(ProduktMapping, SpacerAndColourFromTheirNumbers) {
  // In this table a farbKid of 0 stands for an empty id, and a width of 0.0 for a cavity that must
  // be left as it is.
  struct Case {
    int profil;
    int farbe;
    bool ok;
    bool spacerTaken;
    std::int64_t farbKid;
    double aussen;
    double innen;
    std::vector<std::wstring> meldungen;
  };
  // Colour 0 asks for no colour, so the first row succeeds with an empty kid. Of its two widths 16
  // is exact and 15 is substituted, hence a single message. The rows 12/9, 12/4 and 12/5 find the
  // spacer and fail only at the colour; the product must keep its old spacer then too, so nothing
  // is half taken over.
  const Case cases[] = {
      {12, 0, true, true, 0, 16.0, 15.0, {L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED(ALU-S, 15.0, 16.0)"}},
      {12, 3, true, true, 5, 0.0, 0.0, {}},
      {11, 3, false, false, 0, 0.0, 0.0, {L"GLAS_MSG_MAPPING_RANDPROFIL_NOTFOUND(11)"}},
      {13, 3, false, false, 0, 0.0, 0.0, {L"GLAS_MSG_MAPPING_SYSABSTANDSHALTER_NOTFOUND(13)"}},
      {14, 3, false, false, 0, 0.0, 0.0, {L"GLAS_MSG_MAPPING_ABSTANDSHALTER_NOTFOUND(14)"}},
      {12, 9, false, false, 0, 0.0, 0.0, {L"GLAS_MSG_MAPPING_RANDPROFILFARBE_NOTFOUND(9)"}},
      {12, 4, false, false, 0, 0.0, 0.0, {L"GLAS_MSG_MAPPING_SYSPROFILFARBE_NOTFOUND(4)"}},
      {12, 5, false, false, 0, 0.0, 0.0, {L"GLAS_MSG_MAPPING_ABSTANDSHALTERFARBE_NOTFOUND(ALU-S, SCHWARZ)"}},
      // A spacer without colour list fails every colour.
      {15, 3, false, false, 0, 0.0, 0.0, {L"GLAS_MSG_MAPPING_ABSTANDSHALTERFARBE_NOTFOUND(WE-S, WEISS)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.profil) + "/" + std::to_string(c.farbe));
    V_GlasProduktMappingControler controller(Workspace());
    V_GlasProduktVorlage p = Produkt(2);
    V_ErrorLog log;
    V_ID farbKid;
    double aussen = c.aussen;
    double innen = c.innen;
    EXPECT_EQ(controller.MapAbstandshalter(&p, c.profil, c.farbe, farbKid, aussen, innen, log), c.ok);
    EXPECT_EQ(p.GetIDAbstandshalter(), c.spacerTaken ? aluSpacer : warmSpacer);
    EXPECT_EQ(farbKid, c.farbKid != 0 ? V_ID(c.farbKid) : V_ID());
    // One expected value is enough because the positive widths in the table, 16 and 15, both end
    // at 16. A row with another width would need its own expected result.
    EXPECT_EQ(aussen, c.aussen > 0.0 ? 16.0 : c.aussen);
    EXPECT_EQ(innen, c.innen > 0.0 ? 16.0 : c.innen);
    EXPECT_EQ(Meldungen(log), c.meldungen);
  }
}

TEST_P(ProduktMapping, SpecialGlassPlacement) {
  // One call of the mapping. The position 0 leaves the choice to the standard use, 2 asks for the
  // middle and 4 for the inner pane.
  struct Schritt {
    const wchar_t* code;
    int lage;
    bool ok;
  };
  // The steps of a case run on one controller and one product, so thicknesses, messages and the
  // three occupied flags are those after the last step.
  struct Case {
    const char* name;
    int scheiben;
    std::vector<Schritt> schritte;
    std::vector<double> dicken;  // of panes 1 to 4 afterwards (8.0: untouched)
    std::vector<std::wstring> meldungen;
    bool aussen, mitte, innen;
  };
  // A true result does not mean that a pane was filled: S9 places nothing, and the middle on a
  // double glazing places nothing yet marks the middle as occupied. In the case of disallowed
  // positions, AUS1 goes to pane 2 by its standard use 1 and to pane 3 by position 4; both are
  // filled and each adds its message.
  const Case cases[] = {
      {"two automatic, standard use 0, on a double glazing", 2, {{L"S0", 0, true}, {L"S0", 0, true}},
       {6.0, 6.0, 8.0, 8.0}, {}, true, false, true},
      {"standard use 1 on a double glazing: inner, then outer", 2, {{L"S1", 0, true}, {L"S1", 0, true}},
       {6.0, 6.0, 8.0, 8.0}, {}, true, false, true},
      {"standard use 1 on a triple glazing: middle, then inner", 3, {{L"S1", 0, true}, {L"S1", 0, true}},
       {8.0, 6.0, 6.0, 8.0}, {}, false, true, true},
      {"standard use 2: inner, then outer", 4, {{L"S2", 0, true}, {L"S2", 0, true}}, {4.0, 8.0, 8.0, 4.0}, {}, true,
       false, true},
      {"middle on a double glazing places nothing", 2, {{L"S0", 2, true}}, {8.0, 8.0, 8.0, 8.0}, {}, false, true,
       false},
      {"middle on four panes fills panes 2 and 3", 4, {{L"S0", 2, true}}, {8.0, 6.0, 6.0, 8.0}, {}, false, true,
       false},
      {"one pane takes any glass, unchecked", 1, {{L"AUS1", 4, true}}, {4.0, 8.0, 8.0, 8.0}, {}, true, false, false},
      {"another standard use places nothing", 2, {{L"S9", 0, true}}, {8.0, 8.0, 8.0, 8.0}, {}, false, false, false},
      {"a position the glass does not allow: reported, placed", 3,
       {{L"AUS1", 0, true}, {L"AUS1", 4, true}},
       {8.0, 4.0, 4.0, 8.0},
       {L"GLAS_MSG_MAPPING_GLAS_LAGEMITTE(PL, AUS1)", L"GLAS_MSG_MAPPING_GLAS_LAGEINNEN(PL, AUS1)"}, false, true, true},
      {"not found", 2, {{L"NONE", 0, false}, {L"WEG", 0, false}, {L"DICK", 0, false}}, {8.0, 8.0, 8.0, 8.0},
       {L"GLAS_MSG_MAPPING_SONDERGLAS_NOTFOUND(PL, NONE)", L"GLAS_MSG_MAPPING_GLAS_NOTFOUND(PL, WEG)",
        L"GLAS_MSG_MAPPING_GLASDICKE_NOTFOUND(PL, DICK, 5)"},
       false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The controller remembers which positions are occupied, and that memory sends the second S1
    // on a double glazing to the outer pane. It must live through the steps of a case and be new
    // for the next one.
    V_GlasProduktMappingControler controller(Workspace());
    V_GlasProduktVorlage p = Produkt(c.scheiben);
    V_ErrorLog log;
    for (const Schritt& s : c.schritte) EXPECT_EQ(controller.MapSonderglas(&p, L"PL", s.code, s.lage, log), s.ok);
    for (int i = 1; i <= 4; ++i) {
      // Panes count from 1 and the vector from 0, so the thickness of pane 4 is dicken[3].
      EXPECT_EQ(p.GetScheibe(i)->GetDicke(), c.dicken[static_cast<std::size_t>(i - 1)]) << "pane " << i;
      EXPECT_TRUE(p.GetScheibe(i)->IsGedreht());  // the turned flag stays
      // Glass and thickness must change together: a pane that still has 8.0 must also still have
      // glass 1, and one with another thickness must have a new glass.
      EXPECT_EQ(p.GetScheibe(i)->GetIDGlas() != V_ID(1), c.dicken[static_cast<std::size_t>(i - 1)] != 8.0);
    }
    EXPECT_EQ(Meldungen(log), c.meldungen);
    EXPECT_EQ(controller.IsAussenBelegt(), c.aussen);
    EXPECT_EQ(controller.IsMitteBelegt(), c.mitte);
    EXPECT_EQ(controller.IsInnenBelegt(), c.innen);
  }
}

TEST_P(ProduktMapping, ChangedIdsAndBuildUp) {
  const V_GlasProduktVorlage a = Produkt(3);
  EXPECT_FALSE(V_GlasProduktMappingControler::CompareProduktIds(&a, &a));
  EXPECT_FALSE(V_GlasProduktMappingControler::IsProduktAufbauChanged(&a, &a));
  // The two comparisons look at separate parts of the product, so in each row exactly one of the
  // flags is true.
  struct Case {
    const char* name;
    std::function<void(V_GlasProduktVorlage&)> change;
    bool ids;
    bool aufbau;
  };
  const Case cases[] = {
      {"spacer", [](V_GlasProduktVorlage& p) { p.SetIDAbstandshalter(V_ID(2)); }, true, false},
      {"seal", [](V_GlasProduktVorlage& p) { p.SetIDSekundaerDichtung(V_ID(2)); }, true, false},
      {"pane 4 (not counted by the build type, compared all the same)",
       [](V_GlasProduktVorlage& p) { p.GetScheibe(4)->SetDicke(4.0); }, false, true},
      {"turned flag", [](V_GlasProduktVorlage& p) { p.GetScheibe(1)->SetGedreht(false); }, false, true},
      {"cavity 3", [](V_GlasProduktVorlage& p) { p.GetSZR(3)->SetDicke(12.0); }, false, true},
      {"technical values", [](V_GlasProduktVorlage& p) { p.GetTechnischeWerte().SetDBTech_UG_Wert(X_Double(1.1)); }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes a fresh copy, so the two products differ in one point only. The change
    // must not reach the original through the copy, or the comparison would find no difference.
    V_GlasProduktVorlage b = a;
    c.change(b);
    EXPECT_EQ(V_GlasProduktMappingControler::CompareProduktIds(&a, &b), c.ids);
    EXPECT_EQ(V_GlasProduktMappingControler::IsProduktAufbauChanged(&a, &b), c.aufbau);
  }
}

TEST_P(ProduktMapping, ErrorReplyCarriesTheLog) {
  V_GlasProduktMappingControler controller(Workspace());
  V_ErrorLog log;
  V_ExchangeItemClass reply(L"service_data");
  // The log is empty here, so the reply reports an error because this method was called and not
  // because of what the log holds.
  EXPECT_TRUE(controller.WriteErrorReply(log, &reply));
  std::vector<std::wstring> keys;
  for (int i = 0; i < reply.GetCount(); ++i) keys.emplace_back(reply.GetAt(i)->GetName().view());
  // The names are compared as a sequence, so the order in which the items are added is part of
  // what is fixed here.
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"with_error", L"errorlog", L"valid", L"return"}));
  EXPECT_TRUE(reply.GetItemValue(L"with_error")->GetBoolValue());
  EXPECT_FALSE(reply.GetItemValue(L"valid")->GetBoolValue());
  // "return" is true although "valid" is false: the first does not repeat the verdict of the
  // second.
  EXPECT_TRUE(reply.GetItemValue(L"return")->GetBoolValue());
}

}  // namespace
