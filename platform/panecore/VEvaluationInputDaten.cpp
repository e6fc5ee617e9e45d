/*
 * Turns an evaluation request into a V_EvaluationInputDaten. TakeExchangeItemData hands a fresh
 * local input to V_EvaluationInputReader, whose Read checks the version and then takes the keys
 * one by one. Single values go through Value and a helper for their type, lists through Sequence
 * and then Numbers or Elements, which carry the path of the element along for the message. Each
 * fault ends in Fail, and its false travels up through the && and || chains, so nothing more is
 * read. Only a completely read input replaces the caller's.
 */
#include "panecore/VEvaluationInputDaten.h"

#include <cmath>

#include "fnd/XValues.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasInSprosse.h"

// Destroys the owned panes, bars and steps. Each drops its shared references, so a master-data
// object dies here only if this input held the last one.
V_EvaluationInputDaten::~V_EvaluationInputDaten() = default;

// Reads one request into an input, stopping at the first fault with one message that names the key.
class V_EvaluationInputReader {
 public:
  // Keeps a reference only, so the error object must outlive the reader.
  explicit V_EvaluationInputReader(V_Error& error) : m_error(error) {}

  // On false, the members read before the fault stay written in `in`, so the caller has to discard
  // it.
  bool Read(const V_ExchangeItemClass& item, V_EvaluationInputDaten& in) {
    // Tested before any key is looked up, and for equality: a request of version 2 is refused even
    // if its keys would all fit version 1.
    if (item.GetVersion() != V_EvaluationInputDaten::kVersion) {
      return Fail(L"version " + MakeString(static_cast<long long>(item.GetVersion())) + L" of the request is not read!");
    }
    // An empty path marks the top level: Path then answers the bare key without a leading dot.
    const V_LStringW none;
    // The last argument tells whether the key is required; Flag and Amount have none because their
    // keys are optional. && runs left to right, so this order decides which fault is reported: a
    // request without "lieferant" and "mass1" names only "lieferant". An optional key that is
    // missing leaves the default of the member, such as 2 for Nachkommastellen or 1 for
    // MaterialArt.
    return Text(item, none, L"lieferant", in.m_lieferant, true) && Text(item, none, L"produkt", in.m_produkt, true) &&
           Text(item, none, L"gasfuellung", in.m_gasFuellung, false) &&
           Text(item, none, L"abstandshalter", in.m_abstandshalter, false) &&
           Text(item, none, L"abstandshalterfarbe", in.m_abstandshalterFarbe, false) &&
           Text(item, none, L"sekundaerdichtung", in.m_sekundaerDichtung, false) &&
           Text(item, none, L"dichtungsart", in.m_dichtungsart, false) &&
           Text(item, none, L"glasstufenverbund", in.m_glasStufenVerbund, false) &&
           Text(item, none, L"randeinfaerbung", in.m_randEinfaerbung, false) &&
           Text(item, none, L"kantenbearbeitung", in.m_kantenBearbeitung, false) &&
           Number(item, none, L"mass1", in.Mass1, true) && Number(item, none, L"mass2", in.Mass2, true) &&
           Number(item, none, L"kantenmenge", in.KantenMenge, false) &&
           Number(item, none, L"energiemautmenge", in.EnergieMautMenge, false) &&
           Int(item, none, L"materialart", in.MaterialArt, false) &&
           Int(item, none, L"montageart", in.MontageArt, false) &&
           Int(item, none, L"fensterform", in.FensterForm, false) && Flag(item, none, L"fib", in.Fib) &&
           Flag(item, none, L"bindata", in.BinaerAntwort) &&
           Int(item, none, L"nachkommastellen", in.Nachkommastellen, false) &&
           Int(item, none, L"glaspreiszuschlagart", in.GlaspreisZuschlagArt, false) &&
           Amount(item, none, L"glaspreiszuschlag", in.m_glaspreisZuschlag) &&
           Number(item, none, L"glaspreiszuschlagsatz", in.GlaspreisZuschlagSatz, false) &&
           Number(item, none, L"modellzuschlagsatz", in.ModellZuschlagSatz, false) &&
           Int(item, none, L"modellnummer", in.ModellNummer, false) &&
           Int(item, none, L"sprossenpreismodus", in.SprossenPreisModus, false) &&
           Amount(item, none, L"sprossenzuschlagpreis", in.m_sprossenZuschlagPreis) &&
           Number(item, none, L"sprossenzuschlagsatz", in.SprossenZuschlagSatz, false) &&
           Number(item, none, L"sprossenmodellzuschlagsatz", in.SprossenModellZuschlagSatz, false) &&
           Flag(item, none, L"druckausgleich", in.Druckausgleich) && Flag(item, none, L"stufenglas", in.StufenGlas) &&
           Numbers(item, none, L"szrbreiten", L"breite", V_EvaluationInputDaten::kMaxElemente, in.SZRBreiten) &&
           Scheiben(item, in) && Sprossen(item, in) && Stufen(item, in);
  }

 private:
  // The value of that name, or null when it is missing or null; a value of another type fails.
  const V_ExchangeValue* Value(const V_ExchangeItemClass& item, const V_LStringW& path, const wchar_t* key,
                               AT_DataType type, const wchar_t* typeName, bool required, bool& ok) {
    // Null alone is ambiguous for the caller: with ok true the optional key is absent, with ok
    // false the fault has been reported.
    ok = true;
    const V_ExchangeValue* value = item.GetItemValue(key);
    if (value == nullptr && item.GetItem(key) != nullptr) {
      // A key held by an item class or sequence is no value of the type either.
      ok = Fail(Quote(Path(path, key)) + L" is not " + typeName + L"!");
      return nullptr;
    }
    // The null test comes before the type test, so a null of any type counts as missing: a null
    // Int32 under "mass1" gives "missing!", while under "kantenmenge" it is accepted and the
    // default stays.
    if (value == nullptr || value->IsNull()) {
      if (required) ok = Fail(Quote(Path(path, key)) + L" missing!");
      return nullptr;
    }
    // Types must match exactly, with no conversion: an Int32 5 under "mass1" fails as not a
    // Double.
    if (value->GetDataType() != type) {
      ok = Fail(Quote(Path(path, key)) + L" is not " + typeName + L"!");
      return nullptr;
    }
    return value;
  }

  // Writes target only when a value was found, so an absent optional key keeps what the member was
  // initialised with. Int, Flag, Amount and Number work the same way.
  bool Text(const V_ExchangeItemClass& item, const V_LStringW& path, const wchar_t* key, V_LStringW& target,
            bool required) {
    bool ok = true;
    if (const V_ExchangeValue* v = Value(item, path, key, AT_String, L"a String", required, ok)) target = v->GetStringValue();
    return ok;
  }
  bool Int(const V_ExchangeItemClass& item, const V_LStringW& path, const wchar_t* key, int& target, bool required) {
    bool ok = true;
    if (const V_ExchangeValue* v = Value(item, path, key, AT_Int32, L"an Int32", required, ok)) target = v->GetInt32Value();
    return ok;
  }
  bool Flag(const V_ExchangeItemClass& item, const V_LStringW& path, const wchar_t* key, bool& target) {
    bool ok = true;
    if (const V_ExchangeValue* v = Value(item, path, key, AT_Bool, L"a Bool", false, ok)) target = v->GetBoolValue();
    return ok;
  }
  bool Amount(const V_ExchangeItemClass& item, const V_LStringW& path, const wchar_t* key, V_Currency& target) {
    bool ok = true;
    if (const V_ExchangeValue* v = Value(item, path, key, AT_Currency, L"a Currency", false, ok)) {
      target = v->GetCurrencyValue();
    }
    return ok;
  }
  bool Number(const V_ExchangeItemClass& item, const V_LStringW& path, const wchar_t* key, double& target,
              bool required) {
    bool ok = true;
    const V_ExchangeValue* v = Value(item, path, key, AT_Double, L"a Double", required, ok);
    if (v == nullptr) return ok;
    // NaN and infinity are Doubles too and pass the type test in Value, so they are stopped here
    // before they reach target.
    if (!std::isfinite(v->GetDoubleValue())) return Fail(Quote(Path(path, key)) + L" is not a finite number!");
    target = v->GetDoubleValue();
    return true;
  }

  // A sequence of that name, or null when it is missing (or null); anything else of that name fails.
  const V_ExchangeItemSequence* Sequence(const V_ExchangeItemClass& item, const V_LStringW& path, const wchar_t* key,
                                         int cap, bool& ok) {
    ok = true;
    const V_ExchangeItem* found = item.GetItem(key);
    if (found == nullptr) return nullptr;
    // A null value under the list's key counts as an absent list. Any other single value goes on
    // to GetItemSequence and fails there as not a sequence.
    if (const V_ExchangeValue* v = found->GetExchangeValue(); v != nullptr && v->IsNull()) return nullptr;
    const V_ExchangeItemSequence* sequence = item.GetItemSequence(key);
    if (sequence == nullptr) {
      ok = Fail(Quote(Path(path, key)) + L" is not a sequence!");
      return nullptr;
    }
    // The cap itself is allowed: with 64, a list of 64 elements passes and one of 65 fails. It is
    // tested before any element is read, which bounds the work and memory spent on a list.
    if (sequence->GetCount() > cap) {
      ok = Fail(Quote(Path(path, key)) + L" holds more than " + MakeString(static_cast<long long>(cap)) + L" elements!");
      return nullptr;
    }
    return sequence;
  }

  // A sequence of Double values of the element name.
  bool Numbers(const V_ExchangeItemClass& item, const V_LStringW& path, const wchar_t* key, const wchar_t* element,
               int cap, std::vector<double>& target) {
    bool ok = true;
    const V_ExchangeItemSequence* sequence = Sequence(item, path, key, cap, ok);
    // An absent list leaves target as it was; a present but empty one reaches the end and makes
    // target empty.
    if (sequence == nullptr) return ok;
    std::vector<double> values;
    for (int i = 0; i < sequence->GetCount(); ++i) {
      const V_ExchangeValue* v = sequence->GetAt(i)->GetExchangeValue();
      // Builds the element's path for the messages, counted from 0: "szrbreiten[2]" is the third
      // width, and inside a bar it reads "sprossen[1].dicken[0]".
      const V_LStringW at = Path(path, key) + L"[" + MakeString(static_cast<long long>(i)) + L"]";
      // A null is a fault here, unlike under an optional key: skipping it would shift the
      // positions of the values after it.
      if (v == nullptr || v->GetName() != element || v->GetDataType() != AT_Double || v->IsNull()) {
        return Fail(Quote(at) + L" is not a Double \"" + element + L"\"!");
      }
      if (!std::isfinite(v->GetDoubleValue())) return Fail(Quote(at) + L" is not a finite number!");
      values.push_back(v->GetDoubleValue());
    }
    target = std::move(values);
    return true;
  }

  // The item classes of a sequence, each of the element name, read by `read`.
  template <class Read>
  bool Elements(const V_ExchangeItemClass& item, const wchar_t* key, const wchar_t* element, Read&& read) {
    // Elements supplies the checks shared by the three object lists. The callback gets the item
    // and its path, and creates and appends the element itself.
    bool ok = true;
    const V_LStringW none;
    const V_ExchangeItemSequence* sequence = Sequence(item, none, key, V_EvaluationInputDaten::kMaxElemente, ok);
    if (sequence == nullptr) return ok;
    for (int i = 0; i < sequence->GetCount(); ++i) {
      const V_LStringW at = V_LStringW(key) + L"[" + MakeString(static_cast<long long>(i)) + L"]";
      const V_ExchangeItemClass* e = sequence->GetItemClassByIdx(i);
      // The name is compared as well as the kind, so a list holding item classes of another name
      // is refused.
      if (e == nullptr || e->GetName() != element) return Fail(Quote(at) + L" is not an item \"" + element + L"\"!");
      // The callback has already reported its fault, so calling Fail here would add a second
      // message.
      if (!read(*e, at)) return false;
    }
    return true;
  }

  // An absent or empty list is accepted and gives no panes. Glas, VorlageGlas and VorlageDicke are
  // not part of the request and keep their initial values here.
  bool Scheiben(const V_ExchangeItemClass& item, V_EvaluationInputDaten& in) {
    return Elements(item, L"scheiben", L"scheibe", [&](const V_ExchangeItemClass& e, const V_LStringW& at) {
      auto s = std::make_unique<V_EvaluationScheibe>();
      if (!Text(e, at, L"glas", s->Key, true) || !Number(e, at, L"dicke", s->Dicke, true) ||
          !Flag(e, at, L"ornament", s->Ornament)) {
        return false;
      }
      // Appended only once all its keys are read, so the list never holds a half-read pane.
      // Ownership passes to the list, which keeps request order.
      in.Scheiben.AddTail(std::move(s));
      return true;
    });
  }

  bool Sprossen(const V_ExchangeItemClass& item, V_EvaluationInputDaten& in) {
    // Position k belongs to value k of V_EvaluationSprossenArt: index 4, "anzahl_kreuz_gerade",
    // fills Anzahlen[kSprosseKreuzGerade]. Names and enum must be changed together, or quantities
    // land under the wrong kind.
    static constexpr const wchar_t* kAnzahlen[kSprossenArten] = {
        L"anzahl_felder",        L"anzahl_anschluss_gerade", L"anzahl_anschluss_schraeg",
        L"anzahl_anschluss_rund", L"anzahl_kreuz_gerade",     L"anzahl_kreuz_ungerade",
        L"anzahl_tverbinder_gerade", L"anzahl_tverbinder_ungerade"};
    return Elements(item, L"sprossen", L"sprosse", [&](const V_ExchangeItemClass& e, const V_LStringW& at) {
      auto s = std::make_unique<V_EvaluationSprosse>();
      if (!Text(e, at, L"sprosse", s->Key, true) || !Text(e, at, L"farbe", s->FarbKey, true) ||
          !Numbers(e, at, L"dicken", L"dicke", V_EvaluationInputDaten::kMaxWerte, s->Dicken) ||
          !Numbers(e, at, L"einzellaengen", L"laenge", V_EvaluationInputDaten::kMaxWerte, s->Einzellaengen)) {
        return false;
      }
      // The quantities are optional one by one; one that is missing stays 0.
      for (int k = 0; k < kSprossenArten; ++k) {
        if (!Int(e, at, kAnzahlen[k], s->Anzahlen[k], false)) return false;
      }
      in.Sprossen.AddTail(std::move(s));
      return true;
    });
  }

  // Only the form number is required of a step; quantities left out stay 0.
  bool Stufen(const V_ExchangeItemClass& item, V_EvaluationInputDaten& in) {
    return Elements(item, L"stufen", L"stufe", [&](const V_ExchangeItemClass& e, const V_LStringW& at) {
      auto s = std::make_unique<V_EvaluationStufe>();
      if (!Int(e, at, L"stufenform", s->StufenForm, true) ||
          !Number(e, at, L"stufenglasmenge1", s->StufenglasMenge1, false) ||
          !Number(e, at, L"stufenglasmenge2", s->StufenglasMenge2, false) ||
          !Number(e, at, L"randeinfaerbmenge1", s->RandeinfaerbMenge1, false) ||
          !Number(e, at, L"randeinfaerbmenge2", s->RandeinfaerbMenge2, false) ||
          !Number(e, at, L"kantenbearbmenge", s->KantenbearbMenge, false)) {
        return false;
      }
      in.Stufen.AddTail(std::move(s));
      return true;
    });
  }

  // Joins nested names with a dot: path "scheiben[2]" and key "dicke" give "scheiben[2].dicke".
  static V_LStringW Path(const V_LStringW& path, const wchar_t* key) {
    return path.IsEmpty() ? V_LStringW(key) : path + L"." + key;
  }
  static V_LStringW Quote(const V_LStringW& path) { return L"\"" + path + L"\""; }

  // Answers false in every case, so callers can report and give up in one expression. A missing
  // thickness of the third pane reads: TakeExchangeItemData: "scheiben[2].dicke" missing!
  bool Fail(const V_LStringW& what) {
    m_error.AddTailDetailError(L"TakeExchangeItemData: " + what, 0);
    return false;
  }

  V_Error& m_error;
};

// Replaces the whole input instead of merging: if Nachkommastellen was 3 and the new request lacks
// the key, it is 2 afterwards, the default of the local input. The old panes, bars and steps go as
// well, with the objects resolved into them, so pointers to those elements end with a successful
// call. The move assignment used for this is private, which keeps it out of reach of other
// callers.
bool V_EvaluationInputDaten::TakeExchangeItemData(const V_ExchangeItemClass& item, V_Error& error) {
  V_EvaluationInputDaten read;
  if (!V_EvaluationInputReader(error).Read(item, read)) return false;
  *this = std::move(read);
  return true;
}
