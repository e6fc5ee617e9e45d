// What the product rule does beyond the anatomy: the class name that SetEmpty keeps, the setters the
// list service and the supplier deletion use, and the data object made from kid and supplier.
#include <gtest/gtest.h>

#include "BoGolden.h"
#include "BoTestSupport.h"

namespace {

using BO = V_GlasBO_ProduktRegel;

// Zero-based positions in the row that RowOf returns. They depend on the column order of the row,
// so a column inserted before one of them shifts every check below.
constexpr int kClassName = 3, kIdLieferant = 4, kAktiv = 8, kBlob = 9;

// Carries kid 31 and the short name "Regel" but no classname, supplier, aktiv or archiv; each test
// adds the values it needs.
std::unique_ptr<V_ExchangeItemClass> Item() { return KidItem(1, V_ID(31), L"Regel"); }

// Gives the two validator lists different content, so mixing them up would show: the own list gets
// one validator with Art 2, a condition and a message, the extern list a bare one.
V_ArchiveRef RuleArchive() {
  V_GlasProduktRegel rule;
  V_GlasProduktValidator* validator = rule.GetValidatorListe().AddTail(new V_GlasProduktValidator());
  validator->SetArt(2);
  validator->GetBedingung().Add(V_CheckupEntry::Vergleich(L"GLAS_SC1\\GLAS_GLD", V_CheckupEntry::AT_Groesser, 8.0));
  validator->GetMeldungen().SetAt(L"de", L"Scheibe zu dick");
  rule.GetValidatorListeExtern().AddTail(new V_GlasProduktValidator());
  return V_GlasArchive::ToArchive(rule);
}

TEST(ProduktRegel, AnItemWithoutClassNameKeepsTheClassNameAndLeavesTheSupplierNull) {
  BO bo;
  bo.SetClassName(L"V_GlasRegelA");
  // Set beforehand so that the null checked below proves the import clears an old supplier, while
  // the class name survives the same import.
  bo.SetIdLieferant(V_ID(4));
  ASSERT_TRUE(bo.FromExchangeItem(Item().get(), nullptr));
  auto row = RowOf(bo);
  EXPECT_TRUE(FieldOf(*row, kClassName)->Equals(X_String(L"V_GlasRegelA")));
  EXPECT_TRUE(row->IsNull(kIdLieferant));
}

TEST(ProduktRegel, SetClassNameAndSetIdLieferantSetTheirColumnsForAnExample) {
  BO example;
  example.SetClassName(L"V_GlasRegelB");
  example.SetIdLieferant(V_ID(12));
  example.SetKurzBez(L"R");
  auto row = RowOf(example);
  EXPECT_TRUE(FieldOf(*row, kClassName)->Equals(X_String(L"V_GlasRegelB")));
  EXPECT_TRUE(FieldOf(*row, kIdLieferant)->Equals(X_Id(V_ID(12))));
  EXPECT_TRUE(FieldOf(*row, 5)->Equals(X_String(L"R")));
  // Starts at 6 because 5 is the short name just set. Aktiv (8) and the archive (9) must stay null
  // too, so a setter that fills a neighbouring column fails here.
  for (int i = 6; i < row->GetCount(); ++i) EXPECT_TRUE(row->IsNull(i)) << i;
}

TEST(ProduktRegel, DataObjectIsMadeFromKidAndSupplierWhateverTheClassNameSays) {
  auto item = Item();
  // Deliberately names another class: the data object must still be a V_GlasProduktRegel.
  item->AddValue(L"classname", X_String(L"V_GlasProdukt"));
  item->AddValue(L"id_lieferant", X_Id(V_ID(44)));
  item->AddValue(L"langbez", X_String(L"Prüfregel"));
  item->AddValue(L"bezeichnungt", X_String(L"Text"));
  item->AddValue(L"aktiv", X_Bool(true));
  item->AddValue(L"archiv", X_Blob(RuleArchive()));
  BO bo;
  ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
  const V_GlasProduktRegel* data = bo.GetDataObject(false);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ClassName(), L"V_GlasProduktRegel");
  EXPECT_EQ(data->GetKid(), V_ID(31));
  EXPECT_EQ(data->GetIDLieferant(), V_ID(44));
  EXPECT_EQ(data->GetKurzBez(), L"Regel");
  EXPECT_EQ(data->GetLangBez(), L"Prüfregel");
  EXPECT_EQ(data->GetBezeichnungT(), L"Text");
  EXPECT_TRUE(data->IsAktiv());
  ASSERT_EQ(data->GetValidatorListe().GetCount(), 1);
  EXPECT_EQ(data->GetValidatorListe().GetElementByIdx(0)->GetArt(), 2);
  EXPECT_EQ(data->GetValidatorListeExtern().GetCount(), 1);
}

TEST(ProduktRegel, AktivFalseIsStoredAsZeroAndAStoredTwoIsYes) {
  auto item = Item();
  item->AddValue(L"aktiv", X_Bool(false));
  BO bo;
  ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
  EXPECT_TRUE(FieldOf(*RowOf(bo), kAktiv)->Equals(X_Int32(0)));

  // An exchange item carries aktiv only as a bool, so a 2 has to come in through a row. The sample
  // is copied field by field, with position 8 replaced by 2 and position 9 by an archive that can
  // be read.
  auto sample = SampleRow(GoldenOf<BO>(), 1);
  V_DataContainer row(L"GLAS_PRODUKTREGEL");
  for (int i = 0; i < sample->GetCount(); ++i) {
    std::unique_ptr<X_DataType> value = i == kAktiv ? std::make_unique<X_Int32>(2) : FieldOf(*sample, i);
    if (i == kBlob) value = std::make_unique<X_Blob>(RuleArchive());
    row.AddValue(*value);
  }
  bo.FromDataContainer(&row);
  V_ExchangeItemClass out(L"bo");
  ASSERT_TRUE(bo.ToExchangeItem(&out, nullptr));
  EXPECT_TRUE(out.GetItemValue(L"aktiv")->GetBoolValue());
  // Here a stored 2 counts as active, unlike in the data objects of the two overview views.
  EXPECT_TRUE(bo.GetDataObject(false)->IsAktiv());
}

TEST(ProduktRegel, AMalformedArchiveGivesADataObjectWithoutValidatorsAndAReport) {
  auto item = Item();
  item->AddValue(L"archiv", X_Blob(MakeArchive({'G', 'P', 'R', 'R', 1, 1, 0, 0, 0, 0xFF})));
  BO bo;
  // The import accepts the broken archive; the failure appears only when the data object is made.
  ASSERT_TRUE(bo.FromExchangeItem(item.get(), nullptr));
  // Created after the import, so the single report counted below belongs to GetDataObject.
  ErrorCapture errors;
  const V_GlasProduktRegel* data = bo.GetDataObject(false);
  ASSERT_NE(data, nullptr);
  // The plain columns still reach the data object; only the validator lists stay empty.
  EXPECT_EQ(data->GetKurzBez(), L"Regel");
  EXPECT_EQ(data->GetValidatorListe().GetCount(), 0);
  EXPECT_EQ(data->GetValidatorListeExtern().GetCount(), 0);
  EXPECT_EQ(errors.Count(), 1u);
  EXPECT_TRUE(errors.Has(L"V_GlasProduktRegel"));
}

}  // namespace
