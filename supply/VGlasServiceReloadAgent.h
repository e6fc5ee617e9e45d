// V_GlasServiceReloadAgent: tells, per class number, whether the GLAS_* table of that class has
// changed since the agent first looked at it. A process-wide singleton (V_OrvanSingleton).
//
// Its only source is GLAS_TABLETIMESTAMP, one row per table written by the generic write services.
// The full check (service 51, CheckAllTables) compares each table's row stamp (the row's storable
// time stamp, read fresh with FindAndReload) with the one it remembered at first sight; the quick
// check (service 52, CheckForChanges) compares the newest GTT_TABLETIME with the one it read first
// and runs the full check only when that has moved (and on its first call). Remembered times are
// never advanced: a table once found changed is found changed by every later check, so the data
// supplier keeps reloading the rows of that class. The check order decides the last change time.
//
// Change flags have three states: null (not known since Reset), false, true; null reads as false.
// IsTableChanged answers a stored flag and never touches the database; a class number without a
// table answers true.
//
// Beyond the plain rule:
// - A table seen without a stamp row at first sight, and a stamp table found empty by the first
//   quick check, are remembered as such: their first row counts as a change.
// - A null workspace is never bound: the checks answer false and read nothing.
// - The workspace's address is kept only while it lives: service 15's steps make the agent forget
//   it (VNotifyWorkspaceEnds). The first check with another workspace than the one bound (or after
//   the bound one ended) answers true with a null last change time and starts over on the new one
//   in that call: its times become the remembered ones, so later checks report changes again.
// Database exceptions pass to the caller.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "fnd/IObject.h"
#include "fnd/VDateTime.h"
#include "fnd/XValues.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "service/base/VOrvanSingleton.h"
#include "supply/VGlasReloadTables.h"

class IWorkSpace;

class V_GlasServiceReloadAgent : public IObject, public V_OrvanSingleton<V_GlasServiceReloadAgent> {
 public:
  ~V_GlasServiceReloadAgent() override;
  V_LStringW ClassName() const override { return L"V_GlasServiceReloadAgent"; }

  // Every change flag, the global flag and the last change time become null; the loaded stamp list
  // is dropped. Remembered times and the bound workspace stay.
  void Reset();
  bool IsTableChanged(const int& classNr) const;
  // The full check (service 51): true when any table has changed.
  bool CheckAllTables(IWorkSpace* workspace);
  // The quick check (service 52).
  bool CheckForChanges(IWorkSpace* workspace);

  // The table time that the latest comparison found newer than the remembered one; null after Reset.
  const X_DateTime& GetLastChangeTime() const { return m_lastChange; }
  // The change flag of a class number with a table, or null.
  const X_Bool* GetChangeFlag(int classNr) const;
  const X_Bool& GetGlobalFlag() const { return m_global; }

  // Service 15's steps: forgets the workspace when it is the bound one.
  void WorkspaceEnds(IWorkSpace* workspace);

 private:
  friend class V_OrvanSingleton<V_GlasServiceReloadAgent>;
  V_GlasServiceReloadAgent();

  enum class Binding { Go, NoWorkspace, StartedOver };
  Binding Bind(IWorkSpace* workspace);
  // The answer of a check that bound the workspace as `binding` says.
  bool Finish(Binding binding, bool answer);

  bool CheckTable(const int& classNr, IWorkSpace* workspace);
  bool CompareTableTimestamp(int classNr, const V_LStringW& tableName, X_Bool& flag);
  bool CompareNewestTimestamp(X_Bool& flag);
  bool GetTableTimestamp(const V_LStringW& tableName, V_DateTime& time);
  bool LoadTableTimestamps();
  bool ReadNewestTimestamp(V_DateTime& time);

  static void OnWorkspaceEnds(IWorkSpace* workspace);

  std::array<X_Bool, kGlasReloadTables.size()> m_flags;  // in the order of kGlasReloadTables
  X_Bool m_global;
  X_DateTime m_lastChange;
  X_DateTime m_newest;
  bool m_newestSeenEmpty = false;  // the first quick check found no newest time
  std::unique_ptr<V_GlasBO_TableTimeStampListe> m_loaded;
  IWorkSpace* m_workspace = nullptr;  // not owned; null once it ended
  bool m_hadWorkspace = false;        // a workspace was bound before
  // The remembered stamp of each table seen; an empty one: the table had no stamp row then.
  std::map<int, std::optional<V_DateTime>> m_remembered;
};
