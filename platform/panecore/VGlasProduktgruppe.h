// V_GlasProduktgruppe and V_GlasProduktgruppenTree: the product-group tree that supplier settings
// may hold. A group has an id, its display text (GetTreeText) and its child groups in order; the tree
// has at most one root group, under which all others hang.
//
// The two root ids are fixed and negative, so the kid factory never hands them out: the root of the
// standard products (the user's own settings) and the root of a supplier's glass products.
//
// Paths (GetTTreePath, pFindPath): a group's path is the name given for the root, then for each
// group below the root on the way down to it the separator (GetTreePathSeparator, a backslash) and that
// group's id as decimal text; the root's own path is the name alone. pFindPath takes a path whose
// first element is the root's id text in place of the name; ids, not display texts, name the groups
// below, so a text holding the separator or repeated among siblings never misleads the look-up.
//
// The tree is an FND tree list (V_TreeList of V_GlasProduktgruppe): walked with a position, without
// recursion.
//
// Archive (inside the supplier settings' archive): a group is its id (int64), its text and its
// child count (uint32) followed by the children, depth first. Untrusted: at most kMaxDepth levels and
// kMaxGroups groups; a reader that meets more, or bytes that end early, fails and keeps nothing.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/VTreeList.h"
#include "panecore/PaneCoreExport.h"

class PANECORE_API V_GlasProduktgruppe {
 public:
  V_GlasProduktgruppe() = default;
  V_GlasProduktgruppe(V_ID kid, V_LStringW text) : m_kid(kid), m_text(std::move(text)) {}

  static V_ID GetRootStandardProduktKid();
  static V_ID GetRootGlasProduktKid();
  // The separator of the elements of a path.
  static V_LStringW GetTreePathSeparator();

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetTreeText() const { return m_text; }
  void SetTreeText(const V_LStringW& text) { m_text = text; }

  std::vector<V_GlasProduktgruppe>& GetChilds() { return m_childs; }
  const std::vector<V_GlasProduktgruppe>& GetChilds() const { return m_childs; }
  V_GlasProduktgruppe& AddChild(const V_ID& kid, const V_LStringW& text) { return m_childs.emplace_back(kid, text); }

  friend bool operator==(const V_GlasProduktgruppe&, const V_GlasProduktgruppe&) = default;

 private:
  V_ID m_kid;
  V_LStringW m_text;
  std::vector<V_GlasProduktgruppe> m_childs;
};

class PANECORE_API V_GlasProduktgruppenTree : public V_TreeList<V_GlasProduktgruppe> {
 public:
  static constexpr std::size_t kMaxDepth = 64;
  static constexpr std::size_t kMaxGroups = 100000;

  V_GlasProduktgruppenTree() = default;
  explicit V_GlasProduktgruppenTree(V_GlasProduktgruppe root) : m_root(std::move(root)) {}

  V_GlasProduktgruppe& GetRoot() { return m_root; }
  const V_GlasProduktgruppe& GetRoot() const { return m_root; }

  // The root group takes the text and the id; its children stay as they are.
  void ReplaceRootText(const V_LStringW& text, const V_ID& rootKid);

  // The number of groups, the root included.
  std::size_t GetCount() const;

  void Store(V_Archive& archive) const;
  // False, with the tree unchanged, for a malformed or oversized tree.
  bool Load(V_ArchiveReader& reader);

  // The path of the group the position stands on, with rootName for the root; empty when the
  // position is not valid.
  V_LStringW GetTTreePath(const V_TListPos& pos, const V_LStringW& rootName) const;
  // The group of the path whose first element is the root's id text (empty elements are passed
  // over), with the position set on it; null, and the position not valid, when no group has that
  // path.
  V_GlasProduktgruppe* pFindPath(const V_LStringW& path, V_TListPos& pos);

  friend bool operator==(const V_GlasProduktgruppenTree&, const V_GlasProduktgruppenTree&) = default;

 protected:
  const void* RootNode() const override { return &m_root; }

 private:
  V_GlasProduktgruppe m_root;
};
