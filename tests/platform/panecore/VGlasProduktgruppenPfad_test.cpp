// Paths of the product-group tree: a group's path from a root name and the ids below the root, and
// the look-up of a path that starts with the root's id text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panecore/VGlasProduktgruppe.h"

namespace {

V_GlasProduktgruppenTree Sample() {
  V_GlasProduktgruppe root(V_ID(-2001), L"Alle");
  V_GlasProduktgruppe& a = root.AddChild(V_ID(11), L"A\\B");
  a.AddChild(V_ID(12), L"Gleich");
  a.AddChild(V_ID(13), L"Gleich");
  root.AddChild(V_ID(-1), L"");
  return V_GlasProduktgruppenTree(root);
}

TEST(GlasProduktgruppenPfad, EachGroupsPathFromTheRootName) {
  EXPECT_EQ(V_GlasProduktgruppe::GetTreePathSeparator(), L"\\");
  V_GlasProduktgruppenTree tree = Sample();
  std::vector<std::wstring> paths;
  V_TListPos pos;
  tree.Reset(pos);
  EXPECT_EQ(tree.GetTTreePath(pos, L"Root"), L"");  // not on a group
  while (tree.pNextV(pos) != nullptr) paths.emplace_back(tree.GetTTreePath(pos, L"Root").view());
  EXPECT_EQ(paths, (std::vector<std::wstring>{L"Root", L"Root\\11", L"Root\\11\\12", L"Root\\11\\13", L"Root\\-1"}));
}

TEST(GlasProduktgruppenPfad, FindsAGroupByAPathFromTheRootsIdText) {
  V_GlasProduktgruppenTree tree = Sample();
  struct Case {
    const wchar_t* path;
    long long kid;  // 0: not found
    std::size_t depth;
  };
  const Case cases[] = {
      {L"-2001", -2001, 1},      {L"-2001\\", -2001, 1},   {L"-2001\\11", 11, 2},   {L"-2001\\11\\13", 13, 3},
      {L"-2001\\\\11\\\\12\\", 12, 3}, {L"-2001\\-1", -1, 2}, {L"Root\\11", 0, 0},  {L"\\11", 0, 0},
      {L"", 0, 0},               {L"-2001\\12", 0, 0},     {L"-2001\\A\\B", 0, 0},  {L"-2001\\011", 0, 0},
      {L"-2001\\11\\12\\1", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.path).ToUtf8());
    V_TListPos pos;
    const V_GlasProduktgruppe* found = tree.pFindPath(c.path, pos);
    if (c.kid == 0) {
      EXPECT_EQ(found, nullptr);
      EXPECT_FALSE(tree.IsValid(pos));
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetKid(), V_ID(c.kid));
    EXPECT_EQ(tree.pCurr(pos), found);
    EXPECT_EQ(pos.GetDepth(), c.depth);
  }
  // Every group's own path, with the root's id text as its name, finds it back.
  V_TListPos walk;
  tree.Reset(walk);
  while (const V_GlasProduktgruppe* g = static_cast<const V_GlasProduktgruppe*>(tree.pNextV(walk))) {
    V_TListPos pos;
    EXPECT_EQ(tree.pFindPath(tree.GetTTreePath(walk, L"-2001"), pos), g);
  }
}

}  // namespace
