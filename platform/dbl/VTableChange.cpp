/*
 * Runs one table's layout change and the store of its new version as one transaction, which the
 * constructor begins and Commit, Rollback or the destructor ends, with m_begun telling whether one
 * is still to be ended.
 */
#include "dbl/VTableChange.h"

#include "dbl/VDataBase.h"
#include "dbl/VDbError.h"

V_TableChange::V_TableChange(IDataBase* connection, const V_LStringW& table)
    : m_db(dynamic_cast<V_DataBase*>(connection)), m_table(table) {
  V_Error& error = *VGetActiveErrorHandler();
  if (m_db == nullptr || !m_db->IsOpen()) {
    error.AddTailError(L"The change of " + table + L" was not begun: no database open.", DBL_ERR_NOT_OPEN);
    return;
  }
  V_Error local;
  if (!m_db->BeginTableChange(local)) {
    error.AddTailError(L"The change of " + table + L" was not begun.", DBL_ERR_TRANSACTION);
    error.AddTailDetailError(local);
    return;
  }
  m_begun = true;
  m_storedVersion = m_db->GetTableVersion(table);
  // A table that is not there is missing, whatever a version row left behind says.
  if (m_storedVersion > 0 && !m_db->HasTable(table, local)) m_storedVersion = local.IsEmpty() ? 0 : -1;
}

V_TableChange::~V_TableChange() { Rollback(); }

bool V_TableChange::Commit(int newVersion) {
  if (!m_begun) return false;
  // m_begun is still set here, so Rollback does end the change when the version can't be stored.
  if (!m_db->SetTableVersion(m_table, newVersion)) {
    Rollback();
    return false;
  }
  // Cleared before the outcome is known, so that the destructor doesn't end the change again after
  // a failed commit.
  m_begun = false;
  V_Error local;
  if (!m_db->EndTableChange(true, local)) {
    V_Error& error = *VGetActiveErrorHandler();
    error.AddTailError(L"The change of " + m_table + L" was not committed.", DBL_ERR_TRANSACTION);
    error.AddTailDetailError(local);
    return false;
  }
  return true;
}

void V_TableChange::Rollback() {
  if (!m_begun) return;
  m_begun = false;
  V_Error ignored;
  m_db->EndTableChange(false, ignored);
}
