// The working-time table's archive: the entries of version 2 byte for byte, tables of version 1
// read and written back unchanged, and refusals at the caps.
#include "panecore/VGlasUserZeitTabelle.h"

#include <gtest/gtest.h>

#include <cstring>

#include "PaneCoreTestSupport.h"

namespace {

// Takes raw bytes, so a count or length in front of them must be appended separately by the
// caller.
void Append(Bytes& b, std::initializer_list<std::uint8_t> bytes) { b.insert(b.end(), bytes); }
// Writes the low byte first through shifts, so the expected bytes don't depend on the byte order
// of the machine running the test: 5 becomes 05 00 00 00.
void AppendUInt32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Copies the bit pattern instead of converting the value, then writes it low byte first. 2.5 has
// the bits 0x4004000000000000 and ends in 04 40.
void AppendDouble(Bytes& b, double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof v);
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

TEST(UserZeitTabelle, VersionTwoHoldsTheEntriesThenTheKeptBlock) {
  V_GlasUserZeitTabelle tabelle(V_ID(3));
  tabelle.GetEntryListe().AddTail(new V_GlasUserZeitEntry(L"2*G03", 2.5, 7));
  tabelle.GetEntryListe().AddTail(new V_GlasUserZeitEntry(L"\u00C4", 0.0, -1));

  Bytes expected = {'G', 'U', 'Z', 'T', 0x02};
  AppendUInt32(expected, 2);
  AppendUInt32(expected, 5);
  Append(expected, {'2', '*', 'G', '0', '3'});
  AppendDouble(expected, 2.5);
  AppendUInt32(expected, 7);
  // The length counts UTF-8 bytes, not characters: the single letter U+00C4 takes C3 84, hence 2.
  AppendUInt32(expected, 2);
  Append(expected, {0xC3, 0x84});
  AppendDouble(expected, 0.0);
  // The place is signed; -1 is stored as its two's complement bits, and the reading below must
  // give -1 again.
  AppendUInt32(expected, 0xFFFFFFFFu);
  AppendUInt32(expected, 0);  // no kept block
  EXPECT_EQ(StoredBytes(tabelle), expected);

  V_GlasUserZeitTabelle back;
  ErrorCapture errors;
  ASSERT_TRUE(back.SetDataFromArchive(ArchiveOf(expected)));
  EXPECT_EQ(errors.Count(), 0u);
  ASSERT_EQ(back.GetEntryListe().Anzahl(), 2);
  const V_GlasUserZeitEntry& first = *back.GetEntryListe().GetElementByIdx(0);
  EXPECT_EQ(first.GetFormel(), L"2*G03");
  EXPECT_EQ(first.GetZeit(), 2.5);
  EXPECT_EQ(first.GetPlatz(), 7);
  EXPECT_EQ(back.GetEntryListe().GetElementByIdx(1)->GetPlatz(), -1);
}

TEST(UserZeitTabelle, VersionOneIsReadAndWrittenBackAsItWas) {
  Bytes alt = {'G', 'U', 'Z', 'T', 0x01};
  AppendUInt32(alt, 3);
  Append(alt, {0x10, 0x20, 0x30});
  V_GlasUserZeitTabelle tabelle;
  ErrorCapture errors;
  ASSERT_TRUE(tabelle.SetDataFromArchive(ArchiveOf(alt)));
  EXPECT_EQ(errors.Count(), 0u);
  EXPECT_EQ(tabelle.GetEntryListe().Anzahl(), 0);
  EXPECT_EQ(tabelle.GetAltDaten(), (Bytes{0x10, 0x20, 0x30}));
  // With no entries in the list, the table goes back to version 1 around the kept block, so
  // reading and storing an old row leaves its bytes as they were.
  EXPECT_EQ(StoredBytes(tabelle), alt);

  // Entries added to an old table: version 2, the old block kept after them.
  tabelle.GetEntryListe().AddTail(new V_GlasUserZeitEntry(L"1", 1.0, 1));
  V_GlasUserZeitTabelle again;
  ASSERT_TRUE(again.SetDataFromArchive(ArchiveOf(StoredBytes(tabelle))));
  EXPECT_EQ(StoredBytes(tabelle)[4], 2);
  EXPECT_TRUE(again.Equals(tabelle));
}

TEST(UserZeitTabelle, EntriesBeyondTheCapsAreRefused) {
  auto header = [](std::uint32_t count) {
    Bytes b = {'G', 'U', 'Z', 'T', 0x02};
    AppendUInt32(b, count);
    return b;
  };
  Bytes tooMany = header(V_GlasUserZeitTabelle::kMaxEntries + 1);
  // The loop runs to the cap inclusive and so writes as many entries as the header claims. Each is
  // complete at 4 + 8 + 4 = 16 bytes, which leaves the count as the only reason to refuse.
  for (std::uint32_t i = 0; i <= V_GlasUserZeitTabelle::kMaxEntries; ++i) {
    AppendUInt32(tooMany, 0);
    AppendDouble(tooMany, 0.0);
    AppendUInt32(tooMany, 0);
  }
  AppendUInt32(tooMany, 0);
  Bytes longFormula = header(1);
  AppendUInt32(longFormula, V_GlasUserZeitEntry::kMaxFormelBytes + 1);
  // The formula really has the claimed length, one byte over the cap, so this refusal cannot come
  // from a truncated archive.
  longFormula.resize(longFormula.size() + V_GlasUserZeitEntry::kMaxFormelBytes + 1, '1');
  AppendDouble(longFormula, 0.0);
  AppendUInt32(longFormula, 0);
  AppendUInt32(longFormula, 0);
  Bytes claimsMore = header(1000);  // more entries than bytes
  AppendUInt32(claimsMore, 0);
  for (const Bytes& bytes : {tooMany, longFormula, claimsMore}) {
    V_GlasUserZeitTabelle tabelle;
    // An entry from before the read shows that a refusal empties the list instead of leaving the
    // old content.
    tabelle.GetEntryListe().AddTail(new V_GlasUserZeitEntry(L"old", 1.0, 1));
    ErrorCapture errors;
    EXPECT_FALSE(tabelle.SetDataFromArchive(ArchiveOf(bytes)));
    EXPECT_EQ(errors.Count(), 1u);
    EXPECT_EQ(tabelle.GetEntryListe().Anzahl(), 0);
  }
}

}  // namespace
