// Services 27, 45 and 46 of V_BOServiceAgent: the glass short-name list, and the paged lists and
// searches, which the query helpers of the supply layer answer through the agent's list cache.
#include <memory>

#include "dbl/IWorkSpace.h"
#include "dbl/VDynamicDataObjectSequence.h"
#include "service/VBOServiceAgent.h"
#include "service/VGlasBOServiceHelper.h"
#include "service/base/VServiceReply.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasQueryHelper.h"
#include "supply/VGlasSqlCommandFactory.h"

namespace {

constexpr const wchar_t* kClassNr = L"classnr";
constexpr int kGlasClassNr = 13;
constexpr int kKurzBezFetchSize = 100;
constexpr int kDefaultKurzBezCount = 50;

// The kid of a result column: stored as an id, or as a plain integer by a backend that has no id type.
V_ID IdOf(const X_DataType* value) {
  if (value == nullptr || value->IsNull()) return V_ID();
  if (const auto* id = dynamic_cast<const X_Id*>(value); id != nullptr) return id->Get();
  if (const auto* number = dynamic_cast<const X_Int32*>(value); number != nullptr) return V_ID(number->Get());
  V_ID parsed;
  parsed.FromString(value->ToString());
  return parsed;
}

// Services 45 and 46: the helper of the class number, or "b_ret" false.
V_ExchangeItemClass* RunQueryService(int service, V_ExchangeItemClass* request, V_Error& error,
                                     IWorkSpace* workspace, V_GlasQueryListCache* cache) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  int classNr = 0;
  if (!GetInt32XValue(request, kClassNr, classNr, error, true)) return AddServiceResult(reply, false);
  const V_GlasQueryCall call = VGlasFindQueryCall(service, classNr);
  // A helper that added nothing (no workspace, no statement) leaves the answer to the service.
  if (call == nullptr || !call(workspace, request, reply, cache, &error)) AddServiceResult(reply, false);
  return reply;
}

}  // namespace

bool V_GlasBOServiceHelper::FillGlasKurzBezListe(const V_SqlStatement& statement, V_ExchangeItemClass* reply,
                                                 IWorkSpace* workspace, int count) {
  if (workspace == nullptr || reply == nullptr || statement.GetText().IsEmpty()) return false;
  const std::unique_ptr<V_DynamicDataObjectSequence> rows(workspace->DynamicSQLFind(statement, kKurzBezFetchSize));
  if (rows == nullptr || rows->GetAnzahl() == 0) return false;
  auto* liste = new V_ExchangeItemSequence(L"liste");
  reply->AddItem(liste);
  for (int i = 0; i < count && i < rows->GetAnzahl(); ++i) {
    const V_DynamicDataObject* row = rows->GetElement(i);
    const X_DataType* kurzBez = row != nullptr ? row->GetAt(L"GGL_KURZBEZ") : nullptr;
    if (kurzBez == nullptr) continue;
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddItem(new V_ExchangeValue(L"kurzbez", X_String(kurzBez->ToString())));
    if (const X_DataType* kid = row->GetAt(L"GGL_ID"); kid != nullptr) {
      bo->AddItem(new V_ExchangeValue(L"kid", X_Id(IdOf(kid))));
    }
    liste->AddItem(bo);
  }
  return true;
}

V_ExchangeItemClass* V_BOServiceAgent::GetGlasKurzBezListe(V_ExchangeItemClass* request, V_Error& error, IDataBase*&,
                                                           IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  int count = kDefaultKurzBezCount;
  V_GlasSqlCommandFactory factory(workspace);
  int classNr = 0;
  if (!GetInt32XValue(request, kClassNr, classNr, error, true) || classNr != kGlasClassNr || workspace == nullptr) {
    return AddServiceResult(reply, false);
  }
  const V_SqlStatement statement = factory.CreateGlasKurzBezListeCommand(request, count, &error);
  return AddServiceResult(reply, V_GlasBOServiceHelper::FillGlasKurzBezListe(statement, reply, workspace, count));
}

V_ExchangeItemClass* V_BOServiceAgent::GetBOListPaged(V_ExchangeItemClass* request, V_Error& error, IDataBase*&,
                                                      IWorkSpace* workspace) {
  return RunQueryService(45, request, error, workspace, &m_listenHelper);
}

V_ExchangeItemClass* V_BOServiceAgent::GetBOListByQuery(V_ExchangeItemClass* request, V_Error& error, IDataBase*&,
                                                        IWorkSpace* workspace) {
  return RunQueryService(46, request, error, workspace, &m_listenHelper);
}
