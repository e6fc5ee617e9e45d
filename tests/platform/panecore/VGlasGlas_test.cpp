// The glass family and the coating: the closed registry of the seven glass classes, the kind tests
// and the ornament kinds, copies, the documented archive layouts byte by byte, and the coating's side
// codes.
#include "panecore/VGlasGlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PaneCoreTestSupport.h"
#include "panecore/VGlasBeschichtung.h"

namespace {

enum Kind { Einfach, EinfachES, Ornament, OrnamentES, Verbund, OrnamentVerbund, Sandwich };

struct KnownGlas {
  const wchar_t* storedName;  // what GGL_CLASSNAME holds
  Kind kind;
};

// The stored names in the order of the glass class codes 1 to 7; at most 20 characters each.
const KnownGlas kKnownGlases[] = {
    {L"V_GlasEinfachGlas", Einfach},   {L"V_GlasEinfachESGlas", EinfachES},
    {L"V_GlasOrnamentGlas", Ornament}, {L"V_GlasOrnamentESGlas", OrnamentES},
    {L"V_GlasVerbundGlas", Verbund},   {L"V_GlasOrnamentVerbun", OrnamentVerbund},
    {L"V_GlasSandwich", Sandwich},
};

std::vector<bool> KindAnswers(const V_GlasGlas& glas) {
  return {glas.IsEinfachGlas(), glas.IsEinfachESGlas(),       glas.IsOrnamentGlas(), glas.IsOrnamentESGlas(),
          glas.IsVerbundGlas(), glas.IsOrnamentVerbundGlas(), glas.IsSandwich()};
}

}  // namespace

TEST(GlasGlasListe, CreateItemByClassNameMakesEveryKindWithExactlyItsKindTest) {
  for (const auto& known : kKnownGlases) {
    SCOPED_TRACE(known.storedName);
    auto glas = V_GlasGlasListe::CreateItemByClassName(known.storedName);
    ASSERT_NE(glas, nullptr);
    EXPECT_EQ(glas->GetClassNameW(), known.storedName);
    std::vector<bool> expected(7, false);
    expected[static_cast<std::size_t>(known.kind)] = true;
    EXPECT_EQ(KindAnswers(*glas), expected);
    const bool ornament = known.kind == Ornament || known.kind == OrnamentES || known.kind == OrnamentVerbund;
    EXPECT_EQ(glas->IsOrnamentArt(), ornament);
    // Exactly the three ornament kinds carry the ornament data.
    EXPECT_EQ(dynamic_cast<V_GlasOrnamentGlas*>(glas.get()) != nullptr, ornament);
    EXPECT_TRUE(V_GlasGlasListe::IsKnownClassName(known.storedName));
    auto second = V_GlasGlasListe::CreateItemByClassName(known.storedName);
    EXPECT_NE(second.get(), glas.get());
  }
}

TEST(GlasGlasListe, ClassNameDefsAreTheStoredNamesInCodeOrder) {
  const V_LStringW defs[] = {V_GlasEinfachGlas::GetClassNameDef(),  V_GlasEinfachESGlas::GetClassNameDef(),
                             V_GlasOrnamentGlas::GetClassNameDef(), V_GlasOrnamentESGlas::GetClassNameDef(),
                             V_GlasVerbundGlas::GetClassNameDef(),  V_GlasOrnamentVerbundGlas::GetClassNameDef(),
                             V_GlasSandwich::GetClassNameDef()};
  const auto names = V_GlasGlasListe::GetClassNames();
  ASSERT_EQ(names.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(defs[i], kKnownGlases[i].storedName);
    EXPECT_EQ(names[i], kKnownGlases[i].storedName);
    EXPECT_LE(names[i].GetLength(), 20) << names[i].ToUtf8();
  }
}

TEST(GlasGlasListe, CreateItemByClassNameAnswersNullForAnyOtherName) {
  const std::wstring nameWithNul(L"V_GlasSandwich\0x", 16);
  const V_LStringW refused[] = {
      V_LStringW(),                  // a null class name reads as an empty text
      L"V_GlasOrnamentVerbundGlas",  // the class's own name, 25 characters, is never stored
      L"V_GlasOrnamentESGlasX",      // 21 characters
      L"v_glaseinfachglas",          // names compare exactly
      L"V_GLASSANDWICH",
      L"V_GlasGlas",            // the abstract base
      L"V_GlasBeschichtung",    // a data object, but no glass
      L"V_GlasProduktVorlage",  // a class name of another table
      L" V_GlasSandwich",
      L"V_GlasSandwich ",
      V_LStringW(std::wstring(1000, L'V')),
      V_LStringW(nameWithNul),
  };
  for (const auto& name : refused) {
    SCOPED_TRACE(name.ToUtf8());
    EXPECT_EQ(V_GlasGlasListe::CreateItemByClassName(name), nullptr);
    EXPECT_FALSE(V_GlasGlasListe::IsKnownClassName(name));
  }
}

TEST(GlasGlas, DefaultsAndCopiesKeepEveryValue) {
  V_GlasOrnamentVerbundGlas glas;
  EXPECT_FALSE(glas.GetKid().IsValid());
  EXPECT_TRUE(glas.GetKurzBez().IsEmpty());
  EXPECT_FALSE(glas.IsAktiv());
  EXPECT_EQ(glas.GetStrukturSeite(), 1);
  EXPECT_EQ(glas.GetStrukturVerlauf(), 1);
  for (const X_Bool* p : {&glas.GetWaermeschutz(), &glas.GetSonnenschutz(), &glas.GetSelbstreinigend(),
                          &glas.GetEntspiegelt(), &glas.GetVerspiegelt()}) {
    EXPECT_TRUE(p->IsNull());
  }

  glas.SetKid(V_ID(1));
  glas.SetIDLieferant(V_ID(2));
  glas.SetKurzBez(L"VSG 44.2");
  glas.SetLangBez(L"Verbundsicherheitsglas \u00C4");
  glas.SetBezeichnungT(L"VSG");
  glas.SetAktiv(true);
  glas.SetIDGlasFarbe(V_ID(3));
  glas.SetGewicht(2.5);
  glas.SetSortKennung(L"A1");
  glas.SetIDBeschichtung(V_ID(4));
  glas.SetIDBeschichtung2(V_ID(5));
  glas.SetSkizzenNr(L"SK-9");
  glas.SetLieferzeit(12);
  glas.SetIDFolgeGlas(V_ID(6));
  glas.SetIDPreisgruppe(V_ID(7));
  glas.SetDickenText(L"/8.76/10.76/");
  glas.SetAussenScheibe(true);
  glas.SetInnenScheibe(true);
  glas.SetWaermeschutz(X_Bool(true));
  glas.SetSonnenschutz(X_Bool(false));
  glas.SetIDOrnamentBasis(V_ID(8));
  glas.SetStrukturSeite(7);  // kept as given: clamping is the business object's work
  glas.SetStrukturVerlauf(3);
  glas.SetZuschlagSatz(12.5);
  glas.GetDruckTexte().SetAt(L"de", L"Druck");
  EXPECT_EQ(glas.GetStrukturSeite(), 7);

  std::unique_ptr<V_GlasGlas> copy(glas.CreateCopy());
  ASSERT_NE(dynamic_cast<V_GlasOrnamentVerbundGlas*>(copy.get()), nullptr);
  EXPECT_TRUE(copy->Equals(glas));
  EXPECT_TRUE(copy->IsOrnamentVerbundGlas());

  // Equals looks at every value, the ornament data and the class included.
  auto* ornament = dynamic_cast<V_GlasOrnamentGlas*>(copy.get());
  ornament->SetZuschlagSatz(12.0);
  EXPECT_FALSE(copy->Equals(glas));
  ornament->SetZuschlagSatz(12.5);
  copy->SetSonnenschutz(X_Bool());
  EXPECT_FALSE(copy->Equals(glas));
  copy->SetSonnenschutz(X_Bool(false));
  EXPECT_TRUE(copy->Equals(glas));
  V_GlasOrnamentGlas plain;
  V_GlasOrnamentESGlas es;
  EXPECT_FALSE(plain.Equals(es));  // same values, another kind
  V_GlasSandwich sandwich;
  EXPECT_FALSE(sandwich.Equals(plain));
  EXPECT_FALSE(plain.Equals(sandwich));
}

// The layouts documented in the headers and in the library's README, byte by byte.
TEST(GlasGlasArchive, VersionOneStillReads) {
  const Bytes golden = {'G', 'G', 'L', 'S', 1,                         // tag, version
                        1,   0,   0,   0,                              // print texts: one
                        1,   0,   0,   0,   '1',                       // language key
                        5,   0,   0,   0,   'F', 'l', 'o', 'a', 't'};  // text
  // Every kind reads the one form.
  for (const auto& known : kKnownGlases) {
    auto other = V_GlasGlasListe::CreateItemByClassName(known.storedName);
    ASSERT_TRUE(other->SetDataFromArchive(ArchiveOf(golden)));
    V_LStringW text;
    EXPECT_TRUE(other->GetDruckTexte().Lookup(L"1", text));
    EXPECT_EQ(text, L"Float");
  }
}

TEST(GlasGlasArchive, RefusalNamesTheGlassKind) {
  auto glas = V_GlasGlasListe::CreateItemByClassName(L"V_GlasSandwich");
  ErrorCapture errors;
  EXPECT_FALSE(glas->SetDataFromArchive(ArchiveOf({'G', 'B', 'E', 'S', 1, 0, 0, 0, 0})));
  EXPECT_EQ(errors.Count(), 1u);
  EXPECT_NE(errors.LastText().Find(L"V_GlasSandwich"), -1) << errors.LastText().ToUtf8();
}

TEST(GlasBeschichtungArchive, LayoutIsTheDocumentedOne) {
  const Bytes golden = {'G',  'B',  'E',  'S', 1,                        // tag, version
                        1,    0,    0,    0,                             // print texts: one
                        1,    0,    0,    0,   '1',                      // language key
                        5,    0,    0,    0,   'L', 'o', 'w', '-', 'E',  // text
                        4,    0,    0,    0,                             // position 1: outwards
                        5,    0,    0,    0,                             // position 2: inwards
                        0,    0,    0,    0,                             // position 3: not coated
                        0xFE, 0xFF, 0xFF, 0xFF};                         // position 4: -2, kept as given
  V_GlasBeschichtung beschichtung(V_ID(1), V_ID(2));
  beschichtung.GetDruckTexte().SetAt(L"1", L"Low-E");
  beschichtung.SetSeite(1, 4);
  beschichtung.SetSeite(2, 5);
  beschichtung.SetSeite(4, -2);
  EXPECT_EQ(StoredBytes(beschichtung), golden);

  V_GlasBeschichtung back;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(golden)));
  EXPECT_EQ(back.GetSeite(1), 4);
  EXPECT_EQ(back.GetSeite(2), 5);
  EXPECT_EQ(back.GetSeite(3), 0);
  EXPECT_EQ(back.GetSeite(4), -2);
}

TEST(GlasBeschichtung, SideCodesOutsideThePositionsAreIgnored) {
  V_GlasBeschichtung beschichtung(V_ID(1), V_ID(2));
  for (int position : {0, 5, -1, 1000}) {
    beschichtung.SetSeite(position, 4);
    EXPECT_EQ(beschichtung.GetSeite(position), 0);
  }
  for (int position = 1; position <= 4; ++position) EXPECT_EQ(beschichtung.GetSeite(position), 0);

  beschichtung.SetKurzBez(L"ISO");
  beschichtung.SetSeite(2, 5);
  V_GlasBeschichtung target;
  beschichtung.CopyDataTo(target);
  EXPECT_TRUE(target.Equals(beschichtung));
  EXPECT_EQ(target.GetIDLieferant(), V_ID(2));
  target.SetSeite(2, 4);
  EXPECT_FALSE(target.Equals(beschichtung));
}
