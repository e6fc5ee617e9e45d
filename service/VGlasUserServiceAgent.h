// V_GlasUserServiceAgent: the agent of the user and user-lock services 1 to 13 (call form A).
//
// The user subsystem is not part of this build yet: every handler answers null and adds
// "service N is not available in this build" to the caller's error.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "service/base/VOrvanSingleton.h"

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

 private:
  friend class V_OrvanSingleton<V_GlasUserServiceAgent>;
  V_GlasUserServiceAgent() = default;
};
