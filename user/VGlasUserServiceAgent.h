// V_GlasUserServiceAgent: the agent of the user services 1 to 13 (call form A: request, error, the
// provider's workspace).
//
// 1 to 6 read, list, insert, update and delete glass users through the workspace (writes in one
// transaction each; no transaction is left open). 7 to 13 take, test, change and release the lock of
// the current user through the user lock controller; each first prepares the controller from
// "s_conname", "s_apppath" and "u_id": the stored user of that kid becomes the current user (none
// when there is no such user; a missing key leaves it as it was) and the controller is initialised
// for it and this process. When the lock of 8, 9 or 11 fails because the lock storage can't be used
// (not because another holder's lock refuses it), the caller's error gets "DBL32_ERR_LOCKSTORAGE"
// with the storage's name (the lock file's path or the lock table's name), then the storage's own
// reasons as details; a refusal for another holder's lock adds nothing.
//
// Ownership: users found through the workspace, and users handed to its Insert, are the workspace's;
// the agent frees only what it still owns. The current user is the agent's own copy, so that it
// outlives the workspace (service 15, a reopen). The agent's end destroys the lock controller.
#pragma once

#include <memory>

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "service/base/VOrvanSingleton.h"
#include "bo/user/VGlasUser.h"

class IWorkSpace;

class V_GlasUserServiceAgent : public IObject, public V_OrvanSingleton<V_GlasUserServiceAgent> {
 public:
  ~V_GlasUserServiceAgent() override;
  V_LStringW ClassName() const override { return L"V_GlasUserServiceAgent"; }

  V_ExchangeItemClass* GetUserByName(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* GetUserById(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* GetUserIdList(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* InsertUser(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* UpdateUser(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* DeleteUser(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* InitUserLocks(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* LockUser(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* UnlockUser(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* HasUserLock(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* SetUserLockExclusive(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* IsUserLockExclusive(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);
  V_ExchangeItemClass* GetLockedUserIds(V_ExchangeItemClass* request, V_Error& error, IWorkSpace*& workspace);

  // The current user (the agent's), or null.
  const V_GlasUser* GetCurrentUser() const { return m_currentUser.get(); }

 private:
  friend class V_OrvanSingleton<V_GlasUserServiceAgent>;
  V_GlasUserServiceAgent() = default;

  // The lock preparation of services 7 to 13.
  bool PrepareLockCtrl(const V_ExchangeItemClass* request, V_Error& error, IWorkSpace* workspace);

  std::unique_ptr<V_GlasUser> m_currentUser;  // owned; a copy of the stored user
};
