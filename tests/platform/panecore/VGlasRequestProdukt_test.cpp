// The product request and its service product: deep copies of the products, the request's own
// records, the decided values (construction call, special permission), the follow-up bits, and the
// exchange form "requestprodukt" read back whole or not at all.
#include "panecore/VGlasRequestProdukt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "PaneCoreTestSupport.h"
#include "panecore/VGlasServiceProdukt.h"

namespace {

// Takes a product request through copying, reading its derived values, and writing to and reading
// from its exchange form. Product() makes a stored or working product whose ids derive from
// glasBase, and Fill() sets the request on top of it, varied by a seed, so the source of a value
// found later can be told from its number. Exported() writes the exchange item, and Fields()
// flattens a request into a list for comparison. The malformed cases spoil one point of a valid
// item each and expect the request to stay as it was. The remaining tests look at single rules of
// the request and its service product.
std::unique_ptr<V_GlasProdukt> Product(std::int64_t kid, int aufbau, std::int64_t glasBase) {
  auto p = std::make_unique<V_GlasProduktVorlage>();
  p->SetKid(V_ID(kid));
  p->SetIDLieferant(V_ID(7));
  // The short name carries the kid, so product 2 is "P2"; the copy test recognises the untouched
  // product by it.
  p->SetKurzBez(V_LStringW(L"P") + V_ID(kid).ToString());
  p->SetLangBez(L"Produkt");
  p->SetAktiv(true);
  // The cast does not check the number. The tests use 2 and 3 and expect them back as Zweifach and
  // Dreifach.
  p->SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(aufbau));
  p->SetIDAbstandshalter(V_ID(glasBase + 50));
  p->SetIDSekundaerDichtung(V_ID(glasBase + 51));
  p->SetIDStufenVerbund(V_ID(glasBase + 52));
  p->SetIDRandeinfaerbung(V_ID(glasBase + 53));
  p->SetIDKantenbearbeitung(V_ID(glasBase + 54));
  p->SetSortKennung(L"SK");
  p->SetIDGrundPreisErmittlung(V_ID(glasBase + 60));
  // With glasBase 100 the panes get the glasses 101 to 104 and the thicknesses 5.0 to 8.0, and
  // only pane 2 is turned.
  for (int i = 1; i <= 4; ++i) *p->GetScheibe(i) = V_GlasProduktScheibe(V_ID(glasBase + i), 4.0 + i, i == 2);
  // Likewise the gas fillings 111 to 113 with 13.0 to 15.0, so the ids of panes and cavities do
  // not meet.
  for (int i = 1; i <= 3; ++i) *p->GetSZR(i) = V_GlasProduktSZR(V_ID(glasBase + 10 + i), 12.0 + i);
  p->GetTechnischeWerte().SetDBTech_UG_Wert(X_Double(1.1));
  p->GetTechnischeWerte().SetDBWiderstandsKlasse(X_Int32(3));
  p->GetEigenschaften().SetDBWaermeschutz(true);
  // Set to false, not left out, so that the exchange form has to carry a false as well as a true.
  p->GetEigenschaften().SetDBSchallschutz(false);
  p->GetDruckTexte().SetAt(L"de", L"Isolierglas \"2-fach\"");
  p->GetDruckTexte().SetAt(L"en", L"Insulating glass");
  // Two rules are needed: a malformed case further down spoils the second one and leaves the first
  // valid.
  p->GetProduktRegeln().Add(V_ID(glasBase + 70));
  p->GetProduktRegeln().Add(V_ID(glasBase + 71));
  p->SetFolgeGlasInaktiv(true);
  p->SetRandAustauschModus(2);
  V_GlasMassgrenzen& m = p->GetMassgrenzen();
  m.SetAktiv(true);
  m.SetMaxFlaeche(6.0);
  m.SetMinBreite(300.0);
  m.SetMinHoehe(250.0);
  // Depends on glasBase, 2600 for 100 and 2700 for 200, so the limits of the stored and the
  // working product cannot be confused.
  m.SetMaxBreite(2500.0 + glasBase);
  m.SetMaxHoehe(3000.0);
  m.SetSeitenVerhaeltnis1(1, 6);
  m.SetKantenLaenge(500.0);
  m.SetSeitenVerhaeltnis2(1, 8);
  return p;
}

// Every value of the request set to something other than its default.
void Fill(V_GlasRequestProdukt& q, int seed) {
  q.SetAufrufModus(seed % 2 ? L"3" : L"1");
  // The flag contradicts the call mode: seed 1 gives mode "3" with false, seed 2 gives mode "1"
  // with true. If the flag got lost on the way, the mode would decide and give the opposite
  // answer.
  q.SetKonstruktion(X_Bool(seed % 2 == 0));
  q.SetPermittedBy(L"chef");
  q.SetPermittedAt(L"2026-12-30");
  q.SetDrucktextSprache1(L"de");
  q.SetDrucktextSprache2(L"en");
  q.SetBreite(1200.0 + seed);
  q.SetHoehe(800.0);
  // Set independently of width and height: seed 1 gives 1.5, while 1201 by 800 comes to 0.9608.
  // The stored area and the geometric one therefore stay distinguishable.
  q.SetFlaeche(0.5 + seed);
  q.SetGewicht(31.5);
  q.SetForm(210);
  q.SetMaterialArt(4);
  q.SetGedreht(true);
  q.SetErfassungsText(true);
  q.SetAuswertung(true);
  q.SetSingle2D(true);
  q.SetMultiFp(true);
  q.SetRandverbundChanged(true);
  q.SetScheibenaufbauChanged(true);
  q.SetTechWerteOutOfDate(true);
  q.SetHasStufenglas(true);
  q.SetStufenglasChanged(true);
  q.SetMultiRandverbundGelesen(true);
  q.SetFolgeProdukt(true);
  q.SetDruckVarFlag(true);
  q.SetGlasStufenForm(7);
  // Seed 1 gives 261 and seed 2 gives 262 on a new request. The setter adds to the bits already
  // there, so a second Fill with another seed would mix the two.
  q.SetFolgeProduktChangedState(256 | 4 | seed);
  // Runs over the component numbers and not over a list of names, so a component added to the
  // enumeration within the count is filled and compared without a change here.
  for (int k = 0; k < V_GlasKomponentenWahl::kAnzahlKomponenten; ++k) {
    const auto komponente = static_cast<V_GlasKomponentenWahl::Komponente>(k);
    q.SetKid(komponente, V_ID(900 + k + seed));
    q.SetKey(komponente, V_LStringW(L"K") + V_ID(k).ToString());
    // The service product's kids start at 800 and the request's at 900, so a value taken from the
    // wrong one of the two is seen. Setting them also changes the ids in the working product where
    // that has such a field, so a later check finds 801 there for the spacer.
    q.GetServiceProdukt()->SetKid(komponente, V_ID(800 + k + seed));
    q.GetServiceProdukt()->SetKey(komponente, V_LStringW(L"S") + V_ID(k).ToString());
  }
  q.SetDruckausgleich(true);
  q.GetServiceProdukt()->SetDruckausgleich(true);
  // Turned panes are the odd ones here, the reverse of the one turned pane in Product(), so
  // records left over from the product do not pass for these.
  for (int i = 1; i <= 4; ++i) *q.GetScheibe(i) = V_GlasProduktScheibe(V_ID(700 + i + seed), 6.0 + i, i % 2 == 1);
  for (int i = 1; i <= 3; ++i) *q.GetSZR(i) = V_GlasProduktSZR(V_ID(600 + i + seed), 14.0 + i);
  q.GetTechnischeWerte().SetDBTech_G_Wert(X_Double(0.6));
  // Lands in the technical values, next to the one set in the line above, and travels with them.
  q.SetPsiWert(X_Double(0.04));
  q.GetEigenschaften().SetDBStufenglasZulassung(true);
  // A reference into the request: the setters below change the request's own record, not a copy.
  V_GlasMultiRandverbund& m = q.GetMultiRandverbund();
  m.SetVorhanden(true);
  m.SetKidAbstandshalter(V_ID(501 + seed));
  m.SetKeyAbstandshalter(L"AH");
  m.SetKidAbstandshalterFarbe(V_ID(502));
  m.SetKeyAbstandshalterFarbe(L"SW");
  m.SetKidSekundaerDichtung(V_ID(503));
  m.SetKeySekundaerDichtung(L"PU");
  m.SetKidDichtungsAusfuehrung(V_ID(504));
  m.SetKeyDichtungsAusfuehrung(L"D1");
  m.SetDruckausgleich(true);
  m.SetAbstandshalterMultiple(true);
  m.SetDichtungsAusfuehrungMultiple(true);
  m.SetDruckausgleichMultiple(true);
}

// The name given to the item is the one FromExchangeItem gets to see. A failed export is noted by
// EXPECT and the item is returned all the same, so the comparison in the calling test still runs.
std::unique_ptr<V_ExchangeItemClass> Exported(const V_GlasRequestProdukt& q) {
  auto item = std::make_unique<V_ExchangeItemClass>(L"requestprodukt");
  EXPECT_TRUE(q.ToExchangeItem(item.get(), nullptr));
  return item;
}

// Each value the request answers, by name, as text.
std::vector<std::pair<std::string, std::wstring>> Fields(const V_GlasRequestProdukt& q) {
  // Pairs in a fixed order, as several entries share a name; a difference is found by its position
  // together with the name.
  std::vector<std::pair<std::string, std::wstring>> out;
  // Copies the text out of the string, because many callers pass a temporary such as ToString()
  // whose view would not outlive the call.
  const auto add = [&](const char* name, const V_LStringW& v) { out.emplace_back(name, std::wstring(v.view())); };
  // Whole numbers and flags pass through double too. to_wstring writes six decimals, so a
  // difference smaller than that does not show.
  const auto num = [&](const char* name, double v) { out.emplace_back(name, std::to_wstring(v)); };
  add("modus", q.GetAufrufModus());
  add("konstruktion", q.GetKonstruktion().ToString());
  add("by", q.GetPermittedBy());
  add("at", q.GetPermittedAt());
  add("lang1", q.GetDrucktextSprache1());
  add("lang2", q.GetDrucktextSprache2());
  num("breite", q.GetBreite());
  num("hoehe", q.GetHoehe());
  num("geom", q.GetGeomFlaeche());
  num("flaeche", q.GetFlaeche());
  num("gewicht", q.GetGewicht());
  num("form", q.GetForm());
  num("matart", q.GetMaterialArt());
  const bool flags[] = {q.IsGedreht(),          q.IsErfassungsText(),       q.IsAuswertung(),
                        q.IsSingle2D(),         q.IsMultiFp(),              q.IsRandverbundChanged(),
                        q.IsScheibenaufbauChanged(), q.IsTechWerteOutOfDate(), q.HasStufenglas(),
                        q.IsStufenglasChanged(), q.IsMultiRandverbundGelesen(), q.IsFolgeProdukt(),
                        q.IsDruckVarFlag()};
  // The flags all carry the same name; their place in the array above tells which one differs.
  for (bool f : flags) num("flag", f);
  num("stufenform", q.GetGlasStufenForm());
  num("folge", q.GetFolgeProduktChangedState());
  for (int k = 0; k < V_GlasKomponentenWahl::kAnzahlKomponenten; ++k) {
    const auto komponente = static_cast<V_GlasKomponentenWahl::Komponente>(k);
    add("kid", q.GetKid(komponente).ToString());
    add("key", q.GetKey(komponente));
    add("service kid", q.GetServiceProdukt()->GetKid(komponente).ToString());
    add("service key", q.GetServiceProdukt()->GetKey(komponente));
  }
  num("druck", q.IsDruckausgleich());
  num("service druck", q.GetServiceProdukt()->IsDruckausgleich());
  for (int i = 1; i <= 4; ++i) {
    add("scheibe", q.GetScheibe(i)->GetIDGlas().ToString());
    num("dicke", q.GetScheibe(i)->GetDicke());
    num("gedreht", q.GetScheibe(i)->IsGedreht());
  }
  for (int i = 1; i <= 3; ++i) {
    add("gas", q.GetSZR(i)->GetIDGasFuellung().ToString());
    num("szr", q.GetSZR(i)->GetDicke());
  }
  // Only says whether the record still equals an empty one, 1 or 0. The values themselves have to
  // be compared with Equals, as the round-trip test does. The multi-part edge record below is
  // treated the same way.
  num("tech", q.GetTechnischeWerte().Equals(V_GlasTechnischeWerte()));
  add("psi", q.GetPsiWert().ToString());
  num("multi", q.GetMultiRandverbund().Equals(V_GlasMultiRandverbund()));
  const V_GlasProdukt* a = q.GetServiceProdukt()->GetArbeitsProdukt();
  // A request without a working product is a valid state and gets a word of its own, so it cannot
  // be taken for one whose kid is not set.
  add("arbeitsprodukt", a != nullptr ? a->GetKid().ToString() : V_LStringW(L"none"));
  return out;
}

TEST(RequestProdukt, AFullRequestGoesThroughItsExchangeFormAndBackFieldByField) {
  auto stored = Product(1, 4, 100);
  auto working = Product(2, 3, 200);
  // Stored and working product differ in kid, build type and ids, so the test can tell which of
  // them was carried over.
  V_GlasRequestProdukt source(stored.get(), working.get());
  Fill(source, 1);
  std::unique_ptr<V_ExchangeItemClass> item = Exported(source);
  EXPECT_EQ(item->GetVersion(), 1);

  // Read into a request made from the stored product alone, as the services by identifiers do.
  V_GlasRequestProdukt target(stored.get(), nullptr);
  // ASSERT, as the comparisons below mean nothing after a refused read.
  ASSERT_TRUE(target.FromExchangeItem(item.get(), nullptr));
  EXPECT_EQ(Fields(target), Fields(source));
  // Needed besides Fields, which reduces the technical values to equal or unequal to an empty
  // record and does not list the properties.
  EXPECT_TRUE(target.GetTechnischeWerte().Equals(source.GetTechnischeWerte()));
  EXPECT_TRUE(target.GetEigenschaften().Equals(source.GetEigenschaften()));
  EXPECT_TRUE(target.GetMultiRandverbund().Equals(source.GetMultiRandverbund()));
  EXPECT_TRUE(target.EqualsKomponenten(source));
  // The working product came along, with the service product's kids written into it.
  const V_GlasProdukt* arbeit = target.GetServiceProdukt()->GetArbeitsProdukt();
  ASSERT_NE(arbeit, nullptr);
  EXPECT_EQ(arbeit->GetProduktAufbauArt(), AT_ProduktAufbauArt_Dreifach);
  // Fill gave the service product the spacer kid 800 + 0 + 1. It replaced the 250 the working
  // product was made with, and this replaced id is what must arrive.
  EXPECT_EQ(arbeit->GetIDAbstandshalter(), V_ID(801));
  // Pane 4 of the working product, 200 + 4. The request's own pane 4 has the glass 705, so the two
  // sets of panes are kept apart.
  EXPECT_EQ(arbeit->GetScheibe(4)->GetIDGlas(), V_ID(204));
  EXPECT_EQ(arbeit->GetSZR(3)->GetDicke(), 15.0);
  // The cast works only if the reader made an object of the same class again; the id 200 + 60
  // belongs to that class and not to the base.
  EXPECT_EQ(dynamic_cast<const V_GlasProduktVorlage*>(arbeit)->GetIDGrundPreisErmittlung(), V_ID(260));
  // The values the working product keeps in its archive came along too.
  EXPECT_EQ(arbeit->GetDruckTexte(), working->GetDruckTexte());
  EXPECT_EQ(arbeit->GetProduktRegeln(), working->GetProduktRegeln());
  EXPECT_TRUE(arbeit->IsFolgeGlasInaktiv());
  EXPECT_EQ(arbeit->GetRandAustauschModus(), 2);
  EXPECT_TRUE(arbeit->GetMassgrenzen().Equals(working->GetMassgrenzen()));
  // The stored product stays the target's own.
  EXPECT_EQ(target.GetServiceProdukt()->GetProdukt()->GetKid(), V_ID(1));
  // Writing the target again must give the same item, which would also uncover a value that is
  // read but dropped when written.
  EXPECT_TRUE(Exported(target)->Equals(*item));
}

TEST(RequestProdukt, ForeignKeysInTheItemAreTolerated) {
  auto stored = Product(1, 2, 100);
  V_GlasRequestProdukt source(stored.get(), nullptr);
  Fill(source, 2);
  std::unique_ptr<V_ExchangeItemClass> item = Exported(source);
  // The two extra keys must neither cause a refusal nor change a field, since the comparison below
  // covers the whole list.
  item->AddValue(L"rqp_setrandvbvorgabe", X_Int32(2));
  item->AddValue(L"something_else", X_String(L"x"));
  V_GlasRequestProdukt target(stored.get(), nullptr);
  EXPECT_TRUE(target.FromExchangeItem(item.get(), nullptr));
  EXPECT_EQ(Fields(target), Fields(source));
}

// Removes before adding, so the item never holds two entries under the key. The new entry may be
// of another type or shape than the old one. It comes from a plain new and is not deleted here
// after it has been added.
void Replace(V_ExchangeItemClass& item, const wchar_t* key, V_ExchangeItem* by) {
  item.RemoveItem(key);
  item.AddItem(by);
}
// The key must name a nested class item, as the result is dereferenced without a check. For a
// value or a sequence it is the wrong helper.
V_ExchangeItemClass& Sub(V_ExchangeItemClass& item, const wchar_t* key) { return *item.GetItemClass(key); }
// Leads to the working product inside the service product, so it fits only items exported from a
// request that has one.
V_ExchangeItemClass& Arbeit(V_ExchangeItemClass& item) {
  return Sub(Sub(item, L"rqp_serviceprodukt"), L"arbeitsprodukt");
}
// Builds a sequence that is sound except for its length or the name of its members. The same
// fields serve panes and cavities: each member carries both ids, and the key that does not belong
// to it is merely a foreign one, which is tolerated.
void AddScheiben(V_ExchangeItemClass& item, const wchar_t* key, const wchar_t* name, int count) {
  auto* seq = new V_ExchangeItemSequence(key);
  for (int i = 0; i < count; ++i) {
    auto* s = new V_ExchangeItemClass(name);
    s->AddValue(L"id_glas", X_Id());
    s->AddValue(L"id_gasfuellung", X_Id());
    s->AddValue(L"dicke", X_Double(4.0));
    s->AddValue(L"gedreht", X_Bool(false));
    seq->AddItem(s);
  }
  Replace(item, key, seq);
}

// One way to damage an item: a name for the trace and a function that changes the exported item in
// place. Each function should spoil a single point, or the case no longer shows which check
// refused it.
struct Malformed {
  const char* what;
  std::function<void(V_ExchangeItemClass&)> spoil;
};

TEST(RequestProdukt, AMalformedItemAnswersFalseAndLeavesTheRequestAsItWas) {
  // Of the right type but no usable width. As NaN compares false with both ends of a range, a
  // check written as too small or too large would let it through.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Malformed> cases = {
      {"width as text", [](auto& i) { Replace(i, L"rqp_breite", new V_ExchangeValue(L"rqp_breite", X_String(L"1"))); }},
      {"width null", [](auto& i) { Replace(i, L"rqp_breite", new V_ExchangeValue(L"rqp_breite", X_Double())); }},
      {"width missing", [](auto& i) { i.RemoveItem(L"rqp_breite"); }},
      {"width not a number",
       [nan](auto& i) { Replace(i, L"rqp_breite", new V_ExchangeValue(L"rqp_breite", X_Double(nan))); }},
      {"width absurd", [](auto& i) { Replace(i, L"rqp_breite", new V_ExchangeValue(L"rqp_breite", X_Double(1e300))); }},
      {"negative weight",
       [](auto& i) { Replace(i, L"rqp_gewicht", new V_ExchangeValue(L"rqp_gewicht", X_Double(-1.0))); }},
      {"form out of range", [](auto& i) { Replace(i, L"rqp_form", new V_ExchangeValue(L"rqp_form", X_Int32(5000))); }},
      {"material kind 0", [](auto& i) { Replace(i, L"rqp_matart", new V_ExchangeValue(L"rqp_matart", X_Int32(0))); }},
      {"step form 21",
       [](auto& i) { Replace(i, L"rqp_glasstufe_form", new V_ExchangeValue(L"rqp_glasstufe_form", X_Int32(21))); }},
      {"follow-up bits 512",
       [](auto& i) {
         // 512 is the next bit above 256, the highest one used in these tests.
         Replace(i, L"rqp_folgeprodukt_changed", new V_ExchangeValue(L"rqp_folgeprodukt_changed", X_Int32(512)));
       }},
      {"flag as Int32", [](auto& i) { Replace(i, L"rqp_erftext", new V_ExchangeValue(L"rqp_erftext", X_Int32(1))); }},
      {"call mode too long",
       [](auto& i) {
         Replace(i, L"rqp_aufrufmodus",
                 new V_ExchangeValue(L"rqp_aufrufmodus", X_String(V_LStringW(std::wstring(5000, L'3').c_str()))));
       }},
      {"components a null value",
       [](auto& i) { Replace(i, L"rqp_komponenten", new V_ExchangeValue(L"rqp_komponenten", X_Id())); }},
      {"components missing", [](auto& i) { i.RemoveItem(L"rqp_komponenten"); }},
      {"component kid as text",
       [](auto& i) {
         // The damage sits one level down, in the nested components. A fault there has to refuse
         // the whole request and not just the nested part.
         Replace(Sub(i, L"rqp_komponenten"), L"abstandshalter_kid", new V_ExchangeValue(L"abstandshalter_kid", X_String(L"9")));
       }},
      {"five panes", [](auto& i) { AddScheiben(i, L"rqp_scheiben", L"scheibe", 5); }},
      {"four cavities", [](auto& i) { AddScheiben(i, L"rqp_szr", L"szr", 4); }},
      {"a cavity among the panes", [](auto& i) { AddScheiben(i, L"rqp_scheiben", L"szr", 2); }},
      {"panes as a class", [](auto& i) { Replace(i, L"rqp_scheiben", new V_ExchangeItemClass(L"rqp_scheiben")); }},
      {"negative pane thickness",
       [](auto& i) {
         auto* seq = i.GetItemSequence(L"rqp_scheiben");
         // Indices start at 0, so this is the second pane; the first stays valid and the check has
         // to go on past it.
         auto* s = seq->GetItemClassByIdx(1);
         Replace(*s, L"dicke", new V_ExchangeValue(L"dicke", X_Double(-4.0)));
       }},
      {"U value as text",
       [](auto& i) {
         Replace(Sub(i, L"techwerte"), L"tech_ug_wert", new V_ExchangeValue(L"tech_ug_wert", X_String(L"1")));
       }},
      {"technical values of version 2", [](auto& i) { Sub(i, L"techwerte").AddVersionEntry(2); }},
      {"property as Int32",
       [](auto& i) {
         Replace(Sub(i, L"eigenschaften"), L"waermeschutz", new V_ExchangeValue(L"waermeschutz", X_Int32(1)));
       }},
      {"multiple flag as Int32",
       [](auto& i) {
         Replace(Sub(i, L"rqp_multi_randverbund"), L"ah_multiple", new V_ExchangeValue(L"ah_multiple", X_Int32(1)));
       }},
      {"build type 0",
       [](auto& i) { Replace(Arbeit(i), L"produktaufbauart", new V_ExchangeValue(L"produktaufbauart", X_Int32(0))); }},
      {"build type 5",
       [](auto& i) { Replace(Arbeit(i), L"produktaufbauart", new V_ExchangeValue(L"produktaufbauart", X_Int32(5))); }},
      {"unknown product class",
       [](auto& i) { Replace(Arbeit(i), L"classname", new V_ExchangeValue(L"classname", X_String(L"V_Glas"))); }},
      {"product without short name", [](auto& i) { Arbeit(i).RemoveItem(L"kurzbez"); }},
      {"product with five panes", [](auto& i) { AddScheiben(Arbeit(i), L"scheiben", L"scheibe", 5); }},
      {"working product announced, not there",
       [](auto& i) { Sub(i, L"rqp_serviceprodukt").RemoveItem(L"arbeitsprodukt"); }},
      {"service product null",
       [](auto& i) { Replace(i, L"rqp_serviceprodukt", new V_ExchangeValue(L"rqp_serviceprodukt", X_Bool())); }},
      {"service components missing", [](auto& i) { Sub(i, L"rqp_serviceprodukt").RemoveItem(L"komponenten"); }},
      {"print texts missing", [](auto& i) { Arbeit(i).RemoveItem(L"drucktexte"); }},
      {"a language named twice",
       [](auto& i) {
         // The exported sequence already has "de" and "en". A third entry with "de" is complete in
         // itself, so only the comparison between entries can find the fault.
         auto* seq = Arbeit(i).GetItemSequence(L"drucktexte");
         auto* t = new V_ExchangeItemClass(L"drucktext");
         t->AddValue(L"sprache", X_String(L"de"));
         t->AddValue(L"text", X_String(L"again"));
         seq->AddItem(t);
       }},
      {"a print text as Int32",
       [](auto& i) {
         auto* t = Arbeit(i).GetItemSequence(L"drucktexte")->GetItemClassByIdx(0);
         Replace(*t, L"text", new V_ExchangeValue(L"text", X_Int32(1)));
       }},
      {"a null rule kid",
       [](auto& i) {
         // The second of the two rules, behind a valid one, so the reader has probably taken in a
         // rule by the time it meets the null kid.
         auto* r = Arbeit(i).GetItemSequence(L"produktregeln")->GetItemClassByIdx(1);
         Replace(*r, L"kid", new V_ExchangeValue(L"kid", X_Id()));
       }},
      {"rules as a class",
       [](auto& i) { Replace(Arbeit(i), L"produktregeln", new V_ExchangeItemClass(L"produktregeln")); }},
      {"edge-exchange mode 3",
       [](auto& i) {
         // One above the 2 that Product() sets and the round trip accepts.
         Replace(Arbeit(i), L"randaustausch_modus", new V_ExchangeValue(L"randaustausch_modus", X_Int32(3)));
       }},
      {"follow-up-glasses switch as text",
       [](auto& i) {
         Replace(Arbeit(i), L"folgeglas_inaktiv", new V_ExchangeValue(L"folgeglas_inaktiv", X_String(L"1")));
       }},
      {"size limits missing", [](auto& i) { Arbeit(i).RemoveItem(L"massgrenzen"); }},
      {"negative largest width",
       [](auto& i) {
         Replace(Sub(Arbeit(i), L"massgrenzen"), L"max_breite", new V_ExchangeValue(L"max_breite", X_Double(-1.0)));
       }},
      {"side ratio denominator absurd",
       [](auto& i) {
         // A whole number of the right type that still fits an Int32, so the refusal has to come
         // from a range check.
         Replace(Sub(Arbeit(i), L"massgrenzen"), L"seitenv1_nenner",
                 new V_ExchangeValue(L"seitenv1_nenner", X_Int32(2000000000)));
       }},
      {"version 2", [](auto& i) { i.AddVersionEntry(2); }},
  };
  auto stored = Product(1, 4, 100);
  auto working = Product(2, 3, 200);
  V_GlasRequestProdukt source(stored.get(), working.get());
  Fill(source, 1);
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.what);
    // Exported anew in each turn, since spoil changes the item and the damage must not carry over
    // into the next case.
    std::unique_ptr<V_ExchangeItemClass> item = Exported(source);
    c.spoil(*item);
    V_GlasRequestProdukt target(stored.get(), nullptr);
    // Seed 2 against the source's seed 1 gives the target other values in many fields, so a read
    // that stops half-way leaves visible traces.
    Fill(target, 2);
    // The state before the read, taken in exchange form so that nested records and the working
    // product are part of the comparison.
    std::unique_ptr<V_ExchangeItemClass> before = Exported(target);
    ErrorCapture capture;
    EXPECT_FALSE(target.FromExchangeItem(item.get(), nullptr));
    // One fault gives one report, even when it lies deep inside a nested item and passes through
    // several levels on its way out.
    EXPECT_EQ(capture.Count(), 1u);
    EXPECT_TRUE(Exported(target)->Equals(*before));
  }
  V_GlasRequestProdukt target(stored.get(), nullptr);
  ErrorCapture capture;
  // A null item is refused with false as well, without being looked into.
  EXPECT_FALSE(target.FromExchangeItem(nullptr, nullptr));
}

TEST(RequestProdukt, ProductsAreCopiedDeeplyBothWays) {
  auto stored = Product(1, 2, 100);
  auto working = Product(2, 2, 200);
  V_GlasRequestProdukt request(stored.get(), working.get());
  // Changing the products handed in leaves the request's copies alone...
  stored->GetScheibe(1)->SetDicke(99.0);
  working->SetIDAbstandshalter(V_ID(1));
  // Destroys the product handed in. A request that had kept the pointer would now read released
  // memory in the lines below.
  working.reset();
  V_GlasServiceProdukt* service = request.GetServiceProdukt();
  // Still 4.0 + 1 from Product(), not the 99.0 set afterwards.
  EXPECT_EQ(service->GetProdukt()->GetScheibe(1)->GetDicke(), 5.0);
  EXPECT_EQ(service->GetArbeitsProdukt()->GetIDAbstandshalter(), V_ID(250));
  // ... and changing the copies leaves the products alone.
  service->GetArbeitsProdukt()->GetSZR(1)->SetDicke(1.0);
  EXPECT_EQ(stored->GetSZR(1)->GetDicke(), 13.0);

  // A copy of the request is a request of its own, both ways.
  std::unique_ptr<V_GlasRequestProdukt> copy(request.CreateCopy());
  copy->GetServiceProdukt()->GetArbeitsProdukt()->GetScheibe(2)->SetDicke(44.0);
  copy->GetScheibe(1)->SetDicke(33.0);
  // 4.0 + 2 in the original, although the copy's working product now has 44.0.
  EXPECT_EQ(service->GetArbeitsProdukt()->GetScheibe(2)->GetDicke(), 6.0);
  // The request's own pane 1, a third place besides the panes of the stored and the working
  // product. It began as the working product's 5.0.
  EXPECT_EQ(request.GetScheibe(1)->GetDicke(), 5.0);
  service->GetArbeitsProdukt()->SetKurzBez(L"changed");
  EXPECT_EQ(copy->GetServiceProdukt()->GetArbeitsProdukt()->GetKurzBez(), L"P2");

  // SetArbeitsProdukt keeps a copy, not the object given.
  auto next = Product(3, 3, 300);
  service->SetArbeitsProdukt(next.get());
  next->SetProduktAufbauArt(AT_ProduktAufbauArt_Einfach);
  next.reset();
  EXPECT_EQ(service->GetArbeitsProdukt()->GetKid(), V_ID(3));
  // The object given was changed to Einfach after the call and then destroyed; the service product
  // answers from its own copy.
  EXPECT_EQ(service->GetProduktAufbauArt(), AT_ProduktAufbauArt_Dreifach);
  // Setting a working product also takes over its ids as the service product's kids: 300 + 50
  // replaces the earlier spacer.
  EXPECT_EQ(service->GetKidAbstandshalter(), V_ID(350));  // the new working product's kids
  service->SetArbeitsProdukt(nullptr);
  EXPECT_EQ(service->GetArbeitsProdukt(), nullptr);
  // Product 1 was made with build type 2. Without a working product the build type is answered by
  // the stored one, so the call remains valid.
  EXPECT_EQ(service->GetProduktAufbauArt(), AT_ProduktAufbauArt_Zweifach);  // the stored product's
}

TEST(RequestProdukt, ServiceProductKidsWriteThroughToTheWorkingProduct) {
  auto stored = Product(1, 2, 100);
  // A null working product does not mean none here: the service product makes one from the stored
  // product, and the setters below write into it.
  V_GlasServiceProdukt service(stored.get(), nullptr);
  ASSERT_NE(service.GetArbeitsProdukt(), nullptr);  // a copy of the stored product
  service.SetKidAbstandshalter(V_ID(11));
  service.SetKidSekundaerDichtung(V_ID(12));
  service.SetKidGlasStufenVerbund(V_ID(13));
  service.SetKidRandeinfaerbung(V_ID(14));
  service.SetKidKantenbearbeitung(V_ID(15));
  // Colour and seal execution are read back from the service product alone; no field of the
  // working product is compared for them.
  service.SetKidAbstandshalterFarbe(V_ID(16));
  service.SetKidDichtungsAusfuehrung(V_ID(17));
  const V_GlasProdukt& arbeit = *service.GetArbeitsProdukt();
  EXPECT_EQ(arbeit.GetIDAbstandshalter(), V_ID(11));
  EXPECT_EQ(arbeit.GetIDSekundaerDichtung(), V_ID(12));
  EXPECT_EQ(arbeit.GetIDStufenVerbund(), V_ID(13));
  EXPECT_EQ(arbeit.GetIDRandeinfaerbung(), V_ID(14));
  EXPECT_EQ(arbeit.GetIDKantenbearbeitung(), V_ID(15));
  // 100 + 50 as made by Product(). The kids go to the working copy only.
  EXPECT_EQ(service.GetProdukt()->GetIDAbstandshalter(), V_ID(150));  // the stored product stays
  EXPECT_EQ(service.GetKidAbstandshalterFarbe(), V_ID(16));
  EXPECT_EQ(service.GetIDLieferant(), V_ID(7));
}

TEST(RequestProdukt, OwnRecordsStartFromTheWorkingProductElseTheStoredOne) {
  auto stored = Product(1, 2, 100);
  auto working = Product(2, 2, 200);
  // The casts give both list members the same type, which the loop needs to deduce one; a bare
  // nullptr would not fit.
  for (const V_GlasProdukt* given : {static_cast<const V_GlasProdukt*>(working.get()), static_cast<const V_GlasProdukt*>(nullptr)}) {
    // The rule under test in one line: the working product if there is one, otherwise the stored
    // one. Their ids differ by 100, so a wrong source fails at the first pane.
    const V_GlasProdukt& from = given != nullptr ? *given : *stored;
    SCOPED_TRACE(from.GetKid().GetValue());
    V_GlasRequestProdukt request(stored.get(), given);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(request.GetScheibe(i)->Equals(*from.GetScheibe(i)));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(request.GetSZR(i)->Equals(*from.GetSZR(i)));
    EXPECT_TRUE(request.GetTechnischeWerte().Equals(from.GetTechnischeWerte()));
    EXPECT_TRUE(request.GetEigenschaften().Equals(from.GetEigenschaften()));
    EXPECT_EQ(request.GetKidAbstandshalter(), from.GetIDAbstandshalter());
    EXPECT_EQ(request.GetKidSekundaerDichtung(), from.GetIDSekundaerDichtung());
    EXPECT_EQ(request.GetKidKantenbearbeitung(), from.GetIDKantenbearbeitung());
    // The product passes on the ids checked above, but neither a spacer colour nor a key text, so
    // these begin empty.
    EXPECT_FALSE(request.GetKidAbstandshalterFarbe().IsValid());
    EXPECT_TRUE(request.GetKeyAbstandshalter().IsEmpty());
    EXPECT_EQ(request.GetMaterialArt(), 1);
  }
  // Pane numbers end at 4 for the request's own records too.
  EXPECT_EQ(V_GlasRequestProdukt(stored.get(), nullptr).GetScheibe(5), nullptr);
}

TEST(RequestProdukt, FollowUpBitsAddUpAndTheSteppedGlassReadsBit256) {
  auto stored = Product(1, 2, 100);
  V_GlasRequestProdukt q(stored.get(), nullptr);
  q.SetFolgeProduktChangedState(1);
  q.SetFolgeProduktChangedState(8);
  // 1 and then 8 give 9: the second call keeps the bit of the first, so a caller cannot take a bit
  // back through this setter.
  EXPECT_EQ(q.GetFolgeProduktChangedState(), 9);
  EXPECT_TRUE(q.GetFolgeProduktChangedState_Abstandshalter());
  EXPECT_TRUE(q.GetFolgeProduktChangedState_Glas2());
  EXPECT_FALSE(q.GetFolgeProduktChangedState_Glas1());
  EXPECT_FALSE(q.GetFolgeProduktChangedState_GlasStufenVerbund());
  q.SetFolgeProduktChangedState(256);
  // One bit answers four questions: stepped glass, edge colouring, edge work and back cover all
  // read 256. A caller that sets it for one of them sets it for the others. The spacer colour has
  // another source and stays false.
  EXPECT_TRUE(q.GetFolgeProduktChangedState_GlasStufenVerbund());
  EXPECT_TRUE(q.GetFolgeProduktChangedState_Randeinfaerbung());
  EXPECT_TRUE(q.GetFolgeProduktChangedState_Kantenbearbeitung());
  EXPECT_TRUE(q.GetFolgeProduktChangedState_Rueckenabdeckung());
  EXPECT_FALSE(q.GetFolgeProduktChangedState_AbstandshalterFarbe());
}

TEST(RequestProdukt, ConstructionCallAndSpecialPermissionAreDecidedInOnePlace) {
  struct Case {
    const wchar_t* modus;
    X_Bool explicitFlag;
    bool konstruktion;
  };
  // With a null flag the mode decides, and only the exact texts "2" and "3" mean a construction
  // call, so "23" and the empty text do not. A flag that is set wins over the mode both ways: "2"
  // with false gives false, "1" with true gives true.
  const Case cases[] = {
      {L"1", X_Bool(), false},    {L"2", X_Bool(), true},      {L"3", X_Bool(), true},
      {L"", X_Bool(), false},     {L"23", X_Bool(), false},    {L"2", X_Bool(false), false},
      {L"1", X_Bool(true), true}, {L"3", X_Bool(false), false},
  };
  auto stored = Product(1, 2, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.modus) + L" " + std::wstring(c.explicitFlag.ToString().view()));
    V_GlasRequestProdukt q(stored.get(), nullptr);
    q.SetAufrufModus(c.modus);
    q.SetKonstruktion(c.explicitFlag);
    EXPECT_EQ(q.IstAufrufAusKonstruktion(), c.konstruktion);
  }
  V_GlasRequestProdukt q(stored.get(), nullptr);
  EXPECT_FALSE(q.HasSondererlaubnis());
  q.SetPermittedAt(L"2026-12-30");
  // A date alone grants nothing; the permission appears once the name is there as well.
  EXPECT_FALSE(q.HasSondererlaubnis());
  q.SetPermittedBy(L"chef");
  EXPECT_TRUE(q.HasSondererlaubnis());
}

TEST(RequestProdukt, TheGeometricAreaFollowsWidthAndHeight) {
  // Null for both products is allowed. There is then nothing to copy, so the service product
  // exists without a working product.
  V_GlasRequestProdukt q(nullptr, nullptr);
  EXPECT_EQ(q.GetServiceProdukt()->GetArbeitsProdukt(), nullptr);
  q.SetBreite(1200.0);
  q.SetHoehe(800.0);
  // Width times height divided by a million: 1200 by 800 is 960000, so 0.96. EXPECT_DOUBLE_EQ
  // allows for the rounding of the division.
  EXPECT_DOUBLE_EQ(q.GetGeomFlaeche(), 0.96);
  q.SetBreite(500.0);
  // 500 by 800 is 400000, so 0.4. The area follows the new width without a further call and
  // without the height being set again.
  EXPECT_DOUBLE_EQ(q.GetGeomFlaeche(), 0.4);
}

}  // namespace

TEST(RequestProdukt, ThePsiValueIsTheTechnicalValuesLightReflectionOutside) {
  auto stored = Product(1, 2, 100);
  V_GlasRequestProdukt q(stored.get(), nullptr);
  // There is one stored value behind both names. Writing it here is seen in the technical values,
  // and the write further down is seen in the psi value, so setting one overwrites the other.
  q.SetPsiWert(X_Double(0.05));
  EXPECT_EQ(q.GetTechnischeWerte().GetDBTech_RL_Wert().ToString(), X_Double(0.05).ToString());
  q.GetTechnischeWerte().SetDBTech_RL_Wert(X_Double(0.07));
  EXPECT_EQ(q.GetPsiWert().ToString(), X_Double(0.07).ToString());
  // Null passes through as well: emptying the technical value leaves the psi value null, not 0.
  q.GetTechnischeWerte().SetDBTech_RL_Wert(X_Double());
  EXPECT_TRUE(q.GetPsiWert().IsNull());
}
