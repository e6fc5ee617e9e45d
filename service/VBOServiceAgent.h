// V_BOServiceAgent: the agent of the generic business-object services (call form E) and the owner
// of the list cache they share.
//
//   19 GetBOList          the class's list, cached            23 InsertBO   insert from "bo"
//   20 GetBOListByExample the objects matching "bo"           24 UpdateBO   update "kid" from "bo"
//   21 GetBO              one object by "kid" or "kurzbez"    25 DeleteBO   delete "kid"
//   22 FindBO             the object matching "bo"            26 ExistsBO   another object like "bo"?
//
// Every handler reads the Int32 "classnr" (missing, null or mistyped: "APF_ERR_MISSING_XVALUE" with
// "classnr" and "b_ret" false), looks the number up in the class registry (a number the service does
// not accept: "b_ret" false, nothing in the error) and runs the class's body. Without a workspace
// every handler answers "b_ret" false. Services 27 (the glass short names), 45 and 46 (paged
// lists and searches, answered by the query helpers of the supply layer through this agent's list
// cache) are in VGlasQueryServices.cpp.
//
// Writes: each runs in a transaction of its own (begun with an empty lock list, committed or rolled
// back) that also records the table's change time in GLAS_TABLETIMESTAMP, which is what makes cached
// lists of the table stale, here and in every other process; one commit, so no reader sees the
// change without its record. "b_ret" is true only when both were written and committed; a failed
// record alone still lets the write commit ("b_ret" false). An update refuses a "bo" whose valid kid is not the
// request's "kid", and a failed update leaves the workspace's object as stored (it is read again). A "kid" that is not
// valid counts as missing. Objects a write fetched stay the workspace's; the object of an insert is
// the workspace's from the insert on, also when the insert is refused.
//
// Service 15 calls ResetListenHelper before the database is closed: every cached list and the
// cache's query workspace are deleted.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "service/VGlasBOListenHelper.h"
#include "service/base/VOrvanSingleton.h"

class IDataBase;
class IStorable;
class IWorkSpace;

class V_BOServiceAgent : public IObject, public V_OrvanSingleton<V_BOServiceAgent> {
 public:
  ~V_BOServiceAgent() override;
  V_LStringW ClassName() const override { return L"V_BOServiceAgent"; }

  // Empties the list cache and deletes its query workspace; service 15 calls it before the close.
  void ResetListenHelper();
  V_GlasBOListenHelper& GetListenHelper() { return m_listenHelper; }

  V_ExchangeItemClass* GetBOList(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                 IWorkSpace* workspace);  // 19
  V_ExchangeItemClass* GetBOListByExample(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                          IWorkSpace* workspace);  // 20
  V_ExchangeItemClass* GetBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                             IWorkSpace* workspace);  // 21
  V_ExchangeItemClass* FindBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                              IWorkSpace* workspace);  // 22
  V_ExchangeItemClass* InsertBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                IWorkSpace* workspace);  // 23
  V_ExchangeItemClass* UpdateBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                IWorkSpace* workspace);  // 24
  V_ExchangeItemClass* DeleteBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                IWorkSpace* workspace);  // 25
  V_ExchangeItemClass* ExistsBO(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                IWorkSpace* workspace);  // 26
  V_ExchangeItemClass* GetGlasKurzBezListe(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                           IWorkSpace* workspace);  // 27
  V_ExchangeItemClass* GetBOListPaged(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                      IWorkSpace* workspace);  // 45
  V_ExchangeItemClass* GetBOListByQuery(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                        IWorkSpace* workspace);  // 46

  // Service 20 after the example is made: the example's matches as "liste" (full export). Takes the
  // example over.
  bool GetListeByMultiFind(IStorable* example, V_ExchangeItemClass* reply, V_Error& error, IWorkSpace* workspace,
                           int fetchSize);
  // Service 26: whether a stored object other than the one with `kid` matches the example (any match
  // when kid is not valid). Takes the example over.
  bool ExistsOtherObject(IStorable* example, const V_ID& kid, V_Error& error, IWorkSpace* workspace);
  // The object's write and the time-stamp write; the answer is "b_ret". Insert takes the object over.
  bool InsertInTransaction(IStorable* object, V_Error& error, IWorkSpace* workspace);
  bool UpdateInTransaction(IStorable* object, V_Error& error, IWorkSpace* workspace);
  bool DeleteInTransaction(IStorable* object, V_Error& error, IWorkSpace* workspace);

 private:
  friend class V_OrvanSingleton<V_BOServiceAgent>;
  V_BOServiceAgent() = default;

  V_GlasBOListenHelper m_listenHelper;  // the list cache of services 19, 45 and 46
};
