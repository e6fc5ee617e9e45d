#include "FurtherData.h"

#include <algorithm>
#include <cstdint>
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
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "panecore/VGlasVerbundstoff.h"

namespace orvan_further {
namespace {

constexpr const wchar_t* kItemName = L"weiteredaten";

// A refused typed form: the text names the path of the offending key.
struct Refusal {
  V_LStringW text;
};

// --- Reading a typed form ---------------------------------------------------------------------------

// The keys of one item class, read by name; every key must be read once (End refuses the rest).
class In {
 public:
  In(const V_ExchangeItemClass& item, V_LStringW path) : m_item(item), m_path(std::move(path)) {}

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
  void Bytes(const wchar_t* key, std::vector<std::uint8_t>& out) {
    const V_ExchangeValue* v = Value(key, AT_Blob);
    if (v == nullptr) return;
    const V_ArchiveRef blob = v->GetBlobValue();
    out = blob.IsNull() ? std::vector<std::uint8_t>() : blob->Bytes();
  }
  // Setter forms: the value under key (or the type's default) handed to a data object's setter.
  template <class T>
  void Text(const wchar_t* key, T& object, void (T::*set)(const V_LStringW&)) {
    V_LStringW v;
    Text(key, v);
    (object.*set)(v);
  }
  template <class T>
  void Kid(const wchar_t* key, T& object, void (T::*set)(const V_ID&)) {
    V_ID v;
    Kid(key, v);
    (object.*set)(v);
  }

  // The item class under key, or null when absent.
  const V_ExchangeItemClass* Sub(const wchar_t* key) {
    const V_ExchangeItem* child = Child(key);
    if (child == nullptr) return nullptr;
    if (child->GetExchangeItemClass() == nullptr) Refuse(key, L"expected an item");
    return child->GetExchangeItemClass();
  }
  // Each item class named element of the sequence under key, in order.
  void Each(const wchar_t* key, const wchar_t* element, const std::function<void(In&)>& read) {
    const V_ExchangeItem* child = Child(key);
    if (child == nullptr) return;
    const V_ExchangeItemSequence* sequence = child->GetExchangeItemSequence();
    if (sequence == nullptr) Refuse(key, L"expected a sequence");
    for (int i = 0; i < sequence->GetCount(); ++i) {
      const V_ExchangeItem* e = sequence->GetAt(i);
      const V_LStringW at = m_path + L"/" + key + L"[" + MakeString(i) + L"]";
      if (e->GetExchangeItemClass() == nullptr || e->GetName() != element) {
        throw Refusal{at + L": expected an item \"" + element + L"\""};
      }
      In in(*e->GetExchangeItemClass(), at + L"/" + element);
      read(in);
      in.End();
    }
  }
  // Each Kid (Int32) value named element of the sequence under key, in order.
  void EachKid(const wchar_t* key, const wchar_t* element, const std::function<void(const V_ID&)>& take) {
    EachValue(key, element, AT_Kid, L"a Kid", [&](const V_ExchangeValue& v) { take(v.GetKidValue()); });
  }
  void EachInt(const wchar_t* key, const wchar_t* element, const std::function<void(int)>& take) {
    EachValue(key, element, AT_Int32, L"an Int32", [&](const V_ExchangeValue& v) { take(v.GetInt32Value()); });
  }

  // Refuses a key that was not read, or one named twice.
  void End() const {
    for (int i = 0; i < m_item.GetCount(); ++i) {
      const V_LStringW& name = m_item.GetAt(i)->GetName();
      const auto count = std::count(m_read.begin(), m_read.end(), std::wstring(name.c_str()));
      if (count == 0) throw Refusal{m_path + L"/" + name + L": not a key of this item"};
      for (int j = 0; j < i; ++j) {
        if (m_item.GetAt(j)->GetName() == name) throw Refusal{m_path + L"/" + name + L": named twice"};
      }
    }
  }

  [[noreturn]] void Refuse(const wchar_t* key, const V_LStringW& what) const {
    throw Refusal{m_path + L"/" + key + L": " + what};
  }
  const V_LStringW& Path() const { return m_path; }
  bool Has(const wchar_t* key) const { return m_item.GetItem(key) != nullptr; }

 private:
  // Each value of the type, named element, of the sequence under key, in order.
  void EachValue(const wchar_t* key, const wchar_t* element, AT_DataType type, const wchar_t* typeName,
                 const std::function<void(const V_ExchangeValue&)>& take) {
    const V_ExchangeItem* child = Child(key);
    if (child == nullptr) return;
    const V_ExchangeItemSequence* sequence = child->GetExchangeItemSequence();
    if (sequence == nullptr) Refuse(key, L"expected a sequence");
    for (int i = 0; i < sequence->GetCount(); ++i) {
      const V_ExchangeValue* v = sequence->GetAt(i)->GetExchangeValue();
      if (v == nullptr || sequence->GetAt(i)->GetName() != element || v->IsNull() || v->GetDataType() != type) {
        throw Refusal{m_path + L"/" + key + L"[" + MakeString(i) + L"]: expected " + typeName + L" \"" + element +
                      L"\""};
      }
      take(*v);
    }
  }
  const V_ExchangeItem* Child(const wchar_t* key) {
    m_read.emplace_back(key);
    return m_item.GetItem(key);
  }
  // The value under key; null when absent or null.
  const V_ExchangeValue* Value(const wchar_t* key, AT_DataType type) {
    const V_ExchangeItem* child = Child(key);
    if (child == nullptr) return nullptr;
    const V_ExchangeValue* v = child->GetExchangeValue();
    if (v == nullptr) Refuse(key, V_LStringW(L"expected a ") + AT_DataTypeName(type) + L" value");
    if (v->IsNull()) return nullptr;
    if (v->GetDataType() != type) Refuse(key, V_LStringW(L"expected a ") + AT_DataTypeName(type));
    return v;
  }

  const V_ExchangeItemClass& m_item;
  V_LStringW m_path;
  std::vector<std::wstring> m_read;
};

// --- Writing a typed form ---------------------------------------------------------------------------

class Out {
 public:
  explicit Out(V_ExchangeItemClass& item) : m_item(item) {}
  Out& Text(const wchar_t* key, const V_LStringW& v) { return Add(key, X_String(v)); }
  Out& Real(const wchar_t* key, double v) { return Add(key, X_Double(v)); }
  Out& Int(const wchar_t* key, int v) { return Add(key, X_Int32(v)); }
  Out& Flag(const wchar_t* key, bool v) { return Add(key, X_Bool(v)); }
  Out& Kid(const wchar_t* key, const V_ID& v) { return Add(key, v.IsValid() ? X_Id(v) : X_Id()); }
  Out& Bytes(const wchar_t* key, const std::vector<std::uint8_t>& v) {
    return Add(key, X_Blob(V_ArchiveRef(new V_Archive(v))));
  }
  Out Sub(const wchar_t* key) { return Out(SubItem(key)); }
  // A new item class under key, for a data object that writes its own readable form into it.
  V_ExchangeItemClass& SubItem(const wchar_t* key) {
    return *static_cast<V_ExchangeItemClass*>(m_item.AddItem(new V_ExchangeItemClass(key)));
  }
  V_ExchangeItemSequence& Seq(const wchar_t* key) {
    return *static_cast<V_ExchangeItemSequence*>(m_item.AddItem(new V_ExchangeItemSequence(key)));
  }
  static Out Element(V_ExchangeItemSequence& sequence, const wchar_t* name) {
    return Out(*static_cast<V_ExchangeItemClass*>(sequence.AddItem(new V_ExchangeItemClass(name))));
  }

 private:
  Out& Add(const wchar_t* key, const X_DataType& value) {
    m_item.AddValue(key, value);
    return *this;
  }
  V_ExchangeItemClass& m_item;
};

// --- Shared parts -----------------------------------------------------------------------------------

void WriteTexte(Out out, const wchar_t* key, const V_GlasTextMap& texte) {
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
    V_LStringW existing;
    if (texte.Lookup(sprache, existing)) throw Refusal{e.Path() + L": the language \"" + sprache + L"\" twice"};
    texte.SetAt(sprache, text);
  });
}

void WriteFarbe(Out out, const V_RGBA_Value& farbe) {
  out.Int(L"rot", farbe.R()).Int(L"gruen", farbe.G()).Int(L"blau", farbe.B()).Int(L"alpha", farbe.A());
}

V_RGBA_Value ReadFarbe(In& in, const wchar_t* key) {
  const V_ExchangeItemClass* sub = in.Sub(key);
  if (sub == nullptr) return V_RGBA_Value();
  In f(*sub, in.Path() + L"/" + key);
  int part[4] = {0, 0, 0, 255};
  const wchar_t* names[4] = {L"rot", L"gruen", L"blau", L"alpha"};
  for (int i = 0; i < 4; ++i) {
    f.Int(names[i], part[i]);
    if (part[i] < 0 || part[i] > 255) f.Refuse(names[i], L"expected 0 to 255");
  }
  f.End();
  return V_RGBA_Value(static_cast<std::uint8_t>(part[0]), static_cast<std::uint8_t>(part[1]),
                      static_cast<std::uint8_t>(part[2]), static_cast<std::uint8_t>(part[3]));
}

void WriteMassgrenzen(Out out, const V_GlasMassgrenzen& m) {
  out.Flag(L"aktiv", m.IsAktiv());
  double zahlen[V_GlasMassgrenzen::kZahlen];
  m.GetZahlen(zahlen);
  for (std::size_t i = 0; i < V_GlasMassgrenzen::kZahlen; ++i) {
    const auto& zahl = V_GlasMassgrenzen::kZahlenNamen[i];
    if (zahl.ganz) {
      out.Int(zahl.name, static_cast<int>(zahlen[i]));
    } else {
      out.Real(zahl.name, zahlen[i]);
    }
  }
}

void ReadMassgrenzen(In& in, V_GlasMassgrenzen& m) {
  const V_ExchangeItemClass* sub = in.Sub(L"massgrenzen");
  if (sub == nullptr) return;
  In g(*sub, in.Path() + L"/massgrenzen");
  bool aktiv = false;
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

// --- The classes ------------------------------------------------------------------------------------

void WriteProdukt(Out out, const V_GlasProdukt& p) {
  WriteTexte(out, L"drucktexte", p.GetDruckTexte());
  V_ExchangeItemSequence& regeln = out.Seq(L"produktregeln");
  for (const V_ID& kid : p.GetProduktRegeln().Kids()) regeln.AddValue(L"kid", X_Id(kid));
  out.Flag(L"folgeglas_inaktiv", p.IsFolgeGlasInaktiv()).Int(L"randaustausch_modus", p.GetRandAustauschModus());
  WriteMassgrenzen(out.Sub(L"massgrenzen"), p.GetMassgrenzen());
  out.Bytes(L"weitere", p.GetArchivDaten());
}

void ReadProdukt(In& in, V_GlasProdukt& p) {
  ReadTexte(in, L"drucktexte", p.GetDruckTexte());
  in.EachKid(L"produktregeln", L"kid", [&](const V_ID& kid) {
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
  std::vector<std::uint8_t> weitere;
  in.Bytes(L"weitere", weitere);
  p.SetArchivDaten(std::move(weitere));
}

void WriteGlas(Out out, const V_GlasGlas& g) {
  WriteTexte(out, L"drucktexte", g.GetDruckTexte());
  out.Flag(L"zwischenschichten", g.HasZwischenschichten()).Flag(L"transparent", g.IsTransparent());
  WriteFarbe(out.Sub(L"anzeigefarbe"), g.GetAnzeigeFarbe());
  out.Text(L"ralfarbe", g.GetRALFarbe());
  V_ExchangeItemSequence& dicken = out.Seq(L"dicken");
  for (int i = 0; i < g.GetDickeListe().GetCount(); ++i) {
    const V_GlasDicke& d = *g.GetDickeListe().GetElementByIdx(i);
    Out e = Out::Element(dicken, L"dicke");
    e.Real(L"dicke", d.GetDicke());
    WriteMassgrenzen(e.Sub(L"massgrenzen"), d.GetMassgrenzen());
    e.Text(L"bestellcode", d.GetBestellcode());
    if (const auto* verbund = dynamic_cast<const V_GlasDicke_Verbund*>(&d)) {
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
  }
}

// Refuses one element more than an archive of the list may hold.
void CheckRoom(const In& element, int count, std::uint32_t max) {
  if (count >= static_cast<int>(max)) {
    throw Refusal{element.Path() + L": more than " + MakeString(static_cast<long long>(max)) + L" elements"};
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
  g.SetAnzeigeFarbe(ReadFarbe(in, L"anzeigefarbe"));
  in.Text(L"ralfarbe", ral);
  g.SetRALFarbe(ral);
  in.Each(L"dicken", L"dicke", [&](In& e) {
    CheckRoom(e, g.GetDickeListe().GetCount(), V_GlasDickeListe::kMaxCount);
    // A "verbund" sequence, an empty one too, makes a laminated thickness.
    std::unique_ptr<V_GlasDicke> d =
        e.Has(L"verbund") ? std::make_unique<V_GlasDicke_Verbund>() : std::make_unique<V_GlasDicke>();
    double dicke = 0.0;
    V_LStringW code;
    e.Real(L"dicke", dicke);
    d->SetDicke(dicke);
    ReadMassgrenzen(e, d->GetMassgrenzen());
    e.Text(L"bestellcode", code);
    d->SetBestellcode(code);
    if (auto* verbund = dynamic_cast<V_GlasDicke_Verbund*>(d.get())) {
      V_GlasVerbundElementListe& liste = verbund->GetVerbundElementListe();
      e.Each(L"verbund", L"schicht", [&](In& s) {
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
    g.GetDickeListe().AddTail(std::move(d));
  });
}

// The further data every component archive holds.
template <class T>
void WriteWeitere(Out out, const T& k) {
  out.Bytes(L"weitere", k.GetWeitereDaten().bytes);
}
template <class T>
void ReadWeitere(In& in, T& k) {
  in.Bytes(L"weitere", k.GetWeitereDaten().bytes);
  if (k.GetWeitereDaten().bytes.size() > V_GlasWeitereDaten::kMaxBytes) in.Refuse(L"weitere", L"more than 8 MiB");
}

template <class T>
void WriteNurTexte(Out out, const T& k) {
  WriteTexte(out, L"drucktexte", k.GetTexte());
  WriteWeitere(out, k);
}
template <class T>
void ReadNurTexte(In& in, T& k) {
  ReadTexte(in, L"drucktexte", k.GetTexte());
  ReadWeitere(in, k);
}

// A coating: its print texts and the side code of each pane position, position 1 first.
void WriteBeschichtung(Out out, const V_GlasBeschichtung& b) {
  WriteTexte(out, L"drucktexte", b.GetDruckTexte());
  V_ExchangeItemSequence& seiten = out.Seq(L"seiten");
  for (int position = 1; position <= V_GlasBeschichtung::kAnzahlPositionen; ++position) {
    seiten.AddValue(L"seite", X_Int32(b.GetSeite(position)));
  }
}
void ReadBeschichtung(In& in, V_GlasBeschichtung& b) {
  ReadTexte(in, L"drucktexte", b.GetDruckTexte());
  int position = 0;
  in.EachInt(L"seiten", L"seite", [&](int code) {
    if (++position > V_GlasBeschichtung::kAnzahlPositionen) {
      in.Refuse(L"seiten", L"more than " + MakeString(V_GlasBeschichtung::kAnzahlPositionen) + L" positions");
    }
    b.SetSeite(position, code);
  });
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
    V_ExchangeItemSequence& preise = e.Seq(L"farbpreise");
    for (int j = 0; j < d.GetSZRFarbPreisListe().GetCount(); ++j) {
      const V_GlasSZRFarbPreis& p = *d.GetSZRFarbPreisListe().GetElementByIdx(j);
      Out::Element(preise, L"farbpreis").Kid(L"id_farbe", p.GetKid()).Text(L"bestellcode", p.GetBestellcode());
    }
    e.Bytes(L"preise", d.GetPreisDaten());
  }
  out.Flag(L"druckvar_erlaubt", a.IsDruckVarErlaubt());
  WriteWeitere(out, a);
}

void ReadAbstandshalter(In& in, V_GlasAbstandshalter& a) {
  ReadTexte(in, L"drucktexte", a.GetTexte());
  in.Each(L"farben", L"farbe", [&](In& e) {
    CheckRoom(e, a.GetSZRFarbeListe().GetCount(), V_GlasSZRFarbeListe::kMaxCount);
    auto* f = a.GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
    e.Kid(L"kid", *f, &V_GlasSZRFarbe::SetKid);
    e.Kid(L"id_farbbasis", *f, &V_GlasSZRFarbe::SetIDAbstHalterFarbBasis);
    e.Text(L"farbtext", *f, &V_GlasSZRFarbe::SetFarbText);
    e.Text(L"bezeichnung", *f, &V_GlasSZRFarbe::SetBezeichnung);
    e.Text(L"ralfarbe", *f, &V_GlasSZRFarbe::SetRALFarbe);
    f->SetFarbWert(ReadFarbe(e, L"farbwert").ToUInt32());
    ReadTexte(e, L"drucktexte", f->GetTexte());
    e.Kid(L"id_preisgruppe", *f, &V_GlasSZRFarbe::SetIDPreisgruppe);
  });
  in.Each(L"psiwerte", L"psiwert", [&](In& e) {
    CheckRoom(e, a.GetPSIWertListe().GetCount(), V_GlasPSIWertListe::kMaxCount);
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
    e.Each(L"farbpreise", L"farbpreis", [&](In& p) {
      CheckRoom(p, d->GetSZRFarbPreisListe().GetCount(), V_GlasSZRFarbPreisListe::kMaxCount);
      V_ID farbe;
      V_LStringW code;
      p.Kid(L"id_farbe", farbe);
      p.Text(L"bestellcode", code);
      d->GetSZRFarbPreisListe().AddTail(new V_GlasSZRFarbPreis(farbe, code));
    });
    std::vector<std::uint8_t> preise;
    e.Bytes(L"preise", preise);
    if (preise.size() > V_GlasSZRDicke::kMaxPreisBytes) e.Refuse(L"preise", L"more than 1 MiB");
    d->SetPreisDaten(std::move(preise));
  });
  bool druckVar = false;
  in.Flag(L"druckvar_erlaubt", druckVar);
  a.SetDruckVarErlaubt(druckVar);
  ReadWeitere(in, a);
}

void WriteSekundaerDichtung(Out out, const V_GlasSekundaerDichtung& s) {
  WriteTexte(out, L"drucktexte", s.GetTexte());
  V_ExchangeItemSequence& zuschlaege = out.Seq(L"zuschlaege");
  for (int i = 0; i < s.GetDichtungZuschlagListe().GetCount(); ++i) {
    const V_GlasDichtungZuschlag& z = *s.GetDichtungZuschlagListe().GetElementByIdx(i);
    Out::Element(zuschlaege, L"zuschlag")
        .Kid(L"kid", z.GetKid())
        .Kid(L"id_ausfbasis", z.GetIDDichtungZuschlagBasis())
        .Text(L"key", z.GetKeyDichtungsAusf())
        .Text(L"bezeichnung", z.GetBezDichtungsAusf())
        .Text(L"bestellcode", z.GetBestellcode())
        .Real(L"mass", z.GetMass())
        .Real(L"min_szr", z.GetMinSZR())
        .Real(L"max_szr", z.GetMaxSZR())
        .Bytes(L"daten", z.GetZuschlagDaten());
  }
  V_ExchangeItemSequence& gasarten = out.Seq(L"gasarten");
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
    double mass[3] = {};
    e.Real(L"mass", mass[0]);
    e.Real(L"min_szr", mass[1]);
    e.Real(L"max_szr", mass[2]);
    z->SetMass(mass[0]);
    z->SetMinSZR(mass[1]);
    z->SetMaxSZR(mass[2]);
    std::vector<std::uint8_t> daten;
    e.Bytes(L"daten", daten);
    if (daten.size() > V_GlasDichtungZuschlag::kMaxZuschlagBytes) e.Refuse(L"daten", L"more than 1 MiB");
    z->SetZuschlagDaten(std::move(daten));
  });
  in.EachKid(L"gasarten", L"kid", [&](const V_ID& kid) {
    if (s.GetGasarten().GetCount() >= static_cast<int>(V_GlasSekundaerDichtung::kMaxGasarten)) {
      in.Refuse(L"gasarten", L"more than 4096");
    }
    s.GetGasarten().Add(kid);
  });
  ReadWeitere(in, s);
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
    WriteFarbe(e.Sub(L"farbwert"), V_RGBA_Value::FromUInt32(f.GetFarbWert()));
    WriteFarbe(e.Sub(L"farbwert_innen"), V_RGBA_Value::FromUInt32(f.GetFarbWertInnen()));
    e.Flag(L"zweifarbig", f.IsZweifarbig()).Flag(L"standard", f.IsStandard()).Kid(L"id_preisgruppe", f.GetIDPreisgruppe());
    WriteTexte(e, L"drucktexte", f.GetTexte());
  }
  V_ExchangeItemSequence& dicken = out.Seq(L"dicken");
  for (int i = 0; i < b.GetInSprossenDickeListe().GetCount(); ++i) {
    const V_GlasInSprossenDicke& d = *b.GetInSprossenDickeListe().GetElementByIdx(i);
    Out::Element(dicken, L"dicke")
        .Real(L"dicke", d.GetDicke())
        .Real(L"min_szr", d.GetMinSZR())
        .Real(L"max_szr", d.GetMaxSZR())
        .Bytes(L"farbpreise", d.GetFarbPreisDaten());
  }
  WriteWeitere(out, b);
}

void ReadInSprosse(In& in, V_GlasInSprosse& b) {
  ReadTexte(in, L"drucktexte", b.GetDruckTexte());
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
    double wert[3] = {};
    e.Real(L"dicke", wert[0]);
    e.Real(L"min_szr", wert[1]);
    e.Real(L"max_szr", wert[2]);
    d->SetDicke(wert[0]);
    d->SetMinSZR(wert[1]);
    d->SetMaxSZR(wert[2]);
    std::vector<std::uint8_t> preise;
    e.Bytes(L"farbpreise", preise);
    if (preise.size() > V_GlasInSprossenDicke::kMaxFarbPreisBytes) e.Refuse(L"farbpreise", L"more than 1 MiB");
    d->SetFarbPreisDaten(std::move(preise));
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
    e.Real(L"breite1", z.GetStufenBreite(1))
        .Real(L"breite2", z.GetStufenBreite(2))
        .Real(L"breite3", z.GetStufenBreite(3));
  }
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
    const wchar_t* breiten[3] = {L"breite1", L"breite2", L"breite3"};
    for (int n = 0; n < 3; ++n) {
      double breite = 0.0;
      e.Real(breiten[n], breite);
      z->SetStufenBreite(n + 1, breite);
    }
  });
  ReadWeitere(in, v);
}

void WriteRandeinfaerbungen(Out out, const V_GlasRandeinfaerbungen& r) {
  WriteTexte(out, L"drucktexte", r.GetTexte());
  V_ExchangeItemSequence& arten = out.Seq(L"glasarten");
  for (int i = 0; i < r.GetBasisGlasArtListe().GetCount(); ++i) {
    const V_GlasBasisGlasArt& a = *r.GetBasisGlasArtListe().GetElementByIdx(i);
    Out::Element(arten, L"glasart").Int(L"glasart", a.GetGlasArt()).Flag(L"erlaubt", a.IsErlaubt());
  }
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
    r.GetBasisGlasArtListe().AddTail(new V_GlasBasisGlasArt(art, erlaubt));
  });
  ReadWeitere(in, r);
}

void WriteGruppe(Out out, const V_GlasProduktgruppe& g) {
  out.Kid(L"id", g.GetKid()).Text(L"text", g.GetTreeText());
  V_ExchangeItemSequence& childs = out.Seq(L"gruppen");
  for (const V_GlasProduktgruppe& child : g.GetChilds()) WriteGruppe(Out::Element(childs, L"gruppe"), child);
}

void ReadGruppe(In& in, V_GlasProduktgruppe& g, std::size_t depth, std::size_t& count) {
  if (depth > V_GlasProduktgruppenTree::kMaxDepth || ++count > V_GlasProduktgruppenTree::kMaxGroups) {
    throw Refusal{in.Path() + L": the tree is deeper or larger than an archive holds"};
  }
  V_ID kid;
  V_LStringW text;
  in.Kid(L"id", kid);
  in.Text(L"text", text);
  g.SetKid(kid);
  g.SetTreeText(text);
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
  if (const V_GlasProduktgruppenTree* tree = l.GetProduktgruppenTree()) {
    WriteGruppe(out.Sub(L"produktgruppen"), tree->GetRoot());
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
    l.GetModellZuschlagListe().AddTail(new V_GlasModellZuschlag(form, satz[0], satz[1], satz[2]));
  });
  std::vector<std::uint8_t> weitere;
  in.Bytes(L"weitere", weitere);
  l.GetArchivInhalt().SetBytes(std::move(weitere));
  if (const V_ExchangeItemClass* root = in.Sub(L"produktgruppen")) {
    V_GlasProduktgruppenTree tree;
    In r(*root, in.Path() + L"/produktgruppen");
    std::size_t count = 0;
    ReadGruppe(r, tree.GetRoot(), 1, count);
    r.End();
    l.SetProduktgruppenTree(std::move(tree));
  }
}

// --- Rules and print-text layouts ------------------------------------------------------------------

// Rules and layouts carry their lists, conditions and texts in the readable form the data object
// itself writes and reads ("inhalt"); a form it refuses is refused with its own reason.
template <class T>
void WriteInhalt(Out out, const T& object) {
  object.InhaltToExchangeItem(&out.SubItem(L"inhalt"));
}

template <class T>
void ReadInhalt(In& in, T& object) {
  const V_ExchangeItemClass* inhalt = in.Sub(L"inhalt");
  if (inhalt == nullptr) return;
  V_Error reasons;
  bool read = false;
  {
    V_ErrorHandlerCookie cookie(&reasons);
    read = object.InhaltFromExchangeItem(inhalt);
  }
  if (!read) in.Refuse(L"inhalt", reasons.IsEmpty() ? V_LStringW(L"refused") : reasons.GetEntry(0).Display());
}

// --- The table of classes ---------------------------------------------------------------------------

// One class: how to make its data object, and its typed form both ways.
struct Entry {
  const wchar_t* className;
  std::uint32_t tag;
  const char* tagText;
  std::function<V_ExchangeItemClass*(const V_ArchiveRef&)> decode;  // null when the archive is refused
  std::function<V_ArchiveRef(In&)> encode;
};

// Decoding and encoding through a data object of class T (of kind Made for the shared family forms).
template <class T, class Made = T>
Entry EntryOf(const wchar_t* className, std::uint32_t tag, const char* tagText, void (*write)(Out, const T&),
              void (*read)(In&, T&)) {
  return Entry{className, tag, tagText,
               [write](const V_ArchiveRef& archive) -> V_ExchangeItemClass* {
                 Made object;
                 if (!object.SetDataFromArchive(archive)) return nullptr;
                 auto* item = new V_ExchangeItemClass(kItemName);
                 write(Out(*item), object);
                 return item;
               },
               [read](In& in) {
                 Made object;
                 read(in, object);
                 return V_GlasArchive::ToArchive(object);
               }};
}

const std::vector<Entry>& Table() {
  static const std::vector<Entry> table = [] {
    std::vector<Entry> t;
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
    return t;
  }();
  return table;
}

std::uint32_t TagOf(const V_ArchiveRef& archive) {
  if (archive.IsNull() || archive->Bytes().size() < 4) return 0;
  const auto& b = archive->Bytes();
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

}  // namespace

std::vector<ClassForm> Classes() {
  std::vector<ClassForm> out;
  for (const Entry& e : Table()) out.push_back({e.className, e.tagText});
  return out;
}

V_ExchangeItemClass* ToTypedForm(const V_ArchiveRef& archive, V_Error& error) {
  const std::uint32_t tag = TagOf(archive);
  for (const Entry& e : Table()) {
    if (e.tag != tag) continue;
    V_ErrorHandlerCookie cookie(&error);  // the data object's report of a refused archive goes to error
    V_ExchangeItemClass* body = e.decode(archive);
    if (body == nullptr) return nullptr;
    auto* item = new V_ExchangeItemClass(kItemName);
    item->AddVersionEntry(kTypedFormVersion);
    item->AddValue(L"klasse", X_String(e.className));
    for (int i = 0; i < body->GetCount(); ++i) item->AddItem(body->GetAt(i)->Clone());
    delete body;
    return item;
  }
  error.AddTailError(L"the blob is no archive of a class with a readable form (its tag is not one of theirs)");
  return nullptr;
}

V_ArchiveRef FromTypedForm(const V_ExchangeItemClass& item, V_Error& error) {
  try {
    if (item.GetName() != kItemName)
      throw Refusal{L"expected the item \"weiteredaten\", not \"" + item.GetName() + L"\""};
    if (item.GetVersion() != kTypedFormVersion) {
      throw Refusal{L"/weiteredaten: version " + MakeString(item.GetVersion()) + L" is not " +
                    MakeString(kTypedFormVersion)};
    }
    In in(item, L"/weiteredaten");
    V_LStringW klasse;
    in.Text(L"klasse", klasse);
    for (const Entry& e : Table()) {
      if (klasse != e.className) continue;
      V_ArchiveRef archive = e.encode(in);
      in.End();
      return archive;
    }
    throw Refusal{L"/weiteredaten/klasse: \"" + klasse + L"\" is no class with a readable form"};
  } catch (const Refusal& refusal) {
    error.AddTailError(refusal.text);
    return V_ArchiveRef();
  }
}

bool TypedTextToBlobText(std::string_view typedJson, std::string& blobJson, V_Error& error) {
  std::unique_ptr<V_ExchangeItemClass> item(V_ExchangeText::ParseItemClass(typedJson, error));
  if (!item) return false;
  const V_ArchiveRef archive = FromTypedForm(*item, error);
  if (archive.IsNull()) return false;
  const V_ExchangeValue value(L"archiv", X_Blob(archive));
  blobJson = V_ExchangeText::WriteContent(value);
  return true;
}

bool BlobTextToTypedText(std::string_view blobJson, std::string& typedJson, V_Error& error) {
  std::unique_ptr<V_ExchangeItem> value(V_ExchangeText::ParseMember(L"archiv", blobJson, error));
  if (!value) return false;
  const V_ExchangeValue* blob = value->GetExchangeValue();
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
  const V_LStringW at = path + L"/" + item.GetName();
  if (const V_ExchangeItemClass* itemClass = item.GetExchangeItemClass()) {
    const V_ExchangeItem* only = itemClass->GetCount() == 1 ? itemClass->GetAt(0) : nullptr;
    if (only != nullptr && only->GetExchangeItemClass() != nullptr && only->GetName() == kItemName) {
      V_Error reasons;
      const V_ArchiveRef archive = FromTypedForm(*only->GetExchangeItemClass(), reasons);
      if (archive.IsNull()) {
        throw Refusal{at + L": " + (reasons.IsEmpty() ? V_LStringW(L"refused") : reasons.GetEntry(0).Display())};
      }
      return new V_ExchangeValue(item.GetName(), X_Blob(archive));
    }
    // Held until whole: a refusal further down throws through it.
    auto copy = std::make_unique<V_ExchangeItemClass>(item.GetName());
    if (itemClass->HasVersionEntry()) copy->AddVersionEntry(itemClass->GetVersionEntry());
    for (int i = 0; i < itemClass->GetCount(); ++i) copy->AddItem(WithBlobs(*itemClass->GetAt(i), at));
    return copy.release();
  }
  if (const V_ExchangeItemSequence* sequence = item.GetExchangeItemSequence()) {
    auto copy = std::make_unique<V_ExchangeItemSequence>(item.GetName());
    for (int i = 0; i < sequence->GetCount(); ++i) {
      copy->AddItem(WithBlobs(*sequence->GetAt(i), at + L"[" + MakeString(i) + L"]"));
    }
    return copy.release();
  }
  return item.Clone();
}

// A JSON string of text (UTF-8).
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static const char* const kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      out += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

bool ScriptWithBlobs(std::string_view script, std::string& out, V_Error& error) {
  std::vector<std::string_view> calls;
  if (!V_ExchangeText::SplitArray(script, calls, error)) return false;
  std::string text = "[\n";
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const std::string where =
        V_ExchangeText::PositionOf(script, static_cast<std::size_t>(calls[i].data() - script.data()));
    std::vector<V_ExchangeText::Member> members;
    if (!V_ExchangeText::SplitObject(calls[i], members, error, script)) return false;
    text += "  {";
    for (std::size_t m = 0; m < members.size(); ++m) {
      text += (m == 0 ? "" : ", ") + JsonString(members[m].name) + ": ";
      if (members[m].name != "request") {
        text += members[m].value;
        continue;
      }
      std::unique_ptr<V_ExchangeItem> request(V_ExchangeText::ParseMember(L"request", members[m].value, error, script));
      if (!request) return false;
      try {
        const std::unique_ptr<V_ExchangeItem> converted(
            WithBlobs(*request, L"call " + MakeString(static_cast<int>(i) + 1)));
        text += V_ExchangeText::WriteContent(*converted);
      } catch (const Refusal& refusal) {
        error.AddTailError(V_LStringW::FromUtf8(where) + L" (" + refusal.text + L")");
        return false;
      }
    }
    text += i + 1 < calls.size() ? "},\n" : "}\n";
  }
  out = text + "]\n";
  return true;
}

}  // namespace orvan_further
