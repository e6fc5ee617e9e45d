// V_IndexDef: one single-column index of a table definition.
//
// The two flags: the first asks for a unique index, the second for ascending order. The index name
// is the logical name the definitions use; several tables may use the same logical name, so the
// database stores each index under a physical name of its own (see V_SqlDialect::PhysicalIndexName).
#pragma once

#include "dbl/DblExport.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"

class DBL_API V_IndexDef {
 public:
  V_IndexDef(const V_LStringW& indexName, const V_LStringW& columnName, bool unique, bool ascending);

  const V_LStringW& GetIndexName() const { return m_indexName; }
  // The logical name, as the definition gave it.
  const V_LStringW& GetName() const { return m_indexName; }
  const V_LStringW& GetColName() const { return m_columnName; }
  bool IsUnique() const { return m_unique; }
  void SetUnique(bool unique) { m_unique = unique; }
  bool IsAscending() const { return m_ascending; }

  V_IndexDef* CreateCopy() const { return new V_IndexDef(*this); }

  FND_DECLARE_CLASS_MEMORY

 private:
  V_LStringW m_indexName;
  V_LStringW m_columnName;
  bool m_unique;
  bool m_ascending;
};
