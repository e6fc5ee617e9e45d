// The product family: the closed class-name registry, the kinds, panes and cavities, copies, and the
// overview data objects.
#include "panecore/VGlasProdukt.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "panecore/VClassRegistry.h"
#include "panecore/VGlasProduktUebersicht.h"
#include "panecore/VGlasStandardProduktUebersicht.h"

namespace {

// Exercises the glass products through their base class: a class name goes into the factory, an
// object of the matching kind comes out, and that object is then filled, copied and compared.
// kKnownNames pairs each stored name with the kind it must produce and drives the tests that run
// over all three kinds. FillAll and ExpectAll belong together, the second checking what the first
// has set, on the original and on its copy. A small registry over Basis checks the name look-up
// without product classes. The overview objects get the same creation and copy checks at the end.
enum class Kind { Vorlage, Variante, Sandwich };

// One row of the table the loops run over. A new product kind needs a row here, or those tests
// pass it by.
struct KnownName {
  const wchar_t* name;
  Kind kind;
};

// The names stored in GGP_CLASSNAME (20 characters at most).
const KnownName kKnownNames[] = {
    {L"V_GlasProduktVorlage", Kind::Vorlage},
    {L"V_GlasProduktVariant", Kind::Variante},
    {L"V_SandwichProdukt", Kind::Sandwich},
};

}  // namespace

TEST(GlasProduktListe, CreateItemByClassNameMakesEveryKnownKind) {
  for (const auto& known : kKnownNames) {
    SCOPED_TRACE(known.name);
    auto produkt = V_GlasProduktListe::CreateItemByClassName(known.name);
    ASSERT_NE(produkt, nullptr);
    // The object answers the stored name, not the C++ class name: a V_GlasProduktVariante answers
    // "V_GlasProduktVariant", without the last letter.
    EXPECT_EQ(produkt->GetClassNameW(), known.name);
    EXPECT_EQ(produkt->IsVorlage(), known.kind == Kind::Vorlage);
    EXPECT_EQ(produkt->IsVariante(), known.kind == Kind::Variante);
    EXPECT_EQ(produkt->IsSandwich(), known.kind == Kind::Sandwich);
    // Each kind test answers true exactly for the class of that name.
    EXPECT_EQ(dynamic_cast<V_GlasProduktVorlage*>(produkt.get()) != nullptr, known.kind == Kind::Vorlage);
    // The cast looks at the real type, so a kind test that answers by itself, without the right
    // class behind it, would not get through.
    EXPECT_EQ(dynamic_cast<V_GlasProduktVariante*>(produkt.get()) != nullptr, known.kind == Kind::Variante);
    EXPECT_EQ(dynamic_cast<V_SandwichProdukt*>(produkt.get()) != nullptr, known.kind == Kind::Sandwich);
    EXPECT_TRUE(V_GlasProduktListe::IsKnownClassName(known.name));
    // Every call makes a new object.
    auto second = V_GlasProduktListe::CreateItemByClassName(known.name);
    // Both objects are alive here, so different addresses do prove two objects. Had the first been
    // destroyed, the second could have received its address again.
    EXPECT_NE(second.get(), produkt.get());
  }
}

TEST(GlasProduktListe, ClassNameDefsAreTheStoredNamesAndFitTheColumn) {
  EXPECT_EQ(V_GlasProduktVorlage::GetClassNameDef(), L"V_GlasProduktVorlage");
  EXPECT_EQ(V_GlasProduktVariante::GetClassNameDef(), L"V_GlasProduktVariant");
  EXPECT_EQ(V_SandwichProdukt::GetClassNameDef(), L"V_SandwichProdukt");
  const auto names = V_GlasProduktListe::GetClassNames();
  // Three is also the number of rows in kKnownNames; both have to change when a kind is added.
  ASSERT_EQ(names.size(), 3u);
  for (const auto& name : names) {
    // Two of the names use the full 20 characters, so the limit leaves them no room to grow.
    EXPECT_LE(name.GetLength(), 20) << name.ToUtf8();
    // Each listed name has to make an object that answers the same name, which ties the list to
    // the factory.
    EXPECT_EQ(V_GlasProduktListe::CreateItemByClassName(name)->GetClassNameW(), name);
  }
}

TEST(GlasProduktListe, CreateItemByClassNameAnswersNullForAnyOtherName) {
  // The length is passed because a plain literal would end at the zero character: 17 characters of
  // a known name, the zero and the x make 19. Without it the string would be the known name itself
  // and would be accepted.
  const std::wstring nameWithNul(L"V_SandwichProdukt\0x", 19);
  // Near misses of the known names: one letter more or less, other case, a blank in front or
  // behind, related classes. They would get through a look-up that trims, ignores case or compares
  // only a beginning.
  const V_LStringW refused[] = {
      L"",
      L"V_GlasProduktVariante",  // the class's own name is 21 characters and is not stored
      L"V_GlasProduktVorlageX",  // over-long
      L"v_glasproduktvorlage",   // names compare exactly
      L"V_SANDWICHPRODUKT",
      L"V_GlasProdukt",         // the abstract base
      L"V_GlasProduktScheibe",  // a data object, but no product
      L" V_SandwichProdukt",
      L"V_SandwichProdukt ",
      L"V_Sandwich",
      V_LStringW(std::wstring(1000, L'V')),
      V_LStringW(nameWithNul),
  };
  for (const auto& name : refused) {
    SCOPED_TRACE(name.ToUtf8());
    EXPECT_EQ(V_GlasProduktListe::CreateItemByClassName(name), nullptr);
    EXPECT_FALSE(V_GlasProduktListe::IsKnownClassName(name));
  }
}

namespace {

// The smallest family a registry can make. The virtual destructor is needed so that an Eins or
// Zwei can be deleted through a pointer to Basis.
struct Basis {
  virtual ~Basis() = default;
  virtual int Nummer() const = 0;
};
struct Eins : Basis {
  int Nummer() const override { return 1; }
};
struct Zwei : Basis {
  int Nummer() const override { return 2; }
};

using TestRegistry = V_ClassRegistry<Basis, 8>;

}  // namespace

TEST(ClassRegistry, MakesOnlyListedClassesAndRefusesDuplicates) {
  // Each entry pairs a name with the function that makes the object; Nummer() then tells which of
  // the two functions ran.
  const TestRegistry registry{{L"Eins", &TestRegistry::Make<Eins>}, {L"Zwei", &TestRegistry::Make<Zwei>}};
  EXPECT_EQ(registry.GetCount(), 2);
  EXPECT_EQ(registry.CreateItem(L"Eins")->Nummer(), 1);
  EXPECT_EQ(registry.CreateItem(L"Zwei")->Nummer(), 2);
  EXPECT_EQ(registry.CreateItem(L"Drei"), nullptr);
  // 12 characters against the 8 given to TestRegistry; the answer is null, just as for the short
  // unknown name above.
  EXPECT_EQ(registry.CreateItem(L"EinsEinsEins"), nullptr);  // longer than the registry's limit
  // The names come back in the order in which they were listed.
  EXPECT_EQ(registry.GetClassNames(), (std::vector<V_LStringW>{L"Eins", L"Zwei"}));

  // The same name twice is refused even though the two entries make different classes, since the
  // look-up could not tell which one is meant. The constructor throws, so no such registry comes
  // into being. The extra parentheses keep the macro from splitting its argument at the commas
  // inside the braces.
  EXPECT_THROW((TestRegistry{{L"Eins", &TestRegistry::Make<Eins>}, {L"Eins", &TestRegistry::Make<Zwei>}}),
               std::logic_error);
  // An entry without a function is refused at construction too, before a look-up could reach it.
  EXPECT_THROW((TestRegistry{{L"Eins", nullptr}}), std::logic_error);
}

TEST(GlasProdukt, HasFourPanesAndThreeCavitiesAlways) {
  for (const auto& known : kKnownNames) {
    SCOPED_TRACE(known.name);
    auto produkt = V_GlasProduktListe::CreateItemByClassName(known.name);
    // One set for panes and cavities together, so all seven addresses must differ. It is made anew
    // for each product, because a later product may be given memory that an earlier one has
    // released.
    std::set<const void*> seen;
    for (int n = 1; n <= 4; ++n) {
      V_GlasProduktScheibe* scheibe = produkt->GetScheibe(n);
      ASSERT_NE(scheibe, nullptr);
      // insert answers true in second only for an address not seen before, so two numbers leading
      // to the same pane fail here.
      EXPECT_TRUE(seen.insert(scheibe).second);
      EXPECT_FALSE(scheibe->GetIDGlas().IsValid());
      EXPECT_EQ(scheibe->GetDicke(), 0.0);
      EXPECT_FALSE(scheibe->IsGedreht());
    }
    for (int n = 1; n <= 3; ++n) {
      V_GlasProduktSZR* szr = produkt->GetSZR(n);
      ASSERT_NE(szr, nullptr);
      EXPECT_TRUE(seen.insert(szr).second);
      EXPECT_FALSE(szr->GetIDGasFuellung().IsValid());
      EXPECT_EQ(szr->GetDicke(), 0.0);
    }
    // The numbers just outside 1 to 4 and a negative one give null, not the nearest pane.
    for (int n : {0, 5, -1}) EXPECT_EQ(produkt->GetScheibe(n), nullptr);
    for (int n : {0, 4, -1}) EXPECT_EQ(produkt->GetSZR(n), nullptr);
    // The const reference selects the const overloads, which have to lead to the same objects as
    // the others.
    const V_GlasProdukt& constant = *produkt;
    EXPECT_EQ(constant.GetScheibe(4), produkt->GetScheibe(4));
    EXPECT_EQ(constant.GetSZR(3), produkt->GetSZR(3));
  }
}

TEST(GlasProdukt, DefaultsOfANewProduct) {
  auto produkt = V_GlasProduktListe::CreateItemByClassName(L"V_GlasProduktVorlage");
  EXPECT_FALSE(produkt->GetKid().IsValid());
  EXPECT_FALSE(produkt->GetIDLieferant().IsValid());
  EXPECT_TRUE(produkt->GetKurzBez().IsEmpty());
  EXPECT_FALSE(produkt->IsAktiv());
  EXPECT_EQ(produkt->GetProduktAufbauArt(), AT_ProduktAufbauArt_Einfach);
  EXPECT_EQ(produkt->GetLieferzeit(), 0);
  EXPECT_EQ(produkt->GetGesamtDicke(), 0.0);
  // Null, not false: a property nobody has set stays distinguishable from one that was answered
  // with no.
  EXPECT_TRUE(produkt->GetEigenschaften().GetDBWaermeschutz().IsNull());
  EXPECT_TRUE(produkt->GetEigenschaften().GetDBStufenglasZulassung().IsNull());
  EXPECT_TRUE(produkt->GetTechnischeWerte().GetDBTech_UG_Wert().IsNull());
  EXPECT_TRUE(produkt->GetTechnischeWerte().GetDBWiderstandsKlasse().IsNull());
  EXPECT_TRUE(produkt->GetArchivDaten().empty());
  // The sandwich has values of its own whose defaults are not both zero, so it is looked at
  // separately.
  const V_SandwichProdukt sandwich;
  EXPECT_EQ(sandwich.GetSandwichAuswertungsArt(), 1);
  EXPECT_EQ(sandwich.GetSandwichPosTextArt(), 0);
}

namespace {

// Hands every value the business object hands over, in its order, and checks them back.
void FillAll(V_GlasProdukt& p) {
  // The ids run from 100 to 111 without repeating, so two setters that write the same field, or a
  // getter that answers its neighbour's, show up in ExpectAll.
  p.SetKid(V_ID(100));
  p.SetIDLieferant(V_ID(101));
  p.SetKurzBez(L"4-16-4");
  p.SetLangBez(L"Float 4/16/4");
  p.SetBezeichnungT(L"Wärmeschutz");
  p.SetAktiv(true);
  p.SetIDProduktGruppe(V_ID(102));
  p.SetProduktAufbauArt(AT_ProduktAufbauArt_Dreifach);
  p.SetIDDruckTextaufbau(V_ID(103));
  p.SetIDAbstandshalter(V_ID(104));
  p.SetIDSekundaerDichtung(V_ID(105));
  p.SetIDStufenVerbund(V_ID(106));
  p.SetIDRandeinfaerbung(V_ID(107));
  p.SetIDKantenbearbeitung(V_ID(108));
  p.SetIDRabattgruppe(V_ID(109));
  p.SetBestellcode(L"B-1");
  p.SetLieferzeit(14);
  p.SetIDFolgeProdukt(V_ID(110));
  p.SetPreisAufAnfrage(true);
  p.SetPruefDokument(L"doc.pdf");
  p.SetBearbeitungGesperrt(true);
  // False while the other three modes are true, which makes a mix-up between this one and its
  // neighbours visible.
  p.SetBModusGlas(false);
  p.SetBModusFuellung(true);
  p.SetBModusGlasLeiste(true);
  p.SetBModusGlasDichtung(true);
  p.SetGesamtDicke(36.5);
  p.SetProduktAufbau(L"4/12/4/12/4");
  p.SetSortKennung(L"S01");
  p.SetIDPreisgruppe(V_ID(111));
  p.GetEigenschaften().SetDBWaermeschutz(true);
  p.GetEigenschaften().SetDBSchallschutz(false);
  p.GetTechnischeWerte().SetDBTech_UG_Wert(0.7);
  p.GetTechnischeWerte().SetDBWiderstandsKlasse(X_Int32(3));
  // The temporary lives only until the end of this statement, so CopyData must take over the
  // values; a kept pointer would be dangling when ExpectAll looks.
  p.GetScheibe(1)->CopyData(std::make_unique<V_GlasProduktScheibe>(V_ID(201), 4.0, true).get());
  p.GetSZR(1)->CopyData(std::make_unique<V_GlasProduktSZR>(V_ID(301), 12.0).get());
  // Pane 2 is left out on purpose of the check: ExpectAll wants it unchanged between the filled
  // panes 1 and 3, which catches numbers that are off by one.
  p.GetScheibe(3)->SetIDGlas(V_ID(203));
  p.SetArchivDaten({9, 8, 7});
}

// Takes the product as const and changes nothing, so it can be run again on the same object after
// its copy has been altered. Each value set in FillAll should have its line here.
void ExpectAll(const V_GlasProdukt& p) {
  EXPECT_EQ(p.GetKid(), V_ID(100));
  EXPECT_EQ(p.GetIDLieferant(), V_ID(101));
  EXPECT_EQ(p.GetKurzBez(), L"4-16-4");
  EXPECT_EQ(p.GetLangBez(), L"Float 4/16/4");
  EXPECT_EQ(p.GetBezeichnungT(), L"Wärmeschutz");
  EXPECT_TRUE(p.IsAktiv());
  EXPECT_EQ(p.GetIDProduktGruppe(), V_ID(102));
  EXPECT_EQ(p.GetProduktAufbauArt(), AT_ProduktAufbauArt_Dreifach);
  EXPECT_EQ(p.GetIDDruckTextaufbau(), V_ID(103));
  EXPECT_EQ(p.GetIDAbstandshalter(), V_ID(104));
  EXPECT_EQ(p.GetIDSekundaerDichtung(), V_ID(105));
  EXPECT_EQ(p.GetIDStufenVerbund(), V_ID(106));
  EXPECT_EQ(p.GetIDRandeinfaerbung(), V_ID(107));
  EXPECT_EQ(p.GetIDKantenbearbeitung(), V_ID(108));
  EXPECT_EQ(p.GetIDRabattgruppe(), V_ID(109));
  EXPECT_EQ(p.GetBestellcode(), L"B-1");
  EXPECT_EQ(p.GetLieferzeit(), 14);
  EXPECT_EQ(p.GetIDFolgeProdukt(), V_ID(110));
  EXPECT_TRUE(p.IsPreisAufAnfrage());
  EXPECT_EQ(p.GetPruefDokument(), L"doc.pdf");
  EXPECT_TRUE(p.IsBearbeitungGesperrt());
  EXPECT_FALSE(p.IsBModusGlas());
  EXPECT_TRUE(p.IsBModusFuellung());
  EXPECT_TRUE(p.IsBModusGlasLeiste());
  EXPECT_TRUE(p.IsBModusGlasDichtung());
  EXPECT_EQ(p.GetGesamtDicke(), 36.5);
  EXPECT_EQ(p.GetProduktAufbau(), L"4/12/4/12/4");
  EXPECT_EQ(p.GetSortKennung(), L"S01");
  EXPECT_EQ(p.GetIDPreisgruppe(), V_ID(111));
  EXPECT_EQ(p.GetEigenschaften().GetDBWaermeschutz().ToInt32(), 1);
  EXPECT_EQ(p.GetEigenschaften().GetDBSchallschutz().ToInt32(), 0);
  // Asked in addition to the 0 above, so that a stored false is told apart from a value that was
  // never set.
  EXPECT_FALSE(p.GetEigenschaften().GetDBSchallschutz().IsNull());
  EXPECT_TRUE(p.GetEigenschaften().GetDBSonnenschutz().IsNull());
  EXPECT_EQ(p.GetTechnischeWerte().GetDBTech_UG_Wert().ToDouble(), 0.7);
  EXPECT_EQ(p.GetTechnischeWerte().GetDBWiderstandsKlasse().ToInt32(), 3);
  EXPECT_TRUE(p.GetScheibe(1)->Equals(V_GlasProduktScheibe(V_ID(201), 4.0, true)));
  EXPECT_TRUE(p.GetSZR(1)->Equals(V_GlasProduktSZR(V_ID(301), 12.0)));
  EXPECT_EQ(p.GetScheibe(3)->GetIDGlas(), V_ID(203));
  // Equal to a new pane: nothing spilled over from its neighbours.
  EXPECT_TRUE(p.GetScheibe(2)->Equals(V_GlasProduktScheibe()));
  EXPECT_EQ(p.GetArchivDaten(), (std::vector<std::uint8_t>{9, 8, 7}));
}

}  // namespace

TEST(GlasProdukt, KeepsWhatItIsGivenAndCopiesDeeplyPerKind) {
  for (const auto& known : kKnownNames) {
    SCOPED_TRACE(known.name);
    auto produkt = V_GlasProduktListe::CreateItemByClassName(known.name);
    FillAll(*produkt);
    if (auto* v = dynamic_cast<V_GlasProduktVorlage*>(produkt.get())) {
      v->SetIDGrundPreisErmittlung(V_ID(401));
      v->SetIDGrundPreisErmittlung_AM(V_ID(402));
    }
    if (auto* v = dynamic_cast<V_GlasProduktVariante*>(produkt.get())) v->SetIDProduktVorlage(V_ID(403));
    if (auto* s = dynamic_cast<V_SandwichProdukt*>(produkt.get())) {
      // 2 and 10 differ from the defaults 1 and 0, so a copy that forgot these fields would be
      // noticed.
      s->SetSandwichAuswertungsArt(2);
      s->SetSandwichPosTextArt(10);
      s->SetIDGrundPreisErmittlung(V_ID(404));
      s->SetIDGrundPreisErmittlung_AM(V_ID(405));
    }
    // Checks the original first; a failure here lies with the setters, not with the copy.
    ExpectAll(*produkt);

    // CreateCopy hands over a plain pointer that the caller has to delete, hence the unique_ptr
    // around it.
    std::unique_ptr<V_GlasProdukt> copy(produkt->CreateCopy());
    ASSERT_NE(copy, nullptr);
    // The copy is made through the base class and must still be of the same kind. The casts below
    // rely on this line, as a copy of another kind would skip its block without a failure.
    EXPECT_EQ(copy->GetClassNameW(), known.name);
    ExpectAll(*copy);
    if (auto* v = dynamic_cast<V_GlasProduktVorlage*>(copy.get())) {
      EXPECT_EQ(v->GetIDGrundPreisErmittlung(), V_ID(401));
      EXPECT_EQ(v->GetIDGrundPreisErmittlung_AM(), V_ID(402));
    }
    if (auto* v = dynamic_cast<V_GlasProduktVariante*>(copy.get())) {
      EXPECT_EQ(v->GetIDProduktVorlage(), V_ID(403));
    }
    if (auto* s = dynamic_cast<V_SandwichProdukt*>(copy.get())) {
      EXPECT_EQ(s->GetSandwichAuswertungsArt(), 2);
      EXPECT_EQ(s->GetSandwichPosTextArt(), 10);
      EXPECT_EQ(s->GetIDGrundPreisErmittlung(), V_ID(404));
      EXPECT_EQ(s->GetIDGrundPreisErmittlung_AM(), V_ID(405));
    }
    // The copy owns its own panes, properties and values.
    copy->GetScheibe(1)->SetDicke(6.0);
    copy->GetEigenschaften().SetDBWaermeschutz(false);
    copy->GetTechnischeWerte().SetEmpty();
    // The original must still show thickness 4.0, true and 0.7 after the copy was given 6.0 and
    // false and had its values emptied. A shared pane or record would fail here.
    ExpectAll(*produkt);
  }
}

TEST(GlasProduktElemente, CopyDataCopiesAllValuesAndIgnoresNull) {
  V_GlasProduktScheibe scheibe(V_ID(5), 8.0, true);
  V_GlasProduktScheibe ziel;
  ziel.CopyData(&scheibe);
  EXPECT_TRUE(ziel.Equals(scheibe));
  ziel.CopyData(nullptr);
  EXPECT_TRUE(ziel.Equals(scheibe));
  // Copying onto itself must keep the values, which an implementation that clears the target first
  // would lose.
  ziel.CopyData(&ziel);
  EXPECT_TRUE(ziel.Equals(scheibe));
  // The three comparisons differ from the pane in one value each, turned flag, thickness and glass
  // id, so Equals has to look at all of them.
  EXPECT_FALSE(ziel.Equals(V_GlasProduktScheibe(V_ID(5), 8.0, false)));
  EXPECT_FALSE(ziel.Equals(V_GlasProduktScheibe(V_ID(5), 8.5, true)));
  EXPECT_FALSE(ziel.Equals(V_GlasProduktScheibe(V_ID(6), 8.0, true)));

  V_GlasProduktSZR szr(V_ID(7), 16.0);
  V_GlasProduktSZR zielSzr;
  zielSzr.CopyData(&szr);
  EXPECT_TRUE(zielSzr.Equals(szr));
  zielSzr.CopyData(nullptr);
  EXPECT_TRUE(zielSzr.Equals(szr));
  EXPECT_FALSE(zielSzr.Equals(V_GlasProduktSZR(V_ID(8), 16.0)));  // the gas filling counts
  EXPECT_FALSE(zielSzr.Equals(V_GlasProduktSZR(V_ID(7), 14.0)));
}

TEST(GlasUebersichten, CreateItemMakesNewEmptyObjects) {
  auto a = V_GlasProduktUebersichtListe::CreateItem();
  auto b = V_GlasProduktUebersichtListe::CreateItem();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a.get(), b.get());
  EXPECT_FALSE(a->GetKid().IsValid());
  EXPECT_EQ(a->GetProduktAufbauArt(), AT_ProduktAufbauArt_Einfach);
  EXPECT_TRUE(a->GetEigenschaften().GetDBVerspiegelt().IsNull());
  for (int n = 1; n <= 4; ++n) {
    a->SetIDScheibe(n, V_ID(10 + n));
  }
  // 99 is given to no valid pane, so the loop below would reveal a write that landed in one of the
  // four places.
  a->SetIDScheibe(0, V_ID(99));  // outside 1 to 4: ignored
  a->SetIDScheibe(5, V_ID(99));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(a->GetIDScheibe(n), V_ID(10 + n));
  EXPECT_FALSE(a->GetIDScheibe(0).IsValid());
  EXPECT_FALSE(a->GetIDScheibe(5).IsValid());
  a->SetStandardKurzBez(L"STD");
  a->SetLieferantKurzBez(L"LIEF");
  std::unique_ptr<V_GlasProduktUebersicht> copy(a->CreateCopy());
  EXPECT_EQ(copy->GetStandardKurzBez(), L"STD");
  // The last of the ids 11 to 14 set above, so the copy has to take the panes along to the end.
  EXPECT_EQ(copy->GetIDScheibe(4), V_ID(14));

  auto s = V_GlasStandardProduktUebersichtListe::CreateItem();
  auto t = V_GlasStandardProduktUebersichtListe::CreateItem();
  ASSERT_NE(s, nullptr);
  EXPECT_NE(s.get(), t.get());
  EXPECT_FALSE(s->IsAktiv());
  EXPECT_FALSE(s->IsProduktAktiv());
  s->SetProduktKurzBez(L"GP");
  // Only the product's own flag is set. The copy must show it and leave IsAktiv false, which keeps
  // the two flags from being taken for one.
  s->SetProduktAktiv(true);
  std::unique_ptr<V_GlasStandardProduktUebersicht> copyS(s->CreateCopy());
  EXPECT_EQ(copyS->GetProduktKurzBez(), L"GP");
  EXPECT_TRUE(copyS->IsProduktAktiv());
  EXPECT_FALSE(copyS->IsAktiv());
}
