// The check-up items of a product: golden item lists (path, kind, value, in order) over products of
// one to four panes built on the stored fixture components, the layer walk and the coating sides as
// tables of cases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CheckUpTestSupport.h"
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "panecore/VGlasBeschichtung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasRequestProdukt.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;
using Rows = std::vector<std::wstring>;

// A pane as the cases spell it. Initialisers such as {9208, 4.0} rely on the member order and
// leave gedreht false, so a new member belongs at the end, with a default.
struct Scheibe {
  // 0 stands for no glass: Kid() turns it into an unset V_ID.
  int glas = 0;
  double dicke = 0.0;
  bool gedreht = false;
};

// A product of the fixture's supplier: panes and cavities (with the gas kid of cavity 1).
struct ProduktDaten {
  // The texts are plain pointers that nothing here copies into this struct, so they must outlive
  // it. The cases pass literals, which do.
  const wchar_t* kurzBez = L"P";
  const wchar_t* langBez = L"";
  // nullptr leaves the product without a print text at all, and the expected GLAS_DRT item is then
  // present with an empty value rather than left out.
  const wchar_t* druckText = nullptr;  // "de"
  // The build-up kind is set apart from the pane list, and MakeProdukt doesn't derive one from the
  // other. The cases use 1 to 4 for one to four panes; a case that adds a pane must raise this
  // number too.
  int art = 2;
  const wchar_t* bestellcode = L"";
  const wchar_t* sortKennung = L"";
  double dicke = 0.0;
  std::vector<Scheibe> scheiben;
  std::vector<double> szr;
  // The kids from here on use 0 for "none". The gas belongs to the first cavity, so it has no
  // effect on a product whose szr is empty.
  int gas = 0;
  int abstandshalter = 0;
  int dichtung = 0;
  int stufenverbund = 0;
  int randeinfaerbung = 0;
  int kantenbearbeitung = 0;
};

// Keeps 0 as the readable "no reference" in the tables: Kid(0) is a default V_ID and not a V_ID
// made from the number 0.
V_ID Kid(int kid) { return kid != 0 ? V_ID(kid) : V_ID(); }

// Turns the plain data into a product template that the caller owns. Service and request products
// are handed the raw pointer, so the returned unique_ptr has to stay alive until the items are
// built or the layers are read.
std::unique_ptr<V_GlasProduktVorlage> MakeProdukt(const ProduktDaten& d) {
  auto p = std::make_unique<V_GlasProduktVorlage>();
  p->SetKurzBez(d.kurzBez);
  p->SetLangBez(d.langBez);
  // Skipped on nullptr, so that a missing print text stays missing and isn't stored as an empty
  // one. The language must be the one later passed to BuildItemsFromProdukt.
  if (d.druckText != nullptr) p->GetDruckTexte().SetAt(L"de", d.druckText);
  p->SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(d.art));
  p->SetBestellcode(d.bestellcode);
  p->SetSortKennung(d.sortKennung);
  p->SetGesamtDicke(d.dicke);
  // Vector index 0 fills pane 1, as the product counts from 1. The returned pointer is written
  // through unchecked, so scheiben may hold no more entries than the product has panes; the cases
  // stay at four or fewer.
  for (std::size_t i = 0; i < d.scheiben.size(); ++i) {
    *p->GetScheibe(static_cast<int>(i) + 1) = V_GlasProduktScheibe(Kid(d.scheiben[i].glas), d.scheiben[i].dicke,
                                                                    d.scheiben[i].gedreht);
  }
  // The gas kid goes into cavity 1 alone and later cavities get an unset one. With szr = {14, 12},
  // GetSZR(1) receives the gas and 14 mm, GetSZR(2) no gas and 12 mm.
  for (std::size_t i = 0; i < d.szr.size(); ++i) {
    *p->GetSZR(static_cast<int>(i) + 1) = V_GlasProduktSZR(i == 0 ? Kid(d.gas) : V_ID(), d.szr[i]);
  }
  // Kids left at 0 are written as unset references, so a case without a spacer or seal needs no
  // branch here.
  p->SetIDAbstandshalter(Kid(d.abstandshalter));
  p->SetIDSekundaerDichtung(Kid(d.dichtung));
  p->SetIDStufenVerbund(Kid(d.stufenverbund));
  p->SetIDRandeinfaerbung(Kid(d.randeinfaerbung));
  p->SetIDKantenbearbeitung(Kid(d.kantenbearbeitung));
  return p;
}

// Joins row lists so that an expected list can be written in item order. The left side is taken by
// value and extended, which leaves named lists such as pes unchanged when they appear on the
// right.
Rows operator+(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// The ten product properties with the same value.
Rows Eigenschaften(const wchar_t* v) {
  // The order of the keys is the order in which the items are expected. The first glazing case
  // replaces row 0 to switch on GLAS_EWS, so moving that key would break it.
  Rows rows;
  for (const wchar_t* key : {L"EWS", L"ESS", L"ESR", L"EES", L"EVS", L"ESC", L"EDW", L"ESB", L"EUK", L"ESZ"}) {
    rows.push_back(std::wstring(L"GLAS_PES\\GLAS_") + key + L"|B|" + v);
  }
  return rows;
}
// The product, property and technical-value groups of a product with neither texts nor codes, its
// properties and technical values unset.
Rows LeererKopf(const wchar_t* kurzBez, const wchar_t* langBez, const wchar_t* aufbau, const wchar_t* dicke) {
  // Gives 25 rows: seven for the product, ten properties, eight technical values. Unset numbers
  // are expected as 0, while an unset resistance class (GLAS_TWS) is an empty text. Values are
  // compared as text, so a thickness of 24.0 is written L"24".
  return Rows{std::wstring(L"GLAS_PRO\\GLAS_KBZ|S|") + kurzBez, std::wstring(L"GLAS_PRO\\GLAS_BEZ|S|") + langBez,
              L"GLAS_PRO\\GLAS_DRT|S|", std::wstring(L"GLAS_PRO\\GLAS_ABA|S|") + aufbau, L"GLAS_PRO\\GLAS_BSC|S|",
              L"GLAS_PRO\\GLAS_SRK|S|", std::wstring(L"GLAS_PRO\\GLAS_GSD|D|") + dicke} +
         Eigenschaften(L"0") +
         Rows{L"GLAS_TEW\\GLAS_TUG|D|0", L"GLAS_TEW\\GLAS_TGS|D|0", L"GLAS_TEW\\GLAS_TSC|D|0",
              L"GLAS_TEW\\GLAS_TTL|D|0", L"GLAS_TEW\\GLAS_TRL|D|0", L"GLAS_TEW\\GLAS_TRA|D|0",
              L"GLAS_TEW\\GLAS_TRW|D|0", L"GLAS_TEW\\GLAS_TWS|S|"};
}
// A pane's five glass properties.
Rows GlasEigenschaften(const std::wstring& pane, const wchar_t* ews, const wchar_t* ess) {
  // Just the first two properties vary between the glasses used here; the other three are fixed at
  // 0. A glass with one of those set needs its own rows.
  return {pane + L"\\GLAS_GES\\GLAS_EWS|B|" + ews, pane + L"\\GLAS_GES\\GLAS_ESS|B|" + ess,
          pane + L"\\GLAS_GES\\GLAS_ESR|B|0", pane + L"\\GLAS_GES\\GLAS_EES|B|0", pane + L"\\GLAS_GES\\GLAS_EVS|B|0"};
}
// A laminate layer of the fixture's float glass with its PVB interlayer (or none).
Rows Schicht(const std::wstring& vba, int sc, int vs, const wchar_t* dicke, const wchar_t* glas = L"FLOAT",
             const wchar_t* bez = L"Floatglas") {
  // sc and vs are the numbers in the item paths, passed separately because they don't run in step.
  // A laminate walked forward expects (1, 0), (2, 1), with the interlayer listed under the second
  // layer; one walked backward starts with (1, 1).
  Rows rows = {vba + L"\\GLAS_VBA_SC" + std::to_wstring(sc) + L"\\GLAS_KBZ|S|" + glas,
               vba + L"\\GLAS_VBA_SC" + std::to_wstring(sc) + L"\\GLAS_BEZ|S|" + bez,
               vba + L"\\GLAS_VBA_SC" + std::to_wstring(sc) + L"\\GLAS_GLD|D|" + dicke};
  // vs 0 means that no interlayer is listed with this layer. The interlayer rows follow the glass
  // rows, and their text and 0.38 mm are fixed, so another foil can't be expressed with this
  // helper.
  if (vs > 0) {
    const std::wstring p = vba + L"\\GLAS_VBA_VS" + std::to_wstring(vs);
    rows.insert(rows.end(), {p + L"\\GLAS_KBZ|S|PVB38", p + L"\\GLAS_BEZ|S|PVB-Folie 0,38", p + L"\\GLAS_VBA_VSD|D|0.38"});
  }
  return rows;
}

class CheckUpItems : public CheckUpData {
 protected:
  // The items of the product, set with a request (when given) or alone.
  Rows Build(const V_GlasProdukt& produkt, V_GlasRequestProdukt* request, V_GlasProduktChanges& changes,
             const V_ID& farbe = V_ID(), const V_ID& ausfuehrung = V_ID(), bool druckausgleich = false) {
    // The controller gets a raw pointer to the supplier. Declaring the supplier first makes it
    // outlive the controller, as locals are destroyed in reverse order.
    V_GlasDataSupplier supplier(Workspace());
    V_GlasProduktCheckUpControler controller(&supplier);
    V_Error error;
    // Owns the service product when there is no request. It sits outside the branch because the
    // controller works on the raw pointer until the end of the function.
    std::unique_ptr<V_GlasServiceProdukt> alone;
    V_GlasServiceProdukt* sp = nullptr;
    if (request != nullptr) {
      // With a request, the service product is the request's own and the produkt argument goes
      // unused. The caller must therefore have built the request on the same product, or the items
      // would describe a different one.
      sp = request->GetServiceProdukt();
    } else {
      alone = std::make_unique<V_GlasServiceProdukt>(&produkt, nullptr);
      sp = alone.get();
    }
    // The choices are put on the service product before it is handed to the controller. A default
    // V_ID means that nothing was chosen, which differs from a kid that isn't found: for the seal,
    // the former brings its standard execution, the latter no execution items.
    sp->SetKidAbstandshalterFarbe(farbe);
    sp->SetKidDichtungsAusfuehrung(ausfuehrung);
    sp->SetDruckausgleich(druckausgleich);
    // The two setters lead to different lists: the GLAS_KON rows for width, height, shape and
    // weight are expected with a request, even if its values are 0, and are absent without one.
    const bool set = request != nullptr ? controller.SetRequestProdukt(request, &changes, error)
                                        : controller.SetProdukt(sp, &changes, error);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and can't be
    // used in a function that returns Rows.
    EXPECT_TRUE(set);
    // The list has to exist before the build: without it BuildItemsFromProdukt returns false, as
    // the append case shows.
    controller.CreateItemListe();
    EXPECT_TRUE(controller.BuildItemsFromProdukt(L"de"));
    return ItemRows(controller.GetItemListe());
  }
};
// TEST_P cases run once their suite is instantiated with parameters, and the instantiation must
// name the same fixture class as the cases below.
BO_ON_BOTH_BACKENDS(CheckUpItems);

// Compares by position, since the order of the items is part of what is tested and paths may occur
// more than once, so a lookup by path wouldn't do.
void ExpectRows(const Rows& actual, const Rows& expected) {
  const std::size_t n = std::max(actual.size(), expected.size());
  // Runs to the longer length so that a surplus or a missing tail shows up as "(none)" against the
  // first unmatched row.
  for (std::size_t i = 0; i < n; ++i) {
    const std::wstring a = i < actual.size() ? actual[i] : L"(none)";
    const std::wstring e = i < expected.size() ? expected[i] : L"(none)";
    // Compared as UTF-8 so that a failure prints readable text instead of wide characters.
    EXPECT_EQ(V_LStringW(a).ToUtf8(), V_LStringW(e).ToUtf8()) << "item " << i;
    if (a != e) break;  // one difference shifts the rest
  }
  // Still checked after an early break: the two counts tell whether a row was added or lost, or
  // just changed its value.
  EXPECT_EQ(actual.size(), expected.size());
}

// The fullest two-pane case. A spacer colour is chosen and the seal execution is left open, so the
// list has to show colour 2 but the seal's standard execution. The pane and spacer change flags
// have to reach their own items without marking their neighbours.
TEST_P(CheckUpItems, DoubleGlazingWithARequestTheChosenColourTheDefaultExecutionAndTwoCoatings) {
  ProduktDaten d;
  d.kurzBez = L"ISO-2";
  d.langBez = L"Isolierglas ISO-2";
  d.druckText = L"Isolierglas 2-fach";
  d.bestellcode = L"B-ISO";
  d.sortKennung = L"ISO-";
  d.dicke = 26.0;
  // Pane 1 sits at position 1 and the last pane at position 4. WS4's coating has face value 0 at
  // position 1, so GLAS_MBA and GLAS_MBI are 0 there. FARBIG's first coating has 4 at position 4:
  // unturned that means outside, and its second coating goes inside.
  d.scheiben = {{9208, 4.0}, {9209, 6.0}};
  d.szr = {16.0};
  d.gas = 9301;
  d.abstandshalter = 9401;
  d.dichtung = 9501;
  auto produkt = MakeProdukt(d);
  // One property is set to true and one explicitly to false. The false one is expected as 0, just
  // like those never set, so the list doesn't tell "no" from "unset".
  produkt->GetEigenschaften().SetDBWaermeschutz(true);
  produkt->GetEigenschaften().SetDBSchallschutz(false);
  produkt->GetTechnischeWerte().SetDBTech_UG_Wert(1.1);
  produkt->GetTechnischeWerte().SetDBTech_G_Wert(0.6);
  // A class number, not a text: 2 is expected as "RC2 N" in GLAS_TWS.
  produkt->GetTechnischeWerte().SetDBWiderstandsKlasse(2);
  V_GlasRequestProdukt request(produkt.get(), nullptr);
  request.SetBreite(1000.0);
  request.SetHoehe(500.0);
  request.SetForm(3);
  request.SetGewicht(12.5);
  V_GlasProduktChanges changes;
  // The spacer flag shows twice, as GLAS_CAB in the spacer group and as GLAS_CRV for the edge
  // bond. The glass flag of pane 2 sets GLAS_CGL under GLAS_SC2 and must leave that of GLAS_SC1 at
  // 0.
  changes.SetFlag(V_GlasProduktChanges::kAbstandshalter, true);
  changes.SetFlag(V_GlasProduktChanges::kScheibe2Glas, true);

  Rows pes = Eigenschaften(L"0");
  // Row 0 is GLAS_EWS, the item for the one property set to true above.
  pes[0] = L"GLAS_PES\\GLAS_EWS|B|1";
  // The list runs from the product as a whole to its build-up: request, product, properties,
  // technical values, edge bond, spacer, seal, then the layers from pane 1 inwards. The gas comes
  // once, right before cavity 1, and not again for later cavities.
  const Rows expected =
      Rows{L"GLAS_KON\\GLAS_BRT|D|1000", L"GLAS_KON\\GLAS_HOE|D|500", L"GLAS_KON\\GLAS_MOD|I|3",
           L"GLAS_KON\\GLAS_GIW|D|12.5", L"GLAS_PRO\\GLAS_KBZ|S|ISO-2", L"GLAS_PRO\\GLAS_BEZ|S|Isolierglas ISO-2",
           L"GLAS_PRO\\GLAS_DRT|S|Isolierglas 2-fach", L"GLAS_PRO\\GLAS_ABA|S|Zweifach-Isolierglas",
           L"GLAS_PRO\\GLAS_BSC|S|B-ISO", L"GLAS_PRO\\GLAS_SRK|S|ISO-", L"GLAS_PRO\\GLAS_GSD|D|26"} +
      pes +
      Rows{L"GLAS_TEW\\GLAS_TUG|D|1.1", L"GLAS_TEW\\GLAS_TGS|D|0.6", L"GLAS_TEW\\GLAS_TSC|D|0",
           L"GLAS_TEW\\GLAS_TTL|D|0", L"GLAS_TEW\\GLAS_TRL|D|0", L"GLAS_TEW\\GLAS_TRA|D|0", L"GLAS_TEW\\GLAS_TRW|D|0",
           L"GLAS_TEW\\GLAS_TWS|S|RC2 N", L"GLAS_CRV|B|1",
           // spacer with the chosen colour 2
           L"GLAS_ABH\\GLAS_KBZ|S|ALU", L"GLAS_ABH\\GLAS_BEZ|S|Aluminium-Abstandhalter",
           L"GLAS_ABH\\GLAS_DRT|S|Alu-Abstandhalter", L"GLAS_ABH\\GLAS_CAB|B|1",
           L"GLAS_ABH\\GLAS_ABF\\GLAS_KBZ|S|SCHWARZ", L"GLAS_ABH\\GLAS_ABF\\GLAS_BEZ|S|Schwarz",
           L"GLAS_ABH\\GLAS_ABF\\GLAS_RAL|S|9005", L"GLAS_ABH\\GLAS_ABF\\GLAS_DRT|S|schwarz", L"GLAS_ABH\\GLAS_DAG|B|1",
           L"GLAS_ABH\\GLAS_PSI|S|", L"GLAS_ABH\\GLAS_SYS_ABH\\GLAS_KBZ|S|ALU",
           L"GLAS_ABH\\GLAS_SYS_ABH\\GLAS_BEZ|S|Aluminium", L"GLAS_ABH\\GLAS_SYS_ABH\\GLAS_SYS_KEY|S|ALU",
           L"GLAS_ABH\\GLAS_SYS_ABF\\GLAS_KBZ|S|SCHWARZ", L"GLAS_ABH\\GLAS_SYS_ABF\\GLAS_BEZ|S|Schwarz",
           L"GLAS_ABH\\GLAS_SYS_ABF\\GLAS_SYS_KEY|S|SCHWARZ",
           // seal with its standard execution
           L"GLAS_SED\\GLAS_KBZ|S|PU", L"GLAS_SED\\GLAS_BEZ|S|Polyurethan", L"GLAS_SED\\GLAS_DRT|S|PU-Randverbund",
           L"GLAS_SED\\GLAS_CSD|B|0", L"GLAS_SED\\GLAS_DAF\\GLAS_KBZ|S|STD", L"GLAS_SED\\GLAS_DAF\\GLAS_BEZ|S|Standard",
           L"GLAS_SED\\GLAS_DAF\\GLAS_RAD|D|0", L"GLAS_SED\\GLAS_DAF\\GLAS_MIM|D|6",
           L"GLAS_SED\\GLAS_DAF\\GLAS_MAM|D|24", L"GLAS_SED\\GLAS_BSC|S|PU-S",
           L"GLAS_SED\\GLAS_SYS_SED\\GLAS_KBZ|S|PU", L"GLAS_SED\\GLAS_SYS_SED\\GLAS_BEZ|S|Polyurethan",
           L"GLAS_SED\\GLAS_SYS_SED\\GLAS_SYS_KEY|S|PU", L"GLAS_SED\\GLAS_SYS_RAD\\GLAS_KBZ|S|STD",
           L"GLAS_SED\\GLAS_SYS_RAD\\GLAS_BEZ|S|Standard", L"GLAS_SED\\GLAS_SYS_RAD\\GLAS_SYS_KEY|S|STD",
           L"GLAS_CSA|B|1",
           // pane 1: its coating faces nowhere at position 1
           L"GLAS_SC1\\GLAS_KBZ|S|WS4", L"GLAS_SC1\\GLAS_BEZ|S|Waermeschutzglas", L"GLAS_SC1\\GLAS_DRT|S|Waermeschutzglas",
           L"GLAS_SC1\\GLAS_GLA|S|Floatglas", L"GLAS_SC1\\GLAS_GLD|D|4", L"GLAS_SC1\\GLAS_CGL|B|0",
           L"GLAS_SC1\\GLAS_CGD|B|0", L"GLAS_SC1\\GLAS_RAL|S|", L"GLAS_SC1\\GLAS_BSC|S|W4", L"GLAS_SC1\\GLAS_SRK|S|WS4"} +
      GlasEigenschaften(L"GLAS_SC1", L"1", L"0") +
      Rows{L"GLAS_SC1\\GLAS_MBA|B|0", L"GLAS_SC1\\GLAS_MBI|B|0",
           // gas, then cavity 1 with the colour's order code for 16 mm
           L"GLAS_GAF\\GLAS_KBZ|S|AR90", L"GLAS_GAF\\GLAS_BEZ|S|Argon 90 %", L"GLAS_GAF\\GLAS_DRT|S|",
           L"GLAS_GAF\\GLAS_CGF|B|0", L"GLAS_GAF\\GLAS_BSC|S|G-AR", L"GLAS_GAF\\GLAS_FUG|D|0.9",
           L"GLAS_GAF\\GLAS_SYS_GAA\\GLAS_KBZ|S|AR", L"GLAS_GAF\\GLAS_SYS_GAA\\GLAS_BEZ|S|Argon",
           L"GLAS_GAF\\GLAS_SYS_GAA\\GLAS_SYS_KEY|S|AR", L"GLAS_GAF\\GLAS_SYS_GAA|S|AR", L"GLAS_SZ1\\GLAS_SZD|D|16",
           L"GLAS_SZ1\\GLAS_CZD|B|0", L"GLAS_SZ1\\GLAS_SZB|S|A16B",
           // pane 2, the inner one: first coating outside, second inside; a glass colour
           L"GLAS_SC2\\GLAS_KBZ|S|FARBIG", L"GLAS_SC2\\GLAS_BEZ|S|Farbglas gruen", L"GLAS_SC2\\GLAS_DRT|S|Farbglas",
           L"GLAS_SC2\\GLAS_GLA|S|Floatglas", L"GLAS_SC2\\GLAS_GLD|D|6", L"GLAS_SC2\\GLAS_CGL|B|1",
           L"GLAS_SC2\\GLAS_CGD|B|0", L"GLAS_SC2\\GLAS_RAL|S|6005", L"GLAS_SC2\\GLAS_BSC|S|FA6",
           L"GLAS_SC2\\GLAS_SRK|S|FARB"} +
      GlasEigenschaften(L"GLAS_SC2", L"0", L"1") +
      Rows{L"GLAS_SC2\\GLAS_MBA|B|1",
           L"GLAS_SC2\\GLAS_MBI|B|1",
           L"GLAS_SC2\\GLAS_GBA\\GLAS_KBZ|S|SUN",
           L"GLAS_SC2\\GLAS_GBA\\GLAS_BEZ|S|Sonnenschutzschicht",
           L"GLAS_SC2\\GLAS_GBA\\GLAS_DRT|S|Sonnenschutz",
           L"GLAS_SC2\\GLAS_GBI\\GLAS_KBZ|S|LOWE",
           L"GLAS_SC2\\GLAS_GBI\\GLAS_BEZ|S|Low-E-Schicht",
           L"GLAS_SC2\\GLAS_GBI\\GLAS_DRT|S|Waermeschutzschicht",
           L"GLAS_SC2\\GLAS_SYS_GSF\\GLAS_KBZ|S|BLAU",
           L"GLAS_SC2\\GLAS_SYS_GSF\\GLAS_BEZ|S|Blau",
           L"GLAS_SC2\\GLAS_SYS_GSF\\GLAS_SYS_KEY|S|SYS-BLAU",
           L"GLAS_SC2\\GLAS_GLF\\GLAS_SYS_GSF|S|BLAU"};
  // The arguments are the chosen colour 2, no chosen execution and pressure equalisation on. The
  // last one is what GLAS_DAG shows as 1; it is 0 in the cases that leave it off.
  ExpectRows(Build(*produkt, &request, changes, V_ID(2), V_ID(), true), expected);
}

// Covers what happens when references lead nowhere. A missing gas kind drops the GLAS_SYS_GAA rows
// but keeps the gas, a seal that isn't stored drops the whole GLAS_SED group, and the build still
// succeeds. With no request there are no GLAS_KON rows either.
TEST_P(CheckUpItems, TripleGlazingWithoutRequestStepsOrnamentsALaminateAndMissingParts) {
  ProduktDaten d;
  d.kurzBez = L"ISO-3";
  d.langBez = L"Isolierglas ISO-3";
  d.art = 3;
  d.dicke = 44.76;
  // Pane 2 is the laminate and isn't turned, so its layers are read forward; pane 3 is turned and,
  // as the last of three, takes position 4.
  d.scheiben = {{9204, 4.0}, {9203, 8.76}, {9205, 6.0, true}};
  d.szr = {14.0, 12.0};
  d.gas = 9303;           // its gas kind is missing
  d.abstandshalter = 9402;  // no colours, cavity widths, base missing
  d.dichtung = 9599;        // not stored
  // This step set has three steps that share the same three paths. Their rows can be told apart by
  // order alone, which a map keyed by path would lose.
  d.stufenverbund = 9602;
  // The edge colouring and edge finishing give the GLAS_REF and GLAS_KAB groups, placed after the
  // steps and before GLAS_CSA. Other cases leave both kids at 0 and expect neither group.
  d.randeinfaerbung = 9701;
  d.kantenbearbeitung = 9801;
  auto produkt = MakeProdukt(d);
  V_GlasProduktChanges changes;  // every flag undetermined: read as false

  const std::wstring vba = L"GLAS_SC2\\GLAS_VBA";
  // A spacer without colours still leaves a GLAS_SZB row for each cavity, with an empty code. That
  // differs from a product with no spacer, where the row is missing.
  const Rows expected =
      Rows{L"GLAS_PRO\\GLAS_KBZ|S|ISO-3", L"GLAS_PRO\\GLAS_BEZ|S|Isolierglas ISO-3", L"GLAS_PRO\\GLAS_DRT|S|",
           L"GLAS_PRO\\GLAS_ABA|S|Dreifach-Isolierglas", L"GLAS_PRO\\GLAS_BSC|S|", L"GLAS_PRO\\GLAS_SRK|S|",
           L"GLAS_PRO\\GLAS_GSD|D|44.76"} +
      Eigenschaften(L"0") +
      Rows{L"GLAS_TEW\\GLAS_TUG|D|0", L"GLAS_TEW\\GLAS_TGS|D|0", L"GLAS_TEW\\GLAS_TSC|D|0", L"GLAS_TEW\\GLAS_TTL|D|0",
           L"GLAS_TEW\\GLAS_TRL|D|0", L"GLAS_TEW\\GLAS_TRA|D|0", L"GLAS_TEW\\GLAS_TRW|D|0", L"GLAS_TEW\\GLAS_TWS|S|",
           L"GLAS_CRV|B|0", L"GLAS_ABH\\GLAS_KBZ|S|HOLZ", L"GLAS_ABH\\GLAS_BEZ|S|Warme Kante", L"GLAS_ABH\\GLAS_DRT|S|",
           L"GLAS_ABH\\GLAS_CAB|B|0", L"GLAS_ABH\\GLAS_DAG|B|0", L"GLAS_ABH\\GLAS_PSI|S|",
           // three steps, each path once per step
           L"GLAS_GST\\GLAS_KBZ|S|STUFE3", L"GLAS_GST\\GLAS_BEZ|S|Dreifach-Stufe",
           L"GLAS_GST\\GLAS_STF\\GLAS_SFO|S|Stufe 2-1 aussen", L"GLAS_GST\\GLAS_STF\\GLAS_BEZ|S|Erste",
           L"GLAS_GST\\GLAS_STF\\GLAS_DRT|S|S1", L"GLAS_GST\\GLAS_STF\\GLAS_SFO|S|Stufe 4-1-2-3 innen",
           L"GLAS_GST\\GLAS_STF\\GLAS_BEZ|S|Zweite", L"GLAS_GST\\GLAS_STF\\GLAS_DRT|S|",
           L"GLAS_GST\\GLAS_STF\\GLAS_SFO|S|Stufe 2-1 aussen", L"GLAS_GST\\GLAS_STF\\GLAS_BEZ|S|Dritte",
           L"GLAS_GST\\GLAS_STF\\GLAS_DRT|S|S3", L"GLAS_REF\\GLAS_KBZ|S|RE", L"GLAS_REF\\GLAS_BEZ|S|Randeinfaerbung",
           L"GLAS_REF\\GLAS_DRT|S|Randeinfaerbung", L"GLAS_KAB\\GLAS_KBZ|S|KGS", L"GLAS_KAB\\GLAS_BEZ|S|Kante gesaeumt",
           L"GLAS_KAB\\GLAS_DRT|S|Kante gesaeumt", L"GLAS_CSA|B|0",
           // pane 1: ornament, structure outside, not towards the cavity
           L"GLAS_SC1\\GLAS_KBZ|S|ORN", L"GLAS_SC1\\GLAS_BEZ|S|Ornamentglas Chinchilla",
           L"GLAS_SC1\\GLAS_DRT|S|Ornamentglas Chinchilla", L"GLAS_SC1\\GLAS_GLA|S|Ornamentglas",
           L"GLAS_SC1\\GLAS_GLD|D|4", L"GLAS_SC1\\GLAS_CGL|B|0", L"GLAS_SC1\\GLAS_CGD|B|0", L"GLAS_SC1\\GLAS_RAL|S|",
           L"GLAS_SC1\\GLAS_BSC|S|O4", L"GLAS_SC1\\GLAS_SRK|S|ORN"} +
      GlasEigenschaften(L"GLAS_SC1", L"0", L"0") +
      Rows{L"GLAS_SC1\\GLAS_MBA|B|0", L"GLAS_SC1\\GLAS_MBI|B|0", L"GLAS_SC1\\GLAS_SYS_GSO\\GLAS_KBZ|S|CHIN",
           L"GLAS_SC1\\GLAS_SYS_GSO\\GLAS_BEZ|S|Chinchilla", L"GLAS_SC1\\GLAS_SYS_GSO\\GLAS_SYS_KEY|S|CHIN",
           L"GLAS_SC1\\GLAS_GOR\\GLAS_SYS_GSO|S|CHIN", L"GLAS_SC1\\GLAS_GSS|S|Struktur aussen", L"GLAS_SC1\\GLAS_GSI|B|0",
           L"GLAS_SC1\\GLAS_GSV|S|horizontal",
           // gas without its kind; cavity 1 of a spacer without colours
           L"GLAS_GAF\\GLAS_KBZ|S|XE", L"GLAS_GAF\\GLAS_BEZ|S|Xenon", L"GLAS_GAF\\GLAS_DRT|S|", L"GLAS_GAF\\GLAS_CGF|B|0",
           L"GLAS_GAF\\GLAS_BSC|S|G-XE", L"GLAS_GAF\\GLAS_FUG|D|0.85", L"GLAS_SZ1\\GLAS_SZD|D|14",
           L"GLAS_SZ1\\GLAS_CZD|B|0", L"GLAS_SZ1\\GLAS_SZB|S|",
           // pane 2: a laminate of two layers, walked forward
           L"GLAS_SC2\\GLAS_KBZ|S|VSG", L"GLAS_SC2\\GLAS_BEZ|S|Verbund-Sicherheitsglas",
           L"GLAS_SC2\\GLAS_DRT|S|Verbund-Sicherheitsglas", L"GLAS_SC2\\GLAS_GLA|S|Verbundglas",
           L"GLAS_SC2\\GLAS_GLD|D|8.76", L"GLAS_SC2\\GLAS_CGL|B|0", L"GLAS_SC2\\GLAS_CGD|B|0", L"GLAS_SC2\\GLAS_RAL|S|",
           L"GLAS_SC2\\GLAS_BSC|S|44.2", L"GLAS_SC2\\GLAS_SRK|S|VSG"} +
      GlasEigenschaften(L"GLAS_SC2", L"0", L"0") + Rows{L"GLAS_SC2\\GLAS_MBA|B|0", L"GLAS_SC2\\GLAS_MBI|B|0"} +
      Schicht(vba, 1, 0, L"4") + Schicht(vba, 2, 1, L"4") +
      Rows{L"GLAS_SC2\\GLAS_VBA\\GLAS_VBA_ANZ|I|2", L"GLAS_SZ2\\GLAS_SZD|D|12", L"GLAS_SZ2\\GLAS_CZD|B|0",
           L"GLAS_SZ2\\GLAS_SZB|S|",
           // pane 3: turned toughened ornament, structure side 5: outside, towards the cavity
           L"GLAS_SC3\\GLAS_KBZ|S|ORNESG", L"GLAS_SC3\\GLAS_BEZ|S|Ornament-ESG", L"GLAS_SC3\\GLAS_DRT|S|Ornament-ESG",
           L"GLAS_SC3\\GLAS_GLA|S|Ornament-ESG", L"GLAS_SC3\\GLAS_GLD|D|6", L"GLAS_SC3\\GLAS_CGL|B|0",
           L"GLAS_SC3\\GLAS_CGD|B|0", L"GLAS_SC3\\GLAS_RAL|S|", L"GLAS_SC3\\GLAS_BSC|S|OE6",
           L"GLAS_SC3\\GLAS_SRK|S|ORNE"} +
      GlasEigenschaften(L"GLAS_SC3", L"0", L"0") +
      Rows{L"GLAS_SC3\\GLAS_MBA|B|0",
           L"GLAS_SC3\\GLAS_MBI|B|0",
           L"GLAS_SC3\\GLAS_SYS_GSO\\GLAS_KBZ|S|CHIN",
           L"GLAS_SC3\\GLAS_SYS_GSO\\GLAS_BEZ|S|Chinchilla",
           L"GLAS_SC3\\GLAS_SYS_GSO\\GLAS_SYS_KEY|S|CHIN",
           L"GLAS_SC3\\GLAS_GOR\\GLAS_SYS_GSO|S|CHIN",
           L"GLAS_SC3\\GLAS_GSS|S|Struktur aussen",
           L"GLAS_SC3\\GLAS_GSI|B|1",
           L"GLAS_SC3\\GLAS_GSV|S|vertikal"};
  // The null request makes Build wrap the product in a service product of its own.
  ExpectRows(Build(*produkt, nullptr, changes), expected);
}

// The upper end of the build-up: four panes, three cavities, a laminate with more layers than
// there are layer paths, and the properties and technical values all set, so that a value that
// isn't passed on shows as 0.
TEST_P(CheckUpItems, QuadrupleGlazingWithASixLayerLaminateTurnedPsiTextAndEveryValueSet) {
  ProduktDaten d;
  d.kurzBez = L"ISO-4";
  d.langBez = L"Vierfach";
  d.druckText = L"Vierfach-Glas";
  d.art = 4;
  d.bestellcode = L"ISO-4";
  d.sortKennung = L"ISO-";
  d.dicke = 71.18;
  // The six-layer laminate is turned, so its layers are walked from the last to the first. The
  // expected path numbers are 1 to 5 and then 5 again, with interlayers 1, 2, 3, 4, 4 and none for
  // the final layer. GLAS_VBA_ANZ still gives 6, so it can't be derived from the highest path
  // number.
  d.scheiben = {{9210, 15.8, true}, {9201, 4.0}, {9206, 9.38}, {9207, 24.0}};
  d.szr = {12.0, 14.0, 16.0};
  d.gas = 9302;
  // The same spacer as in the triple glazing, where GLAS_PSI is empty; here it is expected to
  // carry 0.041.
  d.abstandshalter = 9402;
  d.dichtung = 9501;
  auto produkt = MakeProdukt(d);
  // Ten setters for the ten rows of Eigenschaften(L"1"). A property added to the list needs its
  // setter here as well, or its row would stay at 0.
  V_GlasProduktEigenschaften& e = produkt->GetEigenschaften();
  e.SetDBWaermeschutz(true);
  e.SetDBSonnenschutz(true);
  e.SetDBSelbstreinigend(true);
  e.SetDBEntspiegelt(true);
  e.SetDBVerspiegelt(true);
  e.SetDBSchallschutz(true);
  e.SetDBDurchwurfhemmend(true);
  e.SetDBDurchbruchhemmend(true);
  e.SetDBUeberkopfAusstattung(true);
  e.SetDBStufenglasZulassung(true);
  // The seven values differ from one another, so two of them swapped on the way to the items would
  // be noticed.
  V_GlasTechnischeWerte& t = produkt->GetTechnischeWerte();
  t.SetDBTech_UG_Wert(0.5);
  t.SetDBTech_G_Wert(0.45);
  t.SetDBTech_SC_Wert(0.52);
  t.SetDBTech_TL_Wert(0.6);
  t.SetDBTech_RL_Wert(0.14);
  t.SetDBTech_RA_Wert(0.13);
  t.SetDBTech_RW_Wert(42.0);
  t.SetDBWiderstandsKlasse(4);
  V_GlasRequestProdukt request(produkt.get(), nullptr);
  // Shape and weight are left unset on purpose of contrast with the first case: GLAS_MOD and
  // GLAS_GIW are expected as 0, not left out.
  request.SetBreite(800.0);
  request.SetHoehe(1200.0);
  request.SetMaterialArt(3);
  // No spacer or seal flag is set, so GLAS_CAB and GLAS_CSD stay 0 while GLAS_CRV turns 1: the
  // request can report a changed edge bond by itself.
  request.SetRandverbundChanged(true);
  V_GlasProduktChanges changes;
  // Marks the width of cavity 3. GLAS_CZD is expected as 1 under GLAS_SZ3 and 0 under the other
  // two cavities, which shows that the flag is read per cavity.
  changes.SetFlag(V_GlasProduktChanges::kSZR3Dicke, true);

  // Pane 1 and pane 3 both have layers, so each needs its own path prefix.
  const std::wstring vba1 = L"GLAS_SC1\\GLAS_VBA";
  const std::wstring vba3 = L"GLAS_SC3\\GLAS_VBA";
  const Rows expected =
      Rows{L"GLAS_KON\\GLAS_BRT|D|800", L"GLAS_KON\\GLAS_HOE|D|1200", L"GLAS_KON\\GLAS_MOD|I|0",
           L"GLAS_KON\\GLAS_GIW|D|0", L"GLAS_PRO\\GLAS_KBZ|S|ISO-4", L"GLAS_PRO\\GLAS_BEZ|S|Vierfach",
           L"GLAS_PRO\\GLAS_DRT|S|Vierfach-Glas", L"GLAS_PRO\\GLAS_ABA|S|Vierfach-Isolierglas",
           L"GLAS_PRO\\GLAS_BSC|S|ISO-4", L"GLAS_PRO\\GLAS_SRK|S|ISO-", L"GLAS_PRO\\GLAS_GSD|D|71.18"} +
      Eigenschaften(L"1") +
      Rows{L"GLAS_TEW\\GLAS_TUG|D|0.5", L"GLAS_TEW\\GLAS_TGS|D|0.45", L"GLAS_TEW\\GLAS_TSC|D|0.52",
           L"GLAS_TEW\\GLAS_TTL|D|0.6", L"GLAS_TEW\\GLAS_TRL|D|0.14", L"GLAS_TEW\\GLAS_TRA|D|0.13",
           L"GLAS_TEW\\GLAS_TRW|D|42", L"GLAS_TEW\\GLAS_TWS|S|RC3 P5A",
           // the request's edge-bond flag alone
           L"GLAS_CRV|B|1", L"GLAS_ABH\\GLAS_KBZ|S|HOLZ", L"GLAS_ABH\\GLAS_BEZ|S|Warme Kante", L"GLAS_ABH\\GLAS_DRT|S|",
           L"GLAS_ABH\\GLAS_CAB|B|0", L"GLAS_ABH\\GLAS_DAG|B|0", L"GLAS_ABH\\GLAS_PSI|S|0.041",
           // the chosen execution 2
           L"GLAS_SED\\GLAS_KBZ|S|PU", L"GLAS_SED\\GLAS_BEZ|S|Polyurethan", L"GLAS_SED\\GLAS_DRT|S|PU-Randverbund",
           L"GLAS_SED\\GLAS_CSD|B|0", L"GLAS_SED\\GLAS_DAF\\GLAS_KBZ|S|UV", L"GLAS_SED\\GLAS_DAF\\GLAS_BEZ|S|UV-bestaendig",
           L"GLAS_SED\\GLAS_DAF\\GLAS_RAD|D|2", L"GLAS_SED\\GLAS_DAF\\GLAS_MIM|D|8", L"GLAS_SED\\GLAS_DAF\\GLAS_MAM|D|20",
           L"GLAS_SED\\GLAS_BSC|S|PU-UV", L"GLAS_SED\\GLAS_SYS_SED\\GLAS_KBZ|S|PU",
           L"GLAS_SED\\GLAS_SYS_SED\\GLAS_BEZ|S|Polyurethan", L"GLAS_SED\\GLAS_SYS_SED\\GLAS_SYS_KEY|S|PU",
           L"GLAS_SED\\GLAS_SYS_RAD\\GLAS_KBZ|S|UV", L"GLAS_SED\\GLAS_SYS_RAD\\GLAS_BEZ|S|UV-bestaendig",
           L"GLAS_SED\\GLAS_SYS_RAD\\GLAS_SYS_KEY|S|UV", L"GLAS_CSA|B|1",
           // pane 1: six layers walked backward; the sixth reuses the fifth's paths
           L"GLAS_SC1\\GLAS_KBZ|S|VSG6", L"GLAS_SC1\\GLAS_BEZ|S|Verbundglas sechsfach",
           L"GLAS_SC1\\GLAS_DRT|S|VSG sechsfach", L"GLAS_SC1\\GLAS_GLA|S|Verbundglas", L"GLAS_SC1\\GLAS_GLD|D|15.8",
           L"GLAS_SC1\\GLAS_CGL|B|0", L"GLAS_SC1\\GLAS_CGD|B|0", L"GLAS_SC1\\GLAS_RAL|S|", L"GLAS_SC1\\GLAS_BSC|S|66.5",
           L"GLAS_SC1\\GLAS_SRK|S|VSG6"} +
      GlasEigenschaften(L"GLAS_SC1", L"0", L"1") + Rows{L"GLAS_SC1\\GLAS_MBA|B|0", L"GLAS_SC1\\GLAS_MBI|B|0"} +
      Schicht(vba1, 1, 1, L"2") + Schicht(vba1, 2, 2, L"2") + Schicht(vba1, 3, 3, L"2") + Schicht(vba1, 4, 4, L"2") +
      Schicht(vba1, 5, 4, L"2") + Schicht(vba1, 5, 0, L"2") +
      Rows{L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ|I|6", L"GLAS_GAF\\GLAS_KBZ|S|KR90", L"GLAS_GAF\\GLAS_BEZ|S|Krypton 90 %",
           L"GLAS_GAF\\GLAS_DRT|S|", L"GLAS_GAF\\GLAS_CGF|B|0", L"GLAS_GAF\\GLAS_BSC|S|G-KR", L"GLAS_GAF\\GLAS_FUG|D|0.9",
           L"GLAS_GAF\\GLAS_SYS_GAA\\GLAS_KBZ|S|KR", L"GLAS_GAF\\GLAS_SYS_GAA\\GLAS_BEZ|S|Krypton",
           L"GLAS_GAF\\GLAS_SYS_GAA\\GLAS_SYS_KEY|S|KR", L"GLAS_GAF\\GLAS_SYS_GAA|S|KR", L"GLAS_SZ1\\GLAS_SZD|D|12",
           L"GLAS_SZ1\\GLAS_CZD|B|0", L"GLAS_SZ1\\GLAS_SZB|S|",
           // pane 2: a middle pane
           L"GLAS_SC2\\GLAS_KBZ|S|FLOAT", L"GLAS_SC2\\GLAS_BEZ|S|Floatglas", L"GLAS_SC2\\GLAS_DRT|S|Floatglas",
           L"GLAS_SC2\\GLAS_GLA|S|Floatglas", L"GLAS_SC2\\GLAS_GLD|D|4", L"GLAS_SC2\\GLAS_CGL|B|0",
           L"GLAS_SC2\\GLAS_CGD|B|0", L"GLAS_SC2\\GLAS_RAL|S|", L"GLAS_SC2\\GLAS_BSC|S|F4", L"GLAS_SC2\\GLAS_SRK|S|FLOA"} +
      GlasEigenschaften(L"GLAS_SC2", L"0", L"0") +
      Rows{L"GLAS_SC2\\GLAS_MBA|B|0", L"GLAS_SC2\\GLAS_MBI|B|0", L"GLAS_SZ2\\GLAS_SZD|D|14", L"GLAS_SZ2\\GLAS_CZD|B|0",
           L"GLAS_SZ2\\GLAS_SZB|S|",
           // pane 3: laminated ornament, both markers, a middle pane: towards a cavity
           L"GLAS_SC3\\GLAS_KBZ|S|ORNVSG", L"GLAS_SC3\\GLAS_BEZ|S|Ornament-VSG", L"GLAS_SC3\\GLAS_DRT|S|Ornament-VSG",
           L"GLAS_SC3\\GLAS_GLA|S|Ornament-Verbundglas", L"GLAS_SC3\\GLAS_GLD|D|9.38", L"GLAS_SC3\\GLAS_CGL|B|0",
           L"GLAS_SC3\\GLAS_CGD|B|0", L"GLAS_SC3\\GLAS_RAL|S|", L"GLAS_SC3\\GLAS_BSC|S|OV9",
           L"GLAS_SC3\\GLAS_SRK|S|ORNV"} +
      GlasEigenschaften(L"GLAS_SC3", L"0", L"0") +
      Rows{L"GLAS_SC3\\GLAS_MBA|B|0",
           L"GLAS_SC3\\GLAS_MBI|B|0",
           L"GLAS_SC3\\GLAS_SYS_GSO\\GLAS_KBZ|S|CHIN",
           L"GLAS_SC3\\GLAS_SYS_GSO\\GLAS_BEZ|S|Chinchilla",
           L"GLAS_SC3\\GLAS_SYS_GSO\\GLAS_SYS_KEY|S|CHIN",
           L"GLAS_SC3\\GLAS_GOR\\GLAS_SYS_GSO|S|CHIN",
           L"GLAS_SC3\\GLAS_GSS|S|Struktur aussen",
           L"GLAS_SC3\\GLAS_GSI|B|1",
           L"GLAS_SC3\\GLAS_GSV|S|beliebig"} +
      Schicht(vba3, 1, 0, L"4", L"ORN", L"Ornamentglas Chinchilla") + Schicht(vba3, 2, 1, L"5") +
      Rows{L"GLAS_SC3\\GLAS_VBA\\GLAS_VBA_ANZ|I|2", L"GLAS_SZ3\\GLAS_SZD|D|16", L"GLAS_SZ3\\GLAS_CZD|B|1",
           L"GLAS_SZ3\\GLAS_SZB|S|",
           // pane 4: a sandwich has both markers but neither structure nor layers
           L"GLAS_SC4\\GLAS_KBZ|S|SANDW", L"GLAS_SC4\\GLAS_BEZ|S|Sandwichpaneel", L"GLAS_SC4\\GLAS_DRT|S|Sandwichpaneel",
           L"GLAS_SC4\\GLAS_GLA|S|Sandwich", L"GLAS_SC4\\GLAS_GLD|D|24", L"GLAS_SC4\\GLAS_CGL|B|0",
           L"GLAS_SC4\\GLAS_CGD|B|0", L"GLAS_SC4\\GLAS_RAL|S|", L"GLAS_SC4\\GLAS_BSC|S|SW24",
           L"GLAS_SC4\\GLAS_SRK|S|SAND"} +
      GlasEigenschaften(L"GLAS_SC4", L"0", L"0") + Rows{L"GLAS_SC4\\GLAS_MBA|B|0", L"GLAS_SC4\\GLAS_MBI|B|0"};
  // No colour is chosen, but execution 2 is. It replaces the standard one in the texts, the widths
  // and also the order code: PU-UV here against PU-S in the first case.
  ExpectRows(Build(*produkt, &request, changes, V_ID(), V_ID(2)), expected);
}

// The seal is found, but the execution chosen for it is not in its list: the seal keeps its key,
// texts, change flag and base, and every execution item is left out (the seal's standard execution
// does not step in for a choice that names nothing). No spacer: no spacer items, no cavity code.
TEST_P(CheckUpItems, DoubleGlazingWhoseSealIsFoundButNotItsChosenExecution) {
  // The gas, like the spacer, is left at 0, so neither group is expected, and pane 1 is followed
  // directly by cavity 1.
  ProduktDaten d;
  d.kurzBez = L"ISO-D";
  d.dicke = 24.0;
  d.scheiben = {{9201, 4.0}, {9201, 4.0}};
  d.szr = {16.0};
  d.dichtung = 9501;
  auto produkt = MakeProdukt(d);
  V_GlasProduktChanges changes;
  // The seal's flag shows in GLAS_CSD and GLAS_CRV, while GLAS_CSA stays 0: a changed seal alone
  // doesn't count there.
  changes.SetFlag(V_GlasProduktChanges::kSekundaerDichtung, true);
  // Both panes hold the same 4 mm float glass, so one set of rows serves for both and just the
  // path prefix differs.
  const auto pane = [](const std::wstring& key) {
    return Rows{key + L"\\GLAS_KBZ|S|FLOAT", key + L"\\GLAS_BEZ|S|Floatglas", key + L"\\GLAS_DRT|S|Floatglas",
                key + L"\\GLAS_GLA|S|Floatglas", key + L"\\GLAS_GLD|D|4",         key + L"\\GLAS_CGL|B|0",
                key + L"\\GLAS_CGD|B|0",         key + L"\\GLAS_RAL|S|",           key + L"\\GLAS_BSC|S|F4",
                key + L"\\GLAS_SRK|S|FLOA"} +
           GlasEigenschaften(key, L"0", L"0") + Rows{key + L"\\GLAS_MBA|B|0", key + L"\\GLAS_MBI|B|0"};
  };
  // GLAS_BSC is missing from the seal group too, because the order code comes with the execution:
  // the other cases get a different code for the same seal with a different execution.
  const Rows expected =
      LeererKopf(L"ISO-D", L"", L"Zweifach-Isolierglas", L"24") +
      // the seal changed: the edge bond changed
      Rows{L"GLAS_CRV|B|1", L"GLAS_SED\\GLAS_KBZ|S|PU", L"GLAS_SED\\GLAS_BEZ|S|Polyurethan",
           L"GLAS_SED\\GLAS_DRT|S|PU-Randverbund", L"GLAS_SED\\GLAS_CSD|B|1", L"GLAS_SED\\GLAS_SYS_SED\\GLAS_KBZ|S|PU",
           L"GLAS_SED\\GLAS_SYS_SED\\GLAS_BEZ|S|Polyurethan", L"GLAS_SED\\GLAS_SYS_SED\\GLAS_SYS_KEY|S|PU",
           L"GLAS_CSA|B|0"} +
      pane(L"GLAS_SC1") + Rows{L"GLAS_SZ1\\GLAS_SZD|D|16", L"GLAS_SZ1\\GLAS_CZD|B|0"} + pane(L"GLAS_SC2");
  // V_ID(7) is a valid kid that the seal's executions don't contain. An unset V_ID in its place
  // would bring the standard execution back.
  ExpectRows(Build(*produkt, nullptr, changes, V_ID(), V_ID(7)), expected);
}

// With one pane the edge bond has no meaning, so even its change item GLAS_CRV is absent and
// GLAS_CSA follows the technical values directly.
TEST_P(CheckUpItems, ASinglePaneHasNoEdgeSealStepsGasOrCavityAndAClassOutsideTheTableIsEmpty) {
  ProduktDaten d;
  d.kurzBez = L"EIN";
  d.langBez = L"Einfach";
  d.art = 1;
  // The thickness also decides the order code: the same float glass is expected with F8 at 8 mm
  // here and with F4 at 4 mm elsewhere.
  d.scheiben = {{9201, 8.0}};
  // Set although a single pane can't use them. Their groups must be missing because of the
  // build-up kind, not because the references are empty.
  d.abstandshalter = 9401;
  d.dichtung = 9501;
  d.stufenverbund = 9601;
  auto produkt = MakeProdukt(d);
  // A class number with no entry gives an empty GLAS_TWS text and the build still returns true.
  produkt->GetTechnischeWerte().SetDBWiderstandsKlasse(9);
  // A request with nothing set still brings its four GLAS_KON rows, with zeros.
  V_GlasRequestProdukt request(produkt.get(), nullptr);
  V_GlasProduktChanges changes;
  const Rows expected =
      Rows{L"GLAS_KON\\GLAS_BRT|D|0", L"GLAS_KON\\GLAS_HOE|D|0", L"GLAS_KON\\GLAS_MOD|I|0", L"GLAS_KON\\GLAS_GIW|D|0"} +
      LeererKopf(L"EIN", L"Einfach", L"Einfachglas", L"0") +
      Rows{L"GLAS_CSA|B|0", L"GLAS_SC1\\GLAS_KBZ|S|FLOAT", L"GLAS_SC1\\GLAS_BEZ|S|Floatglas",
           L"GLAS_SC1\\GLAS_DRT|S|Floatglas", L"GLAS_SC1\\GLAS_GLA|S|Floatglas", L"GLAS_SC1\\GLAS_GLD|D|8",
           L"GLAS_SC1\\GLAS_CGL|B|0", L"GLAS_SC1\\GLAS_CGD|B|0", L"GLAS_SC1\\GLAS_RAL|S|", L"GLAS_SC1\\GLAS_BSC|S|F8",
           L"GLAS_SC1\\GLAS_SRK|S|FLOA"} +
      GlasEigenschaften(L"GLAS_SC1", L"0", L"0") + Rows{L"GLAS_SC1\\GLAS_MBA|B|0", L"GLAS_SC1\\GLAS_MBI|B|0"};
  ExpectRows(Build(*produkt, &request, changes), expected);
}

// Pins down that a build neither clears nor replaces the list. A caller who wants a fresh result
// has to create the list anew before building.
TEST_P(CheckUpItems, TheBuilderAppendsToTheListItIsGiven) {
  ProduktDaten d;
  d.art = 1;
  d.scheiben = {{9201, 4.0}};
  auto produkt = MakeProdukt(d);
  V_GlasServiceProdukt sp(produkt.get(), nullptr);
  V_GlasProduktChanges changes;
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler controller(&supplier);
  V_Error error;
  ASSERT_TRUE(controller.SetProdukt(&sp, &changes, error));
  EXPECT_FALSE(controller.BuildItemsFromProdukt(L"de"));  // no list: nothing to append to
  // A marker item put in ahead of the build. It must still be first after two builds.
  controller.CreateItemListe()->AddTail(new V_CheckupItem())->SetStringValue(L"VORHER", L"x");
  ASSERT_TRUE(controller.BuildItemsFromProdukt(L"de"));
  // Counts the marker plus one build. If a build adds 30 items this is 31, and after the second
  // build the list holds 61, which is 2 * 31 - 1: the marker is counted once.
  const int einmal = controller.GetItemListe()->GetCount();
  ASSERT_TRUE(controller.BuildItemsFromProdukt(L"de"));
  const Rows rows = ItemRows(controller.GetItemListe());
  EXPECT_EQ(rows.front(), L"VORHER|S|x");
  EXPECT_EQ(controller.GetItemListe()->GetCount(), 2 * einmal - 1);
}

// Asks for the sides directly, without a product. The first coating's face value at the position
// decides: 4 means outside and 5 inside, reversed when the pane is turned, and another value sets
// nothing. A second coating takes the opposite side.
TEST_P(CheckUpItems, TheCoatingSidesOfAPane) {
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler controller(&supplier);
  struct Case {
    const char* what;
    int glas;
    int position;
    bool gedreht;
    // "-" is a marker of this table for a side without a coating; it is not a stored short name.
    const wchar_t* aussen;  // the outer coating's short name, or "-" for the flag false
    const wchar_t* innen;
  };
  // SUN faces 5, 5, 4, 4 at positions 1 to 4; LOWE 0, 4, 5, 0. FARBIG: SUN first, LOWE second;
  // WS4: LOWE first only.
  const Case cases[] = {
      {"first coating 4, not turned: outside, the second inside", 9209, 4, false, L"SUN", L"LOWE"},
      {"first coating 4, turned: inside, the second outside", 9209, 4, true, L"LOWE", L"SUN"},
      {"first coating 5, not turned: inside, the second outside", 9209, 1, false, L"LOWE", L"SUN"},
      {"first coating 5, turned: outside, the second inside", 9209, 2, true, L"SUN", L"LOWE"},
      {"no second coating: one flag only", 9208, 2, false, L"LOWE", L"-"},
      {"no second coating, turned", 9208, 3, false, L"-", L"LOWE"},
      {"a face value that applies nowhere", 9208, 1, false, L"-", L"-"},
      {"a position outside 1 to 4", 9209, 5, false, L"-", L"-"},
      {"a glass without coating", 9201, 1, false, L"-", L"-"},
      {"ornament, side 2, not turned: inside (none stored, nothing set)", 9204, 1, false, L"-", L"-"},
  };
  // FARBIG at position 4 shows that the second coating's own face value isn't consulted: LOWE has
  // 0 there and is still expected inside, opposite SUN with its 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const V_GlasGlas* glas = supplier.GetGlas(V_ID(c.glas), false);
    // ASSERT, as the glass is needed by the call below; a missing one ends the whole test and not
    // just this row.
    ASSERT_NE(glas, nullptr);
    bool aussen = false;
    bool innen = false;
    V_GlasBeschichtung a;
    V_GlasBeschichtung i;
    // True is also expected where no side applies, such as position 5 or a glass without coating.
    // The return value therefore doesn't say that a coating was found; the two flags do.
    EXPECT_TRUE(controller.GetBeschichtung(glas, c.position, c.gedreht, aussen, innen, a, i));
    // The name is looked at when the flag is set; otherwise "-" takes its place, so a flag set by
    // mistake fails against "-" whatever the object holds.
    EXPECT_EQ(aussen ? a.GetKurzBez().ToUtf8() : std::string("-"), V_LStringW(c.aussen).ToUtf8());
    EXPECT_EQ(innen ? i.GetKurzBez().ToUtf8() : std::string("-"), V_LStringW(c.innen).ToUtf8());
  }
}

// Ornament glasses carry one coating; its side follows the structure side and the turned flag.
TEST_P(CheckUpItems, TheCoatingSideOfAnOrnamentGlassFollowsItsStructure) {
  // Expected rule: sides 2 and 4 put the coating inside, 3 and 5 outside, and turning the pane
  // swaps them. Side 1 gives inside whether turned or not, so the swap must not be applied to it.
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler controller(&supplier);
  struct Case {
    int seite;
    bool gedreht;
    // Puts the same coating under the second reference and leaves the first unset. The side has to
    // come out by the same rule, so the coating is found under either reference.
    bool kid2;  // the coating under the second kid only
    bool aussen;
  };
  const Case cases[] = {{2, false, false, false}, {2, true, false, true},  {4, true, true, true},
                        {3, false, false, true},  {5, false, true, true},  {3, true, false, false},
                        {1, false, false, false}, {1, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.seite) + (c.gedreht ? " turned" : "") + (c.kid2 ? " second kid" : ""));
    // The glass is built in memory, with just the structure side and one coating reference set;
    // the coating itself still comes from the stored data through the supplier.
    V_GlasOrnamentESGlas glas;
    glas.SetStrukturSeite(c.seite);
    (c.kid2 ? glas.SetIDBeschichtung2(V_ID(9182)) : glas.SetIDBeschichtung(V_ID(9182)));
    // Flags and coatings are new for each row, so a result can't be carried over from the row
    // before.
    bool aussen = false;
    bool innen = false;
    V_GlasBeschichtung a;
    V_GlasBeschichtung i;
    controller.GetBeschichtung(&glas, 1, c.gedreht, aussen, innen, a, i);
    EXPECT_EQ(aussen, c.aussen);
    // Exactly one side is expected to be set, unlike for the coated glasses in the previous case,
    // where both or neither may be.
    EXPECT_EQ(innen, !c.aussen);
    EXPECT_EQ((c.aussen ? a : i).GetKurzBez().view(), L"SUN");
    // The coating object of the other side has to stay empty too, not just its flag false.
    EXPECT_TRUE((c.aussen ? i : a).GetKurzBez().IsEmpty());
  }
}

// Layers count from 0 and alternate: even ones are panes, odd ones cavities. Layer 4 is pane 4 / 2
// + 1 = 3, layer 5 is cavity (5 + 1) / 2 = 3. Four panes make 2 * 4 - 1 = 7 layers, so layer 6 is
// the last and 7 is refused.
TEST_P(CheckUpItems, TheLayersOfTheBuildUp) {
  V_GlasDataSupplier supplier(Workspace());
  struct Case {
    int panes;
    int layer;
    // False is expected outside the layers, with the outputs left as the caller set them.
    bool answer;
    const wchar_t* scheibe;  // pane key ("" when left as set)
    const wchar_t* szr;
    // Layer 1 sets isGas and isSZR together, since the gas is reported with cavity 1. Later
    // cavities set isSZR alone.
    bool isScheibe, isGas, isSZR;
    int glas;
    double dicke;
    bool gedreht;
    // The first pane has position 1, the last has 4 and those between have 2. Pane 2 is therefore
    // at 4 in a product of two panes and at 2 in one of three.
    int position;
    double szrDicke;
  };
  // Set before each call: keys "x", flags false, kid invalid, thicknesses -1, turned true, position -1.
  const Case cases[] = {
      {2, 0, true, L"GLAS_SC1", L"x", true, false, false, 101, 4.0, false, 1, -1.0},
      {2, 1, true, L"GLAS_GAF", L"GLAS_SZ1", false, true, true, 0, -1.0, true, -1, 16.0},
      {2, 2, true, L"GLAS_SC2", L"x", true, false, false, 102, 5.0, true, 4, -1.0},
      {3, 2, true, L"GLAS_SC2", L"x", true, false, false, 102, 5.0, true, 2, -1.0},
      {3, 3, true, L"x", L"GLAS_SZ2", false, false, true, 0, -1.0, true, -1, 14.0},
      {3, 4, true, L"GLAS_SC3", L"x", true, false, false, 103, 6.0, false, 4, -1.0},
      {4, 4, true, L"GLAS_SC3", L"x", true, false, false, 103, 6.0, false, 2, -1.0},
      {4, 5, true, L"x", L"GLAS_SZ3", false, false, true, 0, -1.0, true, -1, 12.0},
      {4, 6, true, L"GLAS_SC4", L"x", true, false, false, 104, 8.0, false, 4, -1.0},
      {4, 7, false, L"x", L"x", false, false, false, 0, -1.0, true, -1, -1.0},
      {4, -1, false, L"x", L"x", false, false, false, 0, -1.0, true, -1, -1.0},
  };
  // A row gets its own product and controller, so no layer state is shared between rows.
  for (const Case& c : cases) {
    SCOPED_TRACE("panes " + std::to_string(c.panes) + ", layer " + std::to_string(c.layer));
    ProduktDaten d;
    // The kind alone sets the number of panes. The data below holds four panes and three cavities
    // for each row, so the position must follow the kind and not how many panes are filled in.
    d.art = c.panes;
    d.scheiben = {{101, 4.0}, {102, 5.0, true}, {103, 6.0}, {104, 8.0}};
    d.szr = {16.0, 14.0, 12.0};
    auto produkt = MakeProdukt(d);
    // Declared before the controller, which keeps a pointer to it, so that it is destroyed after
    // it.
    V_GlasServiceProdukt sp(produkt.get(), nullptr);
    V_GlasProduktChanges changes;
    V_GlasProduktCheckUpControler controller(&supplier);
    V_Error error;
    ASSERT_TRUE(controller.SetProdukt(&sp, &changes, error));
    // The starting values are chosen so that an untouched output can be recognised: "x" is no pane
    // or cavity key, and -1 is no thickness or position used here.
    V_LStringW scheibe = L"x";
    V_LStringW szr = L"x";
    bool isScheibe = false, isGas = false, isSZR = false, gedreht = true;
    V_ID glas;
    double dicke = -1.0, szrDicke = -1.0;
    int position = -1;
    EXPECT_EQ(controller.GetSchichtInfo(c.layer, scheibe, szr, isScheibe, isGas, isSZR, glas, dicke, gedreht, position,
                                        szrDicke),
              c.answer);
    EXPECT_EQ(scheibe.view(), c.scheibe);
    EXPECT_EQ(szr.view(), c.szr);
    EXPECT_EQ(isScheibe, c.isScheibe);
    EXPECT_EQ(isGas, c.isGas);
    EXPECT_EQ(isSZR, c.isSZR);
    // Kid(0) is the unset V_ID the variable started with, so the cavity rows check that no glass
    // reference was written.
    EXPECT_EQ(glas, Kid(c.glas));
    // Exact comparison of doubles is fine: the thicknesses are small whole numbers, which a double
    // holds exactly.
    EXPECT_EQ(dicke, c.dicke);
    EXPECT_EQ(gedreht, c.gedreht);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(szrDicke, c.szrDicke);
  }
}

// Needs no stored data, hence a plain TEST. The converters answer text keys, while the items carry
// the text in the chosen language: kind 4 gives PRODUKTAUFBAUART_VIERFACHGLAS here and
// "Vierfach-Isolierglas" in the item list. What an unknown number yields differs between the
// converters.
TEST(CheckUpKeys, TheConvertersAnswerTheirTablesKeys) {
  using C = V_GlasProduktCheckUpControler;
  // The step shapes run from 1 to 20. The last three rows lie outside and fall back to the key of
  // shape 1, so a bad number still produces a real step text.
  const std::vector<std::pair<int, const wchar_t*>> formen = {
      {1, L"GLAS_GLASSTUFENFORM_21_AUSSEN"},   {2, L"GLAS_GLASSTUFENFORM_21_INNEN"},
      {7, L"GLAS_GLASSTUFENFORM_312_AUSSEN"},  {12, L"GLAS_GLASSTUFENFORM_42_INNEN"},
      {19, L"GLAS_GLASSTUFENFORM_4123_AUSSEN"}, {20, L"GLAS_GLASSTUFENFORM_4123_INNEN"},
      {0, L"GLAS_GLASSTUFENFORM_21_AUSSEN"},   {21, L"GLAS_GLASSTUFENFORM_21_AUSSEN"},
      {-3, L"GLAS_GLASSTUFENFORM_21_AUSSEN"}};
  // The number is added to the message because the compared keys don't tell which row failed:
  // several numbers share the same key.
  for (const auto& [form, key] : formen) {
    EXPECT_EQ(C::StufenFormToKey(static_cast<AT_GlasStufenFormDef>(form)).view(), key) << form;
  }
  // Only 3 gives "inside" in these rows; 0 and 5 give "outside", so that is the fallback for a
  // side that isn't known.
  const std::vector<std::pair<int, const wchar_t*>> lagen = {
      {3, L"STRUKTURLAGE_INNEN"}, {2, L"STRUKTURLAGE_AUSSEN"}, {5, L"STRUKTURLAGE_AUSSEN"}, {0, L"STRUKTURLAGE_AUSSEN"}};
  for (const auto& [lage, key] : lagen) EXPECT_EQ(C::StrukturLageToKey(lage).view(), key) << lage;
  // An unknown direction such as 7 is read as "any", the same key as for 1.
  const std::vector<std::pair<int, const wchar_t*>> verlaeufe = {{2, L"STRUKTURVERLAUF_HORIZONTAL"},
                                                                 {3, L"STRUKTURVERLAUF_VERTIKAL"},
                                                                 {1, L"STRUKTURVERLAUF_BELIEBIG"},
                                                                 {7, L"STRUKTURVERLAUF_BELIEBIG"}};
  for (const auto& [verlauf, key] : verlaeufe) EXPECT_EQ(C::StrukturVerlaufToKey(verlauf).view(), key) << verlauf;
  // No fallback to a real kind here: 0 and 5, just outside 1 to 4, give an empty key.
  const std::vector<std::pair<int, const wchar_t*>> arten = {{1, L"PRODUKTAUFBAUART_EINFACHGLAS"},
                                                             {4, L"PRODUKTAUFBAUART_VIERFACHGLAS"},
                                                             {0, L""},
                                                             {5, L""}};
  for (const auto& [art, key] : arten) EXPECT_EQ(C::ProduktAufbauArtToKey(art).view(), key) << art;
  // Empty on both sides of the range 1 to 7 as well. That is why a product without a class, or
  // with class 9, shows an empty GLAS_TWS.
  const std::vector<std::pair<int, const wchar_t*>> klassen = {
      {1, L"WIDERSTANDSKLASSE_RC1_N"}, {3, L"WIDERSTANDSKLASSE_RC2_P4A"}, {7, L"WIDERSTANDSKLASSE_RC6_P8B"},
      {0, L""}, {8, L""}};
  for (const auto& [klasse, key] : klassen) EXPECT_EQ(C::WiderstandsKlasseToKey(klasse).view(), key) << klasse;
}

}  // namespace
