/*
 * Exercises a container that stores typed values in sequence and hands them back through a read
 * position. Values are added with an optional context, then fetched by Get in the order they went
 * in; a successful Get moves the position on, and Rewind returns it to the start. A failed Get
 * leaves both target and position unchanged. CreateValue reads by index instead, and a short last
 * test covers the sort column settings.
 */
#include "dbl/VDataContainer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dbl/VSortInfo.h"

TEST(VDataContainer, GetAnswersTheValuesInTheirOrder) {
  V_DataContainer c(L"T");
  c.Add(X_Id(V_ID(42)), nullptr);
  c.Add(X_DateTime(V_DateTime(2024, 2, 29, 23, 59, 58, 7)), nullptr);
  // The first flag comes back as IsSortColumn and the second as IsAscending, so differing values
  // would expose a swap.
  c.Add(X_String(L"kurz"), new V_Context(V_Flag(true), V_Flag(false)));
  c.Add(X_Int32(-5), nullptr);
  c.Add(X_Double(2.5), nullptr);
  c.Add(X_Currency(V_Currency::FromUnits(123456)), nullptr);
  auto archive = std::make_shared<V_Archive>();
  archive->StoreInt32(7);
  c.Add(X_Blob(V_ArchiveRef(archive)));
  c.Add(X_Bool(true));
  // A null value still takes up a place, which makes the count 9 rather than 8.
  X_String nullText;
  c.Add(nullText, nullptr);

  ASSERT_EQ(c.GetCount(), 9);
  EXPECT_EQ(c.GetTableName(), V_LStringW(L"T"));
  ASSERT_NE(c.GetContext(2), nullptr);
  EXPECT_TRUE(c.GetContext(2)->IsSortColumn());
  EXPECT_FALSE(c.GetContext(2)->IsAscending());
  EXPECT_EQ(c.GetContext(0), nullptr);

  X_Id kid;
  X_DateTime date;
  X_String text;
  X_Int32 number;
  X_Double real;
  X_Currency money;
  X_Blob blob;
  X_Bool flag;
  // Starts out non-null, so the later IsNull check can pass only if Get really overwrote it with
  // the stored null.
  X_String stillNull(L"set");
  EXPECT_TRUE(c.Get(kid));
  EXPECT_TRUE(c.Get(date));
  EXPECT_TRUE(c.Get(text));
  EXPECT_TRUE(c.Get(number));
  EXPECT_TRUE(c.Get(real));
  EXPECT_TRUE(c.Get(money));
  EXPECT_TRUE(c.Get(blob));
  EXPECT_TRUE(c.Get(flag));
  EXPECT_TRUE(c.Get(stillNull));
  EXPECT_EQ(kid.ToKid(), V_ID(42));
  EXPECT_EQ(date.ToVDateTime(), V_DateTime(2024, 2, 29, 23, 59, 58, 7));
  EXPECT_EQ(text.ToKString(), V_LStringW(L"kurz"));
  EXPECT_EQ(number.ToInt32(), -5);
  EXPECT_EQ(real.ToDouble(), 2.5);
  EXPECT_EQ(money.ToCurrency().GetUnits(), 123456);
  EXPECT_EQ(blob.ToArchive().Get(), archive.get());  // shared, not copied
  EXPECT_TRUE(flag.ToBool());
  EXPECT_TRUE(stillNull.IsNull());
  X_Int32 past(9);
  EXPECT_FALSE(c.Get(past));  // exhausted: false, unchanged
  EXPECT_EQ(past.ToInt32(), 9);
  c.Rewind();
  EXPECT_TRUE(c.Get(kid));
}

TEST(VDataContainer, ReadsAcrossIntegerKindsButRefusesOtherTypes) {
  struct Case {
    const char* what;
    // Raw pointers keep the table compact; the loop takes each pair into unique_ptr before using
    // it.
    X_DataType* added;
    X_DataType* target;
    bool ok;
    // Where this is nullptr, the text is not compared. For a successful read such as Int32 into
    // Double, only the return value is then checked.
    const wchar_t* expected;  // the target's text after a successful read
  };
  const Case cases[] = {
      {"Int32 into Bool", new X_Int32(7), new X_Bool(), true, L"1"},
      {"Int32 0 into Bool", new X_Int32(0), new X_Bool(), true, L"0"},
      {"Bool into Int32", new X_Bool(true), new X_Int32(), true, L"1"},
      {"Int16 into Int32", new X_Int16(-3), new X_Int32(), true, L"-3"},
      {"Int32 into Double", new X_Int32(4), new X_Double(), true, nullptr},
      {"String into Int32", new X_String(L"12"), new X_Int32(5), false, nullptr},
      {"Kid into Int32", new X_Id(V_ID(1)), new X_Int32(5), false, nullptr},
      {"Double into Int32", new X_Double(1.5), new X_Int32(5), false, nullptr},
      {"Int32 into String", new X_Int32(1), new X_String(L"x"), false, nullptr},
      {"Currency into Double", new X_Currency(V_Currency(1.0)), new X_Double(2.0), false, nullptr},
  };
  for (const Case& k : cases) {
    std::unique_ptr<X_DataType> added(k.added), target(k.target);
    V_DataContainer c;
    ASSERT_TRUE(c.AddValue(*added));
    // The snapshot must be taken before the read, since it is the reference for proving that a
    // refused read left the target alone.
    std::unique_ptr<X_DataType> before(target->Clone());
    bool ok = false;
    // Get is overloaded on the concrete target type, so the base pointer has to be cast first. A
    // new row with another target type needs its own case here, or it ends in FAIL.
    switch (target->GetDataType()) {
      case AT_Bool: ok = c.Get(*static_cast<X_Bool*>(target.get())); break;
      case AT_Int32: ok = c.Get(*static_cast<X_Int32*>(target.get())); break;
      case AT_Double: ok = c.Get(*static_cast<X_Double*>(target.get())); break;
      case AT_String: ok = c.Get(*static_cast<X_String*>(target.get())); break;
      default: FAIL() << k.what;
    }
    EXPECT_EQ(ok, k.ok) << k.what;
    if (!k.ok) {
      EXPECT_TRUE(target->Equals(*before)) << k.what << ": a refused read changes nothing";
      EXPECT_EQ(c.GetReadPosition(), 0) << k.what << ": a refused read does not move on";
    } else if (k.expected != nullptr) {
      EXPECT_EQ(target->ToString(), V_LStringW(k.expected)) << k.what;
    }
  }
}

TEST(VDataContainer, CreateValueCopiesAField) {
  V_DataContainer c;
  c.Add(X_Currency(V_Currency::FromUnits(-25)), nullptr);
  c.Add(X_Id(), nullptr);
  std::unique_ptr<X_DataType> money(c.CreateValue(0));
  // A stored null yields an object that is null but keeps its type, AT_Kid. A nullptr result means
  // something else: index 2 lies past the two fields.
  std::unique_ptr<X_DataType> nullKid(c.CreateValue(1));
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->GetDataType(), AT_Currency);
  EXPECT_EQ(static_cast<X_Currency*>(money.get())->ToCurrency().GetUnits(), -25);
  ASSERT_NE(nullKid, nullptr);
  EXPECT_TRUE(nullKid->IsNull());
  EXPECT_EQ(nullKid->GetDataType(), AT_Kid);
  EXPECT_EQ(c.CreateValue(2), nullptr);
}

TEST(VSortInfo, NumberZeroIsNoSortColumn) {
  V_SortInfo none;
  // A default-constructed object must not claim column 0 as its sort column, so zero cannot be
  // used as a real column number.
  EXPECT_FALSE(none.IsSortCol(0));
  V_SortInfo info;
  info.SetSortColNbr(4, false);
  EXPECT_TRUE(info.IsSortCol(4));
  EXPECT_FALSE(info.IsSortCol(3));
  EXPECT_FALSE(info.GetSortOrder().IsSet());
}
