// The key fillers of the data supplier's getters: each sets the key fields of a probe (a business
// object made by its default constructor) from the getter's arguments. A filler answers false when
// the probe's class has no such column; the getter then answers null.
#pragma once

#include <memory>

#include "bo/core/VGlasBoStorable.h"
#include "dbl/VDataContainer.h"
#include "dbl/VDataContainerDef.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"

namespace glas_keys {

// Sets the probe's own column of that name to value, through the row transfer, so that any column
// the class describes can be a key. False when the class has no such column.
template <class BO>
bool SetColumn(BO& probe, const V_LStringW& column, const X_DataType& value) {
  const V_DataContainerDef* def = BO::GetStaticDataContainerDef();
  const int target = def != nullptr ? def->GetColIndex(column) : -1;
  if (target < 0) return false;
  V_DataContainer row;
  probe.ToDataContainer(&row);
  V_DataContainer changed(row.GetTableName());
  for (int i = 0; i < row.GetCount(); ++i) {
    std::unique_ptr<X_DataType> field(i == target ? value.Clone() : row.CreateValue(i));
    if (!field || !changed.AddValue(*field)) return false;
  }
  probe.FromDataContainer(&changed);
  return true;
}

// The kid; an invalid kid names no row (a probe without any key would match every row). The probe
// holds nothing else, so the getter finds the row by its kid alone (IWorkSpace::FindByKid).
struct Kid {
  static constexpr bool kKidAlone = true;
  const V_ID& kid;
  template <class BO>
  bool operator()(BO& probe) const {
    probe.SetKid(kid);
    return kid.IsValid();
  }
};

struct KurzBez {
  const V_LStringW& kurzBez;
  template <class BO>
  bool operator()(BO& probe) const {
    probe.SetKurzBez(kurzBez);
    return true;
  }
};

struct LieferantKurzBez {
  const V_ID& lieferant;
  const V_LStringW& kurzBez;
  template <class BO>
  bool operator()(BO& probe) const {
    probe.SetIdLieferant(lieferant);
    probe.SetKurzBez(kurzBez);
    return true;
  }
};

// The supplier alone; an invalid id names no row.
struct Lieferant {
  const V_ID& lieferant;
  template <class BO>
  bool operator()(BO& probe) const {
    probe.SetIdLieferant(lieferant);
    return lieferant.IsValid();
  }
};

// The kid and the class name of the PaneCore kind Kind.
template <class Kind>
struct KindKid {
  const V_ID& kid;
  template <class BO>
  bool operator()(BO& probe) const {
    probe.SetKid(kid);
    probe.SetClassName(Kind::GetClassNameDef());
    return kid.IsValid();
  }
};

// The short name and the class name of the PaneCore kind Kind.
template <class Kind>
struct KindKurzBez {
  const V_LStringW& kurzBez;
  template <class BO>
  bool operator()(BO& probe) const {
    probe.SetKurzBez(kurzBez);
    probe.SetClassName(Kind::GetClassNameDef());
    return true;
  }
};

// One column of the class (a number, a text, a base id), named as its table names it.
template <class X>
struct Column {
  V_LStringW column;
  X value;
  template <class BO>
  bool operator()(BO& probe) const {
    return SetColumn(probe, column, value);
  }
};

// Two columns of the class.
template <class X1, class X2>
struct Columns {
  Column<X1> first;
  Column<X2> second;
  template <class BO>
  bool operator()(BO& probe) const {
    return first(probe) && second(probe);
  }
};

// The supplier and one base-id column of the class (the getters ending in ByIds).
struct LieferantBase {
  const V_ID& lieferant;
  V_LStringW baseColumn;
  const V_ID& base;
  template <class BO>
  bool operator()(BO& probe) const {
    probe.SetIdLieferant(lieferant);
    return SetColumn(probe, baseColumn, X_Id(base));
  }
};

}  // namespace glas_keys
