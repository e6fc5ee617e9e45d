#include "service/VBOServiceAgent.h"

#include <memory>
#include <optional>

#include "dbl/IDataBase.h"
#include "dbl/IStorable.h"
#include "dbl/IStorableSequenz.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VDbError.h"
#include "dbl/VLockList.h"
#include "dbl/VWorkSpace.h"
#include "service/VGlasBoClassRegistry.h"
#include "service/base/VServiceReply.h"
#include "service/base/VXValueReaders.h"

namespace {

constexpr const wchar_t* kClassNr = L"classnr";
constexpr const wchar_t* kKid = L"kid";
constexpr const wchar_t* kBoKey = L"bo";

// Reads the required "kid" of the object to change. A present kid that is not valid would make a
// probe without key, which matches any row: it counts as missing.
bool ReadObjectKid(const V_ExchangeItemClass* request, V_Error& error, V_ID& kid) {
  if (!GetKidXValue(request, kKid, kid, error, true)) return false;
  if (kid.IsValid()) return true;
  AddMissingXValue(error, kKid);
  return false;
}

// Whether the "bo" of an update names another object than the request's "kid".
bool NamesAnotherObject(const V_ExchangeItemClass& bo, const V_ID& kid) {
  const std::optional<V_ID> named = PresentXValue<V_ID>(&bo, kKid);
  return named.has_value() && named->IsValid() && !(*named == kid);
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

// What a handler reads before its body besides "classnr".
enum Takes : unsigned {
  kClassOnly = 0,
  kBo = 1,         // the sub-item "bo" (missing: refused, nothing in the error)
  kObjectKid = 2,  // the "kid" of the object to change (ReadObjectKid)
};

// The preamble of every handler: the reply, "bo" and the object's "kid" when the service takes them,
// the required "classnr" and the class row that the service accepts on this workspace. When any of
// them is missing the reply says "b_ret" false and row is null.
struct Accepted {
  V_ExchangeItemClass* reply = nullptr;
  const V_GlasBoClass* row = nullptr;
  const V_ExchangeItemClass* bo = nullptr;
  V_ID kid;
};
Accepted Accept(const V_ExchangeItemClass* request, int service, unsigned takes, V_Error& error, IDataBase* database,
                IWorkSpace* workspace) {
  Accepted accepted;
  accepted.reply = CreateServiceReply();
  if ((takes & kBo) != 0) {
    accepted.bo = request != nullptr ? request->GetItemClass(kBoKey) : nullptr;
    if (accepted.bo == nullptr) {
      Refused(accepted.reply);
      return accepted;
    }
  }
  int classNr = 0;
  if (!GetInt32XValue(request, kClassNr, classNr, error, true) ||
      ((takes & kObjectKid) != 0 && !ReadObjectKid(request, error, accepted.kid))) {
    Refused(accepted.reply);
    return accepted;
  }
  accepted.row = UsableClass(classNr, service, error, database, workspace);
  if (accepted.row == nullptr) Refused(accepted.reply);
  return accepted;
}

}  // namespace

V_BOServiceAgent::~V_BOServiceAgent() = default;

void V_BOServiceAgent::ResetListenHelper() {
  m_listenHelper.Reset();
  m_listenHelper.ReleaseQueryWorkSpace();
}

// --- reading services --------------------------------------------------------------------------

V_ExchangeItemClass* V_BOServiceAgent::GetBOList(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                 IWorkSpace* workspace) {
  const Accepted a = Accept(request, 19, kClassOnly, error, database, workspace);
  if (a.row == nullptr) return a.reply;
  a.row->getBOList(request, a.reply, &m_listenHelper, workspace, true, true, a.row->fetchSize);
  return a.reply;
}

V_ExchangeItemClass* V_BOServiceAgent::GetBOListByExample(V_ExchangeItemClass* request, V_Error& error,
                                                          IDataBase*& database, IWorkSpace* workspace) {
  const Accepted a = Accept(request, 20, kBo, error, database, workspace);
  if (a.row == nullptr) return a.reply;
  // Every class's example is transient: an example with a new kid would only ever find itself.
  if (!GetListeByMultiFind(a.row->createTransient(a.bo, true), a.reply, error, workspace, a.row->fetchSize)) {
    return Refused(a.reply);
  }
  return a.reply;
}

V_ExchangeItemClass* V_BOServiceAgent::GetBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                             IWorkSpace* workspace) {
  const Accepted a = Accept(request, 21, kClassOnly, error, database, workspace);
  if (a.row == nullptr) return a.reply;
  a.row->getBO(request, a.reply, workspace, &error, a.row->keyGroup);
  return a.reply;
}

V_ExchangeItemClass* V_BOServiceAgent::FindBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                              IWorkSpace* workspace) {
  const Accepted a = Accept(request, 22, kBo, error, database, workspace);
  if (a.row == nullptr) return a.reply;
  a.row->findBO(a.row->createTransient(a.bo, true), a.reply, workspace, &error);
  return a.reply;
}

V_ExchangeItemClass* V_BOServiceAgent::ExistsBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                IWorkSpace* workspace) {
  const Accepted a = Accept(request, 26, kBo, error, database, workspace);
  if (a.row == nullptr) return a.reply;
  const V_ID kid = PresentXValue<V_ID>(request, kKid).value_or(V_ID());  // optional: any match counts without it
  return AddServiceResult(a.reply, ExistsOtherObject(a.row->createTransient(a.bo, true), kid, error, workspace));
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
    auto item = std::make_unique<V_ExchangeItemClass>(kBoKey);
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

// Services 27, 45 and 46: VGlasQueryServices.cpp.

// --- writing services --------------------------------------------------------------------------

V_ExchangeItemClass* V_BOServiceAgent::InsertBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                IWorkSpace* workspace) {
  const Accepted a = Accept(request, 23, kBo, error, database, workspace);
  if (a.row == nullptr) return a.reply;
  return AddServiceResult(a.reply,
                          InsertInTransaction(a.row->createFromExchangeItem(a.bo, workspace), error, workspace));
}

V_ExchangeItemClass* V_BOServiceAgent::UpdateBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                IWorkSpace* workspace) {
  const Accepted a = Accept(request, 24, kBo | kObjectKid, error, database, workspace);
  if (a.row == nullptr) return a.reply;
  // A "bo" naming another object would re-key the stored one and write over a foreign row.
  if (NamesAnotherObject(*a.bo, a.kid)) return Refused(a.reply);
  IStorable* object = a.row->findByKid(a.kid, workspace, true);
  if (object == nullptr) return Refused(a.reply);
  if (!object->FromExchangeItem(a.bo, nullptr)) {
    ReadAgain(object, workspace);
    return Refused(a.reply);
  }
  object->SetKid(a.kid);  // an invalid or mistyped "kid" in "bo" does not re-key the object either
  return AddServiceResult(a.reply, UpdateInTransaction(object, error, workspace));
}

V_ExchangeItemClass* V_BOServiceAgent::DeleteBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                                IWorkSpace* workspace) {
  const Accepted a = Accept(request, 25, kObjectKid, error, database, workspace);
  if (a.row == nullptr) return a.reply;
  return AddServiceResult(a.reply, DeleteInTransaction(a.row->findByKid(a.kid, workspace, true), error, workspace));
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
