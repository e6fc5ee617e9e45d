// The database at the oldest data version that tools/orvan-oldest-db writes, as a function the
// benchmarks share: every glass table at the oldest layout the upgrade knows, each row holding a
// value in every column, the blobs of spacer bars, inner glazing bars, secondary seals and supplier
// settings holding data objects with the lists the data steps read, and the two tables only the
// oldest databases hold. The database then stands at data version kOldestDataVersion.
#pragma once

#include <functional>
#include <string>

#include "dbl/IDataBase.h"

namespace orvan_oldest {

constexpr int kOldestDataVersion = 2000;

// Makes the tables in the open, empty database, rowsOf(table) rows in each glass table (kids from
// 1000 + 100 * its place on, the user's own supplier settings first); report(table, version) after
// each. False at the first table that can't be made, the reason in the active error handler.
bool MakeOldestDatabase(IDataBase& db, const std::function<int(const std::wstring&)>& rowsOf,
                        const std::function<void(const std::wstring&, int)>& report);

}  // namespace orvan_oldest
