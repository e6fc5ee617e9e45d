// The product description "produkt" written from products and components stored through the generic
// services, on both backends: its keys in order for glass and sandwich products of one to four panes,
// the print-text pair rule, the edge seal with its colour and execution fallbacks, the stepped glass,
// the technical values with the PSI thickness addition, the properties, the resistance-class texts,
// the change record, and the failures of a missing price group, spacer, seal, glass or gas.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ProduktBeschreibungSupport.h"
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasSystemEinstellung.h"
#include "supply/VGlasResource.h"

namespace {

using namespace controller_test;
using Lines_ = std::vector<std::wstring>;

// Components of the fixtures.
const V_ID kFarbGlas(8201);       // price group PG2, coatings LOWE (sides 0 4 5 0) and SONNE (5 5 4 4)
const V_ID kNurZweite(8202);      // only its second coating: SONNE
const V_ID kGlasOhnePG(8203);     // names a price group that does not exist
const V_ID kXenon(8301);          // price group PG2, texts de and en
const V_ID kGasOhnePG(8302);
const V_ID kTGI(8401);            // colours 11 GRAU (price group missing), 12 WEISS (standard), 13 SILBER; psi list
const V_ID kLeer(8402);           // no colours, no psi values
const V_ID kTPS(8501);            // executions 21 A (1.5), 22 B (3.0); standard kid 22, standard key "A"
const V_ID kDichtungOhnePG(8502);
const V_ID kNichts(8169);         // names nothing

// Fixture of the parameterised tests below. Its base supplies the prepared controller, the
// supplier and the WriteProdukt helper, which applies a change to the product and a setup to the
// request before writing.
class Beschreibung : public ProduktBeschreibung {
 protected:
  // Looks the text up by key, so an expectation follows the resource table instead of repeating
  // its wording. The text is copied into the returned string, which therefore does not depend on
  // the lifetime of what GetText returned.
  static std::wstring Msg(const wchar_t* key) { return std::wstring(V_GlasResource::Instance()->GetText(key).view()); }
};
// A TEST_P needs an instantiation of its suite to run with parameters. It belongs after the class,
// whose name it takes.
BO_ON_BOTH_BACKENDS(Beschreibung);

// The working ISO-4 with a gas in every cavity.
void VierMitGas(V_GlasProdukt& p) { p.GetSZR(3)->SetIDGasFuellung(V_ID(9301)); }

// Compares the complete key list by vector equality, so an extra key, a missing one or two swapped
// ones all fail. Values are left to the later tests.
TEST_P(Beschreibung, KeysInOrderForGlassAndSandwichProductsOfOneToFourPanes) {
  const Lines_ head = {L"likey", L"pdkey", L"pdbez", L"istsandwich", L"writeartikel", L"sandwichtext", L"pdgesperrt",
                       L"pddoku", L"pdtext"};
  // Builds an expected list from the nine head keys, then pdtext2, then the keys special to the
  // case. With zweite false pdtext2 is left out, which is what the writer does when both print
  // languages are the same.
  const auto with = [&](std::initializer_list<const wchar_t*> rest, bool zweite = true) {
    Lines_ keys = head;
    if (zweite) keys.emplace_back(L"pdtext2");
    for (const wchar_t* k : rest) keys.emplace_back(k);
    return keys;
  };
  // Unsets the price-group kid. That leaves pdpgruppe out without an error, whereas a kid that is
  // set but names nothing ends the writer (see AFailingPartEndsTheWriterAndKeepsWhatWasWritten).
  const auto noPriceGroup = [](V_GlasProdukt& p) { p.SetIDPreisgruppe(V_ID()); };
  const auto stepped = [](V_GlasRequestProdukt& r) { r.SetHasStufenglas(true); };
  struct Case {
    const char* what;
    V_ID produkt;
    Change change;
    Setup setup;
    Lines_ keys;
  };
  const Lines_ edge = {};
  // The lists differ by a few rules. A single pane loses randverbund but keeps rv_changed and
  // randverbund_changes. Asked for stepped glass, it gets neither stg_changed nor stufenglas, yet
  // stufenglas_changes still appears because the request flag alone brings it. The quadruple
  // product needs VierMitGas, since its cavity 3 has no gas and would end the writer at the pane
  // structure.
  const std::vector<Case> cases = {
      {"double glazing", kIso2, {}, {},
       with({L"awregeln", L"pdpgruppe", L"pddicke", L"sch_changed", L"scheibenaufbau", L"rv_changed", L"randverbund",
             L"tw_outofdate", L"technischewerte", L"eigenschaften", L"glas_verbundaufbau", L"produktaufbau_changes",
             L"randverbund_changes", L"permitted_by", L"permitted_at"})},
      {"triple glazing with stepped glass", kIso3, {}, stepped,
       with({L"awregeln", L"pdpgruppe", L"pddicke", L"sch_changed", L"scheibenaufbau", L"rv_changed", L"randverbund",
             L"stg_changed", L"stufenglas", L"tw_outofdate", L"technischewerte", L"eigenschaften",
             L"glas_verbundaufbau", L"produktaufbau_changes", L"randverbund_changes", L"stufenglas_changes",
             L"permitted_by", L"permitted_at"})},
      {"quadruple glazing without price group", kIso4, [&](V_GlasProdukt& p) { VierMitGas(p); noPriceGroup(p); }, {},
       with({L"awregeln", L"pddicke", L"sch_changed", L"scheibenaufbau", L"rv_changed", L"randverbund",
             L"tw_outofdate", L"technischewerte", L"eigenschaften", L"glas_verbundaufbau", L"produktaufbau_changes",
             L"randverbund_changes", L"permitted_by", L"permitted_at"})},
      {"single pane: no edge seal nor stepped glass, even when asked", kSandwich, {}, stepped,
       with({L"awregeln", L"pdpgruppe", L"pddicke", L"sch_changed", L"scheibenaufbau", L"rv_changed",
             L"tw_outofdate", L"technischewerte", L"eigenschaften", L"glas_verbundaufbau", L"produktaufbau_changes",
             L"randverbund_changes", L"stufenglas_changes", L"permitted_by", L"permitted_at"})},
      {"print language 2 equal to language 1", kIso2, {}, [](V_GlasRequestProdukt& r) { r.SetDrucktextSprache2(L"de"); },
       with({L"awregeln", L"pdpgruppe", L"pddicke", L"sch_changed", L"scheibenaufbau", L"rv_changed", L"randverbund",
             L"tw_outofdate", L"technischewerte", L"eigenschaften", L"glas_verbundaufbau", L"produktaufbau_changes",
             L"randverbund_changes", L"permitted_by", L"permitted_at"},
            false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Written w = WriteProdukt(c.produkt, c.change, c.setup);
    // An ASSERT leaves the whole test, so the cases after a failed one do not run. The trace set
    // above names the case in the message.
    ASSERT_TRUE(w.answer) << FirstError(w.error);
    EXPECT_EQ(Keys(w.item.get()), c.keys);
  }
}

// In the text form of an item a letter before the value gives its type: b for a bool, d for a
// double, i for an integer, and none for a string. A name ending in a colon is a nested class or
// sequence, whose content is compared separately.
TEST_P(Beschreibung, TheHeadAndTheEdgeSealOfADoubleGlazing) {
  Written w = WriteProdukt(kIso2, {}, [](V_GlasRequestProdukt& r) {
    r.SetPermittedBy(L"Meister «M»");
    r.SetPermittedAt(L"2026-12-30 04:00");
    // Two of the change flags are set and the edge-seal flag is left alone. The expected
    // sch_changed=b1, rv_changed=b0 and tw_outofdate=b1 would then show a flag written under the
    // wrong key.
    r.SetScheibenaufbauChanged(true);
    r.SetTechWerteOutOfDate(true);
  });
  ASSERT_TRUE(w.answer) << FirstError(w.error);
  EXPECT_TRUE(w.error.IsEmpty());
  Lines_ lines = Lines(w.item.get());
  EXPECT_EQ(lines, (Lines_{L"likey=FIXGLAS",
                           L"pdkey=ISO-2",
                           L"pdbez=Isolierglas ISO-2",
                           L"istsandwich=b0",
                           L"writeartikel=b0",
                           L"sandwichtext=b0",
                           L"pdgesperrt=b0",
                           L"pddoku=P",
                           L"pdtext=Isolierglas 2-fach",
                           L"pdtext2=Double glazing",
                           L"awregeln=b1",
                           L"pdpgruppe=PG1",
                           L"pddicke=d24",
                           L"sch_changed=b1",
                           L"scheibenaufbau:",
                           L"rv_changed=b0",
                           L"randverbund:",
                           L"tw_outofdate=b1",
                           L"technischewerte:",
                           L"eigenschaften:",
                           L"glas_verbundaufbau:",
                           L"produktaufbau_changes:",
                           L"randverbund_changes:",
                           L"permitted_by=Meister «M»",
                           L"permitted_at=2026-12-30 04:00"}));
  // The standard colour: the spacer's standard-colour kid names no colour, its key does.
  EXPECT_EQ(Lines(w.Class(L"randverbund")),
            (Lines_{L"ahkey=ALU", L"ahbez=Aluminium-Abstandhalter", L"ahtext=Alu-Abstandhalter",
                    L"ahtext2=Aluminium spacer", L"ahbauhoehe=d6.5", L"sys_afkey=SILBER", L"afkey=SILBER",
                    L"afbez=Silber", L"aftext=silber", L"aftext2=", L"ahpgruppe=PG1", L"sdkey=PU",
                    L"sdbez=Polyurethan", L"sdtext=PU-Randverbund", L"sdtext2=", L"dakey=STD", L"dabez=Standard",
                    L"damass=d0", L"druckausgleich=b0", L"randeinstand=d6.5"}));
}

// A text that is missing in the asked language must come out as an empty value with its key still
// present. If one look-up left its result behind for the next, ahtext2 would repeat "Aluminium
// spacer" here, as the English text is found just before the French one is missed.
TEST_P(Beschreibung, EveryLookUpStartsFromAnEmptyText) {
  // Print language 1 "en": the product and the spacer have an English text, the spacer colour and the
  // seal have none; language 2 "fr": nobody has one.
  Written w = WriteProdukt(kIso2, {}, [](V_GlasRequestProdukt& r) {
    r.SetDrucktextSprache1(L"en");
    r.SetDrucktextSprache2(L"fr");
  });
  ASSERT_TRUE(w.answer) << FirstError(w.error);
  const Lines_ lines = Lines(w.item.get());
  // The fixed indexes rest on the key order checked in the tests above: 8 and 9 are the product's
  // text pair, and in the edge seal 2 and 3 belong to the spacer, 8 and 9 to its colour, 13 and 14
  // to the seal. A key inserted before them shifts these numbers.
  EXPECT_EQ(lines[8], L"pdtext=Double glazing");
  EXPECT_EQ(lines[9], L"pdtext2=");
  const Lines_ rv = Lines(w.Class(L"randverbund"));
  EXPECT_EQ(rv[2], L"ahtext=Aluminium spacer");
  EXPECT_EQ(rv[3], L"ahtext2=");
  EXPECT_EQ(rv[8], L"aftext=");
  EXPECT_EQ(rv[9], L"aftext2=");
  EXPECT_EQ(rv[13], L"sdtext=");
  EXPECT_EQ(rv[14], L"sdtext2=");
}

// Colour and execution go through the same chain: the chosen kid, then the chosen key, then the
// component's standard kid. Each case sets both in parallel so that one run checks the two chains.
TEST_P(Beschreibung, SpacerColourAndSealExecutionFallBackInTheirOrder) {
  struct Case {
    const char* what;
    Setup setup;
    V_ID abstandshalter;
    Lines_ farbe;        // the colour's keys, sys_afkey to ahpgruppe
    Lines_ ausfuehrung;  // dakey to randeinstand
  };
  // WEISS has a price group, so ahpgruppe closes its list, but no sys_afkey. SILBER is the
  // reverse: sys_afkey is written and ahpgruppe is absent.
  const Lines_ weiss = {L"afkey=WEISS", L"afbez=Weiss", L"aftext=weiss", L"aftext2=white", L"ahpgruppe=PG2"};
  const Lines_ silber = {L"sys_afkey=SILBER", L"afkey=SILBER", L"afbez=Silber", L"aftext=", L"aftext2="};
  // randeinstand is the spacer's height plus the execution's damass. With the TGI spacer, 7 + 1.5
  // gives 8.5 for A and 7 + 3 gives 10 for B. The spacer without colours is 5 high, hence 5 + 1.5
  // = 6.5 in its case below.
  const Lines_ a = {L"dakey=A", L"dabez=Ausfuehrung A", L"damass=d1.5", L"druckausgleich=b0", L"randeinstand=d8.5"};
  const Lines_ b = {L"dakey=B", L"dabez=Ausfuehrung B", L"damass=d3", L"druckausgleich=b0", L"randeinstand=d10"};
  // Returns a setup for the request's service product. A number of 0 stands for a kid that was
  // never set, which is a different case from 99, a valid kid that is not in the list. The closure
  // copies its parameters; the copied pointers refer to string literals, so they stay valid after
  // choose has returned.
  const auto choose = [](int farbe, const wchar_t* farbKey, int ausf, const wchar_t* ausfKey, bool druck = false) {
    return [=](V_GlasRequestProdukt& r) {
      V_GlasServiceProdukt* s = r.GetServiceProdukt();
      s->SetKidAbstandshalterFarbe(farbe > 0 ? V_ID(farbe) : V_ID());
      s->SetKeyAbstandshalterFarbe(farbKey);
      s->SetKidDichtungsAusfuehrung(ausf > 0 ? V_ID(ausf) : V_ID());
      s->SetKeyDichtungsAusfuehrung(ausfKey);
      s->SetDruckausgleich(druck);
    };
  };
  // Traced: kid 99 with the key "SILBER" finds colour 13 by key, while kid 99 with "ROT" ends at
  // the standard kid 12, WEISS. With no kid at all, "SILBER" and "A" are ignored and the result is
  // WEISS and B. B also shows that the standard kid 22 wins over the seal's standard key "A".
  const std::vector<Case> cases = {
      {"the chosen kids", choose(12, L"", 21, L""), kTGI, weiss, a},
      {"a kid not in the list falls back to the key", choose(99, L"SILBER", 99, L"A"), kTGI, silber, a},
      {"then to the standard kid", choose(99, L"ROT", 99, L"X"), kTGI, weiss, b},
      {"without a valid kid the key is not asked", choose(0, L"SILBER", 0, L"A"), kTGI, weiss, b},
      {"pressure compensation", choose(13, L"", 22, L"", true), kTGI, silber,
       {L"dakey=B", L"dabez=Ausfuehrung B", L"damass=d3", L"druckausgleich=b1", L"randeinstand=d10"}},
      {"a spacer without colours", choose(12, L"WEISS", 21, L""), kLeer, {},
       {L"dakey=A", L"dabez=Ausfuehrung A", L"damass=d1.5", L"druckausgleich=b0", L"randeinstand=d6.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A structured member cannot be captured by its own name, so it is copied to a local first and
    // the change captures that copy by value.
    const V_ID abstandshalter = c.abstandshalter;
    Written w = WriteProdukt(
        kIso2,
        [abstandshalter](V_GlasProdukt& p) {
          p.SetIDAbstandshalter(abstandshalter);
          p.SetIDSekundaerDichtung(kTPS);
        },
        c.setup);
    ASSERT_TRUE(w.answer) << FirstError(w.error);
    const Lines_ rv = Lines(w.Class(L"randverbund"));
    ASSERT_GE(rv.size(), 5u);
    const std::wstring kurz = abstandshalter == kTGI ? L"TGI" : L"LEER";
    // The spacer's own texts differ just in the short name, so both spacers share one pattern. The
    // heights are 7 and 5, the values that enter randeinstand.
    Lines_ expected = {L"ahkey=" + kurz, L"ahbez=Abstandhalter " + kurz, L"ahtext=Warme Kante " + kurz,
                       L"ahtext2=warm edge " + kurz, abstandshalter == kTGI ? L"ahbauhoehe=d7" : L"ahbauhoehe=d5"};
    // For the spacer without colours this range is empty: no colour key is written at all, not
    // even an empty afkey, and sdkey follows directly on ahbauhoehe.
    expected.insert(expected.end(), c.farbe.begin(), c.farbe.end());
    // The seal is the same in each case, so its five lines stand between the colour and the
    // execution unchanged.
    for (const wchar_t* line : {L"sdkey=TPS", L"sdbez=Dichtung TPS", L"sdtext=Dichtung TPS", L"sdtext2=seal TPS",
                                L"sdpgruppe=PG2"}) {
      expected.emplace_back(line);
    }
    expected.insert(expected.end(), c.ausfuehrung.begin(), c.ausfuehrung.end());
    EXPECT_EQ(rv, expected);
  }
}

// Pins three things for each failing part: the single error, the last key that reached the item,
// and which nested sections are absent. Callers can thus find a partly filled item after a false
// answer.
TEST_P(Beschreibung, AFailingPartEndsTheWriterAndKeepsWhatWasWritten) {
  struct Case {
    const char* what;
    V_ID produkt;
    Change change;
    Setup setup;
    std::wstring error;
    // The flag key before a section is written ahead of the section itself, so a failure inside
    // the panes leaves sch_changed as the last key and one inside the edge seal leaves rv_changed.
    std::wstring lastKey;  // the last key written
  };
  // Turns a setter of the product into a change. Capturing by value copies the kid although the
  // parameter is a reference, so a temporary such as V_ID() may be passed.
  const auto set = [](const V_ID& kid, void (V_GlasProdukt::*setter)(const V_ID&)) {
    return [=](V_GlasProdukt& p) { (p.*setter)(kid); };
  };
  const auto colour = [](int kid) {
    return [=](V_GlasRequestProdukt& r) { r.GetServiceProdukt()->SetKidAbstandshalterFarbe(V_ID(kid)); };
  };
  // A component kid that was never set fails exactly like one that names nothing, unlike the
  // product's price group, which may be unset. A missing price group gives the same error text
  // whether the product, a glass, a gas, a colour or a seal names it; the key last written tells
  // the section.
  const std::vector<Case> cases = {
      {"the product's price group was deleted", kIso2, set(kNichts, &V_GlasProdukt::SetIDPreisgruppe), {},
       L"GLAS_ERR_PREISGRUPPE_NOT_FOUND", L"awregeln"},
      {"a pane's glass is missing", kIso3, [](V_GlasProdukt& p) { p.GetScheibe(3)->SetIDGlas(kNichts); }, {},
       L"GLAS_ERR_GLAS_NOT_FOUND()", L"sch_changed"},
      {"a pane's glass names a missing price group", kIso2, [](V_GlasProdukt& p) { p.GetScheibe(2)->SetIDGlas(kGlasOhnePG); },
       {}, L"GLAS_ERR_PREISGRUPPE_NOT_FOUND", L"sch_changed"},
      {"a cavity without gas", kIso4, {}, {}, L"GLAS_ERR_GASFUELLUNG_NOT_FOUND()", L"sch_changed"},
      {"a gas naming a missing price group", kIso2, [](V_GlasProdukt& p) { p.GetSZR(1)->SetIDGasFuellung(kGasOhnePG); },
       {}, L"GLAS_ERR_PREISGRUPPE_NOT_FOUND", L"sch_changed"},
      {"the spacer is missing", kIso2, set(kNichts, &V_GlasProdukt::SetIDAbstandshalter), {},
       L"GLAS_ERR_ABSTHALTER_NOT_FOUND()", L"rv_changed"},
      {"the spacer colour names a missing price group", kIso2, set(kTGI, &V_GlasProdukt::SetIDAbstandshalter),
       colour(11), L"GLAS_ERR_PREISGRUPPE_NOT_FOUND", L"rv_changed"},
      {"the seal is missing", kIso3, set(kNichts, &V_GlasProdukt::SetIDSekundaerDichtung), {},
       L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND()", L"rv_changed"},
      {"the seal names a missing price group", kIso2, set(kDichtungOhnePG, &V_GlasProdukt::SetIDSekundaerDichtung), {},
       L"GLAS_ERR_PREISGRUPPE_NOT_FOUND", L"rv_changed"},
      {"a component kid that was never set", kIso2, set(V_ID(), &V_GlasProdukt::SetIDSekundaerDichtung), {},
       L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND()", L"rv_changed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Written w = WriteProdukt(c.produkt, c.change, c.setup);
    EXPECT_FALSE(w.answer);
    EXPECT_EQ(FirstError(w.error), c.error);
    // One error and no more: the writer stops at the first failing part, and nothing after it adds
    // a second message.
    EXPECT_EQ(w.error.GetCount(), 1u);
    const Lines_ keys = Keys(w.item.get());
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), c.lastKey);
    // The edge seal appears in the item only when it was written completely; a half-built one is
    // not attached, though rv_changed is already there.
    EXPECT_EQ(w.item->GetItemClass(L"randverbund"), nullptr);
    // The pane structure is present exactly when the failure came after it, in the edge seal. For
    // a failure in a pane, or earlier at the price group, it must be missing.
    EXPECT_EQ(w.item->GetItemSequence(L"scheibenaufbau") != nullptr, c.lastKey == L"rv_changed");
  }
}

// Refusals for missing input are silent: false is returned, nothing is added to the item or
// sequence, and no error is raised. This separates them from the data failures tested above, which
// report an error.
TEST_P(Beschreibung, NothingWithoutARequestAProductOrASupplier) {
  // This controller has a supplier but was never given a request, which is enough for the writer
  // to refuse.
  V_GlasProduktDataControler bare(supplier.get());
  V_ExchangeItemClass item(L"produkt");
  V_Error error;
  EXPECT_FALSE(bare.WriteProdukt(Lieferant(), &item, error));
  Prepare(kIso2);
  EXPECT_FALSE(controller->WriteProdukt(nullptr, &item, error));
  EXPECT_FALSE(controller->WriteProdukt(Lieferant(), nullptr, error));
  // The request and its service product stay in place; just the working product is taken away, so
  // this reaches a later check than the controller without a request.
  controller->GetRequestProdukt()->GetServiceProdukt()->SetArbeitsProdukt(nullptr);
  EXPECT_FALSE(controller->WriteProdukt(Lieferant(), &item, error));
  // The same item and error went through all four calls, so one check at the end shows that none
  // of them left a trace.
  EXPECT_EQ(item.GetCount(), 0);
  EXPECT_TRUE(error.IsEmpty());
  // The pane writers with nothing to write into or from.
  Prepare(kIso2);
  V_ExchangeItemSequence sequence(L"scheibenaufbau");
  // The pane belongs to the product of the request prepared just above, and the pointer does not
  // own it. The second Prepare is needed because the working product was set to null before.
  const V_GlasProduktScheibe* scheibe = controller->GetRequestProdukt()->GetServiceProdukt()->GetProdukt()->GetScheibe(1);
  EXPECT_FALSE(controller->WriteScheibenaufbau(nullptr, error));
  EXPECT_FALSE(controller->WriteScheibe(0, nullptr, 2, &sequence, error));
  EXPECT_FALSE(controller->WriteScheibe(0, scheibe, 2, nullptr, error));
  EXPECT_FALSE(controller->WriteSZR(nullptr, &sequence, error));
  EXPECT_EQ(sequence.GetCount(), 0);
  EXPECT_TRUE(error.IsEmpty());
  // An index that names no pane writes the pane as an inner one.
  EXPECT_TRUE(controller->WriteScheibe(7, scheibe, 2, &sequence, error));
  EXPECT_EQ(sequence.GetCount(), 1);
}

// Coating sides are read per position: 0 means the coating does not apply, 4 puts it on the
// outward face and 5 on the inward face. Turning the pane swaps the two faces.
TEST_P(Beschreibung, ThePaneStructureOfOneToFourPanes) {
  // ISO-4 with the tinted glass as pane 1 to 3 (pane 3 turned) and the glass with only a second coating
  // as pane 4; its positions 1 2 3 4 take the coating sides LOWE 0 4 5 0, SONNE 5 5 4 4.
  const auto vier = [](V_GlasProdukt& p) {
    // Fills cavity 3. Cavity 2 gets xenon further down, so cavity 1 keeps its stored argon, and
    // the two gases checked below differ in texts and price group.
    VierMitGas(p);
    for (int n = 1; n <= 3; ++n) p.GetScheibe(n)->SetIDGlas(kFarbGlas);
    // The stored pane 1 is 8.76 mm thick. Setting 4 mm lets panes 1 to 3 share one list of
    // expected lines, ending in scdicke=d4.
    p.GetScheibe(1)->SetDicke(4.0);
    p.GetScheibe(3)->SetGedreht(true);
    p.GetScheibe(4)->SetIDGlas(kNurZweite);
    p.GetScheibe(4)->SetDicke(6.0);
    p.GetSZR(2)->SetIDGasFuellung(kXenon);
  };
  // Traced with the sides above: position 2 reads LOWE 4 and SONNE 5, so LOWE is outside and SONNE
  // inside. Position 3 reads LOWE 5 and SONNE 4, the reverse, but the pane is turned and the
  // result is the same as for position 2. Position 1 reads LOWE 0, and the SONNE side 5 is then
  // not used either. Position 4 has just SONNE with side 4, so it lands outside.
  Written w = WriteProdukt(kIso4, vier);
  ASSERT_TRUE(w.answer) << FirstError(w.error);
  const V_ExchangeItemSequence* aufbau = w.Sequence(L"scheibenaufbau");
  ASSERT_NE(aufbau, nullptr);
  // Panes and cavities alternate, so pane n sits at index 2(n - 1) and cavity n at 2n - 1. Four
  // panes give seven entries; pane 3 is element 4 and cavity 2 is element 3.
  EXPECT_EQ(Keys(aufbau), (Lines_{L"scheibe", L"szr", L"scheibe", L"szr", L"scheibe", L"szr", L"scheibe"}));
  const Lines_ farbglas = {L"sckey=FARB", L"scbez=Farbglas", L"baseartnr=i1", L"sctext=Farbglas gruen",
                           L"sctext2=green tinted glass", L"scpgruppe=PG2", L"scdicke=d4"};
  // Appends the turned flag and the coating keys to the common glass lines. bescha and beschi are
  // written even when false, while the key and name of a coating follow just for a face that has
  // one.
  const auto pane = [&](const wchar_t* gedreht, Lines_ coatings) {
    Lines_ lines = farbglas;
    lines.emplace_back(gedreht);
    lines.insert(lines.end(), coatings.begin(), coatings.end());
    return lines;
  };
  // Position 1: LOWE does not apply, so neither does the second coating.
  EXPECT_EQ(Lines(Element(aufbau, 0)), pane(L"gedreht=b0", {L"bescha=b0", L"beschi=b0"}));
  // The argon has neither texts nor a price group: the two text keys stay with empty values, but
  // szgaspgruppe is left out altogether. The xenon entry below has both.
  EXPECT_EQ(Lines(Element(aufbau, 1)),
            (Lines_{L"szgaskey=AR90", L"szgasbez=Argon 90 %", L"szgastext=", L"szgastext2=", L"szdicke=d12"}));
  // Position 2: LOWE outwards, the second coating inwards.
  EXPECT_EQ(Lines(Element(aufbau, 2)), pane(L"gedreht=b0", {L"bescha=b1", L"beschi=b1", L"besakey=LOWE",
                                                            L"besabez=Low-E-Schicht", L"besikey=SONNE",
                                                            L"besibez=Sonnenschutzschicht"}));
  EXPECT_EQ(Lines(Element(aufbau, 3)), (Lines_{L"szgaskey=XE", L"szgasbez=Xenon", L"szgastext=Xenon-Fuellung",
                                               L"szgastext2=xenon filling", L"szgaspgruppe=PG2", L"szdicke=d12"}));
  // Position 3 of a quadruple glazing, turned: LOWE's inward face turns outwards.
  EXPECT_EQ(Lines(Element(aufbau, 4)), pane(L"gedreht=b1", {L"bescha=b1", L"beschi=b1", L"besakey=LOWE",
                                                            L"besabez=Low-E-Schicht", L"besikey=SONNE",
                                                            L"besibez=Sonnenschutzschicht"}));
  // Position 4, only the second coating: it counts as the first.
  EXPECT_EQ(Lines(Element(aufbau, 6)),
            (Lines_{L"sckey=NURZWEI", L"scbez=Glas mit zweiter Schicht", L"baseartnr=i1",
                    L"sctext=Glas mit zweiter Schicht", L"sctext2=", L"scdicke=d6", L"gedreht=b0", L"bescha=b1",
                    L"beschi=b0", L"besakey=SONNE", L"besabez=Sonnenschutzschicht"}));

  struct Count {
    V_ID produkt;
    Change change;
    Lines_ keys;
  };
  // n panes give 2n - 1 entries, here 1, 3 and 5; the case of 7 was checked above.
  const std::vector<Count> counts = {
      {kSandwich, {}, {L"scheibe"}},
      {kIso2, {}, {L"scheibe", L"szr", L"scheibe"}},
      {kIso3, {}, {L"scheibe", L"szr", L"scheibe", L"szr", L"scheibe"}},
  };
  for (const Count& c : counts) {
    Written n = WriteProdukt(c.produkt, c.change);
    ASSERT_TRUE(n.answer) << FirstError(n.error);
    EXPECT_EQ(Keys(n.Sequence(L"scheibenaufbau")), c.keys);
  }
  // The sandwich glass is kind 7.
  Written s = WriteProdukt(kSandwich);
  EXPECT_EQ(Lines(Element(s.Sequence(L"scheibenaufbau"), 0))[2], L"baseartnr=i7");
}

// The structure keys depend on the request, not on the glass: in a construction call they are
// written for plain glass as well, and outside one they are missing for ornament glass too.
TEST_P(Beschreibung, StructureKeysOnlyForConstructionCalls) {
  // ISO-4's pane 3 is an ornament glass (structure outside, horizontal), turned; pane 4 a laminated
  // ornament glass (structure outside, free).
  const auto construction = [](V_GlasRequestProdukt& r) { r.SetKonstruktion(X_Bool(true)); };
  Written w = WriteProdukt(kIso4, VierMitGas, construction);
  ASSERT_TRUE(w.answer) << FirstError(w.error);
  const V_ExchangeItemSequence* aufbau = w.Sequence(L"scheibenaufbau");
  const auto structure = [&](int index) {
    const Lines_ lines = Lines(Element(aufbau, index));
    return Lines_(lines.begin() + 5, lines.begin() + 10);
  };
  // Pane 1 is no ornament glass: its structure does not face the cavity, the direction counts as
  // free, and strukturvl stays 0.
  EXPECT_EQ(structure(0), (Lines_{L"scdicke=d8.76", L"gedreht=b0", L"struktur_szr=b0", L"strukturvl_beliebig=b1",
                                  L"strukturvl=i0"}));
  // The pane is turned, but it lies between two cavities, so its structure faces one of them
  // either way. Direction 2 is a fixed one, hence strukturvl_beliebig=b0.
  EXPECT_EQ(structure(4), (Lines_{L"scdicke=d4", L"gedreht=b1", L"struktur_szr=b1", L"strukturvl_beliebig=b0",
                                  L"strukturvl=i2"}));
  // In the innermost pane an outside structure points to the cavity, hence struktur_szr=b1.
  // Direction 1 is the free one and is still written as strukturvl=i1.
  EXPECT_EQ(structure(6), (Lines_{L"scdicke=d9.38", L"gedreht=b0", L"struktur_szr=b1", L"strukturvl_beliebig=b1",
                                  L"strukturvl=i1"}));
  EXPECT_EQ(Lines(Element(aufbau, 4))[2], L"baseartnr=i3");
  EXPECT_EQ(Lines(Element(aufbau, 6))[2], L"baseartnr=i6");
  EXPECT_EQ(Lines(Element(aufbau, 0))[2], L"baseartnr=i5");

  // Call mode "2" counts as a construction call; outside one the coating keys stay, the structure goes.
  Written mode2 = WriteProdukt(kIso4, VierMitGas, [](V_GlasRequestProdukt& r) { r.SetAufrufModus(L"2"); });
  // The mode alone switches the structure keys on, without SetKonstruktion. The pane has no
  // coating, so the list ends with the two flags.
  EXPECT_EQ(Keys(Element(mode2.Sequence(L"scheibenaufbau"), 4)),
            (Lines_{L"sckey", L"scbez", L"baseartnr", L"sctext", L"sctext2", L"scdicke", L"gedreht", L"struktur_szr",
                    L"strukturvl_beliebig", L"strukturvl", L"bescha", L"beschi"}));
  Written plain = WriteProdukt(kIso4, VierMitGas, [](V_GlasRequestProdukt& r) { r.SetAufrufModus(L"1"); });
  EXPECT_EQ(Keys(Element(plain.Sequence(L"scheibenaufbau"), 4)),
            (Lines_{L"sckey", L"scbez", L"baseartnr", L"sctext", L"sctext2", L"scdicke", L"gedreht", L"bescha",
                    L"beschi"}));
}

// Maps an index in the pane structure to a position code: 1 for the outermost pane, 2 for the
// middle or first middle one, 3 for the second middle one and 4 for the last. Index 2 is therefore
// 4 in a double glazing but 2 in a triple one, and index 4 is 4 in a triple glazing but 3 in a
// quadruple one.
TEST(PaneStructure, PositionCodesOfTheDescription) {
  struct Case {
    // Index in the sequence of panes and cavities, so panes have even numbers: 0, 2, 4 and 6.
    int index;
    // Number of panes of the product, which decides whether an index is a middle or the last pane.
    int aufbau;
    int position;
  };
  // Pane 3 of a quadruple glazing is the second middle pane (3) here; the check-up items call it 2.
  const Case cases[] = {{0, 1, 1}, {0, 4, 1}, {2, 2, 4}, {2, 3, 2}, {2, 4, 2}, {4, 3, 4}, {4, 4, 3}, {6, 4, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(V_GlasProduktDataControler::GetScheibenPosition(c.index, c.aufbau), c.position)
        << c.index << " " << c.aufbau;
  }
}

// An ornament glass in a middle pane faces a cavity with either side. In the last pane, structure
// side 2 or 4 faces it; in the first pane, side 3 or 5 does. Turning the pane reverses the answer
// for the first and last pane but not for a middle one. A glass without ornament answers false in
// any position listed here.
TEST(PaneStructure, OrnamentStructureTowardsTheCavity) {
  struct Case {
    const char* what;
    const wchar_t* className;
    int lage;
    // 1 is the free direction and is reported as beliebig; 2 and 3 are fixed ones. For an ornament
    // glass the number is handed out in all three cases.
    int verlauf;
    int index;
    int aufbau;
    bool gedreht;
    bool zumSZR;
    bool beliebig;
    int direction;  // -1: left as it was
  };
  const Case cases[] = {
      {"a middle pane, whatever the side", L"V_GlasOrnamentGlas", 5, 2, 2, 3, false, true, false, 2},
      {"a middle pane turned", L"V_GlasOrnamentGlas", 5, 3, 2, 3, true, true, false, 3},
      {"second middle pane", L"V_GlasOrnamentESGlas", 2, 1, 4, 4, false, true, true, 1},
      {"inner pane, structure outside", L"V_GlasOrnamentGlas", 2, 1, 4, 3, false, true, true, 1},
      {"inner pane, structure outside, turned", L"V_GlasOrnamentGlas", 2, 1, 4, 3, true, false, true, 1},
      {"inner pane, structure 4", L"V_GlasOrnamentVerbun", 4, 1, 2, 2, false, true, true, 1},
      {"inner pane, structure inside", L"V_GlasOrnamentGlas", 3, 2, 2, 2, false, false, false, 2},
      {"outer pane, structure inside", L"V_GlasOrnamentGlas", 3, 3, 0, 2, false, true, false, 3},
      {"outer pane, structure 5, turned", L"V_GlasOrnamentESGlas", 5, 3, 0, 2, true, false, false, 3},
      {"outer pane, structure outside", L"V_GlasOrnamentGlas", 2, 3, 0, 2, false, false, false, 3},
      {"no ornament glass", L"V_GlasEinfachGlas", 0, 0, 2, 3, false, false, true, -1},
      {"no ornament glass turned", L"V_GlasVerbundGlas", 0, 0, 4, 3, true, false, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<V_GlasGlas> glas = V_GlasGlasListe::CreateItemByClassName(c.className);
    ASSERT_NE(glas, nullptr);
    // Side and direction exist just for ornament glasses. For the other classes the cast gives
    // null and the glass stays as created.
    if (auto* ornament = dynamic_cast<V_GlasOrnamentGlas*>(glas.get())) {
      ornament->SetStrukturSeite(c.lage);
      ornament->SetStrukturVerlauf(c.verlauf);
    }
    EXPECT_EQ(V_GlasProduktDataControler::IsStrukturZumSZR(c.index, glas.get(), c.gedreht, c.aufbau), c.zumSZR);
    // Starts at a value that no direction uses, so the comparison below can tell that a glass
    // without ornament left the output untouched.
    int direction = -1;
    EXPECT_EQ(V_GlasProduktDataControler::IsStrukturVerlaufBeliebig(glas.get(), direction), c.beliebig);
    EXPECT_EQ(direction, c.direction);
    int lage = -1;
    // The call succeeds for the same glasses that give a direction, so the expected answer is
    // derived from that field instead of a column of its own.
    EXPECT_EQ(V_GlasProduktDataControler::GetOrnamentStrukturLage(glas.get(), lage), c.direction != -1);
  }
  // A missing glass counts as one without structure, even at a middle position where an ornament
  // glass would answer true.
  EXPECT_FALSE(V_GlasProduktDataControler::IsStrukturZumSZR(2, nullptr, false, 3));
}

// The coating lies opposite the structure: sides 2 and 4 put it inside, sides 3 and 5 outside, and
// turning the pane swaps the face. For example, side 5 turned goes from outside to inside. A
// coating set only as the second one is treated the same way.
TEST_P(Beschreibung, AnOrnamentGlassCarriesItsCoatingOnTheFlatFace) {
  struct Case {
    int lage;
    bool gedreht;
    bool first;  // the first coating kid set (else only the second)
    bool aussen;
    bool innen;
  };
  const Case cases[] = {
      {2, false, true, false, true}, {2, true, true, true, false}, {3, false, true, true, false},
      {5, true, true, false, true},  {4, false, false, false, true},
  };
  // A controller with just the supplier is enough here: the coating is looked up through it, and
  // no request or working product is involved.
  controller = std::make_unique<V_GlasProduktDataControler>(supplier.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lage) + (c.gedreht ? " turned" : "") + (c.first ? "" : " second"));
    V_GlasOrnamentGlas glas;
    glas.SetStrukturSeite(c.lage);
    if (c.first) {
      glas.SetIDBeschichtung(V_ID(9181));
    } else {
      glas.SetIDBeschichtung2(V_ID(9181));
    }
    V_GlasBeschichtung aussen;
    V_GlasBeschichtung innen;
    // Both flags start as true, so an expected false shows that the call really wrote it.
    bool a = true;
    bool i = true;
    EXPECT_TRUE(controller->DetermineBeschichtung(&glas, 1, c.gedreht, a, i, &aussen, &innen));
    EXPECT_EQ(a, c.aussen);
    EXPECT_EQ(i, c.innen);
    // The coating object of the uncoated face must stay empty; only the face that carries the
    // coating gets its data.
    EXPECT_EQ(aussen.GetKurzBez(), c.aussen ? L"LOWE" : L"");
    EXPECT_EQ(innen.GetKurzBez(), c.innen ? L"LOWE" : L"");
  }
  // A coating kid that names nothing is no failure: the call still answers true, with both flags
  // false. Null may be passed for the two coating objects when the caller wants no more than the
  // flags.
  V_GlasOrnamentGlas missing;
  missing.SetIDBeschichtung(kNichts);
  bool a = true;
  bool i = true;
  EXPECT_TRUE(controller->DetermineBeschichtung(&missing, 1, false, a, i, nullptr, nullptr));
  EXPECT_FALSE(a);
  EXPECT_FALSE(i);
}

// The stepped glass has three independent parts: the bond with its step, the edge colouring and
// the edge work. One that is missing is left out without an error, unlike a missing spacer or
// seal, which ends the writer.
TEST_P(Beschreibung, TheSteppedGlassByStepForm) {
  struct Case {
    const char* what;
    int form;
    V_ID verbund;
    Lines_ keys;
    Lines_ stufe;
  };
  const Lines_ rest = {L"refkey", L"refbez", L"reftext", L"reftext2", L"refmass",
                       L"kabkey", L"kabbez", L"kabtext", L"kabtext2"};
  // Puts the expected keys together in the writer's order: bond, step, then the nine keys of edge
  // colouring and edge work.
  const auto keys = [&](bool verbund, bool stufe) {
    Lines_ k;
    if (verbund) k = {L"gsvkey", L"gsvbez"};
    if (stufe) k.emplace_back(L"glasstufe");
    k.insert(k.end(), rest.begin(), rest.end());
    return k;
  };
  // Forms 2 and 5 are found in the bond and differ in their widths: 20 alone, or 20 and 30, with
  // the unused widths written as 0. Form 21 is looked up as 1, which this bond does not have, so
  // glasstufe is left out while the bond's key and name remain. A bond that is not found takes
  // both away, and the writer still succeeds.
  const std::vector<Case> cases = {
      {"form 2", 2, V_ID(9601), keys(true, true),
       {L"glasstufe_form=i2", L"glasstufe_bez=Stufe aussen", L"reftext=Stufe 2", L"reftext2=", L"stufebreite1=d20",
        L"stufebreite2=d0", L"stufebreite3=d0"}},
      {"form 5", 5, V_ID(9601), keys(true, true),
       {L"glasstufe_form=i5", L"glasstufe_bez=Stufe zweiseitig", L"reftext=", L"reftext2=", L"stufebreite1=d20",
        L"stufebreite2=d30", L"stufebreite3=d0"}},
      {"form 21 counts as 1, which the bond lacks", 21, V_ID(9601), keys(true, false), {}},
      {"no form", 0, V_ID(9601), keys(true, false), {}},
      {"a bond named but not found", 2, kNichts, keys(false, false), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const V_ID verbund = c.verbund;
    const int form = c.form;
    Written w = WriteProdukt(
        kIso3, [verbund](V_GlasProdukt& p) { p.SetIDStufenVerbund(verbund); },
        [form](V_GlasRequestProdukt& r) {
          r.SetHasStufenglas(true);
          r.SetStufenglasChanged(true);
          r.SetGlasStufenForm(form);
        });
    ASSERT_TRUE(w.answer) << FirstError(w.error);
    const V_ExchangeItemClass* sg = w.Class(L"stufenglas");
    EXPECT_EQ(Keys(sg), c.keys);
    // When the case has no step the nested class is null, and its text form must be the empty
    // list.
    EXPECT_EQ(Lines(sg != nullptr ? sg->GetItemClass(L"glasstufe") : nullptr), c.stufe);
    const Lines_ lines = Lines(sg);
    // Without the bond the first line is already refkey, so this check holds only where the bond
    // was found.
    if (verbund != kNichts) {
      EXPECT_EQ(lines[0], L"gsvkey=STUFE");
    }
    // Counted from the end, because the number of lines before these nine changes with the bond
    // and the step.
    EXPECT_EQ(Lines_(lines.end() - 9, lines.end()),
              (Lines_{L"refkey=RE", L"refbez=Randeinfaerbung", L"reftext=Randeinfaerbung", L"reftext2=",
                      L"refmass=d15", L"kabkey=KGS", L"kabbez=Kante gesaeumt", L"kabtext=Kante gesaeumt",
                      L"kabtext2="}));
    const Lines_ head = Lines(w.item.get());
    EXPECT_NE(std::find(head.begin(), head.end(), L"stg_changed=b1"), head.end());
  }
  // Without edge colouring and edge work only the bond remains.
  Written w = WriteProdukt(
      kIso3,
      [](V_GlasProdukt& p) {
        // Two ways for a part to be absent: a kid that was never set and a kid that names nothing.
        // Both drop their keys, including refmass, and neither is an error.
        p.SetIDRandeinfaerbung(V_ID());
        p.SetIDKantenbearbeitung(kNichts);
      },
      [](V_GlasRequestProdukt& r) { r.SetHasStufenglas(true); });
  ASSERT_TRUE(w.answer) << FirstError(w.error);
  EXPECT_EQ(Keys(w.Class(L"stufenglas")), (Lines_{L"gsvkey", L"gsvbez"}));
}

// The psi values are the spacer's values plus an addition that depends on the thickness of the
// outermost and the innermost pane. tecw_psi is the value for the material of the request; the
// keys after it list the spacer's values per material.
TEST_P(Beschreibung, TechnicalValuesWithThePsiThicknessAddition) {
  struct Case {
    const char* what;
    V_ID produkt;
    V_ID abstandshalter;
    double aussen;
    double innen;
    int material;
    Lines_ psi;  // the keys after "tecw_ws_bez2"
  };
  // Traced for 4 and 8 mm: the TGI values 0.04 for aluminium, 0.045 for wood and 0.035 for plastic
  // each grow by 0.008 to 0.048, 0.053 and 0.043. Material 3 is wood, so tecw_psi repeats 0.053.
  // Two panes of 4 mm add nothing, and 4.9 mm behaves the same. If the spacer has no value for the
  // asked material, no psi key is written at all.
  const std::vector<Case> cases = {
      {"4 and 8 mm add 0.008, material 3", kIso2, kTGI, 4.0, 8.0, 3,
       {L"tecw_psi=d0.053", L"tecw_psi_alu=d0.048", L"tecw_psi_holz=d0.053", L"tecw_psi_kunst=d0.043"}},
      {"6 and 4 mm add 0.002", kIso2, kTGI, 6.0, 4.0, 2,
       {L"tecw_psi=d0.042", L"tecw_psi_alu=d0.042", L"tecw_psi_holz=d0.047", L"tecw_psi_kunst=d0.037"}},
      {"4.9 mm counts as 4; material 1 writes no tecw_psi", kIso2, kTGI, 4.9, 4.9, 1,
       {L"tecw_psi_alu=d0.04", L"tecw_psi_holz=d0.045", L"tecw_psi_kunst=d0.035"}},
      {"another material code counts as 1", kIso2, kTGI, 4.0, 4.0, 7,
       {L"tecw_psi=d0.05", L"tecw_psi_alu=d0.04", L"tecw_psi_holz=d0.045", L"tecw_psi_kunst=d0.035"}},
      {"triple glazing: the inner pane is pane 3", kIso3, kTGI, 5.0, 6.0, 4,
       {L"tecw_psi=d0.038", L"tecw_psi_alu=d0.035", L"tecw_psi_holz=d0.037", L"tecw_psi_hoal=d0.038",
        L"tecw_psi_kunst=d0.039"}},
      {"a spacer without psi values", kIso2, kLeer, 8.0, 8.0, 2, {}},
      {"psi values of other materials only", kIso2, V_ID(9401), 8.0, 8.0, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The change and the setup both capture this copy by value, so neither refers to the loop
    // variable.
    const Case k = c;
    Written w = WriteProdukt(
        c.produkt,
        [k](V_GlasProdukt& p) {
          p.SetIDAbstandshalter(k.abstandshalter);
          p.GetScheibe(1)->SetDicke(k.aussen);
          // The build-up number doubles as the number of the last pane: 2 for ISO-2 and 3 for
          // ISO-3. In the triple glazing the middle pane thus has no part in the addition.
          p.GetScheibe(p.GetProduktAufbauArt())->SetDicke(k.innen);
          V_GlasTechnischeWerte& tw = p.GetTechnischeWerte();
          tw.SetDBTech_UG_Wert(X_Double(1.1));
          tw.SetDBTech_G_Wert(X_Double(0.62));
          tw.SetDBTech_SC_Wert(X_Double(0.71));
          tw.SetDBTech_TL_Wert(X_Double(0.8));
          tw.SetDBTech_RL_Wert(X_Double(0.12));
          tw.SetDBTech_RA_Wert(X_Double(0.13));
          tw.SetDBTech_RW_Wert(X_Double(32.0));
          tw.SetDBWiderstandsKlasse(X_Int32(3));
        },
        [k](V_GlasRequestProdukt& r) { r.SetMaterialArt(k.material); });
    ASSERT_TRUE(w.answer) << FirstError(w.error);
    const Lines_ lines = Lines(w.Class(L"technischewerte"));
    // Class 3 stands for this key. No stored setting gives a text for it here, so the message
    // serves both languages and the two text lines are equal.
    const std::wstring rc = Msg(L"WIDERSTANDSKLASSE_RC2_P4A");
    Lines_ expected = {L"tecw_ug=d1.1",   L"tecw_g=d0.62",  L"tecw_sc=d0.71",       L"tecw_tl=d0.8",
                       L"tecw_rl=d0.12",  L"tecw_ra=d0.13", L"tecw_rw=d32",         L"tecw_ws=i3",
                       L"tecw_ws_bez=" + rc, L"tecw_ws_bez2=" + rc};
    expected.insert(expected.end(), c.psi.begin(), c.psi.end());
    // Stops on a different length, since the loop below indexes both lists with the same i.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::wstring key = lines[i].substr(0, lines[i].find(L'='));
      EXPECT_EQ(key, expected[i].substr(0, expected[i].find(L'=')));
      // rfind with start position 0 can match at the beginning only, so this is a prefix test that
      // covers tecw_psi and its variants per material.
      if (key.rfind(L"tecw_psi", 0) == 0) {
        // Sums of doubles: compared as numbers.
        const V_ExchangeValue* v = w.Class(L"technischewerte")->GetItemValue(V_LStringW(key));
        // The number starts two characters after "=d": "tecw_psi=d0.053" gives 0.053. A sum such
        // as 0.045 + 0.008 need not equal the literal 0.053 in its last bit, hence the tolerance.
        EXPECT_NEAR(v->GetDoubleValue(), std::stod(expected[i].substr(expected[i].find(L"=d") + 2)), 1e-12) << key;
      } else {
        EXPECT_EQ(lines[i], expected[i]);
      }
    }
  }
}

// For a sandwich the psi value is taken as stored in the technical values, not worked out from a
// spacer and pane thicknesses, and there are no keys per material.
TEST_P(Beschreibung, ASandwichProductWritesSixTechnicalValuesAndItsSettings) {
  struct Case {
    int auswertung;
    int text;
    bool writeartikel;
    bool sandwichtext;
  };
  // The two settings act independently: evaluation kind 2 alone turns writeartikel on, and
  // position text kind 10 alone turns sandwichtext on. The values 1 and 3 for the first and 0 for
  // the second leave them off.
  const Case cases[] = {{2, 10, true, true}, {1, 0, false, false}, {2, 0, true, false}, {3, 10, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.auswertung) + " " + std::to_string(c.text));
    const Case k = c;
    Written w = WriteProdukt(kSandwich, [k](V_GlasProdukt& p) {
      // The cast to a reference throws if the product is of another class, so a wrong fixture
      // fails here and not with a misleading value later.
      auto& s = dynamic_cast<V_SandwichProdukt&>(p);
      s.SetSandwichAuswertungsArt(k.auswertung);
      s.SetSandwichPosTextArt(k.text);
      V_GlasTechnischeWerte& tw = p.GetTechnischeWerte();
      tw.SetDBTech_UG_Wert(X_Double(0.5));
      tw.SetPSIWert(X_Double(0.09));
      tw.SetDBTech_RW_Wert(X_Double(40.0));
      // Set on purpose although it is not expected below: the g value is not among the six values
      // written for a sandwich.
      tw.SetDBTech_G_Wert(X_Double(0.3));
      tw.SetDBWiderstandsKlasse(X_Int32(0));
    });
    ASSERT_TRUE(w.answer) << FirstError(w.error);
    const Lines_ head = Lines(w.item.get());
    EXPECT_EQ(head[3], L"istsandwich=b1");
    EXPECT_EQ(head[4], c.writeartikel ? L"writeartikel=b1" : L"writeartikel=b0");
    EXPECT_EQ(head[5], c.sandwichtext ? L"sandwichtext=b1" : L"sandwichtext=b0");
    const std::wstring none = Msg(L"KEINEINTRAG");
    EXPECT_EQ(Lines(w.Class(L"technischewerte")),
              (Lines_{L"tecw_ug=d0.5", L"tecw_psi=d0.09", L"tecw_rw=d40", L"tecw_ws=i0", L"tecw_ws_bez=" + none,
                      L"tecw_ws_bez2=" + none}));
  }
}

// The text of a class is searched per language: first in the stored setting, then in the message
// of the class.
TEST_P(Beschreibung, ResistanceClassTexts) {
  // The texts of class 2 in German only, stored as the system setting.
  V_GlasTextWiderstandsklasse texte;
  // German without English for class 2 makes the two languages of one product take different
  // paths; class 7 has both, and the other classes have none.
  texte.GetTexte(2)->SetAt(L"de", L"RC 2 N gepr\u00fcft");
  texte.GetTexte(7)->SetAt(L"de", L"RC 6");
  texte.GetTexte(7)->SetAt(L"en", L"RC 6 (en)");
  auto* bo = new V_ExchangeItemClass(L"bo");
  // The setting is stored under the fixed kid that its class gives out, together with the class
  // name and the archived texts. It has to be in place before the first product is written below.
  bo->AddValue(L"kid", X_Id(V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid()));
  bo->AddValue(L"classname", X_String(V_GlasTextWiderstandsklasse::GetClassNameDef()));
  bo->AddValue(L"key", X_String(L"WIDERSTANDSKLASSE"));
  bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(texte)));
  Answer stored = Call(23, Request(34).Item(bo));
  ASSERT_TRUE(stored.Ok()) << stored.error.ToText().ToUtf8();

  struct Case {
    const char* what;
    X_Int32 klasse;
    const wchar_t* sprache2;
    std::wstring text1;
    std::wstring text2;  // "-": no key
  };
  // Class 2 takes its German text from the setting and its English one from the message, which
  // shows that the fallback is decided for each language alone. Class 8 lies outside the known
  // range and reads as no entry, while -1 and a value never set give empty texts. An empty second
  // language drops tecw_ws_bez2 just as an equal one does.
  const std::vector<Case> cases = {
      {"texts of the setting, the message where one is missing", X_Int32(2), L"en", L"RC 2 N gepr\u00fcft",
       Msg(L"WIDERSTANDSKLASSE_RC2_N")},
      {"both texts of the setting", X_Int32(7), L"en", L"RC 6", L"RC 6 (en)"},
      {"no text in the setting: the message", X_Int32(5), L"en", Msg(L"WIDERSTANDSKLASSE_RC4_P6B"),
       Msg(L"WIDERSTANDSKLASSE_RC4_P6B")},
      {"a class beyond 7", X_Int32(8), L"en", Msg(L"KEINEINTRAG"), Msg(L"KEINEINTRAG")},
      {"no class: empty texts", X_Int32(-1), L"en", L"", L""},
      {"a class never set counts as none", X_Int32(), L"en", L"", L""},
      {"language 2 equal to language 1", X_Int32(1), L"de", Msg(L"WIDERSTANDSKLASSE_RC1_N"), L"-"},
      {"language 2 empty", X_Int32(6), L"", Msg(L"WIDERSTANDSKLASSE_RC5_P7B"), L"-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Case k = c;
    Written w = WriteProdukt(
        kIso2, [k](V_GlasProdukt& p) { p.GetTechnischeWerte().SetDBWiderstandsKlasse(k.klasse); },
        [k](V_GlasRequestProdukt& r) { r.SetDrucktextSprache2(k.sprache2); });
    ASSERT_TRUE(w.answer) << FirstError(w.error);
    const V_ExchangeItemClass* tw = w.Class(L"technischewerte");
    // A class that was never set is written as the number -1, so the key is present in any case.
    EXPECT_EQ(tw->GetItemValue(L"tecw_ws")->GetInt32Value(), c.klasse.IsNull() ? -1 : c.klasse.ToInt32());
    EXPECT_EQ(tw->GetItemValue(L"tecw_ws_bez")->GetStringValue(), V_LStringW(c.text1));
    const V_ExchangeValue* bez2 = tw->GetItemValue(L"tecw_ws_bez2");
    // The key itself must be absent here. An empty text, as expected for class -1, would be a
    // different result.
    if (c.text2 == L"-") {
      EXPECT_EQ(bez2, nullptr);
    } else {
      ASSERT_NE(bez2, nullptr);
      EXPECT_EQ(bez2->GetStringValue(), V_LStringW(c.text2));
    }
  }
  // Asks for keys that the cases above do not reach: no case uses the RC3 class, and class 7 takes
  // its texts from the setting and so never shows its message.
  EXPECT_EQ(V_GlasProduktDataControler::GetWiderstandsKlasseKey(AT_WiderstandsKlasse_RC3_P5A),
            L"WIDERSTANDSKLASSE_RC3_P5A");
  EXPECT_EQ(V_GlasProduktDataControler::GetWiderstandsKlasseKey(AT_WiderstandsKlasse_RC6_P8B),
            L"WIDERSTANDSKLASSE_RC6_P8B");
  EXPECT_EQ(V_GlasProduktDataControler::GetWiderstandsKlasseKey(AT_WiderstandsKlasse_Keine), L"KEINEINTRAG");
}

// The product is changed in memory only, so its glass now differs from the one in the stored
// product, and that difference is what the change record reports.
TEST_P(Beschreibung, PropertiesAndTheChangeRecordOfWhatIsWritten) {
  Written w = WriteProdukt(kIso2, [](V_GlasProdukt& p) {
    V_GlasProduktEigenschaften& e = p.GetEigenschaften();
    e.SetDBWaermeschutz(true);
    // One property is set to false explicitly; it must read the same as those that were not
    // touched.
    e.SetDBEntspiegelt(false);
    e.SetDBSchallschutz(true);
    e.SetDBStufenglasZulassung(true);
    p.GetScheibe(2)->SetIDGlas(kFarbGlas);
  });
  ASSERT_TRUE(w.answer) << FirstError(w.error);
  // Ten flags in a fixed order, written whether true or false. The three set above appear as
  // waerme, schall and stufen.
  EXPECT_EQ(Lines(w.Class(L"eigenschaften")),
            (Lines_{L"waerme=b1", L"sonne=b0", L"srein=b0", L"entsp=b0", L"versp=b0", L"schall=b1", L"wurf=b0",
                    L"bruch=b0", L"uekopf=b0", L"stufen=b1"}));
  // Pane 2's glass differs from the stored product's.
  const V_ExchangeItemSequence* changes = w.Sequence(L"produktaufbau_changes");
  ASSERT_NE(changes, nullptr);
  // The record has the same alternating layout as the pane structure, so pane 1 is element 0 and
  // pane 2 is element 2. The thickness stayed the same, so only the glass flag of pane 2 is set.
  EXPECT_EQ(Lines(Element(changes, 0)), (Lines_{L"scheibe_changed=b0", L"scheibe_dicke_changed=b0"}));
  EXPECT_EQ(Lines(Element(changes, 2)), (Lines_{L"scheibe_changed=b1", L"scheibe_dicke_changed=b0"}));
  // Writing the change record also leaves the key of the changed glass in the controller, here
  // that of pane 2.
  EXPECT_EQ(controller->GetSortKennung(), L"FARB");
  // The laminate build-up: one sequence per pane.
  EXPECT_EQ(Keys(w.Sequence(L"glas_verbundaufbau")),
            (Lines_{L"glas_verbundaufbau_scheibe", L"glas_verbundaufbau_scheibe"}));
}

}  // namespace

namespace {

// awregeln is true only if the first kid in the product's list is valid, is found and has an entry
// that is not external. Whatever fails, the flag is just false: the writer goes on and reports no
// error.
TEST_P(Beschreibung, RulesToEvaluateNeedAFoundRuleWithEntries) {
  struct Case {
    const char* what;
    std::vector<V_ID> regeln;
    bool awregeln;
  };
  // Where two kids are listed, the second is the rule that gives true on its own. The answer is
  // false all the same, so the search does not move on after a first kid that is invalid, unknown
  // or without suitable entries.
  const std::vector<Case> cases = {
      {"the fixture's rule", {V_ID(9901)}, true},
      {"no rule", {}, false},
      {"a first kid that is not valid", {V_ID(), V_ID(9901)}, false},
      {"a rule that is not found", {kNichts, V_ID(9901)}, false},
      {"a rule with external entries only", {V_ID(8901)}, false},
      {"only the first rule counts", {V_ID(8901), V_ID(9901)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<V_ID> regeln = c.regeln;
    Written w = WriteProdukt(kIso2, [regeln](V_GlasProdukt& p) {
      // The stored product already has a rule, so the list is emptied first; otherwise the added
      // kids would stand behind it and not be looked at.
      p.GetProduktRegeln().RemoveAll();
      for (const V_ID& kid : regeln) p.GetProduktRegeln().Add(kid);
    });
    ASSERT_TRUE(w.answer) << FirstError(w.error);
    EXPECT_EQ(w.item->GetItemValue(L"awregeln")->GetBoolValue(), c.awregeln);
  }
}

}  // namespace


namespace {

// The entry text is built from the product held by the check-up controller, not from the one being
// written. If that controller has none, the keys are left out and the writer still succeeds.
TEST_P(Beschreibung, EntryTextsWhenTheRequestAsksAndTheLayoutGivesThem) {
  struct Case {
    const char* what;
    bool erftext;
    bool checkUp;  // the check-up controller holds the product
    const wchar_t* sprache2;
    // Expected lines, not bare keys. The blank at the end of each text belongs to the value and is
    // compared too.
    Lines_ keys;   // between "pdpgruppe" and "pddicke"
  };
  const std::vector<Case> cases = {
      {"not asked", false, true, L"en", {}},
      {"asked, both languages", true, true, L"en", {L"pderftext=Isolierglas ISO-2 ", L"pderftext2=Isolierglas ISO-2 "}},
      {"asked, language 2 as language 1", true, true, L"de", {L"pderftext=Isolierglas ISO-2 "}},
      {"asked, but no product to build them from", true, false, L"en", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Case k = c;
    // The steps are separate here because the check-up controller has to receive the request
    // between preparing and writing. Setting it needs the request that Prepare has put into the
    // controller.
    Prepare(kIso2, {}, [k](V_GlasRequestProdukt& r) {
      r.SetErfassungsText(k.erftext);
      r.SetDrucktextSprache2(k.sprache2);
    });
    V_GlasProduktChanges changes;
    V_Error error;
    if (c.checkUp) {
      ASSERT_TRUE(controller->GetCheckUpControler()->SetRequestProdukt(controller->GetRequestProdukt(), &changes, error));
    }
    // Called without a product, so it writes what was prepared above and keeps the state of the
    // check-up controller.
    Written w = WriteProdukt();
    ASSERT_TRUE(w.answer) << FirstError(w.error);
    const Lines_ lines = Lines(w.item.get());
    // The two neighbours are searched with their values, PG1 and d24, which are those of the
    // unchanged ISO-2. What lies between them is the entry text, or nothing.
    const auto from = std::find(lines.begin(), lines.end(), L"pdpgruppe=PG1");
    const auto to = std::find(lines.begin(), lines.end(), L"pddicke=d24");
    // Both neighbours must be found before the range is formed, since from + 1 is not valid at the
    // end of the list.
    ASSERT_TRUE(from != lines.end() && to != lines.end());
    EXPECT_EQ(Lines_(from + 1, to), c.keys);
  }
}

}  // namespace
