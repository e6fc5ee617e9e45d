// V_DataContainerDef: the definition of one table or view: name, owner, version number, ordered
// columns and indexes.
//
// A storable's definition begins with three columns the workspace keeps for it: the kid (primary
// key), the modification date (timestamp) and the modifying user (kid); its own columns follow.
// A definition marked as a view describes rows read from a view: registering it creates nothing,
// its rows may hold NULL in any column and may repeat the key column.
//
// Column names are unique within a definition, compared without case (as SQL compares them). The
// definition owns its columns and indexes; copies are deep.
#pragma once

#include <memory>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VColumnDef.h"
#include "dbl/VIndexDef.h"
#include "dbl/VIndexDefList.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"

class DBL_API V_DataContainerDef {
 public:
  explicit V_DataContainerDef(const V_LStringW& tableName, const V_LStringW& ownerName = V_LStringW());
  V_DataContainerDef(const V_DataContainerDef& other);
  V_DataContainerDef& operator=(const V_DataContainerDef& other);
  virtual ~V_DataContainerDef();

  const V_LStringW& GetTableName() const { return m_tableName; }
  void SetTableName(const V_LStringW& name) { m_tableName = name; }
  const V_LStringW& GetOwnerName() const { return m_ownerName; }
  void SetOwnerName(const V_LStringW& owner) { m_ownerName = owner; }
  int GetVersionNumber() const { return m_version; }
  void SetVersionNumber(int version) { m_version = version; }
  bool IsView() const { return m_isView; }
  void SetIsView(bool isView) { m_isView = isView; }

  // Each adder appends a column and answers it (owned by the definition), or null when the
  // definition already has a column of that name.
  V_ColumnDef* AddKidColumnPrimaryKey(const V_LStringW& name);
  V_ColumnDef* AddKidColumn(const V_LStringW& name);
  V_ColumnDef* AddIntColumn(const V_LStringW& name);
  V_ColumnDef* AddBoolColumn(const V_LStringW& name);
  V_ColumnDef* AddDoubleColumn(const V_LStringW& name);
  V_ColumnDef* AddCurrencyColumn(const V_LStringW& name);
  V_ColumnDef* AddStringColumn(const V_LStringW& name, int width);
  V_ColumnDef* AddTimestampColumn(const V_LStringW& name);
  V_ColumnDef* AddBlobColumn(const V_LStringW& name);
  // Takes ownership of column in every outcome: appended and answered, or deleted and null when
  // the name is taken (or column is null).
  V_ColumnDef* AddColumn(V_ColumnDef* column);
  // Inserts after the column named `after` (empty: at the front); ownership as AddColumn.
  V_ColumnDef* InsertColumnAfter(const V_LStringW& after, V_ColumnDef* column);
  bool RemoveColumn(const V_LStringW& name);

  int GetSize() const { return static_cast<int>(m_columns.size()); }
  // The column at position i, or null out of range.
  V_ColumnDef* GetColDef(int i);
  const V_ColumnDef* GetColDef(int i) const;
  // Position of the column of that name (exact, then without case), or -1.
  int GetColIndex(const V_LStringW& name) const;
  const V_ColumnDef* FindColDef(const V_LStringW& name) const;
  // Position of the primary-key column, or -1.
  int GetPrimaryKeyIndex() const;
  // True when the first three columns are the kid (primary key), a timestamp and a kid.
  bool HasStorableColumns() const;

  // Takes ownership (null is ignored); an index whose name is taken replaces nothing and is dropped.
  void AddIndex(V_IndexDef* index);
  void AddIndex(const V_IndexDef& index) { AddIndex(index.CreateCopy()); }
  bool RemoveIndex(const V_LStringW& name) { return m_indexes.Remove(name); }
  const V_IndexDefList& GetIndizes() const { return m_indexes; }

  FND_DECLARE_CLASS_MEMORY

 private:
  V_ColumnDef* Append(const V_LStringW& name, AT_DataType type, int width, bool primaryKey);

  V_LStringW m_tableName;
  V_LStringW m_ownerName;
  int m_version = 1;
  bool m_isView = false;
  std::vector<std::unique_ptr<V_ColumnDef>> m_columns;  // owned, in order
  V_IndexDefList m_indexes;
};
