// V_GlasArticleConnection: fetches one base article (master data, purchase price, workplace times)
// from the business server "pxssrv" over the transfer library, on a worker thread of its own.
//
// The caller makes one on its stack, starts it, asks for an article with GetArtikel and destroys it
// (which stops the worker and releases the shared inter-process connection). GetArtikel hands the
// request to the worker and waits: at most kIdleWaitMs for the connection to become idle, then until
// the worker ends the request, which it does on every way out (every wait of the transfer library is
// bounded, so the worker's round trip always ends). GetArtikel without StartConnection answers false
// at once, without a message.
//
// Request: the item class "params" holding the parameters ("key", String) and then "service"
// ("$PXS_FILL_BASISARTIKEL_FT_STANDARD"), as an archive, in a message with the envelope sender
// (the library's service key), target "artvw", the connection string, the service name and the
// numbers 2, 0, 0, 4. The connection string goes into the envelope and nowhere else: it is never
// logged, written to the debugger output or put into a message.
//
// Reply: "okfail" Bool, "error" (V_Error's exchange form), "result_data" / "basisartikel" with the
// values read in the order of the request block below, and "zeitenliste" (item classes with Int32
// "platz" and Double "zeit"). Messages collect in the connection's error (collect mode).
//
// The shared connection is process-wide and guarded by the IPC mutex, also where StopConnection
// releases it; requests of all connections pass one at a time through the trigger mutex.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "evaluation/VGlasServerSimpleTriggerThread.h"
#include "fnd/VCurrency.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "fnd/VListGrundTyp.h"
#include "fnd/VPtrArray.h"
#include "fnd/XValues.h"
#include "kernel/VEvent.h"

class V_EvaluationArtikel;

struct V_GlasArtikelZeit {
  double zeit = 0.0;
  std::int32_t platz = 0;
};

class V_GlasArtikelZeitListe : public V_PtrArray<V_GlasArtikelZeit, V_ListGrundTyp> {
 public:
  static constexpr int kListType = 17;
  V_GlasArtikelZeitListe() : V_PtrArray(kListType, true) {}
  ~V_GlasArtikelZeitListe() override;
};

// The request block shared by the caller and the worker.
struct V_GlasArticleRequest {
  std::int32_t code = -1;  // -1 no request, 1 fill a base article
  V_LStringW connectionString;
  bool result = true;
  V_LStringW kurzbezeichnung;
  V_LStringW einheit;
  V_LStringW sortkennung;
  V_LStringW warengruppe;
  V_LStringW bestellcode;
  double gewicht = 0.0;
  double stangenlaenge = 0.0;
  V_LStringW basiseinheit;
  V_LStringW nr_intern;
  V_LStringW langtext;
  V_Currency ekpreis;
  double verschnittsatz = 0.0;
  V_GlasArtikelZeitListe zeiten;
  V_ManualResetEvent idle;  // set while no request is pending
};

class V_GlasArticleConnection : public V_GlasServerSimpleTriggerThread {
 public:
  static constexpr const wchar_t* kServerName = L"pxssrv";
  static constexpr const wchar_t* kTarget = L"artvw";
  static constexpr const wchar_t* kService = L"$PXS_FILL_BASISARTIKEL_FT_STANDARD";
  // How long Trigger waits for the connection to become idle.
  static constexpr std::uint32_t kIdleWaitMs = 10000;

  V_GlasArticleConnection(const V_LStringW& connectionString, const V_LStringW& name);
  ~V_GlasArticleConnection() override;

  virtual bool StartConnection();
  virtual void StopConnection();

  bool GetArtikel(const V_LStringW& key, V_EvaluationArtikel* article);
  V_Error& GetError() { return m_error; }

  // The exchange form of a time list: a sequence "zeitenliste" of item classes "glaszeit" holding
  // "zeit" and then "platz". The caller owns it.
  static V_ExchangeItemSequence* ZeitenListeToExchangeItem(const V_GlasArtikelZeitListe& list);

 protected:
  using Parameters = std::vector<std::pair<V_LStringW, std::unique_ptr<X_DataType>>>;

  bool Trigger(std::int32_t code);
  // The idle wait of Trigger; a test shortens it to reach its limit.
  virtual std::uint32_t IdleWaitMs() const { return kIdleWaitMs; }
  V_GlasArticleRequest& Request() { return m_request; }

 private:
  bool RunRequest();
  bool FillBasisArtikel(V_GlasArticleRequest& request, const Parameters& parameters, V_Error& error);
  std::unique_ptr<V_ExchangeItemClass> CallService(V_ExchangeItemClass& params, const V_LStringW& service,
                                                   V_GlasArticleRequest& request, V_Error& error, bool resultRequired);
  static bool CheckServiceResult(V_ExchangeItem* reply, std::unique_ptr<V_ExchangeItemClass>& result,
                                 bool resultRequired, V_Error& error);
  static void ReadServiceError(const V_ExchangeItemClass& reply, V_Error& error);
  static V_ExchangeItem* ExecuteIPCRequest(const V_LStringW& service, const V_ExchangeItemClass& params,
                                           V_GlasArticleRequest& request, V_Error& error);
  static bool ConnectIPC(V_GlasArticleRequest& request, V_Error& error);
  static void ParamsToExchangeItem(const Parameters& parameters, V_ExchangeItemClass& params);

  V_GlasArticleRequest m_request;
  Parameters m_parameters;
  V_Error m_error;
  bool m_started = false;
};
