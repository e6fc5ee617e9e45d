// The supplier settings, price and discount groups, base price determination, working-time filter
// and table, special permission and system settings: the separator marker and its guards, the value
// ranges the data objects take their kinds in, the three archives of the base price determination,
// the documented layouts, and the closed registry of the system settings.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PaneCoreTestSupport.h"
#include "fnd/XValues.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreisgruppe.h"
#include "panecore/VGlasSondererlaubnis.h"
#include "panecore/VGlasSystemEinstellung.h"
#include "panecore/VGlasUserZeitFilter.h"
#include "panecore/VGlasUserZeitTabelle.h"

using LE = V_GlasLieferantenEinstellungen;

namespace {

X_String Text(const wchar_t* text) { return text != nullptr ? X_String(text) : X_String(); }

std::string Show(const X_String& s) { return s.IsNull() ? "(null)" : "\"" + s.ToVString().ToUtf8() + "\""; }

}  // namespace

// What the host sends, what is held and stored, and what goes back to the host and to the data
// object; null stands for a null separator.
TEST(LieferantenEinstellungenTrennzeichen, MarkerOnReadingAndDecodingForTheHost) {
  struct Case {
    const wchar_t* sent;
    const wchar_t* held;
    const wchar_t* decoded;
  };
  const Case cases[] = {
      {L"; ", L"; #", L"; "},                 // semicolon and blank
      {L" ", L" #", L" "},                    // one blank
      {L"a #", L"a #", L"a "},                // ends in " #" itself: held so, the "#" taken for the marker
      {L"", L"", L""},                        // empty: no marker
      {nullptr, nullptr, nullptr},            // null stays null
      {L";", L";", L";"},                     // no trailing blank
      {L"#", L"#", L"#"},                     // one character: nothing to decode
      {L"  ", L"  #", L"  "},                 // two blanks: only the last one counts
      {L"abcd ", L"abcd #", L"abcd "},        // the longest separator with a trailing blank: six held
      {L"\u00E4 ", L"\u00E4 #", L"\u00E4 "},  // outside ASCII
      {L"# ", L"# #", L"# "},
  };
  for (const Case& c : cases) {
    X_String field = Text(c.sent);
    SCOPED_TRACE(Show(field));
    LE::AppendTrennzeichenMarker(field);
    EXPECT_TRUE(field.Equals(Text(c.held))) << Show(field);
    const X_String decoded = LE::DecodeTrennzeichen(field);
    EXPECT_TRUE(decoded.Equals(Text(c.decoded))) << Show(decoded);
  }
}

// Texts read from the database are decoded whatever their length, and a decoded text is not
// decoded again by a second read.
TEST(LieferantenEinstellungenTrennzeichen, DecodingIsSafeForStoredTextsOfAnyLength) {
  struct Case {
    const wchar_t* stored;
    const wchar_t* decoded;
  };
  const Case cases[] = {
      {L"", L""},     {L" ", L" "},   {L"#", L"#"},      {L" #", L" "},
      {L"##", L"##"}, {L"x#", L"x#"}, {L"ab #", L"ab "}, {L"abcde #", L"abcde "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.stored).ToUtf8());
    EXPECT_TRUE(LE::DecodeTrennzeichen(X_String(c.stored)).Equals(X_String(c.decoded)));
  }
  // Marking an already marked separator changes nothing: it ends in the marker.
  X_String marked(L"; #");
  LE::AppendTrennzeichenMarker(marked);
  EXPECT_TRUE(marked.Equals(X_String(L"; #")));
}

// A host's separator fits in five characters; marked, it takes at most six.
TEST(LieferantenEinstellungenTrennzeichen, GuardRefusesSeparatorsLongerThanFive) {
  struct Case {
    X_String sent;
    bool fits;
  };
  const Case cases[] = {
      {X_String(), true},           {X_String(L""), true},
      {X_String(L";"), true},       {X_String(L"12345"), true},
      {X_String(L"1234 "), true},   {X_String(L"123456"), false},
      {X_String(L"abcd #"), false}, {X_String(L"     "), true},
      {X_String(L"      "), false}, {X_String(V_LStringW(std::wstring(100, L'-'))), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Show(c.sent));
    EXPECT_EQ(LE::IsTrennzeichenZulaessig(c.sent), c.fits);
    if (!c.fits) continue;
    X_String held = c.sent;
    LE::AppendTrennzeichenMarker(held);
    EXPECT_LE(held.ToVString().GetLength(), LE::kMaxTrennzeichenLaenge + 1);
  }
}

TEST(WerteBereich, KeepsValuesInsideAndReplacesTheOthers) {
  constexpr V_GlasWerteBereich range{1, 4, 7};
  static_assert(range.Clamp(1) == 1 && range.Clamp(4) == 4 && range.Clamp(0) == 7 && range.Clamp(5) == 7);
  EXPECT_EQ(range.Clamp(X_Int32()), 7);  // null reads as 0
  EXPECT_EQ(range.Clamp(X_Int32(INT32_MIN)), 7);
  EXPECT_EQ(range.Clamp(X_Int32(INT32_MAX)), 7);
  EXPECT_EQ(range.Clamp(X_Int32(3)), 3);
  // The sandwich surcharge kind alone reads a null column as 1; the component kind reads it as 0.
  EXPECT_EQ(LE::ClampSandwichZuschlagArt(X_Int32()), 1);
  EXPECT_EQ(LE::ClampKomponentenZuschlagArt(X_Int32()), 0);
}

TEST(LieferantenEinstellungen, DefaultsAreWhatARowOfNullColumnsGives) {
  LE settings;
  EXPECT_FALSE(settings.GetKid().IsValid());
  EXPECT_EQ(settings.GetKomponentenZuschlagArt(), LE::ClampKomponentenZuschlagArt(X_Int32()));
  EXPECT_EQ(settings.GetSandwichZuschlagArt(), LE::ClampSandwichZuschlagArt(X_Int32()));
  EXPECT_EQ(settings.GetSprossenAuswertArt(), LE::ClampSprossenAuswertArt(X_Int32()));
  EXPECT_EQ(settings.GetSprossenKalkBasis(), LE::ClampSprossenKalkBasis(X_Int32()));
  EXPECT_EQ(settings.GetRastersprung(), 0);
  EXPECT_TRUE(settings.GetPreisZuschlag_Maut().IsEmpty());
  EXPECT_TRUE(settings.GetTextTrennzeichen().IsEmpty());
  // The user's own row has a fixed kid that the kid factory never hands out.
  EXPECT_EQ(LE::GetGlasLEAnwenderKid(), LE::GetGlasLEAnwenderKid());
  EXPECT_LT(LE::GetGlasLEAnwenderKid().GetValue(), 0);
  EXPECT_FALSE(V_KidFactory::IsReservedKid(LE::GetGlasLEAnwenderKid()));
  EXPECT_NE(LE::GetGlasLEAnwenderKid(), V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid());
}

TEST(LieferantenEinstellungen, CopiesKeepEveryValue) {
  LE settings(V_ID(1), V_ID(2));
  settings.SetPreisZuschlag_Maut(V_Currency::FromUnits(12345));
  settings.SetPreisZuschlag_Energie(V_Currency::FromUnits(-5));
  settings.SetAAuswertungGasFuellung(true);
  settings.SetSprossenmassRunden(true);
  settings.SetAbstandshalterAuswertung(true);
  settings.SetKomponentenZuschlagArt(2);
  settings.SetSandwichZuschlagArt(0);
  settings.SetSprossenAuswertArt(4);
  settings.SetSprossenKalkBasis(6);
  settings.SetRastersprung(-3);  // kept as given
  settings.SetTextTrennzeichen(L" / ");
  settings.GetArchivInhalt().SetBytes({1, 2, 3});
  std::unique_ptr<LE> copy(settings.CreateCopy());
  EXPECT_TRUE(copy->Equals(settings));
  EXPECT_EQ(copy->GetRastersprung(), -3);
  copy->SetAAuswertungGlas(true);
  EXPECT_FALSE(copy->Equals(settings));
  copy->SetAAuswertungGlas(false);
  copy->GetArchivInhalt().SetBytes({1, 2});
  EXPECT_FALSE(copy->Equals(settings));
}

// The three archives are read each on its own, in the argument order archive, price-determination
// list, size-surcharge list; a refused one is emptied and reported, the others are still read.
TEST(GrundPreisErmittlung, ThreeArchivesAreReadEachOnItsOwn) {
  const Bytes archiv = {'G', 'G', 'P', 'E', 1, 1, 0, 0, 0, 0xA1};
  const Bytes preise = {'G', 'P', 'E', 'L', 1, 2, 0, 0, 0, 0xB1, 0xB2};
  const Bytes zuschlaege = {'G', 'G', 'Z', 'L', 1, 3, 0, 0, 0, 0xC1, 0xC2, 0xC3};
  V_GlasGrundPreisErmittlung gpe(V_ID(5), V_ID(6));
  {
    ErrorCapture errors;
    ASSERT_TRUE(gpe.SetDataFromArchive(ArchiveOf(archiv), ArchiveOf(preise), ArchiveOf(zuschlaege)));
    EXPECT_EQ(errors.Count(), 0u);
  }
  EXPECT_EQ(gpe.GetArchivInhalt().GetBytes(), Bytes{0xA1});
  EXPECT_EQ(gpe.GetPreisermittlungListe().GetBytes(), (Bytes{0xB1, 0xB2}));
  EXPECT_EQ(gpe.GetGroessenZuschlagListe().GetBytes(), (Bytes{0xC1, 0xC2, 0xC3}));
  V_Archive a, p, z;
  gpe.StoreToArchive(a);
  gpe.StorePreisermittlungListe(p);
  gpe.StoreGroessenZuschlagListe(z);
  EXPECT_EQ(a.Bytes(), archiv);
  EXPECT_EQ(p.Bytes(), preise);
  EXPECT_EQ(z.Bytes(), zuschlaege);

  // Each position wants its own tag: the lists swapped are both refused, the archive still read.
  {
    ErrorCapture errors;
    EXPECT_FALSE(gpe.SetDataFromArchive(ArchiveOf(archiv), ArchiveOf(zuschlaege), ArchiveOf(preise)));
    EXPECT_EQ(errors.Count(), 2u);
  }
  EXPECT_EQ(gpe.GetArchivInhalt().GetBytes(), Bytes{0xA1});
  EXPECT_TRUE(gpe.GetPreisermittlungListe().GetBytes().empty());
  EXPECT_TRUE(gpe.GetGroessenZuschlagListe().GetBytes().empty());

  // Null lists are no error and empty them; a truncated archive is refused alone.
  ASSERT_TRUE(gpe.SetDataFromArchive(ArchiveOf(archiv), ArchiveOf(preise), ArchiveOf(zuschlaege)));
  {
    ErrorCapture errors;
    EXPECT_FALSE(gpe.SetDataFromArchive(ArchiveOf(Bytes(archiv.begin(), archiv.end() - 1)), V_ArchiveRef(),
                                        ArchiveOf(zuschlaege)));
    EXPECT_EQ(errors.Count(), 1u);
    EXPECT_NE(errors.LastText().Find(L"V_GlasGrundPreisErmittlung"), -1);
  }
  EXPECT_TRUE(gpe.GetArchivInhalt().GetBytes().empty());
  EXPECT_TRUE(gpe.GetPreisermittlungListe().GetBytes().empty());
  EXPECT_EQ(gpe.GetGroessenZuschlagListe().GetBytes(), (Bytes{0xC1, 0xC2, 0xC3}));
  EXPECT_EQ(gpe.GetKid(), V_ID(5));
  EXPECT_EQ(gpe.GetIDLieferant(), V_ID(6));
}

TEST(GrundPreisErmittlung, CopiesKeepEveryValue) {
  V_GlasGrundPreisErmittlung gpe(V_ID(5), V_ID(6));
  gpe.SetKurzBez(L"GPE");
  gpe.SetAktiv(true);
  gpe.SetRastersprung(10);
  gpe.SetGroessenZuschlagBerechnung(2);
  gpe.GetGroessenZuschlagListe().SetBytes({9});
  std::unique_ptr<V_GlasGrundPreisErmittlung> copy(gpe.CreateCopy());
  EXPECT_TRUE(copy->Equals(gpe));
  copy->GetPreisermittlungListe().SetBytes({9});
  EXPECT_FALSE(copy->Equals(gpe));
}

// The documented layout of the opaque archives, one class each with its tag.
TEST(StammdatenArchiveLayout, OpaqueContentUnderEachClassTag) {
  struct Case {
    const char* tag;
    std::function<Bytes(const Bytes&)> roundTrip;  // content in, stored bytes out
  };
  auto via = [](auto object) {
    return [object](const Bytes& content) mutable {
      object.GetArchivInhalt().SetBytes(content);
      return StoredBytes(object);
    };
  };
  const Case cases[] = {
      {"GLES", via(V_GlasLieferantenEinstellungen())},
      {"GPRG", via(V_GlasPreisgruppe())},
      {"GRBG", via(V_GlasRabattgruppe())},
      {"GUZF", via(V_GlasUserZeitFilter())},
      // A working-time table without entries keeps the version-1 form.
      {"GUZT",
       [](const Bytes& content) {
         V_GlasUserZeitTabelle tabelle;
         tabelle.SetAltDaten(content);
         return StoredBytes(tabelle);
       }},
      {"GSER", via(V_GlasSondererlaubnis())},
      {"GSYD", via(V_GlasSystemDaten())},
      {"GGPE", via(V_GlasGrundPreisErmittlung())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const Bytes expected = {static_cast<std::uint8_t>(c.tag[0]),
                            static_cast<std::uint8_t>(c.tag[1]),
                            static_cast<std::uint8_t>(c.tag[2]),
                            static_cast<std::uint8_t>(c.tag[3]),
                            1,
                            2,
                            0,
                            0,
                            0,
                            0xAB,
                            0xCD};
    EXPECT_EQ(c.roundTrip({0xAB, 0xCD}), expected);
  }
}

TEST(StammdatenArchiveLayout, ResistanceClassTexts) {
  Bytes golden = {'G', 'T', 'W', 'K', 1,                                                  // tag, version
                  1,   0,   0,   0,                                                       // class 1: one text
                  1,   0,   0,   0,   '1',                                                // language "1"
                  3,   0,   0,   0,   'R', 'C', '1'};                                     // text
  for (int klasse = 2; klasse <= 7; ++klasse) golden.insert(golden.end(), {0, 0, 0, 0});  // classes 2 to 7: none
  V_GlasTextWiderstandsklasse texte;
  texte.GetTexte(1)->SetAt(L"1", L"RC1");
  EXPECT_EQ(StoredBytes(texte), golden);

  V_GlasTextWiderstandsklasse back;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(golden)));
  V_LStringW text;
  EXPECT_TRUE(back.GetTexte(1)->Lookup(L"1", text));
  EXPECT_EQ(text, L"RC1");
  for (int klasse : {0, 8, -1, 1000}) EXPECT_EQ(back.GetTexte(klasse), nullptr) << klasse;

  // Six maps are not seven.
  ErrorCapture errors;
  EXPECT_FALSE(back.SetDataFromArchive(ArchiveOf(Bytes(golden.begin(), golden.end() - 4))));
  EXPECT_EQ(errors.Count(), 1u);
  EXPECT_TRUE(back.GetTexte(1)->IsEmpty());
}

// --- System settings ---------------------------------------------------------------------------------

TEST(SystemEinstellungListe, CreateItemByClassNameMakesEachKindUnderItsStoredName) {
  struct Known {
    V_LStringW storedName;
    bool resistanceTexts;
  };
  const Known known[] = {{V_GlasTextWiderstandsklasse::GetClassNameDef(), true},
                         {V_GlasSystemDaten::GetClassNameDef(), false}};
  EXPECT_EQ(known[0].storedName, L"V_GlasTextWiderstand");  // the class name cut to the column's 20
  EXPECT_EQ(known[1].storedName, L"V_GlasSystemDaten");
  const auto names = V_GlasSystemEinstellungListe::GetClassNames();
  ASSERT_EQ(names.size(), 2u);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i].ToUtf8());
    EXPECT_EQ(names[i], known[i].storedName);
    EXPECT_LE(names[i].GetLength(), 20);
    auto setting = V_GlasSystemEinstellungListe::CreateItemByClassName(names[i]);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->ClassName(), names[i]);
    EXPECT_EQ(dynamic_cast<V_GlasTextWiderstandsklasse*>(setting.get()) != nullptr, known[i].resistanceTexts);
    EXPECT_TRUE(V_GlasSystemEinstellungListe::IsKnownClassName(names[i]));
    auto second = V_GlasSystemEinstellungListe::CreateItemByClassName(names[i]);
    EXPECT_NE(second.get(), setting.get());
  }
}

TEST(SystemEinstellungListe, CreateItemByClassNameAnswersNullForAnyOtherName) {
  const std::wstring nameWithNul(L"V_GlasSystemDaten\0x", 19);
  const V_LStringW refused[] = {
      V_LStringW(),                    // a null class name reads as an empty text
      L"V_GlasTextWiderstandsklasse",  // the class's own name, 27 characters, is never stored
      L"V_GlasTextWiderstands",        // 21 characters
      L"V_GlasTextWiderstan",          // 19: cut once too often
      L"v_glassystemdaten",            // names compare exactly
      L"V_GLASSYSTEMDATEN",
      L"V_GlasSystemEinstellung",  // the abstract base
      L"V_GlasSandwich",           // a data object of another table
      L"V_GlasLieferantenEinstellungen",
      L" V_GlasSystemDaten",
      L"V_GlasSystemDaten ",
      V_LStringW(std::wstring(100000, L'V')),
      V_LStringW(nameWithNul),
      L"../V_GlasSystemDaten",
      L"V_GlasSystemDaten'; DROP TABLE GLAS_SYSTEMEINSTELLUNG; --",
  };
  for (const auto& name : refused) {
    SCOPED_TRACE(name.Left(40).ToUtf8());
    EXPECT_EQ(V_GlasSystemEinstellungListe::CreateItemByClassName(name), nullptr);
    EXPECT_FALSE(V_GlasSystemEinstellungListe::IsKnownClassName(name));
  }
}

// The business object fills a setting through the base's three virtual operations; each kind reads
// its own data from the archive, and refuses the other kind's.
TEST(SystemEinstellung, VirtualOperationsReachTheKind) {
  V_GlasTextWiderstandsklasse texte;
  texte.GetTexte(3)->SetAt(L"de", L"RC 3");
  V_GlasSystemDaten daten;
  daten.GetArchivInhalt().SetBytes({7, 7});
  const V_ArchiveRef textArchiv = ArchiveOf(StoredBytes(texte));
  const V_ArchiveRef datenArchiv = ArchiveOf(StoredBytes(daten));

  for (const V_LStringW& name : V_GlasSystemEinstellungListe::GetClassNames()) {
    SCOPED_TRACE(name.ToUtf8());
    std::unique_ptr<V_GlasSystemEinstellung> setting = V_GlasSystemEinstellungListe::CreateItemByClassName(name);
    setting->SetKid(V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid());
    setting->SetKey(L"WIDERSTAND");
    const bool isTexte = dynamic_cast<V_GlasTextWiderstandsklasse*>(setting.get()) != nullptr;
    {
      ErrorCapture errors;
      EXPECT_TRUE(setting->SetDataFromArchive(isTexte ? textArchiv : datenArchiv));
      EXPECT_EQ(errors.Count(), 0u);
    }
    if (isTexte) {
      V_LStringW text;
      EXPECT_TRUE(dynamic_cast<V_GlasTextWiderstandsklasse&>(*setting).GetTexte(3)->Lookup(L"de", text));
      EXPECT_EQ(text, L"RC 3");
    } else {
      EXPECT_EQ(dynamic_cast<V_GlasSystemDaten&>(*setting).GetArchivInhalt().GetBytes(), (Bytes{7, 7}));
    }
    EXPECT_EQ(setting->GetKid(), V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid());
    EXPECT_EQ(setting->GetKey(), L"WIDERSTAND");
    std::unique_ptr<V_GlasSystemEinstellung> copy(setting->CreateCopy());
    EXPECT_TRUE(copy->Equals(*setting));
    EXPECT_EQ(copy->ClassName(), name);
    {
      ErrorCapture errors;
      EXPECT_FALSE(setting->SetDataFromArchive(isTexte ? datenArchiv : textArchiv));
      EXPECT_EQ(errors.Count(), 1u);
    }
    EXPECT_FALSE(copy->Equals(*setting));  // the refused archive emptied the data
  }
  // Same values, another kind: not equal.
  V_GlasSystemDaten leer;
  V_GlasTextWiderstandsklasse auchLeer;
  EXPECT_FALSE(leer.Equals(auchLeer));
  EXPECT_FALSE(auchLeer.Equals(leer));
}

TEST(Stammdaten, CopiesKeepEveryValue) {
  V_GlasPreisgruppe preis(V_ID(1), V_ID(2));
  preis.SetKurzBez(L"PG1");
  preis.SetPreis(V_Currency::FromUnits(995000));
  std::unique_ptr<V_GlasPreisgruppe> preisCopy(preis.CreateCopy());
  EXPECT_TRUE(preisCopy->Equals(preis));
  preisCopy->SetPreis(V_Currency::FromUnits(995001));
  EXPECT_FALSE(preisCopy->Equals(preis));

  V_GlasRabattgruppe rabatt(V_ID(1), V_ID(2));
  rabatt.SetRabattSatz(12.5);
  std::unique_ptr<V_GlasRabattgruppe> rabattCopy(rabatt.CreateCopy());
  EXPECT_TRUE(rabattCopy->Equals(rabatt));
  rabattCopy->SetIDLieferant(V_ID(3));
  EXPECT_FALSE(rabattCopy->Equals(rabatt));

  V_GlasUserZeitFilter filter(V_ID(4));
  filter.SetZeitFilter(9);  // kept as given: the business object maps the stored kinds
  filter.SetFilterWertVon(10.0);
  filter.SetFilterWertBis(5.0);  // below the lower value: kept
  filter.SetZeitTabelle(V_ID(5));
  filter.SetStufenglas(true);
  filter.SetHinweis(L"Hinweis");
  std::unique_ptr<V_GlasUserZeitFilter> filterCopy(filter.CreateCopy());
  EXPECT_TRUE(filterCopy->Equals(filter));
  EXPECT_EQ(filterCopy->GetZeitFilter(), 9);
  EXPECT_EQ(filterCopy->GetFilterWertBis(), 5.0);
  filterCopy->SetFIB(true);
  EXPECT_FALSE(filterCopy->Equals(filter));

  V_GlasUserZeitFilter defaults;
  EXPECT_EQ(defaults.GetZeitFilter(), 1);
  EXPECT_EQ(defaults.GetFuellungsTyp(), 1);
  EXPECT_EQ(defaults.GetMaterialArt(), 1);
  EXPECT_EQ(defaults.GetFensterForm(), 1);
  EXPECT_EQ(defaults.GetMontageArt(), 1);
  EXPECT_FALSE(defaults.GetZeitTabelle().IsValid());

  V_GlasSondererlaubnis erlaubnis(V_ID(6));
  erlaubnis.SetUserId(V_ID(7));
  std::unique_ptr<V_GlasSondererlaubnis> erlaubnisCopy(erlaubnis.CreateCopy());
  EXPECT_TRUE(erlaubnisCopy->Equals(erlaubnis));
  erlaubnisCopy->SetUserId(V_ID(8));
  EXPECT_FALSE(erlaubnisCopy->Equals(erlaubnis));

  V_GlasUserZeitTabelle tabelle(V_ID(9));
  tabelle.SetLangBez(L"Zeiten");
  std::unique_ptr<V_GlasUserZeitTabelle> tabelleCopy(tabelle.CreateCopy());
  EXPECT_TRUE(tabelleCopy->Equals(tabelle));
  tabelleCopy->SetLangBez(L"Zeiten 2");
  EXPECT_FALSE(tabelleCopy->Equals(tabelle));
}
