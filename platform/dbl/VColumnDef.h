// V_ColumnDef: one column of a table definition: name, kind (an AT_DataType code), width for
// strings (0: no limit) and whether it takes NULL. Columns are made NOT NULL; a primary-key column
// never takes NULL, whatever SetAllowsNull says.
#pragma once

#include "dbl/DblExport.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"
#include "fnd/XValues.h"

class DBL_API V_ColumnDef {
 public:
  V_ColumnDef(const V_LStringW& name, AT_DataType type, int width = 0, bool primaryKey = false);

  const V_LStringW& GetColName() const { return m_name; }
  void SetColName(const V_LStringW& name) { m_name = name; }
  AT_DataType GetType() const { return m_type; }
  int GetWidth() const { return m_width; }
  void SetWidth(int width) { m_width = width < 0 ? 0 : width; }
  bool AllowsNull() const { return m_allowsNull && !m_primaryKey; }
  void SetAllowsNull(bool allowsNull = true) { m_allowsNull = allowsNull; }
  bool IsPrimaryKey() const { return m_primaryKey; }

  // A new copy; the caller owns it.
  V_ColumnDef* CreateCopy() const { return new V_ColumnDef(*this); }

  FND_DECLARE_CLASS_MEMORY

 private:
  V_LStringW m_name;
  AT_DataType m_type;
  int m_width;
  bool m_allowsNull = false;
  bool m_primaryKey;
};
