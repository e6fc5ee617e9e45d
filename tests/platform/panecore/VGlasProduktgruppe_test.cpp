// The product-group tree in the supplier settings' archive: the version written, what older and
// malformed archives give, and the root replacement the upgrade uses.
#include "panecore/VGlasProduktgruppe.h"

#include <gtest/gtest.h>

#include "PaneCoreTestSupport.h"
#include "panecore/VGlasLieferantenEinstellungen.h"

namespace {

// Puts product-group trees into the supplier settings, stores the settings as bytes and reads them
// back. SampleTree gives five groups on three levels; as it builds a new tree on each call, a call
// also serves as the expected value. The version byte depends on the content: settings with a tree
// write 2, settings without one stay at 1. Damaged trees are put together from raw bytes behind a
// valid head, and a refused read must leave neither tree nor block.
V_GlasProduktgruppenTree SampleTree() {
  V_GlasProduktgruppe root(V_ID(1), L"Alle");
  // AddChild answers a reference to the new group inside its parent. It is used up before root
  // receives its next child, so nothing here depends on it staying valid after that.
  V_GlasProduktgruppe& warm = root.AddChild(V_ID(2), L"Wärmeschutz");
  warm.AddChild(V_ID(3), L"Zweifach");
  warm.AddChild(V_ID(4), L"Dreifach");
  root.AddChild(V_ID(5), L"Schallschutz");
  return V_GlasProduktgruppenTree(root);
}

TEST(GlasProduktgruppenTree, SettingsWithATreeWriteTheLaterVersionAndReadItBack) {
  V_GlasLieferantenEinstellungen settings;
  settings.GetArchivInhalt().SetBytes({0xAB});
  settings.SetProduktgruppenTree(SampleTree());
  const Bytes stored = StoredBytes(settings);
  // Stops the test when the bytes are too few, as the next line reads index 4, the version behind
  // the four letters.
  ASSERT_GE(stored.size(), 5u);
  EXPECT_EQ(stored[4], 2) << "the version with the tree";

  V_GlasLieferantenEinstellungen back;
  EXPECT_TRUE(back.SetDataFromArchive(ArchiveOf(stored)));
  ASSERT_NE(back.GetProduktgruppenTree(), nullptr);
  EXPECT_EQ(*back.GetProduktgruppenTree(), SampleTree());
  // The root counts as well: 1 + 2 below it + 2 below the first of these.
  EXPECT_EQ(back.GetProduktgruppenTree()->GetCount(), 5u);
  EXPECT_EQ(back.GetArchivInhalt().GetBytes(), Bytes{0xAB});
  EXPECT_TRUE(back.Equals(settings));
}

TEST(GlasProduktgruppenTree, TheDocumentedExampleIsWhatIsWritten) {
  V_GlasLieferantenEinstellungen settings;
  settings.SetProduktgruppenTree(
      V_GlasProduktgruppenTree(V_GlasProduktgruppe(V_GlasProduktgruppe::GetRootStandardProduktKid(), L"Glass list")));
  // The block is empty here, so its count of 0 is followed directly by the flag 1 that announces
  // the tree. "Glass list" has ten characters, hence the 0x0A in front of it, and the four zeros
  // at the end say that no groups follow below.
  const Bytes expected = {'G',  'L',  'E',  'S',  2,    0,    0,    0,   0,   1,   0x2F, 0xF8, 0xFF, 0xFF, 0xFF,
                          0xFF, 0xFF, 0xFF, 0x0A, 0x00, 0x00, 0x00, 'G', 'l', 'a', 's',  's',  ' ',  'l',  'i',
                          's',  't',  0,    0,    0,    0};
  EXPECT_EQ(StoredBytes(settings), expected);
}

TEST(GlasProduktgruppenTree, SettingsWithoutATreeKeepTheirEarlierBytes) {
  const Bytes earlier = {'G', 'L', 'E', 'S', 1, 2, 0, 0, 0, 4, 2};
  V_GlasLieferantenEinstellungen settings;
  EXPECT_TRUE(settings.SetDataFromArchive(ArchiveOf(earlier)));
  EXPECT_EQ(settings.GetProduktgruppenTree(), nullptr);
  // Reading and writing again must not lift the archive to the later version.
  EXPECT_EQ(StoredBytes(settings), earlier);
}

TEST(GlasProduktgruppenTree, MalformedTreesAreRefusedAndLeaveNothing) {
  // A valid start up to and including a block of one byte; what with() appends begins at the tree
  // flag.
  const Bytes head = {'G', 'L', 'E', 'S', 2, 1, 0, 0, 0, 0x77};
  auto with = [&](Bytes tail) {
    Bytes bytes = head;
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  // A group that claims a child and ends, or one that claims more children than could follow.
  const Bytes group = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Bytes oneChildMissing = with({1});
  oneChildMissing.insert(oneChildMissing.end(), group.begin(), group.end());
  oneChildMissing.insert(oneChildMissing.end(), {1, 0, 0, 0});
  Bytes tooMany = with({1});
  tooMany.insert(tooMany.end(), group.begin(), group.end());
  // A count of 2147483647 with nothing behind it; the reader has to refuse it without making room
  // for that many groups first.
  tooMany.insert(tooMany.end(), {0xFF, 0xFF, 0xFF, 0x7F});
  // A chain one level deeper than the limit, complete otherwise: every group has one child but the last.
  Bytes deep = with({1});
  // Runs to kMaxDepth inclusive, which makes kMaxDepth + 1 groups, one below the other. Only the
  // last has the count 0, so depth is the one thing wrong.
  for (std::size_t i = 0; i <= V_GlasProduktgruppenTree::kMaxDepth; ++i) {
    deep.insert(deep.end(), group.begin(), group.end());
    const std::uint8_t childs = i < V_GlasProduktgruppenTree::kMaxDepth ? 1 : 0;
    deep.insert(deep.end(), {childs, 0, 0, 0});
  }
  Bytes deepest = with({1});  // at the limit: read
  for (std::size_t i = 0; i < V_GlasProduktgruppenTree::kMaxDepth; ++i) {
    deepest.insert(deepest.end(), group.begin(), group.end());
    // With i + 1 the chain ends at exactly kMaxDepth groups, the counterpart that must still be
    // read.
    const std::uint8_t childs = i + 1 < V_GlasProduktgruppenTree::kMaxDepth ? 1 : 0;
    deepest.insert(deepest.end(), {childs, 0, 0, 0});
  }
  {
    V_GlasLieferantenEinstellungen settings;
    EXPECT_TRUE(settings.SetDataFromArchive(ArchiveOf(deepest)));
    ASSERT_NE(settings.GetProduktgruppenTree(), nullptr);
    // A chain has one group on each level, so its count equals its depth.
    EXPECT_EQ(settings.GetProduktgruppenTree()->GetCount(), V_GlasProduktgruppenTree::kMaxDepth);
  }
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"a flag other than 0 or 1", with({2})},
      {"no flag", with({})},
      {"a child missing", oneChildMissing},
      {"more children than bytes", tooMany},
      {"too deep", deep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ErrorCapture errors;
    V_GlasLieferantenEinstellungen settings;
    settings.GetArchivInhalt().SetBytes({9});
    // Tree and block are set beforehand, so finding neither afterwards proves that the refused
    // read cleared them.
    settings.SetProduktgruppenTree(SampleTree());
    EXPECT_FALSE(settings.SetDataFromArchive(ArchiveOf(c.bytes)));
    EXPECT_EQ(settings.GetProduktgruppenTree(), nullptr);
    EXPECT_TRUE(settings.GetArchivInhalt().GetBytes().empty());
    EXPECT_GT(errors.Count(), 0u);
  }
}

TEST(GlasProduktgruppenTree, ReplaceRootTextSetsTextAndIdAndKeepsTheGroupsBelow) {
  V_GlasProduktgruppenTree tree = SampleTree();
  tree.ReplaceRootText(L"Glasprodukte", V_GlasProduktgruppe::GetRootGlasProduktKid());
  EXPECT_EQ(tree.GetRoot().GetTreeText(), L"Glasprodukte");
  EXPECT_EQ(tree.GetRoot().GetKid(), V_GlasProduktgruppe::GetRootGlasProduktKid());
  // Compared by value with a fresh sample: only the root's text and id may change.
  EXPECT_EQ(tree.GetRoot().GetChilds(), SampleTree().GetRoot().GetChilds());
  EXPECT_NE(V_GlasProduktgruppe::GetRootGlasProduktKid(), V_GlasProduktgruppe::GetRootStandardProduktKid());
  EXPECT_LT(V_GlasProduktgruppe::GetRootGlasProduktKid().GetValue(), 0) << "never a kid the factory hands out";
}

}  // namespace
