/*
 * Builds, copies and exchanges a product request, which owns a service product and keeps its own
 * panes, cavities, technical values and properties beside it. The exchange form is a tree of item
 * classes: the request's values at the top, and below them its components, edge seal summary and
 * the working product. Each Write function has a Read partner using the same keys, so the two must
 * change together. The readers share one string that holds the first failed key; once it is set,
 * further reads do nothing. FromExchangeItem works on a copy and replaces the request when that
 * string is still empty.
 */
#include "panecore/VGlasRequestProdukt.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

#include "fnd/VError.h"
#include "panecore/VGlasExchangeSupport.h"

V_GlasMultiRandverbund::~V_GlasMultiRandverbund() = default;

// The four ids and keys belong together by index, while the multiple marks have a fifth entry, for
// the pressure equalisation, which has no id or key of its own.
bool V_GlasMultiRandverbund::Equals(const V_GlasMultiRandverbund& other) const {
  for (int i = 0; i < 4; ++i) {
    if (m_kids[i] != other.m_kids[i] || m_keys[i] != other.m_keys[i]) return false;
  }
  for (int i = 0; i < 5; ++i) {
    if (m_multiple[i] != other.m_multiple[i]) return false;
  }
  return m_vorhanden == other.m_vorhanden && m_druckausgleich == other.m_druckausgleich;
}

// The service product is made first because the body reads the working product back from it, not
// from the arguments. The request then holds copies, so later changes to its panes or values leave
// the working product as it is.
V_GlasRequestProdukt::V_GlasRequestProdukt(const V_GlasProdukt* produkt, const V_GlasProdukt* arbeitsProdukt)
    : m_serviceProdukt(std::make_unique<V_GlasServiceProdukt>(produkt, arbeitsProdukt)) {
  // The own records start from the working product (the service product made one from the stored
  // product when none was given).
  const V_GlasProdukt* quelle = m_serviceProdukt->GetArbeitsProdukt();
  // With no working product the request's records keep the values they were default-constructed
  // with.
  if (quelle == nullptr) return;
  // The arrays count from 0 and the product's accessors from 1, hence i + 1: m_scheiben[0] takes
  // pane 1.
  for (int i = 0; i < V_GlasProdukt::kAnzahlScheiben; ++i) m_scheiben[i].CopyData(quelle->GetScheibe(i + 1));
  for (int i = 0; i < V_GlasProdukt::kAnzahlSZR; ++i) m_szr[i].CopyData(quelle->GetSZR(i + 1));
  m_techWerte = quelle->GetTechnischeWerte();
  m_eigenschaften = quelle->GetEigenschaften();
  TakeProduktKids(quelle);
}

// Written by hand because the service product is held by unique_ptr and has to be cloned through
// CreateCopy. A member added to the class must be added here too. FromExchangeItem reads into such
// a copy, so a forgotten member would lose its value on each import as well as on each copy.
V_GlasRequestProdukt::V_GlasRequestProdukt(const V_GlasRequestProdukt& other)
    : IGlasDataObject(other),
      V_GlasKomponentenWahl(other),
      m_serviceProdukt(other.m_serviceProdukt != nullptr ? other.m_serviceProdukt->CreateCopy() : nullptr),
      m_aufrufModus(other.m_aufrufModus),
      m_konstruktion(other.m_konstruktion),
      m_permittedBy(other.m_permittedBy),
      m_permittedAt(other.m_permittedAt),
      m_sprache1(other.m_sprache1),
      m_sprache2(other.m_sprache2),
      m_breite(other.m_breite),
      m_hoehe(other.m_hoehe),
      m_geomFlaeche(other.m_geomFlaeche),
      m_flaeche(other.m_flaeche),
      m_gewicht(other.m_gewicht),
      m_form(other.m_form),
      m_materialArt(other.m_materialArt),
      m_gedreht(other.m_gedreht),
      m_glasStufenForm(other.m_glasStufenForm),
      m_folgeChanged(other.m_folgeChanged),
      m_techWerte(other.m_techWerte),
      m_eigenschaften(other.m_eigenschaften),
      m_multi(other.m_multi) {
  for (int i = 0; i < kAnzahlFlags; ++i) m_flags[i] = other.m_flags[i];
  for (int i = 0; i < V_GlasProdukt::kAnzahlScheiben; ++i) m_scheiben[i] = other.m_scheiben[i];
  for (int i = 0; i < V_GlasProdukt::kAnzahlSZR; ++i) m_szr[i] = other.m_szr[i];
}

V_GlasRequestProdukt& V_GlasRequestProdukt::operator=(const V_GlasRequestProdukt& other) {
  if (this != &other) {
    // The copy is made in full before this object changes, so an exception while copying leaves it
    // as it was. The assignment after it needs the class's move assignment: without one it would
    // call this operator again without end.
    V_GlasRequestProdukt copy(other);
    *this = std::move(copy);
  }
  return *this;
}

V_GlasRequestProdukt::~V_GlasRequestProdukt() = default;

// The nullable switch wins whenever it is set, even when it is false: false with call mode 2
// answers false. The mode counts when the switch is null, and then 2 and 3 answer true.
bool V_GlasRequestProdukt::IstAufrufAusKonstruktion() const {
  if (!m_konstruktion.IsNull()) return m_konstruktion.ToBool();
  return m_aufrufModus.CompareNoCase(L"2") == 0 || m_aufrufModus.CompareNoCase(L"3") == 0;
}

bool V_GlasRequestProdukt::HasSondererlaubnis() const { return !m_permittedBy.IsEmpty(); }

// The geometric area is derived from both sides, so each setter refreshes it. Writing m_breite
// directly would leave the old area standing.
void V_GlasRequestProdukt::SetBreite(double breite) {
  m_breite = breite;
  UpdateGeomFlaeche();
}

void V_GlasRequestProdukt::SetHoehe(double hoehe) {
  m_hoehe = hoehe;
  UpdateGeomFlaeche();
}

// Pane numbers run from 1. With four panes, 1 to 4 give a record and 0 or 5 gives null, so a
// caller with a computed number has to test the result. The pointer leads into this request and
// ends with it.
V_GlasProduktScheibe* V_GlasRequestProdukt::GetScheibe(int nummer) {
  return nummer >= 1 && nummer <= V_GlasProdukt::kAnzahlScheiben ? &m_scheiben[nummer - 1] : nullptr;
}
const V_GlasProduktScheibe* V_GlasRequestProdukt::GetScheibe(int nummer) const {
  return nummer >= 1 && nummer <= V_GlasProdukt::kAnzahlScheiben ? &m_scheiben[nummer - 1] : nullptr;
}
// Same numbering as for the panes, but with three cavities the last number is 3 and 4 gives null.
V_GlasProduktSZR* V_GlasRequestProdukt::GetSZR(int nummer) {
  return nummer >= 1 && nummer <= V_GlasProdukt::kAnzahlSZR ? &m_szr[nummer - 1] : nullptr;
}
const V_GlasProduktSZR* V_GlasRequestProdukt::GetSZR(int nummer) const {
  return nummer >= 1 && nummer <= V_GlasProdukt::kAnzahlSZR ? &m_szr[nummer - 1] : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// The exchange form.

namespace {

// Longest text the reader takes, counted by GetLength; 4096 characters pass and 4097 fail the key.
constexpr int kMaxTextLength = 4096;
constexpr double kMaxMass = 1.0e7;    // mm, m², kg
constexpr double kMaxDicke = 1.0e4;   // mm
constexpr double kMaxBetrag = 1.0e9;  // any other number

// The index is the numeric value of Komponente, and the names are the stems of the exchange keys.
// Reordering or renaming an entry changes the form. The first four also serve the edge seal
// summary in WriteMulti and ReadMulti, which rely on their order.
const wchar_t* const kKomponentenNamen[V_GlasKomponentenWahl::kAnzahlKomponenten] = {
    L"abstandshalter",   L"abstandshalterfarbe", L"sekundaerdichtung", L"dichtungsausfuehrung",
    L"glasstufenverbund", L"randeinfaerbung",     L"kantenbearbeitung"};

// The stem abstandshalter gives abstandshalter_kid here and abstandshalter_key in KeyKey. Reader
// and writer both build their keys this way, so the two cannot drift apart.
V_LStringW KidKey(const wchar_t* name) { return V_LStringW(name) + L"_kid"; }
V_LStringW KeyKey(const wchar_t* name) { return V_LStringW(name) + L"_key"; }

// An id that is not valid goes out as a null value of the id type, not as a number.
// StrictReader::Kid turns that null back into a default V_ID, so an unset reference survives the
// round trip.
X_Id KidValue(const V_ID& kid) { return kid.IsValid() ? X_Id(kid) : X_Id(); }

// Reads the values of one item class strictly: each key must be there with its type, not null unless
// the value may be, and inside its range; the first that is not marks the whole read as failed.
class StrictReader {
 public:
  // The string is held by reference, and readers of nested items are given the same one. A failure
  // in an inner reader therefore makes Ok false in the outer one too. A null item fails at once,
  // which is why the other methods may use m_item after testing Ok.
  StrictReader(const V_ExchangeItemClass* item, V_LStringW& failedKey) : m_item(item), m_failedKey(failedKey) {
    if (item == nullptr) Fail(L"(item)");
  }

  bool Ok() const { return m_failedKey.IsEmpty(); }

  // The target is written after the checks have passed, so on failure it keeps the value the
  // caller gave it. The other typed readers work the same way.
  void Bool(const wchar_t* key, bool& out) {
    if (const V_ExchangeValue* v = Value(key, AT_Bool, false)) out = v->GetBoolValue();
  }
  // Here null is a legal value and is passed on as an empty X_Bool. A missing key still fails, so
  // null has to be written explicitly.
  void NullableBool(const wchar_t* key, X_Bool& out) {
    if (const V_ExchangeValue* v = Value(key, AT_Bool, true)) out = v->IsNull() ? X_Bool() : X_Bool(v->GetBoolValue());
  }
  void Int(const wchar_t* key, int& out, int lowest, int highest) {
    if (const V_ExchangeValue* v = Value(key, AT_Int32, false)) {
      const int value = v->GetInt32Value();
      // Both bounds are included: with 0 and 2 the values 0, 1 and 2 pass, and 3 or -1 fails the
      // key.
      if (value < lowest || value > highest) return Fail(key);
      out = value;
    }
  }
  void Real(const wchar_t* key, double& out, double lowest, double highest) {
    if (const V_ExchangeValue* v = Value(key, AT_Double, false)) {
      const double value = v->GetDoubleValue();
      // Infinity and NaN are turned away before the bounds are tested; NaN compares false with
      // both and would otherwise pass.
      if (!std::isfinite(value) || value < lowest || value > highest) return Fail(key);
      out = value;
    }
  }
  void NullableReal(const wchar_t* key, X_Double& out) {
    if (const V_ExchangeValue* v = Value(key, AT_Double, true)) {
      if (v->IsNull()) {
        out = X_Double();
        return;
      }
      const double value = v->GetDoubleValue();
      if (!std::isfinite(value) || std::fabs(value) > kMaxBetrag) return Fail(key);
      out = value;
    }
  }
  void Text(const wchar_t* key, V_LStringW& out) {
    if (const V_ExchangeValue* v = Value(key, AT_String, false)) {
      // Taken into a local first, so that a text over the limit does not reach the target.
      V_LStringW text = v->GetStringValue();
      if (text.GetLength() > kMaxTextLength) return Fail(key);
      out = std::move(text);
    }
  }
  void Kid(const wchar_t* key, V_ID& out) {
    // Null is allowed for ids and gives a default V_ID. A caller that needs a real id must test
    // IsValid itself, as ReadArchivWerte does for the product rules.
    if (const V_ExchangeValue* v = Value(key, AT_Kid, true)) out = v->IsNull() ? V_ID() : v->GetKidValue();
  }
  void Kid(const V_LStringW& key, V_ID& out) { Kid(key.c_str(), out); }
  void Text(const V_LStringW& key, V_LStringW& out) { Text(key.c_str(), out); }

  const V_ExchangeItemClass* Class(const wchar_t* key) {
    if (!Ok()) return nullptr;
    const V_ExchangeItemClass* found = m_item->GetItemClass(key);
    if (found == nullptr) Fail(key);
    return found;
  }
  // A sequence of at most maxCount item classes, each named name.
  const V_ExchangeItemSequence* Sequence(const wchar_t* key, int maxCount, const wchar_t* name) {
    if (!Ok()) return nullptr;
    const V_ExchangeItemSequence* found = m_item->GetItemSequence(key);
    // A missing sequence fails, while an empty one passes and leaves the caller's loop with
    // nothing to do.
    if (found == nullptr || found->GetCount() > maxCount) {
      Fail(key);
      return nullptr;
    }
    for (int i = 0; i < found->GetCount(); ++i) {
      const V_ExchangeItemClass* element = found->GetItemClassByIdx(i);
      // One element of another kind fails the whole sequence, and the key reported is that of the
      // sequence. Callers may then take the elements by index without testing for null.
      if (element == nullptr || element->GetName() != name) {
        Fail(key);
        return nullptr;
      }
    }
    return found;
  }
  // The sub-item is of the version and every direct value of it is null or of the type that typeOf
  // answers for its name.
  void ValueTypes(const wchar_t* key, int version, const std::function<AT_DataType(const V_LStringW&)>& typeOf) {
    // Checks version and types alone. A value that is missing or null passes here, so what to do
    // about it is left to the FromExchangeItem that the callers run afterwards.
    const V_ExchangeItemClass* sub = Class(key);
    if (sub == nullptr) return;
    if (sub->GetVersion() != version) return Fail(key);
    for (int i = 0; i < sub->GetCount(); ++i) {
      // Entries that are not plain values answer null here and are passed over, so nested items
      // are not examined.
      const V_ExchangeValue* v = sub->GetAt(i)->GetExchangeValue();
      if (v != nullptr && !v->IsNull() && v->GetDataType() != typeOf(v->GetName())) return Fail(key);
    }
  }

  void Fail(const wchar_t* key) {
    // Keeps the first key: a later call must not replace it, because the error text names the
    // value where reading went wrong first.
    if (Ok()) m_failedKey = key;
  }

 private:
  const V_ExchangeValue* Value(const wchar_t* key, AT_DataType type, bool nullable) {
    // This test makes a long run of reads work without checks in between: after the first failure
    // each further call ends here. It also keeps a null m_item from being used, since the
    // constructor has marked that case as failed.
    if (!Ok()) return nullptr;
    const V_ExchangeValue* v = m_item->GetItemValue(key);
    if (v == nullptr || v->GetDataType() != type || (v->IsNull() && !nullable)) {
      Fail(key);
      return nullptr;
    }
    return v;
  }

  const V_ExchangeItemClass* m_item;
  V_LStringW& m_failedKey;
};

// Used for the request itself and for its service product, which both carry a component choice.
// Each component gives an id and a key, and the pressure equalisation follows as a single switch.
void WriteKomponenten(V_ExchangeItemClass& item, const V_GlasKomponentenWahl& wahl) {
  for (int i = 0; i < V_GlasKomponentenWahl::kAnzahlKomponenten; ++i) {
    const auto k = static_cast<V_GlasKomponentenWahl::Komponente>(i);
    item.AddValue(KidKey(kKomponentenNamen[i]), KidValue(wahl.GetKid(k)));
    item.AddValue(KeyKey(kKomponentenNamen[i]), X_String(wahl.GetKey(k)));
  }
  item.AddValue(L"druckausgleich", X_Bool(wahl.IsDruckausgleich()));
}

void ReadKomponenten(const V_ExchangeItemClass* item, V_GlasKomponentenWahl& wahl, V_LStringW& failed) {
  StrictReader r(item, failed);
  for (int i = 0; i < V_GlasKomponentenWahl::kAnzahlKomponenten && r.Ok(); ++i) {
    const auto k = static_cast<V_GlasKomponentenWahl::Komponente>(i);
    V_ID kid;
    V_LStringW key;
    r.Kid(KidKey(kKomponentenNamen[i]), kid);
    r.Text(KeyKey(kKomponentenNamen[i]), key);
    // Id and key are set together or not at all. Components before a failing one have been set by
    // then, so a caller must drop the target when failed is not empty.
    if (!r.Ok()) return;
    wahl.SetKid(k, kid);
    wahl.SetKey(k, key);
  }
  bool druck = false;
  r.Bool(L"druckausgleich", druck);
  if (r.Ok()) wahl.SetDruckausgleich(druck);
}

// Returns a new sequence that the callers pass straight to AddItem; nothing here deletes it. The
// array must hold at least count elements.
V_ExchangeItemSequence* WriteScheiben(const wchar_t* name, const V_GlasProduktScheibe* scheiben, int count) {
  auto* seq = new V_ExchangeItemSequence(name);
  for (int i = 0; i < count; ++i) {
    auto* s = new V_ExchangeItemClass(L"scheibe");
    s->AddValue(L"id_glas", KidValue(scheiben[i].GetIDGlas()));
    s->AddValue(L"dicke", X_Double(scheiben[i].GetDicke()));
    s->AddValue(L"gedreht", X_Bool(scheiben[i].IsGedreht()));
    seq->AddItem(s);
  }
  return seq;
}

V_ExchangeItemSequence* WriteSZR(const wchar_t* name, const V_GlasProduktSZR* szr, int count) {
  auto* seq = new V_ExchangeItemSequence(name);
  for (int i = 0; i < count; ++i) {
    auto* s = new V_ExchangeItemClass(L"szr");
    s->AddValue(L"id_gasfuellung", KidValue(szr[i].GetIDGasFuellung()));
    s->AddValue(L"dicke", X_Double(szr[i].GetDicke()));
    seq->AddItem(s);
  }
  return seq;
}

// Panes (cavities) given in the sequence replace the first ones, in order.
void ReadScheiben(StrictReader& outer, const wchar_t* key, V_GlasProduktScheibe* scheiben, V_LStringW& failed) {
  // The most allowed is the size of the target array, so index i below stays inside it. Two panes
  // in the sequence replace panes 1 and 2, while 3 and 4 keep what they had.
  const V_ExchangeItemSequence* seq = outer.Sequence(key, V_GlasProdukt::kAnzahlScheiben, L"scheibe");
  for (int i = 0; seq != nullptr && i < seq->GetCount() && failed.IsEmpty(); ++i) {
    // Shares failed with the outer reader, so a bad thickness in one pane stops this loop and the
    // outer reads after it. The key reported is dicke, without the pane's number.
    StrictReader r(seq->GetItemClassByIdx(i), failed);
    V_ID glas;
    double dicke = 0.0;
    bool gedreht = false;
    r.Kid(L"id_glas", glas);
    r.Real(L"dicke", dicke, 0.0, kMaxDicke);
    r.Bool(L"gedreht", gedreht);
    if (r.Ok()) scheiben[i] = V_GlasProduktScheibe(glas, dicke, gedreht);
  }
}

void ReadSZR(StrictReader& outer, const wchar_t* key, V_GlasProduktSZR* szr, V_LStringW& failed) {
  const V_ExchangeItemSequence* seq = outer.Sequence(key, V_GlasProdukt::kAnzahlSZR, L"szr");
  for (int i = 0; seq != nullptr && i < seq->GetCount() && failed.IsEmpty(); ++i) {
    StrictReader r(seq->GetItemClassByIdx(i), failed);
    V_ID gas;
    double dicke = 0.0;
    r.Kid(L"id_gasfuellung", gas);
    r.Real(L"dicke", dicke, 0.0, kMaxDicke);
    // The record is replaced as a whole once both values have passed, never half from the item and
    // half from before.
    if (r.Ok()) szr[i] = V_GlasProduktSZR(gas, dicke);
  }
}

// Gives the type expected for a name: widerstandsklasse must be Int32, and any other name counts
// as a Double.
AT_DataType TechWertTyp(const V_LStringW& name) { return name == L"widerstandsklasse" ? AT_Int32 : AT_Double; }
AT_DataType EigenschaftTyp(const V_LStringW&) { return AT_Bool; }

void ReadTechWerte(StrictReader& r, const V_ExchangeItemClass& item, V_GlasTechnischeWerte& werte) {
  // The types are checked before the values' own reader runs, so that a value of another type is
  // refused under the key techwerte instead of reaching it.
  r.ValueTypes(L"techwerte", V_GlasTechnischeWerte::kExchangeVersion, TechWertTyp);
  if (r.Ok() && !werte.FromExchangeItem(item.GetItemClass(L"techwerte"), nullptr)) r.Fail(L"techwerte");
}

void ReadEigenschaften(StrictReader& r, const V_ExchangeItemClass& item, V_GlasProduktEigenschaften& werte) {
  r.ValueTypes(L"eigenschaften", V_GlasEigenschaften::kExchangeVersion, EigenschaftTyp);
  // Both steps report the key eigenschaften, so the error text does not tell a wrong type from a
  // refusal by the values' own reader. The second step is skipped when the first has failed.
  if (r.Ok() && !werte.FromExchangeItem(item.GetItemClass(L"eigenschaften"), nullptr)) r.Fail(L"eigenschaften");
}

// The values a product keeps in its archive, except the further data: print texts, product rules,
// the follow-up-glasses-off switch, the edge-exchange mode and the size limits.
void WriteArchivWerte(V_ExchangeItemClass& item, const V_GlasProdukt& p) {
  // Each language becomes an item with its name and its text. The reader refuses a language that
  // appears twice, so this relies on Entries giving each one once.
  auto* texte = new V_ExchangeItemSequence(L"drucktexte");
  for (const auto& [sprache, text] : p.GetDruckTexte().Entries()) {
    auto* t = new V_ExchangeItemClass(L"drucktext");
    t->AddValue(L"sprache", X_String(sprache));
    t->AddValue(L"text", X_String(text));
    texte->AddItem(t);
  }
  item.AddItem(texte);
  auto* regeln = new V_ExchangeItemSequence(L"produktregeln");
  for (const V_ID& kid : p.GetProduktRegeln().Kids()) {
    auto* r = new V_ExchangeItemClass(L"regel");
    r->AddValue(L"kid", X_Id(kid));
    regeln->AddItem(r);
  }
  item.AddItem(regeln);
  item.AddValue(L"folgeglas_inaktiv", X_Bool(p.IsFolgeGlasInaktiv()));
  item.AddValue(L"randaustausch_modus", X_Int32(p.GetRandAustauschModus()));
  const V_GlasMassgrenzen& m = p.GetMassgrenzen();
  auto* grenzen = new V_ExchangeItemClass(L"massgrenzen");
  grenzen->AddValue(L"aktiv", X_Bool(m.IsAktiv()));
  // The limits come as one array of doubles, and kZahlenNamen supplies the key for each position
  // and whether it is a whole number. The reader walks the same table, so order and kind agree on
  // both sides.
  double zahlen[V_GlasMassgrenzen::kZahlen];
  m.GetZahlen(zahlen);
  for (std::size_t i = 0; i < V_GlasMassgrenzen::kZahlen; ++i) {
    const auto& zahl = V_GlasMassgrenzen::kZahlenNamen[i];
    if (zahl.ganz) {
      // The cast drops any fraction: 12.7 would go out as 12.
      grenzen->AddValue(zahl.name, X_Int32(static_cast<int>(zahlen[i])));
    } else {
      grenzen->AddValue(zahl.name, X_Double(zahlen[i]));
    }
  }
  item.AddItem(grenzen);
}

void ReadArchivWerte(StrictReader& r, V_GlasProdukt& p, V_LStringW& failed) {
  // Texts, rules and limits are gathered in locals and handed to the product at the end, so a
  // failure on the way leaves these parts of the product unchanged.
  V_GlasTextMap texte;
  const V_ExchangeItemSequence* seq =
      r.Sequence(L"drucktexte", static_cast<int>(V_GlasTextMap::kMaxEntries), L"drucktext");
  for (int i = 0; seq != nullptr && i < seq->GetCount() && failed.IsEmpty(); ++i) {
    StrictReader t(seq->GetItemClassByIdx(i), failed);
    V_LStringW sprache;
    V_LStringW text;
    t.Text(L"sprache", sprache);
    t.Text(L"text", text);
    V_LStringW schon;
    // Marking the failure through r also makes t.Ok() false, because both share the string. The
    // next line therefore does not overwrite the first text of that language.
    if (t.Ok() && texte.Lookup(sprache, schon)) r.Fail(L"drucktexte");  // a language named twice
    if (t.Ok()) texte.SetAt(sprache, text);
  }
  V_Kid_Array regeln;
  seq = r.Sequence(L"produktregeln", static_cast<int>(V_GlasProdukt::kMaxProduktRegeln), L"regel");
  for (int i = 0; seq != nullptr && i < seq->GetCount() && failed.IsEmpty(); ++i) {
    StrictReader k(seq->GetItemClassByIdx(i), failed);
    V_ID kid;
    k.Kid(L"kid", kid);
    // A null id passes Kid and comes back as not valid, so a rule without an id has to be caught
    // here. The failure names the list, and the line below then adds nothing.
    if (k.Ok() && !kid.IsValid()) r.Fail(L"produktregeln");
    if (k.Ok()) regeln.Add(kid);
  }
  bool folgeGlasInaktiv = false;
  int modus = 0;
  r.Bool(L"folgeglas_inaktiv", folgeGlasInaktiv);
  r.Int(L"randaustausch_modus", modus, 0, 2);
  V_GlasMassgrenzen m;
  if (const V_ExchangeItemClass* grenzen = r.Class(L"massgrenzen")) {
    StrictReader g(grenzen, failed);
    bool aktiv = false;
    // Zeroed so that entries not reached after a failure still have a value when SetZahlen copies
    // the array further down.
    double zahlen[V_GlasMassgrenzen::kZahlen] = {};
    g.Bool(L"aktiv", aktiv);
    for (std::size_t i = 0; i < V_GlasMassgrenzen::kZahlen; ++i) {
      const auto& zahl = V_GlasMassgrenzen::kZahlenNamen[i];
      if (zahl.ganz) {
        int ganz = 0;
        g.Int(zahl.name, ganz, 0, 1000000);
        // Whole numbers are read as Int32 from 0 to 1000000 and held as doubles, which represent
        // that range exactly.
        zahlen[i] = ganz;
      } else {
        g.Real(zahl.name, zahlen[i], 0.0, kMaxMass);
      }
    }
    m.SetAktiv(aktiv);
    m.SetZahlen(zahlen);
  }
  // The limits may have been filled from an incomplete read; this return keeps them from reaching
  // the product.
  if (!r.Ok()) return;
  p.GetDruckTexte() = std::move(texte);
  p.GetProduktRegeln() = std::move(regeln);
  p.SetFolgeGlasInaktiv(folgeGlasInaktiv);
  p.SetRandAustauschModus(modus);
  p.GetMassgrenzen() = m;
}

// The working product: every value its class holds, the four panes and three cavities whatever the
// build type, and the archived block left out (it stays the library's).
V_ExchangeItemClass* WriteProdukt(const V_GlasProdukt& p) {
  // The new item is returned without an owner, and the caller puts it into its parent with
  // AddItem. The name arbeitsprodukt is the key under which the request's reader looks it up.
  auto* item = new V_ExchangeItemClass(L"arbeitsprodukt");
  // The reader creates the object from this name before it can set anything, so it has to be a
  // name that V_GlasProduktListe::CreateItemByClassName knows.
  item->AddValue(L"classname", X_String(p.GetClassNameW()));
  item->AddValue(L"kid", KidValue(p.GetKid()));
  item->AddValue(L"id_lieferant", KidValue(p.GetIDLieferant()));
  item->AddValue(L"kurzbez", X_String(p.GetKurzBez()));
  item->AddValue(L"langbez", X_String(p.GetLangBez()));
  item->AddValue(L"bezeichnungt", X_String(p.GetBezeichnungT()));
  item->AddValue(L"aktiv", X_Bool(p.IsAktiv()));
  item->AddValue(L"id_produktgruppe", KidValue(p.GetIDProduktGruppe()));
  item->AddValue(L"produktaufbauart", X_Int32(p.GetProduktAufbauArt()));
  item->AddValue(L"id_drucktextaufbau", KidValue(p.GetIDDruckTextaufbau()));
  item->AddValue(L"id_abstandshalter", KidValue(p.GetIDAbstandshalter()));
  item->AddValue(L"id_sekundaerdichtung", KidValue(p.GetIDSekundaerDichtung()));
  item->AddValue(L"id_stufenverbund", KidValue(p.GetIDStufenVerbund()));
  item->AddValue(L"id_randeinfaerbung", KidValue(p.GetIDRandeinfaerbung()));
  item->AddValue(L"id_kantenbearbeitung", KidValue(p.GetIDKantenbearbeitung()));
  item->AddValue(L"id_rabattgruppe", KidValue(p.GetIDRabattgruppe()));
  item->AddValue(L"bestellcode", X_String(p.GetBestellcode()));
  item->AddValue(L"lieferzeit", X_Int32(p.GetLieferzeit()));
  item->AddValue(L"id_folgeprodukt", KidValue(p.GetIDFolgeProdukt()));
  item->AddValue(L"preisaufanfrage", X_Bool(p.IsPreisAufAnfrage()));
  item->AddValue(L"pruefdokument", X_String(p.GetPruefDokument()));
  item->AddValue(L"bearbeitung_gesperrt", X_Bool(p.IsBearbeitungGesperrt()));
  item->AddValue(L"bmodusglas", X_Bool(p.IsBModusGlas()));
  item->AddValue(L"bmodusfuellung", X_Bool(p.IsBModusFuellung()));
  item->AddValue(L"bmodusglasleiste", X_Bool(p.IsBModusGlasLeiste()));
  item->AddValue(L"bmodusglasdichtung", X_Bool(p.IsBModusGlasDichtung()));
  item->AddValue(L"gesamtdicke", X_Double(p.GetGesamtDicke()));
  item->AddValue(L"produktaufbau", X_String(p.GetProduktAufbau()));
  item->AddValue(L"sortkennung", X_String(p.GetSortKennung()));
  item->AddValue(L"id_preisgruppe", KidValue(p.GetIDPreisgruppe()));
  V_GlasProduktScheibe scheiben[V_GlasProdukt::kAnzahlScheiben];
  // Copied out through the numbered accessor because WriteScheiben wants a plain array. The
  // pointer is used without a test, as the numbers 1 to kAnzahlScheiben are the product's own
  // range.
  for (int i = 0; i < V_GlasProdukt::kAnzahlScheiben; ++i) scheiben[i] = *p.GetScheibe(i + 1);
  V_GlasProduktSZR szr[V_GlasProdukt::kAnzahlSZR];
  for (int i = 0; i < V_GlasProdukt::kAnzahlSZR; ++i) szr[i] = *p.GetSZR(i + 1);
  item->AddItem(WriteScheiben(L"scheiben", scheiben, V_GlasProdukt::kAnzahlScheiben));
  item->AddItem(WriteSZR(L"szr", szr, V_GlasProdukt::kAnzahlSZR));
  auto* tech = new V_ExchangeItemClass(L"techwerte");
  p.GetTechnischeWerte().ToExchangeItem(tech, nullptr);
  item->AddItem(tech);
  auto* eigen = new V_ExchangeItemClass(L"eigenschaften");
  p.GetEigenschaften().ToExchangeItem(eigen, nullptr);
  item->AddItem(eigen);
  WriteArchivWerte(*item, p);
  // These keys depend on the object's class. ReadProdukt applies the same casts to the object it
  // creates from classname, so it asks for exactly the extra keys written here. A new product
  // class with its own values needs a branch in both functions.
  if (const auto* ids = dynamic_cast<const V_GlasGrundPreisIds*>(&p)) {
    item->AddValue(L"id_grundpreisermittlung", KidValue(ids->GetIDGrundPreisErmittlung()));
    item->AddValue(L"id_grundpreisermittlung_am", KidValue(ids->GetIDGrundPreisErmittlung_AM()));
  }
  if (const auto* variante = dynamic_cast<const V_GlasProduktVariante*>(&p)) {
    item->AddValue(L"id_produktvorlage", KidValue(variante->GetIDProduktVorlage()));
  }
  if (const auto* sandwich = dynamic_cast<const V_SandwichProdukt*>(&p)) {
    item->AddValue(L"sandwich_auswertungsart", X_Int32(sandwich->GetSandwichAuswertungsArt()));
    item->AddValue(L"sandwich_postextart", X_Int32(sandwich->GetSandwichPosTextArt()));
  }
  return item;
}

// Returns a complete product or null. On null the failed key is set, and the half-filled object is
// freed by its unique_ptr.
std::unique_ptr<V_GlasProdukt> ReadProdukt(const V_ExchangeItemClass* item, V_LStringW& failed) {
  StrictReader r(item, failed);
  V_LStringW className;
  r.Text(L"classname", className);
  if (!r.Ok()) return nullptr;
  // An unknown class name gives no object and is reported under classname, like a missing one.
  std::unique_ptr<V_GlasProdukt> p = V_GlasProduktListe::CreateItemByClassName(className);
  if (p == nullptr) {
    r.Fail(L"classname");
    return nullptr;
  }
  V_ID kid;
  V_LStringW text;
  bool flag = false;
  int number = 0;
  double real = 0.0;
  // The three helpers read into a shared variable and call the given setter when nothing has
  // failed so far. The test before the call matters: after a failure kid still holds the id of an
  // earlier key, which would otherwise be set in the wrong place.
  const auto kidOf = [&](const wchar_t* key, void (V_GlasProdukt::*set)(const V_ID&)) {
    r.Kid(key, kid);
    if (r.Ok()) (p.get()->*set)(kid);
  };
  const auto textOf = [&](const wchar_t* key, void (V_GlasProdukt::*set)(const V_LStringW&)) {
    r.Text(key, text);
    if (r.Ok()) (p.get()->*set)(text);
  };
  const auto flagOf = [&](const wchar_t* key, void (V_GlasProdukt::*set)(bool)) {
    r.Bool(key, flag);
    if (r.Ok()) (p.get()->*set)(flag);
  };
  kidOf(L"kid", &V_GlasProdukt::SetKid);
  kidOf(L"id_lieferant", &V_GlasProdukt::SetIDLieferant);
  textOf(L"kurzbez", &V_GlasProdukt::SetKurzBez);
  textOf(L"langbez", &V_GlasProdukt::SetLangBez);
  textOf(L"bezeichnungt", &V_GlasProdukt::SetBezeichnungT);
  flagOf(L"aktiv", &V_GlasProdukt::SetAktiv);
  kidOf(L"id_produktgruppe", &V_GlasProdukt::SetIDProduktGruppe);
  // The range is tested before the cast, so the number turned into the enum lies between the
  // single and the fourfold build type.
  r.Int(L"produktaufbauart", number, AT_ProduktAufbauArt_Einfach, AT_ProduktAufbauArt_Vierfach);
  if (r.Ok()) p->SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(number));
  kidOf(L"id_drucktextaufbau", &V_GlasProdukt::SetIDDruckTextaufbau);
  kidOf(L"id_abstandshalter", &V_GlasProdukt::SetIDAbstandshalter);
  kidOf(L"id_sekundaerdichtung", &V_GlasProdukt::SetIDSekundaerDichtung);
  kidOf(L"id_stufenverbund", &V_GlasProdukt::SetIDStufenVerbund);
  kidOf(L"id_randeinfaerbung", &V_GlasProdukt::SetIDRandeinfaerbung);
  kidOf(L"id_kantenbearbeitung", &V_GlasProdukt::SetIDKantenbearbeitung);
  kidOf(L"id_rabattgruppe", &V_GlasProdukt::SetIDRabattgruppe);
  textOf(L"bestellcode", &V_GlasProdukt::SetBestellcode);
  // The bounds span the whole Int32 range, so any delivery time passes and what remains is the
  // check for presence, type and null.
  r.Int(L"lieferzeit", number, INT32_MIN, INT32_MAX);
  if (r.Ok()) p->SetLieferzeit(number);
  kidOf(L"id_folgeprodukt", &V_GlasProdukt::SetIDFolgeProdukt);
  flagOf(L"preisaufanfrage", &V_GlasProdukt::SetPreisAufAnfrage);
  textOf(L"pruefdokument", &V_GlasProdukt::SetPruefDokument);
  flagOf(L"bearbeitung_gesperrt", &V_GlasProdukt::SetBearbeitungGesperrt);
  flagOf(L"bmodusglas", &V_GlasProdukt::SetBModusGlas);
  flagOf(L"bmodusfuellung", &V_GlasProdukt::SetBModusFuellung);
  flagOf(L"bmodusglasleiste", &V_GlasProdukt::SetBModusGlasLeiste);
  flagOf(L"bmodusglasdichtung", &V_GlasProdukt::SetBModusGlasDichtung);
  r.Real(L"gesamtdicke", real, 0.0, kMaxDicke);
  if (r.Ok()) p->SetGesamtDicke(real);
  textOf(L"produktaufbau", &V_GlasProdukt::SetProduktAufbau);
  textOf(L"sortkennung", &V_GlasProdukt::SetSortKennung);
  kidOf(L"id_preisgruppe", &V_GlasProdukt::SetIDPreisgruppe);
  // Default records first: a sequence with fewer than four panes leaves the rest empty in the new
  // product.
  V_GlasProduktScheibe scheiben[V_GlasProdukt::kAnzahlScheiben];
  V_GlasProduktSZR szr[V_GlasProdukt::kAnzahlSZR];
  ReadScheiben(r, L"scheiben", scheiben, failed);
  ReadSZR(r, L"szr", szr, failed);
  // Stops before item is dereferenced below. Ok being true also means that item is not null, since
  // the reader's constructor fails on null.
  if (!r.Ok()) return nullptr;
  for (int i = 0; i < V_GlasProdukt::kAnzahlScheiben; ++i) *p->GetScheibe(i + 1) = scheiben[i];
  for (int i = 0; i < V_GlasProdukt::kAnzahlSZR; ++i) *p->GetSZR(i + 1) = szr[i];
  ReadTechWerte(r, *item, p->GetTechnischeWerte());
  ReadEigenschaften(r, *item, p->GetEigenschaften());
  ReadArchivWerte(r, *p, failed);
  if (auto* ids = dynamic_cast<V_GlasGrundPreisIds*>(p.get())) {
    V_ID am;
    r.Kid(L"id_grundpreisermittlung", kid);
    r.Kid(L"id_grundpreisermittlung_am", am);
    // Set without testing Ok, unlike the values above. After a failure the ids may be stale, but
    // the last line then returns null and the product goes no further.
    ids->SetIDGrundPreisErmittlung(kid);
    ids->SetIDGrundPreisErmittlung_AM(am);
  }
  if (auto* variante = dynamic_cast<V_GlasProduktVariante*>(p.get())) {
    r.Kid(L"id_produktvorlage", kid);
    variante->SetIDProduktVorlage(kid);
  }
  // The casts are separate tests and not a chain, so a class that has several of these bases reads
  // the keys of each.
  if (auto* sandwich = dynamic_cast<V_SandwichProdukt*>(p.get())) {
    int art = 0;
    r.Int(L"sandwich_auswertungsart", art, INT32_MIN, INT32_MAX);
    r.Int(L"sandwich_postextart", number, INT32_MIN, INT32_MAX);
    sandwich->SetSandwichAuswertungsArt(art);
    sandwich->SetSandwichPosTextArt(number);
  }
  // The one place where the product leaves the function; a failure in any of the blocks above
  // turns the result into null.
  return r.Ok() ? std::move(p) : nullptr;
}

// Covers spacer, spacer colour, secondary seal and seal design, the first four stems of
// kKomponentenNamen. The two local arrays must list them in that order, because the index picks
// the key.
void WriteMulti(V_ExchangeItemClass& item, const V_GlasMultiRandverbund& m) {
  item.AddValue(L"vorhanden", X_Bool(m.IsVorhanden()));
  const V_ID kids[4] = {m.GetKidAbstandshalter(), m.GetKidAbstandshalterFarbe(), m.GetKidSekundaerDichtung(),
                        m.GetKidDichtungsAusfuehrung()};
  const V_LStringW keys[4] = {m.GetKeyAbstandshalter(), m.GetKeyAbstandshalterFarbe(), m.GetKeySekundaerDichtung(),
                              m.GetKeyDichtungsAusfuehrung()};
  for (int i = 0; i < 4; ++i) {
    item.AddValue(KidKey(kKomponentenNamen[i]), KidValue(kids[i]));
    item.AddValue(KeyKey(kKomponentenNamen[i]), X_String(keys[i]));
  }
  item.AddValue(L"druckausgleich", X_Bool(m.IsDruckausgleich()));
  item.AddValue(L"ah_multiple", X_Bool(m.IsAbstandshalterMultiple()));
  item.AddValue(L"af_multiple", X_Bool(m.IsAbstandshalterFarbeMultiple()));
  item.AddValue(L"sd_multiple", X_Bool(m.IsSekundaerDichtungMultiple()));
  item.AddValue(L"da_multiple", X_Bool(m.IsDichtungsAusfuehrungMultiple()));
  item.AddValue(L"dra_multiple", X_Bool(m.IsDruckausgleichMultiple()));
}

void ReadMulti(const V_ExchangeItemClass* item, V_GlasMultiRandverbund& m, V_LStringW& failed) {
  StrictReader r(item, failed);
  // Entry 0 is vorhanden, 1 is druckausgleich, and 2 to 6 are the five multiple marks in the order
  // they are read. The setters below rely on these positions.
  bool b[7] = {};
  V_ID kids[4];
  V_LStringW keys[4];
  r.Bool(L"vorhanden", b[0]);
  for (int i = 0; i < 4; ++i) {
    r.Kid(KidKey(kKomponentenNamen[i]), kids[i]);
    r.Text(KeyKey(kKomponentenNamen[i]), keys[i]);
  }
  r.Bool(L"druckausgleich", b[1]);
  r.Bool(L"ah_multiple", b[2]);
  r.Bool(L"af_multiple", b[3]);
  r.Bool(L"sd_multiple", b[4]);
  r.Bool(L"da_multiple", b[5]);
  r.Bool(L"dra_multiple", b[6]);
  // All values are read before the first setter runs, so m is either filled completely or not
  // touched.
  if (!r.Ok()) return;
  m.SetVorhanden(b[0]);
  m.SetKidAbstandshalter(kids[0]);
  m.SetKeyAbstandshalter(keys[0]);
  m.SetKidAbstandshalterFarbe(kids[1]);
  m.SetKeyAbstandshalterFarbe(keys[1]);
  m.SetKidSekundaerDichtung(kids[2]);
  m.SetKeySekundaerDichtung(keys[2]);
  m.SetKidDichtungsAusfuehrung(kids[3]);
  m.SetKeyDichtungsAusfuehrung(keys[3]);
  m.SetDruckausgleich(b[1]);
  m.SetAbstandshalterMultiple(b[2]);
  m.SetAbstandshalterFarbeMultiple(b[3]);
  m.SetSekundaerDichtungMultiple(b[4]);
  m.SetDichtungsAusfuehrungMultiple(b[5]);
  m.SetDruckausgleichMultiple(b[6]);
}

// Ties a position in the request's m_flags to its key in the exchange form. The position is
// stored, so the table may be in another order than the flags.
struct FlagKey {
  int flag;
  const wchar_t* key;
};

}  // namespace

// The request's own values in the exchange form; a friend, so that the table of flags stays here.
class V_GlasRequestProduktExchange {
 public:
  static constexpr FlagKey kFlags[] = {
      {V_GlasRequestProdukt::kErftext, L"rqp_erftext"},
      {V_GlasRequestProdukt::kAuswert, L"rqp_auswert"},
      {V_GlasRequestProdukt::kSingle2d, L"rqp_single2d"},
      {V_GlasRequestProdukt::kMultifp, L"rqp_multifp"},
      {V_GlasRequestProdukt::kRvChanged, L"rqp_rv_changed"},
      {V_GlasRequestProdukt::kSchChanged, L"rqp_sch_changed"},
      {V_GlasRequestProdukt::kTwOutOfDate, L"rqp_tw_outofdate"},
      {V_GlasRequestProdukt::kHasStufenglas, L"rqp_hasstufenglas"},
      {V_GlasRequestProdukt::kStgChanged, L"rqp_stg_changed"},
      {V_GlasRequestProdukt::kMultiGelesen, L"rqp_multi_gelesen"},
      {V_GlasRequestProdukt::kFolgeProdukt, L"rqp_folgeprodukt"},
      {V_GlasRequestProdukt::kDruckVar, L"rqp_druckvarflag"},
  };
  // A flag added to the request without a key here stops the build. The count alone is compared,
  // so a flag listed twice in place of another would still pass.
  static_assert(std::size(kFlags) == V_GlasRequestProdukt::kAnzahlFlags);

  static void Write(const V_GlasRequestProdukt& q, V_ExchangeItemClass& item) {
    item.AddValue(L"rqp_aufrufmodus", X_String(q.m_aufrufModus));
    // Added as it is, without a wrapper, because the value is already an X_Bool and may be null;
    // null means that the call mode decides.
    item.AddValue(L"rqp_konstruktion", q.m_konstruktion);
    item.AddValue(L"rqp_permitted_by", X_String(q.m_permittedBy));
    item.AddValue(L"rqp_permitted_at", X_String(q.m_permittedAt));
    item.AddValue(L"rqp_sprache1", X_String(q.m_sprache1));
    item.AddValue(L"rqp_sprache2", X_String(q.m_sprache2));
    item.AddValue(L"rqp_breite", X_Double(q.m_breite));
    item.AddValue(L"rqp_hoehe", X_Double(q.m_hoehe));
    // The geometric area is not written, since the reader works it out again from width and
    // height.
    item.AddValue(L"rqp_flaeche", X_Double(q.m_flaeche));
    item.AddValue(L"rqp_gewicht", X_Double(q.m_gewicht));
    item.AddValue(L"rqp_form", X_Int32(q.m_form));
    item.AddValue(L"rqp_matart", X_Int32(q.m_materialArt));
    item.AddValue(L"rqp_gedreht", X_Bool(q.m_gedreht));
    for (const FlagKey& f : kFlags) item.AddValue(f.key, X_Bool(q.m_flags[f.flag]));
    item.AddValue(L"rqp_glasstufe_form", X_Int32(q.m_glasStufenForm));
    item.AddValue(L"rqp_folgeprodukt_changed", X_Int32(q.m_folgeChanged));
    auto* komponenten = new V_ExchangeItemClass(L"rqp_komponenten");
    WriteKomponenten(*komponenten, q);
    item.AddItem(komponenten);
    item.AddItem(WriteScheiben(L"rqp_scheiben", q.m_scheiben, V_GlasProdukt::kAnzahlScheiben));
    item.AddItem(WriteSZR(L"rqp_szr", q.m_szr, V_GlasProdukt::kAnzahlSZR));
    auto* tech = new V_ExchangeItemClass(L"techwerte");
    q.m_techWerte.ToExchangeItem(tech, nullptr);
    item.AddItem(tech);
    auto* eigen = new V_ExchangeItemClass(L"eigenschaften");
    q.m_eigenschaften.ToExchangeItem(eigen, nullptr);
    item.AddItem(eigen);
    auto* multi = new V_ExchangeItemClass(L"rqp_multi_randverbund");
    WriteMulti(*multi, q.m_multi);
    item.AddItem(multi);
    auto* service = new V_ExchangeItemClass(L"rqp_serviceprodukt");
    const V_GlasServiceProdukt* sp = q.m_serviceProdukt.get();
    // Covers both a missing service product and one without a working product; either way the
    // switch below says false and no product item is added.
    const V_GlasProdukt* arbeit = sp != nullptr ? sp->GetArbeitsProdukt() : nullptr;
    service->AddValue(L"hat_arbeitsprodukt", X_Bool(arbeit != nullptr));
    if (arbeit != nullptr) service->AddItem(WriteProdukt(*arbeit));
    auto* spKomponenten = new V_ExchangeItemClass(L"komponenten");
    // The item komponenten is added in either case, because Read asks for it, but it has no values
    // when there is no service product.
    if (sp != nullptr) WriteKomponenten(*spKomponenten, *sp);
    service->AddItem(spKomponenten);
    item.AddItem(service);
  }

  // Reads into q (a copy of the request); the name of the first key that failed goes to failed.
  static void Read(const V_ExchangeItemClass& item, V_GlasRequestProdukt& q, V_LStringW& failed) {
    // The reads below follow one another without checks; after the first failure they leave q
    // alone. What was read before stays in q, so the caller must discard q when failed is set.
    StrictReader r(&item, failed);
    r.Text(L"rqp_aufrufmodus", q.m_aufrufModus);
    r.NullableBool(L"rqp_konstruktion", q.m_konstruktion);
    r.Text(L"rqp_permitted_by", q.m_permittedBy);
    r.Text(L"rqp_permitted_at", q.m_permittedAt);
    r.Text(L"rqp_sprache1", q.m_sprache1);
    r.Text(L"rqp_sprache2", q.m_sprache2);
    r.Real(L"rqp_breite", q.m_breite, 0.0, kMaxMass);
    r.Real(L"rqp_hoehe", q.m_hoehe, 0.0, kMaxMass);
    // Has to come after both sides, which are written straight into the fields and so bypass the
    // setters that would refresh the area.
    q.UpdateGeomFlaeche();
    r.Real(L"rqp_flaeche", q.m_flaeche, 0.0, kMaxMass);
    r.Real(L"rqp_gewicht", q.m_gewicht, 0.0, kMaxMass);
    r.Int(L"rqp_form", q.m_form, 0, 990);
    // Unlike the form and the flags' neighbours, the material kind starts at 1, so 0 is refused.
    r.Int(L"rqp_matart", q.m_materialArt, 1, 5);
    r.Bool(L"rqp_gedreht", q.m_gedreht);
    for (const FlagKey& f : kFlags) r.Bool(f.key, q.m_flags[f.flag]);
    r.Int(L"rqp_glasstufe_form", q.m_glasStufenForm, 0, 20);
    r.Int(L"rqp_folgeprodukt_changed", q.m_folgeChanged, 0, V_GlasRequestProdukt::kFolgeAlle);
    // The request is itself a component choice, so q is passed as the target.
    if (const V_ExchangeItemClass* k = r.Class(L"rqp_komponenten")) ReadKomponenten(k, q, failed);
    ReadScheiben(r, L"rqp_scheiben", q.m_scheiben, failed);
    ReadSZR(r, L"rqp_szr", q.m_szr, failed);
    ReadTechWerte(r, item, q.m_techWerte);
    ReadEigenschaften(r, item, q.m_eigenschaften);
    if (const V_ExchangeItemClass* m = r.Class(L"rqp_multi_randverbund")) ReadMulti(m, q.m_multi, failed);
    const V_ExchangeItemClass* service = r.Class(L"rqp_serviceprodukt");
    // Past this point the service product of q is changed, so an earlier failure ends the read
    // here.
    if (service == nullptr || !failed.IsEmpty()) return;
    StrictReader s(service, failed);
    bool hatArbeitsProdukt = false;
    s.Bool(L"hat_arbeitsprodukt", hatArbeitsProdukt);
    std::unique_ptr<V_GlasProdukt> arbeit;
    // With the switch false, arbeit stays null and the service product is given null below, even
    // if it had a working product before. With the switch true, a missing product item is a
    // failure.
    if (hatArbeitsProdukt) {
      if (const V_ExchangeItemClass* a = s.Class(L"arbeitsprodukt")) arbeit = ReadProdukt(a, failed);
    }
    const V_ExchangeItemClass* spKomponenten = s.Class(L"komponenten");
    // Everything in the service item has been read or looked up by now, so a bad working product
    // does not replace the present one. Without a service product the item's values are dropped
    // and the read still succeeds.
    if (!failed.IsEmpty() || q.m_serviceProdukt == nullptr) return;
    q.m_serviceProdukt->SetArbeitsProdukt(arbeit.get());
    // Comes after the working product has been set, so the components from the item are the last
    // ones written.
    ReadKomponenten(spKomponenten, *q.m_serviceProdukt, failed);
  }
};

bool V_GlasRequestProdukt::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo*) const {
  // When BeginWrite answers false, none of the request's values are added and the caller gets
  // false.
  if (!panecore_exchange::BeginWrite(item, L"V_GlasRequestProdukt", kExchangeVersion)) return false;
  V_GlasRequestProduktExchange::Write(*this, *item);
  return true;
}

bool V_GlasRequestProdukt::FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo*) {
  if (!panecore_exchange::BeginRead(item, L"V_GlasRequestProdukt", kExchangeVersion, "VGlasRequestProdukt",
                                    __LINE__)) {
    return false;
  }
  // A copy of this request and not an empty one: the form carries the working product alone of
  // what the service product holds, and a short pane sequence leaves the later panes as they were.
  // Both have to come from the present state.
  V_GlasRequestProdukt gelesen(*this);
  V_LStringW failed;
  V_GlasRequestProduktExchange::Read(*item, gelesen, failed);
  // The copy, with whatever was read into it, is dropped here. One text naming the first failed
  // key goes to the error handler, and this request has not been touched.
  if (!failed.IsEmpty()) {
    VGetActiveErrorHandler()->AddTailError(L"V_GlasRequestProdukt: the value \"" + failed +
                                           L"\" of the request is missing, of another type or out of range");
    return false;
  }
  *this = std::move(gelesen);
  return true;
}
