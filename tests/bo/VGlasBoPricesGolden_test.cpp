// The golden shapes of the supplier settings, price and discount groups, base price determination,
// working-time filter and table, special permission and system setting, checked where they meet what
// exists already (the data objects' value ranges, the separator marker, the setting classes that
// GSY_CLASSNAME selects, the supplier settings' own exchange writer) and where the statements of a
// shape must agree with each other: marked column and sort number, keys and their columns, flag
// keys on flag columns, index names, the shortened export as a prefix of the full one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "BoGoldenPrices.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasSystemEinstellung.h"
#include "panecore/VGlasUserZeitFilter.h"

namespace {

std::string Utf8(const wchar_t* text) { return V_LStringW(text).ToUtf8(); }

}  // namespace

TEST(PriceGolden, ShapesAgreeWithThemselves) {
  std::set<int> classNrs;
  for (const GoldenPriceShape& s : GoldenPriceShapes()) {
    SCOPED_TRACE(s.name);
    ExpectShapeFollowsRules(s.golden, s.component, s.irregular);
    EXPECT_TRUE(classNrs.insert(s.component.classNr).second) << "class number twice";
  }
  EXPECT_EQ(classNrs, (std::set<int>{5, 6, 11, 12, 23, 25, 32, 34}));
}

// Which classes write "archiv" in a shortened export, and where the base price determination stops.
TEST(PriceGolden, ShortenedExports) {
  std::set<std::string> archivAlways;
  for (const GoldenPriceShape& s : GoldenPriceShapes()) {
    const Golden& g = s.golden;
    if (g.shortKeys.size() == g.keys.size()) {
      archivAlways.insert(s.name);
    } else if (g.shortKeys.size() + 1 != g.keys.size()) {
      EXPECT_EQ(std::string(s.name), "base price determination");
      EXPECT_EQ(std::wstring(g.shortKeys.back()), L"grossenzuschlagliste");
      EXPECT_EQ(g.keys.size() - g.shortKeys.size(), 2u);  // neither the price-determination list nor "archiv"
    }
  }
  EXPECT_EQ(archivAlways, (std::set<std::string>{"supplier settings", "working-time filter"}));
}

TEST(PriceGolden, SupplierSettingsSeparatorColumnHoldsTheMarker) {
  const Golden& g = GoldenLieferantenEinstellungen();
  const GoldenColumn& c = g.columns[static_cast<std::size_t>(g.ColumnIndex(L"GLE_TRENNZEICHEN"))];
  EXPECT_EQ(kGoldenTrennzeichenHost, V_GlasLieferantenEinstellungen::kMaxTrennzeichenLaenge);
  EXPECT_EQ(c.width, kGoldenTrennzeichenHost + 1);
  // The longest separator a host may send, marked, fits the column; one more character is refused.
  X_String longest(L"abcd ");
  ASSERT_TRUE(V_GlasLieferantenEinstellungen::IsTrennzeichenZulaessig(longest));
  V_GlasLieferantenEinstellungen::AppendTrennzeichenMarker(longest);
  EXPECT_EQ(longest.ToVString().GetLength(), c.width);
  EXPECT_FALSE(V_GlasLieferantenEinstellungen::IsTrennzeichenZulaessig(X_String(L"abcde ")));
}

TEST(PriceGolden, SeparatorMarkerAsTheSupplierSettingsUseIt) {
  using LE = V_GlasLieferantenEinstellungen;
  auto text = [](const wchar_t* t) { return t != nullptr ? X_String(t) : X_String(); };
  for (const GoldenTrennzeichen& t : GoldenLETrennzeichen()) {
    SCOPED_TRACE(t.sent != nullptr ? Utf8(t.sent) : "(null)");
    X_String field = text(t.sent);
    LE::AppendTrennzeichenMarker(field);
    EXPECT_TRUE(field.Equals(text(t.held)));
    const X_String exported = LE::DecodeTrennzeichen(field);
    EXPECT_TRUE(exported.Equals(text(t.exported)));
    EXPECT_EQ(exported.ToVString(), V_LStringW(t.dataObject));
  }
}

namespace {

void ExpectMapping(const char* what, const std::vector<GoldenMapping>& mapping, int (*clamp)(const X_Int32&)) {
  for (const GoldenMapping& m : mapping) {
    SCOPED_TRACE(std::string(what) + ": " + (m.storedNull ? std::string("null") : std::to_string(m.stored)));
    const X_Int32 stored = m.storedNull ? X_Int32() : X_Int32(m.stored);
    EXPECT_EQ(clamp(stored), m.handedOn);
  }
}

}  // namespace

TEST(PriceGolden, KindsReachTheDataObjectsAsTheShapesSay) {
  using LE = V_GlasLieferantenEinstellungen;
  ExpectMapping("component surcharge", GoldenLEKomponentenZuschlagArt(), &LE::ClampKomponentenZuschlagArt);
  ExpectMapping("sandwich surcharge", GoldenLESandwichZuschlagArt(), &LE::ClampSandwichZuschlagArt);
  ExpectMapping("glazing-bar evaluation", GoldenLESprossenAuswertArt(), &LE::ClampSprossenAuswertArt);
  ExpectMapping("glazing-bar calculation basis", GoldenLESprossenKalkBasis(), &LE::ClampSprossenKalkBasis);
  ExpectMapping("size-surcharge calculation", GoldenGGEGroessenZuschlagBerechnung(),
                [](const X_Int32& v) { return V_GlasGrundPreisErmittlung::kGroessenZuschlagBerechnung.Clamp(v); });

  const V_GlasWerteBereich* ranges[] = {&V_GlasUserZeitFilter::kZeitFilter, &V_GlasUserZeitFilter::kFuellungsTyp,
                                        &V_GlasUserZeitFilter::kMaterialArt, &V_GlasUserZeitFilter::kFensterForm,
                                        &V_GlasUserZeitFilter::kMontageArt};
  const auto& kinds = GoldenGZFKinds();
  ASSERT_EQ(kinds.size(), std::size(ranges));
  const Golden& g = GoldenGlasUserZeitFilter();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    SCOPED_TRACE(Utf8(kinds[i].column));
    EXPECT_EQ(g.ColumnIndex(kinds[i].column), static_cast<int>(6 + i));  // the five kinds in column order
    for (const GoldenMapping& m : kinds[i].mapping) {
      EXPECT_EQ(ranges[i]->Clamp(X_Int32(m.stored)), m.handedOn) << m.stored;
    }
  }
}

TEST(PriceGolden, BasePriceDeterminationArchiveArgumentsAreItsBlobsInReverse) {
  const Golden& g = GoldenGrundPreisErmittlung();
  std::vector<const wchar_t*> blobs;
  for (const GoldenColumn& c : g.columns) {
    if (c.type == AT_Blob) blobs.push_back(c.name);
  }
  std::reverse(blobs.begin(), blobs.end());
  const auto& arguments = GoldenGrundPreisErmittlungArchiveArguments();
  ASSERT_EQ(arguments.size(), blobs.size());
  for (std::size_t i = 0; i < blobs.size(); ++i) EXPECT_EQ(V_LStringW(arguments[i]), blobs[i]);
}

// GSY_CLASSNAME selects the data object: every setting class the library makes fits the column, and
// the resistance-class texts are among them.
TEST(PriceGolden, SettingClassNamesFitTheColumn) {
  const Golden& g = GoldenSystemEinstellung();
  const int width = g.columns[static_cast<std::size_t>(g.ColumnIndex(L"GSY_CLASSNAME"))].width;
  const auto names = V_GlasSystemEinstellungListe::GetClassNames();
  ASSERT_GE(names.size(), 2u);  // two rows of different classes build two different data objects
  bool resistanceTexts = false;
  for (const V_LStringW& name : names) {
    SCOPED_TRACE(name.ToUtf8());
    EXPECT_LE(name.GetLength(), width);
    auto setting = V_GlasSystemEinstellungListe::CreateItemByClassName(name);
    ASSERT_NE(setting, nullptr);
    resistanceTexts = resistanceTexts || dynamic_cast<V_GlasTextWiderstandsklasse*>(setting.get()) != nullptr;
  }
  EXPECT_TRUE(resistanceTexts);
  EXPECT_EQ(V_GlasSystemEinstellungListe::CreateItemByClassName(V_LStringW(std::wstring(width + 1, L'V'))), nullptr);
}

// Settings that a step changed go back to their row through an item: the data object writes the
// row's full form, its keys, order and types, whatever the exchange context.
TEST(PriceGolden, SupplierSettingsDataObjectWritesTheRowsFullForm) {
  const Golden& g = GoldenLieferantenEinstellungen();
  V_GlasLieferantenEinstellungen settings;  // invalid kids
  settings.SetTextTrennzeichen(L"; ");
  settings.SetSandwichZuschlagArt(1);
  settings.SetRastersprung(25);
  settings.SetAAuswertungSekundaerDichtung(true);
  settings.SetPreisZuschlag_Energie(V_Currency::FromUnits(12500));
  settings.GetArchivInhalt().SetBytes({4, 2});
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(settings.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(item.CheckVersionRange(g.exchangeVersion, g.exchangeVersion, "test", __LINE__), g.exchangeVersion);
  EXPECT_EQ(WrittenKeys(item), GoldenKeyTypes(g.keys));

  EXPECT_TRUE(item.GetItemValue(L"kid")->IsNull());  // an invalid kid goes as null
  EXPECT_TRUE(item.GetItemValue(L"id_lieferant")->IsNull());
  EXPECT_EQ(item.GetItemValue(L"trennzeichen")->GetStringValue(), L"; ");  // the host's form, no marker
  EXPECT_EQ(item.GetItemValue(L"sandzuschlag_art")->GetInt32Value(), 1);
  EXPECT_EQ(item.GetItemValue(L"rastersprung")->GetInt32Value(), 25);
  EXPECT_TRUE(item.GetItemValue(L"aauswertung_sekundaerdichtung")->GetBoolValue());
  EXPECT_FALSE(item.GetItemValue(L"aauswertung_glas")->GetBoolValue());
  EXPECT_EQ(item.GetItemValue(L"preiszuschlag_energie")->GetCurrencyValue(), V_Currency::FromUnits(12500));
  V_GlasLieferantenEinstellungen back;
  ASSERT_TRUE(back.SetDataFromArchive(item.GetItemValue(L"archiv")->GetBlobValue()));
  EXPECT_EQ(back.GetArchivInhalt().GetBytes(), (std::vector<std::uint8_t>{4, 2}));

  settings.SetKid(V_ID(31));
  settings.SetIDLieferant(V_ID(32));
  V_ExchangeItemClass second(L"bo");
  ASSERT_TRUE(settings.ToExchangeItem(&second, nullptr));
  EXPECT_EQ(second.GetItemValue(L"kid")->GetKidValue(), V_ID(31));
  EXPECT_EQ(second.GetItemValue(L"id_lieferant")->GetKidValue(), V_ID(32));

  V_Error error;
  V_ErrorHandlerCookie cookie(&error);
  EXPECT_FALSE(settings.ToExchangeItem(nullptr, nullptr));
  EXPECT_EQ(error.GetCount(), 1u);
}
