// V_HighResTimer: a stopwatch on the monotonic clock. Start begins (again), Stop ends the run;
// GetElapsedMs answers the milliseconds of the last run, or of the running one so far.
#pragma once

#include <chrono>

class V_HighResTimer {
 public:
  void Start() {
    m_start = Clock::now();
    m_running = true;
  }
  void Stop() {
    if (!m_running) return;
    m_stop = Clock::now();
    m_running = false;
  }
  bool IsRunning() const { return m_running; }
  double GetElapsedMs() const {
    const Clock::time_point end = m_running ? Clock::now() : m_stop;
    return std::chrono::duration<double, std::milli>(end - m_start).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point m_start{};
  Clock::time_point m_stop{};
  bool m_running = false;
};
