// What the data objects of a supplier's components are first given from their row: made from the
// row's kid and supplier kid, then the short, long and (where the table has one) text name and the
// active flag. The class gives its own values and the archive after that.
#pragma once

#include <memory>

#include "fnd/XValues.h"

template <class DataObj, class Row>
std::unique_ptr<DataObj> VGlasBoNewKomponente(const X_Id& kid, const Row& row) {
  auto data = std::make_unique<DataObj>(kid.ToKid(), row.idLieferant.ToKid());
  data->SetKurzBez(row.kurzBez.ToKString());
  data->SetLangBez(row.langBez.ToKString());
  if constexpr (requires { row.bezeichnungT; }) data->SetBezeichnungT(row.bezeichnungT.ToKString());
  data->SetAktiv(row.aktiv.ToInt32() != 0);
  return data;
}
