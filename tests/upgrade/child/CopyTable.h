// The table change that the process tests interrupt: the table TST_COPY copied with the new column
// TST_NEU after TST_NAME (indexes dropped, renamed to TEMP_TST_COPY, made again, rows copied, the
// old table dropped) and its version moved from 1 to 2, in one V_TableChange.
#pragma once

#include <functional>
#include <memory>

#include "dbl/DBL.h"

namespace upgradetest {

inline std::unique_ptr<V_DataContainerDef> CopyTableDef() {
  auto def = std::make_unique<V_DataContainerDef>(L"TST_COPY");
  def->SetVersionNumber(1);
  def->AddKidColumnPrimaryKey(L"TST_ID");
  def->AddTimestampColumn(L"TST_MODDATE");
  def->AddKidColumn(L"TST_MODUSER");
  def->AddStringColumn(L"TST_NAME", 20);
  def->AddIntColumn(L"TST_WERT")->SetAllowsNull(true);
  def->AddIndex(V_IndexDef(L"INDEX_TST_NAME_ASC", L"TST_NAME", false, true));
  return def;
}

// Runs the change; after statement `stopAt` (1 to 5, 6: the version stored) calls `stop` first,
// which a child uses to wait for its end. Answers whether the change committed.
inline bool RunCopyChange(IDataBase* db, int stopAt, const std::function<void()>& stop) {
  std::unique_ptr<V_DataContainerDef> def = CopyTableDef();
  V_DataContainerDef target(*def);
  auto* added = new V_ColumnDef(L"TST_NEU", AT_String, 10);
  added->SetAllowsNull(true);
  target.InsertColumnAfter(L"TST_NAME", added);
  V_DataContainerDef old(*def);
  old.SetTableName(L"TEMP_TST_COPY");
  V_TableChange change(db, L"TST_COPY");
  if (!change.IsBegun() || change.GetStoredVersion() != 1) return false;
  for (int step = 1; step <= 6; ++step) {
    V_SqlCommand cmd(db);
    bool ok = true;
    switch (step) {
      case 1: ok = cmd.BuildDropIndexCommand(def.get(), L"INDEX_TST_NAME_ASC"); break;
      case 2: ok = cmd.BuildRenameTableCommand(def.get(), L"TEMP_TST_COPY"); break;
      case 3: ok = cmd.BuildCreateCommand(&target); break;
      case 4: ok = cmd.BuildInsertIntoCommand(&old, &target); break;
      case 5: ok = cmd.BuildDropTableCommand(&old); break;
      default: break;
    }
    if (step < 6) {
      if (!ok || !db->ExecuteSQL(cmd.GetSqlCommand())) return false;
    } else if (!db->SetTableVersion(L"TST_COPY", 2)) {
      return false;
    }
    if (step == stopAt && stop) stop();
  }
  return change.Commit(2);
}

}  // namespace upgradetest
