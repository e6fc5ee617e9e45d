// Size limits: the limit test alone and together (side ratio by the short-side threshold, equal
// sides, limits of 0.0 compared like any other), the chain of follow-up products (accepted at once or
// further on, through a variant's template, loops, a missing follow-up, the reserved "no follow-up"
// kid) with the messages that become error entries and those that stay notes, the thicker-glass
// search and the pane-structure verdict over build types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProduktCheckTestSupport.h"

namespace {

using namespace controller_test;

// The limit test needs no stored data: a product that has no follow-up product by choice, whose
// failures therefore become the log's error entries.
class LimitTest : public ::testing::Test {
 protected:
  // The supply singletons outlive a single test, so they are released before and after it; neither
  // leftovers of an earlier test nor those of this one can then influence a result.
  void SetUp() override { supply_test::ReleaseSupplySingletons(); }
  void TearDown() override { supply_test::ReleaseSupplySingletons(); }
};

// One product with its limits and the requested size. An empty failure list means that the product
// accepts the size.
struct LimitCase {
  const char* what;
  V_GlasMassgrenzen grenzen;
  double breite;
  double hoehe;
  // code and parameters (value, limit) of each failure, in order
  std::vector<std::pair<int, std::vector<std::wstring>>> failures;
};

// The last digit of the code selects the key: 10 gives index 0, the smallest width, and 16 gives
// index 6, the ratio by the short side. The array has seven entries, so only codes ending in 0 to
// 6 may be passed.
const wchar_t* ProduktKey(int code) {
  static const wchar_t* keys[] = {L"GLAS_ERR_MINKONSTMASS_BREITE",       L"GLAS_ERR_MAXKONSTMASS_BREITE",
                                  L"GLAS_ERR_MINKONSTMASS_HOEHE",        L"GLAS_ERR_MAXKONSTMASS_HOEHE",
                                  L"GLAS_ERR_MAXKONSTMASS_FLAECHE",      L"GLAS_ERR_MAXKONSTMASS_SEITENV",
                                  L"GLAS_ERR_MAXKONSTMASS_SEITENV_KANTE"};
  return keys[code % 10];
}
// Same order as the product keys, with codes from 20 on: 25 gives index 5, the first side ratio.
// If one list is reordered, the codes no longer match their texts.
const wchar_t* GlasKey(int code) {
  static const wchar_t* keys[] = {L"GLAS_ERR_MINKONSTMASS_GLAS_BREITE",       L"GLAS_ERR_MAXKONSTMASS_GLAS_BREITE",
                                  L"GLAS_ERR_MINKONSTMASS_GLAS_HOEHE",        L"GLAS_ERR_MAXKONSTMASS_GLAS_HOEHE",
                                  L"GLAS_ERR_MAXKONSTMASS_GLAS_FLAECHE",      L"GLAS_ERR_MAXKONSTMASS_GLAS_SEITENV",
                                  L"GLAS_ERR_MAXKONSTMASS_GLAS_SEITENV_KANTE"};
  return keys[code % 10];
}

TEST_F(LimitTest, EachLimitAloneAndTogetherWithTheSideRatioChosenByTheShortSide) {
  // With these values 3000 x 800 would break each of the five limits, for example a smallest width
  // of 5000 and a largest of 1. Passing can therefore only come from the inactive flag.
  V_GlasMassgrenzen inaktiv = Grenzen(1.0, 5000.0, 1.0, 5000.0, 1.0);
  inaktiv.SetAktiv(false);
  // The arguments are the largest area in square metres, smallest and largest width, smallest and
  // largest height, then ratio 1, the threshold and ratio 2. The tested ratio is short side by
  // long side: 800/3000 is about 0.27, below 1/3 and 1/2 but above 1/6. A short side below the
  // threshold selects ratio 2 with code 16, otherwise ratio 1 applies with code 15.
  const LimitCase cases[] = {
      {"smallest width", Grenzen(10.0, 500.0, 5000.0, 10.0, 5000.0), 400.0, 1000.0, {{10, {L"400.00", L"500.00"}}}},
      {"largest width", Grenzen(10.0, 10.0, 2500.0, 10.0, 5000.0), 3000.0, 1000.0, {{11, {L"3000.00", L"2500.00"}}}},
      {"smallest height", Grenzen(10.0, 10.0, 5000.0, 900.0, 5000.0), 1000.0, 800.0, {{12, {L"800.00", L"900.00"}}}},
      {"largest height", Grenzen(10.0, 10.0, 5000.0, 10.0, 1500.0), 1000.0, 1600.5, {{13, {L"1600.50", L"1500.00"}}}},
      {"largest area", Grenzen(3.5, 10.0, 5000.0, 10.0, 5000.0), 2000.0, 2000.0, {{14, {L"4.00", L"3.50"}}}},
      {"width at its limits passes", Grenzen(10.0, 1000.0, 1000.0, 10.0, 5000.0), 1000.0, 1200.0, {}},
      {"short side 800 below the threshold 1000: ratio 2 (1/3) fails",
       Grenzen(10.0, 10.0, 5000.0, 10.0, 5000.0, 1, 6, 1000.0, 1, 3),
       3000.0,
       800.0,
       {{16, {L"800.00/3000.00", L"1/3"}}}},
      {"threshold 500: ratio 1 (1/6) passes",
       Grenzen(10.0, 10.0, 5000.0, 10.0, 5000.0, 1, 6, 500.0, 1, 3),
       3000.0,
       800.0,
       {}},
      {"threshold 500: ratio 1 (1/2) fails",
       Grenzen(10.0, 10.0, 5000.0, 10.0, 5000.0, 1, 2, 500.0, 1, 10),
       3000.0,
       800.0,
       {{15, {L"800.00/3000.00", L"1/2"}}}},
      {"short side at the threshold: ratio 1",
       Grenzen(10.0, 10.0, 5000.0, 10.0, 5000.0, 1, 2, 800.0, 1, 10),
       800.0,
       3000.0,
       {{15, {L"800.00/3000.00", L"1/2"}}}},
      {"threshold just above the short side: ratio 2",
       Grenzen(10.0, 10.0, 5000.0, 10.0, 5000.0, 1, 10, 800.01, 1, 2),
       3000.0,
       800.0,
       {{16, {L"800.00/3000.00", L"1/2"}}}},
      {"equal sides: the ratio is 1", Grenzen(10.0, 10.0, 5000.0, 10.0, 5000.0, 1, 1, 0.0, 0, 0), 1000.0, 1000.0, {}},
      {"equal sides against 2/1",
       Grenzen(10.0, 10.0, 5000.0, 10.0, 5000.0, 2, 1, 0.0, 0, 0),
       1000.0,
       1000.0,
       {{15, {L"1000.00/1000.00", L"2/1"}}}},
      {"a ratio without denominator is not tested",
       Grenzen(10.0, 10.0, 5000.0, 10.0, 5000.0, 9, 0, 5000.0, 9, 0),
       3000.0,
       100.0,
       {}},
      {"limits of 0.0 are compared: every maximum fails",
       Grenzen(0.0, 0.0, 0.0, 0.0, 0.0),
       1000.0,
       800.0,
       {{11, {L"1000.00", L"0.00"}}, {13, {L"800.00", L"0.00"}}, {14, {L"0.80", L"0.00"}}}},
      {"an inactive record tests nothing", inaktiv, 3000.0, 800.0, {}},
      {"all together, in the order of the tests",
       Grenzen(2.0, 3500.0, 2500.0, 900.0, 700.0, 1, 6, 1000.0, 1, 3),
       3000.0,
       800.0,
       {{10, {L"3000.00", L"3500.00"}},
        {11, {L"3000.00", L"2500.00"}},
        {12, {L"800.00", L"900.00"}},
        {13, {L"800.00", L"700.00"}},
        {14, {L"2.40", L"2.00"}},
        {16, {L"800.00/3000.00", L"1/3"}}}},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasProduktVorlage p = Produkt(L"P «1»", 2, {});
    p.GetMassgrenzen() = c.grenzen;
    // With the reserved kid the chain ends at this product, and its failures go to the log as
    // error entries without a further entry about a follow-up that could not be found.
    p.SetIDFolgeProdukt(V_GlasProdukt::GetKidKeinFolgeProdukt());
    // No workspace is needed, because the limits are in the product itself and no other product
    // has to be loaded.
    V_GlasProduktDataControler controller(nullptr);
    // The size belongs to the request, so the product is set first and width and height are then
    // written to the request the controller holds.
    controller.SetRequestProdukt(&p, nullptr);
    controller.GetRequestProdukt()->SetBreite(c.breite);
    controller.GetRequestProdukt()->SetHoehe(c.hoehe);
    V_ErrorLog log, folgeLog;
    const V_GlasProdukt* answer = controller.CheckArbeitsProduktMassgrenzen(true, log, folgeLog);
    std::vector<std::wstring> errors, notes;
    // Each failure is expected twice with the same text: in the log as an error with its code, and
    // in the follow-up log as a plain note. The product name is the last parameter, after value
    // and limit.
    for (const auto& [code, params] : c.failures) {
      std::vector<std::wstring> all = params;
      all.push_back(L"P «1»");
      const std::wstring text = T(ProduktKey(code), all);
      errors.push_back(ErrorEntry(code, text));
      notes.push_back(NoteEntry(text));
    }
    // An accepted product leaves both logs empty, so the closing "not found" entry below is
    // expected only when something failed.
    if (c.failures.empty()) {
      EXPECT_NE(answer, nullptr);
      EXPECT_TRUE(log.IsEmpty());
      EXPECT_TRUE(folgeLog.IsEmpty());
      continue;
    }
    EXPECT_EQ(answer, nullptr);
    const std::wstring notFound = TextEntry(T(L"GLAS_ERR_FOLGEPRODUKT_NOT_FOUND"));
    // The closing entry comes once after the failures, however many there are, and is the same in
    // both logs.
    errors.push_back(notFound);
    notes.push_back(notFound);
    EXPECT_EQ(Entries(log), errors);
    EXPECT_EQ(Entries(folgeLog), notes);
    // The flag tells that another product was taken; a product that fails without a follow-up
    // leaves it unset.
    EXPECT_FALSE(controller.GetRequestProdukt()->IsFolgeProdukt());
  }
}

TEST_F(LimitTest, APaneNamesGlassAndThicknessAndHasItsOwnCodes) {
  V_GlasProduktVorlage p = Produkt(L"P", 2, {});
  V_GlasProduktDataControler controller(nullptr);
  controller.SetRequestProdukt(&p, nullptr);
  controller.GetRequestProdukt()->SetBreite(3000.0);
  controller.GetRequestProdukt()->SetHoehe(800.0);
  V_GlasVerbundGlas glas;
  // The name contains "%1", which looks like a placeholder. It must reach the text as it is and
  // not be replaced by another parameter.
  glas.SetKurzBez(L"Float \"%1\"");
  // The list has a single entry, so there is no thicker one to try; the failures are those of this
  // entry and the candidate count stays 0.
  auto* eintrag = glas.GetDickeListe().AddTail(new V_GlasDicke(6.0));
  // The short side of 800 is above the threshold of 500, so ratio 1 applies: 800/3000 is below 1/2
  // and gives code 25. The stricter-looking order of the other limits makes each of them fail as
  // well.
  eintrag->GetMassgrenzen() = Grenzen(2.0, 3500.0, 2500.0, 900.0, 700.0, 1, 2, 500.0, 1, 3);
  V_ErrorLog log, folgeLog;
  double dicke = 0.0;
  int kandidaten = 0;
  EXPECT_FALSE(controller.CheckGlasMassgrenzen(&p, dicke, eintrag, &glas, kandidaten, log, folgeLog));
  // The thickness of the tested entry is handed back even though it failed its limits.
  EXPECT_EQ(dicke, 6.0);
  EXPECT_EQ(kandidaten, 0);
  const std::vector<std::pair<int, std::vector<std::wstring>>> failures = {
      {20, {L"3000.00", L"3500.00"}}, {21, {L"3000.00", L"2500.00"}}, {22, {L"800.00", L"900.00"}},
      {23, {L"800.00", L"700.00"}},   {24, {L"2.40", L"2.00"}},       {25, {L"800.00/3000.00", L"1/2"}}};
  std::vector<std::wstring> errors, notes;
  for (const auto& [code, params] : failures) {
    std::vector<std::wstring> all = params;
    // A pane's text has two parameters more than value and limit: first the name of the glass,
    // then the thickness with two decimals.
    all.push_back(L"Float \"%1\"");
    all.push_back(L"6.00");
    const std::wstring text = T(GlasKey(code), all);
    errors.push_back(ErrorEntry(code, text));
    notes.push_back(NoteEntry(text));
  }
  const std::wstring notFound = TextEntry(T(L"GLAS_ERR_FOLGEGLAS_NOT_FOUND"));
  errors.push_back(notFound);
  notes.push_back(notFound);
  EXPECT_EQ(Entries(log), errors);
  EXPECT_EQ(Entries(folgeLog), notes);
  // The texts carry the parameters literally.
  EXPECT_NE(Entries(log)[0].find(L"Float \"%1\""), std::wstring::npos);
}

class FolgeProdukte : public ProduktCheckServices {};
BO_ON_BOTH_BACKENDS(FolgeProdukte);

TEST_P(FolgeProdukte, TheChainEndsAtTheFirstProductThatAcceptsOrAtOneAlreadyVisited) {
  // Kids made first, so that products may name each other in any order.
  const V_ID a = V_KidFactory::GetNewKid(), b = V_KidFactory::GetNewKid(), c = V_KidFactory::GetNewKid(),
             d = V_KidFactory::GetNewKid(), e = V_KidFactory::GetNewKid(), f = V_KidFactory::GetNewKid(),
             g = V_KidFactory::GetNewKid(), h = V_KidFactory::GetNewKid(), t = V_KidFactory::GetNewKid(),
             v = V_KidFactory::GetNewKid(), w = V_KidFactory::GetNewKid(), t2 = V_KidFactory::GetNewKid(),
             ok = V_KidFactory::GetNewKid(), z = V_KidFactory::GetNewKid();
  // Stores a double glazing without panes under a kid made beforehand. Without that, a loop such
  // as E, F, G and back to E could not be written, as each product needs the kid of the next.
  const auto store = [&](const V_ID& kid, const wchar_t* name, const V_GlasMassgrenzen& grenzen, const V_ID& folge) {
    V_GlasProduktVorlage p = Produkt(name, 2, {}, grenzen);
    p.SetIDFolgeProdukt(folge);
    StoreProdukt(p, kid);
  };
  store(ok, L"OK", Weit(), V_ID());
  store(a, L"A", Eng(), ok);  // accepted at once by its follow-up
  store(b, L"B", Eng(), c);   // B -> C -> OK
  store(c, L"C", Eng(), ok);
  store(d, L"D", Eng(), d);  // a loop of one
  store(e, L"E", Eng(), f);  // E -> F -> G -> E
  store(f, L"F", Eng(), g);
  store(g, L"G", Eng(), e);
  store(h, L"H", Eng(), V_ID(987654321));                          // names no product
  store(z, L"Z", Eng(), V_GlasProdukt::GetKidKeinFolgeProdukt());  // none by choice
  store(t, L"T", Eng(), ok);                                       // a template with a follow-up
  store(t2, L"T2", Eng(), V_ID());                                 // a template without
  // The variant has narrow limits of its own, so it fails itself and the search for a follow-up
  // starts. It names none directly; the only way on is through its template.
  V_GlasProduktVariante var = [] {
    V_GlasProduktVariante p;
    p.SetKurzBez(L"V");
    p.SetAktiv(true);
    p.SetProduktAufbauArt(AT_ProduktAufbauArt_Zweifach);
    p.GetMassgrenzen() = Eng();
    return p;
  }();
  var.SetIDProduktVorlage(t);
  StoreProdukt(var, v);
  // A copy that differs in name and template only, so a different outcome can only come from the
  // template's follow-up.
  V_GlasProduktVariante var2 = var;
  var2.SetKurzBez(L"W");
  var2.SetIDProduktVorlage(t2);
  StoreProdukt(var2, w);

  const std::wstring breite = L"3000.00", grenze = L"50.00";
  // At 3000 x 1000 a product with the narrow limits is expected to fail at its largest width of 50
  // alone, so each failing product adds exactly one text.
  const auto fail = [&](const wchar_t* name) { return T(L"GLAS_ERR_MAXKONSTMASS_BREITE", {breite, grenze, name}); };
  const std::wstring notFound = TextEntry(T(L"GLAS_ERR_FOLGEPRODUKT_NOT_FOUND"));
  const std::wstring deadlock = TextEntry(T(L"GLAS_ERR_FOLGEPRODUKT_DEADLOCK"));
  // "arbeit" is checked even where no product accepts, because the working product may have moved
  // along the chain by then.
  struct Case {
    const char* what;
    V_ID start;
    const wchar_t* answer;  // null: none accepts
    const wchar_t* arbeit;  // the working product afterwards (take-over)
    bool folge;
    std::vector<std::wstring> log;
    std::vector<std::wstring> folgeLog;
  };
  // For E the search visits F and G and stops when G leads back to E. The log then has the loop
  // message, the error of G and the closing entry, while the notes list E, F and G. G stays as the
  // working product and the follow-up flag is set although none accepted. H gets "not found"
  // twice: once for the kid that names nothing and once as the closing entry. T never appears in
  // the notes: the variant uses its template's follow-up without testing the template.
  const Case cases[] = {
      {"accepted at once", ok, L"OK", L"OK", false, {}, {}},
      {"its follow-up accepts", a, L"OK", L"OK", true, {}, {NoteEntry(fail(L"A"))}},
      {"accepted further on", b, L"OK", L"OK", true, {}, {NoteEntry(fail(L"B")), NoteEntry(fail(L"C"))}},
      {"a loop of one",
       d,
       nullptr,
       L"D",
       false,
       {deadlock, ErrorEntry(11, fail(L"D")), notFound},
       {NoteEntry(fail(L"D")), notFound}},
      {"a loop of three: the errors are the last product's",
       e,
       nullptr,
       L"G",
       true,
       {deadlock, ErrorEntry(11, fail(L"G")), notFound},
       {NoteEntry(fail(L"E")), NoteEntry(fail(L"F")), NoteEntry(fail(L"G")), notFound}},
      {"a follow-up that names nothing",
       h,
       nullptr,
       L"H",
       false,
       {notFound, ErrorEntry(11, fail(L"H")), notFound},
       {NoteEntry(fail(L"H")), notFound}},
      {"the reserved kid: no follow-up",
       z,
       nullptr,
       L"Z",
       false,
       {ErrorEntry(11, fail(L"Z")), notFound},
       {NoteEntry(fail(L"Z")), notFound}},
      {"a variant through its template's follow-up", v, L"OK", L"OK", true, {}, {NoteEntry(fail(L"V"))}},
      {"a variant whose template has none",
       w,
       nullptr,
       L"W",
       false,
       {ErrorEntry(11, fail(L"W")), notFound},
       {NoteEntry(fail(L"W")), notFound}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The request is made anew for each run, with a size that the narrow limits refuse and the
    // wide ones accept.
    V_GlasRequestProdukt* r = Anfrage(k.start, 3000.0, 1000.0);
    V_ErrorLog log, folgeLog;
    const V_GlasProdukt* answer = controller->CheckArbeitsProduktMassgrenzen(true, log, folgeLog);
    if (k.answer == nullptr) {
      EXPECT_EQ(answer, nullptr);
    } else {
      // A fatal check, because the next lines read from the answer.
      ASSERT_NE(answer, nullptr);
      EXPECT_EQ(std::wstring(answer->GetKurzBez().view()), k.answer);
      EXPECT_EQ(answer, Arbeit());  // taken over: the working product itself
    }
    EXPECT_EQ(std::wstring(Arbeit()->GetKurzBez().view()), k.arbeit);
    EXPECT_EQ(r->IsFolgeProdukt(), k.folge);
    EXPECT_EQ(Entries(log), k.log);
    EXPECT_EQ(Entries(folgeLog), k.folgeLog);
    // Without take-over the working product stays, the follow-up flag is set all the same.
    Anfrage(k.start, 3000.0, 1000.0);
    V_ErrorLog log2, folgeLog2;
    const V_GlasProdukt* tested = controller->CheckArbeitsProduktMassgrenzen(false, log2, folgeLog2);
    EXPECT_EQ(tested == nullptr, k.answer == nullptr);
    // Only the kid shows that nothing was taken over: verdict, follow-up flag and log must be the
    // same as in the run with take-over.
    EXPECT_EQ(Arbeit()->GetKid(), k.start);
    EXPECT_EQ(controller->GetRequestProdukt()->IsFolgeProdukt(), k.folge);
    EXPECT_EQ(Entries(log2), k.log);
  }
}

class DickereGlaeser : public ProduktCheckServices {};
BO_ON_BOTH_BACKENDS(DickereGlaeser);

TEST_P(DickereGlaeser, TheNextThickerEntryInListOrderUntilOneFits) {
  // Glasses whose thicknesses fail except where marked; lists in and out of order.
  const V_ID g4568 = StoreGlas(L"G1", {{4.0, Eng()}, {5.0, Eng()}, {6.0, Eng()}, {8.0, Eng()}});
  const V_ID g4568ok = StoreGlas(L"G2", {{4.0, Eng()}, {5.0, Eng()}, {6.0, Weit()}, {8.0, Weit()}});
  // Starting at 4, the walk meets 8, then 6, then 5, each thinner than the candidate before, which
  // makes three candidates, and 5 fails. From 5 it meets 8 and 6, and 6 fails. From 6 only 8 is
  // left, and it fits. That gives 3 + 2 + 1 = 6 candidates.
  const V_ID g4865 = StoreGlas(L"G3", {{4.0, Eng()}, {8.0, Weit()}, {6.0, Eng()}, {5.0, Eng()}});
  const V_ID gFrei = StoreGlas(L"G4", {{4.0, V_GlasMassgrenzen()}, {6.0, Eng()}});
  // The entry of 6.0005 is thicker, so it counts as a candidate and its limits accept, but the
  // step is too small to count as a change. The expected thickness stays 6.0 with one candidate.
  const V_ID gNah = StoreGlas(L"G5", {{6.0, Eng()}, {6.0005, Weit()}, {6.01, Weit()}});
  const V_ID gNah2 = StoreGlas(L"G6", {{6.0, Eng()}, {6.01, Weit()}});
  // "kandidaten" counts the candidates met during the whole search, not the thicknesses tested,
  // which is why it can exceed the length of the list.
  struct Case {
    const char* what;
    V_ID glas;
    double dicke;
    bool aus;  // follow-up glasses switched off
    bool ok;
    double danach;  // with take-over
    bool geaendert;
    int kandidaten;
    std::vector<std::wstring> log;
  };
  const std::wstring notFound = TextEntry(T(L"GLAS_ERR_FOLGEGLAS_NOT_FOUND"));
  // Code 21 is the largest width of a glass; the thickness in the text names the entry that
  // failed.
  const auto fail = [&](const wchar_t* glas, const wchar_t* dicke) {
    return ErrorEntry(21, T(L"GLAS_ERR_MAXKONSTMASS_GLAS_BREITE", {L"3000.00", L"50.00", glas, dicke}));
  };
  // When the whole list fails, the log holds only the error of the last entry tried, 8.00, and the
  // closing entry. With take-over the pane still ends at 8.0 and counts as changed, although the
  // result is false. With follow-up glasses switched off, the search does not start: the thickness
  // stays at 4.0 and one text names product, glass and thickness.
  const Case cases[] = {
      {"4, 5, 6, 8: all fail, 8 is the last one tried",
       g4568,
       4.0,
       false,
       false,
       8.0,
       true,
       3,
       {fail(L"G1", L"8.00"), notFound}},
      {"4, 5, 6, 8: 6 fits", g4568ok, 4.0, false, true, 6.0, true, 2, {}},
      {"4, 8, 6, 5: a later entry replaces the candidate when thinner", g4865, 4.0, false, true, 8.0, true, 6, {}},
      {"an inactive record accepts", gFrei, 4.0, false, true, 4.0, false, 0, {}},
      {"follow-up glasses switched off",
       g4568ok,
       4.0,
       true,
       false,
       4.0,
       false,
       0,
       {TextEntry(T(L"GLAS_ERR_FOLGEGLAS_INAKTIV", {L"P", L"G2", L"4.00"}))}},
      {"0.0005 mm thicker is no change at 6 mm", gNah, 6.0, false, true, 6.0, false, 1, {}},
      {"0.01 mm thicker is", gNah2, 6.0, false, true, 6.01, true, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasProduktVorlage p = Produkt(L"P", 1, {Pane{c.glas, c.dicke}}, Weit());
    // The switch belongs to the product and must be set before it is stored, because the
    // controller works on the product requested by its kid.
    p.SetFolgeGlasInaktiv(c.aus);
    const V_ID kid = StoreProdukt(p);
    // Both modes must agree in result, change flag, candidate count and log; only the thickness
    // left in the pane differs. The new request in each pass keeps the first from influencing the
    // second.
    for (bool uebernahme : {false, true}) {
      V_GlasRequestProdukt* r = Anfrage(kid, 3000.0, 1000.0);
      V_ErrorLog log, folgeLog;
      bool geaendert = false;
      int kandidaten = 0;
      EXPECT_EQ(controller->CheckScheibeMassgrenzen(Arbeit(), Arbeit()->GetScheibe(1), uebernahme, geaendert,
                                                    kandidaten, log, folgeLog),
                c.ok);
      EXPECT_EQ(geaendert, c.geaendert);
      // The request is marked as a follow-up as soon as a thicker glass was chosen, even when it
      // is not written to the pane.
      EXPECT_EQ(r->IsFolgeProdukt(), c.geaendert);
      EXPECT_EQ(kandidaten, c.kandidaten);
      EXPECT_EQ(Arbeit()->GetScheibe(1)->GetDicke(), uebernahme ? c.danach : c.dicke);
      EXPECT_EQ(Entries(log), c.log);
    }
  }
  // A pane whose glass is not found, or whose thickness its glass lacks: false without a message.
  for (const Pane& pane : {Pane{V_ID(), 4.0}, Pane{V_ID(424242), 4.0}, Pane{g4568, 7.0}}) {
    V_GlasProduktVorlage q = Produkt(L"Q", 1, {pane});
    const V_ID kid = StoreProdukt(q);
    Anfrage(kid, 3000.0, 1000.0);
    V_ErrorLog log, folgeLog;
    bool geaendert = false;
    int kandidaten = 0;
    EXPECT_FALSE(controller->CheckScheibeMassgrenzen(Arbeit(), Arbeit()->GetScheibe(1), true, geaendert, kandidaten,
                                                     log, folgeLog));
    EXPECT_TRUE(log.IsEmpty());
    EXPECT_TRUE(folgeLog.IsEmpty());
  }
}

// The verdict is less strict than the test of a single pane: a pane for which a thicker glass was
// tried can pass even if that one failed too.
TEST_P(DickereGlaeser, ThePaneStructureVerdictOverBuildTypes) {
  const V_ID passt = StoreGlas(L"OK", {{4.0, Weit()}});
  const V_ID nie = StoreGlas(L"NIE", {{4.0, Eng()}});                          // no thicker entry
  const V_ID versucht = StoreGlas(L"VERSUCHT", {{4.0, Eng()}, {5.0, Eng()}});  // one thicker, failing too
  // The list of panes may be longer than the build type counts; the extra ones are there to show
  // that they are left out.
  struct Case {
    const char* what;
    int art;
    std::vector<Pane> panes;
    bool verdict;
  };
  // VERSUCHT passes alone because its search met one candidate, while NIE has none and fails. In a
  // double glazing the last pane's candidates count: VERSUCHT before OK gives false, as pane 2
  // passes without a search, and NIE before VERSUCHT gives true.
  const Case cases[] = {
      {"single glazing that passes", 1, {Pane{passt}}, true},
      {"single glazing without thicker entry", 1, {Pane{nie}}, false},
      {"single glazing that tried a thicker one passes", 1, {Pane{versucht}}, true},
      {"double: pane 1 fails all, pane 2 passes without candidates", 2, {Pane{versucht}, Pane{passt}}, false},
      {"double: the last pane tried a thicker one", 2, {Pane{nie}, Pane{versucht}}, true},
      {"triple: pane 3 beyond a passing pair fails", 3, {Pane{passt}, Pane{passt}, Pane{nie}}, false},
      {"double: pane 3 is not tested", 2, {Pane{passt}, Pane{passt}, Pane{nie}}, true},
      {"quadruple all passing", 4, {Pane{passt}, Pane{passt}, Pane{passt}, Pane{passt}}, true},
      {"quadruple with pane 4 failing", 4, {Pane{passt}, Pane{passt}, Pane{passt}, Pane{nie}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The product's own limits are wide, so a refusal can only come from the panes.
    V_GlasProduktVorlage p = Produkt(L"P", c.art, c.panes, Weit());
    const V_ID kid = StoreProdukt(p);
    Anfrage(kid, 3000.0, 1000.0);
    V_ErrorLog log, folgeLog;
    bool geaendert = false;
    EXPECT_EQ(controller->CheckScheibenaufbauMassgrenzen(false, geaendert, Arbeit(), log, folgeLog), c.verdict);
    // The construction check: the product passes, so the pane verdict is its answer.
    Anfrage(kid, 3000.0, 1000.0);
    V_ErrorLog log2, folgeLog2;
    EXPECT_EQ(controller->CheckKonstruktionsMass(log2, folgeLog2), c.verdict);
    // The construction check only asks, so even for VERSUCHT, where 5.0 was tried, the pane keeps
    // its 4.0.
    EXPECT_EQ(Arbeit()->GetScheibe(1)->GetDicke(), 4.0);  // nothing taken over
  }
  // A product that no follow-up accepts fails the construction check before its panes.
  V_GlasProduktVorlage eng = Produkt(L"E", 1, {Pane{passt}}, Eng());
  Anfrage(StoreProdukt(eng), 3000.0, 1000.0);
  V_ErrorLog log, folgeLog;
  EXPECT_FALSE(controller->CheckKonstruktionsMass(log, folgeLog));
}

}  // namespace
