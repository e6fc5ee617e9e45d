// The statements of the schema commands, shared by the command builder (V_SqlCommand) and the
// database's own creation of registered tables; and the texts built with several statements, by
// which the database runs such a text statement by statement. Internal to the library.
#pragma once

#include <vector>

#include "dbl/VDataContainerDef.h"
#include "dbl/VSqlDialect.h"
#include "fnd/VError.h"
#include "fnd/VLStringW.h"

class IDataBase;

// A command built on a connection whose execution needs more than one statement run: several
// statements run in order, and the views that read a table the command renames away are set aside
// (on backends whose views follow a renamed table) until the command that drops that table has run.
enum class V_BuiltAction { None, SetViewsAside, RestoreViews };
struct V_BuiltCommand {
  std::vector<V_LStringW> statements;
  V_BuiltAction action = V_BuiltAction::None;
  V_LStringW table;  // SetViewsAside: the table renamed away
};

namespace V_SchemaSql {

// CREATE TABLE of the definition, then CREATE INDEX of each of its indexes under its physical name.
// False (with the reason in error) for an index on a column the definition lacks.
bool CreateTable(const V_SqlDialect& dialect, const V_DataContainerDef& def, std::vector<V_LStringW>& statements,
                 V_Error& error);
V_LStringW CreateIndex(const V_SqlDialect& dialect, const V_DataContainerDef& def, const V_IndexDef& index);

// True when the name is non-empty and holds only A-Z, a-z, 0-9 and "_".
bool IsPlainName(const V_LStringW& name);

// Kept so that the connection's statement execution finds it for exactly that text on that connection.
void NoteBuilt(const IDataBase* connection, const V_LStringW& text, const V_BuiltCommand& command);
bool FindBuilt(const IDataBase* connection, const V_LStringW& text, V_BuiltCommand& command);
void ForgetBuilt(const IDataBase* connection);

}  // namespace V_SchemaSql
