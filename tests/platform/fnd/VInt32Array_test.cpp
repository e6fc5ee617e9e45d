// V_Int32_Array and V_StringParam_List: the small lists beside message texts.
#include "fnd/VInt32Array.h"

#include <gtest/gtest.h>

#include "fnd/VStringParamList.h"

TEST(VInt32Array, OrderAndOutOfRange) {
  V_Int32_Array codes;
  for (int c : {10, 11, 14, 11}) codes.Add(c);
  EXPECT_EQ(codes.GetCount(), 4);
  EXPECT_EQ(codes[2], 14);
  EXPECT_EQ(codes.Find(11), 1);
  EXPECT_EQ(codes.Find(26), -1);
  EXPECT_EQ(codes.GetAt(-1), 0);
  EXPECT_EQ(codes.GetAt(4), 0);
  EXPECT_FALSE(codes.SetAt(4, 1));
  EXPECT_TRUE(codes.SetAt(3, 16));
  EXPECT_EQ(codes.Values(), (std::vector<std::int32_t>{10, 11, 14, 16}));
}

TEST(VStringParamList, ParametersOneToFour) {
  V_StringParam_List p(L"1200.00", L"1000.00", L"Float 4");
  EXPECT_EQ(p.GetCount(), 3);
  EXPECT_TRUE(p.Add(L"4.0"));
  EXPECT_FALSE(p.Add(L"fifth")) << "at most four parameters";
  EXPECT_EQ(p.GetCount(), 4);
  EXPECT_EQ(p.GetAt(1), L"1200.00");
  EXPECT_EQ(p.GetAt(4), L"4.0");
  for (int bad : {0, 5, -1}) {
    EXPECT_TRUE(p.GetAt(bad).IsEmpty()) << bad;
    EXPECT_FALSE(p.SetAt(bad, L"x")) << bad;
  }

  V_StringParam_List gaps;
  EXPECT_TRUE(gaps.SetAt(3, L"c"));
  EXPECT_EQ(gaps.GetCount(), 3) << "the count is the highest number set";
  EXPECT_TRUE(gaps.GetAt(1).IsEmpty());
  EXPECT_TRUE(gaps.Add(L"d"));
  EXPECT_EQ(gaps.GetAt(4), L"d");
  gaps.RemoveAll();
  EXPECT_EQ(gaps.GetCount(), 0);
  EXPECT_TRUE(gaps.GetAt(3).IsEmpty());
}
