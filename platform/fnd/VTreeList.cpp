#include "fnd/VTreeList.h"

V_Tree_ListV::~V_Tree_ListV() = default;

void V_Tree_ListV::Reset(V_TListPos& pos) const {
  pos.m_nodes.clear();
  pos.m_index.clear();
  pos.m_started = false;
}

bool V_Tree_ListV::SetOnRoot(V_TListPos& pos) const {
  Reset(pos);
  pos.m_started = true;
  const void* root = RootNode();
  if (root == nullptr) return false;
  pos.m_nodes.push_back(root);
  pos.m_index.push_back(0);
  return true;
}

bool V_Tree_ListV::MoveToChild(V_TListPos& pos, std::size_t index) const {
  const void* node = CurrentNode(pos);
  if (node == nullptr || index >= NodeChildCount(node)) return false;
  pos.m_nodes.push_back(NodeChild(node, index));
  pos.m_index.push_back(index);
  return true;
}

const void* V_Tree_ListV::pNextV(V_TListPos& pos) const {
  if (!pos.m_started) return SetOnRoot(pos) ? CurrentNode(pos) : nullptr;
  if (pos.m_nodes.empty()) return nullptr;
  if (MoveToChild(pos, 0)) return CurrentNode(pos);
  // Up until a node has a next sibling; the root has none.
  while (pos.m_nodes.size() > 1) {
    const std::size_t index = pos.m_index.back();
    pos.m_nodes.pop_back();
    pos.m_index.pop_back();
    if (MoveToChild(pos, index + 1)) return CurrentNode(pos);
  }
  pos.m_nodes.clear();
  pos.m_index.clear();
  return nullptr;
}

std::size_t V_Tree_ListV::ChildCount(const V_TListPos& pos) const {
  const void* node = CurrentNode(pos);
  return node != nullptr ? NodeChildCount(node) : 0;
}
