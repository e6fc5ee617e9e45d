// Service 42: the product mapping of one request, on a working copy of the mapped product.
#include <memory>
#include <utility>

#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktDataControler.h"
#include "controller/VGlasProduktMappingControler.h"
#include "fnd/VLanguageSettings.h"
#include "fnd/XValues.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasMapping.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasServiceProdukt.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"

namespace {

V_GlasProduktMappingControler::WriteFpDatenRecorder& Recorder() {
  // Built on first use, so it does not depend on the order in which static objects of different
  // source files are initialised.
  static V_GlasProduktMappingControler::WriteFpDatenRecorder recorder;
  return recorder;
}

// An Int32 of the request: absent, null or of another type gives the default.
int Int32Of(const V_ExchangeItemClass* input, const wchar_t* key, int fallback) {
  const V_ExchangeValue* value = input != nullptr ? input->GetItemValue(key) : nullptr;
  // Nothing is converted: a profile number sent as the text "5" gives the fallback, just as a
  // missing key does.
  if (value == nullptr || value->IsNull() || value->GetDataType() != AT_Int32) return fallback;
  return value->GetInt32Value();
}

// A message of the request with the price list and the code.
void MeldeStandardglas(V_ErrorLog& log, const wchar_t* key, const V_LStringW& gpl, const V_LStringW& stdglas) {
  V_Error meldung;
  meldung.AddTailErrKey(key, gpl, stdglas);
  log.AddError(meldung);
}

}  // namespace

void V_GlasProduktMappingControler::SetWriteFpDatenRecorder(WriteFpDatenRecorder recorder) {
  Recorder() = std::move(recorder);
}

bool V_GlasProduktMappingControler::WriteFpDaten(const V_GlasProdukt* produkt, const V_GlasProdukt* arbeitsProdukt,
                                                 const V_LStringW& aufrufModus, const V_ID& farbKid, bool aufbauChanged,
                                                 bool randverbundChanged, const V_GlasLieferant* lieferant,
                                                 V_ExchangeItemClass* item, V_Error& error) {
  // The recorder gets its own copy of the working product and may keep it after MapProdukt has
  // destroyed the original. With a recorder installed, produkt and lieferant are dereferenced here
  // and must not be null.
  if (Recorder()) {
    WriteFpDatenAufruf aufruf;
    aufruf.produkt = produkt->GetKid();
    if (arbeitsProdukt != nullptr) aufruf.arbeitsProdukt.reset(arbeitsProdukt->CreateCopy());
    aufruf.aufrufModus = aufrufModus;
    aufruf.abstandshalterFarbe = farbKid;
    aufruf.scheibenaufbauChanged = aufbauChanged;
    aufruf.randverbundChanged = randverbundChanged;
    aufruf.lieferant = lieferant->GetKid();
    Recorder()(aufruf);
  }
  V_GlasProduktDataControler daten(m_supplier.get());
  return daten.WriteFpDatenForRequest(produkt, arbeitsProdukt, aufrufModus, farbKid, aufbauChanged, randverbundChanged,
                                      lieferant, item, error);
}

// Resolves the standard glass to a stored product, changes a copy of it step by step and describes
// the result. Failures before the copy exists end the call through WriteErrorReply. Later ones
// just set valid to false and let the remaining steps run, so one reply can carry several
// messages.
bool V_GlasProduktMappingControler::MapProdukt(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error) {
  V_ErrorLog log;
  V_LStringW aufrufModus, gpl, stdglas;
  GetStringXValue(input, L"param1", aufrufModus, error, false);
  GetStringXValue(input, L"gpl", gpl, error, true);
  GetStringXValue(input, L"stdglas", stdglas, error, true);
  if (gpl.IsEmpty() || stdglas.IsEmpty()) {
    MeldeStandardglas(log, L"GLAS_MSG_MAPPING_STANDARDGLAS_NOPARAMETER", gpl, stdglas);
    WriteErrorReply(log, reply);
    return false;
  }
  const V_LStringW hex = V_GlasMapping_Standardglas::HexCodeOf(stdglas);
  V_LStringW sonderglas[6];
  const wchar_t* const sonderglasKeys[6] = {L"sglas_a", L"sglas_m", L"sglas_i", L"sglas_1", L"sglas_2", L"sglas_3"};
  // Runs parallel to the keys above. The fixed positions come first so that their flags are set
  // before an automatic code picks its place: once "sglas_a" has taken the outer pane, an
  // "sglas_1" glass that prefers the outside goes inside.
  const int sonderglasLagen[6] = {kLageAussen,      kLageMitte,       kLageInnen,
                                  kLageAutomatisch, kLageAutomatisch, kLageAutomatisch};
  for (int i = 0; i < 6; ++i) GetStringXValue(input, sonderglasKeys[i], sonderglas[i], error, false);
  const int randp = Int32Of(input, L"randp", -1);
  const int randf = Int32Of(input, L"randf", 0);
  const int szrA = Int32Of(input, L"szr_a", -1);
  const int szrI = Int32Of(input, L"szr_i", -1);
  ClearLagen();

  // A longer hex form cannot have been stored.
  const V_GlasMapping_Standardglas* mapping =
      hex.GetLength() <= kMaxHexCodeLength ? m_supplier->GetMappingStandardglas(gpl, hex, false) : nullptr;
  const wchar_t* fehlt = nullptr;
  const V_GlasProdukt* gespeichert = nullptr;
  const V_GlasLieferant* lieferant = nullptr;
  // Each lookup needs the result of the one before, so the chain stops at the first gap. If fehlt
  // is still null afterwards, mapping, gespeichert and lieferant are all set.
  if (mapping == nullptr) {
    fehlt = L"GLAS_MSG_MAPPING_STANDARDGLAS_NOTFOUND";
  } else if ((gespeichert = m_supplier->GetGlasProdukt(mapping->GetGlasprodukt(), false)) == nullptr) {
    fehlt = L"GLAS_MSG_MAPPING_GLASPRODUKT_NOTFOUND";
  } else if ((lieferant = m_supplier->GetLieferant(gespeichert->GetIDLieferant(), false)) == nullptr) {
    fehlt = L"GLAS_MSG_MAPPING_GLASLIEFERANT_NOTFOUND";
  }
  if (fehlt != nullptr) {
    MeldeStandardglas(log, fehlt, gpl, stdglas);
    WriteErrorReply(log, reply);
    return false;
  }

  // The steps change this copy alone; gespeichert has to stay as it is, because it is the
  // reference for the comparisons further down.
  std::unique_ptr<V_GlasProdukt> kopie(gespeichert->CreateCopy());
  kopie->SetKid(gespeichert->GetKid());
  V_ID farbKid;
  double dickeAussen = szrA;
  double dickeInnen = szrI;
  bool valid = true;
  bool changed = false;
  bool aufbauChanged = false;
  bool randverbundTaken = false;

  // Done before the special glasses, so that a special glass overrides the pane the record filled.
  // It does not set changed; its differences are found by comparing with gespeichert later.
  if (mapping->IsGlasproduktChanged()) {
    MapProduktKomponenten(kopie.get(), &mapping->GetReplacement(), lieferant->GetKurzBez(), log);
  }

  for (int i = 0; i < 6; ++i) {
    if (sonderglas[i].IsEmpty()) continue;
    if (MapSonderglas(kopie.get(), gpl, sonderglas[i], sonderglasLagen[i], log)) {
      changed = true;
    } else {
      valid = false;
    }
  }
  aufbauChanged = changed;

  const int scheiben = static_cast<int>(kopie->GetProduktAufbauArt());
  if (scheiben > 1) {
    if (randp > 0) {
      // A width that was not requested is filled from the copy, so that the existing cavity is
      // also checked against the new spacer. A stored 16 the new spacer cannot take is thus
      // replaced or reported.
      if (szrA <= 0) dickeAussen = kopie->GetSZR(1)->GetDicke();
      if (szrI <= 0 && scheiben > 2) dickeInnen = kopie->GetSZR(2)->GetDicke();
      if (MapAbstandshalter(kopie.get(), randp, randf, farbKid, dickeAussen, dickeInnen, log)) {
        randverbundTaken = true;
        changed = true;
      } else {
        valid = false;
      }
    } else {
      // Without a new profile just the requested widths are checked, against the spacer the copy
      // already has; the default -1 is skipped.
      if (dickeAussen > 0.0) CheckProduktAbstandshalterDicke(kopie.get(), dickeAussen, log);
      if (dickeInnen > 0.0) CheckProduktAbstandshalterDicke(kopie.get(), dickeInnen, log);
      if (randf > 0) {
        if (const V_GlasAbstandshalter* spacer = m_supplier->GetAbstandshalter(kopie->GetIDAbstandshalter(), false)) {
          if (MapProfilFarbe(spacer, randf, farbKid, log)) {
            randverbundTaken = true;
            changed = true;
          } else {
            valid = false;
          }
        }
      }
    }
  }

  // An invalid request gets no "produkt" item, just the log and the closing values.
  if (valid) {
    // Both -1 (not requested) and -2.0 (refused by the spacer) fail this test, so the copy keeps
    // its cavity width in either case.
    if (dickeAussen > 0.0 && scheiben > 1) {
      kopie->GetSZR(1)->SetDicke(dickeAussen);
      aufbauChanged = changed = true;
    }
    if (dickeInnen > 0.0 && scheiben > 2) {
      kopie->GetSZR(2)->SetDicke(dickeInnen);
      aufbauChanged = changed = true;
    }
    auto* produkt = new V_ExchangeItemClass(L"produkt");
    const V_GlasProdukt* gleich = changed ? m_supplier->GetGlasProduktListe(kopie.get(), false) : nullptr;
    // When the supplier returns a product for the changed copy, that one is described in its
    // place, with no working product and both changed states false. The copy is gone from here on
    // in this branch.
    if (gleich != nullptr) {
      kopie.reset();
      valid = WriteFpDaten(gleich, nullptr, aufrufModus, farbKid, false, false, lieferant, produkt, error);
      reply->AddItem(produkt);
      if (!error.IsEmpty()) log.AddError(error);
    } else {
      // The flags cover what the request changed; the comparisons add what the replacement record
      // changed without setting a flag.
      const bool aufbau = aufbauChanged || IsProduktAufbauChanged(gespeichert, kopie.get());
      const bool randverbund = randverbundTaken || CompareProduktIds(gespeichert, kopie.get());
      valid =
          WriteFpDaten(gespeichert, kopie.get(), aufrufModus, farbKid, aufbau, randverbund, lieferant, produkt, error);
      reply->AddItem(produkt);
      if (!error.IsEmpty()) log.AddError(error);
      const V_Kid_Array& regeln = kopie->GetProduktRegeln();
      // The emptiness test must come before front(). The rules are checked for a changed product
      // whose first rule id is valid.
      if (changed && !regeln.IsEmpty() && regeln.Kids().front().IsValid()) {
        V_GlasProduktCheckUpControler checkUp(m_supplier.get());
        // Works on the copy through a plain pointer while kopie keeps ownership, so kopie must
        // live until the rule check is done.
        V_GlasServiceProdukt serviceProdukt(kopie.get(), nullptr);
        V_GlasProduktChanges changes;
        checkUp.SetProdukt(&serviceProdukt, &changes, error);
        V_LStringW sprache = VGetLanguageSettings()->GetCurrentLanguage();
        // Findings go into the log and do not touch valid.
        checkUp.CheckProduktRegel(sprache, &log, error);
      }
    }
  }

  kopie.reset();
  // Messages and validity are independent: a cavity width replaced by a substitute gives
  // "with_error" true while "valid" can still be true.
  if (!log.IsEmpty()) {
    reply->AddValue(L"with_error", X_Bool(true));
    auto* errorlog = new V_ExchangeItemSequence(L"errorlog");
    reply->AddItem(errorlog);
    log.ToExchangeItem(*errorlog, nullptr);
  } else {
    reply->AddValue(L"with_error", X_Bool(false));
  }
  reply->AddValue(L"valid", X_Bool(valid));
  reply->AddValue(L"return", X_Bool(true));
  return valid;
}
