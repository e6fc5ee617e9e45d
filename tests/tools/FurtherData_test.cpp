// The readable form of further data: every class from its blob to the typed form and back with the
// same bytes, the typed form to a blob and back equal, a documented layout read as its values, and
// typed forms and blobs that must be refused with a reason and nothing made.
#include "FurtherData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "KomponentenTestSupport.h"
#include "fnd/VExchangeText.h"
#include "panecore/VCheckupObject.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasBeschichtung.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasDickeSandwich.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasMapping.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasUserZeitTabelle.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes come back by value, so they stay valid after the archive made in this expression is
// gone. Tests can then change single bytes or compare whole blobs with EXPECT_EQ.
template <class T>
Bytes BlobOf(const T& object) {
  return V_GlasArchive::ToArchive(object)->Bytes();
}

// MinimumProdukt builds on this product too, so a change here alters two rows of Blobs. The German
// text holds a letter outside ASCII, which must survive the UTF-8 texts of the round trip.
V_GlasProduktVorlage FilledProdukt() {
  V_GlasProduktVorlage p;
  p.GetDruckTexte().SetAt(L"de", L"Isolierglas \u00C4");
  p.GetDruckTexte().SetAt(L"en", L"Insulating glass");
  // The same id goes in twice. Whatever the list holds afterwards must come back entry for entry,
  // because the round trip compares the blobs byte by byte.
  p.GetProduktRegeln().Add(V_ID(41));
  p.GetProduktRegeln().Add(V_ID(41));
  p.SetFolgeGlasInaktiv(true);
  p.SetRandAustauschModus(2);
  p.GetMassgrenzen().SetAktiv(true);
  p.GetMassgrenzen().SetMaxFlaeche(6.25);
  p.GetMassgrenzen().SetSeitenVerhaeltnis2(1, 10);
  // The two ends of the byte range. A path that treated the block as a zero-ended text would lose
  // it at the first byte.
  p.SetArchivDaten({0, 255});
  return p;
}

// Three thicknesses in one list: a plain one, a laminated one with two layers and a laminated one
// with none. The last must come back as laminated although its layer list is empty.
// RefusedBlobsMakeNothing also takes this glass as its starting blob.
V_GlasVerbundGlas FilledGlas() {
  V_GlasVerbundGlas g;
  g.GetDruckTexte().SetAt(L"de", L"VSG");
  g.SetZwischenschichten(true);
  g.SetAnzeigeFarbe(V_RGBA_Value(1, 2, 3, 4));
  g.SetRALFarbe(L"7016");
  g.GetDickeListe().AddTail(new V_GlasDicke(4.0))->GetMassgrenzen().SetMaxHoehe(3000.0);
  // The order code and the layers are set through this pointer to the derived class before the
  // list receives the object. After AddTail there is no delete here: the list has it.
  auto* vsg = new V_GlasDicke_Verbund(8.76);
  vsg->SetBestellcode(L"44.2");
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(1), V_ID(7), 4.0));
  // This layer passes a fourth argument and the one before it does not, so both ways of building a
  // layer are stored. The two values of 4.0 add up to 8.0, not 8.76, so a form that worked the
  // total out from the layers would change the blob.
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(2), V_ID(7), 4.0, V_ID(9)));
  g.GetDickeListe().AddTail(vsg);
  g.GetDickeListe().AddTail(new V_GlasDicke_Verbund(10.0));  // laminated, no layers yet
  return g;
}

// Serves as a row of Blobs by itself and as the base of PricedEinstellungen, which adds the
// surcharges to it.
V_GlasLieferantenEinstellungen FilledEinstellungen() {
  V_GlasLieferantenEinstellungen l;
  l.GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(10, 5.5, 2.0, 0.0));
  l.GetArchivInhalt().SetBytes({7, 7});
  V_GlasProduktgruppenTree tree(V_GlasProduktgruppe(V_ID(-2001), L"Glass list"));
  tree.GetRoot().AddChild(V_ID(5), L"Float").AddChild(V_ID(6), L"4 mm");
  // The tree is moved into the settings, so the local variable must not be read after this line.
  l.SetProduktgruppenTree(std::move(tree));
  return l;
}

// In spite of the name no price table is set here, just a kind, a percentage and a minimum;
// TableSurcharge below is the one with a table. Each call makes a new object, which suits the
// callers, as they hand it on to a Set that receives the unique_ptr.
std::unique_ptr<V_GlasZuschlag> TableSurchargeForGas() {
  auto z = std::make_unique<V_GlasZuschlag>();
  z->Art = 6;
  z->Prozentsatz = 4.5;
  z->MindestZuschlagPreis = V_Currency::FromUnits(10000);
  return z;
}

// Holds a price unit and a surcharge but no print texts, while the row "gas filling" in Blobs is
// filled by FillTexteUndWeitere. A failure in one row and not the other points to the price part.
V_GlasGasFuellung PricedGas() {
  V_GlasGasFuellung g;
  g.SetPreisEinheit(4);
  g.GetZuschlagWert().Set(TableSurchargeForGas());
  return g;
}

// Differs from FilledProdukt by the two minimums alone, so if just this product fails the round
// trip, the cause lies in how those two values are stored or read.
V_GlasProduktVorlage MinimumProdukt() {
  V_GlasProduktVorlage p = FilledProdukt();
  p.SetMindestKantenlaenge(400.0);
  p.SetMindestFlaeche(0.75);
  return p;
}


// The same settings with every evaluation surcharge (version 4).
V_GlasLieferantenEinstellungen PricedEinstellungen() {
  // Starting from the filled settings means the surcharges are stored together with the model
  // surcharges, the archive bytes and the group tree, not by themselves.
  V_GlasLieferantenEinstellungen l = FilledEinstellungen();
  l.SetFlaechenZuschlagStufe(1);
  l.SetVerhaeltnisZuschlagStufe(3);
  // The area list and the ratio list share one entry type. An area entry gives the first number
  // and leaves the next two at 0 (0.5, 0, 0); a ratio entry does the reverse (0.0, 1, 4). The
  // typed form keeps the two apart: RefusedTypedFormsMakeNothing shows "flaeche" refused inside a
  // ratio surcharge.
  l.GetFlaechenZuschlagListe().AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0.5, 0, 0, 5.0));
  l.GetVerhaeltnisZuschlagListe().AddTail(new V_GlasFlaechenVerhaeltnisZuschlag(0.0, 1, 4, 6.0));
  l.GetSprFlaechenZuschlagListe().AddTail(new V_GlasSprFlaechenZuschlag(24, V_Currency::FromUnits(1250000)));
  return l;
}

// Used whole by PricedGlas and GroessenZuschlaegeBlob, while PreisermittlungenBlob copies just its
// price table.
std::unique_ptr<V_GlasZuschlag> TableSurcharge() {
  auto z = std::make_unique<V_GlasZuschlag>();
  z->Art = 5;
  z->Einheit = 2;
  z->Prozentsatz = 1.5;
  z->Preisgruppe = V_ID(44);
  z->MindestZuschlagPreis = V_Currency::FromUnits(25000);
  auto t = std::make_unique<V_GlasPreis_PreisTabelle>();
  // Two columns and one row give 2 x 1 = 2 cells, which is the number of entries in Werte below.
  // Keep the three lists in step when a column or row is added.
  t->Spalten = {V_GlasTabellenRaster(500.0), V_GlasTabellenRaster(1000.0)};
  t->Zeilen = {V_GlasTabellenRaster(800.0)};
  // The second amount is negative, so a form that dropped the sign or read amounts as unsigned
  // would change the blob.
  t->Werte = {V_GlasTabellenValue(V_Currency::FromUnits(10000)), V_GlasTabellenValue(V_Currency::FromUnits(-5))};
  // The table has to be complete before this line, since t is null once it has been moved from.
  z->Preis = std::move(t);
  return z;
}

// A glass with shape additions, a priced thickness and a sandwich thickness (version 3).
V_GlasSandwich PricedGlas() {
  V_GlasSandwich g;
  // Positions 1 and 3 are set and 2 is left at its default. A form that closed the gap would bring
  // the 9 back at position 2.
  g.SetFormZuschlag(1, 3);
  g.SetFormZuschlag(3, 9);
  // AddTail returns the added element, which lets the surcharge and the minimum area be set on the
  // thickness after it is in the list.
  auto* d = g.GetDickeListe().AddTail(new V_GlasDicke(6.0));
  d->GetZuschlagWert().Set(TableSurcharge());
  d->SetMindestFlaeche(0.3);
  auto* s = new V_GlasDicke_Sandwich(24.0);
  auto* a = new V_GlasSandwichArtikel;
  a->ArtikelKurzBez = L"PANEEL";
  a->Anzahl = 2;
  a->Ausrichtung = 2;
  // A negative allowance, to see that the sign is kept.
  a->ZugabeMass2 = -10.0;
  s->GetSandwichArtikelListe().AddTail(a);
  g.GetDickeListe().AddTail(s);
  return g;
}

// Goes round BlobOf because this list is stored as an archive of its own, apart from the object
// that holds it. The typed form names it "V_GlasPreisermittlungListe". The two entries cover both
// kinds of price: a single price and a table.
Bytes PreisermittlungenBlob() {
  V_GlasGrundPreisErmittlung g;
  auto* einzel = new V_GlasPreisermittlung;
  einzel->Einheit = 1;
  einzel->FlaechenGrenze = 2.0;
  einzel->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(V_Currency::FromUnits(1000000));
  g.GetPreisermittlungen().AddTail(einzel);
  auto* liste = new V_GlasPreisermittlung;
  liste->PreisArt = 2;
  liste->MitGroessenZuschlag = true;
  // The surcharge returned by TableSurcharge is a temporary that dies at the end of this
  // statement, and its price table with it. The entry therefore receives its own copy, which reset
  // takes over; a plain pointer to the table would dangle.
  liste->Preis.reset(TableSurcharge()->Preis->CreateCopy());
  g.GetPreisermittlungen().AddTail(liste);
  V_Archive a;
  g.StorePreisermittlungListe(a);
  return a.Bytes();
}

// Makes the two contents the block can have. With entries it stores decoded surcharges; without
// them it stores raw bytes that must come back as they are, and Blobs lists that result as version
// 1.
Bytes GroessenZuschlaegeBlob(bool withEntries) {
  V_GlasGrundPreisErmittlung g;
  if (withEntries) {
    auto* z = new V_GlasGroessenZuschlag;
    z->GrenzeMass2 = 2000.0;
    z->GrenzeMass1 = 3000.0;
    z->Zuschlag = TableSurcharge();
    g.GetGroessenZuschlaege().AddTail(z);
    // The second entry stays at its defaults and has no surcharge assigned, so reading and writing
    // must cope with an entry that carries nothing but its initial values.
    g.GetGroessenZuschlaege().AddTail(new V_GlasGroessenZuschlag);
  } else {
    // These bytes stand for no entries; they have to pass through the typed form unread and
    // unchanged.
    g.GetGroessenZuschlagListe().SetBytes({1, 2, 3});
  }
  V_Archive a;
  g.StoreGroessenZuschlagListe(a);
  return a.Bytes();
}

// Side 2 is left unset between filled sides, so a value that slipped to a neighbouring side would
// show in the bytes. Side 4 is the last one: the refused typed forms include a list with a fifth.
V_GlasBeschichtung FilledBeschichtung() {
  V_GlasBeschichtung b;
  b.GetDruckTexte().SetAt(L"de", L"Low-E");
  b.SetSeite(1, 4);
  b.SetSeite(3, 5);
  b.SetSeite(4, -7);  // codes are kept as given
  return b;
}

using E = V_CheckupEntry;

// EXPECT is used because gtest's ASSERT macros work only in functions that return void. A refused
// entry is thus reported, but the condition is still returned without it and the test goes on.
// Blobs runs before the first SCOPED_TRACE, so such a failure names no row.
V_CheckupObject Condition(std::initializer_list<V_CheckupEntry> entries) {
  V_CheckupObject c;
  for (const auto& e : entries) EXPECT_TRUE(c.Add(e));
  return c;
}

// A rule with validators in both lists, nested conditions, an empty one and texts with guillemets.
V_GlasProduktRegel FilledRegel() {
  V_GlasProduktRegel regel;
  auto* a = regel.GetValidatorListe().AddTail(new V_GlasProduktValidator());
  a->SetArt(1);
  // The conditions of this rule use constants of three types: the number 8.0, the text "ISO" and,
  // in the external list, the truth value true. An alternative nested in the list also checks that
  // the grouping is kept.
  a->SetBedingung(Condition({E::Vergleich(L"GLAS_SC1\\GLAS_GLD", E::AT_KleinerGleich, 8.0),
                             E::Oder({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_BeginntMit, L"ISO"),
                                      E::Fehlt(L"GLAS_GAF\\GLAS_KBZ")})}));
  a->GetMeldungen().SetAt(L"de", L"Hinweis \u00ABGLAS_PRO\\GLAS_KBZ\u00BB");
  // This validator gets a kind but neither condition nor message, so the empty state has to
  // survive beside the filled one.
  regel.GetValidatorListe().AddTail(new V_GlasProduktValidator())->SetArt(3);
  auto* c = regel.GetValidatorListeExtern().AddTail(new V_GlasProduktValidator());
  c->SetArt(2);
  c->SetBedingung(Condition({E::Vergleich(L"GLAS_CRV", E::AT_Gleich, true)}));
  c->GetMeldungen().SetAt(L"en", L"Note");
  return regel;
}

// The input section has a text but no condition and the order section has both, so a section must
// round trip with and without one. The texts are in different languages.
V_GlasDruckTextaufbau FilledLayout() {
  V_GlasDruckTextaufbau layout;
  layout.GetEingabeTexte().AddTail(new V_GlasTextAbschnitt())->GetTexte().SetAt(L"de", L"\u00ABGLAS_PRO\\GLAS_BEZ\u00BB");
  auto* b = layout.GetBestellTexte().AddTail(new V_GlasTextAbschnitt());
  b->SetBedingung(Condition({E::Vorhanden(L"GLAS_GST\\GLAS_KBZ")}));
  b->GetTexte().SetAt(L"en", L"Stepped \u00ABGLAS_GST\\GLAS_STF\\GLAS_SFO\u00BB");
  return layout;
}

// Makes the object first and then lets fill change it in place. The same name FillContent is
// passed for several classes; since a function pointer has to match void (*)(T&) exactly, the T
// given by the caller decides which FillContent is taken.
template <class T>
T Filled(void (*fill)(T&), T (*make)()) {
  T o = make();
  fill(o);
  return o;
}

// A spacer whose first width keeps its prices in the decoded block (and the second an older block),
// and a seal whose first surcharge entry has a decoded surcharge.
V_GlasAbstandshalter PricedSpacer() {
  // DecodedPriceBlocksReadAsTheirValues reads this spacer back and expects the amount from 125000
  // units and the delivery time 3, so those numbers have to change in both places.
  V_GlasAbstandshalter a = Filled<V_GlasAbstandshalter>(&komponenten_test::FillContent,
                                                                          &komponenten_test::MakeAbstandshalter);
  V_GlasSZRPreise preise;
  preise.Druckausgleich = V_Currency::FromUnits(125000);
  auto* z = preise.FarbZuschlaege.AddTail(new V_GlasSZRZuschlagPreis());
  z->IDFarbe = V_ID(7);
  z->Lieferzeit = 3;
  z->Zuschlag.Set(TableSurchargeForGas());
  // A second colour surcharge at its defaults, with no surcharge set, stands behind the filled
  // one. The test that reads the values looks at the first, so the order matters.
  preise.FarbZuschlaege.AddTail(new V_GlasSZRZuschlagPreis());
  // Needs FillContent to have made at least two widths. Index 0 receives the decoded prices and
  // index 1 is left alone, and the later test reads the first as an item and the second as bytes.
  a.GetSZRDickeListe().GetElementByIdx(0)->SetPreise(preise);
  return a;
}
// Relies on FillContent having added a surcharge entry at index 0. Setting the surcharge there
// makes that entry appear with "zuschlag" and without "daten", which
// DecodedPriceBlocksReadAsTheirValues checks.
V_GlasSekundaerDichtung PricedSeal() {
  V_GlasSekundaerDichtung s = Filled<V_GlasSekundaerDichtung>(&komponenten_test::FillContent,
                                                                               &komponenten_test::MakeSekundaerDichtung);
  V_GlasZuschlagWert wert;
  wert.Set(TableSurchargeForGas());
  s.GetDichtungZuschlagListe().GetElementByIdx(0)->SetZuschlag(wert);
  return s;
}

// Surcharge and delivery time go on the same step entry, index 0, which FillContent must have
// made. The quantity mode belongs to the whole object and is 2 here, against 1 in PricedRand.
V_GlasGlasStufenVerbund PricedVerbund() {
  V_GlasGlasStufenVerbund v = Filled<V_GlasGlasStufenVerbund>(&komponenten_test::FillContent,
                                                              &komponenten_test::MakeGlasStufenVerbund);
  v.GetStufenZuschlagListe().GetElementByIdx(0)->GetZuschlagWert().Set(TableSurchargeForGas());
  v.GetStufenZuschlagListe().GetElementByIdx(0)->SetLieferzeit(6);
  v.SetMengenModus(2);
  return v;
}
// Here the surcharge hangs on the object itself and not on a list entry, so this covers the other
// place where a decoded surcharge can be stored.
V_GlasRandeinfaerbungen PricedRand() {
  V_GlasRandeinfaerbungen r = Filled<V_GlasRandeinfaerbungen>(&komponenten_test::FillContent,
                                                              &komponenten_test::MakeRandeinfaerbungen);
  r.SetMengenModus(1);
  r.GetZuschlagWert().Set(TableSurchargeForGas());
  return r;
}

// The blob of every class with a readable form, filled with every list.
V_GlasUserZeitTabelle FilledZeitTabelle() {
  // The first argument of an entry is a formula kept as text; nothing here works it out. Its
  // spaces and signs must therefore come back exactly as written.
  V_GlasUserZeitTabelle tabelle;
  tabelle.GetEntryListe().AddTail(new V_GlasUserZeitEntry(L"2 * G03", 2.5, 3));
  tabelle.GetEntryListe().AddTail(new V_GlasUserZeitEntry(L"G02/1000", 0.75, 12));
  return tabelle;
}
// Holds older bytes and no entries. It is the row "time table, version 1", whose content must pass
// through the typed form as a block.
V_GlasUserZeitTabelle AlteZeitTabelle() {
  V_GlasUserZeitTabelle tabelle;
  tabelle.SetAltDaten({0x01, 0x02, 0xFF});
  return tabelle;
}

V_GlasMapping_Standardglas FilledStandardglas() {
  V_GlasMapping_Standardglas m;
  V_GlasProduktReplacement& r = m.GetReplacement();
  r.SetScheibe(1, L"FLOAT \u00e4", 4.0, false);
  r.SetScheibe(2, L"ORN", 6.0, true);
  r.SetSZR(1, L"ARGON", 16.0);
  // The quotation marks inside the key have to be escaped when the typed form is written as text
  // and restored when it is read. The text half of EveryClassRoundTripsBothWays would fail
  // otherwise.
  r.SetAbstandhalterKey(L"AH \"16\"");
  r.SetSekundaerdichtungKey(L"PU");
  r.GetEigenschaften().SetDBSchallschutz(true);
  // One property is true and this one is set to false, so a form that wrote down true flags and
  // forgot the rest can be noticed.
  r.GetEigenschaften().SetDBWaermeschutz(false);
  r.GetTechnischeWerte().SetDBTech_UG_Wert(X_Double(1.1));
  r.GetTechnischeWerte().SetDBWiderstandsKlasse(X_Int32(2));
  m.GetArchivInhalt().SetBytes({0x01, 0x02});
  return m;
}

// The component bases: a bar base and a position with texts and further data, and a kind without
// values of its own (version 1).
V_GlasSprossenBasis FilledSprossenBasis() {
  // The further bytes start with zero, so their length has to be taken from the stored count and
  // not from the first zero byte.
  V_GlasSprossenBasis b;
  b.GetTexte().SetAt(L"de", L"Sprosse 18 \u00e4");
  b.SetBreite(18.5);
  b.GetWeitereDaten().bytes = {0x00, 0x7F};
  return b;
}
V_GlasSprossenParamBasis FilledSprossenParamBasis() {
  V_GlasSprossenParamBasis b;
  b.GetTexte().SetAt(L"de", L"Lage Mitte");
  b.GetTexte().SetAt(L"en", L"middle");
  b.SetFreimass(1.5);
  b.SetSZRCode2(4);
  b.SetSZRCode3(-9);  // codes are kept as given
  // The length matters beyond this function: RefusedBlobsMakeNothing cuts 15 bytes off the end of
  // this blob and counts on these nine being there.
  b.GetWeitereDaten().bytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};
  return b;
}
// A kind without values of its own is stored like other such kinds, so its blob does not tell that
// it was an ornament. It reads back under the common class name "V_GlasKomponentenBasis".
V_GlasOrnamentBasis FilledOrnamentBasis() {
  V_GlasOrnamentBasis b;
  b.GetTexte().SetAt(L"fr", L"Chinchilla");
  b.GetWeitereDaten().bytes = {0xFF};
  return b;
}

// One row per blob, with the label that SCOPED_TRACE prints when it fails. The 35 rows cover 21
// classes, because several appear in more than one version or filling. A class gets its round trip
// by having a row here.
std::vector<std::pair<const char*, Bytes>> Blobs() {
  using namespace komponenten_test;
  return {
      {"product", BlobOf(FilledProdukt())},
      {"glass", BlobOf(FilledGlas())},
      {"spacer bar", BlobOf(Filled<V_GlasAbstandshalter>(&FillContent, &MakeAbstandshalter))},
      {"seal", BlobOf(Filled<V_GlasSekundaerDichtung>(&FillContent, &MakeSekundaerDichtung))},
      {"glazing bar", BlobOf(Filled<V_GlasInSprosse>(&FillContent, &MakeInSprosse))},
      {"gas filling", BlobOf(Filled<V_GlasGasFuellung>(&FillTexteUndWeitere, &MakeGasFuellung))},
      {"stepped glass", BlobOf(Filled<V_GlasGlasStufenVerbund>(&FillContent, &MakeGlasStufenVerbund))},
      {"interlayer", BlobOf(Filled<V_GlasVerbundstoff>(&FillTexteUndWeitere, &MakeVerbundstoff))},
      {"edge work", BlobOf(Filled<V_GlasKantenbearbeitungen>(&FillTexteUndWeitere, &MakeKantenbearbeitungen))},
      {"edge colouring", BlobOf(Filled<V_GlasRandeinfaerbungen>(&FillContent, &MakeRandeinfaerbungen))},
      {"supplier settings", BlobOf(FilledEinstellungen())},
      {"supplier settings, version 1", BlobOf(V_GlasLieferantenEinstellungen())},
      {"supplier settings with evaluation surcharges", BlobOf(PricedEinstellungen())},
      {"glass with prices and a sandwich thickness", BlobOf(PricedGlas())},
      {"product with evaluation minimums", BlobOf(MinimumProdukt())},
      {"gas filling with price data", BlobOf(PricedGas())},
      {"price determinations", PreisermittlungenBlob()},
      {"size surcharges", GroessenZuschlaegeBlob(true)},
      {"size surcharges, version 1", GroessenZuschlaegeBlob(false)},
      {"coating", BlobOf(FilledBeschichtung())},
      {"product rule", BlobOf(FilledRegel())},
      {"empty product rule", BlobOf(V_GlasProduktRegel())},
      {"print-text layout", BlobOf(FilledLayout())},
      {"time table", BlobOf(FilledZeitTabelle())},
      {"time table, version 1", BlobOf(AlteZeitTabelle())},
      {"standard-glass mapping", BlobOf(FilledStandardglas())},
      {"standard-glass mapping, version 1", BlobOf(V_GlasMapping_Standardglas())},
      {"spacer bar with width prices", BlobOf(PricedSpacer())},
      {"seal with a surcharge", BlobOf(PricedSeal())},
      {"stepped glass with step prices", BlobOf(PricedVerbund())},
      {"edge colouring with a surcharge", BlobOf(PricedRand())},
      {"glazing-bar base", BlobOf(FilledSprossenBasis())},
      {"glazing-bar base at its defaults", BlobOf(V_GlasSprossenBasis())},
      {"bar position", BlobOf(FilledSprossenParamBasis())},
      {"component base, version 1", BlobOf(FilledOrnamentBasis())},
  };
}

// Reports a reading error with EXPECT, because a function that returns a value can't use ASSERT.
// It may therefore hand back null, and callers check that with ASSERT_NE before they touch the
// item.
std::unique_ptr<V_ExchangeItemClass> Typed(const Bytes& blob) {
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> item(orvan_further::ToTypedForm(V_ArchiveRef(new V_Archive(blob)), error));
  EXPECT_TRUE(error.IsEmpty()) << error.ToText().ToUtf8();
  return item;
}

}  // namespace

// Takes each blob through two routes: first as objects, then as the texts the program exchanges.
// Comparing bytes catches values lost on the way, and comparing typed forms catches a second
// reading that differs from the first.
TEST(FurtherDataForm, EveryClassRoundTripsBothWays) {
  // The number of classes with a readable form. A new class changes it and also needs a row in
  // Blobs, since the loop below sees only what is listed there.
  EXPECT_EQ(orvan_further::Classes().size(), 21u);
  // The vector returned by Blobs lives until the loop ends, so the references to label and blob
  // stay valid in the body.
  for (const auto& [what, blob] : Blobs()) {
    SCOPED_TRACE(what);
    const auto typed = Typed(blob);
    ASSERT_NE(typed, nullptr);
    V_Error error;
    const V_ArchiveRef back = orvan_further::FromTypedForm(*typed, error);
    // A failed ASSERT leaves the whole test, so the rows after this one are not run. The EXPECT
    // checks report and carry on.
    ASSERT_FALSE(back.IsNull()) << error.ToText().ToUtf8();
    EXPECT_EQ(back->Bytes(), blob) << "blob -> typed form -> blob";
    const auto again = Typed(back->Bytes());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Equals(*typed)) << "typed form -> blob -> typed form";
    // And the same through the texts the program reads and writes.
    std::string blobText;
    std::string typedText;
    // The typed form goes in as the text Write gives by default, while the result is compared
    // below with Write(..., true). The reader must accept the first layout and BlobTextToTypedText
    // must produce exactly the second.
    ASSERT_TRUE(orvan_further::TypedTextToBlobText(V_ExchangeText::Write(*typed), blobText, error))
        << error.ToText().ToUtf8();
    ASSERT_TRUE(orvan_further::BlobTextToTypedText(blobText, typedText, error)) << error.ToText().ToUtf8();
    EXPECT_EQ(typedText, V_ExchangeText::Write(*typed, true));
  }
}

// A fixed blob written out by hand, not made by the library. If writer and reader changed
// together, the round trip would still pass; this test would fail, because stored data in the old
// layout would no longer read the same.
TEST(FurtherDataForm, ADocumentedProductLayoutReadsAsItsValues) {
  // The product example of the PaneCore README.
  const Bytes golden = {0x47, 0x50, 0x52, 0x44, 0x02, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x64, 0x65, 0x03,
                        0x00, 0x00, 0x00, 0x49, 0x53, 0x4F, 0x01, 0x00, 0x00, 0x00, 0x29, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x18, 0x40,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x72, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xA3, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xAB};
  const auto typed = Typed(golden);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->GetItemValue(L"klasse")->GetStringValue(), L"V_GlasProdukt");
  EXPECT_EQ(typed->GetItemValue(L"randaustausch_modus")->GetInt32Value(), 2);
  EXPECT_TRUE(typed->GetItemValue(L"folgeglas_inaktiv")->GetBoolValue());
  // Checked with ASSERT because the next line follows the pointer to the first rule; the same goes
  // for "massgrenzen" below.
  ASSERT_NE(typed->GetItemSequence(L"produktregeln"), nullptr);
  EXPECT_EQ(typed->GetItemSequence(L"produktregeln")->GetAt(0)->GetExchangeValue()->GetKidValue(), V_ID(41));
  const V_ExchangeItemClass* grenzen = typed->GetItemClass(L"massgrenzen");
  ASSERT_NE(grenzen, nullptr);
  EXPECT_EQ(grenzen->GetItemValue(L"max_breite")->GetDoubleValue(), 2500.0);
  EXPECT_EQ(grenzen->GetItemValue(L"seitenv1_nenner")->GetInt32Value(), 6);
  // One byte in braces is fine inside the macro. A second one would bring in a comma, and the
  // preprocessor splits macro arguments at commas that only braces enclose, so the whole
  // expression would then need parentheses.
  EXPECT_EQ(typed->GetItemValue(L"weitere")->GetBlobValue()->Bytes(), Bytes{0xAB});
}

// The component bases' layouts as platform/panecore/README.md gives them: tag, version, text map
// (count, then language and text, each a byte count and UTF-8), the kind's own values, further block.
TEST(FurtherDataForm, DocumentedComponentBaseLayoutsReadAsTheirValuesAndBack) {
  struct Case {
    const char* what;
    Bytes golden;
    const char* typed;
  };
  const Case cases[] = {
      {"bar position: clearance 1.0, cavity codes 4 and 7, a German text",
       {0x47, 0x4B, 0x42, 0x53, 0x02, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x64, 0x65, 0x0A, 0x00, 0x00,
        0x00, 0x4C, 0x61, 0x67, 0x65, 0x20, 0x4D, 0x69, 0x74, 0x74, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0,
        0x3F, 0x04, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
       R"({"weiteredaten": {"$version": 1, "klasse": "V_GlasSprossenParamBasis", "drucktexte": [{"drucktext": {"sprache": "de", "text": "Lage Mitte"}}], "freimass": 1.0, "szrcode2": 4, "szrcode3": 7, "weitere": {"$blob": ""}}})"},
      {"bar base: width 18.0, no texts, further bytes AB CD",
       {0x47, 0x4B, 0x42, 0x53, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x32, 0x40, 0x02,
        0x00, 0x00, 0x00, 0xAB, 0xCD},
       R"({"weiteredaten": {"$version": 1, "klasse": "V_GlasSprossenBasis", "drucktexte": [], "breite": 18.0, "weitere": {"$blob": "q80="}}})"},
      {"version 1, any kind: no texts, no further bytes",
       {0x47, 0x4B, 0x42, 0x53, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
       R"({"weiteredaten": {"$version": 1, "klasse": "V_GlasKomponentenBasis", "drucktexte": [], "weitere": {"$blob": ""}}})"},
  };
  // The bytes and the typed text of a case are both written by hand, and each direction starts
  // from its own fixed side. An error in the reader can't be hidden by a matching one in the
  // writer.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V_Error error;
    const auto typed = Typed(c.golden);
    ASSERT_NE(typed, nullptr);
    std::unique_ptr<V_ExchangeItemClass> expected(V_ExchangeText::ParseItemClass(c.typed, error));
    ASSERT_NE(expected, nullptr) << error.ToText().ToUtf8();
    EXPECT_TRUE(typed->Equals(*expected)) << V_ExchangeText::Write(*typed);
    // Written from the parsed text and not from the item just read, so this direction doesn't
    // depend on the result of the other.
    const V_ArchiveRef back = orvan_further::FromTypedForm(*expected, error);
    ASSERT_FALSE(back.IsNull()) << error.ToText().ToUtf8();
    EXPECT_EQ(back->Bytes(), c.golden);
  }
  // The library reads the typed forms' blobs as their values.
  V_Error error;
  // Uses the first case by position: the values 1.0, 4, 7 and "Lage Mitte" below belong to it. New
  // cases have to go after it.
  std::unique_ptr<V_ExchangeItemClass> item(V_ExchangeText::ParseItemClass(cases[0].typed, error));
  ASSERT_NE(item, nullptr);
  V_GlasSprossenParamBasis lage;
  // Must succeed before the getters are asked, since after a refusal they would say nothing about
  // the blob.
  ASSERT_TRUE(lage.SetDataFromArchive(orvan_further::FromTypedForm(*item, error)));
  EXPECT_EQ(lage.GetFreimass(), 1.0);
  EXPECT_EQ(lage.GetSZRCode2(), 4);
  EXPECT_EQ(lage.GetSZRCode3(), 7);
  V_LStringW text;
  EXPECT_TRUE(lage.GetTexte().Lookup(L"de", text));
  EXPECT_EQ(text, L"Lage Mitte");
}

// Each case is a typed form with one thing wrong and a part of the message it must give. Where the
// part holds a path, it shows that the refusal names the exact place, with list positions counted
// from 0.
TEST(FurtherDataForm, RefusedTypedFormsMakeNothing) {
  struct Case {
    const char* what;
    const char* json;
    const wchar_t* reason;
  };
  // The typed forms are raw strings, so a backslash reaches the parser as written:
  // GLAS_PRO\\GLAS_KBZ arrives with two, which JSON reads as one. In the ordinary strings of the
  // builders above, the C++ compiler does that step.
  const Case cases[] = {
      {"unknown class", R"({"weiteredaten": {"klasse": "V_GlasGlasX"}})", L"no class with a readable form"},
      {"no class", R"({"weiteredaten": {}})", L"no class with a readable form"},
      {"another item", R"({"archiv": {"klasse": "V_GlasGlas"}})", L"expected the item"},
      {"newer form", R"({"weiteredaten": {"$version": 2, "klasse": "V_GlasGlas"}})", L"version 2"},
      {"unknown key", R"({"weiteredaten": {"klasse": "V_GlasGlas", "transparenz": true}})",
       L"/weiteredaten/transparenz: not a key"},
      {"key named twice", R"({"weiteredaten": {"klasse": "V_GlasGlas", "ralfarbe": "a", "ralfarbe": "b"}})",
       L"named twice"},
      {"wrong type", R"({"weiteredaten": {"klasse": "V_GlasGlas", "transparent": 1}})",
       L"/weiteredaten/transparent: expected a Bool"},
      {"value for an item", R"({"weiteredaten": {"klasse": "V_GlasGlas", "anzeigefarbe": 5}})", L"expected an item"},
      {"colour part out of range", R"({"weiteredaten": {"klasse": "V_GlasGlas", "anzeigefarbe": {"rot": 256}}})",
       L"/weiteredaten/anzeigefarbe/rot: expected 0 to 255"},
      {"element of another name",
       R"({"weiteredaten": {"klasse": "V_GlasGlas", "dicken": [{"schicht": {"dicke": 4.0}}]}})",
       L"/weiteredaten/dicken[0]: expected an item \"dicke\""},
      {"unknown key in a layer",
       R"({"weiteredaten": {"klasse": "V_GlasGlas", "dicken": [{"dicke": {"verbund": [{"schicht": {"glas": 1}}]}}]}})",
       L"/weiteredaten/dicken[0]/dicke/verbund[0]/schicht/glas: not a key"},
      {"a language twice",
       R"({"weiteredaten": {"klasse": "V_GlasGasFuellung", "drucktexte": [{"drucktext": {"sprache": "de"}}, {"drucktext": {"sprache": "de"}}]}})",
       L"twice"},
      {"a rule that is no kid", R"({"weiteredaten": {"klasse": "V_GlasProdukt", "produktregeln": [{"kid": 41}]}})",
       L"expected a Kid"},
      {"a fifth side of a coating",
       R"({"weiteredaten": {"klasse": "V_GlasBeschichtung", "seiten": [{"seite": 4}, {"seite": 5}, {"seite": 0}, {"seite": 0}, {"seite": 4}]}})",
       L"/weiteredaten/seiten: more than 4 positions"},
      {"a side that is no number", R"({"weiteredaten": {"klasse": "V_GlasBeschichtung", "seiten": [{"seite": "4"}]}})",
       L"/weiteredaten/seiten[0]: expected an Int32"},
      {"a rule's content that is no item", R"({"weiteredaten": {"klasse": "V_GlasProduktRegel", "inhalt": 1}})",
       L"/weiteredaten/inhalt: expected an item"},
      {"an operator that does not go with its constant",
       R"({"weiteredaten": {"klasse": "V_GlasProduktRegel", "inhalt": {"validatoren": [{"validator": {"art": 1,
          "bedingung": {"und": [{"vergleich": {"pfad": "GLAS_PRO\\GLAS_KBZ", "operator": "<", "wert": "A"}}]}}}]}}})",
       L"/weiteredaten/inhalt: "},
      {"a layout section with an unknown key",
       R"({"weiteredaten": {"klasse": "V_GlasDruckTextaufbau", "inhalt": {"eingabetexte": [{"abschnitt": {"text": "x"}}]}}})",
       L"/weiteredaten/inhalt: "},
      {"a price that is a single price and a table",
       R"({"weiteredaten": {"klasse": "V_GlasPreisermittlungListe", "preisermittlungen": [{"preisermittlung": {"einzelpreis": {"preis": {"$currency": "1"}}, "preistabelle": {}}}]}})",
       L"/weiteredaten/preisermittlungen[0]/preisermittlung/preistabelle: a price is a single price or a table"},
      {"a table value that is no amount",
       R"({"weiteredaten": {"klasse": "V_GlasGroessenZuschlagListe", "groessenzuschlaege": [{"groessenzuschlag": {"zuschlag": {"preistabelle": {"werte": [{"preis": 1.5}]}}}}]}})",
       L"/weiteredaten/groessenzuschlaege[0]/groessenzuschlag/zuschlag/preistabelle/werte[0]: expected a Currency \"preis\""},
      {"entries beside an older block",
       R"({"weiteredaten": {"klasse": "V_GlasPreisermittlungListe", "preisermittlungen": [{"preisermittlung": {}}], "weitere": {"$blob": "AQ=="}}})",
       L"/weiteredaten/weitere: an older block and entries"},
      {"a thickness laminated and sandwich",
       R"({"weiteredaten": {"klasse": "V_GlasGlas", "dicken": [{"dicke": {"verbund": [], "sandwichartikel": []}}]}})",
       L"/weiteredaten/dicken[0]/dicke/sandwichartikel: a thickness is laminated or a sandwich"},
      {"a cavity code that is no Int32",
       R"({"weiteredaten": {"klasse": "V_GlasSprossenParamBasis", "freimass": 1.0, "szrcode2": 4.0}})",
       L"/weiteredaten/szrcode2: expected an Int32"},
      {"a width on a bar position", R"({"weiteredaten": {"klasse": "V_GlasSprossenParamBasis", "breite": 18.0}})",
       L"/weiteredaten/breite: not a key"},
      {"a clearance on a kind without values",
       R"({"weiteredaten": {"klasse": "V_GlasKomponentenBasis", "freimass": 1.0}})", L"/weiteredaten/freimass: not a key"},
      {"a bar base's print text that is no item",
       R"({"weiteredaten": {"klasse": "V_GlasSprossenBasis", "drucktexte": [{"text": {"sprache": "de"}}]}})",
       L"/weiteredaten/drucktexte[0]: expected an item \"drucktext\""},
      {"an unknown key of a ratio surcharge",
       R"({"weiteredaten": {"klasse": "V_GlasLieferantenEinstellungen", "verhaeltniszuschlaege": [{"verhaeltniszuschlag": {"flaeche": 1.0}}]}})",
       L"/weiteredaten/verhaeltniszuschlaege[0]/verhaeltniszuschlag/flaeche: not a key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V_Error error;
    // A marker value. It must still be there after the refusal, which shows that the output was
    // not cleared or partly written before the error was found.
    std::string blob = "untouched";
    EXPECT_FALSE(orvan_further::TypedTextToBlobText(c.json, blob, error));
    EXPECT_EQ(blob, "untouched");
    ASSERT_FALSE(error.IsEmpty());
    // Find answers -1 when the part does not occur, so this passes wherever in the message the
    // reason stands.
    EXPECT_NE(error.ToText().Find(c.reason), -1) << error.ToText().ToUtf8();
  }

  // A group tree deeper than an archive holds.
  std::string deep = R"({"weiteredaten": {"klasse": "V_GlasLieferantenEinstellungen", "produktgruppen": )";
  // With <= the loop runs kMaxDepth + 1 times, one level more than the limit; were the limit 2, it
  // would nest three groups. The closing loop must run just as often, or the text would be refused
  // as bad JSON and not for its depth.
  for (std::size_t i = 0; i <= V_GlasProduktgruppenTree::kMaxDepth; ++i) deep += R"({"gruppen": [{"gruppe": )";
  deep += "{}";
  for (std::size_t i = 0; i <= V_GlasProduktgruppenTree::kMaxDepth; ++i) deep += "}]}";
  // Closes the class item and the outer object, which were opened before the first loop.
  deep += "}}";
  V_Error error;
  std::string blob;
  EXPECT_FALSE(orvan_further::TypedTextToBlobText(deep, blob, error));
  EXPECT_NE(error.ToText().Find(L"deeper or larger"), -1) << error.ToText().ToUtf8();
}

// Blobs are refused at three stages: as text that is not a blob value, as bytes without a known
// class tag, and as an archive of a known class that can't be read to its end or has a version too
// new.
TEST(FurtherDataForm, RefusedBlobsMakeNothing) {
  const Bytes glas = BlobOf(FilledGlas());
  Bytes newer = glas;
  // Index 4 is the version, directly behind the four bytes of the tag. Versions count per class:
  // PricedGlas is version 3, so 4 is one too new for a glass, while supplier settings of version 4
  // do read. When glass gets a version 4, this number and the message checked below must go up.
  newer[4] = 4;
  struct Case {
    const char* what;
    std::string json;
    const wchar_t* reason;
  };
  const Case cases[] = {
      {"not a blob", R"({"$string": "R0dMUw=="})", L"expected {\"$blob\""},
      {"no archive tag of a class", R"({"$blob": "WFhYWAE="})", L"no archive of a class"},
      {"empty", R"({"$blob": ""})", L"no archive of a class"},
      {"truncated", "{\"$blob\": \"R0dMUwIAAAA=\"}", L"archive refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V_Error error;
    // The same marker as for the typed forms: a refused blob must leave the output text as it was.
    std::string typed = "untouched";
    EXPECT_FALSE(orvan_further::BlobTextToTypedText(c.json, typed, error));
    EXPECT_EQ(typed, "untouched");
    EXPECT_NE(error.ToText().Find(c.reason), -1) << error.ToText().ToUtf8();
  }
  V_Error error;
  // Calls ToTypedForm directly, as the changed blob exists as bytes and not as text.
  EXPECT_EQ(orvan_further::ToTypedForm(V_ArchiveRef(new V_Archive(newer)), error), nullptr);
  EXPECT_NE(error.ToText().Find(L"version 4"), -1) << error.ToText().ToUtf8();

  // A component base that none of the layouts reads: a newer version, a spacer base's edge-exchange
  // flag (one byte where a width takes eight), a position cut inside its codes.
  const Bytes lage = BlobOf(FilledSprossenParamBasis());
  // Shares its archive family with the three readable kinds but has no readable form itself. It
  // must be refused, not read as one of the others with shifted values.
  V_GlasAbstandshalterBasis abstandshalter;
  abstandshalter.SetRandAustauschErlaubt(true);
  Bytes newerBasis = lage;
  // The component bases shown here use versions 1 and 2, so 3 is the first unknown one. The byte
  // stands at the same place as in the glass blob.
  newerBasis[4] = 3;
  const std::pair<const char*, Bytes> bases[] = {
      {"version 3", newerBasis},
      {"a spacer base", BlobOf(abstandshalter)},
      {"a position cut short", Bytes(lage.begin(), lage.begin() + static_cast<std::ptrdiff_t>(lage.size() - 15))},
  };
  // All three must end in the same summary naming the readable kinds, so a further readable kind
  // changes the expected text.
  for (const auto& [what, blob] : bases) {
    SCOPED_TRACE(what);
    V_Error refused;
    EXPECT_EQ(orvan_further::ToTypedForm(V_ArchiveRef(new V_Archive(blob)), refused), nullptr);
    EXPECT_NE(refused.ToText().Find(L"reads as none of V_GlasKomponentenBasis, V_GlasSprossenBasis, "
                                    L"V_GlasSprossenParamBasis"),
              -1)
        << refused.ToText().ToUtf8();
    EXPECT_GE(refused.GetCount(), 2u) << "and the last layout's own reason";
  }
}

// The round trip would also pass if decoded prices were carried as plain bytes. This test looks
// inside the typed form and checks that they stand there as separate values.
TEST(FurtherDataForm, DecodedPriceBlocksReadAsTheirValues) {
  const auto spacer = Typed(BlobOf(PricedSpacer()));
  ASSERT_NE(spacer, nullptr);
  // This pointer and the ones taken from it below lead into the tree that spacer owns, so they are
  // valid only while spacer lives.
  const V_ExchangeItemSequence* dicken = spacer->GetItemSequence(L"szrdicken");
  ASSERT_NE(dicken, nullptr);
  const V_ExchangeItemClass* preise = dicken->GetAt(0)->GetExchangeItemClass()->GetItemClass(L"preise");
  ASSERT_NE(preise, nullptr);
  EXPECT_EQ(preise->GetItemValue(L"druckausgleich")->GetCurrencyValue(), V_Currency::FromUnits(125000));
  const V_ExchangeItemClass* farbe = preise->GetItemSequence(L"farbzuschlaege")->GetAt(0)->GetExchangeItemClass();
  EXPECT_EQ(farbe->GetItemValue(L"lieferzeit")->GetInt32Value(), 3);
  EXPECT_NE(farbe->GetItemClass(L"zuschlag"), nullptr);
  // The second width keeps its older block as bytes.
  EXPECT_NE(dicken->GetAt(1)->GetExchangeItemClass()->GetItemValue(L"preise"), nullptr);

  const auto seal = Typed(BlobOf(PricedSeal()));
  ASSERT_NE(seal, nullptr);
  const V_ExchangeItemClass* zuschlag = seal->GetItemSequence(L"zuschlaege")->GetAt(0)->GetExchangeItemClass();
  EXPECT_NE(zuschlag->GetItemClass(L"zuschlag"), nullptr);
  // An entry holds its surcharge either decoded as "zuschlag" or as bytes in "daten". The absence
  // of the second is part of the check.
  EXPECT_EQ(zuschlag->GetItem(L"daten"), nullptr);
  // A surcharge beside a block refuses.
  V_ExchangeItemClass both(*seal);
  // The cast is unchecked. It holds because the same entry was already read as an item class
  // through GetExchangeItemClass above.
  auto* entry = static_cast<V_ExchangeItemClass*>(both.GetItemSequence(L"zuschlaege")->GetAt(0));
  entry->AddValue(L"daten", X_Blob(V_ArchiveRef(new V_Archive(Bytes{1, 2}))));
  V_Error error;
  // The entry now has both "zuschlag" and "daten", and the writer has to refuse instead of
  // choosing one. With the surcharge alone the same seal is accepted, as its row in Blobs shows.
  EXPECT_TRUE(orvan_further::FromTypedForm(both, error).IsNull());
  EXPECT_FALSE(error.IsEmpty());
}
