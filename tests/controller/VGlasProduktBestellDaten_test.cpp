// The order data of the stored products of the master-data fixture, on both backends: each build
// type, each glass kind, the spacer colour and seal execution chosen or standard, every component,
// base, list entry and order code found or missing, and the glass kinds' texts in both languages.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ControllerTestSupport.h"
#include "MasterDataSupport.h"
#include "controller/VGlasProduktDataControler.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasLieferant.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

namespace {

using namespace controller_test;

const V_ID kIso2(9971);
const V_ID kIso3(9972);
const V_ID kIso4(9973);
const V_ID kSandwich(9975);
// Names nothing in the fixture; the cases put it where a glass, spacer or seal must not be found.
const V_ID kFehlt(424242);

// An item as text: a value as name=text, an item class as name{...}, a sequence as name[...].
std::string Dump(const V_ExchangeItem& item) {
  const std::string name = item.GetName().ToUtf8();
  if (const V_ExchangeValue* value = item.GetExchangeValue()) return name + "=" + value->GetStringValue().ToUtf8();
  // Item classes and sequences both offer GetCount and GetAt, so one generic function writes the
  // children of either. The comma goes in front of each child but the first, and an empty
  // container gives an empty text, as in randverbund{}.
  const auto children = [](const auto& container) {
    std::string out;
    for (int i = 0; i < container.GetCount(); ++i) out += (i > 0 ? "," : "") + Dump(*container.GetAt(i));
    return out;
  };
  if (const V_ExchangeItemSequence* sequence = item.GetExchangeItemSequence())
    return name + "[" + children(*sequence) + "]";
  return name + "{" + children(*item.GetExchangeItemClass()) + "}";
}

// The order data items as the fixture's bases give them.
const std::string kAlu = "sys_absth{sys_key=ALU,sys_bez=Aluminium,sys_syskey=ALU}";
const std::string kPu = "sys_sdich{sys_key=PU,sys_bez=Polyurethan,sys_syskey=PU}";
// Two neighbouring items in one text: the seal execution's system item and the order code of the
// seal in that execution. They come and go together, as the case with execution 7 shows, where
// both are absent.
const std::string kStd = "sys_diart{sys_key=STD,sys_bez=Standard,sys_syskey=STD},bst_sdicht=PU-S";
const std::string kUv = "sys_diart{sys_key=UV,sys_bez=UV-bestaendig,sys_syskey=UV},bst_sdicht=PU-UV";
const std::string kSchwarz = "sys_afarb{sys_key=SCHWARZ,sys_bez=Schwarz,sys_syskey=SCHWARZ}";
const std::string kSilber = "sys_afarb{sys_key=SILBER,sys_bez=Silber,sys_syskey=SILBER}";
const std::string kArgon = "sys_gsart{sys_key=AR,sys_bez=Argon,sys_syskey=AR}";
const std::string kKrypton = "sys_gsart{sys_key=KR,sys_bez=Krypton,sys_syskey=KR}";
const std::string kChin = "sys_ornam{sys_key=CHIN,sys_bez=Chinchilla,sys_syskey=CHIN}";

// "glasart" with the text of the glass kind's key in the current language.
std::string G(const wchar_t* key) { return "glasart=" + V_GlasResource::Instance()->GetText(key).ToUtf8(); }

// One product, the changes made to it and what writing its order data must give. The texts in
// daten are built when the case is, so G reads the language that is current at that moment.
struct Case {
  const char* what;
  V_ID produkt;
  std::function<void(V_GlasProdukt&)> stored;  // changes the stored product
  V_ID farbe;                                  // the service product's spacer colour
  V_ID ausfuehrung;                            // and seal execution
  // The expected return value; on false, daten still lists what was written before the failure,
  // such as bst_pd alone.
  bool answer;
  std::string daten;
  std::string errors = {};
};

class BestellDaten : public MasterDataServices {
 protected:
  void SetUp() override {
    MasterDataServices::SetUp();
    // A skip or fatal failure in the base's SetUp only leaves that function, so it has to be asked
    // for here before more rows go in.
    if (IsSkipped() || HasFatalFailure()) return;
    // A tinted float glass of the fixture's glass colour.
    V_GlasEinfachGlas daten;
    auto* dicke = new V_GlasDicke(4.0);
    dicke->SetBestellcode(L"GR4");
    daten.GetDickeListe().AddTail(dicke);
    V_ExchangeItemClass* bo = GlassBo(L"V_GlasEinfachGlas", V_ID(9001), L"GRUEN4");
    bo->AddValue(L"id_farbbasis", X_Id(V_ID(9151)));
    // The archive holds daten as it is now, so the thickness has to be in its list before this
    // line. The order code GR4 belongs to thickness 4.0, which is what the case with this glass
    // sets.
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    gruen = Insert(kGlas, bo);
  }

  // Loads a copy of the stored product, lets the case change it, hands it to a new controller and
  // compares three results of WriteBestellDaten: the return value, the written items and the error
  // text. Each case gets its own supplier and controller, so nothing in them carries over from the
  // one before.
  void Run(const Case& c) {
    SCOPED_TRACE(c.what);
    V_GlasDataSupplier supplier(Workspace());
    const std::unique_ptr<V_GlasProdukt> produkt = ProduktCopy(supplier, c.produkt, c.stored);
    ASSERT_NE(produkt, nullptr);
    V_GlasProduktDataControler controller(&supplier);
    controller.SetRequestProdukt(produkt.get(), nullptr);
    // Colour and execution are set on the service product and not on the copied one, and only
    // after SetRequestProdukt has given the controller its request. An empty V_ID means no choice,
    // which leads to the standard.
    V_GlasServiceProdukt* service = controller.GetRequestProdukt()->GetServiceProdukt();
    service->SetKidAbstandshalterFarbe(c.farbe);
    service->SetKidDichtungsAusfuehrung(c.ausfuehrung);
    const V_GlasLieferant* lieferant = supplier.GetLieferant(V_ID(9001), false);
    ASSERT_NE(lieferant, nullptr);
    V_ExchangeItemClass item(L"produkt");
    V_Error error;
    EXPECT_EQ(controller.WriteBestellDaten(lieferant, &item, error), c.answer);
    EXPECT_EQ(Dump(item), "produkt{" + c.daten + "}");
    EXPECT_EQ(error.ToText().ToUtf8(), c.errors);
  }

  V_ID gruen;
};
BO_ON_BOTH_BACKENDS(BestellDaten);

TEST_P(BestellDaten, ProductsPanesCavitiesAndEdgeSeal) {
  // Makes a change that turns a stored product into a single glazing with the given glass in pane
  // 1. The values are captured by copy because the returned function is called after this one has
  // ended.
  const auto einfach = [](const V_ID& glas, double dicke, bool gedreht = false) {
    return [glas, dicke, gedreht](V_GlasProdukt& p) {
      // With this build type only pane 1 is written: the other pane, the cavity and the edge seal
      // of the stored double glazing stay out of the expected text.
      p.SetProduktAufbauArt(AT_ProduktAufbauArt_Einfach);
      p.GetScheibe(1)->SetIDGlas(glas);
      p.GetScheibe(1)->SetDicke(dicke);
      p.GetScheibe(1)->SetGedreht(gedreht);
    };
  };
  const std::string iso2Panes = "scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + ",bst_glas=W4},szr{bst_gasf=G-AR," +
                                kArgon + "},scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + ",bst_glas=F4}";
  // The spacer's order code depends on colour and cavity width together, its colour item on the
  // colour alone. Colour 2 gives A16B at the stored width of ISO-2; at 12.0 it has no code, yet
  // sys_afarb with SCHWARZ is still written. A pane's glass or a gas that is not found ends the
  // call with false and an error, while an unknown colour, execution, thickness, spacer or seal
  // merely leaves its items out and the answer stays true.
  const Case cases[] = {
      {"double glazing, standard colour not in the spacer's list, standard execution", kIso2, nullptr, V_ID(), V_ID(),
       true, "bst_pd=ISO-2,scheibenaufbau[" + iso2Panes + "],randverbund{" + kAlu + "," + kPu + "," + kStd + "}"},
      {"the chosen colour and execution", kIso2, nullptr, V_ID(2), V_ID(2), true,
       "bst_pd=ISO-2,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") +
           ",bst_glas=W4},szr{bst_gasf=G-AR,bst_absth=A16B," + kArgon + "},scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") +
           ",bst_glas=F4}],randverbund{" + kAlu + "," + kSchwarz + "," + kPu + "," + kUv + "}"},
      {"a colour priced in the cavity's width", kIso2, [](V_GlasProdukt& p) { p.GetSZR(1)->SetDicke(12.0); }, V_ID(1),
       V_ID(), true,
       "bst_pd=ISO-2,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") +
           ",bst_glas=W4},szr{bst_gasf=G-AR,bst_absth=A12S," + kArgon + "},scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") +
           ",bst_glas=F4}],randverbund{" + kAlu + "," + kSilber + "," + kPu + "," + kStd + "}"},
      {"a colour without price in the cavity's width", kIso2, [](V_GlasProdukt& p) { p.GetSZR(1)->SetDicke(12.0); },
       V_ID(2), V_ID(), true,
       "bst_pd=ISO-2,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + ",bst_glas=W4},szr{bst_gasf=G-AR," +
           kArgon + "},scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + ",bst_glas=F4}],randverbund{" + kAlu + "," +
           kSchwarz + "," + kPu + "," + kStd + "}"},
      {"a colour or execution the lists do not hold", kIso2, nullptr, V_ID(7), V_ID(7), true,
       "bst_pd=ISO-2,scheibenaufbau[" + iso2Panes + "],randverbund{" + kAlu + "," + kPu + "}"},
      {"a cavity width the spacer does not offer", kIso3, nullptr, V_ID(1), V_ID(), true,
       "bst_pd=ISO-3,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + ",bst_glas=W4},szr{bst_gasf=G-AR," +
           kArgon + "},scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + ",bst_glas=F4},szr{bst_gasf=G-KR," + kKrypton +
           "},scheibe{" + G(L"GLAS_GLASART_EINFACHESGLAS") + ",bst_glas=E6}],randverbund{" + kAlu + "," + kSilber +
           "," + kPu + "," + kStd + "}"},
      {"a quadruple glazing whose third cavity has no gas: no panes, no edge seal", kIso4, nullptr, V_ID(), V_ID(),
       false, "bst_pd=ISO-4", "GLAS_ERR_GASFUELLUNG_NOT_FOUND()"},
      {"a quadruple glazing with laminated and ornament glasses", kIso4,
       [](V_GlasProdukt& p) { p.GetSZR(3)->SetIDGasFuellung(V_ID(9301)); }, V_ID(1), V_ID(), true,
       "bst_pd=ISO-4,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_VERBUNDGLAS") +
           ",bst_glas=44.2},szr{bst_gasf=G-AR,bst_absth="
           "A12S," +
           kArgon + "},scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + ",bst_glas=F4},szr{bst_gasf=G-KR,bst_absth=A12S," +
           kKrypton + "},scheibe{" + G(L"GLAS_GLASART_ORNAMENTGLAS") + ",bst_glas=O4," + kChin +
           "},szr{bst_gasf=G-AR,bst_absth=A12S," + kArgon + "},scheibe{" + G(L"GLAS_GLASART_ORNAMENTVERBUNDGLAS") +
           ",bst_glas=OV9," + kChin + "}],randverbund{" + kAlu + "," + kSilber + "," + kPu + "," + kStd + "}"},
      {"a single glazing: one pane, no edge seal", kSandwich, nullptr, V_ID(), V_ID(), true,
       "bst_pd=SANDW-1,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_SANDWICH") + ",bst_glas=SW24}]"},
      {"toughened glass", kIso2, einfach(V_ID(9202), 8.0), V_ID(), V_ID(), true,
       "bst_pd=ISO-2,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_EINFACHESGLAS") + ",bst_glas=E8}]"},
      {"toughened ornament glass", kIso2, einfach(V_ID(9205), 6.0), V_ID(), V_ID(), true,
       "bst_pd=ISO-2,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_ORNAMENTESGLAS") + ",bst_glas=OE6," + kChin + "}]"},
      {"a glass colour", kIso2, [this, einfach](V_GlasProdukt& p) { einfach(gruen, 4.0)(p); }, V_ID(), V_ID(), true,
       "bst_pd=ISO-2,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") +
           ",bst_glas=GR4,sys_gfarb{sys_key=GRUEN,sys_bez=Gruen,"
           "sys_syskey=GRUEN}}]"},
      {"a thickness the glass does not list: no order code", kIso2, einfach(V_ID(9201), 5.0), V_ID(), V_ID(), true,
       "bst_pd=ISO-2,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + "}]"},
      {"a pane's glass not found", kIso2, [](V_GlasProdukt& p) { p.GetScheibe(2)->SetIDGlas(kFehlt); }, V_ID(), V_ID(),
       false, "bst_pd=ISO-2", "GLAS_ERR_GLAS_NOT_FOUND()"},
      {"spacer not found: neither its order code nor its system items", kIso2,
       [](V_GlasProdukt& p) { p.SetIDAbstandshalter(kFehlt); }, V_ID(2), V_ID(), true,
       "bst_pd=ISO-2,scheibenaufbau[" + iso2Panes + "],randverbund{" + kPu + "," + kStd + "}"},
      {"seal not found", kIso2, [](V_GlasProdukt& p) { p.SetIDSekundaerDichtung(kFehlt); }, V_ID(), V_ID(2), true,
       "bst_pd=ISO-2,scheibenaufbau[" + iso2Panes + "],randverbund{" + kAlu + "}"},
      {"neither: an empty edge seal", kIso2,
       [](V_GlasProdukt& p) {
         // Two ways to have no component: an identity that names nothing, and below an empty one.
         // Together they leave the edge seal's item in place without children.
         p.SetIDAbstandshalter(kFehlt);
         p.SetIDSekundaerDichtung(V_ID());
       },
       V_ID(), V_ID(), true, "bst_pd=ISO-2,scheibenaufbau[" + iso2Panes + "],randverbund{}"},
  };
  for (const Case& c : cases) Run(c);
}

TEST_P(BestellDaten, GlassKindsInTheCurrentLanguage) {
  const std::string deutsch = G(L"GLAS_GLASART_EINFACHGLAS");
  VGetLanguageSettings()->SetCurrentLanguage(L"en");
  // The texts are held by the resource instance, so it is released after the language has changed
  // and the next Instance call works in the new one.
  V_GlasResource::ReleaseInstance(false);
  // Proves that the switch took effect; without it the products could be compared in German on
  // both sides and still match.
  EXPECT_NE(G(L"GLAS_GLASART_EINFACHGLAS"), deutsch);
  Run({"double glazing", kIso2, nullptr, V_ID(), V_ID(), true,
       "bst_pd=ISO-2,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + ",bst_glas=W4},szr{bst_gasf=G-AR," +
           kArgon + "},scheibe{" + G(L"GLAS_GLASART_EINFACHGLAS") + ",bst_glas=F4}],randverbund{" + kAlu + "," + kPu +
           "," + kStd + "}"});
  Run({"laminated patterned glass", kIso4,
       [](V_GlasProdukt& p) {
         // ISO-4 has a third cavity without gas and fails as it is stored. As a single glazing it
         // gets no cavity written, so the call succeeds without adding a gas.
         p.SetProduktAufbauArt(AT_ProduktAufbauArt_Einfach);
         p.GetScheibe(1)->SetIDGlas(V_ID(9206));
         p.GetScheibe(1)->SetDicke(9.38);
       },
       V_ID(), V_ID(), true,
       "bst_pd=ISO-4,scheibenaufbau[scheibe{" + G(L"GLAS_GLASART_ORNAMENTVERBUNDGLAS") + ",bst_glas=OV9," + kChin +
           "}]"});
  // Language and resource are shared by the tests of this process, so both go back, in the same
  // order, for those that run later.
  VGetLanguageSettings()->SetCurrentLanguage(L"de");
  V_GlasResource::ReleaseInstance(false);
}

// Calls WriteBestellDaten with its needs supplied step by step: first no request product, then no
// supplier, then no data supplier behind the controller.
TEST(BestellDatenAlone, WithoutRequestOrSupplierNothingIsWritten) {
  V_GlasLieferant lieferant;
  V_GlasProduktVorlage produkt;
  V_ExchangeItemClass item(L"produkt");
  V_Error error;
  V_GlasProduktDataControler controller(nullptr);
  EXPECT_FALSE(controller.WriteBestellDaten(&lieferant, &item, error));
  controller.SetRequestProdukt(&produkt, nullptr);
  EXPECT_FALSE(controller.WriteBestellDaten(nullptr, &item, error));
  // Counted before the third call, since that one does write an item.
  EXPECT_EQ(item.GetCount(), 0);
  // Without a data supplier the panes cannot be read: the product's order code alone.
  EXPECT_FALSE(controller.WriteBestellDaten(&lieferant, &item, error));
  EXPECT_EQ(Dump(item), "produkt{bst_pd=}");
  EXPECT_TRUE(error.IsEmpty());
}

}  // namespace
