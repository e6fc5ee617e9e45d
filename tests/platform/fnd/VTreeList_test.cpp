// The position walk of a tree list: depth-first order, the children counts at each node, the end,
// Reset, and an empty tree.
#include "fnd/VTreeList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Node {
  std::string name;
  std::vector<Node> childs;
  const std::vector<Node>& GetChilds() const { return childs; }
};

class Tree : public V_TreeList<Node> {
 public:
  explicit Tree(const Node* root) : m_root(root) {}

 protected:
  const void* RootNode() const override { return m_root; }

 private:
  const Node* m_root;
};

// Every node the walk reaches from Reset on: "name:childCount:depth".
std::vector<std::string> Walk(const Tree& tree, V_TListPos& pos) {
  std::vector<std::string> seen;
  tree.Reset(pos);
  EXPECT_FALSE(tree.IsValid(pos));
  while (const void* node = tree.pNextV(pos)) {
    EXPECT_TRUE(tree.IsValid(pos));
    EXPECT_EQ(node, tree.pCurr(pos));
    EXPECT_EQ(tree.HasChilds(pos), tree.ChildCount(pos) > 0);
    seen.push_back(tree.pCurr(pos)->name + ":" + std::to_string(tree.ChildCount(pos)) + ":" +
                   std::to_string(pos.GetDepth()));
  }
  return seen;
}

TEST(TreeList, WalksDepthFirstAndEnds) {
  const Node root{"r",
                  {Node{"a", {Node{"a1", {}}, Node{"a2", {Node{"a2x", {}}}}}}, Node{"b", {}},
                   Node{"c", {Node{"c1", {}}}}}};
  const Tree tree(&root);
  V_TListPos pos;
  EXPECT_EQ(Walk(tree, pos), (std::vector<std::string>{"r:3:1", "a:2:2", "a1:0:3", "a2:1:3", "a2x:0:4", "b:0:2",
                                                       "c:1:2", "c1:0:3"}));
  // At the end the position stays not valid, and answers nothing for its node.
  EXPECT_FALSE(tree.IsValid(pos));
  EXPECT_EQ(tree.pNextV(pos), nullptr);
  EXPECT_EQ(tree.pCurr(pos), nullptr);
  EXPECT_FALSE(tree.HasChilds(pos));
  EXPECT_EQ(tree.ChildCount(pos), 0u);
  // Reset starts again.
  EXPECT_EQ(Walk(tree, pos).size(), 8u);
}

TEST(TreeList, ARootAloneAndAnEmptyTree) {
  const Node root{"r", {}};
  V_TListPos pos;
  EXPECT_EQ(Walk(Tree(&root), pos), std::vector<std::string>{"r:0:1"});
  EXPECT_EQ(Walk(Tree(nullptr), pos), std::vector<std::string>{});
}

// A chain far deeper than any stack frame budget of a recursive walk would allow comfortably.
TEST(TreeList, ADeepChainIsWalkedWithoutRecursion) {
  constexpr int kDepth = 5000;
  Node root{"0", {}};
  Node* at = &root;
  for (int i = 1; i < kDepth; ++i) {
    at->childs.push_back(Node{std::to_string(i), {}});
    at = &at->childs.back();
  }
  const Tree tree(&root);
  V_TListPos pos;
  const std::vector<std::string> seen = Walk(tree, pos);
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kDepth));
  EXPECT_EQ(seen.back(), std::to_string(kDepth - 1) + ":0:" + std::to_string(kDepth));
}

}  // namespace
