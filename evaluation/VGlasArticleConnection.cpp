#include "evaluation/VGlasArticleConnection.h"

#include "fnd/VArchive.h"
#include "fnd/VHighResTimer.h"
#include "kernel/VKernel.h"
#include "panecore/VEvaluationArtikel.h"
#include "service/base/VOrvanSingleton.h"
#include "service/base/VXValueReaders.h"
#include "xfr/Xfr.h"

V_GlasArtikelZeitListe::~V_GlasArtikelZeitListe() { RemoveAll(); }

namespace {

// The inter-process connection all article connections share, and whether it counts as connected.
// Guarded by the IPC mutex.
IXfrConnection* g_sharedConnection = nullptr;
bool g_connected = false;

void ReleaseShared() {
  if (g_sharedConnection != nullptr) g_sharedConnection->Release();
  g_sharedConnection = nullptr;
  g_connected = false;
}

void WriteLoadTime(const wchar_t* outcome, const V_HighResTimer& timer) {
  const V_LStringW line = V_LStringW(L"\n") + outcome + L"... TotalClientLoadTime [ms]: " +
                          MakeString(timer.GetElapsedMs(), 3, true) + L"\n";
  OutputDebugStringW(line.c_str());
}

// Ends the pending request however the callback is left.
class RequestEnd {
 public:
  explicit RequestEnd(V_GlasArticleRequest& request) : m_request(request) {}
  ~RequestEnd() {
    m_request.code = -1;
    m_request.idle.Set();
  }
  RequestEnd(const RequestEnd&) = delete;
  RequestEnd& operator=(const RequestEnd&) = delete;

 private:
  V_GlasArticleRequest& m_request;
};

}  // namespace

V_GlasArticleConnection::V_GlasArticleConnection(const V_LStringW& connectionString, const V_LStringW& name)
    : V_GlasServerSimpleTriggerThread(name.c_str()) {
  m_error.SetSammelModus(true);
  m_request.idle.Set();
  m_request.connectionString = connectionString;
}

V_GlasArticleConnection::~V_GlasArticleConnection() { StopConnection(); }

bool V_GlasArticleConnection::StartConnection() {
  if (m_started) return true;
  m_started = true;
  return Start([this] { return RunRequest(); });
}

void V_GlasArticleConnection::StopConnection() {
  if (!m_started) return;
  Stop();
  m_started = false;
  std::lock_guard<std::mutex> lock(V_GlasIpcMutex);
  ReleaseShared();
}

bool V_GlasArticleConnection::GetArtikel(const V_LStringW& key, V_EvaluationArtikel* article) {
  // Without a worker nobody would end the request.
  if (!m_started || !HasThread() || article == nullptr) return false;
  V_GlasArticleRequest& r = m_request;
  r.kurzbezeichnung = r.einheit = r.sortkennung = r.warengruppe = r.bestellcode = V_LStringW();
  r.basiseinheit = r.nr_intern = r.langtext = V_LStringW();
  r.gewicht = r.stangenlaenge = r.verschnittsatz = 0.0;
  r.ekpreis = V_Currency();
  r.zeiten.RemoveAll();
  m_parameters.clear();
  m_parameters.emplace_back(V_LStringW(L"key"), std::make_unique<X_String>(key));

  const bool done = Trigger(1);
  if (done) {
    article->SetBezeichnung(r.kurzbezeichnung);
    article->SetArtNrIntern(r.nr_intern);
    article->SetLangtext(r.langtext);
    article->SetEinheit(r.einheit);
    article->SetSortKennung(r.sortkennung);
    article->SetWarengruppe(r.warengruppe);
    article->SetBestellcode(r.bestellcode);
    article->Gewicht = r.gewicht;
    article->Stangenlaenge = r.stangenlaenge;
    article->SetPreisModus(r.basiseinheit);
    article->SetPreis(r.ekpreis);
    article->Verschnittsatz = r.verschnittsatz;
    article->ZeitenListe.reset(ZeitenListeToExchangeItem(r.zeiten));
  }
  m_parameters.clear();
  return done;
}

bool V_GlasArticleConnection::Trigger(std::int32_t code) {
  std::lock_guard<std::mutex> lock(V_GlasTriggerMutex);
  if (!m_request.idle.Wait(IdleWaitMs())) return false;
  m_request.code = code;
  m_request.idle.Reset();
  Wake();
  m_request.idle.Wait();
  return m_request.result;
}

bool V_GlasArticleConnection::RunRequest() {
  RequestEnd end(m_request);
  m_request.result = false;
  if (m_request.code == 1) {
    try {
      m_request.result = FillBasisArtikel(m_request, m_parameters, m_error);
    } catch (...) {
      m_request.result = false;
    }
  }
  return false;
}

bool V_GlasArticleConnection::FillBasisArtikel(V_GlasArticleRequest& request, const Parameters& parameters,
                                               V_Error& error) {
  V_ExchangeItemClass params(L"params");
  ParamsToExchangeItem(parameters, params);
  const std::unique_ptr<V_ExchangeItemClass> result = CallService(params, kService, request, error, true);
  if (result == nullptr) return false;
  const V_ExchangeItemClass* basis = result->GetItemClass(L"basisartikel");
  if (basis == nullptr) return false;

  const bool read = GetStringXValue(basis, L"kurzbezeichnung", request.kurzbezeichnung, error, true) &&
                    GetStringXValue(basis, L"einheit", request.einheit, error, true) &&
                    GetStringXValue(basis, L"sortkennung", request.sortkennung, error, true) &&
                    GetStringXValue(basis, L"warengruppe", request.warengruppe, error, true) &&
                    GetStringXValue(basis, L"bestellcode", request.bestellcode, error, true) &&
                    GetDoubleXValueOrDefault(basis, L"gewicht", request.gewicht, error, true) &&
                    GetDoubleXValueOrDefault(basis, L"stangenlaenge", request.stangenlaenge, error, true) &&
                    GetStringXValue(basis, L"basiseinheit", request.basiseinheit, error, true) &&
                    GetStringXValue(basis, L"nr_intern", request.nr_intern, error, true);
  if (!read) return false;
  const V_ExchangeValue* price = basis->GetItemValue(L"ekpreis");
  if (price == nullptr || price->IsNull() || price->GetDataType() != AT_Currency) {
    AddMissingXValue(error, L"ekpreis");
    return false;
  }
  request.ekpreis = price->GetCurrencyValue();
  if (!GetDoubleXValueOrDefault(basis, L"verschnittsatz", request.verschnittsatz, error, true) ||
      !GetStringXValue(basis, L"langtext", request.langtext, error, true))
    return false;

  const V_ExchangeItem* times = basis->GetItem(L"zeitenliste");
  const V_ExchangeItemSequence* list = times != nullptr ? times->GetExchangeItemSequence() : nullptr;
  for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
    const V_ExchangeItemClass* element = list->GetItemClassByIdx(i);
    if (element == nullptr) continue;
    const V_ExchangeValue* platz = element->GetItemValue(L"platz");
    if (platz == nullptr || platz->IsNull() || platz->GetDataType() != AT_Int32) {
      AddMissingXValue(error, L"platz");
      continue;
    }
    double zeit = 0.0;
    if (!GetDoubleXValueOrDefault(element, L"zeit", zeit, error, true)) continue;
    request.zeiten.Add(new V_GlasArtikelZeit{zeit, platz->GetInt32Value()});
  }
  return true;
}

std::unique_ptr<V_ExchangeItemClass> V_GlasArticleConnection::CallService(V_ExchangeItemClass& params,
                                                                          const V_LStringW& service,
                                                                          V_GlasArticleRequest& request,
                                                                          V_Error& error, bool resultRequired) {
  params.AddValue(L"service", X_String(service));
  V_ExchangeItem* reply = ExecuteIPCRequest(service, params, request, error);
  std::unique_ptr<V_ExchangeItemClass> result;
  if (!CheckServiceResult(reply, result, resultRequired, error)) return nullptr;
  return result;
}

bool V_GlasArticleConnection::CheckServiceResult(V_ExchangeItem* reply, std::unique_ptr<V_ExchangeItemClass>& result,
                                                 bool resultRequired, V_Error& error) {
  const std::unique_ptr<V_ExchangeItem> owned(reply);
  if (reply == nullptr) {
    if (!resultRequired) return true;
    error.AddHeadError(L"Service returned nullptr", 0);
    return false;
  }
  V_ExchangeItemClass* item = reply->GetExchangeItemClass();
  const V_ExchangeValue* okfail = item != nullptr ? item->GetItemValue(L"okfail") : nullptr;
  if (item != nullptr) ReadServiceError(*item, error);
  if (okfail == nullptr || !okfail->GetBoolValue()) return false;
  while (item->GetItemClass(L"result_data") != nullptr) {
    // The first child of that name is taken out; one of another kind before the item class is dropped.
    std::unique_ptr<V_ExchangeItem> taken(item->ExtractItemAlive(L"result_data"));
    if (taken->GetExchangeItemClass() != nullptr) {
      result.reset(taken.release()->GetExchangeItemClass());
      return true;
    }
  }
  if (!resultRequired) return true;
  error.AddHeadError(L"Missing result class: XC_CLA_SERVICE_RESULT_DATA", 0);
  return false;
}

void V_GlasArticleConnection::ReadServiceError(const V_ExchangeItemClass& reply, V_Error& error) {
  const V_ExchangeItem* item = reply.GetItem(L"error");
  if (item == nullptr) return;
  V_Error server;
  server.FromExchangeItem(*item);
  error.AddHeadError(server);
}

V_ExchangeItem* V_GlasArticleConnection::ExecuteIPCRequest(const V_LStringW& service,
                                                           const V_ExchangeItemClass& params,
                                                           V_GlasArticleRequest& request, V_Error& error) {
  std::lock_guard<std::mutex> lock(V_GlasIpcMutex);
  if (!ConnectIPC(request, error)) return nullptr;
  if (g_sharedConnection->GetState() != IXfrConnection::kConnected) return nullptr;
  V_HighResTimer timer;
  timer.Start();
  IXfrMessage* message = nullptr;
  try {
    V_Archive archive(params.GetArchiveSize());
    params.StoreToArchive(archive);
    message = V_TransferService::GetTransferService()->CreateMessage();
    if (message != nullptr &&
        message->Setup(GetOrvanServiceKey(), kTarget, request.connectionString, service, 2, 0, 0, 4, archive.Bufsize(),
                       archive.pBuffer()) &&
        g_sharedConnection->Send(message, 0) && message->WaitForReply()) {
      const std::uint8_t* bytes = nullptr;
      std::size_t count = 0;
      V_ExchangeItem* reply = nullptr;
      if (message->GetReply(bytes, count)) {
        try {
          reply = V_ExchangeItem::CreateFromArchive(bytes, count);
        } catch (...) {
          reply = nullptr;  // a body that is no archive: no reply
        }
      }
      delete message;
      timer.Stop();
      WriteLoadTime(L"Success", timer);
      return reply;
    }
  } catch (...) {
    // The failure path below.
  }
  delete message;
  ReleaseShared();
  timer.Stop();
  WriteLoadTime(L"Error", timer);
  return nullptr;
}

bool V_GlasArticleConnection::ConnectIPC(V_GlasArticleRequest& request, V_Error& error) {
  if (g_sharedConnection != nullptr) {
    if (g_connected && g_sharedConnection->GetState() == IXfrConnection::kConnected) return true;
    g_connected = g_sharedConnection->Connect();
    return g_connected;
  }
  g_sharedConnection = V_TransferService::GetTransferService()->CreateIPCClientConnection(
      GetOrvanServiceKey(), kServerName, request.connectionString, V_LStringW(), 0);
  if (g_sharedConnection == nullptr) {
    error.AddTailDetailError(V_LStringW(L"CreateIPCClientConnection to ") + kServerName + L" failed", 0);
    return false;
  }
  return true;
}

void V_GlasArticleConnection::ParamsToExchangeItem(const Parameters& parameters, V_ExchangeItemClass& params) {
  for (const auto& [name, value] : parameters) {
    if (value == nullptr) continue;
    switch (value->GetDataType()) {
      case AT_String:
      case AT_Int32:
      case AT_Double:
      case AT_DateTime:
      case AT_Blob:
      case AT_Bool: params.AddItem(new V_ExchangeValue(name, *value)); break;
      default: break;
    }
  }
}

V_ExchangeItemSequence* V_GlasArticleConnection::ZeitenListeToExchangeItem(const V_GlasArtikelZeitListe& list) {
  auto* sequence = new V_ExchangeItemSequence(L"zeitenliste");
  for (int i = 0; i < list.GetCount(); ++i) {
    const V_GlasArtikelZeit* element = list.GetAt(i);
    auto* item = new V_ExchangeItemClass(L"glaszeit");
    item->AddValue(L"zeit", X_Double(element->zeit));
    item->AddValue(L"platz", X_Int32(element->platz));
    sequence->AddItem(item);
  }
  return sequence;
}
