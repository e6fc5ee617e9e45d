// SideBySide: one figure of the library beside its raw-SQLite counterpart, measured in the same run.
//
// Each benchmark iteration times the library's side and the raw side once each (their order
// alternates from one iteration to the next, so that neither always finds the caches warm). The
// benchmark's own time is the library's (manual time); the counters give the raw side's mean time
// per iteration ("raw_ms") and the ratio of the two totals ("ratio", library / raw).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

class SideBySide {
 public:
  explicit SideBySide(benchmark::State& state) : m_state(state) {}
  SideBySide(const SideBySide&) = delete;
  SideBySide& operator=(const SideBySide&) = delete;

  // Runs both sides once (lib and raw are callables); the library's time becomes the iteration's.
  template <class Lib, class Raw>
  void Run(Lib&& lib, Raw&& raw) {
    double libSeconds = 0;
    if (m_odd) {
      m_raw += Time(raw);
      libSeconds = Time(lib);
    } else {
      libSeconds = Time(lib);
      m_raw += Time(raw);
    }
    m_odd = !m_odd;
    m_lib += libSeconds;
    m_state.SetIterationTime(libSeconds);
  }

  // Sets the counters; call once after the loop.
  void Report() {
    const double n = static_cast<double>(m_state.iterations());
    if (n == 0) return;
    m_state.counters["raw_ms"] = benchmark::Counter(m_raw / n * 1e3);
    m_state.counters["ratio"] = benchmark::Counter(m_raw > 0 ? m_lib / m_raw : 0);
  }

 private:
  template <class F>
  static double Time(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  benchmark::State& m_state;
  double m_lib = 0;
  double m_raw = 0;
  bool m_odd = false;
};
