#include "fnd/XValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The type codes the exchange and the database use, with the names they are shown by.
struct TypeCode {
  int code;
  const wchar_t* name;
};
const TypeCode kTypeCodes[] = {
    {1, L"String"}, {2, L"Int16"}, {3, L"Int32"}, {6, L"Double"},    {8, L"DateTime"},
    {9, L"Blob"},   {10, L"Kid"},  {11, L"Bool"}, {12, L"Currency"},
};

V_ArchiveRef MakeBlob(std::vector<std::uint8_t> bytes) {
  return V_ArchiveRef(std::make_shared<V_Archive>(std::move(bytes)));
}

// One non-null value of every type.
std::vector<std::unique_ptr<X_DataType>> OneOfEach() {
  std::vector<std::unique_ptr<X_DataType>> v;
  v.emplace_back(new X_String(L"abc"));
  v.emplace_back(new X_Int16(static_cast<std::int16_t>(7)));
  v.emplace_back(new X_Int32(7));
  v.emplace_back(new X_Double(7.5));
  v.emplace_back(new X_DateTime(V_DateTime(2024, 2, 29, 12, 30)));
  v.emplace_back(new X_Blob(MakeBlob({1, 2, 3})));
  v.emplace_back(new X_Id(V_ID(7)));
  v.emplace_back(new X_Bool(true));
  v.emplace_back(new X_Currency(V_Currency::FromUnits(70000)));
  return v;
}

}  // namespace

TEST(XValues, CreateXValueForEveryCode) {
  for (const auto& t : kTypeCodes) {
    SCOPED_TRACE(t.code);
    std::unique_ptr<X_DataType> v(CreateXValue(t.code));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(static_cast<int>(v->GetDataType()), t.code);
    EXPECT_TRUE(v->IsNull());
    EXPECT_TRUE(v->ToString().IsEmpty());
    EXPECT_STREQ(AT_DataTypeName(t.code), t.name);
  }
  for (int unknown : {0, 4, 5, 7, 13, -1, 1000}) {
    EXPECT_EQ(CreateXValue(unknown), nullptr) << unknown;
    EXPECT_STREQ(AT_DataTypeName(unknown), L"");
  }
}

TEST(XValues, AssignmentMakesNonNullAndSetNullResets) {
  X_String s;
  EXPECT_TRUE(s.IsNull());
  s = L"Floatglas";
  EXPECT_FALSE(s.IsNull());
  EXPECT_EQ(s.ToKString(), L"Floatglas");
  s.SetNull(true);
  EXPECT_TRUE(s.IsNull());
  EXPECT_TRUE(s.ToKString().IsEmpty());
  s.SetNull(false);  // non-null with the default
  EXPECT_FALSE(s.IsNull());
  EXPECT_TRUE(s.ToKString().IsEmpty());

  X_Int32 i;
  i = 42;
  EXPECT_FALSE(i.IsNull());
  i.SetNull();
  EXPECT_TRUE(i.IsNull());
  EXPECT_EQ(i.ToInt32(), 0);
  i.SetNull(false);
  EXPECT_EQ(i.ToInt32(), 0);  // the old value does not come back

  X_Double d(2.5);
  X_Bool b(true);
  X_Id k(V_ID(9));
  X_DateTime dt(V_DateTime(2020, 1, 1));
  X_Currency c(V_Currency(1.5));
  X_Int16 sh(static_cast<std::int16_t>(-3));
  X_Blob blob(MakeBlob({1}));
  for (X_DataType* v : std::initializer_list<X_DataType*>{&d, &b, &k, &dt, &c, &sh, &blob}) {
    EXPECT_FALSE(v->IsNull());
    v->SetNull(true);
    EXPECT_TRUE(v->IsNull());
  }
  // Readers on null values answer the type's default.
  EXPECT_EQ(d.ToDouble(), 0.0);
  EXPECT_FALSE(b.ToBool());
  EXPECT_FALSE(k.ToKid().IsValid());
  EXPECT_FALSE(dt.ToVDateTime().IsValid());
  EXPECT_EQ(c.ToCurrency(), V_Currency());
  EXPECT_EQ(sh.ToInt16(), 0);
  EXPECT_TRUE(blob.ToArchive().IsNull());
}

TEST(XValues, DefaultReadersOnFreshValues) {
  EXPECT_TRUE(X_String().ToKString().IsEmpty());
  EXPECT_EQ(X_Int16().ToInt16(), 0);
  EXPECT_EQ(X_Int32().ToInt32(), 0);
  EXPECT_EQ(X_Double().ToDouble(), 0.0);
  EXPECT_FALSE(X_Bool().ToBool());
  EXPECT_FALSE(X_Id().ToKid().IsValid());
  EXPECT_FALSE(X_DateTime().ToVDateTime().IsValid());
  EXPECT_TRUE(X_Currency().ToCurrency().IsEmpty());
  EXPECT_TRUE(X_Blob().ToArchive().IsNull());
}

TEST(XValues, SetEmptyPerType) {
  struct Case {
    int code;
    bool nullAfter;
    const wchar_t* textAfter;
  };
  const Case cases[] = {
      {AT_String, false, L""},  {AT_Int16, false, L"0"},  {AT_Int32, false, L"0"},
      {AT_Double, false, L"0"}, {AT_Bool, false, L"0"},   {AT_Currency, false, L"0.0000"},
      {AT_Kid, true, L""},      {AT_DateTime, true, L""}, {AT_Blob, true, L""},
  };
  auto values = OneOfEach();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // From null and from a set value.
    std::unique_ptr<X_DataType> fresh(CreateXValue(c.code));
    fresh->SetEmpty();
    EXPECT_EQ(fresh->IsNull(), c.nullAfter);
    EXPECT_EQ(fresh->ToString(), c.textAfter);
    for (auto& v : values) {
      if (v->GetDataType() != c.code) continue;
      v->SetEmpty();
      EXPECT_EQ(v->IsNull(), c.nullAfter);
      EXPECT_EQ(v->ToString(), c.textAfter);
      EXPECT_TRUE(v->Equals(*fresh));
    }
  }
}

TEST(XValues, EqualsAcrossTypesIsFalse) {
  auto a = OneOfEach();
  auto b = OneOfEach();
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      SCOPED_TRACE(testing::Message() << a[i]->GetDataType() << " vs " << b[j]->GetDataType());
      EXPECT_EQ(a[i]->Equals(*b[j]), i == j);
    }
  }
  // Nulls of different types are not equal either.
  std::unique_ptr<X_DataType> n1(CreateXValue(AT_Int16)), n2(CreateXValue(AT_Int32));
  EXPECT_FALSE(n1->Equals(*n2));
  EXPECT_TRUE(n1->Equals(X_Int16()));
}

TEST(XValues, EqualsWithinTypes) {
  EXPECT_TRUE(X_String(L"a").Equals(X_String(L"a")));
  EXPECT_FALSE(X_String(L"a").Equals(X_String(L"A")));
  EXPECT_FALSE(X_String(L"").Equals(X_String()));  // empty is not null
  EXPECT_FALSE(X_Int32(0).Equals(X_Int32()));
  EXPECT_TRUE(X_Int32().Equals(X_Int32()));
  EXPECT_TRUE(X_Double(std::nan("")).Equals(X_Double(std::nan(""))));
  EXPECT_FALSE(X_Double(1.0).Equals(X_Double(1.0000001)));
  // Blobs compare by bytes; copies share the archive.
  EXPECT_TRUE(X_Blob(MakeBlob({1, 2})).Equals(X_Blob(MakeBlob({1, 2}))));
  EXPECT_FALSE(X_Blob(MakeBlob({1, 2})).Equals(X_Blob(MakeBlob({1, 3}))));
  EXPECT_TRUE(X_Blob(MakeBlob({})).Equals(X_Blob(V_ArchiveRef())));
  EXPECT_FALSE(X_Blob(MakeBlob({1})).Equals(X_Blob(V_ArchiveRef())));
}

TEST(XValues, CloneKeepsTypeValueAndNullness) {
  for (auto& v : OneOfEach()) {
    SCOPED_TRACE(v->GetDataType());
    std::unique_ptr<X_DataType> copy(v->Clone());
    EXPECT_EQ(copy->GetDataType(), v->GetDataType());
    EXPECT_FALSE(copy->IsNull());
    EXPECT_TRUE(copy->Equals(*v));
    EXPECT_EQ(copy->ToString(), v->ToString());

    std::unique_ptr<X_DataType> null(CreateXValue(v->GetDataType()));
    std::unique_ptr<X_DataType> nullCopy(null->Clone());
    EXPECT_EQ(nullCopy->GetDataType(), v->GetDataType());
    EXPECT_TRUE(nullCopy->IsNull());
  }
  // A clone is independent of the original.
  X_String s(L"a");
  std::unique_ptr<X_DataType> c(s.Clone());
  s = L"b";
  EXPECT_EQ(static_cast<X_String&>(*c).ToKString(), L"a");
}

TEST(XValues, ToStringForms) {
  EXPECT_EQ(X_Int16(static_cast<std::int16_t>(-32768)).ToString(), L"-32768");
  EXPECT_EQ(X_Int32(-2147483647 - 1).ToString(), L"-2147483648");
  EXPECT_EQ(X_Bool(true).ToString(), L"1");
  EXPECT_EQ(X_Bool(false).ToString(), L"0");
  EXPECT_EQ(X_Id(V_ID(-1)).ToString(), L"-1");
  EXPECT_EQ(X_DateTime(V_DateTime(2024, 2, 29, 8, 5, 3, 7)).ToString(), L"2024-02-29 08:05:03.007");
  EXPECT_EQ(X_Currency(V_Currency::FromUnits(-5)).ToString(), L"-0.0005");
  EXPECT_EQ(X_Blob(MakeBlob({0xAB, 0x01})).ToString(), L"AB01");
  // A double prints so that it reads back to the same value.
  const double d = 0.1 + 0.2;
  EXPECT_EQ(std::wcstod(X_Double(d).ToString().c_str(), nullptr), d);
}

TEST(XValues, BlobCopiesShareTheArchive) {
  X_Blob a(MakeBlob({1, 2, 3}));
  X_Blob b = a;
  EXPECT_EQ(a.ToArchive().Get(), b.ToArchive().Get());
  V_ArchiveRef ref = b;
  EXPECT_EQ(ref->Bufsize(), 3u);
}

// A value handed over by move is the value itself, set and not null, as a copied one is.
TEST(XValues, MovedValuesAreSetLikeCopiedOnes) {
  const V_LStringW text(L"Isolierglas W\u00e4rmeschutz 4/16/4");
  for (bool move : {false, true}) {
    SCOPED_TRACE(move ? "moved" : "copied");
    X_String s;
    V_LStringW source = text;
    if (move)
      s = std::move(source);
    else
      s = source;
    EXPECT_FALSE(s.IsNull());
    EXPECT_EQ(s.Get(), text);
    X_String t;
    V_LStringW other = text;
    if (move)
      t.Set(std::move(other));
    else
      t.Set(other);
    EXPECT_FALSE(t.IsNull());
    EXPECT_EQ(t.Get(), text);

    auto archive = std::make_shared<V_Archive>();
    archive->StoreInt32(7);
    V_ArchiveRef ref(archive);
    X_Blob b;
    if (move)
      b = std::move(ref);
    else
      b = ref;
    EXPECT_FALSE(b.IsNull());
    EXPECT_EQ(b.Get()->Bufsize(), archive->Bufsize());
  }
}
