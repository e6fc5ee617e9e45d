// The rules every golden shape of a business object follows, and the data that says where a class
// departs from them (GoldenIrregular), so that one check holds the rules everywhere else.
//
// The rules: three storable columns first (the key column, the modification date and user), every
// column under the table's prefix, the blob last; the marked column's position is the sort number;
// indexes named "INDEX_" + column + "_ASC" on own columns, each column from a column-name static;
// every column but the modification date and user has exactly one exchange key, of the column's
// type (a flag kept as Int32 travels as a Bool); "kid" first and "archiv" last; the shortened export
// a prefix of the full one; one invalid-item text for reading and writing; the source file
// "VGlasBo" + the class name after "V_GlasBO_"; the versions 1 to N read alike.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BoGoldenComponents.h"

struct GoldenIrregular {
  int markedPosition;                // where the marked column stands, counted from the key column at 0
  bool sortNumberIsPosition = true;  // false: the sort number is not the marked column's position
  std::vector<const wchar_t*> irregularIndexes = {};  // index names outside the rule, as databases hold them
  std::vector<const wchar_t*> readKeys = {};          // the reading order, when it differs from the writing order
  std::vector<const wchar_t*> foreignColumns = {};    // columns not under the table's prefix
  const wchar_t* keyColumn = nullptr;                 // the key column when it is not prefix + "ID"
  bool hasBlob = true;                                // false: no blob, no "archiv"
};

inline void ExpectShapeFollowsRules(const Golden& g, const GoldenComponent& component,
                                    const GoldenIrregular& irregular) {
  auto listed = [](const std::vector<const wchar_t*>& names, const wchar_t* name) {
    return std::any_of(names.begin(), names.end(), [&](const wchar_t* n) { return V_LStringW(n) == name; });
  };
  EXPECT_EQ(V_LStringW(component.listClassName), V_LStringW(g.className) + L"Liste");

  ASSERT_GE(g.columns.size(), 4u);
  const std::wstring prefix = std::wstring(g.columns[1].name).substr(0, 4);
  EXPECT_EQ(std::wstring(g.columns[0].name), irregular.keyColumn != nullptr ? irregular.keyColumn : prefix + L"ID");
  EXPECT_EQ(std::wstring(g.columns[1].name), prefix + L"MODDATE");
  EXPECT_EQ(std::wstring(g.columns[2].name), prefix + L"MODUSER");
  EXPECT_EQ(g.columns[0].type, AT_Kid);
  for (std::size_t i = 0; i < g.columns.size(); ++i) {
    const GoldenColumn& c = g.columns[i];
    SCOPED_TRACE(V_LStringW(c.name).ToUtf8());
    if (i > 0) {
      EXPECT_NE(std::wstring(c.name).substr(0, 4) == prefix, listed(irregular.foreignColumns, c.name));
    }
    EXPECT_EQ(c.onEmpty == '-', i < 3);
    EXPECT_EQ(c.width > 0, c.type == AT_String);
    if (c.type == AT_Blob) {
      EXPECT_TRUE(c.allowsNull);
      EXPECT_EQ(c.onEmpty, 'K');  // SetEmpty leaves every blob
    }
  }
  const bool blobLast = g.columns.back().type == AT_Blob;
  EXPECT_EQ(blobLast, irregular.hasBlob);
  if (blobLast) {
    EXPECT_EQ(std::wstring(g.columns.back().name), prefix + L"BLOB");
  }

  EXPECT_EQ(g.ColumnIndex(g.markedColumn), irregular.markedPosition);
  EXPECT_EQ(component.sortNumber == irregular.markedPosition, irregular.sortNumberIsPosition);

  for (const GoldenIndex& index : g.indexes) {
    SCOPED_TRACE(V_LStringW(index.name).ToUtf8());
    EXPECT_GE(g.ColumnIndex(index.column), 3);
    EXPECT_FALSE(index.unique);
    EXPECT_TRUE(index.ascending);
    const bool regular = V_LStringW(index.name) == V_LStringW(L"INDEX_") + index.column + L"_ASC";
    EXPECT_NE(regular, listed(irregular.irregularIndexes, index.name));
    const bool hasStatic =
        std::any_of(component.colNameStatics.begin(), component.colNameStatics.end(),
                    [&](const GoldenColNameText& c) { return V_LStringW(c.column) == index.column; });
    EXPECT_TRUE(hasStatic) << "the index column comes from a column-name static";
  }
  for (const GoldenColNameText& c : component.colNameStatics) EXPECT_GE(g.ColumnIndex(c.column), 0) << c.function;

  ASSERT_EQ(component.keyColumns.size(), g.keys.size());
  std::set<std::wstring> withKey;
  for (std::size_t i = 0; i < g.keys.size(); ++i) {
    const GoldenKey& key = g.keys[i];
    const GoldenKeyColumn& kc = component.keyColumns[i];
    SCOPED_TRACE(V_LStringW(key.key).ToUtf8());
    EXPECT_EQ(V_LStringW(kc.key), key.key);
    const int column = g.ColumnIndex(kc.column);
    ASSERT_GE(column, 0);
    EXPECT_TRUE(withKey.insert(kc.column).second) << "a column with two keys";
    EXPECT_EQ(key.type == AT_Bool ? AT_Int32 : key.type, g.columns[static_cast<std::size_t>(column)].type);
  }
  EXPECT_EQ(withKey.size(), g.columns.size() - 2);
  EXPECT_EQ(std::wstring(g.keys.front().key), L"kid");
  EXPECT_EQ(std::wstring(g.keys.back().key) == L"archiv", irregular.hasBlob);

  ASSERT_LE(g.shortKeys.size(), g.keys.size());
  for (std::size_t i = 0; i < g.shortKeys.size(); ++i) EXPECT_EQ(V_LStringW(g.shortKeys[i]), g.keys[i].key);
  if (!irregular.hasBlob) {
    EXPECT_EQ(g.shortKeys.size(), g.keys.size());  // nothing to leave out
  }
  if (!irregular.readKeys.empty()) {
    std::vector<std::wstring> read(irregular.readKeys.begin(), irregular.readKeys.end());
    std::vector<std::wstring> written;
    for (const GoldenKey& k : g.keys) written.emplace_back(k.key);
    EXPECT_NE(read, written);
    EXPECT_TRUE(std::is_permutation(read.begin(), read.end(), written.begin(), written.end()));
  }

  EXPECT_EQ(std::wstring(g.invalidReadMessage), std::wstring(g.invalidWriteMessage));
  EXPECT_EQ(std::string(g.sourceName), "VGlasBo" + V_LStringW(g.className).Mid(9).ToUtf8());
  EXPECT_EQ(component.refusedVersion, g.exchangeVersion + 1);
  std::vector<int> versions;
  for (int v = 1; v <= g.exchangeVersion; ++v) versions.push_back(v);
  EXPECT_EQ(component.readVersions, versions);
}
