// The keyed containers V_KeyValueList_Map and V_Map and their walk V_MapPos.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "fnd/VDateTime.h"
#include "fnd/VKeyValueListMap.h"
#include "fnd/VMap.h"

namespace {

// Counts its deletions, so that a test sees every owned value deleted exactly once.
struct Probe {
  // One counter serves all probes, those on the stack included, so a check on it has to run before
  // a local probe leaves its scope.
  static inline int deleted = 0;
  explicit Probe(int v) : value(v) {}
  ~Probe() { ++deleted; }
  int value;
};

// Zeroes the shared counter before each test; otherwise a stack probe that died at the end of one
// test would be counted in the next.
class OwnedValues : public ::testing::Test {
 protected:
  void SetUp() override { Probe::deleted = 0; }
};

// Copies a whole walk into a sorted std::map, so that tests can compare contents without depending
// on the order in which the hash map is walked. pNext returns the address of the stored value, so
// a stored 0 does not end the loop; only null does. emplace refuses a key it already has, which
// exposes a repeated visit.
std::map<std::wstring, unsigned> Collect(V_KeyValueList_Map<V_LStringW, unsigned>& map) {
  std::map<std::wstring, unsigned> seen;
  V_MapPos pos(map);
  while (unsigned* v = pos.pNext()) {
    EXPECT_TRUE(pos.IsValid());
    EXPECT_TRUE(seen.emplace(pos.GetKey().view(), *v).second) << "entry visited twice";
  }
  // Past the last entry the walk has no current entry, and a further pNext stays at null instead
  // of starting over.
  EXPECT_FALSE(pos.IsValid());
  EXPECT_EQ(pos.pNext(), nullptr);
  return seen;
}

}  // namespace

TEST(VKeyValueListMap, InsertReplaceRemoveWithExactKeys) {
  V_KeyValueList_Map<V_LStringW, unsigned> map;
  map.InitHashTable(10, false);
  EXPECT_TRUE(map.IsEmpty());

  map.SetValueAt(L"GLAS_GLAS", 1);
  map.SetValueAt(L"GLAS_GLAS|V_GlasBO_Glas", 2);
  map.SetValueAt(L"glas_glas", 3);  // another key: case matters
  EXPECT_EQ(map.GetCount(), 3);

  map.SetValueAt(L"GLAS_GLAS", 10);  // replaces
  EXPECT_EQ(map.GetCount(), 3);
  ASSERT_NE(map.pFindValueAt(L"GLAS_GLAS"), nullptr);
  EXPECT_EQ(*map.pFindValueAt(L"GLAS_GLAS"), 10u);
  EXPECT_EQ(*map.pFindValueAt(L"glas_glas"), 3u);
  // A trailing space or bar makes a different key: nothing is trimmed, and a prefix of a longer
  // key does not match.
  EXPECT_EQ(map.pFindValueAt(L"GLAS_GLAS "), nullptr);
  EXPECT_EQ(map.pFindValueAt(L"GLAS_GLAS|"), nullptr);

  // Starts at a value no entry holds, so the 0 after the miss can only come from Lookup itself.
  unsigned out = 99;
  EXPECT_FALSE(map.Lookup(L"GLAS_USER", out));
  EXPECT_EQ(out, 0u) << "a missed look-up clears its target";
  EXPECT_TRUE(map.Lookup(L"GLAS_GLAS|V_GlasBO_Glas", out));
  EXPECT_EQ(out, 2u);

  EXPECT_TRUE(map.RemoveKeyAt(L"GLAS_GLAS"));
  EXPECT_FALSE(map.RemoveKeyAt(L"GLAS_GLAS"));
  EXPECT_EQ(map.pFindValueAt(L"GLAS_GLAS"), nullptr);
  // The extra parentheses around the expected map are needed: without them the preprocessor would
  // split the macro's arguments at the commas inside the braces.
  EXPECT_EQ((Collect(map)), (std::map<std::wstring, unsigned>{{L"GLAS_GLAS|V_GlasBO_Glas", 2}, {L"glas_glas", 3}}));

  map.RemoveAll();
  EXPECT_EQ(map.GetCount(), 0);
  EXPECT_TRUE(Collect(map).empty());
}

// Fills the map without calling InitHashTable first, so the default table has to take 200 entries
// as well.
TEST(VKeyValueListMap, WalkVisitsEveryEntryOnceAndRestartsOnReset) {
  V_KeyValueList_Map<V_LStringW, unsigned> map;
  std::map<std::wstring, unsigned> expected;
  for (unsigned i = 0; i < 200; ++i) {
    const std::wstring key = L"T" + std::to_wstring(i);
    map.SetValueAt(key, i);
    expected[key] = i;
  }
  EXPECT_EQ(Collect(map), expected);

  V_MapPos pos(map);
  EXPECT_FALSE(pos.IsValid()) << "a fresh walk stands before the first entry";
  EXPECT_TRUE(pos.GetKey().IsEmpty());
  int n = 0;
  while (pos.pNext() != nullptr) ++n;
  pos.Reset();
  while (pos.pNext() != nullptr) ++n;
  // Two full walks of 200 entries each; a Reset that did nothing would leave n at 200.
  EXPECT_EQ(n, 400);
}

TEST(VKeyValueListMap, WalkMayRemoveTheCurrentEntry) {
  V_KeyValueList_Map<V_LStringW, unsigned> map;
  for (unsigned i = 0; i < 50; ++i) map.SetValueAt(L"K" + std::to_wstring(i), i);

  std::set<unsigned> visited;
  V_MapPos pos(map);
  while (unsigned* v = pos.pNext()) {
    visited.insert(*v);
    // The value is read before the removal, because v points into the entry that RemoveCurrent
    // takes out.
    if (*v % 2 == 0) {
      EXPECT_TRUE(pos.RemoveCurrent());
      EXPECT_FALSE(pos.IsValid());
      // After a removal there is no current entry until the next pNext, so a second removal is
      // refused instead of hitting a neighbour.
      EXPECT_FALSE(pos.RemoveCurrent());
    }
  }
  EXPECT_EQ(visited.size(), 50u) << "removing the current entry must not skip or repeat others";
  // K0 to K49 hold 25 even and 25 odd values; the even ones are gone.
  EXPECT_EQ(map.GetCount(), 25);
  for (unsigned i = 0; i < 50; ++i) EXPECT_EQ(map.Contains(L"K" + std::to_wstring(i)), i % 2 == 1) << i;
}

TEST(VKeyValueListMap, OtherChangesEndTheWalkSafely) {
  V_KeyValueList_Map<V_LStringW, unsigned> map;
  for (unsigned i = 0; i < 20; ++i) map.SetValueAt(L"K" + std::to_wstring(i), i);

  {  // replacing a value keeps the walk going
    V_MapPos pos(map);
    int n = 0;
    while (unsigned* v = pos.pNext()) {
      // The key already exists, so this overwrites the value in place and adds no entry; the walk
      // therefore still counts 20.
      map.SetValueAt(pos.GetKey(), *v + 100);
      ++n;
    }
    EXPECT_EQ(n, 20);
  }
  using Map = V_KeyValueList_Map<V_LStringW, unsigned>;
  struct Case {
    const char* changeName;
    void (*change)(Map&);
  };
  // The cases share one map and run in this order: 20 entries grow to 1020, then K7 goes and
  // leaves 1019, then all go. Remove all has to stay last, because each case first needs an entry
  // to stand on.
  const Case cases[] = {
      {"new keys",
       [](Map& m) {
         for (int i = 0; i < 1000; ++i) m.SetValueAt(L"new" + std::to_wstring(i), 0);  // forces rehashing
       }},
      {"removed key", [](Map& m) { m.RemoveKeyAt(L"K7"); }},
      {"remove all", [](Map& m) { m.RemoveAll(); }},
  };
  for (const auto& [changeName, change] : cases) {
    V_MapPos pos(map);
    ASSERT_NE(pos.pNext(), nullptr) << changeName;
    change(map);
    // The change ends the walk even where the entry it stood on is still in the map; only Reset
    // makes it usable again.
    EXPECT_FALSE(pos.IsValid()) << changeName;
    EXPECT_TRUE(pos.GetKey().IsEmpty()) << changeName;
    EXPECT_EQ(pos.pNext(), nullptr) << changeName;
    EXPECT_FALSE(pos.RemoveCurrent()) << changeName;
    pos.Reset();
    int n = 0;
    while (pos.pNext() != nullptr) ++n;
    EXPECT_EQ(n, map.GetCount()) << changeName << ": a reset walk sees the map as it is now";
  }
}

TEST_F(OwnedValues, ANonOwningMapLeavesItsPointersToTheCaller) {
  // The list cache's pattern: the map holds pointers, the holder deletes them itself.
  Probe a(1);
  {
    V_KeyValueList_Map<V_LStringW, Probe*> map;
    map.InitHashTable(10, false);
    EXPECT_FALSE(map.IsOwner());
    map.SetValueAt(L"A", &a);
    // Replacing and removing &a must not delete it: the probe is on the stack, and an owning map
    // would call delete on it here.
    map.SetValueAt(L"A", nullptr);
    map.SetValueAt(L"A", &a);
    map.SetValueAt(L"null", nullptr);
    map.RemoveKeyAt(L"A");
    map.SetValueAt(L"A", &a);
  }
  EXPECT_EQ(Probe::deleted, 0);

  V_KeyValueList_Map<V_LStringW, Probe*> cache;
  cache.InitHashTable(10, false);
  cache.SetValueAt(L"L1", new Probe(1));
  cache.SetValueAt(L"L2", new Probe(2));
  cache.SetValueAt(L"L3", nullptr);
  // The result is the address of the stored value, which is how a key holding null differs from a
  // key that is absent.
  Probe** stored = cache.pFindValueAt(L"L3");
  ASSERT_NE(stored, nullptr) << "a stored null is an entry";
  EXPECT_EQ(*stored, nullptr);
  V_MapPos pos(cache);
  while (Probe** v = pos.pNext()) delete *v;
  // The loop above left the map holding pointers to deleted probes. RemoveAll drops them without
  // touching them, which holds only while the map is not the owner. Deleting the null of L3 did
  // nothing, hence 2 and not 3.
  cache.RemoveAll();
  EXPECT_EQ(Probe::deleted, 2);
}

TEST_F(OwnedValues, AnOwningMapDeletesEachValueOnce) {
  {
    V_Map<int, Probe*> map;
    map.InitHashTable(5, true);
    EXPECT_TRUE(map.IsOwner());
    Probe* first = new Probe(1);
    map.SetValueAt(1, first);
    // Deleting the old value here would leave the map with a dangling pointer, since old and new
    // are the same object.
    map.SetValueAt(1, first);  // the same pointer again: nothing deleted
    EXPECT_EQ(Probe::deleted, 0);
    map.SetValueAt(1, new Probe(2));  // replaced: the first is deleted
    EXPECT_EQ(Probe::deleted, 1);
    map.SetValueAt(2, new Probe(3));
    map.SetValueAt(3, nullptr);
    EXPECT_TRUE(map.RemoveKeyAt(2));
    EXPECT_EQ(Probe::deleted, 2);
    EXPECT_TRUE(map.RemoveKeyAt(3));  // a null value: nothing to delete
    EXPECT_EQ(Probe::deleted, 2);

    for (int i = 10; i < 20; ++i) map.SetValueAt(i, new Probe(i));
    V_MapPos pos(map);
    // Key 3 and its null value were removed above, so each pointer read here is a live probe.
    while (Probe** v = pos.pNext())
      if ((*v)->value >= 10 && (*v)->value % 2 == 0) pos.RemoveCurrent();  // removes 10, 12, ... 18
    // Two deleted before the walk plus the five even ones from 10 to 18.
    EXPECT_EQ(Probe::deleted, 7);
    map.RemoveAll();
    // Six were left, the probe under key 1 and the five odd ones: 7 + 6 = 13.
    EXPECT_EQ(Probe::deleted, 13);
    map.SetValueAt(4, new Probe(4));
    map.SetValueAt(5, new Probe(5));

    // The move takes the owner flag along with the values, so the two probes get deleted by the
    // new map alone: 13 + 2 = 15 at the end of the block.
    V_Map<int, Probe*> moved(std::move(map));
    EXPECT_EQ(map.GetCount(), 0);  // NOLINT: the moved-from map is empty and usable
    EXPECT_EQ(moved.GetCount(), 2);
    EXPECT_TRUE(moved.IsOwner());
    V_Map<int, Probe*> copy;
    EXPECT_FALSE(copy.CopyFrom(moved)) << "an owning map's values cannot get a second owner";
    EXPECT_EQ(copy.GetCount(), 0);
  }
  EXPECT_EQ(Probe::deleted, 15) << "the map that holds the values deletes them when it dies";
}

TEST(VMap, LookupOfTimesAndTexts) {
  V_Map<int, V_DateTime> times;
  times.InitHashTable(5, false);
  const V_DateTime t(2024, 5, 1, 10, 0, 5);
  times.SetValueAt(13, t);
  V_DateTime out;
  EXPECT_TRUE(times.Lookup(13, out));
  EXPECT_EQ(out, t);
  // out still holds t from the hit above, so this shows that a miss overwrites it.
  EXPECT_FALSE(times.Lookup(20, out));
  EXPECT_EQ(out, V_DateTime()) << "a miss clears the output";

  V_Map<V_LStringW, V_LStringW> texts;
  texts.SetValueAt(L"de", L"Glas");
  texts.SetValueAt(L"en", L"glass");
  V_Map<V_LStringW, V_LStringW> copy;
  EXPECT_TRUE(copy.CopyFrom(texts));
  texts.SetValueAt(L"de", L"Scheibe");
  V_LStringW text;
  EXPECT_TRUE(copy.Lookup(L"de", text));
  EXPECT_EQ(text, L"Glas") << "a copy is independent of its source";
  EXPECT_FALSE(copy.Lookup(L"DE", text));
  EXPECT_TRUE(text.IsEmpty()) << "a miss leaves no earlier text behind";
}
