// The check-up items of the check-up controller's working product: a flat list of typed values
// under key paths, in a fixed group order (construction, product, properties, technical values, the
// edge seal and stepped glass of an insulating glass, the build-up state, then pane, gas and cavity
// groups layer by layer). Components that are not found leave out their items, nothing else.
#include "controller/VGlasProduktCheckUpItemWriter.h"

#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasBeschichtung.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasRequestProdukt.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "panecore/VGlasServiceProdukt.h"
#include "panecore/VGlasVerbundstoff.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

#include <memory>

using checkup_items::Path;
using checkup_items::Writer;

namespace {

// The print text of a component in the language; empty when it has none.
V_LStringW Druck(const V_GlasTextMap& texte, const V_LStringW& language) {
  // The lookup's result is not checked: text starts out empty and is returned as it stands, so a
  // language without an entry yields an empty item instead of a missing one.
  V_LStringW text;
  texte.Lookup(language, text);
  return text;
}

// Without a change record the answer is false, so change items are still written, as false, and
// callers need no null check of their own.
bool Flag(const V_GlasProduktChanges* changes, V_GlasProduktChanges::Flag flag) {
  return changes != nullptr && changes->GetFlag(flag).ToBool();
}

// A database value counts as yes only when it is set and not zero. The null test comes first so
// that an unset value is never converted.
bool Ja(const X_Int32& value) { return !value.IsNull() && value.ToInt32() != 0; }

// "GLAS_KBZ", "GLAS_BEZ" and "GLAS_SYS_KEY" of a base under the path.
void BasisTriple(Writer& w, const V_LStringW& pfad, const V_GlasKlassenBasis* basis) {
  // A null basis writes nothing, which lets callers hand in a supplier lookup directly without
  // testing it.
  if (basis == nullptr) return;
  w.String(pfad, L"GLAS_KBZ", basis->GetKurzBez());
  w.String(pfad, L"GLAS_BEZ", basis->GetLangBez());
  w.String(pfad, L"GLAS_SYS_KEY", basis->GetKey());
}

// Key, description and print text of a component under the path.
template <class Komponente>
void Benannt(Writer& w, const V_LStringW& pfad, const Komponente& k, const V_LStringW& language) {
  // Works for whatever type offers the two names and a print text map: spacer, seal, gas, pane and
  // coating all pass through here and so share the same three keys.
  w.String(pfad, L"GLAS_KBZ", k.GetKurzBez());
  w.String(pfad, L"GLAS_BEZ", k.GetLangBez());
  w.String(pfad, L"GLAS_DRT", Druck(k.GetDruckTexte(), language));
}

// The laminate-layer keys of the k-th element walked (forward when the pane is not turned, backward
// when it is); from the sixth element on the fifth's keys are used again.
int GlasSchicht(int k) { return (k < 4 ? k : 4) + 1; }
// Gives 1, 1, 2, 3, 4 for k = 0 to 4 when the pane is not turned, and 1, 2, 3, 4, 4 when it is;
// the result never leaves 1 to 4. The shift arises because an element is stored together with one
// interlayer: walking the list backward puts that interlayer on the other side of its element, so
// the two directions must count differently.
int ZwischenSchicht(int k, bool gedreht) {
  if (gedreht) return (k < 3 ? k : 3) + 1;
  return k < 1 ? 1 : (k < 4 ? k : 4);
}

// Compares the exact class name, ignoring case, against three ornament classes. This is a separate
// test from the predicates in GlasArtToKey, so a new ornament class has to be considered in both
// places.
bool IstOrnamentKlasse(const V_GlasGlas& glas) {
  const V_LStringW name = glas.ClassName();
  for (const V_LStringW& ornament : {V_GlasOrnamentGlas::GetClassNameDef(), V_GlasOrnamentESGlas::GetClassNameDef(),
                                     V_GlasOrnamentVerbundGlas::GetClassNameDef()}) {
    if (name.CompareNoCase(ornament) == 0) return true;
  }
  return false;
}

}  // namespace

// The table order must follow the enum values 1 to 20, since the value minus one is the index: 7
// gives the key ending in 312_AUSSEN.
V_LStringW V_GlasProduktCheckUpControler::StufenFormToKey(const AT_GlasStufenFormDef& form) {
  static const wchar_t* const kKeys[] = {
      L"GLAS_GLASSTUFENFORM_21_AUSSEN",   L"GLAS_GLASSTUFENFORM_21_INNEN",   L"GLAS_GLASSTUFENFORM_31_AUSSEN",
      L"GLAS_GLASSTUFENFORM_31_INNEN",    L"GLAS_GLASSTUFENFORM_32_AUSSEN",  L"GLAS_GLASSTUFENFORM_32_INNEN",
      L"GLAS_GLASSTUFENFORM_312_AUSSEN",  L"GLAS_GLASSTUFENFORM_312_INNEN",  L"GLAS_GLASSTUFENFORM_41_AUSSEN",
      L"GLAS_GLASSTUFENFORM_41_INNEN",    L"GLAS_GLASSTUFENFORM_42_AUSSEN",  L"GLAS_GLASSTUFENFORM_42_INNEN",
      L"GLAS_GLASSTUFENFORM_43_AUSSEN",   L"GLAS_GLASSTUFENFORM_43_INNEN",   L"GLAS_GLASSTUFENFORM_412_AUSSEN",
      L"GLAS_GLASSTUFENFORM_412_INNEN",   L"GLAS_GLASSTUFENFORM_413_AUSSEN", L"GLAS_GLASSTUFENFORM_413_INNEN",
      L"GLAS_GLASSTUFENFORM_4123_AUSSEN", L"GLAS_GLASSTUFENFORM_4123_INNEN"};
  const int f = static_cast<int>(form);
  // A value outside 1 to 20 falls back to the first key, so unlike the keys for build-up and
  // resistance class this one is never empty.
  return f >= 1 && f <= 20 ? kKeys[f - 1] : kKeys[0];
}

// Only 3 means inside; all other values give outside. AddScheibe passes 3 or 2 after it has taken
// the turning of the pane into account, not the raw structure side.
V_LStringW V_GlasProduktCheckUpControler::StrukturLageToKey(const int& seite) {
  return seite == 3 ? L"STRUKTURLAGE_INNEN" : L"STRUKTURLAGE_AUSSEN";
}

// 2 and 3 are the two fixed directions; any other value, 0 included, is reported as arbitrary.
V_LStringW V_GlasProduktCheckUpControler::StrukturVerlaufToKey(const int& verlauf) {
  if (verlauf == 2) return L"STRUKTURVERLAUF_HORIZONTAL";
  if (verlauf == 3) return L"STRUKTURVERLAUF_VERTIKAL";
  return L"STRUKTURVERLAUF_BELIEBIG";
}

// Takes the number of panes, 1 to 4. Other values give an empty key, which BuildItemsFromProdukt
// turns into an empty text without asking the resource.
V_LStringW V_GlasProduktCheckUpControler::ProduktAufbauArtToKey(int art) {
  static const wchar_t* const kKeys[] = {L"PRODUKTAUFBAUART_EINFACHGLAS", L"PRODUKTAUFBAUART_ZWEIFACHGLAS",
                                         L"PRODUKTAUFBAUART_DREIFACHGLAS", L"PRODUKTAUFBAUART_VIERFACHGLAS"};
  return art >= 1 && art <= 4 ? V_LStringW(kKeys[art - 1]) : V_LStringW();
}

// Classes 1 to 7 index the table, so 3 gives the RC2_P4A key. For 0 or a value above 7 the key is
// empty, and the item is still written with an empty text.
V_LStringW V_GlasProduktCheckUpControler::WiderstandsKlasseToKey(int klasse) {
  static const wchar_t* const kKeys[] = {L"WIDERSTANDSKLASSE_RC1_N",   L"WIDERSTANDSKLASSE_RC2_N",
                                         L"WIDERSTANDSKLASSE_RC2_P4A", L"WIDERSTANDSKLASSE_RC3_P5A",
                                         L"WIDERSTANDSKLASSE_RC4_P6B", L"WIDERSTANDSKLASSE_RC5_P7B",
                                         L"WIDERSTANDSKLASSE_RC6_P8B"};
  return klasse >= 1 && klasse <= 7 ? V_LStringW(kKeys[klasse - 1]) : V_LStringW();
}

// Finds the kind of glass by running through a table of predicates, and returns its text key
// together with two flags that steer AddScheibe: ornament opens the structure items, verbund the
// laminate items. A new kind of glass needs a row here.
V_LStringW V_GlasProduktCheckUpControler::GlasArtToKey(const V_GlasGlas& glas, bool& ornament, bool& verbund) {
  struct Art {
    // Pointer to a const member function of the glass, so that the kinds can be tested in a loop.
    bool (V_GlasGlas::*test)() const;
    const wchar_t* key;
    bool ornament;
    bool verbund;
  };
  static const Art kArten[] = {
      {&V_GlasGlas::IsEinfachGlas, L"GLAS_GLASART_EINFACHGLAS", false, false},
      {&V_GlasGlas::IsEinfachESGlas, L"GLAS_GLASART_EINFACHESGLAS", false, false},
      {&V_GlasGlas::IsVerbundGlas, L"GLAS_GLASART_VERBUNDGLAS", false, true},
      {&V_GlasGlas::IsOrnamentGlas, L"GLAS_GLASART_ORNAMENTGLAS", true, false},
      {&V_GlasGlas::IsOrnamentESGlas, L"GLAS_GLASART_ORNAMENTESGLAS", true, false},
      {&V_GlasGlas::IsOrnamentVerbundGlas, L"GLAS_GLASART_ORNAMENTVERBUNDGLAS", true, true},
      {&V_GlasGlas::IsSandwich, L"GLAS_GLASART_SANDWICH", true, true},
  };
  // Both flags are cleared first, so the caller gets defined values even when no row matches.
  ornament = false;
  verbund = false;
  // The first predicate that holds wins. Should two of them be true for one glass, the row order
  // decides the key and the flags.
  for (const Art& art : kArten) {
    if ((glas.*art.test)()) {
      ornament = art.ornament;
      verbund = art.verbund;
      return art.key;
    }
  }
  // For an unknown kind AddScheibe still writes the pane, with an empty kind text and without
  // structure or laminate items.
  return V_LStringW();
}

// Describes one layer, counted from 0: even layers are panes, odd ones the cavities between them.
// Only the outputs that belong to the kind of layer are set, so the caller must pass cleared ones.
// The layer is checked against 0 to 6, not against the actual number of panes;
// BuildItemsFromProdukt keeps to that number through LetzteSchicht.
bool V_GlasProduktCheckUpControler::GetSchichtInfo(const int& layer, V_LStringW& scheibenKey, V_LStringW& szrKey,
                                                   bool& isScheibe, bool& isGas, bool& isSZR, V_ID& glasKid,
                                                   double& scheibenDicke, bool& gedreht, int& position,
                                                   double& szrDicke) const {
  if (m_produkt == nullptr || layer < 0 || layer > 6) return false;
  if (layer % 2 == 0) {
    // Layers 0, 2, 4 and 6 become panes 1 to 4; layer 4, for example, is pane 3 with the key
    // GLAS_SC3.
    const int nummer = layer / 2 + 1;
    const V_GlasProduktScheibe* scheibe = m_produkt->GetScheibe(nummer);
    static const wchar_t* const kKeys[] = {L"GLAS_SC1", L"GLAS_SC2", L"GLAS_SC3", L"GLAS_SC4"};
    scheibenKey = kKeys[nummer - 1];
    isScheibe = true;
    glasKid = scheibe->GetIDGlas();
    scheibenDicke = scheibe->GetDicke();
    gedreht = scheibe->IsGedreht();
    // The position tells first (1), middle (2) and last (4) panes apart, and 3 is never given. Two
    // panes yield 1, 4; three yield 1, 2, 4; four yield 1, 2, 2, 4. A single pane counts as first.
    // GetBeschichtung and AddScheibe depend on these values.
    const int panes = static_cast<int>(m_produkt->GetProduktAufbauArt());
    if (nummer == 1) {
      position = 1;
    } else if (nummer == 4) {
      position = 4;
    } else {
      position = panes == nummer ? 4 : 2;
    }
    return true;
  }
  // Layers 1, 3 and 5 become cavities 1 to 3.
  const int nummer = layer / 2 + 1;
  static const wchar_t* const kKeys[] = {L"GLAS_SZ1", L"GLAS_SZ2", L"GLAS_SZ3"};
  // Only the first cavity reports gas, because the product has a single gas filling; this keeps
  // the gas group from being written once per cavity.
  if (nummer == 1) {
    scheibenKey = L"GLAS_GAF";
    isGas = true;
  }
  szrKey = kKeys[nummer - 1];
  isSZR = true;
  szrDicke = m_produkt->GetSZR(nummer)->GetDicke();
  return true;
}

// Finds out which side of the pane, as built in, carries a coating and copies the coating data to
// the matching output. The return value is true on every path, so the result lies in aussen and
// innen alone. Neither flag is cleared here when nothing is found: the caller must start both at
// false.
bool V_GlasProduktCheckUpControler::GetBeschichtung(const V_GlasGlas* glas, int position, bool gedreht, bool& aussen,
                                                    bool& innen, V_GlasBeschichtung& aussenBeschichtung,
                                                    V_GlasBeschichtung& innenBeschichtung) {
  if (glas == nullptr || m_supplier == nullptr) return true;
  // An invalid id is answered with null and never reaches the supplier.
  const auto find = [this](const V_ID& kid) {
    return kid.IsValid() ? m_supplier->GetBeschichtung(kid, false) : nullptr;
  };
  if (IstOrnamentKlasse(*glas)) {
    const auto* ornament = dynamic_cast<const V_GlasOrnamentGlas*>(glas);
    if (ornament == nullptr) return true;
    // An ornament glass reports at most one coating. The second id is used only when the first is
    // invalid; a valid first id that is not found does not fall back to the second.
    const V_GlasBeschichtung* b =
        glas->GetIDBeschichtung().IsValid() ? find(glas->GetIDBeschichtung()) : find(glas->GetIDBeschichtung2());
    if (b == nullptr) return true;
    // The coating is placed opposite the structure. AddScheibe uses the same condition to report
    // the structure as inside: side 3 on a pane that is not turned means structure inside, coating
    // outside. Change both conditions together.
    const int s = ornament->GetStrukturSeite();
    const bool aussenSeite = ((s == 2 || s == 4) && gedreht) || ((s == 3 || s == 5) && !gedreht);
    aussen = aussenSeite;
    innen = !aussenSeite;
    b->CopyDataTo(aussenSeite ? aussenBeschichtung : innenBeschichtung);
    return true;
  }
  // The coating in a decides the side, and b, if there is one, takes the other side. When only the
  // second id is valid it moves into a, and b stays null.
  const V_GlasBeschichtung* a = nullptr;
  const V_GlasBeschichtung* b = nullptr;
  if (glas->GetIDBeschichtung().IsValid()) {
    a = find(glas->GetIDBeschichtung());
    b = find(glas->GetIDBeschichtung2());
  } else {
    a = find(glas->GetIDBeschichtung2());
  }
  // Without a deciding coating nothing is reported, not even one found for b. The position is
  // checked before it is passed on to GetSeite.
  if (a == nullptr || position < 1 || position > 4) return true;
  // Side 4 is outside and 5 inside for a pane that is not turned, and turning swaps them: 4 on a
  // turned pane sets innen. Any other side leaves both flags as they were.
  const int seite = a->GetSeite(position);
  if ((seite == 4 && !gedreht) || (seite == 5 && gedreht)) {
    aussen = true;
    innen = b != nullptr;
    a->CopyDataTo(aussenBeschichtung);
    if (b != nullptr) b->CopyDataTo(innenBeschichtung);
  } else if ((seite == 4 && gedreht) || (seite == 5 && !gedreht)) {
    innen = true;
    aussen = b != nullptr;
    a->CopyDataTo(innenBeschichtung);
    if (b != nullptr) b->CopyDataTo(aussenBeschichtung);
  }
  return true;
}

// Writes one element of a laminate: the glass under the first path, the interlayer that belongs to
// it under the second. An element without an interlayer writes nothing there, which matters
// because two elements can be given the same interlayer path.
void V_GlasProduktCheckUpControler::AddScheibeItems(const V_GlasVerbundElement* element, const V_LStringW& glasPfad,
                                                    const V_LStringW& zwischenPfad) {
  if (element == nullptr || m_itemListe == nullptr) return;
  Writer w(*m_itemListe);
  const V_GlasGlas* glas =
      element->GetIDGlas().IsValid() && m_supplier != nullptr ? m_supplier->GetGlas(element->GetIDGlas(), false) : nullptr;
  if (glas != nullptr) {
    w.String(glasPfad, L"GLAS_KBZ", glas->GetKurzBez());
    w.String(glasPfad, L"GLAS_BEZ", glas->GetLangBez());
  }
  // The thickness comes from the element itself, so it is written even when the glass cannot be
  // found.
  w.Double(glasPfad, L"GLAS_GLD", element->GetDicke());
  const V_GlasVerbundstoff* stoff = element->GetIDVerbundstoff().IsValid() && m_supplier != nullptr
                                        ? m_supplier->GetVerbundstoff(element->GetIDVerbundstoff(), false)
                                        : nullptr;
  if (stoff != nullptr) {
    w.String(zwischenPfad, L"GLAS_KBZ", stoff->GetKurzBez());
    w.String(zwischenPfad, L"GLAS_BEZ", stoff->GetLangBez());
    w.Double(zwischenPfad, L"GLAS_VBA_VSD", stoff->GetDicke());
  }
}

// Appends the whole item list in its fixed order and does not clear the list first. It returns
// false only when there is no list; a missing product, working product or supplier gives true with
// nothing added. Basic data comes from m_produkt, while spacer colour, pressure compensation and
// seal design are taken from m_arbeitsProdukt.
bool V_GlasProduktCheckUpControler::BuildItemsFromProdukt(V_LStringW language) {
  if (m_itemListe == nullptr) return false;
  if (m_produkt == nullptr || m_arbeitsProdukt == nullptr || m_supplier == nullptr) return true;
  Writer w(*m_itemListe);
  const V_GlasProdukt& p = *m_produkt;
  V_GlasResource* resource = V_GlasResource::Instance();
  // Guards the resource against empty keys, which the key functions return for values outside
  // their range.
  const auto text = [resource](const V_LStringW& key) { return key.IsEmpty() ? V_LStringW() : resource->GetText(key); };
  const int panes = static_cast<int>(p.GetProduktAufbauArt());

  // 1. Construction (only with a request).
  if (m_request != nullptr) {
    w.Double(L"GLAS_KON", L"GLAS_BRT", m_request->GetBreite());
    w.Double(L"GLAS_KON", L"GLAS_HOE", m_request->GetHoehe());
    w.Int32(L"GLAS_KON", L"GLAS_MOD", m_request->GetForm());
    w.Double(L"GLAS_KON", L"GLAS_GIW", m_request->GetGewicht());
  }
  // 2. Product.
  w.String(L"GLAS_PRO", L"GLAS_KBZ", p.GetKurzBez());
  w.String(L"GLAS_PRO", L"GLAS_BEZ", p.GetLangBez());
  w.String(L"GLAS_PRO", L"GLAS_DRT", Druck(p.GetDruckTexte(), language));
  w.String(L"GLAS_PRO", L"GLAS_ABA", text(ProduktAufbauArtToKey(panes)));
  w.String(L"GLAS_PRO", L"GLAS_BSC", p.GetBestellcode());
  w.String(L"GLAS_PRO", L"GLAS_SRK", p.GetSortKennung());
  w.Double(L"GLAS_PRO", L"GLAS_GSD", p.GetGesamtDicke());
  // 3. Properties.
  const V_GlasProduktEigenschaften& e = p.GetEigenschaften();
  w.Bool(L"GLAS_PES", L"GLAS_EWS", Ja(e.GetDBWaermeschutz()));
  w.Bool(L"GLAS_PES", L"GLAS_ESS", Ja(e.GetDBSonnenschutz()));
  w.Bool(L"GLAS_PES", L"GLAS_ESR", Ja(e.GetDBSelbstreinigend()));
  w.Bool(L"GLAS_PES", L"GLAS_EES", Ja(e.GetDBEntspiegelt()));
  w.Bool(L"GLAS_PES", L"GLAS_EVS", Ja(e.GetDBVerspiegelt()));
  w.Bool(L"GLAS_PES", L"GLAS_ESC", Ja(e.GetDBSchallschutz()));
  w.Bool(L"GLAS_PES", L"GLAS_EDW", Ja(e.GetDBDurchwurfhemmend()));
  w.Bool(L"GLAS_PES", L"GLAS_ESB", Ja(e.GetDBDurchbruchhemmend()));
  w.Bool(L"GLAS_PES", L"GLAS_EUK", Ja(e.GetDBUeberkopfAusstattung()));
  w.Bool(L"GLAS_PES", L"GLAS_ESZ", Ja(e.GetDBStufenglasZulassung()));
  // 4. Technical values.
  const V_GlasTechnischeWerte& t = p.GetTechnischeWerte();
  w.Double(L"GLAS_TEW", L"GLAS_TUG", t.GetDBTech_UG_Wert().ToDouble());
  w.Double(L"GLAS_TEW", L"GLAS_TGS", t.GetDBTech_G_Wert().ToDouble());
  w.Double(L"GLAS_TEW", L"GLAS_TSC", t.GetDBTech_SC_Wert().ToDouble());
  w.Double(L"GLAS_TEW", L"GLAS_TTL", t.GetDBTech_TL_Wert().ToDouble());
  w.Double(L"GLAS_TEW", L"GLAS_TRL", t.GetDBTech_RL_Wert().ToDouble());
  w.Double(L"GLAS_TEW", L"GLAS_TRA", t.GetDBTech_RA_Wert().ToDouble());
  w.Double(L"GLAS_TEW", L"GLAS_TRW", t.GetDBTech_RW_Wert().ToDouble());
  w.String(L"GLAS_TEW", L"GLAS_TWS", text(WiderstandsKlasseToKey(t.GetDBWiderstandsKlasse().ToInt32())));

  // 5. Edge seal and stepped glass of an insulating glass.
  const V_GlasAbstandshalter* abstandshalter = nullptr;
  // Spacer and colour are declared outside the edge seal block because the layer loop needs both
  // for the order codes of the cavities. For a single pane they stay null.
  const V_GlasSZRFarbe* farbe = nullptr;
  if (panes != 1) {
    // A change noted in either the request or the change record is enough to set the item.
    const bool rvChanged = m_request != nullptr && m_request->IsRandverbundChanged();
    w.Bool(V_LStringW(), L"GLAS_CRV", rvChanged || (m_changes != nullptr && m_changes->HasRandverbundChanges()));
    abstandshalter = m_supplier->GetAbstandshalter(p.GetIDAbstandshalter(), false);
    if (abstandshalter != nullptr) {
      const V_GlasAbstandshalter& a = *abstandshalter;
      Benannt(w, L"GLAS_ABH", a, language);
      w.Bool(L"GLAS_ABH", L"GLAS_CAB", Flag(m_changes, V_GlasProduktChanges::kAbstandshalter));
      farbe = checkup_items::SpacerColour(a, m_arbeitsProdukt);
      const V_LStringW abf = Path(L"GLAS_ABH", L"GLAS_ABF");
      if (farbe != nullptr) {
        w.String(abf, L"GLAS_KBZ", farbe->GetFarbText());
        w.String(abf, L"GLAS_BEZ", farbe->GetBezeichnung());
        w.String(abf, L"GLAS_RAL", farbe->GetRALFarbe());
        w.String(abf, L"GLAS_DRT", Druck(farbe->GetTexte(), language));
      }
      w.Bool(L"GLAS_ABH", L"GLAS_DAG", m_arbeitsProdukt->IsDruckausgleich());
      // The item is written even if no value is found, then as an empty string. That happens
      // without a request, for material kind 1, for an empty list and when no entry fits the
      // material and build-up.
      V_LStringW psi;
      if (m_request != nullptr && m_request->GetMaterialArt() != 1 && !a.GetPSIWertListe().IsEmpty()) {
        const V_GlasPSIWert* wert = a.GetPSIWertListe().GetElementByMuster(
            static_cast<AT_MaterialArtDef>(m_request->GetMaterialArt()), p.GetProduktAufbauArt());
        if (wert != nullptr) psi = MakeString(wert->GetPSIWert(), 3, true);
      }
      w.String(L"GLAS_ABH", L"GLAS_PSI", psi);
      BasisTriple(w, Path(L"GLAS_ABH", L"GLAS_SYS_ABH"), m_supplier->GetAbstandshalterBasis(a.GetIDAbstHalterBasis(), false));
      if (farbe != nullptr) {
        BasisTriple(w, Path(L"GLAS_ABH", L"GLAS_SYS_ABF"),
                    m_supplier->GetProfilFarbe(farbe->GetIDAbstHalterFarbBasis(), false));
      }
    }
    if (const V_GlasSekundaerDichtung* d = m_supplier->GetSekundaerDichtung(p.GetIDSekundaerDichtung(), false)) {
      Benannt(w, L"GLAS_SED", *d, language);
      w.Bool(L"GLAS_SED", L"GLAS_CSD", Flag(m_changes, V_GlasProduktChanges::kSekundaerDichtung));
      // A valid choice in the working product wins; otherwise the seal's own standard design
      // applies.
      const V_ID& gewaehlt = m_arbeitsProdukt->GetKidDichtungsAusfuehrung();
      const V_ID ausfKid = gewaehlt.IsValid() ? gewaehlt : d->GetIDStandardDichtungZuschlag();
      const V_GlasDichtungZuschlag* ausf =
          d->GetDichtungZuschlagListe().IsEmpty() ? nullptr : d->GetDichtungZuschlagListe().GetElementByKid(ausfKid);
      if (ausf != nullptr) {
        const V_LStringW daf = Path(L"GLAS_SED", L"GLAS_DAF");
        w.String(daf, L"GLAS_KBZ", ausf->GetKeyDichtungsAusf());
        w.String(daf, L"GLAS_BEZ", ausf->GetBezDichtungsAusf());
        w.Double(daf, L"GLAS_RAD", ausf->GetMass());
        w.Double(daf, L"GLAS_MIM", ausf->GetMinSZR());
        w.Double(daf, L"GLAS_MAM", ausf->GetMaxSZR());
        // This code goes directly under GLAS_SED, beside the names of the seal, although it is
        // taken from the chosen design whose other values lie one level deeper.
        w.String(L"GLAS_SED", L"GLAS_BSC", ausf->GetBestellcode());
      }
      BasisTriple(w, Path(L"GLAS_SED", L"GLAS_SYS_SED"), m_supplier->GetDichtungBasis2(d->GetIDDichtungBasis(), false));
      if (ausf != nullptr) {
        BasisTriple(w, Path(L"GLAS_SED", L"GLAS_SYS_RAD"),
                    m_supplier->GetDichtungAusfBasis(ausf->GetIDDichtungZuschlagBasis(), false));
      }
    }
    if (p.GetIDStufenVerbund().IsValid()) {
      if (const V_GlasGlasStufenVerbund* v = m_supplier->GetGlasStufenVerbund(p.GetIDStufenVerbund(), false)) {
        w.String(L"GLAS_GST", L"GLAS_KBZ", v->GetKurzBez());
        w.String(L"GLAS_GST", L"GLAS_BEZ", v->GetLangBez());
        const V_LStringW stf = Path(L"GLAS_GST", L"GLAS_STF");
        const V_GlasStufenZuschlagListe& stufen = v->GetStufenZuschlagListe();
        // Each step appends the same three key paths, so two steps put each path into the list
        // twice. Only the order in the list shows which entries belong together.
        for (int i = 0; i < stufen.GetCount(); ++i) {
          const V_GlasStufenZuschlag* stufe = stufen.GetElementByIdx(i);
          if (stufe == nullptr) continue;
          w.String(stf, L"GLAS_SFO", text(StufenFormToKey(static_cast<AT_GlasStufenFormDef>(stufe->GetStufenform()))));
          w.String(stf, L"GLAS_BEZ", stufe->GetBezeichnung());
          w.String(stf, L"GLAS_DRT", Druck(stufe->GetTexte(), language));
        }
      }
    }
    if (p.GetIDRandeinfaerbung().IsValid()) {
      if (const V_GlasRandeinfaerbungen* r = m_supplier->GetRandeinfaerbungen(p.GetIDRandeinfaerbung(), false)) {
        Benannt(w, L"GLAS_REF", *r, language);
      }
    }
    if (p.GetIDKantenbearbeitung().IsValid()) {
      if (const V_GlasKantenbearbeitungen* k = m_supplier->GetKantenbearbeitungen(p.GetIDKantenbearbeitung(), false)) {
        Benannt(w, L"GLAS_KAB", *k, language);
      }
    }
  }
  // 6. Build-up state.
  w.Bool(V_LStringW(), L"GLAS_CSA", m_changes != nullptr && m_changes->HasScheibenaufbauChanges());

  // 7. The layers.
  for (int layer = 0; layer <= checkup_items::LetzteSchicht(panes); ++layer) {
    // A fresh, cleared layer is needed on each pass because GetSchichtInfo sets only the outputs
    // of its own kind. With one reused object, isScheibe would still be true from layer 0 when
    // layer 1 is read, and the pane would be written again.
    checkup_items::Schicht l;
    if (!l.Read(*this, layer)) continue;
    const V_LStringW& scheibenKey = l.scheibenKey;
    const V_LStringW& szrKey = l.szrKey;
    const double szrDicke = l.szrDicke;
    if (l.isScheibe) {
      if (const V_GlasGlas* glas = m_supplier->GetGlas(l.glasKid, false)) {
        // layer / 2 is the pane index from 0, so layer 4 passes 2 for the third pane; AddScheibe
        // derives its change flags from it.
        AddScheibe(w, *glas, scheibenKey, layer / 2, l.scheibenDicke, l.gedreht, l.position, language);
      }
    }
    if (l.isGas) {
      if (const V_GlasGasFuellung* gas = m_supplier->GetGasFuellung(p.GetIDGasFuellung(), false)) {
        Benannt(w, L"GLAS_GAF", *gas, language);
        w.Bool(L"GLAS_GAF", L"GLAS_CGF", Flag(m_changes, V_GlasProduktChanges::kGasfuellung));
        w.String(L"GLAS_GAF", L"GLAS_BSC", gas->GetBestellcode());
        w.Double(L"GLAS_GAF", L"GLAS_FUG", gas->GetFuellgrad());
        if (const V_GlasGasartBasis* basis = m_supplier->GetGasartBasis(gas->GetIDGasartBasis(), false)) {
          // GLAS_SYS_GAA serves twice: as a group holding the three basis values, and as an item
          // of its own directly under the gas with the short name.
          BasisTriple(w, Path(L"GLAS_GAF", L"GLAS_SYS_GAA"), basis);
          w.String(L"GLAS_GAF", L"GLAS_SYS_GAA", basis->GetKurzBez());
        }
      }
    }
    if (l.isSZR) {
      const int nummer = layer / 2;  // cavity 1 to 3 at layers 1, 3, 5
      w.Double(szrKey, L"GLAS_SZD", szrDicke);
      // Relies on the thickness flags of the three cavities following each other in the enum:
      // layer 5 gives nummer 2 and so the second flag after kSZR1Dicke.
      w.Bool(szrKey, L"GLAS_CZD",
             Flag(m_changes, static_cast<V_GlasProduktChanges::Flag>(V_GlasProduktChanges::kSZR1Dicke + nummer)));
      if (abstandshalter != nullptr && !abstandshalter->GetSZRDickeListe().IsEmpty()) {
        V_LStringW code;
        // The order code depends on thickness and colour together. If either has no match, the
        // code is written empty; only a missing spacer or an empty thickness list leaves the item
        // out.
        const V_GlasSZRDicke* dicke = abstandshalter->GetSZRDickeListe().GetElementByDicke(szrDicke);
        if (farbe != nullptr && dicke != nullptr) {
          if (const V_GlasSZRFarbPreis* preis = dicke->GetSZRFarbPreisListe().GetElementByKid(farbe->GetKid())) {
            code = preis->GetBestellcode();
          }
        }
        w.String(szrKey, L"GLAS_SZB", code);
      }
    }
  }
  return true;
}

// Writes all items of one pane under its key. The supplier is used without a test here, so the
// method may only be called once BuildItemsFromProdukt has checked it. The index counts from 0,
// whereas position is the 1, 2 or 4 from GetSchichtInfo.
void V_GlasProduktCheckUpControler::AddScheibe(checkup_items::Writer& w, const V_GlasGlas& glas,
                                               const V_LStringW& key, int index, double dicke, bool gedreht,
                                               int position, const V_LStringW& language) {
  V_GlasResource* resource = V_GlasResource::Instance();
  bool ornament = false;
  bool verbund = false;
  const V_LStringW artKey = GlasArtToKey(glas, ornament, verbund);
  Benannt(w, key, glas, language);
  w.String(key, L"GLAS_GLA", artKey.IsEmpty() ? V_LStringW() : resource->GetText(artKey));
  w.Double(key, L"GLAS_GLD", dicke);
  // The enum must begin with two flags per pane, in pane order: index 0 uses values 0 and 1, index
  // 2 uses 4 and 5. Inserting a flag among them would shift the items of the later panes.
  w.Bool(key, L"GLAS_CGL", Flag(m_changes, static_cast<V_GlasProduktChanges::Flag>(2 * index)));
  w.Bool(key, L"GLAS_CGD", Flag(m_changes, static_cast<V_GlasProduktChanges::Flag>(2 * index + 1)));
  w.String(key, L"GLAS_RAL", glas.GetRALFarbe());
  // The entry for exactly this thickness supplies the order code here and the laminate elements
  // further down. Without one, both are left out.
  const V_GlasDicke* eintrag = glas.GetDickeListe().GetElementByDicke(dicke);
  if (eintrag != nullptr) w.String(key, L"GLAS_BSC", eintrag->GetBestellcode());
  w.String(key, L"GLAS_SRK", glas.GetSortKennung());
  const V_LStringW ges = Path(key, L"GLAS_GES");
  w.Bool(ges, L"GLAS_EWS", glas.GetWaermeschutz().ToBool());
  w.Bool(ges, L"GLAS_ESS", glas.GetSonnenschutz().ToBool());
  w.Bool(ges, L"GLAS_ESR", glas.GetSelbstreinigend().ToBool());
  w.Bool(ges, L"GLAS_EES", glas.GetEntspiegelt().ToBool());
  w.Bool(ges, L"GLAS_EVS", glas.GetVerspiegelt().ToBool());
  {
    // The two coatings of this pane live until its coating items are written.
    auto aussenB = std::make_unique<V_GlasBeschichtung>();
    auto innenB = std::make_unique<V_GlasBeschichtung>();
    // Both must start at false, since GetBeschichtung leaves them alone when it finds no coating.
    bool aussen = false;
    bool innen = false;
    GetBeschichtung(&glas, position, gedreht, aussen, innen, *aussenB, *innenB);
    // The two flags are written for every pane; the coating names follow only for a side that has
    // one.
    w.Bool(key, L"GLAS_MBA", aussen);
    w.Bool(key, L"GLAS_MBI", innen);
    if (aussen) Benannt(w, Path(key, L"GLAS_GBA"), *aussenB, language);
    if (innen) Benannt(w, Path(key, L"GLAS_GBI"), *innenB, language);
  }
  if (const V_GlasGlasFarbe* farbe = m_supplier->GetGlasFarbe(glas.GetIDGlasFarbe(), false)) {
    BasisTriple(w, Path(key, L"GLAS_SYS_GSF"), farbe);
    w.String(Path(key, L"GLAS_GLF"), L"GLAS_SYS_GSF", farbe->GetKurzBez());
  }
  // The cast is needed as well as the flag: GlasArtToKey also sets ornament for a sandwich, and an
  // object that is not an ornament glass gives null and skips the structure items.
  const auto* ornamentGlas = ornament ? dynamic_cast<const V_GlasOrnamentGlas*>(&glas) : nullptr;
  if (ornamentGlas != nullptr) {
    if (const V_GlasOrnamentBasis* basis = m_supplier->GetOrnamentBasis(ornamentGlas->GetIDOrnamentBasis(), false)) {
      BasisTriple(w, Path(key, L"GLAS_SYS_GSO"), basis);
      w.String(Path(key, L"GLAS_GOR"), L"GLAS_SYS_GSO", basis->GetKurzBez());
    }
    const int s = ornamentGlas->GetStrukturSeite();
    // Turning the pane swaps the sides: structure side 2 is outside on a pane that is not turned
    // and inside on a turned one.
    const bool innenSeite = (!gedreht && (s == 3 || s == 5)) || (gedreht && (s == 2 || s == 4));
    w.String(key, L"GLAS_GSS", resource->GetText(StrukturLageToKey(innenSeite ? 3 : 2)));
    // Tells whether the structure faces a cavity. A middle pane has cavities on both sides, so it
    // stays true. The first pane needs the structure inside, the last one outside: side 3, not
    // turned, gives true at position 1 and false at position 4.
    bool zumSZR = true;
    if (position == 1) zumSZR = innenSeite;
    if (position == 4) zumSZR = (!gedreht && (s == 2 || s == 4)) || (gedreht && (s == 3 || s == 5));
    w.Bool(key, L"GLAS_GSI", zumSZR);
    w.String(key, L"GLAS_GSV", resource->GetText(StrukturVerlaufToKey(ornamentGlas->GetStrukturVerlauf())));
  }
  // IsVerbund must be tested before the static_cast below, which checks nothing itself. A sandwich
  // has the verbund flag too, but gets no laminate items unless one of the two glass predicates
  // also holds.
  if (verbund && (glas.IsVerbundGlas() || glas.IsOrnamentVerbundGlas()) && eintrag != nullptr && eintrag->IsVerbund()) {
    const V_LStringW vba = Path(key, L"GLAS_VBA");
    const V_GlasVerbundElementListe& elemente = static_cast<const V_GlasDicke_Verbund*>(eintrag)->GetVerbundElementListe();
    const int count = elemente.GetCount();
    for (int k = 0; k < count; ++k) {
      // A turned pane is walked from the end, so the keys follow the installed order: three
      // elements are visited as 2, 1, 0.
      const V_GlasVerbundElement* element = elemente.GetElementByIdx(gedreht ? count - 1 - k : k);
      const V_LStringW sc = L"GLAS_VBA_SC" + MakeString(GlasSchicht(k));
      // With three elements the glass keys are 1, 2, 3 in both directions. The interlayer keys are
      // 1, 1, 2 forward and 1, 2, 3 backward.
      const V_LStringW vs = L"GLAS_VBA_VS" + MakeString(ZwischenSchicht(k, gedreht));
      AddScheibeItems(element, Path(vba, sc), Path(vba, vs));
    }
    // This is the full number of elements, even when it exceeds the five different glass keys; for
    // seven elements the item says 7 while the last three share key 5.
    w.Int32(vba, L"GLAS_VBA_ANZ", count);
  }
}
