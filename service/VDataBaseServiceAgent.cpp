#include "service/VDataBaseServiceAgent.h"

#include <cwctype>
#include <memory>

#include "dbl/IDataBase.h"
#include "dbl/VWorkSpace.h"
#include "fnd/VDateTime.h"
#include "fnd/VErrorLog.h"
#include "fnd/VFileName.h"
#include "fnd/VLanguageSettings.h"
#include "service/VBOServiceAgent.h"
#include "service/VGlasBoClassRegistry.h"
#include "service/base/VServiceReply.h"
#include "service/base/VWorkspaceEnd.h"
#include "service/base/VXValueReaders.h"

namespace {

constexpr const wchar_t* kMask = L"***";

// The tables and views whose definitions service 17 registers, in this order.
constexpr const wchar_t* kTableDefinitions[] = {
    L"GLAS_USER",
    L"GLAS_TABLETIMESTAMP",
    L"GLAS_LIEFERANT",
    L"GLAS_FARBBASIS",
    L"GLAS_KOMPONENTENBASIS",
    L"GLAS_GLAS",
    L"GLAS_GLASPRODUKT",
    L"GLAS_GLASUSERPRODUKT",
    L"GLAS_VERBUNDSTOFF",
    L"GLAS_BESCHICHTUNG",
    L"GLAS_GASFUELLUNG",
    L"GLAS_ABSTANDSHALTER",
    L"GLAS_SEKUNDAERDICHTUNG",
    L"GLAS_RABATTGRUPPE",
    L"GLAS_PREISGRUPPE",
    L"GLAS_GRUNDPREISERMITTLUNG",
    L"GLAS_LIEFERANTENEINSTELLUNGEN",
    L"GLAS_KANTENBEARBEITUNGEN",
    L"GLAS_RANDEINFAERBUNGEN",
    L"GLAS_GLASSTUFENVERBUND",
    L"GLAS_INSPROSSE",
    L"GLAS_USERZEITTABELLE",
    L"GLAS_USERZEITFILTER",
    L"GLAS_PRODUKTREGEL",
    L"GLAS_DRUCKTEXTAUFBAU",
    L"GLAS_MAPPING_STANDARDGLAS",
    L"GLAS_MAPPING_SONDERGLAS",
    L"GLAS_MAPPING_ABSTANDHALTER",
    L"GLAS_MAPPING_SPROSSE",
    L"GLAS_SONDERERLAUBNIS",
    L"GLAS_GLASPRODUKTUEBERSICHT",
    L"GLAS_STANDARDPRODUKTUEBERSICHT",
    L"GLAS_MAPPING_STANDARDGLASUEBERSICHT",
    L"GLAS_MAPPING_SONDERGLASUEBERSICHT",
    L"GLAS_MAPPING_PROFILFARBE",
    L"GLAS_SYSTEMEINSTELLUNG",
};

// The table names service 18 archives: the tables of the list above without the views, the three
// last tables in this order.
constexpr const wchar_t* kArchivedTableNames[] = {
    L"GLAS_USER",
    L"GLAS_TABLETIMESTAMP",
    L"GLAS_LIEFERANT",
    L"GLAS_FARBBASIS",
    L"GLAS_KOMPONENTENBASIS",
    L"GLAS_GLAS",
    L"GLAS_GLASPRODUKT",
    L"GLAS_GLASUSERPRODUKT",
    L"GLAS_VERBUNDSTOFF",
    L"GLAS_BESCHICHTUNG",
    L"GLAS_GASFUELLUNG",
    L"GLAS_ABSTANDSHALTER",
    L"GLAS_SEKUNDAERDICHTUNG",
    L"GLAS_RABATTGRUPPE",
    L"GLAS_PREISGRUPPE",
    L"GLAS_GRUNDPREISERMITTLUNG",
    L"GLAS_LIEFERANTENEINSTELLUNGEN",
    L"GLAS_KANTENBEARBEITUNGEN",
    L"GLAS_RANDEINFAERBUNGEN",
    L"GLAS_GLASSTUFENVERBUND",
    L"GLAS_INSPROSSE",
    L"GLAS_USERZEITTABELLE",
    L"GLAS_USERZEITFILTER",
    L"GLAS_PRODUKTREGEL",
    L"GLAS_DRUCKTEXTAUFBAU",
    L"GLAS_MAPPING_STANDARDGLAS",
    L"GLAS_MAPPING_SONDERGLAS",
    L"GLAS_MAPPING_ABSTANDHALTER",
    L"GLAS_MAPPING_SPROSSE",
    L"GLAS_MAPPING_PROFILFARBE",
    L"GLAS_SONDERERLAUBNIS",
    L"GLAS_SYSTEMEINSTELLUNG",
};

bool IsKeyBoundary(wchar_t c) {
  return std::iswspace(static_cast<wint_t>(c)) || c == L';' || c == L'&' || c == L'?' || c == L',';
}

bool StartsWithNoCase(const std::wstring& text, std::size_t at, const wchar_t* word) {
  for (std::size_t i = 0; word[i] != L'\0'; ++i) {
    if (at + i >= text.size()) return false;
    if (std::towlower(static_cast<wint_t>(text[at + i])) != static_cast<wint_t>(word[i])) return false;
  }
  return true;
}

// The end of a value that starts at `at`: a quoted or braced value up to its closing character,
// otherwise up to the next separator.
std::size_t ValueEnd(const std::wstring& text, std::size_t at) {
  if (at >= text.size()) return at;
  const wchar_t open = text[at];
  if (open == L'\'' || open == L'"' || open == L'{') {
    const wchar_t close = open == L'{' ? L'}' : open;
    std::size_t i = at + 1;
    while (i < text.size()) {
      if (text[i] == L'\\' && open != L'{' && i + 1 < text.size()) {
        i += 2;
        continue;
      }
      if (text[i] == close) {
        if (i + 1 < text.size() && text[i + 1] == close) {  // a doubled closing character stands for itself
          i += 2;
          continue;
        }
        return i + 1;
      }
      ++i;
    }
    return text.size();
  }
  std::size_t i = at;
  while (i < text.size() && text[i] != L';' && text[i] != L'&' && !std::iswspace(static_cast<wint_t>(text[i]))) ++i;
  return i;
}

// Masks the password of every "scheme://user:password@host" in the text.
void MaskUriPasswords(std::wstring& text) {
  std::size_t from = 0;
  while ((from = text.find(L"://", from)) != std::wstring::npos) {
    const std::size_t start = from + 3;
    std::size_t end = text.find_first_of(L"/?#", start);
    if (end == std::wstring::npos) end = text.size();
    const std::size_t at = text.rfind(L'@', end == 0 ? 0 : end - 1);
    if (at != std::wstring::npos && at >= start && at < end) {
      const std::size_t colon = text.find(L':', start);
      if (colon != std::wstring::npos && colon < at) {
        text.replace(colon + 1, at - colon - 1, kMask);
        end = colon + 1 + std::wcslen(kMask) + (end - at);
      }
    }
    from = end;
  }
}

// Masks the value of every "password=" and "pwd=" part (case ignored, blanks allowed around "=").
void MaskKeyValuePasswords(std::wstring& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (i > 0 && !IsKeyBoundary(text[i - 1])) {
      ++i;
      continue;
    }
    std::size_t keyEnd = 0;
    if (StartsWithNoCase(text, i, L"password")) {
      keyEnd = i + 8;
    } else if (StartsWithNoCase(text, i, L"pwd")) {
      keyEnd = i + 3;
    } else {
      ++i;
      continue;
    }
    std::size_t j = keyEnd;
    while (j < text.size() && (text[j] == L' ' || text[j] == L'\t')) ++j;
    if (j >= text.size() || text[j] != L'=') {
      i = keyEnd;
      continue;
    }
    ++j;
    while (j < text.size() && (text[j] == L' ' || text[j] == L'\t')) ++j;
    const std::size_t end = ValueEnd(text, j);
    text.replace(j, end - j, kMask);
    i = j + std::wcslen(kMask);
  }
}

// Writes the connection log of an open request. A failed write is not the caller's business.
void WriteConnectionLog(const V_LStringW& connectionName, const V_LStringW& applicationPath, const V_ID& user) {
  V_ErrorLog log;
  log.AddText(L"V_DataBaseServiceAgent::OpenDatabase() at " + V_DateTime::GetActualDateTime().ToString());
  log.AddText(L"  CONNECTIONNAME = " + V_DataBaseServiceAgent::MaskConnectionName(connectionName));
  log.AddText(L"  APPLICATIONPATH = " + applicationPath);
  log.AddText(L"  USERID = " + user.ToString());
  log.AddText(L"  SAVEMODE = True");
  log.AddText(L"  LOGINASADMIN = False");
  V_FileName file(applicationPath, L"OrvanLog", L"txt");
  file.ChangeDir(applicationPath + L"\\logs");
  V_Error ignored;
  log.ToFile(file, ignored, V_ErrorLog::kCreateFolders, true, true);
}

}  // namespace

V_DataBaseServiceAgent::~V_DataBaseServiceAgent() = default;

V_LStringW V_DataBaseServiceAgent::MaskConnectionName(const V_LStringW& connectionName) {
  std::wstring text(connectionName.view());
  MaskUriPasswords(text);
  MaskKeyValuePasswords(text);
  return V_LStringW(std::move(text));
}

V_ExchangeItemClass* V_DataBaseServiceAgent::OpenDatabase(V_ExchangeItemClass* request, V_Error& error,
                                                          IDataBase*& database, IWorkSpace*& workspace,
                                                          V_LStringW& versionId) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  V_LStringW connectionName;
  V_LStringW applicationPath;
  V_ID user;
  if (!GetStringXValue(request, L"s_conname", connectionName, error, true)) return AddServiceResult(reply, false);
  if (!GetStringXValue(request, L"s_apppath", applicationPath, error, true)) return AddServiceResult(reply, false);
  if (!GetKidXValue(request, L"u_id", user, error, true)) return AddServiceResult(reply, false);
  if (!user.IsValid()) {
    // An invalid kid would become the modifying user of every write: it counts as missing.
    AddMissingXValue(error, L"u_id");
    return AddServiceResult(reply, false);
  }

  // A connection still open is closed first, as service 15 closes it, so that nothing of it stays.
  if (database != nullptr || workspace != nullptr) CloseConnection(database, workspace);

  GetStringXValue(request, L"s_versionid", versionId, error, false);
  bool logServices = false;
  GetBoolXValue(request, L"b_logservices", logServices, error, false);
  if (logServices) WriteConnectionLog(connectionName, applicationPath, user);

  database = VCreateDataBase();
  bool opened = false;
  if (database != nullptr) opened = database->Open(connectionName, applicationPath, V_LStringW(), true);
  if (opened) {
    workspace = new V_WorkSpace();
    workspace->SetCurUser(user);
    workspace->ConnectTo(database);
    VGetLanguageSettings()->SetDataBaseLanguage(database->GetLanguage());
  } else {
    delete database;
    database = nullptr;
    workspace = nullptr;
  }
  return AddServiceResult(reply, opened);
}

bool V_DataBaseServiceAgent::CloseMembers(IDataBase*& database, IWorkSpace*& workspace) {
  if (workspace != nullptr) {
    VNotifyWorkspaceEnds(workspace);
    workspace->DisConnect();
    delete workspace;
    workspace = nullptr;
  }
  bool closed = false;
  if (database != nullptr) {
    closed = database->Close();
    delete database;
    database = nullptr;
  }
  return closed;
}

bool V_DataBaseServiceAgent::CloseConnection(IDataBase*& database, IWorkSpace*& workspace) {
  V_BOServiceAgent::Instance()->ResetListenHelper();
  return CloseMembers(database, workspace);
}

V_ExchangeItemClass* V_DataBaseServiceAgent::CloseDatabase(V_ExchangeItemClass* /*request*/, V_Error& /*error*/,
                                                           IDataBase*& database, IWorkSpace*& workspace) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  return AddServiceResult(reply, CloseMembers(database, workspace));
}

V_ExchangeItemClass* V_DataBaseServiceAgent::AcknowledgeRequest(V_ExchangeItemClass* /*request*/, V_Error& /*error*/,
                                                                IDataBase*& /*database*/, IWorkSpace*& /*workspace*/) {
  return AddServiceResult(CreateServiceReply(), true);
}

V_PtrArray<V_DataContainerDef>& V_DataBaseServiceAgent::CreateContainerDefList(V_PtrArray<V_DataContainerDef>& list) {
  for (const wchar_t* name : kTableDefinitions) {
    if (V_DataContainerDef* def = V_GlasBoClassRegistry::FindDefinition(name)) list.Add(def);
  }
  return list;
}

V_String_Array V_DataBaseServiceAgent::CreateTableNameList() {
  V_String_Array names;
  for (const wchar_t* name : kArchivedTableNames) {
    if (V_GlasBoClassRegistry::FindDefinition(name) != nullptr) names.Add(name);
  }
  // The application framework's user-settings table would follow; the framework is not part of
  // this build, so its table has no definition here.
  return names;
}

V_ExchangeItemClass* V_DataBaseServiceAgent::RegisterContainerDefs(V_ExchangeItemClass* /*request*/, V_Error& /*error*/,
                                                                   IDataBase*& database, IWorkSpace*& /*workspace*/) {
  V_ExchangeItemClass* reply = CreateServiceReply();
  if (database == nullptr) return AddServiceResult(reply, false);
  V_PtrArray<V_DataContainerDef> list(false);
  // The missing tables of a new database are made in one transaction: one commit, not one per table.
  struct Registrations {
    IDataBase* database;
    ~Registrations() { database->EndRegistrations(); }
  } registrations{database};
  database->BeginRegistrations();
  for (V_DataContainerDef* def : CreateContainerDefList(list)) database->RegisterDataContainerDef(def);
  return AddServiceResult(reply, true);
}

V_ExchangeItemClass* V_DataBaseServiceAgent::GetContainerDefArchive(V_ExchangeItemClass* /*request*/,
                                                                    V_Error& /*error*/) {
  const V_String_Array names = CreateTableNameList();
  auto archive = std::make_shared<V_Archive>(names.GetArchiveSize());
  names.StoreToArchive(*archive);
  V_ExchangeItemClass* reply = AddServiceResult(CreateServiceReply(), true);
  reply->AddValue(L"contdeflist", X_Blob(V_ArchiveRef(std::move(archive))));
  return reply;
}
