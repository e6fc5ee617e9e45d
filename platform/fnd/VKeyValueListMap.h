// V_KeyValueList_Map<K, T>: a keyed list of values (for example cached lists by table name, load
// times by key). A thin V_MapV: exact keys, values by copy, unspecified order, walked with V_MapPos;
// it owns pointer values only when InitHashTable is told so.
#pragma once

#include "fnd/VMapPos.h"
#include "fnd/VMapV.h"

template <class K, class T>
class V_KeyValueList_Map : public V_MapV<K, T> {
 public:
  V_KeyValueList_Map() = default;
  V_KeyValueList_Map(V_KeyValueList_Map&&) noexcept = default;
  V_KeyValueList_Map& operator=(V_KeyValueList_Map&&) noexcept = default;
};

template <class K, class T>
V_MapPos(V_KeyValueList_Map<K, T>&) -> V_MapPos<K, T>;
