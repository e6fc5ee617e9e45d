// The exchange writer that the component data objects share (internal header).
//
// A component data object writes itself into an item with the keys and value types of its business
// object, so that the business object can read the row back from it (the data steps of the upgrade
// change a data object and store it that way). The data object holds plain values, so a value that
// its column keeps as NULL is written as null where the plain value can tell: an invalid kid, and an
// empty text of a column that allows NULL. Numbers and flags are written as held.
#pragma once

#include <utility>

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasExchangeSupport.h"

namespace panecore_exchange {

class KomponentenWriter {
 public:
  explicit KomponentenWriter(V_ExchangeItemClass& item) : m_item(item) {}

  KomponentenWriter& Kid(const wchar_t* key, const V_ID& kid);
  // nullable: the column allows NULL, and an empty text goes back as null.
  KomponentenWriter& Text(const wchar_t* key, const V_LStringW& text, bool nullable);
  KomponentenWriter& Flag(const wchar_t* key, bool on);
  KomponentenWriter& Int(const wchar_t* key, int value);
  KomponentenWriter& Real(const wchar_t* key, double value);
  // "archiv": the object's current archive, stored afresh.
  template <class T>
  KomponentenWriter& Archive(const T& object) {
    return Blob(V_GlasArchive::ToArchive(object));
  }

 private:
  KomponentenWriter& Blob(V_ArchiveRef archive);

  V_ExchangeItemClass& m_item;
};

}  // namespace panecore_exchange
