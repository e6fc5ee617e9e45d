#include "kernel/VKernel.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A folder of its own per test, removed afterwards.
class ProfileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = fs::temp_directory_path() / ("orvan-kernel-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  std::wstring Write(const std::string& name, const std::string& bytes) {
    const fs::path p = m_dir / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.wstring();
  }

  fs::path m_dir;
};

// Whether the process state in /proc is a zombie's.
bool IsZombie(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = content.rfind(')');
  return close != std::string::npos && close + 2 < content.size() && content[close + 2] == 'Z';
}

}  // namespace

TEST_F(ProfileFiles, ReaderTable) {
  const std::wstring file = Write("system.ini",
                                  "\xEF\xBB\xBF[General]\n"
                                  "; a comment line\n"
                                  ";Commented=5\n"
                                  "#Hashed=6\n"
                                  "Count=12\n"
                                  "   Spaced   =   value with blanks   \n"
                                  "\n"
                                  "Leading=12abc\n"
                                  "Letters=abc\n"
                                  "Negative=-42\n"
                                  "Plus=+7\n"
                                  "Empty=\n"
                                  "Dup=first\n"
                                  "Dup=second\n"
                                  "Equals=a=b\n"
                                  "Umlaut=Gr\xC3\xBC\xC3\x9F\n"
                                  "[Other]\n"
                                  "Count=3\n"
                                  "[  Blank Section  ]\n"
                                  "Key=inside\n"
                                  "[Broken\n"
                                  "Lost=1\n");
  struct Case {
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* text;  // null: the default
    int number;           // with default -1
  };
  const Case cases[] = {
      {L"General", L"Count", L"12", 12},
      {L"GENERAL", L"count", L"12", 12},  // section and key without case
      {L"general", L"COUNT", L"12", 12},
      {L"Other", L"Count", L"3", 3},
      {L"General", L"Spaced", L"value with blanks", 0},
      {L"General", L"Leading", L"12abc", 12},
      {L"General", L"Letters", L"abc", 0},
      {L"General", L"Negative", L"-42", -42},
      {L"General", L"Plus", L"+7", 7},
      {L"General", L"Empty", L"", 0},
      {L"General", L"Dup", L"first", 0},
      {L"General", L"Equals", L"a=b", 0},
      {L"General", L"Umlaut", L"Gr\u00FC\u00DF", 0},
      {L"Blank Section", L"Key", L"inside", 0},
      {L"General", L";Commented", nullptr, -1},  // comment lines are no keys
      {L"General", L"#Hashed", nullptr, -1},
      {L"General", L"Commented", nullptr, -1},
      {L"General", L"Missing", nullptr, -1},
      {L"Other", L"Leading", nullptr, -1},  // keys belong to their section
      {L"Missing", L"Count", nullptr, -1},
      {L"Broken", L"Lost", nullptr, -1},
      {L"", L"Count", nullptr, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.section) + L"/" + c.key);
    EXPECT_EQ(GetPrivateProfileStringW(c.section, c.key, L"<default>", file.c_str()),
              c.text ? std::wstring(c.text) : std::wstring(L"<default>"));
    EXPECT_EQ(GetPrivateProfileIntW(c.section, c.key, -1, file.c_str()), c.number);
  }
}

TEST_F(ProfileFiles, CrlfLinesAndAMissingFile) {
  const std::wstring file = Write("crlf.ini", "[Db]\r\nTimeout = 30\r\nName=Glas \r\n\r\n[Next]\r\nX=1\r\n");
  EXPECT_EQ(GetPrivateProfileIntW(L"Db", L"Timeout", 0, file.c_str()), 30);
  EXPECT_EQ(GetPrivateProfileStringW(L"Db", L"Name", L"", file.c_str()), L"Glas");
  EXPECT_EQ(GetPrivateProfileIntW(L"Next", L"X", 0, file.c_str()), 1);

  const std::wstring missing = (m_dir / "absent.ini").wstring();
  EXPECT_EQ(GetPrivateProfileIntW(L"Db", L"Timeout", 77, missing.c_str()), 77);
  EXPECT_EQ(GetPrivateProfileStringW(L"Db", L"Timeout", L"dflt", missing.c_str()), L"dflt");
  EXPECT_EQ(GetPrivateProfileStringW(L"Db", L"Timeout", nullptr, missing.c_str()), L"");
  EXPECT_EQ(GetPrivateProfileIntW(nullptr, L"Timeout", 5, file.c_str()), 5);
  EXPECT_EQ(GetPrivateProfileIntW(L"Db", nullptr, 5, file.c_str()), 5);
  EXPECT_EQ(GetPrivateProfileIntW(L"Db", L"Timeout", 5, nullptr), 5);
  // A folder is no profile.
  EXPECT_EQ(GetPrivateProfileIntW(L"Db", L"Timeout", 9, m_dir.wstring().c_str()), 9);
}

TEST_F(ProfileFiles, FileIsReadAnewOnEveryCall) {
  const std::wstring file = Write("live.ini", "[A]\nN=1\n");
  EXPECT_EQ(GetPrivateProfileIntW(L"A", L"N", 0, file.c_str()), 1);
  Write("live.ini", "[A]\nN=2\n");
  EXPECT_EQ(GetPrivateProfileIntW(L"A", L"N", 0, file.c_str()), 2);
}

TEST(KernelProcess, SelfIsRunningAndNonPositiveIdsAreNot) {
  EXPECT_EQ(GetCurrentProcessId(), static_cast<std::uint32_t>(::getpid()));
  EXPECT_TRUE(IsProcessRunning(GetCurrentProcessId()));
  for (long long pid : {0LL, -1LL, -12345LL, 1LL << 40}) EXPECT_FALSE(IsProcessRunning(pid)) << pid;
}

TEST(KernelProcess, ChildStates) {
  // Alive.
  const pid_t sleeper = ::fork();
  ASSERT_GE(sleeper, 0);
  if (sleeper == 0) {
    ::pause();
    ::_exit(0);
  }
  EXPECT_TRUE(IsProcessRunning(sleeper));

  // Killed but not yet waited for: a zombie, which is not running.
  ::kill(sleeper, SIGKILL);
  for (int i = 0; i < 500 && !IsZombie(sleeper); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(IsZombie(sleeper));
  EXPECT_FALSE(IsProcessRunning(sleeper));

  // Reaped: gone.
  int status = 0;
  ASSERT_EQ(::waitpid(sleeper, &status, 0), sleeper);
  EXPECT_FALSE(IsProcessRunning(sleeper));

  // A child that exits on its own is a zombie until the parent waits.
  const pid_t quick = ::fork();
  ASSERT_GE(quick, 0);
  if (quick == 0) ::_exit(3);
  for (int i = 0; i < 500 && !IsZombie(quick); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(IsZombie(quick));
  EXPECT_FALSE(IsProcessRunning(quick));
  ASSERT_EQ(::waitpid(quick, &status, 0), quick);
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_FALSE(IsProcessRunning(quick));
}

// Liveness with the start time: a reused id (another start time) counts as ended.
TEST(KernelProcess, StartTimeTellsAReusedIdApart) {
  const long long self = GetCurrentProcessId();
  const std::int64_t started = GetProcessStartTime(self);
  ASSERT_GE(started, 0);
  EXPECT_EQ(GetProcessStartTime(self), started) << "the start time of a process never changes";

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::pause();
    ::_exit(0);
  }
  const std::int64_t childStart = GetProcessStartTime(child);
  ASSERT_GE(childStart, started);

  struct Case {
    const char* what;
    long long pid;
    std::int64_t start;
    bool running;
  };
  const Case cases[] = {
      {"this process at its start time", self, started, true},
      {"this process at another start time", self, started + 1, false},
      {"a live child at its start time", child, childStart, true},
      {"a live child at an earlier start time", child, childStart - 1, false},
      {"id 0", 0, 0, false},
      {"a negative id", -5, started, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsProcessRunning(c.pid, c.start), c.running) << c.what;

  ::kill(child, SIGKILL);
  for (int i = 0; i < 500 && !IsZombie(child); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(IsProcessRunning(child, childStart)) << "a killed child not yet waited for";
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_FALSE(IsProcessRunning(child, childStart)) << "a reaped child";
  EXPECT_EQ(GetProcessStartTime(child), -1);
}

TEST(KernelProcess, MachineIdentity) {
  EXPECT_FALSE(GetHostName().empty());
  const std::wstring boot = GetBootId();
  EXPECT_FALSE(boot.empty());
  EXPECT_EQ(GetBootId(), boot);
}

TEST(KernelProcess, SleepWaitsAtLeastTheTime) {
  const auto start = std::chrono::steady_clock::now();
  Sleep(20);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
  Sleep(0);
}

TEST(KernelDebugOutput, CaptureCollectsTextsInOrder) {
  OutputDebugStringW(L"before any capture\n");
  {
    V_DebugOutputCapture capture;
    EXPECT_TRUE(capture.Texts().empty());
    OutputDebugStringW(L"one");
    OutputDebugStringW(nullptr);  // ignored
    OutputDebugStringW(L"");
    OutputDebugStringW(L"zw\u00F6lf \U0001F600");
    EXPECT_EQ(capture.Texts(), (std::vector<std::wstring>{L"one", L"", L"zw\u00F6lf \U0001F600"}));
    EXPECT_EQ(capture.Joined(), L"onezw\u00F6lf \U0001F600");
  }
  OutputDebugStringW(L"between captures\n");
  V_DebugOutputCapture later;
  EXPECT_TRUE(later.Texts().empty());  // nothing from before or between
}

TEST(KernelDebugOutput, NestedCapturesEachSeeTheirOwnSpan) {
  V_DebugOutputCapture outer;
  OutputDebugStringW(L"a");
  {
    V_DebugOutputCapture inner;
    OutputDebugStringW(L"b");
    EXPECT_EQ(inner.Texts(), (std::vector<std::wstring>{L"b"}));
    EXPECT_EQ(outer.Texts(), (std::vector<std::wstring>{L"a", L"b"}));
  }
  OutputDebugStringW(L"c");
  EXPECT_EQ(outer.Joined(), L"abc");  // the inner capture's end keeps the outer's texts
}

TEST(KernelDebugOutput, TextsFromOtherThreadsAreCaptured) {
  V_DebugOutputCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 100; ++i) OutputDebugStringW(L"x");
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(capture.Texts().size(), 400u);
}

TEST(KernelUtf8, RoundTripAndInvalidInput) {
  const std::wstring text = L"a\u00E4\u20AC\U0001F600\U0010FFFF";
  EXPECT_EQ(KernelToUtf8(text), "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
  EXPECT_EQ(KernelFromUtf8(KernelToUtf8(text)), text);
  EXPECT_EQ(KernelFromUtf8("x\xE2"
                           "a"),
            L"x\uFFFD"
            L"a");  // a cut sequence loses no following text
  EXPECT_EQ(KernelFromUtf8("\xE2\x82"), L"\uFFFD\uFFFD");
  EXPECT_EQ(KernelFromUtf8("\xF8\x88\x80\x80\x80"), L"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");  // 5-byte forms are refused
  EXPECT_EQ(KernelFromUtf8(std::string("a\0b", 3)), std::wstring(L"a\0b", 3));
  const std::wstring unencodable = {static_cast<wchar_t>(0xDFFF), static_cast<wchar_t>(-1)};
  EXPECT_EQ(KernelToUtf8(unencodable), "\xEF\xBF\xBD\xEF\xBF\xBD");
}
