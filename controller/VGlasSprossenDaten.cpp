// The glazing-bar controller's completion ("sprosse") and its five services.
#include <memory>

#include "controller/VGlasSprossenDataControler.h"
#include "controller/VGlasSprossenTexte.h"
#include "fnd/XValues.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"

namespace {

// Whether a cavity code names the cavity (1 to 3).
bool NenntSZR(int code, int szr) {
  // Codes 1 to 3 name one cavity, 4 to 6 a pair and 7 all three: code 5 is true for cavities 1 and
  // 3 and false for 2. Any other code names none, so with three cavities such a code never makes
  // the bar unfit.
  switch (code) {
    case 1: return szr == 1;
    case 2: return szr == 2;
    case 3: return szr == 3;
    case 4: return szr == 1 || szr == 2;
    case 5: return szr == 1 || szr == 3;
    case 6: return szr == 2 || szr == 3;
    case 7: return true;
    default: return false;
  }
}

// The result flag and whether the bar fits its position. A code that names a cavity the bar has no
// thickness for does not fit; a code the rules of the unit's case do not name needs no thickness.
int ResultFlag(const double w[3], const double d[3], const V_GlasSprossenParamBasis& lage, bool& ok) {
  ok = true;
  int flag = 0;
  // The widths are taken in order: the second counts only behind the first, the third only behind
  // the first two. Widths of 0, 12 and 0 therefore end in the last branch and do not fit.
  if (w[0] > 0.0 && w[1] > 0.0 && w[2] > 0.0) {
    flag = lage.GetSZRCode3();
    // i + 1 turns the array index into the cavity number. With code 5, thicknesses 8, 0, 8 fit
    // because cavity 2 is not named, while 8, 8, 0 do not.
    for (int i = 0; i < 3; ++i) ok = ok && !(NenntSZR(flag, i + 1) && !(d[i] > 0.0));
  } else if (w[0] > 0.0 && w[1] > 0.0) {
    // With two cavities only the codes 1, 2 and 4 ask for a thickness: code 4 with thicknesses 8
    // and 0 does not fit.
    flag = lage.GetSZRCode2();
    const bool einsNoetig = flag == 1 || flag == 4;
    const bool zweiNoetig = flag == 2 || flag == 4;
    ok = !(einsNoetig && !(d[0] > 0.0)) && !(zweiNoetig && !(d[1] > 0.0));
  } else if (w[0] > 0.0) {
    // With a single cavity the position's codes are not asked; the flag is 1 as soon as there is a
    // thickness.
    flag = 1;
    ok = d[0] > 0.0;
  } else {
    ok = false;
  }
  // An unfit bar answers 0, so the reply never shows a cavity code together with a failed fit.
  if (!ok) flag = 0;
  return flag;
}

// Allocates the entry and leaves it to the caller, which here passes it straight on to the colour
// sequence.
V_ExchangeItemClass* FarbItem(const V_RGBA_Value& farbe, const V_LStringW& ral) {
  auto* item = new V_ExchangeItemClass(L"sprossefarbe");
  item->AddValue(L"sprossefarbe_rgbrot", X_Int32(farbe.R()));
  item->AddValue(L"sprossefarbe_rgbgruen", X_Int32(farbe.G()));
  item->AddValue(L"sprossefarbe_rgbblau", X_Int32(farbe.B()));
  item->AddValue(L"sprossefarbe_ral", X_String(ral));
  return item;
}

}  // namespace

double V_GlasSprossenDataControler::GetSprossenDickeByIdx(double szrDicke, const V_GlasInSprosse* sprosse,
                                                          const V_GlasSprossenParamBasis* lage) {
  // Written as a negated comparison so that a NaN width is turned away along with zero and
  // negative ones.
  if (!(szrDicke > 0.0) || sprosse == nullptr || lage == nullptr) return 0.0;
  // A cavity of 16 with a clearance of 4 leaves 12: of the entries 8, 10, 12 and 14 the result is
  // 12, provided that entry's width range includes 16.
  const double grenze = szrDicke - lage->GetFreimass();
  double best = 0.0;
  const V_GlasInSprossenDickeListe& dicken = sprosse->GetInSprossenDickeListe();
  for (int i = 0; i < dicken.GetCount(); ++i) {
    const V_GlasInSprossenDicke& d = *dicken.GetElementByIdx(i);
    const double t = d.GetDicke();
    // The range is tested against the full cavity width, not the width less the clearance, and
    // both of its ends count as inside. Because best starts at 0.0, a clearance larger than the
    // width leaves the result at 0.0, which the callers read as no thickness.
    if (t <= grenze && t >= best && szrDicke >= d.GetMinSZR() && szrDicke <= d.GetMaxSZR()) best = t;
  }
  return best;
}

V_LStringW V_GlasSprossenDataControler::GetSprossenDickeUndFarbPreis(const V_GlasInSprosse* sprosse, double dicke,
                                                                     const V_ID& farbKid) {
  // The thickness entry comes first and the price is then sought in that entry's own list, so one
  // colour can have a different order code for each thickness. The completion passes in the value
  // picked by GetSprossenDickeByIdx unaltered, so the search is for a thickness the list holds.
  const V_GlasInSprossenDicke* eintrag =
      sprosse != nullptr ? sprosse->GetInSprossenDickeListe().GetElementByDicke(dicke) : nullptr;
  const V_GlasInSprossenFarbPreis* preis =
      eintrag != nullptr ? eintrag->GetInSprossenFarbPreisListe().GetElementByKid(farbKid) : nullptr;
  return preis != nullptr ? preis->GetBestellcode() : V_LStringW();
}

// Reads the bar request and not the input, so ReadRequest or FromExchangeItem must have filled the
// request before. The look-ups that can refuse all run before the item is built, so a refusal
// never leaves a half-written "sprosse" in the reply. The final true means that the item was
// written, not that the bar fits; the fit goes out through "valid".
bool V_GlasSprossenDataControler::ErmittleSprossenDaten(V_ExchangeItemClass*, V_ExchangeItemClass* reply,
                                                        V_Error& error) {
  const V_GlasRequestInSprosse& r = *m_request;
  // The message has to be in the error before the tail is written, because the tail takes its log
  // from that error.
  const auto fail = [&](const wchar_t* key, const V_LStringW* parameter) {
    if (parameter != nullptr) {
      error.AddTailErrKey(key, *parameter);
    } else {
      error.AddTailErrKey(key);
    }
    WriteErrorLog(reply, error, false);
    return false;
  };
  if (m_supplier == nullptr) return fail(L"GLAS_ERR_SPROSSENBASIS_NOT_FOUND", &r.GetSprossenBasisKey());
  // An empty key counts as not found and is not looked up at all; the supplier below is treated
  // alike.
  const V_GlasSprossenBasis* basis =
      r.GetSprossenBasisKey().IsEmpty() ? nullptr : BasisByKey(r.GetSprossenBasisKey());
  if (basis == nullptr) return fail(L"GLAS_ERR_SPROSSENBASIS_NOT_FOUND", &r.GetSprossenBasisKey());
  const V_GlasLieferant* lieferant =
      r.GetLieferantKey().IsEmpty() ? nullptr : LieferantByKey(r.GetLieferantKey());
  if (lieferant == nullptr) return fail(L"GLAS_ERR_LIEFERANT_NOT_FOUND", &r.GetLieferantKey());
  // The bar is identified by supplier and system bar together, so both ids must be known by now.
  const V_GlasInSprosse* sprosse = SprosseByIds(lieferant->GetKid(), basis->GetKid());
  if (sprosse == nullptr) return fail(L"GLAS_ERR_INSPROSSE_NOT_FOUND", nullptr);

  const V_GlasProfilFarbe* system = nullptr;
  const V_GlasInSprossenFarbe* farbe = nullptr;
  const V_GlasInSprossenFarbeListe& farben = sprosse->GetInSprossenFarbeListe();
  if (!r.GetSprossenFarbeKey().IsEmpty()) {
    // A system colour that exists but is not offered for this bar leaves farbe null and leads into
    // the default search, just as an unknown key does.
    system = FarbeByKey(r.GetSprossenFarbeKey());
    if (system != nullptr) farbe = farben.GetElementBySprossenFarbeKid(system->GetKid());
  }
  bool fixed = r.SprossenFarbeFixed;
  // system is replaced together with farbe, so the reply cannot pair the default entry with the
  // system colour that was asked for. Setting fixed makes the reply carry "sys_sprfarbefixed" even
  // when the request did not have the flag, provided the default's system colour is found.
  if (farbe == nullptr) {
    // Every default-marked entry replaces the one before: the last counts.
    for (int i = 0; i < farben.GetCount(); ++i) {
      const V_GlasInSprossenFarbe* eintrag = farben.GetElementByIdx(i);
      if (!eintrag->IsStandard()) continue;
      farbe = eintrag;
      system = m_supplier->GetProfilFarbe(eintrag->GetIDSprossenFarbe(), false);
      fixed = true;
    }
  }
  if (farbe == nullptr) return fail(L"GLAS_ERR_SPROSSENFARBE_NOT_FOUND", nullptr);

  const V_GlasSprossenParamBasis* lage = r.GetSprossenParamBasisKey().IsEmpty()
                                             ? nullptr
                                             : m_supplier->GetSprossenParamBasisByKurzBez(r.GetSprossenParamBasisKey(), false);
  // The requested position wins; without a key, or with one that is not found, the bar's own
  // position steps in. Only when that is missing too is the request refused, and the message then
  // names the requested key, which may be empty.
  if (lage == nullptr) lage = m_supplier->GetSprossenParamBasis(sprosse->GetIDSprossenParam(), false);
  if (lage == nullptr) return fail(L"GLAS_ERR_SPROSSENPARAMBASIS_NOT_FOUND", &r.GetSprossenParamBasisKey());
  // The price group is optional: without one the reply merely lacks "sprfarbepreisgruppe".
  const V_GlasPreisgruppe* preisgruppe =
      farbe->GetIDPreisgruppe().IsValid() ? m_supplier->GetPreisgruppe(farbe->GetIDPreisgruppe(), false) : nullptr;

  const V_LStringW& sprache1 = r.GetDrucktextSprache1();
  const V_LStringW& sprache2 = r.GetDrucktextSprache2();
  // Decides on "sprtext2", "sprlagetext2" and "sprfarbetext2": without a second language these
  // keys are absent, not empty.
  const bool zweiteSprache = !sprache2.IsEmpty();
  auto item = std::make_unique<V_ExchangeItemClass>(L"sprosse");
  V_ExchangeItemClass& s = *item;
  s.AddValue(L"likey", X_String(r.GetLieferantKey()));
  s.AddValue(L"sprkey", X_String(sprosse->GetKurzBez()));
  s.AddValue(L"sprbez", X_String(sprosse->GetLangBez()));
  s.AddValue(L"sprtext", X_String(VGlasSprossenText(sprosse->GetTexte(), sprache1)));
  if (zweiteSprache) s.AddValue(L"sprtext2", X_String(VGlasSprossenText(sprosse->GetTexte(), sprache2)));
  if (preisgruppe != nullptr) s.AddValue(L"sprfarbepreisgruppe", X_String(preisgruppe->GetKurzBez()));
  s.AddValue(L"sprfarbekey", X_String(farbe->GetFarbText()));
  s.AddValue(L"sprfarbebez", X_String(farbe->GetBezeichnung()));
  s.AddValue(L"sys_sprkey", X_String(basis->GetKurzBez()));
  s.AddValue(L"sys_sprbreite", X_Double(basis->GetBreite()));
  // system is still null here when the default entry's system colour was not found. The system
  // colour keys are then left out, while the bar's own "sprfarbekey" and "sprfarbebez" have
  // already been written.
  if (system != nullptr) {
    s.AddValue(L"sys_sprfarbekey", X_String(system->GetKurzBez()));
    if (fixed) s.AddValue(L"sys_sprfarbefixed", X_Bool(true));
    if (r.FarbeAusEinzelfarben) {
      s.AddValue(L"sys_sprfarbeaussen", X_String(r.GetSystemFarbeKeyAussen()));
      s.AddValue(L"sys_sprfarbeinnen", X_String(r.GetSystemFarbeKeyInnen()));
    }
  }
  s.AddValue(L"sys_sprlagekey", X_String(lage->GetKurzBez()));
  s.AddValue(L"sprlagebez", X_String(lage->GetLangBez()));
  s.AddValue(L"sprlagetext", X_String(VGlasSprossenText(lage->GetTexte(), sprache1)));
  if (zweiteSprache) s.AddValue(L"sprlagetext2", X_String(VGlasSprossenText(lage->GetTexte(), sprache2)));

  const double w[3] = {r.SZRDicke1, r.SZRDicke2, r.SZRDicke3};
  double d[3] = {};
  static constexpr const wchar_t* kDickeKeys[3] = {L"sprdickeszr1", L"sprdickeszr2", L"sprdickeszr3"};
  static constexpr const wchar_t* kBestellKeys[3] = {L"sprbestell1", L"sprbestell2", L"sprbestell3"};
  for (int i = 0; i < 3; ++i) {
    d[i] = GetSprossenDickeByIdx(w[i], sprosse, lage);
    // A cavity without a thickness gets neither of its two keys. Its 0.0 stays in d, where
    // ResultFlag reads it as missing.
    if (!(d[i] > 0.0)) continue;
    s.AddValue(kDickeKeys[i], X_Double(d[i]));
    // A thickness without a price still gets its order key, with an empty text, so the two keys of
    // a cavity come as a pair.
    s.AddValue(kBestellKeys[i], X_String(GetSprossenDickeUndFarbPreis(sprosse, d[i], farbe->GetKid())));
  }
  bool ok = true;
  // ResultFlag also sets ok, which becomes "valid" in the tail: a bar that does not fit still gets
  // its complete item.
  s.AddValue(L"sprresultflag", X_Int32(ResultFlag(w, d, *lage, ok)));
  s.AddValue(L"sprbemerkung", X_String(r.GetBemerkung()));
  s.AddValue(L"sprossenfarbe_changed", X_Bool(r.SprossenFarbeChanged));
  s.AddValue(L"sprossenfarbe_aus_einzelfabren", X_Bool(r.FarbeAusEinzelfarben));

  V_LStringW farbText1;
  V_LStringW farbText2;
  const V_GlasInSprossenFarbe* innen = r.FarbeAusEinzelfarben ? FindeFarbe(*sprosse, r.GetSystemFarbeKeyInnen()) : nullptr;
  // The inner colour decides whether a combined text is built; if the bar does not have it, the
  // single colour's text is used. With outer text "Weiss", inner text "Braun" and a separator "/",
  // the result is "Weiss/Braun"; when the bar lacks the outer colour, its part is empty and the
  // result is "/Braun".
  if (innen != nullptr) {
    const V_LStringW trenner = Trennzeichen(lieferant->GetKid());
    const V_GlasInSprossenFarbe* aussen = FindeFarbe(*sprosse, r.GetSystemFarbeKeyAussen());
    const V_LStringW aussen1 = aussen != nullptr ? VGlasSprossenText(aussen->GetTexte(), sprache1) : V_LStringW();
    const V_LStringW aussen2 =
        aussen != nullptr && zweiteSprache ? VGlasSprossenText(aussen->GetTexte(), sprache2) : V_LStringW();
    farbText1 = aussen1 + trenner + VGlasSprossenText(innen->GetTexte(), sprache1);
    if (zweiteSprache) farbText2 = aussen2 + trenner + VGlasSprossenText(innen->GetTexte(), sprache2);
  } else {
    farbText1 = VGlasSprossenText(farbe->GetTexte(), sprache1);
    if (zweiteSprache) farbText2 = VGlasSprossenText(farbe->GetTexte(), sprache2);
  }
  s.AddValue(L"sprfarbetext", X_String(farbText1));
  if (zweiteSprache) s.AddValue(L"sprfarbetext2", X_String(farbText2));

  auto* sequenz = new V_ExchangeItemSequence(L"sprossenfarben");
  // A changed or combined colour takes its values from the request, any other from the bar's
  // entry. In both cases the entry's IsZweifarbig decides whether an inner colour follows, so the
  // sequence holds one or two items with the inner one second.
  if (r.SprossenFarbeChanged || r.FarbeAusEinzelfarben) {
    s.AddValue(L"sprossenfarbe_bez", X_String(r.GetFarbBezeichnung()));
    sequenz->AddItem(FarbItem(r.FarbeRGB, r.GetRAL_Farbe()));
    if (farbe->IsZweifarbig()) sequenz->AddItem(FarbItem(r.FarbeRGBInnen, r.GetRAL_FarbeInnen()));
  } else {
    sequenz->AddItem(FarbItem(V_RGBA_Value::FromUInt32(farbe->GetFarbWert()), farbe->GetRALFarbe()));
    if (farbe->IsZweifarbig()) {
      sequenz->AddItem(FarbItem(V_RGBA_Value::FromUInt32(farbe->GetFarbWertInnen()), farbe->GetRALFarbeInnen()));
    }
  }
  s.AddItem(sequenz);
  // release hands the item over to the reply; without a reply the unique_ptr frees it. The item
  // goes in before the tail, which has to stay at the end.
  if (reply != nullptr) reply->AddItem(item.release());
  WriteErrorLog(reply, error, ok);
  return true;
}

bool V_GlasSprossenDataControler::CompleteSprosse(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                  V_Error& error) {
  // The && keeps the completion from working on a partly filled request and from adding a second
  // tail behind that of a failed read.
  return ReadRequest(input, reply, error, false) && ErmittleSprossenDaten(input, reply, error);
}

bool V_GlasSprossenDataControler::PrepareSprossenRequest(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                         V_Error& error) {
  if (!ReadRequest(input, reply, error, true)) return false;
  // The item gets the name that CompleteSprosseFromItem looks for in its input. It holds the
  // request after the colour rules, with no thicknesses picked and no completion run.
  auto item = std::make_unique<V_ExchangeItemClass>(L"sprosse");
  m_request->ToExchangeItem(item.get(), nullptr);
  if (reply != nullptr) reply->AddItem(item.release());
  WriteErrorLog(reply, error, true);
  return true;
}

bool V_GlasSprossenDataControler::CompleteSprosseFromItem(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                          V_Error& error) {
  // The request comes ready-made from the nested item, so ReadRequest and its colour rules are not
  // run on this path.
  const V_ExchangeItemClass* sprosse = input != nullptr ? input->GetItemClass(L"sprosse") : nullptr;
  if (sprosse == nullptr) {
    AddMissingXValue(error, L"sprosse");
    WriteErrorLog(reply, error, false);
    return false;
  }
  // Declared outside the block because the cookie is to cover the reader alone: it is gone before
  // the tail or the completion works with the error.
  bool gelesen = false;
  {
    // The reader's refusal goes into the caller's error, and from there into the log.
    V_ErrorHandlerCookie cookie(&error);
    gelesen = m_request->FromExchangeItem(sprosse, nullptr);
  }
  if (!gelesen) {
    WriteErrorLog(reply, error, false);
    return false;
  }
  return ErmittleSprossenDaten(input, reply, error);
}

// Translates the two numbers into system keys by way of the mapping records. A missing number is
// read as 0, and only positive numbers are looked up, so either can be left out.
bool V_GlasSprossenDataControler::MapSprosse(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error) {
  const int sprossenNummer = PresentXValue<int>(input, L"sprnr").value_or(0);
  const int farbNummer = PresentXValue<int>(input, L"sprfarbenr").value_or(0);
  // Filled step by step while later look-ups can still fail. A failing return drops the
  // half-filled item with the unique_ptr, and the reply gets the tail alone.
  auto item = std::make_unique<V_ExchangeItemClass>(L"sprosse");
  const auto fail = [&](const wchar_t* key, int nummer) {
    error.AddTailErrKey(key, MakeString(nummer));
    WriteErrorLog(reply, error, false);
    return false;
  };
  if (m_supplier == nullptr) return fail(L"GLAS_MSG_MAPPING_SPROSSE_NOTFOUND", sprossenNummer);
  // Kept beyond the bar's own block because its colours serve as the fallback when no colour
  // number is given.
  const V_GlasMapping_Sprosse* mapping = nullptr;
  if (sprossenNummer > 0) {
    mapping = m_supplier->GetMappingSprosse(sprossenNummer, false);
    if (mapping == nullptr) return fail(L"GLAS_MSG_MAPPING_SPROSSE_NOTFOUND", sprossenNummer);
    const V_GlasSprossenBasis* basis = m_supplier->GetSprossenBasis(mapping->GetSprosse(), false);
    if (basis == nullptr) return fail(L"GLAS_ERR_SPROSSENBASIS_NOT_FOUND", sprossenNummer);
    item->AddValue(L"sys_sprkey", X_String(basis->GetKurzBez()));
    item->AddValue(L"sys_sprbreite", X_Double(basis->GetBreite()));
  }
  V_ID farbe;
  V_ID innen;
  V_ID aussen;
  if (farbNummer > 0) {
    // A colour number of its own outranks the colours stored with the bar, and the two records are
    // never mixed. Bar 5 with colour 7 takes all three ids from colour record 7; bar 5 alone takes
    // them from bar record 5.
    const V_GlasMapping_ProfilFarbe* profilFarbe = m_supplier->GetMappingProfilFarbe(farbNummer, false);
    if (profilFarbe == nullptr) return fail(L"GLAS_MSG_MAPPING_SPROSSENFARBE_NOTFOUND", farbNummer);
    farbe = profilFarbe->GetProfilFarbe();
    innen = profilFarbe->GetProfilFarbeInnen();
    aussen = profilFarbe->GetProfilFarbeAussen();
  } else if (mapping != nullptr) {
    // This is a notice, not a refusal: the message goes into the error, the service carries on and
    // the reply can still end as valid.
    error.AddTailErrKey(L"GLAS_MSG_MAPPING_SPROSSENFARBE_NOTDEFINED", MakeString(farbNummer));
    farbe = mapping->GetSprossenFarbe();
    innen = mapping->GetSprossenFarbeInnen();
    aussen = mapping->GetSprossenFarbeAussen();
  }
  // The main colour is handled strictly: a valid id without a system colour ends the service. For
  // the inner and outer colours below, the same case only leaves out their key.
  if (farbe.IsValid()) {
    const V_GlasProfilFarbe* system = m_supplier->GetProfilFarbe(farbe, false);
    if (system == nullptr) return fail(L"GLAS_MSG_MAPPING_SYSPROFILFARBE_NOTFOUND", farbNummer);
    item->AddValue(L"sys_sprfarbekey", X_String(system->GetKurzBez()));
  }
  const V_GlasProfilFarbe* innenFarbe = innen.IsValid() ? m_supplier->GetProfilFarbe(innen, false) : nullptr;
  if (innenFarbe != nullptr) item->AddValue(L"sys_sprfarbeinnen", X_String(innenFarbe->GetKurzBez()));
  const V_GlasProfilFarbe* aussenFarbe = aussen.IsValid() ? m_supplier->GetProfilFarbe(aussen, false) : nullptr;
  if (aussenFarbe != nullptr) item->AddValue(L"sys_sprfarbeaussen", X_String(aussenFarbe->GetKurzBez()));
  if (reply != nullptr) reply->AddItem(item.release());
  WriteErrorLog(reply, error, true);
  return true;
}

// The three keys are independent and an empty one skips its group, so a request with only
// "sys_sprlagekey" gets back just the position's key and name. A key that is given but not found
// fails the whole service; as the item is built after the last look-up, the reply then holds no
// "sprosse".
bool V_GlasSprossenDataControler::GetSystemSprossenTexte(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                         V_Error& error) {
  V_LStringW basisKey;
  V_LStringW farbKey;
  V_LStringW lagenKey;
  GetStringXValue(input, L"sys_sprkey", basisKey, error, false);
  GetStringXValue(input, L"sys_sprfarbekey", farbKey, error, false);
  GetStringXValue(input, L"sys_sprlagekey", lagenKey, error, false);
  const auto fail = [&](const wchar_t* key, const V_LStringW& parameter) {
    error.AddTailErrKey(key, parameter);
    WriteErrorLog(reply, error, false);
    return false;
  };
  const V_GlasSprossenBasis* basis = nullptr;
  const V_GlasProfilFarbe* farbe = nullptr;
  const V_GlasSprossenParamBasis* lage = nullptr;
  if (!basisKey.IsEmpty()) {
    // A missing supplier is treated like an object that was not found, so without one only a
    // request with empty keys succeeds.
    basis = m_supplier != nullptr ? m_supplier->GetSprossenBasisByKurzBez(basisKey, false) : nullptr;
    if (basis == nullptr) return fail(L"GLAS_ERR_SPROSSENBASIS_NOT_FOUND", basisKey);
  }
  if (!farbKey.IsEmpty()) {
    farbe = m_supplier != nullptr ? m_supplier->GetProfilFarbeByKurzBez(farbKey, false) : nullptr;
    if (farbe == nullptr) return fail(L"GLAS_ERR_PROFILFARBE_NOT_FOUND", farbKey);
  }
  if (!lagenKey.IsEmpty()) {
    lage = m_supplier != nullptr ? m_supplier->GetSprossenParamBasisByKurzBez(lagenKey, false) : nullptr;
    if (lage == nullptr) return fail(L"GLAS_ERR_SPROSSENPARAMBASIS_NOT_FOUND", lagenKey);
  }
  auto* item = new V_ExchangeItemClass(L"sprosse");
  if (basis != nullptr) {
    item->AddValue(L"sys_sprkey", X_String(basis->GetKurzBez()));
    item->AddValue(L"sys_sprbez", X_String(basis->GetLangBez()));
    item->AddValue(L"sys_sprbreite", X_Double(basis->GetBreite()));
  }
  if (farbe != nullptr) {
    item->AddValue(L"sys_sprfarbekey", X_String(farbe->GetKurzBez()));
    item->AddValue(L"sys_sprfarbebez", X_String(farbe->GetLangBez()));
  }
  if (lage != nullptr) {
    item->AddValue(L"sys_sprlagekey", X_String(lage->GetKurzBez()));
    item->AddValue(L"sys_sprlagebez", X_String(lage->GetLangBez()));
  }
  // The item is a plain pointer here, so one of the two branches has to take charge of it.
  if (reply != nullptr) {
    reply->AddItem(item);
  } else {
    delete item;
  }
  WriteErrorLog(reply, error, true);
  return true;
}
