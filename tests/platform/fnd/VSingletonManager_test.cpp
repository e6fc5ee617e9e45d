// V_SingletonManager and V_Report: ending singletons once, newest first, and reporting them.
#include "fnd/VSingletonManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every destroy callback call, in order: (singleton number, flag).
std::vector<std::pair<int, bool>> g_calls;

struct Agent : IObject {
  explicit Agent(int n) : number(n) {}
  V_LStringW ClassName() const override { return L"Agent" + MakeString(number); }
  int number;
};

// Static storage gives each agent an address that stays valid for all tests. The manager matches
// registrations by that address, and the Destroy callbacks only record and never delete.
Agent g_agents[] = {Agent(0), Agent(1), Agent(2), Agent(3), Agent(4)};

// Each N makes a separate function with its own address, so the callbacks are distinct to the
// manager and leave their own number in g_calls.
template <int N>
void Destroy(bool released) {
  g_calls.emplace_back(N, released);
}

// Registers agent N under its matching callback without a report callback, and passes on the
// manager's answer, which is false for a duplicate.
template <int N>
bool Register(const wchar_t* key = L"orvan") {
  return V_SingletonManager::RegisterSingleton(&Destroy<N>, key, &g_agents[N], nullptr);
}

// An agent that follows the system's singleton pattern.
class PatternAgent : public IObject {
 public:
  V_LStringW ClassName() const override { return L"PatternAgent"; }

  // Creates and registers the object on first use only; later calls return the same pointer
  // without registering again.
  static PatternAgent* Instance() {
    if (s_instance == nullptr) {
      s_instance = new PatternAgent;
      V_SingletonManager::RegisterSingleton(&ReleaseInstance, L"orvan", s_instance, &GetSingletonReport);
    }
    return s_instance;
  }
  // The flag tells who ends the object. With true the manager is calling and has already taken the
  // registration out; with false the method has to unregister itself, or the manager would later
  // call back for a deleted object. Unregistering needs the instance pointer for the match, so it
  // comes before the pointer is cleared. A call without an instance is counted but does nothing
  // else.
  static void ReleaseInstance(bool released) {
    ++s_releases;
    if (s_instance == nullptr) return;
    if (!released) s_unregistered = V_SingletonManager::UnRegisterSingleton(&ReleaseInstance, L"orvan", s_instance);
    delete s_instance;
    s_instance = nullptr;
  }
  // Writes two spans, each enclosed by format 12 on and off. The address is a fixed text so that
  // the expected report stays the same from run to run.
  static void GetSingletonReport(V_Report& report) {
    report.AddFormat(12, true);
    report.AddString(s_instance != nullptr ? s_instance->ClassName() : V_LStringW(L"<empty>"));
    report.AddFormat(12, false);
    report.AddFormat(12, true);
    report.AddString(L"0x1234");
    report.AddFormat(12, false);
  }

  static inline PatternAgent* s_instance = nullptr;
  static inline int s_releases = 0;
  static inline bool s_unregistered = false;
};

// The register is shared by the whole process, so it is emptied before and after each test:
// before, to make the counts start at 0, and after, to leave no test callbacks registered.
class SingletonManager : public ::testing::Test {
 protected:
  void SetUp() override {
    V_SingletonManager::ResetForTests();
    g_calls.clear();
    PatternAgent::s_releases = 0;
  }
  void TearDown() override { V_SingletonManager::ResetForTests(); }
};

using Calls = std::vector<std::pair<int, bool>>;

}  // namespace

TEST_F(SingletonManager, DestroysOnceNewestFirstWithTrue) {
  ASSERT_TRUE(Register<1>());
  ASSERT_TRUE(Register<2>());
  ASSERT_TRUE(Register<0>(L"other"));
  ASSERT_TRUE(Register<3>());
  EXPECT_EQ(V_SingletonManager::GetCount(), 4);
  // Agents 1, 2 and 3 are under the default key; agent 0 is under the other one.
  EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 3);

  EXPECT_EQ(V_SingletonManager::DestroyAll(L"orvan"), 3);
  // Agent 0 was registered between 2 and 3 but is skipped, as its key differs.
  EXPECT_EQ(g_calls, (Calls{{3, true}, {2, true}, {1, true}}));
  EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 0);
  EXPECT_EQ(V_SingletonManager::GetCount(L"other"), 1) << "other modules are left alone";

  EXPECT_EQ(V_SingletonManager::DestroyAll(L"orvan"), 0);
  // Without a key the call covers all modules, and the one left over is agent 0.
  EXPECT_EQ(V_SingletonManager::DestroyAll(), 1);
  EXPECT_EQ(V_SingletonManager::DestroyAll(), 0);
  EXPECT_EQ(g_calls, (Calls{{3, true}, {2, true}, {1, true}, {0, true}}));
}

TEST_F(SingletonManager, RegisterAndUnregisterMatchCallbackKeyAndInstance) {
  EXPECT_FALSE(V_SingletonManager::RegisterSingleton(nullptr, L"orvan", &g_agents[1], nullptr));
  ASSERT_TRUE(Register<1>());
  EXPECT_FALSE(Register<1>()) << "the same registration twice";
  ASSERT_TRUE(Register<2>());
  ASSERT_TRUE(Register<3>());

  // Each of these three calls has just one part wrong: the case of the key, then the instance,
  // then the callback. None of them may remove an entry.
  EXPECT_FALSE(V_SingletonManager::UnRegisterSingleton(&Destroy<2>, L"ORVAN", &g_agents[2]));
  EXPECT_FALSE(V_SingletonManager::UnRegisterSingleton(&Destroy<2>, L"orvan", &g_agents[3]));
  EXPECT_FALSE(V_SingletonManager::UnRegisterSingleton(&Destroy<3>, L"orvan", &g_agents[2]));
  EXPECT_TRUE(V_SingletonManager::UnRegisterSingleton(&Destroy<2>, L"orvan", &g_agents[2]));
  EXPECT_FALSE(V_SingletonManager::UnRegisterSingleton(&Destroy<2>, L"orvan", &g_agents[2]));
  EXPECT_EQ(V_SingletonManager::GetCount(), 2);

  V_SingletonManager::DestroyAll(L"orvan");
  EXPECT_EQ(g_calls, (Calls{{3, true}, {1, true}})) << "an unregistered singleton is not ended";
}

TEST_F(SingletonManager, TheSingletonPattern) {
  PatternAgent* a = PatternAgent::Instance();
  EXPECT_EQ(PatternAgent::Instance(), a);
  EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 1);

  // Ended by itself: it unregisters first.
  PatternAgent::ReleaseInstance(false);
  EXPECT_TRUE(PatternAgent::s_unregistered);
  EXPECT_EQ(PatternAgent::s_instance, nullptr);
  EXPECT_EQ(V_SingletonManager::GetCount(), 0);

  // Ended by the manager: called with true, exactly once.
  PatternAgent::Instance();
  EXPECT_EQ(V_SingletonManager::DestroyAll(L"orvan"), 1);
  EXPECT_EQ(PatternAgent::s_instance, nullptr);
  // One release by the direct call and one by the manager.
  EXPECT_EQ(PatternAgent::s_releases, 2);
  EXPECT_EQ(V_SingletonManager::GetCount(), 0);
}

namespace {

// Callbacks that change the register while the manager walks it.
void UnregistersItself(bool) {
  g_calls.emplace_back(10, true);
  // Unregistering fails here because the manager takes an entry out before it calls its callback.
  EXPECT_FALSE(V_SingletonManager::UnRegisterSingleton(&UnregistersItself, L"orvan", &g_agents[0]));
}
// Removes an older entry that the walk has not reached yet, so Destroy<2> must not run afterwards.
void UnregistersTwo(bool) {
  g_calls.emplace_back(11, true);
  EXPECT_TRUE(V_SingletonManager::UnRegisterSingleton(&Destroy<2>, L"orvan", &g_agents[2]));
}
// Adds a new entry in the middle of the walk, which makes it the newest one.
void RegistersFour(bool) {
  g_calls.emplace_back(12, true);
  EXPECT_TRUE(Register<4>());
}
// Registers the same callback, key and instance again. This is not refused as a duplicate, because
// the running entry has already left the register; left unchecked, it would give the walk new work
// without end.
void RegistersItselfAgain(bool) {
  g_calls.emplace_back(13, true);
  V_SingletonManager::RegisterSingleton(&RegistersItselfAgain, L"orvan", &g_agents[0], nullptr);
}
// Records its call before throwing, so the test can see both that it ran and that the walk went on
// after it.
void Throws(bool) {
  g_calls.emplace_back(14, true);
  throw std::runtime_error("broken singleton");
}

}  // namespace

// The order of registration sets up the walk, which runs backwards. UnregistersTwo is registered
// after agent 2, so that 2 is still waiting when it runs, and the throwing callback is registered
// last, so that all the others come after the exception.
TEST_F(SingletonManager, CallbacksMayChangeTheRegisterDuringTheWalk) {
  ASSERT_TRUE(Register<1>());
  ASSERT_TRUE(Register<2>());
  ASSERT_TRUE(V_SingletonManager::RegisterSingleton(&UnregistersItself, L"orvan", &g_agents[0], nullptr));
  ASSERT_TRUE(V_SingletonManager::RegisterSingleton(&UnregistersTwo, L"orvan", &g_agents[0], nullptr));
  ASSERT_TRUE(Register<3>());
  ASSERT_TRUE(V_SingletonManager::RegisterSingleton(&RegistersFour, L"orvan", &g_agents[0], nullptr));
  ASSERT_TRUE(V_SingletonManager::RegisterSingleton(&Throws, L"orvan", &g_agents[0], nullptr));

  // Seven were registered, one was added and one taken out before its turn: 7 + 1 - 1 = 7. The
  // callback that threw is counted too.
  EXPECT_EQ(V_SingletonManager::DestroyAll(L"orvan"), 7);
  // 14 throws and the walk goes on; 12 registers 4, the newest, so it comes next; 11 takes 2 out.
  EXPECT_EQ(g_calls, (Calls{{14, true}, {12, true}, {4, true}, {3, true}, {11, true}, {10, true}, {1, true}}));
  EXPECT_EQ(V_SingletonManager::GetCount(), 0);
}

TEST_F(SingletonManager, SingletonsThatComeBackCannotLoopForever) {
  ASSERT_TRUE(V_SingletonManager::RegisterSingleton(&RegistersItselfAgain, L"orvan", &g_agents[0], nullptr));
  // The original entry counts once, and after that the limit applies to entries made while the
  // walk is running.
  EXPECT_EQ(V_SingletonManager::DestroyAll(L"orvan"), 1 + V_SingletonManager::kMaxMadeDuringWalk);
  EXPECT_EQ(V_SingletonManager::GetCount(), 1) << "what is made past the limit stays registered";
  V_SingletonManager::ResetForTests();
  EXPECT_EQ(V_SingletonManager::GetCount(), 0);
}

TEST_F(SingletonManager, ReportListsEveryRegistrationOldestFirst) {
  ASSERT_TRUE(Register<1>());
  PatternAgent::Instance();
  // Neither an instance nor a report callback: the report has no name to ask for and writes its
  // placeholder.
  ASSERT_TRUE(V_SingletonManager::RegisterSingleton(&Destroy<2>, L"other", nullptr, nullptr));

  V_Report report;
  V_SingletonManager::GetReport(report);
  // Agent1 has no report callback, so its ClassName fills the line; PatternAgent's callback
  // supplies both of its spans.
  EXPECT_EQ(report.GetText(), L"orvan: `Agent1`\norvan: `PatternAgent` `0x1234`\nother: `<empty>`\n");

  // The pattern's report callback: format 12 on, the description, format 12 off, then the address alike.
  V_Report own;
  PatternAgent::GetSingletonReport(own);
  // Two spans of three items each: format on, text, format off.
  ASSERT_EQ(own.GetCount(), 6);
  const auto& items = own.Items();
  EXPECT_EQ(items[0].kind, V_Report::Item::Kind::Format);
  EXPECT_EQ(items[0].format, 12);
  EXPECT_TRUE(items[0].on);
  EXPECT_EQ(items[1].kind, V_Report::Item::Kind::String);
  EXPECT_EQ(items[1].text, L"PatternAgent");
  EXPECT_FALSE(items[2].on);
  // Ends the instance by hand, so that the static pointer does not carry over into a later test.
  PatternAgent::ReleaseInstance(false);
}

TEST_F(SingletonManager, TheUnloadHookEndsItsModule) {
  ASSERT_TRUE(Register<1>());
  ASSERT_TRUE(Register<2>(L"other"));
  { V_SingletonManager::UnloadHook hook(L"orvan"); }
  // The hook lived only for the block above, and by its end the singletons under its key have been
  // ended, with the same flag true that DestroyAll passes.
  EXPECT_EQ(g_calls, (Calls{{1, true}}));
  EXPECT_EQ(V_SingletonManager::GetCount(), 1);
}

TEST(VReport, TextMarksCodeSpansAndDropsOtherFormats) {
  V_Report report;
  report.AddString(L"agent: ");
  report.AddFormat(V_Report::kCodeFormat, true);
  report.AddString(L"V_DataBaseServiceAgent");
  report.AddFormat(V_Report::kCodeFormat, false);
  // Format 3 encloses the second code span, to show that a format other than code leaves no mark
  // in the text.
  report.AddFormat(3, true);
  report.AddFormat(V_Report::kCodeFormat, true);
  report.AddString(L"0x1a2b");
  report.AddFormat(V_Report::kCodeFormat, false);
  report.AddFormat(3, false);
  report.AddNewLine();
  // Three strings, six format switches and one new line.
  EXPECT_EQ(report.GetCount(), 10) << "every piece is kept";
  // The space between the two code spans comes from GetText, as no piece contains it; after
  // "agent: " none is added.
  EXPECT_EQ(report.GetText(), L"agent: `V_DataBaseServiceAgent` `0x1a2b`\n");
  report.RemoveAll();
  EXPECT_TRUE(report.IsEmpty());
  // With no pieces the text is empty, without even a line end.
  EXPECT_TRUE(report.GetText().IsEmpty());
}
