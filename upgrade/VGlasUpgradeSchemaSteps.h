// The schema steps of the upgrade as data: each step is a list of table changes, each table change
// a table, the version it expects, the changes in their order and the version it stores; steps
// marked so drop the overview views after their last table change.
#pragma once

#include <initializer_list>

#include "fnd/XValues.h"

class IWorkSpace;
class V_GlasUpgradeAgent;

namespace V_GlasUpgradeSchema {

enum class Op { AddColumn, DropColumn, DropIndex, CreateIndex };

struct Change {
  Op op;
  const wchar_t* name;            // column (AddColumn, DropColumn) or index (DropIndex, CreateIndex)
  AT_DataType type = AT_Unknown;  // AddColumn
  int width = 0;                  // AddColumn of a String
  const wchar_t* at = nullptr;    // AddColumn: the column after which; CreateIndex: the indexed column
};

// The catalogue query of a column test and how its answer counts (see RunStep).
enum class ColumnTest { None, SkipWhenPresent, StartFromEarlierWhenPresent };

struct TableChange {
  const wchar_t* table;
  int from;
  int to;
  std::initializer_list<Change> changes;
  ColumnTest test = ColumnTest::None;
  const wchar_t* testQuery = nullptr;
  int earlier = 0;  // StartFromEarlierWhenPresent: the other version the change may start from
};

struct Step {
  const wchar_t* name;
  std::initializer_list<TableChange> tables;
  bool views;
};

// The schema step of that name (compared without case), or null.
const Step* FindStep(const wchar_t* name);
// Runs the step's table changes in order, each in one transaction with the store of its version;
// false at the first change that fails (earlier changes stay, the failing one is undone).
bool RunStep(V_GlasUpgradeAgent& agent, const Step& step, IWorkSpace* workspace);

}  // namespace V_GlasUpgradeSchema
