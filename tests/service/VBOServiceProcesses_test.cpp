// The generic services with other processes on the same database: a list cached here is read
// again after another host process wrote the table, and time-stamp writers racing in several
// processes leave one row per table.
//
// The other processes are this test program started again (fork and exec, so that no database
// connection crosses into them) with ORVAN_BO_CHILD naming what to do; they do it when the test
// program sets up its environment, before any test, and end with its exit code.
#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../support/SelfChild.h"
#include "BoServiceTestSupport.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "dbl/IDataBase.h"
#include "dbl/VWorkSpace.h"
#include "service/VGlasBOListenHelper.h"

namespace {

using namespace bo_test;

std::int64_t WallMs() {
  struct timeval tv {};
  ::gettimeofday(&tv, nullptr);
  return static_cast<std::int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

// --- the children ---------------------------------------------------------------------------------

// "insert CONNAME APPPATH KURZBEZ": a host process inserting one standard product through services
// 14, 17, 23 and 15.
int InsertProduct(const std::string& conName, const std::string& appPath, const std::string& kurzBez) {
  return orvantest::RunHostSession(conName, appPath, [&](IOrvan& orvan, V_Error& error) {
    V_ExchangeItemClass insert(L"request");
    insert.AddValue(L"classnr", X_Int32(kStandardProdukt));
    insert.AddItem(ProductBo(V_LStringW::FromUtf8(kurzBez).c_str()));
    std::unique_ptr<V_ExchangeItemClass> inserted(orvan.ExecuteService(23, &insert, &error));
    const int code = orvantest::ReplyCode(inserted.get());
    if (code != 0) std::fprintf(stderr, "insert refused: %s\n", error.ToText().ToUtf8().c_str());
    return code;
  });
}

// "stamp CONNAME APPPATH START COUNT": from the wall-clock millisecond START on, records a change of
// the tables T0 .. T(COUNT-1); the exit code is the number of failed writes.
int StampTables(const std::string& conName, const std::string& appPath, std::int64_t start, int count) {
  std::unique_ptr<IDataBase> db(VCreateDataBase());
  if (!db->Open(V_LStringW::FromUtf8(conName), V_LStringW::FromUtf8(appPath), L"", false)) return 100;
  V_WorkSpace workspace;
  workspace.SetCurUser(V_ID(9));
  if (!workspace.ConnectTo(db.get())) return 101;
  db->RegisterDataContainerDef(V_GlasBO_TableTimeStamp::GetStaticDataContainerDef());
  while (WallMs() < start) ::usleep(200);
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    if (!V_GlasBOListenHelper::UpdateTableTimeStamp(L"T" + MakeString(i), V_DateTime::GetActualDateTime(),
                                                    &workspace)) {
      ++failed;
    }
  }
  workspace.DisConnect();
  db->Close();
  return failed;
}

// Runs the child's work when this process is one; otherwise nothing.
class ChildTask : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* task = std::getenv("ORVAN_BO_CHILD");
    if (task == nullptr) return;
    std::vector<std::string> args;
    std::string part;
    for (const char* p = task;; ++p) {
      if (*p == '\n' || *p == '\0') {
        args.push_back(part);
        part.clear();
        if (*p == '\0') break;
      } else {
        part += *p;
      }
    }
    int code = 99;
    if (args.size() == 4 && args[0] == "insert") code = InsertProduct(args[1], args[2], args[3]);
    if (args.size() == 5 && args[0] == "stamp") {
      code = StampTables(args[1], args[2], std::stoll(args[3]), std::stoi(args[4]));
    }
    ::_exit(code);
  }
};
[[maybe_unused]] ::testing::Environment* const kChildTask = ::testing::AddGlobalTestEnvironment(new ChildTask);

// Starts this program again as a child doing `args` (joined by newlines), with its stamp clock
// shifted by clockOffsetMs when given; answers its pid.
pid_t StartChild(const std::vector<std::string>& args, const char* clockOffsetMs = nullptr) {
  std::string task;
  for (const std::string& a : args) task += (task.empty() ? "" : "\n") + a;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("ORVAN_BO_CHILD", task.c_str(), 1);
    if (clockOffsetMs != nullptr) ::setenv("ORVAN_STAMP_CLOCK_OFFSET_MS", clockOffsetMs, 1);
    char self[] = "/proc/self/exe";
    char* const argv[] = {self, nullptr};
    ::execv(self, argv);
    ::_exit(98);
  }
  return pid;
}

int ExitCode(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// --- the tests ------------------------------------------------------------------------------------

class Processes : public BoServices {};

TEST_P(Processes, ListCachedHereIsReadAgainAfterAnotherProcessWrote) {
  const V_ID mine = Insert(kStandardProdukt, ProductBo(L"HERE"));
  AwaitStampsInThePast();
  Answer before = Call(19, Request(kStandardProdukt));
  ASSERT_EQ(before.ListeKids(), std::vector<V_ID>{mine});
  ASSERT_EQ(Call(19, Request(kStandardProdukt)).ListeKids(), std::vector<V_ID>{mine});  // from the cache

  ASSERT_EQ(ExitCode(StartChild({"insert", ConName(), AppPath(), "THERE"})), 0);

  Answer after = Call(19, Request(kStandardProdukt));
  EXPECT_EQ(after.ListeTexts(L"kurzbez"), (std::vector<std::wstring>{L"HERE", L"THERE"}));
}

// The other process's clock runs an hour behind: its write is seen all the same, since the cache
// asks whether the table's stamp row still holds what it held, not whether it lies before a time.
TEST_P(Processes, ListCachedHereIsReadAgainAfterAProcessWithASlowerClockWrote) {
  const V_ID mine = Insert(kStandardProdukt, ProductBo(L"HERE"));
  // The list is read a little after the write, so that a rule comparing times would be fooled by
  // the other process's stamps, which stay before the read.
  ::usleep(20 * 1000);
  ASSERT_EQ(Call(19, Request(kStandardProdukt)).ListeKids(), std::vector<V_ID>{mine});
  ASSERT_EQ(Call(19, Request(kStandardProdukt)).ListeKids(), std::vector<V_ID>{mine});  // from the cache
  ASSERT_NE(V_BOServiceAgent::Instance()->GetListenHelper().GetListe(L"GLAS_GLASUSERPRODUKT", L"", Workspace()),
            nullptr);

  ASSERT_EQ(ExitCode(StartChild({"insert", ConName(), AppPath(), "THERE"}, "-3600000")), 0);

  Answer after = Call(19, Request(kStandardProdukt).Flag(L"alldata", true));
  ASSERT_EQ(after.ListeTexts(L"kurzbez"), (std::vector<std::wstring>{L"HERE", L"THERE"}));
  // The child did stamp with its own clock: its row lies about an hour before ours.
  std::vector<V_DateTime> stamps;
  for (const V_ID& kid : after.ListeKids()) {
    V_GlasBO_GlasStandardProdukt probe;
    probe.SetKid(kid);
    const IStorable* row = Workspace()->FindAndReload(&probe);
    ASSERT_NE(row, nullptr);
    stamps.push_back(row->GetTimestamp());
  }
  EXPECT_LT(stamps[1].GetMilliseconds(), stamps[0].GetMilliseconds() - 50 * 60 * 1000);
}

TEST_P(Processes, RacingTimeStampWritersLeaveOneRowPerTable) {
  ASSERT_TRUE(Call(15, Request()).Ok());  // the children open the database themselves
  constexpr int kChildren = 4;
  constexpr int kTables = 25;
  const std::int64_t start = WallMs() + 400;
  std::vector<pid_t> children;
  for (int i = 0; i < kChildren; ++i) {
    children.push_back(StartChild({"stamp", ConName(), AppPath(), std::to_string(start), std::to_string(kTables)}));
  }
  for (pid_t child : children) EXPECT_EQ(ExitCode(child), 0) << "failed writes of a child";

  Open();
  std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
  for (int i = 0; i < kTables; ++i) {
    V_GlasBO_TableTimeStamp example;
    example.SetChangedTableName(L"T" + MakeString(i));
    std::unique_ptr<IStorableSequenz> rows(reader->MultiFind(&example, 100, false));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetAnzahl(), 1) << "T" << i;
  }
}

BO_ON_BOTH_BACKENDS(Processes);

}  // namespace
