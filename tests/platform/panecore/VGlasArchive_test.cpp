// Data-object archives: the documented byte layouts, round trips for every class with an archive,
// and a table of malformed archives (untrusted bytes) that must leave the archived content at its
// defaults with one report, never crash or read past the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "KomponentenTestSupport.h"
#include "PaneCoreTestSupport.h"
#include "fnd/VArchive.h"
#include "panecore/VGlasBeschichtung.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasMapping.h"
#include "panecore/VGlasPreisgruppe.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasSondererlaubnis.h"
#include "panecore/VGlasStandardProdukt.h"
#include "panecore/VGlasSystemEinstellung.h"
#include "panecore/VGlasUserZeitFilter.h"
#include "panecore/VGlasUserZeitTabelle.h"

namespace {

using E = V_CheckupEntry;

// A common set of typed tests runs over the classes in ArchiveClasses and learns about each one
// from its ArchiveTraits specialization. The traits build an object with data that lies outside
// the archive, fill in archived content, and tell filled content from defaults. The fixture stores
// such an object, damages or cuts the bytes, and reads them into an object that is already filled,
// so leftovers of old content show. Further tests pin single layouts byte by byte, the limits on
// counts and lengths, and the reasons given in error reports. The helper here joins entries into
// one condition and fails the test if an entry is refused.
V_CheckupObject Bedingung(std::initializer_list<V_CheckupEntry> entries) {
  V_CheckupObject bedingung;
  for (const auto& e : entries) EXPECT_TRUE(bedingung.Add(e));
  return bedingung;
}

// Appends a section, then sets its condition and one text per language key. The condition comes in
// by value so that it can be moved on, and an empty {} stands for a section without one.
V_GlasTextAbschnitt* AddAbschnitt(V_GlasTextAbschnittListe& liste, V_CheckupObject bedingung,
                                  std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> texte) {
  auto* a = liste.AddTail(new V_GlasTextAbschnitt());
  a->SetBedingung(std::move(bedingung));
  for (const auto& [k, t] : texte) a->GetTexte().SetAt(k, t);
  return a;
}

// The counterpart for product rules, with a kind in addition and messages in place of texts.
V_GlasProduktValidator* AddValidator(V_GlasProduktValidatorListe& liste, int art, V_CheckupObject bedingung,
                                     std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> texte) {
  auto* v = liste.AddTail(new V_GlasProduktValidator());
  v->SetArt(art);
  v->SetBedingung(std::move(bedingung));
  for (const auto& [k, t] : texte) v->GetMeldungen().SetAt(k, t);
  return v;
}

// Per class: how to make an object whose names the archive must not touch, how to give it archived
// content, and how to tell that content (and its defaults) apart.
template <class T>
struct ArchiveTraits;

// Traits for classes that hold their archive content as raw bytes. A specialization inherits these
// and adds its tag, Make and NamesKept.
template <class T>
struct OpaqueTraits {
  // The bytes include 0x00, 0xFE and 0xFF so that code treating the block as text, or as signed
  // characters, would lose or change something.
  static void FillContent(T& o) { o.SetArchivDaten({0x00, 0x01, 0xFE, 0xFF, 0x7F}); }
  static bool ContentIsDefault(const T& o) { return o.GetArchivDaten().empty(); }
  static bool SameContent(const T& a, const T& b) { return a.GetArchivDaten() == b.GetArchivDaten(); }
};

// There is no kVersion here, so ArchiveVersion expects version 1. The id and short name are set in
// Make and checked in NamesKept; the two must be changed together.
template <>
struct ArchiveTraits<V_GlasLieferant> : OpaqueTraits<V_GlasLieferant> {
  static constexpr const char* kTag = "GLIE";
  static V_GlasLieferant Make() {
    V_GlasLieferant o(V_ID(7));
    o.SetKurzBez(L"LIEF");
    return o;
  }
  static bool NamesKept(const V_GlasLieferant& o) { return o.GetKid() == V_ID(7) && o.GetKurzBez() == L"LIEF"; }
};

template <>
struct ArchiveTraits<V_GlasStandardProdukt> : OpaqueTraits<V_GlasStandardProdukt> {
  static constexpr const char* kTag = "GSTP";
  static V_GlasStandardProdukt Make() {
    V_GlasStandardProdukt o(V_ID(8));
    o.SetKurzBez(L"STD");
    return o;
  }
  static bool NamesKept(const V_GlasStandardProdukt& o) { return o.GetKid() == V_ID(8) && o.GetKurzBez() == L"STD"; }
};

template <>
struct ArchiveTraits<V_GlasProduktVorlage> {
  static constexpr const char* kTag = "GPRD";
  // Filled objects are stored as version 2. Version 1, which holds just the raw block, is still
  // read, as the OpaqueContent test shows.
  static constexpr std::uint8_t kVersion = 2;
  // Puts a value into each part that SameContent compares: texts, rule ids, the two settings, the
  // size limits and the raw block. A new archived field belongs in both functions.
  static void FillContent(V_GlasProduktVorlage& o) {
    o.GetDruckTexte().SetAt(L"de", L"Isolierglas \u00C4");
    o.GetProduktRegeln().Add(V_ID(41));
    o.GetProduktRegeln().Add(V_ID(42));
    o.SetFolgeGlasInaktiv(true);
    o.SetRandAustauschModus(2);
    o.GetMassgrenzen().SetAktiv(true);
    o.GetMassgrenzen().SetMaxBreite(2500.0);
    o.GetMassgrenzen().SetSeitenVerhaeltnis2(1, 8);
    o.SetArchivDaten({0x00, 0x01, 0xFE, 0xFF, 0x7F});
  }
  // Relies on the class's own HasArchivInhalt, so a field that method forgets would not be noticed
  // as left over here.
  static bool ContentIsDefault(const V_GlasProduktVorlage& o) { return !o.HasArchivInhalt(); }
  static bool SameContent(const V_GlasProduktVorlage& a, const V_GlasProduktVorlage& b) {
    return a.GetDruckTexte() == b.GetDruckTexte() && a.GetProduktRegeln() == b.GetProduktRegeln() &&
           a.IsFolgeGlasInaktiv() == b.IsFolgeGlasInaktiv() && a.GetRandAustauschModus() == b.GetRandAustauschModus() &&
           a.GetMassgrenzen().Equals(b.GetMassgrenzen()) && a.GetArchivDaten() == b.GetArchivDaten();
  }
  static V_GlasProduktVorlage Make() {
    V_GlasProduktVorlage o;
    o.SetKid(V_ID(9));
    o.SetKurzBez(L"PROD");
    return o;
  }
  static bool NamesKept(const V_GlasProduktVorlage& o) { return o.GetKid() == V_ID(9) && o.GetKurzBez() == L"PROD"; }
};

template <>
struct ArchiveTraits<V_GlasDruckTextaufbau> {
  static constexpr const char* kTag = "GDTA";
  static V_GlasDruckTextaufbau Make() {
    V_GlasDruckTextaufbau o(V_ID(10));
    o.SetKurzBez(L"DTA");
    // The standard text number lies outside the archive like the id and the short name, so reading
    // must leave the 3 in place.
    o.SetTextStd(3);
    return o;
  }
  static bool NamesKept(const V_GlasDruckTextaufbau& o) {
    return o.GetKid() == V_ID(10) && o.GetKurzBez() == L"DTA" && o.GetTextStd() == 3;
  }
  // Covers a section with condition and two languages, a section with neither, and a nested
  // condition. The production texts stay empty, so an empty list between two filled ones is stored
  // as well.
  static void FillContent(V_GlasDruckTextaufbau& o) {
    AddAbschnitt(o.GetEingabeTexte(), Bedingung({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_Gleich, L"\u00C4")}),
                 {{L"de", L"«GLAS_PRO\\GLAS_BEZ» Ä"}, {L"en", L"Text"}});
    AddAbschnitt(o.GetEingabeTexte(), {}, {});
    AddAbschnitt(o.GetBestellTexte(),
                 Bedingung({E::Oder({E::Fehlt(L"GLAS_ABH\\GLAS_KBZ"),
                                     E::Vergleich(L"GLAS_SC1\\GLAS_GLD", E::AT_KleinerGleich, 6)})}),
                 {{L"fr", L"Commande"}});
  }
  static bool ContentIsDefault(const V_GlasDruckTextaufbau& o) {
    return o.GetTextAbschnittListe(1)->IsEmpty() && o.GetTextAbschnittListe(2)->IsEmpty() &&
           o.GetTextAbschnittListe(3)->IsEmpty();
  }
  static bool SameContent(const V_GlasDruckTextaufbau& a, const V_GlasDruckTextaufbau& b) {
    // The lists are numbered from 1 to 3; GetTextAbschnittListe answers null outside that range,
    // so the loop must keep to it before dereferencing.
    for (int i = 1; i <= 3; ++i) {
      if (!a.GetTextAbschnittListe(i)->ElementsEqual(*b.GetTextAbschnittListe(i))) return false;
    }
    return true;
  }
};

template <>
struct ArchiveTraits<V_GlasProduktRegel> {
  static constexpr const char* kTag = "GPRR";
  static V_GlasProduktRegel Make() {
    V_GlasProduktRegel o(V_ID(11), V_ID(12));
    o.SetKurzBez(L"REGEL");
    o.SetAktiv(true);
    return o;
  }
  static bool NamesKept(const V_GlasProduktRegel& o) {
    return o.GetKid() == V_ID(11) && o.GetIDLieferant() == V_ID(12) && o.GetKurzBez() == L"REGEL" && o.IsAktiv();
  }
  // Both lists are filled, as they are stored one after the other. The kind -7 shows that the sign
  // survives, and the external validator has a condition but no messages.
  static void FillContent(V_GlasProduktRegel& o) {
    AddValidator(o.GetValidatorListe(), 1, Bedingung({E::Vergleich(L"GLAS_CSA", E::AT_Gleich, true)}),
                 {{L"de", L"Hinweis"}});
    AddValidator(o.GetValidatorListe(), -7, {}, {{L"de", L"Fehler"}, {L"en", L"Error"}});
    AddValidator(o.GetValidatorListeExtern(), 2, Bedingung({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Groesser, 1.1)}),
                 {});
  }
  static bool ContentIsDefault(const V_GlasProduktRegel& o) {
    return o.GetValidatorListe().IsEmpty() && o.GetValidatorListeExtern().IsEmpty();
  }
  static bool SameContent(const V_GlasProduktRegel& a, const V_GlasProduktRegel& b) {
    return a.GetValidatorListe().ElementsEqual(b.GetValidatorListe()) &&
           a.GetValidatorListeExtern().ElementsEqual(b.GetValidatorListeExtern());
  }
};

// Shared by the coating and the ornament glass. The first text has a character outside ASCII,
// whose stored length in bytes can differ from its length in characters.
void FillPrintTexts(V_GlasTextMap& texte) {
  texte.SetAt(L"de", L"W\u00E4rmeschutz 1.1");
  texte.SetAt(L"en", L"Low-E");
}

template <>
struct ArchiveTraits<V_GlasBeschichtung> {
  static constexpr const char* kTag = "GBES";
  static V_GlasBeschichtung Make() {
    V_GlasBeschichtung o(V_ID(13), V_ID(14));
    o.SetKurzBez(L"BES");
    o.SetAktiv(true);
    return o;
  }
  static bool NamesKept(const V_GlasBeschichtung& o) {
    return o.GetKid() == V_ID(13) && o.GetIDLieferant() == V_ID(14) && o.GetKurzBez() == L"BES" && o.IsAktiv();
  }
  // Side 2 is left at 0 between filled sides, so the values must keep their positions, and -2 on
  // side 4 must keep its sign.
  static void FillContent(V_GlasBeschichtung& o) {
    FillPrintTexts(o.GetDruckTexte());
    o.SetSeite(1, 4);
    o.SetSeite(3, 5);
    o.SetSeite(4, -2);
  }
  static bool ContentIsDefault(const V_GlasBeschichtung& o) {
    return o.GetDruckTexte().IsEmpty() && o.GetSeite(1) == 0 && o.GetSeite(2) == 0 && o.GetSeite(3) == 0 &&
           o.GetSeite(4) == 0;
  }
  static bool SameContent(const V_GlasBeschichtung& a, const V_GlasBeschichtung& b) {
    // Sides are counted from 1, not from 0.
    for (int p = 1; p <= 4; ++p) {
      if (a.GetSeite(p) != b.GetSeite(p)) return false;
    }
    return a.GetDruckTexte() == b.GetDruckTexte();
  }
};

// The glass kinds share one archive form; the ornament kind also shows that the structure data
// (set by the business object, not archived) stays.
template <>
struct ArchiveTraits<V_GlasOrnamentGlas> {
  static constexpr const char* kTag = "GGLS";
  static constexpr std::uint8_t kVersion = 2;
  static V_GlasOrnamentGlas Make() {
    V_GlasOrnamentGlas o;
    o.SetKid(V_ID(15));
    o.SetKurzBez(L"ORN");
    o.SetStrukturSeite(3);
    return o;
  }
  static bool NamesKept(const V_GlasOrnamentGlas& o) {
    return o.GetKid() == V_ID(15) && o.GetKurzBez() == L"ORN" && o.GetStrukturSeite() == 3;
  }
  // Fills flags, colours and the thickness list with two kinds of entry: a plain 4.0 with order
  // code and limits, and a compound one with elements of its own. Reading has to bring back the
  // right kind for each entry.
  static void FillContent(V_GlasOrnamentGlas& o) {
    FillPrintTexts(o.GetDruckTexte());
    o.SetZwischenschichten(true);
    o.SetTransparent(true);
    // Four different channel values make a changed channel order visible.
    o.SetAnzeigeFarbe(V_RGBA_Value(10, 20, 30, 40));
    o.SetRALFarbe(L"9010");
    auto* vier = o.GetDickeListe().AddTail(new V_GlasDicke(4.0));
    vier->SetBestellcode(L"O4");
    vier->GetMassgrenzen().SetAktiv(true);
    vier->GetMassgrenzen().SetMinHoehe(200.0);
    auto* verbund = new V_GlasDicke_Verbund(8.76);
    verbund->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(1), V_ID(15), 4.0));
    // The second element gives a fourth argument that the first leaves at its default, so elements
    // with and without it are both stored.
    verbund->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(2), V_ID(16), 4.0, V_ID(17)));
    o.GetDickeListe().AddTail(verbund);
  }
  static bool ContentIsDefault(const V_GlasOrnamentGlas& o) {
    return o.GetDruckTexte().IsEmpty() && !o.HasZwischenschichten() && !o.IsTransparent() &&
           o.GetAnzeigeFarbe() == V_RGBA_Value() && o.GetRALFarbe().IsEmpty() && o.GetDickeListe().IsEmpty();
  }
  static bool SameContent(const V_GlasOrnamentGlas& a, const V_GlasOrnamentGlas& b) {
    return a.GetDruckTexte() == b.GetDruckTexte() && a.HasZwischenschichten() == b.HasZwischenschichten() &&
           a.IsTransparent() == b.IsTransparent() && a.GetAnzeigeFarbe() == b.GetAnzeigeFarbe() &&
           a.GetRALFarbe() == b.GetRALFarbe() && a.GetDickeListe() == b.GetDickeListe();
  }
};
// For the component classes the traits come from a shared template that takes the maker function
// and the tag. The tag is given letter by letter because a string literal cannot be a template
// argument.
template <>
struct ArchiveTraits<V_GlasAbstandshalter>
    : komponenten_test::ArchiveTraitsOf<V_GlasAbstandshalter, komponenten_test::MakeAbstandshalter, 'G', 'A', 'H', 'S',
                                        2> {};
template <>
struct ArchiveTraits<V_GlasSekundaerDichtung>
    : komponenten_test::ArchiveTraitsOf<V_GlasSekundaerDichtung, komponenten_test::MakeSekundaerDichtung, 'G', 'S', 'D',
                                        'S', 2> {};
template <>
struct ArchiveTraits<V_GlasGasFuellung>
    : komponenten_test::TexteArchiveTraitsOf<V_GlasGasFuellung, komponenten_test::MakeGasFuellung, 'G', 'G', 'F',
                                             'S'> {};
template <>
struct ArchiveTraits<V_GlasInSprosse>
    : komponenten_test::ArchiveTraitsOf<V_GlasInSprosse, komponenten_test::MakeInSprosse, 'G', 'S', 'P', 'S', 2> {};

template <>
struct ArchiveTraits<V_GlasGlasStufenVerbund>
    : komponenten_test::ArchiveTraitsOf<V_GlasGlasStufenVerbund, komponenten_test::MakeGlasStufenVerbund, 'G', 'S', 'F',
                                        'S', 2> {};
template <>
struct ArchiveTraits<V_GlasVerbundstoff>
    : komponenten_test::TexteArchiveTraitsOf<V_GlasVerbundstoff, komponenten_test::MakeVerbundstoff, 'G', 'V', 'S',
                                             'S'> {};
template <>
struct ArchiveTraits<V_GlasKantenbearbeitungen>
    : komponenten_test::TexteArchiveTraitsOf<V_GlasKantenbearbeitungen, komponenten_test::MakeKantenbearbeitungen, 'G',
                                             'K', 'A', 'S'> {};
template <>
struct ArchiveTraits<V_GlasRandeinfaerbungen>
    : komponenten_test::ArchiveTraitsOf<V_GlasRandeinfaerbungen, komponenten_test::MakeRandeinfaerbungen, 'G', 'R', 'E',
                                        'S', 2> {};
// MakeBasis is itself a template, so the maker has to be named for this class before its address
// can serve as an argument.
template <>
struct ArchiveTraits<V_GlasProfilFarbe>
    : komponenten_test::TexteArchiveTraitsOf<V_GlasProfilFarbe, komponenten_test::MakeBasis<V_GlasProfilFarbe>, 'G',
                                             'F', 'B', 'S'> {};
template <>
struct ArchiveTraits<V_GlasSprossenParamBasis>
    : komponenten_test::ArchiveTraitsOf<V_GlasSprossenParamBasis, komponenten_test::MakeBasis<V_GlasSprossenParamBasis>,
                                        'G', 'K', 'B', 'S', 2> {};

// The master data whose archive the library keeps as one opaque block (V_GlasArchivInhalt).
template <class T>
struct InhaltTraits {
  // Works like OpaqueTraits, but the bytes sit in a content object reached through GetArchivInhalt
  // and not in the class itself.
  static void FillContent(T& o) { o.GetArchivInhalt().SetBytes({0x00, 0x01, 0xFE, 0xFF, 0x7F}); }
  static bool ContentIsDefault(const T& o) { return o.GetArchivInhalt().GetBytes().empty(); }
  static bool SameContent(const T& a, const T& b) { return a.GetArchivInhalt() == b.GetArchivInhalt(); }
};

template <>
struct ArchiveTraits<V_GlasLieferantenEinstellungen> {
  static constexpr const char* kTag = "GLES";
  static constexpr std::uint8_t kVersion = 3;  // with model surcharges
  // The raw block and the surcharge list are both filled, since ContentIsDefault and SameContent
  // look at both. Reading must clear or restore the two together.
  static void FillContent(V_GlasLieferantenEinstellungen& o) {
    InhaltTraits<V_GlasLieferantenEinstellungen>::FillContent(o);
    o.GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(10, 5.5, 2.0, 0.0));
    o.GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(0, 1.0, 1.0, 1.0));
  }
  static bool ContentIsDefault(const V_GlasLieferantenEinstellungen& o) {
    return InhaltTraits<V_GlasLieferantenEinstellungen>::ContentIsDefault(o) && o.GetModellZuschlagListe().IsEmpty();
  }
  static bool SameContent(const V_GlasLieferantenEinstellungen& a, const V_GlasLieferantenEinstellungen& b) {
    return InhaltTraits<V_GlasLieferantenEinstellungen>::SameContent(a, b) &&
           a.GetModellZuschlagListe() == b.GetModellZuschlagListe();
  }
  // The separator, the surcharge kind and the supplier id are set here because they are not part
  // of the archive and must outlive both a successful and a refused read.
  static V_GlasLieferantenEinstellungen Make() {
    V_GlasLieferantenEinstellungen o(V_ID(16), V_ID(17));
    o.SetTextTrennzeichen(L"; ");
    o.SetSandwichZuschlagArt(2);
    return o;
  }
  static bool NamesKept(const V_GlasLieferantenEinstellungen& o) {
    return o.GetKid() == V_ID(16) && o.GetIDLieferant() == V_ID(17) && o.GetTextTrennzeichen() == L"; " &&
           o.GetSandwichZuschlagArt() == 2;
  }
};

// Adds the names to InhaltTraits for classes built from an id. The id is a template argument, so
// each class gets a number of its own without repeating the two functions.
template <class T, std::int64_t KidValue>
struct NamedInhaltTraits : InhaltTraits<T> {
  static T Make() {
    // The braces are needed: T o(V_ID(KidValue)) would be read as the declaration of a function
    // with a parameter called KidValue. A literal, as in V_ID(7) elsewhere, does not have this
    // problem.
    T o{V_ID(KidValue)};
    o.SetKurzBez(L"KURZ");
    o.SetBezeichnungT(L"Text \u00C4");
    return o;
  }
  static bool NamesKept(const T& o) {
    return o.GetKid() == V_ID(KidValue) && o.GetKurzBez() == L"KURZ" && o.GetBezeichnungT() == L"Text \u00C4";
  }
};

template <>
struct ArchiveTraits<V_GlasPreisgruppe> : NamedInhaltTraits<V_GlasPreisgruppe, 18> {
  static constexpr const char* kTag = "GPRG";
};

template <>
struct ArchiveTraits<V_GlasRabattgruppe> : NamedInhaltTraits<V_GlasRabattgruppe, 19> {
  static constexpr const char* kTag = "GRBG";
};

template <>
struct ArchiveTraits<V_GlasUserZeitFilter> : NamedInhaltTraits<V_GlasUserZeitFilter, 20> {
  static constexpr const char* kTag = "GUZF";
};

template <>
struct ArchiveTraits<V_GlasUserZeitTabelle> {
  static constexpr const char* kTag = "GUZT";
  static constexpr std::uint8_t kVersion = 2;  // with entries
  // Formula texts with spaces, operators and a character outside ASCII, a negative number and a
  // zero are stored next to the older raw data; both parts have to come back.
  static void FillContent(V_GlasUserZeitTabelle& o) {
    o.GetEntryListe().AddTail(new V_GlasUserZeitEntry(L"2*G03", 2.5, 7));
    o.GetEntryListe().AddTail(new V_GlasUserZeitEntry(L"G02 / 1000 + \u00C4", -1.0, 0));
    o.SetAltDaten({0x00, 0x01, 0xFE});
  }
  static bool ContentIsDefault(const V_GlasUserZeitTabelle& o) {
    return o.GetEntryListe().GetCount() == 0 && o.GetAltDaten().empty();
  }
  static bool SameContent(const V_GlasUserZeitTabelle& a, const V_GlasUserZeitTabelle& b) {
    return a.GetEntryListe().ElementsEqual(b.GetEntryListe()) && a.GetAltDaten() == b.GetAltDaten();
  }
  // Borrows Make and NamesKept without inheriting. Members of a template are instantiated only
  // when used, so its content functions, which do not fit this class, cause no error.
  static V_GlasUserZeitTabelle Make() { return NamedInhaltTraits<V_GlasUserZeitTabelle, 21>::Make(); }
  static bool NamesKept(const V_GlasUserZeitTabelle& o) {
    return NamedInhaltTraits<V_GlasUserZeitTabelle, 21>::NamesKept(o);
  }
};

template <>
struct ArchiveTraits<V_GlasSondererlaubnis> : InhaltTraits<V_GlasSondererlaubnis> {
  static constexpr const char* kTag = "GSER";
  static V_GlasSondererlaubnis Make() {
    V_GlasSondererlaubnis o(V_ID(22));
    // The user id is kept outside the archive, so NamesKept checks it together with the object's
    // own id.
    o.SetUserId(V_ID(23));
    return o;
  }
  static bool NamesKept(const V_GlasSondererlaubnis& o) { return o.GetKid() == V_ID(22) && o.GetUserId() == V_ID(23); }
};

// For settings that are built empty and then given an id and a key. It has no content functions,
// so a specialization adds them or inherits them from InhaltTraits.
template <class T>
struct SettingTraits {
  static T Make() {
    T o;
    o.SetKid(V_ID(24));
    o.SetKey(L"KEY");
    return o;
  }
  static bool NamesKept(const T& o) { return o.GetKid() == V_ID(24) && o.GetKey() == L"KEY"; }
};

// The two bases share no function names: one brings the content functions and the other Make and
// NamesKept, so the combined traits have no ambiguous call.
template <>
struct ArchiveTraits<V_GlasSystemDaten> : InhaltTraits<V_GlasSystemDaten>, SettingTraits<V_GlasSystemDaten> {
  static constexpr const char* kTag = "GSYD";
};

template <>
struct ArchiveTraits<V_GlasTextWiderstandsklasse> : SettingTraits<V_GlasTextWiderstandsklasse> {
  static constexpr const char* kTag = "GTWK";
  // Classes 1, 2 and 7 get texts and the ones between stay empty. If the archive lost the empty
  // ones, the text of class 7 would come back under another number.
  static void FillContent(V_GlasTextWiderstandsklasse& o) {
    o.GetTexte(1)->SetAt(L"de", L"RC 1 N");
    o.GetTexte(2)->SetAt(L"de", L"RC 2");
    o.GetTexte(2)->SetAt(L"en", L"RC 2 \u00C4");
    o.GetTexte(7)->SetAt(L"fr", L"RC 7");
  }
  static bool ContentIsDefault(const V_GlasTextWiderstandsklasse& o) {
    // Class numbers start at 1 and include kAnzahlKlassen, and the texts are reached by pointer,
    // so the bounds must match the range GetTexte accepts.
    for (int k = 1; k <= V_GlasTextWiderstandsklasse::kAnzahlKlassen; ++k) {
      if (!o.GetTexte(k)->IsEmpty()) return false;
    }
    return true;
  }
  static bool SameContent(const V_GlasTextWiderstandsklasse& a, const V_GlasTextWiderstandsklasse& b) {
    for (int k = 1; k <= V_GlasTextWiderstandsklasse::kAnzahlKlassen; ++k) {
      if (!(*a.GetTexte(k) == *b.GetTexte(k))) return false;
    }
    return true;
  }
};

template <class T, std::int64_t KidValue>
struct MappingTraits : InhaltTraits<T> {
  static T Make() {
    // Braces for the same reason as in NamedInhaltTraits: with parentheses this line would declare
    // a function.
    T o{V_ID(KidValue)};
    o.SetBemerkung(L"Bemerkung \u00C4");
    return o;
  }
  static bool NamesKept(const T& o) { return o.GetKid() == V_ID(KidValue) && o.GetBemerkung() == L"Bemerkung \u00C4"; }
};

template <>
struct ArchiveTraits<V_GlasMapping_Abstandhalter> : MappingTraits<V_GlasMapping_Abstandhalter, 25> {
  static constexpr const char* kTag = "GMAH";
};

template <>
struct ArchiveTraits<V_GlasMapping_ProfilFarbe> : MappingTraits<V_GlasMapping_ProfilFarbe, 26> {
  static constexpr const char* kTag = "GMPF";
};

template <>
struct ArchiveTraits<V_GlasMapping_Sprosse> : MappingTraits<V_GlasMapping_Sprosse, 27> {
  static constexpr const char* kTag = "GMSP";
};

template <>
struct ArchiveTraits<V_GlasMapping_Sonderglas> : MappingTraits<V_GlasMapping_Sonderglas, 28> {
  static constexpr const char* kTag = "GMSO";
};

template <>
struct ArchiveTraits<V_GlasMapping_Standardglas> : MappingTraits<V_GlasMapping_Standardglas, 29> {
  static constexpr const char* kTag = "GMST";
};

// The version a filled object's archive is written in: the traits' kVersion, else 1.
template <class Traits>
constexpr std::uint8_t ArchiveVersion() {
  // The requires expression asks whether the traits have a kVersion at all. As this is a constexpr
  // if in a template, the branch not taken is not instantiated, so traits without the constant
  // still compile and give 1.
  if constexpr (requires { Traits::kVersion; }) {
    return Traits::kVersion;
  } else {
    return 1;
  }
}

// Carries the steps the typed tests share: ValidBytes makes the starting archive, and ReadChecked
// loads any variant and checks what must hold after success or refusal.
template <class T>
class DataObjectArchive : public ::testing::Test {
 protected:
  using Traits = ArchiveTraits<T>;

  // A filled object's archive.
  Bytes ValidBytes() const {
    T source = Traits::Make();
    Traits::FillContent(source);
    return StoredBytes(source);
  }

  // Reads bytes into an object that held content before; checks the outcome and answers it.
  bool ReadChecked(const V_ArchiveRef& archive) {
    T target = Traits::Make();
    // The target is filled before the read. Otherwise an object that a refused archive left
    // untouched would look the same as one put back to its defaults.
    Traits::FillContent(target);
    // Must exist before the read so that it catches the reports made during it.
    ErrorCapture errors;
    const bool ok = target.SetDataFromArchive(archive);
    EXPECT_TRUE(Traits::NamesKept(target));  // the archive holds no names
    if (ok) {
      EXPECT_EQ(errors.Count(), 0u);
    } else {
      // A refusal clears the content completely and makes exactly one report, which names the
      // class and says that the archive was refused. Find answers -1 when the text is not there.
      EXPECT_TRUE(Traits::ContentIsDefault(target));
      EXPECT_EQ(errors.Count(), 1u);
      EXPECT_NE(errors.LastText().Find(target.ClassName()), -1) << errors.LastText().ToUtf8();
      EXPECT_NE(errors.LastText().Find(L"archive refused"), -1) << errors.LastText().ToUtf8();
    }
    return ok;
  }
};

using ArchiveClasses =
    ::testing::Types<V_GlasLieferant, V_GlasStandardProdukt, V_GlasProduktVorlage, V_GlasDruckTextaufbau,
                     V_GlasProduktRegel, V_GlasBeschichtung, V_GlasOrnamentGlas, V_GlasAbstandshalter,
                     V_GlasSekundaerDichtung, V_GlasGasFuellung, V_GlasInSprosse, V_GlasGlasStufenVerbund,
                     V_GlasVerbundstoff, V_GlasKantenbearbeitungen, V_GlasRandeinfaerbungen, V_GlasProfilFarbe,
                     V_GlasSprossenParamBasis, V_GlasLieferantenEinstellungen, V_GlasPreisgruppe,
                     V_GlasRabattgruppe, V_GlasUserZeitFilter, V_GlasUserZeitTabelle, V_GlasSondererlaubnis,
                     V_GlasSystemDaten, V_GlasTextWiderstandsklasse, V_GlasMapping_Abstandhalter,
                     V_GlasMapping_ProfilFarbe, V_GlasMapping_Sprosse, V_GlasMapping_Sonderglas,
                     V_GlasMapping_Standardglas>;
// Each TYPED_TEST below runs once per class in the list, so a new class with an archive needs a
// traits specialization and an entry in ArchiveClasses.
TYPED_TEST_SUITE(DataObjectArchive, ArchiveClasses);

}  // namespace

TYPED_TEST(DataObjectArchive, RoundTripKeepsTheContent) {
  using Archive = ArchiveTraits<TypeParam>;
  TypeParam source = Archive::Make();
  Archive::FillContent(source);
  const Bytes bytes = StoredBytes(source);
  // The tag takes four bytes and the version one. The size is asserted first because the next
  // lines read those five bytes.
  ASSERT_GE(bytes.size(), 5u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), Bytes(Archive::kTag, Archive::kTag + 4));
  EXPECT_EQ(bytes[4], ArchiveVersion<Archive>());

  TypeParam back = Archive::Make();
  ErrorCapture errors;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(bytes)));
  EXPECT_EQ(errors.Count(), 0u);
  EXPECT_TRUE(Archive::SameContent(back, source));
  // Storing the loaded object again must give the same bytes. This also catches a stored field
  // that SameContent does not compare.
  EXPECT_EQ(StoredBytes(back), bytes);

  // An object without content stores an archive that reads back as defaults.
  TypeParam leer = Archive::Make();
  TypeParam backLeer = Archive::Make();
  // Filled first, so that the defaults checked below can only come from reading the archive of the
  // empty object.
  Archive::FillContent(backLeer);
  ASSERT_TRUE(backLeer.SetDataFromArchive(ArchiveOf(StoredBytes(leer))));
  EXPECT_TRUE(Archive::ContentIsDefault(backLeer));
}

// No archive and an archive without bytes both mean "no content". They clear the object and
// succeed in silence, unlike an archive that has just part of a header.
TYPED_TEST(DataObjectArchive, NullOrEmptyArchiveGivesDefaultsWithoutReport) {
  using Archive = ArchiveTraits<TypeParam>;
  for (const V_ArchiveRef& archive : {V_ArchiveRef(), V_ArchiveRef(new V_Archive())}) {
    TypeParam target = Archive::Make();
    Archive::FillContent(target);
    ErrorCapture errors;
    EXPECT_TRUE(target.SetDataFromArchive(archive));
    EXPECT_TRUE(Archive::ContentIsDefault(target));
    EXPECT_TRUE(Archive::NamesKept(target));
    EXPECT_EQ(errors.Count(), 0u);
  }
}

TYPED_TEST(DataObjectArchive, MalformedArchivesAreRefused) {
  // The this-> is needed in typed tests: the fixture is a dependent base class, so the bare name
  // ValidBytes would not be looked up there.
  const Bytes valid = this->ValidBytes();
  // Copies the valid archive and overwrites some bytes from an offset on. With at() a patch that
  // reaches past the end throws and does not write outside the buffer.
  auto with = [&](std::size_t offset, std::initializer_list<std::uint8_t> patch) {
    Bytes b = valid;
    std::size_t i = offset;
    for (std::uint8_t v : patch) b.at(i++) = v;
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes trailing = valid;
  trailing.push_back(0);
  // One byte more than the limit, with the valid header copied in front, so neither the tag nor
  // the version gives a reason to refuse it.
  Bytes oversize(V_GlasArchive::kMaxArchiveBytes + 1, 0);
  std::copy(valid.begin(), valid.begin() + 5, oversize.begin());
  // Offsets 0, 4 and 5 are the tag, the version and the first count or length, stored low byte
  // first. The newer version is the class's own plus one, so a class at version 2 is tried with 3.
  // The value 0x7FFFFFFF still fits a signed integer, while 0xFFFFFFFF would turn negative in one.
  const Case cases[] = {
      {"wrong tag", with(0, {'X'})},
      {"tag of another class", with(0, {'G', 'X', 'X', 'X'})},
      {"version 0", with(4, {0})},
      {"newer version", with(4, {static_cast<std::uint8_t>(ArchiveVersion<ArchiveTraits<TypeParam>>() + 1)})},
      {"version 255", with(4, {255})},
      {"first count 0xFFFFFFFF", with(5, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"first count 0x7FFFFFFF", with(5, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"first count past the end", with(5, {static_cast<std::uint8_t>(valid.size()), 0, 0, 0})},
      {"a byte after the fields", trailing},
      {"header only", Bytes(valid.begin(), valid.begin() + 5)},
      {"larger than the archive cap", oversize},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // ReadChecked also checks the defaults, the names and the single report, so false is all that
    // remains to be tested here.
    EXPECT_FALSE(this->ReadChecked(ArchiveOf(c.bytes)));
  }
}

TYPED_TEST(DataObjectArchive, EveryTruncationIsRefused) {
  const Bytes valid = this->ValidBytes();
  // Starts at 1 because zero bytes count as an empty archive and are accepted. Every shorter
  // prefix must be refused, so no field at the end may be treated as optional.
  for (std::size_t n = 1; n < valid.size(); ++n) {
    SCOPED_TRACE(n);
    // A buffer of exactly n bytes, so that any read past the end is an address-sanitizer error.
    EXPECT_FALSE(this->ReadChecked(ArchiveOf(Bytes(valid.begin(), valid.begin() + static_cast<long>(n)))));
  }
}

TYPED_TEST(DataObjectArchive, RandomBytesNeverCrashAndNeverHalfLoad) {
  // The fixed seed makes a failing round repeatable. std::mt19937 gives the same numbers with each
  // standard library, and the plain % keeps it so, where the library's distributions may differ.
  std::mt19937 random(20240601u);
  const Bytes valid = this->ValidBytes();
  int refused = 0;
  for (int round = 0; round < 600; ++round) {
    Bytes bytes;
    // 600 rounds split evenly into 200 of each kind. Noise mostly tests the header, a valid header
    // lets the noise reach the fields, and small changes reach deep into otherwise good content.
    switch (round % 3) {
      case 0: {  // noise
        // Between 1 and 64 bytes; length 0 is left out because an empty archive is accepted.
        bytes.resize(1 + random() % 64);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        break;
      }
      case 1: {  // a valid header, then noise
        bytes.assign(valid.begin(), valid.begin() + 5);
        // From 0 to 47 bytes, so the header alone can occur as well.
        const std::size_t tail = random() % 48;
        for (std::size_t i = 0; i < tail; ++i) bytes.push_back(static_cast<std::uint8_t>(random()));
        break;
      }
      default: {  // a valid archive with a few bytes changed
        bytes = valid;
        const int flips = 1 + static_cast<int>(random() % 3);
        // One to three bytes are replaced. The new value may equal the old one or still be a valid
        // field, so such an archive may load.
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        break;
      }
    }
    SCOPED_TRACE(round);
    // Both outcomes are allowed; ReadChecked tests that the object is then either loaded without a
    // report or back at its defaults with one.
    if (!this->ReadChecked(ArchiveOf(bytes))) ++refused;
  }
  // More than 200 means that the noise rounds alone are not enough: at least one archive with a
  // good header must have been refused too.
  EXPECT_GT(refused, 200);  // every noise archive at least
}

// The layouts as documented in the class headers, byte by byte.
TEST(DataObjectArchiveLayout, OpaqueContent) {
  V_GlasLieferant lieferant;
  lieferant.SetArchivDaten({0xAB, 0xCD});
  // Tag, version 1, the length 2 in four bytes with the low byte first, then the two bytes
  // themselves.
  const Bytes expected = {'G', 'L', 'I', 'E', 1, 2, 0, 0, 0, 0xAB, 0xCD};
  EXPECT_EQ(StoredBytes(lieferant), expected);

  V_GlasProduktVariante variante;
  // A version 1 archive of a product has just the raw block: length 1 and the byte 0x42. It must
  // still load, although filled products are written as version 2.
  ASSERT_TRUE(variante.SetDataFromArchive(ArchiveOf({'G', 'P', 'R', 'D', 1, 1, 0, 0, 0, 0x42})));
  EXPECT_EQ(variante.GetArchivDaten(), Bytes{0x42});
  // The three product kinds share one archive form.
  V_SandwichProdukt sandwich;
  // The bytes stored by one product kind are read by another, so the tag cannot be used to tell
  // the kinds apart.
  ASSERT_TRUE(sandwich.SetDataFromArchive(ArchiveOf(StoredBytes(variante))));
  EXPECT_EQ(sandwich.GetArchivDaten(), Bytes{0x42});
}

TEST(DataObjectArchiveLayout, PrintTextLayout) {
  // The condition is an archive of its own inside this one. Its 23 bytes are 5 for tag and
  // version, 4 for the entry count, 1 for the entry kind, 4 for the path length, 8 for the path
  // and 1 for the operator. The length in front must change with any of these.
  const Bytes golden = {'G', 'D', 'T', 'A', 1,   1,   0, 0, 0,  // entry texts: one section
                        23,  0,   0,   0,                       // condition: 23 bytes
                        'G', 'C', 'N', 'D', 1,   1,   0, 0, 0,  // one entry
                        1,   8,   0,   0,   0,                  // comparison, a path of 8 bytes
                        'G', 'L', 'A', 'S', '_', 'C', 'S', 'A', 9,  // "GLAS_CSA" exists
                        1,   0,   0,   0,                       // one text
                        2,   0,   0,   0,   'd', 'e',           // language
                        2,   0,   0,   0,   'A', 'b',           // text
                        0,   0,   0,   0,                       // production texts: none
                        1,   0,   0,   0,                       // order texts: one section
                        0,   0,   0,   0,                       // no condition
                        0,   0,   0,   0};                      // no texts
  V_GlasDruckTextaufbau layout;
  ASSERT_TRUE(layout.SetDataFromArchive(ArchiveOf(golden)));
  // The counts are asserted because the lines below use the element at index 0 without checking
  // for null.
  ASSERT_EQ(layout.GetEingabeTexte().GetCount(), 1);
  EXPECT_TRUE(layout.GetProduktionsTexte().IsEmpty());
  ASSERT_EQ(layout.GetBestellTexte().GetCount(), 1);
  const V_GlasTextAbschnitt* abschnitt = layout.GetEingabeTexte().GetElementByIdx(0);
  EXPECT_EQ(abschnitt->GetBedingung(), Bedingung({E::Vorhanden(L"GLAS_CSA")}));
  // Starts with a text of its own so that the lookups have something to replace. The hit for "de"
  // must overwrite it, and the miss for "en" must leave it empty.
  V_LStringW text = L"stale";
  EXPECT_TRUE(abschnitt->GetTexte().Lookup(L"de", text));
  EXPECT_EQ(text, L"Ab");
  EXPECT_FALSE(abschnitt->GetTexte().Lookup(L"en", text));
  EXPECT_TRUE(text.IsEmpty());  // a miss clears the text
  // Reading and storing must give back the same bytes, so the table pins the writer as well as the
  // reader.
  EXPECT_EQ(StoredBytes(layout), golden);
  // The list numbers next to the valid range 1 to 3 give null and not a neighbouring list.
  EXPECT_EQ(layout.GetTextAbschnittListe(0), nullptr);
  EXPECT_EQ(layout.GetTextAbschnittListe(4), nullptr);
}

TEST(DataObjectArchiveLayout, ProductRule) {
  // The condition has length 0 here, which stands for no condition at all; no inner header
  // follows. It must read back as an empty condition and be stored as length 0 again.
  const Bytes golden = {'G', 'P', 'R', 'R', 1,   1,   0, 0, 0,  // first list: one validator
                        2,   0,   0,   0,                       // kind 2
                        0,   0,   0,   0,                       // no condition
                        1,   0,   0,   0,                       // one message
                        2,   0,   0,   0,   'e', 'n',           // language
                        1,   0,   0,   0,   'x',                // text
                        0,   0,   0,   0};                      // external list: none
  V_GlasProduktRegel regel;
  ASSERT_TRUE(regel.SetDataFromArchive(ArchiveOf(golden)));
  ASSERT_EQ(regel.GetValidatorListe().GetCount(), 1);
  EXPECT_TRUE(regel.GetValidatorListeExtern().IsEmpty());
  const V_GlasProduktValidator* v = regel.GetValidatorListe().GetElementByIdx(0);
  EXPECT_EQ(v->GetArt(), 2);
  EXPECT_TRUE(v->GetBedingung().IsEmpty());
  V_LStringW text;
  EXPECT_TRUE(v->GetMeldungen().Lookup(L"en", text));
  EXPECT_EQ(text, L"x");
  EXPECT_EQ(StoredBytes(regel), golden);
}

namespace {

// A print-text layout archive whose entry list holds `count` sections, each with no condition and
// `texts` texts under distinct keys; production and order lists empty.
Bytes LayoutWith(std::uint32_t count, std::uint32_t texts, bool duplicateKey = false) {
  // Written field by field with the archive's own functions and not through the class, so that
  // counts above the limits can be produced at all.
  V_Archive a;
  a.StoreHeader(MakeGlasArchiveTag('G', 'D', 'T', 'A'), 1);
  a.StoreUInt32(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    // The length of the condition; 0 means none, and the number of texts follows at once.
    a.StoreUInt32(0);
    a.StoreUInt32(texts);
    for (std::uint32_t t = 0; t < texts; ++t) {
      // The key depends on t, so the entries stay distinct up to the limit and the count alone
      // decides. With duplicateKey each entry is "de" instead, and a count as small as 2 must be
      // refused.
      a.StoreString(duplicateKey ? V_LStringW(L"de") : MakeString(static_cast<int>(t)));
      a.StoreString(L"");
    }
  }
  a.StoreUInt32(0);
  a.StoreUInt32(0);
  return a.Bytes();
}

}  // namespace

TEST(DataObjectArchiveLayout, ListAndMapCapsAndDuplicateKeys) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool accepted;
  };
  // Each limit is tried at its value and one above it, which pins the comparison: 4096 sections
  // and 1024 texts load, 4097 and 1025 do not. The entries are really present in the bytes, so
  // truncation cannot be the reason for a refusal.
  const Case cases[] = {
      {"4096 sections", LayoutWith(V_GlasTextAbschnittListe::kMaxAbschnitte, 0), true},
      {"4097 sections", LayoutWith(V_GlasTextAbschnittListe::kMaxAbschnitte + 1, 0), false},
      {"1024 texts", LayoutWith(1, V_GlasTextMap::kMaxEntries), true},
      {"1025 texts", LayoutWith(1, V_GlasTextMap::kMaxEntries + 1), false},
      {"a language twice", LayoutWith(1, 2, true), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasDruckTextaufbau layout;
    // A production text is there beforehand, while the archives have none. It must be gone in
    // either case, through replacement or through the reset after a refusal.
    AddAbschnitt(layout.GetProduktionsTexte(), Bedingung({E::Vorhanden(L"GLAS_CSA")}), {{L"de", L"vorher"}});
    ErrorCapture errors;
    EXPECT_EQ(layout.SetDataFromArchive(ArchiveOf(c.bytes)), c.accepted);
    EXPECT_EQ(errors.Count(), c.accepted ? 0u : 1u);
    EXPECT_TRUE(layout.GetProduktionsTexte().IsEmpty());  // replaced, or back to the defaults
    if (c.accepted) {
      EXPECT_FALSE(layout.GetEingabeTexte().IsEmpty());
    }
  }

  // A condition longer than its cap is refused even when the bytes are there.
  V_Archive big;
  big.StoreHeader(MakeGlasArchiveTag('G', 'P', 'R', 'R'), 1);
  big.StoreUInt32(1);
  big.StoreInt32(1);
  // One byte above the limit. The message count and the external list are still written after it,
  // so the archive is complete and does not end early.
  const Bytes bedingung(V_GlasProduktValidator::kMaxBedingungBytes + 1, 0);
  big.StoreBytes(bedingung.data(), bedingung.size());
  big.StoreUInt32(0);
  big.StoreUInt32(0);
  V_GlasProduktRegel regel;
  ErrorCapture errors;
  EXPECT_FALSE(regel.SetDataFromArchive(V_ArchiveRef(new V_Archive(big.Bytes()))));
  EXPECT_EQ(errors.Count(), 1u);
  EXPECT_TRUE(regel.GetValidatorListe().IsEmpty());
}

// The report must tell the causes apart. Just a part of the text is compared, so the wording
// around it may change.
TEST(DataObjectArchiveLayout, ReportsNameTheReason) {
  struct Case {
    Bytes bytes;
    const wchar_t* reason;
  };
  // In order: three bytes, too few for a header; the tag of another class; a version this class
  // does not read; a length of 5 with no bytes behind it; and an empty block with one byte left
  // over.
  const Case cases[] = {
      {{'G', 'L', 'I'}, L"header"},
      {{'G', 'D', 'T', 'A', 1, 0, 0, 0, 0}, L"tag"},
      {{'G', 'L', 'I', 'E', 3, 0, 0, 0, 0}, L"version 3"},
      {{'G', 'L', 'I', 'E', 1, 5, 0, 0, 0}, L"truncated"},
      {{'G', 'L', 'I', 'E', 1, 0, 0, 0, 0, 0}, L"follow"},
  };
  for (const auto& c : cases) {
    V_GlasLieferant lieferant;
    ErrorCapture errors;
    EXPECT_FALSE(lieferant.SetDataFromArchive(ArchiveOf(c.bytes)));
    EXPECT_NE(errors.LastText().Find(c.reason), -1) << errors.LastText().ToUtf8();
  }
}
