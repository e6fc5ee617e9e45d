// V_Kid_Array: an ordered list of kids.
//
// Made with allowDuplicates true (what every caller passes) Add appends every kid; made with false
// Add skips a kid the list already holds. Contains and Find search linearly in order.
//
// Exchange form: ToExchangeItem appends one Kid value named "kid" per entry, in order, to the given
// item class (by convention named "id_list"). FromExchangeItem replaces the list by the non-null
// Kid values among the direct children of the given item class or sequence, in order, whatever
// their names; other children are ignored.
#pragma once

#include <vector>

#include "fnd/FndExport.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"

class FND_API V_Kid_Array {
 public:
  explicit V_Kid_Array(bool allowDuplicates = true) : m_allowDuplicates(allowDuplicates) {}

  // Appends kid; false when it was skipped as a duplicate.
  bool Add(const V_ID& kid);
  int GetCount() const { return static_cast<int>(m_kids.size()); }
  bool IsEmpty() const { return m_kids.empty(); }
  // The kid at index; an invalid kid when out of range.
  V_ID GetAt(int index) const;
  V_ID operator[](int index) const { return GetAt(index); }
  bool Contains(const V_ID& kid) const { return Find(kid) >= 0; }
  // The index of the first equal kid, or -1.
  int Find(const V_ID& kid) const;
  void RemoveAll() { m_kids.clear(); }
  bool AllowsDuplicates() const { return m_allowDuplicates; }
  const std::vector<V_ID>& Kids() const { return m_kids; }

  // False, and the list unchanged, when item is null or a single value rather than a class or sequence.
  bool FromExchangeItem(const V_ExchangeItem* item);
  bool FromExchangeItem(const V_ExchangeItem& item) { return FromExchangeItem(&item); }
  bool ToExchangeItem(V_ExchangeItemClass& item, V_ExchangeContainerInfo* info) const;

  friend bool operator==(const V_Kid_Array& a, const V_Kid_Array& b) { return a.m_kids == b.m_kids; }

 private:
  std::vector<V_ID> m_kids;
  bool m_allowDuplicates;
};
