// IStorable: the base of every business object, one object per row of a table or view.
//
// The base holds what the workspace keeps for every row: the kid (the primary key), the modifying
// user and the modification date, and the workspace the object is bound to (null for an object
// made without one). The class of the object writes and reads its row through a data container
// (ToDataContainer / FromDataContainer), in the column order of its table's definition, starting
// with the base's three values: kid, modification date, modifying user.
//
// The workspace drives an object only through the virtual operations below: it asks GetTableName
// for the definition, Clone for a new object of the same class to fill with a row, CloneList for the
// list class of a multiple find, ToDataContainer for the values of an example or of a row to write,
// FromDataContainer to hand a row over (or, where the object offers them, GetColumnFields for the
// fields to read a row into and ColumnFieldsRead after it). On every insert and update it stamps the modification date
// and user on the row and on the object.
//
// Objects are made on the heap through the class's operator new (GetMemory) or, as probes for finds,
// on the stack.
#pragma once

#include <vector>

#include "dbl/DblExport.h"
#include "fnd/IExportable.h"
#include "fnd/VDateTime.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"
#include "fnd/XValues.h"

class IWorkSpace;
class IStorableSequenz;
class V_DataContainer;

class DBL_API IStorable : public IExportable {
 public:
  IStorable();
  explicit IStorable(IWorkSpace* workSpace);
  IStorable(const V_ID& kid, IWorkSpace* workSpace);
  ~IStorable() override;

  void SetKid(const V_ID& kid) { m_kid = kid; }
  virtual const V_ID& GetKid() const { return m_kid.Get(); }
  // The date and time of the object's last insert or update (invalid before the first).
  V_DateTime GetTimestamp() const { return m_modDate.Get(); }
  const V_ID& GetModUser() const { return m_modUser.Get(); }
  IWorkSpace* GetWorkSpace() const { return m_pWorkSpace; }

  // The kid as text.
  virtual V_LStringW GetStringKey() const;
  virtual V_LStringW GetTableName() const = 0;
  virtual V_LStringW GetTranslatedObjectName() const;  // the class name
  virtual V_LStringW GetTranslatedTableName() const;   // the table name
  virtual bool IsInTrashCan() const;                   // false

  virtual void SetEmpty() = 0;
  virtual void ToDataContainer(V_DataContainer* container) const = 0;
  virtual void FromDataContainer(V_DataContainer* container) = 0;
  // The object's nullable value of each column of table tableName, in the column order of its
  // definition (kid, modification date, modifying user first), appended to fields, so that the
  // workspace reads a row straight into them and then calls ColumnFieldsRead; false (the default)
  // when the object takes its rows only through FromDataContainer, or tableName is not its table.
  virtual bool GetColumnFields(const V_LStringW& tableName, std::vector<X_DataType*>& fields);
  // What FromDataContainer does beside reading the values, after a row was read into the fields.
  virtual void ColumnFieldsRead();  // nothing
  // True when the fields GetColumnFields answers are members of the object itself, at the same place
  // in every object of its class: a list read then finds them in each further row's object from the
  // first object's layout, without asking again.
  virtual bool ColumnFieldsAreMembers() const { return false; }
  virtual void Resolve(V_DataContainer& container);  // nothing
  virtual bool DeleteDependencies();                 // true
  virtual bool CreateDependencies();                 // true
  virtual bool ReloadDependencies();                 // true

  // A new, empty object of the same class bound to workSpace; the caller owns it.
  virtual IStorable* Clone(IWorkSpace* workSpace) const = 0;
  // A new, empty list of the class bound to workSpace; the caller owns it.
  virtual IStorableSequenz* CloneList(IWorkSpace* workSpace) const = 0;
  virtual IStorable* CreateObject(IWorkSpace* workSpace, const V_LStringW& className) const;  // null

  // Copies this object's row into other (SaveData) or other's row into this object (RejectData),
  // through a data container; false for a null other.
  virtual bool SaveData(IStorable* other);
  virtual bool RejectData(IStorable* other);

  virtual bool UseOptimisticLocking() const;  // false
  virtual bool NeedClassName() const;         // false
  // Asks the bound workspace to read the row again; nothing without a workspace.
  virtual void Reload();

  FND_DECLARE_CLASS_MEMORY

 protected:
  // Whether container holds a row of this object's table: not null and the same table name.
  virtual bool CheckDataCont(V_DataContainer* container) const;

  IWorkSpace* m_pWorkSpace;  // not owned
  X_Id m_kid;
  X_Id m_modUser;
  X_DateTime m_modDate;

 private:
  friend class V_WorkSpace;
};
