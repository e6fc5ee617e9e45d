#include "bo/user/VGlasUser.h"

#include "bo/component/VGlasBoKomponentenKopf.h"
#include "dbl/VDataContainer.h"
#include "dbl/VGlobalDataContDefMap.h"
#include "service/base/VXValueReaders.h"

namespace {

constexpr const wchar_t* kTableName = L"GLAS_USER";
constexpr const wchar_t* kItemName = L"technik_rights";
constexpr const wchar_t* kClassName = L"service_data";
constexpr int kExchangeVersion = 1;
// Where the version check of the reader stands, as its reports name it.
constexpr const char* kSourceName = "VGlasUser";
constexpr int kVersionCheckLine = 131;

std::size_t TextSize(const X_String& text) { return 4 + text.Get().ToUtf8().size(); }

std::size_t BlobSize(const X_Blob& blob) {
  const V_Archive* bytes = blob.Get().Get();
  return bytes == nullptr || blob.IsNull() ? 1 : 1 + 4 + bytes->Bufsize();
}

void StoreBlob(V_Archive& archive, const X_Blob& blob) {
  const V_Archive* bytes = blob.Get().Get();
  if (blob.IsNull() || bytes == nullptr) {
    archive.StoreUByte(0);
    return;
  }
  archive.StoreUByte(1);
  archive.StoreBytes(bytes->pBuffer(), bytes->Bufsize());
}

bool LoadBlob(V_ArchiveReader& reader, X_Blob& blob) {
  std::uint8_t present = 0;
  if (!reader.LoadUByte(present) || present > 1) return false;
  if (present == 0) {
    blob.SetNull();
    return true;
  }
  std::vector<std::uint8_t> bytes;
  if (!reader.LoadBytes(bytes)) return false;
  blob = V_ArchiveRef(std::make_shared<V_Archive>(std::move(bytes)));
  return true;
}

// A required value of exactly that type; else the missing-value key and false.
const V_ExchangeValue* RequiredValue(const V_ExchangeItemClass& item, const wchar_t* key, AT_DataType type,
                                     V_Error& error) {
  const V_ExchangeValue* value = item.GetItemValue(key);
  if (value == nullptr || value->IsNull() || value->GetDataType() != type) {
    AddMissingXValue(error, key);
    return nullptr;
  }
  return value;
}

}  // namespace

V_GlasUser::V_GlasUser() = default;
V_GlasUser::V_GlasUser(IWorkSpace* workSpace) : IStorable(workSpace) {}
V_GlasUser::V_GlasUser(V_ID kid) : IStorable(kid, nullptr) {}
V_GlasUser::V_GlasUser(V_ID kid, IWorkSpace* workSpace) : IStorable(kid, workSpace) { SetEmpty(); }
V_GlasUser::V_GlasUser(V_LStringW shortName) : m_shortName(std::move(shortName)) {}
V_GlasUser::V_GlasUser(const V_ID& kid, V_LStringW shortName, V_LStringW longName, V_LStringW guiLanguageCode,
                       V_LStringW helpLanguageCode)
    : IStorable(kid, nullptr),
      m_shortName(std::move(shortName)),
      m_longName(std::move(longName)),
      m_guiLanguageCode(std::move(guiLanguageCode)),
      m_helpLanguageCode(std::move(helpLanguageCode)) {}
V_GlasUser::~V_GlasUser() = default;

void V_GlasUser::SetEmpty() {
  m_shortName.SetEmpty();
  m_longName.SetEmpty();
  m_accessRights.SetEmpty();
  m_guiLanguageCode.SetEmpty();
  m_helpLanguageCode.SetEmpty();
  m_modInfoVersion = 0;
  m_resourceUsage = 0;
}

void V_GlasUser::ToDataContainer(V_DataContainer* container) const {
  if (container == nullptr) return;
  container->SetTableName(kTableName);
  container->Add(m_kid);
  container->Add(m_modDate);
  container->Add(m_modUser);
  container->Add(m_shortName);
  container->Add(m_longName);
  container->Add(m_guiLanguageCode);
  container->Add(m_helpLanguageCode);
  container->Add(m_accessRights);
}

void V_GlasUser::FromDataContainer(V_DataContainer* container) {
  if (!CheckDataCont(container)) return;
  container->Get(m_kid);
  container->Get(m_modDate);
  container->Get(m_modUser);
  container->Get(m_shortName);
  container->Get(m_longName);
  container->Get(m_guiLanguageCode);
  container->Get(m_helpLanguageCode);
  container->Get(m_accessRights);
}

void V_GlasUser::Resolve(V_DataContainer& /*container*/) {}

IStorable* V_GlasUser::Clone(IWorkSpace* workSpace) const { return new V_GlasUser(workSpace); }

IStorableSequenz* V_GlasUser::CloneList(IWorkSpace* workSpace) const { return new V_GlasUserListe(workSpace); }

void V_GlasUser::StoreToArchive(V_Archive& archive) const {
  archive.StoreID(GetKid());
  archive.StoreString(GetShortName());
  archive.StoreString(GetLongName());
  archive.StoreString(GetGuiLanguageCode());
  archive.StoreString(GetHelpLanguageCode());
  archive.StoreUByte(m_resourceUsage);
  archive.StoreInt32(m_modInfoVersion);
  StoreBlob(archive, m_accessRights);
}

std::size_t V_GlasUser::ArchiveSize() const {
  return 8 + TextSize(m_shortName) + TextSize(m_longName) + TextSize(m_guiLanguageCode) + TextSize(m_helpLanguageCode) +
         BlobSize(m_accessRights) + 5;
}

bool V_GlasUser::LoadFromArchive(V_ArchiveReader& reader) {
  V_ID kid;
  V_LStringW texts[4];
  std::uint8_t resourceUsage = 0;
  std::int32_t version = 0;
  X_Blob rights;
  if (!reader.LoadID(kid)) return false;
  for (V_LStringW& text : texts) {
    if (!reader.LoadString(text)) return false;
  }
  if (!reader.LoadUByte(resourceUsage) || !reader.LoadInt32(version) || !LoadBlob(reader, rights)) return false;
  m_kid = kid;
  m_shortName = std::move(texts[0]);
  m_longName = std::move(texts[1]);
  m_guiLanguageCode = std::move(texts[2]);
  m_helpLanguageCode = std::move(texts[3]);
  m_resourceUsage = resourceUsage;
  m_modInfoVersion = version;
  m_accessRights = std::move(rights);
  return true;
}

V_DataContainerDef* V_GlasUser::GetStaticDataContainerDef() {
  V_GlobalDataContDefMap& map = GetGlobalDataContainerDefMap();
  if (V_DataContainerDef* def = map.GetDataContDef(kTableName)) return def;
  auto* def = new V_DataContainerDef(kTableName, V_LStringW());
  def->SetVersionNumber(1);
  def->AddKidColumnPrimaryKey(L"USX_ID");
  def->AddTimestampColumn(L"USX_MODDATE");
  def->AddKidColumn(L"USX_MODUSER");
  def->AddStringColumn(L"USX_USER", 6);
  def->AddStringColumn(L"USX_LONGNAME", 100);
  def->AddStringColumn(L"USX_GUILANGUAGECODE", 2);
  def->AddStringColumn(L"USX_HELPLANGUAGECODE", 2);
  def->AddBlobColumn(L"USX_DATABLOB")->SetAllowsNull(true);
  def->AddIndex(V_IndexDef(L"USX_IDX_ON_USER", L"USX_USER", true, true));
  map.AddDataContDef(def);
  return map.GetDataContDef(kTableName);
}

bool V_GlasUser::FromExchangeItem(const V_ExchangeItem* item, V_Error* error) {
  if (item == nullptr) return false;
  const V_ExchangeItemSequence* sequence = item->GetExchangeItemSequence();
  if (sequence == nullptr || sequence->GetCount() != 1) return false;
  const V_ExchangeItemClass* values = sequence->GetItemClassByIdx(0);
  if (values == nullptr) return false;
  V_Error local;
  V_Error& err = error != nullptr ? *error : local;
  values->CheckVersionRange(kExchangeVersion, kExchangeVersion, kSourceName, kVersionCheckLine);

  V_LStringW text;
  if (!GetStringXValue(values, L"shortname", text, err, true)) return false;
  m_shortName = text;
  if (!GetStringXValue(values, L"longname", text, err, false, V_LStringW())) return false;
  m_longName = text;
  if (!GetStringXValue(values, L"helplanguage", text, err, true)) return false;
  m_helpLanguageCode = text;
  const V_ExchangeValue* value = RequiredValue(*values, L"resource_usage", AT_Int16, err);
  if (value == nullptr) return false;
  m_resourceUsage = static_cast<std::uint8_t>(value->GetInt16Value() & 0xFF);
  value = RequiredValue(*values, L"modinfo_version", AT_Int32, err);
  if (value == nullptr) return false;
  m_modInfoVersion = value->GetInt32Value();
  value = RequiredValue(*values, L"access_rights", AT_Blob, err);
  if (value == nullptr) return false;
  m_accessRights = value->GetBlobValue();
  return true;
}

V_ExchangeItemSequence* V_GlasUser::ToExchangeItem(V_Error* /*error*/) const {
  auto* sequence = new V_ExchangeItemSequence(V_LStringW(kItemName));
  auto* values = new V_ExchangeItemClass(V_LStringW(kClassName));
  values->AddVersionEntry(kExchangeVersion);
  values->AddValue(L"id", m_kid);
  values->AddValue(L"shortname", m_shortName);
  values->AddValue(L"longname", m_longName);
  values->AddValue(L"helplanguage", m_helpLanguageCode);
  values->AddValue(L"resource_usage", X_Int16(static_cast<std::int16_t>(m_resourceUsage)));
  values->AddValue(L"modinfo_version", X_Int32(m_modInfoVersion));
  values->AddValue(L"access_rights", m_accessRights);
  sequence->AddItem(values);
  return sequence;
}

bool V_GlasUser::SetUserData(const V_GlasUserRecord& record) {
  m_shortName = record.shortName;
  m_longName = record.longName;
  if (!record.helpLanguageCode.IsEmpty()) m_helpLanguageCode = record.helpLanguageCode;
  m_resourceUsage = record.resourceUsage;
  return true;
}

V_GlasUser* V_GlasUser::CreateDetachedCopy() const {
  auto* copy = new V_GlasUser();
  copy->m_kid = m_kid;
  copy->m_modUser = m_modUser;
  copy->m_modDate = m_modDate;
  copy->m_shortName = m_shortName;
  copy->m_longName = m_longName;
  copy->m_guiLanguageCode = m_guiLanguageCode;
  copy->m_helpLanguageCode = m_helpLanguageCode;
  copy->m_resourceUsage = m_resourceUsage;
  copy->m_modInfoVersion = m_modInfoVersion;
  copy->m_accessRights = m_accessRights;
  return copy;
}

V_GlasUserListe::V_GlasUserListe(IWorkSpace* workSpace) : IStorableSequenz(workSpace) {
  SetPrototype(new V_GlasUser(workSpace));
}

V_GlasUserListe& V_GlasUserListe::operator=(const V_GlasUserListe& other) {
  if (this != &other) IStorableSequenz::operator=(other);
  return *this;
}

V_GlasUserListe::~V_GlasUserListe() = default;
