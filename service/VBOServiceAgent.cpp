#include "service/VBOServiceAgent.h"

#include <memory>

#include "dbl/IDataBase.h"
#include "dbl/IStorable.h"
#include "dbl/IStorableSequenz.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VDbError.h"
#include "dbl/VLockList.h"
#include "dbl/VWorkSpace.h"
#include "service/VGlasBoClassRegistry.h"
#include "service/VServiceReply.h"
#include "service/VXValueReaders.h"

namespace {

constexpr const wchar_t* kClassNr = L"classnr";
constexpr const wchar_t* kKid = L"kid";
constexpr const wchar_t* kBo = L"bo";

// The request's sub-item "bo", or null.
const V_ExchangeItemClass* BoItem(const V_ExchangeItemClass* request) {
  return request != nullptr ? request->GetItemClass(kBo) : nullptr;
}

// Reads the required "classnr"; false (and the error reported) when it is missing.
bool ReadClassNr(const V_ExchangeItemClass* request, V_Error& error, int& classNr) {
  return GetInt32XValue(request, kClassNr, classNr, error, true);
}

// Reads the required "kid" of the object to change. A present kid that is not valid would make a
// probe without key, which matches any row: it counts as missing.
bool ReadObjectKid(const V_ExchangeItemClass* request, V_Error& error, V_ID& kid) {
  if (!GetKidXValue(request, kKid, kid, error, true)) return false;
  if (kid.IsValid()) return true;
  AddMissingXValue(error, kKid);
  return false;
}

// The request's own "kid" when it is a present, non-null Kid; else an invalid kid.
V_ID OptionalKid(const V_ExchangeItemClass* request) {
  const V_ExchangeValue* value = request != nullptr ? request->GetItemValue(kKid) : nullptr;
  if (value == nullptr || value->IsNull() || value->GetDataType() != AT_Kid) return V_ID();
  return value->GetKidValue();
}

// Whether the "bo" of an update names another object than the request's "kid".
bool NamesAnotherObject(const V_ExchangeItemClass& bo, const V_ID& kid) {
  const V_ExchangeValue* value = bo.GetItemValue(kKid);
  if (value == nullptr || value->IsNull() || value->GetDataType() != AT_Kid) return false;
  const V_ID named = value->GetKidValue();
  return named.IsValid() && !(named == kid);
}

// Reads the object's row again, so that it holds what is stored; the reports of the read are dropped.
void ReadAgain(IStorable* object, IWorkSpace* workspace) {
  V_Error ignored;
  V_ErrorHandlerCookie cookie(&ignored);
  workspace->Reload(object);
}

// The row of the class number when the service accepts it and this process can read its table: a
// workspace is open and the table's definition registered. A process registers the definitions with
// service 17 after service 14 has opened the database, also on a database made before; a class
// whose table has none yet is refused with that said, so that the caller learns what to run.
const V_GlasBoClass* UsableClass(int classNr, int service, V_Error& error, IDataBase* database, IWorkSpace* workspace) {
  const V_GlasBoClass* row = V_GlasBoClassRegistry::FindAccepted(classNr, service);
  if (row == nullptr || workspace == nullptr || database == nullptr) return nullptr;
  if (database->GetRegisteredDataContainerDef(row->tableName) == nullptr) {
    error.AddTailError(L"There is no definition of the table " + V_LStringW(row->tableName) +
                           L": the table definitions are registered by service 17 after service 14 has opened "
                           L"the database.",
                       DBL_ERR_DEFINITION);
    return nullptr;
  }
  return row;
}

V_ExchangeItemClass* Refused(V_ExchangeItemClass* reply) { return AddServiceResult(reply, false); }

}  // namespace

V_BOServiceAgent::~V_BOServiceAgent() = default;

void V_BOServiceAgent::ResetListenHelper() {
  m_listenHelper.Reset();
  m_listenHelper.ReleaseQueryWorkSpace();
}

// --- reading services --------------------------------------------------------------------------

V_ExchangeItemClass* V_BOServiceAgent::GetBOList(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                 IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  int classNr = 0;
  if (!ReadClassNr(request, error, classNr)) return Refused(reply);
  const V_GlasBoClass* row = UsableClass(classNr, 19, error, database, workspace);
  if (row == nullptr) return Refused(reply);
  row->getBOList(request, reply, &m_listenHelper, workspace, true, true, row->fetchSize);
  return reply;
}

V_ExchangeItemClass* V_BOServiceAgent::GetBOListByExample(V_ExchangeItemClass* request, V_Error& error,
                                                          IDataBase*& database, IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  const V_ExchangeItemClass* bo = BoItem(request);
  if (bo == nullptr) return Refused(reply);
  int classNr = 0;
  if (!ReadClassNr(request, error, classNr)) return Refused(reply);
  const V_GlasBoClass* row = UsableClass(classNr, 20, error, database, workspace);
  if (row == nullptr) return Refused(reply);
  // Every class's example is transient: an example with a new kid would only ever find itself.
  if (!GetListeByMultiFind(row->createTransient(bo, true), reply, error, workspace, row->fetchSize)) {
    return Refused(reply);
  }
  return reply;
}

V_ExchangeItemClass* V_BOServiceAgent::GetBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                             IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  int classNr = 0;
  if (!ReadClassNr(request, error, classNr)) return Refused(reply);
  const V_GlasBoClass* row = UsableClass(classNr, 21, error, database, workspace);
  if (row == nullptr) return Refused(reply);
  row->getBO(request, reply, workspace, &error, row->keyGroup);
  return reply;
}

V_ExchangeItemClass* V_BOServiceAgent::FindBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                              IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  const V_ExchangeItemClass* bo = BoItem(request);
  if (bo == nullptr) return Refused(reply);
  int classNr = 0;
  if (!ReadClassNr(request, error, classNr)) return Refused(reply);
  const V_GlasBoClass* row = UsableClass(classNr, 22, error, database, workspace);
  if (row == nullptr) return Refused(reply);
  row->findBO(row->createTransient(bo, true), reply, workspace, &error);
  return reply;
}

V_ExchangeItemClass* V_BOServiceAgent::ExistsBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  const V_ExchangeItemClass* bo = BoItem(request);
  if (bo == nullptr) return Refused(reply);
  int classNr = 0;
  if (!ReadClassNr(request, error, classNr)) return Refused(reply);
  const V_ID kid = OptionalKid(request);
  const V_GlasBoClass* row = UsableClass(classNr, 26, error, database, workspace);
  if (row == nullptr) return Refused(reply);
  return AddServiceResult(reply, ExistsOtherObject(row->createTransient(bo, true), kid, error, workspace));
}

bool V_BOServiceAgent::GetListeByMultiFind(IStorable* example, V_ExchangeItemClass* reply, V_Error& /*error*/,
                                           IWorkSpace* workspace, int fetchSize) {
  std::unique_ptr<IStorable> owned(example);
  if (owned == nullptr || workspace == nullptr) return false;
  std::unique_ptr<IStorableSequenz> list(workspace->MultiFind(owned.get(), fetchSize, false));
  if (list == nullptr) return false;
  auto* liste = new V_ExchangeItemSequence(L"liste");
  reply->AddItem(liste);
  for (int i = 0; i < list->GetAnzahl(); ++i) {
    const IStorable* element = list->GetElement(i);
    if (element == nullptr) continue;
    auto item = std::make_unique<V_ExchangeItemClass>(kBo);
    if (element->ToExchangeItem(item.get(), nullptr)) liste->AddItem(item.release());
  }
  AddServiceResult(reply, true);
  return true;
}

bool V_BOServiceAgent::ExistsOtherObject(IStorable* example, const V_ID& kid, V_Error& /*error*/,
                                         IWorkSpace* workspace) {
  std::unique_ptr<IStorable> owned(example);
  if (owned == nullptr || workspace == nullptr) return false;
  // Every match is looked at: the first one may be the object with this very kid while another one
  // with the same key exists too.
  std::unique_ptr<IStorableSequenz> matches(workspace->MultiFind(owned.get(), 100, false));
  if (matches == nullptr) return false;
  for (int i = 0; i < matches->GetAnzahl(); ++i) {
    const IStorable* match = matches->GetElement(i);
    if (match == nullptr) continue;
    if (!kid.IsValid() || !(match->GetKid() == kid)) return true;
  }
  return false;
}

V_ExchangeItemClass* V_BOServiceAgent::GetGlasKurzBezListe(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                           IWorkSpace*) {
  return VServiceNotAvailable(27, error);
}

V_ExchangeItemClass* V_BOServiceAgent::GetBOListPaged(V_ExchangeItemClass*, V_Error& error, IDataBase*&, IWorkSpace*) {
  return VServiceNotAvailable(45, error);
}

V_ExchangeItemClass* V_BOServiceAgent::GetBOListByQuery(V_ExchangeItemClass*, V_Error& error, IDataBase*&,
                                                        IWorkSpace*) {
  return VServiceNotAvailable(46, error);
}

// --- writing services --------------------------------------------------------------------------

V_ExchangeItemClass* V_BOServiceAgent::InsertBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  const V_ExchangeItemClass* bo = BoItem(request);
  if (bo == nullptr) return Refused(reply);
  int classNr = 0;
  if (!ReadClassNr(request, error, classNr)) return Refused(reply);
  const V_GlasBoClass* row = UsableClass(classNr, 23, error, database, workspace);
  if (row == nullptr) return Refused(reply);
  return AddServiceResult(reply, InsertInTransaction(row->createFromExchangeItem(bo, workspace), error, workspace));
}

V_ExchangeItemClass* V_BOServiceAgent::UpdateBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  const V_ExchangeItemClass* bo = BoItem(request);
  if (bo == nullptr) return Refused(reply);
  int classNr = 0;
  V_ID kid;
  if (!ReadClassNr(request, error, classNr) || !ReadObjectKid(request, error, kid)) return Refused(reply);
  const V_GlasBoClass* row = UsableClass(classNr, 24, error, database, workspace);
  if (row == nullptr) return Refused(reply);
  // A "bo" naming another object would re-key the stored one and write over a foreign row.
  if (NamesAnotherObject(*bo, kid)) return Refused(reply);
  IStorable* object = row->findByKid(kid, workspace, true);
  if (object == nullptr) return Refused(reply);
  if (!object->FromExchangeItem(bo, nullptr)) {
    ReadAgain(object, workspace);
    return Refused(reply);
  }
  object->SetKid(kid);  // an invalid or mistyped "kid" in "bo" does not re-key the object either
  return AddServiceResult(reply, UpdateInTransaction(object, error, workspace));
}

V_ExchangeItemClass* V_BOServiceAgent::DeleteBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                IWorkSpace* workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  int classNr = 0;
  V_ID kid;
  if (!ReadClassNr(request, error, classNr) || !ReadObjectKid(request, error, kid)) return Refused(reply);
  const V_GlasBoClass* row = UsableClass(classNr, 25, error, database, workspace);
  if (row == nullptr) return Refused(reply);
  return AddServiceResult(reply, DeleteInTransaction(row->findByKid(kid, workspace, true), error, workspace));
}

// Each write and the record of its table's change go into one transaction: one commit, and no
// reader ever sees the row without the change recorded. A failed record still lets the write
// commit, and the answer is false.
bool V_BOServiceAgent::InsertInTransaction(IStorable* object, V_Error& /*error*/, IWorkSpace* workspace) {
  if (object == nullptr) return false;
  if (workspace == nullptr || !workspace->Begin(V_LockList())) {
    delete object;  // never handed to the workspace
    return false;
  }
  IStorable* stored = workspace->Insert(object);  // the workspace keeps the object in every outcome
  if (stored == nullptr) {
    workspace->Rollback();
    return false;
  }
  // The stamp of the object the workspace stored, which it set on the insert.
  const bool recorded =
      V_GlasBOListenHelper::RecordTableChange(stored->GetTableName(), stored->GetTimestamp(), workspace);
  return workspace->Commit() && recorded;
}

bool V_BOServiceAgent::UpdateInTransaction(IStorable* object, V_Error& /*error*/, IWorkSpace* workspace) {
  if (object == nullptr || workspace == nullptr) return false;
  if (!workspace->Begin(V_LockList())) {
    ReadAgain(object, workspace);  // it holds the values read from the request
    return false;
  }
  if (!workspace->Update(object)) {
    workspace->Rollback();
    ReadAgain(object, workspace);
    return false;
  }
  const bool recorded =
      V_GlasBOListenHelper::RecordTableChange(object->GetTableName(), object->GetTimestamp(), workspace);
  if (!workspace->Commit()) {
    ReadAgain(object, workspace);
    return false;
  }
  return recorded;
}

bool V_BOServiceAgent::DeleteInTransaction(IStorable* object, V_Error& /*error*/, IWorkSpace* workspace) {
  if (object == nullptr || workspace == nullptr) return false;
  if (!workspace->Begin(V_LockList())) return false;
  const V_LStringW tableName = object->GetTableName();
  if (!workspace->Delete(object)) {
    workspace->Rollback();
    return false;
  }
  const bool recorded = V_GlasBOListenHelper::RecordTableChange(tableName, V_WorkSpace::GetStampClock(), workspace);
  return workspace->Commit() && recorded;
}
