// The provider's life (InitOrvan, VGetOrvanServiceProvider, ReleaseOrvan) and the dispatch of the
// service numbers: every number reaches its handler in its call form, numbers outside 1 to 61 and
// throwing handlers are reported, services that need the database refuse without one.
#include "service/dispatch/VOrvanServiceProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "service/Orvan.h"
#include "service/VBOServiceAgent.h"
#include "service/dispatch/VOrvanServiceImpl.h"
#include "service/dispatch/VOrvanServiceTable.h"

namespace {

// The provider is shared by the whole process and counted, so one release is not enough when a
// failed test left several inits behind. The loop ends because the last counted release destroys
// the provider.
void ReleaseAll() {
  while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
}

// Takes the display text, in which a keyed entry shows its parameters in brackets, as in
// "GLAS_ERR_SOMETHING(p1)". The order of the entries is kept, and the tests compare it.
std::vector<std::wstring> Texts(const V_Error& error) {
  std::vector<std::wstring> out;
  for (const V_ErrorEntry& e : error.Entries()) out.push_back(std::wstring(e.Display().view()));
  return out;
}

// A null reply or one without "b_ret" records a failure and also answers false. A caller that
// expects false therefore cannot pass just because the value is absent.
bool ResultOf(const V_ExchangeItemClass* reply) {
  const V_ExchangeValue* ret = reply != nullptr ? reply->GetItemValue(L"b_ret") : nullptr;
  EXPECT_NE(ret, nullptr);
  return ret != nullptr && ret->GetBoolValue();
}

// --- the provider's life ---------------------------------------------------------------------

class ProviderLife : public ::testing::Test {
 protected:
  // Cleaning up on both sides keeps these tests independent of what ran before them and leaves no
  // provider to those that follow.
  void SetUp() override { ReleaseAll(); }
  void TearDown() override { ReleaseAll(); }
};

// The use count goes 1, 2, 1, 0. Only the step to 0 destroys the provider; until then each caller
// gets the same pointer.
TEST_F(ProviderLife, CountsEveryInitAndDestroysAtTheLastRelease) {
  V_Error error;
  ASSERT_TRUE(InitOrvan(error));
  IOrvan* first = VGetOrvanServiceProvider();
  ASSERT_TRUE(InitOrvan(error));
  EXPECT_EQ(VGetOrvanServiceProvider(), first);
  EXPECT_EQ(V_OrvanServiceImpl::GetUseCount(), 2);
  EXPECT_TRUE(error.IsEmpty());

  ReleaseOrvan();
  EXPECT_TRUE(V_OrvanServiceImpl::HasInstance());
  EXPECT_EQ(VGetOrvanServiceProvider(), first);
  ReleaseOrvan();
  EXPECT_FALSE(V_OrvanServiceImpl::HasInstance());
  EXPECT_EQ(V_OrvanServiceImpl::GetUseCount(), 0);
}

TEST_F(ProviderLife, WithoutProviderTheGetterThrowsInfoException) {
  try {
    VGetOrvanServiceProvider();
    // Without this the test would pass when nothing is thrown, since the checks stand in the catch
    // block.
    FAIL() << "no exception";
  } catch (const V_InfoException& e) {
    // Source name and line travel inside the exception as data, and this test fixes both values.
    // The dispatch prints the same two fields in its "thrown at ... line ..." text.
    EXPECT_STREQ(e.GetSourceFile(), "VOrvanServiceImpl");
    EXPECT_EQ(e.GetLine(), 27);
    EXPECT_EQ(Texts(e.GetError()), std::vector<std::wstring>{L"no Orvan Serviceprovider available"});
  }
}

// A stray release must not leave the next provider under-counted (the count never goes below 0).
TEST_F(ProviderLife, ReleaseWithoutProviderDoesNothing) {
  ReleaseOrvan();
  ReleaseOrvan();
  EXPECT_EQ(V_OrvanServiceImpl::GetUseCount(), 0);
  V_Error error;
  ASSERT_TRUE(InitOrvan(error));
  // Had the two stray releases taken the count to -2, this init would bring it to -1 instead of 1.
  EXPECT_EQ(V_OrvanServiceImpl::GetUseCount(), 1);
  ReleaseOrvan();
  EXPECT_FALSE(V_OrvanServiceImpl::HasInstance());
}

TEST_F(ProviderLife, ANewProviderStartsEmpty) {
  V_Error error;
  ASSERT_TRUE(InitOrvan(error));
  auto* provider = V_OrvanServiceImpl::GetInstance();
  // Leaves a trace in the old provider through the member reference, so that the check for an
  // empty version id below has something to find if state were carried over.
  provider->VersionIdMember() = L"old";
  ReleaseOrvan();
  ASSERT_TRUE(InitOrvan(error));
  // The pointer has to be fetched again, because the release destroyed the object the old one
  // pointed to.
  provider = V_OrvanServiceImpl::GetInstance();
  EXPECT_EQ(provider->GetWorkSpace(), nullptr);
  EXPECT_EQ(provider->DatabaseMember(), nullptr);
  EXPECT_TRUE(provider->VersionIdMember().IsEmpty());
}

// --- the dispatch ----------------------------------------------------------------------------

// The table of the 61 services as the host knows it: handler and call form per number.
struct Golden {
  // One expected table row. The form decides which of database, workspace, version id and flag the
  // handler receives, and whether by reference or by value.
  int number;
  const wchar_t* handler;
  V_CallForm form;
};

std::vector<Golden> GoldenTable() {
  using F = V_CallForm;
  // The names are compared as whole strings, so the two handlers of 15 count as one text with the
  // comma. 51 and 52 have the same handler and form and differ only in the flag they pass.
  std::vector<Golden> t = {
      {1, L"V_GlasUserServiceAgent::GetUserByName", F::A},
      {2, L"V_GlasUserServiceAgent::GetUserById", F::A},
      {3, L"V_GlasUserServiceAgent::GetUserIdList", F::A},
      {4, L"V_GlasUserServiceAgent::InsertUser", F::A},
      {5, L"V_GlasUserServiceAgent::UpdateUser", F::A},
      {6, L"V_GlasUserServiceAgent::DeleteUser", F::A},
      {7, L"V_GlasUserServiceAgent::InitUserLocks", F::A},
      {8, L"V_GlasUserServiceAgent::LockUser", F::A},
      {9, L"V_GlasUserServiceAgent::UnlockUser", F::A},
      {10, L"V_GlasUserServiceAgent::HasUserLock", F::A},
      {11, L"V_GlasUserServiceAgent::SetUserLockExclusive", F::A},
      {12, L"V_GlasUserServiceAgent::IsUserLockExclusive", F::A},
      {13, L"V_GlasUserServiceAgent::GetLockedUserIds", F::A},
      {14, L"V_DataBaseServiceAgent::OpenDatabase", F::B},
      {15, L"V_BOServiceAgent::ResetListenHelper, V_DataBaseServiceAgent::CloseDatabase", F::C},
      {16, L"V_DataBaseServiceAgent::AcknowledgeRequest", F::C},
      {17, L"V_DataBaseServiceAgent::RegisterContainerDefs", F::C},
      {18, L"V_DataBaseServiceAgent::GetContainerDefArchive", F::D},
      {19, L"V_BOServiceAgent::GetBOList", F::E},
      {20, L"V_BOServiceAgent::GetBOListByExample", F::E},
      {21, L"V_BOServiceAgent::GetBO", F::E},
      {22, L"V_BOServiceAgent::FindBO", F::E},
      {23, L"V_BOServiceAgent::InsertBO", F::E},
      {24, L"V_BOServiceAgent::UpdateBO", F::E},
      {25, L"V_BOServiceAgent::DeleteBO", F::E},
      {26, L"V_BOServiceAgent::ExistsBO", F::E},
      {27, L"V_BOServiceAgent::GetGlasKurzBezListe", F::E},
      {28, L"V_GlasLieferantServiceAgent::DeleteLieferant", F::E},
      {29, L"V_GlasExternServiceAgent::Evaluate", F::F},
      {30, L"V_GlasProduktServiceAgent::ProduktCheckUp", F::C},
      {31, L"V_GlasExternServiceAgent::GetFpDaten", F::C},
      {32, L"V_GlasUpgradeAgent::UpgradeStructureStep", F::E},
      {33, L"V_GlasUpgradeAgent::UpgradeDataStep", F::E},
      {34, L"V_GlasExternServiceAgent::GetStdProduktTree", F::C},
      {35, L"V_GlasExternServiceAgent::GetProduktByKeys", F::C},
      {36, L"V_GlasExternServiceAgent::GetProduktDaten", F::C},
      {37, L"V_GlasExternServiceAgent::GetRequestProduktByKeys", F::C},
      {38, L"V_GlasExternServiceAgent::CheckRequestProdukt", F::C},
      {39, L"V_GlasExternServiceAgent::GetStdProduktByKey", F::C},
      {40, L"V_GlasExternServiceAgent::GetProduktByKeys2", F::C},
      {41, L"V_GlasExternServiceAgent::GetModellZuschlagListe", F::C},
      {42, L"V_GlasExternServiceAgent::MapProdukt", F::C},
      {43, L"V_GlasExternServiceAgent::ExistsStandardProdukt", F::C},
      {44, L"V_GlasExternServiceAgent::GetSystemSprossenTexte", F::C},
      {45, L"V_BOServiceAgent::GetBOListPaged", F::E},
      {46, L"V_BOServiceAgent::GetBOListByQuery", F::E},
      {47, L"V_GlasExternServiceAgent::CompleteSprosse", F::C},
      {48, L"V_GlasExternServiceAgent::PrepareSprossenRequest", F::C},
      {49, L"V_GlasExternServiceAgent::CompleteSprosseFromItem", F::C},
      {50, L"V_GlasExternServiceAgent::MapSprosse", F::C},
      {51, L"V_GlasExternServiceAgent::CheckReload", F::G},
      {52, L"V_GlasExternServiceAgent::CheckReload", F::G},
      {53, L"V_GlasUpgradeAgent::RecreateViews", F::E},
      {54, L"V_GlasExternServiceAgent::GetProduktTexte", F::C},
      {55, L"V_GlasExternServiceAgent::GetProduktDuplikatListe", F::C},
      {56, L"V_GlasExternServiceAgent::GetProduktBestellTexte", F::C},
      {57, L"V_GlasExternServiceAgent::GetGlasDickenListe", F::C},
      {58, L"V_GlasExternServiceAgent::CorrectVerbundglasAufbau", F::C},
      {59, L"V_GlasExternServiceAgent::EvaluateArtikelPreise", F::H},
      {60, L"V_GlasExternServiceAgent::GetRandAustausch", F::C},
      {61, L"V_GlasProduktServiceAgent::IsRandAustauschErlaubt", F::C},
  };
  return t;
}

// The services that work without an open database.
bool WorksWithoutDatabase(int n) { return n == 14 || n == 15 || n == 16 || n == 18; }

// What a recording handler saw.
struct Seen {
  // The pointers start as null and the flags as false, so a field that the handler's form does not
  // fill is recognised as not handed over.
  int calls = 0;
  V_ExchangeItemClass* request = nullptr;
  V_Error* error = nullptr;
  // The error handler that was active while the handler ran, which can only be seen from inside
  // the call.
  V_Error* activeHandler = nullptr;
  IDataBase** database = nullptr;    // address of the reference handed over
  IWorkSpace** workspace = nullptr;  // address of the reference handed over
  // For the forms that take the workspace by value. There the address would only be that of the
  // parameter, so the pointer itself is kept.
  IWorkSpace* workspaceValue = nullptr;
  V_LStringW* versionRef = nullptr;
  V_LStringW versionValue;
  bool flag = false;
  // Tells a flag passed as false, as with 51, from no flag at all.
  bool hadFlag = false;
};

// A handler of the given form that records what it receives and answers `reply`.
V_ServiceHandler Recorder(V_CallForm form, Seen& seen, V_ExchangeItemClass* reply) {
  using F = V_CallForm;
  // Keeps the part common to all forms. The handlers copy this lambda, but the reference in it
  // still leads to the caller's Seen, which therefore has to outlive the handler.
  auto base = [&seen](V_ExchangeItemClass* request, V_Error& error) {
    ++seen.calls;
    seen.request = request;
    seen.error = &error;
    seen.activeHandler = VGetActiveErrorHandler();
  };
  // Each form has its own signature, so each needs its own lambda. The parameter lists must match
  // exactly in what is a reference, or the addresses noted would be those of local copies.
  switch (form) {
    case F::A:
      return MakeServiceHandler<F::A>([=, &seen](V_ExchangeItemClass* r, V_Error& e, IWorkSpace*& ws) {
        base(r, e);
        seen.workspace = &ws;
        return reply;
      });
    case F::B:
      return MakeServiceHandler<F::B>(
          [=, &seen](V_ExchangeItemClass* r, V_Error& e, IDataBase*& db, IWorkSpace*& ws, V_LStringW& v) {
            base(r, e);
            seen.database = &db;
            seen.workspace = &ws;
            seen.versionRef = &v;
            seen.versionValue = v;
            return reply;
          });
    case F::C:
      return MakeServiceHandler<F::C>([=, &seen](V_ExchangeItemClass* r, V_Error& e, IDataBase*& db, IWorkSpace*& ws) {
        base(r, e);
        seen.database = &db;
        seen.workspace = &ws;
        return reply;
      });
    case F::D:
      // This form gets neither database nor workspace. It writes to seen only through base, so it
      // does not capture seen itself.
      return MakeServiceHandler<F::D>([=](V_ExchangeItemClass* r, V_Error& e) {
        base(r, e);
        return reply;
      });
    case F::E:
      return MakeServiceHandler<F::E>([=, &seen](V_ExchangeItemClass* r, V_Error& e, IDataBase*& db, IWorkSpace* ws) {
        base(r, e);
        seen.database = &db;
        seen.workspaceValue = ws;
        return reply;
      });
    case F::F:
      return MakeServiceHandler<F::F>(
          [=, &seen](V_ExchangeItemClass* r, V_Error& e, IDataBase*& db, IWorkSpace* ws, V_LStringW& v) {
            base(r, e);
            seen.database = &db;
            seen.workspaceValue = ws;
            seen.versionRef = &v;
            seen.versionValue = v;
            return reply;
          });
    case F::G:
      return MakeServiceHandler<F::G>(
          [=, &seen](V_ExchangeItemClass* r, V_Error& e, IDataBase*& db, IWorkSpace*& ws, bool flag) {
            base(r, e);
            seen.database = &db;
            seen.workspace = &ws;
            seen.flag = flag;
            seen.hadFlag = true;
            return reply;
          });
    case F::H:
      return MakeServiceHandler<F::H>(
          [=, &seen](V_ExchangeItemClass* r, V_Error& e, IDataBase*& db, IWorkSpace* ws, V_LStringW v) {
            base(r, e);
            seen.database = &db;
            seen.workspaceValue = ws;
            seen.versionValue = v;
            v = L"changed by the handler";  // a copy: must not reach the provider
            return reply;
          });
  }
  // Every form returns from the switch; only a value outside the enumeration gets here.
  throw std::logic_error("unknown form");
}

// A provider whose members hold stand-in pointers, never dereferenced, so that services that need
// an open database get past the check. The members are emptied again before the provider goes.
class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    ReleaseAll();
    V_Error error;
    ASSERT_TRUE(InitOrvan(error));
    // The pointer is borrowed. The provider belongs to the count raised by InitOrvan() and goes
    // with the last release.
    provider = V_OrvanServiceImpl::GetInstance();
  }
  void TearDown() override {
    // GoogleTest calls TearDown() even after a fatal failure in SetUp(), and then the pointer may
    // still be null.
    if (provider != nullptr) {
      provider->DatabaseMember() = nullptr;
      provider->WorkSpaceMember() = nullptr;
    }
    ReleaseAll();
  }
  // The two addresses are non-null and differ from each other, which is all the database check and
  // the pointer comparisons need. A handler that used them as objects would read a plain long, so
  // the tests replace the handler before they call.
  void PretendOpen() {
    provider->DatabaseMember() = reinterpret_cast<IDataBase*>(&fakeDatabase);
    provider->WorkSpaceMember() = reinterpret_cast<IWorkSpace*>(&fakeWorkspace);
  }

  V_OrvanServiceProvider* provider = nullptr;
  long fakeDatabase = 0;
  long fakeWorkspace = 0;
};

TEST_F(Dispatch, TableHasTheHandlerAndFormOfEveryNumber) {
  for (const Golden& g : GoldenTable()) {
    const V_ServiceEntry* entry = VGetServiceEntry(g.number);
    // The entry is dereferenced in the checks below, so a null ends the test here.
    ASSERT_NE(entry, nullptr) << g.number;
    EXPECT_EQ(entry->number, g.number);
    EXPECT_EQ(std::wstring(entry->handlerName), g.handler) << g.number;
    EXPECT_EQ(entry->Form(), g.form) << g.number;
    EXPECT_EQ(entry->needsDatabase, !WorksWithoutDatabase(g.number)) << g.number;
  }
  // The neighbours of the first and the last valid number, 1 and 61.
  EXPECT_EQ(VGetServiceEntry(0), nullptr);
  EXPECT_EQ(VGetServiceEntry(62), nullptr);
}

TEST_F(Dispatch, EveryNumberReachesItsHandlerWithTheArgumentsOfItsForm) {
  PretendOpen();
  provider->VersionIdMember() = L"version-1";
  for (const Golden& g : GoldenTable()) {
    SCOPED_TRACE(testing::Message() << "service " << g.number);
    // Declared before the hook, so it is destroyed after it: at no time does the table hold a
    // handler whose reference to seen is dead.
    Seen seen;
    // Passes from the recorder through ExecuteService() into answer, which deletes it. The
    // comparison of the pointers shows that the reply is handed on and not copied.
    auto* reply = new V_ExchangeItemClass(L"service_data");
    V_ServiceTableOverride hook(g.number, Recorder(g.form, seen, reply));
    V_ExchangeItemClass request(L"request");
    V_Error error;

    std::unique_ptr<V_ExchangeItemClass> answer(provider->ExecuteService(g.number, &request, &error));
    EXPECT_EQ(answer.get(), reply);
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.request, &request);
    EXPECT_EQ(seen.error, &error);
    // The caller's error must be both the argument and the active error handler during the call,
    // so that errors reported either way end up in the same object.
    EXPECT_EQ(seen.activeHandler, &error);
    EXPECT_TRUE(error.IsEmpty());

    using F = V_CallForm;
    // A and D get no database. The workspace comes by reference in A, B, C and G and by value in
    // E, F and H; D gets none.
    const bool dbRef = g.form != F::A && g.form != F::D;
    const bool wsRef = g.form == F::A || g.form == F::B || g.form == F::C || g.form == F::G;
    const bool wsValue = g.form == F::E || g.form == F::F || g.form == F::H;
    // The address must be that of the provider's own member. A copy with the same value would fail
    // here, and a handler could then not replace the database for later calls.
    EXPECT_EQ(seen.database, dbRef ? &provider->DatabaseMember() : nullptr);
    EXPECT_EQ(seen.workspace, wsRef ? &provider->WorkSpaceMember() : nullptr);
    EXPECT_EQ(seen.workspaceValue, wsValue ? provider->GetWorkSpace() : nullptr);
    if (g.form == F::B || g.form == F::F) {
      EXPECT_EQ(seen.versionRef, &provider->VersionIdMember());
    } else {
      EXPECT_EQ(seen.versionRef, nullptr);
    }
    if (g.form == F::H) {
      EXPECT_EQ(seen.versionValue, L"version-1");
    }
    // Holds for every form, but it matters most for H, whose recorder assigns to its parameter:
    // the provider's text must stay as it was.
    EXPECT_EQ(provider->VersionIdMember(), L"version-1");
    EXPECT_EQ(seen.hadFlag, g.form == F::G);
    if (g.form == F::G) {
      // The flag is true for 52 and false for 51, the only difference between these two services.
      EXPECT_EQ(seen.flag, g.number == 52);
    }
  }
}

TEST_F(Dispatch, ReplacedMembersReachTheProvider) {
  PretendOpen();
  long other = 0;
  auto* otherWorkspace = reinterpret_cast<IWorkSpace*>(&other);
  V_ServiceTableOverride hook(
      31, MakeServiceHandler<V_CallForm::C>([&](V_ExchangeItemClass*, V_Error&, IDataBase*&, IWorkSpace*& ws) {
        ws = otherWorkspace;
        return nullptr;
      }));
  V_Error error;
  // Null is a permitted request and also a permitted reply, and it is passed on as it is.
  EXPECT_EQ(provider->ExecuteService(31, nullptr, &error), nullptr);
  EXPECT_EQ(provider->GetWorkSpace(), otherWorkspace);
}

TEST_F(Dispatch, NumbersOutsideTheTableAreReportedAsExceptions) {
  // The provider has no database here, yet the error speaks of the number: the range is checked
  // before the database, otherwise "no database open" would stand in the list.
  for (int number : {0, 62, -1, 1000}) {
    SCOPED_TRACE(number);
    V_Error error;
    // An entry that was there before the call must survive and stay in front, because the dispatch
    // appends to the caller's error.
    error.AddTailError(L"before", 0);
    V_ExchangeItemClass request(L"request");
    EXPECT_EQ(provider->ExecuteService(number, &request, &error), nullptr);
    EXPECT_EQ(Texts(error),
              (std::vector<std::wstring>{L"before", L"Exception in OrvanServiceProvider", L"no Orvan Service available",
                                         L"thrown at VOrvanServiceProvider line 241"}));
    ASSERT_EQ(error.GetCount(), 4u);
    // Entry 1 is the "Exception in OrvanServiceProvider" line, directly behind the caller's own
    // entry 0.
    EXPECT_TRUE(error.GetEntry(1).detail);
  }
}

TEST_F(Dispatch, HandlerThrowingInfoExceptionIsReportedWithItsError) {
  PretendOpen();
  V_ServiceTableOverride hook(
      36, MakeServiceHandler<V_CallForm::C>(
              [](V_ExchangeItemClass*, V_Error& error, IDataBase*&, IWorkSpace*&) -> V_ExchangeItemClass* {
                // What the handler wrote before it threw is kept. The expected order is this
                // entry, the heading, the entries of the thrown error and finally the place it
                // names.
                error.AddTailError(L"added before the throw", 0);
                V_Error thrown;
                thrown.AddTailErrKey(L"GLAS_ERR_SOMETHING", L"p1");
                throw V_InfoException("VGlasProduktDataControler", 512, thrown);
              }));
  V_Error error;
  EXPECT_EQ(provider->ExecuteService(36, nullptr, &error), nullptr);
  EXPECT_EQ(Texts(error),
            (std::vector<std::wstring>{L"added before the throw", L"Exception in OrvanServiceProvider",
                                       L"GLAS_ERR_SOMETHING(p1)", L"thrown at VGlasProduktDataControler line 512"}));
}

TEST_F(Dispatch, HandlerThrowingAnotherExceptionIsReported) {
  PretendOpen();
  // Two kinds of throw on two numbers: a standard exception is reported with its what() text, and
  // the int thrown below can only be reported as unknown. Neither carries a source and line, so no
  // "thrown at" entry follows.
  V_ServiceTableOverride std_hook(21, MakeServiceHandler<V_CallForm::E>([](V_ExchangeItemClass*, V_Error&, IDataBase*&,
                                                                           IWorkSpace*) -> V_ExchangeItemClass* {
                                    throw std::runtime_error("disk on fire");
                                  }));
  V_ServiceTableOverride int_hook(
      22, MakeServiceHandler<V_CallForm::E>(
              [](V_ExchangeItemClass*, V_Error&, IDataBase*&, IWorkSpace*) -> V_ExchangeItemClass* { throw 7; }));
  V_Error error;
  EXPECT_EQ(provider->ExecuteService(21, nullptr, &error), nullptr);
  EXPECT_EQ(Texts(error), (std::vector<std::wstring>{L"Exception in OrvanServiceProvider", L"disk on fire"}));
  V_Error error2;
  EXPECT_EQ(provider->ExecuteService(22, nullptr, &error2), nullptr);
  EXPECT_EQ(Texts(error2), (std::vector<std::wstring>{L"Exception in OrvanServiceProvider", L"unknown exception"}));
}

TEST_F(Dispatch, ServicesThatNeedTheDatabaseRefuseWithoutOne) {
  for (const Golden& g : GoldenTable()) {
    if (WorksWithoutDatabase(g.number)) continue;
    SCOPED_TRACE(testing::Message() << "service " << g.number);
    Seen seen;
    V_ServiceTableOverride hook(g.number, Recorder(g.form, seen, nullptr));
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> answer(provider->ExecuteService(g.number, nullptr, &error));
    // The refusal has to come before the handler, not from it. The recorder would count any call.
    EXPECT_EQ(seen.calls, 0);
    // Unlike the exception cases, which answer null, a refusal comes as a proper reply holding a
    // single value, "b_ret" false.
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->GetName(), L"service_data");
    EXPECT_EQ(answer->GetCount(), 1);
    EXPECT_FALSE(ResultOf(answer.get()));
    EXPECT_EQ(Texts(error), std::vector<std::wstring>{L"no database open"});
  }
}

TEST_F(Dispatch, NullCallerErrorIsReplacedByALocalOne) {
  // The three calls take the three ways through the dispatch with no error given: 16 runs its
  // handler, 0 ends in the exception report, and 19 is refused for want of a database.
  std::unique_ptr<V_ExchangeItemClass> ack(provider->ExecuteService(16, nullptr, nullptr));
  EXPECT_TRUE(ResultOf(ack.get()));
  EXPECT_EQ(provider->ExecuteService(0, nullptr, nullptr), nullptr);
  std::unique_ptr<V_ExchangeItemClass> refused(provider->ExecuteService(19, nullptr, nullptr));
  EXPECT_FALSE(ResultOf(refused.get()));
}

// The services whose subsystem is not in this build yet; a number leaves this list when its
// handler lands.
std::vector<int> NotAvailableYet() {
  std::vector<int> numbers;
  for (int number = 1; number <= 61; ++number) {
    // The first term covers 1 to 28 and the others name 29 to 61 one by one in no particular
    // order. Together they cover the whole range, so the vector comes back empty and a description
    // is expected of each service.
    const bool built = number <= 28 || number == 32 || number == 33 || number == 51 || number == 52 || number == 53 ||
                       number == 45 || number == 46 || number == 55 || number == 57 || number == 59 || number == 61 ||
                       number == 30 || number == 34 || number == 43 || number == 58 || number == 44 || number == 47 ||
                       number == 48 || number == 49 || number == 50 ||
                       number == 36 || number == 38 || number == 31 || number == 42 ||
                       number == 41 || number == 35 || number == 40 || number == 39 || number == 37 ||
                       number == 54 || number == 56 || number == 60 || number == 29;
    if (!built) numbers.push_back(number);
  }
  return numbers;
}

// The handlers of subsystems that are not in this build: null and one text naming the number.
TEST_F(Dispatch, ServicesOfLaterSubsystemsSayTheyAreNotAvailable) {
  PretendOpen();
  for (int number : NotAvailableYet()) {
    SCOPED_TRACE(number);
    V_Error error;
    V_ExchangeItemClass request(L"request");
    EXPECT_EQ(provider->ExecuteService(number, &request, &error), nullptr);
    EXPECT_EQ(Texts(error),
              std::vector<std::wstring>{L"service " + std::to_wstring(number) + L" is not available in this build"});
  }
}

// The services that answer are described in the table (their keys, for the reference of the
// services); those not available are not.
TEST_F(Dispatch, ExactlyTheServicesThatAnswerAreDescribed) {
  const std::vector<int> missing = NotAvailableYet();
  for (int number = 1; number <= 61; ++number) {
    SCOPED_TRACE(number);
    // Uses the same list as the test above, so a change there moves both expectations. A filled
    // summary must go with a service that answers, and a null one with a service that does not.
    const bool available = std::find(missing.begin(), missing.end(), number) == missing.end();
    EXPECT_EQ(VGetServiceEntry(number)->description.summary != nullptr, available);
  }
}

TEST_F(Dispatch, CloseWithoutDatabaseEmptiesTheListCacheAndAnswersFalse) {
  // Drops the agent first. That it exists again after the call then shows that service 15 fetched
  // it, even with no database to close.
  V_BOServiceAgent::ReleaseInstance(false);
  V_Error error;
  std::unique_ptr<V_ExchangeItemClass> reply(provider->ExecuteService(15, nullptr, &error));
  EXPECT_TRUE(V_BOServiceAgent::HasInstance());  // fetched for its ResetListenHelper
  EXPECT_FALSE(ResultOf(reply.get()));
  // Closing when nothing is open answers false but is not reported as an error.
  EXPECT_TRUE(error.IsEmpty());
}

TEST_F(Dispatch, AcknowledgeAnswersTrueOnAnyRequest) {
  V_ExchangeItemClass request(L"anything");
  request.AddValue(L"x", X_Int32(1));
  // The cast gives both elements the same type; with a bare nullptr the element type of the list
  // could not be deduced.
  for (V_ExchangeItemClass* r : {&request, static_cast<V_ExchangeItemClass*>(nullptr)}) {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(provider->ExecuteService(16, r, &error));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->GetName(), L"service_data");
    EXPECT_TRUE(ResultOf(reply.get()));
    EXPECT_TRUE(error.IsEmpty());
  }
}

TEST(ServiceTableOverride, RefusesAnotherFormAndRestores) {
  // Service 14 has form B, so a handler of form D must be refused. The second case has no form to
  // compare at all, because 62 is not in the table.
  EXPECT_THROW(V_ServiceTableOverride(
                   14, MakeServiceHandler<V_CallForm::D>([](V_ExchangeItemClass*, V_Error&) { return nullptr; })),
               std::invalid_argument);
  EXPECT_THROW(V_ServiceTableOverride(
                   62, MakeServiceHandler<V_CallForm::D>([](V_ExchangeItemClass*, V_Error&) { return nullptr; })),
               std::invalid_argument);
  // The address of the handler inside the entry says where it is stored, not what it does. That
  // the former handler is back is shown further down by calling it.
  const void* before = &std::get<V_HandlerD>(VGetServiceEntry(18)->handler);
  int calls = 0;
  {
    V_ServiceTableOverride hook(18, MakeServiceHandler<V_CallForm::D>([&](V_ExchangeItemClass*, V_Error&) {
                                  ++calls;
                                  return nullptr;
                                }));
    V_Error error;
    // Calls the handler straight from the table, without ExecuteService(), so no provider is
    // needed.
    std::get<V_HandlerD>(VGetServiceEntry(18)->handler)(nullptr, error);
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(&std::get<V_HandlerD>(VGetServiceEntry(18)->handler), before);
  V_Error error;
  // The override ended with the block. This call leaves the counter at 1 and brings a reply with
  // "contdeflist", where the lambda would have counted and answered null.
  std::unique_ptr<V_ExchangeItemClass> real(std::get<V_HandlerD>(VGetServiceEntry(18)->handler)(nullptr, error));
  EXPECT_EQ(calls, 1);
  ASSERT_NE(real, nullptr);  // the real handler answered
  EXPECT_NE(real->GetItemValue(L"contdeflist"), nullptr);
}

}  // namespace
