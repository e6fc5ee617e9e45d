#include "bo/system/VGlasBoTableTimeStamp.h"

#include "dbl/VWorkSpace.h"
#include "fnd/VError.h"

V_GlasBO_TableTimeStamp::~V_GlasBO_TableTimeStamp() = default;
V_GlasBO_TableTimeStampListe::~V_GlasBO_TableTimeStampListe() = default;

const V_GlasBoDescription<V_GlasBO_TableTimeStampRow>& V_GlasBO_TableTimeStamp::Description() {
  using Row = V_GlasBO_TableTimeStampRow;
  using C = V_GlasBoColumn<Row>;
  static const C columns[] = {
      C{L"GTT_TABLENAME", &Row::tableName, 50}.EmptiedBySetEmpty(),
      C{L"GTT_TABLETIME", &Row::tableTime}.Nullable(),
      C{L"GTT_BLOB", &Row::blob}.Nullable().KeptBySetEmpty(),
  };
  static const V_GlasBoIndex indexes[] = {
      {L"INDEX_GTT_KEY_ASC", &GetColNameTableName, true, true},
  };
  static const V_GlasBoDescription<Row> description{
      .className = L"V_GlasBO_TableTimeStamp",
      .tableName = L"GLAS_TABLETIMESTAMP",
      .prefix = L"GTT",
      .tableVersion = 1,
      .columns = columns,
      .indexes = indexes,
  };
  return description;
}

V_GlasBO_TableTimeStamp* V_GlasBO_TableTimeStampListe::FindByTableName(const V_LStringW& name) const {
  for (int i = 0; i < GetAnzahl(); ++i) {
    V_GlasBO_TableTimeStamp* row = GetElement(i);
    if (row != nullptr && row->GetChangedTableName().ToKString().CompareNoCase(name) == 0) return row;
  }
  return nullptr;
}

bool V_GlasBO_TableTimeStamp::RecordTableChange(const V_LStringW& tableName, const V_DateTime& changeTime,
                                               IWorkSpace* workspace) {
  return RecordTableChanges(std::vector<V_LStringW>{tableName}, changeTime, workspace);
}

bool V_GlasBO_TableTimeStamp::RecordTableChanges(const std::vector<V_LStringW>& tableNames,
                                                const V_DateTime& changeTime, IWorkSpace* workspace) {
  auto* ws = dynamic_cast<V_WorkSpace*>(workspace);
  if (ws == nullptr) {
    if (workspace != nullptr) {
      VGetActiveErrorHandler()->AddTailError(L"The change of a table can't be recorded on this workspace.");
    }
    return false;
  }
  static const V_LStringW table(TableName());
  static const V_LStringW nameColumn = GetColNameTableName();
  static const V_LStringW timeColumn = GetColNameTableTime();
  return ws->RecordTimes(table, nameColumn, tableNames, timeColumn, changeTime);
}
