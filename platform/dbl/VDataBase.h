// V_DataBase: the one implementation of IDataBase, over a backend (V_DbBackend).
//
// It holds the backend, one connection of its own for registration, statement execution and table
// versions, the registered definitions (copies, kept alive until the database dies so that no
// workspace ever reads through a dangling definition), and the workspaces connected to it, which
// it disconnects when it closes.
//
// A stored table that lacks columns of its registered definition is noted and refused to the
// workspaces until a statement run through the database (the upgrade) gives it those columns.
//
// Kids: while open, the database is a block source of the kid factory. It reserves kids from the
// backend's counter in chunks, ahead of need: before every write transaction of a workspace it
// tops the reserve up, because a reservation made while this process holds the write lock could
// only wait for itself (it then fails at once and the factory falls back to its clock kids).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/IDataBase.h"
#include "dbl/VDbBackend.h"
#include "dbl/VSchemaSql.h"

class V_DataContainerDefList;

class DBL_API V_DataBase final : public IDataBase, public V_DbWorkspaceSite {
 public:
  V_DataBase();
  ~V_DataBase() override;
  V_DataBase(const V_DataBase&) = delete;
  V_DataBase& operator=(const V_DataBase&) = delete;

  bool Open(const V_LStringW& connectionName, const V_LStringW& applicationPath, const V_LStringW& password,
            bool create) override;
  bool Close() override;
  bool IsOpen() const override { return m_backend != nullptr; }
  V_LStringW GetConnectionName() const override { return m_connectionName; }

  bool RegisterDataContainerDef(V_DataContainerDef* def) override;
  void BeginRegistrations() override { m_registering = IsOpen(); }
  bool EndRegistrations() override;
  const V_DataContainerDef* GetRegisteredDataContainerDef(const V_LStringW& tableName) const override;
  bool ExecuteStatement(const V_SqlStatement& statement, V_Error* error = nullptr) override;
  int GetTableVersion(const V_LStringW& tableName) override;
  bool SetTableVersion(const V_LStringW& tableName, int version) override;
  V_LStringW GetLanguage() const override { return V_LStringW(); }
  const V_SqlDialect& GetSqlDialect() const override;

  // For the workspaces (V_DbWorkspaceSite).
  bool IsSiteOpen() const override { return IsOpen(); }
  std::unique_ptr<V_DbConnection> NewConnection(V_Error& error) override;
  const V_SqlDialect& SiteDialect() const override { return GetSqlDialect(); }
  const V_DataContainerDef* FindDefinition(const V_LStringW& tableName) const override;
  AT_DataType FindColumnType(const V_LStringW& columnName) const override;
  std::uint64_t GetDefinitionGeneration() const override { return m_generation; }
  bool CheckTableUsable(const V_LStringW& tableName, V_Error& error) const override;
  void Attach(IWorkSpace* workSpace) override { m_workSpaces.insert(workSpace); }
  void Detach(IWorkSpace* workSpace) override { m_workSpaces.erase(workSpace); }
  // Tops the kid reserve up: a reservation made while this process holds the write lock could only
  // wait for itself.
  bool PrepareForWrite(V_Error& error) override;
  // A kid being stored: the counter moves above it (unless this database reserved it: the counter
  // lies above it already); a kid of the factory is noted as stored; any other kid (a caller's) is
  // taken out of the kids this process holds in reserve for this file.
  bool ClaimKid(V_DbConnection& connection, std::int64_t kid, V_Error& error) override;
  bool DrawKid(V_DbConnection& connection, std::int64_t& kid, V_Error& error) override;
  // The kid factory's block source while this database is the newest open one.
  bool ReserveKidBlock(std::int64_t count, std::int64_t& first);

  // The transaction of a table change (V_TableChange) on the database's own connection: statement
  // execution and table versions run inside it until it ends. A committed change moves the
  // definition generation, so that the workspaces prepare their statements over the table again.
  bool BeginTableChange(V_Error& error);
  // The tables and views present (VCreateDataContainerDefList); null when the schema can't be read.
  V_DataContainerDefList* CreateDataContainerDefList();
  bool EndTableChange(bool commit, V_Error& error);
  // Whether a table or view of that name is there; false, with the reason in error, when it can't
  // be looked up.
  bool HasTable(const V_LStringW& tableName, V_Error& error);

  // The file an SQLite connection name resolves to (relative names below applicationPath), or an
  // empty string with a text in error when the name selects another backend or none.
  static std::string ResolveFileName(const V_LStringW& connectionName, const V_LStringW& applicationPath,
                                     V_Error& error);

 private:
  bool CreateTable(const V_DataContainerDef& def, V_Error& error);
  bool TopUpKids(std::int64_t atLeast, V_Error& error);
  // The statements of one built command, in one transaction unless one is open already; views that
  // follow a renamed table are set aside before a rename and made again after the drop of a table.
  bool RunBuilt(const V_BuiltCommand& command, V_Error& error);
  bool RestoreViews(V_Error& error);
  void WithdrawReservedKid(std::int64_t kid);
  bool DrawnHere(std::int64_t kid);
  // Compares the stored columns of the table with the definition; notes the missing ones.
  bool CompareColumns(const V_DataContainerDef& def, V_Error& error);

  std::unique_ptr<V_DbBackend> m_backend;        // owned; null while closed
  std::unique_ptr<V_DbConnection> m_connection;  // owned; null while closed
  V_LStringW m_connectionName;
  std::unordered_map<V_LStringW, const V_DataContainerDef*> m_registered;  // not owned (m_definitions)
  std::vector<std::unique_ptr<V_DataContainerDef>> m_definitions;          // owned, never dropped
  std::uint64_t m_generation = 1;
  bool m_registering = false;  // between BeginRegistrations and EndRegistrations
  std::unordered_set<IWorkSpace*> m_workSpaces;                 // not owned
  std::unordered_map<V_LStringW, V_LStringW> m_missingColumns;  // table -> its missing columns, listed
  std::vector<std::pair<V_LStringW, std::string>> m_viewsAside;  // views set aside: name, query text

  std::mutex m_kidMutex;
  std::vector<std::pair<std::int64_t, std::int64_t>> m_kids;  // reserved, not handed out: [first, end)
  // Every range this database reserved from the counter since it opened, [first, end), merged:
  // the counter lies above each of their kids, so storing one needs no move of the counter.
  std::vector<std::pair<std::int64_t, std::int64_t>> m_drawn;
};
