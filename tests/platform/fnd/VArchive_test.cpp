/*
 * Checks the binary archive from both sides: values are appended to a V_Archive and taken out
 * again through a V_ArchiveReader. StoreSample writes one of each stored kind and ExpectSample
 * reads them in the same order, because the bytes carry no field types and only the matching order
 * gives them meaning. The reading position and the failure flag belong to the reader, so several
 * readers can walk one archive independently. A failed load latches that flag, leaves its target
 * as it was and makes the later loads fail too. The remaining tests feed cut, oversized and random
 * bytes to confirm that this holds for bad input.
 */
#include "fnd/VArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr std::uint32_t kTag = 0x53414C47;  // "GLAS" read as little-endian bytes

// A sample of every stored kind, written in one fixed order and read back in the same order.
void StoreSample(V_Archive& a) {
  // The order below is repeated in ExpectSample and in the chain of loads of the truncation test.
  // A field added here has to be added in both places.
  a.StoreHeader(kTag, 2);
  a.StoreUByte(0xFE);
  a.StoreBool(true);
  a.StoreBool(false);
  a.StoreInt16(-12345);
  a.StoreInt32(std::numeric_limits<std::int32_t>::min());
  a.StoreUInt32(0xDEADBEEF);
  a.StoreInt64(std::numeric_limits<std::int64_t>::min());
  a.StoreDouble(-0.1);
  // Mixes two-byte UTF-8 letters with a character beyond U+FFFF, which takes four bytes in UTF-8
  // and a surrogate pair where wchar_t has 16 bits.
  a.StoreString(L"Gr\u00FC\u00DF \U0001F600");
  a.StoreString(L"");
  a.StoreID(V_ID(9876543210LL));
  const std::uint8_t block[] = {0, 1, 2, 255};
  a.StoreBytes(block, sizeof block);
  // An empty block still writes its length, so the reader finds a second block here.
  a.StoreBytes(nullptr, 0);
}

// Reads the sample back and expects every value and the end.
void ExpectSample(V_ArchiveReader& r) {
  std::uint8_t version = 0, ub = 0;
  bool b1 = false, b2 = true;
  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  std::int64_t i64 = 0;
  double d = 0;
  // The second text, like b2 above and the second block below, starts with a value that differs
  // from the stored one. A load that reports success without writing its target would be noticed.
  V_LStringW s1, s2(L"x");
  V_ID kid;
  std::vector<std::uint8_t> block, empty{9};
  // The second argument is the highest version the caller understands; the version found comes
  // back in the third.
  ASSERT_TRUE(r.LoadHeader(kTag, 2, version));
  EXPECT_EQ(version, 2);
  ASSERT_TRUE(r.LoadUByte(ub));
  EXPECT_EQ(ub, 0xFE);
  ASSERT_TRUE(r.LoadBool(b1));
  ASSERT_TRUE(r.LoadBool(b2));
  EXPECT_TRUE(b1);
  EXPECT_FALSE(b2);
  ASSERT_TRUE(r.LoadInt16(i16));
  EXPECT_EQ(i16, -12345);
  ASSERT_TRUE(r.LoadInt32(i32));
  EXPECT_EQ(i32, std::numeric_limits<std::int32_t>::min());
  ASSERT_TRUE(r.LoadUInt32(u32));
  EXPECT_EQ(u32, 0xDEADBEEFu);
  ASSERT_TRUE(r.LoadInt64(i64));
  EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
  ASSERT_TRUE(r.LoadDouble(d));
  EXPECT_EQ(d, -0.1);
  ASSERT_TRUE(r.LoadString(s1));
  EXPECT_EQ(s1, L"Gr\u00FC\u00DF \U0001F600");
  ASSERT_TRUE(r.LoadString(s2));
  EXPECT_EQ(s2, L"");
  ASSERT_TRUE(r.LoadID(kid));
  EXPECT_EQ(kid, V_ID(9876543210LL));
  ASSERT_TRUE(r.LoadBytes(block));
  EXPECT_EQ(block, (std::vector<std::uint8_t>{0, 1, 2, 255}));
  ASSERT_TRUE(r.LoadBytes(empty));
  EXPECT_TRUE(empty.empty());
  // Reaching the end exactly shows that each load took as many bytes as its store wrote.
  EXPECT_TRUE(r.AtEnd());
  EXPECT_FALSE(r.Failed());
}

}  // namespace

TEST(VArchive, EveryStoreLoadPairRoundTrips) {
  V_Archive a;
  StoreSample(a);
  V_ArchiveReader r(a);
  ExpectSample(r);
}

TEST(VArchive, LayoutIsLittleEndianAndLengthPrefixed) {
  V_Archive a;
  a.StoreInt32(0x01020304);
  a.StoreString(L"\u00E4");  // two UTF-8 bytes
  a.StoreInt16(-2);
  a.StoreHeader(0x11223344, 7);
  // Byte by byte: 04 03 02 01 is the integer with its lowest byte first; 02 00 00 00 is the text
  // length, counted in bytes and not in characters; C3 A4 is the one letter; FE FF is -2; the tag
  // takes four bytes and the version one. Archives already stored depend on this layout, so a
  // change that breaks this test makes them unreadable.
  const std::vector<std::uint8_t> expected = {0x04, 0x03, 0x02, 0x01, 0x02, 0x00, 0x00, 0x00, 0xC3,
                                              0xA4, 0xFE, 0xFF, 0x44, 0x33, 0x22, 0x11, 0x07};
  EXPECT_EQ(a.Bytes(), expected);
}

TEST(VArchive, SpecialDoublesRoundTripBitForBit) {
  const double values[] = {0.0,
                           -0.0,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           std::nan("")};
  V_Archive a;
  for (double v : values) a.StoreDouble(v);
  V_ArchiveReader r(a);
  for (double v : values) {
    double back = 1;
    ASSERT_TRUE(r.LoadDouble(back));
    // Compares the memory because == cannot do it: NaN differs from itself, and -0.0 equals 0.0
    // although their sign bits differ.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0);
  }
}

TEST(VArchive, ReadingPastTheEndFailsAndStaysFailed) {
  V_Archive a;
  a.StoreInt16(7);
  a.StoreUByte(1);
  V_ArchiveReader r(a);
  std::int32_t i32 = 55;
  // Four bytes are needed. The failed attempt must not take the three that are there.
  EXPECT_FALSE(r.LoadInt32(i32));  // three bytes left
  EXPECT_EQ(i32, 55);
  EXPECT_TRUE(r.Failed());
  // Everything after the first failure fails, even reads that would fit, and targets stay unchanged.
  std::uint8_t ub = 9;
  std::int16_t i16 = 9;
  bool b = true;
  V_LStringW s(L"keep");
  EXPECT_FALSE(r.LoadUByte(ub));
  EXPECT_FALSE(r.LoadInt16(i16));
  EXPECT_FALSE(r.LoadBool(b));
  EXPECT_FALSE(r.LoadString(s));
  EXPECT_EQ(ub, 9);
  EXPECT_EQ(i16, 9);
  EXPECT_TRUE(b);
  EXPECT_EQ(s, L"keep");
  EXPECT_TRUE(r.Failed());

  V_Archive empty;
  V_ArchiveReader e(empty);
  // Being at the end is not a failure by itself; only the attempt to read there is.
  EXPECT_TRUE(e.AtEnd());
  EXPECT_FALSE(e.LoadUByte(ub));
  // A null pointer counts as an empty buffer, whatever length comes with it.
  V_ArchiveReader none(nullptr, 100);
  EXPECT_EQ(none.Remaining(), 0u);
  EXPECT_FALSE(none.LoadUByte(ub));
}

TEST(VArchive, EachLoadFailsCleanlyOnATruncatedSample) {
  V_Archive full;
  StoreSample(full);
  // Every cut of the sample fails at some read, never crashes, and never reads a byte past the cut.
  for (size_t cut = 0; cut < full.Bufsize(); ++cut) {
    SCOPED_TRACE(cut);
    // The head gets a buffer of its own. A reader over the full sample would find valid bytes
    // behind the cut, and reading too far would go unnoticed.
    std::vector<std::uint8_t> head(full.Bytes().begin(), full.Bytes().begin() + static_cast<std::ptrdiff_t>(cut));
    V_ArchiveReader r(head.data(), head.size());
    std::uint8_t v = 0, ub = 0;
    bool b = false;
    std::int16_t i16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    double d = 0;
    V_LStringW s;
    V_ID kid;
    std::vector<std::uint8_t> bytes;
    // The && chain stops at the first failing load. It has to cover the whole sample: if a last
    // field were missing here, the cuts inside that field would let all the listed loads succeed
    // and the test would fail.
    const bool all = r.LoadHeader(kTag, 2, v) && r.LoadUByte(ub) && r.LoadBool(b) && r.LoadBool(b) &&
                     r.LoadInt16(i16) && r.LoadInt32(i32) && r.LoadUInt32(u32) && r.LoadInt64(i64) && r.LoadDouble(d) &&
                     r.LoadString(s) && r.LoadString(s) && r.LoadID(kid) && r.LoadBytes(bytes) && r.LoadBytes(bytes);
    EXPECT_FALSE(all);
    EXPECT_TRUE(r.Failed());
  }
}

TEST(VArchive, LengthPrefixLargerThanTheRestFailsWithoutReading) {
  struct Case {
    std::uint32_t prefix;
    size_t bytesAfter;
  };
  // One byte short, the largest possible prefix, and no bytes at all. The second catches a bounds
  // check done by a 32-bit sum: 0xFFFFFFFF plus the 4 bytes already read wraps to 3 and would seem
  // to fit.
  const Case cases[] = {{5, 4}, {0xFFFFFFFFu, 10}, {1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    V_Archive a;
    a.StoreUInt32(c.prefix);
    for (size_t i = 0; i < c.bytesAfter; ++i) a.StoreUByte('a');
    {
      V_ArchiveReader r(a);
      V_LStringW s(L"unchanged");
      EXPECT_FALSE(r.LoadString(s));
      EXPECT_EQ(s, L"unchanged");
      EXPECT_TRUE(r.Failed());
    }
    {
      // Needs a new reader, since the one above stays failed. Texts and blocks share the same kind
      // of prefix, so the same bytes serve for both.
      V_ArchiveReader r(a);
      std::vector<std::uint8_t> v{42};
      EXPECT_FALSE(r.LoadBytes(v));
      EXPECT_EQ(v, std::vector<std::uint8_t>{42});
      EXPECT_TRUE(r.Failed());
    }
  }
  // A text over the cap fails even when its bytes are there.
  V_Archive prefix;
  prefix.StoreUInt32(V_Archive::kMaxTextBytes + 1);
  std::vector<std::uint8_t> bigBytes = prefix.Bytes();
  // Appends exactly as many bytes as the prefix announces. The length therefore agrees with the
  // rest, and the cap is the only ground for refusal.
  bigBytes.resize(bigBytes.size() + V_Archive::kMaxTextBytes + 1, 'a');
  const V_Archive big(std::move(bigBytes));
  V_ArchiveReader overCap(big);
  V_LStringW unchanged(L"unchanged");
  EXPECT_FALSE(overCap.LoadString(unchanged));
  EXPECT_EQ(unchanged, L"unchanged");

  // The prefix equal to the rest reads.
  V_Archive exact;
  exact.StoreUInt32(3);
  exact.StoreUByte('a');
  exact.StoreUByte('b');
  exact.StoreUByte('c');
  V_ArchiveReader r(exact);
  V_LStringW s;
  EXPECT_TRUE(r.LoadString(s));
  EXPECT_EQ(s, L"abc");
  EXPECT_TRUE(r.AtEnd());
}

TEST(VArchive, BlockWithoutDataStoresNoBytes) {
  V_Archive a;
  a.StoreBytes(nullptr, 3);  // nothing to copy: an empty block, not a count without bytes
  // Shows that the next value is still found in its place. Had the count 3 been stored without
  // data, LoadBytes would have swallowed three bytes of this integer.
  a.StoreInt32(7);
  V_ArchiveReader r(a);
  std::vector<std::uint8_t> v{1};
  std::int32_t i = 0;
  ASSERT_TRUE(r.LoadBytes(v));
  EXPECT_TRUE(v.empty());
  ASSERT_TRUE(r.LoadInt32(i));
  EXPECT_EQ(i, 7);
  EXPECT_TRUE(r.AtEnd());
}

// LoadCount reads a number of elements and takes the least size of one element in bytes. It
// refuses a count the remaining bytes cannot hold, so a caller can reserve memory for the count
// without a forged number asking for gigabytes.
TEST(VArchive, LoadCountChecksTheRoomLeft) {
  V_Archive a;
  a.StoreUInt32(3);
  for (int i = 0; i < 12; ++i) a.StoreUByte(0);
  {
    V_ArchiveReader r(a);
    std::uint32_t n = 0;
    EXPECT_TRUE(r.LoadCount(n, 4));  // 3 x 4 bytes fit
    EXPECT_EQ(n, 3u);
  }
  {
    V_ArchiveReader r(a);
    std::uint32_t n = 99;
    EXPECT_FALSE(r.LoadCount(n, 5));  // 3 x 5 bytes do not
    EXPECT_EQ(n, 99u);
  }
  {
    V_ArchiveReader r(a);
    std::uint32_t n = 0;
    EXPECT_TRUE(r.LoadCount(n, 0));  // an element takes at least one byte
  }
  V_Archive huge;
  huge.StoreUInt32(V_Archive::kMaxCount + 1);
  std::vector<std::uint8_t> padding(V_Archive::kMaxCount + 8, 0);
  // StoreBytes puts its own four-byte length in front, so kMaxCount + 12 bytes follow the count.
  // That is more than the kMaxCount + 1 needed at one byte each, which leaves the cap as the only
  // reason to fail.
  huge.StoreBytes(padding.data(), padding.size());
  V_ArchiveReader r(huge);
  std::uint32_t n = 0;
  EXPECT_FALSE(r.LoadCount(n, 1));  // over the cap even though the bytes would be there
}

TEST(VArchive, LoadHeaderRefusals) {
  struct Case {
    std::uint32_t tag;
    std::uint8_t version;
    bool ok;
  };
  // With 3 as the highest version, 1 to 3 are accepted. Version 0 is refused as well as anything
  // above 3, and a tag that is off by one fails even with a good version.
  const Case cases[] = {
      {kTag, 1, true}, {kTag, 3, true}, {kTag, 0, false}, {kTag, 4, false}, {kTag, 255, false}, {kTag + 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " v" << int(c.version));
    V_Archive a;
    a.StoreHeader(c.tag, c.version);
    V_ArchiveReader r(a);
    std::uint8_t version = 77;
    EXPECT_EQ(r.LoadHeader(kTag, 3, version), c.ok);
    // A refused header does not reveal the version it found: the target keeps its 77.
    EXPECT_EQ(version, c.ok ? c.version : 77);
    EXPECT_EQ(r.Failed(), !c.ok);
  }
  V_Archive shortHeader;
  // The tag matches but the version byte is missing, so the header fails halfway through.
  shortHeader.StoreUInt32(kTag);
  V_ArchiveReader r(shortHeader);
  std::uint8_t version = 0;
  EXPECT_FALSE(r.LoadHeader(kTag, 3, version));
}

TEST(VArchive, BoolOtherThanZeroOrOneFails) {
  V_Archive a;
  a.StoreUByte(2);
  V_ArchiveReader r(a);
  bool b = true;
  EXPECT_FALSE(r.LoadBool(b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(r.Failed());
}

TEST(VArchive, ReadersOverOneSharedArchiveReadTheSame) {
  auto shared = std::make_shared<V_Archive>();
  StoreSample(*shared);
  // Copying the reference shares the archive instead of duplicating it; both give the same
  // address.
  const V_ArchiveRef one(shared), two = one;
  EXPECT_EQ(one.Get(), two.Get());
  V_ArchiveReader first(*one);
  ExpectSample(first);
  V_ArchiveReader second(*two);
  ExpectSample(second);  // the first reader moved nothing in the archive
  // Interleaved reads, too.
  V_ArchiveReader a(*one), b(*two);
  std::uint8_t va = 0, vb = 0, ua = 0, ubb = 0;
  ASSERT_TRUE(a.LoadHeader(kTag, 2, va));
  ASSERT_TRUE(b.LoadHeader(kTag, 2, vb));
  ASSERT_TRUE(a.LoadUByte(ua));
  ASSERT_TRUE(b.LoadUByte(ubb));
  EXPECT_EQ(ua, ubb);
}

TEST(VArchive, EqualityComparesBytes) {
  V_Archive a, b;
  a.StoreString(L"x");
  b.StoreString(L"x");
  EXPECT_TRUE(a == b);
  // The extra byte makes b longer while its beginning still matches a, so a comparison over the
  // common length alone would not do.
  b.StoreUByte(0);
  EXPECT_FALSE(a == b);
  b.Clear();
  EXPECT_EQ(b.Bufsize(), 0u);
  EXPECT_TRUE(V_ArchiveRef().IsNull());
  EXPECT_FALSE(V_ArchiveRef(new V_Archive()).IsNull());
}

TEST(VArchive, RandomAndMutatedInputNeverCrashes) {
  V_Archive sample;
  StoreSample(sample);
  // The seed is fixed, so a failing round can be run again with the same bytes.
  std::mt19937 rng(20240229);
  for (int round = 0; round < 4000; ++round) {
    std::vector<std::uint8_t> bytes;
    if (round % 2 == 0) {
      // Mutate a valid sample: flip bytes, cut it, or grow it.
      bytes = sample.Bytes();
      const int flips = 1 + static_cast<int>(rng() % 4);
      // A random byte may equal the one it replaces, so some of these rounds read an unchanged
      // sample.
      for (int f = 0; f < flips; ++f) bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng());
      // The remainder is below the current size, so this shortens the buffer, down to nothing at
      // times. The next line may then add a byte again.
      if (rng() % 3 == 0) bytes.resize(rng() % bytes.size());
      if (rng() % 5 == 0) bytes.push_back(static_cast<std::uint8_t>(rng()));
    } else {
      // Gives 0 to 63 bytes, so the empty input is covered too.
      bytes.resize(rng() % 64);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
      // Small length prefixes make string and block reads more likely to get through.
      if (bytes.size() >= 4 && rng() % 2 == 0) bytes[1] = bytes[2] = bytes[3] = 0;
    }
    // An exactly sized copy, so that any over-read shows under the sanitizers.
    std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    V_ArchiveReader r(exact.get(), bytes.size());
    bool ok = true;
    for (int step = 0; step < 24; ++step) {
      bool got = false;
      // The round shifts the kind of the first read: round 13 begins with case 3, then 4, 5 and so
      // on. In 24 steps each of the ten kinds comes up at least twice.
      switch ((round + step) % 10) {
        case 0: {
          std::uint8_t ver;
          got = r.LoadHeader(kTag, 2, ver);
          break;
        }
        case 1: {
          V_LStringW s;
          got = r.LoadString(s);
          break;
        }
        case 2: {
          std::int32_t v;
          got = r.LoadInt32(v);
          break;
        }
        case 3: {
          std::vector<std::uint8_t> v;
          got = r.LoadBytes(v);
          break;
        }
        case 4: {
          bool v;
          got = r.LoadBool(v);
          break;
        }
        case 5: {
          std::uint32_t n;
          got = r.LoadCount(n, 8);
          break;
        }
        case 6: {
          double v;
          got = r.LoadDouble(v);
          break;
        }
        case 7: {
          V_ID v;
          got = r.LoadID(v);
          break;
        }
        case 8: {
          std::int16_t v;
          got = r.LoadInt16(v);
          break;
        }
        default: {
          std::uint8_t v;
          got = r.LoadUByte(v);
          break;
        }
      }
      // ok remembers the first failure of the round. From then on a successful read trips the
      // assertion below, which checks the latch over all kinds of load.
      if (!got) {
        ok = false;
        EXPECT_TRUE(r.Failed());
      } else {
        ASSERT_TRUE(ok) << "a read succeeded after a failure";
      }
      // The remainder is unsigned, so a position beyond the end would wrap to a huge number and
      // exceed the buffer size.
      ASSERT_LE(r.Remaining(), bytes.size());
    }
  }
}
