#include "user/VGlasUserServiceAgent.h"

#include <cstddef>
#include <vector>

#include "dbl/IWorkSpace.h"
#include "fnd/VKidArray.h"
#include "fnd/VLanguageSettings.h"
#include "kernel/VKernel.h"
#include "service/base/VServiceReply.h"
#include "service/base/VXValueReaders.h"
#include "user/VGlasUserLockCtrl.h"

namespace {

constexpr const wchar_t* kUserItem = L"technik_rights";

// "u_id", required and valid: an invalid kid counts as missing.
bool ReadKid(const V_ExchangeItemClass* request, V_ID& kid, V_Error& error) {
  if (!GetKidXValue(request, L"u_id", kid, error, true)) return false;
  if (kid.IsValid()) return true;
  AddMissingXValue(error, L"u_id");
  return false;
}

// "technik_rights" as an item sequence, or null with the missing-value key.
const V_ExchangeItemSequence* ReadUserItem(const V_ExchangeItemClass* request, V_Error& error) {
  const V_ExchangeItem* item = request != nullptr ? request->GetItem(kUserItem) : nullptr;
  const V_ExchangeItemSequence* sequence = item != nullptr ? item->GetExchangeItemSequence() : nullptr;
  if (sequence == nullptr) AddMissingXValue(error, kUserItem);
  return sequence;
}

// "u_id" and "technik_rights" of services 4 and 5: the item, or null when either is missing or there
// is no workspace.
const V_ExchangeItemSequence* ReadWriteRequest(const V_ExchangeItemClass* request, V_Error& error,
                                               const IWorkSpace* workspace, V_ID& kid) {
  if (!ReadKid(request, kid, error)) return nullptr;
  const V_ExchangeItemSequence* item = ReadUserItem(request, error);
  return workspace != nullptr ? item : nullptr;
}

// The stored user that matches the example (the workspace's), or null.
V_GlasUser* FindUser(IWorkSpace* workspace, V_GlasUser& example, bool reload) {
  if (workspace == nullptr) return nullptr;
  IStorable* found = reload ? workspace->FindAndReload(&example) : workspace->Find(&example);
  return dynamic_cast<V_GlasUser*>(found);
}

V_GlasUser* FindUserByKid(IWorkSpace* workspace, const V_ID& kid) {
  V_GlasUser example;
  example.SetKid(kid);
  return FindUser(workspace, example, true);
}

// Ends the workspace's transaction when one is still open.
void RollbackIfOpen(IWorkSpace* workspace) {
  if (workspace->IsInTransaction()) workspace->Rollback();
}

// Commits; a failed commit is rolled back (the workspace already ended it).
bool CommitOrRollback(IWorkSpace* workspace) {
  if (workspace->Commit()) return true;
  RollbackIfOpen(workspace);
  return false;
}

// Begins a transaction and finds the stored user of the kid in it: false when Begin failed; stored
// null, and the transaction ended, when there is no such user.
bool BeginAndFind(IWorkSpace* workspace, const V_ID& kid, V_GlasUser*& stored) {
  V_GlasUser example;
  example.SetKid(kid);
  if (!workspace->Begin(V_LockList())) return false;
  stored = FindUser(workspace, example, false);
  if (stored == nullptr) RollbackIfOpen(workspace);
  return true;
}

V_ExchangeItemClass* WithUser(V_ExchangeItemClass* reply, const V_GlasUser* user, V_Error& error) {
  AddServiceResult(reply, user != nullptr);
  if (user != nullptr) reply->AddItem(user->ToExchangeItem(&error));
  return reply;
}

// How many entries the lock controller's error holds before a lock service runs.
std::size_t LockReasonsSoFar() {
  return V_GlasUserLockCtrl::HasInstance() ? V_GlasUserLockCtrl::Instance()->GetError().GetCount() : 0;
}

// After a lock call of a prepared service that answered false: when the lock storage could not be
// used, the key that names it, then the storage's reasons of this call as details, so that a caller
// can tell an unusable store from a lock that another holder's lock refused (which adds nothing).
void ReportUnusableLockStorage(V_Error& error, std::size_t reasonsFrom) {
  V_GlasUserLockCtrl* ctrl = V_GlasUserLockCtrl::Instance();
  if (!ctrl->HasStorageFailed()) return;
  error.AddTailErrKey(kLockStorageErrorKey, ctrl->GetLockStorageName());
  const std::vector<V_ErrorEntry>& reasons = ctrl->GetError().Entries();
  for (std::size_t i = reasonsFrom; i < reasons.size(); ++i) {
    if (reasons[i].kind != V_ErrorEntry::Kind::Text) continue;
    V_ErrorEntry reason = reasons[i];
    reason.detail = true;
    error.AddEntry(reason);
  }
  error.HandleErrors();
}

V_ExchangeItemClass* WithIdList(V_ExchangeItemClass* reply, const V_Kid_Array& ids) {
  AddServiceResult(reply, true);
  auto* list = new V_ExchangeItemClass(V_LStringW(L"id_list"));
  ids.ToExchangeItem(*list, nullptr);
  reply->AddItem(list);
  return reply;
}

}  // namespace

V_GlasUserServiceAgent::~V_GlasUserServiceAgent() { V_GlasUserLockCtrl::DeleteInstance(); }

V_ExchangeItemClass* V_GlasUserServiceAgent::GetUserByName(V_ExchangeItemClass* request, V_Error& error,
                                                           IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  V_LStringW name;
  if (!GetStringXValue(request, L"u_name", name, error, true)) return AddServiceResult(reply, false);
  V_GlasUser example;
  example.SetShortName(name);
  return WithUser(reply, FindUser(workspace, example, true), error);
}

V_ExchangeItemClass* V_GlasUserServiceAgent::GetUserById(V_ExchangeItemClass* request, V_Error& error,
                                                         IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  V_ID kid;
  if (!ReadKid(request, kid, error)) return AddServiceResult(reply, false);
  return WithUser(reply, FindUserByKid(workspace, kid), error);
}

V_ExchangeItemClass* V_GlasUserServiceAgent::GetUserIdList(V_ExchangeItemClass* /*request*/, V_Error& /*error*/,
                                                           IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  if (workspace == nullptr) return AddServiceResult(reply, false);
  V_GlasUser prototype;
  std::unique_ptr<IStorableSequenz> found(workspace->MultiFind(&prototype, 100, false));
  auto* users = dynamic_cast<V_GlasUserListe*>(found.get());
  if (users == nullptr) return AddServiceResult(reply, false);
  V_Kid_Array ids(true);
  for (int i = 0; i < users->GetAnzahl(); ++i) {
    if (const V_GlasUser* user = users->GetElement(i)) ids.Add(user->GetKid());
  }
  return WithIdList(reply, ids);
}

V_ExchangeItemClass* V_GlasUserServiceAgent::InsertUser(V_ExchangeItemClass* request, V_Error& error,
                                                        IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  V_ID kid;
  const V_ExchangeItemSequence* item = ReadWriteRequest(request, error, workspace, kid);
  if (item == nullptr) return AddServiceResult(reply, false);
  auto user = std::make_unique<V_GlasUser>(kid, workspace);
  if (!user->FromExchangeItem(item, &error)) return AddServiceResult(reply, false);
  user->SetGuiLanguageCode(VGetLanguageSettings()->GetCurrentLanguage());
  if (!workspace->Begin(V_LockList())) return AddServiceResult(reply, false);
  // The workspace takes the user over, whatever its insert answers.
  if (workspace->Insert(user.release()) == nullptr) {
    RollbackIfOpen(workspace);
    return AddServiceResult(reply, false);
  }
  return AddServiceResult(reply, CommitOrRollback(workspace));
}

V_ExchangeItemClass* V_GlasUserServiceAgent::UpdateUser(V_ExchangeItemClass* request, V_Error& error,
                                                        IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  V_ID kid;
  const V_ExchangeItemSequence* item = ReadWriteRequest(request, error, workspace, kid);
  if (item == nullptr) return AddServiceResult(reply, false);
  V_GlasUser* stored = nullptr;
  if (!BeginAndFind(workspace, kid, stored)) return AddServiceResult(reply, false);
  if (stored == nullptr) return AddServiceResult(reply, true);
  // What the item holds up to a missing value is applied; the answer is not looked at.
  stored->FromExchangeItem(item, &error);
  if (!workspace->Update(stored)) {
    RollbackIfOpen(workspace);
    workspace->Reload(stored);  // the object agrees with its row again
    return AddServiceResult(reply, false);
  }
  const bool committed = CommitOrRollback(workspace);
  if (!committed) workspace->Reload(stored);
  return AddServiceResult(reply, committed);
}

V_ExchangeItemClass* V_GlasUserServiceAgent::DeleteUser(V_ExchangeItemClass* request, V_Error& error,
                                                        IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  V_ID kid;
  if (!ReadKid(request, kid, error) || workspace == nullptr) return AddServiceResult(reply, false);
  V_GlasUser* stored = nullptr;
  if (!BeginAndFind(workspace, kid, stored)) return AddServiceResult(reply, false);
  if (stored == nullptr) return AddServiceResult(reply, true);
  if (!workspace->Delete(stored)) {
    RollbackIfOpen(workspace);
    return AddServiceResult(reply, false);
  }
  return AddServiceResult(reply, CommitOrRollback(workspace));
}

bool V_GlasUserServiceAgent::PrepareLockCtrl(const V_ExchangeItemClass* request, V_Error& error,
                                             IWorkSpace* workspace) {
  V_LStringW connectionName;
  V_LStringW applicationPath;
  V_ID kid;
  if (!GetStringXValue(request, L"s_conname", connectionName, error, true)) return false;
  if (!GetStringXValue(request, L"s_apppath", applicationPath, error, true)) return false;
  if (!ReadKid(request, kid, error)) return false;
  const V_GlasUser* stored = FindUserByKid(workspace, kid);
  m_currentUser.reset(stored != nullptr ? stored->CreateDetachedCopy() : nullptr);
  if (!m_currentUser) return false;
  V_GlasUserLockCtrl::Instance()->Init(applicationPath, connectionName, kid,
                                       V_LStringW(std::to_wstring(GetCurrentProcessId())));
  return true;
}

V_ExchangeItemClass* V_GlasUserServiceAgent::InitUserLocks(V_ExchangeItemClass* request, V_Error& error,
                                                           IWorkSpace*& workspace) {
  const bool prepared = PrepareLockCtrl(request, error, workspace);
  return AddServiceResult(CreateServiceReply(), prepared || m_currentUser != nullptr);
}

V_ExchangeItemClass* V_GlasUserServiceAgent::LockUser(V_ExchangeItemClass* request, V_Error& error,
                                                      IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  V_ID owner(0);
  const std::size_t reasons = LockReasonsSoFar();
  const bool prepared = PrepareLockCtrl(request, error, workspace);
  if (prepared && V_GlasUserLockCtrl::Instance()->Lock(m_currentUser.get(), &owner, false)) {
    return AddServiceResult(reply, true);
  }
  AddServiceResult(reply, false);
  if (prepared) ReportUnusableLockStorage(error, reasons);
  if (owner.IsValid()) {
    if (const V_GlasUser* holder = FindUserByKid(workspace, owner)) reply->AddItem(holder->ToExchangeItem(&error));
  }
  return reply;
}

V_ExchangeItemClass* V_GlasUserServiceAgent::UnlockUser(V_ExchangeItemClass* request, V_Error& error,
                                                        IWorkSpace*& workspace) {
  const std::size_t reasons = LockReasonsSoFar();
  const bool prepared = PrepareLockCtrl(request, error, workspace);
  const bool done = prepared && V_GlasUserLockCtrl::Instance()->Unlock(m_currentUser->GetKid());
  if (prepared && !done) ReportUnusableLockStorage(error, reasons);
  return AddServiceResult(CreateServiceReply(), done);
}

V_ExchangeItemClass* V_GlasUserServiceAgent::HasUserLock(V_ExchangeItemClass* request, V_Error& error,
                                                         IWorkSpace*& workspace) {
  const bool held = PrepareLockCtrl(request, error, workspace) && V_GlasUserLockCtrl::Instance()->HasLocks();
  return AddServiceResult(CreateServiceReply(), held);
}

V_ExchangeItemClass* V_GlasUserServiceAgent::SetUserLockExclusive(V_ExchangeItemClass* request, V_Error& error,
                                                                  IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  const std::size_t reasons = LockReasonsSoFar();
  if (!PrepareLockCtrl(request, error, workspace)) return AddServiceResult(reply, false);
  const V_ExchangeValue* exclusive = request != nullptr ? request->GetItemValue(L"u_exclusive") : nullptr;
  if (exclusive == nullptr || exclusive->IsNull() || exclusive->GetDataType() != AT_Bool) {
    AddMissingXValue(error, L"u_exclusive");
    return AddServiceResult(reply, false);
  }
  const bool changed =
      V_GlasUserLockCtrl::Instance()->SetExclusive(m_currentUser->GetKid(), exclusive->GetBoolValue());
  if (!changed) ReportUnusableLockStorage(error, reasons);
  return AddServiceResult(reply, changed);
}

V_ExchangeItemClass* V_GlasUserServiceAgent::IsUserLockExclusive(V_ExchangeItemClass* request, V_Error& error,
                                                                 IWorkSpace*& workspace) {
  const bool exclusive = PrepareLockCtrl(request, error, workspace) && V_GlasUserLockCtrl::Instance()->IsWriteLocked();
  return AddServiceResult(CreateServiceReply(), exclusive);
}

V_ExchangeItemClass* V_GlasUserServiceAgent::GetLockedUserIds(V_ExchangeItemClass* request, V_Error& error,
                                                              IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  if (!PrepareLockCtrl(request, error, workspace)) return AddServiceResult(reply, false);
  V_Kid_Array ids(true);
  V_GlasUserLockCtrl::Instance()->GetLockedUserIds(&ids);
  return WithIdList(reply, ids);
}
