// V_GlasProduktgruppe and V_GlasProduktgruppenTree: the product-group tree that supplier settings
// may hold. A group has an id, its display text (GetTreeText) and its child groups in order; the tree
// has at most one root group, under which all others hang.
//
// The two root ids are fixed and negative, so the kid factory never hands them out: the root of the
// standard products (the user's own settings) and the root of a supplier's glass products.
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
#include "panecore/PaneCoreExport.h"

class PANECORE_API V_GlasProduktgruppe {
 public:
  V_GlasProduktgruppe() = default;
  V_GlasProduktgruppe(V_ID kid, V_LStringW text) : m_kid(kid), m_text(std::move(text)) {}

  static V_ID GetRootStandardProduktKid();
  static V_ID GetRootGlasProduktKid();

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

class PANECORE_API V_GlasProduktgruppenTree {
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

  friend bool operator==(const V_GlasProduktgruppenTree&, const V_GlasProduktgruppenTree&) = default;

 private:
  V_GlasProduktgruppe m_root;
};
