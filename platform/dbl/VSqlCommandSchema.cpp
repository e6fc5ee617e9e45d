// The schema commands of V_SqlCommand (table copy, rename, drops, indexes).
#include <utility>

#include "dbl/VDbError.h"
#include "dbl/VSchemaSql.h"
#include "dbl/VSqlCommand.h"
#include "fnd/VError.h"

namespace {

// The empty value of a kind that a NOT NULL column takes in place of NULL; empty for a kind without one.
V_LStringW EmptyValue(AT_DataType type) {
  // An empty result tells BuildInsertIntoCommand to copy the column as it is, without a COALESCE.
  switch (type) {
    case AT_String: return L"''";
    case AT_Int16:
    case AT_Int32:
    case AT_Bool:
    case AT_Currency: return L"0";
    case AT_Double: return L"0.0";
    default: return V_LStringW();  // kid, time stamp, blob
  }
}

// Answers false so that a builder can report and leave in one statement. It doesn't touch
// m_schema, which each builder has cleared before.
bool NoDefinition(const wchar_t* command) {
  VGetActiveErrorHandler()->AddTailError(V_LStringW(L"The ") + command + L" command was not built: no definition.",
                                         DBL_ERR_DEFINITION);
  return false;
}

}  // namespace

bool V_SqlCommand::RefuseName(const V_LStringW& what, const V_LStringW& name) {
  // Clears the command itself, so GetSqlCommand stays empty after a refusal whichever builder
  // called.
  m_schema.clear();
  VGetActiveErrorHandler()->AddTailError(
      L"The command was not built: the " + what + L" name \"" + name +
          L"\" is empty or holds characters other than letters A-Z, digits and \"_\".",
      DBL_ERR_DEFINITION);
  return false;
}

// Last step of each builder that succeeds. The action travels as an int holding a V_BuiltAction
// value, as the class header doesn't include the header that declares the enum; 0 is None.
bool V_SqlCommand::Built(std::vector<V_LStringW> statements, int action, const V_LStringW& table) {
  // Must be set before GetSqlCommand is called below, which makes the lookup text from m_schema.
  m_schema = std::move(statements);
  // A single statement without an action can run as its own text, so only the other commands are
  // noted.
  if (m_schema.size() > 1 || action != 0) {
    V_BuiltCommand command{m_schema, static_cast<V_BuiltAction>(action), table};
    V_SchemaSql::NoteBuilt(m_connection, GetSqlCommand(), command);
  }
  return true;
}

V_LStringW V_SqlCommand::GetSqlCommand() const {
  V_LStringW text;
  // Two statements A and B give "A;", a line break and "B", with no semicolon at the end. The
  // joined text is also the key under which the command was noted, so a caller that changes it
  // loses the match.
  for (std::size_t i = 0; i < m_schema.size(); ++i) text += (i > 0 ? L";\n" : L"") + m_schema[i];
  return text;
}

bool V_SqlCommand::BuildRenameTableCommand(const V_DataContainerDef* def, const V_LStringW& newName) {
  // Cleared first, as in the other builders, so that a failure can't leave the previous command
  // behind to be run by mistake.
  m_schema.clear();
  if (def == nullptr) return NoDefinition(L"rename");
  if (!V_SchemaSql::IsPlainName(def->GetTableName())) return RefuseName(L"table", def->GetTableName());
  if (!V_SchemaSql::IsPlainName(newName)) return RefuseName(L"table", newName);
  // Noted although it is one statement, because of its action; the table passed along is the old
  // name, the one that views refer to before the rename.
  return Built({L"ALTER TABLE " + QuoteName(def->GetTableName()) + L" RENAME TO " + QuoteName(newName)},
               static_cast<int>(V_BuiltAction::SetViewsAside), def->GetTableName());
}

bool V_SqlCommand::BuildCreateCommand(const V_DataContainerDef* def) {
  m_schema.clear();
  if (def == nullptr) return NoDefinition(L"create");
  if (!V_SchemaSql::IsPlainName(def->GetTableName())) return RefuseName(L"table", def->GetTableName());
  if (def->GetSize() == 0) {
    VGetActiveErrorHandler()->AddTailError(
        L"The create command of " + def->GetTableName() + L" was not built: the definition has no columns.",
        DBL_ERR_DEFINITION);
    return false;
  }
  // The names are checked before any text is made. The column an index refers to is not checked
  // here: CreateTable looks it up among the definition's columns and fails when it isn't there.
  for (int i = 0; i < def->GetSize(); ++i) {
    if (!V_SchemaSql::IsPlainName(def->GetColDef(i)->GetColName()))
      return RefuseName(L"column", def->GetColDef(i)->GetColName());
  }
  const V_IndexDefList& indexes = def->GetIndizes();
  for (int i = 0; i < indexes.GetAnzahl(); ++i) {
    if (!V_SchemaSql::IsPlainName(indexes.GetAt(i)->GetIndexName()))
      return RefuseName(L"index", indexes.GetAt(i)->GetIndexName());
  }
  std::vector<V_LStringW> statements;
  // Collects the cause apart from the active handler, so that the handler first gets the line
  // naming the failed command and then the cause as its detail. The statements gathered up to the
  // failure are dropped with the local list.
  V_Error local;
  if (!V_SchemaSql::CreateTable(*m_dialect, *def, statements, local)) {
    V_Error& error = *VGetActiveErrorHandler();
    error.AddTailError(L"The create command of " + def->GetTableName() + L" was not built.", DBL_ERR_DEFINITION);
    error.AddTailDetailError(local);
    return false;
  }
  return Built(std::move(statements));
}

bool V_SqlCommand::BuildInsertIntoCommand(const V_DataContainerDef* source, const V_DataContainerDef* target) {
  m_schema.clear();
  if (source == nullptr || target == nullptr) return NoDefinition(L"insert-into");
  if (!V_SchemaSql::IsPlainName(source->GetTableName())) return RefuseName(L"table", source->GetTableName());
  if (!V_SchemaSql::IsPlainName(target->GetTableName())) return RefuseName(L"table", target->GetTableName());
  V_LStringW into;
  V_LStringW select;
  // The target decides which columns take part and in which order; columns that only the source
  // has are ignored. For a target with a kid ID and a NOT NULL text NAME, both also in the source,
  // the lists become "ID", "NAME" and "ID", COALESCE("NAME", '').
  for (int i = 0; i < target->GetSize(); ++i) {
    const V_ColumnDef* column = target->GetColDef(i);
    // A target column the source lacks is named in neither list, so the database fills it with its
    // default or NULL.
    if (source->GetColIndex(column->GetColName()) < 0) continue;
    if (!V_SchemaSql::IsPlainName(column->GetColName())) return RefuseName(L"column", column->GetColName());
    const V_LStringW name = QuoteName(column->GetColName());
    const V_LStringW empty = EmptyValue(column->GetType());
    // Both lists grow in the same round, which keeps each selected value at the position of its
    // target column.
    into += (into.IsEmpty() ? L"" : L", ") + name;
    // The condition reads as (nullable or no empty value) ? name : COALESCE. A NOT NULL column of
    // a kind without an empty value is thus copied plainly, and a NULL in it is left for the
    // database to refuse.
    select += (select.IsEmpty() ? L"" : L", ") +
              (column->AllowsNull() || empty.IsEmpty() ? name : L"COALESCE(" + name + L", " + empty + L")");
  }
  // Without this check the text would have empty column lists, which is no valid SQL.
  if (into.IsEmpty()) {
    VGetActiveErrorHandler()->AddTailError(L"The insert-into command from " + source->GetTableName() + L" into " +
                                               target->GetTableName() + L" was not built: no column in common.",
                                           DBL_ERR_DEFINITION);
    return false;
  }
  return Built({L"INSERT INTO " + QuoteName(target->GetTableName()) + L" (" + into + L") SELECT " + select + L" FROM " +
                QuoteName(source->GetTableName())});
}

bool V_SqlCommand::BuildDropTableCommand(const V_DataContainerDef* def) {
  m_schema.clear();
  if (def == nullptr) return NoDefinition(L"drop-table");
  if (!V_SchemaSql::IsPlainName(def->GetTableName())) return RefuseName(L"table", def->GetTableName());
  // The action gets this single statement noted as well. No table is passed: V_BuiltCommand uses
  // that field for SetViewsAside only.
  return Built({L"DROP TABLE " + QuoteName(def->GetTableName())}, static_cast<int>(V_BuiltAction::RestoreViews));
}

bool V_SqlCommand::BuildDropColumnCommand(const V_DataContainerDef* def, const V_ColumnDef* column) {
  m_schema.clear();
  if (def == nullptr) return NoDefinition(L"drop-column");
  if (!V_SchemaSql::IsPlainName(def->GetTableName())) return RefuseName(L"table", def->GetTableName());
  // The column is matched by name, so it may be an object from another definition. A null column
  // is reported as "(none)".
  if (column == nullptr || def->GetColIndex(column->GetColName()) < 0) {
    VGetActiveErrorHandler()->AddTailError(
        L"The drop-column command of " + def->GetTableName() + L" was not built: the definition has no column " +
            (column != nullptr ? column->GetColName() : V_LStringW(L"(none)")) + L".",
        DBL_ERR_DEFINITION);
    return false;
  }
  if (!V_SchemaSql::IsPlainName(column->GetColName())) return RefuseName(L"column", column->GetColName());
  return Built({L"ALTER TABLE " + QuoteName(def->GetTableName()) + L" DROP COLUMN " + QuoteName(column->GetColName())});
}

bool V_SqlCommand::BuildCreateIndexCommand(const V_DataContainerDef* def, const V_IndexDef* index) {
  m_schema.clear();
  if (def == nullptr) return NoDefinition(L"create-index");
  if (!V_SchemaSql::IsPlainName(def->GetTableName())) return RefuseName(L"table", def->GetTableName());
  // Only the index's column has to be in the definition, not the index itself, so an index that
  // the definition doesn't list yet can be created.
  if (index == nullptr || def->GetColIndex(index->GetColName()) < 0) {
    VGetActiveErrorHandler()->AddTailError(L"The create-index command of " + def->GetTableName() +
                                               L" was not built: the definition has no column " +
                                               (index != nullptr ? index->GetColName() : V_LStringW(L"(none)")) + L".",
                                           DBL_ERR_DEFINITION);
    return false;
  }
  if (!V_SchemaSql::IsPlainName(index->GetIndexName())) return RefuseName(L"index", index->GetIndexName());
  if (!V_SchemaSql::IsPlainName(index->GetColName())) return RefuseName(L"column", index->GetColName());
  // The same function writes the index statements of the create command, so an index gets the same
  // physical name either way.
  return Built({V_SchemaSql::CreateIndex(*m_dialect, *def, *index)});
}

bool V_SqlCommand::BuildDropIndexCommand(const V_DataContainerDef* def, const V_LStringW& indexName) {
  m_schema.clear();
  if (def == nullptr) return NoDefinition(L"drop-index");
  if (!V_SchemaSql::IsPlainName(def->GetTableName())) return RefuseName(L"table", def->GetTableName());
  const V_IndexDefList& indexes = def->GetIndizes();
  const V_IndexDef* found = nullptr;
  for (int i = 0; i < indexes.GetAnzahl() && found == nullptr; ++i) {
    // Stops at the first index whose name matches without regard to case. Here, unlike in
    // BuildCreateIndexCommand, the index has to be listed in the definition.
    if (indexes.GetAt(i)->GetIndexName().CompareNoCase(indexName) == 0) found = indexes.GetAt(i);
  }
  if (found == nullptr) {
    VGetActiveErrorHandler()->AddTailError(L"The drop-index command of " + def->GetTableName() +
                                               L" was not built: the definition has no index " + indexName + L".",
                                           DBL_ERR_DEFINITION);
    return false;
  }
  if (!V_SchemaSql::IsPlainName(found->GetIndexName())) return RefuseName(L"index", found->GetIndexName());
  // The physical name is derived from the definition's spelling, not the caller's: a request for
  // "ix_name" that finds IX_NAME drops the index stored for IX_NAME, the spelling CreateIndex uses
  // for that definition entry.
  return Built({L"DROP INDEX " + QuoteName(m_dialect->PhysicalIndexName(def->GetTableName(), found->GetIndexName()))});
}
