// The glazing-bar controller: reading the bar request, the colour rules and the reply tail.
#include "controller/VGlasSprossenDataControler.h"

#include "controller/VGlasControllerTail.h"
#include "controller/VGlasSprossenTexte.h"
#include "fnd/ILanguageSettings.h"
#include "fnd/VEvaluateString.h"
#include "fnd/VLanguageSettings.h"
#include "fnd/XValues.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

namespace {

// An absent value counts as false and is not reported, since no error object is passed on.
bool BoolValue(const V_ExchangeItemClass* input, const wchar_t* key) {
  return PresentXValue<bool>(input, key).value_or(false);
}

double DoubleValue(const V_ExchangeItemClass* input, const wchar_t* key) {
  return PresentXValue<double>(input, key).value_or(0.0);
}

// A colour from its three parts as the host sends them (alpha 255); each part keeps its low byte.
V_RGBA_Value ReadFarbe(const V_ExchangeItemClass* element, V_LStringW& ral, V_Error& error) {
  int rot = 0;
  int blau = 0;
  int gruen = 0;
  GetInt32XValue(element, L"sprossefarbe_rgbrot", rot, error, false, 0);
  GetInt32XValue(element, L"sprossefarbe_rgbblau", blau, error, false, 0);
  GetInt32XValue(element, L"sprossefarbe_rgbgruen", gruen, error, false, 0);
  GetStringXValue(element, L"sprossefarbe_ral", ral, error, false);
  // The parts are read in the order red, blue, green but passed as red, green, blue. A part above
  // 255 wraps: 300 arrives as 44.
  return V_RGBA_Value(static_cast<std::uint8_t>(rot), static_cast<std::uint8_t>(gruen), static_cast<std::uint8_t>(blau),
                      255);
}

}  // namespace

// The callers in this controller pass supplier, bar and colour key in that order, so the resource
// texts must use their parameters alike.
void VGlasSprossenMeldung(V_Error& error, const wchar_t* key, const V_LStringW& p1, const V_LStringW& p2,
                          const V_LStringW& p3) {
  V_LStringW text;
  EvaluateString(text, V_GlasResource::Instance()->GetText(key), p1, p2, p3, NoError());
  error.AddTailError(text, 0);
}

V_LStringW VGlasSprossenText(const V_GlasTextMap& texte, const V_LStringW& sprache) {
  V_LStringW text;  // empty when the language has no text
  texte.Lookup(sprache, text);
  return text;
}

// The request lives as long as the controller and ReadRequest fills it in place without a reset,
// so what a call does not set keeps its earlier value.
V_GlasSprossenDataControler::V_GlasSprossenDataControler(V_GlasDataSupplier* supplier)
    : m_supplier(supplier), m_request(std::make_unique<V_GlasRequestInSprosse>()) {}

V_GlasSprossenDataControler::~V_GlasSprossenDataControler() = default;

namespace {

// The memo's answer for the key, else find()'s, kept for the key.
template <class Key, class Value, class Find>
const Value* Memo(std::map<Key, const Value*>& memo, const Key& key, Find find) {
  // A miss is remembered as null too, which is why the test is for the entry and not for its
  // value: an unknown key asks the supplier once. The memo keeps plain pointers, so the supplier's
  // objects must stay alive while it is used.
  const auto found = memo.find(key);
  if (found != memo.end()) return found->second;
  const Value* value = find();
  memo.emplace(key, value);
  return value;
}

}  // namespace

// The lookups through the memo use m_supplier unchecked; FindeSprosse and TakeAbstandshalterFarbe
// test it before they call. Keys are compared exactly, so spellings that differ in case take
// separate entries.
const V_GlasLieferant* V_GlasSprossenDataControler::LieferantByKey(const V_LStringW& kurzBez) const {
  return Memo(m_lieferanten, std::wstring(kurzBez.view()),
              [&] { return m_supplier->GetLieferantByKurzBez(kurzBez, false); });
}

const V_GlasSprossenBasis* V_GlasSprossenDataControler::BasisByKey(const V_LStringW& kurzBez) const {
  return Memo(m_basen, std::wstring(kurzBez.view()),
              [&] { return m_supplier->GetSprossenBasisByKurzBez(kurzBez, false); });
}

const V_GlasInSprosse* V_GlasSprossenDataControler::SprosseByIds(const V_ID& lieferant, const V_ID& basis) const {
  return Memo(m_sprossen, std::make_pair(lieferant.GetValue(), basis.GetValue()),
              [&] { return m_supplier->GetInSprosseByIds(lieferant, basis, false); });
}

const V_GlasProfilFarbe* V_GlasSprossenDataControler::FarbeByKey(const V_LStringW& kurzBez) const {
  return Memo(m_farben, std::wstring(kurzBez.view()),
              [&] { return m_supplier->GetProfilFarbeByKurzBez(kurzBez, false); });
}

// Fills the result step by step and stops at the first miss. A set sprosse therefore implies a set
// lieferant and basis, on which the messages below rely, and a null lieferant tells an unresolved
// supplier from a missing bar.
V_GlasSprossenDataControler::Gefunden V_GlasSprossenDataControler::FindeSprosse() const {
  Gefunden g;
  if (m_supplier == nullptr) return g;
  g.lieferant = LieferantByKey(m_request->GetLieferantKey());
  if (g.lieferant == nullptr) return g;
  g.basis = BasisByKey(m_request->GetSprossenBasisKey());
  if (g.basis == nullptr) return g;
  g.sprosse = SprosseByIds(g.lieferant->GetKid(), g.basis->GetKid());
  return g;
}

// Goes by way of the system colour: the key finds that first, then its kid finds the bar's own
// entry. Null means no key, an unknown colour or one this bar does not have.
const V_GlasInSprossenFarbe* V_GlasSprossenDataControler::FindeFarbe(const V_GlasInSprosse& sprosse,
                                                                     const V_LStringW& farbKey) const {
  if (farbKey.IsEmpty()) return nullptr;
  const V_GlasProfilFarbe* system = FarbeByKey(farbKey);
  return system != nullptr ? sprosse.GetInSprossenFarbeListe().GetElementBySprossenFarbeKid(system->GetKid())
                           : nullptr;
}

// Without settings the separator is empty and joined colour names follow each other directly.
V_LStringW V_GlasSprossenDataControler::Trennzeichen(const V_ID& lieferant) const {
  const V_GlasLieferantenEinstellungen* einstellungen =
      m_supplier->GetLieferantenEinstellungenByLieferant(lieferant, V_LStringW(), false);
  return einstellungen != nullptr ? einstellungen->GetTextTrennzeichen() : V_LStringW();
}

bool V_GlasSprossenDataControler::ReadRequest(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                                              bool quiet) {
  V_GlasRequestInSprosse& r = *m_request;
  V_LStringW text;
  // Both mandatory keys are read before the test, so one error log can name both.
  const bool lieferant = GetStringXValue(input, L"likey", text, error, true);
  if (lieferant) r.SetLieferantKey(text);
  const bool basis = GetStringXValue(input, L"sys_sprkey", text, error, true);
  if (basis) r.SetSprossenBasisKey(text);
  if (!lieferant || !basis) {
    WriteErrorLog(reply, error, false);
    return false;
  }

  // The local copy decides at the end whether colours are read from input; the steps between may
  // clear or set it.
  bool changed = BoolValue(input, L"sprossenfarbe_changed");
  r.SprossenFarbeChanged = changed;
  const bool take = BoolValue(input, L"take_absthfarbe");
  r.TakeAbsthFarbe = take;

  V_LStringW farbKey;
  GetStringXValue(input, take ? L"sys_afkey" : L"sys_sprfarbekey", farbKey, error, false);
  r.SetSprossenFarbeKey(farbKey);

  V_LStringW lagenKey;
  if (!farbKey.IsEmpty()) {
    V_LStringW defaultKey;
    bool taken = false;
    // Needs the supplier and base keys set above, since FindeSprosse reads them from the request.
    const bool found = SetDefaultSprossenFarbe(farbKey, defaultKey, taken, lagenKey, error, quiet);
    V_LStringW aussen;
    V_LStringW innen;
    if (found && taken) {
      // With the default in place of the key asked for, the host's changed flag is dropped as
      // well; the key as sent stays readable as the input key.
      r.SetSprossenFarbeInput(farbKey);
      r.SetSprossenFarbeKey(defaultKey);
      changed = false;
      r.SprossenFarbeFixed = true;
      r.SprossenFarbeChanged = false;
    } else if (found && !take) {
      GetStringXValue(input, L"sys_sprfarbeaussen", aussen, error, false);
      GetStringXValue(input, L"sys_sprfarbeinnen", innen, error, false);
      if (!aussen.IsEmpty()) {
        r.FarbeAusEinzelfarben = true;
        r.SetSystemFarbeKeyAussen(aussen);
      }
      if (!innen.IsEmpty()) {
        r.FarbeAusEinzelfarben = true;
        r.SetSystemFarbeKeyInnen(innen);
      }
    }
    if (take) {
      if (!changed) {
        // Asked only when no change is flagged already: a spacer colour that differs from the
        // bar's counts as a changed colour.
        changed = TakeAbstandshalterFarbe(input, error);
        r.SprossenFarbeChanged = changed;
      }
    } else if (!changed && r.FarbeAusEinzelfarben) {
      SetInnenAussenFarbe(aussen, innen, error, quiet);
    }
  }

  GetStringXValue(input, L"sys_sprlagekey", text, error, false);
  // The host's sys_sprlagekey wins; otherwise the bar's own key is used, which is empty when no
  // colour key was sent or no bar was found.
  r.SetSprossenParamBasisKey(text.IsEmpty() ? lagenKey : text);

  r.SZRDicke1 = DoubleValue(input, L"szrdicke1");
  r.SZRDicke2 = DoubleValue(input, L"szrdicke2");
  r.SZRDicke3 = DoubleValue(input, L"szrdicke3");

  GetStringXValue(input, L"lang1", text, error, false);
  // Only the first language has a fallback; an empty second one stays empty.
  r.SetDrucktextSprache1(text.IsEmpty() ? VGetLanguageSettings()->GetCurrentLanguage() : text);
  GetStringXValue(input, L"lang2", text, error, false);
  r.SetDrucktextSprache2(text);
  GetStringXValue(input, L"sprbemerkung", text, error, false);
  r.SetBemerkung(text);

  if (changed) {
    GetStringXValue(input, L"sprossenfarbe_bez", text, error, false);
    r.SetFarbBezeichnung(text);
    const V_ExchangeItemSequence* farben = input != nullptr ? input->GetItemSequence(L"sprossenfarben") : nullptr;
    // Unlike the mandatory keys above, this failure only fills error and leaves reply alone. An
    // empty list passes and keeps the colour values as they are.
    if (farben == nullptr) {
      AddMissingXValue(error, L"sprossenfarben");
      return false;
    }
    // Elements after the second are not read.
    if (farben->GetCount() >= 1) {
      V_LStringW ral;
      r.FarbeRGB = ReadFarbe(farben->GetItemClassByIdx(0), ral, error);
      r.SetRAL_Farbe(ral);
    }
    if (farben->GetCount() == 2) {
      V_LStringW ral;
      r.FarbeRGBInnen = ReadFarbe(farben->GetItemClassByIdx(1), ral, error);
      r.SetRAL_FarbeInnen(ral);
    }
    r.FarbeInnenGesetzt = farben->GetCount() == 2;
  }
  return true;
}

// True means the caller can go on with farbKey, or with defaultFarbKey if defaultTaken is set.
// False means no bar or no usable default. The out values are set only on some paths, so the
// caller must pass them initialised.
bool V_GlasSprossenDataControler::SetDefaultSprossenFarbe(const V_LStringW& farbKey, V_LStringW& defaultFarbKey,
                                                          bool& defaultTaken, V_LStringW& lagenKey, V_Error& error,
                                                          bool quiet) {
  const Gefunden g = FindeSprosse();
  if (g.lieferant == nullptr) return false;
  if (m_request->GetSprossenBasisKey().IsEmpty()) return true;
  if (g.sprosse != nullptr && FindeFarbe(*g.sprosse, farbKey) != nullptr) {
    lagenKey = g.sprosse->GetSprossenParamKurzBez();
    return true;
  }
  if (g.sprosse == nullptr) return false;
  // Set before the search for a default, so the caller gets the key even when the call ends with
  // false.
  lagenKey = g.sprosse->GetSprossenParamKurzBez();
  const V_GlasInSprossenFarbeListe& farben = g.sprosse->GetInSprossenFarbeListe();
  const V_GlasInSprossenFarbe* standard = nullptr;
  for (int i = 0; i < farben.GetCount() && standard == nullptr; ++i) {
    if (farben.GetElementByIdx(i)->IsStandard()) standard = farben.GetElementByIdx(i);
  }
  if (standard == nullptr) return false;
  const V_GlasProfilFarbe* system = m_supplier->GetProfilFarbe(standard->GetIDSprossenFarbe(), false);
  if (system == nullptr) return false;  // a default whose system colour is missing is no default
  defaultFarbKey = system->GetKurzBez();
  defaultTaken = true;
  // quiet drops the message only; the replacement happens either way.
  if (!quiet) {
    VGlasSprossenMeldung(error, L"GLAS_ERR_SPRFARBE_TO_DEFAULT", g.lieferant->GetKurzBez(), g.sprosse->GetKurzBez(),
                         farbKey);
  }
  return true;
}

// Returns true and writes the spacer's colour to the request only when both colours are found and
// differ; otherwise the request stays as it was.
bool V_GlasSprossenDataControler::TakeAbstandshalterFarbe(V_ExchangeItemClass* input, V_Error& error) {
  const V_GlasLieferant* lieferant =
      m_supplier != nullptr ? LieferantByKey(m_request->GetLieferantKey()) : nullptr;
  if (lieferant == nullptr) return false;
  V_LStringW ahKey;
  V_LStringW afKey;
  const bool ah = GetStringXValue(input, L"ahkey", ahKey, error, true);
  const bool af = GetStringXValue(input, L"afkey", afKey, error, true);
  if (!ah || !af) return false;
  const V_GlasAbstandshalter* abstandshalter = m_supplier->GetAbstandshalterByKurzBez(lieferant->GetKid(), ahKey, false);
  const V_GlasSZRFarbe* szrFarbe =
      abstandshalter != nullptr ? abstandshalter->GetSZRFarbeListe().GetElementByKey(afKey) : nullptr;
  const Gefunden g = FindeSprosse();
  const V_GlasInSprossenFarbe* farbe =
      g.sprosse != nullptr ? g.sprosse->GetInSprossenFarbeListe().GetElementByKey(m_request->GetSprossenFarbeKey())
                           : nullptr;
  if (szrFarbe == nullptr || farbe == nullptr) return false;
  const V_RGBA_Value a = szrFarbe->GetFarbe();
  const V_RGBA_Value b = V_RGBA_Value::FromUInt32(farbe->GetFarbWert());
  // One difference in RAL, red, green, blue or name is enough; alpha is not compared. With equal
  // RAL and name, red 200 against 201 already counts.
  const bool verschieden = szrFarbe->GetRALFarbe().Compare(farbe->GetRALFarbe()) != 0 || a.R() != b.R() ||
                           a.G() != b.G() || a.B() != b.B() ||
                           szrFarbe->GetBezeichnung().Compare(farbe->GetBezeichnung()) != 0;
  if (!verschieden) return false;
  m_request->SetRAL_Farbe(szrFarbe->GetRALFarbe());
  m_request->FarbeRGB = a;
  m_request->SetFarbBezeichnung(szrFarbe->GetBezeichnung());
  return true;
}

void V_GlasSprossenDataControler::SetInnenAussenFarbe(const V_LStringW& aussenKey, const V_LStringW& innenKey,
                                                      V_Error& error, bool quiet) {
  V_GlasRequestInSprosse& r = *m_request;
  // The caller raised this flag because keys were sent; it is raised again only for a colour that
  // is found.
  r.FarbeAusEinzelfarben = false;
  r.FarbeInnenGesetzt = false;
  V_LStringW bezeichnung;
  if (m_supplier == nullptr || r.GetSprossenBasisKey().IsEmpty()) return;
  const Gefunden g = FindeSprosse();
  const V_GlasInSprossenFarbe* farbe = g.sprosse != nullptr ? FindeFarbe(*g.sprosse, r.GetSprossenFarbeKey()) : nullptr;
  if (farbe == nullptr) return;
  // The bar's chosen colour goes in first as a base, so it remains when the outer colour is not
  // found.
  r.SetRAL_Farbe(farbe->GetRALFarbe());
  r.FarbeRGB = V_RGBA_Value::FromUInt32(farbe->GetFarbWert());
  if (const V_GlasInSprossenFarbe* aussen = FindeFarbe(*g.sprosse, aussenKey)) {
    r.SetRAL_Farbe(aussen->GetRALFarbe());
    r.FarbeRGB = V_RGBA_Value::FromUInt32(aussen->GetFarbWert());
    bezeichnung = aussen->GetBezeichnung();
    r.SetFarbBezeichnung(bezeichnung);
    r.FarbeAusEinzelfarben = true;
  } else {
    r.AussenFarbeFailed = true;
    if (!quiet) {
      VGlasSprossenMeldung(error, L"GLAS_ERR_AUSSENSPRFARBE_FAILED", g.lieferant->GetKurzBez(),
                           g.sprosse->GetKurzBez(), aussenKey);
    }
  }
  // Without an inner key FarbeInnenGesetzt stays false and the inner values are left alone.
  if (innenKey.IsEmpty()) return;
  r.SetRAL_FarbeInnen(farbe->GetRALFarbeInnen());
  r.FarbeRGBInnen = V_RGBA_Value::FromUInt32(farbe->GetFarbWertInnen());
  if (const V_GlasInSprossenFarbe* innen = FindeFarbe(*g.sprosse, innenKey)) {
    // The inner side takes the values of GetRALFarbe and GetFarbWert, not the entry's inner ones,
    // because the whole entry stands for that side.
    r.SetRAL_FarbeInnen(innen->GetRALFarbe());
    r.FarbeRGBInnen = V_RGBA_Value::FromUInt32(innen->GetFarbWert());
    // The separator goes only between two names: outer A and inner B with a slash give A/B,
    // without an outer name just B.
    if (!bezeichnung.IsEmpty()) bezeichnung += Trennzeichen(g.lieferant->GetKid());
    bezeichnung += innen->GetBezeichnung();
    r.SetFarbBezeichnung(bezeichnung);
    r.FarbeAusEinzelfarben = true;
    r.FarbeInnenGesetzt = true;
  } else {
    r.InnenFarbeFailed = true;
    if (!quiet) {
      VGlasSprossenMeldung(error, L"GLAS_ERR_INNENSPRFARBE_FAILED", g.lieferant->GetKurzBez(),
                           g.sprosse->GetKurzBez(), innenKey);
    }
  }
}

// The result is true in every case and says nothing about valid, which is only handed on to the
// tail.
bool V_GlasSprossenDataControler::AddErrorLogToReply(V_ExchangeItemClass* reply, const V_ErrorLog& log,
                                                     bool valid) const {
  VGlasAddControllerTail(reply, log, valid);
  return true;
}

bool V_GlasSprossenDataControler::WriteErrorLog(V_ExchangeItemClass* reply, const V_Error& error, bool valid) const {
  VGlasAddControllerTail(reply, error, valid);
  return true;
}
