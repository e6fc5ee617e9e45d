// V_DbTestHooks: seams for tests that must drive the database into states a healthy machine rarely
// reaches. The commit veto acts on connections of workspaces only, and only while set; the begin
// veto on the transactions workspaces begin; the update veto on row updates of workspaces; the query veto on their dynamic finds; the delete veto on the deletes of every workspace while set; the
// clock offset on the stamps of every workspace.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "dbl/DblExport.h"
#include "fnd/VLStringW.h"

class DBL_API V_DbTestHooks {
 public:
  // While set, every commit of a workspace transaction is asked first; answering true makes the
  // engine refuse that commit (the transaction is then rolled back by the engine).
  static void SetCommitVeto(std::function<bool()> veto);
  // While set, every row update of a workspace is asked first; answering true makes that update fail
  // as a failing statement would (false, an error in the caller's handler, the transaction aborted).
  static void SetUpdateVeto(std::function<bool()> veto);
  // While set, every dynamic find of a workspace asks it first with the query text; answering true
  // makes that find fail as a failing query does (no result, an error in the caller's handler).
  static void SetQueryVeto(std::function<bool(const V_LStringW& query)> veto);
  // While set, every delete of a workspace asks it first with the row's table and kid; answering
  // true makes the delete fail as a failing statement does (the transaction is then rolled back).
  // The veto may also throw, to stand for an exception from below; the delete then changes nothing.
  static void SetDeleteVeto(std::function<bool(const V_LStringW& table, std::int64_t kid)> veto);
  // The busy timeout in milliseconds for connections opened from now on; a negative value restores
  // the standard 5000.
  static void SetBusyTimeout(int milliseconds);
  // An offset in milliseconds added to the clock that stamps the rows, so that a test can act as a
  // machine whose clock runs behind or ahead. It starts as the environment variable
  // ORVAN_STAMP_CLOCK_OFFSET_MS (a whole number; anything else counts as 0), read once.
  static void SetStampClockOffset(long long milliseconds);
  // While not empty, opening a PostgreSQL database loads the client library from this file name
  // alone, in place of the build's (a missing name acts as a machine without libpq).
  static void SetPqLibraryName(std::string name);
  // While set, every transaction a workspace begins asks it first; answering true makes that Begin
  // fail as a database that can't be written does (false, an error in the caller's handler, no
  // transaction open).
  static void SetBeginVeto(std::function<bool()> veto);
  static bool VetoBegin();

  static bool VetoCommit();
  static bool VetoUpdate();
  static bool VetoQuery(const V_LStringW& query);
  static bool VetoDelete(const V_LStringW& table, std::int64_t kid);
  static int GetBusyTimeout();
  static long long GetStampClockOffset();
  static std::string GetPqLibraryName();
};
