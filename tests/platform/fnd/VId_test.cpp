#include "fnd/VId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <unordered_set>
#include <vector>

TEST(VId, DefaultIsInvalid) {
  V_ID kid;
  EXPECT_FALSE(kid.IsValid());
  EXPECT_EQ(kid.GetValue(), 0);
  EXPECT_EQ(kid.ToString(), L"0");
  EXPECT_EQ(kid, V_ID(0));
  EXPECT_NE(kid, V_ID(1));
  V_ID set(17);
  EXPECT_TRUE(set.IsValid());
  set.SetInvalid();
  EXPECT_FALSE(set.IsValid());
}

TEST(VId, FromStringTable) {
  struct Case {
    const wchar_t* text;
    bool ok;
    std::int64_t value;
  };
  const Case cases[] = {
      {L"0", true, 0},
      {L"1", true, 1},
      {L"42", true, 42},
      {L"+42", true, 42},
      {L"-42", true, -42},
      {L"007", true, 7},
      {L"9223372036854775807", true, 9223372036854775807LL},
      {L"-9223372036854775808", true, -9223372036854775807LL - 1},
      {L"9223372036854775808", false, 0},   // one past the largest
      {L"-9223372036854775809", false, 0},  // one below the smallest
      {L"18446744073709551616", false, 0},  // wraps a 64-bit unsigned
      {L"99999999999999999999", false, 0},
      {L"", false, 0},
      {L"-", false, 0},
      {L"+", false, 0},
      {L" 1", false, 0},
      {L"1 ", false, 0},
      {L"1a", false, 0},
      {L"0x10", false, 0},
      {L"1.0", false, 0},
      {L"--1", false, 0},
      {L"\u0661", false, 0},  // an Arabic-Indic digit is no decimal digit here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    V_ID kid(123);
    EXPECT_EQ(kid.FromString(c.text), c.ok);
    EXPECT_EQ(kid.GetValue(), c.ok ? c.value : 123);  // a refused text leaves the kid unchanged
  }
}

TEST(VId, TextRoundTrip) {
  const std::int64_t values[] = {1, -1, 123456789012345LL, 9223372036854775807LL, -9223372036854775807LL - 1};
  for (auto v : values) {
    V_ID back;
    ASSERT_TRUE(back.FromString(V_ID(v).ToString()));
    EXPECT_EQ(back.GetValue(), v);
  }
}

TEST(VId, ReservedKidsAreValidDistinctAndNotPositive) {
  const V_ID all = V_KidFactory::GetKidAlleEintraege();
  const V_ID ignore = V_KidFactory::GetKidIgnoreEintrag();
  const V_ID none = V_KidFactory::GetKidNeinEintrag();
  for (const V_ID& k : {all, ignore, none}) {
    EXPECT_TRUE(k.IsValid());
    EXPECT_LT(k.GetValue(), 0);
    EXPECT_TRUE(V_KidFactory::IsReservedKid(k));
  }
  EXPECT_NE(all, ignore);
  EXPECT_NE(all, none);
  EXPECT_NE(ignore, none);
  EXPECT_EQ(V_KidFactory::GetKidKeinenEintrag(), none);
  EXPECT_FALSE(V_KidFactory::IsReservedKid(V_ID()));
  EXPECT_FALSE(V_KidFactory::IsReservedKid(V_ID(1)));
  EXPECT_FALSE(V_KidFactory::IsReservedKid(V_KidFactory::GetNewKid()));
}

namespace {

// A source handing out consecutive blocks from base on.
V_KidFactory::BlockSource CountingSource(std::int64_t& base) {
  return [&base](std::int64_t count, std::int64_t& first) {
    first = base;
    base += count;
    return true;
  };
}

}  // namespace

// Every test leaves the factory without a block source.
class KidFactory : public ::testing::Test {
 protected:
  void TearDown() override { V_KidFactory::SetBlockSource({}); }
};

TEST_F(KidFactory, ManyKidsAreUniqueAndPositive) {
  constexpr int kCount = 100000;
  std::unordered_set<std::int64_t> seen;
  seen.reserve(kCount);
  for (int i = 0; i < kCount; ++i) {
    const V_ID kid = V_KidFactory::GetNewKid();
    ASSERT_GT(kid.GetValue(), 0);
    ASSERT_TRUE(seen.insert(kid.GetValue()).second) << "repeated kid after " << i;
  }
}

TEST_F(KidFactory, KidsAreUniqueAcrossThreads) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 20000;
  std::vector<std::vector<std::int64_t>> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&got, t] {
      got[t].reserve(kPerThread);
      for (int i = 0; i < kPerThread; ++i) got[t].push_back(V_KidFactory::GetNewKid().GetValue());
    });
  }
  for (auto& th : threads) th.join();
  std::vector<std::int64_t> all;
  for (const auto& g : got) all.insert(all.end(), g.begin(), g.end());
  ASSERT_EQ(all.size(), static_cast<size_t>(kThreads * kPerThread));
  EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](std::int64_t v) { return v > 0; }));
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST_F(KidFactory, KidsComeFromTheBlockSourceInOrder) {
  std::vector<std::int64_t> requests;
  std::int64_t counter = 1000;
  V_KidFactory::SetBlockSource(
      [&](std::int64_t count, std::int64_t& first) {
        requests.push_back(count);
        first = counter;
        counter += count;
        return true;
      },
      4);
  std::vector<std::int64_t> kids;
  for (int i = 0; i < 10; ++i) kids.push_back(V_KidFactory::GetNewKid().GetValue());
  const std::vector<std::int64_t> expected = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
  EXPECT_EQ(kids, expected);
  EXPECT_EQ(requests, (std::vector<std::int64_t>{4, 4, 4}));  // one block per four kids
}

TEST_F(KidFactory, ReinstallingDropsTheRestOfTheBlock) {
  std::int64_t base = 100;
  const V_KidFactory::BlockSource source = CountingSource(base);
  V_KidFactory::SetBlockSource(source, 10);
  EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), 100);
  V_KidFactory::SetBlockSource(source, 10);
  EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), 110);  // 101..109 are not handed out
}

TEST_F(KidFactory, FailingSourceFallsBackAndRemovingItWorks) {
  bool fail = true;
  int calls = 0;
  V_KidFactory::SetBlockSource(
      [&](std::int64_t, std::int64_t& first) {
        ++calls;
        first = 500;
        return !fail;
      },
      2);
  const V_ID fallback = V_KidFactory::GetNewKid();
  EXPECT_GT(fallback.GetValue(), 0);
  EXPECT_NE(fallback.GetValue(), 500);
  EXPECT_EQ(calls, 1);

  fail = false;
  EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), 500);  // asks again once the source recovers
  EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), 501);

  V_KidFactory::SetBlockSource({});
  const int callsBefore = calls;
  const V_ID after = V_KidFactory::GetNewKid();
  EXPECT_GT(after.GetValue(), 0);
  EXPECT_NE(after.GetValue(), 502);
  EXPECT_EQ(calls, callsBefore);  // the removed source is not asked
}

TEST_F(KidFactory, SourceAnsweringNoPositiveKidIsRefused) {
  for (std::int64_t bad : {0LL, -5LL}) {
    V_KidFactory::SetBlockSource(
        [bad](std::int64_t, std::int64_t& first) {
          first = bad;
          return true;
        },
        3);
    const V_ID kid = V_KidFactory::GetNewKid();
    EXPECT_GT(kid.GetValue(), 0);
  }
}

TEST_F(KidFactory, ClockKidsStayUniqueAfterASourceWasUsed) {
  std::set<std::int64_t> seen;
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(seen.insert(V_KidFactory::GetNewKid().GetValue()).second);
  V_KidFactory::SetBlockSource([](std::int64_t, std::int64_t& first) {
    first = 1;
    return true;
  });
  EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), 1);
  V_KidFactory::SetBlockSource({});
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(seen.insert(V_KidFactory::GetNewKid().GetValue()).second);
}

TEST_F(KidFactory, OutstandingKidsAreThoseHandedOutAndNotStored) {
  std::int64_t base = 100;
  const V_KidFactory::BlockSource source = CountingSource(base);
  V_KidFactory::SetBlockSource(source, 10);
  for (std::int64_t expected : {100, 101, 102}) EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), expected);
  V_KidFactory::NoteStored(V_ID(101));
  V_KidFactory::Withdraw(V_ID(105));  // a caller took 105: the block goes on above it
  EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), 106);
  V_KidFactory::Withdraw(V_ID(50));   // outside the block: nothing changes
  V_KidFactory::Withdraw(V_ID(100));  // handed out already: nothing changes
  EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), 107);
  base = 1000;  // the next block lies elsewhere
  for (std::int64_t expected : {108, 109, 1000}) EXPECT_EQ(V_KidFactory::GetNewKid().GetValue(), expected);

  struct Case {
    std::int64_t kid;
    bool outstanding;
  };
  const Case cases[] = {{99, false}, {100, true}, {101, false}, {102, true},  {103, false}, {105, false}, {106, true},
                        {107, true}, {109, true}, {110, false}, {999, false}, {1000, true}, {1001, false}};
  for (const Case& k : cases) EXPECT_EQ(V_KidFactory::IsOutstanding(V_ID(k.kid)), k.outstanding) << k.kid;
  V_KidFactory::NoteStored(V_ID(107));
  V_KidFactory::NoteStored(V_ID(1000));
  EXPECT_FALSE(V_KidFactory::IsOutstanding(V_ID(107)));
  EXPECT_FALSE(V_KidFactory::IsOutstanding(V_ID(1000)));
  EXPECT_TRUE(V_KidFactory::IsOutstanding(V_ID(106)));
  EXPECT_TRUE(V_KidFactory::IsOutstanding(V_ID(108)));

  V_KidFactory::SetBlockSource(source, 10);  // another source: earlier kids say nothing about it
  EXPECT_FALSE(V_KidFactory::IsOutstanding(V_ID(102)));
  V_KidFactory::SetBlockSource({});
  EXPECT_FALSE(V_KidFactory::IsOutstanding(V_KidFactory::GetNewKid())) << "clock kids are not remembered";
}
