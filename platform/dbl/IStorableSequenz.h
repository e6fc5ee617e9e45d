// IStorableSequenz: the base of every list of business objects. The list owns its elements and its
// prototype element (an object of the list's class, bound to the list's workspace, from which the
// workspace clones the elements of a multiple find). Copies are deep: each element is cloned on the
// list's workspace and given the original's row (SaveData).
#pragma once

#include <memory>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/IStorable.h"
#include "fnd/IObject.h"
#include "fnd/VMemory.h"

class DBL_API IStorableSequenz : public IObject {
 public:
  explicit IStorableSequenz(IWorkSpace* workSpace = nullptr);
  IStorableSequenz(const IStorableSequenz& other);
  IStorableSequenz& operator=(const IStorableSequenz& other);
  ~IStorableSequenz() override;

  int GetAnzahl() const { return static_cast<int>(m_elements.size()); }
  // Element i (still owned by the list), or null out of range.
  IStorable* GetElement(int i) const;
  // Takes ownership of element (null is ignored).
  void Append(IStorable* element);
  // Hands element i to the caller and removes it from the list; null out of range.
  IStorable* ExtractElement(int i);
  void RemoveAll();

  IWorkSpace* GetWorkSpace() const { return m_pWorkSpace; }
  IStorable* GetPrototype() const { return m_prototype.get(); }
  // Takes ownership of the prototype (replacing the one before).
  void SetPrototype(IStorable* prototype) { m_prototype.reset(prototype); }

  virtual bool NeedClassName() const;  // false
  // A size hint for maps built over the list.
  virtual int GetMinMapSize() const;  // 17

  FND_DECLARE_CLASS_MEMORY

 protected:
  // Every row of the find is in the list (the workspace reads lists completely).
  bool IsLoadComplete() const { return true; }

 private:
  IWorkSpace* m_pWorkSpace;                            // not owned
  std::unique_ptr<IStorable> m_prototype;              // owned, may be null
  std::vector<std::unique_ptr<IStorable>> m_elements;  // owned
};
