// The mapping data objects and the two overview objects: the hexadecimal form of a standard-glass
// code over UTF-16LE code units, copies and comparisons, and the overview lists' factories.
#include "panecore/VGlasMapping.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PaneCoreTestSupport.h"
#include "panecore/VGlasMappingUebersicht.h"

// Exercises value objects through their public setters, getters and factories, without a database
// or a controller. The hexadecimal code comes from a static function that is compared with fixed
// strings, while the mappings and overview objects are filled, duplicated with CreateCopy and
// compared with Equals. Each copy test first expects equality, then alters one side and expects a
// difference, so a value that is lost in copying and a value that is ignored in comparing show up
// separately. The duplicates are held in smart pointers because the caller owns what CreateCopy
// returns.
TEST(MappingStandardglas, HexCodeIsTheCodesUtf16LittleEndianBytes) {
  struct Case {
    std::wstring code;
    const wchar_t* hex;
  };
  const Case cases[] = {
      {L"abc", L"610062006300"},  // the example: bytes 61 00 62 00 63 00
      {L"", L""},
      {L"\u00C4", L"C400"},          // outside ASCII, inside the BMP
      {L"\u20AC", L"AC20"},          // low byte first
      {L"\U0001F600", L"3DD800DE"},  // outside the BMP: a surrogate pair, each unit low byte first
      {L"a'%_\"",
       L"610027002500"
       L"5F002200"},  // quotes and wildcards are plain characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.code).ToUtf8());
    EXPECT_EQ(V_GlasMapping_Standardglas::HexCodeOf(c.code), c.hex);
  }
  // A code of the column's 20 characters gives 80 digits; one outside the BMP counts twice.
  EXPECT_EQ(V_GlasMapping_Standardglas::HexCodeOf(std::wstring(20, L'X')).GetLength(), 80);
  // The literal fits one character only where wchar_t is 32 bits wide. Each of the 20 characters
  // then becomes two UTF-16 units of four digits: 20 * 2 * 4 = 160.
  EXPECT_EQ(V_GlasMapping_Standardglas::HexCodeOf(std::wstring(20, L'\U0001F600')).GetLength(), 160);
  // The mapping keeps the hexadecimal code it is given; it never computes it.
  V_GlasMapping_Standardglas mapping(V_ID(1));
  mapping.SetStandardglas(L"abc");
  EXPECT_TRUE(mapping.GetHexCode().IsEmpty());
  // The text is neither hexadecimal nor derived from "abc", yet it comes back unchanged. Whoever
  // sets the code must therefore also set the matching hexadecimal form.
  mapping.SetHexCode(L"stale");
  EXPECT_EQ(mapping.GetHexCode(), L"stale");
}

TEST(Mappings, CopiesKeepEveryValue) {
  V_GlasMapping_Abstandhalter abstandhalter(V_ID(1));
  abstandhalter.SetRandverbundprofil(0);
  abstandhalter.SetAbstandhalter(V_ID(2));
  std::unique_ptr<V_GlasMapping_Abstandhalter> a(abstandhalter.CreateCopy());
  EXPECT_TRUE(a->Equals(abstandhalter));
  a->SetRandverbundprofil(-1);
  EXPECT_FALSE(a->Equals(abstandhalter));

  V_GlasMapping_ProfilFarbe farbe(V_ID(3));
  farbe.SetProfilFarbeAussen(V_ID(4));
  std::unique_ptr<V_GlasMapping_ProfilFarbe> f(farbe.CreateCopy());
  EXPECT_TRUE(f->Equals(farbe));
  // The same id as the outer colour goes into the inner one, so Equals has to compare the two
  // fields separately; looking at the outer colour alone would still report equality.
  f->SetProfilFarbeInnen(V_ID(4));
  EXPECT_FALSE(f->Equals(farbe));

  V_GlasMapping_Sprosse sprosse(V_ID(5));
  sprosse.SetSprossenFarbeInnen(V_ID(6));
  std::unique_ptr<V_GlasMapping_Sprosse> s(sprosse.CreateCopy());
  EXPECT_TRUE(s->Equals(sprosse));
  s->SetSprossenFarbeAussen(V_ID(6));
  EXPECT_FALSE(s->Equals(sprosse));

  V_GlasMapping_Sonderglas sonderglas(V_ID(7));
  sonderglas.SetGlasDicke(8.76);
  sonderglas.SetStdVerwendung(2);
  std::unique_ptr<V_GlasMapping_Sonderglas> g(sonderglas.CreateCopy());
  EXPECT_TRUE(g->Equals(sonderglas));
  g->SetStdVerwendung(1);
  EXPECT_FALSE(g->Equals(sonderglas));

  V_GlasMapping_Standardglas standardglas(V_ID(8));
  standardglas.SetGlasproduktChanged(true);
  std::unique_ptr<V_GlasMapping_Standardglas> p(standardglas.CreateCopy());
  EXPECT_TRUE(p->Equals(standardglas));
  p->GetArchivInhalt().SetBytes({1});
  EXPECT_FALSE(p->Equals(standardglas));
  // Without this reset, the byte left from the step before would already make the objects differ,
  // and the next expectation would say nothing about the remark.
  p->GetArchivInhalt().SetBytes({});
  p->SetBemerkung(L"x");
  EXPECT_FALSE(p->Equals(standardglas));
}

TEST(MappingUebersicht, ListsMakeEmptyObjectsAndCopiesKeepEveryValue) {
  auto sonder = V_GlasMappingSonderglasUebersichtListe::CreateItem();
  ASSERT_NE(sonder, nullptr);
  EXPECT_FALSE(sonder->GetKid().IsValid());
  EXPECT_TRUE(sonder->GetGlaspreisliste().IsEmpty());
  EXPECT_EQ(sonder->GetStdVerwendung(), 0);
  sonder->SetKid(V_ID(1));
  sonder->SetSonderglas(L"SG1");
  sonder->SetGlas(V_ID(2));
  sonder->SetGlasDicke(6.0);
  sonder->SetGlasKurzBez(L"Float 6");
  sonder->SetStdVerwendung(3);
  std::unique_ptr<V_GlasMappingSonderglasUebersicht> sonderCopy(sonder->CreateCopy());
  EXPECT_TRUE(sonderCopy->Equals(*sonder));
  sonderCopy->SetGlasLangBez(L"Float");
  EXPECT_FALSE(sonderCopy->Equals(*sonder));
  // The first object is still alive here, so a different address proves that the factory makes a
  // new object per call instead of handing out a shared one.
  EXPECT_NE(V_GlasMappingSonderglasUebersichtListe::CreateItem().get(), sonder.get());

  auto standard = V_GlasMappingStandardglasUebersichtListe::CreateItem();
  ASSERT_NE(standard, nullptr);
  EXPECT_FALSE(standard->IsGlasproduktChanged());
  standard->SetStandardglas(L"STD");
  standard->SetGlasprodukt(V_ID(9));
  standard->SetGlasproduktChanged(true);
  standard->SetProduktKurzBez(L"ISO 4/16/4");
  std::unique_ptr<V_GlasMappingStandardglasUebersicht> standardCopy(standard->CreateCopy());
  EXPECT_TRUE(standardCopy->Equals(*standard));
  standardCopy->SetGlasproduktChanged(false);
  EXPECT_FALSE(standardCopy->Equals(*standard));

  V_GlasMappingSonderglasUebersichtListe liste;
  liste.AddTail(V_GlasMappingSonderglasUebersichtListe::CreateItem());
  // The source holds one empty element, so the copied list has to match in its content as well as
  // in being a list of the same type.
  V_GlasMappingSonderglasUebersichtListe copy(liste);
  EXPECT_TRUE(copy.ElementsEqual(liste));
}
