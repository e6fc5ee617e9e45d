// V_GlasBoStorable: the anatomy that every business-object class shares, built once. A class derives
// from it with itself, its row struct and its data object's class:
//
//   class V_GlasBO_X : public V_GlasBoStorable<V_GlasBO_X, V_GlasBO_XRow, V_GlasX>
//
// and supplies `static const V_GlasBoDescription<Row>& Description()`, `using Liste = ...` (its list
// class) and, with a data object, `std::unique_ptr<DataObj> MakeDataObject() const`. Every action
// walks the description: the table definition and its process-wide cache, the row transfer to and
// from DBL's data containers with the sort mark, SetEmpty, the exchange transfer with its versions and
// short export, copying rows (SaveData, RejectData), Clone and CloneList.
//
// Invariants and ownership:
// - Fields in this order: the storable base's (workspace, kid, modifying user, modification date), the
//   row (one nullable value per own column, in definition order), the sort information, the data object.
// - The data object is built on the first GetDataObject and kept until a rebuild, a row read from a
//   data container (unless the class keeps it, as views do) or the object's end. It is held by shared
//   ownership: a caller that keeps it across those (GetSharedDataObject) keeps it alive; a caller of
//   GetDataObject gets a raw pointer valid until then.
// - The constructor with kid and workspace ends with SetEmpty; the kid-only constructor sets the kid.
// - SaveData and RejectData copy rows only between objects of the same class (false otherwise).
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoTransfer.h"
#include "dbl/IStorable.h"
#include "dbl/IStorableSequenz.h"
#include "dbl/VDataContainer.h"
#include "dbl/VDataContainerDef.h"
#include "dbl/VSortInfo.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"

class IWorkSpace;

template <class Derived, class Row, class DataObj>
class V_GlasBoStorable : public IStorable {
 public:
  using RowType = Row;
  using DataObject = DataObj;

  V_GlasBoStorable() = default;
  explicit V_GlasBoStorable(IWorkSpace* workSpace) : IStorable(workSpace) {}
  explicit V_GlasBoStorable(V_ID kid) {
    if (kid.IsValid()) SetKid(kid);
  }
  // Runs the class's SetEmpty rules on the fresh fields (the generic SetEmpty: classes describe theirs).
  V_GlasBoStorable(V_ID kid, IWorkSpace* workSpace) : IStorable(kid, workSpace) { V_GlasBoStorable::SetEmpty(); }
  ~V_GlasBoStorable() override = default;
  V_GlasBoStorable(const V_GlasBoStorable&) = delete;
  V_GlasBoStorable& operator=(const V_GlasBoStorable&) = delete;

  // Names.
  V_LStringW ClassName() const override { return Derived::Description().className; }
  V_LStringW GetTableName() const override { return Derived::Description().tableName; }
  static V_LStringW StaticClassName() { return Derived::Description().className; }
  static V_LStringW StaticClassString() { return Derived::Description().className; }
  static const wchar_t* TableName() { return Derived::Description().tableName; }
  static int GetStdFetchSize() { return 100; }
  bool NeedClassName() const override;
  // The names of the three storable columns, from the description.
  static V_LStringW GetColNameID() {
    return V_GlasBoTransfer::IdColumnName(Derived::Description().idColumn, Derived::Description().prefix);
  }
  static V_LStringW GetColNameModDate() { return V_GlasBoTransfer::ModDateColumnName(Derived::Description().prefix); }
  static V_LStringW GetColNameModUser() { return V_GlasBoTransfer::ModUserColumnName(Derived::Description().prefix); }

  // Table definition: a new one on every call (the caller owns it), and the cached one.
  static V_DataContainerDef* CreateStaticDataContainerDef();
  static V_DataContainerDef* GetStaticDataContainerDef();

  // Row transfer.
  void SetEmpty() override;
  void ToDataContainer(V_DataContainer* container) const override;
  void FromDataContainer(V_DataContainer* container) override;
  // Without a column group: kid, modification date, modifying user, then each column's field.
  bool GetColumnFields(const V_LStringW& tableName, std::vector<X_DataType*>& fields) override;
  void ColumnFieldsRead() override;
  bool ColumnFieldsAreMembers() const override { return true; }  // kid, date, user and m_row's fields
  bool SaveData(IStorable* other) override;
  bool RejectData(IStorable* other) override;
  IStorable* Clone(IWorkSpace* workSpace) const override { return new Derived(workSpace); }
  IStorableSequenz* CloneList(IWorkSpace* workSpace) const override;

  // Exchange transfer.
  bool ToExchangeItem(V_ExchangeItem* item, V_ExchangeContainerInfo* info) const override;
  bool FromExchangeItem(const V_ExchangeItem* item, V_ExchangeContainerInfo* info) override;

  void SetDefaultSortColumn(bool ascending) { m_sortInfo.SetSortColNbr(Derived::Description().sortNumber, ascending); }

  // The data object, built when there is none or when rebuild is true (null when the class can't
  // build one for the stored values).
  DataObj* GetDataObject(bool rebuild) requires(!std::is_void_v<DataObj>) { return GetSharedDataObject(rebuild).get(); }
  std::shared_ptr<DataObj> GetSharedDataObject(bool rebuild) requires(!std::is_void_v<DataObj>);

  // The setters the generic services call on every class; each does nothing where the table has no
  // such column.
  void SetKurzBez(const V_LStringW& text);
  void SetIdLieferant(const V_ID& kid);
  void SetClassName(const V_LStringW& className);

 protected:
  // The storable base's check without making the table name's text for every row read.
  bool CheckDataCont(V_DataContainer* container) const override {
    return container != nullptr && container->GetTableName() == Derived::Description().tableName;
  }

  Row m_row;

 private:
  V_Context* GetColContext(int number) const { return V_GlasBoTransfer::NewColContext(m_sortInfo, number); }

  V_SortInfo m_sortInfo;
  std::shared_ptr<DataObj> m_pDataObject;  // shared with the callers of GetSharedDataObject; may be null
};

// ---------------------------------------------------------------------------------------------------
// Definitions: instantiated by each class's source (explicitly for the exported classes).

template <class Derived, class Row, class DataObj>
bool V_GlasBoStorable<Derived, Row, DataObj>::NeedClassName() const {
  const auto& need = Derived::Description().needClassName;
  return need.has_value() ? *need : IStorable::NeedClassName();
}

template <class Derived, class Row, class DataObj>
V_DataContainerDef* V_GlasBoStorable<Derived, Row, DataObj>::CreateStaticDataContainerDef() {
  const auto& d = Derived::Description();
  V_DataContainerDef* def =
      V_GlasBoTransfer::NewDefinition(d.tableName, GetColNameID(), d.prefix, d.tableVersion, d.isView);
  for (const auto& column : d.columns) {
    if (column.group != nullptr) {
      V_GlasBoTransfer::AddColumns(*def, column.group->columns);
    } else {
      V_GlasBoTransfer::AddColumn(*def, column.name.Get(), column.field.Type(), column.width, column.allowsNull);
    }
  }
  for (const auto& index : d.indexes) V_GlasBoTransfer::AddIndex(*def, index);
  return def;
}

template <class Derived, class Row, class DataObj>
V_DataContainerDef* V_GlasBoStorable<Derived, Row, DataObj>::GetStaticDataContainerDef() {
  return V_GlasBoTransfer::CachedDefinition(Derived::Description().tableName, &CreateStaticDataContainerDef);
}

template <class Derived, class Row, class DataObj>
void V_GlasBoStorable<Derived, Row, DataObj>::SetEmpty() {
  const auto& d = Derived::Description();
  for (const auto& column : d.columns) {
    if (column.group != nullptr) {
      column.group->empty(m_row);
    } else {
      V_GlasBoTransfer::Empty(*column.field.In(m_row), column.onEmpty);
    }
  }
  if (d.onSetEmpty != nullptr) d.onSetEmpty(m_row);
}

template <class Derived, class Row, class DataObj>
void V_GlasBoStorable<Derived, Row, DataObj>::ToDataContainer(V_DataContainer* container) const {
  if (container == nullptr) return;
  const auto& d = Derived::Description();
  container->SetTableName(GetTableName());
  container->Add(m_kid, nullptr);
  container->Add(m_modDate, nullptr);
  container->Add(m_modUser, nullptr);
  for (const auto& column : d.columns) {
    if (column.group != nullptr) {
      column.group->write(m_row, *container);
    } else {
      container->AddValue(*column.field.In(m_row), column.sortMark ? GetColContext(d.sortNumber) : nullptr);
    }
  }
}

template <class Derived, class Row, class DataObj>
void V_GlasBoStorable<Derived, Row, DataObj>::FromDataContainer(V_DataContainer* container) {
  if (!CheckDataCont(container)) return;
  const auto& d = Derived::Description();
  container->Get(m_kid);
  container->Get(m_modDate);
  container->Get(m_modUser);
  for (const auto& column : d.columns) {
    if (column.group != nullptr) {
      column.group->read(m_row, *container);
    } else {
      V_GlasBoTransfer::GetValue(*container, *column.field.In(m_row));
    }
  }
  ColumnFieldsRead();
}

template <class Derived, class Row, class DataObj>
bool V_GlasBoStorable<Derived, Row, DataObj>::GetColumnFields(const V_LStringW& tableName,
                                                              std::vector<X_DataType*>& fields) {
  const auto& d = Derived::Description();
  static const bool grouped = [&d] {
    for (const auto& column : d.columns) {
      if (column.group != nullptr) return true;
    }
    return false;
  }();
  if (grouped || tableName != d.tableName) return false;
  fields.reserve(fields.size() + 3 + d.columns.size());
  fields.push_back(&m_kid);
  fields.push_back(&m_modDate);
  fields.push_back(&m_modUser);
  for (const auto& column : d.columns) fields.push_back(column.field.In(m_row));
  return true;
}

template <class Derived, class Row, class DataObj>
void V_GlasBoStorable<Derived, Row, DataObj>::ColumnFieldsRead() {
  if (!Derived::Description().keepsDataObjectOnRead) m_pDataObject.reset();
}

template <class Derived, class Row, class DataObj>
bool V_GlasBoStorable<Derived, Row, DataObj>::SaveData(IStorable* other) {
  if (dynamic_cast<Derived*>(other) == nullptr) return false;
  V_DataContainer container;
  ToDataContainer(&container);
  other->FromDataContainer(&container);
  return true;
}

template <class Derived, class Row, class DataObj>
bool V_GlasBoStorable<Derived, Row, DataObj>::RejectData(IStorable* other) {
  if (dynamic_cast<Derived*>(other) == nullptr) return false;
  V_DataContainer container;
  other->ToDataContainer(&container);
  FromDataContainer(&container);
  return true;
}

template <class Derived, class Row, class DataObj>
IStorableSequenz* V_GlasBoStorable<Derived, Row, DataObj>::CloneList(IWorkSpace* workSpace) const {
  return new typename Derived::Liste(workSpace);
}

template <class Derived, class Row, class DataObj>
bool V_GlasBoStorable<Derived, Row, DataObj>::ToExchangeItem(V_ExchangeItem* item,
                                                             V_ExchangeContainerInfo* info) const {
  const auto& d = Derived::Description();
  if (d.exchangeVersion == 0) return IStorable::ToExchangeItem(item, info);
  V_ExchangeItemClass* itemClass = item != nullptr ? item->GetExchangeItemClass() : nullptr;
  if (itemClass == nullptr) {
    V_GlasBoTransfer::Report(d.invalidWriteMessage != nullptr ? d.invalidWriteMessage : d.invalidReadMessage);
    return false;
  }
  // The keys' names are shared by every item the class writes: made once, never copied per item.
  static const std::vector<V_ExchangeName> names = V_GlasBoTransfer::KeyNames(d.keys);
  // How many plain values the item gets (the kid and the keys of a field), in a short export and in
  // a whole one: they are made in one block.
  static const std::pair<int, int> valueCounts = [&d] {
    int whole = 1, brief = 1;
    bool ended = false;
    for (const auto& key : d.keys) {
      if (key.shortExportEndsHere) ended = true;
      if (key.rule == V_GlasBoKeyRule::SubItem || key.rule == V_GlasBoKeyRule::Own) continue;
      ++whole;
      if (!ended && key.rule != V_GlasBoKeyRule::Archiv) ++brief;
    }
    return std::pair<int, int>(brief, whole);
  }();
  itemClass->AddVersionEntry(d.exchangeVersion);
  itemClass->Reserve(itemClass->GetCount() + static_cast<int>(d.keys.size()) + 1);
  const bool shortExport = V_GlasBoTransfer::IsShortExport(info);
  V_ExchangeValueBlock values(shortExport ? valueCounts.first : valueCounts.second);
  // The plain values are gathered and added together (one call for a run of them); a sub-item, a
  // value of the class's own writer or a yes/no value adds the run before it first, so the order
  // stays the keys'.
  constexpr int kRun = 16;
  static const V_ExchangeName kidName = V_GlasBoTransfer::KidName();
  const V_ExchangeName* runNames[kRun];
  const X_DataType* runFields[kRun];
  int run = 0;
  auto addRun = [&] {
    itemClass->AddValues(values, runNames, runFields, run);
    run = 0;
  };
  runNames[run] = &kidName;
  runFields[run++] = &m_kid;
  for (size_t k = 0; k < d.keys.size(); ++k) {
    const auto& key = d.keys[k];
    if (shortExport && key.shortExportEndsHere) break;
    if (shortExport && key.rule == V_GlasBoKeyRule::Archiv) continue;
    if (key.rule == V_GlasBoKeyRule::SubItem) {
      addRun();
      auto* sub = new V_ExchangeItemClass(names[k]);
      itemClass->AddItem(sub);
      if (key.writeSubItem != nullptr) key.writeSubItem(m_row, *sub, info);
      continue;
    }
    if (key.rule == V_GlasBoKeyRule::Own) {
      addRun();
      itemClass->AddItem(key.writeOwn(names[k], m_row));
      continue;
    }
    const X_DataType* field = key.field.In(m_row);
    if (key.rule == V_GlasBoKeyRule::Flag && field->GetDataType() == AT_Int32) {
      addRun();  // a yes/no value made from the number, added alone
      itemClass->AddItem(V_GlasBoTransfer::NewValue(values, names[k], *field, key.rule));
      continue;
    }
    if (run == kRun) addRun();
    runNames[run] = &names[k];
    runFields[run++] = field;
  }
  addRun();
  return true;
}

template <class Derived, class Row, class DataObj>
bool V_GlasBoStorable<Derived, Row, DataObj>::FromExchangeItem(const V_ExchangeItem* item,
                                                               V_ExchangeContainerInfo* info) {
  const auto& d = Derived::Description();
  if (d.exchangeVersion == 0) return IStorable::FromExchangeItem(item, info);
  const V_ExchangeItemClass* itemClass = item != nullptr ? item->GetExchangeItemClass() : nullptr;
  if (itemClass == nullptr) {
    V_GlasBoTransfer::Report(d.invalidReadMessage);
    return false;
  }
  const int line = d.versionCheckLine > 0 ? d.versionCheckLine : __LINE__;
  if (itemClass->CheckVersionRange(1, d.exchangeVersion, d.sourceName, line) < 1) return false;
  // A value of another type than its field's would be stored as that type's default: such an item is
  // refused before anything of the object changes, every unreadable key reported.
  bool readable = V_GlasBoTransfer::CheckValueType(*itemClass, L"kid", AT_Kid, d.sourceName);
  for (const auto& key : d.keys) {
    if (key.rule == V_GlasBoKeyRule::SubItem) {
      readable = V_GlasBoTransfer::CheckSubItem(*itemClass, key.key, d.sourceName) && readable;
      const V_ExchangeItemClass* sub = itemClass->GetItemClass(key.key);
      if (sub != nullptr && key.subItemShape != nullptr) {
        readable = V_GlasBoTransfer::CheckLike(*sub, key.subItemShape(), d.sourceName) && readable;
      }
    } else if (key.rule == V_GlasBoKeyRule::Own) {
      readable = V_GlasBoTransfer::CheckValueType(*itemClass, key.key, key.ownType, d.sourceName) &&
                 V_GlasBoTransfer::CheckAccepted(*itemClass, key.key, key.ownType, key.refuseValue, d.sourceName) &&
                 readable;
    } else if (const X_DataType* field = key.field.In(m_row)) {
      const AT_DataType expected = V_GlasBoTransfer::ExpectedType(*field, key.rule);
      readable = V_GlasBoTransfer::CheckValueType(*itemClass, key.key, expected, d.sourceName) &&
                 V_GlasBoTransfer::CheckAccepted(*itemClass, key.key, expected, key.refuseValue, d.sourceName) &&
                 readable;
    }
  }
  if (!readable) return false;
  if (d.readCallsSetEmpty) SetEmpty();
  if (const V_ExchangeValue* kid = itemClass->GetItemValue(L"kid"); kid != nullptr && !kid->IsNull()) {
    m_kid = kid->GetKidValue();
  }
  for (const auto& key : d.keys) {
    if (key.rule == V_GlasBoKeyRule::SubItem) {
      const V_ExchangeItemClass* sub = itemClass->GetItemClass(key.key);
      if (sub != nullptr && key.readSubItem != nullptr) key.readSubItem(m_row, *sub, info);
      continue;
    }
    const V_ExchangeValue* value = itemClass->GetItemValue(key.key);
    if (value == nullptr || value->IsNull()) continue;
    if (key.rule == V_GlasBoKeyRule::Own) {
      key.readOwn(m_row, *value);
      continue;
    }
    V_GlasBoTransfer::ReadValue(*key.field.In(m_row), *value, key.rule, key.readMap);
  }
  return true;
}

template <class Derived, class Row, class DataObj>
std::shared_ptr<DataObj> V_GlasBoStorable<Derived, Row, DataObj>::GetSharedDataObject(bool rebuild) requires(
    !std::is_void_v<DataObj>) {
  if (m_pDataObject && !rebuild) return m_pDataObject;
  m_pDataObject.reset();
  m_pDataObject = static_cast<const Derived&>(*this).MakeDataObject();
  return m_pDataObject;
}

template <class Derived, class Row, class DataObj>
void V_GlasBoStorable<Derived, Row, DataObj>::SetKurzBez(const V_LStringW& text) {
  if (auto member = Derived::Description().kurzBez) m_row.*member = text;
}

template <class Derived, class Row, class DataObj>
void V_GlasBoStorable<Derived, Row, DataObj>::SetIdLieferant(const V_ID& kid) {
  if (auto member = Derived::Description().idLieferant) m_row.*member = kid;
}

template <class Derived, class Row, class DataObj>
void V_GlasBoStorable<Derived, Row, DataObj>::SetClassName(const V_LStringW& className) {
  if (auto member = Derived::Description().classNameColumn) m_row.*member = className;
}
