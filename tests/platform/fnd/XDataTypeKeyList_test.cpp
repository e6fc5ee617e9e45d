// X_DataTypeKeyList: a row of named values, looked up by exact name.
#include "fnd/XDataTypeKeyList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

X_DataTypeKeyList GlassRow() {
  X_DataTypeKeyList row;
  row.Add(L"GGL_ID", new X_Id(V_ID(9000000000LL)));
  row.Add(L"GGL_KURZBEZ", new X_String(L"Float 4"));
  row.Add(L"GGL_DICKE", new X_Double(4.0));
  row.Add(L"GGL_AKTIV", new X_Bool(true));
  row.Add(L"GGL_NR", new X_Int32(12));
  row.Add(L"GGL_MODDATE", new X_DateTime(V_DateTime(2024, 5, 1, 10, 0, 5)));
  row.Add(L"GGL_BEZ", new X_String());  // null
  return row;
}

}  // namespace

TEST(XDataTypeKeyList, LookupByExactName) {
  const X_DataTypeKeyList row = GlassRow();
  EXPECT_EQ(row.GetCount(), 7);
  const X_DataType* kurz = row.GetAt(L"GGL_KURZBEZ");
  ASSERT_NE(kurz, nullptr);
  EXPECT_EQ(kurz->GetDataType(), AT_String);
  EXPECT_EQ(row.GetAt(L"ggl_kurzbez"), nullptr) << "names are compared exactly";
  EXPECT_EQ(row.GetAt(L"GGL_KURZ"), nullptr);
  EXPECT_EQ(row.GetAt(L""), nullptr);
  EXPECT_EQ(row.IndexOf(L"GGL_NR"), 4);
  EXPECT_EQ(row.GetNameAt(1), L"GGL_KURZBEZ");
  EXPECT_EQ(row.GetValueAt(7), nullptr);
  EXPECT_TRUE(row.GetNameAt(-1).IsEmpty());

  ASSERT_NE(row.GetAt(L"GGL_BEZ"), nullptr) << "a null column is present";
  EXPECT_TRUE(row.IsNull(L"GGL_BEZ"));
  EXPECT_TRUE(row.IsNull(L"MISSING"));
  EXPECT_FALSE(row.IsNull(L"GGL_ID"));

  X_DataTypeKeyList twice;
  twice.Add(L"Timestamp", new X_Int32(1));
  twice.Add(L"Timestamp", new X_Int32(2));
  EXPECT_EQ(twice.GetInt64(L"Timestamp"), 1) << "a repeated name answers the first";
  EXPECT_FALSE(twice.Add(L"x", nullptr));
  EXPECT_EQ(twice.GetCount(), 2);
}

TEST(XDataTypeKeyList, TypedReadersAnswerDefaultsForOtherTypes) {
  const X_DataTypeKeyList row = GlassRow();
  EXPECT_EQ(row.GetString(L"GGL_KURZBEZ"), L"Float 4");
  EXPECT_EQ(row.GetInt64(L"GGL_ID"), 9000000000LL);
  EXPECT_EQ(row.GetInt64(L"GGL_NR"), 12);
  EXPECT_EQ(row.GetKid(L"GGL_ID"), V_ID(9000000000LL));
  EXPECT_DOUBLE_EQ(row.GetDouble(L"GGL_DICKE"), 4.0);
  EXPECT_TRUE(row.GetBool(L"GGL_AKTIV"));
  EXPECT_EQ(row.GetDateTime(L"GGL_MODDATE"), V_DateTime(2024, 5, 1, 10, 0, 5));

  EXPECT_TRUE(row.GetString(L"GGL_ID").IsEmpty());
  EXPECT_TRUE(row.GetString(L"GGL_BEZ").IsEmpty());
  EXPECT_EQ(row.GetInt64(L"GGL_DICKE"), 0) << "a double is not read as an integer";
  EXPECT_EQ(row.GetInt64(L"GGL_KURZBEZ"), 0);
  EXPECT_FALSE(row.GetKid(L"GGL_NR").IsValid());
  EXPECT_FALSE(row.GetDateTime(L"GGL_KURZBEZ").IsValid());
  EXPECT_FALSE(row.GetDateTime(L"MISSING").IsValid());
}

TEST(XDataTypeKeyList, CopiesOwnTheirValues) {
  X_DataTypeKeyList copy;
  {
    const X_DataTypeKeyList row = GlassRow();
    copy = row;
    X_DataTypeKeyList second(row);
    EXPECT_EQ(second.GetString(L"GGL_KURZBEZ"), L"Float 4");
  }
  EXPECT_EQ(copy.GetString(L"GGL_KURZBEZ"), L"Float 4");
}

TEST(XDataTypeKeyList, WideRowsFindEveryColumn) {
  X_DataTypeKeyList row;
  row.Reserve(80);
  for (int i = 0; i < 80; ++i) row.Add(L"COL_" + std::to_wstring(i), new X_Int32(i));
  for (int i = 0; i < 80; ++i) EXPECT_EQ(row.GetInt64(L"COL_" + std::to_wstring(i)), i);
  EXPECT_EQ(row.GetAt(L"COL_80"), nullptr);
}
