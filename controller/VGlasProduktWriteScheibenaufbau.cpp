// The pane structure "scheibenaufbau" of the product description: per pane its glass, thickness,
// turned flag, ornament structure (construction calls only) and coatings, per cavity its gas filling
// and width, outside to inside.
#include <memory>

#include "controller/VGlasProduktDataControler.h"
#include "controller/VGlasProduktWriteSupport.h"
#include "panecore/VGlasBeschichtung.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasPreisgruppe.h"
#include "supply/VGlasDataSupplier.h"

namespace {

// The glass kind code: the first kind test that holds, in this order.
int GlasArtCode(const V_GlasGlas& glas) {
  if (glas.IsEinfachGlas()) return 1;
  if (glas.IsEinfachESGlas()) return 2;
  // This is tested before the tests for 3 and 4, so a glass that passed both kinds would get 5;
  // one that passes none gets 0.
  if (glas.IsVerbundGlas()) return 5;
  if (glas.IsOrnamentGlas()) return 3;
  if (glas.IsOrnamentESGlas()) return 4;
  if (glas.IsOrnamentVerbundGlas()) return 6;
  if (glas.IsSandwich()) return 7;
  return 0;
}

// An ornament glass by its class name, without regard to case; null for any other glass.
const V_GlasOrnamentGlas* AsOrnamentGlas(const V_GlasGlas* glas) {
  if (glas == nullptr) return nullptr;
  const V_LStringW name = glas->ClassName();
  for (const V_LStringW& def : {V_GlasOrnamentGlas::GetClassNameDef(), V_GlasOrnamentESGlas::GetClassNameDef(),
                                V_GlasOrnamentVerbundGlas::GetClassNameDef()}) {
    // The name picks the candidate and the cast decides: a glass with a matching name but another
    // C++ type still gives null, which callers read as no ornament.
    if (name.CompareNoCase(def) == 0) return dynamic_cast<const V_GlasOrnamentGlas*>(glas);
  }
  return nullptr;
}

// Sides of the unturned glass; a lage outside 2 to 5 is on neither side, as both tests answer
// false.
bool StrukturAussen(int lage) { return lage == 2 || lage == 4; }
bool StrukturInnen(int lage) { return lage == 3 || lage == 5; }

}  // namespace

// item is used unchecked and must exist. A null supplier counts as not found, but only after the
// kid test, so a component without a price group passes even without a supplier.
bool WritePreisgruppe(V_GlasDataSupplier* supplier, const V_ID& kid, V_ExchangeItemClass* item, const wchar_t* key,
                      V_Error& error) {
  if (!kid.IsValid()) return true;
  const V_GlasPreisgruppe* gruppe = supplier != nullptr ? supplier->GetPreisgruppe(kid, false) : nullptr;
  if (gruppe == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_PREISGRUPPE_NOT_FOUND");
    return false;
  }
  item->AddValue(key, X_String(gruppe->GetKurzBez()));
  return true;
}

// Past the guard key1 is written in every case, with an empty text if the language has none; key2
// appears only for a second language that is set and differs from the first.
void V_GlasProduktDataControler::AddDruckTextPaar(V_ExchangeItemClass* item, const wchar_t* key1, const wchar_t* key2,
                                                  const V_GlasTextMap& texte) const {
  if (m_request == nullptr || item == nullptr) return;
  const V_LStringW& sprache1 = m_request->GetDrucktextSprache1();
  const V_LStringW& sprache2 = m_request->GetDrucktextSprache2();
  V_LStringW text;
  texte.Lookup(sprache1, text);
  item->AddValue(key1, X_String(text));
  if (!sprache2.IsEmpty() && IsStringDifferent(sprache1, sprache2)) {
    // Cleared first so that a language without a text cannot send the first language's text under
    // key2.
    text.Empty();
    texte.Lookup(sprache2, text);
    item->AddValue(key2, X_String(text));
  }
}

// Builds the sequence aside and attaches it last, so a failing pane or cavity leaves item without
// a partial scheibenaufbau. The build-up kind serves as the number of panes: 3 gives pane, cavity
// 1, pane, cavity 2, pane.
bool V_GlasProduktDataControler::WriteScheibenaufbau(V_ExchangeItemClass* item, V_Error& error) const {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  if (produkt == nullptr || item == nullptr) return false;
  const int aufbau = produkt->GetProduktAufbauArt();
  auto sequence = std::make_unique<V_ExchangeItemSequence>(L"scheibenaufbau");
  if (!WriteScheibe(0, produkt->GetScheibe(1), aufbau, sequence.get(), error)) return false;
  for (int nummer = 2; nummer <= V_GlasProdukt::kAnzahlScheiben && aufbau >= nummer; ++nummer) {
    if (!WriteSZR(produkt->GetSZR(nummer - 1), sequence.get(), error)) return false;
    // Panes take the even indexes 0, 2, 4 and so on: pane 3 gets 2 * (3 - 1) = 4.
    // GetScheibenPosition relies on this numbering.
    if (!WriteScheibe(2 * (nummer - 1), produkt->GetScheibe(nummer), aufbau, sequence.get(), error)) return false;
  }
  item->AddItem(sequence.release());
  return true;
}

// Fails on a missing glass or price group; the half-filled item is then freed by its unique_ptr
// and never reaches the sequence.
bool V_GlasProduktDataControler::WriteScheibe(int index, const V_GlasProduktScheibe* scheibe, int aufbauArt,
                                              V_ExchangeItemSequence* sequence, V_Error& error) const {
  if (m_request == nullptr || scheibe == nullptr || sequence == nullptr) return false;
  auto item = std::make_unique<V_ExchangeItemClass>(L"scheibe");
  const V_GlasGlas* glas = m_supplier != nullptr ? m_supplier->GetGlas(scheibe->GetIDGlas(), false) : nullptr;
  if (glas == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_GLAS_NOT_FOUND", V_LStringW());
    return false;
  }
  item->AddValue(L"sckey", X_String(glas->GetKurzBez()));
  item->AddValue(L"scbez", X_String(glas->GetLangBez()));
  item->AddValue(L"baseartnr", X_Int32(GlasArtCode(*glas)));
  AddDruckTextPaar(item.get(), L"sctext", L"sctext2", glas->GetDruckTexte());
  if (!WritePreisgruppe(m_supplier, glas->GetIDPreisgruppe(), item.get(), L"scpgruppe", error)) return false;
  item->AddValue(L"scdicke", X_Double(scheibe->GetDicke()));
  item->AddValue(L"gedreht", X_Bool(scheibe->IsGedreht()));
  if (m_request->IstAufrufAusKonstruktion()) {
    // Stays 0 for a glass that is no ornament, since IsStrukturVerlaufBeliebig then leaves it
    // alone; that call must also come before strukturvl is written, as it fills the value.
    int verlauf = 0;
    item->AddValue(L"struktur_szr", X_Bool(IsStrukturZumSZR(index, glas, scheibe->IsGedreht(), aufbauArt)));
    item->AddValue(L"strukturvl_beliebig", X_Bool(IsStrukturVerlaufBeliebig(glas, verlauf)));
    item->AddValue(L"strukturvl", X_Int32(verlauf));
  }
  V_GlasBeschichtung aussen;
  V_GlasBeschichtung innen;
  bool hatAussen = false;
  bool hatInnen = false;
  // The two flags tell which of the copies hold data, so the names below are written for a coated
  // side only, while bescha and beschi are always sent. The return value carries nothing, being
  // true on every path.
  DetermineBeschichtung(glas, GetScheibenPosition(index, aufbauArt), scheibe->IsGedreht(), hatAussen, hatInnen, &aussen,
                        &innen);
  item->AddValue(L"bescha", X_Bool(hatAussen));
  item->AddValue(L"beschi", X_Bool(hatInnen));
  if (hatAussen) {
    item->AddValue(L"besakey", X_String(aussen.GetKurzBez()));
    item->AddValue(L"besabez", X_String(aussen.GetLangBez()));
  }
  if (hatInnen) {
    item->AddValue(L"besikey", X_String(innen.GetKurzBez()));
    item->AddValue(L"besibez", X_String(innen.GetLangBez()));
  }
  sequence->AddItem(item.release());
  return true;
}

bool V_GlasProduktDataControler::WriteSZR(const V_GlasProduktSZR* szr, V_ExchangeItemSequence* sequence,
                                          V_Error& error) const {
  if (m_request == nullptr || szr == nullptr || sequence == nullptr) return false;
  const V_GlasGasFuellung* gas =
      m_supplier != nullptr ? m_supplier->GetGasFuellung(szr->GetIDGasFuellung(), false) : nullptr;
  if (gas == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_GASFUELLUNG_NOT_FOUND", V_LStringW());
    return false;
  }
  auto item = std::make_unique<V_ExchangeItemClass>(L"szr");
  item->AddValue(L"szgaskey", X_String(gas->GetKurzBez()));
  item->AddValue(L"szgasbez", X_String(gas->GetLangBez()));
  AddDruckTextPaar(item.get(), L"szgastext", L"szgastext2", gas->GetDruckTexte());
  if (!WritePreisgruppe(m_supplier, gas->GetIDPreisgruppe(), item.get(), L"szgaspgruppe", error)) return false;
  item->AddValue(L"szdicke", X_Double(szr->GetDicke()));
  sequence->AddItem(item.release());
  return true;
}

// Maps the even pane index to a position from 1 to 4, where 1 is the outermost pane and 4 the
// innermost of several. Two panes give 1, 4; three give 1, 2, 4; four give 1, 2, 3, 4, the last
// through the default.
int V_GlasProduktDataControler::GetScheibenPosition(int index, int aufbauArt) {
  switch (index) {
    case 0:
      return 1;
    case 2:
      return aufbauArt == 2 ? 4 : 2;
    case 4:
      return aufbauArt == 3 ? 4 : 3;
    default:
      return 4;
  }
}

bool V_GlasProduktDataControler::GetOrnamentStrukturLage(const V_GlasGlas* glas, int& lage) {
  const V_GlasOrnamentGlas* ornament = AsOrnamentGlas(glas);
  if (ornament == nullptr) return false;
  lage = ornament->GetStrukturSeite();
  return true;
}

bool V_GlasProduktDataControler::IsStrukturZumSZR(int index, const V_GlasGlas* glas, bool gedreht, int aufbauArt) {
  int lage = 0;
  if (!GetOrnamentStrukturLage(glas, lage)) return false;
  bool zumSZR = false;
  switch (GetScheibenPosition(index, aufbauArt)) {
    // A pane in the middle has a cavity on both sides, so its structure faces one however it is
    // turned.
    case 2:
    case 3:
      return true;
    case 4:
      // The innermost pane has its cavity on the outer side, the outermost on the inner side. For
      // pane index 0 with lage 3 the structure faces the cavity; if the pane is turned, the last
      // line flips that to false.
      zumSZR = StrukturAussen(lage);
      break;
    case 1:
      zumSZR = StrukturInnen(lage);
      break;
    default:
      return false;
  }
  return gedreht ? !zumSZR : zumSZR;
}

// A glass without ornament has no direction to keep, so any will do; verlauf is then not set and
// the caller must have initialised it.
bool V_GlasProduktDataControler::IsStrukturVerlaufBeliebig(const V_GlasGlas* glas, int& verlauf) {
  const V_GlasOrnamentGlas* ornament = AsOrnamentGlas(glas);
  if (ornament == nullptr) return true;
  verlauf = ornament->GetStrukturVerlauf();
  return verlauf == 1;
}

bool V_GlasProduktDataControler::DetermineBeschichtung(const V_GlasGlas* glas, int position, bool gedreht,
                                                       bool& aussen, bool& innen,
                                                       V_GlasBeschichtung* aussenBeschichtung,
                                                       V_GlasBeschichtung* innenBeschichtung) const {
  aussen = false;
  innen = false;
  if (glas == nullptr || m_supplier == nullptr) return true;
  const auto copy = [](const V_GlasBeschichtung* from, V_GlasBeschichtung* to) {
    if (from != nullptr && to != nullptr) from->CopyDataTo(*to);
  };
  int lage = 0;
  if (GetOrnamentStrukturLage(glas, lage)) {
    const V_ID& kid = glas->GetIDBeschichtung().IsValid() ? glas->GetIDBeschichtung() : glas->GetIDBeschichtung2();
    const V_GlasBeschichtung* beschichtung = kid.IsValid() ? m_supplier->GetBeschichtung(kid, false) : nullptr;
    if (beschichtung == nullptr) return true;
    // The coating lies opposite the structure. Lage 2 unturned puts it inside, turned outside;
    // lage 3 the reverse. A lage on neither side counts as inside.
    aussen = (StrukturAussen(lage) && gedreht) || (StrukturInnen(lage) && !gedreht);
    innen = !aussen;
    copy(beschichtung, aussen ? aussenBeschichtung : innenBeschichtung);
    return true;
  }
  const V_GlasBeschichtung* erste = nullptr;
  const V_GlasBeschichtung* zweite = nullptr;
  if (glas->GetIDBeschichtung().IsValid()) {
    erste = m_supplier->GetBeschichtung(glas->GetIDBeschichtung(), false);
    if (glas->GetIDBeschichtung2().IsValid()) zweite = m_supplier->GetBeschichtung(glas->GetIDBeschichtung2(), false);
  } else if (glas->GetIDBeschichtung2().IsValid()) {
    erste = m_supplier->GetBeschichtung(glas->GetIDBeschichtung2(), false);
  }
  if (erste == nullptr || position < 1 || position > 4) return true;
  // The side comes from the first coating and the pane's position: 4 is outside and 5 inside for
  // an unturned glass, and turning swaps them. Any other value leaves both flags false.
  const int seite = erste->GetSeite(position);
  if ((seite == 4 && !gedreht) || (seite == 5 && gedreht)) {
    aussen = true;
    copy(erste, aussenBeschichtung);
    // The second coating takes the side left over, without being asked for its own: side 4
    // unturned puts the first outside and the second inside.
    innen = zweite != nullptr;
    copy(zweite, innenBeschichtung);
  } else if ((seite == 5 && !gedreht) || (seite == 4 && gedreht)) {
    innen = true;
    copy(erste, innenBeschichtung);
    aussen = zweite != nullptr;
    copy(zweite, aussenBeschichtung);
  }
  return true;
}
