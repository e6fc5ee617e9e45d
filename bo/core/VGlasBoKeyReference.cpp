/*
 * Supports VGlasBoDescribeClass, which finds a key's columns by experiment: sample values go into
 * items, fresh objects read them, and their stored forms are compared. Conclude then turns the
 * collected column numbers into names and insert needs.
 */
#include "bo/core/VGlasBoKeyReference.h"

#include <algorithm>

#include "dbl/VColumnDef.h"
#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "fnd/VDateTime.h"
#include "fnd/VId.h"

namespace V_GlasBoReferenceDetail {

// Both vectors get one entry per column, with an empty text where no value is made, so that
// Differs can compare them by column number.
Stored StoredOf(V_DataContainer& container) {
  Stored stored;
  for (int i = 0; i < container.GetCount(); ++i) {
    stored.null.push_back(container.IsNull(i));
    const std::unique_ptr<X_DataType> value(container.CreateValue(i));
    stored.text.emplace_back(value != nullptr ? value->ToString().c_str() : L"");
  }
  return stored;
}

// The caller owns the sample. It is never null, because FromExchangeItem skips null values and the
// probe would then show no change; an unlisted type gives nullptr and its key goes unprobed.
X_DataType* SampleOf(AT_DataType type) {
  switch (type) {
    case AT_String: return new X_String(V_LStringW(L"1"));
    case AT_Int16: return new X_Int16(1);
    case AT_Int32: return new X_Int32(1);
    case AT_Double: return new X_Double(1.0);
    case AT_Kid: return new X_Id(V_ID(1));
    case AT_Bool: return new X_Bool(true);
    case AT_Currency: return new X_Currency(V_Currency(1));
    case AT_DateTime: return new X_DateTime(V_DateTime::GetActualDateTime());
    case AT_Blob: return new X_Blob(V_ArchiveRef(std::make_shared<V_Archive>()));
    default: return nullptr;
  }
}

// Recurses into nested item classes; a null value whose type has no sample is cloned as it is. The
// caller owns the result.
V_ExchangeItemClass* SubItemFrom(const V_LStringW& key, const V_ExchangeItemClass& shape) {
  auto* item = new V_ExchangeItemClass(key);
  if (shape.HasVersionEntry()) item->AddVersionEntry(shape.GetVersionEntry());
  for (int i = 0; i < shape.GetCount(); ++i) {
    const V_ExchangeItem& child = *shape.GetAt(i);
    const V_ExchangeValue* value = child.GetExchangeValue();
    const std::unique_ptr<X_DataType> sample(value != nullptr && value->IsNull() ? SampleOf(value->GetDataType())
                                                                                 : nullptr);
    if (sample != nullptr) {
      item->AddItem(new V_ExchangeValue(child.GetName(), *sample));
    } else if (const V_ExchangeItemClass* sub = child.GetExchangeItemClass()) {
      item->AddItem(SubItemFrom(child.GetName(), *sub));
    } else {
      item->AddItem(child.Clone());
    }
  }
  return item;
}

V_ExchangeItemClass Without(const V_ExchangeItemClass& item, const std::wstring& name) {
  V_ExchangeItemClass rest(item.GetName());
  for (int i = 0; i < item.GetCount(); ++i) {
    if (!(item.GetAt(i)->GetName() == name.c_str())) rest.AddItem(item.GetAt(i)->Clone());
  }
  return rest;
}

// Entry k of columns and fills belongs to reference.keys[k], so the three must run in step, with
// "kid" at 0.
void Conclude(V_GlasBoClassReference& reference, const V_DataContainerDef& def, const Stored& empty,
              const std::vector<std::vector<int>>& columns, const std::vector<std::vector<int>>& fills) {
  const int size = std::min(def.GetSize(), static_cast<int>(empty.null.size()));
  for (std::size_t k = 0; k < reference.keys.size(); ++k) {
    // A probed key can name a column twice, once read alone and once by its absence from the joint
    // item: {5, 4, 5} becomes {4, 5}.
    std::vector<int> own = columns[k];
    std::sort(own.begin(), own.end());
    own.erase(std::unique(own.begin(), own.end()), own.end());
    for (int c : own) {
      if (c >= 0 && c < size) reference.keys[k].columns.emplace_back(def.GetColDef(c)->GetColName().c_str());
    }
  }
  // A column the database refuses as null, which an item without keys leaves null.
  for (int c = 3; c < size; ++c) {
    // Starts at 3 because kid, modification date and user come first and belong to the storable
    // base.
    if (def.GetColDef(c)->AllowsNull() || !empty.null[static_cast<std::size_t>(c)]) continue;
    V_GlasBoInsertNeed need{def.GetColDef(c)->GetColName().c_str(), {}};
    std::size_t only = 0;
    for (std::size_t k = 0; k < reference.keys.size(); ++k) {
      if (std::find(fills[k].begin(), fills[k].end(), c) == fills[k].end()) continue;
      need.keys.push_back(reference.keys[k].key);
      only = k;
    }
    // With two keys for the column neither is marked, since either one fills it; the need still
    // lists both.
    if (need.keys.size() == 1) reference.keys[only].insertNeeds = true;
    reference.insertNeeds.push_back(std::move(need));
  }
}

}  // namespace V_GlasBoReferenceDetail
