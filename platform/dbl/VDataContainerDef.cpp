/*
 * Keeps the ordered columns and the indexes that describe a table or view. The typed helpers such
 * as AddKidColumn go through Append to AddColumn, which, like InsertColumnAfter, refuses a name
 * already present in any letter case. Both take ownership of the passed column even when they
 * refuse it, and return a pointer to a column the definition still owns. Lookups by name rest on
 * GetColIndex. Column order matters, because HasStorableColumns tests the first three positions.
 */
#include "dbl/VDataContainerDef.h"

V_DataContainerDef::V_DataContainerDef(const V_LStringW& tableName, const V_LStringW& ownerName)
    : m_tableName(tableName), m_ownerName(ownerName) {}

// The members are already default constructed when the body runs, so the assignment can do the
// whole copy.
V_DataContainerDef::V_DataContainerDef(const V_DataContainerDef& other) { *this = other; }

V_DataContainerDef& V_DataContainerDef::operator=(const V_DataContainerDef& other) {
  if (this == &other) return *this;
  m_tableName = other.m_tableName;
  m_ownerName = other.m_ownerName;
  m_version = other.m_version;
  m_isView = other.m_isView;
  // Columns are owned singly, so each is cloned with CreateCopy. The new list is complete before
  // it replaces the old one; the replacement destroys the old columns, and pointers fetched from
  // this definition earlier become invalid.
  std::vector<std::unique_ptr<V_ColumnDef>> columns;
  columns.reserve(other.m_columns.size());
  for (const auto& c : other.m_columns) columns.emplace_back(c->CreateCopy());
  m_columns = std::move(columns);
  m_indexes = other.m_indexes;
  return *this;
}

V_DataContainerDef::~V_DataContainerDef() = default;

V_ColumnDef* V_DataContainerDef::Append(const V_LStringW& name, AT_DataType type, int width, bool primaryKey) {
  return AddColumn(new V_ColumnDef(name, type, width, primaryKey));
}

V_ColumnDef* V_DataContainerDef::AddKidColumnPrimaryKey(const V_LStringW& name) {
  return Append(name, AT_Kid, 0, true);
}
V_ColumnDef* V_DataContainerDef::AddKidColumn(const V_LStringW& name) { return Append(name, AT_Kid, 0, false); }
V_ColumnDef* V_DataContainerDef::AddIntColumn(const V_LStringW& name) { return Append(name, AT_Int32, 0, false); }
V_ColumnDef* V_DataContainerDef::AddBoolColumn(const V_LStringW& name) { return Append(name, AT_Bool, 0, false); }
V_ColumnDef* V_DataContainerDef::AddDoubleColumn(const V_LStringW& name) { return Append(name, AT_Double, 0, false); }
V_ColumnDef* V_DataContainerDef::AddCurrencyColumn(const V_LStringW& name) {
  return Append(name, AT_Currency, 0, false);
}
V_ColumnDef* V_DataContainerDef::AddStringColumn(const V_LStringW& name, int width) {
  return Append(name, AT_String, width, false);
}
V_ColumnDef* V_DataContainerDef::AddTimestampColumn(const V_LStringW& name) {
  return Append(name, AT_DateTime, 0, false);
}
V_ColumnDef* V_DataContainerDef::AddBlobColumn(const V_LStringW& name) { return Append(name, AT_Blob, 0, false); }

// Null means refused: no column, an empty name or a duplicate. The column has then been deleted,
// so the caller must not touch it again.
V_ColumnDef* V_DataContainerDef::AddColumn(V_ColumnDef* column) {
  std::unique_ptr<V_ColumnDef> owned(column);
  if (!owned || owned->GetColName().IsEmpty() || GetColIndex(owned->GetColName()) >= 0) return nullptr;
  m_columns.push_back(std::move(owned));
  // The vector holds pointers, so this address stays good while further columns are added, until
  // the column is removed or the definition is assigned to or destroyed.
  return m_columns.back().get();
}

// An empty name in after puts the column first. With columns A and B, inserting after A gives
// position 1, between them; after B it gives 2, the end. An unknown name refuses the column and
// deletes it.
V_ColumnDef* V_DataContainerDef::InsertColumnAfter(const V_LStringW& after, V_ColumnDef* column) {
  std::unique_ptr<V_ColumnDef> owned(column);
  if (!owned || owned->GetColName().IsEmpty() || GetColIndex(owned->GetColName()) >= 0) return nullptr;
  size_t position = 0;
  if (!after.IsEmpty()) {
    const int at = GetColIndex(after);
    if (at < 0) return nullptr;
    position = static_cast<size_t>(at) + 1;
  }
  auto it = m_columns.insert(m_columns.begin() + static_cast<std::ptrdiff_t>(position), std::move(owned));
  return it->get();
}

bool V_DataContainerDef::RemoveColumn(const V_LStringW& name) {
  const int at = GetColIndex(name);
  if (at < 0) return false;
  m_columns.erase(m_columns.begin() + at);
  return true;
}

V_ColumnDef* V_DataContainerDef::GetColDef(int i) {
  if (i < 0 || static_cast<size_t>(i) >= m_columns.size()) return nullptr;
  return m_columns[static_cast<size_t>(i)].get();
}

const V_ColumnDef* V_DataContainerDef::GetColDef(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= m_columns.size()) return nullptr;
  return m_columns[static_cast<size_t>(i)].get();
}

// An exact match anywhere wins over one that differs in case, hence two passes. As the adding
// methods ask here too, "KID" is refused once "Kid" exists.
int V_DataContainerDef::GetColIndex(const V_LStringW& name) const {
  for (size_t i = 0; i < m_columns.size(); ++i) {
    if (m_columns[i]->GetColName() == name) return static_cast<int>(i);
  }
  for (size_t i = 0; i < m_columns.size(); ++i) {
    if (m_columns[i]->GetColName().CompareNoCase(name) == 0) return static_cast<int>(i);
  }
  return -1;
}

// An unknown name gives index -1, which GetColDef turns into null.
const V_ColumnDef* V_DataContainerDef::FindColDef(const V_LStringW& name) const { return GetColDef(GetColIndex(name)); }

int V_DataContainerDef::GetPrimaryKeyIndex() const {
  for (size_t i = 0; i < m_columns.size(); ++i) {
    if (m_columns[i]->IsPrimaryKey()) return static_cast<int>(i);
  }
  return -1;
}

// The count is tested first, so the three positions below it can be read without a further range
// check.
bool V_DataContainerDef::HasStorableColumns() const {
  return m_columns.size() >= 3 && m_columns[0]->IsPrimaryKey() && m_columns[0]->GetType() == AT_Kid &&
         m_columns[1]->GetType() == AT_DateTime && m_columns[2]->GetType() == AT_Kid;
}

// Takes ownership in every case: an index whose name is already listed is deleted and the first
// one stays, without any sign to the caller.
void V_DataContainerDef::AddIndex(V_IndexDef* index) {
  std::unique_ptr<V_IndexDef> owned(index);
  if (!owned || m_indexes.GetIndexDefByName(owned->GetIndexName()) != nullptr) return;
  // release keeps the local owner from deleting the index that the list now holds.
  m_indexes.Add(owned.release());
}
