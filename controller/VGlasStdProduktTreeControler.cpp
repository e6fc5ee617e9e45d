/*
 * Answers two questions about standard products: GetTree writes the product group tree, the
 * products of one group, or both together, and ExistsStandardProdukt checks a single product by
 * its short name. For a tree, control runs from WriteTreeListe through WriteTreeNode to WriteNode,
 * which share one cursor; products come from a database query in WriteProduktListe. The root's
 * name and the two switches for products are members, not parameters, and must be set before the
 * walk because WriteNode reads them at each node.
 */
#include "controller/VGlasStdProduktTreeControler.h"

#include <vector>

#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "dbl/IWorkSpace.h"
#include "fnd/VErrorLog.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProduktgruppe.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"
#include "supply/VGlasSqlCommandFactory.h"

namespace {

// The reply's end: "valid" with the result, then "return" true.
bool AddResult(V_ExchangeItemClass* reply, bool valid) {
  reply->AddValue(L"valid", X_Bool(valid));
  reply->AddValue(L"return", X_Bool(true));
  return valid;
}

// An early failure: "return" false alone.
bool Fail(V_ExchangeItemClass* reply) {
  reply->AddValue(L"return", X_Bool(false));
  return false;
}

// String key with the text of a result column, when the row holds the column.
void AddText(V_ExchangeItemClass* item, const wchar_t* key, const X_DataType* value) {
  if (value != nullptr) item->AddValue(key, X_String(value->ToString()));
}

}  // namespace

V_GlasStdProduktTreeControler::V_GlasStdProduktTreeControler(IWorkSpace* workspace)
    : m_supplier(std::make_unique<V_GlasDataSupplier>(workspace)), m_workspace(workspace) {}

V_GlasStdProduktTreeControler::~V_GlasStdProduktTreeControler() = default;

V_LStringW V_GlasStdProduktTreeControler::LowerClassName() const {
  V_LStringW name = ClassName();
  name.MakeLower();
  return name;
}

bool V_GlasStdProduktTreeControler::GetTree(V_ExchangeItemClass* input, V_ExchangeItemClass* reply, V_Error* error) {
  if (reply == nullptr) return false;
  V_Error unused;
  V_Error& e = error != nullptr ? *error : unused;
  const V_LStringW separator = V_GlasProduktgruppe::GetTreePathSeparator();
  V_LStringW path = separator;
  V_LStringW modus = L"0";
  GetStringXValue(input, L"path", path, e, true, separator);
  GetStringXValue(input, L"param1", modus, e, true, L"0");

  V_GlasLieferantenEinstellungen* settings =
      m_supplier->GetLieferantenEinstellungen(V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid(), false);
  V_GlasProduktgruppenTree* tree = settings != nullptr ? settings->GetProduktgruppenTree() : nullptr;
  // Checked before the mode is looked at, so the product list of mode 1 needs the tree as well.
  if (tree == nullptr) return Fail(reply);

  // A mode other than 0 to 3 leaves this false and ends with "valid" false but "return" true,
  // unlike the early failures, which write "return" false alone.
  bool result = false;
  if (modus == L"0") {
    result = WriteTreeListe(reply, tree);
  } else if (modus == L"1") {
    const V_ID wurzel = V_GlasProduktgruppe::GetRootStandardProduktKid();
    V_ID gruppe = wurzel;
    // Empty, the separator alone, or no separator at all (a root node's own path): the root.
    const int at = path.Find(separator);
    if (at >= 0 && path != separator) {
      V_TListPos pos;
      // Whatever stands before the first separator is replaced by the root's id, so the displayed
      // root name in a path need not match. With "/" as separator and a root id printed as 1,
      // "Liste/A/B" is looked up as "1/A/B".
      const V_GlasProduktgruppe* found = tree->pFindPath(wurzel.ToString() + path.Mid(at), pos);
      if (found == nullptr) return Fail(reply);
      gruppe = found->GetKid();
    }
    result = WriteProduktListe(reply, gruppe);
  } else if (modus == L"2") {
    // WriteNode clears this switch after the first node, so only the node the walk starts with
    // carries products.
    m_produkteErsterKnoten = true;
    result = WriteTreeListe(reply, tree);
  } else if (modus == L"3") {
    // Costs one product query for each node written.
    m_produkteJederKnoten = true;
    result = WriteTreeListe(reply, tree);
  }
  return AddResult(reply, result);
}

bool V_GlasStdProduktTreeControler::WriteTreeListe(V_ExchangeItemClass* target, V_GlasProduktgruppenTree* tree) {
  if (target == nullptr || tree == nullptr) return false;
  m_wurzelName = V_GlasResource::Instance()->GetText(L"GLAS_EXP_TAB_GLASLISTE");
  auto* liste = new V_ExchangeItemSequence(L"treeliste");
  V_GlasProduktgruppenCursor cursor{tree, {}};
  tree->Reset(cursor.pos);
  // The step after Reset brings the cursor to the first node, which WriteTreeNode expects to be
  // the current one.
  tree->pNextV(cursor.pos);
  // The result is not needed: an empty tree simply gives an empty "treeliste", and success depends
  // on the target taking the list.
  WriteTreeNode(cursor, liste);
  return target->AddItem(liste) != nullptr;
}

// Writes the node under the cursor without moving it. The answer is the empty sequence for its
// children, already attached to the node, or null for a leaf.
V_ExchangeItemSequence* V_GlasStdProduktTreeControler::WriteNode(const V_GlasProduktgruppenCursor& cursor,
                                                                 V_ExchangeItemSequence* target) {
  const V_GlasProduktgruppe* gruppe = cursor.tree->pCurr(cursor.pos);
  auto* node = new V_ExchangeItemClass(L"node");
  node->AddValue(L"bez", X_String(gruppe->GetTreeText()));
  node->AddValue(L"path", X_String(cursor.tree->GetTTreePath(cursor.pos, m_wurzelName)));
  if (m_produkteErsterKnoten || m_produkteJederKnoten) {
    WriteProduktListe(node, gruppe->GetKid());  // a failed query leaves the node without its list
    m_produkteErsterKnoten = false;
  }
  target->AddItem(node);
  if (!cursor.tree->HasChilds(cursor.pos)) return nullptr;
  auto* childs = new V_ExchangeItemSequence(L"treeliste");
  node->AddItem(childs);
  return childs;
}

// Walks the tree with its own stack in place of recursion, relying on pNextV to deliver a node's
// children right behind it. For a root with children A and B, where A has a child A1, the order is
// root, A, A1, B: A's frame is used up by A1 and popped, and B then goes into the root's frame.
bool V_GlasStdProduktTreeControler::WriteTreeNode(V_GlasProduktgruppenCursor& cursor, V_ExchangeItemSequence* target) {
  if (cursor.tree == nullptr || target == nullptr || !cursor.tree->IsValid(cursor.pos)) return true;
  // One frame per node whose children are being written: where they go and how many are left, as
  // counted before the walk.
  struct Frame {
    V_ExchangeItemSequence* childs;
    std::size_t left;
  };
  std::vector<Frame> frames;
  if (V_ExchangeItemSequence* childs = WriteNode(cursor, target)) {
    frames.push_back({childs, cursor.tree->ChildCount(cursor.pos)});
  }
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.left == 0) {
      frames.pop_back();
      continue;
    }
    // The count is lowered and the target copied before WriteNode and push_back, because push_back
    // may move the vector's contents and leave the reference frame dangling.
    --frame.left;
    V_ExchangeItemSequence* into = frame.childs;
    cursor.tree->pNextV(cursor.pos);
    // Should the tree end before the counted children are used up, the walk stops and keeps what
    // has been written.
    if (!cursor.tree->IsValid(cursor.pos)) break;
    if (V_ExchangeItemSequence* childs = WriteNode(cursor, into)) {
      frames.push_back({childs, cursor.tree->ChildCount(cursor.pos)});
    }
  }
  return true;
}

bool V_GlasStdProduktTreeControler::WriteProduktListe(V_ExchangeItemClass* target, const V_ID& gruppe) {
  if (target == nullptr || m_workspace == nullptr) return false;
  V_GlasSqlCommandFactory factory(m_workspace);
  std::unique_ptr<V_DynamicDataObjectSequence> rows(
      m_workspace->DynamicSQLFind(factory.CreateStdProduktTreeCommand(gruppe), kMaxProdukte));
  // A failed query answers false, an empty result true without a "produktliste", so the caller can
  // tell the two apart.
  if (rows == nullptr) return false;
  if (rows->GetAnzahl() == 0) return true;
  static const V_LStringW kKurzBez = V_GlasBO_GlasStandardProdukt::GetColNameKurzBez();
  auto* liste = new V_ExchangeItemSequence(L"produktliste");
  // The limit goes into the query and is tested again here, so the list stays within kMaxProdukte
  // however many rows come back.
  for (int i = 0; i < rows->GetAnzahl() && i < kMaxProdukte; ++i) {
    const V_DynamicDataObject* row = rows->GetElement(i);
    if (row == nullptr || row->GetValueList().GetCount() == 0) continue;
    const X_DataType* kurzBez = row->GetAt(kKurzBez);
    // A row without its short name is skipped, as the entry would have no key; the other three
    // columns are optional and are left out one by one.
    if (kurzBez == nullptr) continue;
    auto* produkt = new V_ExchangeItemClass(L"produkt");
    AddText(produkt, L"stdpdkey", kurzBez);
    AddText(produkt, L"stdpdbez", row->GetAt(L"GUP_LANGBEZ"));
    AddText(produkt, L"likey", row->GetAt(L"GLI_KURZBEZ"));
    AddText(produkt, L"pdkey", row->GetAt(L"GGP_KURZBEZ"));
    liste->AddItem(produkt);
  }
  target->AddItem(liste);
  return true;
}

// The return value is true on every path, even without a reply; whether the product can be used is
// told by "valid" alone.
bool V_GlasStdProduktTreeControler::ExistsStandardProdukt(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                          V_Error* error) {
  if (reply == nullptr) return true;
  V_Error unused;
  V_LStringW kurzBez;
  GetStringXValue(input, L"stdpdkey", kurzBez, error != nullptr ? *error : unused, true);
  bool valid = true;
  // Findings are gathered in this local log and reach the reply only; the caller's error is used
  // just for reading the input.
  V_ErrorLog log;
  const auto melde = [&](const wchar_t* key) {
    V_Error meldung;
    meldung.AddTailErrKey(key, kurzBez);
    log.AddError(meldung);
  };
  const V_GlasStandardProdukt* standard = m_supplier->GetGlasStandardProduktByKurzBez(kurzBez, false);
  if (standard == nullptr) {
    melde(L"GLAS_MSG_EXISTS_STDPRODUKT_NOTFOUND");
    valid = false;
  } else {
    // An inactive product leaves a message but stays valid, and its data is still written below.
    if (!standard->IsAktiv()) melde(L"GLAS_MSG_EXISTS_STDPRODUKT_NOTACTIVE");
    const V_GlasProdukt* produkt = m_supplier->GetGlasProdukt(standard->GetIDProduktVorlage(), false);
    const V_GlasLieferant* lieferant =
        produkt != nullptr ? m_supplier->GetLieferant(produkt->GetIDLieferant(), false) : nullptr;
    // The product is tested before the supplier, because a missing product also leaves the
    // supplier null and would otherwise be reported as a missing supplier.
    if (produkt == nullptr) {
      melde(L"GLAS_MSG_EXISTS_STDPRODUKT_PRODUKT_NOTFOUND");
      valid = false;
    } else if (lieferant == nullptr) {
      melde(L"GLAS_MSG_EXISTS_STDPRODUKT_LIEFERANT_NOTFOUND");
      valid = false;
    } else {
      reply->AddValue(L"likey", X_String(lieferant->GetKurzBez()));
      reply->AddValue(L"pdkey", X_String(produkt->GetKurzBez()));
      reply->AddValue(L"pdbez", X_String(produkt->GetLangBez()));
      reply->AddValue(L"stdpdkey", X_String(standard->GetKurzBez()));
      reply->AddValue(L"stdpdbez", X_String(standard->GetLangBez()));
    }
  }
  reply->AddValue(L"with_error", X_Bool(!log.IsEmpty()));
  if (!log.IsEmpty()) {
    auto* errorlog = new V_ExchangeItemSequence(L"errorlog");
    log.ToExchangeItem(*errorlog, nullptr);
    reply->AddItem(errorlog);
  }
  AddResult(reply, valid);
  return true;
}
