/*
 * Stores an index's names and flags just as they are passed.
 */
#include "dbl/VIndexDef.h"

V_IndexDef::V_IndexDef(const V_LStringW& indexName, const V_LStringW& columnName, bool unique, bool ascending)
    : m_indexName(indexName), m_columnName(columnName), m_unique(unique), m_ascending(ascending) {}
