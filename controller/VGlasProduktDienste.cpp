// The product services by identifiers: 36 (the checked product "produkt"), 38 (the completed
// request "requestprodukt" for the construction) and 31 (the construction's size check). Each finds
// supplier and product by "likid" and "pdkid" and reads the request from "requestprodukt"; every
// early end answers the failing tail and no payload.
#include <memory>

#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasLieferant.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"

const V_GlasLieferant* V_GlasProduktDataControler::FindProduktByIds(V_ExchangeItemClass* input,
                                                                    V_ExchangeItemClass* reply, V_Error& error) {
  const auto ende = [&]() -> const V_GlasLieferant* {
    WriteErrorLog(reply, error, false);
    return nullptr;
  };
  V_ID likid, pdkid;
  if (!GetKidXValue(input, L"likid", likid, error, true) || !GetKidXValue(input, L"pdkid", pdkid, error, true)) {
    return ende();
  }
  const V_GlasLieferant* lieferant = m_supplier != nullptr ? m_supplier->GetLieferant(likid, false) : nullptr;
  if (lieferant == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_LIEFERANT_NOT_FOUND", V_LStringW());
    return ende();
  }
  const V_GlasProdukt* produkt = m_supplier->GetGlasProdukt(pdkid, false);
  if (produkt == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_PRODUKT_NOT_FOUND", V_LStringW());
    return ende();
  }
  SetRequestProdukt(produkt, nullptr);
  m_lieferantKurzBez = lieferant->GetKurzBez();
  m_produktKurzBez = produkt->GetKurzBez();
  if (m_request == nullptr) return ende();
  const V_ExchangeItemClass* item = input != nullptr ? input->GetItemClass(L"requestprodukt") : nullptr;
  if (!m_request->FromExchangeItem(item, nullptr)) return ende();
  return lieferant;
}

bool V_GlasProduktDataControler::GetProduktDaten(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                                                 IWorkSpace** /*workspace*/) {
  const V_GlasLieferant* lieferant = FindProduktByIds(input, reply, error);
  if (lieferant == nullptr) return false;
  const auto ende = [&]() {
    WriteErrorLog(reply, error, false);
    return false;
  };
  if (m_checkUp == nullptr) return ende();
  // The edge-seal default; its absence leaves the reader's error in the caller's error only.
  int vorgabe = 0;
  GetInt32XValue(input->GetItemClass(L"requestprodukt"), L"rqp_setrandvbvorgabe", vorgabe, error, true, 0);
  V_GlasProduktChanges changes;
  if (!DetermineProduktChanges(&changes, error)) return ende();
  CalcProduktGewicht();
  if (!m_checkUp->SetRequestProdukt(m_request.get(), &changes, error)) return ende();
  V_ErrorLog log, folgeLog;
  const bool regel = CheckProduktRegel(log);
  const bool regelExtern = CheckProduktRegelExtern(log);
  if (!regel || !regelExtern) return ende();
  auto produkt = std::make_unique<V_ExchangeItemClass>(L"produkt");
  bool geschrieben = false;
  if (m_request->IstAufrufAusKonstruktion()) {
    CheckKonstruktionsMass(log, folgeLog);
    geschrieben = WriteFpDaten(lieferant, produkt.get(), error);
  } else {
    geschrieben = WriteProdukt(lieferant, produkt.get(), error);
  }
  if (!geschrieben) return ende();
  if (reply == nullptr) return false;
  reply->AddItem(produkt.release());
  if (vorgabe == 1) {
    WriteRandAustausch(lieferant, reply, error);
  } else if (vorgabe == 2) {
    reply->AddValue(L"avarresult", X_Int32(2));
  } else if (vorgabe > 2) {
    reply->AddValue(L"avardetail", X_Int32(vorgabe));
    reply->AddValue(L"avarresult", X_Int32(0));
  }
  AddErrorLogToReply(reply, log, true);
  return true;
}

bool V_GlasProduktDataControler::CheckRequestProdukt(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                     V_Error& error, IWorkSpace** /*workspace*/) {
  const V_GlasLieferant* lieferant = FindProduktByIds(input, reply, error);
  if (lieferant == nullptr) return false;
  if (!m_request->IstAufrufAusKonstruktion()) {
    WriteErrorLog(reply, error, false);
    return false;
  }
  V_ErrorLog log, folgeLog;
  CheckProdukt(lieferant, error, log, folgeLog);
  auto item = std::make_unique<V_ExchangeItemClass>(L"requestprodukt");
  const bool geschrieben = m_request->ToExchangeItem(item.get(), nullptr);
  if (!error.IsEmpty()) log.AddError(error);
  if (!geschrieben || reply == nullptr) {
    WriteErrorLog(reply, error, false);
    return false;
  }
  reply->AddItem(item.release());
  AddErrorLogToReply(reply, log, true);
  return true;
}

bool V_GlasProduktDataControler::GetFpDaten(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error& error,
                                            IWorkSpace** /*workspace*/) {
  if (FindProduktByIds(input, reply, error) == nullptr) return false;
  V_ErrorLog log, folgeLog;
  if (m_request->IstAufrufAusKonstruktion()) {
    CheckKonstruktionsMass(log, folgeLog);
    if (reply != nullptr) reply->AddValue(L"fpdaten", X_Bool(m_request->IsFolgeProdukt()));
  }
  AddErrorLogToReply(reply, log, true);
  return true;
}
