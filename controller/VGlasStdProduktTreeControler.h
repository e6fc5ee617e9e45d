// V_GlasStdProduktTreeControler: the tree of product groups with their standard products (service
// 34, GetTree) and the check of one standard product by its short name (service 43,
// ExistsStandardProdukt). Made for one call with the workspace; it reads through a data supplier of
// its own (never forcing a reload) and queries the standard products of a group with the bound
// statement of the SQL command factory; it writes nothing to the database.
//
// The tree is the product-group tree of the user's own supplier settings. Service 34's modes ("param1",
// compared exactly): "0" the tree; "1" the standard products of the group that "path" names; "2" the
// tree with the products of its first node (the root); "3" the tree with the products of every node.
// A node is "bez" (the group's text), "path" (its path with the name of the root as the message
// "GLAS_EXP_TAB_GLASLISTE" gives it), its "produktliste" when asked for and the group has standard
// products, and its children as a nested "treeliste". The tree is walked with a position, never by
// recursion: a tree of any depth is written completely on a bounded stack.
//
// Mode "1" paths: empty, the separator alone, or a path without separator (a root node's own path)
// name the root group; otherwise the first element (the root's name as a node's path shows it, or
// any text) stands for the root and the rest finds the group. A path that names no group, missing
// settings or a missing tree answer only "return" false.
#pragma once

#include <cstddef>
#include <memory>

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/VTreeList.h"

class IWorkSpace;
class V_GlasDataSupplier;
class V_GlasProduktgruppenTree;

// A position on a product-group tree.
struct V_GlasProduktgruppenCursor {
  V_GlasProduktgruppenTree* tree = nullptr;
  V_TListPos pos;
};

class V_GlasStdProduktTreeControler : public IObject {
 public:
  // The most standard products listed for one group.
  static constexpr int kMaxProdukte = 200;

  explicit V_GlasStdProduktTreeControler(IWorkSpace* workspace);
  ~V_GlasStdProduktTreeControler() override;
  V_GlasStdProduktTreeControler(const V_GlasStdProduktTreeControler&) = delete;
  V_GlasStdProduktTreeControler& operator=(const V_GlasStdProduktTreeControler&) = delete;

  V_LStringW ClassName() const override { return L"V_GlasStdProduktTreeControler"; }
  V_LStringW LowerClassName() const;

  // Service 34; answers what it writes as "valid", false on the early failures.
  bool GetTree(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error* error);
  // Service 43; always true.
  bool ExistsStandardProdukt(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error* error);

  // "treeliste" with the root node and its subtree into target; true when the list was added.
  bool WriteTreeListe(V_ExchangeItemClass* target, V_GlasProduktgruppenTree* tree);
  // The node at the cursor and its subtree into target, the cursor left on the subtree's last node.
  bool WriteTreeNode(V_GlasProduktgruppenCursor& cursor, V_ExchangeItemSequence* target);
  // "produktliste" of the group's standard products into target (none when it has none); false when
  // the query gave no result.
  bool WriteProduktListe(V_ExchangeItemClass* target, const V_ID& gruppe);

  V_GlasDataSupplier* GetDataSupplier() const { return m_supplier.get(); }

 private:
  // One "node" into target; answers the node's nested "treeliste" when the group has children.
  V_ExchangeItemSequence* WriteNode(const V_GlasProduktgruppenCursor& cursor, V_ExchangeItemSequence* target);

  std::unique_ptr<V_GlasDataSupplier> m_supplier;  // owned
  IWorkSpace* m_workspace;                         // not owned
  bool m_produkteErsterKnoten = false;             // mode "2": the next node written lists its products
  bool m_produkteJederKnoten = false;              // mode "3": every node written lists its products
  V_LStringW m_wurzelName;                         // the root's name in the paths, read once per call
};
