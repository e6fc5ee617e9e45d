// V_GlasBoClassReference: what a business-object class exchanges, told from its description for the
// reference of the classes (tools/orvan-reference) and for hosts that check the items they send.
//
// For each exchange key, in writing order ("kid" first): the value's type (a sub-item has none), the
// columns the key fills and whether an insert needs it. A key names its column by its field; a key
// that fills no plain column of its own (a sub-item moved by a column group, a value of the class's
// own reader, a field packed with others into one column) is found by reading it: the columns whose
// stored value changes when the key is left out of an item that holds all such keys are the key's.
// An insert needs a key when one of its columns takes no null and an object read from an item
// without the key stores null there, which the database refuses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoTransfer.h"
#include "dbl/VDataContainer.h"
#include "dbl/VDataContainerDef.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/XValues.h"

struct V_GlasBoKeyReference {
  std::wstring key;
  AT_DataType type = AT_Unknown;  // the value's type; AT_Unknown for a sub-item
  bool subItem = false;
  std::vector<std::wstring> columns;  // in definition order; empty when the key fills none
  bool insertNeeds = false;           // the only key that fills a column an insert must fill
  // A sub-item's values as its own writer writes them (name and type), when the class checks them.
  std::vector<std::pair<std::wstring, AT_DataType>> subItemValues;
};

// A column that takes no null and that an item without keys leaves null: an insert needs one of
// its keys (mostly there is one; two when either fills the column). No key: no insert succeeds.
struct V_GlasBoInsertNeed {
  std::wstring column;
  std::vector<std::wstring> keys;
};

struct V_GlasBoClassReference {
  int exchangeVersion = 0;  // 0: the class exchanges nothing
  std::vector<V_GlasBoKeyReference> keys;
  std::vector<V_GlasBoInsertNeed> insertNeeds;  // in column order
};

namespace V_GlasBoReferenceDetail {

// The stored form of each column: whether it is null, and its value's text.
struct Stored {
  std::vector<bool> null;
  std::vector<std::wstring> text;
  bool Differs(const Stored& other, std::size_t c) const {
    return c < null.size() && c < other.null.size() && (null[c] != other.null[c] || text[c] != other.text[c]);
  }
};
Stored StoredOf(V_DataContainer& container);
// A value of the type that a reader of the type takes (a text "1", the number 1, yes, ...).
X_DataType* SampleOf(AT_DataType type);
// A copy of a sub-item's shape under the key's name, its version entry kept and each null value
// given a value of its type.
V_ExchangeItemClass* SubItemFrom(const V_LStringW& key, const V_ExchangeItemClass& shape);
// The item without the child of that name.
V_ExchangeItemClass Without(const V_ExchangeItemClass& item, const std::wstring& name);
// The key's columns by name, the insert's needs: from the definition, the stored form after reading
// an item without keys, and per key the columns it fills (fills) and those it changes (columns).
void Conclude(V_GlasBoClassReference& reference, const V_DataContainerDef& def, const Stored& empty,
              const std::vector<std::vector<int>>& columns, const std::vector<std::vector<int>>& fills);

}  // namespace V_GlasBoReferenceDetail

// The reference of class T (a V_GlasBoStorable with its description).
template <class T>
V_GlasBoClassReference VGlasBoDescribeClass() {
  namespace D = V_GlasBoReferenceDetail;
  using Row = typename T::RowType;
  const auto& d = T::Description();
  V_GlasBoClassReference reference;
  reference.exchangeVersion = d.exchangeVersion;
  if (d.exchangeVersion == 0) return reference;
  const V_DataContainerDef& def = *T::GetStaticDataContainerDef();
  // Reading reports refused values into the active error handler: these reads report nowhere.
  V_Error quiet;
  V_ErrorHandlerCookie cookie(&quiet);
  auto storedAfterReading = [](const V_ExchangeItemClass& item) {
    T object;
    object.FromExchangeItem(&item, nullptr);
    V_DataContainer container;
    object.ToDataContainer(&container);
    return D::StoredOf(container);
  };
  const D::Stored empty = storedAfterReading(V_ExchangeItemClass(L"bo"));

  // The container's fields: kid, date, user, then each column or group column in definition order.
  static const Row probe{};
  std::vector<const X_DataType*> plainFields(3, nullptr);
  for (const auto& column : d.columns) {
    if (column.group != nullptr) {
      plainFields.insert(plainFields.end(), column.group->columns.size(), nullptr);
    } else {
      plainFields.push_back(column.field.In(probe));
    }
  }

  // columns: what each key changes; fills: the columns it alone makes non-null.
  std::vector<std::vector<int>> columns;
  std::vector<std::vector<int>> fills;
  reference.keys.push_back({L"kid", AT_Kid, false, {}, false, {}});
  columns.push_back({0});
  fills.push_back({});
  // Keys that fill no plain column of their own are read: alone, and left out of an item holding
  // them all (a column that two values fill together changes only then).
  V_ExchangeItemClass joint(L"bo");
  std::vector<std::size_t> probed;
  for (const auto& key : d.keys) {
    V_GlasBoKeyReference entry;
    entry.key = key.key;
    std::vector<int> own;
    const X_DataType* field = key.field.In(probe);
    std::unique_ptr<V_ExchangeItem> value;
    if (key.rule == V_GlasBoKeyRule::SubItem) {
      entry.subItem = true;
      if (key.subItemShape != nullptr) {
        const V_ExchangeItemClass& shape = key.subItemShape();
        for (int i = 0; i < shape.GetCount(); ++i) {
          if (const V_ExchangeValue* v = shape.GetAt(i)->GetExchangeValue()) {
            entry.subItemValues.emplace_back(v->GetName().c_str(), v->GetDataType());
          }
        }
        value.reset(D::SubItemFrom(key.key, shape));
      }
    } else {
      entry.type = key.rule == V_GlasBoKeyRule::Own ? key.ownType : V_GlasBoTransfer::ExpectedType(*field, key.rule);
      for (std::size_t i = 0; field != nullptr && i < plainFields.size(); ++i) {
        if (plainFields[i] == field) own.push_back(static_cast<int>(i));
      }
      const std::unique_ptr<X_DataType> sample(own.empty() ? D::SampleOf(entry.type) : nullptr);
      if (sample != nullptr) {
        auto made = std::make_unique<V_ExchangeValue>(key.key, *sample);
        if (key.refuseValue == nullptr || key.refuseValue(*made) == nullptr) value = std::move(made);
      }
    }
    std::vector<int> filled = own;
    if (value != nullptr) {
      V_ExchangeItemClass alone(L"bo");
      alone.AddItem(value->Clone());
      const D::Stored read = storedAfterReading(alone);
      for (std::size_t c = 3; c < read.null.size(); ++c) {
        if (!read.Differs(empty, c)) continue;
        own.push_back(static_cast<int>(c));
        if (!read.null[c]) filled.push_back(static_cast<int>(c));
      }
      joint.AddItem(value.release());
      probed.push_back(reference.keys.size());
    }
    reference.keys.push_back(std::move(entry));
    columns.push_back(std::move(own));
    fills.push_back(std::move(filled));
  }
  const D::Stored all = storedAfterReading(joint);
  for (std::size_t k : probed) {
    const D::Stored left = storedAfterReading(D::Without(joint, reference.keys[k].key));
    for (std::size_t c = 3; c < all.null.size(); ++c) {
      if (all.Differs(left, c)) columns[k].push_back(static_cast<int>(c));
    }
  }
  D::Conclude(reference, def, empty, columns, fills);
  return reference;
}
