/*
 * Drives V_GlasServerSimpleTriggerThread through its life: Start hands over a callback, Wake
 * triggers it, and Stop ends the thread for good. The callbacks run beside the test, so they count
 * their runs in atomics that the test polls with Eventually. Where nothing more may happen, a test
 * sleeps briefly and reads the counter again.
 */
#include "evaluation/VGlasServerSimpleTriggerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "kernel/VEvent.h"

namespace {

using namespace std::chrono_literals;

// Waits (bounded) until the condition holds.
template <class Condition>
bool Eventually(Condition condition) {
  // 500 tries with 2 ms between them give a slow machine at least one second before the test
  // fails.
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(2ms);
  }
  // One last look, for a condition that came true during the final sleep.
  return condition();
}

TEST(TriggerThread, StopWithoutStartWaitsForNothingAndAStoppedThreadNeverStartsAgain) {
  V_GlasServerSimpleTriggerThread thread(L"VArticleConnection");
  EXPECT_EQ(thread.GetName(), V_LStringW(L"VArticleConnection"));
  EXPECT_TRUE(thread.IsRunning());
  thread.Stop();
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_FALSE(thread.HasThread());
  std::atomic<int> runs{0};
  // The comma expression counts the run and answers false, so one wake gives one run.
  EXPECT_FALSE(thread.Start([&runs] { return ++runs, false; }));
  EXPECT_FALSE(thread.HasThread());

  V_GlasServerSimpleTriggerThread started(L"t");
  ASSERT_TRUE(started.Start([&runs] { return ++runs, false; }));
  EXPECT_FALSE(started.Start([] { return false; })) << "one thread per object";
  started.Wake();
  EXPECT_TRUE(Eventually([&] { return runs.load() == 1; }));
  started.Stop();
  EXPECT_FALSE(started.HasThread());
  EXPECT_FALSE(started.Start([] { return false; })) << "Start after Stop";
  EXPECT_EQ(runs.load(), 1);
}

TEST(TriggerThread, RunsTheCallbackOncePerWakeAndAgainAtOnceWhileItAnswersTrue) {
  V_GlasServerSimpleTriggerThread thread(L"t");
  std::atomic<int> runs{0};
  // Runs 1 to 4 answer true and repeat without a wake; run 5 answers false. After the next wake, 6
  // < 5 is false at once, hence exactly one more run.
  ASSERT_TRUE(thread.Start([&runs] { return ++runs < 5; }));
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(runs.load(), 0) << "nothing runs before a wake";
  thread.Wake();
  EXPECT_TRUE(Eventually([&] { return runs.load() == 5; }));
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(runs.load(), 5) << "a false answer waits for the next wake";
  thread.Wake();
  EXPECT_TRUE(Eventually([&] { return runs.load() == 6; }));
  thread.Stop();
}

TEST(TriggerThread, ACallbackThatThrowsLeavesTheThreadAlive) {
  V_GlasServerSimpleTriggerThread thread(L"t");
  std::atomic<int> runs{0};
  ASSERT_TRUE(thread.Start([&runs]() -> bool {
    ++runs;
    throw std::runtime_error("fault");
  }));
  thread.Wake();
  EXPECT_TRUE(Eventually([&] { return runs.load() == 1; }));
  // Sent only once the first run is counted, so a second run proves the thread outlived the first
  // exception.
  thread.Wake();
  EXPECT_TRUE(Eventually([&] { return runs.load() == 2; }));
  thread.Stop();

  V_GlasServerSimpleTriggerThread empty(L"t");
  ASSERT_TRUE(empty.Start(nullptr));
  empty.Wake();  // an empty callback throws inside and is swallowed
  std::this_thread::sleep_for(10ms);
  empty.Stop();
  EXPECT_FALSE(empty.HasThread());
}

TEST(TriggerThread, StopWaitsForTheCallbackInProgressAndNoCallbackStartsAfterIt) {
  V_GlasServerSimpleTriggerThread thread(L"t");
  V_ManualResetEvent entered;
  V_ManualResetEvent release;
  std::atomic<int> runs{0};
  std::atomic<bool> finished{false};
  ASSERT_TRUE(thread.Start([&] {
    ++runs;
    entered.Set();
    release.Wait();
    finished = true;
    return true;  // would run again at once, but Stop is waiting
  }));
  thread.Wake();
  ASSERT_TRUE(entered.Wait(5000));
  std::atomic<bool> stopped{false};
  // Stop blocks here, so it needs its own thread; called directly, it would keep the test from
  // ever reaching release.Set().
  std::thread stopper([&] {
    thread.Stop();
    stopped = true;
  });
  std::this_thread::sleep_for(30ms);
  EXPECT_FALSE(stopped.load()) << "Stop waits on the mutex the callback holds";
  release.Set();
  stopper.join();
  EXPECT_TRUE(finished.load());
  EXPECT_TRUE(stopped.load());
  // Read after Stop has returned instead of expecting 1: the callback answers true, so the test
  // leaves room for a repeat before Stop gets through.
  const int after = runs.load();
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(runs.load(), after);
}

}  // namespace
