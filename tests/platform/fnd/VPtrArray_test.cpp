// V_PtrArray: order, out-of-range safety, and ownership by the owner flag.
#include "fnd/VPtrArray.h"

#include <gtest/gtest.h>

namespace {

// Counts destructions in one static counter, the evidence the ownership tests below rely on.
struct Probe {
  static inline int deleted = 0;
  explicit Probe(int v) : value(v) {}
  ~Probe() { ++deleted; }
  int value;
};

// Resets the counter, which stack probes of an earlier test have raised on their way out.
class PtrArray : public ::testing::Test {
 protected:
  void SetUp() override { Probe::deleted = 0; }
};

}  // namespace

TEST_F(PtrArray, KeepsOrderAndAnswersNullOutOfRange) {
  Probe a(1), b(2), c(3);
  V_PtrArray<Probe> list;
  EXPECT_FALSE(list.IsOwner());
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&c), 1);
  // Inserting at 1 pushes c from index 1 to 2.
  EXPECT_TRUE(list.InsertAt(1, &b));
  EXPECT_EQ(list.Add(nullptr), 3);
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list[0], &a);
  EXPECT_EQ(list[1], &b);
  EXPECT_EQ(list[2], &c);
  EXPECT_EQ(list[3], nullptr);
  EXPECT_EQ(list.Find(&c), 2);
  // Null is an ordinary element that can be searched for, so a hit has to be told by the index.
  EXPECT_EQ(list.Find(nullptr), 3);
  // One below the range, the first index past four elements, and one far beyond.
  for (int bad : {-1, 4, 1 << 30}) {
    EXPECT_EQ(list.GetAt(bad), nullptr) << bad;
    EXPECT_FALSE(list.SetAt(bad, &a)) << bad;
    EXPECT_FALSE(list.RemoveAt(bad)) << bad;
    EXPECT_EQ(list.ExtractAt(bad), nullptr) << bad;
  }
  EXPECT_FALSE(list.InsertAt(5, &a));
  EXPECT_TRUE(list.RemoveAt(0));
  EXPECT_EQ(list[0], &b);
  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(Probe::deleted, 0) << "a list without the owner flag deletes nothing";
}

TEST_F(PtrArray, AnOwnerDeletesWhatItRemovesOnceAndExtractHandsBack) {
  Probe* kept = nullptr;
  {
    V_PtrArray<Probe> list(true);
    EXPECT_TRUE(list.IsOwner());
    for (int i = 0; i < 5; ++i) list.Add(new Probe(i));
    list.Add(nullptr);
    EXPECT_TRUE(list.RemoveAt(0));
    EXPECT_EQ(Probe::deleted, 1);
    EXPECT_TRUE(list.SetAt(0, list.GetAt(0)));  // the same element again: nothing deleted
    EXPECT_EQ(Probe::deleted, 1);
    EXPECT_TRUE(list.SetAt(0, new Probe(10)));  // replaced: the old one is deleted
    EXPECT_EQ(Probe::deleted, 2);
    // The list now holds 10, 2, 3, 4 and null, so index 1 is the probe with value 2. Extracting
    // ends the list's ownership of it, and the test has to delete it.
    kept = list.ExtractAt(1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->value, 2);
    EXPECT_EQ(Probe::deleted, 2);

    V_PtrArray<Probe> moved(std::move(list));
    EXPECT_EQ(list.GetCount(), 0);  // NOLINT: moved-from list is empty
    EXPECT_EQ(moved.GetCount(), 4);
  }
  // Two were deleted earlier; 10, 3 and 4 follow with the moved list, and the null adds nothing: 2
  // + 3 = 5.
  EXPECT_EQ(Probe::deleted, 5) << "the three left and the replacement are deleted with the list";
  delete kept;
}

TEST_F(PtrArray, ListTypeCodeLivesInTheListRoot) {
  V_PtrArray<Probe, V_ListGrundTyp> list(17, true);
  list.Add(new Probe(1));
  V_ListGrundTyp* root = &list;
  EXPECT_EQ(root->GetListType(), 17);
  EXPECT_EQ(V_PtrArray<Probe>().GetListType(), 0);
  auto* heap = new V_PtrArray<Probe, V_ListGrundTyp>(17, true);
  heap->Add(new Probe(2));
  delete static_cast<V_ListGrundTyp*>(heap);  // deleted through its root, it still deletes its elements
  // Only the heap list's probe is counted, because the local list is still alive at this point.
  EXPECT_EQ(Probe::deleted, 1);
}
