// What the table time stamps do beyond the anatomy: the lookup by table name in a list and, in the
// database, one row per table name that examples find by name.
#include <gtest/gtest.h>

#include "BoGolden.h"
#include "BoTestSupport.h"

namespace {

using BO = V_GlasBO_TableTimeStamp;

// Returns a raw pointer that the caller must pass on or take into ownership. The time is fixed so
// that the database test can compare it after reading.
BO* Stamp(const wchar_t* table, V_ID kid = V_ID()) {
  auto* row = new BO(kid);
  row->SetChangedTableName(table);
  row->SetTableTime(V_DateTime(2024, 5, 6, 7, 8, 9));
  return row;
}

TEST(TableTimeStamp, FindByTableNameIgnoresCaseAndAnswersTheFirstMatch) {
  V_WorkSpace ws;
  V_GlasBO_TableTimeStampListe list(&ws);
  EXPECT_EQ(list.FindByTableName(L"GLAS_GLAS"), nullptr);
  list.Append(new V_GlasBO_GlasStandardProdukt());  // another class is passed over
  BO* glas = Stamp(L"GLAS_GLAS", V_ID(1));
  BO* produkt = Stamp(L"GLAS_GLASPRODUKT", V_ID(2));
  BO* glasAgain = Stamp(L"GLAS_GLAS", V_ID(3));
  list.Append(glas);
  list.Append(produkt);
  list.Append(glasAgain);
  // Kids 1 and 3 both carry this name; the pointer check shows that the earlier one in the list is
  // answered.
  EXPECT_EQ(list.FindByTableName(L"glas_glas"), glas);
  EXPECT_EQ(list.FindByTableName(L"GLAS_GLASPRODUKT"), produkt);
  EXPECT_EQ(list.FindByTableName(L"GLAS_TABLETIMESTAMP"), nullptr);
  // A mere beginning of a stored name is no match.
  EXPECT_EQ(list.FindByTableName(L"GLAS_GLA"), nullptr);
  EXPECT_EQ(list.FindByTableName(L""), nullptr);
}

// The storable base's exchange transfer: nothing is exchanged, nothing is reported.
TEST(TableTimeStamp, ExchangesNothingOfItsOwn) {
  ErrorCapture errors;
  BO* stamp = Stamp(L"GLAS_GLAS", V_ID(4));
  // This stamp goes into neither a list nor a database, so the test itself must free it.
  std::unique_ptr<BO> owner(stamp);
  V_ExchangeItemClass item(L"bo");
  item.AddValue(L"kid", X_Id(V_ID(9)));
  EXPECT_FALSE(stamp->ToExchangeItem(&item, nullptr));
  EXPECT_FALSE(stamp->FromExchangeItem(&item, nullptr));
  EXPECT_EQ(item.GetCount(), 1);
  EXPECT_FALSE(item.HasVersionEntry());
  // The item offered kid 9; the stamp still has its own.
  EXPECT_EQ(stamp->GetKid(), V_ID(4));
  EXPECT_EQ(errors.Count(), 0u);
}

// The name ends as an empty text that is not null, while the time does become null. Code that
// checks for an emptied stamp has to treat the two differently.
TEST(TableTimeStamp, SetEmptyEmptiesTheNameNullsTheTimeAndKeepsTheBlob) {
  auto row = SampleRow(GoldenOf<BO>(), 1);
  BO stamp;
  stamp.FromDataContainer(row.get());
  stamp.SetEmpty();
  EXPECT_FALSE(stamp.GetChangedTableName().IsNull());
  EXPECT_TRUE(stamp.GetChangedTableName().ToKString().IsEmpty());
  EXPECT_TRUE(stamp.GetTableTime().IsNull());
  EXPECT_TRUE(FieldOf(*RowOf(stamp), 5)->Equals(*FieldOf(*row, 5)));
}

TEST(TableTimeStamp, TheDatabaseKeepsOneRowPerTableNameAndFindsItByName) {
  ErrorCapture errors;
  TempDatabase db;
  ASSERT_TRUE(db.IsReady());
  ASSERT_TRUE(db.DataBase().RegisterDataContainerDef(BO::GetStaticDataContainerDef()));
  V_WorkSpace& ws = db.WorkSpace();
  // Each stamp gets a new kid, so the refusal of the third insert comes from the repeated table
  // name and not from a repeated kid.
  ASSERT_TRUE(db.InsertAndCommit(Stamp(L"GLAS_GLAS", V_KidFactory::GetNewKid())));
  ASSERT_TRUE(db.InsertAndCommit(Stamp(L"GLAS_LIEFERANT", V_KidFactory::GetNewKid())));
  EXPECT_FALSE(db.InsertAndCommit(Stamp(L"GLAS_GLAS", V_KidFactory::GetNewKid())));

  std::unique_ptr<IWorkSpace> fresh(ws.CreateCopy());
  BO example;
  // Only the name is set, no kid, so the row has to be found by its name.
  example.SetChangedTableName(L"GLAS_GLAS");
  auto* found = dynamic_cast<BO*>(fresh->FindAndReload(&example));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetChangedTableName().ToKString(), L"GLAS_GLAS");
  EXPECT_TRUE(found->GetTableTime().ToVDateTime() == V_DateTime(2024, 5, 6, 7, 8, 9));
  EXPECT_TRUE(found->GetTimestamp().IsValid());

  BO all;
  std::unique_ptr<IStorableSequenz> list(fresh->MultiFind(&all, 100, false));
  // FindByTableName belongs to the class's own list type, so the cast also checks that MultiFind
  // creates that type.
  auto* rows = dynamic_cast<V_GlasBO_TableTimeStampListe*>(list.get());
  ASSERT_NE(rows, nullptr);
  // The refused third insert has left no row behind.
  EXPECT_EQ(rows->GetAnzahl(), 2);
  EXPECT_NE(rows->FindByTableName(L"glas_lieferant"), nullptr);
}

}  // namespace
