// The database the statement-factory tests run their statements on, on either backend: a provider
// with every table registered and the overview views made from their classes' statements (service
// 53), and helpers that run a factory statement through the workspace and name the rows it answers.
//
// Glasses (supplier A unless said otherwise; active unless said otherwise; long name "Glas " and the
// short name; every glass marks all three pane positions, 1 or 0):
//   short name   code  thicknesses  panes (a m i)  flags            colour coating ornament
//   FLOAT 4      1     /4/          1 0 1          heat             801    701
//   FLOAT 6      1     /6/8/        0 1 0          -                       -/701 (second side)
//   ESG 4        2     /4/10/       1 0 0          sun
//   ORN 4*       3     /4*/         0 0 1          self-cleaning                  901
//   O'BRIEN      4     /5/          1 0 0          anti-reflective  802           901
//   VSG 8        5     /8/          0 1 0          mirrored                702
//   ORNVSG       6     /10/         0 0 1          heat, sun
//   SAND 1       7     (none)       0 0 0          -
//   INAKTIV      1     /4/          1 0 0          heat             (inactive)
//   A%B, ABC, A_C, A\B   1  (none)  0 0 0          -
//   B-FLOAT 4    1     /4/          1 0 0          heat  (supplier B)
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../service/BoServiceTestSupport.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/mapping/VGlasBoMappingSonderglasUebersicht.h"
#include "bo/mapping/VGlasBoMappingStandardglasUebersicht.h"
#include "dbl/IDataBase.h"
#include "dbl/IWorkSpace.h"
#include "dbl/VDynamicDataObjectSequence.h"
#include "dbl/VSqlDialect.h"
#include "supply/VGlasSqlCommandFactory.h"

namespace sqlfactory_test {

using namespace bo_test;

inline constexpr const wchar_t* kGlasClasses[] = {L"V_GlasEinfachGlas",  L"V_GlasEinfachESGlas",
                                                  L"V_GlasOrnamentGlas", L"V_GlasOrnamentESGlas",
                                                  L"V_GlasVerbundGlas",  L"V_GlasOrnamentVerbun",
                                                  L"V_GlasSandwich"};

struct GlasRow {
  const wchar_t* kurzBez;
  int code;               // glass class code 1 to 7
  const wchar_t* dicken;  // null: none
  bool aussen, mitte, innen;
  const wchar_t* flags;  // letters w s r e v: the five properties
  int farbe = 0, beschichtung = 0, beschichtung2 = 0, ornament = 0;
  bool aktiv = true;
  bool supplierB = false;
};

inline const std::vector<GlasRow>& Glasses() {
  static const std::vector<GlasRow> rows = {
      {L"FLOAT 4", 1, L"/4/", true, false, true, L"w", 801, 701},
      {L"FLOAT 6", 1, L"/6/8/", false, true, false, L"", 0, 0, 701},
      {L"ESG 4", 2, L"/4/10/", true, false, false, L"s"},
      {L"ORN 4*", 3, L"/4*/", false, false, true, L"r", 0, 0, 0, 901},
      {L"O'BRIEN", 4, L"/5/", true, false, false, L"e", 802, 0, 0, 901},
      {L"VSG 8", 5, L"/8/", false, true, false, L"v", 0, 702},
      {L"ORNVSG", 6, L"/10/", false, false, true, L"ws"},
      {L"SAND 1", 7, nullptr, false, false, false, L""},
      {L"INAKTIV", 1, L"/4/", true, false, false, L"w", 0, 0, 0, 0, false},
      {L"A%B", 1, nullptr, false, false, false, L""},
      {L"ABC", 1, nullptr, false, false, false, L""},
      {L"A_C", 1, nullptr, false, false, false, L""},
      {L"A\\B", 1, nullptr, false, false, false, L""},
      {L"B-FLOAT 4", 1, L"/4/", true, false, false, L"w", 0, 0, 0, 0, true, true},
  };
  return rows;
}

// Texts a caller might send to break out of a value: quotes, comment markers, statement
// separators, backslashes, and an over-long text.
inline std::vector<std::wstring> HostileTexts() {
  return {L"x' OR '1'='1",     L"x'); DELETE FROM GLAS_GLAS; --", L"'; DROP TABLE GLAS_GLAS; --",
          L"/* x */ OR 1=1",   L"\\",                             L"\\'",
          L"x\" OR \"1\"=\"1", L"x) OR (1=1",                     std::wstring(5000, L'Q')};
}

class SqlFactoryDb : public BoServices {
 protected:
  void SetUp() override {
    BoServices::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Answer views = Call(53, Request());
    const V_ExchangeValue* made = views.reply ? views.reply->GetItemValue(L"return") : nullptr;
    ASSERT_TRUE(made != nullptr && made->GetBoolValue()) << views.error.ToText().ToUtf8();
    supplierA = Insert(kLieferant, SupplierBo(L"LIEF-A"));
    supplierB = Insert(kLieferant, SupplierBo(L"LIEF-B"));
    for (const GlasRow& g : Glasses()) glasses[g.kurzBez] = InsertGlas(g);
  }

  V_ID InsertGlas(const GlasRow& g) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"classname", X_String(V_LStringW(kGlasClasses[g.code - 1])));
    bo->AddValue(L"id_lieferant", X_Id(g.supplierB ? supplierB : supplierA));
    bo->AddValue(L"kurzbez", X_String(V_LStringW(g.kurzBez)));
    bo->AddValue(L"langbez", X_String(V_LStringW(L"Glas ") + g.kurzBez));
    bo->AddValue(L"bezeichnungt", X_String(V_LStringW(L"T ") + g.kurzBez));
    bo->AddValue(L"aktiv", X_Bool(g.aktiv));
    if (g.farbe != 0) bo->AddValue(L"id_farbbasis", X_Id(V_ID(g.farbe)));
    if (g.beschichtung != 0) bo->AddValue(L"id_beschichtung", X_Id(V_ID(g.beschichtung)));
    if (g.beschichtung2 != 0) bo->AddValue(L"id_beschichtung2", X_Id(V_ID(g.beschichtung2)));
    if (g.ornament != 0) bo->AddValue(L"id_ornamentbasis", X_Id(V_ID(g.ornament)));
    if (g.dicken != nullptr) bo->AddValue(L"dickentext", X_String(V_LStringW(g.dicken)));
    bo->AddValue(L"aussen", X_Bool(g.aussen));
    bo->AddValue(L"mitte", X_Bool(g.mitte));
    bo->AddValue(L"innen", X_Bool(g.innen));
    bo->AddValue(L"sortkennung", X_String(V_LStringW(L"G")));
    auto* eigenschaften = new V_ExchangeItemClass(L"eigenschaften");
    const std::wstring flags = g.flags;
    const std::pair<const wchar_t*, wchar_t> properties[] = {{L"waermeschutz", L'w'},
                                                             {L"sonnenschutz", L's'},
                                                             {L"selbstreinigend", L'r'},
                                                             {L"entspiegelt", L'e'},
                                                             {L"verspiegelt", L'v'}};
    for (const auto& [key, letter] : properties) eigenschaften->AddValue(key, X_Bool(flags.find(letter) != std::wstring::npos));
    bo->AddItem(eigenschaften);
    bo->AddValue(L"gewicht", X_Double(10.0));
    bo->AddValue(L"skizzennr", X_String(V_LStringW(L"S-1")));
    bo->AddValue(L"lieferzeit", X_Int32(3));
    bo->AddValue(L"id_folgeglas", X_Id(V_ID(503)));
    return Insert(kGlas, bo);
  }

  V_GlasSqlCommandFactory Factory() const { return V_GlasSqlCommandFactory(Workspace()); }

  // The short names of the glasses the statement selects, in its order; fails the test when the
  // statement is empty or the find fails.
  std::vector<std::wstring> GlasRows(const V_SqlStatement& statement) {
    EXPECT_FALSE(statement.GetText().IsEmpty());
    V_GlasBO_Glas probe(Workspace());
    std::unique_ptr<IStorableSequenz> rows(Workspace()->SQLFind(&probe, statement));
    EXPECT_NE(rows, nullptr) << statement.GetText().ToUtf8();
    std::vector<std::wstring> names;
    for (int i = 0; rows && i < rows->GetAnzahl(); ++i) names.push_back(NameOf(rows->GetElement(i)->GetKid()));
    return names;
  }
  std::wstring NameOf(const V_ID& kid) const {
    for (const auto& [name, k] : glasses) {
      if (k == kid) return name;
    }
    return L"<unknown>";
  }

  static std::vector<std::wstring> Sorted(std::vector<std::wstring> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  // The text as the backend runs it, blanks normalised: runs of blanks become one, none after "("
  // or before ")", none at the ends; double quotes of names dropped.
  std::wstring RunText(const V_SqlStatement& statement) const {
    const std::string prepared =
        Workspace()->GetConnection()->GetSqlDialect().PrepareText(statement.GetText().ToUtf8());
    return Normalised(std::wstring(V_LStringW::FromUtf8(prepared).view()));
  }
  static std::wstring Normalised(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
      if (c == L'"') continue;
      if (c == L' ' || c == L'\n' || c == L'\t') {
        if (!out.empty() && out.back() != L' ' && out.back() != L'(') out.push_back(L' ');
        continue;
      }
      if (c == L')' && !out.empty() && out.back() == L' ') out.pop_back();
      out.push_back(c);
    }
    if (!out.empty() && out.back() == L' ') out.pop_back();
    return out;
  }
  // The bound values as text: "I:" and the integer, "T:" and the text, "R:" and the number.
  static std::vector<std::wstring> Values(const V_SqlStatement& statement) {
    std::vector<std::wstring> out;
    for (const V_SqlValue& v : statement.GetValues()) {
      switch (v.GetKind()) {
        case V_SqlValue::Kind::Integer: out.push_back(L"I:" + std::to_wstring(v.GetInteger())); break;
        case V_SqlValue::Kind::Text:
          out.push_back(L"T:" + std::wstring(V_LStringW::FromUtf8(v.GetTextUtf8()).view()));
          break;
        case V_SqlValue::Kind::Real: out.push_back(L"R:" + std::to_wstring(v.GetReal())); break;
        default: out.push_back(L"?"); break;
      }
    }
    return out;
  }
  // The order clause of a normalised text: what follows "ORDER BY ".
  static std::wstring OrderOf(const std::wstring& text) {
    const std::size_t at = text.rfind(L"ORDER BY ");
    return at == std::wstring::npos ? std::wstring() : text.substr(at + 9);
  }

  V_ID supplierA, supplierB;
  std::map<std::wstring, V_ID> glasses;
};

}  // namespace sqlfactory_test
