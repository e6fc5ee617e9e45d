#include "fnd/VExchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fnd/VExchangeText.h"

namespace {

V_ArchiveRef Blob(std::vector<std::uint8_t> bytes) {
  return V_ArchiveRef(std::make_shared<V_Archive>(std::move(bytes)));
}

// What each typed getter answers, in one record, so that a table can compare all of them at once.
struct Read {
  V_LStringW s;
  std::int16_t i16;
  std::int32_t i32;
  double d;
  bool b;
  V_ID kid;
  V_DateTime dt;
  V_Currency cur;
  const V_Archive* blob;
};

Read ReadAll(const V_ExchangeValue& v) {
  return {v.GetStringValue(), v.GetInt16Value(),    v.GetInt32Value(),    v.GetDoubleValue(),    v.GetBoolValue(),
          v.GetKidValue(),    v.GetDateTimeValue(), v.GetCurrencyValue(), v.GetBlobValue().Get()};
}

const Read kDefaults = {V_LStringW(), 0, 0, 0.0, false, V_ID(), V_DateTime(), V_Currency(), nullptr};

void ExpectRead(const Read& got, const Read& want) {
  EXPECT_EQ(got.s, want.s);
  EXPECT_EQ(got.i16, want.i16);
  EXPECT_EQ(got.i32, want.i32);
  EXPECT_EQ(got.d, want.d);
  EXPECT_EQ(got.b, want.b);
  EXPECT_EQ(got.kid, want.kid);
  EXPECT_EQ(got.dt, want.dt);
  EXPECT_EQ(got.cur, want.cur);
  EXPECT_EQ(got.blob, want.blob);
}

// A small tree: "glas" { "kid" Kid, "name" String, "bo" { "x" Int32 }, "list" [ {..}, {..} ] } at version 2.
std::unique_ptr<V_ExchangeItemClass> SampleTree() {
  auto root = std::make_unique<V_ExchangeItemClass>(L"glas");
  root->AddVersionEntry(2);
  root->AddValue(L"kid", X_Id(V_ID(5)));
  root->AddValue(L"name", X_String(L"Float 4 mm"));
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"x", X_Int32(1));
  root->AddItem(bo);
  auto* list = new V_ExchangeItemSequence(L"list");
  for (int i = 0; i < 2; ++i) {
    auto* e = new V_ExchangeItemClass(L"entry");
    e->AddValue(L"i", X_Int32(i));
    list->AddItem(e);
  }
  root->AddItem(list);
  return root;
}

}  // namespace

TEST(VExchange, TypedGettersAnswerTheDefaultForOtherTypes) {
  const V_DateTime when(2024, 2, 29, 12, 0);
  const V_ArchiveRef blob = Blob({1, 2});
  struct Case {
    const char* name;
    std::unique_ptr<X_DataType> value;
    Read expected;
  };
  std::vector<Case> cases;
  auto add = [&cases](const char* name, X_DataType* v, Read r) {
    cases.push_back({name, std::unique_ptr<X_DataType>(v), r});
  };
  Read r = kDefaults;
  r.s = L"42";
  add("String", new X_String(L"42"), r);
  r = kDefaults;
  r.i16 = 42;
  add("Int16", new X_Int16(static_cast<std::int16_t>(42)), r);
  r = kDefaults;
  r.i32 = 42;
  add("Int32", new X_Int32(42), r);
  r = kDefaults;
  r.d = 42.5;
  add("Double", new X_Double(42.5), r);
  r = kDefaults;
  r.b = true;
  add("Bool", new X_Bool(true), r);
  r = kDefaults;
  r.kid = V_ID(42);
  add("Kid", new X_Id(V_ID(42)), r);
  r = kDefaults;
  r.dt = when;
  add("DateTime", new X_DateTime(when), r);
  r = kDefaults;
  r.cur = V_Currency::FromUnits(420000);
  add("Currency", new X_Currency(V_Currency::FromUnits(420000)), r);
  r = kDefaults;
  r.blob = blob.Get();
  add("Blob", new X_Blob(blob), r);
  ASSERT_EQ(cases.size(), 9u);  // every type

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const V_ExchangeValue v(L"v", *c.value);
    EXPECT_FALSE(v.IsNull());
    EXPECT_EQ(v.GetDataType(), c.value->GetDataType());
    ExpectRead(ReadAll(v), c.expected);
    // The null value of the same type answers every default, its own getter included.
    std::unique_ptr<X_DataType> null(CreateXValue(c.value->GetDataType()));
    const V_ExchangeValue n(L"n", *null);
    EXPECT_TRUE(n.IsNull());
    EXPECT_EQ(n.GetDataType(), c.value->GetDataType());
    ExpectRead(ReadAll(n), kDefaults);
  }
}

TEST(VExchange, ValueKeepsACopyOfItsNullableValue) {
  X_String s(L"a");
  V_ExchangeValue v(L"name", s);
  s = L"b";
  EXPECT_EQ(v.GetStringValue(), L"a");
  V_ExchangeValue copy(v);
  V_ExchangeValue assigned(L"other", X_Int32(1));
  assigned = v;
  EXPECT_EQ(assigned.GetName(), L"name");
  EXPECT_EQ(assigned.GetDataType(), AT_String);
  EXPECT_TRUE(copy.Equals(v));
  // Each holds its own value: changing the original changes neither the copy nor the assigned one.
  v = V_ExchangeValue(L"later", X_Int32(7));
  EXPECT_EQ(copy.GetStringValue(), L"a");
  EXPECT_EQ(assigned.GetStringValue(), L"a");
  EXPECT_EQ(v.GetInt32Value(), 7);
}

TEST(VExchange, ChildrenKeepInsertionOrder) {
  V_ExchangeItemClass item(L"root");
  const wchar_t* names[] = {L"z", L"a", L"m", L"a", L"b"};
  for (const wchar_t* n : names) item.AddValue(n, X_Int32(item.GetCount()));
  ASSERT_EQ(item.GetCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(item.GetAt(i)->GetName(), names[i]);
    EXPECT_EQ(item.GetAt(i)->GetExchangeValue()->GetInt32Value(), i);
  }
  EXPECT_EQ(item.GetAt(5), nullptr);
  EXPECT_EQ(item.GetAt(-1), nullptr);
}

TEST(VExchange, LookupAnswersTheFirstMatchOfEachKind) {
  V_ExchangeItemClass root(L"root");
  auto* subFirst = new V_ExchangeItemClass(L"dup");
  root.AddItem(subFirst);                                                 // 0: item class "dup"
  const V_ExchangeValue* valueFirst = root.AddValue(L"dup", X_Int32(1));  // 1: value "dup"
  root.AddValue(L"dup", X_Int32(2));                                      // 2: a second value "dup"
  auto* seq = new V_ExchangeItemSequence(L"dup");
  root.AddItem(seq);  // 3: sequence "dup"
  auto* subSecond = new V_ExchangeItemClass(L"dup");
  root.AddItem(subSecond);  // 4: a second item class "dup"

  EXPECT_EQ(root.GetItem(L"dup"), subFirst);         // any kind: the first child
  EXPECT_EQ(root.GetItemValue(L"dup"), valueFirst);  // skips the sub-item of the same name
  EXPECT_EQ(root.GetItemValue(L"dup")->GetInt32Value(), 1);
  EXPECT_EQ(root.GetItemClass(L"dup"), subFirst);
  EXPECT_EQ(root.GetItemSequence(L"dup"), seq);
  EXPECT_EQ(root.GetItem(L"DUP"), nullptr);  // names are exact
  EXPECT_EQ(root.GetItemValue(L"none"), nullptr);
  EXPECT_EQ(root.GetItemClass(L"none"), nullptr);
  EXPECT_EQ(root.GetItemSequence(L"none"), nullptr);

  V_ExchangeItemClass valuesOnly(L"v");
  valuesOnly.AddValue(L"a", X_Int32(1));
  EXPECT_EQ(valuesOnly.GetItemClass(L"a"), nullptr);
  EXPECT_EQ(valuesOnly.GetItemSequence(L"a"), nullptr);

  const V_ExchangeItemClass& constRoot = root;
  EXPECT_EQ(constRoot.GetItem(L"dup"), subFirst);
  EXPECT_EQ(constRoot.GetItemClass(L"dup"), subFirst);
  EXPECT_EQ(constRoot.GetItemSequence(L"dup"), seq);
}

TEST(VExchange, GetItemClassByIdx) {
  V_ExchangeItemSequence seq(L"list");
  auto* first = new V_ExchangeItemClass(L"e");
  seq.AddItem(first);
  seq.AddValue(L"v", X_Bool(true));
  EXPECT_EQ(seq.GetItemClassByIdx(0), first);
  EXPECT_EQ(seq.GetItemClassByIdx(1), nullptr);  // a value is no item class
  EXPECT_EQ(seq.GetItemClassByIdx(2), nullptr);
  EXPECT_EQ(seq.GetItemClassByIdx(-1), nullptr);
  EXPECT_EQ(seq.GetItemClassByIdx(1 << 30), nullptr);
  const V_ExchangeItemSequence& c = seq;
  EXPECT_EQ(c.GetItemClassByIdx(0), first);
  EXPECT_EQ(c.GetItemClassByIdx(5), nullptr);
}

TEST(VExchange, AddItemIgnoresNullAndSelf) {
  V_ExchangeItemClass item(L"root");
  EXPECT_EQ(item.AddItem(nullptr), nullptr);
  EXPECT_EQ(item.AddItem(&item), nullptr);
  EXPECT_EQ(item.GetCount(), 0);
  V_ExchangeItemSequence seq(L"s");
  EXPECT_EQ(seq.Add(&seq), nullptr);
  EXPECT_EQ(seq.GetCount(), 0);
  auto* child = new V_ExchangeItemClass(L"c");
  EXPECT_EQ(item.Add(child), child);
  EXPECT_EQ(item.GetCount(), 1);
}

TEST(VExchange, ExtractItemAliveDetachesAndRemoveItemDeletes) {
  auto root = SampleTree();
  const int before = root->GetCount();
  std::unique_ptr<V_ExchangeItem> bo(root->ExtractItemAlive(L"bo"));
  ASSERT_NE(bo, nullptr);
  EXPECT_EQ(root->GetCount(), before - 1);
  EXPECT_EQ(root->GetItem(L"bo"), nullptr);
  ASSERT_NE(bo->GetExchangeItemClass(), nullptr);
  EXPECT_EQ(bo->GetExchangeItemClass()->GetItemValue(L"x")->GetInt32Value(), 1);  // alive and whole
  EXPECT_EQ(root->ExtractItemAlive(L"bo"), nullptr);
  // Order of the rest is kept.
  EXPECT_EQ(root->GetAt(0)->GetName(), L"kid");
  EXPECT_EQ(root->GetAt(2)->GetName(), L"list");

  EXPECT_TRUE(root->RemoveItem(L"name"));
  EXPECT_FALSE(root->RemoveItem(L"name"));
  EXPECT_EQ(root->GetCount(), before - 2);
  root->RemoveAll();
  EXPECT_EQ(root->GetCount(), 0);
}

TEST(VExchange, CloneIsDeepAndEqual) {
  auto root = SampleTree();
  std::unique_ptr<V_ExchangeItem> copy(root->Clone());
  ASSERT_NE(copy->GetExchangeItemClass(), nullptr);
  EXPECT_TRUE(copy->Equals(*root));
  EXPECT_TRUE(root->Equals(*copy));
  EXPECT_EQ(copy->GetExchangeItemClass()->GetVersionEntry(), 2);
  // Changing the copy leaves the original.
  V_ExchangeItemClass* cbo = copy->GetExchangeItemClass()->GetItemClass(L"bo");
  ASSERT_NE(cbo, nullptr);
  EXPECT_NE(cbo, root->GetItemClass(L"bo"));
  cbo->AddValue(L"y", X_Int32(2));
  EXPECT_FALSE(copy->Equals(*root));
  EXPECT_EQ(root->GetItemClass(L"bo")->GetCount(), 1);
  // Sequences clone deep too.
  std::unique_ptr<V_ExchangeItem> seqCopy(root->GetItemSequence(L"list")->Clone());
  EXPECT_TRUE(seqCopy->Equals(*root->GetItemSequence(L"list")));
  EXPECT_NE(seqCopy->GetExchangeItemSequence()->GetAt(0), root->GetItemSequence(L"list")->GetAt(0));
}

// Copies share their children until one side changes them; each tree must still behave as if it
// owned deep copies.
TEST(VExchange, CopiesShareUntilChangedAndOutliveTheOriginal) {
  auto original = SampleTree();
  std::unique_ptr<V_ExchangeItem> copyItem(original->Clone());
  V_ExchangeItemClass* copy = copyItem->GetExchangeItemClass();
  const V_ExchangeItemClass& constCopy = *copy;
  const V_ExchangeItemClass& constOriginal = *original;
  // Read access shares: the very same child objects.
  EXPECT_EQ(constCopy.GetItemClass(L"bo"), constOriginal.GetItemClass(L"bo"));

  // Changes through any non-const accessor stay on their side, at every depth.
  copy->GetItemSequence(L"list")->GetItemClassByIdx(0)->AddValue(L"added", X_Int32(7));
  copy->GetItem(L"name")->SetName(L"renamed");
  original->GetAt(0)->SetName(L"kid2");
  EXPECT_EQ(constOriginal.GetItemSequence(L"list")->GetItemClassByIdx(0)->GetItemValue(L"added"), nullptr);
  EXPECT_NE(constOriginal.GetItem(L"name"), nullptr);
  EXPECT_EQ(constCopy.GetAt(0)->GetName(), L"kid");
  EXPECT_EQ(constCopy.GetItemSequence(L"list")->GetItemClassByIdx(0)->GetItemValue(L"added")->GetInt32Value(), 7);
  // What neither side changed is still shared.
  EXPECT_EQ(constCopy.GetItemClass(L"bo"), constOriginal.GetItemClass(L"bo"));

  // The copy lives on when the original is gone (the sanitizer build checks the memory).
  auto expected = std::unique_ptr<V_ExchangeItem>(copy->Clone());
  original.reset();
  EXPECT_TRUE(copyItem->Equals(*expected));
  EXPECT_EQ(constCopy.GetItemClass(L"bo")->GetItemValue(L"x")->GetInt32Value(), 1);
}

TEST(VExchange, ExtractItemAliveHandsOverTheChildOrACopyOfAShared) {
  // Not shared: the caller gets the very object the container held.
  auto root = SampleTree();
  V_ExchangeItem* held = root->GetItem(L"bo");
  std::unique_ptr<V_ExchangeItem> extracted(root->ExtractItemAlive(L"bo"));
  EXPECT_EQ(extracted.get(), held);

  // Shared with a copy: the caller gets a copy of its own, the copy keeps its child.
  auto original = SampleTree();
  std::unique_ptr<V_ExchangeItem> copy(original->Clone());
  std::unique_ptr<V_ExchangeItem> fromOriginal(original->ExtractItemAlive(L"bo"));
  ASSERT_NE(fromOriginal, nullptr);
  fromOriginal->GetExchangeItemClass()->AddValue(L"y", X_Int32(2));
  const V_ExchangeItemClass& constCopy = *copy->GetExchangeItemClass();
  ASSERT_NE(constCopy.GetItemClass(L"bo"), nullptr);
  EXPECT_EQ(constCopy.GetItemClass(L"bo")->GetCount(), 1);
  // A child extracted from a container may be added to another one.
  V_ExchangeItemClass other(L"other");
  other.AddItem(fromOriginal.release());
  EXPECT_EQ(other.GetItemClass(L"bo")->GetItemValue(L"y")->GetInt32Value(), 2);
}

TEST(VExchange, EqualsTable) {
  struct Case {
    const char* what;
    void (*change)(V_ExchangeItemClass&);
  };
  const Case cases[] = {
      {"version", [](V_ExchangeItemClass& r) { r.AddVersionEntry(3); }},
      {"name", [](V_ExchangeItemClass& r) { r.SetName(L"Glas"); }},
      {"order of children",
       [](V_ExchangeItemClass& r) {
         r.RemoveItem(L"name");
         r.AddValue(L"name", X_String(L"Float 4 mm"));  // the same value, now last
       }},
      {"value",
       [](V_ExchangeItemClass& r) {
         r.GetItemClass(L"bo")->RemoveAll();
         r.GetItemClass(L"bo")->AddValue(L"x", X_Int32(2));
       }},
      {"value type",
       [](V_ExchangeItemClass& r) {
         r.GetItemClass(L"bo")->RemoveAll();
         r.GetItemClass(L"bo")->AddValue(L"x", X_Int16(static_cast<std::int16_t>(1)));
       }},
      {"null value",
       [](V_ExchangeItemClass& r) {
         r.GetItemClass(L"bo")->RemoveAll();
         r.GetItemClass(L"bo")->AddValue(L"x", X_Int32());
       }},
      {"children of a sequence",
       [](V_ExchangeItemClass& r) {
         delete r.ExtractItemAlive(L"list");
         r.AddItem(new V_ExchangeItemSequence(L"list"));
       }},
      {"child name", [](V_ExchangeItemClass& r) { r.GetItemClass(L"bo")->SetName(L"BO"); }},
      {"sequence order",
       [](V_ExchangeItemClass& r) {
         V_ExchangeItemSequence* s = r.GetItemSequence(L"list");
         V_ExchangeItem* first = s->ExtractItemAlive(L"entry");
         s->AddItem(first);
       }},
      {"extra child", [](V_ExchangeItemClass& r) { r.AddValue(L"extra", X_Bool(false)); }},
      {"kind",
       [](V_ExchangeItemClass& r) {
         delete r.ExtractItemAlive(L"bo");
         auto* s = new V_ExchangeItemSequence(L"bo");
         auto* e = new V_ExchangeItemClass(L"x");
         s->AddItem(e);
         r.AddItem(s);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = SampleTree();
    auto b = SampleTree();
    ASSERT_TRUE(a->Equals(*b));
    c.change(*b);
    EXPECT_FALSE(a->Equals(*b));
    EXPECT_FALSE(b->Equals(*a));
  }
  // A version entry of 1 and no entry read alike but do not compare equal.
  V_ExchangeItemClass none(L"v"), one(L"v");
  one.AddVersionEntry(1);
  EXPECT_EQ(none.GetVersion(), one.GetVersion());
  EXPECT_FALSE(none.Equals(one));
  EXPECT_TRUE(V_ExchangeItemClass(one).Equals(one));
  // Different kinds of item never compare equal.
  const V_ExchangeItemClass cls(L"x");
  const V_ExchangeItemSequence seq(L"x");
  const V_ExchangeValue val(L"x", X_Int32(1));
  EXPECT_FALSE(cls.Equals(seq));
  EXPECT_FALSE(seq.Equals(cls));
  EXPECT_FALSE(val.Equals(cls));
  EXPECT_FALSE(cls.Equals(val));
  // A value and a null value of the same type differ; two nulls agree.
  EXPECT_FALSE(V_ExchangeValue(L"v", X_Int32(0)).Equals(V_ExchangeValue(L"v", X_Int32())));
  EXPECT_TRUE(V_ExchangeValue(L"v", X_Int32()).Equals(V_ExchangeValue(L"v", X_Int32())));
  EXPECT_FALSE(V_ExchangeValue(L"v", X_Int32(1)).Equals(V_ExchangeValue(L"w", X_Int32(1))));
}

// --- versions ----------------------------------------------------------------

class VersionRange : public ::testing::Test {
 protected:
  void SetUp() override { VGetActiveErrorHandler()->RemoveAll(); }
  void TearDown() override { VGetActiveErrorHandler()->RemoveAll(); }
};

TEST_F(VersionRange, ItemWithoutAVersionEntryReadsAsOne) {
  V_ExchangeItemClass item(L"glas");
  EXPECT_FALSE(item.HasVersionEntry());
  EXPECT_EQ(item.GetVersion(), 1);
  EXPECT_EQ(item.CheckVersionRange(1, 3, "Reader.cpp", 800), 1);
  EXPECT_TRUE(VGetActiveErrorHandler()->IsEmpty());
  EXPECT_EQ(item.CheckVersionRange(2, 3, "Reader.cpp", 800), 0);  // 1 is below this range
  EXPECT_EQ(VGetActiveErrorHandler()->GetCount(), 1u);
}

TEST_F(VersionRange, AcceptedAndRefusedVersions) {
  struct Case {
    int version;
    bool accepted;
  };
  const Case cases[] = {{2, true},  {3, true},  {5, true},   {1, false},
                        {6, false}, {0, false}, {-1, false}, {1000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    V_Error* handler = VGetActiveErrorHandler();
    handler->RemoveAll();
    V_ExchangeItemClass item(L"glastyp");
    item.AddVersionEntry(c.version);
    EXPECT_TRUE(item.HasVersionEntry());
    EXPECT_EQ(item.GetVersion(), c.version);
    const int answer = item.CheckVersionRange(2, 5, "Reader.cpp", 800);
    if (c.accepted) {
      EXPECT_EQ(answer, c.version);
      EXPECT_TRUE(handler->IsEmpty());
      continue;
    }
    EXPECT_LT(answer, 1);
    ASSERT_EQ(handler->GetCount(), 1u);
    // The text names the item, its version and the range.
    const V_LStringW text = handler->GetEntry(0).Display();
    for (const V_LStringW& part : {V_LStringW(L"glastyp"), MakeString(c.version), V_LStringW(L"2"), V_LStringW(L"5")}) {
      EXPECT_NE(text.Find(part), -1) << std::wstring(text.view());
    }
  }
}

TEST_F(VersionRange, ReportLandsInTheCookiesError) {
  V_Error* fallback = VGetActiveErrorHandler();
  V_Error caller;
  V_ExchangeItemClass item(L"glas");
  item.AddVersionEntry(9);
  {
    V_ErrorHandlerCookie cookie(&caller);
    EXPECT_EQ(item.CheckVersionRange(2, 5, "Reader.cpp", 800), 0);
  }
  EXPECT_TRUE(fallback->IsEmpty());
  ASSERT_EQ(caller.GetCount(), 1u);
  const V_LStringW text = caller.GetEntry(0).Display();
  for (const wchar_t* part : {L"glas", L"9", L"2", L"5"}) EXPECT_NE(text.Find(part), -1) << part;
  // Without the cookie, the default handler gets it.
  EXPECT_EQ(item.CheckVersionRange(2, 5, nullptr, 0), 0);
  EXPECT_EQ(fallback->GetCount(), 1u);
  EXPECT_EQ(caller.GetCount(), 1u);
}

TEST(VExchange, ContainerInfoFlag) {
  V_ExchangeContainerInfo info;
  EXPECT_FALSE(info.IsShortExport());
  info.SetShortExport(true);
  EXPECT_TRUE(info.IsShortExport());
  EXPECT_TRUE(V_ExchangeContainerInfo(true).IsShortExport());
  EXPECT_EQ(info.ClassName(), L"V_ExchangeContainerInfo");
  EXPECT_EQ(info.LowerClassName(), L"v_exchangecontainerinfo");
}

// Items that share a name behave in every respect like items holding their own copy of it: lookups,
// equality, copies, renaming one item, and the text form.
TEST(VExchange, SharedNamesBehaveAsOwnNames) {
  const V_ExchangeName kurzbez = V_ExchangeName::Of(L"kurzbez");
  EXPECT_EQ(&V_ExchangeName::Of(L"kurzbez").Text(), &kurzbez.Text());  // one text per name
  EXPECT_NE(&V_ExchangeName::Of(L"langbez").Text(), &kurzbez.Text());
  EXPECT_EQ(kurzbez.Text(), V_LStringW(L"kurzbez"));

  auto build = [](bool shared) {
    auto bo = shared ? std::make_unique<V_ExchangeItemClass>(V_ExchangeName::Of(L"bo"))
                     : std::make_unique<V_ExchangeItemClass>(L"bo");
    bo->AddVersionEntry(2);
    if (shared) {
      bo->AddValue(V_ExchangeName::Of(L"kurzbez"), X_String(L"ISO-4-16-4"));
      bo->AddItem(new V_ExchangeValue(V_ExchangeName::Of(L"aktiv"), X_Bool(true)));
      bo->AddItem(new V_ExchangeItemSequence(V_ExchangeName::Of(L"liste")));
    } else {
      bo->AddValue(L"kurzbez", X_String(L"ISO-4-16-4"));
      bo->AddItem(new V_ExchangeValue(L"aktiv", X_Bool(true)));
      bo->AddItem(new V_ExchangeItemSequence(L"liste"));
    }
    return bo;
  };
  const auto own = build(false);
  const auto shared = build(true);
  EXPECT_TRUE(shared->HasSharedName());
  EXPECT_FALSE(own->HasSharedName());
  EXPECT_TRUE(shared->Equals(*own));
  EXPECT_TRUE(own->Equals(*shared));
  EXPECT_EQ(V_ExchangeText::Write(*shared), V_ExchangeText::Write(*own));
  EXPECT_EQ(V_ExchangeText::Write(*shared, true), V_ExchangeText::Write(*own, true));
  ASSERT_NE(shared->GetItemValue(L"kurzbez"), nullptr);
  EXPECT_EQ(shared->GetItemValue(L"kurzbez")->GetStringValue(), V_LStringW(L"ISO-4-16-4"));
  EXPECT_NE(shared->GetItemSequence(L"liste"), nullptr);

  // A copy keeps the shared name; renaming the copy's value leaves the original and the name alone.
  std::unique_ptr<V_ExchangeItem> copy(shared->Clone());
  EXPECT_TRUE(copy->Equals(*shared));
  auto* copied = copy->GetExchangeItemClass()->GetItem(L"kurzbez");
  ASSERT_NE(copied, nullptr);
  copied->SetName(L"kurzbez2");
  EXPECT_FALSE(copied->HasSharedName());
  EXPECT_EQ(copied->GetName(), V_LStringW(L"kurzbez2"));
  EXPECT_NE(shared->GetItemValue(L"kurzbez"), nullptr);
  EXPECT_EQ(copy->GetExchangeItemClass()->GetItemValue(L"kurzbez"), nullptr);
  EXPECT_EQ(V_ExchangeName::Of(L"kurzbez").Text(), V_LStringW(L"kurzbez"));

  // Assignment between own and shared names, both ways.
  V_ExchangeValue a(L"a", X_Int32(1));
  V_ExchangeValue b(V_ExchangeName::Of(L"b"), X_Int32(2));
  a = b;
  EXPECT_TRUE(a.HasSharedName());
  EXPECT_TRUE(a.Equals(b));
  V_ExchangeValue c(L"c", X_Int32(3));
  b = c;
  EXPECT_FALSE(b.HasSharedName());
  EXPECT_EQ(b.GetName(), V_LStringW(L"c"));
  EXPECT_EQ(a.GetName(), V_LStringW(L"b"));
}

// --- a value's own storage: every type, null, copies ---------------------------

static_assert(sizeof(V_ExchangeValue) <= 32, "a value costs at most 32 bytes");

namespace {

// One nullable value of every type, with the values at the edges of what each type holds: negative
// numbers (sign kept in a wider slot), NaN, a date-time before 1970, an empty but present text, a
// present date-time or blob that holds no date-time or no archive, and the null value of each type.
std::vector<std::pair<std::string, std::unique_ptr<X_DataType>>> EdgeValues() {
  std::vector<std::pair<std::string, std::unique_ptr<X_DataType>>> v;
  auto add = [&v](std::string name, X_DataType* value) {
    v.emplace_back(std::move(name), std::unique_ptr<X_DataType>(value));
  };
  add("text", new X_String(L"Isolierglas 4/16/4 mit einem Text, der länger als ein kurzer ist"));
  add("empty text", new X_String(L""));
  add("int16 min", new X_Int16(static_cast<std::int16_t>(-32768)));
  add("int16 -1", new X_Int16(static_cast<std::int16_t>(-1)));
  add("int32 min", new X_Int32(std::numeric_limits<std::int32_t>::min()));
  add("int32 max", new X_Int32(std::numeric_limits<std::int32_t>::max()));
  add("double", new X_Double(-1234.5625));
  add("double NaN", new X_Double(std::numeric_limits<double>::quiet_NaN()));
  add("double -0", new X_Double(-0.0));
  add("bool true", new X_Bool(true));
  add("bool false", new X_Bool(false));
  add("kid", new X_Id(V_ID(std::numeric_limits<std::int64_t>::max() - 7)));
  add("negative kid", new X_Id(V_ID(-42)));
  add("date-time", new X_DateTime(V_DateTime(2024, 2, 29, 23, 59, 58, 999)));
  add("date-time before 1970", new X_DateTime(V_DateTime(1969, 12, 31, 23, 59, 59, 1)));
  add("present invalid date-time", new X_DateTime(V_DateTime()));
  add("currency", new X_Currency(V_Currency::FromUnits(-123456789012345)));
  add("blob", new X_Blob(Blob({0, 1, 2, 254, 255})));
  add("empty blob", new X_Blob(Blob({})));
  add("present blob without archive", new X_Blob(V_ArchiveRef()));
  for (AT_DataType type :
       {AT_String, AT_Int16, AT_Int32, AT_Double, AT_DateTime, AT_Blob, AT_Kid, AT_Bool, AT_Currency}) {
    add("null " + V_LStringW(AT_DataTypeName(type)).ToUtf8(), CreateXValue(type));
  }
  return v;
}

// The value answers what the nullable value it was made from holds, through every reader.
void ExpectHolds(const V_ExchangeValue& v, const X_DataType& given) {
  EXPECT_EQ(v.GetDataType(), given.GetDataType());
  EXPECT_EQ(v.IsNull(), given.IsNull());
  X_AnyValue held = v.GetValue();
  const X_AnyValue back(held);  // a holder copies as a value
  EXPECT_EQ(back.GetDataType(), given.GetDataType());
  EXPECT_EQ(back.IsNull(), given.IsNull());
  EXPECT_TRUE(back.Equals(given)) << back.ToString().ToUtf8();
  EXPECT_TRUE(given.Equals(back));
  EXPECT_EQ(back.ToString(), given.ToString());
  if (given.IsNull()) {
    ExpectRead(ReadAll(v), kDefaults);
    return;
  }
  switch (given.GetDataType()) {
    case AT_String: EXPECT_EQ(v.GetStringValue(), static_cast<const X_String&>(given).Get()); break;
    case AT_Int16: EXPECT_EQ(v.GetInt16Value(), static_cast<const X_Int16&>(given).Get()); break;
    case AT_Int32: EXPECT_EQ(v.GetInt32Value(), static_cast<const X_Int32&>(given).Get()); break;
    case AT_Double: {
      const double d = static_cast<const X_Double&>(given).Get();
      EXPECT_TRUE(std::isnan(d) ? std::isnan(v.GetDoubleValue()) : v.GetDoubleValue() == d);
      EXPECT_EQ(std::signbit(v.GetDoubleValue()), std::signbit(d));
      break;
    }
    case AT_Bool: EXPECT_EQ(v.GetBoolValue(), static_cast<const X_Bool&>(given).Get()); break;
    case AT_Kid: EXPECT_EQ(v.GetKidValue(), static_cast<const X_Id&>(given).Get()); break;
    case AT_DateTime: {
      const V_DateTime& t = static_cast<const X_DateTime&>(given).Get();
      EXPECT_EQ(v.GetDateTimeValue(), t);
      EXPECT_EQ(v.GetDateTimeValue().IsValid(), t.IsValid());
      EXPECT_EQ(v.GetDateTimeValue().GetMilliseconds(), t.GetMilliseconds());
      break;
    }
    case AT_Currency: EXPECT_EQ(v.GetCurrencyValue(), static_cast<const X_Currency&>(given).Get()); break;
    case AT_Blob: {
      const V_ArchiveRef& a = static_cast<const X_Blob&>(given).Get();
      EXPECT_EQ(v.GetBlobValue().Get(), a.Get());  // the same archive, shared
      break;
    }
    default: ADD_FAILURE() << "unexpected type";
  }
}

}  // namespace

TEST(VExchangeValueStorage, EveryTypeReadsBackAsItWasGiven) {
  const auto values = EdgeValues();
  for (const auto& [name, given] : values) {
    SCOPED_TRACE(name);
    ExpectHolds(V_ExchangeValue(L"v", *given), *given);
    ExpectHolds(V_ExchangeValue(V_ExchangeName::Of(L"shared"), *given), *given);
  }
  // A text moved in reads as the text it was.
  X_String moved(L"ein Text, der verschoben wird");
  ExpectHolds(V_ExchangeValue(L"v", std::move(moved)), X_String(L"ein Text, der verschoben wird"));
  ExpectHolds(V_ExchangeValue(L"v", X_String()), X_String());
  ExpectHolds(V_ExchangeValue(L"v", X_String(L"")), X_String(L""));
}

// Copies, clones and assignments between values of any two types hold the value of their source and
// outlive it; a value shared by two trees and changed through one keeps the other's.
TEST(VExchangeValueStorage, CopiesClonesAndAssignmentsOfEveryType) {
  const auto values = EdgeValues();
  for (const auto& [name, given] : values) {
    SCOPED_TRACE(name);
    auto original = std::make_unique<V_ExchangeValue>(L"v", *given);
    const V_ExchangeValue copy(*original);
    std::unique_ptr<V_ExchangeItem> clone(original->Clone());
    ASSERT_NE(clone->GetExchangeValue(), nullptr);
    EXPECT_TRUE(copy.Equals(*original));
    EXPECT_TRUE(clone->Equals(*original));
    V_ExchangeValue& self = *original;
    *original = self;  // assignment to itself keeps the value
    ExpectHolds(*original, *given);
    for (const auto& [otherName, other] : values) {
      SCOPED_TRACE(otherName);
      V_ExchangeValue onto(L"w", *other);
      onto = *original;
      EXPECT_TRUE(onto.Equals(*original));
      ExpectHolds(onto, *given);
    }
    original.reset();  // the copies hold their own (the sanitizer build checks the memory)
    ExpectHolds(copy, *given);
    ExpectHolds(*clone->GetExchangeValue(), *given);

    V_ExchangeItemClass tree(L"bo");
    tree.AddValue(L"v", *given);
    std::unique_ptr<V_ExchangeItem> treeCopy(tree.Clone());
    V_ExchangeItem* mine = treeCopy->GetExchangeItemClass()->GetAt(0);  // copied: the child is shared
    ASSERT_NE(mine->GetExchangeValue(), nullptr);
    *mine->GetExchangeValue() = V_ExchangeValue(L"v", X_Int32(5));
    ExpectHolds(*static_cast<const V_ExchangeItemClass&>(tree).GetAt(0)->GetExchangeValue(), *given);
  }
}

// Values whose eight stored bytes agree but whose types or flags differ are different values.
TEST(VExchangeValueStorage, EqualsTellsApartTypesWithTheSameStoredBits) {
  struct Case {
    const char* what;
    std::unique_ptr<X_DataType> a, b;
    bool equal;
  };
  Case cases[] = {
      {"int16 and int32", std::make_unique<X_Int16>(std::int16_t{1}), std::make_unique<X_Int32>(1), false},
      {"int32 and bool", std::make_unique<X_Int32>(1), std::make_unique<X_Bool>(true), false},
      {"int32 and kid", std::make_unique<X_Int32>(1), std::make_unique<X_Id>(V_ID(1)), false},
      {"kid and currency", std::make_unique<X_Id>(V_ID(1)), std::make_unique<X_Currency>(V_Currency::FromUnits(1)),
       false},
      {"zero and null", std::make_unique<X_Int32>(0), std::make_unique<X_Int32>(), false},
      {"invalid date-time and null", std::make_unique<X_DateTime>(V_DateTime()), std::make_unique<X_DateTime>(),
       false},
      {"date-time at 0 ms and invalid", std::make_unique<X_DateTime>(V_DateTime::FromMilliseconds(0)),
       std::make_unique<X_DateTime>(V_DateTime()), false},
      {"empty text and null", std::make_unique<X_String>(L""), std::make_unique<X_String>(), false},
      {"null text and null int32", std::make_unique<X_String>(), std::make_unique<X_Int32>(), false},
      {"NaN and NaN", std::make_unique<X_Double>(std::nan("")), std::make_unique<X_Double>(std::nan("")), true},
      {"equal bytes in two archives", std::make_unique<X_Blob>(Blob({7, 8})), std::make_unique<X_Blob>(Blob({7, 8})),
       true},
      {"other bytes", std::make_unique<X_Blob>(Blob({7, 8})), std::make_unique<X_Blob>(Blob({7, 9})), false},
      {"empty archive and none", std::make_unique<X_Blob>(Blob({})), std::make_unique<X_Blob>(V_ArchiveRef()), true},
      {"equal texts", std::make_unique<X_String>(L"a"), std::make_unique<X_String>(L"a"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.a->Equals(*c.b), c.equal);  // the nullable values themselves agree
    EXPECT_EQ(V_ExchangeValue(L"v", *c.a).Equals(V_ExchangeValue(L"v", *c.b)), c.equal);
    EXPECT_EQ(V_ExchangeValue(L"v", *c.b).Equals(V_ExchangeValue(L"v", *c.a)), c.equal);
  }
}

// Values made in one block live and die apart: each is held, shared, handed on and deleted like a
// value of its own, in any order, and the block goes with the last of them (the sanitizer build
// checks that nothing is freed twice, early or never).
TEST(VExchangeValueBlock, ValuesOfOneBlockLiveAndDieApartInAnyOrder) {
  const V_ExchangeName name = V_ExchangeName::Of(L"v");
  struct Case {
    const char* what;
    int capacity;
    int made;
  };
  const Case cases[] = {
      {"every slot made", 4, 4},
      {"fewer made than room", 6, 3},
      {"more made than room", 2, 5},
      {"none made", 3, 0},
      {"no room", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto item = std::make_unique<V_ExchangeItemClass>(L"bo");
    {
      V_ExchangeValueBlock values(c.capacity);
      for (int i = 0; i < c.made; ++i) {
        if (i % 2 == 0)
          item->AddItem(values.Make(name, X_Int32(i)));
        else
          item->AddItem(values.Make(name, X_String(V_LStringW(L"Text ") + V_LStringW(std::to_wstring(i).c_str()))));
      }
      // A value deleted while its maker still makes.
      if (c.made > 0) {
        std::unique_ptr<V_ExchangeItem> first(item->ExtractItemAlive(L"v"));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetExchangeValue()->GetInt32Value(), 0);
      }
    }
    ASSERT_EQ(item->GetCount(), c.made > 0 ? c.made - 1 : 0);
    std::unique_ptr<V_ExchangeItem> copy(item->Clone());  // shares the values
    std::unique_ptr<V_ExchangeItem> handed;
    if (item->GetCount() > 1) handed.reset(item->GetExchangeItemClass()->ExtractItemAlive(L"v"));  // a shared one: a copy
    item.reset();  // the copy keeps the shared values
    const auto* kept = copy->GetExchangeItemClass();
    for (int i = 0; i < kept->GetCount(); ++i) {
      const V_ExchangeValue* v = kept->GetAt(i)->GetExchangeValue();
      ASSERT_NE(v, nullptr);
      const int made = i + 1;
      if (made % 2 == 0)
        EXPECT_EQ(v->GetInt32Value(), made);
      else
        EXPECT_EQ(v->GetStringValue(), V_LStringW(L"Text ") + V_LStringW(std::to_wstring(made).c_str()));
    }
    // Changing one through the copy leaves it whole; deleting the rest one by one frees the block.
    if (kept->GetCount() > 0) {
      *copy->GetExchangeItemClass()->GetAt(0)->GetExchangeValue() = V_ExchangeValue(L"v", X_Int32(42));
      EXPECT_EQ(copy->GetExchangeItemClass()->GetAt(0)->GetExchangeValue()->GetInt32Value(), 42);
    }
    while (copy->GetExchangeItemClass()->RemoveItem(L"v")) {
    }
    if (handed) {
      EXPECT_EQ(handed->GetExchangeValue()->GetStringValue(), L"Text 1");
    }
  }
}

// The values of many blocks, shared by two trees, released by two threads at once: each block is
// freed once, by whichever releases its last value.
TEST(VExchangeValueBlock, ValuesReleasedByTwoThreadsAtOnce) {
  const V_ExchangeName name = V_ExchangeName::Of(L"v");
  auto one = std::make_unique<V_ExchangeItemSequence>(L"liste");
  for (int row = 0; row < 2000; ++row) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    V_ExchangeValueBlock values(5);
    for (int i = 0; i < 5; ++i) bo->AddItem(values.Make(name, X_String(L"Wert")));
    one->AddItem(bo);
  }
  // The second tree holds the same rows' items (each item's values shared through it).
  std::unique_ptr<V_ExchangeItem> other(one->Clone());
  for (int row = 0; row < 2000; ++row) ASSERT_NE(other->GetExchangeItemSequence()->GetAt(row), nullptr);
  std::thread a([&] { one.reset(); });
  std::thread b([&] { other.reset(); });
  a.join();
  b.join();
}
