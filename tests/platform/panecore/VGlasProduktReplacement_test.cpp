// The replacement record in the standard-glass mapping's archive: its bytes as documented, the
// first version still read, round trips, and malformed records refused with one report.
#include "panecore/VGlasProduktReplacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PaneCoreTestSupport.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasMapping.h"

namespace {

// Drives the standard-glass mapping through its archive in both directions and holds the result
// against byte sequences written out by hand. Example() builds the mapping that kExample spells in
// bytes, so writing and reading are each checked against the same fixed text. StoredBytes turns a
// mapping into bytes and ArchiveOf turns bytes into an archive to read. ErrorCapture counts the
// reports made while it lives, so it is created before the read it watches. Damaged archives are
// cut or patched copies of kExample or short byte lists.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Unset parts are runs of zeros: a pane without values takes 13 bytes (text count 4, thickness 8,
// turned flag 1), a cavity 12, as it has no such flag. A named part is longer by its text, so "F"
// gives 14.
Bytes Zeros(std::size_t n) { return Bytes(n, 0); }

// The example of the archive layout: pane 1 "F" 4.0, cavity 1 "AR" 16.0, spacer "AH", heat
// protection yes, U value 1.1, an empty block.
const Bytes kExample = Cat({
    {0x47, 0x4D, 0x53, 0x54, 0x02},
    {0x01, 0, 0, 0, 0x46, 0, 0, 0, 0, 0, 0, 0x10, 0x40, 0x00},
    Zeros(3 * 13),
    {0x02, 0, 0, 0, 0x41, 0x52, 0, 0, 0, 0, 0, 0, 0x30, 0x40},
    Zeros(2 * 12),
    {0x02, 0, 0, 0, 0x41, 0x48},
    {0, 0, 0, 0},
    {0x01, 0x01, 0, 0, 0},
    Zeros(9),
    {0x01, 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xF1, 0x3F},
    Zeros(6),
    {0x00},
    {0, 0, 0, 0},
});

// Must stay in step with kExample: a value changed here without the matching bytes breaks the
// comparison in both directions.
V_GlasMapping_Standardglas Example() {
  V_GlasMapping_Standardglas mapping(V_ID(5));
  V_GlasProduktReplacement& r = mapping.GetReplacement();
  r.SetScheibe(1, L"F", 4.0, false);
  r.SetSZR(1, L"AR", 16.0);
  r.SetAbstandhalterKey(L"AH");
  r.GetEigenschaften().SetDBWaermeschutz(true);
  r.GetTechnischeWerte().SetDBTech_UG_Wert(X_Double(1.1));
  return mapping;
}

TEST(ProduktReplacement, TheArchiveHoldsTheRecordAsDocumented) {
  EXPECT_EQ(StoredBytes(Example()), kExample);
  ErrorCapture capture;
  V_GlasMapping_Standardglas back(V_ID(5));
  EXPECT_TRUE(back.SetDataFromArchive(ArchiveOf(kExample)));
  EXPECT_TRUE(back.Equals(Example()));
  EXPECT_EQ(back.GetReplacement().GetScheibe1_Key(), L"F");
  EXPECT_EQ(back.GetReplacement().GetSZR1_GasFuellungKey(), L"AR");
  EXPECT_TRUE(back.GetReplacement().GetTechnischeWerte().GetDBTech_G_Wert().IsNull());
  EXPECT_EQ(capture.Count(), 0u);
}

TEST(ProduktReplacement, EveryFieldTravelsAndTheFirstVersionStillReads) {
  V_GlasMapping_Standardglas full(V_ID(6));
  V_GlasProduktReplacement& r = full.GetReplacement();
  // Pane n is n + 0.5 thick and turned when n is even, so pane 3 reads back as 3.5 and pane 4 as
  // turned. The name mixes one plain letter, one umlaut and a character beyond 16 bits, which
  // would expose a text count that disagrees with the text's stored length.
  for (int n = 1; n <= 4; ++n) r.SetScheibe(n, V_LStringW(L"G\u00e4\U0001D11E") + MakeString(n), n + 0.5, n % 2 == 0);
  for (int n = 1; n <= 3; ++n) r.SetSZR(n, V_LStringW(L"GAS'") + MakeString(n), 10.0 + n);
  r.SetAbstandhalterKey(L"AH \"x\"");
  r.SetSekundaerdichtungKey(L"%_*");
  // A property set to false is not the same as one never set; the round trip has to keep the two
  // apart.
  r.GetEigenschaften().SetDBSchallschutz(false);
  r.GetEigenschaften().SetDBStufenglasZulassung(true);
  r.GetTechnischeWerte().SetDBTech_RW_Wert(X_Double(-3.25));
  r.GetTechnischeWerte().SetDBWiderstandsKlasse(X_Int32(4));
  full.GetArchivInhalt().SetBytes({0xAB, 0xCD});
  V_GlasMapping_Standardglas back(V_ID(6));
  EXPECT_TRUE(back.SetDataFromArchive(ArchiveOf(StoredBytes(full))));
  EXPECT_TRUE(back.Equals(full));
  EXPECT_TRUE(back.GetReplacement().IsScheibeGedreht(4));
  EXPECT_EQ(back.GetReplacement().GetScheibeDicke(3), 3.5);
  // Cavity 3 was given 10.0 + 3.
  EXPECT_EQ(back.GetReplacement().GetSZRDicke(3), 13.0);
  EXPECT_EQ(back.GetArchivInhalt().GetBytes(), (Bytes{0xAB, 0xCD}));

  // Without a record the mapping keeps writing the first version, whose block reads back as it was.
  V_GlasMapping_Standardglas plain(V_ID(7));
  plain.GetArchivInhalt().SetBytes({0x01, 0x02});
  // The first version has no record: after the version byte 1 come the block's count, 2, and its
  // two bytes.
  const Bytes first = {0x47, 0x4D, 0x53, 0x54, 0x01, 0x02, 0, 0, 0, 0x01, 0x02};
  EXPECT_EQ(StoredBytes(plain), first);
  V_GlasMapping_Standardglas read(V_ID(7));
  EXPECT_TRUE(read.SetDataFromArchive(ArchiveOf(first)));
  EXPECT_TRUE(read.GetReplacement().Equals(V_GlasProduktReplacement()));
  EXPECT_EQ(read.GetArchivInhalt().GetBytes(), (Bytes{0x01, 0x02}));
  // Out-of-range numbers answer the defaults and set nothing.
  EXPECT_EQ(read.GetReplacement().GetScheibeKey(5), L"");
  // Cavity numbers start at 1, so 0 must leave the record equal to a new one.
  read.GetReplacement().SetSZR(0, L"X", 1.0);
  EXPECT_TRUE(read.GetReplacement().Equals(V_GlasProduktReplacement()));
}

TEST(ProduktReplacement, MalformedRecordsAreRefusedWithOneReport) {
  // The count says 101 and all 101 characters follow, so the name itself is complete and one
  // character over the limit.
  Bytes tooLong = {0x47, 0x4D, 0x53, 0x54, 0x02, 101, 0, 0, 0};
  tooLong.insert(tooLong.end(), 101, 'x');
  Bytes badMark = kExample;
  // The sum skips the header (5), pane 1 (14), three unset panes (39), cavity 1 (14), two unset
  // cavities (24), the spacer (6) and the empty second text (4), landing on index 106. It has to
  // be redone when the layout or the example's texts change.
  badMark[5 + 14 + 39 + 14 + 24 + 6 + 4] = 0x02;  // the first property's null mark
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
      {"ends inside the record", Bytes(kExample.begin(), kExample.end() - 10)},
      {"ends before the block", Bytes(kExample.begin(), kExample.end() - 4)},
      {"bytes after the block", Cat({kExample, {0x00}})},
      {"a short name over 100 characters", tooLong},
      {"a null mark other than 0 and 1", badMark},
      {"a newer version", Cat({{0x47, 0x4D, 0x53, 0x54, 0x03}, Bytes(kExample.begin() + 5, kExample.end())})},
      {"a text count beyond the archive", {0x47, 0x4D, 0x53, 0x54, 0x02, 0xFF, 0xFF, 0xFF, 0x7F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ErrorCapture capture;
    V_GlasMapping_Standardglas mapping = Example();
    // The mapping starts with a filled record and block, so the checks below show that a refused
    // read empties both instead of leaving old values standing.
    mapping.GetArchivInhalt().SetBytes({0x01});
    EXPECT_FALSE(mapping.SetDataFromArchive(ArchiveOf(c.bytes)));
    EXPECT_TRUE(mapping.GetReplacement().Equals(V_GlasProduktReplacement()));
    EXPECT_TRUE(mapping.GetArchivInhalt().GetBytes().empty());
    EXPECT_EQ(capture.Count(), 1u);
  }
  // Empty and null archives are no error.
  ErrorCapture capture;
  // Filled beforehand as well: reading a null archive succeeds, yet it resets the record.
  V_GlasMapping_Standardglas mapping = Example();
  EXPECT_TRUE(mapping.SetDataFromArchive(V_ArchiveRef()));
  EXPECT_TRUE(mapping.GetReplacement().Equals(V_GlasProduktReplacement()));
  EXPECT_EQ(capture.Count(), 0u);
}

}  // namespace
