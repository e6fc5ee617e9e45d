// The price objects' archive forms: round trips of each kind and refusals of damaged bytes.
#include <gtest/gtest.h>

#include <functional>

#include "PaneCoreTestSupport.h"
#include "panecore/VGlasPreis.h"

namespace {

// Two columns by two rows need four values, here 1.00 to 4.00. All differ, so a swapped order
// would show in a comparison.
std::unique_ptr<V_GlasPreis_PreisTabelle> Table() {
  auto t = std::make_unique<V_GlasPreis_PreisTabelle>();
  t->Spalten = {V_GlasTabellenRaster(0.0), V_GlasTabellenRaster(5.0)};
  t->Zeilen = {V_GlasTabellenRaster(1.0), V_GlasTabellenRaster(2.0)};
  for (int i = 1; i <= 4; ++i) t->Werte.emplace_back(V_Currency::FromUnits(i * 10000));
  return t;
}

std::unique_ptr<V_GlasZuschlag> Surcharge(int kind, std::unique_ptr<V_GlasPreis> price) {
  auto z = std::make_unique<V_GlasZuschlag>();
  z->Art = kind;
  z->Einheit = 1;
  // Percentage, group and minimum are filled whatever the kind, so that a round trip would notice
  // if one of them were lost.
  z->Prozentsatz = 2.5;
  z->Preisgruppe = V_ID(77);
  z->MindestZuschlagPreis = V_Currency::FromUnits(50000);
  z->Preis = std::move(price);
  return z;
}

// The two numberings differ: a single price is kind 2 in a surcharge but kind 1 in a price
// determination. Values outside the known kinds, such as 0 and 99, answer false to every query.
TEST(GlasPreis, KindQueries) {
  struct Case {
    int art;
    bool einzel, prozent, stueck;
  };
  for (const Case& c : {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, false, false, false},
                        Case{4, false, false, false}, Case{5, false, false, false}, Case{6, false, true, false},
                        Case{7, false, false, true}, Case{0, false, false, false}, Case{99, false, false, false}}) {
    V_GlasZuschlag z;
    z.Art = c.art;
    EXPECT_EQ(z.IsEinzelPreis(), c.einzel) << c.art;
    EXPECT_EQ(z.IsProzentsatz(), c.prozent) << c.art;
    EXPECT_EQ(z.IsStueckliste(), c.stueck) << c.art;
  }
  for (int art = 0; art <= 4; ++art) {
    V_GlasPreisermittlung p;
    p.PreisArt = art;
    EXPECT_EQ(p.IstEinzelPreis(), art == 1);
    EXPECT_EQ(p.IstPreisliste(), art == 2);
    EXPECT_EQ(p.IstPreistabelle(), art == 3);
  }
}

// Each list with entries of every price kind, stored, read back and stored again byte for byte.
TEST(GlasPreis, ListsRoundTrip) {
  V_GlasGroessenZuschlagListe groessen;
  auto g = std::make_unique<V_GlasGroessenZuschlag>();
  g->GrenzeMass2 = 2000.0;
  g->GrenzeMass1 = 3000.0;
  g->Zuschlag = Surcharge(2, std::make_unique<V_GlasPreis_EinzelPreis>(V_Currency::FromUnits(30000)));
  groessen.AddTail(std::move(g));
  groessen.AddTail(std::make_unique<V_GlasGroessenZuschlag>());  // without surcharge
  V_GlasPreisermittlungListe preise;
  for (int art = 1; art <= 3; ++art) {
    auto p = std::make_unique<V_GlasPreisermittlung>();
    p->Einheit = 1;
    p->FlaechenGrenze = art;
    p->MitGroessenZuschlag = art == 2;
    p->PreisArt = art;
    if (art == 1) p->Preis = std::make_unique<V_GlasPreis_EinzelPreis>(V_Currency::FromUnits(1000000));
    // Kinds 2 and 3 both carry a table object; only the number in PreisArt tells a price list from
    // a price table.
    if (art > 1) p->Preis = Table();
    preise.AddTail(std::move(p));
  }
  V_GlasFlaechenVerhaeltnisZuschlagListe stufen;
  stufen.AddTail(std::make_unique<V_GlasFlaechenVerhaeltnisZuschlag>(0.5, 1, 2, 5.0));
  V_GlasSprFlaechenZuschlagListe sprossen;
  sprossen.AddTail(std::make_unique<V_GlasSprFlaechenZuschlag>(24, V_Currency::FromUnits(125000)));

  // Works for every list type that can be default constructed, copied and compared. The reference
  // and const have to be stripped from the deduced type to declare a list that can be loaded.
  auto check = [](const auto& list) {
    V_Archive a;
    list.Store(a);
    std::remove_cvref_t<decltype(list)> back;
    V_ArchiveReader r(a);
    ASSERT_TRUE(back.Load(r));
    // Load must consume exactly what Store wrote, since other fields may follow a list in an
    // archive.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_TRUE(back == list);
    V_Archive again;
    back.Store(again);
    EXPECT_EQ(again, a);
    // Every shorter prefix is refused and leaves the target list as it was.
    for (std::size_t n = 0; n < a.Bufsize(); ++n) {
      // The target starts out filled with the same entries, so Load has to build its result aside
      // and take it over only on success. Clearing first would fail here. These lists have no
      // header, so even 0 bytes must be refused.
      std::remove_cvref_t<decltype(list)> target = list;
      V_ArchiveReader cut(a.pBuffer(), n);
      EXPECT_FALSE(target.Load(cut)) << n;
      EXPECT_TRUE(target == list) << n;
    }
  };
  check(groessen);
  check(preise);
  check(stufen);
  check(sprossen);
  // The golden form of one area surcharge: count, threshold, numerator, denominator, percentage.
  V_Archive a;
  stufen.Store(a);
  // 0.5 ends in E0 3F, the fraction is 1/2, and 5.0 ends in 14 40.
  EXPECT_EQ(a.Bytes(), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0x14, 0x40}));
}

TEST(GlasPreis, HostileBytesAreRefused) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      // A surcharge flag of 2.
      {"flag 2", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // A list count beyond the cap.
      {"count beyond cap", {0x01, 0x10, 0, 0}},
      // A count far beyond the bytes left.
      {"count beyond bytes", {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  // A size surcharge whose surcharge has a price of the unknown kind 3.
  V_Archive unknown;
  // Written by hand up to the surcharge flag: one entry, two limits and the flag set. An otherwise
  // empty surcharge follows, whose last byte is the price kind, so overwriting that byte yields
  // the unknown kind.
  unknown.StoreUInt32(1);
  unknown.StoreDouble(1.0);
  unknown.StoreDouble(1.0);
  unknown.StoreBool(true);
  V_GlasZuschlag z;
  z.Store(unknown);
  Bytes kind3 = unknown.Bytes();
  kind3.back() = 3;
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back({"price kind 3", kind3});
  for (const Case& c : all) {
    V_GlasGroessenZuschlagListe list;
    V_ArchiveReader r(c.bytes.data(), c.bytes.size());
    EXPECT_FALSE(list.Load(r)) << c.what;
    EXPECT_TRUE(list.IsEmpty()) << c.what;
  }
  // A table whose axis claims more limits than its cap.
  V_GlasPreisermittlungListe preise;
  // One entry with unit 1, area limit 0.0, no size surcharge, PreisArt 3 and the table kind 2. The
  // axis count after it is 0x0401, or 1025.
  Bytes table{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 2, 0x01, 0x04, 0, 0};
  // Adds 8 bytes for each of the 1025 claimed limits, so the axis is not refused for lack of bytes
  // and the cap itself is tested.
  table.resize(table.size() + 1025 * 8, 0);
  V_ArchiveReader r(table.data(), table.size());
  EXPECT_FALSE(preise.Load(r));
}

TEST(GlasPreis, CopiesAreDeep) {
  auto z = Surcharge(5, Table());
  V_GlasZuschlag copy(*z);
  // Emptying the original's table must leave the copy's four values alone; a shared price object
  // would show 0 and still compare equal.
  static_cast<V_GlasPreis_PreisTabelle*>(z->Preis.get())->Werte.clear();
  EXPECT_EQ(static_cast<V_GlasPreis_PreisTabelle*>(copy.GetPreis())->Werte.size(), 4u);
  EXPECT_FALSE(copy.Equals(*z));
}

}  // namespace
