// Services 34 and 43 through the provider on a real database (both backends): the product-group tree
// of the user's supplier settings in each mode, with the standard products placed as the mode says;
// every form of a mode "1" path; hostile group ids and texts that never shape the statement; a tree
// at the depth cap written whole and a deeper archive refused; and service 43's four cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../service/BoPriceItems.h"
#include "ControllerTestSupport.h"
#include "fnd/VArchive.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasProduktgruppe.h"

namespace {

using namespace controller_test;

constexpr int kLieferantenEinstellungen = 12;
const std::wstring kRoot = L"Glass list";  // the English text of GLAS_EXP_TAB_GLASLISTE

// The reply's node as text: "bez|path", then "{...}" with its standard products
// ("stdpdkey/stdpdbez/likey/pdkey", joined by ","), then "(...)" with its child nodes (joined by " ").
std::wstring NodeText(const V_ExchangeItemClass* node);

std::wstring Text(const V_ExchangeItemClass* item, const wchar_t* key) {
  const V_ExchangeValue* v = item != nullptr ? item->GetItemValue(key) : nullptr;
  return v != nullptr ? std::wstring(v->GetStringValue().view()) : L"<none>";
}

std::wstring ProdukteText(const V_ExchangeItemSequence* liste) {
  std::wstring text;
  for (int i = 0; liste != nullptr && i < liste->GetCount(); ++i) {
    const V_ExchangeItemClass* p = liste->GetItemClassByIdx(i);
    if (i > 0) text += L",";
    text += Text(p, L"stdpdkey") + L"/" + Text(p, L"stdpdbez") + L"/" + Text(p, L"likey") + L"/" + Text(p, L"pdkey");
  }
  return text;
}

std::wstring ListeText(const V_ExchangeItemSequence* liste) {
  std::wstring text;
  for (int i = 0; liste != nullptr && i < liste->GetCount(); ++i) {
    if (i > 0) text += L" ";
    text += NodeText(liste->GetItemClassByIdx(i));
  }
  return text;
}

std::wstring NodeText(const V_ExchangeItemClass* node) {
  std::wstring text = Text(node, L"bez") + L"|" + Text(node, L"path");
  if (const V_ExchangeItemSequence* p = node->GetItemSequence(L"produktliste")) text += L"{" + ProdukteText(p) + L"}";
  if (const V_ExchangeItemSequence* t = node->GetItemSequence(L"treeliste")) text += L"(" + ListeText(t) + L")";
  return text;
}

class StdProduktTree : public SupplyServices {
 protected:

  // The user's own settings (the fixed kid) with that archive.
  // Inserts the row (service 23), or updates it (24).
  void StoreSettings(const V_ArchiveRef& archiv, int service = 23) {
    V_ExchangeItemClass* bo = PriceBo(kLieferantenEinstellungen, V_ID(1), L"");
    bo->AddValue(L"kid", X_Id(V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid()));
    bo->AddValue(L"archiv", X_Blob(archiv));
    Request request(kLieferantenEinstellungen);
    if (service == 24) request.Kid(V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid());
    Answer stored = Call(service, request.Item(bo));
    ASSERT_TRUE(stored.Ok()) << stored.error.ToText().ToUtf8();
  }
  void StoreTree(const V_GlasProduktgruppenTree& tree) {
    V_GlasLieferantenEinstellungen settings;
    settings.SetProduktgruppenTree(tree);
    StoreSettings(V_GlasArchive::ToArchive(settings));
  }

  V_ID StoreStandardProdukt(const wchar_t* kurzBez, const V_ID& gruppe, const V_ID& vorlage, bool aktiv = true) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"kurzbez", X_String(V_LStringW(kurzBez)));
    bo->AddValue(L"langbez", X_String(V_LStringW(L"Std ") + kurzBez));
    bo->AddValue(L"aktiv", X_Bool(aktiv));
    bo->AddValue(L"id_produktgruppe", X_Id(gruppe));
    bo->AddValue(L"id_produktvorlage", X_Id(vorlage));
    return Insert(kStandardProdukt, bo);
  }

  // Two suppliers, three products (one inactive) and standard products in four groups of the tree
  // below: the root (-2001) "Alle"; 11 (a text holding the separator) with 12 and 13; 14 with -1
  // (the reserved "all entries" kid as a group id) and the largest id.
  void StoreSample() {
    const V_ID l1 = Insert(kLieferant, SupplierBo(L"«L1» 'x'"));
    const V_ID l2 = Insert(kLieferant, SupplierBo(L"L2"));
    p1 = Insert(kGlasProdukt, ProduktBo(l1, L"P1 \"%1\"", Aufbau{}));
    p2 = Insert(kGlasProdukt, ProduktBo(l2, L"P2", Aufbau{}));
    p3 = Insert(kGlasProdukt, ProduktBo(l1, L"P3", Aufbau{}, false));
    const V_ID root = V_GlasProduktgruppe::GetRootStandardProduktKid();
    StoreStandardProdukt(L"R-b", root, p2);
    StoreStandardProdukt(L"R-a", root, p1);
    StoreStandardProdukt(L"R-off", root, p1, false);         // inactive: never listed
    StoreStandardProdukt(L"R-p3", root, p3);                 // its product is inactive: never listed
    StoreStandardProdukt(L"R-none", root, V_ID(987654321));  // no product: never listed
    StoreStandardProdukt(L"Z1", V_ID(12), p2);
    StoreStandardProdukt(L"A1' OR '1'='1", V_ID(12), p1);
    StoreStandardProdukt(L"M", V_ID(-1), p1);
    StoreStandardProdukt(L"Max", V_ID(std::numeric_limits<std::int64_t>::max()), p2);

    V_GlasProduktgruppe alle(root, L"Alle");
    V_GlasProduktgruppe& a = alle.AddChild(V_ID(11), L"Wärme\\schutz");
    a.AddChild(V_ID(12), L"Zweifach");
    a.AddChild(V_ID(13), L"x'); DROP TABLE GLAS_GLASUSERPRODUKT; --");
    V_GlasProduktgruppe& b = alle.AddChild(V_ID(14), L"Schall");
    b.AddChild(V_ID(-1), L"Alle Einträge");
    b.AddChild(V_ID(std::numeric_limits<std::int64_t>::max()), L"%1 «Max»");
    StoreTree(V_GlasProduktgruppenTree(alle));
  }

  Answer Tree(const wchar_t* mode, const wchar_t* path = nullptr) {
    Request r;
    if (mode != nullptr) r.Text(L"param1", mode);
    if (path != nullptr) r.Text(L"path", path);
    return Call(34, r);
  }
  static std::wstring TreeText(const Answer& a) {
    return a.reply ? ListeText(a.reply->GetItemSequence(L"treeliste")) : L"<no reply>";
  }
  static std::wstring ProdukteOf(const Answer& a) {
    return a.reply ? ProdukteText(a.reply->GetItemSequence(L"produktliste")) : L"<no reply>";
  }

  V_ID p1, p2, p3;
  CurrentLanguage english{L"en"};  // the message texts in English
};
BO_ON_BOTH_BACKENDS(StdProduktTree);

const std::wstring kMax = std::to_wstring(std::numeric_limits<std::int64_t>::max());
const std::wstring kRa = L"R-a/Std R-a/«L1» 'x'/P1 \"%1\"";
const std::wstring kRb = L"R-b/Std R-b/L2/P2";
const std::wstring kA1 = L"A1' OR '1'='1/Std A1' OR '1'='1/«L1» 'x'/P1 \"%1\"";
const std::wstring kZ1 = L"Z1/Std Z1/L2/P2";
const std::wstring kM = L"M/Std M/«L1» 'x'/P1 \"%1\"";
const std::wstring kMaxP = L"Max/Std Max/L2/P2";

// The tree in each mode: the product lists where the mode puts them, nothing else changed.
TEST_P(StdProduktTree, TheFourModes) {
  StoreSample();
  const std::wstring g = kRoot + L"\\";
  const auto tree = [&](const std::wstring& root, const std::wstring& z, const std::wstring& m,
                        const std::wstring& max) {
    return L"Alle|" + kRoot + root + L"(Wärme\\schutz|" + g + L"11(Zweifach|" + g + L"11\\12" + z +
           L" x'); DROP TABLE GLAS_GLASUSERPRODUKT; --|" + g + L"11\\13) Schall|" + g + L"14(Alle Einträge|" + g +
           L"14\\-1" + m + L" %1 «Max»|" + g + L"14\\" + kMax + max + L"))";
  };
  struct Case {
    const wchar_t* mode;
    std::wstring tree;
  };
  const Case cases[] = {
      {L"0", tree(L"", L"", L"", L"")},
      {L"2", tree(L"{" + kRa + L"," + kRb + L"}", L"", L"", L"")},
      {L"3", tree(L"{" + kRa + L"," + kRb + L"}", L"{" + kA1 + L"," + kZ1 + L"}", L"{" + kM + L"}",
                  L"{" + kMaxP + L"}")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.mode).ToUtf8());
    Answer a = Tree(c.mode, L"\\");
    EXPECT_EQ(a.Keys(), (std::vector<std::wstring>{L"treeliste", L"valid", L"return"}));
    EXPECT_TRUE(Flag(a, L"valid"));
    EXPECT_TRUE(Flag(a, L"return"));
    EXPECT_TRUE(a.error.IsEmpty()) << a.error.ToText().ToUtf8();
    EXPECT_EQ(TreeText(a), c.tree);
  }
  // The keys of a node and of a product, in order.
  Answer a = Tree(L"3");
  const V_ExchangeItemClass* root = a.reply->GetItemSequence(L"treeliste")->GetItemClassByIdx(0);
  std::vector<std::wstring> keys;
  for (int i = 0; i < root->GetCount(); ++i) keys.emplace_back(root->GetAt(i)->GetName().view());
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"bez", L"path", L"produktliste", L"treeliste"}));
  const V_ExchangeItemClass* produkt = root->GetItemSequence(L"produktliste")->GetItemClassByIdx(0);
  keys.clear();
  for (int i = 0; i < produkt->GetCount(); ++i) keys.emplace_back(produkt->GetAt(i)->GetName().view());
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"stdpdkey", L"stdpdbez", L"likey", L"pdkey"}));

  // Mode "1" of the root; any other mode: "valid" false, no tree.
  Answer eins = Tree(L"1", L"\\");
  EXPECT_EQ(eins.Keys(), (std::vector<std::wstring>{L"produktliste", L"valid", L"return"}));
  EXPECT_EQ(ProdukteOf(eins), kRa + L"," + kRb);
  for (const wchar_t* other : {L"4", L"x", L"", L" 0", L"00"}) {
    SCOPED_TRACE(V_LStringW(other).ToUtf8());
    Answer o = Tree(other);
    EXPECT_EQ(o.Keys(), (std::vector<std::wstring>{L"valid", L"return"}));
    EXPECT_FALSE(Flag(o, L"valid"));
    EXPECT_TRUE(Flag(o, L"return"));
  }
  // The hostile texts and ids changed nothing.
  EXPECT_EQ(CountRows(L"GLAS_GLASUSERPRODUKT"), 9);
}

// Mode "1": every form of a path.
TEST_P(StdProduktTree, EveryFormOfAPath) {
  StoreSample();
  struct Case {
    const wchar_t* path;  // null: absent
    bool found;
    std::wstring produkte;  // "<none>": no "produktliste"
  };
  const std::wstring rootList = kRa + L"," + kRb;
  const std::wstring maxPath = L"Glass list\\14\\" + kMax;
  const Case cases[] = {
      {nullptr, true, rootList},
      {L"", true, rootList},
      {L"\\", true, rootList},
      {L"Glass list", true, rootList},  // a root node's own path, without separator
      {L"anything", true, rootList},
      {L"\\\\\\", true, rootList},  // only separators: the root
      {L"Glass list\\11\\12", true, kA1 + L"," + kZ1},
      {L"whatever\\11\\12", true, kA1 + L"," + kZ1},  // the first element stands for the root
      {L"-2001\\11\\12", true, kA1 + L"," + kZ1},     // the root's id text
      {L"\\11\\12", true, kA1 + L"," + kZ1},
      {L"Glass list\\\\11\\\\12\\", true, kA1 + L"," + kZ1},  // empty elements are passed over
      {L"Glass list\\11", true, L"<none>"},                  // a group without standard products
      {L"Glass list\\11\\13", true, L"<none>"},
      {L"Glass list\\14\\-1", true, kM},
      {maxPath.c_str(), true, kMaxP},
      {L"Glass list\\12", false, L""},                 // not a child of the root
      {L"Glass list\\99", false, L""},                 // unknown
      {L"Glass list\\11\\12\\13", false, L""},         // below a group without children
      {L"Glass list\\Wärme\\schutz", false, L""},      // texts name no group
      {L"Glass list\\011\\12", false, L""},            // ids compare as their texts
      {L"Glass list\\11' OR '1'='1", false, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path != nullptr ? V_LStringW(c.path).ToUtf8() : std::string("<absent>"));
    Answer a = Tree(L"1", c.path);
    if (!c.found) {
      EXPECT_EQ(a.Keys(), std::vector<std::wstring>{L"return"});
      EXPECT_FALSE(Flag(a, L"return"));
      continue;
    }
    EXPECT_TRUE(Flag(a, L"valid"));
    EXPECT_TRUE(Flag(a, L"return"));
    if (c.produkte == L"<none>") {
      EXPECT_EQ(a.Keys(), (std::vector<std::wstring>{L"valid", L"return"}));
    } else {
      EXPECT_EQ(ProdukteOf(a), c.produkte);
    }
    // An absent path is reported and read as the separator.
    EXPECT_EQ(a.error.IsEmpty(), c.path != nullptr) << a.error.ToText().ToUtf8();
  }
  // Each node's "path" finds its group back.
  Answer all = Tree(L"3");
  const V_ExchangeItemClass* schall =
      all.reply->GetItemSequence(L"treeliste")->GetItemClassByIdx(0)->GetItemSequence(L"treeliste")->GetItemClassByIdx(1);
  const V_ExchangeItemClass* m = schall->GetItemSequence(L"treeliste")->GetItemClassByIdx(0);
  EXPECT_EQ(ProdukteOf(Tree(L"1", Text(m, L"path").c_str())), kM);
}

// Missing keys: reported, the defaults taken ("\" and "0").
TEST_P(StdProduktTree, MissingKeysAreReportedAndTheDefaultsTaken) {
  StoreSample();
  Answer a = Call(34, Request());
  EXPECT_EQ(a.Keys(), (std::vector<std::wstring>{L"treeliste", L"valid", L"return"}));
  EXPECT_TRUE(Flag(a, L"valid"));
  ASSERT_EQ(a.error.Entries().size(), 2u) << a.error.ToText().ToUtf8();
  EXPECT_EQ(a.error.Entries()[0].key, L"APF_ERR_MISSING_XVALUE");
  Answer typed = Call(34, Request().Value(L"param1", X_Int32(1)).Value(L"path", X_String()));
  EXPECT_EQ(typed.Keys(), (std::vector<std::wstring>{L"treeliste", L"valid", L"return"}));
  EXPECT_EQ(typed.error.Entries().size(), 2u);
}

// Without the user's settings, or settings without a tree: "return" false alone in every mode.
TEST_P(StdProduktTree, WithoutSettingsOrTreeOnlyReturnFalse) {
  for (int stage = 0; stage < 2; ++stage) {
    if (stage == 1) StoreSettings(V_GlasArchive::ToArchive(V_GlasLieferantenEinstellungen()));
    for (const wchar_t* mode : {L"0", L"1", L"2", L"3", L"x"}) {
      SCOPED_TRACE(stage);
      SCOPED_TRACE(V_LStringW(mode).ToUtf8());
      Answer a = Tree(mode, L"\\");
      EXPECT_EQ(a.Keys(), std::vector<std::wstring>{L"return"});
      EXPECT_FALSE(Flag(a, L"return"));
    }
  }
}

// A chain of groups at the depth cap is written whole, each level nested in the one above, the
// deepest with its products; one level more is refused when read: no tree, with a message.
TEST_P(StdProduktTree, ATreeAtTheDepthCapIsWrittenWholeAndADeeperOneRefused) {
  const V_ID l = Insert(kLieferant, SupplierBo(L"L"));
  const V_ID p = Insert(kGlasProdukt, ProduktBo(l, L"P", Aufbau{}));
  const std::size_t cap = V_GlasProduktgruppenTree::kMaxDepth;
  V_GlasProduktgruppe root(V_GlasProduktgruppe::GetRootStandardProduktKid(), L"R");
  V_GlasProduktgruppe* at = &root;
  for (std::size_t level = 2; level <= cap; ++level) at = &at->AddChild(V_ID(static_cast<std::int64_t>(level)), L"G");
  StoreStandardProdukt(L"S", V_ID(static_cast<std::int64_t>(cap)), p);
  StoreTree(V_GlasProduktgruppenTree(root));

  Answer a = Tree(L"3");
  ASSERT_TRUE(Flag(a, L"valid")) << a.error.ToText().ToUtf8();
  std::wstring path = kRoot;
  const V_ExchangeItemSequence* liste = a.reply->GetItemSequence(L"treeliste");
  for (std::size_t level = 1; level <= cap; ++level) {
    SCOPED_TRACE(level);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->GetCount(), 1);
    const V_ExchangeItemClass* node = liste->GetItemClassByIdx(0);
    if (level > 1) path += L"\\" + std::to_wstring(level);
    EXPECT_EQ(Text(node, L"path"), path);
    EXPECT_EQ(node->GetItemSequence(L"produktliste") != nullptr, level == cap);
    liste = node->GetItemSequence(L"treeliste");
  }
  EXPECT_EQ(liste, nullptr);
  EXPECT_EQ(ProdukteOf(Tree(L"1", path.c_str())), L"S/Std S/L/P");

  // The same chain one level deeper, as archive bytes: settings (version 2) with an empty block, the
  // tree flag and the groups (id, empty text, one child but the last).
  std::vector<std::uint8_t> bytes = {'G', 'L', 'E', 'S', 2, 0, 0, 0, 0, 1};
  for (std::size_t level = 1; level <= cap + 1; ++level) {
    const std::int64_t id = level == 1 ? -2001 : static_cast<std::int64_t>(level);
    for (int b = 0; b < 8; ++b) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(id) >> (8 * b)));
    bytes.insert(bytes.end(), {0, 0, 0, 0, static_cast<std::uint8_t>(level <= cap ? 1 : 0), 0, 0, 0});
  }
  StoreSettings(V_ArchiveRef(new V_Archive(bytes.data(), bytes.size())), 24);
  Answer deeper = Tree(L"3");
  EXPECT_EQ(deeper.Keys(), std::vector<std::wstring>{L"return"});
  EXPECT_FALSE(Flag(deeper, L"return"));
  EXPECT_FALSE(deeper.error.IsEmpty()) << "the refusal is reported";
}

// A tree at the group cap (the root and one level of groups below it) is written whole in mode "0";
// one group more is refused when read.
TEST_P(StdProduktTree, ATreeAtTheGroupCapIsWrittenWholeAndALargerOneRefused) {
  const std::size_t cap = V_GlasProduktgruppenTree::kMaxGroups;
  V_GlasProduktgruppe root(V_GlasProduktgruppe::GetRootStandardProduktKid(), L"R");
  root.GetChilds().reserve(cap);
  for (std::size_t i = 1; i < cap; ++i) root.AddChild(V_ID(static_cast<std::int64_t>(i)), L"G");
  StoreTree(V_GlasProduktgruppenTree(root));
  Answer a = Tree(L"0", L"\\");
  ASSERT_TRUE(Flag(a, L"valid")) << a.error.ToText().ToUtf8();
  const V_ExchangeItemClass* node = a.reply->GetItemSequence(L"treeliste")->GetItemClassByIdx(0);
  const V_ExchangeItemSequence* childs = node->GetItemSequence(L"treeliste");
  ASSERT_NE(childs, nullptr);
  ASSERT_EQ(static_cast<std::size_t>(childs->GetCount()), cap - 1);
  EXPECT_EQ(Text(childs->GetItemClassByIdx(static_cast<int>(cap) - 2), L"path"), kRoot + L"\\" + std::to_wstring(cap - 1));

  root.AddChild(V_ID(static_cast<std::int64_t>(cap)), L"G");
  StoreSettings(V_ArchiveRef(new V_Archive([&] {
                  V_GlasLieferantenEinstellungen settings;
                  settings.SetProduktgruppenTree(V_GlasProduktgruppenTree(root));
                  V_Archive archive;
                  settings.StoreToArchive(archive);
                  return archive;
                }())),
                24);
  Answer larger = Tree(L"0", L"\\");
  EXPECT_EQ(larger.Keys(), std::vector<std::wstring>{L"return"});
  EXPECT_FALSE(larger.error.IsEmpty()) << "the refusal is reported";
}

// A group lists at most 200 standard products, the first by short name.
TEST_P(StdProduktTree, AGroupListsAtMost200StandardProducts) {
  const V_ID l = Insert(kLieferant, SupplierBo(L"L"));
  const V_ID p = Insert(kGlasProdukt, ProduktBo(l, L"P", Aufbau{}));
  for (int i = 0; i < 201; ++i) {
    wchar_t name[16];
    swprintf(name, 16, L"S%03d", i);
    StoreStandardProdukt(name, V_GlasProduktgruppe::GetRootStandardProduktKid(), p);
  }
  StoreTree(V_GlasProduktgruppenTree(V_GlasProduktgruppe(V_GlasProduktgruppe::GetRootStandardProduktKid(), L"R")));
  Answer a = Tree(L"1", L"\\");
  const V_ExchangeItemSequence* liste = a.reply->GetItemSequence(L"produktliste");
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->GetCount(), 200);
  EXPECT_EQ(Text(liste->GetItemClassByIdx(0), L"stdpdkey"), L"S000");
  EXPECT_EQ(Text(liste->GetItemClassByIdx(199), L"stdpdkey"), L"S199");
}

// Service 43: found, inactive, product or supplier missing, unknown; "return" true in every case.
TEST_P(StdProduktTree, ExistsStandardProduktInEachCase) {
  const V_ID l = Insert(kLieferant, SupplierBo(L"«L» \"%1\""));
  const V_ID p = Insert(kGlasProdukt, ProduktBo(l, L"P'1", Aufbau{}));
  const V_ID ohneLieferant = Insert(kGlasProdukt, ProduktBo(V_ID(55555), L"P2", Aufbau{}));
  StoreStandardProdukt(L"S1", V_ID(12), p);
  StoreStandardProdukt(L"S-off %1", V_ID(12), p, false);
  StoreStandardProdukt(L"S-np", V_ID(12), V_ID(777777));
  StoreStandardProdukt(L"S-nl", V_ID(12), ohneLieferant);
  struct Case {
    const wchar_t* key;
    bool valid;
    std::vector<std::wstring> replyKeys;
    const wchar_t* message;  // null: none
  };
  const Case cases[] = {
      {L"S1", true, {L"likey", L"pdkey", L"pdbez", L"stdpdkey", L"stdpdbez", L"with_error", L"valid", L"return"},
       nullptr},
      {L"S-off %1", true,
       {L"likey", L"pdkey", L"pdbez", L"stdpdkey", L"stdpdbez", L"with_error", L"errorlog", L"valid", L"return"},
       L"GLAS_MSG_EXISTS_STDPRODUKT_NOTACTIVE"},
      {L"S-np", false, {L"with_error", L"errorlog", L"valid", L"return"}, L"GLAS_MSG_EXISTS_STDPRODUKT_PRODUKT_NOTFOUND"},
      {L"S-nl", false, {L"with_error", L"errorlog", L"valid", L"return"},
       L"GLAS_MSG_EXISTS_STDPRODUKT_LIEFERANT_NOTFOUND"},
      {L"s1", false, {L"with_error", L"errorlog", L"valid", L"return"}, L"GLAS_MSG_EXISTS_STDPRODUKT_NOTFOUND"},
      {L"S%", false, {L"with_error", L"errorlog", L"valid", L"return"}, L"GLAS_MSG_EXISTS_STDPRODUKT_NOTFOUND"},
      {L"S1' OR '1'='1", false, {L"with_error", L"errorlog", L"valid", L"return"},
       L"GLAS_MSG_EXISTS_STDPRODUKT_NOTFOUND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.key).ToUtf8());
    Answer a = Call(43, Request().Text(L"stdpdkey", c.key));
    EXPECT_EQ(a.Keys(), c.replyKeys);
    EXPECT_EQ(Flag(a, L"valid"), c.valid);
    EXPECT_TRUE(Flag(a, L"return"));
    EXPECT_EQ(Flag(a, L"with_error"), c.message != nullptr);
    EXPECT_TRUE(a.error.IsEmpty()) << a.error.ToText().ToUtf8();
    const V_ExchangeItemSequence* log = a.reply->GetItemSequence(L"errorlog");
    if (c.message != nullptr) {
      ASSERT_NE(log, nullptr);
      ASSERT_EQ(log->GetCount(), 1);
      const V_ExchangeItemSequence* messages = log->GetItemClassByIdx(0)->GetItemSequence(L"messages");
      ASSERT_NE(messages, nullptr);
      ASSERT_EQ(messages->GetCount(), 1);
      EXPECT_EQ(Text(messages->GetItemClassByIdx(0), L"key"), c.message);
      EXPECT_EQ(Text(messages->GetItemClassByIdx(0), L"param"), c.key);
    }
  }
  Answer s1 = Call(43, Request().Text(L"stdpdkey", L"S1"));
  EXPECT_EQ(Text(s1.reply.get(), L"likey"), L"«L» \"%1\"");
  EXPECT_EQ(Text(s1.reply.get(), L"pdkey"), L"P'1");
  EXPECT_EQ(Text(s1.reply.get(), L"pdbez"), L"Produkt P'1");
  EXPECT_EQ(Text(s1.reply.get(), L"stdpdkey"), L"S1");
  EXPECT_EQ(Text(s1.reply.get(), L"stdpdbez"), L"Std S1");
  // Without "stdpdkey": reported, and the empty short name is not found.
  Answer missing = Call(43, Request());
  EXPECT_EQ(missing.Keys(), (std::vector<std::wstring>{L"with_error", L"errorlog", L"valid", L"return"}));
  EXPECT_FALSE(Flag(missing, L"valid"));
  EXPECT_TRUE(Flag(missing, L"return"));
  ASSERT_EQ(missing.error.Entries().size(), 1u);
  EXPECT_EQ(missing.error.Entries()[0].key, L"APF_ERR_MISSING_XVALUE");
}

}  // namespace
