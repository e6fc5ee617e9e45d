// V_GlasUser: one glass user, a row of GLAS_USER: short name (the login name, unique), long name,
// GUI and help language codes and an opaque block of the host's access rights, which is never
// interpreted here. Two further values travel with the user's exchange item and archive but are no
// columns: the resource-usage value (one byte) and the modification-info version.
//
// A storable of its own shape (no data object, no sort information, no exchange history):
// - Table GLAS_USER at version 1, with the unique index USX_IDX_ON_USER on USX_USER. The definition
//   lives in DBL's global definition map (GetStaticDataContainerDef).
// - Exchange form: a sequence "technik_rights" holding one item class "service_data" at version 1
//   with "id", "shortname", "longname", "helplanguage", "resource_usage" (Int16), "modinfo_version"
//   (Int32), "access_rights" (Blob). The reader stops at the first missing or mistyped value and keeps
//   what it had read before (the host relies on that); it goes on whatever the version check says.
// - Archive form (StoreToArchive / LoadFromArchive): kid (int64), the four texts (each a length-
//   prefixed UTF-8 text), the resource-usage byte, the version (int32), then the access rights: one
//   byte 0 (none) or 1 followed by the length-prefixed bytes. Modifying user and date are not archived.
//   LoadFromArchive reads everything first and changes the user only when all of it read.
// - Clone answers a new, empty user (a prototype factory; nothing is copied).
#pragma once

#include <cstddef>
#include <cstdint>

#include "dbl/IStorable.h"
#include "dbl/IStorableSequenz.h"
#include "dbl/VDataContainerDef.h"
#include "fnd/VArchive.h"
#include "fnd/VError.h"
#include "fnd/VExchange.h"

// The user record of SetUserData: the four values it takes over.
struct V_GlasUserRecord {
  V_LStringW shortName;
  V_LStringW longName;
  V_LStringW helpLanguageCode;  // taken only when not empty
  std::uint8_t resourceUsage = 0;
};

class V_GlasUserListe;

class V_GlasUser : public IStorable {
 public:
  V_GlasUser();
  explicit V_GlasUser(IWorkSpace* workSpace);
  explicit V_GlasUser(V_ID kid);
  V_GlasUser(V_ID kid, IWorkSpace* workSpace);
  explicit V_GlasUser(V_LStringW shortName);
  V_GlasUser(const V_ID& kid, V_LStringW shortName, V_LStringW longName, V_LStringW guiLanguageCode,
             V_LStringW helpLanguageCode);
  ~V_GlasUser() override;

  V_LStringW ClassName() const override { return L"V_GlasUser"; }
  V_LStringW GetTableName() const override { return L"GLAS_USER"; }
  const V_ID& GetKid() const override { return IStorable::GetKid(); }
  void SetEmpty() override;
  void ToDataContainer(V_DataContainer* container) const override;
  void FromDataContainer(V_DataContainer* container) override;
  void Resolve(V_DataContainer& container) override;
  bool DeleteDependencies() override { return true; }
  bool CreateDependencies() override { return true; }
  bool ReloadDependencies() override { return true; }
  IStorable* Clone(IWorkSpace* workSpace) const override;
  IStorableSequenz* CloneList(IWorkSpace* workSpace) const override;

  void StoreToArchive(V_Archive& archive) const;
  std::size_t ArchiveSize() const;
  // False (the user unchanged) when the bytes do not hold a whole user.
  bool LoadFromArchive(V_ArchiveReader& reader);

  virtual V_LStringW GetShortName() const { return m_shortName.Get(); }
  virtual V_LStringW GetLongName() const { return m_longName.Get(); }
  // Placeholders of the user's interface; no operation of the system uses them.
  virtual V_LStringW GetPasswordHint() const { return L"nicht implementiert"; }
  virtual bool CheckPassword(const V_LStringW& /*password*/) const { return false; }
  virtual V_LStringW GetDepartment() const { return V_LStringW(); }
  virtual V_LStringW GetPhone() const { return V_LStringW(); }
  virtual V_LStringW GetMail() const { return L"nicht implementiert"; }
  virtual V_LStringW GetGuiLanguageCode() const { return m_guiLanguageCode.Get(); }
  virtual V_LStringW GetHelpLanguageCode() const { return m_helpLanguageCode.Get(); }
  virtual void SetDepartment(const V_LStringW& /*department*/) {}

  // The definition of GLAS_USER, made and registered in the global definition map on first use.
  static V_DataContainerDef* GetStaticDataContainerDef();

  using IStorable::FromExchangeItem;
  using IStorable::ToExchangeItem;
  // Reads the exchange form (the sequence "technik_rights"); see above.
  bool FromExchangeItem(const V_ExchangeItem* item, V_Error* error);
  // A new sequence "technik_rights" in the exchange form; the caller owns it.
  V_ExchangeItemSequence* ToExchangeItem(V_Error* error) const;

  V_ArchiveRef GetAccessRights() const { return m_accessRights.Get(); }
  bool SetUserData(const V_GlasUserRecord& record);

  void SetShortName(const V_LStringW& name) { m_shortName = name; }
  void SetLongName(const V_LStringW& name) { m_longName = name; }
  void SetGuiLanguageCode(const V_LStringW& code) { m_guiLanguageCode = code; }
  void SetHelpLanguageCode(const V_LStringW& code) { m_helpLanguageCode = code; }
  void SetAccessRights(const V_ArchiveRef& rights) { m_accessRights = rights; }
  std::uint8_t GetResourceUsage() const { return m_resourceUsage; }
  void SetResourceUsage(std::uint8_t value) { m_resourceUsage = value; }
  std::int32_t GetModInfoVersion() const { return m_modInfoVersion; }
  void SetModInfoVersion(std::int32_t value) { m_modInfoVersion = value; }

  // A copy of every field (kid, stamps, values), unbound from any workspace; the caller owns it.
  V_GlasUser* CreateDetachedCopy() const;

  FND_DECLARE_CLASS_MEMORY

 private:
  X_String m_shortName;
  X_String m_longName;
  X_String m_guiLanguageCode;
  X_String m_helpLanguageCode;
  std::uint8_t m_resourceUsage = 0;
  std::int32_t m_modInfoVersion = -1;
  X_Blob m_accessRights;
};

class V_GlasUserListe : public IStorableSequenz {
 public:
  explicit V_GlasUserListe(IWorkSpace* workSpace);
  V_GlasUserListe(const V_GlasUserListe& other) = default;
  V_GlasUserListe& operator=(const V_GlasUserListe& other);
  ~V_GlasUserListe() override;

  // Element i as a user; null out of range or for an element of another class.
  V_GlasUser* GetElement(int i) const { return dynamic_cast<V_GlasUser*>(IStorableSequenz::GetElement(i)); }
};
