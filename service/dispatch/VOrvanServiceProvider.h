// V_OrvanServiceProvider: the one provider behind IOrvan, holder of the connection, and the dispatch
// of the numbered services.
//
// It holds the database and the workspace (both null, or both set by a successful service 14 until
// service 15) and the version id of the last open request. ExecuteService looks the number up in the
// service table, hands the handler the members in the entry's call form and answers the handler's
// reply. A number outside 1 to 61 and every exception that leaves a handler are reported into the
// caller's error as "Exception in OrvanServiceProvider" followed by the thrown error and where it was
// thrown; the answer is then null. A service that needs the database while none is open answers
// "b_ret" false and adds "no database open". A null caller error is replaced by a local one.
//
// Destroying the provider with a connection still open closes it as service 15 does.
#pragma once

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "service/Orvan.h"

class IDataBase;
class IWorkSpace;

inline constexpr const wchar_t* kNoDatabaseOpenText = L"no database open";

class V_OrvanServiceProvider : public IOrvan {
 public:
  V_OrvanServiceProvider();
  ~V_OrvanServiceProvider() override;
  V_OrvanServiceProvider(const V_OrvanServiceProvider&) = delete;
  V_OrvanServiceProvider& operator=(const V_OrvanServiceProvider&) = delete;

  V_ExchangeItemClass* ExecuteService(int service, V_ExchangeItemClass* request, V_Error* error) override;
  IWorkSpace* GetWorkSpace() override { return m_workspace; }

  bool IsDatabaseOpen() const { return m_database != nullptr && m_workspace != nullptr; }

  // The members as the handlers receive them; for the tests.
  IDataBase*& DatabaseMember() { return m_database; }
  IWorkSpace*& WorkSpaceMember() { return m_workspace; }
  V_LStringW& VersionIdMember() { return m_versionId; }

 private:
  V_ExchangeItemClass* Dispatch(int service, V_ExchangeItemClass* request, V_Error& error);

  IDataBase* m_database = nullptr;    // owned; set by service 14, deleted by service 15
  IWorkSpace* m_workspace = nullptr;  // owned; connected to m_database
  V_LStringW m_versionId;             // "s_versionid" of the last open request; never logged
};
