// V_Tree_ListV, V_TreeList<T> and V_TListPos: a tree of nodes walked with a position.
//
// A tree list has at most one top-level node (its root); every node holds its children in order.
// A position (V_TListPos) is the chain of nodes from the root to the node it stands on, each with
// its index among its parent's children. The walk needs no recursion, so a tree of any depth is
// walked with a bounded stack:
// - Reset puts the position before the first node (not valid);
// - pNextV moves it to the next node in depth-first order (a node, then its children in order, then
//   its next sibling) and answers that node, or null (position not valid) after the last node;
// - IsValid says whether the position stands on a node; HasChilds and ChildCount (the number of
//   direct children) answer for that node (false and 0 when the position is not valid).
// V_TreeList<T> answers the node at a position (pCurr) as a T. A position refers to the nodes of the
// tree it walked: a change of the tree's shape invalidates it (use it again only after Reset).
#pragma once

#include <cstddef>
#include <vector>

#include "fnd/FndExport.h"

class FND_API V_TListPos {
 public:
  V_TListPos() = default;

  // The depth of the node the position stands on (the root: 1), 0 when not valid.
  std::size_t GetDepth() const { return m_nodes.size(); }

 private:
  friend class V_Tree_ListV;
  std::vector<const void*> m_nodes;  // from the root to the current node
  std::vector<std::size_t> m_index;  // each node's index among its parent's children (the root: 0)
  bool m_started = false;            // false: before the first node
};

class FND_API V_Tree_ListV {
 public:
  virtual ~V_Tree_ListV();

  void Reset(V_TListPos& pos) const;
  const void* pNextV(V_TListPos& pos) const;
  bool IsValid(const V_TListPos& pos) const { return !pos.m_nodes.empty(); }
  bool HasChilds(const V_TListPos& pos) const { return ChildCount(pos) > 0; }
  std::size_t ChildCount(const V_TListPos& pos) const;

  friend bool operator==(const V_Tree_ListV&, const V_Tree_ListV&) { return true; }

 protected:
  V_Tree_ListV() = default;
  V_Tree_ListV(const V_Tree_ListV&) = default;
  V_Tree_ListV(V_Tree_ListV&&) = default;
  V_Tree_ListV& operator=(const V_Tree_ListV&) = default;
  V_Tree_ListV& operator=(V_Tree_ListV&&) = default;

  // The root node, or null for an empty tree.
  virtual const void* RootNode() const = 0;
  virtual std::size_t NodeChildCount(const void* node) const = 0;
  virtual const void* NodeChild(const void* node, std::size_t index) const = 0;

  // The node the position stands on, or null.
  static const void* CurrentNode(const V_TListPos& pos) { return pos.m_nodes.empty() ? nullptr : pos.m_nodes.back(); }
  // The node at that depth of the position's chain (the root: 0), or null.
  static const void* NodeAt(const V_TListPos& pos, std::size_t depth) {
    return depth < pos.m_nodes.size() ? pos.m_nodes[depth] : nullptr;
  }
  // Puts the position on the root (true), or makes it not valid for an empty tree (false).
  bool SetOnRoot(V_TListPos& pos) const;
  // Moves the position down to the current node's child of that index; false, and the position
  // unchanged, when there is no such child.
  bool MoveToChild(V_TListPos& pos, std::size_t index) const;
};

// A tree list whose nodes are T, each holding its children as GetChilds() (a std::vector<T>).
template <class T>
class V_TreeList : public V_Tree_ListV {
 public:
  T* pCurr(const V_TListPos& pos) { return const_cast<T*>(static_cast<const T*>(CurrentNode(pos))); }
  const T* pCurr(const V_TListPos& pos) const { return static_cast<const T*>(CurrentNode(pos)); }
  // The node at that depth of the position's chain (the root: 0), or null.
  const T* pAt(const V_TListPos& pos, std::size_t depth) const { return static_cast<const T*>(NodeAt(pos, depth)); }

 protected:
  std::size_t NodeChildCount(const void* node) const override {
    return static_cast<const T*>(node)->GetChilds().size();
  }
  const void* NodeChild(const void* node, std::size_t index) const override {
    return &static_cast<const T*>(node)->GetChilds()[index];
  }
};
