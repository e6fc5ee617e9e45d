#include "kernel/VEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "fnd/VHighResTimer.h"

namespace {

TEST(ManualResetEvent, StaysSetUntilResetAndTimedWaitsEndAtTheirLimit) {
  V_ManualResetEvent event;
  EXPECT_FALSE(event.IsSet());
  V_HighResTimer timer;
  timer.Start();
  EXPECT_FALSE(event.Wait(50));
  timer.Stop();
  EXPECT_GE(timer.GetElapsedMs(), 49.0);
  EXPECT_LT(timer.GetElapsedMs(), 2000.0);

  event.Set();
  EXPECT_TRUE(event.Wait(0));
  EXPECT_TRUE(event.Wait(0));  // manual reset: a wait does not clear it
  event.Wait();
  event.Reset();
  EXPECT_FALSE(event.Wait(0));
  V_ManualResetEvent signalled(true);
  EXPECT_TRUE(signalled.IsSet());
}

TEST(ManualResetEvent, OneSetReleasesEveryWaiter) {
  V_ManualResetEvent event;
  std::atomic<int> released{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 4; ++i) waiters.emplace_back([&, i] {
      if (i % 2 == 0) {
        event.Wait();
        ++released;
      } else if (event.Wait(10000)) {
        ++released;
      }
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  event.Set();
  for (std::thread& t : waiters) t.join();
  EXPECT_EQ(released.load(), 4);
}

TEST(HighResTimer, MeasuresTheRunAndKeepsItAfterStop) {
  V_HighResTimer timer;
  timer.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  timer.Stop();
  const double elapsed = timer.GetElapsedMs();
  EXPECT_GE(elapsed, 19.0);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(timer.GetElapsedMs(), elapsed);
  EXPECT_FALSE(timer.IsRunning());
}

}  // namespace
