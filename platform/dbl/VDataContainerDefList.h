// V_DataContainerDefList: a list of table and view definitions, owned by the list; Find answers the
// definition of a name (compared without case) or null.
//
// VCreateDataContainerDefList answers the connection's list of what the database holds now: every
// table and view present, read from the live database (not from what was registered), each with its
// stored columns in their order (a column takes its spelling, kind and width from the registered definition
// of that table where one names it, else it reads as a text); views are marked as views. It answers
// null, with the reason in the active error handler, when no database is open or the schema can't
// be read. The caller deletes the list.
#pragma once

#include <memory>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VDataContainerDef.h"
#include "fnd/VLStringW.h"

class IDataBase;

class DBL_API V_DataContainerDefList {
 public:
  V_DataContainerDefList() = default;
  virtual ~V_DataContainerDefList();
  V_DataContainerDefList(const V_DataContainerDefList&) = delete;
  V_DataContainerDefList& operator=(const V_DataContainerDefList&) = delete;

  // Takes ownership (null is ignored).
  void Add(V_DataContainerDef* def);
  int GetAnzahl() const { return static_cast<int>(m_defs.size()); }
  const V_DataContainerDef* GetAt(int i) const;
  const V_DataContainerDef* Find(const V_LStringW& name) const;

 private:
  std::vector<std::unique_ptr<V_DataContainerDef>> m_defs;
};

DBL_API V_DataContainerDefList* VCreateDataContainerDefList(IDataBase* connection);
