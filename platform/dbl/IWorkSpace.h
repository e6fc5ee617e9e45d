// IWorkSpace: where business objects are found, written and kept (made as V_WorkSpace).
//
// Ownership: an object answered by Find or FindAndReload stays the workspace's; it lives until the
// workspace dies, also after it was deleted from its table. Lists answered by MultiFind, SQLFind and
// DynamicSQLFind belong to the caller. Insert takes the object over in every outcome.
//
// Matching (Find, FindAndReload, MultiFind): the example's table is searched for rows that match
// the example's valid kid and every non-null own column (not the modification date and user, not
// blobs); an example with nothing set matches every row. Answers are ordered by the column whose
// context carries the sort mark (in its direction), then by the kid. Find answers the first.
//
// Writes run inside a transaction (Begin ... Commit / Rollback). A write that fails, a commit that
// fails, ends the transaction: it is rolled back and every object it touched is read again (or
// dropped from the lookups when its row is gone), so the objects agree with the database.
// The fetch size and flag of the finds are hints; every matching row is answered.
//
// Operations report their errors into the active error handler.
#pragma once

#include <vector>

#include "dbl/DblExport.h"
#include "dbl/IStorable.h"
#include "dbl/IStorableSequenz.h"
#include "dbl/VDynamicDataObjectSequence.h"
#include "dbl/VLockList.h"
#include "dbl/VSqlStatement.h"
#include "fnd/VId.h"

class IDataBase;

// What a find does with each object right after its row is read: refers to the caller's callable,
// which must outlive the find (it is called, never copied).
class V_FoundObject {
 public:
  template <class F>
  V_FoundObject(F& callable)  // NOLINT: made where the find is called
      : m_callable(&callable), m_call([](void* c, const IStorable& object) { (*static_cast<F*>(c))(object); }) {}
  void operator()(const IStorable& object) const { m_call(m_callable, object); }

 private:
  void* m_callable;
  void (*m_call)(void*, const IStorable&);
};

class DBL_API IWorkSpace {
 public:
  virtual ~IWorkSpace();

  virtual IStorable* Find(IStorable* example) = 0;
  virtual IStorable* FindAndReload(IStorable* example) = 0;
  // Find (reload false) or FindAndReload by the example's kid alone: its other columns are not
  // compared, so the workspace need not read the example's row to answer an object it holds; an
  // invalid kid finds nothing. Here: Find or FindAndReload with the example as it is (meant for a
  // probe that holds only its kid).
  virtual IStorable* FindByKid(IStorable* example, bool reload);
  // A new list of the example's list class (empty when nothing matches), or null when the find failed.
  virtual IStorableSequenz* MultiFind(IStorable* example, int fetchSize = 100, bool flag = false) = 0;
  // MultiFind that hands each object of the list to `found` as soon as its row is read, in list
  // order: a caller that makes something of every object (a reply item) does it while the object is
  // still in the processor's caches, which a list of many rows outgrows. The list is MultiFind's;
  // when the find fails (null), objects were handed to `found` that belong to no list. Here:
  // MultiFind, then each element.
  virtual IStorableSequenz* MultiFindEach(IStorable* example, int fetchSize, bool flag, V_FoundObject found);
  // The kids of the rows MultiFind would answer, in its order, into kids (emptied first): for a caller
  // that takes each row's object elsewhere (Find, a data supplier) and reads nothing else of the list.
  // False when the find failed. Here: MultiFind, then each element's kid.
  virtual bool MultiFindKids(IStorable* example, std::vector<V_ID>& kids);
  // The objects the statement selects, as a list of the example's class; result columns are matched
  // to the definition's columns by name (columns not selected stay null).
  virtual IStorableSequenz* SQLFind(IStorable* example, const V_SqlStatement& statement, int fetchSize = 100,
                                    bool flag = false) = 0;
  IStorableSequenz* SQLFind(IStorable* example, const V_LStringW& text, int fetchSize = 100, bool flag = false) {
    return SQLFind(example, V_SqlStatement(text), fetchSize, flag);
  }
  virtual V_DynamicDataObjectSequence* DynamicSQLFind(const V_SqlStatement& statement, int fetchSize = 100) = 0;
  V_DynamicDataObjectSequence* DynamicSQLFind(const V_LStringW& text, int fetchSize = 100) {
    return DynamicSQLFind(V_SqlStatement(text), fetchSize);
  }

  virtual bool Begin(const V_LockList& locks) = 0;
  virtual IStorable* Insert(IStorable* object) = 0;
  virtual bool Update(IStorable* object) = 0;
  virtual bool Delete(IStorable* object) = 0;
  virtual bool Commit() = 0;
  virtual bool Rollback() = 0;
  virtual bool IsInTransaction() const = 0;
  // Reads the object's row again into the object; false when there is no such row.
  virtual bool Reload(IStorable* object) = 0;

  // A second workspace on the same database and user, with an identity map of its own; the caller
  // owns it.
  virtual IWorkSpace* CreateCopy() = 0;
  virtual void SetCurUser(const V_ID& user) = 0;
  virtual const V_ID& GetCurUser() const = 0;
  virtual bool ConnectTo(IDataBase* database) = 0;
  // Ends an open transaction (rolled back) and lets go of the database; found objects stay.
  virtual void DisConnect() = 0;
  virtual bool IsConnected() const = 0;
  // The database the workspace is connected to, or null.
  virtual IDataBase* GetConnection() const = 0;
};
