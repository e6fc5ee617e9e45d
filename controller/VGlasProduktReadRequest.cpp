// Reading the product request: the request parameters of a product service by keys and the product
// description ("produkt") that the host sends back, into the controller's current request.
//
// Values are read in two ways: through the request-value readers (a required value that is missing,
// null or of another type adds "APF_ERR_MISSING_XVALUE" with its name; an optional one gives its
// default), or directly (taken when present, not null and of its type, else the default, without a
// message). Component keys are short names of the service product's supplier; a key that names no
// component falls back to the stored product's component with a finished message text of kind 50
// and the reading goes on; without that component the NOT_FOUND key is added and the reader answers
// false where it stops.
#include <array>
#include <cstddef>
#include <type_traits>

#include "controller/VGlasProduktDataControler.h"
#include "fnd/VEvaluateString.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

namespace {

// A direct value: the value when present, not null and of the type, else the default.
template <class T>
T Direct(const V_ExchangeItemClass* item, const wchar_t* name, T defaultValue) {
  return PresentXValue<T>(item, name).value_or(defaultValue);
}

// The form codes the host knows; every other code stands for "another form".
constexpr std::array<int, 39> kFormCodes = {0,   10,  20,  30,  31,  32,  40,  41,  42,  50,  51,  52,  60,
                                            70,  80,  90,  100, 101, 102, 103, 110, 120, 130, 140, 150, 160,
                                            170, 171, 172, 173, 180, 181, 190, 191, 200, 201, 207, 208, 210};
constexpr int kAndereForm = 990;

// A known code is returned unchanged, such as 31; a code outside the table, such as 35, becomes
// 990. An absent form is read as 0, which is in the table and so stays 0.
int NormalizeForm(int form) {
  for (int code : kFormCodes) {
    if (code == form) return form;
  }
  return kAndereForm;
}

// The item a sub-item reader reads: null when the input has none. Such a reader needs the request's
// service product (else it answers false); without its item it answers true and reads nothing; with
// it, it needs the data supplier as well.
enum class Teil { kFehler, kOhne, kLesen };
Teil SubItem(V_GlasRequestProdukt* request, const V_GlasDataSupplier* supplier, const V_ExchangeItemClass* input,
             const wchar_t* name, const V_ExchangeItemClass*& item) {
  // The item is assigned before any test, so the caller's pointer has a defined value for each
  // answer. The missing item is tested before the supplier because a request without this part
  // needs no supplier. Callers turn the answer into their own with "teil == Teil::kOhne".
  item = input != nullptr ? input->GetItemClass(name) : nullptr;
  if (request == nullptr || request->GetServiceProdukt() == nullptr) return Teil::kFehler;
  if (item == nullptr) return Teil::kOhne;
  return supplier != nullptr ? Teil::kLesen : Teil::kFehler;
}

// The thickness to take from a thickness (width) list: the one asked for when the list offers it,
// else the stored one when the list offers that; else none.
enum class Dicke { kAngeboten, kGespeichert, kFehlt };
template <class Liste>
Dicke WaehleDicke(const Liste& liste, double gefragt, double gespeichert, double& dicke) {
  // Asked for 5 with 4 stored and the list 4, 6, 8, the answer is kGespeichert with 4; asked for 6
  // it is kAngeboten with 6. The entry's own thickness is handed on, not the number the host sent,
  // so the value matches the list exactly.
  if (const auto* eintrag = liste.GetElementByDicke(gefragt)) {
    dicke = eintrag->GetDicke();
    return Dicke::kAngeboten;
  }
  // Also set when the answer is kFehlt. The callers must test for that before they use the value,
  // as the stored thickness is then not in the list either.
  dicke = gespeichert;
  return liste.GetElementByDicke(gespeichert) != nullptr ? Dicke::kGespeichert : Dicke::kFehlt;
}

}  // namespace

// The message text receives the supplier's short name, the product's short name and the rejected
// value in this order. Both names are members and must be set before reading starts. The entry
// reports a fallback and does not make the reader fail.
void V_GlasProduktDataControler::AddToDefaultMessage(const wchar_t* key, const V_LStringW& wert, V_Error& error) const {
  V_LStringW text;
  EvaluateString(text, V_GlasResource::Instance()->GetText(key), m_lieferantKurzBez, m_produktKurzBez, wert, NoError());
  error.AddTailError(text, 50);
}

// Values go into the request as they are read and are not taken back. After false the request
// holds everything up to the point where reading stopped. True does not mean that error is empty,
// because many missing values add a message and reading goes on.
bool V_GlasProduktDataControler::ReadRequest(const V_ExchangeItemClass* input, V_Error& error) {
  if (m_request == nullptr) return false;
  V_GlasRequestProdukt& request = *m_request;

  V_LStringW modus;
  const bool modusGelesen = GetStringXValue(input, L"param1", modus, error, true);
  // In mode 3 width, height and material type are required; in mode 2 they are optional. If the
  // mode itself is missing, r3 is false, the size block is skipped and the rest is still read.
  const bool r3 = modusGelesen && modus.Compare(L"3") == 0;
  if (modusGelesen) {
    request.SetAufrufModus(modus);
    if (r3 || modus.Compare(L"2") == 0) {
      double breite = 0.0;
      if (GetDoubleXValueOrDefault(input, L"breite", breite, error, r3)) request.SetBreite(breite);
      double hoehe = 0.0;
      if (GetDoubleXValueOrDefault(input, L"hoehe", hoehe, error, r3)) request.SetHoehe(hoehe);
      request.SetForm(NormalizeForm(Direct<int>(input, L"form", 0)));
      const double flaeche = Direct<double>(input, L"flaeche", 0.0);
      // An area of 0 or less, or none at all, is replaced by the request's own geometric area.
      // This stands after width, height and form so that the request already holds the new size
      // when it is asked.
      request.SetFlaeche(flaeche > 0.0 ? flaeche : request.GetGeomFlaeche());
      request.SetGedreht(Direct<bool>(input, L"gedreht", false));
    }
  }

  int materialArt = 0;
  if (GetInt32XValue(input, L"matart", materialArt, error, r3)) request.SetMaterialArt(NormalizeArtCode(materialArt));
  V_LStringW sprache;
  if (GetStringXValue(input, L"lang1", sprache, error, false)) request.SetDrucktextSprache1(sprache);
  // The current language is taken only if the request still has no first language, so one set
  // earlier survives a call without "lang1". The second language has no such default.
  if (request.GetDrucktextSprache1().IsEmpty())
    request.SetDrucktextSprache1(VGetLanguageSettings()->GetCurrentLanguage());
  // The same buffer is used for both languages; it is emptied so that the first one cannot pass
  // for the second.
  sprache.Empty();
  if (GetStringXValue(input, L"lang2", sprache, error, false)) request.SetDrucktextSprache2(sprache);
  request.SetErfassungsText(Direct<bool>(input, L"erftext", false));
  request.SetAuswertung(Direct<bool>(input, L"auswert", false));
  request.SetSingle2D(Direct<bool>(input, L"single2d", false));
  request.SetMultiFp(Direct<bool>(input, L"multifp", false));
  // The host says explicitly whether it calls from its construction; else the call mode decides.
  if (const auto konstruktion = PresentXValue<bool>(input, L"konstruktion"))
    request.SetKonstruktion(X_Bool(*konstruktion));

  // Reset for each reading, because the condition for the edge seal below tests this code and must
  // not see the result of an earlier request.
  m_randVariante = 0;
  // The edge-seal proposal "randvar" (none: code 21); its outcome is the edge-variant code alone.
  if (request.GetAufrufModus().Compare(L"3") < 0 && Direct<int>(input, L"setavar", 0) > 0)
    ApplyRandAustausch(input != nullptr ? input->GetItemClass(L"randvar") : nullptr);

  const V_GlasServiceProdukt* service = request.GetServiceProdukt();
  // A single-pane build has no edge seal to read. After a proposal that ended with code 2 or 3,
  // "rv_changed" is not looked at either, and the host's edge seal data stays unread.
  if (service != nullptr && service->GetProduktAufbauArt() != AT_ProduktAufbauArt_Einfach && m_randVariante != 2 &&
      m_randVariante != 3) {
    bool changed = false;
    if (GetBoolXValue(input, L"rv_changed", changed, error, false)) request.SetRandverbundChanged(changed);
    if (changed && !ReadRandverbund(input, error)) return false;
  }

  request.SetHasStufenglas(Direct<bool>(input, L"hasstufenglas", false));
  request.SetStufenglasChanged(Direct<bool>(input, L"stg_changed", false));
  // The step shape and the step data count only together with "hasstufenglas". A "stg_changed"
  // without it is stored in the request but reads nothing.
  if (request.HasStufenglas()) {
    request.SetGlasStufenForm(Direct<int>(input, L"glasstufe_form", 0));
    if (request.IsStufenglasChanged() && !ReadStufenglas(input, error)) return false;
  }

  request.SetScheibenaufbauChanged(Direct<bool>(input, L"sch_changed", false));
  if (request.IsScheibenaufbauChanged()) {
    // Must follow ReadRandverbund: ReadSZR checks the cavity widths against the spacer in the
    // request, which may have been replaced just before. If it answers false, the properties and
    // technical values are not read.
    if (!ReadScheibenaufbau(input, error)) return false;
    ReadEigenschaften(input, error);
    bool outOfDate = false;
    // Required at this point, since the panes were changed; if it is missing, a message is added
    // and the request keeps its earlier flag.
    if (GetBoolXValue(input, L"tw_outofdate", outOfDate, error, true)) request.SetTechWerteOutOfDate(outOfDate);
    ReadTechnischeWerte(input);
  }

  // Called without a condition, as the reader itself answers true when the item is absent. It
  // answers false without a service product, so such a request ends here at the latest, before the
  // permission values.
  if (!ReadMultiRandverbund(input, error)) return false;

  V_LStringW stempel;
  if (GetStringXValue(input, L"permitted_by", stempel, error, false)) request.SetPermittedBy(stempel);
  // Emptied so that the value of "permitted_by" cannot end up in "permitted_at".
  stempel.Empty();
  if (GetStringXValue(input, L"permitted_at", stempel, error, false)) request.SetPermittedAt(stempel);
  return true;
}

bool V_GlasProduktDataControler::ReadRandverbund(const V_ExchangeItemClass* input, V_Error& error) {
  const V_ExchangeItemClass* item = nullptr;
  const Teil teil = SubItem(m_request.get(), m_supplier, input, L"randverbund", item);
  if (teil != Teil::kLesen) return teil == Teil::kOhne;
  const V_GlasServiceProdukt* service = m_request->GetServiceProdukt();
  const V_ID lieferant = service->GetIDLieferant();
  // May be null. The calls below then pass an empty id as the stored component.
  const V_GlasProdukt* gespeichert = service->GetProdukt();

  // A component by its key, else the stored product's with a message, else not found and the end;
  // then its colour (execution) by key in its list, else a message. A missing key skips both.
  using K = V_GlasKomponentenWahl;
  // Serves spacer and seal alike: the two lookups come in as pointers to supplier methods and the
  // list search as a lambda. It answers false only if neither the key nor the stored id leads to a
  // component, because there is then no list in which to look up the colour or execution.
  const auto read = [&](const wchar_t* keyName, K::Komponente komponente, const wchar_t* toDefault,
                        const wchar_t* notFound, auto byKurzBez, auto byKid, const V_ID& gespeichertKid,
                        const wchar_t* elementName, K::Komponente elementKomponente, const wchar_t* elementToDefault,
                        auto findElement) {
    V_LStringW key;
    // A missing key leaves its message in error but does not stop the reading; the request keeps
    // its component and its colour.
    if (!GetStringXValue(item, keyName, key, error, true)) return true;
    const auto* gefunden = (m_supplier->*byKurzBez)(lieferant, key, false);
    if (gefunden != nullptr) {
      m_request->SetKid(komponente, gefunden->GetKid());
      // The component's own short name is stored, whereas the colour or execution further down is
      // stored with the key the host sent.
      m_request->SetKey(komponente, gefunden->GetKurzBez());
    } else if ((gefunden = (m_supplier->*byKid)(gespeichertKid, false)) != nullptr) {
      // In the fallback just the message is written, and the kid and key in the request stay as
      // they were. The stored component is still needed, because the colour or execution is looked
      // up in its list next.
      AddToDefaultMessage(toDefault, key, error);
    } else {
      error.AddTailErrKey(notFound, key);
      return false;
    }
    // Emptied before reuse, so that the component's key is not searched for as a colour.
    key.Empty();
    if (!GetStringXValue(item, elementName, key, error, true)) return true;
    if (const auto* element = findElement(*gefunden, key)) {
      m_request->SetKid(elementKomponente, element->GetKid());
      m_request->SetKey(elementKomponente, key);
    } else {
      AddToDefaultMessage(elementToDefault, key, error);
    }
    return true;
  };
  // The spacer comes first, and its failure ends the reader: seal and pressure compensation then
  // remain unread, while a spacer already set stays set.
  if (!read(L"ahkey", K::kAbstandshalter, L"GLAS_ERR_ABSTHALTER_TO_DEFAULT", L"GLAS_ERR_ABSTHALTER_NOT_FOUND",
            &V_GlasDataSupplier::GetAbstandshalterByKurzBez, &V_GlasDataSupplier::GetAbstandshalter,
            gespeichert != nullptr ? gespeichert->GetIDAbstandshalter() : V_ID(), L"afkey", K::kAbstandshalterFarbe,
            L"GLAS_ERR_ABSTHALTER_FARBE_TO_DEFAULT",
            [](const V_GlasAbstandshalter& a, const V_LStringW& k) { return a.GetSZRFarbeListe().GetElementByKey(k); }))
    return false;
  if (!read(L"sdkey", K::kSekundaerDichtung, L"GLAS_ERR_SEKDICHTUNG_TO_DEFAULT", L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND",
            &V_GlasDataSupplier::GetSekundaerDichtungByKurzBez, &V_GlasDataSupplier::GetSekundaerDichtung,
            gespeichert != nullptr ? gespeichert->GetIDSekundaerDichtung() : V_ID(), L"dakey", K::kDichtungsAusfuehrung,
            L"GLAS_ERR_DICHTUNGSART_TO_DEFAULT", [](const V_GlasSekundaerDichtung& d, const V_LStringW& k) {
              return d.GetDichtungZuschlagListe().GetElementByKey(k);
            }))
    return false;

  bool druckausgleich = false;
  if (GetBoolXValue(item, L"druckausgleich", druckausgleich, error, true)) m_request->SetDruckausgleich(druckausgleich);
  return true;
}

bool V_GlasProduktDataControler::ReadStufenglas(const V_ExchangeItemClass* input, V_Error& error) {
  const V_ExchangeItemClass* item = nullptr;
  const Teil teil = SubItem(m_request.get(), m_supplier, input, L"stufenglas", item);
  if (teil != Teil::kLesen) return teil == Teil::kOhne;
  const V_GlasServiceProdukt* service = m_request->GetServiceProdukt();
  const V_ID lieferant = service->GetIDLieferant();
  const V_GlasProdukt* gespeichert = service->GetProdukt();

  // Each component: found by its key, else the stored product's, else nothing.
  const auto read = [&](const wchar_t* name, const wchar_t* toDefault, V_GlasKomponentenWahl::Komponente komponente,
                        auto byKurzBez, auto byKid, const V_ID& (V_GlasProdukt::*storedKid)() const) {
    V_LStringW key;
    // A missing key adds its message and ends this one component; the other two are still read.
    if (!GetStringXValue(item, name, key, error, true)) return;
    if (const auto* komponenteGefunden = (m_supplier->*byKurzBez)(lieferant, key, false)) {
      m_request->SetKid(komponente, komponenteGefunden->GetKid());
      m_request->SetKey(komponente, komponenteGefunden->GetKurzBez());
    } else if (gespeichert != nullptr && (m_supplier->*byKid)((gespeichert->*storedKid)(), false) != nullptr) {
      AddToDefaultMessage(toDefault, key, error);
    }
  };
  read(L"gsvkey", L"GLAS_ERR_GLASSTUFENVERBUND_TO_DEFAULT", V_GlasKomponentenWahl::kGlasStufenVerbund,
       &V_GlasDataSupplier::GetGlasStufenVerbundByKurzBez, &V_GlasDataSupplier::GetGlasStufenVerbund,
       &V_GlasProdukt::GetIDStufenVerbund);
  read(L"refkey", L"GLAS_ERR_RANDEINFAERBUNG_TO_DEFAULT", V_GlasKomponentenWahl::kRandeinfaerbung,
       &V_GlasDataSupplier::GetRandeinfaerbungenByKurzBez, &V_GlasDataSupplier::GetRandeinfaerbungen,
       &V_GlasProdukt::GetIDRandeinfaerbung);
  read(L"kabkey", L"GLAS_ERR_KANTENBEARBEITUNG_TO_DEFAULT", V_GlasKomponentenWahl::kKantenbearbeitung,
       &V_GlasDataSupplier::GetKantenbearbeitungenByKurzBez, &V_GlasDataSupplier::GetKantenbearbeitungen,
       &V_GlasProdukt::GetIDKantenbearbeitung);
  return true;
}

bool V_GlasProduktDataControler::ReadScheibenaufbau(const V_ExchangeItemClass* input, V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* gespeichert = service != nullptr ? service->GetProdukt() : nullptr;
  // The stored product is needed from the start, because each pane and cavity falls back to its
  // counterpart in it.
  if (gespeichert == nullptr) return false;
  const V_ExchangeItemSequence* aufbau = input != nullptr ? input->GetItemSequence(L"scheibenaufbau") : nullptr;
  if (aufbau == nullptr) {
    AddMissingXValue(error, L"scheibenaufbau");
    return false;
  }
  // Panes stand at the even positions 0 to 6, cavities at the odd positions 1 to 5; nothing beyond.
  const int count = aufbau->GetCount() < 7 ? aufbau->GetCount() : 7;
  for (int i = 0; i < count; ++i) {
    const V_ExchangeItemClass* element = aufbau->GetItemClassByIdx(i);
    if (element == nullptr) continue;
    // Position and name must agree, otherwise the element is passed over without a message.
    // Position 0 gives pane 1, 1 gives cavity 1, 2 gives pane 2 and 5 gives cavity 3. The answers
    // of the two readers are not used: a failed pane shows up in error alone, and the next element
    // is still read.
    if (i % 2 == 0 && element->GetName() == L"scheibe") {
      ReadScheibe(element, m_request->GetScheibe(i / 2 + 1), gespeichert->GetScheibe(i / 2 + 1), error);
    } else if (i % 2 == 1 && element->GetName() == L"szr") {
      ReadSZR(element, m_request->GetSZR((i + 1) / 2), gespeichert->GetSZR((i + 1) / 2), error);
    }
  }
  return true;
}

bool V_GlasProduktDataControler::ReadScheibe(const V_ExchangeItemClass* item, V_GlasProduktScheibe* scheibe,
                                             const V_GlasProduktScheibe* gespeichert, V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  if (service == nullptr || scheibe == nullptr || gespeichert == nullptr || m_supplier == nullptr) return false;
  V_LStringW key;
  double dicke = 0.0;
  bool gedreht = false;
  // The chain stops at the first value that is missing, so at most one of the three is reported.
  // Nothing has been written to the pane by then.
  if (!GetStringXValue(item, L"sckey", key, error, true) ||
      !GetDoubleXValueOrDefault(item, L"scdicke", dicke, error, true) ||
      !GetBoolXValue(item, L"gedreht", gedreht, error, true))
    return false;

  const V_GlasGlas* glas = m_supplier->GetGlasByKurzBez(service->GetIDLieferant(), key, false);
  if (glas != nullptr) {
    // From here on the pane changes step by step. If the thickness fails below, the new glass and
    // the turned flag are already in the request.
    scheibe->SetIDGlas(glas->GetKid());
  } else if ((glas = m_supplier->GetGlas(gespeichert->GetIDGlas(), false)) != nullptr) {
    AddToDefaultMessage(L"GLAS_ERR_GLAS_TO_DEFAULT", key, error);
  } else {
    error.AddTailErrKey(L"GLAS_ERR_GLAS_NOT_FOUND", key);
    return false;
  }
  scheibe->SetGedreht(gedreht);

  double neu = 0.0;
  // The list belongs to the glass found above, which may be the stored one. A thickness offered by
  // the requested glass can therefore be absent after a fallback, and the stored thickness is
  // tried next.
  const Dicke wahl = WaehleDicke(glas->GetDickeListe(), dicke, gespeichert->GetDicke(), neu);
  if (wahl == Dicke::kFehlt) {
    // Names the thickness the host asked for, not the stored one that was tried after it.
    error.AddTailErrKey(L"GLAS_ERR_GLASDICKE_NOT_FOUND", MakeString(dicke, 1, true), glas->GetKurzBez());
    return false;
  }
  if (wahl == Dicke::kGespeichert)
    AddToDefaultMessage(L"GLAS_ERR_GLASDICKE_TO_DEFAULT", MakeString(dicke, 1, true), error);
  scheibe->SetDicke(neu);
  return true;
}

bool V_GlasProduktDataControler::ReadSZR(const V_ExchangeItemClass* item, V_GlasProduktSZR* szr,
                                         const V_GlasProduktSZR* gespeichert, V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  if (service == nullptr || szr == nullptr || gespeichert == nullptr || m_supplier == nullptr) return false;
  V_LStringW key;
  double dicke = 0.0;
  if (!GetStringXValue(item, L"szgaskey", key, error, true) ||
      !GetDoubleXValueOrDefault(item, L"szdicke", dicke, error, true))
    return false;

  // The gas is settled before the width. If the width fails afterwards, the new gas stays in the
  // cavity.
  if (const V_GlasGasFuellung* gas = m_supplier->GetGasFuellungByKurzBez(service->GetIDLieferant(), key, false)) {
    szr->SetIDGasFuellung(gas->GetKid());
  } else if (m_supplier->GetGasFuellung(gespeichert->GetIDGasFuellung(), false) != nullptr) {
    AddToDefaultMessage(L"GLAS_ERR_GASFUELLUNG_TO_DEFAULT", key, error);
  } else {
    error.AddTailErrKey(L"GLAS_ERR_GASFUELLUNG_NOT_FOUND", key);
    return false;
  }

  // The widths come from the request's spacer, else from the stored product's.
  const auto mitBreiten = [&](const V_ID& kid) -> const V_GlasAbstandshalter* {
    // A spacer with an empty width list counts as none, so that the search moves on to the stored
    // product's spacer instead of rejecting every width.
    const V_GlasAbstandshalter* abstandshalter = kid.IsValid() ? m_supplier->GetAbstandshalter(kid, false) : nullptr;
    return abstandshalter != nullptr && !abstandshalter->GetSZRDickeListe().IsEmpty() ? abstandshalter : nullptr;
  };
  const V_GlasAbstandshalter* abstandshalter = mitBreiten(m_request->GetKidAbstandshalter());
  if (abstandshalter == nullptr && service->GetProdukt() != nullptr)
    abstandshalter = mitBreiten(service->GetProdukt()->GetIDAbstandshalter());
  if (abstandshalter == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_ABSTHALTER_NOT_FOUND", V_LStringW());
    return false;
  }

  double neu = 0.0;
  // As with the panes, a width the spacer does not offer gives way to the stored one. For 15 with
  // 16 stored and the list 12, 14, 16, the cavity gets 16 and error gets a message.
  const Dicke wahl = WaehleDicke(abstandshalter->GetSZRDickeListe(), dicke, gespeichert->GetDicke(), neu);
  if (wahl == Dicke::kFehlt) {
    error.AddTailErrKey(L"GLAS_ERR_GLASSZRDICKE_NOT_FOUND", MakeString(dicke, 2, true), abstandshalter->GetKurzBez());
    return false;
  }
  if (wahl == Dicke::kGespeichert)
    AddToDefaultMessage(L"GLAS_ERR_GLASSZRDICKE_TO_DEFAULT", MakeString(dicke, 1, true), error);
  szr->SetDicke(neu);
  return true;
}

void V_GlasProduktDataControler::ReadEigenschaften(const V_ExchangeItemClass* input, V_Error& error) {
  const V_ExchangeItemClass* item = input != nullptr ? input->GetItemClass(L"eigenschaften") : nullptr;
  if (m_request == nullptr || item == nullptr) return;
  V_GlasProduktEigenschaften& eigenschaften = m_request->GetEigenschaften();
  using Setter = void (V_GlasProduktEigenschaften::*)(bool);
  // Each row ties a name in the item to its setter, so a further property needs just a row here;
  // the loop stays as it is.
  const struct {
    const wchar_t* name;
    Setter set;
  } flags[] = {
      {L"waerme", &V_GlasProduktEigenschaften::SetDBWaermeschutz},
      {L"sonne", &V_GlasProduktEigenschaften::SetDBSonnenschutz},
      {L"srein", &V_GlasProduktEigenschaften::SetDBSelbstreinigend},
      {L"entsp", &V_GlasProduktEigenschaften::SetDBEntspiegelt},
      {L"versp", &V_GlasProduktEigenschaften::SetDBVerspiegelt},
      {L"schall", &V_GlasProduktEigenschaften::SetDBSchallschutz},
      {L"wurf", &V_GlasProduktEigenschaften::SetDBDurchwurfhemmend},
      {L"bruch", &V_GlasProduktEigenschaften::SetDBDurchbruchhemmend},
      {L"uekopf", &V_GlasProduktEigenschaften::SetDBUeberkopfAusstattung},
      {L"stufen", &V_GlasProduktEigenschaften::SetDBStufenglasZulassung},
  };
  for (const auto& flag : flags) {
    bool on = false;
    // A missing flag adds a message and leaves that property unchanged instead of clearing it. The
    // remaining flags are still read.
    if (GetBoolXValue(item, flag.name, on, error, true)) (eigenschaften.*flag.set)(on);
  }
}

void V_GlasProduktDataControler::ReadTechnischeWerte(const V_ExchangeItemClass* input) {
  const V_ExchangeItemClass* item = input != nullptr ? input->GetItemClass(L"technischewerte") : nullptr;
  if (m_request == nullptr || item == nullptr) return;
  V_GlasTechnischeWerte& werte = m_request->GetTechnischeWerte();
  using Setter = void (V_GlasTechnischeWerte::*)(const X_Double&);
  const struct {
    const wchar_t* name;
    Setter set;
  } values[] = {
      {L"tecw_ug", &V_GlasTechnischeWerte::SetDBTech_UG_Wert}, {L"tecw_g", &V_GlasTechnischeWerte::SetDBTech_G_Wert},
      {L"tecw_sc", &V_GlasTechnischeWerte::SetDBTech_SC_Wert}, {L"tecw_tl", &V_GlasTechnischeWerte::SetDBTech_TL_Wert},
      {L"tecw_rl", &V_GlasTechnischeWerte::SetDBTech_RL_Wert}, {L"tecw_ra", &V_GlasTechnischeWerte::SetDBTech_RA_Wert},
      {L"tecw_rw", &V_GlasTechnischeWerte::SetDBTech_RW_Wert},
  };
  // Here an absent value does overwrite: without a message it becomes 0.0. An item that carries
  // only some of the values therefore resets the others.
  for (const auto& value : values) (werte.*value.set)(X_Double(Direct<double>(item, value.name, 0.0)));
  const int klasse = Direct<int>(item, L"tecw_ws", -1);
  // Classes 1 to 7 are kept, everything else becomes -1: 3 stays 3, while 0, 8 and an absent value
  // all give -1.
  werte.SetDBWiderstandsKlasse(X_Int32(klasse >= 1 && klasse <= 7 ? klasse : -1));
  if (m_sandwich) m_request->SetPsiWert(X_Double(Direct<double>(item, L"tecw_psi", 0.0)));
}

bool V_GlasProduktDataControler::ReadMultiRandverbund(const V_ExchangeItemClass* input, V_Error& error) {
  const V_ExchangeItemClass* item = nullptr;
  const Teil teil = SubItem(m_request.get(), m_supplier, input, L"multi_randverbund", item);
  if (teil != Teil::kLesen) return teil == Teil::kOhne;
  const V_GlasServiceProdukt* service = m_request->GetServiceProdukt();
  const V_ID lieferant = service->GetIDLieferant();
  V_GlasMultiRandverbund& multi = m_request->GetMultiRandverbund();

  // The "multiple" flags: spacer, colour, seal, execution, pressure compensation.
  using Setter = void (V_GlasMultiRandverbund::*)(bool);
  const struct {
    const wchar_t* name;
    Setter set;
  } flags[] = {
      {L"ah_multiple", &V_GlasMultiRandverbund::SetAbstandshalterMultiple},
      {L"af_multiple", &V_GlasMultiRandverbund::SetAbstandshalterFarbeMultiple},
      {L"sd_multiple", &V_GlasMultiRandverbund::SetSekundaerDichtungMultiple},
      {L"da_multiple", &V_GlasMultiRandverbund::SetDichtungsAusfuehrungMultiple},
      {L"dra_multiple", &V_GlasMultiRandverbund::SetDruckausgleichMultiple},
  };
  // The positions follow the rows of flags, and the calls below pick spacer and colour by 0 and 1,
  // seal and execution by 2 and 3; a row moved above must be moved here too. The false at the
  // start means that a missing flag counts as "the same on every seal", which makes the key
  // required.
  bool multiple[5] = {false, false, false, false, false};
  for (std::size_t i = 0; i < 5; ++i) {
    const Setter set = flags[i].set;
    if (GetBoolXValue(item, flags[i].name, multiple[i], error, true)) (multi.*set)(multiple[i]);
  }

  // Spacer and colour, then seal and execution. A component that is the same on every edge seal is
  // named by its key; one that differs while its colour (execution) is the same is the request's.
  // The colour (execution) is looked up in the component's list when it is the same on every seal.
  const auto read = [&](bool komponenteMultiple, bool elementMultiple, const wchar_t* keyName,
                        const wchar_t* elementName, const wchar_t* notFound, auto byKurzBez, auto byKid,
                        const V_ID& requestKid, auto setKomponente, auto findElement, auto setElement) {
    using Komponente = std::remove_pointer_t<decltype((m_supplier->*byKid)(V_ID(), false))>;
    // Stays null when both component and colour differ between the seals. The return on
    // elementMultiple below comes before the pointer is used and must stay there.
    const Komponente* komponente = nullptr;
    V_LStringW key;
    if (!komponenteMultiple) {
      // A missing component key ends the whole reader here, while ReadRandverbund goes on in that
      // case. There is no fallback to the stored product either.
      if (!GetStringXValue(item, keyName, key, error, true)) return false;
      komponente = (m_supplier->*byKurzBez)(lieferant, key, false);
      if (komponente == nullptr) {
        error.AddTailErrKey(notFound, key);
        return false;
      }
      setKomponente(*komponente);
    } else if (!elementMultiple) {
      // The component differs, so the item names none. The one in the request, possibly set by
      // ReadRandverbund just before, supplies the list in which the common colour or execution is
      // looked up.
      komponente = (m_supplier->*byKid)(requestKid, false);
      if (komponente == nullptr) {
        error.AddTailErrKey(notFound);
        return false;
      }
    }
    if (elementMultiple) return true;
    key.Empty();
    // A missing colour or execution key stops the reader if the component is the same on every
    // seal, and is passed over with its message if the component differs.
    if (!GetStringXValue(item, elementName, key, error, true)) return komponenteMultiple;
    // A key that the list does not contain is skipped without a message, and the earlier colour or
    // execution remains.
    if (const auto* element = findElement(*komponente, key)) setElement(*element);
    return true;
  };
  if (!read(
          multiple[0], multiple[1], L"ahkey", L"afkey", L"GLAS_ERR_ABSTHALTER_NOT_FOUND",
          &V_GlasDataSupplier::GetAbstandshalterByKurzBez, &V_GlasDataSupplier::GetAbstandshalter,
          m_request->GetKidAbstandshalter(),
          [&](const V_GlasAbstandshalter& a) {
            multi.SetKidAbstandshalter(a.GetKid());
            multi.SetKeyAbstandshalter(a.GetKurzBez());
          },
          [](const V_GlasAbstandshalter& a, const V_LStringW& k) { return a.GetSZRFarbeListe().GetElementByKey(k); },
          [&](const V_GlasSZRFarbe& f) {
            multi.SetKidAbstandshalterFarbe(f.GetKid());
            // What is kept as the key is the colour's text from the list entry, not the key the
            // host sent.
            multi.SetKeyAbstandshalterFarbe(f.GetFarbText());
          }))
    return false;
  if (!read(
          multiple[2], multiple[3], L"sdkey", L"dakey", L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND",
          &V_GlasDataSupplier::GetSekundaerDichtungByKurzBez, &V_GlasDataSupplier::GetSekundaerDichtung,
          m_request->GetKidSekundaerDichtung(),
          [&](const V_GlasSekundaerDichtung& d) {
            multi.SetKidSekundaerDichtung(d.GetKid());
            multi.SetKeySekundaerDichtung(d.GetKurzBez());
          },
          [](const V_GlasSekundaerDichtung& d, const V_LStringW& k) {
            return d.GetDichtungZuschlagListe().GetElementByKey(k);
          },
          [&](const V_GlasDichtungZuschlag& z) {
            multi.SetKidDichtungsAusfuehrung(z.GetKid());
            multi.SetKeyDichtungsAusfuehrung(z.GetKeyDichtungsAusf());
          }))
    return false;

  bool druckausgleich = false;
  // Read whatever its "multiple" flag says; if it is missing, a message is added and the earlier
  // value stays.
  if (GetBoolXValue(item, L"druckausgleich", druckausgleich, error, true)) multi.SetDruckausgleich(druckausgleich);
  // Both marks are set at the very end. A reader that stopped before leaves them untouched,
  // although flags and components may already have been written to multi.
  multi.SetVorhanden(true);
  m_request->SetMultiRandverbundGelesen(true);
  return true;
}
