/*
 * Runs a numbered service by way of its table entry and turns exceptions into error details for
 * the caller. ExecuteService checks the number first, because Dispatch dereferences the table
 * entry without a test. Dispatch then refuses a service that lacks its open database, or calls the
 * handler with the connection members its call form takes.
 */
#include "service/dispatch/VOrvanServiceProvider.h"

#include <exception>
#include <string>

#include "service/VDataBaseServiceAgent.h"
#include "service/dispatch/VOrvanPlugins.h"
#include "service/dispatch/VOrvanServiceTable.h"
#include "service/base/VServiceReply.h"

namespace {

// Source positions of the dispatch's throw and catches, as its reports name them.
constexpr const char* kSourceFile = "VOrvanServiceProvider";
constexpr int kLineUnknownService = 241;
constexpr int kLineInfoCatch = 247;
constexpr int kLineOtherCatch = 253;

V_LStringW ThrownAt(const char* file, int line) {
  return V_LStringW::FromUtf8(std::string("thrown at ") + (file != nullptr ? file : "?") + " line " +
                              std::to_string(line));
}

}  // namespace

V_OrvanServiceProvider::V_OrvanServiceProvider() { RegisterOrvanPlugins(); }

V_OrvanServiceProvider::~V_OrvanServiceProvider() {
  // With one of the two members still set, the close runs too, so a half-open connection is also
  // given back.
  if (m_database == nullptr && m_workspace == nullptr) return;
  try {
    V_DataBaseServiceAgent::Instance()->CloseConnection(m_database, m_workspace);
  } catch (...) {
    // A destructor must not throw; the members are as the close steps left them.
  }
}

V_ExchangeItemClass* V_OrvanServiceProvider::ExecuteService(int service, V_ExchangeItemClass* request, V_Error* error) {
  V_Error substitute;  // stands in for a missing caller error
  V_Error& caller = error != nullptr ? *error : substitute;
  V_Error own;  // the dispatch's own error
  V_ErrorHandlerCookie cookie(&caller);
  V_ExchangeItemClass* answer = nullptr;
  try {
    if (service < kFirstService || service > kLastService) {
      V_Error unknown;
      unknown.AddTailError(L"no Orvan Service available", 0);
      throw V_InfoException(kSourceFile, kLineUnknownService, unknown);
    }
    answer = Dispatch(service, request, caller);
  } catch (const V_InfoException& exception) {
    V_Error report(own);
    FND_ReportInfoException(report.MitSammelModus(), exception, kSourceFile, kLineInfoCatch);
    caller.AddTailDetailError(L"Exception in OrvanServiceProvider", 0);
    caller.AddTailDetailError(own);
    // What was thrown and where, so that the caller learns the reason.
    caller.AddTailDetailError(exception.GetError());
    caller.AddTailDetailError(ThrownAt(exception.GetSourceFile(), exception.GetLine()), 0);
  } catch (...) {
    V_Error report(own);
    FND_ReportUncaughtException(report.MitSammelModus(), L"...", kSourceFile, kLineOtherCatch);
    caller.AddTailDetailError(L"Exception in OrvanServiceProvider", 0);
    caller.AddTailDetailError(own);
    // A bare throw raises the exception being handled again, so the inner handlers can tell a
    // std::exception, whose text is kept, from anything else.
    try {
      throw;
    } catch (const std::exception& other) {
      caller.AddTailDetailError(V_LStringW::FromUtf8(other.what()), 0);
    } catch (...) {
      caller.AddTailDetailError(L"unknown exception", 0);
    }
  }
  // Still null after an exception, since the assignment from Dispatch never took place.
  return answer;
}

V_ExchangeItemClass* V_OrvanServiceProvider::Dispatch(int service, V_ExchangeItemClass* request, V_Error& error) {
  const V_ServiceEntry& entry = *VGetServiceEntry(service);
  // Checked before the handler is touched, so a handler whose entry needs the database gets two
  // non-null members.
  if (entry.needsDatabase && !IsDatabaseOpen()) {
    error.AddTailError(kNoDatabaseOpenText, 0);
    return AddServiceResult(CreateServiceReply(), false);
  }
  const V_ServiceHandler& h = entry.handler;
  switch (entry.Form()) {
    case V_CallForm::A: return std::get<V_HandlerA>(h)(request, error, m_workspace);
    case V_CallForm::B: return std::get<V_HandlerB>(h)(request, error, m_database, m_workspace, m_versionId);
    case V_CallForm::C: return std::get<V_HandlerC>(h)(request, error, m_database, m_workspace);
    case V_CallForm::D: return std::get<V_HandlerD>(h)(request, error);
    case V_CallForm::E: return std::get<V_HandlerE>(h)(request, error, m_database, m_workspace);
    case V_CallForm::F: return std::get<V_HandlerF>(h)(request, error, m_database, m_workspace, m_versionId);
    case V_CallForm::G: return std::get<V_HandlerG>(h)(request, error, m_database, m_workspace, entry.flag);
    case V_CallForm::H:
      return std::get<V_HandlerH>(h)(request, error, m_database, m_workspace, V_LStringW(m_versionId));
  }
  // Reached only when Form() yields a value without a case above.
  return nullptr;
}
