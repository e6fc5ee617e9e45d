// The exchange sub-items that the product items carry: "eigenschaften", "techwerte" and
// "glasproduktelemente": key order, types, version, round trip and refused input.
#include <gtest/gtest.h>

#include <memory>

#include "PaneCoreTestSupport.h"
#include "fnd/VExchange.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasProduktElementListe.h"
#include "panecore/VGlasTechnischeWerte.h"

namespace {

// ChildNames results are compared with these lists as whole vectors, so a renamed, missing, extra
// or reordered child fails a test.
const std::vector<V_LStringW> kGlasKeys =
    Names({L"waermeschutz", L"sonnenschutz", L"selbstreinigend", L"entspiegelt", L"verspiegelt"});
// The first five keys repeat kGlasKeys in the same order; the other five exist only on the
// product's properties.
const std::vector<V_LStringW> kProduktKeys =
    Names({L"waermeschutz", L"sonnenschutz", L"selbstreinigend", L"entspiegelt", L"verspiegelt", L"schallschutz",
           L"durchwurfhemmend", L"durchbruchhemmend", L"ueberkopfausstattung", L"stufenglaszulassung"});
// The order also carries the types: indexes 0 to 6 are doubles and index 7, widerstandsklasse, is
// an Int32. The type checks below go by index and must follow a change here.
const std::vector<V_LStringW> kTechKeys =
    Names({L"tech_ug_wert", L"tech_g_wert", L"tech_tl_wert", L"tech_rl_wert", L"tech_ra_wert", L"tech_sc_wert",
           L"tech_rw_wert", L"widerstandsklasse"});

// Mixes all three states, true, false and unset, in the first five properties and again in the
// last five, so a reader or writer that confuses false with unset is noticed in either half.
V_GlasProduktEigenschaften MixedProperties() {
  V_GlasProduktEigenschaften e;
  e.SetDBWaermeschutz(true);
  e.SetDBSonnenschutz(false);
  // selbstreinigend, entspiegelt unset
  e.SetDBVerspiegelt(true);
  e.SetDBSchallschutz(false);
  e.SetDBDurchwurfhemmend(true);
  // durchbruchhemmend unset
  e.SetDBUeberkopfAusstattung(true);
  e.SetDBStufenglasZulassung(false);
  return e;
}

}  // namespace

TEST(GlasEigenschaften, SettersAreTriState) {
  // stored is what ToInt32 returns after the set. It is 0 for a null as well as for a false, so
  // null has to be checked separately.
  struct Case {
    X_Int32 given;
    bool null;
    int stored;
  };
  // Null stays null, 0 stays 0 and any other number is stored as 1: both 5 and -1 read back as 1.
  const Case cases[] = {{X_Int32(), true, 0},
                        {X_Int32(0), false, 0},
                        {X_Int32(1), false, 1},
                        {X_Int32(5), false, 1},
                        {X_Int32(-1), false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given.ToString().ToUtf8());
    V_GlasProduktEigenschaften e;
    // Starts from true, so the null case proves that setting a null clears an earlier value
    // instead of being ignored.
    e.SetDBWaermeschutz(true);
    e.SetDBWaermeschutz(c.given);
    e.SetDBStufenglasZulassung(c.given);
    for (const X_Int32& v : {e.GetDBWaermeschutz(), e.GetDBStufenglasZulassung()}) {
      EXPECT_EQ(v.IsNull(), c.null);
      EXPECT_EQ(v.ToInt32(), c.stored);
    }
  }
  V_GlasProduktEigenschaften e = MixedProperties();
  // Called on a filled object so that there is something to clear. The null checks after it look
  // at the first and the last property directly, independent of Equals.
  e.SetEmpty();
  EXPECT_TRUE(e.Equals(V_GlasProduktEigenschaften()));
  EXPECT_TRUE(e.GetDBWaermeschutz().IsNull());
  EXPECT_TRUE(e.GetDBStufenglasZulassung().IsNull());
}

TEST(GlasEigenschaften, SubItemKeysInOrderAndRoundTrip) {
  const V_GlasProduktEigenschaften e = MixedProperties();
  V_ExchangeItemClass item(L"eigenschaften");
  ASSERT_TRUE(e.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(item.GetVersionEntry(), 1);
  EXPECT_EQ(ChildNames(item), kProduktKeys);
  // Unset properties are included: their child is still written and keeps the type AT_Bool
  // although its value is null.
  for (int i = 0; i < item.GetCount(); ++i) {
    ASSERT_NE(item.GetAt(i)->GetExchangeValue(), nullptr);
    EXPECT_EQ(item.GetAt(i)->GetExchangeValue()->GetDataType(), AT_Bool);
  }
  EXPECT_TRUE(item.GetItemValue(L"waermeschutz")->GetBoolValue());
  // A false must arrive as a real value; without the null check it could pass for an unset one.
  EXPECT_FALSE(item.GetItemValue(L"sonnenschutz")->IsNull());
  EXPECT_FALSE(item.GetItemValue(L"sonnenschutz")->GetBoolValue());
  EXPECT_TRUE(item.GetItemValue(L"selbstreinigend")->IsNull());  // unset travels as null
  EXPECT_TRUE(item.GetItemValue(L"durchbruchhemmend")->IsNull());

  V_GlasProduktEigenschaften back;
  back.SetDBSelbstreinigend(true);  // replaced by the item's null
  ASSERT_TRUE(back.FromExchangeItem(&item, nullptr));
  EXPECT_TRUE(back.Equals(e));
  EXPECT_TRUE(back.GetDBSelbstreinigend().IsNull());

  // The glass's own properties are the first five.
  V_GlasEigenschaften glas;
  glas.SetDBEntspiegelt(true);
  V_ExchangeItemClass glasItem(L"eigenschaften");
  ASSERT_TRUE(glas.ToExchangeItem(&glasItem, nullptr));
  EXPECT_EQ(ChildNames(glasItem), kGlasKeys);
}

TEST(GlasTechnischeWerte, SubItemKeysInOrderAndRoundTrip) {
  // The values set here all differ, so two keys swapped between writer and reader would make
  // Equals fail after the round trip.
  V_GlasTechnischeWerte t;
  t.SetDBTech_UG_Wert(1.1);
  t.SetDBTech_G_Wert(0.6);
  t.SetDBTech_TL_Wert(80.0);
  // RL unset
  t.SetDBTech_RA_Wert(12.0);
  t.SetDBTech_SC_Wert(0.7);
  t.SetDBTech_RW_Wert(-3.5);
  t.SetDBWiderstandsKlasse(X_Int32(4));
  V_ExchangeItemClass item(L"techwerte");
  ASSERT_TRUE(t.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(item.GetVersionEntry(), 1);
  EXPECT_EQ(ChildNames(item), kTechKeys);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(item.GetAt(i)->GetExchangeValue()->GetDataType(), AT_Double);
  EXPECT_EQ(item.GetAt(7)->GetExchangeValue()->GetDataType(), AT_Int32);
  EXPECT_TRUE(item.GetItemValue(L"tech_rl_wert")->IsNull());
  EXPECT_EQ(item.GetItemValue(L"tech_rw_wert")->GetDoubleValue(), -3.5);

  V_GlasTechnischeWerte back;
  // The item does contain tech_rl_wert, but as a null, and that null has to overwrite the 9.0.
  back.SetDBTech_RL_Wert(9.0);
  ASSERT_TRUE(back.FromExchangeItem(&item, nullptr));
  EXPECT_TRUE(back.Equals(t));
  EXPECT_TRUE(back.GetDBTech_RL_Wert().IsNull());
  EXPECT_EQ(back.GetDBWiderstandsKlasse().ToInt32(), 4);

  // Comes last because the comparisons above still need the filled t.
  t.SetEmpty();
  EXPECT_TRUE(t.Equals(V_GlasTechnischeWerte()));
}

// A missing key counts the same as a null value: reading replaces the whole object and does not
// merge into it.
TEST(GlasSubItems, AnAbsentKeyUnsetsItsValue) {
  V_ExchangeItemClass leer(L"eigenschaften");
  V_GlasProduktEigenschaften e = MixedProperties();
  ASSERT_TRUE(e.FromExchangeItem(&leer, nullptr));
  EXPECT_TRUE(e.Equals(V_GlasProduktEigenschaften()));

  V_ExchangeItemClass teil(L"techwerte");
  // Only one of the eight keys is present. The read must succeed, take over 0.5 and drop the 1.0
  // set beforehand under tech_ug_wert.
  teil.AddValue(L"tech_g_wert", X_Double(0.5));
  V_GlasTechnischeWerte t;
  t.SetDBTech_UG_Wert(1.0);
  ASSERT_TRUE(t.FromExchangeItem(&teil, nullptr));
  EXPECT_TRUE(t.GetDBTech_UG_Wert().IsNull());
  EXPECT_EQ(t.GetDBTech_G_Wert().ToDouble(), 0.5);
}

TEST(GlasSubItems, RefusedItemsLeaveTheObjectUnchangedAndReport) {
  const V_GlasProduktEigenschaften eVorher = MixedProperties();
  V_GlasTechnischeWerte tVorher;
  tVorher.SetDBTech_UG_Wert(1.3);
  V_GlasProduktElementListe lVorher;
  lVorher.AddScheibe(V_ID(1), 4.0, false);

  V_ExchangeItemClass neuer(L"x");
  neuer.AddVersionEntry(2);  // newer than any reader here
  // The casts give both entries the same type; a bare nullptr beside &neuer would leave the type
  // of the braced list undeducible.
  for (const V_ExchangeItemClass* item :
       {static_cast<const V_ExchangeItemClass*>(nullptr), static_cast<const V_ExchangeItemClass*>(&neuer)}) {
    SCOPED_TRACE(item == nullptr ? "null item" : "version 2");
    // Fresh copies in each round, so a change made by the null item could not carry over into the
    // version 2 round.
    V_GlasProduktEigenschaften e = eVorher;
    V_GlasTechnischeWerte t = tVorher;
    V_GlasProduktElementListe l = lVorher;
    // Lives for one round only, and the expected 3 is one report from each of the three readers.
    ErrorCapture errors;
    EXPECT_FALSE(e.FromExchangeItem(item, nullptr));
    EXPECT_FALSE(t.FromExchangeItem(item, nullptr));
    EXPECT_FALSE(l.FromExchangeItem(item, nullptr));
    EXPECT_EQ(errors.Count(), 3u);
    EXPECT_TRUE(e.Equals(eVorher));
    EXPECT_TRUE(t.Equals(tVorher));
    EXPECT_TRUE(l.Equals(lVorher));
  }

  // Writers follow the same rule as readers: a null target gives false and one report per call.
  ErrorCapture errors;
  EXPECT_FALSE(eVorher.ToExchangeItem(nullptr, nullptr));
  EXPECT_FALSE(tVorher.ToExchangeItem(nullptr, nullptr));
  EXPECT_FALSE(lVorher.ToExchangeItem(nullptr, nullptr));
  EXPECT_EQ(errors.Count(), 3u);
}

TEST(GlasProduktElementListe, SubItemHoldsTheElementsInOrderAndRoundTrips) {
  V_GlasProduktElementListe liste;
  liste.AddScheibe(V_ID(11), 4.0, false);
  liste.AddSZR(V_ID(21), 16.0);
  liste.AddScheibe(V_ID(12), 6.0, true);
  liste.AddSZR(V_ID(), 12.0);  // a cavity without filling
  liste.AddScheibe(V_ID(13), 4.0, false);

  V_ExchangeItemClass item(L"glasproduktelemente");
  ASSERT_TRUE(liste.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(item.GetVersionEntry(), 1);
  EXPECT_EQ(ChildNames(item), Names({L"scheibe", L"szr", L"scheibe", L"szr", L"scheibe"}));
  // Indexes count panes and cavities together, so 2 is the second pane. Its id 12, thickness 6.0
  // and turned flag occur in no other element, which proves the position.
  const V_ExchangeItemClass* scheibe = item.GetItemClassByIdx(2);
  ASSERT_NE(scheibe, nullptr);
  EXPECT_EQ(ChildNames(*scheibe), Names({L"id_glas", L"dicke", L"gedreht"}));
  EXPECT_EQ(scheibe->GetItemValue(L"id_glas")->GetKidValue(), V_ID(12));
  EXPECT_EQ(scheibe->GetItemValue(L"dicke")->GetDoubleValue(), 6.0);
  EXPECT_TRUE(scheibe->GetItemValue(L"gedreht")->GetBoolValue());
  const V_ExchangeItemClass* szr = item.GetItemClassByIdx(1);
  ASSERT_NE(szr, nullptr);
  EXPECT_EQ(ChildNames(*szr), Names({L"id_gasfuellung", L"dicke"}));
  EXPECT_EQ(szr->GetItemValue(L"id_gasfuellung")->GetKidValue(), V_ID(21));

  V_GlasProduktElementListe back;
  // Must be replaced, not kept in front: otherwise the list would hold six elements instead of
  // five.
  back.AddScheibe(V_ID(99), 1.0, false);
  ASSERT_TRUE(back.FromExchangeItem(&item, nullptr));
  EXPECT_TRUE(back.Equals(liste));
  // Index 3 is the second cavity, the one added with an invalid id; that id has to survive the
  // round trip as invalid.
  ASSERT_NE(back.GetSZRAt(3), nullptr);
  EXPECT_FALSE(back.GetSZRAt(3)->GetIDGasFuellung().IsValid());

  // An empty build-up travels as an empty sub-item and reads back empty.
  V_GlasProduktElementListe leer;
  V_ExchangeItemClass leerItem(L"glasproduktelemente");
  ASSERT_TRUE(leer.ToExchangeItem(&leerItem, nullptr));
  EXPECT_EQ(leerItem.GetCount(), 0);
  // back still holds the five elements read above, so this also shows that an empty item clears a
  // filled list.
  ASSERT_TRUE(back.FromExchangeItem(&leerItem, nullptr));
  EXPECT_TRUE(back.IsEmpty());
}

// A build-up is accepted when it starts and ends with a pane, alternates panes and cavities and
// has at most four panes. Four panes make 7 elements; five would make 9 and are refused.
TEST(GlasProduktElementListe, ReaderTakesOnlyAWellFormedBuildUp) {
  struct Case {
    const char* what;
    std::vector<const wchar_t*> elements;
    bool accepted;
  };
  const Case cases[] = {
      {"one pane", {L"scheibe"}, true},
      {"four panes", {L"scheibe", L"szr", L"scheibe", L"szr", L"scheibe", L"szr", L"scheibe"}, true},
      {"cavity first", {L"szr"}, false},
      {"two panes in a row", {L"scheibe", L"scheibe"}, false},
      {"ends with a cavity", {L"scheibe", L"szr"}, false},
      {"five panes",
       {L"scheibe", L"szr", L"scheibe", L"szr", L"scheibe", L"szr", L"scheibe", L"szr", L"scheibe"},
       false},
      {"unknown element", {L"scheibe", L"glas", L"scheibe"}, false},
      {"name in another case", {L"Scheibe"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass item(L"glasproduktelemente");
    for (const wchar_t* name : c.elements) {
      auto* sub = new V_ExchangeItemClass(name);
      // dicke is the one key that panes and cavities share, so it suits every element name; the
      // ids and gedreht stay absent on purpose.
      sub->AddValue(L"dicke", X_Double(4.0));
      item.AddItem(sub);
    }
    V_GlasProduktElementListe liste;
    // Valid id, 3.0 and turned all differ from what an accepted item yields, so leftovers would
    // show. For a refused item it is the content that must remain.
    liste.AddScheibe(V_ID(1), 3.0, true);
    const V_GlasProduktElementListe vorher = liste;
    ErrorCapture errors;
    EXPECT_EQ(liste.FromExchangeItem(&item, nullptr), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(liste.GetCount(), static_cast<int>(c.elements.size()));
      EXPECT_EQ(errors.Count(), 0u);
      // Absent values give the default pane or cavity values.
      EXPECT_FALSE(liste.GetScheibeAt(0)->GetIDGlas().IsValid());
      EXPECT_FALSE(liste.GetScheibeAt(0)->IsGedreht());
      EXPECT_EQ(liste.GetScheibeAt(0)->GetDicke(), 4.0);
    } else {
      EXPECT_TRUE(liste.Equals(vorher));
      // One report per refused read, however many elements the item has, and its text must name
      // the list class.
      EXPECT_EQ(errors.Count(), 1u);
      EXPECT_NE(errors.LastText().Find(L"V_GlasProduktElementListe"), -1);
    }
  }
}

TEST(GlasProduktElementListe, ReaderSkipsChildrenThatAreNoElements) {
  V_ExchangeItemClass item(L"glasproduktelemente");
  // A plain value beside the elements is passed over, and its 3 is not held against the single
  // pane that follows.
  item.AddValue(L"anzahl", X_Int32(3));
  // Carries no values at all and still counts as a pane.
  item.AddItem(new V_ExchangeItemClass(L"scheibe"));
  // If this were taken as a cavity, the build-up would end with one and the read would be refused.
  // An unknown class item such as "glas" is not skipped like this but refuses the whole list.
  item.AddItem(new V_ExchangeItemSequence(L"szr"));  // a sequence is no element
  V_GlasProduktElementListe liste;
  ASSERT_TRUE(liste.FromExchangeItem(&item, nullptr));
  EXPECT_EQ(liste.GetCount(), 1);
  EXPECT_NE(liste.GetScheibeAt(0), nullptr);
}
