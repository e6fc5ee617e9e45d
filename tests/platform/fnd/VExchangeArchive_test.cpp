/*
 * Checks the binary form of exchange items: an item tree is stored to bytes, read back and
 * compared, and damaged or oversized bytes must be refused with an exception. Store and Read are
 * the two directions, and Refusal turns the exception into its message so that tables of cases can
 * compare it. Hand-built byte vectors supply input that storing an item would not give, such as
 * unknown types or counts larger than the data. The reading caps are passed with each call, so one
 * case can tighten them without touching another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Store(const V_ExchangeItem& item) {
  V_Archive archive;
  item.StoreToArchive(archive);
  return archive.Bytes();
}

// CreateFromArchive returns a raw pointer that the caller owns, so it is wrapped at once. Omitted
// limits mean the default caps.
std::unique_ptr<V_ExchangeItem> Read(const Bytes& bytes, const V_ExchangeArchiveLimits& limits = {}) {
  return std::unique_ptr<V_ExchangeItem>(V_ExchangeItem::CreateFromArchive(bytes.data(), bytes.size(), limits));
}

// The message of the refusal, or "" when the bytes were read.
std::string Refusal(const Bytes& bytes, const V_ExchangeArchiveLimits& limits = {}) {
  // Just V_ExchangeArchiveError counts as a refusal; an exception of another type leaves this
  // function and fails the test. An item that was read is freed at once.
  try {
    Read(bytes, limits);
    return "";
  } catch (const V_ExchangeArchiveError& e) {
    return e.what();
  }
}

// An item holding every value type, null values, a version entry, repeated names and nesting.
std::unique_ptr<V_ExchangeItemClass> Sample() {
  // The list and its elements are created with new and handed to their parent through AddItem, so
  // they are not deleted here.
  auto root = std::make_unique<V_ExchangeItemClass>(L"params");
  root->AddVersionEntry(3);
  root->AddValue(L"s", X_String(L"Gr\u00FC\u00DF \U0001F600"));
  root->AddValue(L"s", X_String(L""));
  root->AddValue(L"i16", X_Int16(-12345));
  root->AddValue(L"i32", X_Int32(-7));
  root->AddValue(L"d", X_Double(-0.125));
  root->AddValue(L"kid", X_Id(V_ID(9876543210LL)));
  root->AddValue(L"b", X_Bool(true));
  root->AddValue(L"eur", X_Currency(V_Currency::FromUnits(123456)));
  root->AddValue(L"t", X_DateTime(V_DateTime::FromMilliseconds(1700000000123LL)));
  root->AddValue(L"t0", X_DateTime(V_DateTime()));
  root->AddValue(L"blob", X_Blob(V_ArchiveRef(std::make_shared<V_Archive>(Bytes{1, 2, 3}))));
  root->AddValue(L"noblob", X_Blob(V_ArchiveRef()));
  // A value built without an argument is null but keeps its type, unlike the empty text added
  // above.
  root->AddValue(L"null", X_Int32());
  root->AddValue(L"nulltext", X_String());
  auto* list = new V_ExchangeItemSequence(L"zeitenliste");
  auto* element = new V_ExchangeItemClass(L"glaszeit");
  element->AddValue(L"zeit", X_Double(1.5));
  element->AddValue(L"platz", X_Int32(4));
  list->AddItem(element);
  list->AddItem(new V_ExchangeItemSequence(L"empty"));
  root->AddItem(list);
  return root;
}

TEST(ExchangeArchive, StoresEveryKindAndReadsItBackEqual) {
  const auto sample = Sample();
  const Bytes bytes = Store(*sample);
  // GetArchiveSize has to predict exactly what StoreToArchive writes, including for nulls, blobs
  // and nested items.
  EXPECT_EQ(sample->GetArchiveSize(), bytes.size());
  const auto back = Read(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->Equals(*sample));
  // Storing the copy again must give identical bytes, which also catches a difference that Equals
  // might not look at.
  EXPECT_EQ(Store(*back), bytes);
  const V_ExchangeItemClass* item = back->GetExchangeItemClass();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->HasVersionEntry());
  EXPECT_EQ(item->GetVersionEntry(), 3);
  EXPECT_EQ(item->GetItemValue(L"eur")->GetDataType(), AT_Currency);
  EXPECT_TRUE(item->GetItemValue(L"null")->IsNull());
  EXPECT_EQ(item->GetItemValue(L"i32")->GetInt32Value(), -7);
}

TEST(ExchangeArchive, WritesTheDocumentedBytes) {
  V_ExchangeItemClass item(L"p");
  item.AddValue(L"k", X_String(L"A"));
  item.AddValue(L"n", X_Int32());
  // Lengths and counts take four bytes, lowest first, so 02 00 00 00 is two. The null value ends
  // with its flag and has no payload. The whole item takes 37 bytes.
  const Bytes expected = {
      0x58, 0x49, 0x41, 0x31, 0x01,                    // tag "XIA1", version 1
      0x02, 0x01, 0x00, 0x00, 0x00, 'p',               // item class "p"
      0x00,                                            // no version entry
      0x02, 0x00, 0x00, 0x00,                          // two items
      0x01, 0x01, 0x00, 0x00, 0x00, 'k', 0x01, 0x00,   // String "k", not null
      0x01, 0x00, 0x00, 0x00, 'A',                     // "A"
      0x01, 0x01, 0x00, 0x00, 0x00, 'n', 0x03, 0x01,   // Int32 "n", null
  };
  EXPECT_EQ(Store(item), expected);
  EXPECT_EQ(item.GetArchiveSize(), expected.size());
}

TEST(ExchangeArchive, RefusesEveryTruncation) {
  const Bytes bytes = Store(*Sample());
  // Each proper prefix is tried, from no bytes at all up to one byte short. Counts and lengths
  // stand before what they describe, so no prefix is a complete item.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_NE(Refusal(cut), "") << "cut at " << n;
  }
  EXPECT_EQ(Refusal(bytes), "");
  // A null pointer with a length other than zero must end in the exception and not in a read
  // through the pointer.
  EXPECT_THROW(V_ExchangeItem::CreateFromArchive(nullptr, 10), V_ExchangeArchiveError);
}

// A single value "v" of the given type byte, null flag and payload, as an archive.
Bytes OneValue(std::uint8_t type, std::uint8_t null, const Bytes& payload) {
  // These 13 bytes are the tag, the version, kind 1, a name of length one, the type and the null
  // flag. The payload follows unchecked, which lets a case pair a type with bytes that do not fit
  // it.
  Bytes b = {0x58, 0x49, 0x41, 0x31, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 'v', type, null};
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

// A chain of `depth` nested sequences.
Bytes Nested(int depth) {
  Bytes b = {0x58, 0x49, 0x41, 0x31, 0x01};
  for (int i = 0; i < depth; ++i) {
    // A level takes nine bytes: kind 3, an empty name and a count of 1, or 0 for the innermost.
    // Nested(3) is therefore 5 + 27 = 32 bytes.
    const Bytes level = {0x03, 0x00, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(i + 1 < depth ? 1 : 0), 0, 0, 0};
    b.insert(b.end(), level.begin(), level.end());
  }
  return b;
}

TEST(ExchangeArchive, RefusesMalformedBytesAndBytesBeyondTheCaps) {
  V_ExchangeArchiveLimits small;
  small.maxTextBytes = 4;
  small.maxDepth = 3;
  // The outer class counts as an item too: "three" is the class plus two values and just fits,
  // while "four" makes 4 items in 52 bytes and so meets this cap before the 64-byte one.
  small.maxItems = 3;
  small.maxTotalBytes = 64;
  // Lowers the depth alone, because Nested(4) would also exceed the three items allowed by the
  // other limits.
  V_ExchangeArchiveLimits shallow;
  shallow.maxDepth = 3;
  V_ExchangeItemClass three(L"c");
  three.AddValue(L"a", X_Int32(1));
  three.AddValue(L"b", X_Int32(2));
  V_ExchangeItemClass four(L"c");
  four.AddValue(L"a", X_Int32(1));
  four.AddValue(L"b", X_Int32(2));
  four.AddValue(L"c", X_Int32(3));
  Bytes wrongTag = Store(three);
  wrongTag[0] = 'Y';
  Bytes newer = Store(three);
  // The version is the fifth byte, right after the four bytes of the tag.
  newer[4] = 2;
  Bytes trailing = Store(three);
  trailing.push_back(0);

  struct Case {
    const char* what;
    Bytes bytes;
    V_ExchangeArchiveLimits limits;
    const char* refusal;  // part of the message; "" when the bytes read
  };
  const std::vector<Case> cases = {
      {"within the caps", Store(three), small, ""},
      {"a wrong tag", wrongTag, {}, "tag or version"},
      {"a newer version", newer, {}, "tag or version"},
      {"bytes after the item", trailing, {}, "bytes left after the item"},
      {"an unknown kind", {0x58, 0x49, 0x41, 0x31, 0x01, 0x07, 0, 0, 0, 0}, {}, "unknown item kind"},
      {"an unknown type", OneValue(5, 0, {}), {}, "unknown value type"},
      {"a null flag of 2", OneValue(3, 2, {0, 0, 0, 0}), {}, "flag other than 0 or 1"},
      {"a Bool of 2", OneValue(11, 0, {2}), {}, "flag other than 0 or 1"},
      {"an invalid date-time with milliseconds", OneValue(8, 0, {0, 1, 0, 0, 0, 0, 0, 0, 0}), {}, "invalid date-time"},
      {"a text length beyond the bytes", OneValue(1, 0, {0xFF, 0xFF, 0xFF, 0x7F, 'x'}), {}, "text longer"},
      {"a text beyond the cap", OneValue(1, 0, {5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e'}), small, "text longer"},
      {"a blob beyond the cap", OneValue(9, 0, {1, 5, 0, 0, 0, 1, 2, 3, 4, 5}), small, "blob longer"},
      {"a count beyond the bytes", {0x58, 0x49, 0x41, 0x31, 0x01, 0x03, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, {},
       "count beyond"},
      {"nesting at the cap", Nested(3), shallow, ""},
      {"nesting beyond the cap", Nested(4), shallow, "nesting deeper"},
      {"more items than the cap", Store(four), small, "more items"},
      {"more bytes than the cap", OneValue(1, 0, Bytes(70, 0)), small, "larger than the cap"},
  };
  for (const Case& c : cases) {
    const std::string refusal = Refusal(c.bytes, c.limits);
    if (std::string(c.refusal).empty()) {
      EXPECT_EQ(refusal, "") << c.what;
    } else {
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.what << ": " << refusal;
      // A refusal must also name the byte offset at which reading stopped.
      EXPECT_NE(refusal.find("at byte "), std::string::npos) << c.what;
    }
  }
}

TEST(ExchangeArchive, DeepNestingWithinTheDefaultCapReadsAndBeyondIsRefused) {
  EXPECT_EQ(Refusal(Nested(64)), "");
  EXPECT_NE(Refusal(Nested(65)).find("nesting deeper"), std::string::npos);
  // These 900,005 bytes must still be refused for their depth, so the reader has to check the
  // depth on the way down and not after reading the whole chain.
  EXPECT_NE(Refusal(Nested(100000)).find("nesting deeper"), std::string::npos);
}

}  // namespace
