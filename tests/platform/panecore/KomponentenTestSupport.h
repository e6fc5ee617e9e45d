// Sample spacer bars, secondary seals, gas fillings and inner glazing bars for the PaneCore tests:
// objects with every value and every list filled, and the archive traits the data-object archive
// suite needs for them (names the archive must not touch, content it must carry).
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "panecore/VGlasVerbundstoff.h"

namespace komponenten_test {

inline void FillNames(V_GlasLieferantenKomponente& o) {
  o.SetKurzBez(L"KURZ\u00C4");
  o.SetLangBez(L"Lange Bezeichnung");
  o.SetBezeichnungT(L"Text");
  o.SetAktiv(true);
  o.SetLieferzeit(14);
}

// Takes the base class by reference, so one function serves the spacer bar, the seal, the gas
// filling and the other supplier components. Fields that a derived class adds are outside this
// comparison.
inline bool SameNames(const V_GlasLieferantenKomponente& a, const V_GlasLieferantenKomponente& b) {
  return a.GetKid() == b.GetKid() && a.GetIDLieferant() == b.GetIDLieferant() && a.GetKurzBez() == b.GetKurzBez() &&
         a.GetLangBez() == b.GetLangBez() && a.GetBezeichnungT() == b.GetBezeichnungT() &&
         a.IsAktiv() == b.IsAktiv() && a.GetLieferzeit() == b.GetLieferzeit();
}

// Works for a type whose GetTexte() returns a reference into the object; with a returned copy the
// two SetAt calls would be lost. Two languages are set, so a reader that stops after the first
// text is noticed.
template <class T>
void FillTexte(T& o) {
  o.GetTexte().SetAt(L"de", L"Druck \u00FC");
  o.GetTexte().SetAt(L"en", L"Print");
}

// Sets the plain values and leaves texts, lists, further data and the print flag to FillContent.
// The id 301 and the key "SW" return there as Kid and FarbText of the first colour, so change both
// places together.
inline V_GlasAbstandshalter MakeAbstandshalter() {
  V_GlasAbstandshalter o(V_ID(101), V_ID(5));
  FillNames(o);
  o.SetIDAbstHalterBasis(V_ID(201));
  o.SetIDAbstHalterFarbBasis(V_ID(301));
  o.SetKeyAbstHalterStandardFarbe(L"SW");
  o.SetHoehe(6.5);
  o.SetDruckausgleichAktiv(true);
  o.SetDickenText(L"/12/14/16/");
  o.SetPreisbezug(2);
  return o;
}

// Fills the six members that ContentIsDefault and SameContent look at. A member added to one of
// these three functions has to be added to the other two, or the comparison tells less than it
// seems to.
inline void FillContent(V_GlasAbstandshalter& o) {
  FillTexte(o);
  // AddTail hands back the element that is now in the list, so the setters below still change what
  // the list holds.
  auto* schwarz = o.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
  schwarz->SetKid(V_ID(301));
  schwarz->SetIDAbstHalterFarbBasis(V_ID(901));
  schwarz->SetFarbText(L"SW");
  schwarz->SetBezeichnung(L"Schwarz");
  schwarz->SetRALFarbe(L"9005");
  // The four bytes differ, so a reader with the wrong byte order would get 0xFF0C0B0A instead of
  // 0x0A0B0CFF.
  schwarz->SetFarbWert(0x0A0B0CFFu);
  schwarz->GetTexte().SetAt(L"de", L"schwarz");
  schwarz->SetIDPreisgruppe(V_ID(501));
  // The second colour gets just its ids and its text, so the list holds a full element next to a
  // sparse one.
  auto* weiss = o.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
  weiss->SetKid(V_ID(302));
  weiss->SetIDAbstHalterFarbBasis(V_ID(902));
  weiss->SetFarbText(L"WS");
  o.GetPSIWertListe().AddTail(new V_GlasPSIWert(AT_MaterialArt_2, AT_ProduktAufbauArt_Zweifach, 0.041));
  // A negative value next to a positive one shows whether the sign survives.
  o.GetPSIWertListe().AddTail(new V_GlasPSIWert(AT_MaterialArt_5, AT_ProduktAufbauArt_Dreifach, -0.5));
  // The widths are not ascending: index 1 is 16.0 and index 2 is 14.0, so sorting the list would
  // move elements. The extra price added after the loop relies on this order.
  for (double breite : {12.0, 16.0, 14.0}) {
    auto* dicke = o.GetSZRDickeListe().AddTail(new V_GlasSZRDicke());
    dicke->SetDicke(breite);
    // The cast is required, because a double inside braces would be a narrowing conversion to a
    // byte. The three widths store the single bytes 12, 16 and 14.
    dicke->SetPreisDaten({static_cast<std::uint8_t>(breite)});
    dicke->GetSZRFarbPreisListe().AddTail(
        new V_GlasSZRFarbPreis(V_ID(301), L"B-SW-" + MakeString(static_cast<int>(breite))));
  }
  // Gives the 16.0 width a second price, for the colour with Kid 302 and with an empty text. The
  // widths thus carry one, two and one prices.
  o.GetSZRDickeListe().GetElementByIdx(1)->GetSZRFarbPreisListe().AddTail(new V_GlasSZRFarbPreis(V_ID(302), L""));
  o.SetDruckVarErlaubt(true);
  // Starts with a zero byte, so code that treats the data as a zero-terminated text would see
  // length 0 instead of 3.
  o.GetWeitereDaten().bytes = {0x00, 0x10, 0xFF};
}

// Tests emptiness member by member rather than against a fresh object, so a single leftover
// element makes it false.
inline bool ContentIsDefault(const V_GlasAbstandshalter& o) {
  return o.GetTexte().IsEmpty() && o.GetSZRFarbeListe().IsEmpty() && o.GetPSIWertListe().IsEmpty() &&
         o.GetSZRDickeListe().IsEmpty() && !o.IsDruckVarErlaubt() && o.GetWeitereDaten().bytes.empty();
}

inline bool SameContent(const V_GlasAbstandshalter& a, const V_GlasAbstandshalter& b) {
  return a.GetTexte() == b.GetTexte() && a.GetSZRFarbeListe() == b.GetSZRFarbeListe() &&
         a.GetPSIWertListe() == b.GetPSIWertListe() && a.GetSZRDickeListe() == b.GetSZRDickeListe() &&
         a.IsDruckVarErlaubt() == b.IsDruckVarErlaubt() && a.GetWeitereDaten() == b.GetWeitereDaten();
}

// The id 402 and the key "PU" match the first surcharge in FillContent, so the standard surcharge
// names an element that the filled list has.
inline V_GlasSekundaerDichtung MakeSekundaerDichtung() {
  V_GlasSekundaerDichtung o(V_ID(102), V_ID(5));
  FillNames(o);
  o.SetIDDichtungBasis(V_ID(202));
  o.SetUVSchutz(true);
  o.SetIDStandardDichtungZuschlag(V_ID(402));
  o.SetKeyStandardDichtungZuschlag(L"PU");
  o.SetIDPreisgruppe(V_ID(502));
  return o;
}

inline void FillContent(V_GlasSekundaerDichtung& o) {
  FillTexte(o);
  auto* pu = o.GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
  pu->SetKid(V_ID(402));
  pu->SetIDDichtungZuschlagBasis(V_ID(702));
  pu->SetKeyDichtungsAusf(L"PU");
  pu->SetBezDichtungsAusf(L"Polyurethan");
  pu->SetBestellcode(L"B-PU");
  pu->SetMass(0.5);
  // The two limits differ, so swapping them on the way in or out changes the object.
  pu->SetMinSZR(8.0);
  pu->SetMaxSZR(24.0);
  pu->SetZuschlagDaten({1, 2, 3, 4});
  // Carries ids and key but no limits, mass, order code or data, to set a sparse element beside
  // the full one.
  auto* si = o.GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
  si->SetKid(V_ID(403));
  si->SetIDDichtungZuschlagBasis(V_ID(703));
  si->SetKeyDichtungsAusf(L"SI");
  // This list takes ids by value, hence Add with a V_ID instead of AddTail with a new object.
  o.GetGasarten().Add(V_ID(801));
  o.GetGasarten().Add(V_ID(802));
  o.GetWeitereDaten().bytes = {0x42};
}

inline bool ContentIsDefault(const V_GlasSekundaerDichtung& o) {
  return o.GetTexte().IsEmpty() && o.GetDichtungZuschlagListe().IsEmpty() && o.GetGasarten().IsEmpty() &&
         o.GetWeitereDaten().bytes.empty();
}

inline bool SameContent(const V_GlasSekundaerDichtung& a, const V_GlasSekundaerDichtung& b) {
  return a.GetTexte() == b.GetTexte() && a.GetDichtungZuschlagListe() == b.GetDichtungZuschlagListe() &&
         a.GetGasarten() == b.GetGasarten() && a.GetWeitereDaten() == b.GetWeitereDaten();
}

// The objects whose archive holds print texts and further data only.
template <class T>
void FillTexteUndWeitere(T& o) {
  FillTexte(o);
  // Descending bytes, so a reversed copy (7, 8, 9) differs.
  o.GetWeitereDaten().bytes = {9, 8, 7};
}
// The part of the default check that the step, edge-colour and bar-parameter overloads of
// ContentIsDefault call before they test their own members.
template <class T>
bool TexteUndWeitereDefault(const T& o) {
  return o.GetTexte().IsEmpty() && o.GetWeitereDaten().bytes.empty();
}
template <class T>
bool SameTexteUndWeitere(const T& a, const T& b) {
  return a.GetTexte() == b.GetTexte() && a.GetWeitereDaten() == b.GetWeitereDaten();
}

inline V_GlasGlasStufenVerbund MakeGlasStufenVerbund() {
  V_GlasGlasStufenVerbund o(V_ID(105), V_ID(5));
  FillNames(o);
  o.SetPreisbezug(4);
  return o;
}

inline V_GlasVerbundstoff MakeVerbundstoff() {
  V_GlasVerbundstoff o(V_ID(106), V_ID(5));
  FillNames(o);
  o.SetDicke(0.38);
  return o;
}

inline V_GlasKantenbearbeitungen MakeKantenbearbeitungen() {
  V_GlasKantenbearbeitungen o(V_ID(107), V_ID(5));
  FillNames(o);
  o.SetBestellcode(L"KA-1");
  return o;
}

inline V_GlasRandeinfaerbungen MakeRandeinfaerbungen() {
  V_GlasRandeinfaerbungen o(V_ID(108), V_ID(5));
  FillNames(o);
  o.SetBestellcode(L"RE-1");
  o.SetZugabemass(2.5);
  o.SetPreisbezug(1);
  return o;
}

// Default-constructs the object and sets the Kid afterwards, unlike the supplier components, which
// get their ids from the constructor. The seven fields set are the seven that SameBasisNames
// compares.
template <class Basis>
Basis MakeBasis() {
  Basis o;
  o.SetKid(V_ID(109));
  o.SetKey(L"KEY");
  o.SetKurzBez(L"BASIS");
  o.SetLangBez(L"Basis lang");
  o.SetBezeichnungT(L"Text");
  o.SetSystem(true);
  o.SetAktiv(true);
  return o;
}

inline bool SameBasisNames(const V_GlasKlassenBasis& a, const V_GlasKlassenBasis& b) {
  return a.GetKid() == b.GetKid() && a.GetKey() == b.GetKey() && a.GetKurzBez() == b.GetKurzBez() &&
         a.GetLangBez() == b.GetLangBez() && a.GetBezeichnungT() == b.GetBezeichnungT() &&
         a.IsSystem() == b.IsSystem() && a.IsAktiv() == b.IsAktiv();
}

inline V_GlasGasFuellung MakeGasFuellung() {
  V_GlasGasFuellung o(V_ID(103), V_ID(5));
  FillNames(o);
  o.SetIDGasartBasis(V_ID(203));
  o.SetFuellgrad(0.9);
  o.SetBestellcode(L"AR90");
  o.SetIDPreisgruppe(V_ID(503));
  return o;
}

// The colour id 604 and the key "WEISS" return in FillContent as IDSprossenFarbe and FarbText of
// the first colour.
inline V_GlasInSprosse MakeInSprosse() {
  V_GlasInSprosse o(V_ID(104), V_ID(5));
  FillNames(o);
  o.SetIDSprossenBasis(V_ID(204));
  o.SetIDSprossenParam(V_ID(304));
  o.SetIDSprossenFarbe(V_ID(604));
  o.SetKeyStandardFarbe(L"WEISS");
  o.SetBreite(18.0);
  o.SetDickenText(L"/8/10/");
  return o;
}

inline void FillContent(V_GlasInSprosse& o) {
  FillTexte(o);
  o.SetSprossenParamKurzBez(L"MITTE");
  auto* weiss = o.GetInSprossenFarbeListe().AddTail(new V_GlasInSprossenFarbe());
  // The Kid 1604 differs on purpose from the colour id 604 below, so code that mixes up the two
  // ids changes the result. The price list further down refers to 1604, the Kid.
  weiss->SetKid(V_ID(1604));
  weiss->SetIDSprossenFarbe(V_ID(604));
  weiss->SetFarbText(L"WEISS");
  weiss->SetBezeichnung(L"Wei\u00DF");
  weiss->SetRALFarbe(L"9016");
  weiss->SetRALFarbeInnen(L"9010");
  // All 32 bits are set; read as a signed 32-bit number this would be -1.
  weiss->SetFarbWert(0xFFFFFFFFu);
  weiss->SetFarbWertInnen(0xF0F0F0FFu);
  weiss->SetZweifarbig(true);
  weiss->SetStandard(true);
  weiss->SetIDPreisgruppe(V_ID(504));
  weiss->GetTexte().SetAt(L"de", L"wei\u00DF");
  auto* gold = o.GetInSprossenFarbeListe().AddTail(new V_GlasInSprossenFarbe());
  gold->SetKid(V_ID(1605));
  gold->SetIDSprossenFarbe(V_ID(605));
  gold->SetFarbText(L"GOLD");
  auto* acht = o.GetInSprossenDickeListe().AddTail(new V_GlasInSprossenDicke());
  acht->SetDicke(8.0);
  acht->SetMinSZR(12.0);
  acht->SetMaxSZR(16.0);
  acht->SetPreisDaten({5, 6});
  acht->GetInSprossenFarbPreisListe().AddTail(new V_GlasInSprossenFarbPreis(V_ID(1604), L"SP8-WS"));
  // Has no price data and no price list, while its lower limit 16.0 equals the upper limit of the
  // 8.0 element.
  auto* zehn = o.GetInSprossenDickeListe().AddTail(new V_GlasInSprossenDicke());
  zehn->SetDicke(10.0);
  zehn->SetMinSZR(16.0);
  zehn->SetMaxSZR(24.0);
  o.GetWeitereDaten().bytes = {0xEE};
}

inline bool ContentIsDefault(const V_GlasInSprosse& o) {
  return o.GetTexte().IsEmpty() && o.GetSprossenParamKurzBez().IsEmpty() && o.GetInSprossenFarbeListe().IsEmpty() &&
         o.GetInSprossenDickeListe().IsEmpty() && o.GetWeitereDaten().bytes.empty();
}

inline bool SameContent(const V_GlasInSprosse& a, const V_GlasInSprosse& b) {
  return a.GetTexte() == b.GetTexte() && a.GetSprossenParamKurzBez() == b.GetSprossenParamKurzBez() &&
         a.GetInSprossenFarbeListe() == b.GetInSprossenFarbeListe() &&
         a.GetInSprossenDickeListe() == b.GetInSprossenDickeListe() && a.GetWeitereDaten() == b.GetWeitereDaten();
}

inline void FillContent(V_GlasGlasStufenVerbund& o) {
  FillTexteUndWeitere(o);
  auto* stufe = o.GetStufenZuschlagListe().AddTail(new V_GlasStufenZuschlag());
  stufe->SetStufenform(3);
  stufe->SetBezeichnung(L"Stufe 3/1 au\u00DFen");
  stufe->GetTexte().SetAt(L"de", L"Stufe");
  // Positions 1 and 3 are set and 2 is skipped, so values that slide into neighbouring positions
  // are noticed.
  stufe->SetStufenBreite(1, 10.0);
  stufe->SetStufenBreite(3, 25.5);
  o.GetStufenZuschlagListe().AddTail(new V_GlasStufenZuschlag())->SetStufenform(20);
}
inline bool ContentIsDefault(const V_GlasGlasStufenVerbund& o) {
  return TexteUndWeitereDefault(o) && o.GetStufenZuschlagListe().IsEmpty();
}
inline bool SameContent(const V_GlasGlasStufenVerbund& a, const V_GlasGlasStufenVerbund& b) {
  return SameTexteUndWeitere(a, b) && a.GetStufenZuschlagListe() == b.GetStufenZuschlagListe();
}

inline void FillContent(V_GlasRandeinfaerbungen& o) {
  FillTexteUndWeitere(o);
  o.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(1, true));
  o.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(5, false));
  // The negative number shows whether the sign is kept; the flags alternate true, false, true.
  o.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(-3, true));
}
inline bool ContentIsDefault(const V_GlasRandeinfaerbungen& o) {
  return TexteUndWeitereDefault(o) && o.GetBasisGlasArtListe().IsEmpty();
}
inline bool SameContent(const V_GlasRandeinfaerbungen& a, const V_GlasRandeinfaerbungen& b) {
  return SameTexteUndWeitere(a, b) && a.GetBasisGlasArtListe() == b.GetBasisGlasArtListe();
}

inline void FillContent(V_GlasSprossenParamBasis& o) {
  FillTexteUndWeitere(o);
  o.SetFreimass(1.5);
  o.SetSZRCode2(4);
  o.SetSZRCode3(6);
}
// These members are numbers, so default means zero here. The exact comparison with 0.0 is fine
// because an untouched value has not been through any arithmetic.
inline bool ContentIsDefault(const V_GlasSprossenParamBasis& o) {
  return TexteUndWeitereDefault(o) && o.GetFreimass() == 0.0 && o.GetSZRCode2() == 0 && o.GetSZRCode3() == 0;
}
inline bool SameContent(const V_GlasSprossenParamBasis& a, const V_GlasSprossenParamBasis& b) {
  return SameTexteUndWeitere(a, b) && a.GetFreimass() == b.GetFreimass() && a.GetSZRCode2() == b.GetSZRCode2() &&
         a.GetSZRCode3() == b.GetSZRCode3();
}

// Archive traits for an object whose archive holds print texts and further data only.
template <class T, T (*MakeT)(), char A, char B, char C, char D>
struct TexteArchiveTraitsOf {
  // A string literal cannot be a template argument here, so the tag arrives as four characters.
  // The closing 0 makes the array a C string: 'G', 'P', 'R', 'R' becomes "GPRR".
  static constexpr char kTagText[5] = {A, B, C, D, 0};
  static constexpr const char* kTag = kTagText;
  static T Make() { return MakeT(); }
  // Compares with a newly made object, so o has to come from the same MakeT. A name that reading
  // an archive overwrote then differs.
  static bool NamesKept(const T& o) {
    // With if constexpr just the matching branch is compiled; the other one would not accept T as
    // its argument type.
    if constexpr (std::is_base_of_v<V_GlasKlassenBasis, T>) {
      return SameBasisNames(o, MakeT());
    } else {
      return SameNames(o, MakeT());
    }
  }
  static void FillContent(T& o) { FillTexteUndWeitere(o); }
  static bool ContentIsDefault(const T& o) { return TexteUndWeitereDefault(o); }
  static bool SameContent(const T& a, const T& b) { return SameTexteUndWeitere(a, b); }
};

// The archive traits of the data-object archive suite, for component T made by make, whose archive
// is at version Version.
template <class T, T (*MakeT)(), char A, char B, char C, char D, std::uint8_t Version = 1>
struct ArchiveTraitsOf {
  static constexpr char kTagText[5] = {A, B, C, D, 0};
  static constexpr const char* kTag = kTagText;
  // TexteArchiveTraitsOf has no such constant; here it is 1 unless the last template argument says
  // otherwise.
  static constexpr std::uint8_t kVersion = Version;
  static T Make() { return MakeT(); }
  static bool NamesKept(const T& o) {
    if constexpr (std::is_base_of_v<V_GlasKlassenBasis, T>) {
      return SameBasisNames(o, MakeT());
    } else {
      return SameNames(o, MakeT());
    }
  }
  // The namespace prefix is needed: the plain name would find this static member and call itself
  // without end. A qualified name is looked up where the template is defined, so a new overload
  // has to be declared above this struct.
  static void FillContent(T& o) { komponenten_test::FillContent(o); }
  static bool ContentIsDefault(const T& o) { return komponenten_test::ContentIsDefault(o); }
  static bool SameContent(const T& a, const T& b) { return komponenten_test::SameContent(a, b); }
};

}  // namespace komponenten_test
