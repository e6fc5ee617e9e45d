#include "bo/core/VGlasBoTransfer.h"

#include <string>
#include <typeinfo>

#include "bo/core/VGlasBoExchangeContainerInfo.h"
#include "dbl/VGlobalDataContDefMap.h"
#include "dbl/VIndexDef.h"
#include "fnd/VError.h"

V_DataContainerDef* V_GlasBoTransfer::NewDefinition(const wchar_t* tableName, const V_LStringW& idColumn,
                                                    const wchar_t* prefix, int version, bool isView) {
  auto* def = new V_DataContainerDef(tableName, V_LStringW());
  def->SetVersionNumber(version);
  if (isView) def->SetIsView(true);
  def->AddKidColumnPrimaryKey(idColumn);
  def->AddTimestampColumn(ModDateColumnName(prefix));
  def->AddKidColumn(ModUserColumnName(prefix));
  return def;
}

V_LStringW V_GlasBoTransfer::QuotedName(const V_LStringW& name) { return L" \"dbo\".\"" + name + L"\" "; }

V_LStringW V_GlasBoTransfer::IdColumnName(const V_GlasBoName& idColumn, const wchar_t* prefix) {
  return idColumn.IsSet() ? idColumn.Get() : V_LStringW(prefix) + L"_ID";
}
V_LStringW V_GlasBoTransfer::ModDateColumnName(const wchar_t* prefix) { return V_LStringW(prefix) + L"_MODDATE"; }
V_LStringW V_GlasBoTransfer::ModUserColumnName(const wchar_t* prefix) { return V_LStringW(prefix) + L"_MODUSER"; }

void V_GlasBoTransfer::AddColumns(V_DataContainerDef& def, std::span<const V_GlasBoGroupColumn> columns) {
  for (const auto& column : columns) AddColumn(def, column.name.Get(), column.type, column.width, column.allowsNull);
}

void V_GlasBoTransfer::AddColumn(V_DataContainerDef& def, const V_LStringW& name, AT_DataType type, int width,
                                 bool allowsNull) {
  V_ColumnDef* column = nullptr;
  switch (type) {
    case AT_Kid: column = def.AddKidColumn(name); break;
    case AT_DateTime: column = def.AddTimestampColumn(name); break;
    case AT_String: column = def.AddStringColumn(name, width); break;
    case AT_Int32: column = def.AddIntColumn(name); break;
    case AT_Double: column = def.AddDoubleColumn(name); break;
    case AT_Currency: column = def.AddCurrencyColumn(name); break;
    case AT_Blob: column = def.AddBlobColumn(name); break;
    default: break;  // a row holds no other kinds
  }
  if (column != nullptr && allowsNull) column->SetAllowsNull(true);
}

void V_GlasBoTransfer::AddIndex(V_DataContainerDef& def, const V_GlasBoIndex& index) {
  def.AddIndex(new V_IndexDef(index.name, index.column(), index.unique, index.ascending));
}

V_DataContainerDef* V_GlasBoTransfer::CachedDefinition(const wchar_t* tableName, V_DataContainerDef* (*create)()) {
  V_GlobalDataContDefMap& map = GetGlobalDataContainerDefMap();
  if (V_DataContainerDef* def = map.GetDataContDef(tableName)) return def;
  V_DataContainerDef* def = create();
  // The map keeps a refused definition alive; the one it holds under the name is the one to answer.
  if (!map.AddDataContDef(def)) return map.GetDataContDef(tableName);
  return def;
}

V_Context* V_GlasBoTransfer::NewColContext(const V_SortInfo& sortInfo, int number) {
  if (sortInfo.IsSortCol(number)) return new V_Context(V_Flag(true), sortInfo.GetSortOrder());
  return new V_Context();
}

void V_GlasBoTransfer::GetValue(V_DataContainer& container, X_DataType& field) {
  switch (field.GetDataType()) {
    case AT_Kid: container.Get(static_cast<X_Id&>(field)); break;
    case AT_DateTime: container.Get(static_cast<X_DateTime&>(field)); break;
    case AT_String: container.Get(static_cast<X_String&>(field)); break;
    case AT_Int32: container.Get(static_cast<X_Int32&>(field)); break;
    case AT_Double: container.Get(static_cast<X_Double&>(field)); break;
    case AT_Currency: container.Get(static_cast<X_Currency&>(field)); break;
    case AT_Blob: container.Get(static_cast<X_Blob&>(field)); break;
    default: break;
  }
}

void V_GlasBoTransfer::Empty(X_DataType& field, V_GlasBoEmpty rule) {
  switch (rule) {
    case V_GlasBoEmpty::Null: field.SetNull(true); break;
    case V_GlasBoEmpty::Value: field.SetEmpty(); break;
    case V_GlasBoEmpty::Keep: break;
  }
}

bool V_GlasBoTransfer::IsShortExport(const V_ExchangeContainerInfo* info) {
  if (info == nullptr) return false;
  // Asked once per item written: the exact class is told apart without the search of a cast.
  const auto* boInfo = typeid(*info) == typeid(V_GlasBoExchangeContainerInfo)
                           ? static_cast<const V_GlasBoExchangeContainerInfo*>(info)
                           : dynamic_cast<const V_GlasBoExchangeContainerInfo*>(info);
  return boInfo != nullptr && boInfo->IsShortened();
}

void V_GlasBoTransfer::Report(const wchar_t* message) {
  if (V_Error* handler = VGetActiveErrorHandler()) handler->AddTailError(message);
}

namespace {
template <class Name>
V_ExchangeValue* MakeValue(Name key, const X_DataType& field, V_GlasBoKeyRule rule) {
  if (rule == V_GlasBoKeyRule::Flag && field.GetDataType() == AT_Int32) {
    const auto& flag = static_cast<const X_Int32&>(field);
    return new V_ExchangeValue(key, X_Bool(!flag.IsNull() && flag.ToInt32() != 0));
  }
  return new V_ExchangeValue(key, field);
}
}  // namespace

V_ExchangeValue* V_GlasBoTransfer::NewValue(const wchar_t* key, const X_DataType& field, V_GlasBoKeyRule rule) {
  return MakeValue(V_LStringW(key), field, rule);
}

V_ExchangeValue* V_GlasBoTransfer::NewValue(V_ExchangeName key, const X_DataType& field, V_GlasBoKeyRule rule) {
  return MakeValue(key, field, rule);
}

V_ExchangeName V_GlasBoTransfer::KidName() {
  static const V_ExchangeName kid = V_ExchangeName::Of(L"kid");
  return kid;
}

AT_DataType V_GlasBoTransfer::ExpectedType(const X_DataType& field, V_GlasBoKeyRule rule) {
  if (rule == V_GlasBoKeyRule::Flag && field.GetDataType() == AT_Int32) return AT_Bool;
  return field.GetDataType();
}

namespace {

// What an exchange child holds, for the report of an unreadable key.
V_LStringW Holding(const V_ExchangeItem& child) {
  if (const V_ExchangeValue* value = child.GetExchangeValue()) return AT_DataTypeName(value->GetDataType());
  return child.GetExchangeItemSequence() != nullptr ? L"a sequence" : L"an item";
}

void ReportUnreadable(const V_ExchangeItemClass& item, const wchar_t* key, const V_LStringW& holding,
                      const V_LStringW& expected, const char* sourceName) {
  VGetActiveErrorHandler()->AddTailError(L"exchange item \"" + item.GetName() + L"\" can't be read: \"" +
                                         V_LStringW(key) + L"\" is " + holding + L", expected " + expected + L" (" +
                                         V_LStringW::FromUtf8(sourceName != nullptr ? sourceName : "?") + L")");
}
void ReportUnreadable(const V_ExchangeItemClass& item, const wchar_t* key, const V_ExchangeItem& child,
                      const V_LStringW& expected, const char* sourceName) {
  ReportUnreadable(item, key, Holding(child), expected, sourceName);
}

}  // namespace

bool V_GlasBoTransfer::CheckValueType(const V_ExchangeItemClass& item, const wchar_t* key, AT_DataType expected,
                                      const char* sourceName) {
  // The value a reader takes is the first of the name; an item in its place makes the key unreadable.
  const V_ExchangeItem* child = item.GetItemValue(key);
  if (child == nullptr) child = item.GetItem(key);
  if (child == nullptr) return true;
  if (const V_ExchangeValue* value = child->GetExchangeValue()) {
    if (value->IsNull() || value->GetDataType() == expected) return true;
  }
  ReportUnreadable(item, key, *child, AT_DataTypeName(expected), sourceName);
  return false;
}

bool V_GlasBoTransfer::CheckAccepted(const V_ExchangeItemClass& item, const wchar_t* key, AT_DataType expected,
                                     const wchar_t* (*refuse)(const V_ExchangeValue&), const char* sourceName) {
  if (refuse == nullptr) return true;
  const V_ExchangeValue* value = item.GetItemValue(key);
  if (value == nullptr || value->IsNull() || value->GetDataType() != expected) return true;
  const wchar_t* why = refuse(*value);
  if (why == nullptr) return true;
  constexpr std::size_t kShown = 40;
  std::wstring text(value->GetValue().ToString().view());
  if (text.size() > kShown) text = text.substr(0, kShown) + L"...";
  VGetActiveErrorHandler()->AddTailError(L"exchange item \"" + item.GetName() + L"\" can't be read: \"" +
                                         V_LStringW(key) + L"\" is \"" + V_LStringW(text) + L"\", " + why + L" (" +
                                         V_LStringW::FromUtf8(sourceName != nullptr ? sourceName : "?") + L")");
  return false;
}

bool V_GlasBoTransfer::CheckSubItem(const V_ExchangeItemClass& item, const wchar_t* key, const char* sourceName) {
  if (item.GetItemClass(key) != nullptr) return true;
  const V_ExchangeItem* child = item.GetItem(key);
  if (child == nullptr) return true;
  if (const V_ExchangeValue* value = child->GetExchangeValue(); value != nullptr && value->IsNull()) return true;
  ReportUnreadable(item, key, *child, L"an item", sourceName);
  return false;
}

bool V_GlasBoTransfer::CheckLike(const V_ExchangeItemClass& item, const V_ExchangeItemClass& shape,
                                 const char* sourceName) {
  bool readable = true;
  for (int i = 0; i < item.GetCount(); ++i) {
    const V_ExchangeItem& child = *item.GetAt(i);
    const V_LStringW& name = child.GetName();
    if (const V_ExchangeValue* value = child.GetExchangeValue()) {
      if (value->IsNull()) continue;
      if (const V_ExchangeValue* expected = shape.GetItemValue(name)) {
        if (value->GetDataType() == expected->GetDataType()) continue;
        ReportUnreadable(item, name.c_str(), child, AT_DataTypeName(expected->GetDataType()), sourceName);
        readable = false;
      } else if (shape.GetItemClass(name) != nullptr) {
        ReportUnreadable(item, name.c_str(), child, L"an item", sourceName);
        readable = false;
      }
    } else if (const V_ExchangeItemClass* sub = child.GetExchangeItemClass()) {
      if (const V_ExchangeItemClass* subShape = shape.GetItemClass(name)) {
        readable = CheckLike(*sub, *subShape, sourceName) && readable;
      } else if (const V_ExchangeValue* expected = shape.GetItemValue(name)) {
        ReportUnreadable(item, name.c_str(), child, AT_DataTypeName(expected->GetDataType()), sourceName);
        readable = false;
      }
    }
  }
  return readable;
}

void V_GlasBoTransfer::ReadValue(X_DataType& field, const V_ExchangeValue& value, V_GlasBoKeyRule rule,
                                 std::int32_t (*readMap)(std::int32_t)) {
  switch (field.GetDataType()) {
    case AT_Kid: static_cast<X_Id&>(field) = value.GetKidValue(); break;
    case AT_DateTime: static_cast<X_DateTime&>(field) = value.GetDateTimeValue(); break;
    case AT_String: static_cast<X_String&>(field) = value.GetStringValue(); break;
    case AT_Int32: {
      std::int32_t number = rule == V_GlasBoKeyRule::Flag ? (value.GetBoolValue() ? 1 : 0) : value.GetInt32Value();
      if (readMap != nullptr) number = readMap(number);
      static_cast<X_Int32&>(field) = number;
      break;
    }
    case AT_Double: static_cast<X_Double&>(field) = value.GetDoubleValue(); break;
    case AT_Currency: static_cast<X_Currency&>(field) = value.GetCurrencyValue(); break;
    case AT_Blob: static_cast<X_Blob&>(field) = value.GetBlobValue(); break;
    default: break;
  }
}
