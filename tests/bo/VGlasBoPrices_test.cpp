// What the supplier settings, price and discount groups, base-price determination, working-time
// filter and table, special permission and system setting do beyond the common anatomy: the facts of
// each class (class number's list sorted by its marked column, keys and their columns, the uniform
// setters, the data object's class), the separator marker with its length guard, the clamps, the
// short export that stops early, the three archives, the filter's note, and the system setting's
// closed registry of kinds. Golden values come from BoGoldenPrices.h.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BoGoldenPricesOf.h"
#include "BoTestSupport.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"

namespace {

// The backends the database tests run on: SQLite, and PostgreSQL when a test server is given.
std::vector<std::string> Backends() {
  std::vector<std::string> backends = {"sqlite"};
  if (std::getenv("ORVAN_TEST_PG") != nullptr) backends.emplace_back("postgres");
  return backends;
}

// ---------------------------------------------------------------------------------------------------
// Facts of each class.

template <class BO>
class PriceClassTest : public ::testing::Test {
 protected:
  const Golden& golden = GoldenOf<BO>();
  std::unique_ptr<BO> Filled(int seed) const {
    auto bo = std::make_unique<BO>();
    bo->FromDataContainer(SampleRow(golden, seed).get());
    return bo;
  }
};

template <class BO>
const GoldenComponent& ComponentOf();
template <>
const GoldenComponent& ComponentOf<V_GlasBO_LieferantenEinstellungen>() {
  return GoldenLieferantenEinstellungenComponent();
}
template <>
const GoldenComponent& ComponentOf<V_GlasBO_Preisgruppe>() {
  return GoldenPreisgruppeComponent();
}
template <>
const GoldenComponent& ComponentOf<V_GlasBO_Rabattgruppe>() {
  return GoldenRabattgruppeComponent();
}
template <>
const GoldenComponent& ComponentOf<V_GlasBO_GrundPreisErmittlung>() {
  return GoldenGrundPreisErmittlungComponent();
}
template <>
const GoldenComponent& ComponentOf<V_GlasBO_GlasUserZeitFilter>() {
  return GoldenGlasUserZeitFilterComponent();
}
template <>
const GoldenComponent& ComponentOf<V_GlasBO_GlasUserZeitTabelle>() {
  return GoldenGlasUserZeitTabelleComponent();
}
template <>
const GoldenComponent& ComponentOf<V_GlasBO_Sondererlaubnis>() {
  return GoldenSondererlaubnisComponent();
}
template <>
const GoldenComponent& ComponentOf<V_GlasBO_SystemEinstellung>() {
  return GoldenSystemEinstellungComponent();
}

struct PriceClassNames {
  template <class BO>
  static std::string GetName(int) {
    return V_LStringW(GoldenOf<BO>().className).ToUtf8();
  }
};

using PriceClasses =
    ::testing::Types<V_GlasBO_LieferantenEinstellungen, V_GlasBO_Preisgruppe, V_GlasBO_Rabattgruppe,
                     V_GlasBO_GrundPreisErmittlung, V_GlasBO_GlasUserZeitFilter, V_GlasBO_GlasUserZeitTabelle,
                     V_GlasBO_Sondererlaubnis, V_GlasBO_SystemEinstellung>;
TYPED_TEST_SUITE(PriceClassTest, PriceClasses, PriceClassNames);

// Each key carries the value of its column (a flag as yes for a number other than 0).
TYPED_TEST(PriceClassTest, EveryKeyCarriesItsColumn) {
  const Golden& g = this->golden;
  auto row = SampleRow(g, 1);
  TypeParam bo;
  bo.FromDataContainer(row.get());
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  for (const GoldenKeyColumn& kc : ComponentOf<TypeParam>().keyColumns) {
    const std::wstring key = kc.key;
    SCOPED_TRACE(V_LStringW(kc.key).ToUtf8());
    if (key == L"trennzeichen") continue;  // decoded: its own test
    const V_ExchangeValue* value = out.GetItemValue(kc.key);
    ASSERT_NE(value, nullptr);
    auto column = FieldOf(*row, g.ColumnIndex(kc.column));
    if (value->GetDataType() == AT_Bool) {
      EXPECT_EQ(value->GetBoolValue(), static_cast<const X_Int32&>(*column).ToInt32() != 0);
    } else {
      EXPECT_TRUE(value->GetValue().Equals(*column));
    }
  }
}

// The uniform setters set the short-name, supplier and class-name columns where the table has them
// and change nothing else.
TYPED_TEST(PriceClassTest, UniformSettersSetOnlyTheirOwnColumn) {
  const Golden& g = this->golden;
  const std::wstring prefix = std::wstring(g.columns[0].name).substr(0, 4);
  struct Setter {
    const wchar_t* column;
    void (*set)(TypeParam&);
    std::unique_ptr<X_DataType> (*expected)();
  };
  const Setter setters[] = {
      {L"KURZBEZ", [](TypeParam& bo) { bo.SetKurzBez(L"NEU"); },
       [] { return std::unique_ptr<X_DataType>(new X_String(L"NEU")); }},
      {L"IDLIEFERANT", [](TypeParam& bo) { bo.SetIdLieferant(V_ID(4711)); },
       [] { return std::unique_ptr<X_DataType>(new X_Id(V_ID(4711))); }},
      {L"CLASSNAME", [](TypeParam& bo) { bo.SetClassName(L"V_GlasTextWiderstand"); },
       [] { return std::unique_ptr<X_DataType>(new X_String(L"V_GlasTextWiderstand")); }},
  };
  for (const Setter& setter : setters) {
    SCOPED_TRACE(V_LStringW(setter.column).ToUtf8());
    auto bo = this->Filled(1);
    auto before = RowOf(*bo);
    setter.set(*bo);
    auto after = RowOf(*bo);
    // The supplier settings have no short name, whatever the column list says.
    const bool noShortName = std::wstring(setter.column) == L"KURZBEZ" && prefix == L"GLE_";
    const int target = noShortName ? -1 : g.ColumnIndex((prefix + setter.column).c_str());
    for (int i = 0; i < after->GetCount(); ++i) {
      if (i == target) {
        EXPECT_TRUE(FieldOf(*after, i)->Equals(*setter.expected()));
      } else {
        EXPECT_TRUE(FieldOf(*after, i)->Equals(*FieldOf(*before, i))) << V_LStringW(g.columns[i].name).ToUtf8();
      }
    }
  }
}

TYPED_TEST(PriceClassTest, DataObjectIsOfTheClassesDataObjectClass) {
  auto bo = this->Filled(1);
  auto* data = bo->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  const std::wstring expected = ComponentOf<TypeParam>().dataObjectClass;
  if constexpr (std::is_same_v<TypeParam, V_GlasBO_SystemEinstellung>) {
    EXPECT_NE(dynamic_cast<V_GlasSystemDaten*>(data), nullptr);  // the kind the sample row names
  } else {
    EXPECT_EQ(data->ClassName().view(), expected);
  }
  EXPECT_EQ(data->GetKid(), V_ID(1000 + 1));
}

// An archive that is no archive of the data object (foreign bytes, cut short, empty) leaves the data
// object's defaults; nothing reads outside the bytes.
TYPED_TEST(PriceClassTest, MalformedArchivesGiveADataObjectWithDefaults) {
  const Golden& g = this->golden;
  const std::vector<std::vector<std::uint8_t>> malformed = {
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x47}, {}, std::vector<std::uint8_t>(4096, 0x7F)};
  for (const auto& bytes : malformed) {
    SCOPED_TRACE(bytes.size());
    auto row = SampleRow(g, 1);
    V_DataContainer changed(g.tableName);
    for (int i = 0; i < row->GetCount(); ++i) {
      if (g.columns[i].type == AT_Blob) {
        changed.AddValue(X_Blob(MakeArchive(bytes)));
      } else {
        changed.AddValue(*FieldOf(*row, i));
      }
    }
    TypeParam bo;
    bo.FromDataContainer(&changed);
    ErrorCapture errors;
    EXPECT_NE(bo.GetDataObject(false), nullptr);
    ExpectSameFields(changed, *RowOf(bo));  // the row keeps the bytes as they were
  }
}

// A list read with the default sort column comes ordered by the marked column, descending or
// ascending as asked, wherever that column stands (the special permission marks position 3 with sort
// number 4).
TYPED_TEST(PriceClassTest, ListComesSortedByTheMarkedColumn) {
  for (const std::string& backend : Backends()) {
    SCOPED_TRACE(backend);
    const Golden& g = this->golden;
    ErrorCapture errors;
    TempDatabase db(backend);
    ASSERT_TRUE(db.IsReady());
    ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(TypeParam::GetStaticDataContainerDef()));
    const int marked = g.ColumnIndex(g.markedColumn);
    ASSERT_GE(marked, 3);
    // Three rows whose marked values rise with the seed while the kids and every other column fall.
    for (int seed : {2, 1, 3}) {
      auto row = SampleRow(g, (4 - seed) * 10);
      auto base = SampleValue(g.columns[marked].type, g.columns[marked].width, seed);
      V_DataContainer ordered(g.tableName);
      for (int i = 0; i < row->GetCount(); ++i) {
        if (i == 0) {
          ordered.AddValue(X_Id(V_ID(510 - seed)));
        } else if (i == marked) {
          ordered.AddValue(*base);
        } else {
          ordered.AddValue(*FieldOf(*row, i));
        }
      }
      auto* bo = new TypeParam(&db.WorkSpace());
      bo->FromDataContainer(&ordered);
      ASSERT_TRUE(db.InsertAndCommit(bo)) << V_LStringW(errors.Text()).ToUtf8();
    }
    for (bool ascending : {false, true}) {
      SCOPED_TRACE(ascending);
      std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());
      TypeParam example;
      example.SetDefaultSortColumn(ascending);
      std::unique_ptr<IStorableSequenz> list(fresh->MultiFind(&example));
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->GetAnzahl(), 3);
      std::vector<V_ID> kids;
      for (int i = 0; i < 3; ++i) kids.push_back(list->GetElement(i)->GetKid());
      const std::vector<V_ID> up = {V_ID(509), V_ID(508), V_ID(507)};  // by the marked column
      EXPECT_EQ(kids, ascending ? up : std::vector<V_ID>(up.rbegin(), up.rend()));
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// The supplier settings.

using LE = V_GlasBO_LieferantenEinstellungen;

std::unique_ptr<V_ExchangeItemClass> SeparatorItem(const wchar_t* sent) {
  auto item = std::make_unique<V_ExchangeItemClass>(L"bo");
  item->AddVersionEntry(1);
  item->AddValue(L"kid", X_Id(V_ID(12)));
  X_String value;
  if (sent != nullptr) value = V_LStringW(sent);
  item->AddValue(L"trennzeichen", value);
  return item;
}

TEST(LieferantenEinstellungen, SeparatorIsMarkedWhenReadAndDecodedForExportAndDataObject) {
  for (const GoldenTrennzeichen& t : GoldenLETrennzeichen()) {
    SCOPED_TRACE(t.sent != nullptr ? V_LStringW(t.sent).ToUtf8() : "null");
    LE bo;
    ASSERT_TRUE(bo.FromExchangeItem(SeparatorItem(t.sent).get(), nullptr));
    if (t.held == nullptr) {
      EXPECT_TRUE(bo.GetTrennzeichen().IsNull());
    } else {
      EXPECT_FALSE(bo.GetTrennzeichen().IsNull());
      EXPECT_EQ(bo.GetTrennzeichen().ToKString(), V_LStringW(t.held));
    }
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
    const V_ExchangeValue* exported = out.GetItemValue(L"trennzeichen");
    ASSERT_NE(exported, nullptr);
    if (t.exported == nullptr) {
      EXPECT_TRUE(exported->IsNull());
    } else {
      EXPECT_EQ(exported->GetStringValue(), V_LStringW(t.exported));
    }
    EXPECT_EQ(bo.GetDataObject(false)->GetTextTrennzeichen(), V_LStringW(t.dataObject));
    // The row carries the held text both ways.
    LE copy;
    copy.FromDataContainer(RowOf(bo).get());
    EXPECT_TRUE(copy.GetTrennzeichen().Equals(bo.GetTrennzeichen()));
  }
}

// Texts a row may hold that no read made: a lone marker, a blank without its marker, a one-character
// text. Decoding never reads outside the text.
TEST(LieferantenEinstellungen, DecodingGuardsShortTexts) {
  struct Case {
    const wchar_t* held;
    const wchar_t* exported;
  };
  const Case cases[] = {{L"#", L"#"}, {L" ", L" "}, {L";", L";"}, {L"", L""}, {L"  #", L"  "}, {L"##", L"##"}};
  const Golden& g = GoldenOf<LE>();
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.held).ToUtf8());
    auto row = SampleRow(g, 1);
    V_DataContainer changed(g.tableName);
    for (int i = 0; i < row->GetCount(); ++i) {
      if (V_LStringW(g.columns[i].name) == L"GLE_TRENNZEICHEN") {
        changed.AddValue(X_String(V_LStringW(c.held)));
      } else {
        changed.AddValue(*FieldOf(*row, i));
      }
    }
    LE bo;
    bo.FromDataContainer(&changed);
    EXPECT_EQ(bo.DecodeTrennzeichen().ToKString(), V_LStringW(c.exported));
    EXPECT_EQ(bo.GetDataObject(false)->GetTextTrennzeichen(), V_LStringW(c.exported));
  }
}

// The database holds the settings' table.
bool HoldsSettings(TempDatabase& db) {
  return db.IsReady() && db.DataBase().RegisterDataContainerDef(LE::GetStaticDataContainerDef());
}

// Inserts the settings and answers them as a new workspace finds them (null when they are not
// stored); `reader` keeps that workspace.
LE* InsertAndFindAgain(TempDatabase& db, LE* bo, std::unique_ptr<IWorkSpace>& reader) {
  const V_ID kid = bo->GetKid();
  if (!db.InsertAndCommit(bo)) return nullptr;
  reader.reset(db.WorkSpace().CreateCopy());
  LE probe;
  probe.SetKid(kid);
  return dynamic_cast<LE*>(reader->Find(&probe));
}

// A separator of five characters ending in a blank is stored with its marker, six characters, and
// comes back whole; one of six characters is refused before anything changes.
TEST(LieferantenEinstellungen, FiveCharactersFitWithTheMarkerSixAreRefused) {
  for (const std::string& backend : Backends()) {
    SCOPED_TRACE(backend);
    ErrorCapture errors;
    TempDatabase db(backend);
    ASSERT_TRUE(HoldsSettings(db));
    auto item = SampleItem(GoldenOf<LE>().keys, 1);
    item->RemoveItem(L"trennzeichen");
    item->AddValue(L"trennzeichen", X_String(L"abcd "));
    auto* bo = new LE(&db.WorkSpace());
    ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
    EXPECT_EQ(bo->GetTrennzeichen().ToKString(), L"abcd #");
    std::unique_ptr<IWorkSpace> fresh;
    LE* found = InsertAndFindAgain(db, bo, fresh);
    ASSERT_NE(found, nullptr) << V_LStringW(errors.Text()).ToUtf8();
    EXPECT_EQ(found->GetTrennzeichen().ToKString(), L"abcd #");
    EXPECT_EQ(found->DecodeTrennzeichen().ToKString(), L"abcd ");

    for (const wchar_t* tooLong : {L"abcdef", L"abcde ", L"; ; ; ; "}) {
      SCOPED_TRACE(V_LStringW(tooLong).ToUtf8());
      auto before = RowOf(*found);
      ErrorCapture refused;
      EXPECT_FALSE(found->FromExchangeItem(SeparatorItem(tooLong).get(), nullptr));
      ExpectSameFields(*before, *RowOf(*found));
      ASSERT_EQ(refused.Count(), 1u);
      EXPECT_TRUE(refused.Has(L", longer than 5 characters")) << V_LStringW(refused.Text()).ToUtf8();
      EXPECT_TRUE(refused.Has(L"VGlasBoLieferantenEinstellungen"));
    }
  }
}

// The kinds reach the data object clamped; the row and the export keep what was stored.
TEST(LieferantenEinstellungen, KindsAreClampedForTheDataObjectOnly) {
  struct Kind {
    const wchar_t* column;
    const wchar_t* key;
    const std::vector<GoldenMapping>& mapping;
    int (V_GlasLieferantenEinstellungen::*get)() const;
  };
  const Kind kinds[] = {
      {L"GLE_KOMPONENTENZUSCHLAGART", L"kompzuschlag_art", GoldenLEKomponentenZuschlagArt(),
       &V_GlasLieferantenEinstellungen::GetKomponentenZuschlagArt},
      {L"GLE_SANDWICHZUSCHLAGART", L"sandzuschlag_art", GoldenLESandwichZuschlagArt(),
       &V_GlasLieferantenEinstellungen::GetSandwichZuschlagArt},
      {L"GLE_SPROSSENAUSWERTART", L"sprossen_auswertart", GoldenLESprossenAuswertArt(),
       &V_GlasLieferantenEinstellungen::GetSprossenAuswertArt},
      {L"GLE_SPROSSENKALKBASIS", L"sprossen_kalkbasis", GoldenLESprossenKalkBasis(),
       &V_GlasLieferantenEinstellungen::GetSprossenKalkBasis},
  };
  const Golden& g = GoldenOf<LE>();
  for (const Kind& kind : kinds) {
    for (const GoldenMapping& m : kind.mapping) {
      SCOPED_TRACE(V_LStringW(kind.column).ToUtf8() + " " + (m.storedNull ? "null" : std::to_string(m.stored)));
      auto row = SampleRow(g, 1);
      V_DataContainer changed(g.tableName);
      for (int i = 0; i < row->GetCount(); ++i) {
        if (V_LStringW(g.columns[i].name) == kind.column) {
          changed.AddValue(m.storedNull ? X_Int32() : X_Int32(m.stored));
        } else {
          changed.AddValue(*FieldOf(*row, i));
        }
      }
      LE bo;
      bo.FromDataContainer(&changed);
      EXPECT_EQ((bo.GetDataObject(false)->*kind.get)(), m.handedOn);
      V_ExchangeItemClass out(L"bo");
      ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
      EXPECT_EQ(out.GetItemValue(kind.key)->IsNull(), m.storedNull);
      if (!m.storedNull) {
        EXPECT_EQ(out.GetItemValue(kind.key)->GetInt32Value(), m.stored);
      }
    }
  }
}

// The data object's own item (the upgrade's round trip) is read back by the row: the separator is
// marked again, the kinds are the clamped ones.
TEST(LieferantenEinstellungen, DataObjectsItemReadsBackIntoTheRow) {
  const Golden& g = GoldenOf<LE>();
  auto row = SampleRow(g, 1);
  LE bo;
  bo.FromDataContainer(row.get());
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(bo.GetDataObject(false)->ToExchangeItem(&item, nullptr));
  LE back;
  ASSERT_TRUE(back.FromExchangeItem(&item, nullptr));
  EXPECT_EQ(back.GetKid(), bo.GetKid());
  EXPECT_EQ(back.GetTrennzeichen().ToKString(), L"; #");
  EXPECT_TRUE(back.GetDataObject(false)->Equals(*bo.GetDataObject(false)));
}

// Each evaluation flag reaches the data object from its own column: per flag a stored row in which
// only that flag is set, found again by a new workspace; any flag read from another column shows in
// one of the rows.
TEST(LieferantenEinstellungen, EachEvaluationFlagReachesTheDataObjectFromItsOwnColumn) {
  struct Flag {
    const wchar_t* key;
    bool (V_GlasLieferantenEinstellungen::*get)() const;
  };
  const Flag flags[] = {
      {L"aauswertung_glas", &V_GlasLieferantenEinstellungen::IsAAuswertungGlas},
      {L"aauswertung_abstandshalter", &V_GlasLieferantenEinstellungen::IsAAuswertungAbstandshalter},
      {L"aauswertung_sekundaerdichtung", &V_GlasLieferantenEinstellungen::IsAAuswertungSekundaerDichtung},
      {L"aauswertung_gasfuellung", &V_GlasLieferantenEinstellungen::IsAAuswertungGasFuellung},
      {L"abstandshalterauswertung", &V_GlasLieferantenEinstellungen::IsAbstandshalterAuswertung},
  };
  for (const std::string& backend : Backends()) {
    SCOPED_TRACE(backend);
    ErrorCapture errors;
    TempDatabase db(backend);
    ASSERT_TRUE(HoldsSettings(db));
    for (const Flag& set : flags) {
      SCOPED_TRACE(V_LStringW(set.key).ToUtf8());
      auto item = SampleItem(GoldenOf<LE>().keys, 1);
      item->RemoveItem(L"kid");
      for (const Flag& flag : flags) {
        item->RemoveItem(flag.key);
        item->AddValue(flag.key, X_Bool(flag.key == set.key));
      }
      auto* bo = new LE(V_KidFactory::GetNewKid(), &db.WorkSpace());
      ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
      std::unique_ptr<IWorkSpace> fresh;
      LE* found = InsertAndFindAgain(db, bo, fresh);
      ASSERT_NE(found, nullptr) << V_LStringW(errors.Text()).ToUtf8();
      const V_GlasLieferantenEinstellungen* data = found->GetDataObject(false);
      ASSERT_NE(data, nullptr);
      for (const Flag& flag : flags) {
        EXPECT_EQ((data->*flag.get)(), flag.key == set.key) << V_LStringW(flag.key).ToUtf8();
      }
    }
  }
}

// The user's own settings row under its fixed kid is stored and found like any other.
TEST(LieferantenEinstellungen, TheUsersOwnRowLivesUnderItsFixedKid) {
  EXPECT_EQ(V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid(), V_ID(-1001));
  TempDatabase db;
  ASSERT_TRUE(HoldsSettings(db));
  auto* bo = new LE(V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid(), &db.WorkSpace());
  auto item = SampleItem(GoldenOf<LE>().keys, 1);
  item->RemoveItem(L"kid");
  ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
  ErrorCapture errors;
  std::unique_ptr<IWorkSpace> fresh;
  LE* found = InsertAndFindAgain(db, bo, fresh);
  ASSERT_NE(found, nullptr) << V_LStringW(errors.Text()).ToUtf8();
  EXPECT_EQ(found->GetKid(), V_ID(-1001));
  EXPECT_EQ(found->GetDataObject(false)->GetKid(), V_ID(-1001));
}

// ---------------------------------------------------------------------------------------------------
// The base-price determination.

using GGE = V_GlasBO_GrundPreisErmittlung;

V_ArchiveRef Opaque(const V_GlasArchiveFormat& format, std::uint8_t byte) {
  V_GlasArchivInhalt content(format);
  content.SetBytes({byte, byte, byte});
  return content.ToArchive();
}

// A row with the three archives, each in the form its place in the data object reads.
std::unique_ptr<GGE> WithArchives() {
  using G = V_GlasGrundPreisErmittlung;
  auto item = SampleItem(GoldenOf<GGE>().keys, 1);
  for (const wchar_t* key : {L"grossenzuschlagliste", L"preisermittlungliste", L"archiv"}) item->RemoveItem(key);
  item->AddValue(L"grossenzuschlagliste", X_Blob(Opaque(G::kGroessenZuschlagListeFormat, 3)));
  item->AddValue(L"preisermittlungliste", X_Blob(Opaque(G::kPreisermittlungListeFormat, 2)));
  item->AddValue(L"archiv", X_Blob(Opaque(G::kArchiveFormat, 1)));
  auto bo = std::make_unique<GGE>();
  EXPECT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
  return bo;
}

TEST(GrundPreisErmittlung, EachArchiveReachesItsPlaceInTheDataObject) {
  auto bo = WithArchives();
  ErrorCapture errors;
  const V_GlasGrundPreisErmittlung* data = bo->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(errors.Count(), 0u) << V_LStringW(errors.Text()).ToUtf8();  // each archive read in its own form
  EXPECT_EQ(data->GetArchivInhalt().GetBytes(), std::vector<std::uint8_t>({1, 1, 1}));
  EXPECT_EQ(data->GetPreisermittlungListe().GetBytes(), std::vector<std::uint8_t>({2, 2, 2}));
  EXPECT_EQ(data->GetGroessenZuschlagListe().GetBytes(), std::vector<std::uint8_t>({3, 3, 3}));
}

// A shortened export ends after the size-surcharge list; read into a stored object it replaces that
// list and leaves the price-determination list and the archive as they were.
TEST(GrundPreisErmittlung, ShortenedExportStopsEarlyAndKeepsTheOtherListsWhenReadBack) {
  auto bo = WithArchives();
  V_GlasBoExchangeContainerInfo shortened(true);
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo->ToExchangeItem(&out, &shortened));
  EXPECT_EQ(out.GetItemValue(L"preisermittlungliste"), nullptr);
  EXPECT_EQ(out.GetItemValue(L"archiv"), nullptr);
  ASSERT_NE(out.GetItemValue(L"grossenzuschlagliste"), nullptr);

  auto other = WithArchives();
  out.RemoveItem(L"grossenzuschlagliste");
  out.AddValue(L"grossenzuschlagliste",
               X_Blob(Opaque(V_GlasGrundPreisErmittlung::kGroessenZuschlagListeFormat, 9)));
  ASSERT_TRUE(other->FromExchangeItem(&out, nullptr));
  const V_GlasGrundPreisErmittlung* data = other->GetDataObject(true);
  EXPECT_EQ(data->GetArchivInhalt().GetBytes(), std::vector<std::uint8_t>({1, 1, 1}));
  EXPECT_EQ(data->GetPreisermittlungListe().GetBytes(), std::vector<std::uint8_t>({2, 2, 2}));
  EXPECT_EQ(data->GetGroessenZuschlagListe().GetBytes(), std::vector<std::uint8_t>({9, 9, 9}));
}

TEST(GrundPreisErmittlung, CalculationModeIsClampedForTheDataObjectOnly) {
  for (const GoldenMapping& m : GoldenGGEGroessenZuschlagBerechnung()) {
    SCOPED_TRACE(m.storedNull ? "null" : std::to_string(m.stored));
    GGE bo;
    bo.FromDataContainer(SampleRow(GoldenOf<GGE>(), 1).get());
    bo.SetGroessenZuschlagBerechnung(m.storedNull ? X_Int32() : X_Int32(m.stored));
    EXPECT_EQ(bo.GetDataObject(true)->GetGroessenZuschlagBerechnung(), m.handedOn);
    EXPECT_EQ(bo.GetGroessenZuschlagBerechnung().IsNull(), m.storedNull);
  }
}

// ---------------------------------------------------------------------------------------------------
// The working-time filter.

using GZF = V_GlasBO_GlasUserZeitFilter;

TEST(GlasUserZeitFilter, KindsAreClampedForTheDataObjectAndTheFilterValuesPassedOn) {
  const Golden& g = GoldenOf<GZF>();
  using F = V_GlasUserZeitFilter;
  const std::vector<int (F::*)() const> getters = {&F::GetZeitFilter, &F::GetFuellungsTyp, &F::GetMaterialArt,
                                                   &F::GetFensterForm, &F::GetMontageArt};
  const auto& kinds = GoldenGZFKinds();
  ASSERT_EQ(kinds.size(), getters.size());
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    for (const GoldenMapping& m : kinds[k].mapping) {
      SCOPED_TRACE(V_LStringW(kinds[k].column).ToUtf8() + " " + std::to_string(m.stored));
      auto row = SampleRow(g, 1);
      V_DataContainer changed(g.tableName);
      for (int i = 0; i < row->GetCount(); ++i) {
        const V_LStringW name(g.columns[i].name);
        if (name == kinds[k].column) {
          changed.AddValue(X_Int32(m.stored));
        } else if (name == L"GZF_FILTERWERTVON") {
          changed.AddValue(X_Double(9.5));  // above the upper value: passed on as it is
        } else if (name == L"GZF_FILTERWERTBIS") {
          changed.AddValue(X_Double(2.25));
        } else {
          changed.AddValue(*FieldOf(*row, i));
        }
      }
      GZF bo;
      bo.FromDataContainer(&changed);
      const F* data = bo.GetDataObject(false);
      EXPECT_EQ((data->*getters[k])(), m.handedOn);
      EXPECT_EQ(data->GetFilterWertVon(), 9.5);
      EXPECT_EQ(data->GetFilterWertBis(), 2.25);
      EXPECT_EQ(FieldOf(*RowOf(bo), g.ColumnIndex(kinds[k].column))->ToString(), V_LStringW(std::to_wstring(m.stored)));
    }
  }
}

// The table holds the filling type of version 3; a filter without its note is refused by the
// database and nothing is stored.
TEST(GlasUserZeitFilter, VersionThreeTableAndANoteIsRequired) {
  for (const std::string& backend : Backends()) {
    SCOPED_TRACE(backend);
    ErrorCapture errors;
    TempDatabase db(backend);
    ASSERT_TRUE(db.IsReady());
    V_DataContainerDef* def = GZF::GetStaticDataContainerDef();
    EXPECT_EQ(def->GetVersionNumber(), 3);
    ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(def));

    auto item = SampleItem(GoldenOf<GZF>().keys, 1);
    auto* withNote = new GZF(&db.WorkSpace());
    ASSERT_TRUE(withNote->FromExchangeItem(item.get(), nullptr));
    ASSERT_TRUE(db.InsertAndCommit(withNote)) << V_LStringW(errors.Text()).ToUtf8();

    item->RemoveItem(L"hinweis");
    item->RemoveItem(L"kid");
    item->AddValue(L"kid", X_Id(V_ID(2502)));
    auto* withoutNote = new GZF(&db.WorkSpace());
    ASSERT_TRUE(withoutNote->FromExchangeItem(item.get(), nullptr));
    EXPECT_FALSE(db.InsertAndCommit(withoutNote));

    std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());
    GZF all;
    std::unique_ptr<IStorableSequenz> list(fresh->MultiFind(&all));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetAnzahl(), 1);
    V_ExchangeItemClass out(L"bo");
    ASSERT_TRUE(list->GetElement(0)->ToExchangeItem(&out, nullptr));
    EXPECT_EQ(out.GetItemValue(L"fuellungstyp")->GetInt32Value(), 3);
  }
}

// ---------------------------------------------------------------------------------------------------
// The special permission.

TEST(Sondererlaubnis, SetEmptyLeavesTheUserKidNull) {
  V_WorkSpace ws;
  V_GlasBO_Sondererlaubnis fresh(V_ID(3201), &ws);
  auto row = RowOf(fresh);
  EXPECT_TRUE(row->IsNull(GoldenOf<V_GlasBO_Sondererlaubnis>().ColumnIndex(L"GSE_USERID")));
  V_GlasBO_Sondererlaubnis plain;
  EXPECT_TRUE(RowOf(plain)->IsNull(3));
}

// ---------------------------------------------------------------------------------------------------
// The system setting.

using GSY = V_GlasBO_SystemEinstellung;

std::unique_ptr<V_ExchangeItemClass> SettingItem(const wchar_t* className, const wchar_t* key) {
  auto item = std::make_unique<V_ExchangeItemClass>(L"bo");
  item->AddVersionEntry(1);
  item->AddValue(L"kid", X_Id(V_ID(3401)));
  if (className != nullptr) item->AddValue(L"classname", X_String(V_LStringW(className)));
  item->AddValue(L"key", X_String(V_LStringW(key)));
  return item;
}

TEST(SystemEinstellung, TheClassNamePicksTheKindOfTheDataObject) {
  struct Case {
    const wchar_t* className;
    bool textWiderstand;
    bool systemDaten;
  };
  const Case cases[] = {
      {L"V_GlasTextWiderstand", true, false},
      {L"V_GlasSystemDaten", false, true},
      {L"V_GlasTextWiderstandsklasse", false, false},  // the kind's class name, longer than the column
      {L"V_GlasSystemdaten", false, false},            // case matters
      {L"", false, false},
      {L"V_GlasPreisgruppe", false, false},  // a data object of another class
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(V_LStringW(c.className).ToUtf8());
    GSY bo;
    ASSERT_TRUE(bo.FromExchangeItem(SettingItem(c.className, L"KEY").get(), nullptr));
    V_GlasSystemEinstellung* data = bo.GetDataObject(false);
    EXPECT_EQ(dynamic_cast<V_GlasTextWiderstandsklasse*>(data) != nullptr, c.textWiderstand);
    EXPECT_EQ(dynamic_cast<V_GlasSystemDaten*>(data) != nullptr, c.systemDaten);
    if (data != nullptr) {
      EXPECT_EQ(data->GetKid(), V_ID(3401));
      EXPECT_EQ(data->GetKey(), V_LStringW(L"KEY"));
    }
    EXPECT_EQ(bo.GetDataObject(false), data);  // nothing cached for an unknown name: null again
  }
}

// A changed class name gives a data object of the new kind on a rebuild; an unknown one gives none,
// while the earlier object stays valid for whoever holds it. An item without "classname" keeps it.
TEST(SystemEinstellung, ChangingTheClassNameRebuildsAnotherKind) {
  GSY bo;
  ASSERT_TRUE(bo.FromExchangeItem(SettingItem(L"V_GlasTextWiderstand", L"A").get(), nullptr));
  std::shared_ptr<V_GlasSystemEinstellung> first = bo.GetSharedDataObject(false);
  ASSERT_NE(dynamic_cast<V_GlasTextWiderstandsklasse*>(first.get()), nullptr);

  ASSERT_TRUE(bo.FromExchangeItem(SettingItem(L"V_GlasSystemDaten", L"B").get(), nullptr));
  EXPECT_EQ(bo.GetDataObject(false), first.get());  // without a rebuild the old object stays
  EXPECT_NE(dynamic_cast<V_GlasSystemDaten*>(bo.GetDataObject(true)), nullptr);

  ASSERT_TRUE(bo.FromExchangeItem(SettingItem(nullptr, L"C").get(), nullptr));
  EXPECT_EQ(FieldOf(*RowOf(bo), 3)->ToString(), V_LStringW(L"V_GlasSystemDaten"));

  std::shared_ptr<V_GlasSystemEinstellung> held = bo.GetSharedDataObject(false);
  ASSERT_TRUE(bo.FromExchangeItem(SettingItem(L"V_Unbekannt", L"D").get(), nullptr));
  EXPECT_EQ(bo.GetDataObject(true), nullptr);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->GetKey(), V_LStringW(L"B"));  // built before "C" was read, still alive for its holder
  EXPECT_EQ(first->ClassName(), V_LStringW(L"V_GlasTextWiderstand"));
}

TEST(SystemEinstellung, SetEmptyKeepsTheClassNameAndEmptiesTheKey) {
  V_WorkSpace ws;
  GSY made(V_ID(3402), &ws);
  auto row = RowOf(made);
  EXPECT_TRUE(row->IsNull(3));   // the class name as constructed
  EXPECT_FALSE(row->IsNull(4));  // the key emptied, not null
  EXPECT_EQ(FieldOf(*row, 4)->ToString(), V_LStringW(L""));
  GSY plain;
  EXPECT_TRUE(RowOf(plain)->IsNull(4));
  EXPECT_EQ(V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid(), V_ID(-1002));
}

// A multiple find with the class name set finds only the rows of that kind; a class name longer than
// the column is refused by the database; the resistance-class texts are stored under their fixed kid.
TEST(SystemEinstellung, ListsByClassNameAndRefusesAnOverLongName) {
  for (const std::string& backend : Backends()) {
    SCOPED_TRACE(backend);
    ErrorCapture errors;
    TempDatabase db(backend);
    ASSERT_TRUE(db.IsReady());
    ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(GSY::GetStaticDataContainerDef()));
    int kid = 3410;
    for (const wchar_t* className : {L"V_GlasTextWiderstand", L"V_GlasSystemDaten", L"V_GlasSystemDaten"}) {
      auto item = SettingItem(className, L"K");
      item->RemoveItem(L"kid");
      item->AddValue(L"kid", X_Id(V_ID(++kid)));
      auto* bo = new GSY(&db.WorkSpace());
      ASSERT_TRUE(bo->FromExchangeItem(item.get(), nullptr));
      ASSERT_TRUE(db.InsertAndCommit(bo)) << V_LStringW(errors.Text()).ToUtf8();
    }
    auto* tooLong = new GSY(&db.WorkSpace());
    ASSERT_TRUE(tooLong->FromExchangeItem(SettingItem(L"V_GlasTextWiderstandsklasse", L"K").get(), nullptr));
    EXPECT_FALSE(db.InsertAndCommit(tooLong));

    // The resistance-class texts under their fixed kid.
    auto* texte = new GSY(V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid(), &db.WorkSpace());
    auto texteItem = SettingItem(L"V_GlasTextWiderstand", L"WK");
    texteItem->RemoveItem(L"kid");
    ASSERT_TRUE(texte->FromExchangeItem(texteItem.get(), nullptr));
    ASSERT_TRUE(db.InsertAndCommit(texte)) << V_LStringW(errors.Text()).ToUtf8();

    std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());
    GSY probe;
    probe.SetKid(V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid());
    auto* found = dynamic_cast<GSY*>(fresh->Find(&probe));
    ASSERT_NE(found, nullptr);
    EXPECT_NE(dynamic_cast<V_GlasTextWiderstandsklasse*>(found->GetDataObject(false)), nullptr);
    for (const auto& [className, count] : {std::pair{L"V_GlasTextWiderstand", 2}, std::pair{L"V_GlasSystemDaten", 2},
                                           std::pair{L"V_Unbekannt", 0}}) {
      SCOPED_TRACE(V_LStringW(className).ToUtf8());
      GSY example;
      example.SetClassName(className);
      std::unique_ptr<IStorableSequenz> list(fresh->MultiFind(&example));
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->GetAnzahl(), count);
    }
  }
}

}  // namespace
