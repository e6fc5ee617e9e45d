// The layouts glass tables had at older table versions, for the schema steps that change a table
// from such a version: one table of undo changes, walked down from the class's current definition.
#pragma once

#include "dbl/VDataContainerDef.h"
#include "fnd/VLStringW.h"

namespace V_GlasUpgradeHistory {

// A new definition of `table` at `version` (the caller owns it), or null when no such version of
// that table is known (or the table's class is not part of this build).
V_DataContainerDef* CreateDefinition(const V_LStringW& table, int version);

}  // namespace V_GlasUpgradeHistory
