// V_String_Array: the list, its archive form, and a reader that refuses malformed archives.
#include "fnd/VStringArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Stored(const V_String_Array& list) {
  V_Archive archive(list.GetArchiveSize());
  list.StoreToArchive(archive);
  return archive.Bytes();
}

V_String_Array Make(std::initializer_list<const wchar_t*> texts) {
  V_String_Array list;
  for (const wchar_t* t : texts) list.Add(t);
  return list;
}

void PutU32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes Header() { return {'S', 'T', 'R', 'A', 1}; }

// Loads from a heap block of exactly the given bytes, so that the sanitizers catch any read past it.
bool LoadExact(V_String_Array& list, const Bytes& bytes, V_Error& error) {
  std::unique_ptr<std::uint8_t[]> block(new std::uint8_t[bytes.size() + (bytes.empty() ? 1 : 0)]);
  std::copy(bytes.begin(), bytes.end(), block.get());
  V_ArchiveReader reader(block.get(), bytes.size());
  return list.LoadFromArchive(reader, &error);
}

}  // namespace

TEST(VStringArray, ListBasics) {
  V_String_Array list = Make({L"GLAS_USER", L"", L"GLAS_GLAS"});
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list[2], L"GLAS_GLAS");
  EXPECT_EQ(list.Find(L"GLAS_GLAS"), 2);
  EXPECT_EQ(list.Find(L"glas_glas"), -1);
  EXPECT_TRUE(list.GetAt(3).IsEmpty());
  EXPECT_TRUE(list.GetAt(-1).IsEmpty());
}

TEST(VStringArray, ArchiveFormIsTagVersionCountAndUtf8Texts) {
  const Bytes expected = [] {
    Bytes b = Header();
    PutU32(b, 3);
    PutU32(b, 9);
    for (char c : std::string("GLAS_USER")) b.push_back(static_cast<std::uint8_t>(c));
    PutU32(b, 0);
    PutU32(b, 3);
    b.insert(b.end(), {0xC3, 0x84, 'x'});  // "Äx"
    return b;
  }();
  const V_String_Array list = Make({L"GLAS_USER", L"", L"\u00C4x"});
  EXPECT_EQ(list.GetArchiveSize(), expected.size());
  EXPECT_EQ(Stored(list), expected);

  V_String_Array back;
  EXPECT_TRUE(back.LoadFromArchive(V_Archive(expected)));
  EXPECT_EQ(back, list);
}

TEST(VStringArray, RoundTripsAndArchiveSizeIsExact) {
  const V_String_Array cases[] = {
      V_String_Array(),
      Make({L""}),
      Make({L"GLAS_USER", L"GLAS_TABLETIMESTAMP", L"GLAS_SYSTEMEINSTELLUNG"}),
      Make({L"\u00DCbersicht", L"\U0001F600 emoji", L"quote ' and ; and --"}),
  };
  for (const V_String_Array& list : cases) {
    const Bytes bytes = Stored(list);
    EXPECT_EQ(bytes.size(), list.GetArchiveSize());
    V_String_Array back = Make({L"old"});
    EXPECT_TRUE(back.LoadFromArchive(V_Archive(bytes)));
    EXPECT_EQ(back, list);
  }

  // Stored inside a larger archive, the reader overload reads it at the position and stops after it.
  V_Archive archive;
  archive.StoreInt32(7);
  cases[2].StoreToArchive(archive);
  archive.StoreInt32(8);
  V_ArchiveReader reader(archive);
  std::int32_t v = 0;
  ASSERT_TRUE(reader.LoadInt32(v));
  V_String_Array inner;
  EXPECT_TRUE(inner.LoadFromArchive(reader));
  EXPECT_EQ(inner, cases[2]);
  EXPECT_TRUE(reader.LoadInt32(v));
  EXPECT_EQ(v, 8);
}

TEST(VStringArray, RefusedArchivesLeaveTheListAndReport) {
  const Bytes good = Stored(Make({L"GLAS_USER", L"GLAS_GLAS"}));
  struct Case {
    const char* name;
    Bytes bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"foreign tag", [&] {
                     Bytes b = good;
                     b[0] = 'X';
                     return b;
                   }()});
  cases.push_back({"newer version", [&] {
                     Bytes b = good;
                     b[4] = 2;
                     return b;
                   }()});
  cases.push_back({"version 0", [&] {
                     Bytes b = good;
                     b[4] = 0;
                     return b;
                   }()});
  cases.push_back({"header only", Header()});
  cases.push_back({"count beyond the bytes", [] {
                     Bytes b = Header();
                     PutU32(b, 0xFFFFFFFFu);
                     return b;
                   }()});
  cases.push_back({"count one too high", [&] {
                     Bytes b = good;
                     b[5] = 3;
                     return b;
                   }()});
  cases.push_back({"length beyond the bytes", [] {
                     Bytes b = Header();
                     PutU32(b, 1);
                     PutU32(b, 0x7FFFFFFFu);
                     b.insert(b.end(), {'a', 'b', 'c', 'd'});
                     return b;
                   }()});
  cases.push_back({"length one too high", [&] {
                     Bytes b = good;
                     b[9] = 10;
                     return b;
                   }()});
  cases.push_back({"trailing byte", [&] {
                     Bytes b = good;
                     b.push_back(0);
                     return b;
                   }()});
  for (std::size_t cut = 0; cut < good.size(); ++cut)
    cases.push_back({"truncated", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut))});

  for (const Case& c : cases) {
    V_String_Array list = Make({L"before"});
    V_Error error;
    EXPECT_FALSE(list.LoadFromArchive(V_Archive(c.bytes), &error)) << c.name;
    EXPECT_EQ(list, Make({L"before"})) << c.name;
    ASSERT_EQ(error.GetCount(), 1u) << c.name;
    EXPECT_NE(error.GetEntry(0).text.Find(L"V_String_Array"), -1) << c.name;
  }

  // Without an error of its own the refusal goes to the active error handler.
  V_Error active;
  {
    V_ErrorHandlerCookie cookie(&active);
    V_String_Array list;
    EXPECT_FALSE(list.LoadFromArchive(V_Archive(Header())));
  }
  EXPECT_EQ(active.GetCount(), 1u);
}

TEST(VStringArray, RandomAndMutatedArchivesNeverOverRead) {
  std::mt19937 rng(20240501);
  auto randomText = [&] {
    std::wstring t;
    const int n = static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i) {
      const wchar_t pool[] = L"aZ09_|' \u00E4\u00DF\u20AC";
      t += pool[rng() % (sizeof(pool) / sizeof(pool[0]) - 1)];
    }
    return V_LStringW(t);
  };
  int refused = 0, loaded = 0;
  for (int round = 0; round < 4000; ++round) {
    Bytes bytes;
    const int kind = round % 4;
    if (kind == 0) {  // random bytes
      bytes.resize(rng() % 64);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    } else {
      V_String_Array source;
      const int n = static_cast<int>(rng() % 6);
      for (int i = 0; i < n; ++i) source.Add(randomText());
      bytes = Stored(source);
      if (kind == 1) {  // flip a few bytes after the header
        for (int f = 0; f < 1 + static_cast<int>(rng() % 3); ++f)
          if (bytes.size() > 5) bytes[5 + rng() % (bytes.size() - 5)] ^= static_cast<std::uint8_t>(1 + rng() % 255);
      } else if (kind == 2) {  // cut short
        bytes.resize(rng() % (bytes.size() + 1));
      } else {  // a count or length field made large
        const std::size_t at = 5 + (bytes.size() > 9 ? rng() % (bytes.size() - 8) : 0);
        const std::uint32_t big = (rng() % 2) ? 0xFFFFFFFFu : static_cast<std::uint32_t>(bytes.size() + rng() % 100);
        for (int i = 0; i < 4 && at + static_cast<std::size_t>(i) < bytes.size(); ++i)
          bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(big >> (8 * i));
      }
    }
    V_String_Array list = Make({L"sentinel"});
    V_Error error;
    if (LoadExact(list, bytes, error)) {
      ++loaded;
      EXPECT_TRUE(error.IsEmpty());
      V_String_Array again;
      ASSERT_TRUE(again.LoadFromArchive(V_Archive(Stored(list)))) << "round " << round;
      EXPECT_EQ(again, list) << "round " << round;
    } else {
      ++refused;
      EXPECT_EQ(list, Make({L"sentinel"})) << "round " << round;
      EXPECT_FALSE(error.IsEmpty()) << "round " << round;
    }
  }
  EXPECT_GT(refused, 1000);
  EXPECT_GT(loaded, 100);  // untouched counts, flips inside texts
}
