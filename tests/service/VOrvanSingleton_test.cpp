// The singleton pattern of the service agents: made once, registered under "orvan", ended by the
// manager or by itself, and its report.
#include "service/base/VOrvanSingleton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "service/VBOServiceAgent.h"
#include "service/VDataBaseServiceAgent.h"
#include "supply/VGlasExternServiceAgent.h"
#include "supply/VGlasLieferantServiceAgent.h"
#include "supply/VGlasProduktServiceAgent.h"
#include "upgrade/VGlasUpgradeAgent.h"
#include "user/VGlasUserServiceAgent.h"

namespace {

// The registry of singletons is state shared by the whole process, so an agent made in one test
// would still be counted in the next. Clearing it on both sides of a test lets the bodies compare
// exact counts, and leaves no agent behind for other suites in the same binary.
class Singleton : public ::testing::Test {
 protected:
  void SetUp() override { V_SingletonManager::ResetForTests(); }
  void TearDown() override { V_SingletonManager::ResetForTests(); }
};

TEST_F(Singleton, ServiceKeyIsOrvan) { EXPECT_STREQ(GetOrvanServiceKey(), L"orvan"); }

TEST_F(Singleton, InstanceIsMadeOnceAndRegisteredUnderOrvan) {
  EXPECT_FALSE(V_DataBaseServiceAgent::HasInstance());
  V_DataBaseServiceAgent* first = V_DataBaseServiceAgent::Instance();
  EXPECT_EQ(V_DataBaseServiceAgent::Instance(), first);
  // The second Instance() call must not register again; a duplicate entry would make this 2.
  EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 1);
  V_BOServiceAgent::Instance();
  EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 2);
  // Without a key the count covers the whole registry. Being equal to the count for "orvan" shows
  // that neither agent was also entered under another key.
  EXPECT_EQ(V_SingletonManager::GetCount(), 2);
}

TEST_F(Singleton, TheManagerEndsEveryAgentOnce) {
  V_DataBaseServiceAgent::Instance();
  V_GlasUserServiceAgent::Instance();
  // The result is the number of agents ended, here the two made above. The HasInstance() checks
  // then show that each class has also dropped its own pointer, without which Instance() would
  // hand out a dead object.
  EXPECT_EQ(V_SingletonManager::DestroyAll(L"orvan"), 2);
  EXPECT_FALSE(V_DataBaseServiceAgent::HasInstance());
  EXPECT_FALSE(V_GlasUserServiceAgent::HasInstance());
  EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 0);
  // A later use makes a fresh one.
  EXPECT_NE(V_DataBaseServiceAgent::Instance(), nullptr);
  EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 1);
}

TEST_F(Singleton, ReleasingItselfUnregistersFirst) {
  V_DataBaseServiceAgent::Instance();
  V_DataBaseServiceAgent::ReleaseInstance(false);
  EXPECT_FALSE(V_DataBaseServiceAgent::HasInstance());
  EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 0);
  V_DataBaseServiceAgent::ReleaseInstance(false);  // nothing left: nothing happens
  V_DataBaseServiceAgent::ReleaseInstance(true);
  // A registration left over from the release would be counted here, and the manager would end an
  // agent that is already gone.
  EXPECT_EQ(V_SingletonManager::DestroyAll(L"orvan"), 0);
}

TEST_F(Singleton, ReportHoldsTheClassNameAndTheAddressInCodeFormat) {
  V_DataBaseServiceAgent* agent = V_DataBaseServiceAgent::Instance();
  V_Report report;
  V_DataBaseServiceAgent::GetSingletonReport(report);
  const auto& items = report.Items();
  // The report is two runs of format on, text, format off: items 0 to 2 carry the class name, 3 to
  // 5 the address. The size is asserted because the indexing below relies on it.
  ASSERT_EQ(items.size(), 6u);
  using Kind = V_Report::Item::Kind;
  for (int i : {0, 3}) {
    EXPECT_EQ(items[i].kind, Kind::Format);
    EXPECT_EQ(items[i].format, 12);
    EXPECT_TRUE(items[i].on);
  }
  for (int i : {2, 5}) {
    EXPECT_EQ(items[i].kind, Kind::Format);
    EXPECT_EQ(items[i].format, 12);
    EXPECT_FALSE(items[i].on);
  }
  EXPECT_EQ(items[1].kind, Kind::String);
  EXPECT_EQ(items[1].text, L"V_DataBaseServiceAgent");
  // The whole 64-bit address, not a truncated one.
  const std::string address = items[4].text.ToUtf8();
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  ASSERT_EQ(address.rfind("0x", 0), 0u) << address;
  EXPECT_EQ(std::strtoull(address.c_str(), nullptr, 16), reinterpret_cast<std::uintptr_t>(agent));
}

TEST_F(Singleton, ReportOfAReleasedAgentSaysEmpty) {
  V_GlasUpgradeAgent::Instance();
  V_GlasUpgradeAgent::ReleaseInstance(false);
  EXPECT_EQ(V_GlasUpgradeAgent::GetInstanceDescription(), L"<empty>");
  V_Report report;
  V_GlasUpgradeAgent::GetSingletonReport(report);
  ASSERT_EQ(report.Items().size(), 6u);
  EXPECT_EQ(report.Items()[1].text, L"<empty>");
}

TEST_F(Singleton, EveryAgentAnswersItsOwnClassName) {
  // The agents are of different classes, so their calls are wrapped in std::function to fit one
  // table. The lambdas hold plain pointers, which stay valid because nothing is released before
  // the loop ends.
  auto of = [](auto* agent) {
    return std::make_pair(std::function<V_LStringW()>([agent] { return agent->ClassName(); }),
                          std::function<V_LStringW()>([agent] { return agent->LowerClassName(); }));
  };
  std::vector<std::pair<const wchar_t*, std::pair<std::function<V_LStringW()>, std::function<V_LStringW()>>>> cases = {
      {L"V_DataBaseServiceAgent", of(V_DataBaseServiceAgent::Instance())},
      {L"V_BOServiceAgent", of(V_BOServiceAgent::Instance())},
      {L"V_GlasUserServiceAgent", of(V_GlasUserServiceAgent::Instance())},
      {L"V_GlasUpgradeAgent", of(V_GlasUpgradeAgent::Instance())},
      {L"V_GlasExternServiceAgent", of(V_GlasExternServiceAgent::Instance())},
      {L"V_GlasLieferantServiceAgent", of(V_GlasLieferantServiceAgent::Instance())},
      {L"V_GlasProduktServiceAgent", of(V_GlasProduktServiceAgent::Instance())},
  };
  for (const auto& [name, calls] : cases) {
    EXPECT_EQ(calls.first(), name);
    // The expected lower-case name is derived from the table, for example "v_boserviceagent" from
    // "V_BOServiceAgent".
    V_LStringW lower(name);
    lower.MakeLower();
    EXPECT_EQ(calls.second(), lower);
  }
  // Seven rows, seven entries: an agent added to the table raises this number too.
  EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 7);
}

}  // namespace
