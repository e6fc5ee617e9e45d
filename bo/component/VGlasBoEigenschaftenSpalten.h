// V_GlasBoEigenschaftenSpalten: yes/no properties of a PaneCore properties object (V_GlasEigenschaften
// and its product kind) kept one per int column, as a column group's three functions. The glass
// table and the product tables use it over their own list of columns.
//
// Each column holds the property's number as GetDB... answers it (null for an unset property, else 1
// or 0); a column read back sets the property to yes when its number is not 0 (a null column reads
// as 0), so after a row read no property is unset.
#pragma once

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoTransfer.h"

// One property column: its name, the property's number and its yes/no setter.
template <class E>
struct V_GlasBoEigenschaftSpalte {
  V_LStringW (*name)();
  X_Int32 (E::*get)() const;
  void (E::*set)(bool);
};

// The group functions over kSpalten, a constant array of V_GlasBoEigenschaftSpalte<E> of static
// storage in column order.
template <class E, const auto& kSpalten>
struct V_GlasBoEigenschaftenSpalten {
  static void Write(const E& eigenschaften, V_DataContainer& container) {
    for (const auto& spalte : kSpalten) container.Add((eigenschaften.*spalte.get)());
  }
  static void Read(E& eigenschaften, V_DataContainer& container) {
    for (const auto& spalte : kSpalten) {
      (eigenschaften.*spalte.set)(V_GlasBoTransfer::Next<X_Int32>(container).ToInt32() != 0);
    }
  }
  static void Empty(E& eigenschaften) { eigenschaften.SetEmpty(); }
};
