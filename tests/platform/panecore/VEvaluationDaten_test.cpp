// The evaluation's input, output and rounding: the request read strictly, the output's export and
// archive, rounding half away from zero.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "PaneCoreTestSupport.h"
#include "fnd/XValues.h"
#include "panecore/VEvaluationInputDaten.h"
#include "panecore/VEvaluationOutputDaten.h"
#include "panecore/VStdRunderAufNkStellen.h"

namespace {

// Checks run in three groups: numbers rounded in place by V_StdRunderAufNkStellen, request trees
// read into V_EvaluationInputDaten, and outputs stored, exported and loaded again through
// V_EvaluationOutputDaten. FullRequest builds the valid request that one test reads back field by
// field and that the refusal table spoils in one place per case. FillOutput does the same service
// for the output tests, giving the archive and export checks known values to compare with. Refused
// input must leave the target object as it was, which the tests show by planting a marker value
// before the call. Cur turns text into the amounts used on both sides of the comparisons.
V_Currency Cur(const wchar_t* text) {
  V_Currency c;
  // EXPECT is needed here because the ASSERT macros return without a value and so cannot stand in
  // a function with a result. Text that does not parse marks the test as failed, but c is still
  // handed back and the test goes on.
  EXPECT_TRUE(c.FromString(text)) << V_LStringW(text).ToUtf8();
  return c;
}

// Negative amounts round by their magnitude, so -1.2350 at two places goes to -1.24 and not up to
// -1.23, while -1.2349 stays below the half and gives -1.23.
TEST(StdRunderAufNkStellen, CurrencyHalfAwayFromZero) {
  struct Case {
    const wchar_t* in;
    int decimals;
    const wchar_t* out;
  };
  // The table covers ties, near misses and the range of the digit count. 99.995 at two places
  // carries through to 100, 1.2345 at seven places stays as it is, and -1 places acts like 0: 2.5
  // becomes 3, where rounding to tens would give 0.
  const Case cases[] = {
      {L"1.2345", 2, L"1.23"},  {L"1.2350", 2, L"1.24"},  {L"-1.2350", 2, L"-1.24"}, {L"-1.2349", 2, L"-1.23"},
      {L"0.5", 0, L"1"},        {L"-0.5", 0, L"-1"},      {L"0.4999", 0, L"0"},      {L"99.995", 2, L"100"},
      {L"1.2345", 3, L"1.235"}, {L"1.2345", 4, L"1.2345"}, {L"1.2345", 7, L"1.2345"}, {L"2.5", -1, L"3"},
      {L"0", 2, L"0"},
  };
  for (const Case& c : cases) {
    V_Currency value = Cur(c.in);
    // Runde changes its argument, so the amount has to be a named variable that can be compared
    // afterwards.
    V_StdRunderAufNkStellen(c.decimals).Runde(value);
    // The expected text is parsed too, so amounts are compared and not spellings: L"100" matches a
    // result of 100.00.
    EXPECT_EQ(value, Cur(c.out)) << V_LStringW(c.in).ToUtf8() << " at " << c.decimals;
  }
}

// A double is judged by its short decimal form, not by its binary value. 1.005 is stored slightly
// below 1.005, so scaling by 100 and rounding would give 1.00; the test asks for 1.01. The same
// holds for 2.675, which must give 2.68.
TEST(StdRunderAufNkStellen, DoubleOnItsWrittenForm) {
  struct Case {
    double in;
    int decimals;
    double out;
  };
  // 0.125 is an exact binary tie and still goes up to 0.13, while 1.004999 stays below the half
  // and gives 1.0. Large values such as 1e20 and digit counts beyond the written digits, such as
  // 20, leave the number alone. Negative digit counts act like 0, so 0.75 at -3 gives 1.0.
  const Case cases[] = {
      {1.005, 2, 1.01},   {-1.005, 2, -1.01}, {2.675, 2, 2.68},  {1.004999, 2, 1.0},  {0.125, 2, 0.13},
      {123.456, 0, 123.0}, {9.995, 2, 10.0},  {0.0, 2, 0.0},     {1.2, 5, 1.2},       {0.30000000000000004, 2, 0.3},
      {1e20, 2, 1e20},    {0.5, 0, 1.0},      {-0.5, 0, -1.0},   {0.75, -3, 1.0},     {1.23456789, 20, 1.23456789},
  };
  for (const Case& c : cases) {
    double value = c.in;
    V_StdRunderAufNkStellen(c.decimals).Runde(value);
    // The comparison is exact on purpose: the result must be the same double as the literal, so a
    // leftover error in the last bit, as from multiplying and dividing by a power of ten, would
    // fail.
    EXPECT_EQ(value, c.out) << c.in << " at " << c.decimals;
  }
  // A NaN differs from itself, so the result needs isnan where the infinity below can be compared
  // with EXPECT_EQ. Both must pass through unchanged, since neither has decimal digits to round.
  double nan = std::numeric_limits<double>::quiet_NaN();
  V_StdRunderAufNkStellen(2).Runde(nan);
  EXPECT_TRUE(std::isnan(nan));
  double inf = std::numeric_limits<double>::infinity();
  V_StdRunderAufNkStellen(2).Runde(inf);
  EXPECT_EQ(inf, std::numeric_limits<double>::infinity());
}

// Appends an empty class item and answers it for further filling. The cast relies on AddItem
// answering the item it was given; callers keep using the pointer while the tree lives and do not
// delete it.
V_ExchangeItemClass* AddClass(V_ExchangeItemList& list, const wchar_t* name) {
  return static_cast<V_ExchangeItemClass*>(list.AddItem(new V_ExchangeItemClass(name)));
}
// Like AddClass, but for a sequence, whose children are reached by index and may share a name, as
// the two "breite" values of the request do.
V_ExchangeItemSequence* AddSequence(V_ExchangeItemList& list, const wchar_t* name) {
  return static_cast<V_ExchangeItemSequence*>(list.AddItem(new V_ExchangeItemSequence(name)));
}

// A request with every key of the documented layout.
std::unique_ptr<V_ExchangeItemClass> FullRequest() {
  auto r = std::make_unique<V_ExchangeItemClass>(L"service_data");
  // The ten texts all differ, so a reader that swaps two keys, such as "abstandshalter" and
  // "abstandshalterfarbe", fails in ReadsEveryKey.
  r->AddValue(L"lieferant", X_String(L"LI"));
  r->AddValue(L"produkt", X_String(L"PR"));
  r->AddValue(L"gasfuellung", X_String(L"GA"));
  r->AddValue(L"abstandshalter", X_String(L"AB"));
  r->AddValue(L"abstandshalterfarbe", X_String(L"ABF"));
  r->AddValue(L"sekundaerdichtung", X_String(L"SD"));
  r->AddValue(L"dichtungsart", X_String(L"DA"));
  r->AddValue(L"glasstufenverbund", X_String(L"GS"));
  r->AddValue(L"randeinfaerbung", X_String(L"RE"));
  r->AddValue(L"kantenbearbeitung", X_String(L"KB"));
  r->AddValue(L"mass1", X_Double(1200.0));
  r->AddValue(L"mass2", X_Double(800.5));
  r->AddValue(L"kantenmenge", X_Double(4.0));
  r->AddValue(L"energiemautmenge", X_Double(2.5));
  // Values of optional keys are chosen away from the defaults checked in
  // DefaultsOfTheOptionalKeys, for example 3 decimals against a default of 2. A key that is
  // skipped in reading therefore shows up as a mismatch.
  r->AddValue(L"materialart", X_Int32(3));
  r->AddValue(L"montageart", X_Int32(4));
  r->AddValue(L"fensterform", X_Int32(2));
  r->AddValue(L"fib", X_Bool(true));
  r->AddValue(L"bindata", X_Bool(true));
  r->AddValue(L"nachkommastellen", X_Int32(3));
  r->AddValue(L"glaspreiszuschlagart", X_Int32(2));
  // Amounts must be stored as X_Currency and rates as X_Double; the reader does not convert
  // between them, as the case "amount as a Double" shows.
  r->AddValue(L"glaspreiszuschlag", X_Currency(Cur(L"12.5")));
  r->AddValue(L"glaspreiszuschlagsatz", X_Double(7.5));
  r->AddValue(L"modellzuschlagsatz", X_Double(3.0));
  r->AddValue(L"modellnummer", X_Int32(80));
  r->AddValue(L"sprossenpreismodus", X_Int32(1));
  r->AddValue(L"sprossenzuschlagpreis", X_Currency(Cur(L"40")));
  r->AddValue(L"sprossenzuschlagsatz", X_Double(5.0));
  r->AddValue(L"sprossenmodellzuschlagsatz", X_Double(6.0));
  r->AddValue(L"druckausgleich", X_Bool(true));
  r->AddValue(L"stufenglas", X_Bool(true));
  auto* szr = AddSequence(*r, L"szrbreiten");
  // Two different widths show that the order of the sequence is kept: the input must hold 16 and
  // then 14.
  szr->AddValue(L"breite", X_Double(16.0));
  szr->AddValue(L"breite", X_Double(14.0));
  auto* scheiben = AddSequence(*r, L"scheiben");
  for (const wchar_t* glas : {L"G1", L"G2"}) {
    auto* s = AddClass(*scheiben, L"scheibe");
    s->AddValue(L"glas", X_String(glas));
    s->AddValue(L"dicke", X_Double(4.0));
  }
  // Only the second pane gets the flag. The first one lacks the key and must read as false, so
  // both the default and the assignment to the right pane are tested.
  scheiben->GetItemClassByIdx(1)->AddValue(L"ornament", X_Bool(true));
  auto* sprosse = AddClass(*AddSequence(*r, L"sprossen"), L"sprosse");
  sprosse->AddValue(L"sprosse", X_String(L"SP"));
  sprosse->AddValue(L"farbe", X_String(L"WEISS"));
  AddSequence(*sprosse, L"dicken")->AddValue(L"dicke", X_Double(18.0));
  auto* laengen = AddSequence(*sprosse, L"einzellaengen");
  laengen->AddValue(L"laenge", X_Double(995.0));
  // 1000.005 has more places than the request's three decimals would need to show rounding at two;
  // it must come back unchanged, as reading does not round.
  laengen->AddValue(L"laenge", X_Double(1000.005));
  const wchar_t* counts[] = {L"anzahl_felder",        L"anzahl_anschluss_gerade", L"anzahl_anschluss_schraeg",
                             L"anzahl_anschluss_rund", L"anzahl_kreuz_gerade",     L"anzahl_kreuz_ungerade",
                             L"anzahl_tverbinder_gerade", L"anzahl_tverbinder_ungerade"};
  // Count k holds k + 1, so each of the eight kinds has its own number. "anzahl_kreuz_gerade" at
  // index 4 holds 5, and a reader that maps the keys in another order fails.
  for (int k = 0; k < 8; ++k) sprosse->AddValue(counts[k], X_Int32(k + 1));
  auto* stufe = AddClass(*AddSequence(*r, L"stufen"), L"stufe");
  stufe->AddValue(L"stufenform", X_Int32(2));
  // The five quantities run from 1 to 5 so that a mix-up between the numbered pairs is visible.
  stufe->AddValue(L"stufenglasmenge1", X_Double(1.0));
  stufe->AddValue(L"stufenglasmenge2", X_Double(2.0));
  stufe->AddValue(L"randeinfaerbmenge1", X_Double(3.0));
  stufe->AddValue(L"randeinfaerbmenge2", X_Double(4.0));
  stufe->AddValue(L"kantenbearbmenge", X_Double(5.0));
  return r;
}

// Reads the full request and compares field by field with the values FullRequest put in. A new key
// needs an entry in both places to be covered.
TEST(EvaluationInputDaten, ReadsEveryKey) {
  const auto request = FullRequest();
  V_EvaluationInputDaten in;
  V_Error error;
  // ASSERT stops the test here, since after a refused request the field checks below would merely
  // repeat the one failure.
  ASSERT_TRUE(in.TakeExchangeItemData(*request, error));
  EXPECT_TRUE(error.IsEmpty());
  EXPECT_EQ(in.GetLieferantenKey(), V_LStringW(L"LI"));
  EXPECT_EQ(in.GetProduktKey(), V_LStringW(L"PR"));
  EXPECT_EQ(in.GetGasFuellungKey(), V_LStringW(L"GA"));
  EXPECT_EQ(in.GetAbstandshalterKey(), V_LStringW(L"AB"));
  EXPECT_EQ(in.GetAbstandshalterFarbeKey(), V_LStringW(L"ABF"));
  EXPECT_EQ(in.GetSekundaerDichtungKey(), V_LStringW(L"SD"));
  EXPECT_EQ(in.GetDichtungsartKey(), V_LStringW(L"DA"));
  EXPECT_EQ(in.GetGlasStufenVerbundKey(), V_LStringW(L"GS"));
  EXPECT_EQ(in.GetRandEinfaerbungKey(), V_LStringW(L"RE"));
  EXPECT_EQ(in.GetKantenBearbeitungKey(), V_LStringW(L"KB"));
  // Doubles are compared exactly because they are taken over as they stand, without arithmetic.
  EXPECT_EQ(in.Mass1, 1200.0);
  EXPECT_EQ(in.Mass2, 800.5);
  EXPECT_EQ(in.KantenMenge, 4.0);
  EXPECT_EQ(in.EnergieMautMenge, 2.5);
  EXPECT_EQ(in.MaterialArt, 3);
  EXPECT_EQ(in.MontageArt, 4);
  EXPECT_EQ(in.FensterForm, 2);
  EXPECT_TRUE(in.Fib);
  EXPECT_TRUE(in.BinaerAntwort);
  EXPECT_EQ(in.Nachkommastellen, 3);
  EXPECT_EQ(in.GlaspreisZuschlagArt, 2);
  EXPECT_EQ(in.GetGlaspreisZuschlag(), Cur(L"12.5"));
  EXPECT_EQ(in.GlaspreisZuschlagSatz, 7.5);
  EXPECT_EQ(in.ModellZuschlagSatz, 3.0);
  EXPECT_EQ(in.ModellNummer, 80);
  EXPECT_EQ(in.SprossenPreisModus, 1);
  EXPECT_EQ(in.GetSprossenZuschlagPreis(), Cur(L"40"));
  EXPECT_EQ(in.SprossenZuschlagSatz, 5.0);
  EXPECT_EQ(in.SprossenModellZuschlagSatz, 6.0);
  EXPECT_TRUE(in.Druckausgleich);
  EXPECT_TRUE(in.StufenGlas);
  EXPECT_EQ(in.SZRBreiten, (std::vector<double>{16.0, 14.0}));
  // The count is asserted before the elements are used, as the following lines dereference what
  // GetElementByIdx answers and an index past the end gives a null pointer.
  ASSERT_EQ(in.Scheiben.Anzahl(), 2);
  EXPECT_EQ(in.Scheiben.GetElementByIdx(0)->GetKey(), V_LStringW(L"G1"));
  EXPECT_FALSE(in.Scheiben.GetElementByIdx(0)->Ornament);
  EXPECT_TRUE(in.Scheiben.GetElementByIdx(1)->Ornament);
  EXPECT_EQ(in.Scheiben.GetElementByIdx(1)->Dicke, 4.0);
  EXPECT_EQ(in.Scheiben.GetElementByIdx(2), nullptr);
  ASSERT_EQ(in.Sprossen.Anzahl(), 1);
  const V_EvaluationSprosse& sp = *in.Sprossen.GetElementByIdx(0);
  EXPECT_EQ(sp.GetKey(), V_LStringW(L"SP"));
  EXPECT_EQ(sp.GetFarbKey(), V_LStringW(L"WEISS"));
  EXPECT_EQ(sp.Dicken, std::vector<double>{18.0});
  EXPECT_EQ(sp.GetEinzellaengen(), (std::vector<double>{995.0, 1000.005}));
  // The index in Anzahlen follows the order of the count keys in FullRequest, so kind 0 must hold
  // 1 and kind 7 must hold 8.
  for (int k = 0; k < kSprossenArten; ++k) EXPECT_EQ(sp.Anzahlen[k], k + 1);
  ASSERT_EQ(in.Stufen.Anzahl(), 1);
  const V_EvaluationStufe& st = *in.Stufen.GetElementByIdx(0);
  EXPECT_EQ(st.StufenForm, 2);
  EXPECT_EQ(st.StufenglasMenge1, 1.0);
  EXPECT_EQ(st.StufenglasMenge2, 2.0);
  EXPECT_EQ(st.RandeinfaerbMenge1, 3.0);
  EXPECT_EQ(st.RandeinfaerbMenge2, 4.0);
  EXPECT_EQ(st.KantenbearbMenge, 5.0);
}

// Supplier, product and the two dimensions are enough for a request to be accepted. Everything
// else may be left out and then takes the defaults listed here.
TEST(EvaluationInputDaten, DefaultsOfTheOptionalKeys) {
  V_ExchangeItemClass r(L"service_data");
  r.AddValue(L"lieferant", X_String(L"LI"));
  r.AddValue(L"produkt", X_String(L"PR"));
  r.AddValue(L"mass1", X_Double(1000.0));
  r.AddValue(L"mass2", X_Double(500.0));
  r.AddValue(L"gasfuellung", X_String());  // null counts as absent
  V_EvaluationInputDaten in;
  V_Error error;
  ASSERT_TRUE(in.TakeExchangeItemData(r, error));
  EXPECT_TRUE(in.GetGasFuellungKey().IsEmpty());
  // The defaults are not all zero: two decimals, and 1 for the material, mounting and window form
  // kinds. Requests that leave these keys out depend on them.
  EXPECT_EQ(in.Nachkommastellen, 2);
  EXPECT_EQ(in.MaterialArt, 1);
  EXPECT_EQ(in.MontageArt, 1);
  EXPECT_EQ(in.FensterForm, 1);
  EXPECT_EQ(in.GlaspreisZuschlagArt, 0);
  EXPECT_EQ(in.GetGlaspreisZuschlag(), V_Currency());
  EXPECT_FALSE(in.BinaerAntwort);
  EXPECT_TRUE(in.Scheiben.IsEmpty());
  EXPECT_TRUE(in.Sprossen.IsEmpty());
  EXPECT_TRUE(in.Stufen.IsEmpty());
  EXPECT_TRUE(in.SZRBreiten.empty());
}

// Each case takes the full request, spoils one spot and expects the exact message. The message
// names the path of the fault, with indexes counted from 0, so callers can find the element in
// their own request.
TEST(EvaluationInputDaten, MalformedRequestsAreRefusedWithTheKey) {
  struct Case {
    const char* what;
    // std::function is used instead of a plain function pointer because one of the lambdas
    // captures inf.
    std::function<void(V_ExchangeItemClass&)> spoil;
    const wchar_t* message;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"supplier missing", [](V_ExchangeItemClass& r) { r.RemoveItem(L"lieferant"); },
       L"TakeExchangeItemData: \"lieferant\" missing!"},
      {"product null",
       [](V_ExchangeItemClass& r) {
         // A null string under a required key counts as missing, the same rule that lets a null
         // optional key fall back to its default.
         r.RemoveItem(L"produkt");
         r.AddValue(L"produkt", X_String());
       },
       L"TakeExchangeItemData: \"produkt\" missing!"},
      {"dimension missing", [](V_ExchangeItemClass& r) { r.RemoveItem(L"mass2"); },
       L"TakeExchangeItemData: \"mass2\" missing!"},
      {"dimension an Int32",
       [](V_ExchangeItemClass& r) {
         // An Int32 is not widened to a Double, even though 1000 would fit without loss. The type
         // of the stored value must match the key.
         r.RemoveItem(L"mass1");
         r.AddValue(L"mass1", X_Int32(1000));
       },
       L"TakeExchangeItemData: \"mass1\" is not a Double!"},
      {"dimension not finite",
       [inf](V_ExchangeItemClass& r) {
         r.RemoveItem(L"mass1");
         r.AddValue(L"mass1", X_Double(inf));
       },
       L"TakeExchangeItemData: \"mass1\" is not a finite number!"},
      {"optional key mistyped",
       [](V_ExchangeItemClass& r) {
         // An optional key may be absent, but once present it must have its own type; the default
         // is not used to cover a mistyped value.
         r.RemoveItem(L"nachkommastellen");
         r.AddValue(L"nachkommastellen", X_Double(2.0));
       },
       L"TakeExchangeItemData: \"nachkommastellen\" is not an Int32!"},
      {"amount as a Double",
       [](V_ExchangeItemClass& r) {
         r.RemoveItem(L"glaspreiszuschlag");
         r.AddValue(L"glaspreiszuschlag", X_Double(12.5));
       },
       L"TakeExchangeItemData: \"glaspreiszuschlag\" is not a Currency!"},
      {"flag as a String",
       [](V_ExchangeItemClass& r) {
         r.RemoveItem(L"bindata");
         r.AddValue(L"bindata", X_String(L"true"));
       },
       L"TakeExchangeItemData: \"bindata\" is not a Bool!"},
      {"key as an item class",
       [](V_ExchangeItemClass& r) {
         // An item of the right name but of another shape is reported as a type error and not as
         // missing.
         r.RemoveItem(L"lieferant");
         r.AddItem(new V_ExchangeItemClass(L"lieferant"));
       },
       L"TakeExchangeItemData: \"lieferant\" is not a String!"},
      {"panes as a value",
       [](V_ExchangeItemClass& r) {
         r.RemoveItem(L"scheiben");
         r.AddValue(L"scheiben", X_Int32(2));
       },
       L"TakeExchangeItemData: \"scheiben\" is not a sequence!"},
      {"pane of another name",
       [](V_ExchangeItemClass& r) { AddClass(*r.GetItemSequence(L"scheiben"), L"glas"); },
       L"TakeExchangeItemData: \"scheiben[2]\" is not an item \"scheibe\"!"},
      {"pane without glass", [](V_ExchangeItemClass& r) {
         r.GetItemSequence(L"scheiben")->GetItemClassByIdx(1)->RemoveItem(L"glas");
       },
       L"TakeExchangeItemData: \"scheiben[1].glas\" missing!"},
      {"pane thickness not finite",
       [](V_ExchangeItemClass& r) {
         auto* s = r.GetItemSequence(L"scheiben")->GetItemClassByIdx(0);
         // The old value goes first, since AddValue alone would leave two children named "dicke"
         // in the pane.
         s->RemoveItem(L"dicke");
         s->AddValue(L"dicke", X_Double(std::nan("")));
       },
       L"TakeExchangeItemData: \"scheiben[0].dicke\" is not a finite number!"},
      {"too many panes",
       [](V_ExchangeItemClass& r) {
         // The request already has two panes, so 63 more make 65, one above the limit of 64. The
         // added panes have no "glas", yet the message is about the number: the limit must be
         // checked before a missing key of an added pane is reported.
         for (int i = 0; i < 63; ++i) AddClass(*r.GetItemSequence(L"scheiben"), L"scheibe");
       },
       L"TakeExchangeItemData: \"scheiben\" holds more than 64 elements!"},
      {"muntin without colour",
       [](V_ExchangeItemClass& r) { r.GetItemSequence(L"sprossen")->GetItemClassByIdx(0)->RemoveItem(L"farbe"); },
       L"TakeExchangeItemData: \"sprossen[0].farbe\" missing!"},
      {"muntin length of another type",
       [](V_ExchangeItemClass& r) {
         // Two lengths are already there, so the added one has index 2 in the message. Entries of
         // a value sequence must match in name and type, and one message covers both.
         r.GetItemSequence(L"sprossen")->GetItemClassByIdx(0)->GetItemSequence(L"einzellaengen")->AddValue(
             L"laenge", X_Int32(5));
       },
       L"TakeExchangeItemData: \"sprossen[0].einzellaengen[2]\" is not a Double \"laenge\"!"},
      {"muntin count mistyped",
       [](V_ExchangeItemClass& r) {
         auto* s = r.GetItemSequence(L"sprossen")->GetItemClassByIdx(0);
         s->RemoveItem(L"anzahl_kreuz_gerade");
         s->AddValue(L"anzahl_kreuz_gerade", X_Double(1.0));
       },
       L"TakeExchangeItemData: \"sprossen[0].anzahl_kreuz_gerade\" is not an Int32!"},
      {"step without form",
       [](V_ExchangeItemClass& r) { r.GetItemSequence(L"stufen")->GetItemClassByIdx(0)->RemoveItem(L"stufenform"); },
       L"TakeExchangeItemData: \"stufen[0].stufenform\" missing!"},
      {"cavity width of another name",
       [](V_ExchangeItemClass& r) { r.GetItemSequence(L"szrbreiten")->AddValue(L"dicke", X_Double(12.0)); },
       L"TakeExchangeItemData: \"szrbreiten[2]\" is not a Double \"breite\"!"},
      {"another version", [](V_ExchangeItemClass& r) { r.AddVersionEntry(2); },
       L"TakeExchangeItemData: version 2 of the request is not read!"},
  };
  for (const Case& c : cases) {
    // A fresh request for each case keeps the spoiled spots from adding up.
    auto request = FullRequest();
    c.spoil(*request);
    V_EvaluationInputDaten in;
    // 77 is a marker: the request carries 1200 or a spoiled value for "mass1", so any early write
    // to the input would replace it.
    in.Mass1 = 77.0;
    V_Error error;
    EXPECT_FALSE(in.TakeExchangeItemData(*request, error)) << c.what;
    // Exactly one entry means reading stops at the first fault. ASSERT is needed because the next
    // line takes front(), which must not be called on an empty list.
    ASSERT_EQ(error.GetCount(), 1u) << c.what;
    EXPECT_EQ(error.Entries().front().text, V_LStringW(c.message)) << c.what << ": " << error.Entries().front().text.ToUtf8();
    EXPECT_EQ(in.Mass1, 77.0) << c.what;  // the input stays as it was
    // The panes must be empty even when the fault lies in the muntins or steps, so elements read
    // before a failure may not be left behind.
    EXPECT_TRUE(in.Scheiben.IsEmpty()) << c.what;
  }
}

// The output's price chain, its names and exchange keys, in order.
TEST(EvaluationOutputDaten, PriceChainNamesAndKeys) {
  // The order matters as well as the names: an amount's place in this chain is its index in
  // kPreise and its place in the export.
  const wchar_t* const chain[] = {
      L"Grundpreis_Ermittlung",    L"Zuschlag_Produkt",         L"Zuschlag_Glas",
      L"Grundpreis_Glas_Basis",    L"Grundpreis_Glas",          L"Zuschlag_Fix",
      L"Zuschlag_DruckAusgleich",  L"Zuschlag_Absthalter",      L"Zuschlag_SekDichtung",
      L"Zuschlag_GasFuellung",     L"Zuschlag_StufenGlas",      L"Zuschlag_RandEinfaerb",
      L"Zuschlag_KantenBearb",     L"GlasPreis_Basis",          L"GlasPreis",
      L"Zuschlag_Modell",          L"Glaspreis_Brutto_Basis",   L"Zuschlag_Prozentual",
      L"Glaspreis_Brutto",         L"Grundpreis_Sprossen",      L"Zuschlag_Sprossen",
      L"SprossenPreis",            L"MaterialPreis_Brutto_Basis", L"GlasFlaechenZuschlagPreis",
      L"VerhaeltnisZuschlagPreis", L"MaterialPreis_Brutto",     L"MaterialPreis_Netto",
      L"MaterialRabatt",           L"Zuschlag_Maut",            L"Zuschlag_Energie",
      L"GesamtMaterialPreis"};
  // Equal lengths are asserted first, because the loop runs to kPreisAnzahl and would otherwise
  // read past the end of chain.
  ASSERT_EQ(std::size(chain), static_cast<std::size_t>(V_EvaluationOutputDaten::kPreisAnzahl));
  for (int i = 0; i < V_EvaluationOutputDaten::kPreisAnzahl; ++i) {
    EXPECT_EQ(V_LStringW(V_EvaluationOutputDaten::kPreise[i].name), V_LStringW(chain[i]));
    std::wstring key(chain[i]);
    // The exchange key is the name in lower case with nothing else changed: "Zuschlag_SekDichtung"
    // becomes "zuschlag_sekdichtung".
    for (wchar_t& ch : key) ch = static_cast<wchar_t>(std::towlower(ch));
    EXPECT_EQ(V_LStringW(V_EvaluationOutputDaten::kPreise[i].key), V_LStringW(key));
  }
  V_EvaluationOutputDaten out;
  // Set through the named setter and read through the index, which shows that both reach the same
  // amount. An amount not set stays at the default, and 99.1234 comes back without rounding.
  out.SetKalkZuschlag_Sprossen(Cur(L"3.5"));
  out.SetKalkGesamtMaterialPreis(Cur(L"99.1234"));
  EXPECT_EQ(out.GetKalk(V_EvaluationOutputDaten::kZuschlag_Sprossen), Cur(L"3.5"));
  EXPECT_EQ(out.GetKalkGesamtMaterialPreis(), Cur(L"99.1234"));
  EXPECT_EQ(out.GetKalkSprossenPreis(), V_Currency());
}

// Gives the output recognisable values and one article. The archive and export tests depend on
// these exact numbers and text lengths, so a change here moves their expected bytes.
void FillOutput(V_EvaluationOutputDaten& out) {
  for (int i = 0; i < V_EvaluationOutputDaten::kPreisAnzahl; ++i) {
    // The amounts are all different: index 0 gets 10001 - 7 = 9994 units, index 1 gets 19995 and
    // index 30 gets 310024. A swapped pair would therefore be noticed.
    out.SetKalk(static_cast<V_EvaluationOutputDaten::Preis>(i), V_Currency::FromUnits(10001 * (i + 1) - 7));
  }
  out.AbrechnungsMass1 = 1100.0;
  out.AbrechnungsMass2 = 900.0;
  out.AbrechnungsFlaeche = 0.99;
  out.Lieferzeit = 21;
  out.FlaechenZuschlagStufe = 4;
  out.FlaechenZuschlagSatz = 5.5;
  out.VerhaeltnisZuschlagStufe = 2;
  out.VerhaeltnisZuschlagSatz = 3.25;
  out.GlasRabattSatz = 10.0;
  out.SprossenRabattSatz = 28.0;
  auto a = std::make_unique<V_EvaluationArtikel>(L"ART1");
  a->SetBezeichnung(L"Folie");
  a->SetPreis(Cur(L"2.5"));
  a->SetArtikelPreis(Cur(L"7.8125"));
  a->Verschnittsatz = 5.0;
  a->Mengeneinheit = 3;
  a->Laenge1 = 1200.0;
  a->Laenge2 = 800.0;
  a->Aufteilen = true;
  a->Ausrichtung = 2;
  a->Anzahl = 3;
  a->Dicke = 0.76;
  a->Streifenbreite = 1250.0;
  a->Flaeche = 0.96;
  // The output takes over the article, and a is empty after the move.
  out.AddArtikel(std::move(a));
}

// Stores, loads and stores again. Comparing the two archives as a whole covers the archived fields
// without naming each one, and SetEmpty must then bring back the defaults and drop the article.
TEST(EvaluationOutputDaten, ArchiveRoundTripAndEmpty) {
  V_EvaluationOutputDaten out;
  FillOutput(out);
  V_Archive archive;
  out.StoreToArchive(archive);
  // GetArchiveSize is computed without writing, so it has to be kept in step with StoreToArchive
  // whenever a field is added.
  EXPECT_EQ(archive.Bufsize(), out.GetArchiveSize());
  // Header, 31 amounts, 3 + 4 + 2 numbers, the article count and one article of 4- and 5-byte texts.
  EXPECT_EQ(archive.Bufsize(), 5u + 31 * 8 + 3 * 8 + 4 + 4 + 8 + 4 + 8 + 2 * 8 + 4 + (86 + 4 + 5));
  // Four bytes of tag, the version 1, then the first amount as eight bytes with the low byte
  // first: 9994 is 0x270A and so appears as 0A 27.
  EXPECT_EQ(Bytes(archive.Bytes().begin(), archive.Bytes().begin() + 13),
            (Bytes{0x47, 0x45, 0x56, 0x4F, 0x01, 0x0A, 0x27, 0, 0, 0, 0, 0, 0}));
  V_EvaluationOutputDaten back;
  ASSERT_TRUE(back.LoadFromArchive(archive));
  V_Archive again;
  back.StoreToArchive(again);
  EXPECT_EQ(again, archive);
  EXPECT_EQ(back.GetKalkGesamtMaterialPreis(), out.GetKalkGesamtMaterialPreis());
  ASSERT_EQ(back.GetArtikelAnzahl(), 1);
  EXPECT_EQ(back.GetArtikel(0)->GetArtikelPreis(), Cur(L"7.8125"));
  back.SetEmpty();
  for (int i = 0; i < V_EvaluationOutputDaten::kPreisAnzahl; ++i) {
    EXPECT_EQ(back.GetKalk(static_cast<V_EvaluationOutputDaten::Preis>(i)), V_Currency());
  }
  EXPECT_EQ(back.GetArtikelAnzahl(), 0);
  EXPECT_EQ(back.Lieferzeit, 0);
  EXPECT_EQ(back.AbrechnungsFlaeche, 0.0);
}

// Loading is all or nothing: a damaged archive is answered with false, and the target keeps the
// values it had before the call.
TEST(EvaluationOutputDaten, HostileArchivesAreRefusedAndChangeNothing) {
  V_EvaluationOutputDaten out;
  FillOutput(out);
  V_Archive archive;
  out.StoreToArchive(archive);
  const Bytes good = archive.Bytes();
  std::vector<Bytes> bad;
  // One prefix for each length from 0 to one byte short of the whole, which gives 420 archives cut
  // at every possible place. The empty one is refused here as well.
  for (std::size_t n = 0; n < good.size(); ++n) bad.emplace_back(good.begin(), good.begin() + static_cast<long>(n));
  // A single byte after the last field must be refused too, so a load has to use up the archive
  // exactly.
  Bytes longer = good;
  longer.push_back(0);
  bad.push_back(longer);
  Bytes version = good;
  version[4] = 2;
  bad.push_back(version);
  Bytes tag = good;
  tag[0] = 'X';
  bad.push_back(tag);
  Bytes count = good;  // the article count claims more articles than the bytes hold
  // Counted from the end: the article takes 86 + 4 + 5 = 95 bytes and its count the four before
  // it, so the count starts at 420 - 95 - 4 = 321. Setting its two low bytes turns the count 1
  // into 65535.
  const std::size_t countAt = good.size() - (86 + 4 + 5) - 4;
  count[countAt] = 0xFF;
  count[countAt + 1] = 0xFF;
  bad.push_back(count);
  for (const Bytes& b : bad) {
    V_EvaluationOutputDaten target;
    // 5 differs from both the stored 21 and the default 0, so it reveals a partial load as well as
    // an object that was emptied.
    target.Lieferzeit = 5;
    EXPECT_FALSE(target.LoadFromArchive(V_Archive(b))) << b.size();
    EXPECT_EQ(target.Lieferzeit, 5);
    EXPECT_EQ(target.GetArtikelAnzahl(), 0);
  }
}

TEST(EvaluationOutputDaten, ExportWritesEveryValue) {
  V_EvaluationOutputDaten out;
  FillOutput(out);
  V_ExchangeItemClass item(L"service_data");
  ASSERT_TRUE(out.ToExchangeItem(&item, nullptr));
  // Without a target item the export answers false instead of writing.
  EXPECT_FALSE(out.ToExchangeItem(nullptr, nullptr));
  // The expected names are collected in order: 31 price keys from kPreise, ten further values and
  // the article list. Comparing the whole vector also catches an extra child or a changed order.
  std::vector<V_LStringW> expected;
  for (const auto& p : V_EvaluationOutputDaten::kPreise) expected.emplace_back(p.key);
  for (const wchar_t* k : {L"abrechnungsmass1", L"abrechnungsmass2", L"abrechnungsflaeche", L"lieferzeit",
                           L"flaechenzuschlagstufe", L"flaechenzuschlagsatz", L"verhaeltniszuschlagstufe",
                           L"verhaeltniszuschlagsatz", L"glasrabattsatz", L"sprossenrabattsatz", L"artikelliste"}) {
    expected.emplace_back(k);
  }
  EXPECT_EQ(ChildNames(item), expected);
  // Fetched through the typed getters, since readers of the export expect an amount, an Int32 and
  // a Double under these keys.
  EXPECT_EQ(item.GetItemValue(L"zuschlag_sprossen")->GetCurrencyValue(), out.GetKalkZuschlag_Sprossen());
  EXPECT_EQ(item.GetItemValue(L"lieferzeit")->GetInt32Value(), 21);
  EXPECT_EQ(item.GetItemValue(L"sprossenrabattsatz")->GetDoubleValue(), 28.0);
  const V_ExchangeItemClass* a = item.GetItemSequence(L"artikelliste")->GetItemClassByIdx(0);
  ASSERT_NE(a, nullptr);
  // "keinpreis" is among the names although FillOutput does not set it, so a value is exported
  // even when it holds its default.
  EXPECT_EQ(ChildNames(*a), Names({L"kurzbezeichnung", L"bezeichnung", L"ekpreis", L"artikelpreis", L"verschnittsatz",
                                   L"mengeneinheit", L"keinpreis", L"laenge1", L"laenge2", L"aufteilen",
                                   L"ausrichtung", L"anzahl", L"dicke", L"streifenbreite", L"flaeche"}));
  EXPECT_EQ(a->GetItemValue(L"artikelpreis")->GetCurrencyValue(), Cur(L"7.8125"));
}

}  // namespace
