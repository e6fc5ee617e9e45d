/*
 * Counts, archives, loads and searches a tree of groups that hold their children by value, from
 * m_root down. Storing writes a parent before its children, and loading reads in that order into a
 * separate root that replaces m_root once the whole tree has passed. Paths go both ways between
 * positions and text: GetTTreePath joins ids on the way down, and pFindPath descends by comparing
 * them.
 */
#include "panecore/VGlasProduktgruppe.h"

V_ID V_GlasProduktgruppe::GetRootStandardProduktKid() { return V_ID(-2001); }
V_ID V_GlasProduktgruppe::GetRootGlasProduktKid() { return V_ID(-2002); }

void V_GlasProduktgruppenTree::ReplaceRootText(const V_LStringW& text, const V_ID& rootKid) {
  m_root.SetTreeText(text);
  m_root.SetKid(rootKid);
}

namespace {

std::size_t CountGroups(const V_GlasProduktgruppe& group) {
  std::size_t count = 1;
  for (const V_GlasProduktgruppe& child : group.GetChilds()) count += CountGroups(child);
  return count;
}

void StoreGroup(V_Archive& archive, const V_GlasProduktgruppe& group) {
  archive.StoreID(group.GetKid());
  archive.StoreString(group.GetTreeText());
  archive.StoreUInt32(static_cast<std::uint32_t>(group.GetChilds().size()));
  for (const V_GlasProduktgruppe& child : group.GetChilds()) StoreGroup(archive, child);
}

// The smallest group: id, empty text, no children.
constexpr std::size_t kMinGroupBytes = 8 + 4 + 4;

bool LoadGroup(V_ArchiveReader& reader, V_GlasProduktgruppe& group, std::size_t depth, std::size_t& groups) {
  // The root comes in at depth 1, so 64 levels pass and a 65th fails. The counter is shared by the
  // whole recursion and so bounds the tree, not one branch.
  if (depth > V_GlasProduktgruppenTree::kMaxDepth || ++groups > V_GlasProduktgruppenTree::kMaxGroups) return false;
  V_ID kid;
  V_LStringW text;
  std::uint32_t count = 0;
  if (!reader.LoadID(kid) || !reader.LoadString(text) || !reader.LoadCount(count, kMinGroupBytes)) return false;
  group.SetKid(kid);
  group.SetTreeText(text);
  // Sized once, before the loop: growing the vector later would break the child references handed
  // to the recursion.
  group.GetChilds().resize(count);
  for (V_GlasProduktgruppe& child : group.GetChilds()) {
    if (!LoadGroup(reader, child, depth + 1, groups)) return false;
  }
  return true;
}

}  // namespace

std::size_t V_GlasProduktgruppenTree::GetCount() const { return CountGroups(m_root); }

void V_GlasProduktgruppenTree::Store(V_Archive& archive) const { StoreGroup(archive, m_root); }

bool V_GlasProduktgruppenTree::Load(V_ArchiveReader& reader) {
  V_GlasProduktgruppe root;
  std::size_t groups = 0;
  if (!LoadGroup(reader, root, 1, groups)) return false;
  m_root = std::move(root);
  return true;
}

V_LStringW V_GlasProduktgruppe::GetTreePathSeparator() { return L"\\"; }

V_LStringW V_GlasProduktgruppenTree::GetTTreePath(const V_TListPos& pos, const V_LStringW& rootName) const {
  if (!IsValid(pos)) return V_LStringW();
  V_LStringW path = rootName;
  const V_LStringW separator = V_GlasProduktgruppe::GetTreePathSeparator();
  // Starts at 1 because the root is already in the path as rootName. Ids 5 and 12 below a root
  // named A give A\5\12.
  for (std::size_t depth = 1; depth < pos.GetDepth(); ++depth) path += separator + pAt(pos, depth)->GetKid().ToString();
  return path;
}

V_GlasProduktgruppe* V_GlasProduktgruppenTree::pFindPath(const V_LStringW& path, V_TListPos& pos) {
  const V_LStringW separator = V_GlasProduktgruppe::GetTreePathSeparator();
  int start = 0;
  int end = path.Find(separator);
  SetOnRoot(pos);
  if (path.Mid(0, end < 0 ? path.GetLength() : end) != m_root.GetKid().ToString()) {
    Reset(pos);
    return nullptr;
  }
  // For -2002\5\12 the first separator is at 5, so start becomes 6 and the element is 5. The next
  // round finds no further separator, takes 12 and ends the loop.
  while (end >= 0) {
    start = end + separator.GetLength();
    end = path.Find(separator, start);
    const V_LStringW element = path.Mid(start, (end < 0 ? path.GetLength() : end) - start);
    if (element.IsEmpty()) continue;
    const std::vector<V_GlasProduktgruppe>& childs = pCurr(pos)->GetChilds();
    std::size_t index = 0;
    while (index < childs.size() && childs[index].GetKid().ToString() != element) ++index;
    // Without a match index equals the number of children, and the search relies on MoveToChild
    // refusing it.
    if (!MoveToChild(pos, index)) {
      Reset(pos);
      return nullptr;
    }
  }
  return pCurr(pos);
}
