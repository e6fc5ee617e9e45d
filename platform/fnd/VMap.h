// V_Map<K, T>: the runtime's general hash map (for example texts by language key, times by class
// number). A thin V_MapV: exact keys, values by copy, unspecified order, walked with V_MapPos; it
// owns pointer values only when InitHashTable is told so.
#pragma once

#include "fnd/VMapPos.h"
#include "fnd/VMapV.h"

template <class K, class T>
class V_Map : public V_MapV<K, T> {
 public:
  V_Map() = default;
  V_Map(V_Map&&) noexcept = default;
  V_Map& operator=(V_Map&&) noexcept = default;
};

template <class K, class T>
V_MapPos(V_Map<K, T>&) -> V_MapPos<K, T>;
