/*
 * Turns the binary archives of the pane data classes into a readable item form and back, for
 * items, for JSON text and for the requests of whole call scripts. Table() joins a class name and
 * an archive tag to a decoding and an encoding function; ToTypedForm picks entries by tag,
 * FromTypedForm by the key "klasse". Writing goes through Out, reading through In, which notes the
 * keys asked for so that its End can refuse the rest. A Write function and its Read partner must
 * therefore agree on keys and types. A bad form throws a Refusal, which FromTypedForm and
 * ScriptWithBlobs turn into an error entry.
 */
#include "FurtherData.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <functional>
#include <memory>
#include <utility>

#include "fnd/VExchangeText.h"
#include "fnd/XValues.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasBeschichtung.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasDickeSandwich.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasListenArchiv.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasInSprossenPreis.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "panecore/VGlasUserZeitTabelle.h"
#include "panecore/VGlasMapping.h"
#include "panecore/VGlasVerbundstoff.h"

namespace orvan_further {
namespace {

// Names the root of a typed form and is also the mark by which WithBlobs finds such forms inside a
// request. The refusal texts and paths in FromTypedForm spell the name out, so they have to change
// with it.
constexpr const wchar_t* kItemName = L"weiteredaten";

// A refused typed form: the text names the path of the offending key.
struct Refusal {
  // Begins with the path, for example "/weiteredaten/dicken[2]/dicke/farbe: not a key of this
  // item" for a key that the third thickness doesn't know.
  V_LStringW text;
};

// --- Reading a typed form ---------------------------------------------------------------------------

// The keys of one item class, read by name; every key must be read once (End refuses the rest).
class In {
 public:
  // Keeps a reference to the item, so the item has to outlive the reader. Readers are made on the
  // stack for one item and dropped after End.
  In(const V_ExchangeItemClass& item, V_LStringW path) : m_item(item), m_path(std::move(path)) {}

  // Like the other scalar readers, leaves out as it was when the key is absent or null. The value
  // the caller puts in beforehand is thus the default, such as 255 for a colour's alpha.
  void Text(const wchar_t* key, V_LStringW& out) {
    if (const V_ExchangeValue* v = Value(key, AT_String)) out = v->GetStringValue();
  }
  void Real(const wchar_t* key, double& out) {
    if (const V_ExchangeValue* v = Value(key, AT_Double)) out = v->GetDoubleValue();
  }
  void Int(const wchar_t* key, int& out) {
    if (const V_ExchangeValue* v = Value(key, AT_Int32)) out = v->GetInt32Value();
  }
  void Flag(const wchar_t* key, bool& out) {
    if (const V_ExchangeValue* v = Value(key, AT_Bool)) out = v->GetBoolValue();
  }
  void Kid(const wchar_t* key, V_ID& out) {
    if (const V_ExchangeValue* v = Value(key, AT_Kid)) out = v->GetKidValue();
  }
  void Amount(const wchar_t* key, V_Currency& out) {
    if (const V_ExchangeValue* v = Value(key, AT_Currency)) out = v->GetCurrencyValue();
  }
  void Bytes(const wchar_t* key, std::vector<std::uint8_t>& out) {
    const V_ExchangeValue* v = Value(key, AT_Blob);
    if (v == nullptr) return;
    // A blob value that holds no archive empties the target, whereas an absent or null key above
    // leaves it alone.
    const V_ArchiveRef blob = v->GetBlobValue();
    out = blob.IsNull() ? std::vector<std::uint8_t>() : blob->Bytes();
  }
  // Setter forms: the value under key (or the type's default) handed to a data object's setter.
  template <class T>
  void Text(const wchar_t* key, T& object, void (T::*set)(const V_LStringW&)) {
    // Differs from the plain form for an absent key: the setter is called even then, with the
    // type's default, and replaces what the object held.
    V_LStringW v;
    Text(key, v);
    (object.*set)(v);
  }
  template <class T>
  void Kid(const wchar_t* key, T& object, void (T::*set)(const V_ID&)) {
    // As with the text form, an absent or null kid reaches the setter as a default id.
    V_ID v;
    Kid(key, v);
    (object.*set)(v);
  }

  // The item class under key, or null when absent.
  const V_ExchangeItemClass* Sub(const wchar_t* key) {
    // Marks just the key itself as read. The keys inside belong to a reader of their own, which
    // the caller has to create and finish with End, or unknown keys in there go unnoticed.
    const V_ExchangeItem* child = Child(key);
    if (child == nullptr) return nullptr;
    // A value or a sequence under the key is an error, not an absence; otherwise a wrongly shaped
    // part would be dropped silently.
    if (child->GetExchangeItemClass() == nullptr) Refuse(key, L"expected an item");
    return child->GetExchangeItemClass();
  }
  // Each item class named element of the sequence under key, in order.
  void Each(const wchar_t* key, const wchar_t* element, const std::function<void(In&)>& read) {
    // An absent sequence reads like an empty one. For each element the callback gets a fresh
    // reader whose path holds the index counted from 0.
    const V_ExchangeItem* child = Child(key);
    if (child == nullptr) return;
    const V_ExchangeItemSequence* sequence = child->GetExchangeItemSequence();
    if (sequence == nullptr) Refuse(key, L"expected a sequence");
    for (int i = 0; i < sequence->GetCount(); ++i) {
      const V_ExchangeItem* e = sequence->GetAt(i);
      const V_LStringW at = m_path + L"/" + key + L"[" + MakeString(i) + L"]";
      // Checks the shape before the name and before a reader is made, since the reader needs an
      // item class to refer to.
      if (e->GetExchangeItemClass() == nullptr || e->GetName() != element) {
        throw Refusal{at + L": expected an item \"" + element + L"\""};
      }
      In in(*e->GetExchangeItemClass(), at + L"/" + element);
      read(in);
      // Called here so that no callback has to remember it: a key of this element which the
      // callback didn't ask for is refused before the next element is read.
      in.End();
    }
  }
  // Each item class of the sequence under key, whatever its name, in order.
  void EachItem(const wchar_t* key, const std::function<void(const V_LStringW& name, In&)>& read) {
    // Used where the element's name tells its kind. The name is not checked here, so the callback
    // has to refuse those it doesn't know, as ReadSprossenPreise does.
    const V_ExchangeItem* child = Child(key);
    if (child == nullptr) return;
    const V_ExchangeItemSequence* sequence = child->GetExchangeItemSequence();
    if (sequence == nullptr) Refuse(key, L"expected a sequence");
    for (int i = 0; i < sequence->GetCount(); ++i) {
      const V_ExchangeItem* e = sequence->GetAt(i);
      const V_LStringW at = m_path + L"/" + key + L"[" + MakeString(i) + L"]";
      if (e->GetExchangeItemClass() == nullptr) throw Refusal{at + L": expected an item"};
      In in(*e->GetExchangeItemClass(), at + L"/" + e->GetName());
      read(e->GetName(), in);
      in.End();
    }
  }
  // Each Kid (Int32) value named element of the sequence under key, in order.
  void EachKid(const wchar_t* key, const wchar_t* element, const std::function<void(const V_ID&)>& take) {
    // The typed variants differ only in the type they demand and the getter they call; the checks
    // are shared in EachValue.
    EachValue(key, element, AT_Kid, L"a Kid", [&](const V_ExchangeValue& v) { take(v.GetKidValue()); });
  }
  void EachInt(const wchar_t* key, const wchar_t* element, const std::function<void(int)>& take) {
    EachValue(key, element, AT_Int32, L"an Int32", [&](const V_ExchangeValue& v) { take(v.GetInt32Value()); });
  }
  void EachReal(const wchar_t* key, const wchar_t* element, const std::function<void(double)>& take) {
    EachValue(key, element, AT_Double, L"a Double", [&](const V_ExchangeValue& v) { take(v.GetDoubleValue()); });
  }
  void EachAmount(const wchar_t* key, const wchar_t* element, const std::function<void(const V_Currency&)>& take) {
    EachValue(key, element, AT_Currency, L"a Currency",
              [&](const V_ExchangeValue& v) { take(v.GetCurrencyValue()); });
  }

  // Refuses a key that was not read, or one named twice.
  void End() const {
    // Runs over the keys that are present and asks whether each was read. Keys read but absent are
    // no error, which is what makes a key optional. It has to come after the last read, as it
    // knows only the keys noted so far.
    for (int i = 0; i < m_item.GetCount(); ++i) {
      const V_LStringW& name = m_item.GetAt(i)->GetName();
      // Zero is the one count that matters; a key asked for several times passes.
      const auto count = std::count(m_read.begin(), m_read.end(), std::wstring(name.c_str()));
      if (count == 0) throw Refusal{m_path + L"/" + name + L": not a key of this item"};
      // A lookup by name yields one item, so a second one of the same name would be lost without
      // notice. Each key is compared with those before it: with a, b, a, the third meets the
      // first.
      for (int j = 0; j < i; ++j) {
        if (m_item.GetAt(j)->GetName() == name) throw Refusal{m_path + L"/" + name + L": named twice"};
      }
    }
  }

  // Never returns, so callers can use a pointer right after the check without an else branch.
  [[noreturn]] void Refuse(const wchar_t* key, const V_LStringW& what) const {
    throw Refusal{m_path + L"/" + key + L": " + what};
  }
  const V_LStringW& Path() const { return m_path; }
  // Only looks: unlike the readers it doesn't note the key. A key found with Has, HasSequence or
  // HasItem still has to be read, or End refuses it.
  bool Has(const wchar_t* key) const { return m_item.GetItem(key) != nullptr; }
  bool HasSequence(const wchar_t* key) const {
    const V_ExchangeItem* child = m_item.GetItem(key);
    return child != nullptr && child->GetExchangeItemSequence() != nullptr;
  }
  bool HasItem(const wchar_t* key) const {
    const V_ExchangeItem* child = m_item.GetItem(key);
    return child != nullptr && child->GetExchangeItemClass() != nullptr;
  }

 private:
  // Each value of the type, named element, of the sequence under key, in order.
  void EachValue(const wchar_t* key, const wchar_t* element, AT_DataType type, const wchar_t* typeName,
                 const std::function<void(const V_ExchangeValue&)>& take) {
    // Stricter than the reading of single values: a null element is refused here, because leaving
    // it out would shift the elements after it to a wrong position.
    const V_ExchangeItem* child = Child(key);
    if (child == nullptr) return;
    const V_ExchangeItemSequence* sequence = child->GetExchangeItemSequence();
    if (sequence == nullptr) Refuse(key, L"expected a sequence");
    for (int i = 0; i < sequence->GetCount(); ++i) {
      const V_ExchangeValue* v = sequence->GetAt(i)->GetExchangeValue();
      // The null test on v comes first, as an item or a sequence in place of a value gives no
      // value to ask for its type.
      if (v == nullptr || sequence->GetAt(i)->GetName() != element || v->IsNull() || v->GetDataType() != type) {
        throw Refusal{m_path + L"/" + key + L"[" + MakeString(i) + L"]: expected " + typeName + L" \"" + element +
                      L"\""};
      }
      take(*v);
    }
  }
  const V_ExchangeItem* Child(const wchar_t* key) {
    // Noted before the lookup, so that an optional key counts as known whether it is there or not.
    // All the readers pass through here, and End relies on it.
    m_read.emplace_back(key);
    return m_item.GetItem(key);
  }
  // The value under key; null when absent or null.
  const V_ExchangeValue* Value(const wchar_t* key, AT_DataType type) {
    const V_ExchangeItem* child = Child(key);
    if (child == nullptr) return nullptr;
    const V_ExchangeValue* v = child->GetExchangeValue();
    // An item or a sequence under the key is refused; null comes later because only a value can be
    // null.
    if (v == nullptr) Refuse(key, Expected(type) + L" value");
    if (v->IsNull()) return nullptr;
    // Types must match exactly, without conversion: an Int32 3 under a key read with Real is
    // refused with "expected a Double".
    if (v->GetDataType() != type) Refuse(key, Expected(type));
    return v;
  }
  // "expected a Double", "expected an Int32".
  static V_LStringW Expected(AT_DataType type) {
    const wchar_t* name = AT_DataTypeName(type);
    return V_LStringW(std::wcschr(L"AEIOU", name[0]) != nullptr ? L"expected an " : L"expected a ") + name;
  }

  // A reference, not a copy; the pointers that Sub and Child return lead into this same item.
  const V_ExchangeItemClass& m_item;
  V_LStringW m_path;
  // The keys asked for so far, in order, absent ones and repeats included.
  std::vector<std::wstring> m_read;
};

// --- Writing a typed form ---------------------------------------------------------------------------

class Out {
 public:
  // Holds a reference to the item it fills. A copy of an Out therefore writes into the same item,
  // which is why the Write functions can take it by value.
  explicit Out(V_ExchangeItemClass& item) : m_item(item) {}
  Out& Text(const wchar_t* key, const V_LStringW& v) { return Add(key, X_String(v)); }
  Out& Real(const wchar_t* key, double v) { return Add(key, X_Double(v)); }
  Out& Int(const wchar_t* key, int v) { return Add(key, X_Int32(v)); }
  Out& Flag(const wchar_t* key, bool v) { return Add(key, X_Bool(v)); }
  // An invalid id becomes a null value under the key, not a missing key. In::Kid treats null as
  // the default id, so the form can be read back.
  Out& Kid(const wchar_t* key, const V_ID& v) { return Add(key, v.IsValid() ? X_Id(v) : X_Id()); }
  Out& Amount(const wchar_t* key, const V_Currency& v) { return Add(key, X_Currency(v)); }
  Out& Bytes(const wchar_t* key, const std::vector<std::uint8_t>& v) {
    // The bytes are copied into an archive of their own, so the value doesn't depend on the data
    // object's vector.
    return Add(key, X_Blob(V_ArchiveRef(new V_Archive(v))));
  }
  // Adds the item at once, even when nothing is written into it afterwards.
  Out Sub(const wchar_t* key) { return Out(SubItem(key)); }
  // A new item class under key, for a data object that writes its own readable form into it.
  V_ExchangeItemClass& SubItem(const wchar_t* key) {
    // The cast relies on AddItem giving back the item it was handed, here one made as an item
    // class on the spot. The tree holds the item; the reference serves only to fill it.
    return *static_cast<V_ExchangeItemClass*>(m_item.AddItem(new V_ExchangeItemClass(key)));
  }
  V_ExchangeItemSequence& Seq(const wchar_t* key) {
    return *static_cast<V_ExchangeItemSequence*>(m_item.AddItem(new V_ExchangeItemSequence(key)));
  }
  // Elements are added in the order of the calls, and that order is what a reader sees.
  static Out Element(V_ExchangeItemSequence& sequence, const wchar_t* name) {
    return Out(*static_cast<V_ExchangeItemClass*>(sequence.AddItem(new V_ExchangeItemClass(name))));
  }

 private:
  // Returns the writer itself so that calls can be chained; the order of the chain is the order of
  // the keys in the form.
  Out& Add(const wchar_t* key, const X_DataType& value) {
    m_item.AddValue(key, value);
    return *this;
  }
  V_ExchangeItemClass& m_item;
};

// --- Shared parts -----------------------------------------------------------------------------------

void WriteTexte(Out out, const wchar_t* key, const V_GlasTextMap& texte) {
  // The sequence is written even without any texts, so the key is present in forms where this
  // function is used.
  V_ExchangeItemSequence& seq = out.Seq(key);
  for (const auto& [sprache, text] : texte.Entries())
    Out::Element(seq, L"drucktext").Text(L"sprache", sprache).Text(L"text", text);
}

void ReadTexte(In& in, const wchar_t* key, V_GlasTextMap& texte) {
  in.Each(key, L"drucktext", [&](In& e) {
    V_LStringW sprache;
    V_LStringW text;
    e.Text(L"sprache", sprache);
    e.Text(L"text", text);
    // Lookup needs a place for the text it finds, but here only its answer counts. Two entries
    // without a "sprache" have the same default language and are refused as well.
    V_LStringW existing;
    if (texte.Lookup(sprache, existing)) throw Refusal{e.Path() + L": the language \"" + sprache + L"\" twice"};
    texte.SetAt(sprache, text);
  });
}

void WriteFarbe(Out out, const V_RGBA_Value& farbe) {
  out.Int(L"rot", farbe.R()).Int(L"gruen", farbe.G()).Int(L"blau", farbe.B()).Int(L"alpha", farbe.A());
}

// A missing item gives the default colour, an empty item gives 0, 0, 0 with alpha 255. The two
// ways needn't give the same colour.
V_RGBA_Value ReadFarbe(In& in, const wchar_t* key) {
  const V_ExchangeItemClass* sub = in.Sub(key);
  if (sub == nullptr) return V_RGBA_Value();
  In f(*sub, in.Path() + L"/" + key);
  int part[4] = {0, 0, 0, 255};
  const wchar_t* names[4] = {L"rot", L"gruen", L"blau", L"alpha"};
  for (int i = 0; i < 4; ++i) {
    f.Int(names[i], part[i]);
    // Checked before the cast to eight bits, which would keep the remainder only: 300 would
    // silently become 44.
    if (part[i] < 0 || part[i] > 255) f.Refuse(names[i], L"expected 0 to 255");
  }
  f.End();
  return V_RGBA_Value(static_cast<std::uint8_t>(part[0]), static_cast<std::uint8_t>(part[1]),
                      static_cast<std::uint8_t>(part[2]), static_cast<std::uint8_t>(part[3]));
}

void WriteMassgrenzen(Out out, const V_GlasMassgrenzen& m) {
  out.Flag(L"aktiv", m.IsAktiv());
  // The names in kZahlenNamen and the numbers from GetZahlen belong together by index. Both
  // directions walk the same table, so a new limit there appears in the form and is read back.
  double zahlen[V_GlasMassgrenzen::kZahlen];
  m.GetZahlen(zahlen);
  for (std::size_t i = 0; i < V_GlasMassgrenzen::kZahlen; ++i) {
    const auto& zahl = V_GlasMassgrenzen::kZahlenNamen[i];
    if (zahl.ganz) {
      // The object hands over all limits as doubles; those marked as whole go out as Int32, and
      // the reader asks for the same type.
      out.Int(zahl.name, static_cast<int>(zahlen[i]));
    } else {
      out.Real(zahl.name, zahlen[i]);
    }
  }
}

void ReadMassgrenzen(In& in, V_GlasMassgrenzen& m) {
  const V_ExchangeItemClass* sub = in.Sub(L"massgrenzen");
  // Without the item the object's limits stay as they are; with it, each limit not named in it
  // becomes 0 and a missing "aktiv" becomes false.
  if (sub == nullptr) return;
  In g(*sub, in.Path() + L"/massgrenzen");
  bool aktiv = false;
  // Zeroed because Real leaves its target alone when a key is absent.
  double zahlen[V_GlasMassgrenzen::kZahlen] = {};
  g.Flag(L"aktiv", aktiv);
  for (std::size_t i = 0; i < V_GlasMassgrenzen::kZahlen; ++i) {
    const auto& zahl = V_GlasMassgrenzen::kZahlenNamen[i];
    if (zahl.ganz) {
      int ganz = 0;
      g.Int(zahl.name, ganz);
      zahlen[i] = ganz;
    } else {
      g.Real(zahl.name, zahlen[i]);
    }
  }
  g.End();
  m.SetAktiv(aktiv);
  m.SetZahlen(zahlen);
}

// --- Prices ------------------------------------------------------------------------------------------

// Refuses one element more than an archive of the list may hold.
void CheckRoom(const In& element, int count, std::uint32_t max) {
  // Called before the element is added, with the count so far. With a maximum of 2, counts 0 and 1
  // pass and the third element, at count 2, is refused.
  if (count >= static_cast<int>(max)) {
    throw Refusal{element.Path() + L": more than " + MakeString(static_cast<long long>(max)) + L" elements"};
  }
}

// A price as the item "einzelpreis" {"preis"} or "preistabelle" {"spalten", "zeilen", "werte"}.
void WritePreis(Out out, const V_GlasPreis* preis) {
  // A null price matches neither cast and writes nothing. On reading, the absence of both keys
  // gives null again.
  if (const auto* single = dynamic_cast<const V_GlasPreis_EinzelPreis*>(preis)) {
    out.Sub(L"einzelpreis").Amount(L"preis", single->GetPreisValue());
  } else if (const auto* t = dynamic_cast<const V_GlasPreis_PreisTabelle*>(preis)) {
    Out table = out.Sub(L"preistabelle");
    V_ExchangeItemSequence& spalten = table.Seq(L"spalten");
    // Column limits, row limits and prices are three flat sequences; the prices keep the order in
    // which the table stores them.
    for (const auto& r : t->Spalten) spalten.AddValue(L"grenze", X_Double(r.Grenze));
    V_ExchangeItemSequence& zeilen = table.Seq(L"zeilen");
    for (const auto& r : t->Zeilen) zeilen.AddValue(L"grenze", X_Double(r.Grenze));
    V_ExchangeItemSequence& werte = table.Seq(L"werte");
    for (const auto& w : t->Werte) werte.AddValue(L"preis", X_Currency(w.GetPreis()));
  }
}

std::unique_ptr<V_GlasPreis> ReadPreis(In& in) {
  // Both keys are asked for before anything is decided, so both are noted and a form with the two
  // of them gets the refusal below instead of a message about an unknown key.
  const V_ExchangeItemClass* single = in.Sub(L"einzelpreis");
  const V_ExchangeItemClass* table = in.Sub(L"preistabelle");
  if (single != nullptr && table != nullptr) in.Refuse(L"preistabelle", L"a price is a single price or a table");
  if (single != nullptr) {
    In e(*single, in.Path() + L"/einzelpreis");
    V_Currency preis;
    e.Amount(L"preis", preis);
    e.End();
    return std::make_unique<V_GlasPreis_EinzelPreis>(preis);
  }
  // Null stands for "no price", which differs from a single price of zero.
  if (table == nullptr) return nullptr;
  In t(*table, in.Path() + L"/preistabelle");
  auto tabelle = std::make_unique<V_GlasPreis_PreisTabelle>();
  // One function for both axes: the limit is checked before the append, so neither list grows past
  // the number an archive may hold.
  auto axis = [&](const wchar_t* key, std::vector<V_GlasTabellenRaster>& out) {
    t.EachReal(key, L"grenze", [&](double g) {
      if (out.size() >= V_GlasPreis_PreisTabelle::kMaxRaster) t.Refuse(key, L"too many limits");
      out.emplace_back(g);
    });
  };
  axis(L"spalten", tabelle->Spalten);
  axis(L"zeilen", tabelle->Zeilen);
  t.EachAmount(L"werte", L"preis", [&](const V_Currency& p) {
    if (tabelle->Werte.size() >= V_GlasPreis_PreisTabelle::kMaxValues) t.Refuse(L"werte", L"too many values");
    tabelle->Werte.emplace_back(p);
  });
  t.End();
  return tabelle;
}

// A surcharge as the item "zuschlag".
void WriteZuschlag(Out out, const V_GlasZuschlag* z) {
  // No surcharge, no key. The callers need no check of their own, and ReadZuschlag gives null for
  // the absent key.
  if (z == nullptr) return;
  Out e = out.Sub(L"zuschlag");
  e.Int(L"art", z->Art).Int(L"einheit", z->Einheit).Real(L"prozentsatz", z->Prozentsatz);
  e.Kid(L"preisgruppe", z->Preisgruppe).Amount(L"mindestpreis", z->MindestZuschlagPreis);
  WritePreis(e, z->GetPreis());
}

std::unique_ptr<V_GlasZuschlag> ReadZuschlag(In& in) {
  const V_ExchangeItemClass* sub = in.Sub(L"zuschlag");
  // Null for a missing item, but an empty item gives a surcharge with its default values, so the
  // two remain distinct.
  if (sub == nullptr) return nullptr;
  In e(*sub, in.Path() + L"/zuschlag");
  auto z = std::make_unique<V_GlasZuschlag>();
  e.Int(L"art", z->Art);
  e.Int(L"einheit", z->Einheit);
  e.Real(L"prozentsatz", z->Prozentsatz);
  e.Kid(L"preisgruppe", z->Preisgruppe);
  e.Amount(L"mindestpreis", z->MindestZuschlagPreis);
  // Reads from the surcharge's own item, where WriteZuschlag put the price, so it can't be
  // confused with a price beside the surcharge.
  z->Preis = ReadPreis(e);
  e.End();
  return z;
}

// The older opaque block "weitere" of a list that a later version decodes: kept as read, refused
// beside decoded entries (an archive holds one or the other).
template <class Liste>
void ReadOlderBlock(In& in, Liste& liste, bool keineEintraege) {
  std::vector<std::uint8_t> weitere;
  // Must be called after the entries are read, because the caller passes whether the list is still
  // empty at that moment.
  in.Bytes(L"weitere", weitere);
  if (!weitere.empty() && !keineEintraege) {
    in.Refuse(L"weitere", L"an older block and entries can not be stored together");
  }
  // Set even when the block is empty, which is the usual case beside decoded entries.
  liste.SetBytes(std::move(weitere));
}

void WritePreisermittlungen(Out out, const V_GlasGrundPreisErmittlung& g) {
  V_ExchangeItemSequence& seq = out.Seq(L"preisermittlungen");
  for (int i = 0; i < g.GetPreisermittlungen().GetCount(); ++i) {
    // The lists are walked by index and expected to give an element for each index below the
    // count, so the pointer is followed without a check.
    const V_GlasPreisermittlung& p = *g.GetPreisermittlungen().GetElementByIdx(i);
    Out e = Out::Element(seq, L"preisermittlung");
    e.Int(L"einheit", p.Einheit).Real(L"flaechengrenze", p.FlaechenGrenze);
    e.Flag(L"mit_groessenzuschlag", p.MitGroessenZuschlag).Int(L"preisart", p.PreisArt);
    WritePreis(e, p.Preis.get());
  }
  // Written after the entries and also when empty; a form with entries and an empty block is
  // accepted on reading.
  out.Bytes(L"weitere", g.GetPreisermittlungListe().GetBytes());
}

void ReadPreisermittlungen(In& in, V_GlasGrundPreisErmittlung& g) {
  in.Each(L"preisermittlungen", L"preisermittlung", [&](In& e) {
    // The list's present length is the number of elements read so far, as the object starts out
    // new.
    CheckRoom(e, g.GetPreisermittlungen().GetCount(), V_GlasPreisermittlungListe::kMaxCount);
    auto p = std::make_unique<V_GlasPreisermittlung>();
    e.Int(L"einheit", p->Einheit);
    e.Real(L"flaechengrenze", p->FlaechenGrenze);
    e.Flag(L"mit_groessenzuschlag", p->MitGroessenZuschlag);
    e.Int(L"preisart", p->PreisArt);
    p->Preis = ReadPreis(e);
    // Handed over only when complete. If a key is refused on the way, the element is freed and the
    // list doesn't hold a half-read one.
    g.GetPreisermittlungen().AddTail(std::move(p));
  });
  ReadOlderBlock(in, g.GetPreisermittlungListe(), g.GetPreisermittlungen().IsEmpty());
}

void WriteGroessenZuschlaege(Out out, const V_GlasGrundPreisErmittlung& g) {
  V_ExchangeItemSequence& seq = out.Seq(L"groessenzuschlaege");
  for (int i = 0; i < g.GetGroessenZuschlaege().GetCount(); ++i) {
    const V_GlasGroessenZuschlag& z = *g.GetGroessenZuschlaege().GetElementByIdx(i);
    Out e = Out::Element(seq, L"groessenzuschlag");
    e.Real(L"grenze_mass2", z.GrenzeMass2).Real(L"grenze_mass1", z.GrenzeMass1);
    // Nested in the element's item, so each size step has a surcharge of its own or none.
    WriteZuschlag(e, z.Zuschlag.get());
  }
  out.Bytes(L"weitere", g.GetGroessenZuschlagListe().GetBytes());
}

void ReadGroessenZuschlaege(In& in, V_GlasGrundPreisErmittlung& g) {
  in.Each(L"groessenzuschlaege", L"groessenzuschlag", [&](In& e) {
    CheckRoom(e, g.GetGroessenZuschlaege().GetCount(), V_GlasGroessenZuschlagListe::kMaxCount);
    auto z = std::make_unique<V_GlasGroessenZuschlag>();
    e.Real(L"grenze_mass2", z->GrenzeMass2);
    e.Real(L"grenze_mass1", z->GrenzeMass1);
    // Null when the element names no surcharge; the step then exists with its limits alone.
    z->Zuschlag = ReadZuschlag(e);
    g.GetGroessenZuschlaege().AddTail(std::move(z));
  });
  ReadOlderBlock(in, g.GetGroessenZuschlagListe(), g.GetGroessenZuschlaege().IsEmpty());
}

// --- The classes ------------------------------------------------------------------------------------

void WriteProdukt(Out out, const V_GlasProdukt& p) {
  WriteTexte(out, L"drucktexte", p.GetDruckTexte());
  V_ExchangeItemSequence& regeln = out.Seq(L"produktregeln");
  for (const V_ID& kid : p.GetProduktRegeln().Kids()) regeln.AddValue(L"kid", X_Id(kid));
  out.Flag(L"folgeglas_inaktiv", p.IsFolgeGlasInaktiv()).Int(L"randaustausch_modus", p.GetRandAustauschModus());
  WriteMassgrenzen(out.Sub(L"massgrenzen"), p.GetMassgrenzen());
  out.Bytes(L"weitere", p.GetArchivDaten());
  // Written as a pair as soon as one of them differs from 0: an edge of 0 and an area of 0.25 give
  // both keys, two zeros give neither. The reader takes a missing key as 0.
  if (p.GetMindestKantenlaenge() != 0.0 || p.GetMindestFlaeche() != 0.0) {
    out.Real(L"mindestkantenlaenge", p.GetMindestKantenlaenge()).Real(L"mindestflaeche", p.GetMindestFlaeche());
  }
}

void ReadProdukt(In& in, V_GlasProdukt& p) {
  ReadTexte(in, L"drucktexte", p.GetDruckTexte());
  in.EachKid(L"produktregeln", L"kid", [&](const V_ID& kid) {
    // Refused before the kid is added, through the reader of the whole item, so the message names
    // the sequence and not a single element.
    if (p.GetProduktRegeln().GetCount() >= static_cast<int>(V_GlasProdukt::kMaxProduktRegeln)) {
      in.Refuse(L"produktregeln", L"more than " + MakeString(static_cast<int>(V_GlasProdukt::kMaxProduktRegeln)));
    }
    p.GetProduktRegeln().Add(kid);
  });
  bool aus = false;
  int modus = 0;
  in.Flag(L"folgeglas_inaktiv", aus);
  in.Int(L"randaustausch_modus", modus);
  p.SetFolgeGlasInaktiv(aus);
  p.SetRandAustauschModus(modus);
  ReadMassgrenzen(in, p.GetMassgrenzen());
  // Kept as opaque bytes and passed on unchanged, so a round trip doesn't lose what this form
  // doesn't decode.
  std::vector<std::uint8_t> weitere;
  in.Bytes(L"weitere", weitere);
  p.SetArchivDaten(std::move(weitere));
  double mindest[2] = {};
  in.Real(L"mindestkantenlaenge", mindest[0]);
  in.Real(L"mindestflaeche", mindest[1]);
  p.SetMindestKantenlaenge(mindest[0]);
  p.SetMindestFlaeche(mindest[1]);
}

void WriteGlas(Out out, const V_GlasGlas& g) {
  WriteTexte(out, L"drucktexte", g.GetDruckTexte());
  out.Flag(L"zwischenschichten", g.HasZwischenschichten()).Flag(L"transparent", g.IsTransparent());
  WriteFarbe(out.Sub(L"anzeigefarbe"), g.GetAnzeigeFarbe());
  out.Text(L"ralfarbe", g.GetRALFarbe());
  V_ExchangeItemSequence& dicken = out.Seq(L"dicken");
  // One list holds plain, laminated and sandwich thicknesses. What they share is written first;
  // the casts further down add what belongs to the special kinds.
  for (int i = 0; i < g.GetDickeListe().GetCount(); ++i) {
    const V_GlasDicke& d = *g.GetDickeListe().GetElementByIdx(i);
    Out e = Out::Element(dicken, L"dicke");
    e.Real(L"dicke", d.GetDicke());
    WriteMassgrenzen(e.Sub(L"massgrenzen"), d.GetMassgrenzen());
    e.Text(L"bestellcode", d.GetBestellcode());
    if (const auto* verbund = dynamic_cast<const V_GlasDicke_Verbund*>(&d)) {
      // Added even when the layer list is empty, because its presence is what tells ReadGlas to
      // make a laminated thickness.
      V_ExchangeItemSequence& schichten = e.Seq(L"verbund");
      const V_GlasVerbundElementListe& liste = verbund->GetVerbundElementListe();
      for (int j = 0; j < liste.GetCount(); ++j) {
        const V_GlasVerbundElement& s = *liste.GetElementByIdx(j);
        Out::Element(schichten, L"schicht")
            .Kid(L"kid", s.GetKid())
            .Kid(L"id_glas", s.GetIDGlas())
            .Real(L"dicke", s.GetDicke())
            .Kid(L"id_verbundstoff", s.GetIDVerbundstoff());
      }
    }
    // Price data only where there is some, so forms without it stay as they were.
    WriteZuschlag(e, d.GetZuschlag());
    if (d.GetMindestFlaeche() != 0.0) e.Real(L"mindestflaeche", d.GetMindestFlaeche());
    if (const auto* sandwich = dynamic_cast<const V_GlasDicke_Sandwich*>(&d)) {
      // Marks a sandwich thickness in the same way, so an empty list may not be left out here
      // either.
      V_ExchangeItemSequence& artikel = e.Seq(L"sandwichartikel");
      const V_GlasSandwichArtikelListe& liste = sandwich->GetSandwichArtikelListe();
      for (int j = 0; j < liste.GetCount(); ++j) {
        const V_GlasSandwichArtikel& a = *liste.GetElementByIdx(j);
        Out::Element(artikel, L"artikel")
            .Text(L"kurzbez", a.ArtikelKurzBez)
            .Flag(L"keinpreis", a.KeinPreis)
            .Int(L"anzahl", a.Anzahl)
            .Flag(L"aufteilen", a.Aufteilen)
            .Real(L"dicke", a.Dicke)
            .Real(L"streifenbreite", a.Streifenbreite)
            .Int(L"ausrichtung", a.Ausrichtung)
            .Real(L"zugabe_mass2", a.ZugabeMass2)
            .Real(L"zugabe_mass1", a.ZugabeMass1);
      }
    }
  }
  // All three or none: values 0, 5, 0 write three keys, 0, 0, 0 write nothing.
  if (g.GetFormZuschlag(1) != 0 || g.GetFormZuschlag(2) != 0 || g.GetFormZuschlag(3) != 0) {
    out.Int(L"formzuschlag1", g.GetFormZuschlag(1))
        .Int(L"formzuschlag2", g.GetFormZuschlag(2))
        .Int(L"formzuschlag3", g.GetFormZuschlag(3));
  }
}

void ReadGlas(In& in, V_GlasGlas& g) {
  ReadTexte(in, L"drucktexte", g.GetDruckTexte());
  bool zwischen = false;
  bool transparent = false;
  V_LStringW ral;
  in.Flag(L"zwischenschichten", zwischen);
  in.Flag(L"transparent", transparent);
  g.SetZwischenschichten(zwischen);
  g.SetTransparent(transparent);
  // Goes through ReadFarbe, so a missing colour item sets the default colour rather than keeping
  // an old one.
  g.SetAnzeigeFarbe(ReadFarbe(in, L"anzeigefarbe"));
  in.Text(L"ralfarbe", ral);
  g.SetRALFarbe(ral);
  in.Each(L"dicken", L"dicke", [&](In& e) {
    CheckRoom(e, g.GetDickeListe().GetCount(), V_GlasDickeListe::kMaxCount);
    // A "verbund" sequence, an empty one too, makes a laminated thickness; a "sandwichartikel"
    // sequence a sandwich thickness.
    if (e.Has(L"verbund") && e.Has(L"sandwichartikel")) {
      e.Refuse(L"sandwichartikel", L"a thickness is laminated or a sandwich, not both");
    }
    // The kind has to be settled before the first value is read, since an object can't change its
    // class afterwards.
    std::unique_ptr<V_GlasDicke> d;
    if (e.Has(L"verbund")) {
      d = std::make_unique<V_GlasDicke_Verbund>();
    } else if (e.Has(L"sandwichartikel")) {
      d = std::make_unique<V_GlasDicke_Sandwich>();
    } else {
      d = std::make_unique<V_GlasDicke>();
    }
    double dicke = 0.0;
    V_LStringW code;
    e.Real(L"dicke", dicke);
    d->SetDicke(dicke);
    ReadMassgrenzen(e, d->GetMassgrenzen());
    e.Text(L"bestellcode", code);
    d->SetBestellcode(code);
    // Succeeds exactly for the object made above for "verbund"; for the other kinds the key is
    // absent and there is nothing to read.
    if (auto* verbund = dynamic_cast<V_GlasDicke_Verbund*>(d.get())) {
      V_GlasVerbundElementListe& liste = verbund->GetVerbundElementListe();
      e.Each(L"verbund", L"schicht", [&](In& s) {
        // The limit applies to the layers of one thickness; the count starts anew with the next.
        CheckRoom(s, liste.GetCount(), V_GlasVerbundElementListe::kMaxCount);
        V_ID kid;
        V_ID glas;
        V_ID verbundstoff;
        double schichtDicke = 0.0;
        s.Kid(L"kid", kid);
        s.Kid(L"id_glas", glas);
        s.Real(L"dicke", schichtDicke);
        s.Kid(L"id_verbundstoff", verbundstoff);
        liste.AddTail(new V_GlasVerbundElement(kid, glas, schichtDicke, verbundstoff));
      });
    }
    // Also called with null when there is no "zuschlag" key, which leaves the thickness without a
    // surcharge.
    d->GetZuschlagWert().Set(ReadZuschlag(e));
    double mindestFlaeche = 0.0;
    e.Real(L"mindestflaeche", mindestFlaeche);
    d->SetMindestFlaeche(mindestFlaeche);
    if (auto* sandwich = dynamic_cast<V_GlasDicke_Sandwich*>(d.get())) {
      V_GlasSandwichArtikelListe& liste = sandwich->GetSandwichArtikelListe();
      e.Each(L"sandwichartikel", L"artikel", [&](In& a) {
        CheckRoom(a, liste.GetCount(), V_GlasSandwichArtikelListe::kMaxCount);
        auto artikel = std::make_unique<V_GlasSandwichArtikel>();
        a.Text(L"kurzbez", artikel->ArtikelKurzBez);
        a.Flag(L"keinpreis", artikel->KeinPreis);
        a.Int(L"anzahl", artikel->Anzahl);
        a.Flag(L"aufteilen", artikel->Aufteilen);
        a.Real(L"dicke", artikel->Dicke);
        a.Real(L"streifenbreite", artikel->Streifenbreite);
        a.Int(L"ausrichtung", artikel->Ausrichtung);
        a.Real(L"zugabe_mass2", artikel->ZugabeMass2);
        a.Real(L"zugabe_mass1", artikel->ZugabeMass1);
        liste.AddTail(std::move(artikel));
      });
    }
    // Added last, so a refusal in a layer or an article frees the whole thickness through the
    // unique pointer.
    g.GetDickeListe().AddTail(std::move(d));
  });
  for (int k = 1; k <= V_GlasGlas::kFormZuschlaege; ++k) {
    int lieferzeit = 0;
    // The numbers start at 1 like those of the setter: k = 2 reads "formzuschlag2" and sets form
    // 2. The string lives through the call, and the reader keeps its own copy of the key.
    const std::wstring key = L"formzuschlag" + std::to_wstring(k);
    in.Int(key.c_str(), lieferzeit);
    g.SetFormZuschlag(k, lieferzeit);
  }
}

// The further data every component archive holds.
template <class T>
void WriteWeitere(Out out, const T& k) {
  out.Bytes(L"weitere", k.GetWeitereDaten().bytes);
}
template <class T>
void ReadWeitere(In& in, T& k) {
  // Read straight into the object and measured afterwards. A refusal throws, and the object under
  // construction is discarded with the bytes.
  in.Bytes(L"weitere", k.GetWeitereDaten().bytes);
  if (k.GetWeitereDaten().bytes.size() > V_GlasWeitereDaten::kMaxBytes) in.Refuse(L"weitere", L"more than 8 MiB");
}

template <class T>
void WriteNurTexte(Out out, const T& k) {
  WriteTexte(out, L"drucktexte", k.GetTexte());
  WriteWeitere(out, k);
  // Gas fillings and edge works: their price data, only where there is some.
  if constexpr (requires { k.GetZuschlag(); }) {
    if (k.GetPreisEinheit() != 0) out.Int(L"preiseinheit", k.GetPreisEinheit());
    WriteZuschlag(out, k.GetZuschlag());
  }
}
template <class T>
void ReadNurTexte(In& in, T& k) {
  ReadTexte(in, L"drucktexte", k.GetTexte());
  ReadWeitere(in, k);
  // Has to test the same condition as the writer. For a class without a surcharge the price keys
  // are never asked for, and End refuses them as unknown.
  if constexpr (requires { k.GetZuschlag(); }) {
    int einheit = 0;
    in.Int(L"preiseinheit", einheit);
    k.SetPreisEinheit(einheit);
    // The surcharge stands directly beside the texts here, as the object has only one.
    k.GetZuschlagWert().Set(ReadZuschlag(in));
  }
}

// A coating: its print texts and the side code of each pane position, position 1 first.
void WriteBeschichtung(Out out, const V_GlasBeschichtung& b) {
  WriteTexte(out, L"drucktexte", b.GetDruckTexte());
  V_ExchangeItemSequence& seiten = out.Seq(L"seiten");
  // Every position gets an element, those without a coating code of interest too, because a code's
  // place in the sequence is its position number.
  for (int position = 1; position <= V_GlasBeschichtung::kAnzahlPositionen; ++position) {
    seiten.AddValue(L"seite", X_Int32(b.GetSeite(position)));
  }
}
void ReadBeschichtung(In& in, V_GlasBeschichtung& b) {
  ReadTexte(in, L"drucktexte", b.GetDruckTexte());
  // Counted up before use, so the first element sets position 1. A shorter sequence leaves the
  // remaining positions as the new object has them.
  int position = 0;
  in.EachInt(L"seiten", L"seite", [&](int code) {
    if (++position > V_GlasBeschichtung::kAnzahlPositionen) {
      in.Refuse(L"seiten", L"more than " + MakeString(V_GlasBeschichtung::kAnzahlPositionen) + L" positions");
    }
    b.SetSeite(position, code);
  });
}

// A thickness's (a cavity width's) colour prices with their order codes, then the byte block of its
// other prices: "farbpreise" of "farbpreis" items and "preise".
template <class Liste>
void WriteFarbPreisCodes(Out& e, const Liste& liste) {
  V_ExchangeItemSequence& preise = e.Seq(L"farbpreise");
  for (int j = 0; j < liste.GetCount(); ++j) {
    const auto& p = *liste.GetElementByIdx(j);
    // The kid is written as "id_farbe" because in this list an entry's kid names the colour it
    // belongs to.
    Out::Element(preise, L"farbpreis").Kid(L"id_farbe", p.GetKid()).Text(L"bestellcode", p.GetBestellcode());
  }
}
// For prices that are kept as a byte block: the colour codes are readable, the rest goes out as it
// was stored.
template <class Liste>
void WriteFarbPreise(Out& e, const Liste& liste, const std::vector<std::uint8_t>& andere) {
  WriteFarbPreisCodes(e, liste);
  e.Bytes(L"preise", andere);
}
// The price class stands first among the template arguments since it can't be deduced; the list
// class comes from the argument.
template <class Preis, class Liste>
void ReadFarbPreisCodes(In& e, Liste& liste) {
  e.Each(L"farbpreise", L"farbpreis", [&](In& p) {
    CheckRoom(p, liste.GetCount(), Liste::kMaxCount);
    V_ID farbe;
    V_LStringW code;
    p.Kid(L"id_farbe", farbe);
    p.Text(L"bestellcode", code);
    liste.AddTail(new Preis(farbe, code));
  });
}
// The limit comes from the caller because it belongs to the entry's class, whose SetPreisDaten
// takes the block.
template <class Preis, class Liste, class Entry>
void ReadFarbPreise(In& e, Liste& liste, Entry& d, std::size_t maxPreisBytes) {
  ReadFarbPreisCodes<Preis>(e, liste);
  std::vector<std::uint8_t> preise;
  e.Bytes(L"preise", preise);
  // Checked before the move, after which the vector's size would no longer tell anything.
  if (preise.size() > maxPreisBytes) e.Refuse(L"preise", L"more than 1 MiB");
  d.SetPreisDaten(std::move(preise));
}

// A cavity width's decoded prices: "druckausgleich" and "farbzuschlaege" of "farbzuschlag" items
// (colour kid, delivery time, surcharge).
void WriteSZRPreise(Out out, const V_GlasSZRPreise& p) {
  // Fills an item the caller has opened under "preise"; the colour codes are written beside that
  // item, not in it.
  out.Amount(L"druckausgleich", p.Druckausgleich);
  V_ExchangeItemSequence& seq = out.Seq(L"farbzuschlaege");
  for (int i = 0; i < p.FarbZuschlaege.GetCount(); ++i) {
    const V_GlasSZRZuschlagPreis& z = *p.FarbZuschlaege.GetElementByIdx(i);
    Out e = Out::Element(seq, L"farbzuschlag");
    e.Kid(L"id_farbe", z.IDFarbe).Int(L"lieferzeit", z.Lieferzeit);
    WriteZuschlag(e, z.GetZuschlag());
  }
}
V_GlasSZRPreise ReadSZRPreise(In& in) {
  // Needs an item under "preise": the result of Sub is used without a check, and the caller makes
  // sure with HasItem.
  In e(*in.Sub(L"preise"), in.Path() + L"/preise");
  V_GlasSZRPreise p;
  e.Amount(L"druckausgleich", p.Druckausgleich);
  e.Each(L"farbzuschlaege", L"farbzuschlag", [&](In& f) {
    CheckRoom(f, p.FarbZuschlaege.GetCount(), V_GlasSZRZuschlagPreisListe::kMaxCount);
    // Here the entry is added first and then filled in place through the pointer AddTail returns.
    // A refusal discards the local price object with all its entries.
    auto* z = p.FarbZuschlaege.AddTail(new V_GlasSZRZuschlagPreis());
    f.Kid(L"id_farbe", z->IDFarbe);
    f.Int(L"lieferzeit", z->Lieferzeit);
    z->Zuschlag.Set(ReadZuschlag(f));
  });
  // This reader was made by hand, so it has to be closed by hand; Each does that only for its own
  // elements.
  e.End();
  return p;
}

void WriteAbstandshalter(Out out, const V_GlasAbstandshalter& a) {
  WriteTexte(out, L"drucktexte", a.GetTexte());
  V_ExchangeItemSequence& farben = out.Seq(L"farben");
  for (int i = 0; i < a.GetSZRFarbeListe().GetCount(); ++i) {
    const V_GlasSZRFarbe& f = *a.GetSZRFarbeListe().GetElementByIdx(i);
    Out e = Out::Element(farben, L"farbe");
    e.Kid(L"kid", f.GetKid())
        .Kid(L"id_farbbasis", f.GetIDAbstHalterFarbBasis())
        .Text(L"farbtext", f.GetFarbText())
        .Text(L"bezeichnung", f.GetBezeichnung())
        .Text(L"ralfarbe", f.GetRALFarbe());
    // Written as four parts, red, green, blue and alpha, so the packed number of the object
    // doesn't show in the form.
    WriteFarbe(e.Sub(L"farbwert"), f.GetFarbe());
    WriteTexte(e, L"drucktexte", f.GetTexte());
    e.Kid(L"id_preisgruppe", f.GetIDPreisgruppe());
  }
  V_ExchangeItemSequence& psi = out.Seq(L"psiwerte");
  for (int i = 0; i < a.GetPSIWertListe().GetCount(); ++i) {
    const V_GlasPSIWert& w = *a.GetPSIWertListe().GetElementByIdx(i);
    Out::Element(psi, L"psiwert")
        .Int(L"materialart", w.GetMaterialArt())
        .Int(L"aufbauart", w.GetProduktAufbauArt())
        .Real(L"psi", w.GetPSIWert());
  }
  V_ExchangeItemSequence& dicken = out.Seq(L"szrdicken");
  for (int i = 0; i < a.GetSZRDickeListe().GetCount(); ++i) {
    const V_GlasSZRDicke& d = *a.GetSZRDickeListe().GetElementByIdx(i);
    Out e = Out::Element(dicken, L"szrdicke");
    e.Real(L"dicke", d.GetDicke());
    // "preise" appears in two shapes: an item when the stored block is one that decodes, a blob of
    // the same bytes otherwise. The reader tells them apart by shape alone.
    if (V_GlasSZRPreise::IsBlock(d.GetPreisDaten())) {
      WriteFarbPreisCodes(e, d.GetSZRFarbPreisListe());
      WriteSZRPreise(e.Sub(L"preise"), d.GetPreise());
    } else {
      WriteFarbPreise(e, d.GetSZRFarbPreisListe(), d.GetPreisDaten());
    }
  }
  out.Flag(L"druckvar_erlaubt", a.IsDruckVarErlaubt());
  WriteWeitere(out, a);
}

void ReadAbstandshalter(In& in, V_GlasAbstandshalter& a) {
  ReadTexte(in, L"drucktexte", a.GetTexte());
  in.Each(L"farben", L"farbe", [&](In& e) {
    CheckRoom(e, a.GetSZRFarbeListe().GetCount(), V_GlasSZRFarbeListe::kMaxCount);
    auto* f = a.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
    // The setter form calls the setter for absent keys too, so a colour's fields are set whether
    // or not the form names them.
    e.Kid(L"kid", *f, &V_GlasSZRFarbe::SetKid);
    e.Kid(L"id_farbbasis", *f, &V_GlasSZRFarbe::SetIDAbstHalterFarbBasis);
    e.Text(L"farbtext", *f, &V_GlasSZRFarbe::SetFarbText);
    e.Text(L"bezeichnung", *f, &V_GlasSZRFarbe::SetBezeichnung);
    e.Text(L"ralfarbe", *f, &V_GlasSZRFarbe::SetRALFarbe);
    // Reads the parts and packs them again, since the object stores the colour as one 32-bit
    // number.
    f->SetFarbWert(ReadFarbe(e, L"farbwert").ToUInt32());
    ReadTexte(e, L"drucktexte", f->GetTexte());
    e.Kid(L"id_preisgruppe", *f, &V_GlasSZRFarbe::SetIDPreisgruppe);
  });
  in.Each(L"psiwerte", L"psiwert", [&](In& e) {
    CheckRoom(e, a.GetPSIWertListe().GetCount(), V_GlasPSIWertListe::kMaxCount);
    // Unlike most numbers here, the two codes start from 1, so an element without them gets 1 and
    // not 0.
    int material = 1;
    int aufbau = 1;
    double psi = 0.0;
    e.Int(L"materialart", material);
    e.Int(L"aufbauart", aufbau);
    e.Real(L"psi", psi);
    a.GetPSIWertListe().AddTail(
        new V_GlasPSIWert(static_cast<AT_MaterialArtDef>(material), static_cast<AT_ProduktAufbauArtDef>(aufbau), psi));
  });
  in.Each(L"szrdicken", L"szrdicke", [&](In& e) {
    CheckRoom(e, a.GetSZRDickeListe().GetCount(), V_GlasSZRDickeListe::kMaxCount);
    auto* d = a.GetSZRDickeListe().AddTail(new V_GlasSZRDicke());
    double dicke = 0.0;
    e.Real(L"dicke", dicke);
    d->SetDicke(dicke);
    // "preise": the decoded prices as an item, or a block kept as it is.
    if (e.HasItem(L"preise")) {
      ReadFarbPreisCodes<V_GlasSZRFarbPreis>(e, d->GetSZRFarbPreisListe());
      d->SetPreise(ReadSZRPreise(e));
    } else {
      // An absent "preise" ends up here as well and gives an empty block.
      ReadFarbPreise<V_GlasSZRFarbPreis>(e, d->GetSZRFarbPreisListe(), *d, V_GlasSZRDicke::kMaxPreisBytes);
    }
  });
  bool druckVar = false;
  in.Flag(L"druckvar_erlaubt", druckVar);
  // Set from a local value, so a form without the key switches the flag off.
  a.SetDruckVarErlaubt(druckVar);
  ReadWeitere(in, a);
}

void WriteSekundaerDichtung(Out out, const V_GlasSekundaerDichtung& s) {
  WriteTexte(out, L"drucktexte", s.GetTexte());
  V_ExchangeItemSequence& zuschlaege = out.Seq(L"zuschlaege");
  for (int i = 0; i < s.GetDichtungZuschlagListe().GetCount(); ++i) {
    const V_GlasDichtungZuschlag& z = *s.GetDichtungZuschlagListe().GetElementByIdx(i);
    Out e = Out::Element(zuschlaege, L"zuschlag");
    e.Kid(L"kid", z.GetKid())
        .Kid(L"id_ausfbasis", z.GetIDDichtungZuschlagBasis())
        .Text(L"key", z.GetKeyDichtungsAusf())
        .Text(L"bezeichnung", z.GetBezDichtungsAusf())
        .Text(L"bestellcode", z.GetBestellcode())
        .Real(L"mass", z.GetMass())
        .Real(L"min_szr", z.GetMinSZR())
        .Real(L"max_szr", z.GetMaxSZR());
    // "daten": the decoded surcharge as the item "zuschlag", or a block kept as it is.
    if (z.GetZuschlag() != nullptr) {
      WriteZuschlag(e, z.GetZuschlag());
    } else {
      e.Bytes(L"daten", z.GetZuschlagDaten());
    }
  }
  V_ExchangeItemSequence& gasarten = out.Seq(L"gasarten");
  // Kids of gas types are written as plain values in list order, without an item around each.
  for (const V_ID& kid : s.GetGasarten().Kids()) gasarten.AddValue(L"kid", X_Id(kid));
  WriteWeitere(out, s);
}

void ReadSekundaerDichtung(In& in, V_GlasSekundaerDichtung& s) {
  ReadTexte(in, L"drucktexte", s.GetTexte());
  in.Each(L"zuschlaege", L"zuschlag", [&](In& e) {
    CheckRoom(e, s.GetDichtungZuschlagListe().GetCount(), V_GlasDichtungZuschlagListe::kMaxCount);
    auto* z = s.GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
    e.Kid(L"kid", *z, &V_GlasDichtungZuschlag::SetKid);
    e.Kid(L"id_ausfbasis", *z, &V_GlasDichtungZuschlag::SetIDDichtungZuschlagBasis);
    e.Text(L"key", *z, &V_GlasDichtungZuschlag::SetKeyDichtungsAusf);
    e.Text(L"bezeichnung", *z, &V_GlasDichtungZuschlag::SetBezDichtungsAusf);
    e.Text(L"bestellcode", *z, &V_GlasDichtungZuschlag::SetBestellcode);
    // Collected first and set afterwards, because the numbers are reached through setters and not
    // through references.
    double mass[3] = {};
    e.Real(L"mass", mass[0]);
    e.Real(L"min_szr", mass[1]);
    e.Real(L"max_szr", mass[2]);
    z->SetMass(mass[0]);
    z->SetMinSZR(mass[1]);
    z->SetMaxSZR(mass[2]);
    // An item under "zuschlag" goes in decoded form; the setter takes it in its wrapper, not as a
    // bare pointer.
    if (e.HasItem(L"zuschlag")) {
      V_GlasZuschlagWert wert;
      wert.Set(ReadZuschlag(e));
      z->SetZuschlag(wert);
    }
    std::vector<std::uint8_t> daten;
    e.Bytes(L"daten", daten);
    if (daten.size() > V_GlasDichtungZuschlag::kMaxZuschlagBytes) e.Refuse(L"daten", L"more than 1 MiB");
    // With a surcharge and no block, both conditions fail and nothing more happens. With neither,
    // the empty block is still set. With both, the next line refuses, as only one can be stored.
    if (!daten.empty() || z->GetZuschlag() == nullptr) {
      if (z->GetZuschlag() != nullptr) e.Refuse(L"daten", L"beside a surcharge");
      // The setter answers false for bytes it can't read as a surcharge; the form is refused then
      // and no archive is made.
      if (!z->SetZuschlagDaten(std::move(daten))) e.Refuse(L"daten", L"a surcharge block that does not read");
    }
  });
  in.EachKid(L"gasarten", L"kid", [&](const V_ID& kid) {
    // The element limit is tested before adding, so the list never exceeds it.
    if (s.GetGasarten().GetCount() >= static_cast<int>(V_GlasSekundaerDichtung::kMaxGasarten)) {
      in.Refuse(L"gasarten", L"more than 4096");
    }
    s.GetGasarten().Add(kid);
  });
  ReadWeitere(in, s);
}

// The colour prices of a glazing bar's thickness: "preise", a sequence of "feldprofilpreis",
// "zuschlagpreis" and "zuschlagsatz" items.
void WriteSprossenPreise(Out out, const V_GlasInSprossenPreisListe& liste) {
  V_ExchangeItemSequence& seq = out.Seq(L"preise");
  for (int i = 0; i < liste.GetCount(); ++i) {
    const V_GlasInSprossenPreis& p = *liste.GetElementByIdx(i);
    // The element's name carries the kind, and ReadSprossenPreise makes the object by it, so the
    // three names must be the same in both functions.
    const wchar_t* name = p.GetArt() == V_GlasInSprossenFeldProfilPreis::kArt ? L"feldprofilpreis"
                          : p.GetArt() == V_GlasInSprossenZuschlagPreis::kArt ? L"zuschlagpreis"
                                                                               : L"zuschlagsatz";
    Out e = Out::Element(seq, name);
    e.Kid(L"id_farbe", p.IDFarbe).Kid(L"id_rabattgruppe", p.IDRabattgruppe).Int(L"lieferzeit", p.Lieferzeit);
    // Points to the connection prices of the two kinds that have amounts. If it stays null, the
    // entry is the third kind, which has rates.
    const V_Currency* verbindungen = nullptr;
    if (const auto* f = dynamic_cast<const V_GlasInSprossenFeldProfilPreis*>(&p)) {
      e.Amount(L"feldpreis", f->Feldpreis).Amount(L"min_feldpreis", f->MinFeldpreis).Int(L"min_felder", f->MinFelder);
      e.Amount(L"profilpreis", f->Profilpreis).Real(L"min_laenge", f->MinLaenge);
      verbindungen = f->Verbindungspreise;
    } else if (const auto* z = dynamic_cast<const V_GlasInSprossenZuschlagPreis*>(&p)) {
      verbindungen = z->Verbindungspreise;
    }
    V_ExchangeItemSequence& werte = e.Seq(L"verbindungen");
    // The full number of connections is written for each entry, so an index in the sequence is the
    // index in the array.
    for (int k = 0; k < V_GlasInSprossenPreis::kVerbindungen; ++k) {
      if (verbindungen != nullptr) {
        werte.AddValue(L"preis", X_Currency(verbindungen[k]));
      } else {
        // The cast needs no test because both other kinds have been ruled out above by their own
        // casts.
        werte.AddValue(L"satz", X_Double(static_cast<const V_GlasInSprossenZuschlagSatz&>(p).Saetze[k]));
      }
    }
  }
}

V_GlasInSprossenPreisListe ReadSprossenPreise(In& in) {
  V_GlasInSprossenPreisListe liste;
  in.EachItem(L"preise", [&](const V_LStringW& name, In& e) {
    CheckRoom(e, liste.GetCount(), V_GlasInSprossenPreisListe::kMaxCount);
    // Holds the entry under its base class once the kind is known; the common keys are read
    // through it after the branches.
    std::unique_ptr<V_GlasInSprossenPreis> p;
    // This and the next pointer lead into the array inside the new object. Moving the unique
    // pointer on doesn't move the object, so they stay valid until the entry goes into the list.
    V_Currency* verbindungen = nullptr;
    double* saetze = nullptr;
    if (name == L"feldprofilpreis") {
      auto f = std::make_unique<V_GlasInSprossenFeldProfilPreis>();
      e.Amount(L"feldpreis", f->Feldpreis);
      e.Amount(L"min_feldpreis", f->MinFeldpreis);
      e.Int(L"min_felder", f->MinFelder);
      e.Amount(L"profilpreis", f->Profilpreis);
      e.Real(L"min_laenge", f->MinLaenge);
      verbindungen = f->Verbindungspreise;
      p = std::move(f);
    } else if (name == L"zuschlagpreis") {
      auto z = std::make_unique<V_GlasInSprossenZuschlagPreis>();
      verbindungen = z->Verbindungspreise;
      p = std::move(z);
    } else if (name == L"zuschlagsatz") {
      auto z = std::make_unique<V_GlasInSprossenZuschlagSatz>();
      saetze = z->Saetze;
      p = std::move(z);
    } else {
      // EachItem accepts any name, so an unknown kind has to be refused here, before p would be
      // used while still null.
      throw Refusal{e.Path() + L": expected \"feldprofilpreis\", \"zuschlagpreis\" or \"zuschlagsatz\""};
    }
    e.Kid(L"id_farbe", p->IDFarbe);
    e.Kid(L"id_rabattgruppe", p->IDRabattgruppe);
    e.Int(L"lieferzeit", p->Lieferzeit);
    int k = 0;
    // Called before each write into the array, so k can't run past its end. Fewer elements than
    // connections leave the rest at the new object's defaults.
    const auto room = [&] {
      if (k >= V_GlasInSprossenPreis::kVerbindungen) e.Refuse(L"verbindungen", L"more than seven");
    };
    // The kind decides the element name and type as well: amounts called "preis" or doubles called
    // "satz". A mixture is refused by the element check.
    if (verbindungen != nullptr) {
      e.EachAmount(L"verbindungen", L"preis", [&](const V_Currency& c) {
        room();
        verbindungen[k++] = c;
      });
    } else {
      e.EachReal(L"verbindungen", L"satz", [&](double satz) {
        room();
        saetze[k++] = satz;
      });
    }
    liste.AddTail(std::move(p));
  });
  return liste;
}

void WriteInSprosse(Out out, const V_GlasInSprosse& b) {
  WriteTexte(out, L"drucktexte", b.GetDruckTexte());
  out.Text(L"param_kurzbez", b.GetSprossenParamKurzBez());
  V_ExchangeItemSequence& farben = out.Seq(L"farben");
  for (int i = 0; i < b.GetInSprossenFarbeListe().GetCount(); ++i) {
    const V_GlasInSprossenFarbe& f = *b.GetInSprossenFarbeListe().GetElementByIdx(i);
    Out e = Out::Element(farben, L"farbe");
    e.Kid(L"kid", f.GetKid())
        .Kid(L"id_sprossenfarbe", f.GetIDSprossenFarbe())
        .Text(L"farbtext", f.GetFarbText())
        .Text(L"bezeichnung", f.GetBezeichnung())
        .Text(L"ralfarbe", f.GetRALFarbe())
        .Text(L"ralfarbe_innen", f.GetRALFarbeInnen());
    // The object gives the packed number here, so it is taken apart again before writing.
    WriteFarbe(e.Sub(L"farbwert"), V_RGBA_Value::FromUInt32(f.GetFarbWert()));
    WriteFarbe(e.Sub(L"farbwert_innen"), V_RGBA_Value::FromUInt32(f.GetFarbWertInnen()));
    e.Flag(L"zweifarbig", f.IsZweifarbig()).Flag(L"standard", f.IsStandard()).Kid(L"id_preisgruppe", f.GetIDPreisgruppe());
    WriteTexte(e, L"drucktexte", f.GetTexte());
  }
  V_ExchangeItemSequence& dicken = out.Seq(L"dicken");
  for (int i = 0; i < b.GetInSprossenDickeListe().GetCount(); ++i) {
    const V_GlasInSprossenDicke& d = *b.GetInSprossenDickeListe().GetElementByIdx(i);
    Out e = Out::Element(dicken, L"dicke");
    e.Real(L"dicke", d.GetDicke()).Real(L"min_szr", d.GetMinSZR()).Real(L"max_szr", d.GetMaxSZR());
    // The colour codes are written in both cases below; only the shape of "preise" changes.
    WriteFarbPreisCodes(e, d.GetInSprossenFarbPreisListe());
    // A filled price list goes out as a readable sequence. When it is empty, the stored bytes are
    // written instead, whether they hold something or not.
    if (d.GetPreisListe().IsEmpty()) {
      e.Bytes(L"preise", d.GetPreisDaten());
    } else {
      WriteSprossenPreise(e, d.GetPreisListe());
    }
  }
  WriteWeitere(out, b);
}

void ReadInSprosse(In& in, V_GlasInSprosse& b) {
  ReadTexte(in, L"drucktexte", b.GetDruckTexte());
  // Calls the setter on the object itself; a form without the key sets the default text.
  in.Text(L"param_kurzbez", b, &V_GlasInSprosse::SetSprossenParamKurzBez);
  in.Each(L"farben", L"farbe", [&](In& e) {
    CheckRoom(e, b.GetInSprossenFarbeListe().GetCount(), V_GlasInSprossenFarbeListe::kMaxCount);
    auto* f = b.GetInSprossenFarbeListe().AddTail(new V_GlasInSprossenFarbe());
    e.Kid(L"kid", *f, &V_GlasInSprossenFarbe::SetKid);
    e.Kid(L"id_sprossenfarbe", *f, &V_GlasInSprossenFarbe::SetIDSprossenFarbe);
    e.Text(L"farbtext", *f, &V_GlasInSprossenFarbe::SetFarbText);
    e.Text(L"bezeichnung", *f, &V_GlasInSprossenFarbe::SetBezeichnung);
    e.Text(L"ralfarbe", *f, &V_GlasInSprossenFarbe::SetRALFarbe);
    e.Text(L"ralfarbe_innen", *f, &V_GlasInSprossenFarbe::SetRALFarbeInnen);
    // A missing colour item gives the packed default colour, for the inner colour below likewise.
    f->SetFarbWert(ReadFarbe(e, L"farbwert").ToUInt32());
    f->SetFarbWertInnen(ReadFarbe(e, L"farbwert_innen").ToUInt32());
    bool zweifarbig = false;
    bool standard = false;
    e.Flag(L"zweifarbig", zweifarbig);
    e.Flag(L"standard", standard);
    f->SetZweifarbig(zweifarbig);
    f->SetStandard(standard);
    e.Kid(L"id_preisgruppe", *f, &V_GlasInSprossenFarbe::SetIDPreisgruppe);
    ReadTexte(e, L"drucktexte", f->GetTexte());
  });
  in.Each(L"dicken", L"dicke", [&](In& e) {
    CheckRoom(e, b.GetInSprossenDickeListe().GetCount(), V_GlasInSprossenDickeListe::kMaxCount);
    auto* d = b.GetInSprossenDickeListe().AddTail(new V_GlasInSprossenDicke());
    // The order of the array follows the three keys: thickness, smallest and largest cavity.
    double wert[3] = {};
    e.Real(L"dicke", wert[0]);
    e.Real(L"min_szr", wert[1]);
    e.Real(L"max_szr", wert[2]);
    d->SetDicke(wert[0]);
    d->SetMinSZR(wert[1]);
    d->SetMaxSZR(wert[2]);
    ReadFarbPreisCodes<V_GlasInSprossenFarbPreis>(e, d->GetInSprossenFarbPreisListe());
    // "preise": the decoded price list as a sequence, or a block kept as it is.
    if (e.HasSequence(L"preise")) {
      d->SetPreisListe(ReadSprossenPreise(e));
    } else {
      std::vector<std::uint8_t> preise;
      e.Bytes(L"preise", preise);
      if (preise.size() > V_GlasInSprossenDicke::kMaxFarbPreisBytes) e.Refuse(L"preise", L"more than 1 MiB");
      // A block the object can't read is refused at once, as it would otherwise leave the
      // thickness without usable prices.
      if (!d->SetPreisDaten(std::move(preise))) e.Refuse(L"preise", L"a price block that does not read");
    }
  });
  ReadWeitere(in, b);
}

void WriteStufenVerbund(Out out, const V_GlasGlasStufenVerbund& v) {
  WriteTexte(out, L"drucktexte", v.GetTexte());
  V_ExchangeItemSequence& stufen = out.Seq(L"stufen");
  for (int i = 0; i < v.GetStufenZuschlagListe().GetCount(); ++i) {
    const V_GlasStufenZuschlag& z = *v.GetStufenZuschlagListe().GetElementByIdx(i);
    Out e = Out::Element(stufen, L"stufe");
    e.Int(L"stufenform", z.GetStufenform()).Text(L"bezeichnung", z.GetBezeichnung());
    WriteTexte(e, L"drucktexte", z.GetTexte());
    // The widths are numbered from 1 in the object and in the keys alike.
    e.Real(L"breite1", z.GetStufenBreite(1))
        .Real(L"breite2", z.GetStufenBreite(2))
        .Real(L"breite3", z.GetStufenBreite(3));
    // The step's price data, only where there are some.
    if (z.GetLieferzeit() != 0) e.Int(L"lieferzeit", z.GetLieferzeit());
    WriteZuschlag(e, z.GetZuschlag());
  }
  if (v.GetMengenModus() != 0) out.Int(L"mengenmodus", v.GetMengenModus());
  WriteWeitere(out, v);
}

void ReadStufenVerbund(In& in, V_GlasGlasStufenVerbund& v) {
  ReadTexte(in, L"drucktexte", v.GetTexte());
  in.Each(L"stufen", L"stufe", [&](In& e) {
    CheckRoom(e, v.GetStufenZuschlagListe().GetCount(), V_GlasStufenZuschlagListe::kMaxCount);
    auto* z = v.GetStufenZuschlagListe().AddTail(new V_GlasStufenZuschlag());
    int form = 0;
    e.Int(L"stufenform", form);
    z->SetStufenform(form);
    e.Text(L"bezeichnung", *z, &V_GlasStufenZuschlag::SetBezeichnung);
    ReadTexte(e, L"drucktexte", z->GetTexte());
    // The key at index n belongs to width n + 1: "breite1" at index 0 sets width 1.
    const wchar_t* breiten[3] = {L"breite1", L"breite2", L"breite3"};
    for (int n = 0; n < 3; ++n) {
      double breite = 0.0;
      e.Real(breiten[n], breite);
      z->SetStufenBreite(n + 1, breite);
    }
    int lieferzeit = 0;
    e.Int(L"lieferzeit", lieferzeit);
    z->SetLieferzeit(lieferzeit);
    // A step without the key gets a null surcharge, matching what WriteZuschlag left out.
    z->GetZuschlagWert().Set(ReadZuschlag(e));
  });
  int modus = 0;
  in.Int(L"mengenmodus", modus);
  v.SetMengenModus(modus);
  ReadWeitere(in, v);
}

void WriteRandeinfaerbungen(Out out, const V_GlasRandeinfaerbungen& r) {
  WriteTexte(out, L"drucktexte", r.GetTexte());
  V_ExchangeItemSequence& arten = out.Seq(L"glasarten");
  for (int i = 0; i < r.GetBasisGlasArtListe().GetCount(); ++i) {
    const V_GlasBasisGlasArt& a = *r.GetBasisGlasArtListe().GetElementByIdx(i);
    // The name "glasart" serves twice, for the element and for the code inside it; the paths in
    // messages contain both.
    Out::Element(arten, L"glasart").Int(L"glasart", a.GetGlasArt()).Flag(L"erlaubt", a.IsErlaubt());
  }
  if (r.GetMengenModus() != 0) out.Int(L"mengenmodus", r.GetMengenModus());
  // Belongs to the whole object and not to a glass type, so it stands beside the list.
  WriteZuschlag(out, r.GetZuschlag());
  WriteWeitere(out, r);
}

void ReadRandeinfaerbungen(In& in, V_GlasRandeinfaerbungen& r) {
  ReadTexte(in, L"drucktexte", r.GetTexte());
  in.Each(L"glasarten", L"glasart", [&](In& e) {
    CheckRoom(e, r.GetBasisGlasArtListe().GetCount(), V_GlasBasisGlasArtListe::kMaxCount);
    int art = 0;
    bool erlaubt = false;
    e.Int(L"glasart", art);
    e.Flag(L"erlaubt", erlaubt);
    // The entry is made only after both values are known, since they go in through the
    // constructor.
    r.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(art, erlaubt));
  });
  int modus = 0;
  in.Int(L"mengenmodus", modus);
  r.SetMengenModus(modus);
  r.GetZuschlagWert().Set(ReadZuschlag(in));
  ReadWeitere(in, r);
}

void WriteZeitTabelle(Out out, const V_GlasUserZeitTabelle& t) {
  V_ExchangeItemSequence& eintraege = out.Seq(L"eintraege");
  for (int i = 0; i < t.GetEntryListe().Anzahl(); ++i) {
    const V_GlasUserZeitEntry& e = *t.GetEntryListe().GetElementByIdx(i);
    Out::Element(eintraege, L"eintrag").Text(L"formel", e.GetFormel()).Real(L"zeit", e.GetZeit()).Int(L"platz", e.GetPlatz());
  }
  // Bytes of an older kind of content, kept beside the entries and written back unchanged.
  out.Bytes(L"altdaten", t.GetAltDaten());
}

void ReadZeitTabelle(In& in, V_GlasUserZeitTabelle& t) {
  in.Each(L"eintraege", L"eintrag", [&](In& e) {
    CheckRoom(e, t.GetEntryListe().Anzahl(), V_GlasUserZeitTabelle::kMaxEntries);
    auto* entry = t.GetEntryListe().AddTail(new V_GlasUserZeitEntry());
    e.Text(L"formel", *entry, &V_GlasUserZeitEntry::SetFormel);
    // The limit is on stored bytes, so the text is measured as UTF-8: a letter such as ä counts
    // two. The entry is in the list already, but a refusal discards the whole table.
    if (entry->GetFormel().ToUtf8().size() > V_GlasUserZeitEntry::kMaxFormelBytes) {
      e.Refuse(L"formel", L"longer than a stored formula may be");
    }
    double zeit = 0.0;
    int platz = 0;
    e.Real(L"zeit", zeit);
    e.Int(L"platz", platz);
    entry->SetZeit(zeit);
    entry->SetPlatz(platz);
  });
  std::vector<std::uint8_t> alt;
  in.Bytes(L"altdaten", alt);
  t.SetAltDaten(std::move(alt));
}

// The replacement record of a standard-glass mapping: four panes, three cavities, the spacer and seal
// keys, the properties and technical values (a null one left out), then the opaque block.
using Eig = V_GlasProduktEigenschaften;
using Tech = V_GlasTechnischeWerte;
// Ties a key to the getter and setter of one property. Writing and reading both walk the table, so
// a property added as one row works in both directions.
struct ReplacementFlag {
  const wchar_t* key;
  // Returned by value, unlike the doubles of ReplacementWert below, so the pointer types of the
  // two tables can't be shared.
  X_Int32 (Eig::*get)() const;
  void (Eig::*set)(const X_Int32&);
};
const ReplacementFlag kReplacementFlags[] = {
    {L"waermeschutz", &Eig::GetDBWaermeschutz, &Eig::SetDBWaermeschutz},
    {L"sonnenschutz", &Eig::GetDBSonnenschutz, &Eig::SetDBSonnenschutz},
    {L"selbstreinigend", &Eig::GetDBSelbstreinigend, &Eig::SetDBSelbstreinigend},
    {L"entspiegelt", &Eig::GetDBEntspiegelt, &Eig::SetDBEntspiegelt},
    {L"verspiegelt", &Eig::GetDBVerspiegelt, &Eig::SetDBVerspiegelt},
    {L"schallschutz", &Eig::GetDBSchallschutz, &Eig::SetDBSchallschutz},
    {L"durchwurfhemmend", &Eig::GetDBDurchwurfhemmend, &Eig::SetDBDurchwurfhemmend},
    {L"durchbruchhemmend", &Eig::GetDBDurchbruchhemmend, &Eig::SetDBDurchbruchhemmend},
    {L"ueberkopf", &Eig::GetDBUeberkopfAusstattung, &Eig::SetDBUeberkopfAusstattung},
    {L"stufenglaszulassung", &Eig::GetDBStufenglasZulassung, &Eig::SetDBStufenglasZulassung},
};
// The same idea for the technical values, which are doubles and may be null one by one.
struct ReplacementWert {
  const wchar_t* key;
  const X_Double& (Tech::*get)() const;
  void (Tech::*set)(const X_Double&);
};
const ReplacementWert kReplacementWerte[] = {
    {L"ug_wert", &Tech::GetDBTech_UG_Wert, &Tech::SetDBTech_UG_Wert},
    {L"g_wert", &Tech::GetDBTech_G_Wert, &Tech::SetDBTech_G_Wert},
    {L"tl_wert", &Tech::GetDBTech_TL_Wert, &Tech::SetDBTech_TL_Wert},
    {L"rl_wert", &Tech::GetDBTech_RL_Wert, &Tech::SetDBTech_RL_Wert},
    {L"ra_wert", &Tech::GetDBTech_RA_Wert, &Tech::SetDBTech_RA_Wert},
    {L"sc_wert", &Tech::GetDBTech_SC_Wert, &Tech::SetDBTech_SC_Wert},
    {L"rw_wert", &Tech::GetDBTech_RW_Wert, &Tech::SetDBTech_RW_Wert},
};

void WriteStandardglas(Out out, const V_GlasMapping_Standardglas& m) {
  const V_GlasProduktReplacement& r = m.GetReplacement();
  V_ExchangeItemSequence& scheiben = out.Seq(L"scheiben");
  // All positions are written, empty ones too, because a pane is known by its place in the
  // sequence only.
  for (int n = 1; n <= V_GlasProduktReplacement::kAnzahlScheiben; ++n) {
    Out::Element(scheiben, L"scheibe")
        .Text(L"glas", r.GetScheibeKey(n))
        .Real(L"dicke", r.GetScheibeDicke(n))
        .Flag(L"gedreht", r.IsScheibeGedreht(n));
  }
  V_ExchangeItemSequence& szr = out.Seq(L"szr");
  for (int n = 1; n <= V_GlasProduktReplacement::kAnzahlSZR; ++n) {
    Out::Element(szr, L"szr").Text(L"gasfuellung", r.GetSZRGasFuellungKey(n)).Real(L"dicke", r.GetSZRDicke(n));
  }
  out.Text(L"abstandhalter", r.GetAbstandhalterKey()).Text(L"sekundaerdichtung", r.GetSekundaerdichtungKey());
  Out eigenschaften = out.Sub(L"eigenschaften");
  for (const ReplacementFlag& f : kReplacementFlags) {
    // The member pointer is applied to the properties object of this replacement. A null property
    // is left out, which keeps "not stated" apart from "no".
    const X_Int32 v = (r.GetEigenschaften().*f.get)();
    // The stored number becomes a Bool in the form: 0 gives false, another number true.
    if (!v.IsNull()) eigenschaften.Flag(f.key, v.Get() != 0);
  }
  Out werte = out.Sub(L"technischewerte");
  for (const ReplacementWert& w : kReplacementWerte) {
    const X_Double& v = (r.GetTechnischeWerte().*w.get)();
    if (!v.IsNull()) werte.Real(w.key, v.Get());
  }
  // Stands outside the table since it is an Int32 and not a double.
  if (!r.GetTechnischeWerte().GetDBWiderstandsKlasse().IsNull()) {
    werte.Int(L"widerstandsklasse", r.GetTechnischeWerte().GetDBWiderstandsKlasse().Get());
  }
  out.Bytes(L"weitere", m.GetArchivInhalt().GetBytes());
}

void ReadStandardglas(In& in, V_GlasMapping_Standardglas& m) {
  V_GlasProduktReplacement& r = m.GetReplacement();
  int n = 0;
  in.Each(L"scheiben", L"scheibe", [&](In& e) {
    // Counted before use, so panes are numbered from 1 as SetScheibe expects, and a surplus pane
    // is refused before it can reach the replacement record.
    if (++n > V_GlasProduktReplacement::kAnzahlScheiben) e.Refuse(L"glas", L"more panes than a unit has");
    V_LStringW key;
    double dicke = 0.0;
    bool gedreht = false;
    e.Text(L"glas", key);
    e.Real(L"dicke", dicke);
    e.Flag(L"gedreht", gedreht);
    // Measured in characters of the key, before the record takes it.
    if (key.GetLength() > V_GlasProduktReplacement::kMaxKeyChars) e.Refuse(L"glas", L"longer than a short name may be");
    r.SetScheibe(n, key, dicke, gedreht);
  });
  // The counter is used again for the cavities; without the reset they would go on counting from
  // the last pane.
  n = 0;
  in.Each(L"szr", L"szr", [&](In& e) {
    if (++n > V_GlasProduktReplacement::kAnzahlSZR) e.Refuse(L"gasfuellung", L"more cavities than a unit has");
    V_LStringW key;
    double dicke = 0.0;
    e.Text(L"gasfuellung", key);
    e.Real(L"dicke", dicke);
    if (key.GetLength() > V_GlasProduktReplacement::kMaxKeyChars) {
      e.Refuse(L"gasfuellung", L"longer than a short name may be");
    }
    r.SetSZR(n, key, dicke);
  });
  V_LStringW abstandhalter, dichtung;
  in.Text(L"abstandhalter", abstandhalter);
  in.Text(L"sekundaerdichtung", dichtung);
  for (const wchar_t* key : {L"abstandhalter", L"sekundaerdichtung"}) {
    // Compared as a string view, since == between the two pointers would compare addresses. It
    // picks the text that belongs to the key, so the refusal names the right one.
    const V_LStringW& text = std::wstring_view(key) == L"abstandhalter" ? abstandhalter : dichtung;
    if (text.GetLength() > V_GlasProduktReplacement::kMaxKeyChars) in.Refuse(key, L"longer than a short name may be");
  }
  r.SetAbstandhalterKey(abstandhalter);
  r.SetSekundaerdichtungKey(dichtung);
  if (const V_ExchangeItemClass* sub = in.Sub(L"eigenschaften")) {
    In e(*sub, in.Path() + L"/eigenschaften");
    for (const ReplacementFlag& f : kReplacementFlags) {
      // An absent key must leave the property null. Without this test the default false would be
      // stored as a definite 0.
      if (!e.Has(f.key)) continue;
      bool on = false;
      e.Flag(f.key, on);
      (r.GetEigenschaften().*f.set)(X_Int32(on ? 1 : 0));
    }
    e.End();
  }
  if (const V_ExchangeItemClass* sub = in.Sub(L"technischewerte")) {
    In e(*sub, in.Path() + L"/technischewerte");
    for (const ReplacementWert& w : kReplacementWerte) {
      // As above, a value that isn't named remains null instead of becoming 0.0.
      if (!e.Has(w.key)) continue;
      double v = 0.0;
      e.Real(w.key, v);
      (r.GetTechnischeWerte().*w.set)(X_Double(v));
    }
    if (e.Has(L"widerstandsklasse")) {
      int klasse = 0;
      e.Int(L"widerstandsklasse", klasse);
      r.GetTechnischeWerte().SetDBWiderstandsKlasse(X_Int32(klasse));
    }
    // Refuses names that are in neither the table nor the line above, a misspelled value for
    // instance.
    e.End();
  }
  std::vector<std::uint8_t> weitere;
  in.Bytes(L"weitere", weitere);
  m.GetArchivInhalt().SetBytes(std::move(weitere));
}

void WriteGruppe(Out out, const V_GlasProduktgruppe& g) {
  // The root and its subgroups have the same form: id, text and a sequence of subgroups, which is
  // what lets the function call itself. A group without children gets an empty sequence and ends
  // the recursion.
  out.Kid(L"id", g.GetKid()).Text(L"text", g.GetTreeText());
  V_ExchangeItemSequence& childs = out.Seq(L"gruppen");
  for (const V_GlasProduktgruppe& child : g.GetChilds()) WriteGruppe(Out::Element(childs, L"gruppe"), child);
}

void ReadGruppe(In& in, V_GlasProduktgruppe& g, std::size_t depth, std::size_t& count) {
  // The depth is a copy for each branch, the count a reference shared by the whole tree. A root
  // with two children reaches depth 2 and count 3. Checking on entry stops a nested form before it
  // is read any deeper.
  if (depth > V_GlasProduktgruppenTree::kMaxDepth || ++count > V_GlasProduktgruppenTree::kMaxGroups) {
    throw Refusal{in.Path() + L": the tree is deeper or larger than an archive holds"};
  }
  V_ID kid;
  V_LStringW text;
  in.Kid(L"id", kid);
  in.Text(L"text", text);
  g.SetKid(kid);
  g.SetTreeText(text);
  // The child is created empty in the tree and then filled through the reference. That reference
  // is used for this one call only, so children added later don't matter to it.
  in.Each(L"gruppen", L"gruppe", [&](In& e) { ReadGruppe(e, g.AddChild(V_ID(), V_LStringW()), depth + 1, count); });
}

void WriteEinstellungen(Out out, const V_GlasLieferantenEinstellungen& l) {
  V_ExchangeItemSequence& zuschlaege = out.Seq(L"modellzuschlaege");
  for (int i = 0; i < l.GetModellZuschlagListe().GetCount(); ++i) {
    const V_GlasModellZuschlag& z = *l.GetModellZuschlagListe().GetElementByIdx(i);
    Out::Element(zuschlaege, L"modellzuschlag")
        .Int(L"form", z.GetForm())
        .Real(L"glas", z.GetGlasZuschlagSatz())
        .Real(L"sprossen", z.GetSprossenZuschlagSatz())
        .Real(L"sandwich", z.GetSandwichZuschlagSatz());
  }
  out.Bytes(L"weitere", l.GetArchivInhalt().GetBytes());
  // The tree is optional, and its presence is kept: without one there is no key, and an empty tree
  // still writes its root.
  if (const V_GlasProduktgruppenTree* tree = l.GetProduktgruppenTree()) {
    WriteGruppe(out.Sub(L"produktgruppen"), tree->GetRoot());
  }
  // Ends the function for settings without these surcharges, so their keys don't appear at all.
  // Keys that belong in every form have to be written before this line.
  if (!l.HasAuswertungsZuschlaege()) return;
  out.Int(L"flaechenzuschlagstufe", l.GetFlaechenZuschlagStufe())
      .Int(L"verhaeltniszuschlagstufe", l.GetVerhaeltnisZuschlagStufe());
  V_ExchangeItemSequence& flaechen = out.Seq(L"flaechenzuschlaege");
  for (int i = 0; i < l.GetFlaechenZuschlagListe().GetCount(); ++i) {
    const V_GlasFlaechenVerhaeltnisZuschlag& z = *l.GetFlaechenZuschlagListe().GetElementByIdx(i);
    Out::Element(flaechen, L"flaechenzuschlag").Real(L"flaeche", z.Flaeche).Real(L"prozentsatz", z.Prozentsatz);
  }
  V_ExchangeItemSequence& verhaeltnisse = out.Seq(L"verhaeltniszuschlaege");
  for (int i = 0; i < l.GetVerhaeltnisZuschlagListe().GetCount(); ++i) {
    const V_GlasFlaechenVerhaeltnisZuschlag& z = *l.GetVerhaeltnisZuschlagListe().GetElementByIdx(i);
    Out::Element(verhaeltnisse, L"verhaeltniszuschlag")
        .Int(L"zaehler", z.Zaehler)
        .Int(L"nenner", z.Nenner)
        .Real(L"prozentsatz", z.Prozentsatz);
  }
  V_ExchangeItemSequence& sprossen = out.Seq(L"sprossenflaechenzuschlaege");
  for (int i = 0; i < l.GetSprFlaechenZuschlagListe().GetCount(); ++i) {
    const V_GlasSprFlaechenZuschlag& z = *l.GetSprFlaechenZuschlagListe().GetElementByIdx(i);
    Out::Element(sprossen, L"sprossenflaechenzuschlag").Int(L"anzahl", z.Anzahl).Amount(L"zuschlag", z.GetZuschlag());
  }
}

void ReadEinstellungen(In& in, V_GlasLieferantenEinstellungen& l) {
  in.Each(L"modellzuschlaege", L"modellzuschlag", [&](In& e) {
    CheckRoom(e, l.GetModellZuschlagListe().GetCount(), V_GlasModellZuschlagListe::kMaxCount);
    int form = 0;
    double satz[3] = {};
    e.Int(L"form", form);
    e.Real(L"glas", satz[0]);
    e.Real(L"sprossen", satz[1]);
    e.Real(L"sandwich", satz[2]);
    // The order of the rates is that of the constructor: glass, bars, sandwich.
    l.GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(form, satz[0], satz[1], satz[2]));
  });
  std::vector<std::uint8_t> weitere;
  in.Bytes(L"weitere", weitere);
  l.GetArchivInhalt().SetBytes(std::move(weitere));
  if (const V_ExchangeItemClass* root = in.Sub(L"produktgruppen")) {
    // Built on the side and handed over when it is complete; without the key the settings keep
    // having no tree.
    V_GlasProduktgruppenTree tree;
    In r(*root, in.Path() + L"/produktgruppen");
    std::size_t count = 0;
    // The root counts as the first level and the first group.
    ReadGruppe(r, tree.GetRoot(), 1, count);
    r.End();
    l.SetProduktgruppenTree(std::move(tree));
  }
  int stufe = 0;
  in.Int(L"flaechenzuschlagstufe", stufe);
  l.SetFlaechenZuschlagStufe(stufe);
  // Reset because Int leaves its target alone: if the next key is absent, the level just read for
  // the areas would be taken for the ratios too.
  stufe = 0;
  in.Int(L"verhaeltniszuschlagstufe", stufe);
  l.SetVerhaeltnisZuschlagStufe(stufe);
  // Area and ratio steps share a list class, and the flag decides which keys are read. The other
  // kind's keys are not asked for, so a "flaeche" in a ratio step is refused.
  auto stufen = [&](const wchar_t* key, const wchar_t* element, V_GlasFlaechenVerhaeltnisZuschlagListe& liste,
                    bool verhaeltnis) {
    in.Each(key, element, [&](In& e) {
      CheckRoom(e, liste.GetCount(), V_GlasFlaechenVerhaeltnisZuschlagListe::kMaxCount);
      auto z = std::make_unique<V_GlasFlaechenVerhaeltnisZuschlag>();
      if (verhaeltnis) {
        e.Int(L"zaehler", z->Zaehler);
        e.Int(L"nenner", z->Nenner);
      } else {
        e.Real(L"flaeche", z->Flaeche);
      }
      e.Real(L"prozentsatz", z->Prozentsatz);
      liste.AddTail(std::move(z));
    });
  };
  stufen(L"flaechenzuschlaege", L"flaechenzuschlag", l.GetFlaechenZuschlagListe(), false);
  stufen(L"verhaeltniszuschlaege", L"verhaeltniszuschlag", l.GetVerhaeltnisZuschlagListe(), true);
  in.Each(L"sprossenflaechenzuschlaege", L"sprossenflaechenzuschlag", [&](In& e) {
    CheckRoom(e, l.GetSprFlaechenZuschlagListe().GetCount(), V_GlasSprFlaechenZuschlagListe::kMaxCount);
    auto z = std::make_unique<V_GlasSprFlaechenZuschlag>();
    // Read into a local amount because the entry takes it through a setter.
    V_Currency zuschlag;
    e.Int(L"anzahl", z->Anzahl);
    e.Amount(L"zuschlag", zuschlag);
    z->SetZuschlag(zuschlag);
    l.GetSprFlaechenZuschlagListe().AddTail(std::move(z));
  });
}

// --- Component bases --------------------------------------------------------------------------------

// A glazing-bar base: its print texts, the system bar's width and the further data.
void WriteSprossenBasis(Out out, const V_GlasSprossenBasis& b) {
  WriteTexte(out, L"drucktexte", b.GetTexte());
  // The one value that sets this base apart from those written with WriteNurTexte; the reader must
  // ask for it, or End would refuse the form.
  out.Real(L"breite", b.GetBreite());
  WriteWeitere(out, b);
}
void ReadSprossenBasis(In& in, V_GlasSprossenBasis& b) {
  ReadTexte(in, L"drucktexte", b.GetTexte());
  // Without the key the width becomes 0.
  double breite = 0.0;
  in.Real(L"breite", breite);
  b.SetBreite(breite);
  ReadWeitere(in, b);
}

// A bar position: its print texts, the clearance, the cavity codes for two and three cavities and the
// further data.
void WriteSprossenParamBasis(Out out, const V_GlasSprossenParamBasis& b) {
  WriteTexte(out, L"drucktexte", b.GetTexte());
  out.Real(L"freimass", b.GetFreimass()).Int(L"szrcode2", b.GetSZRCode2()).Int(L"szrcode3", b.GetSZRCode3());
  WriteWeitere(out, b);
}
void ReadSprossenParamBasis(In& in, V_GlasSprossenParamBasis& b) {
  ReadTexte(in, L"drucktexte", b.GetTexte());
  // The three values have defaults of 0 and are set in any case, so the result depends on the form
  // alone.
  double freimass = 0.0;
  int code2 = 0;
  int code3 = 0;
  in.Real(L"freimass", freimass);
  in.Int(L"szrcode2", code2);
  in.Int(L"szrcode3", code3);
  b.SetFreimass(freimass);
  b.SetSZRCode2(code2);
  b.SetSZRCode3(code3);
  ReadWeitere(in, b);
}

// --- Rules and print-text layouts ------------------------------------------------------------------

// Rules and layouts carry their lists, conditions and texts in the readable form the data object
// itself writes and reads ("inhalt"); a form it refuses is refused with its own reason.
template <class T>
void WriteInhalt(Out out, const T& object) {
  // The object writes into the new item itself; this function knows nothing of the keys below
  // "inhalt".
  object.InhaltToExchangeItem(&out.SubItem(L"inhalt"));
}

template <class T>
void ReadInhalt(In& in, T& object) {
  const V_ExchangeItemClass* inhalt = in.Sub(L"inhalt");
  // A form without "inhalt" is accepted and leaves the object as newly made.
  if (inhalt == nullptr) return;
  V_Error reasons;
  bool read = false;
  {
    // While the cookie lives, the errors the object reports are collected in reasons. The block
    // ends it before reasons is read and before the refusal is thrown.
    V_ErrorHandlerCookie cookie(&reasons);
    read = object.InhaltFromExchangeItem(inhalt);
  }
  // Only the first reason goes into the message, after the path; a plain word stands in when the
  // object gave none.
  if (!read) in.Refuse(L"inhalt", reasons.IsEmpty() ? V_LStringW(L"refused") : reasons.GetEntry(0).Display());
}

// --- The table of classes ---------------------------------------------------------------------------

// One class: how to make its data object, and its typed form both ways.
struct Entry {
  const wchar_t* className;
  // Compared with the first four bytes of an archive. Several entries may have the same tag, so it
  // doesn't identify a class by itself.
  std::uint32_t tag;
  // The readable spelling of the tag, used for the list that Classes gives; decoding doesn't look
  // at it.
  const char* tagText;
  // The returned item belongs to the caller, and ToTypedForm deletes it after copying its content.
  std::function<V_ExchangeItemClass*(const V_ArchiveRef&)> decode;  // null when the archive is refused
  // Leaves the final End to FromTypedForm, which holds the reader and has read "klasse" from it
  // before.
  std::function<V_ArchiveRef(In&)> encode;
};

// Decoding and encoding through a data object of class T (of kind Made for the shared family forms).
template <class T, class Made = T>
Entry EntryOf(const wchar_t* className, std::uint32_t tag, const char* tagText, void (*write)(Out, const T&),
              void (*read)(In&, T&)) {
  // The lambdas keep just the function pointer. Each call makes a fresh object of kind Made, so
  // nothing carries over from one archive to the next, while the Write and Read functions see it
  // as a T.
  return Entry{className, tag, tagText,
               [write](const V_ArchiveRef& archive) -> V_ExchangeItemClass* {
                 Made object;
                 // The refusal's reason doesn't come back here; the object reports it to the error
                 // handler that ToTypedForm has set up.
                 if (!object.SetDataFromArchive(archive)) return nullptr;
                 auto* item = new V_ExchangeItemClass(kItemName);
                 write(Out(*item), object);
                 return item;
               },
               [read](In& in) {
                 Made object;
                 read(in, object);
                 // Any Refusal from the read function passes through before this line, so an
                 // archive is built only from a form whose known keys were all accepted.
                 return V_GlasArchive::ToArchive(object);
               }};
}

const std::vector<Entry>& Table() {
  // Built once, on the first call, and then shared. The order of the entries matters where tags
  // coincide, as the first that reads an archive wins.
  static const std::vector<Entry> table = [] {
    std::vector<Entry> t;
    // The second class is the one created, the first the one whose name, tag and form are used.
    t.push_back(EntryOf<V_GlasProdukt, V_GlasProduktVorlage>(L"V_GlasProdukt", V_GlasProdukt::kArchiveFormat.tag,
                                                             "GPRD", &WriteProdukt, &ReadProdukt));
    t.push_back(EntryOf<V_GlasGlas, V_GlasEinfachGlas>(L"V_GlasGlas", V_GlasGlas::kArchiveFormat.tag, "GGLS",
                                                       &WriteGlas, &ReadGlas));
    t.push_back(EntryOf<V_GlasAbstandshalter>(L"V_GlasAbstandshalter", V_GlasAbstandshalter::kArchiveFormat.tag, "GAHS",
                                              &WriteAbstandshalter, &ReadAbstandshalter));
    t.push_back(EntryOf<V_GlasSekundaerDichtung>(L"V_GlasSekundaerDichtung",
                                                 V_GlasSekundaerDichtung::kArchiveFormat.tag, "GSDS",
                                                 &WriteSekundaerDichtung, &ReadSekundaerDichtung));
    t.push_back(EntryOf<V_GlasBeschichtung>(L"V_GlasBeschichtung", V_GlasBeschichtung::kArchiveFormat.tag, "GBES",
                                            &WriteBeschichtung, &ReadBeschichtung));
    t.push_back(EntryOf<V_GlasGasFuellung>(L"V_GlasGasFuellung", V_GlasGasFuellung::kArchiveFormat.tag, "GGFS",
                                           &WriteNurTexte<V_GlasGasFuellung>, &ReadNurTexte<V_GlasGasFuellung>));
    t.push_back(EntryOf<V_GlasInSprosse>(L"V_GlasInSprosse", V_GlasInSprosse::kArchiveFormat.tag, "GSPS",
                                         &WriteInSprosse, &ReadInSprosse));
    t.push_back(EntryOf<V_GlasGlasStufenVerbund>(L"V_GlasGlasStufenVerbund",
                                                 V_GlasGlasStufenVerbund::kArchiveFormat.tag, "GSFS",
                                                 &WriteStufenVerbund, &ReadStufenVerbund));
    t.push_back(EntryOf<V_GlasVerbundstoff>(L"V_GlasVerbundstoff", V_GlasVerbundstoff::kArchiveFormat.tag, "GVSS",
                                            &WriteNurTexte<V_GlasVerbundstoff>, &ReadNurTexte<V_GlasVerbundstoff>));
    t.push_back(EntryOf<V_GlasKantenbearbeitungen>(
        L"V_GlasKantenbearbeitungen", V_GlasKantenbearbeitungen::kArchiveFormat.tag, "GKAS",
        &WriteNurTexte<V_GlasKantenbearbeitungen>, &ReadNurTexte<V_GlasKantenbearbeitungen>));
    t.push_back(EntryOf<V_GlasRandeinfaerbungen>(L"V_GlasRandeinfaerbungen",
                                                 V_GlasRandeinfaerbungen::kArchiveFormat.tag, "GRES",
                                                 &WriteRandeinfaerbungen, &ReadRandeinfaerbungen));
    t.push_back(EntryOf<V_GlasLieferantenEinstellungen>(L"V_GlasLieferantenEinstellungen",
                                                        V_GlasLieferantenEinstellungen::kArchiveFormat.tag, "GLES",
                                                        &WriteEinstellungen, &ReadEinstellungen));
    t.push_back(EntryOf<V_GlasProduktRegel>(L"V_GlasProduktRegel", V_GlasProduktRegel::kArchiveFormat.tag, "GPRR",
                                            &WriteInhalt<V_GlasProduktRegel>, &ReadInhalt<V_GlasProduktRegel>));
    t.push_back(EntryOf<V_GlasDruckTextaufbau>(L"V_GlasDruckTextaufbau", V_GlasDruckTextaufbau::kArchiveFormat.tag,
                                               "GDTA", &WriteInhalt<V_GlasDruckTextaufbau>,
                                               &ReadInhalt<V_GlasDruckTextaufbau>));
    t.push_back(EntryOf<V_GlasUserZeitTabelle>(L"V_GlasUserZeitTabelle", V_GlasUserZeitTabelle::kArchiveFormat.tag,
                                               "GUZT", &WriteZeitTabelle, &ReadZeitTabelle));
    // The base price determination's two lists, each its own archive (its own column).
    auto liste = [](const wchar_t* className, std::uint32_t tag, const char* tagText, bool preise) {
      // These two don't fit EntryOf, because one object holds both lists and each list is an
      // archive of its own. The flag chooses the list, so the lambdas copy it.
      return Entry{className, tag, tagText,
                   [preise](const V_ArchiveRef& archive) -> V_ExchangeItemClass* {
                     V_GlasGrundPreisErmittlung g;
                     // Only the list in question is passed; the other places get null archives.
                     if (!(preise ? g.SetDataFromArchive(V_ArchiveRef(), archive, V_ArchiveRef())
                                  : g.SetDataFromArchive(V_ArchiveRef(), V_ArchiveRef(), archive))) {
                       return nullptr;
                     }
                     auto* item = new V_ExchangeItemClass(kItemName);
                     if (preise) {
                       WritePreisermittlungen(Out(*item), g);
                     } else {
                       WriteGroessenZuschlaege(Out(*item), g);
                     }
                     return item;
                   },
                   [preise](In& in) {
                     V_GlasGrundPreisErmittlung g;
                     // The Store functions append to an archive given to them, so an empty one is
                     // made first and the reference keeps it alive.
                     V_ArchiveRef archive(new V_Archive());
                     if (preise) {
                       ReadPreisermittlungen(in, g);
                       g.StorePreisermittlungListe(*archive);
                     } else {
                       ReadGroessenZuschlaege(in, g);
                       g.StoreGroessenZuschlagListe(*archive);
                     }
                     return archive;
                   }};
    };
    // The flag must match name and tag: true for the price determinations, false for the size
    // surcharges below.
    t.push_back(liste(L"V_GlasPreisermittlungListe", V_GlasGrundPreisErmittlung::kPreisermittlungenFormat.tag, "GPEL",
                      true));
    t.push_back(liste(L"V_GlasGroessenZuschlagListe", V_GlasGrundPreisErmittlung::kGroessenZuschlaegeFormat.tag,
                      "GGZL", false));
    t.push_back(EntryOf<V_GlasMapping_Standardglas>(L"V_GlasMapping_Standardglas",
                                                    V_GlasMapping_Standardglas::kArchiveFormat.tag, "GMST",
                                                    &WriteStandardglas, &ReadStandardglas));
    // The component bases share one tag: the kinds without values of their own write version 1 (made
    // here as a gas-type base, which reads no other version), the glazing-bar base and the bar position
    // version 2 with their values. An archive is shown as the first of these that reads it.
    const std::uint32_t basis = V_GlasKomponentenBasis::kArchiveFormat.tag;
    // Has to stay before the two bar entries that follow. In the other direction the order is of
    // no importance, since the class name picks the entry.
    t.push_back(EntryOf<V_GlasGasartBasis>(L"V_GlasKomponentenBasis", basis, "GKBS",
                                           &WriteNurTexte<V_GlasGasartBasis>, &ReadNurTexte<V_GlasGasartBasis>));
    t.push_back(EntryOf<V_GlasSprossenBasis>(L"V_GlasSprossenBasis", basis, "GKBS", &WriteSprossenBasis,
                                             &ReadSprossenBasis));
    t.push_back(EntryOf<V_GlasSprossenParamBasis>(L"V_GlasSprossenParamBasis", basis, "GKBS",
                                                  &WriteSprossenParamBasis, &ReadSprossenParamBasis));
    return t;
  }();
  return table;
}

std::uint32_t TagOf(const V_ArchiveRef& archive) {
  // No archive, or one too short to hold a tag, gives 0.
  if (archive.IsNull() || archive->Bytes().size() < 4) return 0;
  const auto& b = archive->Bytes();
  // The first byte is the lowest: 01 02 03 04 gives 0x04030201. Each byte is widened before the
  // shift, so a high last byte doesn't run into the sign of an int.
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

}  // namespace

std::vector<ClassForm> Classes() {
  std::vector<ClassForm> out;
  // The entries come in table order, and classes that share a tag are listed one by one.
  for (const Entry& e : Table()) out.push_back({e.className, e.tagText});
  return out;
}

V_ExchangeItemClass* ToTypedForm(const V_ArchiveRef& archive, V_Error& error) {
  // Gives a new item that the caller has to delete, or null with the reason in error.
  const std::uint32_t tag = TagOf(archive);
  // Where classes share a tag, each is tried in turn; a refusal by all of them reports the last one's
  // reason (the data object's report of a refused archive), naming every class tried.
  V_LStringW tried;
  V_Error refused;
  for (const Entry& e : Table()) {
    if (e.tag != tag) continue;
    tried += (tried.IsEmpty() ? L"" : L", ") + V_LStringW(e.className);
    // Cleared for each attempt, so at the end it holds the report of the last class tried and not
    // a mixture.
    refused.RemoveAll();
    V_ExchangeItemClass* body = nullptr;
    {
      // Catches what the data object reports. A failed attempt is no error as long as a later
      // class reads the archive, so nothing goes to the caller's error yet.
      V_ErrorHandlerCookie cookie(&refused);
      body = e.decode(archive);
    }
    if (body == nullptr) continue;
    // A new item puts the version and "klasse" before the content, in the order a reader of the
    // form expects to see first.
    auto* item = new V_ExchangeItemClass(kItemName);
    item->AddVersionEntry(kTypedFormVersion);
    item->AddValue(L"klasse", X_String(e.className));
    // Cloned because the decoded item keeps its children and deletes them with itself in the next
    // line.
    for (int i = 0; i < body->GetCount(); ++i) item->AddItem(body->GetAt(i)->Clone());
    delete body;
    return item;
  }
  if (tried.IsEmpty()) {
    error.AddTailError(L"the blob is no archive of a class with a readable form (its tag is not one of theirs)");
  } else {
    // The separator appears in the text only when at least two classes were tried; with one, the
    // detail alone says enough.
    if (tried.Find(L", ") != -1) error.AddTailError(L"the archive reads as none of " + tried);
    error.AddTailDetailError(refused);
  }
  return nullptr;
}

V_ArchiveRef FromTypedForm(const V_ExchangeItemClass& item, V_Error& error) {
  try {
    // Name and version are checked before any key, so a form of another version gets that message
    // and not one about an unknown key.
    if (item.GetName() != kItemName)
      throw Refusal{L"expected the item \"weiteredaten\", not \"" + item.GetName() + L"\""};
    if (item.GetVersion() != kTypedFormVersion) {
      throw Refusal{L"/weiteredaten: version " + MakeString(item.GetVersion()) + L" is not " +
                    MakeString(kTypedFormVersion)};
    }
    In in(item, L"/weiteredaten");
    V_LStringW klasse;
    // Read through the reader, so the key is noted and End doesn't take it for a foreign one.
    in.Text(L"klasse", klasse);
    for (const Entry& e : Table()) {
      if (klasse != e.className) continue;
      V_ArchiveRef archive = e.encode(in);
      // Comes after the encoding, when the keys of the class have been asked for. An archive made
      // from a form with surplus keys is thrown away here.
      in.End();
      return archive;
    }
    // Reached when no entry has the name, also when "klasse" is missing.
    throw Refusal{L"/weiteredaten/klasse: \"" + klasse + L"\" is no class with a readable form"};
  } catch (const Refusal& refusal) {
    // Ends the exception's way: callers get a null archive and the text, with the path to the
    // offending place.
    error.AddTailError(refusal.text);
    return V_ArchiveRef();
  }
}

bool TypedTextToBlobText(std::string_view typedJson, std::string& blobJson, V_Error& error) {
  // Parsing errors go straight into the caller's error. The unique pointer frees the parsed item
  // on each way out.
  std::unique_ptr<V_ExchangeItemClass> item(V_ExchangeText::ParseItemClass(typedJson, error));
  if (!item) return false;
  const V_ArchiveRef archive = FromTypedForm(*item, error);
  if (archive.IsNull()) return false;
  const V_ExchangeValue value(L"archiv", X_Blob(archive));
  // The result is assigned at the very end, so a failed call leaves the caller's text untouched.
  blobJson = V_ExchangeText::WriteContent(value);
  return true;
}

bool BlobTextToTypedText(std::string_view blobJson, std::string& typedJson, V_Error& error) {
  // The blob stands alone in the text without a key, so the parser is given the name "archiv" for
  // it.
  std::unique_ptr<V_ExchangeItem> value(V_ExchangeText::ParseMember(L"archiv", blobJson, error));
  if (!value) return false;
  const V_ExchangeValue* blob = value->GetExchangeValue();
  // Other values parse well too, a number or null for instance; they have to be turned away before
  // the blob is taken out.
  if (blob == nullptr || blob->IsNull() || blob->GetDataType() != AT_Blob) {
    error.AddTailError(L"expected {\"$blob\": \"...\"}");
    return false;
  }
  std::unique_ptr<V_ExchangeItemClass> item(ToTypedForm(blob->GetBlobValue(), error));
  if (!item) return false;
  typedJson = V_ExchangeText::Write(*item, true);
  return true;
}

namespace {

// A copy of item with every readable archive form below it turned into its blob.
V_ExchangeItem* WithBlobs(const V_ExchangeItem& item, const V_LStringW& path) {
  // Grows with the depth and is used for messages only.
  const V_LStringW at = path + L"/" + item.GetName();
  if (const V_ExchangeItemClass* itemClass = item.GetExchangeItemClass()) {
    // Recognised by shape: an item whose one and only child is an item "weiteredaten". With a
    // second child beside it, the item is copied like any other.
    const V_ExchangeItem* only = itemClass->GetCount() == 1 ? itemClass->GetAt(0) : nullptr;
    if (only != nullptr && only->GetExchangeItemClass() != nullptr && only->GetName() == kItemName) {
      V_Error reasons;
      const V_ArchiveRef archive = FromTypedForm(*only->GetExchangeItemClass(), reasons);
      if (archive.IsNull()) {
        // Only the first reason is carried on, prefixed with the place in the request, as the
        // reason itself knows just the path inside the form.
        throw Refusal{at + L": " + (reasons.IsEmpty() ? V_LStringW(L"refused") : reasons.GetEntry(0).Display())};
      }
      // The blob takes the name of the enclosing item, which disappears with the form: "archiv"
      // around "weiteredaten" becomes a blob value "archiv".
      return new V_ExchangeValue(item.GetName(), X_Blob(archive));
    }
    // Held until whole: a refusal further down throws through it.
    auto copy = std::make_unique<V_ExchangeItemClass>(item.GetName());
    // The version isn't among the children the loop copies, so it has to be carried over
    // separately.
    if (itemClass->HasVersionEntry()) copy->AddVersionEntry(itemClass->GetVersionEntry());
    for (int i = 0; i < itemClass->GetCount(); ++i) copy->AddItem(WithBlobs(*itemClass->GetAt(i), at));
    return copy.release();
  }
  if (const V_ExchangeItemSequence* sequence = item.GetExchangeItemSequence()) {
    // Held by a unique pointer for the same reason as the item above: a refusal in an element must
    // not leave the copy behind.
    auto copy = std::make_unique<V_ExchangeItemSequence>(item.GetName());
    for (int i = 0; i < sequence->GetCount(); ++i) {
      copy->AddItem(WithBlobs(*sequence->GetAt(i), at + L"[" + MakeString(i) + L"]"));
    }
    return copy.release();
  }
  // A plain value can contain no form and is copied as it is.
  return item.Clone();
}

// A JSON string of text (UTF-8).
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Quotation mark and backslash would end or distort the string and get a backslash in front.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static const char* const kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      out += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      // Bytes from 0x80 on go through unchanged, so UTF-8 sequences stay whole.
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

bool ScriptWithBlobs(std::string_view script, std::string& out, V_Error& error) {
  // Views into the script, not copies; the script has to stay in place until the function ends.
  std::vector<std::string_view> calls;
  if (!V_ExchangeText::SplitArray(script, calls, error)) return false;
  std::string text = "[\n";
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // The difference of the two pointers is the call's offset in the script, which only makes
    // sense because the view points into that same text. It becomes the position named in a
    // refusal.
    const std::string where =
        V_ExchangeText::PositionOf(script, static_cast<std::size_t>(calls[i].data() - script.data()));
    std::vector<V_ExchangeText::Member> members;
    if (!V_ExchangeText::SplitObject(calls[i], members, error, script)) return false;
    text += "  {";
    for (std::size_t m = 0; m < members.size(); ++m) {
      text += (m == 0 ? "" : ", ") + JsonString(members[m].name) + ": ";
      // Members other than "request" are copied letter for letter, so their formatting survives;
      // only requests are parsed and written anew.
      if (members[m].name != "request") {
        text += members[m].value;
        continue;
      }
      std::unique_ptr<V_ExchangeItem> request(V_ExchangeText::ParseMember(L"request", members[m].value, error, script));
      if (!request) return false;
      try {
        // The path starts with the call's number counted from 1, so the first call reads "call 1"
        // in a message.
        const std::unique_ptr<V_ExchangeItem> converted(
            WithBlobs(*request, L"call " + MakeString(static_cast<int>(i) + 1)));
        text += V_ExchangeText::WriteContent(*converted);
      } catch (const Refusal& refusal) {
        error.AddTailError(V_LStringW::FromUtf8(where) + L" (" + refusal.text + L")");
        return false;
      }
    }
    // A comma after each call except the last, as JSON permits none before the closing bracket.
    text += i + 1 < calls.size() ? "},\n" : "}\n";
  }
  // The text is built on the side and handed over when the last call has gone through; after a
  // failure out is as it was.
  out = text + "]\n";
  return true;
}

}  // namespace orvan_further
