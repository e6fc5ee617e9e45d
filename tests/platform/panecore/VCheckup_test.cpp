// Check-up items, their list and the conditions over them: look-ups by path (order, the first of a
// repeated path, any depth), DoesMatch over a table of conditions with the caps, and the condition
// block as the README lays it out, inside rule and layout archives, with hostile blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "PaneCoreTestSupport.h"
#include "fnd/VArchive.h"
#include "fnd/VExchangeText.h"
#include "panecore/VCheckupItem.h"
#include "panecore/VCheckupObject.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasStufenFormDef.h"

namespace {

using E = V_CheckupEntry;

// The type of the value picks the overload and with it the kind of the item. The new item passes
// to the list, and the returned pointer stays usable for as long as the list keeps the item.
V_CheckupItem* Add(V_CheckupItemListe& list, const wchar_t* path, bool v) {
  auto* item = new V_CheckupItem();
  item->SetBoolValue(path, v);
  return list.AddTail(item);
}
// Chosen for a literal such as 3, whereas 4.0 goes to the double overload. The kind matters to the
// tests, because bool, text and number items compare differently.
V_CheckupItem* Add(V_CheckupItemListe& list, const wchar_t* path, int v) {
  auto* item = new V_CheckupItem();
  item->SetInt32Value(path, v);
  return list.AddTail(item);
}
V_CheckupItem* Add(V_CheckupItemListe& list, const wchar_t* path, double v) {
  auto* item = new V_CheckupItem();
  item->SetDoubleValue(path, v);
  return list.AddTail(item);
}
// Without this overload a wide literal would silently convert from pointer to bool and be stored
// as true.
V_CheckupItem* Add(V_CheckupItemListe& list, const wchar_t* path, const wchar_t* v) {
  auto* item = new V_CheckupItem();
  item->SetStringValue(path, v);
  return list.AddTail(item);
}

// The items of a small double glazing as the builders would append them.
V_CheckupItemListe Produkt() {
  // Tests address these ten items by position: GLAS_CSA is 2, the repeated GLAS_SFO is 7 and 8,
  // GLAS_PSI is 9. Inserting an item in the middle shifts those numbers, so the order is part of
  // the fixture. No item has the path GLAS_ABH\GLAS_KBZ, which the tests use as their missing
  // path.
  V_CheckupItemListe list;
  Add(list, L"GLAS_PRO\\GLAS_KBZ", L"IV-4/16/4");
  Add(list, L"GLAS_TEW\\GLAS_TUG", 1.1);
  Add(list, L"GLAS_CSA", true);
  Add(list, L"GLAS_CRV", false);
  // A whole number stored as a double, so that it can be compared with the Int32 constant 4.
  Add(list, L"GLAS_SC1\\GLAS_GLD", 4.0);
  Add(list, L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", 3);
  Add(list, L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_SC1\\GLAS_KBZ", L"Float");
  // The same path is added twice with different texts, so a look-up that returns the later item is
  // caught.
  Add(list, L"GLAS_GST\\GLAS_STF\\GLAS_SFO", L"21 aussen");
  Add(list, L"GLAS_GST\\GLAS_STF\\GLAS_SFO", L"31 innen");
  // Stored as text although it looks like a number; comparing it with a double constant has to
  // fail rather than convert it.
  Add(list, L"GLAS_ABH\\GLAS_PSI", L"0.040");
  return list;
}

// The entries are joined by "and" at the top level. A refused entry records a test failure but
// does not stop the helper, so the returned condition then lacks that entry.
V_CheckupObject Condition(std::initializer_list<V_CheckupEntry> entries) {
  V_CheckupObject c;
  for (const auto& e : entries) EXPECT_TRUE(c.Add(e));
  return c;
}

E Chain(int depth) {  // `depth` levels: and-groups around one comparison at the bottom
  E e = E::Vorhanden(L"GLAS_CSA");
  // Runs depth - 1 times: Chain(1) is the bare comparison and Chain(16) has 15 groups around it.
  // Each group holds one entry, so the whole chain is true exactly when GLAS_CSA exists.
  for (int level = 1; level < depth; ++level) e = E::Und({e});
  return e;
}

Bytes Text(const char* s) {  // a text as the archive stores it: byte count, UTF-8
  const std::string t(s);
  // Fills the low byte of a four-byte little-endian count, so the text may have at most 255 bytes.
  // "GLAS_CSA" becomes 08 00 00 00 followed by its eight letters.
  Bytes b = {static_cast<std::uint8_t>(t.size()), 0, 0, 0};
  b.insert(b.end(), t.begin(), t.end());
  return b;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes b;
  for (const auto& p : parts) b.insert(b.end(), p.begin(), p.end());
  return b;
}

// The README's first example block, written from its listing.
const Bytes kReadmeBlock = Cat({{0x47, 0x43, 0x4E, 0x44, 0x01},
                                {0x02, 0x00, 0x00, 0x00},
                                {0x01},
                                Text("GLAS_CSA"),
                                {0x01, 0x01, 0x01},
                                {0x03, 0x02, 0x00, 0x00, 0x00},
                                {0x01},
                                Text("GLAS_TEW\\GLAS_TUG"),
                                {0x05, 0x03, 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xF1, 0x3F},
                                {0x01},
                                Text("GLAS_SC1\\GLAS_GLD"),
                                {0x04, 0x02, 0x04, 0x00, 0x00, 0x00}});

// Four entries in total: the comparison, the or-group and the two comparisons inside it. The
// constant types are part of the match with the bytes above: 4 is an Int32 with four value bytes,
// while 4.0 would carry another kind byte and eight value bytes.
V_CheckupObject ReadmeCondition() {
  return Condition({E::Vergleich(L"GLAS_CSA", E::AT_Gleich, true),
                    E::Oder({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_KleinerGleich, 1.1),
                             E::Vergleich(L"GLAS_SC1\\GLAS_GLD", E::AT_Groesser, 4)})});
}

// The README's rule: one validator of kind 3, "begins with IV and no spacer", "Kein Abstandhalter".
const Bytes kReadmeRegelBlock = Cat({{0x47, 0x43, 0x4E, 0x44, 0x01, 0x02, 0x00, 0x00, 0x00},
                                     {0x01},
                                     Text("GLAS_PRO\\GLAS_KBZ"),
                                     {0x08, 0x04, 0x02, 0x00, 0x00, 0x00, 0x49, 0x56},
                                     {0x01},
                                     Text("GLAS_ABH\\GLAS_KBZ"),
                                     {0x0A}});
// The 0x3E is the length of kReadmeRegelBlock: 9 bytes of header and count, 30 for the first entry
// and 23 for the second make 62. Editing the block means editing this number. The last four zero
// bytes are the count of the empty second list. The block has to be defined first, since constants
// in one source file are initialised in order.
const Bytes kReadmeRegel = Cat({{0x47, 0x50, 0x52, 0x52, 0x01},
                                {0x01, 0x00, 0x00, 0x00},
                                {0x03, 0x00, 0x00, 0x00},
                                {0x3E, 0x00, 0x00, 0x00},
                                kReadmeRegelBlock,
                                {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x64, 0x65},
                                Text("Kein Abstandhalter"),
                                {0x00, 0x00, 0x00, 0x00}});

// A rule archive whose first list holds one validator (kind 1, no messages) with this block.
Bytes RegelWith(const Bytes& block) {
  // Follows the layout of kReadmeRegel: count of the first list, kind, block, count of messages,
  // count of the second list. Because the archive is written call by call, a block that the
  // classes would refuse can be put into an otherwise correct rule.
  V_Archive a;
  a.StoreHeader(MakeGlasArchiveTag('G', 'P', 'R', 'R'), 1);
  a.StoreUInt32(1);
  a.StoreInt32(1);
  a.StoreBytes(block.data(), block.size());
  a.StoreUInt32(0);
  a.StoreUInt32(0);
  return a.Bytes();
}

// The same block in the order texts of a layout.
Bytes LayoutWith(const Bytes& block) {
  // The two leading zeros are the counts of the lists stored before the order texts. A layout
  // section has no kind number, so its block follows the list count at once; the final zero is its
  // count of texts.
  V_Archive a;
  a.StoreHeader(MakeGlasArchiveTag('G', 'D', 'T', 'A'), 1);
  a.StoreUInt32(0);
  a.StoreUInt32(0);
  a.StoreUInt32(1);
  a.StoreBytes(block.data(), block.size());
  a.StoreUInt32(0);
  return a.Bytes();
}

// Blocks that nest `depth` groups, or hold `count` presence tests at the top.
Bytes NestedBlock(int depth) {
  // Writes the bytes directly, because Add refuses conditions beyond the depth cap and they could
  // not be built as objects. NestedBlock(17) writes 16 groups of one entry each and then the
  // comparison, which is the seventeenth level.
  V_Archive a;
  a.StoreHeader(V_CheckupObject::kArchiveTag, 1);
  a.StoreUInt32(1);
  for (int level = 1; level < depth; ++level) {
    a.StoreUByte(2);
    a.StoreUInt32(1);
  }
  a.StoreUByte(1);
  a.StoreString(L"GLAS_CSA");
  // Operator 9 tests presence, so no constant kind or value follows it.
  a.StoreUByte(9);
  return a.Bytes();
}

Bytes WideBlock(int count) {
  V_Archive a;
  a.StoreHeader(V_CheckupObject::kArchiveTag, 1);
  // An entry takes 7 bytes: kind, four bytes of length, "P" and the operator. Even 4097 entries
  // need just 28,688 bytes with header and count, far below the 1 MiB limit, so it is the entry
  // cap that refuses them.
  a.StoreUInt32(static_cast<std::uint32_t>(count));
  for (int n = 0; n < count; ++n) {
    a.StoreUByte(1);
    a.StoreString(L"P");
    a.StoreUByte(9);
  }
  return a.Bytes();
}

}  // namespace

TEST(CheckupItem, SettersSetPathKindAndValueAndOtherGettersAnswerDefaults) {
  // One item is reused for text, double, Int32 and bool, so each setter has to replace the path,
  // the kind and the value left by the one before.
  V_CheckupItem item;
  EXPECT_EQ(item.GetType(), V_CheckupItem::AT_CheckupUnset);
  // The nested calls join from the left: first GLAS_SED\GLAS_DAF, then the last part is appended
  // with another backslash.
  item.SetStringValue(V_CheckupItem::BuildKeyPath(V_CheckupItem::BuildKeyPath(L"GLAS_SED", L"GLAS_DAF"), L"GLAS_KBZ"),
                      L"Thiokol");
  EXPECT_EQ(item.GetPath(), L"GLAS_SED\\GLAS_DAF\\GLAS_KBZ");
  EXPECT_EQ(item.GetType(), V_CheckupItem::AT_CheckupString);
  EXPECT_EQ(item.GetStringValue(), L"Thiokol");
  // Asking for another kind yields the default of that kind and does not try to convert "Thiokol".
  EXPECT_EQ(item.GetInt32Value(), 0);
  item.SetDoubleValue(L"GLAS_SZ1\\GLAS_SZD", 16.0);
  EXPECT_EQ(item.GetType(), V_CheckupItem::AT_CheckupDouble);
  EXPECT_EQ(item.GetDoubleValue(), 16.0);
  EXPECT_TRUE(item.GetStringValue().IsEmpty());  // the text went with the kind
  item.SetInt32Value(L"X", -7);
  EXPECT_EQ(item.GetInt32Value(), -7);
  EXPECT_EQ(item.GetDoubleValue(), 0.0);
  item.SetBoolValue(L"X", true);
  EXPECT_TRUE(item.GetBoolValue());
  EXPECT_EQ(item.GetInt32Value(), 0);

  V_GlasStufenFormDef helper;  // stateless; only its destructor is virtual
  // Pins two enumerator numbers, so that inserting or reordering enumerators before them is
  // noticed.
  EXPECT_EQ(AT_GlasStufenForm_21_Aussen, 1);
  EXPECT_EQ(AT_GlasStufenForm_4123_Innen, 20);
}

TEST(CheckupItemListe, KeepsAppendOrderAndFindsTheFirstItemOfAPathAtAnyDepth) {
  V_CheckupItemListe list = Produkt();
  ASSERT_EQ(list.GetCount(), 10);
  EXPECT_EQ(list.GetElementByIdx(0)->GetPath(), L"GLAS_PRO\\GLAS_KBZ");
  EXPECT_EQ(list.GetElementByIdx(9)->GetPath(), L"GLAS_ABH\\GLAS_PSI");
  // One past the end and one before the start both answer null instead of reading outside the
  // list.
  EXPECT_EQ(list.GetElementByIdx(10), nullptr);
  EXPECT_EQ(list.GetElementByIdx(-1), nullptr);

  const struct {
    const wchar_t* path;
    int index;  // -1: none
  } cases[] = {
      {L"GLAS_GST\\GLAS_STF\\GLAS_SFO", 7},  // repeated: the first one appended
      {L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_SC1\\GLAS_KBZ", 6},
      {L"GLAS_CSA", 2},
      {L"GLAS_SC1", -1},                // a prefix is no item
      {L"glas_csa", -1},                // paths compare exactly
      {L"GLAS_CSA\\", -1},
      {L"", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(V_LStringW(c.path).ToUtf8());
    const V_CheckupItem* found = list.GetElementByPath(c.path);
    // Compares pointers, not contents: for the repeated path the result has to be the item at
    // position 7 itself, and an equal copy would not do.
    EXPECT_EQ(found, c.index < 0 ? nullptr : list.GetElementByIdx(c.index));
  }
}

TEST(CheckupItemListe, AnOwnedItemGivenAnotherPathIsFoundUnderItAndTheNextTakesItsOldPlace) {
  V_CheckupItemListe list = Produkt();
  // Both pointers stay in use while the paths change, because giving an item another path leaves
  // it at its position in the list.
  V_CheckupItem* first = list.GetElementByIdx(7);
  V_CheckupItem* second = list.GetElementByIdx(8);
  // The setter is called on the item, yet the look-up of the list has to follow: the old path now
  // leads to the second item and the new one to the first. An index built just once on AddTail
  // would fail here.
  first->SetStringValue(L"GLAS_GST\\GLAS_STF\\GLAS_BEZ", L"Stufe");
  EXPECT_EQ(list.GetElementByPath(L"GLAS_GST\\GLAS_STF\\GLAS_SFO"), second);
  EXPECT_EQ(list.GetElementByPath(L"GLAS_GST\\GLAS_STF\\GLAS_BEZ"), first);
  // A later item moved onto a path keeps the earlier one in front.
  second->SetStringValue(L"GLAS_CSA", L"x");
  EXPECT_EQ(list.GetElementByPath(L"GLAS_CSA"), list.GetElementByIdx(2));
  EXPECT_EQ(list.GetElementByPath(L"GLAS_GST\\GLAS_STF\\GLAS_SFO"), nullptr);
  // The same value set again under the same path changes nothing in the index.
  list.GetElementByIdx(2)->SetBoolValue(L"GLAS_CSA", false);
  EXPECT_EQ(list.GetElementByPath(L"GLAS_CSA"), list.GetElementByIdx(2));
}

TEST(CheckupItemListe, CopiesAreDeepAndIndexedAndAnItemBelongsToOneList) {
  V_CheckupItemListe list = Produkt();
  // CreateCopy returns a raw pointer that the caller has to delete, hence the unique_ptr.
  std::unique_ptr<V_CheckupItemListe> copy(list.CreateCopy());
  V_CheckupItemListe assigned;
  // Gives the target of the assignment content of its own, so the check after the loop can tell
  // whether assigning removed the old item from the look-up as well.
  Add(assigned, L"OLD", 1);
  assigned = list;
  for (V_CheckupItemListe* other : {copy.get(), &assigned}) {
    ASSERT_EQ(other->GetCount(), list.GetCount());
    V_CheckupItem* item = other->GetElementByPath(L"GLAS_PRO\\GLAS_KBZ");
    ASSERT_NE(item, nullptr);
    // The same path has to lead to a different object in the copy; a shared one would let the
    // change below reach the source.
    EXPECT_NE(item, list.GetElementByPath(L"GLAS_PRO\\GLAS_KBZ"));
    item->SetStringValue(L"GLAS_PRO\\GLAS_BEZ", L"changed");  // re-indexed in the copy only
    EXPECT_EQ(other->GetElementByPath(L"GLAS_PRO\\GLAS_BEZ"), item);
    EXPECT_EQ(list.GetElementByPath(L"GLAS_PRO\\GLAS_BEZ"), nullptr);
    EXPECT_EQ(list.GetElementByPath(L"GLAS_PRO\\GLAS_KBZ")->GetStringValue(), L"IV-4/16/4");
  }
  EXPECT_EQ(assigned.GetElementByPath(L"OLD"), nullptr);

  // The refusal protects ownership: an item held by two lists would be deleted twice. The null
  // result tells the caller that nothing was taken over.
  EXPECT_EQ(copy->AddTail(list.GetElementByIdx(0)), nullptr);  // owned by `list` already
  // The cast gives the null pointer the item type, so the overload that takes an item pointer is
  // the one tested.
  EXPECT_EQ(copy->AddTail(static_cast<V_CheckupItem*>(nullptr)), nullptr);
  EXPECT_EQ(copy->GetCount(), list.GetCount());
  copy->RemoveAll();
  EXPECT_TRUE(copy->IsEmpty());
  // RemoveAll has to clear the path look-up together with the items, otherwise this would return a
  // pointer to a deleted item.
  EXPECT_EQ(copy->GetElementByPath(L"GLAS_CSA"), nullptr);
}

TEST(CheckupObject, DoesMatchOverATableOfConditions) {
  const V_CheckupItemListe items = Produkt();
  // NaN is unequal to everything, itself included, so the table expects "=" to be false and "<>"
  // to be true for a double item.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A comparison needs an item at its path and a constant of a matching kind; if either is lacking
  // it is false, even for "<>". GLAS_PSI holds the text "0.040", so both = 0.04 and <> 0.04 are
  // false. "Not equal" is therefore no negation of "equal", and "absent or not X" takes an
  // or-group with Fehlt. Int32 and double do mix: 3 < 3.5 holds.
  const struct {
    const char* what;
    V_CheckupObject condition;
    bool holds;
  } cases[] = {
      {"no entries", {}, true},
      // bool
      {"bool =", Condition({E::Vergleich(L"GLAS_CSA", E::AT_Gleich, true)}), true},
      {"bool = other", Condition({E::Vergleich(L"GLAS_CRV", E::AT_Gleich, true)}), false},
      {"bool <>", Condition({E::Vergleich(L"GLAS_CRV", E::AT_Ungleich, true)}), true},
      // Int32 item
      {"int =", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", E::AT_Gleich, 3)}), true},
      {"int <>", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", E::AT_Ungleich, 3)}), false},
      {"int <", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", E::AT_Kleiner, 3)}), false},
      {"int >", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", E::AT_Groesser, 2)}), true},
      {"int <=", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", E::AT_KleinerGleich, 3)}), true},
      {"int >=", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", E::AT_GroesserGleich, 4)}), false},
      {"int item, double constant", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", E::AT_Kleiner, 3.5)}),
       true},
      // double item
      {"double =", Condition({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Gleich, 1.1)}), true},
      {"double = is exact", Condition({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Gleich, 1.1000000001)}), false},
      {"double <", Condition({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Kleiner, 1.2)}), true},
      {"double >", Condition({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Groesser, 1.1)}), false},
      {"double >=", Condition({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_GroesserGleich, 1.1)}), true},
      {"double item, int constant", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_GLD", E::AT_Gleich, 4)}), true},
      {"NaN constant =", Condition({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Gleich, nan)}), false},
      {"NaN constant <>", Condition({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Ungleich, nan)}), true},
      // text
      {"text =", Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_Gleich, L"IV-4/16/4")}), true},
      {"text = counts case", Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_Gleich, L"iv-4/16/4")}), false},
      {"text <>", Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_Ungleich, L"IV")}), true},
      {"text contains", Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_Enthaelt, L"/16/")}), true},
      {"text contains counts case", Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_Enthaelt, L"iv")}), false},
      {"text contains the empty text", Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_Enthaelt, L"")}), true},
      {"text begins with", Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_BeginntMit, L"IV-")}), true},
      {"text begins with, no", Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_BeginntMit, L"4/16")}), false},
      {"longer than the text", Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_BeginntMit, L"IV-4/16/4/")}),
       false},
      // the first of a repeated path, any depth
      {"first of a repeated path", Condition({E::Vergleich(L"GLAS_GST\\GLAS_STF\\GLAS_SFO", E::AT_Gleich, L"21 aussen")}),
       true},
      {"not the second", Condition({E::Vergleich(L"GLAS_GST\\GLAS_STF\\GLAS_SFO", E::AT_Gleich, L"31 innen")}), false},
      {"four levels", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_SC1\\GLAS_KBZ", E::AT_Gleich, L"Float")}),
       true},
      // a missing path
      {"missing =", Condition({E::Vergleich(L"GLAS_ABH\\GLAS_KBZ", E::AT_Gleich, L"X")}), false},
      {"missing <>", Condition({E::Vergleich(L"GLAS_ABH\\GLAS_KBZ", E::AT_Ungleich, L"X")}), false},
      {"missing <", Condition({E::Vergleich(L"GLAS_SZ2\\GLAS_SZD", E::AT_Kleiner, 100.0)}), false},
      {"missing: exists", Condition({E::Vorhanden(L"GLAS_ABH\\GLAS_KBZ")}), false},
      {"missing: missing", Condition({E::Fehlt(L"GLAS_ABH\\GLAS_KBZ")}), true},
      {"present: exists", Condition({E::Vorhanden(L"GLAS_ABH\\GLAS_PSI")}), true},
      {"present: missing", Condition({E::Fehlt(L"GLAS_ABH\\GLAS_PSI")}), false},
      // another kind than the constant's
      {"text item, double constant", Condition({E::Vergleich(L"GLAS_ABH\\GLAS_PSI", E::AT_Gleich, 0.04)}), false},
      {"text item, double <>", Condition({E::Vergleich(L"GLAS_ABH\\GLAS_PSI", E::AT_Ungleich, 0.04)}), false},
      {"bool item, int constant", Condition({E::Vergleich(L"GLAS_CSA", E::AT_Gleich, 1)}), false},
      {"number item, text constant", Condition({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Gleich, L"1.1")}), false},
      {"number item, bool constant", Condition({E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", E::AT_Gleich, true)}),
       false},
      {"either kind in an or-group",
       Condition({E::Oder({E::Vergleich(L"GLAS_ABH\\GLAS_PSI", E::AT_Kleiner, 0.05),
                           E::Vergleich(L"GLAS_ABH\\GLAS_PSI", E::AT_BeginntMit, L"0.04")})}),
       true},
      // and, or
      {"all entries hold", Condition({E::Vorhanden(L"GLAS_CSA"), E::Vergleich(L"GLAS_CRV", E::AT_Gleich, false)}), true},
      {"one entry fails", Condition({E::Vorhanden(L"GLAS_CSA"), E::Vorhanden(L"GLAS_ABH\\GLAS_KBZ")}), false},
      {"or: one holds", Condition({E::Oder({E::Vorhanden(L"GLAS_ABH\\GLAS_KBZ"), E::Vorhanden(L"GLAS_CSA")})}), true},
      {"or: none holds", Condition({E::Oder({E::Vorhanden(L"A"), E::Vorhanden(L"B")})}), false},
      {"absent or not X", Condition({E::Oder({E::Fehlt(L"GLAS_ABH\\GLAS_KBZ"),
                                              E::Vergleich(L"GLAS_ABH\\GLAS_KBZ", E::AT_Ungleich, L"X")})}),
       true},
      {"an empty and-group", Condition({E::Und({})}), true},
      {"an empty or-group", Condition({E::Oder({})}), false},
      {"and inside or", Condition({E::Oder({E::Und({E::Vorhanden(L"GLAS_CSA"), E::Vorhanden(L"A")}),
                                            E::Und({E::Vorhanden(L"GLAS_CSA"), E::Fehlt(L"A")})})}),
       true},
      {"or inside and", Condition({E::Und({E::Oder({E::Vorhanden(L"A"), E::Vorhanden(L"GLAS_CRV")}), E::Fehlt(L"B")})}),
       true},
      // the caps: the deepest and the widest condition still evaluate
      {"16 levels", Condition({Chain(V_CheckupObject::kMaxDepth)}), true},
      {"4096 entries", Condition({E::Und(std::vector<E>(V_CheckupObject::kMaxEntries - 1, E::Vorhanden(L"GLAS_CSA")))}),
       true},
      {"4096 entries, the last fails",
       [] {
         // 4094 true entries, the false one added next and the group around them make 4096. The
         // result can come out false just when evaluation gets as far as the last entry.
         std::vector<E> entries(V_CheckupObject::kMaxEntries - 2, E::Vorhanden(L"GLAS_CSA"));
         entries.push_back(E::Vorhanden(L"A"));
         return Condition({E::Und(entries)});
       }(),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh error object for each case, so a report from one condition cannot be blamed on the
    // next.
    V_Error error;
    EXPECT_EQ(c.condition.DoesMatch(items, error), c.holds);
    EXPECT_TRUE(error.IsEmpty());  // evaluation reports nothing
  }

  // Without a list no item exists.
  V_Error error;
  // A null list acts like an empty one: "absent" holds, "present" does not, and a condition
  // without entries still holds.
  EXPECT_TRUE(Condition({E::Fehlt(L"GLAS_CSA")}).DoesMatch(nullptr, error));
  EXPECT_FALSE(Condition({E::Vorhanden(L"GLAS_CSA")}).DoesMatch(nullptr, error));
  EXPECT_TRUE(V_CheckupObject().DoesMatch(nullptr, error));
}

TEST(CheckupObject, AddRefusesMalformedEntriesAndTheCapsAndLeavesTheConditionAsItWas) {
  // Changes a finished entry, because the factory functions derive the kind from the constant and
  // cannot build a mismatch themselves. The entry is a copy, so the argument stays as it was.
  auto withKind = [](E e, int typ) {
    e.typ = typ;
    return e;
  };
  // Takes an int so that 0 and 11, the numbers just outside the operators 1 to 10, can be forced
  // into the enumeration.
  auto withOp = [](E e, int op) {
    e.op = static_cast<E::AT_Operator>(op);
    return e;
  };
  // Builds a comparison that carries a child entry, a shape that belongs to groups alone.
  E withEntries = E::Vorhanden(L"A");
  withEntries.eintraege.push_back(E::Vorhanden(L"B"));
  E unknownKind = E::Vorhanden(L"A");
  unknownKind.art = static_cast<E::AT_Art>(4);
  // The sum is 4094 entries, the and-group around them and the entry already in the condition:
  // 4096, the most that is accepted. The refused neighbour in the table uses 4095 and reaches
  // 4097.
  const std::vector<E> widest(V_CheckupObject::kMaxEntries - 2, E::Vorhanden(L"A"));  // with the group and the one held
  // The reason is a fragment searched for in the message; for accepted rows it is not read.
  // Entries are counted from 1 in depth-first order with the one already held: held 1, or-group 2,
  // A 3, and-group 4, the bad comparison 5, hence "entry 5".
  const struct {
    const char* what;
    E entry;
    bool accepted;
    const wchar_t* reason;
  } cases[] = {
      {"< on a bool", E::Vergleich(L"A", E::AT_Kleiner, true), false, L"operator \"<\" does not go with a bool constant"},
      {"contains on a number", E::Vergleich(L"A", E::AT_Enthaelt, 4), false, L"does not go with an Int32 constant"},
      {">= on a text", E::Vergleich(L"A", E::AT_GroesserGleich, L"x"), false, L"does not go with a text constant"},
      {"begins with on a double", E::Vergleich(L"A", E::AT_BeginntMit, 1.5), false, L"a double constant"},
      {"= without a constant", withKind(E::Vergleich(L"A", E::AT_Gleich, 1), V_CheckupItem::AT_CheckupUnset), false,
       L"does not go with no constant"},
      {"exists with a constant", withOp(E::Vergleich(L"A", E::AT_Gleich, 1), E::AT_Vorhanden), false,
       L"operator \"vorhanden\" does not go with an Int32 constant"},
      {"operator 0", withOp(E::Vorhanden(L"A"), 0), false, L"operator 0 is none of 1 to 10"},
      {"operator 11", withOp(E::Vorhanden(L"A"), 11), false, L"operator 11 is none of 1 to 10"},
      {"constant kind 5", withKind(E::Vergleich(L"A", E::AT_Gleich, 1), 5), false, L"does not go with no constant"},
      {"an empty path", E::Vorhanden(L""), false, L"its path has 0 characters, not 1 to 256"},
      {"256 characters", E::Vorhanden(V_LStringW(std::wstring(256, L'P'))), true, L""},
      {"257 characters", E::Vorhanden(V_LStringW(std::wstring(257, L'P'))), false, L"257 characters, not 1 to 256"},
      {"a text of 1024", E::Vergleich(L"A", E::AT_Gleich, V_LStringW(std::wstring(1024, L't'))), true, L""},
      {"a text of 1025", E::Vergleich(L"A", E::AT_Gleich, V_LStringW(std::wstring(1025, L't'))), false,
       L"its text has 1025 characters, more than 1024"},
      {"a comparison with entries", withEntries, false, L"a comparison holds entries"},
      {"kind 4", unknownKind, false, L"kind 4 is none of 1 to 3"},
      {"a malformed entry deep inside", E::Oder({E::Vorhanden(L"A"), E::Und({E::Vergleich(L"A", E::AT_Kleiner, L"x")})}),
       false, L"entry 5: operator \"<\""},  // counted after the one entry the condition holds
      {"16 levels", Chain(16), true, L""},
      {"17 levels", Chain(17), false, L"entries nested deeper than 16 levels"},
      {"4096 entries", E::Und(widest), true, L""},
      {"4097 entries", E::Und(std::vector<E>(V_CheckupObject::kMaxEntries - 1, E::Vorhanden(L"A"))), false,
       L"more than 4096 entries"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from a condition with one entry, so that a refusal can be seen to leave existing
    // content alone and the caps to count what is already there.
    V_CheckupObject condition = Condition({E::Vorhanden(L"GLAS_CSA")});
    const V_CheckupObject before = condition;
    V_LStringW reason;
    const bool accepted = condition.Add(c.entry, &reason);
    EXPECT_EQ(accepted, c.accepted);
    if (accepted) continue;
    // Checks that nothing of a refused entry remains, not even the well-formed parts that came
    // before the malformed one.
    EXPECT_EQ(condition, before);
    EXPECT_EQ(condition.GetEntryCount(), 1);
    EXPECT_NE(reason.Find(c.reason), -1) << reason.ToUtf8();
  }

  // The entry count covers every level, and the cap holds across several Add calls.
  V_CheckupObject condition;
  // Groups count as entries too: the or-group, A, the and-group and B make 4.
  ASSERT_TRUE(condition.Add(E::Oder({E::Vorhanden(L"A"), E::Und({E::Vorhanden(L"B")})})));
  EXPECT_EQ(condition.GetEntryCount(), 4);
  // 4091 entries and their group are 4092; with the 4 already held the condition is exactly at the
  // cap of 4096, and the next single entry is refused.
  ASSERT_TRUE(condition.Add(E::Und(std::vector<E>(V_CheckupObject::kMaxEntries - 5, E::Vorhanden(L"A")))));
  EXPECT_EQ(condition.GetEntryCount(), V_CheckupObject::kMaxEntries);
  EXPECT_FALSE(condition.Add(E::Vorhanden(L"A")));
  condition.RemoveAll();
  EXPECT_EQ(condition.GetEntryCount(), 0);
  EXPECT_TRUE(condition.IsEmpty());
}

TEST(ConditionBlock, TheReadmeLayoutsRoundTrip) {
  V_CheckupObject read;
  V_LStringW reason;
  // Reading and writing are checked separately against the hand-written bytes, so a mistake made
  // the same way in both directions cannot cancel itself out.
  ASSERT_TRUE(read.FromBytes(kReadmeBlock, reason)) << reason.ToUtf8();
  EXPECT_EQ(read, ReadmeCondition());
  EXPECT_EQ(read.GetEntryCount(), 4);
  EXPECT_EQ(ReadmeCondition().ToBytes(), kReadmeBlock);
  // The sum is 9 bytes for header and count, 16 for the first comparison, 5 for the start of the
  // or-group, 32 for the double comparison and 28 for the Int32 one.
  ASSERT_EQ(kReadmeBlock.size(), 90u);  // as the README counts

  V_GlasProduktRegel regel;
  ErrorCapture errors;
  ASSERT_TRUE(regel.SetDataFromArchive(ArchiveOf(kReadmeRegel)));
  EXPECT_EQ(errors.Count(), 0u);
  ASSERT_EQ(regel.GetValidatorListe().GetCount(), 1);
  EXPECT_TRUE(regel.GetValidatorListeExtern().IsEmpty());
  const V_GlasProduktValidator* v = regel.GetValidatorListe().GetElementByIdx(0);
  EXPECT_EQ(v->GetArt(), 3);
  EXPECT_EQ(v->GetBedingung(), Condition({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_BeginntMit, L"IV"),
                                          E::Fehlt(L"GLAS_ABH\\GLAS_KBZ")}));
  V_LStringW text;
  EXPECT_TRUE(v->GetMeldungen().Lookup(L"de", text));
  EXPECT_EQ(text, L"Kein Abstandhalter");
  // Storing the rule again has to give the same bytes, including the length before the block and
  // the count of the empty second list.
  EXPECT_EQ(StoredBytes(regel), kReadmeRegel);

  // The README's rule holds for a product of "IV" without a spacer, and not with one.
  V_CheckupItemListe items = Produkt();
  V_Error error;
  // The product starts with "IV" and has GLAS_ABH\GLAS_PSI but no GLAS_ABH\GLAS_KBZ; a sibling
  // under the same prefix does not make the path present.
  EXPECT_TRUE(v->GetBedingung().DoesMatch(items, error));
  Add(items, L"GLAS_ABH\\GLAS_KBZ", L"Alu");
  EXPECT_FALSE(v->GetBedingung().DoesMatch(items, error));
}

TEST(ConditionBlock, OlderAndEmptyFormsRead) {
  struct Case {
    const char* what;
    Bytes block;
  };
  // A block of length zero and a block of 9 bytes with entry count 0 both mean "no condition".
  const Case cases[] = {
      {"a rule of version 1 with an empty block", {}},
      {"a header without entries", {0x47, 0x43, 0x4E, 0x44, 0x01, 0x00, 0x00, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasProduktRegel regel;
    ErrorCapture errors;
    ASSERT_TRUE(regel.SetDataFromArchive(ArchiveOf(RegelWith(c.block))));
    EXPECT_EQ(errors.Count(), 0u);
    ASSERT_EQ(regel.GetValidatorListe().GetCount(), 1);
    EXPECT_EQ(regel.GetValidatorListe().GetElementByIdx(0)->GetBedingung().GetEntryCount(), 0);
    // Both forms are written as the zero-length block, so the 9-byte form does not come back out
    // byte for byte.
    EXPECT_EQ(StoredBytes(regel), RegelWith({}));  // stored back as no condition
  }
}

TEST(ConditionBlock, HostileBlocksRefuseTheRuleAndTheLayoutWithOneReport) {
  // The changed copies below rely on fixed offsets in kReadmeBlock: 0 to 3 tag, 4 version, 5 to 8
  // entry count, 9 kind of the first entry, 10 to 13 length of its path, 14 to 21 the path, 22
  // operator, 23 constant kind, 24 the bool value. Changing the first entry of that block moves
  // them.
  Bytes trailing = kReadmeBlock;
  trailing.push_back(0);
  Bytes otherTag = kReadmeBlock;
  otherTag[1] = 'X';
  Bytes newer = kReadmeBlock;
  newer[4] = 2;
  Bytes version0 = kReadmeBlock;
  version0[4] = 0;
  Bytes badBool = kReadmeBlock;
  badBool[24] = 2;  // GLAS_CSA's constant
  Bytes kind9 = kReadmeBlock;
  kind9[9] = 9;  // the first entry's kind
  Bytes constantKind7 = kReadmeBlock;
  constantKind7[23] = 7;
  Bytes ltOnBool = kReadmeBlock;
  // Operator 3 is "<", which is valid as a number but does not go with the bool constant that
  // follows.
  ltOnBool[22] = 3;
  Bytes hugeCount = kReadmeBlock;
  // Claims 4,294,967,295 entries in a block of 90 bytes; the reader has to run into the end of the
  // data and report it as truncated.
  hugeCount[5] = 0xFF, hugeCount[6] = 0xFF, hugeCount[7] = 0xFF, hugeCount[8] = 0xFF;
  Bytes oversize(V_CheckupObject::kMaxBytes + 1, 0);
  // Puts a valid block at the start of the oversized buffer, so the rule reaches the reader with a
  // correct tag, version and count.
  std::copy(kReadmeBlock.begin(), kReadmeBlock.end(), oversize.begin());
  const struct {
    const char* what;
    Bytes block;
    const wchar_t* reason;
  } cases[] = {
      {"another tag", otherTag, L"its tag is not \"GCND\""},
      {"a newer version", newer, L"its version 2 is not 1"},
      {"version 0", version0, L"its version 0 is not 1"},
      {"a byte after the last entry", trailing, L"1 bytes follow its last entry"},
      {"a bool byte 2", badBool, L"entry 1: a bool byte 2"},
      {"entry kind 9", kind9, L"entry 1: kind 9 is none of 1 to 3"},
      {"constant kind 7", constantKind7, L"entry 1: constant kind 7 is none of 1 to 4"},
      {"an operator that does not go with its constant", ltOnBool, L"entry 1: operator \"<\" does not go with"},
      {"a count past the end", hugeCount, L"truncated"},
      {"header only", Bytes(kReadmeBlock.begin(), kReadmeBlock.begin() + 5), L"truncated"},
      {"inside the header", Bytes(kReadmeBlock.begin(), kReadmeBlock.begin() + 3), L"it ends inside its header"},
      {"17 levels", NestedBlock(17), L"nested deeper than 16 levels"},
      {"4097 entries", WideBlock(V_CheckupObject::kMaxEntries + 1), L"more than 4096 entries"},
      {"larger than 1 MiB", oversize, L"truncated or holds a value out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasProduktRegel regel;
    // The second list of the rule and a list of the layout get an element first, so the checks
    // below can show that a refused archive empties the object. The readable form differs: there a
    // refusal keeps the old content.
    regel.GetValidatorListeExtern().AddTail(new V_GlasProduktValidator());
    V_GlasDruckTextaufbau layout;
    layout.GetEingabeTexte().AddTail(new V_GlasTextAbschnitt());
    ErrorCapture errors;
    EXPECT_FALSE(regel.SetDataFromArchive(ArchiveOf(RegelWith(c.block))));
    EXPECT_FALSE(layout.SetDataFromArchive(ArchiveOf(LayoutWith(c.block))));
    // Refusing a nested condition has to produce one entry per object, not one for the condition
    // and another for the rule around it. The order of the calls also fixes which text belongs to
    // entry 0 and which to entry 1.
    ASSERT_EQ(errors.Count(), 2u);  // one each
    EXPECT_TRUE(regel.GetValidatorListe().IsEmpty());
    EXPECT_TRUE(regel.GetValidatorListeExtern().IsEmpty());
    for (int art = 1; art <= 3; ++art) EXPECT_TRUE(layout.GetTextAbschnittListe(art)->IsEmpty());
    const V_LStringW regelText = errors.Error().GetEntry(0).text;
    const V_LStringW layoutText = errors.Error().GetEntry(1).text;
    EXPECT_NE(regelText.Find(L"V_GlasProduktRegel: archive refused"), -1) << regelText.ToUtf8();
    EXPECT_NE(regelText.Find(c.reason), -1) << regelText.ToUtf8();
    EXPECT_NE(layoutText.Find(c.reason), -1) << layoutText.ToUtf8();
    // The texts that name list and position are required just where the block could be read far
    // enough to be judged; rows whose fragment contains "truncated" are left out, and so is the
    // oversized one.
    if (c.block.size() <= V_CheckupObject::kMaxBytes && V_LStringW(c.reason).Find(L"truncated") < 0) {
      EXPECT_NE(regelText.Find(L"the first list, validator 1: its condition: "), -1) << regelText.ToUtf8();
      EXPECT_NE(layoutText.Find(L"the order texts, section 1: its condition: "), -1) << layoutText.ToUtf8();
    }
    // The block alone: refused with the same reason and the condition emptied.
    V_CheckupObject condition = ReadmeCondition();
    V_LStringW reason;
    if (c.block.size() <= V_CheckupObject::kMaxBytes) {
      EXPECT_FALSE(condition.FromBytes(c.block, reason));
      EXPECT_TRUE(condition.IsEmpty());
    }
  }
  // The caps themselves are accepted.
  V_CheckupObject condition;
  V_LStringW reason;
  EXPECT_TRUE(condition.FromBytes(NestedBlock(16), reason)) << reason.ToUtf8();
  // Reads into the condition filled by the call before. The count afterwards is exactly 4096,
  // which shows that the 16 earlier entries were replaced and not added to.
  EXPECT_TRUE(condition.FromBytes(WideBlock(V_CheckupObject::kMaxEntries), reason)) << reason.ToUtf8();
  EXPECT_EQ(condition.GetEntryCount(), V_CheckupObject::kMaxEntries);
}

TEST(ConditionBlock, EveryTruncationAndRandomBlocksAreRefusedWithoutCrash) {
  // Starts at 1, because a rule accepts a block of length zero as "no condition". The last cut has
  // 89 of the 90 bytes.
  for (std::size_t n = 1; n < kReadmeBlock.size(); ++n) {
    SCOPED_TRACE(n);
    // A buffer of exactly n bytes, so that a read past its end is an address-sanitizer error.
    const Bytes cut(kReadmeBlock.begin(), kReadmeBlock.begin() + static_cast<long>(n));
    V_CheckupObject condition;
    V_LStringW reason;
    EXPECT_FALSE(condition.FromBytes(cut, reason));
    EXPECT_FALSE(reason.IsEmpty());
    V_GlasProduktRegel regel;
    ErrorCapture errors;
    EXPECT_FALSE(regel.SetDataFromArchive(ArchiveOf(RegelWith(cut))));
    EXPECT_EQ(errors.Count(), 1u);
  }
  // A fixed seed: this generator yields the same numbers on each platform, so a failing round can
  // be repeated.
  std::mt19937 random(20261230u);
  int accepted = 0;
  for (int round = 0; round < 2000; ++round) {
    Bytes block = kReadmeBlock;
    if (round % 2 == 0) {
      // Even rounds give 5 to 44 bytes, the first five of them the valid tag and version, so the
      // noise gets past the header check and reaches the entry reader.
      block.resize(5 + random() % 40);  // a valid header, then noise
      for (std::size_t i = 5; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(random());
    } else {
      // Odd rounds overwrite one to three bytes at random places. A place may be hit twice or get
      // the value it already had, so a round can leave the block valid.
      for (int flips = 1 + static_cast<int>(random() % 3); flips > 0; --flips) {
        block[random() % block.size()] = static_cast<std::uint8_t>(random());
      }
    }
    V_GlasProduktRegel regel;
    ErrorCapture errors;
    if (regel.SetDataFromArchive(ArchiveOf(RegelWith(block)))) {
      ++accepted;  // a change the form allows (another path character, another number)
      EXPECT_EQ(errors.Count(), 0u);
      V_GlasProduktRegel again;
      ASSERT_TRUE(again.SetDataFromArchive(ArchiveOf(StoredBytes(regel))));
      // The check uses stored bytes because a random constant may be NaN, which is not equal to
      // itself as a double. It compares two stored forms and not the input, since an empty
      // condition is written back in a shorter form than it may have been read from.
      EXPECT_EQ(StoredBytes(again), StoredBytes(regel));
    } else {
      EXPECT_EQ(errors.Count(), 1u);
      EXPECT_TRUE(regel.GetValidatorListe().IsEmpty());
    }
  }
  // At least one round has to be refused, so a reader that accepts everything would fail here.
  EXPECT_LT(accepted, 2000);
}

// ---- The readable form

namespace {

// Takes over the raw pointer from the parser. ASSERT macros need a function returning void, so a
// parse failure is recorded here and null is returned; callers assert on it before they use the
// item.
std::unique_ptr<V_ExchangeItemClass> Parse(const std::string& json) {
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> item(V_ExchangeText::ParseItemClass(json, error));
  EXPECT_NE(item, nullptr) << error.ToText().ToUtf8();
  return item;
}

// A rule with every operator and constant kind, nested groups, an empty condition and several texts.
V_GlasProduktRegel FullRule() {
  // The ten operators are spread over the two lists, six in the first validator and four in the
  // external one. Dropping an entry therefore takes an operator out of the round-trip test.
  V_GlasProduktRegel regel;
  auto* a = regel.GetValidatorListe().AddTail(new V_GlasProduktValidator());
  a->SetArt(1);
  // The values are picked for what a text form can lose: a negative Int32, a text with a quote, a
  // backslash and characters outside ASCII, groups without entries, and 8.0, which has to come
  // back as a double and not as the Int32 8.
  a->SetBedingung(Condition({E::Vergleich(L"GLAS_CSA", E::AT_Ungleich, false),
                             E::Vergleich(L"GLAS_SC1\\GLAS_VBA\\GLAS_VBA_ANZ", E::AT_GroesserGleich, -2),
                             E::Oder({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Kleiner, 0.7),
                                      E::Und({E::Vergleich(L"GLAS_PRO\\GLAS_KBZ", E::AT_Enthaelt, L"«Ä»\\\""),
                                              E::Vorhanden(L"GLAS_GAF\\GLAS_KBZ"), E::Und({}), E::Oder({})})}),
                             E::Vergleich(L"GLAS_SC1\\GLAS_GLD", E::AT_KleinerGleich, 8.0)}));
  a->GetMeldungen().SetAt(L"de", L"Hinweis «GLAS_PRO\\GLAS_KBZ»");
  // An empty text is still an entry, so "en" has to survive the round trip rather than be dropped
  // as missing.
  a->GetMeldungen().SetAt(L"en", L"");
  auto* b = regel.GetValidatorListe().AddTail(new V_GlasProduktValidator());
  // A negative kind is kept as it is; the tests treat this number as free and just its type as
  // fixed.
  b->SetArt(-5);  // no condition, no messages
  auto* c = regel.GetValidatorListeExtern().AddTail(new V_GlasProduktValidator());
  c->SetArt(2);
  c->SetBedingung(Condition({E::Vergleich(L"GLAS_ABH\\GLAS_KBZ", E::AT_Gleich, L"Alu"),
                             E::Vergleich(L"GLAS_SED\\GLAS_DAF\\GLAS_RAD", E::AT_Groesser, 4),
                             E::Vergleich(L"GLAS_SC2\\GLAS_GLA", E::AT_BeginntMit, L"Ver"),
                             E::Vergleich(L"GLAS_CRV", E::AT_Gleich, true), E::Fehlt(L"GLAS_KON\\GLAS_BRT")}));
  c->GetMeldungen().SetAt(L"fr", L"Note");
  return regel;
}

V_GlasDruckTextaufbau FullLayout() {
  // Covers a section without a condition, one with condition and two languages, and one with a
  // condition but no texts. The third list stays empty, so an empty list next to filled ones is
  // tested as well.
  V_GlasDruckTextaufbau layout;
  auto* a = layout.GetEingabeTexte().AddTail(new V_GlasTextAbschnitt());
  // The trailing space belongs to the text and would be lost by a writer or reader that trims.
  a->GetTexte().SetAt(L"de", L"«GLAS_PRO\\GLAS_BEZ» ");
  auto* b = layout.GetEingabeTexte().AddTail(new V_GlasTextAbschnitt());
  b->SetBedingung(Condition({E::Vorhanden(L"GLAS_GST\\GLAS_KBZ")}));
  b->GetTexte().SetAt(L"de", L"Stufenglas «GLAS_GST\\GLAS_STF\\GLAS_SFO»");
  b->GetTexte().SetAt(L"en", L"Stepped «GLAS_GST\\GLAS_STF\\GLAS_SFO»");
  auto* c = layout.GetBestellTexte().AddTail(new V_GlasTextAbschnitt());
  c->SetBedingung(Condition({E::Vergleich(L"GLAS_TEW\\GLAS_TUG", E::AT_Kleiner, 1)}));
  return layout;
}

// Overloaded for rule and layout, so that RoundTrip and ExpectRefused can call one name for both.
// ElementsEqual is applied to each pair of lists, and moving a validator from one list to the
// other counts as a difference.
bool SameLists(const V_GlasProduktRegel& a, const V_GlasProduktRegel& b) {
  return a.GetValidatorListe().ElementsEqual(b.GetValidatorListe()) &&
         a.GetValidatorListeExtern().ElementsEqual(b.GetValidatorListeExtern());
}

bool SameLists(const V_GlasDruckTextaufbau& a, const V_GlasDruckTextaufbau& b) {
  // Goes through the three lists by their numbers 1 to 3; the first unequal pair ends the
  // comparison.
  for (int art = 1; art <= 3; ++art) {
    if (!a.GetTextAbschnittListe(art)->ElementsEqual(*b.GetTextAbschnittListe(art))) return false;
  }
  return true;
}

// Through the readable form and its JSON text and back.
template <class T>
void RoundTrip(const T& source) {
  // The name of the outer item is free: "inhalt" is accepted here and "regel" in the test of the
  // written-out rule.
  V_ExchangeItemClass item(L"inhalt");
  ASSERT_TRUE(source.InhaltToExchangeItem(&item));
  const std::string json = V_ExchangeText::Write(item, true);
  auto parsed = Parse(json);
  ASSERT_NE(parsed, nullptr);
  // Checks the JSON step on its own, so a loss in the text is told apart from a loss in the reader
  // that follows.
  EXPECT_TRUE(parsed->Equals(item)) << json;
  T back;
  ErrorCapture errors;
  ASSERT_TRUE(back.InhaltFromExchangeItem(parsed.get())) << errors.LastText().ToUtf8();
  EXPECT_EQ(errors.Count(), 0u);
  EXPECT_TRUE(SameLists(back, source)) << json;
  // A second check that does not depend on ElementsEqual: two objects that compare equal but would
  // be stored differently still fail here.
  EXPECT_EQ(StoredBytes(back), StoredBytes(source));
}

// An object that make() fills refuses the readable form in json with one report naming `where`, and
// keeps what it held.
template <class Make>
void ExpectRefused(const std::string& json, Make make, const wchar_t* where) {
  const auto item = Parse(json);
  ASSERT_NE(item, nullptr);
  // make is called twice, for the object that is to refuse the item and for the reference at the
  // end, so it has to give equal objects on each call.
  auto object = make();
  ErrorCapture errors;
  EXPECT_FALSE(object.InhaltFromExchangeItem(item.get()));
  EXPECT_EQ(errors.Count(), 1u);
  EXPECT_NE(errors.LastText().Find(object.ClassName() + L": readable content refused, "), -1)
      << errors.LastText().ToUtf8();
  // where is a fragment, usually the path to the bad element, so it is searched for and not
  // compared whole.
  EXPECT_NE(errors.LastText().Find(where), -1) << errors.LastText().ToUtf8();
  EXPECT_TRUE(SameLists(object, make()));
}

}  // namespace

TEST(ReadableForm, TheReadmeRuleGivesTheReadmeArchive) {
  // In a raw string the double backslash stays two characters, which JSON reads as one, giving the
  // path GLAS_PRO\GLAS_KBZ. The empty external list is spelled out because the writer emits it
  // too, and the comparison at the end needs both forms to agree.
  const auto item = Parse(R"({"regel": {"$version": 1,
  "validatoren": [
    {"validator": {"art": 3,
      "bedingung": {"$version": 1, "und": [
        {"vergleich": {"pfad": "GLAS_PRO\\GLAS_KBZ", "operator": "beginnt_mit", "wert": "IV"}},
        {"vergleich": {"pfad": "GLAS_ABH\\GLAS_KBZ", "operator": "fehlt"}}]},
      "meldungen": {"de": "Kein Abstandhalter"}}}],
  "validatoren_extern": []}})");
  ASSERT_NE(item, nullptr);
  V_GlasProduktRegel regel;
  ASSERT_TRUE(regel.InhaltFromExchangeItem(item.get()));
  // Ties the two forms together: the JSON above has to give the very bytes that the archive tests
  // read.
  EXPECT_EQ(StoredBytes(regel), kReadmeRegel);

  V_GlasProduktRegel fromArchive;
  ASSERT_TRUE(fromArchive.SetDataFromArchive(ArchiveOf(kReadmeRegel)));
  V_ExchangeItemClass written(L"regel");
  ASSERT_TRUE(fromArchive.InhaltToExchangeItem(&written));
  EXPECT_TRUE(written.Equals(*item)) << V_ExchangeText::Write(written);
}

TEST(ReadableForm, RulesLayoutsAndConditionsRoundTrip) {
  RoundTrip(FullRule());
  RoundTrip(FullLayout());
  // Default objects take the same way, so empty lists have to be written and read without a
  // report.
  RoundTrip(V_GlasProduktRegel());
  RoundTrip(V_GlasDruckTextaufbau());

  // A condition alone; the writer leaves out an empty one and the reader takes none as empty.
  V_ExchangeItemClass item(L"bedingung");
  ASSERT_TRUE(ReadmeCondition().ToExchangeItem(&item));
  V_CheckupObject back;
  V_LStringW reason;
  ASSERT_TRUE(back.FromExchangeItem(item, reason)) << reason.ToUtf8();
  EXPECT_EQ(back, ReadmeCondition());
  V_ExchangeItemClass leer(L"bedingung");
  ASSERT_TRUE(V_CheckupObject().ToExchangeItem(&leer));
  // An empty condition is written as its version alone, without an "und" sequence.
  EXPECT_EQ(leer.GetCount(), 0);
  EXPECT_EQ(leer.GetVersion(), 1);
  // back still holds the four entries read before, so being empty afterwards shows that the reader
  // replaces the old content.
  EXPECT_TRUE(back.FromExchangeItem(leer, reason));
  EXPECT_TRUE(back.IsEmpty());
  // A null target gives false instead of a crash, for the condition and for the rule around it.
  EXPECT_FALSE(ReadmeCondition().ToExchangeItem(nullptr));
  EXPECT_FALSE(FullRule().InhaltToExchangeItem(nullptr));
}

TEST(ReadableForm, MalformedItemsAreRefusedWithOneReportAndNothingChanged) {
  // Wraps one validator in an otherwise valid rule, so the part under test is the one thing that
  // can be refused. Its path then starts with validatoren[0]/validator, counted from 0, while the
  // archive messages count from 1.
  auto rule = [](const std::string& validator) {
    return R"({"r": {"$version": 1, "validatoren": [{"validator": )" + validator + "}]}}";
  };
  // Builds on rule and puts the given entries into the "und" sequence of a valid validator; a bad
  // entry is then reported below und[0].
  auto condition = [&](const std::string& entries) {
    return rule(R"({"art": 1, "bedingung": {"$version": 1, "und": [)" + entries + "]}}");
  };
  std::string deep = R"({"vergleich": {"pfad": "A", "operator": "vorhanden"}})";
  // Sixteen groups around the comparison make 17 levels. The outer "und" that the condition helper
  // adds is the top sequence and does not count as a level.
  for (int level = 1; level < 17; ++level) deep = R"({"und": [)" + deep + "]}";
  std::string many = R"({"r": {"$version": 1, "validatoren": [)";
  // The loop includes the limit itself, so it writes 4097 validators, one more than is accepted; a
  // comma goes before each but the first.
  for (std::uint32_t n = 0; n <= V_GlasProduktValidatorListe::kMaxValidatoren; ++n) {
    many += std::string(n == 0 ? "" : ",") + R"({"validator": {"art": 1}})";
  }
  many += "]}}";
  // The rows pin down strictness as well as errors: 1.0 is refused where an Int32 is needed
  // although its value is whole, null does not count as absent, and a repeated key is refused
  // rather than the last one winning.
  const struct {
    const char* what;
    std::string json;
    const wchar_t* where;
  } cases[] = {
      {"version 2", R"({"r": {"$version": 2}})", L"its version 2 is not 1"},
      {"an unknown list", R"({"r": {"$version": 1, "validatoren_intern": []}})", L"validatoren_intern: not one of"},
      {"a list twice", R"({"r": {"$version": 1, "validatoren": [], "validatoren": []}})", L"validatoren: not one of"},
      {"a list as an item class", R"({"r": {"$version": 1, "validatoren": {}}})", L"validatoren: a sequence"},
      {"another element", R"({"r": {"$version": 1, "validatoren": [{"regel": {}}]}})",
       L"validatoren[0]/regel: an item class \"validator\""},
      {"more than 4096 validators", many, L"validatoren: a sequence of at most 4096"},
      {"no kind", rule(R"({})"), L"validatoren[0]/validator/art: an Int32 is needed"},
      {"a Double kind", rule(R"({"art": 1.0})"), L"validator/art: an Int32"},
      {"a null kind", rule(R"({"art": null})"), L"validator/art: an Int32"},
      {"an unknown key", rule(R"({"art": 1, "text": "x"})"), L"validator/text: not one of \"art\", \"bedingung\""},
      {"a message not a String", rule(R"({"art": 1, "meldungen": {"de": 5}})"), L"meldungen/de: a text is a String"},
      {"a language twice", rule(R"({"art": 1, "meldungen": {"de": "a", "de": "b"}})"), L"meldungen/de:"},
      {"messages as a sequence", rule(R"({"art": 1, "meldungen": []})"), L"validator/meldungen: an item class"},
      {"a condition of version 2", rule(R"({"art": 1, "bedingung": {"$version": 2}})"),
       L"validator/bedingung: its version 2 is not 1"},
      {"a condition as a sequence", rule(R"({"art": 1, "bedingung": []})"), L"bedingung: a condition is an item class"},
      {"\"und\" as an item class", rule(R"({"art": 1, "bedingung": {"$version": 1, "und": {}}})"),
       L"\"und\" is not the one sequence"},
      {"an unknown entry", condition(R"({"nicht": []})"), L"bedingung: und[0]/nicht: an entry is"},
      {"no operator", condition(R"({"vergleich": {"pfad": "A"}})"), L"und[0]/vergleich: \"pfad\" and \"operator\""},
      {"an unknown operator", condition(R"({"vergleich": {"pfad": "A", "operator": "~", "wert": 1}})"),
       L"operator \"~\" is unknown"},
      {"< on a text", condition(R"({"oder": [{"vergleich": {"pfad": "A", "operator": "<", "wert": "x"}}]})"),
       L"bedingung: und[0]/oder[0]/vergleich: operator \"<\" does not go with a text constant"},
      {"exists with a constant", condition(R"({"vergleich": {"pfad": "A", "operator": "vorhanden", "wert": true}})"),
       L"operator \"vorhanden\" does not go with a bool constant"},
      {"= without a constant", condition(R"({"vergleich": {"pfad": "A", "operator": "="}})"),
       L"operator \"=\" does not go with no constant"},
      {"an Int16 constant", condition(R"({"vergleich": {"pfad": "A", "operator": "=", "wert": {"$int16": 1}}})"),
       L"\"wert\" is of type Int16"},
      {"a null path", condition(R"({"vergleich": {"pfad": null, "operator": "vorhanden"}})"), L"\"pfad\" is not one"},
      {"a Kid path", condition(R"({"vergleich": {"pfad": {"$kid": 1}, "operator": "vorhanden"}})"),
       L"both String"},
      {"an empty path", condition(R"({"vergleich": {"pfad": "", "operator": "vorhanden"}})"),
       L"its path has 0 characters"},
      {"an unknown key in a comparison", condition(R"({"vergleich": {"pfad": "A", "operator": "fehlt", "x": 1}})"),
       L"\"x\" is not one of the values"},
      {"17 levels", condition(deep), L"nested deeper than 16 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from the filled rule, so that a reader which clears or partly replaces its lists
    // before it finds the error is caught.
    ExpectRefused(c.json, FullRule, c.where);
  }

  // The layout's reader is as strict, and a null item is refused too.
  const struct {
    std::string json;
    const wchar_t* where;
  } layouts[] = {
      {R"({"l": {"$version": 1, "eingabetexte": [{"abschnitt": {"titel": ""}}]}})",
       L"eingabetexte[0]/abschnitt/titel: not one of \"bedingung\", \"texte\""},
      {R"({"l": {"$version": 1, "bestelltexte": [{"abschnitt": {"texte": {"de": null}}}]}})",
       L"bestelltexte[0]/abschnitt/texte/de: a text is a String"},
      {R"({"l": {"$version": 1, "produktionstexte": [{"abschnitt": {"bedingung": {"$version": 1, "und": [{"und": 1}]}}}]}})",
       L"produktionstexte[0]/abschnitt/bedingung: und[0]/und: an entry is"},
      {R"({"l": {"$version": 1, "validatoren": []}})", L"validatoren: not one of \"eingabetexte\""},
  };
  for (const auto& c : layouts) {
    SCOPED_TRACE(c.json);
    ExpectRefused(c.json, FullLayout, c.where);
  }
  // A null item has no place to name, but it is still reported once and leaves the filled layout
  // unchanged.
  V_GlasDruckTextaufbau layout = FullLayout();
  ErrorCapture errors;
  EXPECT_FALSE(layout.InhaltFromExchangeItem(nullptr));
  EXPECT_EQ(errors.Count(), 1u);
  EXPECT_TRUE(SameLists(layout, FullLayout()));
}
