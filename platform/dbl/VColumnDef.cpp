/*
 * Makes a column definition, turning a negative width into 0.
 */
#include "dbl/VColumnDef.h"

V_ColumnDef::V_ColumnDef(const V_LStringW& name, AT_DataType type, int width, bool primaryKey)
    : m_name(name), m_type(type), m_width(width < 0 ? 0 : width), m_primaryKey(primaryKey) {}
