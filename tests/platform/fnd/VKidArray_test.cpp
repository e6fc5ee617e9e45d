// V_Kid_Array: the list, the duplicate flag and the exchange form "id_list".
#include "fnd/VKidArray.h"

#include <gtest/gtest.h>

// Checks a kid list from three sides: appending under both settings of the duplicate flag, writing
// to an exchange item, and reading back. The writer's output is first inspected value by value and
// then read into a second list that must equal the first. The reader is also fed mixed input,
// because it accepts more than the writer produces.
TEST(VKidArray, AppendContainsAndTheDuplicateFlag) {
  V_Kid_Array visited(true);
  EXPECT_TRUE(visited.Add(V_ID(5)));
  EXPECT_TRUE(visited.Add(V_ID(7)));
  EXPECT_TRUE(visited.Add(V_ID(5)));
  EXPECT_EQ(visited.GetCount(), 3);
  EXPECT_TRUE(visited.Contains(V_ID(7)));
  EXPECT_FALSE(visited.Contains(V_ID(8)));
  EXPECT_EQ(visited.Find(V_ID(5)), 0);
  EXPECT_EQ(visited[2], V_ID(5));
  // Three entries occupy 0 to 2, so 3 is the first index past the end; GetAt answers with an
  // invalid V_ID on either side.
  EXPECT_FALSE(visited.GetAt(3).IsValid());
  EXPECT_FALSE(visited.GetAt(-1).IsValid());

  V_Kid_Array unique(false);
  EXPECT_TRUE(unique.Add(V_ID(5)));
  EXPECT_FALSE(unique.Add(V_ID(5)));
  EXPECT_EQ(unique.GetCount(), 1);
}

TEST(VKidArray, ExchangeFormIsKidValuesNamedKidInOrder) {
  V_Kid_Array kids(true);
  for (std::int64_t k : {42LL, 7LL, 42LL, 9000000000LL}) kids.Add(V_ID(k));
  V_ExchangeItemClass idList(L"id_list");
  ASSERT_TRUE(kids.ToExchangeItem(idList, nullptr));

  ASSERT_EQ(idList.GetCount(), 4);
  // 9000000000 does not fit in 32 bits, so a narrowed kid would show here; the second 42 must
  // survive as well.
  const std::int64_t expected[] = {42, 7, 42, 9000000000LL};
  for (int i = 0; i < 4; ++i) {
    const V_ExchangeValue* v = idList.GetAt(i)->GetExchangeValue();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetName(), L"kid");
    EXPECT_EQ(v->GetDataType(), AT_Kid);
    EXPECT_EQ(v->GetKidValue().GetValue(), expected[i]);
  }

  V_Kid_Array back(true);
  ASSERT_TRUE(back.FromExchangeItem(idList));
  EXPECT_EQ(back, kids);

  // Writing no kids still succeeds, so true does not mean that anything was added.
  V_Kid_Array empty(true);
  V_ExchangeItemClass none(L"id_list");
  EXPECT_TRUE(empty.ToExchangeItem(none, nullptr));
  EXPECT_EQ(none.GetCount(), 0);
}

TEST(VKidArray, ReaderTakesEveryKidValueAndIgnoresTheRest) {
  V_ExchangeItemClass selected(L"selected");
  selected.AddValue(L"kid", X_Id(V_ID(3)));
  selected.AddValue(L"anything", X_Id(V_ID(4)));  // any name
  selected.AddValue(L"kid", X_Int32(5));          // not a kid
  selected.AddValue(L"kid", X_String(L"6"));      // not a kid
  selected.AddValue(L"kid", X_Id());              // null
  auto* nested = new V_ExchangeItemClass(L"kid");
  nested->AddValue(L"kid", X_Id(V_ID(99)));  // below the item: not read
  selected.AddItem(nested);
  selected.AddValue(L"kid", X_Id(V_ID(-1)));  // the reserved "all entries" kid is a kid

  V_Kid_Array kids(true);
  // Had the reader appended, the result would start with 1000.
  kids.Add(V_ID(1000));
  ASSERT_TRUE(kids.FromExchangeItem(&selected));
  EXPECT_EQ(kids.Kids(), (std::vector<V_ID>{V_ID(3), V_ID(4), V_ID(-1)})) << "the list is replaced";

  V_ExchangeItemSequence sequence(L"selected");
  sequence.AddValue(L"kid", X_Id(V_ID(8)));
  ASSERT_TRUE(kids.FromExchangeItem(&sequence));
  EXPECT_EQ(kids.Kids(), (std::vector<V_ID>{V_ID(8)}));

  // The value itself holds a valid kid, yet it is refused: kids are read from an item's children.
  // The 8 left by the sequence shows that the refusals change nothing.
  const V_ExchangeValue single(L"selected", X_Id(V_ID(1)));
  EXPECT_FALSE(kids.FromExchangeItem(&single));
  EXPECT_FALSE(kids.FromExchangeItem(nullptr));
  EXPECT_EQ(kids.Kids(), (std::vector<V_ID>{V_ID(8)})) << "a refused item leaves the list";
}
