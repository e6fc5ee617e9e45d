// The columns a supplier's component table starts with, one column group for all of them: the
// supplier, the short name (20 wide, the marked sort column), the long name (100), the print text
// (100, may be null; where the table has one) and the active flag. Each name is the class's own
// column-name static; the print text's is given, as not every class has a static for it.
//
//   static const auto columns = VGlasBoJoinColumns(VGlasBoKomponentenKopf<V_GlasBO_X, Row>(L"GXX_BEZEICHNUNGT"),
//                                                  std::to_array<C>({ ...the class's own columns... }));
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "bo/core/VGlasBoDescription.h"

template <class Bo, class Row>
std::array<V_GlasBoColumn<Row>, 5> VGlasBoKomponentenKopf(V_GlasBoName bezeichnungT) {
  using C = V_GlasBoColumn<Row>;
  return {C{&Bo::GetColNameIDLieferant, &Row::idLieferant}, C{&Bo::GetColNameKurzBez, &Row::kurzBez, 20}.SortMark(),
          C{&Bo::GetColNameLangBez, &Row::langBez, 100}, C{bezeichnungT, &Row::bezeichnungT, 100}.Nullable(),
          C{&Bo::GetColNameAktiv, &Row::aktiv}};
}

// The same run for a table without a print text.
template <class Bo, class Row>
std::array<V_GlasBoColumn<Row>, 4> VGlasBoKomponentenKopf() {
  using C = V_GlasBoColumn<Row>;
  return {C{&Bo::GetColNameIDLieferant, &Row::idLieferant}, C{&Bo::GetColNameKurzBez, &Row::kurzBez, 20}.SortMark(),
          C{&Bo::GetColNameLangBez, &Row::langBez, 100}, C{&Bo::GetColNameAktiv, &Row::aktiv}};
}

// Runs of columns joined in order into one table's columns.
template <class Column, std::size_t... N>
std::array<Column, (N + ...)> VGlasBoJoinColumns(const std::array<Column, N>&... runs) {
  std::array<Column, (N + ...)> all{};
  auto at = all.begin();
  ((at = std::copy(runs.begin(), runs.end(), at)), ...);
  return all;
}
