// V_DataBaseServiceAgent: the agent of the database connection services 14 (open), 15 (close) and
// 16 (acknowledge), and of the table-definition services 17 and 18.
//
// The agent holds no data: the database, the workspace and the version id are the provider's
// members, which the handlers receive by reference and replace. Before service 14 and after
// service 15 both members are null. Opening while a connection is open first closes the old one as
// service 15 does, so that nothing of it is left behind.
//
// Service 17 hands the definitions of the business-object tables and views to the database, in a
// fixed order of 36 (the users, the time stamps, the supplier, the glass components, ..., the
// overview views, the profile-colour mapping, the system settings); service 18 answers the names of
// the 32 tables among them and of the user-settings table, archived. Both take only the entries whose
// class is part of this build (the class registry says which). Service 17 answers "b_ret" true
// whatever the database answers per definition, as a repeated registration is no failure.
#pragma once

#include "dbl/VDataContainerDef.h"
#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VPtrArray.h"
#include "fnd/VStringArray.h"
#include "service/base/VOrvanSingleton.h"

class IDataBase;
class IWorkSpace;

class V_DataBaseServiceAgent : public IObject, public V_OrvanSingleton<V_DataBaseServiceAgent> {
 public:
  ~V_DataBaseServiceAgent() override;
  V_LStringW ClassName() const override { return L"V_DataBaseServiceAgent"; }

  // Service 14: reads "s_conname", "s_apppath", "u_id" (required), "s_versionid" and "b_logservices",
  // opens the database and a workspace on it, and writes the connection log when asked to.
  V_ExchangeItemClass* OpenDatabase(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                    IWorkSpace*& workspace, V_LStringW& versionId);
  // Service 15 (after the list cache was emptied): disconnects and deletes the workspace, closes and
  // deletes the database. "b_ret" is the answer of the close, false without a database.
  V_ExchangeItemClass* CloseDatabase(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                     IWorkSpace*& workspace);
  // Service 16: "b_ret" true.
  V_ExchangeItemClass* AcknowledgeRequest(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                          IWorkSpace*& workspace);
  // Service 17.
  V_ExchangeItemClass* RegisterContainerDefs(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                             IWorkSpace*& workspace);
  // Service 18.
  V_ExchangeItemClass* GetContainerDefArchive(V_ExchangeItemClass* request, V_Error& error);

  // The definitions service 17 registers, in their order; the list does not own them (they stay in
  // the global definition map).
  static V_PtrArray<V_DataContainerDef>& CreateContainerDefList(V_PtrArray<V_DataContainerDef>& list);
  // The table names service 18 archives, in their order.
  static V_String_Array CreateTableNameList();

  // All of service 15 on the given members: empties the list cache, then closes as CloseDatabase
  // does. Answers the close's result. Used by service 14 on an open connection and by the provider's
  // destruction.
  bool CloseConnection(IDataBase*& database, IWorkSpace*& workspace);

  // The connection name as the log shows it: the values of "password=" and "pwd=" parts and the
  // password of a URI's user:password@ are replaced by "***".
  static V_LStringW MaskConnectionName(const V_LStringW& connectionName);

 private:
  friend class V_OrvanSingleton<V_DataBaseServiceAgent>;
  V_DataBaseServiceAgent() = default;

  // The close steps of service 15 without the list cache; answers the close's result.
  static bool CloseMembers(IDataBase*& database, IWorkSpace*& workspace);
};
