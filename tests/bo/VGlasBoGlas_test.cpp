// What the glass and the coating do beyond the shared anatomy: the glass's protection properties
// (columns of its properties member, the sub-item "eigenschaften"), the short export's cut point,
// the class names that choose the data object's kind, the ornament data with its clamps, and the
// data objects of both classes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoGoldenComponents.h"
#include "BoTestSupport.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"

namespace {

const Golden& GlasGolden() { return GoldenOf<V_GlasBO_Glas>(); }

// The glass holding the sample row of the seed under the class name.
std::unique_ptr<V_GlasBO_Glas> GlasRow(const wchar_t* className, int seed = 1) {
  auto row = SampleRow(GlasGolden(), seed);
  auto bo = std::make_unique<V_GlasBO_Glas>();
  bo->FromDataContainer(row.get());
  bo->SetClassName(className);
  return bo;
}

int Column(const wchar_t* name) { return GlasGolden().ColumnIndex(name); }

std::unique_ptr<X_DataType> ColumnOf(const IStorable& bo, const wchar_t* name) {
  return FieldOf(*RowOf(bo), Column(name));
}

// A row of the sample values with one Int32 column set to the value (null: a null column).
std::unique_ptr<V_DataContainer> RowWith(const wchar_t* column, const X_Int32& value) {
  auto sample = SampleRow(GlasGolden(), 1);
  auto row = std::make_unique<V_DataContainer>(GlasGolden().tableName);
  for (int i = 0; i < sample->GetCount(); ++i) {
    if (i == Column(column)) {
      row->AddValue(value);
    } else {
      row->AddValue(*FieldOf(*sample, i));
    }
  }
  return row;
}

V_ExchangeItemClass Written(const IStorable& bo, V_ExchangeContainerInfo* info = nullptr) {
  V_ExchangeItemClass out(L"bo");
  EXPECT_TRUE(bo.ToExchangeItem(&out, info));
  return out;
}

// --- Protection properties ---------------------------------------------------------------------------

// The five columns hold the member's numbers: null while a property is unset, 1 and 0 for yes and
// no; a row read sets yes for any number but 0 (a stored 2 too) and no for 0 and for null.
TEST(GlasEigenschaften, ColumnsHoldTheMembersNumbersAndReadBackAsYesOrNo) {
  V_GlasBO_Glas probe;
  for (const wchar_t* column : GoldenGlasProtectionColumns()) {
    EXPECT_TRUE(ColumnOf(probe, column)->IsNull()) << V_LStringW(column).ToUtf8();
  }
  struct Case {
    X_Int32 stored;
    int readBack;
  };
  const Case cases[] = {{X_Int32(2), 1}, {X_Int32(1), 1}, {X_Int32(0), 0}, {X_Int32(-7), 1}, {X_Int32(), 0}};
  for (const wchar_t* column : GoldenGlasProtectionColumns()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(V_LStringW(column).ToUtf8() + " " + c.stored.ToString().ToUtf8());
      V_GlasBO_Glas bo;
      bo.FromDataContainer(RowWith(column, c.stored).get());
      auto written = ColumnOf(bo, column);
      ASSERT_FALSE(written->IsNull());
      EXPECT_EQ(static_cast<X_Int32&>(*written).ToInt32(), c.readBack);
    }
  }
}

// The order of the five: heat protection, sun protection, self-cleaning, anti-reflective, mirrored.
TEST(GlasEigenschaften, EachPropertyHasItsOwnColumn) {
  V_GlasBO_Glas bo;
  V_GlasEigenschaften& e = bo.GetEigenschaften();
  e.SetDBWaermeschutz(true);
  e.SetDBSonnenschutz(false);
  e.SetDBSelbstreinigend(true);
  e.SetDBVerspiegelt(false);
  const std::vector<X_Int32> expected = {X_Int32(1), X_Int32(0), X_Int32(1), X_Int32(), X_Int32(0)};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const wchar_t* column = GoldenGlasProtectionColumns()[i];
    EXPECT_TRUE(ColumnOf(bo, column)->Equals(expected[i])) << V_LStringW(column).ToUtf8();
  }
}

// The sub-item is what the member writes of itself; read back, it sets every property from it.
TEST(GlasEigenschaften, SubItemCarriesThePropertiesBothWays) {
  auto bo = GlasRow(L"V_GlasEinfachGlas");
  V_GlasEigenschaften& e = bo->GetEigenschaften();
  e.SetEmpty();
  e.SetDBWaermeschutz(true);
  e.SetDBEntspiegelt(false);
  const V_ExchangeItemClass out = Written(*bo);
  const V_ExchangeItemClass* sub = out.GetItemClass(L"eigenschaften");
  ASSERT_NE(sub, nullptr);
  V_ExchangeItemClass own(L"eigenschaften");
  e.ToExchangeItem(&own, nullptr);
  EXPECT_TRUE(sub->Equals(own));

  V_GlasBO_Glas read;
  ASSERT_TRUE(read.FromExchangeItem(&out, nullptr));
  EXPECT_TRUE(read.GetEigenschaften().Equals(e));
  EXPECT_TRUE(ColumnOf(read, L"GGL_WAERMESCHUTZ")->Equals(X_Int32(1)));
  EXPECT_TRUE(ColumnOf(read, L"GGL_ENTSPIEGELT")->Equals(X_Int32(0)));
  EXPECT_TRUE(ColumnOf(read, L"GGL_SONNENSCHUTZ")->IsNull());
}

// Without the sub-item, or with one the member does not read (another version), the properties are
// those SetEmpty left: all unset. The item is read all the same.
TEST(GlasEigenschaften, AnItemWithoutAReadableSubItemLeavesThePropertiesUnset) {
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    auto bo = GlasRow(L"V_GlasEinfachGlas");  // all five set from the row
    V_ExchangeItemClass in(L"bo");
    in.AddVersionEntry(3);
    in.AddValue(L"kurzbez", X_String(L"FLOAT4"));
    if (variant == 1) {
      auto* sub = new V_ExchangeItemClass(L"eigenschaften");
      SampleGlasEigenschaften(*sub);
      sub->AddVersionEntry(V_GlasEigenschaften::kExchangeVersion + 1);
      in.AddItem(sub);
    } else if (variant == 2) {
      in.AddValue(L"eigenschaften", X_String());  // a null value: as missing
    }
    ASSERT_TRUE(bo->FromExchangeItem(&in, nullptr));
    for (const wchar_t* column : GoldenGlasProtectionColumns()) {
      EXPECT_TRUE(ColumnOf(*bo, column)->IsNull()) << V_LStringW(column).ToUtf8();
    }
  }
}

// A plain value under "eigenschaften", or a mistyped value inside it, makes the item unreadable:
// refused, reported, nothing changed.
TEST(GlasEigenschaften, AMistypedSubItemIsRefusedAndChangesNothing) {
  auto makeInner = [](V_ExchangeItemClass& in) {
    auto* sub = new V_ExchangeItemClass(L"eigenschaften");
    sub->AddVersionEntry(V_GlasEigenschaften::kExchangeVersion);
    sub->AddValue(L"waermeschutz", X_Int32(1));
    in.AddItem(sub);
  };
  auto makePlain = [](V_ExchangeItemClass& in) { in.AddValue(L"eigenschaften", X_Bool(true)); };
  struct Case {
    const char* what;
    void (*add)(V_ExchangeItemClass&);
    const wchar_t* reported;
  };
  const Case cases[] = {{"inner value", +makeInner, L"\"waermeschutz\" is Int32, expected Bool"},
                        {"plain value", +makePlain, L"\"eigenschaften\" is Bool, expected an item"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bo = GlasRow(L"V_GlasEinfachGlas");
    auto before = RowOf(*bo);
    V_ExchangeItemClass in(L"bo");
    in.AddVersionEntry(3);
    in.AddValue(L"kurzbez", X_String(L"NEU"));
    c.add(in);
    ErrorCapture errors;
    EXPECT_FALSE(bo->FromExchangeItem(&in, nullptr));
    ExpectSameFields(*before, *RowOf(*bo));
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_TRUE(errors.Has(c.reported)) << V_LStringW(errors.Text()).ToUtf8();
  }
}

// --- Short export --------------------------------------------------------------------------------------

// The short form ends with the sub-item, whole; read back into the stored glass it empties what it
// left out (the archive excepted), so a host must edit the full form.
TEST(GlasShortExport, EndsWithTheWholeSubItemAndLeavesTheRestOut) {
  auto bo = GlasRow(L"V_GlasOrnamentGlas");
  V_GlasBoExchangeContainerInfo shortened(true);
  const V_ExchangeItemClass out = Written(*bo, &shortened);
  ASSERT_GT(out.GetCount(), 0);
  EXPECT_EQ(out.GetAt(out.GetCount() - 1)->GetName(), V_LStringW(L"eigenschaften"));
  const V_ExchangeItemClass full = Written(*bo);
  EXPECT_TRUE(out.GetItemClass(L"eigenschaften")->Equals(*full.GetItemClass(L"eigenschaften")));
  for (const wchar_t* key : {L"gewicht", L"skizzennr", L"lieferzeit", L"id_folgeglas", L"id_preisgruppe",
                             L"strkuturverlauf", L"strukturseite", L"zuschlagsatz", L"archiv"}) {
    EXPECT_EQ(out.GetItem(key), nullptr) << V_LStringW(key).ToUtf8();
  }

  auto before = RowOf(*bo);
  ASSERT_TRUE(bo->FromExchangeItem(&out, nullptr));
  auto after = RowOf(*bo);
  for (const wchar_t* column : {L"GGL_GEWICHT", L"GGL_SKIZZENNR", L"GGL_LIEFERZEIT", L"GGL_IDFOLGEGLAS",
                                L"GGL_IDPREISGRUPPE", L"GGL_STRUKTSEITE", L"GGL_STRUKTVERLAUF", L"GGL_STRUKZUSCHLAG"}) {
    EXPECT_TRUE(after->IsNull(Column(column))) << V_LStringW(column).ToUtf8();
  }
  for (const wchar_t* column : {L"GGL_CLASSNAME", L"GGL_KURZBEZ", L"GGL_DICKEN", L"GGL_WAERMESCHUTZ", L"GGL_BLOB"}) {
    EXPECT_TRUE(FieldOf(*after, Column(column))->Equals(*FieldOf(*before, Column(column))))
        << V_LStringW(column).ToUtf8();
  }
}

// Stored back, such an item is refused by the table's NOT NULL columns and the row stays as it was.
TEST(GlasShortExport, UpdatingTheStoredRowFromTheShortFormFailsAndKeepsTheRow) {
  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady());
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(V_GlasBO_Glas::GetStaticDataContainerDef()));
  auto* stored = new V_GlasBO_Glas(&db.WorkSpace());
  stored->FromDataContainer(SampleRow(GlasGolden(), 1).get());
  ASSERT_TRUE(db.InsertAndCommit(stored)) << V_LStringW(errors.Text()).ToUtf8();
  auto before = RowOf(*stored);

  V_GlasBoExchangeContainerInfo shortened(true);
  const V_ExchangeItemClass out = Written(*stored, &shortened);
  ASSERT_TRUE(stored->FromExchangeItem(&out, nullptr));
  ASSERT_TRUE(db.WorkSpace().Begin(V_LockList()));
  EXPECT_FALSE(db.WorkSpace().Update(stored));
  db.WorkSpace().Rollback();

  std::unique_ptr<IWorkSpace> fresh(db.WorkSpace().CreateCopy());
  V_GlasBO_Glas probe;
  probe.SetKid(V_ID(1000 + 1));
  auto* found = dynamic_cast<V_GlasBO_Glas*>(fresh->Find(&probe));
  ASSERT_NE(found, nullptr);
  ExpectSameFields(*before, *RowOf(*found), 3);
}

// --- Class names and the data object -------------------------------------------------------------------

// Each of the seven stored names makes a data object of its kind; SetClassName sets the column, and
// a changed name takes effect with the next rebuild.
TEST(GlasClassName, EachKindsNameMakesADataObjectOfThatKind) {
  const std::vector<const wchar_t*> names = {L"V_GlasEinfachGlas",  L"V_GlasEinfachESGlas",  L"V_GlasOrnamentGlas",
                                             L"V_GlasOrnamentESGlas", L"V_GlasVerbundGlas", L"V_GlasOrnamentVerbun",
                                             L"V_GlasSandwich"};
  auto bo = GlasRow(names[0]);
  for (const wchar_t* name : names) {
    SCOPED_TRACE(V_LStringW(name).ToUtf8());
    bo->SetClassName(name);
    EXPECT_TRUE(ColumnOf(*bo, L"GGL_CLASSNAME")->Equals(X_String(name)));
    V_GlasGlas* data = bo->GetDataObject(true);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ClassName(), V_LStringW(name));
  }
}

// A row whose class name is no glass kind (or none at all) has no data object; nothing crashes.
TEST(GlasClassName, ARowOfNoGlassKindHasNoDataObject) {
  for (const wchar_t* name : {L"V_GlasFantasie", L"", L"v_glaseinfachglas", L"V_GlasOrnamentVerbundGlas"}) {
    SCOPED_TRACE(V_LStringW(name).ToUtf8());
    auto bo = GlasRow(name);
    EXPECT_EQ(bo->GetDataObject(true), nullptr);
    EXPECT_EQ(bo->GetSharedDataObject(false), nullptr);
  }
  V_GlasBO_Glas fresh(V_ID(5), nullptr);  // SetEmpty leaves the class name null
  EXPECT_EQ(fresh.GetDataObject(false), nullptr);
}

// An item whose "classname" is no glass kind is refused before anything is read, the name reported.
TEST(GlasClassName, AnItemNamingNoGlassKindIsRefused) {
  const std::wstring longName(300, L'G');
  for (const std::wstring& name : {std::wstring(L"V_GlasFantasie"), std::wstring(), std::wstring(L"V_GLASEINFACHGLAS"),
                                   std::wstring(L"V_GlasOrnamentVerbundGlas"), longName}) {
    SCOPED_TRACE(V_LStringW(name).ToUtf8().substr(0, 30));
    auto bo = GlasRow(L"V_GlasVerbundGlas");
    auto before = RowOf(*bo);
    V_ExchangeItemClass in(L"bo");
    in.AddVersionEntry(3);
    in.AddValue(L"classname", X_String(V_LStringW(name)));
    in.AddValue(L"kurzbez", X_String(L"NEU"));
    ErrorCapture errors;
    EXPECT_FALSE(bo->FromExchangeItem(&in, nullptr));
    ExpectSameFields(*before, *RowOf(*bo));
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_TRUE(errors.Has(L"\"classname\" is \"")) << V_LStringW(errors.Text()).ToUtf8();
    EXPECT_TRUE(errors.Has(L"expected the name of a glass kind (VGlasBoGlas)"));
    EXPECT_LT(errors.Text().size(), 200u);  // a long name is cut in the report
  }
}

// Read into an existing glass, an item without "classname" (or with a null one) keeps its name.
TEST(GlasClassName, AnItemWithoutClassNameKeepsTheObjectsName) {
  auto bo = GlasRow(L"V_GlasSandwich");
  V_ExchangeItemClass in(L"bo");
  in.AddVersionEntry(1);
  in.AddValue(L"kurzbez", X_String(L"S1"));
  ASSERT_TRUE(bo->FromExchangeItem(&in, nullptr));
  in.AddValue(L"classname", X_String());
  ASSERT_TRUE(bo->FromExchangeItem(&in, nullptr));
  EXPECT_TRUE(ColumnOf(*bo, L"GGL_CLASSNAME")->Equals(X_String(L"V_GlasSandwich")));
}

// The ornament kinds get the ornament base, the surcharge and the clamped structure side and course.
TEST(GlasOrnament, OrnamentKindsGetTheClampedStructure) {
  for (const wchar_t* name : GoldenGlasOrnamentClassNames()) {
    SCOPED_TRACE(V_LStringW(name).ToUtf8());
    for (const GoldenMapping& m : GoldenGlasStrukturSeite()) {
      auto bo = std::make_unique<V_GlasBO_Glas>();
      bo->FromDataContainer(RowWith(L"GGL_STRUKTSEITE", m.storedNull ? X_Int32() : X_Int32(m.stored)).get());
      bo->SetClassName(name);
      auto* ornament = dynamic_cast<V_GlasOrnamentGlas*>(bo->GetDataObject(true));
      ASSERT_NE(ornament, nullptr);
      EXPECT_EQ(ornament->GetStrukturSeite(), m.handedOn) << m.stored << (m.storedNull ? " (null)" : "");
      EXPECT_EQ(ornament->GetIDOrnamentBasis(), static_cast<X_Id&>(*ColumnOf(*bo, L"GGL_IDORNAMENTBASIS")).ToKid());
      EXPECT_DOUBLE_EQ(ornament->GetZuschlagSatz(),
                       static_cast<X_Double&>(*ColumnOf(*bo, L"GGL_STRUKZUSCHLAG")).ToDouble());
    }
    for (const GoldenMapping& m : GoldenGlasStrukturVerlauf()) {
      auto bo = std::make_unique<V_GlasBO_Glas>();
      bo->FromDataContainer(RowWith(L"GGL_STRUKTVERLAUF", m.storedNull ? X_Int32() : X_Int32(m.stored)).get());
      bo->SetClassName(name);
      auto* ornament = dynamic_cast<V_GlasOrnamentGlas*>(bo->GetDataObject(true));
      ASSERT_NE(ornament, nullptr);
      EXPECT_EQ(ornament->GetStrukturVerlauf(), m.handedOn) << m.stored << (m.storedNull ? " (null)" : "");
    }
  }
}

// The other kinds have no ornament data, though the row stores and exchanges it.
TEST(GlasOrnament, OtherKindsIgnoreTheOrnamentDataTheRowKeeps) {
  for (const wchar_t* name : {L"V_GlasEinfachGlas", L"V_GlasEinfachESGlas", L"V_GlasVerbundGlas", L"V_GlasSandwich"}) {
    SCOPED_TRACE(V_LStringW(name).ToUtf8());
    auto bo = GlasRow(name);
    V_GlasGlas* data = bo->GetDataObject(true);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->IsOrnamentArt());
    EXPECT_EQ(dynamic_cast<V_GlasOrnamentGlas*>(data), nullptr);
    const V_ExchangeItemClass out = Written(*bo);
    for (const wchar_t* key : {L"id_ornamentbasis", L"strukturseite", L"strkuturverlauf", L"zuschlagsatz"}) {
      ASSERT_NE(out.GetItemValue(key), nullptr);
      EXPECT_FALSE(out.GetItemValue(key)->IsNull()) << V_LStringW(key).ToUtf8();
    }
  }
}

// Every value of the row reaches the data object; the protection properties are never unset there.
TEST(GlasDataObject, TakesEveryValueOfTheRow) {
  auto bo = GlasRow(L"V_GlasOrnamentESGlas", 3);
  auto row = RowOf(*bo);
  auto value = [&](const wchar_t* column) { return FieldOf(*row, Column(column)); };
  auto kid = [&](const wchar_t* column) { return static_cast<X_Id&>(*value(column)).ToKid(); };
  auto text = [&](const wchar_t* column) { return static_cast<X_String&>(*value(column)).ToKString(); };
  auto number = [&](const wchar_t* column) { return static_cast<X_Int32&>(*value(column)).ToInt32(); };
  V_GlasGlas* data = bo->GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetKid(), bo->GetKid());
  EXPECT_EQ(data->GetIDLieferant(), kid(L"GGL_IDLIEFERANT"));
  EXPECT_EQ(data->GetKurzBez(), text(L"GGL_KURZBEZ"));
  EXPECT_EQ(data->GetLangBez(), text(L"GGL_LANGBEZ"));
  EXPECT_EQ(data->GetBezeichnungT(), text(L"GGL_BEZEICHNUNGT"));
  EXPECT_EQ(data->IsAktiv(), number(L"GGL_AKTIV") != 0);
  EXPECT_EQ(data->GetIDGlasFarbe(), kid(L"GGL_IDGLASFARBE"));
  EXPECT_DOUBLE_EQ(data->GetGewicht(), static_cast<X_Double&>(*value(L"GGL_GEWICHT")).ToDouble());
  EXPECT_EQ(data->GetSortKennung(), text(L"GGL_SORTKENNUNG"));
  EXPECT_EQ(data->GetIDBeschichtung(), kid(L"GGL_IDBESCHICHTUNG"));
  EXPECT_EQ(data->GetIDBeschichtung2(), kid(L"GGL_IDBESCHICHTUNG2"));
  EXPECT_EQ(data->GetSkizzenNr(), text(L"GGL_SKIZZENNR"));
  EXPECT_EQ(data->GetLieferzeit(), number(L"GGL_LIEFERZEIT"));
  EXPECT_EQ(data->GetIDFolgeGlas(), kid(L"GGL_IDFOLGEGLAS"));
  EXPECT_EQ(data->GetIDPreisgruppe(), kid(L"GGL_IDPREISGRUPPE"));
  EXPECT_EQ(data->GetDickenText(), text(L"GGL_DICKEN"));
  EXPECT_TRUE(data->IsAussenScheibe());
  EXPECT_TRUE(data->IsMittelScheibe());
  EXPECT_TRUE(data->IsInnenScheibe());
  const X_Bool* properties[] = {&data->GetWaermeschutz(), &data->GetSonnenschutz(), &data->GetSelbstreinigend(),
                                &data->GetEntspiegelt(), &data->GetVerspiegelt()};
  for (std::size_t i = 0; i < 5; ++i) {
    ASSERT_FALSE(properties[i]->IsNull()) << i;
    EXPECT_EQ(properties[i]->ToBool(), number(GoldenGlasProtectionColumns()[i]) != 0) << i;
  }

  // Emptied, the member gives no to every property, and null flags give false.
  V_GlasBO_Glas empty;
  empty.SetClassName(L"V_GlasEinfachGlas");
  V_GlasGlas* emptyData = empty.GetDataObject(false);
  ASSERT_NE(emptyData, nullptr);
  EXPECT_FALSE(emptyData->GetWaermeschutz().IsNull());
  EXPECT_FALSE(emptyData->GetWaermeschutz().ToBool());
  EXPECT_FALSE(emptyData->IsAussenScheibe());
}

// A malformed archive leaves the data object's print texts empty and is reported; nothing crashes.
TEST(GlasDataObject, AMalformedArchiveIsReportedAndLeavesTheDefaults) {
  auto bo = GlasRow(L"V_GlasEinfachGlas");
  V_ExchangeItemClass in(L"bo");
  in.AddVersionEntry(3);
  in.AddValue(L"archiv", X_Blob(MakeArchive({0x47, 0x47, 0x4C, 0x53, 0xFF, 0xFF, 0xFF, 0x7F, 1})));
  ASSERT_TRUE(bo->FromExchangeItem(&in, nullptr));
  ErrorCapture errors;
  V_GlasGlas* data = bo->GetDataObject(true);
  ASSERT_NE(data, nullptr);
  EXPECT_GE(errors.Count(), 1u);
  EXPECT_EQ(data->GetDruckTexte().GetCount(), 0);
}

// The data object's own writer writes the row's form: read back, the row is the same (a glass that a
// controller changed is stored so).
TEST(GlasDataObject, ItsOwnWriterGivesAnItemTheRowReadsBack) {
  for (const wchar_t* name : {L"V_GlasOrnamentVerbun", L"V_GlasEinfachESGlas"}) {
    SCOPED_TRACE(V_LStringW(name).ToUtf8());
    auto bo = GlasRow(name, 2);
    // Values the data object keeps as they are: a side and course in range, yes/no flags as 1, an
    // archive in its own form.
    V_Archive archive;
    V_GlasEinfachGlas().StoreToArchive(archive);
    V_ExchangeItemClass set(L"bo");
    set.AddValue(L"archiv", X_Blob(V_ArchiveRef(new V_Archive(archive))));
    set.AddVersionEntry(3);
    for (const wchar_t* key : {L"aussen", L"mitte", L"innen", L"aktiv"}) set.AddValue(key, X_Bool(true));
    set.AddValue(L"strukturseite", X_Int32(4));
    set.AddValue(L"strkuturverlauf", X_Int32(2));
    V_ExchangeItemClass whole = Written(*bo);
    for (int i = 0; i < set.GetCount(); ++i) {
      const V_ExchangeValue* v = set.GetAt(i)->GetExchangeValue();
      whole.RemoveItem(v->GetName());
      whole.AddItem(v->Clone());
    }
    ASSERT_TRUE(bo->FromExchangeItem(&whole, nullptr));
    V_GlasGlas* data = bo->GetDataObject(true);
    ASSERT_NE(data, nullptr);
    V_ExchangeItemClass fromData(L"bo");
    ASSERT_TRUE(data->ToExchangeItem(&fromData, nullptr));
    V_GlasBO_Glas read;
    ASSERT_TRUE(read.FromExchangeItem(&fromData, nullptr));
    read.SetKid(bo->GetKid());
    auto expected = RowOf(*bo);
    auto actual = RowOf(read);
    const bool ornament = std::wstring(name) == L"V_GlasOrnamentVerbun";
    for (int i = 3; i < expected->GetCount(); ++i) {
      const std::wstring column = GlasGolden().columns[static_cast<std::size_t>(i)].name;
      SCOPED_TRACE(V_LStringW(column).ToUtf8());
      const bool ornamentColumn = column == L"GGL_IDORNAMENTBASIS" || column == L"GGL_STRUKTSEITE" ||
                                  column == L"GGL_STRUKTVERLAUF" || column == L"GGL_STRUKZUSCHLAG";
      if (ornamentColumn && !ornament) {
        EXPECT_TRUE(actual->IsNull(i));
      } else {
        EXPECT_TRUE(FieldOf(*actual, i)->Equals(*FieldOf(*expected, i)));
      }
    }
  }
}

// A laminated glass written by its data object reaches the row with its thickness list: the row's
// data object reads the laminate layers back.
TEST(GlasDataObject, ItsWriterCarriesTheLaminateLayersToTheRow) {
  auto bo = GlasRow(L"V_GlasVerbundGlas");
  std::shared_ptr<V_GlasGlas> data = bo->GetSharedDataObject(true);
  ASSERT_NE(data, nullptr);
  data->SetZwischenschichten(true);
  auto* vsg = new V_GlasDicke_Verbund(8.76);
  vsg->SetBestellcode(L"VSG 44.2");
  vsg->GetMassgrenzen().SetAktiv(true);
  vsg->GetMassgrenzen().SetMaxFlaeche(4.5);
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(1), V_ID(7), 4.0));
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(2), V_ID(8), 4.0, V_ID(9)));
  data->GetDickeListe().AddTail(vsg);
  data->GetDickeListe().AddTail(new V_GlasDicke(6.0));

  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(data->ToExchangeItem(&item, nullptr));
  V_GlasBO_Glas read;
  ASSERT_TRUE(read.FromExchangeItem(&item, nullptr));
  const V_GlasGlas* back = read.GetDataObject(true);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->HasZwischenschichten());
  EXPECT_TRUE(back->GetDickeListe() == data->GetDickeListe());
  const auto* layers = dynamic_cast<const V_GlasDicke_Verbund*>(back->GetDickeListe().GetElementByDicke(8.76));
  ASSERT_NE(layers, nullptr);
  ASSERT_EQ(layers->GetVerbundElementListe().GetCount(), 2);
  EXPECT_EQ(layers->GetVerbundElementListe().GetElementByIdx(1)->GetIDVerbundstoff(), V_ID(9));
  EXPECT_EQ(back->GetDickeListe().GetPureGlasDicke(8.76), 8.0);
}

// A copy of the row's data object is the caller's: it lives on, whole, after the row rebuilt (and so
// freed) the object it was made from.
TEST(GlasDataObject, ACopyOutlivesTheRebuildOfItsRowsDataObject) {
  auto bo = GlasRow(L"V_GlasOrnamentVerbun");
  V_GlasGlas* data = bo->GetDataObject(true);
  ASSERT_NE(data, nullptr);
  auto* vsg = new V_GlasDicke_Verbund(10.76);
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(1), V_ID(7), 5.0));
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(2), V_ID(7), 5.0, V_ID(9)));
  data->GetDickeListe().AddTail(vsg);
  std::unique_ptr<V_GlasGlas> copy(data->CreateCopy());
  ASSERT_NE(bo->GetDataObject(true), nullptr);  // the rebuild frees the object the copy came from
  const auto* kept = dynamic_cast<const V_GlasDicke_Verbund*>(copy->GetDickeListe().GetElementByDicke(10.76));
  ASSERT_NE(kept, nullptr);
  ASSERT_EQ(kept->GetVerbundElementListe().GetCount(), 2);
  EXPECT_EQ(kept->GetVerbundElementListe().GetElementByIdx(1)->GetIDVerbundstoff(), V_ID(9));
  EXPECT_EQ(kept->GetPureGlasDicke(), 10.0);
  EXPECT_TRUE(bo->GetDataObject(false)->GetDickeListe().IsEmpty());  // the row's archive holds none
}

// --- The coating -----------------------------------------------------------------------------------------

TEST(BeschichtungDataObject, TakesTheRowAndTheArchive) {
  V_GlasBeschichtung coated(V_ID(1), V_ID(2));
  coated.SetSeite(1, 4);
  coated.SetSeite(4, 5);
  V_Archive archive;
  coated.StoreToArchive(archive);
  V_GlasBO_Beschichtung bo;
  bo.FromDataContainer(SampleRow(GoldenOf<V_GlasBO_Beschichtung>(), 1).get());
  V_ExchangeItemClass in(L"bo");
  in.AddVersionEntry(1);
  in.AddValue(L"kid", X_Id(V_ID(31)));
  in.AddValue(L"id_lieferant", X_Id(V_ID(32)));
  in.AddValue(L"kurzbez", X_String(L"LOW-E"));
  in.AddValue(L"langbez", X_String(L"W\u00E4rmeschutz"));
  in.AddValue(L"aktiv", X_Bool(true));
  in.AddValue(L"archiv", X_Blob(V_ArchiveRef(new V_Archive(archive))));
  ASSERT_TRUE(bo.FromExchangeItem(&in, nullptr));
  V_GlasBeschichtung* data = bo.GetDataObject(true);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetKid(), V_ID(31));
  EXPECT_EQ(data->GetIDLieferant(), V_ID(32));
  EXPECT_EQ(data->GetKurzBez(), V_LStringW(L"LOW-E"));
  EXPECT_EQ(data->GetLangBez(), V_LStringW(L"W\u00E4rmeschutz"));
  EXPECT_TRUE(data->GetBezeichnungT().IsEmpty());  // no "bezeichnungt": null, which the table allows
  EXPECT_TRUE(RowOf(bo)->IsNull(GoldenOf<V_GlasBO_Beschichtung>().ColumnIndex(L"GBS_BEZEICHNUNGT")));
  EXPECT_TRUE(data->IsAktiv());
  EXPECT_EQ(data->GetSeite(1), 4);
  EXPECT_EQ(data->GetSeite(4), 5);
  EXPECT_EQ(data->GetSeite(2), 0);
}

}  // namespace
