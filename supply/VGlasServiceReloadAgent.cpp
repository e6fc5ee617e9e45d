/*
 * Finds changed tables by comparing stamps in the database with those remembered at first sight. A
 * check first calls Bind, which tells whether the workspace is missing, usable or a new one, then
 * compares, and lets Finish turn both results into the answer. After first sight a comparison
 * reads the database only while its flag is null; a flag that is true or false is itself the
 * answer, so Reset must come between checks for settled flags to be read again.
 */
#include "supply/VGlasServiceReloadAgent.h"

#include "dbl/IWorkSpace.h"
#include "dbl/VSqlCommand.h"
#include "service/base/VWorkspaceEnd.h"

namespace {

// The index into the flags of each class number 0 to 34 (-1: no table), so that IsTableChanged is
// one look-up.
constexpr int kClassCount = 35;
// Class 31 gets index 16, as it stands between 17 and 20 in the table; 0, 1, 18, 19 and 21 get -1.
// A class number above 34 needs a larger kClassCount, or FlagIndex treats it as having no table.
constexpr std::array<int, kClassCount> kFlagIndex = [] {
  std::array<int, kClassCount> index{};
  for (int n = 0; n < kClassCount; ++n) index[n] = VGlasReloadTableIndex(n);
  return index;
}();

int FlagIndex(int classNr) { return classNr >= 0 && classNr < kClassCount ? kFlagIndex[classNr] : -1; }

}  // namespace

V_GlasServiceReloadAgent::V_GlasServiceReloadAgent() {
  m_newest.SetNull(true);
  Reset();
  VAddWorkspaceEndObserver(&OnWorkspaceEnds);
}

V_GlasServiceReloadAgent::~V_GlasServiceReloadAgent() {
  VRemoveWorkspaceEndObserver(&OnWorkspaceEnds);
  m_remembered.clear();
}

void V_GlasServiceReloadAgent::OnWorkspaceEnds(IWorkSpace* workspace) {
  // The HasInstance test keeps a workspace's end from creating the singleton just to forget
  // something.
  if (HasInstance()) Instance()->WorkspaceEnds(workspace);
}

void V_GlasServiceReloadAgent::WorkspaceEnds(IWorkSpace* workspace) {
  if (workspace == nullptr || workspace != m_workspace) return;
  m_loaded.reset();
  m_workspace = nullptr;
}

void V_GlasServiceReloadAgent::Reset() {
  for (X_Bool& flag : m_flags) flag.SetNull(true);
  m_global.SetNull(true);
  m_lastChange.SetNull(true);
  m_loaded.reset();
}

bool V_GlasServiceReloadAgent::IsTableChanged(const int& classNr) const {
  const int index = FlagIndex(classNr);
  if (index < 0) return true;
  const X_Bool& flag = m_flags[index];
  return !flag.IsNull() && flag.Get();
}

const X_Bool* V_GlasServiceReloadAgent::GetChangeFlag(int classNr) const {
  const int index = FlagIndex(classNr);
  return index < 0 ? nullptr : &m_flags[index];
}

V_GlasServiceReloadAgent::Binding V_GlasServiceReloadAgent::Bind(IWorkSpace* workspace) {
  if (workspace == nullptr) return Binding::NoWorkspace;
  if (workspace == m_workspace) return Binding::Go;
  const bool another = m_hadWorkspace;
  m_workspace = workspace;
  // This stays true after WorkspaceEnds, so a later workspace starts over even if it is allocated
  // at the ended one's address.
  m_hadWorkspace = true;
  if (!another) return Binding::Go;
  // Another workspace: what was remembered belongs to the earlier one; start over on this one.
  m_remembered.clear();
  m_newest.SetNull(true);
  m_newestSeenEmpty = false;
  m_loaded.reset();
  return Binding::StartedOver;
}

bool V_GlasServiceReloadAgent::Finish(Binding binding, bool answer) {
  switch (binding) {
    case Binding::NoWorkspace: return false;
    // A last change time left from the earlier workspace must not be reported for this one.
    case Binding::StartedOver: m_lastChange.SetNull(true); return true;
    case Binding::Go: break;
  }
  return answer;
}

bool V_GlasServiceReloadAgent::GetTableTimestamp(const V_LStringW& tableName, V_DateTime& time) {
  V_GlasBO_TableTimeStamp probe;
  probe.SetChangedTableName(tableName);
  const auto* row = dynamic_cast<V_GlasBO_TableTimeStamp*>(m_workspace->FindAndReload(&probe));
  if (row == nullptr) return false;
  time = row->GetTimestamp();
  return true;
}

bool V_GlasServiceReloadAgent::CompareTableTimestamp(int classNr, const V_LStringW& tableName, X_Bool& flag) {
  auto remembered = m_remembered.find(classNr);
  if (remembered == m_remembered.end()) {
    // First sight: remember the time, or that the table had no row yet.
    V_DateTime time;
    if (GetTableTimestamp(tableName, time)) {
      m_remembered.emplace(classNr, time);
    } else {
      m_remembered.emplace(classNr, std::nullopt);
    }
    flag = false;
    return false;
  }
  if (flag.IsNull()) {
    V_DateTime time;
    if (!GetTableTimestamp(tableName, time)) {
      flag = false;
      return false;
    }
    // With 10:00 remembered and 10:05 in the row, the flag becomes true and the last change time
    // 10:05. The remembered 10:00 stays, so the same row counts as changed again after a Reset.
    if (!remembered->second.has_value() || time > *remembered->second) {
      flag = true;
      m_lastChange = time;
      return true;
    }
    // The flag stays null here, so the next check reads the row again; a missing row above settles
    // it to false instead.
    return false;
  }
  return flag.Get();
}

bool V_GlasServiceReloadAgent::CheckTable(const int& classNr, IWorkSpace* workspace) {
  const Binding binding = Bind(workspace);
  if (binding != Binding::Go) return Finish(binding, true);
  m_loaded.reset();
  const int index = FlagIndex(classNr);
  if (index < 0) return true;
  return CompareTableTimestamp(classNr, kGlasReloadTables[index].tableName, m_flags[index]);
}

bool V_GlasServiceReloadAgent::LoadTableTimestamps() {
  V_GlasBO_TableTimeStamp probe;
  std::unique_ptr<IStorableSequenz> list(m_workspace->MultiFind(&probe, 100, false));
  if (auto* stamps = dynamic_cast<V_GlasBO_TableTimeStampListe*>(list.get())) {
    // Ownership moves to m_loaded; without the release both pointers would delete the list.
    list.release();
    m_loaded.reset(stamps);
  } else {
    m_loaded.reset();  // an answer of another list class is deleted with `list`
  }
  return m_loaded != nullptr;
}

bool V_GlasServiceReloadAgent::CheckAllTables(IWorkSpace* workspace) {
  const Binding binding = Bind(workspace);
  if (binding == Binding::NoWorkspace) return false;
  m_loaded.reset();
  if (!LoadTableTimestamps()) return Finish(binding, false);
  // Results are ignored so that one change does not stop the loop: each table needs its flag set,
  // and the last time written wins, not the newest. If 33 changed at 10:05 and 30 at 10:00, 30 is
  // visited later and m_lastChange ends at 10:00.
  for (int classNr : kGlasReloadCheckOrder) CheckTable(classNr, workspace);
  bool changed = false;
  for (int classNr : kGlasReloadCheckOrder) {
    if (IsTableChanged(classNr)) {
      changed = true;
      break;
    }
  }
  return Finish(binding, changed);
}

bool V_GlasServiceReloadAgent::ReadNewestTimestamp(V_DateTime& time) {
  const V_DataContainerDef* def = V_GlasBO_TableTimeStamp::GetStaticDataContainerDef();
  if (def == nullptr) return false;
  V_SqlCommand command(m_workspace->GetConnection());
  const V_LStringW text = command.CreateSelectKeyword() +
                          command.CreateMaxField(V_GlasBO_TableTimeStamp::GetColNameTableTime(), L"Timestamp") +
                          command.CreateFrom(def);
  std::unique_ptr<V_DynamicDataObjectSequence> result(m_workspace->DynamicSQLFind(command.GetStatement(text), 20));
  if (!result || result->GetEstimatedAnzahl() == 0) return false;
  const V_DynamicDataObject* row = result->GetElement(0);
  if (row == nullptr || row->GetValueList().IsEmpty()) return false;
  const auto* value = dynamic_cast<const X_DateTime*>(row->GetValueList().GetValueAt(0));
  // A maximum over an empty table still yields one row, holding NULL, so the row count alone does
  // not prove there is a time.
  if (value == nullptr || value->IsNull() || !value->Get().IsValid()) return false;
  time = value->Get();
  return true;
}

bool V_GlasServiceReloadAgent::CompareNewestTimestamp(X_Bool& flag) {
  // A null m_newest alone could mean either not yet looked or looked and found nothing; the second
  // flag tells them apart.
  if (m_newest.IsNull() && !m_newestSeenEmpty) {
    // First look: remember the newest time, or that there was none.
    V_DateTime time;
    if (ReadNewestTimestamp(time)) {
      m_newest = time;
    } else {
      m_newestSeenEmpty = true;
    }
    flag = false;
    return false;
  }
  if (flag.IsNull()) {
    V_DateTime time;
    if (!ReadNewestTimestamp(time)) {
      flag = false;
      return false;
    }
    if (m_newest.IsNull() || time > m_newest.Get()) {
      flag = true;
      m_lastChange = time;
      return true;
    }
    return false;
  }
  return flag.Get();
}

bool V_GlasServiceReloadAgent::CheckForChanges(IWorkSpace* workspace) {
  const Binding binding = Bind(workspace);
  if (binding == Binding::NoWorkspace) return false;
  // While no newest time is remembered, the full check runs whatever the quick comparison says,
  // because each table's first stamp must be recorded before later changes can show.
  if (m_newest.IsNull()) {
    CompareNewestTimestamp(m_global);
    CheckAllTables(workspace);
  } else {
    CompareNewestTimestamp(m_global);
    if (m_global.IsNull() || !m_global.Get()) return Finish(binding, false);
    CheckAllTables(workspace);
  }
  // The global flag decides the answer; the full check ran for its table flags and last change
  // time.
  return Finish(binding, !m_global.IsNull() && m_global.Get());
}
