#include "service/dispatch/VOrvanServiceTable.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "service/VBOServiceAgent.h"
#include "service/VDataBaseServiceAgent.h"
#include "supply/VGlasExternServiceAgent.h"
#include "supply/VGlasLieferantServiceAgent.h"
#include "supply/VGlasProduktServiceAgent.h"
#include "upgrade/VGlasUpgradeAgent.h"
#include "user/VGlasUserServiceAgent.h"

namespace {

using Table = std::array<V_ServiceEntry, kLastService - kFirstService + 1>;

// A handler of the given form that calls `operation` on the agent's instance.
template <V_CallForm Form, class Agent, class... Args>
V_ServiceHandler Bind(V_ExchangeItemClass* (Agent::*operation)(V_ExchangeItemClass*, V_Error&, Args...)) {
  return MakeServiceHandler<Form>([operation](V_ExchangeItemClass* request, V_Error& error, Args... args) {
    return (Agent::Instance()->*operation)(request, error, std::forward<Args>(args)...);
  });
}

// Service 15: the list cache is emptied before the connection is closed.
V_ExchangeItemClass* ResetAndCloseDatabase(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                           IWorkSpace*& workspace) {
  V_BOServiceAgent::Instance()->ResetListenHelper();
  return V_DataBaseServiceAgent::Instance()->CloseDatabase(request, error, database, workspace);
}

constexpr bool kNeedsDb = true;
constexpr bool kNoDb = false;

Table BuildTable() {
  using F = V_CallForm;
  using User = V_GlasUserServiceAgent;
  using Db = V_DataBaseServiceAgent;
  using Bo = V_BOServiceAgent;
  using Ext = V_GlasExternServiceAgent;
  using Lief = V_GlasLieferantServiceAgent;
  using Prod = V_GlasProduktServiceAgent;
  using Upg = V_GlasUpgradeAgent;

  std::vector<V_ServiceEntry> entries = {
      {1, L"V_GlasUserServiceAgent::GetUserByName", kNeedsDb, false, Bind<F::A>(&User::GetUserByName)},
      {2, L"V_GlasUserServiceAgent::GetUserById", kNeedsDb, false, Bind<F::A>(&User::GetUserById)},
      {3, L"V_GlasUserServiceAgent::GetUserIdList", kNeedsDb, false, Bind<F::A>(&User::GetUserIdList)},
      {4, L"V_GlasUserServiceAgent::InsertUser", kNeedsDb, false, Bind<F::A>(&User::InsertUser)},
      {5, L"V_GlasUserServiceAgent::UpdateUser", kNeedsDb, false, Bind<F::A>(&User::UpdateUser)},
      {6, L"V_GlasUserServiceAgent::DeleteUser", kNeedsDb, false, Bind<F::A>(&User::DeleteUser)},
      {7, L"V_GlasUserServiceAgent::InitUserLocks", kNeedsDb, false, Bind<F::A>(&User::InitUserLocks)},
      {8, L"V_GlasUserServiceAgent::LockUser", kNeedsDb, false, Bind<F::A>(&User::LockUser)},
      {9, L"V_GlasUserServiceAgent::UnlockUser", kNeedsDb, false, Bind<F::A>(&User::UnlockUser)},
      {10, L"V_GlasUserServiceAgent::HasUserLock", kNeedsDb, false, Bind<F::A>(&User::HasUserLock)},
      {11, L"V_GlasUserServiceAgent::SetUserLockExclusive", kNeedsDb, false, Bind<F::A>(&User::SetUserLockExclusive)},
      {12, L"V_GlasUserServiceAgent::IsUserLockExclusive", kNeedsDb, false, Bind<F::A>(&User::IsUserLockExclusive)},
      {13, L"V_GlasUserServiceAgent::GetLockedUserIds", kNeedsDb, false, Bind<F::A>(&User::GetLockedUserIds)},
      {14, L"V_DataBaseServiceAgent::OpenDatabase", kNoDb, false, Bind<F::B>(&Db::OpenDatabase)},
      {15, L"V_BOServiceAgent::ResetListenHelper, V_DataBaseServiceAgent::CloseDatabase", kNoDb, false,
       MakeServiceHandler<F::C>(&ResetAndCloseDatabase)},
      {16, L"V_DataBaseServiceAgent::AcknowledgeRequest", kNoDb, false, Bind<F::C>(&Db::AcknowledgeRequest)},
      {17, L"V_DataBaseServiceAgent::RegisterContainerDefs", kNeedsDb, false, Bind<F::C>(&Db::RegisterContainerDefs)},
      {18, L"V_DataBaseServiceAgent::GetContainerDefArchive", kNoDb, false, Bind<F::D>(&Db::GetContainerDefArchive)},
      {19, L"V_BOServiceAgent::GetBOList", kNeedsDb, false, Bind<F::E>(&Bo::GetBOList)},
      {20, L"V_BOServiceAgent::GetBOListByExample", kNeedsDb, false, Bind<F::E>(&Bo::GetBOListByExample)},
      {21, L"V_BOServiceAgent::GetBO", kNeedsDb, false, Bind<F::E>(&Bo::GetBO)},
      {22, L"V_BOServiceAgent::FindBO", kNeedsDb, false, Bind<F::E>(&Bo::FindBO)},
      {23, L"V_BOServiceAgent::InsertBO", kNeedsDb, false, Bind<F::E>(&Bo::InsertBO)},
      {24, L"V_BOServiceAgent::UpdateBO", kNeedsDb, false, Bind<F::E>(&Bo::UpdateBO)},
      {25, L"V_BOServiceAgent::DeleteBO", kNeedsDb, false, Bind<F::E>(&Bo::DeleteBO)},
      {26, L"V_BOServiceAgent::ExistsBO", kNeedsDb, false, Bind<F::E>(&Bo::ExistsBO)},
      {27, L"V_BOServiceAgent::GetGlasKurzBezListe", kNeedsDb, false, Bind<F::E>(&Bo::GetGlasKurzBezListe)},
      {28, L"V_GlasLieferantServiceAgent::DeleteLieferant", kNeedsDb, false, Bind<F::E>(&Lief::DeleteLieferant)},
      {29, L"V_GlasExternServiceAgent::Evaluate", kNeedsDb, false, Bind<F::F>(&Ext::Evaluate)},
      {30, L"V_GlasProduktServiceAgent::ProduktCheckUp", kNeedsDb, false, Bind<F::C>(&Prod::ProduktCheckUp)},
      {31, L"V_GlasExternServiceAgent::GetFpDaten", kNeedsDb, false, Bind<F::C>(&Ext::GetFpDaten)},
      {32, L"V_GlasUpgradeAgent::UpgradeStructureStep", kNeedsDb, false, Bind<F::E>(&Upg::UpgradeStructureStep)},
      {33, L"V_GlasUpgradeAgent::UpgradeDataStep", kNeedsDb, false, Bind<F::E>(&Upg::UpgradeDataStep)},
      {34, L"V_GlasExternServiceAgent::GetStdProduktTree", kNeedsDb, false, Bind<F::C>(&Ext::GetStdProduktTree)},
      {35, L"V_GlasExternServiceAgent::GetProduktByKeys", kNeedsDb, false, Bind<F::C>(&Ext::GetProduktByKeys)},
      {36, L"V_GlasExternServiceAgent::GetProduktDaten", kNeedsDb, false, Bind<F::C>(&Ext::GetProduktDaten)},
      {37, L"V_GlasExternServiceAgent::GetRequestProduktByKeys", kNeedsDb, false,
       Bind<F::C>(&Ext::GetRequestProduktByKeys)},
      {38, L"V_GlasExternServiceAgent::CheckRequestProdukt", kNeedsDb, false, Bind<F::C>(&Ext::CheckRequestProdukt)},
      {39, L"V_GlasExternServiceAgent::GetStdProduktByKey", kNeedsDb, false, Bind<F::C>(&Ext::GetStdProduktByKey)},
      {40, L"V_GlasExternServiceAgent::GetProduktByKeys2", kNeedsDb, false, Bind<F::C>(&Ext::GetProduktByKeys2)},
      {41, L"V_GlasExternServiceAgent::GetModellZuschlagListe", kNeedsDb, false,
       Bind<F::C>(&Ext::GetModellZuschlagListe)},
      {42, L"V_GlasExternServiceAgent::MapProdukt", kNeedsDb, false, Bind<F::C>(&Ext::MapProdukt)},
      {43, L"V_GlasExternServiceAgent::ExistsStandardProdukt", kNeedsDb, false,
       Bind<F::C>(&Ext::ExistsStandardProdukt)},
      {44, L"V_GlasExternServiceAgent::GetSystemSprossenTexte", kNeedsDb, false,
       Bind<F::C>(&Ext::GetSystemSprossenTexte)},
      {45, L"V_BOServiceAgent::GetBOListPaged", kNeedsDb, false, Bind<F::E>(&Bo::GetBOListPaged)},
      {46, L"V_BOServiceAgent::GetBOListByQuery", kNeedsDb, false, Bind<F::E>(&Bo::GetBOListByQuery)},
      {47, L"V_GlasExternServiceAgent::CompleteSprosse", kNeedsDb, false, Bind<F::C>(&Ext::CompleteSprosse)},
      {48, L"V_GlasExternServiceAgent::PrepareSprossenRequest", kNeedsDb, false,
       Bind<F::C>(&Ext::PrepareSprossenRequest)},
      {49, L"V_GlasExternServiceAgent::CompleteSprosseFromItem", kNeedsDb, false,
       Bind<F::C>(&Ext::CompleteSprosseFromItem)},
      {50, L"V_GlasExternServiceAgent::MapSprosse", kNeedsDb, false, Bind<F::C>(&Ext::MapSprosse)},
      {51, L"V_GlasExternServiceAgent::CheckReload", kNeedsDb, false, Bind<F::G>(&Ext::CheckReload)},
      {52, L"V_GlasExternServiceAgent::CheckReload", kNeedsDb, true, Bind<F::G>(&Ext::CheckReload)},
      {53, L"V_GlasUpgradeAgent::RecreateViews", kNeedsDb, false, Bind<F::E>(&Upg::RecreateViews)},
      {54, L"V_GlasExternServiceAgent::GetProduktTexte", kNeedsDb, false, Bind<F::C>(&Ext::GetProduktTexte)},
      {55, L"V_GlasExternServiceAgent::GetProduktDuplikatListe", kNeedsDb, false,
       Bind<F::C>(&Ext::GetProduktDuplikatListe)},
      {56, L"V_GlasExternServiceAgent::GetProduktBestellTexte", kNeedsDb, false,
       Bind<F::C>(&Ext::GetProduktBestellTexte)},
      {57, L"V_GlasExternServiceAgent::GetGlasDickenListe", kNeedsDb, false, Bind<F::C>(&Ext::GetGlasDickenListe)},
      {58, L"V_GlasExternServiceAgent::CorrectVerbundglasAufbau", kNeedsDb, false,
       Bind<F::C>(&Ext::CorrectVerbundglasAufbau)},
      {59, L"V_GlasExternServiceAgent::EvaluateArtikelPreise", kNeedsDb, false,
       Bind<F::H>(&Ext::EvaluateArtikelPreise)},
      {60, L"V_GlasExternServiceAgent::GetRandAustausch", kNeedsDb, false, Bind<F::C>(&Ext::GetRandAustausch)},
      {61, L"V_GlasProduktServiceAgent::IsRandAustauschErlaubt", kNeedsDb, false,
       Bind<F::C>(&Prod::IsRandAustauschErlaubt)},
  };

  Table table;
  for (V_ServiceEntry& entry : entries) {
    const int index = entry.number - kFirstService;
    if (index < 0 || index >= static_cast<int>(table.size()) || table[index].number != 0) {
      throw std::logic_error("service table: bad or repeated number");
    }
    table[index] = std::move(entry);
  }
  for (const V_ServiceEntry& entry : table) {
    if (entry.number == 0) throw std::logic_error("service table: a number has no entry");
  }
  return table;
}

Table& ServiceTable() {
  static Table table = BuildTable();
  return table;
}

}  // namespace

const V_ServiceEntry* VGetServiceEntry(int number) {
  if (number < kFirstService || number > kLastService) return nullptr;
  return &ServiceTable()[number - kFirstService];
}

V_ServiceTableOverride::V_ServiceTableOverride(int number, V_ServiceHandler handler) : m_number(number) {
  if (number < kFirstService || number > kLastService) throw std::invalid_argument("no such service number");
  V_ServiceEntry& entry = ServiceTable()[number - kFirstService];
  if (entry.handler.index() != handler.index()) throw std::invalid_argument("handler of another call form");
  m_saved = std::exchange(entry.handler, std::move(handler));
}

V_ServiceTableOverride::~V_ServiceTableOverride() {
  ServiceTable()[m_number - kFirstService].handler = std::move(m_saved);
}
