/*
 * Answers the user and lock services with a fixed service number per handler, passed to
 * VServiceNotAvailable. No user or lock state is kept between calls, so the order of calls changes
 * nothing but the order of the error entries. The request is not read and the caller's workspace
 * pointer stays as it was.
 */
#include "service/VGlasUserServiceAgent.h"

#include "service/base/VServiceReply.h"

V_GlasUserServiceAgent::~V_GlasUserServiceAgent() = default;

V_ExchangeItemClass* V_GlasUserServiceAgent::GetUserByName(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(1, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::GetUserById(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(2, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::GetUserIdList(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(3, error);
}
// Nothing is stored, so a later GetUserByName still answers null and adds its own error entry.
V_ExchangeItemClass* V_GlasUserServiceAgent::InsertUser(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(4, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::UpdateUser(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(5, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::DeleteUser(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(6, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::InitUserLocks(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(7, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::LockUser(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(8, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::UnlockUser(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(9, error);
}
// Null is not the same as a reply with "b_ret" false: it says nothing about whether a lock exists.
// A caller must test the pointer before it looks for a result in it.
V_ExchangeItemClass* V_GlasUserServiceAgent::HasUserLock(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(10, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::SetUserLockExclusive(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(11, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::IsUserLockExclusive(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(12, error);
}
V_ExchangeItemClass* V_GlasUserServiceAgent::GetLockedUserIds(V_ExchangeItemClass*, V_Error& error, IWorkSpace*&) {
  return VServiceNotAvailable(13, error);
}
