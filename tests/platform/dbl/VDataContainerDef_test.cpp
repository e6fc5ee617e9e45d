/*
 * Checks how a table definition collects its columns and indexes, and how a process-wide map
 * registers such definitions by name. The tests build a definition through its adders, then read
 * it back by position or by name. One helper compares a whole column list with an expected one, so
 * order counts as much as content. Refusals are tested next to successes: a refused call answers
 * nullptr or false and leaves the earlier entries in place.
 */
#include "dbl/VDataContainerDef.h"

#include <gtest/gtest.h>

#include <memory>

#include "dbl/VGlobalDataContDefMap.h"

namespace {

struct ColumnExpectation {
  const wchar_t* name;
  AT_DataType type;
  int width;
  bool allowsNull;
  bool primaryKey;
};

// The size is asserted first, so the loop never asks for a column past the end. A failed ASSERT
// returns from this helper only; the calling test carries on after it.
void ExpectColumns(const V_DataContainerDef& def, std::initializer_list<ColumnExpectation> expected) {
  ASSERT_EQ(def.GetSize(), static_cast<int>(expected.size()));
  int i = 0;
  for (const auto& e : expected) {
    // The increment happens here, so the messages below count from one: a mismatch at index 0 is
    // reported as "column 1".
    const V_ColumnDef* c = def.GetColDef(i++);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetColName(), V_LStringW(e.name));
    EXPECT_EQ(c->GetType(), e.type) << "column " << i;
    EXPECT_EQ(c->GetWidth(), e.width) << "column " << i;
    EXPECT_EQ(c->AllowsNull(), e.allowsNull) << "column " << i;
    EXPECT_EQ(c->IsPrimaryKey(), e.primaryKey) << "column " << i;
  }
}

}  // namespace

TEST(VDataContainerDef, AddersAppendInOrderNotNullByDefault) {
  V_DataContainerDef def(L"GLAS_X", L"");
  def.SetVersionNumber(2);
  def.AddKidColumnPrimaryKey(L"X_ID");
  def.AddTimestampColumn(L"X_MODDATE");
  def.AddKidColumn(L"X_MODUSER");
  def.AddStringColumn(L"X_KURZBEZ", 20);
  def.AddIntColumn(L"X_AKTIV");
  // The adder returns the new column, which lets nullability be switched on in the same statement.
  // Columns left alone are expected to refuse null.
  def.AddDoubleColumn(L"X_DICKE")->SetAllowsNull(true);
  def.AddCurrencyColumn(L"X_PREIS");
  def.AddBlobColumn(L"X_BLOB")->SetAllowsNull(true);
  EXPECT_EQ(def.GetVersionNumber(), 2);
  EXPECT_EQ(def.GetTableName(), V_LStringW(L"GLAS_X"));
  EXPECT_TRUE(def.HasStorableColumns());
  ExpectColumns(def, {{L"X_ID", AT_Kid, 0, false, true},
                      {L"X_MODDATE", AT_DateTime, 0, false, false},
                      {L"X_MODUSER", AT_Kid, 0, false, false},
                      {L"X_KURZBEZ", AT_String, 20, false, false},
                      {L"X_AKTIV", AT_Int32, 0, false, false},
                      {L"X_DICKE", AT_Double, 0, true, false},
                      {L"X_PREIS", AT_Currency, 0, false, false},
                      {L"X_BLOB", AT_Blob, 0, true, false}});
}

TEST(VDataContainerDef, PrimaryKeyNeverTakesNull) {
  V_DataContainerDef def(L"T");
  V_ColumnDef* pk = def.AddKidColumnPrimaryKey(L"T_ID");
  // The setter is called on purpose to show that the key flag wins: the request for null has no
  // effect on a primary key column.
  pk->SetAllowsNull(true);
  EXPECT_FALSE(pk->AllowsNull());
  EXPECT_EQ(def.GetPrimaryKeyIndex(), 0);
}

TEST(VDataContainerDef, ColumnNamesAreUniqueWithoutCase) {
  V_DataContainerDef def(L"T");
  ASSERT_NE(def.AddStringColumn(L"T_NAME", 10), nullptr);
  // A taken name is refused even when the type differs, and the lookup ignores case, so "t_name"
  // collides with "T_NAME" too. The size of 1 below proves that none of the three refused calls
  // left an entry.
  EXPECT_EQ(def.AddIntColumn(L"T_NAME"), nullptr);
  EXPECT_EQ(def.AddIntColumn(L"t_name"), nullptr);
  EXPECT_EQ(def.AddColumn(nullptr), nullptr);
  EXPECT_EQ(def.GetSize(), 1);
  EXPECT_EQ(def.GetColIndex(L"t_NAME"), 0);
  EXPECT_EQ(def.GetColIndex(L"NONE"), -1);
  // With one column, index 0 is the only valid one; both neighbours, 1 and -1, answer nullptr.
  EXPECT_EQ(def.GetColDef(1), nullptr);
  EXPECT_EQ(def.GetColDef(-1), nullptr);
}

TEST(VDataContainerDef, InsertAfterAndRemoveKeepTheOrder) {
  V_DataContainerDef def(L"T");
  def.AddKidColumnPrimaryKey(L"A");
  def.AddIntColumn(L"C");
  ASSERT_NE(def.InsertColumnAfter(L"A", new V_ColumnDef(L"B", AT_String, 5)), nullptr);
  // An empty predecessor name means the front of the list, whereas an unknown name inserts
  // nothing. Starting from A, C the list becomes A, B, C and then FIRST, A, B, C.
  ASSERT_NE(def.InsertColumnAfter(L"", new V_ColumnDef(L"FIRST", AT_Int32)), nullptr);
  EXPECT_EQ(def.InsertColumnAfter(L"MISSING", new V_ColumnDef(L"X", AT_Int32)), nullptr);
  ExpectColumns(def, {{L"FIRST", AT_Int32, 0, false, false},
                      {L"A", AT_Kid, 0, false, true},
                      {L"B", AT_String, 5, false, false},
                      {L"C", AT_Int32, 0, false, false}});
  EXPECT_TRUE(def.RemoveColumn(L"B"));
  EXPECT_FALSE(def.RemoveColumn(L"B"));
  // Removal closes the gap: C stood at index 3 behind FIRST, A and B, and moves to 2 once B is
  // gone.
  EXPECT_EQ(def.GetColIndex(L"C"), 2);
}

TEST(VDataContainerDef, IndexesByLogicalName) {
  V_DataContainerDef def(L"T");
  def.AddStringColumn(L"T_KURZBEZ", 20);
  def.AddIndex(V_IndexDef(L"INDEX_T_KURZBEZ_ASC", L"T_KURZBEZ", false, true));
  def.AddIndex(new V_IndexDef(L"GLI_IDX_ON_KURZBEZ", L"T_KURZBEZ", true, true));
  def.AddIndex(new V_IndexDef(L"INDEX_T_KURZBEZ_ASC", L"OTHER", false, true));  // name taken: dropped
  const V_IndexDefList& indexes = def.GetIndizes();
  ASSERT_EQ(indexes.GetAnzahl(), 2);
  EXPECT_EQ(indexes.GetIndexName(0), V_LStringW(L"INDEX_T_KURZBEZ_ASC"));
  // Valid positions are 0 and 1 here, so 2 is past the end and yields an empty name.
  EXPECT_EQ(indexes.GetIndexName(2), V_LStringW());
  const V_IndexDef* unique = indexes.GetIndexDefByName(L"GLI_IDX_ON_KURZBEZ");
  ASSERT_NE(unique, nullptr);
  EXPECT_TRUE(unique->IsUnique());
  EXPECT_TRUE(unique->IsAscending());
  EXPECT_FALSE(indexes.GetIndexDefByName(L"INDEX_T_KURZBEZ_ASC")->IsUnique());
  // The column name tells which of the two same-named definitions survived: T_KURZBEZ belongs to
  // the first, OTHER to the dropped one.
  EXPECT_EQ(indexes.GetIndexDefByName(L"INDEX_T_KURZBEZ_ASC")->GetColName(), V_LStringW(L"T_KURZBEZ"));
  EXPECT_TRUE(def.RemoveIndex(L"GLI_IDX_ON_KURZBEZ"));
  EXPECT_EQ(def.GetIndizes().GetAnzahl(), 1);
}

TEST(VDataContainerDef, CopiesAreDeep) {
  V_DataContainerDef def(L"T", L"dbo");
  def.SetIsView(true);
  def.AddStringColumn(L"A", 3);
  def.AddIndex(V_IndexDef(L"I", L"A", false, true));
  V_DataContainerDef copy(def);
  // Both changes go to the copy only. If columns or indexes were shared, the original would show
  // width 9 and no index.
  copy.GetColDef(0)->SetWidth(9);
  copy.RemoveIndex(L"I");
  EXPECT_EQ(def.GetColDef(0)->GetWidth(), 3);
  EXPECT_EQ(def.GetIndizes().GetAnzahl(), 1);
  EXPECT_TRUE(copy.IsView());
  EXPECT_EQ(copy.GetOwnerName(), V_LStringW(L"dbo"));
  V_DataContainerDef assigned(L"OTHER");
  assigned = def;
  EXPECT_EQ(assigned.GetTableName(), V_LStringW(L"T"));
  // Different addresses show that assignment clones the columns as well, as the copy constructor
  // does.
  EXPECT_NE(assigned.GetColDef(0), def.GetColDef(0));
}

TEST(VGlobalDataContDefMap, AnswersTheFirstDefinitionAndKeepsRefusedOnesAlive) {
  V_GlobalDataContDefMap& map = GetGlobalDataContainerDefMap();
  EXPECT_EQ(&map, &GetGlobalDataContainerDefMap());
  // The map outlives this test, so the name has to be one that nothing else in the process
  // registers; otherwise this lookup and the first add would fail.
  EXPECT_EQ(map.GetDataContDef(L"TST_GLOBALMAP"), nullptr);
  auto* first = new V_DataContainerDef(L"TST_GLOBALMAP");
  auto* second = new V_DataContainerDef(L"TST_GLOBALMAP");
  // The column gives the refused definition some content that can be read after the map has turned
  // it down.
  second->AddIntColumn(L"STILL_READABLE");
  EXPECT_TRUE(map.AddDataContDef(first));
  EXPECT_FALSE(map.AddDataContDef(second));
  EXPECT_FALSE(map.AddDataContDef(nullptr));
  EXPECT_EQ(map.GetDataContDef(L"TST_GLOBALMAP"), first);
  EXPECT_EQ(map.GetDataContDef(L"tst_globalmap"), nullptr);  // names are exact
  EXPECT_EQ(second->GetSize(), 1);                           // refused, not freed
}
