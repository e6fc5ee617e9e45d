// Steps of the product mapping over master data stored through the generic services, on both
// backends: special-glass codes with quotes, wildcards and characters beyond the basic plane, and
// the components of a replacement record replaced up to the pane count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MappingTestSupport.h"
#include "controller/VGlasProduktMappingControler.h"
#include "panecore/VGlasProdukt.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace mapping_test;

// Calls the controller's steps directly, without the service around them. The stored products P1
// to P4 are built with one to four panes, and each test works on copies of them.
class MappingSteps : public MappingData {
 protected:
  void SetUp() override {
    MappingData::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The key of the map is the pane count, so Kopie(3) gives the product with three panes.
    for (int n = 1; n <= 4; ++n) {
      const std::wstring name = L"P" + std::to_wstring(n);
      produkte[n] = Insert(kGlasProdukt, ProduktBo(lieferant, name.c_str(), Standard(n)));
    }
    controller = std::make_unique<V_GlasProduktMappingControler>(Workspace());
  }
  void TearDown() override {
    // The controller was built on the workspace of the base fixture and therefore has to go before
    // the base tears down.
    controller.reset();
    MappingData::TearDown();
  }

  // A working copy of the stored product of n panes.
  std::unique_ptr<V_GlasProdukt> Kopie(int n) {
    // The stored product is handed out as const; the steps write into their product, so each test
    // gets a copy that it owns.
    const V_GlasProdukt* stored = controller->GetDataSupplier()->GetGlasProdukt(produkte[n], false);
    EXPECT_NE(stored, nullptr);
    return std::unique_ptr<V_GlasProdukt>(stored != nullptr ? stored->CreateCopy() : nullptr);
  }

  std::map<int, V_ID> produkte;
  std::unique_ptr<V_GlasProduktMappingControler> controller;
};
BO_ON_BOTH_BACKENDS(MappingSteps);

// A code with quotes, pattern characters and a character beyond the basic plane must find its
// glass, while nearly equal, empty and overlong codes must not.
TEST_P(MappingSteps, CodesWithQuotesAndCharactersBeyondTheBasicPlaneAreMatchedExactly) {
  const V_LStringW code = L"O'Brien \"%_\" \u00e4\U0001D11E";
  MapSonderglas(code.c_str(), orn, 8.0, 0, L"P'L");
  auto produkt = Kopie(2);
  V_ErrorLog log;
  controller->ClearLagen();
  // Position 0 of the call is pane 1 of the product, as the next line checks.
  EXPECT_TRUE(controller->MapSonderglas(produkt.get(), L"P'L", code, 0, log));
  EXPECT_EQ(produkt->GetScheibe(1)->GetIDGlas(), orn);
  // The same code without its last character: a comparison that dropped or cut the character
  // beyond the basic plane would wrongly match here.
  EXPECT_FALSE(controller->MapSonderglas(produkt.get(), L"P'L", L"O'Brien \"%_\" \u00e4", 0, log));
  EXPECT_FALSE(controller->MapSonderglas(produkt.get(), L"", L"", 0, log));
  EXPECT_FALSE(controller->MapSonderglas(produkt.get(), L"P'L", V_LStringW(std::wstring(5000, L'x')), 0, log));
  // One entry for each of the three refusals; the successful call adds none.
  EXPECT_EQ(log.GetCount(), 3);
}

// One record for four panes is applied to products of one, two and four. Components beyond the
// build-up must be ignored without a message, while spacer, seal, properties and technical values
// are taken over for every pane count.
TEST_P(MappingSteps, ComponentsOfTheRecordReplacedUpToThePaneCountInOneLogEntry) {
  V_GlasProduktReplacement record;
  record.SetScheibe(1, L"ORN", 8.0, true);
  record.SetScheibe(2, L"INNEN", 6.0, false);
  record.SetScheibe(3, L"ORN", 4.0, false);
  record.SetScheibe(4, L"ORN", 4.0, true);
  record.SetSZR(1, L"KRYPTON", 12.0);
  record.SetSZR(2, L"KRYPTON", 14.0);
  record.SetSZR(3, L"KRYPTON", 18.0);
  record.SetAbstandhalterKey(L"AH NACKT");
  record.SetSekundaerdichtungKey(L"PU");
  record.GetEigenschaften().SetDBSchallschutz(true);
  record.GetTechnischeWerte().SetDBTech_UG_Wert(X_Double(0.5));

  struct Case {
    const char* what;
    int scheiben;
    std::vector<std::wstring> panes;  // glass kid text and thickness per pane 1..4
    std::vector<std::wstring> cavities;
  };
  const auto k = [](const V_ID& id) { return std::to_wstring(id.GetValue()); };
  // Panes and cavities beyond the build-up are stored empty.
  const std::wstring E = k(V_ID()) + L"/0";
  const std::vector<Case> cases = {
      {"one pane", 1, {k(orn) + L"/8", E, E, E}, {E, E, E}},
      {"two panes", 2, {k(orn) + L"/8", k(innenGlas) + L"/6", E, E}, {k(gas2) + L"/12", E, E}},
      {"four panes",
       4,
       {k(orn) + L"/8", k(innenGlas) + L"/6", k(orn) + L"/4", k(orn) + L"/4"},
       {k(gas2) + L"/12", k(gas2) + L"/14", k(gas2) + L"/18"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto produkt = Kopie(c.scheiben);
    V_ErrorLog log;
    EXPECT_TRUE(controller->MapProduktKomponenten(produkt.get(), &record, L"LIEF \"1\"", log));
    std::vector<std::wstring> panes, cavities;
    for (int n = 1; n <= 4; ++n) {
      const V_GlasProduktScheibe& s = *produkt->GetScheibe(n);
      // The cast drops decimals, which loses nothing here because all thicknesses used are whole
      // numbers.
      panes.push_back(k(s.GetIDGlas()) + L"/" + std::to_wstring(static_cast<int>(s.GetDicke())));
    }
    for (int n = 1; n <= 3; ++n) {
      const V_GlasProduktSZR& s = *produkt->GetSZR(n);
      cavities.push_back(k(s.GetIDGasFuellung()) + L"/" + std::to_wstring(static_cast<int>(s.GetDicke())));
    }
    EXPECT_EQ(panes, c.panes);
    EXPECT_EQ(cavities, c.cavities);
    EXPECT_TRUE(produkt->GetScheibe(1)->IsGedreht());
    // The record turns panes 1 and 4. On the smaller products pane 4 lies outside the build-up and
    // must not pick up the flag.
    EXPECT_EQ(produkt->GetScheibe(4)->IsGedreht(), c.scheiben == 4);
    EXPECT_EQ(produkt->GetIDAbstandshalter(), ahNackt);
    EXPECT_EQ(produkt->GetIDSekundaerDichtung(), dichtung);
    EXPECT_TRUE(produkt->GetEigenschaften().Equals(record.GetEigenschaften()));
    EXPECT_TRUE(produkt->GetTechnischeWerte().Equals(record.GetTechnischeWerte()));
    EXPECT_TRUE(log.IsEmpty());
  }

  // Names that are not found: every one reported, in one entry; the components stay.
  V_GlasProduktReplacement fehlend;
  fehlend.SetScheibe(1, L"GIBT'S NICHT", 5.0, false);
  fehlend.SetScheibe(2, L"FLOAT", 6.0, false);
  // A percent sign, and the star in the spacer name below, are plain characters; used as patterns
  // they would find stored components and the expected messages would be missing.
  fehlend.SetScheibe(3, L"%", 6.0, false);
  fehlend.SetSZR(1, L"XENON \u00e4", 10.0);
  fehlend.SetSZR(2, L"ARGON", 10.0);
  fehlend.SetAbstandhalterKey(L"AH*");
  fehlend.SetSekundaerdichtungKey(L"");
  auto produkt = Kopie(3);
  V_ErrorLog log;
  EXPECT_TRUE(controller->MapProduktKomponenten(produkt.get(), &fehlend, L"LIEF \"1\"", log));
  // The messages follow the order of the build-up, pane 1, cavity 1, pane 3, and then spacer and
  // seal. Pane 2 and cavity 2 are found and leave no message. The empty seal name is reported like
  // any other missing one.
  EXPECT_EQ(LogTexts(log),
            (std::vector<std::wstring>{L"GLAS_MSG_PRODUKTMAPPING_GLAS_NOTFOUND(LIEF \"1\", GIBT'S NICHT); "
                                       L"GLAS_MSG_PRODUKTMAPPING_GASFUELLUNG_NOTFOUND(LIEF \"1\", XENON \u00e4); "
                                       L"GLAS_MSG_PRODUKTMAPPING_GLAS_NOTFOUND(LIEF \"1\", %); "
                                       L"GLAS_MSG_PRODUKTMAPPING_ABSTHALTER_NOTFOUND(LIEF \"1\", AH*); "
                                       L"GLAS_MSG_PRODUKTMAPPING_SEKDICHTUNG_NOTFOUND(LIEF \"1\", )"}));
  EXPECT_EQ(produkt->GetScheibe(1)->GetIDGlas(), floatGlas);
  // A component that is not found is left whole: the record's 5.0 is not written either, since a
  // new thickness on the old glass would mix two components.
  EXPECT_EQ(produkt->GetScheibe(1)->GetDicke(), 4.0);
  EXPECT_EQ(produkt->GetScheibe(2)->GetDicke(), 6.0);  // found
  EXPECT_EQ(produkt->GetSZR(1)->GetDicke(), 16.0);
  // Cavity 2 was found and takes the record's 10.0, so a failure in one component does not hold
  // back the others.
  EXPECT_EQ(produkt->GetSZR(2)->GetDicke(), 10.0);
  EXPECT_EQ(produkt->GetScheibe(3)->GetDicke(), 4.0);
  EXPECT_EQ(produkt->GetIDAbstandshalter(), ah);
  EXPECT_EQ(produkt->GetIDSekundaerDichtung(), dichtung);

  // Without a product or a record nothing happens.
  V_ErrorLog none;
  // Both calls report success and log nothing; the spacer read afterwards shows that the product
  // was not touched.
  EXPECT_TRUE(controller->MapProduktKomponenten(nullptr, &fehlend, L"L", none));
  EXPECT_TRUE(controller->MapProduktKomponenten(produkt.get(), nullptr, L"L", none));
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(produkt->GetIDAbstandshalter(), ah);
}

}  // namespace
