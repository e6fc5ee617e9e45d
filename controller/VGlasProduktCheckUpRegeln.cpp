// The check-up controller's product and rule checks: the product it works on, the product rule's two
// validator lists run over the item list into a message log.
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasRequestProdukt.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

namespace {

// This number travels with an error entry as its code, so a message in the log tells which of the
// rule's two validator lists raised it. Notes and hints are logged without it.
constexpr int kCodeValidatoren = 1;
constexpr int kCodeValidatorenExtern = 2;

}  // namespace

// Clears all fields before it tests the arguments, so a failed call leaves no product from an
// earlier one behind, and the checks then answer false. The item list goes too, since it describes
// the previous product; CheckRegel and BuildText build it again when they find it null. The
// request may be null, as it is when SetProdukt calls.
bool V_GlasProduktCheckUpControler::SetFelder(V_GlasRequestProdukt* request, V_GlasServiceProdukt* serviceProdukt,
                                              V_GlasProduktChanges* changes) {
  m_itemListe.reset();
  m_request = nullptr;
  m_arbeitsProdukt = nullptr;
  m_produkt = nullptr;
  m_changes = nullptr;
  if (serviceProdukt == nullptr || serviceProdukt->GetArbeitsProdukt() == nullptr || changes == nullptr) return false;
  m_request = request;
  m_arbeitsProdukt = serviceProdukt;
  m_produkt = serviceProdukt->GetArbeitsProdukt();
  m_changes = changes;
  return true;
}

bool V_GlasProduktCheckUpControler::SetRequestProdukt(V_GlasRequestProdukt* request, V_GlasProduktChanges* changes,
                                                      V_Error& /*error*/) {
  return SetFelder(request, request != nullptr ? request->GetServiceProdukt() : nullptr, changes);
}

bool V_GlasProduktCheckUpControler::SetProdukt(V_GlasServiceProdukt* serviceProdukt, V_GlasProduktChanges* changes,
                                               V_Error& /*error*/) {
  return SetFelder(nullptr, serviceProdukt, changes);
}

bool V_GlasProduktCheckUpControler::CheckProduktRegel(V_LStringW& language, V_ErrorLog* log, V_Error& error) {
  return CheckRegel(language, log, error, false);
}

bool V_GlasProduktCheckUpControler::CheckProduktRegelExtern(V_LStringW& language, V_ErrorLog* log, V_Error& error) {
  return CheckRegel(language, log, error, true);
}

// The answer says whether the check could run, not whether the product passed: true with messages
// in the log is a normal outcome, so callers must read the log. True without messages also covers
// a product without a rule and an inactive rule. False means a missing product or log, a rule that
// was not found, or items that could not be built.
bool V_GlasProduktCheckUpControler::CheckRegel(V_LStringW& language, V_ErrorLog* log, V_Error& error, bool extern_) {
  if (m_arbeitsProdukt == nullptr || m_produkt == nullptr || log == nullptr) return false;
  const V_Kid_Array& regeln = m_produkt->GetProduktRegeln();
  // Only the first entry of the rule array counts; further entries are not looked at.
  if (regeln.IsEmpty() || !regeln.GetAt(0).IsValid()) return true;
  // Without a supplier the rule stays null and is reported below like one that was not found.
  V_GlasProduktRegel* regel = m_supplier != nullptr ? m_supplier->GetProduktRegel(regeln.GetAt(0), false) : nullptr;
  if (regel == nullptr) {
    log->AddText(V_GlasResource::Instance()->GetText(L"GLAS_MSG_EXISTS_PRODUKTREGEL_NOTFOUND"));
    return false;
  }
  if (!regel->IsAktiv()) return true;
  // The parameter is a reference, so an empty language is also filled in for the caller.
  if (language.IsEmpty()) language = VGetLanguageSettings()->GetCurrentLanguage();
  // The list is built on first use and then shared by the other check and the text builders, until
  // SetFelder drops it or ProduktCheckUp makes a new one.
  if (m_itemListe == nullptr) {
    CreateItemListe();
    if (!BuildItemsFromProdukt(language)) return false;
  }
  return extern_ ? RunValidatorsExtern(regel, language, log, error) : RunValidators(regel, language, log, error);
}

bool V_GlasProduktCheckUpControler::RunValidators(V_GlasProduktRegel* rule, const V_LStringW& language, V_ErrorLog* log,
                                                  V_Error& error) {
  if (rule == nullptr) return true;
  return RunValidatorListe(rule->GetValidatorListe(), kCodeValidatoren, language, log, error);
}

bool V_GlasProduktCheckUpControler::RunValidatorsExtern(V_GlasProduktRegel* rule, const V_LStringW& language,
                                                        V_ErrorLog* log, V_Error& error) {
  if (rule == nullptr) return true;
  return RunValidatorListe(rule->GetValidatorListeExtern(), kCodeValidatorenExtern, language, log, error);
}

// A validator's condition describes the case to report: when the item list matches it, the message
// is logged, and when it does not, the validator stays silent. All matching validators report, in
// list order, and the answer is true however many did.
bool V_GlasProduktCheckUpControler::RunValidatorListe(const V_GlasProduktValidatorListe& liste, int code,
                                                      const V_LStringW& language, V_ErrorLog* log, V_Error& error) {
  if (log == nullptr) return true;
  for (int i = 0; i < liste.GetCount(); ++i) {
    const V_GlasProduktValidator* validator = liste.GetElementByIdx(i);
    if (validator == nullptr || !validator->GetBedingung().DoesMatch(m_itemListe.get(), error)) continue;
    V_LStringW meldung;
    // A match without a text in the wanted language still leaves a trace: the fixed text goes in,
    // whatever the validator's kind.
    if (!validator->GetMeldungen().Lookup(language, meldung)) {
      log->AddText(L"MeldungsText nicht gefunden!");
    } else if (validator->GetArt() == 1) {
      log->AddNote(meldung);
    } else if (validator->GetArt() == 2) {
      log->AddHint(meldung);
    } else {
      // Any kind other than 1 and 2 counts as an error. A validator of kind 3 in the external
      // list, for example, gives an error entry with code 2.
      V_Error meldungsFehler;
      meldungsFehler.AddTailError(meldung, code);
      log->AddError(meldungsFehler);
    }
  }
  return true;
}
