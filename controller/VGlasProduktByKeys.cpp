// The product services by short names: 35 and 40 (the product of supplier and product short name), 39
// (the product of a standard product), 37 (the completed request), 54 (the print texts), 56 (the order
// data) and 60 (the edge-seal exchange). The request comes from the input's own parameters
// (ReadRequest). Two completion paths serve 35, 39 and 40: construction calls are checked against
// the size limits and answer the construction data, other calls the full description.
//
// "needs_permission" is counted from the message log before the caller's error is copied into it,
// "valid" after: an error that only the caller's error holds (a default component taken) makes the
// product invalid without asking for a permission. A completion that fails after "istfolgeprodukt"
// was written keeps it, with the follow-up log, before the failing tail.
#include <memory>

#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasStandardProdukt.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"

// Resolves the two short names to a supplier and one of its products. A null result means the
// failing tail is already in the reply, so callers just return and must not write another. likey
// and pdkey come back as read from the input, for callers that store them.
const V_GlasLieferant* V_GlasProduktDataControler::FindProduktByKeys(const V_ExchangeItemClass* input,
                                                                     V_ExchangeItemClass* reply, V_Error& error,
                                                                     const V_GlasProdukt*& produkt, V_LStringW& likey,
                                                                     V_LStringW& pdkey) {
  // Cleared first, so an early exit never leaves the caller with an old product pointer.
  produkt = nullptr;
  const auto ende = [&]() -> const V_GlasLieferant* {
    WriteErrorLog(reply, error, false);
    return nullptr;
  };
  // The || stops at the first failure: without a likey, pdkey is not read at all.
  if (!GetStringXValue(input, L"likey", likey, error, true) || !GetStringXValue(input, L"pdkey", pdkey, error, true)) {
    return ende();
  }
  // A missing m_supplier ends like an unknown supplier. Past the null check below, m_supplier is
  // therefore known to be set and can be used directly.
  const V_GlasLieferant* lieferant = m_supplier != nullptr ? m_supplier->GetLieferantByKurzBez(likey, false) : nullptr;
  if (lieferant == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_LIEFERANT_PRODUKT_NOT_FOUND", likey, pdkey);
    return ende();
  }
  // The product is looked up under the supplier's kid, so pdkey only has to identify a product
  // within that supplier.
  produkt = m_supplier->GetGlasProduktByKurzBez(lieferant->GetKid(), pdkey, false);
  if (produkt == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_GLASPRODUKT_NOT_FOUND", likey, pdkey);
    return ende();
  }
  return lieferant;
}

// Prepares the request for the services that do their own completion (37, 54, 56 and 60). As in
// FindProduktByKeys, null means that the reply already has its failing tail. Past a non-null
// result m_request is set, which GetRequestProduktByKeys relies on without testing it again.
const V_GlasLieferant* V_GlasProduktDataControler::RequestProduktByKeys(const V_ExchangeItemClass* input,
                                                                        V_ExchangeItemClass* reply, V_Error& error) {
  const V_GlasProdukt* produkt = nullptr;
  V_LStringW likey, pdkey;
  const V_GlasLieferant* lieferant = FindProduktByKeys(input, reply, error, produkt, likey, pdkey);
  if (lieferant == nullptr) return nullptr;
  // The stored product goes into the request before ReadRequest applies the input's own
  // parameters; m_request is tested only after this call.
  SetRequestProdukt(produkt, nullptr);
  m_lieferantKurzBez = likey;
  m_produktKurzBez = pdkey;
  if (m_request == nullptr || !ReadRequest(input, error)) {
    WriteErrorLog(reply, error, false);
    return nullptr;
  }
  return lieferant;
}

bool V_GlasProduktDataControler::GetProduktByKeys(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                  V_Error& error, IWorkSpace** /*workspace*/) {
  const V_GlasProdukt* produkt = nullptr;
  V_LStringW likey, pdkey;
  const V_GlasLieferant* lieferant = FindProduktByKeys(input, reply, error, produkt, likey, pdkey);
  // The && keeps a failed lookup from reaching the completion, which would add a second tail to
  // the reply.
  return lieferant != nullptr && GetProduktFromParameters(produkt, lieferant, input, reply, error);
}

// A plain pass-through: a change to GetProduktByKeys changes both services.
bool V_GlasProduktDataControler::GetProduktByKeys2(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                   V_Error& error, IWorkSpace** workspace) {
  return GetProduktByKeys(input, reply, error, workspace);
}

// Walks from the standard product to its template product and from there to that product's
// supplier, so the input needs neither likey nor pdkey. Each missing link has its own error key
// and ends with the failing tail.
bool V_GlasProduktDataControler::GetStdProduktByKey(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                    V_Error& error, IWorkSpace** /*workspace*/) {
  const auto ende = [&]() {
    WriteErrorLog(reply, error, false);
    return false;
  };
  V_LStringW stdpdkey;
  if (!GetStringXValue(input, L"stdpdkey", stdpdkey, error, true)) return ende();
  const V_GlasStandardProdukt* standard =
      m_supplier != nullptr ? m_supplier->GetGlasStandardProduktByKurzBez(stdpdkey, false) : nullptr;
  if (standard == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_STDPRODUKT_NOT_FOUND", stdpdkey);
    return ende();
  }
  // m_supplier needs no test of its own here: standard can only be non-null when m_supplier was
  // set.
  const V_GlasProdukt* produkt = m_supplier->GetGlasProdukt(standard->GetIDProduktVorlage(), false);
  if (produkt == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_PRODUKT_NOT_FOUND", V_LStringW());
    return ende();
  }
  const V_GlasLieferant* lieferant = m_supplier->GetLieferant(produkt->GetIDLieferant(), false);
  if (lieferant == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_LIEFERANT_NOT_FOUND", V_LStringW());
    return ende();
  }
  return GetProduktFromParameters(produkt, lieferant, input, reply, error);
}

// Common second half of the lookups by keys and by standard product: fills the request, then picks
// the completion path. The short names are taken from the objects and not from the input, because
// a call by standard product brings no likey or pdkey.
bool V_GlasProduktDataControler::GetProduktFromParameters(const V_GlasProdukt* produkt,
                                                          const V_GlasLieferant* lieferant,
                                                          const V_ExchangeItemClass* input,
                                                          V_ExchangeItemClass* reply, V_Error& error) {
  SetRequestProdukt(produkt, nullptr);
  if (lieferant != nullptr) m_lieferantKurzBez = lieferant->GetKurzBez();
  if (produkt != nullptr) m_produktKurzBez = produkt->GetKurzBez();
  if (m_request == nullptr || !ReadRequest(input, error)) {
    WriteErrorLog(reply, error, false);
    return false;
  }
  // An edge-seal proposal taken over (codes 2 and 3) may name another stored product.
  if (m_randVariante == 2 || m_randVariante == 3) CreateProduktByClassName(error);
  // Asked last, after ReadRequest and a possible change of product, so the path is chosen from the
  // finished request. Both paths write their own tail, on success and on failure.
  return m_request->IstAufrufAusKonstruktion() ? ProcessKonstruktionsRequest(lieferant, reply, error)
                                               : ProcessProduktRequest(lieferant, reply, error);
}

namespace {

// "needs_permission" from the message log as the checks left it, then the caller's error into the
// log and the verdict.
void AddProduktUndVerdikt(const V_GlasProduktDataControler& controller, std::unique_ptr<V_ExchangeItemClass> produkt,
                          V_ErrorLog& log, V_ExchangeItemClass* reply, const V_Error& error) {
  // The callers have tested m_request before they get here. With one log error and no special
  // permission the reply says needs_permission true and valid false; with the permission it says
  // false and true.
  const bool erlaubnis = controller.GetRequestProdukt()->HasSondererlaubnis();
  reply->AddItem(produkt.release());
  reply->AddValue(L"needs_permission", X_Bool(log.GetNbrOfErrors() > 0 && !erlaubnis));
  // With an empty log, a filled error and no permission, needs_permission was written as 0 > 0, so
  // false; this entry raises the count to 1 and valid becomes false.
  if (!error.IsEmpty()) log.AddError(error);
  controller.AddErrorLogToReply(reply, log, log.GetNbrOfErrors() == 0 || erlaubnis);
}

}  // namespace

// Completes a construction call in fixed steps: components by call mode, change flags, weight,
// checks, then the construction data. True means that the answer is complete, not that the product
// is valid; that verdict stands in the tail.
bool V_GlasProduktDataControler::ProcessKonstruktionsRequest(const V_GlasLieferant* lieferant,
                                                             V_ExchangeItemClass* reply, V_Error& error) {
  const auto ende = [&]() {
    WriteErrorLog(reply, error, false);
    return false;
  };
  if (lieferant == nullptr || m_request == nullptr || m_checkUp == nullptr || reply == nullptr) return ende();
  V_ErrorLog log, folgeLog;
  // Mode 2 takes over the changed components, mode 3 runs the product check, and for other modes
  // the request stays as ReadRequest left it.
  if (IsAufrufModus(L"2")) {
    if (!TakeComponentKeys(error, nullptr)) return ende();
  } else if (IsAufrufModus(L"3")) {
    // Entries in log count towards the verdict at the end, while folgeLog only feeds the two
    // follow-up values written next.
    CheckProdukt(lieferant, error, log, folgeLog);
  }
  // Written in both cases, so a reader can rely on the value; the sequence follows only when there
  // are entries.
  reply->AddValue(L"istfolgeprodukt", X_Bool(!folgeLog.IsEmpty()));
  if (!folgeLog.IsEmpty()) {
    auto sequence = std::make_unique<V_ExchangeItemSequence>(L"folgeproduktberechnunglog");
    folgeLog.ToExchangeItem(*sequence, nullptr);
    reply->AddItem(sequence.release());
  }
  V_GlasProduktChanges changes;
  // The change flags must be determined before m_checkUp gets the request, since it takes both
  // together and the rule checks run after that.
  if (!DetermineProduktChanges(&changes, error)) return ende();
  CalcProduktGewicht();
  if (!m_checkUp->SetRequestProdukt(m_request.get(), &changes, error)) return ende();
  // Takes part in the verdict only through log; the other completion path has no such step.
  CheckRandeinfaerbung(log);
  const bool regel = CheckProduktRegel(log);
  // Both results are fetched before either is tested. Joined with && in one condition, a failing
  // first check would skip the second and its log entries.
  const bool regelExtern = CheckProduktRegelExtern(log);
  if (!regel || !regelExtern) return ende();
  // Built apart from the reply and attached only once the writer has succeeded, so a failing
  // writer leaves no half-filled product there; the unique_ptr frees it.
  auto produkt = std::make_unique<V_ExchangeItemClass>(L"produkt");
  if (!WriteFpDaten(lieferant, produkt.get(), error)) return ende();
  AddProduktUndVerdikt(*this, std::move(produkt), log, reply, error);
  return true;
}

// Completes the other calls. Unlike the construction path it takes over the component keys
// whatever the call mode, writes no follow-up values, and answers with WriteProdukt in place of
// WriteFpDaten.
bool V_GlasProduktDataControler::ProcessProduktRequest(const V_GlasLieferant* lieferant, V_ExchangeItemClass* reply,
                                                       V_Error& error) {
  const auto ende = [&]() {
    WriteErrorLog(reply, error, false);
    return false;
  };
  if (lieferant == nullptr || m_request == nullptr || m_checkUp == nullptr || reply == nullptr) return ende();
  // Has to precede the change flags and the weight, which are worked out from the request with its
  // components in place.
  if (!TakeComponentKeys(error, nullptr)) return ende();
  V_GlasProduktChanges changes;
  if (!DetermineProduktChanges(&changes, error)) return ende();
  CalcProduktGewicht();
  if (!m_checkUp->SetRequestProdukt(m_request.get(), &changes, error)) return ende();
  V_ErrorLog log;
  const bool regel = CheckProduktRegel(log);
  const bool regelExtern = CheckProduktRegelExtern(log);
  if (!regel || !regelExtern) return ende();
  auto produkt = std::make_unique<V_ExchangeItemClass>(L"produkt");
  if (!WriteProdukt(lieferant, produkt.get(), error)) return ende();
  AddProduktUndVerdikt(*this, std::move(produkt), log, reply, error);
  return true;
}

// Answers the request itself after the components are taken over, without change flags, weight or
// rule checks.
bool V_GlasProduktDataControler::GetRequestProduktByKeys(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                         V_Error& error, IWorkSpace** /*workspace*/) {
  if (RequestProduktByKeys(input, reply, error) == nullptr) return false;
  const auto ende = [&]() {
    WriteErrorLog(reply, error, false);
    return false;
  };
  if (reply == nullptr || !TakeComponentKeys(error, nullptr)) return ende();
  V_ErrorLog log, folgeLog;
  // Runs after TakeComponentKeys, so the sizes are checked against the components finally chosen.
  // The findings are reported through log but do not end the service.
  if (m_request->IstAufrufAusKonstruktion()) CheckKonstruktionsMass(log, folgeLog);
  auto item = std::make_unique<V_ExchangeItemClass>(L"requestprodukt");
  if (!m_request->ToExchangeItem(item.get(), nullptr)) return ende();
  reply->AddItem(item.release());
  // The error is copied only after the item is written; a failed write goes through ende(), which
  // passes the error on itself.
  if (!error.IsEmpty()) log.AddError(error);
  // valid is passed as true even when log has entries: here the log informs and gives no verdict
  // on the product.
  AddErrorLogToReply(reply, log, true);
  return true;
}

namespace {

using TextPfad = bool (V_GlasProduktDataControler::*)(const V_GlasLieferant*, bool, bool, V_ExchangeItemClass*,
                                                      V_Error&);

// Services 54 and 56: the request by keys, the two text flags, then the text path.
bool TextDienst(V_GlasProduktDataControler& controller, TextPfad pfad, const V_ExchangeItemClass* input,
                V_ExchangeItemClass* reply, V_Error& error) {
  // On null the reply already has its tail, so nothing more is written here.
  const V_GlasLieferant* lieferant = controller.RequestProduktByKeys(input, reply, error);
  if (lieferant == nullptr) return false;
  bool fertext = false, bsttext = false;
  // The read results are not tested, so a call without these flags still goes on, with both
  // starting as false.
  GetBoolXValue(input, L"fertext", fertext, error, false);
  GetBoolXValue(input, L"bsttext", bsttext, error, false);
  // Calls the path through the member pointer; both paths must keep the signature of TextPfad.
  return (controller.*pfad)(lieferant, fertext, bsttext, reply, error);
}

}  // namespace

bool V_GlasProduktDataControler::GetProduktTexte(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                 V_Error& error, IWorkSpace** /*workspace*/) {
  return TextDienst(*this, &V_GlasProduktDataControler::ProcessTextRequest, input, reply, error);
}

bool V_GlasProduktDataControler::GetProduktBestellTexte(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                        V_Error& error, IWorkSpace** /*workspace*/) {
  return TextDienst(*this, &V_GlasProduktDataControler::ProcessBestellTextRequest, input, reply, error);
}

namespace {

// The component keys the text paths start with: the product check for the call mode "3", else the
// request's changed components.
bool TextKomponenten(V_GlasProduktDataControler& controller, const V_GlasLieferant* lieferant, V_Error& error,
                     V_ErrorLog& log) {
  if (controller.IsAufrufModus(L"3")) {
    // Local and dropped on return: the text replies carry no follow-up entries, only those in log.
    V_ErrorLog folgeLog;
    return controller.CheckProdukt(lieferant, error, log, folgeLog);
  }
  return controller.TakeComponentKeys(error, nullptr);
}

}  // namespace

// Prepares the request like the completion paths but runs no rule checks, so a text can be had for
// a product that those checks would report. valid is true whenever the texts were written.
bool V_GlasProduktDataControler::ProcessTextRequest(const V_GlasLieferant* lieferant, bool fertigungsText,
                                                    bool bestellText, V_ExchangeItemClass* reply, V_Error& error) {
  const auto ende = [&]() {
    WriteErrorLog(reply, error, false);
    return false;
  };
  if (lieferant == nullptr || m_request == nullptr || m_checkUp == nullptr || reply == nullptr) return ende();
  V_ErrorLog log;
  // log gets entries here only in call mode 3, otherwise it stays empty.
  if (!TextKomponenten(*this, lieferant, error, log)) return ende();
  V_GlasProduktChanges changes;
  if (!DetermineProduktChanges(&changes, error)) return ende();
  CalcProduktGewicht();
  if (!m_checkUp->SetRequestProdukt(m_request.get(), &changes, error)) return ende();
  auto produkt = std::make_unique<V_ExchangeItemClass>(L"produkt");
  if (!WriteDruckTexte(lieferant, fertigungsText, bestellText, produkt.get(), error)) return ende();
  reply->AddItem(produkt.release());
  AddErrorLogToReply(reply, log, true);
  return true;
}

// Always answers the order data and adds the print texts to the same item only on demand. The
// components come first, because the order data is read from the request's product.
bool V_GlasProduktDataControler::ProcessBestellTextRequest(const V_GlasLieferant* lieferant, bool fertigungsText,
                                                           bool bestellText, V_ExchangeItemClass* reply,
                                                           V_Error& error) {
  const auto ende = [&]() {
    WriteErrorLog(reply, error, false);
    return false;
  };
  if (lieferant == nullptr || m_request == nullptr || m_checkUp == nullptr || reply == nullptr) return ende();
  V_ErrorLog log;
  if (!TextKomponenten(*this, lieferant, error, log)) return ende();
  auto produkt = std::make_unique<V_ExchangeItemClass>(L"produkt");
  if (!WriteBestellDaten(lieferant, produkt.get(), error)) return ende();
  // One of the three is enough. When none holds, the change flags, the weight and the setup of
  // m_checkUp are skipped, as only the print texts follow from them.
  if (m_request->IsErfassungsText() || fertigungsText || bestellText) {
    V_GlasProduktChanges changes;
    // The || keeps the order and stops at the first failure. A false from CalcProduktGewicht ends
    // the service here, while the other paths go on regardless of its result.
    if (!DetermineProduktChanges(&changes, error) || !CalcProduktGewicht() ||
        !m_checkUp->SetRequestProdukt(m_request.get(), &changes, error)) {
      return ende();
    }
    if (!WriteDruckTexte(lieferant, fertigungsText, bestellText, produkt.get(), error)) return ende();
  }
  reply->AddItem(produkt.release());
  AddErrorLogToReply(reply, log, true);
  return true;
}

bool V_GlasProduktDataControler::GetRandAustausch(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                  V_Error& error, IWorkSpace** /*workspace*/) {
  const V_GlasLieferant* lieferant = RequestProduktByKeys(input, reply, error);
  if (lieferant == nullptr) return false;
  // The writer's "avarresult" stands before the one the tail adds for an edge-variant code above 0.
  const bool komplett = WriteRandAustausch(lieferant, reply, error);
  // The tail is written on success and failure alike, so values that the writer had already added
  // stay in the reply in front of it.
  WriteErrorLog(reply, error, komplett);
  return komplett;
}
