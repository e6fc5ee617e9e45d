// The primitives of the upgrade agent: table copy, column and index commands, the overview views.
#include <memory>
#include <utility>

#include "bo/mapping/VGlasBoMappingSonderglasUebersicht.h"
#include "bo/mapping/VGlasBoMappingStandardglasUebersicht.h"
#include "bo/product/VGlasBoGlasProduktUebersicht.h"
#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"
#include "upgrade/VGlasUpgradeAgent.h"

namespace {

std::function<void(const V_LStringW&)>& StatementHook() {
  static std::function<void(const V_LStringW&)> hook;
  return hook;
}

// Runs one SQL text on the workspace's connection, asked for afresh.
bool RunSql(IWorkSpace* workspace, const V_LStringW& text) {
  if (StatementHook()) StatementHook()(text);
  IDataBase* connection = workspace != nullptr ? workspace->GetConnection() : nullptr;
  return connection != nullptr && connection->ExecuteSQL(text);
}

// Builds a command on the workspace's connection with `build` and runs it: two separate checks.
template <class Build>
bool BuildAndRun(IWorkSpace* workspace, Build build) {
  if (workspace == nullptr) return false;
  V_SqlCommand command(workspace->GetConnection());
  return build(command) && RunSql(workspace, command.GetSqlCommand());
}

// The four overview views in their fixed order, each with the statement that creates it.
struct OverviewView {
  const wchar_t* name;
  V_LStringW (*create)(int);
};
const OverviewView kViews[] = {
    {L"GLAS_GLASPRODUKTUEBERSICHT", &V_GlasBO_GlasProduktUebersicht::GetCreateViewSqlCommand},
    {L"GLAS_STANDARDPRODUKTUEBERSICHT", &V_GlasBO_GlasStandardProduktUebersicht::GetCreateViewSqlCommand},
    {L"GLAS_MAPPING_STANDARDGLASUEBERSICHT", &V_GlasBO_MappingStandardglasUebersicht::GetCreateViewSqlCommand},
    {L"GLAS_MAPPING_SONDERGLASUEBERSICHT", &V_GlasBO_MappingSonderglasUebersicht::GetCreateViewSqlCommand},
};

// Runs `text` + quoted owner and name + blank for each of the names the live database holds.
bool DropPresent(IWorkSpace* workspace, const wchar_t* statement, const wchar_t* const* names, int count,
                 bool stopOnFailure) {
  std::unique_ptr<V_DataContainerDefList> list(
      workspace != nullptr ? VCreateDataContainerDefList(workspace->GetConnection()) : nullptr);
  for (int i = 0; i < count && list != nullptr; ++i) {
    if (list->Find(names[i]) == nullptr) continue;
    const bool ran = RunSql(workspace, V_LStringW(statement) + L" \"dbo\".\"" + names[i] + L"\" ");
    if (!ran && stopOnFailure) return false;
  }
  return true;
}

}  // namespace

void V_GlasUpgradeAgent::SetStatementHook(std::function<void(const V_LStringW&)> hook) {
  StatementHook() = std::move(hook);
}

bool V_GlasUpgradeAgent::AddColumn(V_DataContainerDef* def, V_ColumnDef* column, const V_LStringW& indexName,
                                   const V_LStringW& afterColumn, IWorkSpace* workspace) {
  std::unique_ptr<V_ColumnDef> owned(column);
  if (def == nullptr || column == nullptr) return false;
  column->SetAllowsNull(true);
  if (!AddColumnByTableCopy(def, afterColumn, column, workspace)) return false;
  if (def->GetColIndex(afterColumn) < 0) return false;
  const V_LStringW name = column->GetColName();
  if (def->InsertColumnAfter(afterColumn, owned.release()) == nullptr) return false;
  if (!indexName.IsEmpty()) def->AddIndex(new V_IndexDef(indexName, name, false, true));
  return true;
}

bool V_GlasUpgradeAgent::AddColumnByTableCopy(V_DataContainerDef* def, const V_LStringW& afterColumn,
                                              V_ColumnDef* column, IWorkSpace* workspace) {
  if (def == nullptr || column == nullptr) return false;
  if (!column->AllowsNull()) {
    V_Error refusal;
    refusal.AddTailError(
        L"Neue Spalten m\u00fcssen NULL erlauben, da die Spalte beim INSERT INTO mit NULL Werten gef\u00fcllt wird.",
        0);
    refusal.AddTailError(
        L"ggf. Spalte mit NULL anlegen, alle Objekte via ein SQL Script in diesem Strukturschritt aktualisieren und "
        L"dann Spalte auf NOT NULL \u00e4ndern",
        0);
    VGetActiveErrorHandler()->AddTailError(refusal.Entries().at(0).text, 0);
    VGetActiveErrorHandler()->AddTailError(refusal.Entries().at(1).text, 0);
    return false;
  }
  const V_IndexDefList& indexes = def->GetIndizes();
  for (int i = 0; i < indexes.GetAnzahl(); ++i) {
    const V_LStringW index = indexes.GetIndexName(i);
    if (!BuildAndRun(workspace, [&](V_SqlCommand& c) { return c.BuildDropIndexCommand(def, index); })) return false;
  }
  const V_LStringW temp = L"TEMP_" + def->GetTableName();
  if (!BuildAndRun(workspace, [&](V_SqlCommand& c) { return c.BuildRenameTableCommand(def, temp); })) return false;
  V_DataContainerDef old(def->GetTableName(), def->GetOwnerName());
  old = *def;
  old.SetTableName(temp);
  V_DataContainerDef fresh(def->GetTableName(), def->GetOwnerName());
  fresh = *def;
  for (int i = fresh.GetSize() - 1; i >= 0; --i) {
    if (fresh.GetColDef(i)->GetColName().CompareNoCase(afterColumn) == 0)
      fresh.InsertColumnAfter(fresh.GetColDef(i)->GetColName(), column->CreateCopy());
  }
  return BuildAndRun(workspace, [&](V_SqlCommand& c) { return c.BuildCreateCommand(&fresh); }) &&
         BuildAndRun(workspace, [&](V_SqlCommand& c) { return c.BuildInsertIntoCommand(&old, &fresh); }) &&
         BuildAndRun(workspace, [&](V_SqlCommand& c) { return c.BuildDropTableCommand(&old); });
}

bool V_GlasUpgradeAgent::DropColumn(V_DataContainerDef* def, const V_LStringW& column, IWorkSpace* workspace) {
  if (def == nullptr) return false;
  const V_ColumnDef* found = nullptr;
  for (int i = 0; i < def->GetSize(); ++i) {
    if (def->GetColDef(i)->GetColName().CompareNoCase(column) == 0) found = def->GetColDef(i);
  }
  if (found == nullptr) return false;
  return BuildAndRun(workspace, [&](V_SqlCommand& c) { return c.BuildDropColumnCommand(def, found); });
}

bool V_GlasUpgradeAgent::CreateIndex(V_DataContainerDef* def, V_IndexDef* index, IWorkSpace* workspace) {
  if (def == nullptr) return false;
  return BuildAndRun(workspace, [&](V_SqlCommand& c) { return c.BuildCreateIndexCommand(def, index); });
}

bool V_GlasUpgradeAgent::CreateIndexOnColumn(V_DataContainerDef* def, const V_LStringW& indexName,
                                             const V_LStringW& column, IWorkSpace* workspace) {
  V_IndexDef index(indexName, column, false, true);
  return CreateIndex(def, &index, workspace);
}

bool V_GlasUpgradeAgent::DropIndex(V_DataContainerDef* def, const V_LStringW& indexName, IWorkSpace* workspace) {
  if (def == nullptr) return false;
  return BuildAndRun(workspace, [&](V_SqlCommand& c) { return c.BuildDropIndexCommand(def, indexName); });
}

bool V_GlasUpgradeAgent::DropViews(IWorkSpace* workspace) {
  const wchar_t* names[] = {kViews[0].name, kViews[1].name, kViews[2].name, kViews[3].name};
  return DropPresent(workspace, L"DROP VIEW ", names, 4, true);
}

bool V_GlasUpgradeAgent::UpgradeData_CreateViews(int version, IWorkSpace* workspace) {
  for (const OverviewView& view : kViews) {
    if (!RunSql(workspace, view.create(version))) return false;
  }
  return true;
}

bool V_GlasUpgradeAgent::DropViewsStep(IWorkSpace* workspace) {
  DropViews(workspace);
  return true;
}

bool V_GlasUpgradeAgent::Upgrade_glas_DBVersion2007_2008(IWorkSpace* workspace) {
  const wchar_t* names[] = {L"GLAS_INNENLIEGENDESPROSSEN", L"GLAS_SPROSSENFARBEN"};
  DropPresent(workspace, L"DROP TABLE ", names, 2, false);
  return true;
}
